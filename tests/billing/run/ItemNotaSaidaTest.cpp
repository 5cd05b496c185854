// An invoice item's weighings against its quantity, its line value and the invoice's net weight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/run/ItemNotaSaida.h"
#include "hostdb/StandIns.h"
#include "tests/support/HostDatabase.h"

namespace {

class ItemNotaSaida : public testsupport::HostDatabaseTest {
 protected:
  void Pesagens(std::int64_t item, const std::vector<double>& pesos) {
    hostdb::Exec(db(), "DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE");
    int id = 0;
    for (double p : pesos)
      hostdb::Exec(db(),
                   "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE,"
                   " ID_ITEM_SAIDA_PRODUTO, PESO) VALUES (:L, :I, :P)",
                   {{"L", ++id}, {"I", item}, {"P", p}});
  }
};

TEST_F(ItemNotaSaida, WeighingsAgainstTheQuantity) {
  struct Caso {
    std::vector<double> pesos;
    bool porUnidade;
    double quantidade;
    const char* mensagem;  // nullptr: passes
  };
  const Caso casos[] = {
      {{}, true, 7, nullptr},
      {{3.5, 3.5, 3.5}, true, 3, nullptr},
      {{3.5, 3.5, 3.5}, true, 4,
       "O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !"},
      {{4.25, 6.25}, false, 10.5, nullptr},
      {{4.25, 6.25}, false, 10.5004, nullptr},  // beyond the third decimal
      {{4.25, 6.25}, false, 10.6,
       "O total de pesagens ( 10,500 ), não confere com a quantidade do item ( 10,600 ) !"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.pesos.size()) + (c.porUnidade ? " por unidade " : " por peso ") +
                 std::to_string(c.quantidade));
    Pesagens(41, c.pesos);
    std::optional<std::string> m = VerificaPesagens(db(), 41, c.porUnidade, c.quantidade);
    EXPECT_EQ(m.has_value(), c.mensagem != nullptr);
    if (m && c.mensagem) {
      EXPECT_EQ(*m, c.mensagem);
    }
  }
}

TEST(ItemNotaSaidaValores, LineValueAndNetWeight) {
  // A FRIG item by weight prices its weight; anything else its quantity.
  EXPECT_DOUBLE_EQ(ValorTotalItem(true, true, 10, 12.5, 4, 0), 50.00);
  EXPECT_DOUBLE_EQ(ValorTotalItem(false, true, 10, 12.5, 4, 0), 40.00);
  EXPECT_DOUBLE_EQ(ValorTotalItem(true, false, 10, 12.5, 4, 10), 36.00);
  // Halves to even at the cent.
  EXPECT_DOUBLE_EQ(ValorTotalItem(false, false, 1, 0, 0.125, 0), 0.12);
  EXPECT_DOUBLE_EQ(ValorTotalItem(false, false, 1, 0, 0.135, 0), 0.14);
  // The net weight follows the rows: a new one adds, a change adds its difference, a removal
  // takes its weight off.
  double peso = 100;
  peso = PesoLiquidoAposPesagem(peso, 0, 12.5);
  EXPECT_DOUBLE_EQ(peso, 112.5);
  peso = PesoLiquidoAposPesagem(peso, 12.5, 13.25);
  EXPECT_DOUBLE_EQ(peso, 113.25);
  peso = PesoLiquidoAposPesagem(peso, 13.25, 0);
  EXPECT_DOUBLE_EQ(peso, 100);
}

}  // namespace
