#pragma once
// Open purchase notes of company 1 waiting to be closed: one that closes clean, one whose
// unit price differs from its purchase order (closes with warnings) and one with more than
// was ordered (blocked by an obligatory divergence). Each is an NF-e of the demo supplier,
// addressed to company 1 and listed in the intake of addressed documents.
#include <cstdint>

#include "platform/data/DBTables.h"

namespace hostdb {

inline constexpr std::int64_t kNotaFechaLimpaDemo = 64001;
inline constexpr std::int64_t kNotaFechaAdvertenciaDemo = 64002;
inline constexpr std::int64_t kNotaFechaDivergenciaDemo = 64003;
// The materials and products of their items; the first note's material is made of the
// second's, received as such, so its closing is told to the webhook hub.
inline constexpr std::int64_t kMaterialKitFechamentoDemo = 64001;
inline constexpr std::int64_t kMaterialComponenteFechamentoDemo = 64002;

// Built last of the inbound rows.
void CriaFechamentoNotasEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
