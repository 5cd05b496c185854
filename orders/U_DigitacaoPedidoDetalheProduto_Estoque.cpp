#include "orders/U_DigitacaoPedidoDetalheProduto.h"

using namespace vcl;

void TF_DigitacaoPedidoDetalheProduto::CriaControlesEstoque() {}
void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(double) {}
void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao() {}
int TF_DigitacaoPedidoDetalheProduto::LeBloqueiaFormaExpedicao(double) { return 0; }
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao() { return true; }
void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao() {}
bool TF_DigitacaoPedidoDetalheProduto::CampanhaVigente(const std::string&) { return true; }
void TF_DigitacaoPedidoDetalheProduto::AtualizaCriteriosExpedicao() {}
void TF_DigitacaoPedidoDetalheProduto::AtualizaOpcoesCriterio() {}
void TF_DigitacaoPedidoDetalheProduto::AtualizaColunasCriterio() {}
void TF_DigitacaoPedidoDetalheProduto::FechaCota() {}
void TF_DigitacaoPedidoDetalheProduto::AbreCota() {}
void TF_DigitacaoPedidoDetalheProduto::MostraEstoque() {}
void TF_DigitacaoPedidoDetalheProduto::AtualizaEstoqueComercial() {}
void TF_DigitacaoPedidoDetalheProduto::OfereceCampanha() {}
void TF_DigitacaoPedidoDetalheProduto::btnAtualizaEstoqueClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::SpeedButton1Click(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOKeyDown(TObject*, std::uint16_t&) {}
void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBCheckBox2Click(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::b_OrdemVendaClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit9KeyDown(TObject*, std::uint16_t&) {}
void TF_DigitacaoPedidoDetalheProduto::btnDestinoAbateClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateKeyDown(TObject*, std::uint16_t&) {}
void TF_DigitacaoPedidoDetalheProduto::RBDataProducaoClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::RbDataValidadeClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::b_adicionaClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::b_alteraClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::B_ExcluiClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBGrid1DblClick(TObject*) {}
