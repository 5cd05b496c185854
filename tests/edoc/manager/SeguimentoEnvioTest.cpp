// What follows a load's send on the manager window, clicked as the clerk does against the fake
// document-manager server: the slips of the new invoices by the remittance type of the
// company's default account, the carriers' notices, and the loads reported to trip monitoring
// and traceability (and withdrawn when their invoices are cancelled).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "edoc/outputs/AbastecimentoViagem.h"
#include "edoc/manager/U_eDoc.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "hostdb/Demo.h"
#include "platform/data/StoredCode.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/finance/slips/ServicoPlugBoleto.h"
#include "tests/support/FakeMonitoramentoServer.h"

using namespace vcl;

namespace {

class SeguimentoEnvioTest : public EdocTest {
 protected:
  SeguimentoEnvioTest() {
    manager.SimulaNFe();
    // The slips' files go to a folder of the test's own; nothing is opened or printed.
    char modelo[] = "/tmp/zelta-seguimento-XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    const char* anterior = std::getenv("TMPDIR");
    tmpAnterior_ = anterior ? anterior : "";
    ::setenv("TMPDIR", pasta_.c_str(), 1);
    lancadorAnterior_ = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      lancados.push_back(argv);
      return true;
    });
  }
  ~SeguimentoEnvioTest() override {
    SetLancaPrograma(lancadorAnterior_);
    if (tmpAnterior_.empty())
      ::unsetenv("TMPDIR");
    else
      ::setenv("TMPDIR", tmpAnterior_.c_str(), 1);
    std::error_code erro;
    std::filesystem::remove_all(pasta_, erro);
  }

  // A demo load of company 1 billed by the billing run, its orders collected by kind 1 (of
  // `tipo`) at the company's own Itaú account, its default one.
  std::int64_t RomaneioFaturado(const std::string& tipo = "CO") {
    const std::int64_t romaneio =
        Scalar(
            "SELECT MIN(P.SEQUENCIAL_ROMANEIO) FROM ZELTA_VEN.PEDIDO P"
            "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
            " WHERE P.SITUACAO = 'A' AND P.CODIGO_EMPRESA = 1 AND I.QUANTIDADE_FATURAR > 0")
            .AsInteger();
    conta = Scalar("SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZELTA_FIN.ESPECIE_COBRANCA_EMPRESA"
                   " WHERE ID_ESPECIE_COBRANCA = 1 AND CODIGO_EMPRESA = 1")
                .AsInteger();
    Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = :T WHERE ID_ESPECIE_COBRANCA = 1",
         {{"T", tipo}});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1 WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    // The account approved for slips only where the case says (Homologa).
    Exec("DELETE FROM ZELTA_FIN.HOMOLOGACAO_BOLETO WHERE ID_ESPECIE_COBRANCA = 1");
    Exec("BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:R); END;", {{"R", romaneio}});
    PoeNaChave(14, {romaneio});
    return romaneio;
  }
  void Homologa() {
    Exec(
        "INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA,"
        " SEQUENCIAL_CONTA_CORRENTE) VALUES (71, 1, :C)",
        {{"C", conta}});
  }
  void Remessa(const std::string& tipo) {
    Exec("UPDATE ZELTA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = :T WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
         {{"T", tipo}, {"C", conta}});
  }
  std::int64_t Titulos(std::int64_t romaneio) {
    return Scalar(
               "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER T"
               "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
               "    ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
               "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
               " WHERE N.SEQUENCIAL_ROMANEIO = :R",
               {{"R", romaneio}})
        .AsInteger();
  }
  // The slips stored for the load's titles.
  std::int64_t Boletos(std::int64_t romaneio) {
    return Scalar(
               "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO B"
               "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
               "    ON R.SEQUENCIAL_TITULO_RECEBER = B.SEQUENCIAL_TITULO_RECEBER"
               "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
               " WHERE N.SEQUENCIAL_ROMANEIO = :R",
               {{"R", romaneio}})
        .AsInteger();
  }
  std::int64_t Autorizadas(std::int64_t romaneio) {
    return Scalar(
               "SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF"
               "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
               " WHERE NS.SEQUENCIAL_ROMANEIO = :R AND NF.SITUACAO = 'A'",
               {{"R", romaneio}})
        .AsInteger();
  }
  std::int64_t NotasDoRomaneio(std::int64_t romaneio) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}})
        .AsInteger();
  }
  // The load tab opened on the loads under key 14; `passo` acts while it is shown.
  void NaAbaRomaneio(const std::function<void(TF_eDoc&)>& passo) {
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarRomaneio();
  }
  static std::string Log(TF_eDoc& j) { return j.RichProgresso->Text(); }
  static bool LogTem(TF_eDoc& j, const std::string& parte) {
    return Log(j).find(parte) != std::string::npos;
  }
  static TColor CorDaLinha(TF_eDoc& j, const std::string& parte) {
    TStrings* linhas = j.RichProgresso->Lines();
    for (int i = 0; i < linhas->Count(); ++i)
      if (linhas->Get(i).find(parte) != std::string::npos)
        return j.RichProgresso->LineAttributes(i).Color;
    return clNone;
  }

  std::int64_t conta = 0;
  std::vector<std::vector<std::string>> lancados;

 private:
  std::string pasta_, tmpAnterior_;
  TLancaPrograma lancadorAnterior_;
};

// ------------------------------------------------------------------ slips

struct CasoRemessa {
  const char* remessa;
  bool linhaDigitavel;  // the slips' lines were drawn before the send
  bool janela;          // the slip window made them
  bool servico;         // the bank-slip service registered them
};

void PrintTo(const CasoRemessa& c, std::ostream* os) {
  *os << c.remessa << (c.linhaDigitavel ? " com linha" : "");
}

class RemessaTest : public SeguimentoEnvioTest,
                    public ::testing::WithParamInterface<CasoRemessa> {};

TEST_P(RemessaTest, TheDefaultAccountsRemittanceTypeChoosesHowTheNewInvoicesGetSlips) {
  const CasoRemessa& c = GetParam();
  testsupport::ServicoPlugBoleto servico;
  testsupport::ConfiguracaoPlugBoletoTeste config{servico};
  const std::int64_t romaneio = RomaneioFaturado();
  Homologa();
  Remessa(c.remessa);
  const std::int64_t titulos = Titulos(romaneio);
  ASSERT_GT(titulos, 0);
  if (c.linhaDigitavel)
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = '34191.09008 1'"
        " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"
        " FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
        " JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
        " WHERE N.SEQUENCIAL_ROMANEIO = :R)",
        {{"R", romaneio}});
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(LogTem(j, "Iniciando geração e envio dos Boletos..."), c.janela) << Log(j);
    if (c.janela) {
      EXPECT_EQ(CorDaLinha(j, "Geração dos Boletos Concluída..."), clGreen) << Log(j);
    }
    EXPECT_EQ(LogTem(j, "Incluindo Boletos no PlugBoleto"), c.servico) << Log(j);
    if (c.janela && !c.linhaDigitavel) testsupport::Screenshot(j, "edoc_envio_boletos");
  });
  EXPECT_EQ(Autorizadas(romaneio), NotasDoRomaneio(romaneio));
  // One stored slip per title, drawn by the window or fetched from the service.
  EXPECT_EQ(Boletos(romaneio), c.janela || c.servico ? titulos : 0);
  EXPECT_EQ(servico.Pedidos("POST", "/api/v1/boletos/lote").empty(), !c.servico);
  if (c.servico) {
    // Every title was given its bank number and registered.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER T"
                     "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                     "    ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                     "  JOIN ZELTA_MAT.NOTA_SAIDA N"
                     "    ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
                     " WHERE N.SEQUENCIAL_ROMANEIO = :R AND T.ID_INTEGRACAO_PLUGBOLETO IS NOT NULL"
                     "   AND T.NUMERO_TITULO_BANCO IS NOT NULL",
                     {{"R", romaneio}})
                  .AsInteger(),
              titulos);
  }
}

INSTANTIATE_TEST_SUITE_P(Remessas, RemessaTest,
                         ::testing::Values(CasoRemessa{"SM", false, true, false},
                                           CasoRemessa{"SM", true, true, false},
                                           CasoRemessa{"PM", false, false, true},
                                           CasoRemessa{"PA", false, false, true},
                                           CasoRemessa{"PG", false, false, true},
                                           CasoRemessa{"CR", false, false, false}),
                         [](const auto& info) {
                           return std::string(info.param.remessa) +
                                  (info.param.linhaDigitavel ? "ComLinha" : "");
                         });

// After the send, the documents button gives the slips of an account that registers them at
// the bank-slip service; other remittance types get nothing from it.
TEST_F(SeguimentoEnvioTest, TheDocumentsButtonRegistersTheSlipsOfAServiceAccount) {
  testsupport::ServicoPlugBoleto servico;
  testsupport::ConfiguracaoPlugBoletoTeste config{servico};
  const std::int64_t romaneio = RomaneioFaturado();
  Homologa();
  Remessa("CR");
  const std::int64_t titulos = Titulos(romaneio);
  ASSERT_GT(titulos, 0);
  NaAbaRomaneio([&](TF_eDoc& j) { UserClick(j.btnEnvia); });
  ASSERT_EQ(Autorizadas(romaneio), NotasDoRomaneio(romaneio));
  ASSERT_TRUE(servico.Pedidos("POST", "/api/v1/boletos/lote").empty());
  const struct {
    const char* remessa;
    bool servico;
  } casos[] = {{"CR", false}, {"PM", true}, {"PA", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.remessa);
    Remessa(c.remessa);
    PoeNaChave(14, {romaneio});  // the window lets go of its loads when it closes
    NaAbaRomaneio([&](TF_eDoc& j) {
      UserClick(j.b_SelecionarTodos);
      UserClick(j.btnDocumentos);
      EXPECT_EQ(LogTem(j, "Incluindo Boletos no PlugBoleto"), c.servico) << Log(j);
      if (c.servico) testsupport::Screenshot(j, "edoc_documentos_servico_boletos");
    });
    EXPECT_EQ(servico.Pedidos("POST", "/api/v1/boletos/lote").empty(), !c.servico);
  }
  EXPECT_EQ(
      Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER T"
             "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
             "    ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
             "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
             " WHERE N.SEQUENCIAL_ROMANEIO = :R AND T.ID_INTEGRACAO_PLUGBOLETO IS NOT NULL",
             {{"R", romaneio}})
          .AsInteger(),
      titulos);
}

// The documents button shows the slips of the load's open titles only when their account is
// approved for slips of their kind of collection; otherwise the clerk is told and none is made.
TEST_F(SeguimentoEnvioTest, TheDocumentsButtonShowsSlipsOnlyOfAnApprovedAccount) {
  const std::int64_t romaneio = RomaneioFaturado();
  Remessa("CR");
  NaAbaRomaneio([&](TF_eDoc& j) { UserClick(j.btnEnvia); });
  ASSERT_EQ(Autorizadas(romaneio), NotasDoRomaneio(romaneio));
  Remessa("SM");
  const TMostraMensagem anterior = MostraMensagensEmDialogos();
  struct Restaura {
    TMostraMensagem m;
    ~Restaura() { SetMostraMensagem(m); }
  } restaura{anterior};
  for (bool homologada : {false, true}) {
    SCOPED_TRACE(homologada ? "homologada" : "sem homologação");
    if (homologada) Homologa();
    PoeNaChave(14, {romaneio});
    lancados.clear();
    NaAbaRomaneio([&](TF_eDoc& j) {
      UserClick(j.b_SelecionarTodos);
      if (!homologada)
        dialogos.Expect(DialogKind::MessageBox, mrOk,
                        "ATENÇÃO: Não está homologada a impressão de boleto para a conta 23456-9, "
                        "espécie de cobrança 00001");
      // The stub list of the load follows either way.
      dialogos.Modal("F_Preview", [&](TForm& f) {
        EXPECT_GE(dynamic_cast<TF_Preview&>(f).ppViewer1->PageCount(), 1);
        UserClick(dynamic_cast<TF_Preview&>(f).B_Sair);
      });
      UserClick(j.btnDocumentos);
      EXPECT_TRUE(j.btnDocumentos->Enabled());
    });
    EXPECT_EQ(Boletos(romaneio), homologada ? Titulos(romaneio) : 0);
    // The slips made are merged into one file for the printer.
    ASSERT_EQ(lancados.size(), homologada ? 1u : 0u);
    if (homologada) {
      EXPECT_EQ(std::filesystem::path(lancados[0].back()).filename(), "Merge.pdf");
    }
  }
}

// The e-mail re-send offers the slips too when the company mails them: they are made and sent
// again through the slip window; a clerk who declines gets none.
TEST_F(SeguimentoEnvioTest, TheEmailResendSendsTheSlipsAgainWhenTheClerkAccepts) {
  manager.Responde("nfe/email", "OK,Email enviado com sucesso");
  const std::int64_t romaneio = RomaneioFaturado();
  Homologa();
  Remessa("CR");
  NaAbaRomaneio([&](TF_eDoc& j) { UserClick(j.btnEnvia); });
  ASSERT_EQ(Autorizadas(romaneio), NotasDoRomaneio(romaneio));
  ASSERT_EQ(Boletos(romaneio), 0);
  Remessa("SM");
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
  for (TModalResult resposta : {mrNo, mrYes}) {
    SCOPED_TRACE(resposta == mrYes ? "sim" : "não");
    PoeNaChave(14, {romaneio});
    NaAbaRomaneio([&](TF_eDoc& j) {
      UserClick(j.b_SelecionarTodos);
      dialogos.Expect(DialogKind::MessageDlg, mrYes,
                      "Deseja reenviar o email da nota Fiscal eletrônica?");
      dialogos.Expect(DialogKind::MessageDlg, resposta,
                      "Deseja reenviar o email dos boletos das nota Fiscal eletrônica?");
      UserClick(j.btnReenvia);
      EXPECT_FALSE(LogTem(j, "não está disponível")) << Log(j);
      EXPECT_EQ(LogTem(j, "Iniciando geração e envio dos Boletos..."), resposta == mrYes) << Log(j);
      if (resposta == mrYes) {
        EXPECT_EQ(CorDaLinha(j, "Geração dos Boletos Concluída..."), clGreen) << Log(j);
      }
    });
    EXPECT_EQ(Boletos(romaneio), resposta == mrYes ? Titulos(romaneio) : 0);
  }
}

TEST_F(SeguimentoEnvioTest, TradeBillTitlesGetNoSlipAndNoSlipWindow) {
  const std::int64_t romaneio = RomaneioFaturado("CA");
  Homologa();
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_FALSE(LogTem(j, "Boletos")) << Log(j);
  });
  EXPECT_EQ(Autorizadas(romaneio), NotasDoRomaneio(romaneio));
  EXPECT_EQ(Boletos(romaneio), 0);
}

TEST_F(SeguimentoEnvioTest, AnAccountNotApprovedStopsBeforeAnySlipTheInvoicesStayAuthorised) {
  const std::int64_t romaneio = RomaneioFaturado();
  const TMostraMensagem anterior = MostraMensagensEmDialogos();
  struct Restaura {
    TMostraMensagem m;
    ~Restaura() { SetMostraMensagem(m); }
  } restaura{anterior};
  NaAbaRomaneio([&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageBox, mrOk, "Não está homologada a impressão de boleto");
    UserClick(j.btnEnvia);
    EXPECT_FALSE(LogTem(j, "Iniciando geração e envio dos Boletos...")) << Log(j);
  });
  EXPECT_EQ(Autorizadas(romaneio), NotasDoRomaneio(romaneio));
  EXPECT_EQ(Boletos(romaneio), 0);
}


// ------------------------------------------------------------------ carriers' notices

class TransportadoraTest : public SeguimentoEnvioTest {
 protected:
  // Carrier 901 with two addresses and its notice text; `avisa` says whether it asks.
  void Transportadora(bool avisa) {
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME)"
        " VALUES (90901, 90901, 'Rodovale Transportes Ltda')");
    for (const char* email : {"trafego@rodovale.com.br", "sac@rodovale.com.br"})
      Exec(
          "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
          " VALUES (ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, 90901, 'FA', :E)",
          {{"E", std::string(email)}});
    Exec(
        "INSERT INTO ZELTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)"
        " VALUES (9090, 12, 'Carga <SEQUENCIAL_ROMANEIO> placa <placa_veiculo>',"
        " 'Prezada <razao_social_transportadora>, a <razao_social_empresa> liberou:\r\n"
        "<lista_dados_notas>')");
    Exec(
        "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,"
        " ENVIAR_EMAIL_TRANSPORTADORA, ID_AUTO_TEXTO)"
        " VALUES (901, 'Rodovale Transportes Ltda', 90901, :A, 9090)",
        {{"A", avisa ? 1 : 0}});
  }
  // n invoices in typing on one load of carrier 901 (plate "IAB1C23").
  std::int64_t Carga(int n) {
    std::int64_t romaneio = 0;
    for (int i = 0; i < n; ++i) {
      const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
      const std::int64_t seu =
          Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :N",
                 {{"N", nota}})
              .AsInteger();
      if (romaneio == 0) romaneio = seu;
      Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = :R WHERE ID_NOTA_FISCAL = :N",
           {{"R", romaneio}, {"N", nota}});
    }
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 901, PLACA_VEICULO = 'IAB1C23'"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
    return romaneio;
  }
  struct Aviso {
    std::string destino, assunto, mensagem, remetente;
  };
  std::vector<Aviso> Avisos() {
    std::vector<Aviso> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT DESTINATARIO, ASSUNTO, MENSAGEM, REMETENTE FROM ZELTA.NOTIFICACAO"
        " WHERE ID_PROCESSO_NOTIFICACAO = 12 AND TABELA = 'ZELTA_NFE.NOTA_FISCAL'"
        "   AND ENVIADO = 0 ORDER BY ID_NOTIFICACAO");
    for (q.Open(); !q.Eof(); q.Next())
      r.push_back({q.Fields()[0]->AsString(), q.Fields()[1]->AsString(), q.Fields()[2]->AsString(),
                   q.Fields()[3]->AsString()});
    return r;
  }
  static int Conta(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
  }
};

TEST_F(TransportadoraTest, TwentyThreeInvoicesGoInNoticesOfTenTenAndThreeToEachAddress) {
  Transportadora(true);
  const std::int64_t romaneio = Carga(23);
  PoeNaChave(14, {romaneio});
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "E-mail do Romaneio (" + std::to_string(romaneio) +
                              ") enviado para Transportadora (901)."))
        << Log(j);
    EXPECT_TRUE(LogTem(j, "Envio de email para Transportadora finalizado."));
  });
  EXPECT_EQ(Autorizadas(romaneio), 23);
  const std::vector<Aviso> avisos = Avisos();
  ASSERT_EQ(avisos.size(), 6u);
  const int notas[] = {10, 10, 10, 10, 3, 3};
  for (size_t i = 0; i < avisos.size(); ++i) {
    SCOPED_TRACE(i);
    const Aviso& a = avisos[i];
    EXPECT_EQ(a.destino, i % 2 == 0 ? "sac@rodovale.com.br" : "trafego@rodovale.com.br");
    EXPECT_EQ(a.remetente, "faturamento@valetaquari.com.br");
    EXPECT_EQ(a.assunto, "Carga " + std::to_string(romaneio) + " placa IAB1C23");
    EXPECT_EQ(a.mensagem.rfind("Prezada Rodovale Transportes Ltda, a ", 0), 0u) << a.mensagem;
    EXPECT_EQ(Conta(a.mensagem, "     Nota: "), notas[i]);
    EXPECT_EQ(Conta(a.mensagem, "     Chave de Acesso: "), notas[i]);
    const bool continua = a.mensagem.size() >= 11 &&
                          a.mensagem.compare(a.mensagem.size() - 11, 11, "CONTINUE...") == 0;
    EXPECT_EQ(continua, notas[i] == 10) << a.mensagem;
  }
}

TEST_F(TransportadoraTest, TwoLoadsGetOneNoticeEachTheHigherLoadFirst) {
  Transportadora(true);
  const std::int64_t primeiro = Carga(1), segundo = Carga(1);
  ASSERT_LT(primeiro, segundo);
  PoeNaChave(14, {primeiro, segundo});
  NaAbaRomaneio([&](TF_eDoc& j) { UserClick(j.btnEnvia); });
  const std::vector<Aviso> avisos = Avisos();
  ASSERT_EQ(avisos.size(), 4u);
  EXPECT_EQ(avisos[0].assunto, "Carga " + std::to_string(segundo) + " placa IAB1C23");
  EXPECT_EQ(avisos[2].assunto, "Carga " + std::to_string(primeiro) + " placa IAB1C23");
}

TEST_F(TransportadoraTest, ACarrierThatDoesNotAskGetsNothing) {
  Transportadora(false);
  const std::int64_t romaneio = Carga(2);
  PoeNaChave(14, {romaneio});
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_FALSE(LogTem(j, "Transportadora")) << Log(j);
  });
  EXPECT_EQ(Autorizadas(romaneio), 2);
  EXPECT_TRUE(Avisos().empty());
}

// ------------------------------------------------------------------ monitoring and traceability

class MonitoramentoTest : public TransportadoraTest {
 protected:
  // The demo's company reports trips to the SOAP monitoring service, here at an address that
  // does not answer; carrier 901 uses monitoring.
  MonitoramentoTest() {
    Transportadora(false);
    Exec("UPDATE ZELTA_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 1"
         " WHERE SEQUENCIAL_TRANSPORTADORA = 901");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET WEB_SERVICE_URL = 'http://127.0.0.1:9/monitoramento'"
         " WHERE CODIGO_EMPRESA = 1");
  }
  // The outbound notes of the load in these situations and the load's monitoring state.
  void Situacoes(std::int64_t romaneio, const std::vector<std::string>& situacoes,
                 const std::string& status) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R"
        " ORDER BY 1");
    q.ParamByName("R")->SetAsInteger(romaneio);
    std::vector<std::int64_t> notas;
    for (q.Open(); !q.Eof(); q.Next()) notas.push_back(q.Fields()[0]->AsInteger());
    for (size_t i = 0; i < notas.size() && i < situacoes.size(); ++i)
      Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = :S WHERE SEQUENCIAL_NOTA_SAIDA = :N",
           {{"S", situacoes[i]}, {"N", notas[i]}});
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :S, PROTOCOLO_ENVIO_MONI = 4455"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"S", status}, {"R", romaneio}});
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN"
         " (SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R)",
         {{"R", romaneio}});
  }
};

TEST_F(MonitoramentoTest, OnlyLoadsWhollyBilledAndNotYetSentAreReportedOnlyEmptyOnesWithdrawn) {
  struct Caso {
    std::vector<std::string> notas;
    const char* status;
    bool envia, cancela;
  };
  const Caso casos[] = {
      {{"I", "I"}, "P", true, false},  {{"I", "G"}, "P", false, false},
      {{"I", "I"}, "A", false, false}, {{"C", "C"}, "A", false, true},
      {{"C", "C"}, "M", false, true},  {{"I", "C"}, "M", false, false},
      {{"C", "G"}, "A", false, false}, {{"G", "G"}, "P", false, false},
  };
  std::vector<std::int64_t> romaneios;
  for (const Caso& c : casos) {
    romaneios.push_back(Carga(2));
    Situacoes(romaneios.back(), c.notas, c.status);
  }
  PoeNaChave(14, romaneios);
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    j.selecionarNFe();
    j.enviarXMLMonitoramentoViagem();
    j.cancelarIntegracaoViagem();
    const std::string log = Log(j);
    for (size_t i = 0; i < std::size(casos); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(LogTem(j, "Iniciando o envio do XML da Viagem... Romaneio: " +
                              std::to_string(romaneios[i])),
                casos[i].envia)
          << log;
    }
    // The service does not answer: the reported load's red line, nothing raised.
    EXPECT_EQ(CorDaLinha(j, "Erro: "), clRed) << log;
    EXPECT_EQ(Conta(log, "Iniciando o cancelamento da Integração da Viagem..."), 2) << log;
  });
}

TEST_F(MonitoramentoTest, AfterASendATransshipmentChildReportsItsMasterAndAFailureLeavesItAuthorised) {
  const std::int64_t mestre = Carga(1), filho = Carga(2);
  Exec("DELETE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :M", {{"M", mestre}});
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = :M, TRANSBORDO_CARGA = 1"
      " WHERE SEQUENCIAL_ROMANEIO = :F",
      {{"M", mestre}, {"F", filho}});
  // Printed notes of an authorised NF-e: the billing run leaves them "I".
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO = :F",
       {{"F", filho}});
  PoeNaChave(14, {filho});
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "Iniciando o envio do XML da Viagem... Romaneio: " +
                              std::to_string(mestre)))
        << Log(j);
    EXPECT_FALSE(LogTem(j, "Romaneio: " + std::to_string(filho))) << Log(j);
    EXPECT_EQ(CorDaLinha(j, "Erro: "), clRed) << Log(j);
    testsupport::Screenshot(j, "edoc_envio_monitoramento");
  });
  EXPECT_EQ(Autorizadas(filho), 2);
}


// ------------------------------------------------------------------ expedition files

class ExpedicaoTest : public SeguimentoEnvioTest {
 protected:
  // Layout 90 of kind `letra` with these fields of the demo's field list (1 order number,
  // 3 product, 4 description, 5 quantity, 9 fixed text), the masks given; the invoice's client
  // takes it by e-mail at `emails`.
  std::int64_t Nota(const std::string& letra, const std::vector<std::pair<int, std::string>>& campos,
                    const std::vector<std::string>& emails, int ativo = 1, int expedicao = 1) {
    Exec(
        "INSERT INTO ZELTA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO,"
        " ATIVO, EXPEDICAO, FORMATO) VALUES (90, 'Cliente', :A, :E, :F)",
        {{"A", ativo}, {"E", expedicao}, {"F", letra}});
    int ordem = 0;
    for (const auto& [campo, mascara] : campos) {
      ++ordem;
      Exec(
          "INSERT INTO ZELTA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS,"
          " ID_LAYOUT_ARQUIVO_EXP_REC, ID_EXP_EXPEDICAO_CAMPOS, FORMATO, ORDEM)"
          " VALUES (:I, 90, :C, :M, :O)",
          {{"I", 9000 + ordem}, {"C", campo}, {"M", mascara}, {"O", ordem}});
    }
    // The first invoice of a billed demo load; its client takes the file.
    const std::int64_t romaneio = RomaneioFaturado();
    Homologa();
    const std::int64_t nota =
        Scalar("SELECT MIN(ID_NOTA_FISCAL) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
               {{"R", romaneio}})
            .AsInteger();
    entidade = Scalar("SELECT ID_ENTIDADE_DESTINATARIO FROM ZELTA_NFE.NOTA_FISCAL"
                      " WHERE ID_NOTA_FISCAL = :N",
                      {{"N", nota}})
                   .AsInteger();
    Exec(
        "UPDATE ZELTA_FIN.CLIENTE SET ID_LAYOUT_ARQUIVO_EXP_REC = 90,"
        " ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1 WHERE ID_ENTIDADE = :E",
        {{"E", entidade}});
    Exec("DELETE FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :E AND TIPO_MAIL = 'FA'",
         {{"E", entidade}});
    for (const std::string& e : emails)
      Exec(
          "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
          " VALUES (ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :E, 'FA', :M)",
          {{"E", entidade}, {"M", e}});
    return nota;
  }
  struct Anexo {
    std::string destino, nome, conteudo;
  };
  std::vector<Anexo> Anexos() {
    std::vector<Anexo> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT N.DESTINATARIO, A.NOME_ARQUIVO, A.ANEXO FROM ZELTA.NOTIFICACAO N"
        "  JOIN ZELTA.NOTIFICACAO_ANEXO A ON A.ID_NOTIFICACAO = N.ID_NOTIFICACAO"
        " WHERE N.ID_PROCESSO_NOTIFICACAO = 7 AND N.DESTINATARIO LIKE '%@cliente.com.br'"
        " ORDER BY N.ID_NOTIFICACAO");
    for (q.Open(); !q.Eof(); q.Next()) {
      const rtl::Bytes b = q.Fields()[2]->AsBytes();
      r.push_back({q.Fields()[0]->AsString(), q.Fields()[1]->AsString(),
                   std::string(b.begin(), b.end())});
    }
    return r;
  }
  std::int64_t entidade = 0;
};

struct CasoArquivo {
  const char* letra;
  const char* extensao;
  const char* conteudo;  // the file as the client receives it
};

void PrintTo(const CasoArquivo& c, std::ostream* os) {
  *os << c.letra;
}

class ArquivoExpedicaoTest : public ExpedicaoTest,
                             public ::testing::WithParamInterface<CasoArquivo> {};

TEST_P(ArquivoExpedicaoTest, EachKindOfFileGoesToEachBillingAddress) {
  const CasoArquivo& c = GetParam();
  const std::int64_t nota = Nota(c.letra, {{3, "XXXXXXXXXX"}, {4, "XXXXXX"}, {5, "9999990,000"}, {9, "FRIGO,VALE|SUL"}},
                                 {"compras@cliente.com.br", "fiscal@cliente.com.br"});
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "Envio de email com o Layout da Expedição finalizado.")) << Log(j);
  });
  const std::string numero =
      Scalar("SELECT NUMERO_DOCUMENTO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
             {{"N", nota}})
          .AsString();
  const std::vector<Anexo> anexos = Anexos();
  ASSERT_EQ(anexos.size(), 2u);
  EXPECT_EQ(anexos[0].destino, "compras@cliente.com.br");
  EXPECT_EQ(anexos[1].destino, "fiscal@cliente.com.br");
  EXPECT_EQ(anexos[0].nome, "EXPEDICAO_NF" + numero + c.extensao);
  EXPECT_EQ(anexos[0].conteudo, anexos[1].conteudo);
  EXPECT_EQ(anexos[0].conteudo, c.conteudo);
}

INSTANTIATE_TEST_SUITE_P(Tipos, ArquivoExpedicaoTest,
                         ::testing::Values(
                             // ";": the first column by the fixed-width rules, the others as
                             // they come; a fixed text loses the separator only.
                             CasoArquivo{"P", ".txt",
                                         "1001;PICANHA BOVINA RESFRIADA;120,000;FRIGO,VALE|SUL\r\n"
                                         "1004;ALCATRA BOVINA RESFRIADA;80,000;FRIGO,VALE|SUL\r\n"},
                             // Fixed width: texts padded or cut to their masks.
                             CasoArquivo{"F", ".txt",
                                         "1001      PICANH120,000FRIGO,VALE|SUL\r\n"
                                         "1004      ALCATR80,000FRIGO,VALE|SUL\r\n"},
                             // ",": the decimal comma only in the first column.
                             CasoArquivo{"T", ".txt",
                                         "1001,PICANHA BOVINA RESFRIADA,120.000,FRIGO.VALE|SUL\r\n"
                                         "1004,ALCATRA BOVINA RESFRIADA,80.000,FRIGO.VALE|SUL\r\n"},
                             CasoArquivo{"I", ".txt",
                                         "1001|PICANHA BOVINA RESFRIADA|120,000|FRIGO,VALE SUL\r\n"
                                         "1004|ALCATRA BOVINA RESFRIADA|80,000|FRIGO,VALE SUL\r\n"},
                             // CSV: as many values as headers, no trailing separator, a long
                             // text cut to its mask and a short one without trailing blanks.
                             CasoArquivo{"E", ".csv",
                                         "Produto;Descri\xE7\xE3o;Quantidade;Texto Fixo\r\n"
                                         "1001;PICANH;120,000;FRIGO,VALE|SUL\r\n"
                                         "1004;ALCATR;80,000;FRIGO,VALE|SUL\r\n"},
                             // JSON: numbers as numbers, texts as strings.
                             CasoArquivo{"J", ".json",
                                         "[{\"Produto\":\"1001\",\"Descri\xC3\xA7\xC3\xA3o\":"
                                         "\"PICANHA BOVINA RESFRIADA\",\"Quantidade\":120.0,"
                                         "\"Texto Fixo\":\"FRIGO,VALE|SUL\"},{\"Produto\":\"1004\","
                                         "\"Descri\xC3\xA7\xC3\xA3o\":\"ALCATRA BOVINA RESFRIADA\","
                                         "\"Quantidade\":80.0,\"Texto Fixo\":\"FRIGO,VALE|SUL\"}]\r\n"}),
                         [](const auto& info) { return std::string(info.param.letra); });


TEST_F(ExpedicaoTest, AClientWithoutBillingAddressGetsTheRedLineAndNoNotice) {
  Nota("P", {{4, "XXXXXX"}}, {});
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "Este cliente não possui email parametrizado no cadastro de entidade, "
                            "para o recebimento do documento "),
              clRed)
        << Log(j);
  });
  EXPECT_TRUE(Anexos().empty());
}

TEST_F(ExpedicaoTest, InactiveAndNonExpeditionLayoutsAreNamedInRedAndSendNothing) {
  Nota("P", {{4, "XXXXXX"}}, {"compras@cliente.com.br"});
  Exec(
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN"
      " (SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO IN"
      " (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14))");
  const std::int64_t romaneio =
      Scalar("SELECT MIN(NUMERO) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14").AsInteger();
  struct Caso {
    int ativo, expedicao;
    const char* fim;
  };
  for (const Caso& c : {Caso{0, 1, " não está Ativo."}, Caso{1, 0, " não é do tipo Expedição."}}) {
    SCOPED_TRACE(c.fim);
    Exec(
        "UPDATE ZELTA_VEN.LAYOUT_ARQUIVO_EXP_REC SET ATIVO = :A, EXPEDICAO = :E"
        " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = 90",
        {{"A", c.ativo}, {"E", c.expedicao}});
    PoeNaChave(14, {romaneio});  // the window lets go of its loads when it closes
    NaAbaRomaneio([&](TF_eDoc& j) {
      UserClick(j.b_SelecionarTodos);
      j.enviarLayoutExpedicaoEmail(j.selecionarNFe());
      EXPECT_EQ(CorDaLinha(j, "Arquivo Expedição não enviado porque o Layout 90 parametrizado nas"
                              " Preferências do Cliente " +
                                  std::to_string(entidade) + c.fim),
                clRed)
          << Log(j);
    });
  }
  EXPECT_TRUE(Anexos().empty());
}


TEST_F(SeguimentoEnvioTest, EachTitleWithoutABankNumberGetsItsOwnEvenWhenTheFirstHasOne) {
  testsupport::ServicoPlugBoleto servico;
  testsupport::ConfiguracaoPlugBoletoTeste config{servico};
  const std::int64_t romaneio = RomaneioFaturado();
  Homologa();
  Remessa("PM");
  const char* titulos =
      "SELECT T.SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER T"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
      "    ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R";
  const std::int64_t primeiro =
      Scalar(std::string("SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM (") + titulos + ") X",
             {{"R", romaneio}})
          .AsInteger();
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '00000777'"
       " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", primeiro}});
  NaAbaRomaneio([&](TF_eDoc& j) { UserClick(j.btnEnvia); });
  EXPECT_EQ(Scalar("SELECT NUMERO_TITULO_BANCO FROM ZELTA_FIN.TITULO_RECEBER"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", primeiro}})
                .AsString(),
            "00000777");
  EXPECT_EQ(Scalar(std::string("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER"
                               " WHERE NUMERO_TITULO_BANCO IS NULL AND SEQUENCIAL_TITULO_RECEBER IN"
                               " (") + titulos + ")",
                   {{"R", romaneio}})
                .AsInteger(),
            0);
  EXPECT_FALSE(servico.Pedidos("POST", "/api/v1/boletos/lote").empty());
}

TEST_F(SeguimentoEnvioTest, OnTheLoadTabTheServiceTakesTheSlipsOfTheListedLoadsAndTheirChildren) {
  testsupport::ServicoPlugBoleto servico;
  testsupport::ConfiguracaoPlugBoletoTeste config{servico};
  const std::int64_t filho = RomaneioFaturado();
  Homologa();
  Remessa("PM");
  // The listed load is a master whose transshipment child holds the billed invoices.
  const std::int64_t nota = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
  const std::int64_t mestre =
      Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :N",
             {{"N", nota}})
          .AsInteger();
  ASSERT_NE(mestre, filho);
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = :M WHERE"
       " SEQUENCIAL_ROMANEIO = :F",
       {{"M", mestre}, {"F", filho}});
  PoeNaChave(14, {mestre});
  NaAbaRomaneio([&](TF_eDoc& j) { j.incluirBoletosPlugBoleto(); });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER T"
                   "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                   "    ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                   "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
                   " WHERE N.SEQUENCIAL_ROMANEIO = :R AND T.ID_INTEGRACAO_PLUGBOLETO IS NOT NULL",
                   {{"R", filho}})
                .AsInteger(),
            Titulos(filho));
  EXPECT_GT(Titulos(filho), 0);
}

TEST_F(MonitoramentoTest, TheButtonReportsABilledLoadOnceAndTheServiceKeepsItsProtocol) {
  testsupport::FakeMonitoramentoServer servidor;
  servidor.Responde(55, "Viagem importada");
  // The fake's own port, so that tests side by side do not share one service.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET WEB_SERVICE_URL = :U WHERE CODIGO_EMPRESA = 1",
       {{"U", servidor.Url()}});
  // What the trip names: the company's city by its postal code (the demo's) and the load's
  // sales region.
  const std::int64_t romaneio = Carga(1);
  Situacoes(romaneio, {"I"}, "P");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = (SELECT SEQUENCIAL_REGIAO_VENDA"
       " FROM ZELTA_VEN.REGIAO_VENDA WHERE DESCRICAO = 'Serra Gaúcha') WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  PoeNaChave(14, {romaneio});
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.b_SelecionarTodos);
    for (int vez = 0; vez < 2; ++vez) {
      dialogos.Expect(DialogKind::MessageDlg, mrYes,
                      "Confirma o envio do XML Viagem para Monitoramento?");
      UserClick(j.BtnMonitoramento);
    }
    EXPECT_EQ(CorDaLinha(j, "Envio do XML Concluído!"), clGreen) << Log(j);
    EXPECT_EQ(CorDaLinha(j, "Viagem importada"), clGreen) << Log(j);
  });
  // The second click finds the load already sent.
  ASSERT_EQ(servidor.Chamadas().size(), 1u);
  EXPECT_EQ(servidor.Chamadas()[0].Operacao, "ImportarViagem");
  EXPECT_EQ(Scalar("SELECT STATUS_MONITORAMENTO || '|' || PROTOCOLO_ENVIO_MONI"
                   " FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                   {{"R", romaneio}})
                .AsString(),
            "A|55");
}

TEST_F(MonitoramentoTest, ATraceabilityFailureIsARedLineAndTheInvoicesStayAuthorised) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 0, INTEGRA_SAFE_TRACE = 1"
       " WHERE CODIGO_EMPRESA = 1");
  const std::int64_t romaneio = Carga(1);
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Exec("UPDATE ZELTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE IN"
       " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R)",
       {{"R", romaneio}});
  PoeNaChave(14, {romaneio});
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "Iniciando o envio do XML da Safe Trace... Romaneio: " +
                              std::to_string(romaneio)))
        << Log(j);
    EXPECT_EQ(CorDaLinha(j, "Falha ao enviar o XML da Safe Trace do Romaneio: " +
                                std::to_string(romaneio)),
              clRed)
        << Log(j);
  });
  EXPECT_EQ(Autorizadas(romaneio), 1);
}

// ------------------------------------------------------------------ trip tab of a load

class ViagemRomaneioTest : public TransportadoraTest {
 protected:
  // A CT-e of the demo carrier on a trip that carries the load's first invoice.
  std::int64_t CteDaCarga(std::int64_t romaneio, hostdb::TCTeDemo c = {}) {
    const std::int64_t cte = hostdb::CriaCTeDemo(db(), c);
    const std::int64_t viagem = hostdb::CriaViagemDemo(db(), c.CnpjEmitente, {cte});
    Exec(
        "UPDATE ZELTA_FIS.CTE_VIAGEM_PEDIDO SET SEQUENCIAL_NOTA_SAIDA = (SELECT"
        " MIN(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R)"
        " WHERE ID_CTE_VIAGEM = :V",
        {{"R", romaneio}, {"V", viagem}});
    return cte;
  }
  static void VaiParaCarga(TF_eDoc& j, std::int64_t romaneio) {
    ASSERT_TRUE(j.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(romaneio)));
  }
  // The trip grid's row of a CT-e.
  static int LinhaViagem(TF_eDoc& j, std::int64_t cte) {
    if (!j.Q_Viagem->Locate("ID_CTE", rtl::Variant(cte))) return -1;
    return j.cxGridDBTViagem->FocusedRow();
  }
};

TEST_F(ViagemRomaneioTest, MovingToALoadShowsTheCTeOfItsInvoicesOnTheTripTab) {
  const std::int64_t semCte = Carga(1), comCte = Carga(2);
  const std::int64_t cte = CteDaCarga(comCte);
  PoeNaChave(14, {semCte});
  NaAbaRomaneio([&](TF_eDoc& j) { EXPECT_FALSE(j.TabSheetViagem->TabVisible()); });
  PoeNaChave(14, {semCte, comCte});
  NaAbaRomaneio([&](TF_eDoc& j) {
    VaiParaCarga(j, comCte);
    ASSERT_TRUE(j.TabSheetViagem->TabVisible());
    ASSERT_EQ(j.Q_Viagem->RecordCount(), 1);
    EXPECT_EQ(j.Q_Viagem->FieldByName("ID_CTE")->AsInteger(), cte);
    EXPECT_EQ(j.Q_Viagem->FieldByName("SEL")->AsInteger(), 1);  // in typing
    EXPECT_EQ(j.v_sequencial_romaneio_viagem, comCte);
    // Another invoice of the same load asks nothing again; a load without CT-e leaves the tab
    // as it was.
    Exec("DELETE FROM ZELTA_FIS.CTE_VIAGEM_PEDIDO");
    j.Q_Romaneio->Next();
    VaiParaCarga(j, comCte);
    EXPECT_EQ(j.Q_Viagem->RecordCount(), 1);
    VaiParaCarga(j, semCte);
    EXPECT_TRUE(j.TabSheetViagem->TabVisible());
    EXPECT_EQ(j.Q_Viagem->RecordCount(), 1);
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabSheetViagem));
    testsupport::Screenshot(j, "edoc_viagem_romaneio");
  });
}

TEST_F(ViagemRomaneioTest, TheLastTickedCTeSetsTheButtonsATypedOneOnlyPrints) {
  const std::int64_t romaneio = Carga(1);
  const std::int64_t eletronico = CteDaCarga(romaneio, {.Numero = 1});
  const std::int64_t digitado = CteDaCarga(romaneio, {.Numero = 2, .Manual = true});
  Exec("UPDATE ZELTA_FIS.CTE SET ESPECIE = 'CT' WHERE ID_CTE = :C", {{"C", digitado}});
  PoeNaChave(14, {romaneio});
  NaAbaRomaneio([&](TF_eDoc& j) {
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabSheetViagem));
    const int linhaEletronico = LinhaViagem(j, eletronico), linhaDigitado = LinhaViagem(j, digitado);
    ASSERT_GE(linhaEletronico, 0);
    ASSERT_GE(linhaDigitado, 0);
    struct Passo {
      int linha;
      bool envia, imprime, cancela, termo;
    };
    // Ticks in turn: the electronic one off (none left), on again, then the typed one (the
    // last of the selection by number), then the typed one marked as issued outside.
    const Passo passos[] = {{linhaEletronico, false, false, false, true},
                            {linhaEletronico, true, true, true, true},
                            {linhaDigitado, false, true, false, false}};
    for (const Passo& p : passos) {
      SCOPED_TRACE(p.linha);
      j.btnTermoCompromisso->SetVisible(true);
      j.cxGridDBTViagem->UserToggleCheck(p.linha, 0);
      EXPECT_EQ(j.btnEnvia->Enabled(), p.envia);
      EXPECT_EQ(j.btnImprime->Enabled(), p.imprime);
      EXPECT_EQ(j.btnCancela->Enabled(), p.cancela);
      EXPECT_EQ(j.btnTermoCompromisso->Visible(), p.termo);
    }
    EXPECT_FALSE(j.btnResolve->Enabled());
    EXPECT_FALSE(j.btnDocumentos->Enabled());
    Exec("UPDATE ZELTA_FIS.CATEGORIA_CTE SET DOCUMENTO_EMITIDO_FORA_SISTEMA = 1"
         " WHERE ID_CATEGORIA_CTE = (SELECT ID_CATEGORIA_CTE FROM ZELTA_FIS.CTE WHERE ID_CTE = :C)",
         {{"C", digitado}});
    j.cxGridDBTViagem->UserToggleCheck(linhaDigitado, 0);
    j.cxGridDBTViagem->UserToggleCheck(linhaDigitado, 0);
    EXPECT_TRUE(j.btnCancela->Enabled());
    EXPECT_FALSE(j.btnEnvia->Enabled());
  });
}

TEST_F(ViagemRomaneioTest, ObservationsAreRefusedWithoutATickOrForACTeNotInTyping) {
  const std::int64_t romaneio = Carga(1);
  const std::int64_t cte = CteDaCarga(romaneio, {.Situacao = "A"});
  PoeNaChave(14, {romaneio});
  NaAbaRomaneio([&](TF_eDoc& j) {
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabSheetViagem));
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Selecione um conhecimento para prosseguir!");
    UserClick(j.btnObservacoesViagem);
    j.cxGridDBTViagem->UserToggleCheck(LinhaViagem(j, cte), 0);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Somente é permitido alterar observações de conhecimento de transporte em "
                    "digitaçao!");
    const size_t pedidos = manager.Pedidos().size();
    UserClick(j.btnObservacoesViagem);
    // The CT-e stays ticked for another action and nothing went to the server.
    EXPECT_EQ(j.Q_Viagem->FieldByName("SEL")->AsInteger(), 1);
    EXPECT_EQ(manager.Pedidos().size(), pedidos);
  });
  EXPECT_EQ(Scalar("SELECT SITUACAO FROM ZELTA_FIS.CTE WHERE ID_CTE = :C", {{"C", cte}}).AsString(),
            "A");
}

TEST_F(ViagemRomaneioTest, TheCommitmentTermNeedsItsModelAndOnlyLoadsWithATickedInvoice) {
  const std::int64_t romaneio = Carga(2);
  PoeNaChave(14, {romaneio});
  NaAbaRomaneio([&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "É necessário parametrizar o documento referente ao Termo de Compromisso");
    UserClick(j.btnTermoCompromisso);
  });
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET ID_DOCUMENTO_TERMO_COMPROMISSO = 77"
       " WHERE CODIGO_EMPRESA = 1");
  PoeNaChave(14, {romaneio});
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.b_DesmarcarTodos);
    const size_t vistos = dialogos.Shown().size();
    UserClick(j.btnTermoCompromisso);  // no load, no message
    EXPECT_EQ(dialogos.Shown().size(), vistos);
    UserClick(j.b_SelecionarTodos);
    // Model 77 is none of the user's: the document-model window says so and stops.
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Documento não localizado. Por favor verifique.");
    UserClick(j.btnTermoCompromisso);
  });
}

TEST_F(ViagemRomaneioTest, TheTripsFuellingOrdersTwoToAPageWithALineAfterTheFirst) {
  const std::int64_t romaneio = Carga(1);
  const std::int64_t cte = CteDaCarga(romaneio);
  const std::int64_t digitado = CteDaCarga(romaneio, {.Numero = 2, .Manual = true});
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CIDADE, UF)"
       " VALUES (90950, 90950, 'Posto Estrela', 'LAJEADO', 'RS')");
  Exec("INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE)"
       " VALUES (90950, 'AUTO POSTO ESTRELA LTDA', 90950)");
  auto viagem = [&](std::int64_t c) {
    return Scalar("SELECT VP.ID_CTE_VIAGEM FROM ZELTA_FIS.CTE_VIAGEM_PEDIDO VP"
                  "  JOIN ZELTA_FIS.CTE C ON C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO"
                  " WHERE C.ID_CTE = :C",
                  {{"C", c}})
        .AsInteger();
  };
  struct Ordem {
    std::int64_t viagem;
    int codigo, completa;
    double litros;
    bool cancelada;
  };
  const Ordem ordens[] = {{viagem(cte), 103, 0, 200, false},
                          {viagem(cte), 101, 1, 0, false},
                          {viagem(cte), 102, 0, 150.5, false},
                          {viagem(cte), 104, 0, 90, true},
                          {viagem(digitado), 105, 0, 80, false}};
  int id = 1;
  for (const Ordem& o : ordens)
    Exec("INSERT INTO ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO,"
         " CODIGO_ORDEM_ABASTECIMENTO, ID_CTE_VIAGEM, CODIGO_FORNECEDOR, COMPLETAR_TANQUE,"
         " QUANTIDADE_LITROS, COMBUSTIVEL, GERENTE, DATA_CANCELAMENTO)"
         " VALUES (:I, :C, :V, 90950, :T, :L, 'DIESEL S10', 'CARLOS PEREIRA', :D)",
         {{"I", id++},
          {"C", o.codigo},
          {"V", o.viagem},
          {"T", o.completa},
          {"L", o.litros},
          {"D", o.cancelada ? rtl::Variant(rtl::TDateTime(45000)) : rtl::Variant()}});
  PoeNaChave(5, {cte, digitado});
  const print::TReportDocument doc = DocumentoAbastecimentoViagem();
  ASSERT_EQ(doc.Pages.size(), 2u);
  std::string texto;
  for (const auto& p : doc.Pages) texto += p.AllText();
  // The cancelled order and the typed CT-e's trip are left out; the orders by code.
  EXPECT_EQ(Conta(texto, "ORDEM DE ABASTECIMENTO"), 3) << texto;
  EXPECT_EQ(Conta(texto, "000104"), 0);
  EXPECT_EQ(Conta(texto, "000105"), 0);
  EXPECT_LT(texto.find("000101"), texto.find("000102"));
  EXPECT_LT(texto.find("000102"), texto.find("000103"));
  for (const char* parte :
       {"COMPLETAR O TANQUE", "150,5 LITROS", "200 LITROS", "Motorista: JOAO DA ESTRADA",
        "CPF: 123.456.789-09", "CNPJ: 87.412.356/0001-10", "AUTO POSTO ESTRELA LTDA",
        "LAJEADO/RS", "IXA1B23", "DIESEL S10", "CARLOS PEREIRA"})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
  // The first and the third order have the dividing line.
  auto linhas = [](const print::TReportPage& p) {
    int n = 0;
    for (const auto& i : p.Items) n += i.Name == "ppLinhaDivisoria";
    return n;
  };
  EXPECT_EQ(linhas(doc.Pages[0]), 1);
  EXPECT_EQ(linhas(doc.Pages[1]), 1);
  // From the window: shown in the preview, or a warning when the ticked CT-e have no order.
  PoeNaChave(14, {romaneio});
  NaAbaRomaneio([&](TF_eDoc& j) {
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabSheetViagem));
    int paginas = 0;
    dialogos.Modal("F_Preview", [&](TForm& f) {
      auto& p = dynamic_cast<TF_Preview&>(f);
      paginas = p.ppViewer1->PageCount();
      testsupport::Screenshot(p, "edoc_abastecimento_viagem");
      EXPECT_FALSE(j.btnImprime->Enabled());
      UserClick(p.B_Sair);
    });
    j.previewAbastecimentoViagem(false);
    EXPECT_EQ(paginas, 2);
    EXPECT_TRUE(j.btnImprime->Enabled());
    j.cxGridDBTViagem->UserToggleCheck(LinhaViagem(j, cte), 0);
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Não foi Encontrado Dados para a Impressão!");
    j.previewAbastecimentoViagem(false);
  });
}

// ------------------------------------------------------------------ Supplier Pay

class SupplierPayTest : public SeguimentoEnvioTest {
 protected:
  // The load's clients buy through Supplier Pay; `transacao` gives their orders the service's
  // transaction.
  std::int64_t RomaneioSupplier(bool transacao, int envioFsda = 0) {
    const std::int64_t romaneio = RomaneioFaturado("CA");
    // (The demo has the Supplier Pay credit-analysis kind, form 2.)
    if (envioFsda)
      Exec("UPDATE ZELTA_FIN.TIPO_ANALISE_CREDITO SET SUPPLIER_ENVIO_NFE_FSDA = :F"
           " WHERE ID_TIPO_ANALISE_CREDITO = 2",
           {{"F", envioFsda}});
    Exec("UPDATE ZELTA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2 WHERE CODIGO_CLIENTE IN"
         " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R)",
         {{"R", romaneio}});
    if (transacao)
      Exec("UPDATE ZELTA_VEN.PEDIDO SET SUPPLIER_CODIGO_TRANSACAO = 'TX-' || SEQUENCIAL_PEDIDO"
           " WHERE SEQUENCIAL_ROMANEIO = :R",
           {{"R", romaneio}});
    return romaneio;
  }
  std::int64_t Solicitacoes(const std::string& operacao) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_VEN.SUPPLIER_PAY_SOLICITACAO WHERE OPERACAO = :O",
                  {{"O", operacao}})
        .AsInteger();
  }
  std::int64_t PrimeiraNotaDoRomaneio(std::int64_t romaneio) {
    return Scalar("SELECT MIN(ID_NOTA_FISCAL) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}})
        .AsInteger();
  }
  std::string SituacaoNota(std::int64_t nota) {
    return Scalar("SELECT SITUACAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                  {{"N", nota}})
        .AsString();
  }
};

TEST_F(SupplierPayTest, ARefusedPreAuthorisationStopsTheSendBeforeAnythingIsSent) {
  const std::int64_t romaneio = RomaneioSupplier(false);
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "Supplier Pay - Validando Pré-Autorizações...NFE ")) << Log(j);
    EXPECT_EQ(CorDaLinha(j, "Pedido sem pré-autorização vigente no Supplier Pay."), clRed)
        << Log(j);
  });
  EXPECT_EQ(Autorizadas(romaneio), 0);
  EXPECT_EQ(Solicitacoes("FATURAMENTO"), 0);
  EXPECT_EQ(manager.Pedidos("nfe/envia").size(), 0u);
}

TEST_F(SupplierPayTest, AfterASendEachAuthorisedInvoiceIsBilledAndItsSlipsAsked) {
  const std::int64_t romaneio = RomaneioSupplier(true);
  const std::int64_t notas = NotasDoRomaneio(romaneio);
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "Supplier Pay - Faturamento OK"), clGreen) << Log(j);
    EXPECT_EQ(CorDaLinha(j, "Supplier Pay - Boletos Ok"), clGreen) << Log(j);
  });
  EXPECT_EQ(Autorizadas(romaneio), notas);
  EXPECT_EQ(Solicitacoes("PRE_AUTORIZACAO"), notas);
  EXPECT_EQ(Solicitacoes("FATURAMENTO"), notas);
  EXPECT_EQ(Solicitacoes("BOLETOS"), notas);
}

TEST_F(SupplierPayTest, AnFSDAInvoiceIsBilledInProcessingOnlyWhenTheClientsCreditTypeAllowsIt) {
  struct Caso {
    const char* situacao;
    int forma, envioFsda;
    bool faturada;
  };
  const Caso casos[] = {
      {"A", 1, 0, true},  {"P", 1, 1, false}, {"A", 5, 0, true}, {"P", 5, 0, false},
      {"P", 5, 1, true},  {"A", 5, 1, true},  {"D", 5, 1, false},
  };
  const std::int64_t romaneio = RomaneioSupplier(true);
  const std::int64_t nota = PrimeiraNotaDoRomaneio(romaneio);
  PoeNaChave(1, {nota});
  auto* j = Janela();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + std::to_string(c.forma) + std::to_string(c.envioFsda));
    Exec("UPDATE ZELTA_FIN.TIPO_ANALISE_CREDITO SET SUPPLIER_ENVIO_NFE_FSDA = :F",
         {{"F", c.envioFsda}});
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = :S, FORMA_EMISSAO = :F"
         " WHERE ID_NOTA_FISCAL = :N",
         {{"S", std::string(c.situacao)}, {"F", c.forma}, {"N", nota}});
    const std::int64_t antes = Solicitacoes("FATURAMENTO");
    j->enviarSupplierPayFaturamento();
    EXPECT_EQ(Solicitacoes("FATURAMENTO") - antes, c.faturada ? 1 : 0);
  }
  // A client that does not buy through the service is never billed there.
  Exec("UPDATE ZELTA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 1");
  const std::int64_t antes = Solicitacoes("FATURAMENTO");
  j->enviarSupplierPayFaturamento();
  EXPECT_EQ(Solicitacoes("FATURAMENTO"), antes);
}

TEST_F(SupplierPayTest, AFailedBillingLeavesTheInvoiceInProcessingAndTheNextOneIsBilled) {
  const std::int64_t romaneio = RomaneioSupplier(true);
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN"
       " (SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R)",
       {{"R", romaneio}});
  const std::int64_t primeira = PrimeiraNotaDoRomaneio(romaneio);
  data::TQuery q(&db());
  q.SetSQLText("SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R");
  q.ParamByName("R")->SetAsInteger(romaneio);
  std::vector<std::int64_t> notas;
  for (q.Open(); !q.Eof(); q.Next()) notas.push_back(q.Fields()[0]->AsInteger());
  PoeNaChave(1, notas);
  db().StoredCode().Register("ZELTA_VEN.PKG_SUPPLIER_PAY.ENVIARFATURAMENTO",
                             [primeira](data::StoredCall& c) {
                               if (c.Arg(0).AsInteger() == primeira)
                                 data::RaiseApplicationError(20005, "Limite de crédito excedido.");
                               return rtl::Variant();
                             });
  auto* j = Janela();
  j->enviarSupplierPayFaturamento();
  EXPECT_EQ(CorDaLinha(*j, "Limite de crédito excedido."), clRed) << Log(*j);
  EXPECT_EQ(SituacaoNota(primeira), "P");
  for (std::int64_t n : notas) {
    if (n != primeira) {
      EXPECT_EQ(SituacaoNota(n), "A");
    }
  }
}

TEST_F(SupplierPayTest, ACancelledInvoiceIsWithdrawnOnceARefusalLeavesItInProcessing) {
  const std::int64_t romaneio = RomaneioSupplier(true);
  const std::int64_t nota = PrimeiraNotaDoRomaneio(romaneio);
  auto* j = Janela();
  j->cancelarSupplierPay(nota);  // not cancelled: nothing asked
  EXPECT_EQ(Solicitacoes("CANCELAMENTO"), 0);
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE"
       " WHERE ID_NOTA_FISCAL = :N",
       {{"N", nota}});
  j->cancelarSupplierPay(nota);
  j->cancelarSupplierPay(nota);
  EXPECT_EQ(Solicitacoes("CANCELAMENTO"), 1);
  EXPECT_EQ(CorDaLinha(*j, "Supplier Pay - Cancelamento Ok"), clGreen) << Log(*j);
  EXPECT_FALSE(Scalar("SELECT SUPPLIER_PAY_DATA_CANCELADA FROM ZELTA_NFE.NOTA_FISCAL"
                      " WHERE ID_NOTA_FISCAL = :N",
                      {{"N", nota}})
                   .IsNull());
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SUPPLIER_PAY_DATA_CANCELADA = NULL");
  db().StoredCode().Register("ZELTA_VEN.PKG_SUPPLIER_PAY.CANCELARFATURAMENTO",
                             [](data::StoredCall&) -> rtl::Variant {
                               data::RaiseApplicationError(20006, "Transação já liquidada.");
                             });
  EXPECT_THROW(j->cancelarSupplierPay(nota), rtl::Exception);
  EXPECT_EQ(SituacaoNota(nota), "P");
}

}  // namespace
