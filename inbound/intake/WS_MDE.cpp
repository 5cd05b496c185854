#include "inbound/intake/WS_MDE.h"

#include <pugixml.hpp>

#include <mutex>
#include <sstream>

#include "frame/routines/U_ZELTA.h"
#include "platform/net/Base64.h"
#include "platform/net/Http.h"
#include "platform/net/Soap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::once_flag registrou;
std::unique_ptr<TRegistroZlt> registro;

constexpr const char* kMsgComunicacao =
    "Não foi possível consultar o serviço de XML armazenado: falha de comunicação com o "
    "servidor.";

class Proxy : public IZLT {
 public:
  explicit Proxy(std::string endereco) : endereco_(std::move(endereco)) {}

  std::string AS_ApplyUpdates(const std::string&, const std::string&, int) override {
    return NaoUsada("AS_ApplyUpdates");
  }
  std::string AS_GetRecords(const std::string&, int, const std::string&) override {
    return NaoUsada("AS_GetRecords");
  }
  std::string AS_DataRequest(const std::string&, const std::string&) override {
    return NaoUsada("AS_DataRequest");
  }
  std::string AS_GetProviderNames() override { return NaoUsada("AS_GetProviderNames"); }
  std::string AS_GetParams(const std::string&) override { return NaoUsada("AS_GetParams"); }
  std::string AS_RowRequest(const std::string&, const std::string&, int) override {
    return NaoUsada("AS_RowRequest");
  }
  void AS_Execute(const std::string&, const std::string&, const std::string&) override {
    NaoUsada("AS_Execute");
  }

  std::string XmlArmazenado(const std::string& grupo, const std::string& chave) override {
    const std::string envelope = Chama("XmlArmazenado", [&](pugi::xml_node op) {
      Texto(op, "grupo", grupo);
      Texto(op, "chave", chave);
    });
    pugi::xml_document d;
    if (!d.load_string(net::SoapBodyXml(envelope).c_str()))
      throw rtl::Exception("Resposta do serviço de XML armazenado ilegível.");
    pugi::xml_node op = d.first_child();
    pugi::xml_node r = op ? op.first_child() : pugi::xml_node();
    return r ? net::Base64Decode(r.text().get()) : std::string();
  }

  NFeStructArray ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                         const std::string& datainicial,
                                         const std::string& datafinal, int limit,
                                         const std::string& customwhere) override {
    return LeRespostaNotasDestinadas(Chama("ConsultaNotasDestinadas", [&](pugi::xml_node op) {
      Texto(op, "grupo", grupo);
      Texto(op, "cnpj", cnpj);
      Texto(op, "datainicial", datainicial);
      Texto(op, "datafinal", datafinal);
      pugi::xml_node n = op.append_child("limit");
      n.append_attribute("xsi:type").set_value("xsd:int");
      n.text().set(limit);
      Texto(op, "customwhere", customwhere);
    }));
  }

 private:
  static std::string NaoUsada(const char* operacao) {
    throw rtl::Exception(std::string("A operação ") + operacao +
                         " do serviço de XML armazenado não é usada por este sistema.");
  }

  static void Texto(pugi::xml_node op, const char* nome, const std::string& valor) {
    pugi::xml_node n = op.append_child(nome);
    n.append_attribute("xsi:type").set_value("xsd:string");
    n.text().set(valor.c_str());
  }

  template <class F>
  std::string Chama(const std::string& operacao, F&& argumentos) {
    const TRegistroZlt* r = RegistroZlt();
    if (!r) throw rtl::Exception("O serviço de XML armazenado não foi registrado pelo módulo.");
    pugi::xml_document corpo;
    pugi::xml_node op = corpo.append_child(("NS1:" + operacao).c_str());
    op.append_attribute("xmlns:NS1").set_value(r->Namespace.c_str());
    op.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
    op.append_attribute("xmlns:xsd").set_value("http://www.w3.org/2001/XMLSchema");
    op.append_attribute("SOAP-ENV:encodingStyle")
        .set_value("http://schemas.xmlsoap.org/soap/encoding/");
    op.append_attribute("xmlns:SOAP-ENV")
        .set_value(net::SoapEnvelopeNamespace(net::TSoapVersion::Soap11));
    argumentos(op);
    std::ostringstream texto;
    corpo.save(texto, "", pugi::format_raw | pugi::format_no_declaration);

    net::THttpRequest pedido;
    pedido.Url = endereco_;
    net::TSoapReply resposta;
    try {
      resposta = net::SoapCall(pedido, net::TSoapVersion::Soap11, AcaoZlt(operacao),
                               net::BuildSoapEnvelope(net::TSoapVersion::Soap11, texto.str()));
    } catch (const std::exception&) {
      // The transport's own text is no message for a clerk.
      throw rtl::Exception(kMsgComunicacao);
    }
    if (resposta.IsFault)
      throw rtl::Exception(
          "O serviço de XML armazenado recusou a consulta: " +
          (resposta.Fault.Reason.empty() ? resposta.Fault.Code : resposta.Fault.Reason));
    if (resposta.StatusCode < 200 || resposta.StatusCode >= 300)
      throw rtl::Exception(kMsgComunicacao);
    return resposta.Envelope;
  }

  std::string endereco_;
};

}  // namespace

void RegistraServicoZlt() {
  std::call_once(registrou, [] {
    auto r = std::make_unique<TRegistroZlt>();
    r->Namespace = kNamespaceZlt;
    r->Codificacao = "utf-8";
    r->AcaoPadrao = std::string(kNamespaceZlt) + "#%operationName%";
    r->Tipos = {{"NFeStruct", kNamespaceTiposZlt}, {"NFeStructArray", kNamespaceTiposZlt}};
    registro = std::move(r);
  });
}

const TRegistroZlt* RegistroZlt() {
  return registro.get();
}

std::string AcaoZlt(const std::string& operacao) {
  const TRegistroZlt* r = RegistroZlt();
  std::string acao = r ? r->AcaoPadrao : std::string();
  const std::string marca = "%operationName%";
  const std::size_t p = acao.find(marca);
  if (p != std::string::npos) acao.replace(p, marca.size(), operacao);
  return acao;
}

std::unique_ptr<IZLT> NewZLTServiceProxy(bool useWSDL, const std::string& addr) {
  std::string endereco = addr;
  if (endereco.empty()) {
    const rtl::Variant v = LeConfiguracao("XML_WS_HOST");
    std::string host = rtl::Trim(v.IsNull() ? std::string() : v.AsString());
    if (host.empty())
      throw rtl::Exception("Endereço do serviço de XML armazenado não configurado (XML_WS_HOST).");
    if (host.rfind("http://", 0) != 0 && host.rfind("https://", 0) != 0) host = "http://" + host;
    while (!host.empty() && host.back() == '/') host.pop_back();
    endereco = host + (useWSDL ? kCaminhoWsdlZlt : kCaminhoSoapZlt);
  }
  return std::make_unique<Proxy>(endereco);
}
