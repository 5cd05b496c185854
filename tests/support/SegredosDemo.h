#pragma once
// The demo's secrets, and where any of them stands in clear: a test that walked a road ends by
// searching every column of every table, the files written and the logs for them.
#include <string>
#include <vector>

#include "platform/data/DBTables.h"

namespace testsupport {

// The demo's secrets in clear: the passwords the test databases are made with (the users', the
// document-manager's, the trip-monitoring service's) and every value a column named for a
// secret keeps (its stored form read back).
std::vector<std::string> SegredosDaDemo(data::TDatabase& db);

// Where a secret stands in clear, as typed, in upper or lower case, in hexadecimal or in Base64
// (one under 8 characters only as a whole word, one under 4 not looked for: SegredosDemo.cpp
// says why): "SCHEMA.TABELA.COLUNA" for a text column of a table or view
// holding one, the path of a file under one of the folders, "log" for a log line. Empty: none.
std::vector<std::string> SegredosEmClaro(data::TDatabase& db,
                                         const std::vector<std::string>& segredos,
                                         const std::vector<std::string>& pastas,
                                         const std::vector<std::string>& logs = {});

}  // namespace testsupport
