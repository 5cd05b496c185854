#pragma once
// The history of the demo's receivable titles: a title received partly by bank and partly by
// cheque, a title sold to a factoring company in a border, a conversion of a title into two
// promissory notes, and a collection comment.
namespace data {
class TDatabase;
}

namespace hostdb {

// After the receivables demo (its titles and species).
void CriaHistoricoReceberDemo(data::TDatabase& db);

}  // namespace hostdb
