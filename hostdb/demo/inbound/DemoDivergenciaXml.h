#pragma once
// What the XML import's divergence report shows on the demo: the tax authority's return codes
// for keys of the demo's supplier imported by company 1 on the demo day (dated without time,
// as the services that record them write), one of the day before and one of another company.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kDivergenciaXmlDemo = 864101;  // first of the day's rows

// After the companies and the demo's supplier.
void CriaDivergenciaXmlDemo(data::TDatabase& db);

}  // namespace hostdb
