// The financial distribution of the direct-application items of the import.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaDistribuicao() {}
