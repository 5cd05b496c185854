// The second generation's reading of the document into the window.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CarregaDadosNotaFiscal() {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosNotaFiscal();
}
