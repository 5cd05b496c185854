#pragma once
// A service supplier that pays its social-security contribution on gross revenue (CPRB), the
// retention tax type with its REINF rates, the service classifications, two judicial processes
// of the head company (company 2, of which company 1 is a branch), and the supplier's service
// note of company 1, of a category of services taken without a purchase order, whose item a
// clerk ticks for the retention.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kFornecedorServicoCprbDemo = 887031;
inline constexpr std::int64_t kNotaServicoPrevidenciaDemo = 6811;
inline constexpr std::int64_t kCategoriaServicoPrevidenciaDemo = 887931;
inline constexpr int kImpostoPrevidenciaDemo = 47;  // principal 11 %, CPRB 3.5 %, 12/9/6 %
inline constexpr std::int64_t kServicoLimpezaDemo = 100000001;
inline constexpr std::int64_t kSuspensaoLiminarDemo = 69711;   // judicial, "01"
inline constexpr std::int64_t kSuspensaoDepositoDemo = 69712;  // judicial, "02"

// Last of the demo, so the rows before it keep their keys.
void CriaPrevidenciaItemDemo(data::TDatabase& db);

}  // namespace hostdb
