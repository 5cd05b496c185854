#pragma once
// The demo's barcode reader: the finance workstation's serial scanner.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr const char* kEstacaoLeitorDemo = "FINANCEIRO01";

void CriaLeitorCodBarDemo(data::TDatabase& db);

}  // namespace hostdb
