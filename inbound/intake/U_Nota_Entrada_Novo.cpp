#include "inbound/intake/U_Nota_Entrada_Novo.h"

#include <algorithm>
#include <array>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/textexport/U_ExportaNFeTexto.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5Report.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/GravacaoNotaEntrada.h"
#include "inbound/intake/U_Nota_Entrada_ExportarXml.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Rotulo;

TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo = nullptr;
bool ImportandoXML = false;
bool vImportacaoAutomatica = false;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

// The parameters of the main query and their types, so that a parameter nobody set still
// binds as its column compares.
struct TParametro {
  const char* nome;
  data::TFieldType tipo;
};
constexpr TParametro kParametrosNotas[] = {
    {"CODIGO_EMPRESA", data::ftFloat}, {"ABERTA", data::ftString},
    {"DIVERGENTE", data::ftString},    {"ADVERTENCIA", data::ftString},
    {"CANCELADA", data::ftString},     {"DENEGADA", data::ftString},
    {"AG_ANALISE", data::ftString},    {"ANALISADO", data::ftString},
    {"FECHADA", data::ftString},       {"SEQUENCIAL_NOTA_ENTRADA", data::ftFloat},
    {"CHAVE", data::ftFloat},          {"DATA_INICIAL", data::ftDateTime},
    {"DATA_FINAL", data::ftDateTime},  {"ELIMINAR_FILTRO_DATA", data::ftInteger},
};

void Tipa(data::TQuery& q) {
  for (const TParametro& p : kParametrosNotas)
    if (data::TParam* par = q.Params().FindParam(p.nome)) par->SetDataType(p.tipo);
}

TCheckBox* Caixa(TForm* dono, TWinControl* pai, const char* nome, const char* legenda, int x, int y,
                 bool marcada) {
  auto* c = new TCheckBox(dono);
  c->SetName(nome);
  c->SetParent(pai);
  c->SetCaption(legenda);
  c->SetBounds(x, y, 118, 20);
  c->SetChecked(marcada);
  return c;
}

TDateTimePicker* Data(TForm* dono, TWinControl* pai, const char* nome, int x, int y) {
  auto* d = new TDateTimePicker(dono);
  d->SetName(nome);
  d->SetParent(pai);
  d->SetBounds(x, y, 110, 22);
  return d;
}

TcxGrid* Grade(TForm* dono, TWinControl* pai, const char* nome) {
  auto* g = new TcxGrid(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetAlign(alClient);
  return g;
}

void Informa(const std::string& texto) {
  Application->MessageBox(texto, "Informação", MB_ICONINFORMATION);
}

}  // namespace

// ------------------------------------------------------------------------------ layout

TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  SetName("F_Nota_Entrada_Novo");
  SetCaption("Notas Entrada");
  SetBounds(0, 0, 1240, 720);
  MontaConsultas();
  MontaFiltros();
  MontaAbas();
  MontaGradeNotas();
  LigaDestinados();
  LigaGeracaoNota();
  LigaMultiCTe();

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  // The strip's order, which the show lays out by tag.
  int tag = 0;
  for (TControl* c : std::vector<TControl*>{B_Novo, B_Altera, B_Exclui, Separador1, btnLocaliza,
                                            B_Filtro, B_Print, BtneDoc, Separador2, B_Sair})
    c->SetTag(tag++);
  // The NF-e text export of the current note (its own warning when the category prints none).
  B_Print->SetEnabled(true);
  Imprime1->SetVisible(false);
  Permisses1->SetVisible(false);
  TMenuItem* raiz = PopupMenu1->Items();
  ExecutaConsulta1 =
      NewItem(this, raiz, "ExecutaConsulta1", "Executa Consulta", TextToShortCut("F9"));
  eDoc1 = NewItem(this, raiz, "eDoc1", "eDoc", 0, [this](TObject* s) { BtneDocClick(s); });
  ImportaXML1 = NewItem(this, raiz, "ImportaXML1", "Importa XML", 0,
                        [this](TObject* s) { btnLocalizaClick(s); });
}

TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo() {
  if (F_Nota_Entrada_Novo == this) F_Nota_Entrada_Novo = nullptr;
}

void TF_Nota_Entrada_Novo::MontaConsultas() {
  auto consulta = [this](const char* nome, const std::string& sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_Nota_Entrada = consulta("Q_Nota_Entrada", notaentrada::SqlNotasEntrada());
  Tipa(*Q_Nota_Entrada);
  Upd_Nota_Entrada = Own<data::TUpdateSQL>(this, "Upd_Nota_Entrada", "TUpdateSQL");
  Upd_Nota_Entrada->SetInsertSQL(rtl::TStringList{notaentrada::SqlInsereNota()});
  Upd_Nota_Entrada->SetModifySQL(rtl::TStringList{notaentrada::SqlAlteraNota()});
  Upd_Nota_Entrada->SetDeleteSQL(rtl::TStringList{notaentrada::SqlExcluiNota()});
  Upd_Nota_Entrada->SetModifyNoRowMessage(notaentrada::kMsgNotaAlterada);
  Upd_Nota_Entrada->SetDeleteNoRowMessage(notaentrada::kMsgNotaAlterada);
  Q_Nota_Entrada->SetCachedUpdates(true);
  Q_Nota_Entrada->SetUpdateObject(Upd_Nota_Entrada);
  Q_Nota_Entrada->BeforeOpen = [this](data::TDataSet& d) { Q_Nota_EntradaBeforeOpen(d); };
  Q_Nota_Entrada->AfterOpen = [this](data::TDataSet& d) { Q_Nota_EntradaAfterOpen(d); };
  Q_Nota_Entrada->AfterScroll = [this](data::TDataSet& d) { Q_Nota_EntradaAfterScroll(d); };
  Q_Nota_Entrada->AfterInsert = [this](data::TDataSet& d) { Q_Nota_EntradaAfterInsert(d); };
  Q_Nota_Entrada->BeforePost = [this](data::TDataSet& d) { Q_Nota_EntradaBeforePost(d); };
  Q_Nota_Entrada->AfterPost = [this](data::TDataSet& d) { Q_Nota_EntradaAfterPost(d); };
  Q_Nota_Entrada->BeforeDelete = [this](data::TDataSet& d) { Q_Nota_EntradaBeforeDelete(d); };
  DS_Nota_Entrada = Own<data::TDataSource>(this, "DS_Nota_Entrada", "TDataSource");
  DS_Nota_Entrada->SetDataSet(Q_Nota_Entrada);

  Q_Empresa = consulta(
      "Q_Empresa",
      "SELECT * FROM (SELECT CODIGO_EMPRESA, '(' || LPAD(TO_CHAR(CODIGO_EMPRESA), 2, '0') || ') '"
      " || RAZAO_SOCIAL RAZAO_SOCIAL, CNPJ FROM ZELTA_FIS.EMPRESA"
      " WHERE ZELTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1"
      " UNION ALL SELECT 0, '<Todas>', '' FROM DUAL) X ORDER BY RAZAO_SOCIAL");
  DS_Empresa = Own<data::TDataSource>(this, "DS_Empresa", "TDataSource");
  DS_Empresa->SetDataSet(Q_Empresa);
  Q_NotaEntradaParametro =
      consulta("Q_NotaEntradaParametro",
               "SELECT MASCARA_NUMERO_DOCUMENTO, NVL(PERMITE_VARIAS_ORDENS_COMPRA, 0)"
               " PERMITE_VARIAS_ORDENS_COMPRA, NVL(UTILIZA_CONSOLE_DIVERGENCIA, 0)"
               " UTILIZA_CONSOLE_DIVERGENCIA, NVL(CONSULTA_CHAVE_ACESSO_SEFAZ, 0)"
               " CONSULTA_CHAVE_ACESSO_SEFAZ FROM ZELTA_MAT.NOTA_ENTRADA_PARAMETROS"
               " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_NotaEntradaParametro->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  Q_ConfigZelta = consulta(
      "Q_ConfigZelta", "SELECT CODIGO_PAIS_EMPRESA, CALCULO_FATURAMENTO FROM ZELTA.CONFIG_ZELTA");
  qryFluxoEntrada = consulta("qryFluxoEntrada",
                             "SELECT FLUXO_ENTRADA FROM ZELTA_VEN.PARAMETROS"
                             " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  qryFluxoEntrada->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  Q_BuscaNFOrigem = consulta("Q_BuscaNFOrigem",
                             "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                             " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  Q_ParametrosEDoc =
      consulta("Q_ParametrosEDoc",
               "SELECT * FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_ParametrosEDoc->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  Q_ImportacaoXML = consulta("Q_ImportaXML", notaentrada::SqlImportacaoXML());
  DS_ImportacaoXML = Own<data::TDataSource>(this, "DS_ImportaXML", "TDataSource");
  DS_ImportacaoXML->SetDataSet(Q_ImportacaoXML);
  Q_MultiCte = consulta("Q_MultiCTE", notaentrada::SqlMultiCte());
  DS_MultiCte = Own<data::TDataSource>(this, "DS_MultiCTE", "TDataSource");
  DS_MultiCte->SetDataSet(Q_MultiCte);
  for (data::TQuery* q : {Q_ImportacaoXML, Q_MultiCte}) {
    for (const TParametro& p : kParametrosNotas)
      if (data::TParam* par = q->Params().FindParam(p.nome)) par->SetDataType(p.tipo);
    if (data::TParam* par = q->Params().FindParam("IGNORAR_IMPORTACAO"))
      par->SetDataType(data::ftInteger);
  }
}

void TF_Nota_Entrada_Novo::MontaFiltros() {
  btnLocaliza = NovoBotaoFerramenta(this, ToolBar1, "btnLocaliza", "&Localiza",
                                    "Localizar os registros de Notas Fiscais");
  btnLocaliza->OnClick = [this](TObject* s) { btnLocalizaClick(s); };
  BtneDoc = NovoBotaoFerramenta(this, ToolBar1, "BtneDoc", "e&Doc", "Abrir gerenciador eDoc");
  BtneDoc->OnClick = [this](TObject* s) { BtneDocClick(s); };

  pnFiltros = new TPanel(this);
  pnFiltros->SetName("pnFiltros");
  pnFiltros->SetParent(this);
  pnFiltros->SetAlign(alTop);
  pnFiltros->SetHeight(40);
  pnFiltros->SetCaption("");
  lblEmpresa = Rotulo(this, pnFiltros, "lblEmpresa", "E&mpresa", 8, 12, 60);
  Combo_Empresa = new TDBLookupComboBox(this);
  Combo_Empresa->SetName("Combo_Empresa");
  Combo_Empresa->SetParent(pnFiltros);
  Combo_Empresa->SetBounds(70, 8, 330, 22);
  Combo_Empresa->KeyField = "CODIGO_EMPRESA";
  Combo_Empresa->ListField = "RAZAO_SOCIAL";
  Combo_Empresa->SetListSource(DS_Empresa);
  Combo_Empresa->OnCloseUp = [this](TObject* s) { btnLocalizaClick(s); };

  lblCampo = Rotulo(this, pnFiltros, "lblCampo", "&Campo", 412, 12, 48);
  ComboCampo = new TComboBox(this);
  ComboCampo->SetName("ComboCampo");
  ComboCampo->SetParent(pnFiltros);
  ComboCampo->SetStyle(csDropDownList);
  for (const char* c : notaentrada::kCampos) ComboCampo->Items()->Add(c);
  ComboCampo->SetItemIndex(notaentrada::cpDocumento);
  ComboCampo->SetBounds(462, 8, 140, 22);
  ComboCampo->OnCloseUp = [this](TObject* s) { ComboCampoCloseUp(s); };
  lblOperador = Rotulo(this, pnFiltros, "lblOperador", "&Operador", 612, 12, 60);
  ComboOperador = new TComboBox(this);
  ComboOperador->SetName("ComboOperador");
  ComboOperador->SetParent(pnFiltros);
  ComboOperador->SetStyle(csDropDownList);
  for (const char* o : notaentrada::kOperadores) ComboOperador->Items()->Add(o);
  ComboOperador->SetItemIndex(notaentrada::kOperadorIgual);
  ComboOperador->SetBounds(674, 8, 96, 22);
  ComboOperador->OnCloseUp = [this](TObject*) {
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
  };
  lblConteudo = Rotulo(this, pnFiltros, "lblConteudo", "Con&teúdo", 780, 12, 60);
  Word_Search = controles::Campo(this, pnFiltros, "Word_Search", 842, 8, 280);
  Word_Search->SetCharCase(ecUpperCase);
  Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };
  Word_Search->OnExit = [this](TObject* s) { Word_SearchExit(s); };
  Word_Search->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
    if (k == VK_RETURN && btnLocaliza->Enabled()) btnLocalizaClick(s);
  };
  btnPesquisaEmitente = controles::Pesquisa(this, pnFiltros, "btnPesquisaEmitente", 896, 8);
  btnPesquisaEmitente->SetHint("Pesquisar Emitente");
  btnPesquisaEmitente->OnClick = [this](TObject* s) { btnPesquisaEmitenteClick(s); };
  btnPesquisaEmitente->SetVisible(false);
  lbEmitente = Rotulo(this, pnFiltros, "lbEmitente", "", 924, 12, 300);
  TFont f = lbEmitente->Font();
  f.Color = clNavy;
  f.Style = fsBold;
  lbEmitente->SetFont(f);
  lbEmitente->SetVisible(false);
}

void TF_Nota_Entrada_Novo::MontaAbas() {
  pgPrincipal = new TPageControl(this);
  pgPrincipal->SetName("pgPrincipal");
  pgPrincipal->SetParent(this);
  pgPrincipal->SetAlign(alClient);
  auto aba = [this](const char* nome, const char* legenda) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(pgPrincipal);
    t->SetCaption(legenda);
    return t;
  };
  tsNotasEntrada = aba("tsNotasEntrada", "Notas de Entrada");
  tsImportacaoXML = aba("tsImportacaoXML", "Importação XML");
  tsMultiCte = aba("tsMultiCte", "Multi CTe");
  pgPrincipal->SetActivePage(tsNotasEntrada);
  pgPrincipal->OnChange = [this](TObject* s) { pgPrincipalChange(s); };

  // "Notas de Entrada": period, situations and the grid.
  pnSituacoes = new TPanel(this);
  pnSituacoes->SetName("pnSituacoes");
  pnSituacoes->SetParent(tsNotasEntrada);
  pnSituacoes->SetAlign(alTop);
  pnSituacoes->SetHeight(58);
  pnSituacoes->SetCaption("");
  lblPeriodoEntrada = Rotulo(this, pnSituacoes, "lblPeriodoEntrada", "Período Entrada", 8, 6, 120);
  DataInicialEd = Data(this, pnSituacoes, "DataInicialEd", 8, 26);
  DataFinalEd = Data(this, pnSituacoes, "DataFinalEd", 124, 26);
  lblSituacao = Rotulo(this, pnSituacoes, "lblSituacao", "Situação", 250, 6, 80);
  CkbAbertas = Caixa(this, pnSituacoes, "CkbAbertas", "* Abertas", 250, 26, true);
  CkbAdvertencia = Caixa(this, pnSituacoes, "CkbAdvertencia", "* Advertências", 370, 26, true);
  CkbDivergentes = Caixa(this, pnSituacoes, "CkbDivergentes", "* Divergentes", 490, 26, true);
  CkbCanceladas = Caixa(this, pnSituacoes, "CkbCanceladas", "* Canceladas", 610, 26, false);
  CkbDenegadas = Caixa(this, pnSituacoes, "CkbDenegadas", "* Denegadas", 730, 26, false);
  ChkAgAnalise = Caixa(this, pnSituacoes, "ChkAgAnalise", "* Ag. Análise", 850, 26, true);
  ChkAnalisado = Caixa(this, pnSituacoes, "ChkAnalisado", "* Analisado", 970, 26, true);
  CkbFechadas = Caixa(this, pnSituacoes, "CkbFechadas", "* Fechadas", 1090, 26, false);
  btn_ExportaExcelNotaEntrada =
      controles::Botao(this, pnSituacoes, "btn_ExportaExcelNotaEntrada", "Excel", 1090, 2, 110);
  btn_ExportaExcelNotaEntrada->SetHint("Exportar para Excel");
  btn_ExportaExcelNotaEntrada->SetShowHint(true);
  btn_ExportaExcelNotaEntrada->OnClick = [this](TObject*) {
    if (Q_Nota_Entrada->Active() && !Q_Nota_Entrada->IsEmpty()) ExportaGridExcel(grd_NotasEntrada);
  };
  grd_NotasEntrada = Grade(this, tsNotasEntrada, "grd_NotasEntrada");

  // "Importação XML": its period, buttons, legend and list are the addressed documents'.
  MontaAbaImportacaoXML();
  using controles::Coluna;

  // "Multi CTe".
  auto* pnMulti = new TPanel(this);
  pnMulti->SetName("pnMultiCte");
  pnMulti->SetParent(tsMultiCte);
  pnMulti->SetAlign(alTop);
  pnMulti->SetHeight(58);
  pnMulti->SetCaption("");
  lblPeriodoEmissaoMultiCte =
      Rotulo(this, pnMulti, "lblPeriodoEmissaoMultiCte", "Período Emissão", 8, 6, 120);
  DataInicialMultiCte = Data(this, pnMulti, "cxDataInicialMultiCTE", 8, 26);
  DataFinalMultiCte = Data(this, pnMulti, "cxDataFinalMultiCTE", 124, 26);
  btnPosicinarInconcistencia = controles::Botao(this, pnMulti, "btnPosicinarInconcistencia",
                                                "Posicionar na Inconsistência", 250, 24, 200);
  btnPosicinarInconcistencia->OnClick = [this](TObject* s) { btnPosicinarInconcistenciaClick(s); };
  btnImportarMultiCTE = controles::Botao(this, pnMulti, "btnImportarMultiCTE",
                                         "Importar Multi CTe", 458, 24, 150);
  grd_MultiCte = Grade(this, tsMultiCte, "grd_MultiCte");
  view_MultiCte = new TcxGridDBBandedTableView(this);
  view_MultiCte->SetName("view_MultiCTE");
  view_MultiCte->SetDataSource(DS_MultiCte);
  view_MultiCte->Editing = false;
  struct TColunaMulti {
    int banda;
    const char* campo;
    const char* titulo;
    int largura;
  };
  const int multi = view_MultiCte->AddBand("Multi CTe");
  const int nota = view_MultiCte->AddBand("Nota Entrada");
  const TColunaMulti colunasMulti[] = {
      {multi, "CTE_NUMERO", "Documento", 75},
      {multi, "CTE_SERIE", "Série", 40},
      {multi, "CTE_CHAVE_ACESSO", "Chave de Acesso", 315},
      {multi, "CTE_DATA_EMISSAO", "Data Emissão", 95},
      {multi, "CTE_LOG_ERROS", "Erro", 215},
      {multi, "DESCRICAO_CTE_SITUACAO", "Situação", 85},
      {multi, "TIPO", "Tipo", 145},
      {nota, "SERIE_NOTA_ENTRADA", "Série", 40},
      {nota, "DOCUMENTO_NOTA_ENTRADA", "Documento", 75},
      {nota, "EMISSAO_NOTA_ENTRADA", "Data Emissão", 95},
  };
  for (const TColunaMulti& c : colunasMulti)
    Coluna(view_MultiCte, c.campo, c.titulo, c.largura)->SetBandIndex(c.banda);
  grd_MultiCte->SetActiveView(view_MultiCte);
}

void TF_Nota_Entrada_Novo::MontaGradeNotas() {
  view_NotasEntrada = new TcxGridDBBandedTableView(this);
  view_NotasEntrada->SetName("view_NotasEntrada");
  view_NotasEntrada->SetDataSource(DS_Nota_Entrada);
  view_NotasEntrada->Editing = false;
  view_NotasEntrada->KeyFieldNames = "SEQUENCIAL_NOTA_ENTRADA";
  struct TColunaNota {
    const char* campo;
    const char* titulo;
  };
  static const TColunaNota kColunas[] = {
      {"CODIGO_EMPRESA", "Emp."},
      {"CODIGO_MODELO_DOCUMENTO", "Mod."},
      {"ESPECIE", "Esp."},
      {"SERIE", "Série"},
      {"NOTA_ENTRADA", "Documento"},
      {"DESC_SITUACAO", "Situação"},
      {"DESC_FORMA_EMISSAO", "Modo"},
      {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria"},
      {"CODIGO_CLIENTE_FORNECEDOR", "Remetente"},
      {"NOME_CLIENTE_FORNECEDOR", "Razão Social"},
      {"DATA_EMISSAO", "Emissão"},
      {"DATA_ENTRADA", "Entrada"},
      {"VALOR_TOTAL", "Valor Total"},
      {"CHAVE_ACESSO_NFE", "Chave de Acesso"},
      {"CRIACAO", "Criação"},
      {"IMPORTADA_D", "Importada"},
      {"ULTIMO_EVENTO", "MDe"},
      {"MULTICTE", "Multi Cte"},
  };
  for (const TColunaNota& c : kColunas) controles::Coluna(view_NotasEntrada, c.campo, c.titulo);
  for (const char* oculta : {"SITUACAO", "SEQUENCIAL_NOTA_ENTRADA", "MDE"})
    controles::Coluna(view_NotasEntrada, oculta, oculta)->SetVisible(false);
  // Every cell in the colour of its situation's legend box; a selected row white on navy.
  view_NotasEntrada->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxGridDBColumn*,
                                               bool selecionada, TCellStyle& estilo) {
    if (selecionada) {
      estilo.Color = clNavy;
      estilo.FontColor = clWhite;
      return;
    }
    const std::string s = Txt(Q_Nota_Entrada->FieldByName("SITUACAO")->Value());
    const std::pair<const char*, TCheckBox*> caixas[] = {
        {"A", CkbAbertas},    {"D", CkbDivergentes}, {"F", CkbFechadas},  {"V", CkbAdvertencia},
        {"C", CkbCanceladas}, {"R", CkbDenegadas},   {"O", ChkAgAnalise}, {"L", ChkAnalisado}};
    estilo.FontColor = clBlack;
    estilo.FontStyle = 0;
    for (const auto& [letra, caixa] : caixas)
      if (s == letra) {
        estilo.FontColor = caixa->Font().Color;
        estilo.FontStyle = caixa->Font().Style;
      }
  };
  view_NotasEntrada->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (B_Altera->Enabled()) B_AlteraClick(B_Altera);
  };
  grd_NotasEntrada->SetActiveView(view_NotasEntrada);
  cxGridBandTV = view_NotasEntrada;
}

// ------------------------------------------------------------------- creation and show

void TF_Nota_Entrada_Novo::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  vAtivaCadNotaEntrada = true;
  const rtl::Variant ativa = LeConfiguracao("ATIVA_NOTA_ENTRADA_UNIFICADA");
  if (!ativa.IsNull() && Num(ativa) == 0) {
    vAtivaCadNotaEntrada = false;
    MessageDlg(
        "É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro "
        "\"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" ",
        mtError, {mbOK});
  } else {
    SQLOriginalNotaEntrada = Q_Nota_Entrada->SQL().Text();
    SQLOriginalImportaXML = Q_ImportacaoXML->SQL().Text();
    SQLOriginalMultiCTE = Q_MultiCte->SQL().Text();
    MainTable = Q_Nota_Entrada;
    F_Nota_Entrada_Detalhe = Create<TF_Nota_Entrada_Detalhe_Novo>(this);
  }
  Q_Empresa->Open();
  const double primeira =
      Q_Empresa->IsEmpty() ? 0 : Num(Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  LeParametrosEmpresa(primeira > 0 ? static_cast<std::int64_t>(primeira)
                                   : static_cast<std::int64_t>(Num(EmpresaAtual())));
  AjustaCaixasAnalise(
      !Q_NotaEntradaParametro->IsEmpty() &&
      Q_NotaEntradaParametro->FieldByName("UTILIZA_CONSOLE_DIVERGENCIA")->AsInteger() == 1);
  Q_Empresa->Close();
  Q_NotaEntradaParametro->Close();
}

void TF_Nota_Entrada_Novo::LeParametrosEmpresa(std::int64_t empresa) {
  Q_NotaEntradaParametro->Close();
  Q_NotaEntradaParametro->ParamByName("CODIGO_EMPRESA")->SetAsFloat(static_cast<double>(empresa));
  Q_NotaEntradaParametro->Open();
}

void TF_Nota_Entrada_Novo::AjustaCaixasAnalise(bool visiveis) {
  ChkAgAnalise->SetVisible(visiveis);
  ChkAnalisado->SetVisible(visiveis);
  CkbFechadas->SetLeft(visiveis ? 1090 : ChkAgAnalise->Left());
}

void TF_Nota_Entrada_Novo::PreencheLegenda() {
  const std::pair<TCheckBox*, const char*> caixas[] = {
      {CkbAbertas, "D"},   {CkbAdvertencia, "V"}, {CkbDivergentes, "I"}, {CkbCanceladas, "C"},
      {CkbDenegadas, "R"}, {CkbFechadas, "F"},    {ChkAgAnalise, "O"},   {ChkAnalisado, "L"}};
  for (const auto& [caixa, letra] : caixas) {
    data::TStoredProc sp(&Database1());
    sp.SetStoredProcName("ZELTA_NFE.DESCRICAO_SITUACAO_TELAS");
    sp.Params().CreateParam(data::ftString, "SITUACAO", data::ptInputOutput)->SetAsString(letra);
    sp.Params().CreateParam(data::ftString, "COR_LABEL", data::ptOutput);
    sp.ExecProc();
    caixa->SetCaption(sp.ParamByName("SITUACAO")->AsString());
    TFont f = caixa->Font();
    f.Color = StringToColor(sp.ParamByName("COR_LABEL")->AsString());
    caixa->SetFont(f);
  }
}

void TF_Nota_Entrada_Novo::FormShow(TObject* Sender) {
  if (!vAtivaCadNotaEntrada) {
    // The window said why at its creation; it closes as soon as it is shown.
    Close();
    return;
  }
  vAtivaModoDesenvolvedor = false;
  vLimpaMemo = true;
  OrganizaToolBar(ToolBar1);
  pgPrincipal->SetActivePage(tsNotasEntrada);
  lbEmitente->SetVisible(false);
  btnPesquisaEmitente->SetVisible(false);
  Word_Search->SetWidth(280);
  // Every period from the server's day: the machine's clock may be wrong.
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  DataInicialEd->SetDate(hoje - 60);
  DataFinalEd->SetDate(hoje);
  for (TDateTimePicker* d : {DataInicialXml, DataFinalXml, DataInicialMultiCte, DataFinalMultiCte})
    d->SetDate(hoje);
  ComboCampo->SetItemIndex(notaentrada::cpDocumento);
  vCalculoFaturamento = Txt(LeConfiguracao("CALCULO_FATURAMENTO"));
  PreencheLegenda();

  Q_Empresa->Close();
  Q_Empresa->Open();
  Combo_Empresa->RefreshList();
  const rtl::Variant atual = EmpresaAtual();
  Combo_Empresa->SetKeyValue(atual);
  if (!atual.IsNull()) Q_Empresa->Locate("CODIGO_EMPRESA", atual);
  DataInicialEd->SetDate(hoje - 60);
  DataFinalEd->SetDate(hoje);
  Q_ConfigZelta->Close();
  Q_ConfigZelta->Open();

  Q_Nota_Entrada->Close();
  Q_Nota_Entrada->SetSQLText(SQLOriginalNotaEntrada);
  Tipa(*Q_Nota_Entrada);
  Q_Nota_Entrada->ParamByName("CODIGO_EMPRESA")
      ->SetAsFloat(static_cast<double>(EmpresaEscolhida()));
  for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO"})
    Q_Nota_Entrada->ParamByName(s)->SetAsString("S");
  for (const char* s : {"FECHADA", "CANCELADA", "DENEGADA"})
    Q_Nota_Entrada->ParamByName(s)->SetAsString("N");
  Q_Nota_Entrada->ParamByName("CHAVE")->SetAsFloat(0);
  Q_Nota_Entrada->ParamByName("ELIMINAR_FILTRO_DATA")->SetAsInteger(0);
  Q_Nota_Entrada->ParamByName("DATA_INICIAL")->SetAsDateTime(DataInicialEd->Date());
  Q_Nota_Entrada->ParamByName("DATA_FINAL")->SetAsDateTime(DataFinalEd->Date());
  TF_EntryGrid2::FormShow(Sender);

  TF_Nota_Entrada_Detalhe_Novo::ExecutaGeracao(
      "BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO(1); END;", 0);

  Q_Nota_Entrada->First();
  qryFluxoEntrada->Close();
  qryFluxoEntrada->ParamByName("CODIGO_EMPRESA")
      ->SetAsFloat(Q_Nota_Entrada->IsEmpty()
                       ? 0
                       : Num(Q_Nota_Entrada->FieldByName("CODIGO_EMPRESA")->Value()));
  qryFluxoEntrada->Open();
  vFluxoEntrada = qryFluxoEntrada->IsEmpty() ? "" : Txt(qryFluxoEntrada->Fields()[0]->Value());
  qryFluxoEntrada->Close();

  data::TQuery p(&Database1());
  p.SetSQLText(
      "SELECT NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0)"
      " IDENTIFICACAO_AMBIENTE_NFE, NVL(TIPO_EMISSOR, 0) TIPO_EMISSOR,"
      " NVL(ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE"
      " FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
  p.ParamByName("EMPRESA")->SetValue(EmpresaAtual());
  p.Open();
  utiliza_nfe = p.IsEmpty() ? 0 : static_cast<int>(p.FieldByName("UTILIZA_NFE")->AsInteger());
  tipo_ambiente =
      p.IsEmpty() ? 0 : static_cast<int>(p.FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->AsInteger());
  tipo_emissor = p.IsEmpty() ? 0 : static_cast<int>(p.FieldByName("TIPO_EMISSOR")->AsInteger());
  tsMultiCte->SetTabVisible(!p.IsEmpty() &&
                            p.FieldByName("ATIVAR_INTEGRACAO_MULTI_CTE")->AsInteger() == 1);
  HabilitaBotoesAba(true);
}

void TF_Nota_Entrada_Novo::FormDestroy(TObject* Sender) {
  if (!vAtivaCadNotaEntrada) return;
  TF_EntryGrid2::FormDestroy(Sender);
  try {
    TF_Nota_Entrada_Detalhe_Novo::ExecutaGeracao(
        "BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO(0); END;", 0);
  } catch (const std::exception& e) {
    // A window going away does not stop for the flag; the session's next list sets it again.
    RegistraFalha(std::string("Nota de suprimento não desligada: ") + e.what());
  }
  if (F_Nota_Entrada_Detalhe) {
    F_Nota_Entrada_Detalhe->Free();
    F_Nota_Entrada_Detalhe = nullptr;
  }
}

// ----------------------------------------------------------------------------- search

std::int64_t TF_Nota_Entrada_Novo::EmpresaEscolhida() const {
  const rtl::Variant v = Combo_Empresa->KeyValue();
  if (v.IsNull()) return static_cast<std::int64_t>(Num(EmpresaAtual()));
  return static_cast<std::int64_t>(Num(v));
}

std::int64_t TF_Nota_Entrada_Novo::EmpresaOuAtual() const {
  const std::int64_t e = EmpresaEscolhida();
  return e > 0 ? e : static_cast<std::int64_t>(Num(EmpresaAtual()));
}

notaentrada::TAba TF_Nota_Entrada_Novo::AbaAtiva() const {
  if (pgPrincipal->ActivePage() == tsImportacaoXML) return notaentrada::TAba::ImportacaoXML;
  if (pgPrincipal->ActivePage() == tsMultiCte) return notaentrada::TAba::MultiCte;
  return notaentrada::TAba::Notas;
}

bool TF_Nota_Entrada_Novo::RecusaTodas() {
  if (EmpresaEscolhida() != 0) return false;
  Informa("Empresa não foi selecionada.");
  const rtl::Variant atual = EmpresaAtual();
  if (Q_Empresa->Active() && !atual.IsNull()) Q_Empresa->Locate("CODIGO_EMPRESA", atual);
  if (Combo_Empresa->CanFocus()) Combo_Empresa->SetFocus();
  return true;
}

bool TF_Nota_Entrada_Novo::AplicaCondicao(data::TQuery& q, notaentrada::TAba aba) {
  const int campo = ComboCampo->ItemIndex();
  const std::string operador = ComboOperador->Text();
  notaentrada::TCondicao c =
      notaentrada::CondicaoPesquisa(aba, campo, operador, Word_Search->Text());
  if (!c.Valido) {
    Informa(notaentrada::MensagemConteudoInvalido(campo));
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
    return false;
  }
  SubstituiTextoSQL(q, notaentrada::kMarcadorFiltro, c.Texto);
  if (!c.Texto.empty()) {
    data::TParam* p = q.ParamByName(notaentrada::kParametroConteudo);
    p->SetDataType(c.Valor.IsNull() ? data::ftString : data::ftUnknown);
    p->SetValue(c.Valor);
  }
  return true;
}

void TF_Nota_Entrada_Novo::PesquisaNotas() {
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  data::TQuery& q = *Q_Nota_Entrada;
  q.Close();
  q.SetSQLText(SQLOriginalNotaEntrada);
  Tipa(q);
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(static_cast<double>(EmpresaEscolhida()));
  if (!AplicaCondicao(q, notaentrada::TAba::Notas)) return;
  const bool porChave = ComboCampo->ItemIndex() == notaentrada::cpChaveAcesso &&
                        !rtl::Trim(Word_Search->Text()).empty();
  q.ParamByName("ELIMINAR_FILTRO_DATA")->SetAsInteger(porChave ? 1 : 0);
  const std::pair<const char*, TCheckBox*> situacoes[] = {
      {"ABERTA", CkbAbertas},       {"DIVERGENTE", CkbDivergentes}, {"ADVERTENCIA", CkbAdvertencia},
      {"CANCELADA", CkbCanceladas}, {"DENEGADA", CkbDenegadas},     {"AG_ANALISE", ChkAgAnalise},
      {"ANALISADO", ChkAnalisado},  {"FECHADA", CkbFechadas}};
  for (const auto& [parametro, caixa] : situacoes)
    q.ParamByName(parametro)->SetAsString(porChave || caixa->Checked() ? "S" : "N");
  q.ParamByName("CHAVE")->SetAsFloat(0);
  q.ParamByName("DATA_INICIAL")
      ->SetAsDateTime(notaentrada::DataDoPeriodo(DataInicialEd->Date(), hoje));
  q.ParamByName("DATA_FINAL")->SetAsDateTime(notaentrada::DataDoPeriodo(DataFinalEd->Date(), hoje));
  q.Open();
}

void TF_Nota_Entrada_Novo::PesquisaOutraAba(data::TQuery& q, const std::string& sqlOriginal,
                                            bool comEmpresa, TDateTimePicker* inicial,
                                            TDateTimePicker* final, TcxGridDBTableView*) {
  if (RecusaTodas()) return;
  TWaitCursor cursor(crHourGlass);
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  q.Close();
  q.SetSQLText(sqlOriginal);
  for (const TParametro& p : kParametrosNotas)
    if (data::TParam* par = q.Params().FindParam(p.nome)) par->SetDataType(p.tipo);
  if (comEmpresa)
    q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(static_cast<double>(EmpresaEscolhida()));
  if (data::TParam* i = q.Params().FindParam("IGNORAR_IMPORTACAO")) {
    i->SetDataType(data::ftInteger);
    i->SetAsInteger(0);
  }
  if (!AplicaCondicao(q, AbaAtiva())) return;
  const bool porChave = ComboCampo->ItemIndex() == notaentrada::cpChaveAcesso &&
                        !rtl::Trim(Word_Search->Text()).empty();
  if (porChave && q.SQL().Text().find("/*DATA(I)*/") != std::string::npos)
    AtivaTrechoSQL(q, {"DATA"}, false);
  if (data::TParam* p = q.Params().FindParam("ELIMINAR_FILTRO_DATA"))
    p->SetAsInteger(porChave ? 1 : 0);
  if (data::TParam* p = q.Params().FindParam("DATA_INICIAL")) {
    p->SetDataType(data::ftDateTime);
    p->SetAsDateTime(notaentrada::DataDoPeriodo(inicial->Date(), hoje));
  }
  if (data::TParam* p = q.Params().FindParam("DATA_FINAL")) {
    p->SetDataType(data::ftDateTime);
    p->SetAsDateTime(notaentrada::DataDoPeriodo(final->Date(), hoje));
  }
  q.Open();
}

void TF_Nota_Entrada_Novo::btnLocalizaClick(TObject*) {
  switch (AbaAtiva()) {
    case notaentrada::TAba::Notas:
      PesquisaNotas();
      break;
    case notaentrada::TAba::ImportacaoXML:
      if (vLimpaMemo && redtResultado) redtResultado->Clear();
      PesquisaOutraAba(*Q_ImportacaoXML, SQLOriginalImportaXML, true, DataInicialXml, DataFinalXml,
                       view_ImportacaoXML);
      break;
    case notaentrada::TAba::MultiCte:
      PesquisaOutraAba(*Q_MultiCte, SQLOriginalMultiCTE, false, DataInicialMultiCte,
                       DataFinalMultiCte, view_MultiCte);
      break;
  }
}

void TF_Nota_Entrada_Novo::ComboCampoCloseUp(TObject*) {
  Word_Search->SetText("");
  lbEmitente->SetCaption("");
  const bool codigo = ComboCampo->ItemIndex() == notaentrada::cpCodigoEmitente;
  lbEmitente->SetVisible(codigo);
  btnPesquisaEmitente->SetVisible(codigo);
  Word_Search->SetWidth(codigo ? 50 : 280);
  ComboOperador->SetItemIndex(ComboCampo->ItemIndex() == notaentrada::cpNomeEmitente
                                  ? notaentrada::kOperadorContendo
                                  : notaentrada::kOperadorIgual);
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_Nota_Entrada_Novo::Word_SearchChange(TObject*) {
  const bool porChave = ComboCampo->ItemIndex() == notaentrada::cpChaveAcesso &&
                        !rtl::Trim(Word_Search->Text()).empty();
  for (TControl* c : std::vector<TControl*>{
           CkbAbertas, CkbDivergentes, CkbFechadas, CkbAdvertencia, CkbCanceladas, CkbDenegadas,
           DataInicialEd, DataFinalEd, DataInicialXml, DataFinalXml, DataInicialMultiCte,
           DataFinalMultiCte, lblPeriodoEmissaoXml, lblPeriodoEmissaoMultiCte, lblSituacao,
           lblPeriodoEntrada})
    c->SetEnabled(!porChave);
}

void TF_Nota_Entrada_Novo::Word_SearchExit(TObject*) {
  if (ComboCampo->ItemIndex() != notaentrada::cpCodigoEmitente) return;
  const std::string codigo = rtl::Trim(Word_Search->Text());
  // A content that is no code names no supplier: it is not looked up (a server refuses to
  // compare it with the numeric code and the clerk would be shown its error).
  const bool numero = !codigo.empty() && std::all_of(codigo.begin(), codigo.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  if (!numero) {
    lbEmitente->SetCaption("");
    return;
  }
  lbEmitente->SetCaption(Txt(BuscaValor("ZELTA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR",
                                        rtl::Variant(codigo))));
}

void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick(TObject* Sender) {
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
  if (!F_PesquisaGlobal5Report) return;
  F_PesquisaGlobal5Report->parametrosPesquisa.Sql =
      " SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CNPJ\" FROM "
      "ZELTA_MAT.FORNECEDOR ";
  std::unique_ptr<rtl::TStringList> escolhidos = F_PesquisaGlobal5Report->Open();
  if (!escolhidos || escolhidos->Count() == 0) return;
  Word_Search->SetText((*escolhidos)[0]);
  Word_SearchExit(Sender);
}

void TF_Nota_Entrada_Novo::HabilitaBotoesAba(bool notas) {
  B_Novo->SetEnabled(notas && !NO_Insert);
  B_Altera->SetEnabled(notas);
  B_Exclui->SetEnabled(notas && !NO_Delete);
  B_Filtro->SetEnabled(notas);
  BtneDoc->SetEnabled(notas);
  Novo1->SetEnabled(B_Novo->Enabled());
  Altera1->SetEnabled(notas);
  Exclui1->SetEnabled(B_Exclui->Enabled());
  Filtro1->SetEnabled(notas);
  eDoc1->SetEnabled(notas);
}

void TF_Nota_Entrada_Novo::pgPrincipalChange(TObject* Sender) {
  const notaentrada::TAba aba = AbaAtiva();
  if (aba != notaentrada::TAba::ImportacaoXML || !Q_ImportacaoXML->Active() ||
      Q_ImportacaoXML->IsEmpty())
    btnLocalizaClick(Sender);
  HabilitaBotoesAba(aba == notaentrada::TAba::Notas);
}

void TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick(TObject* Sender) {
  if (!Q_MultiCte->Active() || Q_MultiCte->IsEmpty()) return;
  const int campo = ComboCampo->ItemIndex();
  const int operador = ComboOperador->ItemIndex();
  const std::string conteudo = Word_Search->Text();
  struct Devolve {
    TF_Nota_Entrada_Novo* j;
    int campo, operador;
    std::string conteudo;
    ~Devolve() {
      j->ComboCampo->SetItemIndex(campo);
      j->ComboOperador->SetItemIndex(operador);
      j->Word_Search->SetText(conteudo);
    }
  } devolve{this, campo, operador, conteudo};
  ComboCampo->SetItemIndex(notaentrada::cpChaveAcesso);
  ComboOperador->SetItemIndex(notaentrada::kOperadorIgual);
  Word_Search->SetText(Txt(Q_MultiCte->FieldByName("CTE_CHAVE_ACESSO")->Value()));
  if (Q_MultiCte->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
    pgPrincipal->SetActivePage(tsImportacaoXML);
    return;
  }
  const std::string situacao = Txt(Q_MultiCte->FieldByName("SITUACAO_NOTA_ENTRADA")->Value());
  pgPrincipal->SetActivePage(tsNotasEntrada);
  HabilitaBotoesAba(true);
  if ((situacao == "A" || situacao == "D") && Q_Nota_Entrada->Active() &&
      !Q_Nota_Entrada->IsEmpty())
    B_AlteraClick(Sender);
}

// ------------------------------------------------------------ the main query's events

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen(data::TDataSet&) {
  data::TQuery& q = *Q_Nota_Entrada;
  // Every parameter of a fragment is also read in the select list, so switching a fragment
  // off keeps its parameter and the value it was given.
  AtivaTrechoSQL(q, {"EMPRESA", "CHAVE", "DATA"}, true);
  const double empresa = Num(q.ParamByName("CODIGO_EMPRESA")->Value());
  const double chave = Num(q.ParamByName("CHAVE")->Value());
  const double eliminar = Num(q.ParamByName("ELIMINAR_FILTRO_DATA")->Value());
  if (empresa == 0) AtivaTrechoSQL(q, {"EMPRESA"}, false);
  if (chave != 0)
    AtivaTrechoSQL(q, {"DATA"}, false);
  else
    AtivaTrechoSQL(q, {"CHAVE"}, false);
  if (chave == 0 && eliminar == 1) AtivaTrechoSQL(q, {"DATA"}, false);
  Tipa(q);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen(data::TDataSet& d) {
  LeParametrosEmpresa(EmpresaOuAtual());
  data::TField* numero = d.FieldByName("NOTA_ENTRADA");
  if (Q_ConfigZelta->Active() && !Q_ConfigZelta->IsEmpty() &&
      Num(Q_ConfigZelta->FieldByName("CODIGO_PAIS_EMPRESA")->Value()) == 5860 &&
      !Q_NotaEntradaParametro->IsEmpty()) {
    const std::string mascara =
        Txt(Q_NotaEntradaParametro->FieldByName("MASCARA_NUMERO_DOCUMENTO")->Value());
    numero->SetDisplayFormat(mascara);
    numero->SetEditMask(mascara);
  }
  for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS",
                        "VALOR_TOTAL", "VALOR_IPI", "VALOR_SERVICO", "VALOR_TITULO"})
    d.FieldByName(c)->SetDisplayFormat("###,###,##0.00");
  for (const char* c : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
    d.FieldByName(c)->SetDisplayFormat(",0.00");
  d.FieldByName("CHAVE_ACESSO_NFE")
      ->SetEditMask("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterScroll(data::TDataSet& d) {
  if (F_Nota_Entrada_Detalhe)
    F_Nota_Entrada_Detalhe->imgChaveValidaSefaz->SetVisible(
        Num(d.FieldByName("IMPORTADA")->Value()) == 1);
}

// ---------------------------------------------------------------------------- actions

void TF_Nota_Entrada_Novo::B_NovoClick(TObject*) {
  if (RecusaTodas()) return;
  TF_Nota_Entrada_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe;
  d.DBEdit5->SetEnabled(true);
  d.DBEdit5->SetColor(kCorEditavel);
  d.b_empresa->SetEnabled(true);
  d.DBDateEdit1->SetEnabled(true);
  d.dbDataEmissao->SetEnabled(true);
  d.NovoRegistro(*Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_AlteraClick(TObject*) {
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
  TF_Nota_Entrada_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe;
  d.DBEdit5->SetEnabled(false);
  d.DBEdit5->SetColor(kCorSomenteLeitura);
  d.b_empresa->SetEnabled(false);
  d.DBDateEdit1->SetEnabled(false);
  d.PageControl1->SetActivePage(d.TabSheetItens);
  ImportandoXML = false;
  d.encontrouDivergencia = false;
  d.HabilitaFornecedorOuCliente(
      static_cast<int>(Num(Q_Nota_Entrada->FieldByName("DEVOLUCAO")->Value())));
  d.AlteraRegistro(*Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_ExcluiClick(TObject*) {
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
  F_Nota_Entrada_Detalhe->ExcluiRegistro(*Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_PrintClick(TObject*) {
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
  GeraNFeNotaEntrada(this, static_cast<std::int64_t>(Num(
                               Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value())));
}

void TF_Nota_Entrada_Novo::BtneDocClick(TObject*) {
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty() ||
      Q_Nota_Entrada->FieldByName("ID_NOTA_FISCAL")->IsNull()) {
    MessageDlg("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!",
               mtInformation, {mbOK});
    return;
  }
  IImplementsEdoc* gerenciador = nullptr;
  RetornaGerenciadorEdoc(0, gerenciador,
                         Num(Q_Nota_Entrada->FieldByName("CODIGO_EMPRESA")->Value()));
  // The manager loads the inbound note of the NF-e for this caller.
  gerenciador->fncSetIdentificador("Ex_F_Nota_Entrada_Novo");
  gerenciador->gerenciarNFe(
      static_cast<int>(Num(Q_Nota_Entrada->FieldByName("ID_NOTA_FISCAL")->Value())));
  // The manager belongs to the application, which frees it with the module.
  ReabreMantendoPosicao(*Q_Nota_Entrada);
}
