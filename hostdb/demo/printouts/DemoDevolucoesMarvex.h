#pragma once
// The Marvex firm's returns: inbound notes of the form series 6 that the CP unit numbers its
// returns from, a return's invoices with body observations, and the demo's returns of the
// chemical unit (company 6) and of Marvex Alimentos (company 8).
#include <cstdint>
#include <string>
#include <vector>

#include "hostdb/demo/printouts/DemoDevolucoes.h"

namespace hostdb {

// An inbound note of series 6, species NF, of the company, with no return.
std::int64_t CriaNotaEntradaSerieSeisDemo(data::TDatabase& db, int empresa, std::int64_t numero);

// A return whose inbound note is of series 6, its invoices carrying the body observation.
TDevolucaoCriada CriaDevolucaoSerieSeisDemo(data::TDatabase& db, const TDevolucaoDemo& d,
                                            const std::string& observacaoCorpo = "");

// The invoices a return refers to all carry the body observation.
void ObservacaoCorpoDemo(data::TDatabase& db, const TDevolucaoCriada& d, const std::string& texto);

// Company 6: a return with discounts and a body observation; company 8: series-6 notes up to
// 6120 and a return of 30 items that runs over three sheets.
std::vector<TDevolucaoCriada> CriaDevolucoesMarvexDemo(data::TDatabase& db);

}  // namespace hostdb
