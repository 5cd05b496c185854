#pragma once
// The bank-slip step of the billing run: the invoices of the load and of its transshipment
// children under keys 7 (id_nota_fiscal) and 9 (sequencial_nota_saida) of ZELTA.CLAUSULA_IN
// while the slip window generates the slips and typeable lines of their receivable titles.
#include <cstdint>
#include <functional>

#include "platform/data/DBTables.h"

class TF_eDocImpressaoBoleto;

// The invoices of the load and of its children (ID_NOTA_FISCAL, SEQUENCIAL_NOTA_SAIDA).
void PreparaNotasRomaneio(data::TQuery& q);
// Per invoice of key list 7, newest first: CODIGO_EMPRESA, DISTRIBUIR, SEQUENCIAL_ROMANEIO,
// ZAVARUDI and DUPLICATA ('S' for a collection kind of type 'CA').
void PreparaDocumentosFinanceiros(data::TQuery& q);

// Every collection kind and account of the titles of the invoices of key list 7 is homologated
// for slips (each refusal warns). No title at all: nothing to generate, no.
bool BoletosHomologadosNotas();

// What asks the slip window for the slips; by default its GerenciarGeracaoBoleto with
// opVisualizar and no sending. Tests put a recording one in its place (empty: the default).
using TGeraBoletosRomaneio =
    std::function<bool(TF_eDocImpressaoBoleto& janela, bool somenteLinhaDigitavel)>;
void DefineGeraBoletosRomaneio(TGeraBoletosRomaneio gerador);

// The step itself over the two queries; keys 7 and 9 are empty again afterwards, also when it
// fails.
void GeraBoletosNotasRomaneio(data::TQuery& notas, data::TQuery& documentos,
                              bool somenteLinhaDigitavel, std::int64_t romaneio);

// The typeable lines of the load's invoices, inside the run's transaction.
void AtualizaLinhaDigitavel(std::int64_t romaneio, std::int64_t empresa);
