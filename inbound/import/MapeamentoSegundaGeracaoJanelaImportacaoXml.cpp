// The second generation's mapping of the items by entry category.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::buscaDeParaCategoria() {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoria();
}
