// The pure half of the Oracle dialect: statement kinds, bind scanning and
// anonymous blocks broken into steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <time.h>

#include "platform/data/OracleDialect.h"
#include "platform/data/PlsqlBlock.h"
#include "platform/rtl/Exceptions.h"

using namespace data;

namespace {

// Processor time of this thread, in milliseconds: the machine's load does not count.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The filter's list query with a written criterion, as the filter wraps it.
std::string NoFiltro(const std::string& criterio) {
  return "SELECT * FROM ( SELECT CODIGO, NOME FROM ZELTA.TESTE_CLIENTE) X where (" + criterio + ")";
}

std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += (s.empty() ? "" : ",") + x;
  return s;
}

}  // namespace

TEST(DialectParams, ScanSkipsLiteralsCommentsAssignmentAndEscapedColons) {
  struct Case {
    const char* sql;
    const char* params;
  } cases[] = {
      {"SELECT :a, :B, :a FROM DUAL WHERE X = :c", "A,B,C"},
      {"BEGIN :x := ZELTA.PKG.F(:y); :x2:=1; END;", "X,Y,X2"},
      {"SELECT ':no', \"COL:no\" FROM T -- :no\n WHERE X = :SIM /* :no */", "SIM"},
      {"SELECT TO_CHAR(D, 'HH24:MI:SS') FROM T WHERE A = :1", "1"},
      {"SELECT 'a::b' FROM T WHERE A::B = 1 AND C=:C", "C"},
      {"SELECT 'it''s :no' FROM T WHERE N = :Nome_Cliente", "NOME_CLIENTE"},
  };
  for (const auto& c : cases) EXPECT_EQ(Join(ScanParams(c.sql)), c.params) << c.sql;
  EXPECT_THROW(ScanParams("SELECT 'open FROM DUAL"), rtl::Exception);
}

TEST(DialectTranslate, StatementKindsAndSpecialForms) {
  struct Case {
    const char* sql;
    StatementKind kind;
    const char* out;  // expected sql, or nullptr to skip
  } cases[] = {
      {"COMMIT", StatementKind::Commit, "COMMIT"},
      {"rollback", StatementKind::Rollback, "ROLLBACK"},
      {"SET ROLE ZELTA_USER IDENTIFIED BY :SENHA", StatementKind::SetRole, nullptr},
      {"LOCK TABLE zelta_ven.pedido IN EXCLUSIVE MODE", StatementKind::LockTable,
       "ZELTA_VEN__PEDIDO"},
      {"BEGIN NULL; END;", StatementKind::Block, "BEGIN NULL; END;"},
      {"select 1 from zelta.dual", StatementKind::Select, "select 1 from DUAL"},
      {"(SELECT 1 FROM DUAL)", StatementKind::Select, nullptr},
      {"ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'", StatementKind::Ddl, "SELECT 1 WHERE 0"},
      {"DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :K", StatementKind::Dml,
       "DELETE FROM ZELTA__CLAUSULA_IN AS CLAUSULA_IN WHERE CHAVE = :K"},
      {"UPDATE zelta_fin.titulo_receber tr SET tr.linha = :L, OBS = 'x' WHERE tr.id = :ID",
       StatementKind::Dml,
       "UPDATE ZELTA_FIN__TITULO_RECEBER AS tr SET linha = :L,OBS = 'x' WHERE tr.id = :ID"},
      {"CREATE SEQUENCE ZELTA.SQ_LOG START WITH 5 INCREMENT BY 2", StatementKind::Ddl,
       "INSERT INTO ORA_SEQUENCE (NAME, LAST_VALUE, INCREMENT_BY) VALUES ('ZELTA__SQ_LOG', 3, 2)"},
      {"SELECT X.CODIGO FROM ZELTA_FIN.TITULO X", StatementKind::Select,
       "SELECT X.CODIGO FROM ZELTA_FIN__TITULO X"},
      {"select zelta_acad.aluno.nome from Zelta_Acad.aluno", StatementKind::Select,
       "select ALUNO.NOME from ZELTA_ACAD__ALUNO ALUNO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    Translation t = TranslateStatement(c.sql);
    EXPECT_EQ(t.kind, c.kind);
    if (c.out) {
      EXPECT_EQ(t.sql, c.out);
    }
  }
  for (const char* bad :
       {"MERGE INTO ZELTA.T USING DUAL ON (1 = 1) WHEN MATCHED THEN UPDATE SET A = 1",
        "SELECT * FROM TABLE(:X)", "SELECT A FROM T WHERE X = 1 OR ROWNUM < 5",
        "SELECT (1 FROM DUAL"})
    EXPECT_THROW(TranslateStatement(bad), rtl::Exception) << bad;
}

TEST(DialectTranslate, CacheReturnsTheSameTranslation) {
  OracleDialect d;
  Translation a = d.Translate("SELECT NOME FROM ZELTA_VEN.CLIENTE WHERE CODIGO = :c");
  for (int i = 0; i < 100; ++i) d.Translate("SELECT " + std::to_string(i) + " FROM DUAL");
  EXPECT_EQ(d.CachedCount(), 101u);
  Translation b = d.Translate("SELECT NOME FROM ZELTA_VEN.CLIENTE WHERE CODIGO = :c");
  EXPECT_EQ(d.CachedCount(), 101u);
  EXPECT_EQ(a.sql, b.sql);
  EXPECT_EQ(a.sql, "SELECT NOME FROM ZELTA_VEN__CLIENTE CLIENTE WHERE CODIGO = :C");
  EXPECT_EQ(Join(a.params), "C");
}

// Statements built at run time (a value written into the text) do not grow
// the cache for the session's life.
TEST(DialectTranslate, CacheIsBounded) {
  OracleDialect d;
  for (int i = 0; i < 5000; ++i) {
    EXPECT_EQ(d.Translate("SELECT " + std::to_string(i) + " FROM DUAL").sql,
              "SELECT " + std::to_string(i) + " FROM DUAL");
    ASSERT_LE(d.CachedCount(), OracleDialect::kMaxCached);
  }
}

// Deep nesting ends in a clear error instead of exhausting the stack.
TEST(DialectTranslate, NestingHasALimit) {
  auto nested = [](int depth, const char* inner) {
    return "SELECT " + std::string(static_cast<size_t>(depth), '(') + inner +
           std::string(static_cast<size_t>(depth), ')') + " FROM DUAL";
  };
  EXPECT_NO_THROW(TranslateStatement(nested(kMaxNesting, "1")));
  for (int depth : {kMaxNesting + 1, 4000, 100000}) {
    SCOPED_TRACE(depth);
    try {
      TranslateStatement(nested(depth, "1"));
      ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Comando SQL com mais de 200 níveis de parênteses");
    }
    EXPECT_THROW(TranslateStatement(std::string(static_cast<size_t>(depth), '(')), rtl::Exception);
  }
}

// Text that is flat but that the translation nests, one level per repetition: chains such as
// 1 + 1 || 1 + 1 || ... (each chain a call inside the next), CASE inside CASE. The walks of the
// tree are recursive, so past a bound the statement is refused in Portuguese, on either engine,
// at once, however long the text (5,968 chains once overflowed the host's stack on the server).
TEST(DialectTranslate, FlatTextThatNestsHasALimitToo) {
  auto repete = [](int vezes, const std::string& abre, const std::string& meio,
                   const std::string& fecha) {
    std::string s;
    for (int i = 0; i < vezes; ++i) s += abre;
    s += meio;
    for (int i = 0; i < vezes; ++i) s += fecha;
    return s;
  };
  auto cadeias = [&](int vezes) {
    return NoFiltro("(" + repete(vezes, "", "1", " + 1 || 1") + ") = 'x'");
  };
  auto casos = [&](int vezes, const char* operacao) {
    return NoFiltro(repete(vezes, std::string("'a' ") + operacao + " CASE WHEN CODIGO = 1 THEN ",
                           "'b'", " END") +
                    " = 'x'");
  };
  const std::string cadeiasDemais =
      "Comando SQL com mais de " + std::to_string(kMaxTranslatedNesting) +
      " níveis de expressões aninhadas";
  const std::string casosDemais =
      "Comando SQL com mais de " + std::to_string(kMaxNesting) + " níveis de parênteses e CASE";
  struct Caso {
    std::string sql;
    const char* refusal;  // nullptr: translates
  } casos_[] = {
      {cadeias(kMaxTranslatedNesting - 2), nullptr},
      {cadeias(kMaxTranslatedNesting + 1), cadeiasDemais.c_str()},
      {cadeias(5968), cadeiasDemais.c_str()},
      {cadeias(20000), cadeiasDemais.c_str()},
      {casos(kMaxNesting - 1, "||"), nullptr},
      {casos(kMaxNesting + 1, "||"), casosDemais.c_str()},
      {casos(5000, "||"), casosDemais.c_str()},
      {casos(5000, "/"), casosDemais.c_str()},
  };
  for (const Caso& c : casos_) {
    for (DialectTarget alvo : {DialectTarget::Postgres, DialectTarget::Sqlite}) {
      SCOPED_TRACE(c.sql.substr(0, 60) + "... (" + std::to_string(c.sql.size()) + " bytes, " +
                   (alvo == DialectTarget::Postgres ? "server)" : "embedded)"));
      const double inicio = CpuMs();
      try {
        EXPECT_EQ(TranslateStatement(c.sql, alvo).kind, StatementKind::Select);
        EXPECT_EQ(c.refusal, nullptr) << "translated";
      } catch (const rtl::Exception& e) {
        ASSERT_NE(c.refusal, nullptr) << e.Message();
        EXPECT_EQ(e.Message(), c.refusal);
      }
      EXPECT_LT(CpuMs() - inicio, 500);
    }
  }
}

TEST(DialectTranslate, IdentifiersFromTablesAreValidated) {
  for (const char* ok : {"ZELTA.SQ_PEDIDO", "SQ_X", "zelta_ven.sq_item#1"})
    EXPECT_TRUE(IsValidIdentifier(ok)) << ok;
  for (const char* bad :
       {"", "SQ_X.NEXTVAL FROM DUAL; DROP TABLE T", "A..B", "1ABC", "A B", "X'", "ZELTA.", ".X"})
    EXPECT_FALSE(IsValidIdentifier(bad)) << bad;
}

namespace {

std::string Describe(const std::vector<BlockStep>& steps) {
  std::string s;
  for (const BlockStep& st : steps) {
    static const char* const kinds[] = {"Call",     "Assign", "Sql",  "Commit",
                                        "Rollback", "Null",   "Raise"};
    s += s.empty() ? "" : " | ";
    if (st.onError) s += "!";
    s += kinds[static_cast<int>(st.kind)];
    if (!st.target.empty()) s += " " + st.target + " :=";
    if (!st.routine.empty()) s += " " + st.routine;
    if (!st.sql.empty()) s += " [" + st.sql + "]";
    for (const BlockArg& a : st.args) {
      s += " (";
      if (!a.name.empty()) s += a.name + "=>";
      s += a.kind == BlockArg::Kind::Bind ? ":" + a.bind : a.expr;
      s += ")";
    }
  }
  return s;
}

}  // namespace

TEST(DialectBlock, StepsOfTheBlocksTheModulesWrite) {
  struct Case {
    const char* block;
    const char* steps;
  } cases[] = {
      {"BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); END;",
       "Call ZELTA.PKG_ZELTA.SET_EMPRESA (:EMPRESA)"},
      {"begin :r := zelta.pkg_zelta.get_empresa; end;", "Assign R := ZELTA.PKG_ZELTA.GET_EMPRESA"},
      {"BEGIN :n := SO_NUMERO(:texto); END;", "Assign N := SO_NUMERO (:TEXTO)"},
      {"BEGIN :d := SYSDATE - 1; END;", "Assign D := (SYSDATE - 1)"},
      {"BEGIN\n  pkg.p(p_a => :a, p_b => 'x'';y', p_c => f(1, 2));\n  COMMIT;\nEND;",
       "Call PKG.P (P_A=>:A) (P_B=>'x'';y') (P_C=>f(1, 2)) | Commit"},
      {"BEGIN ZELTA.SET_NLS_PARAMETERS; UPDATE ZELTA.T SET A = :A -- :=\n WHERE B = ';'; NULL; "
       "END;",
       "Call ZELTA.SET_NLS_PARAMETERS | Sql [UPDATE ZELTA.T SET A = :A -- :=\n WHERE B = ';'] | "
       "Null"},
      {"BEGIN ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE; DELETE FROM ZELTA_VEN.ITEM WHERE ID = :ID; "
       "ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE; EXCEPTION WHEN OTHERS THEN "
       "ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE; RAISE; END;",
       "Call ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE | Sql [DELETE FROM ZELTA_VEN.ITEM WHERE ID = "
       ":ID] | Call ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE | !Call "
       "ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE | !Raise"},
      {"BEGIN LOCK TABLE ZELTA.T IN EXCLUSIVE MODE; ROLLBACK; END;\n/",
       "Sql [LOCK TABLE ZELTA.T IN EXCLUSIVE MODE] | Rollback"},
      {"DECLARE BEGIN ZELTA.P(); EXCEPTION WHEN OTHERS THEN NULL; END;", "Call ZELTA.P | !Null"},
      {"DECLARE\n  v_total NUMBER(15,2) := ZELTA_VEN.VALOR_PEDIDO(:pedido);\n  v_data DATE;\n"
       "BEGIN\n  SELECT MAX(DATA) INTO v_data FROM ZELTA_VEN.PEDIDO P WHERE P.ID = :pedido;\n"
       "  ZELTA_VEN.PKG_PEDIDO.COMISSAO(p_valor => v_total, p_data => v_data, p_x => x.v_data);\n"
       "  UPDATE T SET A = v_total;\nEND;",
       "Assign V_TOTAL := ZELTA_VEN.VALOR_PEDIDO (:PEDIDO) | Assign V_DATA := ((SELECT MAX(DATA) "
       "FROM ZELTA_VEN.PEDIDO P WHERE P.ID = :pedido)) | Call ZELTA_VEN.PKG_PEDIDO.COMISSAO "
       "(P_VALOR=>:V_TOTAL) (P_DATA=>:V_DATA) (P_X=>x.v_data) | Sql [UPDATE T SET A = :V_TOTAL]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    EXPECT_EQ(Describe(ParseBlock(c.block)), c.steps);
  }
}

TEST(DialectBlock, ControlFlowIsRefusedWithItsName) {
  struct Case {
    const char* block;
    const char* word;
  } cases[] = {
      {"BEGIN IF :a = 1 THEN NULL; END IF; END;", "IF"},
      {"BEGIN FOR r IN (SELECT 1 FROM DUAL) LOOP NULL; END LOOP; END;", "FOR"},
      {"BEGIN BEGIN NULL; END; END;", "BEGIN"},
      {"DECLARE CURSOR c IS SELECT 1 FROM DUAL; BEGIN NULL; END;", "CURSOR"},
      {"BEGIN SELECT A, B INTO :A, :B FROM T; END;", "several"},
      {"BEGIN NULL; EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END;", "WHEN OTHERS"},
      {"BEGIN RAISE; END;", "RAISE"},
      {"BEGIN NULL; NULL END;", "';'"},
      {"BEGIN NULL;", "END"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    try {
      ParseBlock(c.block);
      ADD_FAILURE() << "accepted";
    } catch (const rtl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.word), std::string::npos) << e.what();
    }
  }
}

// What the server text says that the rows do not show: lock modes, bounds a
// sequence cannot take, row locks the server refuses with aggregates.
TEST(DialectServer, LocksSequencesAndNamesInTheServersForm) {
  struct Case {
    const char* sql;
    const char* out;
  } cases[] = {
      {"LOCK TABLE zelta_ven.pedido IN SHARE UPDATE MODE NOWAIT",
       "LOCK TABLE ZELTA_VEN.PEDIDO IN ROW SHARE MODE NOWAIT"},
      {"LOCK TABLE zelta_ven.pedido IN EXCLUSIVE MODE WAIT 5",
       "LOCK TABLE ZELTA_VEN.PEDIDO IN EXCLUSIVE MODE"},
      {"CREATE SEQUENCE ZELTA.SQ_X START WITH 5 INCREMENT BY 2 MAXVALUE "
       "9999999999999999999999999999 NOCACHE NOCYCLE",
       "CREATE SEQUENCE ZELTA.SQ_X INCREMENT BY 2 START WITH 5"},
      {"SELECT * FROM (SELECT 1 FROM DUAL) WHERE ROWNUM = 1",
       "SELECT * FROM(SELECT 1 FROM zelta_ora.dual) ORA$DT1 LIMIT 1"},
      {"SELECT A FROM ZELTA.T T FOR UPDATE OF T.A NOWAIT",
       "SELECT A FROM ZELTA.T T FOR UPDATE OF T NOWAIT"},
      {"SELECT DISTINCT A FROM ZELTA.T FOR UPDATE", "SELECT DISTINCT A FROM ZELTA.T"},
      // Oracle's order of nulls goes before the lock clause.
      {"SELECT A FROM ZELTA.T ORDER BY A, B DESC FOR UPDATE",
       "SELECT A FROM ZELTA.T ORDER BY A NULLS LAST,B DESC NULLS FIRST FOR UPDATE"},
      {"CREATE INDEX ZELTA.IX ON ZELTA.T (A)", "CREATE INDEX IX ON ZELTA.T(A)"},
      {"ALTER TABLE ZELTA.T ADD B NUMBER(10)",
       "ALTER TABLE ZELTA.T ADD B bigint CONSTRAINT \"ora_01438_b\" CHECK ( B > - 10000000000 AND "
       "B < "
       "10000000000 )"},
      {"ALTER TABLE ZELTA.T ADD B NUMBER(19)", "ALTER TABLE ZELTA.T ADD B numeric(19)"},
      {"ALTER TABLE ZELTA.T ADD B NUMBER(10,2)", "ALTER TABLE ZELTA.T ADD B numeric(10,2)"},
      {"ALTER TABLE ZELTA.T ADD (C VARCHAR2(5))", "ALTER TABLE ZELTA.T ADD COLUMN C varchar"},
      {"SELECT \"CODIGO\", \"valido\" FROM ZELTA.T WHERE ROWID = :R",
       "SELECT \"codigo\",\"valido\" FROM ZELTA.T WHERE ctid = :R"},
      {"SELECT * FROM (SELECT NOME \"Nome\" FROM ZELTA.T) WHERE UPPER(\"NOME\") = UPPER(\"\")",
       "SELECT * FROM(SELECT NOME \"nome\" FROM ZELTA.T) ORA$DT1 WHERE zelta_ora.upper(\"nome\") = "
       "zelta_ora.upper('')"},
      // An ON clause reads only the tables of its own join expression there.
      {"SELECT N.X FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C, ZELTA_VEN.PEDIDO P, "
       "ZELTA_VEN.ITEM I WHERE C.X = N.X AND P.Y(+) = N.Y AND I.Z(+) = P.Z AND I.W(+) = C.W",
       "SELECT N.X FROM ZELTA_MAT.NOTA_SAIDA N CROSS JOIN ZELTA_FIN.CLIENTE C LEFT JOIN "
       "ZELTA_VEN.PEDIDO P ON P.Y = N.Y LEFT JOIN ZELTA_VEN.ITEM I ON I.Z = P.Z AND I.W = C.W "
       "WHERE C.X = N.X"},
      {"SELECT N.X FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C, ZELTA_VEN.PEDIDO P "
       "WHERE C.X = N.X AND P.Y(+) = N.Y",
       "SELECT N.X FROM ZELTA_MAT.NOTA_SAIDA N LEFT JOIN ZELTA_VEN.PEDIDO P ON P.Y = N.Y,"
       "ZELTA_FIN.CLIENTE C WHERE C.X = N.X"},
      {"SELECT DISTINCT A, NULL FROM ZELTA.T UNION ALL SELECT 1, B FROM ZELTA.U",
       "SELECT A,NULL FROM ZELTA.T GROUP BY 1 UNION ALL SELECT 1,B FROM ZELTA.U"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TranslateStatement(c.sql, DialectTarget::Postgres).sql, c.out) << c.sql;
  EXPECT_THROW(TranslateStatement("LOCK TABLE ZELTA.T IN SOME MODE", DialectTarget::Postgres),
               rtl::Exception);
  // An outer join with no select list before FROM.
  for (DialectTarget target : {DialectTarget::Sqlite, DialectTarget::Postgres})
    EXPECT_THROW(TranslateStatement("FROM A, B WHERE A.X(+) = B.Y", target), rtl::Exception);
  // TABLE() stands as a call worked out before the statement runs, aliased as the server
  // wants a derived table; arguments on the query's columns cannot be worked out before.
  Translation tf = TranslateStatement("SELECT * FROM TABLE(ZELTA.PKG.F(1, :B)) WHERE X = 1",
                                      DialectTarget::Postgres);
  EXPECT_EQ(tf.sql, "SELECT * FROM :ORA$C0$ F WHERE X = 1");
  ASSERT_EQ(tf.calls.size(), 1u);
  EXPECT_TRUE(tf.calls[0].table);
  EXPECT_EQ(tf.calls[0].routine, "ZELTA.PKG.F");
  EXPECT_EQ(tf.tableFunctions, std::vector<std::string>{"ZELTA.PKG.F"});
  EXPECT_THROW(TranslateStatement("SELECT * FROM ZELTA.T A, TABLE(ZELTA.PKG.F(A.X)) B",
                                  DialectTarget::Postgres),
               rtl::Exception);
}

// The translator's own marks (placeholders of calls, the row counter, aliases
// of derived tables) written in a statement are refused on both engines; the
// same letters in a literal are text.
TEST(DialectTranslate, OwnMarksFromOutsideAreRefused) {
  const char* forged[] = {
      "SELECT D(), :ORA$C5$ FROM DUAL",
      "D():ORA$C$",
      "SELECT D(:ORA$C0$) FROM DUAL",
      "SELECT :ora$c99999999999999999999$ FROM DUAL",
      "SELECT :ORA$RUN$, ROWNUM FROM DUAL",
      "SELECT * FROM (SELECT 1 FROM DUAL) ORA$DT1",
      "UPDATE ZELTA.T SET A = :ORA$CACHE$",
  };
  for (DialectTarget target : {DialectTarget::Sqlite, DialectTarget::Postgres})
    for (const char* sql : forged)
      EXPECT_THROW(TranslateStatement(sql, target), rtl::Exception) << sql;
  Translation t =
      TranslateStatement("SELECT ':ORA$C0$', D(1) FROM DUAL", DialectTarget::Postgres);
  ASSERT_EQ(t.calls.size(), 1u);
  EXPECT_EQ(t.sql, "SELECT ':ORA$C0$',:ORA$C0$ FROM zelta_ora.dual");
}

// A parenthesised expression mixing || and + (Oracle reads them left to right, at one
// precedence) translates in time linear in its terms for either engine: it used to take time
// exponential in them for the server, 15 s at 13 terms, so a short written criterion froze the
// host. The nested result is right for a short one, and a long one is no slower per term.
TEST(DialectTranslate, ConcatenationMixedWithSumsTranslatesInLinearTime) {
  EXPECT_EQ(
      TranslateStatement(NoFiltro("(NOME || 'a' + 1 || 'b') = 'x'"), DialectTarget::Postgres).sql,
      "SELECT * FROM(SELECT CODIGO,NOME FROM ZELTA.TESTE_CLIENTE) X where((zelta_ora.cat("
      "zelta_ora.txt(zelta_ora.cat(zelta_ora.txt(NOME),zelta_ora.txt('a')) + 1),"
      "zelta_ora.txt('b'))) = 'x')");
  EXPECT_EQ(TranslateStatement(NoFiltro("(NOME || 'a' + 1 || 'b') = 'x'")).sql,
            "SELECT * FROM(SELECT CODIGO,NOME FROM ZELTA__TESTE_CLIENTE TESTE_CLIENTE) X where(("
            "ORA_CONCAT(ORA_CONCAT(NOME,'a') + 1,'b')) = 'x')");
  std::string expressao = "NOME";
  for (int termo = 1; termo < 1000; ++termo) expressao += termo % 2 ? " || 'a'" : " + 1";
  const std::string sql = NoFiltro("(" + expressao + ") = 'x'");
  for (DialectTarget alvo : {DialectTarget::Postgres, DialectTarget::Sqlite}) {
    // The best of three runs: a quadratic translation stays far above the bound in every run,
    // while a busy machine only slows one now and then.
    double gasto = 1e9;
    for (int vez = 0; vez < 3; ++vez) {
      const double inicio = CpuMs();
      const Translation t = TranslateStatement(sql, alvo);
      gasto = std::min(gasto, CpuMs() - inicio);
      EXPECT_EQ(t.kind, StatementKind::Select);
    }
    EXPECT_LT(gasto, 50) << (alvo == DialectTarget::Postgres ? "server" : "embedded");
  }
}

// DECODE is a CASE on the server, which compares its expression once per search value: nested,
// that text grew as a power of the depth (a 300-character criterion made a statement of a
// hundred megabytes). With searches that cannot be NULL the expression stands once, and beyond
// a bound of repeated text the statement is refused with a message; either way quickly.
TEST(DialectTranslate, NestedDecodesStayBoundedOnTheServer) {
  auto aninhado = [](const char* busca1, const char* busca2, int niveis) {
    std::string e = "CODIGO";
    for (int i = 0; i < niveis; ++i) e = "DECODE(" + e + ", " + busca1 + ", 2, " + busca2 + ", 4)";
    return NoFiltro(e + " = 2");
  };
  const double inicio = CpuMs();
  const Translation literais =
      TranslateStatement(aninhado("1", "'x'", 40), DialectTarget::Postgres);
  EXPECT_LT(literais.sql.size(), 4000u) << "the expression is compared once per level";
  // The innermost DECODE compares its column once per search; the forty around it compare
  // their DECODE once each.
  size_t vezes = 0;
  for (size_t at = literais.sql.find("CODIGO", literais.sql.find("CODIGO,NOME") + 11);
       at != std::string::npos; at = literais.sql.find("CODIGO", at + 1))
    ++vezes;
  EXPECT_EQ(vezes, 2u) << literais.sql;
  try {
    TranslateStatement(aninhado(":A", ":B", 40), DialectTarget::Postgres);
    ADD_FAILURE() << "forty nested DECODEs over binds translated";
  } catch (const rtl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("complexo demais"), std::string::npos) << e.what();
  }
  // A DECODE over a bind still treats NULL as matching NULL, a few levels deep.
  const Translation binds = TranslateStatement(aninhado(":A", ":B", 3), DialectTarget::Postgres);
  EXPECT_NE(binds.sql.find("IS NOT DISTINCT FROM"), std::string::npos) << binds.sql;
  EXPECT_LT(CpuMs() - inicio, 200);
}
