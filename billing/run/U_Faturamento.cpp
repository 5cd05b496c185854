#include "billing/run/U_Faturamento.h"

#include <algorithm>
#include <optional>

#include "frame/EstilosGrade.h"
#include "frame/routines/Consulta.h"
#include "billing/run/AberturaMultiCTe.h"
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
#include "billing/detail/U_DocumentosInconsistentes.h"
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

TF_Faturamento* F_Faturamento = nullptr;

vcl::TForm* CriaFaturamento(vcl::TComponent* owner) {
  F_Faturamento = Create<TF_Faturamento>(owner);
  FaturamentoDoDetalhe = F_Faturamento;
  F_Faturamento->SetWindowState(wsMaximized);
  return F_Faturamento;
}

// ------------------------------------------------------------------ construction

TF_Faturamento::TF_Faturamento(TComponent* AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Faturamento");
  SetCaption("Faturamento de Saída");
  SetBorderStyle(bsSizeable);
  SetClientWidth(1240);
  SetClientHeight(720);

  auto query = [this](const char* nome) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery");
    q->SetName(nome);
    q->SetDatabase(&Database1());
    return q;
  };
  auto fonte = [this](const char* nome, data::TDataSet* ds) {
    auto* f = Own<data::TDataSource>(this, nome, "TDataSource");
    f->SetDataSet(ds);
    return f;
  };
  Q_Empresa = query("Q_Empresa");
  PreparaEmpresas(*Q_Empresa);
  Q_Parametros = query("Q_Parametros");
  PreparaParametros(*Q_Parametros);
  Q_Romaneio = query("Q_Romaneio");
  Upd_Romaneio = Own<data::TUpdateSQL>(this, "Upd_Romaneio", "TUpdateSQL");
  PreparaListaRomaneios(*Q_Romaneio, *Upd_Romaneio);
  Q_ObservacaoFaturamento = query("Q_ObservacaoFaturamento");
  PreparaObservacoes(*Q_ObservacaoFaturamento);
  Q_ControleDataFaturamento = query("Q_ControleDataFaturamento");
  PreparaControleData(*Q_ControleDataFaturamento);
  Q_Pesagem = query("Q_Pesagem");
  PreparaPesagem(*Q_Pesagem);
  Q_PesoRomaneios = query("Q_PesoRomaneios");
  PreparaPesoRomaneios(*Q_PesoRomaneios);
  Q_PesoTipoFrota = query("Q_PesoTipoFrota");
  PreparaPesoTipoFrota(*Q_PesoTipoFrota);
  Q_Pedido = query("Q_Pedido");
  PreparaPedidoExpedicao(*Q_Pedido);
  Q_Item_Pedido = query("Q_Item_Pedido");
  Upd_Item_Pedido = Own<data::TUpdateSQL>(this, "Upd_Item_Pedido", "TUpdateSQL");
  PreparaItensExpedicao(*Q_Item_Pedido, *Upd_Item_Pedido);
  Q_PedidosExpedidos = query("Q_PedidosExpedidos");
  Q_PedidosExpedidos->SetSQLText(SqlPedidosExpedidos());
  Q_PedidosExpedidos->SetCachedUpdates(true);  // ticks only; never applied
  Q_RomaneioTMP = Own<data::TMemoryTable>(this, "Q_RomaneioTMP", "TRxMemoryData");
  DefineCabecalhoRomaneio(*Q_RomaneioTMP);
  Q_Pedido_RomaneioTMP = Own<data::TMemoryTable>(this, "Q_Pedido_RomaneioTMP", "TRxMemoryData");
  DefinePedidosRomaneio(*Q_Pedido_RomaneioTMP);
  Q_RomaneiosNaoFaturados = query("Q_RomaneiosNaoFaturados");
  PreparaRomaneiosNaoFaturados(*Q_RomaneiosNaoFaturados);
  Q_BuscaRomaneio = query("Q_BuscaRomaneio");
  PreparaBuscaRomaneio(*Q_BuscaRomaneio);
  Q_BuscaPedidosRomaneio = query("Q_BuscaPedidosRomaneio");
  PreparaBuscaPedidosRomaneio(*Q_BuscaPedidosRomaneio);
  Q_ModalidadePadrao = query("Q_ModalidadePadrao");
  PreparaModalidadePadrao(*Q_ModalidadePadrao);
  Q_UF = query("Q_UF");
  PreparaUF(*Q_UF);
  Q_ItemPedidoExportacao = query("Q_ItemPedidoExportacao");
  PreparaItemPedidoExportacao(*Q_ItemPedidoExportacao);
  Q_ValidaPedidoSemLeitor = query("Q_ValidaPedidoSemLeitor");
  PreparaValidaPedidoSemLeitor(*Q_ValidaPedidoSemLeitor);
  Q_Distribuicao = query("Q_Distribuicao");
  PreparaDistribuicao(*Q_Distribuicao);
  Q_ContaTipoParametroCR = query("Q_ContaTipoParametroCR");
  PreparaContaTipoParametroCR(*Q_ContaTipoParametroCR);
  Q_ValidaRomaneio = query("Q_ValidaRomaneio");
  PreparaValidaRomaneio(*Q_ValidaRomaneio);
  Q_Log_Zelta = query("Q_Log_Zelta");
  PreparaLogZelta(*Q_Log_Zelta);
  Q_ConsultaNFe = query("Q_ConsultaNFe");
  PreparaConsultaNFe(*Q_ConsultaNFe);
  Q_MDFe = query("Q_MDFe");
  PreparaListaMDFe(*Q_MDFe);
  Q_Painel = query("Q_Painel");
  PreparaPainelNotas(*Q_Painel);
  Q_Notas = query("Q_Notas");
  PreparaNotasRomaneio(*Q_Notas);
  Q_Documentos_Financeiros = query("Q_Documentos_Financeiros");
  PreparaDocumentosFinanceiros(*Q_Documentos_Financeiros);

  DS_Empresa = fonte("DS_Empresa", Q_Empresa);
  DS_Romaneio = fonte("DS_Romaneio", Q_Romaneio);
  DS_ConsultaNFe = fonte("DS_ConsultaNFe", Q_ConsultaNFe);
  DS_MDFe = fonte("DS_MDFe", Q_MDFe);
  DS_ObservacaoFaturamento = fonte("DS_ObservacaoFaturamento", Q_ObservacaoFaturamento);
  DS_Pedido = fonte("DS_Pedido", Q_Pedido);
  DS_Item_Pedido = fonte("DS_Item_Pedido", Q_Item_Pedido);
  DS_PedidosExpedidos = fonte("DS_PedidosExpedidos", Q_PedidosExpedidos);
  DS_RomaneioTMP = fonte("DS_RomaneioTMP", Q_RomaneioTMP);
  DS_Pedido_RomaneioTMP = fonte("DS_Pedido_RomaneioTMP", Q_Pedido_RomaneioTMP);
  DS_RomaneiosNaoFaturados = fonte("DS_RomaneiosNaoFaturados", Q_RomaneiosNaoFaturados);
  DS_ModalidadePadrao = fonte("DS_ModalidadePadrao", Q_ModalidadePadrao);
  DS_UF = fonte("DS_UF", Q_UF);

  // The remarks follow the current load.
  Q_ObservacaoFaturamento->SetDataSource(DS_Romaneio);
  Q_ObservacaoFaturamento->AfterOpen = [this](data::TDataSet& ds) {
    gbObservacoes->SetVisible(!ds.IsEmpty());
  };
  Q_Empresa->AfterScroll = [this](data::TDataSet& ds) {
    std::int64_t codigo = ds.FieldByName("CODIGO_EMPRESA")->AsInteger();
    rtl::Variant atual = EmpresaAtual();
    vRamoAtividade =
        RamoAtividadeEmpresa(codigo != 0 ? codigo : (atual.IsNull() ? 0 : atual.AsInteger()));
  };
  Q_Romaneio->AfterOpen = [this](data::TDataSet& ds) {
    FormataListaRomaneios(ds);
    ReabreParametros(Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                         ? Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsInteger()
                         : 0);
    if (!ds.IsEmpty() && ds.FieldByName("NOTAS_FISCAIS")->AsInteger() == 0)
      empresa = ds.FieldByName("CODIGO_EMPRESA")->AsFloat();
  };
  Q_Romaneio->AfterScroll = [this](data::TDataSet&) { AtualizaBotoesRomaneio(); };
  Q_Romaneio->BeforeEdit = [this](data::TDataSet& ds) {
    selecaoAntesEdicao_ = static_cast<int>(ds.FieldByName("SELECAO_EDOC")->AsInteger());
  };
  Q_Romaneio->BeforePost = [this](data::TDataSet& ds) { Q_RomaneioBeforePost(ds); };
  Q_Romaneio->AfterPost = [this](data::TDataSet& ds) {
    // A post that left the tick alone carried a real edit of the load.
    grava_romaneio = ds.FieldByName("SELECAO_EDOC")->AsInteger() == selecaoAntesEdicao_;
  };
  Q_Pesagem->AfterOpen = [](data::TDataSet& ds) { FormataPesagem(ds); };
  Q_PesoRomaneios->AfterOpen = [](data::TDataSet& ds) { FormataPesoRomaneios(ds); };
  Q_PesoTipoFrota->AfterOpen = [](data::TDataSet& ds) { FormataPesoTipoFrota(ds); };
  Q_Pedido->AfterScroll = [this](data::TDataSet& ds) {
    Q_Item_Pedido->Close();
    if (ds.IsEmpty()) return;
    Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO")
        ->SetValue(ds.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    Q_Item_Pedido->Open();
  };
  Q_Item_Pedido->AfterOpen = [this](data::TDataSet& ds) {
    FormataItensExpedicao(ds);
    AtualizaTotaisExpedicao();
  };
  Q_Item_Pedido->AfterClose = [this](data::TDataSet&) { AtualizaTotaisExpedicao(); };
  Q_Item_Pedido->BeforePost = [this](data::TDataSet& ds) {
    if (!ItemExpedicaoBeforePost(ds)) rtl::Abort();
  };
  // Each cell is written as soon as it is posted.
  Q_Item_Pedido->AfterPost = [this](data::TDataSet&) {
    Q_Item_Pedido->ApplyUpdates();
    Q_Item_Pedido->CommitUpdates();
    AtualizaTotaisExpedicao();
  };
  Q_RomaneioTMP->OnNewRecord = [this](data::TDataSet& ds) {
    data::TField* m = ds.FieldByName("CODIGO_MODALIDADE_FRETE");
    if (m->IsNull() && Q_ModalidadePadrao->Active() && !Q_ModalidadePadrao->IsEmpty())
      m->SetValue(Q_ModalidadePadrao->FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
  };
  DS_RomaneioTMP->OnStateChange = [this](data::TDataSource&) {
    if (EmEdicao(*Q_RomaneioTMP)) HabilitaEdicaoRomaneio();
  };
  DS_Pedido_RomaneioTMP->OnDataChange = [this](data::TDataSource&, data::TField*) {
    AtualizaTotaisRomaneio();
  };
  // Money in the Brazilian form, as the clerk reads it.
  Q_ConsultaNFe->AfterOpen = [](data::TDataSet& ds) {
    if (data::TField* f = ds.FindField("VALOR_TOTAL")) f->SetDisplayFormat(",0.00");
  };
  Q_MDFe->AfterOpen = [](data::TDataSet& ds) {
    if (data::TField* f = ds.FindField("TOTAL_VALOR_MERCADORIA_TRANSP"))
      f->SetDisplayFormat(",0.00");
  };
  Q_RomaneiosNaoFaturados->AfterOpen = [](data::TDataSet& ds) {
    if (data::TField* f = ds.FindField("DATA_ROMANEIO")) f->SetDisplayFormat("dd/mm/yyyy");
  };

  // Tool bar, menu and timer.
  B_Localiza = NovoBotaoFerramenta(this, ToolBar1, "B_Localiza", "&Localiza", "Localizar Romaneio");
  B_Localiza->SetTag(0);
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  b_frete = NovoBotaoFerramenta(this, ToolBar1, "b_frete", "Fre&te",
                                "Frete do romaneio (fechamento do frete)");
  b_frete->SetTag(1);
  b_frete->SetVisible(false);
  b_distribuir = NovoBotaoFerramenta(this, ToolBar1, "b_distribuir", "Dis&tribuir",
                                     "Distribuir os pedidos do romaneio para vários clientes");
  b_distribuir->SetTag(2);
  b_distribuir->SetVisible(false);
  b_ordem_entrega = NovoBotaoFerramenta(this, ToolBar1, "b_ordem_entrega", "&Ordem Entrega",
                                        "Imprimir as ordens de entrega");
  b_ordem_entrega->SetTag(3);
  b_ordem_entrega->SetVisible(false);
  B_Sair->SetTag(9);
  ExecutaConsulta1 = NewItem(this, PopupMenu3->Items(), "ExecutaConsulta1", "Executa Consulta",
                             TextToShortCut("F9"), [this](TObject*) { B_Localiza->Click(); });
  Faturar1 = NewItem(this, PopupMenu3->Items(), "Faturar1", "&Faturar", TextToShortCut("Ctrl+F"),
                     [this](TObject*) { b_faturar->Click(); });
  Pedidos1 = NewItem(this, PopupMenu3->Items(), "Pedidos1", "&Pedidos", TextToShortCut("Ctrl+P"),
                     [this](TObject*) { b_Pedidos->Click(); });
  eDoc1 = NewItem(this, PopupMenu3->Items(), "eDoc1", "e&Doc", TextToShortCut("Ctrl+D"),
                  [this](TObject*) { b_eDoc->Click(); });
  Fechamento1 = NewItem(this, PopupMenu3->Items(), "Fechamento1", "F&echamento",
                        TextToShortCut("Ctrl+E"), [this](TObject*) { b_fechamento->Click(); });
  Frete1 = NewItem(this, PopupMenu3->Items(), "Frete1", "Fre&te", TextToShortCut("Ctrl+T"),
                   [this](TObject*) { b_frete->Click(); });
  Frete1->SetVisible(false);
  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetInterval(60000);
  Timer1->SetEnabled(false);
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };

  MontaTopo();
  pgcPrincipal = Novo<TPageControl>(this, this, "pgcPrincipal");
  pgcPrincipal->SetAlign(alClient);
  auto pagina = [this](const char* nome, const char* caption) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(pgcPrincipal);
    t->SetCaption(caption);
    return t;
  };
  tbsExpedicao = pagina("tbsExpedicao", " Expedição ");
  tbsRomaneio = pagina("tbsRomaneio", " Romaneio ");
  tbsFaturamento = pagina("tbsFaturamento", " Faturamento ");
  tbsMDFe = pagina("tbsMDFe", " MDFe ");
  tbsConsulta = pagina("tbsConsulta", "Consulta");
  pgcPrincipal->OnChange = [this](TObject* s) { pgcPrincipalChange(s); };
  MontaFaturamento();
  MontaExpedicao();
  MontaRomaneio();
  MontaConsulta();
  MontaMDFe();
}

void TF_Faturamento::MontaTopo() {
  pnlTopo = Painel(this, this, "pnlTopo", alTop, 68);
  lblEmpresa = Rotulo(this, pnlTopo, "lblEmpresa", "Empresa", 10, 8);
  combo_empresas = Novo<TDBLookupComboBox>(this, pnlTopo, "combo_empresas");
  combo_empresas->SetBounds(10, 28, 400, 26);
  combo_empresas->KeyField = "CODIGO_EMPRESA";
  combo_empresas->ListField = "RAZAO_SOCIAL";
  combo_empresas->SetListSource(DS_Empresa);
  combo_empresas->OnCloseUp = [this](TObject* s) { combo_empresasCloseUp(s); };

  pnlDataFaturamento = Novo<TPanel>(this, pnlTopo, "pnlDataFaturamento");
  pnlDataFaturamento->SetBevelOuter(bvNone);
  pnlDataFaturamento->SetBounds(430, 0, 180, 64);
  Rotulo(this, pnlDataFaturamento, "lblDataFaturamento", "Data Faturamento", 0, 8, 150);
  AdrockDateTimeEdit3 = Novo<TcxDateEdit>(this, pnlDataFaturamento, "AdrockDateTimeEdit3");
  AdrockDateTimeEdit3->SetBounds(0, 28, 130, 26);
  AdrockDateTimeEdit3->SetReadOnly(true);

  pnlControleDataFaturamento = Novo<TGroupBox>(this, pnlTopo, "pnlControleDataFaturamento");
  pnlControleDataFaturamento->SetCaption("Controle da Data de Faturamento");
  pnlControleDataFaturamento->SetBounds(430, 2, 440, 124);
  pnlControleDataFaturamento->SetVisible(false);
  Rotulo(this, pnlControleDataFaturamento, "lblDataControle", "Data Faturamento", 12, 22, 130);
  AdrockDateTimeEdit3_new =
      Novo<TcxDateEdit>(this, pnlControleDataFaturamento, "AdrockDateTimeEdit3_new");
  AdrockDateTimeEdit3_new->SetBounds(12, 42, 130, 26);
  auto dataMudou = [this](TObject*) {
    AtualizaPainel();
    AtualizaControleData();
  };
  AdrockDateTimeEdit3_new->OnChange = dataMudou;
  AdrockDateTimeEdit3_new->OnExit = dataMudou;
  lblSituacaoDia = Novo<TLabel>(this, pnlControleDataFaturamento, "lblSituacaoDia");
  lblSituacaoDia->SetBounds(154, 42, 110, 26);
  lblSituacaoDia->SetAlignment(taCenter);
  lblSituacaoDia->Transparent = false;
  TFont fs = lblSituacaoDia->Font();
  fs.Style = fsBold;
  fs.Color = clWhite;
  fs.Size = 10;
  lblSituacaoDia->SetFont(fs);
  lblSituacaoDia->SetVisible(false);
  btn_abrir = Botao(this, pnlControleDataFaturamento, "btn_abrir", "Abrir",
                    "Abrir o faturamento do dia", 276, 20, 70);
  btn_abrir->OnClick = [this](TObject* s) { btn_abrirClick(s); };
  btn_Fechar = Botao(this, pnlControleDataFaturamento, "btn_Fechar", "Fechar",
                     "Fechar o faturamento do dia", 352, 20, 70);
  btn_Fechar->OnClick = [this](TObject* s) { btn_FecharClick(s); };
  btnAtualizar = Botao(this, pnlControleDataFaturamento, "btnAtualizar", "Atualizar",
                       "Atualizar o painel de notas do dia", 276, 52, 146);
  btnAtualizar->OnClick = [this](TObject*) { AtualizaPainel(); };
  lblAbertura = Rotulo(this, pnlControleDataFaturamento, "lblAbertura", "Abertura:", 12, 80, 410);
  lblFechamento =
      Rotulo(this, pnlControleDataFaturamento, "lblFechamento", "Fechamento:", 12, 100, 410);

  gbPainel = Novo<TGroupBox>(this, pnlTopo, "gbPainel");
  gbPainel->SetCaption("Notas do Dia");
  gbPainel->SetBounds(876, 2, 400, 124);
  gbPainel->SetVisible(false);
  struct Contagem {
    const char* painel;
    const char* texto;
    const char* titulo;
    const char* campo;
    const char* letra;
    const char* dica;
  };
  static const Contagem kContagens[] = {
      {"pnl_faturados", "DBTXT_Faturadas", "Faturadas", "QTD_FATURADA", "F", "as notas Faturadas"},
      {"pnl_autorizadas", "DBTXT_Autorizadas", "Autorizadas", "QTD_AUTORIZADA", "A",
       "as notas Autorizadas"},
      {"pnl_digitacao", "DBTXT_Digitacao", "Digitação", "QTD_DIGITACAO", "DI",
       "as notas em Digitação"},
      {"pnl_processamento", "DBTXT_Processamento", "Processamento", "QTD_PROCESSAMENTO", "P",
       "as notas em Processamento"},
      {"pnl_contingencia", "DBTXT_Contingencia", "Contingências", "QTD_CONTINGENCIA", "CO",
       "as notas em Contingência"},
      {"pnl_anteriores", "DBTXT_Anteriores", "Anteriores", "QTD_ANTERIORES", "COA",
       "as Contingências Anteriores"},
      {"pnl_Denegadas", "DBTXT_Denegadas", "Denegadas", "QTD_DENEGADA", "D", "as notas Denegadas"},
      {"pnl_Canceladas", "DBTXT_Canceladas", "Canceladas", "QTD_CANCELADA", "C",
       "as notas Canceladas"},
  };
  int i = 0;
  for (const Contagem& c : kContagens) {
    auto* p = Novo<TPanel>(this, gbPainel, c.painel);
    p->SetBounds(6 + (i % 4) * 98, 20 + (i / 4) * 50, 96, 46);
    p->SetBevelOuter(bvLowered);
    const std::string dica = std::string("Clique aqui para visualizar ") + c.dica;
    p->SetHint(dica);
    p->SetShowHint(true);
    auto* titulo = Rotulo(this, p, std::string("lbl") + c.texto, c.titulo, 3, 4, 92);
    auto* texto = Rotulo(this, p, c.texto, "0", 3, 22, 92);
    TFont f = texto->Font();
    f.Style = fsBold;
    texto->SetFont(f);
    texto->SetHint(dica);
    texto->SetShowHint(true);
    const std::string letra = c.letra;
    auto clique = [this, letra](TObject*) { AbreDocumentosPainel(letra); };
    titulo->OnClick = clique;
    texto->OnClick = clique;
    contagensPainel_.push_back({texto, c.campo});
    ++i;
  }
}

void TF_Faturamento::MontaFaturamento() {
  auto* pnlFiltros = Painel(this, tbsFaturamento, "pnlFiltros", alTop, 44);
  Rotulo(this, pnlFiltros, "lblPeriodo", "&Período", 8, 13, 56);
  ComboPeriodo = Novo<TComboBox>(this, pnlFiltros, "ComboPeriodo");
  ComboPeriodo->SetStyle(csDropDownList);
  for (const char* p : kPeriodos) ComboPeriodo->Items()->Add(p);
  ComboPeriodo->SetItemIndex(pPersonalizado);
  ComboPeriodo->SetBounds(66, 9, 180, 26);
  ComboPeriodo->OnSelect = [this](TObject* s) { ComboPeriodoCloseUp(s); };
  pnlPeriodo = Novo<TPanel>(this, pnlFiltros, "pnlPeriodo");
  pnlPeriodo->SetBevelOuter(bvNone);
  pnlPeriodo->SetBounds(254, 4, 306, 36);
  Rotulo(this, pnlPeriodo, "lblDataInicial", "De", 0, 9, 24);
  DataInicial = Novo<TcxDateEdit>(this, pnlPeriodo, "DataInicial");
  DataInicial->SetBounds(26, 5, 120, 26);
  Rotulo(this, pnlPeriodo, "lblDataFinal", "Até", 154, 9, 28);
  DataFinal = Novo<TcxDateEdit>(this, pnlPeriodo, "DataFinal");
  DataFinal->SetBounds(182, 5, 120, 26);
  auto caixa = [this, pnlFiltros](const char* nome, const char* caption, TColor cor, int x,
                                  int largura) {
    return CaixaSituacao(this, pnlFiltros, nome, caption, cor, x, largura);
  };
  cbPendentes = caixa("cbPendentes", "Pendentes", clBlack, 572, 100);
  cbPendentes->SetChecked(true);
  cbAptosFaturar = caixa("cbAptosFaturar", "Aptos a Faturar", kCorApto, 676, 130);
  cbFaturados = caixa("cbFaturados", "Faturados", clNavy, 810, 100);
  cbAutorizados = caixa("cbAutorizados", "Autorizados", clGreen, 914, 110);
  for (TCheckBox* c : {cbPendentes, cbAptosFaturar, cbFaturados, cbAutorizados})
    c->OnClick = [this](TObject*) {
      if (Visible()) AtualizaFaturamento();
    };
  auto* pnlSelecao = Painel(this, pnlFiltros, "pnlSelecao", alNone, 44);
  // Where the screen is narrower than the filter line the selection buttons take a line of
  // their own under the situations.
  pnlFiltros->OnResize = [pnlFiltros, pnlSelecao](TObject*) {
    constexpr int kLinha = 44, kLargura = 258, kFimSituacoes = 1030;
    bool duasLinhas = pnlFiltros->ClientWidth() < kFimSituacoes + kLargura;
    int altura = duasLinhas ? 2 * kLinha - 8 : kLinha;
    if (pnlFiltros->Height() != altura) pnlFiltros->SetHeight(altura);
    pnlSelecao->SetBounds(pnlFiltros->ClientWidth() - kLargura, duasLinhas ? kLinha - 8 : 0,
                          kLargura, kLinha);
  };
  b_SelecionarTodos =
      BotaoPequeno(this, pnlSelecao, "b_SelecionarTodos", "Todos", "Selecionar Todos", 0, 9, 80);
  b_DesmarcarTodos =
      BotaoPequeno(this, pnlSelecao, "b_DesmarcarTodos", "Nenhum", "Desmarcar Todos", 84, 9, 80);
  b_InverterSelecao = BotaoPequeno(this, pnlSelecao, "b_InverterSelecao", "Inverter",
                                   "Inverter Seleção", 168, 9, 80);
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };

  pnlBotoesFuncoes = Painel(this, tbsFaturamento, "pnlBotoesFuncoes", alBottom, 44);
  LblMensagem = Rotulo(this, pnlBotoesFuncoes, "LblMensagem", "", 10, 14, 400);
  TFont fm = LblMensagem->Font();
  fm.Style = fsBold;
  fm.Color = clNavy;
  LblMensagem->SetFont(fm);
  LblMensagem->SetVisible(false);
  b_Pedidos = Botao(this, pnlBotoesFuncoes, "b_Pedidos", "Pe&didos",
                    "Exibir os pedidos do romaneio", 0, 8, 110);
  b_fechamento = Botao(this, pnlBotoesFuncoes, "b_fechamento", "F&echamento",
                       "Fechamento do romaneio para o faturamento", 0, 8, 110);
  b_fechamento->OnClick = [this](TObject* s) { b_fechamentoClick(s); };
  b_faturar = Botao(this, pnlBotoesFuncoes, "b_faturar", "&Faturar",
                    "Gerar Notas Fiscais para os Pedidos do Romaneio", 0, 8, 110);
  b_eDoc = Botao(this, pnlBotoesFuncoes, "b_eDoc", "&eDoc", "Abrir gerenciador eDoc", 0, 8, 110);
  b_Agrupar = Botao(this, pnlBotoesFuncoes, "b_Agrupar", "&Agrupar", "Agrupar romaneios faturados",
                    0, 8, 110);
  b_Monitoramento = Botao(this, pnlBotoesFuncoes, "b_Monitoramento", "Monitoramento",
                          "Monitoramento da viagem", 0, 8, 120);
  b_Monitoramento->SetVisible(false);
  b_MultiCTe =
      Botao(this, pnlBotoesFuncoes, "b_MultiCTe", "&Multi CTe", "Integração Multi CTe", 0, 8, 110);
  b_MultiCTe->SetVisible(false);
  b_Pedidos->OnClick = [this](TObject*) { b_PedidosClick(); };
  b_faturar->OnClick = [this](TObject* s) { b_faturarClick(s); };
  b_eDoc->OnClick = [this](TObject* s) { b_eDocClick(s); };
  b_Agrupar->OnClick = [this](TObject*) { b_AgruparClick(); };
  // The freight-platform window comes with the module's start-up.
  if (!AberturaMultiCTeDisponivel()) MarcaIndisponivel(b_MultiCTe);
  b_Monitoramento->OnClick = [this](TObject*) { b_MonitoramentoClick(); };
  b_MultiCTe->OnClick = [this](TObject*) { b_MultiCTeClick(); };
  b_frete->OnClick = [this](TObject* s) { b_freteClick(s); };
  if (!DetalheRomaneioDisponivel()) MarcaIndisponivel(b_frete, Frete1);
  b_distribuir->OnClick = [this](TObject*) { b_distribuirClick(); };
  b_ordem_entrega->OnClick = [this](TObject*) { b_ordem_entregaClick(); };
  if (!DetalheRomaneioDisponivel()) MarcaIndisponivel(b_fechamento, Fechamento1);
  pnlBotoesFuncoes->OnResize = [this](TObject*) { ArrumaBotoesFuncoes(); };

  gbObservacoes = Novo<TGroupBox>(this, tbsFaturamento, "gbObservacoes");
  gbObservacoes->SetCaption("Observações p/ faturamento");
  gbObservacoes->SetHeight(104);
  gbObservacoes->SetAlign(alBottom);
  gbObservacoes->SetVisible(false);
  grdObservacoes = Novo<TDBGrid>(this, gbObservacoes, "grdObservacoes");
  grdObservacoes->SetAlign(alClient);
  grdObservacoes->SetReadOnly(true);
  grdObservacoes->SetDataSource(DS_ObservacaoFaturamento);
  grdObservacoes->AddColumn("NUMERO_PEDIDO", "Pedido", 80);
  grdObservacoes->AddColumn("OBSERVACAO_NOTA", "Observação", 1000);

  cxGrid1 = Novo<TcxGrid>(this, tbsFaturamento, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  cxGrid1DBTableView1 = new TcxGridDBTableView(this);
  cxGrid1DBTableView1->SetName("cxGrid1DBTableView1");
  cxGrid1DBTableView1->SetDataSource(DS_Romaneio);
  cxGrid1DBTableView1->KeyFieldNames = "SEQUENCIAL_ROMANEIO";
  TcxGridDBTableView* v = cxGrid1DBTableView1;
  // The list's order: load date, then load number from the last.
  Coluna(v, "DATA_ROMANEIO", "Ordem", 10, taLeftJustify, false)->SetSortOrder(soAscending);
  cxRomaneio = ColunaMarca(v, "SELECAO_EDOC");
  Romaneio = Coluna(v, "SEQUENCIAL_ROMANEIO", "Romaneio", 72, taRightJustify);
  Romaneio->SetSortOrder(soDescending);
  Coluna(v, "SEQUENCIAL_ROMANEIO_MESTRE", "Rom. Mestre", 78, taRightJustify);
  TcxGridDBColumn* transbordo = Coluna(v, "POSSUI_TRANSBORDO", "Transbordo", 70, taCenter);
  transbordo->CheckBox = true;
  Coluna(v, "PLACA_VEICULO", "Placa", 68);
  Coluna(v, "DATA_ROMANEIO", "Data", 80, taCenter);
  Coluna(v, "DATA_FATURAMENTO", "Data Faturamento", 110, taCenter);
  // The counts and the monitoring state as narrow as their titles and texts let them, so the
  // region still reads whole on a 1366-pixel screen ("Porto Alegre e Região Metropolitana").
  Coluna(v, "PEDIDOS", "Pedido", 48, taRightJustify);
  Coluna(v, "NOTAS_FISCAIS", "Notas Fiscais", 84, taRightJustify);
  Coluna(v, "NOTAS_IMPRESSAS", "Notas Autorizadas", 112, taRightJustify);
  Coluna(v, "SITUACAO_MULTI_CTE", "Multi CTe", 74, taLeftJustify, false);
  Coluna(v, "MONITORAMENTO", "Monitoramento", 0, taLeftJustify, false);
  Coluna(v, "QTD_CTE", "CTes ", 40, taRightJustify);
  Coluna(v, "QTD_CTE_AUTORIZADOS", "CTes Autorizados", 104, taRightJustify);
  Coluna(v, "QUANTIDADE_BOLETOS", "Boletos", 52, taRightJustify);
  Coluna(v, "QUANTIDADE_DUPLICATAS", "Duplicatas", 68, taRightJustify);
  // As wide as the regions listed ("Porto Alegre e Região Metropolitana").
  Coluna(v, "DESCRICAO_REGIAO_VENDA", "Região de Venda", 0);
  Coluna(v, "OBSERVACOES_ROMANEIO", "Observações", 260);
  Coluna(v, "SEQUENCIAL_TRANSPORTADORA", "Transportadora", 96, taRightJustify);
  Coluna(v, "RAZAO_SOCIAL", "Razão Social", 240);
  Coluna(v, "GERA_MDFE_AUTOMATICO", "MDFe Automático", 104, taCenter);
  for (const char* oculta :
       {"TIPO_ROMANEIO", "LIBERADO", "LOCAL_EXPEDICAO", "CODIGO_MODALIDADE_FRETE", "CODIGO_VEICULO",
        "CODIGO_MOTORISTA", "ID_MDFE", "RM"})
    Coluna(v, oculta, oculta, 60, taLeftJustify, false);
  v->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxGridDBColumn*, bool selecionada,
                               TCellStyle& estilo) {
    if (selecionada) {
      estilo.Color = kCorSelecao;
      estilo.FontColor = clWhite;
      return;
    }
    data::TField* tipo = Q_Romaneio->FindField("TIPO_ROMANEIO");
    std::string t = tipo ? tipo->AsString() : "";
    estilo.FontColor = t == kRomaneioApto         ? kCorApto
                       : t == kRomaneioFaturado   ? clNavy
                       : t == kRomaneioAutorizado ? clGreen
                                                  : clBlack;
  };
  cxGrid1->SetActiveView(cxGrid1DBTableView1);
}

void TF_Faturamento::ArrumaBotoesFuncoes() {
  // Right-aligned, multi CT-e at the right end; hidden buttons leave no gap.
  int direita = pnlBotoesFuncoes->ClientWidth() - 8;
  for (TButton* b :
       {b_MultiCTe, b_Monitoramento, b_Agrupar, b_eDoc, b_faturar, b_fechamento, b_Pedidos}) {
    if (!b->Visible()) continue;
    direita -= b->Width();
    b->SetLeft(direita);
    direita -= 6;
  }
}

// ------------------------------------------------------------------ form events

void TF_Faturamento::FormCreate(TObject* Sender) {
  TF_Single_Form::FormCreate(Sender);
  AplicaFolhasEstilos(*this);
  Timer1->SetEnabled(false);
  Q_Empresa->Open();
  PedidosExpedidosSQL = SqlPedidosExpedidos();
  FexibindoNotasPaineis = 0;
  // The billed-invoice list lives as long as this window and always shows its current load.
  if (!F_Nota_Faturada) Create<TF_Nota_Faturada_Lista>(Application);
  SetLeft((Screen->Width() - Width()) / 2);
  SetTop((Screen->Height() - Height()) / 2);
}

void TF_Faturamento::FormDestroy(TObject* Sender) {
  TF_Single_Form::FormDestroy(Sender);
  Timer1->SetEnabled(false);
  if (F_Nota_Faturada) F_Nota_Faturada->Free();
  if (F_Faturamento == this) F_Faturamento = nullptr;
  if (FaturamentoDoDetalhe == this) FaturamentoDoDetalhe = nullptr;
}

void TF_Faturamento::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  auto texto = [](const char* coluna) { return LeConfiguracao(coluna).AsString(); };
  auto numero = [](const char* coluna) {
    rtl::Variant v = LeConfiguracao(coluna);
    return v.IsNull() ? 0.0 : v.AsFloat();
  };
  forma_faturamento = texto("forma_faturamento");
  calculo_faturamento = texto("calculo_faturamento");
  Metodo_Faturamento = texto("Calculo_Faturamento");
  Calculo_Mora = texto("calculo_mora");
  Utiliza_Liberacao_Romaneio = numero("Utiliza_Liberacao_Romaneio");
  utiliza_pedido_balcao = numero("utiliza_pedido_balcao");

  rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  DataInicial->SetDate(hoje - 1);
  DataFinal->SetDate(hoje);

  rtl::Variant atual = EmpresaAtual();
  combo_empresas->SetKeyValue(atual);
  Q_Empresa->Locate("CODIGO_EMPRESA", atual);
  ReabreParametros(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsInteger());

  ProcessoSimplificadoExpedicaoManual = Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA") == "1";
  tbsExpedicao->SetTabVisible(ProcessoSimplificadoExpedicaoManual);
  tbsRomaneio->SetTabVisible(ProcessoSimplificadoExpedicaoManual);
  pgcRomaneio->SetActivePageIndex(0);
  DerivaEmpresa();
  b_ordem_entrega->SetVisible(rtl::UpperCase(vRamoAtividade) == "AGRI");

  FparametroControleDataFaturamento = Parametro("ATIVAR_CONTROLE_DT_FATURAMENTO") == "1" ? 1 : 0;
  pnlDataFaturamento->SetVisible(FparametroControleDataFaturamento == 0);
  pnlControleDataFaturamento->SetVisible(FparametroControleDataFaturamento == 1);
  gbPainel->SetVisible(FparametroControleDataFaturamento == 1);
  pnlTopo->SetHeight(FparametroControleDataFaturamento == 1 ? 130 : 68);
  LeDataFaturamento();
  VisibilidadeIntegracoes();
  OrganizaToolBar(ToolBar1);

  if (ProcessoSimplificadoExpedicaoManual) {
    Timer1->SetEnabled(false);
    pgcPrincipal->SetActivePage(tbsExpedicao);
    SetActiveControl(edtPedidoExpedicao);
  } else {
    pgcPrincipal->SetActivePage(tbsFaturamento);
    SetActiveControl(ComboPeriodo);
    AtivaTimerSeAutomatico();
  }
  pnlPeriodo->SetVisible(ComboPeriodo->ItemIndex() == pPersonalizado);
  // The list is loaded once at start whichever tab shows.
  AtualizaFaturamento();
  if (ProcessoSimplificadoExpedicaoManual) SetActiveControl(edtPedidoExpedicao);
}

void TF_Faturamento::FormKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key != VK_F5) return;
  // F5 concludes the expedition of the order found; without one there is nothing to conclude.
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return;
  Key = 0;
  btnConcluirExpedicao->Click();
}

// ------------------------------------------------------------------ company and list

std::int64_t TF_Faturamento::EmpresaEscolhida() const {
  rtl::Variant v = combo_empresas->KeyValue();
  return v.IsNull() ? 0 : v.AsInteger();
}

void TF_Faturamento::AplicaPeriodo(TComboBox* combo, TcxDateEdit* inicio, TcxDateEdit* fim,
                                   data::TQuery* lista) {
  auto para = [&](const char* texto) {
    MessageDlg(texto, mtWarning, {mbOK});
    if (inicio->CanFocus()) inicio->SetFocus();
    lista->Close();
    rtl::Abort();
  };
  TPeriodo periodo = static_cast<TPeriodo>(std::max(0, combo->ItemIndex()));
  if (periodo == pPersonalizado) {
    if (inicio->Date().Value < 1 || fim->Date().Value < 1)
      para("Data Inicial e Data Final não podem ser nulas !");
    if (fim->Date() < inicio->Date()) para("Data inicial não pode ser maior que a final !");
    return;
  }
  TIntervalo dias = IntervaloPeriodo(periodo, DataServidor());
  inicio->SetDate(dias.Inicio);
  fim->SetDate(dias.Fim);
}

void TF_Faturamento::DerivaEmpresa() {
  std::int64_t codigo = EmpresaEscolhida();
  if (codigo != 0) {
    empresa = static_cast<double>(codigo);
    return;
  }
  rtl::Variant atual = EmpresaAtual();
  empresa = atual.IsNull() ? 0 : atual.AsFloat();
}

void TF_Faturamento::ReabreParametros(std::int64_t codigo) {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsInteger(codigo);
  Q_Parametros->Open();
}

std::string TF_Faturamento::Parametro(const char* campo) const {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return "";
  return Q_Parametros->FieldByName(campo)->AsString();
}

void TF_Faturamento::VisibilidadeIntegracoes() {
  bool multiCte = Parametro("ATIVAR_INTEGRACAO_MULTI_CTE") == "1";
  b_MultiCTe->SetVisible(multiCte);
  cxGrid1DBTableView1->GetColumnByFieldName("SITUACAO_MULTI_CTE")->SetVisible(multiCte);
  std::string layout = Parametro("LAYOUT_INTEGRACAO");
  bool monitora =
      Parametro("UTILIZA_MONITORAMENTO_VIAGEM") == "1" &&
      (layout == "P" || layout == "T" || layout == "R" || layout == "X" || layout == "A");
  b_Monitoramento->SetVisible(monitora);
  cxGrid1DBTableView1->GetColumnByFieldName("MONITORAMENTO")->SetVisible(monitora);
  ArrumaBotoesFuncoes();
}

void TF_Faturamento::LeDataFaturamento() {
  std::int64_t codigo = Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                            ? Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsInteger()
                            : EmpresaEscolhida();
  rtl::TDateTime data = DataFaturamentoEmpresa(codigo);
  if (FparametroControleDataFaturamento == 1) {
    AdrockDateTimeEdit3_new->SetDate(data);
    AtualizaPainel();
    AtualizaControleData();
  } else {
    AdrockDateTimeEdit3->SetDate(data);
  }
}

void TF_Faturamento::AtivaTimerSeAutomatico() {
  if (Parametro("PESQUISA_AUTOMATICA_ROMANEIO") == "1") Timer1->SetEnabled(true);
}

void TF_Faturamento::FocaPeriodo() {
  if (ComboPeriodo->CanFocus()) ComboPeriodo->SetFocus();
}

void TF_Faturamento::combo_empresasCloseUp(TObject*) {
  Q_Empresa->Locate("CODIGO_EMPRESA", combo_empresas->KeyValue());
  DerivaEmpresa();
  LeDataFaturamento();
  ReabreParametros(static_cast<std::int64_t>(empresa));
  ProcessoSimplificadoExpedicaoManual = Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA") == "1";
  VisibilidadeIntegracoes();
  if (ProcessoSimplificadoExpedicaoManual && tbsExpedicao->TabVisible()) {
    Timer1->SetEnabled(false);
    pgcPrincipal->SetActivePage(tbsExpedicao);
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
    return;
  }
  pgcPrincipal->SetActivePage(tbsFaturamento);
  FocaPeriodo();
  AtualizaFaturamento();
  AtivaTimerSeAutomatico();
}

void TF_Faturamento::pgcPrincipalChange(TObject*) {
  TTabSheet* ativa = pgcPrincipal->ActivePage();
  if (ativa == tbsRomaneio)
    ResetaRomaneio();
  else if (ativa == tbsFaturamento)
    AtualizaFaturamento();
  else if (ativa == tbsMDFe)
    AtualizaMDFe();
  else if (ativa == tbsConsulta)
    AtualizaConsulta(false);
}

void TF_Faturamento::B_LocalizaClick(TObject*) {
  TTabSheet* ativa = pgcPrincipal->ActivePage();
  if (ativa == tbsRomaneio)
    ReconstroiPedidosExpedidos();
  else if (ativa == tbsFaturamento)
    AtualizaFaturamento();
  else if (ativa == tbsConsulta)
    AtualizaConsulta(false);
  else if (ativa == tbsMDFe)
    AtualizaMDFe();
}

void TF_Faturamento::ComboPeriodoCloseUp(TObject*) {
  if (ComboPeriodo->ItemIndex() == pPersonalizado) {
    pnlPeriodo->SetVisible(true);
    if (DataInicial->CanFocus()) DataInicial->SetFocus();
    return;
  }
  pnlPeriodo->SetVisible(false);
  AtualizaFaturamento();
}

void TF_Faturamento::AtualizaFaturamento() {
  DefocusControl();
  double anterior = 0;
  if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
    anterior = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  AplicaPeriodo(ComboPeriodo, DataInicial, DataFinal, Q_Romaneio);
  DerivaEmpresa();
  Q_Romaneio->Close();
  TFiltroRomaneios filtro;
  filtro.Inicio = DataInicial->Date();
  filtro.Fim = DataFinal->Date();
  filtro.Empresa = EmpresaEscolhida();
  filtro.Pendentes = cbPendentes->Checked();
  filtro.Aptos = cbAptosFaturar->Checked();
  filtro.Faturados = cbFaturados->Checked();
  filtro.Autorizados = cbAutorizados->Checked();
  AbreListaRomaneios(*Q_Romaneio, filtro);
  std::string ramo = rtl::UpperCase(vRamoAtividade);
  if (!((ramo == "FRIG" || ramo == "SOAP") && anterior != 0 &&
        Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(anterior))) &&
      !Q_Romaneio->IsEmpty())
    cxGrid1DBTableView1->SetFocusedRow(0);
  gbObservacoes->SetVisible(Q_ObservacaoFaturamento->Active() &&
                            !Q_ObservacaoFaturamento->IsEmpty());
  AtualizaBotoesRomaneio();
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

void TF_Faturamento::AtualizaListaRomaneios(double sequencialRomaneio) {
  if (sequencialRomaneio == 0 && Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
    sequencialRomaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  Q_Romaneio->DisableControls();
  try {
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(sequencialRomaneio));
  } catch (...) {
    Q_Romaneio->EnableControls();
    throw;
  }
  Q_Romaneio->EnableControls();
}

void TF_Faturamento::AtualizaBotoesRomaneio() {
  b_frete->SetVisible(false);
  Frete1->SetVisible(false);
  b_faturar->SetCaption("&Faturar");
  b_faturar->SetHint("Gerar Notas Fiscais para os Pedidos do Romaneio");
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
  std::string ramo = rtl::UpperCase(Q_Romaneio->FieldByName("RAMO_ATIVIDADE")->AsString());
  if (ramo != "FRIG" && ramo != "SOAP") return;
  bool distribui = (Q_Romaneio->FieldByName("ZAVARUDI")->AsInteger() > 0 ||
                    Q_Romaneio->FieldByName("DISTRIBUIR")->AsString() == "C") &&
                   Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString() == kRomaneioPendente;
  b_distribuir->SetVisible(distribui);
}

int TF_Faturamento::QtdeRomaneiosSelecionados() {
  if (!Q_Romaneio->Active()) return 0;
  int n = 0;
  data::TField* marca = Q_Romaneio->FieldByName(cxRomaneio->FieldName);
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (marca->AsString() == cxRomaneio->ValueChecked) ++n;
  }
  return n;
}

void TF_Faturamento::MarcaSelecaoGrade(TcxGridDBTableView* view, data::TDataSet& ds,
                                       const char* campo, const char* chave, int modo) {
  if (!ds.Active() || ds.IsEmpty()) return;
  // The keys in the order the grid shows them, then each row located and posted.
  std::vector<rtl::Variant> chaves;
  data::TField* fChave = ds.FieldByName(chave);
  for (int r : view->VisibleRecords()) {
    data::TRowPeek peek(ds, r);
    chaves.push_back(fChave->Value());
  }
  data::TBookmark marca = ds.GetBookmark();
  ds.DisableControls();
  try {
    for (const rtl::Variant& k : chaves) {
      if (!ds.Locate(chave, k)) continue;
      data::TField* f = ds.FieldByName(campo);
      bool marcado = f->AsInteger() == 1;
      bool novo = modo == 0 ? true : modo == 1 ? false : !marcado;
      if (novo == marcado) continue;
      ds.Edit();
      f->SetAsInteger(novo ? 1 : 0);
      ds.Post();
    }
    if (ds.BookmarkValid(marca)) ds.GotoBookmark(marca);
  } catch (...) {
    ds.EnableControls();
    throw;
  }
  ds.EnableControls();
}

void TF_Faturamento::Selecao(int modo) {
  if (modo != 2) {
    // Ticks and unsaved edits of the list are dropped with the reopening.
    AtualizaListaRomaneios();
  } else if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) {
    return;
  }
  MarcaSelecaoGrade(cxGrid1DBTableView1, *Q_Romaneio, "SELECAO_EDOC", "SEQUENCIAL_ROMANEIO", modo);
}

void TF_Faturamento::b_SelecionarTodosClick(TObject*) {
  Selecao(0);
}

void TF_Faturamento::b_DesmarcarTodosClick(TObject*) {
  Selecao(1);
}

void TF_Faturamento::b_InverterSelecaoClick(TObject*) {
  Selecao(2);
}

std::int64_t TF_Faturamento::RetornaMaterial(std::int64_t produto) {
  return ::RetornaMaterial(produto);
}

void TF_Faturamento::Timer1Timer(TObject*) {
  vTimerAtivo = 1;
  if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
    empresa = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  else
    DerivaEmpresa();
  std::string ramo = rtl::UpperCase(vRamoAtividade);
  if ((ramo == "FRIG" || ramo == "SOAP") && FexibindoNotasPaineis == 0) AtualizaFaturamento();
  std::int64_t codigo = Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                            ? Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsInteger()
                            : EmpresaEscolhida();
  AdrockDateTimeEdit3->SetDate(DataFaturamentoEmpresa(codigo));
}

// ------------------------------------------------------------------ billing-day control

void TF_Faturamento::AtualizaControleData() {
  Q_ControleDataFaturamento->Close();
  Q_ControleDataFaturamento->ParamByName("DATA_FATURAMENTO")
      ->SetAsDateTime(rtl::DateOf(AdrockDateTimeEdit3_new->Date()));
  Q_ControleDataFaturamento->ParamByName("CODIGO_EMPRESA")->SetAsInteger(EmpresaEscolhida());
  Q_ControleDataFaturamento->Open();
  std::string situacao = Q_ControleDataFaturamento->IsEmpty()
                             ? ""
                             : Q_ControleDataFaturamento->FieldByName("SITUACAO")->AsString();
  if (situacao == "A") {
    lblSituacaoDia->SetCaption("ABERTO");
    lblSituacaoDia->SetColor(clGreen);
    lblSituacaoDia->SetVisible(true);
    btn_abrir->SetEnabled(false);
    btn_Fechar->SetEnabled(true);
  } else if (situacao == "F") {
    lblSituacaoDia->SetCaption("FECHADO");
    lblSituacaoDia->SetColor(clGray);
    lblSituacaoDia->SetVisible(true);
    btn_abrir->SetEnabled(true);
    btn_Fechar->SetEnabled(false);
  } else {
    lblSituacaoDia->SetVisible(false);
    btn_abrir->SetEnabled(true);
    btn_Fechar->SetEnabled(false);
  }
  auto descricao = [this](const char* campo) {
    return Q_ControleDataFaturamento->IsEmpty()
               ? std::string()
               : rtl::Trim(Q_ControleDataFaturamento->FieldByName(campo)->AsString());
  };
  lblAbertura->SetCaption("Abertura: " + descricao("DESC_ABERTURA"));
  lblFechamento->SetCaption("Fechamento: " + descricao("DESC_FECHAMENTO"));
}

void TF_Faturamento::AtualizaPainel() {
  Q_Painel->Close();
  Q_Painel->ParamByName("DATA_FATURAMENTO")
      ->SetAsDateTime(rtl::DateOf(AdrockDateTimeEdit3_new->Date()));
  Q_Painel->ParamByName("CODIGO_EMPRESA")->SetAsInteger(EmpresaEscolhida());
  Q_Painel->Open();
  for (auto& [texto, campo] : contagensPainel_) {
    data::TField* f = Q_Painel->FieldByName(campo);
    texto->SetCaption(std::to_string(f->IsNull() ? 0 : f->AsInteger()));
  }
}

void TF_Faturamento::ExibeRomaneiosDoPainel(const rtl::Variant& menor,
                                            const rtl::Variant& maior) {
  for (TCheckBox* c : {cbPendentes, cbAptosFaturar, cbFaturados, cbAutorizados})
    c->SetChecked(true);
  SetexibindoNotasPaineis(1);
  B_Localiza->Click();
  SetexibindoNotasPaineis(1);
  if (!menor.IsNull()) DataInicial->SetDate(menor.AsDateTime());
  if (!maior.IsNull()) DataFinal->SetDate(maior.AsDateTime());
}

void TF_Faturamento::AbreDocumentosPainel(const std::string& letra) {
  auto* lista = Create<TF_DocumentosInconsistentes>(nullptr);
  lista->Romaneios = this;
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{lista};
  data::TQuery& q = *lista->Q_DocumentosInconsistentes;
  q.Close();
  AtivaTrechoSQL(q, kTrechosDocumentosInconsistentes, false);
  AtivaTrechoSQL(q, TrechosDoPainel(letra), true);
  if (data::TParam* p = q.Params().FindParam("DATA_FATURAMENTO"))
    p->SetAsDateTime(rtl::DateOf(AdrockDateTimeEdit3_new->Date()));
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(EmpresaEscolhida());
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("Sem dados para exibir!", mtInformation, {mbOK});
    rtl::Abort();
  }
  lista->ShowModal();
}

void TF_Faturamento::btn_abrirClick(TObject*) {
  rtl::TDateTime dia = rtl::DateOf(AdrockDateTimeEdit3_new->Date());
  if (MessageDlg("Deseja Abrir o Faturamento do dia " + rtl::DateToStr(dia) + "?", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  AtualizaControleData();
  AtualizaPainel();
  try {
    ExecutaComando(
        "BEGIN ZELTA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO(:CODIGO_EMPRESA, "
        ":DATA_FATURAMENTO); END;",
        {{"CODIGO_EMPRESA", static_cast<long long>(EmpresaEscolhida())},
         {"DATA_FATURAMENTO", dia}});
  } catch (const rtl::Exception& e) {
    MessageDlg("Erro: " + std::string(e.what()), mtInformation, {mbOK});
    return;
  }
  AtualizaControleData();
}

void TF_Faturamento::btn_FecharClick(TObject*) {
  rtl::TDateTime dia = rtl::DateOf(AdrockDateTimeEdit3_new->Date());
  if (MessageDlg("Deseja Fechar o Faturamento do dia " + rtl::DateToStr(dia) + "?", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  AtualizaControleData();
  AtualizaPainel();
  if (NotasContingenciaPendentes(EmpresaEscolhida(), dia) > 0 &&
      MessageDlg("Encontramos notas em contingência que não foram transmitidas ainda. Deseja "
                 "continuar?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  try {
    ExecutaComando(
        "BEGIN ZELTA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO(:CODIGO_EMPRESA, "
        ":DATA_FATURAMENTO); END;",
        {{"CODIGO_EMPRESA", static_cast<long long>(EmpresaEscolhida())},
         {"DATA_FATURAMENTO", dia}});
  } catch (const rtl::Exception& e) {
    MessageDlg("Erro: " + std::string(e.what()), mtInformation, {mbOK});
    return;
  }
  AtualizaControleData();
}

// ------------------------------------------------------------------ list row validation

std::string TF_Faturamento::SqlGravaRomaneio() const {
  return Upd_Romaneio->ModifySQL().Text();
}

void TF_Faturamento::Q_RomaneioBeforePost(data::TDataSet& DataSet) {
  TContextoValidacao c;
  c.SelecaoAlterada = DataSet.FieldByName("SELECAO_EDOC")->AsInteger() != selecaoAntesEdicao_;
  // A tick is no edit of the load.
  if (c.SelecaoAlterada) grava_romaneio = false;
  c.grava_romaneio = grava_romaneio;
  c.frete = frete;
  c.GravandoFreteRomaneio = GravandoFreteRomaneio;
  c.DetalheExiste = F_Faturamento_Detalhe_Romaneio != nullptr;
  c.DetalheVisivel = c.DetalheExiste && F_Faturamento_Detalhe_Romaneio->Janela()->Showing();
  c.Parametros = Q_Parametros;
  c.transp_conhecimento_tr = transp_conhecimento_tr;
  std::optional<TRecusaRomaneio> recusa = ValidaRomaneio(DataSet, c);
  transp_conhecimento_tr = c.transp_conhecimento_tr;
  if (!recusa) return;
  MostraMensagemEmDialogo(recusa->Mensagem);
  if (F_Faturamento_Detalhe_Romaneio) {
    if (recusa->Foco == TFocoRecusa::Lacre) F_Faturamento_Detalhe_Romaneio->FocaLacre();
    if (recusa->Foco == TFocoRecusa::PedidoCTe) F_Faturamento_Detalhe_Romaneio->FocaPedidoCTe();
  }
  rtl::Abort();
}
