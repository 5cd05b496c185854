#include <gtest/gtest.h>

#include "hostdb/schema/Schema.h"
#include "hostdb/standins/Sql.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::HostDatabaseTest;

TEST(SchemaTest, CreatesEveryObjectOnceAndOnlyTheMissingOnesLater) {
  data::TDatabase db;
  testsupport::UseScratchDatabase(db.Params());
  db.Open();
  int all = static_cast<int>(hostdb::AllSchemaObjects().size());
  EXPECT_EQ(hostdb::CreateSchema(db), all);
  EXPECT_EQ(hostdb::CreateSchema(db), 0);

  // A database made before a table existed receives just that table.
  db.Execute("DROP TABLE ZELTA.CLAUSULA_IN");
  hostdb::Exec(db, "DELETE FROM ZELTA.HOSTDB_OBJETO WHERE NOME = 'ZELTA.CLAUSULA_IN'");
  EXPECT_EQ(hostdb::CreateSchema(db), 1);
  EXPECT_EQ(hostdb::Scalar(db, "SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN").AsInteger(), 0);
}

// An older build made the key lists an ordinary table, which every session shared: the
// database it made gets them as each session's own, without the rows left there.
TEST(SchemaTest, AnOlderBuildsSharedKeyListsBecomeEachSessionsOwn) {
  data::TDatabase db;
  testsupport::UseScratchDatabase(db.Params());
  db.Open();
  hostdb::CreateSchema(db);
  db.Execute("DROP TABLE ZELTA.CLAUSULA_IN");
  db.Execute(
      "CREATE TABLE ZELTA.CLAUSULA_IN (CHAVE NUMBER(10) NOT NULL, NUMERO NUMBER, DATA DATE,"
      " CARACTER VARCHAR2(4000))");
  hostdb::Exec(db, "DELETE FROM ZELTA.HOSTDB_OBJETO WHERE NOME LIKE 'ZELTA.CLAUSULA_IN#%'");
  auto outra = db.OpenSecondConnection();
  hostdb::Exec(*outra, "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1)");

  EXPECT_EQ(hostdb::CreateSchema(db), 1);
  EXPECT_EQ(hostdb::Scalar(db, "SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN").AsInteger(), 0);
  hostdb::Exec(db, "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 2)");
  auto nova = db.OpenSecondConnection();
  EXPECT_EQ(hostdb::Scalar(*nova, "SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN").AsInteger(), 0);
  EXPECT_EQ(hostdb::CreateSchema(db), 0);
}

TEST(SchemaTest, ObjectNamesAreUniqueAndMatchTheirStatements) {
  std::set<std::string> names;
  for (const auto& o : hostdb::AllSchemaObjects()) {
    EXPECT_TRUE(names.insert(std::string(o.name)).second) << o.name;
    if (o.ddl.find(" RENAME COLUMN ") != std::string_view::npos) {
      // A column renamed since an older build: "<table>.<new name>#RENOMEADA".
      const std::string nome(o.name);
      const size_t ponto = nome.rfind('.');
      const std::string novo = nome.substr(ponto + 1, nome.find('#') - ponto - 1);
      EXPECT_EQ(o.ddl.find("ALTER TABLE " + nome.substr(0, ponto) + " RENAME COLUMN "), 0u)
          << o.name;
      EXPECT_TRUE(nome.ends_with("#RENOMEADA") && o.ddl.ends_with(" TO " + novo)) << o.name;
      continue;
    }
    if (o.ddl.starts_with("ALTER TABLE")) {
      // A column added to a table of an older build: "<table>.<column>".
      const std::string nome(o.name);
      const size_t ponto = nome.rfind('.');
      EXPECT_EQ(o.ddl.find("ALTER TABLE " + nome.substr(0, ponto) + " ADD " +
                           nome.substr(ponto + 1) + " "),
                0u)
          << o.name;
      continue;
    }
    if (std::string(o.name).find("#") != std::string::npos &&
        (o.ddl.starts_with("DROP VIEW ") || o.ddl.starts_with("CREATE VIEW "))) {
      // A view made again with more columns: "<view>#<mark>", dropped and then created.
      const std::string nome(o.name);
      const std::string vista = nome.substr(0, nome.find('#'));
      EXPECT_TRUE(o.ddl == "DROP VIEW " + vista ||
                  o.ddl.starts_with("CREATE VIEW " + vista + " AS"))
          << o.name;
      continue;
    }
    if (o.ddl.starts_with("UPDATE ")) {
      // Rows of an older build put right once: "<table>.<what>".
      const std::string nome(o.name);
      EXPECT_EQ(o.ddl.find("UPDATE " + nome.substr(0, nome.rfind('.')) + " "), 0u) << o.name;
      continue;
    }
    EXPECT_NE(o.ddl.find(std::string(o.name) + (o.ddl.starts_with("CREATE TABLE") ? " (" : "")),
              std::string_view::npos)
        << o.name;
  }
}

// A fresh database gets the added columns inside the tables' own statements;
// each must be there, typed, whatever constraints the table declares.
TEST(SchemaTest, ColumnsAddedLaterExistOnAFreshDatabaseAndOnAnOlderOne) {
  data::TDatabase db;
  testsupport::UseScratchDatabase(db.Params());
  db.Open();
  hostdb::CreateSchema(db);
  int added = 0;
  for (const auto& o : hostdb::AllSchemaObjects()) {
    if (!o.ddl.starts_with("ALTER TABLE") || o.ddl.find(" RENAME ") != std::string_view::npos)
      continue;
    const std::string nome(o.name);
    const size_t ponto = nome.rfind('.');
    EXPECT_NO_THROW(hostdb::Scalar(
        db, "SELECT COUNT(" + nome.substr(ponto + 1) + ") FROM " + nome.substr(0, ponto)))
        << o.name;
    ++added;
  }
  EXPECT_GT(added, 0);

  // A database made before a column existed receives that column alone.
  db.Execute("ALTER TABLE ZELTA_FIN.BANCO DROP COLUMN LOCAL_PAGAMENTO");
  hostdb::Exec(db,
               "DELETE FROM ZELTA.HOSTDB_OBJETO WHERE NOME = 'ZELTA_FIN.BANCO.LOCAL_PAGAMENTO'");
  EXPECT_ANY_THROW(hostdb::Scalar(db, "SELECT COUNT(LOCAL_PAGAMENTO) FROM ZELTA_FIN.BANCO"));
  EXPECT_EQ(hostdb::CreateSchema(db), 1);
  EXPECT_EQ(hostdb::Scalar(db, "SELECT COUNT(LOCAL_PAGAMENTO) FROM ZELTA_FIN.BANCO").AsInteger(),
            0);
}

// An older build named the instruction code and the title instruction's key otherwise: its
// database gets the new names with its rows kept, and a fresh one made them in its tables.
TEST(SchemaTest, AnOlderDatabaseGetsTheInstructionColumnsUnderTheirNewNames) {
  struct TRenomeada {
    const char* tabela;
    const char* antigo;
    const char* novo;
  };
  constexpr TRenomeada kRenomeadas[] = {
      {"ZELTA_FIN.INSTRUCAO_COBRANCA", "CODIGO_INSTRUCAO", "CODIGO_INSTRUCAO_COBRANCA"},
      {"ZELTA_FIN.INSTRUCAO_BANCO", "CODIGO_INSTRUCAO", "CODIGO_INSTRUCAO_COBRANCA"},
      {"ZELTA_FIN.INSTRUCAO_TITULO", "CODIGO_INSTRUCAO", "CODIGO_INSTRUCAO_COBRANCA"},
      {"ZELTA_FIN.INSTRUCAO_TITULO", "ID_INSTRUCAO_TITULO", "SEQUENCIAL_INSTRUCAO_RECEBER"},
  };
  data::TDatabase db;
  testsupport::UseScratchDatabase(db.Params());
  db.Open();
  hostdb::CreateSchema(db);
  // A fresh database: the new names, each rename recorded and none run.
  for (const TRenomeada& r : kRenomeadas) {
    const std::string nome = std::string(r.tabela) + "." + r.novo + "#RENOMEADA";
    EXPECT_EQ(hostdb::Scalar(db, "SELECT COUNT(*) FROM ZELTA.HOSTDB_OBJETO WHERE NOME = :N",
                             {{"N", nome}})
                  .AsInteger(),
              1)
        << nome;
    EXPECT_NO_THROW(hostdb::Scalar(db, std::string("SELECT COUNT(") + r.novo + ") FROM " +
                                           r.tabela))
        << nome;
  }

  for (const TRenomeada& r : kRenomeadas)
    db.Execute(std::string("ALTER TABLE ") + r.tabela + " RENAME COLUMN " + r.novo + " TO " +
               r.antigo);
  hostdb::Exec(db,
               "DELETE FROM ZELTA.HOSTDB_OBJETO WHERE NOME LIKE 'ZELTA_FIN.INSTRUCAO%#RENOMEADA'");
  hostdb::Exec(db,
               "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO, DESCRICAO,"
               " CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, TIPO_MODIFICACAO)"
               " VALUES (2, 'CONCESSÃO DE ABATIMENTO', 'A', 'N', 'S')");
  hostdb::Exec(db,
               "INSERT INTO ZELTA_FIN.INSTRUCAO_BANCO (CODIGO_INSTRUCAO, CODIGO_BANCO, NAO_ENVIAR)"
               " VALUES (2, 341, 0)");
  hostdb::Exec(db,
               "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (ID_INSTRUCAO_TITULO,"
               " SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO, COMPLEMENTO)"
               " VALUES (5, 70, 2, '12,50')");

  EXPECT_EQ(hostdb::CreateSchema(db), 4);
  // The slip's discount reads the instructions so.
  EXPECT_DOUBLE_EQ(
      hostdb::Scalar(db,
                     "SELECT SUM(DECODE(IC.TIPO_MODIFICACAO, 'S', -1, 1) *"
                     " TO_NUMBER(REPLACE(IT.COMPLEMENTO, ',', '.')))"
                     " FROM ZELTA_FIN.INSTRUCAO_TITULO IT, ZELTA_FIN.INSTRUCAO_COBRANCA IC"
                     " WHERE IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"
                     " AND IT.SEQUENCIAL_TITULO_RECEBER = 70 AND IT.SEQUENCIAL_INSTRUCAO_RECEBER = 5"
                     " AND IC.CAMPO_MODIFICACAO = 'A' AND EXISTS (SELECT 1 FROM"
                     " ZELTA_FIN.INSTRUCAO_BANCO IB WHERE IB.CODIGO_INSTRUCAO_COBRANCA ="
                     " IT.CODIGO_INSTRUCAO_COBRANCA AND IB.CODIGO_BANCO = 341)")
          .AsFloat(),
      -12.5);
  for (const TRenomeada& r : kRenomeadas)
    EXPECT_ANY_THROW(
        hostdb::Scalar(db, std::string("SELECT COUNT(") + r.antigo + ") FROM " + r.tabela))
        << r.tabela << "." << r.antigo;
  // The renamed columns keep their declared types and the table its checks.
  hostdb::Exec(db,
               "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
               " SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA) VALUES ('6', 70, '2')");
  EXPECT_EQ(hostdb::Scalar(db,
                           "SELECT COUNT(*) FROM ZELTA_FIN.INSTRUCAO_TITULO"
                           " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 6 AND CODIGO_INSTRUCAO_COBRANCA = 2")
                .AsInteger(),
            1);
  EXPECT_THROW(hostdb::Exec(db,
                            "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
                            " SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA)"
                            " VALUES (7, 70, 'X')"),
               data::EDatabaseError);
  EXPECT_THROW(hostdb::Exec(db,
                            "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
                            " SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO)"
                            " VALUES (8, 70, 2, RPAD('X', 61, 'X'))"),
               data::EDatabaseError);
  EXPECT_EQ(hostdb::CreateSchema(db), 0);
}

// A database of an older build kept 0 on invoices not numbered yet, several in one series, and
// a company number row below its invoices: the invoices lose the 0, the row rises to the
// highest and the unique index of invoice numbers is made.
TEST(SchemaTest, AnOlderDatabaseGetsTheUniqueNumberIndexAndItsNumberRowsAboveItsInvoices) {
  data::TDatabase db;
  testsupport::UseScratchDatabase(db.Params());
  db.Open();
  hostdb::CreateSchema(db);
  db.Execute("DROP INDEX ZELTA_MAT.UK_NOTA_SAIDA_NUMERO");
  hostdb::Exec(db,
               "DELETE FROM ZELTA.HOSTDB_OBJETO WHERE NOME IN ('ZELTA_MAT.UK_NOTA_SAIDA_NUMERO',"
               " 'ZELTA_MAT.NOTA_SAIDA.NOTA_SAIDA_ZERO',"
               " 'ZELTA_MAT.NOTA_SAIDA_SEQUENCIA.ACIMA_DAS_NOTAS')");
  for (int chave : {1, 2, 3})
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE,"
                 " SERIE, NOTA_SAIDA) VALUES (:S, 1, 'NF', '1', :N)",
                 {{"S", chave}, {"N", chave == 3 ? 1500 : 0}});
  hostdb::Exec(db,
               "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA)"
               " VALUES (1, 1200)");
  EXPECT_EQ(hostdb::CreateSchema(db), 3);
  EXPECT_EQ(hostdb::Scalar(db, "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA IS NULL")
                .AsInteger(),
            2);
  EXPECT_EQ(
      hostdb::Scalar(db, "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA").AsInteger(),
      1500);
  EXPECT_THROW(
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA,"
                   " ESPECIE, SERIE, NOTA_SAIDA) VALUES (4, 1, 'NF', '1', 1500)"),
      data::EDatabaseError);
}

class SchemaUseTest : public HostDatabaseTest {};

TEST_F(SchemaUseTest, SequencesAdvanceAndKeyListsTakeEachType) {
  EXPECT_EQ(hostdb::NextVal(db(), "ZELTA.SQ_NOTIFICACAO"), 1);
  EXPECT_EQ(hostdb::NextVal(db(), "ZELTA.SQ_NOTIFICACAO"), 2);
  hostdb::Exec(db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:C, :V)",
               {{"C", 7}, {"V", 1.5}});
  hostdb::Exec(db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, DATA) VALUES (:C, :V)",
               {{"C", 7}, {"V", rtl::EncodeDate(2026, 3, 1)}});
  hostdb::Exec(db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, CARACTER) VALUES (:C, :V)",
               {{"C", 7}, {"V", "ABC"}});
  EXPECT_DOUBLE_EQ(
      hostdb::Scalar(db(), "SELECT SUM(NUMERO) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 7").AsFloat(),
      1.5);
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT TO_CHAR(MAX(DATA), 'DD/MM/YYYY') FROM ZELTA.CLAUSULA_IN")
                .AsString(),
            "01/03/2026");
}

}  // namespace
