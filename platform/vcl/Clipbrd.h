#pragma once
// The system clipboard, as text.
#include <string>

namespace vcl {

class TClipboard {
 public:
  std::string AsText() const;
  void SetAsText(const std::string& text);
  void Clear() { SetAsText(""); }
};

TClipboard* Clipboard();

}  // namespace vcl
