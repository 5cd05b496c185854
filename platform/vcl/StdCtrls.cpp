#include "platform/vcl/StdCtrls.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTextEdit>

#include "platform/vcl/QtPeer.h"
#include "platform/vcl/Simulate.h"

namespace vcl {

using detail::Dispatch;
using detail::Q;
using detail::S;
using detail::WidgetOf;

namespace {

// A single '&' marks an accelerator in Delphi captions; labels show it underlined, here we
// drop it from plain labels.
QString WithoutAccelerator(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += s[i];
  }
  return Q(out);
}

class ComboItems : public TStrings {
 public:
  explicit ComboItems(QComboBox* c) : c_(c) {}
  int Count() const override { return c_->count(); }
  std::string Get(int i) const override { return S(c_->itemText(i)); }
  void Put(int i, const std::string& s) override { c_->setItemText(i, Q(s)); }
  void Insert(int i, const std::string& s) override {
    QSignalBlocker b(c_);
    int keep = c_->currentIndex();
    c_->insertItem(i, Q(s));
    c_->setCurrentIndex(keep < 0 ? -1 : (keep >= i ? keep + 1 : keep));
    if (keep < 0 && !c_->isEditable()) c_->setCurrentIndex(-1);
  }
  void Delete(int i) override {
    QSignalBlocker b(c_);
    c_->removeItem(i);
  }
  void Clear() override {
    QSignalBlocker b(c_);
    c_->clear();
  }

 private:
  QComboBox* c_;
};

class ListItems : public TStrings {
 public:
  explicit ListItems(QListWidget* l) : l_(l) {}
  int Count() const override { return l_->count(); }
  std::string Get(int i) const override { return S(l_->item(i)->text()); }
  void Put(int i, const std::string& s) override { l_->item(i)->setText(Q(s)); }
  void Insert(int i, const std::string& s) override { l_->insertItem(i, Q(s)); }
  void Delete(int i) override { delete l_->takeItem(i); }
  void Clear() override { l_->clear(); }

 private:
  QListWidget* l_;
};

}  // namespace

// A memo's lines, read from and written to the text box.
class TMemoLines : public TStrings {
 public:
  explicit TMemoLines(QPlainTextEdit* e) : e_(e) {}
  int Count() const override { return e_->document()->isEmpty() ? 0 : e_->blockCount(); }
  std::string Get(int i) const override { return S(e_->document()->findBlockByNumber(i).text()); }
  void Put(int i, const std::string& s) override {
    rtl::TStringList l = ToList();
    l[i] = s;
    Assign(l);
  }
  void Insert(int i, const std::string& s) override {
    if (i >= Count()) {
      if (e_->document()->isEmpty())
        e_->setPlainText(Q(s));
      else
        e_->appendPlainText(Q(s));
      return;
    }
    rtl::TStringList l = ToList();
    l.Insert(i, s);
    SetAll(l);
  }
  void Delete(int i) override {
    rtl::TStringList l = ToList();
    l.Delete(i);
    SetAll(l);
  }
  void Clear() override { e_->clear(); }

 private:
  void SetAll(const rtl::TStringList& l) {
    std::string text = l.Text();
    if (!text.empty()) text.pop_back();
    e_->setPlainText(Q(text));
  }
  QPlainTextEdit* e_;
};

// ---- label

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  auto* l = new QLabel();
  l->setFocusPolicy(Qt::NoFocus);
  AttachPeer(new detail::Peer(this, l));
  Peer()->mouseClicks = true;
}

void TLabel::SetTextValue(const std::string& s) {
  text_ = s;
  // A carriage return breaks the line, alone or before a line feed, as on the desktop.
  std::string linhas;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      linhas += '\n';
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      linhas += s[i];
    }
  }
  WidgetOf<QLabel>(this)->setText(WithoutAccelerator(linhas));
}

void TLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  WidgetOf<QLabel>(this)->setWordWrap(v);
}

void TLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Qt::Alignment qa = a == taRightJustify ? Qt::AlignRight
                     : a == taCenter     ? Qt::AlignHCenter
                                         : Qt::AlignLeft;
  WidgetOf<QLabel>(this)->setAlignment(qa | Qt::AlignVCenter);
}

// ---- edits

namespace {

// Qt's own entry into a masked line edit from the keyboard puts the caret on the first blank;
// an edit whose text was selected on entering keeps it selected.
class EditBox : public QLineEdit {
 protected:
  void focusInEvent(QFocusEvent* e) override {
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    QLineEdit::focusInEvent(e);
    if (start >= 0 && length > 0 && e->reason() != Qt::MouseFocusReason &&
        selectionStart() != start)
      setSelection(start, length);
  }
  // A click past the first blank of a mask puts the caret on that blank, where the next key
  // goes: the digits typed after it fall into place instead of past the mask's end.
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLineEdit::mouseReleaseEvent(e);
    const QString mask = inputMask();
    if (mask.isEmpty() || hasSelectedText()) return;
    const auto semi = mask.lastIndexOf(';');
    const QChar blank = semi >= 0 && semi + 1 < mask.size() ? mask.at(semi + 1) : QChar(' ');
    const auto first = displayText().indexOf(blank);
    if (first >= 0 && cursorPosition() > first) setCursorPosition(static_cast<int>(first));
  }
};

}  // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  auto* e = new EditBox();
  AttachPeer(new detail::Peer(this, e));
  Peer()->mouseClicks = true;  // a click into the box runs OnClick, as windows expect
  SetTabStop(true);
  QObject::connect(e, &QLineEdit::textEdited, e, [this](const QString&) {
    auto* le = WidgetOf<QLineEdit>(this);
    if (charCase_ != ecNormal) {
      int pos = le->cursorPosition();
      QSignalBlocker b(le);
      le->setText(charCase_ == ecUpperCase ? le->text().toUpper() : le->text().toLower());
      le->setCursorPosition(pos);
    }
    Dispatch(this, [this] { Changed(); });
  });
}

TCustomEdit::TCustomEdit(TComponent* AOwner, NoWidget) : TWinControl(AOwner) {
  SetTabStop(true);
}

std::string TCustomEdit::GetText() const {
  return S(WidgetOf<QLineEdit>(this)->text());
}

void TCustomEdit::SetTextValue(const std::string& s) {
  auto* le = WidgetOf<QLineEdit>(this);
  QString q = Q(s);
  if (charCase_ == ecUpperCase) q = q.toUpper();
  if (charCase_ == ecLowerCase) q = q.toLower();
  if (le->text() == q) return;
  {
    QSignalBlocker b(le);
    le->setText(q);
  }
  Changed();
}

void TCustomEdit::UserType(const std::string& s) {
  UserTypeChars(this, s);
}

void TCustomEdit::FocusGivenByShow() {
  if (AutoSelect) SelectAll();
}

void TCustomEdit::DoEnter() {
  if (AutoSelect && !detail::EnteringByMouse()) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::Changed() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  WidgetOf<QLineEdit>(this)->setReadOnly(v);
}

void TCustomEdit::SetMaxLength(int n) {
  maxLength_ = n;
  if (auto* le = dynamic_cast<QLineEdit*>(Peer()->widget.data()))
    le->setMaxLength(n > 0 ? n : 32767);
}

void TCustomEdit::SetCharCase(TEditCharCase c) {
  charCase_ = c;
  if (c != ecNormal) SetTextValue(GetText());
}

void TCustomEdit::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  QWidget* w = Peer()->widget;
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setFrame(style != bsNone);
  if (auto* f = qobject_cast<QFrame*>(w)) f->setFrameShape(style == bsNone ? QFrame::NoFrame
                                                                          : QFrame::StyledPanel);
}

void TCustomEdit::SetPasswordChar(char c) {
  if (auto* le = dynamic_cast<QLineEdit*>(Peer()->widget.data()))
    le->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

void TCustomEdit::SelectAll() {
  QWidget* w = Peer()->widget.data();
  if (auto* le = dynamic_cast<QLineEdit*>(w))
    le->selectAll();
  else if (auto* spin = dynamic_cast<QAbstractSpinBox*>(w))
    spin->selectAll();
}

int TCustomEdit::SelStart() const {
  auto* le = dynamic_cast<QLineEdit*>(Peer()->widget.data());
  if (!le) return 0;
  return le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
}

void TCustomEdit::SetSelStart(int pos) {
  if (auto* le = dynamic_cast<QLineEdit*>(Peer()->widget.data()))
    le->setCursorPosition(std::clamp(pos, 0, static_cast<int>(le->text().size())));
}

// ---- memo

TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner, NoWidget{}) {
  AutoSelect = false;  // a memo keeps its caret when entered
  auto* e = new QPlainTextEdit();
  e->setTabChangesFocus(true);
  AttachPeer(new detail::Peer(this, e));
  lines_ = std::make_unique<TMemoLines>(e);
  QObject::connect(e, &QPlainTextEdit::textChanged, e, [this] {
    if (!settingText_) Dispatch(this, [this] { Changed(); });
  });
}

TCustomMemo::TCustomMemo(TComponent* AOwner, RichWidget) : TCustomEdit(AOwner, NoWidget{}) {
  AutoSelect = false;
}

TCustomMemo::~TCustomMemo() = default;

TStrings* TCustomMemo::Lines() const {
  return lines_.get();
}

std::string TCustomMemo::GetText() const {
  return S(WidgetOf<QPlainTextEdit>(this)->toPlainText());
}

void TCustomMemo::SetTextValue(const std::string& s) {
  auto* e = WidgetOf<QPlainTextEdit>(this);
  if (e->toPlainText() == Q(s)) return;
  settingText_ = true;
  e->setPlainText(Q(s));
  settingText_ = false;
  Changed();
}

void TCustomMemo::SetScrollBars(TScrollStyle st) {
  scrollBars_ = st;
  // The plain memo's widget and the rich edit's share only the scroll area.
  auto* e = qobject_cast<QAbstractScrollArea*>(Peer()->widget.data());
  if (!e) return;
  const bool v = st == ssVertical || st == ssBoth, h = st == ssHorizontal || st == ssBoth;
  e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TCustomMemo::SetReadOnly(bool v) {
  readOnly_ = v;
  WidgetOf<QPlainTextEdit>(this)->setReadOnly(v);
}

void TCustomMemo::SelectAll() {
  WidgetOf<QPlainTextEdit>(this)->selectAll();
}

namespace {

// The plain memo and the rich edit keep their caret in a text cursor of their own widget.
template <class F>
void ComCursor(QWidget* w, F&& f) {
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    QTextCursor c = e->textCursor();
    if (f(c, e->document())) e->setTextCursor(c);
  } else if (auto* r = qobject_cast<QTextEdit*>(w)) {
    QTextCursor c = r->textCursor();
    if (f(c, r->document())) r->setTextCursor(c);
  }
}

}  // namespace

int TCustomMemo::SelStart() const {
  int pos = 0;
  ComCursor(Peer()->widget, [&](QTextCursor& c, QTextDocument*) {
    pos = c.selectionStart();
    return false;
  });
  return pos;
}

void TCustomMemo::SetSelStart(int pos) {
  ComCursor(Peer()->widget, [&](QTextCursor& c, QTextDocument* d) {
    c.setPosition(std::clamp(pos, 0, d->characterCount() - 1));
    return true;
  });
}

// ---- buttons

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
  auto* b = new QPushButton();
  b->setAutoDefault(false);
  AttachPeer(new detail::Peer(this, b));
  SetTabStop(true);
  QObject::connect(b, &QPushButton::clicked, b, [this] { Dispatch(this, [this] { Click(); }); });
}

void TButton::SetTextValue(const std::string& s) {
  text_ = s;
  WidgetOf<QPushButton>(this)->setText(Q(s));
  detail::LeaveMnemonicToForm(WidgetOf<QPushButton>(this));
}

void TBitBtn::SetGlyph(TStockGlyph glyph) {
  glyph_ = glyph;
  auto* b = WidgetOf<QPushButton>(this);
  b->setIcon(detail::StockIcon(glyph));
  b->setIconSize(QSize(16, 16));
}

void TButton::Click() {
  if (ModalResult != mrNone)
    if (TForm* f = ParentForm()) f->SetModalResult(ModalResult);
  TButtonControl::Click();
}

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
  auto* c = new QCheckBox();
  AttachPeer(new detail::Peer(this, c));
  SetTabStop(true);
  QObject::connect(c, &QCheckBox::clicked, c, [this] { Dispatch(this, [this] { Toggle(); }); });
}

void TCustomCheckBox::SetTextValue(const std::string& s) {
  text_ = s;
  WidgetOf<QCheckBox>(this)->setText(Q(s));
  detail::LeaveMnemonicToForm(WidgetOf<QCheckBox>(this));
}

void TCustomCheckBox::SetState(TCheckBoxState s) {
  auto* c = WidgetOf<QCheckBox>(this);
  {
    QSignalBlocker b(c);
    c->setTristate(AllowGrayed || s == cbGrayed);
    c->setCheckState(s == cbChecked  ? Qt::Checked
                     : s == cbGrayed ? Qt::PartiallyChecked
                                     : Qt::Unchecked);
  }
  if (s == state_) return;
  state_ = s;
  Click();
}

void TCustomCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked:
      SetState(AllowGrayed ? cbGrayed : cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
    case cbGrayed:
      SetState(cbChecked);
      break;
  }
}

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
  auto* r = new QRadioButton();
  AttachPeer(new detail::Peer(this, r));
  SetTabStop(true);
  QObject::connect(r, &QRadioButton::clicked, r, [this] { Dispatch(this, [this] { Click(); }); });
}

void TRadioButton::SetTextValue(const std::string& s) {
  text_ = s;
  WidgetOf<QRadioButton>(this)->setText(Q(s));
  detail::LeaveMnemonicToForm(WidgetOf<QRadioButton>(this));
}

bool TRadioButton::Checked() const {
  return WidgetOf<QRadioButton>(this)->isChecked();
}

void TRadioButton::SetChecked(bool v) {
  auto* r = WidgetOf<QRadioButton>(this);
  if (r->isChecked() == v) return;
  if (v && Parent()) {
    for (TControl* c : Parent()->ControlList())
      if (auto* other = dynamic_cast<TRadioButton*>(c); other && other != this) {
        QSignalBlocker b(WidgetOf<QRadioButton>(other));
        WidgetOf<QRadioButton>(other)->setAutoExclusive(false);
        WidgetOf<QRadioButton>(other)->setChecked(false);
        WidgetOf<QRadioButton>(other)->setAutoExclusive(true);
      }
  }
  {
    QSignalBlocker b(r);
    r->setAutoExclusive(false);
    r->setChecked(v);
    r->setAutoExclusive(true);
  }
  Click();
}

// ---- combo box

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TWinControl(AOwner) {
  auto* c = new QComboBox();
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  AttachPeer(new detail::Peer(this, c));
  items_ = std::make_unique<ComboItems>(c);
  SetTabStop(true);
  // A pick closes the list before the selection is announced: OnCloseUp already sees the
  // new item, then OnChange (or OnSelect) runs, as on the desktop.
  QObject::connect(c, &QComboBox::activated, c, [this](int) {
    Dispatch(this, [this] {
      if (OnCloseUp) OnCloseUp(this);
    });
    Dispatch(this, [this] { Select(); });
  });
  QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [this](const QString&) {
    Dispatch(this, [this] {
      if (OnChange) OnChange(this);
    });
  });
}

TCustomComboBox::~TCustomComboBox() = default;

void TCustomComboBox::Select() {
  Click();
  if (OnSelect)
    OnSelect(this);
  else if (OnChange)
    OnChange(this);
}

TStrings* TCustomComboBox::Items() const {
  return items_.get();
}

int TCustomComboBox::ItemIndex() const {
  auto* c = WidgetOf<QComboBox>(this);
  if (c->isEditable() && c->currentIndex() >= 0 &&
      c->currentText() != c->itemText(c->currentIndex()))
    return -1;
  return c->currentIndex();
}

void TCustomComboBox::SetItemIndex(int index) {
  auto* c = WidgetOf<QComboBox>(this);
  QSignalBlocker b(c);
  c->setCurrentIndex(index);
  if (index < 0 && c->isEditable()) c->setEditText(QString());
}

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  auto* c = WidgetOf<QComboBox>(this);
  bool editable = style == csDropDown || style == csSimple;
  if (c->isEditable() == editable) return;
  QSignalBlocker b(c);
  c->setEditable(editable);
  if (editable) {
    c->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [this](const QString&) {
      Dispatch(this, [this] {
        if (OnChange) OnChange(this);
      });
    });
  }
  Peer()->Watch(c);
}

void TCustomComboBox::UserSelect(int index) {
  detail::HandsOn(this);
  auto* c = WidgetOf<QComboBox>(this);
  if (index >= 0 && !ItemEnabled(index)) return;
  {
    QSignalBlocker b(c);
    c->setCurrentIndex(index);
  }
  emit c->activated(index);
}

void TCustomComboBox::SetItemEnabled(int index, bool enabled) {
  auto* model = qobject_cast<QStandardItemModel*>(WidgetOf<QComboBox>(this)->model());
  if (model && model->item(index)) model->item(index)->setEnabled(enabled);
}

void TCustomComboBox::SetItemTextColor(int index, TColor color) {
  auto* model = qobject_cast<QStandardItemModel*>(WidgetOf<QComboBox>(this)->model());
  if (model && model->item(index)) model->item(index)->setForeground(detail::ToQColor(color));
}

TColor TCustomComboBox::ItemTextColor(int index) const {
  auto* model = qobject_cast<QStandardItemModel*>(WidgetOf<QComboBox>(this)->model());
  if (!model || !model->item(index)) return clWindowText;
  const QBrush b = model->item(index)->foreground();
  if (b.style() == Qt::NoBrush) return clWindowText;
  const QColor q = b.color();
  return RGB(q.red(), q.green(), q.blue());
}

bool TCustomComboBox::ItemEnabled(int index) const {
  auto* model = qobject_cast<QStandardItemModel*>(WidgetOf<QComboBox>(this)->model());
  return !model || !model->item(index) || model->item(index)->isEnabled();
}

void TCustomComboBox::SetItemData(int index, std::intptr_t data) {
  WidgetOf<QComboBox>(this)->setItemData(index, QVariant::fromValue<qlonglong>(data));
}

std::intptr_t TCustomComboBox::ItemData(int index) const {
  return static_cast<std::intptr_t>(WidgetOf<QComboBox>(this)->itemData(index).toLongLong());
}

std::string TCustomComboBox::GetText() const {
  return S(WidgetOf<QComboBox>(this)->currentText());
}

void TCustomComboBox::SetTextValue(const std::string& s) {
  auto* c = WidgetOf<QComboBox>(this);
  QSignalBlocker b(c);
  if (c->isEditable()) {
    int i = c->findText(Q(s), Qt::MatchFixedString);
    if (i >= 0) c->setCurrentIndex(i);
    c->setEditText(Q(s));
  } else {
    c->setCurrentIndex(c->findText(Q(s), Qt::MatchFixedString));
  }
}

// ---- list box

TCustomListBox::TCustomListBox(TComponent* AOwner) : TWinControl(AOwner) {
  auto* l = new QListWidget();
  AttachPeer(new detail::Peer(this, l));
  items_ = std::make_unique<ListItems>(l);
  SetTabStop(true);
  QObject::connect(l, &QListWidget::itemClicked, l,
                   [this](QListWidgetItem*) { Dispatch(this, [this] { Click(); }); });
}

TCustomListBox::~TCustomListBox() = default;
TStrings* TCustomListBox::Items() const {
  return items_.get();
}
int TCustomListBox::ItemIndex() const {
  return WidgetOf<QListWidget>(this)->currentRow();
}
void TCustomListBox::SetItemIndex(int index) {
  WidgetOf<QListWidget>(this)->setCurrentRow(index);
}

void TCustomListBox::SetMultiSelect(bool v) {
  multiSelect_ = v;
  WidgetOf<QListWidget>(this)->setSelectionMode(v ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
}

bool TCustomListBox::Selected(int index) const {
  QListWidgetItem* it = WidgetOf<QListWidget>(this)->item(index);
  return it && it->isSelected();
}

void TCustomListBox::SetSelected(int index, bool v) {
  if (QListWidgetItem* it = WidgetOf<QListWidget>(this)->item(index)) it->setSelected(v);
}

int TCustomListBox::SelCount() const {
  return static_cast<int>(WidgetOf<QListWidget>(this)->selectedItems().size());
}

// ---- group box

namespace {

// Qt's group box hands a focus it gets on to its first child. A child that is a control of its
// own would then be entered, and left again when the focus moves on (its exit handler running),
// while the box the focus was given to is not the form's active control.
class GroupBoxWidget : public QGroupBox {
 public:
  bool focusToItems = false;

 protected:
  void focusInEvent(QFocusEvent* e) override {
    if (focusToItems)
      QGroupBox::focusInEvent(e);
    else
      QWidget::focusInEvent(e);
  }
};

}  // namespace

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  AttachPeer(new detail::Peer(this, new GroupBoxWidget()));
}

void TCustomGroupBox::SetFocusGoesToItems(bool v) {
  WidgetOf<GroupBoxWidget>(this)->focusToItems = v;
}

std::string TCustomGroupBox::GetText() const {
  return S(WidgetOf<QGroupBox>(this)->title());
}
void TCustomGroupBox::SetTextValue(const std::string& s) {
  WidgetOf<QGroupBox>(this)->setTitle(Q(s));
}
// Aligned children start below the caption and inside the frame, where the box's own style
// puts its contents.
void TCustomGroupBox::AdjustClientRect(int& left, int& top, int& right, int& bottom) const {
  QGroupBox* box = WidgetOf<QGroupBox>(this);
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect contents = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxContents, box);
  left = std::max(left, contents.left());
  top = std::max(top, contents.top());
  right = std::min(right, contents.right() + 1);
  bottom = std::min(bottom, contents.bottom() + 1);
}

}  // namespace vcl
