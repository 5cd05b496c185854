#pragma once
// Slip demo: company 8 with its collection parameters, banks 341, 104, 001, 237 (with a
// correspondent account of bank 707) and 399 (unregistered collection), their branches and
// accounts, a wallet, and one billed invoice per bank whose titles are ready for slips; one
// more invoice at an account whose slips the bank-slip component draws; and a load of two
// invoices whose titles use two banks, one at an account two numbers before the end of its
// range.
#include <cstdint>
#include <string>
#include <vector>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaBoletos = 8;
// The load's invoices are numbered from here (the others come before).
inline constexpr std::int64_t kNotaRomaneioBoletos = 3101;

struct TNotaBoletoDemo {
  int Banco = 0;
  std::int64_t Nota = 0;  // SEQUENCIAL_NOTA_SAIDA
  std::vector<std::int64_t> Titulos;
};

struct TBoletosDemo {
  std::vector<TNotaBoletoDemo> Notas;  // 341, 104, 001, 237, 399, in this order
  TNotaBoletoDemo Componente;          // the account that uses the component
  std::int64_t ContaComponente = 0;
  std::int64_t Cliente = 0;
  std::int64_t Romaneio = 0;              // the load of two banks
  std::vector<TNotaBoletoDemo> NotasRomaneio;  // 104 (range near its end), 237
  std::int64_t ContaFaixa = 0;            // the 104 account near the end of its range
  // An account of bank 341 whose slips the bank-slip service registers ("PM"), and an
  // invoice of three titles there (numbered after the load's).
  std::int64_t ContaPlugBoleto = 0;
  TNotaBoletoDemo PlugBoleto;
};

// Creates the demo's slip data (companies and invoices of the demo must exist).
TBoletosDemo CriaBoletosDemo(data::TDatabase& db);

// Company 1 collects its titles of charge kind 1 by bank slip at an Itaú account of its own
// (approved for slips, its default account): its demo titles of that kind are on it, and so are
// those billing writes. After CriaBoletosDemo and every demo title.
void CriaCobrancaEmpresa1Demo(data::TDatabase& db);
// Company 4's, the same way; after CriaCobrancaEmpresa1Demo.
void CriaCobrancaEmpresa4Demo(data::TDatabase& db);
// An account of the company's own at one of the slip demo's banks (341, 104, 1, 237, 399), at a
// branch of its own with that bank's agreement data; its key.
std::int64_t CriaContaCobrancaDemo(data::TDatabase& db, int empresa, int banco, const char* numero,
                                   const char* digito, const std::string& nome);
// One more printed invoice of company 8 with its titles at the bank's default account.
TNotaBoletoDemo CriaNotaBoletoDemo(data::TDatabase& db, int banco, std::int64_t numero,
                                   int titulos);

}  // namespace hostdb
