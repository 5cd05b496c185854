// The real modules loaded into this process the way the host loads them,
// watched from the host's side of the shared session.
#include <dlfcn.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostdb/StandIns.h"
#include "modules/Exports.h"
#include "platform/data/StoredCode.h"
#include "tests/support/HostDatabase.h"

namespace {

class ModuleInProcessTest : public testsupport::HostDatabaseTest {
 protected:
  ModuleInProcessTest() : HostDatabaseTest({false, "MSILVA", 7}) {}
  ~ModuleInProcessTest() override {
    if (module_) dlclose(module_);
  }

  template <class F>
  F Export(const char* name) {
    return reinterpret_cast<F>(dlsym(module_, name));
  }

  void* module_ = nullptr;
};

class ModulesInProcessTest : public ModuleInProcessTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(ModulesInProcessTest, DBSyncConsumesTheSessionRowsAndRunsNothingOnTheSession) {
  module_ = dlopen(GetParam(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module_, nullptr) << dlerror();
  int n = 0;
  for (const char* row : {"*BDE*USER NAME", "*BDE*LANGUAGE", "*BDE*DEFAULT COMPANY"})
    hostdb::Exec(db(),
                 "INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :V, :O)",
                 {{"N", std::string(row)}, {"V", std::string(n == 1 ? "3" : "1")}, {"O", ++n}});
  std::vector<std::string> calls;
  db().StoredCode().OnCall = [&](const data::StoredCall& c) { calls.push_back(c.Routine()); };

  Export<DBSyncProc>("DBSync")(nullptr, db().Handle(), nullptr);

  EXPECT_EQ(hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION").AsInteger(), 0);
  // No role, national-language or company step on the host's session.
  EXPECT_TRUE(calls.empty()) << calls.front();
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT ZELTA.PKG_ZELTA.Get_Empresa FROM DUAL").AsInteger(), 7);

  auto libExit = Export<LibExitProc>("LibExit");
  libExit();
  libExit();
  db().StoredCode().OnCall = nullptr;
  // The host's session outlives the module.
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT 1 FROM DUAL").AsInteger(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modulos, ModulesInProcessTest,
                         ::testing::Values(FATMOD_MODULE, ROMMOD_MODULE), [](const auto& info) {
                           return std::string(info.index == 0 ? "fatmod" : "rommod");
                         });

}  // namespace
