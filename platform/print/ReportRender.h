#pragma once
// Rendering of laid-out report pages through Qt: PDF, printer, page images for the preview.
#include <functional>
#include <string>

#include "platform/print/Report.h"

class QFont;
class QImage;
class QPainter;

namespace print {

// Fonts and painting need a GUI application object; one is made when none exists yet
// (callers that want widgets create their QApplication first).
void EnsureGuiApplication();

// The font at its size in points for a device of that logical resolution, drawn on a
// painter whose unit is the point.
QFont ToQFont(const TReportFont& font, int deviceDpi);

// Draws the page with the painter's unit set to the point (the caller scales the painter
// from device pixels: dpi / 72).
void RenderPage(const TReportPage& page, QPainter& painter, int deviceDpi);
QImage PageImage(const TReportPage& page, int dpi);

// Raises rtl::Exception when the file cannot be written.
void SalvaPdf(const TReportDocument& doc, const std::string& path);
// To the named printer (the default one when empty), without a dialog.
void ImprimeRelatorio(const TReportDocument& doc, const std::string& printer = "", int copies = 1);
// Where ImprimeRelatorio sends the pages (tests catch them here); without one, the printer.
using TReportPrinter =
    std::function<void(const TReportDocument&, const std::string& printer, int copies)>;
TReportPrinter SetReportPrinter(TReportPrinter printer);

// The preview window (set by the window layer); without one, showing does nothing.
using TReportPreview = std::function<void(const TReportDocument&)>;
TReportPreview SetReportPreview(TReportPreview preview);
void MostraRelatorio(const TReportDocument& doc);

}  // namespace print
