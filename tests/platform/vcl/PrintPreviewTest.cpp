#include <gtest/gtest.h>

#include <QImage>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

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
      for (TButton* b :
           {preview.btnPrimeira, preview.btnAnterior, preview.btnProxima, preview.btnUltima})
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

TEST(PrintPreview, TheSetupDialogAsksPrinterCopiesAndPreviewInPortuguese) {
  const std::string arquivo =
      std::filesystem::temp_directory_path() / ("setup-" + std::to_string(::getpid()) + ".prn");
  std::filesystem::remove(arquivo);
  struct Case {
    const char* name;
    std::function<void(TPrinterSetupForm&)> choose;
    bool confirmed;
    bool preview;
    std::string impressora;  // chosen: empty keeps the port
    int copias;
  };
  std::vector<Case> cases{
      {"cancelled", [](TPrinterSetupForm& f) { UserClick(f.btnCancelar); }, false, false, "LX300",
       2},
      {"preview chosen",
       [](TPrinterSetupForm& f) {
         UserClick(f.chkVisualizar);
         UserClick(f.btnOK);
       },
       true, true, "LX300", 2},
      {"the port's printer",
       [](TPrinterSetupForm& f) {
         f.cbImpressora->UserSelect(0);
         UserClick(f.btnOK);
       },
       true, false, "", 2},
      {"a file, three copies",
       [&](TPrinterSetupForm& f) {
         f.cbImpressora->SetText(arquivo);
         f.edCopias->UserType("3");
         UserClick(f.btnOK);
       },
       true, false, arquivo, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedResponder dialogs;
    std::vector<int> previewed;
    print::TRDprint rd;
    rd.PortaComunicacao = "LPT1";
    rd.Impressora = "LX300";
    rd.Copias = 2;
    bool cancelled = false;
    rd.OnCancel = [&] { cancelled = true; };
    ThreePages(rd);
    dialogs.Modal("ConfiguraImpressora", [&](TForm& f) {
      auto& setup = dynamic_cast<TPrinterSetupForm&>(f);
      EXPECT_EQ(f.Caption(), "Configurar impressão");
      EXPECT_EQ(setup.lblImpressora->Caption(), "&Impressora:");
      EXPECT_EQ(setup.cbImpressora->Items()->Get(0), "Porta LPT1");
      EXPECT_EQ(setup.cbImpressora->Text(), "LX300");
      EXPECT_EQ(setup.edCopias->Value(), 2);
      EXPECT_EQ(setup.chkVisualizar->Caption(), "&Visualizar impressão");
      EXPECT_FALSE(setup.chkVisualizar->Checked());
      EXPECT_EQ(setup.btnCancelar->Caption(), "Cancelar");
      testsupport::Screenshot(f, "ConfiguraImpressora");
      c.choose(setup);
    });
    if (c.preview)
      dialogs.Modal("PrintPreview", [&](TForm& f) {
        previewed.push_back(dynamic_cast<TPrintPreviewForm&>(f).PageCount());
        UserClick(dynamic_cast<TPrintPreviewForm&>(f).btnFechar);
      });
    EXPECT_EQ(rd.Setup(), c.confirmed);
    EXPECT_EQ(cancelled, !c.confirmed);
    EXPECT_EQ(rd.OpcoesPreview.Preview, c.preview);
    if (c.confirmed) {
      EXPECT_EQ(rd.Impressora, c.impressora);
      EXPECT_EQ(rd.Copias, c.copias);
    }
    // What the choices do with the job: discarded, previewed, or printed where chosen (a file
    // through the real output, which writes the bytes there).
    std::vector<std::string> destinos;
    print::TTextPrinterOutput antes = print::SetTextPrinterOutput(
        c.impressora == arquivo
            ? print::TTextPrinterOutput()
            : [&](const print::TTextPrintJob& job) {
                destinos.push_back(job.Impressora.empty() ? job.PortaComunicacao : job.Impressora);
              });
    rd.Fechar();
    print::SetTextPrinterOutput(antes);
    EXPECT_EQ(previewed, c.preview ? std::vector<int>{3} : std::vector<int>{});
    std::vector<std::string> esperados;
    if (c.confirmed && !c.preview && c.impressora != arquivo)
      esperados.push_back(c.impressora.empty() ? "LPT1" : c.impressora);
    EXPECT_EQ(destinos, esperados);
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_TRUE(dialogs.Failures().empty());
  }
  // Three copies of the three pages went to the file.
  std::ifstream in(arquivo, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t vezes = 0;
  for (size_t p = bytes.find("Pagina 1"); p != std::string::npos; p = bytes.find("Pagina 1", p + 1))
    ++vezes;
  EXPECT_EQ(vezes, 3u);
  std::filesystem::remove(arquivo);
}

TEST(PrintPreview, TheSetupDialogOffersTheQueuesAndRefusesANameNoQueueCanHave) {
  ScriptedResponder dialogs;
  print::TPrinterSetup setup{"", 1, true, ""};
  auto* form = new TPrinterSetupForm(nullptr, setup, {"EPSON_FX", "LX300"});
  dialogs.Modal("ConfiguraImpressora", [&](TForm&) {
    EXPECT_EQ(form->cbImpressora->Text(), "Impressora padrão do sistema");
    EXPECT_EQ(form->cbImpressora->Items()->Count(), 3);
    EXPECT_TRUE(form->chkVisualizar->Checked());
    form->cbImpressora->SetText("fila; rm -rf /");
    dialogs.Expect(DialogKind::MessageDlg, mrOk, "Impressora inválida: \"fila; rm -rf /\"");
    UserClick(form->btnOK);
    EXPECT_EQ(form->ModalResult(), mrNone);  // the dialog stays for another choice
    form->cbImpressora->UserSelect(2);
    UserClick(form->btnOK);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->Choices().Impressora, "LX300");
  EXPECT_TRUE(form->Choices().Preview);
  form->Free();
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(dialogs.Failures().empty());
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
