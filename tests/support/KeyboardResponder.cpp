#include "tests/support/KeyboardResponder.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>

#include "platform/vcl/QtPeer.h"
#include "platform/vcl/Simulate.h"

namespace testsupport {

using vcl::DialogKind;
using vcl::DialogReply;
using vcl::DialogRequest;
using vcl::TModalResult;

namespace {

// How often one dialog may come back for one action of the test's hands, each time answered by
// the script, before it counts as a loop.
constexpr int kMaxRepeats = 200;

// The window made active as the desktop makes it, where no window manager does it by itself.
void Activate(QWidget* window) {
  if (!window || !window->isVisible()) return;
  window->activateWindow();
  QApplication::processEvents();
  if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
  QApplication::processEvents();
}

QWidget* KeyTarget(QWidget* window) {
  QWidget* focus = QApplication::focusWidget();
  return focus && (focus == window || window->isAncestorOf(focus)) ? focus : window;
}

// The letter after the '&' of a caption, as the key that types it; 0 when it has none.
int MnemonicKey(const QString& caption) {
  const auto at = caption.indexOf('&');
  if (at < 0 || at + 1 >= caption.size()) return 0;
  const QChar letter = caption.at(at + 1).toUpper();
  if (letter >= 'A' && letter <= 'Z') return Qt::Key_A + (letter.unicode() - 'A');
  if (letter >= '0' && letter <= '9') return Qt::Key_0 + (letter.unicode() - '0');
  return 0;
}

// Presses what gives `result` in the box, as a clerk at the keyboard does.
void PressFor(QMessageBox& box, TModalResult result) {
  QPushButton* target = nullptr;
  for (QAbstractButton* b : box.buttons()) {
    const QVariant v = b->property("vclButton");
    if (v.isValid() && vcl::ModalResultOf(static_cast<vcl::TMsgDlgBtn>(v.toInt())) == result)
      target = qobject_cast<QPushButton*>(b);
  }
  if (!target) return;
  QWidget* at = KeyTarget(&box);
  if (target == box.defaultButton() && (at == target || !qobject_cast<QPushButton*>(at))) {
    QTest::keyClick(at, Qt::Key_Return);
  } else if (target == box.escapeButton()) {
    QTest::keyClick(at, Qt::Key_Escape);
  } else if (int key = MnemonicKey(target->text())) {
    QTest::keyClick(at, static_cast<Qt::Key>(key), Qt::AltModifier);
  } else {
    QTest::mouseClick(target, Qt::LeftButton);
  }
}

// Shows the dialog in its own modal loop, gives it the keys, and gives the focus back to the
// window that had it once the dialog is gone. What the keys left undone is the answer's
// failure: the dialog is closed then, so the test never waits.
void ShowAndAnswer(QDialog& dialog, const std::function<void()>& keys, std::string& failure) {
  QPointer<QWidget> previous = QApplication::activeWindow();
  dialog.setWindowModality(Qt::ApplicationModal);
  std::exception_ptr error;
  QTimer::singleShot(0, &dialog, [&] {
    try {
      Activate(&dialog);
      keys();
      // A button pressed by its Alt letter shows itself pressed for a moment before it clicks.
      QElapsedTimer waited;
      waited.start();
      while (dialog.isVisible() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    } catch (...) {
      error = std::current_exception();
    }
    if (dialog.isVisible()) {
      if (failure.empty()) failure = "the keys given did not close the dialog";
      dialog.reject();
    }
  });
  dialog.exec();
  Activate(previous);
  if (error) std::rethrow_exception(error);
}

}  // namespace

void KeyboardResponder::CheckLoop(const DialogRequest& r) {
  // File and print dialogs are answered without being shown: nothing moves the focus for them.
  switch (r.kind) {
    case DialogKind::OpenFile:
    case DialogKind::SaveFile:
    case DialogKind::SelectFolder:
    case DialogKind::Print:
    case DialogKind::PrinterSetup:
      return;
    default:
      break;
  }
  const unsigned action = vcl::UserActions();
  const bool again = action == lastAction_ && r.kind == lastKind_ && r.text == lastText_;
  lastAction_ = action;
  lastKind_ = r.kind;
  lastText_ = r.text;
  repeats_ = again ? repeats_ + 1 : 0;
  if (again && !Expects(r))
    Fail("loop: " + Describe(r) + " came back as soon as it was answered");
  if (repeats_ >= kMaxRepeats)
    Fail("loop: " + Describe(r) + " was shown " + std::to_string(repeats_ + 1) +
         " times for one action");
}

DialogReply KeyboardResponder::Ask(const DialogRequest& r) {
  vcl::detail::EnsureQtApplication();
  CheckLoop(r);
  const DialogReply expected = Match(r);
  std::string failure;
  DialogReply given = expected;
  switch (r.kind) {
    case DialogKind::MessageDlg:
    case DialogKind::ShowMessage:
    case DialogKind::MessageBox:
    case DialogKind::Exception: {
      std::unique_ptr<QMessageBox> box = vcl::detail::BuildMessageBox(r);
      ShowAndAnswer(
          *box,
          [&] {
            if (QCheckBox* check = box->checkBox(); check && check->isChecked() != expected.checked)
              QTest::mouseClick(check, Qt::LeftButton);
            PressFor(*box, expected.result);
          },
          failure);
      given = vcl::detail::MessageBoxReply(*box, r);
      break;
    }
    case DialogKind::InputBox: {
      std::unique_ptr<QInputDialog> dialog = vcl::detail::BuildInputDialog(r);
      ShowAndAnswer(
          *dialog,
          [&] {
            auto* line = dialog->findChild<QLineEdit*>();
            if (expected.result != vcl::mrOk || !line) {
              QTest::keyClick(KeyTarget(dialog.get()), Qt::Key_Escape);
              return;
            }
            if (expected.value != r.value) {
              QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
              if (expected.value.empty()) QTest::keyClick(line, Qt::Key_Delete);
              vcl::detail::TypeKeys(line, vcl::detail::Q(expected.value));
            }
            QTest::keyClick(line, Qt::Key_Return);
          },
          failure);
      given = vcl::detail::InputDialogReply(*dialog, r);
      break;
    }
    default:
      return expected;
  }
  if (failure.empty() && given.result != expected.result)
    failure = "the keys gave " + std::to_string(given.result) + " instead of " +
              std::to_string(expected.result);
  if (failure.empty() && r.kind == DialogKind::InputBox && given.value != expected.value)
    failure = "the box took \"" + given.value + "\" instead of \"" + expected.value + "\"";
  if (!failure.empty()) Fail(Describe(r) + ": " + failure);
  return given;
}

void KeyboardResponder::RunModal(vcl::TForm& form) {
  const std::string who = form.ClassName() + " '" + form.Name() + "'";
  if (who == lastModal_ && vcl::UserActions() == lastModalAction_ && !ExpectsModal(form))
    Fail("loop: ShowModal of " + who + " came back as soon as it was closed");
  QPointer<QWidget> previous = QApplication::activeWindow();
  QPointer<QWidget> window = form.Peer()->widget.data();
  QEventLoop loop;
  std::exception_ptr error;
  bool closed = false;
  std::function<void()> next = [&] {
    try {
      ModalStep step = TakeModal(form);
      Activate(window);
      form.SetModalResult(vcl::mrNone);
      step(form);
      if (!window) {
        loop.quit();  // freed during its own show: the show is over
        return;
      }
      if (form.ModalResult() == vcl::mrNone)
        Fail("ShowModal of " + form.ClassName() + " '" + form.Name() +
             "' was left without a ModalResult");
      if (form.CloseModal()) {
        closed = true;
        loop.quit();
        return;
      }
      // The form refused to close: the next modal step of the script carries on with it.
      QTimer::singleShot(0, &loop, next);
    } catch (...) {
      error = std::current_exception();
      loop.quit();
    }
  };
  QTimer::singleShot(0, &loop, next);
  loop.exec();
  // The window goes, and the desktop gives the focus back to the one the clerk was in.
  if (closed && window) form.SetVisible(false);
  lastModal_ = who;
  lastModalAction_ = vcl::UserActions();
  Activate(previous);
  if (error) std::rethrow_exception(error);
}

}  // namespace testsupport
