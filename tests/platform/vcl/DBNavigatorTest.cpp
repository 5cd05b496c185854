#include <gtest/gtest.h>

#include "platform/vcl/DBNavigator.h"
#include "platform/vcl/ScriptedResponder.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/Screenshot.h"

using namespace vcl;

namespace {

class DBNavigatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Create<TForm>(nullptr);
    Fill(table);
    source.SetDataSet(&table);
    nav = new TDBNavigator(form);
    nav->SetParent(form);
    nav->SetDataSource(&source);
  }
  static void Fill(data::TMemoryTable& t) {
    t.FieldDefs().Add("CODIGO", data::ftInteger);
    t.FieldDefs().Add("NOME", data::ftString, 20);
    t.CreateDataSet();
    int code = 1;
    for (const char* name : {"Costela", "Picanha", "Cupim"}) {
      t.Append();
      t.FieldByName("CODIGO")->SetAsInteger(code++);
      t.FieldByName("NOME")->SetAsString(name);
      t.Post();
    }
    t.First();
  }
  void TearDown() override { form->Free(); }
  // One character per button, first to refresh: 1 enabled, 0 disabled.
  std::string EnabledButtons() const {
    std::string s;
    for (int b = 0; b < NavigateBtnCount; ++b)
      s += nav->Buttons(static_cast<TNavigateBtn>(b))->Enabled() ? '1' : '0';
    return s;
  }
  void Click(TNavigateBtn b) { UserClick(nav->Buttons(b)); }

  TForm* form = nullptr;
  data::TMemoryTable table;
  data::TDataSource source;
  TDBNavigator* nav = nullptr;
};

TEST_F(DBNavigatorTest, ButtonsFollowThePositionAndState) {
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* enabled;  // first prior next last insert delete edit post cancel refresh
  };
  std::vector<Case> cases{
      {"first record", [] {}, "0011111001"},
      {"middle record", [&] { table.Next(); }, "1111111001"},
      {"last record", [&] { table.Last(); }, "1100111001"},
      {"editing", [&] { table.Edit(); }, "1100100110"},
      {"browsing again", [&] { table.Cancel(); }, "1100111001"},
      {"closed", [&] { table.Close(); }, "0000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(EnabledButtons(), c.enabled);
  }
}

TEST_F(DBNavigatorTest, ClicksMoveAndChangeTheRecords) {
  ScriptedResponder dialogs;
  Click(nbNext);
  EXPECT_EQ(table.RecNo(), 2);
  Click(nbLast);
  EXPECT_EQ(table.RecNo(), 3);
  Click(nbPrior);
  EXPECT_EQ(table.RecNo(), 2);
  Click(nbFirst);
  EXPECT_EQ(table.RecNo(), 1);
  Click(nbEdit);
  table.FieldByName("NOME")->SetAsString("Costela gaúcha");
  Click(nbCancel);
  EXPECT_EQ(table.FieldByName("NOME")->AsString(), "Costela");
  Click(nbInsert);
  EXPECT_EQ(table.State(), data::dsInsert);
  table.FieldByName("CODIGO")->SetAsInteger(4);
  table.FieldByName("NOME")->SetAsString("Fraldinha");
  Click(nbPost);
  EXPECT_EQ(table.State(), data::dsBrowse);
  EXPECT_EQ(table.RecordCount(), 4);
  int refreshed = 0;
  table.BeforeRefresh = [&](data::TDataSet&) { ++refreshed; };
  Click(nbRefresh);
  EXPECT_EQ(refreshed, 1);
  EXPECT_TRUE(dialogs.Shown().empty());
  testsupport::Screenshot(*form, "DBNavigator");
}

TEST_F(DBNavigatorTest, DeleteAsksFirstAndCanBeStopped) {
  struct Case {
    const char* name;
    bool confirm;
    bool abortBefore;
    std::vector<TModalResult> answers;
    int recordsLeft;
    std::vector<std::string> shown;
  };
  for (const Case& c : {Case{"refused", true, false, {mrCancel}, 3, {"Excluir registro?"}},
                        Case{"confirmed", true, false, {mrOk}, 2, {"Excluir registro?"}},
                        Case{"without confirmation", false, false, {}, 2, {}},
                        Case{"stopped before", true, true, {}, 3, {}}}) {
    SCOPED_TRACE(c.name);
    data::TMemoryTable rows;
    Fill(rows);
    data::TDataSource rowSource(&rows);
    nav->SetDataSource(&rowSource);
    ScriptedResponder dialogs;
    for (TModalResult r : c.answers) dialogs.Expect(DialogKind::MessageDlg, r);
    std::vector<TNavigateBtn> done;
    nav->ConfirmDelete = c.confirm;
    nav->BeforeAction = [&](TObject*, TNavigateBtn b) {
      if (c.abortBefore && b == nbDelete) rtl::Abort();
    };
    nav->OnClick = [&](TObject*, TNavigateBtn b) { done.push_back(b); };
    Click(nbDelete);
    EXPECT_EQ(rows.RecordCount(), c.recordsLeft);
    EXPECT_EQ(dialogs.Texts(), c.shown);
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(done.size(), c.recordsLeft == 2 ? 1u : 0u) << "OnClick only after the action";
    nav->SetDataSource(nullptr);
  }
}

TEST_F(DBNavigatorTest, HiddenButtonsLeaveTheWidthToTheOthers) {
  nav->SetVisibleButtons((1u << nbPrior) | (1u << nbNext) | (1u << nbPost));
  nav->SetBounds(0, 0, 100, 25);
  EXPECT_FALSE(nav->Buttons(nbFirst)->Visible());
  EXPECT_EQ(nav->Buttons(nbPrior)->Width(), 34);
  EXPECT_EQ(nav->Buttons(nbNext)->Left(), 34);
  EXPECT_EQ(nav->Buttons(nbPost)->Left() + nav->Buttons(nbPost)->Width(), 100);
}

}  // namespace
