// What the billing clerk's lists ask of the engine on few rows and on many: the billing tab's
// "Localiza", the billed-invoice list of a load and the load's detail ("F&echamento"). The
// loads are the test's own, on a day of their own long before the demo's.
#include <gtest/gtest.h>

#include <string>

#include "billing/detail/DetalheRomaneio.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/run/U_Nota_Faturada.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/ContaComandos.h"

namespace {

constexpr int kDias = 400;  // the day of the test's loads

class ComandosFaturamento : public FaturamentoTest {
 protected:
  // A load of the day with `pedidos` billed orders, each with its printed invoice on the load.
  std::int64_t CargaFaturada(int pedidos) {
    NovoRomaneio r;
    r.dias = kDias;
    const std::int64_t carga = Romaneio(r);
    for (int i = 0; i < pedidos; ++i)
      Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = :R"
           " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
           {{"R", carga}, {"N", Nota(Pedido(carga, "F"), "I")}});
    return carga;
  }
};

// Loads of the day, each with two billed orders: the refresh reads the list in one statement
// whatever its rows.
TEST_F(ComandosFaturamento, OneRefreshOfTheBillingListIsAHandfulOfStatements) {
  Abre();
  int cargas = 0;
  auto comandos = [&](int ate) {
    db().StartTransaction();
    for (; cargas < ate; ++cargas) CargaFaturada(2);
    db().Commit();
    PeriodoDoDia(kDias);
    const int n = testsupport::ContaComandos([&] { vcl::UserClick(janela->B_Localiza); });
    EXPECT_EQ(static_cast<int>(Lista().size()), ate);
    return n;
  };
  testsupport::ConfereComandos(comandos, {5, 100}, 5);
}

// The list shown on a load of 3 invoices and on one of 150: its show reads the company's
// parameters and settings, the list, its totals, lots and load, a couple of dozen statements
// whatever the load.
TEST_F(ComandosFaturamento, ShowingTheBilledInvoicesOfALoadIsTheSameStatementsWhateverItsSize) {
  std::int64_t carga = 0;
  auto* lista = vcl::Create<TF_Nota_Faturada_Lista>(nullptr);
  lista->FonteCarga = [&carga] {
    TCargaNotas c;
    c.sequencial_romaneio = rtl::Variant(static_cast<long long>(carga));
    c.codigo_empresa = 1;
    c.empresa_escolhida = 1;
    return c;
  };
  auto comandos = [&](int notas) {
    db().StartTransaction();
    carga = CargaFaturada(notas);
    db().Commit();
    const int n = testsupport::ComandosPreparados([&] {
      lista->Show();
      lista->Hide();
    });
    EXPECT_EQ(lista->Q_Nota_Fiscal->RecordCount(), notas);
    return n;
  };
  testsupport::ConfereComandos(comandos, {3, 150}, 32);
  lista->Free();
}

// "F&echamento" of a ticked load of 3 orders and of one of 150, left with "Sair": the detail's
// settings, the load and its lists, some thirty statements whatever the load.
TEST_F(ComandosFaturamento, TheLoadDetailOpensInTheSameStatementsWhateverItsOrders) {
  RegistraFaturamentoDetalheRomaneio();
  Abre();
  auto comandos = [&](int pedidos) {
    db().StartTransaction();
    NovoRomaneio r;
    r.dias = kDias;
    const std::int64_t carga = Romaneio(r);
    for (int i = 0; i < pedidos; ++i) Pedido(carga);
    db().Commit();
    PeriodoDoDia(kDias);
    Marca(carga);
    int itens = -1;
    auto sai = [&](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_Faturamento_Detalhe_Romaneio&>(f);
      itens = d.Q_Item_Pedido->Active() ? d.Q_Item_Pedido->RecordCount() : -1;
      vcl::UserClick(d.B_Sair);
    };
    const int n = testsupport::ComandosPreparados([&] {
      dialogos.Modal("F_Faturamento_Detalhe_Romaneio", sai);
      vcl::UserClick(janela->b_fechamento);
    });
    EXPECT_EQ(itens, pedidos);
    Marca(carga);
    return n;
  };
  testsupport::ConfereComandos(comandos, {3, 150}, 31);
  RegistraDetalheRomaneio({});
}

}  // namespace
