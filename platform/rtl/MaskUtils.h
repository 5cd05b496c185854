#pragma once
// A value laid into a display edit mask (the masks of masked edits: "99.999-999;0;_").
#include <string>

namespace rtl {

// Each mask position that takes a character (0 9 # L l A a C c) takes the next character of
// the value; literal mask characters (and those escaped by "\") are written as they stand;
// positions left without a character of the value are blanks. The case modifiers "<", ">" and
// "!" write nothing, and what follows the first ";" (the mask's options) is not part of it.
std::string FormatMaskText(const std::string& mask, const std::string& value);

}  // namespace rtl
