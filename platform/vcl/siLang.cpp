#include "platform/vcl/siLang.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Menus.h"

namespace vcl {

namespace {

int g_language = langPortuguese;

std::vector<TsiLang*>& Instances() {
  static std::vector<TsiLang*> list;
  return list;
}

}  // namespace

int ActiveLanguage() {
  return g_language;
}

void SetActiveLanguage(int language) {
  g_language = (language >= langPortuguese && language <= langEnglish) ? language : langPortuguese;
  for (TsiLang* t : Instances()) t->Translate();
}

TsiLang::TsiLang(TComponent* AOwner) : TComponent(AOwner) {
  Instances().push_back(this);
}

TsiLang::~TsiLang() {
  auto& list = Instances();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::string TsiLang::Pick(const Texts& t) {
  const std::string& s = t[static_cast<size_t>(g_language - 1)];
  return s.empty() ? t[0] : s;
}

void TsiLang::AddCaption(const std::string& component, Texts texts) {
  captions_[component] = std::move(texts);
}

void TsiLang::AddHint(const std::string& component, Texts texts) {
  hints_[component] = std::move(texts);
}

void TsiLang::AddString(const std::string& id, Texts texts) {
  strings_[id] = std::move(texts);
}

std::string TsiLang::GetText(const std::string& id) const {
  auto it = strings_.find(id);
  return it == strings_.end() ? "" : Pick(it->second);
}

void TsiLang::Translate() {
  TComponent* owner = Owner();
  if (!owner) return;
  for (const auto& [name, texts] : captions_) {
    TComponent* c = owner->FindComponent(name);
    if (auto* control = dynamic_cast<TControl*>(c))
      control->SetCaption(Pick(texts));
    else if (auto* item = dynamic_cast<TMenuItem*>(c))
      item->SetCaption(Pick(texts));
  }
  for (const auto& [name, texts] : hints_)
    if (auto* control = dynamic_cast<TControl*>(owner->FindComponent(name)))
      control->SetHint(Pick(texts));
}

}  // namespace vcl
