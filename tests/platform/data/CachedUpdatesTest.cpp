#include <gtest/gtest.h>

#include "DataFixture.h"
#include "platform/data/DBTables.h"

using namespace data;

class CachedUpdatesTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    upd.InsertSQL().Add(
        "INSERT INTO CLIENTE (CODIGO, NOME, LIMITE) VALUES (:CODIGO, :NOME, :LIMITE)");
    upd.ModifySQL().Add("UPDATE CLIENTE SET CODIGO = :CODIGO, NOME = :NOME, LIMITE = :LIMITE");
    upd.ModifySQL().Add("WHERE CODIGO = :OLD_CODIGO");
    upd.DeleteSQL().Add("DELETE FROM CLIENTE WHERE CODIGO = :OLD_CODIGO");
    q.SetDatabase(&db);
    q.SetUpdateObject(&upd);
    q.SetCachedUpdates(true);
    q.SQL().Add("SELECT CODIGO, NOME, LIMITE FROM CLIENTE ORDER BY CODIGO");
    q.Open();
  }

  std::string Names() {
    TQuery r(&db);
    r.SQL().Add("SELECT NOME FROM CLIENTE ORDER BY CODIGO");
    r.Open();
    std::string s;
    for (; !r.Eof(); r.Next()) s += r.FieldByName("NOME")->AsString() + ";";
    return s;
  }

  TUpdateSQL upd;
  TQuery q;
};

TEST_F(CachedUpdatesTest, InsertModifyDeleteApplyThroughTheUpdateObject) {
  q.Edit();
  q.FieldByName("CODIGO")->SetAsInteger(100);  // key change: OLD_CODIGO finds the row
  q.FieldByName("NOME")->SetAsString("Alterado");
  q.Post();
  EXPECT_EQ(q.UpdateStatus(), usModified);
  EXPECT_EQ(q.FieldByName("CODIGO")->OldValue().AsInteger(), 1);
  q.Next();
  q.Delete();
  q.Append();
  q.FieldByName("CODIGO")->SetAsInteger(6);
  q.FieldByName("NOME")->SetAsString("Novo");
  q.Post();
  EXPECT_TRUE(q.UpdatesPending());
  EXPECT_EQ(Names(), "Cliente 1;Cliente 2;Cliente 3;Cliente 4;Cliente 5;") << "cache only";

  q.ApplyUpdates();
  q.CommitUpdates();
  EXPECT_FALSE(q.UpdatesPending());
  EXPECT_EQ(Names(), "Cliente 3;Cliente 4;Cliente 5;Novo;Alterado;");
}

TEST_F(CachedUpdatesTest, FailingStatementLeavesCacheAndDatabaseUnchanged) {
  db.StartTransaction();
  q.Edit();
  q.FieldByName("NOME")->SetAsString("Primeiro");
  q.Post();
  q.Append();
  q.FieldByName("CODIGO")->SetAsInteger(2);  // duplicate key: the insert fails
  q.FieldByName("NOME")->SetAsString("Duplicado");
  q.Post();

  try {
    q.ApplyUpdates();
    FAIL() << "duplicate key accepted";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.ErrorCode(), 1) << e.what();
  }
  EXPECT_TRUE(db.InTransaction()) << "the outer transaction stays open";
  EXPECT_EQ(Names(), "Cliente 1;Cliente 2;Cliente 3;Cliente 4;Cliente 5;");
  EXPECT_TRUE(q.UpdatesPending());
  EXPECT_EQ(q.RecordCount(), 6);

  q.Last();
  q.Edit();
  q.FieldByName("CODIGO")->SetAsInteger(7);
  q.Post();
  q.ApplyUpdates();
  q.CommitUpdates();
  db.Commit();
  EXPECT_EQ(Names(), "Primeiro;Cliente 2;Cliente 3;Cliente 4;Cliente 5;Duplicado;");
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresTheRowsAsRead) {
  q.Edit();
  q.FieldByName("NOME")->SetAsString("x");
  q.Post();
  q.Next();
  q.Delete();
  q.Append();
  q.FieldByName("CODIGO")->SetAsInteger(9);
  q.Post();
  q.CancelUpdates();
  EXPECT_FALSE(q.UpdatesPending());
  EXPECT_EQ(q.RecordCount(), 5);
  std::string s;
  for (q.First(); !q.Eof(); q.Next()) s += q.FieldByName("NOME")->AsString() + ";";
  EXPECT_EQ(s, "Cliente 1;Cliente 2;Cliente 3;Cliente 4;Cliente 5;");
}

TEST_F(CachedUpdatesTest, CommentOnlyAndDualStatementsKeepRowsInMemory) {
  upd.ModifySQL().SetText("UPDATE DUAL SET DUMMY = DUMMY");
  upd.InsertSQL().SetText("/* rows of this grid live in memory only */");
  q.Edit();
  q.FieldByName("NOME")->SetAsString("Só na tela");
  q.Post();
  q.Append();
  q.FieldByName("CODIGO")->SetAsInteger(50);
  q.Post();
  q.ApplyUpdates();
  q.CommitUpdates();
  EXPECT_EQ(Names(), "Cliente 1;Cliente 2;Cliente 3;Cliente 4;Cliente 5;");
  EXPECT_EQ(q.RecordCount(), 6);
}

TEST_F(CachedUpdatesTest, ModifyOfAVanishedRowFails) {
  db.Execute("DELETE FROM CLIENTE WHERE CODIGO = 1");
  q.Edit();
  q.FieldByName("NOME")->SetAsString("x");
  q.Post();
  EXPECT_THROW(q.ApplyUpdates(), EDatabaseError);
  EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(CachedUpdatesTest, WithoutCacheTheUpdateObjectAppliesOnPost) {
  q.SetCachedUpdates(false);
  q.Edit();
  q.FieldByName("LIMITE")->SetAsFloat(1.25);
  q.Post();
  EXPECT_FALSE(q.UpdatesPending());
  EXPECT_EQ(Count(db, "LIMITE = 1.25"), 1);
  q.Delete();
  EXPECT_EQ(Count(db), 4);
}

TEST_F(CachedUpdatesTest, RevertRecordUndoesOnlyTheCurrentRow) {
  q.Edit();
  q.FieldByName("NOME")->SetAsString("um");
  q.Post();
  q.Next();
  q.Edit();
  q.FieldByName("NOME")->SetAsString("dois");
  q.Post();
  q.RevertRecord();
  EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Cliente 2");
  EXPECT_EQ(q.UpdateStatus(), usUnmodified);
  q.First();
  EXPECT_EQ(q.UpdateStatus(), usModified);
  q.Append();
  q.FieldByName("CODIGO")->SetAsInteger(8);
  q.Post();
  q.RevertRecord();
  EXPECT_EQ(q.RecordCount(), 5);
  q.ApplyUpdates();
  q.CommitUpdates();
  EXPECT_EQ(Names(), "um;Cliente 2;Cliente 3;Cliente 4;Cliente 5;");
}

// A value the database took behind the dataset's back: the row shows it as read, in browse, in
// an edit that is then cancelled, and under a pending change that is then undone.
TEST_F(CachedUpdatesTest, TakeStoredValueIsNoChangeOfTheRow) {
  TField* limite = q.FieldByName("LIMITE");
  q.TakeStoredValue(limite, rtl::Variant(10.0));
  EXPECT_DOUBLE_EQ(limite->AsFloat(), 10);
  EXPECT_FALSE(q.UpdatesPending());

  q.Edit();
  q.FieldByName("NOME")->SetAsString("Editando");
  q.TakeStoredValue(limite, rtl::Variant(20.0));
  EXPECT_FALSE(limite->Modified());
  q.Cancel();
  EXPECT_DOUBLE_EQ(limite->AsFloat(), 20);
  EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Cliente 1");

  q.Edit();
  q.FieldByName("NOME")->SetAsString("Pendente");
  q.Post();
  q.TakeStoredValue(limite, rtl::Variant(30.0));
  EXPECT_DOUBLE_EQ(limite->OldValue().AsFloat(), 30);
  q.CancelUpdates();
  EXPECT_DOUBLE_EQ(limite->AsFloat(), 30);
  EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Cliente 1");
}
