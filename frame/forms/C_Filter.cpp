#include "frame/forms/C_Filter.h"

using namespace vcl;

TFilter::TFilter(TComponent* AOwner) : TForm(AOwner) {
  SetName("Filter");
  SetKeyPreview(true);
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  SetCaption("Filter");
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  B_OK = NovoBotaoFerramenta(this, ToolBar1, "B_OK", "&OK", "");
  B_Cancela = NovoBotaoFerramenta(this, ToolBar1, "B_Cancela", "&Cancela", "");
  B_OK->OnClick = [this](TObject* Sender) { B_OKClick(Sender); };
  B_Cancela->OnClick = [this](TObject* Sender) { B_CancelaClick(Sender); };
  OnKeyPress = [this](TObject* Sender, char16_t& Key) { FormKeyPress(Sender, Key); };
}

void TFilter::B_OKClick(TObject*) {
  Close();
}

void TFilter::B_CancelaClick(TObject*) {
  Close();
}

void TFilter::FormKeyPress(TObject*, char16_t& Key) {
  TeclaEnterAvanca(this, Key, enGradeAvancaColuna | enMemoMantem);
}
