#pragma once
// What is left to distribute of an agent's order and who may receive it: the queries shared by
// the distribution windows by quantity and by weight, kept apart from the windows so that the
// rules can be read and tested on their own.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/DBTables.h"

// A client is blocked when its block-history row with the highest key among those of its
// latest date is a block ('B'). `codigo` is the SQL expression of the client's code.
std::string ClienteNaoBloqueado(const std::string& codigo);

// The products of the order (:SEQUENCIAL_PEDIDO) with what is left to distribute. `faturar`:
// direct lines count QUANTIDADE_FATURAR (else QUANTIDADE); `kits`: a composed product counts
// as its components (line quantity times component quantity); `porCodigo`: only the product
// code :CODIGO_PRODUTO. Rows with nothing left are left out; ordered by product code.
std::string SqlProdutosADistribuir(bool faturar, bool kits, bool porCodigo);

// The list of the weight variant: one row per product and loaded weight, with the averages.
std::string SqlProdutosADistribuirPeso();

// The highest unit price of the order's lines for a product code, kit lines whose component
// has the code included (`kits`); with `primeiro` the price of the first direct line instead.
std::optional<double> PrecoProdutoPedido(data::TDatabase& db, std::int64_t pedido,
                                         const std::string& codigo, bool kits, bool primeiro);

// What is left of a product for the order (nullopt: not in the order or nothing left).
struct TDisponivel {
  std::int64_t SequencialProduto = 0;
  std::string Descricao;
  double Quantidade = 0;
};
std::optional<TDisponivel> DisponivelProduto(data::TDatabase& db, std::int64_t pedido,
                                             const std::string& codigo, bool kits);

// The client code of an entity code when it is a client linked to the representative (or to
// any representative of the client `clienteDoPedido` when `representante` is 0) and not
// blocked.
std::optional<std::int64_t> ClienteDoAgente(data::TDatabase& db, std::int64_t codigoEntidade,
                                            std::int64_t representante,
                                            std::int64_t clienteDoPedido);

// The key of a payment condition code (nullopt: unknown), and whether the client's situation
// allows it (its description, or nullopt).
std::optional<std::int64_t> CondicaoPorCodigo(data::TDatabase& db, const std::string& codigo);
std::optional<std::string> CondicaoPermitida(data::TDatabase& db, std::int64_t cliente,
                                             const std::string& codigo);

// Deletes the lines and the distribution in one transaction.
void DesfazDistribuicao(data::TDatabase& db, std::int64_t distribuicao);
// Deletes every distribution of the order without lines; answers how many there were.
int ExcluiDistribuicoesSemItens(data::TDatabase& db, std::int64_t pedido);
bool DistribuicaoSemItens(data::TDatabase& db, std::int64_t distribuicao);
