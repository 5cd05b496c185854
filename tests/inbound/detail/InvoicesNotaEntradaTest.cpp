// The demo's expense note spread over export invoices, driven as a clerk on its tab
// "Invoices": the same invoice twice on the note is refused and the line dropped, a sum
// one cent above the note's total is shown as an error, and a line is deleted.
#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/demo/inbound/DemoDocumentosRelacionadosEntrada.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class InvoicesNotaEntradaTest : public NotasEntradaTest {
 public:
  InvoicesNotaEntradaTest() { Abre(); }

  void NaAba(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& f) {
    NoDetalhe(hostdb::kNotaInvoiceDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.TabInvoice->TabVisible());
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabInvoice));
      f(d);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
  }
  // "Adiciona registro ", the invoice picked with F3 and the amount typed and posted; what the
  // post shows, when anything, is answered with OK.
  void Linha(TF_Nota_Entrada_Detalhe_Novo& d, std::int64_t invoice, const std::string& valor,
             const std::string& mensagem = "") {
    vcl::UserClick(d.SpeedButton4);
    ASSERT_EQ(d.Q_NotaEntradaInvoice->State(), data::dsInsert);
    dialogos.Modal("F_PesquisaGlobal5", [invoice](vcl::TForm&) {
      data::TQuery& q = *F_PesquisaGlobal5->Query;
      ASSERT_TRUE(q.Locate(q.Fields()[1]->FieldName(), rtl::Variant(invoice)));
      vcl::UserClick(F_PesquisaGlobal5->B_OK);
    });
    if (!mensagem.empty()) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, mensagem);
    vcl::UserKey(d.grdInvoice, vcl::VK_F3);
    vcl::TcxGridDBTableView* v = d.viewInvoice;
    ASSERT_TRUE(v->UserEditCell(v->FocusedRow(), 4, valor));
    vcl::UserKey(d.grdInvoice, vcl::VK_RETURN);
  }
  // The note's stored lines as "invoice=value".
  std::vector<std::string> Gravadas() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT ID_INVOICE, VALOR FROM ZELTA_MAT.NOTA_ENTRADA_INVOICE"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY ID_NOTA_ENTRADA_INVOICE");
    q.ParamByName("N")->SetAsFloat(static_cast<double>(Chave(hostdb::kNotaInvoiceDemo)));
    q.Open();
    std::vector<std::string> r;
    for (; !q.Eof(); q.Next())
      r.push_back(q.Fields()[0]->AsString() + "=" + rtl::FormatFloat("0.00", q.Fields()[1]->AsFloat()));
    return r;
  }
  const std::string um = std::to_string(hostdb::kInvoiceDemo);
  const std::string outra = std::to_string(hostdb::kOutraInvoiceDemo);
};

TEST_F(InvoicesNotaEntradaTest, TheSameInvoiceTwiceIsRefusedAndTheRestAddsUpToTheTotal) {
  NaAba([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Linha(d, hostdb::kInvoiceDemo, "100",
          "Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta "
          "Nota de Entrada !");
    EXPECT_EQ(d.Q_NotaEntradaInvoice->State(), data::dsBrowse) << "the line is dropped";
    EXPECT_EQ(d.Q_NotaEntradaInvoice->RecordCount(), 1);
    // 400,00 + 600,00 is the note's 1.000,00: nothing to say.
    Linha(d, hostdb::kOutraInvoiceDemo, "600");
    EXPECT_EQ(d.Q_NotaEntradaInvoice->FieldByName("NUMERO_INVOICE")->AsString(), "EXP-2026-12");
    EXPECT_EQ(d.Q_NotaEntradaInvoice->FieldByName("DESCRICAO")->AsString(),
              "MIÚDOS BOVINOS - CHILE");
    EXPECT_EQ(d.viewInvoice->FooterSummaryText(0), "1000,00");
    EXPECT_EQ(d.valor_total_invoice.AsFloat(), 1000.0);
    testsupport::Screenshot(d, "nota_entrada_invoices");
  });
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{um + "=400,00", outra + "=600,00"}));
}

TEST_F(InvoicesNotaEntradaTest, ASumOneCentAboveTheTotalIsShownAndADeleteTakesTheLineAway) {
  NaAba([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Linha(d, hostdb::kOutraInvoiceDemo, "600,01",
          "A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ");
    EXPECT_EQ(Gravadas(), (std::vector<std::string>{um + "=400,00", outra + "=600,01"}));
    ASSERT_TRUE(d.Q_NotaEntradaInvoice->Locate("ID_INVOICE", rtl::Variant(hostdb::kOutraInvoiceDemo)));
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(d.SpeedButton6);
    EXPECT_EQ(d.Q_NotaEntradaInvoice->RecordCount(), 1);
    // Leaving with 400,00 of 1.000,00 spread asks first.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                    "A soma das despesas por Invoices deverá ser igual ao Valor total da Nota!");
  });
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{um + "=400,00"}));
}

}  // namespace
