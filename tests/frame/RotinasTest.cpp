#include "frame/Rotinas.h"

#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"

TEST(Rotinas, Modulo11) {
  EXPECT_EQ(Modulo11("0", 9, false), "0");
  EXPECT_EQ(Modulo11("", 9, true), "0");
}
