#pragma once
// What the Brendil and Quistal forms read beyond a demo invoice: its order's
// load item, a stock-account entry of its order, the titles' indexes.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

// The invoice's order carried on its load as a general load item ('GE').
void ItemCargaDemo(data::TDatabase& db, std::int64_t sequencialNota);

// A stock-account entry (document "ESTOQUE") drawn for the first item of the
// invoice's order, with the order item and its batch; the entry's key.
std::int64_t ContaCorrenteProdutoDemo(data::TDatabase& db, std::int64_t sequencialNota);

// The demo's indexes "REAL" (1) and "DOLAR" (2), the latter worth 5 from 2023-12-01
// and 6 from 2024-02-01.
void CriaIndicesDemo(data::TDatabase& db);

}  // namespace hostdb
