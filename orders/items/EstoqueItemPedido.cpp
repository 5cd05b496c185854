#include "orders/items/EstoqueItemPedido.h"

#include <initializer_list>
#include <utility>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace estoqueitem {

namespace {

// First column of the first row, the values bound by name; null without a row.
rtl::Variant Scalar(data::TDatabase& db, const std::string& sql,
                    std::initializer_list<std::pair<const char*, rtl::Variant>> binds = {}) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

}  // namespace

double QuantidadeExpedida(data::TDatabase& db, const rtl::Variant& item,
                          const std::string& tipoUnidade) {
  if (item.IsNull()) return 0.0;
  return Numero(Scalar(
      db,
      tipoUnidade == "U"
          ? "SELECT SUM(NVL(QUANTIDADE_EXPEDIDO, 0)) FROM ZELTA_VEN.ITEM_PEDIDO"
            " WHERE SEQUENCIAL_ITEM_PEDIDO = :I"
          : "SELECT SUM(NVL(QUANTIDADE_PESO, 0)) FROM ZELTA_VEN.ITEM_PEDIDO"
            " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
      {{"I", item}}));
}

void VerificaExpedicao(data::TDatabase& db, const rtl::Variant& item,
                       const std::string& tipoUnidade, double quantidade) {
  const double expedido = QuantidadeExpedida(db, item, tipoUnidade);
  if (expedido > 0 && quantidade < expedido)
    throw rtl::Exception(
        "Este Item está Expedido. Somente quantidades maiores do que a expedida (" +
        rtl::FormatFloat("###,###,##0.000", expedido) + ") serão aceitas.");
}

int LeBloqueiaFormaExpedicao(data::TDatabase& db, const rtl::Variant& empresa) {
  return static_cast<int>(Numero(Scalar(
      db,
      "SELECT NVL(BLOQUEIA_FORMA_EXPEDICAO, 0) FROM ZELTA_VEN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :E",
      {{"E", empresa}})));
}

bool PermiteAlterarFormaExpedicao(data::TDatabase& db, const rtl::Variant& empresa,
                                  const rtl::Variant& bloqueiaPedido) {
  if (LeBloqueiaFormaExpedicao(db, empresa) == 1)
    return Numero(Scalar(db,
                                 "SELECT COUNT(*) FROM ZELTA_VEN.USUARIO_FORMA_EXPEDICAO"
                                 " WHERE CODIGO_EMPRESA = :E AND UPPER(USUARIO) = UPPER(USER)",
                                 {{"E", empresa}})) > 0;
  return Numero(bloqueiaPedido) == 0;
}

bool ExpedicaoManualSimplificada(data::TDatabase& db, const rtl::Variant& empresa) {
  return Numero(Scalar(db,
                               "SELECT NVL(EXPEDICAO_MANUAL_SIMPLIFICADA, 0)"
                               " FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                               {{"E", empresa}})) == 1;
}

int VersaoEstoqueComercial(data::TDatabase& db) {
  const rtl::Variant v =
      Scalar(db, "SELECT VERSAO_ESTOQUE_COMERCIAL FROM ZELTA.CONFIG_ZELTA");
  return v.IsNull() ? 1 : static_cast<int>(v.AsFloat());
}

std::string SqlEstoqueComercial(int versao) {
  const std::string funcao =
      versao == 2
          ? "ZELTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL(:CODIGO_ALMOXARIFADO,"
            " :CODIGO_MATERIAL, :HOJE, :DATA_EMBARQUE)"
          : "ZELTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(:CODIGO_EMPRESA,"
            " :CODIGO_ALMOXARIFADO, :CODIGO_MATERIAL, :HOJE, :DATA_EMBARQUE)";
  const std::string caixa = versao == 2 ? "S.QUANTIDADE_DISPONIVEL" : "S.QTDE_DISPONIVEL_PRODUCAO";
  const std::string peso = versao == 2 ? "S.PESO_DISPONIVEL" : "S.PESO_DISPONIVEL_PRODUCAO";
  return "SELECT " + caixa + " DISPONIVEL_CAIXA, " + peso +
         " DISPONIVEL_PESO,"
         " NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA"
         " FROM TABLE(" +
         funcao +
         ") S, ZELTA_VEN.PRODUTO P"
         " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"
         " AND S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO";
}

std::string SqlDisponibilidade() {
  return "SELECT D.DISPONIVEL, D.DISPONIVEL * NVL(P.PESO_LIQUIDO, 0) DISPONIVEL_PESO,"
         " NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA"
         " FROM (SELECT TO_NUMBER(ZELTA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA("
         ":P_CODIGO_EMPRESA, :P_SEQUENCIAL_PRODUTO, :P_SEQUENCIAL_REGIAO_VENDA,"
         " :P_SEQUENCIAL_SETOR_VENDA, :P_DATA, :P_ID_CAMPANHA_FIFO)) DISPONIVEL FROM DUAL) D,"
         " ZELTA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO";
}

rtl::Variant MaterialProduto(data::TDatabase& db, const std::string& codigoProduto) {
  return Scalar(db,
                        "SELECT CODIGO_MATERIAL FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C",
                        {{"C", codigoProduto}});
}

bool HaCampanhaParaProduto(data::TDatabase& db, const TPedidoCampanha& pedido,
                           const rtl::Variant& sequencialProduto) {
  if (sequencialProduto.IsNull() || pedido.emissao.IsNull()) return false;
  return Numero(Scalar(
             db,
             "SELECT COUNT(*) FROM ZELTA_VEN.CAMPANHA_FIFO C"
             " WHERE C.CODIGO_EMPRESA = :E"
             " AND TRUNC(:D) BETWEEN TRUNC(C.DATA_VIGENCIA_INICIAL)"
             " AND TRUNC(C.DATA_VIGENCIA_FINAL)"
             " AND EXISTS (SELECT 1 FROM ZELTA_VEN.CAMPANHA_FIFO_REPRESENTANTE CR,"
             " ZELTA_FIN.REPRESENTANTE R, ZELTA_VEN.ENTIDADE EN"
             " WHERE CR.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO"
             " AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE"
             " AND EN.ID_ENTIDADE = R.ID_ENTIDADE AND EN.CODIGO_ENTIDADE = :R)"
             " AND EXISTS (SELECT 1 FROM ZELTA_VEN.CAMPANHA_FIFO_TABELA_PRECO CT"
             " WHERE CT.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO AND CT.NUMERO_TABELA = :T)"
             " AND EXISTS (SELECT 1 FROM ZELTA_VEN.CAMPANHA_FIFO_ITEM CI"
             " WHERE CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO AND CI.SEQUENCIAL_PRODUTO = :P)",
             {{"E", pedido.empresa},
              {"D", pedido.emissao},
              {"R", pedido.entidadeRepresentante},
              {"T", pedido.numeroTabela},
              {"P", sequencialProduto}})) > 0;
}

std::string SqlPesquisaCampanha() {
  return "SELECT C.ID_CAMPANHA_FIFO \"Código\", C.DESCRICAO \"Descrição\","
         " C.DATA_VIGENCIA_INICIAL \"Vigência Inicial\", C.DATA_VIGENCIA_FINAL \"Vigência Final\""
         " FROM ZELTA_VEN.CAMPANHA_FIFO C"
         " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA"
         " AND TRUNC(:DATA) BETWEEN TRUNC(C.DATA_VIGENCIA_INICIAL)"
         " AND TRUNC(C.DATA_VIGENCIA_FINAL)"
         " AND EXISTS (SELECT 1 FROM ZELTA_VEN.CAMPANHA_FIFO_ITEM CI"
         " WHERE CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO"
         " AND CI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)"
         " ORDER BY C.DATA_VIGENCIA_INICIAL DESC";
}

rtl::Variant DescricaoCampanha(data::TDatabase& db, const rtl::Variant& campanha) {
  data::TQuery q(&db);
  q.SetSQLText("SELECT NVL(DESCRICAO, ' ') FROM ZELTA_VEN.CAMPANHA_FIFO WHERE ID_CAMPANHA_FIFO = :C");
  q.ParamByName("C")->SetValue(campanha);
  q.Open();
  if (q.IsEmpty()) return rtl::Variant();
  return rtl::Variant(q.Fields()[0]->AsString());
}

bool CampanhaVigente(data::TDatabase& db, const rtl::Variant& campanha,
                     const std::string& codigoProduto, const rtl::Variant& empresa,
                     const rtl::Variant& emissao) {
  if (campanha.IsNull() || emissao.IsNull()) return false;
  return Numero(Scalar(
             db,
             "SELECT COUNT(*) FROM ZELTA_VEN.CAMPANHA_FIFO C, ZELTA_VEN.CAMPANHA_FIFO_ITEM CI,"
             " ZELTA_VEN.PRODUTO P"
             " WHERE C.ID_CAMPANHA_FIFO = :C AND CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO"
             " AND P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO AND P.CODIGO_PRODUTO = :P"
             " AND C.CODIGO_EMPRESA = :E"
             " AND TRUNC(:D) BETWEEN TRUNC(C.DATA_VIGENCIA_INICIAL)"
             " AND TRUNC(C.DATA_VIGENCIA_FINAL)",
             {{"C", campanha}, {"P", codigoProduto}, {"E", empresa}, {"D", emissao}})) > 0;
}

double QuantidadeComposicao(data::TDatabase& db, const rtl::Variant& item) {
  if (item.IsNull()) return 0.0;
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT I.SEQUENCIAL_PRODUTO, NVL(I.QUANTIDADE, 0) QUANTIDADE, I.TIPO_UNIDADE_MEDIDA"
      " FROM ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = :I");
  q.ParamByName("I")->SetValue(item);
  q.Open();
  if (q.IsEmpty() || q.FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() != "U") return 0.0;
  const double quantidade = q.FieldByName("QUANTIDADE")->AsFloat();
  data::TQuery c(&db);
  c.SetSQLText(
      "SELECT COUNT(*), NVL(SUM(NVL(QUANTIDADE, 0)), 0) FROM ZELTA_VEN.COMPOSICAO"
      " WHERE SEQUENCIAL_PRODUTO = :P");
  c.ParamByName("P")->SetValue(q.FieldByName("SEQUENCIAL_PRODUTO")->Value());
  c.Open();
  if (c.Fields()[0]->AsInteger() == 0) return quantidade;
  return quantidade * c.Fields()[1]->AsFloat();
}

double TotalCriterios(data::TDatabase& db, const rtl::Variant& item, double pesoAnterior,
                      bool alterando, double quantidade) {
  double total = item.IsNull()
                     ? 0.0
                     : Numero(Scalar(
                           db,
                           "SELECT SUM(NVL(C.QUANTIDADE, 0)) FROM ZELTA_VEN.CRITERIO_EXPEDICAO C,"
                           " ZELTA_VEN.ITEM_PEDIDO I"
                           " WHERE C.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
                           " AND I.SEQUENCIAL_ITEM_PEDIDO = :I AND I.TIPO_UNIDADE_MEDIDA = 'U'",
                           {{"I", item}}));
  if (alterando) total -= pesoAnterior;
  return total + quantidade;
}

std::string MensagemTotalCriterio(double total, double quantidadePedido) {
  return "Quantidade do critério(" + rtl::FloatToStr(total) +
         ") deve ser menor ou igual a quantidade do Pedido(" + rtl::FloatToStr(quantidadePedido) +
         ")!!\r\rObs: Aqui é considerado a quantidade da composição do produto.";
}

}  // namespace estoqueitem
