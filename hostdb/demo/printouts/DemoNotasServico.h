#pragma once
// Service rows (kind 'S') of the manual invoices whose forms keep products and
// services apart: each with its ISS rate and the rate of income tax withheld
// on it, and the invoice's ISS as its tax row of type 11.
#include <cstdint>
#include <string>
#include <vector>

namespace data {
class TDatabase;
}

namespace hostdb {

struct TServicoAvulsoDemo {
  std::string Descricao;
  double Quantidade = 1;
  double Preco = 100;
  double Irrf = 0;  // percent withheld
  double Iss = 0;   // percent
};

// Adds the services to the invoice, after its products, and raises its total
// by them; the ISS of those with a rate goes into one tax row of type 11.
void AcrescentaServicosDemo(data::TDatabase& db, std::int64_t sequencialNota,
                            const std::vector<TServicoAvulsoDemo>& servicos);

// ICMS-group observations that apply to the invoice (its products moved into
// a group of their own, its category and the client's state), in this order.
void ObservacoesGrupoIcmsDemo(data::TDatabase& db, std::int64_t sequencialNota,
                              const std::vector<std::string>& textos);

// n services "SERVICO AVULSO 01".. at 100,00.
std::vector<TServicoAvulsoDemo> ServicosAvulsosDemo(int n);

// The demo database's company 3, whose manual invoices print on the Truvel
// form, with three of them: products only, services only (one with income
// tax withheld) and both. Like company 2, only the host program's demo
// database has it.
void CriaNotasAvulsasEmpresa3Demo(data::TDatabase& db);

}  // namespace hostdb
