#pragma once
// The statements of the trade bills: the billed-invoice window's trade-bill
// queries as designed, and the layouts' own.
#include <string>

namespace consultas {

// Q_Impressao_Duplicata as designed (the base of the trade-bill rows): the
// titles related to an invoice, of collection kind "CA"; ends with its WHERE
// conditions.
const std::string& ImpressaoDuplicata();
// Q_Impressao_Duplicata_MetodoC: the same titles of any collection kind, the
// client taken from the title and its city from the client row.
const std::string& ImpressaoDuplicataMetodoC();
// Q_Duplicata_Zavarudi: one row per related title, numbered "<invoice>-1",
// of the invoice's total.
const std::string& DuplicataZavarudi();
// Q_DuplicataSemTitulo: one row per instalment of the invoice's payment
// condition, the invoice's total each; no title key, no invoice filter.
const std::string& DuplicataSemTitulo();
// Q_Impressao_Duplicata_Quistal as designed: the titles of the invoices under key 1.
const std::string& ImpressaoDuplicataQuistal();
// Salvenor's rows: the titles of the invoices under key 0.
const std::string& DuplicataSalvenor();
// The invoices under key 0 that have no title to print a bill of.
const std::string& NotasSemTitulo();
// Lurvane's rows: the open titles of the invoices under key 1.
const std::string& DuplicataLurvane();
const std::string& TituloObservacao();
const std::string& PropriedadeRuralTitulo();
const std::string& AcordoComercialTitulo();
// Quistal: the index value of a title on its invoice's issue date.
const std::string& IndiceTitulo();
// A generated bill marked printed; a bill in another state keeps it.
const std::string& MarcaDuplicata();

}  // namespace consultas
