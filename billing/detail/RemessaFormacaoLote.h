#pragma once
// Export through batch formation: each export order item is linked to the remittance NF-e it
// leaves the batch-formation warehouse under, with the quantity exported and the export
// registration number (RE).
#include <cstdint>
#include <string>
#include <vector>

namespace data {
class TDatabase;
class TQuery;
class TUpdateSQL;
}  // namespace data

// The load's links (SEQUENCIAL_ROMANEIO), grouped by order and invoice; deletion by key.
void PreparaItemPedidoExportacao(data::TQuery& q, data::TUpdateSQL& upd);
// The chosen order's items on a remittance NF-e (SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL,
// NUMERO_NFE, NUMERO_RE), with the balance left on the invoice and the proposed quantity.
void PreparaItensRemessaFormacaoLote(data::TQuery& q);
// The authorised remittance NF-e with items of the order's materials (SEQUENCIAL_PEDIDO).
std::string SqlPesquisaNFeLote();
// The load's export-batch orders (SEQUENCIAL_ROMANEIO).
std::string SqlPedidosExportacaoLote();

struct TVinculoRemessa {
  std::int64_t ItemPedido = 0;
  double Material = 0;
  double Quantidade = 0;
  std::string NumeroRE;
  std::int64_t NotaSaida = 0;
};

// Replaces the link of each order item, invoice and material by the new one, all or nothing;
// joins a transaction the caller opened and commits only one it started.
void GravaRemessaFormacaoLote(data::TDatabase& db, const std::vector<TVinculoRemessa>& vinculos);
