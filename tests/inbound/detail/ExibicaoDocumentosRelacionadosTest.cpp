// What the clerk reads in the related-documents tab of the demo's cattle note 63008 once a
// receipt of the rancher's producer note is linked through the dialog: the line names the
// receipt the clerk chose, and its money shows in the clerk's notation, as the footer does.
#include <functional>
#include <string>

#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/demo/inbound/DemoDocumentosRelacionadosEntrada.h"
#include "inbound/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

using TDialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

class ExibicaoDocumentosRelacionados : public NotasEntradaTest {};

TEST_F(ExibicaoDocumentosRelacionados, ACattleReceiptLineNamesTheReceiptAndShowsItsMoney) {
  Abre();
  NoDetalhe(hostdb::kNotaRecebimentoGadoDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsDocumentosRelacionados));
    dialogos.Modal("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo", [&](vcl::TForm& form) {
      auto& t = dynamic_cast<TDialogo&>(form);
      Digita(t.edtFornecedorRG, std::to_string(hostdb::kProdutorRuralDemo));
      // The rancher's producer note 5501, picked in its list.
      dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm&) {
        F_PesquisaGlobal5->Query->First();
        vcl::UserClick(F_PesquisaGlobal5->B_OK);
      });
      vcl::UserClick(t.BT_NFP);
      // The second receipt of its order.
      Digita(t.edtRecebimentoRG, std::to_string(hostdb::kOutroRecebimentoGadoDemo));
      vcl::UserClick(t.B_Grava);
      EXPECT_NE(t.ModalResult(), vcl::mrNone);
    });
    vcl::UserClick(d.b_addDocumentosRelacionados);
    EXPECT_EQ(dialogos.Pending(), 0);
    vcl::TcxGridDBTableView* v = d.viewDocumentos;
    ASSERT_EQ(v->ViewRowCount(), 1);
    auto celula = [&](const char* campo) {
      for (int c = 0; c < v->VisibleColumnCount(); ++c)
        if (v->VisibleColumns(c)->FieldName == campo) return v->CellText(0, c);
      ADD_FAILURE() << campo << " is not shown";
      return std::string();
    };
    EXPECT_EQ(celula("NUMERO_DOCUMENTO"), std::to_string(hostdb::kOutroRecebimentoGadoDemo));
    EXPECT_EQ(celula("VALOR_TOTAL"), "12.000,00");
    EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName("VALOR_FRETE")->DisplayText(), "420,00");
    testsupport::Screenshot(d, "nota_entrada_documentos_recebimento");
  });
}

}  // namespace
