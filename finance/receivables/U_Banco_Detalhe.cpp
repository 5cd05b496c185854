#include "finance/receivables/U_Banco_Detalhe.h"

#include <tuple>

#include "finance/receivables/MenuBotoes.h"
#include "finance/receivables/RegrasBanco.h"
#include "finance/receivables/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/receivables/U_Copia_Config_Boleto.h"
#include "finance/receivables/U_Detalhe_Banco_Cheque.h"
#include "finance/receivables/U_TipoCodBar.h"
#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

TButton* BotaoAba(TForm* dono, TWinControl* aba, const std::string& nome, const std::string& texto,
                  int x) {
  return controles::Botao(dono, aba, nome, texto, x, 300, 90);
}

TDBGrid* GradeAba(TForm* dono, TWinControl* aba, const std::string& nome, data::TDataSource* ds) {
  auto* g = new TDBGrid(dono);
  g->SetName(nome);
  g->SetParent(aba);
  g->SetBounds(8, 8, 750, 284);
  g->SetDataSource(ds);
  g->SetReadOnly(true);
  return g;
}

}  // namespace

TF_Banco_Detalhe::TF_Banco_Detalhe(TComponent* AOwner, data::TDataSource* DS_Banco)
    : TF_DetailGrid2(AOwner), ds_(DS_Banco) {
  SetName("F_Banco_Detalhe");
  SetCaption("Detalhes do Banco");
  SetClientWidth(780);
  SetClientHeight(420);
  SetPosition(poScreenCenter);
  using controles::Ligado;
  using controles::Rotulo;
  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetBounds(4, 44, 772, 372);
  auto aba = [this](const char* nome, const char* titulo) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(PageControl1);
    t->SetCaption(titulo);
    return t;
  };
  tsBanco = aba("tsBanco", "Banco");
  tsCheque = aba("tsCheque", "Cheque");
  tsPagamento = aba("tsPagamento", "Pagamento Eletrônico");
  tsExtrato = aba("tsExtrato", "Extrato Bancário");
  tsProduto = aba("tsProduto", "Produtos Financeiros");
  tsTipoCodBar = aba("tsTipoCodBar", "Tipos de Códigos de Barra");

  // Identity and accounts.
  Rotulo(this, tsBanco, "Código", 12, 16);
  edCodigo = Ligado<TDBEdit>(this, tsBanco, "edCodigo", ds_, "CODIGO_BANCO", 150, 13, 70);
  cbCorrespondente = Ligado<TDBCheckBox>(this, tsBanco, "cbCorrespondente", ds_,
                                         "BANCO_CORRESPONDENTE", 240, 15, 200);
  cbCorrespondente->SetCaption("Banco Correspondente");
  cbCorrespondente->ValueChecked = "1";
  cbCorrespondente->ValueUnchecked = "0";
  Rotulo(this, tsBanco, "Nome", 12, 46);
  edNome = Ligado<TDBEdit>(this, tsBanco, "edNome", ds_, "NOME", 150, 43, 480);
  Rotulo(this, tsBanco, "Home Page", 12, 76);
  edHomePage = Ligado<TDBEdit>(this, tsBanco, "edHomePage", ds_, "HOME_PAGE", 150, 73, 480);
  struct TCampo {
    const char* titulo;
    const char* campo;
    int largura;
  };
  const TCampo campos[] = {{"Endereço", "ENDERECO", 480},
                           {"Cidade", "CIDADE", 300},
                           {"CEP", "CEP", 90},
                           {"Taxa", "TAXA", 90},
                           {"Conta Garantida", "SEQUENCIAL_CONTA_GARANTIDA", 90},
                           {"Conta Cobrança", "SEQUENCIAL_CONTA_COBRANCA", 90},
                           {"Numeração Boleto", "TIPO_NUMERACAO_BOLETO", 40},
                           {"Número Documento", "NUMERO_DOCUMENTO_BOLETO", 40}};
  int y = 106;
  for (const TCampo& c : campos) {
    Rotulo(this, tsBanco, c.titulo, 12, y + 3);
    Ligado<TDBEdit>(this, tsBanco, std::string("ed_") + c.campo, ds_, c.campo, 150, y, c.largura);
    y += 28;
  }
  auto* cbFluxo =
      Ligado<TDBCheckBox>(this, tsBanco, "cbIncideFluxo", ds_, "INCIDE_FLUXO", 260, 194, 200);
  cbFluxo->SetCaption("Incide no Fluxo de Caixa");
  cbFluxo->ValueChecked = "1";
  cbFluxo->ValueUnchecked = "0";

  // Cheque: the drawing's buttons and the sheet.
  auto* desenho = new TPanel(this);
  desenho->SetName("pnCheque");
  desenho->SetParent(tsCheque);
  desenho->SetBounds(8, 8, 750, 200);
  desenho->SetCaption("");
  const char* rotulosCheque[] = {"Valor",         "Extenso 1", "Extenso 2", "Nominal",
                                 "Cidade e Data", "Ano",       "Vencimento"};
  const int posicoes[7][2] = {{520, 12},  {20, 52},   {20, 86}, {20, 120},
                              {370, 154}, {510, 154}, {20, 12}};
  for (int i = 0; i < 7; ++i) {
    b_cheque[i] = controles::Botao(this, desenho, kDialogosChequeBanco[i].botao, rotulosCheque[i],
                                   posicoes[i][0], posicoes[i][1], 110);
    b_cheque[i]->OnClick = [this, i](TObject*) { b_chequeClick(i); };
  }
  const TCampo folha[] = {{"Quantidade Linhas", "QUANTIDADE_LINHAS", 60},
                          {"Largura", "LARGURA", 60},
                          {"Digito Impressora", "DIGITO_IMPRESSORA_CHEQUE", 60},
                          {"Quantidade Cheques", "QUANTIDADE_CHEQUES", 60},
                          {"Impressão em Oitavos", "IMPRESSAO_OITAVOS", 60}};
  y = 220;
  int x = 12;
  for (const TCampo& c : folha) {
    Rotulo(this, tsCheque, c.titulo, x, y + 3, 140);
    Ligado<TDBEdit>(this, tsCheque, std::string("ed_") + c.campo, ds_, c.campo, x + 144, y,
                    c.largura);
    if (x == 12) {
      x = 330;
    } else {
      x = 12;
      y += 30;
    }
  }

  // Electronic payment.
  auto* cbRemessa = Ligado<TDBCheckBox>(this, tsPagamento, "cbRemessa", ds_,
                                        "REMESSA_PAGAMENTO_ELETRONICO", 12, 14, 200);
  cbRemessa->SetCaption("Gera Remessa");
  auto* cbRetorno = Ligado<TDBCheckBox>(this, tsPagamento, "cbRetorno", ds_,
                                        "RETORNO_PAGAMENTO_ELETRONICO", 230, 14, 200);
  cbRetorno->SetCaption("Processa Retorno");
  for (TDBCheckBox* c : {cbRemessa, cbRetorno}) {
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
  }
  Rotulo(this, tsPagamento, "Leiaute", 12, 50);
  cbLeiaute =
      Ligado<TDBComboBox>(this, tsPagamento, "cbLeiaute", ds_, "LEIAUTE_PAGFOR", 170, 47, 120);
  for (const char* l : {"CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500", "CNAB 600"})
    cbLeiaute->Items()->Add(l);
  Rotulo(this, tsPagamento, "Codigo ISPB", 12, 82);
  edISPB = Ligado<TDBEdit>(this, tsPagamento, "edISPB", ds_, "CODIGO_ISPB", 170, 79, 120);
  edISPB->OnKeyPress = [this](TObject* s, char16_t& k) { edISPBKeyPress(s, k); };
  Rotulo(this, tsPagamento, "Versão Leiaute Arquivo", 12, 114);
  Ligado<TDBEdit>(this, tsPagamento, "edVersaoLeiaute", ds_, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", 170,
                  111, 80);
  Rotulo(this, tsPagamento, "Densidade Gravação", 12, 146);
  Ligado<TDBEdit>(this, tsPagamento, "edDensidade", ds_, "DENSIDADE_GRAVACAO_PAGFOR", 170, 143, 80);
  Rotulo(this, tsPagamento, "Número Inicial Remessa", 12, 178);
  edRemessaInicial = Ligado<TDBEdit>(this, tsPagamento, "edRemessaInicial", ds_,
                                     "NUMERO_INICIAL_REMESSA_PAGFOR", 170, 175, 80);

  // Statement histories.
  Q_Extrato = Own<data::TQuery>(this, "Q_Extrato", "TQuery");
  Q_Extrato->SetDatabase(&Database1());
  Q_Extrato->SetSQLText(
      "SELECT H.ID_HISTOR_CONCILIACAO_EXTRATO, H.CODIGO_BANCO, H.HISTORICO_CORRESPONDENTE,"
      " H.CODIGO_HISTORICO_BANCARIO, HC.DESCRICAO DESCRICAO_CREDITO,"
      " H.CODIGO_HISTORICO_BANCARIO_DEB, HD.DESCRICAO DESCRICAO_DEBITO, H.ATUALIZA_EXTRATO,"
      " H.FORMA_BUSCA_HIST_BANCARIO FROM ZELTA_FIN.HISTORICO_CONCILIACAO_EXTRATO H"
      " LEFT JOIN ZELTA_FIN.HISTORICO_BANCARIO HC"
      "   ON HC.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO"
      " LEFT JOIN ZELTA_FIN.HISTORICO_BANCARIO HD"
      "   ON HD.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO_DEB"
      " WHERE H.CODIGO_BANCO = :CODIGO_BANCO ORDER BY H.HISTORICO_CORRESPONDENTE");
  Upd_Extrato = Own<data::TUpdateSQL>(this, "Upd_Extrato", "TUpdateSQL");
  Upd_Extrato->SetInsertSQL(
      {"INSERT INTO ZELTA_FIN.HISTORICO_CONCILIACAO_EXTRATO (ID_HISTOR_CONCILIACAO_EXTRATO,",
       " CODIGO_BANCO, HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO,",
       " CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO, FORMA_BUSCA_HIST_BANCARIO) VALUES",
       " (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE,",
       " :CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO,",
       " :FORMA_BUSCA_HIST_BANCARIO)"});
  Upd_Extrato->SetModifySQL({"UPDATE ZELTA_FIN.HISTORICO_CONCILIACAO_EXTRATO SET",
                             " HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,",
                             " CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,",
                             " CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB,",
                             " ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO, FORMA_BUSCA_HIST_BANCARIO =",
                             " :FORMA_BUSCA_HIST_BANCARIO WHERE ID_HISTOR_CONCILIACAO_EXTRATO =",
                             " :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"});
  Upd_Extrato->SetDeleteSQL(
      {"DELETE FROM ZELTA_FIN.HISTORICO_CONCILIACAO_EXTRATO",
       " WHERE ID_HISTOR_CONCILIACAO_EXTRATO =", " :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"});
  Q_Extrato->SetCachedUpdates(true);
  Q_Extrato->SetUpdateObject(Upd_Extrato);
  Q_Extrato->OnNewRecord = [this](data::TDataSet& d) {
    d.FieldByName("ID_HISTOR_CONCILIACAO_EXTRATO")
        ->SetAsFloat(
            static_cast<double>(ProximoSequencial("ZELTA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO")));
    d.FieldByName("CODIGO_BANCO")->SetValue(ds_->DataSet()->FieldByName("CODIGO_BANCO")->Value());
    d.FieldByName("ATUALIZA_EXTRATO")->SetAsInteger(1);
    d.FieldByName("FORMA_BUSCA_HIST_BANCARIO")->SetAsInteger(0);
  };
  Q_Extrato->BeforePost = [](data::TDataSet& d) {
    if (rtl::Trim(d.FieldByName("HISTORICO_CORRESPONDENTE")->AsString()).empty()) {
      MessageDlg("Campo descrição precisa ser preenchido.", mtInformation, {mbOK});
      rtl::Abort();
    }
  };
  DS_Extrato = Own<data::TDataSource>(this, "DS_Extrato", "TDataSource");
  DS_Extrato->SetDataSet(Q_Extrato);
  grdExtrato = GradeAba(this, tsExtrato, "grdExtrato", DS_Extrato);
  grdExtrato->AddColumn("HISTORICO_CORRESPONDENTE", "Descrição", 200);
  grdExtrato->AddColumn("CODIGO_HISTORICO_BANCARIO", "Crédito", 60);
  grdExtrato->AddColumn("DESCRICAO_CREDITO", "Descrição Crédito", 150);
  grdExtrato->AddColumn("CODIGO_HISTORICO_BANCARIO_DEB", "Débito", 60);
  grdExtrato->AddColumn("DESCRICAO_DEBITO", "Descrição Débito", 150);
  b_adicionaExtrato = BotaoAba(this, tsExtrato, "b_adicionaExtrato", "Adiciona", 8);
  b_modificaExtrato = BotaoAba(this, tsExtrato, "b_modificaExtrato", "Modifica", 104);
  b_excluiExtrato = BotaoAba(this, tsExtrato, "b_excluiExtrato", "Exclui", 200);
  for (TButton* b : {b_adicionaExtrato, b_modificaExtrato, b_excluiExtrato})
    b->OnClick = [this](TObject* s) { b_extratoClick(s); };
  grdExtrato->OnDblClick = [this](TObject*) { b_extratoClick(b_modificaExtrato); };
  PopupMenu_Extrato =
      MenuDosBotoes(this, grdExtrato, "PopupMenu_Extrato",
                    {{"Adiciona_Extrato", "Adiciona", "Ins", b_adicionaExtrato},
                     {"Modifica_Extrato", "Modifica", "Alt+Enter", b_modificaExtrato},
                     {"Exclui_Extrato", "Exclui", "Ctrl+Del", b_excluiExtrato}});
  F_Extrato = Create<TF_Banco_Detalhe_Extrato_Bancario>(this, DS_Extrato);

  // Financial products.
  Q_Produto = Own<data::TQuery>(this, "Q_Produto", "TQuery");
  Q_Produto->SetDatabase(&Database1());
  Q_Produto->SetSQLText(
      "SELECT BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO, P.DESCRICAO,"
      " BP.CODIGO_BANCO FROM ZELTA_FIN.BANCO_PRODUTO_FINANCEIRO BP, ZELTA_FIN.PRODUTO_FINANCEIRO P"
      " WHERE P.ID_PRODUTO_FINANCEIRO = BP.ID_PRODUTO_FINANCEIRO AND BP.CODIGO_BANCO = "
      ":CODIGO_BANCO"
      " ORDER BY P.DESCRICAO");
  DS_Produto = Own<data::TDataSource>(this, "DS_Produto", "TDataSource");
  DS_Produto->SetDataSet(Q_Produto);
  grdProduto = GradeAba(this, tsProduto, "grdProduto", DS_Produto);
  grdProduto->AddColumn("ID_PRODUTO_FINANCEIRO", "Código", 70);
  grdProduto->AddColumn("DESCRICAO", "Descrição", 400);
  b_adicionaProduto = BotaoAba(this, tsProduto, "b_adicionaProduto", "Adiciona", 8);
  b_excluiProduto = BotaoAba(this, tsProduto, "b_excluiProduto", "Exclui", 104);
  b_adicionaProduto->OnClick = [this](TObject* s) { b_adicionaProdutoClick(s); };
  b_excluiProduto->OnClick = [this](TObject* s) { b_excluiProdutoClick(s); };

  // Barcode types.
  Q_TipoCodBar = Own<data::TQuery>(this, "Q_TipoCodBar", "TQuery");
  Q_TipoCodBar->SetDatabase(&Database1());
  Q_TipoCodBar->SetSQLText(
      "SELECT --PRG# 3467\n"
      " ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO FROM ZELTA_FIN.TIPO_CODBAR"
      " WHERE CODIGO_BANCO = :CODIGO_BANCO ORDER BY ID_TIPO_CODBAR");
  Upd_TipoCodBar = Own<data::TUpdateSQL>(this, "Upd_TipoCodBar", "TUpdateSQL");
  Upd_TipoCodBar->SetInsertSQL(
      {"INSERT INTO ZELTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO,",
       " CODIGO_BARRA_PADRAO) VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO,",
       " :CODIGO_BARRA_PADRAO)"});
  Upd_TipoCodBar->SetModifySQL(
      {"UPDATE ZELTA_FIN.TIPO_CODBAR SET DESCRICAO = :DESCRICAO,",
       " CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"});
  Upd_TipoCodBar->SetDeleteSQL(
      {"DELETE FROM ZELTA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"});
  Q_TipoCodBar->SetCachedUpdates(true);
  Q_TipoCodBar->SetUpdateObject(Upd_TipoCodBar);
  DS_TipoCodBar = Own<data::TDataSource>(this, "DS_TipoCodBar", "TDataSource");
  DS_TipoCodBar->SetDataSet(Q_TipoCodBar);
  grdTipoCodBar = GradeAba(this, tsTipoCodBar, "grdTipoCodBar", DS_TipoCodBar);
  grdTipoCodBar->SetHeight(264);
  grdTipoCodBar->AddColumn("ID_TIPO_CODBAR", "Código", 70);
  grdTipoCodBar->AddColumn("DESCRICAO", "Descrição", 400);
  // The bank's default type in blue, white when selected.
  grdTipoCodBar->OnDrawColumnCell = [this](TDBGrid*, TColumn*, bool selecionada, TCellStyle& st) {
    if (Q_TipoCodBar->FieldByName("CODIGO_BARRA_PADRAO")->AsInteger() != 1) return;
    st.FontColor = selecionada ? clWhite : clBlue;
  };
  auto* legenda =
      controles::Rotulo(this, tsTipoCodBar, "lbLegenda", "Código de Barra Padrão", 8, 276, 200);
  TFont f = legenda->Font();
  f.Color = clBlue;
  legenda->SetFont(f);
  b_adicionaTipo = BotaoAba(this, tsTipoCodBar, "b_adicionaTipo", "Adiciona", 8);
  b_modificaTipo = BotaoAba(this, tsTipoCodBar, "b_modificaTipo", "Modifica", 104);
  b_excluiTipo = BotaoAba(this, tsTipoCodBar, "b_excluiTipo", "Exclui", 200);
  b_copiaTipo = BotaoAba(this, tsTipoCodBar, "b_copiaTipo", "&Copia", 296);
  b_adicionaTipo->OnClick = [this](TObject* s) { b_tipoClick(s); };
  b_modificaTipo->OnClick = [this](TObject* s) { b_tipoClick(s); };
  b_excluiTipo->OnClick = [this](TObject* s) { b_excluiTipoClick(s); };
  b_copiaTipo->OnClick = [this](TObject* s) { b_copiaTipoClick(s); };
  grdTipoCodBar->OnDblClick = [this](TObject*) { b_tipoClick(b_modificaTipo); };
  PopupMenu_TipoCodBar = MenuDosBotoes(this, grdTipoCodBar, "PopupMenu_TipoCodBar",
                                       {{"Adiciona_Tipo", "Adiciona", "Ins", b_adicionaTipo},
                                        {"Modifica_Tipo", "Modifica", "Alt+Enter", b_modificaTipo},
                                        {"Exclui_Tipo", "Exclui", "Ctrl+Del", b_excluiTipo},
                                        {"Copia_Tipo", "Cópia", "", b_copiaTipo}});
  F_TipoCodBar = Create<TF_TipoCodBar>(this, DS_TipoCodBar, ds_->DataSet());

  FirstTabField = edCodigo;
  edCodigo->OnExit = [this](TObject* s) { edCodigoExit(s); };
}

void TF_Banco_Detalhe::AbreTipos() {
  Q_TipoCodBar->Close();
  Q_TipoCodBar->ParamByName("CODIGO_BANCO")
      ->SetValue(ds_->DataSet()->FieldByName("CODIGO_BANCO")->Value());
  Q_TipoCodBar->Open();
}

void TF_Banco_Detalhe::AbreProdutos() {
  Q_Produto->Close();
  Q_Produto->ParamByName("CODIGO_BANCO")
      ->SetValue(ds_->DataSet()->FieldByName("CODIGO_BANCO")->Value());
  Q_Produto->Open();
}

void TF_Banco_Detalhe::AbreExtratos() {
  Q_Extrato->Close();
  Q_Extrato->ParamByName("CODIGO_BANCO")
      ->SetValue(ds_->DataSet()->FieldByName("CODIGO_BANCO")->Value());
  Q_Extrato->Open();
}

void TF_Banco_Detalhe::FormShow(TObject* Sender) {
  FirstTabField = edCodigo;
  PageControl1->SetActivePage(tsBanco);
  TF_DetailGrid2::FormShow(Sender);
  AbreTipos();
  AbreProdutos();
  AbreExtratos();
  data::TDataSet& banco = *ds_->DataSet();
  // The identity of a bank whose slips were approved stays as approved.
  const bool travado = banco.State() != data::dsInsert &&
                       BancoComBoletoHomologado(banco.FieldByName("CODIGO_BANCO")->Value());
  for (TDBEdit* e : {edCodigo, edNome}) {
    e->SetReadOnly(travado);
    e->SetColor(travado ? clBtnFace : clWindow);
  }
  cbCorrespondente->SetReadOnly(travado);
  cbCorrespondente->SetEnabled(!travado);
}

void TF_Banco_Detalhe::edCodigoExit(TObject*) {
  data::TDataSet& d = *ds_->DataSet();
  if (d.State() != data::dsInsert && d.State() != data::dsEdit) return;
  const rtl::Variant codigo = d.FieldByName("CODIGO_BANCO")->Value();
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT NOME, HOME_PAGE FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO");
  q.ParamByName("CODIGO")->SetValue(codigo);
  q.Open();
  d.FieldByName("NOME")->SetValue(q.IsEmpty() ? rtl::Variant() : q.FieldByName("NOME")->Value());
  d.FieldByName("HOME_PAGE")
      ->SetValue(q.IsEmpty() ? rtl::Variant() : q.FieldByName("HOME_PAGE")->Value());
}

void TF_Banco_Detalhe::edISPBKeyPress(TObject*, char16_t& Key) {
  if (Key == u'\b') return;
  if (Key < u'0' || Key > u'9') {
    Key = 0;
    return;
  }
  if (!edISPB->Text().empty() && edISPB->Text().size() >= 8) Key = 0;
}

void TF_Banco_Detalhe::b_chequeClick(int dialogo) {
  auto* d = Create<TF_Detalhe_Banco_Cheque>(this, ds_, kDialogosChequeBanco[dialogo]);
  try {
    d->ShowModal();
  } catch (...) {
    d->Release();
    throw;
  }
  d->Release();
}

void TF_Banco_Detalhe::GravaEContinua() {
  data::TDataSet& banco = *MainTable;
  if (banco.State() == data::dsInsert || banco.State() == data::dsEdit) Grava();
  if (banco.State() == data::dsBrowse) banco.Edit();
}

void TF_Banco_Detalhe::b_extratoClick(TObject* Sender) {
  GravaEContinua();
  if (Sender == b_adicionaExtrato) {
    F_Extrato->NovoRegistro(*Q_Extrato);
  } else if (Q_Extrato->IsEmpty()) {
    return;
  } else if (Sender == b_modificaExtrato) {
    F_Extrato->AlteraRegistro(*Q_Extrato);
  } else {
    F_Extrato->ExcluiRegistro(*Q_Extrato);
  }
}

void TF_Banco_Detalhe::b_adicionaProdutoClick(TObject*) {
  GravaEContinua();
  const rtl::Variant banco = ds_->DataSet()->FieldByName("CODIGO_BANCO")->Value();
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(
      "SELECT P.ID_PRODUTO_FINANCEIRO \"Código\", P.DESCRICAO \"Descrição\""
      " FROM ZELTA_FIN.PRODUTO_FINANCEIRO P WHERE NOT EXISTS (SELECT 1"
      " FROM ZELTA_FIN.BANCO_PRODUTO_FINANCEIRO BP WHERE BP.CODIGO_BANCO = :CODIGO_BANCO"
      " AND BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO) ORDER BY P.DESCRICAO");
  p->Query->ParamByName("CODIGO_BANCO")->SetValue(banco);
  p->ResultField = 1;
  p->WordSearch = false;
  const rtl::Variant produto = p->Open();
  p->Free();
  if (produto.IsNull()) return;
  data::EmPasso(Database1(), [&] {
    ExecutaComando(
        "INSERT INTO ZELTA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO,"
        " ID_PRODUTO_FINANCEIRO, CODIGO_BANCO) VALUES (:ID, :PRODUTO, :BANCO)",
        {{"ID", ProximoSequencial("ZELTA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO")},
         {"PRODUTO", produto},
         {"BANCO", banco}});
  });
  AbreProdutos();
}

void TF_Banco_Detalhe::b_excluiProdutoClick(TObject*) {
  if (Q_Produto->IsEmpty()) return;
  if (MainTable->State() == data::dsBrowse) MainTable->Edit();
  if (MessageDlg("Deseja excluir o registro ?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const rtl::Variant chave = Q_Produto->FieldByName("ID_BANCO_PRODUTO_FINANCEIRO")->Value();
  data::EmPasso(Database1(), [&] {
    ExecutaComando(
        "DELETE FROM ZELTA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE ID_BANCO_PRODUTO_FINANCEIRO = :ID",
        {{"ID", chave}});
  });
  AbreProdutos();
}

void TF_Banco_Detalhe::b_tipoClick(TObject* Sender) {
  GravaEContinua();
  if (Sender == b_adicionaTipo) {
    F_TipoCodBar->NovoRegistro(*Q_TipoCodBar);
  } else {
    if (Q_TipoCodBar->IsEmpty()) return;
    F_TipoCodBar->AlteraRegistro(*Q_TipoCodBar);
  }
  // The list in its order again, on the type just worked on.
  const rtl::Variant tipo = Q_TipoCodBar->IsEmpty()
                                ? rtl::Variant()
                                : Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->Value();
  AbreTipos();
  if (!tipo.IsNull()) Q_TipoCodBar->Locate("ID_TIPO_CODBAR", tipo);
}

void TF_Banco_Detalhe::b_excluiTipoClick(TObject*) {
  if (Q_TipoCodBar->IsEmpty()) {
    Application->MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!",
                            ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    rtl::Abort();
  }
  const rtl::Variant tipo = Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->Value();
  const bool temCampos = QuantidadeCamposBoleto(tipo) > 0;
  if (temCampos &&
      Application->MessageBox("Existem registros de campos para esse tipo de CodBar.\n"
                              "Deseja excluir eles para poder continuar?",
                              ".:: Confirmação ::.", MB_YESNO | MB_ICONQUESTION) != IDYES)
    rtl::Abort();
  // The fields go in the type's own deletion, so a type kept keeps its fields.
  auto anterior = F_TipoCodBar->OnCommit;
  F_TipoCodBar->OnCommit = [tipo](bool excluindo) {
    if (excluindo)
      ExecutaComando("DELETE FROM ZELTA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :TIPO",
                     {{"TIPO", tipo}});
  };
  try {
    F_TipoCodBar->ExcluiRegistro(*Q_TipoCodBar);
  } catch (...) {
    F_TipoCodBar->OnCommit = anterior;
    throw;
  }
  F_TipoCodBar->OnCommit = anterior;
  if (MainTable && MainTable->State() == data::dsBrowse) MainTable->Edit();
}

void TF_Banco_Detalhe::b_copiaTipoClick(TObject*) {
  if (Q_TipoCodBar->IsEmpty()) {
    Application->MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!",
                            ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    return;
  }
  const rtl::Variant tipo = Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->Value();
  auto* d = Create<TF_Copia_Config_Boleto>(this);
  d->codigoBancoOrigem = ds_->DataSet()->FieldByName("CODIGO_BANCO")->AsFloat();
  d->idTipoCodBarOrigem = tipo.AsFloat();
  try {
    d->ShowModal();
  } catch (...) {
    d->Release();
    throw;
  }
  d->Release();
  AbreTipos();
  Q_TipoCodBar->Locate("ID_TIPO_CODBAR", tipo);
}
