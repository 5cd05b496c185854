// A refused login on the server says what was refused, once: the user or password, the
// database, or the server itself. Against the test engine's server when there is one; a
// socket nobody listens on needs none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/data/DBTables.h"
#include "platform/data/PgDriver.h"
#include "tests/support/TestDatabase.h"

using namespace data;

namespace {

std::string WithParameter(const std::string& uri, const std::string& parameter) {
  return uri + (uri.find('?') == std::string::npos ? "?" : "&") + parameter;
}

TEST(LoginErrorTest, EachRefusalIsNamedByItsOwnCode) {
  const std::string server = testsupport::TestServer();
  struct Case {
    const char* name;
    std::string uri;  // empty: needs a server
    const char* code;
  } cases[] = {
      {"wrong password", server.empty() ? "" : WithParameter(server, "password=s3nh4-errada"),
       "ORA-01017"},
      {"unknown user",
       server.empty() ? "" : WithParameter(server, "user=zelta_ninguem&password=s3nh4-errada"),
       "ORA-01017"},
      {"missing database", server.empty() ? "" : UriWithDatabase(server, "zelta_nao_existe"),
       "ORA-12514"},
      {"nobody listens",
       "postgresql://zelta@/zelta?host=/tmp/zelta-ninguem-escuta-" + std::to_string(::getpid()),
       "ORA-12541"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.uri.empty()) continue;
    TDatabase db;
    db.Params().SetValue("DATABASE NAME", c.uri);
    try {
      db.Open();
      ADD_FAILURE() << "connected";
    } catch (const EDatabaseError& e) {
      const std::string msg = e.what();
      EXPECT_EQ(msg.rfind(c.code, 0), 0u) << msg;
      // One code, and the password given nowhere.
      EXPECT_EQ(msg.find("ORA-", 1), std::string::npos) << msg;
      EXPECT_EQ(msg.find("s3nh4-errada"), std::string::npos) << msg;
      EXPECT_EQ(msg.find("LOCATION"), std::string::npos) << msg;
    }
  }
}

}  // namespace
