#pragma once
// A vertical grid over one record: one row per field, its caption on the left and the field's
// text on the right, as the grid pack's data-aware vertical grid shows a record. Read-only here
// (the windows that use it only show rules); an empty or closed dataset leaves the values empty.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DB.h"
#include "platform/vcl/Controls.h"

namespace vcl {

class TcxDBVerticalGrid;

// One row: the caption, the field it shows and, when set, the pattern its value is shown with
// (a date pattern for dates, a number pattern for numbers); a hidden row is not shown.
struct TcxDBEditorRow {
  std::string Caption;
  std::string FieldName;
  std::string DisplayFormat;
  bool Visible = true;
};

class TcxDBVerticalGrid : public TWinControl {
  VCL_CLASS(TcxDBVerticalGrid, TWinControl)
 public:
  explicit TcxDBVerticalGrid(TComponent* AOwner);
  ~TcxDBVerticalGrid() override;

  data::TDataSource* DataSource() const;
  void SetDataSource(data::TDataSource* source);
  data::TDataSet* DataSet() const;

  TcxDBEditorRow& AddRow(const std::string& caption, const std::string& fieldName,
                         const std::string& displayFormat = "", bool visible = true);
  int RowCount() const { return static_cast<int>(rows_.size()); }
  TcxDBEditorRow& Rows(int index) { return rows_.at(static_cast<size_t>(index)); }
  // The width of the caption column.
  int HeaderWidth() const { return headerWidth_; }
  void SetHeaderWidth(int width);

  // What the shown rows read, top to bottom: captions and texts.
  std::vector<std::string> ShownCaptions() const;
  std::vector<std::string> ShownTexts() const;
  // The text the row of this caption shows ("" when there is no such shown row).
  std::string TextOf(const std::string& caption) const;
  // The text of one row's field in the current record ("" without a record).
  std::string RowText(const TcxDBEditorRow& row) const;

  // The dataset moved, opened, closed or changed: the values are read again.
  void Refresh();
  void SetBounds(int left, int top, int width, int height) override;

 private:
  void AjustaAlturas();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<TcxDBEditorRow> rows_;
  int headerWidth_ = 140;
};

}  // namespace vcl
