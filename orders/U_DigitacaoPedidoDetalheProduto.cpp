#include "orders/U_DigitacaoPedidoDetalheProduto.h"

#include "frame/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/U_PesquisaGlobal5.h"
#include "frame/U_ZELTA.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Ligado;
using controles::Rotulo;

TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto = nullptr;

namespace {

constexpr const char* kFormatoQuantidade = "###,###,##0.000";

[[maybe_unused]] rtl::Variant Valor(data::TDataSet* d, const char* campo) {
  if (!d || !d->Active()) return {};
  data::TField* f = d->FindField(campo);
  return f ? f->Value() : rtl::Variant();
}
[[maybe_unused]] double Num(data::TDataSet* d, const char* campo) {
  rtl::Variant v = Valor(d, campo);
  if (v.IsNull()) return 0.0;
  try {
    return v.AsFloat();
  } catch (const std::exception&) {
    return 0.0;
  }
}
[[maybe_unused]] std::string Txt(data::TDataSet* d, const char* campo) {
  rtl::Variant v = Valor(d, campo);
  return v.IsNull() ? std::string() : v.AsString();
}
// Writes a column of the item when the item query has it.
[[maybe_unused]] void Poe(data::TDataSet* d, const char* campo, const rtl::Variant& v) {
  if (!d || !d->Active()) return;
  if (data::TField* f = d->FindField(campo)) f->SetValue(v);
}
[[maybe_unused]] void Formato(data::TDataSet* d, const char* campo, const char* formato) {
  if (!d || !d->Active()) return;
  if (data::TField* f = d->FindField(campo)) f->SetDisplayFormat(formato);
}
[[maybe_unused]] void Habilita(TControl* c, bool sim) {
  if (c) c->SetEnabled(sim);
}
[[maybe_unused]] void Mostra(TControl* c, bool sim) {
  if (c) c->SetVisible(sim);
}
void Foca(TWinControl* c) {
  if (c && c->CanFocus()) c->SetFocus();
}

TPanel* Painel(TForm* dono, TWinControl* pai, const char* nome, int x, int y, int w, int h) {
  auto* p = new TPanel(dono);
  p->SetName(nome);
  p->SetParent(pai);
  p->SetCaption("");
  p->SetBevelOuter(bvNone);
  p->SetBounds(x, y, w, h);
  return p;
}
TGroupBox* Grupo(TForm* dono, TWinControl* pai, const char* nome, const char* titulo, int x, int y,
                 int w, int h) {
  auto* g = new TGroupBox(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetCaption(titulo);
  g->SetBounds(x, y, w, h);
  return g;
}
TTabSheet* Aba(TForm* dono, TPageControl* pc, const char* nome, const char* titulo) {
  auto* t = new TTabSheet(dono);
  t->SetName(nome);
  t->SetPageControl(pc);
  t->SetCaption(titulo);
  return t;
}

}  // namespace

TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(
    TF_DigitacaoPedidoDetalhe* detalhe)
    : TF_DetailGrid5(detalhe), detalhe_(detalhe) {
  SetName("F_DigitacaoPedidoDetalheProduto");
  SetCaption("Detalhe Itens");
  SetBounds(0, 0, 820, 560);
  SetKeyPreview(true);
  CriaControles();
  CriaControlesPreco();
  CriaControlesEstoque();
  CriaControlesReservas();
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
}

TF_DigitacaoPedidoDetalheProduto::~TF_DigitacaoPedidoDetalheProduto() {
  if (F_DigitacaoPedidoDetalheProduto == this) F_DigitacaoPedidoDetalheProduto = nullptr;
}

TF_DigitacaoPedido* TF_DigitacaoPedidoDetalheProduto::Lista() const {
  return dynamic_cast<TF_DigitacaoPedido*>(detalhe_->Owner());
}
data::TQuery* TF_DigitacaoPedidoDetalheProduto::Pedido() const {
  return dynamic_cast<data::TQuery*>(detalhe_->DS_Pedido->DataSet());
}
data::TQuery* TF_DigitacaoPedidoDetalheProduto::Item() const { return detalhe_->Q_Item_Pedido; }
data::TDataSource* TF_DigitacaoPedidoDetalheProduto::DS_Item() const {
  return detalhe_->DS_Item_Pedido;
}
bool TF_DigitacaoPedidoDetalheProduto::Inserindo() const {
  return Item()->State() == data::dsInsert;
}
bool TF_DigitacaoPedidoDetalheProduto::Editando() const { return Item()->Editing(); }

void TF_DigitacaoPedidoDetalheProduto::CriaControles() {
  data::TDataSource* ds = DS_Item();
  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetAlign(alClient);
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  tabGeral = Aba(this, PageControl1, "tabGeral", "Geral");
  tabCriterioExpedicao = Aba(this, PageControl1, "tabCriterioExpedicao", "Critério Expedição");
  tabCriterioFaturamento =
      Aba(this, PageControl1, "tabCriterioFaturamento", "Critério Faturamento");
  tabObservacao = Aba(this, PageControl1, "tabObservacao", "Observação");
  tabExportacao = Aba(this, PageControl1, "tabExportacao", "Exportação");
  tabExportacao->SetTabVisible(false);

  // ---- Geral
  TTabSheet* g = tabGeral;
  pnlTabelaPreco = Painel(this, g, "pnlTabelaPreco", 4, 4, 790, 30);
  Rotulo(this, pnlTabelaPreco, "lblTabelaPreco", "Tabela Preço", 4, 8, 100);
  Rotulo(this, g, "lblProduto", "Produto", 8, 44, 100);
  Codigo_Produto = Ligado<TDBEdit>(this, g, "Codigo_Produto", ds, "CODIGO_PRODUTO", 110, 40, 90);
  B_Produto = controles::Pesquisa(this, g, "B_Produto", 204, 40);
  DBEditNome = Ligado<TDBEdit>(this, g, "DBEditNome", ds, "NOME", 232, 40, 420);
  DBEditNome->SetReadOnly(true);
  DBEditNome->SetTabStop(false);
  dbRgTipoUnidadeMedida = Ligado<TDBRadioGroup>(this, g, "dbRgTipoUnidadeMedida", ds,
                                                "TIPO_UNIDADE_MEDIDA", 8, 70, 200, 44);
  dbRgTipoUnidadeMedida->SetCaption("Tipo Unidade");
  dbRgTipoUnidadeMedida->SetColumns(2);
  dbRgTipoUnidadeMedida->Items()->Add("Unidade");
  dbRgTipoUnidadeMedida->Items()->Add("Quilos");
  dbRgTipoUnidadeMedida->Values.Add("U");
  dbRgTipoUnidadeMedida->Values.Add("P");
  dbRgTipoUnidadeMedida->ItemsChanged();
  AdrockDBRadioGroup2 = Ligado<TDBRadioGroup>(this, g, "AdrockDBRadioGroup2", ds,
                                              "MODO_EMBARQUE", 216, 70, 200, 44);
  AdrockDBRadioGroup2->SetCaption("Forma Expedição");
  AdrockDBRadioGroup2->SetColumns(2);
  AdrockDBRadioGroup2->Items()->Add("Leitor");
  AdrockDBRadioGroup2->Items()->Add("Manual");
  AdrockDBRadioGroup2->Values.Add("L");
  AdrockDBRadioGroup2->Values.Add("B");
  AdrockDBRadioGroup2->ItemsChanged();
  pnlCampanha = Painel(this, g, "pnlCampanha", 424, 76, 370, 30);
  Rotulo(this, pnlCampanha, "lblCampanha", "Campanha", 4, 6, 70);
  edtI_CamanhaFIFO =
      Ligado<TDBEdit>(this, pnlCampanha, "edtI_CamanhaFIFO", ds, "ID_CAMPANHA_FIFO", 76, 2, 60);
  B_Campanha = controles::Pesquisa(this, pnlCampanha, "B_Campanha", 140, 2);
  DBEditDescricaoCampanha = Ligado<TDBEdit>(this, pnlCampanha, "DBEditDescricaoCampanha", ds,
                                            "DESCRICAO_CAMPANHA", 168, 2, 196);
  DBEditDescricaoCampanha->SetReadOnly(true);
  DBEditDescricaoCampanha->SetTabStop(false);
  pnlCampanha->SetVisible(false);

  Rotulo(this, g, "lblQuantidade", "Quantidade", 8, 126, 100);
  DBEdit2 = Ligado<TDBEdit>(this, g, "DBEdit2", ds, "QUANTIDADE", 110, 122, 100);
  pnlRefaturamento = Painel(this, g, "pnlRefaturamento", 216, 118, 200, 30);
  Rotulo(this, pnlRefaturamento, "lblQtdeExpedido", "Qtde. Expedida", 4, 8, 90);
  edtQtdeExpedido = Ligado<TDBEdit>(this, pnlRefaturamento, "edtQtdeExpedido", ds,
                                    "QUANTIDADE_EXPEDIDO", 96, 4, 96);
  pnlRefaturamento->SetVisible(false);
  pnlQtdeAuxiliar = Painel(this, g, "pnlQtdeAuxiliar", 424, 118, 220, 30);
  Rotulo(this, pnlQtdeAuxiliar, "lblQtdeAuxiliar", "Qtde. Auxiliar", 4, 8, 90);
  DBEdit10 =
      Ligado<TDBEdit>(this, pnlQtdeAuxiliar, "DBEdit10", ds, "QUANTIDADE_AUXILIAR", 96, 4, 96);
  pnlQtdeAuxiliar->SetVisible(false);

  Rotulo(this, g, "lblValorUnitario", "Valor Unitário", 8, 158, 100);
  DBEdit3 = Ligado<TDBEdit>(this, g, "DBEdit3", ds, "VALOR_UNITARIO", 110, 154, 100);
  lbDescMedia = Rotulo(this, g, "lbDescMedia", "Peso Médio", 220, 158, 100);
  lbMedia = Rotulo(this, g, "lbMedia", "", 322, 158, 90);
  Rotulo(this, g, "lblValorTotal", "Valor Total", 428, 158, 80);
  DBEditTotal = Ligado<TDBEdit>(this, g, "DBEditTotal", ds, "VALOR_TOTAL", 512, 154, 120);
  DBEditTotal->SetReadOnly(true);
  DBEditTotal->SetTabStop(false);
  lblDesconto = Rotulo(this, g, "lblDesconto", "Desconto", 8, 190, 100);
  DBEditDesconto = Ligado<TDBEdit>(this, g, "DBEditDesconto", ds, "DESCONTO", 110, 186, 60);
  lblPctDesconto = Rotulo(this, g, "lblPctDesconto", "%", 174, 190, 14);
  for (TControl* c : {static_cast<TControl*>(lblDesconto), static_cast<TControl*>(DBEditDesconto),
                      static_cast<TControl*>(lblPctDesconto)})
    c->SetVisible(false);
  lblComissao = Rotulo(this, g, "lblComissao", "Comissão", 8, 190, 100);
  DBEdit1 = Ligado<TDBEdit>(this, g, "DBEdit1", ds, "COMISSAO", 110, 186, 60);
  lblPctComissao = Rotulo(this, g, "lblPctComissao", "%", 174, 190, 14);
  for (TControl* c : {static_cast<TControl*>(lblComissao), static_cast<TControl*>(DBEdit1),
                      static_cast<TControl*>(lblPctComissao)})
    c->SetVisible(false);
  lb_descricao_preco = Rotulo(this, g, "lb_descricao_preco", "", 220, 190, 570);
  pnlCodigoCliente = Painel(this, g, "pnlCodigoCliente", 4, 246, 790, 30);
  Rotulo(this, pnlCodigoCliente, "lblItemCliente", "Item Pedido Cliente", 4, 8, 120);
  DBEditItemCliente = Ligado<TDBEdit>(this, pnlCodigoCliente, "DBEditItemCliente", ds,
                                      "CODIGO_ITEM_PEDIDO_CLIENTE", 126, 4, 100);
  Rotulo(this, pnlCodigoCliente, "lblProdutoCliente", "Produto Cliente", 240, 8, 100);
  DBEditProdutoCliente = Ligado<TDBEdit>(this, pnlCodigoCliente, "DBEditProdutoCliente", ds,
                                         "CODIGO_PRODUTO_CLIENTE", 344, 4, 140);
  pnlCodigoCliente->SetVisible(false);
  gbEstoqueComercial = Grupo(this, g, "gbEstoqueComercial", "Estoque Comercial", 8, 282, 400, 90);
  gbEstoqueCota = Grupo(this, g, "gbEstoqueCota", "Estoque Vendas (Cota)", 8, 282, 400, 90);
  gbEstoqueCota->SetVisible(false);
  Rotulo(this, g, "lblTotalPedido", "Total do Pedido", 428, 312, 100);
  DBEditTotalPedido = Ligado<TDBEdit>(this, g, "DBEditTotalPedido", ds,
                                      "VALOR_TOTAL_GERAL_PEDIDO", 532, 308, 140);
  DBEditTotalPedido->SetReadOnly(true);
  DBEditTotalPedido->SetTabStop(false);

  // ---- Critério Expedição
  TTabSheet* c = tabCriterioExpedicao;
  DBCheckBox1 = Ligado<TDBCheckBox>(this, c, "DBCheckBox1", ds, "PERMITE_CARREGAR_PRODUCAO_DIA", 8,
                                    8, 260, 20);
  DBCheckBox1->SetCaption("Permite Carregar Produção Dia");
  DBCheckBox1->ValueChecked = "1";
  DBCheckBox1->ValueUnchecked = "0";
  pnlDesativarContrato = Painel(this, c, "pnlDesativarContrato", 280, 4, 320, 26);
  DBCheckBox2 = Ligado<TDBCheckBox>(this, pnlDesativarContrato, "DBCheckBox2", ds,
                                    "DESATIVAR_CONTRATO", 4, 4, 310, 20);
  DBCheckBox2->SetCaption("Desativar Validação da Ordem de Venda");
  DBCheckBox2->ValueChecked = "1";
  DBCheckBox2->ValueUnchecked = "0";
  pnlDesativarContrato->SetVisible(false);
  Rotulo(this, c, "lblOrdemVenda", "Ordem de Venda", 8, 40, 110);
  DBEdit9 = Ligado<TDBEdit>(this, c, "DBEdit9", ds, "ID_ORDEM_VENDA", 120, 36, 80);
  b_OrdemVenda = controles::Pesquisa(this, c, "b_OrdemVenda", 204, 36);
  DBEditDescOrdemVenda =
      Ligado<TDBEdit>(this, c, "DBEditDescOrdemVenda", ds, "DESC_ORDEM_VENDA", 232, 36, 360);
  DBEditDescOrdemVenda->SetReadOnly(true);
  DBEditDescOrdemVenda->SetTabStop(false);
  pnlMercadoDestino = Painel(this, c, "pnlMercadoDestino", 4, 64, 600, 30);
  Rotulo(this, pnlMercadoDestino, "lblMercadoDestino", "Mercado Destino", 4, 8, 110);
  dbedtDestinoAbate = Ligado<TDBEdit>(this, pnlMercadoDestino, "dbedtDestinoAbate", ds,
                                      "ID_DESTINO_ABATE", 116, 4, 80);
  btnDestinoAbate = controles::Pesquisa(this, pnlMercadoDestino, "btnDestinoAbate", 200, 4);
  DBEditDescDestinoAbate = Ligado<TDBEdit>(this, pnlMercadoDestino, "DBEditDescDestinoAbate", ds,
                                           "DESCRICAO_DESTINO_ABATE", 228, 4, 360);
  DBEditDescDestinoAbate->SetReadOnly(true);
  DBEditDescDestinoAbate->SetTabStop(false);
  pnlMercadoDestino->SetVisible(false);
  gbFifoFefo = Grupo(this, c, "gbFifoFefo", " FIFO / FEFO ", 8, 100, 390, 300);
  gbReservas = Grupo(this, c, "gbReservas", " Reservas ", 404, 100, 390, 300);

  // ---- Observação
  DBMemo1 = Ligado<TDBMemo>(this, tabObservacao, "DBMemo1", ds, "OBSERVACAO", 8, 8, 780, 300);

  // ---- Frame queries
  Q_Verifica = Own<data::TQuery>(this, "Q_Verifica", "TQuery", &Database1());
  Q_Verifica->SetSQLText(
      "SELECT H.TIPO FROM ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL H\n"
      " WHERE H.CODIGO_MATERIAL = :CODIGO_MATERIAL AND H.DATA = (SELECT MAX(H2.DATA)\n"
      "   FROM ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2\n"
      "  WHERE H2.CODIGO_MATERIAL = :CODIGO_MATERIAL)");
  Q_Linha = Own<data::TQuery>(this, "Q_Linha", "TQuery", &Database1());
  Q_Linha->SetSQLText(
      "SELECT SEQUENCIAL_LINHA FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO");
  Q_Parametro_Funcionario =
      Own<data::TQuery>(this, "Q_Parametro_Funcionario", "TQuery", &Database1());
  Q_Parametro_Funcionario->SetSQLText(
      "SELECT F.PERMITE_VISUALIZAR_COMISSAO, F.MODO_ALTERACAO_COMISSAO,\n"
      " F.PERMITE_DESATIVAR_VALIDACAO, F.VISUALIZA_CRITERIO_EXPEDICAO\n"
      " FROM ZELTA_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = UPPER(:USUARIO)");
  Q_CodigoProdutoClienteAnterior =
      Own<data::TQuery>(this, "Q_CodigoProdutoClienteAnterior", "TQuery", &Database1());
  Q_CodigoProdutoClienteAnterior->SetSQLText(
      "SELECT I.CODIGO_PRODUTO_CLIENTE FROM ZELTA_VEN.ITEM_PEDIDO I\n"
      " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "   AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
      "   AND P.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO\n"
      "   AND I.CODIGO_PRODUTO_CLIENTE IS NOT NULL AND TRIM(I.CODIGO_PRODUTO_CLIENTE) IS NOT NULL\n"
      " ORDER BY I.SEQUENCIAL_PEDIDO DESC, I.SEQUENCIAL_ITEM_PEDIDO DESC");

  // ---- Handlers
  Codigo_Produto->OnEnter = [this](TObject* s) { Codigo_ProdutoEnter(s); };
  Codigo_Produto->OnExit = [this](TObject* s) { Codigo_ProdutoExit(s); };
  Codigo_Produto->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
    Codigo_ProdutoKeyDown(s, k);
  };
  B_Produto->OnClick = [this](TObject* s) { B_ProdutoClick(s); };
  for (TDBEdit* q : {DBEdit2, edtQtdeExpedido, DBEdit10}) {
    q->OnEnter = [this](TObject* s) { DBEdit2Enter(s); };
    q->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  }
  dbRgTipoUnidadeMedida->OnClick = [this](TObject* s) { dbRgTipoUnidadeMedidaClick(s); };
  dbRgTipoUnidadeMedida->OnExit = [this](TObject* s) { dbRgTipoUnidadeMedidaExit(s); };
  AdrockDBRadioGroup2->OnClick = [this](TObject* s) { AdrockDBRadioGroup2Click(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBEditDesconto->OnExit = [this](TObject* s) { DBEditDescontoExit(s); };
  DBEditDesconto->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_RETURN) GravaENovoItem();
  };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  B_Campanha->OnClick = [this](TObject* s) { B_CampanhaClick(s); };
  edtI_CamanhaFIFO->OnExit = [this](TObject* s) { edtI_CamanhaFIFOExit(s); };
  edtI_CamanhaFIFO->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
    edtI_CamanhaFIFOKeyDown(s, k);
  };
  DBCheckBox2->OnClick = [this](TObject* s) { DBCheckBox2Click(s); };
  b_OrdemVenda->OnClick = [this](TObject* s) { b_OrdemVendaClick(s); };
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  DBEdit9->OnKeyDown = [this](TObject* s, Word& k, TShiftState) { DBEdit9KeyDown(s, k); };
  btnDestinoAbate->OnClick = [this](TObject* s) { btnDestinoAbateClick(s); };
  dbedtDestinoAbate->OnExit = [this](TObject* s) { dbedtDestinoAbateExit(s); };
  dbedtDestinoAbate->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
    dbedtDestinoAbateKeyDown(s, k);
  };
  FirstTabField = Codigo_Produto;
}

void TF_DigitacaoPedidoDetalheProduto::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  if (pnlCampanha) pnlCampanha->SetVisible(false);
}

void TF_DigitacaoPedidoDetalheProduto::FormDestroy(TObject*) {
  if (F_DigitacaoPedidoDetalheProdutoExportacao) {
    F_DigitacaoPedidoDetalheProdutoExportacao->Release();
    F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;
  }
}

void TF_DigitacaoPedidoDetalheProduto::FormActivate(TObject* Sender) {
  TF_DetailGrid5::FormActivate(Sender);
  ConfiguraAbaExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::FormShow(TObject* Sender) { TF_DetailGrid5::FormShow(Sender); }
void TF_DigitacaoPedidoDetalheProduto::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
}
void TF_DigitacaoPedidoDetalheProduto::FormKeyPress(TObject* Sender, char16_t& Key) {
  TF_DetailGrid5::FormKeyPress(Sender, Key);
}
void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem() {
  if (Inserindo())
    Foca(Codigo_Produto);
  else
    Foca(DBEdit2);
}
void TF_DigitacaoPedidoDetalheProduto::ConfiguraPermissoesEdicao() {}
void TF_DigitacaoPedidoDetalheProduto::GravaENovoItem() {}
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoKeyDown(TObject*, std::uint16_t&) {}
void TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaClick(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::AdrockDBRadioGroup2Click(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::DBEditDescontoExit(TObject*) {}
void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(TObject* Sender) {
  TF_DetailGrid5::B_NovoClick(Sender);
}
void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(TObject* Sender) {
  TF_DetailGrid5::B_GravaClick(Sender);
}
void TF_DigitacaoPedidoDetalheProduto::B_SairClick(TObject* Sender) {
  TF_DetailGrid5::B_SairClick(Sender);
}
void TF_DigitacaoPedidoDetalheProduto::AplicaTravas() {}
void TF_DigitacaoPedidoDetalheProduto::LeDireitosFuncionario() {}
bool TF_DigitacaoPedidoDetalheProduto::TabelaContemProduto(const std::string&) { return true; }
bool TF_DigitacaoPedidoDetalheProduto::LinhaLiberada(const std::string&) { return true; }
bool TF_DigitacaoPedidoDetalheProduto::MaterialBloqueado(const std::string&) { return false; }
void TF_DigitacaoPedidoDetalheProduto::HabilitaDesconto(const std::string&) {}
void TF_DigitacaoPedidoDetalheProduto::DefaultsNovoProduto(const std::string&) {}
void TF_DigitacaoPedidoDetalheProduto::CodigoProdutoClienteAnterior() {}
