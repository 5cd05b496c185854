#pragma once
// The preview window of printed pages (text printer and banded reports) and the text
// printer's set-up dialog; the application object installs them as the printing layer's
// preview and set-up hooks.
#include <functional>
#include <string>
#include <vector>

#include "platform/print/RDprint.h"
#include "platform/print/Report.h"
#include "platform/vcl/ComCtrls.h"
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

enum TZoomSetting { zsPageWidth, zsWholePage, zs100Percent, zsPercentage };

// The viewer of a laid-out report: one page at a time on a dark background with dead space
// around it, zoomed to the page width, the whole page or a percentage, scrolled in steps.
class TReportViewer : public TWinControl {
  VCL_CLASS(TReportViewer, TWinControl)
 public:
  explicit TReportViewer(TComponent* AOwner);

  // The pages shown (a copy is kept); the first page comes up.
  void SetDocument(const print::TReportDocument& doc);
  const print::TReportDocument& Document() const { return doc_; }
  bool HasDocument() const { return hasDocument_; }
  int PageCount() const { return static_cast<int>(doc_.Pages.size()); }
  int AbsolutePageNo() const { return page_ + 1; }  // 1-based; 0 without pages
  // Out-of-range numbers go to the nearest page.
  void GotoPage(int pageNo);
  void FirstPage() { GotoPage(1); }
  void PriorPage() { GotoPage(AbsolutePageNo() - 1); }
  void NextPage() { GotoPage(AbsolutePageNo() + 1); }
  void LastPage() { GotoPage(PageCount()); }

  TZoomSetting ZoomSetting() const { return zoom_; }
  void SetZoomSetting(TZoomSetting zoom);
  int ZoomPercentage() const { return percent_; }
  void SetZoomPercentage(int percent);  // sets zsPercentage
  // The scale the page is drawn at, in per cent of its printed size.
  double CurrentZoom() const;
  int DeadSpace = 30;  // pixels around the page

  // Scrolling in steps of the scroll bars; positions in pixels.
  int ScrollPos() const;
  int ScrollMax() const;
  int HorzScrollPos() const;
  void ScrollBy(int steps);
  void ScrollHorzBy(int steps);
  void ScrollToTop();
  void ScrollToBottom();
  bool AtTop() const { return ScrollPos() <= 0; }
  bool AtBottom() const { return ScrollPos() >= ScrollMax(); }
  int PictureWidth() const;
  int PictureHeight() const;

  // "Página 2 de 5", or what the viewer is doing.
  const std::string& Status() const { return status_; }
  // Asks for the copies through the print dialog and prints the pages.
  bool Print();  // true when the pages went to a printer

  TNotifyEvent OnPageChange;
  TNotifyEvent OnStatusChange;

 private:
  void Render();
  void SetStatus(const std::string& status);
  print::TReportDocument doc_;
  bool hasDocument_ = false;
  int page_ = 0;
  TZoomSetting zoom_ = zsPageWidth;
  int percent_ = 100;
  std::string status_;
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

// The text printer's set-up dialog ("Configurar impressão"): the printer (the component's own
// port, a print queue of the system, or a queue name or file path typed in), the copies and
// whether to preview instead of printing. OK ends it with mrOk unless the printer typed is a
// name no queue can have; Cancel (or Esc) with mrCancel.
class TPrinterSetupForm : public TForm {
  VCL_CLASS(TPrinterSetupForm, TForm)
 public:
  // queues: the system's print queues offered in the list after the port.
  TPrinterSetupForm(TComponent* AOwner, const print::TPrinterSetup& setup,
                    const std::vector<std::string>& queues, bool askPreview = true);
  // The choices made; the port stays as it came.
  print::TPrinterSetup Choices() const;

  TLabel* lblImpressora;
  TComboBox* cbImpressora;
  TLabel* lblDica;
  TLabel* lblCopias;
  TSpinEdit* edCopias;
  TCheckBox* chkVisualizar;
  TButton* btnOK;
  TButton* btnCancelar;

 private:
  void btnOKClick(TObject* Sender);
  print::TPrinterSetup setup_;
  std::string portEntry_;  // the list's first entry: the component's port
};

// The print queues of the system, by name.
std::vector<std::string> PrintQueues();
// TPrinterSetupForm with the system's queues, shown modally through the responder; the
// choices are written back when confirmed.
bool ExecutePrinterSetup(print::TPrinterSetup& setup, bool askPreview);

// Shows the pages modally; true when the user asked to print them.
bool PreviewTextPages(const std::vector<print::TTextPage>& pages, bool canPrint);
// Shows the report; its print button asks for the copies and prints.
void PreviewReport(const print::TReportDocument& doc);
// The text printer's set-up: TPrinterSetupForm shown modally through the responder; false
// when cancelled.
bool TextPrinterSetupDialog(print::TPrinterSetup& setup);
// Makes the three above the printing layer's hooks.
void InstallPrintHooks();

}  // namespace vcl
