// The order window's look-ups of category, price table, payment condition and collection
// species, each beside its field and clicked by F3 there; and what the client field hands to
// the agent side when an order is typed without agent.
#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/CondicaoPedidoSql.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"

using namespace vcl;
using cabecalho::Alterado;
using cabecalho::Define;
using cabecalho::Num;
using cabecalho::Valor;

namespace {

constexpr std::uint16_t kF3 = 114;

void Foca(TWinControl* c) {
  if (c && c->CanFocus()) c->SetFocus();
}

// F3 in the field clicks its look-up while the look-up is enabled.
void F3(TWinControl* campo, TSpeedButton* botao) {
  campo->OnKeyDown = [botao](TObject*, std::uint16_t& tecla, TShiftState) {
    if (tecla == kF3 && botao->Enabled()) botao->Click();
  };
}

rtl::Variant Numero(double v) {
  return rtl::Variant(v);
}

// How the species look-up names the species' types.
constexpr const char* kTipoEspecie =
    "DECODE(S.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista',"
    " 'CT', 'Cartão de Crédito', S.TIPO)";

}  // namespace

void TF_DigitacaoPedidoDetalhe::CriaPesquisasCabecalho() {
  TWinControl* corpo = DBEdit3->Parent();
  const int x = B_TabelaPreco->Left();
  B_Categoria = controles::Pesquisa(this, corpo, "B_Categoria", x, DBEdit3->Top());
  B_Categoria->OnClick = [this](TObject*) { B_CategoriaClick(); };
  F3(DBEdit3, B_Categoria);
  B_TabelaPreco->OnClick = [this](TObject*) { B_TabelaPrecoClick(); };
  F3(DBEdit5, B_TabelaPreco);
  B_CondicaoPagamento =
      controles::Pesquisa(this, corpo, "B_CondicaoPagamento", x, DBEditCondicao->Top());
  B_CondicaoPagamento->OnClick = [this](TObject*) { B_CondicaoPagamentoClick(); };
  F3(DBEditCondicao, B_CondicaoPagamento);
  B_EspeciePagamento = controles::Pesquisa(this, corpo, "B_EspeciePagamento", x, DBEdit11->Top());
  B_EspeciePagamento->OnClick = [this](TObject*) { B_EspeciePagamentoClick(); };
  F3(DBEdit11, B_EspeciePagamento);

  gbQtdeNegociada = new TGroupBox(this);
  gbQtdeNegociada->SetName("gbQtdeNegociada");
  gbQtdeNegociada->SetParent(tabProdutos);
  gbQtdeNegociada->SetCaption("Quantidade Negociada Por Pedido (Mix de Produtos)");
  gbQtdeNegociada->SetAlign(alTop);
  gbQtdeNegociada->SetHeight(52);
  gbQtdeNegociada->SetVisible(false);
  controles::Rotulo(this, gbQtdeNegociada, "lblQuantidadePrevista", "Quantidade Prevista", 12, 24,
                    120);
  edtQuantidadePrevista =
      controles::Ligado<TDBEdit>(this, gbQtdeNegociada, "edtQuantidadePrevista", DS_Pedido,
                                 "QUANTIDADE_PREVISTA", 134, 20, 100);
  btnCalcular = controles::Botao(this, gbQtdeNegociada, "btnCalcular", "&Calcular", 246, 18, 100);
  // The minimum prices come with the item window's price table.
  btnCalcular->SetEnabled(false);
  btnCalcular->SetHint(
      "Calcula Preço Mínimo para os itens do pedido (ainda não disponível nesta versão)");
  btnCalcular->SetShowHint(true);

  PropoeTabelaCliente = [this] { PropoeTabelaPrecoCliente(); };
  AplicaClienteEscolhido = [this] {
    data::TDataSet* d = MainTable;
    if (Num(d, "CODIGO_CLIENTE") == 0 || !Alterado(d) || sair) return;
    // The field holds the client code; the client step reads the client by its entity.
    Define(d, "CODIGO_ENTIDADE_CLIENTE",
           ValorConsulta("SELECT E.CODIGO_ENTIDADE FROM ZELTA_FIN.CLIENTE C"
                         " JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
                         " WHERE C.CODIGO_CLIENTE = :C",
                         {{"C", Valor(d, "CODIGO_CLIENTE")}}));
    buscaRegiaoRepresentanteCliente();
  };
}

void TF_DigitacaoPedidoDetalhe::B_CategoriaClick() {
  data::TDataSet* d = MainTable;
  Foca(DBEdit3);
  const bool ambos = vFiltroCategoriaVenda == 2 || vFiltroCategoriaVenda == 3;
  std::string sql = "SELECT X.CODIGO \"Código\", X.DESCRICAO \"Descrição\", X.PADRAO \"Padrão\"";
  if (ambos)
    sql +=
        ", X.PRINCIPAL \"Principal\","
        " CASE X.TIPO WHEN 'R' THEN 'Representante' ELSE 'Cliente' END \"Tipo\"";
  sql += " FROM (" + SqlCategoriasPedido(vFiltroCategoriaVenda, true) + ") X";
  data::TParams p;
  if (vFiltroCategoriaVenda != 1)
    p.CreateParam(data::ftFloat, "REPRESENTANTE")->SetValue(Numero(Num(d, "CODIGO_REPRESENTANTE")));
  if (vFiltroCategoriaVenda != 0)
    p.CreateParam(data::ftFloat, "CLIENTE")->SetValue(Numero(Num(d, "CODIGO_CLIENTE")));
  p.CreateParam(data::ftFloat, "EMPRESA")->SetValue(Numero(Num(d, "CODIGO_EMPRESA")));
  if (cabecalho::Escolhe(d, "SEQUENCIAL_CATEGORIA_PEDIDO",
                         cabecalho::Pesquisa(sql, p, 1, 2, cabecalho::kContendo)))
    DBEdit3Exit();
}

void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick() {
  Foca(DBEdit5);
  std::string sql;
  data::TParams p;
  alimentaSqlTabelaPreco("L", sql, p);
  if (cabecalho::Escolhe(MainTable, "NUMERO_TABELA",
                         cabecalho::Pesquisa(sql, p, 2, 1, cabecalho::kContendo)))
    DBEdit5Exit();
}

void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick() {
  data::TDataSet* d = MainTable;
  Foca(DBEditCondicao);
  const std::string sql =
      std::string(
          "SELECT DISTINCT CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO"
          " \"Código\"") +
      condicao_pedido::kDaSituacao +
      " AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :EMPRESA)"
      " AND EXISTS (SELECT 1 FROM ZELTA_VEN.PARCELA_CONDICAO PC"
      "   WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)" +
      condicao_pedido::kPrecificada;
  data::TParams p;
  p.CreateParam(data::ftFloat, "CLIENTE")->SetValue(Valor(d, "CODIGO_CLIENTE"));
  p.CreateParam(data::ftFloat, "EMPRESA")->SetValue(Valor(d, "CODIGO_EMPRESA"));
  p.CreateParam(data::ftFloat, "TABELA")->SetValue(Valor(d, "NUMERO_TABELA"));
  if (cabecalho::Escolhe(d, "CODIGO_CONDICAO_PAGAMENTO",
                         cabecalho::Pesquisa(sql, p, 2, 1, cabecalho::kContendo)))
    DBEdit6Exit();
}

void TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick() {
  data::TDataSet* d = MainTable;
  Foca(DBEdit11);
  // Then the species is always the company's search's.
  if (Num(lista_->Q_Parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") != 0) return;
  const bool doCliente = especie_pagamento_cliente;
  const std::string origem =
      doCliente ? " FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE E WHERE E.CODIGO_CLIENTE = :DONO"
                : " FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES E WHERE E.CODIGO_REPRESENTANTE = :DONO";
  const std::string permitidas = origem + " AND " + condicao_pedido::kPermitida;
  data::TParams p;
  p.CreateParam(data::ftFloat, "DONO")
      ->SetValue(Valor(d, doCliente ? "CODIGO_CLIENTE" : "CODIGO_REPRESENTANTE"));
  p.CreateParam(data::ftFloat, "CONDICAO")
      ->SetValue(Numero(Num(d, "SEQUENCIAL_CONDICAO_PAGAMENTO")));
  {
    data::TQuery q(&Database1());
    q.SetSQLText("SELECT COUNT(*)" + permitidas);
    q.Params().AssignValues(p);
    q.Open();
    if (q.Fields()[0]->AsInteger() == 0)
      MostraEPara({tmAviso, "",
                   doCliente ? "As Espécies de Cobrança permitidas neste Cliente não estão "
                               "cadastradas na Condição, verifique!"
                             : "As Espécies de Cobrança permitidas neste Representante não "
                               "estão cadastradas na Condição, verifique!"});
  }
  const std::string sql =
      std::string("SELECT S.DESCRICAO \"Descrição\", S.ID_ESPECIE_COBRANCA \"Código\", ") +
      kTipoEspecie + " \"Tipo\" FROM ZELTA_FIN.ESPECIE_COBRANCA S WHERE EXISTS (SELECT 1" +
      permitidas + " AND E.ID_ESPECIE_COBRANCA = S.ID_ESPECIE_COBRANCA)";
  if (cabecalho::Escolhe(d, "ID_ESPECIE_COBRANCA",
                         cabecalho::Pesquisa(sql, p, 2, 1, cabecalho::kContendo)))
    DBEdit11Exit();
}
