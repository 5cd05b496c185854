#pragma once
// The receivables demo: species, commitments and their groups, the currencies' symbols, and
// titles billed, entered by hand for approval, settled and in dollars.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaTitulosReceberDemo(data::TDatabase& db);

}  // namespace hostdb
