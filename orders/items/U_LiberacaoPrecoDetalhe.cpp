#include "orders/items/U_LiberacaoPrecoDetalhe.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/CamposPedido.h"
#include "orders/items/LiberacaoPreco.h"
#include "orders/items/U_LiberacaoPreco.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using campos_pedido::Escreve;
using campos_pedido::Num;
using campos_pedido::Txt;
using campos_pedido::Valor;
using controles::Ligado;
using controles::Rotulo;

TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe = nullptr;

namespace {

constexpr const char* kNaoCadastrado[] = {"Representante não cadastrado!",
                                          "Cliente não cadastrado!"};
constexpr const char* kInativo[] = {
    "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
    "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "};
constexpr const char* kCondicaoInvalida =
    "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !";

void Foca(TWinControl* c) {
  if (c && c->CanFocus()) c->SetFocus();
}

void Aviso(const std::string& texto) {
  MessageDlg(texto, mtWarning, {mbOK});
}

// A code handed over as a number, as the code edits hold it: 1001, not 1001.0.
std::string TextoCodigo(double codigo) {
  if (std::floor(codigo) == codigo) return std::to_string(static_cast<long long>(codigo));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", codigo);
  return buf;
}

rtl::Variant Nulo() {
  return rtl::Variant();
}

// A code handed over as text goes into its field as the field's type reads it.
void EscreveTexto(data::TDataSet* q, const char* campo, const std::string& texto) {
  data::TField* f = q ? q->FindField(campo) : nullptr;
  if (!f) return;
  if (texto.empty())
    f->Clear();
  else
    f->SetAsString(texto);
}

// An integer parameter of the agreement query: a null counts as 0.
std::int64_t Inteiro(data::TDataSet* q, const char* campo) {
  return static_cast<std::int64_t>(Num(q, campo));
}

TPanel* Painel(TForm* dono, TWinControl* pai, const char* nome, int x, int y, int w, int h) {
  auto* p = new TPanel(dono);
  p->SetName(nome);
  p->SetParent(pai);
  p->SetCaption("");
  p->SetBevelOuter(bvNone);
  p->SetBounds(x, y, w, h);
  return p;
}

TDBEdit* Descricao(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
                   const char* campo, int x, int y, int w) {
  TDBEdit* e = Ligado<TDBEdit>(dono, pai, nome, ds, campo, x, y, w);
  e->SetReadOnly(true);
  e->SetTabStop(false);
  e->SetColor(clBtnFace);
  return e;
}

TDBCheckBox* Caixa(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
                   const char* campo, const char* titulo, int x, int y, int w) {
  auto* c = Ligado<TDBCheckBox>(dono, pai, nome, ds, campo, x, y, w, 20);
  c->SetCaption(titulo);
  c->ValueChecked = "1";
  c->ValueUnchecked = "0";
  return c;
}

}  // namespace

TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TComponent* AOwner,
                                                   data::TDataSource* DS_Liberacao)
    : TCF_LiberacaoPrecoDetalhe(AOwner), ds_(DS_Liberacao) {
  F_LiberacaoPrecoDetalhe = this;
  SetName("F_LiberacaoPrecoDetalhe");
  SetCaption("Detalhes da Liberação de Preço");
  SetBounds(0, 0, 660, 520);
  data::TDataSource* ds = ds_;

  pnlCorpo = Painel(this, this, "pnlCorpo", 0, 0, 660, 480);
  pnlCorpo->SetAlign(alClient);

  // ---- Parties, table, condition, product, date
  pnlPartes = Painel(this, pnlCorpo, "pnlPartes", 4, 4, 648, 176);
  TWinControl* p = pnlPartes;
  Rotulo(this, p, "lblRepresentante", "Representante", 8, 10, 110);
  edtCodigoRepresentante = Ligado<TDBEdit>(this, p, "edtCodigoRepresentante", ds,
                                           "CODIGO_ENTIDADE_REPRESENTANTE", 120, 6, 80);
  btnPesquisaRepresentante = controles::Pesquisa(this, p, "btnPesquisaRepresentante", 204, 6);
  btnPesquisaRepresentante->SetHint("Pesquisa Representantes");
  edtRepresentante = Descricao(this, p, "edtRepresentante", ds, "Representante", 232, 6, 408);

  Rotulo(this, p, "lblCliente", "Cliente", 8, 38, 110);
  edtCodigoCliente =
      Ligado<TDBEdit>(this, p, "edtCodigoCliente", ds, "CODIGO_ENTIDADE_CLIENTE", 120, 34, 80);
  btnPesquisaCliente = controles::Pesquisa(this, p, "btnPesquisaCliente", 204, 34);
  btnPesquisaCliente->SetHint("Pesquisa Clientes");
  edtCliente = Descricao(this, p, "edtCliente", ds, "Cliente", 232, 34, 296);
  ckbRede = Caixa(this, p, "ckbRede", ds, "REDE", "Liberar Rede", 538, 35, 104);

  Rotulo(this, p, "lblTabela", "Tabela de Preço", 8, 66, 110);
  edtNumeroTabela = Ligado<TDBEdit>(this, p, "edtNumeroTabela", ds, "Número Tabela", 120, 62, 80);
  btnPesquisaTabela = controles::Pesquisa(this, p, "btnPesquisaTabela", 204, 62);
  btnPesquisaTabela->SetHint("Pesquisa Tabela de Preços");
  edtTabela = Descricao(this, p, "edtTabela", ds, "Tabela Preço", 232, 62, 408);

  lblCondicao = Rotulo(this, p, "lblCondicao", "Condição", 8, 94, 110);
  edtCodigoCondicao =
      Ligado<TDBEdit>(this, p, "edtCodigoCondicao", ds, "CODIGO_CONDICAO_PAGAMENTO", 120, 90, 80);
  btnPesquisaCondicao = controles::Pesquisa(this, p, "btnPesquisaCondicao", 204, 90);
  btnPesquisaCondicao->SetHint("Pesquisa Condições de Pagamento");
  edtCondicao = Descricao(this, p, "edtCondicao", ds, "Condição Pagamento", 232, 90, 408);

  Rotulo(this, p, "lblProduto", "Produto", 8, 122, 110);
  edtCodigoProduto =
      Ligado<TDBEdit>(this, p, "edtCodigoProduto", ds, "CODIGO_PRODUTO", 120, 118, 80);
  btnPesquisaProduto = controles::Pesquisa(this, p, "btnPesquisaProduto", 204, 118);
  btnPesquisaProduto->SetHint("Pesquisa Produtos");
  edtProduto = Descricao(this, p, "edtProduto", ds, "Produto", 232, 118, 408);

  Rotulo(this, p, "lblData", "Data", 8, 150, 110);
  edtData = Ligado<TDBDateEdit>(this, p, "edtData", ds, "Data", 120, 146, 110);

  // ---- Commercial agreement of the parties, shown only when there is one
  gbAcordoComercial = new TGroupBox(this);
  gbAcordoComercial->SetName("gbAcordoComercial");
  gbAcordoComercial->SetParent(pnlCorpo);
  gbAcordoComercial->SetCaption("Acordo Comercial");
  gbAcordoComercial->SetBounds(8, 182, 640, 52);
  Rotulo(this, gbAcordoComercial, "lblTituloDescontoFixo", "Desconto Fixo", 10, 24, 96);
  lblDescontoFixo = Rotulo(this, gbAcordoComercial, "lblDescontoFixo", "", 108, 24, 56);
  Rotulo(this, gbAcordoComercial, "lblPctDescontoFixo", "%", 166, 24, 14);
  Rotulo(this, gbAcordoComercial, "lblTituloValorTabela", "Valor Tabela", 200, 24, 90);
  lblValorTabela = Rotulo(this, gbAcordoComercial, "lblValorTabela", "", 292, 24, 120);
  ckbDescontoAcrescido = new TCheckBox(this);
  ckbDescontoAcrescido->SetName("ckbDescontoAcrescido");
  ckbDescontoAcrescido->SetParent(gbAcordoComercial);
  ckbDescontoAcrescido->SetCaption("Desconto Acrescido");
  ckbDescontoAcrescido->SetBounds(440, 22, 160, 20);
  ckbDescontoAcrescido->SetEnabled(false);
  gbAcordoComercial->SetVisible(false);
  Q_AcordoComercial = Own<data::TQuery>(this, "Q_AcordoComercial", "TQuery", &Database1());
  // The most particular agreement first: with a company, then a client, a representative,
  // a charge kind and a condition.
  Q_AcordoComercial->SetSQLText(
      "SELECT CD.DESCONTO_INSTRUCAO DESCONTO_FIXO,\n"
      "       CD.DESCONTO_INSTRUCAO_ACRESCIDO DESCONTO_ACRESCIDO\n"
      "  FROM ZELTA_VEN.CONDICAO_DESCONTO CD\n"
      " WHERE NVL(CD.CODIGO_EMPRESA, :p_codigo_empresa) = :p_codigo_empresa\n"
      "   AND NVL(CD.CODIGO_CLIENTE, :p_codigo_cliente) = :p_codigo_cliente\n"
      "   AND NVL(CD.CODIGO_REPRESENTANTE, :p_codigo_representante) = :p_codigo_representante\n"
      "   AND NVL(CD.SEQ_CONDICAO_PAGAMENTO, :p_condicao_pagamento) = :p_condicao_pagamento\n"
      " ORDER BY CASE WHEN CD.CODIGO_EMPRESA IS NULL THEN 1 ELSE 0 END,\n"
      "          CASE WHEN CD.CODIGO_CLIENTE IS NULL THEN 1 ELSE 0 END,\n"
      "          CASE WHEN CD.CODIGO_REPRESENTANTE IS NULL THEN 1 ELSE 0 END,\n"
      "          CASE WHEN CD.SEQ_ESPECIE_COBRANCA IS NULL THEN 1 ELSE 0 END,\n"
      "          CASE WHEN CD.SEQ_CONDICAO_PAGAMENTO IS NULL THEN 1 ELSE 0 END,\n"
      "          CD.ID_CONDICAO_DESCONTO");

  // ---- Planned quantity, for tables that price by quantity band
  pnlQuantidadePrevista = Painel(this, pnlCorpo, "pnlQuantidadePrevista", 4, 238, 648, 30);
  lblQuantidadePrevista = Rotulo(this, pnlQuantidadePrevista, "lblQuantidadePrevista",
                                 "Quantidade Prevista", 8, 8, 130);
  edtQuantidadePrevista = Ligado<TDBEdit>(this, pnlQuantidadePrevista, "edtQuantidadePrevista", ds,
                                          "PESO_MINIMO_LIBERACAO", 140, 4, 110);
  pnlQuantidadePrevista->SetVisible(false);

  // ---- Prices, cost, commission
  pnlPrecos = Painel(this, pnlCorpo, "pnlPrecos", 4, 272, 648, 170);
  TWinControl* r = pnlPrecos;
  Rotulo(this, r, "lblPrecoAnterior", "Preço Anterior", 8, 10, 130);
  txtPrecoAnterior =
      Ligado<TDBText>(this, r, "txtPrecoAnterior", ds, "Preço Anterior", 140, 10, 110, 16);
  lblPrecoLiberado = Rotulo(this, r, "lblPrecoLiberado", "Preço Liberado", 300, 10, 120);
  edtPrecoLiberado =
      Ligado<TDBEdit>(this, r, "edtPrecoLiberado", ds, "Preço Liberado", 424, 6, 110);
  ckbVendaLiberada =
      Caixa(this, r, "ckbVendaLiberada", ds, "VENDA_LIBERADA", "Forçar Venda Liberada", 8, 36, 220);
  ckbVendaLiberada->SetHint(
      "A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela "
      "de preços");
  ckbVendaLiberada->SetShowHint(true);
  Rotulo(this, r, "lblPrecoCustoAnterior", "Preço Custo Anterior", 8, 66, 130);
  txtPrecoCustoAnterior = Ligado<TDBText>(this, r, "txtPrecoCustoAnterior", ds,
                                          "PRECO_CUSTO_ANTERIOR", 140, 66, 110, 16);
  Rotulo(this, r, "lblPrecoCustoLiberado", "Preço Custo Liberado", 300, 66, 120);
  edtPrecoCustoLiberado =
      Ligado<TDBEdit>(this, r, "edtPrecoCustoLiberado", ds, "PRECO_CUSTO_LIBERADO", 424, 62, 110);
  ckbAlteraPrecoCusto = Caixa(this, r, "ckbAlteraPrecoCusto", ds, "ALTERA_PRECO_CUSTO",
                              "Altera Preço Custo", 300, 90, 200);
  Rotulo(this, r, "lblComissao", "Comissão", 8, 122, 130);
  edtComissao = Ligado<TDBEdit>(this, r, "edtComissao", ds, "COMISSAO", 140, 118, 80);
  ckbAlteraComissao =
      Caixa(this, r, "ckbAlteraComissao", ds, "ALTERA_COMISSAO", "Altera Comissão", 230, 119, 160);
  Rotulo(this, r, "lblUsuarioLiberacao", "Usuário Liberação", 8, 148, 130);
  txtUsuarioLiberacao =
      Ligado<TDBText>(this, r, "txtUsuarioLiberacao", ds, "Usuário Liberação", 140, 148, 200, 16);

  // ---- Handlers
  edtCodigoRepresentante->OnExit = [this](TObject* s) { edtCodigoRepresentanteExit(s); };
  edtCodigoCliente->OnExit = [this](TObject* s) { edtCodigoClienteExit(s); };
  edtNumeroTabela->OnExit = [this](TObject* s) { edtNumeroTabelaExit(s); };
  edtCodigoCondicao->OnExit = [this](TObject* s) { edtCodigoCondicaoExit(s); };
  edtCodigoProduto->OnExit = [this](TObject* s) { edtCodigoProdutoExit(s); };
  edtData->OnExit = [this](TObject* s) { edtDataExit(s); };
  edtQuantidadePrevista->OnExit = [this](TObject* s) { edtQuantidadePrevistaExit(s); };
  edtPrecoLiberado->OnExit = [this](TObject* s) { edtPrecoLiberadoExit(s); };
  for (TDBEdit* e : {edtCodigoRepresentante, edtCodigoCliente, edtNumeroTabela, edtCodigoCondicao,
                     edtCodigoProduto})
    e->OnKeyDown = [this](TObject* s, Word& k, TShiftState) { CodigoKeyDown(s, k); };
  btnPesquisaRepresentante->OnClick = [this](TObject* s) { btnPesquisaRepresentanteClick(s); };
  btnPesquisaCliente->OnClick = [this](TObject* s) { btnPesquisaClienteClick(s); };
  btnPesquisaTabela->OnClick = [this](TObject* s) { btnPesquisaTabelaClick(s); };
  btnPesquisaCondicao->OnClick = [this](TObject* s) { btnPesquisaCondicaoClick(s); };
  btnPesquisaProduto->OnClick = [this](TObject* s) { btnPesquisaProdutoClick(s); };
  ckbAlteraComissao->OnClick = [this](TObject* s) { ckbAlteraComissaoClick(s); };
  ckbAlteraPrecoCusto->OnClick = [this](TObject* s) { ckbAlteraPrecoCustoClick(s); };

  SetActiveControl(edtCodigoRepresentante);
  FirstTabField = edtCodigoRepresentante;
}

TF_LiberacaoPrecoDetalhe::~TF_LiberacaoPrecoDetalhe() {
  if (F_LiberacaoPrecoDetalhe == this) F_LiberacaoPrecoDetalhe = nullptr;
}

// ---------------------------------------------------------------- row state

data::TQuery* TF_LiberacaoPrecoDetalhe::Linha() const {
  if (MainTable) return MainTable;
  return ds_ ? dynamic_cast<data::TQuery*>(ds_->DataSet()) : nullptr;
}
bool TF_LiberacaoPrecoDetalhe::Inserindo() const {
  data::TQuery* q = Linha();
  return q && q->State() == data::dsInsert;
}
bool TF_LiberacaoPrecoDetalhe::Editando() const {
  return campos_pedido::Editando(Linha());
}
bool TF_LiberacaoPrecoDetalhe::PoeEmEdicao() {
  data::TQuery* q = Linha();
  if (!q || !q->Active()) return false;
  if (!Editando()) q->Edit();
  return Editando();
}

// ---------------------------------------------------------------- show, close

void TF_LiberacaoPrecoDetalhe::TravaPartes(bool trava) {
  for (TDBEdit* e : {edtCodigoRepresentante, edtCodigoCliente, edtNumeroTabela, edtCodigoProduto,
                     edtQuantidadePrevista})
    e->SetReadOnly(trava);
  edtData->SetReadOnly(trava);
  for (TSpeedButton* b :
       {btnPesquisaRepresentante, btnPesquisaCliente, btnPesquisaTabela, btnPesquisaProduto})
    b->SetEnabled(!trava);
  // A table of one price for every condition keeps the condition locked.
  edtCodigoCondicao->SetReadOnly(trava || !CondicaoAtiva);
  btnPesquisaCondicao->SetEnabled(!trava && CondicaoAtiva);
}

void TF_LiberacaoPrecoDetalhe::FormShow(TObject* Sender) {
  TCF_LiberacaoPrecoDetalhe::FormShow(Sender);
  // "&Novo" shows the next row after its save: its exits are the clerk's again.
  vGravando_ = false;
  data::TQuery* q = Linha();
  // What the order's hand-over locked last time is given back before anything else: the
  // window may now serve the register itself.
  for (TWinControl* c : std::initializer_list<TWinControl*>{
           edtCodigoRepresentante, edtCodigoCliente, edtNumeroTabela, edtCodigoCondicao,
           edtCodigoProduto, edtQuantidadePrevista, edtPrecoLiberado, edtData}) {
    c->SetEnabled(true);
    c->SetColor(clWindow);
  }
  edtCodigoCondicao->SetColor(CondicaoAtiva ? clWindow : clMenu);
  if (vNovoTravado_) {
    B_Novo->SetEnabled(true);
    vNovoTravado_ = false;
  }
  if (q && q->State() == data::dsEdit) {
    TravaPartes(true);
  } else if (Inserindo()) {
    CondicaoAtiva = true;
    edtCodigoCondicao->SetColor(clWindow);
    TravaPartes(false);
  }
  Ativo = true;
  vEntidadeVerificada_[0].clear();
  vEntidadeVerificada_[1].clear();
  HabilitaEdicaoMarcada(ckbAlteraComissao, edtComissao, "COMISSAO", false);
  HabilitaEdicaoMarcada(ckbAlteraPrecoCusto, edtPrecoCustoLiberado, "PRECO_CUSTO_LIBERADO", false);
  ExibeQuantidadePrevista(Num(q, "VARIACAO_UNIDADE_VENDIDA") == 1);
  if (!vLiberacaoTelaPedido.empty()) AplicaDadosPedido();
  // A release made from an order is the order's: the register shows it, but leaves it alone.
  const bool daOrdem = F_LiberacaoPreco && F_LiberacaoPreco->Visible() &&
                       !Valor(q, "SEQUENCIAL_ITEM_PEDIDO").IsNull();
  for (TPanel* painel : {pnlPartes, pnlQuantidadePrevista, pnlPrecos}) painel->SetEnabled(!daOrdem);
  Foca(edtCodigoRepresentante);
  CarregaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TCF_LiberacaoPrecoDetalhe::FormClose(Sender, Action);
  if (Action != caNone) Ativo = false;
}

void TF_LiberacaoPrecoDetalhe::B_GravaClick(TObject* Sender) {
  vGravando_ = true;
  try {
    TCF_LiberacaoPrecoDetalhe::B_GravaClick(Sender);
  } catch (...) {
    vGravando_ = false;
    throw;
  }
  vGravando_ = false;
}

void TF_LiberacaoPrecoDetalhe::B_NovoClick(TObject* Sender) {
  vGravando_ = true;
  try {
    TCF_LiberacaoPrecoDetalhe::B_NovoClick(Sender);
  } catch (...) {
    vGravando_ = false;
    throw;
  }
  vGravando_ = false;
}

// ---------------------------------------------------------------- representative and client

namespace {

// The party of an entity code: its code in the party's table, its trade name, and whether
// the entity is active. False after the message.
bool AplicaEntidade(data::TQuery* q, int parte, TDBEdit* edit, bool verificaAtiva) {
  const bool representante = parte == 0;
  const char* campoEntidade =
      representante ? "CODIGO_ENTIDADE_REPRESENTANTE" : "CODIGO_ENTIDADE_CLIENTE";
  const char* campoCodigo = representante ? "CODIGO_REPRESENTANTE" : "CODIGO_CLIENTE";
  const char* campoNome = representante ? "Representante" : "Cliente";
  const rtl::Variant entidade = Valor(q, campoEntidade);
  const rtl::Variant id =
      BuscaValor("ZELTA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", entidade);
  const rtl::Variant codigo =
      id.IsNull() ? Nulo()
                  : BuscaValor(representante ? "ZELTA_FIN.REPRESENTANTE" : "ZELTA_FIN.CLIENTE",
                               campoCodigo, "ID_ENTIDADE", id);
  if (codigo.IsNull()) {
    // The party typed before must not stay under an entity code that is no party.
    Escreve(q, campoCodigo, Nulo());
    Escreve(q, campoNome, Nulo());
    Aviso(kNaoCadastrado[parte]);
    Foca(edit);
    return false;
  }
  Escreve(q, campoCodigo, codigo);
  Escreve(q, campoNome, BuscaValor("ZELTA_VEN.ENTIDADE", "FANTASIA", "ID_ENTIDADE", id));
  if (verificaAtiva && Num(q, campoEntidade) != 0 &&
      EntidadeAtiva(static_cast<std::int64_t>(id.AsFloat())) == 0) {
    MessageDlg(kInativo[parte], mtError, {mbOK});
    return false;
  }
  return true;
}

}  // namespace

bool TF_LiberacaoPrecoDetalhe::VerificaEntidade(int parte) {
  data::TQuery* q = Linha();
  const std::string entidade =
      Txt(q, parte == 0 ? "CODIGO_ENTIDADE_REPRESENTANTE" : "CODIGO_ENTIDADE_CLIENTE");
  // Already looked up and told: the save checks the party's entity again anyway.
  if (entidade == vEntidadeVerificada_[parte]) return true;
  vEntidadeVerificada_[parte] = entidade;
  return AplicaEntidade(q, parte, parte == 0 ? edtCodigoRepresentante : edtCodigoCliente,
                        !vGravando_);
}

void TF_LiberacaoPrecoDetalhe::edtCodigoRepresentanteExit(TObject*) {
  data::TQuery* q = Linha();
  if (!Editando()) return;
  const rtl::Variant entidade = Valor(q, "CODIGO_ENTIDADE_REPRESENTANTE");
  if (entidade.IsNull() || Txt(q, "CODIGO_ENTIDADE_REPRESENTANTE").empty()) {
    Escreve(q, "CODIGO_REPRESENTANTE", Nulo());
    Escreve(q, "Representante", Nulo());
  } else if (entidade.AsFloat() != 0 && RegistroAlterado(q)) {
    if (!VerificaEntidade(0)) rtl::Abort();
  }
  SugereTabelaCondicao();
  CarregaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::edtCodigoClienteExit(TObject*) {
  data::TQuery* q = Linha();
  if (!Editando()) return;
  const rtl::Variant entidade = Valor(q, "CODIGO_ENTIDADE_CLIENTE");
  if (entidade.IsNull() || Txt(q, "CODIGO_ENTIDADE_CLIENTE").empty()) {
    Escreve(q, "CODIGO_CLIENTE", Nulo());
    Escreve(q, "Cliente", Nulo());
  } else if (RegistroAlterado(q)) {
    if (!VerificaEntidade(1)) rtl::Abort();
  }
  SugereTabelaCondicao();
  CarregaAcordoComercial();
}

// ---------------------------------------------------------------- defaults of table and condition

// Defaults only: a table or condition already on the row is the clerk's and stays (the save
// runs the focused party's exit again, which would otherwise replace them unseen).
void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao() {
  data::TQuery* q = Linha();
  if (!Editando() || Txt(q, "CODIGO_ENTIDADE_REPRESENTANTE").empty() ||
      Txt(q, "CODIGO_ENTIDADE_CLIENTE").empty())
    return;
  if (Txt(q, "Número Tabela").empty()) SugereTabelaPreco();
  if (Valor(q, "SEQUENCIAL_CONDICAO_PAGAMENTO").IsNull()) SugereCondicaoPagamento();
}

void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco() {
  data::TQuery* q = Linha();
  const bool descentralizada = F_LiberacaoPreco && F_LiberacaoPreco->TabelaPrecoDescentralizada();
  const std::string filtros =
      " AND NVL(T.CANCELADO, 0) <> 1" +
      std::string(descentralizada ? " AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA" : "");
  auto empresa = [&](data::TQuery& t) {
    if (descentralizada) t.ParamByName("CODIGO_EMPRESA")->SetValue(Valor(q, "CODIGO_EMPRESA"));
  };
  auto aplica = [&](data::TQuery& t) {
    Escreve(q, "SEQUENCIAL_TABELA_PRECO", t.FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
    Escreve(q, "Número Tabela", t.FieldByName("NUMERO_TABELA")->Value());
    Escreve(q, "Tabela Preço", t.FieldByName("DESCRICAO")->Value());
    // The table suggested brings its facts, as a table typed in does.
    AtivaCondicao(t.FieldByName("TIPO_PRECO")->AsString() != "UN");
    ExibeQuantidadePrevista(Num(&t, "VARIACAO_UNIDADE_VENDIDA") == 1);
  };
  data::TQuery cliente(&Database1());
  cliente.SetSQLText(
      "SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_PRECO,"
      " T.VARIACAO_UNIDADE_VENDIDA"
      " FROM ZELTA_FIN.CLIENTE_TABELA_PRECO CT, ZELTA_VEN.TABELA_PRECO T"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO"
      "   AND CT.CODIGO_CLIENTE = :CODIGO_CLIENTE" +
      filtros + " ORDER BY NVL(CT.PADRAO, 0) DESC, T.NUMERO_TABELA");
  cliente.ParamByName("CODIGO_CLIENTE")->SetValue(Valor(q, "CODIGO_CLIENTE"));
  empresa(cliente);
  cliente.Open();
  if (!cliente.IsEmpty()) aplica(cliente);
  if (!Txt(q, "Número Tabela").empty() || Valor(q, "CODIGO_REPRESENTANTE").IsNull()) return;
  data::TQuery representante(&Database1());
  representante.SetSQLText(
      "SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_PRECO,"
      " T.VARIACAO_UNIDADE_VENDIDA, COUNT(*) OVER () QUANTIDADE"
      " FROM ZELTA_VEN.TABELA_PRECO_REPRESENTANTE TR, ZELTA_VEN.TABELA_PRECO T"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
      "   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE" +
      filtros);
  representante.ParamByName("CODIGO_REPRESENTANTE")->SetValue(Valor(q, "CODIGO_REPRESENTANTE"));
  empresa(representante);
  representante.Open();
  if (!representante.IsEmpty() && Num(&representante, "QUANTIDADE") == 1) aplica(representante);
}

void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento() {
  data::TQuery* q = Linha();
  // A locked condition stays empty: the table takes none.
  if (!CondicaoAtiva || Valor(q, "SEQUENCIAL_TABELA_PRECO").IsNull()) return;
  data::TQuery c(&Database1());
  c.SetSQLText("SELECT X.SEQUENCIAL_CONDICAO_PAGAMENTO, X.PRINCIPAL FROM (" +
               std::string(liberacao::kSqlCondicoesValidas) +
               ") X ORDER BY NVL(X.PRINCIPAL, 0) DESC, X.CODIGO_CONDICAO_PAGAMENTO");
  c.ParamByName("CODIGO_CLIENTE")->SetValue(Valor(q, "CODIGO_CLIENTE"));
  c.ParamByName("SEQUENCIAL_TABELA_PRECO")->SetValue(Valor(q, "SEQUENCIAL_TABELA_PRECO"));
  c.Open();
  if (c.IsEmpty()) return;
  // The conditions come once per situation link; one condition, however linked, is the one.
  std::vector<rtl::Variant> distintas;
  bool principal = false;
  rtl::Variant primeiraPrincipal;
  for (; !c.Eof(); c.Next()) {
    const rtl::Variant seq = c.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value();
    bool nova = true;
    for (const rtl::Variant& d : distintas) nova = nova && d.AsFloat() != seq.AsFloat();
    if (nova) distintas.push_back(seq);
    if (!principal && Num(&c, "PRINCIPAL") == 1) {
      principal = true;
      primeiraPrincipal = seq;
    }
  }
  rtl::Variant escolhida;
  if (distintas.size() == 1)
    escolhida = distintas.front();
  else if (principal)
    escolhida = primeiraPrincipal;
  else
    return;
  Escreve(q, "SEQUENCIAL_CONDICAO_PAGAMENTO", escolhida);
  Escreve(q, "CODIGO_CONDICAO_PAGAMENTO",
          BuscaValor("ZELTA_VEN.CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO",
                     "SEQUENCIAL_CONDICAO_PAGAMENTO", escolhida));
  Escreve(q, "Condição Pagamento",
          BuscaValor("ZELTA_VEN.CONDICAO_PAGAMENTO", "DESCRICAO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                     escolhida));
}

// ---------------------------------------------------------------- price table

void TF_LiberacaoPrecoDetalhe::AtivaCondicao(bool ativa) {
  data::TQuery* q = Linha();
  if (!ativa) {
    if (q && q->Active() && !Editando()) q->Edit();
    Escreve(q, "CODIGO_CONDICAO_PAGAMENTO", Nulo());
    Escreve(q, "Condição Pagamento", Nulo());
    Escreve(q, "SEQUENCIAL_CONDICAO_PAGAMENTO", Nulo());
  }
  edtCodigoCondicao->SetReadOnly(!ativa);
  edtCodigoCondicao->SetColor(ativa ? clWindow : clMenu);
  btnPesquisaCondicao->SetEnabled(ativa);
  CondicaoAtiva = ativa;
}

void TF_LiberacaoPrecoDetalhe::ExibeQuantidadePrevista(bool exibe) {
  data::TQuery* q = Linha();
  pnlQuantidadePrevista->SetVisible(exibe);
  if (!Editando()) return;
  if (!exibe && !Valor(q, "PESO_MINIMO_LIBERACAO").IsNull())
    Escreve(q, "PESO_MINIMO_LIBERACAO", Nulo());
  if (Num(q, "VARIACAO_UNIDADE_VENDIDA") != (exibe ? 1 : 0))
    Escreve(q, "VARIACAO_UNIDADE_VENDIDA", exibe ? 1 : 0);
}

void TF_LiberacaoPrecoDetalhe::edtNumeroTabelaExit(TObject*) {
  data::TQuery* q = Linha();
  if (Editando()) {
    const std::string numero = Txt(q, "Número Tabela");
    if (numero.empty()) {
      Escreve(q, "SEQUENCIAL_TABELA_PRECO", Nulo());
      Escreve(q, "Tabela Preço", Nulo());
    } else if (numero != "0" && RegistroAlterado(q)) {
      const bool descentralizada =
          F_LiberacaoPreco && F_LiberacaoPreco->TabelaPrecoDescentralizada();
      data::TQuery t(&Database1());
      t.SetSQLText(
          "SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA"
          " FROM ZELTA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :NUMERO_TABELA" +
          std::string(descentralizada ? " AND CODIGO_EMPRESA = :CODIGO_EMPRESA" : ""));
      t.ParamByName("NUMERO_TABELA")->SetValue(Valor(q, "Número Tabela"));
      if (descentralizada) t.ParamByName("CODIGO_EMPRESA")->SetValue(Valor(q, "CODIGO_EMPRESA"));
      t.Open();
      if (t.IsEmpty()) {
        Aviso("Tabela de preço não cadastrada!");
        Foca(edtNumeroTabela);
        rtl::Abort();
      }
      Escreve(q, "SEQUENCIAL_TABELA_PRECO", t.FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
      Escreve(q, "Tabela Preço", t.FieldByName("DESCRICAO")->Value());
      AtivaCondicao(t.FieldByName("TIPO_PRECO")->AsString() != "UN");
      ExibeQuantidadePrevista(Num(&t, "VARIACAO_UNIDADE_VENDIDA") == 1);
    }
  }
  CarregaAcordoComercial();
}

// ---------------------------------------------------------------- payment condition

void TF_LiberacaoPrecoDetalhe::edtCodigoCondicaoExit(TObject*) {
  data::TQuery* q = Linha();
  if (Editando()) {
    auto limpa = [&] {
      Escreve(q, "CODIGO_CONDICAO_PAGAMENTO", Nulo());
      Escreve(q, "Condição Pagamento", Nulo());
      Escreve(q, "SEQUENCIAL_CONDICAO_PAGAMENTO", Nulo());
    };
    const std::string codigo = Txt(q, "CODIGO_CONDICAO_PAGAMENTO");
    if (edtCodigoCondicao->Text().empty() && codigo.empty()) {
      limpa();
    } else if (!Valor(q, "CODIGO_CONDICAO_PAGAMENTO").IsNull()) {
      if (codigo != "0" && RegistroAlterado(q)) {
        const rtl::Variant codigoValor = Valor(q, "CODIGO_CONDICAO_PAGAMENTO");
        Escreve(q, "SEQUENCIAL_CONDICAO_PAGAMENTO",
                BuscaValor("ZELTA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                           "CODIGO_CONDICAO_PAGAMENTO", codigoValor));
        Escreve(q, "Condição Pagamento",
                BuscaValor("ZELTA_VEN.CONDICAO_PAGAMENTO", "DESCRICAO", "CODIGO_CONDICAO_PAGAMENTO",
                           codigoValor));
      }
      if (!liberacao::CondicaoValida(Database1(), Valor(q, "CODIGO_CLIENTE"),
                                     Valor(q, "SEQUENCIAL_TABELA_PRECO"),
                                     Valor(q, "SEQUENCIAL_CONDICAO_PAGAMENTO"))) {
        Aviso(kCondicaoInvalida);
        limpa();
        rtl::Abort();
      }
    }
  }
  CarregaAcordoComercial();
}

// ---------------------------------------------------------------- product, previous price

void TF_LiberacaoPrecoDetalhe::edtCodigoProdutoExit(TObject*) {
  data::TQuery* q = Linha();
  if (!Editando()) return;
  const std::string codigo = Txt(q, "CODIGO_PRODUTO");
  if (!codigo.empty()) {
    const rtl::Variant seq =
        BuscaValor("ZELTA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", codigo);
    if (seq.IsNull()) {
      Aviso("Produto não cadastrado!");
      Foca(edtCodigoProduto);
      rtl::Abort();
    }
    Escreve(q, "SEQUENCIAL_PRODUTO", seq);
    Escreve(q, "Produto", BuscaValor("ZELTA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", codigo));
  } else {
    Escreve(q, "SEQUENCIAL_PRODUTO", Nulo());
    Escreve(q, "Produto", Nulo());
  }
  AtualizaPrecoAnterior();
  ExibeValorTabela(vDescontoAcrescido, vDescontoFixo, Num(q, "Preço Anterior"));
}

void TF_LiberacaoPrecoDetalhe::AtualizaPrecoAnterior() {
  data::TQuery* q = Linha();
  if (!Inserindo()) return;
  const double quantidade =
      pnlQuantidadePrevista->Visible() ? Num(q, "PESO_MINIMO_LIBERACAO") : 0.0;
  const auto preco = liberacao::PrecoTabelaProduto(
      Database1(), Valor(q, "SEQUENCIAL_TABELA_PRECO"), Valor(q, "SEQUENCIAL_PRODUTO"),
      Valor(q, "SEQUENCIAL_CONDICAO_PAGAMENTO"), quantidade);
  if (!preco) return;
  Escreve(q, "Preço Anterior", preco->PRECO);
  Escreve(q, "PRECO_CUSTO_ANTERIOR", preco->PRECO_CUSTO);
  // A table that leaves the forced sale open keeps what the release says.
  if (!preco->VENDA_LIBERADA.IsNull()) Escreve(q, "VENDA_LIBERADA", preco->VENDA_LIBERADA);
}

void TF_LiberacaoPrecoDetalhe::edtDataExit(TObject*) {
  AtualizaPrecoAnterior();
}

void TF_LiberacaoPrecoDetalhe::edtQuantidadePrevistaExit(TObject*) {
  AtualizaPrecoAnterior();
}

// ---------------------------------------------------------------- commercial agreement

void TF_LiberacaoPrecoDetalhe::CarregaAcordoComercial() {
  gbAcordoComercial->SetVisible(false);
  data::TQuery* q = Linha();
  if (!q || !q->Active()) return;
  Q_AcordoComercial->Close();
  Q_AcordoComercial->ParamByName("p_codigo_cliente")
      ->SetAsFloat(static_cast<double>(Inteiro(q, "CODIGO_CLIENTE")));
  Q_AcordoComercial->ParamByName("p_codigo_representante")
      ->SetAsFloat(static_cast<double>(Inteiro(q, "CODIGO_REPRESENTANTE")));
  Q_AcordoComercial->ParamByName("p_condicao_pagamento")
      ->SetAsFloat(static_cast<double>(Inteiro(q, "SEQUENCIAL_CONDICAO_PAGAMENTO")));
  Q_AcordoComercial->ParamByName("p_codigo_empresa")
      ->SetAsFloat(F_LiberacaoPreco ? F_LiberacaoPreco->CodigoEmpresa() : 0.0);
  Q_AcordoComercial->Open();
  vDescontoFixo = 0;
  vDescontoAcrescido = 0;
  if (Q_AcordoComercial->IsEmpty()) return;
  vDescontoFixo = Num(Q_AcordoComercial, "DESCONTO_FIXO");
  vDescontoAcrescido = Num(Q_AcordoComercial, "DESCONTO_ACRESCIDO");
  gbAcordoComercial->SetVisible(true);
  lblDescontoFixo->SetCaption(rtl::FormatFloat("##0.00", vDescontoFixo));
  ckbDescontoAcrescido->SetChecked(vDescontoAcrescido == 1);
  ExibeValorTabela(vDescontoAcrescido, vDescontoFixo, Num(q, "Preço Anterior"));
}

void TF_LiberacaoPrecoDetalhe::ExibeValorTabela(double acrescido, double descontoFixo,
                                                double precoAnterior) {
  const double valor = acrescido == 1
                           ? Arredonda(2, precoAnterior - precoAnterior * descontoFixo / 100)
                           : precoAnterior;
  lblValorTabela->SetCaption(rtl::FormatFloat("##,###,##0.0000", valor));
}

// ---------------------------------------------------------------- released price

void TF_LiberacaoPrecoDetalhe::edtPrecoLiberadoExit(TObject*) {
  data::TQuery* q = Linha();
  if (!F_LiberacaoPreco || !q || !q->Active() || Valor(q, "Preço Liberado").IsNull()) return;
  // Only a warning here: the refusal is the save's.
  const liberacao::TVerificacaoFaixa v =
      liberacao::VerificaFaixaUsuario(Database1(), Num(q, "Preço Anterior"),
                                      Num(q, "Preço Liberado"));
  if (v.Resultado == liberacao::TResultadoFaixa::Recusada) Aviso(v.Mensagem);
}

// ---------------------------------------------------------------- check boxes

void TF_LiberacaoPrecoDetalhe::HabilitaEdicaoMarcada(TDBCheckBox* caixa, TDBEdit* edit,
                                                     const char* campo, bool foca) {
  const bool marcada = caixa->Checked();
  edit->SetEnabled(marcada);
  edit->SetColor(marcada ? clWindow : clBtnFace);
  if (marcada) {
    if (foca) Foca(edit);
    return;
  }
  data::TQuery* q = Linha();
  if (Editando() && Num(q, campo) != 0) Escreve(q, campo, 0.0);
}

void TF_LiberacaoPrecoDetalhe::ckbAlteraComissaoClick(TObject*) {
  if (!Ativo) return;
  HabilitaEdicaoMarcada(ckbAlteraComissao, edtComissao, "COMISSAO", true);
}

void TF_LiberacaoPrecoDetalhe::ckbAlteraPrecoCustoClick(TObject*) {
  if (!Ativo) return;
  HabilitaEdicaoMarcada(ckbAlteraPrecoCusto, edtPrecoCustoLiberado, "PRECO_CUSTO_LIBERADO", true);
}

// ---------------------------------------------------------------- searches

void TF_LiberacaoPrecoDetalhe::CodigoKeyDown(TObject* Sender, std::uint16_t& Key) {
  if (Key != VK_F3) return;
  TSpeedButton* botao = nullptr;
  if (Sender == edtCodigoRepresentante)
    botao = btnPesquisaRepresentante;
  else if (Sender == edtCodigoCliente)
    botao = btnPesquisaCliente;
  else if (Sender == edtNumeroTabela)
    botao = btnPesquisaTabela;
  else if (Sender == edtCodigoCondicao)
    botao = btnPesquisaCondicao;
  else if (Sender == edtCodigoProduto)
    botao = btnPesquisaProduto;
  if (!botao || !botao->Enabled()) return;
  Key = 0;
  botao->Click();
}

rtl::Variant TF_LiberacaoPrecoDetalhe::Pesquisa(const std::string& sql,
                                                const data::TParams& parametros, int resultado,
                                                int campoPadrao) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant escolhido =
      F_PesquisaGlobal5->Open(sql, parametros, resultado, campoPadrao, 3, pgWordSearch, "");
  if (escolhido.IsNull() || escolhido.AsString().empty()) return Nulo();
  if (!PoeEmEdicao()) return Nulo();
  return escolhido;
}

void TF_LiberacaoPrecoDetalhe::btnPesquisaRepresentanteClick(TObject*) {
  if (!btnPesquisaRepresentante->Enabled()) return;
  const rtl::Variant v = Pesquisa(
      "SELECT V.CODIGO_ENTIDADE \"Código\", R.NOME_FANTASIA \"Nome Fantasia\"\n"
      "  FROM ZELTA_VEN.V_ENTIDADE V, ZELTA_FIN.REPRESENTANTE R\n"
      " WHERE R.ID_ENTIDADE = V.ID_ENTIDADE\n"
      " ORDER BY 2",
      data::TParams(), 1, 2);
  if (v.IsNull()) return;
  Escreve(Linha(), "CODIGO_ENTIDADE_REPRESENTANTE", v);
  edtCodigoRepresentanteExit(edtCodigoRepresentante);
}

void TF_LiberacaoPrecoDetalhe::btnPesquisaClienteClick(TObject*) {
  if (!btnPesquisaCliente->Enabled()) return;
  data::TParams p;
  p.CreateParam(data::ftFloat, "CODIGO_REPRESENTANTE", data::ptInput)
      ->SetValue(Valor(Linha(), "CODIGO_REPRESENTANTE"));
  const rtl::Variant v = Pesquisa(
      "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", C.NOME_FANTAZIA \"Fantasia\",\n"
      "       C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\"\n"
      "  FROM ZELTA_FIN.CLIENTE_REPRESENTANTE CR, ZELTA_FIN.CLIENTE C, ZELTA_VEN.ENTIDADE E\n"
      " WHERE CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
      "   AND C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE\n"
      "   AND E.ID_ENTIDADE = C.ID_ENTIDADE\n"
      " ORDER BY 2",
      p, 1, 2);
  if (v.IsNull()) return;
  Escreve(Linha(), "CODIGO_ENTIDADE_CLIENTE", v);
  edtCodigoClienteExit(edtCodigoCliente);
}

void TF_LiberacaoPrecoDetalhe::btnPesquisaTabelaClick(TObject*) {
  if (!btnPesquisaTabela->Enabled()) return;
  const bool descentralizada = F_LiberacaoPreco && F_LiberacaoPreco->TabelaPrecoDescentralizada();
  data::TParams p;
  p.CreateParam(data::ftFloat, "CODIGO_REPRESENTANTE", data::ptInput)
      ->SetValue(Valor(Linha(), "CODIGO_REPRESENTANTE"));
  if (descentralizada)
    p.CreateParam(data::ftFloat, "CODIGO_EMPRESA", data::ptInput)
        ->SetAsFloat(F_LiberacaoPreco->CodigoEmpresa());
  const rtl::Variant v = Pesquisa(
      "SELECT T.NUMERO_TABELA \"Número Tabela\", T.DESCRICAO \"Descrição\"\n"
      "  FROM ZELTA_VEN.TABELA_PRECO_REPRESENTANTE TR, ZELTA_VEN.TABELA_PRECO T\n"
      " WHERE TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
      "   AND T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO\n"
      "   AND NVL(T.CANCELADO, 0) <> 1\n" +
          std::string(descentralizada ? "   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n" : "") +
          " ORDER BY 1",
      p, 1, 2);
  if (v.IsNull()) return;
  Escreve(Linha(), "Número Tabela", v);
  edtNumeroTabelaExit(edtNumeroTabela);
}

void TF_LiberacaoPrecoDetalhe::btnPesquisaCondicaoClick(TObject*) {
  if (!btnPesquisaCondicao->Enabled()) return;
  data::TParams p;
  p.CreateParam(data::ftFloat, "CODIGO_CLIENTE", data::ptInput)
      ->SetValue(Valor(Linha(), "CODIGO_CLIENTE"));
  p.CreateParam(data::ftFloat, "SEQUENCIAL_TABELA_PRECO", data::ptInput)
      ->SetValue(Valor(Linha(), "SEQUENCIAL_TABELA_PRECO"));
  const rtl::Variant v = Pesquisa(
      "SELECT DISTINCT X.DESCRICAO \"Descrição\", X.CODIGO_CONDICAO_PAGAMENTO \"Código\"\n"
      "  FROM (" +
          std::string(liberacao::kSqlCondicoesValidas) + ") X\n ORDER BY 1",
      p, 2, 1);
  if (v.IsNull()) return;
  Escreve(Linha(), "CODIGO_CONDICAO_PAGAMENTO", v);
  edtCodigoCondicaoExit(edtCodigoCondicao);
}

void TF_LiberacaoPrecoDetalhe::btnPesquisaProdutoClick(TObject*) {
  if (!btnPesquisaProduto->Enabled()) return;
  data::TParams p;
  p.CreateParam(data::ftFloat, "SEQUENCIAL_TABELA_PRECO", data::ptInput)
      ->SetValue(Valor(Linha(), "SEQUENCIAL_TABELA_PRECO"));
  const rtl::Variant v = Pesquisa(
      "SELECT DISTINCT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
      "  FROM ZELTA_VEN.PRODUTO P, ZELTA_VEN.ITEM_PRECO IP\n"
      " WHERE IP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO\n"
      "   AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
      " ORDER BY 2",
      p, 1, 2);
  if (v.IsNull()) return;
  Escreve(Linha(), "CODIGO_PRODUTO", v);
  edtCodigoProdutoExit(edtCodigoProduto);
}

// ---------------------------------------------------------------- the order's hand-over

void TF_LiberacaoPrecoDetalhe::AplicaDadosPedido() {
  if (vLiberacaoTelaPedido.empty()) return;
  const TLiberacaoTelaPedido& r = vLiberacaoTelaPedido[0];
  data::TQuery* q = Linha();
  if (q->State() == data::dsEdit) {
    Escreve(q, "Preço Liberado", r.PRECO_LIBERADO);
  } else if (Inserindo()) {
    Escreve(q, "CODIGO_EMPRESA", r.CODIGO_EMPRESA);
    Escreve(q, "CODIGO_ENTIDADE_REPRESENTANTE", r.CODIGO_REPRESENTANTE);
    edtCodigoRepresentanteExit(edtCodigoRepresentante);
    Escreve(q, "CODIGO_ENTIDADE_CLIENTE", r.CODIGO_CLIENTE);
    edtCodigoClienteExit(edtCodigoCliente);
    EscreveTexto(q, "Número Tabela", r.NUMERO_TABELA);
    edtNumeroTabelaExit(edtNumeroTabela);
    EscreveTexto(q, "CODIGO_PRODUTO", TextoCodigo(r.CODIGO_PRODUTO));
    edtCodigoProdutoExit(edtCodigoProduto);
    Escreve(q, "Preço Anterior", r.PRECO_ANTERIOR);
    Escreve(q, "Preço Liberado", r.PRECO_LIBERADO);
    Escreve(q, "Data", rtl::Variant(r.DATA));
    Escreve(q, "COMISSAO", r.COMISSAO);
    Escreve(q, "ALTERA_COMISSAO", r.ALTERA_COMISSAO);
    Escreve(q, "PRECO_CUSTO_ANTERIOR", r.PRECO_CUSTO_ANTERIOR);
    Escreve(q, "PRECO_CUSTO_LIBERADO", r.PRECO_CUSTO_LIBERADO);
    Escreve(q, "ALTERA_PRECO_CUSTO", r.ALTERA_PRECO_CUSTO);
    Escreve(q, "VENDA_LIBERADA", r.VENDA_LIBERADA);
    Escreve(q, "LIBERADO_PRECO_FORA_ALCADA", r.LIBERADO_PRECO_FORA_ALCADA);
    Escreve(q, "SEQUENCIAL_ITEM_PEDIDO", r.SEQUENCIAL_ITEM_PEDIDO);
    if (!edtCodigoCondicao->ReadOnly()) {
      Escreve(q, "SEQUENCIAL_CONDICAO_PAGAMENTO", r.SEQUENCIAL_CONDICAO_PAGAMENTO);
      EscreveTexto(q, "CODIGO_CONDICAO_PAGAMENTO", r.CODIGO_CONDICAO_PAGAMENTO);
      edtCodigoCondicaoExit(edtCodigoCondicao);
    }
    edtDataExit(edtData);
    if (pnlQuantidadePrevista->Visible())
      Escreve(q, "PESO_MINIMO_LIBERACAO", r.PESO_MINIMO_LIBERACAO);
    edtQuantidadePrevistaExit(edtQuantidadePrevista);
    edtPrecoLiberadoExit(edtPrecoLiberado);
    B_Novo->SetEnabled(false);
    vNovoTravado_ = true;
  }
  // From the order only the released price, the forced sale, the cost price and the
  // commission are the clerk's to change.
  for (TWinControl* c : std::initializer_list<TWinControl*>{
           edtCodigoRepresentante, edtCodigoCliente, edtNumeroTabela, edtCodigoCondicao,
           edtCodigoProduto, edtQuantidadePrevista, edtPrecoLiberado, edtData}) {
    c->SetEnabled(false);
    c->SetColor(clBtnFace);
  }
  for (TSpeedButton* b : {btnPesquisaRepresentante, btnPesquisaCliente, btnPesquisaTabela,
                          btnPesquisaCondicao, btnPesquisaProduto})
    b->SetEnabled(false);
  edtPrecoLiberado->SetEnabled(true);
  edtPrecoLiberado->SetColor(clWindow);
  lblPrecoLiberado->SetEnabled(true);
  ckbVendaLiberada->SetEnabled(true);
}
