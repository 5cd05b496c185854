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
