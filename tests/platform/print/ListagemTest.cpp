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

TEST(ListagemTest, TooWideTurnsLandscapeOnceAndDropsWhatStillDoesNotFit) {
  TMemoryPipeline rows(std::vector<TMemoryPipeline::TRow>{{{"a", "1"}}});
  TListagem listing;
  const double footerLeft = listing.Relatorio.PageFooter.Find("QRLabel5")->Left;
  // Portrait holds about 718 pixels, landscape about 1047.
  listing.CriaRelatorio({{"A", "a", 400}, {"B", "b", 400}, {"C", "c", 400}, {"D", "d", 100}},
                        &rows);
  EXPECT_TRUE(listing.Relatorio.Paisagem);
  EXPECT_EQ((std::vector<std::string>{"a", "b", "d"}), listing.ColunasImpressas());
  EXPECT_DOUBLE_EQ(footerLeft + PixelsParaMm(328),
                   listing.Relatorio.PageFooter.Find("QRLabel5")->Left);
  EXPECT_DOUBLE_EQ(297, listing.Prepara().Pages.at(0).Width);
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
