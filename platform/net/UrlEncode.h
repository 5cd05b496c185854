#pragma once
// URL encoding of form values, with no network behind it (the routine library and the parsers
// use it on their own).
#include <string>
#include <utility>
#include <vector>

namespace net {

using THeaders = std::vector<std::pair<std::string, std::string>>;

// Letters, digits and * @ . _ - $ ! ' ( ) stay, a blank becomes "+", every other byte of the
// UTF-8 text becomes "%" and two upper-case hex digits.
std::string UrlEncode(const std::string& text);
std::string UrlDecode(const std::string& text);
// name=value pairs, both URL-encoded, joined by "&".
std::string FormEncode(const THeaders& fields);

}  // namespace net
