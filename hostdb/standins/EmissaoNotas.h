#pragma once
// How the host's invoice generation writes outbound invoices, shared by the load's billing
// (ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO) and the invoices of its distributions
// (GERA_NOTA_ZAVARUDI): what an order item bills, an agent's order split between the agent and
// the clients of its distributions, and one invoice written with its items, titles and NF-e
// records.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"

namespace hostdb {

// One line to invoice: an order item, or the part of one that goes to a distribution.
struct ItemNota {
  rtl::Variant itemPedido, produto;
  std::string unidade;  // "KG" when billed by weight, else the product's unit
  bool porPeso = false;
  double pecas = 0;       // what is to bill in boxes or pieces
  double quantidade = 0;  // what is billed: the kilos when by weight, else the pieces
  double liquido = 0, bruto = 0;
  double preco = 0;

  // Quantity x price, to the cent.
  double Valor() const;
};

// An order's items with something to bill, valued as the load's closing values them: an item
// counted in units of a product not sold by the kilo by its pieces; every other item by its
// weight (pieces x the product's net weight for a unit item never weighed, the pieces for any
// other).
std::vector<ItemNota> ItensAFaturar(data::TDatabase& db, const rtl::Variant& pedido);

// Whether the run hands the load's distributions to GERA_NOTA_ZAVARUDI: a company that
// distributes automatically ('A') and is a meat packer or soap maker, and a load (not a
// transshipment child) to distribute or carrying an agent's own order.
bool DistribuicaoAutomatica(data::TDatabase& db, const rtl::Variant& romaneio);

// One distribution of an order and the lines its client gets.
struct NotaDistribuicao {
  rtl::Variant distribuicao, cliente, condicao, especieCobranca;
  std::vector<ItemNota> itens;
};

// An agent's order split: what the agent keeps and, per distribution with lines, what its
// client gets, the lines taken from the order's items in item order (a kit's components from
// its kits). Raises ORA-20001 when a distribution asks for more than the order holds.
struct Reparticao {
  std::vector<ItemNota> agente;
  std::vector<NotaDistribuicao> clientes;
};
Reparticao RepartePedido(data::TDatabase& db, const rtl::Variant& pedido);

// The header of an invoice of an order of the load.
struct DadosNota {
  rtl::Variant pedido, romaneio;
  rtl::Variant cliente;          // null: the order's
  rtl::Variant condicao;         // null: the order's payment condition
  rtl::Variant especieCobranca;  // null: the order's
  rtl::TDateTime data;
  const char* origem = "A";
};

// Whether the company of the invoice N is on NF-e, as a condition of SQL over N: on unless its
// parameters put it on paper forms (UTILIZA_NFE not 1). Only such an invoice gets NF-e records.
inline constexpr const char* kNotaEmNFe =
    " NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
    " AND NVL(P.UTILIZA_NFE, 0) <> 1)";

// Writes one outbound invoice of `itens` (situation 'G', the order's category's species and
// series, the company's next number), its receivable titles by the payment condition's days
// (one at 30 days without them), tied to the order and the invoice and numbered after the
// order's titles, and, unless the company's parameters put it on paper forms (UTILIZA_NFE not
// 1), its NF-e records. Returns the invoice's key.
std::int64_t EmiteNota(data::TDatabase& db, const DadosNota& d, const std::vector<ItemNota>& itens);

// The invoice's lines, one item each.
void GravaItensNota(data::TDatabase& db, std::int64_t nota, const std::vector<ItemNota>& itens);

// The receivable titles of an invoice of `total` issued on `data` (none for nothing to
// receive): one per instalment of its payment condition's days, one at 30 days without them, the
// last taking what the split leaves; each of its charge kind (with that kind's title species and
// commitment), on the account the company names for that kind, of billing's origin and recorded
// as created by the session's user now (as the database's trigger records it), tied to the order
// and the invoice.
void LancaTitulosNota(data::TDatabase& db, std::int64_t nota, const rtl::Variant& pedido,
                      double total, rtl::TDateTime data);

// The next number of the order's company in the species and series of the order's category:
// the one place the stand-ins number the invoices they write.
std::int64_t ProximoNumeroNota(data::TDatabase& db, const rtl::Variant& pedido);

}  // namespace hostdb
