#include "inbound/item/DifalItemEntrada.h"

#include "inbound/detail/U_ChecaImpostoItemEntrada.h"
#include "inbound/item/ValoresItemEntrada.h"
#include "platform/rtl/Rounding.h"

namespace itementrada {

namespace {

double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}
// The tab's cents: halves to the even cent.
double Centavos(double v) {
  return rtl::RoundDecimal(v, 2, rtl::TieBreak::HalfEven);
}

}  // namespace

bool CalculaGrupoDifal(data::TDatabase& db, const std::string& forma, double valorMercadoria,
                       double baseIcms, double diferencial, double aliquotaOrigem,
                       double aliquotaInterna, bool baseLiberada, double baseInformada,
                       double& baseDifal, double& valorDifal) {
  if (valorMercadoria <= 0) return false;
  // The goods value the formulas take is the item's ICMS base.
  CalculaDifal(db, forma, baseIcms, diferencial, aliquotaOrigem, aliquotaInterna, baseLiberada,
               baseInformada, baseDifal, valorDifal);
  return true;
}

TPartilha CalculaDifalPartilha(data::TDatabase& db, const std::string& forma,
                               const TEntradaPartilha& e) {
  TPartilha p;
  const double dt = Num(e.AliquotaDestino);
  const double i = Num(e.Interestadual);
  const double rd = Num(e.ReducaoDestino);
  p.Partilha = Num(e.Partilha) == 0 ? 100 : Num(e.Partilha);
  p.Pobreza = Num(e.Pobreza) > 0 ? Num(e.Pobreza) : 0;
  const double s = p.Partilha, pob = p.Pobreza, b0 = e.BaseIcms;
  const bool porDentro = forma != "U" && (rd > 0 || pob > 0);
  if (dt > 0 && i > 0 && s > 0) {
    // Grossing up by a rate of 100 or more would divide by nothing or by less.
    if (porDentro && dt >= 100) {
      p.Resultado = ResultadoPartilha::Recusada;
      return p;
    }
    if (e.Mercadoria <= 0) {
      p.Resultado = ResultadoPartilha::SemMercadoria;
      return p;
    }
    const double d = CalculaDiferencialAliquota(db, rtl::Variant(dt), rtl::Variant(i));
    double r = CalculaBaseDifal(db, forma, b0, d, i, dt, false, 0);
    const double t = CalculaValorDifal(db, forma, b0, d, i, dt, r);
    const double w = Centavos(i * b0 / 100);
    double v = t;
    if (forma == "U") {
      p.BaseDestino = r;
      if (rd > 0) {
        r = Redonda(2, r - rd * r / 100);
        v = Centavos(dt / 100 * r) - w;
      }
      p.ValorDestino = Centavos(s / 100 * v);
      p.ValorInicio = Centavos(v * (100 - s) / 100);
      p.ValorPobreza = pob > 0 ? Centavos(pob / 100 * r) : 0;
    } else {
      if (!porDentro) {
        p.BaseDestino = r;
      } else {
        double g = Centavos(b0 - w);
        if (rd > 0) g = Centavos(g - rd * g / 100);
        double j = (pob + dt) / 100;
        if (j >= 1) j = dt / 100;  // the poverty rate is dropped from the gross-up
        const double base = Centavos(g / (1 - j));
        p.BaseDestino = base;
        v = Centavos(j * base) - w;
      }
      p.ValorPobreza = pob > 0 ? Centavos(pob / 100 * b0) : 0;
      p.ValorDestino = Centavos((v - p.ValorPobreza) * s / 100);
      p.ValorInicio = Centavos(v - p.ValorPobreza - p.ValorDestino);
    }
    return p;
  }
  p.Resultado = dt > 0 ? ResultadoPartilha::Zerada : ResultadoPartilha::SemAliquotaDestino;
  return p;
}

}  // namespace itementrada
