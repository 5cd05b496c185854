// Stand-ins of the discount-agreement package the order header reads:
//   ZELTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL, DESCONTO_PROMOCIONAL_ATE,
//   DESCONTO_ESPECIAL, DESCONTO_ESPECIAL_ATE, DESCONTO_FINANCEIRO, DESCONTO_FINANCEIRO_ATE
//       (empresa, representante, cliente, espécie de cobrança, condição de pagamento)
//       the column of the agreement (ZELTA_VEN.CONDICAO_DESCONTO) of the company that fits the
//       rest, an empty column of the agreement fitting anything; the agreement naming the most
//       of them wins; 0 without one
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

rtl::Variant Acordo(data::StoredCall& c, const char* coluna) {
  if (c.Count() < 5) return rtl::Variant(0.0);
  rtl::Variant v = Scalar(
      c.Database(),
      std::string("SELECT NVL(") + coluna +
          ", 0) FROM ZELTA_VEN.CONDICAO_DESCONTO WHERE CODIGO_EMPRESA = :E"
          " AND (CODIGO_REPRESENTANTE IS NULL OR CODIGO_REPRESENTANTE = :R)"
          " AND (CODIGO_CLIENTE IS NULL OR CODIGO_CLIENTE = :C)"
          " AND (SEQ_ESPECIE_COBRANCA IS NULL OR SEQ_ESPECIE_COBRANCA = :ESP)"
          " AND (SEQ_CONDICAO_PAGAMENTO IS NULL OR SEQ_CONDICAO_PAGAMENTO = :CP)"
          " ORDER BY NVL2(CODIGO_CLIENTE, 8, 0) + NVL2(CODIGO_REPRESENTANTE, 4, 0) +"
          " NVL2(SEQ_ESPECIE_COBRANCA, 2, 0) + NVL2(SEQ_CONDICAO_PAGAMENTO, 1, 0) DESC,"
          " ID_CONDICAO_DESCONTO",
      {{"E", c.Arg(0)}, {"R", c.Arg(1)}, {"C", c.Arg(2)}, {"ESP", c.Arg(3)}, {"CP", c.Arg(4)}});
  return v.IsNull() ? rtl::Variant(0.0) : v;
}

}  // namespace

void RegisterOrderHeaderStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  for (const char* coluna :
       {"DESCONTO_PROMOCIONAL", "DESCONTO_PROMOCIONAL_ATE", "DESCONTO_ESPECIAL",
        "DESCONTO_ESPECIAL_ATE", "DESCONTO_FINANCEIRO", "DESCONTO_FINANCEIRO_ATE"})
    reg.Register(std::string("ZELTA_VEN.PKG_CONDICAO_DESCONTO.") + coluna,
                 [coluna](data::StoredCall& c) { return Acordo(c, coluna); });
}

}  // namespace hostdb
