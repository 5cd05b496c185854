#pragma once
// A scripted responder whose answers a clerk gives at the keyboard. Every message box, input box
// and modal window the script answers is shown (offscreen too) in a modal loop of its own, so
// the window the clerk was in loses the focus and gets it back afterwards, as on a desktop; the
// script's answer is then typed: Enter for the default button, Esc for the button Esc stands
// for, the Alt letter of any other one (a click on it when it has none); an input box gets its
// text typed over the one it proposes. A modal window's step runs inside its loop, and the step
// must use the hands of platform/vcl/Simulate.h. File, folder and print dialogs are answered
// from the script without being shown.
//
// A dialog that comes back as soon as it was answered, before the test's hands did anything
// else, and that the script does not expect, fails the test as a loop, naming the dialog.
#include <string>

#include "platform/vcl/ScriptedResponder.h"

namespace testsupport {

class KeyboardResponder : public vcl::ScriptedResponder {
 public:
  vcl::DialogReply Ask(const vcl::DialogRequest& request) override;
  void RunModal(vcl::TForm& form) override;

 private:
  void CheckLoop(const vcl::DialogRequest& request);

  unsigned lastAction_ = ~0u;
  unsigned lastModalAction_ = ~0u;
  std::string lastModal_;
  vcl::DialogKind lastKind_ = vcl::DialogKind::MessageDlg;
  std::string lastText_;
  int repeats_ = 0;
};

}  // namespace testsupport
