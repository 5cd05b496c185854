// The small dialogs of the manifest windows: the reason for taking orders off a manifest, the
// viewer of a cancellation reason and the password confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostdb/StandIns.h"
#include "manifests/detail/U_InformarMotivoRemocaoPedido.h"
#include "manifests/detail/U_Login_Romaneio.h"
#include "manifests/detail/U_VisualizaMotivoCancelamentoPedido.h"
#include "platform/data/Session.h"
#include "platform/vcl/Simulate.h"
#include "tests/manifests/Cenario.h"
#include "tests/support/Screenshot.h"

using namespace vcl;
using namespace cenario;

namespace {

class DialogosRomaneioTest : public RomaneioTest {
 protected:
  DialogosRomaneioTest() {
    for (auto [id, texto] : {std::pair{1, "Pedido cancelado pelo cliente"},
                             std::pair{2, "Falta de produto"}, std::pair{3, " "}})
      Exec(
          "INSERT INTO ZELTA_VEN.MOTIVO_REMOCAO_ROM_PEDIDO (ID_MOTIVO_REMOCAO_ROM_PEDIDO,"
          " DESCRICAO) VALUES (:I, :D)",
          {{"I", id}, {"D", texto}});
    Cliente(10, "Açougue Norte");
    Romaneio({.chave = 700});
    Romaneio({.chave = 701});
    Pedido({.chave = 1, .cliente = 10, .romaneio = 700});
    Pedido({.chave = 2, .cliente = 10, .romaneio = 701});
    // The routing system answered for an order of manifest 701.
    Exec(
        "INSERT INTO ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO,"
        " SEQUENCIAL_PEDIDO) VALUES (1, 2)");
  }
};

TEST_F(DialogosRomaneioTest, RemovalReasonAndTheRoutedManifestsAllOrNothing) {
  struct Caso {
    const char* nome;
    int romaneio;
    TModalResult resposta;  // to the routed manifest's question; mrNone when not asked
    std::int64_t motivo;
    TModalResult resultado;
    bool roteirizado;
  };
  const Caso casos[] = {
      {"não roteirizado", 700, mrNone, 2, mrOk, false},
      {"roteirizado, remover todos", 701, mrYes, 2, mrOk, true},
      {"roteirizado, desistiu", 701, mrNo, 0, mrCancel, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto* d = Create<TF_InformarMotivoRemocaoPedido>(nullptr);
    EXPECT_FALSE(d->FRoteirizado);
    d->SequencialRomaneio = c.romaneio;
    dialogos.Modal("F_InformarMotivoRemocaoPedido", [&](TForm& form) {
      auto& m = dynamic_cast<TF_InformarMotivoRemocaoPedido&>(form);
      EXPECT_EQ(m.Caption(), "Informe o Motivo da Remoção de Pedidos Romaneio");
      EXPECT_EQ(m.B_Cancela->Hint(), "Fechar a tela");
      EXPECT_FALSE(m.B_Sair->Visible());
      ASSERT_EQ(m.DBLKMotivo->ItemCount(), 3);
      UserClick(m.B_OK);  // no reason
      m.DBLKMotivo->UserPick(2);
      UserClick(m.B_OK);  // a blank one
      EXPECT_EQ(m.ModalResult(), mrNone);
      m.DBLKMotivo->UserPick(1);
      testsupport::Screenshot(m, "F_InformarMotivoRemocaoPedido");
      UserClick(m.B_OK);
    });
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Por favor, informe o Motivo do Cancelamento!");
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Por favor, informe o Motivo do Cancelamento!");
    if (c.resposta != mrNone)
      dialogos.Expect(DialogKind::MessageDlg, c.resposta,
                      "Não é permitido remover individualmente os pedidos desse Romaneio porque "
                      "ele foi roteirizado automaticamente. Será necessário remover TODOS os "
                      "pedidos de uma só vez. Confirma a operação?");
    EXPECT_EQ(d->MotivoRemocao(), c.motivo);
    EXPECT_EQ(d->ModalResult(), c.resultado);
    EXPECT_EQ(d->FRoteirizado, c.roteirizado);
    d->Free();
    dialogos.Clear();
  }
  // "&Cancela" gives no reason.
  auto* d = Create<TF_InformarMotivoRemocaoPedido>(nullptr);
  dialogos.Modal("F_InformarMotivoRemocaoPedido", [](TForm& form) {
    auto& m = dynamic_cast<TF_InformarMotivoRemocaoPedido&>(form);
    m.DBLKMotivo->UserPick(0);
    UserClick(m.B_Cancela);
  });
  EXPECT_EQ(d->MotivoRemocao(), 0);
  EXPECT_EQ(d->ModalResult(), mrCancel);
  d->Free();
}

TEST_F(DialogosRomaneioTest, TheCancellationReasonIsShownReadOnly) {
  auto* d = Create<TF_VisualizaMotivoCancelamentoPedido>(nullptr);
  d->MM_Motivo->Lines()->Add("de antes");
  std::string mostrado;
  dialogos.Modal("F_VisualizaMotivoCancelamentoPedido", [&](TForm& form) {
    auto& v = dynamic_cast<TF_VisualizaMotivoCancelamentoPedido&>(form);
    EXPECT_EQ(v.Caption(), "Motivo de Cancelamento do Pedido");
    mostrado = v.MM_Motivo->Text();
    EXPECT_TRUE(v.MM_Motivo->ReadOnly());
    EXPECT_FALSE(v.MM_Motivo->Enabled());
    EXPECT_EQ(v.B_Sair->Caption(), "&OK");
    testsupport::Screenshot(v, "F_VisualizaMotivoCancelamentoPedido");
    UserClick(v.B_Sair);
  });
  d->ShowMotivo("Motivo: Veículo indisponível");
  EXPECT_EQ(mostrado, "Motivo: Veículo indisponível");
  d->Free();
}

class LoginRomaneioTest : public DialogosRomaneioTest {
 protected:
  LoginRomaneioTest() {
    hostdb::CreateUser(db(), "MSILVA", kSenha);
    // Watches what the second connections are given, checking it as the database would.
    std::string local = db().GetSession().Location();
    db().SetAuthenticator([this, local](const std::string& usuario, const std::string& senha) {
      recebidas.push_back(usuario + "/" + senha);
      data::TDatabase confere;
      confere.Params().SetValue("DATABASE NAME", local);
      confere.Open();
      if (!hostdb::CheckUserPassword(confere, usuario, senha))
        throw data::EDatabaseError("ORA-01017: invalid username/password; logon denied");
    });
  }
  static constexpr const char* kSenha = "Carga-Fria#27";
  std::vector<std::string> recebidas;
};

TEST_F(LoginRomaneioTest, TheSessionUsersPasswordGoesAsTypedAndAWrongOneKeepsTheDialogOpen) {
  auto* d = Create<TF_Login_Romaneio>(nullptr);
  EXPECT_FALSE(d->Connected);
  dialogos.Modal("F_Login_Romaneio", [&](TForm&) {
    EXPECT_EQ(d->Caption(), "Login");
    EXPECT_EQ(d->EDT_Usuario->Text(), "MSILVA");
    EXPECT_FALSE(d->EDT_Usuario->Enabled());
    EXPECT_EQ(d->ActiveControl(), d->EDT_Senha);
    EXPECT_EQ(d->Label1->Caption(), "Digite o nome e a Senha do Usuário");
    UserTypeChars(d->EDT_Senha, "carga-fria#27");
    UserKey(d->EDT_Senha, VK_RETURN);
    EXPECT_EQ(d->ModalResult(), mrNone);  // still open
    EXPECT_FALSE(d->Connected);
    EXPECT_EQ(d->ActiveControl(), d->EDT_Senha);
    UserKey(d->EDT_Senha, 'A', ssCtrl);  // the refused password typed over
    UserTypeChars(d->EDT_Senha, kSenha);
    EXPECT_EQ(d->EDT_Senha->Text(), kSenha);  // letters keep their case as typed
    testsupport::Screenshot(*d, "F_Login_Romaneio");
    UserClick(d->B_OK);
  });
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Usuário e senha não combinam!");
  EXPECT_EQ(d->ShowModal(), mrOk);
  EXPECT_TRUE(d->Connected);
  ASSERT_NE(d->Database_Login, nullptr);
  EXPECT_TRUE(d->Database_Login->Connected());
  EXPECT_EQ(recebidas,
            (std::vector<std::string>{"MSILVA/carga-fria#27", std::string("MSILVA/") + kSenha}));
  EXPECT_EQ(dialogos.Shown()[1].type, mtError);
  // Nothing shown to the user repeats what was typed.
  for (const auto& m : dialogos.Shown()) {
    EXPECT_EQ(m.text.find("carga-fria"), std::string::npos);
    EXPECT_EQ(m.text.find(kSenha), std::string::npos);
  }
  d->Free();
}

TEST_F(LoginRomaneioTest, EscapeCancels) {
  auto* d = Create<TF_Login_Romaneio>(nullptr);
  dialogos.Modal("F_Login_Romaneio", [&](TForm&) {
    UserTypeChars(d->EDT_Senha, kSenha);
    UserKey(d->EDT_Senha, VK_ESCAPE);
  });
  EXPECT_EQ(d->ShowModal(), mrCancel);
  EXPECT_FALSE(d->Connected);
  EXPECT_EQ(d->Database_Login, nullptr);
  EXPECT_TRUE(recebidas.empty());
  d->Free();
}

}  // namespace
