#include "platform/vcl/cxLocalizer.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

namespace vcl {

namespace {

TcxLocalizer* g_active = nullptr;

const std::map<std::string, std::string>& BuiltIn() {
  static const std::map<std::string, std::string> texts{
      {"SCXGRIDNODATAINFOTEXT", "<No data to display>"},
      {"SCXGRIDGROUPBYBOXCAPTION", "Drag a column header here to group by that column"},
      {"CXSEDITVALIDATEERRORTEXT", "Invalid input value. Use escape key to abandon changes."},
  };
  return texts;
}

bool IsUtf8(const std::string& s) {
  return rtl::Utf16ToUtf8(rtl::Utf8ToUtf16(s)) == s;
}

// The file's text as UTF-8.
std::string Decode(const std::string& bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::u16string u;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      u.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                        (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return rtl::Utf16ToUtf8(u);
  }
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return bytes.substr(3);
  return IsUtf8(bytes) ? bytes : rtl::Cp1252ToUtf8(bytes);
}

std::string TrimText(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

std::string cxGetResourceString(const std::string& id) {
  std::string text;
  if (g_active && g_active->Find(id, text)) return text;
  auto it = BuiltIn().find(rtl::UpperCase(id));
  return it == BuiltIn().end() ? "" : it->second;
}

std::string NoDataText() {
  return cxGetResourceString("scxGridNoDataInfoText");
}

TcxLocalizer::~TcxLocalizer() {
  if (g_active == this) g_active = nullptr;
}

void TcxLocalizer::LoadFromFile() {
  LoadFromFile(FileName);
}

void TcxLocalizer::LoadFromFile(const std::string& fileName) {
  std::string bytes;
  try {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::ios_base::failure("open");
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::ios_base::failure("read");
  } catch (const std::ios_base::failure&) {
    throw EFOpenError("Não foi possível abrir o arquivo \"" + fileName + "\".");
  }
  FileName = fileName;
  std::vector<Language> languages;
  std::istringstream lines(Decode(bytes));
  for (std::string line; std::getline(lines, line);) {
    line = TrimText(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      languages.push_back({TrimText(line.substr(1, line.size() - 2)), {}});
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos || languages.empty()) continue;
    std::string value = TrimText(line.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    languages.back().texts[rtl::UpperCase(TrimText(line.substr(0, eq)))] = value;
  }
  languages_ = std::move(languages);
}

std::string TcxLocalizer::LanguageName(int index) const {
  return index >= 0 && index < LanguageCount() ? languages_[static_cast<size_t>(index)].name : "";
}

bool TcxLocalizer::Active() const {
  return g_active == this;
}

void TcxLocalizer::SetActive(bool active) {
  if (active)
    g_active = this;
  else if (g_active == this)
    g_active = nullptr;
}

bool TcxLocalizer::Find(const std::string& id, std::string& text) const {
  if (languageIndex_ < 0 || languageIndex_ >= LanguageCount()) return false;
  const auto& texts = languages_[static_cast<size_t>(languageIndex_)].texts;
  auto it = texts.find(rtl::UpperCase(id));
  if (it == texts.end()) return false;
  text = it->second;
  return true;
}

}  // namespace vcl
