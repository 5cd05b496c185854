// The first generation's purchase-order links, the items of the linked orders and its booking.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos.h"

void TF_Nota_Entrada_DE_PARA_Produtos::B_OrdemCompraClick(vcl::TObject*) {}

void TF_Nota_Entrada_DE_PARA_Produtos::B_LimpaOCClick(vcl::TObject*) {}

void TF_Nota_Entrada_DE_PARA_Produtos::atualizaItensOrdemCompra() {}

void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick(vcl::TObject* Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(Sender);
}
