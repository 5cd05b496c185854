// Stand-ins of the routines moving shipped boxes between orders calls:
//   ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE / DISABLE_REPLICATION_MODE
//       the session's replication mode in the database the call runs in (the
//       connected one, or the master through the MASTER link); package state,
//       so a rollback does not turn it off
//   ZELTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO(box)
//       the box's reception consistency rows follow the order its item is in now
//   ZELTA_MAT.COMPOSICAO_VIRTUAL(material)  1 when the material is a virtual composition
#include <map>
#include <mutex>
#include <utility>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

std::mutex mutexReplicacao;
// (session serial, in the master) -> on
std::map<std::pair<std::uint64_t, bool>, bool> modoReplicacao;

std::pair<std::uint64_t, bool> ChaveReplicacao(data::TDatabase& db) {
  data::Session& s = db.GetSession();
  return {s.Serial(), s.InMaster()};
}

}  // namespace

bool ReplicationModeOn(data::TDatabase& db, bool master) {
  std::lock_guard<std::mutex> lock(mutexReplicacao);
  auto it = modoReplicacao.find({db.GetSession().Serial(), master});
  return it != modoReplicacao.end() && it->second;
}

void RegisterBoxTransferStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE", [](data::StoredCall& c) {
    std::lock_guard<std::mutex> lock(mutexReplicacao);
    modoReplicacao[ChaveReplicacao(c.Database())] = true;
    return rtl::Variant();
  });
  reg.Register("ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE", [](data::StoredCall& c) {
    std::lock_guard<std::mutex> lock(mutexReplicacao);
    modoReplicacao[ChaveReplicacao(c.Database())] = false;
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO",
               [](data::StoredCall& c) {
                 Exec(c.Database(),
                      "UPDATE ZELTA_VEN.CONSISTENCIA_ITEM_RECEPCAO C"
                      "   SET SEQUENCIAL_PEDIDO = (SELECT I.SEQUENCIAL_PEDIDO"
                      "                              FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L"
                      "                              JOIN ZELTA_VEN.ITEM_PEDIDO I"
                      "                                ON I.SEQUENCIAL_ITEM_PEDIDO ="
                      "                                   L.SEQUENCIAL_ITEM_PEDIDO"
                      "                             WHERE L.ID_ITEM_PEDIDO_LOTE = :L)"
                      " WHERE C.ID_ITEM_PEDIDO_LOTE = :L",
                      {{"L", c.Arg(0)}});
                 return rtl::Variant();
               });
  reg.Register("ZELTA_MAT.COMPOSICAO_VIRTUAL", [](data::StoredCall& c) {
    rtl::Variant v = Scalar(c.Database(),
                            "SELECT NVL(COMPOSICAO_VIRTUAL, 0) FROM ZELTA_MAT.MATERIAL"
                            " WHERE CODIGO_MATERIAL = :M",
                            {{"M", c.Arg(0)}});
    return rtl::Variant(static_cast<long long>(v.IsNull() ? 0 : v.AsInteger()));
  });
}

}  // namespace hostdb
