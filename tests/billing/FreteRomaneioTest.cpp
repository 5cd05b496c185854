// The load's freight rules: the commands a clerk gets, the unloading value and the ICMS
// withheld on interstate freight.
#include <gtest/gtest.h>

#include "billing/FreteRomaneio.h"

namespace {

using C = TCelulasFrete;
constexpr std::optional<bool> _ = std::nullopt;

struct CasoBotoes {
  int modo;
  bool modalidadeZero, direito, aberto;
  std::optional<bool> calcular, fechar;
  const char* legenda;  // nullptr: unchanged
  std::optional<bool> alterar, painel;
  C celulas;
};

TEST(FreteRomaneio, TheFreightCommandsFollowModeModalityRightAndClosing) {
  const CasoBotoes casos[] = {
      {1, false, true, true, false, false, "Fechar Frete", false, true, C::Gravaveis},
      {1, false, false, false, false, false, "Fechar Frete", false, true, C::Gravaveis},
      {1, true, false, true, false, false, "Fechar Frete", false, false, C::Gravaveis},
      {1, true, true, true, true, true, "Fechar Frete", true, true, C::Editaveis},
      {1, true, true, false, false, true, "Reabrir Frete", false, false, C::SomenteLeitura},
      {0, true, true, true, _, true, "Fechar Frete", _, _, C::Inalteradas},
      {0, true, true, false, _, true, "Reabrir Frete", _, _, C::Inalteradas},
      {0, true, false, false, _, false, "Fechar Frete", _, _, C::Inalteradas},
      {0, false, true, true, _, _, nullptr, _, _, C::Inalteradas},
      {2, true, true, true, _, _, nullptr, _, _, C::Inalteradas},
  };
  for (const CasoBotoes& c : casos) {
    SCOPED_TRACE(testing::Message() << c.modo << c.modalidadeZero << c.direito << c.aberto);
    const TEstadoFrete e = EstadoBotoesFrete(c.modo, c.modalidadeZero, c.direito, c.aberto);
    EXPECT_EQ(e.Calcular, c.calcular);
    EXPECT_EQ(e.Fechar, c.fechar);
    EXPECT_EQ(e.LegendaFechar, c.legenda ? std::optional<std::string>(c.legenda) : std::nullopt);
    EXPECT_EQ(e.Alterar, c.alterar);
    EXPECT_EQ(e.PainelTransporte, c.painel);
    EXPECT_EQ(e.Celulas, c.celulas);
  }
}

TEST(FreteRomaneio, UnloadingCountsCapacityUnlessIgnoredOrExceeded) {
  EXPECT_DOUBLE_EQ(ValorDescargaFrete(15, 20000, 18000, false), 300);
  EXPECT_DOUBLE_EQ(ValorDescargaFrete(15, 20000, 18000, true), 270);
  EXPECT_DOUBLE_EQ(ValorDescargaFrete(15, 20000, 22000, false), 330);
  EXPECT_DOUBLE_EQ(ValorDescargaFrete(15, 20000, 20000, false), 300);
}

TEST(FreteRomaneio, WithheldIcmsGoesToTheEvenCent) {
  struct {
    double aliquota, base, valor;
  } casos[] = {{50, 0.25, 0.12}, {50, 0.75, 0.38}, {12, 1000, 120}, {7, 0, 0}, {12, 10.5, 1.26}};
  for (const auto& c : casos) {
    TPedidoFrete p;
    p.FAliquota = c.aliquota;
    p.FBase = c.base;
    EXPECT_DOUBLE_EQ(p.CalcularManualRetencaoICMSFrete(false), c.valor)
        << c.aliquota << " " << c.base;
  }
}

}  // namespace
