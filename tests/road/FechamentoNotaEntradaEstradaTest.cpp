// The inbound road's last step on the demo: a purchase note that arrived open is paid through
// its financial tab and closed with "&Fechar Nota" after the tax authority confirms it and
// the recipient's confirmation is registered; the webhook hub hears of the closing once and
// the inbound invariants hold.
#include <functional>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/forms/C_Form.h"
#include "host/servidores/FakeHttpServer.h"
#include "hostdb/demo/inbound/DemoFechamentoNotaEntrada.h"
#include "tests/edoc/native/KitNativo.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/road/InvariantesEntrada.h"

namespace {

class FechamentoNotaEntradaEstrada : public NotasEntradaTest {
 protected:
  FechamentoNotaEntradaEstrada() {
    RegistraTituloPagarDetalhe();
    kit.EmpresaNoKit(db(), 1);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1");
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_RECURSO");
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_API");
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, TOKEN)"
        " VALUES (64002, 'QuorvexWebhooks', :U, 'zelta', 'segredo-hub', 'tok-640')",
        {{"U", hub.BaseUrl() + "/"}});
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
        " NOME_RECURSO, STORED_PROCEDURE) VALUES (64002, 64002, 'Reclassificacao',"
        " 'api/v1/reclassificacao')");
    hub.SetHandler([](const testsupport::TRecordedRequest&) {
      return testsupport::TScriptedReply{
          200, {{"Content-Type", "application/json"}}, "{\"status\":\"OK\",\"message\":\"ok\"}"};
    });
  }
  ~FechamentoNotaEntradaEstrada() override { SetCriaTituloPagarDetalhe({}); }

  TKitNativo kit;
  testsupport::FakeHttpServer hub;
};

TEST_F(FechamentoNotaEntradaEstrada, AnOpenPurchaseIsPaidAndClosedWithOneNotice) {
  const std::int64_t numero = hostdb::kNotaFechaLimpaDemo;
  const std::int64_t nota = Chave(numero);
  const std::string chave =
      Texto("SELECT CHAVE_ACESSO_NFE FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
            {{"N", nota}});
  kit.sefaz.RecebeNFe(chave, "143260000000641",
                      Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
  Abre();
  vcl::UserClick(lista->btnLocaliza);
  NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
    dialogos.Modal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento",
                   [](vcl::TForm& f) { vcl::UserClick(dynamic_cast<TF_Single_Form&>(f).B_Sair); });
    dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& f) {
      auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
      for (vcl::TDBDateEdit* e : {j.DBDateEdit2, j.DBDateEdit3}) {
        vcl::UserTypeDate(e, rtl::EncodeDate(2026, 4, 15));
        vcl::UserKey(e, vcl::VK_TAB);
      }
      vcl::UserClick(j.B_Grava);
    });
    vcl::UserClick(d.b_add_vencimento);
    ASSERT_EQ(d.Q_Titulo_Pagar->RecordCount(), 1);
    ASSERT_EQ(d.b_conferir_nota->Caption(), "&Fechar Nota");
    vcl::UserClick(d.b_conferir_nota);
    EXPECT_EQ(d.b_conferir_nota->Caption(), "&Reabrir Nota");
  });
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", nota}}),
            "F");
  EXPECT_EQ(kit.sefaz.Manifestacoes(chave), std::vector<std::string>{"210200"});
  EXPECT_EQ(hub.Requests().size(), 1u);
  EXPECT_EQ(estrada::QuebrasInvariantesEntrada(db(), {nota}), std::vector<std::string>{});
}

}  // namespace
