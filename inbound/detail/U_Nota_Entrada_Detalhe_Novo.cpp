#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/ConsultasNotaEntradaDetalhe.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Frete_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Rotulo;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

using controles::Painel;

TGroupBox* Grupo(TForm* dono, TWinControl* pai, const char* nome, const char* legenda, int altura) {
  return controles::Grupo(dono, pai, nome, legenda, alTop, altura);
}

TSpeedButton* Botao(TForm* dono, TWinControl* pai, const char* nome, const char* legenda, int x,
                    int y, int largura = 84) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(legenda);
  b->SetBounds(x, y, largura, 24);
  return b;
}

TTabSheet* Aba(TForm* dono, TPageControl* pc, const char* nome, const char* legenda) {
  auto* t = new TTabSheet(dono);
  t->SetName(nome);
  t->SetPageControl(pc);
  t->SetCaption(legenda);
  return t;
}

TcxGrid* Grade(TForm* dono, TWinControl* pai, const char* nome, TcxGridDBTableView*& view,
               const char* nomeView, data::TDataSource* ds) {
  auto* g = new TcxGrid(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetAlign(alClient);
  view = new TcxGridDBTableView(dono);
  view->SetName(nomeView);
  view->SetDataSource(ds);
  view->Editing = false;
  g->SetActiveView(view);
  return g;
}

}  // namespace

TF_Nota_Entrada_Detalhe_Novo* NotaEntradaDetalheAtual() {
  TF_Nota_Entrada_Novo* lista = F_Nota_Entrada_Novo;
  return lista ? lista->F_Nota_Entrada_Detalhe : nullptr;
}

// ------------------------------------------------------------------------------ layout

TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TF_Nota_Entrada_Novo* lista)
    : TF_DetailGrid2(lista), lista_(lista), janelaPagar_(*this) {
  SetName("F_Nota_Entrada_Detalhe_Novo");
  SetCaption("Detalhes Nota Entrada");
  SetPosition(poScreenCenter);
  SetClientWidth(1280);
  SetClientHeight(800);
  // The payables read the note being edited through this window from now on.
  F_Nota_Entrada_Detalhe_Novo = &janelaPagar_;

  b_conferir_nota = NovoBotaoFerramenta(this, ToolBar1, "b_conferir_nota", "&Fechar Nota",
                                        "Fecha a nota depois de conferida");
  b_conferir_nota->OnClick = [this](TObject* s) { b_conferir_notaClick(s); };
  btnProtocolo = NovoBotaoFerramenta(this, ToolBar1, "btnProtocolo", "Protocolo",
                                     "Protocolo de pagamento da nota");
  TMenuItem* raiz = PopupMenu1->Items();
  N2 = NewItem(this, raiz, "N2", "-");
  FecharNota1 = NewItem(this, raiz, "FecharNota1", "Fechar Nota", 0,
                        [this](TObject* s) { b_conferir_notaClick(s); });
  BaixarDivergencias1 = NewItem(this, raiz, "BaixarDivergencias1", "Baixar Divergências");
  ReabrirDivergencias1 = NewItem(this, raiz, "ReabrirDivergencias1", "Reabrir Divergências");
  Protocolo1 = NewItem(this, raiz, "Protocolo1", "Protocolo");

  MontaConsultas();
  MontaRodape();
  MontaAbasInferiores();
  MontaCabecalho();
  MontaContexto();
  MontaCorpo();
  MontaCompensacao();
  MontaContratoFechamentos();
  MontaOrdensCompra();
  MontaAnexosNotaEntrada(*this);
  MontaFreteNotaEntrada(*this);
  MontaHistoricoOrdemCompra();
  MontaConferencia();
  MontaHistoricoEquipamento();

  TimerSefaz = new TTimer(this);
  TimerSefaz->SetName("TimerSefaz");
  TimerSefaz->SetInterval(6000);
  TimerSefaz->SetEnabled(false);
  TimerSefaz->OnTimer = [this](TObject* s) { TimerSefazTimer(s); };
  SBConsultaSEFAZ->OnClick = [this](TObject* s) { SBConsultaSEFAZClick(s); };
  SBSinconizaSEFAZ->OnClick = [this](TObject* s) { SBSinconizaSEFAZClick(s); };

  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  LigaCabecalho();
  LigaItens();
  LigaImpostos();
  MontaTitulos();
  LigaDocumentosRelacionados();
  LigaTransporte();
  MarcaFuncoesIndisponiveis();
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() {
  if (F_Nota_Entrada_Detalhe_Novo == &janelaPagar_) F_Nota_Entrada_Detalhe_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Novo::MontaConsultas() {
  auto consulta = [this](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    for (const char* p :
         {"SEQUENCIAL_NOTA_ENTRADA", "P_SEQUENCIAL_NOTA_ENTRADA", "P_SEQUENCIAL_NOTA"})
      if (data::TParam* par = q->Params().FindParam(p)) par->SetDataType(data::ftFloat);
    return q;
  };
  auto fonte = [this](const char* nome, data::TQuery* q) {
    auto* ds = Own<data::TDataSource>(this, nome, "TDataSource");
    ds->SetDataSet(q);
    return ds;
  };
  using namespace notaentrada;
  Q_Item_Entrada = consulta("Q_Item_Entrada", kSqlItemEntrada);
  DS_Item_Entrada = fonte("DS_Item_Entrada", Q_Item_Entrada);
  Q_Grid_Tributacao = consulta("Q_Grid_Tributacao", kSqlGridTributacao);
  DS_Grid_Tributacao = fonte("DS_Grid_Tributacao", Q_Grid_Tributacao);
  Q_Outra_Tributacao = consulta("Q_Outra_Tributacao", kSqlOutraTributacao);
  DS_Outra_Tributacao = fonte("DS_Outra_Tributacao", Q_Outra_Tributacao);
  Q_Titulo_Pagar = consulta("Q_Titulo_Pagar", kSqlTituloPagar);
  DS_Titulo_Pagar = fonte("DS_Titulo_Pagar", Q_Titulo_Pagar);
  Q_Titulo_Compensacao = consulta("Q_Titulo_Compensacao", kSqlTituloCompensacao);
  DS_Titulo_Compensacao = fonte("DS_Titulo_Compensacao", Q_Titulo_Compensacao);
  Q_Ordem_Compra_Entregue = consulta("Q_Ordem_Compra_Entregue", kSqlOrdemCompraEntregue);
  qryOrdCompAnimais = consulta("qryOrdCompAnimais", kSqlOrdemCompraAnimais);
  Q_OrdemAbastecimento = consulta("Q_OrdemAbastecimento", kSqlOrdemAbastecimento);
  Q_Compra = consulta("Q_Compra", kSqlCompra);
  Q_DivergenciaRecepcaoFisica = consulta("Q_DivergenciaRecepcaoFisica", kSqlDivergenciaRecepcao);
  DS_DivergenciaRecepcaoFisica = fonte("DS_DivergenciaRecepcaoFisica", Q_DivergenciaRecepcaoFisica);
  Q_DivergenciaRecepcaoFisicaDet =
      consulta("Q_DivergenciaRecepcaoFisicaDet", kSqlDivergenciaRecepcaoDet);
  DS_DivergenciaRecepcaoFisicaDet =
      fonte("DS_DivergenciaRecepcaoFisicaDet", Q_DivergenciaRecepcaoFisicaDet);
  Q_NotaEntradaInvoice = consulta("Q_NotaEntradaInvoice", kSqlNotaEntradaInvoice);
  DS_NotaEntradaInvoice = fonte("DS_NotaEntradaInvoice", Q_NotaEntradaInvoice);
  Q_NotaEntradaAnexos = consulta("Q_NotaEntradaAnexos", kSqlNotaEntradaAnexos);
  DS_NotaEntradaAnexos = fonte("DS_NotaEntradaAnexos", Q_NotaEntradaAnexos);
  Q_BO = consulta("Q_BO", kSqlBoletins);
  Q_DistribuicaoCusto = consulta("Q_DistribuicaoCusto", kSqlDistribuicaoCusto);
  DS_DistribuicaoCusto = fonte("DS_DistribuicaoCusto", Q_DistribuicaoCusto);
  Q_Total_Custo = consulta("Q_Total_Custo", kSqlTotalCusto);
  Q_HistoricoEquip = consulta("Q_HistoricoEquip", kSqlHistoricoEquipamento);
  DS_HistoricoEquip = fonte("DS_HistoricoEquip", Q_HistoricoEquip);
  q_DocumentosRelacionados = consulta("q_DocumentosRelacionados", kSqlDocumentosRelacionados);
  DS_DocumentosRelacionados = fonte("DS_DocumentosRelacionados", q_DocumentosRelacionados);
  Q_TipoDocRelacionados = consulta("Q_TipoDocRelacionados", kSqlTiposDocumentosRelacionados);
  Q_Frete_Nota = consulta("Q_Frete_Nota", kSqlFreteNota);
  DS_Frete_Nota = fonte("DS_Frete_Nota", Q_Frete_Nota);
  Q_Parametros = consulta("Q_Parametros", kSqlParametros);
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  Q_EspecieSerie = consulta("Q_EspecieSerie", kSqlEspecieSerie);
  Q_EspecieSerie->ParamByName("CODIGO")->SetDataType(data::ftString);
  // The model's code is bound before every open.
  Q_EspecieSerie->BeforeOpen = [this](data::TDataSet&) {
    Q_EspecieSerie->ParamByName("CODIGO")->SetValue(
        MainTable ? MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO")->Value() : rtl::Variant());
  };
  Q_NumeroNFe = consulta("Q_NumeroNFe", kSqlNumeroNFe);
  Q_NumeroNFe->ParamByName("EMPRESA")->SetDataType(data::ftFloat);
  for (const char* p : {"TIPO", "ESPECIE", "SERIE"})
    Q_NumeroNFe->ParamByName(p)->SetDataType(data::ftString);
  Q_UF = consulta("Q_UF", kSqlUF);
  DS_UF = fonte("DS_UF", Q_UF);
  Q_CartaFrete = consulta("Q_CartaFrete", kSqlCartaFrete);
  Q_CartaFrete->ParamByName("SEQUENCIAL_CARTA_FRETE")->SetDataType(data::ftFloat);
  qryTipoLigacao = consulta("qryTipoLigacao", kSqlTipoLigacao);
  qryGrupoTensao = consulta("qryGrupoTensao", kSqlGrupoTensao);
  Q_ModalidadeFrete = consulta("Q_ModalidadeFrete", kSqlModalidadeFrete);
  DS_ModalidadeFrete = fonte("DS_ModalidadeFrete", Q_ModalidadeFrete);
  Q_ModalidadeTransporte = consulta("Q_ModalidadeTransporte", kSqlModalidadeTransporteCategoria);
  Q_ModalidadeTransporte->ParamByName("CATEGORIA")->SetDataType(data::ftFloat);
  Q_ParametrosEDoc = consulta("Q_ParametrosEDoc", kSqlParametrosEDocChave);
  Q_VerificaNotasReferenciadas = consulta("Q_VerificaNotasReferenciadas", kSqlNotasReferenciadas);
}

void TF_Nota_Entrada_Detalhe_Novo::MontaCabecalho() {
  data::TDataSource* ds = lista_->DS_Nota_Entrada;
  Panel1 = Painel(this, this, "Panel1", alTop, 220);
  pnTopoEsquerdo = Painel(this, Panel1, "pnTopoEsquerdo", alLeft, 770);
  TWinControl* p = pnTopoEsquerdo;
  auto edit = [&](TWinControl* pai, const char* nome, const char* campo, int x, int y, int w) {
    return controles::Ligado<TDBEdit>(this, pai, nome, ds, campo, x, y, w);
  };
  auto texto = [&](TWinControl* pai, const char* nome, const char* campo, int x, int y, int w) {
    auto* t = controles::Ligado<TDBText>(this, pai, nome, ds, campo, x, y + 3, w, 16);
    return t;
  };
  auto data = [&](TWinControl* pai, const char* nome, const char* campo, int x, int y) {
    return controles::Ligado<TDBDateEdit>(this, pai, nome, ds, campo, x, y, 110);
  };

  Label1 = Rotulo(this, p, "Label1", "Fornecedor", 8, 12, 78);
  DBEdit1 = edit(p, "DBEdit1", "CODIGO_FORNECEDOR", 90, 8, 80);
  b_fornecedor = controles::Pesquisa(this, p, "b_fornecedor", 172, 8);
  DBEdtCNPJPessoa = edit(p, "DBEdtCNPJPessoa", "CGC_FORNECEDOR", 200, 8, 130);
  DBText1 = texto(p, "DBText1", "RAZAO_SOCIAL_FORNECEDOR", 336, 8, 420);
  // Grey hints over the two empty party fields; entering one hands the focus to its field.
  edtCodTransparente = controles::Campo(this, p, "edtCodTransparente", 90, 8, 80);
  edtCNPJTransparente = controles::Campo(this, p, "edtCNPJTransparente", 200, 8, 130);
  for (TEdit* e : {edtCodTransparente, edtCNPJTransparente}) {
    e->SetText(e == edtCodTransparente ? "Código" : "CNPJ");
    e->SetReadOnly(true);
    TFont f = e->Font();
    f.Color = clGray;
    e->SetFont(f);
  }

  Rotulo(this, p, "lblEmpresa", "Empresa", 8, 40, 78);
  DBEdit5 = edit(p, "DBEdit5", "CODIGO_EMPRESA", 90, 36, 56);
  b_empresa = controles::Pesquisa(this, p, "b_empresa", 148, 36);
  DBText2 = texto(p, "DBText2", "RAZAO_SOCIAL_EMPRESA", 176, 36, 250);
  Rotulo(this, p, "lblCategoria", "Categoria", 432, 40, 66);
  DBEdit28 = edit(p, "DBEdit28", "SEQUENCIAL_CATEGORIA_ENTRADA", 500, 36, 56);
  b_categoria = controles::Pesquisa(this, p, "b_categoria", 558, 36);
  // A long category name takes a second line above the next row rather than running under
  // the context groups.
  dbcategoria =
      controles::Ligado<TDBText>(this, p, "dbcategoria", ds, "NOME_CATEGORIA", 586, 34, 180, 29);
  dbcategoria->SetWordWrap(true);

  Rotulo(this, p, "lblModelo", "Modelo Doc.", 8, 68, 78);
  DBEdtModeloDocumento = edit(p, "DBEdtModeloDocumento", "CODIGO_MODELO_DOCUMENTO", 90, 64, 40);
  // Wide enough for the longest model, "Conhecimento de Transporte Eletrônico".
  DBText4 = texto(p, "DBText4", "DESCRICAO_MODELO_DOCUMENTO", 134, 64, 266);
  Rotulo(this, p, "lblEspecie", "Espécie", 404, 68, 52);
  DBEdit2 = edit(p, "DBEdit2", "ESPECIE", 456, 64, 56);
  Rotulo(this, p, "lblSerie", "Série", 518, 68, 36);
  DBEdit3 = edit(p, "DBEdit3", "SERIE", 554, 64, 44);
  lblUFDestino = Rotulo(this, p, "lblUFDestino", "UF Destino", 604, 68, 70);
  DBLookupComboBox1 = controles::Ligado<TDBLookupComboBox>(this, p, "DBLookupComboBox1", ds,
                                                           "UF_DESTINO", 676, 64, 60);
  DBLookupComboBox1->KeyField = "UF";
  DBLookupComboBox1->ListField = "UF";
  DBLookupComboBox1->SetListSource(DS_UF);
  DBLookupComboBox1->SetVisible(false);
  lblUFDestino->SetVisible(false);

  Rotulo(this, p, "lblNumero", "Número", 8, 96, 78);
  DBEdit4 = edit(p, "DBEdit4", "NOTA_ENTRADA", 90, 92, 138);
  DBEdit4->SetTabOrder(2);
  DBEdit25 = edit(p, "DBEdit25", "DOCUMENTO", 240, 92, 70);
  Label29 = Rotulo(this, p, "Label29", "a", 312, 96, 8);
  DBEdit30 = edit(p, "DBEdit30", "NUMERO_COMPLEMENTO", 316, 92, 70);
  Rotulo(this, p, "lblEmissao", "Emissão", 398, 96, 56);
  dbDataEmissao = data(p, "dbDataEmissao", "DATA_EMISSAO", 456, 92);
  Rotulo(this, p, "lblEntrada", "Entrada", 576, 96, 56);
  DBDateEdit1 = data(p, "DBDateEdit1", "DATA_ENTRADA", 634, 92);

  Rotulo(this, p, "lblMoeda", "Moeda", 8, 124, 78);
  DBEdit31 = edit(p, "DBEdit31", "CODIGO_INDICE", 90, 120, 40);
  b_moeda = controles::Pesquisa(this, p, "b_moeda", 132, 120);
  DBText10 = texto(p, "DBText10", "DESCRICAO_INDICE", 160, 120, 200);
  panel_propriedade = Painel(this, p, "panel_propriedade", alNone, 28);
  panel_propriedade->SetBounds(370, 116, 390, 28);
  Rotulo(this, panel_propriedade, "lblPropriedade", "Propriedade", 4, 6, 76);
  DBEdit32 = edit(panel_propriedade, "DBEdit32", "ID_PROPRIEDADE_RURAL", 82, 2, 60);
  b_propriedade = controles::Pesquisa(this, panel_propriedade, "b_propriedade", 144, 2);
  DBText15 = texto(panel_propriedade, "DBText15", "DESC_PROPRIEDADE_RURAL", 172, 2, 212);
  panel_propriedade->SetVisible(false);

  Panel25 = Painel(this, p, "Panel25", alNone, 30);
  Panel25->SetBounds(4, 146, 760, 30);
  Rotulo(this, Panel25, "lblChaveAcesso", "Chave de Acesso", 4, 8, 100);
  DBEdit_ChaveAcessoNFe = edit(Panel25, "DBEdit_ChaveAcessoNFe", "CHAVE_ACESSO_NFE", 106, 4, 420);
  imgChaveValidaSefaz = new TImage(this);
  imgChaveValidaSefaz->SetName("imgChaveValidaSefaz");
  imgChaveValidaSefaz->SetParent(Panel25);
  imgChaveValidaSefaz->SetBounds(530, 4, 22, 22);
  imgChaveValidaSefaz->LoadStockGlyph(TStockGlyph::Ok, 20);
  imgChaveValidaSefaz->SetHint("Nota Importada, válida no SEFAZ");
  imgChaveValidaSefaz->SetShowHint(true);
  imgChaveValidaSefaz->SetVisible(false);
  PnConsultaChaveAcesso = Painel(this, Panel25, "PnConsultaChaveAcesso", alNone, 26);
  PnConsultaChaveAcesso->SetBounds(530, 2, 228, 26);
  auto icone = [&](const char* nome, TStockGlyph g, int x, const char* dica) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(PnConsultaChaveAcesso);
    b->SetCaption("");
    b->SetGlyph(g);
    b->SetBounds(x, 1, 24, 24);
    b->SetHint(dica);
    b->SetShowHint(dica[0] != '\0');
    return b;
  };
  SBConsultaSEFAZ =
      icone("SBConsultaSEFAZ", TStockGlyph::Find, 2, "Consultar situação da Nota na SEFAZ.");
  SBSinconizaSEFAZ = icone("SBSinconizaSEFAZ", TStockGlyph::Refresh, 28, "Sincronizar com SEFAZ.");
  SBResultadoSefazOk = icone("SBResultadoSefazOk", TStockGlyph::Ok, 54, "");
  SBResultadoSefazErro = icone("SBResultadoSefazErro", TStockGlyph::Error, 54, "");
  SBResultadoSefazOk->SetVisible(false);
  SBResultadoSefazErro->SetVisible(false);
  // The check's answers run long ("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"):
  // they go under the key row, ending below the icons, where the header has room for two lines.
  LblResultadoSefaz = Rotulo(this, p, "LblResultadoSefaz", "", 364, 178, 400);
  LblResultadoSefaz->SetHeight(36);
  LblResultadoSefaz->SetWordWrap(true);
  LblResultadoSefaz->SetAlignment(vcl::taRightJustify);
  LblResultadoSefaz->SetVisible(false);
  PnConsultaChaveAcesso->SetVisible(false);

  lblNFOrigem = Rotulo(this, p, "lblNFOrigem", "NF Origem", 8, 186, 78);
  DBEdit33 = edit(p, "DBEdit33", "NOTA_COMPLEMENTO", 90, 182, 90);
  b_NF_Origem = controles::Pesquisa(this, p, "b_NF_Origem", 182, 182);
  lblSerieNFOrigem = Rotulo(this, p, "lblSerieNFOrigem", "Série NF Origem", 214, 186, 100);
  DBEdit34 = edit(p, "DBEdit34", "SERIE_COMPLEMENTO", 316, 182, 44);
}

void TF_Nota_Entrada_Detalhe_Novo::MontaContexto() {
  data::TDataSource* ds = lista_->DS_Nota_Entrada;
  pnTopoDireito = Painel(this, Panel1, "pnTopoDireito", alClient, 0);
  TWinControl* p = pnTopoDireito;
  GroupBox5 = Grupo(this, p, "GroupBox5", "Situação", 52);
  GroupBox5->SetAlign(alBottom);
  DBTextSituacao = controles::Ligado<TDBText>(this, GroupBox5, "DBTextSituacao", ds,
                                              "DESCRICAO_SITUACAO", 8, 22, 200, 16);
  TFont f = DBTextSituacao->Font();
  f.Style = fsBold;
  DBTextSituacao->SetFont(f);
  Rotulo(this, GroupBox5, "lblSenha", "Senha", 230, 22, 44);
  DBTextSenha = controles::Ligado<TDBText>(this, GroupBox5, "DBTextSenha", ds,
                                           "SEQUENCIAL_NOTA_ENTRADA", 276, 22, 120, 16);

  GroupBox1 = Grupo(this, p, "GroupBox1", "Ordem Compra", 76);
  b_add_ordem = Botao(this, GroupBox1, "b_add_ordem", "Adicionar", 8, 18);
  b_exclui_ordem = Botao(this, GroupBox1, "b_exclui_ordem", "Excluir", 96, 18);
  panel_Solicitante = Painel(this, GroupBox1, "panel_Solicitante", alBottom, 28);
  Rotulo(this, panel_Solicitante, "lblSolicitante", "Solicitante", 8, 6, 70);
  DBEdit35 = controles::Ligado<TDBEdit>(this, panel_Solicitante, "DBEdit35", ds,
                                        "CODIGO_FUNCIONARIO", 80, 2, 60);
  controles::Ligado<TDBText>(this, panel_Solicitante, "DBTextSolicitante", ds, "NOME", 146, 5, 300,
                             16);
  panel_Solicitante->SetVisible(false);

  GroupBox6 = Grupo(this, p, "GroupBox6", "Boletim Ocorrência", 96);
  SpeedButton8 = Botao(this, GroupBox6, "SpeedButton8", "Adicionar", 8, 18);
  SpeedButton9 = Botao(this, GroupBox6, "SpeedButton9", "Excluir", 96, 18);
  GRB_RegraFinanceira = new TGroupBox(this);
  GRB_RegraFinanceira->SetName("GRB_RegraFinanceira");
  GRB_RegraFinanceira->SetParent(GroupBox6);
  GRB_RegraFinanceira->SetCaption("Regra Financeira");
  GRB_RegraFinanceira->SetBounds(190, 12, 280, 70);
  cxDB_RegraFinanceira =
      controles::Ligado<TDBRadioGroup>(this, GRB_RegraFinanceira, "cxDB_RegraFinanceira", ds,
                                       "REGRA_FINANCEIRA_DEVOLUCAO", 6, 16, 260, 48);
  cxDB_RegraFinanceira->Items()->Add("Reembolso");
  cxDB_RegraFinanceira->Items()->Add("Compensação");
  cxDB_RegraFinanceira->Values.Add("R");
  cxDB_RegraFinanceira->Values.Add("C");
  cxDB_RegraFinanceira->SetColumns(2);
  cxDB_RegraFinanceira->ItemsChanged();
  GRB_RegraFinanceira->SetVisible(false);
  GroupBox6->SetVisible(false);

  gbOrdemAbastecimento = Grupo(this, p, "gbOrdemAbastecimento", "Ordem Abastecimento", 52);
  gbOrdemAbastecimento->SetVisible(false);
  groupOrdemCompraAnimais = Grupo(this, p, "groupOrdemCompraAnimais", "Ordem Compra Animais", 52);
  btnAdicionaOc = Botao(this, groupOrdemCompraAnimais, "btnAdicionaOc", "Adicionar", 8, 18);
  btnExcluiOc = Botao(this, groupOrdemCompraAnimais, "btnExcluiOc", "Excluir", 96, 18);
  groupOrdemCompraAnimais->SetVisible(false);
  grbContratoDespesas = Grupo(this, p, "grbContratoDespesas", "Contrato Despesas", 76);
  edtContrato = controles::Ligado<TDBEdit>(this, grbContratoDespesas, "edtContrato", ds,
                                           "ID_CONTRATO", 8, 18, 60);
  btnContrato = controles::Pesquisa(this, grbContratoDespesas, "btnContrato", 70, 18);
  edtParcela = controles::Ligado<TDBEdit>(this, grbContratoDespesas, "edtParcela", ds,
                                          "NUMERO_TITULO", 100, 18, 80);
  btnParcela = controles::Pesquisa(this, grbContratoDespesas, "btnParcela", 182, 18);
  edtDataVencimento = controles::Ligado<TDBDateEdit>(this, grbContratoDespesas, "edtDataVencimento",
                                                     ds, "VENCIMENTO_PARCELA", 212, 18, 110);
  grbContratoDespesas->SetVisible(false);
  PnlContaCorrente = Painel(this, p, "PnlContaCorrente", alTop, 40);
  Rotulo(this, PnlContaCorrente, "lblContaCorrente", "Fechamento Comissão Venda", 8, 12, 200);
  PnlContaCorrente->SetVisible(false);
  Pnl_FechamentoComissaEntidade = Painel(this, p, "Pnl_FechamentoComissaEntidade", alTop, 40);
  lblFechamentoComissaoEntidade =
      Rotulo(this, Pnl_FechamentoComissaEntidade, "lblFechamentoComissaoEntidade",
             "Fechamento Comissão Compra", 8, 12, 200);
  Pnl_FechamentoComissaEntidade->SetVisible(false);
  PnRecepcao = Painel(this, p, "PnRecepcao", alTop, 40);
  Rotulo(this, PnRecepcao, "lblRecepcao", "Recepção Produto", 8, 12, 120);
  controles::Ligado<TDBEdit>(this, PnRecepcao, "DBEditRecepcao", ds, "ID_RECEPCAO_PRODUTO", 130, 8,
                             80);
  PnRecepcao->SetVisible(false);
  gbCartaFrete = Grupo(this, p, "gbCartaFrete", "Carta Frete", 76);
  lblCartaFreteCTe = Rotulo(this, gbCartaFrete, "lblCartaFreteCTe", "", 8, 18, 480);
  lblCartaFrete = Rotulo(this, gbCartaFrete, "lblCartaFrete", "", 8, 36, 480);
  lblCartaFreteEmpresa = Rotulo(this, gbCartaFrete, "lblCartaFreteEmpresa", "", 8, 54, 480);
  gbCartaFrete->SetVisible(false);
  pnWorkflow = Painel(this, p, "pnWorkflow", alTop, 30);
  pnWorkflow->SetVisible(false);
}

void TF_Nota_Entrada_Detalhe_Novo::MontaCorpo() {
  using controles::Coluna;
  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetAlign(alClient);
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  TabSheetItens = Aba(this, PageControl1, "TabSheetItens", "I&tens");
  TabSheetImpostos = Aba(this, PageControl1, "TabSheetImpostos", "Imp&ostos");
  TabSheetFrete = Aba(this, PageControl1, "TabSheetFrete", "Rateio de Frete");
  TabSheetCusto = Aba(this, PageControl1, "TabSheetCusto", "Fin&anceiro");
  TabSheetEquipamento = Aba(this, PageControl1, "TabSheetEquipamento", "Histórico do Bem");
  TabInvoice = Aba(this, PageControl1, "TabInvoice", "Invoices");
  tsDocumentosRelacionados =
      Aba(this, PageControl1, "tsDocumentosRelacionados", "Documentos Relacionados");
  tabAnexos = Aba(this, PageControl1, "tabAnexos", "Anexos");
  TabSheetConferencia = Aba(this, PageControl1, "TabSheetConferencia", "Conferência");

  // Items.
  Panel7 = Painel(this, TabSheetItens, "Panel7", alTop, 34);
  b_add_item = Botao(this, Panel7, "b_add_item", "&Adicionar", 8, 5);
  b_modifica_item = Botao(this, Panel7, "b_modifica_item", "&Modificar", 96, 5);
  b_exclui_item = Botao(this, Panel7, "b_exclui_item", "&Excluir", 184, 5);
  b_Historico_OC = controles::Botao(this, Panel7, "b_Historico_OC", "Histórico OC", 280, 4, 110);
  b_Historico_OC->SetVisible(false);
  gbPesquisaItem = new TGroupBox(this);
  gbPesquisaItem->SetName("gbPesquisaItem");
  gbPesquisaItem->SetParent(Panel7);
  gbPesquisaItem->SetCaption("");
  gbPesquisaItem->SetBounds(400, 0, 420, 32);
  cbPesquisaItem = new TComboBox(this);
  cbPesquisaItem->SetName("cbPesquisaItem");
  cbPesquisaItem->SetParent(gbPesquisaItem);
  cbPesquisaItem->SetStyle(csDropDownList);
  for (const char* c : {"Material", "Descrição"}) cbPesquisaItem->Items()->Add(c);
  cbPesquisaItem->SetItemIndex(0);
  cbPesquisaItem->SetBounds(6, 5, 120, 22);
  edtPesquisaItem = controles::Campo(this, gbPesquisaItem, "edtPesquisaItem", 132, 5, 280);
  grdItens = Grade(this, TabSheetItens, "grdItens", viewItens, "viewItens", DS_Item_Entrada);
  MontaItens();

  // Taxes: the tax lines by nature of operation and the other taxes.
  MontaImpostos();

  // Freight apportionment.
  panelFrete = Painel(this, TabSheetFrete, "panelFrete", alTop, 32);
  grdFrete = Grade(this, TabSheetFrete, "grdFrete", viewFrete, "viewFrete", DS_Frete_Nota);
  B_Adiciona_Nota = Botao(this, panelFrete, "B_Adiciona_Nota", "&Adicionar", 8, 4);
  B_Adiciona_Nota->SetHint("Adiciona registro ");
  B_Exclui_Nota = Botao(this, panelFrete, "B_Exclui_Nota", "&Excluir", 96, 4);
  B_Exclui_Nota->SetHint("Exclui registro ");
  Coluna(viewFrete, "ESPECIE", "Esp.", 50);
  Coluna(viewFrete, "NOTA_ENTRADA", "Nota Entrada", 100);
  Coluna(viewFrete, "SERIE", "Série", 50);
  Coluna(viewFrete, "CODIGO_FORNECEDOR", "Fornecedor", 90);
  Coluna(viewFrete, "RAZAO_SOCIAL", "Razão Social", 320);
  Coluna(viewFrete, "VALOR_TOTAL", "Valor", 110);

  // Finance: the note's cost distribution and its payables.
  GrCusto = Grupo(this, TabSheetCusto, "GrCusto", "Distribuição Financeira", 200);
  pnDistribuicaoFinanceiraTopo = Painel(this, GrCusto, "pnDistribuicaoFinanceiraTopo", alTop, 28);
  pnDistribuicaoFinanceiraTopo->SetVisible(false);
  Panel16 = Painel(this, GrCusto, "Panel16", alTop, 32);
  b_AdicionaCusto = Botao(this, Panel16, "b_AdicionaCusto", "&Adicionar", 8, 4);
  b_ModificaCusto = Botao(this, Panel16, "b_ModificaCusto", "&Modificar", 96, 4);
  b_ExcluiCusto = Botao(this, Panel16, "b_ExcluiCusto", "&Excluir", 184, 4);
  ExcluiCusto1 = NewItem(this, PopupMenu2->Items(), "ExcluiCusto1", "Exclui Distribuição");
  grdCusto = Grade(this, GrCusto, "grdCusto", viewCusto, "viewCusto", DS_DistribuicaoCusto);
  MontaDistribuicao();
  pgcTitulos = new TPageControl(this);
  pgcTitulos->SetName("pgcTitulos");
  pgcTitulos->SetParent(TabSheetCusto);
  pgcTitulos->SetAlign(alClient);
  tbsTituloPagar = Aba(this, pgcTitulos, "tbsTituloPagar", " Títulos a Pagar ");
  tbsTituloReceber = Aba(this, pgcTitulos, "tbsTituloReceber", " Título a Receber Compensados ");
  GrTitulo = Grupo(this, TabSheetCusto, "GrTitulo", " Títulos a Pagar ", 200);
  GrTitulo->SetAlign(alClient);
  pnVencimentos = Painel(this, GrTitulo, "pnVencimentos", alTop, 32);
  b_add_vencimento = Botao(this, pnVencimentos, "b_add_vencimento", "&Adicionar", 8, 4);
  b_modifica_vencimento = Botao(this, pnVencimentos, "b_modifica_vencimento", "&Modificar", 96, 4);
  b_exclui_vencimento = Botao(this, pnVencimentos, "b_exclui_vencimento", "&Excluir", 184, 4);
  AdicionaVencimento1 =
      NewItem(this, PopupMenu2->Items(), "AdicionaVencimento1", "Adiciona Vencimento");
  ModificaVencimento1 =
      NewItem(this, PopupMenu2->Items(), "ModificaVencimento1", "Modifica Vencimento");
  ExcluiVencimento1 = NewItem(this, PopupMenu2->Items(), "ExcluiVencimento1", "Exclui Vencimento");
  grdTitulo = Grade(this, GrTitulo, "grdTitulo", viewTitulo, "viewTitulo", DS_Titulo_Pagar);
  Coluna(viewTitulo, "DATA_VENCIMENTO", "Vencimento", 90);
  Coluna(viewTitulo, "NUMERO_TITULO", "Título", 120);
  Coluna(viewTitulo, "CIFRA", "Moeda", 60);
  Coluna(viewTitulo, "MORA_DIARIA", "Mora Diária", 90);
  Coluna(viewTitulo, "MULTA", "Multa", 90);
  Coluna(viewTitulo, "VALOR_TITULO", "Valor", 110);
  grdTituloCompensacao =
      Grade(this, tbsTituloReceber, "grdTituloCompensacao", viewTituloCompensacao,
            "viewTituloCompensacao", DS_Titulo_Compensacao);
  Coluna(viewTituloCompensacao, "SEQUENCIAL_TITULO_RECEBER", "Título");
  Coluna(viewTituloCompensacao, "VALOR", "Valor");
  pgcTitulos->SetVisible(false);

  grdHistoricoEquip = Grade(this, TabSheetEquipamento, "grdHistoricoEquip", viewHistoricoEquip,
                            "viewHistoricoEquip", DS_HistoricoEquip);
  Coluna(viewHistoricoEquip, "CODIGO_BEM", "Bem");
  Coluna(viewHistoricoEquip, "DESCRICAO", "Descrição", 300);
  Coluna(viewHistoricoEquip, "OBSERVACAO", "Observação", 400);
  pnlInvoice = Painel(this, TabInvoice, "pnlInvoice", alTop, 32);
  grdInvoice =
      Grade(this, TabInvoice, "grdInvoice", viewInvoice, "viewInvoice", DS_NotaEntradaInvoice);
  MontaInvoices();
  Panel22 = Painel(this, tsDocumentosRelacionados, "Panel22", alTop, 32);
  grdDocumentos = Grade(this, tsDocumentosRelacionados, "grdDocumentos", viewDocumentos,
                        "viewDocumentos", DS_DocumentosRelacionados);
  MontaDocumentosRelacionados();
  Panel26 = Painel(this, tabAnexos, "Panel26", alTop, 32);
  B_AdicionaAnexo = Botao(this, Panel26, "B_AdicionaAnexo", "&Adicionar", 8, 4);
  B_ModificaAnexo = Botao(this, Panel26, "B_ModificaAnexo", "&Modificar", 96, 4);
  B_ExcluiAnexo = Botao(this, Panel26, "B_ExcluiAnexo", "&Excluir", 184, 4);
  grdAnexos = Grade(this, tabAnexos, "grdAnexos", viewAnexos, "viewAnexos", DS_NotaEntradaAnexos);
  Coluna(viewAnexos, "DESCRICAO", "Descrição", 300);
  Coluna(viewAnexos, "NOME_ARQUIVO", "Arquivo", 300);

  // Conference.
  auto* pnConferencia = Painel(this, TabSheetConferencia, "pnConferencia", alTop, 32);
  b_baixar = Botao(this, pnConferencia, "b_baixar", "Baixar Divergências", 8, 4, 150);
  b_reabrir = Botao(this, pnConferencia, "b_reabrir", "Reabrir Divergências", 164, 4, 150);
  b_EnviarAnalise =
      Botao(this, pnConferencia, "b_EnviarAnalise", "Enviar para Análise", 320, 4, 150);
  pgcConferencia = new TPageControl(this);
  pgcConferencia->SetName("pgcConferencia");
  pgcConferencia->SetParent(TabSheetConferencia);
  pgcConferencia->SetAlign(alClient);
  tbsDivergenciaNota = Aba(this, pgcConferencia, "tbsDivergenciaNota", "Divergências Nota");
  tbsDivergenciaCompra = Aba(this, pgcConferencia, "tbsDivergenciaCompra", "Divergências Compra");
  tbsDivergenciaResolvida =
      Aba(this, pgcConferencia, "tbsDivergenciaResolvida", "Divergências Resolvidas");
  PageControl1->SetActivePage(TabSheetItens);
}

void TF_Nota_Entrada_Detalhe_Novo::MontaAbasInferiores() {
  data::TDataSource* ds = lista_->DS_Nota_Entrada;
  pnlPageControl2 = Painel(this, this, "pnlPageControl2", alBottom, 95);
  PageControl2 = new TPageControl(this);
  PageControl2->SetName("PageControl2");
  PageControl2->SetParent(pnlPageControl2);
  PageControl2->SetAlign(alClient);
  tbsTransporte = Aba(this, PageControl2, "tbsTransporte", "Transporte");
  MontaTransporte();
  tbsContabil = Aba(this, PageControl2, "tbsContabil", "Contábil");
  MontaContabil();
  tbsEnergia = Aba(this, PageControl2, "tbsEnergia", "Energia");
  Rotulo(this, tbsEnergia, "lblTipoLigacao", "Tipo Ligação", 8, 12, 90);
  Rotulo(this, tbsEnergia, "lblGrupoTensao", "Grupo Tensão", 300, 12, 90);
  DS_TipoLigacao = Own<data::TDataSource>(this, "DS_TipoLigacao", "TDataSource");
  DS_TipoLigacao->SetDataSet(qryTipoLigacao);
  DS_GrupoTensao = Own<data::TDataSource>(this, "DS_GrupoTensao", "TDataSource");
  DS_GrupoTensao->SetDataSet(qryGrupoTensao);
  cmbTipoLigacao = controles::Ligado<TDBLookupComboBox>(this, tbsEnergia, "cmbTipoLigacao", ds,
                                                        "CODIGO_TIPO_LIGACAO", 100, 8, 190);
  cmbGrupoTensao = controles::Ligado<TDBLookupComboBox>(this, tbsEnergia, "cmbGrupoTensao", ds,
                                                        "CODIGO_GRUPO_TENSAO", 392, 8, 190);
  for (auto [c, fonte] : {std::pair{cmbTipoLigacao, DS_TipoLigacao},
                          std::pair{cmbGrupoTensao, DS_GrupoTensao}}) {
    c->KeyField = "CODIGO";
    c->ListField = "DESCRICAO";
    c->SetListSource(fonte);
  }
  // The transport tab comes with freight models; the energy tab with energy bills.
  tbsTransporte->SetTabVisible(false);
  tbsContabil->SetTabVisible(false);
  tbsEnergia->SetTabVisible(false);
  pnlPageControl2->SetVisible(false);
}

// The transport page: freight type, modality and carrier on the left; plate, cities and volumes.
void TF_Nota_Entrada_Detalhe_Novo::MontaTransporte() {
  data::TDataSource* ds = lista_->DS_Nota_Entrada;
  auto edit = [&](TWinControl* pai, const char* nome, const char* campo, int x, int y, int w) {
    return controles::Ligado<TDBEdit>(this, pai, nome, ds, campo, x, y, w);
  };
  auto texto = [&](TWinControl* pai, const char* nome, const char* campo, int x, int y, int w) {
    return controles::Ligado<TDBText>(this, pai, nome, ds, campo, x, y + 3, w, 16);
  };
  pnTransporte = Painel(this, tbsTransporte, "pnTransporte", alClient, 0);
  pnTransporteEsquerdo = Painel(this, pnTransporte, "pnTransporteEsquerdo", alLeft, 560);
  pnTipoFrete = Painel(this, pnTransporteEsquerdo, "pnTipoFrete", alNone, 26);
  pnTipoFrete->SetBounds(0, 2, 300, 26);
  lblTipoFrete = Rotulo(this, pnTipoFrete, "lblTipoFrete", "Modalidade Frete", 6, 6, 110);
  cmbTipoFrete = controles::Ligado<TDBLookupComboBox>(this, pnTipoFrete, "cmbTipoFrete", ds,
                                                      "TIPO_FRETE", 118, 2, 176);
  cmbTipoFrete->KeyField = "CODIGO";
  cmbTipoFrete->ListField = "DESCRICAO";
  cmbTipoFrete->SetListSource(DS_ModalidadeFrete);
  pnModalidadeTransporte = Painel(this, pnTransporteEsquerdo, "pnModalidadeTransporte", alNone, 26);
  pnModalidadeTransporte->SetBounds(300, 2, 258, 26);
  lblModalidadeTransporte = Rotulo(this, pnModalidadeTransporte, "lblModalidadeTransporte",
                                   "Modalidade Transporte", 4, 6, 136);
  DBEdit17 = edit(pnModalidadeTransporte, "DBEdit17", "CODIGO_MODALIDADE_TRANSPORTE", 142, 2, 40);
  b_modalidade = controles::Pesquisa(this, pnModalidadeTransporte, "b_modalidade", 184, 2);
  DBTextModalidade = texto(pnTransporteEsquerdo, "DBTextModalidade", "DESCRICAO_MODALIDADE_TRANSP",
                           442, 30, 116);
  lblTransportadora =
      Rotulo(this, pnTransporteEsquerdo, "lblTransportadora", "Transportadora", 6, 36, 110);
  DBEdit13 = edit(pnTransporteEsquerdo, "DBEdit13", "SEQUENCIAL_TRANSPORTADORA", 118, 32, 70);
  b_transportadora = controles::Pesquisa(this, pnTransporteEsquerdo, "b_transportadora", 190, 32);
  DBTextTransportadora =
      texto(pnTransporteEsquerdo, "DBTextTransportadora", "RAZAO_SOCIAL", 218, 32, 220);
  TWinControl* d = pnTransporte;
  lblPlaca = Rotulo(this, d, "lblPlaca", "Placa Veículo / UF", 568, 6, 120);
  DBEditPlaca = edit(d, "DBEditPlaca", "PLACA_VEICULO", 690, 2, 90);
  DBEditUFPlaca = edit(d, "DBEditUFPlaca", "UF_PLACA", 784, 2, 36);
  lblOrigemFrete = Rotulo(this, d, "lblOrigemFrete", "Município Origem", 568, 36, 120);
  DBEdit19 = edit(d, "DBEdit19", "ORIGEM_FRETE", 690, 32, 70);
  btnCidadeOrigem = controles::Pesquisa(this, d, "btnCidadeOrigem", 762, 32);
  DBTextOrigemFrete = texto(d, "DBTextOrigemFrete", "CID_ORIG_DESC", 790, 32, 160);
  lblDestinoFrete = Rotulo(this, d, "lblDestinoFrete", "Município Destino", 956, 36, 120);
  DBEdit22 = edit(d, "DBEdit22", "DESTINO_FRETE", 1078, 32, 70);
  btnCidadeDestino = controles::Pesquisa(this, d, "btnCidadeDestino", 1150, 32);
  DBTextDestinoFrete = texto(d, "DBTextDestinoFrete", "CID_DEST_DESC", 1078, 56, 170);
  PnlQuantVol = Painel(this, d, "PnlQuantVol", alNone, 28);
  PnlQuantVol->SetBounds(830, 0, 420, 28);
  lblQuantidadeVolumes = Rotulo(this, PnlQuantVol, "lblQuantidadeVolumes", "Volumes", 4, 6, 56);
  DBEditQuantidadeVolumes =
      edit(PnlQuantVol, "DBEditQuantidadeVolumes", "QUANTIDADE_VOLUMES", 62, 2, 60);
  lblEspecieVolumes = Rotulo(this, PnlQuantVol, "lblEspecieVolumes", "Espécie", 130, 6, 52);
  DBEditEspecieVolumes = edit(PnlQuantVol, "DBEditEspecieVolumes", "ESPECIE_VOLUMES", 184, 2, 120);
  PnlQuantVol->SetVisible(false);
}

void TF_Nota_Entrada_Detalhe_Novo::MontaRodape() {
  data::TDataSource* ds = lista_->DS_Nota_Entrada;
  pnBottom = Painel(this, this, "pnBottom", alBottom, 112);
  Panel3 = Painel(this, pnBottom, "Panel3", alTop, 56);
  struct TTotal {
    TDBEdit** edit;
    const char* nome;
    const char* campo;
    const char* rotulo;
  };
  const TTotal totais[] = {
      {&DBEdit7, "DBEdit7", "TOTAL_PRODUTOS", "Valor Produtos"},
      {&DBEdit6, "DBEdit6", "FRETE", "Frete"},
      {&DBEdit27, "DBEdit27", "VALOR_IPI", "IPI"},
      {&DBEdit29, "DBEdit29", "VALOR_SERVICO", "Valor Serviço"},
      {&DBEdit8, "DBEdit8", "DESCONTOS", "Descontos"},
      {&DBEdit9, "DBEdit9", "DESPESAS_ACESSORIAS", "Despesas Acessórias"},
      {&DBEdit26, "DBEdit26", "SUBSTITUICAO_ICMS", "ICMS Substituição"},
      {&DBEdit10, "DBEdit10", "VALOR_TOTAL", "Valor Total"},
  };
  int x = 8;
  for (const TTotal& t : totais) {
    Rotulo(this, Panel3, std::string("lbl") + t.nome, t.rotulo, x, 4, 150);
    *t.edit = controles::Ligado<TDBEdit>(this, Panel3, t.nome, ds, t.campo, x, 24, 146);
    x += 156;
  }
  DBEdit6->SetEnabled(false);
  DBEdit26->SetEnabled(false);
  Panel35 = Painel(this, pnBottom, "Panel35", alClient, 0);
  Rotulo(this, Panel35, "lblPesoBruto", "Peso Bruto", 8, 4, 90);
  DBEdit20 = controles::Ligado<TDBEdit>(this, Panel35, "DBEdit20", ds, "PESO_BRUTO", 8, 22, 100);
  Rotulo(this, Panel35, "lblPesoLiquido", "Peso Líquido", 116, 4, 90);
  DBEdit21 =
      controles::Ligado<TDBEdit>(this, Panel35, "DBEdit21", ds, "PESO_LIQUIDO", 116, 22, 100);
  Rotulo(this, Panel35, "lblObservacao", "Observação", 226, 4, 90);
  DBMemoObservacao = controles::Ligado<TDBMemo>(this, Panel35, "DBMemoObservacao", ds,
                                                "OBSERVACOES", 226, 22, 520, 30);
  gbInformacoesFisco = new TGroupBox(this);
  gbInformacoesFisco->SetName("gbInformacoesFisco");
  gbInformacoesFisco->SetParent(Panel35);
  gbInformacoesFisco->SetCaption("Informações Adicionais do Fisco");
  gbInformacoesFisco->SetBounds(756, 0, 500, 54);
  DBMemoFisco = controles::Ligado<TDBMemo>(this, gbInformacoesFisco, "DBMemoFisco", ds,
                                           "INFORMACOES_ADICIONAIS_FISCO", 6, 18, 488, 30);
  gbInformacoesFisco->SetVisible(false);
}

// Commands whose windows or actions come with later parts: disabled with a hint, again after
// every rule that enables their panels.
void TF_Nota_Entrada_Detalhe_Novo::MarcaFuncoesIndisponiveis() {
  // Adding and modifying items wait for the item window.
  if (!janelaItem_)
    for (TControl* c : std::vector<TControl*>{b_add_item, b_modifica_item}) MarcaIndisponivel(c);
}

// ------------------------------------------------------------ creation, new, save, close

void TF_Nota_Entrada_Detalhe_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  LblResultadoSefaz->SetCaption("");
  // The tabs' dialogs come with their own windows; none is created yet.
  ctrl = nullptr;
}

void TF_Nota_Entrada_Detalhe_Novo::FormDestroy(TObject*) {
  if (F_Nota_Entrada_Detalhe_Novo == &janelaPagar_) F_Nota_Entrada_Detalhe_Novo = nullptr;
}

double TF_Nota_Entrada_Detalhe_Novo::SequencialNota() const {
  if (!MainTable || !MainTable->Active()) return 0;
  return Num(MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

std::string TF_Nota_Entrada_Detalhe_Novo::Situacao() const {
  if (!MainTable || !MainTable->Active()) return "";
  return Txt(MainTable->FieldByName("SITUACAO")->Value());
}

bool TF_Nota_Entrada_Detalhe_Novo::NotaSomenteLeitura() const {
  const std::string s = Situacao();
  return s == "F" || s == "C" || s == "R" || s == "O";
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao) {
  const bool cliente = Devolucao == 1;
  Label1->SetCaption(cliente ? "Cliente" : "Fornecedor");
  DBEdit1->SetDataField(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");
  DBEdtCNPJPessoa->SetDataField(cliente ? "CGC_CLIENTE" : "CGC_FORNECEDOR");
  DBText1->SetDataField(cliente ? "RAZAO_SOCIAL_CLIENTE" : "RAZAO_SOCIAL_FORNECEDOR");
}

void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick(TObject* Sender) {
  // Only a closing posts a notice, never the save of a note closed earlier.
  Tipo_Operacao = "N";
  EnviaWebHooks = "N";
  const std::string s = Situacao();
  if (s != "F" && s != "C" && s != "R") {
    DBEdit1->SetEnabled(true);
    DBEdtCNPJPessoa->SetEnabled(true);
    if (DBEdtCNPJPessoa->CanFocus()) DBEdtCNPJPessoa->SetFocus();
    Edit1->SetText("");
    if (FechaAoGravar() && Situacao() == "D") {
      // The blocked note stays on screen for its divergences to be settled.
      if (!MainTable->Editing()) MainTable->Edit();
      rtl::Abort();
    }
  }
  ativaDesativaTela(true);
  TF_DetailGrid2::B_NovoClick(Sender);
  DBEdit5->SetColor(kCorEditavel);
}

void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick(TObject*) {
  Tipo_Operacao = "N";
  EnviaWebHooks = "N";
  const std::string s = Situacao();
  const bool aberta = s != "F" && s != "C" && s != "R";
  const bool fecha = aberta && MainTable->FieldByName("DATA_BAIXA_DIVERGENCIA")->IsNull() &&
                     b_conferir_nota->Enabled();
  data::TDatabase& db = Database1();
  const TSituacaoNota antes = GuardaSituacao();
  // The closing checks the divergences itself, in its own transaction and after the
  // authority's answer; checked here too they would be written for a note it then refuses.
  // A cancelled or denied note keeps its situation whatever the divergences say.
  const bool confere = !fecha && s != "C" && s != "R";
  const bool propria = confere && !db.InTransaction();
  if (propria) db.StartTransaction();
  // Undoes the check when the save stops: the note and its divergences stay as they were.
  auto desfaz = [&] {
    if (!confere) return;
    if (propria && db.InTransaction()) db.Rollback();
    RestauraSituacao(antes);
  };
  // A number change goes to the audit once it is stored.
  std::string dataAuditoria;
  auto audita = [&](double gravado) {
    if (auxT != 1 || gravado == numero_antigo) return;
    std::string texto = "(Alteração) Numero Antigo da Nota: " +
                        rtl::FormatFloat("0", numero_antigo) + " - " + "Numero Novo da Nota: " +
                        rtl::FormatFloat("0", gravado) + " - Usuário: " + UsuarioAtual() +
                        " - Data: " + dataAuditoria;
    GravaLogAuditoria(texto, "update", "F_Nota_Entrada_Detalhe");
    numero_antigo = gravado;
  };
  try {
    if (confere) {
      mostraDivergencias_ = false;
      Verifica_Divergencia();
    }
    if (aberta) {
      if (GroupBox1->Visible() && panel_Solicitante->Visible() &&
          Q_Ordem_Compra_Entregue->Active() && Q_Ordem_Compra_Entregue->IsEmpty() &&
          MainTable->FieldByName("CODIGO_FUNCIONARIO")->IsNull()) {
        PageControl1->SetActivePage(TabSheetItens);
        if (DBEdit35->CanFocus()) DBEdit35->SetFocus();
        MessageDlg("Informe o solicitante da ordem de compra!", mtError, {mbOK});
        rtl::Abort();
      }
      if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
      dataAuditoria = rtl::FormatDateTime("dd/mm/yyyy", DataServidor());
      if (fecha) FechaAoGravar();
    }
    Grava();
  } catch (...) {
    desfaz();
    // The closing saves the note before its last checks: a number it stored is audited.
    if (fecha && !dataAuditoria.empty()) {
      const rtl::Variant gravado =
          BuscaValor("ZELTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA",
                     rtl::Variant(SequencialNota()));
      if (!gravado.IsNull()) audita(gravado.AsFloat());
    }
    throw;
  }
  if (aberta) audita(Num(MainTable->FieldByName("NOTA_ENTRADA")->Value()));
  if (confere) MostraDivergenciasVerificadas(SequencialNota());
  Close();
}

void TF_Nota_Entrada_Detalhe_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
  if (TabInvoice->TabVisible() && PageControl1->ActivePage() == TabInvoice &&
      !valor_total_invoice.IsNull() && MainTable &&
      Num(valor_total_invoice) != Num(MainTable->FieldByName("VALOR_TOTAL")->Value()) &&
      MessageDlg("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja "
                 "continuar?",
                 mtConfirmation, mbYesNo) != mrYes) {
    Action = caNone;
    return;
  }
  if (Situacao() == "D" &&
      MessageDlg("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?",
                 mtConfirmation, mbYesNo) != mrYes) {
    Action = caNone;
    if (MainTable && !MainTable->Editing()) MainTable->Edit();
    return;
  }
  TF_DetailGrid2::FormClose(Sender, Action);
  Q_Item_Entrada->Close();
  Q_DivergenciaRecepcaoFisica->Close();
  Q_DivergenciaRecepcaoFisicaDet->Close();
  TimerSefaz->SetEnabled(false);
  if (Action == caNone) return;
  // The list shows the note as it was saved, or without the one abandoned.
  data::TQuery& lista = *lista_->Q_Nota_Entrada;
  if (lista.Editing()) lista.Cancel();
  ReabreMantendoPosicao(lista);
}

// ------------------------------------------------------------------- generation blocks

void TF_Nota_Entrada_Detalhe_Novo::ExecutaGeracao(const std::string& bloco, double sequencialNota) {
  data::TDatabase& db = Database1();
  // The block would commit what the session holds: it waits until that is saved or dropped.
  if (db.InTransaction())
    throw rtl::Exception("Grave ou cancele as alterações pendentes antes de continuar.");
  data::EmPasso(db, [&] {
    data::TQuery b(&db);
    b.SetSQLText(bloco);
    if (data::TParam* p = b.Params().FindParam("SEQUENCIAL_NOTA")) p->SetAsFloat(sequencialNota);
    b.ExecSQL();
  });
}
