#pragma once
// The billing window's MDF-e tab: the loads of a period with a carrier whose invoices are all
// issued, with their MDF-e (ZELTA_FIS.V_MDFE) filtered by its situation.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

struct TFiltroMDFe {
  rtl::TDateTime Inicio, Fim;
  std::int64_t Empresa = 0;  // 0: every company
  bool SemMDFe = true, Abertos = false, Emitidos = false, Denegados = false, Cancelados = false,
       Encerrados = false;
};

// Q_MDFe: cached ticks in SELECAO, never applied.
void PreparaListaMDFe(data::TQuery& q);
void AbreListaMDFe(data::TQuery& q, const TFiltroMDFe& filtro);
// A carrier registered under the company's own CNPJ exists.
bool ExisteTransportadoraDaEmpresa(std::int64_t empresa);

// Gives the e-document window the trip-monitoring window of a load for its hand-off after an
// NF-e batch, and the manager window the trip-monitoring window's progress lines.
void RegistraMonitoramentoViagemEdoc();
