#include "platform/rtl/Extenso.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/rtl/Rounding.h"

namespace rtl {

namespace {

const char* const kUnidades[] = {"",       "um",        "dois",      "três",    "quatro",
                                 "cinco",  "seis",      "sete",      "oito",    "nove",
                                 "dez",    "onze",      "doze",      "treze",   "quatorze",
                                 "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kDezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kCentenas[] = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1..999.
std::string Centena(int n) {
  if (n == 100) return "cem";
  std::vector<std::string> partes;
  if (n >= 100) partes.push_back(kCentenas[n / 100]);
  int resto = n % 100;
  if (resto >= 20) {
    partes.push_back(kDezenas[resto / 10]);
    if (resto % 10) partes.push_back(kUnidades[resto % 10]);
  } else if (resto > 0) {
    partes.push_back(kUnidades[resto]);
  }
  std::string texto;
  for (size_t i = 0; i < partes.size(); ++i) texto += (i ? " e " : "") + partes[i];
  return texto;
}

struct TGrupo {
  const char* singular;
  const char* plural;
};
const TGrupo kGrupos[] = {{"", ""},
                          {"mil", "mil"},
                          {"milhão", "milhões"},
                          {"bilhão", "bilhões"},
                          {"trilhão", "trilhões"}};

}  // namespace

std::string NumeroPorExtenso(long long numero) {
  if (numero <= 0) return numero == 0 ? "zero" : NumeroPorExtenso(-numero);
  std::vector<int> grupos;  // units first
  for (long long n = numero; n > 0; n /= 1000) grupos.push_back(static_cast<int>(n % 1000));
  std::vector<std::pair<int, std::string>> partes;  // (group value, words), highest first
  for (int g = static_cast<int>(grupos.size()) - 1; g >= 0; --g) {
    int v = grupos[g];
    if (v == 0) continue;
    std::string t;
    if (g == 1 && v == 1)
      t = "mil";
    else if (g == 0)
      t = Centena(v);
    else
      t = Centena(v) + " " + (v == 1 ? kGrupos[g].singular : kGrupos[g].plural);
    partes.push_back({v, t});
  }
  std::string texto;
  for (size_t i = 0; i < partes.size(); ++i) {
    if (i > 0) {
      // "e" before the last group when it is below one hundred or a round hundred.
      bool ultimo = i + 1 == partes.size();
      int v = partes[i].first;
      texto += ultimo && (v < 100 || v % 100 == 0) ? " e " : " ";
    }
    texto += partes[i].second;
  }
  return texto;
}

std::string TExtenso::Text() const {
  double valor = std::fabs(RoundDecimal(Value, 2));
  long long centavosTotal = std::llround(valor * 100);
  long long reais = centavosTotal / 100;
  int centavos = static_cast<int>(centavosTotal % 100);
  std::string texto;
  if (reais > 0) {
    texto = NumeroPorExtenso(reais);
    // "um milhão de reais": whole millions and above take "de".
    bool redondo = reais >= 1000000 && reais % 1000000 == 0;
    texto += redondo ? " de reais" : reais == 1 ? " real" : " reais";
  }
  if (centavos > 0) {
    if (!texto.empty()) texto += " e ";
    texto += NumeroPorExtenso(centavos) + (centavos == 1 ? " centavo" : " centavos");
  }
  return texto;
}

}  // namespace rtl
