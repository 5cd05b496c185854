#include "platform/vcl/NumEdit.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <charconv>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/vcl/QtPeer.h"

namespace vcl {

using detail::Dispatch;
using detail::Q;
using detail::S;
using detail::WidgetOf;

namespace {

constexpr char16_t kSelectAll = 1, kBack = 8, kCopy = 3, kPaste = 22, kCut = 24;
// The line edit's own space between frame and text, on either side.
constexpr int kTextMargin = 2;

char16_t DecimalChar() {
  return static_cast<unsigned char>(rtl::FormatSettings().DecimalSeparator);
}

// The line edit paints its own text only while the control has the focus; otherwise the
// control's formatted value is drawn in its place.
class NumLineEdit : public QLineEdit {
 public:
  explicit NumLineEdit(TNumEdit* owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (owner_->Focused() || hasFocus()) {
      QLineEdit::paintEvent(e);
      return;
    }
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    QMargins m = textMargins();
    r = r.marginsRemoved(m).adjusted(kTextMargin, 0, -kTextMargin, 0);
    if (!isEnabled()) p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    Qt::Alignment a = owner_->Alignment() == taRightJustify ? Qt::AlignRight
                      : owner_->Alignment() == taCenter     ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
    p.setClipRect(r);
    p.drawText(r, static_cast<int>(a | Qt::AlignVCenter), Q(owner_->DisplayText()));
  }

 public:
  // No horizontal scrolling: a text is accepted only while it fits between the margins.
  bool Fits(const QString& text) const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    int room = r.marginsRemoved(textMargins()).width() - 2 * kTextMargin - 1;  // and the caret
    return fontMetrics().horizontalAdvance(text) <= room;
  }

 protected:
  // Whatever the user does to the text (keys, paste from the menu or the mouse, a drop), an
  // edit that leaves it wider than the box is taken back.
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::ContextMenu:
      case QEvent::Drop:
      case QEvent::MouseButtonRelease:
      case QEvent::InputMethod:
        break;
      default:
        return QLineEdit::event(e);
    }
    const QString before = text();
    const int caret = cursorPosition();
    const int selStart = selectionStart();
    const int selLength = static_cast<int>(selectedText().size());
    bool handled = QLineEdit::event(e);
    if (text() != before && !Fits(text())) {
      setText(before);
      if (selLength > 0)
        setSelection(selStart, selLength);
      else
        setCursorPosition(caret);
      Beep();
    }
    return handled;
  }

  void mousePressEvent(QMouseEvent* e) override {
    bool had = hasFocus();
    QLineEdit::mousePressEvent(e);
    if (!had && e->button() == Qt::LeftButton) selectAll();
  }

 private:
  TNumEdit* owner_;
};

}  // namespace

TNumEdit::TNumEdit(TComponent* AOwner) : TCustomEdit(AOwner, NoWidget{}) {
  auto* e = new NumLineEdit(this);
  AttachPeer(new detail::Peer(this, e));
  QObject::connect(e, &QLineEdit::textEdited, e, [this, e](const QString& text) {
    // An edit past the right edge is about to be taken back: no change to report.
    if (!e->Fits(text)) return;
    Dispatch(this, [this] { Changed(); });
  });
  SetAlignment(taRightJustify);
}

void TNumEdit::SetAlignment(TAlignment a) {
  FAlignment = a;
  Qt::Alignment qa = a == taRightJustify ? Qt::AlignRight
                     : a == taCenter     ? Qt::AlignHCenter
                                         : Qt::AlignLeft;
  auto* le = WidgetOf<QLineEdit>(this);
  le->setAlignment(qa | Qt::AlignVCenter);
  if (Focused()) le->selectAll();
  le->update();
}

void TNumEdit::SetDecimals(std::uint8_t d) {
  FDecimals = d;
  SetValue(Value());
}

void TNumEdit::SetShowSeparator(bool v) {
  FShowSeparator = v;
  WidgetOf<QLineEdit>(this)->update();
}

long double TNumEdit::Value() const {
  std::string text = GetText();
  if (!Name().empty() && text == Name()) return 0;
  const char dec = rtl::FormatSettings().DecimalSeparator;
  std::string collected = "0";
  bool separator = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      collected += c;
    } else if (c == dec && !separator) {
      collected += '.';
      separator = true;
    }
  }
  if (collected.back() == '.') collected.pop_back();
  double v = 0;
  std::from_chars(collected.data(), collected.data() + collected.size(), v);
  if (collected != "0" && !text.empty() && text[0] == '-') v = -v;
  return v;
}

std::string TNumEdit::FormatValue(long double v, int decimals, bool thousands) {
  const rtl::TFormatSettings& fs = rtl::FormatSettings();
  char buf[128];
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed,
                         decimals);
  std::string s(buf, r.ptr);
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.erase(0, 1);
  std::string::size_type point = s.find('.');
  std::string integer = s.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : s.substr(point + 1);
  if (thousands) {
    std::string grouped;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
      if (i > 0 && (n - i) % 3 == 0) grouped += fs.ThousandSeparator;
      grouped += integer[static_cast<size_t>(i)];
    }
    integer = grouped;
  }
  std::string out = negative ? "-" : "";
  out += integer;
  if (!fraction.empty()) out += fs.DecimalSeparator + fraction;
  return out;
}

void TNumEdit::SetValue(long double v) {
  SetText(FormatValue(v, FDecimals, false));
  auto* le = WidgetOf<QLineEdit>(this);
  if (Focused()) le->selectAll();
  le->update();
}

std::string TNumEdit::DisplayText() const {
  return FormatValue(Value(), FDecimals, FShowSeparator);
}

int TNumEdit::SelStart() const {
  auto* le = WidgetOf<QLineEdit>(this);
  return le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
}

void TNumEdit::SetSelStart(int pos) {
  WidgetOf<QLineEdit>(this)->setCursorPosition(pos);
}

int TNumEdit::SelLength() const {
  return static_cast<int>(WidgetOf<QLineEdit>(this)->selectedText().size());
}

bool TNumEdit::AllSelected() const {
  auto* le = WidgetOf<QLineEdit>(this);
  return le->selectedText().size() == le->text().size();
}

void TNumEdit::Refused(char16_t& key) {
  key = 0;
  Beep();
}

void TNumEdit::DoEnter() {
  SetText(FormatValue(Value(), FDecimals, false));
  TCustomEdit::DoEnter();
  WidgetOf<QLineEdit>(this)->selectAll();
}

void TNumEdit::DoExit() {
  long double v = Value();
  bool ranged = !(FMinValue == 0 && FMaxValue == 0);
  auto* le = WidgetOf<QLineEdit>(this);
  if (!ranged || (FMinValue <= v && v <= FMaxValue)) {
    le->update();
    TCustomEdit::DoExit();
    return;
  }
  if (OnOutOfRange)
    OnOutOfRange(this);
  else
    Beep();
  le->selectAll();
  le->setFocus();
  // Keeps the focus here: the form leaves its active control as it was.
  rtl::Abort();
}

void TNumEdit::DoKeyPress(char16_t& key) {
  TCustomEdit::DoKeyPress(key);
  if (!key) return;
  auto* le = WidgetOf<QLineEdit>(this);
  const char16_t dec = DecimalChar();
  if (key == u',' || key == u'.') key = dec;
  const bool digit = key >= u'0' && key <= u'9';
  const bool allowed = digit || key == u'-' || key == dec || key == kBack || key == kCopy ||
                       key == kPaste || key == kCut || key == kSelectAll;
  if (!allowed || (key == dec && FDecimals == 0)) return Refused(key);
  if (Value() < 0 && le->cursorPosition() == 0 && !le->hasSelectedText() && key != u'-')
    return Refused(key);

  QString text = le->text();
  const int caret = le->cursorPosition();
  auto rewrite = [&](const QString& t, int pos) {
    SetText(S(t));
    le->setCursorPosition(pos);
  };
  auto* box = static_cast<NumLineEdit*>(le);

  if (key == u'-') {
    if (AllSelected()) return;  // replaces the selection like any character
    key = 0;
    long double v = Value();
    if (v > 0 && !box->Fits(QChar(u'-') + text)) return Refused(key);
    if (v > 0)
      rewrite(QChar(u'-') + text, caret + 1);
    else if (v < 0)
      rewrite(text.mid(1), caret > 0 ? caret - 1 : 0);
    return;
  }

  if (key == dec) {
    const int at = static_cast<int>(text.indexOf(QChar(dec)));
    if (at >= 0 && !AllSelected()) {
      key = 0;
      le->setCursorPosition(at + 1);
      return;
    }
    if (!AllSelected() && text.size() - caret > FDecimals)
      rewrite(text.left(caret + FDecimals), caret);
    return;
  }

  if (digit) {
    const int at = static_cast<int>(text.indexOf(QChar(dec)));
    if (at >= 0 && caret > at && text.size() - at - 1 >= FDecimals && !le->hasSelectedText()) {
      if (caret < text.size())
        rewrite(text.left(text.size() - 1), caret);
      else
        Refused(key);
    }
  }
}

}  // namespace vcl
