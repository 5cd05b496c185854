#pragma once
// Client of the SOAP trip-monitoring service (SiviraFullWebServiceSoap) and its records. Each
// record lists its members in wire order through Membros, which both the wire encoding and the
// stored copies of an exchange walk. An optional member (TOpcional, TLista) goes on the wire
// only once assigned; a nillable date or decimal (TAnulavel) goes as a nil element until then.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace sivira {

// A date-time member (kept apart from plain decimals so that it is written as a date).
struct TDataHora {
  rtl::TDateTime Valor;
};

enum class TMarca { Opcional, Anulavel };

// A member with a presence flag, set by assigning it.
template <class T, TMarca M>
class TMembro {
 public:
  TMembro() = default;
  TMembro(const T& v) : valor_(v), atribuido_(true) {}  // NOLINT: assigned like the value
  TMembro& operator=(const T& v) {
    valor_ = v;
    atribuido_ = true;
    return *this;
  }
  bool Atribuido() const { return atribuido_; }
  const T& Valor() const { return valor_; }
  // The value to fill in place; counts as assigned.
  T& Atribui() {
    atribuido_ = true;
    return valor_;
  }
  operator const T&() const { return valor_; }  // NOLINT: read like the value
  const T* operator->() const { return &valor_; }

  friend bool operator==(const TMembro& a, const T& b) { return a.valor_ == b; }
  friend std::ostream& operator<<(std::ostream& o, const TMembro& a) {
    if (!a.atribuido_) return o << "(não atribuído)";
    if constexpr (requires { o << a.valor_; })
      return o << a.valor_;
    else
      return o << "(atribuído)";
  }

 private:
  T valor_{};
  bool atribuido_ = false;
};

// (o): written only once assigned.
template <class T>
using TOpcional = TMembro<T, TMarca::Opcional>;
// (n): always written; unassigned, a nil element.
template <class T>
using TAnulavel = TMembro<T, TMarca::Anulavel>;

// An optional list: written once an item was added or it was assigned (an empty list then
// goes as an empty element).
template <class T>
class TLista : public std::vector<T> {
 public:
  TLista() = default;
  TLista(std::vector<T> v) : std::vector<T>(std::move(v)), atribuida_(true) {}  // NOLINT
  TLista& operator=(std::vector<T> v) {
    std::vector<T>::operator=(std::move(v));
    atribuida_ = true;
    return *this;
  }
  void push_back(T v) {
    atribuida_ = true;
    std::vector<T>::push_back(std::move(v));
  }
  template <class... A>
  T& emplace_back(A&&... a) {
    atribuida_ = true;
    return std::vector<T>::emplace_back(std::forward<A>(a)...);
  }
  void Atribui() { atribuida_ = true; }
  bool Atribuida() const { return atribuida_ || !this->empty(); }

 private:
  bool atribuida_ = false;
};

// Raw XML carried as it is (a data set's schema and rows).
struct TXmlBruto {
  std::string Xml;
};

struct Item {
  std::uint8_t Sequencia = 0;
  TOpcional<std::string> Codigo;
  TOpcional<std::string> Descricao;
  TOpcional<std::string> Unidade;
  double Quantidade = 0;
  double ValorUnitario = 0;
  double PesoUnitario = 0;
  double PesoTotalBruto = 0;
  double PesoTotalLiquido = 0;
  double PesoLiquidoUnitario = 0;
  double CubagemUnitaria = 0;
  TOpcional<std::string> Lote;
  TAnulavel<TDataHora> ValidoAte;
  TAnulavel<TDataHora> FabricadoEm;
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
  TOpcional<std::string> Numero;
  int Serie = 0;
  TOpcional<std::string> TipoOperacao;
  TOpcional<std::string> Referencia;
  TDataHora EstimativaInicio;
  TDataHora EstimativaFim;
  TAnulavel<double> Peso;
  TAnulavel<double> PesoLiquido;
  TAnulavel<double> Cubagem;
  TAnulavel<double> Valor;
  TOpcional<std::string> Observacoes;
  TOpcional<std::string> CodigoVendedor;
  TOpcional<std::string> CodigoPromotor;
  TOpcional<std::string> CodigoSupervisor;
  TOpcional<std::string> CodigoGerente;
  TOpcional<std::string> IdVendedor;
  TOpcional<std::string> NomeVendedor;
  TOpcional<std::string> FoneVendedor;
  TOpcional<std::string> EmailVendedor;
  TOpcional<std::string> NomeSupervisor;
  TOpcional<std::string> FoneSupervisor;
  TOpcional<std::string> EmailSupervisor;
  TOpcional<std::string> IdPromotor;
  TOpcional<std::string> NomePromotor;
  TOpcional<std::string> FonePromotor;
  TOpcional<std::string> EmailPromotor;
  TOpcional<std::string> IdGerente;
  TOpcional<std::string> NomeGerente;
  TOpcional<std::string> FoneGerente;
  TOpcional<std::string> EmailGerente;
  TLista<Item> Itens;
  int DivisaoEmpresarial = 0;
  TOpcional<std::string> NumeroOrdem;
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
  TOpcional<std::string> Codigo;
  TOpcional<std::string> Referencia;
  TAnulavel<double> Latitude;
  TAnulavel<double> Longitude;
  TDataHora EstimativaInicio;
  TDataHora EstimativaFim;
  TAnulavel<double> Peso;
  TAnulavel<double> Cubagem;
  TAnulavel<double> Valor;
  TOpcional<std::string> Endereco;
  TOpcional<std::string> Bairro;
  TOpcional<std::string> Cidade;
  TOpcional<std::string> TipoCliente;
  TLista<NotaFiscal> NotasFiscais;
  int QtdCaixas = 0;
  int TempoEntrega = 0;
  TOpcional<std::string> IniRecebManha;
  TOpcional<std::string> FimRecebManha;
  TOpcional<std::string> IniRecebTarde;
  TOpcional<std::string> FimRecebTarde;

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
  TOpcional<std::string> Identificador;
  TDataHora EstimativaInicio;
  TDataHora EstimativaFim;
  int IdCliente = 0;
  int IdEmbarcador = 0;
  int IdUnidade = 0;
  TOpcional<std::string> CNPJUnidade;
  int IdCooperativa = 0;
  int IdTransportadora = 0;
  TOpcional<std::string> CodigoOrigem;
  TOpcional<std::string> Origem;
  TOpcional<std::string> CodigoDestino;
  TOpcional<std::string> Destino;
  int TemperaturaMinima = 0;
  int TemperaturaMaxima = 0;
  TOpcional<std::string> Produto;
  TOpcional<std::string> Observacoes;
  TOpcional<std::string> Motorista;
  TOpcional<std::string> Placa;
  TOpcional<std::string> FoneMotorista;
  TOpcional<std::string> Tipo;
  TAnulavel<double> Peso;
  TAnulavel<double> Valor;
  TAnulavel<double> Cubagem;
  int ViagemPrioritaria = 0;
  TLista<Entrega> Entregas;
  TOpcional<std::string> NumeroOrdemCarregamento;
  int QtdCaixas = 0;
  bool PossuiOrdemEspecial = false;
  TAnulavel<TDataHora> InicioCarregamento;
  TAnulavel<TDataHora> FimCarregamento;
  TAnulavel<TDataHora> InicioPreFrio;

  template <class V>
  void Membros(V&& v) const {
    v("Identificador", Identificador), v("EstimativaInicio", EstimativaInicio),
        v("EstimativaFim", EstimativaFim), v("IdCliente", IdCliente),
        v("IdEmbarcador", IdEmbarcador), v("IdUnidade", IdUnidade), v("CNPJUnidade", CNPJUnidade),
        v("IdCooperativa", IdCooperativa), v("IdTransportadora", IdTransportadora),
        v("CodigoOrigem", CodigoOrigem), v("Origem", Origem), v("CodigoDestino", CodigoDestino),
        v("Destino", Destino), v("TemperaturaMinima", TemperaturaMinima),
        v("TemperaturaMaxima", TemperaturaMaxima), v("Produto", Produto),
        v("Observacoes", Observacoes), v("Motorista", Motorista), v("Placa", Placa),
        v("FoneMotorista", FoneMotorista), v("Tipo", Tipo), v("Peso", Peso), v("Valor", Valor),
        v("Cubagem", Cubagem), v("ViagemPrioritaria", ViagemPrioritaria), v("Entregas", Entregas),
        v("NumeroOrdemCarregamento", NumeroOrdemCarregamento), v("QtdCaixas", QtdCaixas),
        v("PossuiOrdemEspecial", PossuiOrdemEspecial), v("InicioCarregamento", InicioCarregamento),
        v("FimCarregamento", FimCarregamento), v("InicioPreFrio", InicioPreFrio);
  }
};

struct Retorno2 {
  int Id = 0;
  TOpcional<std::string> Mensagem;
  TOpcional<std::string> Identificador;

  template <class V>
  void Membros(V&& v) const {
    v("Id", Id), v("Mensagem", Mensagem), v("Identificador", Identificador);
  }
};

struct Retorno : Retorno2 {};

struct Table1 {
  TOpcional<std::string> CDMONIT;
  TOpcional<std::string> CDPROGRAMACAO;
  TOpcional<std::string> NRPLACA;
  TOpcional<std::string> CARRETA1;
  TOpcional<std::string> NRCPFMOT;
  TOpcional<std::string> DSMOT;
  TOpcional<std::string> FLSITUACAO;
  TOpcional<std::string> DSFLSITUACAO;
  TOpcional<std::string> CDCIDORIG;
  TOpcional<std::string> DSNOMECIDORIG;
  TOpcional<std::string> CDCIDDEST;
  TOpcional<std::string> DSNOMECIDDEST;
  TOpcional<std::string> NRCONTROLEPROGRAMACAO1;
  TOpcional<std::string> NRCONTROLEPROGRAMACAO2;
  TOpcional<std::string> NRCONTROLEPROGRAMACAO3;
  TOpcional<std::string> NRCONTROLEPROGRAMACAO4;
  TOpcional<std::string> NRCONTROLEPROGRAMACAO6;
  TDataHora DTINCL;
  TOpcional<std::string> CARACTERISTICAVEICULO;
  TOpcional<std::string> DSNOMEDESTINATARIO;
  TDataHora DTPREVORIG;
  TDataHora DTPREVCHEGADA;
  TDataHora DTULTPOS;
  TOpcional<std::string> PROGRAMADORINCLUSAO;

  template <class V>
  void Membros(V&& v) const {
    v("CDMONIT", CDMONIT), v("CDPROGRAMACAO", CDPROGRAMACAO), v("NRPLACA", NRPLACA),
        v("CARRETA1", CARRETA1), v("NRCPFMOT", NRCPFMOT), v("DSMOT", DSMOT),
        v("FLSITUACAO", FLSITUACAO), v("DSFLSITUACAO", DSFLSITUACAO), v("CDCIDORIG", CDCIDORIG),
        v("DSNOMECIDORIG", DSNOMECIDORIG), v("CDCIDDEST", CDCIDDEST),
        v("DSNOMECIDDEST", DSNOMECIDDEST), v("NRCONTROLEPROGRAMACAO1", NRCONTROLEPROGRAMACAO1),
        v("NRCONTROLEPROGRAMACAO2", NRCONTROLEPROGRAMACAO2),
        v("NRCONTROLEPROGRAMACAO3", NRCONTROLEPROGRAMACAO3),
        v("NRCONTROLEPROGRAMACAO4", NRCONTROLEPROGRAMACAO4),
        v("NRCONTROLEPROGRAMACAO6", NRCONTROLEPROGRAMACAO6), v("DTINCL", DTINCL),
        v("CARACTERISTICAVEICULO", CARACTERISTICAVEICULO),
        v("DSNOMEDESTINATARIO", DSNOMEDESTINATARIO), v("DTPREVORIG", DTPREVORIG),
        v("DTPREVCHEGADA", DTPREVCHEGADA), v("DTULTPOS", DTULTPOS),
        v("PROGRAMADORINCLUSAO", PROGRAMADORINCLUSAO);
  }
};

struct sgrRetornaReservasCliente {
  TLista<Table1> Table;

  template <class V>
  void Membros(V&& v) const {
    v("Table", Table);
  }
};

// Members named after their types refer to them through these.
using TReservasCliente = sgrRetornaReservasCliente;

struct sgrRetornaReservasClienteResult2 {
  TOpcional<TReservasCliente> sgrRetornaReservasCliente;

  template <class V>
  void Membros(V&& v) const {
    v("sgrRetornaReservasCliente", sgrRetornaReservasCliente);
  }
};

struct ReturnDataset {
  TXmlBruto schema;

  template <class V>
  void Membros(V&& v) const {
    v("schema", schema);
  }
};

struct ReturnDataset2 {
  TXmlBruto schema;

  template <class V>
  void Membros(V&& v) const {
    v("schema", schema);
  }
};

struct sgrRetornaReservasClienteResult : sgrRetornaReservasClienteResult2 {};

using TReturnDataset = ReturnDataset;

struct sgrAdicionarProgramacaoResult {
  int ReturnID = 0;
  TOpcional<std::string> ReturnDescription;
  TOpcional<TReturnDataset> ReturnDataset;

  template <class V>
  void Membros(V&& v) const {
    v("ReturnID", ReturnID), v("ReturnDescription", ReturnDescription),
        v("ReturnDataset", ReturnDataset);
  }
};

struct sgrCancelaProgramacaoResult2 {
  int Codigo = 0;
  TOpcional<std::string> Mensagem;

  template <class V>
  void Membros(V&& v) const {
    v("Codigo", Codigo), v("Mensagem", Mensagem);
  }
};

struct sgrCancelaProgramacaoResult : sgrCancelaProgramacaoResult2 {};

struct sgrEditarProgramacaoResult {
  int ReturnID = 0;
  TOpcional<std::string> ReturnDescription;
  TOpcional<ReturnDataset2> ReturnDataset;

  template <class V>
  void Membros(V&& v) const {
    v("ReturnID", ReturnID), v("ReturnDescription", ReturnDescription),
        v("ReturnDataset", ReturnDataset);
  }
};

struct DestinatarioProgramacao {
  TOpcional<std::string> nrCGCCPFLocalDescarga;
  TOpcional<std::string> dsCliDestino;
  TOpcional<std::string> cdCidDestino;
  TDataHora dtPrevChegada;
  TOpcional<std::string> cdProdutoDestinatario;
  TAnulavel<double> vlProdutoDestinatario;
  TOpcional<std::string> nrControleProgramacao1;
  TOpcional<std::string> Observacao;
  TOpcional<std::string> flTrocaNota;

  template <class V>
  void Membros(V&& v) const {
    v("nrCGCCPFLocalDescarga", nrCGCCPFLocalDescarga), v("dsCliDestino", dsCliDestino),
        v("cdCidDestino", cdCidDestino), v("dtPrevChegada", dtPrevChegada),
        v("cdProdutoDestinatario", cdProdutoDestinatario),
        v("vlProdutoDestinatario", vlProdutoDestinatario),
        v("nrControleProgramacao1", nrControleProgramacao1), v("Observacao", Observacao),
        v("flTrocaNota", flTrocaNota);
  }
};

struct programacao {
  TOpcional<std::string> nrProgramacao;
  TOpcional<std::string> cdProduto;
  TAnulavel<double> vlPeso;
  TOpcional<std::string> cdTipoCarga;
  TOpcional<std::string> nrCGCCPFLocalCarregamento;
  TDataHora dtPrevIniCarreg;
  TDataHora dtPrevFimCarreg;
  TDataHora dtConfirmacao;
  TLista<DestinatarioProgramacao> destinatarios;

  template <class V>
  void Membros(V&& v) const {
    v("nrProgramacao", nrProgramacao), v("cdProduto", cdProduto), v("vlPeso", vlPeso),
        v("cdTipoCarga", cdTipoCarga), v("nrCGCCPFLocalCarregamento", nrCGCCPFLocalCarregamento),
        v("dtPrevIniCarreg", dtPrevIniCarreg), v("dtPrevFimCarreg", dtPrevFimCarreg),
        v("dtConfirmacao", dtConfirmacao), v("destinatarios", destinatarios);
  }
};

struct ItemAnomalia {
  TOpcional<std::string> Codigo;
  TAnulavel<double> QtdeDevolvida;
  TAnulavel<double> PesoBrutoDevolvido;
  TAnulavel<double> PesoLiquidoDevolvido;
  TOpcional<std::string> NFDevolucao;
  TOpcional<std::string> SerieNFDevolucao;
  TOpcional<std::string> CodigoMotivo;
  TOpcional<std::string> Motivo;
  int IdSetor = 0;
  TOpcional<std::string> Setor;
  int IdArea = 0;
  TOpcional<std::string> Area;

  template <class V>
  void Membros(V&& v) const {
    v("Codigo", Codigo), v("QtdeDevolvida", QtdeDevolvida),
        v("PesoBrutoDevolvido", PesoBrutoDevolvido),
        v("PesoLiquidoDevolvido", PesoLiquidoDevolvido), v("NFDevolucao", NFDevolucao),
        v("SerieNFDevolucao", SerieNFDevolucao), v("CodigoMotivo", CodigoMotivo),
        v("Motivo", Motivo), v("IdSetor", IdSetor), v("Setor", Setor), v("IdArea", IdArea),
        v("Area", Area);
  }
};

struct Anomalia {
  int TipoRetorno = 0;
  TOpcional<std::string> SenhaControle;
  TOpcional<std::string> CodigoMotivo;
  TOpcional<std::string> Motivo;
  int IdSetor = 0;
  TOpcional<std::string> Setor;
  int IdArea = 0;
  TOpcional<std::string> Area;
  TOpcional<std::string> Observacao;
  int IdUsuario = 0;
  int IdOperador = 0;
  TOpcional<std::string> LoginUsuario;
  TOpcional<std::string> Operador;
  TOpcional<std::string> NumeroViagem;
  TOpcional<std::string> CNPJUnidade;
  TOpcional<std::string> NumeroNF;
  TOpcional<std::string> SerieNF;
  TOpcional<std::string> Placa;
  int IdViagem = 0;
  bool DevolucaoContabil = false;
  TLista<ItemAnomalia> ItensDevolvidos;

  template <class V>
  void Membros(V&& v) const {
    v("TipoRetorno", TipoRetorno), v("SenhaControle", SenhaControle),
        v("CodigoMotivo", CodigoMotivo), v("Motivo", Motivo), v("IdSetor", IdSetor),
        v("Setor", Setor), v("IdArea", IdArea), v("Area", Area), v("Observacao", Observacao),
        v("IdUsuario", IdUsuario), v("IdOperador", IdOperador), v("LoginUsuario", LoginUsuario),
        v("Operador", Operador), v("NumeroViagem", NumeroViagem), v("CNPJUnidade", CNPJUnidade),
        v("NumeroNF", NumeroNF), v("SerieNF", SerieNF), v("Placa", Placa), v("IdViagem", IdViagem),
        v("DevolucaoContabil", DevolucaoContabil), v("ItensDevolvidos", ItensDevolvidos);
  }
};

struct CoordenadaRoteiro {
  double Latitude = 0;
  double Longitude = 0;
  int Orderm = 0;

  template <class V>
  void Membros(V&& v) const {
    v("Latitude", Latitude), v("Longitude", Longitude), v("Orderm", Orderm);
  }
};

struct Indicadores {
  int TripId = 0;
  double EfetividadeNF = 0;
  double Devolucao = 0;
  double Reentrega = 0;
  double ViagensAprovadasFrio = 0;
  double Homologacao = 0;
  double Largada = 0;
  TOpcional<std::string> Motivo;

  template <class V>
  void Membros(V&& v) const {
    v("TripId", TripId), v("EfetividadeNF", EfetividadeNF), v("Devolucao", Devolucao),
        v("Reentrega", Reentrega), v("ViagensAprovadasFrio", ViagensAprovadasFrio),
        v("Homologacao", Homologacao), v("Largada", Largada), v("Motivo", Motivo);
  }
};

struct RoteiroViagem {
  TOpcional<std::string> Identificador;
  TOpcional<std::string> Placa;
  TLista<CoordenadaRoteiro> Coordenadas;
  TOpcional<std::string> Observacoes;

  template <class V>
  void Membros(V&& v) const {
    v("Identificador", Identificador), v("Placa", Placa), v("Coordenadas", Coordenadas),
        v("Observacoes", Observacoes);
  }
};

struct EntregaPlanejada {
  int Id = 0;
  TDataHora DataCriacao;
  TOpcional<std::string> CodigoCliente;
  int IdReferencia = 0;
  double PesoTotal = 0;
  double PesoLiquidoTotal = 0;
  double CubagemTotal = 0;
  double ValorTotal = 0;
  int QtdCaixas = 0;
  int Sequencia = 0;
  TOpcional<std::string> Observacoes;
  int Status = 0;
  TDataHora EstimativaInicio;
  TDataHora EstimativaFim;

  template <class V>
  void Membros(V&& v) const {
    v("Id", Id), v("DataCriacao", DataCriacao), v("CodigoCliente", CodigoCliente),
        v("IdReferencia", IdReferencia), v("PesoTotal", PesoTotal),
        v("PesoLiquidoTotal", PesoLiquidoTotal), v("CubagemTotal", CubagemTotal),
        v("ValorTotal", ValorTotal), v("QtdCaixas", QtdCaixas), v("Sequencia", Sequencia),
        v("Observacoes", Observacoes), v("Status", Status),
        v("EstimativaInicio", EstimativaInicio), v("EstimativaFim", EstimativaFim);
  }
};

struct ViagemPlanejada {
  int Id = 0;
  TOpcional<std::string> Identificador;
  TDataHora DataCriacao;
  TDataHora DataEstimada;
  TOpcional<std::string> CodigoRota;
  int IdVeiculo = 0;
  double PesoTotal = 0;
  double PesoLiquidoTotal = 0;
  double CubagemTotal = 0;
  double ValorTotal = 0;
  int QtdCaixas = 0;
  int QtdEntregas = 0;
  TAnulavel<TDataHora> DataConfirmacao;
  TOpcional<std::string> Observacoes;
  int IdEmbarcador = 0;
  int IdUnidade = 0;
  int IdCooperativa = 0;
  int IdTransportadora = 0;
  int Status = 0;
  TOpcional<std::string> Placa;
  TOpcional<std::string> CNPJUnidade;
  TOpcional<std::string> OrdemEmbarque;
  TOpcional<std::string> Doca;
  TLista<EntregaPlanejada> Entregas;

  template <class V>
  void Membros(V&& v) const {
    v("Id", Id), v("Identificador", Identificador), v("DataCriacao", DataCriacao),
        v("DataEstimada", DataEstimada), v("CodigoRota", CodigoRota), v("IdVeiculo", IdVeiculo),
        v("PesoTotal", PesoTotal), v("PesoLiquidoTotal", PesoLiquidoTotal),
        v("CubagemTotal", CubagemTotal), v("ValorTotal", ValorTotal), v("QtdCaixas", QtdCaixas),
        v("QtdEntregas", QtdEntregas), v("DataConfirmacao", DataConfirmacao),
        v("Observacoes", Observacoes), v("IdEmbarcador", IdEmbarcador), v("IdUnidade", IdUnidade),
        v("IdCooperativa", IdCooperativa), v("IdTransportadora", IdTransportadora),
        v("Status", Status), v("Placa", Placa), v("CNPJUnidade", CNPJUnidade),
        v("OrdemEmbarque", OrdemEmbarque), v("Doca", Doca), v("Entregas", Entregas);
  }
};

struct StatusVeiculo2 {
  TOpcional<std::string> Placa;
  TOpcional<std::string> Status;
  int CodigoStatus = 0;

  template <class V>
  void Membros(V&& v) const {
    v("Placa", Placa), v("Status", Status), v("CodigoStatus", CodigoStatus);
  }
};

struct StatusVeiculo : StatusVeiculo2 {};

struct NotaEntregue {
  TOpcional<std::string> Identificador;
  int IdViagem = 0;
  TOpcional<std::string> Placa;
  TOpcional<std::string> NotaFiscal;
  int Serie = 0;
  TDataHora InicioEntrega;
  TDataHora ConclusaoEntrega;
  bool EntregaManual = false;
  int IdOperador = 0;
  TOpcional<std::string> Operador;

  template <class V>
  void Membros(V&& v) const {
    v("Identificador", Identificador), v("IdViagem", IdViagem), v("Placa", Placa),
        v("NotaFiscal", NotaFiscal), v("Serie", Serie), v("InicioEntrega", InicioEntrega),
        v("ConclusaoEntrega", ConclusaoEntrega), v("EntregaManual", EntregaManual),
        v("IdOperador", IdOperador), v("Operador", Operador);
  }
};

struct Pessoa {
  TOpcional<std::string> Cargo;
  TOpcional<std::string> Celular;
  TOpcional<std::string> Codigo;
  TOpcional<std::string> Email;
  TOpcional<std::string> Fone;
  TOpcional<std::string> Nome;

  template <class V>
  void Membros(V&& v) const {
    v("Cargo", Cargo), v("Celular", Celular), v("Codigo", Codigo), v("Email", Email),
        v("Fone", Fone), v("Nome", Nome);
  }
};

struct Motorista {
  TOpcional<std::string> Apelido;
  TOpcional<std::string> Nome;
  TOpcional<std::string> Endereco;
  TOpcional<std::string> Complemento;
  TOpcional<std::string> Cep;
  TOpcional<std::string> Cidade;
  TOpcional<std::string> Estado;
  TOpcional<std::string> RG;
  TOpcional<std::string> CPF;
  TOpcional<std::string> CNH;
  TOpcional<std::string> Categoria;
  TOpcional<std::string> TelefoneCasa;
  TOpcional<std::string> Celular;
  TOpcional<std::string> Email;
  TAnulavel<TDataHora> DataAdmissao;
  TAnulavel<TDataHora> DataDemissao;
  bool Ativo = false;
  TAnulavel<TDataHora> LicencaMotoristaVencimento;
  TAnulavel<TDataHora> DataLicenca;
  TOpcional<std::string> NomePai;
  TOpcional<std::string> NomeMae;
  int TempoServico = 0;
  TAnulavel<TDataHora> DataValidadeCNH;
  TOpcional<std::string> TelefoneTrabalho;

  template <class V>
  void Membros(V&& v) const {
    v("Apelido", Apelido), v("Nome", Nome), v("Endereco", Endereco), v("Complemento", Complemento),
        v("Cep", Cep), v("Cidade", Cidade), v("Estado", Estado), v("RG", RG), v("CPF", CPF),
        v("CNH", CNH), v("Categoria", Categoria), v("TelefoneCasa", TelefoneCasa),
        v("Celular", Celular), v("Email", Email), v("DataAdmissao", DataAdmissao),
        v("DataDemissao", DataDemissao), v("Ativo", Ativo),
        v("LicencaMotoristaVencimento", LicencaMotoristaVencimento), v("DataLicenca", DataLicenca),
        v("NomePai", NomePai), v("NomeMae", NomeMae), v("TempoServico", TempoServico),
        v("DataValidadeCNH", DataValidadeCNH), v("TelefoneTrabalho", TelefoneTrabalho);
  }
};

struct ItemDevolucao {
  TOpcional<std::string> Codigo;
  TAnulavel<double> QtdeDevolvida;
  TAnulavel<double> ValorDevolvido;
  TAnulavel<double> PesoBrutoDevolvido;
  TAnulavel<double> PesoLiquidoDevolvido;
  TAnulavel<double> CubagemDevolida;
  TOpcional<std::string> NFDevolucao;
  TOpcional<std::string> SerieNFDevolucao;

  template <class V>
  void Membros(V&& v) const {
    v("Codigo", Codigo), v("QtdeDevolvida", QtdeDevolvida), v("ValorDevolvido", ValorDevolvido),
        v("PesoBrutoDevolvido", PesoBrutoDevolvido),
        v("PesoLiquidoDevolvido", PesoLiquidoDevolvido), v("CubagemDevolida", CubagemDevolida),
        v("NFDevolucao", NFDevolucao), v("SerieNFDevolucao", SerieNFDevolucao);
  }
};

struct RetornoDevolucao {
  int TipoRetorno = 0;
  TOpcional<std::string> SenhaControle;
  TOpcional<std::string> CodigoMotivo;
  TOpcional<std::string> Motivo;
  TOpcional<std::string> NumeroViagem;
  TOpcional<std::string> CNPJUnidade;
  TOpcional<std::string> NumeroNF;
  TOpcional<std::string> Placa;
  int IdViagem = 0;
  TLista<ItemDevolucao> ItensDevolvidos;

  template <class V>
  void Membros(V&& v) const {
    v("TipoRetorno", TipoRetorno), v("SenhaControle", SenhaControle),
        v("CodigoMotivo", CodigoMotivo), v("Motivo", Motivo), v("NumeroViagem", NumeroViagem),
        v("CNPJUnidade", CNPJUnidade), v("NumeroNF", NumeroNF), v("Placa", Placa),
        v("IdViagem", IdViagem), v("ItensDevolvidos", ItensDevolvidos);
  }
};

struct Cliente {
  double Latitude = 0;
  double Longitude = 0;
  TOpcional<std::string> Nome;
  TOpcional<std::string> Cidade;
  TOpcional<std::string> Codigo;
  TOpcional<std::string> Endereco;
  TOpcional<std::string> Email;
  TOpcional<std::string> Telefone;
  TOpcional<std::string> Cep;
  TOpcional<std::string> Bairro;

  template <class V>
  void Membros(V&& v) const {
    v("Latitude", Latitude), v("Longitude", Longitude), v("Nome", Nome), v("Cidade", Cidade),
        v("Codigo", Codigo), v("Endereco", Endereco), v("Email", Email), v("Telefone", Telefone),
        v("Cep", Cep), v("Bairro", Bairro);
  }
};

struct Transportadora {
  TOpcional<std::string> Nome;
  TOpcional<std::string> NomeFantasia;
  TOpcional<std::string> CNPJ;
  TOpcional<std::string> Endereco;
  TOpcional<std::string> Complemento;
  TOpcional<std::string> CEP;
  TOpcional<std::string> Cidade;
  TOpcional<std::string> Estado;
  TOpcional<std::string> Fone;
  TOpcional<std::string> Fax;
  TOpcional<std::string> Celular;
  TOpcional<std::string> Fone2;
  TOpcional<std::string> Email;
  TOpcional<std::string> Skype;
  TOpcional<std::string> Email2;
  TOpcional<std::string> EmailsPanico;
  TOpcional<std::string> Observacoes;
  TOpcional<std::string> Website;
  bool Unidade = false;
  bool Cooperativa = false;

  template <class V>
  void Membros(V&& v) const {
    v("Nome", Nome), v("NomeFantasia", NomeFantasia), v("CNPJ", CNPJ), v("Endereco", Endereco),
        v("Complemento", Complemento), v("CEP", CEP), v("Cidade", Cidade), v("Estado", Estado),
        v("Fone", Fone), v("Fax", Fax), v("Celular", Celular), v("Fone2", Fone2),
        v("Email", Email), v("Skype", Skype), v("Email2", Email2), v("EmailsPanico", EmailsPanico),
        v("Observacoes", Observacoes), v("Website", Website), v("Unidade", Unidade),
        v("Cooperativa", Cooperativa);
  }
};

struct Produto {
  TOpcional<std::string> Codigo;
  TOpcional<std::string> Descricao;
  TAnulavel<double> Peso;
  TAnulavel<double> Cubagem;
  TAnulavel<double> Valor;
  TOpcional<std::string> Unidade;
  int Status = 0;

  template <class V>
  void Membros(V&& v) const {
    v("Codigo", Codigo), v("Descricao", Descricao), v("Peso", Peso), v("Cubagem", Cubagem),
        v("Valor", Valor), v("Unidade", Unidade), v("Status", Status);
  }
};

// XML type names.
inline const char* NomeXml(const Item&) { return "Item"; }
inline const char* NomeXml(const NotaFiscal&) { return "NotaFiscal"; }
inline const char* NomeXml(const Entrega&) { return "Entrega"; }
inline const char* NomeXml(const Viagem&) { return "Viagem"; }
inline const char* NomeXml(const Retorno2&) { return "Retorno"; }
inline const char* NomeXml(const Retorno&) { return "Retorno"; }
inline const char* NomeXml(const Table1&) { return "Table1"; }
inline const char* NomeXml(const sgrRetornaReservasCliente&) { return "sgrRetornaReservasCliente"; }
inline const char* NomeXml(const sgrRetornaReservasClienteResult2&) { return "sgrRetornaReservasClienteResult"; }
inline const char* NomeXml(const ReturnDataset&) { return "ReturnDataset"; }
inline const char* NomeXml(const ReturnDataset2&) { return "ReturnDataset"; }
inline const char* NomeXml(const sgrRetornaReservasClienteResult&) { return "sgrRetornaReservasClienteResult"; }
inline const char* NomeXml(const sgrAdicionarProgramacaoResult&) { return "sgrAdicionarProgramacaoResult"; }
inline const char* NomeXml(const sgrCancelaProgramacaoResult2&) { return "sgrCancelaProgramacaoResult"; }
inline const char* NomeXml(const sgrCancelaProgramacaoResult&) { return "sgrCancelaProgramacaoResult"; }
inline const char* NomeXml(const sgrEditarProgramacaoResult&) { return "sgrEditarProgramacaoResult"; }
inline const char* NomeXml(const DestinatarioProgramacao&) { return "DestinatarioProgramacao"; }
inline const char* NomeXml(const programacao&) { return "programacao"; }
inline const char* NomeXml(const ItemAnomalia&) { return "ItemAnomalia"; }
inline const char* NomeXml(const Anomalia&) { return "Anomalia"; }
inline const char* NomeXml(const CoordenadaRoteiro&) { return "CoordenadaRoteiro"; }
inline const char* NomeXml(const Indicadores&) { return "Indicadores"; }
inline const char* NomeXml(const RoteiroViagem&) { return "RoteiroViagem"; }
inline const char* NomeXml(const EntregaPlanejada&) { return "EntregaPlanejada"; }
inline const char* NomeXml(const ViagemPlanejada&) { return "ViagemPlanejada"; }
inline const char* NomeXml(const StatusVeiculo2&) { return "StatusVeiculo"; }
inline const char* NomeXml(const StatusVeiculo&) { return "StatusVeiculo"; }
inline const char* NomeXml(const NotaEntregue&) { return "NotaEntregue"; }
inline const char* NomeXml(const Pessoa&) { return "Pessoa"; }
inline const char* NomeXml(const Motorista&) { return "Motorista"; }
inline const char* NomeXml(const ItemDevolucao&) { return "ItemDevolucao"; }
inline const char* NomeXml(const RetornoDevolucao&) { return "RetornoDevolucao"; }
inline const char* NomeXml(const Cliente&) { return "Cliente"; }
inline const char* NomeXml(const Transportadora&) { return "Transportadora"; }
inline const char* NomeXml(const Produto&) { return "Produto"; }

// Element names of the records in the stored copies (the class names).
inline const char* NomeClasse(const Item&) { return "Item"; }
inline const char* NomeClasse(const NotaFiscal&) { return "NotaFiscal"; }
inline const char* NomeClasse(const Entrega&) { return "Entrega"; }
inline const char* NomeClasse(const Viagem&) { return "Viagem"; }
inline const char* NomeClasse(const Retorno2&) { return "Retorno2"; }

using ArrayOfAnomalia2 = std::vector<Anomalia>;
using ArrayOfNotaEntregue2 = std::vector<NotaEntregue>;
using ArrayOfRetornoDevolucao2 = std::vector<RetornoDevolucao>;
using ArrayOfIndicadores = std::vector<Indicadores>;

// The service's operations, in the order of its contract. Transport failures and SOAP faults
// are raised.
class SiviraFullWebServiceSoap {
 public:
  virtual ~SiviraFullWebServiceSoap() = default;
  virtual sgrAdicionarProgramacaoResult sgrImportarProgramacao(
      const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade,
      int IdUnidade, const programacao& programacao) = 0;
  virtual sgrAdicionarProgramacaoResult sgrAdicionarProgramacao(
      const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade,
      int IdUnidade, const programacao& programacao) = 0;
  virtual sgrCancelaProgramacaoResult2 sgrCancelaProgramacao(
      const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade,
      int IdUnidade, const std::string& cdProgramacao, const std::string& cdMotivoCancelaProg,
      const std::string& dsDetalhamentoCancela, const std::string& dsEmail) = 0;
  virtual sgrEditarProgramacaoResult sgrEditarProgramacao(const std::string& Login,
                                                          const std::string& Senha,
                                                          const std::string& CNPJUnidade,
                                                          int IdUnidade,
                                                          const programacao& programacao) = 0;
  virtual sgrRetornaReservasClienteResult2 sgrRetornaReservasCliente(
      const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade,
      int IdUnidade, const TDataHora& dtInicial, const TDataHora& dtFinal) = 0;
  virtual Retorno2 Autenticar(const std::string& Login, const std::string& Senha) = 0;
  virtual Retorno2 ImportarViagem(const std::string& Login, const std::string& Senha,
                                  const Viagem& viagem) = 0;
  virtual Retorno2 ImportarVendedor(const std::string& Login, const std::string& Senha,
                                    const Pessoa& Vendedor) = 0;
  virtual Retorno2 ImportarGerente(const std::string& Login, const std::string& Senha,
                                   const Pessoa& Gerente) = 0;
  virtual Retorno2 ImportarSupervisor(const std::string& Login, const std::string& Senha,
                                      const Pessoa& Supervisor) = 0;
  virtual Retorno2 ImportarPromotor(const std::string& Login, const std::string& Senha,
                                    const Pessoa& Promotor) = 0;
  virtual Retorno2 ImportarMotorista(const std::string& Login, const std::string& Senha,
                                     const Motorista& Motorista) = 0;
  virtual void GravarLog(const std::string& Login, const std::string& Senha,
                         const std::string& Texto, const std::string& Arquivo) = 0;
  virtual Retorno2 ImportarCliente(const std::string& Login, const std::string& Senha,
                                   const Cliente& Cliente) = 0;
  virtual Retorno2 ImportarTransportadora(const std::string& Login, const std::string& Senha,
                                          const Transportadora& Transportadora) = 0;
  virtual Retorno2 ImportarProduto(const std::string& Login, const std::string& Senha,
                                   const Produto& Produto) = 0;
  virtual ArrayOfRetornoDevolucao2 RetornarViagemDevolucao(const std::string& Login,
                                                           const std::string& Senha,
                                                           const std::string& CNPJEmissor,
                                                           bool viagemFechadas,
                                                           bool viagensCanceladas,
                                                           int periodoHoras) = 0;
  virtual Retorno2 CancelarViagem(const std::string& Login, const std::string& Senha,
                                  int IdViagem, const std::string& Identificador,
                                  const std::string& Cnpj, const std::string& Anomalia) = 0;
  virtual ArrayOfIndicadores ConsultaIndicadores(const std::string& Login,
                                                 const std::string& Senha, int IdUnidade,
                                                 const std::string& TipoRetorno,
                                                 const std::string& CNPJTransportadora,
                                                 const TDataHora& InicioPeriodo,
                                                 const TDataHora& FimPeriodo) = 0;
  virtual Retorno2 ImportarRoteiroViagem(const std::string& Login, const std::string& Senha,
                                         const RoteiroViagem& Roteiro) = 0;
  virtual ArrayOfAnomalia2 RetornarAnomalias(const std::string& Login, const std::string& Senha,
                                             const std::string& CNPJEmissor, bool viagemFechadas,
                                             bool viagensCanceladas, int periodoHoras) = 0;
  virtual ArrayOfNotaEntregue2 RetornarNFsEntregues(const std::string& Login,
                                                    const std::string& Senha,
                                                    const std::string& CNPJEmissor,
                                                    bool viagemFechadas, int periodoHoras) = 0;
  virtual StatusVeiculo2 RetornarStatusVeiculo(const std::string& Login, const std::string& Senha,
                                               const std::string& Placa) = 0;
  virtual StatusVeiculo2 ConsultarPlacaDisponivel(const std::string& Login,
                                                  const std::string& Senha,
                                                  const std::string& Placa) = 0;
  virtual Retorno2 ImportarViagemFaturada(const std::string& Login, const std::string& Senha,
                                          const Viagem& viagem) = 0;
  virtual Retorno2 ImportarViagemPlanejada(const std::string& Login, const std::string& Senha,
                                           const ViagemPlanejada& ViagemPlanejada) = 0;
  virtual Retorno2 CancelarViagemPlanejada(const std::string& Login, const std::string& Senha,
                                           int IdViagem, const std::string& Identificador,
                                           const std::string& Anomalia) = 0;
};

// The service's default address and its namespace (the operation elements, their parameters
// and records are qualified by it; the SOAP action is the namespace, "/" and the operation).
// Read once from the environment; tests set them directly.
struct TAjustesSivira {
  std::string EnderecoPadrao;
  std::string Namespace;
  static TAjustesSivira& Atual();
};

// The result of `operacao` ("ImportarViagem", "CancelarViagem") in a reply envelope; raises,
// saying what is wrong, for a reply that cannot be read, has no result or a bad Id.
Retorno2 LeRetornoViagem(const std::string& envelope, const std::string& operacao);

// The service bound to the address (the configured default when empty, with "?WSDL" when
// useWsdl is set).
std::unique_ptr<SiviraFullWebServiceSoap> NewSiviraFullWebServiceProxy(bool useWsdl,
                                                                      const std::string& address);

}  // namespace sivira
