// The order window's price table beyond its exit: the table proposed once a client is chosen,
// the negotiated quantity the table brings (the mix group and the list's flags) and, for
// companies of country 5860, the table's currency index in its description.
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"

using namespace vcl;
using cabecalho::Define;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;

namespace {

bool Pais5860() {
  const rtl::Variant pais = LeConfiguracao("codigo_pais_empresa");
  return !pais.IsNull() && pais.AsFloat() == 5860;
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::HabilitaTabelaPreco(bool sim) {
  DBEdit5->SetEnabled(sim);
  DBEdit5->SetColor(sim ? clWindow : clMenu);
  B_TabelaPreco->SetEnabled(sim);
}

void TF_DigitacaoPedidoDetalhe::AplicaQuantidadeNegociadaTabela(const std::string& tipoQtde,
                                                                double variacao) {
  lista_->vExibirQtdeNegociadaMixProduto = tipoQtde == "P" && variacao == 1;
  lista_->vQtdeNegociadaPorItem = tipoQtde == "I" && variacao == 1;
  Define(MainTable, "TIPO_QTDE_NEGOCIADA", rtl::Variant(tipoQtde));
  Define(MainTable, "VARIACAO_UNIDADE_VENDIDA", rtl::Variant(variacao));
}

void TF_DigitacaoPedidoDetalhe::PropoeTabelaPrecoCliente() {
  data::TDataSet* d = MainTable;
  if (sair || !(Num(d, "NUMERO_TABELA") == 0 || RegistroAlterado(d))) return;
  const bool porEmpresa = Num(lista_->Q_Parametros, "TABELA_PRECO_DESCENTRALIZADA") == 1;
  const std::string colunas =
      "SELECT T.NUMERO_TABELA, T.DESCRICAO, NVL(T.TIPO_QTDE_NEGOCIADA, 'I'),"
      " NVL(T.VARIACAO_UNIDADE_VENDIDA, 0), T.SEQUENCIAL_TABELA_PRECO, T.TIPO_PRECO";
  const std::string condicoes = std::string(" AND NVL(T.CANCELADO, 0) <> 1") +
                                (porEmpresa ? " AND T.CODIGO_EMPRESA = :EMPRESA" : "");
  auto abre = [&](data::TQuery& q, const std::string& sql, const char* dono, const char* campo) {
    q.SetSQLText(sql);
    q.ParamByName(dono)->SetValue(Valor(d, campo));
    if (porEmpresa) q.ParamByName("EMPRESA")->SetValue(Valor(d, "CODIGO_EMPRESA"));
    q.Open();
  };
  auto escreve = [&](data::TQuery& q) {
    Define(d, "NUMERO_TABELA", q.Fields()[0]->Value());
    Define(d, "DESCRICAO_TABELA_PRECO", q.Fields()[1]->Value());
    // The key is what the order keeps of its table.
    Define(d, "SEQUENCIAL_TABELA_PRECO", q.Fields()[4]->Value());
    Define(d, "TIPO_PRECO", q.Fields()[5]->Value());
    AplicaQuantidadeNegociadaTabela(q.Fields()[2]->AsString(), q.Fields()[3]->AsFloat());
    lblDescricaoTabela->SetCaption(q.Fields()[1]->AsString());
    TabelaPreco_OK = true;
  };
  {
    data::TQuery q(&Database1());
    abre(q,
         colunas +
             " FROM ZELTA_VEN.TABELA_PRECO T JOIN ZELTA_FIN.CLIENTE_TABELA_PRECO C"
             " ON C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
             " WHERE C.CODIGO_CLIENTE = :CLIENTE" +
             condicoes + " ORDER BY NVL(C.PADRAO, 0) DESC, T.NUMERO_TABELA",
         "CLIENTE", "CODIGO_CLIENTE");
    if (!q.IsEmpty()) {
      escreve(q);
      HabilitaTabelaPreco(q.RecordCount() >= 2);
    } else {
      HabilitaTabelaPreco(true);
    }
  }
  if (Num(d, "NUMERO_TABELA") != 0) return;
  data::TQuery q(&Database1());
  abre(q,
       colunas +
           " FROM ZELTA_VEN.TABELA_PRECO T JOIN ZELTA_VEN.TABELA_PRECO_REPRESENTANTE R"
           " ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
           " WHERE R.CODIGO_REPRESENTANTE = :REPRESENTANTE" +
           condicoes + " ORDER BY T.NUMERO_TABELA",
       "REPRESENTANTE", "CODIGO_REPRESENTANTE");
  if (q.RecordCount() == 1) {
    escreve(q);
    HabilitaTabelaPreco(false);
  } else if (q.IsEmpty()) {
    HabilitaTabelaPreco(true);
  }
}

void TF_DigitacaoPedidoDetalhe::DescreveIndiceTabela() {
  if (!Pais5860()) return;
  data::TDataSet* d = MainTable;
  const rtl::Variant empresa(static_cast<double>(lista_->EmpresaLista()));
  data::TQuery t(&Database1());
  t.SetSQLText(
      "SELECT T.DESCRICAO FROM ZELTA_VEN.TABELA_PRECO T"
      " WHERE T.NUMERO_TABELA = :NUMERO AND T.CODIGO_EMPRESA = :EMPRESA");
  t.ParamByName("NUMERO")->SetValue(Valor(d, "NUMERO_TABELA"));
  t.ParamByName("EMPRESA")->SetValue(empresa);
  t.Open();
  const std::string descricao = t.IsEmpty() ? std::string() : t.Fields()[0]->AsString();
  Define(d, "DESCRICAO_TABELA_PRECO", t.IsEmpty() ? rtl::Variant() : rtl::Variant(descricao));
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT I.DESCRICAO, I.CODIGO_INDICE, NVL(T.TIPO_QTDE_NEGOCIADA, 'I'),"
      " NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) FROM ZELTA_VEN.TABELA_PRECO T"
      " JOIN ZELTA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"
      " WHERE T.NUMERO_TABELA = :NUMERO AND T.CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("NUMERO")->SetValue(Valor(d, "NUMERO_TABELA"));
  q.ParamByName("EMPRESA")->SetValue(empresa);
  q.Open();
  IndiceDolar = q.IsEmpty() ? 0 : q.Fields()[1]->AsFloat();
  if (q.IsEmpty()) return;
  Define(d, "DESCRICAO_TABELA_PRECO", rtl::Variant(descricao + " - " + q.Fields()[0]->AsString()));
  AplicaQuantidadeNegociadaTabela(q.Fields()[2]->AsString(), q.Fields()[3]->AsFloat());
}

void TF_DigitacaoPedidoDetalhe::AtualizaQuantidadeNegociada() {
  data::TDataSet* d = MainTable;
  const bool mostra =
      Valor(d, "SEQUENCIAL_PEDIDO_ORIGEM").IsNull() && lista_->vExibirQtdeNegociadaMixProduto;
  gbQtdeNegociada->SetVisible(mostra);
  QuantidadePrevista_OK = !mostra || Num(d, "QUANTIDADE_PREVISTA") > 0;
  const bool aberto = Num(d, "FECHADO") != 1;
  const bool itens = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
  // The expected quantity comes before the items: they may not be added without it.
  edtQuantidadePrevista->SetEnabled(aberto);
  edtQuantidadePrevista->SetColor(aberto ? clWindow : clMenu);
  btnCalcular->SetEnabled(mostra && aberto && itens);
  // The close button says what it would do to the order.
  if (B_FecharPedido) MudaLegendaBotao(B_FecharPedido, aberto ? "&Fechar" : "&Reabrir");
}

bool TF_DigitacaoPedidoDetalhe::CabecalhoCompleto() const {
  return Agente_OK && Cliente_OK && Categoria_OK && TabelaPreco_OK && CondicaoPagamento_OK &&
         EspeciePagamento_OK && NotaDevolucao_Ok && DataEntrega_OK && QuantidadePrevista_OK;
}

void TF_DigitacaoPedidoDetalhe::AbreItensCabecalhoCompleto() {
  if (MainTable && MainTable->State() == data::dsInsert && CabecalhoCompleto() && AbreInclusaoItens)
    AbreInclusaoItens();
}

void TF_DigitacaoPedidoDetalhe::MostraPesquisasCabecalho() {
  B_Categoria->SetEnabled(DBEdit3->Enabled());
  // The company's search gives the species: it is never typed.
  if (Num(lista_->Q_Parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") != 0) {
    DBEdit11->SetReadOnly(true);
    DBEdit11->SetColor(clMenu);
    B_EspeciePagamento->SetEnabled(false);
  }
  // The list's mix flag follows the order's table.
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(TIPO_QTDE_NEGOCIADA, 'I'), NVL(VARIACAO_UNIDADE_VENDIDA, 0)"
      " FROM ZELTA_VEN.TABELA_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :T");
  q.ParamByName("T")->SetValue(Valor(MainTable, "SEQUENCIAL_TABELA_PRECO"));
  q.Open();
  const std::string tipo = q.IsEmpty() ? std::string() : q.Fields()[0]->AsString();
  const double variacao = q.IsEmpty() ? 0 : q.Fields()[1]->AsFloat();
  lista_->vExibirQtdeNegociadaMixProduto = tipo == "P" && variacao == 1;
  lista_->vQtdeNegociadaPorItem = tipo == "I" && variacao == 1;
  AtualizaQuantidadeNegociada();
}
