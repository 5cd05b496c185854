// The slip as it leaves the engine: PDF files whose barcode scans, printing, preview and
// the page pictures.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "finance/slipengine/BltBoleto.h"
#include "finance/slipengine/BltCobranca.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/PrintPreview.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/slipengine/TituloBoleto.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

namespace fs = std::filesystem;

namespace {

std::string Primeiros(const std::string& arquivo, size_t n) {
  std::ifstream f(arquivo, std::ios::binary);
  std::string s(n, '\0');
  f.read(s.data(), static_cast<std::streamsize>(n));
  s.resize(static_cast<size_t>(f.gcount()));
  return s;
}

// Each test writes into a temporary folder of its own and records what was printed and
// previewed.
class BoletoSaida : public ::testing::Test {
 protected:
  void SetUp() override {
    print::EnsureGuiApplication();  // before TMPDIR moves: Qt keeps some files of its own there
    const char* tmp = std::getenv("TMPDIR");
    tmpAnterior_ = tmp ? tmp : "";
    temTmpAnterior_ = tmp != nullptr;
    pasta_ = fs::temp_directory_path() /
             ("boletos-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    ::setenv("TMPDIR", pasta_.c_str(), 1);
    impressoraAnterior_ = print::SetReportPrinter(
        [this](const print::TReportDocument& d, const std::string& impressora, int copias) {
          impressos_.push_back(d.Title + " | " + impressora + " | " + std::to_string(copias));
        });
    previewAnterior_ = print::SetReportPreview(
        [this](const print::TReportDocument& d) { visualizados_.push_back(d.Title); });
    listaAnterior_ = print::SetListaImpressoras([this] { return impressoras_; });
  }

  void TearDown() override {
    print::SetReportPrinter(impressoraAnterior_);
    print::SetReportPreview(previewAnterior_);
    print::SetListaImpressoras(listaAnterior_);
    SetGravadorPdfBoleto(nullptr);
    if (temTmpAnterior_)
      ::setenv("TMPDIR", tmpAnterior_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    fs::remove_all(pasta_);
  }

  std::vector<std::string> Arquivos() const {
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta_))
      if (e.is_regular_file()) nomes.push_back(e.path().filename());
    return nomes;
  }

  fs::path pasta_;
  std::vector<std::string> impressos_, visualizados_, impressoras_;

 private:
  std::string tmpAnterior_;
  bool temTmpAnterior_ = false;
  print::TReportPrinter impressoraAnterior_;
  print::TReportPreview previewAnterior_;
  print::TListaImpressoras listaAnterior_;
};

TEST_F(BoletoSaida, CodigoDeBarrasDoPdfLidoPeloScannerEALinhaDigitavelNoTexto) {
  struct Caso {
    const char* banco;
    int registrada;
  } casos[] = {{"237", 1}, {"104", 1}, {"021", 1}, {"399", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.banco);
    TBltTitulo t;
    TituloBoleto(t, c.banco);
    t.CobrancaRegistrada = c.registrada;
    t.ImprimeComprovanteEntrega = aNao;
    t.ImprimeFichaRegistro = tNao;
    rtl::TStringList mensagem;
    const std::string pdf = t.GerarPDF("X", "A", mensagem);
    ASSERT_TRUE(fs::exists(pdf));
    const TBltCobCodBar codigo = t.CodigoBarra();
    const std::string png = (pasta_ / "pagina").string();
    // The foot of the page, where the barcode is.
    CommandOutput("pdftoppm -r 300 -gray -singlefile -x 0 -y 3100 -W 2480 -H 408 -png '" + pdf +
                  "' '" + png + "'");
    const std::string lido =
        CommandOutput("zbarimg -q --raw -Sdisable -Si25.enable '" + png + ".png' 2>/dev/null");
    EXPECT_EQ(codigo.Codigo + "\n", lido);
    const std::string texto = CommandOutput("pdftotext '" + pdf + "' -");
    EXPECT_NE(std::string::npos, texto.find(codigo.LinhaDigitavel())) << texto;
    if (const std::string olhar = testsupport::ScreenshotFolder(); !olhar.empty())
      CommandOutput("pdftoppm -r 100 -singlefile -png '" + pdf + "' '" + olhar + "/BoletoPdf" +
                    c.banco + "'");
    fs::remove(png + ".png");
    fs::remove(pdf);
  }
}

TEST_F(BoletoSaida, OperacaoDecideSeImprimeOuVisualiza) {
  struct Caso {
    const char* operacao;
    size_t impressos, visualizados;
  } casos[] = {{"X", 0, 0}, {"I", 1, 0}, {"Imprimir", 1, 0}, {"V", 0, 1}, {"", 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operacao);
    impressos_.clear();
    visualizados_.clear();
    TBltTitulo t;
    TituloBoleto(t, "237");
    rtl::TStringList mensagem;
    const std::string pdf = t.GerarPDF(c.operacao, "A", mensagem);
    EXPECT_EQ("%PDF", Primeiros(pdf, 4));
    EXPECT_EQ(c.impressos, impressos_.size());
    EXPECT_EQ(c.visualizados, visualizados_.size());
    if (c.impressos) {
      EXPECT_EQ(" Cobrança - 000123/1  BRADESCO S.A. - Sacado: Açougue São João |  | 1",
                impressos_[0]);
    }
    fs::remove(pdf);
  }
  impressos_.clear();
  visualizados_.clear();
  TBltTitulo t;
  TituloBoleto(t, "104");
  t.Imprimir();
  EXPECT_EQ(std::vector<std::string>{" Cobrança - 000123/1  Caixa Econ. Federal - Sacado: "
                                     "Açougue São João |  | 1"},
            impressos_);
  t.Visualizar();
  EXPECT_EQ(1u, visualizados_.size());
  EXPECT_TRUE(Arquivos().empty()) << "printing and previewing write no file";
}

TEST_F(BoletoSaida, VisualizarMostraAPreviaDoRelatorio) {
  vcl::InstallPrintHooks();
  testsupport::ScriptedDialogs dialogos;
  int paginas = 0;
  std::string titulo;
  dialogos.Modal("PrintPreview", [&](vcl::TForm& f) {
    auto& previa = dynamic_cast<vcl::TPrintPreviewForm&>(f);
    paginas = previa.PageCount();
    titulo = previa.Caption();
    vcl::UserClick(previa.btnFechar);
  });
  TBltTitulo t;
  TituloBoleto(t, "341");
  rtl::TStringList mensagem;
  const std::string pdf = t.GerarPDF("V", "A", mensagem);
  EXPECT_EQ(2, paginas) << "four sections take two pages";
  EXPECT_EQ(" Cobrança - 000123/1  Banco Itaú S.A. - Sacado: Açougue São João", titulo);
  EXPECT_TRUE(impressos_.empty());
  EXPECT_TRUE(fs::exists(pdf));
}

TEST_F(BoletoSaida, ImpressoraPdfEscolhidaForaDaOrigemA) {
  impressoras_ = {"Laser do Faturamento", "Microsoft Print to PDF", "Outro pdf"};
  TBltTitulo t;
  TituloBoleto(t, "237");
  rtl::TStringList mensagem;
  t.GerarPDF("I", "M", mensagem);
  t.GerarPDF("I", "A", mensagem);
  impressoras_ = {"Laser do Faturamento"};
  t.GerarPDF("I", "M", mensagem);
  ASSERT_EQ(3u, impressos_.size());
  EXPECT_NE(std::string::npos, impressos_[0].find("| Microsoft Print to PDF |"));
  EXPECT_NE(std::string::npos, impressos_[1].find("|  |")) << "origin A keeps the printer";
  EXPECT_NE(std::string::npos, impressos_[2].find("|  |")) << "no PDF printer installed";
}

TEST_F(BoletoSaida, MensagemInstrucaoSaoAsLinhasDaCaixaImpressa) {
  TBltTitulo t;
  TituloBoleto(t, "237");
  t.GeraObsevacaoPadraoVariaveis = 1;
  t.DataProtesto = rtl::EncodeDate(2025, 4, 1);
  t.Cedente.ContaBancaria.BancoCorrespondente = "320";
  rtl::TStringList mensagem = {"linha de um boleto anterior"};
  print::TReportDocument previa;
  print::SetReportPreview([&](const print::TReportDocument& d) { previa = d; });
  t.GerarPDF("V", "A", mensagem);
  const print::TReportItem* caixa = previa.Pages.at(0).Find("txtInstrucoes");
  ASSERT_NE(nullptr, caixa);
  rtl::TStringList impressas;
  impressas.SetText(caixa->Text);
  EXPECT_EQ(impressas, mensagem);
  ASSERT_EQ(6, mensagem.Count());
  EXPECT_EQ("Protestar em 01/04/2025", mensagem[0]);
  EXPECT_EQ("Não receber após 30 dias do vencimento.", mensagem[1]);
  EXPECT_EQ("FRIGORIFICO BOA CARNE LTDA CNPJ: 12345678000195", mensagem[4]);
}

TEST_F(BoletoSaida, NomeDoArquivoNaPastaTemporariaSoParaOUsuario) {
  TBltTitulo t;
  TituloBoleto(t, "237");
  t.NumeroDocumento = "../../etc/123:4";
  rtl::TStringList mensagem;
  const std::string pdf = t.GerarPDF("X", "A", mensagem);
  const fs::path caminho(pdf);
  EXPECT_EQ(pasta_, caminho.parent_path());
  const std::string nome = caminho.filename();
  const std::string inicio = "Tit12345678..-..-etc-123-4";
  ASSERT_EQ(inicio, nome.substr(0, inicio.size()));
  const std::string resto = nome.substr(inicio.size());
  ASSERT_EQ(14u + 4u, resto.size()) << resto;  // ddmmyyyyhhnnss.pdf
  EXPECT_EQ(std::string::npos, resto.substr(0, 14).find_first_not_of("0123456789"));
  EXPECT_EQ(".pdf", resto.substr(14));
  struct stat st {};
  ASSERT_EQ(0, ::stat(pdf.c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777u);
  EXPECT_EQ(std::vector<std::string>{nome}, Arquivos());
}

TEST_F(BoletoSaida, ArquivoDeMesmoNomeESubstituido) {
  TBltTitulo t;
  TituloBoleto(t, "237");
  // The names of this second and the next few: the call takes less than that.
  const rtl::TDateTime agora = rtl::Now();
  for (int s = 0; s < 5; ++s) {
    std::string digitos;
    for (char ch : rtl::DateTimeToStr(agora + s / 86400.0))
      if (ch >= '0' && ch <= '9') digitos += ch;
    std::ofstream(pasta_ / ("Tit12345678000123-1" + digitos + ".pdf")) << "antigo";
  }
  rtl::TStringList mensagem;
  const std::string pdf = t.GerarPDF("X", "A", mensagem);
  EXPECT_EQ("%PDF", Primeiros(pdf, 4));
  EXPECT_EQ(5u, Arquivos().size()) << "replaced, not written beside";
}

TEST_F(BoletoSaida, FalhaNoPreenchimentoNoCodigoOuNoPdfNaoDeixaArquivo) {
  struct Caso {
    const char* nome;
    std::function<void(TBltTitulo&)> preparar;
    const char* mensagem;
  } casos[] = {
      {"nosso número zerado", [](TBltTitulo& t) { t.NossoNumero = "0000000"; },
       "Nosso Número em branco ou Inválido (0000000)!"},
      {"barcode: due date out of its range",
       [](TBltTitulo& t) { t.DataVencimento = rtl::EncodeDate(1990, 1, 1); },
       "A data de vencimento 01/01/1990 está fora do intervalo que o código de barras "
       "representa."},
      {"the PDF writer stops halfway",
       [](TBltTitulo&) {
         SetGravadorPdfBoleto([](const print::TReportDocument& d, const std::string& arquivo) {
           print::SalvaPdf(d, arquivo);
           std::ofstream(arquivo, std::ios::app) << "meio";
           throw rtl::Exception("Disco cheio");
         });
       },
       "Disco cheio"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TBltTitulo t;
    TituloBoleto(t, "237");
    c.preparar(t);
    rtl::TStringList mensagem = {"anterior"};
    try {
      t.GerarPDF("I", "A", mensagem);
      ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(c.mensagem, e.Message());
    }
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_TRUE(impressos_.empty());
    SetGravadorPdfBoleto(nullptr);
  }
}

TEST_F(BoletoSaida, ImagensDaPaginaEDaFichaDeCompensacao) {
  TBltTitulo t;
  TituloBoleto(t, "104");
  t.ImprimeComprovanteEntrega = aNao;
  t.ImprimeFichaRegistro = tNao;
  const TBltImagem pagina = t.ImagemBoleto();
  const TBltImagem ficha = t.ImagemFichaCompensacao();
  EXPECT_EQ(794, pagina.Largura);  // A4 at 96 pixels per inch
  EXPECT_EQ(1123, pagina.Altura);
  EXPECT_EQ(pagina.Largura, ficha.Largura);
  EXPECT_EQ(pagina.Altura - 719, ficha.Altura);
  if (const std::string pasta = testsupport::ScreenshotFolder(); !pasta.empty()) {
    print::SalvaPng({pagina.Largura, pagina.Altura, pagina.Pixels}, pasta + "/ImagemBoleto.png");
    print::SalvaPng({ficha.Largura, ficha.Altura, ficha.Pixels},
                    pasta + "/ImagemFichaCompensacao.png");
  }
  // The compensation slip starts just below row 720 and nothing of the payer's receipt
  // reaches down to it.
  auto pretos = [&](int de, int ate) {
    int n = 0;
    for (int y = de; y < ate; ++y)
      for (int x = 0; x < pagina.Largura; ++x) n += pagina.Preto(x, y);
    return n;
  };
  EXPECT_EQ(0, pretos(600, 720));
  EXPECT_GT(pretos(720, 760), 0);

  // Whatever the bank, the picture is of the TBoleto layout.
  TBoleto boleto;
  t.PreencherBoleto(boleto);
  const print::TImagemPB esperada = print::PageBitmap(boleto.Preparar().Pages.at(0), 96);
  EXPECT_TRUE(esperada.Pixels == pagina.Pixels);
  TBoleto104 boleto104;
  t.PreencherBoleto104(boleto104);
  EXPECT_FALSE(print::PageBitmap(boleto104.Preparar().Pages.at(0), 96).Pixels == pagina.Pixels);
}

}  // namespace
