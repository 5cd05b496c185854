#include "tests/support/FakeCep.h"

#include <pugixml.hpp>

#include <sstream>

namespace testsupport {

namespace {

std::string Local(const char* nome) {
  std::string n = nome;
  const std::size_t p = n.find(':');
  return p == std::string::npos ? n : n.substr(p + 1);
}

std::string Falha(const std::string& texto) {
  return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>" +
         texto + "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace

FakeCep::FakeCep() {
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

void FakeCep::EsperaToken(std::string token) {
  std::lock_guard lock(mutex_);
  token_ = std::move(token);
}

void FakeCep::Conhece(const TCepFake& cep) {
  std::lock_guard lock(mutex_);
  ceps_[cep.cep] = cep;
}

void FakeCep::RespondeEndereco(std::vector<TCepFake> lista) {
  std::lock_guard lock(mutex_);
  enderecos_ = std::move(lista);
}

std::vector<TPedidoCep> FakeCep::Pedidos() const {
  std::lock_guard lock(mutex_);
  return pedidos_;
}

std::string FakeCep::Resposta(const std::string& operacao, const std::vector<TCepFake>& lista) {
  std::ostringstream o;
  o << "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
       "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
       "xmlns:NS2=\"urn:ActionWebService\"><SOAP-ENV:Body><NS1:"
    << operacao << "Response xmlns:NS1=\"urn:U_ZLT-IZLTCep\"><return xsi:type=\"NS2:CepStructArray\">";
  for (const TCepFake& c : lista)
    o << "<item xsi:type=\"NS2:CepStruct\"><cod_munic>" << c.cod_munic << "</cod_munic><cep>"
      << c.cep << "</cep><endereco>" << c.endereco << "</endereco><uf>" << c.uf
      << "</uf><nome_munic>" << c.nome_munic << "</nome_munic><bairro>" << c.bairro
      << "</bairro></item>";
  o << "</return></NS1:" << operacao << "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  return o.str();
}

TScriptedReply FakeCep::Atende(const TRecordedRequest& r) {
  const THeaderList xml = {{"Content-Type", "text/xml; charset=utf-8"}};
  if (r.Path != "/WS/ConsultaCepWS.dll/soap/IZLTCep") return {404, {}, "", 0};
  pugi::xml_document doc;
  if (!doc.load_string(r.Body.c_str())) return {500, xml, Falha("XML inválido"), 0};
  pugi::xml_node corpo;
  for (pugi::xml_node n : doc.first_child().children())
    if (Local(n.name()) == "Body") corpo = n;
  pugi::xml_node op = corpo.first_child();
  TPedidoCep p;
  p.Operacao = Local(op.name());
  p.Acao = r.Header("SOAPAction");
  for (pugi::xml_node a : op.children()) p.Argumentos[Local(a.name())] = a.text().get();
  std::lock_guard lock(mutex_);
  pedidos_.push_back(p);
  if (p.Argumentos["pHashAut"] != token_) return {500, xml, Falha("Acesso negado"), 0};
  if (p.Operacao == "ConsultaCep") {
    std::vector<TCepFake> lista;
    if (auto it = ceps_.find(p.Argumentos["cep"]); it != ceps_.end()) lista.push_back(it->second);
    return {200, xml, Resposta(p.Operacao, lista), 0};
  }
  if (p.Operacao == "ConsultaEndereco") return {200, xml, Resposta(p.Operacao, enderecos_), 0};
  return {500, xml, Falha("Operação desconhecida"), 0};
}

}  // namespace testsupport
