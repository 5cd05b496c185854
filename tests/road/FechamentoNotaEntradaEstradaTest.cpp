// The inbound road's last step on the demo: a purchase note that arrived open is paid through
// its financial tab and closed with "&Fechar Nota"; the demo's webhook hub, as
// zelta_gerenciador_demo plays it, hears of the closing once, and the inbound invariants hold.
#include <functional>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "host/servidores/HubWebhooksDemo.h"
#include "hostdb/demo/inbound/DemoFechamentoNotaEntrada.h"
#include "platform/net/Json.h"
#include "platform/rtl/Scrambler.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/road/InvariantesEntrada.h"
#include "tests/support/SegredosDemo.h"

namespace {

class FechamentoNotaEntradaEstrada : public NotasEntradaTest {
 protected:
  FechamentoNotaEntradaEstrada() : hub(0, hostdb::kUsuarioWebhooksDemo, SenhaDoHub()) {
    RegistraTituloPagarDetalhe();
    // The hub's port is the test's own, as tests run side by side.
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :A",
         {{"U", hub.BaseUrl() + "/"}, {"A", hostdb::kApiWebhooksDemo}});
  }
  ~FechamentoNotaEntradaEstrada() override { SetCriaTituloPagarDetalhe({}); }

  // The hub's password as the demo keeps it: the hub is told it, as ZELTA_WEBHOOKS_SENHA tells
  // the program.
  std::string SenhaDoHub() {
    return rtl::SecretFromStore(
        Texto("SELECT SENHA FROM ZELTA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :A",
              {{"A", hostdb::kApiWebhooksDemo}}));
  }

  // The note's payable typed through its financial tab, then "&Fechar Nota".
  void PagaEFecha(std::int64_t numero,
                  const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& fim) {
    NoFinanceiro(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      AdicionaTitulo(d, [](TF_Titulo_Pagar_Detalhe& j) {
        for (vcl::TDBDateEdit* e : {j.DBDateEdit2, j.DBDateEdit3}) {
          vcl::UserTypeDate(e, rtl::EncodeDate(2026, 4, 15));
          vcl::UserKey(e, vcl::VK_TAB);
        }
        vcl::UserClick(j.B_Grava);
      });
      ASSERT_EQ(d.Q_Titulo_Pagar->RecordCount(), 1);
      ASSERT_EQ(d.b_conferir_nota->Caption(), "&Fechar Nota");
      vcl::UserClick(d.b_conferir_nota);
      fim(d);
    });
  }
  std::string Situacao(std::int64_t nota) {
    return Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
  }

  testsupport::HubWebhooksDemo hub;
};

TEST_F(FechamentoNotaEntradaEstrada, AnOpenPurchaseIsPaidAndClosedWithOneNotice) {
  const std::int64_t nota = Chave(hostdb::kNotaFechaLimpaDemo);
  PagaEFecha(hostdb::kNotaFechaLimpaDemo, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_EQ(d.b_conferir_nota->Caption(), "&Reabrir Nota");
  });
  EXPECT_EQ(Situacao(nota), "F");
  // One notice of the kit's reclassification, accepted.
  const auto avisos = hub.Avisos();
  ASSERT_EQ(avisos.size(), 1u);
  const auto aviso = net::ParseJsonObject(avisos[0].Body);
  ASSERT_TRUE(aviso.has_value());
  EXPECT_EQ((*aviso)["operacao"], "insert");
  EXPECT_EQ((*aviso)["dados"]["documento"], "NE" + std::to_string(nota));
  EXPECT_EQ(estrada::QuebrasInvariantesEntrada(db(), {nota}), std::vector<std::string>{});
  // The hub's password went only as the credentials: nowhere in clear, the exchange's log
  // included.
  EXPECT_EQ(testsupport::SegredosEmClaro(db(), testsupport::SegredosDaDemo(db()), {}),
            std::vector<std::string>{});
}

// A hub that refuses the demo's credentials refuses the notice: the clerk reads its reason and
// the note stays open, its payable kept.
TEST_F(FechamentoNotaEntradaEstrada, AHubThatRefusesTheCredentialsLeavesTheNoteOpen) {
  testsupport::HubWebhooksDemo outro(0, hostdb::kUsuarioWebhooksDemo, SenhaDoHub() + "-outra");
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :A",
       {{"U", outro.BaseUrl() + "/"}, {"A", hostdb::kApiWebhooksDemo}});
  const std::int64_t nota = Chave(hostdb::kNotaFechaLimpaDemo);
  PagaEFecha(hostdb::kNotaFechaLimpaDemo, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_EQ(d.b_conferir_nota->Caption(), "&Fechar Nota");
  });
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("Erro ao comunicar com o WebHooks"), std::string::npos) << erros[0];
  EXPECT_NE(erros[0].find("Usuário ou senha inválidos"), std::string::npos) << erros[0];
  erros.clear();
  EXPECT_EQ(Situacao(nota), "A");
  EXPECT_EQ(outro.Pedidos().size(), 1u);
  EXPECT_TRUE(outro.Avisos().empty());
  EXPECT_EQ(estrada::QuebrasInvariantesEntrada(db(), {nota}), std::vector<std::string>{});
}

}  // namespace
