// The credit-limit requests: the list with its permission check and period, the record window
// with the client's credit situation, and the request order entry opens through DadosCliente.
// One host database for the whole program; each test empties the rows it writes.
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/credito/SituacaoCreditoCliente.h"
#include "finance/receivables/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "finance/receivables/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/StandIns.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/finance/Maos.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/HostSuite.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using vcl::DialogKind;
using TJanela = TF_Solicita_Alteracao_Limite_Credito;
using TDetalhe = TF_Solicita_Alteracao_Limite_Credito_Detalhe;
constexpr const char* kDetalhe = "F_Solicita_Alteracao_Limite_Credito_Detalhe";

class SolicitacaoLimiteCredito : public testsupport::HostSuite {
 protected:
  static void SetUpTestSuite() {
    host_ = new testsupport::HostDatabase();
    data::TDatabase& db = host_->Db();
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ)"
                 " VALUES (1, 'Frigorífico Vale do Taquari Ltda', '87412356000110')");
    hostdb::Exec(db, "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO)"
                 " VALUES (1, 'LIBERADO')");
    // A head office, a branch of it, and a person without head office.
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC,"
                 " TIPO_PESSOA, LIMITE_CREDITO, LIMITE_PEDIDO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES"
                 " (10, 'Supermercados Serrano Ltda', 'SERRANO', '11444777000161', 'J', 90000,"
                 " 25000, 1)");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC,"
                 " CGC_MATRIZ, TIPO_PESSOA, LIMITE_CREDITO, LIMITE_PEDIDO,"
                 " SEQUENCIAL_SITUACAO_CLIENTE) VALUES (11, 'Supermercados Serrano Ltda - Filial"
                 " Lajeado', 'SERRANO LAJEADO', '11444777000242', '11444777000161', 'J', 30000,"
                 " 5000, 1)");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC,"
                 " TIPO_PESSOA, LIMITE_CREDITO) VALUES (12, 'Ademir Kunzler', 'ADEMIR',"
                 " '52998224725', 'F', 8000)");
  }
  static void TearDownTestSuite() {
    delete host_;
    host_ = nullptr;
  }

  SolicitacaoLimiteCredito() {
    SetDatabase1(&db());
    Exec("DELETE FROM ZELTA_FIN.LIMITE_SOLICITACAO");
    Exec("DELETE FROM ZELTA_VEN.PERMISSAO_ANALISE_CREDITO");
    Permissao(1, 1);
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~SolicitacaoLimiteCredito() override {
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
  }
  // The company's parameter and the user's row (solicitar < 0: no row).
  static void Permissao(int ativo, int solicitar) {
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = :A", {{"A", ativo}});
    Exec("DELETE FROM ZELTA_VEN.PERMISSAO_ANALISE_CREDITO");
    if (solicitar >= 0)
      Exec(
          "INSERT INTO ZELTA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO,"
          " SOLICITAR_CREDITO) VALUES (1, 'MSILVA', :S)",
          {{"S", solicitar}});
  }
  static void Solicitacao(int id, int cliente, rtl::TDateTime data, const char* situacao,
                          double valor = 1000) {
    Exec(
        "INSERT INTO ZELTA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA,"
        " USUARIO, VALOR_SOLICITADO, MOTIVO, SITUACAO, ORIGEM) VALUES (:I, :C, :D, 'MSILVA', :V,"
        " 'Safra de fim de ano', :S, 'MA')",
        {{"I", id}, {"C", cliente}, {"D", data}, {"V", valor}, {"S", std::string(situacao)}});
  }
  TJanela* Lista() {
    janela.reset(vcl::Create<TJanela>(nullptr));
    return janela.get();
  }
  rtl::TDateTime Hoje() const { return rtl::DateOf(host_->Clock()); }

  testsupport::ScriptedDialogs dialogos;
  std::unique_ptr<TJanela> janela;
  std::vector<std::string> erros;
};


TEST_F(SolicitacaoLimiteCredito, SemPermissaoListaFechaEPedidoRecusa) {
  const std::string desligado = MensagemPermissaoCredito(TPermissaoCredito::ControleDesligado);
  const std::string semPermissao = MensagemPermissaoCredito(TPermissaoCredito::SemPermissao);
  struct TCaso {
    int ativo, solicitar;
    std::string mensagem;
  } casos[] = {{0, 1, desligado}, {1, -1, desligado}, {1, 0, semPermissao}};
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Permissao(c.ativo, c.solicitar);
    TJanela* lista = Lista();
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    lista->Show();
    EXPECT_FALSE(lista->Visible());
    // Order entry's call is refused the same way, before any request exists.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    lista->F_Detalhe->DadosCliente("PD", 10);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.LIMITE_SOLICITACAO").AsInteger(), 0);
  }
  EXPECT_NE(desligado.find("\"Ativar Controle de Análise de Crédito\""), std::string::npos);
  EXPECT_TRUE(erros.empty());
}

TEST_F(SolicitacaoLimiteCredito, PeriodoIncluiOUltimoDiaInteiro) {
  const rtl::TDateTime hoje = Hoje();
  Solicitacao(1, 10, hoje - 1 + 0.99, "P");  // yesterday evening
  Solicitacao(2, 10, hoje, "P");             // at midnight
  Solicitacao(3, 11, hoje + 0.999, "E");     // late today
  Solicitacao(4, 10, hoje + 1, "A");         // tomorrow
  TJanela* lista = Lista();
  lista->Show();
  ASSERT_TRUE(lista->Visible());
  std::vector<long long> chaves;
  for (lista->MainTable->First(); !lista->MainTable->Eof(); lista->MainTable->Next())
    chaves.push_back(lista->MainTable->FieldByName("ID_LIMITE_SOLICITACAO")->AsInteger());
  EXPECT_EQ(chaves, (std::vector<long long>{2, 3}));
  // One client over two days.
  maos::Data(lista->dtInicial, hoje - 1);
  maos::Data(lista->dtFinal, hoje + 1);
  maos::Sobre(lista->edCliente, "10");
  vcl::UserClick(lista->B_Localiza);
  EXPECT_EQ(lista->lbCliente->Caption(), "Supermercados Serrano Ltda");
  EXPECT_EQ(lista->MainTable->RecordCount(), 3);
  lista->MainTable->First();
  EXPECT_EQ(lista->MainTable->FieldByName("INFO_SITUACAO")->AsString(), "Pendente");
  // Pending rows red, the others in the grid's own colour.
  EXPECT_EQ(lista->viewSolicitacao->CellStyle(2, 0).FontColor, vcl::clWindowText);
  // An unknown client is refused and cleared.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Cliente não Cadastrado no Sistema!");
  maos::Digita(lista->edCliente, "999");
  EXPECT_TRUE(lista->edCliente->Focused()) << "o cliente recusado segura o campo";
  EXPECT_EQ(lista->edCliente->Text(), "");
  EXPECT_TRUE(erros.empty());
}

TEST_F(SolicitacaoLimiteCredito, NovaPelaListaEPeloPedido) {
  TJanela* lista = Lista();
  lista->Show();
  dialogos.Modal(kDetalhe, [&](vcl::TForm& f) {
    auto& d = static_cast<TDetalhe&>(f);
    EXPECT_TRUE(d.edCodigoCliente->Enabled());
    d.edCodigoCliente->UserType("12");
    vcl::UserClick(d.edValorSolicitado);
    EXPECT_EQ(d.lbCGC->Caption(), "CPF ");
    EXPECT_EQ(d.lbRazaoSocial->Caption(), "Nome ");
    EXPECT_EQ(d.edRazaoSocial->Text(), "Ademir Kunzler");
    d.edValorSolicitado->UserType("12000");
    d.edMotivo->UserType("Compra de Natal");
    testsupport::Screenshot(f, "solicitacao_limite_detalhe_pessoa");
    vcl::UserClick(d.B_Grava);
  });
  vcl::UserClick(lista->B_Novo);
  EXPECT_EQ(dialogos.Pending(), 0);
  ASSERT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.LIMITE_SOLICITACAO").AsInteger(), 1);
  EXPECT_EQ(Scalar("SELECT ORIGEM || '/' || SITUACAO || '/' || USUARIO || '/' || MOTIVO"
                   " FROM ZELTA_FIN.LIMITE_SOLICITACAO WHERE CODIGO_CLIENTE = 12")
                .AsString(),
            "MA/P/MSILVA/Compra de Natal");
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR_SOLICITADO FROM ZELTA_FIN.LIMITE_SOLICITACAO").AsFloat(),
                   12000);
  EXPECT_EQ(lista->MainTable->RecordCount(), 1);

  // Order entry's request: client and origin fixed, "Novo" off.
  dialogos.Modal(kDetalhe, [&](vcl::TForm& f) {
    auto& d = static_cast<TDetalhe&>(f);
    EXPECT_FALSE(d.edCodigoCliente->Enabled());
    EXPECT_FALSE(d.b_cliente->Enabled());
    EXPECT_FALSE(d.B_Novo->Enabled());
    EXPECT_EQ(d.lbOrigem->Caption(), "Pedido Desktop");
    EXPECT_EQ(d.lbCGC->Caption(), "CNPJ ");
    d.edValorSolicitado->UserType("40000");
    vcl::UserClick(d.B_Grava);
  });
  lista->F_Detalhe->DadosCliente("PD", 10);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Scalar("SELECT ORIGEM FROM ZELTA_FIN.LIMITE_SOLICITACAO WHERE CODIGO_CLIENTE = 10")
                .AsString(),
            "PD");
  // The list's own "Novo" opens a free request again.
  EXPECT_TRUE(lista->F_Detalhe->edCodigoCliente->Enabled());
  EXPECT_TRUE(erros.empty());
}

TEST_F(SolicitacaoLimiteCredito, AprovadaSoLeituraESituacaoDoCliente) {
  Solicitacao(7, 11, Hoje() + 0.4, "A", 50000);
  TJanela* lista = Lista();
  lista->Show();
  ASSERT_EQ(lista->MainTable->RecordCount(), 1);
  dialogos.Modal(kDetalhe, [&](vcl::TForm& f) {
    auto& d = static_cast<TDetalhe&>(f);
    EXPECT_FALSE(d.edValorSolicitado->Enabled());
    EXPECT_FALSE(d.edMotivo->Enabled());
    EXPECT_FALSE(d.B_Grava->Enabled());
    EXPECT_FALSE(d.edCodigoCliente->Enabled());
    EXPECT_EQ(d.lbSituacao->Font().Color, vcl::clNavy);
    // A branch: its own values and, in the network column, the head office's order limit.
    EXPECT_EQ(d.lbValor[0][0]->Caption(), "30.000,00");
    EXPECT_EQ(d.lbValor[0][4]->Caption(), "30.000,00");
    EXPECT_EQ(d.lbValor[0][5]->Caption(), "5.000,00");
    EXPECT_TRUE(d.lbTituloRede->Visible());
    EXPECT_EQ(d.lbValor[1][0]->Caption(), "30.000,00");
    EXPECT_EQ(d.lbValor[1][5]->Caption(), "25.000,00");
    EXPECT_EQ(d.lbSituacaoCliente->Caption(), "LIBERADO");
    testsupport::Screenshot(f, "solicitacao_limite_detalhe_aprovada");
    vcl::UserClick(d.B_Sair);
  });
  vcl::UserClick(lista->B_Altera);
  EXPECT_EQ(dialogos.Pending(), 0);
  // Closing gives the controls back for the next request.
  EXPECT_TRUE(lista->F_Detalhe->B_Grava->Enabled());

  // A client without head office shows no network values.
  const TSituacaoCliente s = LeSituacaoCliente(rtl::Variant(10LL));
  EXPECT_FALSE(s.TemMatriz);
  EXPECT_DOUBLE_EQ(s.LimitePedidoRede, 0);
  EXPECT_DOUBLE_EQ(s.Saldo, 90000);
  EXPECT_TRUE(erros.empty());
}

}  // namespace
