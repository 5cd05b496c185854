#include "orders/items/U_DigitacaoPedidoDetalheReservaPallet.h"

#include <vector>

#include "platform/vcl/Vcl.h"

using namespace vcl;

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(
    TComponent* AOwner)
    : TSelecaoReservaItem(AOwner, "F_DigitacaoPedidoDetalheReservaPallet", SqlSelecaoPallets(),
                          "ID_PALLET", "TMP.ID_PALLET", "&Pesquisar Pallet") {
  SetCaption("Detalhe - Seleção de Pallet");
  Colunas({{"ID_PALLET", "Pallet", 80},
           {"DESCRICAO_CAMARA", "Câmara", 160},
           {"DESCRICAO_ENDERECO", "Endereço", 160},
           {"DATA_PRODUCAO", "Menor Data Produção", 140},
           {"DATA_VALIDADE", "Menor Data Validade", 140},
           {"QUANTIDADE", "Disponível", 80}});
  grdSelecaoDBTableView1->Columns(grdSelecaoDBTableView1->ColumnCount() - 1)->Alignment =
      taRightJustify;
}

void TF_DigitacaoPedidoDetalheReservaPallet::B_GravaClick(TObject*) {
  if (MessageDlg("Deseja incluir os Pallet's selecionados na reserva?", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  std::vector<TPalletSelecionado> pallets;
  if (Q_Selecao->Active()) {
    for (Q_Selecao->First(); !Q_Selecao->Eof(); Q_Selecao->Next())
      pallets.push_back({Q_Selecao->FieldByName("ID_PALLET")->Value(),
                         Q_Selecao->FieldByName("QUANTIDADE")->AsFloat(), Marcado()});
  }
  const double reservado = Item.TotalReserva ? Item.TotalReserva() : 0;
  try {
    for (const TReservaPallet& r : DistribuiPallets(pallets, Item.Quantidade, reservado))
      ReservaPallet(Item.SequencialItemPedido, r);
  } catch (...) {
    // What was reserved stays; the item window shows it, and the clerk why the rest was not.
    Conclui();
    throw;
  }
  Conclui();
}
