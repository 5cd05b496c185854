// Authorised NF-e cancelled from the in-process manager window as a clerk does, through the
// kit against the fake tax authority: the dialog's answers, the event and the consultation,
// what a refusal leaves; and skipped numbers voided through the kit.
#include <gtest/gtest.h>

#include "edoc/manager/U_Inutilizacao_eDoc.h"
#include "edoc/native/U_eDocNFeCancelamento.h"
#include "hostdb/Demo.h"
#include "tests/edoc/native/NativoFixture.h"

using namespace vcl;

namespace {

constexpr const char* kJustificativa = "Cliente desistiu da compra";

class CancelamentoNativoTest : public NativoTest {
 protected:
  CancelamentoNativoTest() {
    db().StoredCode().OnCall = [this](const data::StoredCall& c) {
      if (c.Routine().find("CANCELAR_NFE") != std::string::npos) ++cancelamentos;
    };
  }
  ~CancelamentoNativoTest() override { db().StoredCode().OnCall = nullptr; }

  // An invoice authorised by the fake authority through the window.
  std::int64_t Autorizada() {
    const std::int64_t nota = Notas(1)[0];
    NaAbaRomaneio([&](TF_eDoc_Nativo& j) { UserClick(j.btnEnvia); });
    EXPECT_EQ(Situacao(nota), "A");
    return nota;
  }
  // The NF-e tab of the in-process window on the invoice.
  void NaAbaNFe(std::int64_t nota, const std::function<void(TF_eDoc_Nativo&)>& passo) {
    auto* j = Nativo();
    dialogos.Modal("F_eDoc_Nativo", [&, j](TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarNFe(static_cast<int>(nota));
  }
  // Cancel clicked and confirmed; `noDialogo` answers the cancellation dialog.
  void Cancela(TF_eDoc_Nativo& j, const std::function<void(TF_eDocNFeCancelamento&)>& noDialogo,
               const std::vector<std::string>& depois = {}) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) NFe(s)?");
    dialogos.Modal("F_eDocNFeCancelamento", [&](TForm& f) {
      noDialogo(static_cast<TF_eDocNFeCancelamento&>(f));
    });
    for (const std::string& m : depois) dialogos.Expect(DialogKind::MessageDlg, mrOk, m);
    UserClick(j.btnCancela);
  }
  static void Confirma(TF_eDocNFeCancelamento& d, const std::string& texto = kJustificativa) {
    vcl::UserReplaceText(d.MemoJustificativaCancelamento, texto);
    UserClick(d.B_OK);
  }
  // The authority's event answer with the code, for the event script.
  static std::string Evento(const std::string& cStat, const std::string& xMotivo,
                            const std::string& chave) {
    return "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1"
           "</idLote><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cOrgao>43</cOrgao><cStat>128"
           "</cStat><xMotivo>Lote de Evento Processado</xMotivo><retEvento versao=\"1.00\">"
           "<infEvento><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cOrgao>43</cOrgao><cStat>" +
           cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo><chNFe>" + chave +
           "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>"
           "2024-05-12T08:00:00-03:00</dhRegEvento><nProt>135240000055555</nProt></infEvento>"
           "</retEvento></retEnvEvento>";
  }

  int cancelamentos = 0;  // calls of the database cancellation
};

TEST_F(CancelamentoNativoTest, AConfirmedEventCancelsTheInvoiceOnceWithProtocolDateAndXml) {
  const std::int64_t nota = Autorizada();
  NaAbaNFe(nota, [&](TF_eDoc_Nativo& j) {
    Cancela(j, [&](TF_eDocNFeCancelamento& d) {
      // Not a billed load: the justification only, and the answers "D", 0 and 0.
      EXPECT_FALSE(d.pnlMotivo->Visible());
      testsupport::Screenshot(d, "edoc_nativo_cancelamento");
      vcl::UserReplaceText(d.MemoJustificativaCancelamento, "Erro de pedido");
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "A justificativa deve conter mais de 15 caracteres!");
      UserClick(d.B_OK);
      EXPECT_EQ(d.ModalResult(), mrNone);
      Confirma(d, "Erro no pedido.");
      EXPECT_EQ(j.cancelamento.motivo, "D");
      EXPECT_EQ(j.cancelamento.recepcao, 0);
      EXPECT_EQ(j.cancelamento.pedidoDestino, 0);
      EXPECT_EQ(j.cancelamento.reimprime, 0);
      EXPECT_TRUE(j.cancelamento.confirmado);
    });
    EXPECT_TRUE(LogTem(j, "Cancelamento de NF-e homologado")) << Log(j);
    EXPECT_TRUE(j.GroupCancelamento->Visible());
  });
  EXPECT_EQ(Situacao(nota), "C");
  EXPECT_EQ(cancelamentos, 1);
  EXPECT_EQ(Coluna(nota, "NUMERO_PROTOCOLO_CANCELAMENTO").size(), 15u);
  EXPECT_EQ(Coluna(nota, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"),
            "11/05/2024 09:15:00");
  EXPECT_EQ(Coluna(nota, "JUSTIFICATIVA_CANCELAMENTO"), "Erro no pedido.");
  const std::string xml = Coluna(nota, "XML_CANCELAMENTO");
  EXPECT_NE(xml.find("<procEventoNFe"), std::string::npos) << xml.substr(0, 200);
  const auto eventos = sefaz.Pedidos("NFeRecepcaoEvento");
  ASSERT_EQ(eventos.size(), 1u);
  EXPECT_TRUE(eventos[0].AssinaturaValida) << eventos[0].MotivoAssinatura;
  EXPECT_NE(eventos[0].Mensagem.find("<xJust>Erro no pedido.</xJust>"), std::string::npos);
  EXPECT_TRUE(manager.Pedidos().empty());
}

// A load whose invoices are all cancelled is withdrawn from trip monitoring when the company
// reports its trips (here to a platform address that does not answer: a red line, nothing
// raised).
TEST_F(CancelamentoNativoTest, ACancelledLoadIsWithdrawnFromTripMonitoringWhenTheCompanyUsesIt) {
  for (int monitora : {1, 0}) {
    SCOPED_TRACE(monitora);
    const std::int64_t nota = Autorizada();
    // The load went with the demo's carrier that reports its trips, and was reported.
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = 4455,"
        " SEQUENCIAL_TRANSPORTADORA = (SELECT MIN(SEQUENCIAL_TRANSPORTADORA)"
        " FROM ZELTA_VEN.TRANSPORTADORA WHERE UTILIZA_SISTEMA_MONITORAMENTO = 1)"
        " WHERE SEQUENCIAL_ROMANEIO = (SELECT SEQUENCIAL_ROMANEIO"
        " FROM ZELTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :N)",
        {{"N", nota}});
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = :M, LAYOUT_INTEGRACAO = "
        "'R',"
        " WEB_SERVICE_URL = 'http://127.0.0.1:9/monitoramento', WEB_SERVICE_USUARIO = 'zelta',"
        " WEB_SERVICE_SENHA = 'segredo' WHERE CODIGO_EMPRESA = :E",
        {{"M", monitora}, {"E", kEmpresa}});
    NaAbaNFe(nota, [&](TF_eDoc_Nativo& j) {
      Cancela(j, [&](TF_eDocNFeCancelamento& d) { Confirma(d); });
      EXPECT_TRUE(LogTem(j, "Cancelamento de NF-e homologado")) << Log(j);
      EXPECT_EQ(LogTem(j, "Iniciando o cancelamento da Integração da Viagem..."), monitora == 1)
          << Log(j);
      EXPECT_FALSE(LogTem(j, "ainda não disponível")) << Log(j);
      if (monitora == 1) {
        TStrings* linhas = j.RichProgresso->Lines();
        TColor cor = clNone;
        for (int i = 0; i < linhas->Count(); ++i)
          if (linhas->Get(i).rfind("Erro: ", 0) == 0 || linhas->Get(i).rfind("Falha ", 0) == 0)
            cor = j.RichProgresso->LineAttributes(i).Color;
        EXPECT_EQ(cor, clRed) << Log(j);
      }
    });
    EXPECT_EQ(Situacao(nota), "C");
  }
}

TEST_F(CancelamentoNativoTest, OnlyAuthorisedInvoicesAreCancelled) {
  for (const char* situacao : {"D", "C"}) {
    const std::int64_t nota = Autorizada();
    NaAbaNFe(nota, [&](TF_eDoc_Nativo& j) {
      Cancela(
          j,
          [&](TF_eDocNFeCancelamento& d) {
            // Changed by another clerk while the dialog was open.
            Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = :S WHERE ID_NOTA_FISCAL = :N",
                 {{"S", std::string(situacao)}, {"N", nota}});
            Confirma(d);
          },
          {"Somente é permitido cancelar uma nota fiscal eletrônica na situação "
           "\"Autorizada\"!"});
    });
    EXPECT_EQ(Situacao(nota), situacao);
  }
  EXPECT_EQ(cancelamentos, 0);
  EXPECT_TRUE(sefaz.Pedidos("NFeRecepcaoEvento").empty());
}

TEST_F(CancelamentoNativoTest, ACompanyWithoutNFeCancelsItsPrintedInvoiceWithoutTheAuthority) {
  const std::int64_t nota =
      hostdb::CriaNotasImpressasDemo(db(), 1, 0, hostdb::kCategoriaNotaImpressa)[0];
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :N", {{"N", nota}});
  NaAbaNFe(nota, [&](TF_eDoc_Nativo& j) {
    Cancela(j,
            [&](TF_eDocNFeCancelamento& d) { Confirma(d, "Formulário danificado na impressora"); });
    EXPECT_TRUE(j.btnCancela->Enabled());
  });
  EXPECT_EQ(Situacao(nota), "C");
  EXPECT_EQ(Coluna(nota, "JUSTIFICATIVA_CANCELAMENTO"), "Formulário danificado na impressora");
  EXPECT_EQ(cancelamentos, 1);
  EXPECT_TRUE(sefaz.Pedidos("NFeRecepcaoEvento").empty());
  EXPECT_TRUE(manager.Pedidos().empty());
}

TEST_F(CancelamentoNativoTest, TheEventsAnswerDecidesWhenTheConsultationFails) {
  struct Caso {
    const char* nome;
    const char* cStat;
    bool consultaFalha;
    const char* situacao;
    bool arquivo;  // the kit wrote <key>-caneve.xml
  };
  const Caso casos[] = {
      {"135 sem consulta", "135", true, "C", true},
      {"135 sem arquivo", "135", false, "C", false},
      {"rejeição", "573", false, "P", false},
  };
  for (const Caso& c : casos) {
    const std::int64_t nota = Autorizada();
    const std::string chave = Coluna(nota, "CHAVE_ACESSO");
    cancelamentos = 0;
    sefaz.Responde("NFeRecepcaoEvento", [&](const testsupport::TPedidoSefaz&) {
      return Evento(c.cStat,
                    std::string(c.cStat) == "135" ? "Evento registrado e vinculado a NF-e"
                                                  : "Rejeição: Duplicidade de Evento",
                    chave);
    });
    sefaz.Responde("NFeConsultaProtocolo", [&](const testsupport::TPedidoSefaz&) {
      if (c.consultaFalha) return std::string("<retConsSitNFe><cStat>999");
      return std::string(
                 "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                 "<tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cStat>") +
             (std::string(c.cStat) == "135" ? "101" : "100") +
             "</cStat><xMotivo>Consulta</xMotivo><cUF>43</cUF><chNFe>" + chave +
             "</chNFe><procEventoNFe versao=\"1.00\"><retEvento versao=\"1.00\"><infEvento>"
             "<cStat>135</cStat><chNFe>" +
             chave +
             "</chNFe><tpEvento>110111</tpEvento><dhRegEvento>2024-05-12T08:00:00-03:00"
             "</dhRegEvento><nProt>135240000066666</nProt></infEvento></retEvento>"
             "</procEventoNFe></retConsSitNFe>";
    });
    NaAbaNFe(nota, [&](TF_eDoc_Nativo& j) {
      if (!c.arquivo) j.spdNFe->DiretorioXmlDestinatario.clear();
      Cancela(j, [&](TF_eDocNFeCancelamento& d) { Confirma(d); });
      if (std::string(c.situacao) == "P") {
        EXPECT_EQ(CorDaLinha(j, "Duplicidade de Evento"), clRed) << Log(j);
      }
    });
    EXPECT_EQ(Situacao(nota), c.situacao) << c.nome;
    EXPECT_EQ(cancelamentos, 1) << c.nome;
    if (std::string(c.situacao) == "C") {
      EXPECT_EQ(Coluna(nota, "NUMERO_PROTOCOLO_CANCELAMENTO"),
                c.consultaFalha ? "135240000055555" : "135240000066666")
          << c.nome;
      EXPECT_EQ(Coluna(nota, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"),
                "12/05/2024 08:00:00")
          << c.nome;
      EXPECT_EQ(Coluna(nota, "XML_CANCELAMENTO").empty(), !c.arquivo) << c.nome;
    } else {
      // The database cancellation went back with the transaction.
      EXPECT_TRUE(Coluna(nota, "JUSTIFICATIVA_CANCELAMENTO").empty()) << c.nome;
      EXPECT_TRUE(Coluna(nota, "NUMERO_PROTOCOLO_CANCELAMENTO").empty()) << c.nome;
    }
    EXPECT_FALSE(db().InTransaction()) << c.nome;
  }
}

TEST_F(CancelamentoNativoTest, ACancellationWaitsForTheSessionsPendingWork) {
  const std::int64_t nota = Autorizada();
  NaAbaNFe(nota, [&](TF_eDoc_Nativo& j) {
    db().StartTransaction();
    Cancela(j, [&](TF_eDocNFeCancelamento& d) { Confirma(d); });
    EXPECT_TRUE(LogTem(j, "Existem alterações ainda não gravadas")) << Log(j);
    db().Rollback();
  });
  EXPECT_EQ(Situacao(nota), "A");
  EXPECT_EQ(cancelamentos, 0);
  EXPECT_TRUE(sefaz.Pedidos("NFeRecepcaoEvento").empty());
}

TEST_F(CancelamentoNativoTest, ARangeIsVoidedThroughTheKitOnlyWhenTheAuthorityAccepts) {
  struct Caso {
    const char* nome;
    std::function<std::string(const testsupport::TPedidoSefaz&)> resposta;  // nullptr: 102
    const char* mensagem;
    int registros;
  };
  const Caso casos[] = {
      {"aceita", nullptr, "102 - Inutilização de número homologado", 1},
      {"recusa",
       [](const testsupport::TPedidoSefaz&) {
         return std::string(
             "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infInut>"
             "<tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cStat>241</cStat><xMotivo>Rejeição: Um "
             "número da faixa já foi utilizado</xMotivo><cUF>43</cUF></infInut></retInutNFe>");
       },
       "241 - Rejeição: Um número da faixa já foi utilizado", 0},
  };
  auto* j = Nativo();
  for (const Caso& c : casos) {
    if (c.resposta) sefaz.Responde("NFeInutilizacao", c.resposta);
    Exec("DELETE FROM ZELTA_MAT.INUTILIZACAO_NFE");
    dialogos.Modal("F_Inutilizacao_eDoc", [&](TForm& f) {
      auto& d = static_cast<TF_Inutilizacao_eDoc&>(f);
      vcl::UserReplaceText(d.edtSerie, "1");
      vcl::UserReplaceText(d.edtFaixaInicial, "120");
      vcl::UserReplaceText(d.edtFaixaFinal, "125");
      vcl::UserReplaceText(d.edtMotivo, "Numeração pulada pela falha da impressora");
      dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Inutilizar");
      dialogos.Expect(DialogKind::MessageDlg, mrOk, c.mensagem);
      UserClick(d.B_Grava);
      if (c.registros == 1) testsupport::Screenshot(f, "edoc_nativo_inutilizacao");
      f.Close();
    });
    UserClick(j->btnInutiliza);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.INUTILIZACAO_NFE").AsInteger(), c.registros)
        << c.nome;
    if (c.registros == 1) {
      EXPECT_EQ(Scalar("SELECT NUMERO_PROTOCOLO FROM ZELTA_MAT.INUTILIZACAO_NFE").AsString(),
                "143240000077777");
      EXPECT_NE(Scalar("SELECT XML FROM ZELTA_MAT.INUTILIZACAO_NFE").AsString().find("<retInutNFe"),
                std::string::npos);
    }
  }
  const auto pedidos = sefaz.Pedidos("NFeInutilizacao");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_NE(pedidos[0].Mensagem.find("<serie>1</serie><nNFIni>120</nNFIni><nNFFin>125</nNFFin>"),
            std::string::npos)
      << pedidos[0].Mensagem;
  EXPECT_TRUE(pedidos[0].AssinaturaValida) << pedidos[0].MotivoAssinatura;
  EXPECT_TRUE(manager.Pedidos().empty());
}

}  // namespace
