#include "platform/vcl/EnvResponder.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl {

namespace {

struct Answer {
  TModalResult result = mrCancel;
  std::string value;
};

TModalResult ResultNamed(const std::string& name) {
  if (name == "OK") return mrOk;
  if (name == "Yes") return mrYes;
  if (name == "No") return mrNo;
  return mrCancel;
}

std::string ResultName(TModalResult r) {
  switch (r) {
    case mrOk:
      return "OK";
    case mrYes:
      return "Yes";
    case mrNo:
      return "No";
    default:
      return "Cancel";
  }
}

class EnvironmentResponder final : public TResponder {
 public:
  explicit EnvironmentResponder(const std::string& file) : log_(file + ".mostrados") {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string kind, result;
      if (!(words >> kind >> result) || kind[0] == '#') continue;
      Answer a;
      a.result = ResultNamed(result);
      std::getline(words >> std::ws, a.value);
      answers_[kind] = a;
    }
  }

  DialogReply Ask(const DialogRequest& request) override {
    Answer a = Find(KindName(request.kind));
    DialogReply reply;
    reply.result = a.result;
    reply.value = a.value.empty() ? request.value : a.value;
    reply.copies = request.copies;
    reply.checked = request.checked;
    Record(KindName(request.kind), request.caption, request.text, a.result);
    return reply;
  }

  void RunModal(TForm& form) override {
    Answer a = Find(KindName(DialogKind::ShowModal));
    Record(KindName(DialogKind::ShowModal), form.Caption(), form.Name(), a.result);
    form.SetModalResult(mrNone);
    if (a.result == mrOk) {
      for (TControl* c : AllControls(&form))
        if (auto* b = dynamic_cast<TButton*>(c); b && b->Default && b->Enabled()) {
          b->Click();
          break;
        }
    }
    // A window whose own checks refused the answer is closed as cancelled,
    // never left waiting.
    if (form.ModalResult() == mrNone || !form.CloseModal()) {
      form.SetModalResult(mrCancel);
      form.CloseModal();
    }
  }

 private:
  Answer Find(const std::string& kind) const {
    auto it = answers_.find(kind);
    return it == answers_.end() ? Answer{} : it->second;
  }
  void Record(const std::string& kind, const std::string& caption, const std::string& text,
              TModalResult result) {
    std::ofstream(log_, std::ios::app) << kind << "|" << caption << "|" << text << "|"
                                       << ResultName(result) << "\n";
  }

  std::map<std::string, Answer> answers_;
  std::string log_;
};

}  // namespace

std::unique_ptr<TResponder> MakeEnvironmentResponder() {
  const char* file = std::getenv("ZELTA_RESPOSTAS_DIALOGOS");
  if (!file || !*file) return nullptr;
  return std::make_unique<EnvironmentResponder>(file);
}

}  // namespace vcl
