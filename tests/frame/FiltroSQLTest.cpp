// The SQL the filter dialogs write, outside the windows.
#include <gtest/gtest.h>

#include "frame/FiltroSQL.h"

namespace {

struct CasoCriterio {
  const char* criterio;
  bool aceito;
};

TEST(FiltroSQLTest, ACriterionStaysOneReadingCondition) {
  const CasoCriterio casos[] = {
      {"\"NOME\" = 'Ari' AND (CODIGO > 1 OR CIDADE IS NULL)", true},
      {"UPPER(NOME) LIKE '%A%' AND TRUNC(CADASTRO) = TO_DATE('01/02/2024', 'DD-MM-YYYY')", true},
      {"CODIGO IN (SELECT CODIGO FROM ZELTA.TESTE_CLIENTE WHERE CIDADE = 'Lages')", true},
      {"NOME = 'a;b -- /* c */ (('", true},  // inside a literal it is data
      {"\"UPDATE\" = 1", true},              // a column that happens to be named so
      {"1 = 1; DELETE FROM ZELTA.TESTE_CLIENTE", false},
      {"1 = 1) OR (1 = 1", false},  // would escape the parentheses it is put in
      {"(1 = 1", false},
      {"1 = 1 --", false},
      {"1 = 1 /* x */", false},
      {"CODIGO = :CODIGO", false},
      {"ZELTA.PKG_ESTOQUE.BAIXA(1) = 1", false},
      {"CODIGO IN (SELECT CODIGO FROM ZELTA.TESTE_CLIENTE FOR UPDATE)", false},
      {"EXISTS (SELECT 1 INTO X FROM DUAL)", false},
      {"NOME = 'sem fim", false},
  };
  for (const CasoCriterio& c : casos)
    EXPECT_EQ(ProblemaCriterio(c.criterio).empty(), c.aceito) << c.criterio;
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
