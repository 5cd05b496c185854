// A customer return re-billed, as the clerk reaches it on the host (`bash scripts/run.sh
// --company 65`, "Refaturamento de Devolução" in the host's "Janelas" menu): the host's returns
// window hands the wizard company 65's billed invoice returned whole; the clerk gives the reason,
// updates the returned order, types the re-billing order in "&Gerar Pedido", adds the returned
// goods and saves; past the export and the choice of "Instrução", the instruction window is left
// and "&Concluir" ends the return, which the returns window commits. The order goes on a new
// released load and the money invariants hold on that load.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "finance/receivables/U_Instrucao_Titulo.h"
#include "hostdb/Demo.h"
#include "returns/U_DevolucaoDigitacaoPedido.h"
#include "returns/U_DevolucaoMercadoriaAssistente.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/MenuHost.h"
#include "tests/support/Roteiros.h"

namespace {

using vcl::DialogKind;

class DevolucaoRefaturamento : public Estrada {
 protected:
  DevolucaoRefaturamento()
      : roteiro(testsupport::Roteiro("Re-billing")), demo(hostdb::DevolucaoPedidoDemo()) {
    EXPECT_EQ(roteiro.Numero("company"), hostdb::kEmpresaDevolucaoPedido);
    // The session on the road's company, as `--company` starts it.
    Exec("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:E); END;", {{"E", roteiro.Numero("company")}});
  }
  long long Contagem(const std::string& sql, hostdb::Binds b = {}) {
    return Scalar(sql, b).AsInteger();
  }
  // Typed over what the field holds, then left with Tab.
  static void Digita(vcl::TCustomEdit* e, const std::string& texto) {
    vcl::UserReplaceText(e, texto);
    vcl::UserKey(e, vcl::VK_TAB);
  }

  const testsupport::TRoteiro& roteiro;
  hostdb::TDevolucaoPedidoDemo demo;
};

TEST_F(DevolucaoRefaturamento, TheReturnedGoodsAreReBilledOnOneReleasedLoad) {
  // The road's invoice and order are the demo's return to re-bill.
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N JOIN ZELTA_VEN.PEDIDO P"
                     " ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
                     " WHERE N.SEQUENCIAL_NOTA_SAIDA = :S AND N.NOTA_SAIDA = :N"
                     " AND P.NUMERO_PEDIDO = :P",
                     {{"S", demo.Nota},
                      {"N", roteiro.Numero("invoice")},
                      {"P", roteiro.Numero("order")}}),
            1);
  const std::int64_t devolucoes = Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO");
  double pedido = 0;
  bool instrucao = false;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Refaturar por inteiro a nota " + std::to_string(roteiro.Numero("invoice")) +
                      " de Mercado Bom Preço Ltda, no valor de ");
  dialogos.Modal("F_DevolucaoMercadoriaAssistente", [&](vcl::TForm& f) {
    auto& a = dynamic_cast<TF_DevolucaoMercadoriaAssistente&>(f);
    // The reason, Enter takes it; then the returned order updated.
    ASSERT_EQ(a.PaginaAtiva(), a.Pagina6);
    vcl::UserReplaceText(a.CurrencyEdit1, std::to_string(roteiro.Numero("reason")));
    vcl::UserKey(a.CurrencyEdit1, vcl::VK_RETURN);
    EXPECT_EQ(a.Label_Motivo->Caption(), "AVARIA NO TRANSPORTE");
    vcl::UserClick(a.SpeedButton14);
    ASSERT_EQ(a.PaginaAtiva(), a.Pagina0);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma atualização do pedido? ");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Processamento Concluído!");
    vcl::UserClick(a.B_GerarPedido);
    vcl::UserClick(a.SpeedButton2);
    ASSERT_EQ(a.PaginaAtiva(), a.Pagina4);
    // The re-billing order, typed in "&Gerar Pedido".
    dialogos.Modal("F_DevolucaoDigitacaoPedido", [&](vcl::TForm& janela) {
      auto& p = static_cast<TF_DevolucaoDigitacaoPedido&>(janela);
      EXPECT_EQ(p.DBEdit2->Text(), std::to_string(hostdb::kEmpresaDevolucaoPedido));
      Digita(p.DBEdit1, "65030");
      Digita(p.DBEdit4, "65010");
      Digita(p.DBEdit3, "65000000");
      Digita(p.DBEdit5, "6501");
      Digita(p.DBEdit6, "18/48");
      Digita(p.DBEdit11, "65000000");
      pedido = p.Assistente->pedido;
      vcl::UserClick(p.b_adiciona);
      EXPECT_EQ(p.Q_Item_Pedido->RecordCount(), 3);
      p.PageControl1->UserSelectTab(p.TabObservacao);
      vcl::UserClick(p.MemoObsRomaneio);
      p.MemoObsRomaneio->UserType("Refaturamento da devolução");
      vcl::UserClick(p.B_Grava);
    });
    vcl::UserClick(a.b_Pedido);
    // No boxes exported; "Instrução" chosen; the instruction window left as it opened.
    vcl::UserClick(a.SpeedButton15);
    ASSERT_EQ(a.PaginaAtiva(), a.Pagina8);
    vcl::UserClick(a.SpeedButton23);
    ASSERT_EQ(a.PaginaAtiva(), a.Pagina11);
    a.cxRadioGroup1->UserSelect(0);
    vcl::UserClick(a.SpeedButton42);
    ASSERT_EQ(a.PaginaAtiva(), a.Pagina1);
    dialogos.Modal("F_Instrucao_Titulo", [&](vcl::TForm& j) {
      auto& t = static_cast<TF_Instrucao_Titulo&>(j);
      instrucao = true;
      // The returned order's open titles.
      EXPECT_EQ(t.Q_Titulo->RecordCount(), 2);
      vcl::UserClick(t.B_Sair);
    });
    vcl::UserClick(a.B_Instrucao);
    ASSERT_EQ(a.SpeedButton3->Caption(), "&Concluir");
    vcl::UserClick(a.SpeedButton3);
  });
  testsupport::MenuHost menu(static_cast<int>(roteiro.Numero("company")));
  menu.Escolhe("Refaturamento de Devolução");
  EXPECT_EQ(dialogos.Pending(), 0);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_TRUE(instrucao);
  // Concluded: the returns window committed the return.
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO"), devolucoes + 1);

  const rtl::Variant romaneio =
      Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
             {{"P", pedido}});
  ASSERT_FALSE(romaneio.IsNull());
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"
                     " AND LIBERADO = 1 AND CODIGO_EMPRESA = :E"
                     " AND OBSERVACOES = 'Refaturamento da devolução'",
                     {{"R", romaneio}, {"E", hostdb::kEmpresaDevolucaoPedido}}),
            1);
  // The re-billed goods at the returned order's prices and table values.
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                     " AND ((QUANTIDADE = 40 AND VALOR_UNITARIO = 18.90"
                     " AND VALOR_UNITARIO_TABELA = 17.90) OR (QUANTIDADE = 12"
                     " AND VALOR_UNITARIO = 64.50 AND VALOR_UNITARIO_TABELA = 63.50)"
                     " OR (QUANTIDADE = 25 AND VALOR_UNITARIO = 27.80"
                     " AND VALOR_UNITARIO_TABELA = 26.80))",
                     {{"P", pedido}}),
            3);
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO"
                     " WHERE SEQUENCIAL_PEDIDO = :P",
                     {{"P", pedido}}),
            1);
  // The returned order keeps its invoice and its open titles.
  EXPECT_EQ(Contagem("SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                     " ZELTA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER ="
                     " R.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL"
                     " AND R.SEQUENCIAL_PEDIDO = :P",
                     {{"P", demo.Pedido}}),
            2);
  Invariantes({romaneio.AsInteger()});
}

}  // namespace
