#pragma once
// Window texts in the language chosen for the session: 1 Portuguese, 2 Spanish, 3 English.
// Each window keeps a table of its captions, hints and texts; changing the language
// re-translates every window.
#include <array>
#include <map>
#include <string>

#include "platform/vcl/Classes.h"

namespace vcl {

constexpr int langPortuguese = 1, langSpanish = 2, langEnglish = 3;

int ActiveLanguage();
// Unknown numbers fall back to Portuguese.
void SetActiveLanguage(int language);

class TsiLang : public TComponent {
  VCL_CLASS(TsiLang, TComponent)
 public:
  using Texts = std::array<std::string, 3>;  // Portuguese, Spanish, English

  explicit TsiLang(TComponent* AOwner);
  ~TsiLang() override;

  // Caption (controls, menu items) and hint of a component of the owner, by name.
  void AddCaption(const std::string& component, Texts texts);
  void AddHint(const std::string& component, Texts texts);
  // A text the window's code asks for by id ("IDS_0").
  void AddString(const std::string& id, Texts texts);
  // In the active language; the Portuguese text when the language has none; "" when unknown.
  std::string GetText(const std::string& id) const;
  // Puts the captions and hints of the active language on the owner's components.
  void Translate();

 private:
  static std::string Pick(const Texts& t);
  std::map<std::string, Texts> captions_, hints_, strings_;
};

}  // namespace vcl
