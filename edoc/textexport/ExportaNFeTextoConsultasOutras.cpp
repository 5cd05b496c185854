// The NF-e text-layout queries of the standalone invoices, the returns, the cattle purchases
// and the cooperative members' deliveries. Columns not named otherwise follow kind "F".
#include <string>

#include "edoc/textexport/ExportaNFeTextoConsultas.h"
#include "edoc/textexport/ExportaNFeTextoSql.h"

namespace nfetexto {

namespace {

std::string Substitui(std::string s, const std::string& de, const std::string& para) {
  for (auto p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size()))
    s.replace(p, de.size(), para);
  return s;
}

// The tax columns of an item from modBC on, for an item table I that carries the NF-e tax
// columns; vBC is zero when the invoice has no ICMS base; pRedBCST and pRedBC come ready.
std::string ImpostosItem(const std::string& baseNota, const std::string& pRedBCST,
                         const std::string& pRedBC, const std::string& qtd) {
  return std::string(
             "       NVL(TO_CHAR(I.MODALIDADE_ICMS), '3') \"modBC\",\n"
             "       CASE WHEN NVL(TO_NUMBER((SELECT ") + baseNota +
         " FROM DUAL)), 0) = 0\n"
         "            THEN '0.00'\n"
         "            ELSE " VALOR_OU_BRANCO("I.BASE_CALCULO_ICMS") " END \"vBC\",\n"
         "       " TAXA("I.ALIQUOTA_ICMS_NFE") " \"pICMS\",\n"
         "       " VALOR_OU_BRANCO("I.VALOR_ICMS_NFE") " \"vICMS\",\n"
         "       NVL(TO_CHAR(I.MODALIDADE_ICMS_ST), ' ') \"modBCST\", ' ' \"pMVast\",\n"
         "       " + pRedBCST + " \"pRedBCST\",\n"
         "       CASE WHEN I.MODALIDADE_ICMS_ST IS NULL THEN ' '\n"
         "            ELSE " VALOR("I.BASE_CALCULO_ICMS_ST") " END \"vBCST\",\n"
         "       CASE WHEN I.MODALIDADE_ICMS_ST IS NULL THEN ' '\n"
         "            ELSE TO_CHAR(NVL(I.ALIQUOTA_ICMS_ST, 0), 'FM99990.00') END \"pICMSST\",\n"
         "       CASE WHEN I.MODALIDADE_ICMS_ST IS NULL THEN ' '\n"
         "            ELSE " VALOR("I.VALOR_ICMS_ST") " END \"vICMSST\",\n"
         "       " + pRedBC + " \"pRedBC\",\n"
         "       ' ' \"clEnq\", ' ' \"CNPJProd\", ' ' \"cSelo\", ' ' \"qSelo\", '999' \"cEnq\",\n"
         "       " VALOR_OU_BRANCO("I.VALOR_IPI_NFE") " \"vIPI\",\n"
         "       " VALOR_OU_BRANCO("I.BASE_CALCULO_IPI") " \"vBCIPI\",\n"
         "       " TAXA("I.ALIQUOTA_IPI_NFE") " \"pIPI\",\n"
         "       " VALOR_OU_BRANCO("I.BASE_CALCULO_PIS") " \"vBC_PIS\",\n"
         "       " TAXA("I.ALIQUOTA_PERCENTUAL_PIS") " \"pPIS\",\n"
         "       " VALOR_OU_BRANCO("I.VALOR_PIS_NFE") " \"vPIS\",\n"
         "       NVL(TO_CHAR(" + qtd + ", 'FM99999999990.0000'), ' ') \"qBCProd\",\n"
         "       " QTD("I.VALOR_PIS_NFE") " \"vAliqProd\",\n"
         "       " VALOR_OU_BRANCO("I.BASE_CALCULO_COFINS") " \"vBC_COFINS\",\n"
         "       " TAXA("I.ALIQUOTA_PERCENTUAL_COFINS") " \"pCOFINS\",\n"
         "       " VALOR_OU_BRANCO("I.VALOR_COFINS_NFE") " \"vCOFINS\",\n"
         "       NVL(TO_CHAR(" + qtd + ", 'FM99999999990.0000'), ' ') \"qBCProd_COFINS\",\n"
         "       " QTD("I.VALOR_COFINS_NFE") " \"vAliqProd_COFINS\"" +
         Tags("I.SITUACAO_TRIBUTARIA_ICMS", "I.SITUACAO_TRIBUTARIA_IPI",
              "I.SITUACAO_TRIBUTARIA_PIS", "I.SITUACAO_TRIBUTARIA_COFINS");
}

// A blank reduction when the situation is 90 and nothing is reduced.
const std::string kReducaoSem90 =
    "CASE WHEN NVL(I.ALIQUOTA_REDUCAO, 0) = 0\n"
    "             AND NVL(TO_NUMBER(I.SITUACAO_TRIBUTARIA_ICMS), -1) = 90 THEN ' '\n"
    "            ELSE TO_CHAR(NVL(I.ALIQUOTA_REDUCAO, 0), 'FM99990.00') END";

// The sums of an outbound invoice's taxation rows of one tax type.
#define IMPOSTO_SAIDA(tipo)                                                              \
  VALOR("(SELECT SUM(TS.IMPOSTO_DEBITADO) FROM ZELTA_FIS.TRIBUTACAO_SAIDA TS"            \
        " WHERE TS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"                      \
        " AND TS.CODIGO_TIPO_IMPOSTO = " tipo ")")
#define IMPOSTO_ENTRADA(tipo)                                                            \
  VALOR("(SELECT SUM(TE.IMPOSTO_CREDITADO) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA TE"         \
        " WHERE TE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"                  \
        " AND TE.CODIGO_TIPO_IMPOSTO = " tipo ")")

// The access key, numeric code, dates and totals of an inbound note N.
#define ENTRADA_CHAVE(tipo)                                                                 \
  "       'NFe' || ZELTA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_ENTRADA, '" tipo "') \"id\",\n" \
  "       SUBSTR(ZELTA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_ENTRADA, '" tipo "'), 44, 1)"    \
  " \"cDV\",\n"                                                                             \
  "       LPAD(N.SEQUENCIAL_NOTA_ENTRADA, 9, '0') \"cNF\",\n"                               \
  "       TO_CHAR(N.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi\",\n"                                \
  "       TO_CHAR(N.DATA_ENTRADA, 'YYYY-MM-DD') \"dSaiEnt\", '0' \"tpNF\",\n"
#define ENTRADA_TOTAIS                                                                      \
  "       " VALOR("ZELTA_MAT.F_BASE_ICMS(N.SEQUENCIAL_NOTA_ENTRADA)") " \"vBC_ICMS\",\n"     \
  "       " VALOR("ZELTA_MAT.F_VALOR_ICMS(N.SEQUENCIAL_NOTA_ENTRADA)") " \"vICMS\",\n"       \
  "       " VALOR("ZELTA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(N.SEQUENCIAL_NOTA_ENTRADA)")        \
  " \"vBCST_ICMS\",\n"                                                                      \
  "       " VALOR("ZELTA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(N.SEQUENCIAL_NOTA_ENTRADA)")       \
  " \"vST\",\n"                                                                             \
  "       " VALOR("N.TOTAL_PRODUTOS") " \"vProd\",\n"                                        \
  "       CASE WHEN NVL(PV.EXIBE_VALOR_FRETE_NFE, 1) <> 0 THEN " VALOR("N.FRETE") "\n"       \
  "            ELSE ' ' END \"vFrete\", ' ' \"vSeg\",\n"                                     \
  "       " VALOR("N.DESCONTOS") " \"vDesc\", ' ' \"vII\",\n"                                \
  "       " IMPOSTO_ENTRADA("3") " \"vPIS\",\n"                                              \
  "       " IMPOSTO_ENTRADA("4") " \"vCOFINS\",\n"                                           \
  "       " VALOR("N.DESPESAS_ACESSORIAS") " \"vOutro\",\n"                                  \
  "       " VALOR("N.VALOR_TOTAL") " \"vNF\",\n"

// ---------------------------------------------------------------- "A"

// Standalone outbound invoices: the livestock property (PR) of the invoice gives the
// recipient's address when the farming company's rural-property rule does not apply.
const std::string kNotasA = std::string(
    "SELECT N.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, N.CODIGO_EMPRESA, N.ID_NOTA_FISCAL,\n"
    "       N.NOTA_SAIDA \"nNF\",\n" EMITENTE
    "       CASE WHEN NVL(CP.NOTA_COMPLEMENTO, 0) = 1 THEN '2' ELSE '1' END \"finNFe\",\n"
    SAIDA_CHAVE
    INDPAG_CONDICAO
    SAIDA_NUMERACAO
    "       " BRANCO("C.RAZAO_SOCIAL") " \"xNomedest\",\n"
    "       CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL\n"
    "              THEN ZELTA.COMPLETAR_IE(RURAL.INSCRICAO_ESTADUAL, RURAL.UF, 'J')\n"
    "            WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL\n"
    "              THEN ZELTA.COMPLETAR_IE(PR.INSCRICAO_PRODUTOR, PRCID.UF, 'P')\n"
    "            ELSE ZELTA.COMPLETAR_IE(C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA) END "
    "\"IEdest\",\n"
    "       NVL(SUBSTR(C.SUFRAMA, 1, 9), ' ') \"ISUF\",\n"
    "       CASE WHEN C.TIPO_PESSOA = 'J' THEN '02' ELSE '03' END TAG_E02_03,\n"
    "       CASE WHEN ZELTA.SO_NUMERO(C.CGC) IS NULL THEN NULL\n"
    "            WHEN C.TIPO_PESSOA = 'J' THEN LPAD(ZELTA.SO_NUMERO(C.CGC), 14, '0')\n"
    "            ELSE LPAD(ZELTA.SO_NUMERO(C.CGC), 11, '0') END \"CNPJdest\",\n"
    "       CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL THEN " BRANCO("RURAL.ENDERECO") "\n"
    "            WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN " BRANCO("PR.ENDERECO") "\n"
    "            ELSE " BRANCO("C.ENDERECO") " END \"xLgrdest\",\n"
    "       CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL THEN NULL\n"
    "            WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN NVL(TRIM(PR.NUMERO), 'SN')\n"
    "            ELSE NVL(TRIM(C.NUMERO), 'SN') END \"nrodest\", ' ' \"xCpldest\",\n"
    "       CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL THEN 'Sem bairro'\n"
    "            WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN " BRANCO("PR.BAIRRO") "\n"
    "            ELSE " BRANCO("C.BAIRRO") " END \"xBairrodest\",\n"
    "       NVL(TO_CHAR(CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL\n"
    "                          THEN RCID.CODIGO_MUNICIPIO_IBGE\n"
    "                        WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL\n"
    "                          THEN PRCID.CODIGO_MUNICIPIO_IBGE\n"
    "                        ELSE CCID.CODIGO_MUNICIPIO_IBGE END), ' ') \"cMundest\",\n"
    "       NVL(INITCAP(TRIM(CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL THEN RURAL.CIDADE\n"
    "                             WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PRCID.DESCRICAO\n"
    "                             ELSE C.CIDADE END)), ' ') \"xMundest\",\n"
    "       NVL(CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL THEN RURAL.UF\n"
    "                WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PRCID.UF\n"
    "                ELSE C.UF END, ' ') \"UFdest\",\n"
    "       NVL(REPLACE(CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL THEN RURAL.CEP\n"
    "                        WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CEP\n"
    "                        ELSE C.CEP END, '-'), ' ') \"CEPdest\",\n"
    "       '1058' \"cPaisdest\", 'BRASIL' \"xPaisdest\",\n"
    "       " FONE("C.FONE") " \"fonedest\",\n"
    SAIDA_ICMS
    // Each sum counts the rows of its own table once.
    "       " VALOR("(SELECT SUM(D.VALOR) FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO D"
                  " WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)") " \"vDesc\",\n"
    "       ' ' \"vII\", " VALOR("N.VALOR_IPI") " \"vIPI\",\n"
    "       " IMPOSTO_SAIDA("3") " \"vPIS\",\n"
    "       " IMPOSTO_SAIDA("4") " \"vCOFINS\",\n"
    "       " VALOR("N.DESPESAS_ACESSORIAS") " \"vOutro\",\n"
    "       " VALOR("N.VALOR_TOTAL") " \"vNF\",\n"
    "       CASE WHEN N.TIPO_FRETE = 'C' THEN '0' ELSE '1' END \"modFrete\",\n") +
    kTransporteF +
    "       NVL(REPLACE(REPLACE(REPLACE(N.PLACA_VEICULO, '-'), ' '), '.'), ' ') \"placa\",\n"
    "       NVL(N.UF_PLACA, ' ') \"UF_placa\", ' ' \"RNTC\",\n"
    "       NVL(TO_CHAR(N.QUANTIDADE_VOLUMES), ' ') \"qVol\",\n"
    "       " BRANCO("N.ESPECIE_VOLUMES") " \"esp\", " BRANCO("N.MARCA") " \"marca\",\n"
    "       ' ' \"nVol\",\n"
    "       " PESO("NVL(N.PESO_LIQUIDO, 0)", "PV.EXIBE_PESO_NFE_SAIDA") " \"pesoL\",\n"
    "       " PESO("NVL(N.PESO_BRUTO, 0)", "PV.EXIBE_PESO_NFE_SAIDA") " \"pesoB\",\n"
    "       ' ' \"nLacre\",\n"
    "       TRIM(SUBSTR(" SEM_QUEBRA("N.OBSERVACOES") ", 1, 255)) \"infAdFisco\",\n"
    "       REPLACE(" SEM_QUEBRA(
        "CASE WHEN NVL(N.FRETE, 0) > 0 AND NVL(PV.EXIBE_VALOR_FRETE_NFE, 1) = 1"
        "     THEN 'Vlr frete: ' || TO_CHAR(N.FRETE, '999G999G999G999D99') || '. ' END"
        " || CASE WHEN TRIM(N.OBSERVACOES_CORPO) IS NOT NULL"
        "         THEN N.OBSERVACOES_CORPO || '. ' END"
        " || CASE WHEN TRIM(N.OBSERVACOES_ADICIONAIS) IS NOT NULL"
        "         THEN N.OBSERVACOES_ADICIONAIS || '. ' END") ", CHR(9)) \"infCpl\"\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n" EMPRESA_JOINS
    "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  JOIN ZELTA_FIN.CEP CCEP ON CCEP.CEP = C.CEP\n"
    "  JOIN ZELTA_FIN.CIDADE CCID ON CCID.ID_CIDADE = CCEP.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CPG\n"
    "    ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = N.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "  LEFT JOIN ZELTA_AGR.PROPRIEDADE_RURAL RURAL\n"
    "    ON RURAL.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL AND E.RAMO_ATIVIDADE = 'AGRI'\n"
    "  LEFT JOIN ZELTA_FIN.CEP RCEP ON RCEP.CEP = RURAL.CEP\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE RCID ON RCID.ID_CIDADE = RCEP.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_PEC.PROPRIEDADE_RURAL PR\n"
    "    ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN ZELTA_FIN.CEP PRCEP ON PRCEP.CEP = PR.CEP\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE PRCID ON PRCID.ID_CIDADE = PRCEP.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "    ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)";

// The typed lines of a standalone invoice; the weight unit of the line's product counts them
// by weight.
#define UNIDADE_A "NVL(TRIM(P.CODIGO_UNIDADE_PESO), NVL(TRIM(I.CODIGO_UNIDADE_MEDIDA), 'UN'))"
#define QTD_A "CASE WHEN " UNIDADE_A " = 'KG' THEN I.PESO ELSE I.QUANTIDADE END"
const std::string kItensA =
    "SELECT I.SEQUENCIAL_ITEM_NOTA_SERVICO, ' ' \"infAdProd\",\n"
    "       NVL(TRIM(I.CODIGO_PRODUTO), 'CFOP' || TO_CHAR(NVL(N.CODIGO_NATUREZA_OPERACAO, 0),"
    " 'FM999990')) \"cProd\", ' ' \"cEAN\",\n"
    "       SUBSTR(" SEM_QUEBRA("I.DESCRICAO || ' (' || I.QUANTIDADE || ')'") ", 1, 120) \"xProd\",\n"
    "       NVL(LPAD(REPLACE(CF.CODIGO_NCM, '.'), 8, '0'), ' ') \"NCM\",\n"
    "       ' ' \"EX_TIPI\", ' ' \"genero\",\n"
    "       NVL(TO_CHAR(TRUNC(I.CODIGO_NATUREZA_OPERACAO)), ' ') \"CFOP\",\n"
    "       " UNIDADE_A " \"uCom\", " QTD(QTD_A) " \"qCom\",\n"
    "       " QTD("I.VALOR_UNITARIO") " \"vUnCom\",\n"
    "       " VALOR("(" QTD_A ") * I.VALOR_UNITARIO") " \"vProd\",\n"
    "       ' ' \"cEANtrib\", " UNIDADE_A " \"uTrib\",\n"
    "       " QTD(QTD_A) " \"qTrib\", " QTD("I.VALOR_UNITARIO") " \"vUnTrib\",\n"
    "       ' ' \"vFrete\", ' ' \"vSeg\",\n"
    "       CASE WHEN NVL(I.DESCONTO_VALOR, 0) = 0 THEN ' '\n"
    "            ELSE TO_CHAR(I.DESCONTO_VALOR, 'FM999999999999990.00') END \"vDesc\",\n"
    "       '0' \"orig\",\n" +
    ImpostosItem("ZELTA_FIS.BASE_ICMS(:SEQUENCIAL_NOTA)",
                 "CASE WHEN I.MODALIDADE_ICMS_ST IS NULL THEN ' '\n"
                 "            ELSE " TAXA("NVL(I.REDUCAO_BASE_ICMS_ST, 0)") " END",
                 "CASE WHEN NVL(I.REDUCAO_BASE_ICMS, 0) = 0\n"
                 "             AND (NVL(PV.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2\n"
                 "                  OR NVL(TO_NUMBER(I.SITUACAO_TRIBUTARIA_ICMS), -1) = 90)"
                 " THEN ' '\n"
                 "            ELSE TO_CHAR(NVL(I.REDUCAO_BASE_ICMS, 0), 'FM99990.00') END",
                 QTD_A) +
    "  FROM ZELTA_MAT.ITEM_NOTA_SERVICO I\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
    "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF\n"
    "    ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
    "  CROSS JOIN ZELTA.CONFIG_ZELTA CZ\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    " ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO";

// A referenced outbound invoice R of the company.
#define REFERENCIA_SAIDA(tipo)                                                               \
  "SELECT NVL(NF.CHAVE_ACESSO, ' ') \"refNFe\",\n"                                           \
  "       NVL(TO_CHAR(ZELTA.CODIGO_UF_IBGE(E.UF)), ' ') \"cUF\",\n"                          \
  "       TO_CHAR(R.DATA_EMISSAO, 'YYMM') \"AAMM\",\n"                                       \
  "       LPAD(NVL(ZELTA.SO_NUMERO(E.CNPJ), '0'), 14, '0') \"CNPJ\", '01' \"mod\",\n"        \
  "       NVL(ZELTA.SO_NUMERO(R.SERIE), '1') \"serie\", TO_CHAR(R.NOTA_SAIDA) \"nNF\",\n"    \
  "       '" tipo "' TIPO,\n"
// The issue date as one text on every server.
#define OBSERVACAO_REFERENCIA(numero, data)                                               \
  "       ' Nota fiscal Nro. ' || " numero " || ' emitida em: ' || TO_CHAR(" data        \
  ", 'DD/MM/YYYY') \"observacao\"\n"

// The invoice this one complements.
const std::string kReferenciasA =
    REFERENCIA_SAIDA("C") OBSERVACAO_REFERENCIA("R.NOTA_SAIDA", "R.DATA_EMISSAO")
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA R ON R.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL_REFERENCIA\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    "UNION ALL\n"
    // A cattle purchase given back: the settlement's own inbound note, or the return's.
    "SELECT NVL(NF.CHAVE_ACESSO, ' '), NVL(TO_CHAR(ZELTA.CODIGO_UF_IBGE(E.UF)), ' '),\n"
    "       TO_CHAR(R.DATA_EMISSAO, 'YYMM'), LPAD(NVL(ZELTA.SO_NUMERO(E.CNPJ), '0'), 14, '0'),\n"
    "       '01', NVL(ZELTA.SO_NUMERO(R.SERIE), '1'), TO_CHAR(R.NOTA_ENTRADA), 'D',\n"
    "       ' Nota fiscal Nro. ' || R.NOTA_ENTRADA || ' emitida em: '\n"
    "         || TO_CHAR(R.DATA_EMISSAO, 'DD/MM/YYYY')\n"
    "  FROM ZELTA_PEC.ACERTO_VALOR AV\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA R ON R.SEQUENCIAL_NOTA_ENTRADA =\n"
    "       NVL(AV.SEQ_NOTA_ENTRADA_DEVOLUCAO,\n"
    "           (SELECT MIN(ANF.SEQUENCIAL_NOTA_ENTRADA) FROM ZELTA_PEC.ACERTO_NOTA_FISCAL ANF\n"
    "             WHERE ANF.ID_ACERTO = AV.ID_ACERTO))\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL\n"
    " WHERE AV.SEQ_NOTA_SAIDA_DEVOLUCAO = :SEQUENCIAL_NOTA\n"
    " ORDER BY 8, 7";

// ---------------------------------------------------------------- "FE"

// The settlement (A) of a cattle-purchase note, its values (AV), the supplier's entity (EN) with
// its farmer (PEC), the livestock property (PR) and the livestock parameters (PP).
#define ORDEM_FE "NVL(A.ID_ORDEM_COMPRA_GADO, -1)"
// The producer notes of the purchase order and property.
#define NOTAS_PRODUTOR_FE(coluna)                                                  \
  "(SELECT " coluna " FROM ZELTA_PEC.NOTA_PRODUTOR NP"                             \
  " WHERE NP.ID_ORDEM_COMPRA_GADO = " ORDEM_FE                                     \
  " AND NVL(NP.ID_PROPRIEDADE_RURAL, -1) = NVL(N.ID_PROPRIEDADE_RURAL, -1))"
#define PAGAMENTOS_FE(coluna) \
  "(SELECT " coluna " FROM ZELTA_PEC.ACERTO_FORMA_PAGAMENTO FP WHERE FP.ID_ACERTO = A.ID_ACERTO)"
#define CREDITO_FE(tipo)                                                           \
  "(SELECT SUM(TX.IMPOSTO_CREDITADO) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA TX"         \
  " WHERE TX.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"                  \
  " AND TX.CODIGO_TIPO_IMPOSTO = " tipo ")"
#define REAIS(x) "TRIM(TO_CHAR(" x ", '999G999G999D99'))"
// One carrier for the note: its own without settlement; with one, the carrier of every cattle
// reception of the purchase order when they all name the same.
#define TRANSPORTADORA_FE                                                              \
  "CASE WHEN A.ID_ACERTO IS NULL THEN N.SEQUENCIAL_TRANSPORTADORA\n"                    \
  "         WHEN (SELECT COUNT(DISTINCT RG.SEQUENCIAL_TRANSPORTADORA)\n"                \
  "                 FROM ZELTA_PEC.RECEPCAO_GADO RG\n"                                  \
  "                WHERE RG.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO) = 1\n"       \
  "          AND NOT EXISTS (SELECT 1 FROM ZELTA_PEC.RECEPCAO_GADO RG\n"                \
  "                           WHERE RG.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO\n" \
  "                             AND RG.SEQUENCIAL_TRANSPORTADORA IS NULL)\n"            \
  "           THEN (SELECT MAX(RG.SEQUENCIAL_TRANSPORTADORA) FROM ZELTA_PEC.RECEPCAO_GADO RG\n" \
  "                  WHERE RG.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO) END"

const std::string kNotasFE =
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA, N.CODIGO_EMPRESA, N.ID_NOTA_FISCAL,\n"
    "       N.NOTA_ENTRADA \"nNF\", A.ID_ACERTO, N.ID_PROPRIEDADE_RURAL,\n"
    "       A.ID_ORDEM_COMPRA_GADO,\n" EMITENTE ENTRADA_CHAVE("EG")
    "       NVL(SUBSTR((SELECT MAX(TO_CHAR(TE.CODIGO_NATUREZA_OPERACAO, 'FM99990') || ' '\n"
    "                              || NO.DESCRICAO)\n"
    "                     FROM ZELTA_MAT.TRIBUTACAO_ENTRADA TE\n"
    "                     LEFT JOIN ZELTA_MAT.NATUREZA_OPERACAO NO\n"
    "                       ON NO.CODIGO_NATUREZA_OPERACAO = TE.CODIGO_NATUREZA_OPERACAO\n"
    "                    WHERE TE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 1, 60),"
    " ' ') \"natOp\",\n"
    // With a settlement the payment forms decide; without, the note's own condition.
    "       CASE WHEN A.ID_ACERTO IS NOT NULL THEN\n"
    "              CASE WHEN " PAGAMENTOS_FE("COUNT(*)") " = 0 THEN '2'\n"
    "                   WHEN NOT EXISTS (SELECT 1 FROM ZELTA_PEC.RECEPCAO_GADO RG\n"
    "                                     WHERE RG.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO)\n"
    "                     THEN '2'\n"
    "                   WHEN " PAGAMENTOS_FE("SUM(NVL(FP.DIAS, 0))") " = 0 THEN '0' ELSE '1' END\n"
    "            WHEN NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PARCELA_CONDICAO PC\n"
    "                              WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO =\n"
    "                                    N.SEQUENCIAL_CONDICAO_PAGAMENTO) THEN '2'\n"
    "            WHEN (SELECT SUM(NVL(PC.QUANTIDADE_DIAS, 0)) FROM ZELTA_VEN.PARCELA_CONDICAO PC\n"
    "                   WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO =\n"
    "                         N.SEQUENCIAL_CONDICAO_PAGAMENTO) = 0 THEN '0'\n"
    "            ELSE '1' END \"indPag\",\n"
    "       '55' \"mod\", NVL(ZELTA.SO_NUMERO(N.SERIE), '1') \"serie\", '1' \"finNFe\",\n"
    "       NVL(TRIM(EN.NOME), ' ') \"xNomedest\",\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL\n"
    "              THEN ZELTA.COMPLETAR_IE(PR.INSCRICAO_PRODUTOR, NVL(PRCID.UF, EN.UF), 'P')\n"
    "            ELSE ZELTA.COMPLETAR_IE(EN.RG_INSCRICAO, EN.UF, EN.TIPO_PESSOA) END \"IEdest\",\n"
    "       ' ' \"ISUF\",\n"
    "       CASE WHEN NVL(PEC.POSSUI_CNPJ, 0) = 1 OR EN.TIPO_PESSOA = 'J' THEN '02' ELSE '03' END"
    " TAG_E02_03,\n"
    "       CASE WHEN NVL(PEC.POSSUI_CNPJ, 0) = 1\n"
    "              THEN LPAD(NVL(ZELTA.SO_NUMERO(PEC.CNPJ), '0'), 14, '0')\n"
    "            WHEN EN.TIPO_PESSOA = 'J'\n"
    "              THEN LPAD(NVL(ZELTA.SO_NUMERO(NVL(PEC.CPF_CNPJ, EN.CPF_CNPJ)), '0'), 14, '0')\n"
    "            ELSE LPAD(NVL(ZELTA.SO_NUMERO(NVL(PEC.CPF_CNPJ, EN.CPF_CNPJ)), '0'), 11, '0') END"
    " \"CNPJdest\",\n"
    "       CASE WHEN EN.UF = 'EX' THEN " BRANCO("EN.ENDERECO") "\n"
    "            ELSE " BRANCO("NVL(PR.ENDERECO, EN.ENDERECO)") " END \"xLgrdest\",\n"
    "       CASE WHEN EN.UF = 'EX' THEN NVL(TRIM(EN.NUMERO), 'SN')\n"
    "            ELSE NVL(TRIM(NVL(PR.NUMERO, EN.NUMERO)), 'SN') END \"nrodest\", ' ' \"xCpldest\",\n"
    "       CASE WHEN EN.UF = 'EX' THEN " BRANCO("EN.BAIRRO") "\n"
    "            ELSE " BRANCO("NVL(PR.BAIRRO, EN.BAIRRO)") " END \"xBairrodest\",\n"
    "       CASE WHEN EN.UF = 'EX' THEN '9999999'\n"
    "            ELSE NVL(TO_CHAR(NVL(PRCID.CODIGO_MUNICIPIO_IBGE, ENCID.CODIGO_MUNICIPIO_IBGE)),"
    " ' ') END \"cMundest\",\n"
    "       CASE WHEN EN.UF = 'EX' THEN 'EXTERIOR'\n"
    "            ELSE NVL(INITCAP(TRIM(NVL(PRCID.DESCRICAO, NVL(ENCID.DESCRICAO, EN.CIDADE)))),"
    " ' ') END \"xMundest\",\n"
    "       NVL(CASE WHEN EN.UF = 'EX' THEN EN.UF ELSE NVL(PRCID.UF, EN.UF) END, ' ') \"UFdest\",\n"
    "       NVL(REPLACE(CASE WHEN EN.UF = 'EX' THEN EN.CEP ELSE NVL(PR.CEP, EN.CEP) END, '-'),"
    " ' ') \"CEPdest\",\n"
    "       CASE WHEN EN.UF = 'EX' THEN NVL(TO_CHAR(PA.CODIGO_BACEN), ' ') ELSE '1058' END"
    " \"cPaisdest\",\n"
    "       CASE WHEN EN.UF = 'EX' THEN NVL(UPPER(PA.DESCRICAO), ' ') ELSE 'BRASIL' END"
    " \"xPaisdest\",\n"
    "       " FONE("EN.FONE") " \"fonedest\",\n" ENTRADA_TOTAIS
    "       " VALOR(CREDITO_FE("2")) " \"vIPI\",\n"
    "       CASE WHEN N.TIPO_FRETE = 'C' THEN '0' ELSE '1' END \"modFrete\",\n"
    TRANSPORTADORA_ENTRADA
    "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'X05| '\n"
    "            WHEN NVL(TE.TIPO_PESSOA, T.TIPO_PESSOA) = 'J'\n"
    "              THEN 'X04|' || LPAD(NVL(ZELTA.SO_NUMERO(T.CGC), '0'), 14, '0')\n"
    "            ELSE 'X05|' || LPAD(NVL(ZELTA.SO_NUMERO(T.CGC), '0'), 11, '0') END"
    " \"CPF_CNPJ_TRANS\",\n"
    // The first truck weighed for the purchase order, else the note's own plate.
    "       NVL(REPLACE(REPLACE(NVL((SELECT PG.PLACA_CAMINHAO FROM ZELTA_PEC.PESAGEM_GADO PG\n"
    "                                 WHERE PG.ID_PESAGEM_GADO = (SELECT MIN(P2.ID_PESAGEM_GADO)\n"
    "                                         FROM ZELTA_PEC.PESAGEM_GADO P2\n"
    "                                        WHERE P2.ID_ORDEM_COMPRA_GADO = " ORDEM_FE ")),\n"
    "                               N.PLACA_VEICULO), '-'), ' '), ' ') \"placa\",\n"
    "       NVL(NVL((SELECT PG.UF_PLACA FROM ZELTA_PEC.PESAGEM_GADO PG\n"
    "                 WHERE PG.ID_PESAGEM_GADO = (SELECT MIN(P2.ID_PESAGEM_GADO)\n"
    "                         FROM ZELTA_PEC.PESAGEM_GADO P2\n"
    "                        WHERE P2.ID_ORDEM_COMPRA_GADO = " ORDEM_FE ")), N.UF_PLACA), ' ')"
    " \"UF_placa\", ' ' \"RNTC\",\n"
    "       NVL(TO_CHAR(NVL((SELECT SUM(IE.QUANTIDADE) FROM ZELTA_PEC.ITEM_ESPECIE_NOTA IE\n"
    "                         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA),\n"
    "                       (SELECT SUM(ID.QUANTIDADE) FROM ZELTA_PEC.ITEM_DESCRICAO_NOTA ID\n"
    "                         WHERE ID.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA))),"
    " ' ') \"qVol\",\n"
    "       NVL((SELECT MAX(GE.DESCRICAO) FROM ZELTA_PEC.ITEM_ESPECIE_NOTA IE\n"
    "              JOIN ZELTA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = IE.ID_ESPECIE_GADO\n"
    "              JOIN ZELTA_PEC.GRUPO_ESPECIE GE ON GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE\n"
    "             WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), ' ') \"esp\",\n"
    "       ' ' \"marca\", ' ' \"nVol\",\n"
    "       " PESO("NVL((SELECT SUM(PG.PESO_LIQUIDO) FROM ZELTA_PEC.PESAGEM_GADO PG"
                 " WHERE PG.ID_ORDEM_COMPRA_GADO = " ORDEM_FE "), N.PESO_LIQUIDO)",
                 "PV.EXIBE_PESO_NFE_ENTRADA") " \"pesoL\",\n"
    "       " PESO("NVL((SELECT SUM(PG.PESO_BRUTO) FROM ZELTA_PEC.PESAGEM_GADO PG"
                 " WHERE PG.ID_ORDEM_COMPRA_GADO = " ORDEM_FE "), N.PESO_BRUTO)",
                 "PV.EXIBE_PESO_NFE_ENTRADA") " \"pesoB\",\n"
    "       ' ' \"nLacre\",\n"
    "       NVL(TRIM(SUBSTR(" SEM_QUEBRA("N.OBSERVACOES") ", 1, 255)), ' ') \"infAdFisco\",\n"
    "       CASE WHEN NVL(N.DESCONTOS, 0) > 0\n"
    "            THEN 'Desconto: ' || " REAIS("N.DESCONTOS") " || '. ' END\n"
    "       || CASE WHEN NVL(PEC.DESTACA_FUNRURAL, 0) = 1 AND NVL(AV.VALOR_FUNRURAL, 0) > 0\n"
    "               THEN TRIM(PP.DESCRICAO_FUNRURAL) || ' '\n"
    "                    || TO_CHAR(PP.FUNRURAL_PESSOA_FISICA, 'FM990D00') || '% : '\n"
    "                    || " REAIS("AV.VALOR_FUNRURAL") " || '. ' END\n"
    "       || CASE WHEN NVL(AV.ICMS_REC_ORIGEM, 0) > 0\n"
    "               THEN 'ICMS rec. na origem: ' || " REAIS("AV.ICMS_REC_ORIGEM") " || '. ' END\n"
    "       || CASE WHEN NVL(AV.VALOR_ADIANTAMENTO, 0) > 0\n"
    "               THEN 'Adiantamento: ' || " REAIS("AV.VALOR_ADIANTAMENTO") " || '. ' END\n"
    "       || CASE WHEN NVL(" CREDITO_FE("5") ", 0) > 0\n"
    "               THEN 'IRRF: ' || " REAIS(CREDITO_FE("5")) " || '. ' END\n"
    "       || CASE WHEN NVL(" CREDITO_FE("6") ", 0) > 0\n"
    "               THEN 'INSS: ' || " REAIS(CREDITO_FE("6")) " || '. ' END\n"
    "       || CASE WHEN NVL(" CREDITO_FE("11") ", 0) > 0\n"
    "               THEN 'CSLL: ' || " REAIS(CREDITO_FE("11")) " || '. ' END\n"
    // "NFP n. 15 e 16" for two notes, "15 a 17" for more (in parentheses: the server's
    // concatenation loses a CASE that holds an empty CASE between other texts).
    "       || (CASE WHEN " NOTAS_PRODUTOR_FE("COUNT(*)") " > 0\n"
    "               THEN 'NFP n. ' || " NOTAS_PRODUTOR_FE("MIN(NP.NUMERO_NOTA)") "\n"
    "                    || CASE WHEN " NOTAS_PRODUTOR_FE("MAX(NP.NUMERO_NOTA)") " <>\n"
    "                                 " NOTAS_PRODUTOR_FE("MIN(NP.NUMERO_NOTA)") "\n"
    "                            THEN CASE WHEN " NOTAS_PRODUTOR_FE("COUNT(*)") " = 2\n"
    "                                      THEN ' e ' ELSE ' a ' END\n"
    "                                 || " NOTAS_PRODUTOR_FE("MAX(NP.NUMERO_NOTA)") " END\n"
    "                    || ' de ' || TO_CHAR(" NOTAS_PRODUTOR_FE("MAX(NP.DATA_EMISSAO)")
    ", 'DD/MM/YYYY')\n"
    "                    || CASE WHEN (SELECT COUNT(*) FROM ZELTA_PEC.ACERTO_LOTE AL\n"
    "                                   WHERE AL.ID_ACERTO = A.ID_ACERTO) = 1\n"
    "                             AND EXISTS (SELECT 1 FROM ZELTA_PEC.ACERTO_LOTE AL\n"
    "                                           JOIN ZELTA_PEC.LOTE_ABATE LA\n"
    "                                             ON LA.ID_LOTE_ABATE = AL.ID_LOTE_ABATE\n"
    "                                          WHERE AL.ID_ACERTO = A.ID_ACERTO\n"
    "                                            AND NVL(LA.INTEGRAL, 1) = 0)\n"
    "                            THEN ' ENTRADA PARCIAL' END || '; ' END)\n"
    "       || CASE WHEN TRIM(N.OBSERVACOES_ADICIONAIS) IS NOT NULL\n"
    "               THEN TRIM(" SEM_QUEBRA("N.OBSERVACOES_ADICIONAIS") ") || '. ' END \"infCpl\"\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA N\n" EMPRESA_JOINS
    "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "  JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_FIN.CEP ENCEP ON ENCEP.CEP = EN.CEP\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE ENCID ON ENCID.ID_CIDADE = ENCEP.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_FIN.PAIS PA ON PA.ID_PAIS = EN.ID_PAIS\n"
    "  LEFT JOIN ZELTA_PEC.ACERTO A ON A.ID_ACERTO =\n"
    "       (SELECT MIN(ANF.ID_ACERTO) FROM ZELTA_PEC.ACERTO_NOTA_FISCAL ANF\n"
    "         WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
    "  LEFT JOIN ZELTA_PEC.ACERTO_VALOR AV ON AV.ID_ACERTO = A.ID_ACERTO\n"
    "  LEFT JOIN ZELTA_PEC.PROPRIEDADE_RURAL PR\n"
    "    ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN ZELTA_FIN.CEP PRCEP ON PRCEP.CEP = PR.CEP\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE PRCID ON PRCID.ID_CIDADE = PRCEP.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_PEC.PECUARISTA PEC ON PEC.ID_ENTIDADE = EN.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_PEC.PARAMETROS PP ON PP.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA =\n"
    "       " TRANSPORTADORA_FE "\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    " ORDER BY N.NOTA_ENTRADA";

// The cattle lines, the description lines and, when the settlement has ICMS of origin, one
// additional-cost line after them.
#define CFOP_NOTA_FE                                                                        \
  "NVL(LPAD((SELECT TO_CHAR(MAX(TE.CODIGO_NATUREZA_OPERACAO), 'FM9999')"                     \
  " FROM ZELTA_MAT.TRIBUTACAO_ENTRADA TE WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA),"\
  " 4, '0'), ' ')"
#define SEM_REDUCAO_FE \
  "CASE WHEN NVL(I.REDUCAO_BASE_ICMS, 0) = 0 THEN ' ' ELSE " TAXA("I.REDUCAO_BASE_ICMS") " END"
const std::string kItensFE =
    "SELECT 1 FONTE, I.ID_ITEM_ESPECIE_NOTA ORDEM, ' ' \"infAdProd\",\n"
    "       TO_CHAR(EG.ID_ESPECIE_GADO) \"cProd\", ' ' \"cEAN\",\n"
    "       NVL(SUBSTR(EG.DESCRICAO, 1, 120), ' ') \"xProd\",\n"
    "       NVL(LPAD(REPLACE(CF.CODIGO_NCM, '.'), 8, '0'), ' ') \"NCM\",\n"
    "       ' ' \"EX_TIPI\", ' ' \"genero\", " CFOP_NOTA_FE " \"CFOP\",\n"
    "       NVL(TRIM(I.UNIDADE), 'CB') \"uCom\", " QTD("I.QUANTIDADE") " \"qCom\",\n"
    "       " QTD("I.VALOR_UNITARIO") " \"vUnCom\", " VALOR("I.VALOR_TOTAL") " \"vProd\",\n"
    "       ' ' \"cEANtrib\", NVL(TRIM(I.UNIDADE), 'CB') \"uTrib\",\n"
    "       " QTD("I.QUANTIDADE") " \"qTrib\", " QTD("I.VALOR_UNITARIO") " \"vUnTrib\",\n"
    "       ' ' \"vFrete\", ' ' \"vSeg\", ' ' \"vDesc\", '0' \"orig\",\n" +
    ImpostosItem("ZELTA_MAT.F_BASE_ICMS(:SEQUENCIAL_NOTA)", "' '", SEM_REDUCAO_FE,
                 "I.QUANTIDADE") +
    "  FROM ZELTA_PEC.ITEM_ESPECIE_NOTA I\n"
    "  JOIN ZELTA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO\n"
    "  LEFT JOIN ZELTA_PEC.GRUPO_ESPECIE GE ON GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE\n"
    "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF\n"
    "    ON CF.ID_CLASSIFICACAO_FISCAL = GE.ID_CLASSIFICACAO_FISCAL\n"
    "  CROSS JOIN ZELTA.CONFIG_ZELTA CZ\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    "UNION ALL\n"
    "SELECT 2, I.ID_ITEM_DESCRICAO_NOTA, ' ',\n"
    "       TO_CHAR(I.ID_ITEM_DESCRICAO_NOTA), ' ',\n"
    "       NVL(SUBSTR(I.DESCRICAO, 1, 120), ' '), ' ', ' ', ' ', " CFOP_NOTA_FE ",\n"
    "       NVL(TRIM(I.UNIDADE), ' '),\n"
    "       " QTD("CASE WHEN NVL(I.QUANTIDADE, 0) = 0 THEN I.PESO ELSE I.QUANTIDADE END") ",\n"
    "       " QTD("I.VALOR_UNITARIO") ", " VALOR("I.VALOR_TOTAL_ITEM") ",\n"
    "       ' ', NVL(TRIM(I.UNIDADE), ' '),\n"
    "       " QTD("CASE WHEN NVL(I.QUANTIDADE, 0) = 0 THEN I.PESO ELSE I.QUANTIDADE END") ",\n"
    "       " QTD("I.VALOR_UNITARIO") ", ' ', ' ', ' ', '0',\n" +
    Substitui(ImpostosItem("ZELTA_MAT.F_BASE_ICMS(:SEQUENCIAL_NOTA)", "' '", SEM_REDUCAO_FE,
                           "CASE WHEN NVL(I.QUANTIDADE, 0) = 0 THEN I.PESO ELSE I.QUANTIDADE END"),
              "NVL(TO_CHAR(I.MODALIDADE_ICMS_ST), ' ') \"modBCST\"", "' ' \"modBCST\"") +
    "  FROM ZELTA_PEC.ITEM_DESCRICAO_NOTA I\n"
    "  CROSS JOIN ZELTA.CONFIG_ZELTA CZ\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    "UNION ALL\n"
    // The settlement's ICMS of origin as an accessory cost.
    "SELECT 3, 0, ' ',\n"
    "       'CFOP' || TO_CHAR(NVL(ZELTA_MAT.F_NATUREZA_OPERACAO(:SEQUENCIAL_NOTA), 0), 'FM99990'),"
    " ' ',\n"
    "       'DESPESAS ACESSORIAS-ADICIONAL DE CUSTO', ' ', ' ', ' ', " CFOP_NOTA_FE ", 'UN',\n"
    "       '1.0000', " QTD("AV.ICMS_ORIGEM") ", " VALOR("AV.ICMS_ORIGEM") ",\n"
    "       ' ', 'UN', '1.0000', " QTD("AV.ICMS_ORIGEM") ", ' ', ' ', ' ', '0',\n"
    "       '3', " VALOR("AV.ICMS_ORIGEM") ",\n"
    "       " TAXA("(SELECT MAX(NP.ALIQUOTA_ICMS) FROM ZELTA_PEC.NOTA_PRODUTOR NP"
                 " WHERE NP.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO)") ",\n"
    "       " VALOR("AV.ICMS_ORIGEM * (SELECT MAX(NP.ALIQUOTA_ICMS) FROM ZELTA_PEC.NOTA_PRODUTOR NP"
                  " WHERE NP.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO) / 100") ",\n"
    "       ' ', ' ', ' ', ' ', ' ', ' ', ' ',\n"
    "       ' ', ' ', ' ', ' ', '999', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',"
    " ' ',\n"
    "       '02', '00', '08', '02', '04', '07', '04', '07',\n"
    "       CASE WHEN NVL(CZ.RECUPERA_IPI, 0) = 1 THEN 'SIM' ELSE 'NAO' END\n"
    "  FROM ZELTA_PEC.ACERTO A\n"
    "  JOIN ZELTA_PEC.ACERTO_VALOR AV ON AV.ID_ACERTO = A.ID_ACERTO\n"
    "  CROSS JOIN ZELTA.CONFIG_ZELTA CZ\n"
    " WHERE A.ID_ACERTO = (SELECT MIN(ANF.ID_ACERTO) FROM ZELTA_PEC.ACERTO_NOTA_FISCAL ANF\n"
    "                       WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA)\n"
    "   AND NVL(AV.ICMS_ORIGEM, 0) > 0\n"
    " ORDER BY 1, 2";

// ---------------------------------------------------------------- "DS"

// Inbound notes of a customer's return (DC) whose carrier exists.
const std::string kNotasDS = std::string(
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA, N.CODIGO_EMPRESA, N.ID_NOTA_FISCAL,\n"
    "       N.NOTA_ENTRADA \"nNF\",\n" EMITENTE ENTRADA_CHAVE("E")
    "       NVL(SUBSTR(ZELTA_MAT.CONCATENA_CFOP_ENTRADA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 60), ' ')"
    " \"natOp\",\n"
    "       '0' \"indPag\", '55' \"mod\", NVL(ZELTA.SO_NUMERO(N.SERIE), '1') \"serie\",\n"
    "       '1' \"finNFe\",\n" DESTINATARIO_CLIENTE ENTRADA_TOTAIS
    "       " VALOR(CREDITO_FE("2")) " \"vIPI\",\n"
    "       CASE WHEN DC.TIPO_FRETE = 'C' THEN '0' ELSE '1' END \"modFrete\",\n") +
    Substitui(kTransporteF, "N.TIPO_FRETE", "DC.TIPO_FRETE") +
    "       ' ' \"placa\", ' ' \"UF_placa\", ' ' \"RNTC\",\n"
    "       NVL(TO_CHAR((SELECT SUM(DI.QUANTIDADE) FROM ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DN\n"
    "                      JOIN ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM DI\n"
    "                        ON DI.ID_DEVOLUCAO_CLIENTE_NOTA = DN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "                     WHERE DN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE)), ' ')"
    " \"qVol\",\n"
    "       " BRANCO("N.ESPECIE_VOLUMES") " \"esp\", ' ' \"marca\", ' ' \"nVol\",\n"
    "       " PESO("N.PESO_LIQUIDO", "PV.EXIBE_PESO_NFE_ENTRADA") " \"pesoL\",\n"
    "       " PESO("N.PESO_BRUTO", "PV.EXIBE_PESO_NFE_ENTRADA") " \"pesoB\",\n"
    "       ' ' \"nLacre\",\n"
    "       NVL(TRIM(SUBSTR(" SEM_QUEBRA("N.OBSERVACOES") ", 1, 255)), ' ') \"infAdFisco\",\n"
    "       TRIM(" SEM_QUEBRA("N.OBSERVACOES_ADICIONAIS") ") \"infCpl\"\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "  JOIN ZELTA_VEN.DEVOLUCAO_CLIENTE DC\n"
    "    ON DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "  JOIN ZELTA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = DC.SEQUENCIAL_TRANSPORTADORA\n"
    "  JOIN ZELTA_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE\n" EMPRESA_JOINS
    "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(DC.CODIGO_CLIENTE, N.CODIGO_CLIENTE)\n"
    "  JOIN ZELTA_FIN.CEP CCEP ON CCEP.CEP = C.CEP\n"
    "  JOIN ZELTA_FIN.CIDADE CCID ON CCID.ID_CIDADE = CCEP.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE CE ON CE.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_FIN.PAIS PA ON PA.ID_PAIS = CE.ID_PAIS\n"
    "  LEFT JOIN ZELTA_AGR.PROPRIEDADE_RURAL RURAL\n"
    "    ON RURAL.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL AND E.RAMO_ATIVIDADE = 'AGRI'\n"
    "  LEFT JOIN ZELTA_FIN.CEP RCEP ON RCEP.CEP = RURAL.CEP\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE RCID ON RCID.ID_CIDADE = RCEP.CODIGO_CIDADE\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.TRIBUTACAO_ENTRADA TX\n"
    "                WHERE TX.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
    " ORDER BY N.NOTA_ENTRADA";

// The returned items of the customer's invoices, counted by weight.
const std::string kItensDS =
    "SELECT I.ID_DEVOLUCAO_CLIENTE_ITEM, ' ' \"infAdProd\",\n"
    "       TRIM(P.CODIGO_PRODUTO) \"cProd\", ' ' \"cEAN\",\n"
    "       NVL(SUBSTR(P.DESCRICAO, 1, 120), ' ') \"xProd\", ' ' \"NCM\",\n"
    "       ' ' \"EX_TIPI\", ' ' \"genero\",\n"
    "       NVL(LPAD(TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, 'FM9999'), 4, '0'), ' ') \"CFOP\",\n"
    "       NVL(TRIM(P.CODIGO_UNIDADE_MEDIDA), ' ') \"uCom\", " QTD("I.PESO") " \"qCom\",\n"
    "       " QTD("I.VALOR_UNITARIO") " \"vUnCom\", " VALOR("I.PESO * I.VALOR_UNITARIO") " \"vProd\",\n"
    "       ' ' \"cEANtrib\", NVL(TRIM(P.CODIGO_UNIDADE_MEDIDA), ' ') \"uTrib\",\n"
    "       " QTD("I.PESO") " \"qTrib\", " QTD("I.VALOR_UNITARIO") " \"vUnTrib\",\n"
    "       ' ' \"vFrete\", ' ' \"vSeg\", ' ' \"vDesc\", '0' \"orig\",\n" +
    Substitui(ImpostosItem("ZELTA_MAT.F_BASE_ICMS(:SEQUENCIAL_NOTA)", "' '", kReducaoSem90, "I.PESO"),
              "NVL(TO_CHAR(I.PESO, 'FM99999999990.0000'), ' ') \"qBCProd_COFINS\"",
              "NVL(TO_CHAR(I.QUANTIDADE, 'FM99999999990.0000'), ' ') \"qBCProd_COFINS\"") +
    "  FROM ZELTA_VEN.DEVOLUCAO_CLIENTE DC\n"
    "  JOIN ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DN\n"
    "    ON DN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE\n"
    "  JOIN ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM I\n"
    "    ON I.ID_DEVOLUCAO_CLIENTE_NOTA = DN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  CROSS JOIN ZELTA.CONFIG_ZELTA CZ\n"
    " WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    " ORDER BY I.ID_DEVOLUCAO_CLIENTE_ITEM";

// The customer's invoices the return brings back.
const std::string kReferenciasDS =
    "SELECT NVL(NF.CHAVE_ACESSO, ' ') \"refNFe\",\n"
    "       NVL(TO_CHAR(ZELTA.CODIGO_UF_IBGE(E.UF)), ' ') \"cUF\",\n"
    "       TO_CHAR(R.DATA_EMISSAO, 'YYMM') \"AAMM\",\n"
    "       CASE WHEN C.TIPO_PESSOA = 'J' THEN LPAD(NVL(ZELTA.SO_NUMERO(C.CGC), '0'), 14, '0')\n"
    "            ELSE LPAD(NVL(ZELTA.SO_NUMERO(E.CNPJ), '0'), 14, '0') END \"CNPJ\",\n"
    "       '01' \"mod\",\n"
    "       NVL(TRIM(REPLACE(REPLACE(R.SERIE, '-'), 'U')), '1') \"serie\",\n"
    "       TO_CHAR(R.NOTA_SAIDA) \"nNF\", 'D' TIPO,\n"
    OBSERVACAO_REFERENCIA("R.NOTA_SAIDA", "R.DATA_EMISSAO")
    "  FROM ZELTA_VEN.DEVOLUCAO_CLIENTE DC\n"
    "  JOIN ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DN\n"
    "    ON DN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA R ON R.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = R.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL\n"
    " WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    " ORDER BY R.NOTA_SAIDA";

constexpr const char* kResumoEntradaCliente =
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA,\n"
    "       TO_CHAR(N.NOTA_ENTRADA, 'FM000000000') NOTA, LPAD(N.SERIE, 3, '0') SERIE,\n"
    "       SUBSTR(C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL, 1, 40) DESTINATARIO\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA";

// ---------------------------------------------------------------- "DE"

// The carrier rule of kind "F" with the return's freight type and the supplier F (its entity
// EN) in the customer's place.
std::string TransporteFornecedor() {
  std::string t = Substitui(kTransporteF, "N.TIPO_FRETE", "ND.TIPO_FRETE");
  for (const auto& [de, para] :
       {std::pair<const char*, const char*>{"C.RAZAO_SOCIAL", "F.RAZAO_SOCIAL"},
        {"C.TIPO_PESSOA", "NVL(F.TIPO_PESSOA, EN.TIPO_PESSOA)"},
        {"C.INSCRICAO_ESTADUAL", "EN.RG_INSCRICAO"},
        {"C.CGC", "NVL(F.CGC, EN.CPF_CNPJ)"},
        {"C.ENDERECO", "EN.ENDERECO"},
        {"C.NUMERO", "EN.NUMERO"},
        {"C.CIDADE", "EN.CIDADE"},
        {"C.UF", "EN.UF"}})
    t = Substitui(t, de, para);
  return t;
}

// Outbound returns to the supplier (ND the return record), the recipient's address from the
// livestock property PR, else the agricultural property AP, else the supplier's entity EN.
#define PROPRIEDADE_DE "COALESCE(PR.ID_PROPRIEDADE_RURAL, AP.ID_PROPRIEDADE_RURAL)"
const std::string kNotasDE = std::string(
    "SELECT N.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, N.CODIGO_EMPRESA, N.ID_NOTA_FISCAL,\n"
    "       N.NOTA_SAIDA \"nNF\",\n" EMITENTE
    "       '1' \"finNFe\",\n"
    SAIDA_CHAVE
    "       '0' \"indPag\", '55' \"mod\", NVL(ZELTA.SO_NUMERO(N.SERIE), '1') \"serie\",\n"
    "       TO_CHAR(N.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi\",\n"
    "       TO_CHAR(N.DATA_SAIDA, 'YYYY-MM-DD') \"dSaiEnt\", '1' \"tpNF\",\n"
    "       SUBSTR(ZELTA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_SAIDA, 'S'), 44, 1) \"cDV\",\n"
    "       " BRANCO("F.RAZAO_SOCIAL") " \"xNomedest\",\n"
    "       ZELTA.COMPLETAR_IE(COALESCE(PR.INSCRICAO_PRODUTOR, AP.INSCRICAO_ESTADUAL,"
    " EN.RG_INSCRICAO), DCID.UF,\n"
    "                          CASE WHEN " PROPRIEDADE_DE " IS NOT NULL THEN 'P'\n"
    "                               ELSE NVL(F.TIPO_PESSOA, EN.TIPO_PESSOA) END) \"IEdest\",\n"
    "       ' ' \"ISUF\",\n"
    "       CASE WHEN NVL(F.TIPO_PESSOA, EN.TIPO_PESSOA) = 'J' THEN '02' ELSE '03' END"
    " TAG_E02_03,\n"
    "       CASE WHEN NVL(F.TIPO_PESSOA, EN.TIPO_PESSOA) = 'J'\n"
    "              THEN LPAD(NVL(ZELTA.SO_NUMERO(NVL(F.CGC, EN.CPF_CNPJ)), '0'), 14, '0')\n"
    "            ELSE LPAD(NVL(ZELTA.SO_NUMERO(NVL(F.CGC, EN.CPF_CNPJ)), '0'), 11, '0') END"
    " \"CNPJdest\",\n"
    "       " BRANCO("COALESCE(PR.ENDERECO, AP.ENDERECO, EN.ENDERECO)") " \"xLgrdest\",\n"
    "       NVL(TRIM(CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.NUMERO\n"
    "                     WHEN AP.ID_PROPRIEDADE_RURAL IS NOT NULL THEN NULL\n"
    "                     ELSE EN.NUMERO END), 'SN') \"nrodest\", ' ' \"xCpldest\",\n"
    "       NVL(TRIM(CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.BAIRRO\n"
    "                     WHEN AP.ID_PROPRIEDADE_RURAL IS NOT NULL THEN AP.COMPLEMENTO END),"
    " '-') \"xBairrodest\",\n"
    "       NVL(TO_CHAR(DCID.CODIGO_MUNICIPIO_IBGE), ' ') \"cMundest\",\n"
    "       NVL(INITCAP(TRIM(CASE WHEN " PROPRIEDADE_DE " IS NULL THEN EN.CIDADE\n"
    "                             ELSE DCID.DESCRICAO END)), ' ') \"xMundest\",\n"
    "       NVL(DCID.UF, ' ') \"UFdest\",\n"
    "       NVL(REPLACE(COALESCE(PR.CEP, AP.CEP, EN.CEP), '-'), ' ') \"CEPdest\",\n"
    "       '1058' \"cPaisdest\", 'BRASIL' \"xPaisdest\",\n"
    "       " FONE("EN.FONE") " \"fonedest\",\n"
    SAIDA_ICMS
    "       " VALOR("N.DESCONTO_VALOR") " \"vDesc\", ' ' \"vII\",\n"
    "       " VALOR("N.VALOR_IPI") " \"vIPI\",\n"
    "       " IMPOSTO_SAIDA("3") " \"vPIS\",\n"
    "       " IMPOSTO_SAIDA("4") " \"vCOFINS\",\n"
    "       " VALOR("N.DESPESAS_ACESSORIAS") " \"vOutro\",\n"
    "       " VALOR("N.VALOR_TOTAL") " \"vNF\",\n"
    "       CASE WHEN ND.TIPO_FRETE = 'C' THEN '0' ELSE '1' END \"modFrete\",\n") +
    // The supplier takes the customer's place in the freight payer's rule.
    TransporteFornecedor() +
    "       NVL(REPLACE(REPLACE(ND.PLACA_VEICULO, '-'), ' '), ' ') \"placa\",\n"
    "       NVL(ND.UF_PLACA, ' ') \"UF_placa\", ' ' \"RNTC\",\n"
    "       NVL(TO_CHAR(ND.QUANTIDADE_VOLUME), ' ') \"qVol\",\n"
    "       " BRANCO("ND.ESPECIE_VOLUME") " \"esp\", ' ' \"marca\", ' ' \"nVol\",\n"
    "       CASE WHEN NVL(PV.EXIBE_PESO_NFE_SAIDA, 1) = 0 OR ND.PESO_LIQUIDO IS NULL THEN ' '\n"
    "            ELSE TO_CHAR(ROUND(ND.PESO_LIQUIDO, NVL(PV.CASA_DECIMAL_PESO_NFE, 3)),"
    " 'FM999999999999990.000') END \"pesoL\",\n"
    "       CASE WHEN NVL(PV.EXIBE_PESO_NFE_SAIDA, 1) = 0 OR ND.PESO_BRUTO IS NULL THEN ' '\n"
    "            ELSE TO_CHAR(ROUND(ND.PESO_BRUTO, NVL(PV.CASA_DECIMAL_PESO_NFE, 3)),"
    " 'FM999999999999990.000') END \"pesoB\",\n"
    "       ' ' \"nLacre\",\n"
    "       TRIM(SUBSTR(" SEM_QUEBRA("N.OBSERVACOES") ", 1, 255)) \"infAdFisco\",\n"
    "       " SEM_QUEBRA("TRIM(N.OBSERVACOES_CORPO) || '. ' || TRIM(N.OBSERVACOES_ADICIONAIS) || '.'")
    " \"infCpl\"\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = ND.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n" EMPRESA_JOINS
    "  LEFT JOIN ZELTA_PEC.PROPRIEDADE_RURAL PR\n"
    "    ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
    "   AND NVL(E.RAMO_ATIVIDADE, ' ') <> 'AGRI'\n"
    "  LEFT JOIN ZELTA_AGR.PROPRIEDADE_RURAL AP\n"
    "    ON AP.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL AND E.RAMO_ATIVIDADE = 'AGRI'\n"
    "  JOIN ZELTA_FIN.CEP DCEP ON DCEP.CEP = COALESCE(PR.CEP, AP.CEP, EN.CEP)\n"
    "  JOIN ZELTA_FIN.CIDADE DCID ON DCID.ID_CIDADE = DCEP.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "    ON T.SEQUENCIAL_TRANSPORTADORA = ND.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_FIS.TRIBUTACAO_SAIDA TS\n"
    "                WHERE TS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)";

// The returned livestock lines, then the returned material lines; the writer numbers them on.
const std::string kItensDE =
    "SELECT 1 FONTE, I.ID_ITEM_NOTA_DEVOLUCAO ORDEM, ' ' \"infAdProd\",\n"
    "       'CFOP' || LPAD(TO_CHAR(NVL(ND.CODIGO_NATUREZA_OPERACAO, 0), 'FM9999'), 4, '0')"
    " \"cProd\",\n"
    "       ' ' \"cEAN\", NVL(" SEM_QUEBRA("I.DESCRICAO") ", ' ') \"xProd\", ' ' \"NCM\",\n"
    "       ' ' \"EX_TIPI\", ' ' \"genero\",\n"
    "       NVL(LPAD((SELECT TO_CHAR(MAX(TS.CODIGO_NATUREZA_OPERACAO), 'FM9999')\n"
    "                   FROM ZELTA_FIS.TRIBUTACAO_SAIDA TS\n"
    "                  WHERE TS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA), 4, '0'), ' ') \"CFOP\",\n"
    "       NVL(TRIM(I.UNIDADE), ' ') \"uCom\", " QTD("I.QUANTIDADE") " \"qCom\",\n"
    "       " QTD("I.VALOR_UNITARIO") " \"vUnCom\", " VALOR("I.VALOR_TOTAL") " \"vProd\",\n"
    "       ' ' \"cEANtrib\", NVL(TRIM(I.UNIDADE), ' ') \"uTrib\",\n"
    "       " QTD("I.QUANTIDADE") " \"qTrib\", " QTD("I.VALOR_UNITARIO") " \"vUnTrib\",\n"
    "       ' ' \"vFrete\", ' ' \"vSeg\", ' ' \"vDesc\", '0' \"orig\",\n" +
    ImpostosItem("ZELTA_FIS.BASE_ICMS(:SEQUENCIAL_NOTA)", "' '", kReducaoSem90, "I.QUANTIDADE") +
    "  FROM ZELTA_MAT.NOTA_DEVOLUCAO ND\n"
    "  JOIN ZELTA_MAT.ENTRADA_NOTA_DEVOLUCAO EL\n"
    "    ON EL.SEQUENCIAL_NOTA_DEVOLUCAO = ND.SEQUENCIAL_NOTA_DEVOLUCAO\n"
    "  JOIN ZELTA_PEC.ITEM_NOTA_DEVOLUCAO I\n"
    "    ON I.SEQUENCIAL_NOTA_DEVOLUCAO = ND.SEQUENCIAL_NOTA_DEVOLUCAO\n"
    "   AND I.SEQUENCIAL_NOTA_ENTRADA = EL.SEQUENCIAL_NOTA_ENTRADA\n"
    "  CROSS JOIN ZELTA.CONFIG_ZELTA CZ\n"
    " WHERE ND.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    "UNION ALL\n"
    "SELECT 2, I.ID_ITEM_NOTA_DEVOLUCAO, ' ', TO_CHAR(M.CODIGO_MATERIAL), ' ',\n"
    "       NVL(SUBSTR(M.NOME, 1, 120), ' '), ' ', ' ', ' ',\n"
    "       NVL(LPAD(TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, 'FM9999'), 4, '0'), ' '),\n"
    "       NVL(TRIM(I.CODIGO_UNIDADE_DIGITADA), ' '), " QTD("I.QUANTIDADE") ",\n"
    "       " QTD("I.VALOR_UNITARIO") ", " VALOR("I.QUANTIDADE * I.VALOR_UNITARIO") ",\n"
    "       ' ', NVL(TRIM(I.CODIGO_UNIDADE_DIGITADA), ' '),\n"
    "       " QTD("I.QUANTIDADE") ", " QTD("I.VALOR_UNITARIO") ", ' ', ' ', ' ', '0',\n" +
    ImpostosItem("ZELTA_FIS.BASE_ICMS(:SEQUENCIAL_NOTA)", "' '", kReducaoSem90, "I.QUANTIDADE") +
    "  FROM ZELTA_MAT.NOTA_DEVOLUCAO ND\n"
    "  JOIN ZELTA_MAT.ITEM_NOTA_DEVOLUCAO I\n"
    "    ON I.SEQUENCIAL_NOTA_DEVOLUCAO = ND.SEQUENCIAL_NOTA_DEVOLUCAO\n"
    "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "  CROSS JOIN ZELTA.CONFIG_ZELTA CZ\n"
    " WHERE ND.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    " ORDER BY 1, 2";

// The supplier's inbound notes the return sends back.
const std::string kReferenciasDE =
    "SELECT NVL(NF.CHAVE_ACESSO, ' ') \"refNFe\",\n"
    "       NVL(TO_CHAR(ZELTA.CODIGO_UF_IBGE(NVL(EN.UF, E.UF))), ' ') \"cUF\",\n"
    "       TO_CHAR(R.DATA_EMISSAO, 'YYMM') \"AAMM\",\n"
    "       LPAD(NVL(ZELTA.SO_NUMERO(E.CNPJ), '0'), 14, '0') \"CNPJ\", '01' \"mod\",\n"
    "       NVL(ZELTA.SO_NUMERO(R.SERIE), '1') \"serie\", TO_CHAR(R.NOTA_ENTRADA) \"nNF\",\n"
    "       'D' TIPO\n"
    "  FROM ZELTA_MAT.NOTA_DEVOLUCAO ND\n"
    "  JOIN ZELTA_MAT.ENTRADA_NOTA_DEVOLUCAO EL\n"
    "    ON EL.SEQUENCIAL_NOTA_DEVOLUCAO = ND.SEQUENCIAL_NOTA_DEVOLUCAO\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA R ON R.SEQUENCIAL_NOTA_ENTRADA = EL.SEQUENCIAL_NOTA_ENTRADA\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = R.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL\n"
    " WHERE ND.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    " ORDER BY R.NOTA_ENTRADA";

constexpr const char* kResumoSaidaFornecedor =
    "SELECT N.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, TO_CHAR(N.NOTA_SAIDA, 'FM000000000') NOTA,\n"
    "       LPAD(N.SERIE, 3, '0') SERIE,\n"
    "       SUBSTR(F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL, 1, 40) DESTINATARIO\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  LEFT JOIN ZELTA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = ND.CODIGO_FORNECEDOR\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA";

// ---------------------------------------------------------------- "EC"

// A cooperative member's delivery: as a supply note, with the cooperative's property PC.
const std::string kNotasEC =
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA, N.CODIGO_EMPRESA, N.ID_NOTA_FISCAL,\n"
    "       N.NOTA_ENTRADA \"nNF\",\n" EMITENTE ENTRADA_CHAVE("E")
    "       NVL(SUBSTR(ZELTA_MAT.CONCATENA_CFOP_ENTRADA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 60), ' ')"
    " \"natOp\",\n"
    "       '0' \"indPag\", NVL(MD.CODIGO, '55') \"mod\", NVL(ZELTA.SO_NUMERO(N.SERIE), '1')"
    " \"serie\", '1' \"finNFe\",\n"
    "       NVL(SUBSTR(TRIM(EN.NOME), 1, 60), ' ') \"xNomedest\",\n"
    "       CASE WHEN PC.ID_PROPRIEDADE_RURAL IS NOT NULL\n"
    "              THEN ZELTA.COMPLETAR_IE(PC.INSCRICAO_PRODUTOR, NVL(DCID.UF, EN.UF), 'P')\n"
    "            ELSE ZELTA.COMPLETAR_IE(EN.RG_INSCRICAO, EN.UF, EN.TIPO_PESSOA) END \"IEdest\",\n"
    "       ' ' \"ISUF\",\n"
    "       CASE WHEN ZELTA.SO_NUMERO(PC.CNPJ) IS NOT NULL OR EN.TIPO_PESSOA = 'J' THEN '02'\n"
    "            ELSE '03' END TAG_E02_03,\n"
    "       CASE WHEN ZELTA.SO_NUMERO(PC.CNPJ) IS NOT NULL\n"
    "              THEN LPAD(ZELTA.SO_NUMERO(PC.CNPJ), 14, '0')\n"
    "            WHEN EN.TIPO_PESSOA = 'J'\n"
    "              THEN LPAD(NVL(ZELTA.SO_NUMERO(EN.CPF_CNPJ), '0'), 14, '0')\n"
    "            ELSE LPAD(NVL(ZELTA.SO_NUMERO(EN.CPF_CNPJ), '0'), 11, '0') END \"CNPJdest\",\n"
    "       " BRANCO("NVL(PC.ENDERECO, EN.ENDERECO)") " \"xLgrdest\",\n"
    "       NVL(TRIM(CASE WHEN TRIM(PC.ENDERECO) IS NULL THEN EN.NUMERO END), 'SN')"
    " \"nrodest\",\n"
    "       ' ' \"xCpldest\", " BRANCO("NVL(PC.BAIRRO, EN.BAIRRO)") " \"xBairrodest\",\n"
    "       NVL(TO_CHAR(DCID.CODIGO_MUNICIPIO_IBGE), ' ') \"cMundest\",\n"
    "       NVL(INITCAP(TRIM(NVL(DCID.DESCRICAO, EN.CIDADE))), ' ') \"xMundest\",\n"
    "       NVL(NVL(DCID.UF, EN.UF), ' ') \"UFdest\",\n"
    "       NVL(REPLACE(NVL(PC.CEP, EN.CEP), '-'), ' ') \"CEPdest\", '1058' \"cPaisdest\",\n"
    "       'BRASIL' \"xPaisdest\", " FONE("NVL(PC.FONE, EN.FONE)") " \"fonedest\",\n" ENTRADA_TOTAIS
    "       " VALOR(CREDITO_FE("2")) " \"vIPI\",\n"
    "       CASE WHEN N.TIPO_FRETE = 'C' THEN '0' ELSE '1' END \"modFrete\",\n"
    TRANSPORTADORA_ENTRADA
    CPF_CNPJ_TRANSPORTADORA
    "       ' ' \"placa\", ' ' \"UF_placa\", ' ' \"RNTC\",\n"
    VOLUMES_SUPRIMENTO
    "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    CATEGORIA_ENTRADA_JOINS EMPRESA_JOINS
    PARCEIRO_ENTRADA_JOINS
    "  LEFT JOIN ZELTA_COOP.PROPRIEDADE_RURAL PC\n"
    "    ON PC.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
    "  JOIN ZELTA_FIN.CEP DCEP ON DCEP.CEP = NVL(PC.CEP, EN.CEP)\n"
    "  JOIN ZELTA_FIN.CIDADE DCID ON DCID.ID_CIDADE = DCEP.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "    ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    " ORDER BY N.NOTA_ENTRADA";

// The milks of the note's receptions marked for the invoice, summed per milk, with every
// taxation row's nature; litres without taxes.
const std::string kItensEC =
    "SELECT L.ID_LEITE, ' ' \"infAdProd\", TO_CHAR(L.ID_LEITE) \"cProd\", ' ' \"cEAN\",\n"
    "       NVL(SUBSTR(L.DESCRICAO_FATURAMENTO, 1, 120), ' ') \"xProd\", ' ' \"NCM\",\n"
    "       ' ' \"EX_TIPI\", ' ' \"genero\",\n"
    "       NVL(LPAD(TO_CHAR(TE.CODIGO_NATUREZA_OPERACAO, 'FM9999'), 4, '0'), ' ') \"CFOP\",\n"
    "       'LT' \"uCom\", " QTD("SUM(X.QUANTIDADE)") " \"qCom\",\n"
    "       " QTD("L.PRECO") " \"vUnCom\",\n"
    "       " VALOR("ROUND(ROUND(SUM(X.QUANTIDADE)) * L.PRECO, 2)") " \"vProd\",\n"
    "       ' ' \"cEANtrib\", 'LT' \"uTrib\", " QTD("SUM(X.QUANTIDADE)") " \"qTrib\",\n"
    "       " QTD("L.PRECO") " \"vUnTrib\", ' ' \"vFrete\", ' ' \"vSeg\", ' ' \"vDesc\",\n"
    "       '0' \"orig\", '3' \"modBC\", ' ' \"vBC\", ' ' \"pICMS\", ' ' \"vICMS\",\n"
    "       ' ' \"modBCST\", ' ' \"pMVast\", ' ' \"pRedBCST\", ' ' \"vBCST\", ' ' \"pICMSST\",\n"
    "       ' ' \"vICMSST\", ' ' \"pRedBC\", ' ' \"clEnq\", ' ' \"CNPJProd\", ' ' \"cSelo\",\n"
    "       ' ' \"qSelo\", '999' \"cEnq\", ' ' \"vIPI\", ' ' \"vBCIPI\", ' ' \"pIPI\",\n"
    "       ' ' \"vBC_PIS\", ' ' \"pPIS\", ' ' \"vPIS\", ' ' \"qBCProd\", ' ' \"vAliqProd\",\n"
    "       ' ' \"vBC_COFINS\", ' ' \"pCOFINS\", ' ' \"vCOFINS\", ' ' \"qBCProd_COFINS\",\n"
    "       ' ' \"vAliqProd_COFINS\", '06' TAG_N, '40' CST, '08' TAG_O07_O08, '52' CST_IPI,\n"
    "       '04' TAG_Q, '07' CST_PIS, '04' TAG_S, '07' CST_CONFINS,\n"
    "       CASE WHEN NVL(MAX(CZ.RECUPERA_IPI), 0) = 1 THEN 'SIM' ELSE 'NAO' END CRIA_TAG_O\n"
    "  FROM (SELECT IR.ID_LEITE, IR.QUANTIDADE_CONVERTIDA QUANTIDADE\n"
    "          FROM ZELTA_COOP.RECEBIMENTO_LEITE RL\n"
    "          JOIN ZELTA_COOP.ITEM_RECEBIMENTO IR\n"
    "            ON IR.ID_RECEBIMENTO_LEITE = RL.ID_RECEBIMENTO_LEITE\n"
    "         WHERE RL.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    "           AND IR.QUANTIDADE_CONVERTIDA > 0\n"
    "        UNION ALL\n"
    "        SELECT IC.ID_LEITE, IC.QUANTIDADE\n"
    "          FROM ZELTA_COOP.RECEBIMENTO_LEITE RL\n"
    "          JOIN ZELTA_COOP.ITEM_RECEBIMENTO_COMPOSICAO IC\n"
    "            ON IC.ID_RECEBIMENTO_LEITE = RL.ID_RECEBIMENTO_LEITE\n"
    "         WHERE RL.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    "           AND IC.QUANTIDADE > 0) X\n"
    "  JOIN ZELTA_COOP.LEITE L ON L.ID_LEITE = X.ID_LEITE AND NVL(L.IMPRIME_NOTA, 0) = 1\n"
    "  JOIN ZELTA_MAT.TRIBUTACAO_ENTRADA TE ON TE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    "  CROSS JOIN ZELTA.CONFIG_ZELTA CZ\n"
    " GROUP BY L.ID_LEITE, L.DESCRICAO_FATURAMENTO, L.PRECO, TE.ID_TRIBUTACAO_ENTRADA,\n"
    "          TE.CODIGO_NATUREZA_OPERACAO\n"
    " ORDER BY L.ID_LEITE, TE.CODIGO_NATUREZA_OPERACAO";

}  // namespace

const TConsultasTipo kConsultasA{kResumoSaidaCliente, kNotasA, kItensA, kReferenciasA, true,
                                 true};

const char* const kTotalNFP =
    "SELECT 'Total NFP.: ' || TRIM(TO_CHAR(SUM(NP.VALOR_TOTAL), '999G999G999G999D99')) || ';'\n"
    "       OBSERVACAO\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "  JOIN ZELTA_PEC.ACERTO_NOTA_FISCAL ANF\n"
    "    ON ANF.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "  JOIN ZELTA_PEC.ACERTO A ON A.ID_ACERTO = ANF.ID_ACERTO\n"
    "  JOIN ZELTA_PEC.NOTA_PRODUTOR NP ON NP.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO\n"
    "   AND NVL(NP.ID_PROPRIEDADE_RURAL, -1) = NVL(N.ID_PROPRIEDADE_RURAL, -1)\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    "   AND ANF.ID_ACERTO = (SELECT MIN(A2.ID_ACERTO) FROM ZELTA_PEC.ACERTO_NOTA_FISCAL A2\n"
    "                         WHERE A2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_PEC.ITEM_ESPECIE_NOTA IE\n"
    "                WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "                  AND IE.ID_NOTA_PRODUTOR = NP.ID_NOTA_PRODUTOR)\n"
    "HAVING COUNT(*) > 0";

const char* const kNPR =
    "SELECT ' Vlr.: ' || TRIM(TO_CHAR(FP.VALOR, '999G999G999G999D99')) || ' Venc.: '\n"
    "       || TO_CHAR(FP.DATA_VENCIMENTO, 'DD/MM/YYYY') || ';' OBSERVACAO\n"
    "  FROM ZELTA_PEC.ACERTO_FORMA_PAGAMENTO FP\n"
    " WHERE FP.ID_ACERTO = (SELECT MIN(ANF.ID_ACERTO) FROM ZELTA_PEC.ACERTO_NOTA_FISCAL ANF\n"
    "                        WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA)\n"
    " ORDER BY FP.DATA_VENCIMENTO, FP.ID_ACERTO_FORMA_PAGAMENTO";

const TConsultasTipo kConsultasDS{kResumoEntradaCliente, kNotasDS, kItensDS, kReferenciasDS, false,
                                  true};
const TConsultasTipo kConsultasDE{kResumoSaidaFornecedor, kNotasDE, kItensDE, kReferenciasDE, false,
                                  true};
const TConsultasTipo kConsultasEC{kResumoEntradaEntidade, kNotasEC, kItensEC, "", false, false};
const TConsultasTipo kConsultasFE{kResumoEntradaEntidade, kNotasFE, kItensFE, "", false, true};

}  // namespace nfetexto
