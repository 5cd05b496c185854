#pragma once
// The magnetic line of a cheque as the reader sends it: cleaned of its separators, it must be
// 30 characters with digits where bank, agency, cheque number and account are read, or
// nothing of it is taken.
#include <optional>
#include <string>

struct TLeituraCheque {
  std::string banco;        // characters 1 to 3
  std::string agencia;      // 4 to 7
  std::string cheque;       // 12 to 17
  std::string conta;        // 24 to 29
  std::string codigoBarra;  // the whole cleaned line
};

extern const char* const kCodigoBarraChequeInvalido;

// The cleaned line (LimpaLeituraCheque) and its fields; none when the line is not fit.
std::optional<TLeituraCheque> LeLinhaCheque(const std::string& linha);
