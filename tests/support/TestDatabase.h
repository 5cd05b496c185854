#pragma once
// The engine the tests run on. ZELTA_TEST_DATABASE, when set, names a
// server (postgresql://...) on which each test gets a private scratch
// database; unset, the tests use the embedded engine's scratch databases.
#include <cstdlib>
#include <string>

#include "platform/rtl/StringList.h"

namespace testsupport {

inline std::string TestServer() {
  const char* v = std::getenv("ZELTA_TEST_DATABASE");
  return v ? v : "";
}

inline bool OnServer() {
  return !TestServer().empty();
}

// Points a session's params at a fresh private database of the test engine, a copy of the
// registered scratch seed (data::RegisterScratchSeed) of that name when not empty.
inline void UseScratchDatabase(rtl::TStringList& params, const std::string& seed = "") {
  std::string server = TestServer();
  if (!seed.empty()) params.SetValue("SCRATCH SEED", seed);
  if (server.empty()) {
    params.SetValue("DATABASE NAME", ":memory:");
    return;
  }
  params.SetValue("DATABASE NAME", server);
  params.SetValue("SCRATCH", "1");
}

}  // namespace testsupport
