#pragma once
// A folder of one test alone, removed afterwards, whose "tmp" holds the temporary files of the
// windows under test: tests running side by side write files of the same names.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class PastaDoTeste {
 public:
  explicit PastaDoTeste(const std::string& prefixo)
      : caminho_(std::filesystem::temp_directory_path() /
                 (prefixo + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(caminho_);
    std::filesystem::create_directories(caminho_ / "tmp");
    const char* antes = std::getenv("TMPDIR");
    tmpdirAnterior_ = antes ? std::optional<std::string>(antes) : std::nullopt;
    ::setenv("TMPDIR", (caminho_ / "tmp").c_str(), 1);
  }
  ~PastaDoTeste() {
    if (tmpdirAnterior_)
      ::setenv("TMPDIR", tmpdirAnterior_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    std::filesystem::remove_all(caminho_);
  }
  PastaDoTeste(const PastaDoTeste&) = delete;
  PastaDoTeste& operator=(const PastaDoTeste&) = delete;

  const std::filesystem::path& Caminho() const { return caminho_; }

 private:
  std::filesystem::path caminho_;
  std::optional<std::string> tmpdirAnterior_;
};
