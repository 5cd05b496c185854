#include "freight/TextoMonitoramento.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

namespace monitoramento {

namespace {

// Characters of a UTF-8 text, for cuts by length.
std::u32string Caracteres(const std::string& s) {
  std::u32string r;
  for (size_t i = 0; i < s.size();) r += rtl::NextCodePoint(s, i);
  return r;
}
std::string Texto(const std::u32string& s) {
  std::string r;
  for (char32_t c : s) rtl::AppendUtf8(r, c);
  return r;
}

}  // namespace

std::string SemAcento(const std::string& s) {
  std::u32string c = Caracteres(s);
  for (char32_t& x : c) {
    if (x == U'Ç') x = U'C';
    if (x == U'Ã') x = U'A';
    if (x == U'Õ') x = U'O';
  }
  return Texto(c);
}

std::string Primeiros(const std::string& s, size_t n) {
  std::u32string c = Caracteres(s);
  return Texto(c.substr(0, n));
}

std::string SoNumero(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// Street, comma and number in at most 50 characters; the number always stays whole.
std::string EnderecoComNumero(const std::string& endereco, const std::string& numero) {
  const std::u32string rua = Caracteres(rtl::Trim(SemAcento(endereco)));
  const std::u32string num = Caracteres(rtl::Trim(numero));
  if (rua.size() + 1 + num.size() <= 50) return Texto(rua) + "," + Texto(num);
  const size_t limite = std::min<size_t>(rua.size(), 49);
  const size_t corte = limite > num.size() ? limite - num.size() : 0;
  return Texto(rua.substr(0, corte)) + "," + Texto(num);
}

std::string DataHoraUtc(rtl::TDateTime local) {
  int ano, mes, dia, hora, minuto, segundo, ms;
  rtl::DecodeDate(local, ano, mes, dia);
  rtl::DecodeTime(local, hora, minuto, segundo, ms);
  std::tm t{};
  t.tm_year = ano - 1900;
  t.tm_mon = mes - 1;
  t.tm_mday = dia;
  t.tm_hour = hora;
  t.tm_min = minuto;
  t.tm_sec = segundo;
  t.tm_isdst = -1;  // the zone's own rule for that day
  const std::time_t instante = std::mktime(&t);
  std::tm utc{};
  gmtime_r(&instante, &utc);
  char texto[96];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, ms);
  return texto;
}

std::string TrocaTodos(std::string texto, const std::string& de, const std::string& para) {
  if (de.empty()) return texto;
  for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
    texto.replace(p, de.size(), para);
  return texto;
}

std::string PontoDecimal(std::string texto) {
  if (const size_t p = texto.find(','); p != std::string::npos) texto[p] = '.';
  return texto;
}

std::string ValorUrl(const std::string& texto) {
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : texto) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += hex[c >> 4];
      r += hex[c & 15];
    }
  }
  return r;
}

}  // namespace monitoramento
