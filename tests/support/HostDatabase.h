#pragma once
// A fresh in-memory host database for tests: schema created, stand-ins
// registered, optionally the demo data, and a clock the test can fix.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/cxLocalizer.h"

namespace testsupport {

// Password of every demo user in the test databases.
inline constexpr const char* kDemoPassword = "teste-demo-123";
// Password of the demo company's document-manager server in the test databases.
inline constexpr const char* kDemoEdocPassword = "manager-demo-456";
// Password of the demo company's trip-monitoring service in the test databases.
inline constexpr const char* kDemoMonitoramentoPassword = "monitoramento-demo-789";

class HostDatabase {
 public:
  struct Options {
    bool demoData = false;
    std::string user = "MSILVA";  // session user (USER in SQL)
    int company = 1;              // current company (PKG_ZELTA.SET_EMPRESA)
    // A master database behind the MASTER link, with the schema and no rows.
    bool master = false;
    // SYSDATE from the start (the demo rows are dated by it too).
    rtl::TDateTime clock = rtl::EncodeDateTime(2026, 3, 16, 9, 30, 0);
  };

  HostDatabase() : HostDatabase(Options{}) {}
  explicit HostDatabase(const Options& options);
  ~HostDatabase();

  data::TDatabase& Db() { return *db_; }

  // SYSDATE (and the session's Now) answers this instant until changed.
  void FixClock(rtl::TDateTime now);
  void AdvanceClock(double days);
  rtl::TDateTime Clock() const { return *clock_; }

 private:
  std::unique_ptr<data::TDatabase> db_;
  std::shared_ptr<rtl::TDateTime> clock_;
};

// Base for test suites that want a host database per test.
class HostDatabaseTest : public ::testing::Test {
 protected:
  explicit HostDatabaseTest(HostDatabase::Options options = {}) : host_(options) {
    // The grids' own texts in Portuguese, as the module loads them at start-up.
    if (const char* fonte = std::getenv("ZELTA_SOURCE_DIR")) {
      traducao = vcl::Create<vcl::TcxLocalizer>(nullptr);
      traducao->LoadFromFile(std::string(fonte) + "/host/traducaodevexpress.ini");
      traducao->SetLanguageIndex(1);
      traducao->SetActive(true);
    }
  }
  ~HostDatabaseTest() override {
    if (traducao) traducao->Free();
  }
  data::TDatabase& db() { return host_.Db(); }

  HostDatabase host_;
  vcl::TcxLocalizer* traducao = nullptr;
};

// The same with the demo data loaded.
class DemoDatabaseTest : public HostDatabaseTest {
 protected:
  DemoDatabaseTest() : HostDatabaseTest(HostDatabase::Options{true, "MSILVA", 1}) {}
};

}  // namespace testsupport
