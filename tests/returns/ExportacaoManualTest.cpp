// The manual export of a re-billing order's items: the orders saved during the return
// (key 0 of ZELTA.CLAUSULA_IN), an unknown order typed, and a shipped quantity that also sets
// the quantity to bill.
#include <memory>
#include <string>

#include "returns/U_DevolucaoExportacaoProdutosManual.h"
#include "tests/returns/DevolucaoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

class ExportacaoManual : public DevolucaoTeste {
 protected:
  TF_DevolucaoExportacaoProdutosManual& Abre() {
    janela.reset(vcl::Create<TF_DevolucaoExportacaoProdutosManual>(nullptr));
    janela->Show();
    return *janela;
  }
  std::unique_ptr<TF_DevolucaoExportacaoProdutosManual> janela;
};

TEST_F(ExportacaoManual, PedidosDaDevolucaoEQuantidadeExpedidaFatura) {
  // No re-billing order saved yet.
  TF_DevolucaoExportacaoProdutosManual& vazio = Abre();
  EXPECT_EQ(vazio.EditPedido->Value(), 0);
  EXPECT_FALSE(vazio.Q_Item_Pedido->Active());

  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 701)");
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 700)");
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (5, 1)");
  TF_DevolucaoExportacaoProdutosManual& j = Abre();
  EXPECT_EQ(j.EditPedido->Value(), 700);
  EXPECT_EQ(j.Label4->Caption(), "Supermercados Serrano Ltda");
  ASSERT_EQ(j.Q_Item_Pedido->RecordCount(), 3);
  EXPECT_EQ(j.Q_Item_Pedido->FieldByName("CODIGO_PRODUTO")->AsString(), "1001");
  // An order that does not exist leaves the items shown.
  Digita(j, j.EditPedido, "99999");
  EXPECT_EQ(j.Q_Item_Pedido->RecordCount(), 3);
  EXPECT_EQ(j.Label4->Caption(), "Supermercados Serrano Ltda");
  // A shipped quantity typed in the grid is saved at once, the quantity to bill with it.
  data::TQuery& q = *j.Q_Item_Pedido;
  ASSERT_TRUE(q.Locate("CODIGO_PRODUTO", rtl::Variant("1002")));
  q.Edit();
  q.FieldByName("QUANTIDADE_EXPEDIDO")->SetAsString("8");
  q.FieldByName("QUANTIDADE_PESO")->SetAsString("81,5");
  q.Post();
  EXPECT_EQ(Scalar("SELECT QUANTIDADE_FATURAR FROM ZELTA_VEN.ITEM_PEDIDO"
                   " WHERE SEQUENCIAL_ITEM_PEDIDO = 2")
                .AsFloat(),
            8);
  EXPECT_EQ(Scalar("SELECT QUANTIDADE_PESO FROM ZELTA_VEN.ITEM_PEDIDO"
                   " WHERE SEQUENCIAL_ITEM_PEDIDO = 2")
                .AsFloat(),
            81.5);
  // No item can be added here.
  vcl::Application->Dispatch(j.DBGrid1, [&] { q.Append(); });
  EXPECT_EQ(q.State(), data::dsBrowse);
  EXPECT_EQ(q.RecordCount(), 3);
  testsupport::Screenshot(j, "exportacao_manual");
  EXPECT_TRUE(erros.empty());
}

}  // namespace
