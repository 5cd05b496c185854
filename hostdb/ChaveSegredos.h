#pragma once
// The installation's secrets key file (rtl::StoredSecret) of a host database: where it lives,
// made when the database is, and the secrets of older installations moved under it.
#include <string>

#include "platform/data/DBTables.h"

namespace hostdb {

// The key file of a database: $ZELTA_CHAVE_SEGREDOS when set; else, beside an embedded
// database file, the file's name with ".chave" added; for a server database, "zelta.chave" in
// the working folder (where the demo's certificate goes too).
std::string ArquivoChaveSegredos(const std::string& database);

// Uses the key file of the database for this process, making it first when it is not there
// (returns true then). Raises rtl::ESecretsKey when the file cannot be used (readable by others,
// not a key).
bool PreparaChaveSegredos(const std::string& arquivo);

// Writes back under the installation's key every secret a column named for one keeps under the
// old built-in key, each row in its own statement; returns how many were rewritten.
int MigraSegredosAntigos(data::TDatabase& db);

}  // namespace hostdb
