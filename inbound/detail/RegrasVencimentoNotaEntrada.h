#pragma once
// The due-date and payables rules of the inbound note, without its window: how a carrier's
// plan splits what is still owed and the withheld amount, what the add decides from what is
// already linked, the due date a manual title starts with, the item apportionment compare and
// the suggested due date read from the purchase orders or the return bulletins' orders.
#include <string>
#include <utility>
#include <vector>

namespace vencimentos {

// One parcel of a carrier's plan, in its order.
struct ParcelaPlano {
  int numero = 0;
  double percentual = 0;
  int dias = 0;
};
// A freight title to make: its value already net of its share of the withheld amount.
struct ParcelaTitulo {
  int numero = 0;
  int dias = 0;
  double parcela = 0;  // share of what is owed
  double retido = 0;   // share of the withheld amount
  double valor = 0;    // parcela - retido
};
// Each parcel but the last takes its rounded percentage of what is owed and of the withheld
// amount; the last takes both rests, whatever its own percentage. The withheld amount is thus
// taken off once over the plan.
std::vector<ParcelaTitulo> ParcelasPlano(const std::vector<ParcelaPlano>& plano, double restante,
                                         double retido);

// What the add may still propose, from what the note's titles already cover.
enum class SaldoNota { TotalZero, Excedido, Livre };
struct Saldo {
  SaldoNota situacao = SaldoNota::Livre;
  double restante = 0;  // total - linked, when free
};
Saldo SaldoDaNota(double vinculado, double total);
// A title is made only when the rounded rest less the rounded withheld amount is positive.
bool GeraTitulo(double restante, double retido);

// The manual title's due date: the entry date plus the company's minimum days (the entry date
// when none), or a later suggested date. Dates are day numbers; `sugerida` 0 means none.
double VencimentoTitulo(double entrada, int diasMinimos, double sugerida);

// An item's cost base for the apportionment check: its total, less its share of the note's
// discount when the note has one over positive products, plus freight and expenses. A
// zero-value item's base is 0.00.
double BaseCustoItem(double valorTotal, double descontoItemNota, double descontosNota,
                     double produtosMaisServicos, double frete, double despesas);
// The base and the apportioned sum differ once both are shown to the cent.
bool RateioDiverge(double base, double rateado);

// The warning of withheld-tax types with no payable settings for the company: (code,
// description) in the order given.
std::string MensagemImpostosSemConfiguracao(
    const std::vector<std::pair<std::string, std::string>>& tipos);

// The suggested due date of the note's new title in the short date format, empty when none.
// Mode 1 reads the payment schedules of its purchase orders (the company's minimum days when
// none), mode 0 the payment terms of the orders listed under key 70 of the selection table.
std::string SugereDataVencimento(int modo, double nota);

}  // namespace vencimentos
