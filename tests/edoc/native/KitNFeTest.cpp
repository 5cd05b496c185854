// The document kit's NF-e component against the fake tax authority: a lot in the text layout
// converted to enviNFe, validated against the published schemas, signed with a throw-away
// company certificate, sent, its receipt asked until processed and the authorised XML written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/outputs/DanfeNFe.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "platform/print/Code128.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/FakeSmtpServer.h"
#include "platform/edockit/Assinatura.h"
#include "platform/edockit/ConverteTx2.h"
#include "platform/edockit/SpdNFe.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/CertificadoTeste.h"
#include "host/servidores/FakeSefaz.h"
#include "tests/edoc/Esquemas.h"

namespace fs = std::filesystem;

namespace {

std::string Le(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Golden(const std::string& nome) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  return raiz ? Le(std::string(raiz) + "/tests/edoc/golden/" + nome) : std::string();
}

// The golden invoice's key for another number, as the authority checks it: the code and the
// check digit agree with the document's fields.
std::string Chave(const std::string& numero) {
  return testsupport::FakeSefaz::ChaveComDigito("43240111444777000161550010000" + numero +
                                                "100007932");
}

// The golden invoice with another number (and key).
std::string OutraNota(const std::string& tx2, const std::string& numero) {
  std::istringstream in(tx2);
  std::string linha, saida;
  while (std::getline(in, linha)) {
    if (linha.rfind("ID_A03=", 0) == 0)
      linha = "ID_A03=NFe" + Chave(numero);
    else if (linha.rfind("nNF_B08=", 0) == 0)
      linha = "nNF_B08=" + std::to_string(std::stoi(numero));
    else if (linha.rfind("cDV_B23=", 0) == 0)
      linha = "cDV_B23=" + Chave(numero).substr(43);
    saida += linha + "\n";
  }
  return saida;
}

std::string ProtNFe(const std::string& chave, const std::string& cStat) {
  return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><chNFe>" +
         chave + "</chNFe><dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto><nProt>1432400000" +
         chave.substr(34, 5) + "</nProt><cStat>" + cStat +
         "</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
}

class KitNFeTest : public ::testing::Test {
 protected:
  KitNFeTest() : sefaz(certificado.ArquivoAutoridade()) {
    std::string modelo = (fs::temp_directory_path() / "zelta-kitnfe.XXXXXX").string();
    pasta = mkdtemp(modelo.data());
    std::ofstream(pasta + "/nfeConfig.ini") << sefaz.Configuracao(
        "DiretorioXmlDestinatario=" + pasta + "/xml\nDiretorioEsquemas=" + PastaEsquemas() + "\n");
    nfe.LoadConfig(pasta + "/nfeConfig.ini");
    nfe.UF = "RS";
    nfe.CNPJ = "11444777000161";
    nfe.CaminhoCertificado = certificado.ArquivoPfx();
    nfe.SenhaCertificado = certificado.Senha();
  }
  ~KitNFeTest() override {
    std::error_code ec;
    fs::remove_all(pasta, ec);
  }

  std::string Lote() {
    const std::string simples = Golden("nfe_simples.tx2");
    return "NumLote=7\r\n" + OutraNota(simples, "01506") + "\r\n" + OutraNota(simples, "01507");
  }

  testsupport::TCertificadoTeste certificado;
  testsupport::FakeSefaz sefaz;
  edockit::TspdNFe nfe;
  std::string pasta;
};

TEST_F(KitNFeTest, ALotOfTwoIsConvertedSignedSentAndAuthorised) {
  ASSERT_FALSE(Golden("nfe_simples.tx2").empty()) << "ZELTA_SOURCE_DIR not set";
  const std::string xml =
      nfe.ConverterLoteParaXml(Lote(), edockit::TTipoLayout::lkTXTDataSet, "pl_009n");
  EXPECT_EQ(xml.find("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                     "<idLote>7</idLote>"),
            0u);
  EXPECT_NE(xml.find("<infNFe versao=\"4.00\" Id=\"NFe" + Chave("01506") + "\"><ide><cUF>43"),
            std::string::npos);
  EXPECT_NE(xml.find("<det nItem=\"2\"><prod><cProd>8002</cProd>"), std::string::npos);
  EXPECT_NE(xml.find("<ICMS><ICMS00><orig>0</orig><CST>00</CST>"), std::string::npos);
  EXPECT_NE(xml.find("<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"), std::string::npos);
  EXPECT_NE(xml.find("<PIS><PISAliq><CST>01</CST>"), std::string::npos);
  EXPECT_NE(xml.find("<pag><detPag><tPag>15</tPag><vPag>400.00</vPag></detPag></pag>"),
            std::string::npos);

  const std::string assinado = nfe.AssinarNota(xml);
  std::string motivo;
  EXPECT_TRUE(edockit::VerificaAssinaturas(assinado, Le(certificado.ArquivoCertificado()), motivo))
      << motivo;
  EXPECT_EQ(assinado.find('\n', assinado.find("<NFe")), std::string::npos);  // no line breaks
  EXPECT_TRUE(HaEsquemas());
  EXPECT_NO_THROW(nfe.ValidarLote(assinado));

  // A tampered document no longer verifies.
  std::string adulterado = assinado;
  adulterado.replace(adulterado.find("<vNF>400.00</vNF>"), 17, "<vNF>40.00</vNF>");
  EXPECT_FALSE(
      edockit::VerificaAssinaturas(adulterado, Le(certificado.ArquivoCertificado()), motivo));

  sefaz.Responde("NFeAutorizacao", [](const testsupport::TPedidoSefaz&) {
    return std::string(
        "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
        "<verAplic>FAKE</verAplic><cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo>"
        "<cUF>43</cUF><dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto><infRec>"
        "<nRec>431000000000077</nRec><tMed>1</tMed></infRec></retEnviNFe>");
  });
  int consultas = 0;
  sefaz.Responde("NFeRetAutorizacao", [&](const testsupport::TPedidoSefaz&) {
    const bool processado = ++consultas > 1;
    std::string r =
        "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
        "<tpAmb>2</tpAmb><verAplic>FAKE</verAplic><nRec>431000000000077</nRec><cStat>" +
        std::string(processado ? "104</cStat><xMotivo>Lote processado"
                               : "105</cStat><xMotivo>Lote em processamento") +
        "</xMotivo><cUF>43</cUF><dhRecbto>2024-05-10T14:30:05-03:00</dhRecbto>";
    if (processado) r += ProtNFe(Chave("01506"), "100") + ProtNFe(Chave("01507"), "100");
    return r + "</retConsReciNFe>";
  });

  TRetornoManager envio;
  LerRetornoRecibo(nfe.EnviarNF("1", assinado, false), envio);
  EXPECT_EQ(envio.situacao, "103");
  EXPECT_EQ(envio.recibo, "431000000000077");
  const auto enviados = sefaz.Pedidos("NFeAutorizacao");
  ASSERT_EQ(enviados.size(), 1u);
  EXPECT_EQ(enviados[0].Autorizador, "RS");
  EXPECT_TRUE(enviados[0].Assinada);
  EXPECT_TRUE(enviados[0].AssinaturaValida) << enviados[0].MotivoAssinatura;
  EXPECT_NE(enviados[0].Mensagem.find("<idLote>1</idLote><indSinc>0</indSinc>"), std::string::npos);

  TRetornoRecibo recibo;
  LerRetornoReciboNFe(nfe.ConsultarRecibo(envio.recibo), 2, recibo);
  EXPECT_EQ(recibo.cStat, "105");
  EXPECT_FALSE(fs::exists(pasta + "/xml/" + Chave("01506") + "-nfe.xml"));
  LerRetornoReciboNFe(nfe.ConsultarRecibo(envio.recibo), 2, recibo);
  EXPECT_EQ(recibo.cStat, "104");
  ASSERT_EQ(recibo.protNFe.size(), 2u);
  EXPECT_EQ(recibo.protNFe[1].chaveAcesso, Chave("01507"));
  for (const char* numero : {"01506", "01507"}) {
    const std::string proc = Le(pasta + "/xml/" + Chave(numero) + "-nfe.xml");
    ASSERT_FALSE(proc.empty()) << numero;
    EXPECT_NE(proc.find("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                        "<NFe"),
              std::string::npos);
    EXPECT_NE(proc.find("<chNFe>" + Chave(numero) + "</chNFe>"), std::string::npos);
    EXPECT_TRUE(edockit::VerificaAssinaturas(proc, Le(certificado.ArquivoCertificado()), motivo))
        << motivo;
    TRetornoManager consulta;
    LerRetornoConsultaDFe(proc, consulta);
    EXPECT_EQ(consulta.situacao, "100");
    EXPECT_EQ(consulta.chaveAcesso, Chave(numero));
  }

  // The DANFE of the first one, and the e-mail with it and the XML.
  const std::string xmlAutorizado = pasta + "/xml/" + Chave("01506") + "-nfe.xml";
  const std::string pdf = pasta + "/danfe.pdf";
  EXPECT_THROW(nfe.ExportarDanfe("1", Le(xmlAutorizado), pdf, ""), rtl::Exception);
  nfe.GeradorDanfe = ExportaDanfe;
  nfe.ExportarDanfe("1", Le(xmlAutorizado), pdf, "");
  const std::string texto = CommandOutput("pdftotext -layout '" + pdf + "' -");
  for (const std::string& trecho :
       {ChaveFormatada(Chave("01506")), std::string("Nº 000.001.506"), std::string("SÉRIE 1"),
        std::string("PRODUTO 01"), std::string("PRODUTO 02"), std::string("SEM VALOR FISCAL"),
        std::string("11.444.777/0001-61"), std::string("Mercadoria conservada sob refrigeração"),
        std::string("400,00")})
    EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
  CommandOutput("pdftoppm -r 300 -png -f 1 -l 1 '" + pdf + "' '" + pasta + "/danfe'");
  const std::string lido = CommandOutput("zbarimg --quiet --raw '" + pasta + "/danfe-1.png'");
  if (const char* telas = std::getenv("ZELTA_SCREENSHOTS"); telas && *telas) {
    fs::create_directories(telas);
    fs::copy_file(pasta + "/danfe-1.png", std::string(telas) + "/danfe.png",
                  fs::copy_options::overwrite_existing);
  }
  EXPECT_EQ(rtl::Trim(lido), Chave("01506"));
  EXPECT_EQ(texto.find("400.00"), std::string::npos) << texto;
  // A stored XML that lost its items gives no DANFE at all.
  std::string semItens = Le(xmlAutorizado);
  for (size_t i; (i = semItens.find("<det ")) != std::string::npos;)
    semItens.erase(i, semItens.find("</det>", i) + 6 - i);
  EXPECT_THROW(nfe.ExportarDanfe("1", semItens, pasta + "/vazia.pdf", ""), rtl::Exception);
  EXPECT_FALSE(fs::exists(pasta + "/vazia.pdf"));

  testsupport::FakeSmtpServer smtp;
  nfe.EmailSettings.ServidorSmtp = "127.0.0.1";
  nfe.EmailSettings.Porta = smtp.Port();
  nfe.EmailSettings.Remetente = "nfe@frigovale.com.br";
  nfe.EmailSettings.Destinatario = "compras@mercado.com.br";
  nfe.EmailSettings.Assunto = "NOTA FISCAL ELETRÔNICA : 1506";
  nfe.EmailSettings.Mensagem = "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica";
  nfe.EnviarNotaDestinatarioAnexos(pdf, xmlAutorizado);
  const auto emails = smtp.Messages();
  ASSERT_EQ(emails.size(), 1u);
  EXPECT_EQ(emails[0].Recipients, std::vector<std::string>{"compras@mercado.com.br"});
  EXPECT_NE(emails[0].Data.find("danfe.pdf"), std::string::npos);
  EXPECT_NE(emails[0].Data.find(Chave("01506") + "-nfe.xml"), std::string::npos);
}

// The XML keeps the dot; the printed document reads in the Brazilian form, with the XML's own
// decimal places.
TEST(ValorDanfeTest, DecimalsOfTheXmlAsTheDanfePrintsThem) {
  const std::pair<const char*, const char*> casos[] = {
      {"200.00", "200,00"},         {"10.0000", "10,0000"},  {"1234.56", "1.234,56"},
      {"1234567.8912", "1.234.567,8912"}, {"0.00", "0,00"}, {"-1500.50", "-1.500,50"},
      {"15", "15"},                 {"", ""},                {"abc", "abc"},
      {"1.2.3", "1.2.3"}};
  for (auto [xml, impresso] : casos) EXPECT_EQ(ValorDanfe(xml), impresso) << xml;
}

TEST(Code128Test, EverySymbolIsElevenModulesAndTheKeyIsEncodedInSetC) {
  const std::string barras = print::Code128C("43240111444777000161550010000015061000396086");
  // Start, 22 pairs and the check symbol of 6 elements each, stop of 7: 11 modules a symbol
  // and 13 for the stop.
  ASSERT_EQ(barras.size(), 24u * 6 + 7);
  int modulos = 0;
  for (char c : barras) modulos += c - 'a' + 1;
  EXPECT_EQ(modulos, 24 * 11 + 13);
  EXPECT_EQ(barras.substr(0, 6), "baabcb");  // start C: 2 1 1 2 3 2
  EXPECT_THROW(print::Code128C("123"), rtl::Exception);
  EXPECT_THROW(print::Code128C("12a4"), rtl::Exception);
}

TEST_F(KitNFeTest, ADocumentChangedAfterSigningIsRejectedByTheAuthority) {
  ASSERT_FALSE(Golden("nfe_simples.tx2").empty()) << "ZELTA_SOURCE_DIR not set";
  sefaz.SimulaAutorizacao();
  std::string assinado =
      nfe.AssinarNota(nfe.ConverterLoteParaXml(Lote(), edockit::TTipoLayout::lkTXTDataSet, "pl_009n"));
  // The second document's total changed once signed; the first is left as it was.
  const size_t segunda = assinado.find("<NFe", assinado.find("<NFe") + 4);
  assinado.replace(assinado.find("<vNF>400.00</vNF>", segunda), 17, "<vNF>40.00</vNF>");
  TRetornoManager envio;
  LerRetornoRecibo(nfe.EnviarNF("1", assinado, false), envio);
  ASSERT_EQ(envio.situacao, "103");
  TRetornoRecibo recibo;
  LerRetornoReciboNFe(nfe.ConsultarRecibo(envio.recibo), 2, recibo);
  ASSERT_EQ(recibo.protNFe.size(), 2u);
  EXPECT_EQ(recibo.protNFe[0].chaveAcesso, Chave("01506"));
  EXPECT_EQ(recibo.protNFe[0].situacao, "100");
  EXPECT_EQ(recibo.protNFe[1].situacao, "297");
  EXPECT_TRUE(recibo.protNFe[1].protocolo.empty());
  EXPECT_TRUE(fs::exists(pasta + "/xml/" + Chave("01506") + "-nfe.xml"));
  EXPECT_FALSE(fs::exists(pasta + "/xml/" + Chave("01507") + "-nfe.xml"));
}

TEST_F(KitNFeTest, EveryGoldenInvoiceConvertsAndSignsWithinTheSchema) {
  ASSERT_TRUE(HaEsquemas());
  const std::pair<const char*, const char*> casos[] = {
      {"nfe_simples.tx2", ""},
      {"nfe_parcelada.tx2", ""},
      {"nfe_importacao.tx2", ""},
      {"nfe_exportacao.tx2", ""},
      {"nfe_cartao_intermediador.tx2", ""},
  };
  for (const auto& [nome, erro] : casos) {
    const std::string tx2 = Golden(nome);
    ASSERT_FALSE(tx2.empty()) << nome;
    std::string mensagem;
    try {
      nfe.ValidarLote(nfe.AssinarNota(
          nfe.ConverterLoteParaXml(tx2, edockit::TTipoLayout::lkTXTDataSet, "pl_009n")));
    } catch (const rtl::Exception& e) {
      mensagem = e.what();
    }
    if (*erro == '\0')
      EXPECT_EQ(mensagem, "") << nome;
    else
      EXPECT_NE(mensagem.find(erro), std::string::npos) << nome << ": " << mensagem;
  }
}

TEST_F(KitNFeTest, TextThatIsNoLayoutIsRefused) {
  const std::pair<const char*, const char*> casos[] = {
      {"INCLUIR\nxyz_Q99=1\nSALVAR\n", "xyz_Q99"},
      {"INCLUIR\ncUF_B02=43\n", "SALVAR"},
      {"INCLUIR\nINCLUIRITEM\nnItem_H02=1\nSALVAR\n", "Grupo aberto"},
      {"INCLUIR\nINCLUIRITEM\nnItem_H02=1\nCST_N12=77\nSALVARITEM\nSALVAR\n", "CST \"77\""},
  };
  for (const auto& [texto, trecho] : casos) {
    try {
      edockit::ConverteLoteTx2ParaXml(texto);
      ADD_FAILURE() << texto;
    } catch (const rtl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(trecho), std::string::npos) << e.what();
    }
  }
  // Text values are escaped, never read as markup.
  const std::string xml =
      edockit::ConverteLoteTx2ParaXml("INCLUIR\nID_A03=NFe1\nxNome_C03=A & B <Ltda>\nSALVAR\n");
  EXPECT_NE(xml.find("<emit><xNome>A &amp; B &lt;Ltda&gt;</xNome></emit>"), std::string::npos);
}

TEST_F(KitNFeTest, ContingencyModesAndQueriesReachTheirServices) {
  nfe.ModoOperacao = edockit::TModoOperacao::moSVCAN;
  sefaz.Responde("NFeConsultaProtocolo", [](const testsupport::TPedidoSefaz&) {
    return std::string(
        "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
        "versao=\"4.00\"><cStat>217</cStat><xMotivo>NF-e nao consta na base de "
        "dados da SEFAZ</xMotivo></retConsSitNFe>");
  });
  TRetornoManager r;
  LerRetornoSefaz(nfe.ConsultarNF(Chave("01506")), r);
  EXPECT_EQ(r.situacao, "217");
  const auto pedidos = sefaz.Pedidos("NFeConsultaProtocolo");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Autorizador, "SVC-AN");
  EXPECT_NE(pedidos[0].Mensagem.find("<chNFe>" + Chave("01506") + "</chNFe>"), std::string::npos);
  // No address for a service: a clear message, nothing sent.
  nfe.UF = "XX";
  nfe.ModoOperacao = edockit::TModoOperacao::moNormal;
  EXPECT_THROW(nfe.StatusDoServico(), rtl::Exception);
}

// An authority of one environment (the demo's serves homologation) refuses a message of the
// other, whatever it asks, and answers its own environment's.
TEST_F(KitNFeTest, AnAuthorityRefusesAMessageOfTheOtherEnvironment) {
  sefaz.ServeAmbiente(2);
  sefaz.SimulaAutorizacao();
  struct TCaso {
    edockit::TAmbiente ambiente;
    const char* cStat;
  };
  for (const TCaso& c : {TCaso{edockit::TAmbiente::akProducao, "252"},
                         TCaso{edockit::TAmbiente::akHomologacao, "217"}}) {
    SCOPED_TRACE(c.cStat);
    nfe.Ambiente = c.ambiente;
    TRetornoManager r;
    LerRetornoSefaz(nfe.ConsultarNF(Chave("01506")), r);
    EXPECT_EQ(r.situacao, c.cStat);
  }
}

TEST_F(KitNFeTest, CancellationEventAndNumberVoiding) {
  nfe.CNPJ = "11444777000161";
  sefaz.Responde("NFeRecepcaoEvento", [](const testsupport::TPedidoSefaz& p) {
    const size_t c = p.Mensagem.find("<chNFe>");
    const std::string chave = p.Mensagem.substr(c + 7, 44);
    return "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
           "<idLote>1</idLote><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cOrgao>43</cOrgao>"
           "<cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo>"
           "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>"
           "<cOrgao>43</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e"
           "</xMotivo><chNFe>" +
           chave +
           "</chNFe><tpEvento>110111</tpEvento><xEvento>Cancelamento registrado</xEvento>"
           "<nSeqEvento>1</nSeqEvento><dhRegEvento>2024-05-13T11:12:13-03:00</dhRegEvento>"
           "<nProt>143240000000099</nProt></infEvento></retEvento></retEnvEvento>";
  });
  TRetornoManager evento;
  LerRetornoEvento(nfe.CancelarNFeEvento(Chave("01506"), "143240000001506", "1", "-03:00", 1,
                                         "2024-05-13T11:10:00", "Erro de digitação & valor"),
                   evento);
  EXPECT_EQ(evento.codigoRetorno, "135");
  EXPECT_EQ(evento.descricaoRetorno,
            "Evento registrado e vinculado a NF-e. Cancelamento registrado");
  EXPECT_EQ(evento.protocoloCancelamento, "143240000000099");
  const auto pedidos = sefaz.Pedidos("NFeRecepcaoEvento");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0].AssinaturaValida) << pedidos[0].MotivoAssinatura;
  const std::string& m = pedidos[0].Mensagem;
  EXPECT_NE(m.find("<infEvento Id=\"ID110111" + Chave("01506") + "01\">"), std::string::npos);
  EXPECT_NE(m.find("<dhEvento>2024-05-13T11:10:00-03:00</dhEvento>"), std::string::npos);
  EXPECT_NE(m.find("<xJust>Erro de digitação &amp; valor</xJust>"), std::string::npos);
  EXPECT_TRUE(HaEsquemas());
  EXPECT_NO_THROW(edockit::ValidaXml(
      m, PastaEsquemas() + "/../evento-cancelamento-110111/envEventoCancNFe_v1.00.xsd"));
  const std::string caneve = Le(pasta + "/xml/" + Chave("01506") + "-caneve.xml");
  EXPECT_NE(caneve.find("<procEventoNFe"), std::string::npos);
  TRetornoManager consulta;
  LerRetornoSefaz("<retConsSitNFe><cStat>101</cStat>" +
                      caneve.substr(caneve.find("<procEventoNFe")) + "</retConsSitNFe>",
                  consulta);
  EXPECT_EQ(consulta.protocoloCancelamento, "143240000000099");
  EXPECT_EQ(consulta.dataCancelamento, "13/05/2024 11:12:13");

  sefaz.Responde("NFeInutilizacao", [](const testsupport::TPedidoSefaz&) {
    return std::string(
        "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infInut>"
        "<tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cStat>102</cStat><xMotivo>Inutilizacao de "
        "numero homologado</xMotivo><cUF>43</cUF><dhRecbto>2024-05-16T16:17:18-03:00</dhRecbto>"
        "<nProt>143240000000100</nProt></infInut></retInutNFe>");
  });
  TRetornoManager inut;
  LerRetornoInutilizacao(nfe.InutilizarNF("24", "11444777000161", "55", "1", "1510", "1512",
                                          "Falha no sistema de faturamento"),
                         inut);
  EXPECT_EQ(inut.codigoRetorno, "102");
  EXPECT_EQ(inut.protocolo, "143240000000100");
  const auto inutilizacoes = sefaz.Pedidos("NFeInutilizacao");
  ASSERT_EQ(inutilizacoes.size(), 1u);
  EXPECT_TRUE(inutilizacoes[0].AssinaturaValida) << inutilizacoes[0].MotivoAssinatura;
  EXPECT_NE(inutilizacoes[0].Mensagem.find(
                "<infInut Id=\"ID43241144477700016155001000001510000001512\">"),
            std::string::npos);
  EXPECT_NO_THROW(
      edockit::ValidaXml(inutilizacoes[0].Mensagem, PastaEsquemas() + "/inutNFe_v4.00.xsd"));
}

TEST_F(KitNFeTest, EpecRegistersEachDocumentWithTheNationalService) {
  ASSERT_FALSE(Golden("nfe_simples.tx2").empty()) << "ZELTA_SOURCE_DIR not set";
  nfe.ModoOperacao = edockit::TModoOperacao::moEPEC;
  sefaz.Responde("NFeRecepcaoEvento", [](const testsupport::TPedidoSefaz& p) {
    const size_t c = p.Mensagem.find("<chNFe>");
    return "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
           "<idLote>1</idLote><tpAmb>2</tpAmb><verAplic>AN</verAplic><cOrgao>91</cOrgao>"
           "<cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo><retEvento "
           "versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>AN</verAplic><cOrgao>91"
           "</cOrgao><cStat>136</cStat><xMotivo>Evento registrado, mas nao vinculado a NF-e"
           "</xMotivo><chNFe>" +
           p.Mensagem.substr(c + 7, 44) +
           "</chNFe><tpEvento>110140</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>"
           "2024-05-10T15:00:00-03:00</dhRegEvento><nProt>891240000000001</nProt></infEvento>"
           "</retEvento></retEnvEvento>";
  });
  const std::string assinado = nfe.AssinarNota(
      nfe.ConverterLoteParaXml(Lote(), edockit::TTipoLayout::lkTXTDataSet, "pl_009n"));
  TRetornoManager envio;
  LerRetornoRecibo(nfe.EnviarNF("1", assinado, false), envio);
  EXPECT_EQ(envio.situacao, "103");
  ASSERT_EQ(envio.recibo.size(), 15u);
  const auto eventos = sefaz.Pedidos("NFeRecepcaoEvento");
  ASSERT_EQ(eventos.size(), 2u);
  EXPECT_EQ(eventos[0].Autorizador, "AN");
  EXPECT_TRUE(eventos[0].AssinaturaValida) << eventos[0].MotivoAssinatura;
  EXPECT_NE(eventos[0].Mensagem.find("<tpEvento>110140</tpEvento>"), std::string::npos);
  EXPECT_TRUE(sefaz.Pedidos("NFeAutorizacao").empty());
  EXPECT_TRUE(HaEsquemas());
  const std::string esquemaEpec = PastaEsquemas() + "/../evento-epec-110140/envEPEC_v1.00.xsd";
  for (const auto& e : eventos) EXPECT_NO_THROW(edockit::ValidaXml(e.Mensagem, esquemaEpec));

  TRetornoRecibo recibo;
  LerRetornoReciboNFe(nfe.ConsultarRecibo(envio.recibo), 2, recibo);
  EXPECT_EQ(recibo.cStat, "104");
  ASSERT_EQ(recibo.protNFe.size(), 2u);
  for (const TRetornoManager& p : recibo.protNFe) {
    EXPECT_EQ(p.situacao, "124");
    EXPECT_EQ(p.protocolo, "891240000000001");
    // What the window's contingency rule looks for in the reason.
    const std::string motivo = rtl::UpperCase(p.descricaoSituacao);
    EXPECT_NE(motivo.find("EPEC"), std::string::npos) << motivo;
    EXPECT_NE(motivo.find("124"), std::string::npos);
    EXPECT_NE(motivo.find("RECEBIDO"), std::string::npos);
  }

  // The follow-up of one document after its EPEC goes to the authority whatever the mode.
  sefaz.Responde("NFeAutorizacao", [](const testsupport::TPedidoSefaz&) {
    return std::string(
        "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><cStat>103"
        "</cStat><xMotivo>Lote recebido com sucesso</xMotivo><infRec><nRec>431000000000078"
        "</nRec></infRec></retEnviNFe>");
  });
  const std::string individual = nfe.AssinarNota(
      nfe.ConverterLoteParaXml(OutraNota(Golden("nfe_simples.tx2"), "01506") + "ignorarmodo=true\n",
                               edockit::TTipoLayout::lkTXTDataSet, "pl_009"));
  LerRetornoRecibo(nfe.EnviarNF("1", individual, false), envio);
  EXPECT_EQ(envio.recibo, "431000000000078");
  ASSERT_EQ(sefaz.Pedidos("NFeAutorizacao").size(), 1u);
  EXPECT_EQ(sefaz.Pedidos("NFeAutorizacao")[0].Autorizador, "RS");
}

TEST_F(KitNFeTest, WithoutTheSchemaPackageTheLayoutsStructureIsChecked) {
  ASSERT_FALSE(Golden("nfe_simples.tx2").empty()) << "ZELTA_SOURCE_DIR not set";
  nfe.DiretorioEsquemas.clear();
  const std::string assinado = nfe.AssinarNota(
      nfe.ConverterLoteParaXml(Lote(), edockit::TTipoLayout::lkTXTDataSet, "pl_009n"));
  EXPECT_NO_THROW(nfe.ValidarLote(assinado));
  auto troca = [&assinado](const std::string& de, const std::string& para) {
    std::string r = assinado;
    r.replace(r.find(de), de.size(), para);
    return r;
  };
  const size_t ide = assinado.find("<ide>");
  const size_t emit = assinado.find("<emit>");
  const size_t fimEmit = assinado.find("</emit>") + 7;
  std::string foraDeOrdem = assinado;
  const std::string blocoIde = assinado.substr(ide, emit - ide);
  const std::string blocoEmit = assinado.substr(emit, fimEmit - emit);
  foraDeOrdem.replace(ide, fimEmit - ide, blocoEmit + blocoIde);
  std::string semAssinatura = assinado;
  const size_t sig = semAssinatura.find("<Signature");
  semAssinatura.erase(sig, semAssinatura.find("</Signature>") + 12 - sig);
  const std::pair<std::string, std::string> casos[] = {
      {foraDeOrdem, "fora de ordem"},
      {troca("<ide>", blocoIde + "<ide>"), "mais de 1"},
      {semAssinatura, "Signature"},
      {troca("Id=\"NFe" + Chave("01506"), "Id=\"NFe123"), "Id do infNFe"},
      {troca("<transp>", "<transportadora/><transp>"), "não pertence"},
      {troca("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "<enviNFe xmlns=\"urn:x\""),
       "raiz"},
  };
  for (const auto& [xml, trecho] : casos) {
    try {
      nfe.ValidarLote(xml);
      ADD_FAILURE() << trecho;
    } catch (const rtl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(trecho), std::string::npos) << e.what();
    }
  }
}

// What was opened is kept between documents, but never past a replaced file or a wrong
// password: a signature always verifies against the certificate the file holds now.
TEST(CertificadoKitTest, AReplacedFileOrAWrongPasswordIsOpenedAnew) {
  testsupport::TCertificadoTeste primeiro(365, "s3nha-um", "PRIMEIRA EMPRESA LTDA:87412356000110");
  testsupport::TCertificadoTeste segundo(365, "s3nha-dois", "SEGUNDA EMPRESA LTDA:87412356000110");
  const std::string caminho = primeiro.Pasta() + "/em-uso.pfx";
  fs::copy_file(primeiro.ArquivoPfx(), caminho);
  const std::string evento =
      "<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
      "<infEvento Id=\"ID1101114324011144477700016155001000002000100039608901\">"
      "<cOrgao>43</cOrgao></infEvento></evento>";
  for (int vez = 0; vez < 2; ++vez) {
    const edockit::TCertificado c = edockit::AbreCertificado(caminho, "s3nha-um");
    EXPECT_NE(c.Titular.find("PRIMEIRA EMPRESA"), std::string::npos) << c.Titular;
    std::string motivo;
    EXPECT_TRUE(edockit::VerificaAssinaturas(edockit::AssinaXml(evento, "infEvento", c, "s3nha-um"),
                                             Le(primeiro.ArquivoCertificado()), motivo))
        << motivo;
  }
  EXPECT_THROW(edockit::AbreCertificado(caminho, "s3nha-dois"), rtl::Exception);

  fs::copy_file(segundo.ArquivoPfx(), caminho, fs::copy_options::overwrite_existing);
  EXPECT_THROW(edockit::AbreCertificado(caminho, "s3nha-um"), rtl::Exception);
  const edockit::TCertificado c = edockit::AbreCertificado(caminho, "s3nha-dois");
  EXPECT_NE(c.Titular.find("SEGUNDA EMPRESA"), std::string::npos) << c.Titular;
  const std::string assinado = edockit::AssinaXml(evento, "infEvento", c, "s3nha-dois");
  std::string motivo;
  EXPECT_TRUE(edockit::VerificaAssinaturas(assinado, Le(segundo.ArquivoCertificado()), motivo))
      << motivo;
  EXPECT_FALSE(edockit::VerificaAssinaturas(assinado, Le(primeiro.ArquivoCertificado()), motivo));
}

}  // namespace
