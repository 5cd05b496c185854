#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/CamposPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Ligado;
using controles::Rotulo;

TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto = nullptr;

using campos_pedido::Escreve;
using campos_pedido::Num;
using campos_pedido::Txt;
using campos_pedido::Valor;

namespace {

constexpr const char* kFormatoQuantidade = "###,###,##0.000";

void Formato(data::TDataSet* d, const char* campo, const char* formato) {
  if (!d || !d->Active()) return;
  if (data::TField* f = d->FindField(campo)) f->SetDisplayFormat(formato);
}
void Habilita(TControl* c, bool sim) {
  if (c) c->SetEnabled(sim);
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
                                                "TIPO_UNIDADE_MEDIDA", 8, 68, 200, 52);
  dbRgTipoUnidadeMedida->SetCaption("Tipo Unidade");
  dbRgTipoUnidadeMedida->SetColumns(2);
  dbRgTipoUnidadeMedida->Items()->Add("Unidade");
  dbRgTipoUnidadeMedida->Items()->Add("Quilos");
  dbRgTipoUnidadeMedida->Values.Add("U");
  dbRgTipoUnidadeMedida->Values.Add("P");
  dbRgTipoUnidadeMedida->ItemsChanged();
  AdrockDBRadioGroup2 = Ligado<TDBRadioGroup>(this, g, "AdrockDBRadioGroup2", ds,
                                              "MODO_EMBARQUE", 216, 68, 200, 52);
  AdrockDBRadioGroup2->SetCaption("Forma Expedição");
  AdrockDBRadioGroup2->SetColumns(2);
  AdrockDBRadioGroup2->Items()->Add("Leitor");
  AdrockDBRadioGroup2->Items()->Add("Manual");
  AdrockDBRadioGroup2->Values.Add("L");
  AdrockDBRadioGroup2->Values.Add("B");
  AdrockDBRadioGroup2->ItemsChanged();
  pnlCampanha = Painel(this, g, "pnlCampanha", 424, 82, 370, 30);
  Rotulo(this, pnlCampanha, "lblCampanha", "Campanha", 4, 6, 70);
  edtI_CamanhaFIFO =
      Ligado<TDBEdit>(this, pnlCampanha, "edtI_CamanhaFIFO", ds, "ID_CAMPANHA_FIFO", 76, 2, 60);
  B_Campanha = controles::Pesquisa(this, pnlCampanha, "B_Campanha", 140, 2);
  DBEditDescricaoCampanha = Ligado<TDBEdit>(this, pnlCampanha, "DBEditDescricaoCampanha", ds,
                                            "DESCRICAO_CAMPANHA", 168, 2, 196);
  DBEditDescricaoCampanha->SetReadOnly(true);
  DBEditDescricaoCampanha->SetTabStop(false);
  pnlCampanha->SetVisible(false);

  Rotulo(this, g, "lblQuantidade", "Quantidade", 8, 134, 100);
  DBEdit2 = Ligado<TDBEdit>(this, g, "DBEdit2", ds, "QUANTIDADE", 110, 130, 100);
  pnlRefaturamento = Painel(this, g, "pnlRefaturamento", 216, 126, 200, 30);
  Rotulo(this, pnlRefaturamento, "lblQtdeExpedido", "Qtde. Expedida", 4, 8, 90);
  edtQtdeExpedido = Ligado<TDBEdit>(this, pnlRefaturamento, "edtQtdeExpedido", ds,
                                    "QUANTIDADE_EXPEDIDO", 96, 4, 96);
  pnlRefaturamento->SetVisible(false);
  pnlQtdeAuxiliar = Painel(this, g, "pnlQtdeAuxiliar", 424, 126, 220, 30);
  Rotulo(this, pnlQtdeAuxiliar, "lblQtdeAuxiliar", "Qtde. Auxiliar", 4, 8, 90);
  DBEdit10 =
      Ligado<TDBEdit>(this, pnlQtdeAuxiliar, "DBEdit10", ds, "QUANTIDADE_AUXILIAR", 96, 4, 96);
  pnlQtdeAuxiliar->SetVisible(false);

  Rotulo(this, g, "lblValorUnitario", "Valor Unitário", 8, 166, 100);
  DBEdit3 = Ligado<TDBEdit>(this, g, "DBEdit3", ds, "VALOR_UNITARIO", 110, 162, 100);
  lbDescMedia = Rotulo(this, g, "lbDescMedia", "Peso Médio", 220, 166, 100);
  lbMedia = Rotulo(this, g, "lbMedia", "", 322, 166, 90);
  Rotulo(this, g, "lblValorTotal", "Valor Total", 428, 166, 80);
  DBEditTotal = Ligado<TDBEdit>(this, g, "DBEditTotal", ds, "VALOR_TOTAL", 512, 162, 120);
  DBEditTotal->SetReadOnly(true);
  DBEditTotal->SetTabStop(false);
  lblDesconto = Rotulo(this, g, "lblDesconto", "Desconto", 8, 198, 100);
  DBEditDesconto = Ligado<TDBEdit>(this, g, "DBEditDesconto", ds, "DESCONTO", 110, 194, 60);
  lblPctDesconto = Rotulo(this, g, "lblPctDesconto", "%", 174, 198, 14);
  for (TControl* c : {static_cast<TControl*>(lblDesconto), static_cast<TControl*>(DBEditDesconto),
                      static_cast<TControl*>(lblPctDesconto)})
    c->SetVisible(false);
  lblComissao = Rotulo(this, g, "lblComissao", "Comissão", 8, 198, 100);
  DBEdit1 = Ligado<TDBEdit>(this, g, "DBEdit1", ds, "COMISSAO", 110, 194, 60);
  lblPctComissao = Rotulo(this, g, "lblPctComissao", "%", 174, 198, 14);
  for (TControl* c : {static_cast<TControl*>(lblComissao), static_cast<TControl*>(DBEdit1),
                      static_cast<TControl*>(lblPctComissao)})
    c->SetVisible(false);
  lb_descricao_preco = Rotulo(this, g, "lb_descricao_preco", "", 220, 198, 570);
  pnlCodigoCliente = Painel(this, g, "pnlCodigoCliente", 4, 250, 790, 30);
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
  // The menu acts only while its button does.
  Novo1->OnClick = [this](TObject*) {
    if (B_Novo->Enabled()) B_Novo->Click();
  };
  Grava1->OnClick = [this](TObject*) {
    if (B_Grava->Enabled()) B_Grava->Click();
  };
  FirstTabField = Codigo_Produto;
}

void TF_DigitacaoPedidoDetalheProduto::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  if (pnlCampanha) pnlCampanha->SetVisible(false);
}

// The referenced-note dialog is owned by the window, which frees it.
void TF_DigitacaoPedidoDetalheProduto::FormDestroy(TObject*) {
  F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;
}

void TF_DigitacaoPedidoDetalheProduto::FormActivate(TObject* Sender) {
  TF_DetailGrid5::FormActivate(Sender);
  ConfiguraAbaExportacao();
}

namespace {

// One value of a statement with its parameters bound; null without a row.
rtl::Variant Consulta(const std::string& sql, std::initializer_list<std::pair<const char*, rtl::Variant>> params) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : params) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  if (q.IsEmpty()) return {};
  return q.Fields()[0]->Value();
}
double NumDe(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void TF_DigitacaoPedidoDetalheProduto::FormShow(TObject* Sender) {
  // The focus moves of the set-up are not the clerk's: no exit handler runs for them.
  mostrando_ = true;
  struct Fim {
    bool& mostrando;
    ~Fim() { mostrando = false; }
  } fim{mostrando_};
  TF_DetailGrid5::FormShow(Sender);
  data::TQuery* it = Item();
  data::TQuery* ped = Pedido();
  TF_DigitacaoPedido* lista = Lista();
  const bool simplificada = lista && lista->ProcessoSimplificadoExpedicaoManual;
  // 1, 2: the table that prices the item.
  vMultiTabelaAppPedido = NumDe(LeConfiguracao("MULTI_TABELA_APP_PEDIDO")) == 1;
  pnlTabelaPreco->SetVisible(vMultiTabelaAppPedido);
  PreparaListaTabelaPreco();
  vSequencialTabelaPreco = Num(ped, "SEQUENCIAL_TABELA_PRECO");
  if (vMultiTabelaAppPedido && Q_TabelaPreco && Q_TabelaPreco->Active() &&
      !Q_TabelaPreco->IsEmpty() && !Valor(Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO").IsNull())
    vSequencialTabelaPreco = Num(Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO");
  // 3: the company's default warehouse.
  Codigo_Almoxarifado = NumDe(Consulta(
      "SELECT P.ALMOXARIFADO_PADRAO FROM ZELTA_VEN.PARAMETROS P\n"
      " JOIN ZELTA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO\n"
      " WHERE A.CODIGO_EMPRESA = :EMPRESA ORDER BY P.CODIGO_EMPRESA",
      {{"EMPRESA", Valor(ped, "CODIGO_EMPRESA")}}));
  // 4
  Old_produto = Txt(it, "CODIGO_PRODUTO");
  FechaCota();
  if (!Inserindo()) AbreCota();
  sequencial_produto = Num(it, "SEQUENCIAL_PRODUTO");
  detalhe_->old_sequencial_produto = sequencial_produto;
  PageControl1->SetActivePage(tabGeral);
  // 5
  AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
  if (Codigo_Produto->Enabled()) Foca(Codigo_Produto);
  // 6: the item query shows stored items as "UN" and "KG".
  if (it->State() == data::dsEdit) {
    const std::string tipo = Txt(it, "TIPO_UNIDADE_MEDIDA");
    if (tipo == "UN") Escreve(it, "TIPO_UNIDADE_MEDIDA", "U");
    if (tipo == "KG") Escreve(it, "TIPO_UNIDADE_MEDIDA", "P");
  }
  // 7, 8, 9
  CalculaPesoMedio();
  AplicaTravas();
  if (it->State() == data::dsEdit) Quantidade = Num(it, "QUANTIDADE");
  // 10, 11
  LeDireitosFuncionario();
  MostraComissao();
  pnlDesativarContrato->SetVisible(Num(Q_Parametro_Funcionario, "PERMITE_DESATIVAR_VALIDACAO") ==
                                   1);
  tabCriterioExpedicao->SetTabVisible(
      Num(Q_Parametro_Funcionario, "VISUALIZA_CRITERIO_EXPEDICAO") == 1);
  AtualizaCriteriosExpedicao();
  AtualizaDadosReserva();
  // 12
  vVisualizaCriterioFat = static_cast<int>(NumDe(
      Consulta("SELECT HABILITA_CRITERIO_FATURAMENTO FROM ZELTA_VEN.PARAMETROS"
               " WHERE CODIGO_EMPRESA = :EMPRESA",
               {{"EMPRESA", Valor(ped, "CODIGO_EMPRESA")}})));
  tabCriterioFaturamento->SetTabVisible(vVisualizaCriterioFat == 1);
  // 13
  lb_descricao_preco->SetCaption("");
  if (Inserindo())
    vUnidadeMedida = "UN";
  else
    vUnidadeMedida = Txt(it, "TIPO_UNIDADE_MEDIDA") != "U" ? "KG" : "UN";
  // 14
  MostraEstoque();
  if (!Inserindo()) Formato(it, "QUANTIDADE", kFormatoQuantidade);
  // 15
  pnlMercadoDestino->SetVisible(Txt(it, "TIPO_CLASSIFICACAO") == "CCO");
  // 16
  const bool inserindo = Inserindo();
  for (TControl* c : {static_cast<TControl*>(dbRgTipoUnidadeMedida),
                      static_cast<TControl*>(Codigo_Produto), static_cast<TControl*>(B_Produto)})
    c->SetEnabled(inserindo);
  AdrockDBRadioGroup2->SetEnabled(inserindo && !simplificada);
  // 17: criteria only while nothing of the item was read.
  const bool semLeitura = Num(it, "EXPEDIDO") <= 0;
  for (TControl* c : {static_cast<TControl*>(DBCheckBox1), static_cast<TControl*>(DBEdit9),
                      static_cast<TControl*>(b_OrdemVenda), static_cast<TControl*>(dbedtDestinoAbate),
                      static_cast<TControl*>(btnDestinoAbate), static_cast<TControl*>(b_adiciona),
                      static_cast<TControl*>(b_altera), static_cast<TControl*>(B_Exclui)})
    Habilita(c, semLeitura);
  // 18
  Gravou = false;
  pnlCodigoCliente->SetVisible(detalhe_->vExigeInfPedidoCompraXML == 1);
  pnlQtdeAuxiliar->SetVisible(detalhe_->vExigeInfQtdeAuxiliar == 1 &&
                              Txt(it, "MODO_EMBARQUE") == "B");
  // 19
  ConfiguraPermissoesEdicao();
  AtualizaOpcoesCriterio();
  ConfiguraAbaExportacao();
  // 20: a campaign item keeps its campaign and price.
  if (Num(it, "ID_CAMPANHA_FIFO") > 0) {
    Habilita(edtI_CamanhaFIFO, false);
    Habilita(B_Campanha, false);
    Habilita(DBEdit3, false);
    if (Num(ped, "FECHADO") == 1) Habilita(DBEdit2, false);
    pnlCampanha->SetVisible(true);
  }
  // 21: the right narrows the choice; it never frees what the locks above keep.
  const bool formaLiberada = AdrockDBRadioGroup2->Enabled();
  HabilitaFormaExpedicao();
  if (simplificada || !formaLiberada) AdrockDBRadioGroup2->SetEnabled(false);
  // 22
  if (it->State() == data::dsEdit && DBEdit2->Enabled()) Foca(DBEdit2);
}

bool TF_DigitacaoPedidoDetalheProduto::PedidoRefaturado() const {
  return NumDe(Consulta("SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO R\n"
                        " JOIN ZELTA_VEN.DEVOLUCAO_PEDIDO D ON D.ID_DEVOLUCAO_PEDIDO ="
                        " R.ID_DEVOLUCAO_PEDIDO\n"
                        " WHERE R.SEQUENCIAL_PEDIDO = :PEDIDO",
                        {{"PEDIDO", Valor(Pedido(), "SEQUENCIAL_PEDIDO")}})) > 0;
}

int TF_DigitacaoPedidoDetalheProduto::TravaQuantidadeRefaturada() const {
  data::TQuery* it = Item();
  if (it->FindField("TRAVA_QTDE_ITEM_REFATURADO"))
    return static_cast<int>(Num(it, "TRAVA_QTDE_ITEM_REFATURADO"));
  // The item query may not carry it: the stored item does.
  return static_cast<int>(
      NumDe(Consulta("SELECT TRAVA_QTDE_ITEM_REFATURADO FROM ZELTA_VEN.ITEM_PEDIDO"
                     " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
                     {{"ITEM", Valor(it, "SEQUENCIAL_ITEM_PEDIDO")}})));
}

void TF_DigitacaoPedidoDetalheProduto::AplicaTravas() {
  data::TQuery* ped = Pedido();
  TF_DigitacaoPedido* lista = Lista();
  const bool simplificada = lista && lista->ProcessoSimplificadoExpedicaoManual;
  auto notas = [this](bool sim) {
    Habilita(btnincluiNEEXP, sim);
    Habilita(btnAlteraItemExp, sim);
    Habilita(btnexcluiItemExp, sim);
  };
  auto produto = [this](bool sim) {
    Codigo_Produto->SetEnabled(sim);
    B_Produto->SetEnabled(sim);
    dbRgTipoUnidadeMedida->SetEnabled(sim);
  };
  if (Num(ped, "FECHADO") == 1 || !Valor(ped, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull()) {
    produto(false);
    AdrockDBRadioGroup2->SetEnabled(false);
    DBEdit2->SetEnabled(false);
    DBEdit3->SetEnabled(false);
    pnlRefaturamento->SetVisible(false);
    notas(false);
  } else if (PedidoRefaturado()) {
    produto(false);
    AdrockDBRadioGroup2->SetEnabled(false);
    const std::string tipo = Txt(Item(), "TIPO_UNIDADE_MEDIDA");
    pnlRefaturamento->SetVisible(tipo == "P" || tipo == "KG");
    const bool travada = TravaQuantidadeRefaturada() == 1;
    DBEdit2->SetEnabled(!travada);
    if (pnlRefaturamento->Visible()) edtQtdeExpedido->SetEnabled(!travada);
  } else {
    produto(true);
    DBEdit2->SetEnabled(true);
    AdrockDBRadioGroup2->SetEnabled(!simplificada);
    pnlRefaturamento->SetVisible(false);
    notas(true);
  }
}

void TF_DigitacaoPedidoDetalheProduto::LeDireitosFuncionario() {
  Q_Parametro_Funcionario->Close();
  Q_Parametro_Funcionario->ParamByName("USUARIO")->SetAsString(UsuarioAtual());
  Q_Parametro_Funcionario->Open();
}

void TF_DigitacaoPedidoDetalheProduto::ConfiguraPermissoesEdicao() {
  const bool pode = detalhe_->alterarPedido();
  for (TWinControl* c : {static_cast<TWinControl*>(tabCriterioExpedicao),
                         static_cast<TWinControl*>(tabCriterioFaturamento),
                         static_cast<TWinControl*>(tabObservacao),
                         static_cast<TWinControl*>(Panel_ToolBar)})
    HabilitaControles(c, pode);
  B_Sair->SetEnabled(true);
  if (detalhe_->pnlNotaDevolucao && detalhe_->pnlNotaDevolucao->Visible())
    AdrockDBRadioGroup2->SetEnabled(false);
}

void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem() {
  if (Inserindo())
    Foca(Codigo_Produto);
  else if (Item()->State() == data::dsEdit)
    Foca(DBEdit2);
}

// ---------------------------------------------------------------- product entry

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter(TObject*) {
  Old_produto = Txt(Item(), "CODIGO_PRODUTO");
  DBEdit3->SetEnabled(true);
}

bool TF_DigitacaoPedidoDetalheProduto::TabelaContemProduto(const std::string& produto) {
  data::TQuery* ped = Pedido();
  std::string sql =
      "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PRECO IP\n"
      " JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      " WHERE P.CODIGO_PRODUTO = :PRODUTO AND IP.SEQUENCIAL_TABELA_PRECO = :TABELA";
  const bool porCondicao = Txt(ped, "TIPO_PRECO") == "CO";
  const double nota = Num(ped, "NOTA_DEVOLUCAO");
  if (porCondicao) sql += " AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO";
  if (nota > 0)
    sql +=
        " AND P.CODIGO_MATERIAL IN (SELECT IE.CODIGO_MATERIAL FROM ZELTA_MAT.ITEM_ENTRADA IE"
        " WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA)";
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("PRODUTO")->SetAsString(produto);
  q.ParamByName("TABELA")->SetAsFloat(vSequencialTabelaPreco);
  if (porCondicao) q.ParamByName("CONDICAO")->SetValue(Valor(ped, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
  if (nota > 0) q.ParamByName("NOTA")->SetAsFloat(nota);
  q.Open();
  return !q.IsEmpty() && q.Fields()[0]->AsFloat() > 0;
}

void TF_DigitacaoPedidoDetalheProduto::DefaultsNovoProduto(const std::string& produto) {
  data::TQuery* it = Item();
  TF_DigitacaoPedido* lista = Lista();
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT U.DESCRICAO, P.TIPO_UNIDADE_EXPEDICAO,\n"
      " NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE, M.TIPO_MATERIAL,\n"
      " P.FORMA_EXPEDICAO_PADRAO\n"
      " FROM ZELTA_VEN.PRODUTO P\n"
      " LEFT JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      " LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA U\n"
      "   ON U.CODIGO_UNIDADE_MEDIDA = NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA)\n"
      " WHERE P.CODIGO_PRODUTO = :PRODUTO");
  q.ParamByName("PRODUTO")->SetAsString(produto);
  q.Open();
  if (q.IsEmpty()) return;
  Escreve(it, "DESC_UNIDADE_PRODUTO", q.Fields()[0]->Value());
  if (!q.Fields()[1]->IsNull()) Escreve(it, "TIPO_UNIDADE_MEDIDA", q.Fields()[1]->Value());
  Escreve(it, "CODIGO_UNIDADE_MEDIDA", q.Fields()[2]->Value());
  const bool servico = q.Fields()[3]->AsString() == "S";
  const bool simplificada = lista && lista->ProcessoSimplificadoExpedicaoManual;
  std::string modo;
  if (servico || simplificada) {
    modo = "B";
    AdrockDBRadioGroup2->SetEnabled(false);
  } else if (gbNotaReferenciada && gbNotaReferenciada->Visible() && tabExportacao->TabVisible()) {
    modo = "B";
  } else {
    modo = q.Fields()[4]->AsString() == "L" ? "L" : "B";
  }
  Escreve(it, "MODO_EMBARQUE", modo);
}

bool TF_DigitacaoPedidoDetalheProduto::LinhaLiberada(const std::string& produto) {
  return NumDe(Consulta("SELECT COUNT(*) FROM ZELTA_VEN.PRODUTO P\n"
                        " JOIN ZELTA_VEN.LINHA_REPRESENTANTE LR ON LR.SEQUENCIAL_LINHA ="
                        " P.SEQUENCIAL_LINHA\n"
                        " WHERE P.CODIGO_PRODUTO = :PRODUTO AND LR.CODIGO_REPRESENTANTE = :AGENTE",
                        {{"PRODUTO", produto},
                         {"AGENTE", Valor(Pedido(), "CODIGO_REPRESENTANTE")}})) > 0;
}

bool TF_DigitacaoPedidoDetalheProduto::MaterialBloqueado(const std::string& produto) {
  rtl::Variant material = Consulta(
      "SELECT CODIGO_MATERIAL FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :PRODUTO",
      {{"PRODUTO", produto}});
  if (material.IsNull()) return false;
  Q_Verifica->Close();
  Q_Verifica->ParamByName("CODIGO_MATERIAL")->SetValue(material);
  Q_Verifica->Open();
  return !Q_Verifica->IsEmpty() && Q_Verifica->Fields()[0]->AsString() == "B";
}

void TF_DigitacaoPedidoDetalheProduto::HabilitaDesconto(const std::string& produto) {
  const double desconto = NumDe(
      Consulta("SELECT NVL(LR.DESCONTO, 0) FROM ZELTA_VEN.PRODUTO P\n"
               " JOIN ZELTA_VEN.LINHA_REPRESENTANTE LR ON LR.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA\n"
               " WHERE P.CODIGO_PRODUTO = :PRODUTO AND LR.CODIGO_REPRESENTANTE = :AGENTE",
               {{"PRODUTO", produto}, {"AGENTE", Valor(Pedido(), "CODIGO_REPRESENTANTE")}}));
  DBEditDesconto->SetEnabled(desconto != 0);
  DBEditDesconto->SetColor(desconto != 0 ? clWindow : clSilver);
}

void TF_DigitacaoPedidoDetalheProduto::CodigoProdutoClienteAnterior() {
  data::TQuery* it = Item();
  data::TQuery* ped = Pedido();
  Q_CodigoProdutoClienteAnterior->Close();
  Q_CodigoProdutoClienteAnterior->ParamByName("CODIGO_EMPRESA")->SetValue(Valor(ped, "CODIGO_EMPRESA"));
  Q_CodigoProdutoClienteAnterior->ParamByName("CODIGO_CLIENTE")->SetValue(Valor(ped, "CODIGO_CLIENTE"));
  Q_CodigoProdutoClienteAnterior->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(sequencial_produto);
  Q_CodigoProdutoClienteAnterior->ParamByName("SEQUENCIAL_PEDIDO")
      ->SetValue(Valor(ped, "SEQUENCIAL_PEDIDO"));
  Q_CodigoProdutoClienteAnterior->Open();
  if (!Q_CodigoProdutoClienteAnterior->IsEmpty())
    Escreve(it, "CODIGO_PRODUTO_CLIENTE", Q_CodigoProdutoClienteAnterior->Fields()[0]->Value());
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit(TObject*) {
  if (mostrando_) return;
  data::TQuery* it = Item();
  // Only an item being typed has a product entry; a locked product edit (an altered item, a
  // closed or re-billed order) took the show's focus before its lock, not the clerk's.
  if (!it->Editing() || !Codigo_Produto->Enabled()) return;
  FechaCota();
  const bool temCodigo = !Txt(it, "CODIGO_PRODUTO").empty();
  if (temCodigo) {
    New_produto = Txt(it, "CODIGO_PRODUTO");
    const std::string produto = New_produto;
    // 2
    if (!TabelaContemProduto(produto)) {
      Escreve(it, "CODIGO_PRODUTO", rtl::Variant());
      Escreve(it, "NOME", rtl::Variant());
      Foca(Codigo_Produto);
      MessageDlg("Este produto não pertence à tabela de preço selecionada ! ", mtWarning, {mbOK});
      return;
    }
    // 3
    const bool novo = produto != Old_produto;
    if (Inserindo() && novo && Num(Pedido(), "NOTA_DEVOLUCAO") <= 0) DefaultsNovoProduto(produto);
    // 4
    if (!LinhaLiberada(produto)) {
      MessageDlg(
          "Este produto pertence a uma linha que não está liberada para o agente.\n"
          "Verifique as preferências do cadastro do agente.",
          mtWarning, {mbOK});
      Codigo_Produto->SetText("");
      Escreve(it, "CODIGO_PRODUTO", rtl::Variant());
      Foca(Codigo_Produto);
      return;
    }
    // 5
    if (novo) {
      data::TQuery p(&Database1());
      p.SetSQLText(
          "SELECT PERMITE_CARREGAR_PRODUCAO_DIA, TIPO_CLASSIFICACAO FROM ZELTA_VEN.PRODUTO"
          " WHERE CODIGO_PRODUTO = :PRODUTO");
      p.ParamByName("PRODUTO")->SetAsString(produto);
      p.Open();
      if (!p.IsEmpty()) {
        Escreve(it, "PERMITE_CARREGAR_PRODUCAO_DIA", p.Fields()[0]->Value());
        const bool cco = p.Fields()[1]->AsString() == "CCO";
        pnlMercadoDestino->SetVisible(cco);
        if (!cco) {
          Escreve(it, "ID_DESTINO_ABATE", rtl::Variant());
          Escreve(it, "DESCRICAO_DESTINO_ABATE", rtl::Variant());
        }
      }
    }
    // 6
    Escreve(it, "NOME", BuscaValor("ZELTA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", produto));
    // 7
    if (MaterialBloqueado(produto)) {
      Application->MessageBox("Não é possível realizar esta operação com um material bloqueado",
                              "Material bloqueado", MB_ICONWARNING);
      Foca(Codigo_Produto);
      return;
    }
    // 8, 9
    HabilitaDesconto(produto);
    Q_Linha->Close();
    Q_Linha->ParamByName("CODIGO_PRODUTO")->SetAsString(produto);
    Q_Linha->Open();
    detalhe_->sequencial_linha = Q_Linha->IsEmpty() ? 0 : NumDe(Q_Linha->Fields()[0]->Value());
    // 10
    if (!Valor(it, "CODIGO_PRODUTO").IsNull()) {
      data::TQuery p(&Database1());
      p.SetSQLText(
          "SELECT SEQUENCIAL_PRODUTO, NVL(CODIGO_UNIDADE_PESO, CODIGO_UNIDADE_MEDIDA)"
          " FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :PRODUTO");
      p.ParamByName("PRODUTO")->SetAsString(produto);
      p.Open();
      if (!p.IsEmpty()) {
        sequencial_produto = p.Fields()[0]->AsFloat();
        if (NumDe(Valor(it, "SEQUENCIAL_PRODUTO")) != sequencial_produto)
          Escreve(it, "SEQUENCIAL_PRODUTO", sequencial_produto);
        if (Valor(it, "CODIGO_UNIDADE_MEDIDA").IsNull())
          Escreve(it, "CODIGO_UNIDADE_MEDIDA", p.Fields()[1]->Value());
      }
      AbreCota();
    }
    // 11
    PrecoEntradaProduto();
  }
  if (!ComissaoEntradaProduto()) return;
  if (temCodigo) AtualizaEstoqueComercial();
  if (detalhe_->vExigeInfPedidoCompraXML == 1 && temCodigo &&
      Txt(it, "CODIGO_PRODUTO_CLIENTE").empty())
    CodigoProdutoClienteAnterior();
  OfereceCampanha();
  HabilitaFormaExpedicao();
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoKeyDown(TObject*, std::uint16_t& Key) {
  if (Key == VK_F3) {
    Key = 0;
    B_ProdutoClick(B_Produto);
  } else if (Key == VK_RETURN && Codigo_Produto->Text().empty()) {
    Key = 0;
    SetKeyPreview(false);
    B_Sair->Click();
  }
}

void TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick(TObject*) {
  if (!B_Produto->Enabled()) return;
  data::TQuery* ped = Pedido();
  Foca(Codigo_Produto);
  const bool porCondicao = Txt(ped, "TIPO_PRECO") == "CO";
  const double nota = Num(ped, "NOTA_DEVOLUCAO");
  std::string sql =
      "SELECT SUBSTR(P.DESCRICAO, 1, 70) \"Descrição\", P.CODIGO_PRODUTO \"Código\"\n"
      " FROM ZELTA_VEN.PRODUTO P\n"
      " JOIN ZELTA_VEN.LINHA_REPRESENTANTE LR ON LR.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA\n"
      " JOIN ZELTA_VEN.ITEM_PRECO IP ON IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
      " WHERE LR.CODIGO_REPRESENTANTE = :AGENTE AND IP.SEQUENCIAL_TABELA_PRECO = :TABELA\n";
  if (porCondicao) sql += "   AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO\n";
  if (nota > 0)
    sql +=
        "   AND P.CODIGO_MATERIAL IN (SELECT IE.CODIGO_MATERIAL FROM ZELTA_MAT.ITEM_ENTRADA IE"
        " WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA)\n";
  sql += " GROUP BY SUBSTR(P.DESCRICAO, 1, 70), P.CODIGO_PRODUTO ORDER BY 1";
  data::TParams parametros;
  parametros.CreateParam(data::ftFloat, "AGENTE", data::ptInput)
      ->SetValue(Valor(ped, "CODIGO_REPRESENTANTE"));
  parametros.CreateParam(data::ftFloat, "TABELA", data::ptInput)->SetAsFloat(vSequencialTabelaPreco);
  if (porCondicao)
    parametros.CreateParam(data::ftFloat, "CONDICAO", data::ptInput)
        ->SetValue(Valor(ped, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
  if (nota > 0) parametros.CreateParam(data::ftFloat, "NOTA", data::ptInput)->SetAsFloat(nota);
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant escolhido = F_PesquisaGlobal5->Open(sql, parametros, 2, 1, 3, pgWordSearch, "");
  if (escolhido.IsNull() || escolhido.AsString().empty()) return;
  data::TQuery* it = Item();
  if (!it->Editing()) it->Edit();
  Escreve(it, "CODIGO_PRODUTO", escolhido.AsString());
  Codigo_ProdutoExit(Codigo_Produto);
}

// ---------------------------------------------------------------- unit type, shipping form

void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaClick(TObject*) {
  if (Item()->Editing()) Escreve(Item(), "QUANTIDADE", rtl::Variant());
}

void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit(TObject*) {
  if (mostrando_) return;
  data::TQuery* it = Item();
  if (it->Editing()) {
    Formato(it, "QUANTIDADE", kFormatoQuantidade);
    Escreve(it, "DESC_UNIDADE", Txt(it, "TIPO_UNIDADE_MEDIDA") != "U" ? "QUILOS" : "UNIDADE");
    CalculaPesoMedio();
  }
  const rtl::Variant descricao = BuscaValor("ZELTA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO",
                                            Txt(it, "CODIGO_PRODUTO"));
  if (!descricao.IsNull() && Txt(it, "NOME") != descricao.AsString()) Escreve(it, "NOME", descricao);
  lb_descricao_preco->SetCaption(descricao.IsNull() ? "" : descricao.AsString());
}

void TF_DigitacaoPedidoDetalheProduto::AdrockDBRadioGroup2Click(TObject*) {
  TF_DigitacaoPedido* lista = Lista();
  if (AdrockDBRadioGroup2->ItemIndex() == 1) {
    if (lista && lista->ProcessoSimplificadoExpedicaoManual)
      AdrockDBRadioGroup2->SetEnabled(false);
    else if (detalhe_->vExigeInfQtdeAuxiliar == 1)
      pnlQtdeAuxiliar->SetVisible(true);
  } else if (AdrockDBRadioGroup2->ItemIndex() == 0) {
    pnlQtdeAuxiliar->SetVisible(false);
  }
}

// ---------------------------------------------------------------- quantity

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter(TObject*) {
  data::TQuery* it = Item();
  vUnidadeMedida = Txt(it, "TIPO_UNIDADE_MEDIDA") != "U" && Txt(it, "TIPO_UNIDADE_MEDIDA") != "UN"
                       ? "KG"
                       : "UN";
  if (Txt(it, "CODIGO_PRODUTO").empty()) Foca(Codigo_Produto);
  Old_quantidade = Num(it, "QUANTIDADE");
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit(TObject*) {
  if (mostrando_) return;
  data::TQuery* it = Item();
  if (ActiveControl()) VerificaExpedicao();
  New_quantidade = Num(it, "QUANTIDADE");
  if (it->Editing() && New_quantidade != Old_quantidade) {
    PrecoMudancaQuantidade();
    Valor_Total();
  }
}

// ---------------------------------------------------------------- automatic save-and-new

void TF_DigitacaoPedidoDetalheProduto::GravaENovoItem() {
  data::TQuery* it = Item();
  // The save-and-new under way runs the focused edit's exit itself, which lands here again.
  if (novoEmCurso_) return;
  if (!Valor(it, "VALOR_UNITARIO").IsNull() && !Txt(it, "CODIGO_PRODUTO").empty() &&
      Codigo_Produto->Enabled() && Inserindo())
    B_Novo->Click();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit(TObject*) {
  if (mostrando_) return;
  data::TQuery* it = Item();
  Valor_Total();
  if (DBEditDesconto->Visible() || DBEdit1->Visible()) return;
  if (Num(it, "VALOR_UNITARIO") <= 0 || Num(it, "QUANTIDADE") <= 0) return;
  if (tabExportacao->TabVisible()) return;
  if (!Codigo_Produto->Enabled()) Codigo_Produto->SetEnabled(B_Produto->Enabled());
  if (it->State() == data::dsEdit)
    B_Grava->Click();
  else if (Inserindo())
    GravaENovoItem();
}

void TF_DigitacaoPedidoDetalheProduto::DBEditDescontoExit(TObject*) {
  if (mostrando_) return;
  if (DBEdit1->Visible() || Num(Item(), "VALOR_UNITARIO") <= 0) return;
  Codigo_Produto->SetEnabled(true);
  GravaENovoItem();
}

// ---------------------------------------------------------------- save, save-and-new, exit

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(TObject* Sender) {
  data::TQuery* it = Item();
  Foca(Codigo_Produto);
  if (Gravou) return;
  if (Txt(it, "CODIGO_PRODUTO").empty()) {
    MessageDlg("Informe os dados antes de gravar !", mtWarning, {mbOK});
    FocaEditAposMensagem();
    return;
  }
  if (!validaQuantidadeExpIndireta()) return;
  Valor_Total();
  Gravou = true;
  try {
    TF_DetailGrid5::B_GravaClick(Sender);
  } catch (...) {
    if (!Txt(it, "CODIGO_PRODUTO").empty()) AtualizaEstoqueComercial();
    Gravou = false;
    throw;
  }
}

void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(TObject* Sender) {
  data::TQuery* it = Item();
  if (Txt(it, "CODIGO_PRODUTO").empty()) {
    Foca(Codigo_Produto);
    return;
  }
  if (novoEmCurso_) return;
  novoEmCurso_ = true;
  struct Libera {
    bool& emCurso;
    ~Libera() { emCurso = false; }
  } libera{novoEmCurso_};
  try {
    if (!validaQuantidadeExpIndireta()) return;
    Codigo_Produto->SetEnabled(true);
    Valor_Total();
    if (Num(it, "ID_CAMPANHA_FIFO") == 0) pnlCampanha->SetVisible(false);
    ExecutaOnExit();
    Grava();
    Novo();
    Gravou = true;
    FormShow(Sender);
  } catch (...) {
    // Shown as the save button's failure is: the item stays on screen as typed.
    AtualizaEstoqueComercial();
    Gravou = false;
    throw;
  }
}

void TF_DigitacaoPedidoDetalheProduto::B_SairClick(TObject* Sender) {
  TF_DetailGrid5::B_SairClick(Sender);
  data::TQuery* it = Item();
  if (it->Editing()) it->Cancel();
  if (it->CachedUpdates()) it->CancelUpdates();
  Close();
}

void TF_DigitacaoPedidoDetalheProduto::FormClose(TObject* Sender, TCloseAction& Action) {
  if (!validaQuantidadeExpIndireta()) {
    Action = caNone;
    return;
  }
  data::TQuery* it = Item();
  TF_DetailGrid5::FormClose(Sender, Action);
  Formato(it, "QUANTIDADE", kFormatoQuantidade);
  detalhe_->inseriu = true;
  for (TWinControl* c : {static_cast<TWinControl*>(detalhe_->DBEdit1),
                         static_cast<TWinControl*>(detalhe_->dbEquipeVenda),
                         static_cast<TWinControl*>(detalhe_->Panel_AgenteCliente),
                         static_cast<TWinControl*>(detalhe_->PageControl1)}) {
    if (!c || !c->CanFocus()) continue;
    try {
      c->SetFocus();
    } catch (const rtl::Exception&) {
      continue;  // the order window is not the active one yet
    }
    break;
  }
  // Reopened for the order only when nothing typed would be lost by it.
  if (Action != caNone && !it->Editing() && !(it->CachedUpdates() && it->UpdatesPending())) {
    it->Close();
    it->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Valor(Pedido(), "SEQUENCIAL_PEDIDO"));
    it->Open();
  }
}

void TF_DigitacaoPedidoDetalheProduto::FormKeyPress(TObject* Sender, char16_t& Key) {
  TF_DetailGrid5::FormKeyPress(Sender, Key);
}
