// Stand-in of the inbound item package's social-security retention, a procedure called with,
// in this order:
//   ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA(p_prev_base_calculo,
//       p_prev_aliquota, p_valor_principal (in/out), p_prev_base_15_anos,
//       p_prev_aliquota_15_anos, p_prev_base_20_anos, p_prev_aliquota_20_anos,
//       p_prev_base_25_anos, p_prev_aliquota_25_anos, p_valor_adicional (in/out))
// The principal retention is the base at its rate; the additional one the three special-
// retirement bases each at its rate, summed. Both in cents, halves away from zero; a null
// counts as 0.
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

}  // namespace

void RegisterInboundRetentionStandIns(data::TDatabase& db) {
  db.StoredCode().Register(
      "ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA", [](data::StoredCall& c) {
        auto parcela = [&c](int base, int aliquota) {
          return Numero(c.Arg(base)) * Numero(c.Arg(aliquota)) / 100;
        };
        c.SetOut(2, rtl::Variant(rtl::RoundDecimal(parcela(0, 1), 2)));
        c.SetOut(9,
                 rtl::Variant(rtl::RoundDecimal(parcela(3, 4) + parcela(5, 6) + parcela(7, 8), 2)));
        return rtl::Variant();
      });
}

}  // namespace hostdb
