#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/forms/U_ExpedicaoLogin.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/forms/U_Verifica_Senha.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Simulate.h"
#include "tests/frame/LibraryFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;
using testsupport::kDemoPassword;

namespace {

class LoginConfirmacaoTest : public DemoLibraryTest {
 protected:
  LoginConfirmacaoTest() {
    hostdb::CreateUser(db(), "JFERRAZ", "chave-forte#7");
    // A password kept with capitals: the boxes hold small letters only.
    hostdb::CreateUser(db(), "PLIMA", "Chave-Forte#8");
    Exec(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
        " PERMITE_CLIENTE_DEV_ROMANEIO, LIBERAR_EXPEDICAO, ENCERRAR_ITEM_EXPEDICAO)"
        " VALUES (900, 'Joana Ferraz', 'JFERRAZ', 1, 0, 1)");
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET LIBERAR_EXPEDICAO = 1 WHERE USERNAME = 'RSOUZA'");
    Application->OnException = [this](TObject*, const std::exception& e) {
      errors.push_back(e.what());
    };
  }
  ~LoginConfirmacaoTest() override {
    Application->OnException = nullptr;
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
  // Types user and password into the dialog and presses OK; a refusal is
  // answered and the dialog cancelled.
  static void Digita(TDialogoSenha& f, const std::string& usuario, const std::string& senha,
                     bool enter) {
    UserTypeChars(f.Usuario, usuario);
    UserTypeChars(f.Senha, senha);
    if (enter)
      UserKey(f.Senha, VK_RETURN);
    else
      UserClick(f.B_OK);
  }

  testsupport::ScriptedDialogs dialogs;
  std::vector<std::string> errors;
};

struct Credencial {
  const char* usuario;
  const char* senha;    // as typed
  const char* mantida;  // what the password box holds and the check compares
  bool aceita;
};

const Credencial kCredenciais[] = {
    {"MSILVA", kDemoPassword, kDemoPassword, true},
    {"rsouza", kDemoPassword, kDemoPassword, true},  // the user typed in small letters
    {"JFERRAZ", "Chave-Forte#7", "chave-forte#7", true},
    {"JFERRAZ", "CHAVE-FORTE#7", "chave-forte#7", true},
    {"MSILVA", "TESTE-DEMO-123", "teste-demo-123", true},
    {"PLIMA", "Chave-Forte#8", "chave-forte#8", false},
    {"JFERRAZ", "chave-forte#77", "chave-forte#77", false},
    {"MSILVA", "teste-demo-12", "teste-demo-12", false},
    {"NINGUEM", kDemoPassword, kDemoPassword, false},
    {"MSILVA", "", "", false},
};

TEST_F(LoginConfirmacaoTest, ConfirmationAcceptsOnlyMatchingPasswords) {
  for (const Credencial& c : kCredenciais) {
    F_Login_Confirmacao = Create<TF_Login_Confirmacao>(nullptr);
    std::string usuarioMostrado, usuarioDigitado, senhaDigitada;
    dialogs.Modal("F_Login_Confirmacao", [&](TForm& form) {
      auto& f = dynamic_cast<TF_Login_Confirmacao&>(form);
      usuarioMostrado = f.Usuario->Text();
      Digita(f, c.usuario, c.senha, true);
      usuarioDigitado = f.Usuario->Text();
      senhaDigitada = f.Senha->Text();
      if (!c.aceita) {
        EXPECT_EQ(f.ActiveControl(), f.Senha);
        EXPECT_FALSE(f.Conectado());
        UserClick(f.B_Cancela);
      }
    });
    if (!c.aceita) dialogs.Expect(DialogKind::MessageDlg, mrOk, "Senha e usuário não combinam !");
    TModalResult r = F_Login_Confirmacao->ShowModal();
    EXPECT_EQ(usuarioMostrado, "MSILVA");
    EXPECT_EQ(senhaDigitada, c.mantida);
    EXPECT_EQ(F_Login_Confirmacao->conectou, c.aceita) << c.usuario << " / " << c.senha;
    EXPECT_EQ(r, c.aceita ? mrOk : mrCancel);
    if (c.aceita) {
      EXPECT_EQ(F_Login_Confirmacao->current_user, usuarioDigitado);
    }
    EXPECT_FALSE(F_Login_Confirmacao->Conectado());  // closing disconnects
    if (!c.aceita) {
      // The refusal never shows what was typed.
      for (const auto& d : dialogs.Shown()) {
        if (*c.senha) {
          EXPECT_EQ(d.text.find(c.senha), std::string::npos);
        }
      }
    }
    F_Login_Confirmacao->Free();
    F_Login_Confirmacao = nullptr;
    dialogs.Clear();
  }
}

TEST_F(LoginConfirmacaoTest, ConfirmationRetriesAndReadsTheReleaseRight) {
  struct Caso {
    const char* usuario;
    const char* senha;
    bool permite;
  } casos[] = {
      {"jferraz", "chave-forte#7", true},
      {"MSILVA", kDemoPassword, false},
  };
  for (const Caso& c : casos) {
    F_Login_Confirmacao = Create<TF_Login_Confirmacao>(nullptr);
    dialogs.Modal("F_Login_Confirmacao", [&](TForm& form) {
      auto& f = dynamic_cast<TF_Login_Confirmacao&>(form);
      Digita(f, c.usuario, "errada", false);
      EXPECT_EQ(f.ModalResult(), mrNone);  // stays open for another try, the person typed kept
      EXPECT_EQ(f.Usuario->Text(), rtl::UpperCase(c.usuario));
      EXPECT_EQ(f.ActiveControl(), f.Senha);
      UserKey(f.Senha, 'A', ssCtrl);  // the wrong password selected, to type over it
      UserTypeChars(f.Senha, c.senha);
      UserClick(f.B_OK);
    });
    dialogs.Expect(DialogKind::MessageDlg, mrOk, "Senha e usuário não combinam !");
    F_Login_Confirmacao->ShowModal();
    EXPECT_TRUE(F_Login_Confirmacao->conectou);
    EXPECT_EQ(F_Login_Confirmacao->Usuario->Text(),
              c.usuario == std::string("jferraz") ? "JFERRAZ" : c.usuario);
    EXPECT_EQ(F_Login_Confirmacao->permiteClienteDevRomaneio(), c.permite);
    F_Login_Confirmacao->Free();
    F_Login_Confirmacao = nullptr;
  }
  // A user name without an employee row has no right.
  F_Login_Confirmacao = Create<TF_Login_Confirmacao>(nullptr);
  F_Login_Confirmacao->Usuario->SetText("ZELTA_SEM_FUNCIONARIO");
  EXPECT_FALSE(F_Login_Confirmacao->permiteClienteDevRomaneio());
  F_Login_Confirmacao->Free();
  F_Login_Confirmacao = nullptr;
}

TEST_F(LoginConfirmacaoTest, EscapeCancelsTheConfirmation) {
  auto* f = Create<TF_Login_Confirmacao>(nullptr);
  dialogs.Modal("F_Login_Confirmacao", [](TForm& form) {
    UserKey(dynamic_cast<TF_Login_Confirmacao&>(form).Usuario, VK_ESCAPE);
  });
  EXPECT_EQ(f->ShowModal(), mrCancel);
  EXPECT_FALSE(f->conectou);
  f->Free();
}

TEST_F(LoginConfirmacaoTest, VerificationTellsWhichRightTheUserHas) {
  struct Caso {
    const char* usuario;
    const char* senha;
    bool encerraItem;
    bool liberado;
  } casos[] = {
      {"RSOUZA", kDemoPassword, false, true},
      {"RSOUZA", kDemoPassword, true, false},
      {"JFERRAZ", "chave-forte#7", false, false},
      {"JFERRAZ", "Chave-Forte#7", true, true},
  };
  for (const Caso& c : casos) {
    auto* dono = Create<TForm>(nullptr);
    auto* f = Create<TF_Verifica_Senha>(dono);
    EXPECT_FALSE(f->encerra_item);
    f->encerra_item = c.encerraItem;
    dialogs.Modal("F_Verifica_Senha", [&](TForm&) {
      EXPECT_EQ(f->Usuario->Text(), "MSILVA");
      UserReplaceText(f->Usuario, c.usuario);
      UserKey(f->Usuario, VK_RETURN);  // Enter moves on to the password
      EXPECT_EQ(f->ActiveControl(), f->Senha);
      UserTypeChars(f->Senha, c.senha);
      UserKey(f->Senha, VK_RETURN);
    });
    f->ShowModal();
    EXPECT_TRUE(f->Conectou);
    EXPECT_EQ(f->Usuario_Liberado(), c.liberado) << c.usuario << " " << c.encerraItem;
    dono->Free();  // frees the dialog with it
  }
}

TEST_F(LoginConfirmacaoTest, ExpeditionLoginChecksTheSessionUsersPasswordOnLeavingTheBox) {
  auto* f = Create<TF_ExpedicaoLogin>(nullptr);
  dialogs.Modal("F_ExpedicaoLogin", [&](TForm&) {
    EXPECT_EQ(f->Usuario->Text(), "MSILVA");
    EXPECT_EQ(f->ActiveControl(), f->Senha);
    EXPECT_EQ(f->Label2->Caption(), "&Usuário");
    testsupport::Screenshot(*f, "F_ExpedicaoLogin");
    UserTypeChars(f->Senha, "errada");
    UserKey(f->Senha, VK_TAB);
    EXPECT_EQ(f->ActiveControl(), f->Senha);  // refused: the focus stays
    EXPECT_FALSE(f->Conectou);
    EXPECT_TRUE(f->Current_User.empty());
    // Another user's password does not confirm the session user.
    UserReplaceText(f->Senha, "chave-forte#7");
    UserKey(f->Senha, VK_TAB);
    EXPECT_EQ(f->ActiveControl(), f->Senha);
    UserReplaceText(f->Senha, kDemoPassword);
    UserKey(f->Senha, VK_TAB);
  });
  dialogs.Expect(DialogKind::MessageDlg, mrOk, "Senha e usuário não combinam !");
  dialogs.Expect(DialogKind::MessageDlg, mrOk, "Senha e usuário não combinam !");
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_TRUE(f->Conectou);
  EXPECT_EQ(f->Current_User, "MSILVA");
  EXPECT_EQ(f->Codigo_User, CodigoUsuarioAtual());
  f->Free();

  f = Create<TF_ExpedicaoLogin>(nullptr);
  dialogs.Modal("F_ExpedicaoLogin", [&](TForm&) { UserKey(f->Usuario, VK_ESCAPE); });
  EXPECT_EQ(f->ShowModal(), mrCancel);
  EXPECT_FALSE(f->Conectou);
  f->Free();
}

// Letters typed into the password box are held in small letters, and the check compares what
// the box holds: "ABC" typed confirms a password kept as "abc", in each of the three dialogs.
TEST_F(LoginConfirmacaoTest, ThePasswordBoxHoldsSmallLettersAndTheCheckComparesThem) {
  hostdb::CreateUser(db(), "MSILVA", "abc");
  struct Caso {
    const char* nome;
    std::function<TDialogoSenha*()> cria;
    std::function<bool(TDialogoSenha&)> conectou;
  } casos[] = {
      {"F_Login_Confirmacao", [] { return Create<TF_Login_Confirmacao>(nullptr); },
       [](TDialogoSenha& d) { return dynamic_cast<TF_Login_Confirmacao&>(d).conectou; }},
      {"F_Verifica_Senha", [] { return Create<TF_Verifica_Senha>(nullptr); },
       [](TDialogoSenha& d) { return dynamic_cast<TF_Verifica_Senha&>(d).Conectou; }},
      {"F_ExpedicaoLogin", [] { return Create<TF_ExpedicaoLogin>(nullptr); },
       [](TDialogoSenha& d) { return dynamic_cast<TF_ExpedicaoLogin&>(d).Conectou; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TDialogoSenha* d = c.cria();
    std::string digitada, colada;
    dialogs.Modal(c.nome, [&](TForm&) {
      Clipboard()->SetAsText("XyZ");  // pasted text too
      UserKey(d->Senha, 'V', ssCtrl);
      colada = d->Senha->Text();
      UserReplaceText(d->Senha, "ABC");
      digitada = d->Senha->Text();
      if (dynamic_cast<TF_ExpedicaoLogin*>(d))
        UserKey(d->Senha, VK_TAB);
      else
        UserClick(d->B_OK);
    });
    EXPECT_EQ(d->ShowModal(), mrOk);
    EXPECT_EQ(colada, "xyz");
    EXPECT_EQ(digitada, "abc");
    EXPECT_TRUE(c.conectou(*d));
    d->Free();
  }
}

// A dialog kept and shown again starts with an empty password box: the password accepted (or
// refused) the last time is not offered again.
TEST_F(LoginConfirmacaoTest, ADialogShownAgainHoldsNoPreviousPassword) {
  std::vector<TDialogoSenha*> dialogos = {Create<TF_Login_Confirmacao>(nullptr),
                                          Create<TF_Verifica_Senha>(nullptr),
                                          Create<TF_ExpedicaoLogin>(nullptr)};
  for (TDialogoSenha* d : dialogos) {
    for (int vez = 1; vez <= 2; ++vez) {
      std::string senhaAoMostrar = "?";
      dialogs.Modal(d->Name(), [&](TForm& form) {
        auto& f = dynamic_cast<TDialogoSenha&>(form);
        senhaAoMostrar = f.Senha->Text();
        UserTypeChars(f.Senha, kDemoPassword);
        UserKey(f.Senha, VK_ESCAPE);
      });
      d->ShowModal();
      EXPECT_EQ(senhaAoMostrar, "") << d->Name() << ", vez " << vez;
    }
    d->Free();
  }
}

}  // namespace
