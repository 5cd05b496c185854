#include "platform/vcl/ScriptedResponder.h"

#include <algorithm>

namespace vcl {

ScriptedResponder::ScriptedResponder() {
  previous_ = SetResponder(this);
}

ScriptedResponder::~ScriptedResponder() {
  SetResponder(previous_);
}

ScriptedResponder& ScriptedResponder::Answer(TModalResult result) {
  Step s;
  s.result = result;
  script_.push_back(std::move(s));
  return *this;
}

ScriptedResponder& ScriptedResponder::Expect(DialogKind kind, TModalResult result,
                                             const std::string& textPart) {
  Step s;
  s.anyKind = false;
  s.kind = kind;
  s.result = result;
  s.textPart = textPart;
  script_.push_back(std::move(s));
  return *this;
}

ScriptedResponder& ScriptedResponder::AnswerText(const std::string& value) {
  Step s;
  s.result = mrOk;
  s.hasValue = true;
  s.value = value;
  script_.push_back(std::move(s));
  return *this;
}

ScriptedResponder& ScriptedResponder::AnswerFile(const std::string& name, int filterIndex) {
  Step s;
  s.result = mrOk;
  s.hasValue = true;
  s.value = name;
  s.filterIndex = filterIndex;
  script_.push_back(std::move(s));
  return *this;
}

ScriptedResponder& ScriptedResponder::AnswerChecked(TModalResult result, bool checked) {
  Step s;
  s.result = result;
  s.hasChecked = true;
  s.checked = checked;
  script_.push_back(std::move(s));
  return *this;
}

ScriptedResponder& ScriptedResponder::AnswerPrint(int copies, const std::string& fileName) {
  Step s;
  s.anyKind = false;
  s.kind = DialogKind::Print;
  s.result = mrOk;
  s.copies = copies;
  if (!fileName.empty()) {
    s.hasValue = true;
    s.value = fileName;
  }
  script_.push_back(std::move(s));
  return *this;
}

ScriptedResponder& ScriptedResponder::Modal(const std::string& formName, ModalStep step) {
  Step s;
  s.modal = true;
  s.formName = formName;
  s.modalStep = std::move(step);
  script_.push_back(std::move(s));
  return *this;
}

void ScriptedResponder::Fail(const std::string& message) {
  failures_.push_back(message);
  if (OnFailure) OnFailure(message);
  throw EScriptFailure(message);
}

std::string ScriptedResponder::Describe(const DialogRequest& r) const {
  std::string buttons;
  for (TMsgDlgBtn b : r.buttons) buttons += (buttons.empty() ? "" : ",") + ButtonName(b);
  return KindName(r.kind) + " [" + r.caption + "] \"" + r.text + "\" (" + buttons + ")";
}

DialogReply ScriptedResponder::Ask(const DialogRequest& r) {
  return Match(r);
}

bool ScriptedResponder::Expects(const DialogRequest& r) const {
  if (script_.empty() || script_.front().modal) return false;
  const Step& step = script_.front();
  return (step.anyKind || step.kind == r.kind) &&
         (step.textPart.empty() || r.text.find(step.textPart) != std::string::npos);
}

bool ScriptedResponder::ExpectsModal(const TForm& form) const {
  if (script_.empty() || !script_.front().modal) return false;
  const std::string& name = script_.front().formName;
  return name.empty() || SameText(name, form.Name()) || SameText(name, form.ClassName());
}

DialogReply ScriptedResponder::Match(const DialogRequest& r) {
  shown_.push_back({r.kind, r.caption, r.text, r.type, r.buttons, r.defaultButton, r.value, "",
                    r.checkText, r.checked, r.filter, r.filterIndex, r.initialDir, r.defaultExt});
  if (script_.empty() || script_.front().modal) Fail("unexpected dialog: " + Describe(r));
  Step step = std::move(script_.front());
  script_.pop_front();
  if (!step.anyKind && step.kind != r.kind)
    Fail("expected " + KindName(step.kind) + ", was shown " + Describe(r));
  if (!step.textPart.empty() && r.text.find(step.textPart) == std::string::npos)
    Fail("expected a text with \"" + step.textPart + "\", was shown " + Describe(r));
  DialogReply reply;
  reply.result = step.result;
  reply.copies = step.kind == DialogKind::Print && !step.anyKind ? step.copies : r.copies;
  reply.value = step.hasValue ? step.value : r.value;
  reply.checked = step.hasChecked ? step.checked : r.checked;
  reply.filterIndex = step.filterIndex;
  bool offered = std::any_of(r.buttons.begin(), r.buttons.end(),
                             [&](TMsgDlgBtn b) { return ModalResultOf(b) == step.result; });
  if (!offered)
    Fail("answer " + std::to_string(step.result) + " is not a button of " + Describe(r));
  return reply;
}

ScriptedResponder::ModalStep ScriptedResponder::TakeModal(TForm& form) {
  shown_.push_back({DialogKind::ShowModal,
                      form.Caption(),
                      form.Name(),
                      mtCustom,
                      {},
                      mbOK,
                      "",
                      form.Name(),
                      "",
                      false,
                      "",
                      1,
                      "",
                    ""});
  std::string who = "ShowModal of " + form.ClassName() + " '" + form.Name() + "'";
  if (script_.empty() || !script_.front().modal) Fail("unexpected " + who);
  Step step = std::move(script_.front());
  script_.pop_front();
  if (!step.formName.empty() && !SameText(step.formName, form.Name()) &&
      !SameText(step.formName, form.ClassName()))
    Fail("expected ShowModal of '" + step.formName + "', was " + who);
  return std::move(step.modalStep);
}

void ScriptedResponder::RunModal(TForm& form) {
  for (;;) {
    ModalStep step = TakeModal(form);
    form.SetModalResult(mrNone);
    step(form);
    if (form.ModalResult() == mrNone)
      Fail("ShowModal of " + form.ClassName() + " '" + form.Name() +
           "' was left without a ModalResult");
    if (form.CloseModal()) return;
    // The form refused to close: the next modal step of the script carries on with it.
  }
}

std::vector<std::string> ScriptedResponder::Texts() const {
  std::vector<std::string> out;
  for (const ShownDialog& d : shown_) out.push_back(d.text);
  return out;
}

std::vector<TMsgDlgType> ScriptedResponder::ShownTypes(const std::string& textPart) const {
  std::vector<TMsgDlgType> out;
  for (const ShownDialog& d : shown_)
    if (d.text.find(textPart) != std::string::npos) out.push_back(d.type);
  return out;
}

void ScriptedResponder::Clear() {
  script_.clear();
  shown_.clear();
  failures_.clear();
}

}  // namespace vcl
