#include "hostdb/demo/finance/DemoLeitorCodBar.h"

#include <string>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void CriaLeitorCodBarDemo(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR,"
       " PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR,"
       " PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) VALUES (1, :E, 'S', '/dev/ttyUSB0', 9600, 8, 1,"
       " 'Nenhum', 'Nenhum')",
       {{"E", std::string(kEstacaoLeitorDemo)}});
}

}  // namespace hostdb
