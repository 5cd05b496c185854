#pragma once
// Decimal rounding of money and quantities. The value is read in its decimal
// form of 15 significant digits first, so 10.125 is rounded as the decimal
// 10.125 and not as its binary neighbour 10.12499999...
namespace rtl {

enum class TieBreak { HalfEven, HalfAwayFromZero };

double RoundDecimal(double value, int decimals, TieBreak tie = TieBreak::HalfAwayFromZero);

// Cuts the decimal form towards zero after `decimals` places (-1.23456 to 4 gives -1.2345;
// 1.2345 stays 1.2345, though its binary value lies just below).
double TruncDecimal(double value, int decimals);

}  // namespace rtl
