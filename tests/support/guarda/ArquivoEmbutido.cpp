// Linked into every test program. In the server pass (ZELTA_TEST_DATABASE
// set) a test that opens an embedded database file fails: its fixture would
// have run it on the embedded engine instead of the server. Tests whose very
// subject is such a file are named below, or skip on the server themselves.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/Driver.h"
#include "tests/support/TestDatabase.h"

namespace {

// "Suite.Test", or "Suite.*" for a whole suite.
const char* const kSobreArquivos[] = {
    // Read-only and damaged files.
    "ErrorMapping.ReadOnlyAndDamagedFilesGiveOracleErrors",
    // What a database file's readers see.
    "SessionFile.*",
    // The host creates its demo file where no display is.
    "HostProgramTest.WithoutADisplayItSaysSoAfterCreatingTheDemoDatabase",
    // The host takes a file: URI of a plain file as that file.
    "HostProgramTest.AFileUriOfAPlainFileOpensThatFile",
};

bool SobreArquivo(const ::testing::TestInfo& t) {
  const std::string suite = t.test_suite_name();
  for (const char* nome : kSobreArquivos) {
    const std::string n = nome;
    if (n == suite + ".*" || n == suite + "." + t.name()) return true;
  }
  return false;
}

class ArquivoEmbutido : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& t) override {
    if (SobreArquivo(t)) return;
    data::SetEmbeddedFileHook([](const std::string& caminho) {
      ADD_FAILURE() << "embedded database file opened in the server pass: " << caminho
                    << " (take the engine from tests/support/TestDatabase.h)";
    });
  }
  void OnTestEnd(const ::testing::TestInfo&) override { data::SetEmbeddedFileHook(nullptr); }
};

[[maybe_unused]] const bool registrado = [] {
  if (testsupport::OnServer())
    ::testing::UnitTest::GetInstance()->listeners().Append(new ArquivoEmbutido);
  return true;
}();

}  // namespace
