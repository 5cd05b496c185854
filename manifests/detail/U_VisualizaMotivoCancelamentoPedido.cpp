#include "manifests/detail/U_VisualizaMotivoCancelamentoPedido.h"

using namespace vcl;

TF_VisualizaMotivoCancelamentoPedido::TF_VisualizaMotivoCancelamentoPedido(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_VisualizaMotivoCancelamentoPedido");
  SetCaption("Motivo de Cancelamento do Pedido");
  SetBorderStyle(bsSingle);
  SetClientWidth(420);
  SetClientHeight(150);
  MudaLegendaBotao(B_Sair, "&OK");
  MM_Motivo = new TMemo(this);
  MM_Motivo->SetName("MM_Motivo");
  MM_Motivo->SetParent(this);
  MM_Motivo->SetAlign(alClient);
  MM_Motivo->SetReadOnly(true);
  MM_Motivo->SetEnabled(false);
}

void TF_VisualizaMotivoCancelamentoPedido::ShowMotivo(const std::string& AMotivo) {
  MM_Motivo->Lines()->Clear();
  MM_Motivo->Lines()->Add(AMotivo);
  ShowModal();
}
