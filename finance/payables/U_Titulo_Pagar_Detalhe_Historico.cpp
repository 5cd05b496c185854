// What the payable detail only shows: the payee tab, the payment history with its totals per
// currency and its printout, cancelled electronic payments and write-offs, the approval events
// and the documents the title is tied to (inbound invoices, advance compensation, conversion,
// advances used to pay it) and the exchange quote.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/print/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

double NumeroDe(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

// The movement's bank, branch and account, 0 where missing; m is the movement's alias.
std::string ContaMovimento(const std::string& m) {
  return "  LEFT JOIN ZELTA_FIN.CONTA_CORRENTE CC" + m + " ON CC" + m +
         ".SEQUENCIAL_CONTA_CORRENTE = " + m +
         ".SEQUENCIAL_CONTA_CORRENTE\n"
         "  LEFT JOIN ZELTA_FIN.AGENCIA AG" +
         m + " ON AG" + m + ".SEQUENCIAL_AGENCIA = CC" + m + ".SEQUENCIAL_AGENCIA\n";
}
std::string ColunasConta(const std::string& m) {
  return "NVL(AG" + m + ".CODIGO_BANCO, 0) CODIGO_BANCO, NVL(AG" + m +
         ".NUMERO_AGENCIA, '0') CODIGO_AGENCIA, NVL(CC" + m +
         ".NUMERO_CONTA, '0') NUMERO_CONTA, CASE WHEN " + m +
         ".SEQUENCIAL_MOVIMENTO_BANCARIO IS NULL THEN NULL ELSE '(' || " + m + ".ESPECIE || ') ' || " +
         m + ".DOCUMENTO END DOCUMENTO";
}

// Payments, invoice payments (approved and awaiting approval), reversed payments and their
// reversals. "/*FILTRO*/" takes the condition that leaves out payments of a payment modality.
std::string SqlBaixa() {
  const std::string fatura =
      "       '(' || ET.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO DOCUMENTO,\n"
      "       NVL(PF.JUROS, 0) ACRESCIMOS, NVL(PF.DESCONTO, 0) DESCONTOS,\n"
      "       NVL(PF.VALOR, 0) + NVL(PF.JUROS, 0) - NVL(PF.DESCONTO, 0) VALOR_LIQUIDO,"
      " PF.VALOR VALOR_BRUTO, T.DESCONTO_DIARIO, '' CONCILIADO,\n"
      "       CASE WHEN T.CODIGO_INDICE = (SELECT MAX(MOEDA_ESTRANGEIRA1) FROM ZELTA.CONFIG_ZELTA)"
      " THEN T.CODIGO_INDICE ELSE (SELECT MAX(MOEDA_NACIONAL) FROM ZELTA.CONFIG_ZELTA) END MOEDA,\n"
      "       NULL VALOR_COTACAO, ";
  std::string s =
      "SELECT H.*, I.CIFRA\n"
      "  FROM (\n"
      // Payments.
      "SELECT 0 ESTORNO, 'Aprovado' SITUACAO, P.DATA_PAGAMENTO DATA, P.CODIGO_TIPO_BAIXA,\n"
      "       NVL(P.USUARIO, M.USUARIO) USUARIO, NVL(P.DATA_CRIACAO, M.DATA_CRIACAO) DATA_CRIACAO,\n"
      "       " +
      ColunasConta("M") +
      ",\n"
      "       NVL(P.JUROS, 0) + NVL(P.MULTA, 0) ACRESCIMOS, NVL(P.DESCONTO, 0) + NVL(P.ABATIMENTO, 0)"
      " DESCONTOS,\n"
      "       NVL(P.VALOR, 0) + NVL(P.JUROS, 0) + NVL(P.MULTA, 0) - NVL(P.DESCONTO, 0)"
      " - NVL(P.ABATIMENTO, 0) VALOR_LIQUIDO, P.VALOR VALOR_BRUTO, T.DESCONTO_DIARIO,\n"
      "       DECODE(M.SITUACAO, 'C', '*', '') CONCILIADO, NVL(P.MOEDA_PAGAMENTO, T.CODIGO_INDICE) MOEDA,\n"
      "       P.VALOR_COTACAO, P.OBSERVACAO, NULL ORIGEM_LANCAMENTO, NULL DESCRICAO_ORIGEM_LANCAMENTO\n"
      "  FROM ZELTA_FIN.PAGAMENTO_TITULO P\n"
      "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
      "  LEFT JOIN ZELTA_FIN.MOVIMENTO_BANCARIO M"
      " ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n" +
      ContaMovimento("M") +
      " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial /*FILTRO*/\n"
      "UNION ALL\n"
      // Invoice payments.
      "SELECT 0, 'Aprovado', PF.DATA, PF.CODIGO_TIPO_BAIXA, PF.USUARIO, PF.DATA_CRIACAO, 0, '0', '0',\n" +
      fatura +
      "PF.OBSERVACAO, PF.ORIGEM_LANCAMENTO,\n"
      "       DECODE(PF.ORIGEM_LANCAMENTO, 'LTR', 'Receber', 'Pagar')\n"
      "  FROM ZELTA_FIN.PAGAMENTO_FATURA PF\n"
      "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR\n"
      "  LEFT JOIN ZELTA_FIN.ESPECIE_TITULO ET"
      " ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      " WHERE PF.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
      "UNION ALL\n"
      "SELECT 0, 'Aguardando Aprovação', PF.DATA, PF.CODIGO_TIPO_BAIXA, PF.USUARIO, PF.DATA_CRIACAO,"
      " 0, '0', '0',\n" +
      fatura +
      "NULL, PF.ORIGEM_LANCAMENTO, 'Pagar'\n"
      "  FROM ZELTA_GER.PAGAMENTO_FATURA_WF PF\n"
      "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR\n"
      "  LEFT JOIN ZELTA_FIN.ESPECIE_TITULO ET"
      " ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      " WHERE PF.SEQUENCIAL_TITULO_PAGAR = :sequencial AND PF.SITUACAO = 'P'\n";
  // A reversed payment at its movement's date, and the reversal at its own.
  for (const auto& [estorno, movimento, data, usuario, criacao] :
       {std::tuple{"0", "ID_MOVIMENTO_ESTORNADO", "M.DATA", "M.USUARIO", "M.DATA_CRIACAO"},
        std::tuple{"1", "ID_MOVIMENTO_GERADO", "EP.DATA", "EP.USUARIO_CRIACAO", "EP.DATA_CRIACAO"}})
    s += std::string("UNION ALL\n") + "SELECT " + estorno + ", 'Aprovado', " + data +
         ", EPT.CODIGO_TIPO_BAIXA, " + usuario + ", " + criacao + ",\n       " +
         ColunasConta("M") +
         ",\n"
         "       NVL(EPT.JUROS, 0) + NVL(EPT.MULTA, 0), NVL(EPT.DESCONTO, 0) + NVL(EPT.ABATIMENTO, 0),\n"
         "       NVL(EPT.VALOR, 0) + NVL(EPT.JUROS, 0) + NVL(EPT.MULTA, 0) - NVL(EPT.DESCONTO, 0)"
         " - NVL(EPT.ABATIMENTO, 0), EPT.VALOR, T.DESCONTO_DIARIO, '',"
         " NVL(EPT.MOEDA_PAGAMENTO, T.CODIGO_INDICE), NULL, NULL, NULL, NULL\n"
         "  FROM ZELTA_FIN.ESTORNO_PAGAMENTO_TITULO EPT\n"
         "  JOIN ZELTA_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO\n"
         "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR\n"
         "  LEFT JOIN ZELTA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP." +
         movimento + "\n" + ContaMovimento("M") +
         " WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial\n";
  s +=
      "       ) H\n"
      "  LEFT JOIN ZELTA_FIN.INDICE I ON I.CODIGO_INDICE = H.MOEDA\n"
      " ORDER BY H.DATA, H.DATA_CRIACAO, H.ESTORNO, H.DOCUMENTO, H.VALOR_BRUTO";
  return s;
}

// What is still open of the title at :HOJE, the same on every row of the history: in the
// title's currency converted at the day's rate for a foreign title.
const char* const kSqlAberto =
    "SELECT CASE WHEN T.CODIGO_INDICE <> NVL(CFG.MOEDA_NACIONAL, T.CODIGO_INDICE)"
    " THEN (T.VALOR - ROUND(ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR,"
    " :HOJE) + 0, 2)) * (ZELTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) + 0)"
    " ELSE ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) + 0 END"
    " VALOR_ABERTO"
    "  FROM ZELTA_FIN.TITULO_PAGAR T"
    "  LEFT JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL FROM ZELTA.CONFIG_ZELTA) CFG ON 1 = 1"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial";

// The first and second foreign currencies the title was paid in.
const char* const kSqlMoedasPagamento =
    "SELECT DISTINCT P.MOEDA_PAGAMENTO FROM ZELTA_FIN.PAGAMENTO_TITULO P"
    " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial AND P.MOEDA_PAGAMENTO IS NOT NULL"
    "   AND P.MOEDA_PAGAMENTO <> NVL((SELECT MAX(MOEDA_NACIONAL) FROM ZELTA.CONFIG_ZELTA), -1)"
    " ORDER BY P.MOEDA_PAGAMENTO";

// The advance's compensation, one line per advance value: what each source compensated or
// reimbursed. Only payments made with the advance count whatever the title is; every other
// source needs an advance that was not rejected, has a distribution row with an existing ledger
// item (the occurrence, any distribution row) and is not a trip advance.
std::string SqlCompensacaoAdiantamento() {
  const std::string titulo =
      "  FROM ZELTA_FIN.TITULO_PAGAR T\n";
  const std::string adiantamento =
      " WHERE T.SEQUENCIAL_TITULO_PAGAR = :Chave AND T.ORIGEM = 'A'"
      " AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'\n"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ADIANTAMENTO_VIAGEM AV"
      " WHERE AV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n";
  const std::string distribuido =
      adiantamento +
      "   AND EXISTS (SELECT 1 FROM ZELTA_FIN.CUSTO_TITULO_PAGAR C JOIN ZELTA_GER.EMPENHO E"
      " ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"
      " WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n";
  const std::string pagoPorVencimentos =
      "(SELECT NVL(SUM(V.VALOR_PAGO), 0) FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
      " WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)";
  return
      "SELECT X.VALOR_ADIANTAMENTO, SUM(X.COMPENSADO) T_COMPENSADO, SUM(X.RESARCIDO) T_RESARCIDO,"
      " X.VALOR_ADIANTAMENTO - SUM(X.COMPENSADO) - SUM(X.RESARCIDO) SALDO\n"
      "  FROM (\n"
      // Reimbursements: what the refunding receivables were paid, against the advance's own
      // value as its supplier-advance row holds it.
      "SELECT 'TITULOS RESARCIDOS' FONTE, AF.VALOR_ADIANTAMENTO, 0 COMPENSADO,"
      " TR.VALOR - ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER)"
      " RESARCIDO\n" +
      titulo +
      "  JOIN ZELTA_FIN.ADIANTAMENTO_FORNECEDOR AF"
      " ON AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "  JOIN ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO AR"
      " ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR\n"
      "  JOIN ZELTA_FIN.TITULO_RECEBER TR"
      " ON TR.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER\n" +
      distribuido +
      "UNION ALL\n"
      // Due dates of invoices the advance paid.
      "SELECT 'COMPENSADOS', T.VALOR, V.VALOR_PAGO, 0\n" + titulo +
      "  JOIN ZELTA_MAT.VENCIMENTOS_NOTA V"
      " ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n" +
      distribuido +
      "UNION ALL\n"
      // An occurrence of the company's advance type settles what the due dates left.
      "SELECT 'COMPENSADO COM OCORRENCIA', T.VALOR, T.VALOR - " + pagoPorVencimentos + ", 0\n" +
      titulo + adiantamento +
      "   AND EXISTS (SELECT 1 FROM ZELTA_FIN.CUSTO_TITULO_PAGAR C"
      " WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_FIN.HISTORICO_OCORRENCIA H JOIN ZELTA_FIN.PARAMETROS P"
      " ON P.OCORRENCIA_ADIANTAMENTO = H.ID_OCORRENCIA_PAGAR"
      " WHERE H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
      " AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA)\n"
      "UNION ALL\n"
      // Its one invoice without due dates, up to the advance.
      "SELECT 'COMPENSADOS COM UMA NOTA', T.VALOR, LEAST(N.VALOR_TOTAL, T.VALOR), 0\n" + titulo +
      "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n" +
      distribuido +
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
      " WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
      "UNION ALL\n"
      // Titles paid with the advance.
      "SELECT 'COMPENSADOS TIPO BAIXA', T.VALOR, PA.VALOR_PAGO, 0\n" + titulo +
      "  JOIN ZELTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA"
      " ON PA.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR\n"
      " WHERE T.SEQUENCIAL_TITULO_PAGAR = :Chave\n"
      "UNION ALL\n"
      // Neither an invoice nor a reimbursement: the advance stands whole.
      "SELECT 'SEM COMPENSACAO', T.VALOR, 0, 0\n" + titulo + distribuido +
      "   AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL AND NOT EXISTS (SELECT 1"
      " FROM ZELTA_FIN.ADIANTAMENTO_FORNECEDOR AF JOIN ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO AR"
      " ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR"
      " WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
      "       ) X\n"
      " GROUP BY X.VALOR_ADIANTAMENTO\n"
      " ORDER BY X.VALOR_ADIANTAMENTO";
}

TDBGrid* Grade(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds, int x, int y,
               int w, int h) {
  auto* g = new TDBGrid(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetBounds(x, y, w, h);
  g->SetReadOnly(true);
  g->SetDataSource(ds);
  return g;
}

data::TDataSource* Fonte(TForm* dono, const char* nome, data::TQuery* q) {
  auto* ds = Own<data::TDataSource>(dono, nome, "TDataSource");
  ds->SetDataSet(q);
  return ds;
}

}  // namespace

// ------------------------------------------------------------------------------ queries

void TF_Titulo_Pagar_Detalhe::MontaConsultas() {
  auto consulta = [this](const char* nome, const std::string& sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_Baixa = consulta("Q_Baixa", SqlBaixa());
  Q_Baixa->ParamByName("sequencial")->SetDataType(data::ftFloat);
  Q_Baixa->AfterOpen = [](data::TDataSet& d) {
    for (const char* f : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO"})
      d.FieldByName(f)->SetDisplayFormat("##,###,##0.00");
  };
  Q_Resumo = consulta("Q_Resumo", "SELECT 1 FROM DUAL");
  Q_Cifras = consulta("Q_Cifras", "SELECT 1 FROM DUAL");
  Q_HistoricoCancelamentoPagFor = consulta(
      "Q_HistoricoCancelamentoPagFor",
      "SELECT H.SEQUENCIAL_PAGAMENTO, PE.NUMERO_PAGAMENTO, PE.DATA_PAGAMENTO,"
      " M.MODALIDADE_PAGAMENTO,"
      " DECODE(H.RETORNO, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado') RETORNO,"
      " CASE WHEN H.DATA_BAIXA < TO_DATE('01/01/1900', 'DD/MM/YYYY') THEN NULL ELSE H.DATA_BAIXA END"
      " DATA_BAIXA, H.USUARIO_CANCELAMENTO, H.DATA_CANCELAMENTO"
      "  FROM ZELTA_FIN.HISTORICO_CANCELAMENTO_PAGFOR H"
      "  LEFT JOIN ZELTA_FIN.PAGAMENTO_ELETRONICO PE ON PE.SEQUENCIAL_PAGAMENTO = H.SEQUENCIAL_PAGAMENTO"
      "  LEFT JOIN ZELTA_FIN.TITULO_PAGAR_MODALIDADE M"
      "    ON M.ID_TITULO_PAGAR_MODALIDADE = H.ID_TITULO_PAGAR_MODALIDADE"
      " WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial ORDER BY H.DATA_CANCELAMENTO DESC");
  Q_HistoricoCancelamento = consulta(
      "Q_HistoricoCancelamento",
      "SELECT DATA_CRIACAO, USUARIO, DATA, VALOR FROM ZELTA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA"
      " WHERE TIPO = 'P' AND ID_DOCUMENTO = :sequencial_titulo ORDER BY DATA_CRIACAO DESC");
  Q_HistoricoAprovacao = consulta(
      "Q_HistoricoAprovacao",
      "SELECT * FROM (SELECT 'Criação' TIPO, T.USUARIO_CRIACAO USUARIO, T.DATA_CRIACAO DATA,"
      " 1 ORDEM, 0 ID FROM ZELTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial"
      " UNION ALL"
      " SELECT DECODE(A.TIPO, 'V', 'Visto', 'A', 'Aprovação', 'R', 'Redirecionada', 'N',"
      " 'Não Aprovado', 'Pendente'), A.USUARIO, A.DATA, 2, A.ID_TITULO_PAGAR_APROVACAO"
      "  FROM ZELTA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = :sequencial) X"
      " ORDER BY X.ORDEM, X.ID, X.DATA");
  Q_Parametros = consulta(
      "Q_Parametros",
      "SELECT MAX(NVL(QTDE_APROVACAO_FINANCEIRA, 1)) QTDE FROM ZELTA_FIN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :EMPRESA OR :EMPRESA IS NULL");
  Q_Parametros->ParamByName("EMPRESA")->SetDataType(data::ftFloat);
  Q_Cotacao = consulta(
      "Q_Cotacao",
      "SELECT CASE WHEN :ORIGEM = 'T' THEN :VALOR ELSE ZELTA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)"
      " + 0 END VALOR_CAMBIO, ZELTA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) + 0 COTACAO_HOJE FROM DUAL");
  Q_Cotacao->ParamByName("ORIGEM")->SetDataType(data::ftString);
  Q_Cotacao->ParamByName("VALOR")->SetDataType(data::ftFloat);
  Q_Cotacao->ParamByName("CODIGO_INDICE")->SetDataType(data::ftFloat);
  Q_Cotacao->ParamByName("HOJE")->SetDataType(data::ftDateTime);
  Q_Cotacao->AfterOpen = [](data::TDataSet& d) {
    for (const char* f : {"VALOR_CAMBIO", "COTACAO_HOJE"}) d.FieldByName(f)->SetDisplayFormat(",0.00");
  };
  Q_NotaEntrada = consulta(
      "Q_NotaEntrada",
      // The title's own invoice, when it has no due dates.
      "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,"
      " N.DATA_EMISSAO, CN.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || CN.DESCRICAO CATEGORIA,"
      " N.VALOR_TOTAL, N.VALOR_TOTAL VALOR_PAGO,"
      " CASE WHEN T.ORIGEM = 'A' THEN T.VALOR ELSE 0 END ADIANTAMENTO,"
      " SUBSTR(ZELTA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_"
      "ENTRADA),"
      " 1, 250) ORDEM_COMPRA"
      "  FROM ZELTA_FIN.TITULO_PAGAR T JOIN ZELTA_MAT.NOTA_ENTRADA N"
      "    ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"
      "  LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CN"
      "    ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
      " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND NOT EXISTS (SELECT 1"
      "   FROM ZELTA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = "
      "N.SEQUENCIAL_NOTA_ENTRADA)"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_PEC.ACERTO_FORMA_PAGAMENTO AF"
      "  WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
      " UNION ALL"
      // Invoices paid through due dates of this title.
      " SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,"
      " N.DATA_EMISSAO, CN.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || CN.DESCRICAO, N.VALOR_TOTAL,"
      " V.VALOR_PAGO, (SELECT NVL(SUM(V2.VALOR_PAGO), 0) FROM ZELTA_MAT.VENCIMENTOS_NOTA V2"
      "   JOIN ZELTA_FIN.TITULO_PAGAR TA ON TA.SEQUENCIAL_TITULO_PAGAR = V2.SEQUENCIAL_TITULO_PAGAR"
      "  WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND TA.ORIGEM = 'A'),"
      " SUBSTR(ZELTA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_"
      "ENTRADA),"
      " 1, 250)"
      "  FROM ZELTA_MAT.VENCIMENTOS_NOTA V JOIN ZELTA_MAT.NOTA_ENTRADA N"
      "    ON N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA"
      "  LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CN"
      "    ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
      " WHERE V.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND NOT EXISTS (SELECT 1"
      "   FROM ZELTA_PEC.ACERTO_FORMA_PAGAMENTO AF"
      "  WHERE AF.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR)"
      " UNION ALL"
      // A payment form of cattle settlements: the settlements' invoices, each carrying the
      // settlement's advance, and the purchase order with the settlement's date.
      " SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,"
      " N.DATA_EMISSAO, CN.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || CN.DESCRICAO, N.VALOR_TOTAL,"
      " N.VALOR_TOTAL, NVL(AV.VALOR_ADIANTAMENTO, 0),"
      " A.ID_ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(A.DATA, 'DD/MM/YYYY')"
      "  FROM ZELTA_PEC.ACERTO A JOIN ZELTA_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = "
      "A.ID_ACERTO"
      "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"
      "  LEFT JOIN ZELTA_PEC.ACERTO_VALOR AV ON AV.ID_ACERTO = A.ID_ACERTO"
      "  LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CN"
      "    ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
      " WHERE A.ID_ACERTO IN (SELECT AF.ID_ACERTO FROM ZELTA_PEC.ACERTO_FORMA_PAGAMENTO AF"
      "  WHERE AF.SEQUENCIAL_TITULO_PAGAR = :CHAVE)");
  Q_NotaEntrada->ParamByName("CHAVE")->SetDataType(data::ftFloat);
  Q_NotaEntrada->AfterOpen = [this](data::TDataSet& d) {
    for (const char* f : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
      d.FieldByName(f)->SetDisplayFormat(",0.00");
    if (b_Anexos) b_Anexos->SetEnabled(!d.IsEmpty());
  };
  Q_Total_ = consulta("Q_Total", SqlCompensacaoAdiantamento());
  Q_Total_->ParamByName("Chave")->SetDataType(data::ftFloat);
  Q_Total_->AfterOpen = [](data::TDataSet& d) {
    for (const char* f : {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"})
      d.FieldByName(f)->SetDisplayFormat("##,###,##0.00");
  };
  Q_TipoBaixa = consulta(
      "Q_TipoBaixa",
      "SELECT T.SEQUENCIAL_TITULO_PAGAR CHAVE, T.NUMERO_TITULO, F.RAZAO_SOCIAL FORNECEDOR,"
      " PA.DATA_BAIXA, PA.VALOR_PAGO FROM ZELTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA"
      "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_PAGAR"
      "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
      " WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE");
  Q_TipoBaixa->ParamByName("CHAVE")->SetDataType(data::ftFloat);
  Q_TipoBaixa->AfterOpen = [](data::TDataSet& d) { d.FieldByName("VALOR_PAGO")->SetDisplayFormat(",0.00"); };
  // The first conversion the title takes part in, as origin or destination.
  const std::string conversao =
      "(SELECT MIN(I.SEQUENCIAL_CONVERSAO) FROM ZELTA_FIN.ITEM_CONVERSAO_PAGAR I"
      " WHERE I.SEQUENCIAL_TITULO_ORIGEM = :CHAVE OR I.SEQUENCIAL_TITULO_DESTINO = :CHAVE)";
  const std::string colunas =
      "T.CODIGO_EMPRESA_LOCAL LOCAL, T.CODIGO_EMPRESA EMPRESA, T.SEQUENCIAL_TITULO_PAGAR CHAVE,"
      " E.CODIGO_ESPECIE ESP, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, ";
  Q_ConversaoOrigem = consulta(
      "Q_ConversaoOrigem",
      "SELECT " + colunas + "I.VALOR FROM ZELTA_FIN.ITEM_CONVERSAO_PAGAR I"
      "  JOIN ZELTA_FIN.CONVERSAO_TITULO_PAGAR C ON C.SEQUENCIAL_CONVERSAO = I.SEQUENCIAL_CONVERSAO"
      "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_ORIGEM"
      "   AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
      "  LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
      " WHERE I.SEQUENCIAL_CONVERSAO = " + conversao);
  Q_ConversaoDestino = consulta(
      "Q_ConversaoDestino",
      "SELECT DISTINCT " + colunas + "T.VALOR, C.SEQUENCIAL_CONVERSAO, C.DATA DATA_CONVERSAO"
      "  FROM ZELTA_FIN.ITEM_CONVERSAO_PAGAR I"
      "  JOIN ZELTA_FIN.CONVERSAO_TITULO_PAGAR C ON C.SEQUENCIAL_CONVERSAO = I.SEQUENCIAL_CONVERSAO"
      "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_DESTINO"
      "   AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
      "  LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
      " WHERE I.SEQUENCIAL_CONVERSAO = " + conversao);
  for (data::TQuery* q : {Q_ConversaoOrigem, Q_ConversaoDestino}) {
    q->ParamByName("CHAVE")->SetDataType(data::ftFloat);
    q->AfterOpen = [](data::TDataSet& d) { d.FieldByName("VALOR")->SetDisplayFormat(",0.00;-,0.00"); };
  }
  Q_TitulosAdiantamento = consulta(
      "Q_TitulosAdiantamento",
      "SELECT A.SEQUENCIAL_TITULO_PAGAR CHAVE, A.NUMERO_TITULO, A.VALOR VALOR_TITULO, PA.DATA_BAIXA,"
      " F.RAZAO_SOCIAL FORNECEDOR, PA.VALOR_PAGO FROM ZELTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA"
      "  JOIN ZELTA_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_ADIANTAMENTO"
      "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR"
      " WHERE PA.SEQUENCIAL_TITULO_PAGAR = :CHAVE");
  Q_TitulosAdiantamento->ParamByName("CHAVE")->SetDataType(data::ftFloat);
  Q_TitulosAdiantamento->AfterOpen = [](data::TDataSet& d) {
    for (const char* f : {"VALOR_TITULO", "VALOR_PAGO"}) d.FieldByName(f)->SetDisplayFormat(",0.00;-,0.00");
  };
  for (data::TQuery* q : {Q_HistoricoCancelamentoPagFor, Q_HistoricoAprovacao})
    q->ParamByName("sequencial")->SetDataType(data::ftFloat);
  Q_HistoricoCancelamento->ParamByName("sequencial_titulo")->SetDataType(data::ftFloat);
  Q_HistoricoCancelamento->AfterOpen = [](data::TDataSet& d) {
    d.FieldByName("VALOR")->SetDisplayFormat("##,###,##0.00");
  };
}

void TF_Titulo_Pagar_Detalhe::AbreConsultasDasAbas() {
  const rtl::Variant chave = Campo("SEQUENCIAL_TITULO_PAGAR");
  AbreHistoricoPagamento();
  AbreOcorrencias();
  AbreAnexos();
  AbreModalidades();
  Q_Cotacao->Close();
  Q_Cotacao->ParamByName("ORIGEM")->SetAsString(Txt("ORIGEM"));
  Q_Cotacao->ParamByName("VALOR")->SetAsFloat(Num("VALOR_CAMBIO"));
  Q_Cotacao->ParamByName("HOJE")->SetValue(Campo("DATA_EMISSAO"));
  Q_Cotacao->ParamByName("CODIGO_INDICE")->SetValue(Campo("CODIGO_INDICE"));
  Q_Cotacao->Open();
  AbreCusto();
  Q_HistoricoCancelamentoPagFor->Close();
  Q_HistoricoCancelamentoPagFor->ParamByName("sequencial")->SetValue(chave);
  Q_HistoricoCancelamentoPagFor->Open();
  TabPagFor->SetTabVisible(!Q_HistoricoCancelamentoPagFor->IsEmpty());
  Q_Parametros->Close();
  Q_Parametros->ParamByName("EMPRESA")->SetValue(Campo("CODIGO_EMPRESA"));
  Q_Parametros->Open();
  const double aprovacoes = Q_Parametros->IsEmpty() ? 1 : NumeroDe(Q_Parametros->Fields()[0]->Value());
  Q_HistoricoAprovacao->Close();
  Q_HistoricoAprovacao->ParamByName("sequencial")->SetValue(chave);
  Q_HistoricoAprovacao->Open();
  TabAprovacao->SetTabVisible(aprovacoes > 1);
  for (data::TQuery* q : {Q_NotaEntrada, Q_TipoBaixa, Q_ConversaoOrigem, Q_ConversaoDestino,
                          Q_TitulosAdiantamento}) {
    q->Close();
    q->ParamByName("CHAVE")->SetValue(chave);
    q->Open();
  }
}

// ------------------------------------------------------------------------------ payee tab

void TF_Titulo_Pagar_Detalhe::MontaFavorecido() {
  TTabSheet* p = TabFavorecido;
  controles::Rotulo(this, p, "Label_Favorecido", "Favorecido", 8, 11, 100);
  edtFavorecido = controles::Ligado<TDBEdit>(this, p, "edtFavorecido", DS_TituloPagar,
                                             "CODIGO_FAVORECIDO", 112, 8, 80);
  btnFavorecido = controles::Pesquisa(this, p, "btnFavorecido", 194, 8);
  controles::Rotulo(this, p, "Label_RazaoFavorecido", "Razão Social", 8, 41, 100);
  txtFavorecido = controles::Ligado<TDBText>(this, p, "txtFavorecido", DS_TituloPagar,
                                             "RAZAO_FAVORECIDO", 112, 41, 500, 16);
  lblCNPJ = controles::Rotulo(this, p, "lblCNPJ", "CNPJ", 8, 67, 100);
  txtCNPJ = controles::Ligado<TDBEdit>(this, p, "txtCNPJ", DS_TituloPagar, "CGC_FAVORECIDO", 112, 64,
                                       180);
  txtCNPJ->SetReadOnly(true);
  txtCNPJ->SetColor(clBtnFace);
  controles::Rotulo(this, p, "Label_BancoFav", "Banco", 8, 97, 100);
  txtBanco = controles::Ligado<TDBText>(this, p, "txtBanco", DS_TituloPagar, "BANCO_FAV", 112, 97,
                                        400, 16);
  controles::Rotulo(this, p, "Label_AgenciaFav", "Agência", 8, 123, 100);
  txtAgencia = controles::Ligado<TDBText>(this, p, "txtAgencia", DS_TituloPagar,
                                          "CODIGO_AGENCIA_FAV", 112, 123, 200, 16);
  controles::Rotulo(this, p, "Label_ContaFav", "Conta", 8, 149, 100);
  txtConta = controles::Ligado<TDBText>(this, p, "txtConta", DS_TituloPagar, "CONTA_CORRENTE_FAV",
                                        112, 149, 200, 16);
}

// ------------------------------------------------------------------------------ payment history

void TF_Titulo_Pagar_Detalhe::MontaHistorico() {
  TTabSheet* p = TabHistoricoPagamento;
  DS_Baixa = Fonte(this, "DS_Baixa", Q_Baixa);
  dbg_Baixa = Grade(this, p, "dbg_Baixa", DS_Baixa, 8, 40, 868, 250);
  for (auto [campo, titulo, largura] :
       {std::tuple{"CONCILIADO", "Conc.", 40}, {"DATA", "Data", 80}, {"CODIGO_TIPO_BAIXA", "Tipo", 50},
        {"CIFRA", "Moeda", 50}, {"VALOR_BRUTO", "Bruto", 90}, {"ACRESCIMOS", "Acréscimos", 90},
        {"DESCONTOS", "Descontos", 90}, {"VALOR_LIQUIDO", "Líquido", 90}, {"CODIGO_BANCO", "Banco", 50},
        {"CODIGO_AGENCIA", "Agência", 60}, {"NUMERO_CONTA", "Conta", 70}, {"DOCUMENTO", "Documento", 120},
        {"USUARIO", "Usuário", 80}, {"SITUACAO", "Situação", 130}})
    dbg_Baixa->AddColumn(campo, titulo, largura);
  // Reversals in red; the selected row of the focused grid in white.
  dbg_Baixa->OnDrawColumnCell = [this](TDBGrid* g, TColumn*, bool selecionada, TCellStyle& estilo) {
    if (selecionada && g->Focused()) {
      estilo.FontColor = clWhite;
      return;
    }
    estilo.FontColor = NumeroDe(Q_Baixa->FieldByName("ESTORNO")->Value()) == 1 ? clRed : clBlack;
  };
  b_Imprime = new TSpeedButton(this);
  b_Imprime->SetName("b_Imprime");
  b_Imprime->SetParent(p);
  b_Imprime->SetCaption("Im&prime");
  b_Imprime->SetHint("Imprime Histórico Pagamento");
  b_Imprime->SetShowHint(true);
  b_Imprime->SetBounds(8, 8, 90, 26);

  auto painel = [this, p](const char* nome, int x, int w) {
    auto* q = new TPanel(this);
    q->SetName(nome);
    q->SetParent(p);
    q->SetCaption("");
    q->SetBounds(x, 296, w, 128);
    return q;
  };
  pnlLegenda = painel("pnlLegenda", 8, 130);
  controles::Rotulo(this, pnlLegenda, "Label_Legenda", "Legenda", 8, 6, 110);
  controles::Rotulo(this, pnlLegenda, "Label_Liquidacao", "Liquidação", 8, 30, 110);
  auto* estorno = controles::Rotulo(this, pnlLegenda, "Label_Estorno", "Estorno", 8, 52, 110);
  TFont vermelho = estorno->Font();
  vermelho.Color = clRed;
  estorno->SetFont(vermelho);
  pnlNacional = painel("pnlNacional", 146, 330);
  lblMoedaNacional = controles::Rotulo(this, pnlNacional, "lblMoedaNacional", "Moeda Nacional", 8, 4, 300);
  auto linhaNacional = [this](const char* rotulo, const char* nome, int y) {
    controles::Rotulo(this, pnlNacional, std::string("L") + nome, rotulo, 8, y, 130);
  };
  linhaNacional("Original", "txtOriginal", 24);
  txtOriginal = controles::Rotulo(this, pnlNacional, "txtOriginal", "", 180, 24, 140);
  linhaNacional("Atualizado", "txtAtualizado", 42);
  txtAtualizado = controles::Rotulo(this, pnlNacional, "txtAtualizado", "", 180, 42, 140);
  lblLiquidadoNacional = controles::Rotulo(this, pnlNacional, "lblLiquidadoNacional", "Liquidado", 8, 60, 170);
  txtLiquidadoNacional = controles::Rotulo(this, pnlNacional, "txtLiquidadoNacional", "", 180, 60, 140);
  lblLiquidado1 = controles::Rotulo(this, pnlNacional, "lblLiquidado1", "Liquidado", 8, 78, 170);
  txtLiquidado1 = controles::Rotulo(this, pnlNacional, "txtLiquidado1", "", 180, 78, 140);
  lblLiquidado2 = controles::Rotulo(this, pnlNacional, "lblLiquidado2", "Liquidado", 8, 96, 170);
  txtLiquidado2 = controles::Rotulo(this, pnlNacional, "txtLiquidado2", "", 180, 96, 140);
  lblEmAberto = controles::Rotulo(this, pnlNacional, "lblEmAberto", "Em Aberto", 8, 114 - 4, 170);
  txtEmAberto = controles::Rotulo(this, pnlNacional, "txtEmAberto", "", 180, 110, 140);
  pnlCotacao = painel("pnlCotacao", 484, 170);
  controles::Rotulo(this, pnlCotacao, "Label_Cotacao", "Cotação", 8, 4, 150);
  controles::Ligado<TDBText>(this, pnlCotacao, "txtValorCambio", DS_TituloPagar, "VALOR_CAMBIO", 8,
                             28, 150, 16);
  controles::Ligado<TDBText>(this, pnlCotacao, "txtCotacaoHoje", DS_TituloPagar, "COTACAO_HOJE", 8,
                             50, 150, 16);
  pnlEstrangeira = painel("pnlEstrangeira", 662, 214);
  lblMoedaEstrangeira = controles::Rotulo(this, pnlEstrangeira, "lblMoedaEstrangeira", "U$", 8, 4, 190);
  controles::Ligado<TDBText>(this, pnlEstrangeira, "txtValorTotal", DS_TituloPagar, "VALOR_TOTAL",
                             8, 28, 190, 16);
  controles::Ligado<TDBText>(this, pnlEstrangeira, "txtAtualizadoDolar", DS_TituloPagar,
                             "VALOR_ATUALIZADO_DOLAR", 8, 50, 190, 16);
  controles::Ligado<TDBText>(this, pnlEstrangeira, "txtLiquidoDolar", DS_TituloPagar,
                             "VALOR_LIQUIDO_DOLAR", 8, 72, 190, 16);
}

void TF_Titulo_Pagar_Detalhe::MostraPaineisMoeda(bool estrangeira) {
  pnlLegenda->SetVisible(true);
  pnlNacional->SetVisible(true);
  pnlCotacao->SetVisible(estrangeira);
  pnlEstrangeira->SetVisible(estrangeira);
  pnlNacional->SetWidth(estrangeira ? 330 : 480);
}

void TF_Titulo_Pagar_Detalhe::AbreHistoricoPagamento() {
  const rtl::Variant chave = Campo("SEQUENCIAL_TITULO_PAGAR");
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  Q_Baixa->Close();
  if (!sql_baixa.empty()) Q_Baixa->SetSQLText(sql_baixa);
  Q_Baixa->ParamByName("sequencial")->SetValue(chave);
  Q_Baixa->Open();
  b_Imprime->SetEnabled(!Q_Baixa->IsEmpty());
  txtOriginal->SetCaption(rtl::FormatFloat(",0.00", Num("VALOR_TITULO")));
  txtAtualizado->SetCaption(rtl::FormatFloat(",0.00", Num("VALOR_ATUALIZADO")));
  // The labels of the national panel and of the liquidated lines.
  const double nacional = NumeroDe(LeConfiguracao("MOEDA_NACIONAL"));
  const std::string cifraNacional = CifraMoeda(nacional);
  lblMoedaNacional->SetCaption("Moeda Nacional (" + cifraNacional + ") ");
  const rtl::Variant moeda = Campo("CODIGO_INDICE");
  const bool estrangeira = !moeda.IsNull() && moeda.AsFloat() != nacional;
  lblMoedaEstrangeira->SetCaption(estrangeira ? CifraMoeda(moeda) : Txt("CIFRA"));
  MostraPaineisMoeda(estrangeira);
  auto moedas = ConsultaPagar(kSqlMoedasPagamento, {{"sequencial", chave}});
  std::vector<rtl::Variant> pagamentos;
  for (moedas->First(); !moedas->Eof() && pagamentos.size() < 2; moedas->Next())
    pagamentos.push_back(moedas->Fields()[0]->Value());
  auto soma = [&](const std::string& condicao, const rtl::Variant& m) {
    auto q = ConsultaPagar(
        "SELECT NVL(SUM(P.VALOR), 0) FROM ZELTA_FIN.PAGAMENTO_TITULO P"
        "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"
        " WHERE P.SEQUENCIAL_TITULO_PAGAR = :T AND " + condicao,
        {{"T", chave}, {"M", m}});
    return NumeroDe(q->Fields()[0]->Value());
  };
  // Invoice payments count in the title's currency when it is the first configured foreign
  // one, in the national currency otherwise.
  const double faturas =
      NumeroDe(ConsultaPagar("SELECT NVL(SUM(VALOR), 0) FROM ZELTA_FIN.PAGAMENTO_FATURA"
                             " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                             {{"T", chave}})
                   ->Fields()[0]
                   ->Value());
  const bool temConfiguracao =
      NumeroDe(ConsultaPagar("SELECT COUNT(*) FROM ZELTA.CONFIG_ZELTA", {})->Fields()[0]->Value()) >
      0;
  const rtl::Variant estrangeira1 = LeConfiguracao("MOEDA_ESTRANGEIRA1");
  const rtl::Variant estrangeira2 = LeConfiguracao("MOEDA_ESTRANGEIRA2");
  const double contaInternacional = NumeroDe(LeConfiguracao("CONTA_MOEDA_INTERNACIONAL"));
  const bool faturaEstrangeira =
      !estrangeira1.IsNull() && !moeda.IsNull() && moeda.AsFloat() == estrangeira1.AsFloat();
  const double liquidadoNacional = soma("NVL(P.MOEDA_PAGAMENTO, T.CODIGO_INDICE) = :M", nacional) +
                                   (faturaEstrangeira ? 0 : faturas);
  txtLiquidadoNacional->SetCaption(rtl::FormatFloat(",0.00", liquidadoNacional));
  // The n-th foreign total: without the international-currency account the configured foreign
  // currency (or, when nothing was paid in it, the n-th payment currency); with it, the n-th
  // payment currency.
  auto liquidadoEstrangeiro = [&](int n) {
    const rtl::Variant configurada = n == 1 ? estrangeira1 : estrangeira2;
    const rtl::Variant paga =
        static_cast<std::size_t>(n) <= pagamentos.size() ? pagamentos[n - 1] : rtl::Variant();
    if (contaInternacional == 0) {
      const double v = (configurada.IsNull() ? 0 : soma("P.MOEDA_PAGAMENTO = :M", configurada)) +
                       (n == 1 && faturaEstrangeira ? faturas : 0);
      if (v != 0) return v;
    }
    return paga.IsNull() ? 0.0 : soma("P.MOEDA_PAGAMENTO = :M", paga);
  };
  auto linha = [&](TLabel* l, TLabel* v, int n, const rtl::Variant& m, bool visivel) {
    l->SetVisible(visivel);
    v->SetVisible(visivel);
    if (!visivel) return;
    v->SetCaption(rtl::FormatFloat(",0.00", liquidadoEstrangeiro(n)));
    l->SetCaption("Liquidado (" + CifraMoeda(m) + ") ");
  };
  if (!temConfiguracao ||
      (estrangeira1.IsNull() && contaInternacional == 0 && pagamentos.empty())) {
    linha(lblLiquidado1, txtLiquidado1, 1, rtl::Variant(), false);
    linha(lblLiquidado2, txtLiquidado2, 2, rtl::Variant(), false);
  } else if (contaInternacional != 1 && pagamentos.empty()) {
    linha(lblLiquidado1, txtLiquidado1, 1, estrangeira1, true);
    linha(lblLiquidado2, txtLiquidado2, 2, rtl::Variant(), false);
  } else {
    if (!pagamentos.empty())
      lblMoedaEstrangeira->SetCaption(lblMoedaEstrangeira->Caption() + " (" +
                                      CifraMoeda(pagamentos[0]) + ") ");
    linha(lblLiquidado1, txtLiquidado1, 1, pagamentos.empty() ? rtl::Variant() : pagamentos[0],
          !pagamentos.empty());
    linha(lblLiquidado2, txtLiquidado2, 2, pagamentos.size() > 1 ? pagamentos[1] : rtl::Variant(),
          pagamentos.size() > 1);
  }
  // "Em Aberto" moves up when fewer foreign lines show.
  const int linhas = (lblLiquidado1->Visible() ? 1 : 0) + (lblLiquidado2->Visible() ? 1 : 0);
  lblEmAberto->SetTop(78 + 18 * linhas);
  txtEmAberto->SetTop(78 + 18 * linhas);
  double aberto;
  if (!Q_Baixa->IsEmpty()) {
    auto a = ConsultaPagar(kSqlAberto, {{"sequencial", chave}, {"HOJE", hoje}});
    aberto = a->IsEmpty() ? 0 : NumeroDe(a->Fields()[0]->Value());
  } else {
    aberto = Num("VALOR_ATUALIZADO");
  }
  txtEmAberto->SetCaption(rtl::FormatFloat(",0.00", aberto));
}

double TF_Titulo_Pagar_Detalhe::TotalBaixasSemModalidade() {
  SubstituiTextoSQL(*Q_Baixa, "/*FILTRO*/", "AND P.ID_TITULO_PAGAR_MODALIDADE IS NULL");
  Q_Baixa->Close();
  Q_Baixa->ParamByName("sequencial")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  Q_Baixa->Open();
  if (Q_Baixa->IsEmpty()) return 0;
  double total = 0;
  for (Q_Baixa->First(); !Q_Baixa->Eof(); Q_Baixa->Next()) {
    const double bruto = NumeroDe(Q_Baixa->FieldByName("VALOR_BRUTO")->Value());
    total += NumeroDe(Q_Baixa->FieldByName("ESTORNO")->Value()) != 0 ? -bruto : bruto;
  }
  Q_Baixa->First();
  return total;
}

// ------------------------------------------------------------------------------ printout

void TF_Titulo_Pagar_Detalhe::b_ImprimeClick(TObject*) {
  ImprimeHistorico();
}

void TF_Titulo_Pagar_Detalhe::ImprimeHistorico() {
  if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) {
    MessageDlg("Não há Dados para Imprimir! ", mtInformation, {mbOK});
    rtl::Abort();
  }
  MontaRelatorio();
  // The company's logo goes to a file of this print's own, removed after it; without one (or
  // when it cannot be read) the header prints without a picture.
  std::string arquivoLogo;
  struct Remove {
    std::string& arquivo;
    ~Remove() {
      if (!arquivo.empty()) std::remove(arquivo.c_str());
    }
  } remove{arquivoLogo};
  print::TReportElement* logo = RB_Relatorio.PageHeader.Find("imgLogo");
  if (logo && logo->Visible && logo->ImageFile.empty()) {
    try {
      if (std::optional<rtl::Bytes> bytes = LogotipoEmpresa(); bytes && !bytes->empty()) {
        const std::string caminho = DiretorioTemporario() + "zelta-historico-pagamento-" +
                                    std::to_string(::getpid()) + "-" +
                                    std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".img";
        std::ofstream f(caminho, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes->data()),
                static_cast<std::streamsize>(bytes->size()));
        arquivoLogo = caminho;
        if (f) logo->ImageFile = caminho;
      }
    } catch (const std::exception&) {
    }
  }
  TF_Preview* preview = Create<TF_Preview>(this);
  struct Libera {
    TF_Preview* p;
    ~Libera() { p->Free(); }
  } libera{preview};
  preview->Execute(RB_Relatorio);
}

void TF_Titulo_Pagar_Detalhe::MontaRelatorio() {
  print::TReport& r = RB_Relatorio;
  r = print::TReport{};
  r.Title = "Histórico Pagamento";
  r.Paisagem = true;
  auto rotulo = [](const std::string& texto, double x, double y, double w, bool negrito = false) {
    print::TReportElement e;
    e.Text = texto;
    e.Left = x;
    e.Top = y;
    e.Width = w;
    e.Font.Bold = negrito;
    e.Font.Size = 8;
    return e;
  };
  auto dinheiro = [](double v) { return rtl::FormatFloat("#,0.00;-#,0.00", v); };
  print::TReportBand& h = r.PageHeader;
  h.Height = 34;
  h.Add(rotulo("Histórico Pagamento", 0, 0, 120, true)).Font.Size = 12;
  h.Add(rotulo("Empresa: " + Txt("RAZAO_SOCIAL_EMPRESA"), 0, 8, 140));
  h.Add(rotulo("N° Título: " + Txt("NUMERO_TITULO"), 150, 8, 100));
  h.Add(rotulo("Fornecedor: " + Txt("RAZAO_SOCIAL_FORNECEDOR"), 0, 13, 140));
  h.Add(rotulo("Vencimento: " + rtl::FormatDateTime("dd/mm/yyyy", rtl::TDateTime(Num("DATA_VENCIMENTO"))), 150, 13, 60));
  h.Add(rotulo("Valor: " + dinheiro(Num("VALOR")), 215, 13, 60));
  print::TReportElement logo = rotulo("", r.PrintableWidth() - 32, 0, 32);
  logo.Kind = print::TReportElement::TKind::Image;
  logo.Name = "imgLogo";
  logo.Height = 12;
  h.Add(logo);
  const char* cabecalhos[] = {"Conc.", "Data",  "Tipo",  "Moeda",  "Bruto",     "Acréscimos", "Descontos",
                              "Líquido", "Banco", "Agência", "Conta", "Documento", "Usuário"};
  const double colunas[] = {0, 10, 30, 42, 54, 76, 98, 120, 142, 156, 172, 192, 240};
  for (size_t i = 0; i < std::size(cabecalhos); ++i)
    h.Add(rotulo(cabecalhos[i], colunas[i], 24, i == 11 ? 46 : 20, true));
  print::TReportBand& d = r.Detail;
  d.Height = 5;
  const char* campos[] = {"CONCILIADO",     "DATA",         "CODIGO_TIPO_BAIXA", "CIFRA",
                          "VALOR_BRUTO",    "ACRESCIMOS",   "DESCONTOS",         "VALOR_LIQUIDO",
                          "CODIGO_BANCO",   "CODIGO_AGENCIA", "NUMERO_CONTA",    "DOCUMENTO",
                          "USUARIO"};
  // The rows as printed, in the grid's order.
  std::vector<print::TMemoryPipeline::TRow> linhas;
  for (Q_Baixa->First(); !Q_Baixa->Eof(); Q_Baixa->Next()) {
    print::TMemoryPipeline::TRow linha;
    for (size_t i = 0; i < std::size(campos); ++i) {
      data::TField* f = Q_Baixa->FieldByName(campos[i]);
      std::string texto;
      if (f->IsNull()) texto = "";
      else if (i == 1) texto = rtl::FormatDateTime("dd/mm/yyyy", f->AsDateTime());
      else if (i >= 4 && i <= 7) texto = dinheiro(f->AsFloat());
      else texto = f->AsString();
      linha[campos[i]] = texto;
    }
    linhas.push_back(std::move(linha));
  }
  Q_Baixa->First();
  ppHistorico = std::make_unique<print::TMemoryPipeline>(std::move(linhas));
  r.Pipeline = ppHistorico.get();
  for (size_t i = 0; i < std::size(campos); ++i) {
    print::TReportElement e = rotulo("", colunas[i], 0, i == 11 ? 46 : 20);
    e.Kind = print::TReportElement::TKind::DBText;
    e.Field = campos[i];
    d.Add(e);
  }
  print::TReportBand& s = r.Summary;
  s.Height = 34;
  const bool foreignHidden = !lblLiquidado1->Visible();
  double y = 2;
  s.Add(rotulo("Original", 0, y, 40, true));
  s.Add(rotulo(dinheiro(Num("VALOR")), 42, y, 40));
  y += 5;
  s.Add(rotulo("Atualizado", 0, y, 40, true));
  s.Add(rotulo(dinheiro(Num("VALOR_LIQUIDO")), 42, y, 40));
  y += 5;
  s.Add(rotulo(foreignHidden ? lblMoedaNacional->Caption() : std::string("Liquidado"), 0, y, 40, true));
  s.Add(rotulo(txtLiquidadoNacional->Caption(), 42, y, 40));
  y += 5;
  if (!foreignHidden) {
    s.Add(rotulo(lblLiquidado1->Caption(), 0, y, 40, true));
    s.Add(rotulo(txtLiquidado1->Caption(), 42, y, 40));
    y += 5;
  }
  s.Add(rotulo("Em Aberto", 0, y, 40, true));
  s.Add(rotulo(txtEmAberto->Caption(), 42, y, 40));
  print::TReportBand& f = r.PageFooter;
  f.Height = 6;
  f.Add(rotulo("ZELTA - Sistemas Corporativos (RB)", 0, 1, 80));
  print::TReportElement emissao = rotulo("Emissão : ", 100, 1, 60);
  emissao.Kind = print::TReportElement::TKind::SysVar;
  emissao.Var = print::TSysVar::DataHora;
  f.Add(emissao);
  print::TReportElement pagina = rotulo("", r.PrintableWidth() - 30, 1, 30);
  pagina.Kind = print::TReportElement::TKind::SysVar;
  pagina.Var = print::TSysVar::PaginaDeTotal;
  f.Add(pagina);
}

// ------------------------------------------------------------------------------ linked documents

void TF_Titulo_Pagar_Detalhe::MontaDocumentosLigados() {
  TTabSheet* p = TabNotaEntrada;
  dbg_NotaEntrada = Grade(this, p, "dbg_NotaEntrada", Fonte(this, "DS_NotaEntrada", Q_NotaEntrada),
                          8, 8, 868, 132);
  for (auto [campo, titulo, largura] :
       {std::tuple{"NOTA_ENTRADA", "Nota Entrada", 86}, {"ESPECIE", "Espécie", 50}, {"SERIE", "Série", 40},
        {"DATA_ENTRADA", "Data Entrada", 86}, {"DATA_EMISSAO", "Data Emissão", 86},
        {"CATEGORIA", "Categoria", 110}, {"VALOR_TOTAL", "Valor Total", 86},
        {"VALOR_PAGO", "Valor Pago", 80}, {"ADIANTAMENTO", "Valor Adiantamento", 124},
        {"ORDEM_COMPRA", "Ordem Compra", 110}})
    dbg_NotaEntrada->AddColumn(campo, titulo, largura);
  pnlTotalAdiantamento = new TPanel(this);
  pnlTotalAdiantamento->SetName("pnlTotalAdiantamento");
  pnlTotalAdiantamento->SetParent(p);
  pnlTotalAdiantamento->SetCaption("");
  pnlTotalAdiantamento->SetBounds(8, 146, 868, 48);
  data::TDataSource* dsTotal = Fonte(this, "DS_Total", Q_Total_);
  int x = 8;
  for (auto [campo, titulo] : {std::pair{"VALOR_ADIANTAMENTO", "Valor Título"},
                               std::pair{"T_COMPENSADO", "Compensado"},
                               std::pair{"T_RESARCIDO", "Ressarcido"}, std::pair{"SALDO", "Saldo"}}) {
    controles::Rotulo(this, pnlTotalAdiantamento, std::string("L") + campo, titulo, x, 4, 120);
    controles::Ligado<TDBText>(this, pnlTotalAdiantamento, std::string("T") + campo, dsTotal, campo,
                               x, 24, 120, 16);
    x += 140;
  }
  dbg_TipoBaixa = Grade(this, p, "dbg_TipoBaixa", Fonte(this, "DS_TipoBaixa", Q_TipoBaixa), 8, 200,
                        868, 200);
  for (auto [campo, titulo] : {std::pair{"CHAVE", "Chave"}, std::pair{"NUMERO_TITULO", "Número"},
                               std::pair{"FORNECEDOR", "Fornecedor"}, std::pair{"DATA_BAIXA", "Data Baixa"},
                               std::pair{"VALOR_PAGO", "Valor Pago"}})
    dbg_TipoBaixa->AddColumn(campo, titulo, 140);
  dbg_PagFor = Grade(this, TabPagFor, "dbg_PagFor",
                     Fonte(this, "DS_PagFor", Q_HistoricoCancelamentoPagFor), 8, 8, 868, 400);
  for (auto [campo, titulo] :
       {std::pair{"SEQUENCIAL_PAGAMENTO", "Chave"}, {"NUMERO_PAGAMENTO", "Número Pagamento"},
        {"DATA_PAGAMENTO", "Data Pagamento"}, {"MODALIDADE_PAGAMENTO", "Modalidade"},
        {"RETORNO", "Retorno"}, {"DATA_BAIXA", "Data Baixa"}, {"USUARIO_CANCELAMENTO", "Usuário"},
        {"DATA_CANCELAMENTO", "Data"}})
    dbg_PagFor->AddColumn(campo, titulo, 100);
  auto conversao = [this](const char* nome, data::TQuery* q, int y) {
    TDBGrid* g = Grade(this, TabConversao, nome, Fonte(this, (std::string("DS_") + nome).c_str(), q),
                       8, y, 868, 180);
    for (auto [campo, titulo] :
         {std::pair{"LOCAL", "Local"}, {"EMPRESA", "Empresa"}, {"CHAVE", "Chave"}, {"ESP", "Esp"},
          {"NUMERO_TITULO", "Número Título"}, {"DATA_EMISSAO", "Emissão"},
          {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}})
      g->AddColumn(campo, titulo, 100);
    // The window's own title stands out.
    g->OnDrawColumnCell = [this, q](TDBGrid* grade, TColumn*, bool selecionada, TCellStyle& estilo) {
      if (selecionada && grade->Focused()) {
        estilo.FontColor = clWhite;
        return;
      }
      const bool proprio = NumeroDe(q->FieldByName("CHAVE")->Value()) == Num("SEQUENCIAL_TITULO_PAGAR");
      estilo.FontColor = proprio ? clNavy : clBlack;
      estilo.FontStyle = proprio ? TFontStyles(fsBold) : TFontStyles(0);
    };
    return g;
  };
  dbg_Origem = conversao("dbg_Origem", Q_ConversaoOrigem, 28);
  dbg_Destino = conversao("dbg_Destino", Q_ConversaoDestino, 220);
  dbg_Adiantamento = Grade(this, TabAdiantamento, "dbg_Adiantamento",
                           Fonte(this, "DS_Adiantamento", Q_TitulosAdiantamento), 8, 8, 868, 400);
  for (auto [campo, titulo] :
       {std::pair{"CHAVE", "Chave"}, {"NUMERO_TITULO", "Número Título"}, {"VALOR_TITULO", "Valor Título"},
        {"DATA_BAIXA", "Data Baixa"}, {"FORNECEDOR", "Fornecedor"}, {"VALOR_PAGO", "Valor Pago"}})
    dbg_Adiantamento->AddColumn(campo, titulo, 130);
  dbg_CancelamentoBaixa = Grade(this, TabCancelamentoBaixa, "dbg_CancelamentoBaixa",
                                Fonte(this, "DS_CancelamentoBaixa", Q_HistoricoCancelamento), 8, 8,
                                868, 400);
  for (auto [campo, titulo] : {std::pair{"DATA_CRIACAO", "Cancelamento"}, {"USUARIO", "Usuário"},
                               {"DATA", "Baixa"}, {"VALOR", "Valor"}})
    dbg_CancelamentoBaixa->AddColumn(campo, titulo, 140);
  dbg_Aprovacao = Grade(this, TabAprovacao, "dbg_Aprovacao",
                        Fonte(this, "DS_Aprovacao", Q_HistoricoAprovacao), 8, 8, 868, 400);
  for (auto [campo, titulo] : {std::pair{"TIPO", "Tipo"}, {"USUARIO", "Usuário"}, {"DATA", "Data"}})
    dbg_Aprovacao->AddColumn(campo, titulo, 160);
}
