#include "platform/vcl/Graphics.h"

#include <cstdio>
#include <iterator>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Classes.h"

namespace vcl {
namespace {

// Classic Windows scheme, indexed by the system colour number.
constexpr std::uint32_t kSystemRGB[] = {
    0xC8C8C8, 0x000000, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4, 0x808080, 0x808080,
    0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000, 0xE1FFFF};

struct Named {
  const char* name;
  TColor color;
};
constexpr Named kNames[] = {{"clBlack", clBlack},
                            {"clMaroon", clMaroon},
                            {"clGreen", clGreen},
                            {"clOlive", clOlive},
                            {"clNavy", clNavy},
                            {"clPurple", clPurple},
                            {"clTeal", clTeal},
                            {"clGray", clGray},
                            {"clSilver", clSilver},
                            {"clRed", clRed},
                            {"clLime", clLime},
                            {"clYellow", clYellow},
                            {"clBlue", clBlue},
                            {"clFuchsia", clFuchsia},
                            {"clAqua", clAqua},
                            {"clWhite", clWhite},
                            {"clMoneyGreen", clMoneyGreen},
                            {"clSkyBlue", clSkyBlue},
                            {"clCream", clCream},
                            {"clMedGray", clMedGray},
                            {"clScrollBar", clScrollBar},
                            {"clBackground", clBackground},
                            {"clActiveCaption", clActiveCaption},
                            {"clInactiveCaption", clInactiveCaption},
                            {"clMenu", clMenu},
                            {"clWindow", clWindow},
                            {"clWindowFrame", clWindowFrame},
                            {"clMenuText", clMenuText},
                            {"clWindowText", clWindowText},
                            {"clCaptionText", clCaptionText},
                            {"clActiveBorder", clActiveBorder},
                            {"clInactiveBorder", clInactiveBorder},
                            {"clAppWorkSpace", clAppWorkSpace},
                            {"clHighlight", clHighlight},
                            {"clHighlightText", clHighlightText},
                            {"clBtnFace", clBtnFace},
                            {"clBtnShadow", clBtnShadow},
                            {"clGrayText", clGrayText},
                            {"clBtnText", clBtnText},
                            {"clInactiveCaptionText", clInactiveCaptionText},
                            {"clBtnHighlight", clBtnHighlight},
                            {"cl3DDkShadow", cl3DDkShadow},
                            {"cl3DLight", cl3DLight},
                            {"clInfoText", clInfoText},
                            {"clInfoBk", clInfoBk},
                            {"clNone", clNone},
                            {"clDefault", clDefault}};

}  // namespace

std::uint32_t ColorToRGB(TColor color) {
  auto u = static_cast<std::uint32_t>(color);
  if ((u & 0xFF000000u) == 0xFF000000u) {
    std::uint32_t index = u & 0xFFu;
    return index < std::size(kSystemRGB) ? kSystemRGB[index] : 0;
  }
  return u & 0x00FFFFFFu;
}

std::string ColorToString(TColor color) {
  for (const Named& n : kNames)
    if (n.color == color) return n.name;
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(color));
  return buf;
}

TColor StringToColor(const std::string& text) {
  for (const Named& n : kNames)
    if (SameText(n.name, text)) return n.color;
  try {
    size_t used = 0;
    long long v = 0;
    if (!text.empty() && text[0] == '$')
      v = std::stoll(text.substr(1), &used, 16), ++used;
    else
      v = std::stoll(text, &used, 10);
    if (used == text.size()) return static_cast<TColor>(v);
  } catch (const std::exception&) {
  }
  throw rtl::EConvertError("'" + text + "' não é uma cor válida");
}

}  // namespace vcl
