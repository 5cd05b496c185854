#include "freight/U_Fretes_CTRC.h"

#include <exception>
#include <string>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/reports/ChamadaExportacao.h"
#include "freight/FretesCTRCPagina.h"
#include "freight/ManifestoCarga.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "freight/U_ManifestoCarga.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_Fretes_CTRC_Lista* F_Fretes_CTRC = nullptr;

namespace {

std::string Texto(const rtl::Variant& v) {
  return TextoDe(v);
}
double Numero(const rtl::Variant& v) {
  return NumeroDe(v);
}
bool Vazio(const rtl::Variant& v) {
  return v.IsNull() || rtl::Trim(v.AsString()).empty();
}

constexpr const char* kSelecione = "ATENÇÃO: É necessário selecionar o(s) frete(s) !";
constexpr const char* kCancelado = "Processo Cancelado!\rO frete não será impresso.";

}  // namespace

// The members the freight-bill printouts reach.
class TF_Fretes_CTRC_Lista::TJanela final : public TF_Fretes_CTRC {
 public:
  explicit TJanela(TF_Fretes_CTRC_Lista& l) : l_(l) {}
  data::TDataSet& Q_Fretes() override { return *l_.Q_Fretes; }
  TBookmarkList& DBGrid1SelectedRows() override { return l_.DBGrid1->SelectedRows(); }
  print::TRDprint& RDprint1() override { return l_.RDprint1; }
  data::TQuery& Q_PropriedadeRural() override { return *l_.Q_PropriedadeRural; }
  void FiltrarTipo() override { l_.FiltrarTipo(); }
  std::string RemoveChar(const std::string& texto) override { return l_.RemoveChar(texto); }

 private:
  TF_Fretes_CTRC_Lista& l_;
};

TF_Fretes_CTRC_Lista::TF_Fretes_CTRC_Lista(TComponent* AOwner)
    : TF_EntryGrid2(AOwner), janela_(std::make_unique<TJanela>(*this)) {
  F_Fretes_CTRC = this;
  SetName("F_Fretes_CTRC");
  SetCaption("Conhecimento de Transportes Rodoviário de Cargas");
  SetPosition(poScreenCenter);
  SetBorderStyle(bsSizeable);
  SetBounds(0, 0, 1180, 640);

  auto consulta = [this](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_Fretes = consulta("Q_Fretes", kSqlFretes);
  upd_Fretes = Own<data::TUpdateSQL>(this, "upd_Fretes", "TUpdateSQL");
  upd_Fretes->InsertSQL().SetText(kSqlFreteInsere);
  upd_Fretes->ModifySQL().SetText(kSqlFreteAltera);
  upd_Fretes->DeleteSQL().SetText(kSqlFreteExclui);
  upd_Fretes->SetModifyNoRowMessage(
      "Atenção! O conhecimento foi alterado por outro usuário depois que a lista foi lida "
      "(impresso, cancelado ou liberado). Nada foi gravado.");
  upd_Fretes->SetDeleteNoRowMessage(
      "Atenção! O conhecimento deixou de estar pendente por outro usuário depois que a lista "
      "foi lida. Nenhum conhecimento foi excluído.");
  Q_Fretes->SetCachedUpdates(true);
  Q_Fretes->SetUpdateObject(upd_Fretes);
  Q_Fretes->AfterScroll = [this](data::TDataSet& d) { Q_FretesAfterScroll(d); };
  Q_Fretes->AfterOpen = [this](data::TDataSet& d) {
    for (const char* campo : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
      if (data::TField* f = d.FindField(campo)) f->SetDisplayFormat(",0.00");
    Q_FretesAfterScroll(d);
  };
  Q_Fretes->AfterInsert = [this](data::TDataSet& d) { Q_FretesAfterInsert(d); };
  Q_Fretes->BeforePost = [this](data::TDataSet& d) { Q_FretesBeforePost(d); };
  DS_Fretes = Own<data::TDataSource>(this, "DS_Fretes", "TDataSource");
  DS_Fretes->SetDataSet(Q_Fretes);
  MainTable = Q_Fretes;

  Q_Empresa = consulta("Q_Empresa", kSqlEmpresasFrete);
  DS_Empresa = Own<data::TDataSource>(this, "DS_Empresa", "TDataSource");
  DS_Empresa->SetDataSet(Q_Empresa);
  Q_Parametros = consulta("Q_Parametros", kSqlParametrosFrete);
  Q_LiberaCTRC = consulta("Q_LiberaCTRC", kSqlLiberaCTRC);
  Q_PropriedadeRural = consulta("Q_PropriedadeRural", kSqlPropriedadeRural);

  // Tool strip: new, alter, delete, filter, then this window's actions before the exit.
  B_Print->SetHint("Imprime o Frete");
  B_Visualiza = NovoBotaoFerramenta(this, ToolBar1, "B_Visualiza", "&Visualiza",
                                    "Visualiza o frete");
  B_Cancela = NovoBotaoFerramenta(this, ToolBar1, "B_Cancela", "&Cancelar", "Cancela o CTRC");
  B_Libera = NovoBotaoFerramenta(this, ToolBar1, "B_Libera", "&Liberar",
                                 "Volta o frete para a situação pendente");
  b_liberar_emissao = NovoBotaoFerramenta(this, ToolBar1, "b_liberar_emissao",
                                          "Libera&r p/ Emissão", "Libera o CTRC para emissão");
  SpeedButton1 = NovoBotaoFerramenta(this, ToolBar1, "SpeedButton1", "&Manifesto",
                                     "Manifesto de carga do frete");
  B_ImprimeManifesto = NovoBotaoFerramenta(this, ToolBar1, "B_ImprimeManifesto",
                                           "&Imprime Manifesto", "Imprime relatório de conferência");
  for (TSpeedButton* b : {B_Visualiza, B_Cancela, B_Libera, b_liberar_emissao, SpeedButton1,
                          B_ImprimeManifesto})
    b->SetLeft(B_Sair->Left());
  Imprime1->SetEnabled(false);
  B_Visualiza->OnClick = [this](TObject* s) { B_PrintClick(s); };
  B_ImprimeManifesto->OnClick = [this](TObject* s) { B_ImprimeManifestoClick(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  FormataRelatorioManifesto(RDprint);
  RDprint.OpcoesPreview.Preview = true;
  RDprint.OpcoesPreview.BotaoImprimir = print::Inativo;
  RDprint1.TamanhoQteLinhas = 48;
  RDprint1.TamanhoQteColunas = 100;
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  B_Libera->OnClick = [this](TObject* s) { B_LiberaClick(s); };
  b_liberar_emissao->OnClick = [this](TObject* s) { b_liberar_emissaoClick(s); };

  Panel_Filtros = new TPanel(this);
  Panel_Filtros->SetName("Panel_Filtros");
  Panel_Filtros->SetParent(this);
  Panel_Filtros->SetAlign(alTop);
  Panel_Filtros->SetHeight(40);
  Panel_Filtros->SetBevelOuter(bvNone);
  Panel_Filtros->SetCaption("");
  controles::Rotulo(this, Panel_Filtros, "Label_Empresa", "Empresa", 10, 12, 56);
  DBLookupComboBox1 = new TDBLookupComboBox(this);
  DBLookupComboBox1->SetName("DBLookupComboBox1");
  DBLookupComboBox1->SetParent(Panel_Filtros);
  DBLookupComboBox1->SetBounds(70, 9, 360, 22);
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  DBLookupComboBox1->SetListSource(DS_Empresa);
  DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
  DBLookupComboBox1->OnExit = [this](TObject* s) { DBLookupComboBox1Exit(s); };
  controles::Rotulo(this, Panel_Filtros, "Label_Periodo", "Período", 446, 12, 50);
  AdrockDateTimeEdit1 = new TcxDateEdit(this);
  AdrockDateTimeEdit1->SetName("AdrockDateTimeEdit1");
  AdrockDateTimeEdit1->SetParent(Panel_Filtros);
  AdrockDateTimeEdit1->SetBounds(500, 9, 104, 22);
  controles::Rotulo(this, Panel_Filtros, "Label_PeriodoA", "a", 610, 12, 12);
  AdrockDateTimeEdit2 = new TcxDateEdit(this);
  AdrockDateTimeEdit2->SetName("AdrockDateTimeEdit2");
  AdrockDateTimeEdit2->SetParent(Panel_Filtros);
  AdrockDateTimeEdit2->SetBounds(626, 9, 104, 22);
  AdrockDateTimeEdit2->OnExit = [this](TObject*) { FiltrarTipo(); };
  auto caixa = [this](const char* nome, const char* texto, int x, TColor cor) {
    auto* c = new TCheckBox(this);
    c->SetName(nome);
    c->SetParent(Panel_Filtros);
    c->SetCaption(texto);
    c->SetBounds(x, 11, 96, 18);
    TFont fonte = c->Font();
    fonte.Color = cor;
    c->SetFont(fonte);
    c->SetChecked(true);
    c->OnClick = [this](TObject*) {
      if (Q_Fretes->Active()) FiltrarTipo();
    };
    return c;
  };
  cbPendentes = caixa("cbPendentes", "Pendentes", 750, clBlue);
  cbImpressos = caixa("cbImpressos", "Impressos", 850, clBlack);
  cbCancelados = caixa("cbCancelados", "Cancelados", 950, clRed);

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect);
  DBGrid1->SetDataSource(DS_Fretes);
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  for (const Coluna& c : {Coluna{"NUMERO_CTRC", "Número", 70}, Coluna{"DATA_EMISSAO", "Emissão", 80},
                          Coluna{"NOME_REMETENTE", "Remetente", 260},
                          Coluna{"NOME_DESTINATARIO", "Destinatário", 260},
                          Coluna{"PESO_FRETE", "Peso Frete", 90},
                          Coluna{"VALOR_TOTAL", "Valor Total", 90}, Coluna{"PAGO_PAGAR", "Tipo", 70},
                          Coluna{"SEQUENCIAL_ROMANEIO", "Romaneio", 80}})
    DBGrid1->AddColumn(c.campo, c.titulo, c.largura);
  DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
  DBGrid1->OnDrawColumnCell = [this](TDBGrid* g, TColumn* c, bool sel, TCellStyle& s) {
    DBGrid1DrawColumnCell(g, c, sel, s);
  };
  DBGrid1->OnDblClick = [this](TObject* s) {
    if (B_Altera->Enabled()) B_AlteraClick(s);
  };
  Grid = DBGrid1;
}

TF_Fretes_CTRC& TF_Fretes_CTRC_Lista::JanelaImpressao() {
  return *janela_;
}

TF_Fretes_CTRC_Lista::~TF_Fretes_CTRC_Lista() {
  if (F_Fretes_CTRC == this) F_Fretes_CTRC = nullptr;
}

rtl::Variant TF_Fretes_CTRC_Lista::Empresa() const {
  return DBLookupComboBox1->KeyValue();
}

rtl::Variant TF_Fretes_CTRC_Lista::Parametro(const std::string& coluna) const {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return rtl::Variant();
  return Q_Parametros->FieldByName(coluna)->Value();
}

TParametrosNumeracao TF_Fretes_CTRC_Lista::ParametrosNumeracao() const {
  TParametrosNumeracao p;
  p.empresa = static_cast<std::int64_t>(Numero(Empresa()));
  p.controla_ctrc_empresa = static_cast<int>(Numero(Parametro("CONTROLA_CTRC_EMPRESA")));
  p.utiliza_cte = static_cast<int>(Numero(Parametro("UTILIZA_CTE")));
  p.ambiente_cte = static_cast<int>(Numero(Parametro("IDENTIFICACAO_AMBIENTE_CTE")));
  return p;
}

void TF_Fretes_CTRC_Lista::ReabreParametros() {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetValue(Empresa());
  Q_Parametros->Open();
}

void TF_Fretes_CTRC_Lista::FormShow(TObject* Sender) {
  if (!editar_frete) {
    // Nothing is listed until the filters below are set.
    for (const char* p : {"Pendentes", "Impressos", "Cancelados"})
      Q_Fretes->ParamByName(p)->SetValue(rtl::Variant(" "));
  }
  TF_EntryGrid2::FormShow(Sender);
  Q_Empresa->Close();
  Q_Empresa->Open();
  if (!editar_frete) {
    DBLookupComboBox1->SetKeyValue(EmpresaAtual());
    AdrockDateTimeEdit1->SetDate(rtl::DateOf(DataServidor()));
    AdrockDateTimeEdit2->SetDate(rtl::DateOf(DataServidor()));
  }
  ReabreParametros();
  b_liberar_emissao->SetVisible(Numero(Parametro("UTILIZA_CTE")) == 1);
  FiltrarTipo();
}

void TF_Fretes_CTRC_Lista::FiltrarTipo() {
  Q_Fretes->Close();
  Q_Fretes->ParamByName("Pendentes")->SetValue(rtl::Variant(cbPendentes->Checked() ? "P" : " "));
  Q_Fretes->ParamByName("Impressos")->SetValue(rtl::Variant(cbImpressos->Checked() ? "I" : " "));
  Q_Fretes->ParamByName("Cancelados")->SetValue(rtl::Variant(cbCancelados->Checked() ? "C" : " "));
  Q_Fretes->ParamByName("EMPRESA")->SetValue(Empresa());
  Q_Fretes->ParamByName("DATA_INICIAL")->SetAsDate(AdrockDateTimeEdit1->Date());
  Q_Fretes->ParamByName("DATA_FINAL")->SetAsDate(AdrockDateTimeEdit2->Date());
  Q_Fretes->Open();
}

void TF_Fretes_CTRC_Lista::DBLookupComboBox1CloseUp(TObject*) {
  FiltrarTipo();
}

void TF_Fretes_CTRC_Lista::DBLookupComboBox1Exit(TObject*) {
  ReabreParametros();
}

std::string TF_Fretes_CTRC_Lista::RemoveChar(const std::string& texto) {
  // Only the text up to its trimmed length is looked at; what follows is kept as it is.
  const std::size_t n = rtl::Trim(texto).size();
  std::string r = texto;
  for (std::size_t i = 0; i < n && i < r.size(); ++i)
    if (r[i] == '\r' || r[i] == '\n') r[i] = ' ';
  return r;
}

std::vector<TFreteMarcado> TF_Fretes_CTRC_Lista::FretesSelecionados() {
  std::vector<TFreteMarcado> r;
  for (const data::TBookmark& b : DBGrid1->SelectedRows().List()) {
    Q_Fretes->GotoBookmark(b);
    r.push_back({Q_Fretes->FieldByName("ID_FRETE_CTRC")->AsInteger(),
                 Texto(Q_Fretes->FieldByName("NUMERO_CTRC")->Value()),
                 Texto(Q_Fretes->FieldByName("SITUACAO")->Value())});
  }
  return r;
}

void TF_Fretes_CTRC_Lista::Q_FretesAfterScroll(data::TDataSet& d) {
  if (d.State() != data::dsBrowse) return;
  TLinhaFrete l;
  l.vazia = d.IsEmpty();
  if (!l.vazia) {
    l.situacao = Texto(d.FieldByName("SITUACAO")->Value());
    l.liberado = static_cast<int>(Numero(d.FieldByName("LIBERADO")->Value()));
    l.situacao_cte = Texto(d.FieldByName("SITUACAO_CTE")->Value());
  }
  l.utiliza_cte = static_cast<int>(Numero(Parametro("UTILIZA_CTE")));
  l.ambiente_cte = static_cast<int>(Numero(Parametro("IDENTIFICACAO_AMBIENTE_CTE")));
  TEstadoFreteCTRC antes;
  antes.libera = B_Libera->Enabled();
  antes.cancela = B_Cancela->Enabled();
  antes.imprime = B_Print->Enabled();
  antes.visualiza = B_Visualiza->Enabled();
  TEstadoFreteCTRC e = RegrasLinhaFrete(l, antes);
  B_Exclui->SetEnabled(e.exclui && !NO_Delete);
  Exclui1->SetEnabled(B_Exclui->Enabled());
  MudaLegendaBotao(b_liberar_emissao, e.legenda_liberar);
  const bool emissao = e.legenda_liberar == "Libera&r p/ Emissão";
  b_liberar_emissao->SetEnabled(e.liberar_emissao);
  b_liberar_emissao->SetHint(emissao ? "Libera o CTRC para emissão" : "Libera o CTRC para alteração");
  B_Print->SetEnabled(e.imprime);
  B_ImprimeManifesto->SetEnabled(e.imprime_manifesto);
  SpeedButton1->SetEnabled(e.manifesto);
  B_Visualiza->SetEnabled(e.visualiza);
  B_Libera->SetEnabled(e.libera);
  B_Cancela->SetEnabled(e.cancela);
}

void TF_Fretes_CTRC_Lista::DBGrid1DrawColumnCell(TDBGrid*, TColumn*, bool Selected,
                                                  TCellStyle& Style) {
  if (Selected || DBGrid1->SelectedRows().CurrentRowSelected()) {
    Style.FontColor = clWhite;
    return;
  }
  const std::string s = Texto(Q_Fretes->FieldByName("SITUACAO")->Value());
  Style.FontColor = s == "P" ? clBlue : s == "I" ? clBlack : clRed;
}

void TF_Fretes_CTRC_Lista::Q_FretesAfterInsert(data::TDataSet& d) {
  auto poe = [&d](const char* campo, const rtl::Variant& v) { d.FieldByName(campo)->SetValue(v); };
  poe("NOTA_PROPRIA", rtl::Variant(1));
  poe("PROPRIEDADE_RURAL_REMETENTE", rtl::Variant(0));
  poe("PROPRIEDADE_RURAL_DESTINATARIO", rtl::Variant(0));
  poe("TIPO_VIAGEM", rtl::Variant("I"));
  poe("TIPO_CONHECIMENTO", rtl::Variant("N"));
  poe("SITUACAO_CTE", rtl::Variant("D"));
  poe("TIPO_SERVICO", rtl::Variant(0));
  poe("TIPO_FRETE", rtl::Variant("P"));
  for (const char* campo : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO",
                            "VALOR_OUTROS", "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA",
                            "VALOR_ICMS", "CODIGO_FRETE", "LIBERADO"})
    poe(campo, rtl::Variant(0));
}

void TF_Fretes_CTRC_Lista::Para(const std::string& mensagem, const std::string& pagina,
                                const std::string& controle, bool erro) {
  MessageDlg(mensagem, erro ? mtError : mtInformation, {mbOK});
  if (Detalhe) Detalhe->MostraCampo(pagina, controle);
  rtl::Abort();
}

void TF_Fretes_CTRC_Lista::Q_FretesBeforePost(data::TDataSet& d) {
  auto valor = [&d](const char* campo) { return d.FieldByName(campo)->Value(); };
  auto falta = [&](const char* campo) { return Vazio(valor(campo)); };
  // A value of 0 counts as missing too.
  auto faltaNumero = [&](const char* campo) { return falta(campo) || Numero(valor(campo)) == 0; };
  const std::string ctrc = "tsCTRC", adicionais = "tsDadosAdicionais", nota = "tsNotaFiscal";

  if (falta("DATA_RETORNO")) d.FieldByName("DATA_RETORNO")->SetValue(valor("DATA_EMISSAO"));
  if (falta("NUMERO_CTRC"))
    Para("É necessário Informar o número CTRC!", ctrc, "edNUMERO_CTRC");
  if (falta("DATA_EMISSAO"))
    Para("É necessário Informar a data de Emissão!", ctrc, "edDATA_EMISSAO");
  const bool cte = Numero(Parametro("UTILIZA_CTE")) == 1;
  if (cte) {
    if (falta("ID_CIDADE_COLETA"))
      Para("É necessário Informar o Local de Coleta!", adicionais, "edID_CIDADE_COLETA");
    if (falta("TOTAL_FATURA"))
      Para("É necessário Informar o Valor da Fatura!", nota, "edTOTAL_FATURA");
    if (falta("ID_CIDADE_ENTREGA"))
      Para("É necessário Informar o Local da Entrega!", adicionais, "edID_CIDADE_ENTREGA");
    if (falta("ID_ENTIDADE_REMETENTE"))
      Para("É necessário Informar dados do Remetente!", ctrc, "edID_ENTIDADE_REMETENTE");
    if (falta("ID_ENTIDADE_DESTINATARIO"))
      Para("É necessário Informar dados do Destinatário!", ctrc, "edID_ENTIDADE_DESTINATARIO");
    if (falta("SITUACAO_TRIBUTACAO_ICMS"))
      Para("É necessário Informar a Situação Tributária do ICMS!", ctrc,
           "edSITUACAO_TRIBUTACAO_ICMS");
    const rtl::Variant reducao =
        ValorConsulta("SELECT CODIGO_TIPO_REDUCAO FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
                      " WHERE CODIGO_SITUACAO_TRIBUTARIA = :C AND CODIGO_TIPO_REDUCAO <> 0",
                      {{"C", valor("SITUACAO_TRIBUTACAO_ICMS")}});
    if (!reducao.IsNull() && Numero(valor("ALIQUOTA_REDUCAO")) == 0)
      Para("É necessário informar o campo Alíquota de Redução!", ctrc, "edALIQUOTA_REDUCAO");
    if (falta("CODIGO_NATUREZA_OPERACAO"))
      Para("É necessário Informar o CFOP.", ctrc, "edCODIGO_NATUREZA_OPERACAO");
    if (falta("QUEMPAGA"))
      Para("É necessário Informar o campo Quem Paga do Frete!", ctrc, "rgQUEMPAGA");
    if (falta("CODIGO_VEICULO"))
      Para("É necessário Informar o campo Código Veículo!", ctrc, "edCODIGO_VEICULO");
    if (ValorConsulta("SELECT CODIGO_SITUACAO_TRIBUTARIA FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
                      " WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                      {{"C", valor("SITUACAO_TRIBUTACAO_ICMS")}})
            .IsNull())
      Para("Situação Tributária ICMS inexistente !", ctrc, "edSITUACAO_TRIBUTACAO_ICMS", true);
  }
  if (!falta("OBSERVACAO"))
    d.FieldByName("OBSERVACAO")->SetValue(rtl::Variant(rtl::UpperCase(Texto(valor("OBSERVACAO")))));
  d.FieldByName("CODIGO_EMPRESA")->SetValue(Empresa());
  if (d.State() != data::dsInsert) {
    d.FieldByName("USUARIO_ALTERACAO")->SetValue(rtl::Variant(UsuarioAtual()));
    d.FieldByName("ALTERADO")->SetValue(rtl::Variant(1));
  }
  if (faltaNumero("ID_ENTIDADE_REMETENTE"))
    Para("O campo Entidade do Remetente não foi informado!", ctrc, "edID_ENTIDADE_REMETENTE");
  if (faltaNumero("ID_ENTIDADE_DESTINATARIO"))
    Para("O campo Entidade do Destinatário não foi informado!", ctrc,
         "edID_ENTIDADE_DESTINATARIO");
  if (faltaNumero("ID_NATUREZA_CARGA"))
    Para("O campo Natureza Carga não foi informado!", nota, "edID_NATUREZA_CARGA");
  if (faltaNumero("ID_CIDADE_COLETA"))
    Para("O campo Local de Coleta não foi informado!", adicionais, "edID_CIDADE_COLETA");
  if (faltaNumero("ID_CIDADE_ENTREGA"))
    Para("O campo Local de Entrega não foi informado!", adicionais, "edID_CIDADE_ENTREGA");
  if (falta("CODIGO_NATUREZA_OPERACAO"))
    Para("O campo CFOP não foi informado!", ctrc, "edCODIGO_NATUREZA_OPERACAO");
  if (ValorConsulta("SELECT CODIGO_NATUREZA_OPERACAO FROM ZELTA_MAT.NATUREZA_OPERACAO"
                    " WHERE CODIGO_NATUREZA_OPERACAO = :C AND OPERACAO = 'S'",
                    {{"C", rtl::Variant(Numero(valor("CODIGO_NATUREZA_OPERACAO")))}})
          .IsNull())
    Para("Natureza de Operação inexistente !", ctrc, "edCODIGO_NATUREZA_OPERACAO", true);
  if (!falta("ID_VIAGEM_TRANSPORTADORA") &&
      ValorConsulta("SELECT ID_VIAGEM_TRANSPORTADORA FROM ZELTA_VEN.VIAGEM_TRANSPORTADORA"
                    " WHERE ID_VIAGEM_TRANSPORTADORA = :V AND CODIGO_MOTORISTA = :M"
                    "   AND PLACA_VEICULO = :P",
                    {{"V", valor("ID_VIAGEM_TRANSPORTADORA")},
                     {"M", valor("CODIGO_MOTORISTA")},
                     {"P", valor("PLACA")}})
          .IsNull() &&
      MessageDlg("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja "
                 "Continuar? ",
                 mtConfirmation, mbYesNo) != mrYes)
    rtl::Abort();
  if (cte && !falta("CODIGO_VEICULO") &&
      !ValorConsulta("SELECT CODIGO_EQUIPAMENTO FROM ZELTA_FRO.EQUIPAMENTO"
                     " WHERE CODIGO_EQUIPAMENTO = :V AND RNTRC IS NULL",
                     {{"V", valor("CODIGO_VEICULO")}})
           .IsNull()) {
    MessageDlg("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro "
               "de Bens!",
               mtError, {mbOK});
    rtl::Abort();
  }
  const rtl::Variant registro70 = ValorConsulta(
      "SELECT C.REGISTRO_70 FROM ZELTA_VEN.PARAMETROS P"
      "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA"
      " WHERE P.CODIGO_EMPRESA = :E",
      {{"E", Empresa()}});
  if (Numero(registro70) == 1 &&
      (falta("SERIE_NF_TRANSPORTADA") || falta("EMISSAO_NF_TRANSPORTADA") ||
       falta("TOTAL_NF_TRANSPORTADA") || falta("MODELO_NF_TRANSPORTADA")) &&
      MessageDlg("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está "
                 "parametrizada para gerar o arquivo 70 do Sintegra,e está faltando informar "
                 "alguns campos referente a nota fiscal transportada, essas informações são "
                 "necessárias para geração do Sintegra. Deseja Continuar? ",
                 mtConfirmation, mbYesNo) != mrYes)
    rtl::Abort();
  // Two clerks never keep the same number in one series: the series is locked for the save's
  // transaction before the number is looked for.
  if (NumeroCTRCUsado(Database1(), ParametrosNumeracao(), valor("NUMERO_CTRC"), valor("SERIE"),
                      valor("ID_FRETE_CTRC")))
    Para("O número de CTRC " + Texto(valor("NUMERO_CTRC")) + " da série " +
             Texto(valor("SERIE")) +
             " já foi utilizado em outro conhecimento. Informe outro número.",
         ctrc, "edNUMERO_CTRC");
}

void TF_Fretes_CTRC_Lista::Edita(TObject* Sender) {
  auto* detalhe = new TF_Fretes_CTRC_Detalhe(this);
  Detalhe = detalhe;
  try {
    if (Sender == B_Novo || Sender == Novo1)
      detalhe->NovoRegistro(*Q_Fretes);
    else if (Sender == B_Exclui || Sender == Exclui1)
      ExcluirFretes();
    else
      detalhe->AlteraRegistro(*Q_Fretes);
  } catch (...) {
    Detalhe = nullptr;
    detalhe->Free();
    throw;
  }
  Detalhe = nullptr;
  detalhe->Free();
}

void TF_Fretes_CTRC_Lista::B_NovoClick(TObject* Sender) {
  Edita(Sender);
}
void TF_Fretes_CTRC_Lista::B_AlteraClick(TObject* Sender) {
  Edita(Sender == DBGrid1 || Sender == Altera1 ? static_cast<TObject*>(B_Altera) : Sender);
}
void TF_Fretes_CTRC_Lista::B_ExcluiClick(TObject* Sender) {
  Edita(Sender);
}

void TF_Fretes_CTRC_Lista::ExcluirFretes() {
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  const std::vector<TFreteMarcado> fretes = FretesSelecionados();
  if (fretes.empty()) {
    MessageDlg(kSelecione, mtInformation, {mbOK});
    return;
  }
  // Printed or cancelled bills are never deleted: the whole selection is refused first.
  const std::string recusa = RecusaExclusaoFretes(fretes);
  if (!recusa.empty()) {
    MessageDlg(recusa, mtWarning, {mbOK});
    return;
  }
  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    for (const TFreteMarcado& f : fretes) {
      if (!Q_Fretes->Locate("ID_FRETE_CTRC", rtl::Variant(static_cast<long long>(f.id)))) continue;
      Q_Fretes->Delete();
      Q_Fretes->ApplyUpdates();
      Q_Fretes->CommitUpdates();
    }
    if (propria) db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    Q_Fretes->CancelUpdates();
    FiltrarTipo();
    throw;
  }
  Q_Fretes->CommitUpdates();
  DBGrid1->SelectedRows().Clear();
  FiltrarTipo();
}

template <class F>
void TF_Fretes_CTRC_Lista::ParaCadaSelecionado(F&& acao) {
  const std::vector<TFreteMarcado> fretes = FretesSelecionados();
  try {
    for (const TFreteMarcado& f : fretes) {
      Q_Fretes->Locate("ID_FRETE_CTRC", rtl::Variant(static_cast<long long>(f.id)));
      acao(f);
    }
  } catch (...) {
    // The bills already handled show their new state.
    DBGrid1->SelectedRows().Clear();
    FiltrarTipo();
    throw;
  }
  DBGrid1->SelectedRows().Clear();
}

void TF_Fretes_CTRC_Lista::B_CancelaClick(TObject*) {
  if (MessageDlg("Deseja Realmente Cancelar o CTRC ???", mtConfirmation, mbYesNo) != mrYes) return;
  if (DBGrid1->SelectedRows().Count() == 0) {
    MessageDlg(kSelecione, mtInformation, {mbOK});
    return;
  }
  ParaCadaSelecionado([](const TFreteMarcado& f) {
    ExecutaComando("BEGIN ZELTA_PEC.pkg_frete_ctrc.cancela_frete(:id_frete_ctrc); COMMIT; END;",
                   {{"id_frete_ctrc", rtl::Variant(static_cast<long long>(f.id))}});
  });
  FiltrarTipo();
}

void TF_Fretes_CTRC_Lista::B_LiberaClick(TObject*) {
  if (DBGrid1->SelectedRows().Count() == 0) {
    MessageDlg(kSelecione, mtInformation, {mbOK});
    return;
  }
  if (MessageDlg("Deseja Voltar o Frete para a Situação Pendente ???", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  ParaCadaSelecionado([](const TFreteMarcado& f) {
    const rtl::Variant id(static_cast<long long>(f.id));
    ExecutaComando("BEGIN ZELTA_PEC.pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc); COMMIT; END;",
                   {{"id_frete_ctrc", id}});
    ExecutaComando(kSqlLiberaCTRC, {{"ID_FRETE_CTRC", id}});
  });
  FiltrarTipo();
}

void TF_Fretes_CTRC_Lista::b_liberar_emissaoClick(TObject*) {
  if (b_liberar_emissao->Caption() == "Libera&r p/ Emissão") {
    LiberaEmissao();
    return;
  }
  if (DBGrid1->SelectedRows().Count() == 0) {
    MessageDlg(kSelecione, mtInformation, {mbOK});
    return;
  }
  if (MessageDlg("Deseja Liberar o Frete para alteração ???", mtConfirmation, mbYesNo) != mrYes)
    return;
  // An authorised CT-e anywhere in the selection refuses the whole action before any bill
  // changes.
  for (const TFreteMarcado& f : FretesSelecionados()) {
    const rtl::Variant cte =
        ValorConsulta("SELECT SITUACAO_CTE FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID",
                      {{"ID", rtl::Variant(static_cast<long long>(f.id))}});
    if (Texto(cte) == "A") {
      MessageDlg("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!", mtError,
                 {mbOK});
      return;
    }
  }
  ParaCadaSelecionado([](const TFreteMarcado& f) {
    const rtl::Variant id(static_cast<long long>(f.id));
    // The state is read again in the statements: a CT-e authorised meanwhile stays as it is.
    if (Texto(ValorConsulta(
            "SELECT SITUACAO_CTE FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID",
            {{"ID", id}})) == "A")
      throw rtl::Exception("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!");
    ExecutaComando("BEGIN ZELTA_PEC.pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc); COMMIT; END;",
                   {{"id_frete_ctrc", id}});
    ExecutaComando(kSqlLiberaCTRC, {{"ID_FRETE_CTRC", id}});
    ExecutaComando(
        "UPDATE ZELTA_PEC.FRETE_CTRC SET LIBERADO = 0 WHERE ID_FRETE_CTRC = :ID"
        " AND NVL(SITUACAO_CTE, ' ') <> 'A'",
        {{"ID", id}});
  });
  FiltrarTipo();
}

bool TF_Fretes_CTRC_Lista::AvaliaCondicoesTitulo() {
  const bool gerar = Numero(LeConfiguracao("GERAR_TITULO_FRETE_CTRC")) == 1;
  const rtl::Variant cursor = Q_Fretes->FieldByName("ID_FRETE_CTRC")->Value();
  const std::string numeroCursor = Texto(Q_Fretes->FieldByName("NUMERO_CTRC")->Value());
  Condicoes = CondicoesTitulo(Database1(), cursor, gerar);
  // One dialog's answers serve the whole selection: every bill must call for the same titles.
  std::vector<TFreteTitulo> fretes{{static_cast<std::int64_t>(Numero(cursor)), numeroCursor, Condicoes}};
  for (const TFreteMarcado& f : FretesSelecionados())
    if (f.id != fretes.front().id)
      fretes.push_back(
          {f.id, f.numero,
           CondicoesTitulo(Database1(), rtl::Variant(static_cast<long long>(f.id)), gerar)});
  Q_Fretes->Locate("ID_FRETE_CTRC", cursor);
  const std::string recusa = RecusaTitulosMistos(fretes);
  if (recusa.empty()) return true;
  MessageDlg(recusa, mtError, {mbOK});
  return false;
}

bool TF_Fretes_CTRC_Lista::PedeDadosTitulo() {
  auto* dialogo = Create<TF_Fretes_CTRC_Titulo>(this, Condicoes);
  struct Libera {
    TF_Fretes_CTRC_Titulo* d;
    ~Libera() {
      d->Free();
      F_Fretes_CTRC_Titulo = nullptr;
    }
  } libera{dialogo};
  if (dialogo->ShowModal() != mrOk) {
    MessageDlg(kCancelado, mtInformation, {mbOK});
    return false;
  }
  if (rtl::Trim(objeto_custo).empty() && Condicoes.coligada && dialogo->IncluiTituloPagar() == 1) {
    MessageDlg("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será "
               "impresso.",
               mtError, {mbOK});
    return false;
  }
  if (rtl::Trim(especie_cobranca_receber).empty() &&
      (!Condicoes.coligada || Condicoes.gerar_titulo)) {
    MessageDlg("Dados para o Titulo a Receber não informados!\rO frete não será impresso.",
               mtError, {mbOK});
    return false;
  }
  return true;
}

bool TF_Fretes_CTRC_Lista::GeraNotaFretes(int marca) {
  gerados_.clear();
  const TDadosTitulo dados{objeto_custo,        observacao,         empenho_pagar,
                           vencimento_pagar,    objeto_custo_receber, especie_cobranca_receber,
                           empenho_receber,     observacao_receber, vencimento_receber};
  // The same values go to every bill: a text that is no number stops here, before the first.
  const TParametrosNota parametros = ParametrosGeraNota(Condicoes, dados, DataServidor());
  for (const TFreteMarcado& f : FretesSelecionados()) {
    const rtl::Variant id(static_cast<long long>(f.id));
    Q_Fretes->Locate("ID_FRETE_CTRC", id);
    ReabreParametros();
    if (Texto(Parametro("FORNECEDOR_TITULO_FRETE")).empty()) {
      Application->MessageBox("Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros "
                              "Venda -> Aba Frete -> Entrada - CTRC",
                              "Atenção", MB_OK | MB_ICONWARNING);
      return false;
    }
    // The bill's state is taken in the same statement that changes it: a bill printed or
    // released by another clerk meanwhile gets no second set of notes.
    const std::int64_t tomado =
        marca == 0 ? ExecutaComando("UPDATE ZELTA_PEC.FRETE_CTRC SET SITUACAO = 'I'"
                                    " WHERE ID_FRETE_CTRC = :ID AND SITUACAO = 'P'",
                                    {{"ID", id}})
                   : ExecutaComando("UPDATE ZELTA_PEC.FRETE_CTRC SET LIBERADO = 1,"
                                    " SITUACAO_CTE = 'D'"
                                    " WHERE ID_FRETE_CTRC = :ID AND NVL(LIBERADO, 0) <> 1",
                                    {{"ID", id}});
    if (tomado == 0) {
      MessageDlg("O CTRC " + f.numero + " foi " +
                     (marca == 0 ? "impresso ou cancelado" : "liberado para emissão") +
                     " por outro usuário depois que a lista foi lida; ele e os fretes seguintes "
                     "não foram processados.",
                 mtWarning, {mbOK});
      return false;
    }
    try {
      data::TQuery bloco(&Database1());
      bloco.SetSQLText(
          "BEGIN ZELTA_PEC.pkg_frete_ctrc.gera_nota(:id_frete_ctrc, :objeto_custo_pagar,"
          " :observacao, :vencimento_pagar, :objeto_custo_receber, :especie_cobranca_receber,"
          ":vencimento_receber,:observacao_receber, :empenho_receber, :empenho_pagar); COMMIT; END;");
      bloco.ParamByName("id_frete_ctrc")->SetValue(id);
      for (const auto& [nome, valor] : parametros) bloco.ParamByName(nome)->SetValue(valor);
      bloco.ExecSQL();
    } catch (...) {
      ExecutaComando(marca == 0
                         ? "UPDATE ZELTA_PEC.FRETE_CTRC SET SITUACAO = 'P' WHERE ID_FRETE_CTRC = :ID"
                         : "UPDATE ZELTA_PEC.FRETE_CTRC SET LIBERADO = 0 WHERE ID_FRETE_CTRC = :ID",
                     {{"ID", id}});
      throw;
    }
    gerados_.push_back(f.id);
  }
  return true;
}

void TF_Fretes_CTRC_Lista::DesfazGerados() {
  for (std::int64_t f : gerados_) {
    const rtl::Variant id(static_cast<long long>(f));
    ExecutaComando("BEGIN ZELTA_PEC.pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc); COMMIT; END;",
                   {{"id_frete_ctrc", id}});
    ExecutaComando("UPDATE ZELTA_PEC.FRETE_CTRC SET SITUACAO = 'P' WHERE ID_FRETE_CTRC = :ID",
                   {{"ID", id}});
  }
  gerados_.clear();
}

void TF_Fretes_CTRC_Lista::ZeraDadosTitulo() {
  for (std::string* t : {&objeto_custo, &observacao, &observacao_receber, &objeto_custo_receber,
                         &especie_cobranca_receber, &empenho_receber, &empenho_pagar})
    t->clear();
  vencimento_pagar = vencimento_receber = DataServidor();
}

void TF_Fretes_CTRC_Lista::ComporPaginas(const std::vector<std::int64_t>& fretes) {
  RDprint1.Abrir();
  FormataPaginaFreteCTRC(JanelaImpressao());
  const std::string cidade = Q_Empresa->Locate("CODIGO_EMPRESA", Empresa())
                                 ? Texto(Q_Empresa->FieldByName("CIDADE")->Value())
                                 : std::string();
  bool primeira = true;
  for (std::int64_t id : fretes) {
    Q_Fretes->Locate("ID_FRETE_CTRC", rtl::Variant(static_cast<long long>(id)));
    if (!primeira) RDprint1.Novapagina();
    primeira = false;
    ImprimePaginaFreteCTRC(JanelaImpressao(), cidade);
  }
}

void TF_Fretes_CTRC_Lista::B_PrintClick(TObject* Sender) {
  ZeraDadosTitulo();
  Imprimir = Sender != B_Visualiza;
  if (DBGrid1->SelectedRows().Count() == 0) {
    MessageDlg(kSelecione, mtInformation, {mbOK});
    return;
  }
  std::vector<std::int64_t> fretes;
  std::string naoPendentes;
  {
    const rtl::Variant cursor = Q_Fretes->FieldByName("ID_FRETE_CTRC")->Value();
    for (const TFreteMarcado& f : FretesSelecionados()) {
      fretes.push_back(f.id);
      if (f.situacao != "P") naoPendentes += (naoPendentes.empty() ? "" : ", ") + f.numero;
    }
    Q_Fretes->Locate("ID_FRETE_CTRC", cursor);
  }
  if (Imprimir) {
    // Printing generates the notes: bills no longer pending are refused before anything runs.
    if (!naoPendentes.empty()) {
      MessageDlg("Somente fretes pendentes podem ser impressos. Já impressos ou cancelados: " +
                     naoPendentes + ".",
                 mtWarning, {mbOK});
      return;
    }
    if (!AvaliaCondicoesTitulo()) return;
    if (Condicoes.PedeTitulo() && !PedeDadosTitulo()) return;
    RDprint1.OpcoesPreview.Preview = false;
  } else {
    RDprint1.OpcoesPreview.Preview = true;
    RDprint1.OpcoesPreview.BotaoImprimir = print::Inativo;
  }
  const std::string nome = rtl::Trim(Texto(LeConfiguracao("IMPRIME_CTRC")));
  // The pages must be printable before any note is generated: the export is bound first.
  void* exportacao = nullptr;
  if (!nome.empty()) {
    try {
      exportacao = EnderecoExportacao(nome, RegraImpressao(TOrigemImpressao::Ctrc).Apara);
    } catch (const ErroCarregandoDll&) {
      MostraFalhaImpressao(TOrigemImpressao::Ctrc);
      return;
    }
  }
  std::exception_ptr falha;
  if (Imprimir) {
    try {
      GeraNotaFretes(0);
    } catch (...) {
      falha = std::current_exception();
    }
    // The bills whose notes were generated are printed; the others stay pending.
    if (gerados_.empty()) {
      FiltrarTipo();
      if (falha) std::rethrow_exception(falha);
      return;
    }
    fretes = gerados_;
    DBGrid1->SelectedRows().Clear();
    for (std::int64_t id : fretes)
      if (Q_Fretes->Locate("ID_FRETE_CTRC", rtl::Variant(static_cast<long long>(id))))
        DBGrid1->SelectedRows().Toggle(Q_Fretes->GetBookmark(), true);
  }
  try {
    if (exportacao) {
      TF_Fretes_CTRC* janela = &JanelaImpressao();
      reinterpret_cast<void (*)(TF_Fretes_CTRC**)>(exportacao)(&janela);
    } else {
      ComporPaginas(fretes);
      RDprint1.Fechar();
    }
  } catch (const std::exception& e) {
    // Nothing printed: the bills go back to pending without their notes.
    const bool desfez = Imprimir && !gerados_.empty();
    if (desfez) DesfazGerados();
    if (RDprint1.Aberto()) RDprint1.DescartaDesde({});
    DBGrid1->SelectedRows().Clear();
    FiltrarTipo();
    MessageDlg(std::string("Não foi possível imprimir os conhecimentos: ") + e.what() +
                   (desfez ? "\rOs fretes voltaram para a situação pendente." : ""),
               mtError, {mbOK});
    return;
  }
  DBGrid1->SelectedRows().Clear();
  if (!exportacao) FiltrarTipo();
  if (falha) std::rethrow_exception(falha);
}

void TF_Fretes_CTRC_Lista::LiberaEmissao() {
  if (DBGrid1->SelectedRows().Count() == 0) {
    MessageDlg(kSelecione, mtInformation, {mbOK});
    return;
  }
  const rtl::Variant cursor = Q_Fretes->FieldByName("ID_FRETE_CTRC")->Value();
  // Every selected bill needs its transported invoices, not only the one under the cursor.
  std::string semNotas;
  std::vector<rtl::Variant> ids{cursor};
  for (const TFreteMarcado& f : FretesSelecionados())
    ids.push_back(rtl::Variant(static_cast<long long>(f.id)));
  for (const rtl::Variant& id : ids) {
    if (Numero(ValorConsulta("SELECT COUNT(*) FROM ZELTA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :ID",
                             {{"ID", id}})) > 0)
      continue;
    const std::string n = Texto(ValorConsulta(
        "SELECT NUMERO_CTRC FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID", {{"ID", id}}));
    if (semNotas.find(" " + n + ",") == std::string::npos) semNotas += " " + n + ",";
  }
  Q_Fretes->Locate("ID_FRETE_CTRC", cursor);
  if (!semNotas.empty()) {
    semNotas.pop_back();
    MessageDlg("Não é possível liberar o CTRC para emissão, pois não há notas transportadas "
               "cadastradas!\rCTRC:" + semNotas,
               mtError, {mbOK});
    return;
  }
  ZeraDadosTitulo();
  if (!AvaliaCondicoesTitulo()) return;
  if (Condicoes.PedeTitulo() && !PedeDadosTitulo()) return;
  try {
    GeraNotaFretes(1);
  } catch (...) {
    DBGrid1->SelectedRows().Clear();
    FiltrarTipo();
    throw;
  }
  DBGrid1->SelectedRows().Clear();
  FiltrarTipo();
}

void TF_Fretes_CTRC_Lista::B_ImprimeManifestoClick(TObject*) {
  if (DBGrid1->SelectedRows().Count() == 0) {
    MessageDlg("É necessário selecionar o frete !", mtInformation, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    return;
  }
  const rtl::Variant frete = Q_Fretes->FieldByName("ID_FRETE_CTRC")->Value();
  const std::string numero = Texto(Q_Fretes->FieldByName("NUMERO_CTRC")->Value());
  const std::string cidade = Q_Empresa->Locate("CODIGO_EMPRESA", Empresa())
                                 ? Texto(Q_Empresa->FieldByName("CIDADE")->Value())
                                 : std::string();
  RDprint.Abrir();
  FormataRelatorioManifesto(RDprint);
  try {
    if (ComporRelatorioManifesto(RDprint, Database1(), frete, cidade, rtl::Date()) == 0) {
      RDprint.DescartaDesde({});
      MessageDlg("Os manifestos do frete " + numero +
                     " não têm notas fiscais: nada foi impresso e os manifestos continuam gerados.",
                 mtInformation, {mbOK});
      return;
    }
    RDprint.Fechar();
  } catch (const std::exception& e) {
    if (RDprint.Aberto()) RDprint.DescartaDesde({});
    MessageDlg(std::string("Não foi possível imprimir o manifesto: ") + e.what() +
                   "\rOs manifestos do frete continuam gerados.",
               mtError, {mbOK});
    return;
  }
  // Only pages that went to the printer mark the manifests printed; a preview marks nothing.
  if (!RDprint.OpcoesPreview.Preview) MarcaManifestosImpressos(Database1(), frete);
}

void TF_Fretes_CTRC_Lista::SpeedButton1Click(TObject*) {
  if (Q_Fretes->IsEmpty()) return;
  auto* manifestos = Create<TF_ManifestoCarga>(this);
  struct Libera {
    TF_ManifestoCarga* m;
    ~Libera() { m->Free(); }
  } libera{manifestos};
  manifestos->Q_Empresa->Open();
  manifestos->DBLookupComboBox1->SetKeyValue(Empresa());
  manifestos->Atualizar();
  manifestos->Fretes = this;
  manifestos->frete = 1;
  manifestos->B_Novo->Click();
}
