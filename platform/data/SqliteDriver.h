#pragma once
// The embedded driver on SQLite. Only this unit and the dialect's function
// registration know SQLite.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Driver.h"
#include "platform/rtl/DateTime.h"

namespace data {

struct SqliteHooks {
  std::function<rtl::Variant(const std::string&, const std::vector<rtl::Variant>&)> callFunction;
  std::function<std::string()> user;
  std::function<rtl::TDateTime()> now;
  std::function<long long()> uid;  // unset: the dialect's own number from USER
  // The master database's file, attached as MASTER (the MASTER link); empty: none.
  std::string master;
  // A rollback journal instead of WAL: a transaction over attached files
  // commits in all of them or in none only so (always with a master).
  bool rollbackJournal = false;
};

// location: a file path or a "file:...?..." URI. A scratch database skips
// syncing to disk (nothing in it outlives the process). Throws EDatabaseError.
std::unique_ptr<IConnection> OpenSqliteConnection(const std::string& location, SqliteHooks hooks,
                                                  bool scratch = false);

// Whether a location is a "file:" URI, which the engine reads by its own rules.
bool IsSqliteUri(const std::string& location);
// The file a "file:" URI names: the path, percent-decoded, of a local file given with no
// parameters; nullopt for a URI that names no plain file (a parameter such as mode, vfs or
// immutable changes how the file is opened; another host, or memory, is no file here).
std::optional<std::string> SqliteUriFile(const std::string& uri);

// The engine side of InspectDatabase: tables are Oracle names ("ZELTA.ZELTA_SESSION"). A
// "file:" URI is looked at as the file it names (Unreadable when it names none).
DatabaseFileState InspectSqliteFile(const std::string& path,
                                    const std::vector<std::string>& tables);
DatabaseFileState InspectSqliteFile(const std::string& path, const DatabaseSignature& signature);

// Rewrites an engine error into the Oracle wording the modules expect
// (unique and not-null constraints keep their detail); others pass as they are.
std::string OracleStyleMessage(const std::string& engineMessage, int extendedCode,
                               const std::string& sql);

}  // namespace data
