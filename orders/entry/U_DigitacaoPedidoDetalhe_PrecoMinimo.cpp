// The order window's negotiated mix and minimum prices: the expected quantity of a table that
// negotiates the whole order, "&Calcular", which prices every item at the table's minimum for
// the order's quantity, the minimum-price column of the item list with the red marking of items
// sold below it, and "Liberar Preço de Venda", which hands the current item to the
// price-release register.
#include <algorithm>
#include <vector>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/CamposPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_LiberacaoPreco.h"
#include "orders/items/U_LiberacaoPrecoDetalhe.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using campos_pedido::Editando;
using cabecalho::Define;
using cabecalho::EmEdicao;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;

namespace {

constexpr const char* kFormatoMinimo = "###,##0.0000";

// What one item row gives the price function.
struct TItemPreco {
  rtl::Variant item, produto, tabela, linha, campanha;
  double fator = 0, totalQuantidade = 0, unitario = 0;
};

std::vector<TItemPreco> LeItens(data::TDataSet& itens) {
  std::vector<TItemPreco> r;
  if (!itens.Active()) return r;
  for (int i = 0; i < itens.RecordCount(); ++i) {
    data::TRowPeek linha(itens, i);
    TItemPreco p;
    p.item = Valor(&itens, "SEQUENCIAL_ITEM_PEDIDO");
    p.produto = Valor(&itens, "SEQUENCIAL_PRODUTO");
    p.tabela = Valor(&itens, "SEQUENCIAL_TABELA_PRECO");
    p.linha = Valor(&itens, "SEQUENCIAL_LINHA");
    p.campanha = Valor(&itens, "ID_CAMPANHA_FIFO");
    p.fator = Num(&itens, "QUANTIDADE_ITEM_FATOR");
    p.totalQuantidade = Num(&itens, "TOTAL_QUANTIDADE_ITEM");
    p.unitario = Num(&itens, "VALOR_UNITARIO");
    r.push_back(p);
  }
  return r;
}

// The whole quantity of the items, as the mix counts it (halves to the even neighbour).
double QuantidadeInteira(double quantidade) {
  return rtl::RoundDecimal(quantidade, 0, rtl::TieBreak::HalfEven);
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::CriaPrecoMinimo() {
  btnCalcular->SetHint("Calcula Preço Mínimo para os itens do pedido");
  btnCalcular->OnClick = [this](TObject* s) { btnCalcularClick(s); };
  edtQuantidadePrevista->OnExit = [this](TObject* s) { edtQuantidadePrevistaExit(s); };

  btnLiberarPrecoVenda = controles::Botao(this, pnlBotoesItens, "btnLiberarPrecoVenda",
                                          "Liberar Preço de Venda", 552, 4, 170);
  btnLiberarPrecoVenda->SetVisible(false);
  btnLiberarPrecoVenda->OnClick = [this](TObject* s) { btnLiberarPrecoVendaClick(s); };

  pnlMensagemGrid = new TPanel(this);
  pnlMensagemGrid->SetName("pnlMensagemGrid");
  pnlMensagemGrid->SetParent(tabProdutos);
  pnlMensagemGrid->SetCaption("");
  pnlMensagemGrid->SetAlign(alBottom);
  pnlMensagemGrid->SetHeight(24);
  pnlMensagemGrid->SetVisible(false);
  TLabel* aviso = controles::Rotulo(this, pnlMensagemGrid, "lblMensagemGrid",
                                    "* Preço unitário venda menor que o preço mínimo permitido", 8,
                                    5, 460);
  TFont fonte = aviso->Font();
  fonte.Color = clRed;
  aviso->SetFont(fonte);

  Q_LiberacaoPreco = Own<data::TQuery>(this, "Q_LiberacaoPreco", "TQuery", &Database1());
  Q_LiberacaoPreco->SetSQLText(
      "SELECT L.ID_LIBERACAO_PRECO FROM ZELTA_VEN.LIBERACAO_PRECO L"
      " WHERE L.CODIGO_CLIENTE = :CODIGO_CLIENTE AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"
      "   AND L.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO"
      "   AND L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA"
      "   AND L.DATA_VENCIMENTO = :DATA_VENCIMENTO AND L.PESO_MINIMO_LIBERACAO = :QUANTIDADE"
      "   AND (L.SEQUENCIAL_ITEM_PEDIDO IS NULL"
      "     OR L.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)"
      // The item's own release before a general one, on every engine.
      " ORDER BY CASE WHEN L.SEQUENCIAL_ITEM_PEDIDO IS NULL THEN 1 ELSE 0 END,"
      " L.SEQUENCIAL_ITEM_PEDIDO, L.ID_LIBERACAO_PRECO");

  viewItens->OnCustomDrawCell = [this](TcxGridDBTableView* v, TcxGridDBColumn* c, bool sel,
                                       TCellStyle& st) { cxGridItensDBTVCustomDrawCell(v, c, sel, st); };
  viewItens->OnMouseMoveCell = [this](TcxGridDBTableView*, int linha, TcxGridDBColumn* c) {
    cxGridItensDBTVMouseMove(linha, c);
  };
  viewItens->OnMouseLeave = [this](TcxGridDBTableView*) { cxGridItensDBTVMouseLeave(); };
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVMouseMove(int viewRow, TcxGridDBColumn* Column) {
  if (!Column || Column->FieldName != "QUANTIDADE_ITEM_FATOR") {
    cxGridItensDBTVMouseLeave();
    return;
  }
  const int registro = viewItens->RecordIndex(viewRow);
  if (registro == registroDica_) return;
  registroDica_ = registro;
  grdItens->SetHint("Base de calculo para variação de preços por unidade vendida");
  grdItens->SetShowHint(true);
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVMouseLeave() {
  registroDica_ = -1;
  grdItens->SetHint("");
}

void TF_DigitacaoPedidoDetalhe::MostraPrecoMinimo() {
  data::TDataSet* d = MainTable;
  const rtl::Variant permite =
      BuscaValor("ZELTA_RH.FUNCIONARIO", "PERMITE_LIBERAR_PRECO_VENDA", "USERNAME",
                 rtl::Variant(UsuarioAtual()));
  vPERMITE_LIBERAR_PRECO_VENDA = !permite.IsNull() && permite.AsFloat() == 1;
  btnLiberarPrecoVenda->SetVisible(vPERMITE_LIBERAR_PRECO_VENDA);
  btnLiberarPrecoVenda->SetEnabled(Num(d, "FECHADO") != 1 &&
                                   Valor(d, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull());
  pnlMensagemGrid->SetVisible(false);
  // The items opened before the table's mix was known: the remainder and the minimum prices
  // are taken again as an opening of the items takes them.
  if (Q_Item_Pedido->Active()) Q_Item_PedidoAfterOpen(*Q_Item_Pedido);
}

rtl::Variant TF_DigitacaoPedidoDetalhe::PrecoMinimoItem(double item) const {
  auto i = precosMinimos_.find(item);
  return i == precosMinimos_.end() ? rtl::Variant() : rtl::Variant(i->second);
}

void TF_DigitacaoPedidoDetalhe::atualizaPrecoMinimoGrid() {
  data::TDataSet* d = MainTable;
  data::TQuery* itens = Q_Item_Pedido;
  if (!d || !d->Active() || !itens->Active()) return;
  // Units sold and the minimum price belong to tables that vary by units sold.
  const bool variacao = Num(d, "VARIACAO_UNIDADE_VENDIDA") > 0;
  for (const char* campo : {"QUANTIDADE_ITEM_FATOR", "PRECO_MINIMO"})
    if (TcxGridDBColumn* c = viewItens->GetColumnByFieldName(campo)) c->SetVisible(variacao);
  // The list shows the minimum the window computed; the row's own column stays as read.
  if (data::TField* f = itens->FindField("PRECO_MINIMO"))
    f->OnGetText = [this](data::TField& campo, std::string& texto, bool) {
      const rtl::Variant minimo = PrecoMinimoItem(Num(campo.DataSet(), "SEQUENCIAL_ITEM_PEDIDO"));
      texto = rtl::FormatFloat(kFormatoMinimo, minimo.IsNull() ? 0.0 : minimo.AsFloat());
    };
  precosMinimos_.clear();
  if (Num(d, "FECHADO") > 0) {
    viewItens->Invalidate();
    return;
  }
  if (variacao) pnlMensagemGrid->SetVisible(false);
  const bool mix = lista_->vExibirQtdeNegociadaMixProduto;
  bool abaixo = false;
  for (const TItemPreco& p : LeItens(*itens)) {
    const double quantidade =
        mix ? std::max(Num(d, "QUANTIDADE_PREVISTA"), p.totalQuantidade) : p.fator;
    const rtl::Variant tabela =
        p.tabela.IsNull() || p.tabela.AsFloat() == 0 ? Valor(d, "SEQUENCIAL_TABELA_PRECO") : p.tabela;
    AbreTabelaPrecoItem(tabela, p.produto, Valor(d, "CODIGO_EMPRESA"), Valor(d, "CODIGO_CLIENTE"),
                        Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO"), Valor(d, "DATA_EMISSAO"), p.linha,
                        Valor(d, "SEQUENCIAL_REGIAO_VENDA"), Valor(d, "CODIGO_REPRESENTANTE"),
                        Valor(d, "ID_ESPECIE_COBRANCA"), Valor(d, "ID_SECAO_COMERCIAL"),
                        rtl::Variant(0.0), rtl::Variant(quantidade), p.item, p.campanha);
    const double minimo = Num(Q_PPL_TABELA_PRECO, "PRECO_MINIMO");
    precosMinimos_[p.item.IsNull() ? 0.0 : p.item.AsFloat()] = minimo;
    if (rtl::RoundDecimal(p.unitario, 4) < rtl::RoundDecimal(minimo, 4)) abaixo = true;
  }
  Q_PPL_TABELA_PRECO->Close();
  // The marking of the rows tells the same as the message under the list.
  if (abaixo && vPERMITE_LIBERAR_PRECO_VENDA && !Editando(itens)) pnlMensagemGrid->SetVisible(true);
  viewItens->Invalidate();
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVCustomDrawCell(TcxGridDBTableView*,
                                                              TcxGridDBColumn*, bool Selected,
                                                              TCellStyle& Style) {
  data::TDataSet* itens = Q_Item_Pedido;
  Style.FontColor = clBlack;
  Style.Color = clWindow;
  if (Txt(itens, "ROTULO") == "CANCELADO")
    Style.FontColor = clRed;
  else if (Num(itens, "QUANTIDADE") == 0 && Num(itens, "QUANTIDADE_CORTE") > 0)
    Style.FontColor = clGreen;  // cut entirely
  if (Selected) {
    Style.FontColor = clWhite;
    Style.Color = RGB(10, 36, 106);
  }
  if (!vPERMITE_LIBERAR_PRECO_VENDA || Editando(itens)) return;
  const rtl::Variant minimo = PrecoMinimoItem(Num(itens, "SEQUENCIAL_ITEM_PEDIDO"));
  if (minimo.IsNull()) return;
  if (rtl::RoundDecimal(Num(itens, "VALOR_UNITARIO"), 4) < rtl::RoundDecimal(minimo.AsFloat(), 4))
    Style.FontColor = clRed;
}

void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit(TObject*) {
  if (!lista_->vExibirQtdeNegociadaMixProduto) return;
  data::TDataSet* d = MainTable;
  if (!d || !d->Active()) return;
  EmEdicao(d);
  const double prevista = Num(d, "QUANTIDADE_PREVISTA");
  const bool temItens = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
  const double total = temItens ? Num(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM") : 0;
  Define(d, "RESTANTE_MIX_PRODUTO", rtl::Variant(std::max(0.0, prevista - QuantidadeInteira(total))));
  QuantidadePrevista_OK = prevista > 0;
  // A new order whose header is complete goes straight on to its first item.
  if (prevista > 0) AbreItensCabecalhoCompleto();
  atualizaPrecoMinimoGrid();
}

void TF_DigitacaoPedidoDetalhe::btnCalcularClick(TObject*) {
  if (!btnCalcular->Enabled()) return;
  data::TDataSet* d = MainTable;
  auto grava = [this, d](bool alterandoItem) {
    if (!Editando(d)) return;
    modifica_item = alterandoItem;
    if (alterarPedido())
      Grava();
    else
      d->Cancel();
    d->Edit();
  };
  if (Num(d, "RESTANTE_MIX_PRODUTO") > 0) {
    if (MessageDlg("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a "
                   "quantidade prevista e prosseguir?\n(Obs: O Valor Unitário Mínimo será "
                   "calculado com base na nova quantidade prevista).",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      return;
    grava(true);
    EmEdicao(d);
    const double total =
        Q_Item_Pedido->IsEmpty() ? 0 : Num(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM");
    Define(d, "QUANTIDADE_PREVISTA", rtl::Variant(QuantidadeInteira(total)));
    Define(d, "RESTANTE_MIX_PRODUTO", rtl::Variant(0.0));
  }
  grava(false);
  if (grdItens->CanFocus()) grdItens->SetFocus();
  if (Q_Item_Pedido->UpdatesPending()) Q_Item_Pedido->CancelUpdates();
  // Every price is asked for before any is written: a refusal of the price function at one
  // item leaves every item as it was.
  struct TNovoPreco {
    rtl::Variant item, minimo, minimoTabela, pesoMinimo;
  };
  std::vector<TNovoPreco> novos;
  {
    Q_Item_Pedido->DisableControls();
    struct Religa {
      data::TDataSet* q;
      ~Religa() { q->EnableControls(); }
    } religa{Q_Item_Pedido};
    for (const TItemPreco& p : LeItens(*Q_Item_Pedido)) {
      AbreTabelaPrecoItem(Valor(d, "SEQUENCIAL_TABELA_PRECO"), p.produto,
                          Valor(lista_->Q_Empresa, "CODIGO_EMPRESA"), Valor(d, "CODIGO_CLIENTE"),
                          Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO"), Valor(d, "DATA_EMISSAO"),
                          rtl::Variant(sequencial_linha), Valor(d, "SEQUENCIAL_REGIAO_VENDA"),
                          Valor(d, "CODIGO_REPRESENTANTE"), Valor(d, "ID_ESPECIE_COBRANCA"),
                          Valor(d, "ID_SECAO_COMERCIAL"), rtl::Variant(0.0),
                          rtl::Variant(p.totalQuantidade), p.item, p.campanha);
      data::TDataSet* preco = Q_PPL_TABELA_PRECO;
      if (Num(preco, "PRECO_MINIMO") > 0)
        novos.push_back({p.item, Valor(preco, "PRECO_MINIMO"), Valor(preco, "PRECO_MINIMO_TABELA"),
                         Valor(preco, "PESO_MINIMO_NEGOCIADO")});
    }
    Q_PPL_TABELA_PRECO->Close();
    data::EmPasso(Database1(), [&] {
      for (const TNovoPreco& n : novos)
        ExecutaComando(
            "UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = :MINIMO,"
            " VALOR_UNITARIO_MINIMO = :MINIMO, PESO_MINIMO_NEGOCIADO = :PESO,"
            " VALOR_UNITARIO_TABELA = :TABELA WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
            {{"MINIMO", n.minimo}, {"PESO", n.pesoMinimo}, {"TABELA", n.minimoTabela},
             {"ITEM", n.item}});
      if (novos.empty()) return;
      // The order's total follows its items' new prices; so does each repriced item's own
      // stored total, which the item list computes but nothing else writes.
      AbreItens();
      for (int i = 0; i < Q_Item_Pedido->RecordCount(); ++i) {
        rtl::Variant item, total;
        {
          data::TRowPeek linha(*Q_Item_Pedido, i);
          item = Valor(Q_Item_Pedido, "SEQUENCIAL_ITEM_PEDIDO");
          total = Valor(Q_Item_Pedido, "VALOR_TOTAL");
        }
        if (std::any_of(novos.begin(), novos.end(), [&](const TNovoPreco& n) {
              return !n.item.IsNull() && !item.IsNull() && n.item.AsFloat() == item.AsFloat();
            }))
          ExecutaComando("UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_TOTAL = :V"
                         " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                         {{"V", total}, {"I", item}});
      }
      const double total =
          Q_Item_Pedido->IsEmpty() ? 0 : Num(Q_Item_Pedido, "VALOR_TOTAL_GERAL_PEDIDO");
      ExecutaComando("UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = :V WHERE SEQUENCIAL_PEDIDO = :P",
                     {{"V", rtl::Variant(rtl::RoundDecimal(total, 2))},
                      {"P", Valor(d, "SEQUENCIAL_PEDIDO")}});
      if (Editando(d)) Define(d, "VALOR_TOTAL", rtl::Variant(rtl::RoundDecimal(total, 2)));
    });
  }
  // A repricing has already read the items back inside its step.
  if (novos.empty()) AbreItens();
}

void TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick(TObject*) {
  data::TDataSet* itens = Q_Item_Pedido;
  if (!itens->Active() || itens->IsEmpty()) return;
  data::TDataSet* d = MainTable;
  if (Num(d, "RESTANTE_MIX_PRODUTO") > 0) {
    MessageDlg(
        "Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que "
        "zero",
        mtError, {mbOK});
    return;
  }
  TF_LiberacaoPreco* lista = ListaLiberacaoPreco;
  TF_LiberacaoPrecoDetalhe* detalhe = F_LiberacaoPrecoDetalhe;
  // The register's list makes its detail when it is made; without either there is nothing to
  // hand the item to.
  if (!lista || !detalhe) return;
  const rtl::Variant emissao = Valor(d, "DATA_EMISSAO");
  const rtl::Variant dataLiberacao =
      emissao.IsNull() ? rtl::Variant() : rtl::Variant(rtl::DateOf(emissao.AsDateTime()));
  data::TQuery* q = Q_LiberacaoPreco;
  q->Close();
  q->ParamByName("CODIGO_CLIENTE")->SetValue(Valor(d, "CODIGO_CLIENTE"));
  q->ParamByName("CODIGO_REPRESENTANTE")->SetValue(Valor(d, "CODIGO_REPRESENTANTE"));
  q->ParamByName("SEQUENCIAL_TABELA_PRECO")->SetValue(Valor(d, "SEQUENCIAL_TABELA_PRECO"));
  q->ParamByName("CODIGO_EMPRESA")->SetValue(Valor(d, "CODIGO_EMPRESA"));
  q->ParamByName("SEQUENCIAL_PRODUTO")->SetValue(Valor(itens, "SEQUENCIAL_PRODUTO"));
  q->ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetValue(Valor(itens, "SEQUENCIAL_ITEM_PEDIDO"));
  q->ParamByName("DATA_VENCIMENTO")->SetValue(dataLiberacao);
  q->ParamByName("QUANTIDADE")->SetValue(Valor(d, "QUANTIDADE_PREVISTA"));
  q->Open();
  // However the request ends, the hand-over is emptied and the items are read again.
  struct AoFim {
    TF_DigitacaoPedidoDetalhe* w;
    TF_LiberacaoPrecoDetalhe* detalhe;
    ~AoFim() {
      if (F_LiberacaoPrecoDetalhe == detalhe) detalhe->vLiberacaoTelaPedido.clear();
      w->AbreItens();
    }
  } fim{this, detalhe};
  if (lista->DBLookupComboBox1) lista->DBLookupComboBox1->SetKeyValue(Valor(d, "CODIGO_EMPRESA"));
  detalhe->vLiberacaoTelaPedido.assign(1, TLiberacaoTelaPedido{});
  lista->B_LocalizaClick(lista->B_Localiza);
  TLiberacaoTelaPedido& r = detalhe->vLiberacaoTelaPedido.front();
  const double unitario = Num(itens, "VALOR_UNITARIO");
  if (!q->IsEmpty()) {
    const rtl::Variant id = q->FieldByName("ID_LIBERACAO_PRECO")->Value();
    // Altering whatever row the list stands on would change another release.
    if (!lista->MainTable || !lista->MainTable->Active() ||
        !lista->MainTable->Locate("ID_LIBERACAO_PRECO", id)) {
      MessageDlg("A Liberação de Preço " + id.AsString() +
                     " do item não foi encontrada na lista de liberações. Por favor verifique.",
                 mtError, {mbOK});
      return;
    }
    r.PRECO_LIBERADO = unitario;
    lista->B_NovoClick(lista->B_Altera);
    return;
  }
  r.CODIGO_CLIENTE = Num(d, "CODIGO_ENTIDADE_CLIENTE");
  r.CODIGO_EMPRESA = Num(d, "CODIGO_EMPRESA");
  r.CODIGO_REPRESENTANTE = Num(d, "CODIGO_ENTIDADE_REPRESENTANTE");
  r.SEQUENCIAL_TABELA_PRECO = Num(d, "SEQUENCIAL_TABELA_PRECO");
  r.NUMERO_TABELA = Txt(d, "NUMERO_TABELA");
  r.CODIGO_PRODUTO = rtl::StrToFloatDef(Txt(itens, "CODIGO_PRODUTO"), 0);
  r.PRECO_ANTERIOR = 0;
  r.PRECO_LIBERADO = unitario;
  if (!dataLiberacao.IsNull()) r.DATA = dataLiberacao.AsDateTime();
  const std::string tipo = Txt(d, "TIPO_QTDE_NEGOCIADA");
  r.PESO_MINIMO_LIBERACAO = tipo == "P"   ? Num(d, "QUANTIDADE_PREVISTA")
                            : tipo == "I" ? Num(itens, "QUANTIDADE_ITEM_FATOR")
                                          : 0;
  r.SEQUENCIAL_CONDICAO_PAGAMENTO = Num(d, "SEQUENCIAL_CONDICAO_PAGAMENTO");
  r.CODIGO_CONDICAO_PAGAMENTO = Txt(d, "CODIGO_CONDICAO_PAGAMENTO");
  r.SEQUENCIAL_ITEM_PEDIDO = Num(itens, "SEQUENCIAL_ITEM_PEDIDO");
  lista->B_NovoClick(lista->B_Novo);
}
