// The in-process window's MDF-e tab against the fake tax authority, driven as a clerk does:
// each manifest its own transmission under one lot number, resolve by consultation alone, the
// kit's two modes and the status of both servers; the events, the e-mail with the kit's DAMDFE,
// the preview from the stored XML and the driver event at the company's server.
#include "edoc/manager/U_eDocCancelamento.h"
#include "edoc/outputs/DocumentosAuxiliares.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "host/servidores/ChaveAcesso.h"
#include "platform/edockit/LeiauteMDFe.h"
#include "tests/edoc/Gabarito.h"
#include "tests/edoc/native/NativoFixture.h"
#include "tests/support/FakeSmtpServer.h"
#include "tests/support/Screenshot.h"

namespace {

using namespace vcl;
using edockit::TModoOperacao;

class NativoMDFeTest : public NativoTest {
 protected:
  NativoMDFeTest() { sefaz.SimulaMDFe(); }

  // A manifest of the demo company ready to send: emitter, route and the tractor unit.
  std::int64_t Manifesto(int numero, const std::string& situacao = "D") {
    const std::int64_t id = hostdb::NextVal(db(), "ZELTA_FIS.SQ_MDFE");
    const std::string n = std::to_string(numero);
    const std::string chave =
        testsupport::ComDigito("432403" + Cnpj() + "58001" + std::string(9 - n.size(), '0') + n +
                               "10000000" + std::to_string(numero % 10));
    Exec(
        "INSERT INTO ZELTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO, MODELO_CODIGO_DOCUMENTO,"
        " DATA_EMISSAO, NUMERO_MDFE, SERIE, FORMA_EMISSAO, TOTAL_VALOR_MERCADORIA_TRANSP,"
        " TOTAL_PESO_BRUTO_CARGA, CHAVE_ACESSO, CHAVE_ACESSO_DIGITO, EMITENTE_UF_CODIGO_IBGE,"
        " TIPO_TRANSPORTADOR, EMITENTE_CNPJ, EMITENTE_INSCRICAO_ESTADUAL, EMITENTE_UF,"
        " EMITENTE_MUNICIPIO_CODIGO, EMITENTE_MUNICIPIO_NOME, EMITENTE_CEP,"
        " UF_CARREGAMENTO_INICIAL, UF_DESCARREGAMENTO_FINAL, RNTRC, VEICULO1_CODIGO,"
        " VEICULO1_PLACA, VEICULO1_TARA, VEICULO1_CAPACIDADEKG, VEICULO1_TIPO_RODADO,"
        " VEICULO1_TIPO_CARROCERIA, VEICULO1_UF, TIPO_CARGA, PRODUTO_PREDOMINANTE)"
        " SELECT :ID, E.CODIGO_EMPRESA, :S, '58',"
        " TO_DATE('2024-03-01 08:30:00', 'YYYY-MM-DD HH24:MI:SS'), :N, '1', 1, 15400.5, 12000, :C,"
        " :DV, 43, 'ETC', E.CNPJ, E.INSCRICAO_ESTADUAL, E.UF,"
        " 4314902, 'Porto Alegre', '90010-150', 'RS', 'SC', '1234567', 'CAV01', 'IXT4B21',"
        " 9800, 30000, '03', '02', 'RS', 1, 'Carne bovina congelada'"
        "  FROM ZELTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :E",
        {{"ID", id},
         {"S", situacao},
         {"N", numero},
         {"C", chave},
         {"DV", chave.substr(43)},
         {"E", kEmpresa}});
    return id;
  }
  std::string ColunaMDFe(std::int64_t id, const std::string& coluna) {
    const rtl::Variant v =
        Scalar("SELECT " + coluna + " FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", id}});
    return v.IsNull() ? std::string() : v.AsString();
  }
  void NaAbaMDFe(const std::vector<std::int64_t>& ids,
                 const std::function<void(TF_eDoc_Nativo&)>& passo) {
    PoeNaChave(16, ids);
    auto* j = Nativo();
    dialogos.Modal("F_eDoc_Nativo", [&, j](TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarMDFe();
  }
};

TEST_F(NativoMDFeTest, EachGoldenManifestConvertsSignsAndKeepsItsStructure) {
  for (const char* arquivo : {"mdfe_simples.txt", "mdfe_proprietarios.txt", "mdfe_pix.txt"}) {
    SCOPED_TRACE(arquivo);
    const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
    const std::string texto =
        "Formato=tx2\r\n" +
        LeArquivoTeste(std::string(raiz ? raiz : ".") + "/tests/edoc/golden/" + arquivo);
    TF_eDoc_Nativo* j = Nativo();
    const std::string xml = j->spdMDFe->ConverterTx2ParaXml(texto);
    const std::string nome = std::string(arquivo).substr(0, std::string(arquivo).size() - 4);
    EXPECT_EQ(xml, Gabarito(nome + ".xml", xml));
    EXPECT_NO_THROW(edockit::VerificaEstruturaMDFe(j->spdMDFe->AssinarMDFe(xml)));
  }
}

TEST_F(NativoMDFeTest, TwoManifestsGoInTwoTransmissionsUnderOneLot) {
  const std::int64_t primeiro = Manifesto(11), segundo = Manifesto(12);
  NaAbaMDFe({primeiro, segundo}, [&](TF_eDoc_Nativo& j) {
    testsupport::Screenshot(j, "eDoc_Nativo_MDFe");
    EXPECT_EQ(j.LblDanfeDacte->Caption(), "DAMDFE");
    EXPECT_EQ(j.lblSefaz->Caption(), "Serviço em operação");
    EXPECT_EQ(j.comboModo->Text(), "Normal");
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "MDFe 11 adicionado ao lote.")) << Log(j);
    EXPECT_TRUE(LogTem(j, "MDFe 12 adicionado ao lote."));
  });
  const auto envios = sefaz.Pedidos("MDFeRecepcaoSinc");
  ASSERT_EQ(envios.size(), 2u);
  for (const auto& e : envios) EXPECT_TRUE(e.AssinaturaValida) << e.MotivoAssinatura;
  for (std::int64_t id : {primeiro, segundo}) {
    EXPECT_EQ(ColunaMDFe(id, "SITUACAO"), "A");
    EXPECT_FALSE(ColunaMDFe(id, "NUMERO_PROTOCOLO").empty());
    EXPECT_NE(ColunaMDFe(id, "ARQUIVO_MDFE").find("<mdfeProc"), std::string::npos);
  }
  // One lot number for the run.
  const std::string tx2 = ColunaMDFe(primeiro, "ARQUIVO_TX2");
  const size_t p = tx2.find("idLote=");
  ASSERT_NE(p, std::string::npos);
  const std::string lote = tx2.substr(p, tx2.find('\r', p) - p);
  EXPECT_NE(ColunaMDFe(segundo, "ARQUIVO_TX2").find(lote + "\r"), std::string::npos) << lote;
  // No status query of the document-manager server, none at all during the send.
  EXPECT_EQ(sefaz.Pedidos("MDFeStatusServico").size(), 2u);
  EXPECT_TRUE(manager.Pedidos().empty());
}

TEST_F(NativoMDFeTest, ResolveRecordsWhatTheAuthorityHoldsWithoutTransmitting) {
  const std::int64_t id = Manifesto(21, "P");
  sefaz.AutorizaMDFe(ColunaMDFe(id, "CHAVE_ACESSO"), "943240000000777");
  const std::int64_t pendente = Manifesto(22, "P");
  NaAbaMDFe({id, pendente}, [&](TF_eDoc_Nativo& j) {
    UserClick(j.btnResolve);
    EXPECT_TRUE(LogTem(j, "Consultando MDFe ...")) << Log(j);
  });
  EXPECT_TRUE(sefaz.Pedidos("MDFeRecepcaoSinc").empty());
  EXPECT_EQ(sefaz.Pedidos("MDFeConsulta").size(), 2u);
  EXPECT_EQ(ColunaMDFe(id, "SITUACAO"), "A");
  EXPECT_EQ(ColunaMDFe(id, "NUMERO_PROTOCOLO"), "943240000000777");
  // Not known to the authority: back to typing.
  EXPECT_EQ(ColunaMDFe(pendente, "SITUACAO"), "D");
}

TEST_F(NativoMDFeTest, TheModeSwitchAndTheStatusButton) {
  const std::int64_t id = Manifesto(31);
  NaAbaMDFe({id}, [&](TF_eDoc_Nativo& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Modo de Emissão alterado com sucesso para Contingência CONTINGENCIA\rInforme "
                    "o Motivo da Contingência.");
    j.alterarModoMDFe("CONTINGENCIA");
    EXPECT_EQ(j.spdMDFe->ModoOperacao, TModoOperacao::moContingencia);
    EXPECT_TRUE(j.GroupBoxMotivoContingencia->Visible());
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Modo de Emissão alterado com sucesso para Normal");
    j.alterarModoMDFe("normal");
    EXPECT_EQ(j.spdMDFe->ModoOperacao, TModoOperacao::moNormal);
    EXPECT_FALSE(j.GroupBoxMotivoContingencia->Visible());

    j.TimerAtualizaStatus->SetEnabled(false);
    j.btnAtualizaStatus->SetEnabled(true);
    j.atualizarStatusServicoMDFe();
    EXPECT_TRUE(j.TimerAtualizaStatus->Enabled());
    j.TimerAtualizaStatus->SetEnabled(false);
    j.btnAtualizaStatus->SetEnabled(true);
    host_.AdvanceClock(800);
    j.atualizarStatusServicoMDFe();
    EXPECT_FALSE(j.TimerAtualizaStatus->Enabled());
    EXPECT_FALSE(j.btnAtualizaStatus->Enabled());
  });
}

// An authorised manifest the fake authority holds with its protocol.
class NativoEventosMDFeTest : public NativoMDFeTest {
 protected:
  std::int64_t Autorizado(int numero) {
    const std::int64_t id = Manifesto(numero, "A");
    const std::string protocolo = "94324000000" + std::to_string(1000 + numero);
    Exec("UPDATE ZELTA_FIS.MDFE SET NUMERO_PROTOCOLO = :P WHERE ID_MDFE = :I",
         {{"P", protocolo}, {"I", id}});
    sefaz.AutorizaMDFe(ColunaMDFe(id, "CHAVE_ACESSO"), protocolo);
    return id;
  }
  void Cancela(std::int64_t id) {
    NaAbaMDFe({id}, [&](TF_eDoc_Nativo& j) {
      dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) MDFe(s)?");
      dialogos.Modal("F_eDocCancelamento", [&](TForm& f) {
        auto& d = static_cast<TF_eDocCancelamento&>(f);
        vcl::UserReplaceText(d.MemoJustificativaCancelamento, "Carga remanejada para outro veículo");
        UserClick(d.B_OK);
      });
      UserClick(j.btnCancela);
      log = Log(j);
    });
  }
  std::string log;
};

TEST_F(NativoEventosMDFeTest, ACancellationAnswered135IsStoredAndAnotherCodeStoresNothing) {
  const std::int64_t id = Autorizado(41);
  Cancela(id);
  ASSERT_EQ(sefaz.Pedidos("MDFeRecepcaoEvento").size(), 1u);
  EXPECT_TRUE(sefaz.Pedidos("MDFeRecepcaoEvento")[0].AssinaturaValida);
  EXPECT_EQ(ColunaMDFe(id, "SITUACAO"), "C");
  EXPECT_FALSE(ColunaMDFe(id, "NUMERO_PROTOCOLO_CANCELAMENTO").empty());
  EXPECT_EQ(ColunaMDFe(id, "JUSTIFICATIVA_CANCELAMENTO"), "Carga remanejada para outro veículo");
  EXPECT_FALSE(ColunaMDFe(id, "USUARIO_CANCELAMENTO").empty());
  // The date the event's answer registered.
  EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss",
                                Scalar("SELECT DATA_CANCELAMENTO FROM ZELTA_FIS.MDFE WHERE "
                                       "ID_MDFE = :I",
                                       {{"I", id}})
                                    .AsDateTime()),
            "11/05/2024 09:15:00");
  EXPECT_NE(log.find("Evento registrado e vinculado a MDF-e"), std::string::npos) << log;
  EXPECT_FALSE(Database1().InTransaction());

  // Refused by the authority: left in processing, nothing of the answer kept.
  const std::int64_t outro = Autorizado(42);
  Exec("UPDATE ZELTA_FIS.MDFE SET NUMERO_PROTOCOLO = '1' WHERE ID_MDFE = :I", {{"I", outro}});
  Cancela(outro);
  EXPECT_EQ(ColunaMDFe(outro, "SITUACAO"), "P");
  EXPECT_EQ(ColunaMDFe(outro, "NUMERO_PROTOCOLO_CANCELAMENTO"), "");
  EXPECT_EQ(ColunaMDFe(outro, "JUSTIFICATIVA_CANCELAMENTO"), "");
  EXPECT_NE(log.find("Protocolo de Autorização de Uso difere do cadastrado"), std::string::npos)
      << log;
  EXPECT_FALSE(Database1().InTransaction());
}

TEST_F(NativoEventosMDFeTest, AClosingIsRecordedFromTheConsultationAndNeedsTheStatesRow) {
  const std::int64_t id = Autorizado(51);
  NaAbaMDFe({id}, [&](TF_eDoc_Nativo& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Encerrar esta(s) MDFe(s)?");
    UserClick(j.btnEncerra);
    EXPECT_TRUE(LogTem(j, "Processando retorno...")) << Log(j);
  });
  EXPECT_EQ(ColunaMDFe(id, "SITUACAO"), "E");
  const auto eventos = sefaz.Pedidos("MDFeRecepcaoEvento");
  ASSERT_EQ(eventos.size(), 1u);
  EXPECT_NE(eventos[0].Mensagem.find("<tpEvento>110112</tpEvento>"), std::string::npos);
  EXPECT_NE(eventos[0].Mensagem.find("<cMun>4314902</cMun>"), std::string::npos);

  // The company's state without its row: the manifest cannot be closed.
  const std::int64_t semEstado = Autorizado(52);
  const std::string uf =
      Scalar("SELECT UF FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E", {{"E", kEmpresa}})
          .AsString();
  Exec("DELETE FROM ZELTA_MAT.ESTADO WHERE UF = :U", {{"U", uf}});
  NaAbaMDFe({semEstado}, [&](TF_eDoc_Nativo& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Encerrar esta(s) MDFe(s)?");
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!");
    UserClick(j.btnEncerra);
  });
  EXPECT_EQ(ColunaMDFe(semEstado, "SITUACAO"), "A");
  EXPECT_EQ(sefaz.Pedidos("MDFeRecepcaoEvento").size(), 1u);
}

// The parties' mail, the preview and the driver event of manifests already sent.
class NativoSaidasMDFeTest : public NativoEventosMDFeTest {
 protected:
  NativoSaidasMDFeTest() {
    anterior_ = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      abertos.push_back(argv.back());
      return true;
    });
  }
  ~NativoSaidasMDFeTest() override {
    SetLancaPrograma(anterior_);
    // The shared search dialog reads this test's database: it goes with it.
    if (F_PesquisaGlobal5) {
      F_PesquisaGlobal5->Free();
      F_PesquisaGlobal5 = nullptr;
    }
  }
  // A party of the manifest (its emitter) with these billing addresses.
  void Partes(std::int64_t id, const std::vector<std::string>& enderecos) {
    const std::int64_t entidade = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ENTIDADE");
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA)"
         " VALUES (:E, :E, 'Cliente Destino', 'J')",
         {{"E", entidade}});
    Emails(entidade, enderecos);
    Exec("UPDATE ZELTA_FIS.MDFE SET EMITENTE_ID_ENTIDADE = :E WHERE ID_MDFE = :I",
         {{"E", entidade}, {"I", id}});
  }
  // The manifest's XML as the kit keeps it, stored on the row.
  void ComXml(std::int64_t id) {
    const std::string chave = ColunaMDFe(id, "CHAVE_ACESSO");
    Exec("UPDATE ZELTA_FIS.MDFE SET ARQUIVO_MDFE = :X WHERE ID_MDFE = :I",
         {{"X", "<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><MDFe>"
                "<infMDFe versao=\"3.00\" Id=\"MDFe" +
                    chave +
                    "\"><ide><nMDF>" + ColunaMDFe(id, "NUMERO_MDFE") +
                    "</nMDF><serie>1</serie><tpAmb>2</tpAmb><tpEmis>2</tpEmis><UFIni>RS</UFIni>"
                    "<UFFim>SC</UFFim></ide><emit><CNPJ>87412356000110</CNPJ><xNome>Frigorifico "
                    "Vale</xNome></emit></infMDFe></MDFe></mdfeProc>"},
          {"I", id}});
  }
  std::vector<std::string> abertos;

 private:
  TLancaPrograma anterior_;
};

TEST_F(NativoSaidasMDFeTest, TheAuthorisedManifestsPartiesGetOneMailPerAddressWithoutALogLine) {
  testsupport::FakeSmtpServer smtp;
  Smtp(smtp.Port());
  const std::int64_t id = Manifesto(61);
  Partes(id, {"fiscal@destino.com.br", "compras@destino.com.br"});
  NaAbaMDFe({id}, [&](TF_eDoc_Nativo& j) {
    UserClick(j.btnEnvia);
    EXPECT_FALSE(LogTem(j, "Enviando email...")) << Log(j);
    EXPECT_FALSE(LogTem(j, "Destinatário"));
  });
  ASSERT_EQ(ColunaMDFe(id, "SITUACAO"), "A");
  const std::string chave = ColunaMDFe(id, "CHAVE_ACESSO");
  auto emails = smtp.Messages();
  ASSERT_EQ(emails.size(), 2u);
  EXPECT_EQ(emails[0].Recipients, std::vector<std::string>{"compras@destino.com.br"});
  EXPECT_EQ(emails[1].Recipients, std::vector<std::string>{"fiscal@destino.com.br"});
  for (const auto& m : emails) {
    EXPECT_NE(m.Data.find(chave + ".xml"), std::string::npos);
    EXPECT_NE(m.Data.find(chave + ".pdf"), std::string::npos);
    EXPECT_NE(m.Data.find("Manifesto Eletr"), std::string::npos);
  }

  // Right after an authorisation a denied manifest of the selection is left out; from the
  // button each address is logged.
  const std::int64_t negado = Manifesto(62, "G");
  Partes(negado, {"outro@destino.com.br"});
  NaAbaMDFe({id, negado}, [&](TF_eDoc_Nativo& j) {
    j.marcarSelecaoMDFe(1);
    j.gerenciaReenvioEmailsMDFe(j.selecionarMDFe(), true);
    EXPECT_EQ(smtp.Messages().size(), 4u);
    EXPECT_FALSE(LogTem(j, "62"));
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Para a(s) mdfe(s) 62 selecionada(s)");
    UserClick(j.btnReenvia);
  });
  NaAbaMDFe({id}, [&](TF_eDoc_Nativo& j) {
    j.marcarSelecaoMDFe(1);
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja reenviar o email da MDFe?");
    UserClick(j.btnReenvia);
    EXPECT_TRUE(LogTem(j, "Enviando email...")) << Log(j);
    EXPECT_EQ(CorDaLinha(j, "! MDFe: 61 ! Destinatário :fiscal@destino.com.br"), clGreen);
  });
  EXPECT_EQ(smtp.Messages().size(), 6u);
  for (const auto& m : smtp.Messages())
    EXPECT_NE(m.Recipients, std::vector<std::string>{"outro@destino.com.br"});
  EXPECT_TRUE(manager.Pedidos().empty());
}

TEST_F(NativoSaidasMDFeTest, AContingencyManifestInTypingIsPrintedFromItsStoredXml) {
  const std::int64_t contingencia = Manifesto(71), digitado = Manifesto(72);
  Exec("UPDATE ZELTA_FIS.MDFE SET FORMA_EMISSAO = 2 WHERE ID_MDFE = :I", {{"I", contingencia}});
  ComXml(contingencia);
  std::vector<std::string> gerados;
  NaAbaMDFe({contingencia, digitado}, [&](TF_eDoc_Nativo& j) {
    j.spdMDFe->GeradorDamdfe = [&](const std::string& xml, const std::string& pdf,
                                   const edockit::TImpressaoSettings& s) {
      gerados.push_back(xml);
      ExportaDamdfe(xml, pdf, s);
    };
    j.marcarSelecaoMDFe(1);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Os Documentos 72 não serão impressos pois não se encontram Autorizados, "
                    "Cancelados ou Denegados!\r\nOS outros Documentos Selecionados foram "
                    "impressos!");
    UserClick(j.btnPreview);
    EXPECT_TRUE(j.btnPreview->Enabled());
  });
  ASSERT_EQ(gerados.size(), 1u);
  EXPECT_EQ(gerados[0], ColunaMDFe(contingencia, "ARQUIVO_MDFE"));
  ASSERT_EQ(abertos.size(), 1u);
  EXPECT_NE(abertos[0].find("MDFe"), std::string::npos);
  EXPECT_EQ(abertos[0].substr(abertos[0].size() - 4), ".pdf");
  EXPECT_TRUE(std::filesystem::exists(abertos[0]));
  EXPECT_TRUE(manager.Pedidos().empty());

  // Without a stored XML that reads: a red line, nothing opened.
  Exec("UPDATE ZELTA_FIS.MDFE SET ARQUIVO_MDFE = NULL WHERE ID_MDFE = :I", {{"I", contingencia}});
  NaAbaMDFe({contingencia}, [&](TF_eDoc_Nativo& j) {
    j.marcarSelecaoMDFe(1);
    UserClick(j.btnPreview);
    EXPECT_EQ(CorDaLinha(j, "MDF-e 71: não há XML gravado"), clRed) << Log(j);
  });
  EXPECT_EQ(abertos.size(), 1u);
}

TEST_F(NativoSaidasMDFeTest, TheDriverEventGoesToTheCompanysServer) {
  const std::int64_t id = Autorizado(81);
  // The plant's server, signed in with the plant's group under the company's own CNPJ.
  manager.EsperaCookie("ManagerAPIWeb=cnpj=" + Cnpj() +
                       "&grupo=VALETAQUARI&usuario=faturamento&senha=" +
                       testsupport::kDemoEdocPassword + ";");
  // The demo's first lorry driver.
  manager.Responde("mdfe/inccond", "OK");
  NaAbaMDFe({id}, [&](TF_eDoc_Nativo& j) {
    j.marcarSelecaoMDFe(1);
    dialogos.Modal("", [&](TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      ASSERT_TRUE(f.Query->Locate("Código", rtl::Variant(101LL)));
      UserClick(f.B_OK);
    });
    UserClick(j.btnInserirCondutor);
  });
  const auto c = manager.Pedidos("mdfe/inccond");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].Campo("ChaveNota"), ColunaMDFe(id, "CHAVE_ACESSO"));
  EXPECT_EQ(c[0].Campo("NomeCondutor"), "João Carlos Pereira");
  EXPECT_EQ(c[0].Campo("CPFCondutor"), "61472983050");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIS.MDFE_MOTORISTA WHERE ID_MDFE = :I", {{"I", id}})
                .AsInteger(),
            1);
}

}  // namespace
