#include "frame/search/PesquisaSQL.h"

#include <gtest/gtest.h>

#include "tests/frame/ClientesTeste.h"

namespace {

// The search line over the clients of the test table: the chosen column is a
// quoted name; no column chosen filters nothing, as a quoted empty name is no
// column on any database.
TEST_F(JanelaTest, SearchLineOverTheChosenColumn) {
  struct Caso {
    const char* coluna;
    const char* palavra;
    int linhas;  // -1: the database refuses the column
  } casos[] = {
      {"NOME", "ar", 1},
      {"CIDADE", "LA", 1},
      {"", "ar", 3},
      {"NO\"ME", "ar", -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.coluna);
    data::TQuery q(&db());
    q.SetSQL(
        rtl::TStringList{"SELECT * FROM (", kSqlClientes, ") T", kMarcadorWhere, kMarcadorOrderBy});
    AplicaPesquisa(q, c.coluna, TCaixaPesquisa::Maiusculas, "Contendo", c.palavra);
    if (c.linhas < 0) {
      EXPECT_THROW(q.Open(), data::EDatabaseError);
      continue;
    }
    q.Open();
    EXPECT_EQ(q.RecordCount(), c.linhas);
  }
}

}  // namespace
