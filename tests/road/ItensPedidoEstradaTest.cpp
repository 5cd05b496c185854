// The sales clerk types the items of a new order on the README's orders road: "&Novo" in the
// order list, the header, and through its item window, product by product. The order's total
// and weight follow the items, and the money invariants hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "tests/road/PedidoEstrada.h"
#include "tests/finance/Maos.h"

namespace {

struct ItemTipado {
  const char* produto;
  const char* quantidade;
  const char* preco;
};
// The rib and the picanha of the road's table.
constexpr ItemTipado kItens[] = {{"96101", "12,5", "32,9"}, {"96102", "40", "59,9"}};

using ItensDoPedido = PedidoNaEstrada;

TEST_F(ItensDoPedido, ItemsTypedThroughTheItemWindowMoveTheOrdersTotalAndWeight) {
  std::string peso, total;
  // The first item in the item window the header opens, the second from "Incluir".
  NovoPedido(
      [&](TF_DigitacaoPedidoDetalheProduto& w) {
        DigitaItem(w, kItens[0].produto, kItens[0].preco, kItens[0].quantidade);
      },
      [&](TF_DigitacaoPedidoDetalhe& d) {
        ASSERT_TRUE(erros.empty()) << erros.front();
        dialogos.Modal("F_DigitacaoPedidoDetalheProduto", [&](vcl::TForm& janela) {
          DigitaItem(dynamic_cast<TF_DigitacaoPedidoDetalheProduto&>(janela), kItens[1].produto,
                     kItens[1].preco, kItens[1].quantidade);
        });
        vcl::UserClick(d.B_Adiciona);
        ASSERT_TRUE(erros.empty()) << erros.front();
        EXPECT_EQ(d.Q_Item_Pedido->RecordCount(), 2);
        // The agent and client now go with the items.
        EXPECT_FALSE(d.DBEdit4->Enabled());
        peso = d.dbPesoPedido->Caption();
        total = d.Q_Item_Pedido->FieldByName("VALOR_TOTAL_GERAL_PEDIDO")->DisplayText();
        // Each item was saved with the order as it was typed: nothing is left to save.
        vcl::UserClick(d.B_Sair);
        EXPECT_NE(d.ModalResult(), vcl::mrNone);
      });
  ASSERT_TRUE(erros.empty()) << erros.front();
  // 12.5 kg at 32.90 and 40 kg at 59.90.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                   {{"P", pedido}})
                .AsInteger(),
            2);
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR_TOTAL FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                          {{"P", pedido}})
                       .AsFloat(),
                   2807.25);
  // Each item keeps its own value, which the load lists add up.
  data::TQuery itens(&db());
  itens.SetSQLText(
      "SELECT VALOR_TOTAL FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
      " ORDER BY SEQUENCIAL_ITEM_PEDIDO");
  itens.ParamByName("P")->SetAsInteger(pedido);
  itens.Open();
  std::vector<long long> centavos;
  for (; !itens.Eof(); itens.Next())
    centavos.push_back(std::llround(itens.Fields()[0]->AsFloat() * 100));
  EXPECT_EQ(centavos, (std::vector<long long>{41125, 239600}));
  EXPECT_EQ(total, "2.807,25");
  EXPECT_EQ(peso, "52,500");
  Invariantes({});
}

}  // namespace
