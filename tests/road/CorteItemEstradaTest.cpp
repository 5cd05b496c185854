// A cut on the way to the invoice, on the README's orders road: the sales clerk cuts part of a
// new order's item that the cold store cannot serve, with a justification, and closes the day's
// orders; the load is built from the order list, weighed at the expedition and billed. The
// invoice carries only what was left and weighed, the cut stays pending on the item, and the
// money invariants hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orders/entry/U_DigitacaoPedidoCorteProduto.h"
#include "tests/road/PedidoEstrada.h"

namespace {

struct Encomenda {
  std::int64_t cliente;  // of the road's agent
  const char* produto;
  double quilos, preco;
  double cortado;  // what the clerk cuts
  double pesado;   // what the expedition weighed of the rest
  int caixas;
};
// The rib and the picanha of the road's table, for two of the agent's clients.
constexpr Encomenda kEncomendas[] = {
    {9610001, "96101", 200, 32.90, 50, 150.6, 8},
    {9610003, "96102", 40, 59.90, 0, 40.4, 2},
};

// (The demo's region company cuts an item's quantity at once.)
class CorteNaEstrada : public PedidoNaEstrada {
 protected:
  double Pedido(std::int64_t chave, const std::string& coluna) {
    return Scalar("SELECT " + coluna + " FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :P",
                  {{"P", chave}})
        .AsFloat();
  }
  double Item(std::int64_t chave, const std::string& coluna) {
    return Scalar(
               "SELECT " + coluna + " FROM ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :P",
               {{"P", chave}})
        .AsFloat();
  }
};

TEST_F(CorteNaEstrada, ACutItemIsBilledAtWhatIsLeftAndTheCutStaysPending) {
  // The day's orders typed; the sales clerk cuts 50 kg of the first order's item, with a
  // justification, and closes each.
  std::vector<std::int64_t> chaves, numeros;
  for (const Encomenda& e : kEncomendas) {
    NovoPedido(
        [&](TF_DigitacaoPedidoDetalheProduto& w) {
          DigitaItem(w, e.produto, rtl::FloatToStr(e.preco), rtl::FloatToStr(e.quilos));
        },
        [&](TF_DigitacaoPedidoDetalhe& d) {
          ASSERT_EQ(d.Q_Item_Pedido->RecordCount(), 1);
          if (e.cortado > 0) {
            ASSERT_TRUE(d.btnCortarProdutoPedido->Visible());
            ASSERT_TRUE(d.btnCortarProdutoPedido->Enabled());
            dialogos.Modal("F_DigitacaoPedidoCorteProduto", [&](vcl::TForm& janela) {
              auto& c = dynamic_cast<TF_DigitacaoPedidoCorteProduto&>(janela);
              c.nedtQtdeCortar->UserType(rtl::FloatToStr(e.cortado));
              c.mmJustificativa->UserType("FALTA NA CÂMARA 3");
              vcl::UserClick(c.btnCortarProduto);
            });
            vcl::UserClick(d.btnCortarProdutoPedido);
            EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("QUANTIDADE")->AsFloat(),
                             e.quilos - e.cortado);
            // The order's total drops with the item's, in the window and stored: 150 kg at
            // 32,90.
            EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 4935);
          }
          FechaPedido(d);
        },
        e.cliente);
    ASSERT_TRUE(erros.empty()) << erros.front();
    chaves.push_back(pedido);
    numeros.push_back(numero);
  }

  // "&Gerar Romaneio" from the list: both orders into a new load, sent to expedition.
  const std::int64_t carga = Carrega(numeros);
  ASSERT_NE(carga, 0);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(
      Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R", {{"R", carga}})
          .AsInteger(),
      2);

  // The expedition weighs what is left of each item; billing closes the load and bills it.
  for (std::size_t i = 0; i < chaves.size(); ++i)
    Pesa(chaves[i], {kEncomendas[i].pesado}, kEncomendas[i].caixas);
  ASSERT_TRUE(erros.empty()) << erros.front();
  FechaEFatura(carga, "LC-" + std::to_string(numeros[0]));
  ASSERT_TRUE(erros.empty()) << erros.front();

  // The cut order's invoice carries what was weighed of the 150 kg left.
  EXPECT_DOUBLE_EQ(Scalar("SELECT SUM(I.QUANTIDADE) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
                          " JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA ="
                          " I.SEQUENCIAL_NOTA_SAIDA WHERE N.SEQUENCIAL_PEDIDO = :P"
                          " AND N.SEQUENCIAL_ROMANEIO = :R",
                          {{"P", chaves[0]}, {"R", carga}})
                       .AsFloat(),
                   kEncomendas[0].pesado);
  EXPECT_DOUBLE_EQ(Item(chaves[0], "QUANTIDADE"), 150);
  EXPECT_DOUBLE_EQ(Item(chaves[0], "QUANTIDADE_CORTE"), 50);
  EXPECT_DOUBLE_EQ(Item(chaves[0], "NVL(QUANTIDADE_RESGATADA, 0)"), 0);
  // Each order's total stayed the sum of its items through the cut and the load.
  for (std::int64_t c : chaves) {
    SCOPED_TRACE(c);
    EXPECT_DOUBLE_EQ(Pedido(c, "VALOR_TOTAL"),
                     Pedido(c,
                            "(SELECT SUM(I.VALOR_TOTAL) FROM ZELTA_VEN.ITEM_PEDIDO I"
                            " WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"));
  }
  EXPECT_DOUBLE_EQ(Pedido(chaves[0], "VALOR_TOTAL"), 4935);
  Invariantes({carga});
}

}  // namespace
