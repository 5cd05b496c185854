#pragma once
// Building a load from closed orders without the window: the order lists, the load row, attaching
// and detaching orders, the loading order, the weight and the send to expedition. Every change
// runs in one transaction of its own and re-checks in its own statement the row it changes, so
// two clerks building loads at once never take the same order.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace montagem {

enum class TCriterio { Regiao, Equipe };

// The orders that may still go into a load, by sales region (parameter REGIAO, 0: all) or sales
// team (EQUIPE, "0": all); with `filtroEntrega` also DATA_ENTREGA between DATA_INICIAL_FILTRO and
// DATA_FINAL_FILTRO and the emission period always applied. Other parameters: CODIGO_EMPRESA,
// DATA_INICIAL, DATA_FINAL, FILTRAR_DATA (1: emission period applied), VISUALIZA_PEDIDOS_USUARIO
// (1: only the session user's orders). `carregamento`: the loading-order variant (orders in
// situation R or E and not closed offered, no user or date switch, no preselection).
std::string SqlPedidosDisponiveis(TCriterio criterio, bool filtroEntrega, bool carregamento);
// The orders of a load (parameters CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO) with POSICAO 1, 2 ...
// in loading order (0 last, or first in the loading-order variant) and QDTE_EXPEDIDO.
std::string SqlPedidosRomaneio(bool carregamento);
// Where the order list's preselection goes.
inline constexpr const char* kMarcaFiltroPedidos = "/*FILTRO_PEDIDOS*/";
inline constexpr const char* kFiltroPedidosLista =
    " AND EXISTS (SELECT 1 FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = "
    "P.SEQUENCIAL_PEDIDO) ";

// A new load for the reference order: its company, emission date, region, category's cost
// object and freight modality (else the company's default, else 0), the session user's.
std::int64_t CriaRomaneio(std::int64_t pedidoReferencia);

// Orders of composition R whose representative is the client (each travels alone) in a load.
int ZavarudiRomaneio(std::int64_t romaneio);
// The highest loading order of the load's orders (0 when none).
int MaiorOrdemCarregamento(std::int64_t romaneio);
// How many orders the load holds.
int QuantidadePedidosRomaneio(std::int64_t romaneio);

struct TPedidoIncluir {
  std::int64_t pedido = 0;
  std::string numero;
  int ordem = -1;  // loading order written with the attach; < 0 keeps the order's own
  std::string usuario;
  rtl::TDateTime data{};
};
// Attaches the orders in one transaction, each only while it is still in no load and not
// cancelled; returns the numbers of the orders another clerk took meanwhile (left as they are).
// A load sent, sealed or removed meanwhile takes none (message, abort).
std::vector<std::string> IncluiPedidos(std::int64_t romaneio,
                                       const std::vector<TPedidoIncluir>& pedidos);

// The earliest due date of each client of the company with an overdue title or a returned
// cheque (what VencimentoMaisAntigoCliente finds for one client), read once for a whole add;
// empty when the company does not check defaulting clients before a load.
std::map<std::int64_t, rtl::TDateTime> VencimentosMaisAntigos(std::int64_t empresa);

// Detaches the orders (one transaction), each only while it is still on this load; a billed
// order refuses the whole removal (message, abort). Returns the numbers found changed.
std::vector<std::string> RemovePedidos(std::int64_t romaneio, const std::vector<std::int64_t>& pedidos);
// The emptied load row goes when it is the session user's, no order refers to it and, with
// `itensRomaneio`, no row of ITEM_ROMANEIO; true when it went.
bool ExcluiRomaneioVazio(std::int64_t romaneio, bool itensRomaneio);

// The load's orders numbered 1, 2 ... in the order given (one transaction).
void NumeraOrdemCarregamento(std::int64_t romaneio, const std::vector<std::int64_t>& pedidos);
// The load's orders numbered 1, 2 ... as its list shows them (0 last, or first in the
// loading-order variant; then by order number); only the orders whose place changes are written.
void RenumeraRomaneio(std::int64_t romaneio, bool carregamento);
// The given orders of the load all get `ordem` (one transaction).
void AtribuiOrdemCarregamento(const std::vector<std::int64_t>& pedidos, int ordem);
// Gross kilos of the load's orders.
double PesoRomaneio(std::int64_t romaneio);
// The items' weight of the loading-order variant: quantity of weighed items, else gross weight
// times quantity.
double PesoItensRomaneio(std::int64_t romaneio);

// Orders whose category's cost object differs from the load's (null as 0), or for a load still
// to be made (`romaneio` 0) from the reference order's category's; the first one's key, 0 when
// all agree.
std::int64_t PedidoObjetoCustoDiferente(std::int64_t romaneio,
                                        const std::vector<std::int64_t>& pedidos,
                                        std::int64_t pedidoReferencia = 0);

// The load goes to expedition (EXPEDIDO = 1, observations) in one transaction; with `inverte`
// its loading order is reversed first. Refuses (message, abort) a load already sent or removed.
void EnviaExpedicao(std::int64_t romaneio, const std::string& observacoes, bool inverte);

// A load one of whose orders went to the routing system (integration situation E or R) may be
// altered only by a user allowed to (PERMITE_ALTERAR_ROM_INTEGRADO). The refusal's text, empty
// when the session user may alter the load.
std::string RecusaRomaneioRoteirizado(std::int64_t romaneio);

// The session user's unsent loads.
std::string SqlRomaneiosAbertos();
bool PossuiRomaneioAberto();

// Loads that may be chosen to join ("Romaneio", "Data", the team's or region's name):
// not sealed, at most 90 days old, of the company EMPRESA, of a team (with an order) or a region
// of the load's user.
std::string SqlRomaneiosSelecionaveis(bool regiao);

}  // namespace montagem
