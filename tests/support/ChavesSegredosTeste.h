#pragma once
// Installations' key files of a test's own (rtl::StoredSecret), in a folder of its own; the
// process's key file is put back when the test ends. Header-only: the platform tests link no
// test support.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/rtl/Scrambler.h"

namespace testsupport {

class ChavesSegredosTeste {
 public:
  ChavesSegredosTeste() {
    const char* v = std::getenv(rtl::kSecretsKeyVariable);
    antiga_ = v ? v : "";
    const char* tmp = std::getenv("TMPDIR");
    pasta_ = std::filesystem::path(tmp ? tmp : "/tmp") /
             ("chaves-" + std::string(::testing::UnitTest::GetInstance()
                                          ->current_test_info()
                                          ->name()));
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
  }
  ~ChavesSegredosTeste() {
    if (antiga_.empty())
      ::unsetenv(rtl::kSecretsKeyVariable);
    else
      ::setenv(rtl::kSecretsKeyVariable, antiga_.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }
  ChavesSegredosTeste(const ChavesSegredosTeste&) = delete;
  ChavesSegredosTeste& operator=(const ChavesSegredosTeste&) = delete;

  // A new installation's key file named nome in the folder.
  std::string Nova(const std::string& nome) {
    const std::string arquivo = (pasta_ / nome).string();
    rtl::CreateSecretsKeyFile(arquivo);
    return arquivo;
  }
  const std::filesystem::path& Pasta() const { return pasta_; }

 private:
  std::string antiga_;
  std::filesystem::path pasta_;
};

}  // namespace testsupport
