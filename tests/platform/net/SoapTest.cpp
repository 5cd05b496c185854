#include <gtest/gtest.h>

#include "host/servidores/FakeHttpServer.h"
#include "platform/net/Soap.h"

using namespace net;
using testsupport::FakeHttpServer;
using testsupport::TScriptedReply;

namespace {

THttpRequest To(const FakeHttpServer& server) {
  THttpRequest r;
  r.Url = server.BaseUrl() + "/SGT.WebService/Cargas.svc";
  r.ConnectTimeoutMs = 2000;
  r.TimeoutMs = 5000;
  return r;
}

TEST(SoapTest, EnvelopesOfBothVersions) {
  EXPECT_EQ(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
      "<soap:Header><Token xmlns=\"urn:t\">abc</Token></soap:Header>"
      "<soap:Body><Op xmlns=\"urn:x\"><a>1 &amp; 2</a></Op></soap:Body></soap:Envelope>",
      BuildSoapEnvelope(TSoapVersion::Soap11, "<Op xmlns=\"urn:x\"><a>1 &amp; 2</a></Op>",
                        "<Token xmlns=\"urn:t\">abc</Token>"));
  const std::string v12 = BuildSoapEnvelope(TSoapVersion::Soap12, "<Op/>");
  EXPECT_NE(std::string::npos, v12.find("http://www.w3.org/2003/05/soap-envelope"));
  EXPECT_EQ(std::string::npos, v12.find("Header"));
  EXPECT_EQ("<Op/>", SoapBodyXml(v12));
  EXPECT_THROW(BuildSoapEnvelope(TSoapVersion::Soap11, "<Op>"), rtl::Exception);
}

TEST(SoapTest, EnvelopeWithItsPrefixAndFragmentsAsWritten) {
  TSoapEnvelopeOptions o;
  o.Prefix = "SOAP-ENV";
  o.FragmentsAsWritten = true;
  // A character reference stays one: a reparsed "&#xD;" would go out as a raw carriage return,
  // which the peer's parser reads as a line feed.
  EXPECT_EQ(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
      "<SOAP-ENV:Header><Token xmlns=\"Token\">abc</Token></SOAP-ENV:Header>"
      "<SOAP-ENV:Body><Op xmlns=\"urn:x\"><a>1&#xD;\n2</a></Op></SOAP-ENV:Body>"
      "</SOAP-ENV:Envelope>",
      BuildSoapEnvelope(TSoapVersion::Soap12, "<Op xmlns=\"urn:x\"><a>1&#xD;\n2</a></Op>",
                        "<Token xmlns=\"Token\">abc</Token>", o));
  EXPECT_THROW(BuildSoapEnvelope(TSoapVersion::Soap11, "<Op>", "", o), rtl::Exception);
  EXPECT_THROW(BuildSoapEnvelope(TSoapVersion::Soap11, "<?xml version=\"1.0\"?><Op/>", "", o),
               rtl::Exception);
  // The prefix alone: the fragments as the default envelope writes them.
  TSoapEnvelopeOptions prefixo;
  prefixo.Prefix = "s";
  EXPECT_EQ(SoapBodyXml(BuildSoapEnvelope(TSoapVersion::Soap11, "<Op a='1'/>", "", prefixo)),
            "<Op a=\"1\"/>");
}

TEST(SoapTest, CallsCarryTheActionTheVersionWants) {
  FakeHttpServer server;
  server.SetHandler([](const testsupport::TRecordedRequest&) {
    return TScriptedReply{
        200, {}, BuildSoapEnvelope(TSoapVersion::Soap11, "<OpResult>7</OpResult>"), 0};
  });
  const std::string envelope = BuildSoapEnvelope(TSoapVersion::Soap11, "<Op/>");
  TSoapReply reply =
      SoapCall(To(server), TSoapVersion::Soap11, "urn:U_ZLT-IZLTCep#ConsultaCep", envelope);
  EXPECT_EQ(200, reply.StatusCode);
  EXPECT_FALSE(reply.IsFault);
  EXPECT_EQ("<OpResult>7</OpResult>", SoapBodyXml(reply.Envelope));
  auto seen = server.Requests().back();
  EXPECT_EQ("POST", seen.Method);
  EXPECT_EQ("text/xml; charset=utf-8", seen.Header("Content-Type"));
  EXPECT_EQ("\"urn:U_ZLT-IZLTCep#ConsultaCep\"", seen.Header("SOAPAction"));
  EXPECT_EQ(envelope, seen.Body);

  SoapCall(To(server), TSoapVersion::Soap12, "http://www.portalfiscal.inf.br/nfe/wsdl/Op",
           BuildSoapEnvelope(TSoapVersion::Soap12, "<Op/>"));
  seen = server.Requests().back();
  EXPECT_EQ(
      "application/soap+xml; charset=utf-8; action=\"http://www.portalfiscal.inf.br/nfe/wsdl/Op\"",
      seen.Header("Content-Type"));
  EXPECT_EQ("", seen.Header("SOAPAction"));
}

TEST(SoapTest, FaultsOfBothVersionsAreRead) {
  struct Case {
    const char* name;
    std::string reply;
    std::string code, reason, detail;
  };
  const Case cases[] = {
      {"1.1",
       "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
       "<faultcode>s:Client</faultcode><faultstring>Token inválido</faultstring>"
       "<detail><e>1</e></detail></s:Fault></s:Body></s:Envelope>",
       "s:Client", "Token inválido", "<e>1</e>"},
      {"1.2",
       "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body><env:Fault>"
       "<env:Code><env:Value>env:Sender</env:Value></env:Code>"
       "<env:Reason><env:Text xml:lang=\"pt\">Rejeição</env:Text></env:Reason>"
       "</env:Fault></env:Body></env:Envelope>",
       "env:Sender", "Rejeição", ""},
  };
  FakeHttpServer server;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Route("POST", "/SGT.WebService/Cargas.svc", {500, {}, c.reply, 0});
    const TSoapReply reply = SoapCall(To(server), TSoapVersion::Soap11, "a", "<x/>");
    EXPECT_EQ(500, reply.StatusCode);
    ASSERT_TRUE(reply.IsFault);
    EXPECT_EQ(c.code, reply.Fault.Code);
    EXPECT_EQ(c.reason, reply.Fault.Reason);
    EXPECT_EQ(c.detail, reply.Fault.Detail);
    EXPECT_STREQ(c.reason.c_str(), ESoapFault(reply.Fault).what());
  }
  TSoapFault none;
  EXPECT_FALSE(ReadSoapFault(BuildSoapEnvelope(TSoapVersion::Soap11, "<ok/>"), none));
  EXPECT_FALSE(ReadSoapFault("<html>gateway</html>", none));
  EXPECT_FALSE(ReadSoapFault("not xml", none));
  EXPECT_THROW(SoapBodyXml("<html/>"), rtl::Exception);

  // A reply declaring entities is refused, not expanded.
  const std::string withDtd =
      "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
      "<faultcode>c</faultcode><faultstring>&x;</faultstring></s:Fault></s:Body></s:Envelope>";
  EXPECT_FALSE(ReadSoapFault(withDtd, none));
  try {
    SoapBodyXml(withDtd);
    ADD_FAILURE() << "read";
  } catch (const rtl::Exception& e) {
    EXPECT_NE(std::string::npos, std::string(e.what()).find("DTD"));
  }
}

}  // namespace
