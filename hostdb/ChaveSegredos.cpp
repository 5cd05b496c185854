#include "hostdb/ChaveSegredos.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "hostdb/standins/Sql.h"
#include "platform/data/OracleDialect.h"
#include "platform/rtl/Scrambler.h"

namespace hostdb {

namespace fs = std::filesystem;

std::string ArquivoChaveSegredos(const std::string& database) {
  if (const char* v = std::getenv(rtl::kSecretsKeyVariable); v && *v) return v;
  if (data::IsServerDatabaseName(database)) return (fs::current_path() / "zelta.chave").string();
  return fs::absolute(database).string() + ".chave";
}

bool PreparaChaveSegredos(const std::string& arquivo) {
  std::error_code ec;
  const bool novo = !fs::exists(fs::symlink_status(arquivo, ec));
  if (novo) rtl::CreateSecretsKeyFile(arquivo);
  rtl::UseSecretsKeyFile(arquivo);
  return novo;
}

namespace {

bool Texto(const std::string& tipo) {
  for (const char* t : {"VARCHAR2", "VARCHAR", "NVARCHAR2", "CHAR", "NCHAR", "CLOB", "NCLOB"})
    if (tipo == t) return true;
  return false;
}

// A column the system keeps a password or a token in.
bool ColunaDeSegredo(const std::string& coluna) {
  return coluna.find("SENHA") != std::string::npos || coluna.find("TOKEN") != std::string::npos ||
         coluna.find("PASSWORD") != std::string::npos;
}

}  // namespace

int MigraSegredosAntigos(data::TDatabase& db) {
  std::vector<std::pair<std::string, std::string>> colunas;  // table, column
  {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT OWNER, TABLE_NAME, COLUMN_NAME, DATA_TYPE FROM ALL_TAB_COLUMNS"
        " ORDER BY OWNER, TABLE_NAME, COLUMN_ID");
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const std::string coluna = q.FieldByName("COLUMN_NAME")->AsString();
      if (!Texto(q.FieldByName("DATA_TYPE")->AsString()) || !ColunaDeSegredo(coluna) ||
          !data::IsValidIdentifier(coluna))
        continue;
      colunas.emplace_back(
          q.FieldByName("OWNER")->AsString() + "." + q.FieldByName("TABLE_NAME")->AsString(),
          coluna);
    }
  }
  int reescritos = 0;
  for (const auto& [tabela, coluna] : colunas) {
    std::vector<std::string> antigos;
    {
      data::TQuery q(&db);
      q.SetSQLText("SELECT DISTINCT " + coluna + " FROM " + tabela + " WHERE " + coluna +
                   " LIKE '{E}%'");
      q.Open();
      for (; !q.Eof(); q.Next()) antigos.push_back(q.Fields()[0]->AsString());
    }
    // Only the value read is replaced: a row another session changed meanwhile keeps its own.
    for (const std::string& antigo : antigos) {
      auto novo = rtl::SecretUnderInstallationKey(antigo);
      if (!novo) continue;
      try {
        reescritos += static_cast<int>(Exec(
            db, "UPDATE " + tabela + " SET " + coluna + " = :NOVO WHERE " + coluna + " = :ANTIGO",
            {{"NOVO", *novo}, {"ANTIGO", antigo}}));
      } catch (const data::EDatabaseError&) {
        // A view that cannot be written: its table's own column is rewritten in its turn, and
        // a value left as it was is still read.
      }
    }
  }
  return reescritos;
}

}  // namespace hostdb
