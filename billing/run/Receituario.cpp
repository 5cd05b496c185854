#include "billing/run/Receituario.h"

#include "frame/routines/Rotinas.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"

namespace {

// One row per emitted prescription; the prescription product is the one the prescription
// names, its culture the one of the order item sold.
#define RECEITUARIO_SELECT                                                                         \
  "SELECT /*PRG#4492*/ E.NUMERO_RECEITA, A.NUMERO NUMERO_ART,\n"                                   \
  "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"                                                  \
  "       'Nota Fiscal Nr. ' || TO_CHAR(N.NOTA_SAIDA) NOTA_SAIDA,\n"                               \
  "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL THEN NULL\n"                                   \
  "            ELSE PR.NOME || ' / ' || PR.ENDERECO || ' - ' || PR.CIDADE END NOME_PROPRIEDADE,\n" \
  "       CU.DESCRICAO DESCRICAO_CULTURA, PG.NOME_VULGAR DIAGNOSTICO,\n"                           \
  "       P.DESCRICAO NOME_COMERCIAL,\n"                                                           \
  "       CASE WHEN P.METODO_CONVERSAO = 'E' THEN I.QUANTIDADE / NVL(P.QUANTIDADE_CAIXA, 1)\n"     \
  "            ELSE I.QUANTIDADE * NVL(P.QUANTIDADE_CAIXA, 1) END TOTAL_ADQUIRIR,\n"               \
  "       CASE WHEN R.DOSE = 0 THEN NULL\n"                                                        \
  "            WHEN P.METODO_CONVERSAO = 'E'\n"                                                    \
  "            THEN ROUND(I.QUANTIDADE / NVL(P.QUANTIDADE_CAIXA, 1) / R.DOSE, 6)\n"                \
  "            ELSE ROUND(I.QUANTIDADE * NVL(P.QUANTIDADE_CAIXA, 1) / R.DOSE, 6) END AREA,\n"      \
  "       R.UNIDADE_MEDIDA_AREA, UA.DESCRICAO DESCRICAO_UNIDADE_AREA,\n"                           \
  "       TO_CHAR(R.DOSE, 'FM999999990.000') || ' ' || R.UNIDADE_DOSE || '/' ||\n"                 \
  "         R.UNIDADE_MEDIDA_AREA DOSAGEM_APLICACAO,\n"                                            \
  "       R.NUMERO_APLICACAO, R.FORMULACAO, R.CONCENTRACAO, R.EPOCA_APLICACAO,\n"                  \
  "       R.INTERVALO_SEGURANCA, R.MANEJO, R.RECOMENDACAO,\n"                                      \
  "       FA.DESCRICAO MODALIDADE_APLICACAO,\n"                                                    \
  "       RP.CODIGO_PRODUTO || ' - ' || RP.DESCRICAO PRODUTO, RP.UNIDADE MEDIDA_ADQUIRIR,\n"       \
  "       AG.NOME NOME_AGRONOMO,\n"                                                                \
  "       AG.ENDERECO || ' ' || AG.BAIRRO || ' - ' || AG.CIDADE || '/' || AG.UF\n"                 \
  "         ENDERECO_AGRONOMO,\n"                                                                  \
  "       AG.CPF CPF_AGRONOMO, AG.CREA CREA_AGRONOMO, AG.VISTO VISTO_AGRONOMO,\n"                  \
  "       N.DATA_EMISSAO, N.SEQUENCIAL_NOTA_SAIDA, E.ID_EMISSAO_RECEITUARIO\n"                     \
  "  FROM ZELTA_AGR.EMISSAO_RECEITUARIO E\n"                                                       \
  "  JOIN ZELTA_AGR.AGRONOMO_ART A ON A.ID_AGRONOMO_ART = E.ID_AGRONOMO_ART\n"                     \
  "  JOIN ZELTA_AGR.AGRONOMO AG ON AG.ID_AGRONOMO = A.ID_AGRONOMO\n"                               \
  "  JOIN ZELTA_AGR.RECEITUARIO R ON R.ID_RECEITUARIO = E.ID_RECEITUARIO\n"                        \
  "  JOIN ZELTA_VEN.ITEM_SAIDA_PRODUTO I ON I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO\n"   \
  "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"           \
  "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"                            \
  "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"                    \
  "  JOIN ZELTA_VEN.PRODUTO RP ON RP.SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO\n"                  \
  "  JOIN ZELTA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"      \
  "                               AND IP.ID_CULTURA = R.ID_CULTURA\n"                              \
  "  JOIN ZELTA_AGR.CULTURA CU ON CU.ID_CULTURA = R.ID_CULTURA\n"                                  \
  "  JOIN ZELTA_AGR.PRAGA PG ON PG.ID_PRAGA = R.ID_PRAGA\n"                                        \
  "  LEFT JOIN ZELTA_AGR.FORMA_APLICACAO FA ON FA.ID_FORMA_APLICACAO = R.ID_FORMA_APLICACAO\n"     \
  "  LEFT JOIN ZELTA_AGR.UNIDADE_AREA UA ON UA.UNIDADE_MEDIDA_AREA = R.UNIDADE_MEDIDA_AREA\n"      \
  "  LEFT JOIN ZELTA_AGR.PROPRIEDADE_RURAL PR\n"                                                   \
  "         ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"

// Null reads as empty and as 0.
std::string Texto(data::TDataSet& q, const char* campo) {
  return q.FieldByName(campo)->AsString();
}
double Numero(data::TDataSet& q, const char* campo) {
  return q.FieldByName(campo)->AsFloat();
}

constexpr int kLarguraLinha = 125;
constexpr int kLinhasManejo = 11;
constexpr int kLinhasRecomendacao = 13;

}  // namespace

const char* const kSqlReceituarioNotas = RECEITUARIO_SELECT
    " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    " ORDER BY N.NOTA_SAIDA, E.NUMERO_RECEITA";

const char* const kSqlReceituarioEmissoes = RECEITUARIO_SELECT
    " WHERE E.ID_EMISSAO_RECEITUARIO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
    " ORDER BY N.NOTA_SAIDA, E.NUMERO_RECEITA";

#undef RECEITUARIO_SELECT

const char* const kSqlPesquisaAgronomo =
    "SELECT DISTINCT /*PRG#4492*/ A.NOME \"Nome\", A.ID_AGRONOMO \"Código\", A.CPF \"CPF\"\n"
    "  FROM ZELTA_AGR.AGRONOMO A, ZELTA_AGR.AGRONOMO_ART T\n"
    " WHERE T.ID_AGRONOMO = A.ID_AGRONOMO AND NVL(T.ENCERRADO, 0) = 0\n"
    "   AND UPPER(A.NOME) LIKE :wordsearch\n"
    " ORDER BY A.NOME";

std::string ProdutosSemCultura(data::TDatabase& db, const rtl::Variant& nota) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT DISTINCT /*PRG#4492*/ RP.CODIGO_PRODUTO\n"
      "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I\n"
      "  JOIN ZELTA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "  JOIN ZELTA_VEN.PRODUTO RP ON RP.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      "                          AND RP.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
      "                          AND RP.QUANTIDADE_CAIXA = 1\n"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND IP.ID_CULTURA IS NULL\n"
      " ORDER BY RP.CODIGO_PRODUTO");
  q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(nota);
  q.Open();
  std::string codigos;
  for (; !q.Eof(); q.Next()) {
    if (!codigos.empty()) codigos += ",";
    codigos += q.Fields()[0]->AsString();
  }
  return codigos;
}

int ReceitasEmitidas(data::TDatabase& db, const rtl::Variant& nota) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT /*PRG#4492*/ COUNT(*) FROM ZELTA_AGR.EMISSAO_RECEITUARIO E,"
      " ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
      " WHERE I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO"
      "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
  q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(nota);
  q.Open();
  return static_cast<int>(q.Fields()[0]->AsInteger());
}

void EmiteReceitas(data::TDatabase& db, const rtl::Variant& agronomo, const rtl::Variant& nota) {
  data::EmPasso(db, [&] {
    data::TQuery q(&db);
    q.SetSQLText(
        "BEGIN /*PRG#4492*/ ZELTA_AGR.pkg_emissao_receituario.imprime_receituario(:id_agronomo,"
        " :sequencial_nota_saida); END;");
    q.ParamByName("id_agronomo")->SetValue(agronomo);
    q.ParamByName("sequencial_nota_saida")->SetValue(nota);
    q.ExecSQL();
  });
}

std::vector<std::string> LinhasReceita(const std::string& texto, int maximo) {
  rtl::TStringList fonte;
  fonte.SetText(RemoveAcentosTexto(texto));
  std::vector<std::string> linhas;
  for (const std::string& linha : fonte) {
    if (static_cast<int>(linhas.size()) >= maximo) break;
    linhas.push_back(rtl::Copy(linha, 1, kLarguraLinha));
    if (rtl::Length(linha) > kLarguraLinha && static_cast<int>(linhas.size()) < maximo)
      linhas.push_back(rtl::Copy(linha, kLarguraLinha + 1, kLarguraLinha));
  }
  return linhas;
}

void ImprimeReceitas(print::TRDprint& rd, data::TDataSet& q) {
  using print::comp17;
  bool primeira = true;
  for (; !q.Eof(); q.Next()) {
    if (!primeira) rd.Novapagina();
    primeira = false;
    rd.Imp(5, 49, PreencheEsquerda(rtl::FormatFloat("0", Numero(q, "NUMERO_RECEITA")), 8));
    rd.Imp(5, 70, PreencheEsquerda(rtl::FormatFloat("0", Numero(q, "NUMERO_ART")), 12));
    rd.Imp(8, 5, Texto(q, "RAZAO_SOCIAL_CLIENTE"));
    rd.Imp(10, 60, Texto(q, "NOTA_SAIDA"));
    rd.Imp(11, 5, Texto(q, "NOME_PROPRIEDADE"));
    rd.Imp(14, 5, Texto(q, "DESCRICAO_CULTURA"));
    rd.Imp(14, 30, Texto(q, "DIAGNOSTICO"));
    rd.ImpF(18, 5, Texto(q, "NOME_COMERCIAL"), comp17);
    rd.ImpF(18, 30, PreencheEsquerda(rtl::FormatFloat(",0.00####", Numero(q, "AREA")), 12), comp17);
    rd.ImpF(18, 40, Texto(q, "DESCRICAO_UNIDADE_AREA"), comp17);
    rd.Imp(18, 50, Texto(q, "DOSAGEM_APLICACAO"));
    rd.Imp(18, 78, PreencheEsquerda(Texto(q, "NUMERO_APLICACAO"), 3));
    rd.ImpF(21, 5, Texto(q, "FORMULACAO"), comp17);
    rd.Imp(21, 30, Texto(q, "MODALIDADE_APLICACAO"));
    rd.Imp(21, 71, rtl::FormatFloat(",0.0000", Numero(q, "TOTAL_ADQUIRIR")));
    rd.Imp(21, 90, Texto(q, "MEDIDA_ADQUIRIR"));
    rd.ImpF(24, 5, Texto(q, "CONCENTRACAO"), comp17);
    rd.Imp(24, 30, Texto(q, "EPOCA_APLICACAO"));
    rd.Imp(24, 71, Texto(q, "INTERVALO_SEGURANCA"));
    int linha = 26;
    for (const std::string& t : LinhasReceita(Texto(q, "MANEJO"), kLinhasManejo))
      rd.ImpF(linha++, 5, t, comp17);
    linha = 37;
    for (const std::string& t : LinhasReceita(Texto(q, "RECOMENDACAO"), kLinhasRecomendacao))
      rd.ImpF(linha++, 5, t, comp17);
    rd.Imp(52, 26, Texto(q, "NOME_AGRONOMO"));
    rd.Imp(54, 12, Texto(q, "ENDERECO_AGRONOMO"));
    data::TField* emissao = q.FieldByName("DATA_EMISSAO");
    rd.Imp(56, 7, emissao->IsNull() ? std::string() : rtl::DateToStr(emissao->AsDateTime()));
    rd.Imp(56, 32, Texto(q, "CPF_AGRONOMO"));
    rd.Imp(56, 60, Texto(q, "CREA_AGRONOMO"));
    rd.Imp(56, 82, Texto(q, "VISTO_AGRONOMO"));
  }
}
