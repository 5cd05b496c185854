#pragma once
// Text helpers around the bank-slip service's JSON: its \uXXXX escapes and accent removal.
#include <string>

class TFMXUtils {
 public:
  // Pairs of hex digits read as character codes; the first character is dropped and at most
  // the next 100 kept ("00E1" gives "á", "41" gives "").
  static std::string HexToString(const std::string& h);
  // Every \uXXXX escape replaced by its character. The body goes out in the desktops' code
  // page, so a character that page lacks becomes its plain letter or "?", never the
  // character of its low byte; control characters keep their escape, or the JSON breaks.
  // A \u near the end with fewer than four digits goes away with them; non-hex digits raise.
  static std::string ReplaceHexToString(const std::string& texto);
  // Accented letters replaced by their base letters; anything else outside US-ASCII by "?".
  static std::string RemoveAcento(const std::string& texto);
};
