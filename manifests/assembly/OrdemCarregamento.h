#pragma once
// The loading order of a manifest's open orders: the list with each order's position, the
// question when a typed position is taken, renumbering the orders that follow, the check of
// repeated positions and the sorted listing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/print/Report.h"
#include "platform/rtl/Variant.h"

// The manifest's open orders; an order without position shows its client's delivery sequence.
// Parameters SEQUENCIAL_ROMANEIO and ORDEM_CARREGAMENTO_ROMANEIO (not 0: highest first).
extern const char* const kSqlPedidoRomaneio;
// The same rows for the listing, sorted by the one switched-on fragment P_ORDER_... (see
// FragmentoOrdenacao); none leaves them unsorted.
extern const char* const kSqlRelatorioOrdem;
// Every sort fragment of the listing.
const std::vector<std::string>& FragmentosOrdenacao();
// The fragment of a clicked column's field; empty for a field the listing does not sort by.
std::string FragmentoOrdenacao(const std::string& campo);

// The number of another open order of the manifest at that position.
std::optional<std::string> OutroPedidoNaPosicao(std::int64_t romaneio, std::int64_t pedido,
                                                std::int64_t posicao);
// The edited order keeps its position; the open orders at or after it follow at consecutive
// positions, all in one transaction under the manifest's lock.
void ReorganizaOrdem(std::int64_t romaneio, std::int64_t pedido, const rtl::Variant& posicao);
// Stores the position typed for an order, only while the order is still open on the manifest;
// false when another clerk moved it meanwhile (nothing written).
bool GravaPosicaoPedido(std::int64_t romaneio, std::int64_t pedido, const rtl::Variant& posicao);
// The first position (not 0) met a second time, in list order.
std::optional<std::int64_t> PosicaoRepetida(const std::vector<std::int64_t>& posicoes);
std::string MensagemPosicaoRepetida(std::int64_t posicao);

// "Listagem Detalhes Ordem Carregamento", A4 landscape, over the pipeline's rows.
void MontaRelatorioOrdem(print::TReport& r, print::TReportPipeline& linhas, std::int64_t romaneio,
                         const std::string& tituloOrdem, double pesoTotal,
                         const std::string& logotipo);
