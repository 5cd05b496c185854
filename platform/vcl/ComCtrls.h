#pragma once
// Page controls, tool bars, progress bars, date and time pickers, the coloured log, masked and
// spin edits.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/vcl/ExtCtrls.h"

namespace vcl {

class TPageControl;

class TTabSheet : public TWinControl {
  VCL_CLASS(TTabSheet, TWinControl)
 public:
  explicit TTabSheet(TComponent* AOwner);
  TPageControl* PageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* pc);
  void SetParent(TWinControl* parent) override;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);
  int PageIndex() const;
  void SetPageIndex(int index);
  int TabIndex() const;  // among the visible tabs; -1 when hidden
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

 protected:
  using TControl::SetVisibleFlag;
  std::string GetText() const override { return text_; }
  void SetTextValue(const std::string& s) override;

 private:
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
  friend class TPageControl;
};

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl {
  VCL_CLASS(TPageControl, TWinControl)
 public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
  TTabSheet* ActivePage() const { return active_; }
  // A program's change: no OnChanging/OnChange (as in Delphi).
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  // The user clicks a tab: the page control takes the focus (the control left runs its exit),
  // OnChanging may refuse, then OnChange.
  bool UserSelectTab(TTabSheet* page);
  // What a click on a tab does.
  bool SelectTabClicked(TTabSheet* page);
  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

  // Sheet plumbing.
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void MovePage(TTabSheet* page, int index);
  void SyncTabs();

 private:
  void ShowActive();
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
  bool syncing_ = false;
};

// A strip of buttons laid side by side in the order of their Left.
class TToolBar : public TWinControl {
  VCL_CLASS(TToolBar, TWinControl)
 public:
  explicit TToolBar(TComponent* AOwner);
  int ButtonWidth = 70;
  int ButtonHeight = 26;
  void ChildChanged(TControl* child) override;
  // Visible children from left to right.
  std::vector<TControl*> Ordered() const;

 private:
  void Pack();
  bool packing_ = false;
  std::vector<std::pair<TControl*, unsigned>> moved_;
  unsigned moveCount_ = 0;
};

class TProgressBar : public TWinControl {
  VCL_CLASS(TProgressBar, TWinControl)
 public:
  explicit TProgressBar(TComponent* AOwner);
  int Min() const;
  int Max() const;
  void SetMin(int v);
  void SetMax(int v);
  int Position() const;
  void SetPosition(int v);
  int Step = 10;
  void StepIt() { SetPosition(Position() + Step); }
  void StepBy(int delta) { SetPosition(Position() + delta); }
};

enum TDateTimeKind { dtkDate, dtkTime };

class TDateTimePicker : public TWinControl {
  VCL_CLASS(TDateTimePicker, TWinControl)
 public:
  explicit TDateTimePicker(TComponent* AOwner);
  TDateTimeKind Kind() const { return kind_; }
  void SetKind(TDateTimeKind k);
  // 0 for a box left empty (one that may be: the data-aware and the grid pack's).
  rtl::TDateTime DateTime() const;
  void SetDateTime(rtl::TDateTime v);  // no OnChange, as a program's change
  rtl::TDateTime Date() const { return rtl::DateOf(DateTime()); }
  void SetDate(rtl::TDateTime d);
  double Time() const { return rtl::TimeOf(DateTime()); }
  void SetTime(double t);
  // "dd/MM/yyyy", "HH:mm" (Qt's display letters); empty for the default of the kind.
  void SetFormat(const std::string& format);
  // The clerk changed the date: typed a whole one, stepped it with the arrows, picked it in the
  // calendar, or left the box with a new one.
  TNotifyEvent OnChange;
  // The calendar closed.
  TNotifyEvent OnCloseUp;
  void FocusGivenByShow() override;
  bool WantsEscape() const override;

 protected:
  TColor DefaultColor() const override { return clWindow; }
  // What the box shows.
  std::string GetText() const override;
  void DoEnter() override;
  // What is typed becomes the value; a text that is no date keeps the focus here.
  void DoExit() override;
  void TakeTypedValue();
  // A box that may be left empty: its date is then 0.
  void SetAllowEmpty(bool allow);
  bool IsEmpty() const;
  virtual void UserChanged();
  virtual void UserEdited() {}

 private:
  TDateTimeKind kind_ = dtkDate;
  bool allowEmpty_ = false;
};

// A masked edit. Masks use Delphi's letters ("!99/99/0000;1;_", "LLL 0A00;0;_").
class TCustomMaskEdit : public TCustomEdit {
  VCL_CLASS(TCustomMaskEdit, TCustomEdit)
 public:
  using TCustomEdit::TCustomEdit;
  std::string EditMask() const { return mask_; }
  void SetEditMask(const std::string& mask);
  // The text as shown, literals and blanks included.
  std::string EditText() const;

 protected:
  // Without the mask's literals when the mask says not to keep them.
  std::string GetText() const override;
  void DoEnter() override;

 private:
  std::string mask_;
  bool saveLiterals_ = true;
  char blank_ = '_';
  std::string literalMap_;  // 'L' for literal positions of the displayed text
};

class TMaskEdit : public TCustomMaskEdit {
  VCL_CLASS(TMaskEdit, TCustomMaskEdit)
 public:
  using TCustomMaskEdit::TCustomMaskEdit;
};

// Delphi's mask letters turned into Qt's input mask (exposed for tests).
std::string QtInputMaskFromEditMask(const std::string& editMask);

class TSpinEdit : public TCustomEdit {
  VCL_CLASS(TSpinEdit, TCustomEdit)
 public:
  explicit TSpinEdit(TComponent* AOwner);
  int Value() const;
  void SetValue(int v);
  int MinValue() const;
  int MaxValue() const;
  void SetMinValue(int v);
  void SetMaxValue(int v);
  void SetIncrement(int v);
  void SetReadOnly(bool v) override;

 protected:
  std::string GetText() const override;
  void SetTextValue(const std::string& s) override;
};

struct TTextAttributes {
  TColor Color = clWindowText;
  TFontStyles Style = 0;
};

// A log of coloured lines: set SelAttributes, then Lines()->Add.
class TCustomRichEdit : public TCustomMemo {
  VCL_CLASS(TCustomRichEdit, TCustomMemo)
 public:
  explicit TCustomRichEdit(TComponent* AOwner);
  ~TCustomRichEdit() override;
  TTextAttributes& SelAttributes() { return selAttributes_; }
  // Adds a line in the given colour and style (SelAttributes left as they were).
  void AddLine(const std::string& text, TColor color, TFontStyles style = 0);
  // Colour and style of line `index` as shown.
  TTextAttributes LineAttributes(int index) const;
  void SetReadOnly(bool v) override;
  void SelectAll() override;

 protected:
  std::string GetText() const override;
  void SetTextValue(const std::string& s) override;

 private:
  TTextAttributes selAttributes_;
};

class TRichEdit : public TCustomRichEdit {
  VCL_CLASS(TRichEdit, TCustomRichEdit)
 public:
  using TCustomRichEdit::TCustomRichEdit;
};

}  // namespace vcl

namespace vcl {

class TListView;

// One row of a list view: Caption in the first column, SubItems in the next ones.
class TListItem {
 public:
  std::string Caption() const;
  void SetCaption(const std::string& s);
  std::string SubItem(int index) const;
  int SubItemCount() const;
  void AddSubItem(const std::string& s);
  void SetSubItem(int index, const std::string& s);
  bool Checked() const;
  void SetChecked(bool v);
  bool Selected() const;
  void SetSelected(bool v);
  std::intptr_t Data = 0;
  int Index() const;

 private:
  friend class TListView;
  TListView* view_ = nullptr;
  void* item_ = nullptr;  // the row widget item, owned by the list
};

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

class TListView : public TWinControl {
  VCL_CLASS(TListView, TWinControl)
 public:
  explicit TListView(TComponent* AOwner);
  ~TListView() override;
  void AddColumn(const std::string& caption, int width = 80);
  int ColumnCount() const;
  TListItem* AddItem(const std::string& caption);
  int Count() const { return static_cast<int>(items_.size()); }
  TListItem* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
  void Delete(int index);
  void Clear();
  // The focused row (first selected), nullptr when none.
  TListItem* Selected() const;
  int SelCount() const;
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool v);
  TViewStyle ViewStyle = vsReport;
  // The user clicks a row (OnSelectItem, then OnClick).
  void UserClickItem(int index);
  std::function<void(TObject* Sender, TListItem* Item, bool Selected)> OnSelectItem;

 private:
  std::vector<std::unique_ptr<TListItem>> items_;
  int columns_ = 0;
  bool multiSelect_ = false;
  bool checkboxes_ = false;
};

}  // namespace vcl
