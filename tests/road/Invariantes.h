#pragma once
// The money invariants every road scenario ends with, checked on the loads it worked on:
//  - an invoice's items (its product lines, and the goods lines of a manual or service invoice)
//    add up to its products' total;
//  - its receivable titles add up to its total, one per instalment of its order's payment terms;
//  - a load's invoices add up to what its billed orders sell (by weight for items sold by
//    weight, by quantity otherwise);
//  - no two outbound invoices share company, species (NF and NFE are one), series and number;
//  - no load is both billed and ready to bill.
// Each broken invariant is a test failure naming the rows.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"

namespace estrada {

// The breaks found, one text each (empty: all hold).
std::vector<std::string> QuebrasInvariantes(data::TDatabase& db,
                                            const std::vector<std::int64_t>& romaneios);

// Fails the running test once per break.
void VerificaInvariantes(data::TDatabase& db, const std::vector<std::int64_t>& romaneios);

// The same over every load and every outbound invoice of the database, and each series a
// company numbers has its counter at or above the series' highest number.
std::vector<std::string> QuebrasInvariantesBanco(data::TDatabase& db);
void VerificaInvariantesBanco(data::TDatabase& db);

}  // namespace estrada
