#include "platform/vcl/HostLoop.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace vcl {

namespace {

std::unique_ptr<QApplication> app;

bool AnyWindowVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

}  // namespace

void InitEventLoop(int& argc, char** argv) {
  if (!QApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
}

void RunWhileWindowsOpen() {
  if (!AnyWindowVisible()) return;
  QApplication::setQuitOnLastWindowClosed(true);
  // Forms close by hiding their window, which Qt does not count as the last window closing.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [] {
    if (!AnyWindowVisible()) QApplication::quit();
  });
  watch.start(50);
  QApplication::exec();
}

void ShutdownEventLoop() {
  app.reset();
}

}  // namespace vcl
