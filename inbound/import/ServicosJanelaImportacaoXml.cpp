// The window's services: the CT-e parameters a booking learns, the divergence report, the
// printable document of the NF-e and the viewer of the item's entry-tax rules.
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

void TJanela::LigaServicos() {}
void TJanela::gravaParametrosCte() {}
void TJanela::B_NovoClick(vcl::TObject*) {}
void TJanela::btnPreviewClick(vcl::TObject*) {}
void TJanela::btnVisualizaRegrasImpostosClick(vcl::TObject*) {}
