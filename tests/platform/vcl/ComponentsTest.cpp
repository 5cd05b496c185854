#include <gtest/gtest.h>

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/siLang.h"

using namespace vcl;

namespace {

class Probe : public TComponent {
 public:
  Probe(TComponent* owner, std::vector<std::string>* log, std::string name)
      : TComponent(owner), log_(log) {
    SetName(std::move(name));
  }
  ~Probe() override { log_->push_back(Name()); }

 private:
  std::vector<std::string>* log_;
};

TEST(Components, OwnerFreesOwnedLastCreatedFirst) {
  std::vector<std::string> freed;
  auto* owner = new Probe(nullptr, &freed, "owner");
  new Probe(owner, &freed, "a");
  auto* b = new Probe(owner, &freed, "b");
  new Probe(b, &freed, "b1");
  EXPECT_EQ(owner->ComponentCount(), 2);
  owner->Free();
  // Each is logged as its destructor starts, before what it owns goes.
  EXPECT_EQ(freed, (std::vector<std::string>{"owner", "b", "b1", "a"}));
}

TEST(Components, FreedComponentLeavesItsOwner) {
  std::vector<std::string> freed;
  Probe owner(nullptr, &freed, "owner");
  auto* a = new Probe(&owner, &freed, "a");
  a->Free();
  EXPECT_EQ(owner.ComponentCount(), 0);
  EXPECT_EQ(owner.FindComponent("a"), nullptr);
}

TEST(Components, FindComponentIgnoresCaseAndType) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetName("E_Nome");
  EXPECT_EQ(form.FindComponent("e_nome"), edit);
  EXPECT_EQ(form.Find<TEdit>("E_NOME"), edit);
  EXPECT_EQ(form.Find<TButton>("E_Nome"), nullptr);
  EXPECT_EQ(form.FindComponent(""), nullptr);
}

TEST(Components, ClassNameAndIsA) {
  TForm form(nullptr);
  struct Case {
    TComponent* c;
    std::string exact;
    std::vector<std::string> isA;
    std::vector<std::string> isNot;
  };
  std::vector<Case> cases = {
      {new TEdit(&form), "TEdit", {"TCustomEdit", "TWinControl", "TControl"}, {"TMemo"}},
      {new TMemo(&form), "TMemo", {"TCustomMemo", "TCustomEdit"}, {"TEdit"}},
      {new TMaskEdit(&form), "TMaskEdit", {"TCustomMaskEdit", "TCustomEdit"}, {"TEdit"}},
      {new TSpinEdit(&form), "TSpinEdit", {"TCustomEdit"}, {"TEdit"}},
      {new TRichEdit(&form), "TRichEdit", {"TCustomMemo", "TCustomEdit"}, {"TMemo"}},
      {new TRadioGroup(&form),
       "TRadioGroup",
       {"TCustomRadioGroup", "TCustomGroupBox"},
       {"TGroupBox"}},
      {new TSpeedButton(&form), "TSpeedButton", {"TGraphicControl"}, {"TButton", "TWinControl"}},
      {new TCheckBox(&form), "TCheckBox", {"TCustomCheckBox", "TButtonControl"}, {"TButton"}},
      {new TPanel(&form), "TPanel", {"TCustomPanel", "TCustomControl"}, {"TGroupBox"}},
      {new TMenuItem(&form), "TMenuItem", {"TComponent"}, {"TControl"}},
      {new TTimer(&form), "TTimer", {"TComponent"}, {"TControl"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exact);
    EXPECT_EQ(c.c->ClassName(), c.exact);
    EXPECT_TRUE(c.c->InheritsFrom(c.exact));
    EXPECT_TRUE(c.c->InheritsFrom("TComponent"));
    for (const auto& n : c.isA) EXPECT_TRUE(c.c->InheritsFrom(n)) << n;
    for (const auto& n : c.isNot) EXPECT_FALSE(c.c->InheritsFrom(n)) << n;
  }
}

TEST(Components, ObjectsOfOtherLayersOwnedByName) {
  std::vector<std::string> freed;
  struct Query {
    explicit Query(std::vector<std::string>* log) : log_(log) {}
    ~Query() { log_->push_back("query"); }
    std::vector<std::string>* log_;
    bool active = true;
  };
  auto* form = new TForm(nullptr);
  Query* q = Own<Query>(form, "Q_Romaneio", "TQuery", &freed);
  TComponent* c = form->FindComponent("q_romaneio");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ClassName(), "TQuery");
  EXPECT_EQ(OwnedObject<Query>(c), q);
  EXPECT_EQ(OwnedObject<int>(c), nullptr);
  form->Free();
  EXPECT_EQ(freed, (std::vector<std::string>{"query"}));
}

TEST(Controls, ParentFreesChildrenOwnedElsewhere) {
  TForm form(nullptr);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  auto* edit = new TEdit(&form);
  edit->SetName("E");
  edit->SetParent(panel);
  EXPECT_EQ(AllControls(&form), (std::vector<TControl*>{panel, edit}));
  panel->Free();
  EXPECT_EQ(form.FindComponent("E"), nullptr);
  EXPECT_EQ(form.ControlCount(), 0);
}

TEST(Controls, FreeNotificationClearsPopupMenuReference) {
  TForm form(nullptr);
  auto* menu = new TPopupMenu(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetPopupMenu(menu);
  menu->Free();
  EXPECT_EQ(edit->PopupMenu(), nullptr);
}

TEST(Colors, NamesValuesAndSystemColours) {
  struct Case {
    std::string text;
    TColor color;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {"clWhite", clWhite, 0xFFFFFF},      {"clRed", clRed, 0x0000FF},
      {"clNavy", clNavy, 0x800000},        {"clWindow", clWindow, 0xFFFFFF},
      {"clBtnFace", clBtnFace, 0xC8D0D4},  {"clMenu", clMenu, 0xC8D0D4},
      {"$00AEFFFF", 0x00AEFFFF, 0xAEFFFF}, {"clInactiveBorder", clInactiveBorder, 0xC8D0D4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringToColor(c.text), c.color);
    EXPECT_EQ(ColorToRGB(c.color), c.rgb);
    EXPECT_EQ(ColorToString(c.color), c.text);
  }
  EXPECT_EQ(RGB(255, 255, 174), 0x00AEFFFF);
  EXPECT_THROW(StringToColor("clNothing"), rtl::EConvertError);
}

TEST(Shortcuts, TextAndValue) {
  struct Case {
    std::string text;
    TShortCut value;
  };
  const Case cases[] = {
      {"Ins", VK_INSERT},
      {"Enter", VK_RETURN},
      {"Esc", VK_ESCAPE},
      {"F3", VK_F3},
      {"F9", VK_F9},
      {"Ctrl+S", static_cast<TShortCut>(scCtrl | 'S')},
      {"Ctrl+Del", static_cast<TShortCut>(scCtrl | VK_DELETE)},
      {"Ctrl+Ins", static_cast<TShortCut>(scCtrl | VK_INSERT)},
      {"Ctrl+Enter", static_cast<TShortCut>(scCtrl | VK_RETURN)},
      {"Alt+Enter", static_cast<TShortCut>(scAlt | VK_RETURN)},
      {"Alt+F4", static_cast<TShortCut>(scAlt | VK_F4)},
      {"Ctrl+F4", static_cast<TShortCut>(scCtrl | VK_F4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToShortCut(c.text), c.value);
    EXPECT_EQ(ShortCutToText(c.value), c.text);
  }
  EXPECT_EQ(TextToShortCut("Ctrl+Nothing"), scNone);
}

}  // namespace

namespace {

TEST(Translation, WindowTextsFollowTheActiveLanguage) {
  TForm form(nullptr);
  auto* sair = new TSpeedButton(&form);
  sair->SetName("B_Sair");
  sair->SetParent(&form);
  auto* item = NewItem(&form, nullptr, "Sair1", "&Sair");
  auto* lang = new TsiLang(&form);
  lang->AddCaption("B_Sair", {"&Sair", "&Salir", "E&xit"});
  lang->AddCaption("Sair1", {"&Sair", "&Salir", "E&xit"});
  lang->AddHint("B_Sair", {"Fechar a janela", "", "Close the window"});
  lang->AddString(
      "IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
  struct Case {
    int language;
    std::string caption, hint, text;
  };
  const Case cases[] = {
      {langSpanish, "&Salir", "Fechar a janela", "Desea borrar el registro?"},
      {langEnglish, "E&xit", "Close the window", "Do you delete record?"},
      {9, "&Sair", "Fechar a janela", "Deseja excluir registro?"},
      {langPortuguese, "&Sair", "Fechar a janela", "Deseja excluir registro?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    SetActiveLanguage(c.language);
    EXPECT_EQ(sair->Caption(), c.caption);
    EXPECT_EQ(item->Caption(), c.caption);
    EXPECT_EQ(sair->Hint(), c.hint);
    EXPECT_EQ(lang->GetText("IDS_0"), c.text);
  }
  EXPECT_EQ(ActiveLanguage(), langPortuguese);
  EXPECT_EQ(lang->GetText("IDS_9"), "");
}

}  // namespace
