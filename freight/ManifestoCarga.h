#pragma once
// Cargo manifests without their windows: the conference report of a freight bill's manifests on
// a text printer, the manifest number taken under a lock in one series for all companies, and
// the freight bill's invoices added to a manifest.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

// One row per invoice of the bill's manifests that are not cancelled (parameter ID_FRETE_CTRC).
extern const char* const kSqlRelatorioManifesto;

// Sets the printer to the report's page (51 lines of 170 columns, 20 characters per inch).
void FormataRelatorioManifesto(print::TRDprint& rd);
// Composes the report of the bill's manifests on the open printer, 33 rows a page with their
// header and footer; `cidade` is the company's city and `hoje` the date printed. Answers the
// number of rows (0: nothing was composed).
int ComporRelatorioManifesto(print::TRDprint& rd, data::TDatabase& db, const rtl::Variant& idFrete,
                             const std::string& cidade, rtl::TDateTime hoje);
// Marks the bill's manifests that are not cancelled printed; answers how many.
std::int64_t MarcaManifestosImpressos(data::TDatabase& db, const rtl::Variant& idFrete);

// The number the next manifest would take (1 for the first of all).
std::int64_t ProximoNumeroManifesto(data::TDatabase& db);
// Takes the next number for a manifest being saved: locks the series for the session's open
// transaction, so a second save waits and takes the number after it.
std::int64_t TomaNumeroManifesto(data::TDatabase& db);

// What adding a bill's invoices to a manifest did.
struct TNotasManifesto {
  int adicionadas = 0;
  std::vector<std::string> repetidas;  // already on the manifest
  std::vector<std::string> ambiguas;   // the number fits invoices of several companies or series
  std::vector<std::string> ausentes;   // no invoice has the number
};
// The numbers of a comma-separated list, blanks and empty entries left out.
std::vector<std::string> NumerosNotas(const std::string& lista);
// Adds the invoices listed (by number) to the manifest, each statement committing by itself.
TNotasManifesto AdicionaNotasManifesto(data::TDatabase& db, const rtl::Variant& idManifesto,
                                       const std::string& notas);
