#include "orders/entry/CreditoCliente.h"

#include "frame/DataModuleLibrary.h"

namespace {

// The unit an item is measured in: the product's weight unit, else its unit.
#define ZELTA_UNIDADE_PRODUTO "NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)"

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

constexpr const char* kValorPedido =
    "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND " ZELTA_UNIDADE_PRODUTO
    " = 'KG'\n"
    "       THEN NVL(I.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0) * NVL(I.VALOR_UNITARIO, 0)\n"
    "     ELSE NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0) END";

// The columns both sources take from the client row C itself.
constexpr const char* kColunasCliente =
    "UPPER(TRIM(REPLACE(REPLACE(REPLACE(C.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', '')))\n"
    "         INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA, C.CODIGO_CLIENTE,\n"
    "       C.FORMA_ANALISE_CREDITO,\n"
    "       (SELECT S.DESCRICAO FROM ZELTA_FIN.SITUACAO_CLIENTE S\n"
    "         WHERE S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE)\n"
    "         DESCRICAO_SITUACAO,\n"
    "       SUBSTR(ZELTA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(:DATA_ENTREGA,\n"
    "         :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_EMPRESA), 1, 100) VENCIMENTOS,\n"
    "       NVL(C.BLOQUEIO_LIMITE, 0) BLOQUEIO_LIMITE_CLIENTE,\n"
    "       NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,\n"
    "       NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM ZELTA_FIN.CLIENTE M\n"
    "             WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,\n"
    "       NVL((SELECT CP.TOLERANCIA FROM ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "             WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0)\n"
    "         TOLERANCIA,\n";

}  // namespace

std::string SqlValorFechamentoItem() {
  return kValorFechamento;
}

std::string SqlValorPedidoItem() {
  return kValorPedido;
}

std::string SqlCreditoCliente() {
  return std::string(
             "SELECT X.*,\n"
             "       X.VALOR_CREDITO_TOTAL * X.TOLERANCIA / 100 VALOR_TOLERANCIA_CTG,\n"
             "       X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PEDIDOS_PENDENTES\n"
             "         VALOR_DEBITO_TOTAL,\n"
             "       X.VALOR_CREDITO_TOTAL + X.VALOR_CREDITO_TOTAL * X.TOLERANCIA / 100\n"
             "         - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PEDIDOS_PENDENTES\n"
             "         VALOR_DISPONIVEL,\n"
             "       X.VALOR_CREDITO_TOTAL + X.VALOR_CREDITO_TOTAL * X.TOLERANCIA / 100\n"
             "         - X.VALOR_DEBITO_FINANCEIRO - X.VALOR_DEBITO_PED_EXIBICAO\n"
             "         VALOR_DISPONIVEL_EXIBICAO,\n"
             "       ' ' OBSERVACAO_ATUALIZACAO, 1 SITUACAO_ATUALIZACAO\n"
             "  FROM (\n"
             // The pending orders are asked for once; the shown debt is the same figure.
             "SELECT Y.*, Y.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DEBITO_PED_EXIBICAO\n"
             "  FROM (\n"
             // The client's one row, read as it stands (NO_MERGE): merged into the selects
             // above, each function would be called again for each use of its column.
             "SELECT /*+ NO_MERGE */ ") +
         kColunasCliente +
         // The functions take the bound client, the row's own: on a server a call on a column
         // first reads the column's values in a statement of its own.
         "       NVL(ZELTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(:CODIGO_CLIENTE), 0)\n"
         "         VALOR_CREDITO_TOTAL,\n"
         "       NVL(ZELTA_FIN.PKG_CLIENTE.VALOR_DEBITO(:CODIGO_CLIENTE), 0)\n"
         "         VALOR_DEBITO_FINANCEIRO,\n"
         "       NVL(ZELTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(:CODIGO_CLIENTE, 0, 0), 0)\n"
         "         VALOR_DEBITO_PEDIDOS_PENDENTES\n"
         "  FROM ZELTA_FIN.CLIENTE C\n"
         " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) Y) X";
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
             "SELECT ") +
         kColunasCliente +
         "       NVL(H.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL,\n"
         "       NVL(H.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,\n"
         "       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
         "       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO,\n"
         "       NVL(H.VALOR_DEBITO_TOTAL, 0) DEBITO_TOTAL_HISTORICO,\n"
         "       NVL(H.VALOR_DISPONIVEL, 0) DISPONIVEL_HISTORICO,\n"
         "       CASE WHEN H.CODIGO_CLIENTE IS NULL THEN 'LIMITE DESATUALIZADO!!!'\n"
         "            ELSE H.OBSERVACAO_ATUALIZACAO END OBSERVACAO_ATUALIZACAO,\n"
         "       NVL(H.SITUACAO_ATUALIZACAO, 0) SITUACAO_ATUALIZACAO,\n"
         "       NVL((SELECT SUM(CASE WHEN I.EXPEDIDO = 1 THEN " +
         kValorFechamento + " ELSE " + kValorPedido +
         " END)\n"
         "              FROM ZELTA_VEN.PEDIDO P\n"
         "              JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "              JOIN ZELTA_VEN.PRODUTO PR\n"
         "                ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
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

double LimitePedidoCliente(double limiteCliente, double limiteRede) {
  if (limiteCliente > 0) return limiteCliente;
  if (limiteCliente == 0 && limiteRede > 0) return limiteRede;
  return 0;
}

bool UltrapassouLimitePedido(double limite, double totalPedido) {
  return limite > 0 && totalPedido > limite;
}

bool UltrapassouLimiteDia(double limite, double outrosPedidosDia, double valorPedido,
                          double pendente) {
  return limite > 0 && outrosPedidosDia + valorPedido + pendente > limite;
}

double ValorPedidosDia(const rtl::Variant& cliente, const rtl::Variant& pedido,
                       rtl::TDateTime emissao, bool rede) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT NVL(SUM(ROUND(CASE WHEN I.EXPEDIDO = 1 THEN ") +
               kValorFechamento + " ELSE " + kValorPedido +
               " END, 2)), 0)\n"
               "  FROM ZELTA_VEN.PEDIDO P\n"
               "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
               " WHERE (P.CODIGO_CLIENTE = :P_CODIGO_CLIENTE\n"
               // The network: the branches of the client's head office and the head office.
               "        OR (:LIMITE_REDE > 0 AND P.CODIGO_CLIENTE IN\n"
               "            (SELECT R.CODIGO_CLIENTE FROM ZELTA_FIN.CLIENTE R,\n"
               "                    ZELTA_FIN.CLIENTE C\n"
               "              WHERE C.CODIGO_CLIENTE = :P_CODIGO_CLIENTE\n"
               "                AND ((R.CGC_MATRIZ = C.CGC_MATRIZ AND R.CGC <> C.CGC_MATRIZ)\n"
               "                     OR R.CGC = C.CGC_MATRIZ))))\n"
               "   AND P.SEQUENCIAL_PEDIDO <> :P_SEQUENCIAL_PEDIDO\n"
               "   AND P.DATA_EMISSAO >= :P_DATA_EMISSAO AND P.DATA_EMISSAO < :P_DIA_SEGUINTE\n"
               "   AND NVL(P.SITUACAO, 'A') <> 'C'");
  q.ParamByName("P_CODIGO_CLIENTE")->SetValue(cliente);
  q.ParamByName("LIMITE_REDE")->SetAsInteger(rede ? 1 : 0);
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
      bool atualizou = false;
      data::EmPasso(db, [&] {
        data::TStoredProc proc(&db);
        proc.SetStoredProcName("ZELTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE");
        proc.Params()
            .CreateParam(data::ftFloat, "P_CODIGO_CLIENTE", data::ptInput)
            ->SetValue(cliente);
        proc.Params()
            .CreateParam(data::ftFloat, "P_EMPRESA_LOCAL", data::ptInput)
            ->SetValue(empresa);
        proc.Params().CreateParam(data::ftFloat, "P_ATUALIZOU", data::ptOutput);
        proc.ExecProc();
        atualizou = proc.ParamByName("P_ATUALIZOU")->AsInteger() == 1;
      });
      if (atualizou) return true;
    } catch (const std::exception&) {
      // The history stays as it is; the next attempt may find the database free.
      if (espera) espera();
    }
  }
  return false;
}
