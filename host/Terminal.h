#pragma once
#include <optional>
#include <string>

namespace host {

// Asks for a password on the terminal without echo; nothing when stdin is
// not a terminal.
std::optional<std::string> ReadPassword(const std::string& prompt);

}  // namespace host
