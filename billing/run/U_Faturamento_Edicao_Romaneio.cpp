// The billing main window: the load editing tab.
#include "billing/run/U_Faturamento.h"

#include <algorithm>
#include <optional>

#include "edoc/manager/ConsultaClienteSefaz.h"
#include "frame/routines/Consulta.h"
#include "billing/run/BoletosRomaneio.h"
#include "billing/run/ConsultaNFe.h"
#include "billing/run/ConsultasFaturamento.h"
#include "billing/detail/DetalheRomaneio.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/run/ExpedicaoPedido.h"
#include "billing/run/FaturamentoRomaneio.h"
#include "billing/run/FechamentoRomaneio.h"
#include "billing/run/GerenciadorEdocFaturamento.h"
#include "billing/run/ListaMDFe.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "billing/detail/U_FaturamentoAntecipadoContainer.h"
#include "billing/run/U_DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudiPeso.h"
#include "billing/run/OrdemEntrega.h"
#include "billing/run/U_Faturamento_Impressao_Parametros.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "frame/reports/U_Preview.h"
#include "billing/detail/U_Faturamento_Agrupar_Romaneios.h"
#include "billing/detail/U_Faturamento_Detalhe.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/detail/VerificaPeso.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/reports/ChamadaExportacao.h"
#include "frame/routines/ClienteInadimplente.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "frame/services/Webhooks.API.Reclassificacao.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/run/U_Faturamento_Componentes.h"

using namespace vcl;
using namespace montagem_faturamento;

void TF_Faturamento::MontaRomaneio() {
  pnlPedidosExpedidos = Painel(this, tbsRomaneio, "pnlPedidosExpedidos", alLeft, 560);
  auto* topoEsq = Painel(this, pnlPedidosExpedidos, "pnlTopoPedidosExpedidos", alTop, 36);
  auto* titulo = Rotulo(this, topoEsq, "lblPedidosExpedidos", "&Pedidos Expedidos", 8, 10, 160);
  TFont ft = titulo->Font();
  ft.Style = fsBold;
  titulo->SetFont(ft);
  SpeedButton4 =
      BotaoPequeno(this, topoEsq, "SpeedButton4", "Todos", "Selecionar Todos", 200, 5, 70);
  SpeedButton5 =
      BotaoPequeno(this, topoEsq, "SpeedButton5", "Nenhum", "Desmarcar Todos", 274, 5, 70);
  SpeedButton6 =
      BotaoPequeno(this, topoEsq, "SpeedButton6", "Inverter", "Inverter Seleção", 348, 5, 70);
  cxGridPedidosExpedidos = Novo<TcxGrid>(this, pnlPedidosExpedidos, "cxGridPedidosExpedidos");
  cxGridPedidosExpedidos->SetAlign(alClient);
  viewPedidosExpedidos = new TcxGridDBTableView(this);
  viewPedidosExpedidos->SetName("viewPedidosExpedidos");
  viewPedidosExpedidos->SetDataSource(DS_PedidosExpedidos);
  auto colunasPedido = [](TcxGridDBTableView* v) {
    ColunaMarca(v, "SELECIONA");
    Coluna(v, "NUMERO_PEDIDO", "Pedido", 64, taRightJustify);
    Coluna(v, "DATA_EMISSAO", "Emissão", 80, taCenter);
    Coluna(v, "DATA_ENTREGA", "Entrega", 80, taCenter);
    Coluna(v, "VALOR_TOTAL", "Valor", 90, taRightJustify);
    Coluna(v, "CODIGO_CLIENTE", "Cliente", 56, taRightJustify);
    Coluna(v, "NOME_CLIENTE", "Nome Fantasia Cliente", 220);
    Coluna(v, "LOCAL_ENTREGA", "Local de Entrega", 260);
    Coluna(v, "CODIGO_MODALIDADE_FRETE", "Frete", 44, taCenter);
    Coluna(v, "CIDADE", "Cidade", 120);
    Coluna(v, "BAIRRO", "Bairro", 110);
    Coluna(v, "PESO_TOTAL_PEDIDO", "Peso Bruto", 90, taRightJustify);
  };
  colunasPedido(viewPedidosExpedidos);
  cxGridPedidosExpedidos->SetActiveView(viewPedidosExpedidos);
  SpeedButton4->OnClick = [this](TObject*) {
    MarcaSelecaoGrade(viewPedidosExpedidos, *Q_PedidosExpedidos, "SELECIONA", "SEQUENCIAL_PEDIDO",
                      0);
  };
  SpeedButton5->OnClick = [this](TObject*) {
    MarcaSelecaoGrade(viewPedidosExpedidos, *Q_PedidosExpedidos, "SELECIONA", "SEQUENCIAL_PEDIDO",
                      1);
  };
  SpeedButton6->OnClick = [this](TObject*) {
    MarcaSelecaoGrade(viewPedidosExpedidos, *Q_PedidosExpedidos, "SELECIONA", "SEQUENCIAL_PEDIDO",
                      2);
  };

  auto* meio = Painel(this, tbsRomaneio, "pnlAdicionaRemove", alLeft, 124);
  btnAdicionar = Botao(this, meio, "btnAdicionar", "&Adicionar >>",
                       "Adicionar os pedidos marcados ao romaneio", 8, 120, 108);
  btnAdicionar->OnClick = [this](TObject* s) { btnAdicionarClick(s); };
  btnRemover = Botao(this, meio, "btnRemover", "<< Re&mover",
                     "Remover do romaneio os pedidos marcados", 8, 156, 108);
  btnRemover->OnClick = [this](TObject* s) { btnRemoverClick(s); };

  auto* direita = Painel(this, tbsRomaneio, "pnlRomaneio", alClient, 0);
  auto* cabecalho = Painel(this, direita, "pnlCabecalhoRomaneio", alTop, 40);
  lblNumeroRomaneio = Rotulo(this, cabecalho, "lblNumeroRomaneio", "&Romaneio", 8, 12, 170);
  TFont fr = lblNumeroRomaneio->Font();
  fr.Style = fsBold;
  lblNumeroRomaneio->SetFont(fr);
  edtRomaneio = Novo<TEdit>(this, cabecalho, "edtRomaneio");
  edtRomaneio->SetBounds(180, 8, 90, 26);
  edtRomaneio->SetReadOnly(true);
  edtRomaneio->SetColor(clMenu);
  edtRomaneio->SetText("Novo");
  ComboRomaneio = Novo<TDBLookupComboBox>(this, cabecalho, "ComboRomaneio");
  ComboRomaneio->SetBounds(276, 8, 300, 26);
  ComboRomaneio->KeyField = "SEQUENCIAL_ROMANEIO";
  ComboRomaneio->ListField = "DESCRICAO_ROMANEIO";
  ComboRomaneio->SetListSource(DS_RomaneiosNaoFaturados);
  ComboRomaneio->OnCloseUp = [this](TObject* s) { ComboRomaneioCloseUp(s); };
  btnGravaRomaneio = Botao(this, cabecalho, "btnGravaRomaneio", "&Grava",
                           "Gravar e liberar o romaneio para o faturamento", 584, 7, 90);
  btnGravaRomaneio->OnClick = [this](TObject* s) { btnGravaRomaneioClick(s); };
  btnCancelaRomaneio = Botao(this, cabecalho, "btnCancelaRomaneio", "&Cancela",
                             "Cancelar a edição do romaneio", 680, 7, 90);
  btnCancelaRomaneio->OnClick = [this](TObject* s) { btnCancelaRomaneioClick(s); };

  auto* barra = Painel(this, direita, "pnlBarraRomaneio", alTop, 34);
  SpeedButton3 = BotaoPequeno(this, barra, "SpeedButton3", "Todos", "Selecionar Todos", 8, 4, 70);
  SpeedButton7 = BotaoPequeno(this, barra, "SpeedButton7", "Nenhum", "Desmarcar Todos", 82, 4, 70);
  SpeedButton8 =
      BotaoPequeno(this, barra, "SpeedButton8", "Inverter", "Inverter Seleção", 156, 4, 70);
  btnOrdemUp = BotaoPequeno(this, barra, "btnOrdemUp", "Subir",
                            "Carregar o pedido uma posição antes", 250, 4, 70);
  btnOrdemDown = BotaoPequeno(this, barra, "btnOrdemDown", "Descer",
                              "Carregar o pedido uma posição depois", 324, 4, 70);
  SpeedButton3->OnClick = [this](TObject*) {
    MarcaSelecaoGrade(viewRomaneio, *Q_Pedido_RomaneioTMP, "SELECIONA", "SEQUENCIAL_PEDIDO", 0);
  };
  SpeedButton7->OnClick = [this](TObject*) {
    MarcaSelecaoGrade(viewRomaneio, *Q_Pedido_RomaneioTMP, "SELECIONA", "SEQUENCIAL_PEDIDO", 1);
  };
  SpeedButton8->OnClick = [this](TObject*) {
    MarcaSelecaoGrade(viewRomaneio, *Q_Pedido_RomaneioTMP, "SELECIONA", "SEQUENCIAL_PEDIDO", 2);
  };
  btnOrdemUp->OnClick = [this](TObject* s) { btnOrdemUpClick(s); };
  btnOrdemDown->OnClick = [this](TObject* s) { btnOrdemDownClick(s); };

  pgcRomaneio = Novo<TPageControl>(this, direita, "pgcRomaneio");
  pgcRomaneio->SetHeight(214);
  pgcRomaneio->SetAlign(alBottom);
  tbsDadosRomaneio = new TTabSheet(this);
  tbsDadosRomaneio->SetName("tbsDadosRomaneio");
  tbsDadosRomaneio->SetPageControl(pgcRomaneio);
  tbsDadosRomaneio->SetCaption(" Romaneio ");
  tbsTransporte = new TTabSheet(this);
  tbsTransporte->SetName("tbsTransporte");
  tbsTransporte->SetPageControl(pgcRomaneio);
  tbsTransporte->SetCaption(" Transporte ");
  MontaPaginasRomaneio();

  auto* rodape = Painel(this, direita, "pnlTotaisRomaneio", alBottom, 24);
  lblTotaisRomaneio = Rotulo(this, rodape, "lblTotaisRomaneio", "", 8, 3, 700);
  TFont fo = lblTotaisRomaneio->Font();
  fo.Style = fsBold;
  lblTotaisRomaneio->SetFont(fo);

  cxGridRomaneio = Novo<TcxGrid>(this, direita, "cxGridRomaneio");
  cxGridRomaneio->SetAlign(alClient);
  viewRomaneio = new TcxGridDBTableView(this);
  viewRomaneio->SetName("viewRomaneio");
  viewRomaneio->SetDataSource(DS_Pedido_RomaneioTMP);
  colunasPedido(viewRomaneio);
  TcxGridDBColumn* ordem = Coluna(viewRomaneio, "ORDEM_CARREGAMENTO", "Ordem", 50, taRightJustify);
  ordem->SetSortOrder(soAscending);
  viewRomaneio->AddFooterSummary(viewRomaneio->GetColumnByFieldName("PESO_TOTAL_PEDIDO"), skSum);
  viewRomaneio->AddFooterSummary(viewRomaneio->GetColumnByFieldName("VALOR_TOTAL"), skSum);
  viewRomaneio->AddFooterSummary(viewRomaneio->GetColumnByFieldName("NUMERO_PEDIDO"), skCount);
  cxGridRomaneio->SetActiveView(viewRomaneio);

  tbsRomaneio->OnResize = [this](TObject*) {
    if (pgcPrincipal->ActivePage() == tbsRomaneio) AjustaPainelPedidosExpedidos();
  };
}

void TF_Faturamento::MontaPaginasRomaneio() {
  TWinControl* p = tbsDadosRomaneio;
  Rotulo(this, p, "lblDataRomaneio", "Data Romaneio", 10, 12, 110);
  edtDataRomaneio =
      Campo<TDBDateEdit>(this, p, "edtDataRomaneio", DS_RomaneioTMP, "DATA", 10, 32, 130);
  Rotulo(this, p, "lblModalidadeFrete", "Modalidade Frete", 150, 12, 140);
  cbModalidadeFrete = Campo<TDBLookupComboBox>(this, p, "cbModalidadeFrete", DS_RomaneioTMP,
                                               "CODIGO_MODALIDADE_FRETE", 150, 32, 420);
  cbModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  cbModalidadeFrete->ListField = "DESCRICAO";
  cbModalidadeFrete->SetListSource(DS_ModalidadePadrao);
  Rotulo(this, p, "lblDataSaida", "Data Saída", 10, 64, 110);
  edtDataSaida =
      Campo<TDBDateEdit>(this, p, "edtDataSaida", DS_RomaneioTMP, "DATA_SAIDA", 10, 84, 130);
  Rotulo(this, p, "lblLacre", "Lacre", 150, 64, 60);
  edtLacre = Campo<TDBEdit>(this, p, "edtLacre", DS_RomaneioTMP, "NUMERO_LACRE", 150, 84, 200);
  Rotulo(this, p, "lblHorarioLacre", "Horário Lacre", 360, 64, 100);
  edtHorarioLacre =
      Campo<TDBEdit>(this, p, "edtHorarioLacre", DS_RomaneioTMP, "HORARIO_LACRE", 360, 84, 70);
  edtHorarioLacre->SetEditMask("!90:00;1;_");
  Rotulo(this, p, "lblObservacoesRomaneio", "Observações", 10, 116, 100);
  mmObservacoes = Novo<TDBMemo>(this, p, "mmObservacoes");
  mmObservacoes->SetDataSource(DS_RomaneioTMP);
  mmObservacoes->SetDataField("OBSERVACOES");
  mmObservacoes->SetBounds(10, 134, 560, 40);

  TWinControl* t = tbsTransporte;
  Rotulo(this, t, "lblPlaca", "Placa Veículo / UF", 10, 10, 130);
  edtPlaca = Campo<TDBEdit>(this, t, "edtPlaca", DS_RomaneioTMP, "PLACA_VEICULO", 150, 8, 90);
  edtPlaca->SetCharCase(ecUpperCase);
  cbUfPlaca =
      Campo<TDBLookupComboBox>(this, t, "cbUfPlaca", DS_RomaneioTMP, "UF_PLACA", 246, 8, 70);
  cbUfPlaca->KeyField = "UF";
  cbUfPlaca->ListField = "UF";
  cbUfPlaca->SetListSource(DS_UF);
  struct Linha {
    const char* rotulo;
    const char* campo;
    const char* nome;
    TDBEdit** codigo;
    TDBEdit** descricao;
    TSpeedButton** busca;
    const char* nomeBusca;
  };
  const Linha linhas[] = {
      {"Transportadora", "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", &edtTransportadora,
       &edtNomeTransportadora, &b_transportadora, "b_transportadora"},
      {"Veículo", "CODIGO_VEICULO", "VEICULO_DESCRICAO", &edtVeiculo, &edtDescricaoVeiculo,
       &b_veiculo, "b_veiculo"},
      {"Motorista", "CODIGO_MOTORISTA", "MOTORISTA_NOME", &edtMotorista, &edtNomeMotorista,
       &b_motorista, "b_motorista"},
      {"Entregador 1", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME", &edtEntregador, &edtNomeEntregador,
       &b_entregador, "b_entregador"},
      {"Entregador 2", "CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", &edtEntregador2,
       &edtNomeEntregador2, &b_entregador2, "b_entregador2"},
  };
  int y = 38;
  for (const Linha& l : linhas) {
    Rotulo(this, t, std::string("lbl") + l.campo, l.rotulo, 10, y + 2, 130);
    *l.codigo =
        Campo<TDBEdit>(this, t, std::string("edt") + l.campo, DS_RomaneioTMP, l.campo, 150, y, 90);
    *l.busca = BotaoPequeno(this, t, l.nomeBusca, "",
                            std::string("Pesquisar ") + l.rotulo + " (F3)", 244, y, 28);
    (*l.busca)->SetGlyph(TStockGlyph::Find);
    *l.descricao =
        Campo<TDBEdit>(this, t, std::string("edt") + l.nome, DS_RomaneioTMP, l.nome, 276, y, 300);
    (*l.descricao)->SetReadOnly(true);
    (*l.descricao)->SetTabStop(false);
    y += 30;
  }
  edtTransportadora->OnExit = [this](TObject* s) { edtTransportadoraExit(s); };
  edtVeiculo->OnExit = [this](TObject* s) { edtVeiculoExit(s); };
  edtMotorista->OnExit = [this](TObject* s) { edtMotoristaExit(s); };
  edtEntregador->OnExit = [this](TObject* s) { edtEntregadorExit(s); };
  edtEntregador2->OnExit = [this](TObject* s) { edtEntregador2Exit(s); };
  b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
  b_veiculo->OnClick = [this](TObject* s) { b_veiculoClick(s); };
  b_motorista->OnClick = [this](TObject* s) { b_motoristaClick(s); };
  b_entregador->OnClick = [this](TObject* s) { b_entregadorClick(s); };
  b_entregador2->OnClick = [this](TObject* s) { b_entregador2Click(s); };
  for (auto [edit, busca] :
       {std::pair{edtTransportadora, b_transportadora}, std::pair{edtVeiculo, b_veiculo},
        std::pair{edtMotorista, b_motorista}, std::pair{edtEntregador, b_entregador},
        std::pair{edtEntregador2, b_entregador2}})
    edit->OnKeyDown = [botao = busca](TObject*, Word& k, TShiftState) {
      if (k != VK_F3) return;
      k = 0;
      botao->Click();
    };
}

// ------------------------------------------------------------------ load editing tab

void TF_Faturamento::AjustaPainelPedidosExpedidos() {
  // The load's side keeps the width its header and pages need; the expedited orders take
  // the rest, up to half the tab.
  constexpr int kLadoRomaneio = 790, kMeio = 124, kMinimo = 360;
  int largura = tbsRomaneio->ClientWidth();
  pnlPedidosExpedidos->SetWidth(
      std::max(kMinimo, std::min(largura / 2, largura - kMeio - kLadoRomaneio)));
}

std::vector<std::int64_t> TF_Faturamento::PedidosDoRomaneio() {
  std::vector<std::int64_t> pedidos;
  if (!Q_Pedido_RomaneioTMP->Active()) return pedidos;
  data::TField* f = Q_Pedido_RomaneioTMP->FieldByName("SEQUENCIAL_PEDIDO");
  for (int i = 0; i < Q_Pedido_RomaneioTMP->RecordCount(); ++i) {
    data::TRowPeek peek(*Q_Pedido_RomaneioTMP, i);
    if (!f->IsNull()) pedidos.push_back(f->AsInteger());
  }
  return pedidos;
}

void TF_Faturamento::ReconstroiPedidosExpedidos() {
  Q_PedidosExpedidos->Close();
  Q_PedidosExpedidos->ParamByName("CODIGO_EMPRESA")->SetAsInteger(EmpresaEscolhida());
  ::ReconstroiPedidosExpedidos(*Q_PedidosExpedidos, PedidosExpedidosSQL, PedidosDoRomaneio());
  FormataPedidos(*Q_PedidosExpedidos);
}

void TF_Faturamento::FormataPedidos(data::TDataSet& pedidos) {
  if (data::TField* f = pedidos.FindField("VALOR_TOTAL")) f->SetDisplayFormat(",0.00");
  if (data::TField* f = pedidos.FindField("PESO_TOTAL_PEDIDO")) f->SetDisplayFormat(",0.000");
}

void TF_Faturamento::HabilitaEdicaoRomaneio() {
  bool ativo = Q_Pedido_RomaneioTMP->Active() && Q_Pedido_RomaneioTMP->RecordCount() > 0;
  for (TControl* c : std::initializer_list<TControl*>{
           btnGravaRomaneio, btnCancelaRomaneio, SpeedButton3, SpeedButton7, SpeedButton8,
           btnRemover, btnOrdemUp, btnOrdemDown, b_transportadora, b_veiculo, b_motorista,
           b_entregador, b_entregador2})
    c->SetEnabled(ativo);
  for (TControl* c : std::initializer_list<TControl*>{
           edtDataRomaneio, cbModalidadeFrete, edtDataSaida, edtLacre, edtHorarioLacre,
           mmObservacoes, edtPlaca, cbUfPlaca, edtTransportadora, edtVeiculo, edtMotorista,
           edtEntregador, edtEntregador2, edtNomeTransportadora, edtDescricaoVeiculo,
           edtNomeMotorista, edtNomeEntregador, edtNomeEntregador2}) {
    c->SetEnabled(ativo);
    c->SetColor(ativo ? clWindow : clMenu);
  }
  viewRomaneio->Editing = ativo;
  // Without orders the load's fields show nothing.
  DS_RomaneioTMP->SetEnabled(ativo);
}

void TF_Faturamento::AtualizaTotaisRomaneio() {
  if (!Q_Pedido_RomaneioTMP->Active()) return;
  viewRomaneio->Invalidate();
  double peso = viewRomaneio->FooterSummaryValue(0).AsFloat();
  double valor = viewRomaneio->FooterSummaryValue(1).AsFloat();
  std::int64_t n = viewRomaneio->FooterSummaryValue(2).AsInteger();
  std::string texto = "Peso Bruto: " + rtl::FormatFloat("###,###,##0.000", peso) +
                      " KG      Valor: " + rtl::FormatFloat("###,###,##0.000", valor);
  if (n > 0) texto += "      " + std::to_string(n) + " Pedidos";
  lblTotaisRomaneio->SetCaption(texto);
}

void TF_Faturamento::ResetaRomaneio() {
  AjustaPainelPedidosExpedidos();
  edtRomaneio->SetText("Novo");
  if (!Q_RomaneioTMP->Active()) Q_RomaneioTMP->CreateDataSet();
  if (!Q_Pedido_RomaneioTMP->Active()) {
    Q_Pedido_RomaneioTMP->CreateDataSet();
    FormataPedidos(*Q_Pedido_RomaneioTMP);
  }
  Q_Pedido_RomaneioTMP->EmptyTable();
  ReconstroiPedidosExpedidos();
  std::string nomeCliente = Parametro("DESC_NOME_CLIENTE");
  if (nomeCliente.empty()) nomeCliente = "Nome Fantasia Cliente";
  for (TcxGridDBTableView* v : {viewPedidosExpedidos, viewRomaneio}) {
    v->GetColumnByFieldName("NOME_CLIENTE")->Caption = nomeCliente;
    v->ColumnChanged();
  }
  Q_ModalidadePadrao->Close();
  Q_ModalidadePadrao->ParamByName("TODAS")->SetAsInteger(
      TodasModalidades(Parametro("VERSAO_XML_NFE")) ? 1 : 0);
  Q_ModalidadePadrao->Open();
  Q_UF->Close();
  Q_UF->Open();
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->ParamByName("CODIGO_EMPRESA")->SetAsInteger(EmpresaEscolhida());
  Q_RomaneiosNaoFaturados->Open();
  ComboRomaneio->SetKeyValue(rtl::Variant("Novo"));
  HabilitaEdicaoRomaneio();
}

void TF_Faturamento::ComboRomaneioCloseUp(TObject*) {
  std::string escolhido = ComboRomaneio->KeyValue().AsString();
  if (escolhido.empty()) escolhido = "Novo";
  lblNumeroRomaneio->SetCaption("&Romaneio");
  edtRomaneio->SetText(escolhido);
  Q_RomaneioTMP->EmptyTable();
  Q_Pedido_RomaneioTMP->EmptyTable();
  novoRomaneio_ = escolhido == "Novo";
  if (!novoRomaneio_ &&
      Q_RomaneiosNaoFaturados->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(escolhido))) {
    rtl::Variant empresaRomaneio = Q_RomaneiosNaoFaturados->FieldByName("CODIGO_EMPRESA")->Value();
    rtl::Variant numero = Q_RomaneiosNaoFaturados->FieldByName("NUMERO_ROMANEIO")->Value();
    for (data::TQuery* q : {Q_BuscaRomaneio, Q_BuscaPedidosRomaneio}) {
      q->Close();
      q->ParamByName("CODIGO_EMPRESA")->SetValue(empresaRomaneio);
      q->ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(numero);
      q->Open();
    }
    if (!Q_BuscaRomaneio->IsEmpty()) {
      Q_RomaneioTMP->Append();
      CopiaCampos(*Q_BuscaRomaneio, *Q_RomaneioTMP);
      Q_RomaneioTMP->Post();
    }
    vCodigoVeiculoOld = Q_BuscaRomaneio->FieldByName("CODIGO_VEICULO")->Value();
    for (Q_BuscaPedidosRomaneio->First(); !Q_BuscaPedidosRomaneio->Eof();
         Q_BuscaPedidosRomaneio->Next()) {
      Q_Pedido_RomaneioTMP->Append();
      CopiaCampos(*Q_BuscaPedidosRomaneio, *Q_Pedido_RomaneioTMP);
      Q_Pedido_RomaneioTMP->Post();
    }
    Q_Pedido_RomaneioTMP->First();
  }
  ReconstroiPedidosExpedidos();
  HabilitaEdicaoRomaneio();
  AtualizaTotaisRomaneio();
}

void TF_Faturamento::RenumeraPedidos() {
  // In the loading order the clerk sees, rows without an order dropped.
  data::TMemoryTable& t = *Q_Pedido_RomaneioTMP;
  std::vector<std::pair<std::int64_t, data::TBookmark>> linhas;
  for (t.First(); !t.Eof();) {
    if (t.FieldByName("SEQUENCIAL_PEDIDO")->IsNull()) {
      t.Delete();
      continue;
    }
    linhas.emplace_back(t.FieldByName("ORDEM_CARREGAMENTO")->AsInteger(), t.GetBookmark());
    t.Next();
  }
  std::stable_sort(linhas.begin(), linhas.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::int64_t ordem = 0;
  for (const auto& [antiga, marca] : linhas) {
    t.GotoBookmark(marca);
    t.Edit();
    t.FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(++ordem);
    t.Post();
  }
}

void TF_Faturamento::btnAdicionarClick(TObject*) {
  data::TQuery& lista = *Q_PedidosExpedidos;
  std::vector<rtl::Variant> marcados;
  std::vector<bool> zavarudi;
  qtde_zavarudi = 0;
  pedidoZavarudi.clear();
  if (lista.Active()) {
    for (int r : viewPedidosExpedidos->VisibleRecords()) {
      data::TRowPeek peek(lista, r);
      if (lista.FieldByName("SELECIONA")->AsInteger() != 1) continue;
      bool z = lista.FieldByName("COMPOSICAO")->AsString() == "R" &&
               lista.FieldByName("QTDE_ZAVARUDI")->AsInteger() > 0;
      marcados.push_back(lista.FieldByName("SEQUENCIAL_PEDIDO")->Value());
      zavarudi.push_back(z);
      if (z) {
        ++qtde_zavarudi;
        if (!pedidoZavarudi.empty()) pedidoZavarudi += ", ";
        pedidoZavarudi += lista.FieldByName("NUMERO_PEDIDO")->AsString();
      }
    }
  }
  if (marcados.empty())
    Para({tmAviso, "", "Não foi selecionado nenhum pedido para adicionar o Romaneio."});
  if (qtde_zavarudi > 0 &&
      (qtde_zavarudi != static_cast<int>(marcados.size()) || marcados.size() > 1) &&
      MessageDlg("É necessário criar um Romaneio para cada Pedido de Representante do tipo "
                 "Zavarudi. Ao continuar, os pedidos " +
                     pedidoZavarudi + " não serão incluidos no romaneio. Deseja Continuar?",
                 mtConfirmation, mbYesNo) != mrYes)
    rtl::Abort();
  if (!Q_RomaneioTMP->Active()) Q_RomaneioTMP->CreateDataSet();
  if (!Q_Pedido_RomaneioTMP->Active()) {
    Q_Pedido_RomaneioTMP->CreateDataSet();
    FormataPedidos(*Q_Pedido_RomaneioTMP);
  }
  if (novoRomaneio_ && Q_RomaneioTMP->IsEmpty()) {
    // The new load takes its data from the order the list stands on.
    data::TField* pedido = lista.FieldByName("SEQUENCIAL_PEDIDO");
    std::int64_t numero = ProximoSequencial("Zelta_Ven.SQ_Romaneio");
    Q_RomaneioTMP->Append();
    auto campo = [this](const char* nome) { return Q_RomaneioTMP->FieldByName(nome); };
    campo("SEQUENCIAL_ROMANEIO")->SetAsInteger(numero);
    campo("CODIGO_EMPRESA")->SetValue(lista.FieldByName("CODIGO_EMPRESA")->Value());
    campo("DATA")->SetAsDateTime(DataServidor());
    campo("DATA_SAIDA")->SetValue(lista.FieldByName("DATA_EMISSAO")->Value());
    campo("USUARIO_VISTO")->SetAsString(UsuarioAtual());
    campo("SEQUENCIAL_REGIAO_VENDA")
        ->SetValue(lista.FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value());
    data::TField* modalidade = lista.FieldByName("CODIGO_MODALIDADE_FRETE");
    campo("FRETE")->SetValue(modalidade->IsNull()
                                 ? FretePadraoEmpresa(lista.FieldByName("CODIGO_EMPRESA")->Value())
                                 : rtl::Variant(modalidade->AsString()));
    rtl::Variant objeto = ObjetoCustoPedido(pedido->Value());
    if (!objeto.IsNull()) campo("CODIGO_OBJETO_CUSTO")->SetValue(objeto);
    Q_RomaneioTMP->Post();
    lblNumeroRomaneio->SetCaption("&Romaneio  - " + std::to_string(numero));
  }
  sequencial_romaneio = Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  rtl::Variant romaneio = Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  ordem_carregamento = MaiorOrdemCarregamento(romaneio);
  for (size_t i = 0; i < marcados.size(); ++i) {
    if (zavarudi[i] || !lista.Locate("SEQUENCIAL_PEDIDO", marcados[i])) continue;
    ++ordem_carregamento;
    Q_Pedido_RomaneioTMP->Append();
    CopiaCampos(lista, *Q_Pedido_RomaneioTMP);
    Q_Pedido_RomaneioTMP->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(ordem_carregamento);
    Q_Pedido_RomaneioTMP->FieldByName("SELECIONA")->SetAsInteger(0);
    Q_Pedido_RomaneioTMP->Post();
    if (novoRomaneio_) continue;
    // An existing load takes the order at once.
    try {
      VinculaPedido(marcados[i], romaneio, UsuarioAtual(), DataServidor(), ordem_carregamento);
    } catch (const rtl::Exception& e) {
      Q_Pedido_RomaneioTMP->Delete();
      MessageDlg(e.what(), mtWarning, {mbOK});
    }
  }
  RenumeraPedidos();
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  ReconstroiPedidosExpedidos();
  HabilitaEdicaoRomaneio();
  AtualizaTotaisRomaneio();
}

void TF_Faturamento::btnRemoverClick(TObject*) {
  data::TMemoryTable& t = *Q_Pedido_RomaneioTMP;
  std::vector<rtl::Variant> marcados;
  if (t.Active()) {
    std::vector<int> linhas = viewRomaneio->VisibleRecords();
    for (auto it = linhas.rbegin(); it != linhas.rend(); ++it) {
      data::TRowPeek peek(t, *it);
      if (t.FieldByName("SELECIONA")->AsInteger() == 1)
        marcados.push_back(t.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    }
  }
  if (marcados.empty())
    Para({tmAviso, "", "Não foi selecionado um pedido para remover do Romaneio."});
  const rtl::Variant romaneio =
      Q_RomaneioTMP->Active() ? Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->Value()
                              : rtl::Variant();
  for (const rtl::Variant& pedido : marcados) {
    if (!t.Locate("SEQUENCIAL_PEDIDO", pedido)) continue;
    if (!novoRomaneio_) {
      try {
        DesvinculaPedido(pedido, romaneio);
      } catch (const rtl::Exception& e) {
        // Left on the load as the other clerk left it.
        MessageDlg(e.what(), mtWarning, {mbOK});
        continue;
      }
    }
    t.Delete();
  }
  RenumeraPedidos();
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  ReconstroiPedidosExpedidos();
  HabilitaEdicaoRomaneio();
  AtualizaTotaisRomaneio();
}

void TF_Faturamento::btnOrdemUpClick(TObject*) {
  data::TMemoryTable& t = *Q_Pedido_RomaneioTMP;
  if (!t.Active() || t.RecordCount() <= 1) return;
  std::int64_t p = t.FieldByName("ORDEM_CARREGAMENTO")->AsInteger();
  if (p <= 1) return;
  data::TBookmark atual = t.GetBookmark();
  if (t.Locate("ORDEM_CARREGAMENTO", rtl::Variant(static_cast<long long>(p - 1)))) {
    t.Edit();
    t.FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(p);
    t.Post();
  }
  t.GotoBookmark(atual);
  t.Edit();
  t.FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(p - 1);
  t.Post();
}

void TF_Faturamento::btnOrdemDownClick(TObject*) {
  data::TMemoryTable& t = *Q_Pedido_RomaneioTMP;
  if (!t.Active() || t.RecordCount() <= 1) return;
  std::int64_t p = t.FieldByName("ORDEM_CARREGAMENTO")->AsInteger();
  if (p >= t.RecordCount()) return;
  data::TBookmark atual = t.GetBookmark();
  if (t.Locate("ORDEM_CARREGAMENTO", rtl::Variant(static_cast<long long>(p + 1)))) {
    t.Edit();
    t.FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(p);
    t.Post();
  }
  t.GotoBookmark(atual);
  t.Edit();
  t.FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(p + 1);
  t.Post();
}

void TF_Faturamento::btnCancelaRomaneioClick(TObject*) {
  if (MessageDlg("Deseja cancelar a liberação do Romaneio?", mtConfirmation, mbYesNo) != mrYes)
    return;
  Q_RomaneioTMP->EmptyTable();
  Q_Pedido_RomaneioTMP->EmptyTable();
  novoRomaneio_ = true;
  lblNumeroRomaneio->SetCaption("&Romaneio");
  edtRomaneio->SetText("Novo");
  ComboRomaneio->SetKeyValue(rtl::Variant("Novo"));
  HabilitaEdicaoRomaneio();
  ReconstroiPedidosExpedidos();
  AtualizaTotaisRomaneio();
}

bool TF_Faturamento::LiberaClienteInadimplente(const rtl::Variant& cliente,
                                               const rtl::Variant& empresaPedido,
                                               std::string& usuario, rtl::TDateTime& data) {
  std::optional<std::string> pergunta;
  if (std::optional<rtl::TDateTime> vencimento = VencimentoMaisAntigoCliente(empresaPedido, cliente))
    pergunta = "O cliente " + cliente.AsString() + " - \"" + NomeCliente(cliente) +
               "\" possui título vencido desde " + rtl::DateToStr(*vencimento) +
               ". Confirma a inclusão deste pedido no Romaneio?";
  return ::LiberaClienteInadimplente(pergunta, usuario, data);
}

void TF_Faturamento::btnGravaRomaneioClick(TObject*) {
  if (!Q_Pedido_RomaneioTMP->Active() || Q_Pedido_RomaneioTMP->IsEmpty())
    Para({tmAviso, "", "Não há pedidos selecionados."});
  if (MessageDlg("Deseja liberar o Romaneio para o Faturamento?", mtConfirmation, mbYesNo) != mrYes)
    return;
  data::TDatabase& db = Database1();
  if (!db.InTransaction()) db.StartTransaction();
  try {
    if (EmEdicao(*Q_RomaneioTMP)) Q_RomaneioTMP->Post();
    sequencial_romaneio = Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
    rtl::Variant romaneio = Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
    if (novoRomaneio_) {
      InsereRomaneio(*Q_RomaneioTMP, PermiteAlterarPedidos());
      lblNumeroRomaneio->SetCaption("&Romaneio  - " + sequencial_romaneio);
    }
    data::TMemoryTable& t = *Q_Pedido_RomaneioTMP;
    for (t.First(); !t.Eof(); t.Next()) {
      if (!LiberaClienteInadimplente(t.FieldByName("CODIGO_CLIENTE")->Value(),
                                     t.FieldByName("CODIGO_EMPRESA")->Value(),
                                     usuarioInclusaoRomaneio, dataInclusaoRomaneio))
        continue;
      VinculaPedido(t.FieldByName("SEQUENCIAL_PEDIDO")->Value(), romaneio, usuarioInclusaoRomaneio,
                    dataInclusaoRomaneio, t.FieldByName("ORDEM_CARREGAMENTO")->AsInteger());
    }
    std::string validaFrete = Parametro("VALIDAR_TIPO_FRETE_ROMANEIO");
    if (!validaFrete.empty() && validaFrete != "0" && ModalidadesFreteRomaneio(romaneio) > 1) {
      Application->MessageBox(
          "Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de "
          "Frete diferentes. Verifique!",
          "Atenção", MB_OK | MB_ICONWARNING);
      rtl::Abort();
    }
    ExigeConsultaSefazRomaneio(TVarianteConsultaSefaz::Expedicao, romaneio.AsFloat(), true,
                               "OPERAÇÃO NÃO PERMITIDA! O Romaneio (" + sequencial_romaneio +
                                   ") possui Cliente(s) Bloqueado(s). ",
                               "Existem pedidos que não puderam ser consultados na Sefaz. Deseja "
                               "Liberar o Romaneio para Expedição?");
    std::optional<rtl::Variant> inverte =
        UtilizaOrdemEntrega(rtl::Variant(static_cast<long long>(EmpresaEscolhida())));
    if (!inverte)
      Para({tmAviso, "",
            "É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de "
            "vendas. "});
    if (!inverte->IsNull() && inverte->AsInteger() == 1) InverteOrdemCarregamento(romaneio);
    AtualizaRomaneio(*Q_RomaneioTMP);
    if (db.InTransaction()) db.Commit();
  } catch (...) {
    HabilitaEdicaoRomaneio();
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  pgcRomaneio->SetActivePageIndex(0);
  Q_RomaneioTMP->EmptyTable();
  Q_Pedido_RomaneioTMP->EmptyTable();
  novoRomaneio_ = true;
  ReconstroiPedidosExpedidos();
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  ComboRomaneio->SetKeyValue(rtl::Variant("Novo"));
  lblNumeroRomaneio->SetCaption("&Romaneio");
  edtRomaneio->SetText("Novo");
  HabilitaEdicaoRomaneio();
  AtualizaTotaisRomaneio();
}

// ------------------------------------------------------------------ code edits and searches

bool TF_Faturamento::CabecalhoEmEdicao() const {
  return Q_RomaneioTMP->Active() && EmEdicao(*Q_RomaneioTMP);
}

void TF_Faturamento::EditaCabecalho() {
  if (!Q_RomaneioTMP->Active() || Q_RomaneioTMP->IsEmpty()) rtl::Abort();
  if (!CabecalhoEmEdicao()) Q_RomaneioTMP->Edit();
}

void TF_Faturamento::DefineCodigo(const char* campo, const rtl::Variant& valor) {
  Q_RomaneioTMP->FieldByName(campo)->SetValue(valor);
}

void TF_Faturamento::edtTransportadoraExit(TObject*) {
  if (!CabecalhoEmEdicao()) return;
  data::TField* codigo = Q_RomaneioTMP->FieldByName("SEQUENCIAL_TRANSPORTADORA");
  auto limpa = [this] {
    Q_RomaneioTMP->FieldByName("RAZAO_SOCIAL")->Clear();
    Q_RomaneioTMP->FieldByName("ID_CTE_PEDIDO")->Clear();
  };
  if (codigo->IsNull()) {
    limpa();
    return;
  }
  std::optional<TTransportadora> t = LeTransportadora(codigo->Value());
  if (!t) {
    limpa();
    return;
  }
  Q_RomaneioTMP->FieldByName("RAZAO_SOCIAL")->SetAsString(t->RazaoSocial);
  if (EntidadeAtiva(t->IdEntidade) != 1)
    Para({tmErro, "",
          "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro "
          "de Entidades! "});
}

void TF_Faturamento::RegraPessoa(const char* campoCodigo, const char* campoNome,
                                 const char* mensagem) {
  if (!CabecalhoEmEdicao()) return;
  data::TField* codigo = Q_RomaneioTMP->FieldByName(campoCodigo);
  TFuncionario f = codigo->IsNull() ? TFuncionario{} : LeFuncionario(codigo->Value());
  if (f.Nome.empty())
    Q_RomaneioTMP->FieldByName(campoNome)->Clear();
  else
    Q_RomaneioTMP->FieldByName(campoNome)->SetAsString(f.Nome);
  if (!f.Nome.empty() && !f.Ativo) Para({tmErro, "", mensagem});
}

void TF_Faturamento::edtMotoristaExit(TObject*) {
  RegraPessoa("CODIGO_MOTORISTA", "MOTORISTA_NOME",
              "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de "
              "Entidades! ");
}

void TF_Faturamento::edtEntregadorExit(TObject*) {
  RegraPessoa("CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
              "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro "
              "de Entidades! ");
}

void TF_Faturamento::edtEntregador2Exit(TObject*) {
  RegraPessoa("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
              "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro "
              "de Entidades! ");
}

void TF_Faturamento::edtVeiculoExit(TObject*) {
  if (!CabecalhoEmEdicao()) return;
  RegraVeiculo();
}

void TF_Faturamento::RegraVeiculo() {
  data::TField* codigo = Q_RomaneioTMP->FieldByName("CODIGO_VEICULO");
  if (codigo->IsNull()) {
    Q_RomaneioTMP->FieldByName("VEICULO_DESCRICAO")->Clear();
    return;
  }
  std::optional<TVeiculo> veiculo = LeVeiculo(codigo->Value());
  if (codigo->AsString() != vCodigoVeiculoOld.AsString()) {
    if (!veiculo) Para({tmAviso, "", "Atenção! Veículo não localizado. Verifique!"});
    if (veiculo->Ativo != "A")
      Para({tmAviso, "", "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"});
    Q_RomaneioTMP->FieldByName("VEICULO_DESCRICAO")->SetAsString(veiculo->Descricao);
    Q_RomaneioTMP->FieldByName("CAPACIDADE_CARGA")->SetValue(veiculo->Capacidade);
    vCodigoVeiculoOld = codigo->Value();
    if (edtMotorista->CanFocus()) edtMotorista->SetFocus();
  }
  if (!Q_RomaneioTMP->FieldByName("CODIGO_MOTORISTA")->IsNull() ||
      !Q_RomaneioTMP->FieldByName("CODIGO_ENTREGADOR")->IsNull())
    return;
  // The vehicle's usual crew, when nobody is typed yet.
  std::optional<TTripulacao> tripulacao = TripulacaoPadrao(codigo->Value());
  if (tripulacao) {
    DefineCodigo("CODIGO_MOTORISTA", tripulacao->Motorista);
    edtMotoristaExit(nullptr);
    DefineCodigo("CODIGO_ENTREGADOR", tripulacao->Entregador);
    edtEntregadorExit(nullptr);
  } else {
    for (const char* c :
         {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME"})
      Q_RomaneioTMP->FieldByName(c)->Clear();
  }
  if (veiculo && Q_RomaneioTMP->FieldByName("PLACA_VEICULO")->IsNull()) {
    DefineCodigo("PLACA_VEICULO", veiculo->Placa);
    DefineCodigo("UF_PLACA", veiculo->UfPlaca);
  }
}

namespace {

// The first-generation search dialog over a statement with :WordSearch; null on cancel.
rtl::Variant PesquisaPalavra(const std::string& sql) {
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SetDatabase(&Database1());
  F_PesquisaGlobal->Query->SetSQLText(sql);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  return F_PesquisaGlobal->Open();
}

}  // namespace

void TF_Faturamento::PesquisaCodigo(TDBEdit* edit, const std::string& sql, const char* campo,
                                    void (TF_Faturamento::*regra)(TObject*)) {
  EditaCabecalho();
  if (edit->CanFocus()) edit->SetFocus();
  rtl::Variant v = PesquisaPalavra(sql);
  if (v.IsNull()) return;
  DefineCodigo(campo, v);
  (this->*regra)(nullptr);
}

void TF_Faturamento::b_transportadoraClick(TObject*) {
  PesquisaCodigo(edtTransportadora, SqlPesquisaTransportadora(), "SEQUENCIAL_TRANSPORTADORA",
                 &TF_Faturamento::edtTransportadoraExit);
}

void TF_Faturamento::b_veiculoClick(TObject*) {
  EditaCabecalho();
  if (edtVeiculo->CanFocus()) edtVeiculo->SetFocus();
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant v = F_PesquisaGlobal5->Open(SqlPesquisaVeiculo(), 2, 1, 1, pgWordSearch, "");
  if (v.IsNull()) return;
  DefineCodigo("CODIGO_VEICULO", v);
  RegraVeiculo();
}

void TF_Faturamento::b_motoristaClick(TObject*) {
  PesquisaCodigo(edtMotorista, SqlPesquisaFuncionario(), "CODIGO_MOTORISTA",
                 &TF_Faturamento::edtMotoristaExit);
}

void TF_Faturamento::b_entregadorClick(TObject*) {
  PesquisaCodigo(edtEntregador, SqlPesquisaFuncionario(), "CODIGO_ENTREGADOR",
                 &TF_Faturamento::edtEntregadorExit);
}

void TF_Faturamento::b_entregador2Click(TObject*) {
  PesquisaCodigo(edtEntregador2, SqlPesquisaFuncionario(), "CODIGO_ENTREGADOR2",
                 &TF_Faturamento::edtEntregador2Exit);
}
