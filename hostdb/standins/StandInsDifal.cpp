// Stand-ins of the two DIFAL formulas of the inbound item package, called in a select from
// DUAL with the arguments in this order:
//   ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA(p_forma_calculo_difal,
//       p_valor_mercadoria, p_diferencial_aliquota, p_aliquota_estado_origem,
//       p_aliquota_icms_interno, p_libera_base_dif_aliquota, p_base_diferencial_aliquota)
//          a released base (1) is the base the clerk typed; otherwise the goods value for a
//          single base, and for a double base ("D") the goods value without the origin
//          state's ICMS grossed up by the internal rate
//   ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA(p_forma_calculo_difal,
//       p_valor_mercadoria, p_base_diferencial_aliquota, p_diferencial_aliquota,
//       p_aliquota_icms_interno, p_aliquota_estado_origem)
//          single base: the base times the rate differential; double base: the internal ICMS
//          of the base less the origin state's ICMS of the goods
// Both in cents (halves to even).
//   ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULA_DIFAL_CTE(p_sequencial_nota_entrada)
//          1 when the freight bill's carrier is of another state than the company that took
//          the service (the rate differential is then due on it), else 0
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}
std::string Forma(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Centavos(double v) {
  return rtl::RoundDecimal(v, 2, rtl::TieBreak::HalfEven);
}
// The double base divides by what the internal rate leaves; a rate of 100 or more leaves
// nothing to divide by, and the single base is used instead.
bool BaseDupla(const std::string& forma, double aliquotaInterna) {
  return forma == "D" && aliquotaInterna < 100;
}

}  // namespace

void RegisterDifalStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA", [](data::StoredCall& c) {
    const double mercadoria = Numero(c.Arg(1));
    const double origem = Numero(c.Arg(3));
    const double interna = Numero(c.Arg(4));
    if (Numero(c.Arg(5)) == 1) return rtl::Variant(Centavos(Numero(c.Arg(6))));
    if (!BaseDupla(Forma(c.Arg(0)), interna)) return rtl::Variant(Centavos(mercadoria));
    return rtl::Variant(Centavos((mercadoria - mercadoria * origem / 100) / (1 - interna / 100)));
  });
  reg.Register("ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA", [](data::StoredCall& c) {
    const double mercadoria = Numero(c.Arg(1));
    const double base = Numero(c.Arg(2));
    const double diferencial = Numero(c.Arg(3));
    const double interna = Numero(c.Arg(4));
    const double origem = Numero(c.Arg(5));
    if (!BaseDupla(Forma(c.Arg(0)), interna))
      return rtl::Variant(Centavos(base * diferencial / 100));
    return rtl::Variant(Centavos(base * interna / 100 - mercadoria * origem / 100));
  });
  reg.Register("ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULA_DIFAL_CTE", [](data::StoredCall& c) {
    data::TQuery q(&c.Database());
    q.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA N"
        " JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
        " JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND F.UF IS NOT NULL AND E.UF IS NOT NULL"
        " AND F.UF <> E.UF");
    q.ParamByName("NOTA")->SetValue(c.Arg(0));
    q.Open();
    return rtl::Variant(q.Fields()[0]->AsInteger() > 0 ? 1 : 0);
  });
}

}  // namespace hostdb
