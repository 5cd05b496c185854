#pragma once
// The preview window of printed pages (text printer and banded reports) and the text
// printer's set-up dialog; the application object installs them as the printing layer's
// preview and set-up hooks.
#include <functional>
#include <string>
#include <vector>

#include "platform/print/RDprint.h"
#include "platform/print/Report.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QImage;

namespace vcl {

// One page picture in a scrolling area.
class TPreviewPage : public TWinControl {
  VCL_CLASS(TPreviewPage, TWinControl)
 public:
  explicit TPreviewPage(TComponent* AOwner);
  void SetPicture(const QImage& image);
  int PictureWidth() const;
  int PictureHeight() const;
  // The picture's pixel (ARGB); 0 outside it.
  unsigned PixelAt(int x, int y) const;
};

class TPrintPreviewForm : public TForm {
  VCL_CLASS(TPrintPreviewForm, TForm)
 public:
  using TPageRenderer = std::function<QImage(int page)>;
  // Print ends the modal show with mrOk, Close (or Esc) with mrCancel.
  TPrintPreviewForm(TComponent* AOwner, int pageCount, TPageRenderer render, bool canPrint);

  int PageCount() const { return pageCount_; }
  int PageIndex() const { return pageIndex_; }  // 0-based
  void SetPageIndex(int index);

  TButton* btnPrimeira;
  TButton* btnAnterior;
  TButton* btnProxima;
  TButton* btnUltima;
  TButton* btnImprimir;
  TButton* btnFechar;
  TLabel* lblPagina;  // "Página 1 de 3"
  TPreviewPage* Pagina;

 private:
  void UpdateButtons();
  int pageCount_;
  int pageIndex_ = 0;
  TPageRenderer render_;
};

// Shows the pages modally; true when the user asked to print them.
bool PreviewTextPages(const std::vector<print::TTextPage>& pages, bool canPrint);
// Shows the report; its print button asks for the copies and prints.
void PreviewReport(const print::TReportDocument& doc);
// The text printer's set-up through the responder: the printer queue (value), the copies
// and "Visualizar impressão" (the check box); false when cancelled.
bool TextPrinterSetupDialog(print::TPrinterSetup& setup);
// Makes the three above the printing layer's hooks.
void InstallPrintHooks();

}  // namespace vcl
