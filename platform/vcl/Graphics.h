#pragma once
// Colours as the windows write them: BGR integers ($00BBGGRR) and the system colour names.
#include <cstdint>
#include <string>

namespace vcl {

using TColor = std::int32_t;

constexpr TColor SystemColor(int index) {
  return static_cast<TColor>(0xFF000000u | index);
}

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
                 clMedGray = 0xA4A0A0;
constexpr TColor clScrollBar = SystemColor(0), clBackground = SystemColor(1),
                 clActiveCaption = SystemColor(2), clInactiveCaption = SystemColor(3),
                 clMenu = SystemColor(4), clWindow = SystemColor(5), clWindowFrame = SystemColor(6),
                 clMenuText = SystemColor(7), clWindowText = SystemColor(8),
                 clCaptionText = SystemColor(9), clActiveBorder = SystemColor(10),
                 clInactiveBorder = SystemColor(11), clAppWorkSpace = SystemColor(12),
                 clHighlight = SystemColor(13), clHighlightText = SystemColor(14),
                 clBtnFace = SystemColor(15), clBtnShadow = SystemColor(16),
                 clGrayText = SystemColor(17), clBtnText = SystemColor(18),
                 clInactiveCaptionText = SystemColor(19), clBtnHighlight = SystemColor(20),
                 cl3DDkShadow = SystemColor(21), cl3DLight = SystemColor(22),
                 clInfoText = SystemColor(23), clInfoBk = SystemColor(24);
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// The plain $00BBGGRR value of a colour; system colours take the classic desktop scheme, so a
// window looks and tests the same on every machine.
std::uint32_t ColorToRGB(TColor color);
// "clWindow", "clRed" ... or "$00AEFFFF".
std::string ColorToString(TColor color);
// Accepts the names above, "$hex" and decimal; throws rtl::EConvertError otherwise.
TColor StringToColor(const std::string& text);
constexpr TColor RGB(int r, int g, int b) {
  return r | (g << 8) | (b << 16);
}

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// Font of a control: a plain value the control applies when set.
struct TFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;
  TColor Color = clWindowText;
  TFontStyles Style = 0;
  bool operator==(const TFont&) const = default;
};

// Pictures every desktop has (tool-strip actions and the message icons), taken from the
// system's icon theme, or from the window style where the theme has none.
enum class TStockGlyph {
  None,
  New,
  Edit,
  Delete,
  Save,
  Close,
  Ok,
  Cancel,
  Find,
  Filter,
  Print,
  Preview,
  Details,
  Chart,
  Export,
  Mail,
  Error,
  Warning,
  Information,
  Question,
  // Drawn the same on every desktop: the record navigator's and the page arrows.
  First,
  Prior,
  Next,
  Last,
  Insert,
  Remove,
  EditRecord,
  Post,
  CancelEdit,
  Refresh,
  // Moving an entry up or down a list.
  Up,
  Down,
};

}  // namespace vcl
