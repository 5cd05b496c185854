// The MASTER database link: names followed by @MASTER reach a second database, and one
// transaction covers both.
#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"
#include "tests/support/TestDatabase.h"

namespace {

void Cria(data::TDatabase& db, int primeiro) {
  db.Execute(
      "CREATE TABLE ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO NUMBER(10) PRIMARY KEY,"
      " CLIENTE VARCHAR2(40), VALOR NUMBER(15,2))");
  db.Execute("CREATE SEQUENCE ZELTA_VEN.SQ_PEDIDO START WITH " + std::to_string(primeiro));
  for (int i = 0; i < 2; ++i)
    db.Execute(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CLIENTE, VALOR) VALUES"
        " (ZELTA_VEN.SQ_PEDIDO.NEXTVAL, '" +
        std::string(primeiro < 100 ? "local" : "matriz") + "', 10.5)");
}

class MasterLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseScratchDatabase(db.Params());
    db.Params().SetValue("USER NAME", "zelta");
    db.Params().SetValue("MASTER DATABASE", ":memory:");
    db.Open();
    Cria(db, 1);
    db.PrepareMasterDatabase([](data::TDatabase& m) { Cria(m, 500); });
  }

  std::string Valor(const std::string& sql, data::TDatabase* on = nullptr) {
    return Valores(on ? *on : db, sql);
  }

  data::TDatabase db;
};

TEST_F(MasterLinkTest, NamesWithTheLinkReachTheMasterAndTheOthersStayLocal) {
  struct Caso {
    const char* sql;
    const char* esperado;
  };
  const Caso casos[] = {
      {"SELECT MIN(SEQUENCIAL_PEDIDO), MAX(CLIENTE) FROM ZELTA_VEN.PEDIDO", "1|local"},
      {"SELECT MIN(SEQUENCIAL_PEDIDO), MAX(CLIENTE) FROM ZELTA_VEN.PEDIDO@MASTER", "500|matriz"},
      {"SELECT MIN(P.SEQUENCIAL_PEDIDO) FROM zelta_ven.pedido@master P", "500"},
      {"SELECT L.CLIENTE, M.CLIENTE FROM ZELTA_VEN.PEDIDO L, ZELTA_VEN.PEDIDO@MASTER M"
       " WHERE M.SEQUENCIAL_PEDIDO = L.SEQUENCIAL_PEDIDO + 499 AND L.SEQUENCIAL_PEDIDO = 2",
       "local|matriz"},
      {"SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO L WHERE EXISTS (SELECT 1 FROM"
       " ZELTA_VEN.PEDIDO@MASTER M WHERE M.SEQUENCIAL_PEDIDO = L.SEQUENCIAL_PEDIDO)",
       "0"},
      // Each database keeps its own sequence.
      {"SELECT ZELTA_VEN.SQ_PEDIDO.NEXTVAL@MASTER FROM DUAL", "502"},
      {"SELECT ZELTA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL", "3"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Valor(c.sql), c.esperado) << c.sql;
}

// Both files hold a table of the same name, with rows of the same row numbers: a value
// written through the link takes its column's type in the master and leaves the local row.
TEST_F(MasterLinkTest, AValueWrittenThroughTheLinkTakesTheMastersColumnType) {
  db.Execute("UPDATE ZELTA_VEN.PEDIDO@MASTER SET VALOR = '1,255' WHERE SEQUENCIAL_PEDIDO = 500");
  db.Execute(
      "INSERT INTO ZELTA_VEN.PEDIDO@MASTER (SEQUENCIAL_PEDIDO, CLIENTE, VALOR)"
      " VALUES ('900', 'filial', 2.345)");
  EXPECT_EQ(Valor("SELECT VALOR FROM ZELTA_VEN.PEDIDO@MASTER WHERE SEQUENCIAL_PEDIDO = 500"),
            "1,26");
  EXPECT_EQ(Valor("SELECT VALOR FROM ZELTA_VEN.PEDIDO@MASTER WHERE SEQUENCIAL_PEDIDO = 900"),
            "2,35");
  EXPECT_EQ(Valor("SELECT SUM(VALOR), COUNT(*) FROM ZELTA_VEN.PEDIDO"), "21|2");
  try {
    db.Execute("UPDATE ZELTA_VEN.PEDIDO@MASTER SET CLIENTE = RPAD('x', 41, 'x')");
    ADD_FAILURE() << "um texto longo demais foi aceito";
  } catch (const data::EDatabaseError& e) {
    // The server names the master's schema as it keeps it (MASTER_ZELTA_VEN).
    const std::string m = e.Message();
    EXPECT_EQ(m.rfind("ORA-12899: value too large for column \"", 0), 0u) << m;
    EXPECT_TRUE(m.ends_with("ZELTA_VEN\".\"PEDIDO\".\"CLIENTE\" (actual: 41, maximum: 40)")) << m;
  }
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO@MASTER WHERE CLIENTE = 'matriz'"), "2");
}

// A table made in the local database after the master has one of the same name (a new branch
// database beside a master already made) leaves the master's as it was: values written through
// the link still take the master's column types, and the local ones the local table's.
TEST_F(MasterLinkTest, ATableMadeLocallyAfterTheMastersLeavesTheMastersAsItWas) {
  const char* item = "CREATE TABLE ZELTA_VEN.ITEM (ID NUMBER(10), PRECO NUMBER(15,2))";
  db.PrepareMasterDatabase([&](data::TDatabase& m) { m.Execute(item); });
  db.Execute(item);
  db.Execute("INSERT INTO ZELTA_VEN.ITEM@MASTER (ID, PRECO) VALUES (1, '1,255')");
  db.Execute("INSERT INTO ZELTA_VEN.ITEM (ID, PRECO) VALUES (1, '2,345')");
  EXPECT_EQ(Valor("SELECT PRECO FROM ZELTA_VEN.ITEM@MASTER"), "1,26");
  EXPECT_EQ(Valor("SELECT PRECO FROM ZELTA_VEN.ITEM"), "2,35");
}

TEST_F(MasterLinkTest, OneTransactionCommitsOrUndoesBothDatabases) {
  auto move = [&] {
    db.Execute(
        "INSERT INTO ZELTA_VEN.PEDIDO@MASTER (SEQUENCIAL_PEDIDO, CLIENTE, VALOR)"
        " SELECT ZELTA_VEN.SQ_PEDIDO.NEXTVAL@MASTER, CLIENTE, VALOR FROM ZELTA_VEN.PEDIDO"
        " WHERE SEQUENCIAL_PEDIDO = 1");
    db.Execute("DELETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
  };
  const std::string contagem =
      "SELECT (SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO), (SELECT COUNT(*) FROM"
      " ZELTA_VEN.PEDIDO@MASTER) FROM DUAL";
  db.StartTransaction();
  move();
  EXPECT_EQ(Valor(contagem), "1|3");
  db.Rollback();
  EXPECT_EQ(Valor(contagem), "2|2");

  db.StartTransaction();
  move();
  db.Commit();
  // Another connection sees both sides committed.
  auto outra = db.OpenSecondConnection();
  EXPECT_EQ(Valor(contagem, outra.get()), "1|3");
  // The undone attempt's key stays used, as a server sequence's would.
  EXPECT_EQ(Valor("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO@MASTER WHERE CLIENTE = 'local'",
                  outra.get()),
            "503");
}

TEST_F(MasterLinkTest, ARoutineCalledThroughTheLinkRunsInTheMaster) {
  db.StoredCode().Register("ZELTA_VEN.PKG_TESTE.GRAVA", [](data::StoredCall& c) {
    data::TParams p;
    p.CreateParam(data::ftString, "C")->SetAsString(c.Arg(0).AsString());
    c.Database().Execute("UPDATE ZELTA_VEN.PEDIDO SET CLIENTE = :C", &p);
    return rtl::Variant();
  });
  db.StoredCode().Register("ZELTA_VEN.PKG_TESTE.MAIOR", [](data::StoredCall& c) {
    data::TQuery q(&c.Database());
    q.SetSQLText("SELECT MAX(SEQUENCIAL_PEDIDO) M FROM ZELTA_VEN.PEDIDO");
    q.Open();
    return rtl::Variant(q.FieldByName("M")->AsFloat());
  });
  db.Execute(
      "BEGIN ZELTA_VEN.PKG_TESTE.GRAVA@MASTER('remoto');"
      " INSERT INTO ZELTA_VEN.PEDIDO@MASTER (SEQUENCIAL_PEDIDO, CLIENTE)"
      " SELECT ZELTA_VEN.SQ_PEDIDO.NEXTVAL@MASTER, 'bloco' FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_PEDIDO = 1; END;");
  EXPECT_EQ(Valor("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO@MASTER WHERE CLIENTE = 'bloco'"),
            "502");
  db.Execute("DELETE FROM ZELTA_VEN.PEDIDO@MASTER WHERE CLIENTE = 'bloco'");
  EXPECT_EQ(Valor("SELECT MAX(CLIENTE) FROM ZELTA_VEN.PEDIDO@MASTER"), "remoto");
  EXPECT_EQ(Valor("SELECT MAX(CLIENTE) FROM ZELTA_VEN.PEDIDO"), "local");
  EXPECT_EQ(Valor("SELECT ZELTA_VEN.PKG_TESTE.MAIOR@MASTER(), ZELTA_VEN.PKG_TESTE.MAIOR()"
                  " FROM DUAL"),
            "501|2");
}

TEST(MasterLinkAbsentTest, LinkedNamesFailInsteadOfReadingTheConnectedDatabase) {
  data::TDatabase db;
  testsupport::UseScratchDatabase(db.Params());
  db.Params().SetValue("USER NAME", "zelta");
  db.Open();
  Cria(db, 1);
  data::TQuery q(&db);
  q.SetSQLText("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO@MASTER");
  EXPECT_THROW(q.Open(), data::EDatabaseError);
  db.StoredCode().Register("ZELTA_VEN.PKG_TESTE.NADA",
                           [](data::StoredCall&) { return rtl::Variant(); });
  try {
    db.Execute("BEGIN ZELTA_VEN.PKG_TESTE.NADA@MASTER; END;");
    FAIL() << "called without the link";
  } catch (const data::EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("ORA-02019"), std::string::npos) << e.what();
  }
}

TEST_F(MasterLinkTest, TheEmbeddedFilesKeepARollbackJournal) {
  if (testsupport::OnServer()) GTEST_SKIP() << "one server transaction covers both schemas";
  for (const char* schema : {"main", "MASTER"}) {
    data::StatementLease st =
        db.Connection().Prepare(std::string("PRAGMA ") + schema + ".journal_mode");
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->ColumnText(0), "delete") << schema;
  }
}

}  // namespace
