#pragma once
// The import window's services without the window: the CT-e parameters a booking learns for
// its category, the divergence report's query and layout, and the DANFE fetched from the
// company's document-manager server into a folder of the user's own.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/print/Report.h"

class TConexaoManager;

namespace importacaoxml {

// --- CT-e parameters
// Q_parametros_cte: the category's rows for a description, both sides compared in upper case
// (a row typed in lower case is the same row); parameters sequencial_categoria_entrada and
// material_descricao_de.
extern const char* const kSqlParametrosCte;
// Re-opens q (over kSqlParametrosCte) for the category and description; true when it holds a row.
bool ExisteParametroCte(data::TQuery& q, double categoria, const std::string& descricao);
// One row for the category and description (stored in upper case) with the material, unit,
// tax codes and rates still bound to the item insert `item`, unless a row already exists (the
// statement checks again itself); true when it wrote one. No commit.
bool InsereParametroCte(data::TDatabase& db, data::TQuery& item, double categoria,
                        const std::string& descricao);

// --- divergence report
// Q_Divergencia: the company's return codes of imported keys on one day (parameters
// Codigo_Empresa and Data_Importacao, a date without time).
extern const char* const kSqlDivergencia;
// ppRDivergencia's layout: A4 portrait, 6.35 mm margins; page header with the logo `ppImage1`
// (hidden until loaded) and the title, under it the company (read from the rows) and the column
// titles; one line per row; footer with the system's name, "Usuário:", `ppLabel2`, the print
// moment and the page count.
void MontaRelatorioDivergencia(print::TReport& relatorio);
// The current company's logo as a picture file in the user's own folder; empty without a logo
// or when it cannot be had (never raises).
std::string ArquivoLogotipoPropria();

// --- DANFE
// The company's document-manager server as the XML-import dialog sets it up: address from
// xml_host and xml_porta (HTTPS when the company's switch says so, or when the host names its
// scheme), the headers encode, cnpj and grupo and the basic credentials; the password goes in
// the Authorization header only. A missing setting raises its "Atenção! ..." message.
void ConfiguraManagerDanfe(data::TDatabase& db, double empresa, TConexaoManager& manager);
// The user's own temporary folder for the DANFE and the report's logo (readable by the user
// alone), with its trailing separator; made when missing. Raises when it cannot be had safely.
std::string PastaTemporariaPropria();
// Asks the company's server for the key's DANFE and writes its PDF into that folder as
// <key>.pdf (over an earlier one); returns the file. A key that is not 44 digits, an HTTP failure,
// an answer elsewhere or a reply that is not a PDF raise a Portuguese message; nothing is written.
std::string BaixaDanfe(data::TDatabase& db, double empresa, const std::string& chave);

}  // namespace importacaoxml
