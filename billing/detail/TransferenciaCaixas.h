#pragma once
// Moving shipped boxes (ZELTA_VEN.ITEM_PEDIDO_LOTE rows) from one order to another, in the
// connected database ("LOCAL") or in the master database behind the MASTER link ("REMOTO").
#include <string>
#include <vector>

namespace data {
class TDatabase;
}

namespace transferencia {

inline const char* const kLocal = "LOCAL";
inline const char* const kRemoto = "REMOTO";

// Where an order was found: kLocal, kRemoto, or empty with the client's name empty.
struct Pedido {
  std::string link;
  std::string cliente;
  bool Encontrado() const { return !link.empty(); }
};
// origem: orders not billed (any while cancelling an invoice); destination: neither billed
// nor cancelled. The connected database first.
Pedido LocalizaPedido(data::TDatabase& db, double pedido, bool origem, bool cancelamentoNFe);

struct Item {
  std::string link;
  std::string descricao;
  double sequencialItemPedido = 0;
  bool Encontrado() const { return !link.empty(); }
};
// The order's item of the product code (0: any item). The destination accepts, in the
// connected database, an order with no item at all.
Item LocalizaItem(data::TDatabase& db, double pedido, double codigoProduto, bool destino);

// Composite (ROMANEIO_COMPOSICAO or a virtual composition) or similar (GRUPO_PRODUTO) products
// among the order's items, in the database of link.
bool PossuiProdutoComposto(data::TDatabase& db, double pedido, const std::string& link);
bool PossuiProdutoSimilar(data::TDatabase& db, double pedido, const std::string& link);

// The box grids' query for a side (:SEQUENCIAL_PEDIDO, :CODIGO_PRODUTO, 0 = every item).
std::string SqlCaixas(const std::string& link);

struct Caixa {
  double id = 0;  // ID_ITEM_PEDIDO_LOTE
  double numeroCaixa = 0;
  double produtoExpedido = 0;  // the box's own product
  std::string produto;         // "00000012 - description"
};

struct Movimento {
  double pedidoSai = 0;
  double pedidoRecebe = 0;
  double itemRecebe = 0;  // 0: the first item that takes the product
  std::string linkSai, linkRecebe;
  std::vector<Caixa> caixas;  // in selection order
  bool devolucaoOuCancelamento = false;
};

struct Resultado {
  int movidas = 0;
  std::vector<std::string> recusados;  // products the receiving order does not carry
};

// Moves the boxes: each to the receiving order's item of its product (or of a product it is a
// component of, two levels), recounting the items left and reached, deleting the moved boxes'
// consistency rows of the leaving order when its category keeps them, and keeping the transfer
// control per moved box (a box back where it came from loses its control row). Runs inside the
// caller's transaction when one is open (a failure undoes only the move), else in its own.
Resultado TransferirCaixas(data::TDatabase& db, const Movimento& m);

// The refused-product information shown after a move.
std::string MensagemRecusados(const std::vector<std::string>& recusados);

}  // namespace transferencia
