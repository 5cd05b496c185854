#include "tests/support/FakeSeguradoraServer.h"

#include <pugixml.hpp>

#include "tests/support/XmlTeste.h"

namespace testsupport {

namespace {

// The service writes ISO-8859-1; the scripts are UTF-8 (Portuguese letters only).
std::string ParaLatin1(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c & 0xE0) == 0xC0 && i + 1 < s.size())
      r += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(s[++i]) & 0x3F));
    else
      r += static_cast<char>(c);
  }
  return r;
}

std::string Documento(const std::string& numero) {
  return "<NUMDOC>" + numero +
         "</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>1</FILIALDOC>"
         "<CNPJEMISSOR>87412356000110</CNPJEMISSOR>";
}

std::string Protocolo(const std::string& protocolo, const std::string& data,
                      const std::string& hora) {
  return "<PROTOCOLO><DATA>" + data + "</DATA><HORA>" + hora + "</HORA><PROTOCOLONUMERO>" +
         protocolo + "</PROTOCOLONUMERO></PROTOCOLO>";
}

}  // namespace

FakeSeguradoraServer::FakeSeguradoraServer(int porta) : http_(FakeHttpServer::TMode::Http, porta) {
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

void FakeSeguradoraServer::Responde(const std::string& texto) {
  std::lock_guard<std::mutex> l(m_);
  respostas_.push_back({0, texto});
}

void FakeSeguradoraServer::RespondeFalha(const std::string& texto) {
  std::lock_guard<std::mutex> l(m_);
  respostas_.push_back({1, texto});
}

void FakeSeguradoraServer::RespondeNada() {
  std::lock_guard<std::mutex> l(m_);
  respostas_.push_back({2, ""});
}

std::vector<TChamadaSeguradora> FakeSeguradoraServer::Chamadas() const {
  std::lock_guard<std::mutex> l(m_);
  return chamadas_;
}

std::string FakeSeguradoraServer::Averbado(const std::string& numero, const std::string& protocolo,
                                           const std::string& data, const std::string& hora) {
  return "<Response><AVERBADO>" + Documento(numero) + Protocolo(protocolo, data, hora) +
         "</AVERBADO></Response>";
}

std::string FakeSeguradoraServer::Teste(const std::string& numero, const std::string& protocolo) {
  return "<Response><TESTE>" + Documento(numero) + Protocolo(protocolo, "15/03/2024", "10:20:30") +
         "</TESTE></Response>";
}

std::string FakeSeguradoraServer::Erro(const std::string& numero, const std::string& codigo,
                                       const std::string& descricao, const std::string& protocolo) {
  return "<Response><ERRO>" + Documento(numero) + "<ERRODETALHE><CODIGO>" + codigo +
         "</CODIGO><DESCCOMPLETA>" + descricao + "</DESCCOMPLETA>" +
         (protocolo.empty() ? "" : Protocolo(protocolo, "01/03/2024", "08:00:00")) +
         "</ERRODETALHE></ERRO></Response>";
}

TScriptedReply FakeSeguradoraServer::Atende(const TRecordedRequest& r) {
  TChamadaSeguradora c;
  c.SoapAction = r.Header("SOAPAction");
  c.ContentType = r.Header("Content-Type");
  // The request comes in ISO-8859-1: the arguments here are ASCII or read as such.
  pugi::xml_document d;
  d.load_buffer(r.Body.data(), r.Body.size(), pugi::parse_default, pugi::encoding_latin1);
  pugi::xml_node op = FilhoLocal(d.first_child(), "Body").first_child();
  c.Operacao = NomeLocal(op.name());
  c.Usuario = FilhoLocal(op, "usuario").text().get();
  c.Senha = FilhoLocal(op, "senha").text().get();
  c.CodAtm = FilhoLocal(op, "codatm").text().get();
  c.Xml = FilhoLocal(op, "xmlCTe").text().get();

  std::lock_guard<std::mutex> l(m_);
  chamadas_.push_back(c);
  TResposta resp =
      respostas_.empty() ? TResposta{} : respostas_[std::min(proxima_, respostas_.size() - 1)];
  ++proxima_;
  TScriptedReply reply;
  reply.Headers = {{"Content-Type", "text/xml; charset=ISO-8859-1"}};
  std::string env =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
      "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>";
  if (resp.tipo == 2) {
    reply.Body = env;
    reply.CutAfter = 10;
    return reply;
  }
  if (resp.tipo == 1) {
    reply.Status = 500;
    env += "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>" +
           EscapaXml(resp.texto) + "</faultstring></SOAP-ENV:Fault>";
  } else {
    env += "<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\"><return>" + EscapaXml(resp.texto) +
           "</return></ns1:averbaCTe20Response>";
  }
  reply.Body = ParaLatin1(env + "</SOAP-ENV:Body></SOAP-ENV:Envelope>");
  return reply;
}

}  // namespace testsupport
