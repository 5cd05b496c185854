#include "platform/print/Report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <ctime>
#include <set>

#include "platform/print/ReportRender.h"

namespace print {

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;

std::string Now(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, format, &tm);
  return buffer;
}

// Texts of the fields one row shows, kept to print footers after the walk moved on.
class TSnapshot : public TReportPipeline {
 public:
  std::map<std::string, std::string> Values;
  void First() override {}
  void Next() override {}
  bool Eof() const override { return false; }
  std::string Text(const std::string& field) const override {
    auto it = Values.find(field);
    return it == Values.end() ? "" : it->second;
  }
};

void CollectFields(const TReportBand& band, std::set<std::string>& fields) {
  for (const auto& e : band.Elements)
    if (!e.Field.empty()) fields.insert(e.Field);
}

class TLayout {
 public:
  explicit TLayout(const TReport& report) : report_(report) {
    date_ = Now("%d/%m/%Y");
    dateTime_ = Now("%d/%m/%Y %H:%M:%S");
    pageW_ = report.Paisagem ? report.PageHeight : report.PageWidth;
    pageH_ = report.Paisagem ? report.PageWidth : report.PageHeight;
  }

  TReportDocument Run() {
    doc_.Title = report_.Title;
    TReportPipeline* data = report_.Pipeline;
    if (data) data->First();
    const bool empty = !data || data->Eof();
    if (empty && !report_.PrintIfEmpty) return doc_;

    std::set<std::string> fields;
    for (const auto& g : report_.Groups) {
      fields.insert(g.Field);
      CollectFields(g.Header, fields);
      CollectFields(g.Footer, fields);
    }
    CollectFields(report_.Detail, fields);
    CollectFields(report_.Summary, fields);

    NewPage();
    const size_t n = report_.Groups.size();
    std::vector<std::string> current(n);
    TSnapshot last;
    bool first = true;
    while (data && !data->Eof()) {
      size_t changed = n;
      for (size_t k = 0; k < n; ++k)
        if (first || data->Text(report_.Groups[k].Field) != current[k]) {
          changed = k;
          break;
        }
      if (!first && changed < n) {
        for (size_t k = n; k-- > changed;) Band(report_.Groups[k].Footer, &last, 0);
        if (report_.Groups[changed].NovaPagina) NewPage();
      }
      for (size_t k = changed; k < n; ++k) {
        current[k] = data->Text(report_.Groups[k].Field);
        Band(report_.Groups[k].Header, data, 0);
      }
      Band(report_.Detail, data, 0);
      for (const auto& f : fields) last.Values[f] = data->Text(f);
      first = false;
      data->Next();
    }
    if (!first)
      for (size_t k = n; k-- > 0;) Band(report_.Groups[k].Footer, &last, 0);
    Band(report_.Summary, &last, 0);
    PageFooter();

    const std::string total = std::to_string(doc_.Pages.size());
    for (const auto& p : pendingTotals_) {
      TReportItem& item = doc_.Pages[p.page].Items[p.item];
      item.Text =
          p.prefix +
          (p.var == TSysVar::TotalPaginas ? total : std::to_string(p.page + 1) + " de " + total);
    }
    return std::move(doc_);
  }

 private:
  struct TPending {
    size_t page, item;
    TSysVar var;
    std::string prefix;
  };

  double Bottom() const {
    const auto& f = report_.PageFooter;
    return pageH_ - report_.BottomMargin() - (f.Visible ? f.Height : 0);
  }

  void NewPage() {
    if (!doc_.Pages.empty()) PageFooter();
    doc_.Pages.push_back(TReportPage{pageW_, pageH_, {}});
    y_ = report_.TopMargin();
    inHeader_ = true;
    Band(report_.PageHeader, nullptr, 0);
    Band(report_.ColumnHeader, report_.Pipeline, 0);
    inHeader_ = false;
    bodyStart_ = y_;
  }

  void PageFooter() {
    if (footerDone_ == doc_.Pages.size()) return;
    footerDone_ = doc_.Pages.size();
    const double saved = y_;
    y_ = pageH_ - report_.BottomMargin() - report_.PageFooter.Height;
    inHeader_ = true;
    Band(report_.PageFooter, nullptr, 0);
    inHeader_ = false;
    y_ = saved;
  }

  std::string ElementText(const TReportElement& e, const TReportPipeline* data) const {
    if (!e.Field.empty()) return data ? data->Text(e.Field) : "";
    return e.Text;
  }

  void Band(const TReportBand& source, const TReportPipeline* data, double offset) {
    if (source.Height <= 0 && source.Elements.empty() && !source.BeforePrint &&
        source.Children.empty())
      return;
    TReportBand band = source;
    if (band.BeforePrint) band.BeforePrint(band);
    if (band.Visible && band.Height > 0) Print(band, data, offset);
    for (const TReportBand& child : band.Children) Band(child, data, offset);
  }

  void Print(const TReportBand& band, const TReportPipeline* data, double offset) {
    double height = band.Height;
    for (const auto& e : band.Elements)
      if (e.Visible && e.Kind == TReportElement::TKind::Memo && e.Stretch)
        height = std::max(height, e.Top + std::max(e.Height, TextHeightMm(ElementText(e, data),
                                                                          e.Font, e.Width)));
    if (band.AtBottom && !inHeader_) {
      if (y_ > Bottom() - height + 1e-6 && y_ > bodyStart_ + 1e-6) NewPage();
      y_ = std::max(y_, Bottom() - height);
    } else if (!inHeader_ && y_ + height > Bottom() + 1e-6 && y_ > bodyStart_ + 1e-6) {
      NewPage();
    }

    TReportPage& page = doc_.Pages.back();
    const double x0 = report_.Margin + offset;
    if (band.Background != 0xFFFFFF) {
      TReportItem back;
      back.Kind = TReportItem::TKind::Rect;
      back.X = x0;
      back.Y = y_;
      back.W = report_.PrintableWidth() - offset;
      back.H = height;
      back.Color = band.Background;
      page.Items.push_back(std::move(back));
    }
    std::vector<const TReportElement*> subs;
    for (const auto& e : band.Elements) {
      if (!e.Visible) continue;
      TReportItem item;
      item.Name = e.Name;
      item.X = x0 + e.Left;
      item.Y = y_ + e.Top;
      item.W = e.Width;
      item.H = e.Height;
      item.Font = e.Font;
      item.Alinhamento = e.Alinhamento;
      switch (e.Kind) {
        case TReportElement::TKind::Label:
        case TReportElement::TKind::DBText:
          item.Text = ElementText(e, data);
          break;
        case TReportElement::TKind::Memo:
          item.Text = ElementText(e, data);
          item.Wrap = true;
          item.Clip = e.Clip && !e.Stretch;
          if (e.Stretch) item.H = height - e.Top;
          break;
        case TReportElement::TKind::Image:
          item.Kind = TReportItem::TKind::Image;
          item.ImageFile = e.ImageFile;
          break;
        case TReportElement::TKind::Line:
          item.Kind = TReportItem::TKind::Line;
          break;
        case TReportElement::TKind::Frame:
          item.Kind = TReportItem::TKind::Frame;
          item.LineWidth = e.LineWidth;
          break;
        case TReportElement::TKind::Bars:
          item.Kind = TReportItem::TKind::Bars;
          item.Text = e.Text;
          item.BarNarrow = e.BarNarrow;
          item.BarRatio = e.BarRatio;
          item.W = BarsWidthMm(e.Text, e.BarNarrow, e.BarRatio);
          break;
        case TReportElement::TKind::SysVar:
          switch (e.Var) {
            case TSysVar::Pagina:
              item.Text = e.Text + std::to_string(doc_.Pages.size());
              break;
            case TSysVar::Data:
              item.Text = e.Text + date_;
              break;
            case TSysVar::DataHora:
              item.Text = e.Text + dateTime_;
              break;
            case TSysVar::TotalPaginas:
            case TSysVar::PaginaDeTotal:
              pendingTotals_.push_back({doc_.Pages.size() - 1, page.Items.size(), e.Var, e.Text});
              break;
          }
          break;
        case TReportElement::TKind::SubReport:
          if (e.Sub) subs.push_back(&e);
          continue;
      }
      page.Items.push_back(std::move(item));
    }
    y_ += height;
    for (const TReportElement* e : subs) SubReport(*e->Sub, offset + e->Left);
  }

  void SubReport(const TReport& sub, double offset) {
    if (sub.BeforeOpen) sub.BeforeOpen();
    TReportPipeline* data = sub.Pipeline;
    if (data) data->First();
    if ((!data || data->Eof()) && !sub.PrintIfEmpty) return;
    Band(sub.ColumnHeader, data, offset);
    while (data && !data->Eof()) {
      Band(sub.Detail, data, offset);
      data->Next();
    }
    Band(sub.Summary, nullptr, offset);
  }

  const TReport& report_;
  TReportDocument doc_;
  std::string date_, dateTime_;
  double pageW_ = 210, pageH_ = 297;
  double y_ = 0;
  double bodyStart_ = 0;
  bool inHeader_ = false;
  size_t footerDone_ = 0;
  std::vector<TPending> pendingTotals_;
};

}  // namespace

std::string TMemoryPipeline::Text(const std::string& field) const {
  if (index_ >= rows_.size()) return "";
  auto it = rows_[index_].find(field);
  return it == rows_[index_].end() ? "" : it->second;
}

TReportElement* TReportBand::Find(const std::string& name) {
  for (auto& e : Elements)
    if (e.Name == name) return &e;
  return nullptr;
}

std::string TReportPage::AllText() const {
  std::vector<const TReportItem*> texts;
  for (const auto& item : Items)
    if (item.Kind == TReportItem::TKind::Text && !item.Text.empty()) texts.push_back(&item);
  std::stable_sort(texts.begin(), texts.end(), [](const TReportItem* a, const TReportItem* b) {
    return a->Y != b->Y ? a->Y < b->Y : a->X < b->X;
  });
  std::string out;
  for (const auto* t : texts) out += t->Text + "\n";
  return out;
}

const TReportItem* TReportPage::Find(const std::string& name) const {
  for (const auto& item : Items)
    if (item.Name == name) return &item;
  return nullptr;
}

double TReport::PrintableWidth() const {
  return (Paisagem ? PageHeight : PageWidth) - 2 * Margin;
}

TReportDocument TReport::Prepare() const {
  return TLayout(*this).Run();
}

namespace {

// Metrics in points, as the pages are drawn.
QFontMetricsF PointMetrics(const TReportFont& font) {
  EnsureGuiApplication();
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(2835);  // 72 dpi: one unit is one point
  device.setDotsPerMeterY(2835);
  return QFontMetricsF(ToQFont(font, device.logicalDpiY()), &device);
}

}  // namespace

double TextHeightMm(const std::string& text, const TReportFont& font, double widthMm) {
  const QRectF box = PointMetrics(font).boundingRect(
      QRectF(0, 0, widthMm * kPtPerMm, 1e6), Qt::TextWordWrap, QString::fromStdString(text));
  return box.height() / kPtPerMm;
}

double TextWidthMm(const std::string& text, const TReportFont& font) {
  return PointMetrics(font).horizontalAdvance(QString::fromStdString(text)) / kPtPerMm;
}

double BarElementWidthMm(char element, double narrow, double ratio) {
  if (element >= 'a' && element <= 'd') return narrow * (element - 'a' + 1);
  return element == '1' ? narrow * ratio : narrow;
}

double BarsWidthMm(const std::string& elements, double narrow, double ratio) {
  double width = 0;
  for (char e : elements) width += BarElementWidthMm(e, narrow, ratio);
  return width;
}

}  // namespace print
