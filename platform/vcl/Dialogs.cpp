#include "platform/vcl/Dialogs.h"

#include "platform/vcl/EnvResponder.h"

#include <cctype>
#include <vector>

namespace vcl {

namespace {

TResponder* g_responder = nullptr;

TResponder& QtResponder() {
  // A program told to answer its dialogs from a file never waits for a person.
  static std::unique_ptr<TResponder> qt = [] {
    std::unique_ptr<TResponder> r = MakeEnvironmentResponder();
    return r ? std::move(r) : MakeQtResponder();
  }();
  return *qt;
}

std::string TypeCaption(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return "Aviso";
    case mtError:
      return "Erro";
    case mtInformation:
      return "Informação";
    case mtConfirmation:
      return "Confirmação";
    case mtCustom:
      break;
  }
  return Application->Title();
}

}  // namespace

std::vector<TMsgDlgBtn> TMsgDlgButtons::List() const {
  std::vector<TMsgDlgBtn> out;
  for (int b = mbYes; b <= mbClose; ++b)
    if (Contains(static_cast<TMsgDlgBtn>(b))) out.push_back(static_cast<TMsgDlgBtn>(b));
  return out;
}

TModalResult ModalResultOf(TMsgDlgBtn button) {
  switch (button) {
    case mbYes:
      return mrYes;
    case mbNo:
      return mrNo;
    case mbOK:
      return mrOk;
    case mbCancel:
      return mrCancel;
    case mbAbort:
      return mrAbort;
    case mbRetry:
      return mrRetry;
    case mbIgnore:
      return mrIgnore;
    case mbAll:
      return mrAll;
    case mbNoToAll:
      return mrNoToAll;
    case mbYesToAll:
      return mrYesToAll;
    case mbHelp:
      return mrHelp;
    case mbClose:
      return mrClose;
  }
  return mrNone;
}

std::string ButtonName(TMsgDlgBtn button) {
  static const char* names[] = {"Yes",    "No",  "OK",      "Cancel",   "Abort", "Retry",
                                "Ignore", "All", "NoToAll", "YesToAll", "Help",  "Close"};
  return names[button];
}

std::string KindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::MessageDlg:
      return "MessageDlg";
    case DialogKind::ShowMessage:
      return "ShowMessage";
    case DialogKind::MessageBox:
      return "MessageBox";
    case DialogKind::InputBox:
      return "InputBox";
    case DialogKind::OpenFile:
      return "OpenFile";
    case DialogKind::SaveFile:
      return "SaveFile";
    case DialogKind::SelectFolder:
      return "SelectFolder";
    case DialogKind::Print:
      return "Print";
    case DialogKind::PrinterSetup:
      return "PrinterSetup";
    case DialogKind::Exception:
      return "Exception";
    case DialogKind::ShowModal:
      return "ShowModal";
  }
  return "?";
}

TResponder& Responder() {
  return g_responder ? *g_responder : QtResponder();
}

TResponder* SetResponder(TResponder* responder) {
  TResponder* old = g_responder;
  g_responder = responder;
  return old;
}

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx) {
  // Delphi's default button: OK, else Yes, else the first one shown.
  std::vector<TMsgDlgBtn> list = Buttons.List();
  TMsgDlgBtn def = list.empty() ? mbOK : list.front();
  if (Buttons.Contains(mbOK))
    def = mbOK;
  else if (Buttons.Contains(mbYes))
    def = mbYes;
  return MessageDlg(Msg, DlgType, Buttons, HelpCtx, def);
}

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int,
               TMsgDlgBtn DefaultButton) {
  DialogRequest r;
  r.kind = DialogKind::MessageDlg;
  r.caption = TypeCaption(DlgType);
  r.text = Msg;
  r.type = DlgType;
  r.buttons = Buttons.List();
  if (r.buttons.empty()) r.buttons = {mbOK};
  r.defaultButton = DefaultButton;
  return Responder().Ask(r).result;
}

int MessageDlgCheck(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                    const std::string& CheckText, bool& Checked) {
  DialogRequest r;
  r.kind = DialogKind::MessageDlg;
  r.caption = TypeCaption(DlgType);
  r.text = Msg;
  r.type = DlgType;
  r.buttons = Buttons.List();
  if (r.buttons.empty()) r.buttons = {mbOK};
  r.defaultButton = Buttons.Contains(mbOK) ? mbOK : Buttons.Contains(mbYes) ? mbYes : r.buttons[0];
  r.checkText = CheckText;
  r.checked = Checked;
  DialogReply reply = Responder().Ask(r);
  Checked = reply.checked;
  return reply.result;
}

void ShowMessage(const std::string& Msg) {
  DialogRequest r;
  r.kind = DialogKind::ShowMessage;
  r.caption = Application->Title();
  r.text = Msg;
  r.type = mtCustom;
  r.buttons = {mbOK};
  Responder().Ask(r);
}

std::string InputBox(const std::string& Caption, const std::string& Prompt,
                     const std::string& Default) {
  DialogRequest r;
  r.kind = DialogKind::InputBox;
  r.caption = Caption;
  r.text = Prompt;
  r.value = Default;
  r.buttons = {mbOK, mbCancel};
  DialogReply reply = Responder().Ask(r);
  return reply.result == mrOk ? reply.value : Default;
}

bool SelectDirectory(const std::string& Caption, const std::string& Root, std::string& Directory) {
  DialogRequest r;
  r.kind = DialogKind::SelectFolder;
  r.caption = Caption;
  r.initialDir = Root;
  r.value = Directory;
  r.buttons = {mbOK, mbCancel};
  DialogReply reply = Responder().Ask(r);
  if (reply.result != mrOk) return false;
  Directory = reply.value;
  return true;
}

namespace {

// The extension the filter's entry (from 1) names: "xlsx" of "*.XLSX"; empty for a pattern
// that names none ("*.*", "*", several patterns).
std::string ExtensaoDoFiltro(const std::string& filtro, int entrada) {
  std::vector<std::string> partes;
  for (size_t de = 0;;) {
    const size_t barra = filtro.find('|', de);
    partes.push_back(
        filtro.substr(de, barra == std::string::npos ? std::string::npos : barra - de));
    if (barra == std::string::npos) break;
    de = barra + 1;
  }
  const size_t padrao = static_cast<size_t>(2 * entrada - 1);
  if (entrada < 1 || padrao >= partes.size()) return "";
  const std::string& p = partes[padrao];
  if (p.size() < 3 || p.compare(0, 2, "*.") != 0) return "";
  std::string extensao = p.substr(2);
  if (extensao.find_first_of("*?;. ") != std::string::npos) return "";
  for (char& c : extensao) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extensao;
}

}  // namespace

bool TOpenDialog::Run(DialogKind kind) {
  DialogRequest r;
  r.kind = kind;
  r.caption = Title;
  r.value = FileName;
  r.filter = Filter;
  r.filterIndex = FilterIndex;
  r.defaultExt = DefaultExt;
  r.initialDir = InitialDir;
  r.overwritePrompt = (Options & ofOverwritePrompt) != 0;
  r.buttons = {mbOK, mbCancel};
  DialogReply reply = Responder().Ask(r);
  if (reply.result != mrOk) return false;
  FileName = reply.value;
  if (reply.filterIndex > 0) FilterIndex = reply.filterIndex;
  // A name typed without extension gets the chosen filter's, as desktop programs do, or the
  // default one.
  if (!DefaultExt.empty() && !FileName.empty()) {
    size_t slash = FileName.find_last_of("/\\");
    size_t dot = FileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
      std::string extensao = ExtensaoDoFiltro(Filter, FilterIndex);
      if (extensao.empty()) extensao = DefaultExt[0] == '.' ? DefaultExt.substr(1) : DefaultExt;
      FileName += "." + extensao;
    }
  }
  return true;
}

bool TOpenDialog::Execute() {
  return Run(DialogKind::OpenFile);
}
bool TSaveDialog::Execute() {
  return Run(DialogKind::SaveFile);
}

bool TPrintDialog::Execute() {
  DialogRequest r;
  r.kind = DialogKind::Print;
  r.caption = Title;
  r.copies = Copies;
  r.printToFile = AllowPrintToFile;
  r.buttons = {mbOK, mbCancel};
  DialogReply reply = Responder().Ask(r);
  if (reply.result != mrOk) return false;
  Copies = reply.copies;
  PrintFileName = AllowPrintToFile ? reply.value : std::string();
  return true;
}

bool TPrinterSetupDialog::Execute() {
  DialogRequest r;
  r.kind = DialogKind::PrinterSetup;
  r.caption = Title;
  r.buttons = {mbOK, mbCancel};
  return Responder().Ask(r).result == mrOk;
}

}  // namespace vcl
