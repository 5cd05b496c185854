#include "manifests/list/U_Romaneio.h"

#include <string>

#include "frame/EstilosGrade.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "manifests/list/ConsultasRomaneio.h"
#include "manifests/list/Romaneio.h"
#include "manifests/LinhasAlteradas.h"
#include "manifests/list/U_InformaMotivoCancelamento.h"
#include "manifests/integrations/U_RomaneioArquivoExpedicao.h"
#include "manifests/list/U_Romaneio_Legenda.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Romaneio* F_Romaneio = nullptr;

vcl::TForm* CriaRomaneio(vcl::TComponent* owner) {
  return Create<TF_Romaneio>(owner);
}

namespace {

TLabel* Rotulo(TForm* dono, TWinControl* pai, const std::string& nome, const std::string& texto,
               int x, int y, int largura) {
  auto* l = new TLabel(dono);
  l->SetName(nome);
  l->SetParent(pai);
  l->SetCaption(texto);
  l->SetBounds(x, y, largura, 16);
  return l;
}

TcxDateEdit* EditData(TForm* dono, TWinControl* pai, const std::string& nome, int x, int y) {
  auto* d = new TcxDateEdit(dono);
  d->SetName(nome);
  d->SetParent(pai);
  d->SetBounds(x, y, 100, 22);
  return d;
}

}  // namespace

TcxGridDBColumn* TF_Romaneio::NovaColuna(TcxGridDBTableView* view, const std::string& campo,
                                         const std::string& titulo, bool visivel) {
  TcxGridDBColumn* c = view->CreateColumn();
  c->FieldName = campo;
  c->Caption = titulo;
  c->Width = 0;
  c->Editing = false;
  if (!visivel) c->SetVisible(false);
  return c;
}

TcxGridDBColumn* TF_Romaneio::NovaColunaNumero(TcxGridDBTableView* view, const std::string& campo,
                                               const std::string& titulo, bool visivel) {
  TcxGridDBColumn* c = NovaColuna(view, campo, titulo, visivel);
  c->Alignment = taRightJustify;
  return c;
}

TF_Romaneio::TF_Romaneio(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  F_Romaneio = this;
  SetName("F_Romaneio");
  SetCaption("Romaneios");
  SetBorderStyle(bsSizeable);
  SetWindowState(wsMaximized);
  SetBounds(0, 0, 1280, 720);

  // The tool strip: "&Cancelar" is the base's delete button; this window's own buttons go
  // between it and "&Imprime"; the filter is not offered.
  MudaLegendaBotao(B_Exclui, "&Cancelar");
  B_Exclui->SetHint("Cancela o Romaneio");
  Exclui1->SetCaption("&Cancelar");
  B_Filtro->SetVisible(false);
  Filtro1->SetVisible(false);
  B_Localiza =
      NovoBotaoFerramenta(this, ToolBar1, "B_Localiza", "&Localiza", "Localiza um registro");
  B_Legenda = NovoBotaoFerramenta(this, ToolBar1, "B_Legenda", "&Legenda", "Legenda das cores");
  B_ArquivoExpedicao = NovoBotaoFerramenta(this, ToolBar1, "B_ArquivoExpedicao",
                                           "A&rquivo Expedição", "Arquivo de Expedição");
  for (TSpeedButton* b : {B_Localiza, B_Legenda, B_ArquivoExpedicao}) b->SetLeft(B_Print->Left());
  B_Print->SetEnabled(true);
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  B_Legenda->OnClick = [this](TObject* s) { B_LegendaClick(s); };
  B_ArquivoExpedicao->OnClick = [this](TObject* s) { B_ArquivoExpedicaoClick(s); };

  MontaLista();
  MontaPlanejamento();
  AplicaFolhasEstilos(*this);
  PageControl1->SetActivePage(tsRomaneios);
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  MainTable = Q_Romaneio;
  CriaDetalhe();
}

TF_Romaneio::~TF_Romaneio() {
  if (F_Romaneio == this) F_Romaneio = nullptr;
}

void TF_Romaneio::MontaLista() {
  Panel_Empresa = new TPanel(this);
  Panel_Empresa->SetName("Panel_Empresa");
  Panel_Empresa->SetParent(this);
  Panel_Empresa->SetAlign(alTop);
  Panel_Empresa->SetHeight(38);
  Panel_Empresa->SetBevelOuter(bvNone);
  Panel_Empresa->SetCaption("");
  Label_Empresa = Rotulo(this, Panel_Empresa, "Label_Empresa", "Empresa", 10, 11, 60);
  Q_Empresa = Own<data::TQuery>(this, "Q_Empresa", "TQuery", &Database1());
  Q_Empresa->SetSQLText(kSqlEmpresas);
  DS_Empresa = Own<data::TDataSource>(this, "DS_Empresa", "TDataSource");
  DS_Empresa->SetDataSet(Q_Empresa);
  combo_empresas = new TDBLookupComboBox(this);
  combo_empresas->SetName("combo_empresas");
  combo_empresas->SetParent(Panel_Empresa);
  combo_empresas->SetBounds(70, 8, 420, 22);
  combo_empresas->KeyField = "CODIGO_EMPRESA";
  combo_empresas->ListField = "RAZAO_SOCIAL";
  combo_empresas->SetListSource(DS_Empresa);
  combo_empresas->OnCloseUp = [this](TObject* s) { combo_empresasCloseUp(s); };

  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetAlign(alClient);
  tsRomaneios = new TTabSheet(this);
  tsRomaneios->SetName("tsRomaneios");
  tsRomaneios->SetPageControl(PageControl1);
  tsRomaneios->SetCaption("Romaneios");
  tsPlanejamento = new TTabSheet(this);
  tsPlanejamento->SetName("tsPlanejamento");
  tsPlanejamento->SetPageControl(PageControl1);
  tsPlanejamento->SetCaption("Planejamento do Dia");

  Panel_Filtros = new TPanel(this);
  Panel_Filtros->SetName("Panel_Filtros");
  Panel_Filtros->SetParent(tsRomaneios);
  Panel_Filtros->SetAlign(alTop);
  Panel_Filtros->SetHeight(38);
  Panel_Filtros->SetBevelOuter(bvNone);
  Panel_Filtros->SetCaption("");
  Label_Periodo = Rotulo(this, Panel_Filtros, "Label_Periodo", "Periodo", 10, 11, 50);
  AdrockDateTimeEdit1 = EditData(this, Panel_Filtros, "AdrockDateTimeEdit1", 62, 8);
  Label_PeriodoA = Rotulo(this, Panel_Filtros, "Label_PeriodoA", "a", 168, 11, 12);
  AdrockDateTimeEdit2 = EditData(this, Panel_Filtros, "AdrockDateTimeEdit2", 182, 8);
  Label_Romaneio = Rotulo(this, Panel_Filtros, "Label_Romaneio", "Romaneio", 304, 11, 64);
  NumEdit1 = new TNumEdit(this);
  NumEdit1->SetName("NumEdit1");
  NumEdit1->SetParent(Panel_Filtros);
  NumEdit1->SetDecimals(0);
  NumEdit1->SetShowSeparator(false);
  NumEdit1->SetBounds(370, 8, 90, 22);
  NumEdit1->SetValue(0);
  NumEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
  // Wide enough for either caption the rows give it, so the buttons after it stay put.
  MudaLegendaBotao(B_Altera, "&Detalhes");
  MudaLegendaBotao(B_Altera, "&Altera");
  b_Romaneio = new TSpeedButton(this);
  b_Romaneio->SetName("b_Romaneio");
  b_Romaneio->SetParent(Panel_Filtros);
  b_Romaneio->SetBounds(462, 7, 26, 24);
  b_Romaneio->SetGlyph(TStockGlyph::Find);
  b_Romaneio->SetHint("Pesquisa um romaneio (F3)");
  b_Romaneio->SetShowHint(true);
  b_Romaneio->OnClick = [this](TObject* s) { b_RomaneioClick(s); };
  RB_Ativos = new TRadioButton(this);
  RB_Ativos->SetName("RB_Ativos");
  RB_Ativos->SetParent(Panel_Filtros);
  RB_Ativos->SetCaption("Ativos");
  RB_Ativos->SetBounds(512, 10, 70, 20);
  RB_Ativos->SetChecked(true);
  RB_Cancelados = new TRadioButton(this);
  RB_Cancelados->SetName("RB_Cancelados");
  RB_Cancelados->SetParent(Panel_Filtros);
  RB_Cancelados->SetCaption("Cancelados");
  RB_Cancelados->SetBounds(586, 10, 100, 20);
  RB_Ativos->OnClick = [this](TObject* s) { RB_AtivosClick(s); };
  RB_Cancelados->OnClick = [this](TObject* s) { RB_CanceladosClick(s); };

  Q_Romaneio = Own<data::TQuery>(this, "Q_Romaneio", "TQuery", &Database1());
  MontaConsultaRomaneios(*Q_Romaneio);
  U_Romaneio = Own<data::TUpdateSQL>(this, "U_Romaneio", "TUpdateSQL");
  U_Romaneio->SetInsertSQL(rtl::TStringList{kSqlRomaneioInsere});
  U_Romaneio->SetModifySQL(rtl::TStringList{kSqlRomaneioAltera});
  U_Romaneio->SetDeleteSQL(rtl::TStringList{kSqlRomaneioExclui});
  Q_Romaneio->SetCachedUpdates(true);
  Q_Romaneio->SetUpdateObject(U_Romaneio);
  Q_Romaneio->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftInteger);
  Q_Romaneio->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(0);
  Q_Romaneio->ParamByName("DATA_INICIAL")->SetDataType(data::ftDate);
  Q_Romaneio->ParamByName("DATA_FINAL")->SetDataType(data::ftDate);
  Q_Romaneio->ParamByName("SITUACAO")->SetAsString("A");
  Q_Romaneio->AfterOpen = [this](data::TDataSet& d) { Q_RomaneioAfterOpen(d); };
  Q_Romaneio->AfterInsert = [this](data::TDataSet& d) { Q_RomaneioAfterInsert(d); };
  Q_Romaneio->AfterScroll = [this](data::TDataSet& d) { Q_RomaneioAfterScroll(d); };
  Q_Romaneio->BeforePost = [this](data::TDataSet& d) { Q_RomaneioBeforePost(d); };
  Q_Romaneio->BeforeDelete = [this](data::TDataSet& d) { Q_RomaneioBeforeDelete(d); };
  DS_Romaneio = Own<data::TDataSource>(this, "DS_Romaneio", "TDataSource");
  DS_Romaneio->SetDataSet(Q_Romaneio);

  grdRomaneioDBTableView1 = new TcxGridDBTableView(this);
  grdRomaneioDBTableView1->SetName("grdRomaneioDBTableView1");
  grdRomaneioDBTableView1->SetDataSource(DS_Romaneio);
  grdRomaneioDBTableView1->Editing = false;
  TcxGridDBTableView* v = grdRomaneioDBTableView1;
  NovaColunaNumero(v, "SEQUENCIAL_ROMANEIO", "Número");
  NovaColuna(v, "DATA", "Data");
  NovaColuna(v, "DATA_SAIDA", "Saída");
  NovaColunaNumero(v, "SEQUENCIAL_ROMANEIO_MESTRE", "Mestre");
  TcxGridDBColumn* transbordo = NovaColuna(v, "POSSUI_ROMANEIO_TRANSBORDO", "Transbordo");
  transbordo->CheckBox = true;
  NovaColunaNumero(v, "SEQUENCIAL_TRANSPORTADORA", "Transportadora");
  NovaColuna(v, "RAZAO_SOCIAL_TRANSPORTADORA", "Razão Social");
  NovaColuna(v, "PLACA_VEICULO", "Placa Veículo");
  grdRomaneioDBTableView1SITUACAO_INTEGRACAO = NovaColuna(v, "SITUACAO_INTEGRACAO", "Integração");
  grdRomaneioDBTableView1SITUACAO_SAFETRACE = NovaColuna(v, "SITUACAO_SAFETRACE", "Safe Trace");
  NovaColuna(v, "MOTORISTA_NOME", "Motorista");
  NovaColuna(v, "FRETE", "Frete");
  NovaColuna(v, "DATA_REMESSA", "Remessa");
  NovaColuna(v, "EMBARCACAO", "Embarcação");
  NovaColuna(v, "OBS_CARGA", "Observação");
  // Hidden, but the listing prints them with the rest.
  NovaColuna(v, "SEQUENCIAL_NOTA_SAIDA", "Faturado", false);
  NovaColuna(v, "LIBERADO", "Liberado", false);
  v->OnCustomDrawCell = [this](TcxGridDBTableView* s, TcxGridDBColumn* c, bool sel,
                               TCellStyle& st) {
    grdRomaneioDBTableView1CustomDrawCell(s, c, sel, st);
  };
  v->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    grdRomaneioDBTableView1DblClick(grdRomaneio);
  };
  grdRomaneio = new TcxGrid(this);
  grdRomaneio->SetName("grdRomaneio");
  grdRomaneio->SetParent(tsRomaneios);
  grdRomaneio->SetAlign(alClient);
  grdRomaneio->SetActiveView(v);
}

rtl::Variant TF_Romaneio::EmpresaEscolhida() const {
  return combo_empresas->KeyValue();
}

// ------------------------------------------------------------------ the list

void TF_Romaneio::FormShow(TObject* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  Selecionando = false;
  Q_Empresa->Close();
  Q_Empresa->Open();
  combo_empresas->RefreshList();
  combo_empresas->SetKeyValue(EmpresaAtual());
  Q_Empresa->Locate("CODIGO_EMPRESA", EmpresaEscolhida());
  rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  AdrockDateTimeEdit1->SetDate(hoje);
  AdrockDateTimeEdit2->SetDate(hoje);
  B_LocalizaClick(B_Localiza);
  AtualizaColunasIntegracao();
  PageControl1->SetActivePage(tsRomaneios);
  cbJanela->SetChecked(false);
}

void TF_Romaneio::AtualizaColunasIntegracao() {
  rtl::Variant empresa = EmpresaEscolhida();
  bool achou =
      Q_Empresa->Active() && !empresa.IsNull() && Q_Empresa->Locate("CODIGO_EMPRESA", empresa);
  auto valor = [&](const char* campo) {
    return achou ? Q_Empresa->FieldByName(campo)->Value() : rtl::Variant();
  };
  auto ligado = [&](const char* campo) {
    rtl::Variant v = valor(campo);
    return !v.IsNull() && v.AsInteger() == 1;
  };
  rtl::Variant titulo = valor("DESCRICAO_TITULO_INTEG");
  // A company that names no title keeps the column's own, so the listing, which prints every
  // column, never heads it with the field's name.
  const std::string nome = titulo.IsNull() ? "" : rtl::Trim(titulo.AsString());
  grdRomaneioDBTableView1SITUACAO_INTEGRACAO->Caption = nome.empty() ? "Integração" : nome;
  grdRomaneioDBTableView1SITUACAO_INTEGRACAO->SetVisible(ligado("UTILIZA_MONITORAMENTO_VIAGEM"));
  grdRomaneioDBTableView1SITUACAO_SAFETRACE->SetVisible(ligado("INTEGRA_SAFE_TRACE"));
  grdRomaneioDBTableView1->ColumnChanged();
}

void TF_Romaneio::B_LocalizaClick(TObject*) {
  AbreRomaneios();
  if (PageControl1->ActivePage() == tsPlanejamento) {
    CarregaSetoresEntrega();
    CarregaRomaneiosPlanejados();
    CarregaPedidosDisponiveis();
  }
}

void TF_Romaneio::AbreRomaneios() {
  Q_Romaneio->Close();
  Q_Romaneio->ParamByName("CODIGO_EMPRESA")->SetValue(EmpresaEscolhida());
  Q_Romaneio->ParamByName("DATA_INICIAL")->SetAsDate(AdrockDateTimeEdit1->Date());
  Q_Romaneio->ParamByName("DATA_FINAL")->SetAsDate(AdrockDateTimeEdit2->Date());
  Q_Romaneio->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetAsInteger(static_cast<std::int64_t>(NumEdit1->Value()));
  Q_Romaneio->ParamByName("SITUACAO")->SetAsString(RB_Cancelados->Checked() ? "C" : "A");
  Q_Romaneio->Open();
}

void TF_Romaneio::RB_AtivosClick(TObject* Sender) {
  B_LocalizaClick(Sender);
}

void TF_Romaneio::RB_CanceladosClick(TObject* Sender) {
  B_LocalizaClick(Sender);
}

void TF_Romaneio::combo_empresasCloseUp(TObject*) {
  AtualizaColunasIntegracao();
}

void TF_Romaneio::b_RomaneioClick(TObject*) {
  if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
  data::TParams p;
  p.CreateParam(data::ftInteger, "CODIGO_EMPRESA")->SetValue(EmpresaEscolhida());
  p.CreateParam(data::ftDate, "DATA_INICIAL")->SetAsDate(AdrockDateTimeEdit1->Date());
  p.CreateParam(data::ftDate, "DATA_FINAL")->SetAsDate(AdrockDateTimeEdit2->Date());
  rtl::Variant r = F_PesquisaGlobal5->Open(kSqlPesquisaRomaneio, p, 1, 1, 1, pgWordSearch, "");
  if (!r.IsNull()) NumEdit1->SetValue(static_cast<long double>(r.AsInteger()));
}

void TF_Romaneio::NumEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_Romaneio->Enabled()) {
    Key = 0;
    b_Romaneio->Click();
  }
}

void TF_Romaneio::grdRomaneioDBTableView1DblClick(TObject* Sender) {
  if (B_Altera->Enabled()) B_AlteraClick(Sender);
}

void TF_Romaneio::B_LegendaClick(TObject*) {
  auto* legenda = Create<TF_Romaneio_Legenda>(Application);
  try {
    legenda->ShowModal();
  } catch (...) {
    legenda->Free();
    throw;
  }
  legenda->Free();
}

void TF_Romaneio::B_ArquivoExpedicaoClick(TObject*) {
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
  auto* arquivo = Create<TF_RomaneioArquivoExpedicao>(this);
  arquivo->Q_Romaneio = Q_Romaneio;
  try {
    arquivo->ShowModal();
  } catch (...) {
    arquivo->Free();
    throw;
  }
  arquivo->Free();
}

void TF_Romaneio::B_PrintClick(TObject* Sender) {
  cxGridTV = grdRomaneioDBTableView1;
  TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Romaneio::Q_RomaneioAfterOpen(data::TDataSet& DataSet) {
  DataSet.FieldByName("VALOR_FRETE")->SetDisplayFormat("##,##0.00");
  // An empty list has no row to scroll to: the toolbar follows the empty row.
  if (DataSet.IsEmpty()) EstadoBarraLinha();
}

void TF_Romaneio::Q_RomaneioAfterInsert(data::TDataSet& DataSet) {
  rtl::Variant empresa = EmpresaEscolhida();
  DataSet.FieldByName("CODIGO_EMPRESA")->SetValue(empresa);
  DataSet.FieldByName("EXPORTACAO")->SetAsInteger(0);
  DataSet.FieldByName("TIPO_TRANSPORTE")->SetAsString("PR");
  for (const char* campo : {"EXPEDIDO", "LIBERADO", "VALOR_FRETE", "POSSUI_ROMANEIO_TRANSBORDO"})
    DataSet.FieldByName(campo)->SetAsInteger(0);
  DataSet.FieldByName("LOCAL_EXPEDICAO")->SetAsString("L");
  DataSet.FieldByName("SITUACAO")->SetAsString("A");
  rtl::Variant frete =
      BuscaValor("ZELTA_VEN.PARAMETROS", "FRETE_PADRAO", "CODIGO_EMPRESA", empresa);
  // The default freight payer of the detail ("C") is no modality: such a company starts at 0.
  rtl::Variant modalidade(0LL);
  if (!frete.IsNull()) {
    try {
      modalidade = rtl::Variant(frete.AsInteger());
    } catch (const rtl::EConvertError&) {
    }
  }
  DataSet.FieldByName("CODIGO_MODALIDADE_FRETE")->SetValue(modalidade);
  DataSet.FieldByName("SEQUENCIAL_ROMANEIO")
      ->SetAsInteger(ProximoSequencial("ZELTA_VEN.SQ_ROMANEIO"));
  LiberadoNew = LiberadoOld = 0;
}

void TF_Romaneio::Q_RomaneioAfterScroll(data::TDataSet&) {
  EstadoBarraLinha();
}

void TF_Romaneio::EstadoBarraLinha() {
  auto texto = [this](const char* campo) {
    data::TField* f = Q_Romaneio->Active() ? Q_Romaneio->FindField(campo) : nullptr;
    return f && !f->IsNull() ? f->AsString() : std::string();
  };
  bool faturado = texto("SEQUENCIAL_NOTA_SAIDA") == "1";
  bool cancelado = texto("SITUACAO") == "C";
  bool aberto = !faturado && !cancelado;
  MudaLegendaBotao(B_Altera, aberto ? "&Altera" : "&Detalhes");
  B_Exclui->SetEnabled(aberto);
  Exclui1->SetEnabled(aberto);
}

void TF_Romaneio::Q_RomaneioBeforeDelete(data::TDataSet& DataSet) {
  std::int64_t romaneio = DataSet.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  auto advertencia = [](const std::string& texto) {
    Application->MessageBox(texto, ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
    rtl::Abort();
  };
  if (std::int64_t pedidos = PedidosDoRomaneio(romaneio); pedidos > 0)
    advertencia("Este romaneio possui " + std::to_string(pedidos) +
                " pedidos relacionados em sua carga!\rRemova esses pedidos da carga para excluir "
                "o romaneio.");
  if (std::int64_t certificados = CertificadosDoRomaneio(romaneio); certificados > 0)
    advertencia("Este romaneio possui " + std::to_string(certificados) +
                " certificados sanitários relacionados!\rRemova esses certificados sanitários "
                "para excluir o romaneio.");
}

void TF_Romaneio::grdRomaneioDBTableView1CustomDrawCell(TcxGridDBTableView*, TcxGridDBColumn*,
                                                        bool Selected, TCellStyle& Style) {
  auto texto = [this](const char* campo) {
    data::TField* f = Q_Romaneio->FindField(campo);
    return f && !f->IsNull() ? f->AsString() : std::string();
  };
  TCoresLinhaRomaneio cores =
      CoresLinhaRomaneio(texto("SEQUENCIAL_NOTA_SAIDA") == "1", texto("LIBERADO") == "1",
                         texto("SITUACAO") == "C", Selected);
  Style.FontColor = cores.Texto;
  Style.Color = cores.Fundo;
}

// ------------------------------------------------------------------ cancellation

bool TF_Romaneio::PermiteCancelarRomaneio() {
  rtl::Variant empresa = EmpresaEscolhida();
  return !empresa.IsNull() && ::PermiteCancelarRomaneio(empresa.AsInteger());
}

bool TF_Romaneio::RomaneioSemPedidos(std::int64_t romaneio) {
  if (PedidosDoRomaneio(romaneio) == 0) return true;
  MessageDlg("Operação não permitida! O Romaneio " + std::to_string(romaneio) +
                 " possui Pedidos vinculados a ele!\rPor favor, utilize a opção de Remover "
                 "Pedidos do Romaneio e repita a operação!",
             mtError, {mbOK});
  rtl::Abort();
}

void TF_Romaneio::GravaCancelamentoRomaneio(std::int64_t motivo, std::int64_t romaneio) {
  bool cancelou = false;
  try {
    cancelou = CancelaRomaneio(motivo, romaneio);
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Houve um problema ao cancelar o Romaneio! Erro: ") + e.what(), mtError,
               {mbOK});
    rtl::Abort();
  }
  if (cancelou) return;
  // Changed by another clerk since the check: orders put on it, or cancelled already.
  RomaneioSemPedidos(romaneio);
  RecusaRomaneioAlterado(romaneio);
}

void TF_Romaneio::B_ExcluiClick(TObject*) {
  // The menu's shortcut reaches here too: a billed or cancelled manifest stays as it is.
  if (!B_Exclui->Enabled()) return;
  LocalizaRomaneioPlanejado();
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) {
    MessageDlg("Selecione um registro para Cancelar!", mtError, {mbOK});
    rtl::Abort();
  }
  if (!PermiteCancelarRomaneio()) {
    MessageDlg(
        "Usuário sem premissão para Cancelar Romaneios! Por favor, verifique as Permissões nos "
        "Parametros Comerciais!",
        mtError, {mbOK});
    rtl::Abort();
  }
  const std::int64_t romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  auto* dialogo = Create<TF_InformaMotivoCancelamento>(this);
  auto encerra = [&] {
    dialogo->Free();
    B_LocalizaClick(B_Localiza);
  };
  try {
    dialogo->SequencialRomaneio = romaneio;
    std::int64_t motivo = dialogo->MotivoCancelamento();
    if (dialogo->ModalResult() != mrOk) rtl::Abort();
    RomaneioSemPedidos(romaneio);
    if (motivo != 0) GravaCancelamentoRomaneio(motivo, romaneio);
  } catch (...) {
    encerra();
    throw;
  }
  encerra();
}

void TF_Romaneio::LocalizaRomaneioPlanejado() {
  if (PageControl1->ActivePage() != tsPlanejamento) return;
  if (!Q_RomaneioPlanejado->Active() || Q_RomaneioPlanejado->IsEmpty()) {
    MessageDlg("Selecione um romaneio para realizar esta operação!", mtError, {mbOK});
    rtl::Abort();
  }
  rtl::Variant romaneio = Q_RomaneioPlanejado->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  rtl::TDateTime data = rtl::DateOf(Q_RomaneioPlanejado->FieldByName("DATA")->AsDateTime());
  if (AdrockDateTimeEdit1->Date() > data) AdrockDateTimeEdit1->SetDate(data);
  if (AdrockDateTimeEdit2->Date() < data) AdrockDateTimeEdit2->SetDate(data);
  AbreRomaneios();
  if (!Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) {
    MessageDlg(
        "Romaneio não localizado! Por favor abra a aba Romaneios e altere o romaneio desejado por "
        "esta aba.",
        mtError, {mbOK});
    rtl::Abort();
  }
}
