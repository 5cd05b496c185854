#include "orders/entry/U_DigitacaoPedidoDetalhe.h"

#include "frame/routines/Consulta.h"
#include "frame/services/ConsultaSefazRomaneio.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/DireitosPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/items/U_LiberacaoPreco.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Ligado;
using controles::Rotulo;

double TF_DigitacaoPedidoDetalhe::IndiceDolar = 0;

namespace {

rtl::Variant Valor(data::TDataSet* d, const char* campo) {
  if (!d || !d->Active()) return {};
  data::TField* f = d->FindField(campo);
  return f ? f->Value() : rtl::Variant();
}
double Num(data::TDataSet* d, const char* campo) {
  rtl::Variant v = Valor(d, campo);
  return v.IsNull() ? 0.0 : v.AsFloat();
}
std::string Txt(data::TDataSet* d, const char* campo) {
  rtl::Variant v = Valor(d, campo);
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(TF_DigitacaoPedido* lista)
    : TF_DetailGrid5(lista), lista_(lista) {
  SetName("F_DigitacaoPedidoDetalhe");
  SetCaption("Detalhe Pedido");
  SetBounds(0, 0, 1000, 640);
  DS_Pedido = lista->DS_MainTable;
  auto* corpo = new TPanel(this);
  corpo->SetName("pnlCabecalho");
  corpo->SetParent(this);
  corpo->SetAlign(alTop);
  corpo->SetHeight(250);
  corpo->SetCaption("");
  MontaSituacaoCliente(corpo);
  auto campo = [this](TWinControl* pai, const char* nome, const char* rotulo, const char* coluna,
                      int x, int y, int largura) {
    Rotulo(this, pai, std::string("lbl") + nome, rotulo, x, y + 4, 110);
    return Ligado<TDBEdit>(this, pai, nome, DS_Pedido, coluna, x + 112, y, largura);
  };
  pnlEquipeVenda = new TPanel(this);
  pnlEquipeVenda->SetName("pnlEquipeVenda");
  pnlEquipeVenda->SetParent(corpo);
  pnlEquipeVenda->SetCaption("");
  pnlEquipeVenda->SetBounds(8, 6, 470, 30);
  dbEquipeVenda = campo(pnlEquipeVenda, "dbEquipeVenda", "Equipe de Venda", "CODIGO_EQUIPE_VENDA",
                        4, 4, 80);
  Ligado<TDBEdit>(this, pnlEquipeVenda, "dbDescricaoEquipe", DS_Pedido, "DESCRICAO_EQUIPE_VENDA",
                  204, 4, 250)
      ->SetReadOnly(true);
  Panel_AgenteCliente = new TPanel(this);
  Panel_AgenteCliente->SetName("Panel_AgenteCliente");
  Panel_AgenteCliente->SetParent(corpo);
  Panel_AgenteCliente->SetCaption("");
  Panel_AgenteCliente->SetBounds(8, 38, 470, 64);
  DBEdit1 = campo(Panel_AgenteCliente, "DBEdit1", "Agente", "CODIGO_REPRESENTANTE", 4, 4, 80);
  B_Representante = controles::Pesquisa(this, Panel_AgenteCliente, "B_Representante", 200, 4);
  Ligado<TDBEdit>(this, Panel_AgenteCliente, "dbNomeAgente", DS_Pedido,
                  "NOME_FANTASIA_REPRESENTANTE", 228, 4, 230)
      ->SetReadOnly(true);
  DBEdit4 = campo(Panel_AgenteCliente, "DBEdit4", "Cliente", "CODIGO_CLIENTE", 4, 34, 80);
  B_Cliente = controles::Pesquisa(this, Panel_AgenteCliente, "B_Cliente", 200, 34);
  Ligado<TDBEdit>(this, Panel_AgenteCliente, "dbNomeCliente", DS_Pedido, "NOME_FANTASIA_CLIENTE",
                  228, 34, 230)
      ->SetReadOnly(true);
  DBEdit3 = campo(corpo, "DBEdit3", "Categoria", "SEQUENCIAL_CATEGORIA_PEDIDO", 12, 106, 80);
  DBEdit5 = campo(corpo, "DBEdit5", "Tabela de Preço", "NUMERO_TABELA", 12, 136, 80);
  B_TabelaPreco = controles::Pesquisa(this, corpo, "B_TabelaPreco", 208, 136);
  DBEditCondicao =
      campo(corpo, "DBEditCondicao", "Cond. Pagamento", "CODIGO_CONDICAO_PAGAMENTO", 12, 166, 80);
  DBEdit11 = campo(corpo, "DBEdit11", "Espécie Cobrança", "ID_ESPECIE_COBRANCA", 12, 196, 80);
  DBEditCondicao->OnExit = [this](TObject*) { DBEdit6Exit(); };
  DBEdit3->OnExit = [this](TObject*) { DBEdit3Exit(); };
  DBEdit4->OnExit = [this](TObject*) { DBEdit4Exit(); };
  B_Cliente->OnClick = [this](TObject*) { B_ClienteClick(); };
  DBEdit4->OnKeyDown = [this](TObject*, Word& k, TShiftState) { DBEdit4KeyDown(k); };
  DBEdit5->OnExit = [this](TObject*) { DBEdit5Exit(); };
  DBEdit11->OnExit = [this](TObject*) { DBEdit11Exit(); };
  // The delivery places of the order's client.
  Q_LocalEntrega = Own<data::TQuery>(this, "Q_LocalEntrega", "TQuery", &Database1());
  Q_LocalEntrega->SetSQLText(
      "SELECT SEQUENCIAL_LOCAL_ENTREGA, ENDERECO || ', ' || NVL(NUMERO, 'S/N') || ' - ' ||"
      " NVL(CIDADE, '') DESCRICAO FROM ZELTA_FIN.LOCAL_ENTREGA WHERE CODIGO_CLIENTE = :C"
      " ORDER BY SEQUENCIAL_LOCAL_ENTREGA");
  DS_LocalEntrega = Own<data::TDataSource>(this, "DS_LocalEntrega", "TDataSource");
  DS_LocalEntrega->SetDataSet(Q_LocalEntrega);
  Rotulo(this, corpo, "lblLocalEntrega", "Local Entrega", 220, 200, 80);
  DBLookupComboBox2 = Ligado<TDBLookupComboBox>(this, corpo, "DBLookupComboBox2", DS_Pedido,
                                                "SEQUENCIAL_LOCAL_ENTREGA", 302, 196, 186);
  DBLookupComboBox2->KeyField = "SEQUENCIAL_LOCAL_ENTREGA";
  DBLookupComboBox2->ListField = "DESCRICAO";
  DBLookupComboBox2->SetListSource(DS_LocalEntrega);
  DBEditEmissao = campo(corpo, "DBEditEmissao", "Emissão", "DATA_EMISSAO", 500, 10, 140);
  DBEditEmissao->SetReadOnly(true);
  CheckBox1 = new TCheckBox(this);
  CheckBox1->SetName("CheckBox1");
  CheckBox1->SetParent(corpo);
  CheckBox1->SetCaption("Data Entrega");
  CheckBox1->SetBounds(500, 42, 110, 20);
  CheckBox1->OnClick = [this](TObject*) { HabilitaDataEntrega(); };
  AdrockDBDateTimeEdit1 =
      Ligado<TcxDBDateEdit>(this, corpo, "AdrockDBDateTimeEdit1", DS_Pedido, "DATA_ENTREGA", 612, 40,
                            100);
  DBEdit12 = campo(corpo, "DBEdit12", "Pedido Cliente", "PEDIDO_CLIENTE", 500, 70, 120);
  DBEditModalidade =
      campo(corpo, "DBEditModalidade", "Modalidade Frete", "CODIGO_MODALIDADE_FRETE", 500, 100, 40);
  pnlNumeroReservado = new TPanel(this);
  pnlNumeroReservado->SetName("pnlNumeroReservado");
  pnlNumeroReservado->SetParent(corpo);
  pnlNumeroReservado->SetCaption("");
  pnlNumeroReservado->SetBounds(496, 130, 480, 30);
  DBNumeroReservado = campo(pnlNumeroReservado, "DBNumeroReservado", "Nº Nota Reservado",
                            "NUMERO_RESERVADO_NOTA", 4, 4, 90);
  Rotulo(this, pnlNumeroReservado, "lblSerieReservado", "Série", 214, 8, 40);
  DBSerieReservado = Ligado<TDBEdit>(this, pnlNumeroReservado, "DBSerieReservado", DS_Pedido,
                                     "SERIE_RESERVADO_NOTA", 256, 4, 50);
  pnlNotaDevolucao = new TPanel(this);
  pnlNotaDevolucao->SetName("pnlNotaDevolucao");
  pnlNotaDevolucao->SetParent(corpo);
  pnlNotaDevolucao->SetCaption("");
  pnlNotaDevolucao->SetBounds(496, 162, 480, 30);
  DBNotaDevolucao =
      campo(pnlNotaDevolucao, "DBNotaDevolucao", "Nota Devolução", "NOTA_DEVOLUCAO", 4, 4, 90);
  gbSefaz = new TGroupBox(this);
  gbSefaz->SetName("gbSefaz");
  gbSefaz->SetParent(corpo);
  gbSefaz->SetCaption("Situação SEFAZ");
  gbSefaz->SetBounds(496, 194, 480, 50);
  txtSituacaoConsultaSefaz = Rotulo(this, gbSefaz, "txtSituacaoConsultaSefaz", "", 8, 22, 300);
  btnHabilitaPedido = controles::Botao(this, gbSefaz, "btnHabilitaPedido", "&Habilitar Pedido",
                                       320, 16, 150);
  btnHabilitaPedido->OnClick = [this](TObject* s) { btnHabilitaPedidoClick(s); };
  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetAlign(alClient);
  tabProdutos = new TTabSheet(this);
  tabProdutos->SetName("tabProdutos");
  tabProdutos->SetPageControl(PageControl1);
  tabProdutos->SetCaption("&Produtos");
  Tab_Exp = new TTabSheet(this);
  Tab_Exp->SetName("Tab_Exp");
  Tab_Exp->SetPageControl(PageControl1);
  Tab_Exp->SetCaption("E&xportação");
  Tab_Exp->SetTabVisible(false);
  Rotulo(this, Tab_Exp, "lblPorto", "Porto de Origem", 12, 16, 110);
  DBEdit14 = Ligado<TDBEdit>(this, Tab_Exp, "DBEdit14", DS_Pedido, "SEQUENCIAL_PORTO", 124, 12, 80);
  tabRemessaContaOrdem = new TTabSheet(this);
  tabRemessaContaOrdem->SetName("tabRemessaContaOrdem");
  tabRemessaContaOrdem->SetPageControl(PageControl1);
  tabRemessaContaOrdem->SetCaption("Remessa por Conta e Ordem");
  tabRemessaContaOrdem->SetTabVisible(false);
  Rotulo(this, tabRemessaContaOrdem, "lblClienteRemessa", "Cliente Nota Remessa", 12, 16, 130);
  DBEdit15 = Ligado<TDBEdit>(this, tabRemessaContaOrdem, "DBEdit15", DS_Pedido,
                             "CODIGO_CLIENTE_REMESSA", 144, 12, 80);
  tabRemessaContaOrdemPanelSituacaoSEFAZ = new TPanel(this);
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetName("tabRemessaContaOrdemPanelSituacaoSEFAZ");
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetParent(tabRemessaContaOrdem);
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetCaption("");
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetBounds(240, 6, 420, 30);
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
  Rotulo(this, tabRemessaContaOrdemPanelSituacaoSEFAZ, "lblSituacaoSefazRemessa",
         "Situação SEFAZ", 8, 8, 100);
  {
    TLabel* inativo = Rotulo(this, tabRemessaContaOrdemPanelSituacaoSEFAZ,
                             "txtSituacaoSefazRemessa", "NEGATIVADO - INATIVO NA SEFAZ", 112, 8, 300);
    TFont fonte = inativo->Font();
    fonte.Color = clRed;
    fonte.Style = fsBold;
    inativo->SetFont(fonte);
  }
  Q_Item_Pedido = Own<data::TQuery>(this, "Q_Item_Pedido", "TQuery", &Database1());
  Q_Item_Pedido->BeforeOpen = [this](data::TDataSet&) {
    rtl::Variant pais = LeConfiguracao("codigo_pais_empresa");
    if (!pais.IsNull() && pais.AsFloat() == 5860) {
      Q_Item_Pedido->ParamByName("V_INDICE_DOLAR")->SetAsFloat(IndiceDolar);
    } else {
      IndiceDolar = 0;
      Q_Item_Pedido->ParamByName("V_INDICE_DOLAR")->SetAsFloat(0);
    }
  };
  DS_Item_Pedido = Own<data::TDataSource>(this, "DS_Item_Pedido", "TDataSource");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
  grdItens = new TcxGrid(this);
  grdItens->SetName("grdItens");
  grdItens->SetParent(tabProdutos);
  grdItens->SetAlign(alClient);
  viewItens = new TcxGridDBTableView(this);
  viewItens->SetName("viewItens");
  viewItens->SetDataSource(DS_Item_Pedido);
  viewItens->Editing = false;
  grdItens->SetActiveView(viewItens);
  grdItens->SetPopupMenu(PopupMenu2);
  OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
  CriaCabecalhoComercial();
  CriaPainelSituacaoCliente();
  AoMudarCondicaoDescontos = [this] { Visualiza_Descontos(); };
  CriaPesquisasCabecalho();
  CriaListaItens();
  CriaGravacaoItem();
  // The price release of an item goes through the register's list, kept hidden.
  ListaLiberacaoPreco = Create<TF_LiberacaoPreco>(this);
  ListaLiberacaoPreco->SetVisible(false);
  CriaDistribuicaoRede();
  CriaPrecoMinimo();
  CriaFechamento();
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe() {
  // The global first: nothing may reach the list while it goes.
  if (F_LiberacaoPreco == ListaLiberacaoPreco) F_LiberacaoPreco = nullptr;
  TF_LiberacaoPreco* lista = ListaLiberacaoPreco;
  ListaLiberacaoPreco = nullptr;
  lista->Free();
}

void TF_DigitacaoPedidoDetalhe::FormCreate(TObject* Sender) {
  FConsultaRomaneio = false;
  FEdicaoDoRomaneio = false;
  v_gerado_automatico_ordem_transferencia = false;
  TF_DetailGrid5::FormCreate(Sender);
  promocional_ate = especial_ate = financeiro_ate = 0;
  FirstTabField = DBEdit1;
}

bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double categoria) {
  if (categoria == 0) return true;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CONSULTA_SIT_CLIENTE_SEFAZ FROM ZELTA_VEN.CATEGORIA_PEDIDO"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C");
  q.ParamByName("C")->SetAsFloat(categoria);
  q.Open();
  if (q.IsEmpty()) return false;
  return q.Fields()[0]->IsNull() || q.Fields()[0]->AsInteger() == 1;
}

bool TF_DigitacaoPedidoDetalhe::ClienteInativoSefaz(const rtl::Variant& cliente) {
  if (cliente.IsNull()) return false;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE"
      " WHERE CODIGO_CLIENTE = :C AND TIPO_MOTIVO = 7");
  q.ParamByName("C")->SetValue(cliente);
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

void TF_DigitacaoPedidoDetalhe::MostraSituacaoSefazRemessa() {
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(
      ClienteInativoSefaz(Valor(MainTable, "CODIGO_CLIENTE_REMESSA")));
}

bool TF_DigitacaoPedidoDetalhe::alterarPedido() const {
  data::TDataSet* d = MainTable;
  pedidos::TEstadoPedido e;
  e.temPedidoOrigem = !Valor(d, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull();
  e.fechado = Num(d, "FECHADO") == 1;
  e.situacaoPed = Txt(d, "SITUACAO_PED");
  e.refaturado = Num(d, "PEDIDO_REFATURADO") == 1;
  e.condicaoPedido = Txt(d, "CONDICAO_PEDIDO");
  // A distribution parent with child orders: the children carry it as their origin.
  if (e.condicaoPedido == "CANCELADO") {
    data::TQuery q(&Database1());
    q.SetSQLText("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P");
    q.ParamByName("P")->SetValue(Valor(d, "SEQUENCIAL_PEDIDO"));
    q.Open();
    e.paiDistribuicaoComFilhos =
        Num(d, "DISTRIBUICAO_REDE") == 1 && q.Fields()[0]->AsInteger() > 0;
  }
  e.origem = lista_->origem;
  e.temLacre = !Valor(d, "NUMERO_LACRE").IsNull();
  return pedidos::alterarPedido(e);
}

void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar() {
  rtl::Variant pais = LeConfiguracao("codigo_pais_empresa");
  if (pais.IsNull() || pais.AsFloat() != 5860) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT I.DESCRICAO, I.CODIGO_INDICE FROM ZELTA_VEN.TABELA_PRECO T JOIN ZELTA_FIN.INDICE I"
      " ON I.CODIGO_INDICE = T.CODIGO_INDICE WHERE T.SEQUENCIAL_TABELA_PRECO = :T");
  q.ParamByName("T")->SetValue(Valor(MainTable, "SEQUENCIAL_TABELA_PRECO"));
  q.Open();
  IndiceDolar = q.IsEmpty() ? 0 : q.Fields()[1]->AsFloat();
}

void TF_DigitacaoPedidoDetalhe::verificaOrdemTransferencia(double pedido) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_PCP.ORDEM_TRANSFERENCIA WHERE TRANSF_SEQUENCIAL_PEDIDO = :P");
  q.ParamByName("P")->SetAsFloat(pedido);
  q.Open();
  v_gerado_automatico_ordem_transferencia = q.Fields()[0]->AsInteger() > 0;
}

void TF_DigitacaoPedidoDetalhe::bloqueiaPedidoOrdemTransferencia() {
  if (!v_gerado_automatico_ordem_transferencia) return;
  HabilitaControles(this, false);
  for (TControl* c : {static_cast<TControl*>(Panel_ToolBar), static_cast<TControl*>(Panel_TopToolBar),
                      static_cast<TControl*>(ToolBar1)})
    if (c) c->SetEnabled(true);
  B_Novo->SetEnabled(false);
  B_Grava->SetEnabled(false);
  B_Sair->SetEnabled(true);
  Novo1->SetEnabled(false);
  Grava1->SetEnabled(false);
  MessageDlg(
      "Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é "
      "permitido visualizar os dados",
      mtInformation, {mbOK});
}

void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega() {
  const bool marcado = CheckBox1->Checked();
  AdrockDBDateTimeEdit1->SetEnabled(marcado);
  AdrockDBDateTimeEdit1->SetColor(marcado ? clWindow : clMenu);
  if (!marcado && MainTable && MainTable->Editing() && !Valor(MainTable, "DATA_ENTREGA").IsNull())
    MainTable->FieldByName("DATA_ENTREGA")->Clear();
}

void TF_DigitacaoPedidoDetalhe::validaValorMinimoPedido() {
  if (!(GravandoPedido || FechandoPedido) || especie_pagamento_cliente) return;
  data::TDataSet* d = MainTable;
  const rtl::Variant pedido = Valor(d, "SEQUENCIAL_PEDIDO");
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT ER.PEDIDO_MINIMO, E.DESCRICAO,"
      " (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO IT WHERE IT.SEQUENCIAL_PEDIDO = :P) ITENS,"
      " (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO IT WHERE IT.SEQUENCIAL_PEDIDO = :P"
      "   AND NVL(IT.EXPEDIDO, 0) > 0 AND NVL(IT.QUANTIDADE_EXPEDIDO, 0) = 0) SEM_EXPEDIDO"
      " FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES ER"
      " LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = ER.ID_ESPECIE_COBRANCA"
      " WHERE ER.ID_ESPECIE_COBRANCA = :E AND ER.CODIGO_REPRESENTANTE = :R");
  q.ParamByName("P")->SetValue(pedido);
  q.ParamByName("E")->SetValue(Valor(d, "ID_ESPECIE_COBRANCA"));
  q.ParamByName("R")->SetValue(Valor(d, "CODIGO_REPRESENTANTE"));
  q.Open();
  if (q.IsEmpty() || q.Fields()[2]->AsInteger() == 0 || q.Fields()[3]->AsInteger() > 0) {
    exibeMensagem = true;
    return;
  }
  exibeMensagem = false;
  const double minimo = q.Fields()[0]->IsNull() ? 0 : q.Fields()[0]->AsFloat();
  if (Num(d, "VALOR_TOTAL") >= minimo) {
    permiteFechar = true;
    return;
  }
  const std::string texto = "O Valor do pedido está abaixo do valor mínimo ( " +
                            rtl::FormatFloat("#,##0.00", minimo) + " ) para a Espécie Pagamento ( " +
                            q.Fields()[1]->AsString() + " )!";
  if (!sair) {
    MessageDlg(texto, mtWarning, {mbOK});
    GravandoPedido = false;
    permiteFechar = false;
    rtl::Abort();
  }
  if (MessageDlg(texto + "\rDeseja continuar digitando o pedido?", mtConfirmation,
                 {mbYes, mbNo}) == mrYes) {
    GravandoPedido = false;
    permiteFechar = false;
    rtl::Abort();
  }
  // Left below the minimum, the order keeps no items: they go with their chain split at once,
  // and only they (inside an open save, as a step of it).
  data::TDatabase& db = Database1();
  data::EmPasso(db, [&] {
    for (const char* sql :
         {"DELETE FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO IN"
          " (SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P)",
          "DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"}) {
      data::TQuery x(&db);
      x.SetSQLText(sql);
      x.ParamByName("P")->SetValue(pedido);
      x.ExecSQL();
    }
  });
  Q_Item_Pedido->Close();
  Q_Item_Pedido->Open();
  permiteFechar = true;
}

void TF_DigitacaoPedidoDetalhe::ValidaPedidoCliente() {
  if (vExigeInfPedidoCompraXML != 1 || !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty())
    return;
  if (DBEdit12->Focused()) SelectNext(true);
  const std::string numero = rtl::Trim(Txt(MainTable, "PEDIDO_CLIENTE"));
  if (!numero.empty() && numero != "S/N") {
    sair = true;
    permiteFechar = true;
    return;
  }
  MessageDlg(
      "Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!",
      mtError, {mbOK});
  GravandoPedido = false;
  sair = false;
  permiteFechar = false;
  rtl::Abort();
}

void TF_DigitacaoPedidoDetalhe::AbreLocaisEntrega() {
  AbreLocalEntrega({}, Valor(MainTable, "SEQUENCIAL_LOCAL_ENTREGA").IsNull() ? 0 : 1);
}

void TF_DigitacaoPedidoDetalhe::ConfiguraPaineisCategoria() {
  data::TDataSet* d = MainTable;
  rtl::Variant pais = LeConfiguracao("codigo_pais_empresa");
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(NUMERACAO_RESERVADA, 0), NVL(EXIGE_NOTA_DEVOLUCAO, 0),"
      " NVL(GERAR_NOTA_REMESSA, 0) FROM ZELTA_VEN.CATEGORIA_PEDIDO"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C");
  q.ParamByName("C")->SetValue(Valor(d, "SEQUENCIAL_CATEGORIA_PEDIDO"));
  q.Open();
  const bool reservada = !q.IsEmpty() && q.Fields()[0]->AsInteger() == 1 && !pais.IsNull() &&
                         pais.AsFloat() == 5860;
  pnlNumeroReservado->SetVisible(reservada);
  pnlNotaDevolucao->SetVisible(!q.IsEmpty() && q.Fields()[1]->AsInteger() == 1);
  // Only a category that makes remittance notes keeps a remittance client.
  const bool remessa = !q.IsEmpty() && q.Fields()[2]->AsInteger() == 1;
  tabRemessaContaOrdem->SetTabVisible(remessa);
  if (remessa) {
    MostraSituacaoSefazRemessa();
    return;
  }
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
  if (d && d->Editing() && !Valor(d, "CODIGO_CLIENTE_REMESSA").IsNull())
    d->FieldByName("CODIGO_CLIENTE_REMESSA")->Clear();
}

void TF_DigitacaoPedidoDetalhe::FormShow(TObject* Sender) {
  // What a closed order of the previous showing switched off comes back first.
  RestauraControles();
  TF_DetailGrid5::FormShow(Sender);
  data::TDataSet* d = MainTable;
  sair = false;
  GravandoPedido = false;
  permiteFechar = true;
  exibeMensagem = true;
  ValidaIndiceDolar();
  LeConfiguracaoGravacaoItem();
  // The numbering occurrence of a new order goes with the order's own save.
  OnCommit = [this](bool excluindo) {
    if (!excluindo) lista_->GravaOcorrenciaNumeracao();
    if (!excluindo) ConfirmaObservacoesPedido();
    if (!excluindo) GravaItensPendentes();
  };
  AbreObservacoes();
  vFiltro_digitacao_pedido = lista_->vFiltro_digitacao_pedido;
  pnlEquipeVenda->SetVisible(vFiltro_digitacao_pedido == "E");
  const bool novoPedido = d && d->State() == data::dsInsert;
  // The order's number in the title: the header shows its client and agent, not which order.
  const std::string numero = novoPedido ? std::string() : Txt(d, "NUMERO_PEDIDO");
  SetCaption(numero.empty() ? "Detalhe Pedido" : "Detalhe Pedido - " + numero);
  lblNumeroPedido->SetCaption(numero.empty() ? std::string() : "Pedido " + numero);
  const bool podeCategoria = Txt(d, "SITUACAO") != "F" && Valor(d, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull();
  DBEdit3->SetEnabled(podeCategoria);
  DBEdit3->SetColor(podeCategoria ? clWindow : clMenu);
  ConfiguraPaineisCategoria();
  CheckBox1->SetChecked(!Valor(d, "DATA_ENTREGA").IsNull());
  HabilitaDataEntrega();
  // Enabling needs the release-reason dialog, which comes with the e-document windows.
  btnHabilitaPedido->SetEnabled(Txt(d, "SITUACAO_SINTEGRA") == "N" &&
                                MotivoLiberacaoSefazDisponivel());
  txtSituacaoConsultaSefaz->SetCaption(Txt(d, "DESCRICAO_SITUACAO_SINTEGRA"));
  gbSefaz->SetVisible(ativaConsultaSEFAZ(Num(d, "SEQUENCIAL_CATEGORIA_PEDIDO")));
  // An altered order keeps its agent and client.
  for (TControl* c : std::initializer_list<TControl*>{DBEdit1, B_Representante, DBEdit4, B_Cliente}) {
    c->SetEnabled(novoPedido);
    if (auto* e = dynamic_cast<TDBEdit*>(c)) e->SetColor(novoPedido ? clWindow : clMenu);
  }
  AbreItens();
  AbreLocaisEntrega();
  // An altered order's species is checked against the client's list when the client has a
  // species the order's condition permits, against the representative's otherwise.
  if (d && d->State() == data::dsEdit)
    especie_pagamento_cliente =
        !ValorConsulta(
             "SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE EC WHERE EC.CODIGO_CLIENTE = :C"
             " AND TO_NUMBER(ZELTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA("
             "EC.ID_ESPECIE_COBRANCA, :CONDICAO)) = 1",
             {{"C", Valor(d, "CODIGO_CLIENTE")},
              {"CONDICAO", Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO")}})
             .IsNull();
  ckbDistribuicaoRede->SetChecked(Num(d, "DISTRIBUICAO_REDE") == 1);
  ValidaBotaoSolicitaCredito();
  MostraSituacaoCliente();
  HabilitaCondicaoPagamento();
  {
    const rtl::Variant filtro = BuscaValor("ZELTA_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO",
                                           "CODIGO_EMPRESA", Valor(d, "CODIGO_EMPRESA"));
    vFiltroCategoriaVenda = filtro.IsNull() ? 0 : static_cast<int>(filtro.AsInteger());
  }
  vcodClienteAntigo = vcodClienteNovo = Num(d, "CODIGO_CLIENTE");
  Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK = EspeciePagamento_OK = false;
  Secao_OK = false;
  NotaDevolucao_Ok = QuantidadePrevista_OK = true;
  {
    data::TQuery c(&Database1());
    c.SetSQLText(
        "SELECT NVL(EXIGE_INF_PEDIDO_COMPRA_XML, 0) FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C");
    c.ParamByName("C")->SetValue(Valor(d, "CODIGO_CLIENTE"));
    c.Open();
    vExigeInfPedidoCompraXML = c.IsEmpty() ? 0 : static_cast<int>(c.Fields()[0]->AsInteger());
  }
  // Consulted from a load's details: nothing may change.
  if (lista_->origem == "CO") {
    B_Sair->SetEnabled(true);
    for (TMenuItem* m : {Novo1, Grava1, Adiciona1, Exclui1}) m->SetEnabled(false);
    B_Novo->SetEnabled(false);
    B_Grava->SetEnabled(false);
  }
  MostraCabecalhoComercial();
  MostraTextosCampos();
  MostraPesquisasCabecalho();
  MostraItens();
  MostraDistribuicaoRede();
  MostraPrecoMinimo();
  MostraFechamento();
  if (!novoPedido) {
    verificaOrdemTransferencia(Num(d, "SEQUENCIAL_PEDIDO"));
    bloqueiaPedidoOrdemTransferencia();
  }
}

void TF_DigitacaoPedidoDetalhe::PerguntaFechar() {
  if (!Valor(MainTable, "SEQUENCIAL_ROMANEIO").IsNull()) return;
  if (MessageDlg("Fechar o pedido?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  GeraSuperLinkCartao();
  fecharPedido();
}

void TF_DigitacaoPedidoDetalhe::B_NovoClick(TObject* Sender) {
  DBEdit1->SetEnabled(true);
  B_Representante->SetEnabled(true);
  DBEdit4->SetEnabled(true);
  B_Cliente->SetEnabled(true);
  GravandoPedido = true;
  validaValorMinimoPedido();
  ValidaPedidoCliente();
  lista_->altera = false;
  AtualizaQuantidadeNegociada();
  ValidaFecharAutomatico();
  // Closed automatically, the window is going: no new order is started in it.
  if (ModalResult() != mrNone) {
    GravandoPedido = false;
    return;
  }
  PerguntaFechar();
  TF_DetailGrid5::B_NovoClick(Sender);
  AbreItens();
  MostraItens();
  AbreObservacoes();
  GravandoPedido = false;
  lista_->novo = true;
  lista_->altera = false;
  vExecutouAtualizacaoLimiteCredCliente = false;
}

void TF_DigitacaoPedidoDetalhe::B_GravaClick(TObject* Sender) {
  if (Q_ItemDistribuicaoRede->Active() && Q_ItemDistribuicaoRede->Editing())
    Q_ItemDistribuicaoRede->Post();
  GravandoPedido = true;
  ExecutaOnExit();
  try {
    validaValorMinimoPedido();
    ValidaPedidoCliente();
    ValidaFecharAutomatico();
    PerguntaFechar();
    TF_DetailGrid5::B_GravaClick(Sender);
  } catch (...) {
    GravandoPedido = false;
    throw;
  }
  GravandoPedido = false;
}

void TF_DigitacaoPedidoDetalhe::registraOcorrenciaCliente(const std::string& historico,
                                                          double cliente) {
  ExecutaComando(
      "INSERT INTO ZELTA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE,"
      " DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO)"
      " VALUES (ZELTA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CLIENTE, SYSDATE, 'O', 0, :HISTORICO,"
      " SYSDATE, USER)",
      {{"CLIENTE", rtl::Variant(cliente)}, {"HISTORICO", rtl::Variant(historico)}});
}

void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick(TObject* Sender) {
  rtl::Variant libera = ValorConsulta(
      "SELECT NVL(LIBERA_PEDIDO_SEM_SINTEGRA, 0) FROM ZELTA_RH.FUNCIONARIO"
      " WHERE USERNAME = TRIM(USER)");
  if (libera.IsNull() || libera.AsInteger() != 1) {
    MessageDlg("Usuário sem permissão para Habilitar o Pedido", mtWarning, {mbOK});
    rtl::Abort();
  }
  Application->CreateForm(F_Login_Confirmacao);
  TF_Login_Confirmacao* login = F_Login_Confirmacao;
  struct Libera {
    TF_Login_Confirmacao* l;
    ~Libera() {
      if (F_Login_Confirmacao == l) F_Login_Confirmacao = nullptr;
      l->Free();
    }
  } liberaLogin{login};
  login->ShowModal();
  if (!login->conectou) return;
  bool erro = false;
  try {
    std::string motivo;
    if (MotivoLiberacaoSefaz(motivo)) {
      data::TDataSet* d = MainTable;
      txtSituacaoConsultaSefaz->SetCaption("HABILITADO PELO USUÁRIO");
      if (d->State() != data::dsEdit && d->State() != data::dsInsert) d->Edit();
      d->FieldByName("SITUACAO_SINTEGRA")->SetAsString("F");
      registraOcorrenciaCliente(motivo, Num(d, "CODIGO_CLIENTE"));
      btnHabilitaPedido->SetEnabled(false);
    }
  } catch (const std::exception&) {
    erro = true;
  }
  B_GravaClick(Sender);
  if (ModalResult() == mrNone && MainTable->State() != data::dsEdit &&
      MainTable->State() != data::dsInsert)
    MainTable->Edit();
  if (erro) rtl::Abort();
}

void TF_DigitacaoPedidoDetalhe::B_SairClick(TObject*) {
  GravandoPedido = false;
  sair = true;
  Close();
}

void TF_DigitacaoPedidoDetalhe::FormCloseQuery(TObject*, bool& CanClose) {
  sair = true;
  GravandoPedido = true;
  if (Num(MainTable, "FECHADO") != 1) {
    // Each close decides anew: a check refused earlier must not keep the window open for good.
    permiteFechar = true;
    try {
      validaValorMinimoPedido();
      ValidaPedidoCliente();
    } catch (const rtl::EAbort&) {
      CanClose = false;
      GravandoPedido = false;
      return;
    }
  }
  CanClose = permiteFechar;
  GravandoPedido = false;
}

void TF_DigitacaoPedidoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  if (exibeMensagem && lista_->origem != "CO") TF_DetailGrid5::FormClose(Sender, Action);
  // A consultation changes nothing, not even by closing an order on a load.
  if (lista_->origem == "CA" && Action != caNone) {
    fechandoJanela_ = true;
    struct Fim {
      bool& f;
      ~Fim() { f = false; }
    } fim{fechandoJanela_};
    ValidaFecharAutomatico();
  }
  if (lista_->origem == "CA") {
    sair = true;
    for (TControl* c : std::initializer_list<TControl*>{DBEdit1, B_Representante, DBEdit4, B_Cliente})
      c->SetEnabled(true);
  }
}
