// The billing module's start-up as the shipped module runs it: every window of the host's
// "Janelas" menu opens on the demo for the session's company, and the returns wizard's payable
// step opens the payable detail the start-up registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edoc/manager/U_eDoc.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/DataModuleLibrary.h"
#include "frame/MenuJanelasHost.h"
#include "host/servidores/FakeManagerEdoc.h"
#include "hostdb/StandIns.h"
#include "modules/InicioFatmod.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "returns/U_DevolucaoMercadoriaAssistente.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using vcl::DialogKind;

class JanelasHostTest : public testsupport::DemoDatabaseTest {
 protected:
  JanelasHostTest() {
    SetDatabase1(&db());
    IniciaFatmod();
    // The document manager the CT-e and NFS-e windows talk to, as the demo's server answers.
    manager.SimulaTodasAsRotas();
    manager.EsperaCookie(std::string("ManagerAPIWeb=cnpj=87412356000110&grupo=VALETAQUARI"
                                     "&usuario=faturamento&senha=") +
                         testsupport::kDemoEdocPassword + ";");
    hostdb::Exec(db(), "UPDATE ZELTA_NFE.PARAMETROS SET EDOC_PORTA = :P WHERE CODIGO_EMPRESA = 1",
                 {{"P", std::to_string(manager.Porta())}});
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~JanelasHostTest() override {
    vcl::Application->OnException = nullptr;
    // The manager windows the CT-e and NFS-e items made belong to the application; they go
    // with the test's database.
    for (int i = vcl::Application->ComponentCount() - 1; i >= 0; --i)
      if (auto* j = dynamic_cast<TF_eDoc*>(vcl::Application->Components(i))) j->Free();
    F_eDoc = nullptr;
    if (db().InTransaction()) db().Rollback();
    SetDatabase1(nullptr);
  }
  // Typed over what the field holds, then Enter.
  static void Digita(vcl::TCustomEdit* e, const std::string& texto) {
    vcl::UserReplaceText(e, texto);
    vcl::UserKey(e, vcl::VK_RETURN);
  }

  testsupport::FakeManagerEdoc manager;
  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
};

TEST_F(JanelasHostTest, EveryWindowOfTheMenuOpensForTheSessionsCompany) {
  struct Caso {
    const char* nome;
    const char* formulario;
    const char* legenda;  // the window's caption
    bool pergunta;        // the title hosts first ask which title (none: a new one)
  } casos[] = {
      {"pedidos", "F_DigitacaoPedido", "Digitação Pedido Venda", false},
      {"titulo-receber", "F_Titulo_Receber_Novo_Detalhe", "", true},
      {"titulo-pagar", "F_Titulo_Pagar_Detalhe", "Título Pagar Detalhe", true},
      {"recebimentos", "F_Recebimento_Titulo", "Recebimento de Títulos", false},
      {"bancos", "F_Banco", "Banco", false},
      {"instrucoes", "F_Instrucao_Titulo", "Instruções", false},
      {"limites-credito", "F_Solicita_Alteracao_Limite_Credito", "Solicitação de Limite de Crédito",
       false},
      {"devolucao", "F_DevolucaoMercadoriaAssistente", "Assistente - Devolução Mercadoria", false},
      {"refaturamento", "F_DevolucaoMercadoriaAssistente", "Assistente - Devolução Mercadoria",
       false},
      {"notas-entrada", "F_Nota_Entrada_Novo", "Notas Entrada", false},
      {"cte", "F_eDoc", "Gerenciador e-Doc", false},
      {"nfse", "F_eDoc", "Gerenciador e-Doc", false},
      {"regras-imposto-entrada", "F_Nota_Entrada_Detalhe_Item_RegrasImposto",
       "Regras de Impostos de Entrada", false},
      // XML import window: the clerk leaves the file dialog, no window opens.
      {"importacao-xml", "", "", false},
      // With no billing window, the billed invoices of the load the clerk names.
      {"notas-faturadas", "F_Nota_Faturada", "Notas Faturadas  -  Romaneio: 44", false},
      {"layout-nota-fiscal", "F_LayoutNotaFiscal", "Layout Nota Fiscal", false},
      // Company 1 has no payable of a return pending approval: the host says so.
      {"detalhes-devolucao", "", "", false},
  };
  // The menu holds these windows and no other.
  std::vector<std::string> registradas, esperadas;
  for (const TJanelaHost& j : JanelasHost()) registradas.push_back(j.Nome);
  for (const Caso& c : casos) esperadas.push_back(c.nome);
  EXPECT_EQ(registradas, esperadas);

  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.pergunta) dialogos.Expect(DialogKind::InputBox, vcl::mrCancel);
    if (!*c.formulario) {
      if (std::string(c.nome) == "detalhes-devolucao")
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "A empresa 1 não tem título a pagar de devolução aguardando aprovação.");
      else
        dialogos.Expect(DialogKind::OpenFile, vcl::mrCancel);
      EXPECT_TRUE(AbreJanelaHost(c.nome, true));
      EXPECT_EQ(dialogos.Pending(), 0);
      dialogos.Clear();
      continue;
    }
    if (std::string(c.nome) == "notas-faturadas") dialogos.AnswerText("44");
    if (std::string(c.nome) == "devolucao")
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Devolver por inteiro a nota ");
    if (std::string(c.nome) == "refaturamento")
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Refaturar por inteiro a nota ");
    std::string legenda;
    dialogos.Modal(c.formulario, [&](vcl::TForm& f) {
      legenda = f.Caption();
      testsupport::Screenshot(f, std::string("janela_host_") + c.nome);
      // A new title left unsaved: the clerk does not keep it.
      if (c.pergunta)
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
      f.SetModalResult(vcl::mrCancel);
    });
    EXPECT_TRUE(AbreJanelaHost(c.nome, true));
    EXPECT_EQ(dialogos.Pending(), 0);
    dialogos.Clear();
    if (*c.legenda) {
      EXPECT_EQ(legenda, c.legenda);
    }
    EXPECT_FALSE(legenda.empty());
    EXPECT_TRUE(erros.empty()) << erros.front();
    erros.clear();
  }
  EXPECT_FALSE(AbreJanelaHost("nenhuma", true));
}

// The order list opens on the session's company, whichever the first in its list is.
TEST_F(JanelasHostTest, TheOrderListOpensOnTheSessionsCompany) {
  hostdb::Exec(db(), "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(7); END;");
  std::string empresa;
  dialogos.Modal("F_DigitacaoPedido", [&](vcl::TForm& f) {
    auto* combo = dynamic_cast<vcl::TComboBox*>(f.FindComponent("ComboEmpresa"));
    ASSERT_NE(combo, nullptr);
    empresa = std::to_string(combo->ItemData(combo->ItemIndex()));
    f.SetModalResult(vcl::mrCancel);
  });
  EXPECT_TRUE(AbreJanelaHost("pedidos", true));
  EXPECT_EQ(empresa, "7");
}

// The wizard's payable step with what the module's start-up installed: the payable detail
// opens on a new payable of the returned invoice's value, for the client's supplier.
TEST_F(JanelasHostTest, TheReturnsWizardsPayableStepOpensThePayableDetail) {
  bool detalhe = false;
  double valor = -1;
  // The demo's own returns (company 65's, its payable pending approval) stay as they are.
  auto contagem = [this](const char* tabela) {
    return hostdb::Scalar(db(), std::string("SELECT COUNT(*) FROM ZELTA_VEN.") + tabela)
        .AsInteger();
  };
  const std::int64_t devolucoes = contagem("DEVOLUCAO_PEDIDO"),
                     ligacoes = contagem("DEVOLUCAO_PEDIDO_PAGAR");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, ", com um título a pagar?");
  dialogos.Modal("F_DevolucaoMercadoriaAssistente", [&](vcl::TForm& f) {
    auto& a = dynamic_cast<TF_DevolucaoMercadoriaAssistente&>(f);
    EXPECT_EQ(a.PaginaAtiva(), a.Pagina6);
    // The reason is the page's only field: Enter takes the demo's code.
    Digita(a.CurrencyEdit1, "65001");
    EXPECT_EQ(a.Label_Motivo->Caption(), "AVARIA NO TRANSPORTE");
    vcl::UserClick(a.SpeedButton14);
    EXPECT_EQ(a.PaginaAtiva(), a.Pagina0);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma atualização do pedido? ");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Processamento Concluído!");
    vcl::UserClick(a.B_GerarPedido);
    dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& d) {
      detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe*>(&d) != nullptr;
      data::TDataSet* titulo = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(d).DS_TituloPagar->DataSet();
      valor = titulo->FieldByName("VALOR")->AsFloat();
      testsupport::Screenshot(d, "janela_host_devolucao_titulo_pagar");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
      vcl::UserClick(dynamic_cast<TF_Titulo_Pagar_Detalhe&>(d).B_Sair);
    });
    vcl::UserClick(a.SpeedButton2);
    // The payable given up links none of the titles the list showed.
    EXPECT_EQ(contagem("DEVOLUCAO_PEDIDO_PAGAR"), ligacoes);
    // Without the payable the clerk gives the return up.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Todo processo já realizado será desfeito!");
    vcl::UserClick(a.SpeedButton25);
  });
  EXPECT_TRUE(AbreJanelaHost("devolucao", true));
  EXPECT_EQ(dialogos.Pending(), 0);
  ASSERT_TRUE(detalhe);
  EXPECT_TRUE(erros.empty()) << erros.front();
  // The invoice the wizard returned and its value.
  const rtl::Variant total = hostdb::Scalar(
      db(),
      "SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA ="
      " (SELECT MAX(NS.SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA NS"
      "   WHERE NS.CODIGO_EMPRESA = 1 AND NS.SEQUENCIAL_PEDIDO IS NOT NULL"
      "   AND NVL(NS.SITUACAO, 'F') <> 'C' AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I"
      "   WHERE I.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))");
  EXPECT_DOUBLE_EQ(valor, total.AsFloat());
  // Left without concluding: the return is undone, as the returns window undoes it.
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(contagem("DEVOLUCAO_PEDIDO"), devolucoes);
}

}  // namespace
