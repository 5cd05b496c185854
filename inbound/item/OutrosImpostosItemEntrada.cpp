#include "inbound/item/OutrosImpostosItemEntrada.h"

#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"

namespace itementrada {

namespace {

int Int(const rtl::Variant& v) {
  return v.IsNull() ? 0 : static_cast<int>(v.AsFloat());
}

}  // namespace

std::string SqlPesquisaSituacaoIpi() {
  return "SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_IPI \"Código\"\n"
         "  FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI\n"
         " WHERE OPERACAO = 'E'\n"
         " ORDER BY DESCRICAO";
}
std::string SqlPesquisaSituacaoPisCofins() {
  return "SELECT CODIGO_SITUACAO_PIS_COFINS \"Código\", DESCRICAO \"Descrição\"\n"
         "  FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
         " WHERE OPERACAO = 'E'\n"
         " ORDER BY CODIGO_SITUACAO_PIS_COFINS";
}
std::string SqlPesquisaBaseCredito() {
  return "SELECT B.CODIGO_CREDITO \"Código\", B.DESCRICAO \"Descrição\"\n"
         "  FROM ZELTA_FIS.BASE_CREDITO_PIS_COFINS B\n"
         "  JOIN ZELTA_FIS.BASE_CREDITO_CFOP C ON C.CODIGO_BASE_CREDITO = B.CODIGO_CREDITO\n"
         " WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP\n"
         " ORDER BY B.CODIGO_CREDITO";
}
std::string SqlPesquisaTipoCredito() {
  return "SELECT T.CODIGO_CREDITO \"Código\", T.DESCRICAO \"Descrição\"\n"
         "  FROM ZELTA_FIS.TIPO_CREDITO_PIS_COFINS T\n"
         "  JOIN ZELTA_FIS.TIPO_CREDITO_CFOP C ON C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO\n"
         " WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP\n"
         " ORDER BY T.CODIGO_CREDITO";
}

std::optional<TPadraoPisCofins> PadraoSituacaoPisCofins(data::TDatabase& db,
                                                        const std::string& situacao,
                                                        const rtl::Variant& empresa) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT S.CODIGO_TIPO_TRIBUTACAO, S.INCIDE_CUSTO_MEDIO,\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO\n"
      "            ELSE S.ALIQ_PIS_CUMULATIVO END ALIQUOTA_PIS,\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1"
      " THEN S.ALIQ_COFINS_NAO_CUMULATIVO\n"
      "            ELSE S.ALIQ_COFINS_CUMULATIVO END ALIQUOTA_COFINS,\n"
      "       NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0), NVL(S.DEDUZ_ICMS_BASE_PIS, 0),\n"
      "       NVL(S.DEDUZ_ICMS_BASE_COFINS, 0), NVL(S.DEDUZ_FECP_BASE_PIS, 0),\n"
      "       NVL(S.DEDUZ_FECP_BASE_COFINS, 0)\n"
      "  FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, ZELTA_FIS.EMPRESA E\n"
      " WHERE S.CODIGO_SITUACAO_PIS_COFINS = :SITUACAO AND E.CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("SITUACAO")->SetValue(rtl::Variant(situacao));
  q.ParamByName("EMPRESA")->SetValue(empresa);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  TPadraoPisCofins p;
  p.TipoTributacao = Int(q.Fields()[0]->Value());
  p.IncideCustoMedio = Int(q.Fields()[1]->Value());
  p.AliquotaPis = q.Fields()[2]->Value();
  p.AliquotaCofins = q.Fields()[3]->Value();
  p.PossuiExcecaoBase = Int(q.Fields()[4]->Value());
  p.DeduzIcmsBasePis = Int(q.Fields()[5]->Value());
  p.DeduzIcmsBaseCofins = Int(q.Fields()[6]->Value());
  p.DeduzFecpBasePis = Int(q.Fields()[7]->Value());
  p.DeduzFecpBaseCofins = Int(q.Fields()[8]->Value());
  return p;
}

double BuscaAliquotaObservacaoImposto(data::TDatabase& db, const rtl::Variant& empresa,
                                      const rtl::Variant& cfop, int imposto) {
  try {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT ALIQUOTA FROM ZELTA_MAT.OBSERVACAO_IMPOSTO\n"
        " WHERE SEQUENCIAL_NATUREZA_OPERACAO = :CFOP AND CODIGO_TIPO_IMPOSTO = :IMPOSTO\n"
        "   AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IS NULL)\n"
        " ORDER BY CASE WHEN CODIGO_EMPRESA IS NULL THEN 1 ELSE 0 END");
    q.ParamByName("CFOP")->SetValue(cfop);
    q.ParamByName("IMPOSTO")->SetValue(rtl::Variant(imposto));
    q.ParamByName("EMPRESA")->SetValue(empresa);
    q.Open();
    if (q.IsEmpty() || q.Fields()[0]->IsNull()) return 0;
    return q.Fields()[0]->AsFloat();
  } catch (const rtl::Exception&) {
    return 0;
  }
}

double BuscaAliquotaPisCofins(data::TDatabase& db, const rtl::Variant& material,
                              const rtl::Variant& empresa, const rtl::Variant& cfop, int imposto) {
  double presumido = 0;
  try {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT NVL(CP.CREDITO_PRESUMIDO_PIS_COFINS, CM.CREDITO_PRESUMIDO_PIS_COFINS)\n"
        "  FROM ZELTA_MAT.MATERIAL M\n"
        "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CM"
        " ON CM.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
        "  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CP"
        " ON CP.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
        " WHERE M.CODIGO_MATERIAL = :MATERIAL");
    q.ParamByName("MATERIAL")->SetValue(material);
    q.Open();
    if (!q.IsEmpty() && !q.Fields()[0]->IsNull()) presumido = q.Fields()[0]->AsFloat() / 100;
  } catch (const rtl::Exception&) {
    presumido = 0;
  }
  const double observacao = BuscaAliquotaObservacaoImposto(db, empresa, cfop, imposto);
  return presumido > 0 ? presumido * observacao / 100 : observacao / 100;
}

}  // namespace itementrada
