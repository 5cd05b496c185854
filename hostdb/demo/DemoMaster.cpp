// The master database's demo rows: the head office's order of a branch client, with its
// shipped boxes, that invoice cancellation and returns may move boxes to or from.
#include "hostdb/demo/DemoData.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void LoadMasterDemoData(data::TDatabase& db) {
  bool own = !db.InTransaction();
  if (own) db.StartTransaction();
  try {
    Exec(db,
         "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL)"
         " VALUES (9001, 'SUPERMERCADO MATRIZ CENTRO LTDA')");
    Exec(db,
         "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
         " GERA_CONSISTENCIA_ENTRADA) VALUES (1, 'VENDA MATRIZ', 0)");
    Exec(db,
         "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE)"
         " VALUES (1, '1001', 'PICANHA BOVINA RESFRIADA', 'KG')");
    Exec(db,
         "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
         " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO)"
         " VALUES (900001, 1, 900001, TRUNC(SYSDATE), 9001, 'A', 1)");
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, EXPEDIDO)"
         " VALUES (900001, 900001, 1, 10, 2, 37.4, 1)");
    for (int caixa = 1; caixa <= 2; ++caixa)
      Exec(db,
           "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
           " SEQUENCIAL_PRODUTO, PESO, NUMERO_CAIXA, QUANTIDADE, DATA_PRODUCAO, LIBERADO)"
           " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, 900001, 1, 18.7, :C, 1,"
           " TRUNC(SYSDATE) - 1, 1)",
           {{"C", 9000000 + caixa}});
    if (own) db.Commit();
  } catch (...) {
    if (own && db.InTransaction()) db.Rollback();
    throw;
  }
}

}  // namespace hostdb
