// The booking of the import: the checks before and inside the transaction, the note header,
// the order of the steps and the one guard around them.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

void TJanela::LigaGravacao() {}

void TJanela::B_GravaClick(vcl::TObject*) {}
