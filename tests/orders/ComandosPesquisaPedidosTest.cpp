// What the clerk's search of the month's orders asks of the engine, on few orders and on many.
#include <gtest/gtest.h>

#include "tests/orders/PedidosFixture.h"
#include "tests/support/ContaComandos.h"

namespace {

// Orders of this month, each with two items, searched with "Localiza" on "Este Mês": the click
// reads the server's date, the clerk's rights once, the list, its keys (cleared and written) and
// their items, and whether the order the grid lands on was moved, once however many times the
// open, the items' reload and the search put it on that first row.
TEST_F(PedidosTest, OneSearchOfTheMonthIsAHandfulOfStatements) {
  Abre();
  lista->ComboPeriodo->UserSelect(4);
  ASSERT_EQ(lista->ComboPeriodo->Text(), "Este Mês");
  int pedidos = 0;
  auto comandos = [&](int ate) {
    db().StartTransaction();
    for (; pedidos < ate; ++pedidos) {
      const int chave = 5000 + pedidos;
      Pedido({.chave = chave, .emissao = -static_cast<double>(pedidos % 15)});
      Item(2 * chave, chave, 10, 25.5);
      Item(2 * chave + 1, chave, 3, 12);
    }
    db().Commit();
    const int n = testsupport::ComandosPreparados([&] { vcl::UserClick(lista->B_Localiza); });
    EXPECT_EQ(lista->MainTable->RecordCount(), ate);
    return n;
  };
  testsupport::ConfereComandos(comandos, {10, 200}, 7);
}

}  // namespace
