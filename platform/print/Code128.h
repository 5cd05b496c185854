#pragma once
// Code 128 in code set C (pairs of digits), as the DANFE prints the access key: the bar
// symbol's elements for a report's Bars element ("a".."d": one to four modules), start C,
// the pairs, the check symbol and stop.
#include <string>

namespace print {

// Raises rtl::Exception when the text is not an even number of digits.
std::string Code128C(const std::string& digitos);

}  // namespace print
