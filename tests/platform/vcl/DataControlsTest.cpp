#include <gtest/gtest.h>

#include <QWidget>
#include <chrono>

#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/cxEditors.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtPeer.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/Screenshot.h"

using namespace vcl;

namespace {

class DataControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Create<TForm>(nullptr);
    table.SetName("mCliente");
    table.FieldDefs().Add("CODIGO", data::ftInteger);
    table.FieldDefs().Add("NOME", data::ftString, 40);
    table.FieldDefs().Add("ATIVO", data::ftString, 1);
    table.FieldDefs().Add("TIPO", data::ftString, 1);
    table.FieldDefs().Add("CIDADE", data::ftInteger);
    table.CreateDataSet();
    AddRow(1, "Frigorífico Sul", "1", "F", 10);
    AddRow(2, "Distribuidora Norte", "0", "J", 20);
    AddRow(3, "Açougue Central", "1", "J", 10);
    table.First();
    source.SetDataSet(&table);
  }
  void TearDown() override { form->Free(); }
  void AddRow(int codigo, const std::string& nome, const std::string& ativo,
              const std::string& tipo, int cidade) {
    table.Append();
    table.FieldByName("CODIGO")->SetAsInteger(codigo);
    table.FieldByName("NOME")->SetAsString(nome);
    table.FieldByName("ATIVO")->SetAsString(ativo);
    table.FieldByName("TIPO")->SetAsString(tipo);
    table.FieldByName("CIDADE")->SetAsInteger(cidade);
    table.Post();
  }
  template <class T>
  T* Add(const std::string& field = "") {
    auto* c = new T(form);
    c->SetParent(form);
    if constexpr (std::is_base_of_v<TDBFieldBinding, T>) {
      c->SetDataSource(&source);
      c->SetDataField(field);
    }
    return c;
  }

  TForm* form = nullptr;
  data::TMemoryTable table;
  data::TDataSource source;
};

TEST_F(DataControlsTest, BoundEditFollowsTheRecordAndWritesThroughOnPost) {
  auto* e = Add<TDBEdit>("NOME");
  EXPECT_EQ(e->Text(), "Frigorífico Sul");
  table.Next();
  EXPECT_EQ(e->Text(), "Distribuidora Norte");
  e->UserType("Distribuidora Norte Ltda");
  EXPECT_EQ(table.State(), data::dsEdit);
  EXPECT_EQ(table.FieldByName("NOME")->AsString(), "Distribuidora Norte") << "not before post";
  table.Post();
  EXPECT_EQ(table.FieldByName("NOME")->AsString(), "Distribuidora Norte Ltda");
  EXPECT_EQ(e->Text(), "Distribuidora Norte Ltda");
}

TEST_F(DataControlsTest, LeavingTheEditWritesItsText) {
  form->Show();
  auto* e = Add<TDBEdit>("NOME");
  auto* other = Add<TEdit>();
  e->SetFocus();
  e->UserType("Novo nome");
  other->SetFocus();
  EXPECT_EQ(table.FieldByName("NOME")->AsString(), "Novo nome");
  table.Cancel();
  EXPECT_EQ(e->Text(), "Frigorífico Sul");
}

// Windows set their money formats once the record is there (a new record's defaults
// included): the edits must not keep the plain text they showed before.
TEST_F(DataControlsTest, AFormatSetOnAnOpenDatasetShowsInItsEditsAtOnce) {
  auto* cidade = Add<TDBEdit>("CIDADE");
  auto* nome = Add<TDBEdit>("NOME");
  EXPECT_EQ(cidade->Text(), "10");
  table.FieldByName("CIDADE")->SetDisplayFormat(",0.00");
  EXPECT_EQ(cidade->Text(), "10,00");
  EXPECT_EQ(nome->Text(), "Frigorífico Sul");
  table.Next();
  EXPECT_EQ(cidade->Text(), "20,00");
}

TEST_F(DataControlsTest, KeysTypedIntoAMaskedEditFillItsBlanksFromTheStart) {
  form->Show();
  auto* e = Add<TDBEdit>("NOME");
  e->SetEditMask(">LLLL000000-0;1;_");
  auto* other = Add<TEdit>();
  // Entered from the keyboard, or by a click anywhere past the blanks' start.
  for (bool clicada : {false, true}) {
    SCOPED_TRACE(clicada ? "clicked" : "entered");
    table.Edit();
    table.FieldByName("NOME")->Clear();
    if (clicada) UserClick(e);
    UserTypeChars(e, "mscu4657823");
    UserClick(other);
    EXPECT_EQ(table.FieldByName("NOME")->AsString(), "MSCU465782-3");
  }
}

TEST_F(DataControlsTest, ReadOnlyFieldOrDatasetRefusesTyping) {
  auto* e = Add<TDBEdit>("NOME");
  table.FieldByName("NOME")->SetReadOnly(true);
  e->UserType("xyz");
  EXPECT_EQ(e->Text(), "Frigorífico Sul");
  EXPECT_EQ(table.State(), data::dsBrowse);
  table.FieldByName("NOME")->SetReadOnly(false);
  source.AutoEdit = false;
  e->UserType("xyz");
  EXPECT_EQ(e->Text(), "Frigorífico Sul");
  EXPECT_EQ(table.State(), data::dsBrowse);
}

TEST_F(DataControlsTest, CheckBoxWithOneAndZero) {
  auto* c = Add<TDBCheckBox>("ATIVO");
  c->ValueChecked = "1";
  c->ValueUnchecked = "0";
  c->DataChange();
  EXPECT_TRUE(c->Checked());
  table.Next();
  EXPECT_FALSE(c->Checked());
  UserClick(c);
  EXPECT_TRUE(c->Checked());
  EXPECT_EQ(table.State(), data::dsEdit);
  EXPECT_EQ(table.FieldByName("ATIVO")->AsString(), "1");
  table.Edit();
  table.FieldByName("ATIVO")->Clear();
  EXPECT_EQ(c->State(), cbGrayed);
  table.Cancel();
  c->SetReadOnly(true);
  UserClick(c);
  EXPECT_EQ(table.FieldByName("ATIVO")->AsString(), "0");
  EXPECT_FALSE(c->Checked());
}

TEST_F(DataControlsTest, RadioGroupWritesTheValueOfTheChosenItem) {
  auto* rg = Add<TDBRadioGroup>();
  rg->Items()->SetText("Física\nJurídica");
  rg->Values = {"F", "J"};
  int clicks = 0;
  rg->OnClick = [&](TObject*) { ++clicks; };
  rg->SetDataField("TIPO");
  EXPECT_EQ(rg->ItemIndex(), 0);
  table.Next();
  EXPECT_EQ(rg->ItemIndex(), 1);
  EXPECT_EQ(clicks, 0) << "following the record is not a click";
  rg->UserSelect(0);
  EXPECT_EQ(table.FieldByName("TIPO")->AsString(), "F");
  EXPECT_EQ(clicks, 1);
  rg->SetReadOnly(true);
  rg->UserSelect(1);
  EXPECT_EQ(rg->ItemIndex(), 0);
  EXPECT_EQ(table.FieldByName("TIPO")->AsString(), "F");
}

TEST_F(DataControlsTest, LookupComboShowsListTextAndWritesTheKey) {
  data::TMemoryTable cities;
  cities.FieldDefs().Add("CODIGO", data::ftInteger);
  cities.FieldDefs().Add("NOME", data::ftString, 30);
  cities.CreateDataSet();
  for (auto [code, name] : {std::pair{10, "Chapecó"}, {20, "Concórdia"}}) {
    cities.Append();
    cities.FieldByName("CODIGO")->SetAsInteger(code);
    cities.FieldByName("NOME")->SetAsString(name);
    cities.Post();
  }
  data::TDataSource citySource(&cities);
  auto* lc = Add<TDBLookupComboBox>("CIDADE");
  lc->KeyField = "CODIGO";
  lc->ListField = "NOME";
  lc->SetListSource(&citySource);
  EXPECT_EQ(lc->ItemCount(), 2);
  EXPECT_EQ(lc->Text(), "Chapecó");
  EXPECT_EQ(cities.RecNo(), 2) << "reading the list does not move it";
  table.Next();
  EXPECT_EQ(lc->Text(), "Concórdia");
  lc->UserPick(0);
  EXPECT_EQ(table.FieldByName("CIDADE")->AsInteger(), 10);
  EXPECT_EQ(lc->KeyValue().AsString(), "10");
  lc->SetReadOnly(true);
  lc->UserPick(1);
  EXPECT_EQ(table.FieldByName("CIDADE")->AsInteger(), 10);
}

TEST_F(DataControlsTest, GridShowsRowsAndFollowsTheCursor) {
  auto* g = Add<TDBGrid>();
  g->SetDataSource(&source);
  EXPECT_EQ(g->RowCount(), 3);
  ASSERT_EQ(g->VisibleColumnCount(), 5);
  EXPECT_EQ(g->VisibleColumn(1)->TitleCaption(), "NOME");
  EXPECT_EQ(g->CellText(2, 1), "Açougue Central");
  table.Last();
  EXPECT_EQ(g->CurrentRow(), 2);
  g->UserClickCell(0, 1);
  EXPECT_EQ(table.RecNo(), 1);
  EXPECT_EQ(g->SelectedField()->FieldName(), "NOME");
  g->VisibleColumn(0)->Visible = false;
  g->ColumnsChanged();
  EXPECT_EQ(g->CellText(0, 0), "Frigorífico Sul");
}

// Tab writes a cell and opens the next one's editor on that cell's own value: leaving it again
// keeps the value.
TEST_F(DataControlsTest, GridTabOpensTheNextCellsEditorOnItsValue) {
  auto* g = Add<TDBGrid>();
  g->AddColumn("NOME", "Nome", 200);
  g->AddColumn("CIDADE", "Cidade", 60);
  g->SetOptions(g->Options() | dgEditing);
  g->SetDataSource(&source);
  form->Show();
  g->UserEditCell(0, 0, "Frigorífico Sul Ltda\t\t");
  if (table.Editing()) table.Post();
  table.First();
  EXPECT_EQ(table.FieldByName("NOME")->AsString(), "Frigorífico Sul Ltda");
  EXPECT_FALSE(table.FieldByName("CIDADE")->IsNull());
  EXPECT_EQ(table.FieldByName("CIDADE")->AsInteger(), 10);
}

TEST_F(DataControlsTest, GridTitleClickMultiSelectAndCellColours) {
  auto* g = Add<TDBGrid>();
  g->AddColumn("CODIGO", "Código", 50);
  g->AddColumn("NOME", "Nome", 200);
  g->SetOptions(g->Options() | dgMultiSelect | dgRowSelect);
  g->SetDataSource(&source);
  std::vector<std::string> titles;
  g->OnTitleClick = [&](TColumn* c) { titles.push_back(c->FieldName); };
  g->UserClickTitle(1);
  EXPECT_EQ(titles, (std::vector<std::string>{"NOME"}));
  g->UserClickCell(2, 0, ssCtrl);
  g->UserClickCell(0, 0, ssCtrl);
  ASSERT_EQ(g->SelectedRows().Count(), 2);
  EXPECT_EQ(table.IndexOfBookmark(g->SelectedRows().Items(0)), 2) << "in the order marked";
  EXPECT_EQ(table.IndexOfBookmark(g->SelectedRows().Items(1)), 0);
  EXPECT_TRUE(g->SelectedRows().CurrentRowSelected());
  g->UserClickCell(2, 0, ssCtrl);
  EXPECT_EQ(g->SelectedRows().Count(), 1);
  g->OnDrawColumnCell = [&](TDBGrid*, TColumn*, bool, TCellStyle& s) {
    if (table.FieldByName("ATIVO")->AsString() == "0") s.FontColor = clRed;
  };
  g->SetBounds(0, 0, 300, 120);
  testsupport::Screenshot(*form, "DBGrid");
  EXPECT_EQ(g->CellStyle(1, 1).FontColor, clRed);
  EXPECT_NE(g->CellStyle(2, 1).FontColor, clRed);
  EXPECT_EQ(table.RecNo(), 3) << "painting does not move the cursor";
  g->UserClickCell(1, 0);
  EXPECT_EQ(g->SelectedRows().Count(), 0) << "a plain click clears the marks";
}

TEST_F(DataControlsTest, CheckColumnPostsAtOnceUnlessReadOnly) {
  auto* g = Add<TDBGrid>();
  TColumn* sel = g->AddColumn("ATIVO", "Sel", 30);
  sel->CheckBox = true;
  g->AddColumn("NOME");
  g->SetDataSource(&source);
  EXPECT_FALSE(g->CheckCell(1, 0));
  g->UserToggleCheck(1, 0);
  EXPECT_EQ(table.State(), data::dsBrowse);
  EXPECT_EQ(table.RecNo(), 2);
  EXPECT_EQ(table.FieldByName("ATIVO")->AsString(), "1");
  EXPECT_TRUE(g->CheckCell(1, 0));
  g->SetReadOnly(true);
  g->UserToggleCheck(1, 0);
  EXPECT_TRUE(g->CheckCell(1, 0));
}

TEST(DataGrid, HundredThousandRowsOpenWithoutAWidgetPerRow) {
  data::TMemoryTable big;
  big.FieldDefs().Add("ID", data::ftInteger);
  big.FieldDefs().Add("DESCRICAO", data::ftString, 30);
  big.CreateDataSet();
  big.DisableControls();
  for (int i = 0; i < 100000; ++i) {
    big.Append();
    big.FieldByName("ID")->SetAsInteger(i);
    big.FieldByName("DESCRICAO")->SetAsString("Item");
    big.Post();
  }
  big.EnableControls();
  big.First();
  data::TDataSource src(&big);
  auto* form = Create<TForm>(nullptr);
  auto* g = new TDBGrid(form);
  g->SetParent(form);
  g->SetBounds(0, 0, 400, 300);
  auto start = std::chrono::steady_clock::now();
  g->SetDataSource(&src);
  form->Show();
  Application->ProcessMessages();
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(g->RowCount(), 100000);
  EXPECT_EQ(g->CellText(99999, 0), "99999");
  EXPECT_LT(g->Peer()->widget->findChildren<QWidget*>().size(), 50);
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 2000);
  form->Free();
}

}  // namespace

namespace {

TEST_F(DataControlsTest, DataComboBoxWritesThePickedText) {
  auto* cb = Add<TDBComboBox>("TIPO");
  cb->Items()->Assign({"F", "J"});
  cb->SetStyle(csDropDownList);
  cb->DataChange();
  EXPECT_EQ(cb->ItemIndex(), 0);
  cb->UserSelect(1);
  EXPECT_EQ(table.FieldByName("TIPO")->AsString(), "J");
  EXPECT_EQ(cb->ItemIndex(), 1);
  cb->SetReadOnly(true);
  cb->UserSelect(0);
  EXPECT_EQ(table.FieldByName("TIPO")->AsString(), "J");
  EXPECT_EQ(cb->ItemIndex(), 1);
}

}  // namespace
