// NF-e sent from the in-process manager window as a clerk does, through the kit against the
// fake tax authority: the lot, its receipt asked within the configured budget, each answer
// written back, the authority's own rejections, answers that cannot be read, resolving
// invoices left in processing, the XML export and the e-mail of authorised invoices.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/edockit/Assinatura.h"
#include "platform/rtl/Scrambler.h"
#include "tests/edoc/native/NativoFixture.h"
#include "tests/support/FakeSmtpServer.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

using EnvioNativoTest = NativoTest;

TEST_F(EnvioNativoTest, ALotIsSignedSentAndEachInvoiceAuthorisedWithItsProtocolAndXml) {
  const auto notas = Notas(3);
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
    UserClick(j.btnEnvia);
    EXPECT_TRUE(j.btnEnvia->Enabled());
    testsupport::Screenshot(j, "edoc_nativo_envio");
  });
  EXPECT_TRUE(manager.Pedidos().empty()) << manager.Pedidos().front().Caminho;
  const auto envios = sefaz.Pedidos("NFeAutorizacao");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_TRUE(envios[0].AssinaturaValida) << envios[0].MotivoAssinatura;
  EXPECT_NE(envios[0].Mensagem.find("<idLote>1</idLote><indSinc>0</indSinc>"), std::string::npos);
  EXPECT_EQ(sefaz.Pedidos("NFeRetAutorizacao").size(), 1u);
  EXPECT_EQ(esperas, std::vector<int>{5000});
  const std::string cert = CertificadoPem();
  for (std::int64_t n : notas) {
    EXPECT_EQ(Situacao(n), "A") << n;
    EXPECT_EQ(Coluna(n, "NUMERO_PROTOCOLO").size(), 15u);
    EXPECT_EQ(Coluna(n, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"),
              "10/05/2024 14:30:00");
    EXPECT_FALSE(Coluna(n, "NUMERO_RECIBO").empty());
    EXPECT_EQ(Coluna(n, "USUARIO_TRANSMISSAO"), "MSILVA");
    const std::string xml = Coluna(n, "ARQUIVO_NFE");
    ASSERT_NE(xml.find("<nfeProc"), std::string::npos) << n;
    std::string motivo;
    EXPECT_TRUE(edockit::VerificaAssinaturas(xml, cert, motivo)) << motivo;
    EXPECT_TRUE(HaEsquemas());
    EXPECT_NO_THROW(edockit::ValidaXml(xml, PastaEsquemas() + "/procNFe_v4.00.xsd"));
    EXPECT_NE(xml.find("<chNFe>" + Coluna(n, "CHAVE_ACESSO") + "</chNFe>"), std::string::npos);
  }
}

TEST_F(EnvioNativoTest, ARefusedSupplierPayPreAuthorisationSendsNothingThroughTheKit) {
  const std::int64_t nota = Notas(1)[0];
  // The client buys through the demo's Supplier Pay (form 2).
  Exec("UPDATE ZELTA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2 WHERE CODIGO_CLIENTE IN"
       " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :N)",
       {{"N", nota}});
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "Pedido sem pré-autorização vigente no Supplier Pay."), clRed)
        << Log(j);
  });
  EXPECT_EQ(Situacao(nota), "D");
  EXPECT_TRUE(sefaz.Pedidos("NFeAutorizacao").empty());
}

TEST_F(EnvioNativoTest, AnAccountTiedToTheSlipServiceTakesTheServicesPathOnlyInProcess) {
  // The company's default account, tied to the slip service.
  const std::int64_t conta = Scalar("SELECT SEQ_CONTA_CORRENTE_DEFAULT FROM ZELTA_FIN.PARAMETROS"
                                    " WHERE CODIGO_EMPRESA = :E",
                                    {{"E", kEmpresa}})
                                 .AsInteger();
  Exec("UPDATE ZELTA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'SM', ID_CONTA_PLUGBOLETO = 31"
       " WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
       {{"C", conta}});
  Notas(1);
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) { EXPECT_EQ(j.tipoRemessaContaPadrao(), "PG"); });
  auto* servidor = Janela();
  PoeNaChave(14, {RomaneiosComNotas().back()});
  servidor->Q_Romaneio->Open();
  EXPECT_EQ(servidor->tipoRemessaContaPadrao(), "SM");
  Exec("UPDATE ZELTA_FIN.CONTA_CORRENTE SET ID_CONTA_PLUGBOLETO = NULL"
       " WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
       {{"C", conta}});
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) { EXPECT_EQ(j.tipoRemessaContaPadrao(), "SM"); });
}

TEST_F(EnvioNativoTest, RefusedSelectionsChangeNothingAndReachNoServer) {
  struct Caso {
    const char* nome;
    int notas;
    const char* versao;  // the company's layout
    const char* mensagem;
  };
  const Caso casos[] = {
      {"51 notas", 51, "4.00", "selecione no máximo 50 NFe´s"},
      {"leiaute 3.10", 2, "3.10", "leiaute 3.10"},
  };
  for (const Caso& c : casos) {
    const auto notas = Notas(c.notas);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET VERSAO_XML_NFE = :V WHERE CODIGO_EMPRESA = :E",
         {{"V", std::string(c.versao)}, {"E", kEmpresa}});
    NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
      dialogos.Expect(DialogKind::MessageDlg, mrOk, c.mensagem);
      UserClick(j.btnEnvia);
      EXPECT_TRUE(j.btnEnvia->Enabled()) << c.nome;
    });
    for (std::int64_t n : notas) EXPECT_EQ(Situacao(n), "D") << c.nome;
    EXPECT_TRUE(sefaz.Pedidos("NFeAutorizacao").empty()) << c.nome;
    EXPECT_TRUE(manager.Pedidos().empty()) << c.nome;
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET VERSAO_XML_NFE = '4.00' WHERE CODIGO_EMPRESA = :E",
         {{"E", kEmpresa}});
  }
}

TEST_F(EnvioNativoTest, TheReceiptIsAskedWithinTheConfiguredBudget) {
  struct Caso {
    const char* nome;
    int tentativas;
    std::vector<const char*> respostas;  // cStat of each receipt asked
    std::vector<int> esperas;
    const char* situacao;
  };
  const Caso casos[] = {
      {"sem repetição", 0, {"105"}, {5000}, "P"},
      {"105, 105, 104", 2, {"105", "105", "104"}, {5000, 3000, 3000}, "A"},
      {"nunca 104", 2, {"105", "105", "105"}, {5000, 3000, 3000}, "P"},
  };
  for (const Caso& c : casos) {
    Configura(c.tentativas);
    esperas.clear();
    const auto notas = Notas(1);
    const std::string chave = Coluna(notas[0], "CHAVE_ACESSO");
    size_t pedido = 0;
    sefaz.Responde("NFeRetAutorizacao", [&](const testsupport::TPedidoSefaz&) {
      const std::string cStat = c.respostas[std::min(pedido++, c.respostas.size() - 1)];
      return Recibo(cStat, cStat == std::string("104") ? std::vector<TProt>{{chave}}
                                                       : std::vector<TProt>{});
    });
    NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
      UserClick(j.btnEnvia);
      if (std::string(c.situacao) == "P") {
        EXPECT_EQ(CorDaLinha(j, "continuam em Processamento"), clRed) << Log(j);
      }
    });
    EXPECT_EQ(pedido, c.respostas.size()) << c.nome;
    EXPECT_EQ(esperas, c.esperas) << c.nome;
    EXPECT_EQ(Situacao(notas[0]), c.situacao) << c.nome;
    EXPECT_EQ(Coluna(notas[0], "NUMERO_RECIBO"), Coluna(notas[0], "NUMERO_RECIBO")) << c.nome;
    EXPECT_FALSE(Coluna(notas[0], "NUMERO_RECIBO").empty()) << c.nome;
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :N",
         {{"N", notas[0]}});
  }
}

TEST_F(EnvioNativoTest, AnswersThatCannotBeReadLeaveTheInvoicesInProcessingWithAClearMessage) {
  struct Caso {
    const char* nome;
    std::function<std::string()> recibo;  // nullptr: the authority cannot be reached
    const char* mensagem;
  };
  const std::string grande =
      "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><xMotivo>" +
      std::string(50u << 20, 'x') + "</xMotivo></retConsReciNFe>";
  const Caso casos[] = {
      {"DOCTYPE",
       [] {
         return std::string("<!DOCTYPE r [<!ENTITY e \"x\">]><retConsReciNFe>&e;</retConsReciNFe>");
       },
       "Não foi possível ler o retorno do lote"},
      {"cortado", [] { return Recibo("104").substr(0, 60); },
       "Não foi possível ler o retorno do lote"},
      {"50 MB", [&] { return grande; }, "Não foi possível ler o retorno do lote"},
      {"fora do ar", nullptr, "Falha no envio do lote à SEFAZ: "},
  };
  for (const Caso& c : casos) {
    const auto notas = Notas(2);
    if (c.recibo) {
      sefaz.Responde("NFeRetAutorizacao",
                     [&](const testsupport::TPedidoSefaz&) { return c.recibo(); });
    } else {
      std::ofstream(pasta + "/nfeConfig.ini")
          << "[Kit]\nTimeoutMs=2000\nDiretorioXmlDestinatario=" << pasta
          << "/xml\n[Servidores]\nRS.2.NFeAutorizacao=https://127.0.0.1:1/RS/NFeAutorizacao\n";
    }
    NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
      UserClick(j.btnEnvia);
      EXPECT_TRUE(LogTem(j, c.mensagem)) << c.nome << "\n" << Log(j).substr(0, 2000);
      EXPECT_TRUE(LogTem(j, "Processamento")) << c.nome;
    });
    for (std::int64_t n : notas) EXPECT_EQ(Situacao(n), "P") << c.nome;
  }
}

TEST_F(EnvioNativoTest, EachAnswerOfTheReceiptIsWrittenToItsInvoice) {
  const auto notas = Notas(3);
  std::vector<std::string> chaves;
  for (std::int64_t n : notas) chaves.push_back(Coluna(n, "CHAVE_ACESSO"));
  sefaz.Responde("NFeRetAutorizacao", [&](const testsupport::TPedidoSefaz&) {
    return Recibo("104", {{chaves[0], "110", "Uso Denegado : Irregularidade fiscal do emitente"},
                          {chaves[1], "539", "Rejeição: Duplicidade de NF-e"},
                          {std::string(44, '9')}});
  });
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "Código 110"), clRed) << Log(j);
  });
  EXPECT_EQ(Situacao(notas[0]), "G");  // through DENEGAR_NFE_FACADE
  EXPECT_EQ(Situacao(notas[1]), "D");
  EXPECT_EQ(Situacao(notas[2]), "P");  // only an unknown key answered for it
  EXPECT_TRUE(Coluna(notas[2], "NUMERO_PROTOCOLO").empty());
}

TEST_F(EnvioNativoTest, TheAuthorityRejectsWhatItWouldRejectWhateverTheScript) {
  // The first invoice is authorised; then one with a wrong check digit, one whose key
  // disagrees with its fields and one with another key for the first one's number.
  const auto primeira = Notas(1);
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) { UserClick(j.btnEnvia); });
  ASSERT_EQ(Situacao(primeira[0]), "A");
  const auto notas = Notas(3);
  auto troca = [&](std::int64_t nota, const std::string& chave) {
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :K WHERE ID_NOTA_FISCAL = :N",
         {{"K", chave}, {"N", nota}});
  };
  std::string k = Coluna(notas[0], "CHAVE_ACESSO");
  k.back() = k.back() == '9' ? '0' : static_cast<char>(k.back() + 1);
  troca(notas[0], k);
  const std::string outra = Coluna(notas[1], "CHAVE_ACESSO");
  // Another number in the key than the invoice's.
  troca(notas[1], testsupport::FakeSefaz::ChaveComDigito(outra.substr(0, 25) + "999999999" +
                                                         outra.substr(34, 9)));
  const std::string original = Coluna(primeira[0], "CHAVE_ACESSO");
  const std::string repetida = testsupport::FakeSefaz::ChaveComDigito(
      original.substr(0, 35) + (original.substr(35, 8) == "11111111" ? "22222222" : "11111111"));
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = :NUM, CODIGO_NUMERICO = :C"
       " WHERE ID_NOTA_FISCAL = :N",
       {{"NUM", Coluna(primeira[0], "NUMERO_DOCUMENTO")}, {"C", repetida.substr(35, 8)},
        {"N", notas[2]}});
  troca(notas[2], repetida);
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
    UserClick(j.btnEnvia);
    for (const char* codigo : {"Código 253", "Código 502", "Código 539"})
      EXPECT_EQ(CorDaLinha(j, codigo), clRed) << codigo << "\n" << Log(j);
  });
  for (std::int64_t n : notas) EXPECT_EQ(Situacao(n), "D") << n;
  EXPECT_EQ(sefaz.Autorizadas().size(), 1u);
}

TEST_F(EnvioNativoTest, ResolveSettlesTheInvoicesOfAReceiptOrEachByItsKey) {
  // Four invoices left in processing by one lot whose receipt never came back processed.
  Configura(0);
  const auto notas = Notas(4);
  std::vector<std::string> chaves;
  for (std::int64_t n : notas) chaves.push_back(Coluna(n, "CHAVE_ACESSO"));
  sefaz.Responde("NFeRetAutorizacao",
                 [&](const testsupport::TPedidoSefaz&) { return Recibo("105"); });
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) { UserClick(j.btnEnvia); });
  for (std::int64_t n : notas) ASSERT_EQ(Situacao(n), "P");
  const std::string recibo = Coluna(notas[0], "NUMERO_RECIBO");
  ASSERT_FALSE(recibo.empty());
  EXPECT_EQ(Coluna(notas[3], "NUMERO_RECIBO"), recibo);
  // Another clerk settled the last one meanwhile.
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :N",
       {{"N", notas[3]}});
  sefaz.Responde("NFeRetAutorizacao", [&](const testsupport::TPedidoSefaz&) {
    return Recibo("104", {{chaves[0]}, {chaves[1]}, {chaves[2]}, {chaves[3]}});
  });

  // Outside the normal mode nothing is asked.
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
    EscolheModo(j, j.comboModo->Items()->IndexOf("EPEC"));
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    UserClick(j.btnResolve);
  });
  EXPECT_EQ(sefaz.Pedidos("NFeRetAutorizacao").size(), 1u);

  // The first invoice selected: its receipt answers for the three still in processing.
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
    UserClick(j.b_DesmarcarTodos);
    MarcaNaLista(j.cxGrid2DBTableView1, *j.Q_Romaneio, "ID_NOTA_FISCAL", notas[0], 1);
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "deste mesmo Lote/Recibo?");
    UserClick(j.btnResolve);
  });
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Situacao(notas[i]), "A") << i;
    EXPECT_FALSE(Coluna(notas[i], "NUMERO_PROTOCOLO").empty()) << i;
  }
  EXPECT_EQ(Situacao(notas[3]), "D");
  EXPECT_TRUE(sefaz.Pedidos("NFeConsultaProtocolo").empty());
}

TEST_F(EnvioNativoTest, DecliningTheReceiptResolvesEachInvoiceByItsKey) {
  Configura(0);
  const auto notas = Notas(3);
  sefaz.Responde("NFeRetAutorizacao",
                 [&](const testsupport::TPedidoSefaz&) { return Recibo("105"); });
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) { UserClick(j.btnEnvia); });
  // The authority processed only the first; the last one lost its key.
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = NULL WHERE ID_NOTA_FISCAL = :N",
       {{"N", notas[2]}});
  sefaz.Responde("NFeRetAutorizacao", [&](const testsupport::TPedidoSefaz&) {
    return Recibo("104", {{Coluna(notas[0], "CHAVE_ACESSO")}});
  });
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrNo, "deste mesmo Lote/Recibo?");
    UserClick(j.btnResolve);
    EXPECT_TRUE(LogTem(j, "NFe Resolvida!!")) << Log(j);
    EXPECT_TRUE(LogTem(j, "Código 217")) << Log(j);
  });
  EXPECT_EQ(sefaz.Pedidos("NFeConsultaProtocolo").size(), 2u);
  EXPECT_EQ(Situacao(notas[0]), "A");  // its consultation holds the authorisation
  EXPECT_FALSE(Coluna(notas[0], "NUMERO_PROTOCOLO").empty());
  EXPECT_EQ(Situacao(notas[1]), "D");  // unknown to the authority: back to typing
  EXPECT_EQ(Situacao(notas[2]), "D");
}

TEST_F(EnvioNativoTest, TheAnswerOfEachKindBecomesTheInvoicesSituation) {
  auto* j = Nativo();
  const std::int64_t nota = Notas(1)[0];
  struct Caso {
    const char* forma;  // the window's emission form
    const char* chave;  // tpEmis of the key
    const char* cStat;
    const char* motivo;
    const char* codigo, *situacao, *descricao;
  };
  const std::string base = Coluna(nota, "CHAVE_ACESSO").substr(0, 34);
  const Caso casos[] = {
      {"Normal", "1", "100", "Autorizado o uso da NF-e", "100", "A", "Autorizado o uso da NF-e"},
      {"FS-DA", "5", "999", "NF-e REGISTRADA 999", "999", "P", "NFe emitida em Contingência FS-DA"},
      {"CONTINGENCIA", "1", "999", "REGISTRADA", "999", "P", "MDFe emitido em Contingência"},
      {"DPEC", "4", "124", "DPEC 124 RECEBIDO", "124", "P", "NFe emitida em Contingência DPEC"},
      {"EPEC", "4", "124", "EPEC 124 recebido", "124", "P", "NFe emitida em Contingência EPEC"},
      {"EPEC", "4", "136", "EPEC 124 ENVIADO", "124", "P", "NFe emitida em Contingência EPEC"},
      {"SVC-AN", "6", "124", "EPEC 124 RECEBIDO", "124", "D", "EPEC 124 RECEBIDO"},
      {"Normal", "4", "468",
       "Rejeição: NF-e com Tipo Emissão = 4, sem EPEC correspondente", "468", "D",
       "Rejeição: NF-e com Tipo Emissão = 4, sem EPEC correspondente\rPor Favor Aguarde o "
       "Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe "
       "Novamente."},
  };
  for (const Caso& c : casos) {
    TRetornoManager entrada, r;
    entrada.chaveAcesso = base + c.chave + "12345678" + "9";
    entrada.situacao = c.cStat;
    entrada.descricaoSituacao = c.motivo;
    j->tratarRetornoNFe(static_cast<double>(nota), entrada, r, c.forma);
    EXPECT_EQ(r.codigoRetorno, c.codigo) << c.forma << " " << c.motivo;
    EXPECT_EQ(r.situacao, c.situacao) << c.forma << " " << c.motivo;
    EXPECT_EQ(r.descricaoRetorno, c.descricao) << c.forma << " " << c.motivo;
    EXPECT_EQ(r.EPEC, std::string(c.chave) == "4") << c.forma;
  }
  // A status that is no number is no answer.
  TRetornoManager entrada, r;
  entrada.situacao = "abc";
  EXPECT_THROW(j->tratarRetornoNFe(1, entrada, r, "Normal"), rtl::Exception);
}

TEST_F(EnvioNativoTest, AuthorisedInvoicesAreMailedAndTheirStoredXmlExported) {
  testsupport::FakeSmtpServer smtp;
  // The fake mail server's own port, which no demo row can name.
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET SERVIDOR_SMTP = '127.0.0.1', PORTA_SMTP = :P,"
       " EMAIL_REMETENTE = 'nfe@frigovale.com.br', USUARIO_AUT_SMTP = 'nfe',"
       " SENHA_EMAIL = :S WHERE CODIGO_EMPRESA = :E",
       {{"P", smtp.Port()}, {"S", rtl::StoredSecret("c0rreio")}, {"E", kEmpresa}});
  smtp.RequireLogin("nfe", "c0rreio");
  const auto notas = Notas(2);
  const std::string destinatario = Coluna(notas[0], "ID_ENTIDADE_DESTINATARIO");
  for (const char* email : {"compras@mercado.com.br", "fiscal@mercado.com.br"})
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
         " VALUES (ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :E, 'FA', :M)",
         {{"E", destinatario}, {"M", std::string(email)}});
  Exec("DELETE FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :E",
       {{"E", Coluna(notas[1], "ID_ENTIDADE_DESTINATARIO")}});
  const std::string numero = Coluna(notas[0], "NUMERO_DOCUMENTO");
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
    UserClick(j.btnEnvia);
    EXPECT_EQ(CorDaLinha(j, "! Nota: " + numero + " ! Destinatário :"), clGreen) << Log(j);
    EXPECT_EQ(CorDaLinha(j, "Não  existe email cadastrado para destinatário: "), clRed) << Log(j);
    // The export writes what the database holds; one without XML is skipped by name.
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = NULL WHERE ID_NOTA_FISCAL = :N",
         {{"N", notas[1]}});
    std::filesystem::create_directories(pasta + "/exportados");
    EXPECT_TRUE(j.exportarXMLNFe(Coluna(notas[0], "CHAVE_ACESSO"), pasta + "/exportados",
                                 static_cast<double>(notas[0])));
    EXPECT_FALSE(j.exportarXMLNFe(Coluna(notas[1], "CHAVE_ACESSO"), pasta + "/exportados",
                                  static_cast<double>(notas[1])));
    EXPECT_EQ(CorDaLinha(j, "NF-e " + Coluna(notas[1], "NUMERO_DOCUMENTO") + ": não há XML"),
              clRed);
  });
  const auto emails = smtp.Messages();
  ASSERT_EQ(emails.size(), 2u);
  EXPECT_EQ(emails[0].Recipients, std::vector<std::string>{"compras@mercado.com.br"});
  EXPECT_EQ(emails[1].Recipients, std::vector<std::string>{"fiscal@mercado.com.br"});
  EXPECT_EQ(emails[0].AuthUser, "nfe");
  EXPECT_EQ(emails[0].MailFrom, "nfe@frigovale.com.br");
  const std::string chave = Coluna(notas[0], "CHAVE_ACESSO");
  EXPECT_NE(emails[0].Data.find(chave + ".pdf"), std::string::npos);
  EXPECT_NE(emails[0].Data.find(chave + ".xml"), std::string::npos);
  EXPECT_EQ(LeArquivoTeste(pasta + "/exportados/" + chave + ".xml"), Coluna(notas[0], "ARQUIVO_NFE"));
  EXPECT_FALSE(std::filesystem::exists(pasta + "/exportados/" + Coluna(notas[1], "CHAVE_ACESSO") +
                                       ".xml"));
}

TEST_F(EnvioNativoTest, OnThePurchaseOrderTabEntryAndReturnGoSeparately) {
  const auto notas = Notas(2);
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0 WHERE ID_NOTA_FISCAL = :N",
       {{"N", notas[0]}});
  auto* j = Nativo();
  j->PageControl1->SetActivePage(j->TabSheetOrdemCompra);
  PoeNaChave(1, {notas[0], notas[1]});
  j->Q_NFeSelecionada->Close();
  j->Q_NFeSelecionada->Open();
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de "
                  "Devolução!");
  TRetornoManager r;
  j->enviarLoteNFe(j->Q_NFeSelecionada, r);
  for (std::int64_t n : notas) EXPECT_EQ(Situacao(n), "D");
  EXPECT_TRUE(sefaz.Pedidos("NFeAutorizacao").empty());
}

TEST_F(EnvioNativoTest, AnEpecRegistrationIsFollowedByOneNormalSend) {
  const auto notas = Notas(1);
  NaAbaRomaneio([&](TF_eDoc_Nativo& j) {
    EscolheModo(j, j.comboModo->Items()->IndexOf("EPEC"), "Contingência EPEC");
    // The first of the company's reasons.
    j.ComboBoxMotivoContingencia->UserSelect(0);
    EXPECT_EQ(j.justificativaContingencia(), "Falha de comunicação com a SEFAZ");
    UserClick(j.btnEnvia);
    EXPECT_TRUE(LogTem(j, "Envio NFe...")) << Log(j);
  });
  const auto eventos = sefaz.Pedidos("NFeRecepcaoEvento");
  ASSERT_EQ(eventos.size(), 1u);
  EXPECT_EQ(eventos[0].Autorizador, "AN");
  // The follow-up goes to the authority whatever the kit's mode, once.
  const auto envios = sefaz.Pedidos("NFeAutorizacao");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_EQ(envios[0].Autorizador, "RS");
  EXPECT_EQ(Situacao(notas[0]), "A");
}

}  // namespace
