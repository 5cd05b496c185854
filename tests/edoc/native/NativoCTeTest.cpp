// The in-process window's CT-e tab against the fake tax authority, driven as a clerk does: the
// kit's mode list and the status of the normal and contingency servers, the one-by-one send,
// the answers applied, resolve, the status button, the e-mail after an authorisation and the
// cancellation event.
#include "edoc/native/U_eDocNFeCancelamento.h"
#include "hostdb/Demo.h"
#include "tests/edoc/native/NativoFixture.h"
#include "tests/support/FakeSmtpServer.h"
#include "tests/support/Screenshot.h"

namespace {

using namespace vcl;
using edockit::TModoOperacao;
using testsupport::FakeSefaz;

class NativoCTeTest : public NativoTest {
 protected:
  NativoCTeTest() {
    sefaz.SimulaCTe();
  }
  std::int64_t Cte(int numero = 1, const std::string& situacao = "D") {
    hostdb::TCTeDemo c;
    c.Numero = numero;
    c.Situacao = situacao;
    c.Empresa = kEmpresa;
    c.CnpjEmitente = Cnpj();
    return hostdb::CriaCTeDemo(db(), c);
  }
  std::string ColunaCTe(std::int64_t cte, const std::string& coluna) {
    const rtl::Variant v =
        Scalar("SELECT " + coluna + " FROM ZELTA_FIS.CTE WHERE ID_CTE = :C", {{"C", cte}});
    return v.IsNull() ? std::string() : v.AsString();
  }
  // The CT-e tab of the in-process window on these CT-e; `passo` acts while it is shown.
  void NaAbaCTe(const std::vector<std::int64_t>& ctes,
                const std::function<void(TF_eDoc_Nativo&)>& passo) {
    PoeNaChave(15, ctes);
    auto* j = Nativo();
    dialogos.Modal("F_eDoc_Nativo", [&, j](TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarCTe();
  }
  static void Marca(TF_eDoc& j, std::int64_t cte, int marca) {
    MarcaNaLista(j.cxGridDBTCTeAvulso, *j.Q_Cte, "ID_CTE", cte, marca);
  }
  static std::vector<std::string> Modos(TF_eDoc& j) {
    std::vector<std::string> m;
    for (int i = 0; i < j.comboModo->Items()->Count(); ++i)
      m.push_back(j.comboModo->Items()->Get(i));
    return m;
  }
};

TEST_F(NativoCTeTest, TheModeListAndItsCodesFollowTheKitsState) {
  const std::int64_t cte = Cte();
  NaAbaCTe({cte}, [&](TF_eDoc_Nativo& j) {
    testsupport::Screenshot(j, "eDoc_Nativo_CTe");
    EXPECT_EQ(j.LblDanfeDacte->Caption(), "DACTE");
    EXPECT_EQ(j.lblAmbiente->Caption(), "Homologação");
    EXPECT_EQ(j.lblSefaz->Caption(), "Serviço em operação");
    const struct {
      const char* uf;
      std::vector<std::string> modos;
      const char* rotulo;
    } estados[] = {
        {"SP", {"Normal", "FS-DA", "SVC-SP", "EPEC", "NFF"}, "Situação SVC-SP"},
        {"MG", {"Normal", "FS-DA", "SVC-SP", "EPEC", "NFF"}, "Situação SVC-SP"},
        {"RS", {"Normal", "FS-DA", "SVC-RS", "EPEC", "NFF"}, "Situação SVC-RS"},
    };
    for (const auto& e : estados) {
      SCOPED_TRACE(e.uf);
      j.spdCTe->UF = e.uf;
      j.carregarModosCTe();
      EXPECT_EQ(Modos(j), e.modos);
      EXPECT_EQ(j.Label22->Caption(), e.rotulo);
    }
    // Each entry's code, read by its text, as the clerk picks it.
    const std::pair<int, std::int16_t> codigos[] = {{1, 5}, {2, 7}, {3, 2}, {4, 3}, {0, 1}};
    for (const auto& [indice, codigo] : codigos) {
      EscolheModo(j, indice);
      TFormaEmissao f;
      j.retornaFormaEmissaoCTe(f);
      EXPECT_EQ(f.codigo, codigo) << indice;
      EXPECT_EQ(f.descricao, j.comboModo->Items()->Get(indice));
    }
    j.comboModo->SetItemIndex(-1);
    TFormaEmissao antes;
    antes.codigo = 9;
    j.retornaFormaEmissaoCTe(antes);
    EXPECT_EQ(antes.codigo, 9);
    // Without FS-DA in the company's parameters its entry is greyed.
    j.vPermiteContigenciaFSDA = false;
    j.carregarModosCTe();
    EXPECT_EQ(j.comboModo->ItemData(1), 1);
    EXPECT_EQ(j.comboModo->ItemData(0), 0);
    j.vPermiteContigenciaFSDA = true;

    // The mode switch: FS-DA keeps the reason box hidden, the other contingencies show it.
    const struct {
      const char* nome;
      TModoOperacao modo;
      bool caixa;
      const char* mensagem;
    } trocas[] = {
        {"FS-DA", TModoOperacao::moFSDA, false,
         "Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da "
         "Contingência."},
        {"NFF", TModoOperacao::moNFF, true,
         "Modo de Emissão alterado com sucesso para Contingência NFF\rInforme o Motivo da "
         "Contingência."},
        {"Qualquer", TModoOperacao::moNFF, true,
         "Modo de Emissão alterado com sucesso para Contingência Qualquer\rInforme o Motivo da "
         "Contingência."},
        {"Normal", TModoOperacao::moNormal, false,
         "Modo de Emissão alterado com sucesso para Normal"},
    };
    for (const auto& t : trocas) {
      SCOPED_TRACE(t.nome);
      dialogos.Expect(DialogKind::MessageDlg, mrOk, t.mensagem);
      j.alterarModoCTe(t.nome);
      EXPECT_EQ(j.spdCTe->ModoOperacao, t.modo);
      EXPECT_EQ(j.GroupBoxMotivoContingencia->Visible(), t.caixa);
    }
  });
}

TEST_F(NativoCTeTest, TheContingencyServerIsAskedEvenWhenTheNormalOneWorks) {
  TF_eDoc_Nativo* j = Nativo();
  j->spdCTe->UF = "RS";
  j->spdCTe->ModoOperacao = TModoOperacao::moNFF;
  j->verificarStatusServicoCTe();
  const auto pedidos = sefaz.Pedidos("CTeStatusServico");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Autorizador, "RS");
  EXPECT_EQ(pedidos[1].Autorizador, "SVC-RS");
  EXPECT_EQ(j->lblSefaz->Caption(), "Serviço em operação");
  EXPECT_EQ(j->lblScan->Caption(), "Serviço em operação");
  EXPECT_EQ(j->spdCTe->ModoOperacao, TModoOperacao::moNFF);

  // A stopped contingency server shows its reason; a failing call only its label.
  sefaz.Responde("CTeStatusServico", [](const testsupport::TPedidoSefaz& p) {
    if (p.Autorizador == "RS") return std::string("<nada");
    return FakeSefaz::StatusCTe("108", "Servico Paralisado Momentaneamente");
  });
  j->verificarStatusServicoCTe();
  EXPECT_EQ(j->lblSefaz->Caption(), "Não foi possível verificar o status do serviço");
  EXPECT_EQ(j->lblScan->Caption(), "Servico Paralisado Momentaneamente");
  EXPECT_EQ(j->spdCTe->ModoOperacao, TModoOperacao::moNFF);

  // A state of no contingency list ends in normal mode.
  j->spdCTe->UF = "XX";
  j->verificarStatusServicoCTe();
  EXPECT_EQ(j->lblScan->Caption(), "UF não possui servidor de SCAN");
  EXPECT_EQ(j->spdCTe->ModoOperacao, TModoOperacao::moNormal);

  // The manifests' status: the normal and the contingency server, the mode put back.
  j->spdMDFe->ModoOperacao = TModoOperacao::moContingencia;
  j->verificarStatusServicoMDFe();
  EXPECT_EQ(sefaz.Pedidos("MDFeStatusServico").size(), 2u);
  EXPECT_EQ(j->lblSefaz->Caption(), "Serviço em operação");
  EXPECT_EQ(j->spdMDFe->ModoOperacao, TModoOperacao::moContingencia);
}

TEST_F(NativoCTeTest, ASendIsAuthorisedWithItsXmlAndARowNotChosenIsSkipped) {
  const std::int64_t primeiro = Cte(1), segundo = Cte(2);
  NaAbaCTe({primeiro, segundo}, [&](TF_eDoc_Nativo& j) {
    Marca(j, segundo, 0);
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "CTe 1 enviado a SEFAZ.")) << Log(j);
    EXPECT_TRUE(LogTem(j, "CTe 1 aguardando retorno da SEFAZ"));
    // The row not ticked leaves no line at all.
    EXPECT_FALSE(LogTem(j, "CTe 2")) << Log(j);
  });
  ASSERT_EQ(sefaz.Pedidos("CTeRecepcaoSinc").size(), 1u);
  EXPECT_TRUE(sefaz.Pedidos("CTeRecepcaoSinc")[0].AssinaturaValida);
  EXPECT_EQ(ColunaCTe(primeiro, "SITUACAO"), "A");
  EXPECT_FALSE(ColunaCTe(primeiro, "NUMERO_PROTOCOLO").empty());
  EXPECT_NE(ColunaCTe(primeiro, "ARQUIVO_CTE").find("<cteProc"), std::string::npos);
  EXPECT_NE(ColunaCTe(primeiro, "ARQUIVO_TX2").find("incluirCTe"), std::string::npos);
  EXPECT_EQ(ColunaCTe(primeiro, "ARQUIVO_TX2").find("emaildestinatario"), std::string::npos);
  EXPECT_EQ(ColunaCTe(primeiro, "USUARIO_TRANSMISSAO").empty(), false);
  EXPECT_EQ(ColunaCTe(segundo, "SITUACAO"), "D");
}

TEST_F(NativoCTeTest, AnAnswerWithoutKeyTakesTheRowsAndAnotherKeyStoresNoXml) {
  const std::int64_t cte = Cte(1);
  // The authority's answer names no key: the row's is taken and its XML stored.
  sefaz.Responde("CTeRecepcaoSinc", [](const testsupport::TPedidoSefaz&) {
    return std::string(
        "<retCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><tpAmb>2</tpAmb>"
        "<cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo><protCTe versao=\"4.00\">"
        "<infProt><nProt>143240000000111</nProt><dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto>"
        "<cStat>100</cStat></infProt></protCTe></retCTe>");
  });
  NaAbaCTe({cte}, [&](TF_eDoc_Nativo& j) { UserClick(j.btnEnvia); });
  EXPECT_EQ(ColunaCTe(cte, "SITUACAO"), "A");
  EXPECT_EQ(ColunaCTe(cte, "NUMERO_PROTOCOLO"), "143240000000111");
  EXPECT_NE(ColunaCTe(cte, "ARQUIVO_CTE").find("<cteProc"), std::string::npos);

  // An answer for another key applies its state but stores no XML.
  const std::int64_t outro = Cte(2);
  const std::string outraChave = hostdb::ChaveCTeDemo(9, Cnpj());
  sefaz.Responde("CTeRecepcaoSinc", [&](const testsupport::TPedidoSefaz&) {
    return "<retCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><cStat>100"
           "</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo><protCTe versao=\"4.00\"><infProt>"
           "<chCTe>" +
           outraChave + "</chCTe><nProt>143240000000112</nProt><cStat>100</cStat></infProt>"
                        "</protCTe></retCTe>";
  });
  NaAbaCTe({outro}, [&](TF_eDoc_Nativo& j) { UserClick(j.btnEnvia); });
  // The kit left the row's file, but the answer was for another CT-e.
  EXPECT_TRUE(
      std::filesystem::exists(pasta + "/xml/" + hostdb::ChaveCTeDemo(2, Cnpj()) + "-cte.xml"));
  EXPECT_EQ(ColunaCTe(outro, "ARQUIVO_CTE"), "");
}

TEST_F(NativoCTeTest, AnUnreachableAuthorityOrADoctypeAnswerAppliesNothing) {
  const struct {
    const char* caso;
    std::function<void(TF_eDoc_Nativo&)> prepara;
  } casos[] = {
      {"sem servidor",
       [](TF_eDoc_Nativo& j) {
         j.spdCTe->DefineServidor("RS", edockit::TAmbiente::akHomologacao, "CTeRecepcaoSinc",
                                  "https://127.0.0.1:1/RS/CTeRecepcaoSinc");
       }},
      {"DOCTYPE",
       [this](TF_eDoc_Nativo&) {
         sefaz.Responde("CTeRecepcaoSinc", [](const testsupport::TPedidoSefaz&) {
           return std::string("<!DOCTYPE retCTe [<!ENTITY x \"y\">]><retCTe><cStat>100</cStat>"
                              "</retCTe>");
         });
       }},
  };
  int numero = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const std::int64_t cte = Cte(++numero);
    NaAbaCTe({cte}, [&](TF_eDoc_Nativo& j) {
      caso.prepara(j);
      UserClick(j.btnEnvia);
      EXPECT_TRUE(LogTem(j, "CTe " + std::to_string(numero) + ": ")) << Log(j);
      EXPECT_TRUE(LogTem(j, "O CTe ficou em processamento: utilize o botão resolver.")) << Log(j);
      EXPECT_EQ(CorDaLinha(j, "utilize o botão resolver"), clRed);
    });
    EXPECT_EQ(ColunaCTe(cte, "SITUACAO"), "P");
    EXPECT_EQ(ColunaCTe(cte, "ARQUIVO_CTE"), "");
    EXPECT_EQ(ColunaCTe(cte, "NUMERO_PROTOCOLO"), "");
  }
}

TEST_F(NativoCTeTest, ResolveConsultsWithoutSendingAndOnlyInNormalMode) {
  const std::int64_t cte = Cte(1, "P");
  NaAbaCTe({cte}, [&](TF_eDoc_Nativo& j) {
    // Outside "Normal" only the warning.
    EscolheModo(j, 3);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    UserClick(j.btnResolve);
    EXPECT_TRUE(sefaz.Pedidos("CTeConsulta").empty());

    // Not known to the authority: back to typing.
    EscolheModo(j, 0);
    UserClick(j.btnResolve);
    EXPECT_TRUE(LogTem(j, "Consultando CTe ...")) << Log(j);
    EXPECT_TRUE(LogTem(j, "Processando retorno..."));
  });
  EXPECT_EQ(sefaz.Pedidos("CTeConsulta").size(), 1u);
  EXPECT_TRUE(sefaz.Pedidos("CTeRecepcaoSinc").empty());
  EXPECT_EQ(ColunaCTe(cte, "SITUACAO"), "D");

  // Authorised meanwhile: the consultation records it.
  Exec("UPDATE ZELTA_FIS.CTE SET SITUACAO = 'P' WHERE ID_CTE = :C", {{"C", cte}});
  NaAbaCTe({cte}, [&](TF_eDoc_Nativo& j) {
    TRetornoManager r;
    j.spdCTe->EnviarCTSincrono(j.spdCTe->AssinarCT(j.spdCTe->GerarXMLporTX2(
        [&] {
          TCTe c;
          c.id_cte = static_cast<std::int32_t>(cte);
          j.gerarCTe(c);
          return "Formato=tx2\r\n" + c.CTe.Text();
        }())));
    UserClick(j.btnResolve);
  });
  EXPECT_EQ(ColunaCTe(cte, "SITUACAO"), "A");
  EXPECT_FALSE(ColunaCTe(cte, "NUMERO_PROTOCOLO").empty());
}

TEST_F(NativoCTeTest, TheStatusButtonStartsTheTimerOnlyWithAValidCertificate) {
  const std::int64_t cte = Cte(1);
  NaAbaCTe({cte}, [&](TF_eDoc_Nativo& j) {
    j.TimerAtualizaStatus->SetEnabled(false);
    j.btnAtualizaStatus->SetEnabled(true);
    j.atualizarStatusServicoCTe();
    EXPECT_TRUE(LogTem(j, "Consultando Status do Serviço..."));
    EXPECT_TRUE(j.TimerAtualizaStatus->Enabled());
    EXPECT_EQ(j.TimerAtualizaStatus->Interval(), 180000);
    EXPECT_FALSE(j.btnAtualizaStatus->Enabled());

    // The server's date past the certificate's end: the status runs, the timer stays off.
    const size_t antes = sefaz.Pedidos("CTeStatusServico").size();
    j.TimerAtualizaStatus->SetEnabled(false);
    j.btnAtualizaStatus->SetEnabled(true);
    host_.AdvanceClock(800);
    j.atualizarStatusServicoCTe();
    EXPECT_EQ(sefaz.Pedidos("CTeStatusServico").size(), antes + 2);
    EXPECT_FALSE(j.TimerAtualizaStatus->Enabled());
    EXPECT_FALSE(j.btnAtualizaStatus->Enabled());
  });
}

TEST_F(NativoCTeTest, TheAuthorisedCTeIsMailedToItsPayerWithoutALogLine) {
  testsupport::FakeSmtpServer smtp;
  Smtp(smtp.Port());
  hostdb::TCTeDemo dados;
  dados.Numero = 5;
  dados.Papel = 3;  // the consignee pays
  dados.Empresa = kEmpresa;
  dados.CnpjEmitente = Cnpj();
  const std::int64_t cte = hostdb::CriaCTeDemo(db(), dados);
  NaAbaCTe({cte}, [&](TF_eDoc_Nativo& j) {
    UserClick(j.btnEnvia);
    EXPECT_FALSE(LogTem(j, "Enviando email...")) << Log(j);
    EXPECT_FALSE(LogTem(j, "Destinatário"));
  });
  ASSERT_EQ(ColunaCTe(cte, "SITUACAO"), "A");
  const auto emails = smtp.Messages();
  ASSERT_EQ(emails.size(), 1u);
  EXPECT_EQ(emails[0].Recipients, std::vector<std::string>{"frete@distribuidora.com.br"});
  const std::string chave = hostdb::ChaveCTeDemo(5, Cnpj());
  EXPECT_NE(emails[0].Data.find(chave + ".xml"), std::string::npos);
  EXPECT_NE(emails[0].Data.find(chave + ".pdf"), std::string::npos);
}

// An authorised CT-e the fake authority holds, cancelled through the window's dialog.
class NativoCancelamentoCTeTest : public NativoCTeTest {
 protected:
  std::int64_t Autorizado(int numero) {
    const std::int64_t cte = Cte(numero, "A");
    const std::string protocolo = "14324000000" + std::to_string(1000 + numero);
    Exec("UPDATE ZELTA_FIS.CTE SET NUMERO_PROTOCOLO = :P WHERE ID_CTE = :C",
         {{"P", protocolo}, {"C", cte}});
    sefaz.AutorizaCTe(hostdb::ChaveCTeDemo(numero, Cnpj()), protocolo);
    return cte;
  }
  void Cancela(std::int64_t cte, const std::vector<std::string>& depois = {}) {
    NaAbaCTe({cte}, [&](TF_eDoc_Nativo& j) {
      Marca(j, cte, 1);
      dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) CTe(s)?");
      dialogos.Modal("F_eDocNFeCancelamento", [&](TForm& f) {
        auto& d = static_cast<TF_eDocNFeCancelamento&>(f);
        vcl::UserReplaceText(d.MemoJustificativaCancelamento, "Frete contratado em duplicidade");
        UserClick(d.B_OK);
      });
      for (const std::string& m : depois) dialogos.Expect(DialogKind::MessageDlg, mrOk, m);
      UserClick(j.btnCancela);
      log = Log(j);
      botoes = j.btnEnvia->Enabled();
    });
  }
  std::string log;
  bool botoes = false;
};

TEST_F(NativoCancelamentoCTeTest, TheEventAnswered135CancelsInOneCommitAndARefusalStoresNothing) {
  const std::int64_t cte = Autorizado(1);
  Cancela(cte);
  const auto eventos = sefaz.Pedidos("CTeRecepcaoEvento");
  ASSERT_EQ(eventos.size(), 1u);
  EXPECT_TRUE(eventos[0].AssinaturaValida) << eventos[0].MotivoAssinatura;
  EXPECT_NE(eventos[0].Mensagem.find("<xJust>Frete contratado em duplicidade</xJust>"),
            std::string::npos);
  EXPECT_NE(eventos[0].Mensagem.find("<nProt>143240000001001</nProt>"), std::string::npos);
  EXPECT_EQ(ColunaCTe(cte, "SITUACAO"), "C");
  EXPECT_EQ(ColunaCTe(cte, "NUMERO_PROTOCOLO_CANCELAMENTO").substr(0, 7), "1352400");
  EXPECT_EQ(ColunaCTe(cte, "JUSTIFICATIVA_CANCELAMENTO"), "Frete contratado em duplicidade");
  EXPECT_FALSE(ColunaCTe(cte, "USUARIO_CANCELAMENTO").empty());
  EXPECT_EQ(ColunaCTe(cte, "CANCELAMENTO_ROTINA"), "C");
  // The date the event's answer registered.
  EXPECT_EQ(ColunaCTe(cte, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"),
            "11/05/2024 09:15:00");
  EXPECT_NE(ColunaCTe(cte, "XML_CANCELAMENTO").find("<retEventoCTe"), std::string::npos);
  EXPECT_NE(log.find("Evento registrado e vinculado a CT-e"), std::string::npos) << log;
  EXPECT_TRUE(botoes);
  EXPECT_FALSE(Database1().InTransaction());
  EXPECT_TRUE(manager.Pedidos().empty());

  // Refused by the authority: the database cancellation rolled back, the CT-e in processing.
  const std::int64_t outro = Autorizado(2);
  Exec("UPDATE ZELTA_FIS.CTE SET NUMERO_PROTOCOLO = '1' WHERE ID_CTE = :C", {{"C", outro}});
  Cancela(outro, {"Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem "
                  "destacada em vermelho no campo \"Progresso\" !"});
  EXPECT_EQ(ColunaCTe(outro, "SITUACAO"), "P");
  EXPECT_EQ(ColunaCTe(outro, "NUMERO_PROTOCOLO_CANCELAMENTO"), "");
  EXPECT_EQ(ColunaCTe(outro, "JUSTIFICATIVA_CANCELAMENTO"), "");
  EXPECT_EQ(ColunaCTe(outro, "CANCELAMENTO_ROTINA"), "");
  EXPECT_NE(log.find("Protocolo de Autorização de Uso difere do cadastrado"), std::string::npos)
      << log;
  EXPECT_TRUE(botoes);
  EXPECT_FALSE(Database1().InTransaction());
}

TEST_F(NativoCancelamentoCTeTest, ADialogClosedWithoutOkAChangedRowOrALiveManifestCancelNothing) {
  const std::int64_t cte = Autorizado(3);
  NaAbaCTe({cte}, [&](TF_eDoc_Nativo& j) {
    Marca(j, cte, 1);
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) CTe(s)?");
    dialogos.Modal("F_eDocNFeCancelamento", [&](TForm& f) { Fecha(f); });
    UserClick(j.btnCancela);
  });
  EXPECT_EQ(ColunaCTe(cte, "SITUACAO"), "A");

  // Cancelled from another workstation while the dialog was open.
  NaAbaCTe({cte}, [&](TF_eDoc_Nativo& j) {
    Marca(j, cte, 1);
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) CTe(s)?");
    dialogos.Modal("F_eDocNFeCancelamento", [&](TForm& f) {
      auto& d = static_cast<TF_eDocNFeCancelamento&>(f);
      Exec("UPDATE ZELTA_FIS.CTE SET SITUACAO = 'C' WHERE ID_CTE = :C", {{"C", cte}});
      vcl::UserReplaceText(d.MemoJustificativaCancelamento, "Frete contratado em duplicidade");
      UserClick(d.B_OK);
    });
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!");
    UserClick(j.btnCancela);
  });
  EXPECT_TRUE(sefaz.Pedidos("CTeRecepcaoEvento").empty());

  // On a manifest still running: refused with the manifest's situation, nothing sent.
  const std::int64_t noManifesto = Autorizado(4);
  const std::int64_t mdfe = hostdb::NextVal(db(), "ZELTA_FIS.SQ_MDFE");
  Exec("INSERT INTO ZELTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO, NUMERO_MDFE)"
       " VALUES (:M, :E, 'A', 77)",
       {{"M", mdfe}, {"E", kEmpresa}});
  Exec("INSERT INTO ZELTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, ID_CTE)"
       " VALUES (990011, :M, 1, :C)",
       {{"M", mdfe}, {"C", noManifesto}});
  const std::string descricao =
      Scalar("SELECT ZELTA_FIS.PKG_MDFE.DESCRICAO_SITUACAO('A') FROM DUAL").AsString();
  Cancela(noManifesto, {"Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que "
                        "está com a situação \"" +
                        descricao + "\"!"});
  EXPECT_EQ(ColunaCTe(noManifesto, "SITUACAO"), "A");
  EXPECT_TRUE(sefaz.Pedidos("CTeRecepcaoEvento").empty());
}

}  // namespace
