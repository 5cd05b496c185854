#pragma once
// Keys as the window system delivers them: the window made active, the key sent to the widget
// that holds Qt's focus, through Qt's shortcut handling and the widgets' own key handling. The
// simulated keys of platform/vcl/Simulate.h go straight to a control's handlers; these show
// what a clerk at the keyboard gets.
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/cxGrid.h"

namespace testsupport {

// The key pressed and released while `form` is the active window, delivered to its focused
// widget (or the form when none has the focus).
void TeclaDoSistema(vcl::TForm& form, vcl::Word key, vcl::TShiftState shift = 0);
// The same after `alvo` took the focus as a click or a Tab gives it.
void TeclaDoSistema(vcl::TWinControl* alvo, vcl::Word key, vcl::TShiftState shift = 0);
// Characters typed one by one the same way.
void DigitaDoSistema(vcl::TWinControl* alvo, const std::string& texto);
// The grid's cell at shown row and column becomes the current one, the grid focused, as a
// click on it leaves it (the next key typed edits it).
void CelulaAtual(vcl::TcxGrid* grade, int linha, int coluna);
// The menu a right click on `alvo` opens, as it is drawn: each visible line's text ("" for a
// separator's line, the shortcut after a tab); the menu is closed again. Empty when no menu
// opened.
std::vector<std::string> MenuDeContexto(vcl::TWinControl* alvo);
// Every text Qt wrote to its message handler (warnings, debug lines) while this lives.
class MensagensQt {
 public:
  MensagensQt();
  ~MensagensQt();
  const std::vector<std::string>& Textos() const;
};

}  // namespace testsupport
