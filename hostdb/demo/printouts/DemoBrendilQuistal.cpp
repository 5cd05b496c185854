#include "hostdb/demo/printouts/DemoBrendilQuistal.h"

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

std::int64_t Numero(data::TDatabase& db, const char* sql, Binds b = {}) {
  rtl::Variant v = Scalar(db, sql, std::move(b));
  return v.IsNull() ? 0 : v.AsInteger();
}

}  // namespace

void ItemCargaDemo(data::TDatabase& db, std::int64_t sequencialNota) {
  std::int64_t id =
      Numero(db, "SELECT NVL(MAX(ID_ITEM_ROMANEIO), 0) + 1 FROM ZELTA_VEN.ITEM_ROMANEIO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_ROMANEIO (ID_ITEM_ROMANEIO, SEQUENCIAL_ROMANEIO,"
       " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, TIPO_ITEM)"
       " SELECT :ID, P.SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_NOTA_SAIDA, P.SEQUENCIAL_PEDIDO, 'GE'"
       "   FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_VEN.PEDIDO P"
       "  WHERE N.SEQUENCIAL_NOTA_SAIDA = :S AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO",
       {{"ID", id}, {"S", sequencialNota}});
}

std::int64_t ContaCorrenteProdutoDemo(data::TDatabase& db, std::int64_t sequencialNota) {
  std::int64_t item = Numero(db,
                             "SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO"
                             " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                             {{"S", sequencialNota}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE)"
       " SELECT I.SEQUENCIAL_ITEM_PEDIDO, N.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE"
       "   FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I, ZELTA_MAT.NOTA_SAIDA N"
       "  WHERE I.SEQUENCIAL_ITEM_PEDIDO = :I AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
       "    AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO P"
       "                     WHERE P.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)",
       {{"I", item}});
  std::int64_t conta = NextVal(db, "ZELTA_VEN.SQ_CONTA_CORRENTE_PRODUTO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA,"
       " SEQUENCIAL_PRODUTO, DOCUMENTO, QUANTIDADE, PESO)"
       " SELECT :C, 1, SEQUENCIAL_PRODUTO, 'ESTOQUE', QUANTIDADE, 10"
       "   FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
       {{"C", conta}, {"I", item}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
       " SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, SEQUENCIAL_CONTA_CORRENTE)"
       " SELECT ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,"
       " 10, QUANTIDADE, :C FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
       {{"C", conta}, {"I", item}});
  return conta;
}

void CriaIndicesDemo(data::TDatabase& db) {
  Exec(db, "INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real')");
  Exec(db, "INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'DOLAR')");
  Exec(db,
       "INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR)"
       " VALUES (2, :D, 5)",
       {{"D", rtl::TDateTime(45261.0)}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR)"
       " VALUES (2, :D, 6)",
       {{"D", rtl::TDateTime(45323.0)}});
}

}  // namespace hostdb
