#include "hostdb/demo/orders/DemoCorteItem.h"

#include "hostdb/demo/orders/DemoPedidos.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

// An item of an open order of the company not yet in expedition, the newest first after
// `antes` (0: any).
rtl::Variant ItemAberto(data::TDatabase& db, const rtl::Variant& antes) {
  return Scalar(db,
                "SELECT MAX(I.SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_PEDIDO I"
                " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
                " WHERE P.CODIGO_EMPRESA = :E AND NVL(P.FECHADO, 0) = 0 AND P.SITUACAO = 'A'"
                " AND NVL(I.EXPEDIDO, 0) = 0 AND NVL(I.QUANTIDADE_CORTE, 0) = 0"
                " AND I.QUANTIDADE >= 30 AND (:A = 0 OR P.SEQUENCIAL_PEDIDO < :A)",
                {{"E", kEmpresaPedidosRegiao}, {"A", antes.IsNull() ? rtl::Variant(0LL) : antes}});
}

}  // namespace

void CriaCortesItemDemo(data::TDatabase& db) {
  Exec(db, "UPDATE ZELTA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1 WHERE CODIGO_EMPRESA = :E",
       {{"E", kEmpresaPedidosRegiao}});
  const rtl::TDateTime ontem = rtl::DateOf(db.Now()) - 1 + 16.0 / 24;
  const rtl::Variant pendente = ItemAberto(db, rtl::Variant());
  if (pendente.IsNull()) return;
  const rtl::Variant pedido = Scalar(
      db, "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
      {{"I", pendente}});
  struct Corte {
    rtl::Variant item;
    double quilos;
    const char* justificativa;
  };
  const Corte cortes[] = {
      {pendente, 25, "FALTA DE COSTELA NA CÂMARA 2"},
      {ItemAberto(db, pedido), 5, "CLIENTE RECUSOU PEÇAS FORA DO PESO"},
  };
  for (const Corte& c : cortes) {
    if (c.item.IsNull()) continue;
    Exec(db,
         "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE = QUANTIDADE - :C,"
         " QUANTIDADE_ORIGINAL = NVL(QUANTIDADE_ORIGINAL, QUANTIDADE), QUANTIDADE_CORTE = :C,"
         " QUANTIDADE_RESGATADA = 0, PESO_MEDIO_ESTOQUE = 12, DATA_CORTE = :D,"
         " USUARIO_CORTE = 'MSILVA', JUSTIFICATIVA_CORTE = :J WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
         {{"C", c.quilos}, {"D", rtl::Variant(ontem)}, {"J", std::string(c.justificativa)},
          {"I", c.item}});
  }
  // The smaller cut was given up the same afternoon.
  if (!cortes[1].item.IsNull())
    Exec(db,
         "UPDATE ZELTA_VEN.ITEM_PEDIDO SET DATA_DESCARTE = :D, USUARIO_DESCARTE = 'MSILVA'"
         " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
         {{"D", rtl::Variant(ontem + 1.0 / 24)}, {"I", cortes[1].item}});
}

}  // namespace hostdb
