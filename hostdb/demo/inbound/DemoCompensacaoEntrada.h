#pragma once
// What the demo's inbound notes may settle besides new payables: the purchase supplier is also a
// client with open receivables to offset, and it was paid two advances, one liquidated (tied to
// the demo's purchase order) and one still open.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

// The purchase supplier as a client (same code, entity and CNPJ).
inline constexpr std::int64_t kClienteFornecedorEntradaDemo = 887001;
inline constexpr std::int64_t kAdiantamentoLiquidadoDemo = 887301;
inline constexpr std::int64_t kAdiantamentoAbertoDemo = 887302;
inline constexpr std::int64_t kPrimeiroReceberCompensacaoDemo = 887311;  // three of them

// After the inbound notes and the receivables' set-up.
void CriaCompensacaoEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
