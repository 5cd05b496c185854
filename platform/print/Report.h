#pragma once
// A small banded report engine: page header and footer, column header, group headers and
// footers, detail, summary, child bands and bands held at the foot of the page; labels, data
// texts, memos that stretch or clip, images, system variables, lines, frames, bar symbols
// and sub-reports. Laid out in millimetres into pages that are rendered to PDF, to a
// printer or to the preview (ReportRender.h).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace print {

// Rows of named texts the report walks.
class TReportPipeline {
 public:
  virtual ~TReportPipeline() = default;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual bool Eof() const = 0;
  virtual std::string Text(const std::string& field) const = 0;
};

class TMemoryPipeline : public TReportPipeline {
 public:
  using TRow = std::map<std::string, std::string>;
  TMemoryPipeline() = default;
  explicit TMemoryPipeline(std::vector<TRow> rows) : rows_(std::move(rows)) {}
  std::vector<TRow>& Rows() { return rows_; }
  void First() override { index_ = 0; }
  void Next() override { ++index_; }
  bool Eof() const override { return index_ >= rows_.size(); }
  std::string Text(const std::string& field) const override;

 private:
  std::vector<TRow> rows_;
  size_t index_ = 0;
};

enum class TAlinhamento { Esquerda, Centro, Direita, Justificado };

struct TReportFont {
  std::string Family = "DejaVu Sans";
  double Size = 10;  // points
  bool Bold = false;
  bool Italic = false;
  unsigned Color = 0;  // RGB of the text
};

enum class TSysVar { Pagina, TotalPaginas, PaginaDeTotal, Data, DataHora };

class TReport;

struct TReportElement {
  // Frame: the outline of the box (a box without width or height draws a line).
  // Bars: a bar symbol from Text, one character per element, "0" narrow and "1" wide (or
  // "a" to "d": one to four narrow modules, for symbols of four widths such as Code 128),
  // bars and spaces by turns starting with a bar; as wide as its elements need.
  enum class TKind { Label, DBText, Memo, Image, SysVar, Line, SubReport, Frame, Bars };
  TKind Kind = TKind::Label;
  std::string Name;
  double Left = 0, Top = 0, Width = 40, Height = 5;  // mm, from the band's top left
  std::string Text;   // label caption, memo text, or the text before a system variable
  std::string Field;  // data text and memo (when not empty) read this field
  TAlinhamento Alinhamento = TAlinhamento::Esquerda;
  TReportFont Font;
  bool Stretch = false;                    // memo: grows downwards with its wrapped text
  bool Clip = false;                       // memo: lines that do not fit in the box are not printed
  double LineWidth = 0.2;                  // frame: mm
  double BarNarrow = 0.254, BarRatio = 3;  // bars: narrow element (mm), wide / narrow
  std::string ImageFile;                   // image: a missing or unreadable file prints nothing
  TSysVar Var = TSysVar::Pagina;
  bool Visible = true;
  std::shared_ptr<TReport> Sub;  // sub-report printed after the band, at its left
};

struct TReportBand {
  double Height = 0;  // mm; 0 leaves the band out
  bool Visible = true;
  unsigned Background = 0xFFFFFF;  // RGB
  std::vector<TReportElement> Elements;
  // Runs before each print of the band; may change visibility, height and elements.
  std::function<void(TReportBand&)> BeforePrint;
  // Printed right after each print of this band, in order, each by its own visibility
  // (also when this band itself is hidden).
  std::vector<TReportBand> Children;
  // Held at the foot of the page: it ends at the bottom margin (above the page footer),
  // on a new page when what was printed already reaches below its top.
  bool AtBottom = false;

  TReportElement& Add(TReportElement e) {
    Elements.push_back(std::move(e));
    return Elements.back();
  }
  TReportElement* Find(const std::string& name);
};

struct TReportGroup {
  std::string Field;  // a new group starts where this field's text changes
  TReportBand Header;
  TReportBand Footer;
  bool NovaPagina = false;  // each group after the first starts a page
};

// What the layout produces: pages of positioned items, in millimetres.
struct TReportItem {
  enum class TKind { Text, Image, Line, Rect, Frame, Bars };
  TKind Kind = TKind::Text;
  double X = 0, Y = 0, W = 0, H = 0;
  std::string Text;
  TReportFont Font;
  TAlinhamento Alinhamento = TAlinhamento::Esquerda;
  bool Wrap = false;
  std::string ImageFile;
  unsigned Color = 0;  // fill colour of Rect
  std::string Name;    // of the element it came from
  bool Clip = false;
  double LineWidth = 0.2;
  double BarNarrow = 0.254, BarRatio = 3;  // Bars: the elements are in Text
};

struct TReportPage {
  double Width = 210, Height = 297;
  std::vector<TReportItem> Items;
  // Texts of the page, top to bottom, for tests and searches.
  std::string AllText() const;
  // The first item laid out from the element of that name; null when there is none.
  const TReportItem* Find(const std::string& name) const;
};

struct TReportDocument {
  std::string Title;
  std::vector<TReportPage> Pages;
};

class TReport {
 public:
  std::string Title;
  bool Paisagem = false;                     // landscape
  double PageWidth = 210, PageHeight = 297;  // A4 portrait, mm
  double Margin = 10;                        // left and right; top and bottom too unless set below
  double MarginTop = -1, MarginBottom = -1;  // mm; below 0 takes Margin
  bool PrintIfEmpty = false;
  TReportPipeline* Pipeline = nullptr;
  // For a sub-report: runs before its pipeline is walked (binds it to the master row).
  std::function<void()> BeforeOpen;
  // Runs once the laid-out report has gone to a printer (not when it was only shown).
  std::function<void()> AfterPrint;

  TReportBand PageHeader;
  TReportBand ColumnHeader;  // under the page header on every page
  TReportBand Detail;
  TReportBand Summary;
  TReportBand PageFooter;
  std::vector<TReportGroup> Groups;

  double PrintableWidth() const;  // mm between the margins, by orientation
  double TopMargin() const { return MarginTop < 0 ? Margin : MarginTop; }
  double BottomMargin() const { return MarginBottom < 0 ? Margin : MarginBottom; }

  // Lays the report out; the date and time shown are taken once, at the start.
  TReportDocument Prepare() const;
};

// Height of a text wrapped to a width, in mm.
double TextHeightMm(const std::string& text, const TReportFont& font, double widthMm);
// Width of a text on one line, in mm.
double TextWidthMm(const std::string& text, const TReportFont& font);
// Width of a bar symbol's elements ("0" narrow, "1" wide, "a".."d" modules), in mm.
double BarsWidthMm(const std::string& elements, double narrow, double ratio);
double BarElementWidthMm(char element, double narrow, double ratio);

}  // namespace print
