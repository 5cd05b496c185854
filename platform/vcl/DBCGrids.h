#pragma once
// The control grid: a panel of data-aware controls repeated for RowCount records. The
// current record's row holds the live controls; the other rows show pictures of the panel
// filled with their records.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DB.h"
#include "platform/vcl/ExtCtrls.h"

namespace vcl {

// Where the controls repeated in every row are placed.
class TDBCtrlPanel : public TCustomPanel {
  VCL_CLASS(TDBCtrlPanel, TCustomPanel)
 public:
  using TCustomPanel::TCustomPanel;
};

class TDBCtrlGrid : public TWinControl {
  VCL_CLASS(TDBCtrlGrid, TWinControl)
 public:
  explicit TDBCtrlGrid(TComponent* AOwner);
  ~TDBCtrlGrid() override;

  data::TDataSource* DataSource() const;
  void SetDataSource(data::TDataSource* source);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int rows);
  int PanelHeight() const { return panelHeight_; }
  void SetPanelHeight(int height);
  TDBCtrlPanel* Panel() const { return panel_; }

  // The window of records shown: the first one's dataset row (0-based), the row of the
  // current record, and the record of each row (-1 for an empty row).
  int TopRecord() const;
  int PanelIndex() const;
  int RowRecord(int row) const;
  // The text a control of the panel showed in a row.
  std::string RowText(int row, const TControl* control) const;
  // A click on a row makes its record the current one.
  void UserClickRow(int row);

  // Before a row is drawn, with the fields on its record (Index: the row).
  std::function<void(TDBCtrlGrid* Sender, int Index)> OnPaintPanel;

  void SetBounds(int left, int top, int width, int height) override;
  // Redraws the rows from the dataset (the link asks for it after every change).
  void Invalidate();

 private:
  struct Impl;
  class Link;
  void Build() const;
  void Layout();
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<Link> link_;
  TDBCtrlPanel* panel_ = nullptr;
  int rowCount_ = 3;
  int panelHeight_ = 72;
  mutable bool dirty_ = true;
  mutable int top_ = 0;
  mutable int current_ = -1;
  mutable std::vector<int> records_;
  mutable std::vector<std::map<const TControl*, std::string>> texts_;
};

}  // namespace vcl
