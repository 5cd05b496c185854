#pragma once
// Equipment of company 1 that inbound items are charged to: a truck of the fleet with its own
// cost object and an open and a closed service order, an industrial cold-room compressor
// without a cost object, an open industrial service order, and the commitment and cost object
// of fleet maintenance the billing clerk may charge.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kBemCaminhaoDemo = 69401;       // CODIGO_BEM; with cost object
inline constexpr std::int64_t kBemCompressorDemo = 69402;     // CODIGO_BEM; without
inline constexpr std::int64_t kEquipamentoCaminhaoDemo = 69401;
inline constexpr std::int64_t kOrdemFrotaAbertaDemo = 69411;
inline constexpr std::int64_t kOrdemFrotaFechadaDemo = 69412;
inline constexpr std::int64_t kOrdemIndustrialDemo = 69421;
inline constexpr std::int64_t kObjetoCustoFrotaDemo = 69431;
inline constexpr std::int64_t kEmpenhoManutencaoDemo = 69441;

// After the employees and the inbound notes.
void CriaHistoricoBemDemo(data::TDatabase& db);

}  // namespace hostdb
