// The payables grid of the import: the document's due dates, the carrier's plan, advances.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LigaTitulos() {}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos() {}
