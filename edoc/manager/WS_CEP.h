#pragma once
// The maker's postal-code service (SOAP, rpc style, "urn:U_ZLT-IZLTCep") and the values that go
// with every request: the request token, the company identity and the session description.
// The service's host and the token's fixed pieces are deployment settings of ZELTA.CONFIG_ZELTA
// (CEP_WS_HOST, CEP_TOKEN_PREFIXO, CEP_TOKEN_SUFIXO, CEP_TOKEN_CODIGO); the token is never logged.
#include <memory>
#include <string>
#include <vector>

inline constexpr const char* kNamespaceCep = "urn:U_ZLT-IZLTCep";
inline constexpr const char* kNamespaceTiposCep = "urn:ActionWebService";
inline constexpr const char* kCaminhoSoapCep = "/WS/ConsultaCepWS.dll/soap/IZLTCep";
inline constexpr const char* kCaminhoWsdlCep = "/WS/ConsultaCepWS.dll/wsdl/IZLTCep";

struct CepStruct {
  std::string cod_munic, cep, endereco, uf, nome_munic, bairro;
};
using CepStructArray = std::vector<CepStruct>;

class IZLTCep {
 public:
  virtual ~IZLTCep() = default;
  virtual CepStructArray ConsultaCep(const std::string& pHashAut, const std::string& cep,
                                     const std::string& pInfo) = 0;
  virtual CepStructArray ConsultaEndereco(const std::string& pHashAut, const std::string& endereco,
                                          const std::string& bairro, const std::string& nome_munic,
                                          const std::string& uf, int limit,
                                          const std::string& pInfo) = 0;
};

// An empty address takes the service's host from the settings; useWSDL names the WSDL
// document instead of the SOAP end point (the callers pass false).
std::unique_ptr<IZLTCep> NewZLTCepServiceProxy(bool useWSDL = false, const std::string& addr = "");

// MD5 of prefix + texto + suffix as 32 upper-case hexadecimal digits.
std::string GeraHashAutenticacao(const std::string& texto);
// The MD5 digest of a text as 32 upper-case hexadecimal digits.
std::string Md5Hex(const std::string& texto);
// The installation's name in upper case (at most 100 characters) and the digits of the current
// company's CNPJ; empty when the company has no row.
std::string IdentificacaoEmpresa();
// "SR:<server> CL:<client> DB:<database> U:<os user> UC:<session user>".
std::string InformacaoSessao();
// The pHashAut of every request.
std::string TokenRequisicaoCep();
// Reads the service's answer (a CepStructArray in the operation's return element).
CepStructArray LeRespostaCep(const std::string& envelope);
