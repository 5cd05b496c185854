// The return details as a finance clerk opens them from the host's menu while approving the
// payable of a return: the demo's return of company 65, its receivable's order, invoice and
// agent, the damaged picanha with its commission reversal, and the agent's current account.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostdb/demo/finance/DemoAprovacaoDevolucao.h"
#include "frame/DataModuleLibrary.h"
#include "modules/InicioFatmod.h"
#include "platform/rtl/SysUtils.h"
#include "returns/U_AprovacaoTituloPagarDetalhe.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/MenuHost.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using namespace vcl;

class DetalhesDevolucaoMenu : public testsupport::HostDatabaseTest {
 protected:
  explicit DetalhesDevolucaoMenu(int empresa = 65) : HostDatabaseTest({true, "MSILVA", empresa}) {
    SetDatabase1(&db());
    Application->OnException = [this](TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    IniciaFatmod();
  }
  ~DetalhesDevolucaoMenu() override {
    Application->OnException = nullptr;
    SetDatabase1(nullptr);
    for (const std::string& e : erros) ADD_FAILURE() << "erro mostrado: " << e;
  }
  static std::vector<std::string> Linhas(TDBGrid& g, int linhas) {
    std::vector<std::string> r;
    for (int i = 0; i < linhas; ++i) {
      std::string l;
      for (int c = 0; c < g.VisibleColumnCount(); ++c) l += (c ? "|" : "") + g.CellText(i, c);
      r.push_back(l);
    }
    return r;
  }

  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
};

TEST_F(DetalhesDevolucaoMenu, TheHostsApprovalShowsItsPendingReturnsPayable) {
  const hostdb::TAprovacaoDevolucaoDemo demo = hostdb::AprovacaoDevolucaoDemo();
  bool mostrado = false;
  dialogos.Modal("F_AprovacaoTituloPagarDetalhe", [&](TForm& f) {
    mostrado = true;
    auto& j = dynamic_cast<TF_AprovacaoTituloPagarDetalhe&>(f);
    EXPECT_EQ(j.Caption(), "Detalhes da Devolução");
    EXPECT_LE(j.Width(), 1366);
    EXPECT_LE(j.Height(), 768);
    EXPECT_EQ(j.lbPedido->Caption(), rtl::FormatFloat("0", demo.Pedido));
    EXPECT_EQ(j.lbNotaFiscal->Caption(), "65303");
    EXPECT_EQ(j.lbTitulo->Caption(), "65130/1");
    EXPECT_EQ(j.lbAgente->Caption(), "65000030 - Bortolini Representações Ltda");
    EXPECT_EQ(j.PageControl1->ActivePage(), j.tsInstrucoes);
    // No bank instruction was asked for the receivable yet.
    EXPECT_TRUE(j.Q_Instrucao->IsEmpty());
    testsupport::Screenshot(j, "detalhes_devolucao_menu_instrucoes");
    // The returned picanha once for the reversal; the ribs kept, not listed.
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.tsItens));
    ASSERT_EQ(j.Q_Comissao->RecordCount(), 1);
    EXPECT_EQ(Linhas(*j.DBGrid1, 1),
              std::vector<std::string>{
                  "PICANHA SERRANA KG|4,00|258,00|AVARIA NO TRANSPORTE|Devolução|-7,74"});
    EXPECT_EQ(j.lbTotalDesconto->Caption(), "258,00");
    testsupport::Screenshot(j, "detalhes_devolucao_menu_itens");
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.tsContaCorrente));
    EXPECT_EQ(j.Q_ContaCorrente->RecordCount(), 2);
    EXPECT_EQ(j.lbValorPedido->Caption(), "1.568,00");
    EXPECT_EQ(j.lbValorComissao->Caption(), "47,04");
    EXPECT_EQ(j.lbExtornoComissao->Caption(), "-7,74");
    testsupport::Screenshot(j, "detalhes_devolucao_menu_conta_corrente");
    UserClick(j.B_Sair);
  });
  testsupport::MenuHost menu(65);
  menu.Escolhe("Detalhes da Devolução");
  EXPECT_TRUE(mostrado);
  EXPECT_EQ(dialogos.Pending(), 0);
}

class SemDevolucaoPendente : public DetalhesDevolucaoMenu {
 protected:
  SemDevolucaoPendente() : DetalhesDevolucaoMenu(1) {}
};

TEST_F(SemDevolucaoPendente, ACompanyWithoutAPendingReturnsPayableIsToldSo) {
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "A empresa 1 não tem título a pagar de devolução aguardando aprovação.");
  testsupport::MenuHost menu(1);
  menu.Escolhe("Detalhes da Devolução");
  EXPECT_EQ(dialogos.Pending(), 0);
}

}  // namespace
