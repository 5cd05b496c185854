// The booking's items: the supplier codes, unit conversions and DE-PARA codes it learns, the
// grouping of the document's rows, the items with their taxes and the distribution rows.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

void TJanela::LigaItensGravacao() {}
void TJanela::gravaMateriaisFornecedor() {}
void TJanela::agrupaItens() {}
void TJanela::gravaConversoesDePara() {}
void TJanela::gravaItensNota() {}
void TJanela::gravaDistribuicaoCusto() {}
