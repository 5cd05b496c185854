#include "orders/U_LiberacaoPrecoDetalhe.h"

using namespace vcl;

TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe = nullptr;

TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TComponent* AOwner,
                                                   data::TDataSource* DS_Liberacao)
    : TCF_LiberacaoPrecoDetalhe(AOwner), ds_(DS_Liberacao) {
  F_LiberacaoPrecoDetalhe = this;
  SetName("F_LiberacaoPrecoDetalhe");
  SetCaption("Detalhes da Liberação de Preço");
  (void)ds_;
}

TF_LiberacaoPrecoDetalhe::~TF_LiberacaoPrecoDetalhe() {
  if (F_LiberacaoPrecoDetalhe == this) F_LiberacaoPrecoDetalhe = nullptr;
}
