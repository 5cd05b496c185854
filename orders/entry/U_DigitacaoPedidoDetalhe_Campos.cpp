// The header fields that depend on the client, the category or the company's country: the
// commercial section (which brings the price table), the port of an export, the remittance
// client, the return note and the reserved invoice number; and the price tables offered.
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using cabecalho::Alterado;
using cabecalho::Define;
using cabecalho::EmEdicao;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;

void TF_DigitacaoPedidoDetalhe::b_secaoClick(TObject*) {
  data::TParams p;
  p.CreateParam(data::ftFloat, "CLIENTE")->SetValue(Valor(MainTable, "CODIGO_CLIENTE"));
  if (cabecalho::Escolhe(
          MainTable, "ID_SECAO_COMERCIAL",
          cabecalho::Pesquisa("SELECT S.DESCRICAO \"Descrição\", S.ID_SECAO_COMERCIAL \"Código\""
                              " FROM ZELTA_VEN.SECAO_COMERCIAL S WHERE EXISTS (SELECT 1 FROM"
                              " ZELTA_VEN.SECAO_COMERCIAL_CLIENTE SC WHERE SC.ID_SECAO_COMERCIAL = "
                              "S.ID_SECAO_COMERCIAL"
                              " AND SC.CODIGO_CLIENTE = :CLIENTE)",
                              p, 2, 1, cabecalho::kContendo)))
    DBEdit9Exit(DBEdit9);
}

void TF_DigitacaoPedidoDetalhe::DBEdit9Exit(TObject*) {
  data::TDataSet* d = MainTable;
  if (Valor(d, "ID_SECAO_COMERCIAL").IsNull() || !Alterado(d)) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO, T.SEQUENCIAL_TABELA_PRECO"
      " FROM ZELTA_VEN.SECAO_COMERCIAL S JOIN ZELTA_VEN.SECAO_COMERCIAL_CLIENTE SC"
      "   ON SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL AND SC.CODIGO_CLIENTE = :C"
      " JOIN ZELTA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = SC.SEQUENCIAL_TABELA_PRECO"
      " WHERE S.ID_SECAO_COMERCIAL = :S");
  q.ParamByName("C")->SetValue(Valor(d, "CODIGO_CLIENTE"));
  q.ParamByName("S")->SetValue(Valor(d, "ID_SECAO_COMERCIAL"));
  q.Open();
  if (q.IsEmpty()) return;
  lblDescricaoSecao->SetCaption(q.Fields()[0]->AsString());
  Define(d, "DESCRICAO_SECAO_COMERCIAL", q.Fields()[0]->Value());
  Define(d, "NUMERO_TABELA", q.Fields()[1]->Value());
  Define(d, "DESCRICAO_TABELA_PRECO", q.Fields()[2]->Value());
  Define(d, "SEQUENCIAL_TABELA_PRECO", q.Fields()[3]->Value());
  lblDescricaoTabela->SetCaption(q.Fields()[2]->AsString());
  Secao_OK = true;
  TabelaPreco_OK = true;
}

void TF_DigitacaoPedidoDetalhe::b_portoClick(TObject*) {
  if (cabecalho::Escolhe(
          MainTable, "SEQUENCIAL_PORTO",
          cabecalho::Pesquisa(
              "SELECT P.SEQUENCIAL_PORTO \"Código\", P.DESCRICAO \"Descrição\", P.UF \"UF\""
              " FROM ZELTA_VEN.PORTO P ORDER BY P.DESCRICAO",
              data::TParams(), 1, 2, cabecalho::kIniciado)))
    DBEdit14Exit(DBEdit14);
}

void TF_DigitacaoPedidoDetalhe::DBEdit14Exit(TObject*) {
  if (rtl::Trim(DBEdit14->Text()).empty()) return;
  rtl::Variant d =
      ValorConsulta("SELECT DESCRICAO FROM ZELTA_VEN.PORTO WHERE SEQUENCIAL_PORTO = :P",
                    {{"P", Valor(MainTable, "SEQUENCIAL_PORTO")}});
  lblDescricaoPorto->SetCaption(d.IsNull() ? std::string() : d.AsString());
  if (MainTable && MainTable->Editing()) Define(MainTable, "DESCRICAO_PORTO", d);
}

void TF_DigitacaoPedidoDetalhe::configuraAbasCategoria() {
  data::TDataSet* d = MainTable;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT SUB_OPERACAO, NVL(GERAR_NOTA_REMESSA, 0) FROM ZELTA_VEN.CATEGORIA_PEDIDO"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C");
  q.ParamByName("C")->SetValue(Valor(d, "SEQUENCIAL_CATEGORIA_PEDIDO"));
  q.Open();
  const bool exportacao =
      !q.IsEmpty() && (q.Fields()[0]->AsString() == "EXP" || vUf_Cliente == "EX");
  Tab_Exp->SetTabVisible(exportacao);
  if (!exportacao && !Valor(d, "SEQUENCIAL_PORTO").IsNull() && d->CanModify()) {
    EmEdicao(d);
    Define(d, "SEQUENCIAL_PORTO", {});
    lblDescricaoPorto->SetCaption("");
  }
  const bool remessa = !q.IsEmpty() && q.Fields()[1]->AsInteger() == 1;
  tabRemessaContaOrdem->SetTabVisible(remessa);
  if (remessa) {
    MostraSituacaoSefazRemessa();
    return;
  }
  tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
  if (!Valor(d, "CODIGO_CLIENTE_REMESSA").IsNull() && d->CanModify()) {
    EmEdicao(d);
    Define(d, "CODIGO_CLIENTE_REMESSA", {});
    Define(d, "RAZAO_CLIENTE_REMESSA", {});
    lblRazaoClienteRemessa->SetCaption("");
  }
  LimpaObservacaoNotaRemessa();
}

void TF_DigitacaoPedidoDetalhe::SpeedButton4Click(TObject*) {
  data::TParams p;
  std::string sql =
      "SELECT E.CODIGO_ENTIDADE \"Código\", C.NOME_FANTAZIA \"Fantasia\", E.NOME \"Razão Social\","
      " C.CGC \"CNPJ\" FROM ZELTA_FIN.CLIENTE C JOIN ZELTA_VEN.ENTIDADE E"
      " ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE EXISTS (SELECT 1 FROM"
      " ZELTA_FIN.CLIENTE_REPRESENTANTE CR WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE";
  if (Num(MainTable, "CODIGO_REPRESENTANTE") != 0) {
    sql += " AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE" VINCULO_VIVO;
    p.CreateParam(data::ftFloat, "REPRESENTANTE")
        ->SetValue(Valor(MainTable, "CODIGO_REPRESENTANTE"));
  }
  sql += ") ORDER BY C.NOME_FANTAZIA";
  rtl::Variant v = cabecalho::Pesquisa(sql, p, 1, 2, cabecalho::kContendo);
  if (v.IsNull()) return;
  // The search shows the entity code; the order keeps the client's code.
  rtl::Variant cliente = ValorConsulta(
      "SELECT C.CODIGO_CLIENTE FROM ZELTA_FIN.CLIENTE C JOIN ZELTA_VEN.ENTIDADE E"
      " ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE E.CODIGO_ENTIDADE = :E",
      {{"E", v}});
  EmEdicao(MainTable);
  Define(MainTable, "CODIGO_CLIENTE_REMESSA", cliente);
  DBEdit15Exit(DBEdit15);
}

void TF_DigitacaoPedidoDetalhe::DBEdit15Exit(TObject*) {
  data::TDataSet* d = MainTable;
  if (Valor(d, "CODIGO_CLIENTE_REMESSA").IsNull()) {
    tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
    return;
  }
  rtl::Variant nome = ValorConsulta(
      "SELECT E.NOME FROM ZELTA_FIN.CLIENTE C JOIN ZELTA_VEN.ENTIDADE E"
      " ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE C.CODIGO_CLIENTE = :C AND EXISTS (SELECT 1 FROM"
      " ZELTA_FIN.CLIENTE_REPRESENTANTE CR WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
      " AND CR.CODIGO_REPRESENTANTE = :R" VINCULO_VIVO ")",
      {{"C", Valor(d, "CODIGO_CLIENTE_REMESSA")}, {"R", Valor(d, "CODIGO_REPRESENTANTE")}});
  if (nome.IsNull()) {
    MessageDlg("Cliente não Encontrado", mtError, {mbOK});
    EmEdicao(d);
    Define(d, "CODIGO_CLIENTE_REMESSA", {});
    Define(d, "RAZAO_CLIENTE_REMESSA", {});
    lblRazaoClienteRemessa->SetCaption("");
    tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
    return;
  }
  lblRazaoClienteRemessa->SetCaption(nome.AsString());
  if (d->Editing()) Define(d, "RAZAO_CLIENTE_REMESSA", nome);
  lista_->ConsultaClienteNotaRemessaSituacaoSEFAZ();
  MostraSituacaoSefazRemessa();
}

namespace {

const char* const kNotasDevolucao =
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA \"Chave\", N.ESPECIE \"Espécie\", N.SERIE \"Série\","
    " N.NOTA_ENTRADA \"Documento\", N.DATA_EMISSAO \"Data Emissão\", N.DATA_ENTRADA"
    " \"Data Entrada\", C.CODIGO_CLIENTE \"Código Cliente\", C.RAZAO_SOCIAL \"Razão Social\","
    " C.CGC \"CNPJ\" FROM ZELTA_MAT.NOTA_ENTRADA N"
    " JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CN"
    "   ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
    " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
    " WHERE N.CODIGO_EMPRESA = :EMPRESA AND NVL(N.SITUACAO, ' ') NOT IN ('F', 'C')"
    " AND CN.SOLICITAR_BOLETIM_OCORRENCIA = 1";

}  // namespace

void TF_DigitacaoPedidoDetalhe::b_nota_devClick(TObject*) {
  data::TParams p;
  p.CreateParam(data::ftFloat, "EMPRESA")->SetValue(Valor(MainTable, "CODIGO_EMPRESA"));
  if (cabecalho::Escolhe(
          MainTable, "NOTA_DEVOLUCAO",
          cabecalho::Pesquisa(std::string(kNotasDevolucao) + " ORDER BY N.DATA_ENTRADA DESC", p, 1,
                              4, cabecalho::kContendo)))
    DBNotaDevolucaoExit(DBNotaDevolucao);
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit(TObject*) {
  data::TDataSet* d = MainTable;
  if (Num(d, "NOTA_DEVOLUCAO") == 0 || !d->Editing()) return;
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT N.NOTA_ENTRADA, N.SERIE FROM (") + kNotasDevolucao +
               " AND N.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND N.CODIGO_CLIENTE = :CLIENTE) X"
               " JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = X.\"Chave\"");
  q.ParamByName("EMPRESA")->SetValue(Valor(d, "CODIGO_EMPRESA"));
  q.ParamByName("NOTA")->SetValue(Valor(d, "NOTA_DEVOLUCAO"));
  q.ParamByName("CLIENTE")->SetValue(Valor(d, "CODIGO_CLIENTE"));
  q.Open();
  if (q.IsEmpty()) {
    NotaDevolucao_Ok = false;
    lblDescEntradaDev->SetCaption("");
    MessageDlg(
        "Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste "
        "pedido! Por favor Verifique!",
        mtError, {mbOK});
    rtl::Abort();
  }
  lblDescEntradaDev->SetCaption("Nota: " + q.Fields()[0]->AsString() +
                                " Série: " + q.Fields()[1]->AsString());
  Define(d, "DESC_ENTRADA_DEV", rtl::Variant(lblDescEntradaDev->Caption()));
  Define(d, "NRO_NOTA_DEV", q.Fields()[0]->Value());
  NotaDevolucao_Ok = true;
}

void TF_DigitacaoPedidoDetalhe::exibeNumeroReservado() {
  rtl::Variant pais = LeConfiguracao("codigo_pais_empresa");
  if (pais.IsNull() || pais.AsFloat() != 5860) return;
  rtl::Variant r = ValorConsulta(
      "SELECT NVL(NUMERACAO_RESERVADA, 0) FROM ZELTA_VEN.CATEGORIA_PEDIDO"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
      {{"C", Valor(MainTable, "SEQUENCIAL_CATEGORIA_PEDIDO")}});
  pnlNumeroReservado->SetVisible(!r.IsNull() && r.AsInteger() == 1);
}

void TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const std::string& pTipo,
                                                       std::string& result,
                                                       data::TParams& parametros) {
  data::TDataSet* d = MainTable;
  parametros.Clear();
  const std::string proprias =
      "SELECT T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\", T.DESCRICAO,"
      " T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.VARIACAO_UNIDADE_VENDIDA,"
      " T.TIPO_QTDE_NEGOCIADA FROM ZELTA_VEN.TABELA_PRECO T JOIN ZELTA_FIN.CLIENTE_TABELA_PRECO CT"
      " ON CT.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
      " WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY T.NUMERO_TABELA";
  rtl::Variant n =
      ValorConsulta("SELECT COUNT(*) FROM ZELTA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = :C",
                    {{"C", Valor(d, "CODIGO_CLIENTE")}});
  if (!n.IsNull() && n.AsInteger() > 0) {
    result = proprias;
    parametros.CreateParam(data::ftFloat, "CODIGO_CLIENTE")->SetValue(Valor(d, "CODIGO_CLIENTE"));
    return;
  }
  result = pTipo == "L" ? "SELECT T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\""
                        : "SELECT T.DESCRICAO, T.NUMERO_TABELA, T.SEQUENCIAL_TABELA_PRECO,"
                          " T.VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA";
  result +=
      " FROM ZELTA_VEN.TABELA_PRECO T JOIN ZELTA_VEN.TABELA_PRECO_REPRESENTANTE TR"
      " ON TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
      " WHERE TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND NVL(T.CANCELADO, 0) <> 1";
  parametros.CreateParam(data::ftFloat, "CODIGO_REPRESENTANTE")
      ->SetValue(Valor(d, "CODIGO_REPRESENTANTE"));
  rtl::Variant descentralizada = ValorConsulta(
      "SELECT NVL(TABELA_PRECO_DESCENTRALIZADA, 0) FROM ZELTA_VEN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :E",
      {{"E", rtl::Variant(static_cast<double>(lista_->EmpresaLista()))}});
  if (!descentralizada.IsNull() && descentralizada.AsInteger() == 1) {
    result += " AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA";
    parametros.CreateParam(data::ftFloat, "CODIGO_EMPRESA")
        ->SetValue(rtl::Variant(static_cast<double>(lista_->EmpresaLista())));
  }
  result += " ORDER BY T.NUMERO_TABELA";
}
