#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/print/EscP.h"
#include "platform/print/RDprint.h"
#include "platform/print/RawPrinter.h"
#include "platform/rtl/Exceptions.h"

using namespace print;

namespace {

std::string Golden(const std::string& name, const std::string& actual) {
  const char* root = std::getenv("ZELTA_SOURCE_DIR");
  if (!root) return "ZELTA_SOURCE_DIR not set";
  const auto path = std::filesystem::path(root) / "tests/platform/print/golden" / name;
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << actual;
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Scripts the set-up dialog and the preview, and catches what goes to the printer.
class TextPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldOutput_ = SetTextPrinterOutput([this](const TTextPrintJob& job) {
      jobs_.push_back(job.Dados);
      ports_.push_back(job.PortaComunicacao);
    });
    oldPreview_ = SetTextPreview([this](const std::vector<TTextPage>& pages, bool printButton) {
      previews_.push_back({static_cast<int>(pages.size()), printButton});
      return previewPrints_;
    });
    oldDialog_ = SetTextPrinterSetupDialog([this](TPrinterSetup& setup) {
      ++dialogs_;
      if (!dialogConfirms_) return false;
      setup.Preview = dialogPreview_;
      setup.Copias = 2;
      return true;
    });
  }
  void TearDown() override {
    SetTextPrinterOutput(oldOutput_);
    SetTextPreview(oldPreview_);
    SetTextPrinterSetupDialog(oldDialog_);
  }

  TTextPrinterOutput oldOutput_;
  TTextPreview oldPreview_;
  TSetupDialog oldDialog_;
  std::vector<std::string> jobs_;
  std::vector<std::string> ports_;
  std::vector<std::pair<int, bool>> previews_;
  bool previewPrints_ = false;
  bool dialogConfirms_ = true;
  bool dialogPreview_ = false;
  int dialogs_ = 0;
};

void PrintTwoPages(TRDprint& rd) {
  rd.TamanhoQteLinhas = 8;
  rd.TamanhoQteColunas = 40;
  rd.TamanhoQteLPP = Seis;
  rd.FonteTamanhoPadrao = S10cpp;
  rd.Abrir();
  rd.Imp(1, 1, "NOTA FISCAL");
  rd.ImpF(1, 30, "000123", negrito);
  rd.ImpF(2, 1, "Razão Social: Açougue São João", comp17);
  rd.ImpD(3, 40, "1.234,56");
  rd.ImpF(4, 5, "TOTAL", negrito + expandido);
  rd.Imp(5, 35, "TEXTO LONGO");  // runs past the last column
  rd.Imp(9, 1, "past the last line");
  rd.Imp(6, 1, "XXXXXXXX");
  rd.Imp(6, 3, "ab");  // overprints
  rd.Novapagina();
  rd.Imp(1, 1, "Folha 2");
  rd.ImpF(8, 1, "ÚLTIMA LINHA", sublinhado + italico + comp12);
  rd.Fechar();
}

TEST_F(TextPrinterTest, TwoPageJobMatchesGoldenPagesAndPrinterText) {
  TRDprint rd;
  PrintTwoPages(rd);
  ASSERT_EQ(2u, rd.Paginas().size());
  const std::string pages = TextoPagina(rd.Paginas()[0], 1) + TextoPagina(rd.Paginas()[1], 2);
  EXPECT_EQ(Golden("two_pages.txt", pages), pages);
  ASSERT_EQ(1u, jobs_.size());
  EXPECT_EQ(EscPVisivel(Golden("two_pages.prn", jobs_[0])), EscPVisivel(jobs_[0]));
  EXPECT_EQ("LPT1", ports_[0]);
}

TEST_F(TextPrinterTest, GeometryChangedOnAnOpenJob) {
  TRDprint rd;
  rd.TamanhoQteLinhas = 4;
  rd.TamanhoQteColunas = 20;
  rd.Abrir();
  rd.Imp(1, 18, "AB");
  rd.TamanhoQteColunas = 30;
  rd.TamanhoQteLinhas = 6;
  rd.Imp(2, 18, "ABCDE");  // fits now
  rd.Imp(6, 1, "last");
  rd.Novapagina();
  rd.TamanhoQteLPP = Oito;
  rd.FonteTamanhoPadrao = S17cpp;
  rd.TamanhoQteLinhas = 3;
  rd.Imp(3, 1, "p2");
  rd.Fechar();
  ASSERT_EQ(2u, rd.Paginas().size());
  const TTextPage& p1 = rd.Paginas()[0];
  EXPECT_EQ(6, p1.Linhas());
  EXPECT_EQ(30, p1.Colunas());
  EXPECT_EQ("                 AB", p1.TextoLinha(1));
  EXPECT_EQ("                 ABCDE", p1.TextoLinha(2));
  EXPECT_EQ("last", p1.TextoLinha(6));
  const TTextPage& p2 = rd.Paginas()[1];
  EXPECT_EQ(3, p2.Linhas());
  EXPECT_EQ(Oito, p2.LPP());
  EXPECT_EQ(S17cpp, p2.FontePadrao());
  // Page 2 switches to 1/8 inch lines and a 3-line form.
  const std::string page2 = jobs_.at(0).substr(jobs_[0].find('\f') + 1);
  EXPECT_EQ(0u, page2.find("\x1B"
                           "0"
                           "\x1B"
                           "C\x03"));
}

// A form is often wider than its set-up: a compressed run, or a field placed past the
// declared columns for a wide carriage, reaches the printer at its position and the
// preview; only what lies past any carriage is dropped.
TEST_F(TextPrinterTest, TextPastTheDeclaredColumnsIsKeptAtItsPosition) {
  TRDprint rd;
  rd.TamanhoQteLinhas = 3;
  rd.TamanhoQteColunas = 20;
  rd.FonteTamanhoPadrao = S10cpp;
  rd.Abrir();
  rd.ImpF(1, 15, "CONDICOES AO MES", comp17);
  rd.Imp(2, 40, "TOTAL");
  rd.Imp(3, TTextPage::kColunasAlem - 1, "XYZ");
  rd.Fechar();
  const TTextPage& p = rd.Paginas()[0];
  EXPECT_EQ(20, p.Colunas());
  EXPECT_EQ(std::string(14, ' ') + "CONDICOES AO MES", p.TextoLinha(1));
  EXPECT_EQ(std::string(39, ' ') + "TOTAL", p.TextoLinha(2));
  EXPECT_EQ(std::string(TTextPage::kColunasAlem - 2, ' ') + "XY", p.TextoLinha(3));
  EXPECT_EQ(44, p.Largura(2));
  EXPECT_EQ(TTextPage::kColunasAlem, p.LarguraMaxima());
  EXPECT_TRUE(p.Celula(2, 200).Ch.empty());
  const std::string job = EscPJob(rd.Paginas());
  EXPECT_NE(job.find("CONDICOES AO MES"), std::string::npos);
  // column 40 at 10 cpi: 39/10 inch, 234 sixtieths
  EXPECT_NE(job.find(std::string{0x1B, '$', static_cast<char>(234), 0}), std::string::npos);
  EXPECT_NE(job.find("TOTAL"), std::string::npos);
  EXPECT_NE(TextoPagina(p, 1).find("15-30 comp17"), std::string::npos);
}

// Each run takes the paper of its own pitch from its column: a field after a compressed run
// prints whole where its column is, however many characters the run has, and the page reads
// both; an amount aligned in a compressed box starts where its blanks end at that pitch and
// leaves its neighbour whole; a later text still overprints what it covers on paper.
TEST_F(TextPrinterTest, TextIsPlacedByItsPositionOnPaper) {
  struct Escrita {
    int coluna;
    const char* texto;
    TFonte fonte;
    bool alinhado = false;  // through ImpAlinhado
  };
  struct Campo {
    int de, ate;  // columns of the default pitch
    const char* texto;
  };
  struct Caso {
    const char* nome;
    std::vector<Escrita> escritas;
    std::string linha;  // as the page reads it
    std::vector<Campo> campos;
    int posicao;  // of the last text's first character, in sixtieths of an inch
  } casos[] = {
      {"nature of operation before its code",
       {{2, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17}, {28, "5.101", comp20}},
       " VENDA DE PRODUCAO DO ESTABELECIMENTO 5.101",
       {{2, 25, "VENDA DE PRODUCAO DO ESTABELECIMENTO"}, {28, 30, "5.101"}},
       27 * 6},
      {"item text before its operation code",
       {{8, "PRODUTO DEVOLVIDO 01 - 001", comp12}, {31, "1202", comp12}},
       "       PRODUTO DEVOLVIDO 01 - 001 1202",
       {{8, 30, "PRODUTO DEVOLVIDO 01 - 001"}, {31, 34, "1202"}},
       30 * 6},
      {"default pitch after a compressed name",
       {{2, "73 - DISTRIBUIDORA DE CARNES DO NORTE E NORDESTE LTDA", comp17},
        {53, "12.345.678/0001-95", 0}},
       " 73 - DISTRIBUIDORA DE CARNES DO NORTE E NORDESTE LTDA 12.345.678/0001-95",
       {{53, 70, "12.345.678/0001-95"}},
       52 * 6},
      {"an amount aligned in its compressed box",
       {{44, "KG", comp12}, {45, "      10,000", comp12, true}},
       "                                           KG    10,000",
       {{44, 45, "KG"}, {45, 54, "10,000"}},
       44 * 6 + 6 * 5},
      {"overprinting on paper",
       {{1, "XXXXXXXXXX", 0}, {3, "ab", 0}, {6, "ABCDEFGHIJ", comp17}},
       "XXabXABCDEFGHIJ",
       {{1, 5, "XXabX"}, {6, 11, "ABCDEFGHIJ"}},
       5 * 6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    jobs_.clear();
    TRDprint rd;
    rd.TamanhoQteLinhas = 2;
    rd.TamanhoQteColunas = 83;
    rd.Abrir();
    for (const Escrita& e : c.escritas)
      if (e.alinhado)
        rd.ImpAlinhado(1, e.coluna, e.texto, e.fonte);
      else
        rd.ImpF(1, e.coluna, e.texto, e.fonte);
    rd.Fechar();
    const TTextPage& p = rd.Paginas().at(0);
    EXPECT_EQ(p.TextoLinha(1), c.linha);
    for (const Campo& f : c.campos) EXPECT_EQ(p.TextoNoPapel(1, f.de, f.ate), f.texto);
    // The printer moves its head to each run's place on paper.
    ASSERT_EQ(jobs_.size(), 1u);
    const std::string ultimo = c.escritas.back().texto;
    const size_t em = jobs_[0].rfind(ultimo.substr(ultimo.find_first_not_of(' ')));
    ASSERT_NE(em, std::string::npos) << EscPVisivel(jobs_[0]);
    const size_t cabeca = jobs_[0].rfind("\x1B$", em);
    ASSERT_NE(cabeca, std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(jobs_[0][cabeca + 2]) +
                  256 * static_cast<unsigned char>(jobs_[0][cabeca + 3]),
              c.posicao)
        << EscPVisivel(jobs_[0]);
  }
}

TEST_F(TextPrinterTest, SetupAnswersDecideTheJob) {
  struct Case {
    const char* name;
    bool confirms;
    bool preview;
    bool previewPrints;
    TBotaoImprimir button;
    bool setupResult;
    int printed;
    int previewed;
    bool printButton;
  };
  for (const Case& c : {
           Case{"confirmed", true, false, false, Ativo, true, 1, 0, false},
           Case{"cancelled", false, false, false, Ativo, false, 0, 0, false},
           Case{"preview only", true, true, false, Ativo, true, 0, 1, true},
           Case{"printed from preview", true, true, true, Ativo, true, 1, 1, true},
           Case{"preview without print button", true, true, false, Inativo, true, 0, 1, false},
       }) {
    SCOPED_TRACE(c.name);
    jobs_.clear();
    previews_.clear();
    dialogConfirms_ = c.confirms;
    dialogPreview_ = c.preview;
    previewPrints_ = c.previewPrints;
    TRDprint rd;
    int cancelEvents = 0;
    rd.OnCancel = [&] { ++cancelEvents; };
    rd.Abrir();
    EXPECT_EQ(c.setupResult, rd.Setup());
    EXPECT_EQ(c.confirms ? 0 : 1, cancelEvents);
    EXPECT_EQ(c.confirms, rd.Aberto());
    if (!c.confirms) {
      EXPECT_THROW(rd.Imp(1, 1, "x"), rtl::Exception);
    } else {
      rd.OpcoesPreview.BotaoImprimir = c.button;
      EXPECT_EQ(c.preview, rd.OpcoesPreview.Preview);
      EXPECT_EQ(2, rd.Copias);
      rd.Imp(1, 1, "x");
    }
    rd.Fechar();  // a discarded job stays discarded
    EXPECT_EQ(c.printed, static_cast<int>(jobs_.size()));
    ASSERT_EQ(c.previewed, static_cast<int>(previews_.size()));
    if (c.previewed) {
      EXPECT_EQ(c.printButton, previews_[0].second);
    }
  }
}

TEST_F(TextPrinterTest, CancelEventMayStopTheRunSilently) {
  dialogConfirms_ = false;
  TRDprint rd;
  rd.OnCancel = [] { rtl::Abort(); };
  rd.Abrir();
  EXPECT_THROW(rd.Setup(), rtl::EAbort);
  EXPECT_FALSE(rd.Aberto());
}

TEST_F(TextPrinterTest, PagesComposedSinceAMarkAreDropped) {
  TRDprint rd;
  rd.TamanhoQteLinhas = 4;
  rd.TamanhoQteColunas = 20;
  rd.Abrir();
  rd.Imp(1, 1, "primeira");
  rd.Novapagina();
  rd.Imp(1, 1, "segunda");
  TRDprint::TMarca marca = rd.Marca();
  rd.Imp(2, 1, "da nota recusada");
  rd.Novapagina();
  rd.Imp(1, 1, "terceira");
  rd.DescartaDesde(marca);
  ASSERT_EQ(rd.Paginas().size(), 2u);
  EXPECT_EQ(rd.Paginas()[1].TextoLinha(1), "segunda");
  EXPECT_EQ(rd.Paginas()[1].TextoLinha(2), "");
  // A mark on a job without pages drops everything.
  TRDprint::TMarca vazio;
  rd.DescartaDesde(vazio);
  rd.Fechar();
  EXPECT_TRUE(jobs_.empty());
}

TEST_F(TextPrinterTest, ThePreviewsPrintButtonCanBeHandedToTheCaller) {
  TRDprint rd;
  rd.OpcoesPreview.Preview = true;
  int chamadas = 0;
  rd.OnImprimirPreview = [&] { ++chamadas; };
  previewPrints_ = true;
  rd.Abrir();
  rd.Imp(1, 1, "nota");
  rd.Fechar();
  EXPECT_EQ(chamadas, 1);
  EXPECT_TRUE(jobs_.empty());  // the caller prints, not the preview's pages
}

TEST_F(TextPrinterTest, EmptyJobsAndTrailingBlankPagesPrintNothing) {
  TRDprint rd;
  rd.Abrir();
  rd.Fechar();
  rd.Abrir();
  rd.Novapagina();
  rd.Fechar();
  EXPECT_TRUE(jobs_.empty());

  rd.Abrir();
  rd.Imp(1, 1, "one");
  rd.Novapagina();
  rd.Fechar();
  ASSERT_EQ(1u, jobs_.size());
  EXPECT_EQ(1u, rd.Paginas().size());
  EXPECT_EQ(1, std::count(jobs_[0].begin(), jobs_[0].end(), '\f'));
}

TEST_F(TextPrinterTest, AccentsAndControlCharacters) {
  struct Case {
    bool transliterate;
    const char* in;
    const char* line;
  };
  for (const Case& c : {Case{true, "ÁÀÂÃÄ áàâãä ÉÊ éê ÍÎ íî ÓÔÕÖ óôõö ÚÜ úü Çç Ññ",
                             "AAAAA aaaaa EE ee II ii OOOO oooo UU uu Cc Nn"},
                        Case{true, "Nº 5 1ª via – “ok” €", "No 5 1a via - \"ok\" ?"},
                        Case{false, "Ação", "Ação"}, Case{true, "A\x1B@B\tC\r\nD", "A @B C  D"}}) {
    TRDprint rd;
    rd.TransliteraAcentos = c.transliterate;
    rd.Abrir();
    rd.Imp(1, 1, c.in);
    EXPECT_EQ(c.line, rd.Paginas()[0].TextoLinha(1)) << c.in;
    rd.Fechar();
  }
  // Untransliterated text reaches the printer in Latin-1; no ESC comes from the text itself.
  EXPECT_NE(std::string::npos, jobs_[2].find("A\xE7\xE3o"));
  EXPECT_NE(std::string::npos, jobs_[3].find("A @B C  D"));
  EXPECT_EQ("Acougue Sao Joao", Translitera("Açougue São João"));
}

TEST(RawPrinterTest, PortsResolveToQueuesAndDevices) {
  struct Case {
    const char* porta;
    const char* impressora;
    TDestinoKind kind;
    const char* nome;
  };
  for (const Case& c :
       {Case{"LPT1", "", TDestinoKind::FilaPadrao, ""},
        Case{"lpt2", "", TDestinoKind::FilaPadrao, ""}, Case{"", "", TDestinoKind::FilaPadrao, ""},
        Case{"PRN", "", TDestinoKind::FilaPadrao, ""},
        Case{"LPT1", "matricial", TDestinoKind::Fila, "matricial"},
        Case{"LPT1", "/tmp/notas.prn", TDestinoKind::Dispositivo, "/tmp/notas.prn"},
        Case{"/dev/usb/lp0", "\\\\servidor\\Epson_FX", TDestinoKind::Fila, "Epson_FX"},
        Case{"\\\\servidor\\Epson_FX", "", TDestinoKind::Fila, "Epson_FX"},
        Case{"epson2", "", TDestinoKind::Fila, "epson2"},
        Case{"/dev/usb/lp0", "", TDestinoKind::Dispositivo, "/dev/usb/lp0"}}) {
    const TDestino d = ResolveDestino(c.porta, c.impressora);
    EXPECT_EQ(c.kind, d.Kind) << c.porta;
    EXPECT_EQ(c.nome, d.Nome) << c.porta;
  }
  for (const char* bad : {"-oxyz", "fila; rm -rf /", "a b", "x#y"}) {
    EXPECT_THROW(ResolveDestino(bad), rtl::Exception) << bad;
    EXPECT_THROW(ResolveDestino("LPT1", bad), rtl::Exception) << bad;
  }
}

TEST(RawPrinterTest, AMappedPortGoesToItsOwnQueue) {
  ::setenv("ZELTA_FILA_LPT2", "faturamento_ns", 1);
  ::setenv("ZELTA_FILA_LPT3", "/tmp/notas-na.prn", 1);
  ::setenv("ZELTA_FILA_LPT4", "fila errada", 1);
  struct Case {
    const char* porta;
    const char* impressora;
    TDestinoKind kind;
    const char* nome;
  };
  for (const Case& c : {Case{"LPT2", "", TDestinoKind::Fila, "faturamento_ns"},
                        Case{" lpt2 ", "", TDestinoKind::Fila, "faturamento_ns"},
                        Case{"LPT3", "", TDestinoKind::Dispositivo, "/tmp/notas-na.prn"},
                        // Unmapped ports keep the rule; a printer chosen in the dialog wins.
                        Case{"LPT1", "", TDestinoKind::FilaPadrao, ""},
                        Case{"LPT2", "matricial", TDestinoKind::Fila, "matricial"}}) {
    const TDestino d = ResolveDestino(c.porta, c.impressora);
    EXPECT_EQ(c.kind, d.Kind) << c.porta;
    EXPECT_EQ(c.nome, d.Nome) << c.porta;
  }
  // A mapped name is checked as any queue name is.
  EXPECT_THROW(ResolveDestino("LPT4"), rtl::Exception);
  // Only plain port names are looked up.
  EXPECT_EQ("", FilaDaPorta("LPT2;x"));
  ::unsetenv("ZELTA_FILA_LPT2");
  ::unsetenv("ZELTA_FILA_LPT3");
  ::unsetenv("ZELTA_FILA_LPT4");
}

TEST(RawPrinterTest, QueuesGetTheFileThroughLpWithoutAShell) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("fakelp-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto log = dir / "args.txt";
  {
    std::ofstream script(dir / "lp");
    // Records its arguments one per line, then the file it was given.
    script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << log.string() << "'\n"
           << "for a; do last=$a; done\ncat \"$last\" >> '" << log.string() << "'\n"
           << "[ \"$2\" = fails ] && exit 3\nexit 0\n";
  }
  std::filesystem::permissions(dir / "lp", std::filesystem::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  EnviaBruto({TDestinoKind::Fila, "epson"}, "RAW", 2);
  std::ifstream in(log);
  std::stringstream args;
  args << in.rdbuf();
  EXPECT_EQ(0u, args.str().find("-d\nepson\n-n\n2\n-o\nraw\n--\n/tmp/rawprint-")) << args.str();
  EXPECT_NE(std::string::npos, args.str().find("\nRAW")) << args.str();

  EXPECT_THROW(EnviaBruto({TDestinoKind::Fila, "fails"}, "RAW"), rtl::Exception);
  ::setenv("PATH", oldPath.c_str(), 1);

  const auto device = dir / "device.prn";
  EnviaBruto({TDestinoKind::Dispositivo, device.string()}, "\x1B@X", 1);
  std::ifstream dev(device, std::ios::binary);
  std::stringstream written;
  written << dev.rdbuf();
  EXPECT_EQ("\x1B@X", written.str());
  std::filesystem::remove_all(dir);
}

}  // namespace
