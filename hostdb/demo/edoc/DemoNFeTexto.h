#pragma once
// The demo's plant that sends its NF-e through an outside emitter in the text layout: a
// company of its own (town, settings, producer line) with one invoice of each document kind
// the export writes.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaNFeTexto = 57;

// The invoices, by kind: the numbers of the outbound "F" (on the plant's load), "A" and "DE"
// (their keys come from the invoices' sequence), the inbound keys (SEQUENCIAL_NOTA_ENTRADA) of
// "ES", "FE", "DS" and "EC"; the second supply note comes from a livestock property.
inline constexpr int kNFeTextoNumeroF = 101;
inline constexpr int kNFeTextoNumeroA = 102;
inline constexpr int kNFeTextoNumeroDE = 103;
inline constexpr std::int64_t kNFeTextoNotaES = 570101;
inline constexpr std::int64_t kNFeTextoNotaESPropriedade = 570102;
inline constexpr std::int64_t kNFeTextoNotaFE = 570103;
inline constexpr std::int64_t kNFeTextoNotaDS = 570104;
inline constexpr std::int64_t kNFeTextoNotaEC = 570105;

void CriaNFeTextoDemo(data::TDatabase& db);

}  // namespace hostdb
