#pragma once
// The bank-instruction demo: the instruction catalogue and a billed title whose instructions
// went to the bank in a remittance, with one recorded since and not yet sent.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaInstrucoesDemo(data::TDatabase& db);

}  // namespace hostdb
