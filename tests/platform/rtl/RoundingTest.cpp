#include "platform/rtl/Rounding.h"

#include <gtest/gtest.h>

using namespace rtl;

TEST(Rounding, RoundsTheDecimalFormNotItsBinaryNeighbour) {
  struct Case {
    double value;
    int decimals;
    double halfEven, awayFromZero;
  } cases[] = {
      {10.125, 2, 10.12, 10.13}, {2.675, 2, 2.68, 2.68},   {1.005, 2, 1.0, 1.01},
      {-1.005, 2, -1.0, -1.01},  {0.1 + 0.2, 2, 0.3, 0.3}, {1234.5, 0, 1234, 1235},
      {1235.5, 0, 1236, 1236},   {125, -1, 120, 130},      {0.004, 2, 0, 0},
      {12.3, 2, 12.3, 12.3},     {1e17, 2, 1e17, 1e17},    {0, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundDecimal(c.value, c.decimals, TieBreak::HalfEven), c.halfEven);
    EXPECT_EQ(RoundDecimal(c.value, c.decimals, TieBreak::HalfAwayFromZero), c.awayFromZero);
  }
}

TEST(Rounding, TruncatesTheDecimalFormTowardsZero) {
  struct Case {
    double value;
    int decimals;
    double expected;
  } cases[] = {
      {-1.23456, 4, -1.2345}, {1.23456, 4, 1.2345}, {1.2345, 4, 1.2345}, {0.29, 2, 0.29},
      {2.999999, 2, 2.99},    {0.00009, 4, 0},      {12.5, 0, 12},       {1e17, 4, 1e17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TruncDecimal(c.value, c.decimals), c.expected);
  }
}
