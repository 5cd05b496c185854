#include "frame/forms/C_Senha.h"

#include "frame/DataModuleLibrary.h"
#include "platform/data/OracleDialect.h"
#include "platform/data/Session.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

const char* const kSenhaNaoCombina = "Senha e usuário não combinam !";

namespace {

TLabel* Rotulo(TForm* dono, const char* nome, const std::string& texto, int x, int y) {
  auto* l = new TLabel(dono);
  l->SetName(nome);
  l->SetParent(dono);
  l->SetCaption(texto);
  l->SetBounds(x, y, 240, 16);
  return l;
}

}  // namespace

TDialogoSenha::TDialogoSenha(TComponent* AOwner, bool rotulosComAtalho) : TFilter(AOwner) {
  SetCaption("Login");
  SetBounds(0, 0, 330, 200);

  Image1 = new TImage(this);
  Image1->SetName("Image1");
  Image1->SetParent(this);
  Image1->SetBounds(12, 50, 48, 48);
  Label1 = Rotulo(this, "Label1", "Digite o nome do usuário e a senha", 72, 48);
  Label2 = Rotulo(this, "Label2", rotulosComAtalho ? "&Usuário" : "Usuário", 72, 74);
  Label3 = Rotulo(this, "Label3", rotulosComAtalho ? "&Senha" : "Senha", 72, 120);

  Usuario = new TEdit(this);
  Usuario->SetName("Usuario");
  Usuario->SetParent(this);
  Usuario->SetBounds(72, 91, 160, 22);
  Usuario->SetCharCase(ecUpperCase);
  Usuario->SetTabOrder(0);
  Usuario->OnExit = [this](TObject* s) { UsuarioExit(s); };
  Senha = new TEdit(this);
  Senha->SetName("Senha");
  Senha->SetParent(this);
  Senha->SetBounds(72, 137, 160, 22);
  Senha->SetPasswordChar('*');
  Senha->SetCharCase(ecLowerCase);
  Senha->SetTabOrder(1);
}

TDialogoSenha::~TDialogoSenha() = default;

void TDialogoSenha::SetVisible(bool visible) {
  if (visible && !Visible()) Senha->SetText("");
  TFilter::SetVisible(visible);
}

void TDialogoSenha::UsuarioExit(TObject*) {
  Usuario->SetText(Usuario->Text());  // the box's letter case applies to pasted text too
}

bool TDialogoSenha::Conecta(const std::string& usuario, const std::string& senha) {
  Desconecta();
  conexao_ = AbreConexaoUsuario(usuario, senha);
  return conexao_ != nullptr;
}

std::unique_ptr<data::TDatabase> AbreConexaoUsuario(const std::string& usuario,
                                                    const std::string& senha) {
  try {
    data::TDatabase& principal = Database1();
    rtl::TStringList params = principal.GetSession().Params();
    params.SetValue("SERVER NAME", principal.GetSession().Params().Values("SERVER NAME"));
    params.SetValue("USER NAME", usuario);
    params.SetValue("PASSWORD", senha);
    return principal.OpenSecondConnection(&params);
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool TDialogoSenha::ConfereUsuarioDigitado(data::TQuery& consulta) {
  try {
    consulta.Close();
    consulta.Open();
    return Conecta(Usuario->Text(), Senha->Text());
  } catch (const std::exception&) {
    return false;
  }
}

data::TQuery* TDialogoSenha::NovaConsultaSessao() {
  auto* q = Own<data::TQuery>(this, "Query1", "TQuery", &Database1());
  q->SetSQLText("SELECT /*PRG #4760*/ * FROM DUAL");
  return q;
}

void TDialogoSenha::Aceita() {
  SetModalResult(mrOk);
  if (!Modal()) Close();
}

void TDialogoSenha::Desconecta() {
  conexao_.reset();
}

void TDialogoSenha::Recusa() {
  MessageDlg(kSenhaNaoCombina, mtError, {mbOK});
  if (Senha->CanFocus()) Senha->SetFocus();
}

bool DireitoFuncionario(const std::string& usuario, const std::string& coluna) {
  if (!data::IsValidIdentifier(coluna)) throw rtl::Exception("Coluna inválida: " + coluna);
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT " + coluna + " FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO");
  q.ParamByName("USUARIO")->SetAsString(usuario);
  q.Open();
  if (q.IsEmpty()) return false;
  data::TField* f = q.FieldByName(coluna);
  return !f->IsNull() && f->AsInteger() == 1;
}
