#pragma once
// A grid of texts kept by the program (Delphi's TStringGrid).
#include <functional>
#include <string>

#include "platform/vcl/Controls.h"

namespace vcl {

class TStringGrid : public TWinControl {
  VCL_CLASS(TStringGrid, TWinControl)
 public:
  explicit TStringGrid(TComponent* AOwner);
  int ColCount() const;
  int RowCount() const;
  void SetColCount(int n);
  void SetRowCount(int n);
  // Leading rows and columns drawn as titles (not selectable).
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int n);
  void SetFixedCols(int n);
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);
  void SetColWidth(int col, int width);
  int Col() const { return col_; }
  int Row() const { return row_; }
  // The user selects a cell: OnSelectCell may refuse.
  bool UserSelectCell(int col, int row);
  std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)> OnSelectCell;

 protected:
  TColor DefaultColor() const override { return clWindow; }

 private:
  void PaintFixed();
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int col_ = 1;
  int row_ = 1;
};

}  // namespace vcl
