#pragma once
// The amount-in-words component: an amount in Brazilian currency written out in
// Portuguese ("mil duzentos e trinta e quatro reais e cinquenta centavos").
#include <string>

namespace rtl {

class TExtenso {
 public:
  double Value = 0;
  // The words for Value, lower case; empty for 0. Amounts are rounded to the
  // cent; negative amounts are written as their absolute value.
  std::string Text() const;
};

// The words of a whole number below one quadrillion ("dois mil e quinze").
std::string NumeroPorExtenso(long long numero);

}  // namespace rtl
