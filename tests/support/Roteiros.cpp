#include "tests/support/Roteiros.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

// The heading the table sits under, and its header row.
constexpr const char* kSecao = "## The demo's roads";
constexpr const char* kCabecalho = "| Road |";

std::string Apara(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

std::vector<std::string> Divide(const std::string& s, char separador) {
  std::vector<std::string> partes;
  std::string parte;
  for (char c : s) {
    if (c == separador) {
      partes.push_back(Apara(parte));
      parte.clear();
    } else {
      parte += c;
    }
  }
  partes.push_back(Apara(parte));
  return partes;
}

// The segment "rotulo: ..." of a row's demo rows, without its label; empty when none.
bool Segmento(const std::string& linhas, const std::string& rotulo, std::string& valores) {
  for (const std::string& s : Divide(linhas, ';')) {
    const size_t dois = s.find(':');
    if (dois == std::string::npos) continue;
    if (Apara(s.substr(0, dois)) == rotulo) {
      valores = Apara(s.substr(dois + 1));
      return true;
    }
  }
  return false;
}

std::vector<TRoteiro> Le() {
  std::vector<TRoteiro> roteiros;
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) {
    ADD_FAILURE() << "ZELTA_SOURCE_DIR not set: the README cannot be read";
    return roteiros;
  }
  std::ifstream in(std::string(raiz) + "/README.md");
  std::string linha;
  bool naSecao = false, naTabela = false;
  while (std::getline(in, linha)) {
    if (linha.rfind("## ", 0) == 0) {
      naSecao = linha == kSecao;
      naTabela = false;
      continue;
    }
    if (!naSecao) continue;
    if (linha.rfind(kCabecalho, 0) == 0) {
      naTabela = true;
      continue;
    }
    if (!naTabela) continue;
    if (linha.empty() || linha[0] != '|') break;
    if (linha.rfind("|---", 0) == 0) continue;
    std::vector<std::string> celulas = Divide(linha.substr(1, linha.size() - 2), '|');
    if (celulas.size() != 4) {
      ADD_FAILURE() << "a row of the README's demo table without its four cells: " << linha;
      continue;
    }
    roteiros.push_back({celulas[0], celulas[1], celulas[2], celulas[3]});
  }
  if (roteiros.empty()) ADD_FAILURE() << "the README has no demo table under " << kSecao;
  return roteiros;
}

}  // namespace

std::vector<std::pair<std::int64_t, std::string>> TRoteiro::Descritos(
    const std::string& rotulo) const {
  std::string valores;
  if (!Segmento(linhas, rotulo, valores)) {
    ADD_FAILURE() << "the README's road \"" << estrada << "\" names no \"" << rotulo << "\"";
    return {};
  }
  std::vector<std::pair<std::int64_t, std::string>> numeros;
  std::string palavra;
  bool ate = false;
  // One word at a time; a parenthesis describes the number before it.
  auto termina = [&] {
    if (palavra == "to") {
      ate = true;
    } else {
      while (!palavra.empty() && !std::isdigit(static_cast<unsigned char>(palavra.back())))
        palavra.pop_back();
      if (!palavra.empty() && std::isdigit(static_cast<unsigned char>(palavra[0]))) {
        const std::int64_t n = std::stoll(palavra);
        if (ate && !numeros.empty())
          for (std::int64_t i = numeros.back().first + 1; i < n; ++i) numeros.push_back({i, ""});
        ate = false;
        numeros.push_back({n, ""});
      }
    }
    palavra.clear();
  };
  for (size_t i = 0; i < valores.size(); ++i) {
    const char c = valores[i];
    if (c == '(') {
      termina();
      int nivel = 1;
      size_t fim = i + 1;
      while (fim < valores.size() && nivel > 0) {
        if (valores[fim] == '(') ++nivel;
        if (valores[fim] == ')') --nivel;
        ++fim;
      }
      const std::string nota = Apara(valores.substr(i + 1, fim - i - 2));
      if (!numeros.empty() && numeros.back().second.empty()) numeros.back().second = nota;
      i = fim - 1;
    } else if (c == ' ' || c == '\t') {
      termina();
    } else {
      palavra += c;
    }
  }
  termina();
  return numeros;
}

std::vector<std::int64_t> TRoteiro::Numeros(const std::string& rotulo) const {
  std::vector<std::int64_t> numeros;
  for (const auto& n : Descritos(rotulo)) numeros.push_back(n.first);
  return numeros;
}

std::string TRoteiro::Texto(const std::string& rotulo) const {
  std::string valores;
  if (!Segmento(linhas, rotulo, valores))
    ADD_FAILURE() << "the README's road \"" << estrada << "\" names no \"" << rotulo << "\"";
  return valores;
}

bool TRoteiro::Tem(const std::string& rotulo) const {
  std::string valores;
  return Segmento(linhas, rotulo, valores);
}

std::int64_t TRoteiro::Numero(const std::string& rotulo) const {
  const std::vector<std::int64_t> n = Numeros(rotulo);
  if (n.size() != 1) {
    ADD_FAILURE() << "the README's road \"" << estrada << "\" names " << n.size() << " \"" << rotulo
                  << "\", not one";
    return n.empty() ? 0 : n.front();
  }
  return n.front();
}

std::vector<std::string> TRoteiro::Rotulos() const {
  std::vector<std::string> rotulos;
  for (const std::string& s : Divide(linhas, ';')) {
    const size_t dois = s.find(':');
    if (dois != std::string::npos) rotulos.push_back(Apara(s.substr(0, dois)));
  }
  return rotulos;
}

int TRoteiro::DiasAtras() const {
  std::string dia;
  if (!Segmento(linhas, "day", dia)) {
    ADD_FAILURE() << "the README's road \"" << estrada << "\" names no day";
    return 0;
  }
  if (dia == "today") return 0;
  return std::atoi(dia.c_str());
}

const std::vector<TRoteiro>& Roteiros() {
  static const std::vector<TRoteiro> roteiros = Le();
  return roteiros;
}

const TRoteiro& Roteiro(const std::string& estrada) {
  static const TRoteiro vazio;
  for (const TRoteiro& r : Roteiros())
    if (r.estrada == estrada) return r;
  ADD_FAILURE() << "the README's demo table has no road \"" << estrada << "\"";
  return vazio;
}

}  // namespace testsupport
