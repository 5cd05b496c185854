#include "billing/ItensRomaneio.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "frame/DataModuleLibrary.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The unit an item is measured in: the product's weight unit, else its unit.
#define ZELTA_UNIDADE_PRODUTO "NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)"

// Closing value of an item I of product PR (not rounded).
constexpr const char* kValorFechamento =
    "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND " ZELTA_UNIDADE_PRODUTO
    " = 'KG'\n"
    "       THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) = 0\n"
    "                 THEN NVL(I.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)\n"
    "                 ELSE I.QUANTIDADE_PESO END * NVL(I.VALOR_UNITARIO, 0)\n"
    "     WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "       THEN CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) = 0 THEN NVL(I.QUANTIDADE, 0)\n"
    "                 ELSE I.QUANTIDADE_EXPEDIDO END * NVL(I.VALOR_UNITARIO, 0)\n"
    "     ELSE CASE WHEN NVL(I.QUANTIDADE_PESO, 0) = 0 THEN NVL(I.QUANTIDADE, 0)\n"
    "               ELSE I.QUANTIDADE_PESO END * NVL(I.VALOR_UNITARIO, 0) END";

// Value of an item as ordered.
constexpr const char* kValorPedido =
    "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND " ZELTA_UNIDADE_PRODUTO
    " = 'KG'\n"
    "       THEN NVL(I.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0) * NVL(I.VALOR_UNITARIO, 0)\n"
    "     ELSE NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0) END";

std::string SqlItens() {
  return std::string(
             "SELECT X.*,\n"
             "       SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO) OVER (PARTITION BY X.SEQUENCIAL_PEDIDO)\n"
             "         VALOR_TOTAL_PEDIDO_FECHAMENTO,\n"
             "       SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO) OVER () VALOR_TOTAL,\n"
             "       SUM(X.QUANTIDADE_PESO) OVER () QUANTIDADE_QUILOS,\n"
             "       SUM(X.QUANTIDADE_PESO_BRUTO) OVER () QUANTIDADE_QUILOS_BRUTO\n"
             "  FROM (\n"
             "SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.DATA_EMISSAO,\n"
             "       P.CODIGO_CLIENTE, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA,\n"
             "       NVL(CP.VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA,\n"
             "       CP.TOLERANCIA, NVL(CP.BLOQUEIO_POR_LIMITE, 0) BLOQUEIO_POR_LIMITE,\n"
             "       I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.EXPEDIDO,\n"
             "       NVL(I.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO,\n"
             "       I.QUANTIDADE_PESO_BRUTO, I.QUANTIDADE_FATURAR, I.TIPO_UNIDADE_MEDIDA,\n"
             "       I.VALOR_UNITARIO, I.NUMERO_LOTE_PRODUTO, NVL(I.CANCELADO, 0) CANCELADO,\n"
             "       I.ROTULO, I.QUANTIDADE_ORIGINAL, I.MODO_EMBARQUE, I.QUANTIDADE,\n"
             "       PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
             "       NVL(PR.INF_PESO_BRUTO_FECHA_ROMANEIO, 0) INF_PESO_BRUTO_FECHA_ROMANEIO,\n"
             "       NVL(PR.PESO_LIQUIDO, 0) PESO_LIQUIDO,\n"
             "       " ZELTA_UNIDADE_PRODUTO
             " CODIGO_UNIDADE_MEDIDA,\n"
             "       C.CGC_MATRIZ, NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0)\n"
             "         IGNORAR_LIMITE_CREDITO_MATRIZ,\n"
             "       P.NUMERO_PEDIDO || ' - ' || C.RAZAO_SOCIAL DESCRICAO_PEDIDO,\n"
             "       ROUND(") +
         kValorFechamento +
         ", 2) VALOR_ITEM_PEDIDO_FECHAMENTO\n"
         "  FROM ZELTA_VEN.PEDIDO P\n"
         "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
         "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
         "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
         "   AND P.SITUACAO = 'A'\n"
         // Items boarded without the reader; from a warehouse, every item.
         "   AND (I.MODO_EMBARQUE = 'B' OR P.LOCAL_EXPEDICAO = 'A'\n"
         "        OR R.LOCAL_EXPEDICAO IN ('M', 'A'))\n"
         "       ) X\n"
         " ORDER BY X.SEQUENCIAL_PEDIDO, X.CODIGO_PRODUTO";
}

constexpr const char* kAtualizaItem =
    "UPDATE ZELTA_VEN.ITEM_PEDIDO SET\n"
    "  QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
    "  QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,\n"
    "  QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,\n"
    "  EXPEDIDO = COALESCE(:EXPEDIDO, 1), NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO,\n"
    "  CANCELADO = :CANCELADO, ROTULO = :ROTULO, QUANTIDADE = :QUANTIDADE\n"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO";

}  // namespace

void PreparaItemPedido(data::TQuery& q, data::TUpdateSQL& upd) {
  q.SetSQLText(SqlItens());
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&upd);
  upd.ModifySQL().SetText(kAtualizaItem);
}

void PreparaTotalItem(data::TQuery& q) {
  q.SetSQLText("SELECT NVL(SUM(ROUND(CASE WHEN " ZELTA_UNIDADE_PRODUTO
               " = 'KG'\n"
               "                          THEN NVL(I.QUANTIDADE_PESO, 0)\n"
               "                          ELSE NVL(I.QUANTIDADE_EXPEDIDO, 0) END\n"
               "                     * NVL(I.VALOR_UNITARIO, 0), 2)), 0) VALOR_TOTAL,\n"
               "       NVL(SUM(I.QUANTIDADE_PESO), 0) QUANTIDADE_QUILOS,\n"
               "       NVL(SUM(I.QUANTIDADE_PESO_BRUTO), 0) QUANTIDADE_QUILOS_BRUTO\n"
               "  FROM ZELTA_VEN.PEDIDO P\n"
               "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.SITUACAO = 'A'\n"
               "   AND I.MODO_EMBARQUE = 'B'");
}

void FormataItemPedido(data::TDataSet& q) {
  auto formato = [&q](const char* campo, const char* f) {
    if (data::TField* c = q.FindField(campo)) c->SetDisplayFormat(f);
  };
  formato("QUANTIDADE_EXPEDIDO", ",0.00");
  formato("VALOR_TOTAL", ",0.00");
  for (const char* c :
       {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
    formato(c, ",0.000");
}

double ValorFechamentoItem(const TValorItem& i) {
  if (i.TipoUnidade == "U" && i.UnidadeProduto == "KG")
    return (i.Peso == 0 ? i.Quantidade * i.PesoLiquido : i.Peso) * i.ValorUnitario;
  if (i.TipoUnidade == "U") return (i.Expedido == 0 ? i.Quantidade : i.Expedido) * i.ValorUnitario;
  return (i.Peso == 0 ? i.Quantidade : i.Peso) * i.ValorUnitario;
}

double ValorNovoItem(const TValorItem& i) {
  if (i.TipoUnidade == "U" && i.UnidadeProduto != "KG") return i.ValorUnitario * i.Expedido;
  return i.ValorUnitario * i.Peso;
}

double Centavos(double valor) {
  return rtl::RoundDecimal(valor, 2, rtl::TieBreak::HalfEven);
}

namespace {

constexpr const char* kSqlCredito =
    "SELECT X.*,\n"
    "       X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DEBITO_TOTAL,\n"
    "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO\n"
    "         - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL,\n"
    "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO\n"
    "         - X.VALOR_DEBITO_PED_EXIBICAO VALOR_DISPONIVEL_EXIBICAO,\n"
    "       ' ' OBSERVACAO_ATUALIZACAO, 1 SITUACAO_ATUALIZACAO\n"
    "  FROM (\n"
    "SELECT UPPER(REPLACE(REPLACE(REPLACE(C.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', ''))\n"
    "         INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA,\n"
    "       NVL(C.BLOQUEIO_LIMITE, 0) BLOQUEIO_LIMITE_CLIENTE,\n"
    "       NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,\n"
    "       NVL(C.LIMITE_CREDITO, 0) * NVL((SELECT CP.TOLERANCIA FROM ZELTA_VEN.CATEGORIA_PEDIDO "
    "CP\n"
    "                 WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0)\n"
    "         / 100 VALOR_TOLERANCIA_CTG,\n"
    "       NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM ZELTA_FIN.CLIENTE M\n"
    "             WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,\n"
    "       NVL(ZELTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) VALOR_CREDITO_TOTAL,\n"
    "       NVL(ZELTA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0) VALOR_DEBITO_FINANCEIRO,\n"
    "       NVL(ZELTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0)\n"
    "         VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
    "       NVL(ZELTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0)\n"
    "         VALOR_DEBITO_PED_EXIBICAO\n"
    "  FROM ZELTA_FIN.CLIENTE C\n"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X";

}  // namespace

std::string SqlCreditoCliente() {
  return kSqlCredito;
}

std::string SqlCreditoClienteRPL() {
  return std::string(
             "SELECT X.*,\n"
             "       X.VALOR_CREDITO_TOTAL * X.TOLERANCIA / 100 VALOR_TOLERANCIA_CTG,\n"
             "       X.DEBITO_TOTAL_HISTORICO - X.VALOR_PEDIDO VALOR_DEBITO_TOTAL,\n"
             "       X.DISPONIVEL_HISTORICO + X.VALOR_CREDITO_TOTAL * X.TOLERANCIA / 100\n"
             "         VALOR_DISPONIVEL,\n"
             "       X.DISPONIVEL_HISTORICO + X.VALOR_CREDITO_TOTAL * X.TOLERANCIA / 100\n"
             "         VALOR_DISPONIVEL_EXIBICAO\n"
             "  FROM (\n"
             "SELECT UPPER(REPLACE(REPLACE(REPLACE(C.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/',\n"
             "         '')) INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA,\n"
             "       NVL(C.BLOQUEIO_LIMITE, 0) BLOQUEIO_LIMITE_CLIENTE,\n"
             "       NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,\n"
             "       NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM ZELTA_FIN.CLIENTE M\n"
             "             WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,\n"
             "       NVL((SELECT CP.TOLERANCIA FROM ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
             "             WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), "
             "0)\n"
             "         TOLERANCIA,\n"
             "       NVL(H.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL,\n"
             "       NVL(H.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,\n"
             "       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
             "       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO,\n"
             "       NVL(H.VALOR_DEBITO_TOTAL, 0) DEBITO_TOTAL_HISTORICO,\n"
             "       NVL(H.VALOR_DISPONIVEL, 0) DISPONIVEL_HISTORICO,\n"
             "       CASE WHEN H.CODIGO_CLIENTE IS NULL THEN 'LIMITE DESATUALIZADO!!!'\n"
             "            ELSE H.OBSERVACAO_ATUALIZACAO END OBSERVACAO_ATUALIZACAO,\n"
             "       NVL(H.SITUACAO_ATUALIZACAO, 0) SITUACAO_ATUALIZACAO,\n"
             "       NVL((SELECT SUM(CASE WHEN I.EXPEDIDO = 1 THEN ") +
         kValorFechamento + " ELSE " + kValorPedido +
         " END)\n"
         "              FROM ZELTA_VEN.PEDIDO P\n"
         "              JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "              JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = "
         "I.SEQUENCIAL_PRODUTO\n"
         "             WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
         "               AND P.CODIGO_CLIENTE = C.CODIGO_CLIENTE), 0) VALOR_PEDIDO\n"
         "  FROM ZELTA_FIN.CLIENTE C\n"
         "  LEFT JOIN ZELTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H\n"
         "    ON H.ID_HISTORICO_LIMITE_CREDITO =\n"
         "       (SELECT MAX(H2.ID_HISTORICO_LIMITE_CREDITO)\n"
         "          FROM ZELTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H2\n"
         "         WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
         "           AND H2.DATA_ATUALIZACAO =\n"
         "               (SELECT MAX(H3.DATA_ATUALIZACAO)\n"
         "                  FROM ZELTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H3\n"
         "                 WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))\n"
         " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X";
}

void FormataCreditoCliente(data::TDataSet& q) {
  for (const char* c : {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL",
                        "VALOR_CREDITO_TOTAL", "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO",
                        "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG",
                        "VALOR_DEBITO_PEDIDOS_PENDENTES", "VALOR_DEBITO_PED_EXIBICAO"})
    if (data::TField* f = q.FindField(c)) f->SetDisplayFormat("#,###,###,##0.00");
}

bool UltrapassouLimitePedido(double limite, double totalPedido) {
  return limite > 0 && totalPedido > limite;
}

bool UltrapassouLimiteDia(double limite, double outrosPedidosDia, double valorRomaneio,
                          double pendente) {
  return limite > 0 && outrosPedidosDia + valorRomaneio + pendente > limite;
}

double ValorPedidosDia(const rtl::Variant& cliente, const rtl::Variant& pedido,
                       rtl::TDateTime emissao) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT NVL(SUM(ROUND(CASE WHEN I.EXPEDIDO = 1 THEN ") +
               kValorFechamento + " ELSE " + kValorPedido +
               " END, 2)), 0)\n"
               "  FROM ZELTA_VEN.PEDIDO P\n"
               "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               " WHERE P.CODIGO_CLIENTE = :P_CODIGO_CLIENTE\n"
               "   AND P.SEQUENCIAL_PEDIDO <> :P_SEQUENCIAL_PEDIDO\n"
               "   AND P.DATA_EMISSAO >= :P_DATA_EMISSAO AND P.DATA_EMISSAO < :P_DIA_SEGUINTE\n"
               "   AND NVL(P.SITUACAO, 'A') <> 'C'");
  q.ParamByName("P_CODIGO_CLIENTE")->SetValue(cliente);
  q.ParamByName("P_SEQUENCIAL_PEDIDO")->SetValue(pedido);
  q.ParamByName("P_DATA_EMISSAO")->SetAsDateTime(rtl::DateOf(emissao));
  q.ParamByName("P_DIA_SEGUINTE")->SetAsDateTime(rtl::DateOf(emissao) + 1);
  q.Open();
  return q.Fields()[0]->AsFloat();
}

bool AtualizaHistoricoCredito(const rtl::Variant& cliente, const rtl::Variant& empresa,
                              const std::function<void()>& espera) {
  data::TDatabase& db = Database1();
  for (int tentativa = 0; tentativa < 3; ++tentativa) {
    try {
      if (!db.InTransaction()) db.StartTransaction();
      data::TStoredProc proc(&db);
      proc.SetStoredProcName("ZELTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE");
      proc.Params()
          .CreateParam(data::ftFloat, "P_CODIGO_CLIENTE", data::ptInput)
          ->SetValue(cliente);
      proc.Params().CreateParam(data::ftFloat, "P_EMPRESA_LOCAL", data::ptInput)->SetValue(empresa);
      proc.Params().CreateParam(data::ftFloat, "P_ATUALIZOU", data::ptOutput);
      proc.ExecProc();
      if (db.InTransaction()) db.Commit();
      if (proc.ParamByName("P_ATUALIZOU")->AsInteger() == 1) return true;
    } catch (const std::exception&) {
      // The history stays as it is; the next attempt may find the database free.
      if (db.InTransaction()) db.Rollback();
      if (espera) espera();
    }
  }
  return false;
}

std::optional<TMensagem> ConfereItemFechamento(const TItemFechamento& i, bool pesoLiquido) {
  const std::string produto = i.CodigoProduto + " - " + i.Descricao;
  if (i.Peso == 0 && i.Cancelado == 0)
    return TMensagem{tmErro, "", "Atenção! Informe o Peso para o Produto " + produto};
  if (i.Expedido == 0 && i.Cancelado == 0)
    return TMensagem{tmErro, "", "Atenção! Informe a Quantidade para o Produto " + produto};
  if (!pesoLiquido) return std::nullopt;
  if (i.PesoLiquido == 0)
    return TMensagem{tmErro, "", "Atenção! Informe o Peso Líquido para o Produto " + produto};
  const double prevista = i.Peso / i.PesoLiquido;
  // The check allows a unit either way.
  if (std::fabs(i.Expedido - prevista) <= 1) return std::nullopt;
  return TMensagem{
      tmErro, "",
      "Atenção! Quantidade x Peso divergente. Pedido: " + i.NumeroPedido + ", Produto " + produto +
          ". Quantidade Prevista " +
          rtl::FloatToStr(rtl::RoundDecimal(prevista + 0.4999, 0, rtl::TieBreak::HalfEven)) +
          " quantidade informada " + rtl::FloatToStr(rtl::RoundDecimal(i.Expedido, 2))};
}

namespace {

constexpr const char* kSqlSemLeitorLurvane =
    "SELECT P.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO,\n"
    "       PR.DESCRICAO DESCRICAO_PRODUTO, I.TIPO_UNIDADE_MEDIDA,\n"
    "       DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'U', 'PC', 'L', 'LT', '-')\n"
    "         DESCRICAO_TIPO_UNIDADE_MEDIDA,\n"
    "       I.QUANTIDADE QUANTIDADE_PEDIDO, I.EXPEDIDO,\n"
    "       NVL(I.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDA,\n"
    "       NVL(I.QUANTIDADE_PESO, 0) PESO_EXPEDIDO,\n"
    "       NVL(NVL(I.QUANTIDADE_EXPEDIDO, 0) * E.PESO, 0) PESO_EMBALAGEM,\n"
    "       NVL(I.QUANTIDADE_PESO, 0) + NVL(NVL(I.QUANTIDADE_EXPEDIDO, 0) * E.PESO, 0) PESO_BRUTO\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND I.MODO_EMBARQUE = 'B'\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

}  // namespace

void PreparaItensSemLeitorLurvane(data::TQuery& q) {
  q.SetSQLText(kSqlSemLeitorLurvane);
  q.SetCachedUpdates(true);
}

void PreparaTotalItensLurvane(data::TQuery& q) {
  q.SetSQLText(
      "SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE END), 0)\n"
      "         QUANTIDADE_PEDIDO_PESO,\n"
      "       NVL(SUM(CASE WHEN NVL(I.TIPO_UNIDADE_MEDIDA, '-') <> 'P' THEN I.QUANTIDADE END), 0)\n"
      "         QUANTIDADE_PEDIDO_UND,\n"
      "       NVL((SELECT SUM(L.PESO) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
      "              JOIN ZELTA_VEN.ITEM_PEDIDO I2\n"
      "                ON I2.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
      "              JOIN ZELTA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = I2.SEQUENCIAL_PEDIDO\n"
      "             WHERE P2.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0)\n"
      "         QUANTIDADE_EXPEDIDO_PESO,\n"
      "       NVL((SELECT SUM(L.QUANTIDADE) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
      "              JOIN ZELTA_VEN.ITEM_PEDIDO I2\n"
      "                ON I2.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
      "              JOIN ZELTA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = I2.SEQUENCIAL_PEDIDO\n"
      "             WHERE P2.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0)\n"
      "         QUANTIDADE_EXPEDIDO_UND\n"
      "  FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

void FormataItensSemLeitorLurvane(data::TDataSet& q) {
  for (const char* c : {"PESO_BRUTO", "PESO_EXPEDIDO", "PESO_EMBALAGEM"})
    if (data::TField* f = q.FindField(c)) f->SetDisplayFormat(",0.000");
  if (data::TField* f = q.FindField("QUANTIDADE_EXPEDIDA")) f->SetDisplayFormat(",0");
  // Kilos with their decimals, units without.
  if (data::TField* f = q.FindField("QUANTIDADE_PEDIDO")) f->SetDisplayFormat(",0.###");
  for (const char* c : {"QUANTIDADE_PEDIDO_PESO", "QUANTIDADE_EXPEDIDO_PESO"})
    if (data::TField* f = q.FindField(c)) f->SetDisplayFormat(",0.000");
  if (data::TField* f = q.FindField("QUANTIDADE_PEDIDO_UND")) f->SetDisplayFormat(",0");
  if (data::TField* f = q.FindField("QUANTIDADE_EXPEDIDO_UND")) f->SetDisplayFormat(",0.00");
}

TPesosSemLeitor PesosSemLeitor(double pesoBruto, double quantidade, double pesoEmbalagem) {
  if (pesoBruto == 0) return {quantidade, quantidade};
  return {pesoBruto - pesoEmbalagem, pesoBruto};
}

void GravaItemSemLeitor(const rtl::Variant& item, double pesoBruto, double quantidade) {
  data::TQuery embalagem(&Database1());
  embalagem.SetSQLText(
      "SELECT NVL(:QUANTIDADE * E.PESO, 0) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "  LEFT JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = P.ID_EMBALAGEM\n"
      " WHERE I.SEQUENCIAL_ITEM_PEDIDO = :ITEM");
  embalagem.ParamByName("QUANTIDADE")->SetAsFloat(quantidade);
  embalagem.ParamByName("ITEM")->SetValue(item);
  embalagem.Open();
  const double peso = embalagem.IsEmpty() ? 0 : embalagem.Fields()[0]->AsFloat();
  const TPesosSemLeitor p = PesosSemLeitor(pesoBruto, quantidade, peso);
  data::TQuery upd(&Database1());
  upd.SetSQLText(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = :LIQUIDO,\n"
      "       QUANTIDADE_EXPEDIDO = :QUANTIDADE, QUANTIDADE_FATURAR = :QUANTIDADE,\n"
      "       QUANTIDADE_PESO_BRUTO = :BRUTO\n"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM");
  upd.ParamByName("LIQUIDO")->SetAsFloat(p.Liquido);
  upd.ParamByName("QUANTIDADE")->SetAsFloat(quantidade);
  upd.ParamByName("BRUTO")->SetAsFloat(p.Bruto);
  upd.ParamByName("ITEM")->SetValue(item);
  upd.ExecSQL();
}

void AtualizaExpedicaoPedido(const rtl::Variant& romaneio, const rtl::Variant& pedido) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT count(1) total,\n"
                           "sum(decode(v.expedido, 1, 1, 0)) total_expedido\n"
                           "FROM (") +
               kSqlSemLeitorLurvane + ") v\nWHERE v.sequencial_pedido = :sequencial_pedido");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(romaneio);
  q.ParamByName("sequencial_pedido")->SetAsFloat(pedido.AsFloat());
  q.Open();
  const bool pendente =
      q.FieldByName("TOTAL")->AsFloat() >
      (q.FieldByName("TOTAL_EXPEDIDO")->IsNull() ? 0 : q.FieldByName("TOTAL_EXPEDIDO")->AsFloat());
  data::TQuery upd(&Database1());
  upd.SetSQLText("UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = :E WHERE SEQUENCIAL_PEDIDO = :P");
  upd.ParamByName("E")->SetAsInteger(pendente ? 0 : 1);
  upd.ParamByName("P")->SetValue(pedido);
  upd.ExecSQL();
}
