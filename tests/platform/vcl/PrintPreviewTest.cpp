#include <gtest/gtest.h>

#include <QImage>

#include "platform/print/RDprint.h"
#include "platform/print/ReportRender.h"
#include "platform/print/TextPageImage.h"
#include "platform/vcl/PrintPreview.h"
#include "tests/support/Screenshot.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Simulate.h"

using namespace vcl;

namespace {

// Jobs that reach the printer, instead of the port.
class PrintedJobs {
 public:
  PrintedJobs()
      : previous_(print::SetTextPrinterOutput([this](const print::TTextPrintJob& job) {
          pages.push_back(static_cast<int>(job.Paginas->size()));
        })) {}
  ~PrintedJobs() { print::SetTextPrinterOutput(previous_); }
  std::vector<int> pages;  // pages of each job

 private:
  print::TTextPrinterOutput previous_;
};

void ThreePages(print::TRDprint& rd) {
  rd.Abrir();
  for (int p = 1; p <= 3; ++p) {
    if (p > 1) rd.Novapagina();
    rd.Imp(p, 1, "Pagina " + std::to_string(p));
  }
}

TEST(PrintPreview, TextPagesArePreviewedAndPrintedOnlyWhenAsked) {
  struct Case {
    const char* name;
    print::TBotaoImprimir botao;
    const char* clicked;
    bool printEnabled;
    std::vector<int> printed;
  };
  for (const Case& c : {Case{"print", print::Ativo, "btnImprimir", true, {3}},
                        Case{"close", print::Ativo, "btnFechar", true, {}},
                        Case{"no print button", print::Inativo, "btnFechar", false, {}}}) {
    SCOPED_TRACE(c.name);
    PrintedJobs jobs;
    ScriptedResponder dialogs;
    print::TRDprint rd;
    rd.OpcoesPreview.Preview = true;
    rd.OpcoesPreview.BotaoImprimir = c.botao;
    ThreePages(rd);
    std::vector<std::string> seen;
    dialogs.Modal("PrintPreview", [&](TForm& f) {
      auto& preview = dynamic_cast<TPrintPreviewForm&>(f);
      EXPECT_EQ(preview.PageCount(), 3);
      EXPECT_EQ(preview.btnImprimir->Enabled(), c.printEnabled);
      EXPECT_FALSE(preview.btnAnterior->Enabled());
      // Centred and whole on the screen, its page arrows drawn as arrows.
      EXPECT_NEAR(f.Left(), (Screen->Width() - f.Width()) / 2, 1);
      EXPECT_NEAR(f.Top(), (Screen->Height() - f.Height()) / 2, 1);
      EXPECT_LE(f.Width(), Screen->Width());
      EXPECT_LE(f.Height(), Screen->Height());
      for (TButton* b : {preview.btnPrimeira, preview.btnAnterior, preview.btnProxima,
                         preview.btnUltima})
        EXPECT_NE(dynamic_cast<TBitBtn&>(*b).Glyph(), TStockGlyph::None) << b->Name();
      testsupport::Screenshot(f, "PrintPreview");
      QImage first = print::TextPageImage(rd.Paginas()[0]);
      EXPECT_EQ(preview.Pagina->PictureWidth(), first.width());
      EXPECT_EQ(preview.Pagina->PictureHeight(), first.height());
      seen.push_back(preview.lblPagina->Caption());
      UserClick(preview.btnProxima);
      seen.push_back(preview.lblPagina->Caption());
      UserClick(preview.btnUltima);
      seen.push_back(preview.lblPagina->Caption());
      EXPECT_FALSE(preview.btnProxima->Enabled());
      UserClick(preview.btnPrimeira);
      seen.push_back(preview.lblPagina->Caption());
      UserClick(dynamic_cast<TControl*>(preview.FindComponent(c.clicked)));
    });
    rd.Fechar();
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_TRUE(dialogs.Failures().empty());
    EXPECT_EQ(seen, (std::vector<std::string>{"Página 1 de 3", "Página 2 de 3", "Página 3 de 3",
                                              "Página 1 de 3"}));
    EXPECT_EQ(jobs.pages, c.printed);
  }
}

TEST(PrintPreview, SetupDialogGoesThroughTheResponder) {
  struct Case {
    const char* name;
    std::function<void(ScriptedResponder&)> answer;
    bool confirmed;
    std::string impressora;
    bool preview;
  };
  std::vector<Case> cases{
      {"cancelled", [](ScriptedResponder& d) { d.Answer(mrCancel); }, false, "LX300", false},
      {"preview ticked", [](ScriptedResponder& d) { d.AnswerChecked(mrOk, true); }, true, "LX300",
       true},
      {"other printer", [](ScriptedResponder& d) { d.AnswerText("EPSON_FX"); }, true, "EPSON_FX",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintedJobs jobs;
    ScriptedResponder dialogs;
    c.answer(dialogs);
    print::TRDprint rd;
    rd.Impressora = "LX300";
    rd.Copias = 2;
    bool cancelled = false;
    rd.OnCancel = [&] { cancelled = true; };
    ThreePages(rd);
    EXPECT_EQ(rd.Setup(), c.confirmed);
    EXPECT_EQ(cancelled, !c.confirmed);
    EXPECT_EQ(rd.Impressora, c.impressora);
    EXPECT_EQ(rd.Copias, 2) << "copies not asked stay as they were";
    EXPECT_EQ(rd.OpcoesPreview.Preview, c.preview);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].kind, DialogKind::PrinterSetup);
    EXPECT_EQ(dialogs.Shown()[0].value, "LX300");
    EXPECT_EQ(dialogs.Shown()[0].checkText, "Visualizar impressão");
  }
}

TEST(PrintPreview, ReportPagesAreShownOneByOne) {
  print::TReportDocument doc;
  doc.Title = "Romaneio de carga";
  doc.Pages.resize(2);
  doc.Pages[1].Width = 297;  // landscape
  doc.Pages[1].Height = 210;
  ScriptedResponder dialogs;
  dialogs.Modal("PrintPreview", [&](TForm& f) {
    auto& preview = dynamic_cast<TPrintPreviewForm&>(f);
    EXPECT_EQ(preview.Caption(), "Romaneio de carga");
    EXPECT_EQ(preview.PageCount(), 2);
    EXPECT_LT(preview.Pagina->PictureWidth(), preview.Pagina->PictureHeight());
    UserClick(preview.btnProxima);
    EXPECT_GT(preview.Pagina->PictureWidth(), preview.Pagina->PictureHeight());
    UserKey(&preview, VK_ESCAPE);
  });
  print::MostraRelatorio(doc);
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(dialogs.Failures().empty());
}

}  // namespace
