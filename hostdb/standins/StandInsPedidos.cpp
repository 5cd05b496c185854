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
#include <cmath>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Rounding.h"

namespace hostdb {

namespace {

double Ou0(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

}  // namespace

void RegisterOrderStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL", [](data::StoredCall& c) {
    const bool expedido = Ou0(c.Arg(0)) > 0;
    const double pesado = Ou0(c.Arg(2)), preco = Ou0(c.Arg(3)), qtdExpedida = Ou0(c.Arg(4)),
                 quantidade = Ou0(c.Arg(5));
    double base = quantidade;
    // A manual item is flagged as shipped before anything was weighed or counted: until then it
    // sells by its quantity.
    if (expedido && pesado != 0) base = pesado;
    else if (expedido && qtdExpedida != 0) base = qtdExpedida;
    const int casas = c.Count() > 13 && !c.Arg(13).IsNull() ? static_cast<int>(c.Arg(13).AsInteger()) : 2;
    return rtl::Variant(rtl::RoundDecimal(preco * base, casas));
  });
  reg.Register("ZELTA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                  " AND NVL(AGUARDANDO_LIBERACAO, 0) = 1",
                  {{"P", c.Arg(0)}});
  });
  reg.Register("ZELTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA",
               [](data::StoredCall&) { return rtl::Variant(static_cast<long long>(1)); });
  RegisterOrderHeaderStandIns(db);
}

}  // namespace hostdb
