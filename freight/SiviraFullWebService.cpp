#include "freight/SiviraFullWebService.h"

#include <charconv>
#include <sstream>

#include "freight/SiviraXml.h"
#include "platform/net/Soap.h"
#include "platform/xml/XmlDom.h"
#include "platform/rtl/SysUtils.h"

namespace sivira {

std::string TextoDecimal(double valor) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
  std::string s(buf, r.ptr);
  return s == "-0" ? "0" : s;
}

std::string TextoDataHora(const TDataHora& d, TFormaXml forma) {
  return rtl::FormatDateTime(
      forma == TFormaXml::Copia ? "yyyy-mm-dd hh:nn:ss" : "yyyy-mm-dd'T'hh:nn:ss", d.Valor);
}

namespace {

std::string TextoFilho(pugi::xml_node no, const char* nome) {
  for (pugi::xml_node c : no.children())
    if (std::string(xml::LocalNameOf(c.name())) == nome) return c.text().get();
  return "";
}

class Proxy : public SiviraFullWebServiceSoap {
 public:
  explicit Proxy(std::string endereco) : endereco_(std::move(endereco)) {}

  Retorno2 ImportarViagem(const std::string& Login, const std::string& Senha,
                          const Viagem& viagem) override {
    return Chama("ImportarViagem", [&](pugi::xml_node op) {
      op.append_child("Login").text().set(Login.c_str());
      op.append_child("Senha").text().set(Senha.c_str());
      EscreveRegistro(op, "Viagem", viagem, TFormaXml::Fio);
    });
  }

  Retorno2 CancelarViagem(const std::string& Login, const std::string& Senha, int IdViagem,
                          const std::string& Identificador, const std::string& Cnpj,
                          const std::string& Anomalia) override {
    return Chama("CancelarViagem", [&](pugi::xml_node op) {
      op.append_child("Login").text().set(Login.c_str());
      op.append_child("Senha").text().set(Senha.c_str());
      op.append_child("IdViagem").text().set(IdViagem);
      op.append_child("Identificador").text().set(Identificador.c_str());
      op.append_child("Cnpj").text().set(Cnpj.c_str());
      op.append_child("Anomalia").text().set(Anomalia.c_str());
    });
  }

 private:
  template <class F>
  Retorno2 Chama(const std::string& operacao, F&& argumentos) {
    pugi::xml_document corpo;
    pugi::xml_node op = corpo.append_child(operacao.c_str());
    op.append_attribute("xmlns").set_value(kNamespaceSivira);
    argumentos(op);
    std::ostringstream texto;
    corpo.save(texto, "", pugi::format_raw | pugi::format_no_declaration);

    net::THttpRequest pedido;
    pedido.Url = endereco_;
    net::TSoapReply r =
        net::SoapCall(pedido, net::TSoapVersion::Soap11, kNamespaceSivira + operacao,
                      net::BuildSoapEnvelope(net::TSoapVersion::Soap11, texto.str()));
    if (r.IsFault) throw net::ESoapFault(r.Fault);
    if (r.StatusCode < 200 || r.StatusCode >= 300)
      throw rtl::Exception("O serviço de monitoramento respondeu HTTP " +
                           std::to_string(r.StatusCode));

    return LeRetornoViagem(r.Envelope, operacao);
  }

  std::string endereco_;
};

}  // namespace

Retorno2 LeRetornoViagem(const std::string& envelope, const std::string& operacao) {
  pugi::xml_document resposta;
  if (!resposta.load_string(net::SoapBodyXml(envelope).c_str()))
    throw rtl::Exception("Resposta do serviço de monitoramento ilegível");
  pugi::xml_node resultado = resposta.find_node([&](pugi::xml_node n) {
    return std::string(xml::LocalNameOf(n.name())) == operacao + "Result";
  });
  if (!resultado)
    throw rtl::Exception("Resposta do serviço de monitoramento sem " + operacao + "Result");
  Retorno2 ret;
  std::string id = TextoFilho(resultado, "Id");
  if (!id.empty() && std::from_chars(id.data(), id.data() + id.size(), ret.Id).ec != std::errc())
    throw rtl::Exception("Id inválido na resposta do serviço de monitoramento: " + id);
  ret.Mensagem = TextoFilho(resultado, "Mensagem");
  ret.Identificador = TextoFilho(resultado, "Identificador");
  return ret;
}

std::unique_ptr<SiviraFullWebServiceSoap> NewSiviraFullWebServiceProxy(bool,
                                                                      const std::string& address) {
  return std::make_unique<Proxy>(address.empty() ? "http://localhost/SiviraFullWebService.asmx"
                                                 : address);
}

}  // namespace sivira
