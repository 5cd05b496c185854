#include "orders/U_DigitacaoPedidoDetalheProduto.h"

using namespace vcl;

void TF_DigitacaoPedidoDetalheProduto::CriaControlesReservas() {}
void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva() {}
void TF_DigitacaoPedidoDetalheProduto::ConfiguraAbaExportacao() {}
bool TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta() { return true; }
void TF_DigitacaoPedidoDetalheProduto::btnReservaPalletClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::btnReservaCaixaClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaPalletClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaCaixaClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::btnincluiNEEXPClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::btnAlteraItemExpClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::btnexcluiItemExpClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::PageControl1Change(TObject*) {}
