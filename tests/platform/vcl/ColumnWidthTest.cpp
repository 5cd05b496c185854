// Grid columns sized from what they show: the title and the formatted values, not the field's
// length (a date-time column of a date field, a two-letter code under a long title).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtPeer.h"
#include "platform/vcl/cxGrid.h"
#include "tests/support/Screenshot.h"

using namespace vcl;

namespace {

class ColumnWidthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Create<TForm>(nullptr);
    form->SetBounds(0, 0, 700, 200);
    table.FieldDefs().Add("DATA_HORA", data::ftDateTime);
    table.FieldDefs().Add("GO_CLIENTE", data::ftString, 2);
    table.FieldDefs().Add("VALOR_TOTAL_DA_NOTA", data::ftFloat);
    table.FieldDefs().Add("OBSERVACAO", data::ftString, 200);
    table.CreateDataSet();
    struct Row {
      double quando;
      const char* uf;
      double valor;
      const char* obs;
    };
    for (Row r : {Row{46097.6090, "GO", 1234567.5, "Entrega pela manhã"},
                  Row{46098.25, "SC", 15.25, "Sem observação"}}) {
      table.Append();
      table.FieldByName("DATA_HORA")->SetAsDateTime(rtl::TDateTime(r.quando));
      table.FieldByName("GO_CLIENTE")->SetAsString(r.uf);
      table.FieldByName("VALOR_TOTAL_DA_NOTA")->SetAsFloat(r.valor);
      table.FieldByName("OBSERVACAO")->SetAsString(r.obs);
      table.Post();
    }
    table.First();
    source.SetDataSet(&table);
  }
  void TearDown() override { form->Free(); }
  // The narrowest column that shows `text` whole in `font`.
  static int Needed(const QFont& font, const std::string& text) {
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
  }

  TForm* form = nullptr;
  data::TMemoryTable table;
  data::TDataSource source;
};

TEST_F(ColumnWidthTest, DataGridDefaultColumnsShowTitlesAndValuesWhole) {
  auto* grid = new TDBGrid(form);
  grid->SetParent(form);
  grid->SetAlign(alClient);
  grid->SetDataSource(&source);
  form->Show();
  auto* view = detail::WidgetOf<QTableView>(grid);
  ASSERT_EQ(grid->VisibleColumnCount(), 4);
  for (int c = 0; c < grid->VisibleColumnCount(); ++c) {
    TColumn* col = grid->VisibleColumn(c);
    SCOPED_TRACE(col->FieldName);
    EXPECT_GE(col->Width, Needed(view->horizontalHeader()->font(), col->TitleCaption()));
    for (int r = 0; r < grid->RowCount(); ++r)
      EXPECT_GE(col->Width, Needed(view->font(), grid->CellText(r, c))) << grid->CellText(r, c);
    EXPECT_EQ(view->columnWidth(c), col->Width);
  }
  // Not the 200 characters the observation field may hold.
  EXPECT_LT(grid->VisibleColumn(3)->Width, 200);
  testsupport::Screenshot(*form, "ColumnWidths");
}

TEST_F(ColumnWidthTest, GridPackColumnsWithoutAWidthFitTheirCaptionAndValues) {
  auto* grid = new TcxGrid(form);
  grid->SetParent(form);
  grid->SetAlign(alClient);
  auto* view = new TcxGridDBTableView(form);
  for (const char* field : {"DATA_HORA", "GO_CLIENTE", "VALOR_TOTAL_DA_NOTA"}) {
    TcxGridDBColumn* col = view->CreateColumn();
    col->FieldName = field;
    col->Width = 0;
  }
  TcxGridDBColumn* fixed = view->CreateColumn();
  fixed->FieldName = "OBSERVACAO";
  fixed->Width = 90;
  view->SetDataSource(&source);
  grid->SetActiveView(view);
  form->Show();
  QFont bold;
  bold.setBold(true);
  for (int c = 0; c < 3; ++c) {
    TcxGridDBColumn* col = view->VisibleColumns(c);
    SCOPED_TRACE(col->FieldName);
    EXPECT_GE(col->DisplayWidth(), Needed(bold, col->DisplayCaption()));
    for (int r = 0; r < view->ViewRowCount(); ++r)
      EXPECT_GE(col->DisplayWidth(), Needed(QFont(), view->CellText(r, c))) << view->CellText(r, c);
  }
  EXPECT_EQ(fixed->DisplayWidth(), 90);
  EXPECT_EQ(view->ExportData().Widths.at(0), view->VisibleColumns(0)->DisplayWidth());
  testsupport::Screenshot(*form, "ColumnWidthsGridPack");
}

// A column given less than its texts need takes the room the grid has to spare (up to what it
// needs), also when the window grows later; without room it keeps the width it was given, and
// the width it was given is what the window still reads.
TEST_F(ColumnWidthTest, NarrowColumnsTakeTheRoomTheGridHasToSpare) {
  struct Grade {
    const char* nome;
    // On the window, the state column given 40 pixels and the observation column 60; answers
    // the observation column's width as the window reads it.
    std::function<QTableView*(TForm* janela, int& dado)> cria;
  };
  const std::vector<Grade> grades{
      {"dbgrid",
       [&](TForm* janela, int& dado) {
         auto* grid = new TDBGrid(janela);
         grid->SetParent(janela);
         grid->SetAlign(alClient);
         grid->AddColumn("GO_CLIENTE", "UF", 40);
         TColumn* obs = grid->AddColumn("OBSERVACAO", "Observação", 60);
         grid->SetDataSource(&source);
         dado = obs->Width;
         return detail::WidgetOf<QTableView>(grid);
       }},
      {"cxgrid",
       [&](TForm* janela, int& dado) {
         auto* grid = new TcxGrid(janela);
         grid->SetParent(janela);
         grid->SetAlign(alClient);
         auto* view = new TcxGridDBTableView(janela);
         TcxGridDBColumn* uf = view->CreateColumn();
         uf->FieldName = "GO_CLIENTE";
         uf->Caption = "UF";
         uf->Width = 40;
         TcxGridDBColumn* obs = view->CreateColumn();
         obs->FieldName = "OBSERVACAO";
         obs->Caption = "Observação";
         obs->Width = 60;
         view->SetDataSource(&source);
         grid->SetActiveView(view);
         dado = obs->DisplayWidth();
         return detail::WidgetOf<QTableView>(grid);
       }},
  };
  for (const Grade& g : grades) {
    SCOPED_TRACE(g.nome);
    TForm* janela = Create<TForm>(nullptr);
    janela->SetBounds(0, 0, 90, 200);
    int dado = 0;
    QTableView* t = g.cria(janela, dado);
    janela->Show();
    const int precisa = Needed(t->font(), "Entrega pela manhã");
    EXPECT_EQ(t->columnWidth(0), 40);
    EXPECT_EQ(t->columnWidth(1), 60) << "no room to spare";
    janela->SetBounds(0, 0, 700, 200);
    EXPECT_GE(t->columnWidth(1), precisa) << "the window grew";
    EXPECT_LT(t->columnWidth(1), 360);
    EXPECT_EQ(t->columnWidth(0), 40) << "its texts fit already";
    EXPECT_EQ(dado, 60);
    testsupport::Screenshot(*janela, std::string("ColumnWidthsRoom_") + g.nome);
    janela->Free();
  }
}

}  // namespace
