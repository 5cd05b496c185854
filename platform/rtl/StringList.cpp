#include "platform/rtl/StringList.h"

#include <strings.h>

namespace rtl {

int TStringList::Add(const std::string& line) {
  lines_.push_back(line);
  return Count() - 1;
}

void TStringList::Insert(int index, const std::string& line) {
  lines_.insert(lines_.begin() + index, line);
}

void TStringList::Delete(int index) {
  lines_.erase(lines_.begin() + index);
}

int TStringList::IndexOf(const std::string& line) const {
  for (int i = 0; i < Count(); ++i)
    if (strcasecmp(lines_[i].c_str(), line.c_str()) == 0) return i;
  return -1;
}

std::string TStringList::Text() const {
  std::string out;
  for (const auto& l : lines_) {
    out += l;
    out += '\n';
  }
  return out;
}

void TStringList::SetText(const std::string& text) {
  lines_.clear();
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines_.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines_.push_back(cur);
}

std::string TStringList::Names(int i) const {
  const std::string& l = (*this)[i];
  size_t eq = l.find('=');
  return eq == std::string::npos ? std::string() : l.substr(0, eq);
}

std::string TStringList::ValueFromIndex(int i) const {
  const std::string& l = (*this)[i];
  size_t eq = l.find('=');
  return eq == std::string::npos ? std::string() : l.substr(eq + 1);
}

int TStringList::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    size_t eq = lines_[i].find('=');
    if (eq != std::string::npos && eq == name.size() &&
        strncasecmp(lines_[i].c_str(), name.c_str(), eq) == 0)
      return i;
  }
  return -1;
}

std::string TStringList::Values(const std::string& name) const {
  int i = IndexOfName(name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStringList::SetValue(const std::string& name, const std::string& value) {
  int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) Delete(i);
  } else if (i >= 0) {
    lines_[i] = name + "=" + value;
  } else {
    Add(name + "=" + value);
  }
}

}  // namespace rtl
