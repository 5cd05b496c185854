#include "frame/forms/C_Filter5.h"

using namespace vcl;

TFilter5::TFilter5(TComponent* AOwner) : TForm(AOwner) {
  SetName("Filter5");
  SetKeyPreview(true);
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  SetCaption("Filter5");
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  SpeedButton2 = NovoBotaoFerramenta(this, ToolBar1, "SpeedButton2", "&OK", "");
  SpeedButton1 = NovoBotaoFerramenta(this, ToolBar1, "SpeedButton1", "&Cancela", "");
  SpeedButton2->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };
  SpeedButton1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };
  OnKeyPress = [this](TObject* Sender, char16_t& Key) { FormKeyPress(Sender, Key); };
}

void TFilter5::SpeedButton2Click(TObject*) {
  DefocusControl();
  SetModalResult(mrOk);
}

void TFilter5::SpeedButton1Click(TObject*) {
  DefocusControl();
  SetModalResult(mrCancel);
}

void TFilter5::FormKeyPress(TObject*, char16_t& Key) {
  TeclaEnterAvanca(this, Key, enGradeAvancaColuna);
}
