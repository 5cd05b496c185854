#include "orders/U_LiberacaoPrecoProdutoPadrao.h"

using namespace vcl;

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_LiberacaoPrecoProdutoPadrao");
  SetCaption("Produtos Padrão");
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick(TObject*) {}
void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick(TObject*) {}
