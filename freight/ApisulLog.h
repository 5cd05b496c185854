#pragma once
// The Apisul SMP service (ISMP): a trip's monitoring request sent, queried and cancelled over
// SOAP 1.1, document/literal wrapped. Record types are tables of members in wire order; a
// record keeps a value and a present flag per member, and only present members are written.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace apisul {

// Service address and namespaces; read once from the environment, tests set them directly.
struct TAjustesApisul {
  std::string Endereco;          // ".../ApisulLog.Integracao.SMP.svc"; empty: not configured
  std::string NamespaceServico;  // the service framework's default
  std::string PrefixoContratos;  // data contracts: prefix + the contract's name
  static TAjustesApisul& Atual();
};

enum class TTipo {
  String,
  Int,
  Short,
  Long,
  UnsignedByte,
  Boolean,
  Double,
  Decimal,
  DateTime,
  Registro,
  Lista
};

struct TTipoRegistro;

struct TMembro {
  const char* nome;
  TTipo tipo;
  bool nillable;
  const TTipoRegistro* registro = nullptr;  // of a nested record or of a list's items
};

struct TTipoRegistro {
  const char* nome;
  const char* contrato;  // data-contract name, e.g. "ApisulLog.Integracao.Modelo"
  const TTipoRegistro* base;
  std::span<const TMembro> membros;
};

// The record types the system builds or reads.
extern const TTipoRegistro SMPModeloIntegracao, VeiculoModeloIntegracao, RastreadorModeloIntegracao,
    MotoristaModeloIntegracao, SMPPontoModeloIntegracao, SMPPontoCargaModeloIntegracao, Coordenada,
    SMPPontoDocumentoSMPModeloIntegracao, BuscaSMPModeloIntegracao, CancelaSMPModeloIntegracao,
    RetornoModelo, RetornoMensagemModelo, RetornoMensagem, RetornoInsereSMP, RetornoBuscaSMP,
    RetornoCancelaSMP;

class TRegistro {
 public:
  explicit TRegistro(const TTipoRegistro& tipo) : tipo_(&tipo) {}
  const TTipoRegistro& Tipo() const { return *tipo_; }

  // Scalars as their XML text (numbers plain, booleans "true"/"false", dateTime and decimal
  // in their XML Schema form); setting marks the member present.
  void Set(const std::string& membro, const std::string& texto);
  void SetInt(const std::string& membro, std::int64_t valor);
  void SetBool(const std::string& membro, bool valor);
  TRegistro& SetRegistro(const std::string& membro, const TTipoRegistro& tipo);
  // Appends an item to a list member (the list becomes present).
  TRegistro& Adiciona(const std::string& membro, const TTipoRegistro& tipo);

  bool Presente(const std::string& membro) const;
  std::string Texto(const std::string& membro) const;  // "" when absent
  std::int64_t Int(const std::string& membro) const;   // 0 when absent
  bool Bool(const std::string& membro) const;          // false when absent
  const TRegistro* Registro(const std::string& membro) const;
  std::vector<const TRegistro*> Lista(const std::string& membro) const;  // empty when absent

  // Members in wire order (the bases' first), written as child elements of `pai`.
  void Escreve(void* pai, const std::function<std::string(const char*)>& prefixo) const;
  void Le(const void* no);

 private:
  const TMembro* Membro(const std::string& nome) const;
  struct TValor {
    std::string texto;
    std::vector<std::unique_ptr<TRegistro>> registros;  // one for a record, the items of a list
  };
  const TTipoRegistro* tipo_;
  std::map<std::string, TValor> valores_;
};

// The transport a call goes through; OnBeforeExecute sees the request envelope before it goes.
struct THTTPRIO {
  std::function<void(const std::string& envelope)> OnBeforeExecute;
};

class ISMP {
 public:
  virtual ~ISMP() = default;
  virtual std::unique_ptr<TRegistro> InsereSMP(int token, const TRegistro& smp) = 0;
  virtual std::unique_ptr<TRegistro> BuscaSMP(int token, const TRegistro& busca) = 0;
  virtual std::unique_ptr<TRegistro> CancelaSMP(int token, const TRegistro& cancela) = 0;
};

// Binds ISMP to the address (the configured one when empty). No address configured raises
// before any call; the service description is not read, so the flag must be off.
std::unique_ptr<ISMP> NewSMPServiceProxy(bool useWSDL, const std::string& endereco,
                                         THTTPRIO* transporte);

// The result record of an operation's reply envelope (its <operacao>Result), read as retorno;
// raises rtl::Exception for a reply that does not read or carries no result.
std::unique_ptr<TRegistro> LeRetornoSMP(const std::string& envelope, const std::string& operacao,
                                        const TTipoRegistro& retorno);

// The request envelope of an operation (as sent), for tests and the log.
std::string EnvelopeSMP(const std::string& operacao, const std::string& parametro, int token,
                        const TRegistro& registro);

}  // namespace apisul
