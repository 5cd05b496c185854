#pragma once
// The DACTE and the DAMDFE: the CT-e or MDF-e XML (with its protocol when authorised) read
// without a DTD and laid out on the report engine: emitter, number, series, access key with its
// Code 128 bars, protocol, route, parties and values, with the kit's phrases for homologation
// and contingency. The kit's CT-e and MDF-e components print and export through them.
#include <string>

#include "platform/edockit/SpdComponente.h"
#include "platform/print/Report.h"

// Raise rtl::Exception when the text is no CT-e (MDF-e) with a 44-digit access key.
print::TReportDocument MontaDacte(const std::string& xml, const edockit::TImpressaoSettings& s);
print::TReportDocument MontaDamdfe(const std::string& xml, const edockit::TImpressaoSettings& s);
void ExportaDacte(const std::string& xml, const std::string& arquivoPdf,
                  const edockit::TImpressaoSettings& s);
void ImprimeDacte(const std::string& xml, const edockit::TImpressaoSettings& s,
                  const std::string& impressora);
void ExportaDamdfe(const std::string& xml, const std::string& arquivoPdf,
                   const edockit::TImpressaoSettings& s);
void ImprimeDamdfe(const std::string& xml, const edockit::TImpressaoSettings& s,
                   const std::string& impressora);
