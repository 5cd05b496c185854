#include "platform/vcl/PrintPreview.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <functional>

#include <algorithm>

#include "platform/print/RawPrinter.h"
#include "platform/print/ReportRender.h"
#include "platform/print/TextPageImage.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/QtPeer.h"

namespace vcl {

namespace {

struct PageArea : QScrollArea {
  QLabel* label = new QLabel();
  QImage image;
  PageArea() {
    label->setAlignment(Qt::AlignCenter);
    setWidget(label);
    setWidgetResizable(true);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
  }
};

}  // namespace

TPreviewPage::TPreviewPage(TComponent* AOwner) : TWinControl(AOwner) {
  AttachPeer(new detail::Peer(this, new PageArea()));
}

void TPreviewPage::SetPicture(const QImage& image) {
  auto* area = detail::WidgetOf<PageArea>(this);
  area->image = image;
  area->label->setPixmap(QPixmap::fromImage(image));
}

int TPreviewPage::PictureWidth() const {
  return detail::WidgetOf<PageArea>(this)->image.width();
}

int TPreviewPage::PictureHeight() const {
  return detail::WidgetOf<PageArea>(this)->image.height();
}

unsigned TPreviewPage::PixelAt(int x, int y) const {
  const QImage& image = detail::WidgetOf<PageArea>(this)->image;
  return image.valid(x, y) ? image.pixel(x, y) : 0u;
}

namespace {

struct ViewerArea : QScrollArea {
  QLabel* label = new QLabel();
  QImage image;
  std::function<void()> onResize;
  bool rendering = false;
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    if (onResize && !rendering) onResize();
  }
  ViewerArea() {
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(false);
    setWidget(label);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
  }
};

constexpr double kTelaDpi = 96.0;

}  // namespace

TReportViewer::TReportViewer(TComponent* AOwner) : TWinControl(AOwner) {
  auto* area = new ViewerArea();
  AttachPeer(new detail::Peer(this, area));
  SetTabStop(false);
  // Fitted zooms follow the window's size.
  area->onResize = [this] {
    if (hasDocument_ && zoom_ != zs100Percent && zoom_ != zsPercentage) Render();
  };
}

void TReportViewer::SetDocument(const print::TReportDocument& doc) {
  doc_ = doc;
  hasDocument_ = true;
  page_ = 0;
  Render();
  if (OnPageChange) OnPageChange(this);
}

void TReportViewer::GotoPage(int pageNo) {
  if (doc_.Pages.empty()) return;
  const int alvo = std::clamp(pageNo, 1, PageCount()) - 1;
  if (alvo == page_) return;
  page_ = alvo;
  Render();
  if (OnPageChange) OnPageChange(this);
}

void TReportViewer::SetZoomSetting(TZoomSetting zoom) {
  zoom_ = zoom;
  if (hasDocument_) Render();
}

void TReportViewer::SetZoomPercentage(int percent) {
  percent_ = std::max(percent, 1);
  zoom_ = zsPercentage;
  if (hasDocument_) Render();
}

double TReportViewer::CurrentZoom() const {
  if (zoom_ == zs100Percent) return 100;
  if (zoom_ == zsPercentage) return percent_;
  if (doc_.Pages.empty()) return 100;
  const print::TReportPage& page = doc_.Pages[static_cast<size_t>(page_)];
  auto* area = detail::WidgetOf<ViewerArea>(this);
  const double largura = std::max(area->viewport()->width() - 2 * DeadSpace, 50);
  const double altura = std::max(area->viewport()->height() - 2 * DeadSpace, 50);
  const double porLargura = largura / (page.Width / 25.4 * kTelaDpi);
  const double porAltura = altura / (page.Height / 25.4 * kTelaDpi);
  return 100 * (zoom_ == zsPageWidth ? porLargura : std::min(porLargura, porAltura));
}

void TReportViewer::Render() {
  auto* area = detail::WidgetOf<ViewerArea>(this);
  if (doc_.Pages.empty()) {
    area->image = QImage();
    area->label->clear();
    SetStatus("Nenhuma página");
    return;
  }
  const int dpi = std::max(10, static_cast<int>(kTelaDpi * CurrentZoom() / 100 + 0.5));
  area->rendering = true;
  area->image = print::PageImage(doc_.Pages[static_cast<size_t>(page_)], dpi);
  area->label->setPixmap(QPixmap::fromImage(area->image));
  area->label->setMargin(DeadSpace);
  area->label->adjustSize();
  area->rendering = false;
  SetStatus("Página " + std::to_string(page_ + 1) + " de " + std::to_string(PageCount()));
}

void TReportViewer::SetStatus(const std::string& status) {
  if (status == status_) return;
  status_ = status;
  if (OnStatusChange) OnStatusChange(this);
}

int TReportViewer::ScrollPos() const {
  return detail::WidgetOf<ViewerArea>(this)->verticalScrollBar()->value();
}

int TReportViewer::ScrollMax() const {
  return detail::WidgetOf<ViewerArea>(this)->verticalScrollBar()->maximum();
}

int TReportViewer::HorzScrollPos() const {
  return detail::WidgetOf<ViewerArea>(this)->horizontalScrollBar()->value();
}

void TReportViewer::ScrollBy(int steps) {
  QScrollBar* bar = detail::WidgetOf<ViewerArea>(this)->verticalScrollBar();
  bar->setValue(bar->value() + steps * bar->singleStep());
}

void TReportViewer::ScrollHorzBy(int steps) {
  QScrollBar* bar = detail::WidgetOf<ViewerArea>(this)->horizontalScrollBar();
  bar->setValue(bar->value() + steps * bar->singleStep());
}

void TReportViewer::ScrollToTop() {
  QScrollBar* bar = detail::WidgetOf<ViewerArea>(this)->verticalScrollBar();
  bar->setValue(bar->minimum());
}

void TReportViewer::ScrollToBottom() {
  QScrollBar* bar = detail::WidgetOf<ViewerArea>(this)->verticalScrollBar();
  bar->setValue(bar->maximum());
}

int TReportViewer::PictureWidth() const {
  return detail::WidgetOf<ViewerArea>(this)->image.width();
}

int TReportViewer::PictureHeight() const {
  return detail::WidgetOf<ViewerArea>(this)->image.height();
}

bool TReportViewer::Print() {
  if (doc_.Pages.empty()) return false;
  TPrintDialog dialog(nullptr);
  if (!dialog.Execute()) return false;
  print::ImprimeRelatorio(doc_, "", dialog.Copies);
  return true;
}

TPrintPreviewForm::TPrintPreviewForm(TComponent* AOwner, int pageCount, TPageRenderer render,
                                     bool canPrint)
    : TForm(AOwner), pageCount_(pageCount), render_(std::move(render)) {
  SetName("PrintPreview");
  SetCaption("Visualização de impressão");
  // Centred, as large as the pages want but never past the screen.
  SetPosition(poScreenCenter);
  detail::EnsureQtApplication();
  QRect free(0, 0, 900, 700);
  if (QScreen* s = QGuiApplication::primaryScreen()) free = s->availableGeometry();
  SetBounds(0, 0, std::min(900, free.width() - 40), std::min(700, free.height() - 60));
  auto* bar = new TPanel(this);
  bar->SetParent(this);
  bar->SetAlign(alTop);
  bar->SetHeight(34);
  int left = 4;
  auto button = [&](const std::string& name, const std::string& caption, TStockGlyph glyph,
                    const std::string& hint, int width) {
    auto* b = new TBitBtn(this);
    b->SetName(name);
    b->SetParent(bar);
    b->SetCaption(caption);
    b->SetGlyph(glyph);
    b->SetHint(hint);
    b->SetShowHint(!hint.empty());
    b->SetBounds(left, 4, width, 26);
    left += width + 4;
    return b;
  };
  btnPrimeira = button("btnPrimeira", "", TStockGlyph::First, "Primeira página", 34);
  btnAnterior = button("btnAnterior", "", TStockGlyph::Prior, "Página anterior", 34);
  btnProxima = button("btnProxima", "", TStockGlyph::Next, "Próxima página", 34);
  btnUltima = button("btnUltima", "", TStockGlyph::Last, "Última página", 34);
  btnImprimir = button("btnImprimir", "&Imprimir", TStockGlyph::Print, "", 96);
  btnFechar = button("btnFechar", "&Fechar", TStockGlyph::Close, "", 90);
  lblPagina = new TLabel(this);
  lblPagina->SetName("lblPagina");
  lblPagina->SetParent(bar);
  lblPagina->SetBounds(left + 8, 10, 160, 18);
  Pagina = new TPreviewPage(this);
  Pagina->SetName("Pagina");
  Pagina->SetParent(this);
  Pagina->SetAlign(alClient);

  btnPrimeira->OnClick = [this](TObject*) { SetPageIndex(0); };
  btnAnterior->OnClick = [this](TObject*) { SetPageIndex(pageIndex_ - 1); };
  btnProxima->OnClick = [this](TObject*) { SetPageIndex(pageIndex_ + 1); };
  btnUltima->OnClick = [this](TObject*) { SetPageIndex(pageCount_ - 1); };
  btnImprimir->ModalResult = mrOk;
  btnImprimir->SetEnabled(canPrint);
  btnFechar->ModalResult = mrCancel;
  btnFechar->Cancel = true;
  SetPageIndex(0);
}

void TPrintPreviewForm::SetPageIndex(int index) {
  if (pageCount_ <= 0) {
    pageIndex_ = 0;
  } else {
    pageIndex_ = std::clamp(index, 0, pageCount_ - 1);
    Pagina->SetPicture(render_(pageIndex_));
  }
  UpdateButtons();
}

void TPrintPreviewForm::UpdateButtons() {
  btnPrimeira->SetEnabled(pageIndex_ > 0);
  btnAnterior->SetEnabled(pageIndex_ > 0);
  btnProxima->SetEnabled(pageIndex_ + 1 < pageCount_);
  btnUltima->SetEnabled(pageIndex_ + 1 < pageCount_);
  lblPagina->SetCaption("Página " + std::to_string(pageCount_ ? pageIndex_ + 1 : 0) + " de " +
                        std::to_string(pageCount_));
}

bool PreviewTextPages(const std::vector<print::TTextPage>& pages, bool canPrint) {
  detail::EnsureQtApplication();
  TPrintPreviewForm* form = new TPrintPreviewForm(
      Application, static_cast<int>(pages.size()),
      [&pages](int i) { return print::TextPageImage(pages[static_cast<size_t>(i)]); }, canPrint);
  TModalResult result = mrCancel;
  try {
    result = form->ShowModal();
  } catch (...) {
    form->Free();
    throw;
  }
  form->Free();
  return result == mrOk;
}

void PreviewReport(const print::TReportDocument& doc) {
  detail::EnsureQtApplication();
  TPrintPreviewForm* form = new TPrintPreviewForm(
      Application, static_cast<int>(doc.Pages.size()),
      [&doc](int i) { return print::PageImage(doc.Pages[static_cast<size_t>(i)], 96); }, true);
  if (!doc.Title.empty()) form->SetCaption(doc.Title);
  TModalResult result = mrCancel;
  try {
    result = form->ShowModal();
  } catch (...) {
    form->Free();
    throw;
  }
  form->Free();
  if (result != mrOk) return;
  TPrintDialog dialog(nullptr);
  if (dialog.Execute()) print::ImprimeRelatorio(doc, "", dialog.Copies);
}

TPrinterSetupForm::TPrinterSetupForm(TComponent* AOwner, const print::TPrinterSetup& setup,
                                     const std::vector<std::string>& queues, bool askPreview)
    : TForm(AOwner), setup_(setup) {
  SetName("ConfiguraImpressora");
  SetCaption("Configurar impressão");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(440);
  SetClientHeight(askPreview ? 176 : 148);
  auto label = [this](const std::string& name, const std::string& caption, int top) {
    auto* l = new TLabel(this);
    l->SetName(name);
    l->SetParent(this);
    l->SetCaption(caption);
    l->SetBounds(12, top, 90, 20);
    return l;
  };
  lblImpressora = label("lblImpressora", "&Impressora:", 16);
  cbImpressora = new TComboBox(this);
  cbImpressora->SetName("cbImpressora");
  cbImpressora->SetParent(this);
  cbImpressora->SetStyle(csDropDown);
  cbImpressora->SetBounds(108, 12, 320, 26);
  portEntry_ = setup.Porta.empty() ? "Impressora padrão do sistema" : "Porta " + setup.Porta;
  cbImpressora->Items()->Add(portEntry_);
  for (const std::string& q : queues) cbImpressora->Items()->Add(q);
  cbImpressora->SetText(setup.Impressora.empty() ? portEntry_ : setup.Impressora);
  lblDica = new TLabel(this);
  lblDica->SetName("lblDica");
  lblDica->SetParent(this);
  lblDica->SetCaption("ou o nome de uma fila, ou o caminho de um arquivo");
  TFont hintFont = lblDica->Font();
  hintFont.Color = clGrayText;
  lblDica->SetFont(hintFont);
  lblDica->SetBounds(108, 42, 320, 20);
  lblCopias = label("lblCopias", "&Cópias:", 76);
  edCopias = new TSpinEdit(this);
  edCopias->SetName("edCopias");
  edCopias->SetParent(this);
  edCopias->SetMinValue(1);
  edCopias->SetMaxValue(999);
  edCopias->SetValue(std::max(1, setup.Copias));
  edCopias->SetBounds(108, 72, 80, 26);
  chkVisualizar = new TCheckBox(this);
  chkVisualizar->SetName("chkVisualizar");
  chkVisualizar->SetParent(this);
  chkVisualizar->SetCaption("&Visualizar impressão");
  chkVisualizar->SetChecked(setup.Preview);
  chkVisualizar->SetBounds(108, 106, 260, 22);
  chkVisualizar->SetVisible(askPreview);
  const int buttonsTop = ClientHeight() - 40;
  btnOK = new TButton(this);
  btnOK->SetName("btnOK");
  btnOK->SetParent(this);
  btnOK->SetCaption("OK");
  btnOK->Default = true;
  btnOK->SetBounds(256, buttonsTop, 84, 28);
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };
  btnCancelar = new TButton(this);
  btnCancelar->SetName("btnCancelar");
  btnCancelar->SetParent(this);
  btnCancelar->SetCaption("Cancelar");
  btnCancelar->ModalResult = mrCancel;
  btnCancelar->Cancel = true;
  btnCancelar->SetBounds(344, buttonsTop, 84, 28);
  SetActiveControl(cbImpressora);
}

print::TPrinterSetup TPrinterSetupForm::Choices() const {
  print::TPrinterSetup choices = setup_;
  const std::string printer = rtl::Trim(cbImpressora->Text());
  choices.Impressora = printer == portEntry_ ? std::string() : printer;
  choices.Copias = std::max(1, edCopias->Value());
  choices.Preview = chkVisualizar->Visible() ? chkVisualizar->Checked() : setup_.Preview;
  return choices;
}

void TPrinterSetupForm::btnOKClick(TObject*) {
  const std::string printer = Choices().Impressora;
  try {
    print::ResolveDestino(setup_.Porta, printer);
  } catch (const rtl::Exception&) {
    MessageDlg("Impressora inválida: \"" + printer +
                   "\". Escolha uma da lista, informe o nome de uma fila de impressão ou o "
                   "caminho de um arquivo.",
               mtWarning, {mbOK});
    SetActiveControl(cbImpressora);
    return;
  }
  SetModalResult(mrOk);
}

std::vector<std::string> PrintQueues() {
  detail::EnsureQtApplication();
  std::vector<std::string> queues;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    queues.push_back(detail::S(name));
  return queues;
}

bool ExecutePrinterSetup(print::TPrinterSetup& setup, bool askPreview) {
  detail::EnsureQtApplication();
  auto* form = new TPrinterSetupForm(Application, setup, PrintQueues(), askPreview);
  TModalResult result = mrCancel;
  try {
    result = form->ShowModal();
    if (result == mrOk) setup = form->Choices();
  } catch (...) {
    form->Free();
    throw;
  }
  form->Free();
  return result == mrOk;
}

bool TextPrinterSetupDialog(print::TPrinterSetup& setup) {
  return ExecutePrinterSetup(setup, true);
}

void InstallPrintHooks() {
  print::SetTextPreview(PreviewTextPages);
  print::SetReportPreview(PreviewReport);
  print::SetTextPrinterSetupDialog(TextPrinterSetupDialog);
}

}  // namespace vcl
