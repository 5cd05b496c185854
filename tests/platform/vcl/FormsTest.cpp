#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/FocusTarget.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;
using testsupport::ScriptedDialogs;

namespace {

// A child window that asks for one value.
class TF_Valor : public TForm {
 public:
  explicit TF_Valor(TComponent* owner) : TForm(owner) {
    SetName("F_Valor");
    SetCaption("Valor");
    E_Valor = new TEdit(this);
    E_Valor->SetName("E_Valor");
    E_Valor->SetParent(this);
    B_OK = new TButton(this);
    B_OK->SetName("B_OK");
    B_OK->SetCaption("&OK");
    B_OK->ModalResult = mrOk;
    B_OK->SetParent(this);
  }
  TEdit* E_Valor;
  TButton* B_OK;
};

// A small window built the way the module windows are.
class TF_Demo : public TForm {
 public:
  explicit TF_Demo(TComponent* owner) : TForm(owner) {
    SetName("F_Demo");
    SetCaption("Demonstração");
    SetKeyPreview(true);
    Panel_ToolBar = new TPanel(this);
    Panel_ToolBar->SetParent(this);
    Panel_ToolBar->SetAlign(alTop);
    Panel_ToolBar->SetHeight(37);
    B_Grava = new TSpeedButton(this);
    B_Grava->SetName("B_Grava");
    B_Grava->SetCaption("&Grava");
    B_Grava->SetParent(Panel_ToolBar);
    B_Grava->OnClick = [this](TObject*) { B_GravaClick(); };
    B_Sair = new TSpeedButton(this);
    B_Sair->SetName("B_Sair");
    B_Sair->SetCaption("&Sair");
    B_Sair->SetParent(Panel_ToolBar);
    B_Sair->OnClick = [this](TObject*) { Close(); };
    B_Grava->SetBounds(0, 5, 70, 26);
    B_Sair->SetBounds(70, 5, 70, 26);
    E_Nome = new TEdit(this);
    E_Nome->SetName("E_Nome");
    E_Nome->SetParent(this);
    E_Nome->SetBounds(10, 50, 200, 22);
    E_Codigo = new TEdit(this);
    E_Codigo->SetName("E_Codigo");
    E_Codigo->SetParent(this);
    E_Codigo->SetBounds(220, 50, 80, 22);
    M_Obs = new TMemo(this);
    M_Obs->SetName("M_Obs");
    M_Obs->SetParent(this);
    M_Obs->SetBounds(10, 80, 290, 80);
    C_Ativo = new TCheckBox(this);
    C_Ativo->SetName("C_Ativo");
    C_Ativo->SetParent(this);
    C_Ativo->SetCaption("Ativo");
    C_Ativo->SetBounds(10, 170, 100, 20);
    B_Valor = new TButton(this);
    B_Valor->SetName("B_Valor");
    B_Valor->SetParent(this);
    B_Valor->SetCaption("&Valor...");
    B_Valor->SetBounds(220, 170, 80, 26);
    B_Valor->OnClick = [this](TObject*) {
      auto* child = Create<TF_Valor>(this);
      if (child->ShowModal() == mrOk) valor = child->E_Valor->Text();
      child->Free();
    };
    PopupMenu3 = new TPopupMenu(this);
    Sair1 = NewItem(this, PopupMenu3->Items(), "Sair1", "&Sair", TextToShortCut("Esc"),
                    [this](TObject*) { B_Sair->Click(); });
    SetPopupMenu(PopupMenu3);
    OnKeyPress = [this](TObject*, char16_t& Key) {
      if (Key == u'\r') {
        SelectNext();
        Key = 0;
      }
    };
  }

  void B_GravaClick() {
    if (E_Nome->Text().empty()) {
      MessageDlg("Atenção! Informe o nome.", mtWarning, {mbOK}, 0);
      rtl::Abort();
    }
    if (MessageDlg("Confirma a gravação?", mtConfirmation, mbYesNo, 0) == mrYes) ++saved;
  }

  TPanel* Panel_ToolBar;
  TSpeedButton* B_Grava;
  TSpeedButton* B_Sair;
  TEdit* E_Nome;
  TEdit* E_Codigo;
  TMemo* M_Obs;
  TCheckBox* C_Ativo;
  TButton* B_Valor;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;
  int saved = 0;
  std::string valor;
};

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->OnException = [this](TObject*, const std::exception& e) {
      errors.push_back(e.what());
    };
    form = Create<TF_Demo>(nullptr);
  }
  void TearDown() override {
    form->Free();
    Application->OnException = nullptr;
  }
  TF_Demo* form = nullptr;
  std::vector<std::string> errors;
};

TEST_F(FormsTest, ConfirmationAnsweredYesThenNo) {
  ScriptedDialogs dialogs;
  dialogs.Expect(DialogKind::MessageDlg, mrYes, "Confirma").Answer(mrNo);
  form->E_Nome->SetText("Frigorífico");
  testsupport::Screenshot(*form, "F_Demo");
  UserClick(form->B_Grava);
  EXPECT_EQ(form->saved, 1);
  UserClick(form->B_Grava);
  EXPECT_EQ(form->saved, 1);
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  const ShownDialog& d = dialogs.Shown()[0];
  EXPECT_EQ(d.text, "Confirma a gravação?");
  EXPECT_EQ(d.type, mtConfirmation);
  EXPECT_EQ(d.caption, "Confirmação");
  EXPECT_EQ(d.buttons, (std::vector<TMsgDlgBtn>{mbYes, mbNo}));
  EXPECT_EQ(d.defaultButton, mbYes);
  EXPECT_TRUE(errors.empty());
}

TEST_F(FormsTest, AbortAfterWarningShowsNothingElse) {
  ScriptedDialogs dialogs;
  dialogs.Expect(DialogKind::MessageDlg, mrOk, "Informe o nome");
  UserClick(form->B_Grava);
  EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"Atenção! Informe o nome."}));
  EXPECT_EQ(form->saved, 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(FormsTest, PlainAbortIsSilent) {
  ScriptedDialogs dialogs;
  form->C_Ativo->OnClick = [](TObject*) { rtl::Abort(); };
  UserClick(form->C_Ativo);
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(FormsTest, UnexpectedErrorReachesApplicationHandler) {
  ScriptedDialogs dialogs;
  form->C_Ativo->OnClick = [](TObject*) { throw rtl::Exception("ORA-00001: chave duplicada"); };
  UserClick(form->C_Ativo);
  EXPECT_EQ(errors, (std::vector<std::string>{"ORA-00001: chave duplicada"}));
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FormsTest, WithoutHandlerTheErrorIsShown) {
  Application->OnException = nullptr;
  ScriptedDialogs dialogs;
  dialogs.Expect(DialogKind::Exception, mrOk, "falhou");
  form->C_Ativo->OnClick = [](TObject*) { throw std::runtime_error("falhou"); };
  UserClick(form->C_Ativo);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].type, mtError);
}

TEST_F(FormsTest, ModalChildFilledByTestStep) {
  ScriptedDialogs dialogs;
  dialogs.Modal("F_Valor", [](TForm& f) {
    f.Find<TEdit>("E_Valor")->UserType("42,50");
    UserClick(f.Find<TButton>("B_OK"));
  });
  UserClick(form->B_Valor);
  EXPECT_EQ(form->valor, "42,50");
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].kind, DialogKind::ShowModal);
  EXPECT_EQ(dialogs.Shown()[0].caption, "Valor");
}

TEST_F(FormsTest, ModalCancelledLeavesValueAlone) {
  ScriptedDialogs dialogs;
  dialogs.Modal("F_Valor", [](TForm& f) {
    f.Find<TEdit>("E_Valor")->UserType("7");
    f.Close();  // modal: ends with mrCancel
  });
  UserClick(form->B_Valor);
  EXPECT_EQ(form->valor, "");
}

TEST_F(FormsTest, UnexpectedDialogFailsTheScript) {
  ScriptedResponder dialogs;  // plain one: failures are collected, not reported to gtest
  form->E_Nome->SetText("x");
  UserClick(form->B_Grava);
  ASSERT_EQ(dialogs.Failures().size(), 1u);
  EXPECT_NE(dialogs.Failures()[0].find("Confirma a gravação?"), std::string::npos);
  EXPECT_TRUE(errors.empty());  // not mistaken for an error of the window
  EXPECT_THROW(MessageDlg("direto", mtWarning, {mbOK}), EScriptFailure);
}

TEST_F(FormsTest, AnswerMustBeAButtonOfTheDialog) {
  ScriptedResponder dialogs;
  dialogs.Answer(mrYes);
  EXPECT_THROW(MessageDlg("só OK", mtInformation, {mbOK}), EScriptFailure);
}

TEST_F(FormsTest, ModalOfVisibleFormIsRefused) {
  form->Show();
  EXPECT_THROW(form->ShowModal(), EInvalidOperation);
}

TEST_F(FormsTest, EnterMovesThroughTabOrderSkippingWhatCannotTakeFocus) {
  form->Show();
  form->E_Codigo->SetEnabled(false);
  form->C_Ativo->SetTabStop(false);
  form->E_Nome->SetFocus();
  UserKey(form, VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->M_Obs);
  UserKey(form, VK_RETURN);  // the window's handler takes Enter before the memo sees it
  EXPECT_EQ(form->ActiveControl(), form->B_Valor);
  EXPECT_EQ(form->M_Obs->Text(), "");
  ScriptedDialogs dialogs;  // Enter on a focused button presses it
  dialogs.Modal("F_Valor", [](TForm& f) { f.SetModalResult(mrCancel); });
  UserKey(form, VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->B_Valor);
  UserKey(form, VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->E_Nome);  // wraps
  form->E_Codigo->SetEnabled(true);
  form->E_Codigo->SetTabOrder(0);
  UserKey(form, VK_TAB, ssShift);
  EXPECT_EQ(form->ActiveControl(), form->E_Codigo);
}

TEST_F(FormsTest, EscAndEnterPressCancelAndDefaultButtons) {
  form->Show();
  form->SetPopupMenu(nullptr);  // Esc is not a menu shortcut here
  auto* ok = new TButton(form);
  ok->SetParent(form);
  ok->Default = true;
  auto* cancel = new TButton(form);
  cancel->SetParent(form);
  cancel->Cancel = true;
  std::vector<std::string> log;
  ok->OnClick = [&](TObject*) { log.push_back("ok"); };
  cancel->OnClick = [&](TObject*) { log.push_back("cancel"); };
  form->OnKeyPress = nullptr;
  form->E_Nome->SetFocus();
  UserKey(form, VK_RETURN);
  UserKey(form, VK_ESCAPE);
  form->M_Obs->SetFocus();
  UserKey(form, VK_RETURN);  // the memo keeps Enter
  EXPECT_EQ(log, (std::vector<std::string>{"ok", "cancel"}));
  EXPECT_EQ(form->M_Obs->Lines()->Count(), 2);
}

TEST_F(FormsTest, ShowingFocusesTheFirstControlInTabOrder) {
  form->E_Nome->SetVisible(false);
  form->Show();
  EXPECT_EQ(form->ActiveControl(), form->E_Codigo);
}

TEST_F(FormsTest, AltLetterPressesTheButtonItUnderlines) {
  ScriptedDialogs dialogs;
  dialogs.Answer(mrYes);
  form->Show();
  form->E_Nome->SetText("x");
  UserKey(form, 'G', ssAlt);  // "&Grava"
  EXPECT_EQ(form->saved, 1);
  form->B_Grava->SetEnabled(false);
  UserKey(form, 'G', ssAlt);
  EXPECT_EQ(form->saved, 1);
}

TEST_F(FormsTest, EnterAndExitRunAsFocusMoves) {
  form->Show();
  std::vector<std::string> log;
  form->E_Nome->OnExit = [&](TObject*) { log.push_back("exit nome"); };
  form->E_Codigo->OnEnter = [&](TObject*) { log.push_back("enter codigo"); };
  form->E_Nome->SetFocus();
  form->E_Codigo->SetFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"exit nome", "enter codigo"}));
  form->E_Codigo->SetVisible(false);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_THROW(form->E_Codigo->SetFocus(), EInvalidOperation);
}

TEST_F(FormsTest, AnExitThatRefusesKeepsTheFocus) {
  form->Show();
  form->E_Nome->OnExit = [](TObject*) { throw rtl::Exception("Nome obrigatório"); };
  form->E_Nome->SetFocus();
  EXPECT_THROW(form->E_Codigo->SetFocus(), rtl::Exception);
  EXPECT_EQ(form->ActiveControl(), form->E_Nome);
  UserKey(form, VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->E_Nome);
  UserKey(form->E_Codigo, 'A');
  EXPECT_EQ(form->ActiveControl(), form->E_Nome);
  EXPECT_EQ(form->E_Codigo->Text(), "") << "the key is dropped";
  ASSERT_GE(errors.size(), 2u);  // each attempt to leave shows the error again
  for (const std::string& e : errors) EXPECT_EQ(e, "Nome obrigatório");
}

// An exit handler may send the focus elsewhere, or keep it, as its VCL counterpart does:
// its choice wins over the move that made it run, and the control is left only once.
TEST_F(FormsTest, AnExitHandlerThatMovesTheFocusHasTheLastWord) {
  form->Show();
  std::vector<std::string> log;
  TWinControl* destino = nullptr;
  form->E_Nome->OnExit = [&](TObject*) {
    log.push_back("exit nome");
    if (destino) destino->SetFocus();
  };
  form->E_Codigo->OnEnter = [&](TObject*) { log.push_back("enter codigo"); };
  form->M_Obs->OnEnter = [&](TObject*) { log.push_back("enter obs"); };
  for (TWinControl* d : std::vector<TWinControl*>{form->M_Obs, form->E_Nome}) {
    SCOPED_TRACE(d->Name());
    log.clear();
    form->E_Nome->SetFocus();
    log.clear();
    destino = d;
    form->E_Codigo->SetFocus();
    destino = nullptr;
    EXPECT_EQ(form->ActiveControl(), d);
    std::vector<std::string> esperado{"exit nome"};
    if (d == form->M_Obs) esperado.push_back("enter obs");
    EXPECT_EQ(log, esperado);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(FormsTest, KeyDownPreviewCanSwallowAKey) {
  form->Show();
  std::vector<Word> seen;
  form->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
    seen.push_back(key);
    if (key == VK_F3) key = 0;
  };
  bool editSawF3 = false;
  form->E_Nome->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) editSawF3 = true;
  };
  UserKey(form->E_Nome, VK_F3);
  UserKey(form->E_Nome, VK_F5);
  EXPECT_EQ(seen, (std::vector<Word>{VK_F3, VK_F5}));
  EXPECT_FALSE(editSawF3);
}

TEST_F(FormsTest, KeyPressCanChangeTheCharacter) {
  form->Show();
  form->E_Nome->OnKeyPress = [](TObject*, char16_t& key) {
    if (key >= u'a' && key <= u'z') key = static_cast<char16_t>(key - 32);
  };
  UserTypeChars(form->E_Nome, "ab");
  EXPECT_EQ(form->E_Nome->Text(), "AB");
}

struct CloseCase {
  const char* name;
  bool canClose;
  TCloseAction action;
  bool visibleAfter;
  bool freed;
};

class CloseActions : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseActions, EscPressesSairAndTheFormDecides) {
  const CloseCase& c = GetParam();
  auto* form = Create<TF_Demo>(nullptr);
  bool destroyed = false;
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  form->OnCloseQuery = [&](TObject*, bool& can) { can = c.canClose; };
  form->OnClose = [&](TObject*, TCloseAction& a) { a = c.action; };
  form->Show();
  form->E_Nome->SetFocus();
  UserKey(form, VK_ESCAPE);
  Application->ProcessMessages();
  EXPECT_EQ(destroyed, c.freed);
  if (!c.freed) {
    EXPECT_EQ(form->Visible(), c.visibleAfter);
    form->Free();
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, CloseActions,
                         ::testing::Values(CloseCase{"Hide", true, caHide, false, false},
                                           CloseCase{"Refused", false, caHide, true, false},
                                           CloseCase{"None", true, caNone, true, false},
                                           CloseCase{"Free", true, caFree, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormLifecycle, EventsInOrder) {
  std::vector<std::string> log;
  struct TF_Log : TForm {
    TF_Log(TComponent* o, std::vector<std::string>* log) : TForm(o) {
      OnCreate = [log](TObject*) { log->push_back("create"); };
      OnShow = [log](TObject*) { log->push_back("show"); };
      OnActivate = [log](TObject*) { log->push_back("activate"); };
      OnClose = [log](TObject*, TCloseAction&) { log->push_back("close"); };
      OnDestroy = [log](TObject*) { log->push_back("destroy"); };
    }
  };
  ScriptedDialogs dialogs;
  dialogs.Modal("", [](TForm& f) { f.SetModalResult(mrOk); });
  auto* f = Create<TF_Log>(Application, &log);
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_FALSE(f->Visible());
  f->Free();
  EXPECT_EQ(log, (std::vector<std::string>{"create", "show", "activate", "close", "destroy"}));
}

TEST(FormLifecycle, RefusedModalCloseContinuesWithNextStep) {
  ScriptedDialogs dialogs;
  TForm f(nullptr);
  f.SetName("F_Pergunta");
  int asked = 0;
  f.OnCloseQuery = [&](TObject*, bool& can) {
    can = MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel,
                     0) != mrCancel;
    ++asked;
  };
  dialogs.Modal("F_Pergunta", [](TForm& f) { f.Close(); })
      .Answer(mrCancel)
      .Modal("F_Pergunta", [](TForm& f) { f.Close(); })
      .Answer(mrNo);
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_EQ(asked, 2);
}

// The close button of the title bar: a modal window asks its close check and ends with Cancel.
TEST(FormLifecycle, TheTitleBarsCloseButtonEndsAModalWindowWithCancel) {
  ScriptedDialogs dialogs;
  TForm f(nullptr);
  f.SetName("F_Fecha");
  int asked = 0;
  f.OnCloseQuery = [&](TObject*, bool& can) {
    ++asked;
    can = asked > 1;
  };
  dialogs.Modal("F_Fecha", [](TForm& f) { UserCloseWindow(&f); })
      .Modal("F_Fecha", [](TForm& f) { UserCloseWindow(&f); });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_EQ(asked, 2);
}

TEST(FormLifecycle, ApplicationOwnsAndFreesItsWindows) {
  TF_Demo* f = nullptr;
  Application->CreateForm(f);
  EXPECT_EQ(Application->FindComponent("F_Demo"), f);
  Application->DestroyComponents();
  EXPECT_EQ(Application->ComponentCount(), 0);
}

TEST(FormLifecycle, AMaximizedFormFillsTheScreensFreeArea) {
  TF_Demo* f = Create<TF_Demo>(nullptr);
  f->SetWindowState(wsMaximized);
  f->Show();
  EXPECT_EQ(f->WindowState(), wsMaximized);
  EXPECT_GE(f->Width(), Screen->Width() * 9 / 10);
  EXPECT_GE(f->Height(), Screen->Height() * 8 / 10);
  f->Free();
}

// A form that keeps its window's left edge at 20 or more, through its move message.
class TF_Margem : public TForm {
 public:
  explicit TF_Margem(TComponent* owner) : TForm(owner) {}
  void WMMove(int& left, int& top) override {
    ++mensagens;
    left = std::max(left, 20);
    (void)top;
  }
  int mensagens = 0;
};

// The move message hears of a clerk's drag and of the program's moves, and its answer places
// the window; a place it keeps is left as it was.
TEST(FormLifecycle, TheMoveMessagePlacesTheWindow) {
  TF_Margem* f = Create<TF_Margem>(nullptr);
  f->SetBounds(30, 40, 200, 100);
  f->Show();
  const std::pair<const char*, std::function<void(int, int)>> maneiras[] = {
      {"SetBounds", [&](int x, int y) { f->SetBounds(x, y, 200, 100); }},
      {"arrasto", [&](int x, int y) { UserMoveWindow(f, x, y); }}};
  for (const auto& [maneira, move] : maneiras) {
    f->mensagens = 0;
    move(50, 60);
    EXPECT_EQ(f->Left(), 50) << maneira;
    EXPECT_EQ(f->Top(), 60) << maneira;
    EXPECT_GE(f->mensagens, 1) << maneira;
    move(-5, 70);
    EXPECT_EQ(f->Left(), 20) << maneira;
    EXPECT_EQ(f->Top(), 70) << maneira;
  }
  f->Free();
}

TEST(FormLifecycle, ScreenshotHelperWritesAPng) {
  TF_Demo* f = Create<TF_Demo>(nullptr);
  auto path = std::filesystem::temp_directory_path() / "zelta_vcl_demo.png";
  ASSERT_TRUE(f->SaveScreenshot(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);
  f->Free();
}

}  // namespace

namespace {

// A window whose client size is set more than once before it is first shown (a derived dialog
// growing its base's height) must end with the last size asked for, shown or not.
struct ClientSizeCase {
  const char* name;
  bool menu;
  bool panels;
};

class ClientSizeSetTwice : public ::testing::TestWithParam<ClientSizeCase> {};

TEST_P(ClientSizeSetTwice, TheLastSizeHolds) {
  TForm* f = Create<TForm>(nullptr);
  if (GetParam().menu) {
    auto* menu = new TMainMenu(f);
    NewItem(f, menu->Items(), "Arquivo1", "&Arquivo", 0, nullptr);
    f->SetMenu(menu);
  }
  if (GetParam().panels) {
    auto* topo = new TPanel(f);
    topo->SetParent(f);
    topo->SetHeight(40);
    topo->SetAlign(alTop);
    auto* meio = new TPanel(f);
    meio->SetParent(f);
    meio->SetAlign(alClient);
  }
  f->SetClientWidth(560);
  f->SetClientHeight(170);
  f->SetClientWidth(480);
  f->SetClientHeight(200);
  EXPECT_EQ(f->ClientWidth(), 480);
  EXPECT_EQ(f->ClientHeight(), 200);
  f->Show();
  EXPECT_EQ(f->ClientWidth(), 480);
  EXPECT_EQ(f->ClientHeight(), 200);
  f->SetClientHeight(150);
  EXPECT_EQ(f->ClientHeight(), 150);
  f->Free();
}

INSTANTIATE_TEST_SUITE_P(Forms, ClientSizeSetTwice,
                         ::testing::Values(ClientSizeCase{"Plain", false, false},
                                           ClientSizeCase{"WithMenu", true, false},
                                           ClientSizeCase{"WithPanels", false, true},
                                           ClientSizeCase{"WithBoth", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// An exit handler can tell where the focus is going; outside one there is no target.
TEST_F(FormsTest, AnExitHandlerSeesWhereTheFocusIsGoing) {
  form->Show();
  TWinControl* visto = form;
  form->E_Nome->OnExit = [&](TObject*) { visto = ExitFocusTarget(form); };
  form->E_Nome->SetFocus();
  form->E_Codigo->SetFocus();
  EXPECT_EQ(visto, form->E_Codigo);
  EXPECT_EQ(ExitFocusTarget(form), nullptr);
}

// A container given the focus takes it itself, as a windowed control does: the field inside is
// neither entered then nor left when the focus moves on, so its exit does not run. A container
// that cannot take the focus refuses it and the focus stays where it was. Tab goes on from the
// container to its first field.
TEST_F(FormsTest, AContainerGivenTheFocusKeepsItOrRefusesIt) {
  struct Caso {
    const char* nome;
    bool grupo;            // a group box (else a panel)
    bool desabilitado;     // the container itself
    bool paiDesabilitado;  // the panel that holds it
  } const casos[] = {
      {"caixa de grupo", true, false, false},
      {"painel", false, false, false},
      {"caixa de grupo desabilitada", true, true, false},
      {"caixa de grupo num painel desabilitado", true, false, true},
  };
  form->Show();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto* pai = new TPanel(form);
    pai->SetParent(form);
    pai->SetBounds(320, 40, 300, 160);
    TWinControl* caixa = c.grupo ? static_cast<TWinControl*>(new TGroupBox(form))
                                 : static_cast<TWinControl*>(new TPanel(form));
    caixa->SetParent(pai);
    caixa->SetBounds(4, 4, 290, 150);
    auto* campo = new TEdit(form);
    campo->SetParent(caixa);
    campo->SetBounds(8, 20, 100, 22);
    campo->SetTabStop(true);
    auto* outro = new TEdit(form);
    outro->SetParent(caixa);
    outro->SetBounds(8, 50, 100, 22);
    std::vector<std::string> log;
    campo->OnEnter = [&](TObject*) { log.push_back("enter campo"); };
    campo->OnExit = [&](TObject*) { log.push_back("exit campo"); };
    caixa->SetEnabled(!c.desabilitado);
    pai->SetEnabled(!c.paiDesabilitado);
    UserClick(form->E_Nome);  // the clerk in another field, the window on the screen
    ASSERT_EQ(form->ActiveControl(), form->E_Nome);
    if (c.desabilitado || c.paiDesabilitado) {
      EXPECT_THROW(caixa->SetFocus(), EInvalidOperation);
      EXPECT_EQ(form->ActiveControl(), form->E_Nome);
    } else {
      caixa->SetFocus();
      EXPECT_EQ(form->ActiveControl(), caixa);
      form->E_Codigo->SetFocus();
      EXPECT_EQ(log, std::vector<std::string>{}) << "the field was never the focused one";
      caixa->SetFocus();
      UserKey(form, VK_TAB);
      EXPECT_EQ(form->ActiveControl(), campo);
      EXPECT_EQ(log, std::vector<std::string>{"enter campo"});
    }
    form->E_Nome->SetFocus();
    pai->Free();
  }
  EXPECT_TRUE(errors.empty());
}
