#pragma once
// The money invariants of inbound notes, checked on the notes a scenario worked on:
//  - a note's items add up to its products' total (a freight bill's, to its total);
//  - its supplier payables (its own titles and the parts of titles linked to it, withheld-tax
//    titles aside) add up to its total less the taxes withheld from the supplier;
//  - its financial distribution, once it has lines or the cost system applies to it, adds up to
//    its value (of an ICMS transfer of value 0, to its credited ICMS);
//  - no two notes the company numbers itself (categories that print the note) share company,
//    species, series and number;
//  - no access key is booked twice for a company.
// Each broken invariant is one text naming the rows.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"

namespace estrada {

std::vector<std::string> QuebrasInvariantesEntrada(data::TDatabase& db,
                                                   const std::vector<std::int64_t>& notas);

// The same over every inbound note of the database, each also with its species, worth
// something when its items are (an ICMS transfer aside), and with the tax lines its items give
// (ICMS and IPI) adding up to the items' own, and keeping its category's rules: items the item
// window can save as they are (a domestic note's with a credit base and type their CFOP allows),
// a purchase order where the category demands one.
std::vector<std::string> QuebrasInvariantesEntradaBanco(data::TDatabase& db);

// Fails the running test once per break, as the outbound invariants do.
void VerificaInvariantesEntrada(data::TDatabase& db, const std::vector<std::int64_t>& notas);

}  // namespace estrada
