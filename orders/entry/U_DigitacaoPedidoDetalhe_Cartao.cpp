// The order window's card payment: the history of the order's card transactions.
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_HistoricoTransacaoPagamento.h"

void TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick(vcl::TObject*) {
  auto* historico = vcl::Create<TF_HistoricoTransacaoPagamento>(nullptr);
  struct Libera {
    TF_HistoricoTransacaoPagamento* f;
    ~Libera() { f->Free(); }
  } libera{historico};
  historico->SetSequencialPedido(cabecalho::Num(MainTable, "SEQUENCIAL_PEDIDO"));
  historico->ShowModal();
}
