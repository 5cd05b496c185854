#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "platform/data/DBTables.h"

using namespace data;

class QueryTest : public DataFixture {
 protected:
  void OpenClients(TQuery& q) {
    q.SetDatabase(&db);
    q.SQL().Add("SELECT CODIGO, NOME, LIMITE, CADASTRO FROM CLIENTE");
    q.SQL().Add("ORDER BY CODIGO");
    q.Open();
  }
};

TEST_F(QueryTest, FieldTypesFollowTheDeclaredColumns) {
  TQuery q;
  OpenClients(q);
  EXPECT_EQ(q.FieldByName("codigo")->DataType(), ftInteger);
  EXPECT_EQ(q.FieldByName("NOME")->DataType(), ftString);
  EXPECT_EQ(q.FieldByName("NOME")->Size(), 60);
  EXPECT_EQ(q.FieldByName("LIMITE")->DataType(), ftFloat);
  EXPECT_EQ(q.FieldByName("CADASTRO")->DataType(), ftDateTime);
  EXPECT_TRUE(q.FieldByName("CADASTRO")->IsNull());
  EXPECT_DOUBLE_EQ(q.Fields()[2]->AsFloat(), 100.5);
  EXPECT_EQ(q.Fields()[0]->FieldName(), "CODIGO");
  EXPECT_EQ(q.FindField("NADA"), nullptr);
  EXPECT_THROW(q.FieldByName("NADA"), EDatabaseError);
  // A date read through a UNION (no table behind the column) is still a date.
  TQuery u(&db);
  u.SetSQLText(
      "SELECT * FROM (SELECT CADASTRO FROM CLIENTE UNION ALL SELECT CADASTRO FROM CLIENTE) X");
  u.Open();
  EXPECT_EQ(u.FieldByName("CADASTRO")->DataType(), ftDateTime);
}

// A UNION's column holds every member's values as they are: the embedded engine declares it
// with its first member's type, whole numbers here, and the second member's limits must not
// come rounded to units.
TEST_F(QueryTest, AUnionKeepsTheValuesOfEveryMember) {
  TQuery u(&db);
  u.SetSQLText(
      "SELECT CODIGO V FROM CLIENTE WHERE CODIGO <= 2 UNION ALL"
      " SELECT LIMITE FROM CLIENTE WHERE CODIGO <= 2 ORDER BY 1");
  u.Open();
  std::vector<double> valores;
  for (; !u.Eof(); u.Next()) valores.push_back(u.FieldByName("V")->AsFloat());
  EXPECT_EQ(valores, (std::vector<double>{1, 2, 100.5, 201}));
}

TEST_F(QueryTest, NavigationBookmarksAndLocate) {
  TQuery q;
  OpenClients(q);
  EXPECT_EQ(q.RecordCount(), 5);
  EXPECT_TRUE(q.Bof());
  EXPECT_FALSE(q.Eof());
  std::vector<long long> seen;
  for (q.First(); !q.Eof(); q.Next()) seen.push_back(q.FieldByName("CODIGO")->AsInteger());
  EXPECT_EQ(seen, (std::vector<long long>{1, 2, 3, 4, 5}));
  EXPECT_EQ(q.RecNo(), 5);
  q.Prior();
  EXPECT_EQ(q.RecNo(), 4);
  TBookmark b = q.GetBookmark();
  q.First();
  EXPECT_EQ(q.MoveBy(10), 4);
  EXPECT_TRUE(q.Eof());
  q.GotoBookmark(b);
  EXPECT_EQ(q.FieldByName("CODIGO")->AsInteger(), 4);

  EXPECT_TRUE(q.Locate("NOME", rtl::Variant("cliente 3"), loCaseInsensitive));
  EXPECT_EQ(q.RecNo(), 3);
  EXPECT_FALSE(q.Locate("NOME", rtl::Variant("cliente 3"), 0));
  EXPECT_TRUE(q.Locate("NOME", rtl::Variant("Cliente 5"), loPartialKey));
  EXPECT_TRUE(q.Locate("NOME;LIMITE", {rtl::Variant("Cliente 2"), rtl::Variant(201)}, 0));
  EXPECT_EQ(q.RecNo(), 2);
  EXPECT_EQ(q.Lookup("CODIGO", {rtl::Variant(4)}, "NOME").AsString(), "Cliente 4");
  EXPECT_EQ(q.RecNo(), 2);
}

TEST_F(QueryTest, EventsFireInDelphiOrder) {
  TQuery q(&db);
  TUpdateSQL upd;
  upd.ModifySQL().Add("UPDATE CLIENTE SET NOME = :NOME WHERE CODIGO = :OLD_CODIGO");
  q.SetUpdateObject(&upd);
  q.SetCachedUpdates(true);
  std::vector<std::string> log;
  auto rec = [&](const char* name) { return [&log, name](TDataSet&) { log.push_back(name); }; };
  q.BeforeOpen = rec("BeforeOpen");
  q.AfterOpen = rec("AfterOpen");
  q.BeforeScroll = rec("BeforeScroll");
  q.AfterScroll = rec("AfterScroll");
  q.BeforeEdit = rec("BeforeEdit");
  q.AfterEdit = rec("AfterEdit");
  q.BeforePost = rec("BeforePost");
  q.AfterPost = rec("AfterPost");
  q.BeforeInsert = rec("BeforeInsert");
  q.OnNewRecord = rec("OnNewRecord");
  q.AfterInsert = rec("AfterInsert");
  q.BeforeCancel = rec("BeforeCancel");
  q.AfterCancel = rec("AfterCancel");
  q.BeforeDelete = rec("BeforeDelete");
  q.AfterDelete = rec("AfterDelete");
  q.BeforeClose = rec("BeforeClose");
  q.AfterClose = rec("AfterClose");
  q.SQL().Add("SELECT CODIGO, NOME FROM CLIENTE ORDER BY CODIGO");
  q.Open();
  q.Edit();
  q.FieldByName("NOME")->SetAsString("Novo");
  q.Next();  // posts the pending edit first
  q.Insert();
  q.Cancel();
  q.Delete();
  q.Close();
  EXPECT_EQ(log, (std::vector<std::string>{
                     "BeforeOpen",   "AfterOpen",    "AfterScroll",  "BeforeEdit",  "AfterEdit",
                     "BeforePost",   "AfterPost",    "BeforeScroll", "AfterScroll", "BeforeInsert",
                     "BeforeScroll", "OnNewRecord",  "AfterInsert",  "AfterScroll", "BeforeCancel",
                     "AfterCancel",  "BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll",
                     "BeforeClose",  "AfterClose"}));
}

TEST_F(QueryTest, AbortInBeforePostKeepsTheEdit) {
  TQuery q(&db);
  TUpdateSQL upd;
  q.SetUpdateObject(&upd);
  q.SetCachedUpdates(true);
  q.BeforePost = [](TDataSet& ds) {
    if (ds.FieldByName("NOME")->IsNull()) rtl::Abort();
  };
  q.SQL().Add("SELECT CODIGO, NOME FROM CLIENTE");
  q.Open();
  q.Edit();
  q.FieldByName("NOME")->SetAsString("");
  EXPECT_TRUE(q.FieldByName("NOME")->IsNull()) << "empty text is NULL, as on Oracle";
  EXPECT_THROW(q.Post(), rtl::EAbort);
  EXPECT_EQ(q.State(), dsEdit);
  EXPECT_EQ(q.FieldByName("NOME")->OldValue().AsString(), "Cliente 1");
  q.Cancel();
  EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Cliente 1");
}

TEST_F(QueryTest, ReadOnlyQueryRefusesEdits) {
  TQuery q;
  OpenClients(q);
  EXPECT_THROW(q.Edit(), EDatabaseError);
  EXPECT_THROW(q.FieldByName("NOME")->SetAsString("x"), EDatabaseError);
}

// The database keeps the bind names of each text: a text given again, to
// another query or after many others, still has its own binds and values.
TEST_F(QueryTest, ATextGivenAgainHasItsOwnBinds) {
  const std::string byCode = "SELECT NOME FROM CLIENTE WHERE CODIGO = :C AND NOME <> ':X'";
  auto nome = [&](TQuery& q, int code) {
    q.Close();
    q.ParamByName("C")->SetAsInteger(code);
    q.Open();
    return q.FieldByName("NOME")->AsString();
  };
  TQuery a(&db), b(&db);
  a.SQL().Add(byCode);
  b.SQL().Add(byCode);
  EXPECT_EQ(nome(a, 2), "Cliente 2");
  EXPECT_EQ(nome(b, 3), "Cliente 3");
  EXPECT_EQ(a.Params().Count(), 1);
  for (int i = 0; i < 1100; ++i) {
    TQuery other(&db);
    other.SQL().Add("SELECT :P" + std::to_string(i) + " V FROM DUAL");
    ASSERT_NE(other.Params().FindParam("P" + std::to_string(i)), nullptr);
  }
  TQuery c(&db);
  c.SQL().Add(byCode);
  EXPECT_EQ(nome(c, 4), "Cliente 4");
  c.SQL()[0] = "SELECT NOME FROM CLIENTE WHERE CODIGO = :D";
  EXPECT_THROW(c.ParamByName("C"), EDatabaseError);
  c.ParamByName("D")->SetAsInteger(5);
  c.Open();
  EXPECT_EQ(c.FieldByName("NOME")->AsString(), "Cliente 5");
}

TEST_F(QueryTest, ParamsAreTypedBoundNeverPasted) {
  db.Execute("CREATE TABLE T (ID NUMBER(5), TXT VARCHAR2(100))");
  TQuery ins(&db);
  ins.SQL().Add("INSERT INTO T (ID, TXT) VALUES (:ID, :TXT)");
  const std::string evil = "x'; DROP TABLE t; --";
  ins.ParamByName("ID")->SetAsInteger(1);
  ins.ParamByName("txt")->SetAsString(evil);
  ins.ExecSQL();
  EXPECT_EQ(ins.RowsAffected(), 1);
  ins.ParamByName("ID")->SetAsInteger(2);
  ins.ParamByName("TXT")->Clear();
  ins.ExecSQL();

  TQuery q(&db);
  q.SQL().Add("SELECT ID, TXT FROM T WHERE TXT = :TXT");
  q.ParamByName("TXT")->SetAsString(evil);
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("TXT")->AsString(), evil);
  q.Close();
  q.SQL()[0] = "SELECT ID, TXT FROM T WHERE TXT = :TXT OR ID = :ID";
  EXPECT_EQ(q.ParamByName("TXT")->AsString(), evil) << "same-named params keep their values";
  q.ParamByName("ID")->SetAsInteger(2);
  q.Open();
  EXPECT_EQ(q.RecordCount(), 2);
  EXPECT_THROW(q.ParamByName("NADA"), EDatabaseError);
  EXPECT_EQ(q.ParamCount(), 2);
}

TEST_F(QueryTest, ColonsInLiteralsCommentsAndAssignmentsAreNoParams) {
  TQuery q(&db);
  q.SQL().Add("SELECT ':X' AS A /* :Y */ FROM CLIENTE -- :Z");
  q.SQL().Add("WHERE CODIGO = :COD");
  EXPECT_EQ(q.ParamCount(), 1);
  EXPECT_EQ(q.Params()[0].Name(), "COD");
  q.ParamByName("COD")->SetAsInteger(3);
  q.Open();
  EXPECT_EQ(q.FieldByName("A")->AsString(), ":X");
}

TEST_F(QueryTest, FilterByTextAndByEvent) {
  TQuery q;
  OpenClients(q);
  q.SetFilter("CODIGO >= 2 AND NOME <> 'Cliente 4'");
  q.SetFiltered(true);
  EXPECT_EQ(q.RecordCount(), 3);
  q.SetFilter("NOME = 'cliente*'");
  q.FilterCaseInsensitive = true;
  q.SetFiltered(false);
  q.SetFiltered(true);
  EXPECT_EQ(q.RecordCount(), 5);
  q.SetFilter("");
  q.OnFilterRecord = [](TDataSet& ds, bool& accept) {
    accept = ds.FieldByName("CODIGO")->AsInteger() % 2 == 1;
  };
  q.SetFiltered(false);
  q.SetFiltered(true);
  EXPECT_EQ(q.RecordCount(), 3);
  EXPECT_EQ(q.FieldByName("CODIGO")->AsInteger(), 1);
  q.SetFiltered(false);
  EXPECT_EQ(q.RecordCount(), 5);
}

TEST_F(QueryTest, DataLinksHearScrollStateAndFieldChanges) {
  struct Probe : TDataLink {
    std::vector<std::string> log;
    void ActiveChanged() override { log.push_back("active"); }
    void DataSetChanged() override { log.push_back("changed"); }
    void DataSetScrolled(int d) override { log.push_back("scrolled " + std::to_string(d)); }
    void RecordChanged(TField* f) override { log.push_back("field " + (f ? f->FieldName() : "")); }
    void EditingChanged() override { log.push_back("editing"); }
  };
  TQuery q(&db);
  TUpdateSQL upd;
  q.SetUpdateObject(&upd);
  q.SetCachedUpdates(true);
  q.SQL().Add("SELECT CODIGO, NOME FROM CLIENTE ORDER BY CODIGO");
  TDataSource ds(&q);
  Probe probe;
  probe.SetDataSource(&ds);
  probe.log.clear();
  q.Open();
  q.Next();
  q.Edit();
  q.FieldByName("NOME")->SetAsString("y");
  q.Post();
  q.DisableControls();
  q.Next();
  q.Next();
  q.EnableControls();
  EXPECT_EQ(probe.log,
            (std::vector<std::string>{"active", "changed", "scrolled 1", "editing", "field ",
                                      "field NOME", "editing", "changed", "changed"}));
}

TEST_F(QueryTest, BookmarkFindsTheSamePlaceAfterReopen) {
  TQuery q;
  OpenClients(q);
  q.Locate("CODIGO", rtl::Variant(4));
  TBookmark b = q.GetBookmark();
  q.Close();
  q.Open();
  ASSERT_TRUE(q.BookmarkValid(b));
  q.GotoBookmark(b);
  EXPECT_EQ(q.FieldByName("CODIGO")->AsInteger(), 4);
  q.Close();
  q.SQL()[0] = "SELECT CODIGO, NOME FROM CLIENTE WHERE CODIGO < 3";
  q.Open();
  EXPECT_FALSE(q.BookmarkValid(b)) << "fewer rows now";
}

TEST_F(QueryTest, FieldsAssignedDuringAnEditAreMarked) {
  TQuery q(&db);
  TUpdateSQL upd;
  q.SetUpdateObject(&upd);
  q.SetCachedUpdates(true);
  q.SQL().Add("SELECT CODIGO, NOME, LIMITE FROM CLIENTE");
  q.Open();
  q.Edit();
  EXPECT_FALSE(q.FieldByName("NOME")->Modified());
  q.FieldByName("NOME")->SetAsString("Cliente 1");
  EXPECT_TRUE(q.FieldByName("NOME")->Modified());
  EXPECT_FALSE(q.FieldByName("LIMITE")->Modified());
  q.Cancel();
  EXPECT_FALSE(q.FieldByName("NOME")->Modified());
}

TEST_F(QueryTest, GridReadsOtherRowsWithoutMoving) {
  TQuery q;
  OpenClients(q);
  int scrolls = 0;
  q.AfterScroll = [&](TDataSet&) { ++scrolls; };
  q.FieldByName("NOME")->OnGetText = [](TField& f, std::string& text, bool) {
    text = "<" + f.AsString() + ">";
  };
  q.Next();
  std::vector<std::string> painted;
  for (int row = 0; row < q.RecordCount(); ++row) {
    TRowPeek peek(q, row);
    painted.push_back(q.FieldByName("NOME")->DisplayText());
  }
  EXPECT_EQ(painted.front(), "<Cliente 1>");
  EXPECT_EQ(painted.back(), "<Cliente 5>");
  EXPECT_EQ(q.RecNo(), 2);
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(q.FieldByName("CODIGO")->AsInteger(), 2);
  EXPECT_EQ(q.RecordAt(1), q.ActiveBuffer());
  EXPECT_THROW(TRowPeek(q, 9), EDatabaseError);
}

TEST_F(QueryTest, RefreshRereadsInPlaceWithoutOpenEvents) {
  TQuery q;
  OpenClients(q);
  int opens = 0;
  q.AfterOpen = [&](TDataSet&) { ++opens; };
  q.Locate("CODIGO", rtl::Variant(3));
  db.Execute("UPDATE CLIENTE SET NOME = 'Novo nome' WHERE CODIGO = 3");
  q.Refresh();
  EXPECT_EQ(opens, 0);
  EXPECT_EQ(q.RecNo(), 3);
  EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Novo nome");
}

// A query opened in a read-only transaction reads, but whatever its text reaches cannot write:
// a sequence value is not taken, and the transaction around it keeps its work and its right
// to write.
TEST_F(QueryTest, AReadOnlyTransactionReadsButTakesNoSequenceValue) {
  db.Execute("CREATE SEQUENCE SQ_PROBE");
  for (bool emTransacao : {false, true}) {
    SCOPED_TRACE(emTransacao ? "inside a transaction" : "on its own");
    if (emTransacao) {
      db.StartTransaction();
      db.Execute("UPDATE CLIENTE SET LIMITE = 1 WHERE CODIGO = 1");
    }
    data::TQuery q(&db);
    q.SetReadOnlyTransaction(true);
    q.SetSQLText("SELECT NOME FROM CLIENTE WHERE CODIGO = 2");
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Cliente 2");
    q.Close();
    q.SetSQLText("SELECT CODIGO FROM CLIENTE WHERE CODIGO <> SQ_PROBE.NEXTVAL");
    EXPECT_THROW(q.Open(), std::exception);
    if (emTransacao) {
      db.Execute("UPDATE CLIENTE SET LIMITE = 2 WHERE CODIGO = 2");
      db.Commit();
      EXPECT_EQ(Valores(db, "SELECT LIMITE FROM CLIENTE WHERE CODIGO IN (1, 2) ORDER BY 1"), "1;2");
    }
  }
  db.Execute("DELETE FROM CLIENTE WHERE CODIGO = 5");  // writes again once it is over
  EXPECT_EQ(Valores(db, "SELECT SQ_PROBE.NEXTVAL FROM DUAL"), "1");
}

// A long list run again and again, with other values, outside and inside a transaction where
// another statement fails: every run reads what its own values ask, however the engine came to
// plan it after the first runs.
TEST_F(QueryTest, ALongListRunAgainReadsWhatEachValueAsks) {
  db.Execute("CREATE TABLE NUMERO_PLANO (I NUMBER(10) PRIMARY KEY)");
  db.Execute("INSERT INTO NUMERO_PLANO (I) VALUES (1)");
  TQuery dobra(&db);
  dobra.SetSQLText(
      "INSERT INTO NUMERO_PLANO (I) SELECT I + :N FROM NUMERO_PLANO WHERE I + :N <= 1000");
  for (int n = 1; n < 1000; n *= 2) {
    dobra.ParamByName("N")->SetAsInteger(n);
    dobra.ExecSQL();
  }
  // The pairs of 1 to 1000 that add up to the sum.
  auto pares = [](int soma) { return soma <= 1001 ? soma - 1 : 2001 - soma; };
  TQuery q(&db);
  q.SetSQLText("SELECT COUNT(*) N FROM NUMERO_PLANO A, NUMERO_PLANO B WHERE A.I + B.I = :SOMA");
  auto conta = [&](int soma) {
    q.Close();
    q.ParamByName("SOMA")->SetAsInteger(soma);
    q.Open();
    return q.FieldByName("N")->AsInteger();
  };
  const int somas[] = {2, 1001, 1500, 3, 2000, 700, 1999, 1002, 40, 1001, 5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(conta(somas[i]), pares(somas[i])) << somas[i];
  db.StartTransaction();
  EXPECT_THROW(db.Execute("INSERT INTO CLIENTE (CODIGO, NOME) VALUES (1, 'Repetido')"),
               EDatabaseError);
  for (int i = 6; i < 11; ++i) EXPECT_EQ(conta(somas[i]), pares(somas[i])) << somas[i];
  db.Execute("UPDATE CLIENTE SET LIMITE = 1 WHERE CODIGO = 2");
  db.Commit();
  EXPECT_EQ(Count(db, "LIMITE = 1"), 1);
}

// A row read with short texts only may later hold a long one, in every way a row is written;
// each keeps what it was given until the list closes, and lets it go then (the sanitizers'
// pass sees a text left behind).
TEST_F(QueryTest, LongTextsWrittenIntoReadRowsAreKeptUntilTheListCloses) {
  const std::string longa(50, 'x');
  db.Execute("UPDATE CLIENTE SET NOME = '" + std::string(45, 'y') + "' WHERE CODIGO = 5");
  TQuery q(&db);
  TUpdateSQL upd;
  q.SetUpdateObject(&upd);
  q.SetCachedUpdates(true);
  OpenClients(q);
  struct Case {
    int codigo;
    const char* how;
    std::function<void(TField&)> write;
    std::string expected;
  } cases[] = {
      {1, "posted",
       [&](TField& f) {
         q.Edit();
         f.SetAsString(longa);
         q.Post();
       },
       longa},
      {2, "cancelled",
       [&](TField& f) {
         q.Edit();
         f.SetAsString(longa);
         q.Cancel();
       },
       "Cliente 2"},
      {3, "taken as stored", [&](TField& f) { q.TakeStoredValue(&f, rtl::Variant(longa)); }, longa},
      {4, "posted twice",
       [&](TField& f) {
         for (int vez = 0; vez < 2; ++vez) {
           q.Edit();
           f.SetAsString(longa + std::to_string(vez));
           q.Post();
         }
       },
       longa + "1"},
      {5, "read long", [](TField&) {}, std::string(45, 'y')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_TRUE(q.Locate("CODIGO", rtl::Variant(c.codigo)));
    c.write(*q.FieldByName("NOME"));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_TRUE(q.Locate("CODIGO", rtl::Variant(c.codigo)));
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), c.expected);
  }
  q.Close();
  q.Open();
  ASSERT_TRUE(q.Locate("CODIGO", rtl::Variant(5)));
  EXPECT_EQ(q.FieldByName("NOME")->AsString(), std::string(45, 'y'));
}

// A number column compared with a text reads the text as a number, as Oracle does with the
// session's decimal comma: the limit 100,5 is found by its text, bound or written.
TEST_F(QueryTest, ANumberColumnComparedWithATextReadsItAsANumber) {
  struct Caso {
    const char* condicao;
    const char* texto;
    long long clientes;
  };
  const Caso casos[] = {
      {"LIMITE = :P", "100,5", 1},
      {"C.LIMITE >= :P", "201,0", 4},
      {"LIMITE = :P", "100.5", 1},
      {"NOME = :P", "100,5", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.condicao + std::string(" ") + c.texto);
    TQuery q(&db);
    q.SetSQLText(std::string("SELECT COUNT(*) N FROM CLIENTE C WHERE ") + c.condicao);
    q.ParamByName("P")->SetAsString(c.texto);
    q.Open();
    EXPECT_EQ(q.FieldByName("N")->AsInteger(), c.clientes);
  }
}
