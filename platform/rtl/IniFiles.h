#pragma once
// TIniFile: the Windows profile-file format ("[Section]", "Key=Value" lines) kept in memory.
// Reading a missing file gives an empty profile; writes go to disk at once, as the original
// class does. Section and key names compare without letter case.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rtl {

class TIniFile {
 public:
  explicit TIniFile(std::string fileName);
  const std::string& FileName() const { return fileName_; }

  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
  // A missing or empty value gives the fallback; other text that is no integer raises
  // EConvertError.
  std::int64_t ReadInteger(const std::string& section, const std::string& key,
                           std::int64_t fallback) const;
  bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
  // The keys of a section, in file order.
  std::vector<std::string> ReadSection(const std::string& section) const;
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, std::int64_t value);

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
  };
  const Section* Find(const std::string& section) const;
  void Save() const;

  std::string fileName_;
  std::vector<Section> sections_;
};

}  // namespace rtl
