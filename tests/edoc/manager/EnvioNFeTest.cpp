// NF-e sent from the manager window as a clerk does, against the fake document-manager
// server: the lot, the selection checks, every kind of answer and what it writes, the EPEC
// resend, failures in the middle of a lot, and resolving invoices left in processing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "edoc/manager/RespostasManager.h"
#include "edoc/manager/U_eDoc.h"
#include "host/servidores/ChaveAcesso.h"
#include "hostdb/Demo.h"
#include "hostdb/demo/orders/DemoCartaoCheckout.h"
#include "tests/edoc/EdocFixture.h"
#include "tests/support/FakeCieloCheckout.h"
#include "tests/support/FakeMonitoramentoServer.h"

using namespace vcl;

namespace {

class EnvioNFeTest : public EdocTest {
 protected:
  EnvioNFeTest() { manager.SimulaNFe(); }

  // n invoices ready to send, each on a load of its own; their loads go under key 14.
  std::vector<std::int64_t> Notas(int n) {
    std::vector<std::int64_t> notas, romaneios;
    for (int i = 0; i < n; ++i) {
      notas.push_back(hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples));
      romaneios.push_back(
          Scalar("SELECT NS.SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA NS"
                 " JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA"
                 " WHERE NF.ID_NOTA_FISCAL = :N",
                 {{"N", notas.back()}})
              .AsInteger());
    }
    PoeNaChave(14, romaneios);
    return notas;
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
  std::string Situacao(std::int64_t nota) {
    return Scalar("SELECT SITUACAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                  {{"N", nota}})
        .AsString();
  }
  // The situation of the NF-e's outbound invoice.
  std::string SituacaoNotaSaida(std::int64_t nota) {
    return Scalar("SELECT NVL(SITUACAO, 'G') FROM ZELTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :N",
                  {{"N", nota}})
        .AsString();
  }
  std::string Chave(std::int64_t nota) {
    return Scalar("SELECT CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                  {{"N", nota}})
        .AsString();
  }
  static std::string Log(TF_eDoc& j) { return j.RichProgresso->Text(); }
  static bool LogTem(TF_eDoc& j, const std::string& parte) {
    return Log(j).find(parte) != std::string::npos;
  }
  // The colour of the first log line holding the text.
  static TColor CorDaLinha(TF_eDoc& j, const std::string& parte) {
    TStrings* linhas = j.RichProgresso->Lines();
    for (int i = 0; i < linhas->Count(); ++i)
      if (linhas->Get(i).find(parte) != std::string::npos)
        return j.RichProgresso->LineAttributes(i).Color;
    return clNone;
  }
};

TEST_F(EnvioNFeTest, FiftyInvoicesGoInOneLotFiftyOneAreRefusedBeforeAnythingChanges) {
  const auto notas = Notas(51);
  NaAbaRomaneio([&](TF_eDoc& j) {
    ASSERT_EQ(j.cxGrid2DBTableView1->ViewRowCount(), 51);
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "selecione no máximo 50 NFe´s");
    UserClick(j.btnEnvia);
    EXPECT_EQ(manager.Pedidos("nfe/envia").size(), 0u);
    for (std::int64_t n : notas) EXPECT_EQ(Situacao(n), "D");
    // "Select all" offers the first fifty; the clerk takes them and sends.
    dialogos.Expect(DialogKind::MessageBox, mrYes, "apenas as 50 primeiras");
    UserClick(j.b_SelecionarTodos);
    UserClick(j.btnEnvia);
    EXPECT_TRUE(j.btnEnvia->Enabled());
    testsupport::Screenshot(j, "edoc_envio_lote");
  });
  const auto lotes = manager.Lotes();
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_EQ(lotes[0].Chaves.size(), 50u);
  EXPECT_FALSE(lotes[0].IgnorarModo);
  EXPECT_EQ(
      lotes[0].Texto.rfind("NumLote=" + lotes[0].Numero + "\r\nFormato=tx2\r\nINCLUIR\r\n", 0), 0u)
      << lotes[0].Texto.substr(0, 60);
  int autorizadas = 0;
  for (std::int64_t n : notas) autorizadas += Situacao(n) == "A";
  EXPECT_EQ(autorizadas, 50);
  const std::int64_t primeira = notas[0];
  EXPECT_EQ(Scalar("SELECT NUMERO_PROTOCOLO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                   {{"N", primeira}})
                .AsString(),
            "143240000012345");
  EXPECT_EQ(Scalar("SELECT ARQUIVO_NFE FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                   {{"N", primeira}})
                .AsString()
                .rfind("<nfeProc versao=\"4.00\">", 0),
            0u);
  EXPECT_EQ(
      Scalar("SELECT USUARIO_TRANSMISSAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
             {{"N", primeira}})
          .AsString(),
      "MSILVA");
  // Each invoice keeps its part of the lot as it went out, CR LF and all.
  const std::string guardado =
      Scalar("SELECT ARQUIVO_TX2 FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
             {{"N", primeira}})
          .AsString();
  ASSERT_GT(guardado.size(), 40u);
  EXPECT_EQ(guardado.rfind("INCLUIR\r\n", 0), 0u) << guardado.substr(0, 40);
  EXPECT_NE(lotes[0].Texto.find(guardado), std::string::npos);
}

TEST_F(EnvioNFeTest, ALoadBilledByTheBillingRunIsSentAsItComes) {
  const std::int64_t romaneio =
      Scalar(
          "SELECT MIN(P.SEQUENCIAL_ROMANEIO) FROM ZELTA_VEN.PEDIDO P"
          "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
          " WHERE P.SITUACAO = 'A' AND P.CODIGO_EMPRESA = 1 AND I.QUANTIDADE_FATURAR > 0")
          .AsInteger();
  Exec("BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:R); END;", {{"R", romaneio}});
  const std::int64_t notas =
      Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
             {{"R", romaneio}})
          .AsInteger();
  ASSERT_GT(notas, 0);
  PoeNaChave(14, {romaneio});
  NaAbaRomaneio([&](TF_eDoc& j) { UserClick(j.btnEnvia); });
  ASSERT_EQ(manager.Lotes().size(), 1u);
  EXPECT_EQ(manager.Lotes()[0].Chaves.size(), static_cast<size_t>(notas));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF"
                   "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                   " WHERE NS.SEQUENCIAL_ROMANEIO = :R AND NF.SITUACAO = 'A'",
                   {{"R", romaneio}})
                .AsInteger(),
            notas);
}

TEST_F(EnvioNFeTest, TheSelectionIsCheckedBeforeAnythingIsSent) {
  const auto notas = Notas(2);
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :N",
       {{"N", notas[1]}});
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.b_DesmarcarTodos);
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Atenção! Selecione uma nota para prosseguir!");
    UserClick(j.btnEnvia);
    UserClick(j.b_SelecionarTodos);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão "
                    "resolver caso tenha NFe em Processamento.");
    UserClick(j.btnEnvia);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é permitido resolver NFe em Processamento!");
    UserClick(j.btnResolve);
    // A contingency mode needs its reason.
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :N",
         {{"N", notas[1]}});
    EscolheModo(j, mnEPEC);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Informe o motivo da Contingência para prosseguir!");
    UserClick(j.btnEnvia);
    EscolheModo(j, mnNormal);
  });
  EXPECT_EQ(manager.Pedidos("nfe/envia").size(), 0u);
  EXPECT_EQ(Situacao(notas[0]), "D");
}

TEST(StatusNFe, TheServerStatusIsReadByItsMarkers) {
  const std::string status =
      "AMBIENTE=2 - Homologação|\r\nMODOATUAL=EPEC;\r\nSCAN=108 - Status:|Serviço paralisado"
      "\r\nNORMAL=107 - Status:|Serviço em Operação|\r\n[Estatística]\r\nEnviados=3";
  const TStatusNFCe s = ValidarStatusNFeParametros(status);
  EXPECT_EQ(s.Ambiente, "2 - Homologação");
  EXPECT_EQ(s.Modo, 4);
  EXPECT_EQ(s.SitScan, "Serviço paralisado");
  EXPECT_EQ(s.SitSefaz, "Serviço em Operação");
  struct Caso {
    const char* modo;
    int codigo;
  } casos[] = {{"Normal", 0}, {"FS", 1},    {"FSDA", 1},  {"DPEC", 2},
               {"SCAN", 3},   {"SVCAN", 4}, {"SVCRS", 5}, {"OUTRO", 0}};
  for (const Caso& c : casos)
    EXPECT_EQ(
        ValidarStatusNFeParametros(std::string("AMBIENTE=1MODOATUAL=") + c.modo + "SCAN=").Modo,
        c.codigo)
        << c.modo;
  EXPECT_EQ(ValidarStatusNFeParametros("sem marcadores").Ambiente, "");
}

TEST_F(EnvioNFeTest, EntryAndReturnTogetherOnThePurchaseOrderTabAreRefused) {
  const auto notas = Notas(2);
  int i = 0;
  for (const char* tipo : {"F", "P"}) {
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, SEQUENCIAL_NOTA = :S"
        " WHERE ID_NOTA_FISCAL = :N",
        {{"S", 9000 + i}, {"N", notas[i]}});
    Exec("INSERT INTO ZELTA_PEC.ACERTO_NOTA_FISCAL VALUES (:I, 70, :S, :T)",
         {{"I", i + 1}, {"S", 9000 + i}, {"T", tipo}});
    ++i;
  }
  Exec("INSERT INTO ZELTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (70, 33)");
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    ASSERT_EQ(j->Q_OrdemCompra->RecordCount(), 2);
    // The return of the second one was generated while the list was open.
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 1 WHERE ID_NOTA_FISCAL = :N",
         {{"N", notas[1]}});
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de "
                    "Devolução!");
    UserClick(j->btnEnvia);
    Fecha(f);
  });
  j->gerenciarOrdemCompra(33);
  EXPECT_EQ(manager.Pedidos("nfe/envia").size(), 0u);
  EXPECT_EQ(Situacao(notas[0]), "D");
  EXPECT_EQ(Situacao(notas[1]), "D");
}

TEST_F(EnvioNFeTest, TheDemoCompanysLoadsAsTickedAtOpeningAreSentAndAuthorised) {
  // As the demo program opens the window: every billed load of the company, the invoices in
  // typing ticked; among them one paid by card through a marketplace.
  std::vector<std::int64_t> romaneios = RomaneiosComNotas();
  PoeNaChave(14, romaneios);
  // The demo's trip-monitoring service, to which the loads of its monitored carrier are reported
  // once their invoices are issued; on a port of the test's own, as the demo's would collide
  // between parallel tests.
  testsupport::FakeMonitoramentoServer monitoramento;
  monitoramento.Responde(55, "Viagem importada");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET WEB_SERVICE_URL = :U WHERE CODIGO_EMPRESA = 1",
       {{"U", monitoramento.Url()}});
  ASSERT_GT(Scalar("SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF"
                   "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO"
                   "  JOIN ZELTA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA ="
                   " P.ID_ESPECIE_COBRANCA"
                   " WHERE NF.CODIGO_EMPRESA = 1 AND E.TIPO = 'CT' AND NF.SITUACAO = 'D'")
                .AsInteger(),
            0);
  std::int64_t marcadas = 0;
  NaAbaRomaneio([&](TF_eDoc& j) {
    for (j.Q_Romaneio->First(); !j.Q_Romaneio->Eof(); j.Q_Romaneio->Next())
      marcadas += j.Q_Romaneio->FieldByName("SEL")->AsInteger();
    UserClick(j.btnEnvia);
    for (int i = 0; i < j.RichProgresso->Lines()->Count(); ++i)
      EXPECT_NE(j.RichProgresso->LineAttributes(i).Color, clRed)
          << j.RichProgresso->Lines()->Get(i);
    testsupport::Screenshot(j, "edoc_envio_demo");
  });
  ASSERT_GT(marcadas, 0);
  EXPECT_FALSE(monitoramento.Chamadas().empty());
  ASSERT_EQ(manager.Lotes().size(), 1u);
  EXPECT_EQ(static_cast<std::int64_t>(manager.Lotes()[0].Chaves.size()), marcadas);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = 1"
                   " AND SITUACAO = 'A' AND ARQUIVO_NFE IS NOT NULL")
                .AsInteger(),
            marcadas);
}

// Invoices whose order is paid through the card checkout, against the fake card service.
class EnvioCartaoTest : public EnvioNFeTest {
 protected:
  EnvioCartaoTest() {
    ::setenv("ZELTA_USER_ROLE_PASSWORD", "papel-edoc", 1);
    db().StoredCode().Register("DBMS_SESSION.SET_ROLE",
                               [](data::StoredCall&) { return rtl::Variant(); });
    // The demo's card service at the fake's own port, so that tests side by side do not share
    // one server.
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :A",
         {{"U", cartao.Url()}, {"A", hostdb::kApiCartaoCheckoutDemo}});
  }
  ~EnvioCartaoTest() override { ::unsetenv("ZELTA_USER_ROLE_PASSWORD"); }

  // The invoice's order is paid by card: link paid, pre-authorised for `autorizado`.
  std::int64_t PagaComCartao(std::int64_t nota, double autorizado) {
    const std::int64_t pedido =
        Scalar("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
               {{"N", nota}})
            .AsInteger();
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = :K, ID_LINK = 'lnk-5',"
        " ORDER_NUMBER_LINK = 'o-5', CARTAO_SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = :P",
        {{"K", hostdb::kEspecieCartaoCheckoutDemo}, {"P", pedido}});
    Exec(
        "INSERT INTO ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO,"
        " SEQUENCIAL_PEDIDO, OPERACAO, DATA, VIGENCIA_AUTORIZACAO, VALOR, STATUS) VALUES"
        " (ZELTA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :P, 'P', :D, :V, :VALOR, 7)",
        {{"P", pedido}, {"D", rtl::Now()}, {"V", host_.Clock() + 10}, {"VALOR", autorizado}});
    return pedido;
  }
  double Total(std::int64_t nota) {
    return Scalar("SELECT VALOR_TOTAL FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                  {{"N", nota}})
        .AsFloat();
  }

  testsupport::FakeCieloCheckout cartao;
};

TEST_F(EnvioCartaoTest, ALoadPaidByCardIsSentAndItsAuthorisedInvoicesCaptured) {
  const auto notas = Notas(3);
  const std::int64_t pedido = PagaComCartao(notas[1], Total(notas[1]));
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "Integração Vendas Cartão - Atualizando valor da transação ..."));
    EXPECT_EQ(CorDaLinha(j, "Integração Vendas Cartão - Transação OK"), clGreen) << Log(j);
  });
  for (std::int64_t n : notas) EXPECT_EQ(Situacao(n), "A");
  const auto capturas = cartao.Pedidos(testsupport::FakeCieloCheckout::TRota::Captura);
  ASSERT_EQ(capturas.size(), 1u);
  EXPECT_EQ(capturas[0].Path, "/api/public/v2/orders/o-5/capture");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO"
                   " WHERE SEQUENCIAL_PEDIDO = :P AND OPERACAO = 'V' AND STATUS = 2",
                   {{"P", pedido}})
                .AsInteger(),
            1);
}

TEST_F(EnvioCartaoTest, ARefusedCaptureHoldsItsInvoiceInProcessingAndTheOthersGoOn) {
  const auto notas = Notas(2);
  PagaComCartao(notas[0], Total(notas[0]));
  cartao.Responde(testsupport::FakeCieloCheckout::TRota::Captura, 200, R"({"status":3})");
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "Erro ao capturar a transação: Transação não autorizada"), clRed)
        << Log(j);
    testsupport::Screenshot(j, "edoc_envio_cartao");
  });
  EXPECT_EQ(Situacao(notas[0]), "P");
  EXPECT_EQ(Situacao(notas[1]), "A");
}

TEST_F(EnvioCartaoTest, ThePaymentCheckNamesWhatHoldsAnAuthorisedInvoice) {
  const auto notas = Notas(1);
  const double total = Total(notas[0]);
  struct Caso {
    const char* status;
    const char* finalizado;  // the payment's end; the validity is fifteen days later
    double autorizado;
    int anterior;       // status of a billing query recorded before; 0 none
    const char* linha;  // nullptr: nothing holds it
  };
  const Caso casos[] = {
      {"Authorized", "2026-03-10T08:00:00Z", total, 0, nullptr},
      {"Authorized", "2026-02-20T08:00:00Z", total, 0, " expirou!"},
      // A denied payment records no billing query: nothing valid is found.
      {"Denied", "2026-03-10T08:00:00Z", total, 0, " expirou!"},
      // A pending one writes nothing: the earlier query decides.
      {"Pending", "2026-03-10T08:00:00Z", total, 1, " está com status (Pendente)"},
      {"Paid", "2026-03-10T08:00:00Z", total - 1, 0, "ultrapassa o valor Pré Autorizado"},
  };
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :N",
       {{"N", notas[0]}});
  PagaComCartao(notas[0], total);
  Exec("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1");
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :N)", {{"N", notas[0]}});
  auto* j = Janela();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status + std::string(" ") + c.finalizado);
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :N",
         {{"N", notas[0]}});
    cartao.Reinicia();
    const std::string preco = std::to_string(static_cast<long long>(c.autorizado * 100 + 0.5));
    cartao.Responde(testsupport::FakeCieloCheckout::TRota::Pedido, 200,
                    R"({"cart":{"items":[{"unitPrice":)" + preco +
                        R"(}]},"payment":{"status":")" + c.status +
                        R"(","createdDate":"2026-03-01T10:00:00Z","finishedDate":")" +
                        c.finalizado + R"("}})");
    Exec("DELETE FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE OPERACAO = 'F'");
    if (c.anterior)
      Exec(
          "INSERT INTO ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO,"
          " SEQUENCIAL_PEDIDO, OPERACAO, DATA, VIGENCIA_AUTORIZACAO, VALOR, STATUS) SELECT"
          " ZELTA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, SEQUENCIAL_PEDIDO, 'F', :D, :V,"
          " :VALOR, :S FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
          {{"D", rtl::Now()},
           {"V", host_.Clock() + 10},
           {"VALOR", total},
           {"S", c.anterior},
           {"N", notas[0]}});
    j->RichProgresso->Clear();
    j->consultarPagamentosCartao();
    EXPECT_TRUE(LogTem(*j, "Integração Vendas Cartão - Consultando Pagamento ...")) << Log(*j);
    if (!c.linha) {
      EXPECT_EQ(Situacao(notas[0]), "A");
      EXPECT_FALSE(LogTem(*j, "Pré Autorização")) << Log(*j);
      continue;
    }
    EXPECT_EQ(Situacao(notas[0]), "P");
    EXPECT_EQ(CorDaLinha(*j, c.linha), clRed) << Log(*j);
  }
}

TEST_F(EnvioNFeTest, WorkPendingOnTheSharedSessionIsNeverCommittedByASend) {
  const auto notas = Notas(1);
  NaAbaRomaneio([&](TF_eDoc& j) {
    db().StartTransaction();
    Exec("UPDATE ZELTA_VEN.PEDIDO SET PEDIDO_CLIENTE = 'PENDENTE'");
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "Existem alterações ainda não gravadas"), clRed);
    db().Rollback();
  });
  EXPECT_EQ(
      Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE PEDIDO_CLIENTE = 'PENDENTE'").AsInteger(),
      0);
  EXPECT_EQ(Situacao(notas[0]), "D");
  EXPECT_EQ(manager.Pedidos("nfe/envia").size(), 0u);
}

TEST_F(EnvioNFeTest, WithoutTheServersControlNothingIsSentOrResolved) {
  const auto notas = Notas(1);
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET EDOC_PORTA = '1' WHERE CODIGO_EMPRESA = 1");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "O Manager eDoc em 127.0.0.1:1 não responde.");
  NaAbaRomaneio([&](TF_eDoc& j) {
    EXPECT_TRUE(j.FSemControle);
    // The clerk finds the buttons disabled; the handlers refuse on their own too.
    EXPECT_FALSE(j.btnEnvia->Enabled());
    EXPECT_FALSE(j.btnResolve->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo "
                    "sem Controle.");
    j.btnEnviaClick(j.btnEnvia);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem "
                    "Controle.");
    j.btnResolveClick(j.btnResolve);
  });
  EXPECT_EQ(Situacao(notas[0]), "D");
}

TEST_F(EnvioNFeTest, AutomaticNumberingAtTheServerRefusesTheLot) {
  const auto notas = Notas(1);
  manager.RespondeCom("nfe/modo", [this](const testsupport::TPedidoManager& p) {
    if (p.Consulta.find("GETVENCIMENTOCERTIFICADO") != std::string::npos)
      return testsupport::FakeManagerEdoc::VencimentoCertificado(host_.Clock() + 400);
    return testsupport::FakeManagerEdoc::Configuracao(
        {{"ModoOperacao", "Normal"}, {"NumeroAutomatico", "1"}});
  });
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "O ducumento NF-e está com numeração"));
    EXPECT_EQ(CorDaLinha(j, "Operação não permitida"), clRed);
  });
  EXPECT_EQ(manager.Pedidos("nfe/envia").size(), 0u);
  EXPECT_EQ(Situacao(notas[0]), "D");
}

TEST_F(EnvioNFeTest, AnswerLinesBecomeSituationLetters) {
  auto* j = JanelaConfigurada();
  const std::string chave = "43240187412356000110550010000015011000000019";
  const std::string chaveEpec = "43240187412356000110550010000015014000000013";
  struct Caso {
    const char* situacao;
    const char* motivo;
    const std::string& chave;
    const char* letra;
    bool epec;
  } casos[] = {
      {"AUTORIZADA", "Autorizado o uso da NF-e", chave, "A", false},
      {"CANCELADA", "Cancelamento homologado", chave, "C", false},
      {"DENEGADA", "Uso denegado", chave, "G", false},
      {"ENCERRADA", "Encerrado", chave, "E", false},
      {"REJEITADA", "Rejeicao: CNPJ do destinatario invalido", chave, "D", false},
      {"INUTILIZADA", "Numero inutilizado", chave, "D", false},
      {"REJEITADA", "Rejeicao: NF-e ja esta AUTORIZADO", chave, "P", false},
      {"REJEITADA", "Rejeicao: ainda sem evento", chaveEpec, "P", true},
      {"RECEBIDA", "Lote recebido", chaveEpec, "P", true},
      {"RECEBIDA", "Lote recebido", chave, "RECEBIDA", false},
      {"INUTILIZADA", "Numero AUTORIZADO antes", chave, "INUTILIZADA", false},
      {"REJEITADA", "Rejeicao: Duplicidade de NF-e", chave, "P", false},
      {"REJEITADA", "Uso Indevido", chave, "P", false},
      {"REJEITADA", "Lote em processamento", chave, "P", false},
  };
  for (const Caso& c : casos) {
    const TRetornoManager r =
        j->lerRetornoDocumento(manager.LinhaNFe(c.chave, "999", c.motivo, c.situacao), 7);
    EXPECT_EQ(r.situacao, c.letra) << c.situacao << " / " << c.motivo;
    EXPECT_EQ(r.EPEC, c.epec) << c.situacao << " / " << c.motivo;
    EXPECT_EQ(r.id_documento, 7);
    EXPECT_EQ(r.modeloDocumento, "55");
  }
  const TRetornoManager a = j->lerRetornoDocumento(
      manager.LinhaNFe(chave, "100", "Autorizado", "AUTORIZADA",
                       testsupport::FakeManagerEdoc::XmlAutorizado(chave) + " lixo"),
      1);
  EXPECT_EQ(a.descricaoSituacao, "Autorizada");
  EXPECT_EQ(a.numero_documento, "1501");
  EXPECT_EQ(a.serie_documento, "1");
  EXPECT_EQ(a.dataAutorizacao, "01/03/2024 10:15:30");
  EXPECT_EQ(a.xmlDestinatario.substr(a.xmlDestinatario.size() - 10), "</nfeProc>");
}

TEST_F(EnvioNFeTest, EachAnswerWritesItsSituationAndLogsIt) {
  const auto notas = Notas(4);
  std::string antes[4];
  for (int i = 0; i < 4; ++i) antes[i] = SituacaoNotaSaida(notas[i]);
  std::map<std::string, std::string> linhas;
  linhas[Chave(notas[0])] =
      manager.LinhaNFe(Chave(notas[0]), "100", "Autorizado o uso da NF-e", "AUTORIZADA");
  linhas[Chave(notas[1])] = manager.LinhaNFe(
      Chave(notas[1]), "302", "Uso Denegado: Irregularidade fiscal do destinatario", "DENEGADA");
  linhas[Chave(notas[2])] =
      manager.LinhaNFe(Chave(notas[2]), "225", "Rejeicao: Falha no Schema XML", "REJEITADA");
  // A key of no invoice of the lot is ignored.
  const std::string estranha = "43240187412356000110550010000099991000000012";
  manager.RespondeCom("nfe/consulta", [&](const testsupport::TPedidoManager& p) {
    if (p.Consulta.find("Filtro=lote=") == std::string::npos) return std::string();
    std::string r = manager.LinhaNFe(estranha, "100", "Autorizado", "AUTORIZADA") + "\r\n";
    for (const auto& [chave, linha] : linhas) r += linha + "\r\n";
    return r;
  });
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "Autorizado o uso da NF-e"), clGreen);
    EXPECT_EQ(CorDaLinha(j, "Código 302  Uso Denegado"), clRed);
    EXPECT_EQ(CorDaLinha(j, "Código 225  Rejeicao: Falha no Schema XML"), clRed);
    EXPECT_FALSE(LogTem(j, "9999"));
    EXPECT_TRUE(LogTem(j, "Montando lote de envio NFe...")) << Log(j);
    EXPECT_TRUE(LogTem(j, "Enviando Lote...aguardando retorno da SEFAZ")) << Log(j);
  });
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_EQ(Situacao(notas[1]), "G");  // through the denial stand-in
  EXPECT_EQ(Situacao(notas[2]), "D");  // rejected: discarded at the server, back to typing
  EXPECT_EQ(Situacao(notas[3]), "P");  // no answer yet: left for the resolve
  // The outbound invoices: issued with their authorised NF-e, denied with their denied one, the
  // others as they were.
  const std::string notasSaida[] = {"I", "R", antes[2], antes[3]};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(SituacaoNotaSaida(notas[i]), notasSaida[i]) << i;
  EXPECT_EQ(manager.Pedidos("nfe/descarta").size(), 1u);
  EXPECT_EQ(manager.Pedidos("nfe/descarta")[0].Campo("chaveNota"), Chave(notas[2]));
}

TEST_F(EnvioNFeTest, ARefusedXmlFetchLeavesTheInvoiceXmlAsItWas) {
  const auto notas = Notas(1);
  manager.SimulaNFe([&](const std::string& chave, bool) {
    return manager.LinhaNFe(chave, "100", "Autorizado o uso da NF-e", "AUTORIZADA");
  });
  manager.Responde("nfe/xml", manager.Excecao("EspdManNFeException", "XML indisponível"));
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "Falha ao obter o XML da NFe!"), clRed);
  });
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_TRUE(Scalar("SELECT ARQUIVO_NFE FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                     {{"N", notas[0]}})
                  .IsNull());
}

TEST_F(EnvioNFeTest, TheInvoiceKeepsOnlyTheWholeDocumentWithoutTheServersHeader) {
  // The recipient's XML in the answer line, or else fetched by the key: either may come cut.
  struct Caso {
    const char* nome;
    bool xmlNaLinha;
    bool linhaCortada;
    bool buscaCortada;
    bool guardado;
  } casos[] = {
      {"xml na linha", true, false, false, true},
      {"xml buscado pela chave", false, false, false, true},
      {"xml da linha cortado, o buscado inteiro", true, true, false, true},
      {"xml da linha e o buscado cortados", true, true, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto notas = Notas(1);
    const std::string chave = Chave(notas[0]);
    const std::string inteiro = testsupport::FakeManagerEdoc::XmlAutorizado(chave);
    const std::string cortado = inteiro.substr(0, inteiro.size() - 12);
    manager.SimulaNFe([&](const std::string& k, bool) {
      return manager.LinhaNFe(k, "100", "Autorizado o uso da NF-e", "AUTORIZADA",
                              c.xmlNaLinha ? (c.linhaCortada ? cortado : inteiro) : "");
    });
    if (c.buscaCortada) manager.Responde("nfe/xml", cortado);
    NaAbaRomaneio([&](TF_eDoc& j) {
      UserClick(j.btnEnvia);
      EXPECT_EQ(CorDaLinha(j, "Autorizado o uso da NF-e"), clGreen);
      if (!c.guardado) {
        EXPECT_EQ(CorDaLinha(j,
                             "Falha ao obter o XML da NFe! O Manager eDoc devolveu um XML "
                             "ilegível."),
                  clRed)
            << Log(j);
      }
    });
    EXPECT_EQ(Situacao(notas[0]), "A");
    const rtl::Variant xml =
        Scalar("SELECT ARQUIVO_NFE FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
               {{"N", notas[0]}});
    if (c.guardado) {
      EXPECT_EQ(xml.AsString(), inteiro.substr(inteiro.find('<')));
    } else {
      EXPECT_TRUE(xml.IsNull()) << xml.AsString();
    }
  }
}

TEST_F(EnvioNFeTest, AnAnswerThatCannotBeReadEndsWithARedLineAndTheInvoiceCanBeSentAgain) {
  using TResposta = std::function<testsupport::TScriptedReply(const std::string& chave)>;
  auto texto = [](std::string corpo, std::string tipo = "text/plain; charset=utf-8") {
    return testsupport::TScriptedReply{200, {{"Content-Type", tipo}}, std::move(corpo), 0};
  };
  std::string binario = "\x89PNG\r\n\x1a\n";
  binario += std::string(1, '\0') + "\xff\xfe|\x01|\x80" + std::string(200, '\x7f');
  struct Caso {
    const char* nome;
    const char* caminho;
    TResposta resposta;
  } casos[] = {
      {"lixo", "nfe/consulta",
       [&](const std::string&) { return texto("Servidor em manutenção, tente mais tarde"); }},
      {"vazio", "nfe/consulta", [&](const std::string&) { return texto(""); }},
      {"linha cortada antes da situação", "nfe/consulta",
       [&](const std::string& chave) {
         const std::string l = manager.LinhaNFe(chave, "100", "Autorizado o uso", "AUTORIZADA");
         return texto(l.substr(0, l.find("AUTORIZADA")));
       }},
      {"transferência interrompida", "nfe/consulta",
       [&](const std::string& chave) {
         auto r = texto(manager.LinhaNFe(chave, "100", "Autorizado o uso", "AUTORIZADA"));
         r.CutAfter = 40;
         return r;
       }},
      {"enorme", "nfe/consulta",
       [&](const std::string& chave) {
         return texto(std::string(6 << 20, 'Z') + "|" + chave + "|" + std::string(1 << 20, '|'));
       }},
      {"página html no envio", "nfe/envia",
       [&](const std::string&) {
         return texto(
             "<html><head><title>502</title></head><body>java.lang.IllegalStateException: "
             "upstream</body></html>",
             "text/html");
       }},
      {"binário na consulta", "nfe/consulta",
       [&](const std::string&) { return texto(binario, "application/octet-stream"); }},
      {"erro 500 no envio", "nfe/envia",
       [&](const std::string&) {
         return testsupport::TScriptedReply{500, {}, "Internal Server Error", 0};
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto notas = Notas(1);
    const std::string chave = Chave(notas[0]);
    const std::string numero =
        Scalar("SELECT NUMERO_DOCUMENTO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
               {{"N", notas[0]}})
            .AsString();
    // The server has not seen the invoice until the clerk sends it again.
    bool conhecida = false;
    manager.SimulaNFe([&](const std::string& k, bool) {
      return conhecida ? manager.LinhaNFe(k, "100", "Autorizado o uso da NF-e", "AUTORIZADA")
                       : std::string();
    });
    manager.RespondeBruto(c.caminho, c.resposta(chave));
    NaAbaRomaneio([&](TF_eDoc& j) {
      UserClick(j.btnEnvia);
      // After the send's own lines, a red line names the invoice and the way back.
      const std::string aviso = "NFe: " + numero +
                                " : O Manager eDoc não devolveu um retorno legível para esta "
                                "NFe; ela continua em Processamento. Use \"Resolve\"";
      EXPECT_EQ(CorDaLinha(j, aviso), clRed) << Log(j);
      EXPECT_GT(Log(j).find(aviso), Log(j).find("Enviando Lote"));
      EXPECT_LT(Log(j).size(), 20000u);  // the answer is not poured into the log
      EXPECT_EQ(Situacao(notas[0]), "P");
      EXPECT_TRUE(j.btnEnvia->Enabled());
      // Resolved (the server does not have it) it goes back to typing and is sent again.
      manager.SimulaNFe([&](const std::string& k, bool) {
        return conhecida ? manager.LinhaNFe(k, "100", "Autorizado o uso da NF-e", "AUTORIZADA")
                         : std::string();
      });
      manager.Responde("nfe/resolve",
                       manager.Excecao("EspdManNFeHandleNotFoundException", "Nota não encontrada"));
      UserClick(j.btnResolve);
      EXPECT_EQ(Situacao(notas[0]), "D") << Log(j);
      conhecida = true;
      UserClick(j.btnEnvia);
      EXPECT_EQ(CorDaLinha(j, "Autorizado o uso da NF-e"), clGreen) << Log(j);
    });
    EXPECT_EQ(Situacao(notas[0]), "A");
    EXPECT_EQ(Scalar("SELECT ARQUIVO_NFE FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                     {{"N", notas[0]}})
                  .AsString()
                  .rfind("<nfeProc", 0),
              0u);
  }
}

TEST(RetornoManager, OnlyAWholeDocumentAndAWholeLineAreRead) {
  const std::string chave = "43240187412356000110550010000015011000000019";
  EXPECT_EQ(DocumentoProcessado("XMLPROC= <nfeProc><NFe/></nfeProc> resto", "nfeProc"),
            "<nfeProc><NFe/></nfeProc>");
  EXPECT_EQ(
      DocumentoProcessado("XMLPROC= <?xml version=\"1.0\"?><cteProc><CTe/></cteProc>|", "cteProc"),
      "<?xml version=\"1.0\"?><cteProc><CTe/></cteProc>");
  for (const char* ruim :
       {"", "XMLPROC= ", "XMLPROC= <nfeProc><NFe>", "XMLPROC= <nfeProc><NFe></nfeProc>",
        "<html></nfeProc>", "<!DOCTYPE x [<!ENTITY a \"b\">]><nfeProc>&a;</nfeProc>"})
    EXPECT_EQ(DocumentoProcessado(ruim, "nfeProc"), std::nullopt) << ruim;
  struct Caso {
    std::string linha;
    bool legivel;
    const char* situacao;
  } casos[] = {
      {"1|" + chave + "|100|Autorizado|AUTORIZADA|N", true, "AUTORIZADA"},
      {"1|" + chave + "|100|Autorizado|", true, ""},
      {"1|" + chave + "|100|Autorizado", false, ""},
      {"1|" + chave.substr(1) + "|100|Autorizado|AUTORIZADA", false, ""},
      {"1|" + chave.substr(0, 43) + "x|100|Autorizado|AUTORIZADA", false, ""},
      {"lixo sem campos", false, ""},
  };
  for (const Caso& c : casos) {
    const TLinhaRetorno l = ExaminaLinhaRetorno(c.linha, "|");
    EXPECT_EQ(l.legivel, c.legivel) << c.linha;
    EXPECT_EQ(l.situacao, c.situacao) << c.linha;
  }
  EXPECT_EQ(TextoServidorParaLog(std::string("a\0b\x01\xff", 5) + "ção", 100), "a b  ção");
  EXPECT_EQ(TextoServidorParaLog("ççççç", 3), "ççç...");
}

TEST_F(EnvioNFeTest, AnEpecAnswerInProcessingIsSentOnceMoreAloneIgnoringTheMode) {
  const auto notas = Notas(1);
  manager.SimulaNFe([&](const std::string& chave, bool) {
    return manager.LinhaNFe(
        chave, "468", "Rejeicao: NF-e com Tipo Emissao = 4, sem EPEC correspondente", "REJEITADA");
  });
  // The key says emission form 4 (EPEC).
  std::string chave = Chave(notas[0]);
  chave[34] = '4';
  chave = testsupport::ComDigito(chave.substr(0, 43));
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :C WHERE ID_NOTA_FISCAL = :N",
       {{"C", chave}, {"N", notas[0]}});
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_TRUE(
        LogTem(j, "Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional"));
  });
  const auto lotes = manager.Lotes();
  ASSERT_EQ(lotes.size(), 2u);  // never a third time
  EXPECT_FALSE(lotes[0].IgnorarModo);
  EXPECT_TRUE(lotes[1].IgnorarModo);
  EXPECT_EQ(lotes[1].Chaves, std::vector<std::string>{chave});
  EXPECT_EQ(manager.Pedidos("nfe/descarta").size(), 1u);
  EXPECT_EQ(Situacao(notas[0]), "P");
}

TEST_F(EnvioNFeTest, AnUnreadableAnswerToTheEpecResendEndsWithARedLineNamingTheInvoice) {
  const auto notas = Notas(1);
  std::string chave = Chave(notas[0]);
  chave[34] = '4';
  chave = testsupport::ComDigito(chave.substr(0, 43));
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :C WHERE ID_NOTA_FISCAL = :N",
       {{"C", chave}, {"N", notas[0]}});
  const std::string numero =
      Scalar("SELECT NUMERO_DOCUMENTO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
             {{"N", notas[0]}})
          .AsString();
  // The lot's answer asks for the resend; the resend's answer is cut before its situation.
  manager.SimulaNFe([&](const std::string& k, bool ignorarModo) {
    const std::string l = manager.LinhaNFe(
        k, "468", "Rejeicao: NF-e com Tipo Emissao = 4, sem EPEC correspondente", "REJEITADA");
    return ignorarModo ? l.substr(0, l.find("REJEITADA")) : l;
  });
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "Retorno ilegível do Manager eDoc no reenvio da NFe " + chave), clRed);
    TStrings* linhas = j.RichProgresso->Lines();
    EXPECT_EQ(linhas->Get(linhas->Count() - 1).rfind("NFe: " + numero + " : O Manager eDoc não", 0),
              0u)
        << Log(j);
    EXPECT_EQ(j.RichProgresso->LineAttributes(linhas->Count() - 1).Color, clRed);
  });
  EXPECT_EQ(manager.Lotes().size(), 2u);
  EXPECT_EQ(Situacao(notas[0]), "P");
}

TEST_F(EnvioNFeTest, AnErrorOnOneLineStopsTheRestEarlierInvoicesKeepTheirState) {
  const auto notas = Notas(3);
  manager.SimulaNFe([&](const std::string& chave, bool) {
    if (chave == Chave(notas[1]))
      return manager.Linha({"1", chave, "100", "Autorizado", "AUTORIZADA", "N", "", "",
                            "31/02/2024 25:00:00", "1", "1", ""});
    return manager.LinhaNFe(chave, "100", "Autorizado o uso da NF-e", "AUTORIZADA");
  });
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "Problemas ao setar a NFe para Autorizada"), clRed);
  });
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_EQ(Situacao(notas[1]), "P");
  EXPECT_EQ(Situacao(notas[2]), "P");
}

TEST_F(EnvioNFeTest, AServerThatStopsAnsweringLeavesTheLotInProcessing) {
  const auto notas = Notas(2);
  NaAbaRomaneio([&](TF_eDoc& j) {
    UserClick(j.btnAtualizaStatus);
    EXPECT_EQ(j.lblAmbiente->Caption(), "Homologação");
    // The server goes away after the window opened.
    TParametrosManager p;
    p.Host = std::string("127.0.0.1");
    p.Porta = std::string("1");
    p.Grupo = p.Usuario = p.Senha = std::string("x");
    p.Delimitador = std::string("|");
    j.Manager.Configura(p, "87412356000110");
    manager.Responde("nfe/modo", testsupport::FakeManagerEdoc::Configuracao({}));
    UserClick(j.btnEnvia);
    EXPECT_NE(CorDaLinha(j, "Enviando Lote"), clNone);
    const std::string log = Log(j);
    const size_t envio = log.find("Enviando Lote...aguardando retorno da SEFAZ");
    ASSERT_NE(envio, std::string::npos);
    EXPECT_GT(log.size(), envio + 50);  // the failure follows, in red
    EXPECT_EQ(j.RichProgresso->LineAttributes(j.RichProgresso->Lines()->Count() - 1).Color, clRed);
  });
  EXPECT_EQ(Situacao(notas[0]), "P");
  EXPECT_EQ(Situacao(notas[1]), "P");
}

TEST_F(EnvioNFeTest, ResolvingOnlyInNormalModeAndByWhatTheServerKnows) {
  const auto notas = Notas(4);
  for (std::int64_t n : notas)
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :N", {{"N", n}});
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = NULL WHERE ID_NOTA_FISCAL = :N",
       {{"N", notas[0]}});
  const std::string semHandle = Chave(notas[1]);
  const std::string autorizada = Chave(notas[2]);
  const std::string recusada = Chave(notas[3]);
  manager.SimulaNFe([&](const std::string& chave, bool) {
    if (chave == autorizada)
      return manager.LinhaNFe(chave, "100", "Autorizado o uso da NF-e", "AUTORIZADA");
    return manager.LinhaNFe(chave, "", "", "");
  });
  manager.RespondeCom("nfe/resolve", [&](const testsupport::TPedidoManager& p) {
    if (p.Campo("chaveNota") == semHandle)
      return manager.Excecao("EspdManNFeHandleNotFoundException", "Nota não encontrada");
    return manager.Excecao("EspdManNFeException", "Falha ao resolver");
  });
  NaAbaRomaneio([&](TF_eDoc& j) {
    EscolheModo(j, mnFSDA);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    UserClick(j.btnResolve);
    EscolheModo(j, mnNormal);
    UserClick(j.btnResolve);
    EXPECT_TRUE(LogTem(j, "NFe Resolvida!!"));
    EXPECT_EQ(CorDaLinha(j, "EspdManNFeHandleNotFoundException"), clRed);
  });
  EXPECT_EQ(Situacao(notas[0]), "D");  // without key: no server asked
  EXPECT_EQ(Situacao(notas[1]), "D");
  EXPECT_EQ(Situacao(notas[2]), "A");  // consulted authorised: applied at once
  EXPECT_EQ(Situacao(notas[3]), "D");
  std::vector<std::string> descartadas;
  for (const auto& p : manager.Pedidos("nfe/descarta")) descartadas.push_back(p.Campo("chaveNota"));
  EXPECT_EQ(descartadas, std::vector<std::string>{recusada});
  EXPECT_EQ(manager.Pedidos("nfe/resolve").size(), 2u);
}

}  // namespace
