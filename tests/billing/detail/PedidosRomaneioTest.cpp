// The orders of a load as the billing window lists them: the detail behind "Pedidos" with its
// return to expedition, and the consultation that bills order by order.
#include <gtest/gtest.h>

#include "billing/detail/U_Faturamento_Consulta_Pedidos.h"
#include "billing/detail/U_Faturamento_Detalhe.h"
#include "frame/routines/Mensagens.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

constexpr std::int64_t kLiberado = 14;
constexpr const char* kConfirma = "Confirma a geração do Faturamento ?";
constexpr const char* kConcluido = "Processamento Concluído!";

class PedidosRomaneio : public FaturamentoTest {
 protected:
  PedidosRomaneio() : mensagens_(MostraMensagensEmDialogos()) {}
  ~PedidosRomaneio() override { SetMostraMensagem(mensagens_); }
  void Forma(const char* forma) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET FORMA_FATURAMENTO = :F", {{"F", std::string(forma)}});
  }
  std::int64_t Notas() {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 14")
        .AsInteger();
  }
  // Texts of one column of the dataset, row by row.
  static std::vector<std::string> Coluna(data::TQuery& q, const char* campo) {
    std::vector<std::string> v;
    for (q.First(); !q.Eof(); q.Next()) v.push_back(q.FieldByName(campo)->AsString());
    q.First();
    return v;
  }
  TMostraMensagem mensagens_;
};

TEST_F(PedidosRomaneio, OrderByOrderBillingGoesThroughTheConsultationOfTheLoadsOrders) {
  Forma("P");
  Abre();
  PeriodoDoDia(0);
  Marca(kLiberado);
  // Refused at the question: the consultation stays open with its list.
  dialogos.Modal("F_Faturamento_Consulta_Pedidos", [](vcl::TForm& form) {
    auto& c = dynamic_cast<TF_Faturamento_Consulta_Pedidos&>(form);
    EXPECT_EQ(c.Caption(), "Pedidos");
    EXPECT_EQ(c.cxGrid1DBTableView1->Columns(0)->Caption, "Pedidos");
    EXPECT_EQ(Coluna(*c.Q_Pedidos, "SITUACAO"), std::vector<std::string>{"Aprovado"});
    testsupport::Screenshot(c, "F_Faturamento_Consulta_Pedidos");
    vcl::UserClick(c.B_Faturar);
    EXPECT_EQ(c.ModalResult(), vcl::mrNone);
    EXPECT_TRUE(c.Q_Pedidos->Active());
    EXPECT_EQ(c.Q_Pedidos->RecordCount(), 1);
    vcl::UserClick(c.B_Sair);
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kConfirma);
  vcl::UserClick(janela->b_faturar);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Notas(), 0);

  // Accepted: billed, and the consultation closes.
  Marca(kLiberado);
  dialogos.Modal("F_Faturamento_Consulta_Pedidos", [](vcl::TForm& form) {
    auto& c = dynamic_cast<TF_Faturamento_Consulta_Pedidos&>(form);
    vcl::UserClick(c.B_Faturar);
    EXPECT_EQ(Coluna(*c.Q_Pedidos, "SITUACAO"), std::vector<std::string>{"Faturado"});
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kConcluido);
  vcl::UserClick(janela->b_faturar);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Notas(), 1);
}

TEST_F(PedidosRomaneio, TheDetailListsChildLoadsAndSendsAShippedOrderBackToExpedition) {
  // Load 13 travels as a child of 14; one of its orders is cancelled.
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = 14"
      " WHERE SEQUENCIAL_ROMANEIO = 13");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO IN (13, 14)");
  std::int64_t cancelado =
      Scalar("SELECT MIN(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 13")
          .AsInteger();
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", cancelado}});
  std::int64_t proprio =
      Scalar("SELECT MIN(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 14")
          .AsInteger();
  Forma("P");
  Abre();
  PeriodoDoDia(0);
  // Nothing ticked, then the load ticked.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Não foi selecionado um romaneio para exibir os pedidos.");
  vcl::UserClick(janela->b_Pedidos);
  Marca(kLiberado);
  dialogos.Modal("F_Faturamento_Detalhe", [&](vcl::TForm& form) {
    auto& d = dynamic_cast<TF_Faturamento_Detalhe&>(form);
    EXPECT_EQ(d.Caption(), "Detalhe do Romaneio");
    auto romaneios = Coluna(*d.Q_Pedido, "SEQUENCIAL_ROMANEIO");
    EXPECT_NE(std::find(romaneios.begin(), romaneios.end(), "13"), romaneios.end());
    EXPECT_NE(std::find(romaneios.begin(), romaneios.end(), "14"), romaneios.end());
    EXPECT_TRUE(d.b_volta_expedicao->Visible());
    ASSERT_TRUE(d.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(cancelado)));
    EXPECT_EQ(d.Q_Pedido->FieldByName("SITUACAO_PEDIDO")->AsString(), "CANCELADO");
    EXPECT_FALSE(d.b_volta_expedicao->Enabled());
    ASSERT_TRUE(d.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(proprio)));
    EXPECT_TRUE(d.b_volta_expedicao->Enabled());
    testsupport::Screenshot(d, "F_Faturamento_Detalhe");
    vcl::UserClick(d.b_volta_expedicao);
    // Committed at once; the list reopened on the same order, now not shipped.
    EXPECT_EQ(d.Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), proprio);
    EXPECT_FALSE(d.b_volta_expedicao->Enabled());
    EXPECT_FALSE(Database1().InTransaction());
    EXPECT_EQ(Texto("SELECT EXPEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                    {{"P", proprio}}),
              "0");
    // A billed order must be unbilled first.
    Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F', EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", proprio}});
    d.Q_Pedido->Close();
    d.Q_Pedido->Open();
    d.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(proprio));
    vcl::UserClick(d.b_volta_expedicao);
    vcl::UserClick(d.B_Sair);
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar "
                  "para expedição.!");
  vcl::UserClick(janela->b_Pedidos);
  EXPECT_TRUE(erros.empty()) << erros.front();
  // The billed order stayed shipped.
  EXPECT_EQ(
      Texto("SELECT EXPEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", proprio}}),
      "1");

  // Other billing modes show no return button.
  Forma("R");
  dialogos.Modal("F_Faturamento_Detalhe", [](vcl::TForm& form) {
    auto& d = dynamic_cast<TF_Faturamento_Detalhe&>(form);
    EXPECT_FALSE(d.b_volta_expedicao->Visible());
    vcl::UserClick(d.B_Sair);
  });
  vcl::UserClick(janela->b_Pedidos);
}

}  // namespace
