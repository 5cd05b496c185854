#include "hostdb/demo/edoc/DemoFaturamentoCTe.h"

#include "hostdb/standins/Sql.h"

namespace hostdb {

void CriaFaturamentoCTeDemo(data::TDatabase& db) {
  // The administrator and the billing clerk; the other clerk may not.
  Exec(db,
       "UPDATE ZELTA_RH.FUNCIONARIO SET CTE_PERMITIR_FATURAR = 1"
       " WHERE USERNAME IN ('ZELTA', 'MSILVA')");
  Exec(db,
       "UPDATE ZELTA_FIS.EMPRESA SET MAIL_FATURAMENTO_SAIDA = 'faturamento@valetaquari.com.br'"
       " WHERE CODIGO_EMPRESA = 1");
}

}  // namespace hostdb
