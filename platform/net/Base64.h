#pragma once
// Base64 (RFC 4648, with padding) of byte strings.
#include <string>

namespace net {

std::string Base64Encode(const std::string& bytes);
// Characters outside the alphabet (line breaks, blanks) are skipped.
std::string Base64Decode(const std::string& text);

}  // namespace net
