#include "orders/U_DigitacaoPedidoDetalheProduto.h"

using namespace vcl;

void TF_DigitacaoPedidoDetalheProduto::CriaControlesPreco() {}
double TF_DigitacaoPedidoDetalheProduto::PrecoItemTabela(const std::string&) { return 0; }
double TF_DigitacaoPedidoDetalheProduto::ArredondaValor(int, double valor) { return valor; }
void TF_DigitacaoPedidoDetalheProduto::Valor_Total() {}
void TF_DigitacaoPedidoDetalheProduto::CalculaPesoMedio() {}
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double) { return true; }
bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double) { return true; }
bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem() { return true; }
void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento() {}
void TF_DigitacaoPedidoDetalheProduto::PreparaListaTabelaPreco() {}
void TF_DigitacaoPedidoDetalheProduto::MostraComissao() {}
void TF_DigitacaoPedidoDetalheProduto::PrecoEntradaProduto() {}
bool TF_DigitacaoPedidoDetalheProduto::ComissaoEntradaProduto() { return true; }
void TF_DigitacaoPedidoDetalheProduto::PrecoMudancaQuantidade() {}
void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoCloseUp(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoExit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::b_DescFaturamentoClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit4KeyDown(TObject*, std::uint16_t&) {}
void TF_DigitacaoPedidoDetalheProduto::btnUnidadeClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit6KeyDown(TObject*, std::uint16_t&) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit7Exit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit8Exit(TObject*) {}
