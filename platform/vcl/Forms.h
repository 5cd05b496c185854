#pragma once
// Forms, the application object and the screen.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

namespace vcl {

class TMainMenu;

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                       mrYes = 6, mrNo = 7, mrClose = 8, mrHelp = 9, mrAll = 12, mrNoToAll = 13,
                       mrYesToAll = 14;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TForm : public TWinControl {
  VCL_CLASS(TForm, TWinControl)
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  void AfterConstruction() override;
  void BeforeDestruction() override;

  // Modeless show: OnShow, then OnActivate.
  void Show();
  void SetVisible(bool visible) override;
  // Shows the form modally through the responder and returns its ModalResult.
  TModalResult ShowModal();
  // Modal: ends the modal show with mrCancel. Modeless: OnCloseQuery, OnClose, then the close
  // action (hide by default, free, or stay open with caNone).
  void Close();
  // Frees the form once the current event is over; during its own modal show, once that
  // show has ended.
  void Release();
  bool CloseQuery();
  // Ends a modal show whose ModalResult was set; false when OnCloseQuery or OnClose kept the
  // form open (ModalResult back to mrNone). Called by the responders.
  bool CloseModal();
  bool Modal() const { return modal_; }

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);

  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  TWinControl* ActiveControl() const { return activeControl_; }
  // Moves the focus (OnExit of the old control, OnEnter of the new one).
  void SetActiveControl(TWinControl* control);
  // The control after (or before) `current` in tab order that can take the focus, wrapping.
  TWinControl* FindNextControl(TWinControl* current, bool forward = true) const;
  // Focuses the next control in tab order after the active one (Enter as Tab).
  void SelectNext(bool forward = true);
  // Takes the focus off the active control, so a pending edit is written (its OnExit runs).
  void DefocusControl();
  bool Active() const { return active_; }

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition p) { position_ = p; }
  // wsMaximized: the form fills the screen's free area when shown.
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  void SetBounds(int left, int top, int width, int height) override;
  void SetClientWidth(int w);
  void SetClientHeight(int h);

  // Menu shortcuts of the focused control's pop-up menus and of the form's menus.
  bool IsShortCut(TWinControl* focused, Word key, TShiftState shift);
  // Tab and Shift+Tab move the focus; Esc presses a Cancel button; Enter presses the focused
  // button or else a Default button; Alt+letter presses the button whose caption underlines
  // that letter. True when the key was used.
  bool DialogKey(TWinControl* focused, Word key, TShiftState shift);
  // Renders the form to a PNG file (for looking at a window; not for assertions).
  bool SaveScreenshot(const std::string& path);

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnDestroy;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // The move message: after every move of the window, by the clerk or by the program, with the
  // frame's new place; a form may change it, and the window is put there instead.
  virtual void WMMove(int& left, int& top);

  // Called by the widget bridge.
  void WindowActivated(bool active);
  void WindowCloseRequested();
  void WindowMoved();

 protected:
  std::string GetText() const override;
  void SetTextValue(const std::string& s) override;
  void Notification(TComponent* component) override;

 private:
  friend class TControl;  // a control going away leaves the focus without exit handlers
  void DoClose(TCloseAction& action);
  TWinControl* activeControl_ = nullptr;
  // The control whose exit handler is running, and whether that handler chose the focus.
  TWinControl* leaving_ = nullptr;
  bool focusChosenOnExit_ = false;
  void KeepWindowFocusOnActive();

 public:
  // An exit handler of the form is running (the window's focus coming back meanwhile, after a
  // message it shows, is no move of the clerk's).
  bool LeavingControl() const { return leaving_ != nullptr; }

 private:
  TMainMenu* menu_ = nullptr;
  TModalResult modalResult_ = mrNone;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  bool keyPreview_ = false;
  bool modal_ = false;
  bool active_ = false;
  bool shownOnce_ = false;
  bool created_ = false;
  bool releaseAfterModal_ = false;
  bool moving_ = false;  // a place the move message chose is being taken
  // False once the form is destroyed: a modal show the form was freed in must not touch it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

TForm* GetParentForm(const TControl* control);

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
  VCL_CLASS(TApplication, TComponent)
 public:
  TApplication();

  // Runs the pending window events once (never waits).
  void ProcessMessages();
  // Event loop of the host program until Terminate.
  void Run();
  void Terminate();

  // The handler every unexpected error of an event goes to; EAbort is never passed here.
  TExceptionEvent OnException;
  // Passes the exception being handled to OnException, or shows its message when unset.
  void HandleException(TObject* Sender, std::exception_ptr error = std::current_exception());
  void ShowException(const std::exception& E);
  // Runs an event handler the way the message loop does: EAbort is silent, other errors go to
  // HandleException.
  void Dispatch(TObject* Sender, const std::function<void()>& handler);

  // A Windows-style message box with its own caption: MB_* flags in, ID* result out.
  int MessageBox(const std::string& text, const std::string& caption, int flags = 0);

  std::string Title() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  TForm* MainForm() const { return mainForm_; }
  void SetMainForm(TForm* f) { mainForm_ = f; }
  // Creates a form owned by the application (its OnCreate runs).
  template <class T>
  T* CreateForm(T*& ref) {
    ref = Create<T>(this);
    return ref;
  }
  bool Terminated() const { return terminated_; }

 private:
  std::string title_ = "Zelta";
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

extern TApplication* Application;

enum TCursor : int {
  crDefault = 0,
  crArrow = -2,
  crIBeam = -4,
  crHourGlass = -11,
  crSQLWait = -17,
  crNo = -18,
  crAppStart = -19,
  crHandPoint = -21
};

class TScreen {
 public:
  TCursor Cursor() const { return cursor_; }
  // Sets the application-wide cursor (crDefault gives the controls theirs back).
  void SetCursor(TCursor cursor);
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TForm* Forms(int index) const { return forms_.at(static_cast<size_t>(index)); }
  TForm* ActiveForm() const;
  int Width() const;
  int Height() const;

  void AddForm(TForm* form);
  void RemoveForm(TForm* form);

 private:
  TCursor cursor_ = crDefault;
  std::vector<TForm*> forms_;
};

extern TScreen* Screen;

// Hourglass for the lifetime of the object, then the cursor from before.
class TWaitCursor {
 public:
  explicit TWaitCursor(TCursor cursor = crHourGlass) : saved_(Screen->Cursor()) {
    Screen->SetCursor(cursor);
  }
  ~TWaitCursor() { Screen->SetCursor(saved_); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  TCursor saved_;
};

void Beep();

}  // namespace vcl
