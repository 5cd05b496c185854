#include "manifests/detail/U_Login_Romaneio.h"

#include "frame/forms/C_Senha.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"

using namespace vcl;

namespace {

TLabel* Rotulo(TForm* dono, const char* nome, const std::string& texto, int x, int y, int w) {
  auto* l = new TLabel(dono);
  l->SetName(nome);
  l->SetParent(dono);
  l->SetCaption(texto);
  l->SetBounds(x, y, w, 16);
  return l;
}

}  // namespace

TF_Login_Romaneio::TF_Login_Romaneio(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Login_Romaneio");
  SetCaption("Login");
  SetBorderStyle(bsSingle);
  SetPosition(poOwnerFormCenter);
  SetKeyPreview(true);
  SetClientWidth(330);
  SetClientHeight(176);

  Image1 = new TImage(this);
  Image1->SetName("Image1");
  Image1->SetParent(this);
  Image1->SetBounds(14, 20, 48, 48);
  Image1->LoadStockGlyph(TStockGlyph::Question, 48);
  Label1 = Rotulo(this, "Label1", "Digite o nome e a Senha do Usuário", 76, 14, 240);
  Label2 = Rotulo(this, "Label2", "Usuário", 76, 38, 200);
  Label3 = Rotulo(this, "Label3", "Senha", 76, 84, 200);

  EDT_Usuario = new TEdit(this);
  EDT_Usuario->SetName("EDT_Usuario");
  EDT_Usuario->SetParent(this);
  EDT_Usuario->SetBounds(76, 55, 180, 22);
  EDT_Usuario->SetEnabled(false);
  EDT_Usuario->SetColor(clBtnFace);
  EDT_Senha = new TEdit(this);
  EDT_Senha->SetName("EDT_Senha");
  EDT_Senha->SetParent(this);
  EDT_Senha->SetBounds(76, 101, 180, 22);
  EDT_Senha->SetPasswordChar('*');
  EDT_Senha->SetTabOrder(0);

  B_OK = new TBitBtn(this);
  B_OK->SetName("B_OK");
  B_OK->SetParent(this);
  B_OK->SetCaption("&OK");
  B_OK->SetGlyph(TStockGlyph::Ok);
  B_OK->SetBounds(76, 138, 86, 26);
  B_OK->SetTabOrder(1);
  B_Cancela = new TBitBtn(this);
  B_Cancela->SetName("B_Cancela");
  B_Cancela->SetParent(this);
  B_Cancela->SetCaption("&Cancela");
  B_Cancela->SetGlyph(TStockGlyph::Cancel);
  B_Cancela->SetBounds(170, 138, 86, 26);
  B_Cancela->SetTabOrder(2);
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };

  Q_ServerName = Own<data::TQuery>(this, "Q_ServerName", "TQuery", &Database1());
  Q_ServerName->SetSQLText("select * from dual");

  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

TF_Login_Romaneio::~TF_Login_Romaneio() = default;

void TF_Login_Romaneio::FormActivate(TObject*) {
  EDT_Usuario->SetText(UsuarioAtual());
  if (EDT_Senha->CanFocus()) EDT_Senha->SetFocus();
}

void TF_Login_Romaneio::FormKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_RETURN) {
    Key = 0;
    B_OK->Click();
  } else if (Key == VK_ESCAPE) {
    Key = 0;
    B_Cancela->Click();
  }
}

void TF_Login_Romaneio::B_OKClick(TObject*) {
  Database_Login.reset();
  try {
    Q_ServerName->Close();
    Q_ServerName->Open();
    Q_ServerName->Close();
    Database_Login = AbreConexaoUsuario(EDT_Usuario->Text(), EDT_Senha->Text());
  } catch (const std::exception&) {
    Database_Login.reset();
  }
  Connected = Database_Login != nullptr;
  if (Connected) {
    SetModalResult(mrOk);
    return;
  }
  MessageDlg("Usuário e senha não combinam!", mtError, {mbOK});
  if (EDT_Senha->CanFocus()) EDT_Senha->SetFocus();
}

void TF_Login_Romaneio::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
}
