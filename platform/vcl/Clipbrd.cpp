#include "platform/vcl/Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/vcl/QtPeer.h"

namespace vcl {

std::string TClipboard::AsText() const {
  detail::EnsureQtApplication();
  return detail::S(QGuiApplication::clipboard()->text());
}

void TClipboard::SetAsText(const std::string& text) {
  detail::EnsureQtApplication();
  QGuiApplication::clipboard()->setText(detail::Q(text));
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

}  // namespace vcl
