#pragma once
// Answers for a program that runs where no one sits at the screen (a test
// that runs the host as a process): with the setting ZELTA_RESPOSTAS_DIALOGOS
// naming a file, every dialog is answered from it by kind instead of shown.
// Each line is "<kind> <answer> [text]": the kind as KindName gives it (Print,
// PrinterSetup, MessageDlg, InputBox, ShowModal, ...), the answer OK, Cancel,
// Yes or No, the text what an input box or file dialog is given. A kind the
// file does not list is cancelled. A modal window answered OK has its default
// button clicked, so its own checks run. Every dialog is written, as
// "<kind>|<caption>|<text>|<answer>", to the file named with ".mostrados"
// appended, so the test sees what the clerk would have been shown.
#include <memory>
#include <string>

#include "platform/vcl/Dialogs.h"

namespace vcl {

// The responder of the setting, or nullptr when it is not set.
std::unique_ptr<TResponder> MakeEnvironmentResponder();

}  // namespace vcl
