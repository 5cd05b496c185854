#pragma once
// Reading and writing the XML of the loopback SOAP fakes: children by local name, text escaped.
#include <pugixml.hpp>

#include <string>

namespace testsupport {

inline std::string NomeLocal(const char* nome) {
  std::string s(nome);
  const size_t p = s.find(':');
  return p == std::string::npos ? s : s.substr(p + 1);
}

inline pugi::xml_node FilhoLocal(pugi::xml_node no, const std::string& nome) {
  for (pugi::xml_node c : no.children())
    if (NomeLocal(c.name()) == nome) return c;
  return {};
}

inline std::string EscapaXml(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '<')
      r += "&lt;";
    else if (c == '&')
      r += "&amp;";
    else if (c == '>')
      r += "&gt;";
    else
      r += c;
  }
  return r;
}

}  // namespace testsupport
