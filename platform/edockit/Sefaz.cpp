#include "platform/edockit/Sefaz.h"

#include <vector>

#include "platform/edockit/Certificado.h"
#include "platform/net/Soap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace edockit {

namespace {

constexpr const char* kWsdl = "http://www.portalfiscal.inf.br/nfe/wsdl/";

std::vector<std::string> Segmentos(const std::string& caminho) {
  std::vector<std::string> r;
  size_t inicio = 0;
  for (size_t barra; (barra = caminho.find('/', inicio)) != std::string::npos; inicio = barra + 1)
    r.push_back(caminho.substr(inicio, barra - inicio));
  r.push_back(caminho.substr(inicio));
  return r;
}

}  // namespace

int CodigoUF(const std::string& uf) {
  static const std::pair<const char*, int> kCodigos[] = {
      {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
      {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
      {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
      {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}};
  const std::string u = rtl::UpperCase(rtl::Trim(uf));
  for (const auto& [sigla, codigo] : kCodigos)
    if (u == sigla) return codigo;
  return 0;
}

std::string ChamaServico(const TspdComponente& componente, const std::string& url,
                         const std::string& servicoWsdl, const std::string& operacao,
                         const std::string& mensagem) {
  return ChamaServicoWsdl(componente, url, kWsdl + servicoWsdl, "nfeDadosMsg", "nfeResultMsg",
                          operacao, mensagem);
}

std::string ChamaServicoWsdl(const TspdComponente& componente, const std::string& url,
                             const std::string& ns, const std::string& elementoDados,
                             const std::string& elementoResultado, const std::string& operacao,
                             const std::string& mensagem) {
  const std::string servicoWsdl = ns.substr(ns.rfind('/') + 1);
  const TCertificado cert =
      AbreCertificado(componente.CaminhoCertificado, componente.SenhaCertificado);
  // A path "a/b" nests the message, as the distribution's WSDL wraps it.
  const std::vector<std::string> dados = Segmentos(elementoDados);
  std::string corpo = mensagem;
  for (size_t i = dados.size(); i-- > 0;)
    corpo = "<" + dados[i] + (i == 0 ? " xmlns=\"" + ns + "\"" : std::string()) + ">" + corpo +
            "</" + dados[i] + ">";
  net::THttpRequest pedido;
  pedido.Url = url;
  pedido.CaFile = componente.CaFile;
  pedido.ClientCertP12 = cert.Pkcs12;
  pedido.ClientCertPassword = componente.SenhaCertificado;
  pedido.TimeoutMs = componente.TimeoutMs;
  pedido.FollowRedirects = false;
  const net::TSoapReply r = net::SoapCall(pedido, net::TSoapVersion::Soap12, ns + "/" + operacao,
                                          net::BuildSoapEnvelope(net::TSoapVersion::Soap12, corpo));
  if (r.IsFault) throw net::ESoapFault(r.Fault);
  if (r.StatusCode < 200 || r.StatusCode > 299)
    throw rtl::Exception("O serviço " + servicoWsdl + " respondeu HTTP " +
                         std::to_string(r.StatusCode) + ".");
  // No answer of the authority comes near this; one that does is not read at all.
  constexpr size_t kMaximoResposta = 16u << 20;
  if (r.Envelope.size() > kMaximoResposta)
    throw rtl::Exception("Resposta do serviço " + servicoWsdl + " grande demais (" +
                         std::to_string(r.Envelope.size() >> 20) + " MB); não foi lida.");
  xml::Document corpoResposta;
  corpoResposta.LoadFromString("<r>" + net::SoapBodyXml(r.Envelope) + "</r>");
  xml::Node n = corpoResposta.DocumentElement();
  for (const std::string& nome : Segmentos(elementoResultado)) {
    xml::Node achado;
    for (xml::Node c = n ? n.FirstChild() : n; c && !achado; c = c.NextSibling())
      if (c.IsElement() && c.LocalName() == nome) achado = c;
    n = achado;
  }
  if (n) {
    for (xml::Node c = n.FirstChild(); c; c = c.NextSibling())
      if (c.IsElement()) {
        // The answer keeps its namespace when it was declared on an outer element.
        std::string uri = c.NamespaceURI();
        if (!uri.empty() && !c.DeclaresNamespace() && c.Prefix().empty())
          c.SetAttribute("xmlns", uri);
        return c.Xml();
      }
  }
  throw rtl::Exception("Resposta do serviço " + servicoWsdl + " sem " + elementoResultado + ".");
}

}  // namespace edockit
