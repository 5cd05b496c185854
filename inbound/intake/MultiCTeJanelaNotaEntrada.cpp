// The tab "Multi CTe": the CT-e the freight platform returned for the company's loads, and
// their booking as inbound freight notes without a clerk, each failure written on its row.
#include "inbound/intake/U_Nota_Entrada_Novo.h"

void TF_Nota_Entrada_Novo::LigaMultiCTe() {}
