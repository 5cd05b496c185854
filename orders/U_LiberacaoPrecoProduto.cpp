#include "orders/U_LiberacaoPrecoProduto.h"

using namespace vcl;

TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_LiberacaoPrecoProduto");
  SetCaption("Planilha de Liberação");
}

TF_LiberacaoPrecoProduto::~TF_LiberacaoPrecoProduto() = default;

void TF_LiberacaoPrecoProduto::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
}

void TF_LiberacaoPrecoProduto::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
}

void TF_LiberacaoPrecoProduto::B_SairClick(TObject* Sender) {
  TF_Single_Form5::B_SairClick(Sender);
}
