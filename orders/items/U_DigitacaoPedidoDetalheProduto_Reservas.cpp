// The item window's reservations (group " Reservas " of the shipping-criterion tab) and its
// indirect-export tab: the pallets and boxes reserved for the item, the inbound notes it is
// exported from and the check that they add up to the item's weight.
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "orders/items/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/items/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Botao;
using controles::Coluna;
using controles::Rotulo;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;

namespace {

constexpr const char* kFormatoQuantidade = "###,###0.000";

bool EmEdicao(data::TDataSet* d) {
  return d && d->Editing();
}

TcxGrid* Grade(TForm* dono, TWinControl* pai, const char* nome, TcxGridDBTableView* visao, int x,
               int y, int w, int h) {
  auto* g = new TcxGrid(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetBounds(x, y, w, h);
  g->SetActiveView(visao);
  return g;
}

TcxGridDBTableView* Visao(TForm* dono, const char* nome, data::TDataSource* fonte) {
  auto* v = new TcxGridDBTableView(dono);
  v->SetName(nome);
  v->SetDataSource(fonte);
  v->Editing = false;
  return v;
}

void Reabre(data::TQuery* q, const rtl::Variant& item) {
  q->Close();
  q->ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetValue(item);
  q->Open();
}

// The item's product: its key when the item query has it, else the product code's.
rtl::Variant ProdutoDoItem(data::TDataSet* item, double sequencialProduto) {
  rtl::Variant v = Valor(item, "SEQUENCIAL_PRODUTO");
  if (!v.IsNull()) return v;
  if (sequencialProduto > 0) return rtl::Variant(sequencialProduto);
  const std::string codigo = Txt(item, "CODIGO_PRODUTO");
  if (codigo.empty()) return {};
  return BuscaValor("ZELTA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO",
                    rtl::Variant(codigo));
}

}  // namespace

void TF_DigitacaoPedidoDetalheProduto::CriaControlesReservas() {
  data::TDatabase* db = &Database1();
  // ---- Reservations
  Q_ReservaPallet = Own<data::TQuery>(this, "Q_ReservaPallet", "TQuery", db);
  Q_ReservaPallet->SetSQLText(SqlReservasPallet());
  Q_ReservaCaixa = Own<data::TQuery>(this, "Q_ReservaCaixa", "TQuery", db);
  Q_ReservaCaixa->SetSQLText(SqlReservasCaixa());
  Q_Reserva = Own<data::TQuery>(this, "Q_Reserva", "TQuery", db);
  Q_Reserva->SetSQLText(SqlTotalReserva());
  DS_ReservaPallet = Own<data::TDataSource>(this, "DS_ReservaPallet", "TDataSource");
  DS_ReservaPallet->SetDataSet(Q_ReservaPallet);
  DS_ReservaCaixa = Own<data::TDataSource>(this, "DS_ReservaCaixa", "TDataSource");
  DS_ReservaCaixa->SetDataSet(Q_ReservaCaixa);

  TGroupBox* r = gbReservas;
  btnReservaPallet = Botao(this, r, "btnReservaPallet", "Reservar Pallet", 8, 18, 120);
  btnExcluiReservaPallet = Botao(this, r, "btnExcluiReservaPallet", "Excluir Pallet", 132, 18, 120);
  viewReservaPallet = Visao(this, "viewReservaPallet", DS_ReservaPallet);
  Coluna(viewReservaPallet, "ID_PALLET", "Pallet", 48);
  Coluna(viewReservaPallet, "DESCRICAO_CAMARA", "Câmara", 136);
  Coluna(viewReservaPallet, "DESCRICAO_ENDERECO", "Endereço", 84);
  Coluna(viewReservaPallet, "QUANTIDADE", "Qtde.", 46)->Alignment = taRightJustify;
  Coluna(viewReservaPallet, "QUANTIDADE_RESERVADA", "Reserva", 56)->Alignment = taRightJustify;
  grdReservaPallet = Grade(this, r, "grdReservaPallet", viewReservaPallet, 6, 48, 378, 92);
  btnReservaCaixa = Botao(this, r, "btnReservaCaixa", "Reservar Caixa", 8, 146, 120);
  btnExcluiReservaCaixa = Botao(this, r, "btnExcluiReservaCaixa", "Excluir Caixa", 132, 146, 120);
  viewReservaCaixa = Visao(this, "viewReservaCaixa", DS_ReservaCaixa);
  Coluna(viewReservaCaixa, "ID_LOTE_ENTRADA", "Número Caixa", 92);
  Coluna(viewReservaCaixa, "ID_PALLET", "Pallet", 50);
  Coluna(viewReservaCaixa, "DESCRICAO_CAMARA", "Câmara", 136);
  Coluna(viewReservaCaixa, "DESCRICAO_ENDERECO", "Endereço", 92);
  grdReservaCaixa = Grade(this, r, "grdReservaCaixa", viewReservaCaixa, 6, 176, 378, 92);
  Rotulo(this, r, "lblTituloTotalItem", "Total do Ítem:", 8, 276, 90);
  lblTotalItem = Rotulo(this, r, "lblTotalItem", "", 100, 276, 60);
  Rotulo(this, r, "lblTituloFaltam", "Faltam:", 200, 276, 56);
  lblFaltam = Rotulo(this, r, "lblFaltam", "", 258, 276, 60);
  btnReservaPallet->SetHint("Inclui Itens Pedido");
  btnReservaCaixa->SetHint("Inclui Itens Pedido");
  btnExcluiReservaPallet->SetHint("Exclui Itens Pedido");
  btnExcluiReservaCaixa->SetHint("Exclui Itens Pedido");
  btnReservaPallet->OnClick = [this](TObject* s) { btnReservaPalletClick(s); };
  btnReservaCaixa->OnClick = [this](TObject* s) { btnReservaCaixaClick(s); };
  btnExcluiReservaPallet->OnClick = [this](TObject* s) { btnExcluiReservaPalletClick(s); };
  btnExcluiReservaCaixa->OnClick = [this](TObject* s) { btnExcluiReservaCaixaClick(s); };

  // ---- Export tab
  TTabSheet* e = tabExportacao;
  Rotulo(this, e, "lblTituloProdutoExportacao", "Produto", 8, 12, 90);
  lblProdutoExportacao = Rotulo(this, e, "lblProdutoExportacao", "", 100, 12, 600);
  Rotulo(this, e, "lblTituloQuantidadeExportacao", "Quantidade", 8, 38, 90);
  lblQuantidadeExportacao = Rotulo(this, e, "lblQuantidadeExportacao", "", 100, 38, 120);
  lblUnidadeExportacao = Rotulo(this, e, "lblUnidadeExportacao", "", 224, 38, 80);
  Rotulo(this, e, "lblDrawnback", "Drawnback", 8, 64, 90);
  DBEditDrawnback = controles::Ligado<TDBEdit>(this, e, "DBEditDrawnback", DS_Item(),
                                               "NUMERO_DRAWBACK", 100, 60, 160);
  gbNotaReferenciada = new TGroupBox(this);
  gbNotaReferenciada->SetName("gbNotaReferenciada");
  gbNotaReferenciada->SetParent(e);
  gbNotaReferenciada->SetCaption("Nota Entrada Referenciada (Exportação Indireta)");
  gbNotaReferenciada->SetBounds(6, 92, 794, 330);
  btnincluiNEEXP = Botao(this, gbNotaReferenciada, "btnincluiNEEXP", "Incluir", 8, 20, 100);
  btnAlteraItemExp = Botao(this, gbNotaReferenciada, "btnAlteraItemExp", "Alterar", 112, 20, 100);
  btnexcluiItemExp = Botao(this, gbNotaReferenciada, "btnexcluiItemExp", "Excluir", 216, 20, 100);
  btnincluiNEEXP->SetHint("Inclui Nota Referenciada");
  btnAlteraItemExp->SetHint("Altera Nota Relacionada de exportação");
  btnexcluiItemExp->SetHint("Exclui Nota Relacionada de Exportação");
  btnincluiNEEXP->OnClick = [this](TObject* s) { btnincluiNEEXPClick(s); };
  btnAlteraItemExp->OnClick = [this](TObject* s) { btnAlteraItemExpClick(s); };
  btnexcluiItemExp->OnClick = [this](TObject* s) { btnexcluiItemExpClick(s); };

  auto* dialogo = new TF_DigitacaoPedidoDetalheProdutoExportacao(this);
  F_DigitacaoPedidoDetalheProdutoExportacao = dialogo;
  Q_ItemPedidoExportacao = Own<data::TQuery>(this, "Q_ItemPedidoExportacao", "TQuery", db);
  UpdItemPedidoExportacao = std::make_unique<data::TUpdateSQL>();
  PreparaItemPedidoExportacao(
      *Q_ItemPedidoExportacao, *UpdItemPedidoExportacao, *dialogo,
      [this] { return Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"); },
      [this] {
        rtl::Variant produto = ProdutoDoItem(Item(), sequencial_produto);
        if (produto.IsNull()) return rtl::Variant();
        return BuscaValor("ZELTA_VEN.PRODUTO", "CODIGO_MATERIAL", "SEQUENCIAL_PRODUTO", produto);
      });
  Q_ItemPedidoExportacao->AfterOpen = [](data::TDataSet& ds) {
    for (const char* c : {"QUANTIDADE", "QUANTIDADE_EXPORTADA"})
      if (data::TField* f = ds.FindField(c)) f->SetDisplayFormat(kFormatoQuantidade);
  };
  DS_ItemPedidoExportacao =
      Own<data::TDataSource>(this, "DS_ItemPedidoExportacao", "TDataSource");
  DS_ItemPedidoExportacao->SetDataSet(Q_ItemPedidoExportacao);
  viewNotaReferenciada = Visao(this, "viewNotaReferenciada", DS_ItemPedidoExportacao);
  Coluna(viewNotaReferenciada, "ESPECIE", "Espécie", 60);
  Coluna(viewNotaReferenciada, "SERIE", "Série", 46);
  Coluna(viewNotaReferenciada, "NOTA_ENTRADA", "Documento", 80);
  Coluna(viewNotaReferenciada, "FORNECEDOR", "Fornecedor", 200);
  Coluna(viewNotaReferenciada, "DATA_ENTRADA", "Emissão", 84);
  Coluna(viewNotaReferenciada, "QUANTIDADE", "Qtd. Compra", 90)->Alignment = taRightJustify;
  TcxGridDBColumn* exportada =
      Coluna(viewNotaReferenciada, "QUANTIDADE_EXPORTADA", "Qtd. Exportada", 100);
  exportada->Alignment = taRightJustify;
  Coluna(viewNotaReferenciada, "NUMERO_RE", "Nro. RE", 110);
  viewNotaReferenciada->AddFooterSummary(exportada, skSum, " ,0.000;- ,0.000");
  grdNotaReferenciada =
      Grade(this, gbNotaReferenciada, "grdNotaReferenciada", viewNotaReferenciada, 8, 52, 778, 270);
  gbNotaReferenciada->SetVisible(false);
}

TItemReserva TF_DigitacaoPedidoDetalheProduto::ItemReserva() {
  TItemReserva i;
  i.SequencialItemPedido = Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO");
  i.SequencialProduto = ProdutoDoItem(Item(), sequencial_produto);
  i.Quantidade = Num(Item(), "QUANTIDADE");
  i.TotalReserva = [this] { return TOTAL_RESERVA; };
  i.AtualizaDados = [this] { AtualizaDadosReserva(); };
  return i;
}

void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva() {
  const rtl::Variant item = Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO");
  for (data::TQuery* q : {Q_ReservaPallet, Q_ReservaCaixa, Q_Reserva}) Reabre(q, item);
  TOTAL_RESERVA = Num(Q_Reserva, "TOTAL_RESERVA");
  const double quantidade = Num(Item(), "QUANTIDADE");
  lblTotalItem->SetCaption(TextoTotalItem(quantidade));
  lblFaltam->SetCaption(TextoFaltam(quantidade, TOTAL_RESERVA));
  viewReservaPallet->Invalidate();
  viewReservaCaixa->Invalidate();
}

void TF_DigitacaoPedidoDetalheProduto::btnReservaPalletClick(TObject*) {
  auto* d = new TF_DigitacaoPedidoDetalheReservaPallet(this);
  std::unique_ptr<TForm> libera(d);
  d->Item = ItemReserva();
  d->B_PesquisaClick(nullptr);
  d->ShowModal();
}

void TF_DigitacaoPedidoDetalheProduto::btnReservaCaixaClick(TObject*) {
  auto* d = new TF_DigitacaoPedidoDetalheReservaCaixa(this);
  std::unique_ptr<TForm> libera(d);
  d->Item = ItemReserva();
  d->B_PesquisaClick(nullptr);
  d->ShowModal();
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaPalletClick(TObject*) {
  if (!Q_ReservaPallet->Active() || Q_ReservaPallet->IsEmpty()) return;
  if (MessageDlg("Deseja excluir o Pallet da reserva?", mtConfirmation, mbYesNo) != mrYes) return;
  ExcluiReservaPallet(Q_ReservaPallet->FieldByName("ID_ITEM_RESERVA_PALLET")->Value());
  AtualizaDadosReserva();
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaCaixaClick(TObject*) {
  if (!Q_ReservaCaixa->Active() || Q_ReservaCaixa->IsEmpty()) return;
  if (MessageDlg("Deseja excluir a Caixa da reserva?", mtConfirmation, mbYesNo) != mrYes) return;
  ExcluiReservaCaixa(Q_ReservaCaixa->FieldByName("ID_ITEM_RESERVA_CAIXA")->Value());
  AtualizaDadosReserva();
}

void TF_DigitacaoPedidoDetalheProduto::ConfiguraAbaExportacao() {
  gbNotaReferenciada->SetVisible(false);
  tabExportacao->SetTabVisible(false);
  rtl::Variant utiliza = LeConfiguracao("UTILIZA_EXPORTACAO");
  if (!utiliza.IsNull() && utiliza.AsFloat() != 0) return;
  data::TQuery categoria(&Database1());
  categoria.SetSQLText(
      "SELECT SUB_OPERACAO, VENDA_EXPORTACAO_INDIRETA FROM ZELTA_VEN.CATEGORIA_PEDIDO\n"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA");
  categoria.ParamByName("CATEGORIA")->SetValue(Valor(Pedido(), "SEQUENCIAL_CATEGORIA_PEDIDO"));
  categoria.Open();
  if (categoria.IsEmpty() || Txt(&categoria, "SUB_OPERACAO") != "EXP") return;
  tabExportacao->SetTabVisible(true);
  lblProdutoExportacao->SetCaption(Txt(Item(), "CODIGO_PRODUTO") + " - " +
                                   (Item()->FindField("NOME") ? Txt(Item(), "NOME")
                                                              : Txt(Item(), "DESCRICAO")));
  if (Num(&categoria, "VENDA_EXPORTACAO_INDIRETA") == 1) {
    gbNotaReferenciada->SetVisible(true);
    Reabre(Q_ItemPedidoExportacao, Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"));
    // Goods of an indirect export leave by hand; the shipping-form right decides the choice
    // again at the end of the show.
    if (EmEdicao(Item()))
      if (data::TField* f = Item()->FindField("MODO_EMBARQUE")) f->SetAsString("B");
    AdrockDBRadioGroup2->SetEnabled(false);
  }
  PageControl1Change(PageControl1);
}

bool TF_DigitacaoPedidoDetalheProduto::UnidadeEscolhida() const {
  const std::string tipo = Txt(Item(), "TIPO_UNIDADE_MEDIDA");
  return tipo == "U" || tipo == "UN";
}

double TF_DigitacaoPedidoDetalheProduto::PesoMedioExportacao() {
  const double medio = Num(Item(), "PESO_MEDIO");
  if (medio != 0) return medio;
  return PesoMedioArmazenado(Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"),
                             ProdutoDoItem(Item(), sequencial_produto));
}

double TF_DigitacaoPedidoDetalheProduto::PesoItemExportacao() {
  if (!UnidadeEscolhida()) return Num(Item(), "QUANTIDADE");
  // Items counted in units: the number of units, as the item query computes it when it does.
  const double unidades = Item()->FindField("QUANTIDADE_ITEM") ? Num(Item(), "QUANTIDADE_ITEM")
                                                               : Num(Item(), "QUANTIDADE");
  return rtl::RoundDecimal(unidades * PesoMedioExportacao(), 3);
}

void TF_DigitacaoPedidoDetalheProduto::PageControl1Change(TObject*) {
  // Only an export item is weighed here: a tab change must not save another item.
  if (!tabExportacao->TabVisible()) return;
  if (!UnidadeEscolhida()) {
    lblUnidadeExportacao->SetCaption("Quilos");
    lblQuantidadeExportacao->SetCaption(rtl::FloatToStr(Num(Item(), "QUANTIDADE")));
    return;
  }
  if (Num(Item(), "PESO_MEDIO") == 0 && EmEdicao(Item()) && MainTable) {
    // The stored item's average weight is read after the item is stored.
    Grava();
    Item()->Edit();
    if (data::TField* f = Item()->FindField("TIPO_UNIDADE_MEDIDA")) f->SetAsString("U");
  }
  lblUnidadeExportacao->SetCaption("Unidade");
  lblQuantidadeExportacao->SetCaption(rtl::FloatToStr(PesoItemExportacao()));
}

bool TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta() {
  if (!tabExportacao->TabVisible() || !gbNotaReferenciada->Visible()) return true;
  if (Num(Pedido(), "FECHADO") != 0) return true;
  const double peso = PesoItemExportacao();
  const double exportada = QuantidadeExportadaItem(Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"));
  const std::string mensagem = MensagemQuantidadeExportacao(exportada, peso);
  if (mensagem.empty()) return true;
  MostraMensagemEmDialogo({tmErro, "", mensagem});
  FocaEditAposMensagem();
  return false;
}

namespace {

// A note action needs the item stored: it is saved and put back into edit first.
void GravaItemAntes(TF_DigitacaoPedidoDetalheProduto& janela) {
  if (!EmEdicao(janela.Item()) || !janela.MainTable) return;
  janela.Grava();
  if (!EmEdicao(janela.Item())) janela.Item()->Edit();
}

}  // namespace

void TF_DigitacaoPedidoDetalheProduto::btnincluiNEEXPClick(TObject*) {
  GravaItemAntes(*this);
  auto* d = dynamic_cast<TF_DigitacaoPedidoDetalheProdutoExportacao*>(
      F_DigitacaoPedidoDetalheProdutoExportacao);
  d->NovoRegistro(*Q_ItemPedidoExportacao);
  Reabre(Q_ItemPedidoExportacao, Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"));
}

void TF_DigitacaoPedidoDetalheProduto::btnAlteraItemExpClick(TObject*) {
  if (!Q_ItemPedidoExportacao->Active() || Q_ItemPedidoExportacao->IsEmpty()) return;
  GravaItemAntes(*this);
  auto* d = dynamic_cast<TF_DigitacaoPedidoDetalheProdutoExportacao*>(
      F_DigitacaoPedidoDetalheProdutoExportacao);
  d->AlteraRegistro(*Q_ItemPedidoExportacao);
  Reabre(Q_ItemPedidoExportacao, Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"));
}

void TF_DigitacaoPedidoDetalheProduto::btnexcluiItemExpClick(TObject*) {
  if (!Q_ItemPedidoExportacao->Active() || Q_ItemPedidoExportacao->IsEmpty()) return;
  GravaItemAntes(*this);
  auto* d = dynamic_cast<TF_DigitacaoPedidoDetalheProdutoExportacao*>(
      F_DigitacaoPedidoDetalheProdutoExportacao);
  d->ExcluiRegistro(*Q_ItemPedidoExportacao);
  Reabre(Q_ItemPedidoExportacao, Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"));
}
