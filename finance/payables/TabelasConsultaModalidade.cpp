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
    {1104, "", "7"},
    {1120, "", "7"},
    {1147, "", "7"},
    {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", "1"},
    {1406, "", "7"},
    {1457, "", "7"},
    {1503, "", "7"},
    {1554, "", "7"},
    {1600, "", "7"},
    {1651, "", "7"},
    {1708, "", "7"},
    {2003, "", "3"},
    {2011, "", "3"},
    {2100, "Empresas em Geral CNPJ", "3"},
    {2119, "", "3"},
    {2208, "Empresas em Geral CEI", "6"},
    {2216, "", "6"},
    {2305, "", "3"},
    {2321, "", "6"},
    {2402, "", "3"},
    {2429, "", "6"},
    {2437, "", "3"},
    {2445, "", "3"},
    {2500, "", "3"},
    {2607, "", "3"},
    {2615, "", "3"},
    {2631, "", "3"},
    {2640, "", "3"},
    {2682, "", "6"},
    {2704, "", "6"},
    {2712, "", "6"},
    {2801, "", "6"},
    {2810, "", "6"},
    {2909, "", "3"},
    {2917, "", "3"},
    {3000, "", "3"},
    {3107, "", "6"},
    {3204, "", "1"},
    {4006, "", "1"},
    {4103, "", "3"},
    {4200,
     "Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo "
     "pelo INSS)",
     "9"},
    {4308, "", "9"},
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
    {6106, "", "2"},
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
