// The server engine with several workstations at once: real connections in
// separate processes, row and table locks, a connection the server drops.
// These run when ZELTA_TEST_DATABASE names a server.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/data/DBTables.h"
#include "platform/data/PgDriver.h"
#include "platform/data/Session.h"
#include "platform/rtl/DateTime.h"
#include "tests/support/TestDatabase.h"

using namespace data;

namespace {

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::OnServer()) GTEST_SKIP() << "no server (ZELTA_TEST_DATABASE)";
    testsupport::UseScratchDatabase(db.Params());
    db.Params().SetValue("USER NAME", "ZELTA");
    db.Open();
    db.Execute("CREATE TABLE ZELTA.CONTADOR (ID NUMBER(5) PRIMARY KEY, VALOR NUMBER(10))");
    db.Execute("INSERT INTO ZELTA.CONTADOR (ID, VALOR) VALUES (1, 0)");
    db.Execute("INSERT INTO ZELTA.CONTADOR (ID, VALOR) VALUES (2, 0)");
    db.Execute("CREATE TABLE ZELTA.ITEM (ID NUMBER(10) PRIMARY KEY, ORIGEM NUMBER(5))");
    db.Execute("CREATE SEQUENCE ZELTA.SQ_ITEM");
  }

  // Where another workstation connects: this database, without its scratch mark.
  std::string Location() { return db.GetSession().Location(); }

  long long Scalar(TDatabase& on, const std::string& sql) {
    TQuery q(&on);
    q.SetSQLText(sql);
    q.Open();
    return q.Fields()[0]->AsInteger();
  }

  // Runs work in a process of its own (another workstation); its exit code
  // is what work returned. Nothing of this process's connections is touched.
  pid_t Workstation(const std::function<int(TDatabase&)>& work) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    int rc = 1;
    try {
      TDatabase other;
      other.Params().SetValue("DATABASE NAME", Location());
      other.Params().SetValue("USER NAME", "MSILVA");
      other.Open();
      rc = work(other);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "workstation: %s\n", e.what());
      rc = 2;
    }
    _exit(rc);
  }

  static int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TDatabase db;
};

}  // namespace

// Two workstations update the same rows and take numbers from the same
// sequence at once: every increment counts, no number comes out twice.
TEST_F(ServerTest, TwoWorkstationsLoseNoUpdateAndShareNoNumber) {
  constexpr int kRounds = 150;
  auto work = [&](int origem) {
    return [origem](TDatabase& d) {
      TQuery read(&d);
      read.SetSQLText("SELECT VALOR FROM ZELTA.CONTADOR WHERE ID = 2 FOR UPDATE");
      TParams p;
      p.CreateParam(ftInteger, "ORIGEM")->SetAsInteger(origem);
      TParams v;
      TParam* valor = v.CreateParam(ftInteger, "VALOR");
      for (int i = 0; i < kRounds; ++i) {
        d.StartTransaction();
        // Read, then write what was read plus one: the row lock keeps the
        // other workstation from reading the same value meanwhile.
        read.Open();
        valor->SetAsInteger(read.Fields()[0]->AsInteger() + 1);
        read.Close();
        d.Execute("UPDATE ZELTA.CONTADOR SET VALOR = :VALOR WHERE ID = 2", &v);
        d.Execute("UPDATE ZELTA.CONTADOR SET VALOR = VALOR + 1 WHERE ID = 1");
        d.Execute("INSERT INTO ZELTA.ITEM (ID, ORIGEM) VALUES (ZELTA.SQ_ITEM.NEXTVAL, :ORIGEM)",
                  &p);
        d.Commit();
      }
      return 0;
    };
  };
  pid_t a = Workstation(work(1));
  pid_t b = Workstation(work(2));
  EXPECT_EQ(Wait(a), 0);
  EXPECT_EQ(Wait(b), 0);
  EXPECT_EQ(Scalar(db, "SELECT VALOR FROM ZELTA.CONTADOR WHERE ID = 1"), 2 * kRounds);
  EXPECT_EQ(Scalar(db, "SELECT VALOR FROM ZELTA.CONTADOR WHERE ID = 2"), 2 * kRounds);
  EXPECT_EQ(Scalar(db, "SELECT COUNT(DISTINCT ID) FROM ZELTA.ITEM"), 2 * kRounds);
  EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM ZELTA.ITEM WHERE ORIGEM = 1"), kRounds);
  EXPECT_EQ(Scalar(db, "SELECT MAX(ID) FROM ZELTA.ITEM"), 2 * kRounds);
}

// One workstation holds the table in exclusive mode: the other's NOWAIT
// fails at once with ORA-00054, its plain lock waits and then gets it.
TEST_F(ServerTest, ExclusiveTableLockMakesNowaitFailAndPlainLockWait) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = Workstation([&](TDatabase& d) {
    d.StartTransaction();
    d.Execute("BEGIN LOCK TABLE ZELTA.ITEM IN EXCLUSIVE MODE; END;");
    d.Execute("INSERT INTO ZELTA.ITEM (ID, ORIGEM) VALUES (ZELTA.SQ_ITEM.NEXTVAL, 9)");
    char c = 'x';
    if (write(ready[1], &c, 1) != 1) return 3;
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    d.Commit();
    return 0;
  });
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  close(ready[1]);

  db.StartTransaction();
  try {
    db.Execute("LOCK TABLE ZELTA.ITEM IN EXCLUSIVE MODE NOWAIT");
    ADD_FAILURE() << "NOWAIT got a lock another workstation holds";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), 54) << e.what();
  }
  EXPECT_TRUE(db.InTransaction()) << "the failed lock ends no transaction";
  auto started = std::chrono::steady_clock::now();
  db.Execute("LOCK TABLE ZELTA.ITEM IN EXCLUSIVE MODE");
  auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_GT(waited, std::chrono::milliseconds(300));
  EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM ZELTA.ITEM WHERE ORIGEM = 9"), 1)
      << "the lock came once the holder committed";
  db.Commit();
  EXPECT_EQ(Wait(holder), 0);
}

// The server drops the connection in the middle of a transaction: nothing of
// it remains, the user reads one clear message, and the next action works.
TEST_F(ServerTest, ConnectionKilledMidTransactionLeavesNothingAndReconnects) {
  db.StartTransaction();
  db.Execute("INSERT INTO ZELTA.ITEM (ID, ORIGEM) VALUES (1, 7)");
  db.Execute("UPDATE ZELTA.CONTADOR SET VALOR = 99 WHERE ID = 1");
  int pid = PQbackendPID(static_cast<PGconn*>(db.Connection().NativeHandle()));

  PGconn* admin = PQconnectdb(Location().c_str());
  ASSERT_EQ(PQstatus(admin), CONNECTION_OK) << PQerrorMessage(admin);
  PGresult* r = PQexec(admin, ("SELECT pg_terminate_backend(" + std::to_string(pid) + ")").c_str());
  EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
  PQclear(r);
  PQfinish(admin);

  try {
    db.Execute("INSERT INTO ZELTA.ITEM (ID, ORIGEM) VALUES (2, 7)");
    ADD_FAILURE() << "a dropped connection went on";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(std::string(e.what()), kConnectionLostMessage);
    EXPECT_EQ(e.ErrorCode(), 3113);
  }
  EXPECT_NO_THROW(db.Rollback());
  EXPECT_FALSE(db.InTransaction());
  db.Execute("BEGIN INSERT INTO ZELTA.ITEM (ID, ORIGEM) VALUES (3, 7); END;");
  EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM ZELTA.ITEM WHERE ORIGEM = 7"), 1);
  EXPECT_EQ(Scalar(db, "SELECT VALOR FROM ZELTA.CONTADOR WHERE ID = 1"), 0);
}

// Losing the connection at COMMIT is no success: the clerk must hear it.
TEST_F(ServerTest, CommitOnADroppedConnectionIsAnError) {
  db.StartTransaction();
  db.Execute("INSERT INTO ZELTA.ITEM (ID, ORIGEM) VALUES (1, 7)");
  int pid = PQbackendPID(static_cast<PGconn*>(db.Connection().NativeHandle()));
  PGconn* admin = PQconnectdb(Location().c_str());
  PGresult* r = PQexec(admin, ("SELECT pg_terminate_backend(" + std::to_string(pid) + ")").c_str());
  PQclear(r);
  PQfinish(admin);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_THROW(db.Commit(), EDatabaseError);
  EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM ZELTA.ITEM"), 0);
}

// A second connection is a connection of its own: what it writes stays
// when the main transaction rolls back, because the server committed it.
TEST_F(ServerTest, SecondConnectionIsIndependent) {
  auto log = db.OpenSecondConnection();
  db.StartTransaction();
  db.Execute("UPDATE ZELTA.CONTADOR SET VALOR = 5 WHERE ID = 1");
  log->Execute("INSERT INTO ZELTA.ITEM (ID, ORIGEM) VALUES (ZELTA.SQ_ITEM.NEXTVAL, 1)");
  EXPECT_EQ(Scalar(*log, "SELECT VALOR FROM ZELTA.CONTADOR WHERE ID = 1"), 0)
      << "the main transaction's work is not seen before it commits";
  EXPECT_NE(static_cast<Session*>(db.Handle())->Connection().NativeHandle(),
            static_cast<Session*>(log->Handle())->Connection().NativeHandle());
  db.Rollback();
  EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM ZELTA.ITEM"), 1);
}

// MERGE runs on the server, with Oracle's WHERE on the update branch.
TEST_F(ServerTest, MergeUpdatesWhatMatchesAndInsertsTheRest) {
  db.Execute("UPDATE ZELTA.CONTADOR SET VALOR = 200 WHERE ID = 2");
  TQuery q(&db);
  q.SetSQLText(
      "MERGE INTO ZELTA.CONTADOR C USING (SELECT 1 ID, 5 VALOR FROM DUAL UNION ALL "
      "SELECT 2, 5 FROM DUAL UNION ALL SELECT 3, 7 FROM DUAL) N ON (C.ID = N.ID) "
      "WHEN MATCHED THEN UPDATE SET C.VALOR = C.VALOR + N.VALOR WHERE C.VALOR < 100 "
      "WHEN NOT MATCHED THEN INSERT (ID, VALOR) VALUES (N.ID, N.VALOR)");
  q.ExecSQL();
  EXPECT_EQ(q.RowsAffected(), 2);
  EXPECT_EQ(Scalar(db, "SELECT VALOR FROM ZELTA.CONTADOR WHERE ID = 1"), 5);
  EXPECT_EQ(Scalar(db, "SELECT VALOR FROM ZELTA.CONTADOR WHERE ID = 2"), 200);
  EXPECT_EQ(Scalar(db, "SELECT VALOR FROM ZELTA.CONTADOR WHERE ID = 3"), 7);
}

// The text routines a statement calls for each row are written into it by the server: one it
// cannot write in runs as a query of its own for every row, ten times slower.
TEST_F(ServerTest, TextRoutinesAreWrittenIntoTheStatementsThatCallThem) {
  PGconn* c = static_cast<PGconn*>(db.Connection().NativeHandle());
  const char* casos[] = {
      "zelta_ora.cat(zelta_ora.txt(v.t), zelta_ora.txt(v.n), zelta_ora.txt(v.d))",
      "zelta_ora.pl_cat(zelta_ora.txt(v.t), zelta_ora.txt(v.d))",
      "zelta_ora.to_char(v.d)",
      "zelta_ora.to_char(COALESCE(v.d, v.d), 'DD/MM/YYYY HH24:MI:SS')",
      "zelta_ora.to_char(v.n, 'DD/MM/YYYY')",
      "v.t >= v.d",
      "v.d = v.t",
  };
  const std::regex chamada(R"(zelta_ora\.\w+\()");
  const std::string recusa = "ELSE zelta_ora.seconds(";
  for (const char* expressao : casos) {
    PGresult* r = PQexec(c, (std::string("EXPLAIN (VERBOSE, COSTS OFF) SELECT ") + expressao +
                             " FROM (SELECT 'a'::text t, 1.5::numeric n, LOCALTIMESTAMP(0) d"
                             " OFFSET 0) v")
                                .c_str());
    const bool leu = PQresultStatus(r) == PGRES_TUPLES_OK;
    std::string plano;
    for (int i = 0; leu && i < PQntuples(r); ++i) plano += std::string(PQgetvalue(r, i, 0)) + "\n";
    PQclear(r);
    ASSERT_TRUE(leu) << expressao << ": " << PQerrorMessage(c);
    // A date model may keep the routine that refuses a year outside 1-9999: only such a date
    // reaches it.
    for (std::size_t p; (p = plano.find(recusa)) != std::string::npos;) plano.erase(p, recusa.size());
    EXPECT_FALSE(std::regex_search(plano, chamada)) << expressao << "\n" << plano;
  }
}

// A list over a period keeps being planned for its dates: after a few short periods the
// server's one plan for any period would read a year as it reads a day, for minutes. A lookup
// by key keeps the one plan, also when it echoes a date in its columns (a note's detail shows
// the list's period): planning a wide query again on each open cost milliseconds a note.
TEST_F(ServerTest, AQueryOverAPeriodIsPlannedForItsDatesOnEveryRun) {
  db.Execute("CREATE TABLE ZELTA.MOVIMENTO (ID NUMBER(10) PRIMARY KEY, DIA DATE)");
  db.Execute("CREATE INDEX ZELTA.IX_MOVIMENTO_DIA ON ZELTA.MOVIMENTO (DIA)");
  {
    TQuery inclui(&db);
    inclui.SetSQLText("INSERT INTO ZELTA.MOVIMENTO (ID, DIA) VALUES (:ID, :DIA)");
    for (int i = 1; i <= 300; ++i) {
      inclui.ParamByName("ID")->SetAsInteger(i);
      inclui.ParamByName("DIA")->SetAsDateTime(rtl::EncodeDate(2026, 1, 1) + i % 90);
      inclui.ExecSQL();
    }
  }
  struct Caso {
    const char* sql;
    const char* marca;  // how the server holds the statement
    bool umPlano;
    bool eco = false;  // binds :DIA too, shown as a column
  };
  const Caso casos[] = {
      {"SELECT COUNT(*) FROM ZELTA.MOVIMENTO WHERE DIA >= :INICIO AND DIA < :FIM", "%dia >=%",
       false},
      {"SELECT COUNT(*) FROM ZELTA.MOVIMENTO WHERE ID = :ID", "%id =%", true},
      {"SELECT COUNT(*), :DIA ECO FROM ZELTA.MOVIMENTO WHERE ID = :ID", "%eco%", true, true},
  };
  PGconn* c = static_cast<PGconn*>(db.Connection().NativeHandle());
  for (const Caso& caso : casos) {
    TQuery q(&db);
    q.SetSQLText(caso.sql);
    for (int dia = 0; dia < 8; ++dia) {
      q.Close();
      if (caso.umPlano) {
        q.ParamByName("ID")->SetAsInteger(dia + 1);
        if (caso.eco) q.ParamByName("DIA")->SetAsDateTime(rtl::EncodeDate(2026, 1, 2) + dia);
      } else {
        q.ParamByName("INICIO")->SetAsDateTime(rtl::EncodeDate(2026, 1, 2) + dia);
        q.ParamByName("FIM")->SetAsDateTime(rtl::EncodeDate(2026, 1, 3) + dia);
      }
      q.Open();
      EXPECT_EQ(q.Fields()[0]->AsInteger(), caso.umPlano ? 1 : 4) << caso.sql;
    }
    const char* valores[1] = {caso.marca};
    PGresult* r = PQexecParams(c,
                               "SELECT COUNT(*), COALESCE(SUM(generic_plans), 0)"
                               " FROM pg_prepared_statements"
                               " WHERE statement ILIKE '%movimento%' AND statement ILIKE $1",
                               1, nullptr, valores, nullptr, nullptr, 0);
    const bool leu = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
    // A mark that no longer finds the statement would make the first case pass on nothing.
    const long long achados = leu ? std::atoll(PQgetvalue(r, 0, 0)) : -1;
    const long long compartilhados = leu ? std::atoll(PQgetvalue(r, 0, 1)) : -1;
    PQclear(r);
    ASSERT_TRUE(leu) << PQerrorMessage(c);
    ASSERT_GT(achados, 0) << caso.marca;
    if (caso.umPlano)
      EXPECT_GT(compartilhados, 0) << caso.sql;
    else
      EXPECT_EQ(compartilhados, 0) << caso.sql;
  }
}

// The items of a twentieth of the orders are read through the items' index: a server that
// priced each index probe as a disk seek would read every item of the history instead.
TEST_F(ServerTest, AFewOrdersItemsAreReadThroughTheIndex) {
  db.Execute("CREATE TABLE ZELTA.PEDIDO (ID NUMBER(10) PRIMARY KEY, ROMANEIO NUMBER(10))");
  db.Execute("CREATE INDEX ZELTA.IX_PEDIDO_ROMANEIO ON ZELTA.PEDIDO (ROMANEIO)");
  db.Execute(
      "CREATE TABLE ZELTA.ITEM_PEDIDO (ID NUMBER(10) PRIMARY KEY, PEDIDO NUMBER(10),"
      " VALOR NUMBER(15, 2))");
  db.Execute("CREATE INDEX ZELTA.IX_ITEM_PEDIDO_PEDIDO ON ZELTA.ITEM_PEDIDO (PEDIDO)");
  db.Execute("INSERT INTO ZELTA.PEDIDO (ID) VALUES (1)");
  {
    TQuery dobra(&db);
    dobra.SetSQLText("INSERT INTO ZELTA.PEDIDO (ID) SELECT ID + :N FROM ZELTA.PEDIDO");
    for (int n = 1; n < 4096; n *= 2) {
      dobra.ParamByName("N")->SetAsInteger(n);
      dobra.ExecSQL();
    }
  }
  db.Execute("UPDATE ZELTA.PEDIDO SET ROMANEIO = MOD(ID, 7) WHERE MOD(ID, 20) = 0");
  for (int k = 1; k <= 10; ++k) {
    TQuery itens(&db);
    itens.SetSQLText(
        "INSERT INTO ZELTA.ITEM_PEDIDO (ID, PEDIDO, VALOR) SELECT ID * 10 + :K, ID, :K"
        " FROM ZELTA.PEDIDO");
    itens.ParamByName("K")->SetAsInteger(k);
    itens.ExecSQL();
  }
  db.Execute("ANALYZE");
  ASSERT_EQ(Scalar(db, "SELECT COUNT(*) FROM ZELTA.ITEM_PEDIDO"), 40960);
  PGconn* c = static_cast<PGconn*>(db.Connection().NativeHandle());
  PGresult* r = PQexec(c,
                       "EXPLAIN SELECT I.PEDIDO, SUM(I.VALOR) FROM ZELTA.ITEM_PEDIDO I"
                       " JOIN ZELTA.PEDIDO P ON P.ID = I.PEDIDO"
                       " WHERE P.ROMANEIO IS NOT NULL GROUP BY I.PEDIDO");
  ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(c);
  std::string plano;
  for (int i = 0; i < PQntuples(r); ++i) plano += std::string(PQgetvalue(r, i, 0)) + "\n";
  PQclear(r);
  EXPECT_NE(plano.find("Index Scan using ix_item_pedido_pedido"), std::string::npos) << plano;
  EXPECT_EQ(plano.find("Seq Scan on item_pedido"), std::string::npos) << plano;
}

// A query hinted for nested loops runs with the server's hash joins off, and the session has
// them back after it: alone or inside a transaction, when it ran and when it failed.
TEST_F(ServerTest, OnlyTheHintedQueryRunsWithoutHashJoins) {
  auto ajuste = [&](const char* dica) {
    TQuery q(&db);
    q.SetSQLText(std::string("SELECT ") + dica +
                 " SETTING FROM PG_SETTINGS WHERE NAME = 'enable_hashjoin'");
    q.Open();
    return q.Fields()[0]->AsString();
  };
  for (bool transacao : {false, true}) {
    SCOPED_TRACE(transacao ? "inside a transaction" : "alone");
    if (transacao) {
      db.StartTransaction();
      db.Execute("UPDATE ZELTA.CONTADOR SET VALOR = 5 WHERE ID = 1");
    }
    EXPECT_EQ(ajuste("/*+ USE_NL(C) */"), "off");
    EXPECT_EQ(ajuste(""), "on");
    TQuery falha(&db);
    falha.SetSQLText("SELECT /*+ USE_NL(C) */ 1 / (VALOR - VALOR) FROM ZELTA.CONTADOR C");
    EXPECT_THROW(falha.Open(), EDatabaseError);
    EXPECT_EQ(ajuste(""), "on");
    if (transacao) {
      EXPECT_EQ(Scalar(db, "SELECT VALOR FROM ZELTA.CONTADOR WHERE ID = 1"), 5);
      db.Commit();
    }
  }
}

// One bind in the select list (where the server reads it as text) and beside
// a column (where it reads it as that column's type) is sent as one value.
TEST_F(ServerTest, ABindUsedInTwoPlacesIsOneValue) {
  db.Execute("CREATE TABLE ZELTA.NOME (ID NUMBER(5), NOME VARCHAR2(20))");
  for (int i = 0; i < 2; ++i) {
    TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA.NOME (ID, NOME) SELECT :I, :N FROM DUAL WHERE NOT EXISTS "
        "(SELECT 1 FROM ZELTA.NOME WHERE NOME = :N)");
    q.ParamByName("I")->SetValue(i + 1);
    q.ParamByName("N")->SetValue(std::string("Ana"));
    q.ExecSQL();
  }
  EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM ZELTA.NOME"), 1);
}

TEST(ServerUri, PasswordsAreMaskedWhereAConnectionIsDescribed) {
  struct Case {
    const char* uri;
    const char* shown;
  } cases[] = {
      {"postgresql://zelta:s3nh4@db.fazenda:5432/zelta?sslmode=require",
       "postgresql://zelta:****@db.fazenda:5432/zelta?sslmode=require"},
      {"postgresql://zelta@db/zelta?password=s3nh4&sslmode=verify-full",
       "postgresql://zelta@db/zelta?password=****&sslmode=verify-full"},
      {"postgres://zelta@%2Ftmp%2Fsock/zelta", "postgres://zelta@%2Ftmp%2Fsock/zelta"},
      {"postgresql://db.fazenda/zelta", "postgresql://db.fazenda/zelta"},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskedUri(c.uri), c.shown);
  EXPECT_TRUE(IsServerUri("postgresql://db/zelta"));
  EXPECT_FALSE(IsServerUri("/var/lib/zelta/zelta.db"));
  EXPECT_EQ(UriWithDatabase("postgresql://u:p@h:5432/zelta?sslmode=require", "outro"),
            "postgresql://u:p@h:5432/outro?sslmode=require");
  EXPECT_EQ(UriWithDatabase("postgresql://u@h", "outro"), "postgresql://u@h/outro");
}

// A refused login names the server, never the password given.
TEST(ServerUri, FailedConnectionDoesNotShowThePassword) {
  TDatabase db;
  db.Params().SetValue("DATABASE NAME",
                       "postgresql://zelta:segredo-123@127.0.0.1:1/zelta?connect_timeout=2");
  try {
    db.Open();
    FAIL() << "connected to a closed port";
  } catch (const EDatabaseError& e) {
    std::string msg = e.what();
    EXPECT_EQ(msg.find("segredo-123"), std::string::npos) << msg;
    EXPECT_NE(msg.find("zelta:****@127.0.0.1:1"), std::string::npos) << msg;
  }
}
