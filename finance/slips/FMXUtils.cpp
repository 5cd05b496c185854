#include "finance/slips/FMXUtils.h"

#include <cctype>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

namespace {

int DigitoHex(char c, const std::string& texto) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw rtl::Exception("'" + texto + "' não é um valor hexadecimal válido");
}

// A code point as the desktops' code page carries it: itself when the page has it, else its
// base letter, else "?".
std::string NaPaginaDeCodigo(char32_t c) {
  std::string utf8;
  rtl::AppendUtf8(utf8, c);
  if (c < 0x80 || rtl::Utf8ToCp1252(utf8) != "?") return utf8;
  return TFMXUtils::RemoveAcento(utf8);
}

}  // namespace

std::string TFMXUtils::HexToString(const std::string& h) {
  std::string todos;
  for (size_t i = 0; i + 1 < h.size(); i += 2) {
    const int codigo = DigitoHex(h[i], h) * 16 + DigitoHex(h[i + 1], h);
    rtl::AppendUtf8(todos, static_cast<char32_t>(codigo));
  }
  std::string r;
  size_t i = 0;
  if (i < todos.size()) rtl::NextCodePoint(todos, i);  // the first character goes
  for (int n = 0; n < 100 && i < todos.size(); ++n) {
    const size_t inicio = i;
    rtl::NextCodePoint(todos, i);
    r += todos.substr(inicio, i - inicio);
  }
  return r;
}

std::string TFMXUtils::ReplaceHexToString(const std::string& texto) {
  std::string r;
  r.reserve(texto.size());
  size_t i = 0;
  while (i < texto.size()) {
    if (texto[i] != '\\' || i + 1 >= texto.size()) {
      r += texto[i++];
      continue;
    }
    if (texto[i + 1] != 'u') {  // a short escape stays as it is, with what it escapes
      r += texto.substr(i, 2);
      i += 2;
      continue;
    }
    const std::string digitos = texto.substr(i + 2, 4);
    if (digitos.size() < 4) {
      for (char c : digitos) DigitoHex(c, digitos);
      i = texto.size();
      continue;
    }
    char32_t codigo = 0;
    for (char c : digitos) codigo = codigo * 16 + static_cast<char32_t>(DigitoHex(c, digitos));
    i += 6;
    // A surrogate pair is one character.
    if (codigo >= 0xD800 && codigo < 0xDC00 && texto.compare(i, 2, "\\u") == 0 &&
        texto.size() >= i + 6) {
      char32_t baixo = 0;
      for (char c : texto.substr(i + 2, 4))
        baixo = baixo * 16 + static_cast<char32_t>(DigitoHex(c, texto.substr(i + 2, 4)));
      if (baixo >= 0xDC00 && baixo < 0xE000) {
        codigo = 0x10000 + ((codigo - 0xD800) << 10) + (baixo - 0xDC00);
        i += 6;
      }
    }
    if (codigo < 0x20 || codigo == 0x7F)
      r += "\\u" + digitos;
    else
      r += NaPaginaDeCodigo(codigo);
  }
  return r;
}

std::string TFMXUtils::RemoveAcento(const std::string& texto) {
  const std::string base = RemoveAcentosTexto(texto);
  std::string r;
  for (size_t i = 0; i < base.size();) {
    const size_t inicio = i;
    const char32_t c = rtl::NextCodePoint(base, i);
    if (c < 0x80)
      r += base.substr(inicio, i - inicio);
    else
      r += '?';
  }
  return r;
}
