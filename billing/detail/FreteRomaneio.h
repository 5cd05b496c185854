#pragma once
// The load's freight in the load billing detail: which freight commands the clerk gets, the
// unloading value the carrier's set-up proposes and the ICMS withheld on an interstate order's
// freight share.
#include <cstdint>
#include <optional>
#include <string>

namespace data {
class TDatabase;
}

// How the automatic grid's client-freight and apportionment cells are left.
enum class TCelulasFrete { Inalteradas, Gravaveis, Editaveis, SomenteLeitura };

// States of the freight commands; an empty member is left as it was.
struct TEstadoFrete {
  std::optional<bool> Calcular;  // "Calcular Frete"
  std::optional<bool> Fechar;    // close / reopen button enabled
  std::optional<std::string> LegendaFechar;
  std::optional<bool> Alterar;           // "&Alterar" and the tab "Frete"
  std::optional<bool> PainelTransporte;  // the transport panel
  TCelulasFrete Celulas = TCelulasFrete::Inalteradas;
};

// `calculaAutomatico` is the company's parameter (1 automatic, 0 manual, anything else changes
// nothing); `modalidadeZero` means the modality lookup's key is 0 (a null key is not);
// `direito` the user may close freight; `aberto` the load has no freight closing stamp.
TEstadoFrete EstadoBotoesFrete(int calculaAutomatico, bool modalidadeZero, bool direito,
                               bool aberto);

// Unloading value: per tonne over the vehicle's capacity when the load fits in it and the
// set-up does not ignore capacity, otherwise over the load's gross weight. Not rounded.
double ValorDescargaFrete(double valorTonelada, double capacidade, double pesoBruto,
                          bool desconsiderarCapacidade);

// ICMS withheld on one interstate order's freight share.
class TPedidoFrete {
 public:
  double FSeqPedido = 0;
  double FBase = 0;
  double FAliquota = 0;
  double FCFOP = 0;
  int FIndexGrid = 0;

  // Rate over base, to the cent with ties to the even cent; with `pGravar` the order's five
  // retention columns are written first on `db`.
  double CalcularManualRetencaoICMSFrete(bool pGravar, data::TDatabase* db = nullptr) const;
};

namespace data {
class TQuery;
class TUpdateSQL;
class TDataSet;
}  // namespace data

// The freight queries of the load billing detail (parameter SEQUENCIAL_ROMANEIO unless said).
// Orders of the load for the automatic grid; its update writes the client freight and the
// apportionment flag.
void PreparaFretePedidoAutomatico(data::TQuery& q, data::TUpdateSQL& upd);
// Orders of the load for the manual grid with each order's freight share FRETE_PEDIDO; its
// update also writes the extra expense and the retention columns.
void PreparaPedidoFrete(data::TQuery& q, data::TUpdateSQL& upd);
// The carrier's freight set-up for the load (CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA,
// ID_SETOR_ENTREGA, CODIGO_VEICULO, QUANTIDADE_PEDIDO, PAGAR_ENTREGA).
void PreparaValoresTelaAutomatico(data::TQuery& q);
void PreparaTipoTabelaFrete(data::TQuery& q);
void PreparaDistanciaKm(data::TQuery& q);
// The freight table in force for display: its kind and value, the capacity, the km band's
// factor, the tariff band for the trip and the bonuses by km and by weight.
void PreparaTabelaPreco(data::TQuery& q);
std::string RotuloPesoAcima(double pesoMaximo);
// Empty unless the band counts the real weight ('R') or the fleet's capacity ('C').
std::string RotuloFatorKm(const std::string& fator, const std::string& tipo);
void PreparaValorFrete(data::TQuery& q);
void PreparaVerificaTipoTabelaFrete(data::TQuery& q);
// The largest freight typed on the containers of the load's orders and how many there are.
void PreparaFreteContainer(data::TQuery& q);
void FormataFretePedidos(data::TDataSet& ds);
