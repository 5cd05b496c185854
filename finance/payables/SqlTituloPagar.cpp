#include "finance/payables/SqlTituloPagar.h"

#include <tuple>

namespace {

// One search fragment on a line of its own with one "=", which the search rewrites into the
// chosen operator.
void Linha(std::string& s, const std::string& nome, const std::string& condicao) {
  s += "   /*CRITERIO-" + nome + "(I)*/ AND " + condicao + " /*CRITERIO-" + nome + "(F)*/\n";
}

const std::string kSemBaixa = "TO_DATE('01/01/1500', 'DD/MM/YYYY')";

// The filters on the title's own columns (t its alias): the grouped summaries below take the
// titles they let through, so that their cost follows the rows shown rather than the history.
std::string FiltrosProprios(const std::string& t) {
  std::string s;
  Linha(s, "A", t + ".DATA_BAIXA IS NULL");
  Linha(s, "B", t + ".DATA_VENCIMENTO >= :HOJE");
  Linha(s, "C", t + ".DATA_VENCIMENTO < :HOJE");
  Linha(s, "D", t + ".DATA_BAIXA > " + kSemBaixa);
  Linha(s, "U", t + ".USUARIO_CRIACAO = :USUARIO");
  Linha(s, "E", t + ".CODIGO_EMPRESA = :EMPRESA");
  Linha(s, "F", "(" + t + ".DATA_VENCIMENTO >= :HOJE OR " + t + ".DATA_BAIXA > " + kSemBaixa + ")");
  Linha(s, "00", t + ".NUMERO_TITULO = :NUMERO_TITULO");
  Linha(s, "01", t + ".SEQUENCIAL_TITULO_PAGAR = :CHAVE");
  Linha(s, "03", t + ".NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO");
  Linha(s, "06", t + ".DATA_EMISSAO = :DATA_EMISSAO");
  Linha(s, "07", t + ".DATA_VENCIMENTO = :DATA_VENCIMENTO");
  Linha(s, "08", t + ".DATA_BAIXA = :DATA_BAIXA");
  Linha(s, "09", t + ".VALOR = :VALOR");
  Linha(s, "10", "TO_CHAR(" + t + ".CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR");
  return s;
}

// The title filters, written once for the list and for each branch of its sales-order summary:
// t is the title's alias, e its species', f its supplier's.
std::string FiltrosTitulo(const std::string& t, const std::string& e, const std::string& f) {
  std::string s = FiltrosProprios(t);
  Linha(s, "U2",
        "EXISTS (SELECT 1 FROM ZELTA_FIN.ESPECIE_TITULO_USUARIO ETU"
        " WHERE ETU.ID_ESPECIE_TITULO = " +
            t + ".SEQUENCIAL_ESPECIE_TITULO AND ETU.USUARIO = :USUARIO)");
  Linha(s, "02", e + ".CODIGO_ESPECIE = :CODIGO_ESPECIE");
  Linha(s, "04", f + ".RAZAO_SOCIAL = :FAVORECIDO");
  Linha(s, "05", f + ".NOME_FANTASIA = :NOME_FANTASIA");
  Linha(s, "R",
        t +
            ".DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM"
            " ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO IPE WHERE IPE.SEQUENCIAL_TITULO_PAGAR = " +
            t + ".SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL)");
  s += "   AND " + t +
       ".CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS EP)\n"
       "   AND " +
       t +
       ".CODIGO_EMPRESA_LOCAL IN (SELECT EP.CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS EP)\n";
  return s;
}

// The rows a table holds for each title the list may show, grouped once for the list: the
// columns read the table as `a` and whatever `juncoes` join to it.
std::string Agrupa(const std::string& tabela, const std::string& a, const std::string& colunas,
                   const std::string& juncoes = "", const std::string& condicao = "") {
  return "SELECT " + a + ".SEQUENCIAL_TITULO_PAGAR, " + colunas + "\n                       FROM " +
         tabela + " " + a + "\n                       JOIN ZELTA_FIN.TITULO_PAGAR TR" +
         " ON TR.SEQUENCIAL_TITULO_PAGAR = " + a + ".SEQUENCIAL_TITULO_PAGAR\n" + juncoes +
         "                      WHERE 1 = 1" + condicao + "\n" + FiltrosProprios("TR") +
         "                      GROUP BY " + a + ".SEQUENCIAL_TITULO_PAGAR";
}

// A grouped summary joined to the list's title by its key.
std::string Resumo(const std::string& agrupado, const std::string& alias) {
  return "          LEFT JOIN (" + agrupado + ") " + alias + "\n            ON " + alias +
         ".SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n";
}

// What the bank, branch, account and document a title was paid through read as.
struct Pagamento {
  const char* valor;
  const char* diversos;
  const char* coluna;
};
constexpr Pagamento kPagamentos[] = {
    {"TO_CHAR(NVL(CCP.CODIGO_BANCO, 0))", "DIVERSOS", "Codigo_Banco_Pagamento"},
    {"NVL(AGP.NUMERO_AGENCIA, '0')", "DIVERSAS", "Codigo_Agencia_Pagamento"},
    {"NVL(CCP.NUMERO_CONTA, '0')", "DIVERSAS", "Numero_Conta_Pagamento"},
    {"'(' || MB.ESPECIE || ') ' || MB.DOCUMENTO", "DIVERSOS", "Documento_Pagamento"},
};

// Per title: how many visas and approvals, the latest of each and who gave it (the greatest
// user among those of that moment).
std::string Aprovacoes() {
  return "SELECT A.SEQUENCIAL_TITULO_PAGAR, MAX(M.VISTOS) VISTOS, MAX(M.APROVACOES) APROVACOES,\n"
         "                            MAX(M.DATA_V) DATA_V, MAX(M.DATA_A) DATA_A,\n"
         "                            MAX(CASE WHEN A.TIPO = 'V' AND A.DATA = M.DATA_V"
         " THEN A.USUARIO END) USUARIO_V,\n"
         "                            MAX(CASE WHEN A.TIPO = 'A' AND A.DATA = M.DATA_A"
         " THEN A.USUARIO END) USUARIO_A\n"
         "                       FROM ZELTA_FIN.TITULO_PAGAR_APROVACAO A\n"
         "                       JOIN (" +
         Agrupa("ZELTA_FIN.TITULO_PAGAR_APROVACAO", "A2",
                "COUNT(CASE WHEN A2.TIPO = 'V' THEN 1 END) VISTOS,"
                " COUNT(CASE WHEN A2.TIPO = 'A' THEN 1 END) APROVACOES,"
                " MAX(CASE WHEN A2.TIPO = 'V' THEN A2.DATA END) DATA_V,"
                " MAX(CASE WHEN A2.TIPO = 'A' THEN A2.DATA END) DATA_A") +
         ") M\n"
         "                         ON M.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR\n"
         "                      GROUP BY A.SEQUENCIAL_TITULO_PAGAR";
}

std::string Pagamentos() {
  std::string colunas;
  int k = 0;
  for (const Pagamento& p : kPagamentos) {
    const std::string n = std::to_string(++k);
    colunas += std::string(k > 1 ? ", " : "") + "COUNT(DISTINCT " + p.valor + ") N" + n + ", MAX(" +
               p.valor + ") V" + n;
  }
  return Agrupa("ZELTA_FIN.PAGAMENTO_TITULO", "PG", colunas,
                "                       LEFT JOIN ZELTA_FIN.MOVIMENTO_BANCARIO MB"
                " ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PG.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
                "                       LEFT JOIN ZELTA_FIN.CONTA_CORRENTE CCP"
                " ON CCP.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE\n"
                "                       LEFT JOIN ZELTA_FIN.AGENCIA AGP"
                " ON AGP.SEQUENCIAL_AGENCIA = CCP.SEQUENCIAL_AGENCIA\n");
}

// The sales-order summary's rows: the orders behind the invoices of the title's notes.
std::string RamoOrdemVenda(const std::string& t, const std::string& origem,
                           const std::string& condicao) {
  return "         SELECT DISTINCT " + t + ".SEQUENCIAL_TITULO_PAGAR, OV" + t +
         ".ID_ORDEM_VENDA, OV" + t + ".NUMERO_REFERENCIA_FRIGORIFICO, OV" + t +
         ".NUMERO_REFERENCIA_CLIENTE\n" + origem +
         "           JOIN ZELTA_MAT.NOTA_ENTRADA_INVOICE NEI" + t + " ON NEI" + t +
         ".SEQUENCIAL_NOTA_ENTRADA = " + condicao +
         "\n"
         "           JOIN ZELTA_VEN.INVOICE INV" +
         t + " ON INV" + t + ".ID_INVOICE = NEI" + t +
         ".ID_INVOICE\n"
         "           JOIN ZELTA_VEN.ORDEM_VENDA OV" +
         t + " ON OV" + t + ".ID_ORDEM_VENDA = INV" + t + ".ID_ORDEM_VENDA\n";
}

std::string MontaSqlTituloPagar() {
  std::string s =
      "SELECT /*PRG #4043*/ X.*,\n"
      "       CASE WHEN X.ESTRANGEIRO = 1 THEN X.VALOR * CASE WHEN X.ORIGEM = 'T' AND"
      " X.CONTRATO_CAMBIO > 0 THEN X.F_VALOR_CONTRATO ELSE X.COTACAO_HOJE END ELSE X.VALOR END"
      " VALOR_TITULO,\n"
      "       X.F_VALOR_ATUALIZADO VALOR_LIQUIDO,\n"
      "       CASE WHEN X.ESTRANGEIRO = 1"
      " THEN (X.VALOR - ROUND(X.F_VALOR_LIQUIDADO, 2)) * X.COTACAO_HOJE"
      " ELSE X.F_VALOR_ATUALIZADO END VALOR_ATUALIZADO,\n"
      "       CASE WHEN X.ESTRANGEIRO = 1 THEN X.VALOR - ROUND(X.F_VALOR_LIQUIDADO, 2)"
      " ELSE X.F_VALOR_ATUALIZADO / NULLIF(X.COTACAO_HOJE, 0) END VALOR_ATUALIZADO_DOLAR,\n"
      "       ROUND(X.F_VALOR_LIQUIDADO, 2) VALOR_LIQUIDO_DOLAR,\n"
      // The rate: the exchange contract's for a contract title that has one, else the day's.
      "       CASE WHEN X.ORIGEM = 'T' AND X.CONTRATO_CAMBIO > 0 THEN X.F_VALOR_CONTRATO"
      " ELSE X.COTACAO_HOJE END VALOR_CAMBIO\n"
      // NO_MERGE (the rows are one per title): the engines work the inner rows out once instead
      // of repeating the host's functions in every column that reads them.
      "  FROM (SELECT /*+ NO_MERGE */ T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_OBJETO_CUSTO,"
      " T.CODIGO_EMPENHO,\n"
      "               T.CODIGO_FORNECEDOR, T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL,\n"
      "               T.DATA_VENCIMENTO, T.VALOR, T.NUMERO_TITULO, T.MULTA, T.MORA_DIARIA,\n"
      "               T.DESCONTO, T.DATA_DESCONTO, T.DATA_BAIXA, T.VALOR_PAGO,\n"
      "               T.SEQUENCIAL_ESPECIE_TITULO, T.ORIGEM, T.JUSTIFICATIVA, T.USUARIO_BAIXA,\n"
      "               T.ABATIMENTO, T.DESPESAS, T.CODIGO_EMPRESA, T.CODIGO_INDICE,\n"
      "               T.NUMERO_TITULO_BANCO, T.CODIGO_TIPO_BAIXA, T.NUMERO_RECNO_DATAFLEX,\n"
      "               T.CODIGO_USUARIO, T.CODIGO_BANCO, T.DESCONTO_DIARIO,\n"
      "               T.SEQUENCIAL_NOTA_ENTRADA, T.JUROS_MULTA, T.JUROS_MORA,\n"
      "               T.FINALIDADE_CHEQUE, T.OBSERVACAO, T.FINALIDADE_TITULO,\n"
      "               T.CODIGO_REPRESENTANTE, T.CODIGO_CLIENTE, T.PEDIDO_CHEQUE,\n"
      "               T.CODIGO_BANCO_FORNECEDOR, T.CODIGO_AGENCIA_FORNECEDOR,\n"
      "               T.DIGITO_AGENCIA_FORNECEDOR, T.CONTA_CORRENTE_FORNECEDOR,\n"
      "               T.DIGITO_CONTA_FORNECEDOR, T.NOSSO_NUMERO, T.ANO_NOSSO_NUMERO,\n"
      "               T.STATUS_PAGFOR, T.DATA_BAIXA_PAGFOR, T.CARTEIRA, T.VALOR_DOCUMENTO,\n"
      "               T.FATOR_VENCIMENTO, T.MODALIDADE_PAGAMENTO, T.CAMPO_LIVRE,\n"
      "               T.FINALIDADE_DOC, T.DIGITO_CODIGO_BARRA, T.TIPO_DOCUMENTO,\n"
      "               T.USUARIO_APROVACAO_PAGTO, T.DATA_APROVACAO_PAGTO, T.INSTRUCAO,\n"
      "               T.ID_CONTRATO, T.VALOR_JUROS, T.SITUACAO_APROVACAO, T.DOCUMENTO,\n"
      "               T.USUARIO_CRIACAO, T.CODIGO_EMPRESA_LOCAL, T.TIPO_CONTA,\n"
      "               T.USUARIO_REDIRECIONAMENTO, T.DATA_INTEGRACAO, T.DATA_ENVIO,\n"
      "               T.DATA_CRIACAO, T.RAZAO_SOCIAL_FAVORECIDO, T.TIPO_PESSOA_FAVORECIDO,\n"
      "               T.CNPJ_CPF_FAVORECIDO, T.VALOR_CARTEIRA, T.EXCLUIR_FLUXO_CAIXA,\n"
      "               T.DATA_REDIRECIONAMENTO, T.TAXA_BOLETO, T.TIPO_DESCONTO,\n"
      "               T.DATA_FECHAMENTO_CAMBIO, T.VALOR_FECHAMENTO_CAMBIO,\n"
      "               T.COMPRA_GADO_APROVADA, T.ID_INTEGRACAO_CONTABIL,\n"
      "               T.ID_BOLETIM_OCORRENCIA_DEV, T.ID_BOLETIM_OCORRENCIA_GNRE,\n"
      "               T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_FAVORECIDO, T.ID_CTE_VIAGEM,\n"
      "               T.TITULO_ICMS_FRETE, T.ID_ADIANTAMENTO_FORNECEDOR,\n"
      "               T.PAGAMENTO_ANTECIPADO_LIBERADO, T.SEQUENCIAL_ROMANEIO,\n"
      "               T.OBSERVACAO_PAGFOR, T.ID_CONTA_CORRENTE_ENTIDADE, T.ID_CONTRATO_CAMBIO,\n"
      "               T.ID_ORDEM_VENDA,\n"
      "               ESPECIE_TITULO.CODIGO_ESPECIE,\n"
      "               ESPECIE_TITULO.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
      "               F.RAZAO_SOCIAL FAVORECIDO,\n"
      "               INDICE.MASCARA, INDICE.CIFRA, INDICE.DESCRICAO DESCRICAO_INDICE,\n"
      "               CASE WHEN T.CODIGO_INDICE <> NVL(CFG.MOEDA_NACIONAL, T.CODIGO_INDICE)"
      " THEN 1 ELSE 0 END ESTRANGEIRO,\n"
      "               COTACAO.VALOR COTACAO_HOJE, COTACAO.COTACAO_DIA,\n"
      "               CCB.VALOR_CAMBIO F_VALOR_CONTRATO,\n"
      // "+ 0": the columns stay numbers on the server when no row gives a value.
      "               ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)"
      " + 0 F_VALOR_ATUALIZADO,\n"
      "               ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE,"
      " T.CODIGO_INDICE) + 0 F_VALOR_LIQUIDADO,\n"
      "               ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)"
      " + 0 VALOR_ABERTO,\n"
      "               DECODE(T.CODIGO_CLIENTE, NULL, F.CGC, C.CGC) CGC_FORNECEDOR,\n"
      "               DECODE(T.CODIGO_CLIENTE, NULL, F.RAZAO_SOCIAL, C.RAZAO_SOCIAL)"
      " RAZAO_SOCIAL_FORNECEDOR,\n"
      "               DECODE(T.CODIGO_CLIENTE, NULL, F.TIPO_PESSOA, C.TIPO_PESSOA)"
      " TIPO_PESSOA_FORNECEDOR,\n"
      "               DECODE(T.CODIGO_CLIENTE, NULL, T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE)"
      " CODIGO_CLIENTE_FORNECEDOR,\n";
  // The latest visa and approval: user and moment.
  s += "               APV.USUARIO_V USUARIO_VISTO,"
       " TO_CHAR(APV.DATA_V, 'DD/MM/YYYY HH24:MI:SS') DATA_VISTO,\n"
       "               APV.USUARIO_A USUARIO_APROVACAO,"
       " TO_CHAR(APV.DATA_A, 'DD/MM/YYYY HH24:MI:SS') DATA_APROVACAO,\n";
  s += "               F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F,\n"
       "               F.DIGITO_AGENCIA DIGITO_AGENCIA_F, F.CONTA_CORRENTE CONTA_CORRENTE_F,\n"
       "               F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,\n"
       "               F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR,\n"
       "               FAV.RAZAO_SOCIAL RAZAO_FAVORECIDO,\n"
       "               EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
       "               LOCAL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,\n"
       "               BANCO.NOME NOME_BANCO,\n"
       "               DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado',"
       " 'A', 'Aprovado', 'R', 'Não Aprovado') SITUACAO,\n"
       "               CASE WHEN T.DATA_BAIXA IS NULL AND IPR.SEQUENCIAL_TITULO_PAGAR IS NOT NULL"
       " THEN 1 ELSE 0 END RETORNO,\n"
       "               NVL(APV.APROVACOES, 0) EXISTE_APROVACAO, NVL(APV.VISTOS, 0) EXISTE_VISTO,\n"
       "               TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS')"
       " DATA_HORA_REDIRECIONAMENTO,\n"
       "               DECODE(T.TIPO_DESCONTO, 'P', '%', 'V', '$') DESC_TIPO_DESCONTO,\n"
       "               CASE WHEN MDL.MODALIDADES > 1 THEN 'DIVERSAS' ELSE MDL.DESCRICAO END"
       " DESCRICAO_MODALIDADE_PAGAMENTO,\n";
  // The bank, branch, account and document the title was paid through, or "DIVERSOS" /
  // "DIVERSAS" when its payments went through more than one.
  int k = 0;
  for (const Pagamento& p : kPagamentos) {
    const std::string n = std::to_string(++k);
    s += "               CASE WHEN PGB.N" + n + " > 1 THEN '" + p.diversos + "' ELSE PGB.V" + n +
         " END " + p.coluna + ",\n";
  }
  s +=
      "               NVL(CCB.CONTRATOS, 0) CONTRATO_CAMBIO,\n"
      "               T.VALOR VALOR_TOTAL,\n"
      "               :ABERTO P_ABERTO, :VENCIDO P_VENCIDO, :LIQUIDADO P_LIQUIDADO,\n"
      "               :CHAVE P_CHAVE, :HOJE P_HOJE, :USUARIO USUARIO, :EMPRESA P_EMPRESA,\n"
      "               :NUMERO_TITULO P_NUMERO_TITULO, :CODIGO_ESPECIE P_CODIGO_ESPECIE,\n"
      "               :NUMERO_TITULO_BANCO P_NUMERO_TITULO_BANCO, :FAVORECIDO P_FAVORECIDO,\n"
      "               :NOME_FANTASIA P_NOME_FANTASIA, :DATA_EMISSAO P_DATA_EMISSAO,\n"
      "               :DATA_VENCIMENTO P_DATA_VENCIMENTO, :DATA_BAIXA P_DATA_BAIXA,\n"
      "               :VALOR P_VALOR, :CODIGO_FORNECEDOR P_CODIGO_FORNECEDOR,\n"
      "               :RETORNO_PAGFOR P_RETORNO_PAGFOR,\n"
      "               :NUMERO_ORDEM_VENDA P_NUMERO_ORDEM_VENDA,\n"
      "               :NUMERO_REFERENCIA_FRIGORIFICO P_NUMERO_REF_FRIGORIFICO,\n"
      "               :NUMERO_REFERENCIA_CLIENTE P_NUMERO_REFERENCIA_CLIENTE,\n"
      "               OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO,\n"
      "               OV.NUMERO_REFERENCIA_CLIENTE,\n"
      // The payee's account, each value falling back to the supplier of its holder.
      "               NVL(CCE.CNPJ_CPF_FAVORECIDO, FCCE.CGC) CGC_FAVORECIDO,\n"
      "               NVL(CCE.CODIGO_BANCO, FCCE.CODIGO_BANCO) || '-' || NVL(BCCE.NOME, BFCCE.NOME)"
      " BANCO_FAV,\n"
      "               NVL(CCE.AGENCIA, FCCE.CODIGO_AGENCIA) || '-' ||"
      " NVL(CCE.DIGITO_AGENCIA, FCCE.DIGITO_AGENCIA) CODIGO_AGENCIA_FAV,\n"
      "               NVL(CCE.CONTA, FCCE.CONTA_CORRENTE) || '-' ||"
      " NVL(CCE.DIGITO_CONTA, FCCE.DIGITO_CONTA_CORRENTE) CONTA_CORRENTE_FAV,\n"
      "               NVL(CCE.TIPO_PESSOA_FAVORECIDO, FCCE.TIPO_PESSOA) "
      "TIPO_PESSOA_FAVORECIDO_CCE,\n"
      "               NVL(CCE.CODIGO_BANCO, FCCE.CODIGO_BANCO) CODIGO_BANCO_FAVORECIDO_CCE,\n"
      "               NVL(CCE.CONTA, FCCE.CONTA_CORRENTE) CONTA_FAVORECIDO_CCE,\n"
      "               NVL(CCE.DIGITO_CONTA, FCCE.DIGITO_CONTA_CORRENTE) "
      "DIGITO_CONTA_FAVORECIDO_CCE,\n"
      "               NVL(CCE.AGENCIA, FCCE.CODIGO_AGENCIA) AGENCIA_FAVORECIDO_CCE,\n"
      "               NVL(CCE.DIGITO_AGENCIA, FCCE.DIGITO_AGENCIA) DIGITO_AGENCIA_CCE\n"
      "          FROM ZELTA_FIN.TITULO_PAGAR T\n"
      "          JOIN ZELTA_FIN.INDICE INDICE ON INDICE.CODIGO_INDICE = T.CODIGO_INDICE\n"
      // The day's value of each index and its text, worked out once per index rather than once
      // per title.
      "          JOIN (SELECT DISTINCT I.CODIGO_INDICE,"
      " ZELTA_FIN.VALOR_INDICE(I.CODIGO_INDICE, :HOJE) + 0 VALOR,\n"
      "                       TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' ||"
      " TO_CHAR(ZELTA_FIN.VALOR_INDICE(I.CODIGO_INDICE, :HOJE) + 0, 'FM9990D000') COTACAO_DIA\n"
      "                  FROM ZELTA_FIN.INDICE I) COTACAO\n"
      "            ON COTACAO.CODIGO_INDICE = T.CODIGO_INDICE\n"
      "          JOIN ZELTA_FIN.ESPECIE_TITULO ESPECIE_TITULO\n"
      "            ON ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      "          JOIN ZELTA_FIS.EMPRESA EMPRESA ON EMPRESA.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
      "          JOIN ZELTA_FIS.EMPRESA LOCAL ON LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL\n"
      "          LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
      "          LEFT JOIN ZELTA_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = "
      "T.CODIGO_FAVORECIDO\n"
      "          LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
      "          LEFT JOIN ZELTA_FIN.BANCO BANCO ON BANCO.CODIGO_BANCO = T.CODIGO_BANCO\n"
      "          LEFT JOIN ZELTA_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
      "            ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE\n"
      "          LEFT JOIN ZELTA_MAT.FORNECEDOR FCCE ON FCCE.ID_ENTIDADE = "
      "CCE.ID_ENTIDADE_FAVORECIDO\n"
      "          LEFT JOIN ZELTA_FIN.BANCO BCCE ON BCCE.CODIGO_BANCO = CCE.CODIGO_BANCO\n"
      "          LEFT JOIN ZELTA_FIN.BANCO BFCCE ON BFCCE.CODIGO_BANCO = FCCE.CODIGO_BANCO\n"
      "          LEFT JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL FROM ZELTA.CONFIG_ZELTA) CFG"
      " ON 1 = 1\n";
  // What the title's other rows say, grouped once over the titles the list may show rather
  // than asked title by title.
  s += Resumo(Agrupa("ZELTA_FIN.CONTRATO_CAMBIO", "CC",
                     "COUNT(*) CONTRATOS, MAX(CC.VALOR_CAMBIO) VALOR_CAMBIO"),
              "CCB");
  s += Resumo(Aprovacoes(), "APV");
  s += Resumo(Agrupa("ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO", "I", "COUNT(*) SEM_RETORNO", "",
                     " AND I.RETORNO IS NULL"),
              "IPR");
  s += Resumo(Agrupa("ZELTA_FIN.TITULO_PAGAR_MODALIDADE", "M",
                     "COUNT(DISTINCT M.DESCRICAO_MODALIDADE) MODALIDADES,"
                     " MAX(M.DESCRICAO_MODALIDADE) DESCRICAO"),
              "MDL");
  s += Resumo(Pagamentos(), "PGB");
  s +=
      // The sales orders behind the title's inbound invoice, built only for titles whose own
      // columns the filters let through (the list's join leaves out the others).
      "          LEFT JOIN (SELECT R.SEQUENCIAL_TITULO_PAGAR,\n"
      "                   SUBSTR(LISTAGG(R.ID_ORDEM_VENDA, ', ') WITHIN GROUP"
      " (ORDER BY R.ID_ORDEM_VENDA), 1, 100) NUMERO_ORDEM_VENDA,\n"
      "                   SUBSTR(LISTAGG(R.NUMERO_REFERENCIA_FRIGORIFICO, ', ') WITHIN GROUP"
      " (ORDER BY R.ID_ORDEM_VENDA), 1, 100) NUMERO_REFERENCIA_FRIGORIFICO,\n"
      "                   SUBSTR(LISTAGG(R.NUMERO_REFERENCIA_CLIENTE, ', ') WITHIN GROUP"
      " (ORDER BY R.ID_ORDEM_VENDA), 1, 100) NUMERO_REFERENCIA_CLIENTE\n"
      "              FROM (\n";
  // A title's notes are those of its due-date rows, or its own note when it has none.
  s +=
      RamoOrdemVenda("TA",
                     "           FROM ZELTA_FIN.TITULO_PAGAR TA\n"
                     "           LEFT JOIN ZELTA_MAT.VENCIMENTOS_NOTA VNA"
                     " ON VNA.SEQUENCIAL_TITULO_PAGAR = TA.SEQUENCIAL_TITULO_PAGAR\n",
                     "CASE WHEN VNA.SEQUENCIAL_TITULO_PAGAR IS NULL THEN TA.SEQUENCIAL_NOTA_ENTRADA"
                     " ELSE VNA.SEQUENCIAL_NOTA_ENTRADA END");
  s += "          WHERE 1 = 1\n";
  s += FiltrosProprios("TA");
  s += "              ) R\n"
       "             GROUP BY R.SEQUENCIAL_TITULO_PAGAR) OV\n"
       "            ON OV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
       "         WHERE 1 = 1\n";
  s += FiltrosTitulo("T", "ESPECIE_TITULO", "F");
  s += "       ) X\n"
       " WHERE 1 = 1\n"
       "   /*CRITERIO-11(I)*/ AND X.NUMERO_ORDEM_VENDA = :NUMERO_ORDEM_VENDA /*CRITERIO-11(F)*/\n"
       "   /*CRITERIO-12(I)*/ AND X.NUMERO_REFERENCIA_FRIGORIFICO = :NUMERO_REFERENCIA_FRIGORIFICO"
       " /*CRITERIO-12(F)*/\n"
       "   /*CRITERIO-13(I)*/ AND X.NUMERO_REFERENCIA_CLIENTE = :NUMERO_REFERENCIA_CLIENTE"
       " /*CRITERIO-13(F)*/\n"
       " ORDER BY X.DATA_VENCIMENTO, X.SEQUENCIAL_TITULO_PAGAR";
  return s;
}

}  // namespace

const std::string& SqlTituloPagar() {
  static const std::string sql = MontaSqlTituloPagar();
  return sql;
}

const std::vector<std::string>& TrechosTituloPagar() {
  static const std::vector<std::string> nomes = {
      "CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04", "CRITERIO-05",
      "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09", "CRITERIO-10", "CRITERIO-11",
      "CRITERIO-12", "CRITERIO-13", "CRITERIO-A",  "CRITERIO-B",  "CRITERIO-C",  "CRITERIO-D",
      "CRITERIO-E",  "CRITERIO-U",  "CRITERIO-U2", "CRITERIO-R",  "CRITERIO-F"};
  return nomes;
}

// The whole note is read and written back: a save never shortens a stored note. The dates are
// cast so that an empty one still reads as a date on the server.
const char* const kSqlTituloPagarInsere =
    "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
    " CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,"
    " NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO,"
    " ORIGEM, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO,"
    " CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA,"
    " CODIGO_USUARIO, ID_CONTRATO, VALOR_JUROS, OBSERVACAO, USUARIO_CRIACAO,"
    " CODIGO_EMPRESA_LOCAL, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR,"
    " DIGITO_AGENCIA_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR,"
    " DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO,"
    " CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO, RAZAO_SOCIAL_FAVORECIDO,"
    " TIPO_PESSOA_FAVORECIDO, CNPJ_CPF_FAVORECIDO, VALOR_DOCUMENTO, VALOR_CARTEIRA, DOCUMENTO,"
    " TAXA_BOLETO, TIPO_DESCONTO, SEQUENCIAL_NOTA_ENTRADA, DATA_FECHAMENTO_CAMBIO,"
    " VALOR_FECHAMENTO_CAMBIO, COMPRA_GADO_APROVADA, ID_BOLETIM_OCORRENCIA_DEV,"
    " ID_BOLETIM_OCORRENCIA_GNRE, SEQUENCIAL_TRIBUTACAO_ENTRADA, CODIGO_FAVORECIDO,"
    " ID_CTE_VIAGEM, ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_ROMANEIO, OBSERVACAO_PAGFOR,"
    " ID_CONTA_CORRENTE_ENTIDADE, ID_CONTRATO_CAMBIO, ID_ORDEM_VENDA)\n"
    "VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPENHO, :CODIGO_FORNECEDOR,"
    " TRUNC(CAST(:DATA_EMISSAO AS DATE)), TRUNC(CAST(:DATA_VENCIMENTO_ORIGINAL AS DATE)), "
    "TRUNC(CAST(:DATA_VENCIMENTO AS DATE)), :VALOR,"
    " :NUMERO_TITULO, NVL(:MULTA, 0), NVL(:MORA_DIARIA, 0), :DESCONTO, TRUNC(CAST(:DATA_DESCONTO "
    "AS DATE)),"
    " :SEQUENCIAL_ESPECIE_TITULO, :ORIGEM, NVL(:ABATIMENTO, 0), NVL(:DESPESAS, 0),"
    " :CODIGO_EMPRESA, :CODIGO_INDICE, NVL(:NUMERO_TITULO_BANCO, '.'), :CODIGO_OBJETO_CUSTO,"
    " :CODIGO_BANCO, NVL(:DESCONTO_DIARIO, 0), NVL(:JUROS_MULTA, 0), NVL(:JUROS_MORA, 0),"
    " :CODIGO_USUARIO, :ID_CONTRATO, NVL(:VALOR_JUROS, 0), :OBSERVACAO, :USUARIO_CRIACAO,"
    " :CODIGO_EMPRESA_LOCAL, :MODALIDADE_PAGAMENTO, :CAMPO_LIVRE, :CODIGO_AGENCIA_FORNECEDOR,"
    " :DIGITO_AGENCIA_FORNECEDOR, :CODIGO_BANCO_FORNECEDOR, :CONTA_CORRENTE_FORNECEDOR,"
    " :DIGITO_CONTA_FORNECEDOR, :TIPO_DOCUMENTO, :FINALIDADE_DOC, :TIPO_CONTA, :INSTRUCAO,"
    " :CARTEIRA, :FATOR_VENCIMENTO, :DIGITO_CODIGO_BARRA, :NOSSO_NUMERO,"
    " :RAZAO_SOCIAL_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :CNPJ_CPF_FAVORECIDO,"
    " NVL(:VALOR_DOCUMENTO, 0), :VALOR_CARTEIRA, :DOCUMENTO, :TAXA_BOLETO, :TIPO_DESCONTO,"
    " :SEQUENCIAL_NOTA_ENTRADA, :DATA_FECHAMENTO_CAMBIO, :VALOR_FECHAMENTO_CAMBIO,"
    " :COMPRA_GADO_APROVADA, :ID_BOLETIM_OCORRENCIA_DEV, :ID_BOLETIM_OCORRENCIA_GNRE,"
    " :SEQUENCIAL_TRIBUTACAO_ENTRADA, :CODIGO_FAVORECIDO, :ID_CTE_VIAGEM,"
    " :ID_ADIANTAMENTO_FORNECEDOR, :SEQUENCIAL_ROMANEIO, :OBSERVACAO_PAGFOR,"
    " :ID_CONTA_CORRENTE_ENTIDADE, :ID_CONTRATO_CAMBIO, :ID_ORDEM_VENDA)";

const char* const kSqlTituloPagarExclui =
    "BEGIN\n"
    "  DELETE FROM ZELTA_FIN.CUSTO_TITULO_PAGAR\n"
    "   WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR;\n"
    "  DELETE FROM ZELTA_FIN.TITULO_PAGAR\n"
    "   WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR;\n"
    "END;";

const char* const kSqlTituloPagarAltera =
    "UPDATE ZELTA_FIN.TITULO_PAGAR SET CODIGO_EMPENHO = :CODIGO_EMPENHO,"
    " CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, DATA_EMISSAO = TRUNC(CAST(:DATA_EMISSAO AS DATE)),"
    " DATA_VENCIMENTO_ORIGINAL = TRUNC(CAST(:DATA_VENCIMENTO_ORIGINAL AS DATE)),"
    " DATA_VENCIMENTO = TRUNC(CAST(:DATA_VENCIMENTO AS DATE)), VALOR = :VALOR, NUMERO_TITULO = "
    ":NUMERO_TITULO,"
    " MULTA = NVL(:MULTA, 0), MORA_DIARIA = NVL(:MORA_DIARIA, 0), DESCONTO = :DESCONTO,"
    " DATA_DESCONTO = TRUNC(CAST(:DATA_DESCONTO AS DATE)), SEQUENCIAL_ESPECIE_TITULO = "
    ":SEQUENCIAL_ESPECIE_TITULO,"
    " ORIGEM = :ORIGEM, ABATIMENTO = NVL(:ABATIMENTO, 0), DESPESAS = NVL(:DESPESAS, 0),"
    " CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_INDICE = :CODIGO_INDICE,"
    " NUMERO_TITULO_BANCO = NVL(:NUMERO_TITULO_BANCO, '.'),"
    " CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_BANCO = :CODIGO_BANCO,"
    " DESCONTO_DIARIO = NVL(:DESCONTO_DIARIO, 0), JUROS_MULTA = NVL(:JUROS_MULTA, 0),"
    " JUROS_MORA = NVL(:JUROS_MORA, 0), ID_CONTRATO = :ID_CONTRATO,"
    " VALOR_JUROS = NVL(:VALOR_JUROS, 0), OBSERVACAO = :OBSERVACAO,"
    " USUARIO_CRIACAO = :USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL,"
    " MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO, CAMPO_LIVRE = :CAMPO_LIVRE,"
    " CODIGO_AGENCIA_FORNECEDOR = :CODIGO_AGENCIA_FORNECEDOR,"
    " DIGITO_AGENCIA_FORNECEDOR = :DIGITO_AGENCIA_FORNECEDOR,"
    " CODIGO_BANCO_FORNECEDOR = :CODIGO_BANCO_FORNECEDOR,"
    " CONTA_CORRENTE_FORNECEDOR = :CONTA_CORRENTE_FORNECEDOR,"
    " DIGITO_CONTA_FORNECEDOR = :DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO = :TIPO_DOCUMENTO,"
    " FINALIDADE_DOC = :FINALIDADE_DOC, TIPO_CONTA = :TIPO_CONTA, INSTRUCAO = :INSTRUCAO,"
    " CARTEIRA = :CARTEIRA, FATOR_VENCIMENTO = :FATOR_VENCIMENTO,"
    " DIGITO_CODIGO_BARRA = :DIGITO_CODIGO_BARRA, NOSSO_NUMERO = :NOSSO_NUMERO,"
    " RAZAO_SOCIAL_FAVORECIDO = :RAZAO_SOCIAL_FAVORECIDO,"
    " TIPO_PESSOA_FAVORECIDO = :TIPO_PESSOA_FAVORECIDO,"
    " CNPJ_CPF_FAVORECIDO = :CNPJ_CPF_FAVORECIDO, VALOR_DOCUMENTO = :VALOR_DOCUMENTO,"
    " VALOR_CARTEIRA = :VALOR_CARTEIRA, DOCUMENTO = :DOCUMENTO, TAXA_BOLETO = :TAXA_BOLETO,"
    " TIPO_DESCONTO = :TIPO_DESCONTO, DATA_FECHAMENTO_CAMBIO = :DATA_FECHAMENTO_CAMBIO,"
    " VALOR_FECHAMENTO_CAMBIO = NVL(:VALOR_FECHAMENTO_CAMBIO, 0),"
    " COMPRA_GADO_APROVADA = :COMPRA_GADO_APROVADA,"
    " ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV,"
    " ID_BOLETIM_OCORRENCIA_GNRE = :ID_BOLETIM_OCORRENCIA_GNRE,"
    " SEQUENCIAL_TRIBUTACAO_ENTRADA = :SEQUENCIAL_TRIBUTACAO_ENTRADA,"
    " CODIGO_FAVORECIDO = :CODIGO_FAVORECIDO, ID_CTE_VIAGEM = :ID_CTE_VIAGEM,"
    " OBSERVACAO_PAGFOR = :OBSERVACAO_PAGFOR,"
    " ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE,"
    " ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO, ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR\n"
    // Still alterable as stored now: another clerk may have approved or vistoed it meanwhile.
    "   AND (NOT EXISTS (SELECT 1 FROM ZELTA_FIN.TITULO_PAGAR_APROVACAO A"
    " WHERE A.SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR AND A.TIPO IN ('A', 'V'))"
    " OR EXISTS (SELECT 1 FROM ZELTA_FIN.PARAMETROS P"
    " WHERE P.CODIGO_EMPRESA = (SELECT T2.CODIGO_EMPRESA FROM ZELTA_FIN.TITULO_PAGAR T2"
    " WHERE T2.SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR)"
    " AND NVL(P.ALTERA_TITULO_PAGAR, 0) <> 0))";

const char* const kSqlAprovacaoTitulo =
    "SELECT COUNT(CASE WHEN TIPO = 'A' THEN 1 END) EXISTE_APROVACAO,"
    " COUNT(CASE WHEN TIPO = 'V' THEN 1 END) EXISTE_VISTO"
    " FROM ZELTA_FIN.TITULO_PAGAR_APROVACAO WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE";

// The alias lets the permission call name the company's table.
const char* const kSqlEmpresasTituloPagar =
    "select codigo_empresa, '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social"
    " from zelta_fis.empresa empresa where ZELTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1\n"
    "union\n"
    "select 0, '<Todas>' from dual\n"
    "order by 2";

const char* const kSqlBloqueiaAlteracaoTitulo =
    "SELECT ALTERA_TITULO_PAGAR FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

const char* const kSqlOcorrenciasAbatimento =
    "SELECT SUM(to_number(h.complemento)) ABATIMENTO\n"
    "  FROM zelta_fin.historico_ocorrencia h, zelta_fin.ocorrencia_pagar o\n"
    " WHERE o.id_ocorrencia_pagar = h.id_ocorrencia_pagar\n"
    "   AND h.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND tipo_complemento = 'N' AND campo_modificacao = 'A' AND tipo_modificacao = 'A'"
    " AND atualiza_titulo = 1";

const char* const kSqlValidaEmpresa =
    "SELECT CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
