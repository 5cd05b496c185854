#include "hostdb/demo/inbound/DemoGravacaoImportacaoXml.h"

#include "hostdb/StandIns.h"

namespace hostdb {

void CriaGravacaoImportacaoXmlDemo(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) SELECT 'UN',"
       " 'UNIDADE' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.UNIDADE_MEDIDA"
       "                                       WHERE CODIGO_UNIDADE_MEDIDA = 'UN')");
  // The carrier's bill comes in one unit too, booked to the freight material.
  Exec(db,
       "INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
       " CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (887104, 5002, 'UN', 'UN', 1)");
}

}  // namespace hostdb
