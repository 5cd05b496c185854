#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

using namespace data;

namespace {

using Linhas = std::vector<std::vector<rtl::Variant>>;

// A price list by table: table "A" has three products (the third without a
// price), any other table none; the product argument, when given, keeps one.
Linhas Precos(StoredCall& c) {
  Linhas rows;
  if (c.Arg(0).IsNull() || c.Arg(0).AsString() != "A") return rows;
  const rtl::TDateTime validade = rtl::EncodeDate(2026, 12, 31);
  rows.push_back({rtl::Variant(1LL), rtl::Variant("A"), rtl::Variant(10.5), rtl::Variant(validade),
                  rtl::Variant("Picanha")});
  rows.push_back({rtl::Variant(2LL), rtl::Variant("A"), rtl::Variant(1.23456),
                  rtl::Variant(rtl::EncodeDate(2027, 1, 15)), rtl::Variant()});
  rows.push_back({rtl::Variant(3LL), rtl::Variant("A"), rtl::Variant(), rtl::Variant(),
                  rtl::Variant("Fraldinha")});
  if (!c.Arg(1).IsNull()) {
    Linhas one;
    for (auto& r : rows)
      if (r[0].AsInteger() == c.Arg(1).AsInteger()) one.push_back(r);
    return one;
  }
  return rows;
}

const char* kPrecos = "ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO";

}  // namespace

// One database for the whole program: the cases only read, or register stand-ins.
class PipelinedTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    db_ = new TDatabase;
    testsupport::UseScratchDatabase(db_->Params());
    db_->Params().SetValue("USER NAME", "zelta");
    db_->Open();
    db_->Execute("CREATE TABLE PRODUTO_TF (CODIGO NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40))");
    db_->Execute("INSERT INTO PRODUTO_TF VALUES (1, 'Picanha')");
    db_->Execute("INSERT INTO PRODUTO_TF VALUES (2, 'Alcatra')");
    db_->Execute("INSERT INTO PRODUTO_TF VALUES (3, 'Fraldinha')");
    db_->Execute("INSERT INTO PRODUTO_TF VALUES (4, 'Cupim')");
    // Registered after the connection opened, as the host's stand-ins are.
    db_->StoredCode().RegisterPipelined(
        kPrecos, PipelinedRoutine{{"CD_PRODUTO NUMBER(10)", "TABELA VARCHAR2(2)", "PRECO NUMBER",
                                   "VALIDADE DATE", "OBS VARCHAR2(40)"},
                                  2,
                                  Precos});
    db_->StoredCode().Register("ZELTA_VEN.PKG_TESTE_TF.TABELA_PADRAO",
                               [](StoredCall&) { return rtl::Variant("A"); });
    db_->StoredCode().Register("ZELTA_VEN.PKG_TESTE_TF.DOBRO", [](StoredCall& c) {
      return c.Arg(0).IsNull() ? rtl::Variant() : rtl::Variant(c.Arg(0).AsFloat() * 2);
    });
    // A stand-in that reads the database, another pipelined function included, as the
    // host's do.
    db_->StoredCode().RegisterPipelined(
        "ZELTA_VEN.PKG_TESTE_TF.PPL_PRODUTO_PRECO",
        PipelinedRoutine{{"NOME VARCHAR2(40)", "PRECO NUMBER"}, 1, [](StoredCall& c) {
                           TQuery q(&c.Database());
                           q.SetSQLText(
                               "SELECT P.NOME, T.PRECO FROM PRODUTO_TF P, "
                               "TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO(:TABELA, NULL)) T "
                               "WHERE T.CD_PRODUTO = P.CODIGO ORDER BY P.CODIGO");
                           q.ParamByName("TABELA")->SetValue(c.Arg(0));
                           q.Open();
                           Linhas rows;
                           for (; !q.Eof(); q.Next())
                             rows.push_back({q.Fields()[0]->Value(), q.Fields()[1]->Value()});
                           return rows;
                         }});
  }
  static void TearDownTestSuite() {
    delete db_;
    db_ = nullptr;
  }

  std::string Rows(const std::string& sql) { return Valores(*db_, sql); }

  static TDatabase* db_;
};

TDatabase* PipelinedTest::db_ = nullptr;

TEST_F(PipelinedTest, ReadsRowsWithBindsWhereAndOrderThroughAQuery) {
  TQuery q(db_);
  q.SQL().Add("SELECT T.CD_PRODUTO, T.PRECO, T.OBS");
  q.SQL().Add("  FROM TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO(:TABELA, :PRODUTO)) T");
  q.SQL().Add(" WHERE T.PRECO > :MINIMO");
  q.SQL().Add(" ORDER BY T.CD_PRODUTO DESC");
  q.ParamByName("TABELA")->SetAsString("A");
  q.ParamByName("PRODUTO")->Clear();
  q.ParamByName("MINIMO")->SetAsFloat(1);
  q.Open();
  ASSERT_EQ(q.FieldCount(), 3);
  std::string got;
  for (; !q.Eof(); q.Next())
    got += q.FieldByName("CD_PRODUTO")->AsString() + "=" + q.FieldByName("PRECO")->AsString() +
           "/" + q.FieldByName("OBS")->AsString() + ";";
  EXPECT_EQ(got, "2=1,23456/;1=10,5/Picanha;");

  q.Close();
  q.ParamByName("PRODUTO")->SetAsInteger(1);
  q.Open();
  EXPECT_EQ(q.FieldByName("CD_PRODUTO")->AsInteger(), 1);
  q.Next();
  EXPECT_TRUE(q.Eof());
}

TEST_F(PipelinedTest, JoinsAggregatesAndSubqueries) {
  struct Case {
    const char* sql;
    const char* rows;
  } cases[] = {
      {"SELECT P.NOME, T.PRECO FROM PRODUTO_TF P, TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('A', "
       "NULL)) T WHERE T.CD_PRODUTO = P.CODIGO AND T.PRECO IS NOT NULL ORDER BY P.CODIGO",
       "Picanha|10,5;Alcatra|1,23456"},
      {"SELECT P.NOME FROM PRODUTO_TF P LEFT JOIN TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('A', "
       "NULL)) T ON T.CD_PRODUTO = P.CODIGO WHERE T.CD_PRODUTO IS NULL",
       "Cupim"},
      {"SELECT COUNT(*) AS N, SUM(PRECO) AS TOTAL, COUNT(PRECO) AS COM_PRECO FROM "
       "TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('A', NULL))",
       "3|11,73456|2"},
      {"SELECT NOME FROM PRODUTO_TF WHERE CODIGO IN (SELECT CD_PRODUTO FROM "
       "TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('A', NULL)) WHERE PRECO IS NULL)",
       "Fraldinha"},
      {"SELECT X.CD_PRODUTO FROM (SELECT CD_PRODUTO, NVL(PRECO, 0) AS PRECO FROM "
       "TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('A', NULL))) X WHERE X.PRECO = 0",
       "3"},
      // The exact price, the text column, the date column compared as what they are.
      {"SELECT CD_PRODUTO FROM TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('A', NULL)) WHERE PRECO = "
       "1.23456 AND TABELA = 'A' AND VALIDADE > TO_DATE('31/12/2026', 'DD/MM/YYYY')",
       "2"},
      // Without the schema (the public synonym) and a value worked out from a call.
      {"SELECT MAX(CD_PRODUTO) FROM "
       "TABLE(PKG_TESTE_TF.PPL_PRECO(ZELTA_VEN.PKG_TESTE_TF.TABELA_PADRAO, 1 + 1))",
       "2"},
      {"SELECT OBS FROM TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO(UPPER('a'), NULL)) WHERE OBS LIKE "
       "'F%'",
       "Fraldinha"},
      // A stored function on the rows' columns.
      {"SELECT T.CD_PRODUTO, ZELTA_VEN.PKG_TESTE_TF.DOBRO(T.PRECO) FROM "
       "TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('A', NULL)) T ORDER BY 1",
       "1|21;2|2,46912;3|"},
      {"SELECT NOME, PRECO FROM TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRODUTO_PRECO('A')) WHERE "
       "PRECO > 5",
       "Picanha|10,5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rows(c.sql), c.rows) << c.sql;
  // A second connection of the session reads them too.
  auto other = db_->OpenSecondConnection();
  EXPECT_EQ(Valores(*other, "SELECT COUNT(*) FROM TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('A', 2))"),
            "1");
}

TEST_F(PipelinedTest, RowsFillATableInATransaction) {
  db_->StartTransaction();
  db_->Execute(
      "INSERT INTO PRODUTO_TF (CODIGO, NOME) SELECT CD_PRODUTO + 10, OBS FROM "
      "TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('A', NULL)) WHERE OBS IS NOT NULL");
  EXPECT_EQ(Rows("SELECT CODIGO, NOME FROM PRODUTO_TF WHERE CODIGO > 10 ORDER BY CODIGO"),
            "11|Picanha;13|Fraldinha");
  db_->Rollback();
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM PRODUTO_TF"), "4");
}

TEST_F(PipelinedTest, EmptyResultKeepsItsColumnsAndTypes) {
  TQuery q(db_);
  q.SQL().Add("SELECT * FROM TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO(:TABELA, NULL)) T");
  q.SQL().Add(" WHERE T.TABELA = 'B' AND T.PRECO >= 0 AND T.VALIDADE > SYSDATE");
  q.ParamByName("TABELA")->SetAsString("B");
  q.Open();
  EXPECT_TRUE(q.Eof());
  ASSERT_EQ(q.FieldCount(), 5);
  EXPECT_EQ(q.Fields().Fields(0)->FieldName(), "CD_PRODUTO");
  EXPECT_EQ(q.Fields().Fields(4)->FieldName(), "OBS");
  EXPECT_EQ(Rows("SELECT COUNT(*), NVL(SUM(PRECO), -1), MAX(VALIDADE) FROM "
                 "TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('B', NULL))"),
            "0|-1|");
}

TEST_F(PipelinedTest, NullsAndDatesReadAsTheirTypes) {
  TQuery q(db_);
  q.SQL().Add("SELECT CD_PRODUTO, PRECO, VALIDADE, OBS");
  q.SQL().Add("  FROM TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('A', NULL)) ORDER BY CD_PRODUTO");
  q.Open();
  EXPECT_EQ(q.FieldByName("VALIDADE")->DataType(), ftDateTime);
  EXPECT_EQ(q.FieldByName("VALIDADE")->AsDateTime().Value, rtl::EncodeDate(2026, 12, 31).Value);
  q.Next();
  EXPECT_TRUE(q.FieldByName("OBS")->IsNull());
  q.Next();
  EXPECT_TRUE(q.FieldByName("PRECO")->IsNull());
  EXPECT_TRUE(q.FieldByName("VALIDADE")->IsNull());
  EXPECT_EQ(q.FieldByName("OBS")->AsString(), "Fraldinha");
}

TEST_F(PipelinedTest, RoutineRegisteredLaterOrAgainIsRead) {
  // Columns without declared types: the values tell them.
  auto lotes = [](int n) {
    return PipelinedRoutine{{"LOTE", "PESO", "ABATE"}, 1, [n](StoredCall& c) {
                              Linhas rows;
                              for (int i = 1; i <= n; ++i)
                                rows.push_back({rtl::Variant("L" + std::to_string(i)),
                                                rtl::Variant(c.Arg(0).AsFloat() * i),
                                                rtl::Variant(rtl::EncodeDate(2026, 3, i))});
                              return rows;
                            }};
  };
  const std::string sql =
      "SELECT COUNT(*), SUM(PESO), MIN(LOTE) FROM TABLE(ZELTA.PKG_LOTE_TF.PPL_LOTES(2.5)) WHERE "
      "ABATE >= TO_DATE('02/03/2026', 'DD/MM/YYYY')";
  EXPECT_THROW(Rows(sql), EDatabaseError) << "not registered yet";
  db_->StoredCode().RegisterPipelined("ZELTA.PKG_LOTE_TF.PPL_LOTES", lotes(3));
  EXPECT_EQ(Rows(sql), "2|12,5|L2");
  db_->StoredCode().RegisterPipelined("ZELTA.PKG_LOTE_TF.PPL_LOTES", lotes(4));
  EXPECT_EQ(Rows(sql), "3|22,5|L2");
}

TEST_F(PipelinedTest, ErrorsOfTheRoutineAndOfTheCallReachTheCaller) {
  db_->StoredCode().RegisterPipelined("ZELTA.PKG_TESTE_TF.PPL_FALHA",
                                      PipelinedRoutine{{"X NUMBER"}, 0, [](StoredCall&) -> Linhas {
                                                         RaiseApplicationError(
                                                             20001, "Tabela de preço inexistente");
                                                       }});
  try {
    Rows("SELECT X FROM TABLE(ZELTA.PKG_TESTE_TF.PPL_FALHA())");
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("ORA-20001: Tabela de preço inexistente"),
              std::string::npos)
        << e.what();
  }
  try {
    Rows("SELECT * FROM TABLE(ZELTA.PKG_NADA.PPL_NADA(1))");
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("ORA-00904"), std::string::npos) << e.what();
  }
}

TEST_F(PipelinedTest, ArgumentsOnColumnsOfTheQuery) {
  const std::string sql =
      "SELECT P.NOME, (SELECT T.PRECO FROM TABLE(ZELTA_VEN.PKG_TESTE_TF.PPL_PRECO('A', "
      "P.CODIGO)) T) AS PRECO FROM PRODUTO_TF P WHERE P.CODIGO = 1";
  if (!testsupport::OnServer()) {
    EXPECT_EQ(Rows(sql), "Picanha|10,5");
    return;
  }
  // The server gets the rows before the statement runs: one call per statement.
  try {
    Rows(sql);
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("not columns of the query"), std::string::npos)
        << e.what();
  }
}
