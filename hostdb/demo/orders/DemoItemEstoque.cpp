#include "hostdb/demo/orders/DemoItemEstoque.h"

#include "hostdb/demo/orders/DemoPedidos.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

void CriaItemEstoqueDemo(data::TDatabase& db) {
  const rtl::Variant produto =
      Scalar(db, "SELECT SEQUENCIAL_PRODUTO FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '96101'");
  const rtl::Variant representante = Scalar(
      db, "SELECT MIN(CODIGO_REPRESENTANTE) FROM ZELTA_FIN.REPRESENTANTE WHERE NOME_FANTASIA ="
          " 'RAFAEL'");
  if (produto.IsNull() || representante.IsNull()) return;
  const rtl::TDateTime hoje = rtl::DateOf(db.Now());
  Exec(db,
       "INSERT INTO ZELTA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, CODIGO_EMPRESA, DESCRICAO,"
       " DATA_VIGENCIA_INICIAL, DATA_VIGENCIA_FINAL) VALUES (:K, :E, 'QUEIMA COSTELA CÂMARA 2',"
       " :I, :F)",
       {{"K", kCampanhaFifoDemo},
        {"E", kEmpresaPedidosRegiao},
        {"I", rtl::Variant(hoje - 10)},
        {"F", rtl::Variant(hoje + 20)}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CAMPANHA_FIFO_REPRESENTANTE (ID_CAMPANHA_FIFO,"
       " CODIGO_REPRESENTANTE) VALUES (:K, :R)",
       {{"K", kCampanhaFifoDemo}, {"R", representante}});
  // Every price table the data set holds may sell the campaign.
  Exec(db,
       "INSERT INTO ZELTA_VEN.CAMPANHA_FIFO_TABELA_PRECO (ID_CAMPANHA_FIFO, NUMERO_TABELA)"
       " SELECT DISTINCT :K, NUMERO_TABELA FROM ZELTA_VEN.TABELA_PRECO"
       " WHERE NUMERO_TABELA IS NOT NULL",
       {{"K", kCampanhaFifoDemo}});
  // The campaign sells at no less than the product's lowest table price.
  Exec(db,
       "INSERT INTO ZELTA_VEN.CAMPANHA_FIFO_ITEM (ID_CAMPANHA_FIFO, SEQUENCIAL_PRODUTO, PRECO)"
       " SELECT :K, :P, MIN(PRECO) FROM ZELTA_VEN.ITEM_PRECO WHERE SEQUENCIAL_PRODUTO = :P",
       {{"K", kCampanhaFifoDemo}, {"P", produto}});
  Exec(db,
       "UPDATE ZELTA_VEN.PRODUTO SET CODIGO_MATERIAL = 96101"
       " WHERE SEQUENCIAL_PRODUTO = :P AND CODIGO_MATERIAL IS NULL",
       {{"P", produto}});
  Exec(db,
       "INSERT INTO ZELTA_MAT.SALDO_COMERCIAL (CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,"
       " CODIGO_MATERIAL, SEQUENCIAL_PRODUTO, QUANTIDADE_DISPONIVEL, PESO_DISPONIVEL)"
       " VALUES (:E, 1, 96101, :P, 42, 1218.5)",
       {{"E", kEmpresaPedidosRegiao}, {"P", produto}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.COTA_ESTOQUE_PRODUTO (CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, DATA,"
       " QUANTIDADE) VALUES (:E, :P, :D, 800)",
       {{"E", kEmpresaPedidosRegiao}, {"P", produto}, {"D", rtl::Variant(hoje)}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.COTA_ESTOQUE_PRODUTO (CODIGO_EMPRESA, SEQUENCIAL_PRODUTO,"
       " ID_CAMPANHA_FIFO, DATA, QUANTIDADE) VALUES (:E, :P, :K, :D, 150)",
       {{"E", kEmpresaPedidosRegiao},
        {"P", produto},
        {"K", kCampanhaFifoDemo},
        {"D", rtl::Variant(hoje)}});
}

}  // namespace hostdb
