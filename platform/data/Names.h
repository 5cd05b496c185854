#pragma once
// Database object, field and bind names: ASCII, compared without case.
#include <string>
#include <vector>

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

// Index of a bind name among a statement's names (given with or without
// ':', any case); -1 when absent.
inline int IndexOfBind(const std::vector<std::string>& names, const std::string& name) {
  std::string n = name;
  if (!n.empty() && n[0] == ':') n.erase(0, 1);
  for (size_t i = 0; i < names.size(); ++i)
    if (SameName(names[i], n)) return static_cast<int>(i);
  return -1;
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
