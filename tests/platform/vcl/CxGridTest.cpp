#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QTableView>

#include "platform/vcl/Forms.h"
#include "platform/vcl/QtPeer.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

class CxGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Create<TForm>(nullptr);
    items.FieldDefs().Add("PEDIDO", data::ftInteger);
    items.FieldDefs().Add("PRODUTO", data::ftString, 20);
    items.FieldDefs().Add("QTDE", data::ftFloat);
    items.FieldDefs().Add("SEL", data::ftString, 1);
    items.CreateDataSet();
    struct Row {
      int pedido;
      const char* produto;
      double qtde;
    };
    for (Row r : {Row{10, "Costela", 5}, Row{20, "Picanha", 2}, Row{10, "Alcatra", 3},
                  Row{20, "Fraldinha", 4}, Row{30, "Cupim", 1}}) {
      items.Append();
      items.FieldByName("PEDIDO")->SetAsInteger(r.pedido);
      items.FieldByName("PRODUTO")->SetAsString(r.produto);
      items.FieldByName("QTDE")->SetAsFloat(r.qtde);
      items.FieldByName("SEL")->SetAsString("0");
      items.Post();
    }
    items.First();
    source.SetDataSet(&items);
    grid = new TcxGrid(form);
    grid->SetParent(form);
    view = new TcxGridDBBandedTableView(form);
    view->SetName("cxGridBandTV");
    view->AddBand("Pedido");
    view->AddBand("Quantidades");
    pedido = Column("PEDIDO", 0);
    produto = Column("PRODUTO", 0);
    qtde = Column("QTDE", 1);
    sel = Column("SEL", 0);
    sel->CheckBox = true;
    view->SetDataSource(&source);
    grid->SetActiveView(view);
  }
  void TearDown() override { form->Free(); }
  TcxGridDBColumn* Column(const std::string& field, int band) {
    TcxGridDBColumn* c = view->CreateColumn();
    c->FieldName = field;
    c->SetBandIndex(band);
    return c;
  }
  std::vector<std::string> Products() {
    std::vector<std::string> out;
    for (int r : view->VisibleRecords()) {
      items.PeekRow(r);
      out.push_back(items.FieldByName("PRODUTO")->AsString());
      items.EndPeek();
    }
    return out;
  }

  TForm* form = nullptr;
  data::TMemoryTable items;
  data::TDataSource source;
  TcxGrid* grid = nullptr;
  TcxGridDBBandedTableView* view = nullptr;
  TcxGridDBColumn *pedido, *produto, *qtde, *sel;
};

TEST_F(CxGridTest, ColumnsShownHiddenMovedAndBanded) {
  EXPECT_EQ(view->VisibleColumnCount(), 4);
  EXPECT_EQ(view->CellText(0, 1), "Costela");
  produto->SetIndex(0);
  EXPECT_EQ(view->VisibleColumns(0), produto);
  pedido->SetVisible(false);
  EXPECT_EQ(view->VisibleColumnCount(), 3);
  EXPECT_EQ(view->BandColumns(0), (std::vector<TcxGridDBColumn*>{produto, sel}));
  EXPECT_EQ(view->BandColumns(1), (std::vector<TcxGridDBColumn*>{qtde}));
  EXPECT_EQ(grid->ShownRowCount(), 5);
  EXPECT_EQ(view->GetColumnByFieldName("qtde"), qtde);
}

// Columns changed between BeginUpdate and the last EndUpdate reach the table at that EndUpdate:
// until then the table does not know them and reports their titles cut; after it, nothing is.
TEST_F(CxGridTest, ColumnsChangedInAnUpdateAreLaidOutAtItsLastEnd) {
  struct Caso {
    const char* nome;
    std::function<void()> antes, muda;
  };
  const std::vector<Caso> casos = {
      {"a column added", [] {},
       [this] {
         TcxGridDBColumn* c = Column("QTDE", 1);
         c->Caption = "Quantidade Pedida";
         c->Width = 150;
       }},
      {"a hidden column shown", [this] { produto->SetVisible(false); },
       [this] { produto->SetVisible(true); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TearDown();
    SetUp();
    form->SetBounds(0, 0, 900, 300);
    grid->SetAlign(alClient);
    caso.antes();
    ASSERT_EQ(grid->TextosCortados(), std::vector<std::string>{});
    view->BeginUpdate();
    view->BeginUpdate();
    caso.muda();
    view->EndUpdate();
    EXPECT_NE(grid->TextosCortados(), std::vector<std::string>{});  // the outer update holds
    view->EndUpdate();
    EXPECT_EQ(grid->TextosCortados(), std::vector<std::string>{});
  }
}

TEST_F(CxGridTest, TitleClickSortsAndRowsAreWalkedInViewOrder) {
  view->UserClickTitle(1);  // PRODUTO ascending
  EXPECT_EQ(Products(),
            (std::vector<std::string>{"Alcatra", "Costela", "Cupim", "Fraldinha", "Picanha"}));
  view->UserClickTitle(1);
  EXPECT_EQ(Products().front(), "Picanha");
  EXPECT_EQ(items.RecNo(), 1) << "sorting the view does not move the dataset";
}

TEST_F(CxGridTest, AColumnFilterKeepsOnlyItsValuesInTheRowsTheSortAndTheFooter) {
  int sum = view->AddFooterSummary(qtde, skSum);
  view->UserClickTitle(1);  // PRODUTO ascending
  view->UserFilterColumn(0, {"10", "30"});
  EXPECT_TRUE(view->Filtered());
  EXPECT_EQ(Products(), (std::vector<std::string>{"Alcatra", "Costela", "Cupim"}));
  EXPECT_EQ(grid->ShownRowCount(), 3);
  EXPECT_DOUBLE_EQ(view->FooterSummaryValue(sum).AsFloat(), 9);
  // A second column narrows further; lifting one column's filter keeps the other's.
  view->UserFilterColumn(1, {"Costela", "Picanha"});
  EXPECT_EQ(Products(), (std::vector<std::string>{"Costela"}));
  view->UserFilterColumn(0, {});
  EXPECT_EQ(Products(), (std::vector<std::string>{"Costela", "Picanha"}));
  view->ClearFilter();
  EXPECT_FALSE(view->Filtered());
  EXPECT_EQ(Products().size(), 5u);
  EXPECT_DOUBLE_EQ(view->FooterSummaryValue(sum).AsFloat(), 15);
}

TEST_F(CxGridTest, GroupingWithExpandableGroupsAndSummaries) {
  int sum = view->AddFooterSummary(qtde, skSum);
  int count = view->AddFooterSummary(produto, skCount);
  int groupSum = view->AddGroupSummary(qtde, skSum);
  pedido->SetGroupIndex(0);
  ASSERT_EQ(view->ViewRowCount(), 3) << "collapsed: one row per order";
  EXPECT_TRUE(view->IsGroupRow(0));
  EXPECT_EQ(view->GroupRowText(0), "PEDIDO: 10");
  EXPECT_DOUBLE_EQ(view->GroupSummaryValue(0, groupSum).AsFloat(), 8);
  EXPECT_DOUBLE_EQ(view->GroupSummaryValue(1, groupSum).AsFloat(), 6);
  EXPECT_TRUE(view->VisibleRecords().empty());
  view->SetExpanded(1, true);
  EXPECT_EQ(view->ViewRowCount(), 5);
  EXPECT_EQ(Products(), (std::vector<std::string>{"Picanha", "Fraldinha"}));
  view->FullExpand();
  EXPECT_EQ(view->ViewRowCount(), 8);
  EXPECT_DOUBLE_EQ(view->FooterSummaryValue(sum).AsFloat(), 15);
  EXPECT_EQ(view->FooterSummaryValue(count).AsInteger(), 5);
  view->FullCollapse();
  EXPECT_EQ(view->ViewRowCount(), 3);
  pedido->SetGroupIndex(-1);
  EXPECT_EQ(view->ViewRowCount(), 5);
}

TEST_F(CxGridTest, FullExpandOpensEveryLevelOfNestedGroups) {
  items.Locate("PRODUTO", rtl::Variant("Alcatra"));
  items.Edit();
  items.FieldByName("SEL")->SetAsString("1");
  items.Post();
  pedido->SetGroupIndex(0);
  sel->SetGroupIndex(1);
  ASSERT_EQ(view->ViewRowCount(), 3) << "collapsed: only the orders";
  view->SetExpanded(0, true);
  ASSERT_EQ(view->ViewRowCount(), 5) << "order 10 open shows its two selection groups";
  view->FullExpand();
  // 3 orders, 4 order/selection groups, 5 items.
  ASSERT_EQ(view->ViewRowCount(), 12);
  std::vector<int> levels;
  for (int i = 0; i < view->ViewRowCount(); ++i)
    levels.push_back(view->IsGroupRow(i) ? view->GroupLevel(i) : 2);
  EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 1, 2, 0, 1, 2, 2, 0, 1, 2}));
  for (int i = 0; i < view->ViewRowCount(); ++i)
    if (view->IsGroupRow(i)) {
      EXPECT_TRUE(view->Expanded(i)) << view->GroupRowText(i);
    }
  EXPECT_EQ(view->GroupRowText(3), "SEL: 1");
  EXPECT_EQ(Products(),
            (std::vector<std::string>{"Costela", "Alcatra", "Picanha", "Fraldinha", "Cupim"}));
  EXPECT_EQ(grid->ShownRowCount(), 12);
  view->FullCollapse();
  EXPECT_EQ(view->ViewRowCount(), 3);
}

TEST_F(CxGridTest, ExportFollowsTheViewOrderAndVisibleColumns) {
  sel->SetVisible(false);
  qtde->SetSortOrder(soDescending);
  TGridExport e = view->ExportData();
  EXPECT_EQ(e.Titles, (std::vector<std::string>{"PEDIDO", "PRODUTO", "QTDE"}));
  ASSERT_EQ(e.Rows.size(), 5u);
  EXPECT_EQ(e.Rows[0][1].AsString(), "Costela");
  EXPECT_DOUBLE_EQ(e.Rows[0][2].AsFloat(), 5);
  view->MultiSelect = true;
  view->UserClickCell(4, 0);
  EXPECT_EQ(view->ExportData(true).Rows.size(), 1u);
}

TEST_F(CxGridTest, DetailLevelExpandsToTheRowsOfItsMaster) {
  data::TMemoryTable orders;
  orders.FieldDefs().Add("PEDIDO", data::ftInteger);
  orders.CreateDataSet();
  for (int p : {10, 20, 40}) {
    orders.Append();
    orders.FieldByName("PEDIDO")->SetAsInteger(p);
    orders.Post();
  }
  data::TDataSource orderSource(&orders);
  auto* master = new TcxGridDBTableView(form);
  master->CreateColumn()->FieldName = "PEDIDO";
  master->SetDataSource(&orderSource);
  master->SetDetail(view, "PEDIDO", "PEDIDO");
  EXPECT_EQ(master->DetailRecords(1), (std::vector<int>{1, 3}));
  EXPECT_TRUE(master->DetailRecords(2).empty());
  EXPECT_FALSE(master->MasterExpanded(0));
  master->SetMasterExpanded(0, true);
  EXPECT_TRUE(master->MasterExpanded(0));
  EXPECT_FALSE(master->MasterExpanded(1));
}

// A level taken off its master leaves the grid alone: its rows change after the grid is
// gone without touching it.
TEST_F(CxGridTest, ADetailLevelTakenOffNoLongerRedrawsTheGrid) {
  data::TMemoryTable orders;
  orders.FieldDefs().Add("PEDIDO", data::ftInteger);
  orders.CreateDataSet();
  orders.Append();
  orders.FieldByName("PEDIDO")->SetAsInteger(10);
  orders.Post();
  data::TDataSource orderSource(&orders);
  auto* master = new TcxGridDBTableView(form);
  master->CreateColumn()->FieldName = "PEDIDO";
  master->SetDataSource(&orderSource);
  grid->SetActiveView(master);
  master->SetDetail(view, "PEDIDO", "PEDIDO");
  master->SetDetail(nullptr, "PEDIDO", "PEDIDO");
  EXPECT_EQ(grid->ShownRowCount(), 1);
  EXPECT_EQ(grid->ShownText(0, 0), "10");
  delete grid;
  grid = nullptr;
  items.First();
  items.Edit();
  items.FieldByName("PRODUTO")->SetAsString("Maminha");
  items.Post();
  EXPECT_EQ(items.FieldByName("PRODUTO")->AsString(), "Maminha");
}

TEST_F(CxGridTest, ValidationRefusesWithAnErrorText) {
  qtde->OnValidate = [](TcxGridDBColumn*, rtl::Variant& value, std::string& text, bool& error) {
    if (value.AsFloat() <= 0) {
      error = true;
      text = "Quantidade deve ser maior que zero";
    }
  };
  testsupport::ScriptedDialogs dialogs;
  dialogs.Expect(DialogKind::Exception, mrOk, "Quantidade deve ser maior que zero");
  EXPECT_FALSE(view->UserEditCell(2, 3, "0"));
  EXPECT_EQ(view->ErrorText(), "Quantidade deve ser maior que zero");
  EXPECT_EQ(items.State(), data::dsBrowse);
  EXPECT_TRUE(view->UserEditCell(2, 3, "7"));
  EXPECT_EQ(items.RecNo(), 3);
  items.Post();
  EXPECT_DOUBLE_EQ(items.FieldByName("QTDE")->AsFloat(), 7);
  qtde->Editing = false;
  EXPECT_FALSE(view->UserEditCell(2, 3, "9"));
}

// Tab writes a cell and opens the next one's editor on that cell's own value: leaving it again
// keeps the value, however the column shows it.
TEST_F(CxGridTest, TabOpensTheNextCellsEditorOnItsValue) {
  sel->SetVisible(false);
  items.FieldByName("QTDE")->SetDisplayFormat("#,##0.000");
  form->Show();
  ASSERT_EQ(view->VisibleColumns(2), qtde);
  ASSERT_EQ(grid->ShownText(1, 2), "2,000");
  EXPECT_TRUE(view->UserEditCell(1, 1, "Maminha\t\t"));
  if (items.Editing()) items.Post();
  items.SetRecNo(2);
  EXPECT_EQ(items.FieldByName("PRODUTO")->AsString(), "Maminha");
  EXPECT_FALSE(items.FieldByName("QTDE")->IsNull());
  EXPECT_DOUBLE_EQ(items.FieldByName("QTDE")->AsFloat(), 2);
}

TEST_F(CxGridTest, CheckColumnMultiSelectAndCellStyles) {
  view->UserToggleCheck(1, 2);
  EXPECT_EQ(items.State(), data::dsBrowse);
  EXPECT_EQ(items.FieldByName("SEL")->AsString(), "1");
  view->MultiSelect = true;
  view->UserClickCell(4, 0);
  view->UserClickCell(0, 0, ssCtrl);
  ASSERT_EQ(view->SelectedRecordCount(), 2);
  EXPECT_EQ(items.IndexOfBookmark(view->SelectedRecord(0)), 4);
  view->UserClickCell(2, 0, ssShift);  // rows 0 to 2 join the marks
  EXPECT_EQ(view->SelectedRecordCount(), 4);
  view->SelectAll();
  EXPECT_EQ(view->SelectedRecordCount(), 5);
  view->OnCustomDrawCell = [&](TcxGridDBTableView*, TcxGridDBColumn* c, bool, TCellStyle& s) {
    if (c == qtde && items.FieldByName("QTDE")->AsFloat() > 4) s.FontStyle = fsStrikeOut;
  };
  EXPECT_EQ(view->CellStyle(0, 3).FontStyle, static_cast<TFontStyles>(fsStrikeOut));
  EXPECT_EQ(view->CellStyle(1, 3).FontStyle, 0u);
}

TEST_F(CxGridTest, BandHeadersSpanTheirColumns) {
  using Band = TcxGrid::TBandHeader;
  pedido->Width = 80;  // room for its title, so no column widens into spare room
  produto->Width = 100;
  sel->Width = 30;
  qtde->Width = 70;
  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> headers;  // column headers, left to right
    std::vector<Band> bands;           // band, caption, left, width
  };
  std::vector<Case> cases{
      {"columns drawn band by band",
       [] {},
       {"PEDIDO", "PRODUTO", "SEL", "QTDE"},
       {{0, "Pedido", 0, 210, 0}, {1, "Quantidades", 210, 70, 0}}},
      {"hidden column narrows its band",
       [&] { produto->SetVisible(false); },
       {"PEDIDO", "SEL", "QTDE"},
       {{0, "Pedido", 0, 110, 0}, {1, "Quantidades", 110, 70, 0}}},
      {"column moved to the other band",
       [&] { sel->SetBandIndex(1); },
       {"PEDIDO", "QTDE", "SEL"},
       {{0, "Pedido", 0, 80, 0}, {1, "Quantidades", 80, 100, 0}}},
      {"hidden band hides its columns",
       [&] {
         view->Bands(0).Visible = false;
         view->Invalidate();
       },
       {"QTDE", "SEL"},
       {{1, "Quantidades", 0, 100, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    view->Invalidate();
    std::vector<std::string> headers;
    for (int i = 0; i < grid->ShownColumnCount(); ++i) headers.push_back(grid->ShownHeader(i));
    EXPECT_EQ(headers, c.headers);
    std::vector<Band> bands = grid->BandHeaders();
    ASSERT_EQ(bands.size(), c.bands.size());
    for (size_t i = 0; i < bands.size(); ++i) {
      EXPECT_EQ(bands[i].Band, c.bands[i].Band);
      EXPECT_EQ(bands[i].Caption, c.bands[i].Caption);
      EXPECT_EQ(bands[i].Left, c.bands[i].Left);
      EXPECT_EQ(bands[i].Width, c.bands[i].Width);
      EXPECT_GT(bands[i].Height, 0);
    }
  }
  testsupport::Screenshot(*form, "cxGridBands");
}

TEST_F(CxGridTest, DetailLevelIsDrawnUnderItsExpandedMaster) {
  data::TMemoryTable orders;
  orders.FieldDefs().Add("PEDIDO", data::ftInteger);
  orders.CreateDataSet();
  for (int p : {10, 20, 40}) {
    orders.Append();
    orders.FieldByName("PEDIDO")->SetAsInteger(p);
    orders.Post();
  }
  data::TDataSource orderSource(&orders);
  auto* master = new TcxGridDBTableView(form);
  master->CreateColumn()->FieldName = "PEDIDO";
  master->SetDataSource(&orderSource);
  grid->SetActiveView(master);
  master->SetDetail(view, "PEDIDO", "PEDIDO");
  auto shown = [&] {
    std::vector<std::string> lines;
    for (int r = 0; r < grid->ShownRowCount(); ++r) {
      std::string line;
      for (int c = 0; c < grid->ShownColumnCount(); ++c)
        line += (c ? "|" : "") + grid->ShownText(r, c);
      lines.push_back(line);
    }
    return lines;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"+|10|||", "+|20|||", "+|40|||"}));
  grid->UserClickShownCell(0, 0);  // the expand mark
  grid->UserClickShownCell(5, 0);
  EXPECT_EQ(shown(), (std::vector<std::string>{
                         "-|10|||",
                         "|PEDIDO|PRODUTO|SEL|QTDE",
                         "|10|Costela|[ ]|5",
                         "|10|Alcatra|[ ]|3",
                         "+|20|||",
                         "-|40|||",
                         "|PEDIDO|PRODUTO|SEL|QTDE",
                         "|<No data to display>|||",
                     }));
  grid->UserClickShownCell(3, 2);  // a detail row focuses its record
  EXPECT_EQ(items.RecNo(), 3);
  items.Edit();
  items.FieldByName("PRODUTO")->SetAsString("Maminha");
  items.Post();
  EXPECT_EQ(grid->ShownText(3, 2), "Maminha") << "the detail follows its dataset";
  grid->UserClickShownCell(0, 0);
  EXPECT_EQ(grid->ShownRowCount(), 5);
  EXPECT_FALSE(master->MasterExpanded(0));
  testsupport::Screenshot(*form, "cxGridDetail");
}

}  // namespace

namespace {

// A click and a double click on a data cell focus its row and reach the view's handlers with
// the column; a click on the expand mark of a master row is no cell click.
TEST_F(CxGridTest, CellClicksAndDoubleClicksReachTheViewWithTheirColumn) {
  std::vector<std::string> eventos;
  view->OnCellClick = [&](TcxGridDBTableView*, TcxGridDBColumn* c) {
    eventos.push_back("click " + c->FieldName + " " + items.FieldByName("PRODUTO")->AsString());
  };
  view->OnCellDblClick = [&](TcxGridDBTableView*, TcxGridDBColumn* c) {
    eventos.push_back("duplo " + c->FieldName + " " + items.FieldByName("PRODUTO")->AsString());
  };
  grid->UserClickShownCell(2, 3);  // band by band: QTDE is shown last
  grid->UserDblClickShownCell(3, 1);
  EXPECT_EQ(eventos, (std::vector<std::string>{"click QTDE Alcatra", "click PRODUTO Fraldinha",
                                               "duplo PRODUTO Fraldinha"}));
  EXPECT_EQ(items.FieldByName("PRODUTO")->AsString(), "Fraldinha");
}

}  // namespace

namespace {

// Pixels of the grabbed form whose colour passes the test.
int Pixels(const QImage& img, const std::function<bool(const QColor&)>& teste) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (teste(img.pixelColor(x, y))) ++n;
  return n;
}

}  // namespace

TEST_F(CxGridTest, ASelectedRowKeepsItsOwnTextColourUnderATintAndAFrame) {
  const TColor selecao = RGB(10, 36, 106);
  view->OnCustomDrawCell = [&](TcxGridDBTableView*, TcxGridDBColumn*, bool selected,
                               TCellStyle& s) {
    if (selected) {
      s.Color = selecao;
      s.FontColor = clWhite;
      return;
    }
    if (items.FieldByName("PRODUTO")->AsString() == "Picanha") s.FontColor = clRed;
  };
  items.SetRecNo(2);  // Picanha, ticked
  items.Edit();
  items.FieldByName("SEL")->SetAsString("1");
  items.Post();
  view->SetFocusedRow(1);
  // What the window asked for stays what the view reports.
  EXPECT_EQ(view->CellStyle(1, 1).Color, selecao);
  EXPECT_EQ(view->CellStyle(1, 1).FontColor, clWhite);
  const TcxGridDBTableView::TCellPaint p = view->CellPaint(1, 1);
  EXPECT_TRUE(p.Selected);
  EXPECT_EQ(p.Own.FontColor, clRed);
  EXPECT_EQ(p.Own.Color, clWindow);
  EXPECT_EQ(p.Selection.Color, selecao);
  EXPECT_FALSE(view->CellPaint(0, 1).Selected);

  form->SetBounds(0, 0, 420, 200);
  grid->SetAlign(alClient);
  const std::string arquivo = ::testing::TempDir() + "cxGridSelecao.png";
  ASSERT_TRUE(form->SaveScreenshot(arquivo));
  testsupport::Screenshot(*form, "cxGridSelecao");
  const QImage img(QString::fromStdString(arquivo));
  ASSERT_FALSE(img.isNull());
  const QColor moldura(10, 36, 106);
  const int navy = Pixels(img, [&](const QColor& c) { return c == moldura; });
  EXPECT_GT(navy, 200);                   // the frame is there
  EXPECT_LT(navy, img.width() * 18 / 2);  // but the row is not filled with it
  // The selected row's text is still red.
  EXPECT_GT(
      Pixels(img, [](const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }),
      10);
}

// A style sheet draws each element with its style: rows by their parity over the content, the
// selection (focused grid or not), headers, band headers, the footer and group rows; a row's own
// colours from OnCustomDrawCell still win; a sheet freed before the view leaves the grid's own.
TEST(CxGridStyleSheet, EachElementTakesItsStyle) {
  TForm* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 500, 300);
  data::TMemoryTable t;
  t.FieldDefs().Add("PEDIDO", data::ftInteger);
  t.FieldDefs().Add("PRODUTO", data::ftString, 20);
  t.FieldDefs().Add("QTDE", data::ftFloat);
  t.CreateDataSet();
  for (auto [p, n, q] : {std::tuple{10, "Costela", 5.0},
                         {10, "Picanha", 2.0},
                         {20, "Cupim", 1.0},
                         {30, "Alcatra", 3.0}}) {
    t.Append();
    t.FieldByName("PEDIDO")->SetAsInteger(p);
    t.FieldByName("PRODUTO")->SetAsString(n);
    t.FieldByName("QTDE")->SetAsFloat(q);
    t.Post();
  }
  t.First();
  data::TDataSource ds;
  ds.SetDataSet(&t);
  auto* busca = new TEdit(form);
  busca->SetParent(form);
  busca->SetHeight(22);
  busca->SetAlign(alTop);
  auto* grid = new TcxGrid(form);
  grid->SetParent(form);
  grid->SetAlign(alClient);
  auto* view = new TcxGridDBBandedTableView(form);
  view->AddBand("Pedido");
  for (const char* campo : {"PEDIDO", "PRODUTO", "QTDE"}) view->CreateColumn()->FieldName = campo;
  view->AddFooterSummary(view->Columns(2), skSum);
  view->SetDataSource(&ds);
  grid->SetActiveView(view);
  form->AlignControls();

  auto* repositorio = new TcxStyleRepository(nullptr);
  const TFont verdana{"Verdana", 8, clWindowText, 0};
  auto estilo = [&](const char* nome, TColor fundo, TColor texto) {
    TcxStyle* s = repositorio->CreateStyle(nome);
    s->SetColor(fundo);
    s->SetTextColor(texto);
    s->SetFont(verdana);
    return s;
  };
  auto* folha = repositorio->CreateStyleSheet<TcxGridBandedTableViewStyleSheet>("Folha");
  TcxGridTableViewStyles& e = folha->Styles;
  e.Content = estilo("Conteudo", clWhite, clBlack);
  e.ContentEven = estilo("Par", 15593713, clBlack);
  e.ContentOdd = estilo("Impar", clWhite, clBlack);
  e.Selection = estilo("Selecao", 6956042, clWhite);
  e.Inactive = estilo("Inativa", 10841658, clWhite);
  e.Header = estilo("Cabecalho", 12377822, clBlack);
  e.Footer = estilo("Rodape", 13160660, clMaroon);
  e.Group = estilo("Grupo", clGray, 13160660);
  e.BandHeader = estilo("Banda", 12377822, clNavy);
  EXPECT_EQ(repositorio->StyleSheet("folha"), folha);
  EXPECT_EQ(repositorio->Style("PAR"), e.ContentEven);

  // Without a sheet, the grid's own colours.
  EXPECT_EQ(grid->ShownCellStyle(1, 1).Color, RGB(255, 255, 255));
  view->SetStyleSheet(folha);
  testsupport::Screenshot(*form, "cxgrid_folha_de_estilos");
  form->Show();
  for (int linha : {1, 2, 3}) {
    SCOPED_TRACE(linha);
    const TcxGrid::TShownStyle c = grid->ShownCellStyle(linha, 1);
    EXPECT_EQ(c.Color, linha % 2 == 0 ? 15593713 : clWhite);
    EXPECT_EQ(c.TextColor, clBlack);
    EXPECT_EQ(c.FontName, "Verdana");
    EXPECT_EQ(c.FontSize, 8);
  }
  const TcxGrid::TShownStyle cabecalho = grid->ShownHeaderStyle(0);
  EXPECT_EQ(cabecalho.Color, 12377822);
  EXPECT_EQ(cabecalho.FontName, "Verdana");
  const TcxGrid::TShownStyle rodape = grid->ShownFooterStyle();
  EXPECT_EQ(rodape.Color, 13160660);
  EXPECT_EQ(rodape.TextColor, clMaroon);
  EXPECT_EQ(rodape.FontSize, 8);
  // The current row: the inactive selection until the grid takes the focus.
  busca->SetFocus();
  EXPECT_TRUE(view->CellPaint(0, 1).Selected);
  EXPECT_EQ(view->CellPaint(0, 1).Selection.Color, 10841658);
  grid->SetFocus();
  EXPECT_EQ(view->CellPaint(0, 1).Selection.Color, 6956042);
  EXPECT_EQ(view->CellPaint(0, 1).Selection.FontColor, clWhite);
  // The row's own colour from the window's handler wins over the sheet.
  view->OnCustomDrawCell = [](TcxGridDBTableView*, TcxGridDBColumn* c, bool, TCellStyle& s) {
    if (c->FieldName == "QTDE") s.Color = clRed;
  };
  view->Invalidate();
  EXPECT_EQ(grid->ShownCellStyle(1, 2).Color, clRed);
  EXPECT_EQ(grid->ShownCellStyle(1, 1).Color, clWhite);
  view->OnCustomDrawCell = nullptr;
  // Group rows.
  view->Columns(0)->SetGroupIndex(0);
  ASSERT_TRUE(view->IsGroupRow(0));
  EXPECT_EQ(grid->ShownCellStyle(0, 0).Color, clGray);
  EXPECT_EQ(grid->ShownCellStyle(0, 0).TextColor, 13160660);
  testsupport::Screenshot(*form, "cxgrid_folha_de_estilos_grupos");

  repositorio->Free();
  EXPECT_EQ(view->StyleSheet(), nullptr);
  EXPECT_NE(grid->ShownHeaderStyle(0).Color, 12377822);
  EXPECT_NE(grid->ShownFooterStyle().TextColor, clMaroon);
  form->Free();
}

// A grid whose rows or columns change while nobody sees it (its window hidden) shows them, once
// it comes into sight, laid out as a grid that watched the same change on a shown window: the
// columns' widths, the header's height and the band headers.
TEST_F(CxGridTest, AGridChangedWhileHiddenIsLaidOutWhenItComesIntoSight) {
  struct Grade {
    TForm* janela = nullptr;
    TcxGrid* grid = nullptr;
    TcxGridDBBandedTableView* view = nullptr;
    QTableView* Tabela() const { return detail::WidgetOf<QTableView>(grid); }
  };
  auto monta = [&] {
    Grade g;
    g.janela = Create<TForm>(nullptr);
    g.janela->SetBounds(0, 0, 600, 200);
    g.grid = new TcxGrid(g.janela);
    g.grid->SetParent(g.janela);
    g.grid->SetAlign(alClient);
    g.view = new TcxGridDBBandedTableView(g.janela);
    g.view->AddBand("Pedido");
    g.view->AddBand("Quantidades");
    for (auto [campo, banda] : {std::pair{"PEDIDO", 0}, {"PRODUTO", 0}, {"QTDE", 1}}) {
      TcxGridDBColumn* c = g.view->CreateColumn();
      c->FieldName = campo;
      c->SetBandIndex(banda);
      c->Width = 0;  // as wide as what it shows
    }
    g.view->SetDataSource(&source);
    g.grid->SetActiveView(g.view);
    return g;
  };
  struct Caso {
    const char* nome;
    std::function<void(Grade& vista, Grade& oculta)> muda;
  };
  const std::vector<Caso> mudancas{
      {"a longer text arrives",
       [&](Grade&, Grade&) {
         items.Append();
         items.FieldByName("PEDIDO")->SetAsInteger(123456789);
         items.FieldByName("PRODUTO")->SetAsString("Contrafilé maturado em peça inteira");
         items.FieldByName("QTDE")->SetAsFloat(12345.5);
         items.Post();
       }},
      {"a column hidden",
       [](Grade& vista, Grade& oculta) {
         vista.view->Columns(1)->SetVisible(false);
         oculta.view->Columns(1)->SetVisible(false);
       }},
  };
  struct Vista {
    const char* nome;
    std::function<void(Grade&)> ve;
  };
  const std::vector<Vista> vistas{
      {"shown", [](Grade& g) { g.janela->Show(); }},
      {"pictured without being shown",
       [](Grade& g) { g.janela->SaveScreenshot(::testing::TempDir() + "cxGridOculta.png"); }},
      {"asked for its band headers", [](Grade& g) { g.grid->BandHeaders(); }},
  };
  for (const Vista& v : vistas)
    for (const Caso& c : mudancas) {
      SCOPED_TRACE(std::string(v.nome) + ", " + c.nome);
      Grade vista = monta();
      vista.janela->Show();
      Grade oculta = monta();
      c.muda(vista, oculta);
      v.ve(oculta);
      ASSERT_EQ(oculta.grid->ShownColumnCount(), vista.grid->ShownColumnCount());
      for (int i = 0; i < vista.grid->ShownColumnCount(); ++i)
        EXPECT_EQ(oculta.Tabela()->columnWidth(i), vista.Tabela()->columnWidth(i))
            << vista.grid->ShownHeader(i);
      EXPECT_EQ(oculta.Tabela()->horizontalHeader()->sizeHint().height(),
                vista.Tabela()->horizontalHeader()->sizeHint().height());
      const std::vector<TcxGrid::TBandHeader> esperadas = vista.grid->BandHeaders();
      const std::vector<TcxGrid::TBandHeader> bandas = oculta.grid->BandHeaders();
      ASSERT_EQ(bandas.size(), esperadas.size());
      for (size_t b = 0; b < bandas.size(); ++b) {
        EXPECT_EQ(bandas[b].Left, esperadas[b].Left) << bandas[b].Caption;
        EXPECT_EQ(bandas[b].Width, esperadas[b].Width) << bandas[b].Caption;
      }
      oculta.janela->Free();
      vista.janela->Free();
      if (items.RecordCount() > 5) {  // the next case starts from the fixture's rows
        items.Last();
        items.Delete();
      }
    }
}
