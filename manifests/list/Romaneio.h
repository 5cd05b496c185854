#pragma once
// The rules of the manifest list and its day planning that need no window: row colours, who may
// cancel, what a manifest still holds, and the planning's writes. Everything runs on the shared
// session (Database1()).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Graphics.h"

namespace data {
class TQuery;
}

// ------------------------------------------------------------------ the manifest list

// Text colours of the list: in assembly, released for billing, billed, cancelled.
inline constexpr vcl::TColor kCorRomaneioEmMontagem = vcl::clBlue;
inline constexpr vcl::TColor kCorRomaneioLiberado = vcl::clGreen;
inline constexpr vcl::TColor kCorRomaneioFaturado = vcl::clBlack;
inline constexpr vcl::TColor kCorRomaneioCancelado = vcl::clRed;
// The selected row's background.
inline constexpr vcl::TColor kCorFundoSelecionado = vcl::RGB(10, 36, 106);

struct TCoresLinhaRomaneio {
  vcl::TColor Texto;
  vcl::TColor Fundo;
  bool operator==(const TCoresLinhaRomaneio&) const = default;
};

// How a row is drawn: black when billed, else green when released and blue when not; white on
// dark blue when selected; a cancelled manifest's text is red whatever else holds.
TCoresLinhaRomaneio CoresLinhaRomaneio(bool faturado, bool liberado, bool cancelado,
                                       bool selecionada);

// The manifest list's query: its statement and three flags worked out from the row rather than
// in the statement, where each would be looked up again: SEQUENCIAL_NOTASAIDA, 1 when an
// invoice counts for the manifest (NOTAS_DO_GRUPO 1 or 2), ALTERA_TRANSBORDO, 1 when a printed
// one does (NOTAS_DO_GRUPO 2), and SEQUENCIAL_NOTA_SAIDA, 1 for a billed manifest:
// SEQUENCIAL_NOTA_REENTREGA when above 0, else SEQUENCIAL_NOTASAIDA.
void MontaConsultaRomaneios(data::TQuery& q);

// The session user may cancel manifests of the company (ZELTA_VEN.PERMISSAO_CANCELAR_ROMANEIO).
bool PermiteCancelarRomaneio(std::int64_t empresa);
// The orders and the sanitary certificates a manifest holds.
std::int64_t PedidosDoRomaneio(std::int64_t romaneio);
std::int64_t CertificadosDoRomaneio(std::int64_t romaneio);
// Marks the manifest cancelled by the session user, now, for the reason, under the manifest's
// lock (in the caller's transaction when one is open). False, nothing written, when it is
// cancelled already or holds orders: another clerk changed it since the list was read.
bool CancelaRomaneio(std::int64_t motivo, std::int64_t romaneio);

// ------------------------------------------------------------------ the day planning

// The planning's writes commit by themselves: with work of another window pending on the shared
// session they would commit it too, or be undone with it. Shows why and aborts then.
void ExigePlanejamentoSemPendencias();

// The observation of a manifest made for a sector: "<code> - <description>".
std::string ObservacaoRomaneioSetor(const std::string& codigo, const std::string& descricao);
// A released manifest of today for the sector (0: none), without orders.
void CriaRomaneioSetor(std::int64_t empresa, const std::string& observacao, std::int64_t idSetor);
// The highest loading position among all the manifest's orders (0 when none).
std::int64_t MaiorOrdemCarregamento(std::int64_t romaneio);

// An order as a list showed it: its key, its number and its loading position.
struct TPedidoLista {
  std::int64_t pedido = 0;
  std::string numero;
  std::int64_t posicao = 0;
};

// Puts the orders on the manifest after the last of its loading positions, stamped with the
// session user and the server's time, in one transaction. An order taken by another clerk
// meanwhile (on a manifest, cancelled, reopened) stays as it is and is named to the clerk
// afterwards; a manifest cancelled or billed meanwhile takes nothing (message, abort).
void IncluiPedidosRomaneio(std::int64_t romaneio, const std::vector<TPedidoLista>& pedidos);
// Takes the orders off the manifest, in one transaction; orders no longer on it, or billed
// meanwhile, stay as they are and are named.
void RetiraPedidosRomaneio(std::int64_t romaneio, const std::vector<TPedidoLista>& pedidos);
// Moves the order one place earlier (adianta) or later in its manifest's loading order; commits.
// An order moved meanwhile (another manifest, another position) or a manifest cancelled is left
// as it is, with a message.
void MoveOrdemCarregamento(std::int64_t romaneio, const TPedidoLista& pedido, bool adianta);
