#pragma once
// Agronomic prescriptions of billed invoices: the statements that list them, the products an
// invoice cannot have prescriptions for, the emission through the database and the printed
// page of each prescription on the text printer.
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/rtl/Variant.h"

// The prescriptions of the invoices of key list 1 (the prescriptions window).
extern const char* const kSqlReceituarioNotas;
// The prescriptions of key list 0 (the ones chosen for a print).
extern const char* const kSqlReceituarioEmissoes;
// The agronomists with an open responsibility record, for the search dialog.
extern const char* const kSqlPesquisaAgronomo;

// Codes of the invoice's products whose order item names no culture, joined with ",".
std::string ProdutosSemCultura(data::TDatabase& db, const rtl::Variant& nota);
// How many prescriptions were emitted for the invoice's items.
int ReceitasEmitidas(data::TDatabase& db, const rtl::Variant& nota);
// Has the database emit the invoice's prescriptions under the agronomist, as one step of the
// open transaction (or in one of its own): a failure leaves nothing of this invoice.
void EmiteReceitas(data::TDatabase& db, const rtl::Variant& agronomo, const rtl::Variant& nota);

// The printed lines of a prescription text: each source line up to 125 characters takes one
// line, a longer one two (characters 1-125 and 126-250, the rest dropped); accents removed;
// at most `maximo` printed lines, as many as the text's box on the form holds.
std::vector<std::string> LinhasReceita(const std::string& texto, int maximo);

// One page per row of the open prescription query, from its current row to its end, on an
// open job of the printer.
void ImprimeReceitas(print::TRDprint& rd, data::TDataSet& receitas);
