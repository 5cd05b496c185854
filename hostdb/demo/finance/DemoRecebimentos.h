#pragma once
// Demo of receipts of receivable titles: a company of its own with open titles of two clients,
// one of them late, its financial parameters and receipt history, and write-off kinds of all
// six letters the receipt window takes, the bank one with its account and history.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaRecebimentos = 68;

void CriaRecebimentosDemo(data::TDatabase& db);

}  // namespace hostdb
