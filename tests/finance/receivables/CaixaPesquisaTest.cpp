// The title list and the search dialogs share one case option: a unit can include both.
#include <gtest/gtest.h>

#include <type_traits>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/search/PesquisaSQL.h"

namespace {

TEST(CaixaPesquisaTest, TheTitleSearchTakesTheDialogsCaseOption) {
  static_assert(std::is_same_v<decltype(TPesquisaTituloReceber{}.Caixa), TCaixaPesquisa>);
  TPesquisaTituloReceber p;
  EXPECT_EQ(p.Caixa, TCaixaPesquisa::Maiusculas);
}

}  // namespace
