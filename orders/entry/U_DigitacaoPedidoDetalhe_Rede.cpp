// A chain order's split over the stores of its client's chain: the tab "Distribuição Rede"
// with one quantity column per chosen store, the store picker behind "Destinos", the rows
// that follow the items, and what an order copied from a distribution may still change.
#include <memory>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/DistribuicaoRede.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/entry/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"

using namespace vcl;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;
using distribuicao::ColunaCliente;
using distribuicao::ColunaQuantidade;
using distribuicao::kLojas;

namespace {

constexpr const char* kTotalUltrapassado =
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do "
    "pedido. Por favor verifique.";
constexpr int kLarguraFixa = 531;
constexpr int kLarguraLoja = 80;

// The order's items with their row, the stores' names and the distributed total.
std::string SqlItemDistribuicaoRede() {
  std::string lojas, total;
  for (int n = 1; n <= kLojas; ++n) {
    const std::string s = std::to_string(n);
    const std::string& c = ColunaCliente(n);
    lojas += ",\n D." + c +
             ", (SELECT C.NOME_FANTAZIA FROM ZELTA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D." + c +
             ") NOME_FANTASIA_" + s;
    if (n <= 15)
      lojas += ", (SELECT C.RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = D." + c +
               ") RAZAO_SOCIAL_" + s;
    lojas += ", D." + ColunaQuantidade(n);
    total += (n > 1 ? " + NVL(D." : "NVL(D.") + ColunaQuantidade(n) + ", 0)";
  }
  // A unit item weighs its units at the stock's average weight, else the product's.
  const std::string medio = "NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)";
  return "SELECT D.ID_PEDIDO_DISTRIBUICAO_REDE, IT.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO,"
         " PR.DESCRICAO,\n"
         " CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN NVL(NULLIF(IT.QUANTIDADE_EXPEDIDO, 0), "
         "IT.QUANTIDADE)\n"
         "  WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(IT.QUANTIDADE, 1)\n"
         "  WHEN IT.QUANTIDADE / NULLIF(" +
         medio + ", 0) >= 1 THEN IT.QUANTIDADE / " + medio +
         "\n"
         "  ELSE 1 END QUANTIDADE_ITEM,\n"
         " CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN NVL(NULLIF(IT.QUANTIDADE_PESO, 0), "
         "IT.QUANTIDADE)\n"
         "  WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * NVL(" +
         medio +
         ", 0)\n"
         "  ELSE IT.QUANTIDADE END PESO_ITEM,\n"
         " IT.QUANTIDADE, CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN 'UN' ELSE 'KG' END"
         " TIPO_UNIDADE_MEDIDA" +
         lojas + ",\n " + total +
         " TOTAL_DISTRIBUIDO\n"
         " FROM ZELTA_VEN.ITEM_PEDIDO IT\n"
         " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
         " LEFT JOIN ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE D"
         " ON D.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO\n"
         " WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
         " ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO";
}

std::vector<rtl::Variant> QuantidadesLinha(data::TDataSet* q) {
  std::vector<rtl::Variant> r;
  for (int n = 1; n <= kLojas; ++n) r.push_back(q->FieldByName(ColunaQuantidade(n))->Value());
  return r;
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::CriaDistribuicaoRede() {
  tabDistribuicaoRede = new TTabSheet(this);
  tabDistribuicaoRede->SetName("tabDistribuicaoRede");
  tabDistribuicaoRede->SetPageControl(PageControl1);
  tabDistribuicaoRede->SetCaption("Distribuição Rede");
  tabDistribuicaoRede->SetTabVisible(false);
  pnlDistribuicaoRede = new TPanel(this);
  pnlDistribuicaoRede->SetName("pnlDistribuicaoRede");
  pnlDistribuicaoRede->SetParent(tabDistribuicaoRede);
  pnlDistribuicaoRede->SetAlign(alTop);
  pnlDistribuicaoRede->SetHeight(36);
  pnlDistribuicaoRede->SetCaption("");
  btnDestinos = controles::Botao(this, pnlDistribuicaoRede, "btnDestinos", "Destinos", 6, 5, 110);
  btnDestinos->SetHint("Adicionar Clientes Distribuição");
  btnDestinos->SetShowHint(true);
  btnDestinos->OnClick = [this](TObject* s) { btnDestinosClick(s); };

  Q_ItemDistribuicaoRede =
      Own<data::TQuery>(this, "Q_ItemDistribuicaoRede", "TQuery", &Database1());
  Q_ItemDistribuicaoRede->SetSQLText(SqlItemDistribuicaoRede());
  Q_ItemDistribuicaoRede->SetCachedUpdates(true);
  UPD_ItemDistribuicaoRede = std::make_unique<data::TUpdateSQL>();
  {
    std::string sets;
    for (int n = 1; n <= kLojas; ++n)
      sets += (n > 1 ? ", " : "") + ColunaQuantidade(n) + " = :" + ColunaQuantidade(n);
    UPD_ItemDistribuicaoRede->ModifySQL().SetText(
        "UPDATE ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE SET " + sets +
        " WHERE ID_PEDIDO_DISTRIBUICAO_REDE = :OLD_ID_PEDIDO_DISTRIBUICAO_REDE");
    UPD_ItemDistribuicaoRede->InsertSQL().SetText("-- the rows follow the items");
    UPD_ItemDistribuicaoRede->DeleteSQL().SetText("-- the rows follow the items");
  }
  Q_ItemDistribuicaoRede->SetUpdateObject(UPD_ItemDistribuicaoRede.get());
  Q_ItemDistribuicaoRede->AfterOpen = [this](data::TDataSet& d) {
    Q_ItemDistribuicaoRedeAfterOpen(d);
  };
  Q_ItemDistribuicaoRede->BeforePost = [this](data::TDataSet& d) {
    Q_ItemDistribuicaoRedeBeforePost(d);
  };
  Q_ItemDistribuicaoRede->AfterPost = [this](data::TDataSet& d) {
    Q_ItemDistribuicaoRedeAfterPost(d);
  };
  // Neither inserted nor deleted from the grid: the rows follow the items.
  Q_ItemDistribuicaoRede->BeforeInsert = [](data::TDataSet&) { rtl::Abort(); };
  Q_ItemDistribuicaoRede->BeforeDelete = [](data::TDataSet&) { rtl::Abort(); };
  DS_ItemDistribuicaoRede = Own<data::TDataSource>(this, "DS_ItemDistribuicaoRede", "TDataSource");
  DS_ItemDistribuicaoRede->SetDataSet(Q_ItemDistribuicaoRede);

  cxGridDistribuicaoRede = new TcxGrid(this);
  cxGridDistribuicaoRede->SetName("cxGridDistribuicaoRede");
  cxGridDistribuicaoRede->SetParent(tabDistribuicaoRede);
  cxGridDistribuicaoRede->SetAlign(alClient);
  cxGridDistribuicaoRede->OnExit = [this](TObject* s) { cxGridDistribuicaoRedeExit(s); };
  auto* v = new TcxGridDBBandedTableView(this);
  cxGridDistribuicaoRedeDBBTV = v;
  v->SetName("cxGridDistribuicaoRedeDBBTV");
  v->SetDataSource(DS_ItemDistribuicaoRede);
  v->KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  const int fixa = v->AddBand("", kLarguraFixa);
  v->Bands(fixa).FixedLeft = true;
  const int lojas = v->AddBand("Distribuição", 0);
  struct TFixa {
    const char* campo;
    const char* titulo;
    int largura;
  } fixas[] = {
      {"CODIGO_PRODUTO", "Produto", 70},   {"DESCRICAO", "Descrição", 200},
      {"QUANTIDADE_ITEM", "Qtde", 60},     {"PESO_ITEM", "Peso", 70},
      {"TIPO_UNIDADE_MEDIDA", "Und.", 40}, {"TOTAL_DISTRIBUIDO", "Total   Distribuido", 91}};
  for (const TFixa& f : fixas) {
    TcxGridDBColumn* c = controles::Coluna(v, f.campo, f.titulo, f.largura);
    c->SetBandIndex(fixa);
    if (f.campo != std::string("DESCRICAO")) c->Alignment = taRightJustify;
  }
  for (int n = 1; n <= kLojas; ++n) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName("cxGridDistribuicaoRedeDBBTVQUANTIDADE_" + std::to_string(n));
    c->FieldName = ColunaQuantidade(n);
    c->Width = 100;
    c->Alignment = taCenter;
    c->SetBandIndex(lojas);
    c->SetVisible(false);
    c->OnValidate = [this, n](TcxGridDBColumn*, rtl::Variant& valor, std::string& texto,
                              bool& erro) {
      cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(n, valor, texto, erro);
    };
  }
  v->Bands(lojas).Visible = false;
  // Each typed quantity is posted at once, and so written.
  v->OnEditValueChanged = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (Q_ItemDistribuicaoRede->Editing()) Q_ItemDistribuicaoRede->Post();
  };
  cxGridDistribuicaoRede->SetActiveView(v);

  // The tab prepares its rows each time it is brought to the front.
  auto anterior = PageControl1->OnChange;
  PageControl1->OnChange = [this, anterior](TObject* s) {
    if (anterior) anterior(s);
    if (PageControl1->ActivePage() == tabDistribuicaoRede) montaGridDistribuicaoRede();
    habilitaObservacoesDistribuicao();
  };
}

TcxGridDBColumn* TF_DigitacaoPedidoDetalhe::ColunaQuantidadeRede(int n) const {
  return cxGridDistribuicaoRedeDBBTV->GetColumnByFieldName(ColunaQuantidade(n));
}

void TF_DigitacaoPedidoDetalhe::MostraDistribuicaoRede() {
  const bool rede = ckbDistribuicaoRede->Checked();
  tabDistribuicaoRede->SetTabVisible(rede);
  Q_ItemDistribuicaoRede->Close();
  if (rede) {
    Q_ItemDistribuicaoRede->ParamByName("SEQUENCIAL_PEDIDO")
        ->SetValue(Valor(MainTable, "SEQUENCIAL_PEDIDO"));
    Q_ItemDistribuicaoRede->Open();
  } else if (PageControl1->ActivePage() == tabDistribuicaoRede) {
    PageControl1->SetActivePage(tabProdutos);
  }
  const bool aberto = alterarPedido();
  btnDestinos->SetEnabled(aberto);
  cxGridDistribuicaoRedeDBBTV->Editing = aberto;
  cxGridDistribuicaoRedeDBBTV->Invalidate();
  habilitaObservacoesDistribuicao();
}

void TF_DigitacaoPedidoDetalhe::CriaDistribuicaoItem(const rtl::Variant& item) {
  if (Num(MainTable, "DISTRIBUICAO_REDE") != 1 || item.IsNull()) return;
  distribuicao::CriaLinhaItem(Valor(MainTable, "SEQUENCIAL_PEDIDO"), item);
}

void TF_DigitacaoPedidoDetalhe::btnDestinosClick(TObject*) {
  // The picker writes rows of the order's items: they must all be in the database.
  if (MainTable && MainTable->Editing()) {
    Grava();
    MainTable->Edit();
  }
  auto* lojas = new TF_DigitacaoPedidoDetalhesRedeLojas(this);
  lojas->SequencialPedido = Valor(MainTable, "SEQUENCIAL_PEDIDO");
  try {
    lojas->ShowModal();
  } catch (...) {
    delete lojas;
    montaGridDistribuicaoRede();
    throw;
  }
  delete lojas;
  montaGridDistribuicaoRede();
}

void TF_DigitacaoPedidoDetalhe::montaGridDistribuicaoRede() {
  const rtl::Variant pedido = Valor(MainTable, "SEQUENCIAL_PEDIDO");
  // Every item gets its row, carrying the stores the other rows carry (a cancelled order's
  // stores stay as they are); one step, nested in the order's save when one is open.
  data::EmPasso(Database1(), [&] {
    distribuicao::CriaLinhasFaltantes(pedido);
    if (Txt(MainTable, "SITUACAO") == "C") return;
    for (const distribuicao::TLojaColuna& l : distribuicao::LocalizaColunas(pedido))
      distribuicao::GravaColuna(pedido, l.coluna, l.cliente);
  });
  data::TQuery* q = Q_ItemDistribuicaoRede;
  q->Close();
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
  q->Open();
  TcxGridDBBandedTableView* v = cxGridDistribuicaoRedeDBBTV;
  for (int n = 1; n <= kLojas; ++n) ColunaQuantidadeRede(n)->SetVisible(false);
  v->Bands(0).Width = kLarguraFixa;
  v->Bands(1).Visible = false;
  int visiveis = 0;
  if (q->Active() && !q->IsEmpty()) {
    q->First();
    for (int n = 1; n <= kLojas; ++n) {
      const rtl::Variant cliente = q->FieldByName(ColunaCliente(n))->Value();
      if (cliente.IsNull()) continue;
      TcxGridDBColumn* c = ColunaQuantidadeRede(n);
      c->Caption = distribuicao::TituloColuna(
          cliente, Txt(q, ("NOME_FANTASIA_" + std::to_string(n)).c_str()));
      c->SetVisible(true);
      ++visiveis;
    }
  }
  if (visiveis > 0) {
    v->Bands(1).Visible = true;
    v->Bands(1).Width = kLarguraLoja * visiveis;
  }
  const bool aberto = alterarPedido();
  btnDestinos->SetEnabled(aberto);
  v->Editing = aberto;
  v->Invalidate();
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterOpen(data::TDataSet& itens) {
  for (const char* campo : {"TOTAL_DISTRIBUIDO", "PESO_ITEM"})
    itens.FieldByName(campo)->SetDisplayFormat("###,###0.000");
  itens.FieldByName("QUANTIDADE_ITEM")->SetDisplayFormat("###,##0.#");
  for (int n = 1; n <= kLojas; ++n)
    itens.FieldByName(ColunaQuantidade(n))->SetDisplayFormat("###,##0.000");
}

double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const rtl::Variant& novoValor,
                                                          int coluna) {
  data::TDataSet* q = Q_ItemDistribuicaoRede;
  if (!q->Active() || q->IsEmpty()) return 0;
  return distribuicao::SomaQuantidades(QuantidadesLinha(q), novoValor, coluna);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(
    int n, rtl::Variant& DisplayValue, std::string& ErrorText, bool& Error) {
  const double total = calculaTotalDistribuido(DisplayValue, n);
  // Thousandths are what the quantities hold: a sum's binary remainder decides nothing.
  if (rtl::RoundDecimal(total, 3) >
      rtl::RoundDecimal(Num(Q_ItemDistribuicaoRede, "QUANTIDADE"), 3)) {
    ErrorText = kTotalUltrapassado;
    Error = true;
  }
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost(data::TDataSet& itens) {
  const double total = distribuicao::SomaQuantidades(QuantidadesLinha(&itens), {}, 0);
  if (rtl::RoundDecimal(Num(&itens, "QUANTIDADE"), 3) < rtl::RoundDecimal(total, 3)) {
    MessageDlg(kTotalUltrapassado, mtError, {mbOK});
    rtl::Abort();
  }
  itens.FieldByName("TOTAL_DISTRIBUIDO")->SetAsFloat(total);
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterPost(data::TDataSet& itens) {
  auto& q = static_cast<data::TQuery&>(itens);
  if (!q.UpdatesPending()) return;
  data::EmPasso(Database1(), [&] { q.ApplyUpdates(); });
  q.CommitUpdates();
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeExit(TObject*) {
  if (Q_ItemDistribuicaoRede->Active() && Q_ItemDistribuicaoRede->Editing())
    Q_ItemDistribuicaoRede->Post();
}

bool TF_DigitacaoPedidoDetalhe::possuiPedidosDistribuidos() {
  if (!Valor(MainTable, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull()) return false;
  if (Num(MainTable, "DISTRIBUICAO_REDE") != 1) return false;
  return ValorConsulta("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P",
                       {{"P", Valor(MainTable, "SEQUENCIAL_PEDIDO")}})
             .AsInteger() > 0;
}

bool TF_DigitacaoPedidoDetalhe::pedidoOrigemDistribuido() {
  const rtl::Variant origem = Valor(MainTable, "SEQUENCIAL_PEDIDO_ORIGEM");
  if (origem.IsNull()) return false;
  const rtl::Variant rede = ValorConsulta(
      "SELECT NVL(DISTRIBUICAO_REDE, 0) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
      {{"P", origem}});
  return !rede.IsNull() && rede.AsFloat() == 1;
}

bool TF_DigitacaoPedidoDetalhe::permiteAlterarPedidoCliente() {
  if (Valor(MainTable, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull()) return false;
  // The order's invoices are the outbound notes of the order.
  return ValorConsulta(
             "SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF WHERE NF.TIPO_DOCUMENTO = 1"
             " AND NF.SITUACAO = 'A' AND NF.SEQUENCIAL_NOTA IN (SELECT NS.SEQUENCIAL_NOTA_SAIDA"
             " FROM ZELTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = :P)",
             {{"P", Valor(MainTable, "SEQUENCIAL_PEDIDO")}})
             .AsInteger() == 0;
}

void TF_DigitacaoPedidoDetalhe::habilitaObservacoesDistribuicao() {
  if (!pedidoOrigemDistribuido()) return;
  // The observations the window binds to the order, wherever they sit.
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* campo = dynamic_cast<TDBFieldBinding*>(Components(i));
    auto* controle = dynamic_cast<TControl*>(Components(i));
    if (!campo || !controle || campo->DataSource() != DS_Pedido) continue;
    const std::string& f = campo->DataField();
    if (f == "OBSERVACAO" || f == "OBSERVACAO_CORPO_NOTA" || f == "OBSERVACAO_NOTA" ||
        f == "OBSERVACAO_PEDIDO")
      controle->SetEnabled(true);
  }
}
