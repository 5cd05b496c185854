#include "finance/slipengine/BltCob246.h"

std::string TBltBanco246::GetNomeBanco() const {
  return "ABC do Brasil";
}
