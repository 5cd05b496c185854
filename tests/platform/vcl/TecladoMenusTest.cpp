// Menu shortcuts at the keyboard: pressed one after another, as a clerk presses them, each runs
// its item whether it belongs to the grid's menu or to the window's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/Grids.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/TeclaSistema.h"

using namespace vcl;
using testsupport::TeclaDoSistema;

TEST(TecladoMenus, EveryShortcutAMenuShowsRunsItsItem) {
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 400, 300);
  auto* edit = new TEdit(form);
  edit->SetParent(form);
  edit->SetAlign(alTop);
  auto* grade = new TStringGrid(form);
  grade->SetParent(form);
  grade->SetAlign(alClient);
  grade->SetColCount(3);
  grade->SetRowCount(6);
  std::vector<std::string> rodados;
  auto item = [&](TPopupMenu* menu, const char* texto) {
    NewItem(form, menu->Items(), "", texto, TextToShortCut(texto),
            [&rodados, texto](TObject*) { rodados.push_back(texto); });
  };
  auto* daGrade = new TPopupMenu(form);
  item(daGrade, "Ctrl+F");
  item(daGrade, "Ctrl+P");
  grade->SetPopupMenu(daGrade);
  auto* daJanela = new TPopupMenu(form);
  item(daJanela, "Ctrl+D");
  item(daJanela, "Ctrl+E");
  form->SetPopupMenu(daJanela);
  form->Show();

  for (Word k : {Word(VK_DOWN), Word(VK_DOWN)}) TeclaDoSistema(grade, k);
  for (char c : std::string("FPDE")) TeclaDoSistema(grade, static_cast<Word>(c), ssCtrl);
  for (char c : std::string("AB")) TeclaDoSistema(edit, static_cast<Word>(c));
  for (char c : std::string("DE")) TeclaDoSistema(edit, static_cast<Word>(c), ssCtrl);
  EXPECT_EQ(rodados, (std::vector<std::string>{"Ctrl+F", "Ctrl+P", "Ctrl+D", "Ctrl+E", "Ctrl+D",
                                               "Ctrl+E"}));
  EXPECT_EQ(edit->Text(), "ab");
  form->Free();
}
