#include "billing/U_Nota_Faturada.h"

void TF_Nota_Faturada_Lista::b_imprime_boletoClick(vcl::TObject* Sender) {
  (void)Sender;
}
