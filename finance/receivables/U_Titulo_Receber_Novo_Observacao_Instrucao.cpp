#include "finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include "frame/forms/ControlesJanela.h"

using namespace vcl;

TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;

namespace {

// Longer observations get a scroll bar; shorter ones fit the memo.
constexpr size_t kCabeSemRolagem = 500;

size_t Caracteres(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(
    TComponent* AOwner, data::TDataSource* DS_Instrucao)
    : TFilter(AOwner) {
  SetName("F_Titulo_Receber_Novo_Observacao_Instrucao");
  SetCaption("Observação Instrução");
  SetClientWidth(520);
  SetClientHeight(260);
  SetPosition(poScreenCenter);
  B_OK->SetCaption("&Sair");
  B_Cancela->SetVisible(false);
  DBMemo1 = controles::Ligado<TDBMemo>(this, this, "DBMemo1", DS_Instrucao, "OBSERVACAO", 8, 52,
                                       504, 200);
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(TObject*) {
  DBMemo1->SetScrollBars(Caracteres(DBMemo1->Text()) > kCabeSemRolagem ? ssVertical : ssNone);
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::B_OKClick(TObject*) {
  SetModalResult(mrOk);
}
