#pragma once
// What printing a road freight bill hands the database: which titles the bill calls for (group
// freight, outside-party freight, titles switched on), the values of the note generation for
// each side, and the selections a title dialog's answers must not be shared across.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

// One row when the paying party and the company's freight-title supplier are both companies of
// the group (parameter ID_FRETE_CTRC).
extern const char* const kSqlVerificaColigada;
// One row when the company makes outside parties' freight receivable and the paying party is no
// company of the group (parameter ID_FRETE_CTRC).
extern const char* const kSqlTerceiros;

struct TCondicoesTitulo {
  bool coligada = false;
  bool terceiros = false;
  bool gerar_titulo = false;  // gerar_titulo_frete_ctrc = 1

  bool PedeTitulo() const { return coligada || gerar_titulo || terceiros; }
  // The payable title (or inbound invoice) and the receivable title.
  bool LadoPagar() const { return (gerar_titulo || coligada) && !terceiros; }
  bool LadoReceber() const { return (coligada && gerar_titulo) || terceiros; }
  bool MesmoTipo(const TCondicoesTitulo& o) const {
    return coligada == o.coligada && terceiros == o.terceiros;
  }
};

TCondicoesTitulo CondicoesTitulo(data::TDatabase& db, const rtl::Variant& idFrete,
                                 bool gerarTitulo);

// The title data as the dialog hands them to the list.
struct TDadosTitulo {
  std::string objeto_custo, observacao, empenho_pagar;
  rtl::TDateTime vencimento_pagar;
  std::string objeto_custo_receber, especie_cobranca_receber, empenho_receber, observacao_receber;
  rtl::TDateTime vencimento_receber;
};

// The nine values of the note generation besides the bill's key, named as its parameters. Texts
// that must be numbers are checked here, before any bill is touched: a bad one throws with a
// message naming the field.
using TParametrosNota = std::vector<std::pair<std::string, rtl::Variant>>;
TParametrosNota ParametrosGeraNota(const TCondicoesTitulo& c, const TDadosTitulo& d,
                                   rtl::TDateTime servidor);

// A selected bill with its title conditions.
struct TFreteTitulo {
  std::int64_t id = 0;
  std::string numero;
  TCondicoesTitulo condicoes;
};
// The refusal of a selection whose bills call for different titles ("" when all are alike):
// names each bill with its kind.
std::string RecusaTitulosMistos(const std::vector<TFreteTitulo>& fretes);
