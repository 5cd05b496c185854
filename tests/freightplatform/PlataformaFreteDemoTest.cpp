// The demo's freight platform (the program the README starts) read as the platform reads a
// request: the members of a record in its data contract's namespace, so the load protocol the
// load window sends inside `protocolo` is found and one in another namespace is not; and it
// refuses what the platform refuses.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "hostdb/demo/billing/DemoPlataformaFrete.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/net/Base64.h"
#include "platform/net/Http.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/Utf.h"
#include "tests/support/FakePlataformaFrete.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/XmlTeste.h"

namespace {

using testsupport::FakePlataformaFrete;

constexpr const char* kContratoFilial =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial";

struct TRespostaDemo {
  int codigo = 0;
  std::string mensagem, objeto;
};

// An NF-e's key (model 55, series 1) with its check digit.
std::string ChaveNFeDemo(int numero) {
  char corpo[48];
  std::snprintf(corpo, sizeof corpo, "43260389631542000176550010000%05d1%08d", numero,
                20000000 + numero);
  return std::string(corpo) + hostdb::DigitoChaveAcesso(corpo);
}

class PlataformaDemo : public ::testing::Test {
 public:
  // The operation of a service ("Cargas", "NFe", "CTe", "MDFe") with its parameters, in SOAP 1.2.
  TRespostaDemo Pede(const std::string& servico, const std::string& operacao,
                 const std::string& parametros) {
    net::THttpRequest r;
    r.Method = "POST";
    r.Url = plataforma.Url() + "/" + servico + ".svc";
    r.ContentType = "application/soap+xml; charset=utf-8; action=\"http://tempuri.org/I" +
                    servico + "/" + operacao + "\"";
    r.Body =
        "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><" + operacao +
        " xmlns=\"http://tempuri.org/\">" + parametros + "</" + operacao +
        "></s:Body></s:Envelope>";
    r.TimeoutMs = 5000;
    const net::THttpResponse h = net::Execute(r);
    pugi::xml_document d;
    EXPECT_TRUE(d.load_string(h.Body.c_str())) << h.Body;
    pugi::xml_node res = testsupport::FilhoLocal(
        testsupport::FilhoLocal(testsupport::FilhoLocal(d.document_element(), "Body"),
                                operacao + "Response"),
        operacao + "Result");
    TRespostaDemo resposta;
    resposta.codigo = std::atoi(testsupport::FilhoLocal(res, "CodigoMensagem").child_value());
    resposta.mensagem = testsupport::FilhoLocal(res, "Mensagem").child_value();
    std::ostringstream objeto;
    for (pugi::xml_node n : testsupport::FilhoLocal(res, "Objeto").children())
      n.print(objeto, "", pugi::format_raw);
    resposta.objeto = objeto.str();
    return resposta;
  }

  // An order of load 103 as the load window sends it.
  TRespostaDemo Adiciona(const std::string& pedido, bool fecha, const std::string& filial = "1",
                     const std::string& carga = "103") {
    return Pede("Cargas", "AdicionarCarga",
                std::string("<cargaIntegracao xmlns:c=\"") + FakePlataformaFrete::kContratoCarga + "\" xmlns:f=\"" + kContratoFilial +
                    "\"><c:FecharCargaAutomaticamente>" + (fecha ? "true" : "false") +
                    "</c:FecharCargaAutomaticamente><c:Filial><f:CodigoIntegracao>" + filial +
                    "</f:CodigoIntegracao></c:Filial>" +
                    (carga.empty() ? "<c:NumeroCarga i:nil=\"true\" xmlns:i=\"http://www.w3.org/"
                                     "2001/XMLSchema-instance\"/>"
                                   : "<c:NumeroCarga>" + carga + "</c:NumeroCarga>") +
                    "<c:NumeroPedidoEmbarcador>" + pedido +
                    "</c:NumeroPedidoEmbarcador></cargaIntegracao>");
  }
  // The Protocolos record, its members in the namespace `ns`.
  static std::string Protocolo(int carga, int pedido, const char* ns = FakePlataformaFrete::kContratoCarga) {
    return std::string("<protocolo xmlns:c=\"") + ns + "\"><c:protocoloIntegracaoCarga>" +
           std::to_string(carga) + "</c:protocoloIntegracaoCarga><c:protocoloIntegracaoPedido>" +
           std::to_string(pedido) + "</c:protocoloIntegracaoPedido></protocolo>";
  }
  // An authorised NF-e's file, sent as the window sends it (UTF-16LE); its token.
  std::string Envia(int numero) {
    const std::string xml = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe Id=\"NFe" +
                            ChaveNFeDemo(numero) +
                            "\"><ide><dhEmi>2026-03-15T14:24:00-03:00</dhEmi></ide></infNFe></NFe>"
                            "</nfeProc>";
    std::string bytes;
    for (char16_t u : rtl::Utf8ToUtf16(xml)) {
      bytes += static_cast<char>(u & 0xff);
      bytes += static_cast<char>(u >> 8);
    }
    const TRespostaDemo r = Pede("NFe", "EnviarArquivoXMLNFe",
                             "<arquivo>" + net::Base64Encode(bytes) + "</arquivo>");
    EXPECT_EQ(r.codigo, 200) << r.mensagem;
    return r.objeto;
  }
  TRespostaDemo Integra(int carga, int pedido, const std::string& tokens,
                    const char* ns = FakePlataformaFrete::kContratoCarga) {
    return Pede("NFe", "IntegrarNotasFiscais",
                Protocolo(carga, pedido, ns) + "<TokensXMLNotasFiscais xmlns:n=\"" + FakePlataformaFrete::kContratoNFe + "\">" +
                    tokens + "</TokensXMLNotasFiscais>");
  }
  static std::string Token(const std::string& token) {
    return "<n:TokenNF><n:TipoNotaFiscalIntegrada>Faturamento</n:TipoNotaFiscalIntegrada><n:Token>" +
           token + "</n:Token></n:TokenNF>";
  }
  std::string Situacao(int carga) {
    const TRespostaDemo r = Pede("Cargas", "BuscarSituacaoCarga", Protocolo(carga, 0));
    if (r.codigo != 200) return r.mensagem;
    pugi::xml_document d;
    d.load_string(("<x>" + r.objeto + "</x>").c_str());
    return d.select_node("//*[local-name()='SituacaoCarga']").node().child_value();
  }
  TRespostaDemo CTes(int carga, const char* tipo = "Todos", int inicio = 0, int limite = 10) {
    return Pede("CTe", "BuscarCTesPorCarga",
                "<protocoloIntegracaoCarga>" + std::to_string(carga) +
                    "</protocoloIntegracaoCarga><tipoDocumentoRetorno>" + tipo +
                    "</tipoDocumentoRetorno><inicio>" + std::to_string(inicio) +
                    "</inicio><limite>" + std::to_string(limite) + "</limite>");
  }

  FakePlataformaFrete plataforma;
  testsupport::PlataformaFreteDemo demo{plataforma, "1"};
};

// The load window's road: two orders sent, the second closing the load, then each order's file
// attached by the protocols inside `protocolo`; the CT-e are there once both are.
TEST_F(PlataformaDemo, FollowsTheLoadByTheProtocolsInsideItsRecord) {
  const TRespostaDemo primeiro = Adiciona("96301", false);
  ASSERT_EQ(primeiro.codigo, 200) << primeiro.mensagem;
  EXPECT_NE(primeiro.objeto.find(">8801<"), std::string::npos) << primeiro.objeto;
  EXPECT_NE(primeiro.objeto.find(">40201<"), std::string::npos) << primeiro.objeto;
  ASSERT_EQ(Adiciona("96302", true).codigo, 200);
  // Sent again, an order keeps its protocols.
  EXPECT_EQ(Adiciona("96301", false).objeto, primeiro.objeto);
  EXPECT_EQ(Situacao(8801), "AgNFe");
  EXPECT_NE(CTes(8801).objeto.find("NumeroTotalDeRegistro"), std::string::npos);
  EXPECT_EQ(CTes(8801).objeto.find("<t:CTe>"), std::string::npos);

  const std::string t1 = Envia(1), t2 = Envia(2);
  EXPECT_EQ(Integra(8801, 40201, Token(t1)).codigo, 200);
  EXPECT_EQ(Situacao(8801), "AgNFe");
  EXPECT_EQ(Integra(8801, 40202, Token(t2)).codigo, 200);
  EXPECT_EQ(Situacao(8801), "AgImpressaoDocumentos");

  // One CT-e per order, a page at a time, naming the order's NF-e; its XML only when asked.
  const TRespostaDemo pagina = CTes(8801, "Todos", 1, 1);
  ASSERT_EQ(pagina.codigo, 200) << pagina.mensagem;
  EXPECT_NE(pagina.objeto.find(">2</NumeroTotalDeRegistro>"), std::string::npos) << pagina.objeto;
  EXPECT_NE(pagina.objeto.find("<t:Numero>202</t:Numero>"), std::string::npos);
  EXPECT_EQ(pagina.objeto.find("<t:Numero>201</t:Numero>"), std::string::npos);
  EXPECT_NE(pagina.objeto.find(">40202</b:int>"), std::string::npos);
  EXPECT_NE(pagina.objeto.find(ChaveNFeDemo(2)), std::string::npos);
  EXPECT_NE(pagina.objeto.find("15/03/2026 15:24:00"), std::string::npos) << pagina.objeto;
  EXPECT_NE(pagina.objeto.find("cteProc"), std::string::npos);
  const std::string pdfs = CTes(8801, "PDF").objeto;
  EXPECT_EQ(pdfs.find("cteProc"), std::string::npos);
  EXPECT_NE(pdfs.find("<t:PDF>"), std::string::npos);
  EXPECT_NE(Pede("MDFe", "BuscarMDFesPorCarga",
                 "<protocoloIntegracaoCarga>8801</protocoloIntegracaoCarga><tipoDocumentoRetorno>"
                 "PDF</tipoDocumentoRetorno><inicio>0</inicio><limite>2</limite>")
                .objeto.find("<m:Numero>801</m:Numero>"),
            std::string::npos);

  // Cancelled, the load is gone for what follows; sent again it is a new one.
  EXPECT_EQ(Pede("Cargas", "SolicitarCancelamentoDaCarga",
                 "<protocoloIntegracaoCarga>8801</protocoloIntegracaoCarga>"
                 "<motivoDoCancelamento>Carga desfeita</motivoDoCancelamento>")
                .codigo,
            200);
  EXPECT_EQ(Situacao(8801), "Cancelada");
  EXPECT_EQ(Integra(8801, 40201, Token(t1)).mensagem, "Carga não encontrada.");
  EXPECT_NE(Adiciona("96301", false).objeto.find(">8802<"), std::string::npos);
}

// What the platform refuses, each with code 300 and its reason.
TEST_F(PlataformaDemo, RefusesWhatThePlatformRefuses) {
  ASSERT_EQ(Adiciona("96301", false).codigo, 200);
  ASSERT_EQ(Adiciona("96302", true).codigo, 200);
  const std::string t1 = Envia(1), t2 = Envia(2);
  ASSERT_EQ(Integra(8801, 40201, Token(t1)).codigo, 200);
  struct TCaso {
    const char* nome;
    std::function<TRespostaDemo(PlataformaDemo&)> pede;
    std::string mensagem;
  } const casos[] = {
      {"a load of no number", [](PlataformaDemo& t) { return t.Adiciona("96303", false, "1", ""); },
       "O número da carga não foi informado."},
      {"another branch", [](PlataformaDemo& t) { return t.Adiciona("96303", false, "7"); },
       "A filial '7' não está cadastrada para o embarcador."},
      {"a new order on a closed load", [](PlataformaDemo& t) { return t.Adiciona("96303", false); },
       "A carga 103 já foi fechada e não aceita novos pedidos."},
      {"the situation of an unknown load",
       [](PlataformaDemo& t) { return t.Pede("Cargas", "BuscarSituacaoCarga", Protocolo(9999, 0)); },
       "Carga não encontrada."},
      // What the old demo program read: the protocol as a child of the operation.
      {"the protocol outside its record",
       [](PlataformaDemo& t) {
         return t.Pede("Cargas", "BuscarSituacaoCarga",
                       "<protocoloIntegracaoCarga>8801</protocoloIntegracaoCarga>");
       },
       "Carga não encontrada."},
      {"the record's members in another namespace",
       [](PlataformaDemo& t) {
         return t.Pede("Cargas", "BuscarSituacaoCarga", Protocolo(8801, 0, "http://tempuri.org/"));
       },
       "Carga não encontrada."},
      {"files for an unknown load",
       [t2](PlataformaDemo& t) { return t.Integra(9999, 40202, Token(t2)); },
       "Carga não encontrada."},
      {"files for an order of no such load",
       [t2](PlataformaDemo& t) { return t.Integra(8801, 40299, Token(t2)); },
       "O pedido 40299 não pertence à carga 8801."},
      {"no file", [](PlataformaDemo& t) { return t.Integra(8801, 40202, ""); },
       "Nenhuma nota fiscal foi informada."},
      {"a token never issued",
       [](PlataformaDemo& t) { return t.Integra(8801, 40202, Token("TOKEN-NF-99")); },
       "Token de nota fiscal não encontrado: TOKEN-NF-99."},
      {"a file attached to another order",
       [t1](PlataformaDemo& t) { return t.Integra(8801, 40202, Token(t1)); },
       "A nota fiscal " + ChaveNFeDemo(1) + " já está vinculada a outro pedido."},
      {"the CT-e of an unknown load", [](PlataformaDemo& t) { return t.CTes(9999); },
       "Carga não encontrada."},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TRespostaDemo r = c.pede(*this);
    EXPECT_EQ(r.codigo, 300);
    EXPECT_EQ(r.mensagem, c.mensagem);
  }
  // None of them changed the load: the second order still waits for its file.
  EXPECT_EQ(Situacao(8801), "AgNFe");
}

// The demo made with ZELTA_MULTICTE_TOKEN set keeps that token, scrambled, so that the program
// started with the same setting takes the host's calls. The platform's rows are made here on the
// bare schema: the demo the other tests copy was made once, without the setting.
struct ComTokenDemo {
  ComTokenDemo() { ::setenv("ZELTA_MULTICTE_TOKEN", "tk-plataforma-96-demo", 1); }
  ~ComTokenDemo() { ::unsetenv("ZELTA_MULTICTE_TOKEN"); }
};
class TokenDemo : ComTokenDemo, public testsupport::HostDatabaseTest {};

TEST_F(TokenDemo, TheDemoKeepsTheTokenItIsGiven) {
  hostdb::CriaPlataformaFreteDemo(db());
  const std::string guardado =
      hostdb::Scalar(db(), "SELECT TOKEN FROM ZELTA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :I",
                     {{"I", hostdb::kApiPlataformaFreteDemo}})
          .AsString();
  EXPECT_EQ(guardado.rfind("{C}", 0), 0u);
  EXPECT_EQ(rtl::SecretFromStore(guardado), "tk-plataforma-96-demo");
}

}  // namespace
