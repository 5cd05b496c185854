#include "frame/Rotinas.h"

#include "platform/rtl/Exceptions.h"

namespace {

[[noreturn]] __attribute__((noinline)) void NaoEhDigito(char c) {
  throw rtl::EConvertError("'" + std::string(1, c) + "' is not a valid integer value");
}

inline int Digito(char c) {
  if (c < '0' || c > '9') NaoEhDigito(c);
  return c - '0';
}

std::string TextoDoDigito(int d) {
  return d < 10 ? std::string(1, static_cast<char>('0' + d)) : std::to_string(d);
}

// Sum of the digits of each product, weights 2,1,2,... from the right.
int SomaModulo10(const char* p, size_t n) {
  int soma = 0;
  int peso = 2;
  for (size_t i = n; i-- > 0;) {
    int produto = Digito(p[i]) * peso;
    soma += produto / 10 + produto % 10;
    peso = 3 - peso;
  }
  return soma;
}

int DigitoDaSomaModulo10(int soma) {
  int r = soma % 10;
  return r == 0 ? 0 : 10 - r;
}

}  // namespace

std::string Modulo11(const std::string& digitos, int pesoMaximo, bool resto) {
  int soma = 0;
  int peso = 2;
  for (size_t i = digitos.size(); i-- > 0;) {
    soma += Digito(digitos[i]) * peso;
    peso = peso >= pesoMaximo ? 2 : peso + 1;
  }
  int r = soma % 11;
  if (resto) return TextoDoDigito(r);
  int d = 11 - r;
  return TextoDoDigito(d > 9 ? 0 : d);
}

int DigitoModulo(const std::string& digitos, int modulo) {
  int soma = 0;
  int peso = 2;
  if (modulo == 10) {
    for (size_t i = digitos.size(); i-- > 0;) {
      unsigned d = static_cast<unsigned char>(digitos[i]) - '0';
      if (d > 9) continue;
      int produto = static_cast<int>(d) * peso;
      soma += produto / 10 + produto % 10;
      peso = 3 - peso;
    }
    return DigitoDaSomaModulo10(soma < 1 ? 0 : soma);
  }
  if (modulo == 11) {
    for (size_t i = digitos.size(); i-- > 0;) {
      unsigned d = static_cast<unsigned char>(digitos[i]) - '0';
      if (d > 9) continue;
      soma += static_cast<int>(d) * peso;
      peso = peso == 9 ? 2 : peso + 1;
    }
    int r = (soma < 1 ? 0 : soma) % 11;
    return r <= 1 ? 0 : 11 - r;
  }
  return 0;
}

std::string DigitoAgenciaConta(const std::string& numero) {
  static const int kPesos[7] = {2, 7, 6, 5, 4, 3, 2};
  std::string n = numero.size() < 7 ? std::string(7 - numero.size(), '0') + numero : numero;
  if (n.size() > 7)
    throw rtl::EConvertError("'" + numero + "' has more than 7 digits for a branch or account");
  int soma = 0;
  for (int i = 0; i < 7; ++i) soma += Digito(n[static_cast<size_t>(i)]) * kPesos[i];
  int r = soma % 11;
  return std::to_string(r <= 1 ? 0 : 11 - r);
}

bool ValidaCodigoBarras(const std::string& codigo) {
  if (codigo.size() != 44) return false;
  int soma = 0;
  int peso = 2;
  for (size_t i = 44; i-- > 0;) {
    if (i == 4) continue;
    soma += Digito(codigo[i]) * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  int r = soma % 11;
  int esperado = (r <= 1 || r == 10) ? 1 : 11 - r;
  return Digito(codigo[4]) == esperado;
}

bool ValidaLinhaDigitavel(const std::string& linha) {
  if (linha.size() != 47) return false;
  struct Campo {
    size_t inicio, tamanho, digito;
  };
  static const Campo kCampos[3] = {{0, 9, 9}, {10, 10, 20}, {21, 10, 31}};
  for (const Campo& c : kCampos) {
    int esperado = DigitoDaSomaModulo10(SomaModulo10(linha.data() + c.inicio, c.tamanho));
    if (Digito(linha[c.digito]) != esperado) return false;
  }
  return true;
}
