#include "manifests/list/U_Romaneio_Legenda.h"

#include "manifests/list/Romaneio.h"

using namespace vcl;

TF_Romaneio_Legenda::TF_Romaneio_Legenda(TComponent* AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Romaneio_Legenda");
  SetCaption("Legenda");
  SetBorderStyle(bsSingle);
  B_Sair->SetHint("Fechar a tela");
  Sair1->SetCaption("&Sair");
  SetClientWidth(260);
  SetClientHeight(176);
  struct Item {
    TPanel*& quadro;
    TLabel*& rotulo;
    TColor cor;
    const char* texto;
  };
  const Item itens[] = {
      {Shape1, Label1, kCorRomaneioEmMontagem, "Em Montagem"},
      {Shape2, Label2, kCorRomaneioFaturado, "Faturado"},
      {Shape3, Label3, kCorRomaneioLiberado, "Liberado para Faturamento"},
      {Shape4, Label4, kCorRomaneioCancelado, "Cancelado"},
  };
  int y = 52;
  int n = 0;
  for (const Item& i : itens) {
    ++n;
    i.quadro = new TPanel(this);
    i.quadro->SetName("Shape" + std::to_string(n));
    i.quadro->SetParent(this);
    i.quadro->SetBevelOuter(bvNone);
    i.quadro->SetCaption("");
    i.quadro->SetColor(i.cor);
    i.quadro->SetBounds(20, y, 20, 20);
    i.rotulo = new TLabel(this);
    i.rotulo->SetName("Label" + std::to_string(n));
    i.rotulo->SetParent(this);
    i.rotulo->SetCaption(i.texto);
    i.rotulo->SetBounds(52, y + 2, 190, 16);
    y += 30;
  }
}
