// The order window's category and price table: the categories of the company's filter mode
// (the agent's, the client's or both), the category proposed for a client, the category and
// price-table exits and whether the company prices by table.
#include <algorithm>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/CamposPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace campos_pedido;

namespace {

void Foca(TWinControl* c) {
  if (c && c->CanFocus()) c->SetFocus();
}

// The categories the filter mode grants the order (the agent's "R", the client's "C"), with the
// grantee's default and the category's own default, in the mode's order. `usaveis`: only the
// active ones the company may use.
std::string SqlCategorias(int modo, bool usaveis) {
  const bool agente = modo != 1, cliente = modo != 0;
  std::string concessoes;
  if (agente)
    concessoes =
        "SELECT SEQUENCIAL_CATEGORIA_PEDIDO, NVL(PADRAO, 0) PADRAO, 'R' TIPO"
        " FROM ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = "
        ":REPRESENTANTE";
  if (cliente)
    concessoes += std::string(agente ? " UNION ALL " : "") +
                  "SELECT SEQUENCIAL_CATEGORIA_PEDIDO, NVL(PADRAO, 0) PADRAO, 'C' TIPO"
                  " FROM ZELTA_VEN.CATEGORIA_PEDIDO_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE";
  std::string sql =
      "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO CODIGO, C.DESCRICAO, G.PADRAO,"
      " NVL(C.CATEGORIA_DEFAULT, 0) PRINCIPAL, G.TIPO,"
      " NVL(C.FATURAMENTO_PRODUTO_FALTA, 0) FATURAMENTO_PRODUTO_FALTA"
      " FROM ZELTA_VEN.CATEGORIA_PEDIDO C JOIN (" +
      concessoes + ") G ON G.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO";
  if (usaveis)
    sql +=
        " WHERE NVL(C.ATIVA, 0) = 1 AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS"
        " (SELECT 1 FROM ZELTA_VEN.CATEGORIA_PEDIDO_EMPRESA E"
        "   WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
        "     AND E.CODIGO_EMPRESA = :EMPRESA))";
  if (modo == 2) return sql + " ORDER BY G.TIPO DESC, G.PADRAO DESC, PRINCIPAL DESC";
  if (modo == 3) return sql + " ORDER BY G.TIPO, G.PADRAO DESC, PRINCIPAL DESC";
  return sql + " ORDER BY G.PADRAO DESC, PRINCIPAL DESC";
}

}  // namespace

std::string TF_DigitacaoPedidoDetalhe::SqlCategoriasPedido(int modo, bool usaveis) {
  return SqlCategorias(modo, usaveis);
}

bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco() {
  try {
    rtl::Variant v = LeConfiguracao("UTILIZA_TABELA_PRECO");
    return !v.IsNull() && v.AsFloat() == 1;
  } catch (const std::exception&) {
    return false;
  }
}

// Opens the mode's categories for the order's agent, client and company.
static void AbreCategorias(data::TQuery& q, int modo, bool usaveis, data::TDataSet* d) {
  q.SetSQLText(SqlCategorias(modo, usaveis));
  if (modo != 1) q.ParamByName("REPRESENTANTE")->SetAsFloat(Num(d, "CODIGO_REPRESENTANTE"));
  if (modo != 0) q.ParamByName("CLIENTE")->SetAsFloat(Num(d, "CODIGO_CLIENTE"));
  if (usaveis) q.ParamByName("EMPRESA")->SetAsFloat(Num(d, "CODIGO_EMPRESA"));
  q.Open();
}

void TF_DigitacaoPedidoDetalhe::DBEdit3Exit() {
  data::TDataSet* d = MainTable;
  const std::string texto = rtl::Trim(DBEdit3->Text());
  if (texto.empty()) {
    if (Editando(d)) Escreve(d, "DESCRICAO_CATEGORIA", {});
    return;
  }
  const rtl::Variant categoria = Valor(d, "SEQUENCIAL_CATEGORIA_PEDIDO");
  if (Num(d, "SEQUENCIAL_CATEGORIA_PEDIDO") != 0 && RegistroAlterado(d)) {
    ConfiguraPaineisCategoria();
    Escreve(d, "DESCRICAO_CATEGORIA",
            BuscaValor("ZELTA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO",
                       categoria, "ATIVA = 1"));
    // The exit takes only what the look-up would offer: active and allowed for the company.
    data::TQuery q(&Database1());
    AbreCategorias(q, vFiltroCategoriaVenda, true, d);
    Categoria_OK = q.Locate("CODIGO", categoria);
    CarregaCreditoCliente();
    const bool falta = Categoria_OK && q.FieldByName("FATURAMENTO_PRODUTO_FALTA")->AsInteger() == 1;
    if (falta) {
      pnlNotaDevolucao->SetVisible(true);
      NotaDevolucao_Ok = false;
    } else {
      if (Editando(d)) Escreve(d, "NOTA_DEVOLUCAO", {});
      NotaDevolucao_Ok = true;
    }
    if (!Categoria_OK) {
      MostraMensagemEmDialogo({tmAviso, "",
                               "Categoria não localizada! Verifique se a Categoria pertence a "
                               "este Cliente ou Representante, ou se está ativa!"});
      Foca(DBEdit3);
      rtl::Abort();
    }
    Q_Categoria->Close();
    Q_Categoria->ParamByName("CATEGORIA")->SetValue(categoria);
    Q_Categoria->Open();
    gbSefaz->SetVisible(ativaConsultaSEFAZ(Num(d, "SEQUENCIAL_CATEGORIA_PEDIDO")));
    configuraAbasCategoria();
    exibeNumeroReservado();
    AbreItensCabecalhoCompleto();
  }
  if (Num(lista_->Q_Parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") == 1 && RegistroAlterado(d)) {
    const rtl::Variant especie =
        buscaEspecieCobrancaPadrao(Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO"), categoria,
                                   Valor(d, "CODIGO_CLIENTE"), Valor(d, "CODIGO_EMPRESA"));
    Escreve(d, "ID_ESPECIE_COBRANCA", especie);
    Escreve(d, "DESCRICAO_ESPECIE_COBRANCA",
            BuscaValor("ZELTA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", especie));
    DBEdit11->SetReadOnly(true);
    DBEdit11->SetColor(clMenu);
    if (B_EspeciePagamento) B_EspeciePagamento->SetEnabled(false);
  }
}

void TF_DigitacaoPedidoDetalhe::PropoeCategoriaCliente() {
  data::TDataSet* d = MainTable;
  if (sair || !(Num(d, "SEQUENCIAL_CATEGORIA_PEDIDO") == 0 || RegistroAlterado(d))) return;
  data::TQuery q(&Database1());
  AbreCategorias(q, vFiltroCategoriaVenda, false, d);
  int distintas = 0;
  {
    std::vector<std::string> vistas;
    for (q.First(); !q.Eof(); q.Next()) {
      const std::string c = q.FieldByName("CODIGO")->AsString();
      if (std::find(vistas.begin(), vistas.end(), c) == vistas.end()) vistas.push_back(c);
    }
    distintas = static_cast<int>(vistas.size());
    q.First();
  }
  const bool novo = d->State() == data::dsInsert;
  if (!q.IsEmpty() && (distintas == 1 || q.FieldByName("PADRAO")->AsInteger() == 1) &&
      (novo || Num(d, "SEQUENCIAL_CATEGORIA_PEDIDO") == 0)) {
    Escreve(d, "SEQUENCIAL_CATEGORIA_PEDIDO", q.FieldByName("CODIGO")->Value());
    Escreve(d, "DESCRICAO_CATEGORIA", q.FieldByName("DESCRICAO")->Value());
    DBEdit3Exit();
  }
  Categoria_OK = Num(d, "SEQUENCIAL_CATEGORIA_PEDIDO") != 0;
}

void TF_DigitacaoPedidoDetalhe::DBEdit5Exit() {
  data::TDataSet* d = MainTable;
  const std::string texto = rtl::Trim(DBEdit5->Text());
  if (texto.empty()) {
    if (Editando(d)) Escreve(d, "DESCRICAO_TABELA_PRECO", {});
    return;
  }
  if (Num(d, "NUMERO_TABELA") == 0 || !RegistroAlterado(d)) return;
  const bool porEmpresa = Num(lista_->Q_Parametros, "TABELA_PRECO_DESCENTRALIZADA") == 1;
  const std::string daEmpresa = porEmpresa ? " AND T.CODIGO_EMPRESA = :EMPRESA" : "";
  data::TQuery q(&Database1());
  auto abre = [&](const std::string& sql) {
    q.Close();
    q.SetSQLText(sql + daEmpresa);
    q.ParamByName("NUMERO")->SetValue(Valor(d, "NUMERO_TABELA"));
    if (porEmpresa) q.ParamByName("EMPRESA")->SetValue(Valor(d, "CODIGO_EMPRESA"));
    q.Open();
    return !q.IsEmpty();
  };
  // The latest occurrence of a table of that number says whether it is blocked.
  if (abre("SELECT O.SITUACAO FROM ZELTA_VEN.OCORRENCIA_TABELA_PRECO O"
           " JOIN ZELTA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = O.SEQUENCIAL_TABELA_PRECO"
           " WHERE T.NUMERO_TABELA = :NUMERO AND O.DATA = (SELECT MAX(O2.DATA)"
           "   FROM ZELTA_VEN.OCORRENCIA_TABELA_PRECO O2"
           "  WHERE O2.SEQUENCIAL_TABELA_PRECO = O.SEQUENCIAL_TABELA_PRECO)") &&
      q.Fields()[0]->AsString() == "B") {
    MostraMensagemEmDialogo(
        {tmAviso, "", "Não é possível realizar esta operação com uma Tabela Bloqueada!"});
    Foca(DBEdit5);
    rtl::Abort();
  }
  // The client's own tables; the agent's only for a client without any.
  const std::string sql =
      "SELECT T.SEQUENCIAL_TABELA_PRECO, T.DESCRICAO, T.TIPO_PRECO,"
      " NVL(T.TIPO_QTDE_NEGOCIADA, 'I'), NVL(T.VARIACAO_UNIDADE_VENDIDA, 0)"
      " FROM ZELTA_VEN.TABELA_PRECO T"
      " WHERE T.NUMERO_TABELA = :NUMERO AND (EXISTS (SELECT 1 FROM ZELTA_FIN.CLIENTE_TABELA_PRECO "
      "CT"
      "   WHERE CT.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
      "     AND CT.CODIGO_CLIENTE = :CLIENTE)"
      " OR (NOT EXISTS (SELECT 1 FROM ZELTA_FIN.CLIENTE_TABELA_PRECO CT"
      "   WHERE CT.CODIGO_CLIENTE = :CLIENTE) AND EXISTS (SELECT 1"
      "   FROM ZELTA_VEN.TABELA_PRECO_REPRESENTANTE TR"
      "   WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
      "     AND TR.CODIGO_REPRESENTANTE = :REPRESENTANTE)))";
  q.Close();
  q.SetSQLText(sql + daEmpresa);
  q.ParamByName("NUMERO")->SetValue(Valor(d, "NUMERO_TABELA"));
  q.ParamByName("CLIENTE")->SetValue(Valor(d, "CODIGO_CLIENTE"));
  q.ParamByName("REPRESENTANTE")->SetValue(Valor(d, "CODIGO_REPRESENTANTE"));
  if (porEmpresa) q.ParamByName("EMPRESA")->SetValue(Valor(d, "CODIGO_EMPRESA"));
  q.Open();
  if (q.IsEmpty()) {
    MostraMensagemEmDialogo(
        {tmAviso, "", "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"});
    Foca(DBEdit5);
    rtl::Abort();
  }
  Escreve(d, "SEQUENCIAL_TABELA_PRECO", q.Fields()[0]->Value());
  Escreve(d, "DESCRICAO_TABELA_PRECO", q.Fields()[1]->Value());
  Escreve(d, "TIPO_PRECO", q.Fields()[2]->Value());
  AplicaQuantidadeNegociadaTabela(q.Fields()[3]->AsString(), q.Fields()[4]->AsFloat());
  DescreveIndiceTabela();
  lblDescricaoTabela->SetCaption(Txt(d, "DESCRICAO_TABELA_PRECO"));
  TabelaPreco_OK = true;
  AtualizaQuantidadeNegociada();
  AbreItensCabecalhoCompleto();
}
