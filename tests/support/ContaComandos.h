#pragma once
// The statements one action hands the engine (data::SetStatementHook): a list that sends one
// statement per row grows with its rows, which on a server is a round trip each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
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

// While it lives, counts the statements handed to the engine for which `conta(sql)` holds; the
// hook it found goes on receiving them, so two counters can watch one action.
class ComandosQue {
 public:
  explicit ComandosQue(std::function<bool(const std::string&)> conta) : conta_(std::move(conta)) {
    antes_ = data::SetStatementHook([this](const std::string& sql) {
      if (conta_(sql)) ++n;
      if (antes_) antes_(sql);
    });
  }
  ~ComandosQue() { data::SetStatementHook(antes_); }
  ComandosQue(const ComandosQue&) = delete;
  ComandosQue& operator=(const ComandosQue&) = delete;
  int n = 0;

 private:
  std::function<bool(const std::string&)> conta_;
  data::StatementHook antes_;
};

}  // namespace testsupport
