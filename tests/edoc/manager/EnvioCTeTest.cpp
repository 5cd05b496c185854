// The CT-e and trip tabs driven as a clerk does: what they list, the checks before a send or a
// resolve, the lot and the one-by-one sending, the answers applied, resolve and discard, and
// the cancellation answers.
#include "tests/edoc/CTeFixture.h"

namespace {

using namespace vcl;
using testsupport::FakeManagerEdoc;

TEST_F(CTeTest, TheTabsListTheirCTeAndAnEmptyKeyOpensNothing) {
  // Nothing under key 15: a warning and no window.
  PoeNaChave(15, {});
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  Janela()->gerenciarCTe();
  PoeNaChave(14, {});
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Nenhum documento eletrônico a ser gerenciado");
  Janela()->gerenciarViagem();
  EXPECT_EQ(manager.Pedidos().size(), 0u);

  hostdb::TCTeDemo c;
  const std::int64_t proprio = Cte(c);
  c.Numero = 2;
  c.Manual = true;
  const std::int64_t manual = Cte(c);
  c.Numero = 3;
  c.Manual = false;
  c.Fechado = 0;
  const std::int64_t aberto = Cte(c);
  NaAbaCTe({proprio, manual, aberto}, [&](TF_eDoc& j) {
    testsupport::Screenshot(j, "edoc_cte");
    EXPECT_TRUE(j.TabSheetCTe->TabVisible());
    EXPECT_FALSE(j.TabSheetNFe->TabVisible());
    EXPECT_EQ(j.LblDanfeDacte->Caption(), "DACTE");
    EXPECT_EQ(j.comboModo->Items()->Count(), 4);
    ASSERT_EQ(j.cxGridDBTCTeAvulso->ViewRowCount(), 2);  // a CT-e not closed is not listed
    ASSERT_TRUE(j.Q_Cte->Locate("ID_CTE", rtl::Variant(manual)));
    EXPECT_EQ(j.Q_Cte->FieldByName("SEL")->AsInteger(), 0);  // typed from paper: never ticked
    ASSERT_TRUE(j.Q_Cte->Locate("ID_CTE", rtl::Variant(proprio)));
    EXPECT_EQ(j.Q_Cte->FieldByName("SEL")->AsInteger(), 1);
    EXPECT_EQ(j.Q_Cte->FieldByName("SITUACAO_AVERBACAO")->AsString(), "Proc");
    j.selecionarCTe();
    EXPECT_EQ(NaChave(1), 1);
    // The selection buttons act on the grid's rows.
    UserClick(j.b_DesmarcarTodos);
    j.selecionarCTe();
    EXPECT_EQ(NaChave(1), 0);
    UserClick(j.b_InverterSelecao);
    j.selecionarCTe();
    EXPECT_EQ(NaChave(1), 2);
  });
  // The server is reached with the emitter's tax number.
  ASSERT_FALSE(manager.Pedidos("cte/modo").empty());
  EXPECT_NE(manager.Pedidos("cte/modo").front().Cookie.find("cnpj=87412356000110"),
            std::string::npos);

  // A trip lists only the CT-e whose emitter has the trip emitter's tax number.
  hostdb::TCTeDemo outro;
  outro.Numero = 4;
  outro.CnpjEmitente = "55444333000100";
  const std::int64_t deOutro = Cte(outro);
  const std::int64_t viagem = hostdb::CriaViagemDemo(db(), "87412356000110", {proprio, deOutro});
  PoeNaChave(14, {viagem});
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    testsupport::Screenshot(f, "edoc_viagem");
    EXPECT_TRUE(j->TabSheetViagem->TabVisible());
    EXPECT_FALSE(j->TabSheetCTe->TabVisible());
    EXPECT_EQ(j->cxGridDBTViagem->ViewRowCount(), 1);
    EXPECT_EQ(j->Q_Viagem->FieldByName("ID_CTE")->AsInteger(), proprio);
    EXPECT_EQ(j->Q_Viagem->FieldByName("ID_CTE_VIAGEM")->AsInteger(), viagem);
    Fecha(f);
  });
  j->gerenciarViagem();
}

TEST_F(CTeTest, ASendIsRefusedForCTeNotInTypingOrWithInvoicesNotAuthorised) {
  hostdb::TCTeDemo c;
  c.Situacao = "P";
  const std::int64_t processando = Cte(c);
  c.Numero = 2;
  c.Situacao = "D";
  const std::int64_t digitando = Cte(c);
  NaAbaCTe({processando, digitando}, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é permitido enviar CTe fechado e em Digitação!");
    UserClick(j.btnEnvia);
    // Resolving a CT-e in typing is refused the same way.
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é permitido resolver CTe em Processamento!");
    UserClick(j.btnResolve);
    // Resolve only in the normal mode.
    EscolheModo(j, 2);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    UserClick(j.btnResolve);
    EscolheModo(j, 0);
    // The CT-e of the window's load whose invoice is not authorised.
    const std::int64_t nota = PrimeiraNota();
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_DOCUMENTO = 4321,"
        " TIPO_DOCUMENTO = 1 WHERE ID_NOTA_FISCAL = :N",
        {{"N", nota}});
    Exec("UPDATE ZELTA_FIS.CTE SET SEQUENCIAL_ROMANEIO = 77 WHERE ID_CTE = :C", {{"C", digitando}});
    const std::int64_t viagem = hostdb::CriaViagemDemo(db(), "87412356000110", {digitando});
    Exec(
        "UPDATE ZELTA_FIS.CTE_VIAGEM_PEDIDO SET SEQUENCIAL_NOTA_SAIDA ="
        " (SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N)"
        " WHERE ID_CTE_VIAGEM = :V",
        {{"N", nota}, {"V", viagem}});
    j.vSequencialRomaneio = 77;
    j.Q_Cte->Close();
    j.Q_Cte->Open();
    Marca(j, processando, 0);
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "CTe 2 - NFe 4321");
    UserClick(j.btnEnvia);
    // In FS-DA a contingency reason is needed.
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :N",
         {{"N", nota}});
    EscolheModo(j, 1);
    EXPECT_EQ(j.ComboBoxMotivoContingencia->ItemIndex(), -1);  // no reason chosen
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Informe o motivo da Contingência");
    UserClick(j.btnEnvia);
  });
  EXPECT_EQ(manager.Pedidos("cte/envia").size(), 0u);
  EXPECT_EQ(Situacao(processando), "P");
  EXPECT_EQ(Situacao(digitando), "D");
}

TEST_F(CTeTest, ALotCarriesEveryCTeAndEachAnswerMovesItsCTe) {
  Versao("3.00");
  // Per CT-e number: the server's answer and what the row must end with.
  struct Caso {
    int numero;
    const char* situacao;
    const char* cstat;
    const char* motivo;
    const char* fim;
  } casos[] = {{1, "AUTORIZADA", "100", "Autorizado o uso do CT-e", "A"},
               {2, "DENEGADA", "301", "Uso Denegado", "G"},
               {3, "CANCELADA", "101", "Cancelamento homologado", "C"},
               {4, "EM PROCESSAMENTO", "105", "Lote em processamento", "P"},
               {5, "AUTORIZADA", "100", "Autorizado sem XML na linha", "A"}};
  std::vector<std::int64_t> ctes;
  for (const Caso& c : casos) {
    hostdb::TCTeDemo d;
    d.Numero = c.numero;
    ctes.push_back(Cte(d));
  }
  manager.SimulaCTe([&](const std::string& chave, bool) {
    for (const Caso& c : casos)
      if (chave == hostdb::ChaveCTeDemo(c.numero))
        return manager.LinhaNFe(chave, c.cstat, c.motivo, c.situacao,
                                c.numero == 1 ? FakeManagerEdoc::XmlCTeAutorizado(chave) : "");
    return std::string();
  });
  manager.Responde("cte/xml", manager.Excecao("EspdManXmlException", "XML indisponível"));
  Exec("UPDATE ZELTA_FIS.CTE SET ARQUIVO_CTE = '<anterior/>' WHERE ID_CTE = :C", {{"C", ctes[4]}});
  NaAbaCTe(ctes, [&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    testsupport::Screenshot(j, "edoc_cte_enviado");
    EXPECT_TRUE(LogTem(j, "Montando lote de envio CTe...")) << Log(j);
    EXPECT_TRUE(LogTem(j, "CTe 4 adicionado ao lote.")) << Log(j);
    EXPECT_EQ(CorDaLinha(j, "Autorizado o uso do CT-e"), clGreen);
    EXPECT_EQ(CorDaLinha(j, "Uso Denegado"), clRed);
    EXPECT_EQ(CorDaLinha(j, "CTe: 5 : Falha ao obter o XML do CTe! EXCEPTION"), clRed) << Log(j);
  });
  const auto lotes = manager.LotesCTe();
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_FALSE(lotes[0].Numero.empty());
  EXPECT_EQ(lotes[0].Chaves.size(), 5u);
  EXPECT_EQ(lotes[0].Texto.rfind("incluirenviCTe\r\nidLote=" + lotes[0].Numero +
                                     "\r\nversao=3.00\r\nsalvarenviCTe\r\nFormato=tx2\r\n",
                                 0),
            0u);
  for (size_t i = 0; i < ctes.size(); ++i) {
    SCOPED_TRACE(casos[i].numero);
    EXPECT_EQ(Situacao(ctes[i]), casos[i].fim);
    EXPECT_FALSE(Coluna(ctes[i], "ARQUIVO_TX2").empty());
  }
  EXPECT_NE(Coluna(ctes[0], "ARQUIVO_CTE").find("<cteProc"), std::string::npos);
  EXPECT_EQ(Coluna(ctes[0], "NUMERO_PROTOCOLO"), "143240000012345");
  // The denied and the cancelled run the host's cancellation routine with their type.
  EXPECT_EQ(Coluna(ctes[1], "CANCELAMENTO_ROTINA"), "G");
  EXPECT_EQ(Coluna(ctes[2], "CANCELAMENTO_ROTINA"), "C");
  EXPECT_NE(Coluna(ctes[2], "XML_CANCELAMENTO").find("</procEventoCTe>"), std::string::npos);
  // A refused XML fetch leaves the row's XML as it was.
  EXPECT_EQ(Coluna(ctes[3], "ARQUIVO_CTE"), "");
  EXPECT_EQ(Coluna(ctes[4], "ARQUIVO_CTE"), "<anterior/>");
  EXPECT_EQ(Coluna(ctes[0], "USUARIO_TRANSMISSAO"), "MSILVA");
}

// A paper invoice carried by the CT-e names where its goods are picked up when that is not at
// the sender's; the layouts 3.00 and 4.00 have no pick-up group.
TEST_F(CTeTest, APaperInvoicePickedUpElsewhereCarriesThePickUpAddress) {
  Exec(
      "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, ENDERECO,"
      " NUMERO, BAIRRO, CIDADE, UF, CODIGO_MUNICIPIO) VALUES (97001, 97001,"
      " 'Frigorifico Serra Gaucha Ltda', '11222333000181', 'Rodovia RS 122', '4500',"
      " 'Distrito Industrial', 'Caxias do Sul', 'RS', 4305108)");
  const struct {
    const char* versao;
    bool outroLocal;  // picked up somewhere other than at the sender's
    bool endereco;    // the pick-up lines are written
  } casos[] = {{"2.00", true, true}, {"2.00", false, false}, {"3.00", true, false}};
  int numero = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + (c.outroLocal ? " outro local" : " no remetente"));
    Versao(c.versao);
    hostdb::TCTeDemo d;
    d.Numero = ++numero;
    const std::int64_t cte = Cte(d);
    Exec(
        "INSERT INTO ZELTA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, SERIE, NUMERO,"
        " DATA_EMISSAO, VALOR_PRODUTOS, VALOR_NOTA, CFOP, ID_ENTIDADE_RETIRADA)"
        " VALUES (:C * 10 + 1, :C, '01', '1', '778', SYSDATE, 900, 900, 5101,"
        " CASE WHEN :O = 1 THEN 97001 ELSE (SELECT ID_REMETENTE FROM ZELTA_FIS.CTE"
        " WHERE ID_CTE = :C) END)",
        {{"C", cte}, {"O", c.outroLocal ? 1 : 0}});
    const size_t antes = manager.LotesCTe().size();
    NaAbaCTe({cte}, [&](TF_eDoc& j) {
      UserClick(j.btnEnvia);
      EXPECT_TRUE(LogTem(j, "Montando lote de envio CTe...")) << Log(j);
    });
    const auto lotes = manager.LotesCTe();
    ASSERT_EQ(lotes.size(), antes + 1);
    const std::string& texto = lotes.back().Texto;
    const size_t inicio = texto.find("incluirInfNF\r\n");
    ASSERT_NE(inicio, std::string::npos) << texto;
    const std::string bloco = texto.substr(inicio, texto.find("salvarInfNF", inicio) - inicio);
    for (const char* linha :
         {"CNPJ_145=11222333000181", "xNome_147=Frigorifico Serra Gaucha Ltda",
          "xLgr_148=Rodovia RS 122", "nro_149=4500", "xBairro_151=Distrito Industrial",
          "cMun_152=4305108", "xMun_153=Caxias do Sul", "UF_154=RS"})
      EXPECT_EQ(bloco.find(std::string(linha) + "\r\n") != std::string::npos, c.endereco)
          << linha << "\n"
          << bloco;
    EXPECT_EQ(bloco.find("CPF_146="), std::string::npos) << bloco;
    EXPECT_NE(bloco.find("nDoc_607=778\r\n"), std::string::npos) << bloco;
  }
}

TEST_F(CTeTest, Layout400SendsOneByOneAndAnEmptyLotIsNotSent) {
  hostdb::TCTeDemo c;
  const std::int64_t um = Cte(c);
  c.Numero = 2;
  const std::int64_t dois = Cte(c);
  manager.SimulaCTe([&](const std::string& chave, bool) {
    return chave == hostdb::ChaveCTeDemo(2)
               ? manager.LinhaNFe(chave, "105", "Lote em processamento", "EM PROCESSAMENTO")
               : manager.LinhaNFe(chave, "100", "Autorizado o uso do CT-e", "AUTORIZADA",
                                  FakeManagerEdoc::XmlCTeAutorizado(chave));
  });
  NaAbaCTe({um, dois}, [&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "CTe 1 enviado a SEFAZ.")) << Log(j);
    EXPECT_FALSE(LogTem(j, "CTe: 2 : Resultado:")) << Log(j);
  });
  const auto lotes = manager.LotesCTe();
  ASSERT_EQ(lotes.size(), 2u);
  for (const auto& l : lotes) {
    EXPECT_TRUE(l.Numero.empty());
    EXPECT_EQ(l.Chaves.size(), 1u);
    EXPECT_EQ(l.Texto.rfind("Formato=tx2\r\nincluirCTe\r\n", 0), 0u);
  }
  EXPECT_EQ(Situacao(um), "A");
  EXPECT_EQ(Situacao(dois), "P");  // still processing: left for the resolve

  // In lot mode a CT-e that fails its tag check sends nothing at all.
  Versao("3.00");
  c.Numero = 3;
  c.Veiculos = 0;
  const std::int64_t semVeiculo = Cte(c);
  NaAbaCTe({semVeiculo}, [&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "É necessário informar um veículo.")) << Log(j);
    EXPECT_EQ(CorDaLinha(j, "Nenhum CTe foi enviado"), clRed) << Log(j);
  });
  EXPECT_EQ(manager.LotesCTe().size(), 2u);
  EXPECT_EQ(Situacao(semVeiculo), "D");
}

TEST_F(CTeTest, ACTeAnotherClerkSentMeanwhileIsLeftOutOfTheLot) {
  Versao("3.00");
  hostdb::TCTeDemo c;
  const std::int64_t um = Cte(c);
  c.Numero = 2;
  const std::int64_t dois = Cte(c);
  // The other clerk's session sends the second one just as this clerk's send starts.
  auto outro = db().OpenSecondConnection();
  manager.RespondeCom("cte/modo", [&](const testsupport::TPedidoManager& p) {
    if (p.Consulta.find("GETVENCIMENTOCERTIFICADO") != std::string::npos)
      return FakeManagerEdoc::VencimentoCertificado(host_.Clock() + 400);
    if (p.Consulta.find("GetConfig=1") != std::string::npos)
      hostdb::Exec(*outro,
                   "UPDATE ZELTA_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = 'JPEREIRA'"
                   " WHERE ID_CTE = :C",
                   {{"C", dois}});
    return FakeManagerEdoc::Configuracao({{"ModoOperacao", "Normal"}, {"NumeroAutomatico", "0"}});
  });
  NaAbaCTe({um, dois}, [&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "CTe 2 não enviado: outro usuário o alterou enquanto isso."), clRed)
        << Log(j);
  });
  const auto lotes = manager.LotesCTe();
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_EQ(lotes[0].Chaves, std::vector<std::string>{hostdb::ChaveCTeDemo(1)});
  EXPECT_EQ(Situacao(um), "A");
  EXPECT_EQ(Coluna(dois, "USUARIO_TRANSMISSAO"), "JPEREIRA");
}

TEST_F(CTeTest, TheServerFailingMidLotLeavesTheLotInProcessing) {
  Versao("3.00");
  hostdb::TCTeDemo c;
  const std::int64_t um = Cte(c);
  c.Numero = 2;
  const std::int64_t dois = Cte(c);
  manager.RespondeBruto("cte/consulta",
                        testsupport::TScriptedReply{200, {}, "cortado no meio da resposta", 0, 5});
  NaAbaCTe({um, dois}, [&](TF_eDoc& j) {
    UserClick(j.btnEnvia);
    EXPECT_FALSE(Log(j).empty());
    EXPECT_EQ(j.RichProgresso->LineAttributes(j.RichProgresso->Lines()->Count() - 1).Color, clRed)
        << Log(j);
    // Both are ticked again for the resolve.
    EXPECT_EQ(j.Q_Cte->FieldByName("SEL")->AsInteger(), 1);
  });
  EXPECT_EQ(Situacao(um), "P");
  EXPECT_EQ(Situacao(dois), "P");
}

TEST_F(CTeTest, ResolveDiscardsOrKeepsByTheServersAnswer) {
  struct Caso {
    const char* resolve;  // the answer of cte/resolve
    bool descarta;
    const char* log;
  } casos[] = {
      {"108|Serviço PARALISADO Momentaneamente", true, "SEFAZ: Serviço paralizado Momentaneamente"},
      {"EXCEPTION|EspdManCTeHandleNotFoundException|Handle não encontrado", false,
       "EspdManCTeHandleNotFoundException"},
      {"EXCEPTION|EspdManException|Falha interna", true, "Falha interna"},
  };
  int numero = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.log);
    hostdb::TCTeDemo c;
    c.Numero = ++numero;
    c.Situacao = "P";
    const std::int64_t cte = Cte(c);
    Exec("UPDATE ZELTA_FIS.CTE SET FORMA_EMISSAO = 5 WHERE ID_CTE = :C", {{"C", cte}});
    manager.SimulaCTe(
        [&](const std::string& chave, bool) { return manager.LinhaNFe(chave, "", "", "ENVIADA"); });
    manager.Responde("cte/resolve", caso.resolve);
    const size_t descartes = manager.Pedidos("cte/descarta").size();
    NaAbaCTe({cte}, [&](TF_eDoc& j) {
      UserClick(j.btnResolve);
      EXPECT_TRUE(LogTem(j, caso.log)) << Log(j);
    });
    EXPECT_EQ(manager.Pedidos("cte/descarta").size() - descartes, caso.descarta ? 1u : 0u);
    EXPECT_EQ(Situacao(cte), "D");
    EXPECT_EQ(Coluna(cte, "FORMA_EMISSAO"), "1");
  }
  // An answer in typing found by the resolve discards it and brings it back to typing.
  hostdb::TCTeDemo c;
  c.Numero = ++numero;
  c.Situacao = "P";
  const std::int64_t rejeitado = Cte(c);
  manager.Responde("cte/resolve", manager.Linha({"OK", "Resolvido"}));
  manager.SimulaCTe([&](const std::string& chave, bool) {
    return manager.LinhaNFe(chave, "539", "Rejeicao: duplicidade de chave", "REJEITADA");
  });
  NaAbaCTe({rejeitado}, [&](TF_eDoc& j) { UserClick(j.btnResolve); });
  EXPECT_EQ(Situacao(rejeitado), "P");  // the server's "duplicidade" counts as processing
}

TEST_F(CTeTest, CancellationAnswers101And135AreRecordedAlikeAnyOtherRaises) {
  hostdb::TCTeDemo c;
  c.Situacao = "A";
  const std::int64_t cte = Cte(c);
  auto* j = Janela();
  PoeNaChave(15, {cte});
  j->Q_Cte->Open();
  j->setarParametrosEDoc("87412356000110");
  struct Caso {
    const char* resposta;
    const char* erro;  // empty: recorded
  } casos[] = {{"143240000099999|101|Cancelamento de CT-e homologado", ""},
               {"143240000088888|135|Evento registrado e vinculado ao CT-e", ""},
               {"|220|Rejeicao: prazo de cancelamento superior", "Rejeicao: prazo"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.resposta);
    Exec(
        "UPDATE ZELTA_FIS.CTE SET SITUACAO = 'A', NUMERO_PROTOCOLO_CANCELAMENTO = NULL"
        " WHERE ID_CTE = :C",
        {{"C", cte}});
    std::string mensagem;
    try {
      const std::string codigo = j->validaRetornoCancelamentoCTe(
          caso.resposta, static_cast<double>(cte), "Frete lançado em duplicidade", mensagem);
      EXPECT_EQ(*caso.erro, '\0') << codigo;
      EXPECT_EQ(Situacao(cte), "C");
      EXPECT_EQ(Coluna(cte, "JUSTIFICATIVA_CANCELAMENTO"), "Frete lançado em duplicidade");
      EXPECT_EQ(Coluna(cte, "NUMERO_PROTOCOLO_CANCELAMENTO"),
                std::string(caso.resposta).substr(0, 15));
    } catch (const rtl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(caso.erro), std::string::npos) << e.what();
      EXPECT_EQ(Situacao(cte), "A");
      EXPECT_EQ(Coluna(cte, "NUMERO_PROTOCOLO_CANCELAMENTO"), "");
    }
  }
}

TEST_F(CTeTest, TheModeBoxSendsSvcSpAsTheServerNamesIt) {
  hostdb::TCTeDemo c;
  NaAbaCTe({Cte(c)}, [&](TF_eDoc& j) {
    modoServidor = "SVCSP";
    EscolheModo(j, 3, "Modo de Emissão alterado com sucesso para SVC-SP");
    EXPECT_EQ(manager.Pedidos("cte/modo").back().Consulta, "Modo=SVCSP");
    EXPECT_EQ(j.formaEmissaoSelecionadaCTe().codigo, 8);
    // The status text sets the box and the labels.
    j.lerStatusServicoCTe(manager.Status("Homologação", "FSDA"));
    EXPECT_EQ(j.comboModo->ItemIndex(), 1);
    EXPECT_TRUE(j.GroupBoxMotivoContingencia->Visible());
    EXPECT_EQ(j.lblAmbiente->Caption(), "Homologação");
    EXPECT_EQ(j.lblSefaz->Caption(), "Serviço em Operação");
  });
}

}  // namespace
