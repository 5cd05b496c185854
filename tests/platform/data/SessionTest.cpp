#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "DataFixture.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"

using namespace data;

class SessionTest : public DataFixture {};

TEST_F(SessionTest, SharedHandleSeesUncommittedWorkAndRollbackUndoesBoth) {
  TDatabase module;
  module.SetHandle(db.Handle());
  ASSERT_TRUE(module.Connected());
  auto other = db.OpenSecondConnection();

  db.StartTransaction();
  EXPECT_TRUE(module.InTransaction());
  db.Execute("INSERT INTO CLIENTE (CODIGO, NOME) VALUES (10, 'Host')");
  module.Execute("INSERT INTO CLIENTE (CODIGO, NOME) VALUES (11, 'Module')");

  EXPECT_EQ(Count(db, "CODIGO IN (10, 11)"), 2);
  EXPECT_EQ(Count(module, "CODIGO IN (10, 11)"), 2);
  EXPECT_EQ(Count(*other, "CODIGO IN (10, 11)"), 0);

  module.Rollback();
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(Count(db, "CODIGO IN (10, 11)"), 0);
  EXPECT_EQ(Count(module), 5);
}

TEST_F(SessionTest, CommitReachesTheIndependentConnectionAndAutoCommitOutsideTransactions) {
  auto other = db.OpenSecondConnection();
  db.StartTransaction();
  db.Execute("UPDATE CLIENTE SET NOME = 'X' WHERE CODIGO = 1");
  EXPECT_EQ(Count(*other, "NOME = 'X'"), 0);
  db.Commit();
  EXPECT_EQ(Count(*other, "NOME = 'X'"), 1);

  db.Execute("DELETE FROM CLIENTE WHERE CODIGO = 2");  // no transaction: commits by itself
  EXPECT_EQ(Count(*other), 4);
  EXPECT_NO_THROW(db.Commit());  // nothing open: nothing to do
}

TEST_F(SessionTest, SessionOutlivesTheDatabaseThatCreatedIt) {
  TDatabase module;
  {
    TDatabase host;
    testsupport::UseScratchDatabase(host.Params());
    host.Open();
    host.Execute("CREATE TABLE T (A NUMBER(5))");
    module.SetHandle(host.Handle());
  }
  module.Execute("INSERT INTO T VALUES (1)");
  TQuery q(&module);
  q.SQL().Add("SELECT A FROM T");
  q.Open();
  EXPECT_EQ(q.FieldByName("A")->AsInteger(), 1);
}

// Every database on a session shares its bind names: the module's query finds the host's scan,
// and texts made up on the fly do not grow the store without end.
TEST_F(SessionTest, BindNamesAreScannedOncePerSessionWithinABound) {
  auto& nomes = static_cast<Session*>(db.Handle())->ParamNames;
  const std::string texto = "SELECT NOME FROM CLIENTE WHERE CODIGO = :C AND LIMITE > :L";
  TQuery host(&db);
  host.SetSQLText(texto);
  ASSERT_EQ(host.Params().Count(), 2);
  const std::string chave = host.SQL().Text();
  ASSERT_EQ(nomes.count(chave), 1u);
  nomes[chave] = {"C", "L", "MARCA"};  // what the module reads is the session's entry
  TDatabase module;
  module.SetHandle(db.Handle());
  TQuery q(&module);
  q.SetSQLText(texto);
  EXPECT_NE(q.Params().FindParam("MARCA"), nullptr);

  for (int i = 0; i < 1500; ++i) {
    TQuery t(&module);
    t.SetSQLText("SELECT NOME FROM CLIENTE WHERE CODIGO = " + std::to_string(i) + " AND 1 = :X");
    ASSERT_EQ(t.Params().Count(), 1);
    ASSERT_LE(nomes.size(), 1024u);
  }
  TQuery depois(&module);
  depois.SetSQLText(texto);
  EXPECT_EQ(depois.Params().Count(), 2);
  EXPECT_EQ(depois.Params().FindParam("MARCA"), nullptr);  // scanned again after the store emptied
}

TEST_F(SessionTest, SecondConnectionChecksTypedUserAndPassword) {
  db.SetAuthenticator([](const std::string& user, const std::string& password) {
    if (user != "ana" || password != "s3cret") throw std::runtime_error("no");
  });
  rtl::TStringList typed;
  typed.SetValue("USER NAME", "ana");
  typed.SetValue("PASSWORD", "wrong");
  try {
    db.OpenSecondConnection(&typed);
    FAIL() << "wrong password accepted";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), 1017);
  }
  typed.SetValue("PASSWORD", "s3cret");
  auto second = db.OpenSecondConnection(&typed);
  EXPECT_EQ(second->UserName(), "ANA");
  EXPECT_EQ(Count(*second), 5);
}

TEST(SessionFile, FileDatabaseReadersSeeOnlyCommittedRows) {
  auto path =
      std::filesystem::temp_directory_path() / ("zelta-data-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(path);
  {
    TDatabase db;
    db.Params().SetValue("DATABASE NAME", path.string());
    db.Open();
    db.Execute("CREATE TABLE T (A NUMBER(5))");
    auto reader = db.OpenSecondConnection();
    db.StartTransaction();
    db.Execute("INSERT INTO T VALUES (1)");
    TQuery q(reader.get());
    q.SQL().Add("SELECT COUNT(*) N FROM T");
    q.Open();
    EXPECT_EQ(q.FieldByName("N")->AsInteger(), 0);
    q.Close();
    db.Commit();
    q.Open();
    EXPECT_EQ(q.FieldByName("N")->AsInteger(), 1);
  }
  std::filesystem::remove(path);
  std::filesystem::remove(path.string() + "-wal");
  std::filesystem::remove(path.string() + "-shm");
}

namespace {

// Whether another process sees a lock on the file: a child asks with F_GETLK.
bool LockSeenByAnotherProcess(const std::string& file) {
  const pid_t child = fork();
  if (child == 0) {
    const int fd = ::open(file.c_str(), O_RDWR);
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    const bool seen = fd >= 0 && fcntl(fd, F_GETLK, &l) == 0 && l.l_type != F_UNLCK;
    _exit(seen ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the sqlite3 program prints for sql on the file, in a process of its own.
std::string OtherProcess(const std::string& file, const std::string& sql) {
  const std::string out = file + ".saida";
  const std::string cmd = "sqlite3 '" + file + "' '" + sql + "' >'" + out + "' 2>&1";
  if (std::system(cmd.c_str()) == -1) return "no shell";
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(out);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

// The process reads the open database's files by other means (a look at its header, a copy,
// a checksum): on POSIX each close of such a descriptor used to drop every lock the process
// held on the file, so another process took the files for unused, folded the log into the
// file and deleted it under the open connection, whose next commit went to a deleted log.
// The locks stay, and what the connection commits before and after is in the file.
TEST(SessionFile, ReadingTheOpenFilesByOtherMeansKeepsTheirLocks) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zelta-travas-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "zelta.db").string();
  auto read = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char header[16];
    in.read(header, sizeof header);
  };
  struct Path {
    const char* what;
    std::function<void()> run;
  } paths[] = {
      {"the file's header read", [&] { read(path); }},
      {"the log read", [&] { read(path + "-wal"); }},
      {"the shared memory read", [&] { read(path + "-shm"); }},
      {"a copy of the file", [&] {
         fs::copy_file(path, (dir / "copia.db").string(), fs::copy_options::overwrite_existing);
       }},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.what);
    for (const char* beside : {"", "-wal", "-shm"}) fs::remove(path + beside);
    TDatabase db;
    db.Params().SetValue("DATABASE NAME", path);
    db.Open();
    db.Execute("CREATE TABLE T (A NUMBER(5))");
    db.Execute("INSERT INTO T VALUES (1)");
    ASSERT_TRUE(LockSeenByAnotherProcess(path + "-shm"));
    p.run();
    EXPECT_TRUE(LockSeenByAnotherProcess(path + "-shm")) << "the locks were dropped";
    EXPECT_EQ(OtherProcess(path, "SELECT count(*) FROM T"), "1");
    EXPECT_TRUE(fs::exists(path + "-wal")) << "another process deleted the open log";
    db.Execute("INSERT INTO T VALUES (2)");
    EXPECT_EQ(OtherProcess(path, "SELECT group_concat(A) FROM T"), "1,2");
  }
  fs::remove_all(dir);
}

TEST(SessionConnect, AfterConnectRunsOnlyForOwnConnectionsAndFailureDropsIt) {
  int runs = 0;
  TDatabase host;
  testsupport::UseScratchDatabase(host.Params());
  host.Open();
  TDatabase module;
  module.AfterConnect = [&](TDatabase&) { ++runs; };
  module.SetHandle(host.Handle());
  EXPECT_EQ(runs, 0);
  module.SetHandle(nullptr);

  testsupport::UseScratchDatabase(module.Params());
  module.AfterConnect = [&](TDatabase& db) {
    ++runs;
    db.Execute("BEGIN ZELTA.SET_NLS_PARAMETERS; END;");  // not registered here
  };
  EXPECT_THROW(module.Open(), EDatabaseError);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(module.Connected());
}

class LogConnectionTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    db.Execute("CREATE TABLE LOG (TEXTO VARCHAR2(100))");
    log = db.OpenSecondConnection();
  }
  void Write(const std::string& text) {
    TParams p;
    p.CreateParam(ftString, "texto")->SetAsString(text);
    log->Execute("INSERT INTO LOG (TEXTO) VALUES (:TEXTO)", &p);
  }
  long long Logged() {
    auto reader = db.OpenSecondConnection();
    TQuery q(reader.get());
    q.SQL().Add("SELECT COUNT(*) N FROM LOG");
    q.Open();
    return q.FieldByName("N")->AsInteger();
  }
  std::unique_ptr<TDatabase> log;
};

TEST_F(LogConnectionTest, LogWritesDuringTheMainTransactionSurviveItsRollback) {
  db.StartTransaction();
  db.Execute("DELETE FROM CLIENTE");
  Write("antes do erro");  // would wait for the main session's lock otherwise
  TQuery q(log.get());
  TUpdateSQL upd;
  upd.InsertSQL().Add("INSERT INTO LOG (TEXTO) VALUES (:TEXTO)");
  q.SetUpdateObject(&upd);
  q.SQL().Add("SELECT TEXTO FROM LOG WHERE 1 = 0");
  q.Open();
  q.Append();
  q.FieldByName("TEXTO")->SetAsString("pelo cache");
  q.Post();
  db.Rollback();
  EXPECT_EQ(Logged(), 2);
  EXPECT_EQ(Count(db), 5);
}

TEST_F(LogConnectionTest, LogWrittenInsideAFailingBlockStays) {
  db.StoredCode().Register("ZELTA.PKG_TESTE.LOGA_E_FALHA", [&](StoredCall&) -> rtl::Variant {
    Write("dentro do bloco");
    RaiseApplicationError(20001, "falhou");
  });
  db.StartTransaction();
  EXPECT_THROW(db.Execute("BEGIN DELETE FROM CLIENTE; ZELTA.PKG_TESTE.LOGA_E_FALHA; END;"),
               EDatabaseError);
  EXPECT_EQ(Count(db), 5);
  db.Commit();
  EXPECT_EQ(Logged(), 1);
  Write("sem transação");
  EXPECT_EQ(Logged(), 2);
}

TEST_F(LogConnectionTest, OpenedWhileTheMainSessionHoldsTheWriteLock) {
  db.StartTransaction();
  db.Execute("DELETE FROM CLIENTE WHERE CODIGO = 1");
  auto started = std::chrono::steady_clock::now();
  log = db.OpenSecondConnection();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  Write("durante a transação");
  db.Rollback();
  EXPECT_EQ(Logged(), 1);
  EXPECT_EQ(Count(db), 5);
}

TEST_F(LogConnectionTest, BlockWithCommitOnTheLogConnectionDuringTheMainTransaction) {
  db.StartTransaction();
  db.Execute("DELETE FROM CLIENTE");
  auto started = std::chrono::steady_clock::now();
  log->Execute(
      "BEGIN INSERT INTO LOG (TEXTO) VALUES ('bloco'); COMMIT; "
      "INSERT INTO LOG (TEXTO) VALUES ('depois do commit'); END;");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  db.Rollback();
  EXPECT_EQ(Logged(), 2);
  EXPECT_EQ(Count(db), 5);
}

TEST_F(LogConnectionTest, SequenceReadOnTheLogConnectionDuringTheMainTransaction) {
  db.Execute("CREATE SEQUENCE SQ_LOG");
  db.StartTransaction();
  db.Execute("DELETE FROM CLIENTE WHERE CODIGO = 1");
  TQuery q(log.get());
  q.SQL().Add("SELECT SQ_LOG.NEXTVAL N FROM DUAL");
  q.Open();
  EXPECT_EQ(q.FieldByName("N")->AsInteger(), 1);
  db.Rollback();
  q.Close();
  q.Open();
  EXPECT_EQ(q.FieldByName("N")->AsInteger(), 2);
  EXPECT_EQ(Count(db), 5);
}
