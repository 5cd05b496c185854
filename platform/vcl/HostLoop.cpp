#include "platform/vcl/HostLoop.h"

#include "platform/print/ReportRender.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace vcl {

namespace {

std::unique_ptr<QApplication> app;

bool AnyWindowVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The check's connection to the X server, open until Qt has its own: a server left with no
// client resets (Xvfb, under xvfb-run too), and the reset also drops a connection it had just
// accepted, so Qt's, made a moment after the check's closed, failed now and then and the
// application object ended the process on a display that works.
struct CheckConnection {
  using Disconnect = void (*)(void*);
  void* library = nullptr;
  void* connection = nullptr;
  Disconnect disconnect = nullptr;
};
CheckConnection checkConnection;

void ReleaseCheckConnection() {
  if (checkConnection.connection) checkConnection.disconnect(checkConnection.connection);
  if (checkConnection.library) dlclose(checkConnection.library);
  checkConnection = {};
}

// An X server that accepts us, through the same library Qt's X11 platform uses.
bool X11Reachable() {
  ReleaseCheckConnection();
  if (Env("DISPLAY").empty()) return false;
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!xcb) return false;
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
  auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<CheckConnection::Disconnect>(dlsym(xcb, "xcb_disconnect"));
  void* c = connect && hasError && disconnect ? connect(nullptr, nullptr) : nullptr;
  bool ok = c && hasError(c) == 0;
  if (ok) {
    checkConnection = {xcb, c, disconnect};
    return true;
  }
  if (c) disconnect(c);
  dlclose(xcb);
  return false;
}

bool PluginInstalled(const QString& prefix) {
  QDir dir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
  return !dir.entryList({"libq" + prefix + "*.so"}, QDir::Files).isEmpty();
}

// A Wayland compositor's socket, when Qt has the plugin to speak to it.
bool WaylandReachable() {
  std::string display = Env("WAYLAND_DISPLAY");
  if (display.empty() || !PluginInstalled("wayland")) return false;
  std::string path = display[0] == '/' ? display : Env("XDG_RUNTIME_DIR") + "/" + display;
  sockaddr_un addr{};
  if (path.size() >= sizeof addr.sun_path) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size());
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

bool DisplayAvailable() {
  std::string platforms = Env("QT_QPA_PLATFORM");
  if (platforms.empty()) return WaylandReachable() || X11Reachable();
  // "xcb", "wayland;xcb", "offscreen", "vnc:size=800x600" ...: Qt takes the first that works.
  size_t start = 0;
  while (start <= platforms.size()) {
    size_t end = platforms.find(';', start);
    std::string name = platforms.substr(start, end == std::string::npos ? end : end - start);
    name = name.substr(0, name.find(':'));
    if (name == "xcb") {
      if (X11Reachable()) return true;
    } else if (name.rfind("wayland", 0) == 0) {
      if (WaylandReachable()) return true;
    } else if (!name.empty()) {
      // Offscreen, VNC, framebuffer...: they need no desktop session.
      return PluginInstalled(QString::fromStdString(name));
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

void InitEventLoop(int& argc, char** argv) {
  if (!QApplication::instance()) {
    print::PrepareRuntimeFolder();
    app = std::make_unique<QApplication>(argc, argv);
  }
  ReleaseCheckConnection();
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

std::vector<std::string> VisibleWindowTitles() {
  std::vector<std::string> titulos;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) titulos.push_back(w->windowTitle().toStdString());
  return titulos;
}

void ShutdownEventLoop() {
  app.reset();
  ReleaseCheckConnection();
}

}  // namespace vcl
