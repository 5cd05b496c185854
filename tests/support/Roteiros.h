#pragma once
// The demo's roads as the README's table names them: each row's road, command, demo rows and what
// the clerk sees at the end. The road tests take their numbers from it, so the README and the
// demo cannot drift apart: a number changed in one place breaks the test of its road.
//
// A row's demo rows are segments "label: values" separated by ";", the values numbers ("13, 14",
// "3 to 6") or words ("today", "2 days back"); words in parentheses after a number describe it
// ("887901 (purchase)") and give no number of their own.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct TRoteiro {
  std::string estrada, comando, linhas, resultado;

  // The numbers of the segment so labelled ("ready loads" in "ready loads: 13, 14"); a test
  // failure and none when the row has no such segment.
  std::vector<std::int64_t> Numeros(const std::string& rotulo) const;
  // Its only number.
  std::int64_t Numero(const std::string& rotulo) const;
  // Its numbers, each with the words in parentheses after it ("72001 (pending)" gives 72001 and
  // "pending"; "" when none).
  std::vector<std::pair<std::int64_t, std::string>> Descritos(const std::string& rotulo) const;
  // Its values as written (a code such as "2026/887951"); a test failure and "" when none.
  std::string Texto(const std::string& rotulo) const;
  // Whether the row has a segment so labelled.
  bool Tem(const std::string& rotulo) const;
  // The labels of its segments, in the row's order.
  std::vector<std::string> Rotulos() const;
  // The days before today the row's "day" segment names: 0 for "today", n for "n days back".
  int DiasAtras() const;
};

// The README's demo table, read from the source tree (ZELTA_SOURCE_DIR).
const std::vector<TRoteiro>& Roteiros();

// The row of that road; a test failure and an empty row when the README has none.
const TRoteiro& Roteiro(const std::string& estrada);

}  // namespace testsupport
