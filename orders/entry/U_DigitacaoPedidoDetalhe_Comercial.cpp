// The controls of the header's commercial fields and their show-time state: the sales team
// search, the section panel, the port, remittance and return-note searches, the tabs of
// discounts, delivery and commissions, the freight modality and charging.
#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using cabecalho::Num;
using cabecalho::Valor;
using controles::Ligado;
using controles::Rotulo;

namespace {

constexpr std::uint16_t kF3 = 114;

// F3 in a code field clicks its search button while the button is enabled.
void F3Pesquisa(TWinControl* campo, TSpeedButton* botao) {
  campo->OnKeyDown = [botao](TObject*, std::uint16_t& tecla, TShiftState) {
    if (tecla == kF3 && botao->Enabled()) botao->Click();
  };
}

TTabSheet* Aba(TForm* dono, TPageControl* pc, const char* nome, const char* titulo) {
  auto* t = new TTabSheet(dono);
  t->SetName(nome);
  t->SetPageControl(pc);
  t->SetCaption(titulo);
  return t;
}

TPanel* Painel(TForm* dono, TWinControl* pai, const char* nome, int x, int y, int w, int h) {
  auto* p = new TPanel(dono);
  p->SetName(nome);
  p->SetParent(pai);
  p->SetCaption("");
  p->SetBounds(x, y, w, h);
  return p;
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::CriaCabecalhoComercial() {
  TWinControl* corpo = pnlNotaDevolucao->Parent();
  // The fields hold entity codes; the order keeps the representative's own code beside.
  DBEdit1->SetDataField("CODIGO_ENTIDADE_REPRESENTANTE");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  B_Representante->OnClick = [this](TObject* s) { b_representanteClick(s); };
  F3Pesquisa(DBEdit1, B_Representante);
  DBEdit4->OnEnter = [this](TObject* s) { DBEdit4Enter(s); };
  b_EquipeVenda = controles::Pesquisa(this, pnlEquipeVenda, "b_EquipeVenda", 198, 4);
  b_EquipeVenda->OnClick = [this](TObject* s) { b_EquipeVendaClick(s); };
  dbEquipeVenda->OnExit = [this](TObject* s) { dbEquipeVendaExit(s); };
  F3Pesquisa(dbEquipeVenda, b_EquipeVenda);
  if (TComponent* c = FindComponent("dbDescricaoEquipe"))
    if (auto* e = dynamic_cast<TControl*>(c)) e->SetLeft(228);
  lblRegiaoVenda = Rotulo(this, corpo, "lblRegiaoVenda", "", 500, 226, 300);

  Panel_Secao = Painel(this, corpo, "Panel_Secao", 8, 226, 470, 28);
  Panel_Secao->SetVisible(false);
  Rotulo(this, Panel_Secao, "lblSecao", "Seção", 4, 6, 110);
  DBEdit9 =
      Ligado<TDBEdit>(this, Panel_Secao, "DBEdit9", DS_Pedido, "ID_SECAO_COMERCIAL", 116, 2, 80);
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  b_secao = controles::Pesquisa(this, Panel_Secao, "b_secao", 198, 2);
  b_secao->OnClick = [this](TObject* s) { b_secaoClick(s); };
  F3Pesquisa(DBEdit9, b_secao);
  lblDescricaoSecao = Rotulo(this, Panel_Secao, "lblDescricaoSecao", "", 228, 6, 230);
  lblDescricaoTabela = Rotulo(this, corpo, "lblDescricaoTabela", "", 238, DBEdit5->Top() + 4, 250);

  b_porto = controles::Pesquisa(this, Tab_Exp, "b_porto", 206, 12);
  b_porto->OnClick = [this](TObject* s) { b_portoClick(s); };
  DBEdit14->OnExit = [this](TObject* s) { DBEdit14Exit(s); };
  F3Pesquisa(DBEdit14, b_porto);
  lblDescricaoPorto = Rotulo(this, Tab_Exp, "lblDescricaoPorto", "", 236, 16, 300);

  SpeedButton4 = controles::Pesquisa(this, tabRemessaContaOrdem, "SpeedButton4", 226, 12);
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  DBEdit15->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
  DBEdit15->OnKeyDown = [this](TObject*, std::uint16_t& tecla, TShiftState) {
    if (tecla == kF3) SpeedButton4->Click();
  };
  lblRazaoClienteRemessa =
      Rotulo(this, tabRemessaContaOrdem, "lblRazaoClienteRemessa", "", 144, 44, 400);
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetLeft(560);

  b_nota_dev = controles::Pesquisa(this, pnlNotaDevolucao, "b_nota_dev", 208, 4);
  b_nota_dev->OnClick = [this](TObject* s) { b_nota_devClick(s); };
  DBNotaDevolucao->OnExit = [this](TObject* s) { DBNotaDevolucaoExit(s); };
  F3Pesquisa(DBNotaDevolucao, b_nota_dev);
  lblDescEntradaDev = Rotulo(this, pnlNotaDevolucao, "lblDescEntradaDev", "", 238, 8, 236);

  // Freight: the NF-e modality in place of the plain code, the charging and its value.
  DBEditModalidade->SetVisible(false);
  Q_ModalidadePadrao = Own<data::TQuery>(this, "Q_ModalidadePadrao", "TQuery", &Database1());
  Q_ModalidadePadrao->SetSQLText(
      "SELECT M.CODIGO_MODALIDADE_FRETE, SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' ||"
      " M.DESCRICAO, 1, 120) DESC_MODALIDADE,"
      " CASE WHEN M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE THEN 1"
      "      WHEN C.CODIGO_MODALIDADE_FRETE IS NULL AND TO_CHAR(M.CODIGO_MODALIDADE_FRETE) ="
      "        TRIM(P.FRETE_PADRAO) THEN 1 ELSE 0 END PADRAO,"
      " CASE WHEN M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE"
      "      THEN NVL(C.COBRAR_FRETE_VENDA, 0) ELSE 0 END COBRAR_FRETE_VENDA"
      " FROM ZELTA_FIS.MODALIDADE_FRETE_NFE M"
      " LEFT JOIN ZELTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA"
      " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CODIGO_CLIENTE"
      " WHERE (M.CODIGO_MODALIDADE_FRETE NOT IN (3, 4)"
      "   OR NVL(TO_NUMBER(SUBSTR(TRIM(P.VERSAO_XML_NFE), 1, 1)), 4) >= 4)"
      " ORDER BY 3 DESC, 1");
  DS_ModalidadePadrao = Own<data::TDataSource>(this, "DS_ModalidadePadrao", "TDataSource");
  DS_ModalidadePadrao->SetDataSet(Q_ModalidadePadrao);
  dblkModalidadeFrete = Ligado<TDBLookupComboBox>(
      this, corpo, "dblkModalidadeFrete", DS_Pedido, "CODIGO_MODALIDADE_FRETE",
      DBEditModalidade->Left(), DBEditModalidade->Top(), 360);
  dblkModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  dblkModalidadeFrete->ListField = "DESC_MODALIDADE";
  dblkModalidadeFrete->SetListSource(DS_ModalidadePadrao);
  dblkModalidadeFrete->OnCloseUp = [this](TObject*) { dblkModalidadeFreteCloseUp(); };

  // Delivery: the client's main address or another place, and the re-deliveries.
  Q_LocalEntrega->SetSQLText(
      "SELECT NVL2(C.ENDERECO, 'Endereço: ' || C.ENDERECO || NVL2(C.NUMERO, ', ' || C.NUMERO, ''),"
      "   NULL) ENDERECO_CLIENTE, NVL2(C.BAIRRO, 'Bairro: ' || C.BAIRRO, NULL) BAIRRO_CLIENTE,"
      " NVL2(C.CIDADE, 'Cidade: ' || C.CIDADE, NULL) CIDADE_CLIENTE,"
      " NVL2(C.CEP, 'Cep: ' || C.CEP, NULL) CEP_CLIENTE, NVL2(C.UF, 'UF: ' || C.UF, NULL) "
      "UF_CLIENTE,"
      " L.SEQUENCIAL_LOCAL_ENTREGA,"
      " NVL2(L.ENDERECO, L.ENDERECO || NVL2(L.NUMERO, ', ' || L.NUMERO, ''), NULL)"
      "   ENDERECO_LOCAL_ENTREGA, NVL2(L.BAIRRO, 'Bairro: ' || L.BAIRRO, NULL) "
      "BAIRRO_LOCAL_ENTREGA,"
      " NVL2(L.CIDADE, 'Cidade: ' || L.CIDADE, NULL) CIDADE_LOCAL_ENTREGA,"
      " NVL2(L.CEP, 'Cep: ' || L.CEP, NULL) CEP_LOCAL_ENTREGA,"
      " NVL2(L.UF, 'UF: ' || L.UF, NULL) UF_LOCAL_ENTREGA,"
      " ZELTA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(C.CODIGO_CLIENTE, L.SEQUENCIAL_LOCAL_ENTREGA)"
      "   DESCRICAO_LOCAL_ENTREGA"
      " FROM ZELTA_FIN.CLIENTE C LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA L"
      "   ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND :LOCAL_ENTREGA = 1"
      "  AND (:SEQUENCIAL_LOCAL_ENTREGA = 0 OR L.SEQUENCIAL_LOCAL_ENTREGA = "
      ":SEQUENCIAL_LOCAL_ENTREGA)"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY L.SEQUENCIAL_LOCAL_ENTREGA");
  DBLookupComboBox2->ListField = "ENDERECO_LOCAL_ENTREGA";
  tabEntrega = Aba(this, PageControl1, "tabEntrega", "&Entrega");
  pgEntrega = new TPageControl(this);
  pgEntrega->SetName("pgEntrega");
  pgEntrega->SetParent(tabEntrega);
  pgEntrega->SetAlign(alClient);
  tabLocal = Aba(this, pgEntrega, "tabLocal", "Local");
  tabHistoricoReentrega = Aba(this, pgEntrega, "tabHistoricoReentrega", "Histórico Reentrega");
  tabHistoricoReentrega->SetTabVisible(false);
  check_enderecoprincipal = new TCheckBox(this);
  check_enderecoprincipal->SetName("check_enderecoprincipal");
  check_enderecoprincipal->SetParent(tabLocal);
  check_enderecoprincipal->SetCaption("Endereço Principal");
  check_enderecoprincipal->SetBounds(12, 10, 160, 20);
  check_enderecoprincipal->OnClick = [this](TObject* s) { check_enderecoprincipalClick(s); };
  lblEnderecoCliente = Rotulo(this, tabLocal, "lblEnderecoCliente", "", 30, 34, 420);
  lblBairroCliente = Rotulo(this, tabLocal, "lblBairroCliente", "", 30, 54, 200);
  lblCidadeCliente = Rotulo(this, tabLocal, "lblCidadeCliente", "", 240, 54, 200);
  lblCepCliente = Rotulo(this, tabLocal, "lblCepCliente", "", 30, 74, 200);
  lblUfCliente = Rotulo(this, tabLocal, "lblUfCliente", "", 240, 74, 100);
  check_outro = new TCheckBox(this);
  check_outro->SetName("check_outro");
  check_outro->SetParent(tabLocal);
  check_outro->SetCaption("Outro");
  check_outro->SetBounds(12, 104, 160, 20);
  check_outro->OnClick = [this](TObject* s) { check_outroClick(s); };
  Rotulo(this, tabLocal, "lblLocal", "Local Entrega", 30, 132, 90);
  DBLookupComboBox2->SetParent(tabLocal);
  DBLookupComboBox2->SetBounds(122, 128, 330, 24);
  DBLookupComboBox2->OnExit = [this](TObject* s) { DBLookupComboBox2Exit(s); };
  DBLookupComboBox2->OnCloseUp = [this](TObject* s) { DBLookupComboBox2Exit(s); };
  if (TComponent* c = FindComponent("lblLocalEntrega"))
    if (auto* r = dynamic_cast<TControl*>(c)) r->SetVisible(false);
  B_Local_Entrega = controles::Pesquisa(this, tabLocal, "B_Local_Entrega", 456, 128);
  B_Local_Entrega->OnClick = [this](TObject* s) { B_Local_EntregaClick(s); };
  lblBairroLocal = Rotulo(this, tabLocal, "lblBairroLocal", "", 30, 160, 200);
  lblCidadeLocal = Rotulo(this, tabLocal, "lblCidadeLocal", "", 240, 160, 200);
  lblCepLocal = Rotulo(this, tabLocal, "lblCepLocal", "", 30, 180, 200);
  lblUfLocal = Rotulo(this, tabLocal, "lblUfLocal", "", 240, 180, 100);
  Rotulo(this, tabLocal, "lblModalidadeEntrega", "Frete", 500, 14, 60);
  chkCobrarFrete = new TDBCheckBox(this);
  chkCobrarFrete->SetName("chkCobrarFrete");
  chkCobrarFrete->SetParent(tabLocal);
  chkCobrarFrete->SetCaption("Cobrar Frete do Cliente");
  chkCobrarFrete->SetBounds(500, 36, 200, 20);
  chkCobrarFrete->ValueChecked = "1";
  chkCobrarFrete->ValueUnchecked = "0";
  chkCobrarFrete->SetDataSource(DS_Pedido);
  chkCobrarFrete->SetDataField("COBRAR_FRETE_VENDA");
  chkCobrarFrete->OnClick = [this](TObject*) { cxDBCheckBox1PropertiesChange(); };
  Rotulo(this, tabLocal, "lblValorFrete", "Valor Frete", 500, 68, 80);
  DBEditValorFrete =
      Ligado<TDBEdit>(this, tabLocal, "DBEditValorFrete", DS_Pedido, "VALOR_FRETE", 584, 64, 100);
  Q_HistoricoReentrega = Own<data::TQuery>(this, "Q_HistoricoReentrega", "TQuery", &Database1());
  Q_HistoricoReentrega->SetSQLText(
      "SELECT CE.SEQUENCIAL_ROMANEIO_REENTREGA \"Romaneio\", B.ID_BOLETIM_OCORRENCIA_DEV,"
      " M.CODIGO_MOTIVO_DEVOLUCAO_VENDA, M.DESCRICAO,"
      " M.CODIGO_MOTIVO_DEVOLUCAO_VENDA || ' - ' || M.DESCRICAO MOTIVO_OCORRENCIA,"
      " B.OBSERVACAO, B.USUARIO, B.DATA"
      " FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B"
      " LEFT JOIN ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA M"
      "   ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA"
      " LEFT JOIN ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE"
      "   ON CE.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
      "  AND CE.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"
      " WHERE B.SEQUENCIAL_PEDIDO = :sequencial_pedido AND B.OPERACAO = 'R'"
      " ORDER BY B.DATA DESC, B.ID_BOLETIM_OCORRENCIA_DEV");
  DS_HistoricoReentrega = Own<data::TDataSource>(this, "DS_HistoricoReentrega", "TDataSource");
  DS_HistoricoReentrega->SetDataSet(Q_HistoricoReentrega);
  {
    auto* g = new TcxGrid(this);
    g->SetName("grdHistoricoReentrega");
    g->SetParent(tabHistoricoReentrega);
    g->SetAlign(alClient);
    auto* v = new TcxGridDBTableView(this);
    v->SetName("viewHistoricoReentrega");
    v->SetDataSource(DS_HistoricoReentrega);
    v->Editing = false;
    controles::Coluna(v, "Romaneio", "Romaneio", 80);
    controles::Coluna(v, "MOTIVO_OCORRENCIA", "Motivo", 260);
    controles::Coluna(v, "OBSERVACAO", "Observação", 260);
    controles::Coluna(v, "USUARIO", "Usuário", 90);
    controles::Coluna(v, "DATA", "Data", 90);
    g->SetActiveView(v);
  }

  // Discounts.
  tabDescontos = Aba(this, PageControl1, "tabDescontos", "&Descontos");
  tabDescontos->SetTabVisible(false);
  auto desconto = [this](const char* nome, const char* titulo, const char* coluna, int y,
                         TLabel*& rotulo, TDBEdit*& campo, TLabel*& pct) {
    rotulo = Rotulo(this, tabDescontos, std::string("lbl") + nome, titulo, 12, y + 4, 150);
    campo = Ligado<TDBEdit>(this, tabDescontos, std::string("DBEdit") + nome, DS_Pedido, coluna,
                            164, y, 70);
    pct = Rotulo(this, tabDescontos, std::string("lblPct") + nome, "%", 238, y + 4, 20);
  };
  desconto("DescontoPromocional", "Desconto Promocional", "DESCONTO_PROMOCIONAL", 12,
           lblDescontoPromocional, DBEditDescontoPromocional, lblPctPromocional);
  desconto("DescontoEspecial", "Desconto Especial", "DESCONTO_ESPECIAL", 42, lblDescontoEspecial,
           DBEditDescontoEspecial, lblPctEspecial);
  desconto("DescontoFinanceiro", "Desconto Financeiro", "DESCONTO_DUPLICATA", 72,
           lblDescontoFinanceiro, DBEditDescontoFinanceiro, lblPctFinanceiro);
  lblSuframa =
      Rotulo(this, tabDescontos, "lblSuframa", "* Desconto referênte ao Suframa", 12, 106, 260);
  lblSuframa->SetVisible(false);

  // Commissions of the order in the agent's current account.
  tabComissao = Aba(this, PageControl1, "tabComissao", "Comissão");
  Q_ItemComissao = Own<data::TQuery>(this, "Q_ItemComissao", "TQuery", &Database1());
  Q_ItemComissao->SetSQLText(
      "SELECT C.DATA_CRIACAO, C.DATA, E.DESCRICAO ESPECIE, E.OPERACAO, C.DOCUMENTO,"
      " C.TIPO_LIBERACAO, C.VALOR_BASE, C.ALIQUOTA_COMISSAO, C.VALOR VALOR_COMISSAO,"
      " (SELECT SUM(DECODE(E2.OPERACAO, 'D', -1, 1) * NVL(C2.VALOR, 0))"
      "   FROM ZELTA_FIN.CONTA_CORRENTE_AGENTE C2 LEFT JOIN ZELTA_FIN.ESPECIE_COMISSAO E2"
      "   ON E2.ID_ESPECIE_COMISSAO = C2.ID_ESPECIE_COMISSAO"
      "   WHERE C2.SEQUENCIAL_PEDIDO = :sequencial_pedido) VALOR_COMISSAO_TOTAL"
      " FROM ZELTA_FIN.CONTA_CORRENTE_AGENTE C LEFT JOIN ZELTA_FIN.ESPECIE_COMISSAO E"
      "   ON E.ID_ESPECIE_COMISSAO = C.ID_ESPECIE_COMISSAO"
      " WHERE C.SEQUENCIAL_PEDIDO = :sequencial_pedido ORDER BY C.DATA_CRIACAO");
  Q_ItemComissao->AfterOpen = [this](data::TDataSet&) { Q_ItemComissaoAfterOpen(); };
  DS_ItemComissao = Own<data::TDataSource>(this, "DS_ItemComissao", "TDataSource");
  DS_ItemComissao->SetDataSet(Q_ItemComissao);
  {
    auto* g = new TcxGrid(this);
    g->SetName("grdComissao");
    g->SetParent(tabComissao);
    g->SetAlign(alClient);
    auto* v = new TcxGridDBTableView(this);
    v->SetName("viewComissao");
    v->SetDataSource(DS_ItemComissao);
    v->Editing = false;
    controles::Coluna(v, "DATA_CRIACAO", "Criação", 90);
    controles::Coluna(v, "DATA", "Liberação", 90);
    controles::Coluna(v, "ESPECIE", "Espécie", 160);
    controles::Coluna(v, "DOCUMENTO", "Documento", 100);
    controles::Coluna(v, "VALOR_BASE", "Valor Base", 100);
    controles::Coluna(v, "ALIQUOTA_COMISSAO", "Alíquota", 80);
    controles::Coluna(v, "VALOR_COMISSAO", "Comissão", 100);
    g->SetActiveView(v);
  }
  PageControl1->OnChange = [this](TObject*) {
    if (PageControl1->ActivePage() != tabComissao) return;
    Q_ItemComissao->Close();
    Q_ItemComissao->ParamByName("sequencial_pedido")
        ->SetValue(Valor(MainTable, "SEQUENCIAL_PEDIDO"));
    Q_ItemComissao->Open();
  };

  // Item alteration waits for its window.
  B_AlteraItem =
      controles::Botao(this, tabProdutos, "B_AlteraItem", "Altera Itens Pedido", 8, 4, 150);
  B_AlteraItem->SetAlign(alTop);
  B_AlteraItem->SetEnabled(false);
  B_AlteraItem->SetHint("A alteração de itens ainda não está disponível nesta versão.");
  B_AlteraItem->SetShowHint(true);
  B_AlteraItem->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  pnlSituacaoPagamento = Painel(this, corpo, "pnlSituacaoPagamento", 820, 40, 160, 56);
  Rotulo(this, pnlSituacaoPagamento, "lblSituacaoPagamento", "Situação Pagamento", 6, 4, 150);
  btnSituacaoPagamento =
      controles::Botao(this, pnlSituacaoPagamento, "btnSituacaoPagamento", "Histórico", 6, 24, 146);
  btnSituacaoPagamento->SetHint("Consultar Histórico das Transações de Pagamento");
  btnSituacaoPagamento->SetShowHint(true);
  btnSituacaoPagamento->OnClick = [this](TObject* s) { btnSituacaoPagamentoClick(s); };
}

void TF_DigitacaoPedidoDetalhe::MostraCabecalhoComercial() {
  data::TDataSet* d = MainTable;
  vRepresentanteDigitando =
      !ValorConsulta(
           "SELECT 1 FROM ZELTA_FIN.REPRESENTANTE R JOIN ZELTA_RH.FUNCIONARIO F"
           " ON F.ID_ENTIDADE = R.ID_ENTIDADE WHERE F.USERNAME = TRIM(USER)")
           .IsNull();
  const rtl::Variant uf =
      ValorConsulta("SELECT UF FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
                    {{"C", Valor(d, "CODIGO_CLIENTE")}});
  vUf_Cliente = uf.IsNull() ? std::string() : uf.AsString();
  b_EquipeVenda->SetEnabled(DBEdit1->Enabled());
  configuraAbasCategoria();
  Visualiza_Descontos();
  if (d && d->State() != data::dsInsert) exibeNumeroReservado();
  if (vFiltro_digitacao_pedido == "E" &&
      rtl::Trim(cabecalho::Txt(d, "CODIGO_EQUIPE_VENDA")).empty() && d && d->Editing()) {
    std::string equipe;
    buscaEquipeVendaUsuario(equipe, Num(d, "CODIGO_REPRESENTANTE"));
    if (!equipe.empty()) {
      cabecalho::Define(d, "CODIGO_EQUIPE_VENDA", rtl::Variant(std::stod(equipe)));
      dbEquipeVendaExit(dbEquipeVenda);
    }
  }
  {
    data::TQuery c(&Database1());
    c.SetSQLText(
        "SELECT (SELECT COUNT(*) FROM ZELTA_VEN.SECAO_COMERCIAL_CLIENTE S"
        " WHERE S.CODIGO_CLIENTE = :C) TEM_SECAO, NVL(EXIGE_INF_PEDIDO_COMPRA_XML, 0)"
        " EXIGE_INF_PEDIDO_COMPRA_XML FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C");
    c.ParamByName("C")->SetValue(Valor(d, "CODIGO_CLIENTE"));
    c.Open();
    Q_ClienteAfterOpen(c);
  }
  {
    data::TQuery cat(&Database1());
    cat.SetSQLText(
        "SELECT INFORMAR_QTDE_AUX_MOV_ESTOQUE, UTILIZA_COTA_ESTOQUE FROM ZELTA_VEN.CATEGORIA_PEDIDO"
        " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C");
    cat.ParamByName("C")->SetValue(Valor(d, "SEQUENCIAL_CATEGORIA_PEDIDO"));
    cat.Open();
    Q_CategoriaAfterOpen(cat);
  }
  const bool outro = !Valor(d, "SEQUENCIAL_LOCAL_ENTREGA").IsNull();
  {
    // Set from the stored place without running the clerk's click.
    check_outro->OnClick = nullptr;
    check_enderecoprincipal->OnClick = nullptr;
    check_outro->SetChecked(outro);
    check_enderecoprincipal->SetChecked(!outro);
    check_outro->SetEnabled(outro);
    check_enderecoprincipal->SetEnabled(!outro);
    check_enderecoprincipal->OnClick = [this](TObject* s) { check_enderecoprincipalClick(s); };
    check_outro->OnClick = [this](TObject* s) { check_outroClick(s); };
  }
  DBLookupComboBox2->SetEnabled(outro);
  B_Local_Entrega->SetEnabled(outro);
  AbreLocalEntrega({}, outro ? 1 : 0);
  MostraLocalEntrega();
  if (Num(d, "REENTREGA") == 1)
    AbreHistoricoReentrega();
  else
    tabHistoricoReentrega->SetTabVisible(false);
  buscaModalidadeFretePadrao();
  dblkModalidadeFreteCloseUp();
  ajustaAlturaPaineis();
}
