#pragma once
// The module's format settings (Brazilian: decimal comma, "." thousands,
// dd/mm/yyyy), set at start-up and read by the conversion routines.
#include <string>

namespace rtl {

struct TFormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string CurrencyString = "R$";
  std::string ShortMonthNames[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                     "jul", "ago", "set", "out", "nov", "dez"};
  std::string LongMonthNames[12] = {"janeiro",  "fevereiro", "março",    "abril",
                                    "maio",     "junho",     "julho",    "agosto",
                                    "setembro", "outubro",   "novembro", "dezembro"};
  std::string ShortDayNames[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
  std::string LongDayNames[7] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                 "quinta-feira", "sexta-feira",   "sábado"};
};

TFormatSettings& FormatSettings();

}  // namespace rtl
