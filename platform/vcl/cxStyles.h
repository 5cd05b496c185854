#pragma once
// The grid pack's styles: a style is a fill colour, a text colour and a font, each set or left to
// the element it draws; a style sheet names the style of each element of a table view (content,
// even and odd rows, selection, header, footer, group rows ...); a style repository owns styles
// and sheets by name, so that many windows draw their grids alike.
#include <string>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Graphics.h"

namespace vcl {

enum TcxStyleValue : unsigned { svColor = 1, svFont = 2, svTextColor = 4 };
using TcxStyleValues = unsigned;

class TcxStyle : public TComponent {
  VCL_CLASS(TcxStyle, TComponent)
 public:
  explicit TcxStyle(TComponent* AOwner) : TComponent(AOwner) {}
  TColor Color() const { return color_; }
  void SetColor(TColor c) {
    color_ = c;
    assigned_ |= svColor;
  }
  TColor TextColor() const { return textColor_; }
  void SetTextColor(TColor c) {
    textColor_ = c;
    assigned_ |= svTextColor;
  }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& f) {
    font_ = f;
    assigned_ |= svFont;
  }
  // Which of the three the style sets; the others are the element's own.
  TcxStyleValues AssignedValues() const { return assigned_; }

 private:
  TColor color_ = clWindow;
  TColor textColor_ = clWindowText;
  TFont font_;
  TcxStyleValues assigned_ = 0;
};

// The style of each element of a table view; nullptr leaves an element as the grid draws it.
// Even and odd rows count from the first row shown (index 0, even); their styles lay over the
// content style.
struct TcxGridTableViewStyles {
  TcxStyle* Content = nullptr;
  TcxStyle* ContentEven = nullptr;
  TcxStyle* ContentOdd = nullptr;
  TcxStyle* Inactive = nullptr;   // the selection while the grid has not the focus
  TcxStyle* Selection = nullptr;  // the selection while it has
  TcxStyle* Footer = nullptr;
  TcxStyle* Group = nullptr;       // group rows
  TcxStyle* GroupByBox = nullptr;  // the panel that takes columns to group by
  TcxStyle* Header = nullptr;      // column headers
  TcxStyle* Indicator = nullptr;   // the row indicator column
  TcxStyle* Preview = nullptr;     // preview lines under a row
  TcxStyle* BandHeader = nullptr;  // banded views only
};

class TcxGridTableViewStyleSheet : public TComponent {
  VCL_CLASS(TcxGridTableViewStyleSheet, TComponent)
 public:
  explicit TcxGridTableViewStyleSheet(TComponent* AOwner) : TComponent(AOwner) {}
  TcxGridTableViewStyles Styles;
};

// The sheet of banded views: the same elements and the band headers.
class TcxGridBandedTableViewStyleSheet : public TcxGridTableViewStyleSheet {
  VCL_CLASS(TcxGridBandedTableViewStyleSheet, TcxGridTableViewStyleSheet)
 public:
  using TcxGridTableViewStyleSheet::TcxGridTableViewStyleSheet;
};

class TcxStyleRepository : public TComponent {
  VCL_CLASS(TcxStyleRepository, TComponent)
 public:
  explicit TcxStyleRepository(TComponent* AOwner) : TComponent(AOwner) {}
  // Owned by the repository under the name given.
  TcxStyle* CreateStyle(const std::string& name);
  template <class Sheet>
  Sheet* CreateStyleSheet(const std::string& name) {
    auto* s = new Sheet(this);
    s->SetName(name);
    return s;
  }
  // By name, letter case ignored; nullptr when the repository holds none.
  TcxStyle* Style(const std::string& name) const { return Find<TcxStyle>(name); }
  TcxGridTableViewStyleSheet* StyleSheet(const std::string& name) const {
    return Find<TcxGridTableViewStyleSheet>(name);
  }
};

}  // namespace vcl
