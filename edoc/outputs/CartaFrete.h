#pragma once
// The freight letter ("carta frete") of a subcontracted CT-e on the report engine: one page per
// letter, in three parts (freight advance, driver, road cargo), each with the emitter's header,
// the letter's data and its notice. A letter with a registered transport operation (CIOT) is a
// transport contract; a draft or a copy printed without the right carries "Sem Valor".
#include <memory>
#include <string>

#include "platform/print/Report.h"

// The letter report over rows of the freight-letter query (SEQUENCIAL_CARTA_FRETE,
// NUMERO_CARTA_FRETE, REGISTRO_CIOT, RETIRAR_CABECALHO and the CT-e, values and parties).
// logo: a picture file for the header, or empty.
std::unique_ptr<print::TReport> RelatorioCartaFrete(print::TReportPipeline& cartas, bool semValor,
                                                const std::string& logo);

// Before each letter prints: the notices, the title and the emitter header by its CIOT
// registration; the header is hidden without a registration when the carrier asks it.
void CartaFreteBeforePrint(print::TReportBand& carta, const std::string& registroCiot,
                           bool retirarCabecalho);
