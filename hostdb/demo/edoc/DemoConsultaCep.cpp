#include "hostdb/demo/edoc/DemoConsultaCep.h"

#include "hostdb/standins/Sql.h"
#include "platform/rtl/Scrambler.h"

namespace hostdb {

void CriaConsultaCepDemo(data::TDatabase& db) {
  Exec(db,
       "UPDATE ZELTA.CONFIG_ZELTA SET CEP_TOKEN_PREFIXO = 'ZL', CEP_TOKEN_SUFIXO = :S,"
       " CEP_TOKEN_CODIGO = 'X'",
       {{"S", rtl::StoredSecret("CEP2026")}});
}

}  // namespace hostdb
