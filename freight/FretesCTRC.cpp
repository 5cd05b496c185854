#include "freight/FretesCTRC.h"

#include <algorithm>

#include "platform/rtl/Rounding.h"

namespace {

// The bill's own columns the update object writes, as data: the insert writes them all (the
// value columns and the rural-property flags through NVL with 0), the update all but the key and
// the release flag.
struct TColunaFrete {
  const char* coluna;
  const char* parametro;  // nullptr: the column's own name
  bool nvlInsere = false;
  bool soInsere = false;
  const char* expressao = nullptr;  // how the parameter is written (":P" stands for it)
};

constexpr TColunaFrete kColunas[] = {
    {"ID_FRETE_CTRC", nullptr, false, true},
    {"CODIGO_EMPRESA", nullptr},
    {"NUMERO_CTRC", nullptr},
    {"SERIE", nullptr},
    {"DATA_EMISSAO", nullptr, false, false, "TRUNC(:P)"},
    {"DATA_RETORNO", nullptr},
    {"DATA_PREVISAO_ENTREGA", nullptr},
    {"SITUACAO_CTE", nullptr},
    {"LIBERADO", nullptr, false, true},
    {"TIPO_CONHECIMENTO", nullptr},
    {"TIPO_SERVICO", nullptr},
    {"TIPO_FRETE", nullptr},
    {"TIPO_PRECO", nullptr},
    {"TIPO_VIAGEM", nullptr},
    {"QUEMPAGA", nullptr},
    {"ID_ENTIDADE_REMETENTE", nullptr},
    {"ID_ENTIDADE_DESTINATARIO", nullptr},
    {"ID_ENTIDADE_CONSIGNATARIO", nullptr},
    {"PROPRIEDADE_RURAL_REMETENTE", nullptr, true},
    {"PROPRIEDADE_RURAL_DESTINATARIO", nullptr, true},
    {"ID_PROPRIEDADE_REMETENTE", nullptr},
    {"ID_PROPRIEDADE_DESTINATARIO", nullptr},
    {"ENDERECO_DESTINATARIO", nullptr},
    {"CIDADE_DESTINATARIO", nullptr},
    {"UF_DESTINATARIO", nullptr},
    {"ENDERECO_CONSIGNATARIO", nullptr},
    {"CIDADE_CONSIGNATARIO", nullptr},
    {"UF_CONSIGNATARIO", nullptr},
    {"ID_CIDADE_COLETA", nullptr},
    {"ID_CIDADE_ENTREGA", nullptr},
    {"CODIGO_VEICULO", nullptr},
    {"MARCA_VEICULO", nullptr},
    {"PLACA", nullptr},
    {"UF_PLACA", "UF_PLACA_V"},
    {"PLACA_CARRETA", nullptr},
    {"ID_CIDADE_PLACA", nullptr},
    {"TRANSPORTADORA", nullptr},
    {"CODIGO_MOTORISTA", nullptr},
    {"NOME_MOTORISTA", nullptr},
    {"ID_VIAGEM_TRANSPORTADORA", nullptr},
    {"NUMERO_RNTRC", nullptr},
    {"SEGURADORA", nullptr},
    {"NUMERO_APOLICE", nullptr},
    {"AVERBACAO", nullptr},
    {"RESPONSAVEL_SEGURO", nullptr},
    {"ID_NATUREZA_CARGA", nullptr},
    {"QTDE_VOLUMES", nullptr},
    {"ESPECIE", nullptr},
    {"PESO_FATURA", nullptr},
    {"M3_LITROS", nullptr},
    {"TOTAL_FATURA", nullptr},
    {"UNIDADE_MEDIDA", nullptr},
    {"SEQUENCIAL_NOTA_SAIDA", nullptr},
    {"NOTA_SAIDA_TRANSPORTADA", nullptr},
    {"SERIE_NF_TRANSPORTADA", nullptr},
    {"EMISSAO_NF_TRANSPORTADA", nullptr},
    {"TOTAL_NF_TRANSPORTADA", nullptr},
    {"MODELO_NF_TRANSPORTADA", nullptr},
    {"NOTA_PROPRIA", nullptr},
    {"ID_PRECO_FRETE", nullptr},
    {"PESO_FRETE", nullptr},
    {"VALOR_SUBTOTAL", nullptr, true},
    {"VALOR_SEC_CAT", nullptr, true},
    {"VALOR_DESPESAS", nullptr, true},
    {"VALOR_PEDAGIO", nullptr, true},
    {"VALOR_OUTROS", nullptr, true},
    {"BASE_CALCULO", nullptr, true},
    {"ALIQUOTA", nullptr, true},
    {"VALOR_ICMS", nullptr, true},
    {"ALIQUOTA_REDUCAO", nullptr},
    {"VALOR_TOTAL", nullptr, true},
    {"SITUACAO_TRIBUTACAO_ICMS", nullptr},
    {"CODIGO_NATUREZA_OPERACAO", nullptr},
    {"CODIGO_FRETE", nullptr, false, false, "NVL(:P, 0)"},
    {"EMPRESA_ORIGEM_FRETE", nullptr},
    {"OBSERVACAO", nullptr},
    {"USUARIO_CANCELAMENTO", nullptr},
};

std::string Valor(const TColunaFrete& c, bool insere) {
  std::string p = std::string(":") + (c.parametro ? c.parametro : c.coluna);
  if (c.expressao) {
    std::string e = c.expressao;
    e.replace(e.find(":P"), 2, p);
    return e;
  }
  if (insere && c.nvlInsere) return "NVL(" + p + ", 0)";
  return p;
}

std::string MontaInsere() {
  std::string cols, vals;
  for (const TColunaFrete& c : kColunas) {
    cols += std::string(cols.empty() ? "" : ", ") + c.coluna;
    vals += (vals.empty() ? "" : ", ") + Valor(c, true);
  }
  // The database keeps who created the bill and when.
  return "INSERT INTO ZELTA_PEC.FRETE_CTRC (" + cols +
         ", DATA_INCLUSAO, USUARIO_INCLUSAO)\nVALUES (" + vals + ", SYSDATE, USER)";
}

std::string MontaAltera() {
  std::string sets;
  for (const TColunaFrete& c : kColunas) {
    if (c.soInsere) continue;
    sets += std::string(sets.empty() ? "" : ",\n ") + c.coluna + " = " + Valor(c, false);
  }
  // A released bill is read-only and a printed or cancelled one changes state only through the
  // list's actions: the row must still be as the list read it.
  return "UPDATE ZELTA_PEC.FRETE_CTRC SET " + sets +
         ",\n ALTERADO = :ALTERADO, USUARIO_ALTERACAO = :USUARIO_ALTERACAO\n"
         " WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC\n"
         "   AND NVL(SITUACAO, 'P') = NVL(:OLD_SITUACAO, 'P')\n"
         "   AND NVL(LIBERADO, 0) = NVL(:OLD_LIBERADO, 0)";
}

const std::string gInsere = MontaInsere();
const std::string gAltera = MontaAltera();

}  // namespace

const char* const kSqlFreteInsere = gInsere.c_str();
const char* const kSqlFreteAltera = gAltera.c_str();
// Only a bill still pending is deleted.
const char* const kSqlFreteExclui =
    "DELETE FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC"
    " AND NVL(SITUACAO, 'P') = 'P'";

const char* const kSqlFretes =
    "SELECT * FROM (\n"
    "SELECT F.ID_FRETE_CTRC, F.CODIGO_EMPRESA, F.NUMERO_CTRC, F.SERIE,\n"
    "       F.DATA_EMISSAO, F.DATA_RETORNO, F.DATA_PREVISAO_ENTREGA,\n"
    "       F.SITUACAO, F.SITUACAO_CTE, F.LIBERADO, F.TIPO_CONHECIMENTO, F.TIPO_SERVICO,\n"
    "       F.TIPO_FRETE, F.TIPO_PRECO, F.TIPO_VIAGEM, F.QUEMPAGA,\n"
    "       F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO, F.ID_ENTIDADE_CONSIGNATARIO,\n"
    "       F.PROPRIEDADE_RURAL_REMETENTE, F.PROPRIEDADE_RURAL_DESTINATARIO,\n"
    "       F.ID_PROPRIEDADE_REMETENTE, F.ID_PROPRIEDADE_DESTINATARIO,\n"
    "       F.ENDERECO_DESTINATARIO, F.CIDADE_DESTINATARIO, F.UF_DESTINATARIO,\n"
    "       F.ENDERECO_CONSIGNATARIO, F.CIDADE_CONSIGNATARIO, F.UF_CONSIGNATARIO,\n"
    "       F.ID_CIDADE_COLETA, F.ID_CIDADE_ENTREGA, F.CODIGO_VEICULO, F.MARCA_VEICULO,\n"
    "       F.PLACA, F.UF_PLACA UF_PLACA_V, F.PLACA_CARRETA, F.ID_CIDADE_PLACA,\n"
    "       F.TRANSPORTADORA, F.CODIGO_MOTORISTA, F.ID_VIAGEM_TRANSPORTADORA,\n"
    "       F.NUMERO_RNTRC, F.SEGURADORA, F.NUMERO_APOLICE, F.AVERBACAO, F.RESPONSAVEL_SEGURO,\n"
    "       F.ID_NATUREZA_CARGA, F.QTDE_VOLUMES, F.ESPECIE, F.PESO_FATURA, F.M3_LITROS,\n"
    "       F.TOTAL_FATURA, F.UNIDADE_MEDIDA, F.SEQUENCIAL_NOTA_SAIDA,\n"
    "       NVL(F.NOTA_SAIDA_TRANSPORTADA, NVL(N.NOTA_SAIDA, 0)) NOTA_SAIDA_TRANSPORTADA,\n"
    "       F.SERIE_NF_TRANSPORTADA, F.EMISSAO_NF_TRANSPORTADA, F.TOTAL_NF_TRANSPORTADA,\n"
    "       F.MODELO_NF_TRANSPORTADA, F.NOTA_PROPRIA, F.ID_PRECO_FRETE, F.PESO_FRETE,\n"
    "       ROUND(F.VALOR_SUBTOTAL, 2) VALOR_SUBTOTAL, F.VALOR_SEC_CAT, F.VALOR_DESPESAS,\n"
    "       F.VALOR_PEDAGIO, F.VALOR_OUTROS, ROUND(F.BASE_CALCULO, 2) BASE_CALCULO, F.ALIQUOTA,\n"
    "       F.VALOR_ICMS, F.ALIQUOTA_REDUCAO, ROUND(F.VALOR_TOTAL, 2) VALOR_TOTAL,\n"
    "       F.SITUACAO_TRIBUTACAO_ICMS, F.CODIGO_NATUREZA_OPERACAO, F.CODIGO_FRETE,\n"
    "       F.EMPRESA_ORIGEM_FRETE, F.OBSERVACAO, F.ALTERADO, F.USUARIO_ALTERACAO,\n"
    "       F.DATA_INCLUSAO, F.USUARIO_INCLUSAO, F.USUARIO_CANCELAMENTO, F.DATA_CANCELAMENTO,\n"
    "       F.SEQUENCIAL_NOTA_ENTRADA, F.SEQUENCIAL_NOTA_SAIDA_FRETE,\n"
    "       R.NOME NOME_REMETENTE, R.ENDERECO || ' ' || R.NUMERO END_REMETENTE,\n"
    "       R.CIDADE CID_REMETENTE, R.UF UF_REMETENTE, R.CPF_CNPJ CPF_CNPJ_REMETENTE,\n"
    "       R.RG_INSCRICAO RG_INSC_REMETENTE,\n"
    "       D.NOME NOME_DESTINATARIO, D.ENDERECO || ' ' || D.NUMERO END_DESTIN,\n"
    "       D.CIDADE CID_DESTIN, D.UF UF_DESTIN, D.CPF_CNPJ CPF_CNPJ_DESTINATARIO,\n"
    "       D.RG_INSCRICAO RG_INSC_DESTINATARIO,\n"
    "       C.NOME NOME_CONSIGNATARIO, C.CPF_CNPJ CPF_CNPJ_CONSIGNATARIO,\n"
    "       C.RG_INSCRICAO RG_INSC_CONSIGNATARIO,\n"
    "       CC.DESCRICAO CIDADE_COLETA, CC.UF UF_COLETA,\n"
    "       CE.DESCRICAO CIDADE_ENTREGA, CE.UF UF_ENTREGA,\n"
    "       NVL(CP.DESCRICAO, F.CIDADE_PLACA) CIDADE_PLACA, CP.UF UF_PLACA,\n"
    "       NC.DESCRICAO DESCRICAO_NATUREZA,\n"
    "       DECODE(F.UNIDADE_MEDIDA, 0, 'M3', 1, 'KG', 2, 'TON', 3, 'UNIDADE', 4, 'LITROS')\n"
    "         DESCRICAO_UNIDADE,\n"
    "       DECODE(F.QUEMPAGA, 0, 'Pago', 1, 'A Pagar', 3, 'Pago por') PAGO_PAGAR,\n"
    "       N.CODIGO_EMPRESA EMPRESA_NOTA, N.NOTA_SAIDA, N.SEQUENCIAL_ROMANEIO,\n"
    "       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "       T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA,\n"
    "       T.CIDADE CIDADE_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,\n"
    "       T.TELEFONE TELEFONE_TRANSPORTADORA,\n"
    "       NVL(MO.NOME, F.NOME_MOTORISTA) NOME_MOTORISTA, F.CNH_MOTORISTA,\n"
    "       NVL(EM.CPF_CNPJ, F.CPF_MOTORISTA) CPF_MOTORISTA,\n"
    "       NVL(EM.RG_INSCRICAO, F.RG_MOTORISTA) RG_MOTORISTA,\n"
    "       NVL(EM.FONE, F.FONE_MOTORISTA) FONE_MOTORISTA,\n"
    "       SUBSTR(V.DESCRICAO_EQUIPAMENTO, 1, 30) DESCRICAO_VEICULO\n"
    "  FROM ZELTA_PEC.FRETE_CTRC F\n"
    "  JOIN ZELTA_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE\n"
    "  JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO\n"
    "  JOIN ZELTA_PEC.NATUREZA_CARGA NC ON NC.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA\n"
    "  JOIN ZELTA_FIN.CIDADE CC ON CC.ID_CIDADE = F.ID_CIDADE_COLETA\n"
    "  JOIN ZELTA_FIN.CIDADE CE ON CE.ID_CIDADE = F.ID_CIDADE_ENTREGA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE C ON C.ID_ENTIDADE = F.ID_ENTIDADE_CONSIGNATARIO\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE CP ON CP.ID_CIDADE = F.ID_CIDADE_PLACA\n"
    "  LEFT JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = F.TRANSPORTADORA\n"
    "  LEFT JOIN ZELTA_RH.FUNCIONARIO MO ON MO.CODIGO_FUNCIONARIO = F.CODIGO_MOTORISTA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = MO.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_FRO.V_DESCRICAO_EQUIPAMENTO V\n"
    "    ON V.CODIGO_EQUIPAMENTO = F.CODIGO_VEICULO\n"
    " WHERE F.CODIGO_EMPRESA = :EMPRESA\n"
    "   AND F.SITUACAO IN (:Pendentes, :Impressos, :Cancelados)\n"
    // Stored by the day (TRUNC on every write): the last day of the period is listed.
    "   AND F.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    " ORDER BY F.NUMERO_CTRC, F.DATA_EMISSAO\n"
    ") X\n";

const char* const kSqlEmpresasFrete =
    "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL\n"
    "       RAZAO_SOCIAL, E.UF, E.CIDADE, E.RAMO_ATIVIDADE\n"
    "  FROM ZELTA_FIS.EMPRESA E\n"
    " WHERE ZELTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
    " ORDER BY 2";

const char* const kSqlParametrosFrete =
    "SELECT P.FORNECEDOR_TITULO_FRETE, F.ID_ENTIDADE, P.SERIE, P.OBSERVACAO_CTRC,\n"
    "       P.ICMS_PAGO_TOMADOR, P.ESPECIE_NOTA_FRETE, P.SERIE_NOTA_FRETE,\n"
    "       P.CONTROLA_CTRC_EMPRESA, P.UTILIZA_CTE, P.IDENTIFICACAO_AMBIENTE_CTE, P.SERIE_CTE,\n"
    "       P.CATEGORIA_FRETE_SAIDA\n"
    "  FROM ZELTA_VEN.PARAMETROS P\n"
    "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.FORNECEDOR_FRETE\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

const char* const kSqlLiberaCTRC =
    "UPDATE ZELTA_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1"
    " WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC";

const char* const kSqlPropriedadeRural =
    "SELECT P.DESCRICAO \"Propriedade\", P.CIDADE \"Cidade\", P.UF \"UF\",\n"
    "       P.ENDERECO || ' ' || P.NUMERO \"Endereco\", P.INSCRICAO_PRODUTOR \"Inscricao\",\n"
    "       NVL(P.CNPJ, NVL(E.CPF_CNPJ, P.CPF_CNPJ)) \"CPF\"\n"
    "  FROM ZELTA_PEC.PROPRIEDADE_RURAL P\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
    " WHERE P.ID_PROPRIEDADE_RURAL = :Propriedade";

TEstadoFreteCTRC RegrasLinhaFrete(const TLinhaFrete& l, const TEstadoFreteCTRC& antes) {
  TEstadoFreteCTRC e = antes;
  const std::string& s = l.situacao;
  e.exclui = !l.vazia && s == "P";
  if (l.liberado != 1) {
    e.legenda_liberar = "Libera&r p/ Emissão";
    e.liberar_emissao = !l.vazia;
  } else {
    e.legenda_liberar = "Libera&r p/ Alteração";
    e.liberar_emissao = l.situacao_cte == "D";
  }
  const bool imprime = !l.vazia && s == "P";
  const bool libera = !l.vazia && s != "P";
  const bool impresso = !l.vazia && s == "I";
  if (l.utiliza_cte != 1) {
    e.imprime = imprime;
    e.libera = libera;
    e.visualiza = !l.vazia;
    e.cancela = e.manifesto = e.imprime_manifesto = impresso;
    return e;
  }
  e.liberar_emissao = !l.vazia;
  if (l.ambiente_cte != 1) {
    e.imprime = imprime;
    e.libera = libera;
    e.cancela = e.manifesto = e.imprime_manifesto = impresso;
  } else {
    e.visualiza = e.cancela = e.libera = e.manifesto = e.imprime_manifesto = false;
  }
  return e;
}

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsFloat();
}

rtl::Variant Consulta(data::TDatabase& db, const std::string& sql,
                      std::initializer_list<std::pair<const char*, rtl::Variant>> binds) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (const auto& [n, v] : binds) q.ParamByName(n)->SetValue(v);
  q.Open();
  return q.Eof() ? rtl::Variant() : q.Fields().Fields(0)->Value();
}

}  // namespace

std::vector<std::int64_t> EmpresasDaSerie(data::TDatabase& db, const TParametrosNumeracao& p) {
  if (p.controla_ctrc_empresa == 1) return {p.empresa};
  std::vector<std::int64_t> r;
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT CODIGO_EMPRESA FROM ZELTA_VEN.PARAMETROS WHERE NVL(CONTROLA_CTRC_EMPRESA, 0) = 0"
      " ORDER BY CODIGO_EMPRESA");
  q.Open();
  for (; !q.Eof(); q.Next()) r.push_back(q.Fields().Fields(0)->AsInteger());
  if (std::find(r.begin(), r.end(), p.empresa) == r.end()) r.push_back(p.empresa);
  return r;
}

namespace {

std::string ListaEmpresas(const std::vector<std::int64_t>& empresas) {
  std::string in;
  for (std::int64_t e : empresas) in += (in.empty() ? "" : ", ") + std::to_string(e);
  return in;
}

}  // namespace

std::int64_t ProximoNumeroCTRC(data::TDatabase& db, const TParametrosNumeracao& p) {
  if (p.utiliza_cte == 1 && p.ambiente_cte == 1)
    return static_cast<std::int64_t>(Numero(Consulta(
        db, "SELECT ZELTA_MAT.GERAR_NUMERO_CTE(:CODIGO_EMPRESA) FROM DUAL",
        {{"CODIGO_EMPRESA", rtl::Variant(static_cast<long long>(p.empresa))}})));
  // The company codes come from the parameter table, never from typed text.
  const double maior = Numero(Consulta(db,
                                       "SELECT MAX(NUMERO_CTRC) FROM ZELTA_PEC.FRETE_CTRC"
                                       " WHERE CODIGO_EMPRESA IN (" +
                                           ListaEmpresas(EmpresasDaSerie(db, p)) + ")",
                                       {}));
  return static_cast<std::int64_t>(maior) + 1;
}

bool NumeroCTRCUsado(data::TDatabase& db, const TParametrosNumeracao& p, const rtl::Variant& numero,
                     const rtl::Variant& serie, const rtl::Variant& idFrete) {
  const std::string empresas = ListaEmpresas(EmpresasDaSerie(db, p));
  {
    data::TQuery trava(&db);
    trava.SetSQLText("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA IN (" +
                     empresas + ") FOR UPDATE");
    trava.Open();
  }
  return !Consulta(db,
                   "SELECT ID_FRETE_CTRC FROM ZELTA_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA IN (" +
                       empresas +
                       ") AND NUMERO_CTRC = :NUMERO AND NVL(SERIE, ' ') = NVL(:SERIE, ' ')"
                       " AND ID_FRETE_CTRC <> NVL(:ID, -1)",
                   {{"NUMERO", numero}, {"SERIE", serie}, {"ID", idFrete}})
              .IsNull();
}

double ValorFretePeso(double pesoKg, double valorTonelada) {
  const double v = rtl::RoundDecimal(pesoKg / 1000 * valorTonelada, 3, rtl::TieBreak::HalfEven);
  return rtl::RoundDecimal(v, 2, rtl::TieBreak::HalfEven);
}

double Truncar(double valor, int decimais) {
  // The integer part is kept as it is, so rounding the whole decimal value is the same and
  // spares the binary error of taking the fraction apart.
  return rtl::RoundDecimal(valor, decimais, rtl::TieBreak::HalfEven);
}

std::string TextoDe(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

double NumeroDe(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  if (v.Type() == rtl::VarType::Text) {
    try {
      return std::stod(v.AsString());
    } catch (...) {
      return 0;
    }
  }
  return v.AsFloat();
}

std::string RecusaExclusaoFretes(const std::vector<TFreteMarcado>& fretes) {
  std::string nomes;
  for (const TFreteMarcado& f : fretes)
    if (f.situacao != "P") nomes += (nomes.empty() ? "" : ", ") + f.numero;
  if (nomes.empty()) return "";
  return "Somente conhecimentos pendentes podem ser excluídos. Estão impressos ou cancelados: " +
         nomes + ". Nenhum conhecimento foi excluído.";
}

const char* const kSqlPesquisaEntidades =
    "SELECT DISTINCT E.ID_ENTIDADE \"Entidade\", E.NOME \"Razão Social\",\n"
    "       E.FANTASIA \"Fantasia\", E.CPF_CNPJ \"CPF / CNPJ\"\n"
    "  FROM ZELTA_VEN.ENTIDADE E\n"
    "  JOIN ZELTA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
    " WHERE R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE\n"
    "         FROM ZELTA_VEN.SETUP_ENTIDADE S\n"
    "         JOIN ZELTA_VEN.ITEM_SETUP_ENTIDADE I ON I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE\n"
    "        WHERE S.USERNAME = USER)\n"
    " ORDER BY 2";

const char* const kSqlPesquisaNaturezaCarga =
    "SELECT ID_NATUREZA_CARGA \"Código\", DESCRICAO \"Descrição\""
    "  FROM ZELTA_PEC.NATUREZA_CARGA"
    " WHERE NVL(SITUACAO, 'A') <> 'I' ORDER BY 1";

std::string SqlPesquisaPrecoFrete(const rtl::Variant& empresa) {
  return "SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\",\n"
         "       DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') \"Tipo Frete\"\n"
         "  FROM ZELTA_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = " +
         std::to_string(static_cast<long long>(NumeroDe(empresa))) +
         "\n ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE";
}
