// A point-of-sale caller putting a coupon right with the server, sending a coupon as an NF-e,
// recording its cancellation and switching the emission mode at the server and on the
// company's terminals. All coupon SQL on the point-of-sale connection.
#include <gtest/gtest.h>

#include "platform/rtl/Scrambler.h"
#include "tests/edoc/EdocFixture.h"

using namespace vcl;

namespace {

constexpr const char* kChave = "43251287412356000110650030000005011000000123";

class NFCeReenvioTest : public EdocTest {
 protected:
  NFCeReenvioTest() : pdv_(db().OpenSecondConnection()) {
    Exec("INSERT INTO ZELTA_PDV.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC)"
         " VALUES (1, 'FRIGORIFICO VALE DO TAQUARI', '87.412.356/0001-10')");
    Exec("INSERT INTO ZELTA_PDV.PARAMETROS (CODIGO_EMPRESA, EDOC_USUARIO, EDOC_HOST, EDOC_PORTA,"
         " EDOC_GRUPO, EDOC_SENHA, EDOC_DELIMITADOR)"
         " VALUES (1, 'faturamento', '127.0.0.1', :PORTA, 'VALETAQUARI', :SENHA, '|')",
         {{"PORTA", std::to_string(manager.Porta())},
          {"SENHA", rtl::StoredSecret(testsupport::kDemoEdocPassword)}});
    Exec("INSERT INTO ZELTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, SERIE_NOTA, MODO_INTEGRACAO)"
         " VALUES (7, 1, '3', 'ONLINE')");
    Exec("INSERT INTO ZELTA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, NUMERO_CUPOM, SITUACAO,"
         " CHAVE_ACESSO, SITUACAO_CUPOM_IGNORADO) VALUES (12, 1, 501, 'D', :CHAVE, 'N')",
         {{"CHAVE", std::string(kChave)}});
    manager.SimulaNFCe();
  }
  TF_eDoc* Caixa() {
    TF_eDoc* j = Janela();
    j->ConexaoPDV = pdv_.get();
    j->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
    return j;
  }
  std::string Coluna(const char* coluna, const char* tabela = "ZELTA_PDV.CUPOM",
                     const char* onde = "ID_CUPOM = 12") {
    const rtl::Variant v =
        Scalar(std::string("SELECT ") + coluna + " FROM " + tabela + " WHERE " + onde);
    return v.IsNull() ? std::string() : v.AsString();
  }
  static std::string Fita(TF_eDoc& j) { return j.RichProgresso->Text(); }
  static TFormaEmissao Normal() { return TFormaEmissao{}; }
  // The coupon's consultation line with this reason and situation word.
  std::string Consulta(const std::string& motivo, const std::string& situacao,
                       const std::string& cancelamento = "") {
    return manager.Linha({"143250000054321", kChave, situacao == "REJEITADA" ? "301" : "100",
                          motivo, situacao, "N", "",
                          cancelamento, "18/12/2025 14:06:00", "501", "3", "", ""});
  }

  std::unique_ptr<data::TDatabase> pdv_;
};

TEST_F(NFCeReenvioTest, TheResendConsultsFirstAndActsOnWhatTheServerKnows) {
  const struct {
    const char* caso;
    const char* local;       // the coupon's situation before
    const char* ignorado;    // SITUACAO_CUPOM_IGNORADO
    const char* servidor;    // situation word of the consultation, "" unknown
    bool resultado;
    const char* fica;        // the coupon's situation after
    const char* linha;       // on the tape ("" nothing at all)
  } casos[] = {
      {"authorised at both ends", "A", "N", "AUTORIZADA", true, "A", ""},
      {"authorised at the server only", "D", "N", "AUTORIZADA", true, "A",
       "O Cupom está AUTORIZADO na SEFAZ e no sistema não."},
      {"cancelled at the server", "A", "N", "CANCELADA", false, "C",
       "O Cupom está CANCELADO na SEFAZ e no sistema não."},
      {"cancelled at both ends", "C", "N", "CANCELADA", false, "C",
       "O Cupom está CANCELADO na SEFAZ e no sistema não."},
      {"unknown, counted and in I", "I", "N", "", false, "B",
       "Documento Não encontrado. Cupom foi ANULADA"},
      {"rejected at the server", "D", "N", "REJEITADA", true, "D", "Rejeicao: teste"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = :S, SITUACAO_CUPOM_IGNORADO = :I,"
         " CANCELAMENTO_USER = 'ANTES', CANCELAMENTO_MOTIVO = NULL WHERE ID_CUPOM = 12",
         {{"S", std::string(c.local)}, {"I", std::string(c.ignorado)}});
    const std::string servidor = c.servidor;
    manager.Responde("nfce/consulta",
                     servidor.empty() ? std::string()
                                      : Consulta(servidor == "REJEITADA" ? "Rejeicao: teste"
                                                                         : "Autorizado o uso",
                                                 servidor, "19/12/2025 09:30:00"));
    TF_eDoc* j = Caixa();
    j->RichProgresso->Clear();
    EXPECT_EQ(j->ReenviarNFCe(12, j->RichProgresso, Normal(), "CAIXA07", TTipoEnvioNFCe::teNFCE, 0),
              c.resultado);
    EXPECT_EQ(Coluna("SITUACAO"), c.fica);
    if (std::string(c.linha).empty())
      EXPECT_EQ(Fita(*j), "");
    else
      EXPECT_NE(Fita(*j).find(c.linha), std::string::npos) << Fita(*j);
    // The local cancellation only when the coupon was not cancelled yet.
    if (servidor == "CANCELADA") {
      const bool atualiza = std::string(c.local) != "C";
      EXPECT_EQ(Coluna("CANCELAMENTO_USER"), atualiza ? "CAIXA07" : "ANTES");
      EXPECT_EQ(Coluna("CANCELAMENTO_MOTIVO"), atualiza ? "Cancelamento da NFCe" : "");
    }
  }
  EXPECT_TRUE(manager.Pedidos("nfce/envia").empty());
  EXPECT_TRUE(manager.Pedidos("nfce/resolve").empty());

  // Without a key nothing goes to the server.
  const size_t antes = manager.Pedidos().size();
  Exec("UPDATE ZELTA_PDV.CUPOM SET CHAVE_ACESSO = NULL, SITUACAO = 'D' WHERE ID_CUPOM = 12");
  TF_eDoc* j = Caixa();
  EXPECT_FALSE(j->ReenviarNFCe(12, j->RichProgresso, Normal(), "CAIXA07", TTipoEnvioNFCe::teNFCE, 0));
  EXPECT_EQ(manager.Pedidos().size(), antes);
}

TEST_F(NFCeReenvioTest, ACouponStillAtTheServerIsResolvedAndOneItDoesNotKnowIsSent) {
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P', RESOLVER_CONTINGENCIA_OFFLINE = 1"
       " WHERE ID_CUPOM = 12");
  manager.RespondeEmSequencia("nfce/consulta", {Consulta("Lote em processamento", "ENVIADA"),
                                                Consulta("Lote em processamento", "ENVIADA"),
                                                Consulta("Autorizado o uso", "AUTORIZADA")});
  manager.Responde("nfce/resolve", "Rejeicao: Data-Hora de Emissao atrasada");
  TF_eDoc* j = Caixa();
  EXPECT_TRUE(j->ReenviarNFCe(12, j->RichProgresso, Normal(), "CAIXA07", TTipoEnvioNFCe::teNFCE, 1));
  EXPECT_EQ(manager.Pedidos("nfce/resolve").size(), 1u);
  EXPECT_EQ(Coluna("SITUACAO"), "A");
  EXPECT_EQ(Coluna("RESOLVER_CONTINGENCIA_OFFLINE"), "0");

  // Unknown to the server and in processing: back to typing, then sent.
  Exec("UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'P', NUMERO_PROTOCOLO = NULL WHERE ID_CUPOM = 12");
  manager.Responde("nfce/consulta", "");
  j->RichProgresso->Clear();
  j->ReenviarNFCe(12, j->RichProgresso, Normal(), "CAIXA07", TTipoEnvioNFCe::teNFCE, 0);
  EXPECT_NE(Fita(*j).find("Início do Envio da NFCe a SEFAZ"), std::string::npos) << Fita(*j);
  EXPECT_NE(Coluna("SITUACAO"), "P");
}

TEST_F(NFCeReenvioTest, AnNFeOfACouponStopsWhileTheServerNumbersNFeItself) {
  manager.Responde("nfe/modo", testsupport::FakeManagerEdoc::Configuracao(
                                   {{"ModoOperacao", "Normal"}, {"NumeroAutomatico", "1"}}));
  TF_eDoc* j = Caixa();
  EXPECT_FALSE(j->EnviarNFCe(12, j->RichProgresso, Normal(), TTipoEnvioNFCe::TeNFE));
  const std::string t = Fita(*j);
  for (const char* linha : {"   Atenção! Operação não permitida!",
                            "    O ducumento NF-e está com numeração",
                            "      automática ativa no ManagerEdoc.",
                            "Término do Envio da NFe a SEFAZ"})
    EXPECT_NE(t.find(linha), std::string::npos) << linha << "\n" << t;
  EXPECT_EQ(t.find("Início do Envio"), std::string::npos);
  EXPECT_TRUE(manager.Pedidos("nfe/envia").empty());
  EXPECT_EQ(Coluna("SITUACAO"), "D");
  EXPECT_NE(Coluna("LOG_OPERACAO_VENDA").find("Operação não permitida"), std::string::npos);
}

TEST_F(NFCeReenvioTest, ACancelledCouponResetsOnlyTheReceiptsPaidOnStoreCredit) {
  Exec("INSERT INTO ZELTA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO,"
       " CODIGO_FORMA_PGTO_SEFAZ, ATIVO) VALUES (1, 'CREDIÁRIO', '05', 1)");
  Exec("INSERT INTO ZELTA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO,"
       " CODIGO_FORMA_PGTO_SEFAZ, ATIVO) VALUES (2, 'DINHEIRO', '01', 1)");
  Exec("INSERT INTO ZELTA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO,"
       " CODIGO_FORMA_PGTO_SEFAZ, ATIVO) VALUES (3, 'CREDIÁRIO ANTIGO', '05', 0)");
  const struct {
    int recebimento, cupom, forma;
    const char* fica;
  } casos[] = {{41, 12, 1, "0"}, {42, 12, 2, "1"}, {43, 12, 3, "1"}, {44, 13, 1, "1"}};
  for (const auto& c : casos)
    Exec("INSERT INTO ZELTA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM,"
         " ID_FORMA_PAGAMENTO, VALOR, RECEBIMENTO_ENVIADO) VALUES (:R, :C, :F, 10, 1)",
         {{"R", c.recebimento}, {"C", c.cupom}, {"F", c.forma}});
  TF_eDoc* j = Caixa();
  j->atualizarCupomCancelado("19/12/2025 09:30:00", "Cliente desistiu", "CAIXA07", 12);
  EXPECT_EQ(Coluna("SITUACAO"), "C");
  EXPECT_EQ(Coluna("CANCELAMENTO_MOTIVO"), "Cliente desistiu");
  EXPECT_EQ(Coluna("SITUACAO_WS_OFFLINE"), "P");
  for (const auto& c : casos) {
    const std::string onde = "ID_CUPOM_RECEBIMENTO = " + std::to_string(c.recebimento);
    EXPECT_EQ(Coluna("RECEBIMENTO_ENVIADO", "ZELTA_PDV.CUPOM_RECEBIMENTO", onde.c_str()), c.fica)
        << c.recebimento;
  }
}

TEST_F(NFCeReenvioTest, CancellationAndVoidingAnswersAreSplitAndAFailedVoidingRaised) {
  TF_eDoc* j = Caixa();
  const TRetornoManager c = j->lerRetornoCancelamentoNFCe("135250000098765|135|Evento registrado");
  EXPECT_EQ(c.protocoloCancelamento, "135250000098765");
  EXPECT_EQ(c.codigoRetorno, "135");
  EXPECT_EQ(c.descricaoRetorno, "Evento registrado");
  TRetornoManager i;
  j->lerRetornoInutilizacaoNFCe("143250000011111|102|Inutilizacao de numero homologado", i);
  EXPECT_EQ(i.protocolo, "143250000011111");
  EXPECT_EQ(i.codigoRetorno, "102");
  EXPECT_EQ(i.descricaoRetorno, "Inutilizacao de numero homologado");

  const struct {
    const char* resposta;
    const char* erro;  // nullptr: not raised
  } casos[] = {{"143250000011111|102|Inutilizacao de numero homologado",
                "Inutilizacao de numero homologado"},
               {"|241|Rejeicao: Um numero da faixa ja foi utilizado",
                "Rejeicao: Um numero da faixa ja foi utilizado"},
               {"EXCEPTION|EspdManException|Falha", "Falha"},
               {"143250000011111|100|Autorizado", nullptr}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.resposta);
    if (!k.erro) {
      EXPECT_NO_THROW(j->validarRetornoInutilizacaoNFCe(k.resposta));
      continue;
    }
    try {
      j->validarRetornoInutilizacaoNFCe(k.resposta);
      ADD_FAILURE() << "not raised";
    } catch (const rtl::Exception& e) {
      EXPECT_STREQ(e.what(), k.erro);
    }
  }

  // Only a late emission or a stand-by answer lets the offline coupon go.
  Exec("UPDATE ZELTA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 1 WHERE ID_CUPOM = 12");
  j->TratarRejeicaoManagerNFCe("Rejeicao: Duplicidade", 12);
  EXPECT_EQ(Coluna("RESOLVER_CONTINGENCIA_OFFLINE"), "1");
  j->TratarRejeicaoManagerNFCe("EXCEPTION|espdmannfcestandbyexception|Em espera", 12);
  EXPECT_EQ(Coluna("RESOLVER_CONTINGENCIA_OFFLINE"), "0");
  EXPECT_GT(j->fDataServidor().Value, 0);
}

TEST_F(NFCeReenvioTest, TheModeGoesToTheServerAndIsReportedByItsAnswer) {
  TF_eDoc* j = Caixa();
  const struct {
    const char* modo;
    const char* consulta;
  } modos[] = {{"1", "modo=1"}, {"5", "modo=FSDA"}, {"9", "modo=10"}, {"2", "modo="}};
  for (const auto& m : modos) EXPECT_TRUE(j->SetarModoManagerNFCe(m.modo)) << m.modo;
  const auto pedidos = manager.Pedidos("nfce/modo");
  ASSERT_EQ(pedidos.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(pedidos[i].Consulta, modos[i].consulta);
  manager.Responde("nfce/modo", manager.Excecao("EspdManException", "Modo não permitido"));
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Problemas ao alterar Modo!\rEspdManException Modo não permitido");
  EXPECT_FALSE(j->SetarModoManagerNFCe("5"));

  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Modo de Emissão alterado com sucesso para Contingência FS-DA\r");
  EXPECT_TRUE(j->AlterarModoNFeParametros("FS-DA"));
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Modo de Emissão alterado com sucesso para Normal");
  EXPECT_TRUE(j->AlterarModoNFeParametros("Normal"));
  EXPECT_FALSE(j->AlterarModoNFeParametros(""));
  std::vector<std::string> enviados;
  for (const auto& p : manager.Pedidos("nfe/modo")) enviados.push_back(p.Consulta);
  EXPECT_EQ(enviados, (std::vector<std::string>{"Modo=FSDA", "Modo=Normal"}));
  // A refusal is the failure it is, not a success.
  manager.Responde("nfe/modo", manager.Excecao("EspdManException", "Certificado vencido"));
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Problemas ao alterar Modo!\rEspdManException Certificado vencido");
  EXPECT_FALSE(j->AlterarModoNFeParametros("SCAN"));
  EXPECT_EQ(dialogos.Pending(), 0);

  for (const auto& [modo, codigo] : {std::pair{"FS", 1}, {"FSDA", 1}, {"EPEC", 4}, {"Normal", 0}})
    EXPECT_EQ(j->ValidarStatusNFeParametros(manager.Status("Produção", modo)).Modo, codigo) << modo;
}

TEST_F(NFCeReenvioTest, TheNFeStatusAnswerAndTheServersDate) {
  TF_eDoc* j = Caixa();
  const std::string status = manager.Status("Produção", "Normal");
  manager.Responde("nfe/status", status);
  EXPECT_EQ(j->ConsultarStatusNFeParametros(), status);
  // An expired certificate is shown on the window and gives nothing.
  manager.Responde("nfe/status",
                   "EXCEPTION|EspdManCertificadoException|Erro: certificado vencido em "
                   "10/03/2026 23:59:59 - renove");
  EXPECT_EQ(j->ConsultarStatusNFeParametros(), "");
  EXPECT_TRUE(j->pnlStatusComunicacaoManager->Visible());
  manager.Responde("nfe/status", manager.Excecao("EspdManException", "Servico parado"));
  try {
    j->ConsultarStatusNFeParametros();
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()), "EspdManException Servico parado");
  }
  EXPECT_EQ(j->ServerDate(), host_.Clock());
  // The date's own failure passes as it came; the other reading names itself.
  TF_eDoc* sem = Janela();
  EXPECT_THROW(sem->ServerDate(), rtl::Exception);
  try {
    sem->fDataServidor();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Erro ao buscar a Data Servidor");
  }
}

TEST_F(NFCeReenvioTest, TheTerminalsTakeTheTypeAndEachGetsItsLogLine) {
  Exec("INSERT INTO ZELTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, MODO_INTEGRACAO)"
       " VALUES (8, 1, 'ONLINE')");
  Exec("INSERT INTO ZELTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, MODO_INTEGRACAO)"
       " VALUES (9, 1, 'OFFLINE')");
  Exec("INSERT INTO ZELTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, MODO_INTEGRACAO, ATIVO,"
       " TIPO_EMISSAO) VALUES (10, 1, 'ONLINE', 0, 1)");
  TF_eDoc* j = Caixa();
  const rtl::TDateTime quando = rtl::EncodeDateTime(2025, 12, 19, 9, 30, 0, 0);
  j->AtualizarTipoEmissaoPDVs("9", TTipoConexao::tcDBE, 1, "Sem internet na loja", quando);
  EXPECT_EQ(Coluna("COUNT(*)", "ZELTA_PDV.PDV", "TIPO_EMISSAO = 9 AND CONTINGENCIA_DATA IS NOT NULL"),
            "3");
  EXPECT_EQ(Coluna("TIPO_EMISSAO", "ZELTA_PDV.PDV", "SEQUENCIAL_PDV = 10"), "1");
  // Back to normal: no contingency date, not the zero date; on the shared session as well.
  j->AtualizarTipoEmissaoPDVs("1", TTipoConexao::tcBDE, 1, "", rtl::TDateTime());
  EXPECT_EQ(Coluna("COUNT(*)", "ZELTA_PDV.PDV", "TIPO_EMISSAO = 1 AND CONTINGENCIA_DATA IS NULL"),
            "4");
  EXPECT_FALSE(pdv_->InTransaction());

  const std::string motivo(220, 'x');
  j->InserirLogTipoEmissao(7, 9, 31, 1, motivo, "CAIXA07", "OFFLINE", TTipoConexao::tcDBE);
  EXPECT_EQ(Coluna("COUNT(*)", "ZELTA_PDV.PDV_LOG_TIPO_EMISSAO", "1 = 1"), "2");
  EXPECT_EQ(Coluna("MOTIVO", "ZELTA_PDV.PDV_LOG_TIPO_EMISSAO", "SEQUENCIAL_PDV = 7"), motivo);
  const std::string outro = Coluna("MOTIVO", "ZELTA_PDV.PDV_LOG_TIPO_EMISSAO", "SEQUENCIAL_PDV = 8");
  // 43 characters before the motive, 256 in all.
  EXPECT_EQ(outro, "Tipo Emissão Alterado pelo PDV:  7 Motivo: " + std::string(213, 'x'));
  EXPECT_EQ(Coluna("USUARIO", "ZELTA_PDV.PDV_LOG_TIPO_EMISSAO", "SEQUENCIAL_PDV = 8"), "CAIXA07");
  EXPECT_EQ(Coluna("CONTINGENCIA_FORMA", "ZELTA_PDV.PDV_LOG_TIPO_EMISSAO", "SEQUENCIAL_PDV = 8"),
            "OFFLINE");
  EXPECT_EQ(Scalar("SELECT ID_USUARIO + TIPO_EMISSAO FROM ZELTA_PDV.PDV_LOG_TIPO_EMISSAO"
                   " WHERE SEQUENCIAL_PDV = 8").AsInteger(),
            40);
  EXPECT_FALSE(Coluna("DATA", "ZELTA_PDV.PDV_LOG_TIPO_EMISSAO", "SEQUENCIAL_PDV = 8").empty());
}

}  // namespace
