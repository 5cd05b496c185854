#include "frame/forms/C_Form5.h"

using namespace vcl;

TF_Single_Form5::TF_Single_Form5(TComponent* AOwner) : TF_Global_Form5(AOwner) {
  MontaJanelaSimples(this, "F_Single_Form5", "Fechar a tela", "&Sair");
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
