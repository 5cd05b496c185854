#pragma once
// What an inbound note of company 1 is charged to: expense commitments that are also ledger
// accounts (read as accounts in the unified chart, as commitments with their company pairings
// in the other), accounts with none, one and three allowed cost objects, one with a child,
// one inactive, one kept by the head office company 2 (company 1 is its branch), the cost
// objects clerk MSILVA may charge, and an allocation table.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kGrupoDespesasDemo = 69301;
inline constexpr std::int64_t kObjetoAdministrativoDemo = 69301;
inline constexpr std::int64_t kObjetoComercialDemo = 69302;
inline constexpr std::int64_t kObjetoProducaoDemo = 69303;
inline constexpr std::int64_t kObjetoInativoDemo = 69304;
inline constexpr std::int64_t kContaTresObjetosDemo = 69311;   // cost centre, 3 allowed objects
inline constexpr std::int64_t kContaUmObjetoDemo = 69312;      // cost centre, 1 allowed object
inline constexpr std::int64_t kContaSemObjetoDemo = 69313;     // cost centre, none allowed
inline constexpr std::int64_t kContaSemCentroDemo = 69314;     // no cost centre
inline constexpr std::int64_t kContaComFilhaDemo = 69315;      // has a child account
inline constexpr std::int64_t kContaFilhaDemo = 69316;         // its child
inline constexpr std::int64_t kContaInativaDemo = 69317;       // account and commitment inactive
inline constexpr std::int64_t kContaMatrizDemo = 69318;        // of company 2, the head office
inline constexpr std::int64_t kEmpenhoNaoFinanceiroDemo = 69319;  // not for the financial module
inline constexpr std::int64_t kContaFixaDemo = 69320;          // commitment 69321's fixed account
inline constexpr std::int64_t kEmpenhoContaFixaDemo = 69321;
inline constexpr std::int64_t kTabelaRateioDemo = 69301;       // 50/30/20 over 69311's objects

// After the companies, the employees and the inbound notes.
void CriaContabilEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
