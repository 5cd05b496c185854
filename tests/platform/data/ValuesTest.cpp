#include <gtest/gtest.h>

#include <tuple>

#include "DataFixture.h"
#include "platform/data/DBTables.h"

using namespace data;

class ValuesTest : public DataFixture {};

TEST_F(ValuesTest, DatesBlobsAndClobsRoundTrip) {
  db.Execute("CREATE TABLE ANEXO (ID NUMBER(5), DATA DATE, ARQUIVO BLOB, XML CLOB)");
  const rtl::Bytes bytes{0, 1, 2, 255, 0, 7};
  const rtl::TDateTime when = rtl::EncodeDateTime(2026, 12, 17, 14, 30, 5);
  TQuery ins(&db);
  ins.SQL().Add("INSERT INTO ANEXO VALUES (:ID, :DATA, :ARQUIVO, :XML)");
  ins.ParamByName("ID")->SetAsInteger(1);
  ins.ParamByName("DATA")->SetAsDateTime(when);
  ins.ParamByName("ARQUIVO")->SetAsBlob(bytes);
  ins.ParamByName("XML")->SetAsMemo("<nfe versao=\"4.00\"/>");
  ins.ExecSQL();

  TQuery q(&db);
  q.SQL().Add("SELECT ID, DATA, ARQUIVO, XML FROM ANEXO");
  q.Open();
  EXPECT_EQ(q.FieldByName("DATA")->AsDateTime(), when);
  EXPECT_EQ(q.FieldByName("DATA")->AsString(), "17/12/2026 14:30:05");
  EXPECT_EQ(q.FieldByName("ARQUIVO")->DataType(), ftBlob);
  EXPECT_TRUE(q.FieldByName("ARQUIVO")->IsBlob());
  EXPECT_EQ(q.FieldByName("ARQUIVO")->AsBytes(), bytes);
  EXPECT_EQ(q.FieldByName("XML")->DataType(), ftMemo);
  EXPECT_EQ(q.FieldByName("XML")->AsString(), "<nfe versao=\"4.00\"/>");
}

TEST_F(ValuesTest, SessionUserAndClockReachTheSql) {
  db.SetClock([] { return rtl::EncodeDateTime(2026, 1, 31, 23, 0, 0); });
  TQuery q(&db);
  q.SQL().Add("SELECT USER AS U, TRUNC(SYSDATE) AS HOJE FROM DUAL");
  q.Open();
  EXPECT_EQ(q.FieldByName("U")->AsString(), "ZELTA");
  EXPECT_EQ(q.FieldByName("HOJE")->AsDateTime(), rtl::EncodeDate(2026, 1, 31));
}

TEST_F(ValuesTest, StoredFunctionMayRunTheSameStatementAsItsCaller) {
  const std::string sql = "SELECT NOME FROM CLIENTE WHERE CODIGO = :C";
  db.StoredCode().Register("ZELTA.NOME_DE", [&](StoredCall& c) {
    TQuery inner(&c.Database());
    inner.SQL().Add(sql);
    inner.ParamByName("C")->SetValue(c.Arg(0));
    inner.Open();
    return rtl::Variant(inner.FieldByName("NOME")->AsString());
  });
  TQuery outer(&db);
  outer.SQL().Add("SELECT CODIGO, ZELTA.NOME_DE(CODIGO) AS OUTRO FROM CLIENTE ORDER BY CODIGO");
  outer.Open();
  EXPECT_EQ(outer.RecordCount(), 5);
  outer.Last();
  EXPECT_EQ(outer.FieldByName("OUTRO")->AsString(), "Cliente 5");

  TQuery same(&db);
  same.SQL().Add(sql);
  same.ParamByName("C")->SetAsInteger(2);
  same.Open();
  EXPECT_EQ(same.FieldByName("NOME")->AsString(), "Cliente 2");
}

TEST_F(ValuesTest, UpdateStatementEndingInCommitCommitsTheSession) {
  TQuery q(&db);
  TUpdateSQL upd;
  upd.ModifySQL().Add(
      "BEGIN UPDATE CLIENTE SET NOME = :NOME WHERE CODIGO = :OLD_CODIGO; COMMIT; END;");
  q.SetUpdateObject(&upd);
  q.SetCachedUpdates(true);
  q.SQL().Add("SELECT CODIGO, NOME FROM CLIENTE ORDER BY CODIGO");
  q.Open();
  db.StartTransaction();
  q.Edit();
  q.FieldByName("NOME")->SetAsString("Gravado");
  q.Post();
  q.ApplyUpdates();
  q.CommitUpdates();
  EXPECT_FALSE(db.InTransaction());
  auto other = db.OpenSecondConnection();
  EXPECT_EQ(Count(*other, "NOME = 'Gravado'"), 1);
}

TEST_F(ValuesTest, PersistentFieldsKeepTheirSettingsAcrossOpens) {
  TQuery q(&db);
  TField* limite = q.AddField("LIMITE", ftFloat);
  limite->SetDisplayFormat(",0.00");
  limite->SetDisplayLabel("Limite de crédito");
  q.SQL().Add("SELECT CODIGO, LIMITE FROM CLIENTE ORDER BY CODIGO");
  EXPECT_EQ(q.FieldByName("LIMITE"), limite);
  q.Open();
  EXPECT_EQ(q.FieldByName("LIMITE"), limite);
  EXPECT_DOUBLE_EQ(limite->AsFloat(), 100.5);
  EXPECT_EQ(limite->DisplayText(), "100,50");
  q.Close();
  q.SQL().SetText("SELECT CODIGO FROM CLIENTE");
  EXPECT_THROW(q.Open(), EDatabaseError) << "a declared field must come back from the query";
  EXPECT_EQ(limite->DisplayLabel(), "Limite de crédito");
}

TEST(ValuesUid, UidComesFromTheHostWhenGiven) {
  TDatabase db;
  testsupport::UseScratchDatabase(db.Params());
  db.SetUidSource([] { return 4242LL; });
  db.Open();
  TQuery q(&db);
  q.SQL().Add("SELECT UID AS U FROM DUAL");
  q.Open();
  EXPECT_EQ(q.FieldByName("U")->AsInteger(), 4242);
  auto second = db.OpenSecondConnection();
  TQuery q2(second.get());
  q2.SQL().Add("SELECT UID AS U FROM DUAL");
  q2.Open();
  EXPECT_EQ(q2.FieldByName("U")->AsInteger(), 4242);
  EXPECT_THROW(db.SetUidSource(nullptr), EDatabaseError);
}

// A display format shapes what grids and labels show of numbers and dates; the value and its
// plain text stay as they are.
TEST_F(ValuesTest, DisplayFormatsShapeNumbersAndDates) {
  TQuery q(&db);
  q.SQL().Add("SELECT 12345.6 PESO, 7 PEDIDOS, CAST(NULL AS NUMBER) VAZIO, 'texto' NOME FROM DUAL");
  q.Open();
  struct Caso {
    const char* campo;
    const char* formato;
    const char* mostrado;
  } casos[] = {
      {"PESO", "##,##0.0", "12.345,6"}, {"PESO", "##,##0.00", "12.345,60"},
      {"PEDIDOS", "##,##0", "7"},       {"VAZIO", "##,##0.0", ""},
      {"NOME", "##,##0", "texto"},      {"PESO", "", "12345,6"},
  };
  for (const Caso& c : casos) {
    TField* f = q.FieldByName(c.campo);
    f->SetDisplayFormat(c.formato);
    EXPECT_EQ(f->DisplayText(), c.mostrado) << c.campo << " " << c.formato;
  }
  EXPECT_EQ(q.FieldByName("PESO")->AsString(), "12345,6");

  db.Execute("CREATE TABLE AGENDA (DIA DATE)");
  db.Execute("INSERT INTO AGENDA VALUES (TO_DATE('17/12/2026 14:30', 'DD/MM/YYYY HH24:MI'))");
  TQuery agenda(&db);
  agenda.SQL().Add("SELECT DIA FROM AGENDA");
  agenda.Open();
  TField* dia = agenda.FieldByName("DIA");
  dia->SetDisplayFormat("dd/mm/yyyy");
  EXPECT_EQ(dia->DisplayText(), "17/12/2026");
  EXPECT_EQ(dia->AsString(), "17/12/2026 14:30:00");
}

// Unquoted names come back in capitals; a quoted alias with accented letters keeps its case.
TEST_F(ValuesTest, FieldNamesAreCapitalsExceptAccentedAliases) {
  TQuery q(&db);
  q.SQL().Add("SELECT 1 codigo, 2 \"Código\", 3 \"Observação\" FROM DUAL");
  q.Open();
  std::vector<std::string> nomes;
  for (TField* f : q.Fields()) nomes.push_back(f->FieldName());
  EXPECT_EQ(nomes, (std::vector<std::string>{"CODIGO", "Código", "Observação"}));
  EXPECT_EQ(q.FieldByName("código")->AsInteger(), 2);
}

// Dates before 1899-12-30 are negative day counts on the embedded engine: a
// date's TRUNC and ROUND go to the day, a number's toward zero / half away.
TEST_F(ValuesTest, TruncAndRoundOfDatesBeforeAndAfterTheEpochAndOfNumbers) {
  db.SetClock([] { return rtl::EncodeDateTime(1850, 6, 15, 10, 30, 0); });
  const std::string d1850 = "TO_DATE('15/06/1850 10:30', 'DD/MM/YYYY HH24:MI')";
  const std::string d2024 = "TO_DATE('10/03/2024 18:00', 'DD/MM/YYYY HH24:MI')";
  auto day = [](const std::string& e) { return "TO_CHAR(" + e + ", 'DD/MM/YYYY HH24:MI')"; };
  const struct {
    std::string select, expected;
  } cases[] = {
      {day("TRUNC(" + d1850 + ")") + ", " + day("ROUND(" + d1850 + ")"),
       "15/06/1850 00:00|15/06/1850 00:00"},
      {day("TRUNC(" + d2024 + ")") + ", " + day("ROUND(" + d2024 + ")"),
       "10/03/2024 00:00|11/03/2024 00:00"},
      {day("TRUNC(SYSDATE)") + ", " + day("TRUNC(SYSDATE - 1)") + ", " +
           day("ROUND(SYSDATE + 0.5)") + ", " + day("ROUND((SYSDATE))"),
       "15/06/1850 00:00|14/06/1850 00:00|16/06/1850 00:00|15/06/1850 00:00"},
      {day("TRUNC(1 + SYSDATE)") + ", " + day("TRUNC(SYSDATE + 1/24)") + ", " +
           day("TRUNC(ADD_MONTHS(SYSDATE, 1))") + ", " + day("TRUNC(LAST_DAY(SYSDATE))") + ", " +
           day("ROUND(TRUNC(SYSDATE, 'MM'))"),
       "16/06/1850 00:00|15/06/1850 00:00|15/07/1850 00:00|30/06/1850 00:00|01/06/1850 00:00"},
      {day("TRUNC(DATE '1850-06-15' - 0.25)"), "14/06/1850 00:00"},
      // A difference of dates is a number of days.
      {"TRUNC(SYSDATE - TO_DATE('16/06/1850 12:00', 'DD/MM/YYYY HH24:MI')), "
       "ROUND(SYSDATE - TO_DATE('16/06/1850 12:00', 'DD/MM/YYYY HH24:MI'))",
       "-1|-1"},
      {"TRUNC(-1.5), TRUNC(1.5), TRUNC(-2.7), ROUND(-1.5), ROUND(1.5), ROUND(-2.7)",
       "-1|1|-2|-2|2|-3"},
      {"TRUNC((-1.5)), TRUNC(-1.5 + 0), TRUNC(-1.5, 0), ROUND(-2.7 - 0), ROUND(-2.75, 1)",
       "-1|-1|-1|-3|-2,8"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Valores(db, "SELECT " + c.select + " FROM DUAL"), c.expected) << c.select;
}

// A DATE column's TRUNC and ROUND go to the day, wherever the column comes from;
// a number column's stay the number's.
TEST_F(ValuesTest, TruncAndRoundOfADateColumnGoToTheDay) {
  db.Execute("CREATE TABLE EVENTO (ID NUMBER(5), QUANDO DATE, VALOR NUMBER(10,2))");
  db.Execute(
      "INSERT INTO EVENTO VALUES (1, TO_DATE('15/06/1850 10:30', 'DD/MM/YYYY HH24:MI'), -1.5)");
  db.Execute(
      "INSERT INTO EVENTO VALUES (2, TO_DATE('10/03/2024 18:00', 'DD/MM/YYYY HH24:MI'), -2.7)");
  const std::string fmt = ", 'DD/MM/YYYY HH24:MI')";
  const struct {
    std::string sql, expected;
  } cases[] = {
      {"SELECT TO_CHAR(TRUNC(QUANDO)" + fmt + ", TO_CHAR(ROUND(QUANDO)" + fmt +
           ", TRUNC(VALOR), ROUND(VALOR) FROM EVENTO ORDER BY ID",
       "15/06/1850 00:00|15/06/1850 00:00|-1|-2;10/03/2024 00:00|11/03/2024 00:00|-2|-3"},
      {"SELECT TO_CHAR(TRUNC(E.QUANDO - 1)" + fmt + ", TO_CHAR(ROUND(EVENTO.QUANDO + 0.5)" + fmt +
           " FROM EVENTO E, EVENTO WHERE E.ID = EVENTO.ID ORDER BY E.ID",
       "14/06/1850 00:00|16/06/1850 00:00;09/03/2024 00:00|11/03/2024 00:00"},
      {"SELECT ID FROM EVENTO WHERE TRUNC(QUANDO) = TO_DATE('15/06/1850', 'DD/MM/YYYY')", "1"},
      {"SELECT (SELECT TO_CHAR(TRUNC(QUANDO)" + fmt +
           " FROM DUAL) FROM EVENTO WHERE ID = 1 UNION ALL SELECT TO_CHAR(TRUNC(X.QUANDO)" + fmt +
           " FROM (SELECT QUANDO FROM EVENTO WHERE ID = 1) X",
       "15/06/1850 00:00;15/06/1850 00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Valores(db, c.sql), c.expected) << c.sql;
  // A column's type changed: the new type counts.
  db.Execute("DROP TABLE EVENTO");
  db.Execute("CREATE TABLE EVENTO (ID NUMBER(5), QUANDO NUMBER(10,2))");
  db.Execute("INSERT INTO EVENTO VALUES (1, -1.5)");
  EXPECT_EQ(Valores(db, "SELECT TRUNC(QUANDO), ROUND(QUANDO) FROM EVENTO"), "-1|-2");
}

// A bound value is a date or a number only by what was bound.
TEST_F(ValuesTest, TruncAndRoundOfABindFollowTheBoundValue) {
  TQuery q(&db);
  q.SQL().Add(
      "SELECT TO_CHAR(TRUNC(:V), 'DD/MM/YYYY HH24:MI') AS T, TO_CHAR(ROUND(:V), "
      "'DD/MM/YYYY HH24:MI') AS R FROM DUAL");
  q.ParamByName("V")->SetAsDateTime(rtl::EncodeDateTime(1850, 6, 15, 18, 0, 0));
  q.Open();
  EXPECT_EQ(q.FieldByName("T")->AsString(), "15/06/1850 00:00");
  EXPECT_EQ(q.FieldByName("R")->AsString(), "16/06/1850 00:00");
  q.Close();

  TQuery n(&db);
  n.SQL().Add("SELECT TRUNC(:V) AS T, ROUND(:V) AS R, TRUNC(:W) AS TW FROM DUAL");
  for (const auto& [v, t, r] : {std::tuple{-1.5, "-1", "-2"}, std::tuple{1.5, "1", "2"},
                                std::tuple{-2.7, "-2", "-3"}}) {
    n.ParamByName("V")->SetAsFloat(v);
    n.ParamByName("W")->SetAsFloat(v);
    n.Open();
    EXPECT_EQ(n.FieldByName("T")->AsString(), t) << v;
    EXPECT_EQ(n.FieldByName("R")->AsString(), r) << v;
    EXPECT_EQ(n.FieldByName("TW")->AsString(), t) << v;
    n.Close();
  }
}
