// A statement the connection prepared before it changed a table or a view reads the table as
// it is now: its columns, not the ones it was prepared with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataFixture.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"

namespace {

// The column names of a query and its first row: "CODIGO,NOME=1,Cliente 1".
std::string Colunas(data::TQuery& q) {
  q.Close();
  q.Open();
  std::string nomes, linha;
  for (int i = 0; i < q.FieldCount(); ++i) {
    nomes += (i ? "," : "") + q.Fields().Fields(i)->FieldName();
    linha += (i ? "," : "") + q.Fields().Fields(i)->AsString();
  }
  return nomes + "=" + linha;
}

std::string Colunas(data::TDatabase& db, const std::string& sql) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  return Colunas(q);
}

class StatementsAfterDdl : public DataFixture {};

// The table's history step by step; each step is read by a query opened afresh with the same
// text and by one kept across the change (a window's query reopened), both prepared on this
// connection before it.
TEST_F(StatementsAfterDdl, AQueryReadsTheColumnsTheTableHasNow) {
  db.Execute("CREATE VIEW V_CLIENTE AS SELECT CODIGO FROM CLIENTE");
  struct Passo {
    const char* nome;
    const char* sql;
    std::vector<const char*> ddl;
    const char* visto;
  } const passos[] = {
      {"column added",
       "SELECT * FROM CLIENTE WHERE CODIGO = 1",
       {"ALTER TABLE CLIENTE ADD (UF VARCHAR2(2) DEFAULT 'RS')"},
       "CODIGO,NOME,LIMITE,CADASTRO,UF=1,Cliente 1,100,5,,RS"},
      {"column dropped",
       "SELECT * FROM CLIENTE WHERE CODIGO = 1",
       {"ALTER TABLE CLIENTE DROP COLUMN LIMITE"},
       "CODIGO,NOME,CADASTRO,UF=1,Cliente 1,,RS"},
      {"view made again",
       "SELECT * FROM V_CLIENTE WHERE CODIGO = 2",
       {"DROP VIEW V_CLIENTE", "CREATE VIEW V_CLIENTE AS SELECT CODIGO, NOME FROM CLIENTE"},
       "CODIGO,NOME=2,Cliente 2"},
  };
  for (const Passo& p : passos) {
    SCOPED_TRACE(p.nome);
    data::TQuery aberta(&db);
    aberta.SetSQLText(p.sql);
    const std::string antes = Colunas(aberta);
    ASSERT_EQ(Colunas(db, p.sql), antes);
    ASSERT_NE(antes, p.visto);
    for (const char* ddl : p.ddl) db.Execute(ddl);
    EXPECT_EQ(Colunas(db, p.sql), p.visto);
    EXPECT_EQ(Colunas(aberta), p.visto);
  }
}

// The change undone with the transaction it ran in, whole or back to a savepoint: a query
// prepared while it stood reads the table as the engine left it, as one of another text does.
TEST_F(StatementsAfterDdl, AnUndoneChangeIsReadAsTheTableIsNow) {
  const std::string sql = "SELECT * FROM CLIENTE WHERE CODIGO = 1";
  const std::string outro = "SELECT CLIENTE.* FROM CLIENTE WHERE CODIGO = 1";
  for (const bool todo : {true, false}) {
    SCOPED_TRACE(todo ? "rollback" : "back to a savepoint");
    db.StartTransaction();
    db.GetSession().Savepoint("ANTES_DDL");
    db.Execute(todo ? "ALTER TABLE CLIENTE ADD (UF VARCHAR2(2) DEFAULT 'RS')"
                    : "ALTER TABLE CLIENTE ADD (PAIS VARCHAR2(2) DEFAULT 'BR')");
    data::TQuery aberta(&db);
    aberta.SetSQLText(sql);
    const std::string durante = Colunas(aberta);
    ASSERT_EQ(Colunas(db, sql), durante);
    if (todo)
      db.Rollback();
    else
      db.GetSession().RollbackToSavepoint("ANTES_DDL");
    const std::string agora = Colunas(db, outro);
    EXPECT_EQ(Colunas(db, sql), agora);
    EXPECT_EQ(Colunas(aberta), agora);
    if (db.InTransaction()) db.Rollback();
  }
}

}  // namespace
