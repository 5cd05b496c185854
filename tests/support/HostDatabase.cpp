#include "tests/support/HostDatabase.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>

#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/ScratchSeeds.h"
#include "tests/support/TestDatabase.h"

namespace testsupport {

namespace {

std::uint64_t Fnv(std::uint64_t h, std::string_view text) {
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
  return (h ^ 0xff) * 1099511628211ULL;
}

// The host schema is made once in a template that every test's database is copied from:
// made in each, it was most of a server test's time, and much of an embedded one's.
std::string HostSchemaSeed() {
  static const std::string key = [] {
    std::uint64_t h = 1469598103934665603ULL;
    for (const hostdb::SchemaObject& o : hostdb::AllSchemaObjects()) {
      h = Fnv(h, o.name);
      h = Fnv(h, o.ddl);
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

// The demo rows are what this build of this program loads for one user on one day, the
// same in every test that asks for them: loaded once into a template of their own, they are
// copied with the schema instead of being inserted again by each test. The key's mark (after
// "__") follows the build, so a rebuilt program makes a new template and drops its old one.
std::string HostDemoSeed(const HostDatabase::Options& options) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, double>, std::string> keys;
  std::lock_guard<std::mutex> lock(mutex);
  auto& key = keys[{options.user, options.clock.Value}];
  if (!key.empty()) return key;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  auto stamp = std::filesystem::last_write_time(exe, ec).time_since_epoch().count();
  std::uint64_t stem = Fnv(1469598103934665603ULL, exe.string());
  stem = Fnv(stem, options.user);
  stem = Fnv(stem, std::to_string(options.clock.Value));
  std::uint64_t mark = Fnv(1469598103934665603ULL, std::to_string(stamp));
  mark = Fnv(mark, HostSchemaSeed());
  char text[40];
  std::snprintf(text, sizeof text, "demo_%08llx__%08llx",
                static_cast<unsigned long long>(stem & 0xffffffffULL),
                static_cast<unsigned long long>(mark & 0xffffffffULL));
  key = text;
  const std::string user = options.user;
  const rtl::TDateTime clock = options.clock;
  data::RegisterScratchSeed(key, [user, clock](const std::string& uri) {
    data::TDatabase t;
    t.Params().SetValue("DATABASE NAME", uri);
    t.Params().SetValue("USER NAME", user);
    t.Open();
    t.SetClock([clock] { return clock; });
    hostdb::CreateSchema(t);
    hostdb::RegisterStandIns(t);
    hostdb::LoadDemoData(t, kDemoPassword, kDemoEdocPassword, kDemoMonitoramentoPassword);
    t.Close();
  });
  return key;
}

}  // namespace

HostDatabase::HostDatabase(const Options& options)
    : db_(std::make_unique<data::TDatabase>()),
      clock_(std::make_shared<rtl::TDateTime>(options.clock)) {
  // A master database is made beside the session's own, so its demo is loaded in place.
  const bool demoSeed = options.demoData && !options.master;
  UseScratchDatabase(db_->Params(), demoSeed ? HostDemoSeed(options) : HostSchemaSeed());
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
  if (options.demoData && !demoSeed)
    hostdb::LoadDemoData(*db_, kDemoPassword, kDemoEdocPassword, kDemoMonitoramentoPassword);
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
