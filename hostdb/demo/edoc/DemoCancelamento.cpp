#include "hostdb/demo/edoc/DemoCancelamento.h"

#include <cstdint>

#include "hostdb/demo/edoc/DemoNFe.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void CriaCancelamentoDemo(data::TDatabase& db) {
  const std::int64_t nota = CriaNFeDemo(db, TTipoNFeDemo::Simples);
  const rtl::Variant sequencial = Scalar(
      db, "SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  const rtl::Variant pedido = Scalar(
      db, "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  Exec(db,
       "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A', NUMERO_PROTOCOLO = '143240000054321',"
       " DATA_AUTORIZACAO = DATA_EMISSAO WHERE ID_NOTA_FISCAL = :N",
       {{"N", nota}});
  Exec(db, "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE, MODO_EMBARQUE)"
       " SELECT ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, SEQUENCIAL_PRODUTO, QUANTIDADE, 'L'"
       "   FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"P", pedido}, {"S", sequencial}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
       " SEQUENCIAL_PRODUTO, PESO, NUMERO_CAIXA, QUANTIDADE, DATA_PRODUCAO)"
       // Ids of their own: the data set's other labels take theirs from the sequence later.
       " SELECT 9100000 + SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_ITEM_PEDIDO,"
       "        SEQUENCIAL_PRODUTO, 20, 9100000 + SEQUENCIAL_ITEM_PEDIDO, 1, SYSDATE"
       "   FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  const std::int64_t recepcao = NextVal(db, "ZELTA_VEN.SQ_RECEPCAO_PRODUTO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA,"
       " DATA_RECEPCAO, TIPO_RECEPCAO, SEQUENCIAL_NOTA_SAIDA, DATA_ENCERRAMENTO)"
       " VALUES (:R, 1, SYSDATE, 'N', :S, SYSDATE)",
       {{"R", recepcao}, {"S", sequencial}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO,"
       " ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE)"
       " SELECT ZELTA_VEN.SQ_ITEM_RECEPCAO_PRODUTO.NEXTVAL, :R, SEQUENCIAL_PRODUTO, QUANTIDADE"
       "   FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"R", recepcao}, {"S", sequencial}});
}

}  // namespace hostdb
