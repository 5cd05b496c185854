#include "freight/WSPamCard.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <mutex>
#include <sstream>
#include <utility>

#include "platform/net/Soap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/XmlDom.h"

namespace pamcard {

namespace {

void Membro(pugi::xml_node pai, const char* nome, const sivira::TOpcional<std::string>& m) {
  if (!m.Atribuido()) return;
  pugi::xml_node e = pai.append_child(nome);
  if (!m.Valor().empty()) e.text().set(m.Valor().c_str());
}

pugi::xml_node Filho(pugi::xml_node no, const char* nome) {
  for (pugi::xml_node c = no.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && std::string(xml::LocalNameOf(c.name())) == nome) return c;
  return {};
}

bool Nulo(pugi::xml_node e) {
  for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute())
    if (std::string(xml::LocalNameOf(a.name())) == "nil" &&
        (std::string(a.value()) == "true" || std::string(a.value()) == "1"))
      return true;
  return false;
}

void Le(pugi::xml_node e, sivira::TOpcional<std::string>& m) {
  if (!e || Nulo(e)) return;
  m = e.text().as_string();
}

class Proxy : public WSTransacional {
 public:
  explicit Proxy(std::string endereco) : endereco_(std::move(endereco)) {}

  responseTO execute(const requestTO& arg0) override {
    const TRegistroPamCard* registro = RegistroPamCard();
    if (!registro)
      throw rtl::Exception("O serviço de cartão frete não foi registrado pelo módulo.");
    net::THttpRequest pedido;
    pedido.Url = endereco_;
    net::TSoapReply r = net::SoapCall(
        pedido, net::TSoapVersion::Soap11, registro->AcaoSoap,
        net::BuildSoapEnvelope(net::TSoapVersion::Soap11, CorpoExecute(arg0, *registro)));
    if (r.IsFault) throw net::ESoapFault(r.Fault);
    if (r.StatusCode < 200 || r.StatusCode >= 300)
      throw rtl::Exception("O serviço de cartão frete respondeu HTTP " +
                           std::to_string(r.StatusCode));
    return LeRespostaExecute(r.Envelope, *registro);
  }

 private:
  std::string endereco_;
};

// Held in a function so the module's load-time registration finds it constructed.
std::unique_ptr<TRegistroPamCard>& Registro() {
  static std::unique_ptr<TRegistroPamCard> r;
  return r;
}

}  // namespace

void RegistraPamCard() {
  static std::once_flag uma;
  std::call_once(uma, [] {
    auto r = std::make_unique<TRegistroPamCard>();
    r->Namespace = TAjustesPamCard::Atual().Namespace;
    r->Estilo = "document";
    r->Interface = "WSTransacional";
    r->Operacao = "execute";
    r->Argumento = "arg0";
    r->Retorno = "return";
    r->Tipos = {"requestTO", "fieldTO", "responseTO"};
    r->ItemCampos = "fields";
    Registro() = std::move(r);
  });
}

const TRegistroPamCard* RegistroPamCard() {
  return Registro().get();
}

TAjustesPamCard& TAjustesPamCard::Atual() {
  auto ambiente = [](const char* nome, const char* padrao) {
    const char* v = std::getenv(nome);
    return std::string(v && *v ? v : padrao);
  };
  static TAjustesPamCard a{ambiente("ZELTA_PAMCARD_URL", "http://localhost/pamcard/WSTransacional"),
                           ambiente("ZELTA_PAMCARD_NAMESPACE", "http://localhost/pamcard/")};
  return a;
}

std::string CorpoExecute(const requestTO& arg0, const TRegistroPamCard& registro) {
  pugi::xml_document corpo;
  pugi::xml_node op = corpo.append_child(("ns1:" + registro.Operacao).c_str());
  op.append_attribute("xmlns:ns1").set_value(registro.Namespace.c_str());
  pugi::xml_node arg = op.append_child(registro.Argumento.c_str());
  Membro(arg, "context", arg0.context);
  if (arg0.fields.Atribuida())
    for (const fieldTO& f : arg0.fields) {
      pugi::xml_node e = arg.append_child(registro.ItemCampos.c_str());
      Membro(e, "key", f.key);
      Membro(e, "value", f.value);
    }
  std::ostringstream texto;
  corpo.save(texto, "", pugi::format_raw | pugi::format_no_declaration);
  return texto.str();
}

responseTO LeRespostaExecute(const std::string& envelope, const TRegistroPamCard& registro) {
  pugi::xml_document resposta;
  if (!resposta.load_string(net::SoapBodyXml(envelope).c_str()))
    throw rtl::Exception("Resposta do serviço de cartão frete ilegível");
  pugi::xml_node retorno = resposta.find_node([&registro](pugi::xml_node n) {
    return std::string(xml::LocalNameOf(n.name())) == registro.Retorno;
  });
  if (!retorno) throw rtl::Exception("Resposta do serviço de cartão frete sem retorno");
  responseTO campos;
  for (pugi::xml_node c = retorno.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element ||
        std::string(xml::LocalNameOf(c.name())) != registro.ItemCampos)
      continue;
    fieldTO f;
    if (!Nulo(c)) {
      Le(Filho(c, "key"), f.key);
      Le(Filho(c, "value"), f.value);
    }
    campos.push_back(std::move(f));
  }
  return campos;
}

std::unique_ptr<WSTransacional> NovoWSTransacional(const std::string& endereco) {
  return std::make_unique<Proxy>(endereco.empty() ? TAjustesPamCard::Atual().Endereco : endereco);
}

}  // namespace pamcard
