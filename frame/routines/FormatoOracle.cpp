#include "frame/routines/FormatoOracle.h"

#include "platform/data/SqliteOracleFunctions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

namespace {

std::string Troca(std::string s, const std::string& de, const std::string& para) {
  for (size_t p = 0; (p = s.find(de, p)) != std::string::npos; p += para.size())
    s.replace(p, de.size(), para);
  return s;
}

size_t Comprimento(const std::string& s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    rtl::NextCodePoint(s, i);
    ++n;
  }
  return n;
}

// The first n characters of s.
std::string Prefixo(const std::string& s, size_t n) {
  size_t i = 0;
  for (size_t k = 0; k < n && i < s.size(); ++k) rtl::NextCodePoint(s, i);
  return s.substr(0, i);
}

}  // namespace

std::string FormataNumero(const std::string& mascara, double valor) {
  std::string modelo = Troca(Troca(mascara, ",", "."), "FM", "");
  std::string texto = data::OracleNumberToChar(valor, "FM" + modelo);
  size_t largura = Comprimento(modelo);
  size_t n = Comprimento(texto);
  texto = n >= largura ? Prefixo(texto, largura) : std::string(largura - n, ' ') + texto;
  texto = rtl::Trim(texto);
  if (mascara.find(',') != std::string::npos) texto = Troca(texto, ".", ",");
  return texto;
}

std::string FormataHora(const std::string& texto, const std::string& mascara) {
  rtl::TDateTime d = data::OracleToDate(texto, "DD/MM/YYYY HH24:MI:SS");
  return data::OracleDateToChar(d, Troca(mascara, ",", "."));
}

std::string CompletaTexto(const std::string& valor, const std::string& mascara) {
  std::string v = valor.empty() ? std::string(" ") : valor;
  size_t largura = Comprimento(mascara);
  size_t n = Comprimento(v);
  return n >= largura ? Prefixo(v, largura) : v + std::string(largura - n, ' ');
}
