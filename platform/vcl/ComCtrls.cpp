#include "platform/vcl/ComCtrls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/DateBox.h"
#include "platform/vcl/QtPeer.h"

namespace vcl {

using detail::Dispatch;
using detail::Q;
using detail::S;
using detail::WidgetOf;

// ---- tab sheets and page control

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  AttachPeer(new detail::Peer(this, new QWidget()));
}

void TTabSheet::SetParent(TWinControl* parent) {
  if (pageControl_ && parent != pageControl_) pageControl_->RemovePage(this);
  TWinControl::SetParent(parent);
  if (auto* pc = dynamic_cast<TPageControl*>(parent); pc && pc != pageControl_) {
    pageControl_ = pc;
    pc->InsertPage(this);
  }
}

void TTabSheet::SetPageControl(TPageControl* pc) {
  SetParent(pc);
}

void TTabSheet::SetTextValue(const std::string& s) {
  text_ = s;
  if (pageControl_) pageControl_->SyncTabs();
}

void TTabSheet::SetTabVisible(bool v) {
  tabVisible_ = v;
  if (pageControl_) pageControl_->SyncTabs();
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  for (int i = 0; i < pageControl_->PageCount(); ++i)
    if (pageControl_->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::SetPageIndex(int index) {
  if (pageControl_) pageControl_->MovePage(this, index);
}

int TTabSheet::TabIndex() const {
  if (!pageControl_ || !tabVisible_) return -1;
  int n = 0;
  for (int i = 0; i < pageControl_->PageCount(); ++i) {
    if (pageControl_->Pages(i) == this) return n;
    if (pageControl_->Pages(i)->TabVisible()) ++n;
  }
  return -1;
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
  auto* t = new QTabWidget();
  AttachPeer(new detail::Peer(this, t));
  SetTabStop(true);
  QObject::connect(t, &QTabWidget::currentChanged, t, [this](int index) {
    if (syncing_ || index < 0 || index >= PageCount()) return;
    TTabSheet* wanted = pages_[static_cast<size_t>(index)];
    ShowActive();  // back to the current page until OnChanging agrees
    Dispatch(this, [this, wanted] { SelectTabClicked(wanted); });
  });
}

TPageControl::~TPageControl() {
  // The tab widget goes with the base class and reports its tabs going as tab changes: by
  // then this part of us is gone.
  if (Peer() && Peer()->widget) Peer()->widget->blockSignals(true);
  // The sheets go with the base class; they must not call back into this part of us.
  for (TTabSheet* p : pages_) p->pageControl_ = nullptr;
  pages_.clear();
  active_ = nullptr;
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  page->SetVisibleFlag(false);
  SyncTabs();
  if (!active_ && page->TabVisible()) SetActivePage(page);
}

void TPageControl::RemovePage(TTabSheet* page) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
  page->pageControl_ = nullptr;
  if (active_ == page) active_ = nullptr;
  SyncTabs();
}

void TPageControl::MovePage(TTabSheet* page, int index) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
  index = std::clamp(index, 0, PageCount());
  pages_.insert(pages_.begin() + index, page);
  SyncTabs();
}

void TPageControl::SyncTabs() {
  auto* t = WidgetOf<QTabWidget>(this);
  syncing_ = true;
  // The tabs are taken out and put back only when the pages are no longer theirs, in their
  // order: a caption or a tab shown or hidden is changed in place.
  const int n = static_cast<int>(pages_.size());
  int kept = 0;
  while (kept < n && kept < t->count() &&
         t->widget(kept) == pages_[static_cast<size_t>(kept)]->Peer()->widget)
    ++kept;
  while (t->count() > kept) t->removeTab(t->count() - 1);
  for (int i = 0; i < n; ++i) {
    TTabSheet* p = pages_[static_cast<size_t>(i)];
    const QString texto = Q(p->text_);
    if (i >= kept)
      t->addTab(p->Peer()->widget, texto);
    else if (t->tabText(i) != texto)
      t->setTabText(i, texto);
    if (t->isTabVisible(i) != p->TabVisible()) t->setTabVisible(i, p->TabVisible());
  }
  syncing_ = false;
  // Hiding the tab of the active page moves to the next page that shows its tab.
  if (active_ && !active_->TabVisible()) {
    TTabSheet* next = nullptr;
    for (TTabSheet* p : pages_)
      if (p->TabVisible()) {
        next = p;
        break;
      }
    SetActivePage(next);
    return;
  }
  ShowActive();
}

void TPageControl::ShowActive() {
  auto* t = WidgetOf<QTabWidget>(this);
  syncing_ = true;
  int i = active_ ? active_->PageIndex() : -1;
  if (i >= 0) t->setCurrentIndex(i);
  syncing_ = false;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->pageControl_ != this) return;
  if (page == active_) return;
  // The focus on the page that goes moves to the page control first, as the VCL's page change
  // does: the control left runs its exit (a refusal keeps the page), and the window system does
  // not hand the focus to the first control of the new page.
  TForm* form = GetParentForm(this);
  auto onPage = [&](TWinControl* c) {
    for (const TControl* p = c; p; p = p->Parent())
      if (p == active_) return true;
    return false;
  };
  if (form && active_ && form->ActiveControl() && onPage(form->ActiveControl()) && CanFocus()) {
    try {
      form->SetActiveControl(this);
    } catch (...) {
      ShowActive();
      throw;
    }
    if (onPage(form->ActiveControl())) {
      ShowActive();
      return;
    }
  }
  TTabSheet* old = active_;
  active_ = page;
  // As in the VCL only the active page is Visible, so controls on other pages cannot focus.
  if (old) old->SetVisibleFlag(false);
  if (page) page->SetVisibleFlag(true);
  ShowActive();
  if (old && old->OnHide) old->OnHide(old);
  if (page && page->OnShow) page->OnShow(page);
}

int TPageControl::ActivePageIndex() const {
  return active_ ? active_->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr);
}

bool TPageControl::UserSelectTab(TTabSheet* page) {
  detail::HandsOn(this);
  // The control the clerk was in kept the focus (its exit refused): the click went to it.
  TForm* form = GetParentForm(this);
  if (form && form->Visible() && CanFocus() && form->ActiveControl() != this) return false;
  return SelectTabClicked(page);
}

bool TPageControl::SelectTabClicked(TTabSheet* page) {
  if (!page || page == active_ || !page->TabVisible() || !page->Enabled()) return false;
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return false;
  SetActivePage(page);
  if (active_ != page) return false;  // the control left kept the focus
  if (OnChange) OnChange(this);
  return true;
}

// ---- tool bar

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {
  AttachPeer(new detail::Peer(this, new QWidget()));
  SetHeight(30);
}

void TToolBar::ChildChanged(TControl* child) {
  if (packing_) return;
  auto it = std::find_if(moved_.begin(), moved_.end(), [&](auto& m) { return m.first == child; });
  if (it == moved_.end())
    moved_.emplace_back(child, ++moveCount_);
  else
    it->second = ++moveCount_;
  Pack();
}

std::vector<TControl*> TToolBar::Ordered() const {
  std::vector<TControl*> list;
  for (TControl* c : ControlList())
    if (c->Visible()) list.push_back(c);
  auto recency = [this](TControl* c) {
    for (auto& m : moved_)
      if (m.first == c) return m.second;
    return 0u;
  };
  // Same Left: the one moved last goes first (so placing buttons one by one orders them).
  std::stable_sort(list.begin(), list.end(), [&](TControl* a, TControl* b) {
    if (a->Left() != b->Left()) return a->Left() < b->Left();
    return recency(a) > recency(b);
  });
  return list;
}

void TToolBar::Pack() {
  moved_.erase(std::remove_if(moved_.begin(), moved_.end(),
                              [this](auto& m) {
                                auto& l = ControlList();
                                return std::find(l.begin(), l.end(), m.first) == l.end();
                              }),
               moved_.end());
  packing_ = true;
  int x = 0;
  for (TControl* c : Ordered()) {
    c->SetBounds(x, 0, c->Width() > 0 ? c->Width() : ButtonWidth, ButtonHeight);
    x += c->Width();
  }
  packing_ = false;
}

// ---- progress bar

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner) {
  auto* p = new QProgressBar();
  p->setRange(0, 100);
  p->setValue(0);
  AttachPeer(new detail::Peer(this, p));
}

int TProgressBar::Min() const {
  return WidgetOf<QProgressBar>(this)->minimum();
}
int TProgressBar::Max() const {
  return WidgetOf<QProgressBar>(this)->maximum();
}
void TProgressBar::SetMin(int v) {
  WidgetOf<QProgressBar>(this)->setMinimum(v);
}
void TProgressBar::SetMax(int v) {
  WidgetOf<QProgressBar>(this)->setMaximum(v);
}
int TProgressBar::Position() const {
  return WidgetOf<QProgressBar>(this)->value();
}
void TProgressBar::SetPosition(int v) {
  WidgetOf<QProgressBar>(this)->setValue(std::clamp(v, Min(), Max()));
}

// ---- date and time

namespace {

QDateTime ToQDateTime(rtl::TDateTime v) {
  int y, m, d, hh, mm, ss, ms;
  rtl::DecodeDate(v, y, m, d);
  rtl::DecodeTime(v, hh, mm, ss, ms);
  return QDateTime(QDate(y, m, d), QTime(hh, mm, ss, ms));
}

rtl::TDateTime FromQDateTime(const QDateTime& q) {
  QDate d = q.date();
  QTime t = q.time();
  return rtl::EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(),
                             t.msec());
}

detail::DateBox* BoxOf(const TDateTimePicker* p) {
  return WidgetOf<detail::DateBox>(p);
}

}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TWinControl(AOwner) {
  auto* e = new detail::DateBox();
  AttachPeer(new detail::Peer(this, e));
  SetTabStop(true);
  e->SetValue(ToQDateTime(rtl::Now()));
  e->OnUserChange = [this] { Dispatch(this, [this] { UserChanged(); }); };
  e->OnTextEdited = [this] { Dispatch(this, [this] { UserEdited(); }); };
  e->OnCalendarClosed = [this] {
    Dispatch(this, [this] {
      if (OnCloseUp) OnCloseUp(this);
    });
  };
}

void TDateTimePicker::UserChanged() {
  if (OnChange) OnChange(this);
}

void TDateTimePicker::SetKind(TDateTimeKind k) {
  kind_ = k;
  BoxOf(this)->SetFormat(k == dtkDate ? "dd/MM/yyyy" : "HH:mm:ss");
}

void TDateTimePicker::SetFormat(const std::string& format) {
  BoxOf(this)->SetFormat(format.empty() ? (kind_ == dtkDate ? "dd/MM/yyyy" : "HH:mm:ss")
                                        : Q(format));
}

void TDateTimePicker::SetAllowEmpty(bool allow) {
  allowEmpty_ = allow;
  BoxOf(this)->SetAllowEmpty(allow);
}

bool TDateTimePicker::IsEmpty() const {
  return !BoxOf(this)->Value().has_value();
}

std::string TDateTimePicker::GetText() const {
  return detail::S(BoxOf(this)->ShownText());
}

rtl::TDateTime TDateTimePicker::DateTime() const {
  const std::optional<QDateTime>& v = BoxOf(this)->Value();
  return v ? FromQDateTime(*v) : rtl::TDateTime(0.0);
}

void TDateTimePicker::SetDateTime(rtl::TDateTime v) {
  if (allowEmpty_ && v.Value == 0)
    BoxOf(this)->SetValue(std::nullopt);
  else
    BoxOf(this)->SetValue(ToQDateTime(v));
}

void TDateTimePicker::SetDate(rtl::TDateTime d) {
  SetDateTime(rtl::TDateTime(std::floor(d.Value) + (IsEmpty() ? 0.0 : Time())));
}

void TDateTimePicker::SetTime(double t) {
  SetDateTime(rtl::TDateTime(Date().Value + t));
}

void TDateTimePicker::FocusGivenByShow() {
  BoxOf(this)->selectAll();
}

bool TDateTimePicker::WantsEscape() const {
  return BoxOf(this)->EditedSinceEnter();
}

void TDateTimePicker::DoEnter() {
  // Entered from the keyboard or from code (the window's first focus too): the whole date is
  // selected, so typing replaces it; a click puts the caret where it clicks.
  if (!detail::EnteringByMouse()) BoxOf(this)->selectAll();
  TWinControl::DoEnter();
}

void TDateTimePicker::TakeTypedValue() {
  detail::DateBox* box = BoxOf(this);
  if (box->Commit()) return;
  const QString shown = box->ShownText();
  box->selectAll();
  throw rtl::Exception(kind_ == dtkTime && !shown.contains('/')
                           ? "'" + S(shown) + "' não é uma hora válida"
                           : detail::InvalidDateMessage(shown));
}

void TDateTimePicker::DoExit() {
  TakeTypedValue();
  TWinControl::DoExit();
}

// ---- masked edit

namespace {

struct ParsedMask {
  std::string qt;
  bool saveLiterals = true;
  char blank = '_';
  std::string literalMap;  // one char per displayed position: 'L' literal, '_' input
};

ParsedMask ParseMask(const std::string& editMask) {
  ParsedMask out;
  std::string mask = editMask;
  size_t last = mask.rfind(';');
  if (last != std::string::npos && last > 0 && last + 2 == mask.size()) {
    out.blank = mask[last + 1];
    mask = mask.substr(0, last);
    size_t prev = mask.rfind(';');
    if (prev != std::string::npos && prev + 2 == mask.size()) {
      out.saveLiterals = mask[prev + 1] != '0';
      mask = mask.substr(0, prev);
    }
  }
  const std::string qtSpecial = "AaNnXx90Dd#HhBb><!;[]{}\\";
  for (size_t i = 0; i < mask.size(); ++i) {
    char c = mask[i];
    switch (c) {
      case '!':
        continue;
      case '>':
        out.qt += '>';
        continue;
      case '<':
        if (i + 1 < mask.size() && mask[i + 1] == '>') {
          out.qt += '!';
          ++i;
        } else {
          out.qt += '<';
        }
        continue;
      case 'L':
        out.qt += 'A';
        break;
      case 'l':
        out.qt += 'a';
        break;
      case 'A':
        out.qt += 'N';
        break;
      case 'a':
        out.qt += 'n';
        break;
      case 'C':
        out.qt += 'X';
        break;
      case 'c':
        out.qt += 'x';
        break;
      case '0':
        out.qt += '9';
        break;
      case '9':
        out.qt += '0';
        break;
      case '#':
        out.qt += '#';
        break;
      case '\\':
        if (i + 1 < mask.size()) c = mask[++i];
        [[fallthrough]];
      default:
        if (qtSpecial.find(c) != std::string::npos) out.qt += '\\';
        out.qt += c;
        out.literalMap += 'L';
        continue;
    }
    out.literalMap += '_';
  }
  if (!out.qt.empty()) out.qt += std::string(";") + out.blank;
  return out;
}

}  // namespace

std::string QtInputMaskFromEditMask(const std::string& editMask) {
  return ParseMask(editMask).qt;
}

void TCustomMaskEdit::SetEditMask(const std::string& mask) {
  mask_ = mask;
  ParsedMask p = ParseMask(mask);
  saveLiterals_ = p.saveLiterals;
  blank_ = p.blank;
  literalMap_ = p.literalMap;
  WidgetOf<QLineEdit>(this)->setInputMask(Q(p.qt));
}

std::string TCustomMaskEdit::EditText() const {
  return S(WidgetOf<QLineEdit>(this)->displayText());
}

std::string TCustomMaskEdit::GetText() const {
  QString text = WidgetOf<QLineEdit>(this)->text();  // literals kept, blanks dropped
  if (mask_.empty() || saveLiterals_) return S(text);
  QString out;
  for (int i = 0; i < text.size(); ++i)
    if (static_cast<size_t>(i) >= literalMap_.size() || literalMap_[static_cast<size_t>(i)] != 'L')
      out += text[i];
  return S(out.trimmed());
}

void TCustomMaskEdit::DoEnter() {
  // The caret on the first blank still to fill (the start when none), as a keyboard entry
  // puts it: a value shown on entering leaves it after the mask's blanks, where typing is lost.
  if (!mask_.empty()) {
    auto* le = WidgetOf<QLineEdit>(this);
    const QString shown = le->displayText();
    int caret = 0;
    for (int i = 0; i < shown.size() && static_cast<size_t>(i) < literalMap_.size(); ++i)
      if (literalMap_[static_cast<size_t>(i)] != 'L' && shown[i] == QChar(blank_)) {
        caret = i;
        break;
      }
    le->setCursorPosition(caret);
  }
  TCustomEdit::DoEnter();
}

// ---- spin edit

TSpinEdit::TSpinEdit(TComponent* AOwner) : TCustomEdit(AOwner, NoWidget{}) {
  auto* s = new QSpinBox();
  s->setRange(0, 0);
  s->setRange(-2147483647, 2147483647);
  AttachPeer(new detail::Peer(this, s));
  QObject::connect(s, &QSpinBox::valueChanged, s, [this](int) {
    if (!settingText_) Dispatch(this, [this] { Changed(); });
  });
}

int TSpinEdit::Value() const {
  return WidgetOf<QSpinBox>(this)->value();
}

void TSpinEdit::SetValue(int v) {
  auto* s = WidgetOf<QSpinBox>(this);
  if (s->value() == v) return;
  settingText_ = true;
  s->setValue(v);
  settingText_ = false;
  Changed();
}

int TSpinEdit::MinValue() const {
  return WidgetOf<QSpinBox>(this)->minimum();
}
int TSpinEdit::MaxValue() const {
  return WidgetOf<QSpinBox>(this)->maximum();
}
void TSpinEdit::SetMinValue(int v) {
  WidgetOf<QSpinBox>(this)->setMinimum(v);
}
void TSpinEdit::SetMaxValue(int v) {
  WidgetOf<QSpinBox>(this)->setMaximum(v);
}
void TSpinEdit::SetIncrement(int v) {
  WidgetOf<QSpinBox>(this)->setSingleStep(v);
}

void TSpinEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  WidgetOf<QSpinBox>(this)->setReadOnly(v);
}

std::string TSpinEdit::GetText() const {
  return S(WidgetOf<QSpinBox>(this)->cleanText());
}

void TSpinEdit::SetTextValue(const std::string& s) {
  try {
    SetValue(std::stoi(s));
  } catch (const std::exception&) {
    SetValue(0);
  }
}


// ---- rich edit

namespace {

class RichLines : public TStrings {
 public:
  RichLines(QTextEdit* e, TTextAttributes* attrs) : e_(e), attrs_(attrs) {}
  int Count() const override {
    return e_->document()->isEmpty() ? 0 : e_->document()->blockCount();
  }
  std::string Get(int i) const override { return S(e_->document()->findBlockByNumber(i).text()); }
  void Put(int i, const std::string& s) override {
    QTextCursor c(e_->document()->findBlockByNumber(i));
    c.select(QTextCursor::BlockUnderCursor);
    c.insertText(Q(s), Format());
  }
  void Insert(int i, const std::string& s) override {
    QTextDocument* doc = e_->document();
    if (doc->isEmpty()) {
      QTextCursor c(doc);
      c.insertText(Q(s), Format());
    } else if (i >= Count()) {
      QTextCursor c(doc);
      c.movePosition(QTextCursor::End);
      c.insertBlock();
      c.insertText(Q(s), Format());
    } else {
      QTextCursor c(doc->findBlockByNumber(i));
      c.insertText(Q(s), Format());
      c.insertBlock();
    }
    e_->moveCursor(QTextCursor::End);
    e_->ensureCursorVisible();
  }
  void Delete(int i) override {
    QTextCursor c(e_->document()->findBlockByNumber(i));
    c.select(QTextCursor::BlockUnderCursor);
    c.removeSelectedText();
    if (i == 0) c.deleteChar();
  }
  void Clear() override { e_->clear(); }

 private:
  QTextCharFormat Format() const {
    QTextCharFormat f;
    f.setForeground(detail::ToQColor(attrs_->Color));
    f.setFontWeight(attrs_->Style & fsBold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(attrs_->Style & fsItalic);
    f.setFontUnderline(attrs_->Style & fsUnderline);
    f.setFontStrikeOut(attrs_->Style & fsStrikeOut);
    return f;
  }
  QTextEdit* e_;
  TTextAttributes* attrs_;
};

}  // namespace

TCustomRichEdit::TCustomRichEdit(TComponent* AOwner) : TCustomMemo(AOwner, RichWidget{}) {
  auto* e = new QTextEdit();
  e->setAcceptRichText(false);
  e->setTabChangesFocus(true);
  AttachPeer(new detail::Peer(this, e));
  lines_ = std::make_unique<RichLines>(e, &selAttributes_);
  QObject::connect(e, &QTextEdit::textChanged, e, [this] {
    if (!settingText_ && Peer()->widget->hasFocus()) Dispatch(this, [this] { Changed(); });
  });
}

TCustomRichEdit::~TCustomRichEdit() = default;

void TCustomRichEdit::AddLine(const std::string& text, TColor color, TFontStyles style) {
  TTextAttributes saved = selAttributes_;
  selAttributes_ = {color, style};
  Lines()->Add(text);
  selAttributes_ = saved;
}

TTextAttributes TCustomRichEdit::LineAttributes(int index) const {
  QTextBlock b = WidgetOf<QTextEdit>(this)->document()->findBlockByNumber(index);
  TTextAttributes a;
  if (!b.isValid()) return a;
  QTextCursor c(b);
  c.movePosition(QTextCursor::Right);
  QTextCharFormat f = c.charFormat();
  QColor q = f.foreground().color();
  a.Color = RGB(q.red(), q.green(), q.blue());
  if (f.fontWeight() >= QFont::Bold) a.Style |= fsBold;
  if (f.fontItalic()) a.Style |= fsItalic;
  if (f.fontUnderline()) a.Style |= fsUnderline;
  if (f.fontStrikeOut()) a.Style |= fsStrikeOut;
  return a;
}

std::string TCustomRichEdit::GetText() const {
  return S(WidgetOf<QTextEdit>(this)->toPlainText());
}

void TCustomRichEdit::SetTextValue(const std::string& s) {
  settingText_ = true;
  WidgetOf<QTextEdit>(this)->setPlainText(Q(s));
  settingText_ = false;
  Changed();
}

void TCustomRichEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  WidgetOf<QTextEdit>(this)->setReadOnly(v);
}

void TCustomRichEdit::SelectAll() {
  WidgetOf<QTextEdit>(this)->selectAll();
}


}  // namespace vcl

namespace vcl {

namespace {
QTreeWidgetItem* Row(void* p) {
  return static_cast<QTreeWidgetItem*>(p);
}
}  // namespace

std::string TListItem::Caption() const {
  return S(Row(item_)->text(0));
}
void TListItem::SetCaption(const std::string& s) {
  Row(item_)->setText(0, Q(s));
}

std::string TListItem::SubItem(int index) const {
  return index >= 0 && index < SubItemCount() ? S(Row(item_)->text(index + 1)) : "";
}

int TListItem::SubItemCount() const {
  auto* r = Row(item_);
  int n = 0;
  for (int c = 1; c < r->columnCount(); ++c)
    if (!r->text(c).isNull()) n = c;
  return n;
}

void TListItem::AddSubItem(const std::string& s) {
  SetSubItem(SubItemCount(), s);
}

void TListItem::SetSubItem(int index, const std::string& s) {
  if (index >= 0) Row(item_)->setText(index + 1, Q(s));
}

bool TListItem::Checked() const {
  return Row(item_)->checkState(0) == Qt::Checked;
}

void TListItem::SetChecked(bool v) {
  Row(item_)->setCheckState(0, v ? Qt::Checked : Qt::Unchecked);
}

bool TListItem::Selected() const {
  return Row(item_)->isSelected();
}
void TListItem::SetSelected(bool v) {
  Row(item_)->setSelected(v);
}

int TListItem::Index() const {
  for (int i = 0; view_ && i < view_->Count(); ++i)
    if (view_->Items(i) == this) return i;
  return -1;
}

TListView::TListView(TComponent* AOwner) : TWinControl(AOwner) {
  auto* t = new QTreeWidget();
  t->setRootIsDecorated(false);
  t->setColumnCount(1);
  t->setHeaderLabels({QString()});
  AttachPeer(new detail::Peer(this, t));
  SetTabStop(true);
  QObject::connect(t, &QTreeWidget::itemClicked, t, [this](QTreeWidgetItem* it, int) {
    int index = WidgetOf<QTreeWidget>(this)->indexOfTopLevelItem(it);
    Dispatch(this, [&] { UserClickItem(index); });
  });
}

TListView::~TListView() = default;

void TListView::AddColumn(const std::string& caption, int width) {
  auto* t = WidgetOf<QTreeWidget>(this);
  QTreeWidgetItem* header = t->headerItem();
  int n = columns_ == 0 ? 0 : t->columnCount();
  if (n >= t->columnCount()) t->setColumnCount(n + 1);
  header->setText(n, Q(caption));
  t->setColumnWidth(n, width);
  ++columns_;
}

int TListView::ColumnCount() const {
  return columns_;
}

TListItem* TListView::AddItem(const std::string& caption) {
  auto* t = WidgetOf<QTreeWidget>(this);
  auto* row = new QTreeWidgetItem(t);
  auto item = std::make_unique<TListItem>();
  item->view_ = this;
  item->item_ = row;
  if (checkboxes_) row->setCheckState(0, Qt::Unchecked);
  item->SetCaption(caption);
  items_.push_back(std::move(item));
  return items_.back().get();
}

void TListView::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  delete Row(items_[static_cast<size_t>(index)]->item_);
  items_.erase(items_.begin() + index);
}

void TListView::Clear() {
  WidgetOf<QTreeWidget>(this)->clear();
  items_.clear();
}

TListItem* TListView::Selected() const {
  for (const auto& i : items_)
    if (i->Selected()) return i.get();
  return nullptr;
}

int TListView::SelCount() const {
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(), [](const auto& i) { return i->Selected(); }));
}

void TListView::SetMultiSelect(bool v) {
  multiSelect_ = v;
  WidgetOf<QTreeWidget>(this)->setSelectionMode(v ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
}

void TListView::SetCheckboxes(bool v) {
  checkboxes_ = v;
  for (const auto& i : items_) {
    if (v)
      Row(i->item_)->setCheckState(0, Qt::Unchecked);
    else
      Row(i->item_)->setData(0, Qt::CheckStateRole, QVariant());
  }
}

void TListView::UserClickItem(int index) {
  if (index < 0 || index >= Count()) return;
  TListItem* item = Items(index);
  if (!multiSelect_)
    for (const auto& i : items_)
      if (i.get() != item && i->Selected()) i->SetSelected(false);
  item->SetSelected(true);
  if (OnSelectItem) OnSelectItem(this, item, true);
  Click();
}

}  // namespace vcl
