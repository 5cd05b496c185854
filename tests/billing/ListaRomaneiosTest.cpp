#include <gtest/gtest.h>

#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using Linhas = std::vector<std::pair<std::int64_t, std::string>>;

TEST_F(FaturamentoTest, OpensOnTheDemoLoadsOfTheCurrentCompany) {
  Abre();
  for (vcl::TCheckBox* c : {janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
    vcl::UserClick(c);
  EXPECT_EQ(Lista(), (Linhas{{1, "A"}, {16, "I"}, {15, "F"}, {2, "P"}, {14, "A"}, {13, "A"},
                             {12, "P"}}));
  testsupport::Screenshot(*janela, "Faturamento");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
