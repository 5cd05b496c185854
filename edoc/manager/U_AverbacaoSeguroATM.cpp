#include "edoc/manager/U_AverbacaoSeguroATM.h"

#include <pugixml.hpp>

#include <sstream>

#include "frame/routines/U_ZELTA.h"
#include "platform/net/Http.h"
#include "platform/net/Soap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The service speaks ISO-8859-1; this system's texts are UTF-8. A character outside Latin-1
// becomes "?", as the service could not take it anyway.
std::string ParaLatin1(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      r += static_cast<char>(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
      const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[++i]) & 0x3Fu);
      r += cp < 0x100 ? static_cast<char>(cp) : '?';
    } else {
      while (i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) ++i;
      r += '?';
    }
  }
  return r;
}

class TATMWebSvr : public ATMWebSvrPortType {
 public:
  explicit TATMWebSvr(std::string url) : url_(std::move(url)) {}

  std::string averbaCTe20(const std::string& usuario, const std::string& senha,
                          const std::string& codatm, const std::string& xmlCTe) override {
    pugi::xml_document corpo;
    pugi::xml_node op = corpo.append_child("ns1:averbaCTe20");
    op.append_attribute("xmlns:ns1").set_value(kNamespaceATM);
    op.append_child("usuario").text().set(usuario.c_str());
    op.append_child("senha").text().set(senha.c_str());
    op.append_child("codatm").text().set(codatm.c_str());
    op.append_child("xmlCTe").text().set(xmlCTe.c_str());
    std::ostringstream texto;
    corpo.save(texto, "", pugi::format_raw | pugi::format_no_declaration);
    const std::string envelope = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
                                 net::BuildSoapEnvelope(net::TSoapVersion::Soap11, texto.str());

    net::THttpRequest pedido;
    pedido.Method = "POST";
    pedido.Url = url_;
    pedido.ContentType = "text/xml; charset=ISO-8859-1";
    pedido.Headers.push_back({"SOAPAction", std::string("\"") + kNamespaceATM + "#averbaCTe20\""});
    pedido.Body = ParaLatin1(envelope);
    const net::THttpResponse r = net::Execute(pedido);
    return LeRespostaATM(r.Header("Content-Type"), r.Body, r.StatusCode);
  }

 private:
  std::string url_;
};

}  // namespace

std::unique_ptr<ATMWebSvrPortType> NewATMWebSvrProxy(bool usaWSDL, const std::string& endereco) {
  std::string base = endereco;
  if (base.empty()) {
    const rtl::Variant v = LeConfiguracao("URL_AVERBACAO_SEGURO");
    base = v.IsNull() ? std::string() : rtl::Trim(v.AsString());
  }
  if (base.empty())
    throw rtl::Exception(
        "Atenção! O endereço do serviço de averbação da seguradora não está configurado.");
  while (!base.empty() && base.back() == '/') base.pop_back();
  return std::make_unique<TATMWebSvr>(
      base + (usaWSDL ? "/index.soap?wsdl/averbaCTeRequest" : "/index.soap"));
}
