#include "platform/vcl/DateBox.h"

#include "platform/vcl/QtPeer.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace vcl::detail {

namespace {

bool IsDateKind(char k) {
  return k == 'd' || k == 'M' || k == 'y';
}

// A two-digit year falls within the fifty years either side of this one, as the desktop's
// date conversion takes it.
int FullYear(int twoDigits) {
  const int now = QDate::currentDate().year();
  int year = now / 100 * 100 + twoDigits;
  if (year > now + 50) year -= 100;
  if (year <= now - 50) year += 100;
  return year;
}

// Stops the calendar's Esc: the popup closes and the date stays as it was.
class CalendarKeys : public QObject {
 public:
  explicit CalendarKeys(QFrame* popup) : QObject(popup), popup_(popup) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
      popup_->close();
      return true;
    }
    return false;
  }

 private:
  QFrame* popup_;
};

// The little calendar of the box's button, drawn (the module ships no picture files): a page
// with its red top and a grid of days.
QIcon CalendarIcon() {
  QPixmap page(16, 16);
  page.fill(Qt::transparent);
  QPainter p(&page);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::white);
  p.drawRect(1, 2, 13, 12);
  p.fillRect(2, 3, 12, 3, QColor(200, 40, 40));
  p.setPen(QColor(120, 120, 120));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) p.drawPoint(3 + col * 3, 8 + row * 2);
  return QIcon(page);
}

}  // namespace

std::string InvalidDateMessage(const QString& shown) {
  return "'" + shown.toStdString() + "' não é uma data válida";
}

DateBox::DateBox() {
  QAction* calendario = addAction(CalendarIcon(), QLineEdit::TrailingPosition);
  calendario->setToolTip("Calendário");
  QObject::connect(calendario, &QAction::triggered, this, [this] { OpenCalendar(); });
  QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString&) { TextChanged(); });
  SetFormat("dd/MM/yyyy");
}

DateBox::~DateBox() {
  // The calendar goes first, while the box it gives the focus back to still stands.
  if (calendar_) {
    calendar_->disconnect(this);
    delete calendar_.data();
  }
}

void DateBox::SetFormat(const QString& format) {
  format_ = format;
  sections_.clear();
  QString mask;
  for (int i = 0; i < format.size();) {
    const QChar c = format.at(i);
    char kind = 0;
    switch (c.unicode()) {
      case 'd':
      case 'M':
      case 'y':
      case 'H':
      case 'm':
      case 's':
        kind = static_cast<char>(c.unicode());
        break;
      case 'h':
        kind = 'H';
        break;
      default:
        break;
    }
    int j = i;
    while (j < format.size() && format.at(j) == c) ++j;
    if (kind) {
      sections_.push_back({i, j - i, kind});
      mask += QString(j - i, '9');
    } else {
      for (int k = i; k < j; ++k) {
        if (QString("AaNnXx90Dd#HhBb><!\\;[]{}").contains(c)) mask += '\\';
        mask += c;
      }
    }
    i = j;
  }
  showing_ = true;
  setInputMask(mask + "; ");
  showing_ = false;
  Show(value_);
}

void DateBox::SetValue(const std::optional<QDateTime>& value) {
  value_ = value;
  Show(value);
  textAtEnter_ = text();
}

QString DateBox::ShownText() const {
  bool blank = true;
  for (const Section& s : sections_)
    if (!displayText().mid(s.start, s.length).trimmed().isEmpty()) blank = false;
  return blank ? QString() : displayText().trimmed();
}

std::optional<QDateTime> DateBox::Parse(const QString& shown, bool& blank) const {
  blank = true;
  // A part left blank keeps what the box held (today's, when it held nothing): typing only the
  // day changes only the day.
  const QDate held = value_ ? value_->date() : QDate::currentDate();
  int day = held.day(), month = held.month(), year = held.year(), hour = 0, minute = 0,
      second = 0;
  bool hasDate = false;
  for (const Section& s : sections_) {
    const QString part = shown.mid(s.start, s.length).trimmed();
    if (!part.isEmpty()) blank = false;
    if (IsDateKind(s.kind)) hasDate = true;
    bool ok = true;
    const int n = part.isEmpty() ? -1 : part.toInt(&ok);
    if (!ok || part.contains(' ')) return std::nullopt;
    if (part.isEmpty()) continue;
    switch (s.kind) {
      case 'd':
        day = n;
        break;
      case 'M':
        month = n;
        break;
      case 'y':
        if (part.size() == 2 && s.length == 4)
          year = FullYear(n);
        else if (part.size() == s.length)
          year = n;
        else
          return std::nullopt;
        break;
      case 'H':
        hour = n;
        break;
      case 'm':
        minute = n;
        break;
      case 's':
        second = n;
        break;
    }
  }
  if (blank) return std::nullopt;
  QDate date = held;
  if (hasDate) {
    date = QDate(year, month, day);
    if (!date.isValid()) return std::nullopt;
  }
  QTime time(hour, minute, second);
  if (!time.isValid()) return std::nullopt;
  const bool hasTime = std::any_of(sections_.begin(), sections_.end(),
                                   [](const Section& s) { return !IsDateKind(s.kind); });
  if (!hasTime) time = value_ ? value_->time() : QTime(0, 0);
  return QDateTime(date, time);
}

void DateBox::Show(const std::optional<QDateTime>& value) {
  showing_ = true;
  setText(value ? value->toString(format_) : QString());
  showing_ = false;
}

void DateBox::Accept(const std::optional<QDateTime>& value) {
  if (value == value_) return;
  value_ = value;
  if (OnUserChange) OnUserChange();
}

void DateBox::SetShownText(const QString& text, int cursor) {
  showing_ = true;
  setText(text);
  setCursorPosition(cursor);
  showing_ = false;
}

bool DateBox::Commit() {
  bool blank = false;
  std::optional<QDateTime> typed = Parse(displayText(), blank);
  if (blank) {
    if (allowEmpty_) Accept(std::nullopt);
    Show(value_);
    return true;
  }
  if (!typed) return false;
  Accept(typed);
  Show(value_);
  return true;
}

const DateBox::Section* DateBox::SectionAt(int pos) const {
  for (const Section& s : sections_)
    if (pos >= s.start && pos < s.start + s.length) return &s;
  for (const Section& s : sections_)
    if (pos == s.start + s.length) return &s;
  for (const Section& s : sections_)
    if (s.start > pos) return &s;
  return sections_.empty() ? nullptr : &sections_.back();
}

void DateBox::TextChanged() {
  if (showing_) return;
  if (OnTextEdited) OnTextEdited();
  // A whole date typed is the box's value at once, as the desktop's date box takes it.
  const QString shown = displayText();
  bool blank = false;
  std::optional<QDateTime> typed = Parse(shown, blank);
  // Emptied, a box that may be empty holds no date at once.
  if (blank && allowEmpty_) return Accept(std::nullopt);
  for (const Section& s : sections_)
    if (shown.mid(s.start, s.length).contains(' ')) return;
  if (typed) Accept(typed);
}

void DateBox::Step(int delta) {
  const Section* s = SectionAt(hasSelectedText() ? selectionStart() : cursorPosition());
  if (!s) return;
  bool blank = false;
  std::optional<QDateTime> base = Parse(displayText(), blank);
  if (!base) base = value_;
  QDateTime v = base ? *base : QDateTime(QDate::currentDate(), QTime(0, 0));
  // An empty box starts at today; a date steps the part under the caret.
  if (base) {
    switch (s->kind) {
      case 'd':
        v = v.addDays(delta);
        break;
      case 'M':
        v = v.addMonths(delta);
        break;
      case 'y':
        v = v.addYears(delta);
        break;
      case 'H':
        v = v.addSecs(3600 * delta);
        break;
      case 'm':
        v = v.addSecs(60 * delta);
        break;
      case 's':
        v = v.addSecs(delta);
        break;
    }
  }
  const int start = s->start, length = s->length;
  Show(v);
  Accept(v);
  setSelection(start, length);
}

void DateBox::Separator() {
  const int pos = hasSelectedText() ? selectionStart() : cursorPosition();
  const Section* s = SectionAt(pos);
  if (!s) return;
  // Right after a part that filled and moved on: the separator is there already.
  if (pos == s->start && s != &sections_.front()) return;
  QString shown = displayText();
  const QString typed = shown.mid(s->start, pos - s->start).trimmed();
  if (s->length == 2 && typed.size() == 1) {
    shown.replace(s->start, 2, "0" + typed);
    showing_ = true;
    setText(shown);
    showing_ = false;
  }
  const auto next = static_cast<size_t>(s - sections_.data()) + 1;
  setCursorPosition(next < sections_.size() ? sections_[next].start : s->start + s->length);
  TextChanged();
}

void DateBox::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  if (!isReadOnly()) {
    if ((e->key() == Qt::Key_Down && mods == Qt::AltModifier) ||
        (e->key() == Qt::Key_F4 && mods == Qt::NoModifier)) {
      OpenCalendar();
      return;
    }
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && mods == Qt::NoModifier) {
      Step(e->key() == Qt::Key_Up ? 1 : -1);
      return;
    }
    const QString t = e->text();
    if (t.size() == 1 && QString("/:.- ").contains(t.at(0)) && !(mods & Qt::ControlModifier)) {
      Separator();
      return;
    }
    if (e->key() == Qt::Key_Escape && EditedSinceEnter()) {
      showing_ = true;
      setText(textAtEnter_);
      showing_ = false;
      TextChanged();
      selectAll();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

void DateBox::focusInEvent(QFocusEvent* e) {
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
    textAtEnter_ = text();
  QLineEdit::focusInEvent(e);
  // Entered from the keyboard (or from code) the whole date is selected, so typing replaces it.
  if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::ActiveWindowFocusReason &&
      e->reason() != Qt::PopupFocusReason && !EnteringByMouse())
    selectAll();
}

void DateBox::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  // A click past what is typed puts the caret at the first blank place of the mask, where
  // the next digit goes (in an empty box, its start): digits typed after it are not lost.
  if (hasSelectedText()) return;
  const QString shown = displayText();
  for (const Section& s : sections_)
    for (int i = s.start; i < s.start + s.length && i < shown.size(); ++i)
      if (shown.at(i) == ' ') {
        if (cursorPosition() > i) setCursorPosition(i);
        return;
      }
}

void DateBox::OpenCalendar() {
  if (isReadOnly() || !isEnabled()) return;
  if (calendar_) return;
  auto* popup = new QFrame(this, Qt::Popup);
  calendar_ = popup;
  popup->setAttribute(Qt::WA_DeleteOnClose);
  popup->setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(popup);
  layout->setContentsMargins(1, 1, 1, 1);
  auto* calendar = new QCalendarWidget(popup);
  calendar->setGridVisible(true);
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  layout->addWidget(calendar);
  bool blank = false;
  std::optional<QDateTime> shown = Parse(displayText(), blank);
  if (!shown) shown = value_;
  calendar->setSelectedDate(shown ? shown->date() : QDate::currentDate());
  auto pick = [this, popup](QDate d) {
    const QDateTime v(d, value_ ? value_->time() : QTime(0, 0));
    Show(v);
    Accept(v);
    popup->close();
  };
  QObject::connect(calendar, &QCalendarWidget::activated, popup, pick);
  QObject::connect(calendar, &QCalendarWidget::clicked, popup, pick);
  calendar->installEventFilter(new CalendarKeys(popup));
  for (QWidget* child : calendar->findChildren<QWidget*>())
    child->installEventFilter(new CalendarKeys(popup));
  QObject::connect(popup, &QObject::destroyed, this, [this] {
    setFocus(Qt::PopupFocusReason);
    selectAll();
    if (OnCalendarClosed) OnCalendarClosed();
  });
  popup->adjustSize();
  popup->move(mapToGlobal(QPoint(0, height())));
  popup->show();
  calendar->setFocus(Qt::PopupFocusReason);
}

}  // namespace vcl::detail
