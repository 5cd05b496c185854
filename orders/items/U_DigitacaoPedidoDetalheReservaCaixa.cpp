#include "orders/items/U_DigitacaoPedidoDetalheReservaCaixa.h"

#include <vector>

#include "platform/vcl/Vcl.h"

using namespace vcl;

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(TComponent* AOwner)
    : TSelecaoReservaItem(AOwner, "F_DigitacaoPedidoDetalheReservaCaixa", SqlSelecaoCaixas(),
                          "ID_LOTE_ENTRADA", "T.NUMERO_CAIXA", "&Pesquisar Caixa") {
  SetCaption("Detalhe - Seleção de Caixas");
  Colunas({{"NUMERO_CAIXA", "Caixa", 110},
           {"ID_PALLET", "Pallet", 80},
           {"DESCRICAO_CAMARA", "Câmara", 160},
           {"DESCRICAO_ENDERECO", "Endereço", 160},
           {"DATA_PRODUCAO", "Data Produção", 110},
           {"DATA_VALIDADE", " Data Validade", 110}});
}

void TF_DigitacaoPedidoDetalheReservaCaixa::B_GravaClick(TObject*) {
  if (MessageDlg("Deseja incluir as Caixas selecionados na reserva?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  std::vector<rtl::Variant> caixas;
  if (Q_Selecao->Active()) {
    for (Q_Selecao->First(); !Q_Selecao->Eof(); Q_Selecao->Next())
      if (Marcado()) caixas.push_back(Q_Selecao->FieldByName("ID_LOTE_ENTRADA")->Value());
  }
  try {
    ReservaCaixas(Item.SequencialItemPedido, caixas);
  } catch (const rtl::EAbort&) {
    // A box taken meanwhile: nothing was reserved; the list shows what is free now.
    B_PesquisaClick(nullptr);
    throw;
  }
  Conclui();
}
