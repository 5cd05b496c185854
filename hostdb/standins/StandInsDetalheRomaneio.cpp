// Stand-ins of the database routines the load billing detail calls:
//   ZELTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(item)
//                                             the item's net weight, shipped quantity and gross
//                                             weight from its batch rows, when it has any
//   ZELTA_VEN.PESO_BRUTO_PRODUTO(produto, peso, pecas, caixas)
//                                             the net weight plus the product's packaging
//                                             weight per box
//   ZELTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(cliente) the client's credit limit
//   ZELTA_FIN.PKG_CLIENTE.VALOR_DEBITO(cliente)   its receivable titles still open
//   ZELTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(cliente, a, b)
//                                             the value of its unbilled active orders
//   ZELTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE(cliente, empresa, OUT atualizou)
//                                             a new history row of the client's replicated
//                                             credit from the three above; atualizou 1
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsFloat();
}

double LimiteCredito(data::TDatabase& db, const rtl::Variant& cliente) {
  return Numero(Scalar(db, "SELECT LIMITE_CREDITO FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
                       {{"C", cliente}}));
}

double Debito(data::TDatabase& db, const rtl::Variant& cliente) {
  return Numero(Scalar(db,
                       "SELECT SUM(NVL(VALOR, 0) - NVL(VALOR_RECEBIDO, 0))"
                       "  FROM ZELTA_FIN.TITULO_RECEBER"
                       " WHERE CODIGO_CLIENTE = :C AND DATA_BAIXA IS NULL",
                       {{"C", cliente}}));
}

double Pendentes(data::TDatabase& db, const rtl::Variant& cliente) {
  return Numero(Scalar(db,
                       "SELECT SUM(NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0))"
                       "  FROM ZELTA_VEN.PEDIDO P"
                       "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                       " WHERE P.CODIGO_CLIENTE = :C AND P.SITUACAO = 'A'",
                       {{"C", cliente}}));
}

}  // namespace

void RegisterLoadDetailStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO", [](data::StoredCall& c) {
    Exec(c.Database(),
         "UPDATE ZELTA_VEN.ITEM_PEDIDO SET"
         "  QUANTIDADE_PESO = (SELECT SUM(L.PESO) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L"
         "                      WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I),"
         "  QUANTIDADE_EXPEDIDO = (SELECT SUM(L.QUANTIDADE) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L"
         "                          WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I),"
         "  QUANTIDADE_PESO_BRUTO = (SELECT SUM(NVL(L.PESO, 0) + NVL(L.PESO_EMBALAGEM, 0))"
         "                            FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L"
         "                           WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I)"
         " WHERE SEQUENCIAL_ITEM_PEDIDO = :I"
         "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L"
         "                WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I)",
         {{"I", c.Arg(0)}});
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PESO_BRUTO_PRODUTO", [](data::StoredCall& c) {
    double embalagem =
        Numero(Scalar(c.Database(),
                      "SELECT E.PESO FROM ZELTA_VEN.PRODUTO P"
                      "  JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = P.ID_EMBALAGEM"
                      " WHERE P.SEQUENCIAL_PRODUTO = :P",
                      {{"P", c.Arg(0)}}));
    return rtl::Variant(Numero(c.Arg(1)) + Numero(c.Arg(3)) * embalagem);
  });
  reg.Register("ZELTA_FIN.PKG_CLIENTE.LIMITE_CREDITO", [](data::StoredCall& c) {
    return rtl::Variant(LimiteCredito(c.Database(), c.Arg(0)));
  });
  reg.Register("ZELTA_FIN.PKG_CLIENTE.VALOR_DEBITO",
               [](data::StoredCall& c) { return rtl::Variant(Debito(c.Database(), c.Arg(0))); });
  reg.Register("ZELTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES",
               [](data::StoredCall& c) { return rtl::Variant(Pendentes(c.Database(), c.Arg(0))); });
  reg.Register("ZELTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    double credito = LimiteCredito(db, c.Arg(0)), debito = Debito(db, c.Arg(0)),
           pendentes = Pendentes(db, c.Arg(0));
    Exec(db,
         "INSERT INTO ZELTA_VEN.HISTORICO_LIMITE_CREDITO_RPL (ID_HISTORICO_LIMITE_CREDITO,"
         " CODIGO_CLIENTE, DATA_ATUALIZACAO, VALOR_CREDITO_TOTAL, VALOR_DEBITO_FINANCEIRO,"
         " VALOR_DEBITO_PEDIDOS_PENDENTES, VALOR_DEBITO_TOTAL, VALOR_DISPONIVEL,"
         " OBSERVACAO_ATUALIZACAO, SITUACAO_ATUALIZACAO)"
         " VALUES (ZELTA_VEN.SQ_HISTORICO_LIMITE_CREDITO.NEXTVAL, :C, SYSDATE, :CR, :DEB, :PEND,"
         " :TOT, :DISP, 'Atualizado', 1)",
         {{"C", c.Arg(0)},
          {"CR", credito},
          {"DEB", debito},
          {"PEND", pendentes},
          {"TOT", debito + pendentes},
          {"DISP", credito - debito - pendentes}});
    c.SetOut(2, rtl::Variant(1LL));
    return rtl::Variant();
  });
}

}  // namespace hostdb
