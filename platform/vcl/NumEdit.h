#pragma once
// Edit box for numbers: while focused it holds the number as plain text with a fixed count
// of decimals; without the focus it shows the value itself, with thousands separators when
// asked. Filters the keys typed, toggles the sign with "-" and can keep the focus while the
// value is outside a range.
#include <cstdint>
#include <string>

#include "platform/vcl/StdCtrls.h"

namespace vcl {

class TNumEdit : public TCustomEdit {
  VCL_CLASS(TNumEdit, TCustomEdit)
 public:
  explicit TNumEdit(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment a);
  std::uint8_t Decimals() const { return FDecimals; }
  // Rewrites the current value with the new count of decimals.
  void SetDecimals(std::uint8_t d);
  long double MaxValue() const { return FMaxValue; }
  void SetMaxValue(long double v) { FMaxValue = v; }
  long double MinValue() const { return FMinValue; }
  void SetMinValue(long double v) { FMinValue = v; }
  bool ShowSeparator() const { return FShowSeparator; }
  void SetShowSeparator(bool v);

  // Digits and the first decimal separator of the text; a leading "-" negates.
  long double Value() const;
  void SetValue(long double v);

  // Caret and selection of the edit box (characters).
  int SelStart() const override;
  void SetSelStart(int pos) override;
  int SelLength() const;

  // What the box shows while it does not have the focus.
  std::string DisplayText() const;
  // The value in fixed notation with `decimals` decimals, optionally grouped in thousands,
  // with the current format settings' separators.
  static std::string FormatValue(long double v, int decimals, bool thousands);

  // Value outside [MinValue, MaxValue] when leaving; without a handler the box beeps.
  TNotifyEvent OnOutOfRange;

  void DoEnter() override;
  void DoExit() override;
  void DoKeyPress(char16_t& key) override;

 private:
  bool AllSelected() const;
  void Refused(char16_t& key);

  TAlignment FAlignment = taRightJustify;
  std::uint8_t FDecimals = 2;
  long double FMaxValue = 0;
  long double FMinValue = 0;
  bool FShowSeparator = true;
};

}  // namespace vcl
