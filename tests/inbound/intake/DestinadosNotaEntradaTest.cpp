// The tab "Importação XML" driven as a clerk: the list, its colours, the selection, the
// recipient's manifestation against the fake tax authority, a key's history and the ignore
// mark.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/inbound/intake/DestinadosNotaEntradaFixture.h"

namespace {

using vcl::TColor;

TEST_F(DestinadosTest, TheRowsTakeTheColourOfTheLegendLineTheirStateMatches) {
  struct Caso {
    const char* nome;
    std::vector<const char*> eventos;  // oldest first
    const char* xml;
    const char* ciencia;
    const char* situacao;
    vcl::TLabel* TF_Nota_Entrada_Novo::*legenda;  // nullptr: black, no legend line
  };
  const Caso casos[] = {
      {"sem manifesto", {}, "N", "N", "AUTORIZADA", &TF_Nota_Entrada_Novo::lblPendente},
      {"ciência", {"2"}, "N", "S", "AUTORIZADA", &TF_Nota_Entrada_Novo::lblManifestado},
      {"ciência antiga", {"CC"}, "N", "S", "AUTORIZADA", &TF_Nota_Entrada_Novo::lblManifestado},
      {"confirmada", {"2", "1"}, "N", "S", "AUTORIZADA",
       &TF_Nota_Entrada_Novo::lblManifestadoConfirmado},
      {"desconhecida", {"3"}, "N", "S", "AUTORIZADA",
       &TF_Nota_Entrada_Novo::lblManifestadoDesconhecimento},
      {"não realizada", {"2", "OR"}, "N", "S", "AUTORIZADA",
       &TF_Nota_Entrada_Novo::lblManifestadoDesconhecimento},
      {"xml baixado", {"2"}, "S", "S", "AUTORIZADA", &TF_Nota_Entrada_Novo::lblXmlBaixado},
      {"xml da confirmada", {"1"}, "S", "S", "AUTORIZADA", &TF_Nota_Entrada_Novo::lblXmlBaixado},
      {"ciência sem confirmação", {"2"}, "S", "N", "AUTORIZADA",
       &TF_Nota_Entrada_Novo::lblPendente},
      {"xml sem manifesto", {}, "S", "S", "AUTORIZADA", nullptr},
      {"desacordo", {"X"}, "N", "S", "AUTORIZADA", nullptr},
  };
  std::vector<std::string> chaves;
  long n = 101;
  for (const Caso& c : casos) {
    TDocumento d;
    d.numero = n++;
    d.xml = c.xml;
    d.ciencia = c.ciencia;
    d.situacao = c.situacao;
    chaves.push_back(Documento(d));
    for (const char* e : c.eventos) Evento(chaves.back(), e);
  }
  TDocumento cancelada;
  cancelada.numero = n++;
  cancelada.situacao = "CANCELADA";
  const std::string chaveCancelada = Documento(cancelada);
  Evento(chaveCancelada, "2");
  Aba();
  // No row focused: each is drawn in its own colours.
  Xml().Last();
  auto pinta = [&](const std::string& chave) {
    return Grade().CellPaint(Linha(chave), Coluna("NOMEEMITENTE"));
  };
  auto confere = [&](const char* quando) {
    for (size_t i = 0; i < std::size(casos); ++i) {
      const Caso& c = casos[i];
      if (Linha(chaves[i]) == Grade().FocusedRow()) continue;
      const vcl::TCellStyle s = pinta(chaves[i]).Own;
      const TColor esperada = c.legenda ? (lista->*c.legenda)->Font().Color : vcl::clBlack;
      EXPECT_EQ(s.FontColor, esperada) << quando << ": " << c.nome;
      EXPECT_EQ(s.FontStyle & vcl::fsStrikeOut, 0u) << c.nome;
    }
  };
  confere("legenda inicial");
  EXPECT_EQ(lista->lblPendente->Font().Color, vcl::clRed);
  EXPECT_EQ(lista->lblManifestado->Font().Color, vcl::clFuchsia);
  EXPECT_EQ(lista->lblManifestadoConfirmado->Font().Color, vcl::clGreen);
  EXPECT_EQ(lista->lblManifestadoDesconhecimento->Font().Color, vcl::clBlack);
  EXPECT_EQ(lista->lblXmlBaixado->Font().Color, vcl::clBlue);
  // Whatever colour a legend line is given, its rows follow it.
  vcl::TFont f = lista->lblManifestado->Font();
  f.Color = vcl::clTeal;
  lista->lblManifestado->SetFont(f);
  confere("legenda alterada");
  EXPECT_EQ(pinta(chaves[1]).Own.FontColor, vcl::clTeal);
  // Not authorised: struck out whatever its manifestation.
  EXPECT_NE(pinta(chaveCancelada).Own.FontStyle & vcl::fsStrikeOut, 0u);
  // The focused row is white on navy.
  ASSERT_TRUE(Xml().Locate("CHAVE", rtl::Variant(chaves[1])));
  const vcl::TcxGridDBTableView::TCellPaint focada = pinta(chaves[1]);
  EXPECT_TRUE(focada.Selected);
  EXPECT_EQ(focada.Selection.FontColor, vcl::clWhite);
  EXPECT_EQ(focada.Selection.Color, vcl::clNavy);
  // What the MDe column says of each.
  EXPECT_EQ(Valor(chaves[0], "MDE"), "Não");
  EXPECT_EQ(Valor(chaves[3], "MDE"), "Sim/Confirmado");
  EXPECT_EQ(Valor(chaves[3], "MDEDESCRICAO"), "Confirmação da Operação");
  EXPECT_EQ(Valor(chaves[5], "MDEDESCRICAO"), "Operação não Realizada");
  EXPECT_EQ(Valor(chaves[10], "MDEDESCRICAO"), "Desacordo");
  testsupport::Screenshot(*lista, "destinados_aba_importacao_xml");
  EXPECT_TRUE(lista->grd_ImportacaoXML->TextosCortados().empty())
      << lista->grd_ImportacaoXML->TextosCortados().front();
}

TEST_F(DestinadosTest, TheListReadsTheCTeEmitterFromItsStoredXmlAndNamesTheRestByTheirSupplier) {
  xmlteste::TCTe cte;
  cte.numero = 301;
  cte.vTPrest = "812.40";
  TDocumento d;
  d.numero = cte.numero;
  d.especie = "CTE";
  d.emitente = cte.emitente;
  d.nome = "";
  d.comValor = false;
  const std::string chaveCte = Documento(d);
  ASSERT_EQ(chaveCte, cte.ChaveAcesso());
  Exec(
      "INSERT INTO ZELTA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA, ARQUIVO_XML)"
      " VALUES (:C, 970301, 'CTE', :X)",
      {{"C", chaveCte}, {"X", cte.Xml()}});
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, CTE_CHAVE_ACESSO)"
      " VALUES (970301, 1, :C)",
      {{"C", chaveCte}});
  // An NF-e without a name: its supplier's; one of an unknown emitter: not identified.
  TDocumento semNome;
  semNome.numero = 302;
  semNome.nome = "";
  const std::string chaveFornecedor = Documento(semNome);
  TDocumento desconhecido;
  desconhecido.numero = 303;
  desconhecido.nome = "";
  desconhecido.emitente = hostdb::CnpjComDigitos("998887770001");
  const std::string chaveDesconhecida = Documento(desconhecido);
  Aba();
  EXPECT_EQ(Valor(chaveCte, "CNPJ"), cte.emitente);
  EXPECT_EQ(Valor(chaveCte, "NOMEEMITENTE"), "TRANSPORTES SERRA GAÚCHA LTDA");
  EXPECT_DOUBLE_EQ(rtl::StrToFloat(Valor(chaveCte, "VALORTOTAL")), 812.40);
  EXPECT_EQ(Valor(chaveCte, "MULTICTE"), "Sim");
  EXPECT_EQ(Valor(chaveCte, "NSU_COMPLETO"), "000000000004601");
  EXPECT_EQ(Valor(chaveFornecedor, "NOMEEMITENTE"),
            Texto("SELECT RAZAO_SOCIAL FROM ZELTA_MAT.FORNECEDOR WHERE CGC = :C",
                  {{"C", xmlteste::CnpjFornecedor()}}));
  EXPECT_EQ(Valor(chaveFornecedor, "MULTICTE"), "Não");
  EXPECT_EQ(Valor(chaveDesconhecida, "NOMEEMITENTE"), "<NÃO IDENTIFICADO>");
  // Newest first; the CT-e's values read from the XML are no change to save.
  EXPECT_EQ(Linha(chaveDesconhecida), 0);
  EXPECT_FALSE(Xml().UpdatesPending());
}

TEST_F(DestinadosTest, TheSelectionButtonsAndTheCheckHoldOneKindOnly) {
  TDocumento d;
  d.numero = 401;
  const std::string nfe1 = Documento(d);
  d.numero = 402;
  const std::string nfe2 = Documento(d);
  d.numero = 403;
  d.especie = "CTE";
  d.emitente = xmlteste::CnpjTransportador();
  const std::string cte = Documento(d);
  Aba();
  Marca(nfe1);
  Marca(nfe2);
  Marca(cte);
  EXPECT_FALSE(Marcada(cte));
  EXPECT_TRUE(Marcada(nfe1));
  EXPECT_EQ(CorLinha("Não é permitido selecionar NF-e e CTe simultaneamente!"), vcl::clRed);
  EXPECT_EQ(lista->QuantidadeSelecionada(), 2);
  // The clerk stays on the row she was on.
  ASSERT_TRUE(Xml().Locate("CHAVE", rtl::Variant(nfe2)));
  vcl::UserClick(lista->btnInverterSelecao);
  EXPECT_TRUE(Marcada(cte));
  EXPECT_FALSE(Marcada(nfe1));
  EXPECT_EQ(Xml().FieldByName("CHAVE")->AsString(), nfe2);
  vcl::UserClick(lista->btnSelecionarTodos);
  EXPECT_EQ(lista->QuantidadeSelecionada(), 3);
  vcl::UserClick(lista->btnDesmarcarTodos);
  EXPECT_EQ(lista->QuantidadeSelecionada(), 0);
  // A CT-e alone is a selection of its own kind.
  Marca(cte);
  EXPECT_TRUE(Marcada(cte));
}

TEST_F(DestinadosTest, FiftyOneKeysSendNothing) {
  for (long n = 501; n <= 551; ++n) {
    TDocumento d;
    d.numero = n;
    Documento(d);
  }
  Aba();
  vcl::UserClick(lista->btnSelecionarTodos);
  Manifesta();
  EXPECT_EQ(Log(), std::vector<std::string>{"Selecione no mímino 1 chave e no máximo 50 chaves."});
  EXPECT_TRUE(kit.sefaz.Pedidos("NFeRecepcaoEvento").empty());
  // Nothing checked: the tab says so before connecting.
  vcl::UserClick(lista->btnDesmarcarTodos);
  Manifesta();
  EXPECT_EQ(Log().back(), "Nenhuma nota foi selecionada para Manifestar!");
}

TEST_F(DestinadosTest, AnNFeEventRegisteredOrAlreadyRegisteredIsRecordedAndARefusalIsNot) {
  TDocumento d;
  d.numero = 601;
  const std::string recebida = Documento(d);
  d.numero = 602;
  const std::string desconhecida = Documento(d);
  kit.sefaz.RecebeNFe(recebida, "143260000000601", cnpjEmpresa());
  Aba();
  Marca(recebida);
  Marca(desconhecida);
  std::vector<std::string> eventos;
  auto ciencia = [&](TF_Notas_Destinadas_Mde& m) {
    eventos.clear();
    for (int i = 0; i < m.cbEvento->Items()->Count(); ++i)
      eventos.push_back((*m.cbEvento->Items())[i]);
    EXPECT_EQ(m.cbEvento->Text(), "Conhecimento da Operação");
    EXPECT_TRUE(m.cbEvento->Enabled());
    EXPECT_EQ(m.mmChaves->Lines()->Count(), 2);
    EXPECT_EQ(m.edFuso->Text(), "-03:00");
    testsupport::Screenshot(m, "destinados_manifestacao_nfe");
    vcl::UserClick(m.btnEnvia);
  };
  Manifesta(ciencia);
  EXPECT_EQ(eventos, (std::vector<std::string>{"Conhecimento da Operação", "Confirmação da Operação",
                                               "Desconhecimento da Operação",
                                               "Operação não realizada"}));
  EXPECT_EQ(kit.sefaz.Manifestacoes(recebida), std::vector<std::string>{"210210"});
  EXPECT_EQ(Historico(recebida, "2"), 1);
  EXPECT_EQ(Historico(desconhecida, "2"), 0);
  EXPECT_EQ(CorLinha("Manifesto da Chave " + recebida + " - Evento registrado e vinculado a NF-e!"),
            vcl::clGreen);
  EXPECT_EQ(CorLinha("Manifesto da Chave " + desconhecida +
                     " - Rejeição: Chave de Acesso inexistente!"),
            vcl::clRed);
  EXPECT_EQ(CorLinha("Chave: " + recebida), vcl::clBlack);
  EXPECT_EQ(CorLinha("Enviando MDe a Sefaz..."), vcl::clBlue);
  // The history holds the raw answer and who sent it.
  EXPECT_NE(Texto("SELECT WEBSERVICE_RETORNO FROM ZELTA_NFE.HISTORICO_MANIFESTO"
                  " WHERE CHAVE_ACESSO = :C",
                  {{"C", recebida}})
                .find("<cStat>135</cStat>"),
            std::string::npos);
  EXPECT_EQ(Texto("SELECT JUSTIFICATIVA FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :C",
                  {{"C", recebida}}),
            "<null>");
  // The same event again: the authority has it already (573) and so does the history, which
  // keeps its one row; the clerk is told it was registered before.
  vcl::UserClick(lista->btnDesmarcarTodos);
  Marca(recebida);
  Manifesta([](TF_Notas_Destinadas_Mde& m) { vcl::UserClick(m.btnEnvia); });
  EXPECT_EQ(Historico(recebida, "2"), 1);
  EXPECT_EQ(CorLinha("Manifesto da Chave " + recebida +
                     " - Evento já registrado anteriormente; nada foi alterado."),
            vcl::clBlue);
  const std::vector<std::string> visto = Log();
  EXPECT_EQ(std::count(visto.begin(), visto.end(),
                       "Manifesto da Chave " + recebida + " - Rejeição: Duplicidade de Evento!"),
            0);
  // A duplicate the history lacks (registered at the authority from elsewhere) is recorded.
  Exec("DELETE FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :C", {{"C", recebida}});
  Manifesta([](TF_Notas_Destinadas_Mde& m) { vcl::UserClick(m.btnEnvia); });
  EXPECT_EQ(Historico(recebida, "2"), 1);
  EXPECT_EQ(CorLinha("Manifesto da Chave " + recebida + " - Rejeição: Duplicidade de Evento!"),
            vcl::clGreen);
  // "Operação não realizada" carries the justification.
  Manifesta([](TF_Notas_Destinadas_Mde& m) {
    m.cbEvento->UserSelect(3);
    vcl::UserReplaceText(m.mmJustificativa, "Mercadoria não foi entregue no prazo combinado");
    vcl::UserClick(m.btnEnvia);
  });
  EXPECT_EQ(Historico(recebida, "4"), 1);
  const auto pedidos = kit.sefaz.Pedidos("NFeRecepcaoEvento");
  ASSERT_FALSE(pedidos.empty());
  EXPECT_NE(pedidos.back().Mensagem.find("Mercadoria não foi entregue"), std::string::npos);
  EXPECT_TRUE(pedidos.back().AssinaturaValida);
}

TEST_F(DestinadosTest, ACTeSelectionChoosesTheDisagreementOrItsCancellation) {
  TDocumento d;
  d.especie = "CTE";
  d.emitente = xmlteste::CnpjTransportador();
  d.numero = 701;
  const std::string desacordo1 = Documento(d);
  d.numero = 702;
  const std::string desacordo2 = Documento(d);
  d.numero = 703;
  const std::string ciencia = Documento(d);
  Evento(desacordo1, "X", "143260000000701");
  Evento(desacordo2, "X", "143260000000702");
  Evento(ciencia, "2");
  Aba();
  Marca(desacordo1);
  Marca(ciencia);
  Manifesta();
  EXPECT_EQ(Log(), std::vector<std::string>{
                       "As chaves selecionadas estão com situação MDe Diferentes. Por favor "
                       "verifique!"});
  std::string evento;
  bool habilitado = true;
  auto olha = [&](TF_Notas_Destinadas_Mde& m) {
    evento = m.cbEvento->Text();
    habilitado = m.cbEvento->Enabled();
    testsupport::Screenshot(m, "destinados_manifestacao_cte");
  };
  // Every key in disagreement: only its cancellation can be sent.
  Marca(ciencia);
  Marca(desacordo2);
  Manifesta(olha);
  EXPECT_EQ(evento, "Cancelamento Desacordo");
  EXPECT_FALSE(habilitado);
  // None in disagreement: the disagreement itself.
  vcl::UserClick(lista->btnDesmarcarTodos);
  Marca(ciencia);
  Manifesta(olha);
  EXPECT_EQ(evento, "Desacordo");
  EXPECT_FALSE(habilitado);
  EXPECT_EQ(Historico(ciencia, "X"), 0);
}

TEST_F(DestinadosTest, ADisagreementIsRegisteredWithItsProtocolAndItsCancellationRecordedCX) {
  TDocumento d;
  d.especie = "CTE";
  d.emitente = xmlteste::CnpjTransportador();
  d.numero = 751;
  const std::string chave = Documento(d);
  kit.sefaz.AutorizaCTe(chave, "143260000000751");
  Aba();
  Marca(chave);
  Manifesta([](TF_Notas_Destinadas_Mde& m) {
    EXPECT_EQ(m.cbEvento->Text(), "Desacordo");
    vcl::UserReplaceText(m.mmJustificativa, "Serviço de transporte não contratado pela empresa");
    vcl::UserClick(m.btnEnvia);
  });
  EXPECT_EQ(kit.sefaz.Desacordos(chave), std::vector<std::string>{"610110"});
  ASSERT_EQ(Historico(chave, "X"), 1);
  const std::string protocolo = Texto(
      "SELECT PROTOCOLO FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :C AND EVENTO = 'X'",
      {{"C", chave}});
  EXPECT_NE(protocolo, "<null>");
  EXPECT_EQ(Log().back().rfind("Manifesto da Chave " + chave + " - ", 0), 0u) << Log().back();
  EXPECT_EQ(lista->redtResultado->LineAttributes(static_cast<int>(Log().size()) - 1).Color,
            vcl::clGreen);
  // Searched again, the row is in disagreement: only the cancellation is offered, and it goes
  // with the disagreement's protocol.
  vcl::UserClick(lista->btnLocaliza);
  Marca(chave);
  Manifesta([](TF_Notas_Destinadas_Mde& m) {
    EXPECT_EQ(m.cbEvento->Text(), "Cancelamento Desacordo");
    vcl::UserClick(m.btnEnvia);
  });
  EXPECT_EQ(kit.sefaz.Desacordos(chave), (std::vector<std::string>{"610110", "610111"}));
  EXPECT_EQ(Historico(chave, "CX"), 1);
  const auto pedidos = kit.sefaz.Pedidos("CTeRecepcaoEvento");
  ASSERT_FALSE(pedidos.empty());
  EXPECT_NE(pedidos.back().Mensagem.find(protocolo), std::string::npos);
  vcl::UserClick(lista->btnLocaliza);
  EXPECT_EQ(Valor(chave, "MDEDESCRICAO"), "Cancelamento Desacordo");
  // A refused event leaves no history: a CT-e the authority does not know.
  d.numero = 752;
  const std::string desconhecido = Documento(d);
  vcl::UserClick(lista->btnLocaliza);
  Marca(desconhecido);
  Manifesta([](TF_Notas_Destinadas_Mde& m) {
    vcl::UserReplaceText(m.mmJustificativa, "Serviço de transporte não contratado pela empresa");
    vcl::UserClick(m.btnEnvia);
  });
  EXPECT_EQ(Historico(desconhecido, "X"), 0);
  EXPECT_EQ(lista->redtResultado->LineAttributes(static_cast<int>(Log().size()) - 1).Color,
            vcl::clRed);
}

TEST_F(DestinadosTest, ADisagreementTheAuthorityAlreadyHeldIsRecordedToo) {
  TDocumento d;
  d.especie = "CTE";
  d.emitente = xmlteste::CnpjTransportador();
  d.numero = 761;
  const std::string chave = Documento(d);
  kit.sefaz.AutorizaCTe(chave, "143260000000761");
  // Registered from another workstation whose history row never got written.
  std::unique_ptr<edockit::TspdCTe> cte = CriaComponenteCTe(1);
  cte->EnviarDesacordo(chave, destinados::DataHoraEvento(db()) + "-03:00",
                       "Serviço de transporte não contratado pela empresa", "01");
  Aba();
  Marca(chave);
  Manifesta([](TF_Notas_Destinadas_Mde& m) {
    vcl::UserReplaceText(m.mmJustificativa, "Serviço de transporte não contratado pela empresa");
    vcl::UserClick(m.btnEnvia);
  });
  EXPECT_EQ(kit.sefaz.Desacordos(chave), std::vector<std::string>{"610110"});
  EXPECT_EQ(Historico(chave, "X"), 1);
  EXPECT_EQ(lista->redtResultado->LineAttributes(static_cast<int>(Log().size()) - 1).Color,
            vcl::clGreen)
      << Log().back();
}

TEST_F(DestinadosTest, MissingServerParametersAreNamedAndStopTheManifestation) {
  TDocumento d;
  d.numero = 801;
  const std::string chave = Documento(d);
  Aba();
  Marca(chave);
  // Every value there: the address is logged, never the password.
  const std::string senha = Texto("SELECT XML_SENHA FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  const std::string host = Texto("SELECT XML_HOST FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  const std::string porta = Texto("SELECT XML_PORTA FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  lista->ConectaEdoc();
  EXPECT_EQ(Log().back(), "Conectado no e-Doc (" + destinados::EnderecoEdoc(host, porta) +
                              "). CNPJ: " + cnpjEmpresa());
  // The dialog's log starts empty; the send cancelled there sends nothing.
  Manifesta([&](TF_Notas_Destinadas_Mde&) { EXPECT_TRUE(Log().empty()); });
  for (const std::string& l : Log()) EXPECT_EQ(l.find(senha), std::string::npos) << l;
  Exec(
      "UPDATE ZELTA_NFE.PARAMETROS SET XML_HOST = NULL, XML_PORTA = ' ', XML_GRUPO = NULL,"
      " XML_USUARIO = NULL, XML_SENHA = NULL, EDOC_DELIMITADOR = NULL WHERE CODIGO_EMPRESA = 1");
  Manifesta();
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "Atenção! Host não configurado!", "Atenção! Porta não configurada!",
                       "Atenção! Grupo não configurado!", "Atenção! Usuario não configurado!",
                       "Atenção! Senha não configurada!", "Atenção! Delimitador não configurado!"}));
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0], "Atenção! Host não configurado para CNPJ " + cnpjEmpresa());
  erros.clear();
  EXPECT_TRUE(kit.sefaz.Pedidos("NFeRecepcaoEvento").empty());
}

TEST_F(DestinadosTest, TheServerAddressKeepsAScheme) {
  EXPECT_EQ(destinados::EnderecoEdoc("edoc.local", "8080"), "http://edoc.local:8080");
  EXPECT_EQ(destinados::EnderecoEdoc(" https://edoc.local ", "443"), "https://edoc.local:443");
}

TEST_F(DestinadosTest, AnIgnoredDocumentMovesToTheIgnoredViewAndBack) {
  TDocumento d;
  d.numero = 901;
  const std::string chave = Documento(d);
  d.numero = 902;
  const std::string outra = Documento(d);
  Aba();
  ASSERT_TRUE(Xml().Locate("CHAVE", rtl::Variant(chave)));
  // "No" keeps it.
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                  "Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?");
  vcl::UserClick(lista->btnIgnorarImportacao);
  EXPECT_GE(Linha(chave), 0);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes);
  vcl::UserClick(lista->btnIgnorarImportacao);
  EXPECT_EQ(Linha(chave), -1);
  EXPECT_GE(Linha(outra), 0);
  EXPECT_EQ(Texto("SELECT IGNORAR_IMPORTACAO FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :C",
                  {{"C", chave}}),
            "1");
  vcl::UserClick(lista->cbExibiDocumentosImportacaoXmllgnorada);
  EXPECT_GE(Linha(chave), 0);
  EXPECT_EQ(Linha(outra), -1);
  EXPECT_FALSE(lista->btnIgnorarImportacao->Visible());
  EXPECT_TRUE(lista->btnDesfazerIgnorarImportacao->Visible());
  // Another clerk restored it meanwhile: nothing changes and the clerk is told.
  Exec("UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET IGNORAR_IMPORTACAO = 0 WHERE CHAVE = :C",
       {{"C", chave}});
  ASSERT_TRUE(Xml().Locate("CHAVE", rtl::Variant(chave)));
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                  "Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?");
  vcl::UserClick(lista->btnDesfazerIgnorarImportacao);
  EXPECT_EQ(CorLinha(destinados::kDocumentoAlterado), vcl::clRed);
  EXPECT_EQ(Linha(chave), -1);
  Exec("UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET IGNORAR_IMPORTACAO = 1 WHERE CHAVE = :C",
       {{"C", chave}});
  vcl::UserClick(lista->btnLocaliza);
  ASSERT_TRUE(Xml().Locate("CHAVE", rtl::Variant(chave)));
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes);
  vcl::UserClick(lista->btnDesfazerIgnorarImportacao);
  EXPECT_EQ(Linha(chave), -1);
  vcl::UserClick(lista->cbExibiDocumentosImportacaoXmllgnorada);
  EXPECT_GE(Linha(chave), 0);
  EXPECT_TRUE(lista->btnIgnorarImportacao->Visible());
}

TEST_F(DestinadosTest, TheMDeCellOpensTheKeysHistoryNewestFirst) {
  TDocumento d;
  d.numero = 1001;
  const std::string chave = Documento(d);
  d.numero = 1002;
  const std::string semHistorico = Documento(d);
  Evento(chave, "2");
  Evento(chave, "1");
  Aba();
  const int coluna = Coluna("MDEDESCRICAO");
  Grade().UserMouseMoveCell(Linha(chave), coluna);
  EXPECT_EQ(lista->grd_ImportacaoXML->Hint(),
            "Clique aqui para visualizar os Detalhes da Manifestação");
  std::vector<std::string> eventos;
  bool sincronizar = true;
  std::string retorno;
  dialogos.Modal("F_HistoricoManifesto", [&](vcl::TForm& f) {
    auto& h = dynamic_cast<TF_HistoricoManifesto&>(f);
    EXPECT_EQ(h.Caption(), "Histórico de Manifestação do Destinatário");
    data::TQuery& q = *h.Q_Historico;
    for (q.First(); !q.Eof(); q.Next())
      eventos.push_back(q.FieldByName("DESCRICAO_EVENTO")->AsString());
    q.First();
    sincronizar = h.btnSincronizar->Visible();
    retorno = h.mmRetorno->Text();
    testsupport::Screenshot(h, "destinados_historico_manifesto");
    EXPECT_TRUE(h.grdHistorico->TextosCortados().empty()) << h.grdHistorico->TextosCortados()[0];
    vcl::UserClick(h.btnFechar);
  });
  Grade().UserClickCell(Linha(chave), coluna);
  EXPECT_EQ(eventos, (std::vector<std::string>{"Confirmação da Operação", "Ciência da Operação"}));
  EXPECT_FALSE(sincronizar);
  EXPECT_EQ(retorno, "<retorno evento=\"1\"/>");
  // A key without history opens nothing.
  Grade().UserMouseMoveCell(Linha(semHistorico), coluna);
  EXPECT_EQ(lista->grd_ImportacaoXML->Hint(), "");
  Grade().UserClickCell(Linha(semHistorico), coluna);
}


TEST_F(DestinadosTest, FromTheNotesTheHistoryCanBeSynchronised) {
  vcl::UserClick(lista->btnLocaliza);
  data::TQuery& notas = Notas();
  std::string chave;
  for (notas.First(); !notas.Eof() && chave.empty(); notas.Next())
    chave = notas.FieldByName("CHAVE_ACESSO_NFE")->AsString();
  ASSERT_FALSE(chave.empty());
  Evento(chave, "2");
  vcl::UserClick(lista->btnLocaliza);
  ASSERT_TRUE(notas.Locate("CHAVE_ACESSO_NFE", rtl::Variant(chave)));
  vcl::TcxGridDBTableView& v = *lista->view_NotasEntrada;
  int coluna = -1;
  for (int c = 0; c < v.VisibleColumnCount(); ++c)
    if (v.VisibleColumns(c)->FieldName == "ULTIMO_EVENTO") coluna = c;
  ASSERT_GE(coluna, 0);
  std::vector<int> linhas;
  bool sincronizar = false;
  dialogos.Modal("F_HistoricoManifesto", [&](vcl::TForm& f) {
    auto& h = dynamic_cast<TF_HistoricoManifesto&>(f);
    sincronizar = h.btnSincronizar->Visible();
    linhas.push_back(h.Q_Historico->RecordCount());
    // Another workstation's event meanwhile: the button reads it.
    Evento(chave, "1");
    vcl::UserClick(h.btnSincronizar);
    linhas.push_back(h.Q_Historico->RecordCount());
    vcl::UserClick(h.btnFechar);
  });
  v.UserClickCell(v.FocusedRow(), coluna);
  EXPECT_TRUE(sincronizar);
  EXPECT_EQ(linhas, (std::vector<int>{1, 2}));
}

}  // namespace
