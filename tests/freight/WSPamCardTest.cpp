// The freight-payment card types registered by the billing module as it loads (its export table
// is linked into this program), and on the wire against a service on loopback: optional members
// absent until assigned, every field its own "fields" element, members unqualified under the
// operation of the service's namespace, no SOAP action; the reply's fields read back in order,
// a nil field kept as an empty one, and a fault raised.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "freight/WSPamCard.h"
#include "host/servidores/FakeHttpServer.h"
#include "platform/net/Soap.h"

namespace {

using namespace pamcard;

std::string Envelope(const std::string& corpo) {
  return net::BuildSoapEnvelope(net::TSoapVersion::Soap11, corpo);
}

struct PamCard : ::testing::Test {
  PamCard() {
    http.SetHandler([this](const testsupport::TRecordedRequest& r) {
      recebidos.push_back(r);
      testsupport::TScriptedReply resposta;
      resposta.Status = status;
      resposta.Headers = {{"Content-Type", "text/xml; charset=utf-8"}};
      resposta.Body = Envelope(corpo);
      return resposta;
    });
    servico = NovoWSTransacional(http.BaseUrl() + "/WSTransacional");
  }
  testsupport::FakeHttpServer http;
  std::unique_ptr<WSTransacional> servico;
  std::vector<testsupport::TRecordedRequest> recebidos;
  int status = 200;
  std::string corpo =
      "<ns2:executeResponse xmlns:ns2=\"http://pamcard.exemplo/\"><return>"
      "<fields><key>mensagem.codigo</key><value>0</value></fields>"
      "<fields xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\"/>"
      "<fields><key>viagem.id</key></fields>"
      "</return></ns2:executeResponse>";
};

TEST(PamCardRegistro, TheModuleRegistersTheTypesWithTheSoapClientAsItLoads) {
  // Nothing of this program called the registration: the module's load did.
  const TRegistroPamCard* r = RegistroPamCard();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Namespace, TAjustesPamCard::Atual().Namespace);
  EXPECT_EQ(r->Estilo, "document");
  EXPECT_EQ(r->AcaoSoap, "");
  EXPECT_EQ(r->Interface + "." + r->Operacao + "(" + r->Argumento + ") " + r->Retorno,
            "WSTransacional.execute(arg0) return");
  EXPECT_EQ(r->Tipos, (std::vector<std::string>{"requestTO", "fieldTO", "responseTO"}));
  EXPECT_EQ(r->ItemCampos, "fields");
  // A second registration changes nothing.
  RegistraPamCard();
  EXPECT_EQ(RegistroPamCard(), r);
}

TEST_F(PamCard, TheRequestCarriesOnlyWhatWasAssignedAndTheReplyItsFieldsInOrder) {
  requestTO pedido;
  fieldTO documento;
  documento.key = "viagem.documento.numero";
  documento.value = "12345678000195";
  fieldTO vazio;
  vazio.key = "viagem.obs";
  vazio.value = "";
  pedido.fields.push_back(documento);
  pedido.fields.push_back(vazio);
  pedido.fields.push_back(fieldTO{});
  const responseTO resposta = servico->execute(pedido);

  ASSERT_EQ(recebidos.size(), 1u);
  EXPECT_EQ(recebidos[0].Header("SOAPAction"), "\"\"");
  pugi::xml_document enviado;
  ASSERT_TRUE(enviado.load_string(net::SoapBodyXml(recebidos[0].Body).c_str()));
  pugi::xml_node op = enviado.first_child();
  EXPECT_EQ(std::string(op.name()), "ns1:execute");
  EXPECT_EQ(std::string(op.attribute("xmlns:ns1").value()), RegistroPamCard()->Namespace);
  pugi::xml_node arg = op.child("arg0");
  ASSERT_TRUE(arg);
  EXPECT_FALSE(arg.child("context"));  // never assigned
  std::vector<std::string> campos;
  for (pugi::xml_node f : arg.children("fields")) {
    std::string c;
    for (pugi::xml_node m : f.children()) c += std::string(m.name()) + "=" + m.text().get() + ";";
    campos.push_back(c);
  }
  EXPECT_EQ(campos, (std::vector<std::string>{"key=viagem.documento.numero;value=12345678000195;",
                                              "key=viagem.obs;value=;", ""}));

  ASSERT_EQ(resposta.size(), 3u);
  EXPECT_EQ(resposta[0].key.Valor() + "=" + resposta[0].value.Valor(), "mensagem.codigo=0");
  EXPECT_FALSE(resposta[1].key.Atribuido());
  EXPECT_TRUE(resposta[2].key.Atribuido());
  EXPECT_FALSE(resposta[2].value.Atribuido());
}

TEST_F(PamCard, AContextGoesFirstAndAnEmptyListIsLeftOut) {
  corpo = "<executeResponse><return/></executeResponse>";
  requestTO pedido;
  pedido.context = "cartao";
  EXPECT_TRUE(servico->execute(pedido).empty());
  pugi::xml_document enviado;
  ASSERT_TRUE(enviado.load_string(net::SoapBodyXml(recebidos.at(0).Body).c_str()));
  pugi::xml_node arg = enviado.first_child().child("arg0");
  EXPECT_EQ(std::string(arg.first_child().name()), "context");
  EXPECT_EQ(std::string(arg.child_value("context")), "cartao");
  EXPECT_FALSE(arg.child("fields"));
}

TEST_F(PamCard, AFaultAnHttpErrorOrAReplyWithoutReturnRaise) {
  struct Caso {
    int status;
    std::string corpo;
  } const casos[] = {
      {500,
       "<soap:Fault xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><faultcode>"
       "soap:Server</faultcode><faultstring>Contratante inválido</faultstring></soap:Fault>"},
      {503, ""},
      {200, "<executeResponse/>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    status = c.status;
    corpo = c.corpo;
    EXPECT_ANY_THROW(servico->execute(requestTO{}));
  }
}

}  // namespace
