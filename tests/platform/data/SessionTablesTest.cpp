// Global temporary tables: every connection reads and writes rows of its own,
// which outlive its commits and go with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataFixture.h"
#include "platform/data/DBTables.h"

using namespace data;

namespace {

constexpr const char* kLista =
    "CREATE GLOBAL TEMPORARY TABLE ZELTA.LISTA (CHAVE NUMBER(10) NOT NULL, NUMERO NUMBER,"
    " DATA DATE, TEXTO VARCHAR2(5)) ON COMMIT PRESERVE ROWS";

class SessionTablesTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    db.Execute(kLista);
  }

  static void Poe(TDatabase& on, int chave, int numero) {
    TParams p;
    p.CreateParam(ftInteger, "C")->SetAsInteger(chave);
    p.CreateParam(ftInteger, "N")->SetAsInteger(numero);
    on.Execute("INSERT INTO ZELTA.LISTA (CHAVE, NUMERO) VALUES (:C, :N)", &p);
  }
  static std::string Numeros(TDatabase& on, int chave = 0) {
    return Valores(on, "SELECT NUMERO FROM ZELTA.LISTA WHERE CHAVE = " + std::to_string(chave) +
                           " ORDER BY NUMERO");
  }
  static std::string Erro(TDatabase& on, const std::string& sql) {
    try {
      on.Execute(sql);
    } catch (const EDatabaseError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(SessionTablesTest, EachConnectionSeesAndDeletesOnlyItsOwnRows) {
  auto outra = db.OpenSecondConnection();
  Poe(db, 0, 1);
  Poe(db, 0, 2);
  Poe(*outra, 0, 9);
  EXPECT_EQ(Numeros(db), "1;2");
  EXPECT_EQ(Numeros(*outra), "9");

  // The other clears its key, as a window does before filling it, and empties the table.
  outra->Execute("DELETE ZELTA.LISTA WHERE CHAVE = 0");
  EXPECT_EQ(Numeros(db), "1;2");
  Poe(*outra, 0, 8);
  outra->Execute("TRUNCATE TABLE ZELTA.LISTA");
  EXPECT_EQ(Numeros(*outra), "");
  EXPECT_EQ(Numeros(db), "1;2");

  // The consumers' ways of reading a list, and of changing it.
  Poe(*outra, 0, 3);
  struct Caso {
    const char* sql;
    const char* meus;
    const char* daOutra;
  } casos[] = {
      {"SELECT COUNT(*) FROM CLIENTE WHERE CODIGO IN"
       " (SELECT NUMERO FROM ZELTA.LISTA WHERE CHAVE = 0)",
       "2", "1"},
      {"SELECT C.NOME FROM CLIENTE C WHERE EXISTS (SELECT 1 FROM ZELTA.LISTA L"
       " WHERE L.CHAVE = 0 AND L.NUMERO = C.CODIGO) ORDER BY 1",
       "Cliente 1;Cliente 2", "Cliente 3"},
      {"SELECT ZELTA.LISTA.NUMERO, LISTA.CHAVE FROM ZELTA.LISTA ORDER BY 1", "1|0;2|0", "3|0"},
      {"SELECT COUNT(*) FROM ZELTA.LISTA, CLIENTE WHERE CLIENTE.CODIGO = LISTA.NUMERO", "2", "1"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Valores(db, c.sql), c.meus) << c.sql;
    EXPECT_EQ(Valores(*outra, c.sql), c.daOutra) << c.sql;
  }
  db.Execute("UPDATE ZELTA.LISTA L SET L.NUMERO = L.NUMERO + 10 WHERE L.CHAVE = 0");
  db.Execute("INSERT INTO ZELTA.LISTA (CHAVE, NUMERO) SELECT 1, CODIGO FROM CLIENTE");
  EXPECT_EQ(Numeros(db), "11;12");
  EXPECT_EQ(Numeros(db, 1), "1;2;3;4;5");
  EXPECT_EQ(Valores(*outra, "SELECT CHAVE, NUMERO FROM ZELTA.LISTA"), "0|3");
}

TEST_F(SessionTablesTest, RowsOutliveCommitsAndGoWithTheirSession) {
  db.StartTransaction();
  Poe(db, 0, 1);
  db.Commit();
  db.StartTransaction();
  Poe(db, 0, 2);
  db.Execute("UPDATE CLIENTE SET NOME = 'X' WHERE CODIGO = 1");
  db.Commit();
  db.StartTransaction();
  Poe(db, 0, 3);
  db.Execute("DELETE ZELTA.LISTA WHERE NUMERO = 1");
  db.Rollback();
  EXPECT_EQ(Numeros(db), "1;2");

  auto outra = db.OpenSecondConnection();
  Poe(*outra, 0, 7);
  outra.reset();
  // A session that ended leaves nothing to the next one.
  auto nova = db.OpenSecondConnection();
  EXPECT_EQ(Numeros(*nova), "");
  EXPECT_EQ(Numeros(db), "1;2");
}

// On one embedded file a write waits for, or runs on, the connection holding
// the write lock; a list's rows never need it and stay their own session's.
TEST_F(SessionTablesTest, AListIsWrittenWhileAnotherSessionHoldsTheWriteLock) {
  auto outra = db.OpenSecondConnection();
  db.StartTransaction();
  db.Execute("UPDATE CLIENTE SET NOME = 'X' WHERE CODIGO = 1");
  Poe(*outra, 0, 9);
  TQuery q(outra.get());
  q.SetSQLText("DELETE FROM ZELTA.LISTA WHERE CHAVE = 5");
  q.ExecSQL();
  outra->Execute(
      "BEGIN DELETE ZELTA.LISTA WHERE CHAVE = 6; INSERT INTO ZELTA.LISTA (CHAVE, NUMERO)"
      " VALUES (0, 10); END;");
  EXPECT_EQ(Numeros(db), "");
  db.Rollback();
  EXPECT_EQ(Numeros(*outra), "9;10");
  EXPECT_EQ(Numeros(db), "");
}

TEST_F(SessionTablesTest, ColumnsKeepTheirTypesAndErrorsNameTheTable) {
  TParams p;
  p.CreateParam(ftDateTime, "D")->SetAsDateTime(rtl::EncodeDate(2026, 3, 16));
  db.Execute("INSERT INTO ZELTA.LISTA (CHAVE, DATA, TEXTO) VALUES (2, :D, 'abc')", &p);
  TQuery q(&db);
  q.SetSQLText("SELECT DATA FROM ZELTA.LISTA WHERE DATA = :D");
  q.ParamByName("D")->SetAsDateTime(rtl::EncodeDate(2026, 3, 16));
  q.Open();
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.FieldByName("DATA")->DataType(), ftDateTime);
  EXPECT_EQ(q.FieldByName("DATA")->AsDateTime(), rtl::EncodeDate(2026, 3, 16));

  EXPECT_EQ(Erro(db, "INSERT INTO ZELTA.LISTA (NUMERO) VALUES (1)").substr(0, 9), "ORA-01400");
  EXPECT_NE(Erro(db, "INSERT INTO ZELTA.LISTA (NUMERO) VALUES (1)").find("\"ZELTA\".\"LISTA\""),
            std::string::npos);
  const std::string longo = Erro(db, "INSERT INTO ZELTA.LISTA (CHAVE, TEXTO) VALUES (1, 'abcdef')");
  EXPECT_EQ(longo.substr(0, 9), "ORA-12899") << longo;
  EXPECT_NE(longo.find("\"ZELTA\".\"LISTA\""), std::string::npos) << longo;
}

TEST_F(SessionTablesTest, DdlChangesTheTableAndTheCopiesFollow) {
  Poe(db, 0, 1);
  db.Execute("ALTER TABLE ZELTA.LISTA ADD (MARCA VARCHAR2(1) DEFAULT 'N')");
  db.Execute("CREATE INDEX ZELTA.IX_LISTA ON ZELTA.LISTA (CHAVE, NUMERO)");
  Poe(db, 0, 2);
  auto outra = db.OpenSecondConnection();
  Poe(*outra, 0, 3);
  EXPECT_EQ(Valores(db, "SELECT NUMERO, MARCA FROM ZELTA.LISTA"), "2|N");
  EXPECT_EQ(Valores(*outra, "SELECT NUMERO, MARCA FROM ZELTA.LISTA"), "3|N");

  // Dropped, the name is free for an ordinary table, which every session shares.
  db.Execute("DROP TABLE ZELTA.LISTA");
  EXPECT_EQ(Erro(db, "SELECT COUNT(*) FROM ZELTA.LISTA").substr(0, 9), "ORA-00942");
  db.Execute("CREATE TABLE ZELTA.LISTA (CHAVE NUMBER(10), NUMERO NUMBER)");
  Poe(db, 0, 4);
  auto nova = db.OpenSecondConnection();
  EXPECT_EQ(Numeros(*nova), "4");
}

TEST_F(SessionTablesTest, RowsThatWouldGoAtEachCommitAreRefused) {
  for (const char* ddl : {"CREATE GLOBAL TEMPORARY TABLE ZELTA.OUTRA (A NUMBER)",
                          "CREATE GLOBAL TEMPORARY TABLE ZELTA.OUTRA (A NUMBER) ON COMMIT "
                          "DELETE ROWS"}) {
    EXPECT_NE(Erro(db, ddl).find("ON COMMIT PRESERVE ROWS"), std::string::npos) << ddl;
  }
}

TEST(SessionTablesMasterTest, TheMastersListsAreTheSessionsOwnToo) {
  TDatabase db;
  testsupport::UseScratchDatabase(db.Params());
  db.Params().SetValue("USER NAME", "zelta");
  db.Params().SetValue("MASTER DATABASE", ":memory:");
  db.Open();
  db.Execute(kLista);
  db.PrepareMasterDatabase([](TDatabase& m) { m.Execute(kLista); });
  auto outra = db.OpenSecondConnection();
  db.Execute("INSERT INTO ZELTA.LISTA@MASTER (CHAVE, NUMERO) VALUES (0, 1)");
  outra->Execute("INSERT INTO ZELTA.LISTA@MASTER (CHAVE, NUMERO) VALUES (0, 2)");
  db.Execute("INSERT INTO ZELTA.LISTA (CHAVE, NUMERO) VALUES (0, 3)");
  EXPECT_EQ(Valores(db, "SELECT SUM(NUMERO) FROM ZELTA.LISTA@MASTER"), "1");
  EXPECT_EQ(Valores(*outra, "SELECT SUM(NUMERO) FROM ZELTA.LISTA@MASTER"), "2");
  EXPECT_EQ(Valores(db, "SELECT SUM(NUMERO) FROM ZELTA.LISTA"), "3");
  EXPECT_EQ(Valores(*outra, "SELECT COUNT(*) FROM ZELTA.LISTA"), "0");
}

}  // namespace
