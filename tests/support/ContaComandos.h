#pragma once
// The statements one action hands the engine (data::SetStatementHook): a list that sends one
// statement per row grows with its rows, which on a server is a round trip each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/Driver.h"

namespace testsupport {

template <class Acao>
int ContaComandos(Acao acao) {
  int n = 0;
  data::StatementHook antes = data::SetStatementHook([&n](const std::string&) { ++n; });
  acao();
  data::SetStatementHook(antes);
  return n;
}

// The statements of the action's second run: the first prepares its statements.
template <class Acao>
int ComandosPreparados(Acao acao) {
  acao();
  return ContaComandos(acao);
}

// `comandos(n)` brings the list to n rows and returns the statements of one open: at most
// `limite` on the first size and the same on every size. The counts are the test's property
// "comandos".
template <class Comandos>
void ConfereComandos(Comandos comandos, const std::vector<int>& tamanhos, int limite) {
  std::vector<int> contagens;
  std::string texto;
  for (int t : tamanhos) {
    contagens.push_back(comandos(t));
    texto += (texto.empty() ? "" : " / ") + std::to_string(contagens.back());
  }
  ::testing::Test::RecordProperty("comandos", texto);
  EXPECT_LE(contagens.front(), limite) << texto;
  for (int n : contagens) EXPECT_EQ(n, contagens.front()) << texto;
}

}  // namespace testsupport
