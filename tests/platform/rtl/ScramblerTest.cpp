// Secrets kept scrambled in parameter rows, and values typed in plainly beside them.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Scrambler.h"

namespace {

TEST(StoredSecretTest, ScrambledSecretsComeBackAndPlainOnesStandAsTheyAre) {
  for (const std::string secret : {"s3nh@", "manager/demo\"456", "ação ç", "x"}) {
    const std::string stored = rtl::StoredSecret(secret);
    EXPECT_EQ(stored.rfind("{E}", 0), 0u) << stored;
    EXPECT_EQ(stored.find(secret), std::string::npos) << stored;
    EXPECT_EQ(rtl::SecretFromStore(stored), secret);
    // A random seed each time: the seed is one byte, so two scrambles may still match.
    bool outro = false;
    for (int i = 0; i < 32 && !outro; ++i) outro = rtl::StoredSecret(secret) != stored;
    EXPECT_TRUE(outro) << stored;
  }
  // What a clerk typed into the row, even when it looks like a scrambled value.
  for (const std::string plain : {"", "senha", "A1B2C3", "{E}", "{E}senha", "{E}ZZ00", "{E}41"})
    EXPECT_EQ(rtl::SecretFromStore(plain), plain);
}

}  // namespace
