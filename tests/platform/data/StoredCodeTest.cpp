#include <gtest/gtest.h>

#include "DataFixture.h"
#include "platform/data/DBTables.h"

using namespace data;

class StoredCodeTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    db.StoredCode().Register("ZELTA.PKG_ZELTA.GET_EMPRESA",
                             [](StoredCall&) { return rtl::Variant(7); });
    db.StoredCode().Register("zelta.pkg_teste.dobra", [](StoredCall& c) {
      c.SetOut(1, c.Arg(0).AsInteger() * 2);
      return rtl::Variant();
    });
    db.StoredCode().Register("ZELTA.PKG_TESTE.FALHA", [](StoredCall&) -> rtl::Variant {
      RaiseApplicationError(20001, "Empresa bloqueada");
    });
    db.StoredCode().Register("ZELTA.PKG_TESTE.GRAVA", [](StoredCall& c) {
      TParams p;
      p.CreateParam(ftInteger, "C")->SetValue(c.Arg("P_CODIGO"));
      c.Database().Execute("INSERT INTO CLIENTE (CODIGO, NOME) VALUES (:C, 'Pelo pacote')", &p);
      return rtl::Variant();
    });
  }
};

TEST_F(StoredCodeTest, BlockReturnsOutBindsFromFunctionsAndProcedures) {
  TQuery q(&db);
  q.SQL().Add("BEGIN");
  q.SQL().Add("  :EMPRESA := ZELTA.pkg_zelta.Get_Empresa;");
  q.SQL().Add("  ZELTA.PKG_TESTE.DOBRA(:VALOR, :DOBRO);");
  q.SQL().Add("END;");
  ASSERT_EQ(q.ParamCount(), 3);
  q.ParamByName("VALOR")->SetAsInteger(21);
  q.ExecSQL();
  EXPECT_EQ(q.ParamByName("EMPRESA")->AsInteger(), 7);
  EXPECT_EQ(q.ParamByName("DOBRO")->AsInteger(), 42);
}

TEST_F(StoredCodeTest, UnknownRoutineAndApplicationErrorsReadAsOracle) {
  TQuery q(&db);
  q.SQL().Add("BEGIN ZELTA.PKG_NADA.FAZ(:X); END;");
  try {
    q.ExecSQL();
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), 6550);
    EXPECT_NE(
        std::string(e.what()).find("PLS-00201: identifier 'ZELTA.PKG_NADA.FAZ' must be declared"),
        std::string::npos);
  }
  q.SQL().SetText("BEGIN ZELTA.PKG_TESTE.FALHA; END;");
  try {
    q.ExecSQL();
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), 20001);
    EXPECT_STREQ(e.what(), "ORA-20001: Empresa bloqueada");
  }
}

TEST_F(StoredCodeTest, FailingBlockUndoesItsOwnWorkButCommitInsideCommitsTheSession) {
  db.StartTransaction();
  db.Execute("DELETE FROM CLIENTE WHERE CODIGO = 5");
  TParams p;
  p.CreateParam(ftInteger, "C")->SetAsInteger(20);
  EXPECT_THROW(
      db.Execute("BEGIN ZELTA.PKG_TESTE.GRAVA(P_CODIGO => :C); ZELTA.PKG_TESTE.FALHA; END;", &p),
      EDatabaseError);
  EXPECT_TRUE(db.InTransaction());
  EXPECT_EQ(Count(db, "CODIGO = 20"), 0);
  EXPECT_EQ(Count(db, "CODIGO = 5"), 0) << "work before the block stays pending";

  db.Execute("BEGIN ZELTA.PKG_TESTE.GRAVA(P_CODIGO => :C); COMMIT; END;", &p);
  EXPECT_FALSE(db.InTransaction());
  auto other = db.OpenSecondConnection();
  EXPECT_EQ(Count(*other, "CODIGO IN (5, 20)"), 1);
}

TEST_F(StoredCodeTest, RegistryIsSharedThroughTheHandleAndObservable) {
  TDatabase module;
  module.SetHandle(db.Handle());
  std::vector<std::string> calls;
  module.StoredCode().OnCall = [&](const StoredCall& c) { calls.push_back(c.Routine()); };
  TStoredProc sp(&module);
  sp.SetStoredProcName("ZELTA.PKG_TESTE.DOBRA");
  sp.Params().CreateParam(ftInteger, "P_VALOR", ptInput)->SetAsInteger(5);
  sp.Params().CreateParam(ftInteger, "P_DOBRO", ptOutput);
  sp.ExecProc();
  EXPECT_EQ(sp.ParamByName("P_DOBRO")->AsInteger(), 10);
  db.StoredCode().Register("ZELTA.PKG_TESTE.DOBRA", [](StoredCall& c) {
    c.SetOut("P_DOBRO", 0);
    return rtl::Variant();
  });
  sp.ExecProc();
  EXPECT_EQ(sp.ParamByName("P_DOBRO")->AsInteger(), 0) << "replaced stand-in";
  EXPECT_EQ(calls, (std::vector<std::string>{"ZELTA.PKG_TESTE.DOBRA", "ZELTA.PKG_TESTE.DOBRA"}));
}

TEST_F(StoredCodeTest, HandlerRunsAndReRaisesUndoingTheBlock) {
  std::vector<std::string> rpl;
  db.StoredCode().Register("ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE", [&](StoredCall&) {
    rpl.push_back("on");
    return rtl::Variant();
  });
  db.StoredCode().Register("ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE", [&](StoredCall&) {
    rpl.push_back("off");
    return rtl::Variant();
  });
  TQuery q(&db);
  q.SQL().SetText(
      "BEGIN\n ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
      " UPDATE CLIENTE SET NOME = :NOME WHERE CODIGO = 1;\n"
      " INSERT INTO CLIENTE (CODIGO, NOME) VALUES (2, 'dup');\n"
      " ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
      "EXCEPTION WHEN OTHERS THEN\n ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;\n RAISE;\nEND;");
  q.ParamByName("NOME")->SetAsString("Mudou");
  try {
    q.ExecSQL();
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), 1);
  }
  EXPECT_EQ(rpl, (std::vector<std::string>{"on", "off"}));
  EXPECT_EQ(Count(db, "NOME = 'Mudou'"), 0);
}

TEST_F(StoredCodeTest, FunctionsInsideSqlAndExpressionsInBlocksReachTheSession) {
  db.StoredCode().Register("ZELTA.PKG_TESTE.NOME_CLIENTE", [](StoredCall& c) {
    TQuery q(&c.Database());
    q.SQL().Add("SELECT NOME FROM CLIENTE WHERE CODIGO = :C");
    q.ParamByName("C")->SetValue(c.Arg(0));
    q.Open();
    return rtl::Variant(q.FieldByName("NOME")->AsString());
  });
  TQuery q(&db);
  q.SQL().Add("SELECT CODIGO, ZELTA.PKG_TESTE.NOME_CLIENTE(CODIGO) AS NOME FROM CLIENTE");
  q.SQL().Add("WHERE CODIGO <= 2 ORDER BY CODIGO");
  q.Open();
  EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Cliente 1");
  q.Next();
  EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Cliente 2");

  TQuery b(&db);
  b.SQL().Add("BEGIN :TOTAL := NVL(:A, 0) + 1; END;");
  b.ExecSQL();
  EXPECT_EQ(b.ParamByName("TOTAL")->AsInteger(), 1);
}

TEST_F(StoredCodeTest, DeclaredVariablesStartEmptyOnEveryRun) {
  TQuery q(&db);
  q.SQL().SetText(
      "DECLARE\n  v_nome VARCHAR2(60);\nBEGIN\n"
      "  SELECT NOME INTO v_nome FROM CLIENTE WHERE CODIGO = :C;\n"
      "  :SAIDA := NVL(v_nome, 'nenhum');\nEND;");
  q.ParamByName("C")->SetAsInteger(3);
  q.ExecSQL();
  EXPECT_EQ(q.ParamByName("SAIDA")->AsString(), "Cliente 3");
  q.ParamByName("C")->SetAsInteger(99);
  q.ExecSQL();
  EXPECT_EQ(q.ParamByName("SAIDA")->AsString(), "nenhum");
  EXPECT_EQ(q.Params().FindParam("V_NOME"), nullptr) << "variables stay inside the block";
}

TEST_F(StoredCodeTest, StoredFunctionResultGoesToTheResultParam) {
  TStoredProc sp(&db);
  sp.SetStoredProcName("zelta.pkg_zelta.get_empresa");
  sp.Params().CreateParam(ftInteger, "RESULT", ptResult);
  sp.ExecProc();
  EXPECT_EQ(sp.ParamByName("RESULT")->AsInteger(), 7);
  TStoredProc missing(&db);
  missing.SetStoredProcName("ZELTA.NAO_EXISTE");
  EXPECT_THROW(missing.ExecProc(), EDatabaseError);
}
