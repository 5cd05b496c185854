#include "frame/C_Form5.h"

using namespace vcl;

TF_Single_Form5::TF_Single_Form5(TComponent* AOwner) : TF_Global_Form5(AOwner) {
  SetName("F_Single_Form5");
  SetKeyPreview(true);
  SetBorderStyle(bsSizeable);
  TBotaoSair s = MontaBotaoSair(this, ToolBar1, "Fechar a tela", "&Sair");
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

void TF_Single_Form5::B_SairClick(TObject*) {
  FechaUmaVez(this, fechando_);
}

void TF_Single_Form5::Sair1Click(TObject*) {
  B_Sair->Click();
}

void TF_Single_Form5::FormCreate(TObject*) {
  Application->ProcessMessages();
}

void TF_Single_Form5::FormShow(TObject*) {}
void TF_Single_Form5::FormDestroy(TObject*) {}

void TF_Single_Form5::FormKeyPress(TObject*, char16_t& Key) {
  TeclaEnterAvanca(this, Key, kEnterGeracao5);
}
