// "&Gerar Nota Entrada": one checked, authorised addressed document becomes an inbound note:
// its situation asked of the tax authority, its XML downloaded when missing, its layout
// checked and the document handed to the XML import window.
#include "inbound/intake/U_Nota_Entrada_Novo.h"

void TF_Nota_Entrada_Novo::LigaGeracaoNota() {}
