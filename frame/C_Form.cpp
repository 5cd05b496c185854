#include "frame/C_Form.h"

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
  SetName("F_Single_Form");
  SetKeyPreview(true);
  SetBorderStyle(bsSizeable);
  TBotaoSair s = MontaBotaoSair(this, ToolBar1, "Cerra la pantalla", "&Salir");
  B_Sair = s.B_Sair;
  PopupMenu3 = s.PopupMenu3;
  Sair1 = s.Sair1;
  B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };
  Sair1->OnClick = [this](TObject* Sender) { Sair1Click(Sender); };
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
  OnKeyPress = [this](TObject* Sender, char16_t& Key) { FormKeyPress(Sender, Key); };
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
