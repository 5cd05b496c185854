#include "hostdb/demo/inbound/DemoBemItemEntrada.h"

#include "hostdb/demo/inbound/DemoHistoricoBem.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void CriaBemItemEntradaDemo(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO,"
       " TAXA_DEPRECIACAO, VIDA_UTIL) VALUES (:C, 'MÁQUINAS E EQUIPAMENTOS', 1, 20, 5)",
       {{"C", kCategoriaBemVinteDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO,"
       " TAXA_DEPRECIACAO) VALUES (:C, 'FERRAMENTAS', 1, 0)",
       {{"C", kCategoriaBemSemTaxaDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.MARCA_BEM (ID_MARCA_BEM, CODIGO_MARCA_BEM, DESCRICAO)"
       " VALUES (887944, :C, 'WEG EQUIPAMENTOS ELÉTRICOS')",
       {{"C", kMarcaBemDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.MODELO_BEM (ID_MODELO_BEM, ID_MARCA_BEM, CODIGO_MODELO_BEM,"
       " DESCRICAO) VALUES (887945, 887944, :C, 'MOTOR TRIFÁSICO W22 IR3')",
       {{"C", kModeloBemDemo}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.LOCAL (ID_LOCAL, DESCRICAO, CODIGO_OBJETO_CUSTO)"
       " VALUES (:L, 'OFICINA DA FROTA', :O)",
       {{"L", kLocalBemDemo}, {"O", kObjetoCustoFrotaDemo}});
}

}  // namespace hostdb
