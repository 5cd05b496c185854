// The second generation's purchase-order buttons and its booking.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick(vcl::TObject*) {}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick(vcl::TObject*) {}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_GravaClick(vcl::TObject* Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(Sender);
}
