#include "finance/slipengine/BltCobCodBar.h"

#include <cmath>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/Exceptions.h"

namespace {

[[noreturn]] __attribute__((noinline)) void NaoEhDigito(char c) {
  throw rtl::EConvertError("'" + std::string(1, c) + "' não é um número inteiro válido");
}

void ExigirDigitos(const std::string& digitos) {
  for (char c : digitos)
    if (c < '0' || c > '9') NaoEhDigito(c);
}

// Digits already checked.
std::string Modulo10DeDigitos(const std::string& digitos) {
  return std::string(1, static_cast<char>('0' + DigitoModulo(digitos, 10)));
}

constexpr rtl::TDateTime kBaseFator(35710);      // 1997-10-07
constexpr rtl::TDateTime kReinicioFator(45710);  // 2025-02-22, factor 1000 again

const char* const kPadroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                  "10100", "01100", "00011", "10010", "01010"};

}  // namespace

std::string CalcularModulo10(const std::string& digitos) {
  ExigirDigitos(digitos);
  return Modulo10DeDigitos(digitos);
}

std::string CalcularModulo11(const std::string& digitos, int pesoMaximo, bool resto) {
  return Modulo11(digitos, pesoMaximo, resto);
}

std::string CalcularModulo11Peso9(const std::string& digitos) {
  return Modulo11(digitos, 9, false);
}

std::string CalcularModulo11Alternativo(const std::string& digitos, int pesoMaximo, bool resto) {
  std::string r = Modulo11(digitos, pesoMaximo, true);
  if (resto) return r;
  if (r == "0") return "1";
  if (r == "1") return "0";
  return std::to_string(11 - std::stoi(r));
}

std::string CalcularDigitoPesos1973(const std::string& digitos) {
  static const char kPesos[] = "019731973197319731973";
  ExigirDigitos(digitos);
  if (digitos.size() > sizeof kPesos - 1)
    throw rtl::EConvertError("'" + digitos + "' has more digits than the weights 0197319731...");
  int soma = 0;
  for (size_t i = 0; i < digitos.size(); ++i) soma += (digitos[i] - '0') * (kPesos[i] - '0');
  return std::to_string(soma % 10);
}

std::string CalcularFatorVencimento(rtl::TDateTime data) {
  double dias = data >= kReinicioFator ? std::trunc(data - kReinicioFator) + 1000
                                       : std::trunc(data - kBaseFator);
  return std::to_string(static_cast<long long>(dias));
}

std::string TBltCobCodBar::LinhaDigitavel() const {
  if (Codigo.size() != 44)
    throw rtl::EConvertError("O código de barras \"" + Codigo + "\" não tem 44 dígitos");
  ExigirDigitos(Codigo);
  std::string campo1(Codigo, 0, 4);
  campo1.append(Codigo, 19, 5);
  std::string campo2(Codigo, 24, 10);
  std::string campo3(Codigo, 34, 10);
  // 5.5 5.6 5.6 1 14
  std::string linha(54, ' ');
  char* p = linha.data();
  auto copiar = [&p](const char* de, size_t n) {
    for (size_t k = 0; k < n; ++k) *p++ = de[k];
  };
  copiar(campo1.data(), 5);
  *p++ = '.';
  copiar(campo1.data() + 5, 4);
  *p++ = static_cast<char>('0' + DigitoModulo(campo1, 10));
  ++p;
  for (const std::string* campo : {&campo2, &campo3}) {
    copiar(campo->data(), 5);
    *p++ = '.';
    copiar(campo->data() + 5, 5);
    *p++ = static_cast<char>('0' + DigitoModulo(*campo, 10));
    ++p;
  }
  *p++ = Codigo[4];
  ++p;
  copiar(Codigo.data() + 5, 14);
  return linha;
}

std::string TBltCobCodBar::GetBarras() const {
  std::string padroes;
  padroes.reserve(Codigo.size() * 5 + 5);
  if (Codigo.size() % 2 == 1) padroes += kPadroes[0];
  for (char c : Codigo) {
    if (c < '0' || c > '9') return "Erro";
    padroes += kPadroes[c - '0'];
  }
  std::string barras = "0000";
  barras.reserve(padroes.size() + 7);
  for (size_t par = 0; par < padroes.size(); par += 10)
    for (size_t k = 0; k < 5; ++k) {
      barras += padroes[par + k];
      barras += padroes[par + 5 + k];
    }
  return barras + "100";
}

TBltImagem TBltCobCodBar::Imagem() const {
  std::string elementos = GetBarras();
  TBltImagem imagem;
  imagem.Altura = 50;
  for (char e : elementos) imagem.Largura += e == '1' ? 3 : 1;
  imagem.Pixels.assign(static_cast<size_t>(imagem.Largura * imagem.Altura), 0);
  if (elementos == "Erro") {
    imagem.Texto = "Erro";
    return imagem;
  }
  int x = 0;
  for (size_t i = 0; i < elementos.size(); ++i) {
    int largura = elementos[i] == '1' ? 3 : 1;
    if (i % 2 == 0)  // odd elements, counted from 1, are bars
      for (int y = 0; y < imagem.Altura; ++y)
        for (int k = 0; k < largura; ++k)
          imagem.Pixels[static_cast<size_t>(y * imagem.Largura + x + k)] = 1;
    x += largura;
  }
  return imagem;
}

std::string CodigoBarraDaLinhaDigitavel(const std::string& linha) {
  std::string d;
  for (char c : linha) {
    if (c == ' ' || c == '.') continue;
    d += c;
  }
  if (d.size() != 47)
    throw rtl::EConvertError("A linha digitável \"" + linha + "\" não tem 47 dígitos");
  ExigirDigitos(d);
  if (!ValidaLinhaDigitavel(d))
    throw rtl::EConvertError("A linha digitável \"" + linha + "\" tem dígito verificador errado");
  std::string codigo = d.substr(0, 4) + d.substr(32, 1) + d.substr(33, 14) + d.substr(4, 5) +
                       d.substr(10, 10) + d.substr(21, 10);
  if (!ValidaCodigoBarras(codigo))
    throw rtl::EConvertError("A linha digitável \"" + linha +
                             "\" tem dígito geral do código de barras errado");
  return codigo;
}
