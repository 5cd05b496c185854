// An embedded database file opened is reported (a session's scratch database
// is not), and in the server pass the report fails the test that opened it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/data/Driver.h"
#include "tests/support/TestDatabase.h"

using namespace data;

namespace {

std::string Arquivo() {
  return (std::filesystem::temp_directory_path() /
          ("zelta-arquivo-" + std::to_string(::getpid()) + ".db"))
      .string();
}

void AbreArquivo() {
  TDatabase db;
  db.Params().SetValue("DATABASE NAME", Arquivo());
  db.Open();
}

}  // namespace

TEST(ArquivoEmbutido, AFileIsReportedAScratchDatabaseIsNot) {
  std::vector<std::string> abertos;
  auto antes = SetEmbeddedFileHook([&](const std::string& p) { abertos.push_back(p); });
  {
    TDatabase scratch;
    testsupport::UseScratchDatabase(scratch.Params());
    scratch.Open();
    auto segunda = scratch.OpenSecondConnection();
  }
  EXPECT_TRUE(abertos.empty());
  AbreArquivo();
  SetEmbeddedFileHook(antes);
  std::filesystem::remove(Arquivo());
  EXPECT_EQ(abertos, std::vector<std::string>{Arquivo()});
}

TEST(ArquivoEmbutido, OnTheServerAFixtureThatOpensAFileFails) {
  if (!testsupport::OnServer()) GTEST_SKIP() << "the check watches the server pass";
  EXPECT_NONFATAL_FAILURE(AbreArquivo(), "embedded database file opened in the server pass");
  std::filesystem::remove(Arquivo());
}
