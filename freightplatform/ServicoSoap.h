#pragma once
// The SOAP services of the freight platform as data: a port type's operations with their
// parameters and reply envelopes, the request each call writes and the reply record it reads,
// the transport a proxy posts through, and what every service interface offers. The cargo,
// NF-e, CT-e and MDF-e services (WSCargas.h, WSNFe.h, WSCTe.h, WSMDFe.h) are tables of it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "freightplatform/RegistroRemoto.h"
#include "freightplatform/RegistroTipos.h"
#include "freightplatform/XmlRegistros.h"
#include "platform/net/Http.h"
#include "platform/net/Soap.h"

namespace multicte {

enum class TTipoParametro : uint8_t {
  Inteiro,
  Logico,
  Texto,
  Decimal,
  DataHora,
  Enumeracao,
  Registro,
  ListaRegistros,
  ListaInteiros,
  ListaTextos,
  Bytes,  // StreamBody: the bytes as Base64 text of the message-stream namespace
};

struct TParametroInfo {
  const char* nome;
  TTipoParametro tipo;
  bool anulavel;
  const TTipoRegistro* registro;      // records and arrays of records
  const TEnumeracaoInfo* enumeracao;  // the enumeration parameter
  const char* item;                   // arrays: the items' name
};

struct TOperacaoInfo {
  const char* nome;
  const TParametroInfo* parametros;  // in the operation's order
  int quantidade;
  const TTipoRegistro* resposta;  // the reply envelope
};

// A port type of the platform: its operations, the SOAP version its own binding declares,
// where it answers, and its types.
struct TServicoInfo {
  const char* nome;     // "ICargas"
  const char* arquivo;  // "Cargas.svc"
  net::TSoapVersion versao;
  const TOperacaoInfo* operacoes;
  int quantidade;
  const TTiposServico* tipos;
  const char* ajusteEndereco;  // the setting of the address when a caller names none

  const TOperacaoInfo* Operacao(std::string_view nome) const;
  // The SOAPAction: the service's namespace, the port type, "/", the operation.
  std::string Acao(const TOperacaoInfo& op, const TRegistroTipos& tipos) const;
};

// Registers the port type's binding and its types in the module's registry, once.
void RegistraServico(const TServicoInfo& servico);

// ---- calls

// A transport or peer failure of a call, in Portuguese; the transport's own text is kept for
// the log.
class EFalhaPlataforma : public rtl::Exception {
 public:
  EFalhaPlataforma(const std::string& mensagem, std::string detalhe)
      : rtl::Exception(mensagem), detalhe_(std::move(detalhe)) {}
  const std::string& Detalhe() const { return detalhe_; }

 private:
  std::string detalhe_;
};

// A reply that carried no result (or a nil one) where the caller needs one.
class ESemResposta : public EContrato {
 public:
  using EContrato::EContrato;
};

// A parameter's value for the generic call; each kind as its parameter's type asks.
struct TValorParametro {
  TTipoParametro tipo = TTipoParametro::Inteiro;
  int64_t inteiro = 0;  // int, and an enumeration's position
  bool logico = false;
  std::string texto;                    // text, and the bytes of a stream
  const TDecimal* decimal = nullptr;    // none: nil where the parameter is nillable
  const TDataHora* dataHora = nullptr;  // the same
  const TRegistro* registro = nullptr;
  std::vector<const TRegistro*> registros;
  std::vector<int32_t> inteiros;
  std::vector<std::string> textos;

  static TValorParametro Inteiro(int64_t v);
  static TValorParametro Logico(bool v);
  static TValorParametro Texto(std::string v);
  static TValorParametro Decimal(const TDecimal* v);
  static TValorParametro DataHora(const TDataHora* v);
  static TValorParametro Enumeracao(int64_t posicao);
  static TValorParametro Registro(const TRegistro* r);
  static TValorParametro Registros(std::vector<const TRegistro*> r);
  static TValorParametro Inteiros(std::vector<int32_t> v);
  static TValorParametro Textos(std::vector<std::string> v);
  static TValorParametro Bytes(std::string bytes);
};

// The SOAP body of a call: the wrapper element named after the operation, one element per
// parameter, records and arrays written by the record rules. Raises EContrato when the values
// do not match the operation's parameters.
struct TRequisicao {
  std::string corpo;
  std::vector<std::string> segredos;  // to mask in every copy that goes to a log
};
TRequisicao EscreveRequisicao(const TServicoInfo& servico, const TOperacaoInfo& op,
                              const std::vector<TValorParametro>& valores,
                              const TRegistroTipos& tipos = TRegistroTipos::Global());

// The reply record of the operation from a reply envelope (either SOAP version): none when the
// result element is missing or nil.
std::unique_ptr<TRegistro> LeResposta(const TOperacaoInfo& op, const std::string& envelope,
                                      TLeitura& leitura,
                                      const TRegistroTipos& tipos = TRegistroTipos::Global());

// The HTTP transport of a proxy: where it posts and how (the request's TLS, time-outs and
// headers), the SOAP version and envelope prefix of its messages, the SOAP header that goes
// with every call, and the caller's hooks on the raw request and reply.
class THTTPRIO {
 public:
  THTTPRIO() = default;
  virtual ~THTTPRIO();
  THTTPRIO(const THTTPRIO&) = delete;
  THTTPRIO& operator=(const THTTPRIO&) = delete;

  std::string URL;
  net::THttpRequest Requisicao;  // its Url, Method, Body and ContentType are the call's
  // The SOAP version of the messages; unset: the one the service's binding declares.
  std::optional<net::TSoapVersion> Versao;
  std::string PrefixoEnvelope = "soap";
  std::string CabecalhoSoap;  // XML of the SOAP Header's content; empty: no Header
  // The request as it will be posted (the hook may change it) and the reply as received.
  std::function<void(const std::string& operacao, std::string& requisicao)> AntesDeEnviar;
  std::function<void(const std::string& operacao, const std::string& resposta)> AposReceber;

  // Whether this transport can serve the port type (its binding registered).
  virtual bool Oferece(const TServicoInfo& servico) const;
};

// What every service interface offers besides its typed calls.
class IServicoSoap {
 public:
  virtual ~IServicoSoap();

  // Any operation by name, its parameters in the operation's order. The reply record, or none
  // when the reply holds no result or a nil one. A transport failure, an HTTP error or a SOAP
  // fault raise EFalhaPlataforma; nothing is retried.
  virtual std::unique_ptr<TRegistro> Chama(std::string_view operacao,
                                           const std::vector<TValorParametro>& valores) = 0;

  // The last exchange: the request as posted, the same with its secrets masked (for logs),
  // the reply as received, and the warnings its reading gave.
  virtual const std::string& UltimaRequisicao() const = 0;
  virtual std::string UltimaRequisicaoParaLog() const = 0;
  virtual const std::string& UltimaResposta() const = 0;
  virtual const std::vector<std::string>& Avisos() const = 0;
  virtual THTTPRIO& Transporte() = 0;

 protected:
  // A typed call: the reply of the operation, which must be a T; ESemResposta when it has
  // none.
  template <class T>
  std::unique_ptr<T> Tipada(std::string_view operacao, const std::vector<TValorParametro>& v) {
    return std::unique_ptr<T>(static_cast<T*>(Resposta(operacao, v, T::kContrato).release()));
  }

 private:
  std::unique_ptr<TRegistro> Resposta(std::string_view operacao,
                                      const std::vector<TValorParametro>& v,
                                      const TTipoRegistro& tipo);
};

}  // namespace multicte
