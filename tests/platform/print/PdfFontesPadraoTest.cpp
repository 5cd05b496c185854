// Report pages written in the standard PDF fonts: nothing embedded, the texts (accents
// included) readable where their boxes and alignments put them, bars and frames to size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/print/PdfFontesPadrao.h"
#include "tests/platform/print/CommandOutput.h"

using namespace print;

namespace {

constexpr double kPt = 72.0 / 25.4;

class PdfFontesPadrao : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/zelta-pdf-padrao-XXXXXX";
    pasta = ::mkdtemp(modelo);
  }
  void TearDown() override {
    std::error_code e;
    std::filesystem::remove_all(pasta, e);
  }
  std::string Salva(const TReportDocument& doc) {
    const std::string pdf = pasta + "/pagina.pdf";
    SalvaPdfFontesPadrao(doc, pdf);
    return pdf;
  }
  std::string pasta;
};

TReportItem Texto(const std::string& t, double x, double y, double w, TAlinhamento a,
                  bool negrito = false) {
  TReportItem i;
  i.Text = t;
  i.X = x;
  i.Y = y;
  i.W = w;
  i.H = 6;
  i.Alinhamento = a;
  i.Font.Bold = negrito;
  i.Font.Size = 12;
  return i;
}

struct Palavra {
  double xMin, xMax, yMin, yMax;
};

// The words poppler finds on the page, with their boxes in points (its own metrics of the
// standard fonts).
std::vector<std::pair<std::string, Palavra>> Palavras(const std::string& pdf) {
  const std::string html = CommandOutput("pdftotext -bbox '" + pdf + "' -");
  std::vector<std::pair<std::string, Palavra>> r;
  const std::regex w(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)"
      "</word>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), w); it != std::sregex_iterator();
       ++it)
    r.push_back({(*it)[5].str(),
                 {std::stod((*it)[1].str()), std::stod((*it)[3].str()), std::stod((*it)[2].str()),
                  std::stod((*it)[4].str())}});
  return r;
}

}  // namespace

TEST_F(PdfFontesPadrao, NoFontIsEmbeddedAndTextsSitWhereTheirAlignmentPutsThem) {
  struct Caso {
    const char* texto;
    TAlinhamento alinhamento;
    bool negrito;
  };
  const Caso casos[] = {
      {"Esquerda", TAlinhamento::Esquerda, false},  {"Centralizado", TAlinhamento::Centro, false},
      {"Vencimento", TAlinhamento::Direita, false}, {"Ação", TAlinhamento::Direita, true},
      {"R$1.234,56", TAlinhamento::Direita, false}, {"Pagável", TAlinhamento::Centro, true},
  };
  TReportDocument doc;
  doc.Title = "Boleto de teste";
  doc.Pages.emplace_back();
  for (size_t i = 0; i < std::size(casos); ++i)
    doc.Pages[0].Items.push_back(Texto(casos[i].texto, 20, 20 + 10.0 * static_cast<double>(i), 80,
                                       casos[i].alinhamento, casos[i].negrito));
  const std::string pdf = Salva(doc);
  const std::string fontes = CommandOutput("pdffonts '" + pdf + "'");
  EXPECT_NE(fontes.find("Helvetica "), std::string::npos) << fontes;
  EXPECT_NE(fontes.find("Helvetica-Bold"), std::string::npos) << fontes;
  EXPECT_EQ(fontes.find(" yes "), std::string::npos) << "nothing embedded:\n" << fontes;
  EXPECT_NE(CommandOutput("pdfinfo '" + pdf + "'").find("Boleto de teste"), std::string::npos);
  const auto palavras = Palavras(pdf);
  ASSERT_EQ(palavras.size(), std::size(casos));
  for (size_t i = 0; i < std::size(casos); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.texto);
    const Palavra& p = palavras[i].second;
    EXPECT_EQ(palavras[i].first, c.texto);
    const double esquerda = 20 * kPt, direita = 100 * kPt;
    // poppler measures with its own copy of the fonts' widths: ours must agree to a point.
    EXPECT_NEAR(p.xMax - p.xMin,
                LarguraFontePadrao(c.texto, Texto(c.texto, 0, 0, 0, c.alinhamento, c.negrito).Font),
                1.0);
    switch (c.alinhamento) {
      case TAlinhamento::Esquerda:
        EXPECT_NEAR(p.xMin, esquerda, 1.0);
        break;
      case TAlinhamento::Centro:
        EXPECT_NEAR((p.xMin + p.xMax) / 2, (esquerda + direita) / 2, 1.0);
        break;
      default:
        EXPECT_NEAR(p.xMax, direita, 1.0);
    }
    // Centred in its 6 mm box, top to bottom.
    const double topo = (20 + 10.0 * static_cast<double>(i)) * kPt;
    EXPECT_GT(p.yMin, topo);
    EXPECT_LT(p.yMax, topo + 6 * kPt);
  }
}

TEST_F(PdfFontesPadrao, WrappedTextBreaksAtWordsAndAClippedOneKeepsTheLinesThatFit) {
  TReportDocument doc;
  doc.Pages.emplace_back();
  TReportItem memo = Texto("Não receber após 30 dias do vencimento (sujeito a protesto)", 10, 10,
                           40, TAlinhamento::Esquerda);
  memo.Font.Size = 10;
  memo.Wrap = true;
  memo.H = 30;
  doc.Pages[0].Items.push_back(memo);
  memo.Y = 60;
  memo.H = 9;  // two lines of 10 points
  memo.Clip = true;
  doc.Pages[0].Items.push_back(memo);
  const std::string texto = CommandOutput("pdftotext -layout '" + Salva(doc) + "' -");
  EXPECT_NE(texto.find("Não receber após 30"), std::string::npos) << texto;
  EXPECT_NE(texto.find("(sujeito a protesto)"), std::string::npos) << texto;
  // The whole text once in full, and its clipped copy without its last line.
  EXPECT_EQ(texto.find("protesto"), texto.rfind("protesto")) << texto;
  EXPECT_NE(texto.find("vencimento"), texto.rfind("vencimento")) << texto;
}

TEST_F(PdfFontesPadrao, BarsFramesAndCharactersOutsideWinAnsi) {
  EXPECT_EQ(TextoWinAnsi("Ação – “sim” € 5 ✓"), "A\xe7\xe3o \x96 \x93sim\x94 \x80 5 ?");
  TReportDocument doc;
  doc.Pages.emplace_back();
  TReportItem barras;
  barras.Kind = TReportItem::TKind::Bars;
  barras.Text = "0100110";
  barras.X = 10;
  barras.Y = 10;
  barras.H = 10;
  barras.BarNarrow = 0.5;
  barras.BarRatio = 3;
  doc.Pages[0].Items.push_back(barras);
  TReportItem moldura;
  moldura.Kind = TReportItem::TKind::Frame;
  moldura.X = 50;
  moldura.Y = 10;
  moldura.W = 20;
  moldura.H = 10;
  moldura.LineWidth = 0.5;
  doc.Pages[0].Items.push_back(moldura);
  const std::string pdf = Salva(doc);
  // 10 pixels per mm, grey levels.
  CommandOutput("pdftoppm -r 254 -gray -singlefile '" + pdf + "' '" + pasta + "/pagina'");
  std::ifstream pgm(pasta + "/pagina.pgm", std::ios::binary);
  std::string magica;
  int largura = 0, altura = 0, maximo = 0;
  pgm >> magica >> largura >> altura >> maximo;
  pgm.get();
  ASSERT_EQ(magica, "P5");
  ASSERT_NEAR(largura, 2100, 1);  // the renderer rounds the page up
  std::vector<unsigned char> px(static_cast<size_t>(largura) * static_cast<size_t>(altura));
  pgm.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size()));
  auto preto = [&](int x, int y) {
    return px[static_cast<size_t>(y) * static_cast<size_t>(largura) + static_cast<size_t>(x)] < 128;
  };
  // Along the bars' middle row: bar, wide space, bar, space, wide bar, wide space, bar.
  std::vector<std::pair<bool, int>> corridas;
  for (int x = 0; x < 170; ++x) {
    const bool p = preto(x, 150);
    if (corridas.empty() || corridas.back().first != p)
      corridas.push_back({p, 1});
    else
      ++corridas.back().second;
  }
  const std::vector<std::pair<bool, int>> esperado = {{false, 100}, {true, 5},  {false, 15},
                                                      {true, 5},    {false, 5}, {true, 15},
                                                      {false, 15},  {true, 5},  {false, 5}};
  ASSERT_EQ(corridas.size(), esperado.size());
  for (size_t i = 0; i < esperado.size(); ++i) {
    EXPECT_EQ(corridas[i].first, esperado[i].first) << i;
    EXPECT_NEAR(corridas[i].second, esperado[i].second, 1) << i;
  }
  EXPECT_TRUE(preto(500, 150)) << "the frame's left side";
  EXPECT_TRUE(preto(600, 100)) << "its top";
  EXPECT_FALSE(preto(600, 150)) << "inside stays white";
}
