// The SQL the filter dialogs write, outside the windows.
#include <gtest/gtest.h>

#include "frame/search/FiltroSQL.h"

namespace {

struct CasoCriterio {
  const char* criterio;
  const char* problema;  // part of the message; nullptr when accepted
};

// A written criterion may name the list's fields, literals, operators and scalar functions;
// anything that reaches past the list's rows (a sub-query, another schema's table, a
// sequence, a package routine) or past the condition is refused, with what is not allowed.
TEST(FiltroSQLTest, ACriterionNamesOnlyTheListsFieldsAndScalarFunctions) {
  const std::vector<std::string> campos{"CODIGO", "NOME", "CIDADE", "CADASTRO", "UPDATE"};
  const CasoCriterio casos[] = {
      {"\"NOME\" = 'Ari' AND (CODIGO > 1 OR CIDADE IS NULL)", nullptr},
      {"UPPER(NOME) LIKE '%A%' AND TRUNC(CADASTRO) = TO_DATE('01/02/2024', 'DD-MM-YYYY')", nullptr},
      {"nome like 'a%' and not codigo between 1 and 3", nullptr},  // any case
      {"NVL(CIDADE, 'x') || '-' = 'x-' OR CODIGO * 2 + 1 IN (3, 5)", nullptr},
      {"CASE WHEN CODIGO > 2 THEN 1 ELSE 0 END = 1 AND CADASTRO < SYSDATE", nullptr},
      {"NOME = 'a;b -- /* c */ ((' AND NOME <> 'SELECT x FROM y'", nullptr},  // data
      {"\"UPDATE\" = 1", nullptr},  // a field that happens to be named so
      {"CODIGO <> ZELTA.SQ_PROBE.NEXTVAL", "Sequências (\"ZELTA.SQ_PROBE.NEXTVAL\")"},
      {"CODIGO <> SQ_PROBE.NEXTVAL", "Sequências"},
      {"CODIGO <> NEXTVAL", "Sequências"},
      {"EXISTS (SELECT 1 FROM ZELTA_MAT.INTEGRACAO_API WHERE SENHA LIKE 'S%')",
       "Sub-consultas (\"EXISTS\")"},
      {"CODIGO IN (SELECT CODIGO FROM ZELTA.TESTE_CLIENTE WHERE CIDADE = 'Lages')",
       "Sub-consultas (\"SELECT\")"},
      {"(SELECT COUNT(*) FROM USUARIO_BANCO) > 0", "Sub-consultas"},
      {"ZELTA.USUARIO_BANCO.HASH_SENHA IS NOT NULL",
       "Nomes qualificados (\"ZELTA.USUARIO_BANCO.HASH_SENHA\")"},
      {"X.NOME = 'Ari'", "Nomes qualificados"},
      {"ZELTA.PKG_ESTOQUE.BAIXA(1) = 1", "Nomes qualificados"},
      {"SENHA LIKE 'S%'", "\"SENHA\" não é um campo da lista"},
      {"\"senha\" = 1", "não é um campo da lista"},
      {"ROWNUM < 2", "\"ROWNUM\" não é um campo da lista"},
      {"ORA_CALL('ZELTA.PKG.F') = 1", "A função \"ORA_CALL\" não é aceita"},
      {"NOME(1) = 1", "A função \"NOME\""},
      {"CIDADE IS NULL (CODIGO > 1)", "A função \"NULL\""},
      {"CADASTRO < SYSDATE (1)", "A função \"SYSDATE\""},
      {"CODIGO = 1 UNION", "Sub-consultas"},
      {"CODIGO = 1 FOR UPDATE", "\"FOR\" não é um campo da lista"},
      {"1 = 1; DELETE FROM ZELTA.TESTE_CLIENTE", "(\";\")"},
      {"1 = 1) OR (1 = 1", "fecha um parêntese"},
      {"(1 = 1", "não se fecham"},
      {"1 = 1 --", "Comentários"},
      {"1 = 1 /* x */", "Comentários"},
      {"CODIGO = :CODIGO", "Parâmetros (:CODIGO)"},
      {"NOME = 'sem fim", "não termina"},
      {"CODIGO (+) = 1", "O sinal \"(+)\""},
      {"NOME@MASTER = 1", "O sinal \"@\""},
  };
  for (const CasoCriterio& c : casos) {
    const std::string problema = ProblemaCriterio(c.criterio, campos);
    if (!c.problema)
      EXPECT_EQ(problema, "") << c.criterio;
    else
      EXPECT_NE(problema.find(c.problema), std::string::npos) << c.criterio << " -> " << problema;
  }
}

TEST(FiltroSQLTest, TextLiteralsBecomeBoundValuesButDatesWrittenByTheFilterStay) {
  data::TParams valores;
  const std::string sql = LiteraisComoParametros(
      " \"NOME\" = 'D''Avila' AND \"CADASTRO\" BETWEEN TO_DATE('01/02/2024', 'DD-MM-YYYY') "
      "AND '31/12/2024' OR \"CIDADE\" like '%ana%'",
      "F_", valores);
  EXPECT_EQ(sql,
            " \"NOME\" = :F_1 AND \"CADASTRO\" BETWEEN TO_DATE('01/02/2024', 'DD-MM-YYYY') "
            "AND '31/12/2024' OR \"CIDADE\" like :F_2");
  ASSERT_EQ(valores.Count(), 2);
  EXPECT_EQ(valores[0].AsString(), "D'Avila");
  EXPECT_EQ(valores[1].AsString(), "%ana%");
}

TEST(FiltroSQLTest, SortListQuotesDescendingAndQuotedNames) {
  rtl::TStringList itens;
  itens.Add("NOME desc");
  itens.Add("CODIGO");
  itens.Add("\"CIDADE\"");
  itens.Add("\"DATA\" DESC");
  EXPECT_EQ(ListaOrdenacao(itens), "\"NOME\" desc,CODIGO,\"CIDADE\",\"DATA\" desc");
}

struct CasoLinha {
  TCriterio criterio;
  bool primeira;
  data::TFieldType tipo;
  const char* linha;
  std::vector<rtl::Variant> valores;
};

TEST(FiltroSQLTest, EachRowBecomesOneBoundLine) {
  const rtl::TDateTime d1 = rtl::EncodeDate(2024, 2, 1), d2 = rtl::EncodeDate(2024, 3, 31);
  const CasoLinha casos[] = {
      {{"E", "NOME", "IGUAL", " D'Avila ", ""},
       true,
       data::ftString,
       "  \"NOME\" = :V1",
       {rtl::Variant("D'Avila")}},
      {{"OU", "NOME", "CONTENDO", "ana", ""},
       false,
       data::ftString,
       "OR  \"NOME\" LIKE :V1",
       {rtl::Variant("%ana%")}},
      {{"E", "NOME", "INICIADO", "a", ""},
       false,
       data::ftString,
       "AND  \"NOME\" LIKE :V1",
       {rtl::Variant("a%")}},
      {{"E", "NOME", "FINALIZADO", "a", ""},
       false,
       data::ftString,
       "AND  \"NOME\" LIKE :V1",
       {rtl::Variant("%a")}},
      {{"E", "CODIGO", "DENTRO", "1, 2,3", ""},
       true,
       data::ftInteger,
       "  \"CODIGO\" IN (:V1,:V2,:V3)",
       {rtl::Variant(std::int64_t{1}), rtl::Variant(std::int64_t{2}),
        rtl::Variant(std::int64_t{3})}},
      {{"E", "NOME", "DENTRO", "Ari, Celso", ""},
       true,
       data::ftString,
       "  \"NOME\" IN (:V1,:V2)",
       {rtl::Variant("Ari"), rtl::Variant("Celso")}},
      {{"E", "CADASTRO", "ENTRE", "01/02/2024", "31/03/2024"},
       true,
       data::ftDateTime,
       "  \"CADASTRO\" BETWEEN :V1 AND :V2",
       {rtl::Variant(d1), rtl::Variant(d2)}},
      {{"E", "VALOR", "MAIOR IGUAL", "-10,5", ""},
       true,
       data::ftFloat,
       "  \"VALOR\" >= :V1",
       {rtl::Variant(-10.5)}},
      {{"E", "CIDADE", "NULO", "x", "y"}, true, data::ftString, "  \"CIDADE\" IS NULL", {}},
  };
  for (const CasoLinha& c : casos) {
    SCOPED_TRACE(c.criterio.operador);
    data::TParams valores;
    int contador = 0;
    EXPECT_EQ(LinhaCriterio(c.criterio, c.primeira, c.tipo, "V", contador, valores), c.linha);
    ASSERT_EQ(valores.Count(), static_cast<int>(c.valores.size()));
    for (int i = 0; i < valores.Count(); ++i)
      EXPECT_EQ(valores[i].Value(), c.valores[static_cast<size_t>(i)]) << i;
  }
}

TEST(FiltroSQLTest, ValuesTheFieldCannotTake) {
  data::TParams valores;
  int contador = 0;
  EXPECT_THROW(LinhaCriterio({"E", "CODIGO", "IGUAL", "12a", ""}, true, data::ftInteger, "V",
                             contador, valores),
               ECriterioInvalido);
  EXPECT_THROW(LinhaCriterio({"E", "CODIGO", "CONTENDO", "1", ""}, true, data::ftInteger, "V",
                             contador, valores),
               ECriterioInvalido);
  EXPECT_THROW(LinhaCriterio({"X", "CODIGO", "IGUAL", "1", ""}, false, data::ftInteger, "V",
                             contador, valores),
               ECriterioInvalido);
  try {
    LinhaCriterio({"E", "CADASTRO", "IGUAL", "31/02/2024", ""}, true, data::ftDateTime, "V",
                  contador, valores);
    ADD_FAILURE() << "a date that is none";
  } catch (const EDataCriterio& e) {
    EXPECT_STREQ(e.what(), "Data Inválida!\n\rFormato válido : DD/MM/AAAA");
  }
}

}  // namespace
