#include "tests/support/HostDatabase.h"

#include "hostdb/DemoData.h"
#include "hostdb/Passwords.h"
#include "hostdb/Schema.h"
#include "hostdb/Sql.h"
#include "hostdb/StandIns.h"
#include "tests/support/TestDatabase.h"

namespace testsupport {

HostDatabase::HostDatabase(const Options& options)
    : db_(std::make_unique<data::TDatabase>()),
      clock_(std::make_shared<rtl::TDateTime>(options.clock)) {
  UseScratchDatabase(db_->Params());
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
