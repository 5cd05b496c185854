// The kit's national distribution (NF-e by key, CT-e by NSU), the unpacking of its docZip and
// the CT-e taker's disagreement, through the real components against the fake authority.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "platform/edockit/SpdCTe.h"
#include "platform/edockit/SpdNFe.h"
#include "platform/net/Base64.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/CertificadoTeste.h"
#include "host/servidores/FakeSefaz.h"

namespace fs = std::filesystem;
using testsupport::FakeSefaz;

namespace {

constexpr const char* kEmpresa = "11444777000161";
constexpr const char* kFornecedor = "87412356000110";
constexpr const char* kOutraEmpresa = "33000167000101";

std::string Chave(const char* modelo, const char* numero) {
  return FakeSefaz::ChaveComDigito(std::string("432405") + kFornecedor + modelo + "001" + numero +
                                   "112345678");
}

std::string NfeProc(const std::string& chave) {
  return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe "
         "Id=\"NFe" +
         chave +
         "\" versao=\"4.00\"><ide><dhEmi>2024-05-09T10:00:00-03:00</dhEmi><tpNF>1</tpNF></ide>"
         "<emit><CNPJ>" +
         kFornecedor +
         "</CNPJ><xNome>FORNECEDOR DE TESTE LTDA</xNome><IE>0240012345</IE></emit>"
         "<total><ICMSTot><vNF>1500.00</vNF></ICMSTot></total></infNFe></NFe><protNFe "
         "versao=\"4.00\"><infProt><chNFe>" +
         chave +
         "</chNFe><dhRecbto>2024-05-09T10:01:00-03:00</dhRecbto><nProt>143240000012345</nProt>"
         "<digVal>ZGlnZXN0</digVal><cStat>100</cStat></infProt></protNFe></nfeProc>";
}

std::string CteProc(const std::string& chave, const std::string& protocolo) {
  return "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte "
         "Id=\"CTe" +
         chave + "\" versao=\"4.00\"/></CTe><protCTe versao=\"4.00\"><infProt><chCTe>" + chave +
         "</chCTe><nProt>" + protocolo + "</nProt><cStat>100</cStat></infProt></protCTe></cteProc>";
}

struct TRetorno {
  std::string cStat, xMotivo;
  std::vector<std::pair<std::string, std::string>> docZips;  // schema, docZip
};

TRetorno Le(const std::string& resposta) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(resposta.c_str())) << resposta;
  const pugi::xml_node raiz = doc.document_element();
  TRetorno r{raiz.child_value("cStat"), raiz.child_value("xMotivo"), {}};
  for (pugi::xml_node d : raiz.child("loteDistDFeInt").children("docZip"))
    r.docZips.emplace_back(d.attribute("schema").value(), d.child_value());
  return r;
}

std::string Campo(const std::string& xml, const char* nome) {
  std::string valor;
  ExtraiTextoEntre(xml, std::string("<") + nome, std::string("</") + nome, valor);
  const size_t fim = valor.find('>');
  return fim == std::string::npos ? valor : valor.substr(fim + 1);
}

class KitDistribuicao : public ::testing::Test {
 protected:
  KitDistribuicao() : sefaz(certificado.ArquivoAutoridade()) {
    std::string modelo = (fs::temp_directory_path() / "zelta-kitdist.XXXXXX").string();
    pasta = mkdtemp(modelo.data());
    std::ofstream(pasta + "/kit.ini") << sefaz.Configuracao();
    for (edockit::TspdComponente* c : {static_cast<edockit::TspdComponente*>(&nfe),
                                       static_cast<edockit::TspdComponente*>(&cte)}) {
      c->LoadConfig(pasta + "/kit.ini");
      c->UF = "RS";
      c->CNPJ = kEmpresa;
      c->CaminhoCertificado = certificado.ArquivoPfx();
      c->SenhaCertificado = certificado.Senha();
    }
    sefaz.SimulaAutorizacao();
    sefaz.SimulaCTe();
  }
  ~KitDistribuicao() override {
    std::error_code ec;
    fs::remove_all(pasta, ec);
  }
  TRetorno Consulta(const std::string& chave, const std::string& cnpj = kEmpresa) {
    return Le(nfe.ConsultarDistribuicaoDFeChave("43", cnpj, chave));
  }
  std::string Manifesta(const std::string& chave) {
    const std::string r = nfe.EnviarManifestacaoDestinatario(2, chave, "91", "-03:00", 1,
                                                             "2024-05-11T09:00:00", "", kEmpresa);
    return Campo(r.substr(r.find("<retEvento ")), "cStat");  // the event's, not the lot's
  }

  testsupport::TCertificadoTeste certificado;
  FakeSefaz sefaz;
  edockit::TspdNFe nfe;
  edockit::TspdCTe cte;
  std::string pasta;
};

TEST_F(KitDistribuicao, AnAddressedNFeIsASummaryUntilTheRecipientManifestsAndWholeAfter) {
  const std::string chave = Chave("55", "000001234");
  sefaz.ArmazenaNFeDestinada(chave, NfeProc(chave), kEmpresa);

  TRetorno antes = Consulta(chave);
  EXPECT_EQ(antes.cStat, "138");
  ASSERT_EQ(antes.docZips.size(), 1u);
  EXPECT_EQ(antes.docZips[0].first, "resNFe_v1.01.xsd");
  const std::string resumo = nfe.DescompactarXMLZip(antes.docZips[0].second);
  EXPECT_EQ(Campo(resumo, "chNFe"), chave);
  EXPECT_EQ(Campo(resumo, "nProt"), "143240000012345");
  EXPECT_EQ(Campo(resumo, "vNF"), "1500.00");
  // The parser the intake reads with sees the summary's situation.
  TRetornoManager lido;
  LerRetornoConsultaDFe(resumo, lido);
  EXPECT_EQ(lido.situacao, "1");

  // The published request: not signed, to the national service, the key alone.
  const std::vector<testsupport::TPedidoSefaz> pedidos = sefaz.Pedidos("NFeDistribuicaoDFe");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Autorizador, "AN");
  EXPECT_EQ(pedidos[0].Acao,
            "http://www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe/nfeDistDFeInteresse");
  EXPECT_FALSE(pedidos[0].Assinada);
  EXPECT_NE(pedidos[0].Mensagem.find("versao=\"1.01\""), std::string::npos);
  EXPECT_NE(pedidos[0].Mensagem.find("<tpAmb>2</tpAmb><cUFAutor>43</cUFAutor><CNPJ>" +
                                     std::string(kEmpresa) + "</CNPJ><consChNFe><chNFe>" + chave +
                                     "</chNFe></consChNFe>"),
            std::string::npos)
      << pedidos[0].Mensagem;

  EXPECT_EQ(Manifesta(chave), "135");
  EXPECT_EQ(Manifesta(chave), "573") << "a second identical event is a duplicate";

  TRetorno depois = Consulta(chave);
  EXPECT_EQ(depois.cStat, "138");
  ASSERT_EQ(depois.docZips.size(), 1u);
  EXPECT_EQ(depois.docZips[0].first, "procNFe_v4.00.xsd");
  EXPECT_EQ(nfe.DescompactarXMLZip(depois.docZips[0].second), NfeProc(chave));
  std::string docZip;
  LerDocZipDistribuicao(nfe.ConsultarDistribuicaoDFeChave("43", kEmpresa, chave), docZip);
  EXPECT_EQ(docZip, depois.docZips[0].second);
}

TEST_F(KitDistribuicao, TheAuthoritysRefusalsOfADownload) {
  const std::string chave = Chave("55", "000001235");
  const std::string xml = NfeProc(chave);
  struct Caso {
    const char* nome;
    std::function<void(FakeSefaz&)> prepara;
    const char* cnpj;
    const char* cStat;
    const char* xMotivo;
  };
  const Caso casos[] = {
      {"unknown key", [](FakeSefaz&) {}, kEmpresa, "137", "Nenhum documento localizado"},
      {"another company", [&](FakeSefaz& f) { f.ArmazenaNFeDestinada(chave, xml, kEmpresa); },
       kOutraEmpresa, "640",
       "Rejeição: CNPJ/CPF do interessado não possui permissão para consultar esta NF-e"},
      {"no manifestation yet",
       [&](FakeSefaz& f) {
         f.ArmazenaNFeDestinada(chave, xml, kEmpresa);
         f.ExigeManifestacaoParaDownload(true);
       },
       kEmpresa, "633",
       "Rejeição: NF-e indisponível para download devido a ausência de Manifestação do "
       "Destinatário"},
      {"cancelled",
       [&](FakeSefaz& f) {
         f.RecebeNFe(chave, "143240000054321", kEmpresa);
         f.CancelaNFe(chave);
       },
       kEmpresa, "653", "Rejeição: NF-e cancelada, arquivo indisponível para download"},
      {"too many requests",
       [&](FakeSefaz& f) {
         f.ArmazenaNFeDestinada(chave, xml, kEmpresa);
         f.ForcaRespostaDistribuicao("656");
       },
       kEmpresa, "656", "Rejeição: Consumo Indevido"},
      {"no document, as scripted",
       [&](FakeSefaz& f) {
         f.ArmazenaNFeDestinada(chave, xml, kEmpresa);
         f.ForcaRespostaDistribuicao("137");
       },
       kEmpresa, "137", "Nenhum documento localizado"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    FakeSefaz fake(certificado.ArquivoAutoridade());
    std::ofstream(pasta + "/caso.ini") << fake.Configuracao();
    nfe.LoadConfig(pasta + "/caso.ini");
    c.prepara(fake);
    const TRetorno r = Consulta(chave, c.cnpj);
    EXPECT_EQ(r.cStat, c.cStat);
    EXPECT_EQ(r.xMotivo, c.xMotivo);
    EXPECT_TRUE(r.docZips.empty());
  }
}

TEST_F(KitDistribuicao, TextThatWouldChangeTheMessageIsRefusedBeforeSending) {
  EXPECT_THROW(nfe.ConsultarDistribuicaoDFeChave("43", kEmpresa, "4324</chNFe>"), rtl::Exception);
  EXPECT_THROW(nfe.ConsultarDistribuicaoDFeChave("43", "1144477<", Chave("55", "000001236")),
               rtl::Exception);
  EXPECT_THROW(
      cte.ConsultarDistribuicaoDFe("4x", kEmpresa, "1", edockit::TspdCTe::TTipoNsu::kUltimoNsu),
      rtl::Exception);
  EXPECT_THROW(cte.ConsultarDistribuicaoDFe("43", kEmpresa, "1<",
                                            edockit::TspdCTe::TTipoNsu::kNsuEspecifico),
               rtl::Exception);
  EXPECT_TRUE(sefaz.Pedidos().empty());
}

TEST_F(KitDistribuicao, AnUntrustedDocZipIsRefusedInPortuguese) {
  const std::string bom = "<resNFe versao=\"1.01\"><chNFe>1</chNFe></resNFe>";
  EXPECT_EQ(nfe.DescompactarXMLZip(FakeSefaz::CompactaDocZip(bom)), bom);
  const std::string gzip = net::Base64Decode(FakeSefaz::CompactaDocZip(bom));
  const size_t maximo = edockit::TspdComponente::kTamanhoMaximoXmlDistribuicao;
  // Exactly the cap is read; a byte more is not.
  const std::string noLimite = "<a>" + std::string(maximo - 7, ' ') + "</a>";
  EXPECT_EQ(nfe.DescompactarXMLZip(FakeSefaz::CompactaDocZip(noLimite)).size(), maximo);
  struct Caso {
    const char* nome;
    std::string docZip;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"empty", "", "Documento compactado inválido: o conteúdo não está em Base64."},
      {"outside the alphabet", "H4sI*AAA",
       "Documento compactado inválido: o conteúdo não está em Base64."},
      {"padding inside", "H4s=IAAA",
       "Documento compactado inválido: o conteúdo não está em Base64."},
      {"no gzip", net::Base64Encode(bom),
       "Documento compactado inválido: o conteúdo não é um gzip íntegro."},
      {"gzip cut short", net::Base64Encode(gzip.substr(0, gzip.size() / 2)),
       "Documento compactado inválido: o conteúdo não é um gzip íntegro."},
      {"a DOCTYPE",
       FakeSefaz::CompactaDocZip("<!DOCTYPE r [<!ENTITY e \"x\">]><resNFe>&e;</resNFe>"),
       "Documento compactado inválido: o conteúdo não é um XML aceito (mal formado ou com "
       "DOCTYPE)."},
      {"no XML", FakeSefaz::CompactaDocZip("texto solto"),
       "Documento compactado inválido: o conteúdo não é um XML aceito (mal formado ou com "
       "DOCTYPE)."},
      {"past the cap", FakeSefaz::CompactaDocZip(noLimite + " "),
       "O documento descompactado excede o tamanho máximo de 16 MB e não foi lido."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      nfe.DescompactarXMLZip(c.docZip);
      ADD_FAILURE() << "accepted";
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
}

TEST_F(KitDistribuicao, TheTakersCTeAreDistributedByNsu) {
  const std::string primeiro = Chave("57", "000000101"), segundo = Chave("57", "000000102");
  const std::string nsu1 =
      sefaz.ArmazenaCTeDestinado(primeiro, CteProc(primeiro, "143240000000101"), kEmpresa);
  sefaz.ArmazenaCTeDestinado(Chave("57", "000000103"),
                             CteProc(Chave("57", "000000103"), "143240000000103"), kOutraEmpresa);
  const std::string nsu2 =
      sefaz.ArmazenaCTeDestinado(segundo, CteProc(segundo, "143240000000102"), kEmpresa, "120");
  EXPECT_EQ(nsu2, "000000000000120");
  using T = edockit::TspdCTe::TTipoNsu;

  const TRetorno todos = Le(cte.ConsultarDistribuicaoDFe("43", kEmpresa, "0", T::kUltimoNsu));
  EXPECT_EQ(todos.cStat, "138");
  ASSERT_EQ(todos.docZips.size(), 2u) << "the other company's CT-e is not the company's";
  EXPECT_EQ(todos.docZips[0].first, "procCTe_v4.00.xsd");
  EXPECT_EQ(cte.DescompactarXMLZip(todos.docZips[1].second), CteProc(segundo, "143240000000102"));

  const TRetorno um = Le(cte.ConsultarDistribuicaoDFe(
      "43", kEmpresa, std::to_string(std::stoll(nsu1)), T::kNsuEspecifico));
  ASSERT_EQ(um.docZips.size(), 1u);
  EXPECT_EQ(cte.DescompactarXMLZip(um.docZips[0].second), CteProc(primeiro, "143240000000101"));
  EXPECT_EQ(Le(cte.ConsultarDistribuicaoDFe("43", kEmpresa, nsu2, T::kUltimoNsu)).cStat, "137");
  EXPECT_EQ(Le(cte.ConsultarDistribuicaoDFe("43", kOutraEmpresa, nsu1, T::kNsuEspecifico)).cStat,
            "137");
  sefaz.ForcaRespostaDistribuicao("656");
  EXPECT_EQ(Le(cte.ConsultarDistribuicaoDFe("43", kEmpresa, "0", T::kUltimoNsu)).xMotivo,
            "Rejeição: Consumo Indevido");

  const std::vector<testsupport::TPedidoSefaz> pedidos = sefaz.Pedidos("CTeDistribuicaoDFe");
  ASSERT_EQ(pedidos.size(), 5u);
  EXPECT_EQ(pedidos[0].Autorizador, "AN");
  EXPECT_NE(pedidos[0].Mensagem.find("versao=\"1.00\""), std::string::npos);
  EXPECT_NE(pedidos[0].Mensagem.find("<distNSU><ultNSU>000000000000000</ultNSU></distNSU>"),
            std::string::npos);
  EXPECT_NE(pedidos[1].Mensagem.find("<consNSU><NSU>" + nsu1 + "</NSU></consNSU>"),
            std::string::npos)
      << pedidos[1].Mensagem;
}

TEST_F(KitDistribuicao, TheDisagreementAndItsCancellationAreSignedAndRegisteredOnce) {
  const std::string chave = Chave("57", "000000201");
  sefaz.AutorizaCTe(chave, "143240000000201");
  const std::string dh = "2024-05-11T09:00:00-03:00";

  const std::string desacordo =
      cte.EnviarDesacordo(chave, dh, "Carga entregue avariada & <fora> do prazo", "01");
  EXPECT_EQ(Campo(desacordo, "cStat"), "135");
  const std::string protocolo = Campo(desacordo, "nProt");
  ASSERT_EQ(protocolo.size(), 15u);
  const testsupport::TPedidoSefaz enviado = sefaz.Pedidos("CTeRecepcaoEvento").back();
  EXPECT_TRUE(enviado.Assinada && enviado.AssinaturaValida) << enviado.MotivoAssinatura;
  EXPECT_NE(enviado.Mensagem.find("<tpEvento>610110</tpEvento><nSeqEvento>1</nSeqEvento>"),
            std::string::npos);
  EXPECT_NE(enviado.Mensagem.find("<evPrestDesacordo><descEvento>Prestação do Serviço em "
                                  "Desacordo</descEvento><indDesacordoOper>1</indDesacordoOper>"
                                  "<xObs>Carga entregue avariada &amp; &lt;fora&gt; do prazo"
                                  "</xObs></evPrestDesacordo>"),
            std::string::npos)
      << enviado.Mensagem;
  EXPECT_NE(enviado.Mensagem.find("<CNPJ>" + std::string(kEmpresa) + "</CNPJ>"), std::string::npos);

  EXPECT_EQ(Campo(cte.EnviarDesacordo(chave, dh, "Carga entregue avariada", "01"), "xMotivo"),
            "Rejeição: Duplicidade de evento");
  EXPECT_EQ(Campo(cte.CancelarDesacordo(chave, dh, "143240000000201", "01"), "cStat"), "866")
      << "the CT-e's own protocol is not the disagreement's";
  EXPECT_EQ(sefaz.Desacordos(chave), std::vector<std::string>{"610110"});

  EXPECT_EQ(Campo(cte.CancelarDesacordo(chave, dh, protocolo, "01"), "cStat"), "135");
  const testsupport::TPedidoSefaz cancelamento = sefaz.Pedidos("CTeRecepcaoEvento").back();
  EXPECT_TRUE(cancelamento.AssinaturaValida) << cancelamento.MotivoAssinatura;
  EXPECT_NE(cancelamento.Mensagem.find("<nProtEvPrestDes>" + protocolo + "</nProtEvPrestDes>"),
            std::string::npos);
  EXPECT_EQ(Campo(cte.CancelarDesacordo(chave, dh, protocolo, "01"), "cStat"), "866")
      << "a cancelled disagreement is not cancelled twice";
  EXPECT_EQ(sefaz.Desacordos(chave), (std::vector<std::string>{"610110", "610111"}));

  EXPECT_EQ(
      Campo(cte.EnviarDesacordo(Chave("57", "000000202"), dh, "Carga nao recebida", "01"), "cStat"),
      "217");
  EXPECT_THROW(cte.CancelarDesacordo(chave, dh, "1</nProt>", "01"), rtl::Exception);
}

}  // namespace
