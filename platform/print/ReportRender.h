#pragma once
// Rendering of laid-out report pages through Qt: PDF, printer, page images for the preview.
#include <functional>
#include <string>
#include <vector>

#include "platform/print/Report.h"

class QFont;
class QImage;
class QPainter;

namespace print {

// Fonts and painting need a GUI application object; one is made when none exists yet
// (callers that want widgets create their QApplication first).
void EnsureGuiApplication();
// Run before any Qt application is made: a session without XDG_RUNTIME_DIR gets the private
// runtime folder Qt would fall back to, so Qt has no warning to print about it.
void PrepareRuntimeFolder();

// The font at its size in points for a device of that logical resolution, drawn on a
// painter whose unit is the point.
QFont ToQFont(const TReportFont& font, int deviceDpi);

// Draws the page with the painter's unit set to the point (the caller scales the painter
// from device pixels: dpi / 72).
void RenderPage(const TReportPage& page, QPainter& painter, int deviceDpi);
QImage PageImage(const TReportPage& page, int dpi);

// A black-and-white picture, one byte per pixel (1 black), row by row from the top left.
struct TImagemPB {
  int Largura = 0;
  int Altura = 0;
  std::vector<unsigned char> Pixels;
  bool Preto(int x, int y) const { return Pixels[static_cast<size_t>(y * Largura + x)] != 0; }
};
// The page drawn without smoothing at that resolution, every pixel darker than mid-grey black.
TImagemPB PageBitmap(const TReportPage& page, int dpi);
// The rectangle from (left, top) to (right, bottom), right and bottom excluded, stretched
// onto a new picture of the given size (nearest pixel); what lies outside the source is white.
TImagemPB StretchCopy(const TImagemPB& source, int left, int top, int right, int bottom, int width,
                      int height);
// Raises rtl::Exception when the file cannot be written.
void SalvaPng(const TImagemPB& image, const std::string& path);

// Raises rtl::Exception when the file cannot be written.
void SalvaPdf(const TReportDocument& doc, const std::string& path);
// To the named printer (the default one when empty), without a dialog.
void ImprimeRelatorio(const TReportDocument& doc, const std::string& printer = "", int copies = 1);

// The printer the documents go to (tests put a recording one in); by default the system's
// print queue. Returns the one it replaces.
using TReportPrinter =
    std::function<void(const TReportDocument&, const std::string& printer, int copies)>;
TReportPrinter SetReportPrinter(TReportPrinter printer);

// The installed printers, in the system's order.
std::vector<std::string> ListaImpressoras();
using TListaImpressoras = std::function<std::vector<std::string>()>;
TListaImpressoras SetListaImpressoras(TListaImpressoras lista);

// The preview window (set by the window layer); without one, showing does nothing.
using TReportPreview = std::function<void(const TReportDocument&)>;
TReportPreview SetReportPreview(TReportPreview preview);
void MostraRelatorio(const TReportDocument& doc);

}  // namespace print
