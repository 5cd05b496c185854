#include "hostdb/demo/SenhaManagerDemo.h"

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void EscreveSenhaManagerDemo(data::TDatabase& db, const std::string& pasta) {
  // The password company 1 signs in to the demo's manager with.
  GuardaSenhaManagerDemo(
      pasta, Scalar(db, "SELECT EDOC_SENHA FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1")
                 .AsString());
}

}  // namespace hostdb
