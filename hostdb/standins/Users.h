#pragma once
// Database users of the stand-in (ZELTA.USUARIO_BANCO), kept with salted
// password hashes only.
#include <string>

namespace data {
class TDatabase;
}

namespace hostdb {

// Creates the user or replaces its password. User names are upper-case, as
// the database reports them.
void CreateUser(data::TDatabase& db, const std::string& user, const std::string& password);
// True when the user exists, is active and the password matches.
bool CheckUserPassword(data::TDatabase& db, const std::string& user, const std::string& password);
// Makes second connections check their user and password against the users
// of this database (ORA-01017 when they do not match). sessionPassword, when
// not empty, is also accepted for the session's own user: the host hands a
// random one to the modules as the session's PASSWORD parameter, so that
// connections made with the session's parameters work without the user's
// real password ever being written down.
void InstallAuthenticator(data::TDatabase& db, const std::string& sessionPassword);

}  // namespace hostdb
