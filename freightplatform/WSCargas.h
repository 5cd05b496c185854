#pragma once
// The freight platform's cargo service ICargas: its binding and its 101 operations as data
// (registered as either module loads), one generic call, the typed calls the integration
// makes, and the proxy factory. The factory and the proxy's transport live in
// WSCargasProxy.cpp, so that only a module that creates proxies (fatmod) carries them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "freightplatform/RegistroRemoto.h"
#include "freightplatform/RegistroTipos.h"
#include "freightplatform/TiposCargas.h"
#include "freightplatform/XmlRegistros.h"
#include "platform/net/Http.h"
#include "platform/net/Soap.h"

namespace multicte {

// ---- the binding as data

enum class TTipoParametro : uint8_t {
  Inteiro,
  Logico,
  Texto,
  Decimal,
  Enumeracao,
  Registro,
  ListaRegistros,
  ListaInteiros,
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

// A port type of the platform: the operations, the SOAP version, and where it answers.
struct TServicoInfo {
  const char* nome;     // "ICargas"
  const char* arquivo;  // "Cargas.svc"
  net::TSoapVersion versao;
  const TOperacaoInfo* operacoes;
  int quantidade;
  const TTiposServico* tipos;

  const TOperacaoInfo* Operacao(std::string_view nome) const;
  // The SOAPAction: the service's namespace, the port type, "/", the operation.
  std::string Acao(const TOperacaoInfo& op, const TRegistroTipos& tipos) const;
};

extern const TServicoInfo kServicoCargas;

// Registers the cargo service's types and its binding in the module's registry, once; both
// modules do it as they load.
void RegistraCargas();
bool CargasRegistrado();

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
  std::string texto;
  const TDecimal* decimal = nullptr;  // none: nil where the parameter is nillable
  const TRegistro* registro = nullptr;
  std::vector<const TRegistro*> registros;
  std::vector<int32_t> inteiros;

  static TValorParametro Inteiro(int64_t v);
  static TValorParametro Logico(bool v);
  static TValorParametro Texto(std::string v);
  static TValorParametro Decimal(const TDecimal* v);
  static TValorParametro Enumeracao(int64_t posicao);
  static TValorParametro Registro(const TRegistro* r);
  static TValorParametro Registros(std::vector<const TRegistro*> r);
  static TValorParametro Inteiros(std::vector<int32_t> v);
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

// The reply record of the operation from a reply envelope: none when the result element is
// missing or nil.
std::unique_ptr<TRegistro> LeResposta(const TOperacaoInfo& op, const std::string& envelope,
                                      TLeitura& leitura,
                                      const TRegistroTipos& tipos = TRegistroTipos::Global());

// The HTTP transport of a proxy: where it posts and how (the request's TLS, time-outs and
// headers), the SOAP header that goes with every call, and the caller's hooks on the raw
// request and reply.
class THTTPRIO {
 public:
  THTTPRIO() = default;
  virtual ~THTTPRIO();
  THTTPRIO(const THTTPRIO&) = delete;
  THTTPRIO& operator=(const THTTPRIO&) = delete;

  std::string URL;
  net::THttpRequest Requisicao;  // its Url, Method, Body and ContentType are the call's
  std::string CabecalhoSoap;     // XML of the SOAP Header's content; empty: no Header
  // The request as it will be posted (the hook may change it) and the reply as received.
  std::function<void(const std::string& operacao, std::string& requisicao)> AntesDeEnviar;
  std::function<void(const std::string& operacao, const std::string& resposta)> AposReceber;

  // Whether this transport can serve the port type (its binding registered).
  virtual bool Oferece(const TServicoInfo& servico) const;
};

class ICargas {
 public:
  virtual ~ICargas();

  // Any operation by name, its parameters in the operation's order. The reply record, or none
  // when the reply holds no result or a nil one. A transport failure, an HTTP error or a SOAP
  // fault raise EFalhaPlataforma; nothing is retried.
  virtual std::unique_ptr<TRegistro> Chama(std::string_view operacao,
                                           const std::vector<TValorParametro>& valores) = 0;

  // The calls the integration makes. A reply without a result raises ESemResposta.
  std::unique_ptr<cargas::RetornoOfProtocolosVQbIXuKl2> AdicionarCarga(
      const cargas::CargaIntegracao2* cargaIntegracao);
  std::unique_ptr<cargas::RetornoOfArrayOfCargaSituacaoVQbIXuKl2> BuscarSituacaoCarga(
      const cargas::Protocolos4* protocolo);
  std::unique_ptr<cargas::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
  SolicitarCancelamentoDaCarga(int32_t protocoloIntegracaoCarga,
                               const std::string& motivoDoCancelamento,
                               const std::string& usuarioERPSolicitouCancelamento);
  std::unique_ptr<cargas::RetornoOfCargaCancelamentoVQbIXuKl2> ConsultarDetalhesCancelamentoDaCarga(
      int32_t protocoloIntegracaoCarga);

  // The last exchange: the request as posted, the same with its secrets masked (for logs),
  // the reply as received, and the warnings its reading gave.
  virtual const std::string& UltimaRequisicao() const = 0;
  virtual std::string UltimaRequisicaoParaLog() const = 0;
  virtual const std::string& UltimaResposta() const = 0;
  virtual const std::vector<std::string>& Avisos() const = 0;
  virtual THTTPRIO& Transporte() = 0;

 private:
  template <class T>
  std::unique_ptr<T> Tipada(std::string_view operacao, const std::vector<TValorParametro>& v);
};

// The proxy over a transport. URL mode only: WSDL mode raises EContrato. An empty address
// takes ZELTA_MULTICTE_URL (none is built in); a given one is used as it is. A given transport
// is kept, hooks and all, and goes with the proxy; without one the factory makes its own. When
// the transport cannot serve ICargas the factory raises, freeing only a transport it made: a
// given one stays with the caller.
std::shared_ptr<ICargas> NewCargasServiceProxy(bool useWSDL, const std::string& addr,
                                               std::unique_ptr<THTTPRIO>&& transporte);

// The factory as a module registers it at load: null in a module without proxies (rommod).
using TFabricaCargas = std::shared_ptr<ICargas> (*)(bool, const std::string&,
                                                    std::unique_ptr<THTTPRIO>&&);
void RegistraFabricaCargas(TFabricaCargas fabrica);
TFabricaCargas FabricaCargas();

}  // namespace multicte
