// The NF-e text-layout queries of the standalone invoices, the returns, the cattle purchases
// and the cooperative members' deliveries. Columns not named otherwise follow kind "F".
#include <string>

#include "edoc/ExportaNFeTextoConsultas.h"
#include "edoc/ExportaNFeTextoSql.h"

namespace nfetexto {

namespace {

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

// The company of the note N with its postal-code city and sales parameters.
#define EMPRESA_JOINS                                                  \
  "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n" \
  "  JOIN ZELTA_FIN.CEP ECEP ON ECEP.CEP = E.CEP\n"                     \
  "  JOIN ZELTA_FIN.CIDADE ECID ON ECID.ID_CIDADE = ECEP.CODIGO_CIDADE\n" \
  "  JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"

// ---------------------------------------------------------------- "A"

// Standalone outbound invoices: the livestock property (PR) of the invoice gives the
// recipient's address when the farming company's rural-property rule does not apply.
const std::string kNotasA = std::string(
    "SELECT N.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, N.CODIGO_EMPRESA, N.ID_NOTA_FISCAL,\n"
    "       N.NOTA_SAIDA \"nNF\",\n" EMITENTE
    "       CASE WHEN NVL(CP.NOTA_COMPLEMENTO, 0) = 1 THEN '2' ELSE '1' END \"finNFe\",\n"
    "       'NFe' || ZELTA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_SAIDA, 'S') \"id\",\n"
    "       LPAD(N.SEQUENCIAL_NOTA_SAIDA, 9, '0') \"cNF\",\n"
    "       NVL(SUBSTR(ZELTA_VEN.CONCATENA_CFOP_SAIDA(N.SEQUENCIAL_NOTA_SAIDA), 1, 60), ' ') "
    "\"natOp\",\n"
    "       CASE WHEN CPG.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL THEN '0'\n"
    "            WHEN EXISTS (SELECT 1 FROM ZELTA_VEN.PARCELA_CONDICAO PC\n"
    "                          WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO =\n"
    "                                CPG.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "                            AND PC.QUANTIDADE_DIAS > 0) THEN '1'\n"
    "            ELSE '0' END \"indPag\",\n"
    "       '55' \"mod\", NVL(ZELTA.SO_NUMERO(N.SERIE), '1') \"serie\",\n"
    "       TO_CHAR(N.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi\",\n"
    "       TO_CHAR(N.DATA_SAIDA, 'YYYY-MM-DD') \"dSaiEnt\", '1' \"tpNF\",\n"
    "       SUBSTR(ZELTA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_SAIDA, 'S'), 44, 1) \"cDV\",\n"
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
    "       " VALOR("ZELTA_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA)") " \"vBC_ICMS\",\n"
    "       " VALOR("ZELTA_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA)") " \"vICMS\",\n"
    "       " VALOR("ZELTA_FIS.BASE_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA)") " \"vBCST_ICMS\",\n"
    "       " VALOR("ZELTA_FIS.VALOR_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA)") " \"vST\",\n"
    "       " VALOR("N.TOTAL_PRODUTOS") " \"vProd\",\n"
    "       CASE WHEN NVL(PV.EXIBE_VALOR_FRETE_NFE, 1) <> 0 THEN " VALOR("N.FRETE") "\n"
    "            ELSE ' ' END \"vFrete\", ' ' \"vSeg\",\n"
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
    " ORDER BY R.NOTA_SAIDA";

}  // namespace

const TConsultasTipo kConsultasA{kResumoSaidaCliente, kNotasA, kItensA, kReferenciasA, true,
                                 true};

}  // namespace nfetexto
