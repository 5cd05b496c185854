#pragma once
// The demo's secrets, and where any of them stands in clear: a test that walked a road ends by
// searching every column of every table, the files written and the logs for them.
#include <string>
#include <vector>

#include "platform/data/DBTables.h"

namespace testsupport {

// The demo's secrets in clear: the passwords the test databases are made with (the users', the
// document-manager's, the trip-monitoring service's) and every value a column named for a
// secret keeps (its scrambled form read back). Texts shorter than 8 characters are left out:
// they would be found by chance in other values.
std::vector<std::string> SegredosDaDemo(data::TDatabase& db);

// Where a secret stands in clear: "SCHEMA.TABELA.COLUNA" for a text column of a table or view
// holding one, the path of a file under one of the folders, "log" for a log line. Empty: none.
std::vector<std::string> SegredosEmClaro(data::TDatabase& db,
                                         const std::vector<std::string>& segredos,
                                         const std::vector<std::string>& pastas,
                                         const std::vector<std::string>& logs = {});

}  // namespace testsupport
