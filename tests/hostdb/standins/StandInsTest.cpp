#include <gtest/gtest.h>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "tests/support/HostDatabase.h"

namespace {

using testsupport::DemoDatabaseTest;
using testsupport::HostDatabase;

rtl::Variant Empresa(data::TDatabase& db) {
  return hostdb::Scalar(db, "select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual");
}

TEST(PkgZeltaTest, CompanyIsKeptPerSessionAndSharedByWhoeverAdoptsIt) {
  HostDatabase host;  // the fixture sets company 1
  data::TDatabase& db = host.Db();
  EXPECT_EQ(Empresa(db).AsInteger(), 1);
  hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;", {{"empresa", 5}});
  EXPECT_EQ(Empresa(db).AsInteger(), 5);

  data::TDatabase module;  // a module taking over the host's session
  module.SetHandle(db.Handle());
  EXPECT_EQ(Empresa(module).AsInteger(), 5);

  auto other = db.OpenSecondConnection();  // another session knows nothing of it
  EXPECT_TRUE(Empresa(*other).IsNull());
}

// Package variables die with their session: a later session (which may well
// sit at the same address) starts without the company nor the program.
TEST(PkgZeltaTest, ANewSessionInheritsNothingFromAClosedOne) {
  HostDatabase host;
  for (int i = 0; i < 4; ++i) {
    auto other = host.Db().OpenSecondConnection();
    EXPECT_TRUE(Empresa(*other).IsNull()) << "session " << i;
    hostdb::Exec(*other, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;", {{"empresa", 7}});
    EXPECT_EQ(Empresa(*other).AsInteger(), 7);
  }
}

TEST(PkgZeltaTest, CompanyGivenAsTextIsANumberOrAnError) {
  HostDatabase host;
  hostdb::Exec(host.Db(), "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;", {{"empresa", "3"}});
  EXPECT_EQ(Empresa(host.Db()).AsInteger(), 3);
  EXPECT_THROW(hostdb::Exec(host.Db(), "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;",
                            {{"empresa", "três"}}),
               data::EDatabaseError);
}

struct RightsCase {
  const char* user;
  const char* program;
  int noInsert, noUpdate, noDelete;
};

void PrintTo(const RightsCase& c, std::ostream* os) {
  *os << c.user << "/" << c.program;
}

class RightsTest : public ::testing::TestWithParam<RightsCase> {};

TEST_P(RightsTest, FlagsComeFromTheUsersRowForTheProgram) {
  const RightsCase& c = GetParam();
  HostDatabase host({false, c.user, 1});
  data::TDatabase& db = host.Db();
  hostdb::Exec(db,
               "INSERT INTO ZELTA.PERMISSAO_PROGRAMA (USERNAME, PROGRAMA, NO_INSERT, NO_UPDATE,"
               " NO_DELETE) VALUES ('RSOUZA', '*', 0, 0, 1)");
  hostdb::Exec(db,
               "INSERT INTO ZELTA.PERMISSAO_PROGRAMA (USERNAME, PROGRAMA, NO_INSERT, NO_UPDATE,"
               " NO_DELETE) VALUES ('RSOUZA', 'F_NOTA_FATURADA', 1, 1, 0)");
  hostdb::SetCurrentProgram(db, c.program);
  data::TQuery q(&db);
  q.SetSQLText(
      "select NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT,"
      " NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE,"
      " NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL");
  q.Open();
  EXPECT_EQ(q.FieldByName("NO_INSERT")->AsInteger(), c.noInsert);
  EXPECT_EQ(q.FieldByName("NO_UPDATE")->AsInteger(), c.noUpdate);
  EXPECT_EQ(q.FieldByName("NO_DELETE")->AsInteger(), c.noDelete);
}

INSTANTIATE_TEST_SUITE_P(Cases, RightsTest,
                         ::testing::Values(RightsCase{"MSILVA", "F_NOTA_FATURADA", 0, 0, 0},
                                           RightsCase{"RSOUZA", "F_FATURAMENTO", 0, 0, 1},
                                           RightsCase{"RSOUZA", "", 0, 0, 1},
                                           RightsCase{"RSOUZA", "F_NOTA_FATURADA", 1, 1, 0}));

struct MessageCase {
  const char* raw;
  const char* friendly;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.raw;
}

class ErrorTextTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ErrorTextTest, ApplicationErrorsGiveTheirTextDatabaseErrorsArePortuguese) {
  HostDatabase host;
  for (const char* routine : {"mensagem_erro", "MENSAGEM_PKG"}) {
    rtl::Variant text = hostdb::Scalar(
        host.Db(), std::string("select ZELTA.pkg_erro.") + routine + "(:1) mensagem from dual",
        {{"1", GetParam().raw}});
    EXPECT_EQ(text.AsString(), GetParam().friendly) << routine;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorTextTest,
    ::testing::Values(
        MessageCase{"ORA-20001: Cliente bloqueado para faturamento.",
                    "Cliente bloqueado para faturamento."},
        MessageCase{"ORA-20150: Romaneio sem placa\nORA-06512: at \"ZELTA_VEN.PKG_NOTA_SAIDA\"",
                    "Romaneio sem placa"},
        MessageCase{"ORA-06512: at line 3\nORA-20002: Nota já impressa", "Nota já impressa"},
        MessageCase{"ORA-00001: unique constraint (ZELTA.PK_X) violated",
                    "Já existe um registro com esta chave: o registro não foi gravado."},
        MessageCase{"ORA-16000: database open for read-only access (attempt to write a "
                    "readonly database)",
                    "O banco de dados está aberto somente para leitura: nada foi gravado."},
        MessageCase{"ORA-01578: ORACLE data block corrupted (database disk image is malformed)",
                    "O banco de dados está danificado."},
        MessageCase{"ORA-00942: table or view does not exist (\"ZELTA\".\"ZELTA_SESSION\")",
                    "Tabela ou visão inexistente no banco de dados."},
        MessageCase{"ORA-06512: at line 4\nORA-01722: invalid number", "Número inválido."},
        MessageCase{"ORA-99999: something else", "Erro no banco de dados (ORA-99999)."},
        MessageCase{"Erro qualquer", "Erro qualquer"}));

TEST(StandInsTest, NlsBlockRunsAndAnUnknownRoutineIsAnError) {
  HostDatabase host;
  EXPECT_NO_THROW(hostdb::Exec(host.Db(), "BEGIN ZELTA.SET_NLS_PARAMETERS; END;"));
  EXPECT_THROW(hostdb::Exec(host.Db(), "BEGIN ZELTA.PKG_NAO_EXISTE.NADA; END;"),
               data::EDatabaseError);
}

}  // namespace

namespace {

// The functions the printouts' statements call.
TEST(PrintoutFunctionsTest, PositionsRegistrationsNaturesAndTaxes) {
  testsupport::HostDatabase host(testsupport::HostDatabase::Options{true, "MSILVA", 1});
  data::TDatabase& db = host.Db();
  auto texto = [&](const std::string& sql) {
    rtl::Variant v = hostdb::Scalar(db, sql);
    return v.IsNull() ? std::string("<null>") : v.AsString();
  };
  EXPECT_EQ(texto("SELECT ZELTA.POS('000123-2', '-') FROM DUAL"), "7");
  EXPECT_EQ(texto("SELECT ZELTA.POS('ABC', '-') FROM DUAL"), "4");  // one past the end
  EXPECT_EQ(texto("SELECT zelta.formata_rg_inscricao('0960011129', 'J', 'RS') FROM DUAL"),
            "096.001.112.9");
  EXPECT_EQ(texto("SELECT zelta.formata_rg_inscricao(NULL, 'F', 'RS') FROM DUAL"), "ISENTO");
  std::string nota = texto(
      "SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 7");
  EXPECT_EQ(texto("SELECT ZELTA_VEN.CODIGO_NATUREZA(" + nota + ") FROM DUAL"), "5101");
  EXPECT_EQ(texto("SELECT ZELTA_VEN.DESCRICAO_NATUREZA(" + nota + ") FROM DUAL"),
            "VENDA DE PRODUCAO DO ESTABELECIMENTO");
  EXPECT_EQ(texto("SELECT ZELTA_FIS.BASE_ICMS(" + nota + ") FROM DUAL"), "800");
  EXPECT_EQ(texto("SELECT ZELTA_FIS.VALOR_ICMS(" + nota + ") FROM DUAL"), "96");
  EXPECT_EQ(texto("SELECT ZELTA_FIS.BASE_ICMS_SUBSTITUICAO(" + nota + ") FROM DUAL"), "0");
  EXPECT_EQ(texto("SELECT ZELTA_PCP.NUMERO_CONTRATO(" + nota + ") FROM DUAL").substr(0, 3), "CT-");
}

}  // namespace

namespace {

// A situation letter's text, bound and read off a row of the statement: a document's by
// default and under any other kind, an inbound note's under 'NE'; an unknown letter or none
// has no text.
TEST(SituacaoDocumentoTest, EachLetterHasItsKindsText) {
  testsupport::HostDatabase host;
  data::TDatabase& db = host.Db();
  struct Caso {
    const char* funcao;
    const char* letra;
    const char* tipo;
    const char* texto;
  };
  const Caso casos[] = {
      {"ZELTA_NFE.DESCRICAO_SITUACAO", "A", nullptr, "Autorizada"},
      {"ZELTA_NFE.DESCRICAO_SITUACAO", "A", "NE", "Aberta"},
      {"ZELTA_NFE.DESCRICAO_SITUACAO", "A", "NF", "Autorizada"},
      {"ZELTA_NFE.DESCRICAO_SITUACAO", "V", nullptr, "Validada"},
      {"ZELTA_NFE.DESCRICAO_SITUACAO", "V", "NE", "Advertências"},
      {"ZELTA_NFE.DESCRICAO_SITUACAO", "O", "NE", "Ag. Análise"},
      {"ZELTA_NFE.DESCRICAO_SITUACAO", "O", nullptr, nullptr},
      {"ZELTA_NFE.DESCRICAO_SITUACAO", "X", nullptr, "Uso Indevido"},
      {"ZELTA_NFE.DESCRICAO_SITUACAO", nullptr, nullptr, nullptr},
      {"ZELTA_FIS.PKG_CTE.DESCRICAO_SITUACAO", "E", nullptr, "Encerrada"},
      {"ZELTA_FIS.PKG_CTE.DESCRICAO_SITUACAO", "D", nullptr, "Em Digitação"},
      {"ZELTA_FIS.PKG_CTE.DESCRICAO_SITUACAO", "Z", nullptr, nullptr},
  };
  auto valor = [](const char* t) { return t ? rtl::Variant(std::string(t)) : rtl::Variant(); };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.funcao) + " " + (c.letra ? c.letra : "null") + " " +
                 (c.tipo ? c.tipo : "-"));
    const std::string argumentos = c.tipo ? "(L.LETRA, L.TIPO)" : "(L.LETRA)";
    const std::string ligado = c.tipo ? "(:LETRA, :TIPO)" : "(:LETRA)";
    for (const std::string& sql :
         {"SELECT " + std::string(c.funcao) + ligado + " FROM DUAL",
          "SELECT " + std::string(c.funcao) + argumentos +
              " FROM (SELECT CAST(:LETRA AS VARCHAR2(1)) LETRA, CAST(:TIPO AS VARCHAR2(2)) TIPO"
              " FROM DUAL) L"}) {
      const rtl::Variant v =
          sql.find(":TIPO") == std::string::npos
              ? hostdb::Scalar(db, sql, {{"LETRA", valor(c.letra)}})
              : hostdb::Scalar(db, sql, {{"LETRA", valor(c.letra)}, {"TIPO", valor(c.tipo)}});
      if (c.texto)
        EXPECT_EQ(v.IsNull() ? "<null>" : v.AsString(), c.texto) << sql;
      else
        EXPECT_TRUE(v.IsNull()) << sql << ": " << v.AsString();
    }
  }
}

// An emission form's text, bound and read off a row: a code of no form, or none, has no text.
TEST(FormaEmissaoTest, EachCodeHasItsText) {
  testsupport::HostDatabase host;
  data::TDatabase& db = host.Db();
  const std::pair<rtl::Variant, const char*> casos[] = {
      {rtl::Variant(1LL), "Normal"}, {rtl::Variant(4LL), "EPEC"},  {rtl::Variant(6LL), "SVC-AN"},
      {rtl::Variant(8LL), "SVC-SP"}, {rtl::Variant(2LL), nullptr}, {rtl::Variant(), nullptr}};
  for (const auto& [forma, texto] : casos) {
    SCOPED_TRACE(forma.IsNull() ? "null" : forma.AsString());
    for (const char* sql :
         {"SELECT ZELTA_NFE.DESCRICAO_FORMA_EMISSAO(:FORMA) FROM DUAL",
          "SELECT ZELTA_NFE.DESCRICAO_FORMA_EMISSAO(L.FORMA) FROM (SELECT CAST(:FORMA"
          " AS NUMBER(1)) FORMA FROM DUAL) L"}) {
      const rtl::Variant v = hostdb::Scalar(db, sql, {{"FORMA", forma}});
      if (texto)
        EXPECT_EQ(v.IsNull() ? "<null>" : v.AsString(), texto) << sql;
      else
        EXPECT_TRUE(v.IsNull()) << sql << ": " << v.AsString();
    }
  }
}

}  // namespace
