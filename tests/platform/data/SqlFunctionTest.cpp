// Host functions written as one query: called inside a statement they run where the data is
// (a function of the embedded connection, a function of the server's own), called from a
// block they run as a statement of the session, and both give the same answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DataFixture.h"
#include "platform/data/DBTables.h"
#include "platform/data/Driver.h"
#include "platform/rtl/DateTime.h"

using namespace data;

namespace {

const char* kSaldo = "ZELTA.PKG_TESTE_SQL.SALDO";
const rtl::TDateTime kDia = rtl::EncodeDate(2026, 3, 16);

// The open balance of a bill on a day: its value less what was paid, 10 % more once past due;
// 0 for a bill that does not exist. The day may be left out (no charge then).
SqlFunction Saldo() {
  return {{"CONTA NUMBER", "DIA DATE"},
          1,
          "NUMBER",
          "SELECT NVL(MAX(ROUND((C.VALOR - NVL(C.PAGO, 0))"
          " * CASE WHEN TRUNC(:DIA) > C.VENCIMENTO THEN 1.1 ELSE 1 END, 2)), 0)"
          " FROM ZELTA.CONTA_TESTE_SQL C WHERE C.CODIGO = :CONTA"};
}

// Counts what the engine is handed while it lives.
class Comandos {
 public:
  Comandos() {
    anterior_ = SetStatementHook([this](const std::string&) { ++n; });
  }
  ~Comandos() { SetStatementHook(anterior_); }
  int n = 0;

 private:
  StatementHook anterior_;
};

}  // namespace

class SqlFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseScratchDatabase(db.Params());
    db.Params().SetValue("USER NAME", "zelta");
    db.Open();
    db.Execute(
        "CREATE TABLE ZELTA.CONTA_TESTE_SQL (CODIGO NUMBER(10) PRIMARY KEY, VALOR NUMBER(15,2),"
        " PAGO NUMBER(15,2), VENCIMENTO DATE)");
    db.StoredCode().RegisterSql(kSaldo, Saldo());
    db.CreateServerFunction(kSaldo, Saldo());
  }

  void Conta(int codigo, double valor, const rtl::Variant& pago, rtl::TDateTime vencimento) {
    TParams p;
    p.CreateParam(ftInteger, "C")->SetAsInteger(codigo);
    p.CreateParam(ftFloat, "V")->SetAsFloat(valor);
    TParam* pg = p.CreateParam(ftFloat, "P");
    if (!pago.IsNull()) pg->SetAsFloat(pago.AsFloat());
    p.CreateParam(ftDateTime, "D")->SetAsDateTime(vencimento);
    db.Execute("INSERT INTO ZELTA.CONTA_TESTE_SQL VALUES (:C, :V, :P, :D)", &p);
  }

  // The balances of every bill, ordered, as one statement reads them.
  std::vector<double> NaConsulta(const std::string& chamada) {
    TQuery q(&db);
    q.SetSQLText("SELECT " + chamada + " S FROM ZELTA.CONTA_TESTE_SQL C ORDER BY C.CODIGO");
    if (q.Params().FindParam("DIA")) q.ParamByName("DIA")->SetAsDateTime(kDia);
    q.Open();
    std::vector<double> r;
    for (; !q.Eof(); q.Next()) r.push_back(q.FieldByName("S")->AsFloat());
    return r;
  }

  rtl::Variant NoBloco(int conta, bool comDia = true) {
    TQuery q(&db);
    q.SetSQLText(comDia ? "BEGIN :S := ZELTA.PKG_TESTE_SQL.SALDO(:C, :DIA); END;"
                        : "BEGIN :S := ZELTA.PKG_TESTE_SQL.SALDO(:C); END;");
    q.ParamByName("C")->SetAsInteger(conta);
    if (comDia) q.ParamByName("DIA")->SetAsDateTime(kDia + 0.6);
    q.ParamByName("S")->SetDataType(ftFloat);
    q.ExecSQL();
    return q.ParamByName("S")->Value();
  }

  TDatabase db;
};

TEST_F(SqlFunctionTest, StatementAndBlockGiveTheSameBalances) {
  struct Caso {
    const char* nome;
    double valor;
    rtl::Variant pago;
    double vence;  // days from kDia
    double saldo, saldoSemDia;
  };
  const Caso casos[] = {
      {"em aberto", 100, rtl::Variant(), 5, 100, 100},
      {"pago em parte", 100, rtl::Variant(40.0), 0, 60, 60},
      {"vencida", 200, rtl::Variant(), -1, 220, 200},
      {"vencida e paga em parte", 333.33, rtl::Variant(33.33), -30, 330, 300},
      {"quitada", 80, rtl::Variant(80.0), -3, 0, 0},
  };
  for (int i = 0; i < 5; ++i) Conta(i + 1, casos[i].valor, casos[i].pago, kDia + casos[i].vence);
  // Written into the statement; and called as a function, the bill's column named without its
  // table (which the function's own query could not tell from its own).
  const std::vector<double> comDia = NaConsulta("ZELTA.PKG_TESTE_SQL.SALDO(C.CODIGO, :DIA)");
  const std::vector<double> semDia = NaConsulta("ZELTA.PKG_TESTE_SQL.SALDO(C.CODIGO)");
  const std::vector<double> chamada = NaConsulta("ZELTA.PKG_TESTE_SQL.SALDO(CODIGO, :DIA)");
  ASSERT_EQ(comDia.size(), 5u);
  ASSERT_EQ(semDia.size(), 5u);
  ASSERT_EQ(chamada.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(casos[i].nome);
    EXPECT_DOUBLE_EQ(comDia[static_cast<size_t>(i)], casos[i].saldo);
    EXPECT_DOUBLE_EQ(chamada[static_cast<size_t>(i)], casos[i].saldo);
    EXPECT_DOUBLE_EQ(semDia[static_cast<size_t>(i)], casos[i].saldoSemDia);
    EXPECT_DOUBLE_EQ(NoBloco(i + 1).AsFloat(), casos[i].saldo);
    EXPECT_DOUBLE_EQ(NoBloco(i + 1, false).AsFloat(), casos[i].saldoSemDia);
  }
  EXPECT_DOUBLE_EQ(NoBloco(99).AsFloat(), 0);
  EXPECT_DOUBLE_EQ(NaConsulta("ZELTA.PKG_TESTE_SQL.SALDO(C.CODIGO + 1000, :DIA)")[0], 0);
}

// The statement runs every call inside the engine, written into it or called as a function of
// the engine's own: reading 200 bills asks no more of it than reading 2.
TEST_F(SqlFunctionTest, CallsOnEveryRowAreNoStatementsOfTheirOwn) {
  auto comandos = [this](int contas) {
    db.Execute("DELETE FROM ZELTA.CONTA_TESTE_SQL");
    db.StartTransaction();
    for (int i = 1; i <= contas; ++i) Conta(i, 10.0 * i, rtl::Variant(), kDia + (i % 3) - 1);
    db.Commit();
    TQuery q(&db);
    q.SetSQLText(
        "SELECT C.CODIGO, ZELTA.PKG_TESTE_SQL.SALDO(C.CODIGO, :DIA) S,"
        " ZELTA.PKG_TESTE_SQL.SALDO(C.CODIGO) SEM_DIA, ZELTA.PKG_TESTE_SQL.SALDO(CODIGO, :DIA) F"
        " FROM ZELTA.CONTA_TESTE_SQL C");
    q.ParamByName("DIA")->SetAsDateTime(kDia);
    q.Open();  // the statement prepared once
    q.Close();
    Comandos c;
    q.Open();
    EXPECT_EQ(q.RecordCount(), contas);
    return c.n;
  };
  const int poucas = comandos(2);
  const int muitas = comandos(200);
  EXPECT_LE(poucas, 5);
  EXPECT_EQ(muitas, poucas);
}

// A function whose query names its table without an alias, called over the same table named
// the same way: the argument is the outer row's, never the function's own row.
TEST_F(SqlFunctionTest, AnArgumentNamedByTheFunctionsOwnTableIsTheCallersRow) {
  const char* valor = "ZELTA.PKG_TESTE_SQL.VALOR";
  const SqlFunction f{{"CONTA NUMBER"},
                      -1,
                      "NUMBER",
                      "SELECT VALOR FROM ZELTA.CONTA_TESTE_SQL WHERE CODIGO = :CONTA"};
  db.StoredCode().RegisterSql(valor, f);
  db.CreateServerFunction(valor, f);
  for (int i = 1; i <= 3; ++i) Conta(i, 10.0 * i, rtl::Variant(), kDia);
  for (const char* sql :
       {"SELECT ZELTA.PKG_TESTE_SQL.VALOR(CONTA_TESTE_SQL.CODIGO) S FROM ZELTA.CONTA_TESTE_SQL"
        " ORDER BY CONTA_TESTE_SQL.CODIGO",
        "SELECT (SELECT ZELTA.PKG_TESTE_SQL.VALOR(CONTA_TESTE_SQL.CODIGO) FROM DUAL) S"
        " FROM ZELTA.CONTA_TESTE_SQL ORDER BY CONTA_TESTE_SQL.CODIGO"}) {
    SCOPED_TRACE(sql);
    TQuery q(&db);
    q.SetSQLText(sql);
    q.Open();
    std::vector<double> r;
    for (; !q.Eof(); q.Next()) r.push_back(q.FieldByName("S")->AsFloat());
    EXPECT_EQ(r, (std::vector<double>{10, 20, 30}));
  }
}

TEST_F(SqlFunctionTest, ArgumentsAreCheckedAsTheRoutineDeclaresThem) {
  Conta(1, 50, rtl::Variant(), kDia);
  for (const char* sql : {"SELECT ZELTA.PKG_TESTE_SQL.SALDO() FROM DUAL",
                          "SELECT ZELTA.PKG_TESTE_SQL.SALDO(1, :DIA, 3) FROM DUAL"}) {
    SCOPED_TRACE(sql);
    TQuery q(&db);
    q.SetSQLText(sql);
    if (q.Params().FindParam("DIA")) q.ParamByName("DIA")->SetAsDateTime(kDia);
    EXPECT_THROW(q.Open(), EDatabaseError);
  }
  TQuery q(&db);
  q.SetSQLText("BEGIN :S := ZELTA.PKG_TESTE_SQL.SALDO; END;");
  q.ParamByName("S")->SetDataType(ftFloat);
  EXPECT_THROW(q.ExecSQL(), EDatabaseError);
  EXPECT_THROW(db.StoredCode().RegisterSql("ZELTA.PKG_TESTE_SQL.RUIM",
                                           {{"SEMTIPO"}, -1, "NUMBER", "SELECT 1 FROM DUAL"}),
               EDatabaseError);
}

// A test or a module that puts its own routine under the name is what the statements call,
// and a function the server made from another text is never taken for the registered one.
TEST_F(SqlFunctionTest, WhatIsRegisteredNowIsWhatTheStatementsRun) {
  Conta(1, 100, rtl::Variant(), kDia + 5);
  const std::string chamada = "ZELTA.PKG_TESTE_SQL.SALDO(C.CODIGO, :DIA)";
  EXPECT_EQ(NaConsulta(chamada), std::vector<double>{100});
  db.StoredCode().Register(kSaldo, [](StoredCall&) { return rtl::Variant(7.5); });
  EXPECT_EQ(NaConsulta(chamada), std::vector<double>{7.5});
  SqlFunction dobro = Saldo();
  dobro.sql = "SELECT 2 * C.VALOR FROM ZELTA.CONTA_TESTE_SQL C WHERE C.CODIGO = :CONTA";
  db.StoredCode().RegisterSql(kSaldo, dobro);  // the server still holds the first text
  EXPECT_EQ(NaConsulta(chamada), std::vector<double>{200});
  db.CreateServerFunction(kSaldo, dobro);
  EXPECT_EQ(NaConsulta(chamada), std::vector<double>{200});
  db.StoredCode().RegisterSql(kSaldo, Saldo());
  EXPECT_EQ(NaConsulta(chamada), std::vector<double>{100});
}


// A function that reads its table's row by the key, called over that table with each row's own
// key, gives the row's value; the server then reads each row once, not once more per call.
// Where the row it would read could be another (an outer join's missing side, a key two rows
// share, a subquery named as the table) the call reads the table as it is written.
TEST_F(SqlFunctionTest, ACallWithTheCallersOwnKeyReadsTheCallersRow) {
  const char* pago = "ZELTA.PKG_TESTE_SQL.PAGO";
  const SqlFunction pagoDaConta{{"CONTA NUMBER"},
                                -1,
                                "NUMBER",
                                "SELECT MAX(NVL(C.PAGO, -1)) FROM ZELTA.CONTA_TESTE_SQL C"
                                " WHERE C.CODIGO BETWEEN :CONTA AND :CONTA"};
  const char* parcelas = "ZELTA.PKG_TESTE_SQL.PARCELAS";
  const SqlFunction total{{"CONTA NUMBER"},
                          -1,
                          "NUMBER",
                          "SELECT NVL(SUM(P.VALOR), 0) FROM ZELTA.PARCELA_TESTE_SQL P"
                          " WHERE P.CONTA = :CONTA"};
  db.Execute("CREATE TABLE ZELTA.PARCELA_TESTE_SQL (CONTA NUMBER(10), VALOR NUMBER(15,2))");
  for (const auto& [nome, f] : {std::pair{pago, pagoDaConta}, std::pair{parcelas, total}}) {
    db.StoredCode().RegisterSql(nome, f);
    db.CreateServerFunction(nome, f);
  }
  Conta(1, 100, rtl::Variant(), kDia + 5);
  Conta(2, 200, rtl::Variant(50.0), kDia - 1);
  for (const char* v : {"(1, 30)", "(1, 70)", "(2, 200)"})
    db.Execute(std::string("INSERT INTO ZELTA.PARCELA_TESTE_SQL VALUES ") + v);
  constexpr double kNulo = -999;
  struct Caso {
    const char* nome;
    const char* sql;
    std::vector<double> valores;
    const char* tabela;  // the function's table
    int leituras;        // times the server's text names it
  };
  const Caso casos[] = {
      {"a própria linha",
       "SELECT ZELTA.PKG_TESTE_SQL.SALDO(C.CODIGO, :DIA) S FROM ZELTA.CONTA_TESTE_SQL C"
       " ORDER BY C.CODIGO",
       {100, 165}, "CONTA_TESTE_SQL", 1},
      {"a linha de uma junção interna",
       "SELECT ZELTA.PKG_TESTE_SQL.PAGO(C.CODIGO) S FROM ZELTA.PARCELA_TESTE_SQL P"
       " JOIN ZELTA.CONTA_TESTE_SQL C ON C.CODIGO = P.CONTA ORDER BY P.CONTA, P.VALOR",
       {-1, -1, 50}, "CONTA_TESTE_SQL", 1},
      {"dentro de uma subconsulta de mesmo nome",
       "SELECT C.S FROM (SELECT C.CODIGO, ZELTA.PKG_TESTE_SQL.PAGO(C.CODIGO) S"
       " FROM ZELTA.CONTA_TESTE_SQL C) C ORDER BY C.CODIGO",
       {-1, 50}, "CONTA_TESTE_SQL", 1},
      {"o lado que falta de uma junção externa",
       "SELECT ZELTA.PKG_TESTE_SQL.PAGO(C.CODIGO) S FROM ZELTA.PARCELA_TESTE_SQL P"
       " LEFT JOIN ZELTA.CONTA_TESTE_SQL C ON C.CODIGO = P.CONTA + 1 ORDER BY P.CONTA, P.VALOR",
       {50, 50, kNulo}, "CONTA_TESTE_SQL", 2},
      {"uma subconsulta com o nome da tabela",
       "SELECT ZELTA.PKG_TESTE_SQL.PAGO(C.CODIGO) S FROM (SELECT C.CODIGO + 1 CODIGO"
       " FROM ZELTA.CONTA_TESTE_SQL C) C ORDER BY C.CODIGO",
       {50, kNulo}, "CONTA_TESTE_SQL", 2},
      {"uma chave de duas linhas",
       "SELECT ZELTA.PKG_TESTE_SQL.PARCELAS(P.CONTA) S FROM ZELTA.PARCELA_TESTE_SQL P"
       " ORDER BY P.CONTA, P.VALOR",
       {100, 100, 200}, "PARCELA_TESTE_SQL", 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    int leituras = 0;
    StatementHook anterior = SetStatementHook([&](const std::string& sql) {
      int n = 0;
      for (size_t p = sql.find(c.tabela); p != std::string::npos; p = sql.find(c.tabela, p + 1))
        ++n;
      leituras = std::max(leituras, n);
    });
    TQuery q(&db);
    q.SetSQLText(c.sql);
    if (q.Params().FindParam("DIA")) q.ParamByName("DIA")->SetAsDateTime(kDia);
    q.Open();
    SetStatementHook(anterior);
    std::vector<double> r;
    for (; !q.Eof(); q.Next())
      r.push_back(q.FieldByName("S")->IsNull() ? kNulo : q.FieldByName("S")->AsFloat());
    EXPECT_EQ(r, c.valores);
    if (testsupport::OnServer()) {
      EXPECT_EQ(leituras, c.leituras);
    }
  }
}
