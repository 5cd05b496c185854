#include <gtest/gtest.h>

#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/frame/LibraryFixture.h"

// ------------------------------------------------------------- key lists

using ClausulaIn = LibraryTest;

TEST_F(ClausulaIn, EachMemberGoesToTheColumnOfItsType) {
  rtl::TDateTime dia = rtl::EncodeDate(2026, 3, 16);
  struct Caso {
    rtl::Variant valor;
    const char* coluna;
  } casos[] = {
      {rtl::Variant(42), "NUMERO"},
      {rtl::Variant(1.5), "NUMERO"},
      {rtl::Variant(dia), "DATA"},
      {rtl::Variant("RS"), "CARACTER"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.coluna);
    LimpaClausulaIn(5);
    InsereClausulaIn(5, c.valor);
    data::TQuery q(&db());
    q.SetSQLText("SELECT NUMERO, DATA, CARACTER FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 5");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    for (const char* col : {"NUMERO", "DATA", "CARACTER"}) {
      data::TField* f = q.FieldByName(col);
      if (std::string(col) == c.coluna) {
        EXPECT_EQ(f->AsString(), c.valor.AsString()) << col;
      } else {
        EXPECT_TRUE(f->IsNull()) << col;
      }
    }
  }
}

TEST_F(ClausulaIn, ConsumersCompareNumbersAndDatesAsSuch) {
  rtl::TDateTime dia = rtl::EncodeDate(2026, 3, 16);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 1.5);
  InsereClausulaIn(14, 7);
  InsereClausulaIn(22, dia);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DUAL WHERE 1.5 IN"
                   " (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)")
                .AsInteger(),
            1);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DUAL WHERE :D IN"
                   " (SELECT DATA FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 22)",
                   {{"D", dia}})
                .AsInteger(),
            1);
}

TEST_F(ClausulaIn, UnsupportedTypesInsertNothing) {
  auto invalido = [](auto&& chamada) {
    try {
      chamada();
      ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Tipo de dado inválido!");
    }
  };
  invalido([] { InsereClausulaIn(1, true); });
  invalido([] { InsereClausulaIn(1, rtl::Variant()); });
  invalido([] { InsereClausulaIn(1, rtl::Variant::Unassigned()); });
  invalido([] { InsereClausulaIn(1, rtl::Variant(rtl::Bytes{1, 2})); });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN").AsInteger(), 0);
}

TEST_F(ClausulaIn, ClearingTouchesOnlyItsKey) {
  InsereClausulaIn(1, 10);
  InsereClausulaIn(1, 11);
  InsereClausulaIn(2, 20);
  LimpaClausulaIn(1);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1").AsInteger(), 0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 2").AsInteger(), 1);
}

// Two clerks on one database: each one's selection under key 0 is neither seen nor cleared by
// the other, and stays through its own commits until it clears it.
TEST_F(ClausulaIn, EachSessionKeepsItsOwnListsUnderTheSameKey) {
  auto outro = db().OpenSecondConnection();
  auto numeros = [](data::TDatabase& d) {
    data::TQuery q(&d);
    q.SetSQLText("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY NUMERO");
    q.Open();
    std::string s;
    for (; !q.Eof(); q.Next()) s += (s.empty() ? "" : ",") + q.Fields()[0]->AsString();
    return s;
  };
  hostdb::Exec(*outro, "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 50)");
  LimpaClausulaIn(0);
  db().StartTransaction();
  InsereClausulaIn(0, 7);
  InsereClausulaIn(0, 8);
  db().Commit();
  EXPECT_EQ(numeros(db()), "7,8");
  EXPECT_EQ(numeros(*outro), "50");

  // The other clears its key and files its next selection while this session prints.
  hostdb::Exec(*outro, "DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
  hostdb::Exec(*outro, "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 51)");
  db().StartTransaction();
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET FORMA_FATURAMENTO = 'N'");
  db().Commit();
  EXPECT_EQ(numeros(db()), "7,8");
  EXPECT_EQ(numeros(*outro), "51");
}

// ------------------------------------------------------------- audit log

class AuditLog : public DemoLibraryTest {
 protected:
  AuditLog() { SetLogAuditoriaLigado(true); }
  ~AuditLog() override { SetLogAuditoriaLigado(false); }
  std::int64_t Linhas() { return Scalar("SELECT COUNT(*) FROM ZELTA.LOG_ZELTA").AsInteger(); }
};

TEST_F(AuditLog, WritesOneRowAndLeavesTheTextAlone) {
  std::string log = "Nota 1234 cancelada";
  GravaLogAuditoria(log, "delete", "F_Nota_Faturada");
  EXPECT_EQ(log, "Nota 1234 cancelada");
  data::TQuery q(&db());
  q.SetSQLText("SELECT USUARIO, DATA, FORM, ACTION, OBSERVACAO FROM ZELTA.LOG_ZELTA");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("USUARIO")->AsString(), "MSILVA");
  EXPECT_EQ(q.FieldByName("DATA")->AsDateTime(), host_.Clock());
  EXPECT_EQ(q.FieldByName("FORM")->AsString(), "F_Nota_Faturada");
  EXPECT_EQ(q.FieldByName("ACTION")->AsString(), "delete");
  EXPECT_EQ(q.FieldByName("OBSERVACAO")->AsString(), "Nota 1234 cancelada");
  EXPECT_TRUE(failures.empty());
}

TEST_F(AuditLog, OnlyWhenSwitchedOnAndConfigured) {
  std::string log = "x";
  SetLogAuditoriaLigado(false);  // no list window created yet
  GravaLogAuditoria(log, "insert", "F_Teste");
  EXPECT_EQ(Linhas(), 0);
  SetLogAuditoriaLigado(true);
  for (const char* valor : {"1", "NULL"}) {
    Exec(std::string("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_LOG_AUDITORIA = ") + valor);
    GravaLogAuditoria(log, "insert", "F_Teste");
    EXPECT_EQ(Linhas(), 0) << valor;
  }
  Exec("DELETE ZELTA.CONFIG_ZELTA");
  GravaLogAuditoria(log, "insert", "F_Teste");
  EXPECT_EQ(Linhas(), 0);
}

TEST_F(AuditLog, CallersPendingWorkStaysUncommitted) {
  db().StartTransaction();
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (77, 1)");
  std::string log = "alteração";
  GravaLogAuditoria(log, "update", "F_Teste");
  EXPECT_TRUE(db().InTransaction());
  db().Rollback();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 77").AsInteger(), 0);
  EXPECT_EQ(Linhas(), 1);  // the audit row was committed on its own

  db().StartTransaction();
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (77, 2)");
  GravaLogAuditoria(log, "update", "F_Teste");
  db().Commit();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 77").AsInteger(), 1);
  EXPECT_EQ(Linhas(), 2);
}

TEST_F(AuditLog, AFailureIsLoggedNotRaised) {
  db().Execute("DROP TABLE ZELTA.LOG_ZELTA");
  db().StartTransaction();
  Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (77, 1)");
  std::string log = "x";
  EXPECT_NO_THROW(GravaLogAuditoria(log, "insert", "F_Teste"));
  EXPECT_TRUE(db().InTransaction());
  db().Commit();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 77").AsInteger(), 1);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("F_Teste, insert"), std::string::npos);
}

TEST_F(AuditLog, SessionSetDuringATransactionLogsAtOnceAndRecovers) {
  db().StartTransaction();
  SetDatabase1(&db());
  std::string log = "x";
  GravaLogAuditoria(log, "insert", "F_Teste");  // no wait for the session's own lock
  EXPECT_EQ(failures.size(), 1u);
  db().Commit();
  GravaLogAuditoria(log, "insert", "F_Teste");
  EXPECT_EQ(Linhas(), 1);
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(AuditLog, NoConnectionOfItsOwnIsLoggedNotRaised) {
  db().SetAuthenticator([](const std::string&, const std::string&) {
    throw data::EDatabaseError("ORA-01017: invalid username/password; logon denied");
  });
  SetDatabase1(&db());  // the session again: its own connection is refused
  std::string log = "x";
  EXPECT_NO_THROW(GravaLogAuditoria(log, "insert", "F_Teste"));
  EXPECT_EQ(Linhas(), 0);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("ORA-01017"), std::string::npos);
}

class AuditLogAsOwner : public LibraryTest {
 protected:
  AuditLogAsOwner() : LibraryTest(testsupport::HostDatabase::Options{true, "ZELTA", 1}) {
    SetLogAuditoriaLigado(true);
  }
  ~AuditLogAsOwner() override { SetLogAuditoriaLigado(false); }
};

TEST_F(AuditLogAsOwner, TheSchemaOwnerIsNotAudited) {
  std::string log = "x";
  GravaLogAuditoria(log, "insert", "F_Teste");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.LOG_ZELTA").AsInteger(), 0);
}

// ------------------------------------------------------- user preferences

// A window's group box of status filters: two check boxes of its own, one
// inside a panel of the box, and a radio button that is no check box.
class Preferences : public LibraryTest {
 protected:
  Preferences() {
    form = vcl::Create<vcl::TForm>(nullptr);
    caixa = Add<vcl::TGroupBox>(form, "GB_Status");
    aberto = Add<vcl::TCheckBox>(caixa, "CB_Aberto");
    faturado = Add<vcl::TCheckBox>(caixa, "CB_Faturado");
    auto* painel = Add<vcl::TPanel>(caixa, "P_Mais");
    cancelado = Add<vcl::TCheckBox>(painel, "CB_Cancelado");
    Add<vcl::TRadioButton>(caixa, "RB_Todos");
    fora = Add<vcl::TCheckBox>(form, "CB_Fora");
  }
  ~Preferences() override { form->Free(); }

  template <class T>
  T* Add(vcl::TWinControl* parent, const std::string& nome) {
    auto* c = new T(form);
    c->SetName(nome);
    c->SetParent(parent);
    return c;
  }
  void Marca(bool a, bool f, bool c) {
    aberto->SetChecked(a);
    faturado->SetChecked(f);
    cancelado->SetChecked(c);
  }
  std::string Salvo(const std::string& janela) {
    data::TQuery q(&db());
    q.SetSQLText("SELECT PREFERENCIA FROM ZELTA.PREFERENCIA_USUARIO WHERE FORM = :F");
    q.ParamByName("F")->SetAsString(janela);
    q.Open();
    if (q.IsEmpty()) return "";
    rtl::Bytes b = q.FieldByName("PREFERENCIA")->AsBytes();
    return std::string(b.begin(), b.end());
  }

  vcl::TForm* form = nullptr;
  vcl::TGroupBox* caixa = nullptr;
  vcl::TCheckBox *aberto = nullptr, *faturado = nullptr, *cancelado = nullptr, *fora = nullptr;
};

TEST_F(Preferences, StoredAsAnInitialisationText) {
  Marca(true, false, true);
  GravaPreferenciaUsuario("F_Faturamento", caixa);
  data::TQuery q(&db());
  q.SetSQLText("SELECT USERNAME, FORM FROM ZELTA.PREFERENCIA_USUARIO");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("USERNAME")->AsString(), "MSILVA");
  EXPECT_EQ(q.FieldByName("FORM")->AsString(), "F_Faturamento");
  // The nested box is found by the walk; what is not a check box under the box is not.
  EXPECT_EQ(Salvo("F_Faturamento"),
            "[CB_Aberto]\r\nChecked=True\r\n[CB_Faturado]\r\nChecked=False\r\n"
            "[CB_Cancelado]\r\nChecked=True\r\n");
}

TEST_F(Preferences, SavedAgainReplacesAndRestores) {
  Marca(true, true, true);
  GravaPreferenciaUsuario("F_Faturamento", caixa);
  Marca(false, true, false);
  GravaPreferenciaUsuario("F_Faturamento", caixa);
  GravaPreferenciaUsuario("F_Outra", caixa);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.PREFERENCIA_USUARIO").AsInteger(), 2);
  Marca(true, false, true);
  fora->SetChecked(true);
  LePreferenciaUsuario("F_Faturamento", caixa);
  EXPECT_FALSE(aberto->Checked());
  EXPECT_TRUE(faturado->Checked());
  EXPECT_FALSE(cancelado->Checked());  // nested inside the panel, restored too
  EXPECT_TRUE(fora->Checked());        // not under the box
}

TEST_F(Preferences, NothingSavedLeavesTheBoxes) {
  Marca(true, false, true);
  LePreferenciaUsuario("F_Faturamento", caixa);
  EXPECT_TRUE(aberto->Checked());
  EXPECT_FALSE(faturado->Checked());
  EXPECT_TRUE(cancelado->Checked());
}

TEST_F(Preferences, AValueThatIsNoBooleanKeepsThatBoxOnly) {
  std::string texto =
      "[CB_Aberto]\r\nChecked=talvez\r\n\r\n[cb_faturado]\r\nChecked = true\r\n"
      "[CB_Cancelado]\r\nChecked=0\r\n";
  Exec(
      "INSERT INTO ZELTA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM,"
      " PREFERENCIA) VALUES (1, 'MSILVA', 'F_Faturamento', :P)",
      {{"P", rtl::Bytes(texto.begin(), texto.end())}});
  Marca(true, false, true);
  LePreferenciaUsuario("F_Faturamento", caixa);
  EXPECT_TRUE(aberto->Checked());
  EXPECT_TRUE(faturado->Checked());
  EXPECT_FALSE(cancelado->Checked());
}

TEST_F(Preferences, EachUserHasTheirOwn) {
  Marca(false, false, false);
  GravaPreferenciaUsuario("F_Faturamento", caixa);
  Exec("UPDATE ZELTA.PREFERENCIA_USUARIO SET USERNAME = 'RSOUZA'");
  Marca(true, false, false);
  LePreferenciaUsuario("F_Faturamento", caixa);
  EXPECT_TRUE(aberto->Checked());
}
