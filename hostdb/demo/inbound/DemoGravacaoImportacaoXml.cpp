#include "hostdb/demo/inbound/DemoGravacaoImportacaoXml.h"

#include <cmath>

#include "hostdb/StandIns.h"
#include "hostdb/demo/inbound/DemoOrdensCompraEntrada.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void CriaGravacaoImportacaoXmlDemo(data::TDatabase& db) {
  Exec(db,
       "INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) SELECT 'UN',"
       " 'UNIDADE' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.UNIDADE_MEDIDA"
       "                                       WHERE CODIGO_UNIDADE_MEDIDA = 'UN')");
  // The carrier's bill comes in one unit too, booked to the freight material.
  Exec(db,
       "INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
       " CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (887104, 5002, 'UN', 'UN', "
       "1)");

  Exec(db, "INSERT INTO ZELTA_MAT.FAMILIA (CODIGO_FAMILIA, DESCRICAO) VALUES (887, 'INSUMOS')");
  Exec(db,
       "INSERT INTO ZELTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO)"
       " VALUES (887, 1, 'EMBALAGENS E UTENSÍLIOS')");
  Exec(db,
       "UPDATE ZELTA_MAT.MATERIAL SET CODIGO_FAMILIA = 887, CODIGO_GRUPO = 1"
       " WHERE CODIGO_MATERIAL IN (5001, 5003) AND CODIGO_FAMILIA IS NULL");
  // Enough still to receive for every document of the folder, at the first one's prices.
  OrdemCompraEntradaDemo(db, kOrdemImportacaoXmlDemo, "2026/887951", 1,
                         rtl::TDateTime(std::floor(db.Now().Value) - 10), 0, 0,
                         {{5001, "EMBALAGEM PLÁSTICA A VÁCUO 30X40", 10000, 1.25},
                          {5003, "FACA DE DESOSSA 6 POL.", 1000, 45.90}});
}

}  // namespace hostdb
