#pragma once
// The demo's payables: the two due dates of a supplier's inbound invoice, one of them approved,
// a vistoed freight payable and a payable sent in an electronic payment still without return.
#include <cstdint>

#include "platform/rtl/DateTime.h"

namespace data {
class TDatabase;
}

namespace hostdb {

// After the demo's companies, users and indexes.
void CriaTitulosPagarDemo(data::TDatabase& db);
// An approval event of a demo payable (TIPO "V", "A", "R" or "N").
void AprovacaoTituloPagarDemo(data::TDatabase& db, std::int64_t titulo, const char* usuario,
                              const char* tipo, rtl::TDateTime quando);

}  // namespace hostdb
