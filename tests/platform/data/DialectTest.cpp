// The Oracle dialect as the modules write it, run through the session on the
// engine under test (the embedded one, or the server ZELTA_TEST_DATABASE
// names): the same statements must give the same rows on both.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/data/OracleDialect.h"
#include "platform/data/Session.h"
#include "platform/rtl/Exceptions.h"
#include "tests/platform/data/DialectTables.h"
#include "tests/support/TestDatabase.h"

using namespace data;

namespace {

using Binds = std::map<std::string, rtl::Variant>;

const rtl::TDateTime kNow = rtl::EncodeDateTime(2026, 12, 17, 14, 35, 20);

std::string CellText(IStatement& st, int col) {
  switch (st.ColumnType(col)) {
    case ColumnKind::Null:
      return "NULL";
    case ColumnKind::Integer:
      return std::to_string(st.ColumnInteger(col));
    case ColumnKind::Float: {
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, st.ColumnFloat(col));
      return std::string(buf, r.ptr);
    }
    default:
      return st.ColumnText(col);
  }
}

// A session on a private database of the engine under test: user
// ZELTA_TESTE, UID 42, SYSDATE fixed, stored functions that echo their calls.
class SessionRunner {
 public:
  explicit SessionRunner(TDatabase* main = nullptr) {
    if (main) {
      second_ = main->OpenSecondConnection();
      db_ = second_.get();
      return;
    }
    own_ = std::make_unique<TDatabase>();
    db_ = own_.get();
    testsupport::UseScratchDatabase(db_->Params());
    db_->Params().SetValue("USER NAME", "ZELTA_TESTE");
    db_->SetUidSource([] { return 42LL; });
    db_->Open();
    db_->SetClock([] { return kNow; });
    for (const char* routine :
         {"ZELTA.PKG_ERRO.MENSAGEM_ERRO", "QUANTIDADE_NOTAS_ROMANEIO", "ZELTA_MAT.CNPJ",
          "ZELTA.PKG_ZELTA.GET_EMPRESA", "PKG_ZELTA.GET_NO_INSERT", "ZELTA.PERMISSAO_EMPRESA"}) {
      db_->StoredCode().Register(routine, [this](StoredCall& c) {
        if (c.Routine() == "ZELTA.PKG_ERRO.MENSAGEM_ERRO" && c.Arg(0).AsString() == "bloqueio")
          throw rtl::Exception("ORA-20001: Cliente bloqueado");
        std::string s = c.Routine();
        for (const auto& a : c.Args()) s += "|" + (a.Value.IsNull() ? "NULL" : a.Value.AsString());
        calls.push_back(s);
        return rtl::Variant(s);
      });
    }
  }

  TDatabase& Db() { return *db_; }

  // Rows as "a|b;c|d"; errors come back as "ERROR: <message>".
  std::string Run(const std::string& oracleSql, const Binds& binds = {}) {
    try {
      Session& s = db_->GetSession();
      const Translation& t = s.Translate(oracleSql);
      StatementLease st = s.Prepare(t);
      const auto& names = st->ParamNames();
      for (size_t i = 0; i < names.size(); ++i) {
        auto it = binds.find(names[i]);
        st->Bind(static_cast<int>(i), it == binds.end() ? rtl::Variant() : it->second);
      }
      std::string out;
      while (st->Step()) {
        if (!out.empty()) out += ";";
        for (int c = 0; c < st->ColumnCount(); ++c) out += (c ? "|" : "") + CellText(*st, c);
      }
      return out;
    } catch (const std::exception& e) {
      return "ERROR: " + std::string(e.what());
    }
  }

  void Exec(const std::string& oracleSql, const Binds& binds = {}) {
    TParams p;
    for (const auto& [name, v] : binds) p.CreateParam(ftUnknown, name)->SetValue(v);
    try {
      db_->Execute(oracleSql, &p);
    } catch (const std::exception& e) {
      ADD_FAILURE() << oracleSql << ": " << e.what();
    }
  }

  std::vector<std::string> calls;

 private:
  std::unique_ptr<TDatabase> own_, second_;
  TDatabase* db_ = nullptr;
};

class DialectTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateDialectTables(db); }

  SessionRunner db;
};

struct Case {
  const char* sql;
  const char* rows;
};

void RunCases(SessionRunner& db, std::initializer_list<Case> cases, const Binds& binds = {}) {
  for (const Case& c : cases) EXPECT_EQ(db.Run(c.sql, binds), c.rows) << c.sql;
}

}  // namespace

TEST_F(DialectTest, QueriesAsTheModulesWriteThem) {
  RunCases(
      db,
      {
          {"SELECT NVL(CIDADE, 'SEM') FROM ZELTA_VEN.CLIENTE ORDER BY CODIGO",
           "Goiânia;SEM;Anápolis"},
          // NULL sorts as the largest value, as on Oracle.
          {"SELECT CODIGO FROM ZELTA_VEN.CLIENTE ORDER BY CIDADE, CODIGO DESC", "3;1;2"},
          {"SELECT CODIGO, ROW_NUMBER() OVER (ORDER BY LIMITE DESC) FROM ZELTA_VEN.CLIENTE ORDER "
           "BY "
           "LIMITE NULLS FIRST",
           "2|1;3|3;1|2"},
          {"SELECT DECODE(CIDADE, NULL, 'nula', 'Goiânia', 'GO', 'outra'), DECODE(CODIGO, 1, 'um') "
           "FROM ZELTA_VEN.CLIENTE ORDER BY CODIGO",
           "GO|um;nula|NULL;outra|NULL"},
          {"SELECT NVL2(LIMITE, 'tem', 'não tem') FROM ZELTA_VEN.CLIENTE WHERE CODIGO = 2",
           "não tem"},
          {"SELECT COUNT(*) FROM ZELTA_VEN.CLIENTE WHERE CIDADE = '' OR NOME = ''", "0"},
          {"SELECT NOME || ' - ' || CIDADE FROM ZELTA_VEN.CLIENTE WHERE CODIGO = 2",
           "Frigorífico Sul - "},
          // || inside a CASE that is itself concatenated reads NULL as empty text too.
          {"SELECT 'a' || CASE WHEN CODIGO = 2 THEN 'b' || CIDADE END || 'c' FROM ZELTA_VEN.CLIENTE"
           " WHERE CODIGO = 2",
           "abc"},
          {"SELECT 'Total: ' || 2 * 3 || '.', 1.5 || '', EXTRACT(YEAR FROM EMISSAO) || '/' || "
           "NUMERO "
           "FROM ZELTA_VEN.PEDIDO WHERE NUMERO = 10",
           "Total: 6.|1,5|2026/10"},
          {"SELECT 5/2, 7 / 2 * 2, VALOR / 2 FROM ZELTA_VEN.PEDIDO WHERE NUMERO = 11", "2.5|7|25"},
          {"SELECT NOME FROM ZELTA_VEN.CLIENTE WHERE ROWNUM <= 2 AND CODIGO > 0 ORDER BY CODIGO",
           "AÇOUGUE BOI GORDO;Frigorífico Sul"},
          {"SELECT * FROM (SELECT NUMERO FROM ZELTA_VEN.PEDIDO ORDER BY VALOR DESC) WHERE ROWNUM = "
           "1",
           "10"},
          {"SELECT COUNT(*) FROM (SELECT 1 FROM ZELTA_VEN.PEDIDO WHERE SITUACAO = 'A' AND ROWNUM < "
           "2)",
           "1"},
          {"SELECT CODIGO FROM ZELTA_VEN.CLIENTE WHERE ROWNUM = 1 UNION ALL SELECT NUMERO FROM "
           "ZELTA_VEN.PEDIDO WHERE 2 >= ROWNUM",
           "1;10;11"},
          {"SELECT C.CODIGO, COUNT(P.NUMERO) FROM ZELTA_VEN.CLIENTE C, ZELTA_VEN.PEDIDO P WHERE "
           "P.CLIENTE(+) = C.CODIGO AND P.SITUACAO (+) = 'A' GROUP BY C.CODIGO ORDER BY 1",
           "1|1;2|0;3|1"},
          {"SELECT CODIGO FROM ZELTA_VEN.CLIENTE MINUS SELECT CLIENTE FROM ZELTA_VEN.PEDIDO", "2"},
          {"SELECT NOME FROM ZELTA_VEN.CLIENTE C WHERE EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P "
           "WHERE P.CLIENTE = C.CODIGO AND P.SITUACAO = 'C')",
           "AÇOUGUE BOI GORDO"},
          {"SELECT CODIGO, CASE WHEN LIMITE > 500 THEN 'alto' WHEN LIMITE IS NULL THEN 'sem' ELSE "
           "'baixo' END, (SELECT MAX(VALOR) FROM ZELTA_VEN.PEDIDO P WHERE P.CLIENTE = C.CODIGO) "
           "FROM "
           "ZELTA_VEN.CLIENTE C ORDER BY 1",
           "1|alto|100.25;2|sem|NULL;3|baixo|75.5"},
          {"SELECT ZELTA_VEN.CLIENTE.NOME FROM ZELTA_VEN.CLIENTE WHERE ZELTA_VEN.CLIENTE.CODIGO = "
           "3",
           "mercado ávila"},
          {"SELECT DISTINCT(CLIENTE.NOME) FROM ZELTA_VEN.CLIENTE, zelta_ven.pedido WHERE "
           "PEDIDO.CLIENTE = CLIENTE.CODIGO AND ZELTA_VEN.PEDIDO.NUMERO = 12",
           "mercado ávila"},
          {"SELECT /*+RULE*/ /*PRG# 4405*/ COUNT(*) FROM ZELTA_VEN.CLIENTE FOR UPDATE NOWAIT", "3"},
          {"SELECT COUNT(*) FROM ZELTA_VEN.CLIENTE WHERE NOME LIKE 'frig%' OR 'a' < 'B'", "0"},
          {"SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO DESC) FROM ZELTA_VEN.PEDIDO",
           "12,11,10"},
          // Rows are numbered as they come, before ORDER BY.
          {"SELECT ROWNUM FROM ZELTA_VEN.CLIENTE ORDER BY NOME DESC", "3;2;1"},
          {"SELECT /*PRG#6811*/ SUM(ROWNUM) num, MAX(ROWNUM) FROM ZELTA_VEN.PEDIDO@ARQUIVO GROUP "
           "BY "
           "1 = 1",
           "6|3"},
          {"SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE EMISSAO >= DATE '2026-12-16' AND SITUACAO "
           "^= "
           "'C'",
           "1"},
          {"SELECT COUNT(*), MIN(NUMERO) FROM ZELTA_VEN.PEDIDO WHERE TRUNC(EMISSAO) BETWEEN "
           "'16/12/2026' AND '17/12/2026' AND EMISSAO < '17/12/2026 07:59' AND '01/01/2026' <= "
           "EMISSAO AND SITUACAO <> '01/01/2026'",
           "1|10"},
          {"SELECT TRIM(LEADING '0' FROM '0070'), TRIM(TRAILING FROM ' a '), TRIM(BOTH 'x' FROM "
           "'xax') FROM SYS.DUAL",
           "70| a|a"},
          {"SELECT COLUMN_NAME, DATA_TYPE, NULLABLE FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZELTA_VEN' "
           "AND TABLE_NAME = 'CLIENTE' AND COLUMN_ID <= 2 ORDER BY COLUMN_ID",
           "CODIGO|NUMBER|N;NOME|VARCHAR2|Y"},
          {"SELECT CODIGO FROM ZELTA_VEN.CLIENTE WHERE CODIGO IN (SELECT CLIENTE FROM "
           "ZELTA_VEN.PEDIDO WHERE SITUACAO = 'A') UNION SELECT 9 FROM ZELTA.DUAL ORDER BY 1",
           "1;3;9"},
      });
}

// Comma joins with (+) on several tables of one FROM list, the outer tables
// anywhere in it: an outer table's rows stay optional and every (+) condition
// of it (constants too) decides only which of its rows join.
TEST_F(DialectTest, OuterJoinsOnSeveralTablesOfOneFromList) {
  for (const char* sql :
       {"CREATE TABLE ZELTA_VEN.PRODUTO (CODIGO NUMBER(10), NOME VARCHAR2(20))",
        "CREATE TABLE ZELTA_VEN.ITEM_PEDIDO (PEDIDO NUMBER(10), PRODUTO NUMBER(10), "
        "QUANTIDADE NUMBER(10))",
        "CREATE TABLE ZELTA_VEN.CIDADE (NOME VARCHAR2(40), UF VARCHAR2(2))",
        "INSERT INTO ZELTA_VEN.PRODUTO (CODIGO, NOME) VALUES (1, 'PICANHA')",
        "INSERT INTO ZELTA_VEN.PRODUTO (CODIGO, NOME) VALUES (2, 'ALCATRA')",
        "INSERT INTO ZELTA_VEN.PRODUTO (CODIGO, NOME) VALUES (3, 'MAMINHA')",
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (PEDIDO, PRODUTO, QUANTIDADE) VALUES (10, 1, 5)",
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (PEDIDO, PRODUTO, QUANTIDADE) VALUES (10, 2, 3)",
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (PEDIDO, PRODUTO, QUANTIDADE) VALUES (12, 4, 1)",
        "INSERT INTO ZELTA_VEN.CIDADE (NOME, UF) VALUES ('Goiânia', 'GO')"})
    db.Exec(sql);
  // Clients 1 (Goiânia; orders 10 'A' and 11 'C'), 2 (no city, no order) and
  // 3 (Anápolis; order 12 'A'); items of 10: products 1 and 2, of 12: product 4.
  RunCases(
      db,
      {
          // An inner table between the outer one and the table it is joined to.
          {"SELECT P.NUMERO, C.CODIGO, I.PRODUTO FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.CLIENTE C, "
           "ZELTA_VEN.ITEM_PEDIDO I WHERE C.CODIGO = P.CLIENTE AND I.PEDIDO(+) = P.NUMERO "
           "ORDER BY 1, 3",
           "10|1|1;10|1|2;11|1|NULL;12|3|4"},
          // A chain, the outer tables first in the list.
          {"SELECT C.CODIGO, P.NUMERO, I.PRODUTO FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PEDIDO P, "
           "ZELTA_VEN.CLIENTE C WHERE P.CLIENTE(+) = C.CODIGO AND I.PEDIDO(+) = P.NUMERO "
           "ORDER BY 1, 2, 3",
           "1|10|1;1|10|2;1|11|NULL;2|NULL|NULL;3|12|4"},
          // Constants marked (+) join with their table.
          {"SELECT C.CODIGO, P.NUMERO, I.PRODUTO FROM ZELTA_VEN.CLIENTE C, ZELTA_VEN.PEDIDO P, "
           "ZELTA_VEN.ITEM_PEDIDO I WHERE P.CLIENTE(+) = C.CODIGO AND P.SITUACAO(+) = 'A' "
           "AND I.PEDIDO(+) = P.NUMERO AND I.QUANTIDADE(+) > 2 ORDER BY 1, 3",
           "1|10|1;1|10|2;2|NULL|NULL;3|12|NULL"},
          {"SELECT C.CODIGO, CI.UF FROM ZELTA_VEN.CIDADE CI, ZELTA_VEN.CLIENTE C "
           "WHERE CI.UF(+) = 'SP' ORDER BY 1",
           "1|NULL;2|NULL;3|NULL"},
          // Two outer tables, each joined to another inner table.
          {"SELECT P.NUMERO, I.PRODUTO, CI.UF FROM ZELTA_VEN.CIDADE CI, ZELTA_VEN.ITEM_PEDIDO I, "
           "ZELTA_VEN.PEDIDO P, ZELTA_VEN.CLIENTE C WHERE C.CODIGO = P.CLIENTE "
           "AND I.PEDIDO(+) = P.NUMERO AND CI.NOME(+) = C.CIDADE ORDER BY 1, 2",
           "10|1|GO;10|2|GO;11|NULL|GO;12|4|NULL"},
          // One outer table joined to two inner ones.
          {"SELECT P.NUMERO, PR.CODIGO, I.QUANTIDADE FROM ZELTA_VEN.ITEM_PEDIDO I, "
           "ZELTA_VEN.PEDIDO P, ZELTA_VEN.PRODUTO PR WHERE I.PEDIDO(+) = P.NUMERO "
           "AND I.PRODUTO(+) = PR.CODIGO AND P.NUMERO = 10 ORDER BY 2",
           "10|1|5;10|2|3;10|3|NULL"},
          // An inner condition on an outer table filters after the join.
          {"SELECT P.NUMERO, PR.NOME FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.ITEM_PEDIDO I, "
           "ZELTA_VEN.PRODUTO PR WHERE I.PEDIDO(+) = P.NUMERO AND PR.CODIGO = I.PRODUTO "
           "ORDER BY 1, 2",
           "10|ALCATRA;10|PICANHA"},
          {"SELECT P.NUMERO, PR.NOME FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.ITEM_PEDIDO I, "
           "ZELTA_VEN.PRODUTO PR WHERE I.PEDIDO(+) = P.NUMERO AND PR.CODIGO(+) = I.PRODUTO "
           "ORDER BY 1, 2",
           "10|ALCATRA;10|PICANHA;11|NULL;12|NULL"},
          {"SELECT C.CODIGO FROM ZELTA_VEN.CLIENTE C, ZELTA_VEN.PEDIDO P "
           "WHERE P.CLIENTE(+) = C.CODIGO AND P.NUMERO IS NULL",
           "2"},
          // The columns of * in the order of the list.
          {"SELECT * FROM ZELTA_VEN.CIDADE CI, ZELTA_VEN.PRODUTO PR WHERE CI.UF(+) = 'GO' "
           "AND PR.CODIGO = 1",
           "Goiânia|GO|1|PICANHA"},
          {"SELECT C.CODIGO, COUNT(I.PRODUTO) FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.CLIENTE C, "
           "ZELTA_VEN.PEDIDO P WHERE P.CLIENTE(+) = C.CODIGO AND I.PEDIDO(+) = P.NUMERO "
           "GROUP BY C.CODIGO ORDER BY 1",
           "1|2;2|0;3|1"},
          {"SELECT COUNT(*) FROM (SELECT C.CODIGO FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.CLIENTE C "
           "WHERE P.CLIENTE(+) = C.CODIGO) X",
           "4"},
          // A stored function reads the outer table's columns row by row.
          {"SELECT P.NUMERO, ZELTA_MAT.CNPJ(I.PRODUTO) FROM ZELTA_VEN.PEDIDO P, "
           "ZELTA_VEN.CLIENTE C, ZELTA_VEN.ITEM_PEDIDO I WHERE C.CODIGO = P.CLIENTE "
           "AND I.PEDIDO(+) = P.NUMERO AND P.NUMERO > 10 ORDER BY 1",
           "11|ZELTA_MAT.CNPJ|NULL;12|ZELTA_MAT.CNPJ|4"},
          {"SELECT 1 FROM ZELTA_VEN.CLIENTE C, ZELTA_VEN.PEDIDO P, ZELTA_VEN.ITEM_PEDIDO I "
           "WHERE P.NUMERO(+) = I.PEDIDO AND I.PEDIDO(+) = P.NUMERO",
           "ERROR: (+) outer joins of tables that read each other are not supported"},
      });
}

// A NULL of a SELECT DISTINCT has no type of its own: it takes the other
// members' or the filled column's.
TEST_F(DialectTest, NullsOfADistinctSelectTakeTheTypeAroundThem) {
  RunCases(db, {
                   {"SELECT NUMERO, VALOR, EMISSAO FROM ZELTA_VEN.PEDIDO WHERE NUMERO = 12 "
                    "UNION ALL SELECT DISTINCT CLIENTE, NULL, NULL AS EMISSAO FROM "
                    "ZELTA_VEN.PEDIDO ORDER BY 1",
                    "1|NULL|NULL;3|NULL|NULL;12|75.5|46366"},
                   {"SELECT DISTINCT NULL, SITUACAO FROM ZELTA_VEN.PEDIDO UNION "
                    "SELECT NUMERO, 'X' FROM ZELTA_VEN.PEDIDO WHERE NUMERO = 10 ORDER BY 2",
                    "NULL|A;NULL|C;10|X"},
               });
  db.Exec(
      "INSERT INTO ZELTA_VEN.PEDIDO (NUMERO, CLIENTE, VALOR) SELECT DISTINCT CLIENTE + 20, "
      "NULL, NULL FROM ZELTA_VEN.PEDIDO");
  EXPECT_EQ(db.Run("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE NUMERO > 20 AND VALOR IS NULL"),
            "2");
}

TEST_F(DialectTest, LikeWithBoundPatternTreatsNullAsEmpty) {
  const char* sql = "SELECT COUNT(*) FROM ZELTA_VEN.CLIENTE WHERE NOME LIKE '%'||:P||'%'";
  EXPECT_EQ(db.Run(sql, {{"P", rtl::Variant()}}), "3");
  EXPECT_EQ(db.Run(sql, {{"P", "boi"}}), "0");
  EXPECT_EQ(db.Run(sql, {{"P", "BOI"}}), "1");
}

// A statement nested deeper than the engine reads (the embedded one reads some thirty levels of
// parentheses or calls) is refused by the engine in Portuguese; a flat text of chains, each one
// a call inside the next, past the translator's bound is refused before it reaches the engine;
// and the session goes on.
TEST_F(DialectTest, StatementsNestedTooDeepAreRefusedInPortuguese) {
  const std::string parenteses =
      "SELECT " + std::string(150, '(') + "1" + std::string(150, ')') + " AS V FROM DUAL";
  const std::string fundo = db.Run(parenteses);
  EXPECT_TRUE(fundo == "1" || fundo == std::string("ERROR: ") + kTooNested) << fundo;
  auto cadeias = [](int vezes) {
    std::string s = "SELECT ";
    for (int i = 0; i < vezes; ++i) s += "1 * 0 + 0 || ";
    return s + "1 AS V FROM DUAL";
  };
  for (int vezes : {kMaxTranslatedNesting + 1, 5968})
    EXPECT_EQ(db.Run(cadeias(vezes)), "ERROR: Comando SQL com mais de " +
                                          std::to_string(kMaxTranslatedNesting) +
                                          " níveis de expressões aninhadas");
  EXPECT_EQ(db.Run("SELECT 1 || 2 AS V FROM DUAL"), "12");
}

TEST_F(DialectTest, TextFunctions) {
  RunCases(
      db,
      {
          {"SELECT UPPER(NOME), INITCAP(NOME), LOWER('AÇOUGUE ÉDEN') FROM ZELTA_VEN.CLIENTE WHERE "
           "CODIGO = 3",
           "MERCADO ÁVILA|Mercado Ávila|açougue éden"},
          {"SELECT LPAD('7', 3, '0'), RPAD('abcdef', 3), LPAD('x', 4), RPAD('ã', 3, '.'), "
           "LPAD('a', 0) "
           "FROM DUAL",
           "007|abc|   x|ã..|NULL"},
          {"SELECT LENGTH(LPAD('x', 1e12, 'ab')), SUBSTR('abc', 2, 1e30) FROM DUAL", "4000|bc"},
          {"SELECT INSTR('a,b,c', ','), INSTR('a,b,c', ',', 1, 2), INSTR('a,b,c', ',', -1), "
           "INSTR('abc', 'z'), INSTR('ãbã', 'ã', 2) FROM DUAL",
           "2|4|4|0|3"},
          {"SELECT SUBSTR('abcdef', 0, 2), SUBSTR('abcdef', -3), SUBSTR('Goiânia', 4, 2), "
           "SUBSTR('abc', 5), SUBSTR(12345, 2, 2) FROM DUAL",
           "ab|def|ân|NULL|23"},
          {"SELECT LENGTH('Goiânia'), LENGTH(''), NVL(TRIM('   '), 'vazio'), RTRIM('xx  '), "
           "LTRIM('007', '0') FROM DUAL",
           "7|NULL|vazio|xx|7"},
          {"SELECT REPLACE('a' || CHR(13) || 'b', CHR(13), ''), REPLACE('aXbX', 'X', '-'), "
           "TRANSLATE('Ação', 'çã', 'ca'), TRANSLATE('12.345-6/7', '0.-/', '0') FROM DUAL",
           "ab|a-b-|Acao|1234567"},
          {"SELECT ASCII('A'), CHR(65) || CHR(231), GREATEST(3, 10, 2), LEAST('b', 'a'), "
           "GREATEST(1, NULL) FROM DUAL",
           "65|Aç|10|a|NULL"},
      });
}

// Peak memory of this process so far, in megabytes.
long PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;
}

// A function that would make a text longer than a text may be (4,000 characters in SQL) is
// refused with Oracle's error, before it is made: a replacement inside a replacement would
// otherwise grow the process (or the server's) by gigabytes. LPAD and RPAD give at most the
// longest text, as on Oracle. A query's written criterion may use all of these.
TEST_F(DialectTest, TextFunctionsNeverMakeATextLongerThanSqlAllows) {
  const std::string tooLong = "ERROR: ORA-01489: result of string concatenation is too long";
  const std::string a4000 = "RPAD('a', 4000, 'a')";
  const long before = PeakMegabytes();
  struct Limit {
    std::string sql;
    std::string rows;
  } cases[] = {
      {"SELECT LENGTH(REPLACE(REPLACE(" + a4000 + ", 'a', " + a4000 + "), 'a', " + a4000 +
           ")) FROM DUAL",
       tooLong},
      {"SELECT LENGTH(REPLACE(" + a4000 + ", 'a', 'bb')) FROM DUAL", tooLong},
      {"SELECT LENGTH(REPLACE(RPAD('a', 2000, 'a'), 'a', 'bb')) FROM DUAL", "4000"},
      {"SELECT LENGTH(REPLACE(" + a4000 + ", 'a', 'b')) FROM DUAL", "4000"},
      {"SELECT LENGTH(" + a4000 + " || 'b') FROM DUAL", tooLong},
      {"SELECT LENGTH(RPAD('a', 3999, 'a') || 'b') FROM DUAL", "4000"},
      {"SELECT LENGTH(RPAD('x', 4000, REPLACE(" + a4000 + ", 'a', " + a4000 + "))) FROM DUAL",
       tooLong},
      {"SELECT LENGTH(LPAD(REPLACE(" + a4000 + ", 'a', " + a4000 + "), 10)) FROM DUAL", tooLong},
      {"SELECT LENGTH(LPAD(" + a4000 + ", 100000000, 'b')), LENGTH(RPAD('é', 5000, 'ç')) FROM DUAL",
       "4000|4000"},
      {"SELECT LENGTH(LISTAGG(" + a4000 +
           ", ',') WITHIN GROUP (ORDER BY NUMERO)) FROM "
           "ZELTA_VEN.PEDIDO",
       tooLong},
      // Characters, not bytes: 4,000 letters of two bytes each are still a text.
      {"SELECT LENGTH(RPAD('ç', 3999, 'ç') || 'ã') FROM DUAL", "4000"},
  };
  for (const Limit& c : cases) EXPECT_EQ(db.Run(c.sql), c.rows) << c.sql;
  EXPECT_LT(PeakMegabytes() - before, 100) << "the refused texts were made before refusing them";
}

// In a block's expression a text may be as long as a block's variables (32,767 characters);
// the SQL statements of the block keep SQL's length.
TEST_F(DialectTest, ABlocksExpressionTakesTextsAsLongAsABlock) {
  struct Block {
    const char* block;
    const char* result;  // LENGTH of :R, or the error
  } cases[] = {
      {"BEGIN :R := LENGTH(RPAD('a', 4000, 'a') || RPAD('b', 4000, 'b')); END;", "8000"},
      {"BEGIN :R := LENGTH(RPAD('a', 40000, 'a')); END;", "32767"},
      {"BEGIN :R := LENGTH(REPLACE(RPAD('a', 20000, 'a'), 'a', 'bb')); END;",
       "ORA-06502: PL/SQL: numeric or value error: character string buffer too small"},
      {"BEGIN :R := LENGTH(RPAD('a', 30000, 'a') || RPAD('b', 3000, 'b')); END;",
       "ORA-06502: PL/SQL: numeric or value error: character string buffer too small"},
      // A query inside the expression is SQL: its texts keep SQL's length.
      {"BEGIN :R := LENGTH((SELECT RPAD('a', 4000, 'a') || 'b' FROM DUAL)); END;",
       "ORA-01489: result of string concatenation is too long"},
  };
  for (const Block& c : cases) {
    SCOPED_TRACE(c.block);
    TParams p;
    p.CreateParam(ftUnknown, "R", ptOutput);
    std::string result;
    try {
      db.Db().Execute(c.block, &p);
      result = p.ParamByName("R")->AsString();
    } catch (const std::exception& e) {
      result = e.what();
    }
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(DialectTest, NumberFunctionsAndFormats) {
  RunCases(
      db,
      {
          {"SELECT ROUND(2.675, 2), ROUND(-2.5), ROUND(1234.5678, -2), ROUND(1.005, 2), "
           "TRUNC(2.679, 2), TRUNC(-2.5) FROM DUAL",
           "2.68|-3|1200|1.01|2.67|-2"},
          {"SELECT MOD(-7, 3), MOD(7, 0), ABS(-2), CEIL(2.1), FLOOR(-2.1), POWER(2, 10), SIGN(-5) "
           "FROM DUAL",
           "-1|7|2|3|-3|1024|-1"},
          {"SELECT TO_NUMBER('1.234,56', '9G999D99'), TO_NUMBER('12,5'), TO_NUMBER('42') FROM DUAL",
           "1234.56|12.5|42"},
          {"SELECT TO_NUMBER('abc') FROM DUAL", "ERROR: ORA-01722: invalid number"},
      });
  struct Fmt {
    double v;
    const char* fmt;
    const char* out;
  } fmts[] = {
      {5, "09", " 05"},
      {12, "FM00000000", "00000012"},
      {1234.5, "999999D999", "   1234,500"},
      {1234567.891, "FM999G999G999D00", "1.234.567,89"},
      {0.5, "FM999G999G999D00", ",50"},
      {-1234.5, "FM999G999G999D00", "-1.234,50"},
      {1234.5, "9G990D000", " 1.234,500"},
      {3.25, "9G990D000", "     3,250"},
      {1234.5, "FML999G999D00", "R$1.234,50"},
      {1234.5, "FM99999999990.00", "1234.50"},
      {2.5, "FM9990D99999", "2,5"},
      {0, "FM990D00", "0,00"},
      {12345, "999", "####"},
      {7, "fm00", "07"},
  };
  for (const Fmt& f : fmts) {
    EXPECT_EQ(db.Run(std::string("SELECT TO_CHAR(:V, '") + f.fmt + "') FROM DUAL", {{"V", f.v}}),
              f.out)
        << f.fmt;
  }
}

// A statement reads its date model once: a model that changes from row to row, or from one
// run of the statement to the next, must still write each row with its own.
TEST_F(DialectTest, EachRowIsWrittenWithItsOwnDateModel) {
  EXPECT_EQ(db.Run("SELECT TO_CHAR(SYSDATE, X.M) FROM (SELECT 1 K, 'DD/MM/YYYY' M FROM DUAL "
                   "UNION ALL SELECT 2, 'HH24:MI' FROM DUAL UNION ALL SELECT 3, "
                   "'FMDD \"de\" month' FROM DUAL) X ORDER BY X.K"),
            "17/12/2026;14:35;17 de dezembro");
  const std::pair<const char*, const char*> runs[] = {
      {"DD/MM/YYYY", "17/12/2026"}, {"HH24:MI", "14:35"}, {"YYYYMMDD", "20261217"}};
  for (const auto& [model, text] : runs)
    EXPECT_EQ(db.Run("SELECT TO_CHAR(SYSDATE, :M) FROM DUAL", {{"M", model}}), text) << model;
}

TEST_F(DialectTest, DatesAreDayNumbersAndRoundTripThroughFormats) {
  RunCases(
      db,
      {
          {"SELECT TO_CHAR(SYSDATE - 1, 'DD/MM/YYYY HH24:MI:SS'), TO_CHAR(TRUNC(SYSDATE), "
           "'DD/MM/YYYY HH24:MI:SS'), USER, UID FROM ZELTA.DUAL",
           "16/12/2026 14:35:20|17/12/2026 00:00:00|ZELTA_TESTE|42"},
          {"SELECT TRUNC(SYSDATE) - TRUNC(CADASTRO), NUMERO FROM ZELTA_VEN.CLIENTE, "
           "ZELTA_VEN.PEDIDO "
           "WHERE CODIGO = 1 AND EMISSAO >= TRUNC(SYSDATE) - 1 AND CLIENTE = CODIGO ORDER BY "
           "NUMERO",
           "16|10;16|11"},
          {"SELECT TO_CHAR(TRUNC(SYSDATE, 'MM'), 'DD/MM/YYYY'), TO_CHAR(TRUNC(SYSDATE, 'YYYY'), "
           "'DD/MM/YYYY'), TO_CHAR(ROUND(SYSDATE), 'DD/MM/YYYY') FROM DUAL",
           "01/12/2026|01/01/2026|18/12/2026"},
          {"SELECT TO_CHAR(ADD_MONTHS(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY'), "
           "TO_CHAR(LAST_DAY(TO_DATE('10/02/2025', 'DD/MM/YYYY')), 'DD/MM/YYYY'), "
           "MONTHS_BETWEEN(TO_DATE('31/03/2024', 'DD/MM/YYYY'), TO_DATE('29/02/2024', "
           "'DD/MM/YYYY')) "
           "FROM DUAL",
           "29/02/2024|28/02/2025|1"},
          {"SELECT EXTRACT(YEAR FROM SYSDATE), EXTRACT(MONTH FROM SYSDATE), EXTRACT(DAY FROM "
           "SYSDATE) "
           "FROM DUAL",
           "2026|12|17"},
          {"SELECT TO_CHAR(TO_DATE('31/02/2024', 'DD/MM/YYYY'), 'DD') FROM DUAL",
           "ERROR: ORA-01847: day of month must be between 1 and last day of month"},
          {"SELECT TO_DATE('05/13/2024', 'DD/MM/YYYY') FROM DUAL",
           "ERROR: ORA-01843: not a valid month"},
          {"SELECT ADD_MONTHS(TO_DATE('15/01/0001', 'DD/MM/YYYY'), -1) FROM DUAL",
           "ERROR: ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
          {"SELECT TO_CHAR(TO_DATE('5/3/99', 'DD/MM/RRRR'), 'DD/MM/YYYY'), "
           "TO_CHAR(TO_DATE('17-12-2026', "
           "'DD/MM/YYYY'), 'YYYYMMDD'), TO_CHAR(TO_DATE('01/01/1500'), 'YYYY') FROM DUAL",
           "05/03/1999|20261217|1500"},
          // Written as Oracle holds a date: milliseconds rounded, then the fraction cut.
          {"SELECT TO_CHAR(TO_DATE('31/12/2026 23:59:59', 'DD/MM/YYYY HH24:MI:SS') + 0.9996 / 86400, "
           "'DD/MM/YYYY HH24:MI:SS'), TO_CHAR(TO_DATE('31/12/2026 23:59:59', "
           "'DD/MM/YYYY HH24:MI:SS') + 0.6 / 86400, 'DD/MM/YYYY HH24:MI:SS') FROM DUAL",
           "01/01/2027 00:00:00|31/12/2026 23:59:59"},
          {"SELECT TO_CHAR(TO_DATE('01/01/0001', 'DD/MM/YYYY') - 1, 'DD/MM/YYYY') FROM DUAL",
           "ERROR: ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
          {"SELECT CADASTRO FROM ZELTA_VEN.CLIENTE WHERE CODIGO = 2", "46373.60787037037"},
      });
  struct Fmt {
    const char* fmt;
    const char* text;
  } fmts[] = {
      {"DD/MM/YYYY", "17/12/2026"},
      {"DD/MM/YYYY HH24:MI:SS", "17/12/2026 14:35:20"},
      {"DD-MM-YYYY", "17-12-2026"},
      {"YYYY-MM-DD HH24:MI:SS", "2026-12-17 14:35:20"},
      {"HH24:MI", "14:35"},
      {"MM/YYYY", "12/2026"},
      {"YYYYMMDD", "20261217"},
      {"ddmmyyyy_hh24miss", "17122026_143520"},
      {"DD/MM/YYYY HH24:mi:ss", "17/12/2026 14:35:20"},
      {"HH24:Mi", "14:35"},
      {"DD/MM/RRRR", "17/12/2026"},
      {"DDMMYY", "171226"},
      {"FMDD \"de\" month \"de\" YYYY", "17 de dezembro de 2026"},
  };
  for (const Fmt& f : fmts) {
    SCOPED_TRACE(f.fmt);
    EXPECT_EQ(db.Run(std::string("SELECT TO_CHAR(SYSDATE, '") + f.fmt + "') FROM DUAL"), f.text);
    // Back through TO_DATE: the parts the model carries survive.
    EXPECT_EQ(db.Run(std::string("SELECT TO_CHAR(TO_DATE(:T, '") + f.fmt + "'), '" + f.fmt +
                         "') FROM DUAL",
                     {{"T", f.text}}),
              f.text);
  }
  EXPECT_EQ(db.Run("SELECT TO_CHAR(SYSDATE, 'DDD DY Mon Day') FROM DUAL"),
            "351 QUI Dez Quinta-Feira ");  // padded to the longest day name
  // A date bound where text is expected keeps only what the model shows.
  EXPECT_EQ(db.Run("SELECT TO_DATE(:D, 'DD/MM/YYYY') FROM DUAL",
                   {{"D", rtl::EncodeDateTime(2026, 12, 17, 18, 0, 0)}}),
            "46373");
}

TEST_F(DialectTest, StoredFunctionsReachTheHook) {
  RunCases(
      db,
      {
          {"SELECT ZELTA.pkg_erro.mensagem_erro('x'), QUANTIDADE_NOTAS_ROMANEIO(5), "
           "ZELTA_MAT.cnpj(NULL), ZELTA.PKG_ZELTA.GET_EMPRESA, pkg_zelta.get_no_insert FROM DUAL",
           "ZELTA.PKG_ERRO.MENSAGEM_ERRO|x|QUANTIDADE_NOTAS_ROMANEIO|5|ZELTA_MAT.CNPJ|NULL|"
           "ZELTA.PKG_ZELTA.GET_EMPRESA|PKG_ZELTA.GET_NO_INSERT"},
          {"SELECT NOME FROM ZELTA_VEN.CLIENTE WHERE ZELTA.PERMISSAO_EMPRESA(CODIGO) IS NOT NULL "
           "AND "
           "CODIGO = 1",
           "AÇOUGUE BOI GORDO"},
          {"SELECT ZELTA.pkg_erro.mensagem_erro(:M) FROM DUAL",
           "ERROR: ORA-20001: Cliente bloqueado"},
      },
      {{"M", "bloqueio"}});
}

// A stored function takes the values of each row wherever it stands: inside
// another call, in a subquery that reads the query around it, in a subquery
// in FROM, in GROUP BY, in the SET of an UPDATE.
TEST_F(DialectTest, StoredFunctionsTakeEachRowsValues) {
  RunCases(
      db,
      {
          {"SELECT CODIGO, ZELTA.PERMISSAO_EMPRESA(QUANTIDADE_NOTAS_ROMANEIO(CODIGO)) FROM "
           "ZELTA_VEN.CLIENTE ORDER BY CODIGO",
           "1|ZELTA.PERMISSAO_EMPRESA|QUANTIDADE_NOTAS_ROMANEIO|1;"
           "2|ZELTA.PERMISSAO_EMPRESA|QUANTIDADE_NOTAS_ROMANEIO|2;"
           "3|ZELTA.PERMISSAO_EMPRESA|QUANTIDADE_NOTAS_ROMANEIO|3"},
          {"SELECT P.NUMERO, (SELECT ZELTA_MAT.CNPJ(C.NOME) FROM DUAL) FROM ZELTA_VEN.PEDIDO "
           "P, ZELTA_VEN.CLIENTE C WHERE C.CODIGO = P.CLIENTE AND P.NUMERO = 12",
           "12|ZELTA_MAT.CNPJ|mercado ávila"},
          {"SELECT X.V FROM (SELECT QUANTIDADE_NOTAS_ROMANEIO(CODIGO) V FROM "
           "ZELTA_VEN.CLIENTE WHERE CODIGO < 3) X ORDER BY 1",
           "QUANTIDADE_NOTAS_ROMANEIO|1;QUANTIDADE_NOTAS_ROMANEIO|2"},
          {"SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO GROUP BY ZELTA_MAT.CNPJ(SITUACAO) ORDER BY 1",
           "1;2"},
          {"SELECT ZELTA_MAT.CNPJ(UPPER(:M) || '!') FROM DUAL", "ZELTA_MAT.CNPJ|BLOQUEIO!"},
          // The text of a placeholder in a literal stays text.
          {"SELECT ':ORA$C0$', ZELTA_MAT.CNPJ(':ORA$C0$') FROM DUAL",
           ":ORA$C0$|ZELTA_MAT.CNPJ|:ORA$C0$"},
          {"SELECT ZELTA_MAT.CNPJ(NOME || ':ORA$C0$') FROM ZELTA_VEN.CLIENTE WHERE CODIGO = 1",
           "ZELTA_MAT.CNPJ|AÇOUGUE BOI GORDO:ORA$C0$"},
      },
      {{"M", "bloqueio"}});
  db.Exec("UPDATE ZELTA_VEN.CLIENTE SET CIDADE = ZELTA_MAT.CNPJ(CODIGO) WHERE CODIGO = 2");
  EXPECT_EQ(db.Run("SELECT CIDADE FROM ZELTA_VEN.CLIENTE ORDER BY CODIGO"),
            "Goiânia;ZELTA_MAT.CNPJ|2;Anápolis");
}

// A stored function runs for the rows the query keeps, however they are chosen: on the server
// its arguments are gathered from the rows first, and a subquery among the conditions must
// narrow them as it narrows the rows, or each open would call it for the whole table.
TEST_F(DialectTest, StoredFunctionsRunOnlyForTheRowsTheConditionsKeep) {
  struct Caso {
    const char* sql;
    const char* linhas;
    std::vector<std::string> chamadas;
  };
  const Caso casos[] = {
      {"SELECT CODIGO, QUANTIDADE_NOTAS_ROMANEIO(CODIGO) FROM ZELTA_VEN.CLIENTE"
       " WHERE CODIGO IN (SELECT CLIENTE FROM ZELTA_VEN.PEDIDO WHERE NUMERO = 12)",
       "3|QUANTIDADE_NOTAS_ROMANEIO|3",
       {"QUANTIDADE_NOTAS_ROMANEIO|3"}},
      {"SELECT C.CODIGO, QUANTIDADE_NOTAS_ROMANEIO(C.CODIGO) FROM ZELTA_VEN.CLIENTE C"
       " WHERE EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P WHERE P.CLIENTE = C.CODIGO"
       " AND P.SITUACAO = 'C')",
       "1|QUANTIDADE_NOTAS_ROMANEIO|1",
       {"QUANTIDADE_NOTAS_ROMANEIO|1"}},
      // The subquery reads the query around the call's own: the rows are the same.
      {"SELECT P.NUMERO, (SELECT QUANTIDADE_NOTAS_ROMANEIO(C.CODIGO) FROM ZELTA_VEN.CLIENTE C"
       " WHERE C.CODIGO = P.CLIENTE AND EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO X"
       " WHERE X.NUMERO = P.NUMERO AND X.SITUACAO = 'A')) FROM ZELTA_VEN.PEDIDO P"
       " WHERE P.NUMERO IN (SELECT NUMERO FROM ZELTA_VEN.PEDIDO WHERE NUMERO >= 11)"
       " ORDER BY 1",
       "11|NULL;12|QUANTIDADE_NOTAS_ROMANEIO|3",
       {"QUANTIDADE_NOTAS_ROMANEIO|3"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    db.calls.clear();
    EXPECT_EQ(db.Run(c.sql), c.linhas);
    EXPECT_EQ(db.calls, c.chamadas);
  }
}

// A view kept apart (NO_MERGE) works each of its columns out once per row, however often the
// query around reads it: through a star and by name, twice by name, in a subquery of the row.
// Read once, or by columns that only read the row, the view gives the same rows either way.
TEST_F(DialectTest, AViewKeptApartCallsItsFunctionsOncePerRow) {
  struct Caso {
    std::string fora;    // the query around the view V (its columns, then FROM)
    std::string coluna;  // the view's column that works, X
    const char* linhas;
  };
  const std::string q = "QUANTIDADE_NOTAS_ROMANEIO(C.CODIGO)";
  const std::string s = "(SELECT ZELTA_MAT.CNPJ(C.CODIGO) FROM DUAL)";
  const Caso casos[] = {
      {"SELECT W.* FROM (SELECT V.* FROM # ) W WHERE W.X IS NOT NULL", q,
       "1|QUANTIDADE_NOTAS_ROMANEIO|1|Goiânia|12;2|QUANTIDADE_NOTAS_ROMANEIO|2|SEM|12;"
       "3|QUANTIDADE_NOTAS_ROMANEIO|3|Anápolis|12"},
      {"SELECT V.CODIGO, V.X, V.X FROM #", q,
       "1|QUANTIDADE_NOTAS_ROMANEIO|1|QUANTIDADE_NOTAS_ROMANEIO|1;"
       "2|QUANTIDADE_NOTAS_ROMANEIO|2|QUANTIDADE_NOTAS_ROMANEIO|2;"
       "3|QUANTIDADE_NOTAS_ROMANEIO|3|QUANTIDADE_NOTAS_ROMANEIO|3"},
      {"SELECT V.CODIGO, LENGTH(V.X), V.X FROM #", s,
       "1|16|ZELTA_MAT.CNPJ|1;2|16|ZELTA_MAT.CNPJ|2;3|16|ZELTA_MAT.CNPJ|3"},
      {"SELECT V.CODIGO, V.X FROM #", s,
       "1|ZELTA_MAT.CNPJ|1;2|ZELTA_MAT.CNPJ|2;3|ZELTA_MAT.CNPJ|3"},
      {"SELECT V.CODIGO, V.T, V.T, V.U, V.U + 1, V.X FROM #", q,
       "1|Goiânia|Goiânia|12|13|QUANTIDADE_NOTAS_ROMANEIO|1;"
       "2|SEM|SEM|12|13|QUANTIDADE_NOTAS_ROMANEIO|2;"
       "3|Anápolis|Anápolis|12|13|QUANTIDADE_NOTAS_ROMANEIO|3"},
  };
  for (const Caso& c : casos) {
    std::string sql = c.fora + " ORDER BY 1";
    sql.replace(sql.find('#'), 1,
                "(SELECT /*+ NO_MERGE */ C.CODIGO, " + c.coluna +
                    " X, NVL(C.CIDADE, 'SEM') T,"
                    " NVL((SELECT MAX(P.NUMERO) FROM ZELTA_VEN.PEDIDO P), 0) U"
                    " FROM ZELTA_VEN.CLIENTE C) V");
    SCOPED_TRACE(sql);
    db.calls.clear();
    EXPECT_EQ(db.Run(sql), c.linhas);
    EXPECT_EQ(db.calls.size(), 3u);
  }
}

TEST_F(DialectTest, DmlWithAliasesAndBoundValues) {
  const std::string evil = "x'; DROP TABLE ZELTA_VEN__CLIENTE; --";
  db.Exec("UPDATE ZELTA_VEN.CLIENTE SET NOME = :NOME WHERE CODIGO = :COD",
          {{"NOME", evil}, {"COD", 2}});
  EXPECT_EQ(db.Run("SELECT NOME FROM ZELTA_VEN.CLIENTE WHERE CODIGO = 2"), evil);
  EXPECT_EQ(db.Run("SELECT COUNT(*) FROM ZELTA_VEN.CLIENTE"), "3");
  db.Exec("DELETE ZELTA_VEN.PEDIDO P WHERE P.NUMERO = :N", {{"N", "12"}});
  db.Exec("UPDATE ZELTA_VEN.PEDIDO P SET P.VALOR = P.VALOR * 2, SITUACAO = 'X' WHERE NUMERO = 10");
  db.Exec("UPDATE zelta_ven.pedido SET valor = pedido.valor + 1 WHERE pedido.numero = 11");
  EXPECT_EQ(db.Run("SELECT NUMERO, VALOR, SITUACAO FROM ZELTA_VEN.PEDIDO ORDER BY 1"),
            "10|200.5|X;11|51|C");
}

TEST_F(DialectTest, DdlKeepsDeclaredTypesAndRunsTheOracleForms) {
  for (const char* ddl :
       {"CREATE GLOBAL TEMPORARY TABLE ZELTA.WORK_RECEBIMENTO (ID NUMBER(10), TXT VARCHAR2(10 "
        "CHAR)) ON COMMIT PRESERVE ROWS",
        "INSERT INTO ZELTA.WORK_RECEBIMENTO (ID, TXT) VALUES (1, 'a')",
        "DROP TABLE ZELTA.WORK_RECEBIMENTO CASCADE CONSTRAINTS PURGE",
        "CREATE TABLE ZELTA.WORK_RECEBIMENTO AS SELECT NUMERO, NVL(OBS, 'sem') OBS FROM "
        "ZELTA_VEN.PEDIDO",
        "ALTER TABLE ZELTA.WORK_RECEBIMENTO ADD (MARCA VARCHAR2(1) DEFAULT 'N')",
        "TRUNCATE TABLE ZELTA.WORK_RECEBIMENTO", "COMMENT ON TABLE ZELTA.WORK_RECEBIMENTO IS 'x'",
        "CREATE OR REPLACE VIEW ZELTA_VEN.V_PEDIDO AS SELECT P.*, C.NOME, 25 / 2 METADE FROM "
        "ZELTA_VEN.PEDIDO P, "
        "ZELTA_VEN.CLIENTE C WHERE C.CODIGO = P.CLIENTE",
        "DROP SEQUENCE ZELTA.SQ_LOG_ZELTA"})
    db.Exec(ddl);
  EXPECT_EQ(db.Run("SELECT COUNT(*) FROM ZELTA.WORK_RECEBIMENTO"), "0");
  EXPECT_EQ(db.Run("SELECT NOME, METADE FROM ZELTA_VEN.V_PEDIDO WHERE NUMERO = 11"),
            "AÇOUGUE BOI GORDO|12.5");
  EXPECT_EQ(db.Run("SELECT ZELTA.SQ_LOG_ZELTA.NEXTVAL FROM DUAL"),
            "ERROR: ORA-02289: sequence does not exist");
}

TEST(DialectSequences, AdvancePerSessionWithCurrvalOfTheSession) {
  SessionRunner a;
  SessionRunner b(&a.Db());
  a.Exec("CREATE TABLE ZELTA.LOG_ZELTA (ID NUMBER(10), TXT VARCHAR2(20))");
  a.Exec("CREATE SEQUENCE ZELTA.SQ_LOG_ZELTA START WITH 100");
  EXPECT_EQ(b.Run("SELECT ZELTA.SQ_LOG_ZELTA.CURRVAL FROM DUAL"),
            "ERROR: ORA-08002: sequence ZELTA.SQ_LOG_ZELTA.CURRVAL is not yet defined in this "
            "session");
  a.Exec("INSERT INTO ZELTA.LOG_ZELTA (ID, TXT) VALUES (ZELTA.SQ_LOG_ZELTA.NEXTVAL, 'a')");
  EXPECT_EQ(a.Run("SELECT zelta.sq_log_zelta.currval, SQ_LOG_ZELTA.NEXTVAL FROM DUAL"), "100|101");
  EXPECT_EQ(b.Run("SELECT ZELTA.SQ_LOG_ZELTA.NEXTVAL FROM DUAL"), "102");
  EXPECT_EQ(a.Run("SELECT ZELTA.SQ_LOG_ZELTA.CURRVAL FROM DUAL"), "101");
  EXPECT_EQ(a.Run("SELECT ZELTA.SQ_NAO_EXISTE.NEXTVAL FROM DUAL"),
            "ERROR: ORA-02289: sequence does not exist");
  EXPECT_EQ(a.Run("SELECT ID FROM ZELTA.LOG_ZELTA"), "100");
}

// The sequence statements stay prepared on the connection: each row of one
// statement, a sequence made again, a change of the schema and a rollback
// still give the values the sequence holds.
TEST(DialectSequences, KeepTheirValuesAcrossRowsDdlAndRollback) {
  SessionRunner a;
  SessionRunner b(&a.Db());
  a.Exec("CREATE TABLE ZELTA.LOG_ZELTA (ID NUMBER(10), TXT VARCHAR2(20))");
  a.Exec("CREATE SEQUENCE ZELTA.SQ_LOG_ZELTA");
  a.Exec(
      "INSERT INTO ZELTA.LOG_ZELTA (ID, TXT) SELECT ZELTA.SQ_LOG_ZELTA.NEXTVAL, T.TXT FROM "
      "(SELECT 'a' TXT FROM DUAL UNION ALL SELECT 'b' FROM DUAL UNION ALL "
      "SELECT 'c' FROM DUAL) T");
  EXPECT_EQ(a.Run("SELECT ID, TXT FROM ZELTA.LOG_ZELTA ORDER BY ID"), "1|a;2|b;3|c");
  a.Exec("DROP SEQUENCE ZELTA.SQ_LOG_ZELTA");
  EXPECT_EQ(a.Run("SELECT ZELTA.SQ_LOG_ZELTA.NEXTVAL FROM DUAL"),
            "ERROR: ORA-02289: sequence does not exist");
  a.Exec("CREATE SEQUENCE ZELTA.SQ_LOG_ZELTA START WITH 50 INCREMENT BY 10");
  a.Exec("CREATE TABLE ZELTA.LOG_OUTRO (ID NUMBER(10))");
  EXPECT_EQ(a.Run("SELECT ZELTA.SQ_LOG_ZELTA.NEXTVAL FROM DUAL"), "50");
  EXPECT_EQ(b.Run("SELECT ZELTA.SQ_LOG_ZELTA.NEXTVAL FROM DUAL"), "60");
  a.Db().StartTransaction();
  EXPECT_EQ(a.Run("SELECT ZELTA.SQ_LOG_ZELTA.NEXTVAL FROM DUAL"), "70");
  a.Db().Rollback();
  EXPECT_EQ(b.Run("SELECT ZELTA.SQ_LOG_ZELTA.NEXTVAL FROM DUAL"), "80");
  EXPECT_EQ(a.Run("SELECT ZELTA.SQ_LOG_ZELTA.NEXTVAL FROM DUAL"), "90");
  EXPECT_EQ(a.Run("SELECT ZELTA.SQ_LOG_ZELTA.CURRVAL FROM DUAL"), "90");
}

// The database users answer ALL_USERS, also outer-joined the Oracle way; before the host's
// user table exists the view is empty or refused, never wrong.
TEST_F(DialectTest, AllUsersListsTheDatabaseUsers) {
  for (const char* sql :
       {"CREATE TABLE ZELTA.USUARIO_BANCO (USERNAME VARCHAR2(30) PRIMARY KEY, "
        "SALT VARCHAR2(64), HASH_SENHA VARCHAR2(128), ITERACOES NUMBER(10), ATIVO NUMBER(1))",
        "INSERT INTO ZELTA.USUARIO_BANCO (USERNAME, ATIVO) VALUES ('MSILVA', 1)",
        "INSERT INTO ZELTA.USUARIO_BANCO (USERNAME, ATIVO) VALUES ('JSOUZA', 0)",
        "CREATE TABLE ZELTA_VEN.NOTA_USUARIO (ID NUMBER(10), CRIADOR VARCHAR2(30))",
        "INSERT INTO ZELTA_VEN.NOTA_USUARIO (ID, CRIADOR) VALUES (1, 'MSILVA')",
        "INSERT INTO ZELTA_VEN.NOTA_USUARIO (ID, CRIADOR) VALUES (2, 'ANTIGO')"})
    db.Exec(sql);
  RunCases(db, {
                   {"SELECT USERNAME FROM ALL_USERS ORDER BY USERNAME", "JSOUZA;MSILVA"},
                   {"SELECT N.ID, ALL_USERS.USERNAME FROM ZELTA_VEN.NOTA_USUARIO N, ALL_USERS "
                    "WHERE ALL_USERS.USERNAME(+) = N.CRIADOR ORDER BY N.ID",
                    "1|MSILVA;2|NULL"},
               });
}
