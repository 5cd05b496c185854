#include "tests/support/FakeSefaz.h"

#include <pugixml.hpp>

#include <sstream>

#include "platform/edockit/Assinatura.h"

namespace testsupport {

namespace {

constexpr const char* kServicos[] = {"NFeStatusServico",  "NFeAutorizacao",
                                     "NFeRetAutorizacao", "NFeConsultaProtocolo",
                                     "NFeInutilizacao",   "NFeRecepcaoEvento"};
constexpr const char* kAutorizadores[] = {"RS", "SVC-AN", "SVC-RS", "AN"};

std::string NomeLocal(const char* nome) {
  std::string n = nome;
  const size_t p = n.find(':');
  return p == std::string::npos ? n : n.substr(p + 1);
}

pugi::xml_node Filho(pugi::xml_node pai, const char* local) {
  for (pugi::xml_node n : pai.children())
    if (n.type() == pugi::node_element && NomeLocal(n.name()) == local) return n;
  return {};
}

std::string Envelope(const std::string& servico, const std::string& resposta) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
         "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
         "<soap12:Body><nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/" +
         servico + "4\">" + resposta + "</nfeResultMsg></soap12:Body></soap12:Envelope>";
}

// Each signature checked with the certificate its KeyInfo carries, as the authority does.
void VerificaAssinatura(TPedidoSefaz& p) {
  const size_t inicio = p.Mensagem.find("<X509Certificate>");
  if (p.Mensagem.find("<Signature") == std::string::npos) return;
  p.Assinada = true;
  if (inicio == std::string::npos) {
    p.MotivoAssinatura = "sem certificado";
    return;
  }
  const size_t fim = p.Mensagem.find("</X509Certificate>", inicio);
  std::string base64 = p.Mensagem.substr(inicio + 17, fim - inicio - 17);
  std::string pem = "-----BEGIN CERTIFICATE-----\n";
  for (size_t i = 0; i < base64.size(); i += 64) pem += base64.substr(i, 64) + "\n";
  pem += "-----END CERTIFICATE-----\n";
  p.AssinaturaValida = edockit::VerificaAssinaturas(p.Mensagem, pem, p.MotivoAssinatura);
}

}  // namespace

FakeSefaz::FakeSefaz(const std::string& caFile) : http_(FakeHttpServer::TMode::Https) {
  http_.RequireClientCertificate(caFile);
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
  Responde("NFeStatusServico",
           [](const TPedidoSefaz&) { return Status("107", "Servico em Operacao"); });
}

std::string FakeSefaz::Status(const std::string& cStat, const std::string& xMotivo) {
  return "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
         "<tpAmb>2</tpAmb><verAplic>FAKE-1.0</verAplic><cStat>" +
         cStat + "</cStat><xMotivo>" + xMotivo +
         "</xMotivo><cUF>43</cUF><dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto>"
         "<tMed>1</tMed></retConsStatServ>";
}

void FakeSefaz::Responde(const std::string& servico, TResposta resposta) {
  std::lock_guard<std::mutex> trava(mutex_);
  respostas_[servico] = std::move(resposta);
}

std::vector<TPedidoSefaz> FakeSefaz::Pedidos() const {
  std::lock_guard<std::mutex> trava(mutex_);
  return pedidos_;
}

std::vector<TPedidoSefaz> FakeSefaz::Pedidos(const std::string& servico) const {
  std::vector<TPedidoSefaz> r;
  for (const TPedidoSefaz& p : Pedidos())
    if (p.Servico == servico) r.push_back(p);
  return r;
}

std::string FakeSefaz::Url(const std::string& autorizador, const std::string& servico) const {
  return http_.BaseUrl() + "/" + autorizador + "/" + servico;
}

std::string FakeSefaz::Configuracao(const std::string& linhasKit) const {
  std::ostringstream out;
  out << "[Kit]\nCaFile=" << CertificadoServidor() << "\nTimeoutMs=10000\n"
      << linhasKit << "\n[Servidores]\n";
  for (const char* a : kAutorizadores)
    for (const char* s : kServicos)
      for (int amb : {1, 2}) out << a << "." << amb << "." << s << "=" << Url(a, s) << "\n";
  return out.str();
}

TScriptedReply FakeSefaz::Atende(const TRecordedRequest& r) {
  TPedidoSefaz pedido;
  const size_t barra = r.Path.find('/', 1);
  if (barra == std::string::npos) return {404, {}, "not found"};
  pedido.Autorizador = r.Path.substr(1, barra - 1);
  pedido.Servico = r.Path.substr(barra + 1);
  const std::string tipo = r.Header("Content-Type");
  const size_t acao = tipo.find("action=\"");
  if (acao != std::string::npos) {
    const size_t fim = tipo.find('"', acao + 8);
    pedido.Acao = tipo.substr(acao + 8, fim - acao - 8);
  }
  pugi::xml_document doc;
  if (!doc.load_buffer(r.Body.data(), r.Body.size())) return {400, {}, "bad envelope"};
  pugi::xml_node dados = Filho(Filho(doc.document_element(), "Body"), "nfeDadosMsg");
  std::ostringstream mensagem;
  for (pugi::xml_node n : dados.children()) n.print(mensagem, "", pugi::format_raw);
  pedido.Mensagem = mensagem.str();
  VerificaAssinatura(pedido);

  TResposta resposta;
  {
    std::lock_guard<std::mutex> trava(mutex_);
    pedidos_.push_back(pedido);
    auto it = respostas_.find(pedido.Servico);
    if (it != respostas_.end()) resposta = it->second;
  }
  if (!resposta) return {500, {}, "no script for " + pedido.Servico};
  TScriptedReply reply;
  reply.Headers = {{"Content-Type", "application/soap+xml; charset=utf-8"}};
  reply.Body = Envelope(pedido.Servico, resposta(pedido));
  return reply;
}

}  // namespace testsupport
