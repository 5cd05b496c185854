// The load's freight rules: the commands a clerk gets, the unloading value and the ICMS
// withheld on interstate freight.
#include <gtest/gtest.h>

#include "billing/detail/FreteRomaneio.h"
#include "billing/detail/PagamentoFrete.h"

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


namespace {

TEST(PagamentoFrete, ThePaymentClosesOnlyWhenItsPartsAddUpToTheContract) {
  struct Caso {
    const char* nome;
    TTotaisPagamento t;
    const char* recusa;  // start of the refusal, nullptr when it closes
  } casos[] = {
      {"componentes meio centavo abaixo", {1000, 600 + 399.995, 0, 0, 0, 0}, nullptr},
      {"componentes dois centavos abaixo", {1000, 600 + 399.98, 0, 0, 0, 0}, "O Valor Total dos"},
      {"a prazo sem parcela", {1000, 1000, 1, 0, 0, 200}, "Quando o Tipo Pagamento for a Prazo é "
                                                          "Necessário ter Pelo"},
      {"parcelas e adiantamento fecham", {1000, 1000, 1, 2, 500 + 300, 200}, nullptr},
      {"parcelas um real abaixo", {1000, 1000, 1, 2, 500 + 299, 200}, "Quando o Tipo Pagamento "
                                                                      "for a Prazo é Necessário "
                                                                      "que a Somatória"},
      {"a vista ignora parcelas", {1000, 1000, 0, 0, 0, 0}, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::optional<std::string> r = ConfereFechamentoPagamento(c.t);
    if (!c.recusa) {
      EXPECT_FALSE(r) << *r;
    } else {
      ASSERT_TRUE(r);
      EXPECT_EQ(r->rfind(c.recusa, 0), 0u) << *r;
    }
  }
}

TEST(PagamentoFrete, ComponentsAndInstalmentsAreChecked) {
  const rtl::Variant nada;
  EXPECT_EQ(*ConfereComponentePagamento(nada, rtl::Variant(10.0), nada),
            "É necessário informar o Tipo do Componente. Por favor, verifique!");
  EXPECT_EQ(*ConfereComponentePagamento(rtl::Variant("01"), nada, nada),
            "É necessário informar o Valor do Componente. Por favor, verifique!");
  // The free component of the manifest's layout needs its description.
  EXPECT_EQ(*ConfereComponentePagamento(rtl::Variant("99"), rtl::Variant(10.0), nada),
            "É necessário informar a Descrição. Por favor, verifique!");
  EXPECT_FALSE(ConfereComponentePagamento(rtl::Variant("99"), rtl::Variant(10.0),
                                          rtl::Variant("Estadia")));
  EXPECT_FALSE(ConfereComponentePagamento(rtl::Variant("01"), rtl::Variant(10.0), nada));

  const rtl::Variant dia(rtl::EncodeDate(2026, 12, 20));
  EXPECT_EQ(*ConfereParcelaPagamento(nada, rtl::Variant(10.0), true, false),
            "É necessário informar a Data de Vencimento. Por favor, verifique!");
  EXPECT_EQ(*ConfereParcelaPagamento(dia, nada, true, false),
            "É necessário informar o Valor Parcela. Por favor, verifique!");
  EXPECT_EQ(*ConfereParcelaPagamento(dia, rtl::Variant(0.0), true, false),
            "O Valor Parcela deve ser maior que Zero. Por favor, verifique!");
  EXPECT_EQ(*ConfereParcelaPagamento(dia, rtl::Variant(10.0), true, true),
            "A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por "
            "favor, verifique!");
  // An unchanged date is not checked against the later instalments.
  EXPECT_FALSE(ConfereParcelaPagamento(dia, rtl::Variant(10.0), false, true));
}

}  // namespace
