// A company that expedites order by order (the demo's company 7), through to its invoices: the
// expedition clerk types what was shipped of one item of the order and leaves the other as it
// was ordered, concludes the expedition, builds the load of the expedited order in the billing
// window, and the load is billed. Both items reach the invoice with what was shipped, and the
// money invariants hold.
#include <gtest/gtest.h>

#include <string>

#include "tests/road/EstradaFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class ExpedicaoNaEstrada : public Estrada {
 protected:
  ExpedicaoNaEstrada() {
    pedido = Scalar("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 7001")
                 .AsInteger();
  }
  void MarcaPedido(int numero) {
    vcl::TcxGridDBTableView* v = janela->viewPedidosExpedidos;
    for (int r = 0; r < v->ViewRowCount(); ++r) {
      bool achou;
      {
        data::TRowPeek peek(*janela->Q_PedidosExpedidos, v->RecordIndex(r));
        achou = janela->Q_PedidosExpedidos->FieldByName("NUMERO_PEDIDO")->AsInteger() == numero;
      }
      if (achou) return v->UserToggleCheck(r, 0);
    }
    ADD_FAILURE() << "order " << numero << " not listed";
  }
  std::int64_t pedido = 0;
};

TEST_F(ExpedicaoNaEstrada, AnItemLeftAsOrderedIsBilledWithWhatWasOrdered) {
  // The clerk's session is on company 7: the window opens on its expedition.
  Exec("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(7); END;");
  Abre();
  ASSERT_EQ(janela->pgcPrincipal->ActivePage(), janela->tbsExpedicao);
  // The expedition: 48 boxes of the first item shipped, the second as ordered (80).
  janela->edtPedidoExpedicao->UserType(std::to_string(pedido));
  vcl::UserKey(janela->edtPedidoExpedicao, vcl::VK_RETURN);
  ASSERT_EQ(janela->Q_Item_Pedido->RecordCount(), 2);
  vcl::Application->Dispatch(janela->viewPedidoExpedicao,
                             [&] { janela->viewPedidoExpedicao->UserEditCell(0, 4, "48"); });
  vcl::Application->Dispatch(janela->viewPedidoExpedicao,
                             [&] { janela->viewPedidoExpedicao->UserEditCell(0, 5, "48"); });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja concluir a expedição do pedido?");
  vcl::UserClick(janela->btnConcluirExpedicao);
  ASSERT_TRUE(erros.empty()) << erros.front();

  // The load of the expedited order, with its transport and seal, released for billing.
  janela->pgcPrincipal->UserSelectTab(janela->tbsRomaneio);
  MarcaPedido(7001);
  vcl::UserClick(janela->btnAdicionar);
  const std::int64_t carga = janela->Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  janela->pgcRomaneio->UserSelectTab(janela->tbsTransporte);
  janela->edtPlaca->UserType("iyq7c35");
  vcl::UserKey(janela->edtPlaca, vcl::VK_TAB);
  // The plate's state picked from its list.
  int rs = 0;
  while (rs < janela->cbUfPlaca->ItemCount() && janela->cbUfPlaca->ItemText(rs) != "RS") ++rs;
  ASSERT_LT(rs, janela->cbUfPlaca->ItemCount());
  janela->cbUfPlaca->UserPick(rs);
  janela->pgcRomaneio->UserSelectTab(janela->tbsDadosRomaneio);
  janela->edtLacre->UserType("LC-7001");
  vcl::UserKey(janela->edtLacre, vcl::VK_TAB);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Deseja liberar o Romaneio para o Faturamento?");
  // Saving sends the load to expedition, which checks its client at the taxpayer registry.
  FechaConsultaSefaz();
  vcl::UserClick(janela->btnGravaRomaneio);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT UF_PLACA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", carga}}),
            "RS");

  janela->pgcPrincipal->UserSelectTab(janela->tbsFaturamento);
  // The load's detail shows both items with what was shipped, and their value: 48 boxes at
  // 69,90 and the 80 ordered at 54,90.
  PeriodoDoDia(DiasAtras(carga));
  Marca(carga);
  dialogos.Modal("F_Faturamento_Detalhe_Romaneio", [&](vcl::TForm& f) {
    auto& d = static_cast<TF_Faturamento_Detalhe_Romaneio&>(f);
    EXPECT_EQ(d.lblValorTotal->Caption(), "7.747,20");
    testsupport::Screenshot(d, "DetalheRomaneio_Expedido");
    vcl::UserClick(d.B_Sair);
  });
  vcl::UserClick(janela->b_fechamento);
  // Still ticked, the load is billed.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a geração do Faturamento ?");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Processamento Concluído!");
  vcl::UserClick(janela->b_faturar);
  ASSERT_TRUE(erros.empty()) << erros.front();
  // Each item on the invoice with what was shipped: 48 of the first, the 80 ordered of the
  // second, none left out at 0.
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT PR.CODIGO_PRODUTO, I.QUANTIDADE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY PR.CODIGO_PRODUTO");
  q.ParamByName("R")->SetAsInteger(carga);
  q.Open();
  std::string itens;
  for (; !q.Eof(); q.Next())
    itens += q.Fields()[0]->AsString() + ":" + rtl::FloatToStr(q.Fields()[1]->AsFloat()) + " ";
  EXPECT_EQ(itens, "1001:48 1002:80 ");
  Invariantes({carga});
}

}  // namespace
