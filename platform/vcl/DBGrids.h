#pragma once
// The data-aware grid: rows come straight from the dataset (no widget per row), so a query of
// 100,000 rows shows as fast as it opens.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/data/DB.h"
#include "platform/vcl/Controls.h"

namespace vcl {

class TDBGrid;

class TColumn {
 public:
  std::string FieldName;
  int Width = 64;
  bool Visible = true;
  bool ReadOnly = false;
  TAlignment Alignment = taLeftJustify;
  TAlignment TitleAlignment = taLeftJustify;
  // A check column shows a box: checked when the field's text is ValueChecked. Clicking it
  // edits and posts the row at once.
  bool CheckBox = false;
  std::string ValueChecked = "1";
  std::string ValueUnchecked = "0";

  // Title shown; the field's display label when empty.
  std::string TitleCaption() const;
  void SetTitleCaption(const std::string& s) { title_ = s; }
  data::TField* Field() const;
  TDBGrid* Grid() const { return grid_; }
  int Index() const;

 private:
  friend class TDBGrid;
  TDBGrid* grid_ = nullptr;
  std::string title_;
};

// Colours and font of one cell, filled by the grid's callback.
struct TCellStyle {
  TColor Color = clWindow;
  TColor FontColor = clWindowText;
  TFontStyles FontStyle = 0;
  // The face and point size; empty and 0 leave the grid's own.
  std::string FontName;
  int FontSize = 0;
};

enum TDBGridOption : unsigned {
  dgEditing = 1,
  dgTitles = 2,
  dgIndicator = 4,
  dgColumnResize = 8,
  dgColLines = 16,
  dgRowLines = 32,
  dgTabs = 64,
  dgRowSelect = 128,
  dgAlwaysShowSelection = 256,
  dgConfirmDelete = 512,
  dgCancelOnExit = 1024,
  dgMultiSelect = 2048
};
using TDBGridOptions = unsigned;

// Rows marked in a multi-select grid, as bookmarks in the order they were marked.
class TBookmarkList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  data::TBookmark Items(int index) const { return items_.at(static_cast<size_t>(index)); }
  bool CurrentRowSelected() const;
  void SetCurrentRowSelected(bool v);
  bool Find(const data::TBookmark& b) const { return ids_.count(b.Id) > 0; }
  void Clear();
  // Marks or unmarks the row (used by the grid's clicks).
  void Toggle(const data::TBookmark& b, bool select);
  const std::vector<data::TBookmark>& List() const { return items_; }

 private:
  friend class TDBGrid;
  TDBGrid* grid_ = nullptr;
  std::vector<data::TBookmark> items_;
  std::set<std::uint64_t> ids_;
};

class TDBGrid : public TWinControl {
  VCL_CLASS(TDBGrid, TWinControl)
 public:
  explicit TDBGrid(TComponent* AOwner);
  ~TDBGrid() override;

  data::TDataSource* DataSource() const;
  void SetDataSource(data::TDataSource* source);
  data::TDataSet* DataSet() const;

  // Columns given by the program; when none, every visible field of the dataset is shown.
  TColumn* AddColumn(const std::string& fieldName, const std::string& title = "", int width = 64);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TColumn* Columns(int index) const { return columns_.at(static_cast<size_t>(index)).get(); }
  void ClearColumns();
  // Moves a column to another place among all columns (the others keep their order).
  void MoveColumn(int from, int to);
  // Call after changing a column's Visible, Width or title.
  void ColumnsChanged();

  TDBGridOptions Options() const { return options_; }
  void SetOptions(TDBGridOptions options);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  // The selected column (among all columns); Enter handling moves it.
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);
  data::TField* SelectedField() const;
  TBookmarkList& SelectedRows() { return selectedRows_; }

  // What the grid shows: rows of the dataset, visible columns, cell texts and styles.
  int RowCount() const;
  int VisibleColumnCount() const;
  TColumn* VisibleColumn(int index) const;
  std::string CellText(int row, int visibleColumn) const;
  // What the cell's editor opens with: the field's own text, without the display format.
  std::string CellEditText(int row, int visibleColumn) const;
  TCellStyle CellStyle(int row, int visibleColumn) const;
  // The row under the cursor (0-based), as highlighted.
  int CurrentRow() const;

  // User actions.
  void UserClickTitle(int visibleColumn);
  // A click on a cell: moves to the row; with Ctrl in a multi-select grid it marks or unmarks
  // the row, with Shift it marks the range from the current row.
  void UserClickCell(int row, int visibleColumn, TShiftState shift = 0);
  // What a click on a cell does to the grid.
  void ClickCell(int row, int visibleColumn, TShiftState shift = 0);
  // Ticks or unticks the check column's cell of a row (edits and posts at once).
  void UserToggleCheck(int row, int visibleColumn);
  // A clerk types a value into a cell: clicks it, F2, types, Enter (edit state; posted when the
  // row is left or posted). Nothing happens in a cell that takes no typing.
  void UserEditCell(int row, int visibleColumn, const std::string& text);
  // What writing a cell editor's value does.
  void EditCellValue(int row, int visibleColumn, const std::string& text);

  std::function<void(TColumn* Column)> OnTitleClick;
  std::function<void(TColumn* Column)> OnCellClick;
  // Called for each painted cell while the dataset's fields show that cell's row.
  std::function<void(TDBGrid* Sender, TColumn* Column, bool Selected, TCellStyle& Style)>
      OnDrawColumnCell;
  TNotifyEvent OnColEnter;

  // Plumbing for the model and the data link.
  void DataChanged(bool structure);
  void Scrolled();
  void RowChanged();
  bool CheckCell(int row, int visibleColumn) const;

 protected:
  TColor DefaultColor() const override { return clWindow; }

 private:
  void BuildDefaultColumns(bool measure);
  void MoveTo(int row);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<TColumn>> columns_;
  bool defaultColumns_ = true;
  TDBGridOptions options_ = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines |
                            dgRowLines | dgTabs | dgConfirmDelete | dgCancelOnExit;
  bool readOnly_ = false;
  int selectedIndex_ = 0;
  TBookmarkList selectedRows_;
};

}  // namespace vcl
