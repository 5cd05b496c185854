#pragma once
// Message dialogs, input box, file/folder/print dialogs, and the responder every modal step
// goes through (the real one shows Qt dialogs; tests install a scripted one).
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

namespace vcl {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose
};

class TMsgDlgButtons {
 public:
  constexpr TMsgDlgButtons() = default;
  constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (TMsgDlgBtn b : buttons) bits_ |= 1u << b;
  }
  constexpr bool Contains(TMsgDlgBtn b) const { return (bits_ >> b) & 1u; }
  std::vector<TMsgDlgBtn> List() const;
  constexpr bool operator==(const TMsgDlgButtons&) const = default;

 private:
  unsigned bits_ = 0;
};

inline const TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline const TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

TModalResult ModalResultOf(TMsgDlgBtn button);
std::string ButtonName(TMsgDlgBtn button);  // "Yes", "OK" ...

// Windows message-box flags and results (the same numbers as the modal results).
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
              MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10,
              MB_ICONHAND = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
              MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = 0x40,
              MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// What the user is asked.
enum class DialogKind {
  MessageDlg,
  ShowMessage,
  MessageBox,
  InputBox,
  OpenFile,
  SaveFile,
  SelectFolder,
  Print,
  PrinterSetup,
  Exception,
  ShowModal
};
std::string KindName(DialogKind kind);

struct DialogRequest {
  DialogKind kind = DialogKind::MessageDlg;
  std::string caption;
  std::string text;
  TMsgDlgType type = mtInformation;
  std::vector<TMsgDlgBtn> buttons;
  TMsgDlgBtn defaultButton = mbOK;
  std::string value;       // input box default, file/folder name proposed
  std::string filter;      // file dialogs: "Text|*.txt|All|*.*"
  int filterIndex = 1;     // file dialogs: the filter entry chosen at first, from 1
  std::string defaultExt;  // file dialogs
  std::string initialDir;  // file and folder dialogs
  bool overwritePrompt = false;
  int copies = 1;         // print dialog
  bool printToFile = false;  // print dialog: printing to a file is offered
  std::string checkText;  // a message dialog with a check box under the text
  bool checked = false;   // its state when shown
};

struct DialogReply {
  TModalResult result = mrNone;  // mrOk/mrCancel for input and file dialogs
  std::string value;             // typed text, chosen file or folder, the print dialog's file
  int copies = 1;                // print dialog
  bool checked = false;          // the check box of a message dialog
  int filterIndex = 0;           // file dialogs: the filter entry chosen, from 1; 0: as shown
};

// A dialog the test script did not expect, or a script left unfinished. Never an rtl::Exception,
// so business code that catches those does not swallow it; event dispatch drops it silently
// because the script has reported it already.
class EScriptFailure : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class TResponder {
 public:
  virtual ~TResponder() = default;
  virtual DialogReply Ask(const DialogRequest& request) = 0;
  // Runs a modal show: returns once the form has a ModalResult and CloseModal accepted it.
  virtual void RunModal(TForm& form) = 0;
};

// The responder in force; the Qt one unless replaced.
TResponder& Responder();
// Installs a responder (nullptr puts the Qt one back); returns the one replaced.
TResponder* SetResponder(TResponder* responder);
std::unique_ptr<TResponder> MakeQtResponder();

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
               int HelpCtx = 0);
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
               TMsgDlgBtn DefaultButton);
// A message dialog with a check box under the text ("Modo Rascunho."); Checked goes in with
// the state shown and comes out with the user's choice.
int MessageDlgCheck(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                    const std::string& CheckText, bool& Checked);
void ShowMessage(const std::string& Msg);
// The typed text on OK, Default on Cancel.
std::string InputBox(const std::string& Caption, const std::string& Prompt,
                     const std::string& Default);
// True with the chosen folder in Directory.
bool SelectDirectory(const std::string& Caption, const std::string& Root, std::string& Directory);

class TCommonDialog : public TComponent {
  VCL_CLASS(TCommonDialog, TComponent)
 public:
  using TComponent::TComponent;
  virtual bool Execute() = 0;
  std::string Title;
};

enum TOpenOption : unsigned { ofOverwritePrompt = 1, ofFileMustExist = 2, ofPathMustExist = 4 };

class TOpenDialog : public TCommonDialog {
  VCL_CLASS(TOpenDialog, TCommonDialog)
 public:
  using TCommonDialog::TCommonDialog;
  bool Execute() override;
  std::string FileName;
  std::string Filter;
  int FilterIndex = 1;  // the entry of Filter shown at first, then the one chosen, from 1
  // A name typed without extension gets the chosen filter entry's extension when it names
  // one ("*.xlsx"), else this one; empty: the name stays as typed.
  std::string DefaultExt;
  std::string InitialDir;
  unsigned Options = 0;

 protected:
  bool Run(DialogKind kind);
};

class TSaveDialog : public TOpenDialog {
  VCL_CLASS(TSaveDialog, TOpenDialog)
 public:
  using TOpenDialog::TOpenDialog;
  bool Execute() override;
};

class TPrintDialog : public TCommonDialog {
  VCL_CLASS(TPrintDialog, TCommonDialog)
 public:
  using TCommonDialog::TCommonDialog;
  bool Execute() override;
  int Copies = 1;
  // With AllowPrintToFile the user may choose a file instead of the printer: its name, empty
  // for the printer.
  bool AllowPrintToFile = false;
  std::string PrintFileName;
};

class TPrinterSetupDialog : public TCommonDialog {
  VCL_CLASS(TPrinterSetupDialog, TCommonDialog)
 public:
  using TCommonDialog::TCommonDialog;
  bool Execute() override;
};

}  // namespace vcl
