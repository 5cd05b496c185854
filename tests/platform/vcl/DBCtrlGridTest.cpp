#include <gtest/gtest.h>

#include "platform/vcl/DBCGrids.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/Screenshot.h"

using namespace vcl;

namespace {

const std::vector<std::string> kNames{"Costela", "Picanha", "Alcatra", "Fraldinha",
                                      "Cupim",   "Maminha", "Patinho", "Acém",
                                      "Músculo", "Cupim B", "Lagarto", "Coxão"};

class DBCtrlGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Create<TForm>(nullptr);
    table.FieldDefs().Add("CODIGO", data::ftInteger);
    table.FieldDefs().Add("NOME", data::ftString, 20);
    table.CreateDataSet();
    for (size_t i = 0; i < kNames.size(); ++i) {
      table.Append();
      table.FieldByName("CODIGO")->SetAsInteger(static_cast<int>(i) + 1);
      table.FieldByName("NOME")->SetAsString(kNames[i]);
      table.Post();
    }
    table.First();
    source.SetDataSet(&table);
    grid = new TDBCtrlGrid(form);
    grid->SetParent(form);
    grid->SetRowCount(8);
    grid->SetPanelHeight(30);
    edit = new TDBEdit(form);
    edit->SetParent(grid->Panel());
    edit->SetBounds(4, 4, 120, 22);
    edit->SetDataSource(&source);
    edit->SetDataField("NOME");
    label = new TLabel(form);
    label->SetParent(grid->Panel());
    label->SetBounds(130, 8, 80, 16);
    grid->OnPaintPanel = [this](TDBCtrlGrid*, int) {
      label->SetCaption("Item " + table.FieldByName("CODIGO")->AsString());
    };
    grid->SetDataSource(&source);
  }
  void TearDown() override { form->Free(); }
  // The edit's text in each row, "" for an empty row.
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (int r = 0; r < grid->RowCount(); ++r) out.push_back(grid->RowText(r, edit));
    return out;
  }
  std::vector<std::string> Names(int from, int count) const {
    return {kNames.begin() + from, kNames.begin() + from + count};
  }

  TForm* form = nullptr;
  data::TMemoryTable table;
  data::TDataSource source;
  TDBCtrlGrid* grid = nullptr;
  TDBEdit* edit = nullptr;
  TLabel* label = nullptr;
};

TEST_F(DBCtrlGridTest, EightRecordsAroundTheCurrentOne) {
  struct Case {
    const char* name;
    std::function<void()> move;
    int top;
    int panelIndex;
  };
  std::vector<Case> cases{
      {"opened", [] {}, 0, 0},
      {"within the window", [&] { table.SetRecNo(6); }, 0, 5},
      {"past the window", [&] { table.Last(); }, 4, 7},
      {"click on a row", [&] { grid->UserClickRow(1); }, 4, 1},
      {"back before the window", [&] { table.SetRecNo(3); }, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.move();
    EXPECT_EQ(grid->TopRecord(), c.top);
    EXPECT_EQ(grid->PanelIndex(), c.panelIndex);
    EXPECT_EQ(table.RecNo(), c.top + c.panelIndex + 1);
    EXPECT_EQ(Rows(), Names(c.top, 8));
    EXPECT_EQ(grid->RowText(3, label), "Item " + std::to_string(c.top + 4));
    EXPECT_EQ(edit->Text(), kNames[static_cast<size_t>(c.top + c.panelIndex)])
        << "the live controls show the current record";
  }
  testsupport::Screenshot(*form, "DBCtrlGrid");
}

TEST_F(DBCtrlGridTest, TypingStaysOnTheCurrentRowUntilPosted) {
  table.SetRecNo(2);
  grid->TopRecord();
  edit->UserType("Picanha nobre");
  EXPECT_EQ(table.State(), data::dsEdit);
  std::vector<std::string> expected = Names(0, 8);
  expected[1] = "Picanha nobre";
  EXPECT_EQ(Rows(), expected);
  table.Post();
  EXPECT_EQ(Rows(), expected);
  EXPECT_EQ(grid->RowRecord(7), 7);
}

TEST_F(DBCtrlGridTest, FewerRecordsThanRowsLeaveRowsEmpty) {
  data::TMemoryTable few;
  few.FieldDefs().Add("CODIGO", data::ftInteger);
  few.FieldDefs().Add("NOME", data::ftString, 20);
  few.CreateDataSet();
  for (int i = 0; i < 3; ++i) {
    few.Append();
    few.FieldByName("CODIGO")->SetAsInteger(i + 1);
    few.FieldByName("NOME")->SetAsString(kNames[static_cast<size_t>(i)]);
    few.Post();
  }
  few.Last();
  source.SetDataSet(&few);
  EXPECT_EQ(grid->TopRecord(), 0);
  EXPECT_EQ(grid->PanelIndex(), 2);
  EXPECT_EQ(grid->RowRecord(3), -1);
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"Costela", "Picanha", "Alcatra", "", "", "", "", ""}));
  grid->UserClickRow(5);  // an empty row
  EXPECT_EQ(few.RecNo(), 3);
  few.Close();
  EXPECT_EQ(grid->PanelIndex(), -1);
  EXPECT_EQ(grid->RowRecord(0), -1);
  source.SetDataSet(&table);
}

}  // namespace
