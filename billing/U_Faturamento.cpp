#include "billing/U_Faturamento.h"

#include <algorithm>
#include <optional>

#include "frame/Consulta.h"
#include "billing/BoletosRomaneio.h"
#include "billing/ConsultaNFe.h"
#include "billing/ConsultasFaturamento.h"
#include "billing/DetalheRomaneio.h"
#include "billing/EdicaoRomaneio.h"
#include "billing/ExpedicaoPedido.h"
#include "billing/FaturamentoRomaneio.h"
#include "billing/FechamentoRomaneio.h"
#include "billing/GerenciadorEdocFaturamento.h"
#include "billing/ListaMDFe.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "billing/U_DocumentosInconsistentes.h"
#include "billing/U_FaturamentoAntecipadoContainer.h"
#include "billing/U_DistribuicaoZavarudi.h"
#include "billing/U_DistribuicaoZavarudiPeso.h"
#include "billing/OrdemEntrega.h"
#include "billing/U_Faturamento_Impressao_Parametros.h"
#include "billing/U_Gera_Nota_Saida.h"
#include "frame/U_Preview.h"
#include "billing/U_Faturamento_Agrupar_Romaneios.h"
#include "billing/U_Faturamento_Consulta_Pedidos.h"
#include "billing/U_Faturamento_Detalhe.h"
#include "billing/U_Nota_Faturada.h"
#include "billing/VerificaPeso.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/ChamadaExportacao.h"
#include "frame/ClienteInadimplente.h"
#include "frame/DataModuleLibrary.h"
#include "frame/LinhasAlteradas.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_PesquisaGlobal5.h"
#include "frame/U_ZELTA.h"
#include "frame/Rotinas.h"
#include "frame/U_ZELTA_Controles.h"
#include "frame/Webhooks.API.Reclassificacao.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"

using namespace vcl;

TF_Faturamento* F_Faturamento = nullptr;

namespace {

// Text colours of the list's rows by situation, those of the filter check boxes.
constexpr TColor kCorApto = RGB(62, 158, 255);
constexpr TColor kCorSelecao = RGB(10, 36, 106);
constexpr TColor kCorEditavelExpedicao = RGB(255, 255, 213);

template <class T>
T* Novo(TComponent* owner, TWinControl* parent, const std::string& nome) {
  auto* c = new T(owner);
  c->SetName(nome);
  c->SetParent(parent);
  return c;
}

TPanel* Painel(TComponent* owner, TWinControl* parent, const std::string& nome, TAlign align,
               int tamanho) {
  auto* p = Novo<TPanel>(owner, parent, nome);
  p->SetBevelOuter(bvNone);
  if (align == alLeft || align == alRight)
    p->SetWidth(tamanho);
  else
    p->SetHeight(tamanho);
  p->SetAlign(align);
  return p;
}

TLabel* Rotulo(TComponent* owner, TWinControl* parent, const std::string& nome,
               const std::string& caption, int x, int y, int largura = 0) {
  auto* l = Novo<TLabel>(owner, parent, nome);
  l->SetCaption(caption);
  l->SetBounds(x, y, largura ? largura : 8 * static_cast<int>(caption.size()) + 8, 18);
  return l;
}

TButton* Botao(TComponent* owner, TWinControl* parent, const std::string& nome,
               const std::string& caption, const std::string& hint, int x, int y, int largura) {
  auto* b = Novo<TButton>(owner, parent, nome);
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetShowHint(true);
  b->SetBounds(x, y, largura, 28);
  return b;
}

TSpeedButton* BotaoPequeno(TComponent* owner, TWinControl* parent, const std::string& nome,
                           const std::string& caption, const std::string& hint, int x, int y,
                           int largura) {
  auto* b = Novo<TSpeedButton>(owner, parent, nome);
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetShowHint(true);
  b->SetFlat(false);
  b->SetBounds(x, y, largura, 26);
  return b;
}

TcxGridDBColumn* Coluna(TcxGridDBTableView* v, const std::string& campo, const std::string& titulo,
                        int largura, TAlignment alinhamento = taLeftJustify, bool visivel = true) {
  TcxGridDBColumn* c = v->CreateColumn();
  c->SetName(v->Name() + campo);
  c->FieldName = campo;
  c->Caption = titulo;
  c->Width = largura;
  c->Editing = false;
  c->Alignment = alinhamento;
  c->SetVisible(visivel);
  return c;
}

TcxGridDBColumn* ColunaMarca(TcxGridDBTableView* v, const std::string& campo) {
  TcxGridDBColumn* c = Coluna(v, campo, " ", 28, taCenter);
  c->CheckBox = true;
  c->ValueChecked = "1";
  c->ValueUnchecked = "0";
  c->Editing = true;
  return c;
}

// A situation filter box: bold, in the situation's colour.
TCheckBox* CaixaSituacao(TComponent* owner, TWinControl* parent, const char* nome,
                         const char* caption, TColor cor, int x, int largura) {
  auto* c = Novo<TCheckBox>(owner, parent, nome);
  c->SetCaption(caption);
  TFont f = c->Font();
  f.Color = cor;
  f.Style = fsBold;
  c->SetFont(f);
  c->SetBounds(x, 11, largura, 22);
  return c;
}

template <class T>
T* Campo(TComponent* owner, TWinControl* parent, const std::string& nome, data::TDataSource* fonte,
         const std::string& campo, int x, int y, int largura) {
  auto* e = Novo<T>(owner, parent, nome);
  e->SetDataSource(fonte);
  e->SetDataField(campo);
  e->SetBounds(x, y, largura, 24);
  return e;
}

bool EmEdicao(const data::TDataSet& ds) {
  return ds.State() == data::dsEdit || ds.State() == data::dsInsert;
}

}  // namespace

vcl::TForm* CriaFaturamento(vcl::TComponent* owner) {
  F_Faturamento = Create<TF_Faturamento>(owner);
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

void TF_Faturamento::MontaMDFe() {
  auto* filtros = Painel(this, tbsMDFe, "pnlFiltrosMDFe", alTop, 76);
  Rotulo(this, filtros, "lblPeriodoMDFe", "Período", 8, 13, 56);
  comboPeriodoMDfe = Novo<TComboBox>(this, filtros, "comboPeriodoMDfe");
  comboPeriodoMDfe->SetStyle(csDropDownList);
  for (const char* p : kPeriodos) comboPeriodoMDfe->Items()->Add(p);
  comboPeriodoMDfe->SetItemIndex(pHoje);
  comboPeriodoMDfe->SetBounds(66, 9, 180, 26);
  comboPeriodoMDfe->OnSelect = [this](TObject*) { comboPeriodoMDfeCloseUp(); };
  pnDataMDFe = Novo<TPanel>(this, filtros, "pnDataMDFe");
  pnDataMDFe->SetBevelOuter(bvNone);
  pnDataMDFe->SetBounds(254, 4, 306, 36);
  pnDataMDFe->SetVisible(false);
  Rotulo(this, pnDataMDFe, "lblDataIniMDFe", "De", 0, 9, 24);
  DataIniMDFe = Novo<TcxDateEdit>(this, pnDataMDFe, "DataIniMDFe");
  DataIniMDFe->SetBounds(26, 5, 120, 26);
  Rotulo(this, pnDataMDFe, "lblDataFimMDFe", "Até", 154, 9, 28);
  DataFimMDFe = Novo<TcxDateEdit>(this, pnDataMDFe, "DataFimMDFe");
  DataFimMDFe->SetBounds(182, 5, 120, 26);
  auto caixa = [this, filtros](const char* nome, const char* caption, TColor cor, int x) {
    TCheckBox* c = CaixaSituacao(this, filtros, nome, caption, cor, x, 110);
    c->SetTop(44);
    c->OnClick = [this](TObject*) {
      if (Visible()) B_Localiza->Click();
    };
    return c;
  };
  cbSemMDFe = caixa("cbSemMDFe", "Sem MDFe", clRed, 8);
  cbSemMDFe->SetChecked(true);
  cbMDFeAbertos = caixa("cbMDFeAbertos", "Abertos", clBlack, 122);
  cbMDFeEmitidos = caixa("cbMDFeEmitidos", "Emitidos", clHighlight, 236);
  cbMDFeDenegados = caixa("cbMDFeDenegados", "Denegados", clGray, 350);
  cbMDFeCancelados = caixa("cbMDFeCancelados", "Cancelados", TColor(0x2492FF), 464);
  cbMDFeEncerrados = caixa("cbMDFeEncerrados", "Encerrados", clGreen, 578);
  auto* botoes = Painel(this, tbsMDFe, "pnlBotoesMDFe", alBottom, 44);
  btnGerarMDFe = Botao(this, botoes, "btnGerarMDFe", "&Gerar MDFe",
                       "Gerar o MDFe do romaneio selecionado", 8, 8, 120);
  btnGerarMDFe->OnClick = [this](TObject* s) { btnGerarMDFeClick(s); };
  b_eDocMDFe = Botao(this, botoes, "b_eDocMDFe", "e&Doc", "Abrir gerenciador eDoc", 134, 8, 110);
  b_eDocMDFe->OnClick = [this](TObject* s) { b_eDocMDFeClick(s); };

  grdMDFe = Novo<TcxGrid>(this, tbsMDFe, "grdMDFe");
  grdMDFe->SetAlign(alClient);
  grdMDFeDBTableView1 = new TcxGridDBTableView(this);
  grdMDFeDBTableView1->SetName("grdMDFeDBTableView1");
  grdMDFeDBTableView1->SetDataSource(DS_MDFe);
  grdMDFeDBTableView1->KeyFieldNames = "SEQUENCIAL_ROMANEIO";
  TcxGridDBTableView* v = grdMDFeDBTableView1;
  ColunaMarca(v, "SELECAO");
  Coluna(v, "SEQUENCIAL_ROMANEIO", "Romaneio", 72, taRightJustify);
  Coluna(v, "DATA_ROMANEIO", "Data", 130, taCenter);
  Coluna(v, "OBS_ROMANEIO", "Observações", 180);
  Coluna(v, "CODIGO_TRANSPORTADORA", "Transportadora", 96, taRightJustify);
  Coluna(v, "NOME_TRANSPORTADORA", "Razão Social", 220);
  Coluna(v, "PLACA_VEICULO", "Placa", 72);
  Coluna(v, "SITUACAO_DESCRICAO", "Situação MDFe", 100);
  Coluna(v, "MODELO_CODIGO_DOCUMENTO", "Mod.", 44, taCenter);
  Coluna(v, "ESPECIE", "Esp.", 44, taCenter);
  Coluna(v, "NUMERO_MDFE", "Documento", 80, taRightJustify);
  Coluna(v, "SERIE", "Série", 44, taCenter);
  Coluna(v, "DESC_FORMA_EMISSAO", "Modo", 90);
  Coluna(v, "DATA_EMISSAO", "Emissão", 130, taCenter);
  Coluna(v, "EMITENTE_RAZAO_SOCIAL", "Emitente", 200);
  Coluna(v, "TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Total", 96, taRightJustify);
  Coluna(v, "TOTAL_PESO_BRUTO_CARGA", "Peso Total", 90, taRightJustify);
  Coluna(v, "ID_MDFE", "Chave", 10, taLeftJustify, false);
  Coluna(v, "SITUACAO_MDFE", "SITUACAO_MDFE", 10, taLeftJustify, false);
  // Each row in the colour of its situation's box.
  v->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxGridDBColumn*, bool selecionada,
                               TCellStyle& estilo) {
    if (selecionada) {
      estilo.Color = kCorSelecao;
      estilo.FontColor = clWhite;
      return;
    }
    const std::string s = Q_MDFe->FieldByName("SITUACAO_MDFE")->AsString();
    TCheckBox* caixa = s == "D" || s == "P" ? cbMDFeAbertos
                       : s == "A"           ? cbMDFeEmitidos
                       : s == "G"           ? cbMDFeDenegados
                       : s == "C"           ? cbMDFeCancelados
                       : s == "E"           ? cbMDFeEncerrados
                       : rtl::Trim(Q_MDFe->FieldByName("ID_MDFE")->AsString()).empty() ? cbSemMDFe
                                                                                       : nullptr;
    estilo.FontColor = caixa ? caixa->Font().Color : clBlack;
  };
  grdMDFe->SetActiveView(v);
}

void TF_Faturamento::comboPeriodoMDfeCloseUp() {
  if (comboPeriodoMDfe->ItemIndex() == pPersonalizado) {
    pnDataMDFe->SetVisible(true);
    if (DataIniMDFe->CanFocus()) DataIniMDFe->SetFocus();
    return;
  }
  pnDataMDFe->SetVisible(false);
  if (comboPeriodoMDfe->CanFocus()) comboPeriodoMDfe->SetFocus();
  B_Localiza->Click();
}

void TF_Faturamento::AtualizaMDFe() {
  DefocusControl();
  if (grdMDFe->CanFocus()) grdMDFe->SetFocus();
  AplicaPeriodo(comboPeriodoMDfe, DataIniMDFe, DataFimMDFe, Q_MDFe);
  DerivaEmpresa();
  TFiltroMDFe f;
  f.Inicio = DataIniMDFe->Date();
  f.Fim = DataFimMDFe->Date();
  f.Empresa = EmpresaEscolhida();
  f.SemMDFe = cbSemMDFe->Checked();
  f.Abertos = cbMDFeAbertos->Checked();
  f.Emitidos = cbMDFeEmitidos->Checked();
  f.Denegados = cbMDFeDenegados->Checked();
  f.Cancelados = cbMDFeCancelados->Checked();
  f.Encerrados = cbMDFeEncerrados->Checked();
  AbreListaMDFe(*Q_MDFe, f);
}

std::vector<std::int64_t> TF_Faturamento::RomaneiosMarcadosMDFe() {
  std::vector<std::int64_t> r;
  if (!Q_MDFe->Active()) return r;
  for (int i : grdMDFeDBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_MDFe, i);
    if (Q_MDFe->FieldByName("SELECAO")->AsString() == "1")
      r.push_back(Q_MDFe->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
  }
  return r;
}

void TF_Faturamento::btnGerarMDFeClick(TObject*) {
  std::vector<std::int64_t> marcados = RomaneiosMarcadosMDFe();
  if (marcados.empty()) Para({tmAviso, "", "Não foi selecionado um Romaneio para gerar o MDFe."});
  if (marcados.size() > 1)
    Para({tmAviso, "", "É permitido selecionar apenas 1 romaneio para gerar o MDFe."});
  if (!Q_MDFe->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(marcados[0]))))
    return;
  if (!Q_MDFe->FieldByName("ID_MDFE")->IsNull())
    Para({tmAviso, "", "Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."});
  // A carrier that has the MDF-e issued in the load company's name needs the company's own
  // carrier; the message names the ticked load's carrier.
  if (Q_MDFe->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE")->AsInteger() == 0 &&
      !ExisteTransportadoraDaEmpresa(EmpresaEscolhida()))
    Para({tmAviso, "",
          "Não é possível gerar o MDFe porque a transportadora \"" +
              Q_MDFe->FieldByName("CODIGO_TRANSPORTADORA")->AsString() + " - " +
              Q_MDFe->FieldByName("NOME_TRANSPORTADORA")->AsString() +
              "\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi "
              "encontrada uma transportadora com o mesmo CNPJ cadastrado."});
  // The load, locked, must still be without MDF-e: another workstation may have generated it
  // since the list was read.
  bool gerou = false;
  EmTransacao([&] {
    if (!TravaRomaneio(marcados[0]) ||
        !ValorConsulta("SELECT ID_MDFE FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                       {{"R", rtl::Variant(static_cast<long long>(marcados[0]))}})
             .IsNull())
      return;
    GeraMDFeRomaneio(marcados[0]);
    gerou = true;
  });
  if (!gerou) {
    B_Localiza->Click();
    Para({tmAviso, "", "Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."});
  }
  MessageDlg("Operação concluída.", mtInformation, {mbOK});
  B_Localiza->Click();
}

void TF_Faturamento::b_eDocMDFeClick(TObject*) {
  std::vector<std::int64_t> marcados = RomaneiosMarcadosMDFe();
  if (marcados.empty()) Para({tmAviso, "", "Selecione um romaneio para continuar!"});
  LimpaClausulaIn(16);
  for (std::int64_t r : marcados) {
    Q_MDFe->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(r)));
    const std::string id = rtl::Trim(Q_MDFe->FieldByName("ID_MDFE")->AsString());
    if (id.empty())
      Para({tmAviso, "",
            "Para continuar todos os romaneios selecionados devem estar com situação diferente "
            "de \"Sem MDFe\"."});
    InsereClausulaIn(
        16, rtl::Variant(static_cast<long long>(Q_MDFe->FieldByName("ID_MDFE")->AsInteger())));
  }
  try {
    GerenciadorEdoc(2, static_cast<double>(EmpresaEscolhida()))->gerenciarMDFe();
  } catch (...) {
    SetexibindoNotasPaineis(0);
    throw;
  }
  SetexibindoNotasPaineis(0);
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

void TF_Faturamento::MontaConsulta() {
  auto* filtros = Painel(this, tbsConsulta, "pnlFiltrosConsulta", alTop, 44);
  Rotulo(this, filtros, "lblDataConsulta", "Emissão de", 8, 13, 76);
  dtInicialConsulta = Novo<TcxDateEdit>(this, filtros, "dtInicialConsulta");
  dtInicialConsulta->SetBounds(86, 9, 120, 26);
  Rotulo(this, filtros, "lblDataFinalConsulta", "até", 214, 13, 28);
  dtFinalConsulta = Novo<TcxDateEdit>(this, filtros, "dtFinalConsulta");
  dtFinalConsulta->SetBounds(244, 9, 120, 26);
  // Empty until the first refresh gives them the database's day.
  dtInicialConsulta->Clear();
  dtFinalConsulta->Clear();
  auto caixa = [this, filtros](const char* nome, const char* caption, TColor cor, int x) {
    TCheckBox* c = CaixaSituacao(this, filtros, nome, caption, cor, x, 110);
    c->OnClick = [this](TObject*) {
      if (Visible()) B_Localiza->Click();
    };
    return c;
  };
  cbAutorizadasConsulta = caixa("cbAutorizadasConsulta", "Autorizadas", clGreen, 384);
  cbCanceladasConsulta = caixa("cbCanceladasConsulta", "Canceladas", TColor(0x2492FF), 498);
  cbDenegadasConsulta = caixa("cbDenegadasConsulta", "Denegadas", clGray, 612);
  auto* botoes = Painel(this, tbsConsulta, "pnlBotoesConsulta", alBottom, 44);
  btnXMLConsulta = Botao(this, botoes, "btnXMLConsulta", "XML",
                         "Exportar o XML das notas selecionadas", 8, 8, 110);
  btnXMLConsulta->OnClick = [this](TObject* s) { btnXMLConsultaClick(s); };
  cxButton7 = Botao(this, botoes, "cxButton7", "Danfe", "Exportar o DANFE das notas selecionadas",
                    124, 8, 110);
  cxButton7->OnClick = [this](TObject* s) { cxButton7Click(s); };
  btnSelecionarTodosConsulta = BotaoPequeno(this, botoes, "btnSelecionarTodosConsulta", "Todos",
                                            "Selecionar Todos", 250, 9, 80);
  btnDesmarcarTodosConsulta = BotaoPequeno(this, botoes, "btnDesmarcarTodosConsulta", "Nenhum",
                                           "Desmarcar Todos", 334, 9, 80);
  btnInverterSelecaoConsulta = BotaoPequeno(this, botoes, "btnInverterSelecaoConsulta", "Inverter",
                                            "Inverter Seleção", 418, 9, 80);
  btnSelecionarTodosConsulta->OnClick = [this](TObject*) { SelecaoConsulta(0); };
  btnDesmarcarTodosConsulta->OnClick = [this](TObject*) { SelecaoConsulta(1); };
  btnInverterSelecaoConsulta->OnClick = [this](TObject*) { SelecaoConsulta(2); };

  gridConsulta = Novo<TcxGrid>(this, tbsConsulta, "gridConsulta");
  gridConsulta->SetAlign(alClient);
  gridConsultaDBTableView1 = new TcxGridDBTableView(this);
  gridConsultaDBTableView1->SetName("gridConsultaDBTableView1");
  gridConsultaDBTableView1->SetDataSource(DS_ConsultaNFe);
  gridConsultaDBTableView1->KeyFieldNames = "SEQUENCIAL_NOTA_SAIDA_CONSULTA";
  TcxGridDBTableView* v = gridConsultaDBTableView1;
  ColunaMarca(v, "SELECAO_EDOC");
  Coluna(v, "ORIGEM_DOC", "Origem Doc.", 90);
  Coluna(v, "SEQUENCIAL_ROMANEIO", "Romaneio", 72, taRightJustify);
  Coluna(v, "MODELO", "Modelo", 52, taCenter);
  Coluna(v, "ESPECIE", "Espécie", 56, taCenter);
  Coluna(v, "SERIE", "Série", 44, taCenter);
  Coluna(v, "NOTA_SAIDA", "Documento", 80, taRightJustify);
  Coluna(v, "DESC_SITUACAO", "Situação", 110);
  Coluna(v, "DESC_FORMA_EMISSAO", "Modo", 90);
  Coluna(v, "CATEGORIA", "Categoria", 160);
  Coluna(v, "CODIGO_CLIENTE", "Destinatário", 84, taRightJustify);
  Coluna(v, "RAZAO_SOCIAL", "Razão Social", 240);
  Coluna(v, "DATA_EMISSAO", "Emissão", 130, taCenter);
  Coluna(v, "VALOR_TOTAL", "Valor Total", 96, taRightJustify);
  Coluna(v, "CHAVE_ACESSO", "Chave de Acesso", 330);
  Coluna(v, "ID_NOTA_FISCAL_CONSULTA", "idNotaFiscalConsulta", 10, taLeftJustify, false);
  Coluna(v, "SEQUENCIAL_NOTA_SAIDA_CONSULTA", "SequencialNotaSaidaConsulta", 10, taLeftJustify,
         false);
  gridConsulta->SetActiveView(v);
}

void TF_Faturamento::AtualizaConsulta(bool peloTimer) {
  DefocusControl();
  if (gridConsulta->CanFocus()) gridConsulta->SetFocus();
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  if (dtInicialConsulta->Date().Value < 1) dtInicialConsulta->SetDate(hoje);
  if (dtFinalConsulta->Date().Value < 1) dtFinalConsulta->SetDate(hoje);
  if (dtFinalConsulta->Date() < dtInicialConsulta->Date()) {
    MessageDlg("Data inicial não pode ser maior que a final !", mtWarning, {mbOK});
    if (dtInicialConsulta->CanFocus()) dtInicialConsulta->SetFocus();
    Q_ConsultaNFe->Close();
    rtl::Abort();
  }
  DerivaEmpresa();
  // Only the list timer's own refresh keeps the list as it is; the clerk's always reloads.
  if (!peloTimer) {
    RecriaFiltroSituacaoConsulta(cbAutorizadasConsulta->Checked(), cbCanceladasConsulta->Checked(),
                                 cbDenegadasConsulta->Checked());
    AbreConsultaNFe(*Q_ConsultaNFe, dtInicialConsulta->Date(), dtFinalConsulta->Date(),
                    EmpresaEscolhida());
  }
  vTimerAtivo = 0;
}

void TF_Faturamento::SelecaoConsulta(int modo) {
  if (!Q_ConsultaNFe->Active() || Q_ConsultaNFe->IsEmpty()) return;
  if (modo != 2) Q_ConsultaNFe->First();
  MarcaSelecaoGrade(gridConsultaDBTableView1, *Q_ConsultaNFe, "SELECAO_EDOC",
                    "SEQUENCIAL_NOTA_SAIDA_CONSULTA", modo);
}

std::vector<std::int64_t> TF_Faturamento::NotasMarcadasConsulta() {
  std::vector<std::int64_t> notas;
  if (!Q_ConsultaNFe->Active()) return notas;
  for (int r : gridConsultaDBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_ConsultaNFe, r);
    if (Q_ConsultaNFe->FieldByName("SELECAO_EDOC")->AsString() != "1") continue;
    notas.push_back(Q_ConsultaNFe->FieldByName("ID_NOTA_FISCAL_CONSULTA")->AsInteger());
  }
  return notas;
}

void TF_Faturamento::btnXMLConsultaClick(TObject*) {
  ExportaConsulta(false);
}

void TF_Faturamento::cxButton7Click(TObject*) {
  ExportaConsulta(true);
}

void TF_Faturamento::ExportaConsulta(bool danfe) {
  std::vector<std::int64_t> notas = NotasMarcadasConsulta();
  if (notas.empty()) Para({tmAviso, "", "Selecione ao menos uma nota para continuar."});
  LimpaClausulaIn(22);
  for (std::int64_t n : notas) InsereClausulaIn(22, rtl::Variant(static_cast<long long>(n)));
  std::string pasta;
  if (!SelectDirectory("Selecione a pasta", "", pasta)) return;
  const int registro = Q_ConsultaNFe->RecNo();
  try {
    if (danfe)
      ExportaDanfeNotas(pasta, EmpresaEscolhida());
    else
      ExportaXmlNotas(pasta);
  } catch (...) {
    if (registro > 0) Q_ConsultaNFe->SetRecNo(registro);
    throw;
  }
  if (registro > 0) Q_ConsultaNFe->SetRecNo(registro);
  MessageDlg(danfe ? "Danfe(s) exportado(s) com sucesso!" : "XML(s) exportado(s) com sucesso!",
             mtInformation, {mbOK});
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
  // The multi CT-e platform is not in this version.
  MarcaIndisponivel(b_MultiCTe);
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
  TcxGridDBColumn* transbordo = Coluna(v, "POSSUI_TRANSBORDO", "Transbordo", 72, taCenter);
  transbordo->CheckBox = true;
  Coluna(v, "PLACA_VEICULO", "Placa", 72);
  Coluna(v, "DATA_ROMANEIO", "Data", 82, taCenter);
  Coluna(v, "DATA_FATURAMENTO", "Data Faturamento", 110, taCenter);
  Coluna(v, "PEDIDOS", "Pedido", 52, taRightJustify);
  Coluna(v, "NOTAS_FISCAIS", "Notas Fiscais", 84, taRightJustify);
  Coluna(v, "NOTAS_IMPRESSAS", "Notas Autorizadas", 112, taRightJustify);
  Coluna(v, "SITUACAO_MULTI_CTE", "Multi CTe", 74, taLeftJustify, false);
  Coluna(v, "MONITORAMENTO", "Monitoramento", 150, taLeftJustify, false);
  Coluna(v, "QTD_CTE", "CTes ", 48, taRightJustify);
  Coluna(v, "QTD_CTE_AUTORIZADOS", "CTes Autorizados", 104, taRightJustify);
  Coluna(v, "QUANTIDADE_BOLETOS", "Boletos", 56, taRightJustify);
  Coluna(v, "QUANTIDADE_DUPLICATAS", "Duplicatas", 70, taRightJustify);
  Coluna(v, "DESCRICAO_REGIAO_VENDA", "Região de Venda", 170);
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

void TF_Faturamento::MontaExpedicao() {
  auto* topo = Painel(this, tbsExpedicao, "pnlPedidoExpedicao", alTop, 88);
  Rotulo(this, topo, "lblPedidoExpedicao", "&Pedido", 10, 14, 50);
  edtPedidoExpedicao = Novo<TEdit>(this, topo, "edtPedidoExpedicao");
  edtPedidoExpedicao->SetBounds(62, 10, 120, 26);
  // Enter finds the order (before the form's Enter moves the focus on).
  edtPedidoExpedicao->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k != VK_RETURN) return;
    k = 0;
    LocalizaPedidoExpedicao();
  };
  btnLocalizaPedidos =
      BotaoPequeno(this, topo, "btnLocalizaPedidos", "", "Localizar o pedido", 186, 10, 30);
  btnLocalizaPedidos->SetGlyph(TStockGlyph::Find);
  btnLocalizaPedidos->OnClick = [this](TObject*) { LocalizaPedidoExpedicao(); };
  auto texto = [this, topo](const char* nome, const char* campo, int x, int y, int largura) {
    auto* t = Novo<TDBText>(this, topo, nome);
    t->SetDataSource(DS_Pedido);
    t->SetDataField(campo);
    t->SetBounds(x, y, largura, 20);
    TFont f = t->Font();
    f.Style = fsBold;
    t->SetFont(f);
    return t;
  };
  Rotulo(this, topo, "lblEmissaoExpedicao", "Data", 240, 14, 40);
  texto("txtEmissao", "DATA_EMISSAO", 282, 14, 100);
  Rotulo(this, topo, "lblCategoriaExpedicao", "Categoria", 400, 14, 72);
  texto("txtCategoria", "SEQUENCIAL_CATEGORIA_PEDIDO", 474, 14, 40);
  texto("txtDescricaoCategoria", "DESCRICAO_CATEGORIA", 516, 14, 300);
  Rotulo(this, topo, "lblClienteExpedicao", "Cliente", 10, 52, 50);
  texto("txtCliente", "CODIGO_CLIENTE", 62, 52, 60);
  texto("txtNomeCliente", "NOME_CLIENTE", 124, 52, 380);
  Rotulo(this, topo, "lblVendedorExpedicao", "Vendedor", 520, 52, 70);
  texto("txtVendedor", "CODIGO_REPRESENTANTE", 592, 52, 50);
  texto("txtNomeVendedor", "RAZAO_SOCIAL_REPRESENTANTE", 644, 52, 320);

  auto* botoes = Painel(this, tbsExpedicao, "pnlBotoesExpedicao", alBottom, 44);
  btnConcluirExpedicao = Botao(this, botoes, "btnConcluirExpedicao", "&Concluir Expedição",
                               "Concluir Expedição do Pedido", 10, 8, 160);
  btnConcluirExpedicao->OnClick = [this](TObject* s) { btnConcluirExpedicaoClick(s); };
  btnEditarPedido = Botao(this, botoes, "btnEditarPedido", "&Editar Pedido",
                          "Realizar alterações no pedido selecionado", 178, 8, 130);
  MarcaIndisponivel(btnEditarPedido);
  auto* rodape = Painel(this, tbsExpedicao, "pnlTotaisExpedicao", alBottom, 24);
  lblTotaisExpedicao = Rotulo(this, rodape, "lblTotaisExpedicao", "", 10, 3, 900);

  cxGridExpedicao = Novo<TcxGrid>(this, tbsExpedicao, "cxGridExpedicao");
  cxGridExpedicao->SetAlign(alClient);
  viewPedidoExpedicao = new TcxGridDBBandedTableView(this);
  viewPedidoExpedicao->SetName("viewPedidoExpedicao");
  viewPedidoExpedicao->SetDataSource(DS_Item_Pedido);
  viewPedidoExpedicao->AddBand("");
  viewPedidoExpedicao->AddBand("Vendido");
  viewPedidoExpedicao->AddBand("Expedido");
  TcxGridDBTableView* v = viewPedidoExpedicao;
  Coluna(v, "CODIGO_PRODUTO", "Produto", 80)->SetBandIndex(0);
  Coluna(v, "DESCRICAO_PRODUTO", "Descrição", 360)->SetBandIndex(0);
  Coluna(v, "QUANTIDADE_PESO_PEDIDO", "Peso", 110, taRightJustify)->SetBandIndex(1);
  Coluna(v, "QUANTIDADE_UND_PEDIDO", "Quantidade", 110, taRightJustify)->SetBandIndex(1);
  TcxGridDBColumn* qtd = Coluna(v, "QUANTIDADE_EXPEDIDO", "Quantidade", 110, taRightJustify);
  qtd->SetBandIndex(2);
  qtd->Editing = true;
  TcxGridDBColumn* peso = Coluna(v, "QUANTIDADE_PESO", "Peso", 110, taRightJustify);
  peso->SetBandIndex(2);
  peso->Editing = true;
  v->AddFooterSummary(peso, skSum, "###,###,##0.000");
  v->AddFooterSummary(qtd, skSum, "###,###,##0");
  v->OnCustomDrawCell = [qtd, peso](TcxGridDBTableView*, TcxGridDBColumn* c, bool selecionada,
                                    TCellStyle& estilo) {
    if (!selecionada && (c == qtd || c == peso)) estilo.Color = kCorEditavelExpedicao;
  };
  // Each typed value is posted at once (and written by AfterPost).
  v->OnEditValueChanged = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (EmEdicao(*Q_Item_Pedido)) Q_Item_Pedido->Post();
  };
  cxGridExpedicao->SetActiveView(viewPedidoExpedicao);
}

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
    edit->OnKeyDown = [busca](TObject*, Word& k, TShiftState) {
      if (k != VK_F3) return;
      k = 0;
      busca->Click();
    };
}

// ------------------------------------------------------------------ form events

void TF_Faturamento::FormCreate(TObject* Sender) {
  TF_Single_Form::FormCreate(Sender);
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

void TF_Faturamento::AbreDocumentosPainel(const std::string& letra) {
  auto* lista = Create<TF_DocumentosInconsistentes>(nullptr);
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

// ------------------------------------------------------------------ load closing

void TF_Faturamento::Para(const TMensagem& mensagem) {
  MostraEPara(mensagem);
}

bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double sequencial_romaneio) {
  if (!OrdemTransferenciaAbate(rtl::Variant(sequencial_romaneio))) return false;
  MessageDlg(
      "Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de "
      "Transferência Abate",
      mtInformation, {mbOK});
  return true;
}

bool TF_Faturamento::cobrarFreteCliente(double sequencialRomaneio) {
  return CobraFreteCliente(rtl::Variant(sequencialRomaneio));
}

bool TF_Faturamento::AcabouFaixaNN(const rtl::Variant& CodigoBanco,
                                   const rtl::Variant& SeqContaCorrente) {
  return ::AcabouFaixaNN(CodigoBanco, SeqContaCorrente);
}

void TF_Faturamento::b_fechamentoClick(TObject*) {
  int marcados = QtdeRomaneiosSelecionados();
  if (marcados == 0)
    Para({tmAviso, "", "Não foi selecionado um romaneio para realizar o Fechamento."});
  if (marcados > 1)
    Para({tmAviso, "", "É permitido selecionar apenas 1 romaneio para realizar o Fechamento ."});
  // The ticked row as the grid shows it.
  rtl::Variant romaneio, local;
  std::int64_t modalidade = 0;
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsString() != cxRomaneio->ValueChecked) continue;
    romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
    local = rtl::Variant(Q_Romaneio->FieldByName("LOCAL_EXPEDICAO")->AsString());
    modalidade =
        rtl::StrToIntDef(Q_Romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsString(), 0);
    break;
  }
  if (!Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) return;
  if (RomaneioOrdemTransferenciaAbate(romaneio.AsFloat())) return;
  if (forma_faturamento == "R" && local.AsString() == "L" && ItensLeitorPendentes(romaneio))
    Para({tmErro, "",
          "Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, "
          "verifique! "});
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty() ||
      Parametro("FECHAMENTO_FRETE_FATURAMENTO") != "1")
    frete = false;
  else
    frete = modalidade == 0   ? true
            : modalidade == 3 ? cobrarFreteCliente(romaneio.AsFloat())
                              : false;
  Timer1->SetEnabled(false);
  if (frete) grava_romaneio = false;
  IDetalheRomaneio* detalhe = CriaDetalheRomaneio(Application);
  if (!detalhe) return;
  auto libera = [detalhe] {
    if (F_Faturamento_Detalhe_Romaneio == detalhe) F_Faturamento_Detalhe_Romaneio = nullptr;
    detalhe->Janela()->Free();
  };
  try {
    detalhe->AlteraRegistro(*Q_Romaneio);
    AtualizaListaRomaneios(romaneio.AsFloat());
  } catch (...) {
    libera();
    throw;
  }
  libera();
  if (RomaneioComQuantidades(romaneio)) AtualizaBotoesRomaneio();
  AtivaTimerSeAutomatico();
}

void TF_Faturamento::b_freteClick(TObject*) {
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
  frete = true;
  grava_romaneio = false;
  Timer1->SetEnabled(false);
  IDetalheRomaneio* detalhe = CriaDetalheRomaneio(Application);
  if (!detalhe) return;
  const rtl::Variant romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  auto libera = [this, detalhe] {
    if (F_Faturamento_Detalhe_Romaneio == detalhe) F_Faturamento_Detalhe_Romaneio = nullptr;
    detalhe->Janela()->Free();
    frete = false;
  };
  try {
    detalhe->AlteraRegistro(*Q_Romaneio);
  } catch (...) {
    libera();
    throw;
  }
  libera();
  const bool quantidades = RomaneioComQuantidades(romaneio);
  b_faturar->SetEnabled(quantidades);
  Faturar1->SetEnabled(quantidades);
  AtivaTimerSeAutomatico();
}

// ------------------------------------------------------------------ billing run

namespace {

// Routes and steps that hand the load to windows of parts not built yet: the load is not billed.
constexpr const char* kSemConsultaSefaz =
    "A consulta da situação cadastral dos clientes na Sefaz, exigida pela categoria dos pedidos "
    "deste romaneio, ainda não está disponível nesta versão. O romaneio não foi faturado.";
constexpr const char* kSemVerificaPeso =
    "A diferença de peso deste romaneio está fora da tolerância e precisa ser liberada na "
    "Verificação de Pesos, que ainda não está disponível nesta versão. O romaneio não foi "
    "faturado.";

constexpr const char* kRomaneioNaoApto =
    "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".";

bool FrigorificoOuSaboaria(const std::string& ramo) {
  std::string r = rtl::UpperCase(ramo);
  return r == "FRIG" || r == "SOAP";
}

}  // namespace

rtl::TDateTime TF_Faturamento::DataFaturamento() const {
  return rtl::DateOf(FparametroControleDataFaturamento == 1 ? AdrockDateTimeEdit3_new->Date()
                                                            : AdrockDateTimeEdit3->Date());
}

void TF_Faturamento::b_faturarClick(TObject*) {
  int marcados = QtdeRomaneiosSelecionados();
  if (marcados == 0)
    Para({tmAviso, "", "Não foi selecionado um romaneio para gerar as notas fiscais."});
  if (marcados > 1)
    Para({tmAviso, "", "É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."});
  rtl::Variant romaneio;
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() != 1) continue;
    romaneio = Q_Romaneio->FieldByName(Romaneio->FieldName)->Value();
    break;
  }
  // A load no longer in the list is silently left alone.
  if (romaneio.IsNull() || !Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) return;
  std::int64_t numero = romaneio.AsInteger();
  rtl::Variant forma = LeConfiguracao("forma_faturamento");
  forma_faturamento = forma.IsNull() ? "" : forma.AsString();
  auto campo = [this](const char* nome) { return Q_Romaneio->FieldByName(nome); };

  if (Parametro("HORA_SAIDA_FATURAMENTO") == "1") {
    std::string saida = rtl::Trim(campo("HORARIO_SAIDA")->AsString());
    if (saida.empty() || saida == "0")
      Para({tmAviso, "",
            "O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\"."});
    if (campo("EXPORTACAO")->AsInteger() == 1 &&
        rtl::Trim(campo("HORARIO_SAIDA_REMESSA")->AsString()).empty())
      Para({tmAviso, "",
            "O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio "
            "antes de faturar\"."});
  }
  if (campo("TIPO_ROMANEIO")->AsString() != kRomaneioApto) Para({tmAviso, "", kRomaneioNaoApto});
  if (FparametroControleDataFaturamento == 1) {
    AtualizaControleData();
    std::string situacao = Q_ControleDataFaturamento->IsEmpty()
                               ? ""
                               : Q_ControleDataFaturamento->FieldByName("SITUACAO")->AsString();
    if (situacao == "F")
      Para({tmAviso, "", "Operação não permitida! A Data de Faturamento escolhida está Fechada!"});
    if (situacao != "A")
      Para(
          {tmAviso, "", "Operação não permitida! A Data de Faturamento escolhida não foi aberta!"});
  }
  TContagemSefaz sefaz = ContaConsultaSefaz(numero);
  if (sefaz.ConsultaSefaz > 0 || sefaz.GerarNotaRemessa > 0) Para({tmAviso, "", kSemConsultaSefaz});
  try {
    GeraArquivosFaturamento(static_cast<double>(numero));
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg(e.what(), mtError, {mbOK});
  }
  std::int64_t antecipado = FaturamentoAntecipadoRomaneio(numero);
  if (UtilizaICMSSTRet(static_cast<double>(numero)) > 0 &&
      !VerificaICMSRetido(static_cast<double>(numero))) {
    if (MessageDlg("O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST "
                   "Retido Anteriormente, porém não foi encontrado quantidade suficiente destes "
                   "produtos nas Notas de Entrada! Deseja continuar?",
                   mtConfirmation, mbYesNo) != mrYes)
      rtl::Abort();
    GeraLogZelta(static_cast<double>(numero));
  }
  if (antecipado != 0)
    faturamentoAntecipado();
  else if (forma_faturamento != "P")
    faturar();
  else
    MostraConsultaPedidos(numero);
  LimpaEnvioArquivoFaturamento(static_cast<double>(numero));
  if (Parametro("PESQUISA_AUTOMATICA_ROMANEIO") == "1")
    Timer1->SetEnabled(true);
  else
    AtualizaListaRomaneios(static_cast<double>(numero));
}

void TF_Faturamento::b_eDocClick(TObject*) {
  if (QtdeRomaneiosSelecionados() == 0)
    Para({tmAviso, "", "Selecione um romaneio para continuar."});
  LimpaClausulaIn(14);
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() != 1) continue;
    const std::string tipo = Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString();
    // The loads met before a refused one stay in the list, as the manager would find them.
    if (tipo != "F" && tipo != "I")
      Para({tmAviso, "",
            "Para continuar todos os romaneios selecionados devem estar na situação "
            "\"Faturado\" ou \"Autorizado\"."});
    InsereClausulaIn(14, rtl::Variant(static_cast<long long>(
                             Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger())));
  }
  {
    data::TQuery filhos(&Database1());
    filhos.SetSQLText(
        "SELECT R.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO R\n"
        " WHERE R.SEQUENCIAL_ROMANEIO_MESTRE IN\n"
        "       (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)\n"
        " ORDER BY R.SEQUENCIAL_ROMANEIO");
    filhos.Open();
    std::vector<long long> numeros;
    for (; !filhos.Eof(); filhos.Next()) numeros.push_back(filhos.Fields()[0]->AsInteger());
    filhos.Close();
    for (long long n : numeros) InsereClausulaIn(14, rtl::Variant(n));
  }
  try {
    IImplementsEdoc* gerenciador = GerenciadorEdoc(0, static_cast<double>(EmpresaEscolhida()));
    if (FparametroControleDataFaturamento == 1)
      gerenciador->parametroControleDataFaturamento(
          FparametroControleDataFaturamento,
          rtl::FormatDateTime("dd/mm/yyyy", AdrockDateTimeEdit3_new->Date()),
          static_cast<int>(EmpresaEscolhida()));
    gerenciador->gerenciarRomaneio();
  } catch (...) {
    SetexibindoNotasPaineis(0);
    throw;
  }
  SetexibindoNotasPaineis(0);
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
  DerivaEmpresa();
  AtualizaListaRomaneios(0);
}

void TF_Faturamento::b_AgruparClick() {
  if (QtdeRomaneiosSelecionados() == 0)
    Para({tmAviso, "", "Selecione um romaneio para continuar."});
  if (MessageDlg("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  ExecutaComando("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14");
  const std::string deve = "Para continuar todos os romaneios selecionados devem ";
  struct Regra {
    const char* campo;
    std::string mensagem;
  };
  const Regra iguais[] = {
      {"DATA_ROMANEIO", deve + "ser da mesma \"Data\"."},
      {"DATA_FATURAMENTO", deve + "ser da mesma \"Data Faturamento\"."},
      {"PLACA_VEICULO", deve + "ter a mesma \"Placa\"."},
      {"CODIGO_VEICULO", deve + "ter o mesmo \"Veículo\"."},
      {"SEQUENCIAL_TRANSPORTADORA", deve + "ser a mesma \"Transportadora\"."},
      {"CODIGO_MOTORISTA", deve + "o mesmo \"Motorista\"."},
  };
  std::vector<rtl::Variant> referencia;
  double atual = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() != 1) continue;
    auto campo = [this](const char* nome) { return Q_Romaneio->FieldByName(nome); };
    bool primeiro = referencia.empty();
    for (const Regra& regra : iguais) {
      if (primeiro) {
        referencia.push_back(campo(regra.campo)->Value());
      } else if (campo(regra.campo)->AsString() !=
                 referencia[static_cast<size_t>(&regra - iguais)].AsString()) {
        Para({tmAviso, "", regra.mensagem});
      }
    }
    if (campo("TIPO_ROMANEIO")->AsString() != kRomaneioAutorizado)
      Para({tmAviso, "", deve + "estar \"Faturados\" e \"Autorizados\"."});
    if (!campo("ID_MDFE")->IsNull())
      Para({tmAviso, "", "Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado."});
    if (!campo("SEQUENCIAL_ROMANEIO_MESTRE")->IsNull())
      Para({tmAviso, "",
            "Para continuar nenhum romaneio selecionado pode ter \"Romaneio Mestre\"."});
    if (campo("RM")->AsInteger() == 1)
      Para({tmAviso, "",
            "Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\"."});
    ExecutaComando("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, :NUMERO)",
                   {{"NUMERO", campo("SEQUENCIAL_ROMANEIO")->Value()}});
  }
  auto* agrupar = Create<TF_Faturamento_Agrupar_Romaneios>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{agrupar};
  agrupar->Q_AgruparRomaneios->Open();
  agrupar->ShowModal();
  AtualizaListaRomaneios(atual);
}

void TF_Faturamento::b_distribuirClick() {
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
  std::int64_t romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  if (Parametro("DISTRIBUICAO_ZAVARUDI") == "A") {
    F_DistribuicaoZavarudi = Create<TF_DistribuicaoZavarudi>(Application);
    struct Libera {
      ~Libera() {
        F_DistribuicaoZavarudi->Free();
        F_DistribuicaoZavarudi = nullptr;
      }
    } libera;
    F_DistribuicaoZavarudi->Romaneio = romaneio;
    F_DistribuicaoZavarudi->ShowModal();
    return;
  }
  if (Parametro("DISTRIBUICAO_ZAVARUDI") == "M") {
    F_DistribuicaoZavarudiPeso = Create<TF_DistribuicaoZavarudiPeso>(Application);
    struct Libera {
      ~Libera() {
        F_DistribuicaoZavarudiPeso->Free();
        F_DistribuicaoZavarudiPeso = nullptr;
      }
    } libera;
    F_DistribuicaoZavarudiPeso->Romaneio = romaneio;
    F_DistribuicaoZavarudiPeso->ShowModal();
    return;
  }
  Timer1->SetEnabled(false);
  F_Gera_Nota_Saida = Create<TF_Gera_Nota_Saida>(this);
  {
    struct Libera {
      ~Libera() {
        F_Gera_Nota_Saida->Free();
        F_Gera_Nota_Saida = nullptr;
      }
    } libera;
    F_Gera_Nota_Saida->Carga = CargaNota();
    F_Gera_Nota_Saida->ShowModal();
  }
  if (Parametro("PESQUISA_AUTOMATICA_ROMANEIO") == "1") Timer1->SetEnabled(true);
}

TCargaNota TF_Faturamento::CargaNota() {
  TCargaNota c;
  c.Romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  c.Empresa = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsInteger();
  data::TField* t = Q_Romaneio->FindField("SEQUENCIAL_TRANSPORTADORA");
  c.Transportadora = t && !t->IsNull() ? t->AsInteger() : 0;
  c.Distribuir = Q_Romaneio->FieldByName("DISTRIBUIR")->AsString();
  c.DataFaturamento = DataFaturamento();
  return c;
}

std::vector<std::pair<std::int64_t, std::string>> TF_Faturamento::RomaneiosMarcados() {
  std::vector<std::pair<std::int64_t, std::string>> marcados;
  if (!Q_Romaneio->Active()) return marcados;
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() != 1) continue;
    marcados.emplace_back(Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(),
                          Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString());
  }
  return marcados;
}

namespace {
constexpr const char* kSoAutorizados =
    "Para continuar todas as NFes devem estar na situação \"Autorizado\".";
}  // namespace

std::int64_t TF_Faturamento::b_MultiCTeClick() {
  auto marcados = RomaneiosMarcados();
  if (marcados.empty())
    Para({tmAviso, "", "Não foi selecionado um romaneio para realizar a integração Multi CTe."});
  if (marcados.size() > 1)
    Para({tmAviso, "",
          "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe."});
  if (marcados.front().second != kRomaneioAutorizado) Para({tmAviso, "", kSoAutorizados});
  // The multi CT-e platform is not in this version: the button stays disabled.
  return marcados.front().first;
}

std::int64_t TF_Faturamento::b_MonitoramentoClick() {
  auto marcados = RomaneiosMarcados();
  if (marcados.empty())
    Para({tmAviso, "", "Não foi selecionado um romaneio para realizar o monitoramento."});
  for (auto& [romaneio, situacao] : marcados)
    if (situacao != kRomaneioAutorizado) Para({tmAviso, "", kSoAutorizados});
  const std::int64_t romaneio = marcados.back().first;
  if (!b_Monitoramento->Enabled()) return romaneio;
  const double atual =
      Q_Romaneio->IsEmpty() ? 0 : Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  F_IntegracaoMonitoramentoViagens = Create<TF_IntegracaoMonitoramentoViagens>(Application);
  {
    struct Libera {
      ~Libera() {
        F_IntegracaoMonitoramentoViagens->Free();
        F_IntegracaoMonitoramentoViagens = nullptr;
      }
    } libera;
    TF_IntegracaoMonitoramentoViagens* m = F_IntegracaoMonitoramentoViagens;
    m->vCodigoEmpresa = static_cast<int>(EmpresaEscolhida());
    m->vSequencialRomaneio = static_cast<double>(romaneio);
    const std::string layout = Parametro("LAYOUT_INTEGRACAO");
    if (layout == "T")
      ExecutaComando(
          "update ZELTA_ven.romaneio set status_monitoramento = 0 where status_monitoramento ="
          " 'P' and sequencial_romaneio = :sequencial_romaneio",
          {{"sequencial_romaneio", romaneio}});
    if (layout == "X") {
      m->vForm = "Faturamento";
      m->btnCorrige->SetVisible(false);
      m->btnCancela->SetLeft(81);
    }
    m->ShowModal();
  }
  AtualizaListaRomaneios(atual);
  return romaneio;
}

void TF_Faturamento::b_ordem_entregaClick() {
  Timer1->SetEnabled(false);
  auto* parametros = Create<TF_Faturamento_Impressao_Parametros>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{parametros};
  for (TControl* c : std::initializer_list<TControl*>{
           parametros->Label3, parametros->Label4, parametros->Label5, parametros->Label6,
           parametros->boleto_1, parametros->boleto_2, parametros->b_banco,
           parametros->CurrencyEdit1, parametros->rgTipoImpressao})
    c->SetVisible(false);
  if (parametros->ShowModal() != mrOk) {
    if (Parametro("PESQUISA_AUTOMATICA_ROMANEIO") == "1") Timer1->SetEnabled(true);
    return;
  }
  data::TDatabase& db = Database1();
  if (MarcaNotasOrdemEntrega(db, static_cast<std::int64_t>(parametros->Romaneio_Inicial->Value()),
                             static_cast<std::int64_t>(parametros->Romaneio_Final->Value())) == 0) {
    MessageDlg("Não há ordens de entrega a serem impressas !", mtInformation, {mbOK});
    return;
  }
  print::TMemoryPipeline linhas = LinhasOrdemEntrega(db);
  print::TReport relatorio = RelatorioOrdemEntrega(linhas);
  VisualizaRelatorio(relatorio);
  if (Parametro("PESQUISA_AUTOMATICA_ROMANEIO") == "1") Timer1->SetEnabled(true);
}

void TF_Faturamento::b_PedidosClick() {
  int marcados = QtdeRomaneiosSelecionados();
  if (marcados == 0) Para({tmAviso, "", "Não foi selecionado um romaneio para exibir os pedidos."});
  if (marcados > 1)
    Para({tmAviso, "", "É permitido selecionar apenas 1 romaneio para exibir os pedidos ."});
  std::int64_t romaneio = 0;
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() != 1) continue;
    romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
    break;
  }
  Timer1->SetEnabled(false);
  MostraDetalheRomaneio(this, romaneio);
  if (Parametro("PESQUISA_AUTOMATICA_ROMANEIO") == "1") Timer1->SetEnabled(true);
}

bool TF_Faturamento::faturar() {
  Timer1->SetEnabled(false);
  auto campo = [this](const char* nome) { return Q_Romaneio->FieldByName(nome); };
  std::int64_t romaneio = campo("SEQUENCIAL_ROMANEIO")->AsInteger();
  std::string numero = std::to_string(romaneio);

  // Exported quantities must be what is billed.
  Q_ItemPedidoExportacao->Close();
  Q_ItemPedidoExportacao->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  Q_ItemPedidoExportacao->Open();
  for (; !Q_ItemPedidoExportacao->Eof(); Q_ItemPedidoExportacao->Next()) {
    data::TQuery& e = *Q_ItemPedidoExportacao;
    std::string descricao = e.FieldByName("DESCRICAO_PRODUTO")->AsString();
    Q_ValidaPedidoSemLeitor->Close();
    Q_ValidaPedidoSemLeitor->ParamByName("sequencial_pedido")
        ->SetValue(e.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    Q_ValidaPedidoSemLeitor->ParamByName("sequencial_produto")
        ->SetValue(e.FieldByName("SEQUENCIAL_PRODUTO")->Value());
    Q_ValidaPedidoSemLeitor->Open();
    if (Q_ValidaPedidoSemLeitor->IsEmpty())
      Para({tmAviso, "",
            "ATENÇÃO! Produto : " + descricao + ", não encontrato para o Faturamento!"});
    double peso = Q_ValidaPedidoSemLeitor->FieldByName("QUANTIDADE_PESO")->AsFloat();
    double exportada = e.FieldByName("QUANTIDADE_EXPORTADA")->AsFloat();
    if (rtl::RoundDecimal(peso, 3) != rtl::RoundDecimal(exportada, 3))
      Para({tmAviso, "",
            "ATENÇÃO! O produto: " + descricao + ", possui a quantidade a faturar de ( " +
                rtl::FloatToStr(peso) + " ) e a quantidade exportada de ( " +
                rtl::FloatToStr(exportada) + " ) !"});
  }

  if (Parametro("FECHAMENTO_FRETE_FATURAMENTO") == "1") {
    if (FreteSemValor(romaneio))
      Para({tmAviso, "", "ATENÇÃO! Valor do Frete não informado no Romaneio."});
    if (campo("CODIGO_MODALIDADE_FRETE")->AsInteger() == 0 &&
        campo("DATA_FECHAMENTO_FRETE")->IsNull())
      Para({tmAviso, "",
            "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o "
            "faturamento do Romaneio: " +
                numero});
  }

  bool frigorifico =
      FrigorificoOuSaboaria(RamoAtividadeEmpresa(campo("CODIGO_EMPRESA")->AsInteger()));
  bool distribuicaoAutomatica = Parametro("DISTRIBUICAO_ZAVARUDI") == "A";
  bool zavarudi = campo("ZAVARUDI")->AsInteger() > 0;
  bool distribuir = campo("DISTRIBUIR")->AsString() == "C";
  if (distribuicaoAutomatica && (zavarudi || (distribuir && frigorifico))) {
    Q_Distribuicao->Close();
    Q_Distribuicao->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
    Q_Distribuicao->Open();
    if (Q_Distribuicao->IsEmpty()) {
      ShowMessage("É necessário fazer a distribuição! ");
      rtl::Abort();
    }
  }

  if (rtl::StrToIntDef(Parametro("DESABILITAR_PESAGEM_BALANCAO"), 0) == 0) {
    if (campo("ID_PESAGEM")->IsNull() && campo("OBRIGA_CONFERENCIA_PESAGEM")->AsInteger() > 0)
      Para({tmErro, "",
            "Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe "
            "a pesagem para continuar com o faturamento!"});
    if (!campo("ID_PESAGEM")->IsNull()) {
      std::int64_t pesagem = campo("ID_PESAGEM")->AsInteger();
      if (std::optional<std::string> dia = PesagemSemPesoBruto(pesagem))
        Para({tmAviso, "",
              "ATENÇÃO! A Pesagem número " + std::to_string(pesagem) + " do dia " + *dia +
                  " não possui \"Peso Bruto\" informado!"});
    }
  }

  // The weight difference is stored (and committed) whether or not the run goes on.
  Q_Pesagem->Close();
  Q_Pesagem->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  Q_Pesagem->Open();
  if (!Q_Pesagem->IsEmpty() && !Q_Pesagem->FieldByName("ID_PESAGEM")->IsNull()) {
    std::int64_t pesagem = Q_Pesagem->FieldByName("ID_PESAGEM")->AsInteger();
    auto limite = [this](const char* coluna) {
      return Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                 ? Q_Parametros->FieldByName(coluna)->AsFloat()
                 : 0.0;
    };
    double maximo = limite("PESO_MAXIMO_BALANCAO");
    double minimo = limite("PESO_MINIMO_BALANCAO");
    for (data::TQuery* q : {Q_PesoRomaneios, Q_PesoTipoFrota}) {
      q->Close();
      q->ParamByName("ID_PESAGEM")->SetAsInteger(pesagem);
      q->Open();
    }
    if (!Q_PesoTipoFrota->IsEmpty()) {
      maximo = Q_PesoTipoFrota->FieldByName("PESO_MAXIMO_FROTA_BALANCAO")->AsFloat();
      minimo = Q_PesoTipoFrota->FieldByName("PESO_MINIMO_FROTA_BALANCAO")->AsFloat();
    }
    double diferenca =
        rtl::RoundDecimal(Q_Pesagem->FieldByName("PESO_LIQUIDO_PESAGEM")->AsFloat() -
                              Q_PesoRomaneios->FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat(),
                          3);
    bool fora = diferenca > maximo || diferenca < -minimo;
    GravaDiferencaPeso(fora ? diferenca : 0, static_cast<double>(pesagem));
  }
  TLiberacaoPeso liberacao = LeLiberacaoPeso(romaneio);
  if (liberacao.Diferenca != 0 && liberacao.TemPesagem && !liberacao.Liberado) {
    if (!VerificaPesoDisponivel()) Para({tmAviso, "", kSemVerificaPeso});
    TForm* verifica = CriaVerificaPeso();
    TModalResult resultado = mrNone;
    try {
      resultado = verifica->ShowModal();
    } catch (...) {
      verifica->Free();
      F_VerificaPeso = nullptr;
      throw;
    }
    verifica->Free();
    F_VerificaPeso = nullptr;
    if (resultado != mrOk) rtl::Abort();
  }

  TContagemPedidos pedidos = ContaPedidosPendentes(romaneio);
  if (pedidos.Total == pedidos.Pendentes) {
    MessageDlg(
        "Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é "
        "necessário que haja pelo menos um pedido Aprovado.",
        mtWarning, {mbOK});
    return false;
  }

  // Steps that need windows not built yet refuse the load before anything is written.
  bool linhaDigitavel = Parametro("INCLUIR_LINHA_DIGITAVEL_DANFE") == "1";
  const std::int64_t quantidadeBoletos = campo("QUANTIDADE_BOLETOS")->AsInteger();
  auto distribuiRomaneio = [&] {
    if (!frigorifico) return false;
    Q_ValidaRomaneio->Close();
    Q_ValidaRomaneio->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
    Q_ValidaRomaneio->Open();
    return zavarudi || distribuir || Q_ValidaRomaneio->FieldByName("DISTRIBUIR")->AsString() == "C";
  };

  if (MessageDlg("Confirma a geração do Faturamento ?", mtInformation, mbYesNo) != mrYes)
    return false;

  rtl::TDateTime data = DataFaturamento();
  std::int64_t empresa = campo("CODIGO_EMPRESA")->AsInteger();
  data::TDatabase& db = Database1();
  const rtl::TDateTime listaDe = Q_Romaneio->ParamByName("DATA_INICIAL")->AsDateTime();
  const rtl::TDateTime listaAte = Q_Romaneio->ParamByName("DATA_FINAL")->AsDateTime();
  if (!db.InTransaction()) db.StartTransaction();
  try {
    // Another workstation may have billed the load since the list was read: its situation is
    // read again under the load's lock, and a load no longer ready is refused, nothing written.
    if (!TravaRomaneio(romaneio) ||
        SituacaoRomaneio(romaneio, listaDe, listaAte) != kRomaneioApto) {
      db.Rollback();
      Para({tmAviso, "", kRomaneioNaoApto});
    }
    LblMensagem->SetVisible(linhaDigitavel);
    LblMensagem->SetCaption("Gerando o Faturamento...");
    Application->ProcessMessages();
    std::vector<std::int64_t> romaneios =
        frigorifico ? RomaneioEFilhos(romaneio) : std::vector<std::int64_t>{romaneio};
    for (std::int64_t r : romaneios) {
      if (frigorifico)
        GeraFaturamento(r, data);
      else
        GeraFaturamento(r);
    }
    Q_ContaTipoParametroCR->Close();
    Q_ContaTipoParametroCR->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
    Q_ContaTipoParametroCR->Open();
    if (Q_ContaTipoParametroCR->FieldByName("QUANTIDADE_CONTAS")->AsInteger() <= 0 &&
        linhaDigitavel && quantidadeBoletos > 0) {
      LblMensagem->SetCaption("Atualizando Linha Digitável...");
      LblMensagem->SetCaption("Gerando Boleto para os Títulos do Romaneio " + numero + " ...");
      Application->ProcessMessages();
      GeraBoletosRomaneio(true, static_cast<double>(romaneio));
      AtualizaLinhaDigitavel(romaneio, empresa);
    }
    AtualizaNumeroTitulos(romaneio);
    if (distribuiRomaneio() && distribuicaoAutomatica) {
      // One invoice per distribution of the load's orders, made by the database.
      distribuido = true;
      data::TQuery zavarudi(&db);
      zavarudi.SetSQLText(
          "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZAVARUDI(:sequencial_romaneio, :data); END;");
      zavarudi.ParamByName("sequencial_romaneio")->SetAsInteger(romaneio);
      zavarudi.ParamByName("data")->SetAsDateTime(data);
      zavarudi.ExecSQL();
      AtualizaNumeroTitulosZavarudi(romaneio);
    } else if (distribuiRomaneio()) {
      if (MessageDlg("Deseja distribuir?", mtConfirmation, mbYesNo) == mrYes) {
        distribuido = true;
        // The invoices built by hand belong to this run: its commit keeps them, its rollback
        // removes them.
        db.HoldTransaction(true);
        struct Solta {
          data::TDatabase& db;
          ~Solta() { db.HoldTransaction(false); }
        } solta{db};
        F_Gera_Nota_Saida = Create<TF_Gera_Nota_Saida>(this);
        struct Libera {
          ~Libera() {
            F_Gera_Nota_Saida->Free();
            F_Gera_Nota_Saida = nullptr;
          }
        } libera;
        F_Gera_Nota_Saida->Carga = CargaNota();
        F_Gera_Nota_Saida->ShowModal();
      } else {
        distribuido = false;
      }
    }
    if (GeraMDFeAutomatico(static_cast<double>(empresa)))
      for (std::int64_t r : romaneios) GeraMDFeRomaneio(r);
    NotificaWebhookFaturamento(numero, "I");
    if (db.InTransaction()) db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  LblMensagem->SetCaption("Processamento Concluído!");
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  LblMensagem->SetVisible(false);
  Q_Romaneio->Close();
  Q_Romaneio->Open();
  return true;
}

bool TF_Faturamento::FaturaAntecipadoSeApto(std::int64_t romaneio, double nota) {
  // As in the run: the load is read again under its lock, and one another workstation billed
  // since the list was read is left alone. A load released for billing stays ready in the list
  // after an advance billing (it has no invoice of its own): its orders tell.
  const rtl::TDateTime de = Q_Romaneio->ParamByName("DATA_INICIAL")->AsDateTime();
  const rtl::TDateTime ate = Q_Romaneio->ParamByName("DATA_FINAL")->AsDateTime();
  bool apto = false;
  EmTransacao([&] {
    apto = TravaRomaneio(romaneio) && SituacaoRomaneio(romaneio, de, ate) == kRomaneioApto &&
           ValorConsulta("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO"
                         " WHERE SEQUENCIAL_ROMANEIO = :R AND SITUACAO = 'A'",
                         {{"R", rtl::Variant(romaneio)}})
                   .AsInteger() > 0;
    if (!apto) return;
    ExecutaComando(
        "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO,"
        " :NOTA_ANTECIPADA); END;",
        {{"SEQUENCIAL_ROMANEIO", rtl::Variant(romaneio)}, {"NOTA_ANTECIPADA", rtl::Variant(nota)}});
  });
  return apto;
}

void TF_Faturamento::faturamentoAntecipado() {
  auto* escolha = Create<TF_FaturamentoAntecipadoContainer>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{escolha};
  escolha->Romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  escolha->txtEmpresa->SetCaption(
      NomeEmpresa(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsInteger()));
  if (escolha->ShowModal() != mrOk) return;
  if (escolha->SequencialNotaFiscalAntecipada == 0)
    MessageDlg("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado.",
               mtError, {mbOK});
  else if (!FaturaAntecipadoSeApto(escolha->Romaneio, escolha->SequencialNotaFiscalAntecipada)) {
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    Para({tmAviso, "", kRomaneioNaoApto});
  }
  Q_Romaneio->Close();
  Q_Romaneio->Open();
}

int TF_Faturamento::UtilizaICMSSTRet(double ARomaneio) {
  return static_cast<int>(::UtilizaICMSSTRet(static_cast<std::int64_t>(ARomaneio)));
}

bool TF_Faturamento::VerificaICMSRetido(double ASequencial) {
  return ::VerificaICMSRetido(static_cast<std::int64_t>(ASequencial),
                              static_cast<double>(EmpresaEscolhida()),
                              [this](std::int64_t produto) { return RetornaMaterial(produto); });
}

bool TF_Faturamento::ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa) {
  return ::ExisteQtdSuficiente(AQtd, AMaterial, AEmpresa);
}

void TF_Faturamento::GeraLogZelta(double romaneio) {
  rtl::Variant ativa = LeConfiguracao("ativa_log_auditoria");
  if (ativa.IsNull() || ativa.AsInteger() != 0) return;
  Q_Log_Zelta->ParamByName("FORM")->SetValue(rtl::Variant(std::string("F_Faturamento")));
  Q_Log_Zelta->ParamByName("ACTION")->SetValue(rtl::Variant(std::string("Insert")));
  Q_Log_Zelta->ParamByName("OBSERVACAO")
      ->SetValue(rtl::Variant(
          "SEQUENCIAL_ROMANEIO " + rtl::FloatToStr(romaneio) +
          " - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi "
          "encontrado quantidade suficiente de alguns produtos nas Notas de Entrada."));
  for (const char* nulo : {"CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL"})
    Q_Log_Zelta->ParamByName(nulo)->SetValue(rtl::Variant());
  Q_Log_Zelta->ExecSQL();
}

void TF_Faturamento::GravaDiferencaPeso(double diferenca, double idPesagem) {
  ::GravaDiferencaPeso(diferenca, static_cast<std::int64_t>(idPesagem));
}

void TF_Faturamento::GeraArquivosFaturamento(double romaneio) {
  data::TQuery arquivos(&Database1());
  AbreArquivosFaturamento(arquivos, static_cast<std::int64_t>(romaneio));
  for (; !arquivos.Eof(); arquivos.Next())
    ExecutaImpressao(TOrigemImpressao::ArquivoFaturamento,
                     rtl::Trim(arquivos.FieldByName("COMANDO")->AsString()),
                     static_cast<data::TQuery*>(&arquivos));
}

void TF_Faturamento::LimpaEnvioArquivoFaturamento(double romaneio) {
  ::LimpaEnvioArquivoFaturamento(static_cast<std::int64_t>(romaneio));
}

bool TF_Faturamento::GeraMDFeAutomatico(double codigoEmpresa) {
  return ::GeraMDFeAutomatico(codigoEmpresa);
}

void TF_Faturamento::GeraBoletosRomaneio(bool somenteLinhaDigitavel, double romaneio) {
  GeraBoletosNotasRomaneio(*Q_Notas, *Q_Documentos_Financeiros, somenteLinhaDigitavel,
                           static_cast<std::int64_t>(romaneio));
}

bool TF_Faturamento::BoletosHomologadosRomaneio() {
  return BoletosHomologadosNotas();
}

bool TF_Faturamento::PossuiReclassificacao(double romaneio) {
  return ::PossuiReclassificacao(romaneio);
}

void TF_Faturamento::NotificaWebhookFaturamento(const std::string& romaneio,
                                                const std::string& operacao) {
  if (!PossuiReclassificacao(TextoParaValor(romaneio, 0)) ||
      !RecursoIntegracaoHabilitado("QuorvexWebhooks", "Reclassificacao"))
    return;
  try {
    TReclassificacao reclassificacao;
    std::string resultado = reclassificacao.Post_Reclassificacao(romaneio, operacao, "FAT", "N");
    if (resultado != "OK") throw rtl::Exception(resultado);
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Erro ao comunicar com o WebHooks \r") + e.what());
  }
}

// ------------------------------------------------------------------ list row validation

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

// ------------------------------------------------------------------ expedition tab

void TF_Faturamento::LimpaExpedicao() {
  Q_Pedido->Close();
  Q_Item_Pedido->Close();
}

void TF_Faturamento::LocalizaPedidoExpedicao() {
  auto para = [this](const std::string& texto) {
    MessageDlg(texto, mtWarning, {mbOK});
    LimpaExpedicao();
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
    rtl::Abort();
  };
  std::string numero = rtl::Trim(edtPedidoExpedicao->Text());
  if (numero.empty()) para("Informe o número do pedido!");
  Q_Pedido->Close();
  Q_Pedido->ParamByName("CODIGO_EMPRESA")->SetAsInteger(EmpresaEscolhida());
  Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(rtl::StrToInt(numero));
  Q_Pedido->Open();
  if (Q_Pedido->IsEmpty()) para("Pedido não encontrado!");
  TSituacaoExpedicao s = SituacaoExpedicao(*Q_Pedido);
  if (s.Recusa) para(*s.Recusa);
  if (s.Pergunta && MessageDlg(*s.Pergunta, mtConfirmation, mbYesNo) != mrYes) {
    LimpaExpedicao();
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
    rtl::Abort();
  }
  FocaColunaExpedicao("QUANTIDADE_EXPEDIDO");
}

void TF_Faturamento::FocaColunaExpedicao(const char* campo) {
  if (cxGridExpedicao->CanFocus()) cxGridExpedicao->SetFocus();
  (void)campo;  // the grid keeps no focused column of its own
}

bool TF_Faturamento::ItemExpedicaoBeforePost(data::TDataSet& item) {
  std::optional<TRecusaItem> recusa = ValidaItemExpedicao(item);
  if (!recusa) return true;
  MessageDlg(recusa->Mensagem, mtWarning, {mbOK});
  FocaColunaExpedicao(recusa->Campo.c_str());
  return false;
}

void TF_Faturamento::AtualizaTotaisExpedicao() {
  if (!Q_Item_Pedido->Active()) {
    lblTotaisExpedicao->SetCaption("");
    return;
  }
  viewPedidoExpedicao->Invalidate();
  double peso = viewPedidoExpedicao->FooterSummaryValue(0).AsFloat();
  double quantidade = viewPedidoExpedicao->FooterSummaryValue(1).AsFloat();
  lblTotaisExpedicao->SetCaption("Expedido:  Peso " + rtl::FormatFloat("###,###,##0.000", peso) +
                                 "    Quantidade " + rtl::FormatFloat("###,###,##0", quantidade));
}

void TF_Faturamento::btnConcluirExpedicaoClick(TObject*) {
  if (MessageDlg("Deseja concluir a expedição do pedido?", mtConfirmation, mbYesNo) != mrYes)
    return;
  data::TDatabase& db = Database1();
  try {
    ConcluiExpedicao(Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    if (db.InTransaction()) db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  AtualizaControleData();
  AtualizaPainel();
  LimpaExpedicao();
  edtPedidoExpedicao->SetText("");
  if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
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
    // The clients' registration at the tax authority is checked by the document-manager
    // server's expedition check, which is not part of this version.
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
