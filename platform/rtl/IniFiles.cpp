#include "platform/rtl/IniFiles.h"

#include <fstream>
#include <sstream>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

bool MesmoNome(const std::string& a, const std::string& b) {
  return UpperCase(a) == UpperCase(b);
}

}  // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
  std::ifstream in(fileName_, std::ios::binary);
  std::string linha;
  Section* atual = nullptr;
  while (std::getline(in, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    const std::string t = Trim(linha);
    if (t.empty() || t[0] == ';') continue;
    if (t.front() == '[' && t.back() == ']') {
      sections_.push_back({t.substr(1, t.size() - 2), {}});
      atual = &sections_.back();
      continue;
    }
    const size_t igual = t.find('=');
    if (igual == std::string::npos || atual == nullptr) continue;
    atual->values.emplace_back(Trim(t.substr(0, igual)), t.substr(igual + 1));
  }
}

const TIniFile::Section* TIniFile::Find(const std::string& section) const {
  for (const Section& s : sections_)
    if (MesmoNome(s.name, section)) return &s;
  return nullptr;
}

bool TIniFile::SectionExists(const std::string& section) const {
  return Find(section) != nullptr;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  if (const Section* s = Find(section))
    for (const auto& [k, v] : s->values)
      if (MesmoNome(k, key)) return true;
  return false;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  if (const Section* s = Find(section))
    for (const auto& [k, v] : s->values)
      if (MesmoNome(k, key)) return v;
  return fallback;
}

std::int64_t TIniFile::ReadInteger(const std::string& section, const std::string& key,
                                   std::int64_t fallback) const {
  const std::string v = Trim(ReadString(section, key, ""));
  return v.empty() ? fallback : StrToInt(v);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
  const std::string v = Trim(ReadString(section, key, ""));
  if (v.empty()) return fallback;
  return v != "0" && UpperCase(v) != "FALSE";
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  std::vector<std::string> chaves;
  if (const Section* s = Find(section))
    for (const auto& [k, v] : s->values) chaves.push_back(k);
  return chaves;
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  Section* alvo = nullptr;
  for (Section& s : sections_)
    if (MesmoNome(s.name, section)) alvo = &s;
  if (alvo == nullptr) {
    sections_.push_back({section, {}});
    alvo = &sections_.back();
  }
  bool achou = false;
  for (auto& [k, v] : alvo->values)
    if (MesmoNome(k, key)) {
      v = value;
      achou = true;
    }
  if (!achou) alvo->values.emplace_back(key, value);
  Save();
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key,
                            std::int64_t value) {
  WriteString(section, key, IntToStr(value));
}

void TIniFile::Save() const {
  std::ostringstream out;
  for (const Section& s : sections_) {
    out << '[' << s.name << "]\r\n";
    for (const auto& [k, v] : s.values) out << k << '=' << v << "\r\n";
    out << "\r\n";
  }
  std::ofstream f(fileName_, std::ios::binary | std::ios::trunc);
  f << out.str();
  if (!f) throw Exception("Não foi possível gravar o arquivo " + fileName_ + ".");
}

}  // namespace rtl
