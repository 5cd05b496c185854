#include <gtest/gtest.h>

#include "platform/print/Listagem.h"

using namespace print;

namespace {

const TReportItem* FindText(const TReportPage& page, const std::string& text) {
  for (const auto& item : page.Items)
    if (item.Text == text) return &item;
  return nullptr;
}

TEST(ListagemTest, ColumnsSitSideBySideWithTheirAlignment) {
  TMemoryPipeline rows(std::vector<TMemoryPipeline::TRow>{{{"codigo", "7"}, {"nome", "ALFA"}}});
  TListagem listing;
  listing.CriaRelatorio({{"Código", "codigo", 60, TAlinhamento::Direita, TAlinhamento::Direita},
                         {"Nome", "nome", 200}},
                        &rows);
  listing.SetTitulo("Listagem Clientes");
  const TReportDocument doc = listing.Prepara();
  ASSERT_EQ(1u, doc.Pages.size());
  EXPECT_DOUBLE_EQ(210, doc.Pages[0].Width);
  const TReportItem* code = FindText(doc.Pages[0], "7");
  const TReportItem* name = FindText(doc.Pages[0], "ALFA");
  const TReportItem* header = FindText(doc.Pages[0], "Código");
  ASSERT_TRUE(code && name && header);
  EXPECT_DOUBLE_EQ(10 + PixelsParaMm(1), code->X);
  EXPECT_DOUBLE_EQ(10 + PixelsParaMm(1 + 60 + 10), name->X);
  EXPECT_EQ(TAlinhamento::Direita, code->Alinhamento);
  EXPECT_TRUE(header->Font.Bold);
  EXPECT_NE(nullptr, FindText(doc.Pages[0], "Listagem Clientes"));
  EXPECT_NE(nullptr, FindText(doc.Pages[0], " ZELTA - Sistemas Corporativos"));
  EXPECT_NE(nullptr, FindText(doc.Pages[0], "1"));  // page number
}

TEST(ListagemTest, TooWideTurnsLandscapeOnceAndShrinksWhatStillDoesNotFit) {
  TMemoryPipeline rows(std::vector<TMemoryPipeline::TRow>{{{"a", "1"}, {"d", "QUARTA"}}});
  TListagem listing;
  const double footerLeft = listing.Relatorio.PageFooter.Find("QRLabel5")->Left;
  // Portrait holds about 718 pixels, landscape about 1047.
  listing.CriaRelatorio({{"A", "a", 400}, {"B", "b", 400}, {"C", "c", 400}, {"D", "d", 100}},
                        &rows);
  EXPECT_TRUE(listing.Relatorio.Paisagem);
  EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d"}), listing.ColunasImpressas());
  EXPECT_DOUBLE_EQ(footerLeft + PixelsParaMm(328),
                   listing.Relatorio.PageFooter.Find("QRLabel5")->Left);
  const TReportDocument doc = listing.Prepara();
  ASSERT_EQ(1u, doc.Pages.size());
  EXPECT_DOUBLE_EQ(297, doc.Pages[0].Width);
  // All four side by side within the margins, smaller, in their order, the last whole.
  const TReportItem* quarta = FindText(doc.Pages[0], "QUARTA");
  ASSERT_NE(nullptr, quarta);
  EXPECT_LE(quarta->X + quarta->W, 297 - 10 + 1e-6);
  EXPECT_GE(quarta->W, TextWidthMm("QUARTA", quarta->Font));
  EXPECT_LT(quarta->Font.Size, 10);
  double antes = 0;
  for (const char* titulo : {"A", "B", "C", "D"}) {
    const TReportItem* t = FindText(doc.Pages[0], titulo);
    ASSERT_NE(nullptr, t) << titulo;
    EXPECT_GT(t->X, antes) << titulo;
    antes = t->X;
  }
}

// A value wider than the width its column has in the grid widens the column: a right-aligned
// text would lose its start.
TEST(ListagemTest, AColumnIsAsWideAsItsWidestValueNeeds) {
  TMemoryPipeline rows(std::vector<TMemoryPipeline::TRow>{
      {{"nome", "Frio Sul Logística e Transportes Ltda"}}, {{"nome", "Rota Sul"}}});
  TListagem listing;
  listing.CriaRelatorio(
      {{"Razão Social", "nome", 120, TAlinhamento::Direita, TAlinhamento::Direita},
       {"Placa", "placa", 60}},
      &rows);
  const TReportDocument doc = listing.Prepara();
  const TReportItem* longo = FindText(doc.Pages.at(0), "Frio Sul Logística e Transportes Ltda");
  const TReportItem* placa = FindText(doc.Pages.at(0), "Placa");
  ASSERT_TRUE(longo && placa);
  EXPECT_GE(longo->W, TextWidthMm(longo->Text, longo->Font));
  EXPECT_GT(placa->X, longo->X + longo->W);
  EXPECT_FALSE(listing.Relatorio.Paisagem);
}

TEST(ListagemTest, EmptyDataAndMissingDataset) {
  TMemoryPipeline none;
  struct Case {
    TGeracaoListagem geracao;
    size_t pages;
  };
  for (const Case& c :
       {Case{TGeracaoListagem::Listagem, 0}, Case{TGeracaoListagem::Listagem5, 1}}) {
    TListagem listing(c.geracao);
    listing.CriaRelatorio({{"A", "a", 100}}, &none);
    EXPECT_EQ(c.pages, listing.Prepara().Pages.size());
  }
  TListagem without;
  without.CriaRelatorio({{"A", "a", 100}}, nullptr);
  EXPECT_TRUE(without.ColunasImpressas().empty());
  EXPECT_EQ(nullptr, without.Relatorio.Pipeline);
}

}  // namespace
