#pragma once
// The grid pack's table and banded views over a dataset: columns shown, hidden, moved and
// made editable at run time, sorting, grouping with group rows that expand, footer and group
// summaries, cell validation with an error text, multi-select, per-cell styles, and walking
// the rows in the order the user sees them. Rows are read from the dataset, never copied into
// widgets.
#include <functional>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/data/DB.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/cxStyles.h"

namespace vcl {

class TcxGridDBTableView;

enum TcxDataSortOrder { soNone, soAscending, soDescending };
enum TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };

class TcxGridDBColumn : public TComponent {
  VCL_CLASS(TcxGridDBColumn, TComponent)
 public:
  explicit TcxGridDBColumn(TComponent* AOwner) : TComponent(AOwner) {}
  std::string FieldName;  // DataBinding.FieldName
  std::string Caption;    // the field's display label when empty
  // Pixels; 0: as wide as the caption and the widest value the view shows (best fit).
  int Width = 64;
  bool Editing = true;  // Options.Editing
  TAlignment Alignment = taLeftJustify;
  // A check-box column: checked when the field's text is ValueChecked.
  bool CheckBox = false;
  std::string ValueChecked = "1";
  std::string ValueUnchecked = "0";
  // Properties.OnValidate: set Error (and ErrorText) to refuse a typed value.
  std::function<void(TcxGridDBColumn* Sender, rtl::Variant& Value, std::string& ErrorText,
                     bool& Error)>
      OnValidate;

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Position among the view's columns (moving it moves the column).
  int Index() const;
  void SetIndex(int index);
  TcxDataSortOrder SortOrder() const { return sortOrder_; }
  void SetSortOrder(TcxDataSortOrder order);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index);                // -1: not grouped
  int BandIndex() const { return bandIndex_; }  // banded views: Position.BandIndex
  void SetBandIndex(int index);
  std::string DisplayCaption() const;
  // Width, or the best fit when Width is 0.
  int DisplayWidth() const;
  // What the title and the values (of the first rows) need to show whole.
  int ContentWidth() const;
  data::TField* Field() const;
  TcxGridDBTableView* GridView() const { return view_; }

 private:
  friend class TcxGridDBTableView;
  TcxGridDBTableView* view_ = nullptr;
  bool visible_ = true;
  TcxDataSortOrder sortOrder_ = soNone;
  int groupIndex_ = -1;
  int bandIndex_ = 0;
};

class TcxGridDBBandedColumn : public TcxGridDBColumn {
  VCL_CLASS(TcxGridDBBandedColumn, TcxGridDBColumn)
 public:
  using TcxGridDBColumn::TcxGridDBColumn;
};

struct TcxGridBand {
  std::string Caption;
  bool Visible = true;
  int Width = 0;
  bool FixedLeft = false;
};

struct TcxSummaryItem {
  TcxGridDBColumn* Column = nullptr;
  TcxSummaryKind Kind = skSum;
  std::string Format;  // FormatFloat pattern of the grid's own text ("" = plain)
};

// What a spreadsheet export of a view writes: titles of the visible columns, then the data
// rows in view order (group rows left out), values as the dataset holds them.
struct TGridExport {
  std::vector<std::string> Titles;
  std::vector<int> Widths;  // pixels
  std::vector<std::vector<rtl::Variant>> Rows;
};

class TcxGridDBTableView : public TComponent {
  VCL_CLASS(TcxGridDBTableView, TComponent)
 public:
  explicit TcxGridDBTableView(TComponent* AOwner);
  ~TcxGridDBTableView() override;

  // DataController
  data::TDataSource* DataSource() const;
  void SetDataSource(data::TDataSource* source);
  data::TDataSet* DataSet() const;
  std::string KeyFieldNames;

  TcxGridDBColumn* CreateColumn();
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TcxGridDBColumn* Columns(int index) const { return columns_.at(static_cast<size_t>(index)); }
  TcxGridDBColumn* GetColumnByFieldName(const std::string& name) const;
  // Visible columns in the order they are drawn (banded views: band by band).
  int VisibleColumnCount() const;
  TcxGridDBColumn* VisibleColumns(int index) const;
  virtual std::vector<TcxGridDBColumn*> ShownColumns() const;

  // OptionsData / OptionsSelection
  bool Editing = true;
  // OptionsCustomize.ColumnSorting: a title click sorts by its column.
  bool Sorting = true;
  bool MultiSelect = false;

  // Styles.StyleSheet: the sheet whose styles draw the view's elements (a sheet of the shared
  // style repository, which outlives the windows); nullptr draws the grid's own colours.
  TcxGridTableViewStyleSheet* StyleSheet() const { return styleSheet_; }
  void SetStyleSheet(TcxGridTableViewStyleSheet* sheet);
  // The style the sheet gives an element; nullptr when it gives none.
  TcxStyle* ElementStyle(TcxStyle* TcxGridTableViewStyles::*element) const;
  // Whether the grid that shows the view has the focus: the selection takes the sheet's
  // Selection style then, its Inactive style otherwise.
  void SetFocusQuery(std::function<bool()> focused) { focused_ = std::move(focused); }

  // Summaries
  int AddFooterSummary(TcxGridDBColumn* column, TcxSummaryKind kind,
                       const std::string& format = "");
  int AddGroupSummary(TcxGridDBColumn* column, TcxSummaryKind kind, const std::string& format = "");
  const std::vector<TcxSummaryItem>& FooterSummaryItems() const { return footer_; }
  rtl::Variant FooterSummaryValue(int item) const;
  // The value as the footer shows it: through the item's format when it has one.
  std::string FooterSummaryText(int item) const;
  // The summary of a group row (ViewRow index) for a group summary item.
  rtl::Variant GroupSummaryValue(int viewRow, int item) const;

  // Rows as the user sees them: group rows (when grouped) and the data rows of expanded
  // groups, in sort order.
  int ViewRowCount() const;
  bool IsGroupRow(int viewRow) const;
  int GroupLevel(int viewRow) const;
  std::string GroupRowText(int viewRow) const;
  bool Expanded(int viewRow) const;
  void SetExpanded(int viewRow, bool expanded);
  void FullExpand();
  void FullCollapse();
  // The dataset row (0-based view index of the dataset) behind a data row; -1 for a group row.
  int RecordIndex(int viewRow) const;
  // Data rows of expanded groups, in view order.
  std::vector<int> VisibleRecords() const;
  std::string CellText(int viewRow, int visibleColumn) const;
  // What the cell's editor opens with: the field's own text, without the display format.
  std::string CellEditText(int viewRow, int visibleColumn) const;
  rtl::Variant CellValue(int viewRow, int visibleColumn) const;
  // The same, by dataset row (0-based), whatever the view shows.
  std::string RecordText(int record, int visibleColumn) const;
  rtl::Variant RecordValue(int record, int visibleColumn) const;
  TCellStyle CellStyle(int viewRow, int visibleColumn) const;
  // What the screen draws: the row's own colours (as for an unselected row) and, for a
  // selected row, the colours it takes when selected, shown as a light tint and a frame so
  // that the row's own text colour stays readable.
  struct TCellPaint {
    TCellStyle Own;
    TCellStyle Selection;
    bool Selected = false;
  };
  TCellPaint CellPaint(int viewRow, int visibleColumn) const;

  // Controller
  int FocusedRow() const;  // view row of the dataset's current record (-1 when hidden)
  void SetFocusedRow(int viewRow);
  int SelectedRecordCount() const { return static_cast<int>(selected_.size()); }
  data::TBookmark SelectedRecord(int index) const {
    return selected_.at(static_cast<size_t>(index));
  }
  void ClearSelection();
  void SelectAll();

  // User actions
  // A click on a data cell: the grid takes the focus (the control left runs its exit), the row
  // is focused (and marked in multi-select), then OnCellClick.
  void UserClickCell(int viewRow, int visibleColumn, TShiftState shift = 0);
  // What a click on a cell does to the view.
  void ClickCell(int viewRow, int visibleColumn, TShiftState shift = 0);
  // How the grid showing this view takes a clerk's hand (its focus first).
  void SetHandsOn(std::function<void()> handsOn) { handsOn_ = std::move(handsOn); }
  // A double click on a data cell: the click, then OnCellDblClick.
  void UserDblClickCell(int viewRow, int visibleColumn);
  // Title click: sorts by the column, ascending then descending (other sorts cleared).
  void UserClickTitle(int visibleColumn);
  // DataController.Filter as the column's filter drop-down sets it: only the rows whose text in
  // the column is one of `values` stay in the view (and in its footer sums); an empty list
  // lifts the column's filter. Filters of several columns all apply.
  void UserFilterColumn(int visibleColumn, const std::vector<std::string>& values);
  void ClearFilter();
  bool Filtered() const { return !filter_.empty(); }
  void UserToggleCheck(int viewRow, int visibleColumn);
  // The mouse over a data cell (OnMouseMoveCell), and out of the grid (OnMouseLeave).
  void UserMouseMoveCell(int viewRow, int visibleColumn);
  void UserMouseLeave();
  // A clerk types a value into a cell: clicks it, opens its editor with F2 (the value
  // selected), types, and writes it with Enter (a tab in the text writes the cell and goes on
  // in the next one's editor; a text ending in a tab leaves it there). False when the cell takes no typing or its
  // validation refused the value (ErrorText() says why; the clerk was shown it).
  bool UserEditCell(int viewRow, int visibleColumn, const std::string& text);
  // What writing a cell editor's value does: its checks, then the field.
  bool EditCellValue(int viewRow, int visibleColumn, const std::string& text);
  const std::string& ErrorText() const { return errorText_; }
  // How the grid showing this view takes a clerk's typing into a cell.
  void SetCellTyping(std::function<bool(int viewRow, int visibleColumn, const std::string&)> t) {
    typing_ = std::move(t);
  }

  // OnCustomDrawCell: the dataset's fields show the painted row.
  std::function<void(TcxGridDBTableView* Sender, TcxGridDBColumn* Column, bool Selected,
                     TCellStyle& Style)>
      OnCustomDrawCell;
  std::function<void(TcxGridDBTableView* Sender, TcxGridDBColumn* Column)> OnEditValueChanged;
  // An editor is about to open on a cell of the focused row: ReadOnly keeps the value and
  // cancels the edit without a word.
  std::function<void(TcxGridDBTableView* Sender, TcxGridDBColumn* Column, bool& ReadOnly)>
      OnInitEdit;
  // A data cell was clicked or double-clicked (the row is already focused).
  std::function<void(TcxGridDBTableView* Sender, TcxGridDBColumn* Column)> OnCellClick;
  std::function<void(TcxGridDBTableView* Sender, TcxGridDBColumn* Column)> OnCellDblClick;
  // The mouse moved over a data cell: its row (a view row) and column; nothing moves.
  std::function<void(TcxGridDBTableView* Sender, int ViewRow, TcxGridDBColumn* Column)>
      OnMouseMoveCell;
  std::function<void(TcxGridDBTableView* Sender)> OnMouseLeave;
  TNotifyEvent OnFocusedRecordChanged;

  // A detail level: each master row expands to the rows of `detail` whose detailKey field
  // equals the row's masterKey field (the detail dataset holds the rows of every master).
  void SetDetail(TcxGridDBTableView* detail, const std::string& masterKey,
                 const std::string& detailKey);
  TcxGridDBTableView* DetailView() const { return detail_; }
  bool MasterExpanded(int viewRow) const;
  void SetMasterExpanded(int viewRow, bool expanded);
  // Rows of the detail dataset (0-based) that belong to a master row.
  std::vector<int> DetailRecords(int viewRow) const;

  // The visible columns and the rows the user sees, for a spreadsheet (only the marked
  // records when selectedOnly).
  TGridExport ExportData(bool selectedOnly = false) const;

  // Changes between BeginUpdate and the last EndUpdate rebuild the grid once, at that EndUpdate
  // (a view given its columns one by one).
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  // Rebuilds the rows (after sorting, grouping or the data changed).
  void Invalidate();
  void ColumnChanged();
  void SetOnChanged(std::function<void()> f) { onChanged_ = std::move(f); }

 protected:
  void Notification(TComponent* component) override;
  friend class TcxGridDBColumn;
  std::vector<TcxGridDBColumn*> columns_;

 private:
  struct ViewRow {
    int record = -1;  // dataset row, or -1 for a group row
    int level = 0;
    size_t group = 0;  // index into groups_ for group rows
  };
  struct Group {
    std::vector<std::string> key;  // group values down to this level
    std::vector<int> records;
    bool expanded = false;
  };
  void Build() const;
  // Multi-select marks of a click on a data row (rec), with the row focused before (from).
  void MarkClicked(int viewRow, int rec, int from, TShiftState shift);
  rtl::Variant Summarize(const TcxSummaryItem& item, const std::vector<int>& records) const;
  std::vector<TcxGridDBColumn*> GroupColumns() const;

  std::unique_ptr<data::TDataLink> link_;
  std::vector<TcxSummaryItem> footer_;
  std::vector<TcxSummaryItem> groupSummaries_;
  // The filtered rows pass: every filtered column's text is among its values.
  bool PassaFiltro(int record) const;
  std::vector<std::pair<TcxGridDBColumn*, std::set<std::string>>> filter_;
  std::vector<data::TBookmark> selected_;
  std::set<std::uint64_t> selectedIds_;
  std::set<std::vector<std::string>> expandedKeys_;
  mutable bool dirty_ = true;
  mutable std::vector<ViewRow> rows_;
  mutable std::vector<Group> groups_;
  std::string errorText_;
  std::function<void()> onChanged_;
  int updating_ = 0;
  bool changedWhileUpdating_ = false;
  TcxGridDBTableView* detail_ = nullptr;
  std::string masterKey_, detailKey_;
  std::set<std::uint64_t> expandedMasters_;
  TcxGridTableViewStyleSheet* styleSheet_ = nullptr;
  std::function<bool()> focused_;
  std::function<bool(int, int, const std::string&)> typing_;
  std::function<void()> handsOn_;
  std::optional<bool> lastEdit_;
};

class TcxGridDBBandedTableView : public TcxGridDBTableView {
  VCL_CLASS(TcxGridDBBandedTableView, TcxGridDBTableView)
 public:
  using TcxGridDBTableView::TcxGridDBTableView;
  int AddBand(const std::string& caption, int width = 0);
  int BandCount() const { return static_cast<int>(bands_.size()); }
  // Changing a band's Visible or Caption takes effect on the next Invalidate().
  TcxGridBand& Bands(int index) { return bands_.at(static_cast<size_t>(index)); }
  const TcxGridBand& Bands(int index) const { return bands_.at(static_cast<size_t>(index)); }
  // Visible columns of a band, in column order.
  std::vector<TcxGridDBColumn*> BandColumns(int band) const;
  // Visible bands in order, each with its columns; columns of a hidden or missing band are
  // not shown (a view without bands shows every visible column).
  std::vector<TcxGridDBColumn*> ShownColumns() const override;

 private:
  std::vector<TcxGridBand> bands_;
};

// The grid control: shows one view.
class TcxGrid : public TWinControl {
  VCL_CLASS(TcxGrid, TWinControl)
 public:
  explicit TcxGrid(TComponent* AOwner);
  ~TcxGrid() override;
  TcxGridDBTableView* ActiveView() const { return view_; }
  void SetActiveView(TcxGridDBTableView* view);
  // What the widget shows. With a detail level, the first column holds the expand marks
  // ("+"/"-") and an expanded master row is followed by a header line of the detail's
  // columns and the detail rows (or the no-data text).
  int ShownRowCount() const;
  int ShownColumnCount() const;
  std::string ShownText(int row, int column) const;
  std::string ShownHeader(int column) const;
  // The titles and cell texts the widget cuts at its columns' widths, with its own font and
  // margins: "title" for a title, "title: text" for a cell. Empty when all show whole.
  std::vector<std::string> TextosCortados() const;
  // A click on a shown cell, as the mouse gives it: an expand mark opens or closes its master
  // row's detail, a group row opens or closes, a data row is focused (and marked).
  // The clerk's typing into a data cell of the active view (its UserEditCell).
  bool TypeIntoCell(int viewRow, int visibleColumn, const std::string& text);
  void UserClickShownCell(int row, int column, TShiftState shift = 0);
  // A double click on a shown cell: on a data row of the view, its OnCellDblClick.
  void UserDblClickShownCell(int row, int column);
  // The mouse over a shown cell: on a data row of the view, its OnMouseMoveCell.
  void UserMouseMoveShownCell(int row, int column);

  // Band headers as drawn over the column headers (banded views), in pixels from the left
  // of the header.
  struct TBandHeader {
    int Band = 0;
    std::string Caption;
    int Left = 0;
    int Width = 0;
    int Height = 0;
  };
  std::vector<TBandHeader> BandHeaders() const;
  // Drawn in an empty view.
  std::string NoDataText() const;
  // What the widget draws: the fill, text colour and font of a shown cell, of a column's
  // header and of the footer line.
  struct TShownStyle {
    TColor Color = clWindow;
    TColor TextColor = clWindowText;
    std::string FontName;
    int FontSize = 0;
    TFontStyles FontStyle = 0;
  };
  TShownStyle ShownCellStyle(int row, int column) const;
  TShownStyle ShownHeaderStyle(int column) const;
  TShownStyle ShownFooterStyle() const;
  // The footer line under the rows, drawn when the view has footer summaries: the text under
  // a shown column (empty where no summary stands).
  bool FooterShown() const;
  std::string ShownFooter(int column) const;

 protected:
  void Notification(TComponent* component) override;
  TColor DefaultColor() const override { return clWindow; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  TcxGridDBTableView* view_ = nullptr;
};

}  // namespace vcl
