// The purchase orders, return bulletins and cattle orders the imported note is linked to.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaVinculos() {}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::unificaOrdensCompra() {}
