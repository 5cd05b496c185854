// Stand-ins of the routines the order list and its save rules call:
//   ZELTA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(expedido, tipo unidade, peso pesado, preço,
//       quantidade expedida, quantidade, peso médio, unidade de peso, unidade, peso líquido,
//       país, índice, moeda, casas)
//       the item's value: the price times what the item sells by (the weighed weight once
//       shipped with a weight, else the shipped quantity once shipped, else the quantity; a
//       shipped item with neither weight nor count yet sells by its quantity),
//       rounded to the places given; the country, index and currency do not change it here
//   ZELTA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO(pedido)
//       how many items of the order wait for a price release (AGUARDANDO_LIBERACAO 1)
//   ZELTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(especie, condição)
//       1: every species suits every condition here
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

std::vector<SqlStandIn> OrderSqlStandIns() {
  // A manual item is flagged as shipped before anything was weighed or counted: until then it
  // sells by its quantity.
  return {
      {"ZELTA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL",
       {{"EXPEDIDO NUMBER", "TIPO_UNIDADE VARCHAR2", "PESADO NUMBER", "PRECO NUMBER",
         "QUANTIDADE_EXPEDIDA NUMBER", "QUANTIDADE NUMBER", "PESO_MEDIO NUMBER",
         "UNIDADE_PESO VARCHAR2", "UNIDADE VARCHAR2", "PESO_LIQUIDO NUMBER", "PAIS NUMBER",
         "INDICE NUMBER", "MOEDA NUMBER", "CASAS NUMBER"},
        6,
        "NUMBER",
        "SELECT ROUND(NVL(:PRECO, 0) * CASE"
        " WHEN NVL(:EXPEDIDO, 0) > 0 AND NVL(:PESADO, 0) <> 0 THEN :PESADO"
        " WHEN NVL(:EXPEDIDO, 0) > 0 AND NVL(:QUANTIDADE_EXPEDIDA, 0) <> 0"
        " THEN :QUANTIDADE_EXPEDIDA ELSE NVL(:QUANTIDADE, 0) END, NVL(:CASAS, 2)) FROM DUAL"}},
      {"ZELTA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO",
       {{"PEDIDO NUMBER"},
        -1,
        "NUMBER",
        "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO"
        " AND NVL(I.AGUARDANDO_LIBERACAO, 0) = 1"}},
  };
}

void RegisterOrderStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  RegisterSqlStandIns(db, OrderSqlStandIns());
  reg.Register("ZELTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA",
               [](data::StoredCall&) { return rtl::Variant(static_cast<long long>(1)); });
  RegisterOrderHeaderStandIns(db);
}

}  // namespace hostdb
