#pragma once
// Texts travel as UTF-8; routines that count characters the way the modules
// always did (16-bit code units) convert to UTF-16 first.
#include <string>

namespace rtl {

std::u16string Utf8ToUtf16(const std::string& text);  // invalid bytes become U+FFFD
std::string Utf16ToUtf8(const std::u16string& text);
int Utf16Length(const std::string& text);  // length in 16-bit code units

// Decodes the code point at text[i] and advances i; a malformed byte reads as U+FFFD.
char32_t NextCodePoint(const std::string& text, size_t& i);
void AppendUtf8(std::string& out, char32_t codePoint);

// The 8-bit code page of the original desktops (Windows-1252); characters it
// lacks become '?'.
std::string Utf8ToCp1252(const std::string& text);
std::string Cp1252ToUtf8(const std::string& text);

}  // namespace rtl
