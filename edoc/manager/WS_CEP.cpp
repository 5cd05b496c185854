#include "edoc/manager/WS_CEP.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/net/Soap.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace {

std::string Configuracao(const char* coluna) {
  const rtl::Variant v = LeConfiguracao(coluna);
  return v.IsNull() ? std::string() : v.AsString();
}

class Proxy : public IZLTCep {
 public:
  explicit Proxy(std::string endereco) : endereco_(std::move(endereco)) {}

  CepStructArray ConsultaCep(const std::string& pHashAut, const std::string& cep,
                             const std::string& pInfo) override {
    return Chama("ConsultaCep", [&](pugi::xml_node op) {
      Texto(op, "pHashAut", pHashAut);
      Texto(op, "cep", cep);
      Texto(op, "pInfo", pInfo);
    });
  }

  CepStructArray ConsultaEndereco(const std::string& pHashAut, const std::string& endereco,
                                  const std::string& bairro, const std::string& nome_munic,
                                  const std::string& uf, int limit,
                                  const std::string& pInfo) override {
    return Chama("ConsultaEndereco", [&](pugi::xml_node op) {
      Texto(op, "pHashAut", pHashAut);
      Texto(op, "endereco", endereco);
      Texto(op, "bairro", bairro);
      Texto(op, "nome_munic", nome_munic);
      Texto(op, "uf", uf);
      pugi::xml_node n = op.append_child("limit");
      n.append_attribute("xsi:type").set_value("xsd:int");
      n.text().set(limit);
      Texto(op, "pInfo", pInfo);
    });
  }

 private:
  static void Texto(pugi::xml_node op, const char* nome, const std::string& valor) {
    pugi::xml_node n = op.append_child(nome);
    n.append_attribute("xsi:type").set_value("xsd:string");
    n.text().set(valor.c_str());
  }

  template <class F>
  CepStructArray Chama(const std::string& operacao, F&& argumentos) {
    pugi::xml_document corpo;
    pugi::xml_node op = corpo.append_child(("NS1:" + operacao).c_str());
    op.append_attribute("xmlns:NS1").set_value(kNamespaceCep);
    op.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
    op.append_attribute("xmlns:xsd").set_value("http://www.w3.org/2001/XMLSchema");
    op.append_attribute("SOAP-ENV:encodingStyle")
        .set_value("http://schemas.xmlsoap.org/soap/encoding/");
    op.append_attribute("xmlns:SOAP-ENV").set_value(net::SoapEnvelopeNamespace(net::TSoapVersion::Soap11));
    argumentos(op);
    std::ostringstream texto;
    corpo.save(texto, "", pugi::format_raw | pugi::format_no_declaration);

    net::THttpRequest pedido;
    pedido.Url = endereco_;
    const net::TSoapReply r =
        net::SoapCall(pedido, net::TSoapVersion::Soap11, std::string(kNamespaceCep) + "#" + operacao,
                      net::BuildSoapEnvelope(net::TSoapVersion::Soap11, texto.str()));
    if (r.IsFault) throw net::ESoapFault(r.Fault);
    if (r.StatusCode < 200 || r.StatusCode >= 300)
      throw rtl::Exception("O serviço de CEP respondeu HTTP " + std::to_string(r.StatusCode));
    return LeRespostaCep(r.Envelope);
  }

  std::string endereco_;
};

}  // namespace

std::unique_ptr<IZLTCep> NewZLTCepServiceProxy(bool useWSDL, const std::string& addr) {
  std::string endereco = addr;
  if (endereco.empty()) {
    std::string host = rtl::Trim(Configuracao("CEP_WS_HOST"));
    if (host.empty()) throw rtl::Exception("Endereço do serviço de CEP não configurado.");
    if (host.rfind("http", 0) != 0) host = "http://" + host;
    while (!host.empty() && host.back() == '/') host.pop_back();
    endereco = host + (useWSDL ? kCaminhoWsdlCep : kCaminhoSoapCep);
  }
  return std::make_unique<Proxy>(endereco);
}

std::string Md5Hex(const std::string& texto) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  if (EVP_Digest(texto.data(), texto.size(), digest, &tamanho, EVP_md5(), nullptr) != 1)
    throw rtl::Exception("Falha ao calcular o MD5");
  static const char hex[] = "0123456789ABCDEF";
  std::string r;
  for (unsigned int i = 0; i < tamanho; ++i) {
    r += hex[digest[i] >> 4];
    r += hex[digest[i] & 15];
  }
  return r;
}

std::string GeraHashAutenticacao(const std::string& texto) {
  // The suffix is the part of the hash only the service and the installation know: kept as a
  // secret is.
  return Md5Hex(Configuracao("CEP_TOKEN_PREFIXO") + texto +
                rtl::SecretFromStore(Configuracao("CEP_TOKEN_SUFIXO")));
}

std::string IdentificacaoEmpresa() {
  const rtl::Variant empresa = EmpresaAtual();
  if (empresa.IsNull()) return "";
  const rtl::Variant cgc = BuscaValor("ZELTA_FIS.EMPRESA", "CNPJ", "CODIGO_EMPRESA", empresa);
  if (cgc.IsNull()) return "";
  return rtl::Copy(rtl::UpperCase(NomeInstalacao()), 1, 100) + ApenasDigitos(cgc.AsString());
}

std::string InformacaoSessao() {
  char maquina[256] = {};
  gethostname(maquina, sizeof maquina - 1);
  const char* usuarioSo = std::getenv("USER");
  const std::string banco = NomeInstalacao();
  return "SR:" + banco + " CL:" + maquina + " DB:" + banco + " U:" + (usuarioSo ? usuarioSo : "") +
         " UC:" + UsuarioAtual();
}

std::string TokenRequisicaoCep() {
  return GeraHashAutenticacao(IdentificacaoEmpresa() + Configuracao("CEP_TOKEN_CODIGO"));
}
