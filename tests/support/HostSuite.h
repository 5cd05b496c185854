#pragma once
// A test suite on one host database, made by the suite's SetUpTestSuite and
// deleted by its TearDownTestSuite, with the statements its tests run on it.
#include <string>

#include <gtest/gtest.h>

#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "tests/support/HostDatabase.h"

namespace testsupport {

class HostSuite : public ::testing::Test {
 protected:
  static data::TDatabase& db() { return host_->Db(); }
  static void Exec(const std::string& sql, hostdb::Binds b = {}) { hostdb::Exec(db(), sql, b); }
  static rtl::Variant Scalar(const std::string& sql, hostdb::Binds b = {}) {
    return hostdb::Scalar(db(), sql, b);
  }

  // One suite runs at a time, so the suites of a program can share it.
  inline static HostDatabase* host_ = nullptr;
};

}  // namespace testsupport
