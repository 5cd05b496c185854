// A stored routine's own step (EmPasso) from every place business code calls it: a block, a
// query of DUAL, inside a statement that writes, inside an open transaction; and waiting for
// another connection that holds the write lock instead of failing at once.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/data/DBTables.h"
#include "platform/data/Driver.h"
#include "platform/data/StoredCode.h"
#include "tests/platform/data/DataFixture.h"

namespace {

using data::StoredCall;
using data::TDatabase;
using data::TParams;
using data::TQuery;

class EmPassoTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // Raises client 1's limit by one in a step of its own; with 1 the step fails after writing.
    db.StoredCode().Register("ZELTA.PKG_TESTE.SOMA", [](StoredCall& c) {
      TDatabase& d = c.Database();
      data::EmPasso(d, [&] {
        d.Execute("UPDATE CLIENTE SET LIMITE = LIMITE + 1 WHERE CODIGO = 1");
        if (!c.Arg(0).IsNull() && c.Arg(0).AsInteger() == 1)
          data::RaiseApplicationError(20001, "Passo recusado.");
      });
      TQuery q(&d);
      q.SQL().Add("SELECT LIMITE FROM CLIENTE WHERE CODIGO = 1");
      q.Open();
      return q.Fields()[0]->Value();
    });
  }
  double Limite(TDatabase& d) {
    TQuery q(&d);
    q.SQL().Add("SELECT LIMITE FROM CLIENTE WHERE CODIGO = 1");
    q.Open();
    return q.Fields()[0]->AsFloat();
  }
};

TEST_F(EmPassoTest, TheStepRunsFromABlockAQueryOfDualAndAStatementThatWrites) {
  const char* chamadas[] = {
      "BEGIN :V := ZELTA.PKG_TESTE.SOMA(0); END;",
      "SELECT ZELTA.PKG_TESTE.SOMA(0) FROM DUAL",
      "INSERT INTO CLIENTE (CODIGO, NOME, LIMITE) VALUES (90, 'Passo', ZELTA.PKG_TESTE.SOMA(0))",
  };
  double esperado = Limite(db);
  auto outra = db.OpenSecondConnection();
  for (const char* sql : chamadas) {
    SCOPED_TRACE(sql);
    TQuery q(&db);
    q.SQL().Add(sql);
    if (std::string(sql).starts_with("SELECT"))
      q.Open();
    else
      q.ExecSQL();
    // Its step is in: another connection sees it.
    EXPECT_DOUBLE_EQ(Limite(*outra), ++esperado);
  }
  EXPECT_FALSE(db.InTransaction());
}

TEST_F(EmPassoTest, AFailingStepInsideATransactionUndoesOnlyItself) {
  db.StartTransaction();
  db.Execute("UPDATE CLIENTE SET NOME = 'Antes' WHERE CODIGO = 2");
  const double antes = Limite(db);
  EXPECT_THROW(db.Execute("BEGIN :V := ZELTA.PKG_TESTE.SOMA(1); END;"), data::EDatabaseError);
  EXPECT_TRUE(db.InTransaction());
  EXPECT_DOUBLE_EQ(Limite(db), antes);
  EXPECT_EQ(Count(db, "NOME = 'Antes'"), 1);
  db.Rollback();
}

// While one connection holds its transaction, a routine called from a query of DUAL on another
// waits for it (the embedded engine tells when it begins to wait; a server is given a moment)
// and then works on what was committed.
TEST_F(EmPassoTest, ARoutineCalledFromAQueryWaitsForTheConnectionHoldingTheLock) {
  std::mutex m;
  std::condition_variable cv;
  bool esperando = false;
  auto antes = data::SetLockWaitHook([&] {
    std::lock_guard<std::mutex> l(m);
    esperando = true;
    cv.notify_all();
  });
  auto outra = db.OpenSecondConnection();
  const double inicial = Limite(db);
  db.StartTransaction();
  db.Execute("UPDATE CLIENTE SET LIMITE = LIMITE + 10 WHERE CODIGO = 1");
  double daOutra = 0;
  std::string erro;
  std::thread estacao([&] {
    try {
      TQuery q(outra.get());
      q.SQL().Add("SELECT ZELTA.PKG_TESTE.SOMA(0) V FROM DUAL");
      q.Open();
      daOutra = q.Fields()[0]->AsFloat();
    } catch (const std::exception& e) {
      erro = e.what();
    }
  });
  {
    std::unique_lock<std::mutex> l(m);
    cv.wait_for(l, std::chrono::milliseconds(testsupport::OnServer() ? 400 : 3000),
                [&] { return esperando; });
  }
  db.Commit();
  estacao.join();
  data::SetLockWaitHook(antes);
  EXPECT_EQ(erro, "");
  EXPECT_DOUBLE_EQ(daOutra, inicial + 11);
  if (!testsupport::OnServer()) {
    EXPECT_TRUE(esperando);
  }
}

}  // namespace
