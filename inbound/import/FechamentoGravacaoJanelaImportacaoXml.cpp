// The booking's links, payables and closing: cattle orders and return bulletins, the memo's
// purchase orders, the payables, the last writes and the commit, then the intake list, the
// closing of the note, the recipient's confirmation and the opening of the booked note.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

void TJanela::LigaFechamentoGravacao() {}
void TJanela::gravaOrdensCompraAnimais() {}
void TJanela::gravaBoletinsOcorrencia() {}
void TJanela::gravaOrdensCompraMemo() {}
void TJanela::gravaTitulosPagar() {}
void TJanela::concluiGravacao() {}
void TJanela::aposGravacao() {}
