// Transmission modes and contingency: the mode box, changes asked of the server, the service
// status, the EPEC control, the communication panel and the certificate notice.
#include <gtest/gtest.h>

#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "tests/edoc/EdocFixture.h"

using namespace vcl;

namespace {

class ModosEdocTest : public EdocTest {
 protected:
  // Opens the window on the demo company's first load and runs the step while it is shown.
  void NaJanela(const std::function<void(TF_eDoc*)>& passo) {
    PoeNaChave(14, {RomaneiosComNotas()[0]});
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&](TForm& f) {
      passo(j);
      Fecha(f);
    });
    j->gerenciarRomaneio();
  }
  // Everything the clerk or a log could read.
  std::string TudoQueSeLe(TF_eDoc* j) {
    std::string t = logRede + j->RichProgresso->Text() + j->MemoMensagemFalhaComunicacao->Text();
    for (const auto& d : dialogos.Shown()) t += d.text + "\n";
    data::TQuery q(&db());
    q.SetSQLText("SELECT OBSERVACAO FROM ZELTA.LOG_ZELTA");
    q.Open();
    for (; !q.Eof(); q.Next()) t += q.Fields()[0]->AsString();
    for (const auto& f : falhas) t += f;
    return t;
  }
};

TEST_F(ModosEdocTest, FsdaNotPermittedIsGreyAndPickingItReturnsToNormalWithoutAsking) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 1");
  NaJanela([&](TF_eDoc* j) {
    TComboBox* c = j->comboModo;
    EXPECT_FALSE(j->vPermiteContigenciaFSDA);
    EXPECT_EQ(c->Style(), csOwnerDrawFixed);
    EXPECT_EQ(c->Items()->Get(1), "FS-DA (Desabilitado)");
    EXPECT_EQ(c->ItemTextColor(1), clGray);
    j->desabilitarItemModo(c, 1, true);  // twice: still one mark
    EXPECT_EQ(c->Items()->Get(1), "FS-DA (Desabilitado)");
    j->desabilitarItemModo(c, 4, true);  // past the last entry: nothing
    testsupport::Screenshot(*j, "edoc_fsda_desabilitado");
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
    c->UserSelect(1);
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(c->Text(), "Normal");
    // The box's own guard also returns to the last accepted entry.
    c->SetTag(3);
    c->SetItemIndex(1);
    j->comboModoChange(c);
    EXPECT_EQ(c->ItemIndex(), 3);
  });
  EXPECT_EQ(Pedidos("nfe/modo", "Modo="), 0);
  // Disabling the selected entry leaves it selected with nothing to go back to.
  auto* j = Janela();
  j->vPermiteContigenciaFSDA = false;
  j->comboModo->Items()->Assign({"Normal", "FS-DA"});
  j->comboModo->SetItemIndex(1);
  j->desabilitarItemModo(j->comboModo, 1, true);
  EXPECT_EQ(j->comboModo->ItemIndex(), 1);
  EXPECT_EQ(j->comboModo->Tag(), -1);
  EXPECT_TRUE(j->permiteContingenciaFSDA(4));    // null permits
  EXPECT_FALSE(j->permiteContingenciaFSDA(99));  // no parameter row does not
}

TEST_F(ModosEdocTest, AChangeAsksTheServerByItsNameAndShowsTheReasonOutsideNormal) {
  NaJanela([&](TF_eDoc* j) {
    TComboBox* c = j->comboModo;
    EXPECT_EQ(c->Style(), csDropDownList);
    struct Caso {
      int entrada;
      const char* pedido;
      const char* aviso;
      bool motivo;
    } casos[] = {
        {1, "Modo=FSDA",
         "Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da "
         "Contingência.",
         true},
        {2, "Modo=SVCAN",
         "Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo da "
         "Contingência.",
         true},
        {0, "Modo=Normal", "Modo de Emissão alterado com sucesso para Normal", false},
    };
    for (const Caso& k : casos) {
      dialogos.Expect(DialogKind::MessageDlg, mrYes,
                      "Deseja realmente mudar o Modo de Transmissão?");
      dialogos.Expect(DialogKind::MessageDlg, mrOk, k.aviso);
      c->UserSelect(k.entrada);
      EXPECT_EQ(Pedidos("nfe/modo", k.pedido), 1) << k.pedido;
      EXPECT_EQ(j->GroupBoxMotivoContingencia->Visible(), k.motivo) << k.pedido;
      EXPECT_EQ(c->ItemIndex(), k.entrada);
      EXPECT_EQ(j->RichProgresso->Lines()->Get(2),
                std::string("Modo de operação alterado para ") + (k.pedido + 5));
      // Every change runs the EPEC control again: the demo company refreshes every 5 minutes.
      EXPECT_TRUE(j->TimerStandBy->Enabled());
      EXPECT_EQ(j->TimerStandBy->Interval(), 300000u);
    }
    // Declined: nothing asked, the box back on the server's mode.
    dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja realmente mudar");
    c->UserSelect(3);
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(Pedidos("nfe/modo", "Modo=EPEC"), 0);
    // The reasons come from the company's parameters, trimmed, blanks left out, none chosen.
    EXPECT_EQ(j->ComboBoxMotivoContingencia->Items()->ToList().Text(),
              "Falha de comunicação com a SEFAZ\nServiço da SEFAZ paralisado\n"
              "Problemas técnicos no emissor\n");
    EXPECT_EQ(j->justificativaContingencia(), "");
  });
}

TEST_F(ModosEdocTest, ARefusedChangeShowsItsErrorRefreshesTheStatusAndNoSecretIsShown) {
  manager.RespondeCom("nfe/modo", [&](const testsupport::TPedidoManager& p) {
    if (p.Consulta.find("Modo=SVCAN") == 0)
      return manager.Excecao("EspdManModoException", "Modo SVCAN não permitido para a UF");
    if (p.Consulta.find("GETVENCIMENTO") != std::string::npos)
      return testsupport::FakeManagerEdoc::VencimentoCertificado(host_.Clock() + 300);
    return testsupport::FakeManagerEdoc::Configuracao({{"ModoOperacao", "Normal"}});
  });
  TF_eDoc* janela = nullptr;
  NaJanela([&](TF_eDoc* j) {
    janela = j;
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente mudar");
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                    "Progresso!\rEspdManModoException Modo SVCAN não permitido para a UF");
    j->comboModo->UserSelect(2);
    EXPECT_EQ(dialogos.Shown().back().type, mtError);
    EXPECT_EQ(Pedidos("nfe/status"), 1);
    EXPECT_EQ(j->comboModo->Text(), "Normal");
    EXPECT_FALSE(j->GroupBoxMotivoContingencia->Visible());
    EXPECT_EQ(j->lblAmbiente->Caption(), "Homologação");
    EXPECT_FALSE(j->btnAtualizaStatus->Enabled());  // asked at most once in three minutes
    EXPECT_TRUE(j->TimerAtualizaStatus->Enabled());
    j->TimerAtualizaStatus->Fire();
    EXPECT_TRUE(j->btnAtualizaStatus->Enabled());
    EXPECT_FALSE(j->TimerAtualizaStatus->Enabled());
    j->Registra_Log_Retorno("F_eDoc", "Modo", "EspdManModoException Modo SVCAN não permitido");
  });
  for (const auto& p : manager.Pedidos()) EXPECT_EQ(p.Cookie, CookieDemo()) << p.Caminho;
  ASSERT_GE(manager.Pedidos().size(), 4u);
  EXPECT_EQ(TudoQueSeLe(janela).find(testsupport::kDemoEdocPassword), std::string::npos);
}

TEST_F(ModosEdocTest, StatusAnswersFillTheLabelsAndChooseTheEntry) {
  auto* j = Janela();
  j->comboModo->Items()->Assign({"Normal", "FS-DA", "SVC-AN", "EPEC"});
  struct Caso {
    const char* modo;
    int entrada;  // -1: the box stays where it was (entry 2)
    bool motivo;
  } casos[] = {{"Normal", 0, false}, {"FSDA", 1, true}, {"FS", 1, true},      {"SVCAN", 2, true},
               {"SVCRS", 2, true},   {"EPEC", 3, true}, {"OFFLINE", -1, true}};
  for (const Caso& c : casos) {
    j->comboModo->SetItemIndex(2);
    const std::string modo = j->validarStatus(
        manager.Status("2 - Homologação", c.modo, "Serviço SVC em Operação", "Serviço Paralisado"));
    EXPECT_EQ(modo, c.modo);
    EXPECT_EQ(j->comboModo->ItemIndex(), c.entrada < 0 ? 2 : c.entrada) << c.modo;
    EXPECT_EQ(j->GroupBoxMotivoContingencia->Visible(), c.motivo) << c.modo;
    EXPECT_EQ(j->lblAmbiente->Caption(), "2 - Homologação");
    EXPECT_EQ(j->lblScan->Caption(), "Serviço SVC em Operação");
    EXPECT_EQ(j->lblSefaz->Caption(), "Serviço Paralisado");
  }
}

TEST_F(ModosEdocTest, AServerInEpecLeavesTheStatusTimerOff) {
  modoServidor = "EPEC";
  NaJanela([&](TF_eDoc* j) {
    EXPECT_EQ(j->comboModo->Text(), "EPEC");  // read when the window opened
    EXPECT_TRUE(j->GroupBoxMotivoContingencia->Visible());
    // The clerk goes back to normal (the status is not asked in EPEC itself); meanwhile
    // another workstation puts the server in EPEC again.
    EscolheModo(*j, mnNormal);
    EXPECT_EQ(Pedidos("nfe/modo", "Modo=Normal"), 1);
    modoServidor = "EPEC";
    UserClick(j->btnAtualizaStatus);
    EXPECT_EQ(Pedidos("nfe/status"), 1);
    EXPECT_EQ(j->comboModo->Text(), "EPEC");
    EXPECT_FALSE(j->TimerAtualizaStatus->Enabled());
    EXPECT_FALSE(j->btnAtualizaStatus->Enabled());
    UserClick(j->btnAtualizaStatus);  // disabled: nothing asked
    EXPECT_EQ(Pedidos("nfe/status"), 1);
    EXPECT_EQ(j->RichProgresso->Lines()->Count(), 0);
  });
}

TEST_F(ModosEdocTest, AnUnreachableServerAtOpeningLeavesTheWindowWithoutControl) {
  testsupport::RefusingPort porta;
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET EDOC_PORTA = :P WHERE CODIGO_EMPRESA = 1",
       {{"P", std::to_string(porta.Port())}});
  const std::string endereco = "127.0.0.1:" + std::to_string(porta.Port());
  const std::string causa = "O Manager eDoc em " + endereco + " não responde.";
  const std::string painel =
      "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [";
  // What happened, alone: the certificate is not what is missing. No socket text.
  dialogos.Expect(DialogKind::MessageDlg, mrOk, causa);
  std::vector<std::pair<net::TLogLevel, std::string>> linhas;
  auto sink = net::SetLogSink([&](net::TLogLevel n, const std::string& t) {
    linhas.push_back({n, t});
  });
  NaJanela([&](TF_eDoc* j) {
    EXPECT_TRUE(j->FSemControle);
    EXPECT_TRUE(j->pnlStatusComunicacaoManager->Visible());
    EXPECT_FALSE(j->GroupBoxProgresso->Visible());
    EXPECT_FALSE(j->GroupBoxEdoc->Visible());
    EXPECT_NE(j->MemoMensagemFalhaComunicacao->Text().find(painel + causa + "]"),
              std::string::npos);
    EXPECT_EQ(j->MemoMensagemFalhaComunicacao->Text().find("Socket"), std::string::npos);
    std::vector<std::string> mensagens;
    for (const auto& d : dialogos.Shown())
      if (d.kind == DialogKind::MessageDlg) mensagens.push_back(d.text);
    EXPECT_EQ(mensagens, std::vector<std::string>{causa});
    // The lines the terminal shows (warnings and errors) say it in Portuguese; the socket
    // layer's own text is left to the detail.
    bool dito = false, detalhe = false;
    for (const auto& [nivel, texto] : linhas) {
      if (nivel >= net::TLogLevel::Warning) {
        EXPECT_EQ(texto.find("Socket"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("refused"), std::string::npos) << texto;
        dito = dito || texto == "Manager eDoc em " + endereco + " não responde: conexão recusada.";
      } else {
        detalhe = detalhe || texto.find("Socket Error # 10061") != std::string::npos;
      }
    }
    EXPECT_TRUE(dito);
    EXPECT_TRUE(detalhe);
    EXPECT_FALSE(j->btnEnvia->Enabled());
    EXPECT_TRUE(j->btnDocumentos->Enabled());  // the extras stay on
    EXPECT_FALSE(j->btnImprime->Enabled());
    testsupport::Screenshot(*j, "edoc_sem_comunicacao");
  });
  net::SetLogSink(sink);
}

TEST_F(ModosEdocTest, AnExpiredCertificateTakesThePlaceOfTheProgress) {
  const std::string resposta =
      "EXCEPTION|EspdManCertificadoException|Erro: certificado vencido em 10/03/2026 23:59:59 - "
      "renove o certificado";
  manager.Responde("nfe/status", resposta);
  NaJanela([&](TF_eDoc* j) {
    UserClick(j->btnAtualizaStatus);
    const std::string aviso = "Atenção! certificado vencido em 10/03/2026 23:59:59 ";
    EXPECT_EQ(rtl::Length(aviso) - rtl::Length("Atenção! "), 43);
    EXPECT_NE(j->MemoMensagemFalhaComunicacao->Text().find(aviso), std::string::npos);
    EXPECT_TRUE(j->pnlStatusComunicacaoManager->Visible());
    EXPECT_FALSE(j->btnEnvia->Enabled());
    EXPECT_TRUE(j->btnComprovante->Enabled());  // the receipts need no server
    EXPECT_TRUE(j->verificarCertificadoVencido(resposta));
    EXPECT_FALSE(j->verificarCertificadoVencido("AMBIENTE=1"));
    EXPECT_FALSE(j->pnlStatusComunicacaoManager->Visible());
    EXPECT_TRUE(j->btnEnvia->Enabled());
  });
}

TEST_F(ModosEdocTest, TheCertificateNoticeFollowsTheDaysLeft) {
  struct Caso {
    double dias;  // from today; NaN: an empty answer
    std::string hora;
    const char* aviso;
    bool vermelho;
  } casos[] = {
      {50, " 10:00:00", "", false},
      {49, " 10:00:00", "Faltam 49 Dia(s) para vencer o Certificado Digital!", true},
      {1, " 08:00:00", "Faltam 1 Dia(s) para vencer o Certificado Digital!", true},
      {0, " 23:59:59", "O Certificado Digital Vence Hoje!", true},
      {-1, "", "O Certificado Digital expirou!", true},
      {std::nan(""), "", "Data de Validade do Certificado não encontrada!", false},
  };
  auto* j = JanelaConfigurada();
  for (const Caso& c : casos) {
    const std::string resposta =
        std::isnan(c.dias) ? std::string()
                           : rtl::FormatDateTime("dd/mm/yyyy", host_.Clock() + c.dias) + c.hora;
    manager.Responde("nfe/modo", resposta);
    j->VerificaVencimentoCertificado("nfe");
    EXPECT_EQ(j->lblInfoCertificado->Caption(), c.aviso) << c.dias;
    EXPECT_EQ(j->lblInfoDataCertificado->Font().Color == clRed, c.vermelho) << c.dias;
  }
  // The service invoice asks with the company's city; the values go encoded.
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET EDOC_GRUPO = 'VALE TAQUARI'");
  Exec("UPDATE ZELTA_FIS.EMPRESA SET CIDADE = 'São Leopoldo' WHERE CODIGO_EMPRESA = 1");
  manager.EsperaCookie("");
  j->setarParametrosEDoc();
  manager.Responde("nfse/modo", "");
  j->VerificaVencimentoCertificado("nfse");
  ASSERT_EQ(manager.Pedidos("nfse/modo").size(), 1u);
  EXPECT_EQ(manager.Pedidos("nfse/modo")[0].Consulta,
            "GETVENCIMENTOCERTIFICADO&nomecidade=S%C3%A3o+Leopoldo&Grupo=VALE+TAQUARI"
            "&CNPJ=87412356000110");
}

TEST_F(ModosEdocTest, TheEpecControlArmsItsTimerFromTheParameters) {
  struct Caso {
    int ativa;
    int intervalo;
    bool habilitar;
    bool ligado;
    unsigned ms;
    bool aviso;
  } casos[] = {
      {1, 5, true, true, 300000, false},
      {1, 5, false, false, 300000, false},
      {0, 5, true, false, 60000, false},
      {1, 0, true, false, 60000, true},
  };
  for (const Caso& c : casos) {
    Exec("UPDATE ZELTA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = :A, CONTROLE_EPEC_INTERVALO = :I",
         {{"A", c.ativa}, {"I", c.intervalo}});
    PoeNaChave(14, {RomaneiosComNotas()[0]});
    auto* j = Janela();
    j->Q_Romaneio->Open();
    j->TimerStandBy->SetEnabled(true);
    if (c.aviso) {
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "Intervalo para o Controle de Contingência EPEC não configurado nos "
                      "Parametros da NFe. Por favor Verique!");
      EXPECT_THROW(j->HabilitarControleContingenciaEPEC(c.habilitar), rtl::EAbort);
    } else {
      j->HabilitarControleContingenciaEPEC(c.habilitar);
    }
    EXPECT_EQ(j->TimerStandBy->Enabled(), c.ligado);
    EXPECT_EQ(j->TimerStandBy->Interval(), c.ms);
  }
}

TEST_F(ModosEdocTest, PendingEpecDocumentsRaiseTheAlert) {
  const std::int64_t nota = PrimeiraNota();
  Exec(
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'P', FORMA_EMISSAO = 4,"
      " CHAVE_ACESSO = '43240187412356000110550010000015011000000019' WHERE ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  NaJanela([&](TF_eDoc* j) {
    EXPECT_TRUE(j->pnlAlerta->Visible());
    EXPECT_EQ(j->lblTextoDocumentosPendentes->Caption(),
              "Documentos em Contingência não Autorizados: 1 (Transmitir)");
    testsupport::Screenshot(*j, "edoc_alerta_epec");
    // Outside normal the count is left alone; the EPEC button wants normal mode.
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
    EscolheModo(*j, mnEPEC);
    j->TimerStandBy->Fire();
    EXPECT_TRUE(j->pnlAlerta->Visible());
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "A forma de emissão deve estar no Modo Normal para realizar as transmissões.");
    UserClick(j->btnContingencia);
    EscolheModo(*j, mnNormal);
    j->TimerStandBy->Fire();
    EXPECT_FALSE(j->pnlAlerta->Visible());
    EXPECT_EQ(j->lblTextoDocumentosPendentes->Caption(),
              "Documentos em Contingência não Autorizados: 0 (Transmitir)");
  });
}

TEST_F(ModosEdocTest, TheContingencyFormIsRecordedOnTheInvoiceAndCommittedAlone) {
  const std::int64_t nota = PrimeiraNota();
  auto* j = Janela();
  j->comboModo->Items()->Assign({"Normal", "FS-DA", "SVC-AN", "EPEC"});
  j->carregarMotivosContingencia("Falha de comunicação; Queda de energia");
  j->ComboBoxMotivoContingencia->SetItemIndex(1);
  j->comboModo->SetItemIndex(3);
  TNFe nfe;
  nfe.id_nota = static_cast<std::int32_t>(nota);
  j->setarContingenciaNFe(nfe);
  EXPECT_EQ(nfe.descricaoFormaEmissao, "EPEC");
  EXPECT_EQ(Scalar("SELECT FORMA_EMISSAO || '/' || JUSTIFICATIVA_CONTINGENCIA FROM"
                   " ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                   {{"N", nota}})
                .AsString(),
            "4/Queda de energia");
  EXPECT_FALSE(db().InTransaction());
  // With other work pending on the session, nothing is written and that work is not taken.
  db().StartTransaction();
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET OBSERVACOES = 'pendente'");
  j->comboModo->SetItemIndex(1);
  try {
    j->setarFormaEmissao(static_cast<double>(nota), 5);
    ADD_FAILURE();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(
        std::string(e.what()).rfind("Problemas ao setar a forma de Emissão para Contingência! ", 0),
        0u);
  }
  db().Rollback();
  EXPECT_EQ(Scalar("SELECT FORMA_EMISSAO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                   {{"N", nota}})
                .AsInteger(),
            4);
  EXPECT_EQ(
      Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO WHERE OBSERVACOES = 'pendente'").AsInteger(),
      0);
}

TEST_F(ModosEdocTest, TheAnswerLogKeepsTheTextAsItIsThroughItsOwnConnection) {
  auto* j = Janela();
  db().StartTransaction();
  j->Registra_Log_Retorno("F_eDoc", "EnviarMDFe", "Rejeição: d'Oeste; '); DROP TABLE X; --");
  db().Rollback();  // the caller's work goes, the log row stays
  EXPECT_EQ(Scalar("SELECT FORM || '|' || ACTION || '|' || OBSERVACAO || '|' || USUARIO"
                   " FROM ZELTA.LOG_ZELTA")
                .AsString(),
            "F_eDoc|EnviarMDFe|Rejeição: d'Oeste; '); DROP TABLE X; --|MSILVA");
  Exec("DROP TABLE ZELTA.LOG_ZELTA");
  EXPECT_NO_THROW(j->Registra_Log_Retorno("F_eDoc", "EnviarMDFe", "x"));
  EXPECT_EQ(falhas.size(), 1u);
}

}  // namespace
