#include "billing/run/U_Faturamento_Mensagem.h"

using namespace vcl;

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Faturamento_Mensagem");
  SetBorderStyle(bsNone);
  SetPosition(poScreenCenter);
  SetClientWidth(592);
  SetClientHeight(146);
  SetKeyPreview(true);
  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alClient);
  Panel1->SetBevelOuter(bvLowered);
  Panel1->SetCaption("");
  auto rotulo = [this](const char* nome, int topo) {
    auto* l = new TLabel(this);
    l->SetName(nome);
    l->SetParent(Panel1);
    l->SetAlignment(taCenter);
    l->SetWordWrap(true);
    l->SetBounds(13, topo, 566, 34);
    return l;
  };
  Label1 = rotulo("Label1", 16);
  Label2 = rotulo("Label2", 56);
  auto botao = [this](const char* nome, const char* legenda, int esquerda) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(Panel1);
    b->SetCaption(legenda);
    b->SetFlat(true);
    b->SetBounds(esquerda, 88, 125, 33);
    return b;
  };
  BitBtn3 = botao("BitBtn3", "&Sim", 148);
  BitBtn2 = botao("BitBtn2", "&Não", 320);
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

void TF_Faturamento_Mensagem::BitBtn3Click(TObject*) {
  confirma = true;
  SetModalResult(mrYes);
}

void TF_Faturamento_Mensagem::BitBtn2Click(TObject*) {
  confirma = false;
  SetModalResult(mrNo);
}

void TF_Faturamento_Mensagem::FormKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == 13 && !BitBtn3->Visible()) {
    confirma = false;
    SetModalResult(mrNo);
  }
}
