#pragma once
// What a look at a window asserts besides its picture: every text the clerk is shown is whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/TextFit.h"

namespace testsupport {

inline void ExpectTextsWhole(const vcl::TWinControl& janela) {
  const std::vector<std::string> cortes = vcl::TextsCutOff(janela);
  EXPECT_TRUE(cortes.empty()) << janela.Name() << ": " << ::testing::PrintToString(cortes);
}

}  // namespace testsupport
