#include "finance/payables/TabelasConsultaModalidade.h"

namespace modalidade_pagar {

namespace {

constexpr TFilialCitiBank kFiliais[] = {
    {"001", "SÃO PAULO"},      {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},
    {"006", "RECIFE"},         {"007", "SALVADOR"},       {"008", "BRASILIA"},
    {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},       {"011", "PORTO ALEGRE"},
    {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
};

// The descriptions are the INSS table's; a code whose description is not held here shows an
// empty one rather than a guess.
constexpr TCodigoGps kCodigosGps[] = {
    {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1120,
     "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei nº 9.876/99) - "
     "NIT/PIS/PASEP",
     "7"},
    {1147,
     "Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei nº 9.876/99) "
     "- NIT/PIS/PASEP",
     "7"},
    {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", "1"},
    {1406, "Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1457, "Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1503, "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1554, "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1708, "Reclamatória Trabalhista - NIT/PIS/PASEP", "7"},
    {2003, "Simples CNPJ", "3"},
    {2011, "", "3"},
    {2100, "Empresas em Geral CNPJ", "3"},
    {2119,
     "Empresas em Geral CNPJ - Pagamento exclusivo para Outras Entidades (SESC, SESI, SENAI, "
     "etc.)",
     "3"},
    {2208, "Empresas em Geral CEI", "6"},
    {2216,
     "Empresas em Geral CEI - Pagamento exclusivo para Outras Entidades (SESC, SESI, SENAI, "
     "etc.)",
     "6"},
    {2305, "Filantrópicas com Isenção CNPJ", "3"},
    {2321, "Filantrópicas com Isenção CEI", "6"},
    {2402, "Órgãos do Poder Público CNPJ", "3"},
    {2429, "Órgãos do Poder Público CEI", "6"},
    {2437,
     "Órgãos do Poder Público CNPJ - Recolhimento sobre aquisição de produto rural do Produtor "
     "Rural Pessoa Física",
     "3"},
    {2445,
     "Órgãos do Poder Público CNPJ - Recolhimento sobre contratação de Transportador "
     "Rodoviário Autônomo",
     "3"},
    {2500,
     "Recolhimento sobre Receita Bruta de Espetáculos Desportivos e Contratos de Patrocínio "
     "CNPJ",
     "3"},
    {2607, "Comercialização da Produção Rural CNPJ", "3"},
    {2615, "Comercialização da Produção Rural CNPJ - Pagamento exclusivo para o SENAR", "3"},
    {2631, "Contribuição Retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ", "3"},
    {2640,
     "Contribuição Retida sobre a NF/Fatura da Prestadora de Serviço CNPJ (uso exclusivo do "
     "Órgão do Poder Público - Administração Direta, Autarquia e Fundação Federal, Estadual, "
     "do Distrito Federal ou Municipal, contratante)",
     "3"},
    {2682,
     "Contribuição Retida sobre a NF/Fatura da Prestadora de Serviço CEI (uso exclusivo do "
     "Órgão do Poder Público - Administração Direta, Autarquia e Fundação Federal, Estadual, "
     "do Distrito Federal ou Municipal, contratante)",
     "6"},
    {2704, "Comercialização da Produção Rural CEI", "6"},
    {2712, "Comercialização da Produção Rural CEI - Pagamento exclusivo para o SENAR", "6"},
    {2801, "Reclamatória Trabalhista CEI", "6"},
    {2810, "Reclamatória Trabalhista CEI - Pagamento exclusivo para Outras Entidades", "6"},
    {2909, "Reclamatória Trabalhista CNPJ", "3"},
    {2917, "Reclamatória Trabalhista CNPJ - Pagamento exclusivo para Outras Entidades", "3"},
    {3000, "ACAL CNPJ", "3"},
    {3107, "ACAL CEI", "6"},
    {3204, "", "1"},
    {4006, "", "1"},
    {4103, "", "3"},
    {4200,
     "Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo "
     "pelo INSS)",
     "9"},
    {4308,
     "Pagamento de Parcelamento Administrativo Número do Título de Cobrança (Preenchimento "
     "exclusivo pelo INSS)",
     "9"},
    {4316, "", "3"},
    {5037, "", "3"},
    {5045, "", "3"},
    {5053, "", "3"},
    {5061, "", "3"},
    {5088, "", "3"},
    {5096, "", "3"},
    {5100, "", "3"},
    {5118, "", "3"},
    {5126, "", "3"},
    {5134, "", "3"},
    {6009, "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)",
     "2"},
    {6106,
     "Pagamento de Dívida Ativa Parcelamento - Referência (Preenchimento exclusivo pelo INSS)",
     "2"},
    {6203, "", "2"},
    {6300, "", "2"},
    {6408, "", "3"},
    {6432, "", "6"},
    {6440, "", "1"},
    {6459, "", "8"},
    {6467, "", "7"},
    {8001, "", "2"},
    {8109, "", "2"},
    {8133, "", "2"},
    {8141, "", "2"},
    {8150, "", "2"},
    {8168, "", "2"},
    {8176, "", "2"},
    {8206, "", "2"},
    {8257, "", "2"},
    {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)", "8"},
    {9016, "", "8"},
};

std::string Literal(const char* texto) {
  std::string s = "'";
  for (const char* p = texto; *p; ++p) {
    if (*p == '\'') s += '\'';
    s += *p;
  }
  return s + "'";
}

}  // namespace

std::span<const TFilialCitiBank> FiliaisCitiBank() {
  return kFiliais;
}
std::span<const TCodigoGps> CodigosGps() {
  return kCodigosGps;
}

std::string SqlFilialCitiBank() {
  std::string sql;
  for (const TFilialCitiBank& f : kFiliais) {
    sql += sql.empty() ? "SELECT /*PRG #6018 */ " : " UNION ALL SELECT ";
    sql += Literal(f.codigo) + " \"Código\", " + Literal(f.filial) + " \"Filial\" FROM dual";
  }
  return sql;
}

std::string SqlTipoDocGps() {
  std::string sql;
  for (const TCodigoGps& c : kCodigosGps) {
    sql += sql.empty() ? "SELECT /*PRG #6018 */ " : " UNION ALL SELECT ";
    sql += std::to_string(c.codigo) + " \"Código\", " + Literal(c.descricao) + " \"Descrição\", " +
           Literal(c.tipoDocumento) + " \"Tipo documento\" FROM dual";
  }
  return sql + " ORDER BY \"Tipo documento\"";
}

}  // namespace modalidade_pagar
