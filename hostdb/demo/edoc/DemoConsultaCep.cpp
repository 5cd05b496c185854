#include "hostdb/demo/edoc/DemoConsultaCep.h"

#include "hostdb/standins/Sql.h"

namespace hostdb {

void CriaConsultaCepDemo(data::TDatabase& db) {
  Exec(db,
       "UPDATE ZELTA.CONFIG_ZELTA SET CEP_TOKEN_PREFIXO = 'ZL', CEP_TOKEN_SUFIXO = 'CEP2026',"
       " CEP_TOKEN_CODIGO = 'X'");
}

}  // namespace hostdb
