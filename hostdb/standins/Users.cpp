#include "hostdb/standins/Users.h"

#include <algorithm>
#include <cctype>

#include <openssl/crypto.h>

#include "hostdb/standins/Passwords.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"

namespace hostdb {

namespace {

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

void CreateUser(data::TDatabase& db, const std::string& user, const std::string& password) {
  PasswordHash h = HashPassword(password);
  Binds binds = {
      {"USUARIO", Upper(user)}, {"SALT", h.salt}, {"HASH", h.hash}, {"ITERACOES", h.iterations}};
  if (Exec(db,
           "UPDATE ZELTA.USUARIO_BANCO SET SALT = :SALT, HASH_SENHA = :HASH,"
           " ITERACOES = :ITERACOES, ATIVO = 1 WHERE USERNAME = :USUARIO",
           binds) == 0)
    Exec(db,
         "INSERT INTO ZELTA.USUARIO_BANCO (USERNAME, SALT, HASH_SENHA, ITERACOES, ATIVO)"
         " VALUES (:USUARIO, :SALT, :HASH, :ITERACOES, 1)",
         binds);
}

bool CheckUserPassword(data::TDatabase& db, const std::string& user, const std::string& password) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT SALT, HASH_SENHA, ITERACOES FROM ZELTA.USUARIO_BANCO"
      " WHERE USERNAME = :USUARIO AND NVL(ATIVO, 0) = 1");
  q.ParamByName("USUARIO")->SetAsString(Upper(user));
  q.Open();
  if (q.IsEmpty()) return false;
  PasswordHash stored{q.FieldByName("SALT")->AsString(), q.FieldByName("HASH_SENHA")->AsString(),
                      static_cast<int>(q.FieldByName("ITERACOES")->AsInteger())};
  return VerifyPassword(password, stored);
}

void InstallAuthenticator(data::TDatabase& db, const std::string& sessionPassword) {
  // The check runs on a connection of its own to the same database, so it
  // does not depend on which session asks.
  std::string location = db.GetSession().Location();
  std::string sessionUser = db.UserName();
  db.SetAuthenticator([location, sessionUser, sessionPassword](const std::string& user,
                                                               const std::string& password) {
    if (!sessionPassword.empty() && Upper(user) == sessionUser &&
        password.size() == sessionPassword.size() &&
        CRYPTO_memcmp(password.data(), sessionPassword.data(), password.size()) == 0)
      return;
    data::TDatabase check;
    check.Params().SetValue("DATABASE NAME", location);
    check.Open();
    if (!CheckUserPassword(check, user, password))
      throw data::EDatabaseError("ORA-01017: invalid username/password; logon denied");
  });
}

}  // namespace hostdb
