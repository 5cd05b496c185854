#include "platform/vcl/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FocusTarget.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/PrintPreview.h"
#include "platform/vcl/QtPeer.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl {

using detail::Q;

TApplication* Application = new TApplication();
TScreen* Screen = new TScreen();

namespace {

// The application object and the screen go with the library (or program) that made them:
// a module its host unloads leaves neither behind. What the application still owns goes
// with it, the screen last (forms leave it as they go).
struct FreeAtUnload {
  ~FreeAtUnload() {
    delete Application;
    Application = nullptr;
    delete Screen;
    Screen = nullptr;
  }
} freeAtUnload;

class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm* form) : form_(form) {}
  void Detach() { form_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    // The window manager's close button: the form decides (it may stay open).
    e->ignore();
    if (form_) detail::Dispatch(form_, [this] { form_->WindowCloseRequested(); });
  }
  void changeEvent(QEvent* e) override {
    if (form_ && e->type() == QEvent::ActivationChange)
      detail::Dispatch(form_, [this] { form_->WindowActivated(isActiveWindow()); });
    QWidget::changeEvent(e);
  }
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    if (form_) detail::Dispatch(form_, [this] { form_->WindowMoved(); });
  }

 private:
  TForm* form_;
};

}  // namespace

TForm* GetParentForm(const TControl* control) {
  const TControl* c = control;
  while (c && c->Parent()) c = c->Parent();
  return const_cast<TForm*>(dynamic_cast<const TForm*>(c));
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  auto* w = new FormWidget(this);
  auto* layout = new QVBoxLayout(w);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* client = new QWidget(w);
  layout->addWidget(client, 1);
  w->resize(400, 300);
  AttachPeer(new detail::Peer(this, w, client));
  TControl::SetVisible(false);
  Screen->AddForm(this);
}

TForm::~TForm() {
  *alive_ = false;
  if (menu_) SetMenu(nullptr);
  if (Peer() && Peer()->widget) static_cast<FormWidget*>(Peer()->widget.data())->Detach();
  if (Screen) Screen->RemoveForm(this);
  if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
}

void TForm::AfterConstruction() {
  if (created_) return;
  created_ = true;
  if (OnCreate) OnCreate(this);
}

void TForm::BeforeDestruction() {
  if (!OnDestroy) return;
  try {
    OnDestroy(this);
  } catch (...) {
    Application->HandleException(this);
  }
}

std::string TForm::GetText() const {
  return detail::S(Peer()->widget->windowTitle());
}
void TForm::SetTextValue(const std::string& s) {
  Peer()->widget->setWindowTitle(Q(s));
}

void TForm::Notification(TComponent* component) {
  TWinControl::Notification(component);
  if (component == menu_) menu_ = nullptr;
  if (component == activeControl_) activeControl_ = nullptr;
}

namespace {

// The free area of the screen at once, whether or not a window manager is there to size it.
void Maximize(QWidget* w) {
  if (QScreen* s = QGuiApplication::primaryScreen()) w->setGeometry(s->availableGeometry());
  w->showMaximized();
}

}  // namespace

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  QWidget* w = Peer()->widget;
  TControl::SetVisible(visible);
  if (!visible) {
    w->hide();
    active_ = false;
    if (OnHide) OnHide(this);
    return;
  }
  if (!shownOnce_) {
    shownOnce_ = true;
    if (position_ == poScreenCenter || position_ == poMainFormCenter ||
        position_ == poOwnerFormCenter) {
      if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = s->availableGeometry();
        w->move(r.x() + (r.width() - w->width()) / 2, r.y() + (r.height() - w->height()) / 2);
      }
    }
  }
  if (OnShow) OnShow(this);
  if (windowState_ == wsMaximized)
    Maximize(w);
  else if (windowState_ == wsMinimized)
    w->showMinimized();
  else
    w->show();
  if (activeControl_ && activeControl_->Peer()->widget) activeControl_->Peer()->widget->setFocus();
  WindowActivated(true);
  // The focus arrives once the window is active (its OnActivate has filled what it shows).
  if (activeControl_) activeControl_->FocusGivenByShow();
}

void TForm::SetWindowState(TWindowState state) {
  windowState_ = state;
  if (!Visible()) return;
  QWidget* w = Peer()->widget;
  if (state == wsMaximized)
    Maximize(w);
  else if (state == wsMinimized)
    w->showMinimized();
  else
    w->showNormal();
}

void TForm::Show() {
  SetVisible(true);
  Peer()->widget->raise();
}

TModalResult TForm::ShowModal() {
  if (Visible()) throw EInvalidOperation("Cannot make a visible window modal");
  modal_ = true;
  modalResult_ = mrNone;
  releaseAfterModal_ = false;
  QWidget* w = Peer()->widget;
  w->setWindowModality(Qt::ApplicationModal);
  std::shared_ptr<bool> alive = alive_;
  struct Restore {
    TForm* f;
    std::shared_ptr<bool> alive;
    ~Restore() {
      if (!*alive) return;
      f->modal_ = false;
      if (f->Peer() && f->Peer()->widget) f->Peer()->widget->setWindowModality(Qt::NonModal);
      if (f->releaseAfterModal_) {
        f->releaseAfterModal_ = false;
        f->Release();
      }
    }
  } restore{this, alive};
  try {
    SetVisible(true);
    Responder().RunModal(*this);
  } catch (...) {
    if (*alive) SetVisible(false);
    throw;
  }
  if (!*alive) return mrCancel;
  SetVisible(false);
  return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
}

bool TForm::CloseQuery() {
  bool can = true;
  if (OnCloseQuery) OnCloseQuery(this, can);
  return can;
}

void TForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TForm::Close() {
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  switch (action) {
    case caHide:
    case caMinimize:
      SetVisible(false);
      break;
    case caFree:
      SetVisible(false);
      Release();
      break;
    case caNone:
      break;
  }
}

bool TForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone) {
    modalResult_ = mrNone;
    return false;
  }
  if (action == caFree) Release();
  return true;
}

void TForm::Release() {
  if (modal_) {
    releaseAfterModal_ = true;
    return;
  }
  QMetaObject::invokeMethod(
      Peer(), [this] { Free(); }, Qt::QueuedConnection);
}

void TForm::WindowCloseRequested() {
  Close();
}

void TForm::WMMove(int&, int&) {}

void TForm::WindowMoved() {
  if (moving_) return;
  int left = Left(), top = Top();
  WMMove(left, top);
  if (left == Left() && top == Top()) return;
  moving_ = true;
  Peer()->widget->move(left, top);
  moving_ = false;
}

void TForm::WindowActivated(bool active) {
  if (active == active_) return;
  active_ = active;
  // A window becoming active without a focused control focuses the first one in tab order.
  if (active && !activeControl_)
    if (TWinControl* first = FindNextControl(nullptr)) SetActiveControl(first);
  if (active && OnActivate) OnActivate(this);
  if (!active && OnDeactivate) OnDeactivate(this);
}

namespace {
// The form whose exit handler runs and the control its focus is moving to.
const TForm* g_exitForm = nullptr;
TWinControl* g_exitTarget = nullptr;

struct ExitFocus {
  const TForm* oldForm = g_exitForm;
  TWinControl* oldTarget = g_exitTarget;
  ExitFocus(const TForm* f, TWinControl* t) {
    g_exitForm = f;
    g_exitTarget = t;
  }
  ~ExitFocus() {
    g_exitForm = oldForm;
    g_exitTarget = oldTarget;
  }
};
}  // namespace

TWinControl* ExitFocusTarget(const TForm* form) {
  return form && form == g_exitForm ? g_exitTarget : nullptr;
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control && GetParentForm(control) != this) return;
  if (leaving_) focusChosenOnExit_ = true;
  if (control == activeControl_) return;
  TWinControl* old = activeControl_;
  // An exit handler that moves the focus has the last word, and the control it leaves
  // is not exited twice. In a window not on the screen (its show still running) no control
  // has had the focus, so none is left.
  const bool shown = Peer() && Peer()->widget && Peer()->widget->isVisible();
  if (old && old != leaving_ && shown) {
    leaving_ = old;
    ExitFocus saida{this, control};
    focusChosenOnExit_ = false;
    try {
      old->DoExit();  // an error here keeps the focus where it was
    } catch (...) {
      leaving_ = nullptr;
      KeepWindowFocusOnActive();
      throw;
    }
    leaving_ = nullptr;
    if (focusChosenOnExit_) {
      KeepWindowFocusOnActive();
      return;
    }
    // The exit locked the control the focus was going to: it goes on to the next one that can
    // take it.
    if (control && Visible() && !control->CanFocus()) {
      TWinControl* next = FindNextControl(control, true);
      if (!next || next == old) {
        KeepWindowFocusOnActive();
        return;
      }
      control = next;
    }
  }
  activeControl_ = control;
  if (control) {
    if (Visible() && control->Peer()->widget) control->Peer()->widget->setFocus();
    control->DoEnter();
  } else if (old && old->Peer() && old->Peer()->widget) {
    old->Peer()->widget->clearFocus();
  }
}

void TForm::KeepWindowFocusOnActive() {
  // The window system may already have moved its focus on (a Tab, a click) when an exit
  // handler refused to let go: its focus goes back to the control that kept it, or the next
  // time the window gets the focus back (after a message, say) the refused move is made again.
  if (!Visible() || !activeControl_ || !activeControl_->Peer()) return;
  QWidget* w = activeControl_->Peer()->widget;
  if (!w || !w->isVisible() || w->hasFocus()) return;
  QWidget* focus = QApplication::focusWidget();
  QWidget* window = Peer()->widget;
  if (focus && window && window->isAncestorOf(focus)) w->setFocus(Qt::OtherFocusReason);
}

void TForm::DefocusControl() {
  SetActiveControl(nullptr);
}

TWinControl* TForm::FindNextControl(TWinControl* current, bool forward) const {
  std::vector<TWinControl*> list = TabOrderList();
  if (list.empty()) return nullptr;
  if (!forward) std::reverse(list.begin(), list.end());
  auto n = static_cast<int>(list.size());
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (list[static_cast<size_t>(i)] == current) start = i;
  for (int step = 1; step <= n; ++step) {
    TWinControl* c = list[static_cast<size_t>((start + step + n) % n)];
    if (c != current && c->TabStop() && c->CanFocus()) return c;
  }
  return nullptr;
}

void TForm::SelectNext(bool forward) {
  if (TWinControl* next = FindNextControl(activeControl_, forward)) SetActiveControl(next);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  QWidget* w = Peer()->widget;
  bool wasVisible = w->isVisible();
  Qt::WindowFlags flags = Qt::Window;
  if (style == bsDialog) flags = Qt::Dialog;
  if (style == bsNone) flags |= Qt::FramelessWindowHint;
  if (style == bsToolWindow || style == bsSizeToolWin) flags = Qt::Tool;
  w->setWindowFlags(flags);
  if (wasVisible) w->show();
}

void TForm::SetMenu(TMainMenu* menu) {
  auto* layout = static_cast<QVBoxLayout*>(Peer()->widget->layout());
  if (menu_) {
    menu_->RemoveFreeNotification(this);
    layout->setMenuBar(nullptr);
    // The bar belongs to the menu component: the window must not delete it with its widgets.
    menu_->Impl()->bar->setParent(nullptr);
  }
  menu_ = menu;
  if (menu) {
    menu->FreeNotification(this);
    layout->setMenuBar(menu->Impl()->bar);
  } else {
    layout->setMenuBar(nullptr);
  }
}

void TForm::SetBounds(int left, int top, int width, int height) {
  QWidget* w = Peer()->widget;
  // Left and Top place the window's frame, title bar included, as Left() and Top() read it:
  // a window at 0, 0 shows its title bar at the screen's corner.
  w->resize(std::max(0, width), std::max(0, height));
  w->move(left, top);
  // A hidden window gets no resize event until it is shown, so its layout would keep the client
  // area of the last size it saw and the next client size asked for would be measured from it.
  w->layout()->invalidate();
  w->layout()->activate();
  AlignControls();
}

void TForm::SetClientWidth(int w) {
  QWidget* top = Peer()->widget;
  top->layout()->activate();
  SetBounds(Left(), Top(), top->width() + (w - ClientWidth()), top->height());
}

void TForm::SetClientHeight(int h) {
  QWidget* top = Peer()->widget;
  top->layout()->activate();
  SetBounds(Left(), Top(), top->width(), top->height() + (h - ClientHeight()));
}

bool TForm::IsShortCut(TWinControl* focused, Word key, TShiftState shift) {
  TShortCut sc = ShortCut(key, shift);
  for (TControl* c = focused ? static_cast<TControl*>(focused) : this; c; c = c->Parent())
    if (c->PopupMenu() && c->PopupMenu()->IsShortCut(sc)) return true;
  return menu_ && menu_->IsShortCut(sc);
}

bool TForm::DialogKey(TWinControl* focused, Word key, TShiftState shift) {
  if (key == VK_TAB && !(shift & (ssCtrl | ssAlt))) {
    SelectNext((shift & ssShift) == 0);
    return true;
  }
  if (shift == ssAlt && ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) {
    // Alt plus the underlined letter of a caption ("&Grava") presses that button.
    std::string mark = std::string("&") + static_cast<char>(key);
    for (TControl* c : AllControls(this)) {
      bool pressable = c->InheritsFrom("TButtonControl") || c->InheritsFrom("TSpeedButton");
      if (!pressable || !c->Showing() || !c->Enabled()) continue;
      std::string caption = c->Caption();
      for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
          ++i;
          continue;
        }
        if (SameText(caption.substr(i, 2), mark)) {
          if (auto* cb = dynamic_cast<TCustomCheckBox*>(c))
            cb->Toggle();
          else
            c->Click();
          return true;
        }
        break;
      }
    }
    return false;
  }
  if (shift != 0 || (key != VK_ESCAPE && key != VK_RETURN)) return false;
  if (key == VK_RETURN && focused && focused->WantsReturn()) return false;
  if (key == VK_ESCAPE && focused && focused->WantsEscape()) return false;
  if (auto* b = dynamic_cast<TButton*>(focused); b && key == VK_RETURN) {
    b->Click();
    return true;
  }
  for (TControl* c : AllControls(this))
    if (auto* b = dynamic_cast<TButton*>(c);
        b && b->Showing() && b->Enabled() && (key == VK_ESCAPE ? b->Cancel : b->Default)) {
      b->Click();
      return true;
    }
  return false;
}

bool TForm::SaveScreenshot(const std::string& path) {
  QWidget* w = Peer()->widget;
  w->ensurePolished();
  return w->grab().save(Q(path), "PNG");
}

// ---- application

TApplication::TApplication() : TComponent(nullptr) {
  InstallPrintHooks();
}

void TApplication::ProcessMessages() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void TApplication::Run() {
  detail::EnsureQtApplication();
  terminated_ = false;
  QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  if (QCoreApplication::instance()) QCoreApplication::quit();
}

void TApplication::HandleException(TObject* Sender, std::exception_ptr error) {
  if (!error) return;
  try {
    try {
      std::rethrow_exception(error);
    } catch (const rtl::EAbort&) {
      return;
    } catch (const EScriptFailure&) {
      return;  // already reported to the test
    } catch (const std::exception& e) {
      if (OnException)
        OnException(Sender, e);
      else
        ShowException(e);
    } catch (...) {
      std::runtime_error unknown("Erro desconhecido.");
      if (OnException)
        OnException(Sender, unknown);
      else
        ShowException(unknown);
    }
  } catch (const EScriptFailure&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error while handling an error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "unknown error while handling an error\n");
  }
}

void TApplication::ShowException(const std::exception& E) {
  DialogRequest r;
  r.kind = DialogKind::Exception;
  r.caption = title_;
  r.text = E.what();
  r.type = mtError;
  r.buttons = {mbOK};
  Responder().Ask(r);
}

void TApplication::Dispatch(TObject* Sender, const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    HandleException(Sender, std::current_exception());
  }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  DialogRequest r;
  r.kind = DialogKind::MessageBox;
  r.caption = caption;
  r.text = text;
  switch (flags & 0xF0) {
    case MB_ICONERROR:
      r.type = mtError;
      break;
    case MB_ICONQUESTION:
      r.type = mtConfirmation;
      break;
    case MB_ICONWARNING:
      r.type = mtWarning;
      break;
    case MB_ICONINFORMATION:
      r.type = mtInformation;
      break;
    default:
      r.type = mtCustom;
      break;
  }
  switch (flags & 0xF) {
    case MB_OKCANCEL:
      r.buttons = {mbOK, mbCancel};
      break;
    case MB_ABORTRETRYIGNORE:
      r.buttons = {mbAbort, mbRetry, mbIgnore};
      break;
    case MB_YESNOCANCEL:
      r.buttons = {mbYes, mbNo, mbCancel};
      break;
    case MB_YESNO:
      r.buttons = {mbYes, mbNo};
      break;
    case MB_RETRYCANCEL:
      r.buttons = {mbRetry, mbCancel};
      break;
    default:
      r.buttons = {mbOK};
      break;
  }
  size_t def = static_cast<size_t>((flags & 0xF00) >> 8);
  r.defaultButton = r.buttons[std::min(def, r.buttons.size() - 1)];
  return Responder().Ask(r).result;
}

// ---- screen

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  detail::EnsureQtApplication();
  if (cursor_ != crDefault) QApplication::restoreOverrideCursor();
  cursor_ = cursor;
  if (cursor == crDefault) return;
  Qt::CursorShape shape = Qt::ArrowCursor;
  switch (cursor) {
    case crHourGlass:
      shape = Qt::WaitCursor;
      break;
    case crSQLWait:
    case crAppStart:
      shape = Qt::BusyCursor;
      break;
    case crNo:
      shape = Qt::ForbiddenCursor;
      break;
    case crHandPoint:
      shape = Qt::PointingHandCursor;
      break;
    case crIBeam:
      shape = Qt::IBeamCursor;
      break;
    default:
      break;
  }
  QApplication::setOverrideCursor(QCursor(shape));
}

TForm* TScreen::ActiveForm() const {
  for (TForm* f : forms_)
    if (f->Active()) return f;
  return nullptr;
}

int TScreen::Width() const {
  detail::EnsureQtApplication();
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 0;
}

int TScreen::Height() const {
  detail::EnsureQtApplication();
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 0;
}

void TScreen::AddForm(TForm* form) {
  forms_.push_back(form);
}
void TScreen::RemoveForm(TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}

void Beep() {
  if (QCoreApplication::instance()) QApplication::beep();
}

}  // namespace vcl
