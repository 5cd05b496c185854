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

  // The application-server operations: the provider's name and the data packets as text.
  std::string AS_ApplyUpdates(const std::string& provider, const std::string& delta,
                              int maxErrors) override {
    return Retorno(Chama("AS_ApplyUpdates", [&](pugi::xml_node op) {
      Texto(op, "ProviderName", provider);
      Texto(op, "Delta", delta);
      Inteiro(op, "MaxErrors", maxErrors);
    }));
  }
  std::string AS_GetRecords(const std::string& provider, int count,
                            const std::string& params) override {
    return Retorno(Chama("AS_GetRecords", [&](pugi::xml_node op) {
      Texto(op, "ProviderName", provider);
      Inteiro(op, "Count", count);
      Texto(op, "Params", params);
    }));
  }
  std::string AS_DataRequest(const std::string& provider, const std::string& data) override {
    return Retorno(Chama("AS_DataRequest", [&](pugi::xml_node op) {
      Texto(op, "ProviderName", provider);
      Texto(op, "Data", data);
    }));
  }
  std::string AS_GetProviderNames() override {
    return Retorno(Chama("AS_GetProviderNames", [](pugi::xml_node) {}));
  }
  std::string AS_GetParams(const std::string& provider) override {
    return Retorno(
        Chama("AS_GetParams", [&](pugi::xml_node op) { Texto(op, "ProviderName", provider); }));
  }
  std::string AS_RowRequest(const std::string& provider, const std::string& row,
                            int requestType) override {
    return Retorno(Chama("AS_RowRequest", [&](pugi::xml_node op) {
      Texto(op, "ProviderName", provider);
      Texto(op, "Row", row);
      Inteiro(op, "RequestType", requestType);
    }));
  }
  void AS_Execute(const std::string& provider, const std::string& commandText,
                  const std::string& params) override {
    Chama("AS_Execute", [&](pugi::xml_node op) {
      Texto(op, "ProviderName", provider);
      Texto(op, "CommandText", commandText);
      Texto(op, "Params", params);
    });
  }

  std::string XmlArmazenado(const std::string& grupo, const std::string& chave) override {
    const std::string envelope = Chama("XmlArmazenado", [&](pugi::xml_node op) {
      Texto(op, "grupo", grupo);
      Texto(op, "chave", chave);
    });
    return net::Base64Decode(Retorno(envelope));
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
  // The text of the answer's return element; empty when the answer has none.
  static std::string Retorno(const std::string& envelope) {
    pugi::xml_document d;
    if (!d.load_string(net::SoapBodyXml(envelope).c_str()))
      throw rtl::Exception("Resposta do serviço de XML armazenado ilegível.");
    pugi::xml_node op = d.first_child();
    pugi::xml_node r = op ? op.first_child() : pugi::xml_node();
    return r ? r.text().get() : std::string();
  }

  static void Inteiro(pugi::xml_node op, const char* nome, int valor) {
    pugi::xml_node n = op.append_child(nome);
    n.append_attribute("xsi:type").set_value("xsd:int");
    n.text().set(valor);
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

namespace {

// The end point the WSDL document names for the service "IZLTservice" and its port "IZLTPort".
std::string EnderecoDoWsdl(const std::string& wsdl) {
  net::THttpRequest pedido;
  pedido.Url = wsdl;
  net::THttpResponse resposta;
  try {
    resposta = net::Execute(pedido);
  } catch (const std::exception&) {
    throw rtl::Exception(kMsgComunicacao);
  }
  if (resposta.StatusCode < 200 || resposta.StatusCode >= 300)
    throw rtl::Exception(kMsgComunicacao);
  pugi::xml_document d;
  if (!d.load_string(resposta.Body.c_str()))
    throw rtl::Exception("A descrição (WSDL) do serviço de XML armazenado é ilegível.");
  auto local = [](const pugi::xml_node& n) {
    const std::string nome = n.name();
    const std::size_t p = nome.find(':');
    return p == std::string::npos ? nome : nome.substr(p + 1);
  };
  for (pugi::xml_node s : d.document_element().children()) {
    if (local(s) != "service" || std::string(s.attribute("name").value()) != "IZLTservice")
      continue;
    for (pugi::xml_node porta : s.children()) {
      if (local(porta) != "port" || std::string(porta.attribute("name").value()) != "IZLTPort")
        continue;
      for (pugi::xml_node a : porta.children())
        if (local(a) == "address" && *a.attribute("location").value())
          return a.attribute("location").value();
    }
  }
  throw rtl::Exception(
      "A descrição (WSDL) do serviço de XML armazenado não tem o serviço IZLTservice com a "
      "porta IZLTPort.");
}

}  // namespace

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
  if (useWSDL) endereco = EnderecoDoWsdl(endereco);
  return std::make_unique<Proxy>(endereco);
}
