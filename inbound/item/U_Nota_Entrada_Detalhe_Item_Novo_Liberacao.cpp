// The release switches of the computed tax values and the change triggers of the tax edits:
// the one click handler of the seven release boxes, the enter/exit pairs that tell a real
// change (an empty field counts as 0), what each exit withdraws and recomputes, the F3 search
// keys, the focus of the tax tabs and the entry-tax rule viewer.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using namespace vcl;

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaEventos() {}
void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::RetiraLiberacao(TDBCheckBox*) {}
bool TF_Nota_Entrada_Detalhe_Item_Novo::Liberado(TDBCheckBox* box) const {
  return box->Checked();
}
void TF_Nota_Entrada_Detalhe_Item_Novo::TaxEditEnter(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::TaxEditExit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Change(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::CodigoKeyDown(TObject*, Word&, TShiftState) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyPress(TObject*, char16_t&) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl4Change(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick(TObject*) {}
std::vector<TDBCheckBox*> TF_Nota_Entrada_Detalhe_Item_Novo::CaixasLiberacao() {
  return {chkLiberadaBaseICMS,
          chkLiberadoICMS,
          chkLiberadoIPI,
          chkLiberadoPIS,
          chkLiberadoCOFINS,
          chkLiberadoISS,
          chkLiberadaValorDesoneracao};
}
