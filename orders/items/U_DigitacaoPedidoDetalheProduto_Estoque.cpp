// The item window's logistics side: the commercial stock and quota boxes, the expedited
// quantity, the shipping-form right, the FIFO campaign and the item's shipping criteria with
// the sales order and market destination of the "Critério Expedição" tab.
#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/EstoqueItemPedido.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using cabecalho::Define;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;
using controles::Ligado;
using controles::Rotulo;

namespace {

constexpr std::uint16_t kF3 = 114;
constexpr const char* kFormatoEstoque = ",0.000";
constexpr const char* kDicaAtualiza = "Atualizar Situação do Cliente";

void Foca(TWinControl* c) {
  if (c && c->CanFocus()) c->SetFocus();
}

void Aviso(const std::string& texto) {
  MessageDlg(texto, mtWarning, {mbOK});
}

void Formata(data::TDataSet& d, const char* campo) {
  if (data::TField* f = d.FindField(campo)) f->SetDisplayFormat(kFormatoEstoque);
}

TDBEdit* Leitura(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
                 const char* campo, int x, int y, int w) {
  TDBEdit* e = Ligado<TDBEdit>(dono, pai, nome, ds, campo, x, y, w);
  e->SetReadOnly(true);
  e->SetTabStop(false);
  e->SetColor(clMenu);
  return e;
}

TSpeedButton* Atualiza(TForm* dono, TWinControl* pai, const char* nome, int x, int y) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetBounds(x, y, 24, 24);
  b->SetGlyph(TStockGlyph::Refresh);
  b->SetHint(kDicaAtualiza);
  b->SetShowHint(true);
  return b;
}

// The shared search, titled for this call only.
rtl::Variant Pesquisa(const std::string& titulo, const std::string& sql, const data::TParams& p) {
  Application->CreateForm(F_PesquisaGlobal5);
  TF_PesquisaGlobal5* pesquisa = F_PesquisaGlobal5;
  struct Libera {
    TF_PesquisaGlobal5* p;
    ~Libera() {
      p->SetCaption("Pesquisa");
      if (F_PesquisaGlobal5 == p) F_PesquisaGlobal5 = nullptr;
      p->Free();
    }
  } libera{pesquisa};
  if (!titulo.empty()) pesquisa->SetCaption(titulo);
  return pesquisa->Open(sql, p, 1, 2, cabecalho::kContendo, pgWordSearch, "");
}

}  // namespace

void TF_DigitacaoPedidoDetalheProduto::CriaControlesEstoque() {
  data::TDatabase* db = &Database1();
  Q_Estoque_venda = Own<data::TQuery>(this, "Q_Estoque_venda", "TQuery", db);
  Q_Estoque_venda->AfterOpen = [this](data::TDataSet& d) { Q_Estoque_vendaAfterOpen(d); };
  DS_Estoque_venda = Own<data::TDataSource>(this, "DS_Estoque_venda", "TDataSource");
  DS_Estoque_venda->SetDataSet(Q_Estoque_venda);
  Q_Disponibilidade = Own<data::TQuery>(this, "Q_Disponibilidade", "TQuery", db);
  Q_Disponibilidade->SetSQLText(estoqueitem::SqlDisponibilidade());
  Q_Disponibilidade->AfterOpen = [this](data::TDataSet& d) { Q_DisponibilidadeAfterOpen(d); };
  DS_Disponibilidade = Own<data::TDataSource>(this, "DS_Disponibilidade", "TDataSource");
  DS_Disponibilidade->SetDataSet(Q_Disponibilidade);

  Q_CriterioExpedicao = Own<data::TQuery>(this, "Q_CriterioExpedicao", "TQuery", db);
  Q_CriterioExpedicao->SetSQLText(
      "SELECT ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, DATA_FINAL,"
      " QUANTIDADE, USUARIO_CRIACAO, NVL(AUTOMATICO, 0) AUTOMATICO, NUMERO_LOTE, CRITERIO"
      " FROM ZELTA_VEN.CRITERIO_EXPEDICAO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"
      " ORDER BY ID_CRITERIO_EXPEDICAO");
  Q_CriterioExpedicao->SetCachedUpdates(true);
  updateCriterios_ = std::make_unique<data::TUpdateSQL>();
  updateCriterios_->InsertSQL().SetText(
      "INSERT INTO ZELTA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO,"
      " DATA_INICIAL, DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO, NUMERO_LOTE, CRITERIO) VALUES"
      " (:ID_CRITERIO_EXPEDICAO, :SEQUENCIAL_ITEM_PEDIDO, :DATA_INICIAL, :DATA_FINAL,"
      " :QUANTIDADE, :USUARIO_CRIACAO, :NUMERO_LOTE, :CRITERIO)");
  updateCriterios_->ModifySQL().SetText(
      "UPDATE ZELTA_VEN.CRITERIO_EXPEDICAO SET ID_CRITERIO_EXPEDICAO = :ID_CRITERIO_EXPEDICAO,"
      " SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL = :DATA_INICIAL,"
      " DATA_FINAL = :DATA_FINAL, QUANTIDADE = :QUANTIDADE, USUARIO_CRIACAO = :USUARIO_CRIACAO,"
      " NUMERO_LOTE = :NUMERO_LOTE, CRITERIO = :CRITERIO"
      " WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO");
  updateCriterios_->DeleteSQL().SetText(
      "DELETE FROM ZELTA_VEN.CRITERIO_EXPEDICAO"
      " WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO");
  Q_CriterioExpedicao->SetUpdateObject(updateCriterios_.get());
  Q_CriterioExpedicao->AfterInsert = [this](data::TDataSet& d) {
    Q_CriterioExpedicaoAfterInsert(d);
  };
  Q_CriterioExpedicao->BeforePost = [this](data::TDataSet& d) {
    Q_CriterioExpedicaoBeforePost(d);
  };
  Q_CriterioExpedicao->AfterPost = [this](data::TDataSet& d) { Q_CriterioExpedicaoAfterPost(d); };
  Q_CriterioExpedicao->AfterDelete = [this](data::TDataSet& d) {
    Q_CriterioExpedicaoAfterDelete(d);
  };
  DS_CriterioExpedicao = Own<data::TDataSource>(this, "DS_CriterioExpedicao", "TDataSource");
  DS_CriterioExpedicao->SetDataSet(Q_CriterioExpedicao);

  // ---- The two stock boxes, one place on the "Geral" tab
  TGroupBox* e = gbEstoqueComercial;
  Rotulo(this, e, "lblEstoqueVolumes", "Volumes", 10, 24, 110);
  edtEstoqueVolumes =
      Leitura(this, e, "edtEstoqueVolumes", DS_Estoque_venda, "DISPONIVEL_CAIXA", 10, 42, 110);
  Rotulo(this, e, "lblEstoqueQuantidade", "Quantidade", 128, 24, 130);
  edtEstoqueQuantidade = Leitura(this, e, "edtEstoqueQuantidade", DS_Estoque_venda,
                                 "DISPONIVEL_PESO", 128, 42, 130);
  Rotulo(this, e, "lblEstoqueUnidade", "Unidade", 266, 24, 60);
  edtEstoqueUnidade =
      Leitura(this, e, "edtEstoqueUnidade", DS_Estoque_venda, "UNIDADE_MEDIDA", 266, 42, 60);
  btnAtualizaEstoque = Atualiza(this, e, "btnAtualizaEstoque", 338, 41);
  btnAtualizaEstoque->OnClick = [this](TObject* s) { btnAtualizaEstoqueClick(s); };
  TGroupBox* c = gbEstoqueCota;
  Rotulo(this, c, "lblCotaVolumes", "Volumes", 10, 24, 110);
  edtCotaVolumes =
      Leitura(this, c, "edtCotaVolumes", DS_Disponibilidade, "DISPONIVEL", 10, 42, 110);
  Rotulo(this, c, "lblCotaQuantidade", "Quantidade", 128, 24, 130);
  edtCotaQuantidade =
      Leitura(this, c, "edtCotaQuantidade", DS_Disponibilidade, "DISPONIVEL_PESO", 128, 42, 130);
  Rotulo(this, c, "lblCotaUnidade", "Unidade", 266, 24, 60);
  edtCotaUnidade =
      Leitura(this, c, "edtCotaUnidade", DS_Disponibilidade, "UNIDADE_MEDIDA", 266, 42, 60);
  SpeedButton1 = Atualiza(this, c, "SpeedButton1", 338, 41);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

  // ---- FIFO / FEFO criteria
  TGroupBox* f = gbFifoFefo;
  RBDataProducao = new TRadioButton(this);
  RBDataProducao->SetName("RBDataProducao");
  RBDataProducao->SetParent(f);
  RBDataProducao->SetCaption("Data de Produção");
  RBDataProducao->SetBounds(10, 22, 150, 20);
  RBDataProducao->OnClick = [this](TObject* s) { RBDataProducaoClick(s); };
  RbDataValidade = new TRadioButton(this);
  RbDataValidade->SetName("RbDataValidade");
  RbDataValidade->SetParent(f);
  RbDataValidade->SetCaption("Data de Validade");
  RbDataValidade->SetBounds(170, 22, 150, 20);
  RbDataValidade->OnClick = [this](TObject* s) { RbDataValidadeClick(s); };
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(f);
  DBGrid1->SetBounds(10, 48, 370, 206);
  DBGrid1->SetDataSource(DS_CriterioExpedicao);
  DBGrid1->SetReadOnly(true);
  DBGrid1->AddColumn("DATA_INICIAL", "Data Inicial", 110);
  DBGrid1->AddColumn("DATA_FINAL", "Data Final", 110);
  DBGrid1->AddColumn("QUANTIDADE", "Quantidade", 110);
  DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
  b_adiciona = controles::Botao(this, f, "b_adiciona", "Incluir", 10, 262, 100);
  b_adiciona->SetHint("Inclui Itens Pedido");
  b_altera = controles::Botao(this, f, "b_altera", "Alterar", 120, 262, 100);
  b_altera->SetHint("Altera Itens Pedido");
  B_Exclui = controles::Botao(this, f, "B_Exclui", "Excluir", 230, 262, 100);
  B_Exclui->SetHint("Exclui Itens Pedido");
  for (TButton* b : {b_adiciona, b_altera, B_Exclui}) b->SetShowHint(true);
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_altera->OnClick = [this](TObject* s) { b_alteraClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
}

// ------------------------------------------------------------------ stock boxes

void TF_DigitacaoPedidoDetalheProduto::MostraEstoque() {
  data::TQuery* item = Item();
  if (!Inserindo() && Txt(item, "MODO_EMBARQUE") != "L") {
    gbEstoqueComercial->SetVisible(false);
    gbEstoqueCota->SetVisible(false);
    return;
  }
  const bool cota = detalhe_->vValidarCotaEstoqueComercial;
  gbEstoqueCota->SetVisible(cota);
  gbEstoqueComercial->SetVisible(!cota);
  if (Inserindo()) return;
  Estoque_Vendas(rtl::StrToFloatDef(Txt(item, "CODIGO_PRODUTO"), 0));
  AbreCota();
}

void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(double produto) {
  if (!gbEstoqueComercial->Visible()) return;
  data::TDataSet* pedido = Pedido();
  data::TDatabase& db = Database1();
  const std::string codigo = rtl::FloatToStr(produto);
  rtl::Variant embarque = Valor(pedido, "DATA_EMBARQUE");
  if (embarque.IsNull()) embarque = Valor(pedido, "DATA_ENTREGA");
  if (embarque.IsNull()) embarque = rtl::Variant(rtl::DateOf(DataServidor()));
  Q_Estoque_venda->Close();
  Q_Estoque_venda->SetSQLText(
      estoqueitem::SqlEstoqueComercial(estoqueitem::VersaoEstoqueComercial(db)));
  auto poe = [this](const char* nome, const rtl::Variant& v) {
    if (data::TParam* p = Q_Estoque_venda->Params().FindParam(nome)) p->SetValue(v);
  };
  poe("CODIGO_EMPRESA", rtl::Variant(rtl::FloatToStr(Num(pedido, "CODIGO_EMPRESA"))));
  poe("CODIGO_ALMOXARIFADO", rtl::Variant(rtl::FloatToStr(Codigo_Almoxarifado)));
  poe("CODIGO_PRODUTO", rtl::Variant(codigo));
  poe("CODIGO_MATERIAL", estoqueitem::MaterialProduto(db, codigo));
  poe("HOJE", rtl::Variant(rtl::DateOf(DataServidor())));
  poe("DATA_EMBARQUE", embarque);
  Q_Estoque_venda->Open();
}

void TF_DigitacaoPedidoDetalheProduto::AtualizaEstoqueComercial() {
  Estoque_Vendas(rtl::StrToFloatDef(Txt(Item(), "CODIGO_PRODUTO"), 0));
}

void TF_DigitacaoPedidoDetalheProduto::Q_Estoque_vendaAfterOpen(data::TDataSet& d) {
  Formata(d, "DISPONIVEL_CAIXA");
  Formata(d, "DISPONIVEL_PESO");
}

void TF_DigitacaoPedidoDetalheProduto::Q_DisponibilidadeAfterOpen(data::TDataSet& d) {
  Formata(d, "DISPONIVEL");
  Formata(d, "DISPONIVEL_PESO");
}

rtl::Variant TF_DigitacaoPedidoDetalheProduto::SequencialProdutoItem() {
  data::TQuery* item = Item();
  rtl::Variant p = Valor(item, "SEQUENCIAL_PRODUTO");
  if (!p.IsNull()) return p;
  const std::string codigo = Txt(item, "CODIGO_PRODUTO");
  if (codigo.empty()) return {};
  return ValorConsulta(
                        "SELECT SEQUENCIAL_PRODUTO FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C",
                        {{"C", codigo}});
}

void TF_DigitacaoPedidoDetalheProduto::FechaCota() {
  Q_Disponibilidade->Close();
}

void TF_DigitacaoPedidoDetalheProduto::AbreCota() {
  data::TDataSet* pedido = Pedido();
  Q_Disponibilidade->Close();
  Q_Disponibilidade->ParamByName("P_CODIGO_EMPRESA")->SetValue(Valor(pedido, "CODIGO_EMPRESA"));
  Q_Disponibilidade->ParamByName("P_SEQUENCIAL_PRODUTO")->SetValue(SequencialProdutoItem());
  Q_Disponibilidade->ParamByName("P_SEQUENCIAL_REGIAO_VENDA")
      ->SetValue(Valor(pedido, "SEQUENCIAL_REGIAO_VENDA"));
  Q_Disponibilidade->ParamByName("P_SEQUENCIAL_SETOR_VENDA")
      ->SetValue(Valor(pedido, "SEQUENCIAL_SETOR_VENDA"));
  Q_Disponibilidade->ParamByName("P_DATA")->SetValue(Valor(pedido, "DATA_EMISSAO"));
  Q_Disponibilidade->ParamByName("P_ID_CAMPANHA_FIFO")
      ->SetValue(rtl::Variant(Num(Item(), "ID_CAMPANHA_FIFO")));
  Q_Disponibilidade->Open();
}

void TF_DigitacaoPedidoDetalheProduto::btnAtualizaEstoqueClick(TObject*) {
  AtualizaEstoqueComercial();
}

void TF_DigitacaoPedidoDetalheProduto::SpeedButton1Click(TObject*) {
  AbreCota();
}

// --------------------------------------------------- expedition and shipping form

void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao() {
  data::TQuery* item = Item();
  estoqueitem::VerificaExpedicao(Database1(), Valor(item, "SEQUENCIAL_ITEM_PEDIDO"),
                                 Txt(item, "TIPO_UNIDADE_MEDIDA"), Num(item, "QUANTIDADE"));
}

int TF_DigitacaoPedidoDetalheProduto::LeBloqueiaFormaExpedicao(double empresa) {
  return estoqueitem::LeBloqueiaFormaExpedicao(Database1(), rtl::Variant(empresa));
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao() {
  data::TDataSet* pedido = Pedido();
  rtl::Variant bloqueia = Valor(pedido, "BLOQUEIA_FORMA_EXPEDICAO");
  if (!pedido->FindField("BLOQUEIA_FORMA_EXPEDICAO"))
    bloqueia = ValorConsulta(
                              "SELECT NVL(BLOQUEIA_FORMA_EXPEDICAO, 0) FROM ZELTA_VEN.PEDIDO"
                              " WHERE SEQUENCIAL_PEDIDO = :P",
                              {{"P", Valor(pedido, "SEQUENCIAL_PEDIDO")}});
  return estoqueitem::PermiteAlterarFormaExpedicao(Database1(), Valor(pedido, "CODIGO_EMPRESA"),
                                                   bloqueia);
}

void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao() {
  const bool simplificada =
      estoqueitem::ExpedicaoManualSimplificada(Database1(), Valor(Pedido(), "CODIGO_EMPRESA"));
  AdrockDBRadioGroup2->SetEnabled(!simplificada && PermiteAlterarFormaExpedicao());
}

// ------------------------------------------------------------------ FIFO campaign

bool TF_DigitacaoPedidoDetalheProduto::CampanhaVigente(const std::string& produto) {
  data::TDataSet* pedido = Pedido();
  return estoqueitem::CampanhaVigente(Database1(), Valor(Item(), "ID_CAMPANHA_FIFO"), produto,
                                      Valor(pedido, "CODIGO_EMPRESA"),
                                      Valor(pedido, "DATA_EMISSAO"));
}

void TF_DigitacaoPedidoDetalheProduto::OfereceCampanha() {
  data::TDataSet* pedido = Pedido();
  const rtl::Variant produto = SequencialProdutoItem();
  const bool oferece =
      !produto.IsNull() &&
      estoqueitem::HaCampanhaParaProduto(
          Database1(),
          {Valor(pedido, "CODIGO_EMPRESA"), Valor(pedido, "DATA_EMISSAO"),
           Valor(pedido, "NUMERO_TABELA"), Valor(pedido, "CODIGO_ENTIDADE_REPRESENTANTE")},
          produto);
  pnlCampanha->SetVisible(oferece);
  if (oferece) {
    Foca(edtI_CamanhaFIFO);
  } else if (!produto.IsNull() && Editando()) {
    Define(Item(), "ID_CAMPANHA_FIFO", rtl::Variant());
  }
}

void TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick(TObject*) {
  data::TDataSet* pedido = Pedido();
  Foca(edtI_CamanhaFIFO);
  data::TParams p;
  p.CreateParam(data::ftFloat, "CODIGO_EMPRESA")->SetValue(Valor(pedido, "CODIGO_EMPRESA"));
  p.CreateParam(data::ftDateTime, "DATA")->SetValue(Valor(pedido, "DATA_EMISSAO"));
  p.CreateParam(data::ftFloat, "SEQUENCIAL_PRODUTO")->SetValue(SequencialProdutoItem());
  if (cabecalho::Escolhe(Item(), "ID_CAMPANHA_FIFO",
                         Pesquisa("Pesquisa Campanha FIFO", estoqueitem::SqlPesquisaCampanha(), p)))
    edtI_CamanhaFIFOExit(edtI_CamanhaFIFO);
}

void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOKeyDown(TObject*, std::uint16_t& Key) {
  if (Key == kF3) B_Campanha->Click();
}

void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit(TObject*) {
  data::TQuery* item = Item();
  const double campanha = Num(item, "ID_CAMPANHA_FIFO");
  if (campanha != 0) {
    const rtl::Variant descricao =
        estoqueitem::DescricaoCampanha(Database1(), rtl::Variant(campanha));
    if (descricao.IsNull()) {
      // Refused even when the edit cannot take the focus: an item must not keep a campaign
      // that does not exist.
      Aviso("Não foi localizado Campanha. Por favor verifique.");
      Define(item, "DESCRICAO_CAMPANHA", rtl::Variant());
      Foca(edtI_CamanhaFIFO);
      rtl::Abort();
    }
    const std::string produto = Txt(item, "CODIGO_PRODUTO");
    if (!CampanhaVigente(produto)) {
      Aviso("Data de vigência da campanha " + rtl::FloatToStr(campanha) +
            " está fora da data de emissão deste pedido!");
      Foca(edtI_CamanhaFIFO);
      rtl::Abort();
    }
    cabecalho::EmEdicao(item);
    Define(item, "DESCRICAO_CAMPANHA", descricao);
    Define(item, "VALOR_UNITARIO", rtl::Variant(PrecoItemTabela(produto)));
  } else if (item->FindField("DESCRICAO_CAMPANHA") && !Valor(item, "DESCRICAO_CAMPANHA").IsNull()) {
    cabecalho::EmEdicao(item);
    Define(item, "DESCRICAO_CAMPANHA", rtl::Variant());
  }
  if (!Txt(item, "CODIGO_PRODUTO").empty()) AbreCota();
}

// ------------------------------------------ sales order and market destination

void TF_DigitacaoPedidoDetalheProduto::DBCheckBox2Click(TObject*) {
  data::TQuery* item = Item();
  if (Num(item, "EXPEDIDO") != 0) return;
  // The box, not the field: a click reaches here before the box writes its field.
  const bool desativa = DBCheckBox2->Checked();
  for (TControl* c : {static_cast<TControl*>(DBEdit9), static_cast<TControl*>(DBEditDescOrdemVenda),
                      static_cast<TControl*>(b_OrdemVenda)})
    c->SetEnabled(!desativa);
  DBEdit9->SetColor(desativa ? clMenu : clWindow);
  DBEditDescOrdemVenda->SetColor(desativa ? clMenu : clWindow);
  if (desativa && Editando()) {
    Define(item, "ID_ORDEM_VENDA", rtl::Variant());
    Define(item, "DESC_ORDEM_VENDA", rtl::Variant());
  }
}

void TF_DigitacaoPedidoDetalheProduto::b_OrdemVendaClick(TObject*) {
  Foca(DBEdit9);
  data::TParams p;
  p.CreateParam(data::ftFloat, "SEQUENCIAL_PRODUTO")->SetValue(rtl::Variant(sequencial_produto));
  if (cabecalho::Escolhe(
          Item(), "ID_ORDEM_VENDA",
          Pesquisa("",
                   "SELECT OV.ID_ORDEM_VENDA \"Código\", OV.DESCRICAO \"Descrição\""
                   " FROM ZELTA_VEN.ORDEM_VENDA OV WHERE EXISTS (SELECT 1"
                   " FROM ZELTA_VEN.ORDEM_VENDA_ITEM OVI WHERE OVI.ID_ORDEM_VENDA ="
                   " OV.ID_ORDEM_VENDA AND OVI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)"
                   " ORDER BY OV.ID_ORDEM_VENDA",
                   p)))
    DBEdit9Exit(DBEdit9);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit(TObject*) {
  data::TQuery* item = Item();
  if (!Editando()) return;
  const rtl::Variant ordem = Valor(item, "ID_ORDEM_VENDA");
  Define(item, "DESC_ORDEM_VENDA",
         ordem.IsNull() ? rtl::Variant()
                        : ValorConsulta(
                                         "SELECT DESCRICAO FROM ZELTA_VEN.ORDEM_VENDA"
                                         " WHERE ID_ORDEM_VENDA = :O",
                                         {{"O", ordem}}));
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit9KeyDown(TObject*, std::uint16_t& Key) {
  if (Key == kF3 && b_OrdemVenda->Enabled()) b_OrdemVenda->Click();
}

void TF_DigitacaoPedidoDetalheProduto::btnDestinoAbateClick(TObject*) {
  Foca(dbedtDestinoAbate);
  if (cabecalho::Escolhe(Item(), "ID_DESTINO_ABATE",
                         Pesquisa("",
                                  "SELECT ID_DESTINO_ABATE \"Código\", DESCRICAO \"Descrição\","
                                  " SIGLA \"Sigla\" FROM ZELTA_PEC.DESTINO_ABATE"
                                  " WHERE NVL(ATIVO, 1) = 1 ORDER BY ID_DESTINO_ABATE",
                                  data::TParams())))
    dbedtDestinoAbateExit(dbedtDestinoAbate);
}

void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit(TObject*) {
  data::TQuery* item = Item();
  const rtl::Variant destino = Valor(item, "ID_DESTINO_ABATE");
  if (destino.IsNull()) {
    if (!Valor(item, "DESCRICAO_DESTINO_ABATE").IsNull()) {
      cabecalho::EmEdicao(item);
      Define(item, "DESCRICAO_DESTINO_ABATE", rtl::Variant());
    }
    return;
  }
  const rtl::Variant descricao = ValorConsulta(
      "SELECT NVL(DESCRICAO, ' ') FROM ZELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :D"
      " AND NVL(ATIVO, 1) = 1",
      {{"D", destino}});
  cabecalho::EmEdicao(item);
  if (descricao.IsNull()) {
    Aviso("Destino Abate não cadastrado ou inativo!");
    Define(item, "ID_DESTINO_ABATE", rtl::Variant());
    Define(item, "DESCRICAO_DESTINO_ABATE", rtl::Variant());
    rtl::Abort();
  }
  Define(item, "DESCRICAO_DESTINO_ABATE", descricao);
}

void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateKeyDown(TObject*, std::uint16_t& Key) {
  if (Key == kF3 && btnDestinoAbate->Enabled()) btnDestinoAbate->Click();
}

// -------------------------------------------------------------- shipping criteria

void TF_DigitacaoPedidoDetalheProduto::RBDataProducaoClick(TObject*) {
  AtualizaColunasCriterio();
}

void TF_DigitacaoPedidoDetalheProduto::RbDataValidadeClick(TObject*) {
  AtualizaColunasCriterio();
}

void TF_DigitacaoPedidoDetalheProduto::AtualizaCriteriosExpedicao() {
  Q_CriterioExpedicao->Close();
  Q_CriterioExpedicao->ParamByName("SEQUENCIAL_ITEM_PEDIDO")
      ->SetValue(Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"));
  Q_CriterioExpedicao->Open();
  AtualizaOpcoesCriterio();
}

void TF_DigitacaoPedidoDetalheProduto::AtualizaOpcoesCriterio() {
  const bool tem = Q_CriterioExpedicao->Active() && !Q_CriterioExpedicao->IsEmpty();
  if (tem) {
    const data::TBookmark posicao = Q_CriterioExpedicao->GetBookmark();
    Q_CriterioExpedicao->First();
    const std::string criterio = Txt(Q_CriterioExpedicao, "CRITERIO");
    Q_CriterioExpedicao->GotoBookmark(posicao);
    RBDataProducao->SetChecked(criterio == "P");
    RbDataValidade->SetChecked(criterio == "V");
  }
  RBDataProducao->SetEnabled(!tem);
  RbDataValidade->SetEnabled(!tem);
  AtualizaColunasCriterio();
}

void TF_DigitacaoPedidoDetalheProduto::AtualizaColunasCriterio() {
  const bool datas = RBDataProducao->Checked() || RbDataValidade->Checked();
  DBGrid1->Columns(0)->Visible = datas;
  DBGrid1->Columns(1)->Visible = datas;
  DBGrid1->Columns(2)->Visible = !datas;
  DBGrid1->ColumnsChanged();
}

void TF_DigitacaoPedidoDetalheProduto::AcaoCriterio(
    const std::function<void(TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao&)>& acao,
    bool gravaItem) {
  auto* dialogo = new TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(this, DS_CriterioExpedicao);
  criterio_ = dialogo;
  struct Libera {
    TF_DigitacaoPedidoDetalheProduto* janela;
    TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao* d;
    ~Libera() {
      janela->criterio_ = nullptr;
      d->Release();
    }
  } libera{this, dialogo};
  if (gravaItem && Editando()) {
    // The criteria hang on the stored item.
    Grava();
    Altera();
  }
  acao(*dialogo);
  AtualizaCriteriosExpedicao();
}

void TF_DigitacaoPedidoDetalheProduto::b_adicionaClick(TObject*) {
  if (Num(Item(), "ID_CAMPANHA_FIFO") != 0) {
    Aviso("Para a campanha FIFO o critério de Expedição será incluido automaticamente!");
    return;
  }
  AcaoCriterio(
      [this](TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao& d) {
        situacao_alteracao = 0;
        quantidade_pedido =
            estoqueitem::QuantidadeComposicao(Database1(), Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"));
        d.NovoRegistro(*Q_CriterioExpedicao);
      },
      true);
}

void TF_DigitacaoPedidoDetalheProduto::b_alteraClick(TObject*) {
  if (!Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty()) return;
  if (Num(Q_CriterioExpedicao, "AUTOMATICO") == 1) {
    Aviso("Critério de Expedição incluido automaticamente, não será possível Alterar !");
    return;
  }
  AcaoCriterio(
      [this](TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao& d) {
        peso_anterior = static_cast<int>(
            rtl::RoundDecimal(Num(Q_CriterioExpedicao, "QUANTIDADE"), 0, rtl::TieBreak::HalfEven));
        situacao_alteracao = 1;
        quantidade_pedido =
            estoqueitem::QuantidadeComposicao(Database1(), Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"));
        d.AlteraRegistro(*Q_CriterioExpedicao);
      },
      true);
}

void TF_DigitacaoPedidoDetalheProduto::B_ExcluiClick(TObject*) {
  if (!Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty()) return;
  if (Num(Q_CriterioExpedicao, "AUTOMATICO") == 1) {
    Aviso("Critério de Expedição incluido automaticamente, não será possível Excluir !");
    return;
  }
  AcaoCriterio(
      [this](TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao& d) {
        d.ExcluiRegistro(*Q_CriterioExpedicao);
      },
      false);
}

void TF_DigitacaoPedidoDetalheProduto::DBGrid1DblClick(TObject* Sender) {
  b_alteraClick(Sender);
}

void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoAfterInsert(data::TDataSet& d) {
  d.FieldByName("ID_CRITERIO_EXPEDICAO")
      ->SetValue(rtl::Variant(ProximoSequencial("ZELTA_VEN.SQ_Criterio_Expedicao")));
  d.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->SetValue(Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"));
}

void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoBeforePost(data::TDataSet& d) {
  d.FieldByName("USUARIO_CRIACAO")->SetValue(rtl::Variant(UsuarioAtual()));
  const bool producao = RBDataProducao->Checked();
  const bool validade = RbDataValidade->Checked();
  if (producao || validade) {
    d.FieldByName("NUMERO_LOTE")->Clear();
  } else {
    d.FieldByName("DATA_INICIAL")->Clear();
    d.FieldByName("DATA_FINAL")->Clear();
  }
  d.FieldByName("CRITERIO")->SetValue(rtl::Variant(producao ? "P" : validade ? "V" : "L"));
  if (Txt(Item(), "TIPO_UNIDADE_MEDIDA") == "U") {
    const double total = estoqueitem::TotalCriterios(
        Database1(), Valor(Item(), "SEQUENCIAL_ITEM_PEDIDO"), peso_anterior,
        situacao_alteracao == 1, Num(&d, "QUANTIDADE"));
    if (total > quantidade_pedido) {
      Aviso(estoqueitem::MensagemTotalCriterio(total, quantidade_pedido));
      rtl::Abort();
    }
  }
}

void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoAfterPost(data::TDataSet&) {
  AtualizaOpcoesCriterio();
}

void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoAfterDelete(data::TDataSet&) {
  AtualizaOpcoesCriterio();
}
