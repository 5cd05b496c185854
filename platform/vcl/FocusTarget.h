#pragma once
// Where the focus is going, for exit handlers that depend on it.
#include "platform/vcl/Forms.h"

namespace vcl {

// While an exit handler of `form` runs: the control the focus is moving to (nullptr otherwise).
TWinControl* ExitFocusTarget(const TForm* form);

}  // namespace vcl
