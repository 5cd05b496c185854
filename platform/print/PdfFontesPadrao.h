#pragma once
// A report document written as PDF in the standard fonts every PDF reader has built in
// (Helvetica, and Courier for monospaced texts), so no font is embedded in the file: a run
// that writes a PDF per document (the billing run's slips) spends no time on font subsets.
// The texts are encoded in WinAnsi (Latin-1 with the Windows additions): a character outside
// it is written as "?". Boxes, lines, bars and images are drawn as by SalvaPdf.
#include <string>

#include "platform/print/Report.h"

namespace print {

// Throws rtl::Exception (Portuguese) when the file cannot be written.
void SalvaPdfFontesPadrao(const TReportDocument& doc, const std::string& path);

// The width of a text in points in the standard font of that family, size and weight (its
// UTF-8 text as encoded in the file), and the WinAnsi bytes themselves.
double LarguraFontePadrao(const std::string& texto, const TReportFont& fonte);
std::string TextoWinAnsi(const std::string& utf8);

}  // namespace print
