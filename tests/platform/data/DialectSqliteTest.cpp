// The Oracle dialect on a raw SQLite connection: what only the embedded
// engine has (pipelined functions registered with the connection, the
// declared types SQLite keeps). The statements the modules write run on both
// engines in DialectTest.cpp.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <map>

#include "platform/data/OracleDialect.h"
#include "platform/data/SqliteOracleFunctions.h"
#include "platform/rtl/Exceptions.h"
#include "tests/platform/data/DialectTables.h"

using namespace data;

namespace {

using Binds = std::map<std::string, rtl::Variant>;

const rtl::TDateTime kNow = rtl::EncodeDateTime(2026, 12, 17, 14, 35, 20);

std::string CellText(sqlite3_stmt* st, int col) {
  switch (sqlite3_column_type(st, col)) {
    case SQLITE_NULL:
      return "NULL";
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_column_int64(st, col));
    case SQLITE_FLOAT: {
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, sqlite3_column_double(st, col));
      return std::string(buf, r.ptr);
    }
    default:
      return reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  }
}

class Connection {
 public:
  explicit Connection(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw rtl::Exception("open");
    OracleHooks hooks;
    hooks.user = [] { return std::string("ZELTA_TESTE"); };
    hooks.now = [] { return kNow; };
    hooks.uid = [] { return 42LL; };
    hooks.callFunction = [this](const std::string& routine, const std::vector<rtl::Variant>& a) {
      if (routine == "ZELTA.PKG_ERRO.MENSAGEM_ERRO" && a.at(0).AsString() == "bloqueio")
        throw rtl::Exception("ORA-20001: Cliente bloqueado");
      std::string s = routine;
      for (const auto& v : a) s += "|" + (v.IsNull() ? std::string("NULL") : v.AsString());
      calls.push_back(s);
      return rtl::Variant(s);
    };
    OracleTableFunction prices;
    prices.columns = {"SEQ_PRODUTO", "PRECO"};
    prices.argCount = 2;
    prices.rows = [](const std::vector<rtl::Variant>& a) {
      if (a[0].IsNull()) throw rtl::Exception("ORA-20001: Empresa não informada");
      std::vector<std::vector<rtl::Variant>> rows;
      for (int i = 1; i <= a[1].AsInteger(); ++i) rows.push_back({i, i * 1.5});
      return rows;
    };
    hooks.tableFunctions["ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO"] = prices;
    release_ = PrepareOracleConnection(db_, hooks);
  }
  ~Connection() {
    release_();
    EXPECT_EQ(sqlite3_close(db_), SQLITE_OK);
  }

  // Rows as "a|b;c|d"; errors come back as "ERROR: <message>".
  std::string Run(const std::string& oracleSql, const Binds& binds = {}) {
    return RunSqlite(dialect_.Translate(oracleSql).sql, binds);
  }

  std::string RunSqlite(const std::string& sql, const Binds& binds = {}) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
      return "ERROR: " + std::string(sqlite3_errmsg(db_)) + " in " + sql;
    for (const auto& [name, v] : binds) {
      int idx = sqlite3_bind_parameter_index(st, (":" + name).c_str());
      if (idx == 0) continue;
      switch (v.Type()) {
        case rtl::VarType::Null:
          sqlite3_bind_null(st, idx);
          break;
        case rtl::VarType::Integer:
          sqlite3_bind_int64(st, idx, v.AsInteger());
          break;
        case rtl::VarType::Float:
          sqlite3_bind_double(st, idx, v.AsFloat());
          break;
        case rtl::VarType::DateTime:
          sqlite3_bind_double(st, idx, v.AsDateTime().Value);
          break;
        default: {
          std::string s = v.AsString();
          sqlite3_bind_text(st, idx, s.c_str(), -1, SQLITE_TRANSIENT);
        }
      }
    }
    std::string out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      if (!out.empty()) out += ";";
      for (int c = 0; c < sqlite3_column_count(st); ++c) out += (c ? "|" : "") + CellText(st, c);
    }
    if (rc != SQLITE_DONE) out = "ERROR: " + std::string(sqlite3_errmsg(db_));
    sqlite3_finalize(st);
    return out;
  }

  void Exec(const std::string& oracleSql, const Binds& binds = {}) {
    std::string r = Run(oracleSql, binds);
    ASSERT_EQ(r.rfind("ERROR", 0), std::string::npos) << oracleSql << ": " << r;
  }

  sqlite3* db_ = nullptr;
  std::function<void()> release_;
  std::vector<std::string> calls;

 private:
  OracleDialect dialect_;
};

class DialectSqlite : public ::testing::Test {
 protected:
  void SetUp() override { CreateDialectTables(db); }

  Connection db{":memory:"};
};

struct Case {
  const char* sql;
  const char* rows;
};

void RunCases(Connection& db, std::initializer_list<Case> cases, const Binds& binds = {}) {
  for (const Case& c : cases) EXPECT_EQ(db.Run(c.sql, binds), c.rows) << c.sql;
}

}  // namespace

TEST_F(DialectSqlite, PipelinedFunctionsReadAsTables) {
  RunCases(db,
           {
               {"SELECT T.SEQ_PRODUTO, T.PRECO FROM "
                "TABLE(ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:E, "
                "3)) T WHERE T.PRECO > 2 ORDER BY 1",
                "2|3;3|4.5"},
               {"SELECT C.CODIGO, T.PRECO FROM ZELTA_VEN.CLIENTE C, "
                "TABLE(zelta_ven.pkg_tabela_preco.ppl_tabela_preco(C.CODIGO, C.CODIGO)) T WHERE "
                "T.SEQ_PRODUTO "
                "= C.CODIGO ORDER BY 1",
                "1|1.5;2|3;3|4.5"},
               {"SELECT * FROM TABLE(ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(NULL, 1))",
                "ERROR: ORA-20001: Empresa não informada"},
           },
           {{"E", 1}});
}

TEST_F(DialectSqlite, DdlKeepsTheDeclaredTypes) {
  EXPECT_EQ(
      db.RunSqlite("SELECT name || ':' || type FROM pragma_table_info('ZELTA_VEN__PEDIDO') WHERE "
                   "name IN ('VALOR', 'EMISSAO', 'OBS')"),
      "VALOR:NUMBER(15,2);EMISSAO:DATE;OBS:CLOB");
}
