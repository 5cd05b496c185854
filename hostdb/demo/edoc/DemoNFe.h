#pragma once
// NF-e of several kinds ready to send, for the demo and the tests: each one is an outbound
// note of CriaNotaDemo with its NF-e records generated (GeraRegistrosNFe) and the records of
// its kind added.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

enum class TTipoNFeDemo {
  Simples,         // no billing record
  Parcelada,       // three instalments, one of them of value zero
  Importacao,      // an item with an import declaration, two additions and presumed credit;
                   // referenced documents, an authorised reader and an observation
  Exportacao,      // a client abroad, export place, drawback, indirect-export containers and
                   // fuel origin
  CartaoIntermed,  // paid by card through an intermediary platform
};

// Returns the NF-e's id (ZELTA_NFE.NOTA_FISCAL). The note is the company's (company 4 sends in
// process).
std::int64_t CriaNFeDemo(data::TDatabase& db, TTipoNFeDemo tipo, int empresa = 1);

// The demo's company settings for the text layout and one NF-e of every kind.
void CriaNFeDemo(data::TDatabase& db);

}  // namespace hostdb
