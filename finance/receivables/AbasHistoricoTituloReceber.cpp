#include "finance/receivables/AbasHistoricoTituloReceber.h"

#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/forms/C_EntryGrid5.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

// The receipts of a title from its five sources. Columns that a source has not are typed
// casts of null, so the union takes the same type on every engine.
const char* const kBaixa =
    "SELECT * FROM (\n"
    // Bank receipts.
    "SELECT RT.DATA, MB.ESPECIE, NVL(MB.DOCUMENTO, '0') DOCUMENTO, NVL(CC.CODIGO_BANCO, 0) BANCO,\n"
    "       NVL(AG.NUMERO_AGENCIA, '0') AGENCIA, NVL(CC.NUMERO_CONTA, '0') CONTA,\n"
    "       RT.VALOR_BRUTO VALOR, NVL(RT.ACRESCIMO1, 0) + NVL(RT.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "       NVL(RT.DESCONTO1, 0) + NVL(RT.DESCONTO2, 0) DESCONTOS, RT.VALOR_LIQUIDO,\n"
    "       RT.VALOR_COTACAO, 'Aprovação' SITUACAO, 'Receber' DESCRICAO_ORIGEM_LANCAMENTO,\n"
    "       RT.USUARIO, RT.DATA_CRIACAO, RT.CODIGO_TIPO_BAIXA TIPO_BAIXA,\n"
    "       TB.DESCRICAO DESCRICAO_BAIXA, NVL(MB.DATA, RT.DATA) DATA_LIQUIDACAO,\n"
    "       ZELTA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(RT.SEQUENCIAL_TITULO_RECEBER, TB.TIPO)"
    " ID_TRANSACAO_LIQUIDACAO,\n"
    "       I.CIFRA, CAST(NULL AS VARCHAR2(30)) NUMERO_COMPROVANTE_RETENCAO,\n"
    "       CAST(NULL AS DATE) DATA_PAGAMENTO, CAST(NULL AS VARCHAR2(30)) NUMERO_FATURA,\n"
    "       CAST(NULL AS VARCHAR2(240)) OBSERVACAO\n"
    "  FROM ZELTA_FIN.RECEBIMENTO_TITULO RT, ZELTA_FIN.MOVIMENTO_BANCARIO MB,\n"
    "       ZELTA_FIN.CONTA_CORRENTE CC, ZELTA_FIN.AGENCIA AG, ZELTA_FIN.TIPO_BAIXA TB,\n"
    "       ZELTA_FIN.INDICE I\n"
    " WHERE RT.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
    "   AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO(+) = RT.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = MB.SEQUENCIAL_CONTA_CORRENTE\n"
    "   AND AG.SEQUENCIAL_AGENCIA(+) = CC.SEQUENCIAL_AGENCIA\n"
    "   AND TB.CODIGO_TIPO_BAIXA(+) = RT.CODIGO_TIPO_BAIXA\n"
    "   AND I.CODIGO_INDICE(+) = RT.CODIGO_INDICE\n"
    "UNION ALL\n"
    // Cheque receipts, one row per cheque.
    "SELECT RTC.DATA, 'PRE', CP.NUMERO_CHEQUE, NVL(CP.CODIGO_BANCO, 0), CP.CODIGO_AGENCIA,\n"
    "       CP.NUMERO_CONTA, RTC.VALOR_BRUTO, NVL(RTC.ACRESCIMO1, 0) + NVL(RTC.ACRESCIMO2, 0),\n"
    "       NVL(RTC.DESCONTO1, 0) + NVL(RTC.DESCONTO2, 0), RTC.VALOR_LIQUIDO, RTC.VALOR_COTACAO,\n"
    "       'Aprovação', 'Receber', RTC.USUARIO, RTC.DATA_CRIACAO, RTC.CODIGO_TIPO_BAIXA,\n"
    "       TB.DESCRICAO, CAST(NULL AS DATE), TTB.CODIGO_TRANSACAO, I.CIFRA,\n"
    "       CAST(NULL AS VARCHAR2(30)), CAST(NULL AS DATE), CAST(NULL AS VARCHAR2(30)),\n"
    "       CAST(NULL AS VARCHAR2(240))\n"
    "  FROM ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE RTC, ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE L,\n"
    "       ZELTA_FIN.CHEQUE_PRE CP, ZELTA_FIN.TRANSACAO_BAIXAS_EFETUADAS TBE,\n"
    "       ZELTA_FIN.TRANSACAO_TIPO_BAIXA TTB, ZELTA_FIN.TIPO_BAIXA TB, ZELTA_FIN.INDICE I\n"
    " WHERE RTC.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
    "   AND L.ID_RECEBIMENTO_TITULO_CHEQUE = RTC.ID_RECEBIMENTO_TITULO_CHEQUE\n"
    "   AND CP.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE\n"
    "   AND TBE.SEQUENCIAL_CHEQUE_PRE(+) = CP.SEQUENCIAL_CHEQUE_PRE\n"
    "   AND TTB.ID_TRANSACAO_TIPO_BAIXA(+) = TBE.ID_TRANSACAO_TIPO_BAIXA\n"
    "   AND TB.CODIGO_TIPO_BAIXA(+) = RTC.CODIGO_TIPO_BAIXA\n"
    "   AND I.CODIGO_INDICE(+) = RTC.CODIGO_INDICE\n"
    "UNION ALL\n"
    // Invoice receipts.
    "SELECT RF.DATA, 'FAT', TR.NUMERO_TITULO, 0, CAST(NULL AS VARCHAR2(10)), '0',\n"
    "       NVL(RF.VALOR_BRUTO, 0), NVL(RF.ACRESCIMO1, 0) + NVL(RF.ACRESCIMO2, 0),\n"
    "       NVL(RF.DESCONTO1, 0) + NVL(RF.DESCONTO2, 0), NVL(RF.VALOR_LIQUIDO, 0),\n"
    "       NVL(RF.VALOR_COTACAO, 0), 'Aprovação',\n"
    "       CASE WHEN RF.ORIGEM_LANCAMENTO IS NULL OR RF.ORIGEM_LANCAMENTO = 'LTR'"
    " THEN 'Receber' ELSE 'Pagar' END,\n"
    "       RF.USUARIO, RF.DATA_CRIACAO, RF.CODIGO_TIPO_BAIXA, TB.DESCRICAO, CAST(NULL AS DATE),\n"
    "       ZELTA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(TR.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),\n"
    "       (SELECT X.CIFRA FROM ZELTA_FIN.INDICE X WHERE X.CODIGO_INDICE ="
    " CASE WHEN TR.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA2 THEN CFG.MOEDA_ESTRANGEIRA2"
    " WHEN TR.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN CFG.MOEDA_ESTRANGEIRA1"
    " ELSE CFG.MOEDA_NACIONAL END),\n"
    "       RF.NUMERO_COMPROVANTE_RETENCAO, RF.DATA_PAGAMENTO, RF.NUMERO_FATURA,\n"
    "       SUBSTR(RF.OBSERVACAO, 1, 240)\n"
    "  FROM ZELTA_FIN.RECEBIMENTO_FATURA RF, ZELTA_FIN.TITULO_RECEBER TR,\n"
    "       ZELTA_FIN.TIPO_BAIXA TB, ZELTA.CONFIG_ZELTA CFG\n"
    " WHERE RF.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
    "   AND TR.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND TB.CODIGO_TIPO_BAIXA(+) = RF.CODIGO_TIPO_BAIXA\n"
    "UNION ALL\n"
    // Invoice receipts a workflow has still to approve.
    "SELECT RF.DATA, 'FAT', TR.NUMERO_TITULO, 0, CAST(NULL AS VARCHAR2(10)), '0',\n"
    "       NVL(RF.VALOR_BRUTO, 0), NVL(RF.ACRESCIMO1, 0) + NVL(RF.ACRESCIMO2, 0),\n"
    "       NVL(RF.DESCONTO1, 0) + NVL(RF.DESCONTO2, 0), NVL(RF.VALOR_LIQUIDO, 0),\n"
    "       NVL(RF.VALOR_COTACAO, 0), 'Aguardando Aprovação', 'Receber',\n"
    "       RF.USUARIO, RF.DATA_CRIACAO, RF.CODIGO_TIPO_BAIXA, TB.DESCRICAO, CAST(NULL AS DATE),\n"
    "       ZELTA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(TR.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),\n"
    "       (SELECT X.CIFRA FROM ZELTA_FIN.INDICE X WHERE X.CODIGO_INDICE ="
    " CASE WHEN TR.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA2 THEN CFG.MOEDA_ESTRANGEIRA2"
    " WHEN TR.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN CFG.MOEDA_ESTRANGEIRA1"
    " ELSE CFG.MOEDA_NACIONAL END),\n"
    "       RF.NUMERO_COMPROVANTE_RETENCAO, RF.DATA_PAGAMENTO, RF.NUMERO_FATURA,\n"
    "       SUBSTR(RF.OBSERVACAO, 1, 240)\n"
    "  FROM ZELTA_GER.RECEBIMENTO_FATURA_WF RF, ZELTA_FIN.TITULO_RECEBER TR,\n"
    "       ZELTA_FIN.TIPO_BAIXA TB, ZELTA.CONFIG_ZELTA CFG\n"
    " WHERE RF.SEQUENCIAL_TITULO_RECEBER = :sequencial AND RF.SITUACAO = 'P'\n"
    "   AND TR.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND TB.CODIGO_TIPO_BAIXA(+) = RF.CODIGO_TIPO_BAIXA\n"
    "UNION ALL\n"
    // The title's own write-off, when no receipt stands behind it.
    "SELECT TR.DATA_BAIXA, 'BAI', TR.NUMERO_TITULO, 0, CAST(NULL AS VARCHAR2(10)), '0',\n"
    "       TR.VALOR, 0, 0, TR.VALOR_RECEBIDO, CAST(NULL AS NUMBER), 'Aprovação', 'Receber',\n"
    "       TR.USUARIO_BAIXA, CAST(NULL AS DATE), TR.CODIGO_TIPO_BAIXA, TB.DESCRICAO,\n"
    "       CAST(NULL AS DATE),\n"
    "       ZELTA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(TR.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),\n"
    "       I.CIFRA, CAST(NULL AS VARCHAR2(30)), CAST(NULL AS DATE), CAST(NULL AS VARCHAR2(30)),\n"
    "       CAST(NULL AS VARCHAR2(240))\n"
    "  FROM ZELTA_FIN.TITULO_RECEBER TR, ZELTA_FIN.TIPO_BAIXA TB, ZELTA_FIN.INDICE I\n"
    " WHERE TR.SEQUENCIAL_TITULO_RECEBER = :sequencial AND TR.DATA_BAIXA IS NOT NULL\n"
    "   AND TB.CODIGO_TIPO_BAIXA(+) = TR.CODIGO_TIPO_BAIXA\n"
    "   AND I.CODIGO_INDICE(+) = TR.CODIGO_INDICE\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.RECEBIMENTO_TITULO X\n"
    "                    WHERE X.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE X\n"
    "                    WHERE X.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.RECEBIMENTO_FATURA X\n"
    "                    WHERE X.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER)\n"
    ") HISTORICO\n"
    "/* Clausula ORDER BY */\n"
    "ORDER BY DATA, BANCO";

// The configuration of the summary and the currencies of the title's bank receipts.
const char* const kConfiguracaoMoeda =
    "SELECT CFG.CONTA_MOEDA_INTERNACIONAL, CFG.MOEDA_NACIONAL, CFG.MOEDA_ESTRANGEIRA1,\n"
    "       CFG.MOEDA_ESTRANGEIRA2,\n"
    "       (SELECT I.CIFRA FROM ZELTA_FIN.INDICE I WHERE I.CODIGO_INDICE = CFG.MOEDA_NACIONAL)"
    " CIFRA_NACIONAL,\n"
    "       (SELECT I.CIFRA FROM ZELTA_FIN.INDICE I WHERE I.CODIGO_INDICE ="
    " CFG.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1,\n"
    "       (SELECT I.CIFRA FROM ZELTA_FIN.INDICE I WHERE I.CODIGO_INDICE ="
    " CFG.MOEDA_ESTRANGEIRA2) CIFRA_ESTRANGEIRA2\n"
    "  FROM ZELTA.CONFIG_ZELTA CFG";
const char* const kMoedasRecebimento =
    "SELECT RT.CODIGO_INDICE, I.CIFRA FROM ZELTA_FIN.RECEBIMENTO_TITULO RT, ZELTA_FIN.INDICE I\n"
    " WHERE RT.SEQUENCIAL_TITULO_RECEBER = :sequencial AND I.CODIGO_INDICE(+) = RT.CODIGO_INDICE\n"
    " ORDER BY RT.SEQUENCIAL_MOVIMENTO_BANCARIO";

// Net values received, by source, in the columns of the summary; a row of zeros keeps one row
// for a title without receipts.
const char* const kResumo =
    "SELECT X.CONTA_MOEDA_INTERNACIONAL,\n"
    "       SUM(X.N) VALOR_LIQUIDO_N,\n"
    "       CASE WHEN NVL(X.CONTA_MOEDA_INTERNACIONAL, 0) = 0 AND SUM(X.E1) <> 0 THEN SUM(X.E1)"
    " ELSE SUM(X.I1) END VALOR_LIQUIDO_E1,\n"
    "       CASE WHEN NVL(X.CONTA_MOEDA_INTERNACIONAL, 0) = 0 AND SUM(X.E2) <> 0 THEN SUM(X.E2)"
    " ELSE SUM(X.I2) END VALOR_LIQUIDO_E2,\n"
    "       SUM(X.I1) VALOR_INTERNACIONAL1, SUM(X.I2) VALOR_INTERNACIONAL2,\n"
    "       SUM(X.D) VALOR_LIQUIDO_DOLAR\n"
    "  FROM (\n"
    "SELECT CFG.CONTA_MOEDA_INTERNACIONAL,\n"
    "       CASE WHEN NVL(RT.CODIGO_INDICE, CFG.MOEDA_NACIONAL) = CFG.MOEDA_NACIONAL"
    " THEN NVL(RT.VALOR_LIQUIDO, 0) ELSE 0 END N,\n"
    "       CASE WHEN RT.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN NVL(RT.VALOR_LIQUIDO, 0)"
    " ELSE 0 END E1,\n"
    "       CASE WHEN RT.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA2 THEN NVL(RT.VALOR_LIQUIDO, 0)"
    " ELSE 0 END E2,\n"
    "       CASE WHEN RT.CODIGO_INDICE = :moeda_internacional1 THEN NVL(RT.VALOR_LIQUIDO, 0)"
    " ELSE 0 END I1,\n"
    "       CASE WHEN RT.CODIGO_INDICE = :moeda_internacional2 THEN NVL(RT.VALOR_LIQUIDO, 0)"
    " ELSE 0 END I2,\n"
    "       CASE WHEN NVL(RT.CODIGO_INDICE, CFG.MOEDA_NACIONAL) = CFG.MOEDA_NACIONAL"
    " THEN NVL(RT.VALOR_LIQUIDO, 0) ELSE 0 END D\n"
    "  FROM ZELTA_FIN.RECEBIMENTO_TITULO RT, ZELTA.CONFIG_ZELTA CFG\n"
    " WHERE RT.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
    "UNION ALL\n"
    "SELECT CFG.CONTA_MOEDA_INTERNACIONAL,\n"
    "       CASE WHEN NVL(RTC.CODIGO_INDICE, -1) <> NVL(CFG.MOEDA_ESTRANGEIRA1, -1)"
    " AND NVL(RTC.CODIGO_INDICE, -1) <> NVL(CFG.MOEDA_ESTRANGEIRA2, -1)"
    " THEN NVL(RTC.VALOR_LIQUIDO, 0) ELSE 0 END,\n"
    "       CASE WHEN RTC.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN NVL(RTC.VALOR_LIQUIDO, 0)"
    " ELSE 0 END,\n"
    "       CASE WHEN RTC.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA2 THEN NVL(RTC.VALOR_LIQUIDO, 0)"
    " ELSE 0 END,\n"
    "       0, 0,\n"
    "       CASE WHEN NVL(RTC.CODIGO_INDICE, -1) <> NVL(CFG.MOEDA_ESTRANGEIRA1, -1)"
    " AND NVL(RTC.CODIGO_INDICE, -1) <> NVL(CFG.MOEDA_ESTRANGEIRA2, -1)"
    " THEN NVL(RTC.VALOR_LIQUIDO, 0) ELSE 0 END\n"
    "  FROM ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE RTC, ZELTA.CONFIG_ZELTA CFG\n"
    " WHERE RTC.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
    "UNION ALL\n"
    // Invoice receipts; those settled through exchange contracts count the movements.
    "SELECT F.CONTA_MOEDA_INTERNACIONAL,\n"
    "       CASE WHEN F.MOVIMENTOS > 0 AND NVL(F.INDICE, -1) <> NVL(F.MOEDA_NACIONAL, -1)"
    " THEN F.CONVERTIDO WHEN F.CONFIGURADA = 0 THEN F.LIQUIDO ELSE 0 END,\n"
    "       CASE WHEN F.INDICE = F.MOEDA_ESTRANGEIRA1 THEN F.LIQUIDO ELSE 0 END,\n"
    "       CASE WHEN F.INDICE = F.MOEDA_ESTRANGEIRA2 THEN F.LIQUIDO ELSE 0 END,\n"
    "       0, 0,\n"
    "       CASE WHEN F.CONFIGURADA = 1 THEN 0 WHEN NVL(F.INDICE, 1) = 1 THEN F.LIQUIDO"
    " WHEN F.MOVIMENTOS > 0 THEN F.MOVIMENTADO"
    " ELSE F.LIQUIDO / NULLIF(F.VALOR_COTACAO, 0) END\n"
    "  FROM (SELECT CFG.CONTA_MOEDA_INTERNACIONAL, CFG.MOEDA_NACIONAL, CFG.MOEDA_ESTRANGEIRA1,\n"
    "               CFG.MOEDA_ESTRANGEIRA2, TR.CODIGO_INDICE INDICE,\n"
    "               NVL(RF.VALOR_LIQUIDO, 0) LIQUIDO, RF.VALOR_COTACAO,\n"
    "               CASE WHEN TR.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1"
    " OR TR.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA2 THEN 1 ELSE 0 END CONFIGURADA,\n"
    "               (SELECT COUNT(*) FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M\n"
    "                 WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = RF.SEQUENCIAL_RECEBIMENTO_FATURA)"
    " MOVIMENTOS,\n"
    "               (SELECT NVL(SUM(ROUND(M.VALOR * M.TAXA_CONVERSAO, 2)), 0)\n"
    "                  FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M\n"
    "                 WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = RF.SEQUENCIAL_RECEBIMENTO_FATURA)"
    " CONVERTIDO,\n"
    "               (SELECT NVL(SUM(M.VALOR), 0) FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M\n"
    "                 WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = RF.SEQUENCIAL_RECEBIMENTO_FATURA)"
    " MOVIMENTADO\n"
    "          FROM ZELTA_FIN.RECEBIMENTO_FATURA RF, ZELTA_FIN.TITULO_RECEBER TR,\n"
    "               ZELTA.CONFIG_ZELTA CFG\n"
    "         WHERE RF.SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
    "           AND TR.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER) F\n"
    "UNION ALL\n"
    "SELECT CFG.CONTA_MOEDA_INTERNACIONAL, 0, 0, 0, 0, 0, 0 FROM ZELTA.CONFIG_ZELTA CFG\n"
    ") X\n"
    " GROUP BY X.CONTA_MOEDA_INTERNACIONAL";

const char* const kBordero =
    "SELECT B.SEQUENCIAL_BORDERO, B.DATA, B.TAXA, B.CUSTO_REGISTRO,\n"
    "       (SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER T"
    " WHERE T.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO) QTD_TITULOS,\n"
    "       ZELTA_FIN.CARTEIRA_ATUAL(:sequencial) || ' ' ||\n"
    "       (SELECT C.DESCRICAO FROM ZELTA_FIN.CARTEIRA C"
    " WHERE C.CODIGO_CARTEIRA = ZELTA_FIN.CARTEIRA_ATUAL(:sequencial)) CARTEIRA,\n"
    "       B.CODIGO_BANCO, BC.CODIGO_BANCO || ' ' || BC.NOME NOME_BANCO,\n"
    "       CASE WHEN AG.SEQUENCIAL_AGENCIA IS NULL THEN NULL"
    " ELSE 'Agência: ' || AG.NUMERO_AGENCIA || ' ' || CC.NOME END NOME_CONTA,\n"
    "       CASE WHEN PF.ID_PRODUTO_FINANCEIRO IS NULL THEN NULL"
    " ELSE PF.ID_PRODUTO_FINANCEIRO || ' - ' || PF.DESCRICAO END PRODUTO_FINANCEIRO,\n"
    "       B.CODIGO_FACTORING, CASE WHEN F.CODIGO_FACTORING IS NULL THEN NULL"
    " ELSE F.CODIGO_FACTORING || ' ' || F.RAZAO_SOCIAL END NOME_FACTORING,\n"
    "       B.CODIGO_EMPRESA_COLIGADA,\n"
    "       NVL(B.VALOR_BRUTO, 0) VALOR_BRUTO, NVL(B.VALOR_JUROS, 0) VALOR_JUROS,\n"
    "       NVL(B.VALOR_TARIFA, 0) VALOR_TARIFA, NVL(B.RECOMPRA, 0) RECOMPRA,\n"
    "       NVL(B.OUTRAS_TAXAS, 0) OUTRAS_TAXAS, NVL(B.VALOR_LIQUIDO, 0) VALOR_LIQUIDO,\n"
    "       0 VALOR_TAXA_BANCO\n"
    "  FROM ZELTA_FIN.BORDERO B, ZELTA_FIN.BANCO BC, ZELTA_FIN.CONTA_CORRENTE CC,\n"
    "       ZELTA_FIN.AGENCIA AG, ZELTA_FIN.PRODUTO_FINANCEIRO PF, ZELTA_FIN.FACTORING F\n"
    " WHERE B.SEQUENCIAL_BORDERO = :sequencial_bordero\n"
    "   AND BC.CODIGO_BANCO(+) = B.CODIGO_BANCO\n"
    "   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE\n"
    "   AND AG.SEQUENCIAL_AGENCIA(+) = CC.SEQUENCIAL_AGENCIA\n"
    "   AND PF.ID_PRODUTO_FINANCEIRO(+) = B.ID_PRODUTO_FINANCEIRO\n"
    "   AND F.CODIGO_FACTORING(+) = B.CODIGO_FACTORING";

const char* const kConversao =
    "SELECT C.SEQUENCIAL_CONVERSAO, C.DATA FROM ZELTA_FIN.CONVERSAO_TITULO_RECEBER C\n"
    " WHERE C.SEQUENCIAL_CONVERSAO IN (SELECT I.SEQUENCIAL_CONVERSAO"
    " FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_TITULO_ORIGEM = :sequencial)\n"
    "UNION\n"
    "SELECT C.SEQUENCIAL_CONVERSAO, C.DATA FROM ZELTA_FIN.CONVERSAO_TITULO_RECEBER C\n"
    " WHERE C.SEQUENCIAL_CONVERSAO IN (SELECT I.SEQUENCIAL_CONVERSAO"
    " FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_TITULO_DESTINO = :sequencial)\n"
    "ORDER BY 1";
const char* const kOrigem =
    "SELECT V.CODIGO_EMPRESA, V.SEQUENCIAL_TITULO_RECEBER, V.DESCRICAO_INDICE, V.CODIGO_ESPECIE,\n"
    "       V.NUMERO_TITULO, V.DATA_VENCIMENTO, V.VALOR\n"
    "  FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER I, ZELTA_FIN.V_TITULO_RECEBER V\n"
    " WHERE I.SEQUENCIAL_CONVERSAO IN (SELECT C.NUMERO FROM ZELTA.CLAUSULA_IN C"
    " WHERE C.CHAVE = 50)\n"
    "   AND V.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
    " ORDER BY V.CODIGO_EMPRESA, V.SEQUENCIAL_TITULO_RECEBER";
const char* const kDestino =
    "SELECT V.CODIGO_EMPRESA_LOCAL, V.CODIGO_EMPRESA, V.SEQUENCIAL_TITULO_RECEBER,\n"
    "       V.DESCRICAO_INDICE, V.CODIGO_ESPECIE, V.NUMERO_TITULO, V.DATA_VENCIMENTO, V.VALOR\n"
    "  FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER I, ZELTA_FIN.V_TITULO_RECEBER V\n"
    " WHERE I.SEQUENCIAL_CONVERSAO = :sequencial_conversao\n"
    "   AND V.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO\n"
    " ORDER BY V.SEQUENCIAL_TITULO_RECEBER";

const char* const kOrigemSerasa =
    "SELECT V.CODIGO_EMPRESA, V.SEQUENCIAL_TITULO_RECEBER, V.DESCRICAO_INDICE, V.CODIGO_ESPECIE,\n"
    "       V.NUMERO_TITULO, V.DATA_VENCIMENTO, V.VALOR\n"
    "  FROM ZELTA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D, ZELTA_FIN.SERASA_PEFIN_ITEM I,\n"
    "       ZELTA_FIN.V_TITULO_RECEBER V\n"
    " WHERE I.ID_SERASA_PEFIN_ITEM = D.ID_SERASA_PEFIN_ITEM\n"
    "   AND I.INDICADOR_TIPO_COMUNICADO = 'B'\n"
    "   AND D.ID_SERASA_PEFIN_ITEM IN (SELECT X.ID_SERASA_PEFIN_ITEM"
    " FROM ZELTA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO X WHERE X.SEQUENCIAL_TITULO_RECEBER = :sequencial)\n"
    "   AND V.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\n"
    " ORDER BY V.CODIGO_EMPRESA, V.SEQUENCIAL_TITULO_RECEBER";
const char* const kBoletoSerasa =
    "SELECT I.ID_SERASA_PEFIN_ITEM, I.SEQUENCIAL_TITULO_RECEBER, I.CODIGO_EMPRESA,"
    " I.DATA_EMISSAO,\n"
    "       I.DATA_VENCIMENTO, I.VALOR_BOLETO, I.ID_ESPECIE_COBRANCA, I.SEQUENCIAL_TITULO_GERADO,\n"
    "       I.NUMERO_TITULO, I.NUMERO_TITULO_BANCO, I.DATA_BASE, P.DATA_FECHAMENTO,\n"
    "       P.USUARIO_FECHAMENTO, P.NUMERO_REMESSA\n"
    "  FROM ZELTA_FIN.SERASA_PEFIN_ITEM I, ZELTA_FIN.SERASA_PEFIN P\n"
    " WHERE I.SEQUENCIAL_TITULO_RECEBER = :sequencial AND I.INDICADOR_TIPO_COMUNICADO = 'B'\n"
    "   AND P.ID_SERASA_PEFIN(+) = I.ID_SERASA_PEFIN";
// The item's own columns; the batch's are only shown.
const char* const kColunasItemSerasa[] = {
    "SEQUENCIAL_TITULO_RECEBER", "CODIGO_EMPRESA",  "DATA_EMISSAO",
    "DATA_VENCIMENTO",           "VALOR_BOLETO",    "ID_ESPECIE_COBRANCA",
    "SEQUENCIAL_TITULO_GERADO",  "NUMERO_TITULO",   "NUMERO_TITULO_BANCO",
    "DATA_BASE"};

const char* const kComissao =
    "SELECT V.*, R.RAZAO_SOCIAL FROM ZELTA_FIN.V_TITULO_CONTA_CORRENTE_AGENTE V,"
    " ZELTA_FIN.REPRESENTANTE R\n"
    " WHERE V.SEQUENCIAL_TITULO_RECEBER = :CHAVE\n"
    "   AND R.CODIGO_REPRESENTANTE(+) = V.CODIGO_REPRESENTANTE\n"
    " ORDER BY V.ID_CONTA_CORRENTE_AGENTE";
const char* const kComissaoTransferida =
    "SELECT D.NUMERO_TITULO, D.SEQUENCIAL_TITULO_RECEBER\n"
    "  FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER IO, ZELTA_FIN.ITEM_CONVERSAO_RECEBER ID,\n"
    "       ZELTA_FIN.TITULO_RECEBER O, ZELTA_FIN.TIPO_BAIXA TB, ZELTA_FIN.TITULO_RECEBER D\n"
    " WHERE IO.SEQUENCIAL_TITULO_ORIGEM = :chave_origem\n"
    "   AND O.SEQUENCIAL_TITULO_RECEBER = IO.SEQUENCIAL_TITULO_ORIGEM\n"
    "   AND TB.CODIGO_TIPO_BAIXA = O.CODIGO_TIPO_BAIXA AND TB.GERAR_ESTORNO_COMISSAO = 2\n"
    "   AND ID.SEQUENCIAL_CONVERSAO = IO.SEQUENCIAL_CONVERSAO\n"
    "   AND D.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO\n"
    "   AND D.SEQUENCIAL_TITULO_RECEBER <> :chave_titulo\n"
    " ORDER BY D.SEQUENCIAL_TITULO_RECEBER";
const char* const kHistCancelamentoBaixa =
    "SELECT DATA_CANCELAMENTO, USUARIO, DATA_BAIXA, VALOR, SEQUENCIAL_TITULO_RECEBER TITULO\n"
    "  FROM ZELTA_FIN.V_CANCELAMENTO_TIT_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE\n"
    " ORDER BY DATA_CANCELAMENTO";

const char* const kObservacao =
    "SELECT ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1 DIA,\n"
    "       OBSERVACAO2 N_NOTA, OBSERVACAO3 SERIE, OBSERVACAO4 VALOR\n"
    "  FROM ZELTA_FIN.TITULO_RECEBER_OBSERVACAO WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial\n"
    "/* Clausula ORDER BY */\n"
    "ORDER BY ID_TITULO_RECEBER_OBSERVACAO";

// The whole comment is read: the dialog edits it and the update writes it back.
const char* const kComentario =
    "SELECT DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO, USUARIO,\n"
    "       ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_OCORRENCIA_TITULO_RECEBER,\n"
    "       SEQUENCIAL_CHEQUE_PRE\n"
    "  FROM ZELTA_FIN.COMENTARIO_TITULO_RECEBER\n"
    " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
    " ORDER BY DATA_OCORRENCIA DESC";
const char* const kParametroVenda =
    "SELECT P.BO_PERMITE_USUARIO_EXCLUIR, P.BO_PERMITE_OUTROS_EXCLUIR, U.USUARIO\n"
    "  FROM ZELTA_VEN.PARAMETROS P, ZELTA_VEN.PARAMETROS_USUARIO_COBRANCA U\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND U.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA AND U.USUARIO(+) = :USUARIO";

const char* const kIndice =
    "SELECT CODIGO_INDICE, DESCRICAO FROM ZELTA_FIN.INDICE ORDER BY DESCRICAO";
const char* const kValorLucroPerda =
    "SELECT CAST(ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)"
    " AS NUMBER) * CAST(ZELTA_FIN.VALOR_INDICE(:codigo_indice, T.DATA_VENCIMENTO) AS NUMBER)"
    " VALOR\n"
    "  FROM ZELTA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial";

bool Editando(const data::TDataSet& d) {
  return d.State() == data::dsEdit || d.State() == data::dsInsert;
}

double Numero(const data::TField* f) {
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

std::string Texto(const data::TField* f) {
  return f && !f->IsNull() ? f->AsString() : std::string();
}

// "Liquidado (US$) " and the like; only the caption when the currency has no symbol.
std::string ComCifra(const std::string& legenda, const std::string& cifra) {
  return cifra.empty() ? legenda : legenda + " (" + cifra + ") ";
}

template <class T>
T* Novo(TForm* dono, TWinControl* pai, const std::string& nome) {
  auto* c = new T(dono);
  c->SetName(nome);
  c->SetParent(pai);
  return c;
}

TDBGrid* Grade(TForm* dono, TWinControl* pai, const std::string& nome, data::TDataSource* ds) {
  auto* g = Novo<TDBGrid>(dono, pai, nome);
  g->SetDataSource(ds);
  g->SetReadOnly(true);
  return g;
}

struct TColunaGrade {
  const char* campo;
  const char* titulo;
  int largura;
};
void Colunas(TDBGrid* g, std::initializer_list<TColunaGrade> colunas) {
  for (const TColunaGrade& c : colunas) g->AddColumn(c.campo, c.titulo, c.largura);
}

// The titles of a conversion or of a credit-bureau notice.
void ColunasTitulo(TDBGrid* g, bool local) {
  if (local) g->AddColumn("CODIGO_EMPRESA_LOCAL", "Empresa Local", 104);
  Colunas(g, {{"CODIGO_EMPRESA", "Empresa", 68},
              {"SEQUENCIAL_TITULO_RECEBER", "Chave", 56},
              {"DESCRICAO_INDICE", "Moeda", 60},
              {"CODIGO_ESPECIE", "Espécie", 62},
              {"NUMERO_TITULO", "Número", 80},
              {"DATA_VENCIMENTO", "Vencimento", 88},
              {"VALOR", "Valor", 80}});
}

TTabSheet* Aba(TForm* dono, TPageControl* pc, const char* nome, const char* legenda) {
  auto* t = new TTabSheet(dono);
  t->SetName(nome);
  t->SetPageControl(pc);
  t->SetCaption(legenda);
  return t;
}

// Sets the display formats after an open; the window's data controls on the query read their
// text again (they took it when the query opened).
void Formata(TForm* dono, data::TDataSet& d, std::initializer_list<const char*> campos,
             const char* formato) {
  for (const char* c : campos)
    if (data::TField* f = d.FindField(c)) f->SetDisplayFormat(formato);
  for (TComponent* c : dono->ComponentList())
    if (auto* b = dynamic_cast<TDBFieldBinding*>(c))
      if (b->DataSource() && b->DataSource()->DataSet() == &d) b->DataChange();
}

// The sum of a field over the rows, as ",0.00"; the cursor goes back to the first row.
std::string Soma(data::TDataSet& d, const char* campo) {
  double total = 0;
  if (d.Active()) {
    for (d.First(); !d.Eof(); d.Next()) total += Numero(d.FieldByName(campo));
    d.First();
  }
  return rtl::FormatFloat(",0.00", total);
}

}  // namespace

bool PodeExcluirComentario(const TDireitoExclusaoComentario& d, const std::string& autor,
                           const std::string& usuario) {
  if (d.PermiteUsuarioExcluir && autor == usuario) return true;
  return d.PermiteOutrosExcluir && d.UsuarioCobranca;
}

TAbasHistoricoTituloReceber::TAbasHistoricoTituloReceber(TForm* dono, TPageControl* pc,
                                                         data::TDataSource* titulo)
    : TComponent(dono), dono_(dono), paginas_(pc), titulo_(titulo) {
  SetName("AbasHistoricoTituloReceber");
  data::TDatabase* db = &Database1();
  auto consulta = [this, db](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", db);
    q->SetSQLText(sql);
    return q;
  };
  auto fonte = [this](const char* nome, data::TDataSet* d) {
    auto* s = Own<data::TDataSource>(this, nome, "TDataSource");
    s->SetDataSet(d);
    return s;
  };
  Q_Baixa = consulta("Q_Baixa", kBaixa);
  Q_Baixa->ParamByName("sequencial")->SetDataType(data::ftFloat);
  DS_Baixa = fonte("DS_Baixa", Q_Baixa);
  Q_ConfiguracaoMoeda = consulta("Q_ConfiguracaoMoeda", kConfiguracaoMoeda);
  Q_Resumo = consulta("Q_Resumo", kResumo);
  Q_Resumo->ParamByName("sequencial")->SetDataType(data::ftFloat);
  Q_Resumo->ParamByName("moeda_internacional1")->SetDataType(data::ftFloat);
  Q_Resumo->ParamByName("moeda_internacional2")->SetDataType(data::ftFloat);
  DS_Resumo = fonte("DS_Resumo", Q_Resumo);
  Q_Bordero = consulta("Q_Bordero", kBordero);
  Q_Bordero->ParamByName("sequencial")->SetDataType(data::ftFloat);
  Q_Bordero->ParamByName("sequencial_bordero")->SetDataType(data::ftFloat);
  DS_Bordero = fonte("DS_Bordero", Q_Bordero);
  Q_Conversao = consulta("Q_Conversao", kConversao);
  Q_Conversao->ParamByName("sequencial")->SetDataType(data::ftFloat);
  Q_Origem = consulta("Q_Origem", kOrigem);
  DS_Origem = fonte("DS_Origem", Q_Origem);
  Q_Destino = consulta("Q_Destino", kDestino);
  Q_Destino->ParamByName("sequencial_conversao")->SetDataType(data::ftFloat);
  DS_Destino = fonte("DS_Destino", Q_Destino);
  Q_OrigemSerasa = consulta("Q_OrigemSerasa", kOrigemSerasa);
  Q_OrigemSerasa->ParamByName("sequencial")->SetDataType(data::ftFloat);
  DS_OrigemSerasa = fonte("DS_OrigemSerasa", Q_OrigemSerasa);
  Q_BoletoSerasa = consulta("Q_BoletoSerasa", kBoletoSerasa);
  Q_BoletoSerasa->ParamByName("sequencial")->SetDataType(data::ftFloat);
  Upd_BoletoSerasa = Own<data::TUpdateSQL>(this, "Upd_BoletoSerasa", "TUpdateSQL");
  {
    std::string colunas = "ID_SERASA_PEFIN_ITEM", valores = ":ID_SERASA_PEFIN_ITEM", altera;
    for (const char* c : kColunasItemSerasa) {
      colunas += std::string(", ") + c;
      valores += std::string(", :") + c;
      altera += std::string(altera.empty() ? "" : ", ") + c + " = :" + c;
    }
    Upd_BoletoSerasa->SetInsertSQL(
        {"INSERT INTO ZELTA_FIN.SERASA_PEFIN_ITEM (" + colunas + ") VALUES (" + valores + ")"});
    Upd_BoletoSerasa->SetModifySQL({"UPDATE ZELTA_FIN.SERASA_PEFIN_ITEM SET " + altera +
                                    " WHERE ID_SERASA_PEFIN_ITEM = :OLD_ID_SERASA_PEFIN_ITEM"});
    Upd_BoletoSerasa->SetDeleteSQL(
        {"DELETE FROM ZELTA_FIN.SERASA_PEFIN_ITEM"
         " WHERE ID_SERASA_PEFIN_ITEM = :OLD_ID_SERASA_PEFIN_ITEM"});
  }
  Q_BoletoSerasa->SetCachedUpdates(true);
  Q_BoletoSerasa->SetUpdateObject(Upd_BoletoSerasa);
  DS_BoletoSerasa = fonte("DS_BoletoSerasa", Q_BoletoSerasa);

  Q_Comissao = consulta("Q_Comissao", kComissao);
  Q_Comissao->SetDataSource(titulo);
  DS_Comissao = fonte("DS_Comissao", Q_Comissao);
  Q_Comissao_Transferida = consulta("Q_Comissao_Transferida", kComissaoTransferida);
  Q_Comissao_Transferida->ParamByName("chave_origem")->SetDataType(data::ftFloat);
  Q_Comissao_Transferida->ParamByName("chave_titulo")->SetDataType(data::ftFloat);
  Q_HistCancelamentoBaixa = consulta("Q_HistCancelamentoBaixa", kHistCancelamentoBaixa);
  Q_HistCancelamentoBaixa->SetDataSource(titulo);
  DS_HistCancelamentoBaixa = fonte("DS_HistCancelamentoBaixa", Q_HistCancelamentoBaixa);

  Q_Observacao = consulta("Q_Observacao", kObservacao);
  Q_Observacao->ParamByName("sequencial")->SetDataType(data::ftFloat);
  Upd_Observacao = Own<data::TUpdateSQL>(this, "Upd_Observacao", "TUpdateSQL");
  Upd_Observacao->SetInsertSQL(
      {"INSERT INTO ZELTA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO,"
       " SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4)"
       " VALUES (:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :DIA, :N_NOTA,"
       " :SERIE, :VALOR)"});
  Upd_Observacao->SetModifySQL(
      {"UPDATE ZELTA_FIN.TITULO_RECEBER_OBSERVACAO SET OBSERVACAO1 = :DIA, OBSERVACAO2 = :N_NOTA,"
       " OBSERVACAO3 = :SERIE, OBSERVACAO4 = :VALOR"
       " WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO"});
  Upd_Observacao->SetModifyNoRowMessage(
      "A observação foi excluída por outro usuário enquanto era alterada: a alteração não foi"
      " gravada.");
  Upd_Observacao->SetDeleteSQL(
      {"DELETE FROM ZELTA_FIN.TITULO_RECEBER_OBSERVACAO"
       " WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO"});
  Q_Observacao->SetCachedUpdates(true);
  Q_Observacao->SetUpdateObject(Upd_Observacao);
  Q_Observacao->AfterInsert = [this](data::TDataSet& d) {
    d.FieldByName("ID_TITULO_RECEBER_OBSERVACAO")
        ->SetValue(rtl::Variant(static_cast<long long>(
            ProximoSequencial("ZELTA_FIN.SQ_TITULO_RECEBER_OBSERVACAO"))));
    d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetValue(Chave());
  };
  // A row without its day or its value means nothing: it goes again.
  Q_Observacao->AfterPost = [](data::TDataSet& d) {
    if (rtl::Trim(Texto(d.FieldByName("DIA"))).empty() || d.FieldByName("VALOR")->IsNull())
      d.Delete();
  };
  DS_Observacao = fonte("DS_Observacao", Q_Observacao);

  Q_Comentario = consulta("Q_Comentario", kComentario);
  Q_Comentario->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetDataType(data::ftFloat);
  Upd_Comentario = Own<data::TUpdateSQL>(this, "Upd_Comentario", "TUpdateSQL");
  Upd_Comentario->SetInsertSQL(
      {"INSERT INTO ZELTA_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER,"
       " SEQUENCIAL_TITULO_RECEBER, DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO, USUARIO,"
       " ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE)"
       " VALUES (:ID_COMENTARIO_TITULO_RECEBER, :SEQUENCIAL_TITULO_RECEBER, :DATA_OCORRENCIA,"
       " :DATA_PROX_OCORRENCIA, :COMENTARIO, :USUARIO, :ID_OCORRENCIA_TITULO_RECEBER,"
       " :SEQUENCIAL_CHEQUE_PRE)"});
  Upd_Comentario->SetModifySQL(
      {"UPDATE ZELTA_FIN.COMENTARIO_TITULO_RECEBER SET"
       " ID_COMENTARIO_TITULO_RECEBER = :ID_COMENTARIO_TITULO_RECEBER,"
       " SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER,"
       " DATA_OCORRENCIA = :DATA_OCORRENCIA, DATA_PROX_OCORRENCIA = :DATA_PROX_OCORRENCIA,"
       " COMENTARIO = :COMENTARIO, USUARIO = :USUARIO,"
       " ID_OCORRENCIA_TITULO_RECEBER = :ID_OCORRENCIA_TITULO_RECEBER,"
       " SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE"
       " WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER"});
  Upd_Comentario->SetModifyNoRowMessage(
      "O comentário foi excluído por outro usuário enquanto era alterado: a alteração não foi"
      " gravada.");
  Upd_Comentario->SetDeleteSQL(
      {"DELETE FROM ZELTA_FIN.COMENTARIO_TITULO_RECEBER"
       " WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER"});
  Q_Comentario->SetCachedUpdates(true);
  Q_Comentario->SetUpdateObject(Upd_Comentario);
  Q_Comentario->AfterInsert = [this](data::TDataSet& d) {
    d.FieldByName("ID_COMENTARIO_TITULO_RECEBER")
        ->SetValue(rtl::Variant(static_cast<long long>(
            ProximoSequencial("ZELTA_FIN.SQ_COMENTARIO_TITULO_RECEBER"))));
    d.FieldByName("DATA_OCORRENCIA")->SetValue(rtl::Variant(rtl::Now()));
    d.FieldByName("USUARIO")->SetAsString(UsuarioAtual());
    d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetValue(Chave());
  };
  Ds_Comentario = fonte("Ds_Comentario", Q_Comentario);
  QParametroVenda = consulta("QParametroVenda", kParametroVenda);
  QParametroVenda->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  QParametroVenda->ParamByName("USUARIO")->SetDataType(data::ftString);
  Q_Indice = consulta("Q_Indice", kIndice);
  DS_Indice = fonte("DS_Indice", Q_Indice);

  // The sheets, in the order the window shows them.
  TabSheet4 = Aba(dono, pc, "TabSheet4", "Negociação");
  TabSheet2 = Aba(dono, pc, "TabSheet2", "Histórico Recebimento");
  TabConversao = Aba(dono, pc, "TabConversao", "Conversão");
  TabSerasa = Aba(dono, pc, "TabSerasa", "Serasa/PEFIN");
  TabSheet7 = Aba(dono, pc, "TabSheet7", "Lucros e Perdas");
  TabSheet3 = Aba(dono, pc, "TabSheet3", "Observações");
  TabSheet6 = Aba(dono, pc, "TabSheet6", "Comentários");
  TabSheet8 = Aba(dono, pc, "TabSheet8", "Comissão");
  TabSheet9 = Aba(dono, pc, "TabSheet9", "Hist. Cancelamento Baixa");
  MontaNegociacao();
  MontaRecebimentos();
  MontaConversao();
  MontaSerasa();
  MontaLucrosPerdas();
  MontaObservacoes();
  MontaComentarios();
  MontaComissao();
  MontaCancelamentos();
}

TAbasHistoricoTituloReceber::~TAbasHistoricoTituloReceber() = default;

data::TDataSet& TAbasHistoricoTituloReceber::Titulo() const {
  return *titulo_->DataSet();
}

rtl::Variant TAbasHistoricoTituloReceber::Chave() const {
  data::TDataSet* d = titulo_->DataSet();
  if (!d || !d->Active()) return rtl::Variant();
  return d->FieldByName("CHAVE")->Value();
}

void TAbasHistoricoTituloReceber::MontaRecebimentos() {
  TForm* f = dono_;
  Panel_Resumo = Novo<TPanel>(f, TabSheet2, "Panel_Resumo");
  Panel_Resumo->SetCaption("");
  Panel_Resumo->SetAlign(alBottom);
  Panel_Resumo->SetHeight(64);
  DBGrid_Baixa = Grade(f, TabSheet2, "DBGrid_Baixa", DS_Baixa);
  DBGrid_Baixa->SetAlign(alClient);
  Colunas(DBGrid_Baixa, {{"DATA", "Recebimento", 96},
                          {"DATA_LIQUIDACAO", "Crédito Conta", 100},
                          {"TIPO_BAIXA", "Tipo Baixa", 78},
                          {"DESCRICAO_BAIXA", "Descrição", 150},
                          {"ESPECIE", "Espécie", 64},
                          {"DOCUMENTO", "Documento", 90},
                          {"BANCO", "Banco", 56},
                          {"AGENCIA", "Agência", 60},
                          {"CONTA", "Conta", 80},
                          {"SITUACAO", "Situação", 140},
                          {"ID_TRANSACAO_LIQUIDACAO", "Código Transação", 100},
                          {"CIFRA", "Moeda", 50},
                          {"VALOR", "Valor", 90},
                          {"ACRESCIMOS", "Acréscimos", 80},
                          {"DESCONTOS", "Descontos", 80},
                          {"VALOR_LIQUIDO", "Valor Líquido", 90},
                          {"VALOR_COTACAO", "Cotação", 80},
                          {"USUARIO", "Usuário", 80},
                          {"DATA_CRIACAO", "Data Criação", 84},
                          {"NUMERO_COMPROVANTE_RETENCAO", "Comprov. Retenção", 110},
                          {"DATA_PAGAMENTO", "Data Pagto", 84},
                          {"NUMERO_FATURA", "Fatura", 80},
                          {"OBSERVACAO", "Observação", 200},
                          {"DESCRICAO_ORIGEM_LANCAMENTO", "Origem", 70}});
  DBGrid_Baixa->OnTitleClick = [](TColumn* c) {
    OrdenaPorTitulo5(c, TRegraWhere::SemOrderByAposPrimeiraLinha);
  };

  Panel_MoedaNacional = Novo<TPanel>(f, Panel_Resumo, "Panel_MoedaNacional");
  Panel_MoedaNacional->SetCaption("");
  Panel_MoedaNacional->SetBounds(4, 4, 860, 56);
  Label_MoedaNacional = controles::Rotulo(f, Panel_MoedaNacional, "Label_MoedaNacional",
                                          "Moeda Nacional", 8, 6, 200);
  controles::Rotulo(f, Panel_MoedaNacional, "Liquidado", 8, 30, 80);
  DBText_LiquidoNacional = controles::Ligado<TDBText>(
      f, Panel_MoedaNacional, "DBText_LiquidoNacional", DS_Resumo, "VALOR_LIQUIDO_N", 90, 30, 110,
      16);
  DBText_LiquidoNacional->SetAlignment(taRightJustify);

  Panel_Cotacao = Novo<TPanel>(f, Panel_Resumo, "Panel_Cotacao");
  Panel_Cotacao->SetCaption("");
  Panel_Cotacao->SetBounds(224, 4, 180, 56);
  controles::Rotulo(f, Panel_Cotacao, "Cotação do Dia", 8, 6, 160);
  DBText_Cotacao = controles::Ligado<TDBText>(f, Panel_Cotacao, "DBText_Cotacao", titulo_,
                                              "COTACAO_HOJE", 8, 30, 110, 16);

  Panel_MoedaEstrangeira = Novo<TPanel>(f, Panel_Resumo, "Panel_MoedaEstrangeira");
  Panel_MoedaEstrangeira->SetCaption("");
  Panel_MoedaEstrangeira->SetBounds(408, 4, 456, 56);
  // The title's currency heads the column of values in it.
  Label_MoedaEstrangeira = controles::Rotulo(f, Panel_MoedaEstrangeira, "Label_MoedaEstrangeira",
                                             "", 300, 2, 110);
  Label_MoedaEstrangeira->SetAlignment(taRightJustify);
  Label_Liquidado1 =
      controles::Rotulo(f, Panel_MoedaEstrangeira, "Label_Liquidado1", "Liquidado", 8, 18, 150);
  DBText_Liquidado1 = controles::Ligado<TDBText>(f, Panel_MoedaEstrangeira, "DBText_Liquidado1",
                                                 DS_Resumo, "VALOR_LIQUIDO_E1", 160, 18, 110, 16);
  DBText_Dolar1 = controles::Ligado<TDBText>(f, Panel_MoedaEstrangeira, "DBText_Dolar1",
                                             DS_Resumo, "VALOR_LIQUIDO_DOLAR", 300, 18, 110, 16);
  Label_Liquidado2 =
      controles::Rotulo(f, Panel_MoedaEstrangeira, "Label_Liquidado2", "Liquidado", 8, 36, 150);
  DBText_Liquidado2 = controles::Ligado<TDBText>(f, Panel_MoedaEstrangeira, "DBText_Liquidado2",
                                                 DS_Resumo, "VALOR_LIQUIDO_E2", 160, 36, 110, 16);
  DBText_Dolar2 = controles::Ligado<TDBText>(f, Panel_MoedaEstrangeira, "DBText_Dolar2",
                                             DS_Resumo, "VALOR_LIQUIDO_DOLAR", 300, 36, 110, 16);
  for (TDBText* t : {DBText_Liquidado1, DBText_Dolar1, DBText_Liquidado2, DBText_Dolar2})
    t->SetAlignment(taRightJustify);
}

void TAbasHistoricoTituloReceber::MontaNegociacao() {
  TForm* f = dono_;
  TTabSheet* t = TabSheet4;
  struct Campo {
    const char* rotulo;
    const char* campo;
    int x, y, largura;
  };
  int i = 0;
  for (const Campo& c : {Campo{"Borderô", "SEQUENCIAL_BORDERO", 8, 8, 90},
                         {"Data", "DATA", 106, 8, 90},
                         {"Carteira", "CARTEIRA", 204, 8, 250},
                         {"Qtd. Títulos", "QTD_TITULOS", 462, 8, 80},
                         {"Banco", "NOME_BANCO", 8, 52, 250},
                         {"Conta", "NOME_CONTA", 266, 52, 276},
                         {"Produto Financeiro", "PRODUTO_FINANCEIRO", 550, 52, 250},
                         {"Factoring", "NOME_FACTORING", 8, 96, 300},
                         {"Taxa", "TAXA", 316, 96, 90},
                         {"Custo Registro", "CUSTO_REGISTRO", 414, 96, 100},
                         {"Valor Bruto", "VALOR_BRUTO", 8, 140, 100},
                         {"Juros", "VALOR_JUROS", 116, 140, 100},
                         {"Tarifa", "VALOR_TARIFA", 224, 140, 100},
                         {"Recompra", "RECOMPRA", 332, 140, 100},
                         {"Outras Taxas", "OUTRAS_TAXAS", 440, 140, 100},
                         {"Valor Líquido", "VALOR_LIQUIDO", 548, 140, 100}}) {
    controles::Rotulo(f, t, c.rotulo, c.x, c.y, c.largura);
    auto* e = controles::Ligado<TDBEdit>(f, t, "DBEdit_Bordero" + std::to_string(++i),
                                         DS_Bordero, c.campo, c.x, c.y + 18, c.largura);
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
  }
  auto* grupo = Novo<TGroupBox>(f, t, "GroupBox_Negociacao");
  grupo->SetCaption("Negociado com");
  grupo->SetBounds(660, 96, 200, 80);
  RB_Banco = Novo<TRadioButton>(f, grupo, "RB_Banco");
  RB_Banco->SetCaption("Banco");
  RB_Banco->SetBounds(12, 22, 150, 20);
  RB_Banco->SetEnabled(false);
  RB_Factoring = Novo<TRadioButton>(f, grupo, "RB_Factoring");
  RB_Factoring->SetCaption("Factoring");
  RB_Factoring->SetBounds(12, 48, 150, 20);
  RB_Factoring->SetEnabled(false);
  DBCheckBox_RetornadoCarteira = controles::Ligado<TDBCheckBox>(
      f, t, "DBCheckBox_RetornadoCarteira", titulo_, "RETORNADO_CARTEIRA_COBRANC", 8, 190, 400);
  DBCheckBox_RetornadoCarteira->SetCaption("Título retornado para a Carteira de Cobrança");
  DBCheckBox_RetornadoCarteira->ValueChecked = "1";
  DBCheckBox_RetornadoCarteira->ValueUnchecked = "0";
  DBCheckBox_RetornadoCarteira->SetReadOnly(true);
}

void TAbasHistoricoTituloReceber::MontaConversao() {
  TForm* f = dono_;
  TTabSheet* t = TabConversao;
  controles::Rotulo(f, t, "Origem", 8, 4, 200);
  DBGrid_Origem = Grade(f, t, "DBGrid_Origem", DS_Origem);
  DBGrid_Origem->SetBounds(8, 22, 424, 210);
  ColunasTitulo(DBGrid_Origem, false);
  controles::Rotulo(f, t, "Total", 250, 238, 40);
  Label_TotalOrigem = controles::Rotulo(f, t, "Label_TotalOrigem", "0,00", 292, 238, 120);
  Label_TotalOrigem->SetAlignment(taRightJustify);
  controles::Rotulo(f, t, "Destino", 440, 4, 200);
  DBGrid_Destino = Grade(f, t, "DBGrid_Destino", DS_Destino);
  DBGrid_Destino->SetBounds(440, 22, 436, 210);
  ColunasTitulo(DBGrid_Destino, true);
  controles::Rotulo(f, t, "Total", 694, 238, 40);
  Label_TotalDestino = controles::Rotulo(f, t, "Label_TotalDestino", "0,00", 736, 238, 120);
  Label_TotalDestino->SetAlignment(taRightJustify);
}

void TAbasHistoricoTituloReceber::MontaSerasa() {
  TForm* f = dono_;
  TTabSheet* t = TabSerasa;
  controles::Rotulo(f, t, "Títulos do comunicado", 8, 4, 200);
  DBGrid_OrigemSerasa = Grade(f, t, "DBGrid_OrigemSerasa", DS_OrigemSerasa);
  DBGrid_OrigemSerasa->SetBounds(8, 22, 560, 210);
  ColunasTitulo(DBGrid_OrigemSerasa, false);
  auto* grupo = Novo<TGroupBox>(f, t, "GroupBox_BoletoSerasa");
  grupo->SetCaption("Boleto do Comunicado");
  grupo->SetBounds(576, 16, 300, 216);
  struct Campo {
    const char* rotulo;
    const char* campo;
    int y;
  };
  int i = 0;
  for (const Campo& c : {Campo{"Vencimento", "DATA_VENCIMENTO", 22},
                         {"Valor", "VALOR_BOLETO", 66},
                         {"Remessa", "NUMERO_REMESSA", 110}}) {
    controles::Rotulo(f, grupo, c.rotulo, 12, c.y, 120);
    auto* e = controles::Ligado<TDBEdit>(f, grupo, "DBEdit_Serasa" + std::to_string(++i),
                                         DS_BoletoSerasa, c.campo, 12, c.y + 18, 140);
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
  }
  btnVisualizaBoletoSerasa =
      controles::Botao(f, grupo, "btnVisualizaBoletoSerasa", "Visualiza", 12, 170, 100);
  // Off until the slip unit takes it over.
  btnVisualizaBoletoSerasa->SetEnabled(false);
}

void TAbasHistoricoTituloReceber::MontaLucrosPerdas() {
  TForm* f = dono_;
  TTabSheet* t = TabSheet7;
  controles::Rotulo(f, t, "Data", 8, 8, 120);
  DBDateEdit_DataLucroPerda = controles::Ligado<TDBDateEdit>(
      f, t, "DBDateEdit_DataLucroPerda", titulo_, "DATA_LUCRO_PERDA", 8, 26, 120);
  controles::Rotulo(f, t, "Moeda", 136, 8, 200);
  DBLookup_IndiceLucroPerda = controles::Ligado<TDBLookupComboBox>(
      f, t, "DBLookup_IndiceLucroPerda", titulo_, "CODIGO_INDICE_LUCRO_PERDA", 136, 26, 200);
  DBLookup_IndiceLucroPerda->KeyField = "CODIGO_INDICE";
  DBLookup_IndiceLucroPerda->ListField = "DESCRICAO";
  DBLookup_IndiceLucroPerda->SetListSource(DS_Indice);
  DBLookup_IndiceLucroPerda->OnExit = [this](TObject* s) { DBLookup_IndiceLucroPerdaExit(s); };
  controles::Rotulo(f, t, "Valor", 344, 8, 120);
  DBEdit_ValorLucroPerda = controles::Ligado<TDBEdit>(f, t, "DBEdit_ValorLucroPerda", titulo_,
                                                      "VALOR_LUCRO_PERDA", 344, 26, 120);
}

void TAbasHistoricoTituloReceber::MontaObservacoes() {
  TForm* f = dono_;
  TTabSheet* t = TabSheet3;
  DBGrid_Observacao = Novo<TDBGrid>(f, t, "DBGrid_Observacao");
  DBGrid_Observacao->SetDataSource(DS_Observacao);
  DBGrid_Observacao->SetBounds(8, 8, 560, 230);
  DBGrid_Observacao->AddColumn("DIA", "Dia", 80);
  DBGrid_Observacao->AddColumn("N_NOTA", "Nota Nº", 120);
  DBGrid_Observacao->AddColumn("SERIE", "Série", 60);
  DBGrid_Observacao->AddColumn("VALOR", "Valor", 100);
  DBGrid_Observacao->OnTitleClick = [](TColumn* c) {
    OrdenaPorTitulo5(c, TRegraWhere::SemOrderByAposPrimeiraLinha);
  };
  b_add_pagar = controles::Botao(f, t, "b_add_pagar", "Adiciona", 580, 8, 100);
  b_add_pagar->OnClick = [this](TObject* s) { b_add_pagarClick(s); };
  b_modifica_pagar = controles::Botao(f, t, "b_modifica_pagar", "Modifica", 580, 40, 100);
  b_modifica_pagar->OnClick = [this](TObject* s) { b_modifica_pagarClick(s); };
  b_exclui_pagar = controles::Botao(f, t, "b_exclui_pagar", "Exclui", 580, 72, 100);
  b_exclui_pagar->OnClick = [this](TObject* s) { b_exclui_pagarClick(s); };
}

void TAbasHistoricoTituloReceber::MontaComentarios() {
  TForm* f = dono_;
  TTabSheet* t = TabSheet6;
  DBGrid_Comentario = Grade(f, t, "DBGrid_Comentario", Ds_Comentario);
  DBGrid_Comentario->SetBounds(8, 8, 740, 230);
  DBGrid_Comentario->SetHint("Duplo clique para visualizar o comentário");
  DBGrid_Comentario->SetShowHint(true);
  DBGrid_Comentario->AddColumn("DATA_OCORRENCIA", "Data", 120);
  DBGrid_Comentario->AddColumn("COMENTARIO", "Comentário", 350);
  DBGrid_Comentario->AddColumn("DATA_PROX_OCORRENCIA", "Próx. Acompanhamento", 160);
  DBGrid_Comentario->AddColumn("USUARIO", "Usuário", 90);
  DBGrid_Comentario->OnDblClick = [this](TObject* s) {
    if (Q_Comentario->Active() && !Q_Comentario->IsEmpty()) b_Mod_ComentarioClick(s);
  };
  b_add_adiciona = controles::Botao(f, t, "b_add_adiciona", "Adiciona", 760, 8, 100);
  b_add_adiciona->OnClick = [this](TObject* s) { b_add_adicionaClick(s); };
  b_Mod_Comentario = controles::Botao(f, t, "b_Mod_Comentario", "Modifica", 760, 40, 100);
  b_Mod_Comentario->SetHint(
      "O comentário só poderá ser alterado pelo mesmo usuário que criou.");
  b_Mod_Comentario->SetShowHint(true);
  b_Mod_Comentario->OnClick = [this](TObject* s) { b_Mod_ComentarioClick(s); };
  b_Del_comentario = controles::Botao(f, t, "b_Del_comentario", "Exclui", 760, 72, 100);
  b_Del_comentario->SetHint(
      "A exclusão só será possível caso os paramêtros de venda estejam configurados.");
  b_Del_comentario->SetShowHint(true);
  b_Del_comentario->OnClick = [this](TObject* s) { b_Del_comentarioClick(s); };
}

void TAbasHistoricoTituloReceber::MontaComissao() {
  TForm* f = dono_;
  TTabSheet* t = TabSheet8;
  Panel_ComissaoTransferida = Novo<TPanel>(f, t, "Panel_ComissaoTransferida");
  Panel_ComissaoTransferida->SetCaption("");
  Label_ComissaoTransferida = controles::Rotulo(f, Panel_ComissaoTransferida,
                                                "Label_ComissaoTransferida",
                                                "Comissão transferida para o(s) Título(s)", 8, 6,
                                                300);
  Memo_ComissaoTransferida = Novo<TMemo>(f, Panel_ComissaoTransferida, "Memo_ComissaoTransferida");
  Memo_ComissaoTransferida->SetBounds(8, 26, 400, 110);
  Memo_ComissaoTransferida->SetReadOnly(true);
  DBGrid_Comissao = Grade(f, t, "DBGrid_Comissao", DS_Comissao);
  DBGrid_Comissao->SetAlign(alClient);
  Colunas(DBGrid_Comissao, {{"ID_CONTA_CORRENTE_AGENTE", "Conta Corrente Agente", 166},
                          {"CODIGO_EMPRESA", "Empresa", 60},
                          {"DATA_CRIACAO", "Criação", 84},
                          {"DATA_LIBERACAO", "Liberação", 84},
                          {"STATUS", "Status", 80},
                          {"CODIGO_REPRESENTANTE", "Agente", 60},
                          {"RAZAO_SOCIAL", "Razão Social", 200},
                          {"CODIGO_ESPECIE_COMISSAO", "Cód. Especie Comissão", 166},
                          {"DESCRICAO_ESPECIE_COMISSAO", "Descrição Espec. Comissão", 176},
                          {"DOCUMENTO", "Documento", 90},
                          {"VALOR_BASE", "Valor Base", 90},
                          {"ALIQUOTA", "Aliquota", 70},
                          {"VALOR_COMISSAO", "Comissão", 90},
                          {"TIPO_COMISSAO", "Tipo Comissão", 90},
                          {"DESCRICAO_TIPO_COMISSAO", "Descrição Tipo Comissão", 170},
                          {"OPERACAO", "Operação", 80},
                          {"PEDIDO", "Pedido", 70},
                          {"CODIGO_INSTRUCAO", "Cód. Instrução", 90},
                          {"DESCRICAO_INSTRUCAO", "Descrição Instrução", 160},
                          {"TITULO_PAGAR", "Titulo Pagar", 90},
                          {"EMISSAO_TITULO_PAGAR", "Emissão Titulo Pagar", 140},
                          {"VENCIMENTO_TITULO_PAGAR", "Vencimento Titulo Pagar", 160}});
  RecolheComissaoTransferida();
}

void TAbasHistoricoTituloReceber::MontaCancelamentos() {
  DBGrid_HistCancelamentoBaixa =
      Grade(dono_, TabSheet9, "DBGrid_HistCancelamentoBaixa", DS_HistCancelamentoBaixa);
  DBGrid_HistCancelamentoBaixa->SetAlign(alClient);
  DBGrid_HistCancelamentoBaixa->AddColumn("DATA_CANCELAMENTO", "Cancelamento", 120);
  DBGrid_HistCancelamentoBaixa->AddColumn("USUARIO", "Usuário", 100);
  DBGrid_HistCancelamentoBaixa->AddColumn("DATA_BAIXA", "Baixa", 100);
  DBGrid_HistCancelamentoBaixa->AddColumn("VALOR", "Valor", 100);
  TColumn* titulo = DBGrid_HistCancelamentoBaixa->AddColumn("TITULO", "Título", 80);
  titulo->Visible = false;
  DBGrid_HistCancelamentoBaixa->ColumnsChanged();
}

void TAbasHistoricoTituloReceber::AbreConsultasTitulo() {
  Q_Comissao->Close();
  Q_Comissao->Open();
  Formata(dono_, *Q_Comissao, {"VALOR_COMISSAO"}, ",0.00");
  Q_HistCancelamentoBaixa->Close();
  Q_HistCancelamentoBaixa->Open();
  Formata(dono_, *Q_HistCancelamentoBaixa, {"VALOR"}, ",0.00");
}

void TAbasHistoricoTituloReceber::Exibe() {
  const rtl::Variant chave = Chave();
  Q_Baixa->Close();
  Q_Baixa->ParamByName("sequencial")->SetValue(chave);
  Q_Baixa->Open();
  Formata(dono_, *Q_Baixa, {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_COTACAO"},
          "##,###,##0.00");
  MostraDataCalculada(*Q_Baixa, "DATA_LIQUIDACAO");

  Q_Bordero->Close();
  Q_Bordero->ParamByName("sequencial_bordero")
      ->SetValue(Titulo().FieldByName("SEQUENCIAL_BORDERO")->Value());
  Q_Bordero->ParamByName("sequencial")->SetValue(chave);
  Q_Bordero->Open();
  Formata(dono_, *Q_Bordero,
          {"TAXA", "CUSTO_REGISTRO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA",
           "OUTRAS_TAXAS", "VALOR_LIQUIDO", "VALOR_TAXA_BANCO"},
          "##,###,##0.00");
  TabSheet4->SetTabVisible(!Q_Bordero->IsEmpty());
  MarcaNegociacao();

  Q_Observacao->Close();
  Q_Observacao->ParamByName("sequencial")->SetValue(chave);
  Q_Observacao->Open();
  Formata(dono_, *Q_Observacao, {"VALOR"}, ",0.00");
  const rtl::Variant cooperativa = LeConfiguracao("codigo_cooperativa");
  TabSheet3->SetTabVisible(!cooperativa.IsNull() && cooperativa.AsFloat() > 0);

  AbreResumo();
  const rtl::Variant lucroPerda = LeConfiguracao("controla_lucro_perda");
  TabSheet7->SetTabVisible(!lucroPerda.IsNull() && lucroPerda.AsFloat() == 1);
  if (TabSheet7->TabVisible()) {
    Q_Indice->Close();
    Q_Indice->Open();
    DBLookup_IndiceLucroPerda->RefreshList();
  }
  MontaResumo();

  // A fresh follow-up dialog for every title shown.
  if (F_Acompanhamento_Titulo_Receber) F_Acompanhamento_Titulo_Receber->Free();
  vcl::Create<TF_Acompanhamento_Titulo_Receber>(dono_, Ds_Comentario);
  RecolheComissaoTransferida();
}

void TAbasHistoricoTituloReceber::AbreResumo() {
  Q_ConfiguracaoMoeda->Close();
  Q_ConfiguracaoMoeda->Open();
  // The currencies of the first and second bank receipts, when not the national one.
  moedaInternacional1_ = rtl::Variant();
  moedaInternacional2_ = rtl::Variant();
  const rtl::Variant nacional = Q_ConfiguracaoMoeda->IsEmpty()
                                    ? rtl::Variant()
                                    : Q_ConfiguracaoMoeda->FieldByName("MOEDA_NACIONAL")->Value();
  data::TQuery moedas(&Database1());
  moedas.SetSQLText(kMoedasRecebimento);
  moedas.ParamByName("sequencial")->SetValue(Chave());
  moedas.Open();
  for (int linha = 1; linha <= 2 && !moedas.Eof(); ++linha, moedas.Next()) {
    const rtl::Variant m = moedas.FieldByName("CODIGO_INDICE")->Value();
    if (m.IsNull() || (!nacional.IsNull() && m.AsFloat() == nacional.AsFloat())) continue;
    (linha == 1 ? moedaInternacional1_ : moedaInternacional2_) = m;
  }
  Q_Resumo->Close();
  Q_Resumo->ParamByName("sequencial")->SetValue(Chave());
  Q_Resumo->ParamByName("moeda_internacional1")->SetValue(moedaInternacional1_);
  Q_Resumo->ParamByName("moeda_internacional2")->SetValue(moedaInternacional2_);
  Q_Resumo->Open();
  Formata(dono_, *Q_Resumo,
          {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_INTERNACIONAL1",
           "VALOR_INTERNACIONAL2", "VALOR_LIQUIDO_DOLAR"},
          ",0.00");
}

void TAbasHistoricoTituloReceber::MontaResumo() {
  data::TQuery& cfg = *Q_ConfiguracaoMoeda;
  const bool semConfiguracao = cfg.IsEmpty();
  Label_MoedaNacional->SetCaption(
      ComCifra("Moeda Nacional", semConfiguracao ? "" : Texto(cfg.FieldByName("CIFRA_NACIONAL"))));
  data::TDataSet& t = Titulo();
  const rtl::Variant indice = t.FieldByName("CODIGO_INDICE")->Value();
  const bool estrangeira = !semConfiguracao && !indice.IsNull() &&
                           indice.AsFloat() != Numero(cfg.FieldByName("MOEDA_NACIONAL"));
  Label_MoedaEstrangeira->SetCaption(t.FindField("CIFRA") ? Texto(t.FindField("CIFRA")) : "");
  Panel_Cotacao->SetVisible(estrangeira);
  Panel_MoedaEstrangeira->SetVisible(estrangeira);
  // Beside the other two panels the national one is narrower.
  Panel_MoedaNacional->SetWidth(estrangeira ? 216 : 860);

  bool linha1 = false, linha2 = false;
  std::string legenda1 = "Liquidado", legenda2 = "Liquidado";
  const bool outraMoeda = !moedaInternacional1_.IsNull() || !moedaInternacional2_.IsNull();
  if (!semConfiguracao) {
    const int conta = static_cast<int>(Numero(cfg.FieldByName("CONTA_MOEDA_INTERNACIONAL")));
    auto cifra = [](const rtl::Variant& m) {
      if (m.IsNull()) return std::string();
      const rtl::Variant c = BuscaValor("ZELTA_FIN.INDICE", "CIFRA", "CODIGO_INDICE", m);
      return c.IsNull() ? std::string() : c.AsString();
    };
    if (cfg.FieldByName("MOEDA_ESTRANGEIRA1")->IsNull() && conta == 0 && !outraMoeda) {
      // Nothing to show beyond the national currency.
    } else if (conta != 1 && !outraMoeda) {
      linha1 = linha2 = true;
      legenda1 = ComCifra(legenda1, Texto(cfg.FieldByName("CIFRA_ESTRANGEIRA1")));
      legenda2 = ComCifra(legenda2, Texto(cfg.FieldByName("CIFRA_ESTRANGEIRA2")));
    } else {
      linha1 = !moedaInternacional1_.IsNull();
      linha2 = !moedaInternacional2_.IsNull();
      legenda1 = ComCifra(legenda1, cifra(moedaInternacional1_));
      legenda2 = ComCifra(legenda2, cifra(moedaInternacional2_));
    }
  }
  Label_Liquidado1->SetCaption(legenda1);
  Label_Liquidado2->SetCaption(legenda2);
  for (TControl* c : {static_cast<TControl*>(Label_Liquidado1), static_cast<TControl*>(DBText_Liquidado1),
                      static_cast<TControl*>(DBText_Dolar1)})
    c->SetVisible(linha1);
  for (TControl* c : {static_cast<TControl*>(Label_Liquidado2), static_cast<TControl*>(DBText_Liquidado2),
                      static_cast<TControl*>(DBText_Dolar2)})
    c->SetVisible(linha2);
}

void TAbasHistoricoTituloReceber::MarcaNegociacao() {
  RB_Banco->SetChecked(false);
  RB_Factoring->SetChecked(false);
  if (Q_Bordero->IsEmpty()) return;
  // A border pledged to an affiliated company was neither sold to a bank nor to a factor.
  if (!Q_Bordero->FieldByName("CODIGO_EMPRESA_COLIGADA")->IsNull()) return;
  if (!Q_Bordero->FieldByName("CODIGO_BANCO")->IsNull())
    RB_Banco->SetChecked(true);
  else if (!Q_Bordero->FieldByName("CODIGO_FACTORING")->IsNull())
    RB_Factoring->SetChecked(true);
}

void TAbasHistoricoTituloReceber::RecolheComissaoTransferida() {
  Panel_ComissaoTransferida->SetAlign(alNone);
  Panel_ComissaoTransferida->SetHeight(0);
  Panel_ComissaoTransferida->SetVisible(false);
  DBGrid_Comissao->SetAlign(alClient);
}

void TAbasHistoricoTituloReceber::AbreConversao() {
  const rtl::Variant chave = Chave();
  Q_Conversao->Close();
  Q_Conversao->ParamByName("sequencial")->SetValue(chave);
  Q_Conversao->Open();
  LimpaClausulaIn(50);
  rtl::Variant ultima;
  for (Q_Conversao->First(); !Q_Conversao->Eof(); Q_Conversao->Next()) {
    ultima = Q_Conversao->FieldByName("SEQUENCIAL_CONVERSAO")->Value();
    InsereClausulaIn(50, ultima);
  }
  Q_Origem->Close();
  Q_Origem->Open();
  Formata(dono_, *Q_Origem, {"VALOR"}, ",0.00");
  Q_Destino->Close();
  Q_Destino->ParamByName("sequencial_conversao")->SetValue(ultima);
  Q_Destino->Open();
  Formata(dono_, *Q_Destino, {"VALOR"}, ",0.00");
  Label_TotalOrigem->SetCaption(Soma(*Q_Origem, "VALOR"));
  Label_TotalDestino->SetCaption(Soma(*Q_Destino, "VALOR"));
}

void TAbasHistoricoTituloReceber::AbreComissaoTransferida() {
  const rtl::Variant chave = Chave();
  Q_Comissao_Transferida->Close();
  Q_Comissao_Transferida->ParamByName("chave_origem")->SetValue(chave);
  Q_Comissao_Transferida->ParamByName("chave_titulo")->SetValue(chave);
  Q_Comissao_Transferida->Open();
  if (Q_Comissao_Transferida->IsEmpty()) return;
  std::string texto;
  for (Q_Comissao_Transferida->First(); !Q_Comissao_Transferida->Eof();
       Q_Comissao_Transferida->Next())
    texto += Texto(Q_Comissao_Transferida->FieldByName("NUMERO_TITULO")) + ", chave " +
             Texto(Q_Comissao_Transferida->FieldByName("SEQUENCIAL_TITULO_RECEBER")) + "\r";
  Memo_ComissaoTransferida->SetText(texto);
  // The grid keeps the top of the tab; the panel takes what is left.
  DBGrid_Comissao->SetAlign(alTop);
  DBGrid_Comissao->SetHeight(120);
  Panel_ComissaoTransferida->SetVisible(true);
  Panel_ComissaoTransferida->SetAlign(alClient);
}

void TAbasHistoricoTituloReceber::AbreComentarios() {
  Q_Comentario->Close();
  Q_Comentario->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetValue(Chave());
  Q_Comentario->Open();
}

void TAbasHistoricoTituloReceber::ZeraCotacaoLiquidado() {
  data::TDataSet& t = Titulo();
  if (!Q_Resumo->Active() || Q_Resumo->IsEmpty()) return;
  if (Numero(t.FindField("VALOR_ABERTO")) != 0) return;
  if (Numero(Q_Resumo->FieldByName("VALOR_LIQUIDO_N")) > 0 ||
      Numero(Q_Resumo->FieldByName("VALOR_LIQUIDO_E2")) > 0 ||
      Numero(Q_Resumo->FieldByName("VALOR_LIQUIDO_E1")) > 0) {
    // The title is edited in place by its window; a title only viewed shows the same.
    if (Editando(t))
      t.FieldByName("COTACAO_HOJE")->SetValue(rtl::Variant(0.0));
    else
      DBText_Cotacao->SetCaption(rtl::FormatFloat(",0.0000", 0));
  }
}

void TAbasHistoricoTituloReceber::MudaAba() {
  RecolheComissaoTransferida();
  TTabSheet* ativa = paginas_->ActivePage();
  if (ativa == TabSheet6) AbreComentarios();
  if (ativa == TabConversao) AbreConversao();
  if (ativa == TabSerasa) {
    Q_OrigemSerasa->Close();
    Q_OrigemSerasa->ParamByName("sequencial")->SetValue(Chave());
    Q_OrigemSerasa->Open();
    Formata(dono_, *Q_OrigemSerasa, {"VALOR"}, ",0.00");
    Q_BoletoSerasa->Close();
    Q_BoletoSerasa->ParamByName("sequencial")->SetValue(Chave());
    Q_BoletoSerasa->Open();
    Formata(dono_, *Q_BoletoSerasa, {"VALOR_BOLETO"}, ",0.00");
    // On when the notice has a slip row, once the slip tab took the button over (off without
    // it, whatever the notice holds).
    btnVisualizaBoletoSerasa->SetEnabled(static_cast<bool>(btnVisualizaBoletoSerasa->OnClick) &&
                                         !Q_BoletoSerasa->IsEmpty());
  }
  if (ativa == TabSheet8) AbreComissaoTransferida();
  if (ativa == TabSheet4) DBCheckBox_RetornadoCarteira->DataChange();
  ZeraCotacaoLiquidado();
}

void TAbasHistoricoTituloReceber::AntesGravar() {
  if (!Q_Observacao->Active()) return;
  if (Editando(*Q_Observacao)) Q_Observacao->Post();
  Q_Observacao->ApplyUpdates();
}

void TAbasHistoricoTituloReceber::DepoisGravar() {
  if (Q_Observacao->Active()) Q_Observacao->CommitUpdates();
}

void TAbasHistoricoTituloReceber::Fecha() {
  Label_Liquidado1->SetCaption("Liquidado");
  Label_Liquidado2->SetCaption("Liquidado");
  Label_MoedaNacional->SetCaption("Moeda Nacional");
  // What was read for this title goes; the observations keep what the save left in them, and
  // the commission lists follow the list.
  for (data::TQuery* q : {Q_Baixa, Q_Resumo, Q_ConfiguracaoMoeda, Q_Bordero, Q_Conversao, Q_Origem,
                          Q_Destino, Q_OrigemSerasa, Q_BoletoSerasa, Q_Comissao_Transferida,
                          Q_Comentario, QParametroVenda})
    q->Close();
}

bool TAbasHistoricoTituloReceber::TemHistoricoRecebimento() const {
  return Q_Baixa->Active() && !Q_Baixa->IsEmpty();
}

void TAbasHistoricoTituloReceber::b_add_pagarClick(TObject*) {
  data::TDataSet& t = Titulo();
  const bool devolucao = DentroDevolucao && DentroDevolucao();
  if (t.State() == data::dsInsert && !devolucao && GravaTituloNovo) GravaTituloNovo();
  if (!Q_Observacao->Active()) {
    Q_Observacao->ParamByName("sequencial")->SetValue(Chave());
    Q_Observacao->Open();
  }
  Q_Observacao->Append();
  if (DBGrid_Observacao->CanFocus()) DBGrid_Observacao->SetFocus();
}

void TAbasHistoricoTituloReceber::b_modifica_pagarClick(TObject*) {
  if (!Q_Observacao->Active() || Q_Observacao->IsEmpty()) return;
  Q_Observacao->Edit();
  if (DBGrid_Observacao->CanFocus()) DBGrid_Observacao->SetFocus();
}

void TAbasHistoricoTituloReceber::b_exclui_pagarClick(TObject*) {
  if (!Q_Observacao->Active() || Q_Observacao->IsEmpty()) return;
  Q_Observacao->Delete();
  Q_Observacao->ApplyUpdates();
  // Inside a return the row stays written but uncommitted until the return's own commit.
  if (!(DentroDevolucao && DentroDevolucao())) Q_Observacao->CommitUpdates();
}

void TAbasHistoricoTituloReceber::b_add_adicionaClick(TObject*) {
  if (!Q_Comentario->Active()) AbreComentarios();
  F_Acompanhamento_Titulo_Receber->NovoRegistro(*Q_Comentario);
}

void TAbasHistoricoTituloReceber::b_Mod_ComentarioClick(TObject*) {
  if (!Q_Comentario->Active() || Q_Comentario->IsEmpty()) return;
  if (rtl::Trim(Texto(Q_Comentario->FieldByName("USUARIO"))) != rtl::Trim(UsuarioAtual())) {
    Application->MessageBox(
        "Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!",
        "Mensagem do Sistema", MB_OK | MB_ICONINFORMATION);
    return;
  }
  F_Acompanhamento_Titulo_Receber->AlteraRegistro(*Q_Comentario);
}

void TAbasHistoricoTituloReceber::b_Del_comentarioClick(TObject*) {
  if (!Q_Comentario->Active() || Q_Comentario->IsEmpty()) return;
  const std::string usuario = rtl::Trim(UsuarioAtual());
  QParametroVenda->Close();
  QParametroVenda->ParamByName("CODIGO_EMPRESA")
      ->SetValue(Titulo().FieldByName("CODIGO_EMPRESA")->Value());
  QParametroVenda->ParamByName("USUARIO")->SetAsString(usuario);
  QParametroVenda->Open();
  TDireitoExclusaoComentario direito;
  if (!QParametroVenda->IsEmpty()) {
    direito.PermiteUsuarioExcluir =
        Numero(QParametroVenda->FieldByName("BO_PERMITE_USUARIO_EXCLUIR")) == 1;
    direito.PermiteOutrosExcluir =
        Numero(QParametroVenda->FieldByName("BO_PERMITE_OUTROS_EXCLUIR")) == 1;
    direito.UsuarioCobranca = !QParametroVenda->FieldByName("USUARIO")->IsNull();
  }
  const std::string autor = rtl::Trim(Texto(Q_Comentario->FieldByName("USUARIO")));
  if (!PodeExcluirComentario(direito, autor, usuario)) {
    Application->MessageBox(
        "Não foi possível excluir o comentário. Por favor, verifique os parametros de "
        "\"Crédito e Cobrança\" nos Parâmetros de Vendas!",
        "Mensagem do Sistema", MB_OK | MB_ICONINFORMATION);
    return;
  }
  F_Acompanhamento_Titulo_Receber->ExcluiRegistro(*Q_Comentario);
}

void TAbasHistoricoTituloReceber::DBLookup_IndiceLucroPerdaExit(TObject*) {
  data::TDataSet& t = Titulo();
  const rtl::Variant indice = t.FieldByName("CODIGO_INDICE_LUCRO_PERDA")->Value();
  if (indice.IsNull()) return;
  data::TQuery q(&Database1());
  q.SetSQLText(kValorLucroPerda);
  q.ParamByName("codigo_indice")->SetValue(indice);
  q.ParamByName("sequencial")->SetValue(Chave());
  q.Open();
  if (q.IsEmpty()) return;
  if (!Editando(t)) t.Edit();
  t.FieldByName("VALOR_LUCRO_PERDA")->SetValue(q.FieldByName("VALOR")->Value());
}
