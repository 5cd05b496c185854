// Grid columns sized from what they show: the title and the formatted values, not the field's
// length (a date-time column of a date field, a two-letter code under a long title).
#include <gtest/gtest.h>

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

}  // namespace
