#pragma once
// Decimal rounding of money and quantities. The value is read in its decimal
// form of 15 significant digits first, so 10.125 is rounded as the decimal
// 10.125 and not as its binary neighbour 10.12499999...
namespace rtl {

enum class TieBreak { HalfEven, HalfAwayFromZero };

double RoundDecimal(double value, int decimals, TieBreak tie = TieBreak::HalfAwayFromZero);

}  // namespace rtl
