#pragma once
// A return whose payable waits for the financial approval: company 65's order 65130 of picanha
// and ribs billed by invoice 65303 in two receivables, 4 kg of the picanha returned damaged,
// the payable of the return's 258,00 pending approval and the agent's commission with its
// reversal. The host's "Detalhes da Devolução"
// opens on it.
namespace data {
class TDatabase;
}

namespace hostdb {

struct TAprovacaoDevolucaoDemo {
  double Pedido = 0;
  double Nota = 0;           // SEQUENCIAL_NOTA_SAIDA
  double TituloReceber = 0;  // the first receivable, the one the details show
  double TituloPagar = 0;    // the payable pending approval
};

// Needs the returns demo of company 65 (its client, agent, products, term and charge kind).
TAprovacaoDevolucaoDemo CriaAprovacaoDevolucaoDemo(data::TDatabase& db);
TAprovacaoDevolucaoDemo AprovacaoDevolucaoDemo();

}  // namespace hostdb
