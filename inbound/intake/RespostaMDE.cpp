// The stored-XML service's answer, read apart from the exchange and the settings.
#include <pugixml.hpp>

#include <cstdlib>

#include "inbound/intake/WS_MDE.h"
#include "platform/net/Soap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/XmlDom.h"

namespace {

std::string TextoFilho(pugi::xml_node no, const char* nome) {
  for (pugi::xml_node c : no.children())
    if (std::string(xml::LocalNameOf(c.name())) == nome) return c.text().get();
  return "";
}

std::int64_t InteiroFilho(pugi::xml_node no, const char* nome) {
  const std::string t = TextoFilho(no, nome);
  char* fim = nullptr;
  const long long v = std::strtoll(t.c_str(), &fim, 10);
  return fim && *fim == '\0' ? v : 0;
}

}  // namespace

NFeStructArray LeRespostaNotasDestinadas(const std::string& envelope) {
  net::TSoapFault falha;
  if (net::ReadSoapFault(envelope, falha))
    throw rtl::Exception("O serviço de XML armazenado recusou a consulta: " +
                         (falha.Reason.empty() ? falha.Code : falha.Reason));
  pugi::xml_document resposta;
  if (!resposta.load_string(net::SoapBodyXml(envelope).c_str()))
    throw rtl::Exception("Resposta do serviço de XML armazenado ilegível.");
  pugi::xml_node operacao = resposta.first_child();
  if (!operacao ||
      std::string(xml::LocalNameOf(operacao.name())) != "ConsultaNotasDestinadasResponse")
    throw rtl::Exception("Resposta do serviço de XML armazenado ilegível.");
  NFeStructArray lista;
  pugi::xml_node retorno = operacao.first_child();
  if (!retorno) return lista;
  for (pugi::xml_node item : retorno.children()) {
    if (item.type() != pugi::node_element) continue;
    NFeStruct n;
    n.chave = TextoFilho(item, "chave");
    n.situacao = TextoFilho(item, "situacao");
    n.serie = TextoFilho(item, "serie");
    n.dtautorizacao = TextoFilho(item, "dtautorizacao");
    n.dtemissao = TextoFilho(item, "dtemissao");
    n.dtcancelamento = TextoFilho(item, "dtcancelamento");
    n.docdestinatario = TextoFilho(item, "docdestinatario");
    n.nomedestinatario = TextoFilho(item, "nomedestinatario");
    n.cnpj = TextoFilho(item, "cnpj");
    n.nnf = InteiroFilho(item, "nnf");
    n.codnf = InteiroFilho(item, "codnf");
    n.xmldestinatario = TextoFilho(item, "xmldestinatario");
    n.eventos = InteiroFilho(item, "eventos");
    n.email = TextoFilho(item, "email");
    lista.push_back(std::move(n));
  }
  return lista;
}
