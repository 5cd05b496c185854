#pragma once
// An ordered list of text lines, also read as name=value pairs
// (SQL held line by line, connection parameters, memo lines, combo items).
#include <string>
#include <vector>

namespace rtl {

class TStringList {
 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string> lines) : lines_(lines) {}

  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }
  std::string& operator[](int i) { return lines_.at(static_cast<size_t>(i)); }
  const std::string& Strings(int i) const { return (*this)[i]; }

  int Add(const std::string& line);
  void Insert(int index, const std::string& line);
  void Delete(int index);
  void Clear() { lines_.clear(); }
  int IndexOf(const std::string& line) const;  // case-insensitive, -1 when absent

  // Lines joined with "\n" after each; setting splits on CR LF, LF or CR.
  std::string Text() const;
  void SetText(const std::string& text);

  // name=value lines; names compare case-insensitively.
  std::string Names(int i) const;
  std::string ValueFromIndex(int i) const;
  std::string Values(const std::string& name) const;
  void SetValue(const std::string& name, const std::string& value);  // empty value removes
  int IndexOfName(const std::string& name) const;

  const std::vector<std::string>& Lines() const { return lines_; }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }
  bool operator==(const TStringList&) const = default;

 private:
  std::vector<std::string> lines_;
};

}  // namespace rtl
