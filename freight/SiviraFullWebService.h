#pragma once
// Client of the SOAP trip-monitoring service (SiviraFullWebServiceSoap) and its records. Each
// record lists its members in wire order through Membros, which both the wire encoding and the
// stored copies of an exchange walk.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace sivira {

// A date-time member (kept apart from plain decimals so that it is written as a date).
struct TDataHora {
  rtl::TDateTime Valor;
};

struct Item {
  std::uint8_t Sequencia = 0;
  std::string Codigo, Descricao, Unidade;
  double Quantidade = 0, ValorUnitario = 0, PesoUnitario = 0, PesoTotalBruto = 0,
         PesoTotalLiquido = 0, PesoLiquidoUnitario = 0, CubagemUnitaria = 0;
  std::string Lote;
  TDataHora ValidoAte, FabricadoEm;
  int DiasValidade = 0;

  template <class V>
  void Membros(V&& v) const {
    v("Sequencia", Sequencia), v("Codigo", Codigo), v("Descricao", Descricao),
        v("Unidade", Unidade), v("Quantidade", Quantidade), v("ValorUnitario", ValorUnitario),
        v("PesoUnitario", PesoUnitario), v("PesoTotalBruto", PesoTotalBruto),
        v("PesoTotalLiquido", PesoTotalLiquido), v("PesoLiquidoUnitario", PesoLiquidoUnitario),
        v("CubagemUnitaria", CubagemUnitaria), v("Lote", Lote), v("ValidoAte", ValidoAte),
        v("FabricadoEm", FabricadoEm), v("DiasValidade", DiasValidade);
  }
};

struct NotaFiscal {
  std::int16_t Sequencia = 0;
  std::string Numero;
  int Serie = 0;
  std::string TipoOperacao, Referencia;
  TDataHora EstimativaInicio, EstimativaFim;
  double Peso = 0, PesoLiquido = 0, Cubagem = 0, Valor = 0;
  std::string Observacoes, CodigoVendedor, CodigoPromotor, CodigoSupervisor, CodigoGerente,
      IdVendedor, NomeVendedor, FoneVendedor, EmailVendedor, NomeSupervisor, FoneSupervisor,
      EmailSupervisor, IdPromotor, NomePromotor, FonePromotor, EmailPromotor, IdGerente,
      NomeGerente, FoneGerente, EmailGerente;
  std::vector<Item> Itens;
  int DivisaoEmpresarial = 0;
  std::string NumeroOrdem;
  int QtdCaixas = 0;
  bool OrdemEspecial = false;
  int NumeroPedido = 0;

  template <class V>
  void Membros(V&& v) const {
    v("Sequencia", Sequencia), v("Numero", Numero), v("Serie", Serie),
        v("TipoOperacao", TipoOperacao), v("Referencia", Referencia),
        v("EstimativaInicio", EstimativaInicio), v("EstimativaFim", EstimativaFim),
        v("Peso", Peso), v("PesoLiquido", PesoLiquido), v("Cubagem", Cubagem), v("Valor", Valor),
        v("Observacoes", Observacoes), v("CodigoVendedor", CodigoVendedor),
        v("CodigoPromotor", CodigoPromotor), v("CodigoSupervisor", CodigoSupervisor),
        v("CodigoGerente", CodigoGerente), v("IdVendedor", IdVendedor),
        v("NomeVendedor", NomeVendedor), v("FoneVendedor", FoneVendedor),
        v("EmailVendedor", EmailVendedor), v("NomeSupervisor", NomeSupervisor),
        v("FoneSupervisor", FoneSupervisor), v("EmailSupervisor", EmailSupervisor),
        v("IdPromotor", IdPromotor), v("NomePromotor", NomePromotor),
        v("FonePromotor", FonePromotor), v("EmailPromotor", EmailPromotor),
        v("IdGerente", IdGerente), v("NomeGerente", NomeGerente), v("FoneGerente", FoneGerente),
        v("EmailGerente", EmailGerente), v("Itens", Itens),
        v("DivisaoEmpresarial", DivisaoEmpresarial), v("NumeroOrdem", NumeroOrdem),
        v("QtdCaixas", QtdCaixas), v("OrdemEspecial", OrdemEspecial),
        v("NumeroPedido", NumeroPedido);
  }
};

struct Entrega {
  std::int16_t Sequencia = 0;
  std::string Codigo, Referencia;
  double Latitude = 0, Longitude = 0;
  TDataHora EstimativaInicio, EstimativaFim;
  double Peso = 0, Cubagem = 0, Valor = 0;
  std::string Endereco, Bairro, Cidade, TipoCliente;
  std::vector<NotaFiscal> NotasFiscais;
  int QtdCaixas = 0, TempoEntrega = 0;
  std::string IniRecebManha, FimRecebManha, IniRecebTarde, FimRecebTarde;

  template <class V>
  void Membros(V&& v) const {
    v("Sequencia", Sequencia), v("Codigo", Codigo), v("Referencia", Referencia),
        v("Latitude", Latitude), v("Longitude", Longitude),
        v("EstimativaInicio", EstimativaInicio), v("EstimativaFim", EstimativaFim),
        v("Peso", Peso), v("Cubagem", Cubagem), v("Valor", Valor), v("Endereco", Endereco),
        v("Bairro", Bairro), v("Cidade", Cidade), v("TipoCliente", TipoCliente),
        v("NotasFiscais", NotasFiscais), v("QtdCaixas", QtdCaixas),
        v("TempoEntrega", TempoEntrega), v("IniRecebManha", IniRecebManha),
        v("FimRecebManha", FimRecebManha), v("IniRecebTarde", IniRecebTarde),
        v("FimRecebTarde", FimRecebTarde);
  }
};

struct Viagem {
  std::string Identificador;
  TDataHora EstimativaInicio, EstimativaFim;
  int IdCliente = 0, IdEmbarcador = 0, IdUnidade = 0;
  std::string CNPJUnidade;
  int IdCooperativa = 0, IdTransportadora = 0;
  std::string CodigoOrigem, Origem, CodigoDestino, Destino;
  int TemperaturaMinima = 0, TemperaturaMaxima = 0;
  std::string Produto, Observacoes, Motorista, Placa, FoneMotorista, Tipo;
  double Peso = 0, Valor = 0, Cubagem = 0;
  int ViagemPrioritaria = 0;
  std::vector<Entrega> Entregas;
  std::string NumeroOrdemCarregamento;
  int QtdCaixas = 0;
  bool PossuiOrdemEspecial = false;
  TDataHora InicioCarregamento, FimCarregamento, InicioPreFrio;

  template <class V>
  void Membros(V&& v) const {
    v("Identificador", Identificador), v("EstimativaInicio", EstimativaInicio),
        v("EstimativaFim", EstimativaFim), v("IdCliente", IdCliente),
        v("IdEmbarcador", IdEmbarcador), v("IdUnidade", IdUnidade),
        v("CNPJUnidade", CNPJUnidade), v("IdCooperativa", IdCooperativa),
        v("IdTransportadora", IdTransportadora), v("CodigoOrigem", CodigoOrigem),
        v("Origem", Origem), v("CodigoDestino", CodigoDestino), v("Destino", Destino),
        v("TemperaturaMinima", TemperaturaMinima), v("TemperaturaMaxima", TemperaturaMaxima),
        v("Produto", Produto), v("Observacoes", Observacoes), v("Motorista", Motorista),
        v("Placa", Placa), v("FoneMotorista", FoneMotorista), v("Tipo", Tipo), v("Peso", Peso),
        v("Valor", Valor), v("Cubagem", Cubagem), v("ViagemPrioritaria", ViagemPrioritaria),
        v("Entregas", Entregas), v("NumeroOrdemCarregamento", NumeroOrdemCarregamento),
        v("QtdCaixas", QtdCaixas), v("PossuiOrdemEspecial", PossuiOrdemEspecial),
        v("InicioCarregamento", InicioCarregamento), v("FimCarregamento", FimCarregamento),
        v("InicioPreFrio", InicioPreFrio);
  }
};

struct Retorno2 {
  int Id = 0;
  std::string Mensagem, Identificador;

  template <class V>
  void Membros(V&& v) const {
    v("Id", Id), v("Mensagem", Mensagem), v("Identificador", Identificador);
  }
};

// Element names of the records (the class names).
inline const char* NomeClasse(const Item&) { return "Item"; }
inline const char* NomeClasse(const NotaFiscal&) { return "NotaFiscal"; }
inline const char* NomeClasse(const Entrega&) { return "Entrega"; }
inline const char* NomeClasse(const Viagem&) { return "Viagem"; }
inline const char* NomeClasse(const Retorno2&) { return "Retorno2"; }

class SiviraFullWebServiceSoap {
 public:
  virtual ~SiviraFullWebServiceSoap() = default;
  // Transport failures and SOAP faults are raised.
  virtual Retorno2 ImportarViagem(const std::string& Login, const std::string& Senha,
                                  const Viagem& viagem) = 0;
  virtual Retorno2 CancelarViagem(const std::string& Login, const std::string& Senha,
                                  int IdViagem, const std::string& Identificador,
                                  const std::string& Cnpj, const std::string& Anomalia) = 0;
};

// The result of `operacao` ("ImportarViagem", "CancelarViagem") in a reply envelope; raises,
// saying what is wrong, for a reply that cannot be read, has no result or a bad Id.
Retorno2 LeRetornoViagem(const std::string& envelope, const std::string& operacao);

// The service bound to the address (its own endpoint path when the address is empty).
std::unique_ptr<SiviraFullWebServiceSoap> NewSiviraFullWebServiceProxy(bool useWsdl,
                                                                      const std::string& address);

// The service's namespace: the operation elements and the SOAPAction are qualified by it.
inline constexpr const char* kNamespaceSivira = "http://tempuri.org/";

}  // namespace sivira
