#pragma once
// What the booking of the demo's supplier documents needs beyond their reading: the unit the
// demo's materials are kept in, registered, and the freight material's conversion of it, so
// that their items can be booked; and FRIGOMAQ's open purchase order of the packaging and the
// knives (their material group registered, which the import's order search goes by), which
// the purchase category demands.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kOrdemImportacaoXmlDemo = 887951;

// After the materials.
void CriaGravacaoImportacaoXmlDemo(data::TDatabase& db);

}  // namespace hostdb
