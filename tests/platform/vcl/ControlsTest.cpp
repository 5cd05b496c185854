#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QEvent>

#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/cxEditors.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/QtPeer.h"
#include "platform/vcl/Simulate.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Create<TForm>(nullptr);
    Application->OnException = [this](TObject*, const std::exception& e) {
      errors.push_back(e.what());
    };
  }
  void TearDown() override {
    form->Free();
    Application->OnException = nullptr;
  }
  template <class T>
  T* Add(TWinControl* parent = nullptr) {
    auto* c = new T(form);
    c->SetParent(parent ? parent : form);
    return c;
  }
  TForm* form = nullptr;
  std::vector<std::string> errors;
};

// The tool-bar layout the windows run: by Tag 0, 1, 2 ... visible ones side by side.
void LayOutByTag(TToolBar* bar) {
  int p = 0;
  for (int i = 0; i < bar->ControlCount(); ++i)
    for (TControl* c : bar->ControlList())
      if (c->Tag() == i) {
        if (c->Visible()) {
          c->SetLeft(p);
          p += c->Width();
        }
        break;
      }
}

TEST_F(ControlsTest, ToolBarOrdersButtonsByTag) {
  auto* bar = Add<TToolBar>();
  std::vector<TSpeedButton*> b;
  for (int tag : {2, 0, 3, 1}) {
    auto* sb = Add<TSpeedButton>(bar);
    sb->SetTag(tag);
    sb->SetWidth(70);
    b.push_back(sb);
  }
  b[2]->SetVisible(false);  // Tag 3 hidden
  LayOutByTag(bar);
  std::vector<std::intptr_t> tags;
  for (TControl* c : bar->Ordered()) tags.push_back(c->Tag());
  EXPECT_EQ(tags, (std::vector<std::intptr_t>{0, 1, 2}));
  EXPECT_EQ(b[1]->Left(), 0);
  EXPECT_EQ(b[3]->Left(), 70);
  EXPECT_EQ(b[0]->Left(), 140);
}

TEST_F(ControlsTest, PageControlHidesTabsAndMovesOffAHiddenActivePage) {
  auto* pc = Add<TPageControl>();
  std::vector<TTabSheet*> sheets;
  for (const char* caption : {"Geral", "Itens", "Impostos"}) {
    auto* ts = new TTabSheet(form);
    ts->SetCaption(caption);
    ts->SetPageControl(pc);
    sheets.push_back(ts);
  }
  EXPECT_EQ(pc->PageCount(), 3);
  EXPECT_EQ(pc->ActivePage(), sheets[0]);
  int changes = 0;
  pc->OnChange = [&](TObject*) { ++changes; };
  sheets[0]->SetTabVisible(false);
  EXPECT_EQ(pc->ActivePage(), sheets[1]);
  EXPECT_EQ(sheets[2]->TabIndex(), 1);
  EXPECT_EQ(changes, 0);  // a program's change is silent
  bool allow = false;
  pc->OnChanging = [&](TObject*, bool& a) { a = allow; };
  EXPECT_FALSE(pc->UserSelectTab(sheets[2]));
  EXPECT_EQ(pc->ActivePage(), sheets[1]);
  allow = true;
  EXPECT_TRUE(pc->UserSelectTab(sheets[2]));
  EXPECT_EQ(pc->ActivePageIndex(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(pc->UserSelectTab(sheets[0]));  // hidden tab cannot be clicked
}

TEST_F(ControlsTest, CheckBoxClickRunsOnProgramAndUserChange) {
  auto* cb = Add<TCheckBox>();
  int clicks = 0;
  cb->OnClick = [&](TObject*) { ++clicks; };
  cb->SetChecked(true);
  cb->SetChecked(true);
  EXPECT_EQ(clicks, 1);
  UserClick(cb);
  EXPECT_FALSE(cb->Checked());
  EXPECT_EQ(clicks, 2);
  cb->SetEnabled(false);
  UserClick(cb);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, RadioGroupItemsIndexAndDisabledItems) {
  auto* rg = Add<TRadioGroup>();
  rg->Items()->SetText("Todos\nAbertos\nFechados");
  rg->SetColumns(2);
  int clicks = 0;
  rg->OnClick = [&](TObject*) { ++clicks; };
  EXPECT_EQ(rg->ItemIndex(), -1);
  rg->SetItemIndex(1);
  EXPECT_EQ(clicks, 1);
  rg->SetItemEnabled(2, false);
  rg->UserSelect(2);
  EXPECT_EQ(rg->ItemIndex(), 1);
  rg->UserSelect(0);
  EXPECT_EQ(rg->ItemIndex(), 0);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ComboBoxUserPickRunsEventsProgramChangeDoesNot) {
  auto* cb = Add<TComboBox>();
  cb->SetStyle(csDropDownList);
  cb->Items()->Assign({"Normal", "Contingência", "Rascunho"});
  cb->SetItemData(2, 99);
  std::vector<std::string> log;
  cb->OnChange = [&](TObject*) { log.push_back("change " + cb->Text()); };
  cb->SetItemIndex(0);
  EXPECT_TRUE(log.empty());
  cb->SetItemEnabled(1, false);
  cb->UserSelect(1);
  EXPECT_EQ(cb->ItemIndex(), 0);
  cb->UserSelect(2);
  EXPECT_EQ(log, (std::vector<std::string>{"change Rascunho"}));
  EXPECT_EQ(cb->ItemData(cb->ItemIndex()), 99);
}

TEST_F(ControlsTest, ComboBoxPickClosesTheListBeforeTheChangeAndKeepsGreyedItemsPickable) {
  auto* cb = Add<TComboBox>();
  cb->SetStyle(csOwnerDrawFixed);
  cb->Items()->Assign({"Normal", "FS-DA", "EPEC"});
  cb->SetItemTextColor(1, clGray);
  EXPECT_EQ(cb->ItemTextColor(1), clGray);
  EXPECT_EQ(cb->ItemTextColor(0), clWindowText);
  std::vector<std::string> log;
  cb->OnCloseUp = [&](TObject*) {
    log.push_back("closeup " + cb->Text());
    if (cb->ItemIndex() == 1) {
      cb->SetItemIndex(0);  // a close-up handler may refuse the pick
      rtl::Abort();
    }
  };
  cb->OnChange = [&](TObject*) { log.push_back("change " + cb->Text()); };
  cb->UserSelect(2);
  cb->UserSelect(1);
  EXPECT_EQ(cb->ItemIndex(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"closeup EPEC", "change EPEC", "closeup FS-DA",
                                           "change Normal"}));
}

TEST_F(ControlsTest, EditChangeAndCharCase) {
  auto* e = Add<TEdit>();
  int changes = 0;
  e->OnChange = [&](TObject*) { ++changes; };
  e->SetText("abc");
  e->SetText("abc");
  EXPECT_EQ(changes, 1);
  e->SetCharCase(ecUpperCase);
  e->UserType("placa abc");
  EXPECT_EQ(e->Text(), "PLACA ABC");
  e->SetReadOnly(true);
  EXPECT_TRUE(e->ReadOnly());
  EXPECT_TRUE(e->Enabled());
}

TEST(MaskEdit, DelphiMasksBecomeQtMasks) {
  struct Case {
    std::string mask;
    std::string qt;
  };
  const Case cases[] = {
      {"!99/99/0000;1;_", "00/00/9999;_"},
      {"LLL 0A00;0;_", "AAA 9N99;_"},
      {"000\\-###\\-#######;0;_", "999-###-#######;_"},
      {">LLL-0000;1; ", ">AAA-9999; "},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(QtInputMaskFromEditMask(c.mask), c.qt);
  }
}

TEST_F(ControlsTest, MaskEditTextWithAndWithoutLiterals) {
  auto* keep = Add<TMaskEdit>();
  keep->SetEditMask("!99/99/0000;1;_");
  keep->SetText("25/12/2026");
  EXPECT_EQ(keep->Text(), "25/12/2026");
  auto* strip = Add<TMaskEdit>();
  strip->SetEditMask("LLL 0A00;0;_");
  strip->SetText("ABC 1D23");
  EXPECT_EQ(strip->Text(), "ABC1D23");
}

TEST_F(ControlsTest, RichEditKeepsColourAndStylePerLine) {
  auto* log = Add<TRichEdit>();
  log->SelAttributes().Color = clRed;
  log->SelAttributes().Style = fsBold;
  log->Lines()->Add("Erro na nota 123");
  log->AddLine("Nota 124 faturada", clGreen);
  ASSERT_EQ(log->Lines()->Count(), 2);
  EXPECT_EQ(log->Lines()->Get(0), "Erro na nota 123");
  EXPECT_EQ(log->LineAttributes(0).Color, clRed);
  EXPECT_EQ(log->LineAttributes(0).Style, static_cast<TFontStyles>(fsBold));
  EXPECT_EQ(log->LineAttributes(1).Color, clGreen);
  EXPECT_EQ(log->LineAttributes(1).Style, 0u);
  EXPECT_EQ(log->SelAttributes().Color, clRed);
}

// The memo and the rich edit are different widgets: each gets the scroll bars it is given.
TEST_F(ControlsTest, ScrollBarsOfMemoAndRichEdit) {
  for (TCustomMemo* m : {static_cast<TCustomMemo*>(Add<TMemo>()),
                         static_cast<TCustomMemo*>(Add<TRichEdit>())}) {
    SCOPED_TRACE(m->ClassName());
    m->SetScrollBars(ssVertical);
    auto* area = qobject_cast<QAbstractScrollArea*>(m->Peer()->widget.data());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    m->SetScrollBars(ssBoth);
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(m->ScrollBars(), ssBoth);
  }
}

TEST_F(ControlsTest, MemoLines) {
  auto* m = Add<TMemo>();
  EXPECT_EQ(m->Lines()->Count(), 0);
  m->Lines()->Add("um");
  m->Lines()->Add("dois");
  m->Lines()->Insert(0, "zero");
  m->Lines()->Delete(1);
  EXPECT_EQ(m->Text(), "zero\ndois");
  EXPECT_EQ(m->Lines()->IndexOf("DOIS"), 1);
}

// The caret of every kind of edit: placed after the last character ("à" counts once), kept
// inside the text, reported where it stands.
TEST_F(ControlsTest, CaretOfEditMemoAndRichEdit) {
  struct Caso {
    TCustomEdit* e;
    const char* texto;
    int fim;
  };
  const Caso casos[] = {
      {Add<TEdit>(), "Entregar à tarde", 16},
      {Add<TMemo>(), "Pallet\nDoca 3", 13},
      {Add<TRichEdit>(), "Observação", 10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.e->ClassName());
    c.e->SetText(c.texto);
    c.e->SetSelStart(3);
    EXPECT_EQ(c.e->SelStart(), 3);
    c.e->SetSelStart(1000);
    EXPECT_EQ(c.e->SelStart(), c.fim);
    c.e->SetSelStart(-2);
    EXPECT_EQ(c.e->SelStart(), 0);
  }
}

TEST_F(ControlsTest, SpinAndProgressAndDatePicker) {
  auto* s = Add<TSpinEdit>();
  s->SetMinValue(1);
  s->SetMaxValue(10);
  s->SetValue(50);
  EXPECT_EQ(s->Value(), 10);
  EXPECT_EQ(s->Text(), "10");
  auto* p = Add<TProgressBar>();
  p->SetMax(3);
  p->StepBy(2);
  p->StepBy(2);
  EXPECT_EQ(p->Position(), 3);
  auto* d = Add<TDateTimePicker>();
  int changes = 0;
  d->OnChange = [&](TObject*) { ++changes; };
  d->SetDateTime(rtl::EncodeDateTime(2026, 12, 17, 10, 30, 0, 0));
  EXPECT_EQ(d->Date(), rtl::EncodeDate(2026, 12, 17));
  EXPECT_NEAR(d->Time(), rtl::EncodeTime(10, 30, 0).Value, 1e-9);
  EXPECT_EQ(changes, 0);
  vcl::UserTypeDate(d, rtl::EncodeDate(2027, 1, 2));
  EXPECT_EQ(changes, 1);
}

// The grid pack's date editor may hold no date: its box is blank and its date 0.
TEST_F(ControlsTest, DateEditorCanBeEmpty) {
  auto* d = Add<TcxDateEdit>();
  EXPECT_FALSE(d->Empty());
  d->Clear();
  EXPECT_TRUE(d->Empty());
  EXPECT_EQ(d->DateTime().Value, 0);
  EXPECT_EQ(rtl::Trim(d->Text()), "");
  d->SetDate(rtl::EncodeDate(2026, 3, 16));
  EXPECT_FALSE(d->Empty());
  EXPECT_EQ(d->Text(), "16/03/2026");
}

TEST_F(ControlsTest, TimerFiresThroughDispatch) {
  auto* t = new TTimer(form);
  t->SetInterval(60000);
  int ticks = 0;
  t->OnTimer = [&](TObject*) {
    if (++ticks == 2) throw rtl::Exception("sem conexão");
  };
  EXPECT_TRUE(t->Running());
  t->Fire();
  t->Fire();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(errors, (std::vector<std::string>{"sem conexão"}));
  t->SetEnabled(false);
  EXPECT_FALSE(t->Running());
}

TEST_F(ControlsTest, PopupShortcutsOfTheFocusedControlAndTheForm) {
  form->Show();
  auto* grid = Add<TEdit>();
  auto* other = Add<TEdit>();
  auto* childMenu = new TPopupMenu(form);
  auto* formMenu = new TPopupMenu(form);
  std::vector<std::string> log;
  NewItem(form, childMenu->Items(), "Adiciona1", "&Adiciona", TextToShortCut("Ctrl+Ins"),
          [&](TObject*) { log.push_back("adiciona"); });
  auto* exclui = NewItem(form, childMenu->Items(), "Exclui1", "&Exclui", TextToShortCut("Ctrl+Del"),
                         [&](TObject*) { log.push_back("exclui"); });
  NewItem(form, formMenu->Items(), "Novo1", "&Novo", TextToShortCut("Ins"),
          [&](TObject*) { log.push_back("novo"); });
  NewItem(form, formMenu->Items(), "Grava1", "&Grava", TextToShortCut("Ctrl+S"),
          [&](TObject*) { log.push_back("grava"); });
  grid->SetPopupMenu(childMenu);
  form->SetPopupMenu(formMenu);
  UserKey(grid, VK_INSERT, ssCtrl);
  UserKey(grid, VK_DELETE, ssCtrl);
  UserKey(grid, VK_INSERT);
  UserKey(other, VK_DELETE, ssCtrl);  // not the other control's menu
  UserKey(other, 'S', ssCtrl);
  exclui->SetEnabled(false);
  UserKey(grid, VK_DELETE, ssCtrl);
  UserChoose(exclui);
  EXPECT_EQ(log, (std::vector<std::string>{"adiciona", "exclui", "novo", "grava"}));
}

TEST_F(ControlsTest, AlignedPanelsShareTheClientArea) {
  form->SetClientWidth(400);
  form->SetClientHeight(300);
  auto* top = Add<TPanel>();
  top->SetHeight(37);
  top->SetAlign(alTop);
  auto* bottom = Add<TPanel>();
  bottom->SetHeight(20);
  bottom->SetAlign(alBottom);
  auto* client = Add<TPanel>();
  client->SetAlign(alClient);
  EXPECT_EQ(top->Width(), 400);
  EXPECT_EQ(client->Top(), 37);
  EXPECT_EQ(client->Height(), 300 - 37 - 20);
  EXPECT_EQ(bottom->Top(), 280);
  top->SetVisible(false);
  EXPECT_EQ(client->Top(), 0);
}

TEST_F(ControlsTest, AlignedChildrenOfAGroupBoxStayBelowItsCaption) {
  form->SetClientWidth(400);
  form->SetClientHeight(300);
  auto* box = Add<TGroupBox>();
  box->SetBounds(10, 10, 200, 120);
  box->SetCaption("Transportadora");
  auto* label = new TLabel(form);
  label->SetParent(box);
  label->SetHeight(15);
  label->SetAlign(alTop);
  auto* memo = new TPanel(form);
  memo->SetParent(box);
  memo->SetAlign(alClient);
  EXPECT_GT(label->Top(), 0) << "the caption would be covered";
  EXPECT_GT(label->Left(), 0);
  EXPECT_LE(memo->Top() + memo->Height(), box->Height());
  EXPECT_LT(memo->Left() + memo->Width(), box->Width());
}

TEST(DialogsTest, ConfirmationWithACheckBox) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.AnswerChecked(mrYes, false).Answer(mrNo);
  bool draft = true;
  EXPECT_EQ(
      MessageDlgCheck("Transmitir as notas?", mtConfirmation, mbYesNo, "Modo Rascunho.", draft),
      mrYes);
  EXPECT_FALSE(draft);
  EXPECT_EQ(dialogs.Shown()[0].checkText, "Modo Rascunho.");
  EXPECT_TRUE(dialogs.Shown()[0].checked);
  EXPECT_EQ(
      MessageDlgCheck("Transmitir as notas?", mtConfirmation, mbYesNo, "Modo Rascunho.", draft),
      mrNo);
  EXPECT_FALSE(draft) << "left as shown";
}

TEST(DialogsTest, MessageBoxInputAndFileDialogs) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.Expect(DialogKind::MessageBox, IDNO)
      .AnswerText("Condição X")
      .Expect(DialogKind::InputBox, mrCancel)
      .AnswerText("/tmp/relatorio")
      .Expect(DialogKind::SaveFile, mrCancel)
      .AnswerText("/tmp/notas")
      .AnswerPrint(3);
  EXPECT_EQ(
      Application->MessageBox("Imprimir?", "Atenção", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2),
      IDNO);
  const ShownDialog& box = dialogs.Shown()[0];
  EXPECT_EQ(box.caption, "Atenção");
  EXPECT_EQ(box.type, mtConfirmation);
  EXPECT_EQ(box.defaultButton, mbNo);
  EXPECT_EQ(InputBox("Condições Especiais", "Informe:", "padrão"), "Condição X");
  EXPECT_EQ(InputBox("Condições Especiais", "Informe:", "padrão"), "padrão");
  TSaveDialog save(nullptr);
  save.DefaultExt = "xlsx";
  save.Filter = "Planilha|*.xlsx";
  EXPECT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/tmp/relatorio.xlsx");
  EXPECT_FALSE(save.Execute());
  std::string folder;
  EXPECT_TRUE(SelectDirectory("Pasta", "", folder));
  EXPECT_EQ(folder, "/tmp/notas");
  TPrintDialog print(nullptr);
  EXPECT_TRUE(print.Execute());
  EXPECT_EQ(print.Copies, 3);
}

// A save dialog's name typed without extension takes the extension of the file type chosen,
// or the default one when that type names none; a name with an extension keeps it.
TEST(DialogsTest, ANameWithoutExtensionTakesTheChosenTypesExtension) {
  struct Caso {
    const char* nome;
    int tipo;  // the filter entry chosen; 0: the one shown at first
    const char* arquivo;
  } casos[] = {
      {"/tmp/notas", 0, "/tmp/notas.xlsx"},
      {"/tmp/notas", 2, "/tmp/notas.xls"},
      {"/tmp/notas", 3, "/tmp/notas.Null"},
      {"/tmp/notas.csv", 1, "/tmp/notas.csv"},
      {"/tmp/pasta.v2/notas", 1, "/tmp/pasta.v2/notas.xlsx"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.tipo));
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerFile(c.nome, c.tipo);
    TSaveDialog save(nullptr);
    save.Filter = "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS|Todos|*.*";
    save.DefaultExt = "Null";
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, c.arquivo);
    EXPECT_EQ(save.FilterIndex, c.tipo ? c.tipo : 1);
  }
}

}  // namespace

namespace {

TEST_F(ControlsTest, ControlsOnHiddenPagesCannotTakeFocusUntilThePageShows) {
  form->Show();
  auto* pc = Add<TPageControl>();
  auto* geral = new TTabSheet(form);
  geral->SetPageControl(pc);
  auto* itens = new TTabSheet(form);
  itens->SetPageControl(pc);
  auto* e = new TEdit(form);
  e->SetParent(itens);
  EXPECT_TRUE(geral->Visible());
  EXPECT_FALSE(e->CanFocus());
  pc->SetActivePage(itens);
  EXPECT_FALSE(geral->Visible());
  EXPECT_TRUE(e->CanFocus());
}

TEST(CxEditors, ClassNamesAndKindsAsInThePack) {
  TForm form(nullptr);
  struct Case {
    TComponent* c;
    std::string name;
    bool customEdit;
  };
  const Case cases[] = {
      {new TcxDBMemo(&form), "TcxDBMemo", false},
      {new TcxDBDateEdit(&form), "TcxDBDateEdit", false},
      {new TcxDBCalcEdit(&form), "TcxDBCalcEdit", false},
      {new TcxDBCheckBox(&form), "TcxDBCheckBox", false},
      {new TcxRadioGroup(&form), "TcxRadioGroup", false},
      {new TDBComboBox(&form), "TDBComboBox", false},
      {new TDBEdit(&form), "TDBEdit", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.c->ClassName(), c.name);
    EXPECT_TRUE(c.c->InheritsFrom("TWinControl"));
    EXPECT_EQ(c.c->InheritsFrom("TCustomEdit"), c.customEdit);
    EXPECT_FALSE(c.c->InheritsFrom("TCustomCheckBox") && c.name != "TDBCheckBox");
  }
}

TEST(ClipboardTest, TextRoundTrip) {
  Clipboard()->SetAsText("Romaneio 1234");
  EXPECT_EQ(Clipboard()->AsText(), "Romaneio 1234");
}

TEST(ScreenTest, WaitCursorRestoresThePreviousOne) {
  {
    TWaitCursor wait;
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    {
      TWaitCursor sql(crSQLWait);
      EXPECT_EQ(Screen->Cursor(), crSQLWait);
    }
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
  }
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

}  // namespace

namespace {

TEST_F(ControlsTest, StringGridCellsAndSelection) {
  auto* g = Add<TStringGrid>();
  g->SetColCount(3);
  g->SetRowCount(4);
  g->SetCells(0, 0, "Nota");
  g->SetCells(1, 2, "1234");
  g->SetCells(9, 9, "fora");  // outside: ignored
  EXPECT_EQ(g->Cells(0, 0), "Nota");
  EXPECT_EQ(g->Cells(1, 2), "1234");
  EXPECT_EQ(g->Cells(2, 3), "");
  g->OnSelectCell = [](TObject*, int col, int, bool& can) { can = col != 2; };
  EXPECT_FALSE(g->UserSelectCell(0, 1)) << "fixed column";
  EXPECT_FALSE(g->UserSelectCell(2, 1)) << "refused by the window";
  EXPECT_TRUE(g->UserSelectCell(1, 2));
  EXPECT_EQ(g->Row(), 2);
}

}  // namespace

namespace {

TEST_F(ControlsTest, ListViewRowsColumnsChecksAndSelection) {
  auto* lv = Add<TListView>();
  lv->AddColumn("Nota", 80);
  lv->AddColumn("Situação", 120);
  lv->SetCheckboxes(true);
  for (const char* n : {"101", "102", "103"}) lv->AddItem(n)->AddSubItem("Autorizada");
  lv->Items(1)->SetSubItem(0, "Rejeitada");
  EXPECT_EQ(lv->ColumnCount(), 2);
  EXPECT_EQ(lv->Items(1)->SubItem(0), "Rejeitada");
  lv->Items(2)->SetChecked(true);
  EXPECT_TRUE(lv->Items(2)->Checked());
  EXPECT_FALSE(lv->Items(0)->Checked());
  std::vector<std::string> picked;
  lv->OnSelectItem = [&](TObject*, TListItem* i, bool) { picked.push_back(i->Caption()); };
  lv->UserClickItem(0);
  lv->UserClickItem(1);
  EXPECT_EQ(picked, (std::vector<std::string>{"101", "102"}));
  EXPECT_EQ(lv->SelCount(), 1);
  EXPECT_EQ(lv->Selected(), lv->Items(1));
  lv->Delete(0);
  EXPECT_EQ(lv->Count(), 2);
  EXPECT_EQ(lv->Items(0)->Index(), 0);
  EXPECT_EQ(lv->Items(0)->Caption(), "102");
}


TEST_F(ControlsTest, AControlBroughtToTheFrontCoversItsSiblingAndBackAgain) {
  auto* campo = Add<TEdit>();
  auto* dica = Add<TEdit>();
  auto* outroPai = Add<TPanel>();
  auto* alheio = Add<TEdit>(outroPai);
  EXPECT_TRUE(dica->InFrontOf(campo)) << "the one made last lies on top";
  dica->SendToBack();
  EXPECT_TRUE(campo->InFrontOf(dica));
  dica->BringToFront();
  EXPECT_TRUE(dica->InFrontOf(campo));
  EXPECT_FALSE(campo->InFrontOf(dica));
  EXPECT_FALSE(alheio->InFrontOf(campo)) << "controls of other parents are not stacked together";
  EXPECT_FALSE(campo->InFrontOf(nullptr));
}

// A control repainted while the program is busy paints itself at once; its siblings wait for
// their turn; a control not showing paints nothing.
TEST_F(ControlsTest, RepaintPaintsTheControlAloneAndNowhereWhenHidden) {
  form->SetBounds(0, 0, 400, 200);
  auto* painel = Add<TPanel>();
  painel->SetBounds(10, 10, 200, 40);
  painel->SetCaption("Aguarde, criando nota!");
  auto* vizinho = Add<TPanel>();
  vizinho->SetBounds(10, 100, 200, 40);
  form->Show();
  Application->ProcessMessages();
  struct Pinturas : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      n += e->type() == QEvent::Paint;
      return false;
    }
  } doPainel, doVizinho;
  detail::WidgetOf<QWidget>(painel)->installEventFilter(&doPainel);
  detail::WidgetOf<QWidget>(vizinho)->installEventFilter(&doVizinho);
  vizinho->SetCaption("mudou");  // waits for the event loop
  painel->Repaint();
  EXPECT_GE(doPainel.n, 1);
  EXPECT_EQ(doVizinho.n, 0);
  painel->SetVisible(false);
  doPainel.n = 0;
  painel->Repaint();
  EXPECT_EQ(doPainel.n, 0);
  form->Hide();
  vizinho->Repaint();
  EXPECT_EQ(doVizinho.n, 0) << "the window is hidden";
}

}  // namespace
