#pragma once
// The server driver on PostgreSQL (libpq), for an office of many
// workstations. Only this unit and the server schema (PgOracleSchema.sql)
// know PostgreSQL.
//
// A database is named by a connection URI:
//   postgresql://user@host:port/database?sslmode=require
// The password comes from PGPASSWORD or a .pgpass-style file (PGPASSFILE),
// as libpq reads them; a password written into the URI is accepted but
// never shown (MaskedUri).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/Driver.h"
#include "platform/rtl/DateTime.h"

namespace data {

struct ServerHooks {
  std::function<std::string()> user;                          // USER
  std::function<long long()> uid;                             // UID; unset: made from USER
  std::function<std::optional<rtl::TDateTime>()> fixedClock;  // SYSDATE when the session fixed it
  std::function<rtl::TDateTime()> today;                      // dates read without a year
};

// True for postgresql:// and postgres:// URIs.
bool IsServerUri(const std::string& location);
// The URI with its password (user:password@ or ?password=) shown as "****".
std::string MaskedUri(const std::string& uri);
// The URI with another database.
std::string UriWithDatabase(const std::string& uri, const std::string& database);

// Opens a connection; the database gets the server schema (zelta_ora, the
// Oracle schemas) the first time. Throws EDatabaseError, whose message shows
// the URI masked.
std::unique_ptr<IConnection> OpenPostgresConnection(const std::string& uri, ServerHooks hooks);

// What a server database holds, looked at in a read-only transaction before
// anything (the server schema included) is put in it: WithTables when it is
// ours, Empty when it holds nothing but what the server schema and extensions
// make, WithoutTables when it is someone else's. Throws EDatabaseError when it
// cannot be reached.
DatabaseFileState InspectServerDatabase(const std::string& uri,
                                        const DatabaseSignature& signature);

// A private database made on the server of uri, with the server schema in
// place (and what the scratch seed of seedKey prepares, when not empty); returns its
// URI. Dropped by DropScratchDatabase (tests).
std::string CreateScratchDatabase(const std::string& uri, const std::string& seedKey = "");
void DropScratchDatabase(const std::string& uri, const std::string& scratchUri);

// A date as the server reads it ("2026-12-17 14:35:20.000").
std::string ServerDateText(rtl::TDateTime d);

// The message a lost connection gives (ORA-03113 as error code).
extern const char* const kConnectionLostMessage;

}  // namespace data
