#pragma once
// The billed-invoice list's demo: a billed load with one invoice in each situation (generated,
// printed, cancelled, denied), a distributed load whose batches are not distributed yet, and a
// company of activity "OUTR" beside the "AGRI" one of the invoice demo.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaNotasFaturadasDemo(data::TDatabase& db);

}  // namespace hostdb
