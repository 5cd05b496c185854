// The CFOP and ICMS situation of the item: searches, exits, the DIFAL tab, the book
// observations and the substitution tab's retained value. Until they are built these handlers
// do nothing; the window's show and the release switches call them all the same.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using namespace vcl;

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAbaDifal() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObservacaoLivros(bool) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorSAproveitamentoICMSSTExit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaObservacaoIcms() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreFormatoICMSSTRetido() {}
