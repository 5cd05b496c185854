// The invoice-layout register, its designer and the paper of the print jobs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "documents/U_GeradorRelatorios.h"
#include "documents/U_LayoutNotaFiscal.h"
#include "documents/U_LayoutNotaFiscalDetalhe.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/StandIns.h"
#include "modules/InicioFatmod.h"
#include "platform/print/ReportRender.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/MenuHost.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

constexpr const char* kLayoutSimples =
    "object Nota: TReport\n"
    "  DataPipeline = 'RBpp_NotaFiscal'\n"
    "  object Detail: TReportBand\n"
    "    Height = 6\n"
    "  end\n"
    "end\n";

class LayoutNotaFiscalTest : public testsupport::DemoDatabaseTest {
 protected:
  LayoutNotaFiscalTest() {
    SetDatabase1(&db());
    vcl::Application->OnException = [this](TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    // No window of the module shows the register: the clerk opens it from the host's menu.
    IniciaFatmod();
    menu = std::make_unique<testsupport::MenuHost>();
    menu->Escolhe("Layout Nota Fiscal");
    janela = menu->Aberta<TF_LayoutNotaFiscal>();
    if (!janela) throw std::runtime_error("o menu Janelas não abriu o Layout Nota Fiscal");
  }
  ~LayoutNotaFiscalTest() override {
    janela->Free();
    SetLogAuditoriaLigado(false);
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
    LimpaPapelTrabalhos();
    EXPECT_TRUE(erros.empty()) << erros.front();
  }
  std::string Layout(const std::string& descricao) {
    const rtl::Variant v =
        hostdb::Scalar(db(), "SELECT LAYOUT FROM ZELTA_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = :D",
                       {{"D", descricao}});
    if (v.IsNull()) return "(nulo)";
    return std::string(v.AsBytes().begin(), v.AsBytes().end());
  }
  // The detail shown on the list's row, with the designer opened once and answered by `passos`.
  void NoDesigner(TF_LayoutNotaFiscalDetalhe& d, const std::string& descricao) {
    if (!descricao.empty()) {
      UserReplaceText(d.DBEditDescricao, descricao);
    }
    UserClick(d.B_AbrirArquivo);
    UserCloseWindow(&d);
  }

  std::unique_ptr<testsupport::MenuHost> menu;
  TF_LayoutNotaFiscal* janela = nullptr;
  std::vector<std::string> erros;
  testsupport::ScriptedDialogs dialogos;
};

}  // namespace

// A window the clerk sees whole on a 1366 × 768 screen (a maximized one takes the screen).
void CabeNaTela(TForm& f) {
  if (f.WindowState() == wsMaximized) return;
  EXPECT_LE(f.Width(), 1366) << f.Name();
  EXPECT_LE(f.Height(), 768) << f.Name();
}

TEST_F(LayoutNotaFiscalTest, TheHostsMenuShowsTheDemosInvoiceLayout) {
  EXPECT_EQ(janela->Caption(), "Layout Nota Fiscal");
  EXPECT_TRUE(janela->Visible());
  CabeNaTela(*janela);
  testsupport::Screenshot(*janela, "F_LayoutNotaFiscal");
  std::vector<std::string> linhas;
  for (int i = 0; i < janela->MainTable->RecordCount(); ++i)
    linhas.push_back(janela->DBGrid1->CellText(i, 1));
  EXPECT_NE(std::find(linhas.begin(), linhas.end(), "NOTA FISCAL 18X18"), linhas.end());
  EXPECT_EQ(janela->DBGrid1->Columns(0)->TitleCaption(), "Código");
  EXPECT_EQ(janela->DBGrid1->Columns(1)->TitleCaption(), "Descrição");
}

TEST_F(LayoutNotaFiscalTest, DesigningAnUnsavedRowSavesItFirst) {
  const std::int64_t proximo =
      hostdb::Scalar(db(),
                     "SELECT NVL(MAX(ID_LAYOUT_NOTA_FISCAL), 0) FROM ZELTA_FIS.LAYOUT_NOTA_FISCAL")
          .AsInteger();
  std::string carregado = "?";
  dialogos.Modal("F_LayoutNotaFiscalDetalhe", [&](TForm& f) {
    auto& d = dynamic_cast<TF_LayoutNotaFiscalDetalhe&>(f);
    CabeNaTela(d);
    testsupport::Screenshot(d, "F_LayoutNotaFiscalDetalhe");
    // Without a description the designer does not open.
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "É necessário preencher o campo Descrição! Por favor, verifique!");
    UserClick(d.B_AbrirArquivo);
    dialogos.Modal("F_GeradorRelatorios", [&](TForm& g) {
      auto& gerador = dynamic_cast<TF_GeradorRelatorios&>(g);
      carregado = gerador.mmLayout->Text();
      EXPECT_EQ(gerador.Caption(), "Gerador de Relatórios");
      // The layout copied from elsewhere and pasted over the one shown.
      vcl::Clipboard()->SetAsText(kLayoutSimples);
      UserKey(gerador.mmLayout, 'A', ssCtrl);
      UserKey(gerador.mmLayout, 'V', ssCtrl);
      CabeNaTela(gerador);
      testsupport::Screenshot(gerador, "F_GeradorRelatorios");
      UserClick(gerador.B_Sair);
    });
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja salvar as alterações?");
    NoDesigner(d, "boleta 10x10");
  });
  UserClick(janela->B_Novo);
  EXPECT_EQ(carregado, "");
  EXPECT_EQ(Layout("BOLETA 10X10"), kLayoutSimples);
  EXPECT_GT(hostdb::Scalar(db(),
                           "SELECT ID_LAYOUT_NOTA_FISCAL FROM ZELTA_FIS.LAYOUT_NOTA_FISCAL"
                           " WHERE DESCRICAO = 'BOLETA 10X10'")
                .AsInteger(),
            proximo);
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(LayoutNotaFiscalTest, ARenamedDescriptionFindsItsOwnTemplateAndTheQuestionIsHonoured) {
  const std::string demo = Layout("NOTA FISCAL 18X18");
  ASSERT_NE(demo, "(nulo)");
  // A click on the layout's line of the list.
  int linha = -1;
  for (int i = 0; i < janela->MainTable->RecordCount() && linha < 0; ++i) {
    data::TRowPeek l(*janela->MainTable, i);  // the line read as the grid paints it
    if (janela->MainTable->FieldByName("DESCRICAO")->AsString() == "NOTA FISCAL 18X18") linha = i;
  }
  ASSERT_GE(linha, 0);
  janela->DBGrid1->UserClickCell(linha, 0);
  ASSERT_EQ(janela->MainTable->FieldByName("DESCRICAO")->AsString(), "NOTA FISCAL 18X18");
  std::string carregado;
  dialogos.Modal("F_LayoutNotaFiscalDetalhe", [&](TForm& f) {
    auto& d = dynamic_cast<TF_LayoutNotaFiscalDetalhe&>(f);
    UserReplaceText(d.DBEditDescricao, "");
    // First pass: Cancel keeps the designer with the change, No drops it.
    dialogos.Modal("F_GeradorRelatorios", [&](TForm& g) {
      auto& gerador = dynamic_cast<TF_GeradorRelatorios&>(g);
      carregado = gerador.mmLayout->Text();
      // The preview shows what the layout prints over the invoice pipelines.
      UserClick(gerador.B_Visualiza);
      UserKey(gerador.mmLayout, 'A', ssCtrl);
      gerador.mmLayout->UserType("alterado");
      UserClick(gerador.B_Sair);
    });
    dialogos.Modal("F_Preview", [](TForm& p) { p.SetModalResult(mrOk); });
    dialogos.Expect(DialogKind::MessageDlg, mrCancel, "Deseja salvar as alterações?");
    dialogos.Modal("F_GeradorRelatorios", [&](TForm& g) {
      EXPECT_EQ(dynamic_cast<TF_GeradorRelatorios&>(g).mmLayout->Text(), "alterado");
      UserClick(dynamic_cast<TF_GeradorRelatorios&>(g).B_Sair);
    });
    dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja salvar as alterações?");
    NoDesigner(d, "NOTA 18");
  });
  UserClick(janela->B_Altera);
  EXPECT_EQ(carregado, demo);
  EXPECT_EQ(Layout("NOTA 18"), demo);
  EXPECT_EQ(Layout("NOTA FISCAL 18X18"), "(nulo)");
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(LayoutNotaFiscalTest, DescriptionsAreUnique) {
  EXPECT_ANY_THROW(hostdb::Exec(db(),
                                "INSERT INTO ZELTA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL,"
                                " DESCRICAO) VALUES (99001, 'NOTA FISCAL 18X18')"));
}

TEST_F(LayoutNotaFiscalTest, TheCustomPaperIsSetOnTheJobsOnly) {
  auto anterior = print::SetListaImpressoras([] { return std::vector<std::string>{}; });
  // No printer: nothing, and no error.
  janela->SetCustomForm("Custom", 18, 18);
  EXPECT_EQ(PapelTrabalhos().Nome, "");
  print::SetListaImpressoras([] { return std::vector<std::string>{"faturamento"}; });
  janela->SetCustomForm("Custom", 18, 18);
  janela->SetCustomForm("Custom", 18, 18);
  EXPECT_EQ(PapelTrabalhos().Nome, "Custom");
  EXPECT_EQ(PapelTrabalhos().LarguraMm, 180);
  EXPECT_EQ(PapelTrabalhos().AlturaMm, 180);
  EXPECT_EQ(print::ListaImpressoras(), std::vector<std::string>{"faturamento"});
  janela->SetFormToPrinter("A4");
  EXPECT_EQ(PapelTrabalhos().AlturaMm, 297);
  janela->SetFormToPrinter("custom");
  EXPECT_EQ(PapelTrabalhos().LarguraMm, 180);
  EXPECT_THROW(janela->SetFormToPrinter("Inexistente"), rtl::Exception);
  print::SetListaImpressoras(anterior);
}
