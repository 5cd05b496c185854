#pragma once
// A responder that answers from a script, in order, and records what the user was shown.
// Anything the script did not foresee is a failure: reported through OnFailure and raised as
// EScriptFailure, so nothing ever waits for a person.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Dialogs.h"

namespace vcl {

struct ShownDialog {
  DialogKind kind = DialogKind::MessageDlg;
  std::string caption;
  std::string text;
  TMsgDlgType type = mtInformation;
  std::vector<TMsgDlgBtn> buttons;
  TMsgDlgBtn defaultButton = mbOK;
  std::string value;     // proposed input text or file name
  std::string formName;  // ShowModal: the form's name
  std::string checkText;
  bool checked = false;
  // File dialogs: the filter, its entry chosen at first, the folder and the default extension.
  std::string filter;
  int filterIndex = 1;
  std::string initialDir;
  std::string defaultExt;
};

class ScriptedResponder : public TResponder {
 public:
  using ModalStep = std::function<void(TForm& form)>;

  // Installs itself as the responder; the destructor puts the previous one back.
  ScriptedResponder();
  ~ScriptedResponder() override;
  ScriptedResponder(const ScriptedResponder&) = delete;
  ScriptedResponder& operator=(const ScriptedResponder&) = delete;

  // The next dialog, of whatever kind, is answered with `result`.
  ScriptedResponder& Answer(TModalResult result);
  // The next dialog must be of `kind` (and contain `textPart` when given).
  ScriptedResponder& Expect(DialogKind kind, TModalResult result, const std::string& textPart = "");
  // The next input box, file or folder dialog is confirmed with this text.
  ScriptedResponder& AnswerText(const std::string& value);
  // The next file dialog is confirmed with this name, the filter's entry (from 1) chosen.
  ScriptedResponder& AnswerFile(const std::string& name, int filterIndex);
  // The next dialog is answered with `result`, its check box left as `checked`.
  ScriptedResponder& AnswerChecked(TModalResult result, bool checked);
  // The next print dialog is confirmed with this number of copies.
  // A print dialog answered with OK: the copies and, when given, the file printed to.
  ScriptedResponder& AnswerPrint(int copies, const std::string& fileName = "");
  // The next ShowModal (of the form named `formName`, or any form when empty) is handed to
  // `step`, which sets controls and clicks buttons; it must leave a ModalResult.
  ScriptedResponder& Modal(const std::string& formName, ModalStep step);

  DialogReply Ask(const DialogRequest& request) override;
  void RunModal(TForm& form) override;

  const std::vector<ShownDialog>& Shown() const { return shown_; }
  // Texts of everything shown, in order (ShowModal entries give the form's name).
  std::vector<std::string> Texts() const;
  // The types of the dialogs shown so far whose text has `textPart`, in order.
  std::vector<TMsgDlgType> ShownTypes(const std::string& textPart) const;
  int Pending() const { return static_cast<int>(script_.size()); }
  const std::vector<std::string>& Failures() const { return failures_; }
  void Clear();

  std::function<void(const std::string& message)> OnFailure;

 protected:
  // The script's answer to a dialog, checked against what it shows; records it as shown.
  DialogReply Match(const DialogRequest& request);
  // The script's step for a modal show of `form`, checked against it; records it as shown.
  ModalStep TakeModal(TForm& form);
  [[noreturn]] void Fail(const std::string& message);
  std::string Describe(const DialogRequest& r) const;
  // Whether the script's next step would answer this dialog, or this modal show.
  bool Expects(const DialogRequest& request) const;
  bool ExpectsModal(const TForm& form) const;

 private:
  struct Step {
    bool modal = false;
    bool anyKind = true;
    DialogKind kind = DialogKind::MessageDlg;
    TModalResult result = mrNone;
    std::string textPart;
    bool hasValue = false;
    std::string value;
    int copies = 1;
    int filterIndex = 0;
    bool hasChecked = false;
    bool checked = false;
    std::string formName;
    ModalStep modalStep;
  };
  std::deque<Step> script_;
  std::vector<ShownDialog> shown_;
  std::vector<std::string> failures_;
  TResponder* previous_ = nullptr;
};

}  // namespace vcl
