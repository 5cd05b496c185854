#pragma once
// The module's format settings (Brazilian: decimal comma, "." thousands,
// dd/mm/yyyy), set at start-up and read by the conversion routines.
#include <string>

namespace rtl {

struct TFormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  char DateSeparator = '/';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string CurrencyString = "R$";
};

TFormatSettings& FormatSettings();

}  // namespace rtl
