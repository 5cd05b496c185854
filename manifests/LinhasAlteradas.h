#pragma once
// List actions of the manifest windows when many clerks share one server. A list shows its rows
// as they were when it was read; another clerk may since have moved an order to another manifest,
// taken it off, cancelled a manifest. Each action therefore locks and re-checks in its own
// statements the rows it changes, runs whole in one transaction, and leaves a row found changed
// as the other clerk left it, naming it to the clerk afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "platform/data/DBTables.h"

// What the order is now, as a refusal names it: "está no romaneio 51", "não está em nenhum
// romaneio", "foi cancelado", "está no romaneio 51, já faturado", "não existe mais"...
std::string SituacaoAtualPedido(std::int64_t pedido);

// The order's number ("" when it is gone).
std::string NumeroPedido(std::int64_t pedido);

// The orders an action found changed by another clerk.
class TPedidosAlterados {
 public:
  // The order as the list showed it (its number) and, unless given, what it is now.
  void Acrescenta(std::int64_t pedido, const std::string& numero, const std::string& situacao = "");
  // A line of its own, for rows that are not orders alone.
  void AcrescentaLinha(const std::string& linha) { linhas_.push_back(linha); }
  bool Vazio() const { return linhas_.empty(); }
  const std::vector<std::string>& Linhas() const { return linhas_; }
  // The warning that lists them; empty when there is none.
  std::string Mensagem() const;
  // Shows the warning when there is one.
  void Mostra() const;

 private:
  std::vector<std::string> linhas_;
};

// Locks the manifest's row; false when it is gone or cancelled.
bool TravaRomaneioAtivo(std::int64_t romaneio);
// Locks the order's row when it is still on `romaneio` (0: on no manifest) and not cancelled;
// false otherwise. `posicao`, when not negative, must also still be its loading position.
bool TravaPedidoNoRomaneio(std::int64_t pedido, std::int64_t romaneio, std::int64_t posicao = -1);

// What the manifest is now, as a refusal names it: "foi cancelado", "foi faturado"...
std::string SituacaoAtualRomaneio(std::int64_t romaneio);
// The refusal of an action on a manifest changed since the list was read (cancelled, billed,
// removed): the message, then a silent abort. Call it once the action's transaction is over.
[[noreturn]] void RecusaRomaneioAlterado(std::int64_t romaneio);
