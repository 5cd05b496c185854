#include "frame/forms/C_Form.h"

using namespace vcl;

TBotaoSair MontaBotaoSair(TForm* form, TToolBar* bar, const std::string& hint,
                          const std::string& captionMenu) {
  TBotaoSair s;
  s.B_Sair = NovoBotaoFerramenta(form, bar, "B_Sair", "&Sair", hint);
  TFont font = s.B_Sair->Font();
  font.Color = clNavy;
  font.Style = fsBold;
  s.B_Sair->SetFont(font);
  s.PopupMenu3 = new TPopupMenu(form);
  s.PopupMenu3->SetName("PopupMenu3");
  s.Sair1 = NewItem(form, s.PopupMenu3->Items(), "Sair1", captionMenu, TextToShortCut("Esc"));
  form->SetPopupMenu(s.PopupMenu3);
  return s;
}

void FechaUmaVez(TForm* form, bool& fechando) {
  if (fechando) return;
  fechando = true;
  try {
    form->Close();
  } catch (...) {
    fechando = false;
    throw;
  }
  fechando = false;
}

TF_Single_Form::TF_Single_Form(TComponent* AOwner) : TF_Global_Form(AOwner) {
  MontaJanelaSimples(this, "F_Single_Form", "Cerra la pantalla", "&Salir");
}

void TF_Single_Form::B_SairClick(TObject*) {
  FechaUmaVez(this, fechando_);
}

void TF_Single_Form::Sair1Click(TObject*) {
  B_Sair->Click();
}

void TF_Single_Form::FormCreate(TObject*) {
  Application->ProcessMessages();
}

void TF_Single_Form::FormShow(TObject*) {}
void TF_Single_Form::FormDestroy(TObject*) {}

void TF_Single_Form::FormKeyPress(TObject*, char16_t& Key) {
  TeclaEnterAvanca(this, Key, kEnterGeracao2);
}
