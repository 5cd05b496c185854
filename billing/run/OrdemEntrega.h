#pragma once
// Delivery orders of the loads in a number range: the invoices to print (listed under key 0 of
// ZELTA.CLAUSULA_IN), one row per invoice item with the company, load, client, delivery place,
// carrier and driver (Q_Ordem_Carregamento), and the report laid out per load
// (RP_Ordem_Carregamento), which the billed-invoice list prints too.
#include <cstdint>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/print/Report.h"

// Lists the invoices in situation 'G' or 'I' of the loads in the range under key 0, in load
// and invoice order; answers how many.
int MarcaNotasOrdemEntrega(data::TDatabase& db, std::int64_t inicial, std::int64_t final_);

// The report's rows for the invoices under key 0 (:EMPRESA: the company printing).
void PreparaOrdemCarregamento(data::TQuery& q);

// The rows as the report prints them, the date in words added.
print::TMemoryPipeline LinhasOrdemEntrega(data::TDatabase& db);

// The delivery-order report over its rows.
print::TReport RelatorioOrdemEntrega(print::TReportPipeline& linhas);

// "Cidade, 5 de março de 2026".
std::string DataPorExtenso(const std::string& cidade, rtl::TDateTime data);
