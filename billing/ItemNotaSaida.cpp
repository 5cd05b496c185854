#include "billing/ItemNotaSaida.h"

#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

double ValorTotalItem(bool frig, bool porPeso, double quantidade, double peso, double unitario,
                      double desconto) {
  const double base = frig && porPeso ? peso : quantidade;
  return rtl::RoundDecimal(base * unitario * (1 - desconto / 100), 2, rtl::TieBreak::HalfEven);
}

std::optional<std::string> VerificaPesagens(data::TDatabase& db, std::int64_t idItem,
                                            bool porUnidade, double quantidade) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT COUNT(*) QUANTIDADE, NVL(SUM(PESO), 0) PESO FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE"
      " WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM");
  q.ParamByName("ITEM")->SetValue(rtl::Variant(idItem));
  q.Open();
  const double linhas = q.FieldByName("QUANTIDADE")->AsFloat();
  if (linhas == 0) return std::nullopt;
  // Compared as the clerk reads them: whole units, or kilos to the gram.
  const char* formato = porUnidade ? ",0" : ",0.000";
  const std::string pesagens =
      rtl::FormatFloat(formato, porUnidade ? linhas : q.FieldByName("PESO")->AsFloat());
  const std::string item =
      rtl::FormatFloat(formato, porUnidade ? static_cast<double>(static_cast<std::int64_t>(quantidade))
                                           : quantidade);
  if (pesagens == item) return std::nullopt;
  return "O total de pesagens ( " + pesagens + " ), não confere com a quantidade do item ( " +
         item + " ) !";
}

double PesoLiquidoAposPesagem(double pesoLiquido, double anterior, double novo) {
  return rtl::RoundDecimal(pesoLiquido - anterior + novo, 3);
}
