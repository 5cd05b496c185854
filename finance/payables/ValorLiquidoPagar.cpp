#include "finance/payables/ValorLiquidoPagar.h"

#include <cmath>

double ValorLiquidoTituloPagar(const TValoresTituloPagar& t, double hoje) {
  if (t.liquidado) return 0;
  hoje = std::floor(hoje);
  double base = t.valor;
  if (t.abatimento > 0) base -= t.abatimento;
  double vencimento = std::floor(t.vencimento_original);
  // The bank pays a weekend's titles on the Monday after without charges; only on that Monday.
  if (rtl::DayOfWeek(rtl::TDateTime(hoje)) == 2) {
    if (rtl::DayOfWeek(rtl::TDateTime(vencimento)) == 7) vencimento += 2;
    else if (rtl::DayOfWeek(rtl::TDateTime(vencimento)) == 1) vencimento += 1;
  }
  const bool vencido = hoje > vencimento;
  const double multa = vencido && t.multa > 0 ? t.multa : 0;
  const double mora = vencido && t.mora_diaria > 0 ? (hoje - vencimento) * t.mora_diaria : 0;
  const double juros = t.valor_juros > 0 ? t.valor_juros : 0;
  double desconto = 0;
  if (t.tem_data_desconto && std::floor(t.data_desconto) >= hoje && t.desconto > 0)
    desconto = t.desconto_percentual ? t.desconto / 100 * t.valor : t.desconto;
  const double original = std::floor(t.vencimento_original);
  const double descontoDiario =
      original > hoje && t.desconto_diario > 0 ? t.desconto_diario * (original - hoje) : 0;
  const double bruto = base + multa + mora + juros;
  double liquido;
  if (t.abatimento <= 0)
    liquido = bruto - desconto - descontoDiario;
  else
    liquido = desconto > 0 ? bruto - desconto : bruto - descontoDiario;
  return liquido + t.taxa_boleto;
}
