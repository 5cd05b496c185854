// The first generation's reading of the document into the window.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos.h"

void TF_Nota_Entrada_DE_PARA_Produtos::CarregaDadosNotaFiscal() {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosNotaFiscal();
}

std::string TF_Nota_Entrada_DE_PARA_Produtos::retornaCnpjTomador() { return ""; }
