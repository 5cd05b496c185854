#pragma once
// The DANFE of an authorised NF-e: the nfeProc read with the layout 4.00 binding and laid out
// on the report engine (emitter, access key with its Code 128 bars and protocol, recipient,
// taxes, carrier, instalments, items and additional information), with the kit's phrases for
// homologation and contingency. The kit's NF-e component prints and exports through it.
#include <string>

#include "platform/edockit/SpdComponente.h"
#include "platform/print/Report.h"

// Raises rtl::Exception when the text is no authorised NF-e of layout 4.00.
print::TReportDocument MontaDanfe(const std::string& xmlAutorizado,
                                  const edockit::TImpressaoSettings& settings);
void ExportaDanfe(const std::string& xmlAutorizado, const std::string& arquivoPdf,
                  const edockit::TImpressaoSettings& settings);
// On the printer (the default one when empty), in the settings' number of copies.
void ImprimeDanfe(const std::string& xmlAutorizado, const edockit::TImpressaoSettings& settings,
                  const std::string& impressora);
// A CNPJ (14 digits) or CPF (11) with its punctuation; anything else as it is.
std::string DocumentoFormatado(const std::string& documento);
// The emitter's logo at the top left of the band; the left of what follows it.
double LogotipoEmitente(print::TReportBand& banda, const std::string& arquivo);
// The access key's Code 128 bars and the key in groups, in the top right box of the band.
void ChaveComBarras(print::TReportBand& banda, const std::string& chave);
// The key in groups of four digits, as the DANFE shows it.
std::string ChaveFormatada(const std::string& chave);
// A decimal of the XML ("1234.5600") as the DANFE prints it, in the Brazilian form with the
// XML's own decimal places ("1.234,5600"); a text that is no decimal stays as it is.
std::string ValorDanfe(const std::string& decimal);
