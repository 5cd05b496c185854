#pragma once
// Labels, edits, memos, buttons, check boxes, radio buttons, combo boxes, group boxes.
#include <memory>
#include <string>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"

namespace vcl {

class TLabel : public TGraphicControl {
  VCL_CLASS(TLabel, TGraphicControl)
 public:
  explicit TLabel(TComponent* AOwner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  // Breaks a caption wider than the label into lines at its blanks.
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool Transparent = true;

 protected:
  void SetTextValue(const std::string& s) override;

 private:
  TAlignment alignment_ = taLeftJustify;
  bool wordWrap_ = false;
};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TCustomEdit : public TWinControl {
  VCL_CLASS(TCustomEdit, TWinControl)
 public:
  explicit TCustomEdit(TComponent* AOwner);
  bool ReadOnly() const { return readOnly_; }
  virtual void SetReadOnly(bool v);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase c);
  void SetPasswordChar(char c);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  virtual void SelectAll();
  // The caret, in characters from the start of the text (a position past the end puts it
  // after the last character); moving it clears the selection.
  virtual int SelStart() const;
  virtual void SetSelStart(int pos);
  void Clear() { SetText(""); }
  // Typing at the keyboard: the edit takes the focus as a Tab gives it and each character is
  // a key (UserTypeChars), so OnChange runs as the text changes.
  virtual void UserType(const std::string& s);
  // Entering the edit from the keyboard or from code selects its text, so what is typed
  // replaces it; a click puts the caret where it clicks.
  bool AutoSelect = true;

  TNotifyEvent OnChange;
  void FocusGivenByShow() override;

 protected:
  void DoEnter() override;
  // For descendants that put another widget behind the edit (memo, spin edit).
  struct NoWidget {};
  TCustomEdit(TComponent* AOwner, NoWidget);
  std::string GetText() const override;
  void SetTextValue(const std::string& s) override;
  TColor DefaultColor() const override { return clWindow; }
  virtual void Changed();
  bool readOnly_ = false;
  TBorderStyle borderStyle_ = bsSingle;
  int maxLength_ = 0;
  TEditCharCase charCase_ = ecNormal;
  bool settingText_ = false;
};

class TEdit : public TCustomEdit {
  VCL_CLASS(TEdit, TCustomEdit)
 public:
  using TCustomEdit::TCustomEdit;
};

class TMemoLines;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomMemo : public TCustomEdit {
  VCL_CLASS(TCustomMemo, TCustomEdit)
 public:
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;
  TStrings* Lines() const;
  // Which scroll bars are always there (none: the text scrolls without them).
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle s);
  void SetReadOnly(bool v) override;
  void SelectAll() override;
  int SelStart() const override;
  void SetSelStart(int pos) override;
  bool WantReturns = true;
  bool WordWrap = true;
  bool WantsReturn() const override { return WantReturns; }

 protected:
  struct RichWidget {};
  TCustomMemo(TComponent* AOwner, RichWidget);
  std::string GetText() const override;
  void SetTextValue(const std::string& s) override;
  std::unique_ptr<TStrings> lines_;
  TScrollStyle scrollBars_ = ssNone;
};

class TMemo : public TCustomMemo {
  VCL_CLASS(TMemo, TCustomMemo)
 public:
  using TCustomMemo::TCustomMemo;
};

class TButtonControl : public TWinControl {
  VCL_CLASS(TButtonControl, TWinControl)
 protected:
  using TWinControl::TWinControl;
};

class TButton : public TButtonControl {
  VCL_CLASS(TButton, TButtonControl)
 public:
  explicit TButton(TComponent* AOwner);
  // Clicking sets the form's ModalResult to this value first (mrOk on an OK button).
  TModalResult ModalResult = mrNone;
  bool Default = false;  // Enter on the form presses it
  bool Cancel = false;   // Esc on the form presses it
  void Click() override;

 protected:
  void SetTextValue(const std::string& s) override;
};

class TBitBtn : public TButton {
  VCL_CLASS(TBitBtn, TButton)
 public:
  using TButton::TButton;
  // The picture beside the caption.
  TStockGlyph Glyph() const { return glyph_; }
  void SetGlyph(TStockGlyph glyph);

 private:
  TStockGlyph glyph_ = TStockGlyph::None;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl {
  VCL_CLASS(TCustomCheckBox, TButtonControl)
 public:
  explicit TCustomCheckBox(TComponent* AOwner);
  bool Checked() const { return state_ == cbChecked; }
  // Like a click: a change runs OnClick.
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  virtual void SetState(TCheckBoxState s);
  bool AllowGrayed = false;
  // The user clicks the box: the state moves on and OnClick runs.
  void Toggle();

 protected:
  void SetTextValue(const std::string& s) override;
  TCheckBoxState state_ = cbUnchecked;
};

class TCheckBox : public TCustomCheckBox {
  VCL_CLASS(TCheckBox, TCustomCheckBox)
 public:
  using TCustomCheckBox::TCustomCheckBox;
};

class TRadioButton : public TButtonControl {
  VCL_CLASS(TRadioButton, TButtonControl)
 public:
  explicit TRadioButton(TComponent* AOwner);
  bool Checked() const;
  // Checking one unchecks its siblings; a change runs OnClick.
  void SetChecked(bool v);

 protected:
  void SetTextValue(const std::string& s) override;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed };

class TCustomComboBox : public TWinControl {
  VCL_CLASS(TCustomComboBox, TWinControl)
 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;
  TStrings* Items() const;
  int ItemIndex() const;
  void SetItemIndex(int index);  // no OnChange, as in a program's own change
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int DropDownCount = 8;
  // The user picks item `index`: ItemIndex moves, OnCloseUp runs, then OnChange or OnSelect.
  void UserSelect(int index);
  // Greyed items cannot be picked (owner-drawn combos with disabled entries).
  void SetItemEnabled(int index, bool enabled);
  bool ItemEnabled(int index) const;
  // The colour an item's text is drawn in (an owner-drawn list greying an entry that may still
  // be picked); clWindowText when never set.
  void SetItemTextColor(int index, TColor color);
  TColor ItemTextColor(int index) const;
  // Per-item value kept beside the text (Delphi's Items.Objects).
  void SetItemData(int index, std::intptr_t data);
  std::intptr_t ItemData(int index) const;

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnCloseUp;
  TNotifyEvent OnDropDown;

 protected:
  // The user picked an item: OnClick, then OnSelect (or OnChange when no OnSelect).
  virtual void Select();
  std::string GetText() const override;
  void SetTextValue(const std::string& s) override;
  TColor DefaultColor() const override { return clWindow; }

 private:
  std::unique_ptr<TStrings> items_;
  TComboBoxStyle style_ = csDropDown;
};

class TComboBox : public TCustomComboBox {
  VCL_CLASS(TComboBox, TCustomComboBox)
 public:
  using TCustomComboBox::TCustomComboBox;
};

class TCustomListBox : public TWinControl {
  VCL_CLASS(TCustomListBox, TWinControl)
 public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;
  TStrings* Items() const;
  int ItemIndex() const;
  void SetItemIndex(int index);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  bool Selected(int index) const;
  void SetSelected(int index, bool v);
  int SelCount() const;

 protected:
  TColor DefaultColor() const override { return clWindow; }

 private:
  std::unique_ptr<TStrings> items_;
  bool multiSelect_ = false;
};

class TListBox : public TCustomListBox {
  VCL_CLASS(TListBox, TCustomListBox)
 public:
  using TCustomListBox::TCustomListBox;
};

class TCustomGroupBox : public TCustomControl {
  VCL_CLASS(TCustomGroupBox, TCustomControl)
 public:
  explicit TCustomGroupBox(TComponent* AOwner);

 protected:
  // The focus the box is given goes on to the items drawn inside it (a radio group's buttons);
  // a box of fields keeps it, as any windowed control does.
  void SetFocusGoesToItems(bool v);
  std::string GetText() const override;
  void SetTextValue(const std::string& s) override;
  void AdjustClientRect(int& left, int& top, int& right, int& bottom) const override;
};

class TGroupBox : public TCustomGroupBox {
  VCL_CLASS(TGroupBox, TCustomGroupBox)
 public:
  using TCustomGroupBox::TCustomGroupBox;
};

}  // namespace vcl
