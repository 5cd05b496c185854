#pragma once
// Every receipt reads its titles again under their row locks inside its own transaction: a
// title settled meanwhile by another receipt, or a gross value above what is still open,
// refuses the whole receipt naming the title.
#include "platform/data/DBTables.h"

// Locks the title's row; raises with the clerk's message when it cannot take `bruto`.
void ConfereTituloAberto(data::TDatabase& db, const rtl::Variant& titulo, double bruto);
