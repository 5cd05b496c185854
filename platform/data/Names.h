#pragma once
// Database object, field and bind names: ASCII, compared without case.
#include <string>

namespace data {

inline char UpperChar(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

inline std::string UpperName(std::string s) {
  for (char& c : s) c = UpperChar(c);
  return s;
}

inline bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

// A name written into SQL text as a quoted identifier: "NOME", with any
// double quote in it doubled, so the name can never end the quotes early.
inline std::string QuotedName(const std::string& name) {
  std::string q = "\"";
  for (char c : name) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + '"';
}

}  // namespace data
