#include "platform/rtl/MaskUtils.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "platform/rtl/Utf.h"

namespace rtl {

namespace {

std::vector<std::string> Caracteres(const std::string& texto) {
  std::vector<std::string> r;
  for (size_t i = 0; i < texto.size();) {
    std::string c;
    AppendUtf8(c, NextCodePoint(texto, i));
    r.push_back(c);
  }
  return r;
}

}  // namespace

std::string FormatMaskText(const std::string& mask, const std::string& value) {
  std::vector<std::string> chars = Caracteres(value);
  size_t next = 0;
  int caso = 0;  // 1 upper, -1 lower
  std::string out;
  for (size_t i = 0; i < mask.size(); ++i) {
    char m = mask[i];
    if (m == ';') break;
    if (m == '>' || m == '<') {
      caso = m == '>' ? 1 : -1;
      if (m == '<' && i + 1 < mask.size() && mask[i + 1] == '>') {
        caso = 0;
        ++i;
      }
      continue;
    }
    if (m == '!') continue;
    if (m == '\\' && i + 1 < mask.size()) {
      out += mask[++i];
      continue;
    }
    if (std::strchr("09#LlAaCc", m)) {
      if (next < chars.size()) {
        std::string c = chars[next++];
        if (c.size() == 1 && caso != 0)
          c[0] = static_cast<char>(caso > 0 ? std::toupper(static_cast<unsigned char>(c[0]))
                                            : std::tolower(static_cast<unsigned char>(c[0])));
        out += c;
      } else {
        out += ' ';
      }
      continue;
    }
    out += m;
  }
  return out;
}

}  // namespace rtl
