#pragma once
// The billing window's consultation of issued NF-e: the company's invoices of a period that
// have an access key, kept by the situation letters under key 0 of ZELTA.CLAUSULA_IN, and the
// export of the stored XML of the invoices under key 22.
#include <cstdint>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

// Q_Painel: the day's counts of the company's invoices by NF-e situation and emission form.
void PreparaPainelNotas(data::TQuery& q);
// Q_ConsultaNFe: cached ticks in SELECAO_EDOC, never applied.
void PreparaConsultaNFe(data::TQuery& q);
// Key 0 rebuilt: "I" authorised, "C" cancelled, "R" denied, as ticked.
void RecriaFiltroSituacaoConsulta(bool autorizadas, bool canceladas, bool denegadas);
void AbreConsultaNFe(data::TQuery& q, rtl::TDateTime inicio, rtl::TDateTime fim,
                     std::int64_t empresa);

// The stored XML as the file holds it: UTF-8 without byte-order mark, CR LF breaks and a CR LF
// after the last line.
std::string XmlParaArquivo(const std::string& xml);
// Writes <folder>/<access key>.xml for each NF-e under key 22 (the key through the file-name
// cleaner); the number of files written.
int ExportaXmlNotas(const std::string& pasta);
// The DANFE template of the company: its NF-e parameter's file, else the kit's portrait layout
// under its templates folder.
std::string ModeloDanfe(std::int64_t empresa, const std::string& pastaModelosKit);
// Writes <folder>/<access key>.pdf with the DANFE of each NF-e under key 22 through the NF-e
// kit component of the company. The first failure ends the export (the files already written
// stay) with " Falha ao obter a DANFE da NFe!" and the kit's reason; the number of files written.
int ExportaDanfeNotas(const std::string& pasta, std::int64_t empresa);
