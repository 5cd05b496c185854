#pragma once
// The grid pack's own texts (empty-view text, default validation error...): built in English,
// replaced by the texts of one language of a translation file while a localizer is active.
#include <map>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Classes.h"

namespace vcl {

// A file that exists but cannot be opened or read.
class EFOpenError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// The text for an id ("scxGridNoDataInfoText"): the active localizer's, else the built-in one;
// an unknown id gives "".
std::string cxGetResourceString(const std::string& id);
// What an empty view shows.
std::string NoDataText();

// The translation file is an INI file: each section is one language (its name, e.g. a locale
// number, is the section's name), each entry an id and its text, optionally in double quotes.
// UTF-8 (with or without BOM), UTF-16 with BOM or Windows-1252.
class TcxLocalizer : public TComponent {
  VCL_CLASS(TcxLocalizer, TComponent)
 public:
  explicit TcxLocalizer(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
  ~TcxLocalizer() override;

  std::string FileName;
  // Reads FileName (raises EFOpenError when it cannot be read); the languages it defines
  // replace those held before.
  void LoadFromFile();
  void LoadFromFile(const std::string& fileName);

  int LanguageCount() const { return static_cast<int>(languages_.size()); }
  std::string LanguageName(int index) const;
  // 0-based position of the language among the file's sections; -1 (or past the end): none.
  int LanguageIndex() const { return languageIndex_; }
  void SetLanguageIndex(int index) { languageIndex_ = index; }
  // While active, the grid texts come from the chosen language (one localizer at a time).
  bool Active() const;
  void SetActive(bool active);
  // The chosen language's text for an id; false when it has none.
  bool Find(const std::string& id, std::string& text) const;

 private:
  struct Language {
    std::string name;
    std::map<std::string, std::string> texts;  // id in upper case
  };
  std::vector<Language> languages_;
  int languageIndex_ = 0;
};

}  // namespace vcl
