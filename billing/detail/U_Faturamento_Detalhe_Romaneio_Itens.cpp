// The load billing detail: the order items of the load and the client's credit.
#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <thread>

#include "billing/detail/ComponentesJanela.h"
#include "billing/detail/ArquivoPesagem.h"
#include "frame/routines/Consulta.h"
#include "billing/detail/RemessaArmazenagem.h"
#include "billing/detail/PagamentoFrete.h"
#include "billing/detail/RemessaFormacaoLote.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/detail/U_FaturamentoRemessaFormacaoLote.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/detail/FreteRomaneio.h"
#include "billing/detail/ItensRomaneio.h"
#include "billing/detail/TransporteRomaneio.h"
#include "billing/detail/U_ControlePallet.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "frame/DataModuleLibrary.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Componentes.h"

using namespace vcl;
using namespace montagem_detalhe_romaneio;

void TF_Faturamento_Detalhe_Romaneio::MontaCredito() {
  GroupBox4 = Cria<TGroupBox>(this, TabPedidoSemLeitor, "GroupBox4");
  GroupBox4->SetCaption("Situação do Cliente ");
  GroupBox4->SetAlign(alRight);
  GroupBox4->SetWidth(286);
  Rotulo(this, GroupBox4, "lblColunaCliente", "Cliente", 140, 18, 130);
  const char* rotulos[] = {"Limite Crédito",    "Débito",           "Saldo", "Limite p/ Pedido",
                           "Pedidos Pendentes", "Tolerância Categ."};
  const char* campos[] = {"VALOR_CREDITO_TOTAL",       "VALOR_DEBITO_FINANCEIRO",
                          "VALOR_DISPONIVEL_EXIBICAO", "VALOR_LIMITE_PEDIDO",
                          "VALOR_DEBITO_PED_EXIBICAO", "VALOR_TOLERANCIA_CTG"};
  TDBText** cliente[] = {&dbLimiteCreditoC, &dbDebitoC,      &dbSaldoC,
                         &dbLimitePedidoC,  &dbPedPendenteC, &dbTolLimiteCreditoC};
  TDBText** rede[] = {&dbLimiteCreditoR, &dbDebitoR,      &dbSaldoR,
                      &dbLimitePedidoR,  &dbPedPendenteR, &dbTolLimiteCreditoR};
  const char* sufixos[] = {"LimiteCredito", "Debito",      "Saldo",
                           "LimitePedido",  "PedPendente", "TolLimiteCredito"};
  for (int i = 0; i < 6; ++i) {
    int y = 40 + i * 22;
    TLabel* l =
        Rotulo(this, GroupBox4, std::string("lblCredito") + sufixos[i], rotulos[i], 8, y, 130);
    if (i == 3) Label20 = l;
    *cliente[i] = CampoDB<TDBText>(this, GroupBox4, std::string("db") + sufixos[i] + "C",
                                   DsQ_Credito_Cliente, campos[i], 140, y, 130);
    *rede[i] =
        CampoDB<TDBText>(this, GroupBox4, std::string("db") + sufixos[i] + "R", DsQ_Credito_Cliente,
                         i == 3 ? "VALOR_LIMITE_PEDIDO_REDE" : campos[i], 140, y, 130);
    (*cliente[i])->SetAlignment(taRightJustify);
    (*rede[i])->SetAlignment(taRightJustify);
  }
  lblObservacaoCredito =
      CampoDB<TDBText>(this, GroupBox4, "lblObservacaoCredito", DsQ_Credito_Cliente,
                       "OBSERVACAO_ATUALIZACAO", 8, 40 + 6 * 22, 270);
  TFont f = lblObservacaoCredito->Font();
  f.Style = fsBold;
  f.Color = clRed;
  lblObservacaoCredito->SetFont(f);
}

void TF_Faturamento_Detalhe_Romaneio::MontaItens() {
  PageControl1 = Cria<TPageControl>(this, TBS_dados_gerais, "PageControl1");
  PageControl1->SetAlign(alClient);
  auto aba = [this](const char* nome, const char* texto) {
    auto* t = Cria<TTabSheet>(this, PageControl1, nome);
    t->SetPageControl(PageControl1);
    t->SetCaption(texto);
    return t;
  };
  TabPedidoSemLeitor = aba("TabPedidoSemLeitor", "Pedidos Sem Leitor");
  TabPedidoSemLeitorLurvane = aba("TabPedidoSemLeitorLurvane", "Pedido Sem Leitor");
  TabSheet3 = aba("TabSheet3", "Certificado Sanitário Nacional");
  tbsTransporte = aba("tbsTransporte", "Transporte");
  TabExpedicaoArmazem = aba("TabExpedicaoArmazem", "Expedição Armazém");
  tbsRemessaFormacaoLote = aba("tbsRemessaFormacaoLote", "Remessa Formação Lote");
  for (TTabSheet* t : {TabPedidoSemLeitorLurvane, TabSheet3, tbsTransporte, TabExpedicaoArmazem,
                       tbsRemessaFormacaoLote})
    t->SetTabVisible(false);
  MontaExpedicaoArmazem();
  MontaRemessaFormacaoLote();
  PageControl1->OnChange = [this](TObject*) {
    if (PageControl1->ActivePage() != tbsTransporte) return;
    pgcTransporte->SetActivePageIndex(0);
    Q_TipoCarga->Close();
    Q_TipoCarga->Open();
  };

  auto* rodape = Cria<TPanel>(this, TabPedidoSemLeitor, "pnlRodapeItens");
  rodape->SetBevelOuter(bvNone);
  rodape->SetAlign(alBottom);
  rodape->SetHeight(40);
  btnObterPeso = Cria<TButton>(this, rodape, "btnObterPeso");
  btnObterPeso->SetCaption("Obter Peso");
  btnObterPeso->SetHint("Obter Peso Líquido da Pesagem Balanção informada");
  btnObterPeso->SetShowHint(true);
  btnObterPeso->SetBounds(8, 6, 120, 28);
  btnObterPeso->OnClick = [this](TObject* s) { btnObterPesoClick(s); };
  Rotulo(this, rodape, "lblValorTotal", "Valor Total", 160, 12, 90);
  lblValorTotal = CampoDB<TDBText>(this, rodape, "lblValorTotalValor", DS_TotalItem, "VALOR_TOTAL",
                                   250, 12, 140);
  Label3 = Rotulo(this, rodape, "Label3", "", 400, 12, 300);

  grdFamiliaGrupo = Cria<TcxGrid>(this, TabPedidoSemLeitor, "grdFamiliaGrupo");
  grdFamiliaGrupo->SetAlign(alClient);
  grdFamiliaGrupoDBTableView1 = new TcxGridDBTableView(this);
  grdFamiliaGrupoDBTableView1->SetName("grdFamiliaGrupoDBTableView1");
  grdFamiliaGrupo->SetActiveView(grdFamiliaGrupoDBTableView1);
  TcxGridDBTableView* v = grdFamiliaGrupoDBTableView1;
  // Laid out once, with all its columns.
  v->BeginUpdate();
  v->SetDataSource(DS_Item_Pedido);
  auto coluna = [v](const char* campo, const char* titulo, int largura, bool edita) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("col") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = edita;
    return c;
  };
  TcxGridDBColumn* pedido = coluna("DESCRICAO_PEDIDO", "Pedido", 200, false);
  pedido->SetGroupIndex(0);
  pedido->SetVisible(false);
  coluna("CODIGO_PRODUTO", "Produto", 80, false);
  coluna("DESCRICAO", "Descrição", 320, false);
  colEmFalta = coluna("CANCELADO", "Em Falta", 70, true);
  colEmFalta->CheckBox = true;
  colEmFalta->ValueChecked = "1";
  colEmFalta->ValueUnchecked = "0";
  colLote = coluna("NUMERO_LOTE_PRODUTO", "Nr. Lote", 110, false);
  colQuantidade = coluna("QUANTIDADE_EXPEDIDO", "Quantidade", 100, true);
  colQuantidade->Alignment = taRightJustify;
  colPeso = coluna("QUANTIDADE_PESO", "Peso", 100, true);
  colPeso->Alignment = taRightJustify;
  coluna("CODIGO_UNIDADE_MEDIDA", "Und", 50, false);
  colPesoBruto = coluna("QUANTIDADE_PESO_BRUTO", "Peso Bruto", 100, false);
  colPesoBruto->Alignment = taRightJustify;
  v->AddFooterSummary(colQuantidade, skSum, "#,##0.00");
  v->AddFooterSummary(colPeso, skSum, "#,##0.000");
  v->EndUpdate();
  // Each value typed is written at once (the item's post checks the client's credit), so the
  // load's total under the list follows what was typed.
  v->OnEditValueChanged = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
    if (c == colEmFalta)
      EmFaltaAlterado();
    else if (Q_Item_Pedido->Editing())
      Q_Item_Pedido->Post();
  };
}

// ------------------------------------------------------------------ items

void TF_Faturamento_Detalhe_Romaneio::ReabreItens() {
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  Q_Item_Pedido->Open();
  // The total comes with the rows: asked for again only once an item is written.
  Q_TotalItem->Close();
  Q_TotalItem->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  MostraTotalItem(Q_Item_Pedido->IsEmpty()
                      ? rtl::Variant(0.0)
                      : Q_Item_Pedido->FieldByName("VALOR_TOTAL_SEM_LEITOR")->Value());
  grdFamiliaGrupoDBTableView1->FullExpand();
}

void TF_Faturamento_Detalhe_Romaneio::MostraTotalItem(const rtl::Variant& valor) {
  data::TMemoryTable& t = *T_TotalItem;
  if (!t.Active()) t.CreateDataSet();
  if (t.IsEmpty())
    t.Append();
  else
    t.Edit();
  t.FieldByName("VALOR_TOTAL")->SetValue(valor);
  t.Post();
  lblValorTotal->DataChange();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaEdicaoItens() {
  const bool aberto = btnEncerrar->Caption() == kFechar;
  bool edita = aberto;
  if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()) {
    edita = aberto && Numero(Q_Item_Pedido->FieldByName("CANCELADO")) != 1;
    // An indirect-export item already in an export remittance keeps its figures.
    if (edita && Numero(Q_Item_Pedido->FieldByName("VENDA_EXPORTACAO_INDIRETA")) == 1 &&
        !BuscaValor("ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO", "ID_ITEM_PEDIDO_EXPORTACAO",
                    "SEQUENCIAL_ITEM_PEDIDO",
                    Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value())
             .IsNull())
      edita = false;
  }
  const bool editaPesoBruto =
      Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() &&
      Numero(Q_Item_Pedido->FieldByName("INF_PESO_BRUTO_FECHA_ROMANEIO")) != 0;
  // Runs on every row change: the grid is rebuilt only when a column's editing really changes.
  bool mudou = false;
  for (auto [coluna, valor] :
       {std::pair{colQuantidade, edita}, std::pair{colPeso, edita}, std::pair{colEmFalta, aberto},
        std::pair{colPesoBruto, editaPesoBruto}})
    if (coluna->Editing != valor) {
      coluna->Editing = valor;
      mudou = true;
    }
  if (mudou) grdFamiliaGrupoDBTableView1->ColumnChanged();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterScroll(data::TDataSet& ds) {
  if (ds.IsEmpty()) return;
  // The network's column when the client belongs to a head office that counts.
  const bool rede = !TextoDe(ds.FieldByName("CGC_MATRIZ")).empty() &&
                    Numero(ds.FieldByName("IGNORAR_LIMITE_CREDITO_MATRIZ")) != 1;
  for (TDBText* t : {dbLimiteCreditoC, dbDebitoC, dbSaldoC, dbLimitePedidoC, dbPedPendenteC,
                     dbTolLimiteCreditoC})
    t->SetVisible(!rede);
  for (TDBText* t : {dbLimiteCreditoR, dbDebitoR, dbSaldoR, dbLimitePedidoR, dbPedPendenteR,
                     dbTolLimiteCreditoR})
    t->SetVisible(rede);
  AtualizaEdicaoItens();
}

void TF_Faturamento_Detalhe_Romaneio::EmFaltaAlterado() {
  data::TQuery& q = *Q_Item_Pedido;
  if (!q.Editing()) q.Edit();
  if (Numero(q.FieldByName("CANCELADO")) == 1) {
    for (const char* c :
         {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
      q.FieldByName(c)->SetAsFloat(0);
    q.FieldByName("EXPEDIDO")->SetAsInteger(1);
    q.FieldByName("ROTULO")->SetAsString("CANCELADO");
  } else {
    q.FieldByName("ROTULO")->Clear();
    q.FieldByName("EXPEDIDO")->SetAsInteger(0);
    q.FieldByName("QUANTIDADE_FATURAR")->SetValue(q.FieldByName("QUANTIDADE_ORIGINAL")->Value());
    q.FieldByName("QUANTIDADE")->SetValue(q.FieldByName("QUANTIDADE_ORIGINAL")->Value());
  }
  q.Post();
  AtualizaEdicaoItens();
}

void TF_Faturamento_Detalhe_Romaneio::PesoBrutoItemAtual() {
  data::TQuery& q = *Q_Item_Pedido;
  data::TQuery f(&Database1());
  f.SetSQLText(
      "SELECT ZELTA_VEN.PESO_BRUTO_PRODUTO(:SEQUENCIAL_PRODUTO, :PESO, :QUANTIDADE_PECA,\n"
      "                                    :QUANTIDADE_CAIXA) PESO_BRUTO FROM DUAL");
  f.ParamByName("SEQUENCIAL_PRODUTO")->SetValue(q.FieldByName("SEQUENCIAL_PRODUTO")->Value());
  f.ParamByName("PESO")->SetAsFloat(Numero(q.FieldByName("QUANTIDADE_PESO")));
  f.ParamByName("QUANTIDADE_PECA")->SetAsFloat(0);
  f.ParamByName("QUANTIDADE_CAIXA")->SetAsFloat(Numero(q.FieldByName("QUANTIDADE_EXPEDIDO")));
  f.Open();
  q.FieldByName("QUANTIDADE_PESO_BRUTO")->SetValue(f.Fields()[0]->Value());
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost(data::TDataSet& ds) {
  if (!v_pedido_exportacao && Numero(ds.FieldByName("INF_PESO_BRUTO_FECHA_ROMANEIO")) == 0)
    PesoBrutoItemAtual();
  TValorItem item{TextoDe(ds.FieldByName("TIPO_UNIDADE_MEDIDA")),
                  TextoDe(ds.FieldByName("CODIGO_UNIDADE_MEDIDA")),
                  Numero(ds.FieldByName("QUANTIDADE_PESO")),
                  Numero(ds.FieldByName("QUANTIDADE_EXPEDIDO")),
                  Numero(ds.FieldByName("QUANTIDADE")),
                  Numero(ds.FieldByName("PESO_LIQUIDO")),
                  Numero(ds.FieldByName("VALOR_UNITARIO"))};
  // The order's total as the database has it now, then this item's change on top.
  data::TQuery total(&Database1());
  total.SetSQLText("SELECT NVL(SUM(VALOR_ITEM_PEDIDO_FECHAMENTO), 0) FROM (\n" +
                   Q_Item_Pedido->SQL().Text() +
                   "\n) T WHERE T.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  total.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  total.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(ds.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  total.Open();
  const double totalPedido = total.Fields()[0]->AsFloat();
  // The value as the list read it: a post refused before must not count its own change.
  const rtl::Variant antes = ds.FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO")->OldValue();
  const double lido = antes.IsNull() ? 0 : antes.AsFloat();
  const double novo = ValorNovoItem(item);
  if (novo > 0) ds.FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO")->SetAsFloat(Centavos(novo));
  const double novoTotal = totalPedido + novo - lido;
  ds.FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")->SetAsFloat(novoTotal);
  const double pendente = Centavos(novoTotal - totalPedido);
  if (!(ds.State() == data::dsInsert || pendente > 0) || encerrando_) return;

  Q_Cliente->Close();
  Q_Cliente->Open();
  std::string tipoLimite =
      Q_Cliente->IsEmpty() ? "" : TextoDe(Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO"));
  if (tipoLimite == "P") Label20->SetCaption("Limite p/ Pedido");
  if (tipoLimite == "D") Label20->SetCaption("Limite p/ Dia");
  if (!Q_Credito_Cliente->Active() || vUtilizaLimiteCreditoRpl == 0) AtualizaCreditoCliente();
  const double disponivel =
      Q_Credito_Cliente->Active() ? Numero(Q_Credito_Cliente->FindField("VALOR_DISPONIVEL")) : 0;
  const bool bloqueiaCliente = Q_Credito_Cliente->Active() &&
                               Numero(Q_Credito_Cliente->FindField("BLOQUEIO_LIMITE_CLIENTE")) == 1;
  if (Numero(ds.FieldByName("BLOQUEIO_POR_LIMITE")) == 1 && bloqueiaCliente &&
      pendente > disponivel)
    Para({tmAviso, kAdvertencia, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"});
  if (tipoLimite != "D") {
    if (UltrapassouLimitePedido(pendente))
      Para({tmAviso, kAdvertencia, "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"});
  } else if (UltrapassouLimiteDia(pendente)) {
    Para({tmAviso, kAdvertencia, "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"});
  }
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimitePedido(double) {
  if (!Q_Credito_Cliente->Active()) AtualizaCreditoCliente();
  double limite =
      Q_Credito_Cliente->Active() ? Numero(Q_Credito_Cliente->FindField("VALOR_LIMITE_PEDIDO")) : 0;
  return ::UltrapassouLimitePedido(
      limite, Numero(Q_Item_Pedido->FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")));
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteDia(double pendente) {
  data::TQuery& q = *Q_Item_Pedido;
  const double outros = ValorPedidosDia(q.FieldByName("CODIGO_CLIENTE")->Value(),
                                        q.FieldByName("SEQUENCIAL_PEDIDO")->Value(),
                                        q.FieldByName("DATA_EMISSAO")->AsDateTime());
  if (!Q_Credito_Cliente->Active()) AtualizaCreditoCliente();
  double limite =
      Q_Credito_Cliente->Active() ? Numero(Q_Credito_Cliente->FindField("VALOR_LIMITE_PEDIDO")) : 0;
  return ::UltrapassouLimiteDia(limite, outros, Numero(q.FieldByName("VALOR_TOTAL")), pendente);
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(data::TDataSet&) {
  // Each item is written as soon as it is posted.
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
  if (encerrando_) return;
  Q_TotalItem->Close();
  Q_TotalItem->Open();
  MostraTotalItem(Q_TotalItem->FieldByName("VALOR_TOTAL")->Value());
  vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaCreditoCliente();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaCreditoCliente() {
  Q_Credito_Cliente->Close();
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  data::TQuery& item = *Q_Item_Pedido;
  rtl::Variant cliente = item.FieldByName("CODIGO_CLIENTE")->Value();
  if (vUtilizaLimiteCreditoRpl != 1) {
    Q_Credito_Cliente->SetSQLText(SqlCreditoCliente());
  } else {
    // The history is brought up to date only for a client there is.
    if (BuscaValor("ZELTA_FIN.CLIENTE", "CODIGO_CLIENTE", "CODIGO_CLIENTE", cliente).IsNull())
      return;
    Q_Credito_Cliente->SetSQLText(SqlCreditoClienteRPL());
    if (!vExecutouAtualizacaoLimiteCredCliente && !cliente.AsString().empty())
      AtualizaHistoricoCredito(cliente, item.FieldByName("CODIGO_EMPRESA")->Value(),
                               EsperaHistoricoCredito);
    vExecutouAtualizacaoLimiteCredCliente = true;
  }
  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE")->SetValue(cliente);
  Q_Credito_Cliente->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      ->SetValue(item.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  if (vUtilizaLimiteCreditoRpl == 1)
    Q_Credito_Cliente->ParamByName("SEQUENCIAL_PEDIDO")
        ->SetAsFloat(Numero(item.FieldByName("SEQUENCIAL_PEDIDO")));
  Q_Credito_Cliente->Open();
  // The row is the client's: without one the panel shows nothing, as for no client.
  if (Q_Credito_Cliente->IsEmpty()) {
    Q_Credito_Cliente->Close();
    return;
  }
  // The formats are the query's own, set as it opens: the panel reads them again.
  for (int i = 0; i < GroupBox4->ControlCount(); ++i)
    if (auto* t = dynamic_cast<TDBText*>(GroupBox4->Controls(i))) t->DataChange();
}
