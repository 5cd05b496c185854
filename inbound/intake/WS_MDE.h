#pragma once
// The stored-XML service (SOAP, rpc style, "urn:U_ZLT-IZLT"): how the tax authority lists the
// documents addressed to a company, as the maker's server keeps them. Its address is the
// setting ZELTA.CONFIG_ZELTA.XML_WS_HOST: a host, or a whole "http(s)://host:port".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr const char* kNamespaceZlt = "urn:U_ZLT-IZLT";
inline constexpr const char* kNamespaceTiposZlt = "urn:U_ZLT";
inline constexpr const char* kCaminhoSoapZlt = "/XmlDbWS.dll/soap/IZLT";
inline constexpr const char* kCaminhoWsdlZlt = "/XmlDbWS.dll/wsdl/IZLT";

// One document as the service lists it; the callers read chave and situacao ("AUTORIZADA"
// for an authorised document).
struct NFeStruct {
  std::string chave, situacao, serie, dtautorizacao, dtemissao, dtcancelamento, docdestinatario,
      nomedestinatario, cnpj;
  std::int64_t nnf = 0, codnf = 0;
  std::string xmldestinatario;
  std::int64_t eventos = 0;
  std::string email;
};
using NFeStructArray = std::vector<NFeStruct>;

class IZLT {
 public:
  virtual ~IZLT() = default;
  // The application-server operations the service also publishes (data packets as text); no
  // caller of this system uses them.
  virtual std::string AS_ApplyUpdates(const std::string& ProviderName, const std::string& Delta,
                                      int MaxErrors) = 0;
  virtual std::string AS_GetRecords(const std::string& ProviderName, int Count,
                                    const std::string& Params) = 0;
  virtual std::string AS_DataRequest(const std::string& ProviderName, const std::string& Data) = 0;
  virtual std::string AS_GetProviderNames() = 0;
  virtual std::string AS_GetParams(const std::string& ProviderName) = 0;
  virtual std::string AS_RowRequest(const std::string& ProviderName, const std::string& Row,
                                    int RequestType) = 0;
  virtual void AS_Execute(const std::string& ProviderName, const std::string& CommandText,
                          const std::string& Params) = 0;
  // The stored XML of a document of the group.
  virtual std::string XmlArmazenado(const std::string& grupo, const std::string& chave) = 0;
  // The documents addressed to the CNPJ in the group between the dates ("dd/mm/yyyy"), at most
  // limit, further restricted by customwhere.
  virtual NFeStructArray ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                                 const std::string& datainicial,
                                                 const std::string& datafinal, int limit,
                                                 const std::string& customwhere) = 0;
};

// What the module registers of the service when it loads, once: the interface's namespace,
// encoding and action pattern, and its record and array types.
struct TRegistroZlt {
  std::string Namespace, Codificacao, AcaoPadrao;
  std::vector<std::pair<std::string, std::string>> Tipos;  // wire name, namespace
};
// Registers the service; a second call does nothing. The proxies refuse to work before it.
void RegistraServicoZlt();
const TRegistroZlt* RegistroZlt();
// The SOAPAction of an operation: the registered pattern with the operation's name.
std::string AcaoZlt(const std::string& operacao);

// An empty address takes the service's host from the settings; with useWSDL the address is the
// WSDL document, whose service "IZLTservice" and port "IZLTPort" give the end point (the
// callers pass false).
std::unique_ptr<IZLT> NewZLTServiceProxy(bool useWSDL = false, const std::string& addr = "");

// Reads the answer of ConsultaNotasDestinadas (an NFeStructArray in the return element); a
// fault or an envelope that is no answer raises a Portuguese error.
NFeStructArray LeRespostaNotasDestinadas(const std::string& envelope);
