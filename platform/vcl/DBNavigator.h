#pragma once
// The navigator: a bar of buttons that move through and change the records of a data source.
#include <array>
#include <functional>
#include <memory>

#include "platform/data/DB.h"
#include "platform/vcl/ExtCtrls.h"

namespace vcl {

enum TNavigateBtn {
  nbFirst,
  nbPrior,
  nbNext,
  nbLast,
  nbInsert,
  nbDelete,
  nbEdit,
  nbPost,
  nbCancel,
  nbRefresh
};
constexpr int NavigateBtnCount = nbRefresh + 1;
using TNavButtonSet = unsigned;  // bit (1 << TNavigateBtn)
constexpr TNavButtonSet nbAll = (1u << NavigateBtnCount) - 1;

class TDBNavigator : public TCustomPanel {
  VCL_CLASS(TDBNavigator, TCustomPanel)
 public:
  explicit TDBNavigator(TComponent* AOwner);
  ~TDBNavigator() override;

  data::TDataSource* DataSource() const;
  void SetDataSource(data::TDataSource* source);

  TNavButtonSet VisibleButtons() const { return visible_; }
  void SetVisibleButtons(TNavButtonSet buttons);
  // Delete asks "Excluir registro?" first.
  bool ConfirmDelete = true;

  TSpeedButton* Buttons(TNavigateBtn button) const { return buttons_[static_cast<size_t>(button)]; }
  // What a click on the button does (a disabled button does nothing).
  void BtnClick(TNavigateBtn button);

  // Before the action; Abort() in it cancels the action silently.
  std::function<void(TObject* Sender, TNavigateBtn Button)> BeforeAction;
  // After the action.
  std::function<void(TObject* Sender, TNavigateBtn Button)> OnClick;

  // Enables the buttons for the dataset's state and position (the link calls it).
  void UpdateButtons();
  // The visible buttons share the width.
  void SetBounds(int left, int top, int width, int height) override;

 private:
  void Layout();
  class Link;
  std::unique_ptr<Link> link_;
  std::array<TSpeedButton*, NavigateBtnCount> buttons_{};
  TNavButtonSet visible_ = nbAll;
};

}  // namespace vcl
