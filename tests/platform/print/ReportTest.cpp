#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/data/DB.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/Report.h"
#include "platform/print/ReportRender.h"

#include "tests/platform/print/CommandOutput.h"

using namespace print;

namespace {

TReportElement Label(const std::string& text, double left, double width = 60) {
  TReportElement e;
  e.Text = text;
  e.Left = left;
  e.Width = width;
  return e;
}

TReportElement Data(const std::string& field, double left, double width = 60) {
  TReportElement e;
  e.Kind = TReportElement::TKind::DBText;
  e.Field = field;
  e.Left = left;
  e.Width = width;
  return e;
}

std::string PdfPageText(const std::string& pdf, int page) {
  return CommandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                       std::to_string(page) + " '" + pdf + "' -");
}

// Orders grouped by client, each order with its items in a sub-report.
class OrderReport : public ::testing::Test {
 protected:
  void SetUp() override {
    orders_ = TMemoryPipeline({{{"cliente", "ALFA CARNES"}, {"pedido", "101"}},
                               {{"cliente", "ALFA CARNES"}, {"pedido", "102"}},
                               {{"cliente", "BETA FOODS"}, {"pedido", "201"}}});
    allItems_ = {{{"pedido", "101"}, {"produto", "PICANHA"}},
                 {{"pedido", "101"}, {"produto", "ALCATRA"}},
                 {{"pedido", "102"}, {"produto", "COSTELA"}},
                 {{"pedido", "201"}, {"produto", "FRALDINHA"}}};

    report_.Title = "Pedidos";
    report_.Pipeline = &orders_;
    report_.PageHeader.Height = 12;
    report_.PageHeader.Add(Label("Relatório de Pedidos", 0, 100));
    report_.PageFooter.Height = 8;
    TReportElement page;
    page.Kind = TReportElement::TKind::SysVar;
    page.Var = TSysVar::PaginaDeTotal;
    page.Text = "Página: ";
    page.Left = 150;
    page.Alinhamento = TAlinhamento::Direita;
    report_.PageFooter.Add(page);

    TReportGroup group;
    group.Field = "cliente";
    group.NovaPagina = true;
    group.Header.Height = 7;
    group.Header.Add(Label("Cliente:", 0, 20));
    group.Header.Add(Data("cliente", 20));
    group.Footer.Height = 7;
    group.Footer.Add(Label("Fim do cliente", 0, 30));
    group.Footer.Add(Data("cliente", 30));
    report_.Groups.push_back(group);

    report_.Detail.Height = 6;
    report_.Detail.Add(Label("Pedido", 5, 20));
    report_.Detail.Add(Data("pedido", 25, 20));
    auto sub = std::make_shared<TReport>();
    sub->Pipeline = &items_;
    sub->BeforeOpen = [this] {
      items_.Rows().clear();
      for (const auto& row : allItems_)
        if (row.at("pedido") == orders_.Text("pedido")) items_.Rows().push_back(row);
    };
    sub->Detail.Height = 5;
    sub->Detail.Add(Data("produto", 0));
    TReportElement subElement;
    subElement.Kind = TReportElement::TKind::SubReport;
    subElement.Left = 15;
    subElement.Sub = sub;
    report_.Detail.Add(subElement);

    report_.Summary.Height = 8;
    report_.Summary.Add(Label("Total de pedidos: 3", 0, 80));
  }

  TMemoryPipeline orders_;
  TMemoryPipeline items_;
  std::vector<TMemoryPipeline::TRow> allItems_;
  TReport report_;
};

TEST_F(OrderReport, GroupsAndSubReportsLandOnTheirPages) {
  const TReportDocument doc = report_.Prepare();
  ASSERT_EQ(2u, doc.Pages.size());
  EXPECT_EQ(
      "Relatório de Pedidos\nCliente:\nALFA CARNES\nPedido\n101\nPICANHA\nALCATRA\nPedido\n102\n"
      "COSTELA\nFim do cliente\nALFA CARNES\nPágina: 1 de 2\n",
      doc.Pages[0].AllText());
  EXPECT_EQ(
      "Relatório de Pedidos\nCliente:\nBETA FOODS\nPedido\n201\nFRALDINHA\nFim do cliente\n"
      "BETA FOODS\nTotal de pedidos: 3\nPágina: 2 de 2\n",
      doc.Pages[1].AllText());

  const auto pdf =
      std::filesystem::temp_directory_path() / ("pedidos-" + std::to_string(::getpid()) + ".pdf");
  SalvaPdf(doc, pdf.string());
  const std::string page1 = PdfPageText(pdf.string(), 1);
  const std::string page2 = PdfPageText(pdf.string(), 2);
  std::filesystem::remove(pdf);
  for (const char* text : {"Relatório de Pedidos", "ALFA CARNES", "PICANHA", "ALCATRA", "COSTELA",
                           "Fim do cliente", "Página: 1 de 2"})
    EXPECT_NE(std::string::npos, page1.find(text)) << text << "\n" << page1;
  for (const char* text : {"BETA FOODS", "FRALDINHA", "Total de pedidos: 3", "Página: 2 de 2"})
    EXPECT_NE(std::string::npos, page2.find(text)) << text << "\n" << page2;
  EXPECT_EQ(std::string::npos, page1.find("BETA")) << page1;
  EXPECT_EQ(std::string::npos, page2.find("PICANHA")) << page2;
}

TEST_F(OrderReport, BandsCanBeHiddenAndResizedWhilePrinting) {
  report_.Detail.BeforePrint = [this](TReportBand& band) {
    band.Visible = orders_.Text("pedido") != "102";
  };
  report_.Groups[0].Header.BeforePrint = [](TReportBand& band) { band.Height = 20; };
  const TReportDocument doc = report_.Prepare();
  const std::string text = doc.Pages[0].AllText();
  EXPECT_EQ(std::string::npos, text.find("102"));
  EXPECT_EQ(std::string::npos, text.find("COSTELA"));  // its sub-report went with it
  // The detail starts under the 20 mm group header: margin 10 + page header 12 + 20.
  int found = 0;
  for (const auto& item : doc.Pages[0].Items)
    if (item.Text == "101") {
      EXPECT_DOUBLE_EQ(42.0, item.Y);
      ++found;
    }
  EXPECT_EQ(1, found);
}

TEST_F(OrderReport, PagesBreakWhenTheBodyIsFullAndRepeatTheHeader) {
  std::vector<TMemoryPipeline::TRow> many;
  for (int i = 0; i < 120; ++i)
    many.push_back({{"cliente", "ALFA"}, {"pedido", std::to_string(i)}});
  orders_.Rows() = many;
  const TReportDocument doc = report_.Prepare();
  ASSERT_GE(doc.Pages.size(), 3u);
  const double bottom = 297 - 10 - 8;
  for (size_t p = 0; p < doc.Pages.size(); ++p) {
    EXPECT_EQ(0u, doc.Pages[p].AllText().find("Relatório de Pedidos")) << p;
    EXPECT_NE(std::string::npos,
              doc.Pages[p].AllText().find("Página: " + std::to_string(p + 1) + " de " +
                                          std::to_string(doc.Pages.size())));
    for (const auto& item : doc.Pages[p].Items)
      if (item.Text != "" && item.Text.rfind("Página", 0) != 0) {
        EXPECT_LE(item.Y + item.H, bottom + 1e-6) << item.Text;
      }
  }
}

TEST(ReportTest, MemoStretchesItsBandAndLandscapeTurnsThePage) {
  TMemoryPipeline rows({{{"obs", ""}}, {{"obs", "curta"}}});
  std::string longText;
  for (int i = 0; i < 60; ++i) longText += "palavra ";
  rows.Rows()[0]["obs"] = longText;
  TReport report;
  report.Paisagem = true;
  report.Pipeline = &rows;
  report.Detail.Height = 5;
  TReportElement memo;
  memo.Kind = TReportElement::TKind::Memo;
  memo.Field = "obs";
  memo.Width = 50;
  memo.Stretch = true;
  report.Detail.Add(memo);
  const TReportDocument doc = report.Prepare();
  ASSERT_EQ(1u, doc.Pages.size());
  EXPECT_DOUBLE_EQ(297, doc.Pages[0].Width);
  EXPECT_DOUBLE_EQ(277, report.PrintableWidth());
  const auto& items = doc.Pages[0].Items;
  ASSERT_EQ(2u, items.size());
  EXPECT_GT(items[0].H, 15);  // many wrapped lines
  EXPECT_DOUBLE_EQ(items[0].Y + items[0].H, items[1].Y);
  EXPECT_DOUBLE_EQ(5, items[1].H);
}

TEST(ReportTest, EmptyDataPrintsNothingUnlessAsked) {
  TMemoryPipeline none;
  TReport report;
  report.Pipeline = &none;
  report.PageHeader.Height = 10;
  report.PageHeader.Add(Label("Título", 0));
  EXPECT_TRUE(report.Prepare().Pages.empty());
  report.PrintIfEmpty = true;
  ASSERT_EQ(1u, report.Prepare().Pages.size());
  EXPECT_EQ("Título\n", report.Prepare().Pages[0].AllText());
}

TEST(ReportTest, PageImagesShowTheLogoAndSkipAMissingOne) {
  const auto logo =
      std::filesystem::temp_directory_path() / ("logo-" + std::to_string(::getpid()) + ".png");
  EnsureGuiApplication();
  QImage red(20, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(logo.string())));
  TReportPage page;
  TReportItem image;
  image.Kind = TReportItem::TKind::Image;
  image.X = 10;
  image.Y = 10;
  image.W = 40;
  image.H = 20;
  image.ImageFile = logo.string();
  page.Items.push_back(image);
  image.ImageFile = "/nonexistent/logo.png";
  image.X = 100;
  page.Items.push_back(image);
  image.ImageFile.clear();  // a logo not configured
  image.X = 150;
  page.Items.push_back(image);
  static std::vector<std::string> avisos;
  avisos.clear();
  QtMessageHandler anterior = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& m) {
        avisos.push_back(m.toStdString());
      });
  const QImage rendered = PageImage(page, 72);
  qInstallMessageHandler(anterior);
  EXPECT_TRUE(avisos.empty()) << avisos.front();
  std::filesystem::remove(logo);
  const double px = 72 / 25.4;
  EXPECT_EQ(QColor(Qt::red).rgb(),
            rendered.pixel(static_cast<int>(30 * px), static_cast<int>(20 * px)));
  EXPECT_EQ(QColor(Qt::white).rgb(),
            rendered.pixel(static_cast<int>(120 * px), static_cast<int>(20 * px)));
}

}  // namespace

namespace {

TEST(ReportTest, DataSetsFeedReportsWithTheirDisplayTexts) {
  data::TMemoryTable table;
  table.FieldDefs().Add("CLIENTE", data::ftString, 40);
  table.FieldDefs().Add("QTDE", data::ftInteger);
  table.CreateDataSet();
  for (const auto& [cliente, qtde] : {std::pair{"ALFA", 7}, std::pair{"BETA", 12}}) {
    table.Append();
    table.FieldByName("CLIENTE")->SetAsString(cliente);
    table.FieldByName("QTDE")->SetAsInteger(qtde);
    table.Post();
  }
  TDataSetPipeline pipeline(table);
  TReport report;
  report.Pipeline = &pipeline;
  report.Detail.Height = 5;
  report.Detail.Add(Data("CLIENTE", 0));
  report.Detail.Add(Data("QTDE", 60));
  report.Detail.Add(Data("NAO_EXISTE", 120));
  const TReportDocument doc = report.Prepare();
  ASSERT_EQ(1u, doc.Pages.size());
  EXPECT_EQ("ALFA\n7\nBETA\n12\n", doc.Pages[0].AllText());
}

}  // namespace

namespace {

TReportBand Section(const std::string& name, double height) {
  TReportBand band;
  band.Height = height;
  band.Add(Label(name, 0, 40)).Name = name;
  return band;
}

// One row whose detail is only the holder of its child bands, the way a page of four
// sections is described.
struct SectionsReport {
  TMemoryPipeline row{{{{"k", "1"}}}};
  TReport report;
  SectionsReport(double first, double second, double foot) {
    report.Pipeline = &row;
    report.MarginTop = 5;
    report.MarginBottom = 0;
    report.Detail.Visible = false;
    report.Detail.Children.push_back(Section("primeira", first));
    report.Detail.Children.push_back(Section("segunda", second));
    report.Detail.Children.push_back(Section("rodape", foot));
    report.Detail.Children.back().AtBottom = true;
  }
};

TEST(ReportTest, ChildBandsFollowTheirHiddenHolderAndAFootBandEndsAtTheBottomEdge) {
  struct Case {
    const char* name;
    double first, second;
    bool secondShown;
    size_t pages;
    double secondY;
  } cases[] = {
      {"everything fits: the foot band goes down to the edge", 60, 90, true, 1, 65},
      {"a hidden child leaves no gap", 60, 90, false, 1, 0},
      {"no room left above it: the foot band takes the next page's foot", 100, 100, true, 2, 105},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SectionsReport s(c.first, c.second, 106.5);
    s.report.Detail.Children[1].Visible = c.secondShown;
    const TReportDocument doc = s.report.Prepare();
    ASSERT_EQ(c.pages, doc.Pages.size());
    const TReportItem* first = doc.Pages[0].Find("primeira");
    ASSERT_NE(nullptr, first);
    EXPECT_DOUBLE_EQ(5, first->Y) << "top margin";
    EXPECT_DOUBLE_EQ(10, first->X);
    const TReportItem* second = doc.Pages[0].Find("segunda");
    if (c.secondShown) {
      ASSERT_NE(nullptr, second);
      EXPECT_DOUBLE_EQ(c.secondY, second->Y);
    } else {
      EXPECT_EQ(nullptr, second);
    }
    const TReportItem* foot = doc.Pages.back().Find("rodape");
    ASSERT_NE(nullptr, foot);
    EXPECT_DOUBLE_EQ(297 - 106.5, foot->Y);
    if (c.pages == 2) {
      EXPECT_EQ(nullptr, doc.Pages[0].Find("rodape"));
    }
  }
}

// Runs of equal colour along one row of a picture, as (black, length) pairs.
std::vector<std::pair<bool, int>> Runs(const TImagemPB& image, int y, int from, int to) {
  std::vector<std::pair<bool, int>> runs;
  for (int x = from; x < to; ++x) {
    const bool black = image.Preto(x, y);
    if (runs.empty() || runs.back().first != black)
      runs.push_back({black, 1});
    else
      ++runs.back().second;
  }
  return runs;
}

TEST(ReportTest, BarsAndFramesAreDrawnToTheirSizes) {
  TReportPage page;
  TReportItem bars;
  bars.Kind = TReportItem::TKind::Bars;
  bars.Name = "barras";
  bars.Text = "0100110";  // bar, space, bar ...
  bars.X = 10;
  bars.Y = 10;
  bars.H = 10;
  bars.BarNarrow = 0.5;
  bars.BarRatio = 3;
  page.Items.push_back(bars);
  TReportItem frame;
  frame.Kind = TReportItem::TKind::Frame;
  frame.X = 50;
  frame.Y = 10;
  frame.W = 20;
  frame.H = 10;
  frame.LineWidth = 0.5;
  page.Items.push_back(frame);
  frame.X = 80;
  frame.W = 0;  // a vertical line
  page.Items.push_back(frame);

  EXPECT_DOUBLE_EQ(0.5 * 4 + 1.5 * 3, BarsWidthMm(bars.Text, 0.5, 3));
  const TImagemPB image = PageBitmap(page, 254);  // 10 pixels per mm
  ASSERT_EQ(2100, image.Largura);
  ASSERT_EQ(2970, image.Altura);
  const std::vector<std::pair<bool, int>> expected = {{false, 100}, {true, 5},  {false, 15},
                                                      {true, 5},    {false, 5}, {true, 15},
                                                      {false, 15},  {true, 5},  {false, 5}};
  auto runs = Runs(image, 150, 0, 170);
  EXPECT_EQ(expected, runs);
  EXPECT_TRUE(image.Preto(500, 150)) << "left side of the frame";
  EXPECT_TRUE(image.Preto(600, 100)) << "top side";
  EXPECT_FALSE(image.Preto(600, 150)) << "inside stays white";
  EXPECT_TRUE(image.Preto(800, 150)) << "the line";
  EXPECT_FALSE(image.Preto(810, 150));
}

TEST(ReportTest, AClippedMemoPrintsOnlyTheWholeLinesThatFitItsBox) {
  // 10-point lines are about 4 mm apart: a box of 6 mm holds one and a half.
  auto page = [](bool clip) {
    TReportPage p;
    TReportItem memo;
    memo.Text = "linha um\nlinha dois\nlinha três";
    memo.Wrap = true;
    memo.Clip = clip;
    memo.Alinhamento = TAlinhamento::Justificado;
    memo.X = 10;
    memo.Y = 10;
    memo.W = 80;
    memo.H = 6;
    p.Items.push_back(memo);
    return PageBitmap(p, 96);
  };
  auto black = [](const TImagemPB& image, double fromMm, double toMm) {
    int n = 0;
    for (int y = static_cast<int>(fromMm * 96 / 25.4); y < static_cast<int>(toMm * 96 / 25.4); ++y)
      for (int x = 0; x < image.Largura; ++x) n += image.Preto(x, y);
    return n;
  };
  const TImagemPB clipped = page(true), cut = page(false);
  EXPECT_GT(black(cut, 14.5, 16), 0) << "the top half of the second line";
  EXPECT_EQ(0, black(clipped, 14.5, 297));
  EXPECT_EQ(black(clipped, 0, 14), black(cut, 0, 14)) << "the first line is the same";
  EXPECT_GT(black(clipped, 0, 14), 0);
}

TEST(ReportTest, StretchCopyScalesARectangleOntoANewPicture) {
  TImagemPB source;
  source.Largura = 4;
  source.Altura = 2;
  source.Pixels = {1, 0, 1, 1,  //
                   0, 0, 0, 1};
  const TImagemPB copy = StretchCopy(source, 1, 0, 4, 2, 6, 4);
  ASSERT_EQ(6, copy.Largura);
  ASSERT_EQ(4, copy.Altura);
  const std::vector<unsigned char> expected = {0, 0, 1, 1, 1, 1,  //
                                               0, 0, 1, 1, 1, 1,  //
                                               0, 0, 0, 0, 1, 1,  //
                                               0, 0, 0, 0, 1, 1};
  EXPECT_EQ(expected, copy.Pixels);
}

TEST(ReportTest, PrintingGoesToTheInstalledPrinterAndTheListCanBeReplaced) {
  std::vector<std::string> printed;
  TReportPrinter previous =
      SetReportPrinter([&](const TReportDocument& doc, const std::string& printer, int copies) {
        printed.push_back(doc.Title + "|" + printer + "|" + std::to_string(copies));
      });
  TListaImpressoras previousList = SetListaImpressoras([] {
    return std::vector<std::string>{"Laser", "PDF"};
  });
  TReportDocument doc;
  doc.Title = "Boleto";
  ImprimeRelatorio(doc, "Laser");  // no pages: nothing printed
  doc.Pages.resize(1);
  ImprimeRelatorio(doc, "Laser", 2);
  EXPECT_EQ((std::vector<std::string>{"Laser", "PDF"}), ListaImpressoras());
  SetReportPrinter(previous);
  SetListaImpressoras(previousList);
  EXPECT_EQ((std::vector<std::string>{"Boleto|Laser|2"}), printed);
}

}  // namespace
