// The sales clerk types the items of a new order: from the order list into the order window,
// and through its item window, product by product. The order's total and weight follow the
// items, and the money invariants hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "tests/road/PedidoEstrada.h"
#include "tests/finance/Maos.h"

namespace {

using vcl::DialogKind;

struct ItemTipado {
  const char* produto;
  const char* quantidade;
  const char* preco;
};
constexpr ItemTipado kItens[] = {{"1001", "12,5", "54,9"}, {"1002", "40", "71,5"}};

// The road's order, its table also listing the second product, of the same line.
class ItensDoPedido : public PedidoNaEstrada {
 protected:
  ItensDoPedido() {
    Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_LINHA = 97 WHERE CODIGO_PRODUTO = '1002'");
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
        " SEQUENCIAL_PRODUTO, PRECO) SELECT 97302, :T, MIN(SEQUENCIAL_PRODUTO), 1 FROM"
        " ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1002'",
        {{"T", kTabela}});
  }
};

TEST_F(ItensDoPedido, ItemsTypedThroughTheItemWindowMoveTheOrdersTotalAndWeight) {
  ListaPedidos();
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(lista->MainTable->FieldByName("NUMERO_PEDIDO")->AsInteger(), kNumero);
  std::string peso, total;
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    for (const ItemTipado& i : kItens) {
      dialogos.Modal("F_DigitacaoPedidoDetalheProduto", [&](vcl::TForm& janela) {
        auto& w = dynamic_cast<TF_DigitacaoPedidoDetalheProduto&>(janela);
        auto digita = [](vcl::TDBEdit* e, const std::string& texto, vcl::TWinControl* proximo) {
          maos::Sobre(e, texto);
          vcl::UserClick(proximo);
        };
        digita(w.Codigo_Produto, i.produto, w.DBEdit3);
        digita(w.DBEdit3, i.preco, w.DBEdit2);
        digita(w.DBEdit2, i.quantidade, w.Codigo_Produto);
        vcl::UserClick(w.B_Grava);
        if (w.ModalResult() == vcl::mrNone) vcl::UserClick(w.B_Sair);
      });
      vcl::UserClick(d.B_Adiciona);
      ASSERT_TRUE(erros.empty()) << erros.front();
    }
    EXPECT_EQ(d.Q_Item_Pedido->RecordCount(), 2);
    // The agent and client now go with the items.
    EXPECT_FALSE(d.DBEdit4->Enabled());
    peso = d.dbPesoPedido->Caption();
    total = d.Q_Item_Pedido->FieldByName("VALOR_TOTAL_GERAL_PEDIDO")->DisplayText();
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                    "Dados alterados. Deseja gravar o registro?");
    vcl::UserClick(d.B_Sair);  // left without saving
  });
  vcl::UserClick(lista->B_Altera);
  ASSERT_TRUE(erros.empty()) << erros.front();
  // 12.5 kg at 54.90 and 40 kg at 71.50.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                   {{"P", pedido}})
                .AsInteger(),
            2);
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT VALOR_TOTAL FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}})
          .AsFloat(),
      3546.25);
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
  EXPECT_EQ(centavos, (std::vector<long long>{68625, 286000}));
  EXPECT_EQ(total, "3.546,25");
  EXPECT_EQ(peso, "52,500");
  Invariantes({});
}

}  // namespace
