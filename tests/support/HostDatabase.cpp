#include "tests/support/HostDatabase.h"

#include <cstdint>
#include <cstdio>

#include "hostdb/DemoData.h"
#include "hostdb/Passwords.h"
#include "hostdb/Schema.h"
#include "hostdb/Sql.h"
#include "hostdb/StandIns.h"
#include "platform/data/ScratchSeeds.h"
#include "tests/support/TestDatabase.h"

namespace testsupport {

namespace {

// The host schema is made once in a template that every test's database is copied from:
// made in each, it was most of a server test's time, and much of an embedded one's.
std::string HostSchemaSeed() {
  static const std::string key = [] {
    std::uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](std::string_view text) {
      for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
      h = (h ^ 0xff) * 1099511628211ULL;
    };
    for (const hostdb::SchemaObject& o : hostdb::AllSchemaObjects()) {
      mix(o.name);
      mix(o.ddl);
    }
    char text[40];
    std::snprintf(text, sizeof text, "host_%016llx", static_cast<unsigned long long>(h));
    std::string k = text;
    data::RegisterScratchSeed(k, [](const std::string& uri) {
      data::TDatabase t;
      t.Params().SetValue("DATABASE NAME", uri);
      t.Open();
      hostdb::CreateSchema(t);
      t.Close();
    });
    return k;
  }();
  return key;
}

}  // namespace

HostDatabase::HostDatabase(const Options& options)
    : db_(std::make_unique<data::TDatabase>()),
      clock_(std::make_shared<rtl::TDateTime>(options.clock)) {
  UseScratchDatabase(db_->Params(), HostSchemaSeed());
  db_->Params().SetValue("USER NAME", options.user);
  // Lets second connections made with the session's own parameters in.
  db_->Params().SetValue("PASSWORD", hostdb::RandomPassword(24));
  if (options.master) db_->Params().SetValue("MASTER DATABASE", ":memory:");
  db_->Open();
  // A fixed clock by default keeps dates in tests reproducible.
  db_->SetClock([clock = clock_] { return *clock; });
  hostdb::CreateSchema(*db_);
  if (options.master)
    db_->PrepareMasterDatabase([](data::TDatabase& m) { hostdb::CreateSchema(m); });
  hostdb::RegisterStandIns(*db_);
  if (options.demoData) hostdb::LoadDemoData(*db_, kDemoPassword, kDemoEdocPassword);
  hostdb::Exec(*db_, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); END;",
               {{"EMPRESA", options.company}});
}

HostDatabase::~HostDatabase() = default;

void HostDatabase::FixClock(rtl::TDateTime now) {
  *clock_ = now;
}

void HostDatabase::AdvanceClock(double days) {
  *clock_ = *clock_ + days;
}

}  // namespace testsupport
