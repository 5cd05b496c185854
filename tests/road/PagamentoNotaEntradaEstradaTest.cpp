// The inbound road on the demo, as the host has it: a purchase note, and the service note
// whose supplier had income tax withheld (the demo's line of its taxes tab), each paid by a
// payable typed through the note's financial tab and the payables windows, worth the note less
// what was withheld; and the carrier's freight note paid by its plan; all end with the inbound
// invariants.
#include <functional>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "hostdb/demo/inbound/DemoImpostosEntrada.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/road/InvariantesEntrada.h"

namespace {

class PagamentoNotaEntradaEstrada : public NotasEntradaTest {
 protected:
  PagamentoNotaEntradaEstrada() { RegistraTituloPagarDetalhe(); }
  ~PagamentoNotaEntradaEstrada() override { SetCriaTituloPagarDetalhe({}); }

  // The note's one payable: the supplier's advances are offered and none is taken; the title
  // typed as proposed. Answers the value proposed.
  double PagaUmTitulo(std::int64_t numero) {
    double proposto = -1;
    NoFinanceiro(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.b_add_vencimento->Enabled());
      AdicionaTitulo(d, [&](TF_Titulo_Pagar_Detalhe& j) {
        proposto = F_Titulo_Pagar->Q_TituloPagar->FieldByName("VALOR")->AsFloat();
        for (vcl::TDBDateEdit* e : {j.DBDateEdit2, j.DBDateEdit3}) {
          vcl::UserTypeDate(e, rtl::EncodeDate(2026, 4, 15));
          vcl::UserKey(e, vcl::VK_TAB);
        }
        vcl::UserClick(j.B_Grava);
      });
      EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 1);
    });
    return proposto;
  }
  double Total(std::int64_t nota) {
    return Scalar(
               "SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
               {{"N", nota}})
        .AsFloat();
  }
};

TEST_F(PagamentoNotaEntradaEstrada, PurchaseServiceAndFreightNotesArePaidAsOwed) {
  const std::int64_t compra = Chave(45101), servico = Chave(hostdb::kNotaRetencaoIrrfDemo),
                     frete = Chave(3301);
  // The purchase: nothing withheld, its whole value.
  EXPECT_DOUBLE_EQ(PagaUmTitulo(45101), Total(compra));
  // The service: the income tax withheld from its supplier, 1,5 % of 2.400,00, is not the
  // supplier's.
  EXPECT_DOUBLE_EQ(Total(servico), 2400);
  EXPECT_DOUBLE_EQ(PagaUmTitulo(hostdb::kNotaRetencaoIrrfDemo), 2400 - 36);
  // The freight note: the carrier's three parcels in one step.
  NoFinanceiro(3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    vcl::UserClick(d.b_add_vencimento);
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 3);
  });

  EXPECT_EQ(estrada::QuebrasInvariantesEntrada(db(), {compra, servico, frete}),
            std::vector<std::string>{});
}

}  // namespace
