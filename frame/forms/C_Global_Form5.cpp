#include "frame/forms/C_Global_Form5.h"

using namespace vcl;

TF_Global_Form5::TF_Global_Form5(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Global_Form5");
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  Panel_Separator_1 = new TPanel(this);
  Panel_Separator_1->SetName("Panel_Separator_1");
  Panel_Separator_1->SetParent(ToolBar1);
  Panel_Separator_1->SetColor(clWhite);
  Panel_Separator_1->SetBevelOuter(bvNone);
  Panel_Separator_1->SetBounds(0, 0, 1, ToolBar1->ButtonHeight);
}
