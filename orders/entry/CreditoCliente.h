#pragma once
// The client's credit situation as the order windows and the load billing detail show it, and
// the limits an order's value is tested against: the credit row's statements (live package
// functions or the replicated history), the per-order and per-day limits, the day's orders of
// a client or of its network of branches, and the refresh of the replicated history.
#include <functional>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

// The closing value of an item I of product PR, not rounded: the shipped weight or quantity
// when there is one, else what was ordered.
std::string SqlValorFechamentoItem();
// The value of an item I of product PR as ordered.
std::string SqlValorPedidoItem();

// The credit row, one row per client. Parameters: CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO
// (the tolerance), DATA_ENTREGA, SEQUENCIAL_CONDICAO_PAGAMENTO and CODIGO_EMPRESA (the
// maturities) and, for the replicated one, SEQUENCIAL_PEDIDO (the order shown, whose value the
// history already counts among the debts).
std::string SqlCreditoCliente();
std::string SqlCreditoClienteRPL();
void FormataCreditoCliente(data::TDataSet& q);

// The per-order limit that counts: the client's own when positive; when it is 0, the head
// office's when positive; else none (0). A negative limit of the client means none.
double LimitePedidoCliente(double limiteCliente, double limiteRede);
// The order limit: exceeded when the limit is positive and the order's total goes above it.
bool UltrapassouLimitePedido(double limite, double totalPedido);
// The day limit: exceeded when the limit is positive and the client's other orders of the day,
// the order's value and the pending value together go above it (so a client already over its
// limit gets nothing more).
bool UltrapassouLimiteDia(double limite, double outrosPedidosDia, double valorPedido,
                          double pendente);
// The client's other orders (not cancelled) of the order's emission day, each item at its
// closing value when shipped and its ordered value otherwise, in cents. With `rede`, the
// orders of every branch of the client's head office and of the head office itself.
double ValorPedidosDia(const rtl::Variant& cliente, const rtl::Variant& pedido,
                       rtl::TDateTime emissao, bool rede = false);
// Asks the database to bring the client's credit history up to date: up to three attempts,
// `espera` between a failed one and the next; true once the procedure reports it did. Each
// attempt commits only its own work: inside an open transaction it runs as a step of it.
bool AtualizaHistoricoCredito(const rtl::Variant& cliente, const rtl::Variant& empresa,
                              const std::function<void()>& espera);
