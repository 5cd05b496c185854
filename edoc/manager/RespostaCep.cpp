// The postal-code service's answer, read apart from the exchange and the settings.
#include <pugixml.hpp>

#include "edoc/manager/WS_CEP.h"
#include "platform/net/Soap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/XmlDom.h"

namespace {

std::string TextoFilho(pugi::xml_node no, const char* nome) {
  for (pugi::xml_node c : no.children())
    if (std::string(xml::LocalNameOf(c.name())) == nome) return c.text().get();
  return "";
}

}  // namespace

CepStructArray LeRespostaCep(const std::string& envelope) {
  pugi::xml_document resposta;
  if (!resposta.load_string(net::SoapBodyXml(envelope).c_str()))
    throw rtl::Exception("Resposta do serviço de CEP ilegível");
  CepStructArray lista;
  // Each element of the returned array is an item holding the structure's fields.
  pugi::xml_node operacao = resposta.first_child();
  pugi::xml_node retorno = operacao ? operacao.first_child() : pugi::xml_node();
  if (!retorno) return lista;
  for (pugi::xml_node item : retorno.children()) {
    if (item.type() != pugi::node_element) continue;
    CepStruct c;
    c.cod_munic = TextoFilho(item, "cod_munic");
    c.cep = TextoFilho(item, "cep");
    c.endereco = TextoFilho(item, "endereco");
    c.uf = TextoFilho(item, "uf");
    c.nome_munic = TextoFilho(item, "nome_munic");
    c.bairro = TextoFilho(item, "bairro");
    lista.push_back(std::move(c));
  }
  return lista;
}
