#pragma once
// A host database as the module's shared session, with the messages the
// routines show and the failures they log captured.
#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "hostdb/StandIns.h"
#include "tests/support/HostDatabase.h"

class LibraryTest : public testsupport::HostDatabaseTest {
 protected:
  explicit LibraryTest(testsupport::HostDatabase::Options options = {})
      : HostDatabaseTest(options) {
    SetDatabase1(&db());
    previousMessage_ = SetMostraMensagem([this](const TMensagem& m) { shown.push_back(m); });
    previousFailure_ = SetRegistraFalha([this](const std::string& t) { failures.push_back(t); });
  }
  ~LibraryTest() override {
    SetMostraMensagem(previousMessage_);
    SetRegistraFalha(previousFailure_);
    SetDatabase1(nullptr);
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }

  std::vector<TMensagem> shown;
  std::vector<std::string> failures;

 private:
  TMostraMensagem previousMessage_;
  TRegistraFalha previousFailure_;
};

class DemoLibraryTest : public LibraryTest {
 protected:
  DemoLibraryTest() : LibraryTest(testsupport::HostDatabase::Options{true, "MSILVA", 1}) {}
};
