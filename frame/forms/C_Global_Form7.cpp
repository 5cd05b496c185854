#include "frame/forms/C_Global_Form7.h"

using namespace vcl;

TCF_Global_Form7::TCF_Global_Form7(TComponent* AOwner) : TForm(AOwner) {
  SetName("CF_Global_Form7");
  SetKeyPreview(true);
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  Template_Separator1 = NovoSeparadorFerramenta(this, ToolBar1, "Template_Separator1");
  Panel_Separator_1 = new TPanel(this);
  Panel_Separator_1->SetName("Panel_Separator_1");
  Panel_Separator_1->SetParent(ToolBar1);
  Panel_Separator_1->SetColor(clWhite);
  Panel_Separator_1->SetBevelOuter(bvNone);
  Panel_Separator_1->SetBounds(Template_Separator1->Left() + Template_Separator1->Width(), 0, 1,
                               ToolBar1->ButtonHeight);
  OnKeyPress = [this](TObject* Sender, char16_t& Key) { FormKeyPress(Sender, Key); };
}

void TCF_Global_Form7::SetFlagKey(data::TDataSet& DataSet, const rtl::TStringList& Keys) {
  for (data::TField* f : DataSet.Fields()) {
    if (Keys.IndexOf(f->FieldName()) >= 0)
      f->SetProviderFlags(f->ProviderFlags() | data::pfInUpdate | data::pfInWhere | data::pfInKey);
    else
      f->SetProviderFlags(f->ProviderFlags() & ~data::TProviderFlags{data::pfInWhere});
  }
}

void TCF_Global_Form7::SetFlagField(data::TDataSet& DataSet, const rtl::TStringList& Field,
                                    data::TProviderFlags Flags) {
  for (data::TField* f : DataSet.Fields()) {
    if (Field.IndexOf(f->FieldName()) < 0) continue;
    f->SetProviderFlags(Flags);
    f->SetRequired(false);
  }
}

void TCF_Global_Form7::FormKeyPress(TObject*, char16_t& Key) {
  TeclaEnterAvanca(this, Key, kEnterGeracao2);
}
