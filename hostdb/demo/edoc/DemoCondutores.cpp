#include "hostdb/demo/edoc/DemoCondutores.h"

#include "hostdb/standins/Sql.h"

namespace hostdb {

void CriaCondutoresDemo(data::TDatabase& db) {
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_FUNCAO_MOTORISTA = :F",
       {{"F", kFuncaoMotoristaDemo}});
  // The two lorry drivers of the plant's crew (the others ride along).
  Exec(db, "UPDATE ZELTA_RH.FUNCIONARIO SET CODIGO_FUNCAO = :F WHERE CODIGO_FUNCIONARIO IN (101, 102)",
       {{"F", kFuncaoMotoristaDemo}});
}

}  // namespace hostdb
