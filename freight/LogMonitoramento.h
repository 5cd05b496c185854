#pragma once
// The e-document manager window, while it is shown, takes the trip-monitoring window's
// progress lines into its own log. The module that links both registers how.
#include <functional>
#include <string>

#include "platform/vcl/Vcl.h"

namespace monitoramento {

// Returns whether it took the line (the manager window exists and is visible).
using TLogGerenciador = std::function<bool(const std::string& texto, vcl::TColor cor)>;
bool DefineLogGerenciador(TLogGerenciador log);

}  // namespace monitoramento
