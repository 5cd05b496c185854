#pragma once
// The column formats the NF-e text-layout queries share: amounts, rates and quantities as the
// layout writes them, the item tag columns from the tax situations and the company's columns.
#include <string>

namespace nfetexto {

#define VALOR(x) "TO_CHAR(NVL(" x ", 0), 'FM999999999999990.00')"
#define VALOR_OU_BRANCO(x) "NVL(TO_CHAR(" x ", 'FM999999999999990.00'), ' ')"
#define TAXA(x) "NVL(TO_CHAR(" x ", 'FM99990.00'), ' ')"
#define QTD(x) "NVL(TO_CHAR(" x ", 'FM99999999990.0000'), ' ')"
#define BRANCO(x) "NVL(TRIM(" x "), ' ')"
#define SEM_QUEBRA(x) "REPLACE(REPLACE(" x ", CHR(13)), CHR(10))"
// The phone as the layout keeps it: digits made 11 long, the first dropped.
#define FONE(x) "NVL(REPLACE(SUBSTR(LPAD(ZELTA.SO_NUMERO(" x "), 11, ' '), 2, 10), ' '), ' ')"
#define PESO(x, exibe)                                             \
  "CASE WHEN NVL(" exibe ", 1) = 0 THEN ' ' ELSE TO_CHAR(ROUND(" x \
  ", NVL(PV.CASA_DECIMAL_PESO_NFE, 3)), 'FM999999999999990.000') END"

// The two-digit code of a situation: its second and third characters, zero-padded to three.
inline std::string Codigo(const std::string& coluna) {
  return "SUBSTR(LPAD(" + coluna + ", 3, '0'), 2, 2)";
}

// The tag and code columns of an item from its four situations; every item query ends with
// them (and CRIA_TAG_O from the global configuration CZ).
inline std::string Tags(const std::string& icms, const std::string& ipi, const std::string& pis,
                 const std::string& cofins) {
  const std::string i = Codigo(icms), o = Codigo(ipi), q = Codigo(pis), s = Codigo(cofins);
  auto tagPis = [](const std::string& c, const char* nome) {
    return "CASE WHEN " + c + " IN ('01', '02') THEN '02' WHEN " + c + " = '03' THEN '03'" +
           " WHEN " + c + " = '99' THEN '05' ELSE '04' END " + nome;
  };
  return ",\n       CASE " + i +
         " WHEN '00' THEN '02' WHEN '10' THEN '03' WHEN '20' THEN '04' WHEN '30' THEN '05'"
         " WHEN '40' THEN '06' WHEN '51' THEN '07' WHEN '60' THEN '08' WHEN '70' THEN '09'"
         " WHEN '90' THEN '10' ELSE '06' END TAG_N,\n       NVL(" +
         i + ", '40') CST,\n       CASE WHEN " + o +
         " IN ('00', '49', '50', '99') THEN '07' ELSE '08' END TAG_O07_O08,\n       NVL(" + o +
         ", '52') CST_IPI,\n       " + tagPis(q, "TAG_Q") + ",\n       NVL(" + q +
         ", '07') CST_PIS,\n       " + tagPis(s, "TAG_S") + ",\n       NVL(" + s +
         ", '07') CST_CONFINS,\n"
         "       CASE WHEN NVL(CZ.RECUPERA_IPI, 0) = 1 THEN 'SIM' ELSE 'NAO' END CRIA_TAG_O\n";
}

// The company's columns (groups A to C) every kind shares; N is the note, E its company with
// its postal-code city ECID, PV the company's sales parameters.
#define EMITENTE \
  "       NVL(TRIM(PV.VERSAO_XML_NFE), ' ') \"versao\",\n"                           \
  "       NVL(TO_CHAR(ZELTA.CODIGO_UF_IBGE(E.UF)), ' ') \"cUF\",\n"                  \
  "       '1' \"tpEmis\", NVL(TO_CHAR(PV.FORMATO_IMPRESSAO_DANFE), '1') \"tpImp\",\n" \
  "       NVL(TO_CHAR(ECID.CODIGO_MUNICIPIO_IBGE), ' ') \"cMunFG\",\n"               \
  "       NVL(TO_CHAR(PV.IDENTIFICACAO_AMBIENTE_NFE), '2') \"tpAmb\",\n"             \
  "       '3' \"procEmi\", NVL(TRIM(PV.VERSAO_PROCESSO_EMISSAO_NFE), ' ') \"verProc\",\n" \
  "       TRIM(E.RAZAO_SOCIAL) \"xNome\", " BRANCO("E.NOME_FANTASIA") " \"xFant\",\n"  \
  "       ZELTA.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, 'J') \"IE\", ' ' \"IEST\",\n" \
  "       " BRANCO("E.INSCRICAO_MUNICIPAL") " \"IM\",\n"                               \
  "       CASE WHEN TRIM(E.INSCRICAO_MUNICIPAL) IS NULL THEN ' ' ELSE NVL(E.CNAE, ' ') END" \
  " \"CNAE\",\n"                                                                        \
  "       LPAD(NVL(ZELTA.SO_NUMERO(E.CNPJ), '0'), 14, '0') \"CNPJ\",\n"               \
  "       " BRANCO("E.ENDERECO") " \"xLgr\", NVL(TRIM(E.NUMERO), 'SN') \"nro\", ' ' \"xCpl\",\n" \
  "       " BRANCO("E.BAIRRO") " \"xBairro\",\n"                                      \
  "       NVL(TO_CHAR(ECID.CODIGO_MUNICIPIO_IBGE), ' ') \"cMun\",\n"                  \
  "       NVL(INITCAP(TRIM(E.CIDADE)), ' ') \"xMun\", NVL(E.UF, ' ') \"UF\",\n"       \
  "       NVL(REPLACE(E.CEP, '-'), ' ') \"CEP\", '1058' \"cPais\", 'BRASIL' \"xPais\",\n" \
  "       " FONE("E.FONE") " \"fone\",\n"

// An outbound invoice N: its access key, numeric code and natures; its model, series, dates and
// check digit; its ICMS totals, products and freight.
#define SAIDA_CHAVE \
    "       'NFe' || ZELTA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_SAIDA, 'S') \"id\",\n" \
    "       LPAD(N.SEQUENCIAL_NOTA_SAIDA, 9, '0') \"cNF\",\n" \
    "       NVL(SUBSTR(ZELTA_VEN.CONCATENA_CFOP_SAIDA(N.SEQUENCIAL_NOTA_SAIDA), 1, 60), ' ') " \
    "\"natOp\",\n"

#define SAIDA_NUMERACAO \
    "       '55' \"mod\", NVL(ZELTA.SO_NUMERO(N.SERIE), '1') \"serie\",\n" \
    "       TO_CHAR(N.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi\",\n" \
    "       TO_CHAR(N.DATA_SAIDA, 'YYYY-MM-DD') \"dSaiEnt\", '1' \"tpNF\",\n" \
    "       SUBSTR(ZELTA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_SAIDA, 'S'), 44, 1) \"cDV\",\n"

#define SAIDA_ICMS \
    "       " VALOR("ZELTA_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA)") " \"vBC_ICMS\",\n" \
    "       " VALOR("ZELTA_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA)") " \"vICMS\",\n" \
    "       " VALOR("ZELTA_FIS.BASE_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA)") " \"vBCST_ICMS\",\n" \
    "       " VALOR("ZELTA_FIS.VALOR_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA)") " \"vST\",\n" \
    "       " VALOR("N.TOTAL_PRODUTOS") " \"vProd\",\n" \
    "       CASE WHEN NVL(PV.EXIBE_VALOR_FRETE_NFE, 1) <> 0 THEN " VALOR("N.FRETE") "\n" \
    "            ELSE ' ' END \"vFrete\", ' ' \"vSeg\",\n"

// The payment indicator of the invoice's condition CPG: cash when every instalment falls on
// the day, else term; cash without a condition.
#define INDPAG_CONDICAO \
    "       CASE WHEN CPG.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL THEN '0'\n" \
    "            WHEN EXISTS (SELECT 1 FROM ZELTA_VEN.PARCELA_CONDICAO PC\n" \
    "                          WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO =\n" \
    "                                CPG.SEQUENCIAL_CONDICAO_PAGAMENTO\n" \
    "                            AND PC.QUANTIDADE_DIAS > 0) THEN '1'\n" \
    "            ELSE '0' END \"indPag\",\n"

// The company of the note N with its postal-code city and sales parameters.
#define EMPRESA_JOINS \
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n" \
    "  JOIN ZELTA_FIN.CEP ECEP ON ECEP.CEP = E.CEP\n" \
    "  JOIN ZELTA_FIN.CIDADE ECID ON ECID.ID_CIDADE = ECEP.CODIGO_CIDADE\n" \
    "  JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"

// An inbound note's carrier T with its entity TE: name, registration, address; its number as
// "X04|" and the CNPJ of a legal entity, else "X05|" and the entity's CPF.
#define TRANSPORTADORA_ENTRADA \
    "       NVL(TRIM(T.RAZAO_SOCIAL), ' ') \"xNome_TRANS\",\n" \
    "       CASE WHEN NVL(TE.TIPO_PESSOA, T.TIPO_PESSOA) = 'J'\n" \
    "            THEN ZELTA.COMPLETAR_IE(T.INSCRICAO_ESTADUAL, T.UF, 'J') ELSE ' ' END \"IE_TRANS\",\n" \
    "       NVL(TRIM(T.ENDERECO) || ' ' || TRIM(T.NUMERO), ' ') \"xEnder_TRANS\",\n" \
    "       NVL(TRIM(T.CIDADE), ' ') \"xMun_TRANS\", NVL(T.UF, ' ') \"UF_TRANS\",\n"

#define CPF_CNPJ_TRANSPORTADORA \
    "       CASE WHEN NVL(TE.TIPO_PESSOA, T.TIPO_PESSOA) = 'J'\n" \
    "              THEN 'X04|' || LPAD(ZELTA.SO_NUMERO(T.CGC), 14, '0')\n" \
    "            ELSE 'X05|' || LPAD(ZELTA.SO_NUMERO(TE.CPF_CNPJ), 11, '0') END \"CPF_CNPJ_TRANS\",\n"

// The volumes, weights and additional information of a supply note.
#define VOLUMES_SUPRIMENTO \
    "       NVL(TO_CHAR((SELECT SUM(IE.QUANTIDADE_UND) FROM ZELTA_MAT.ITEM_ENTRADA IE" \
    " WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)), ' ') \"qVol\",\n" \
    "       " BRANCO("N.ESPECIE_VOLUMES") " \"esp\", ' ' \"marca\", ' ' \"nVol\",\n" \
    "       " PESO("N.PESO_LIQUIDO", "PV.EXIBE_PESO_NFE_ENTRADA") " \"pesoL\",\n" \
    "       " PESO("N.PESO_BRUTO", "PV.EXIBE_PESO_NFE_ENTRADA") " \"pesoB\",\n" \
    "       ' ' \"nLacre\", ' ' \"infAdFisco\",\n" \
    "       TRIM(CASE WHEN TRIM(N.OBSERVACOES_ADICIONAIS) IS NOT NULL\n" \
    "                 THEN N.OBSERVACOES_ADICIONAIS || '. ' END\n" \
    "            || SUBSTR(" SEM_QUEBRA("TRIM(N.OBSERVACOES)") ", 1, 255)) \"infCpl\"\n"

// The category of an inbound note with its document model, and its partner entity EN: the
// supplier's, else the customer's.
#define CATEGORIA_ENTRADA_JOINS \
    "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CN\n" \
    "    ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n" \
    "  LEFT JOIN ZELTA_FIS.MODELO_DOCUMENTO_EFD MD\n" \
    "    ON MD.ID_MODELO_DOCUMENTO_EFD = CN.ID_MODELO_DOCUMENTO_EFD\n"

#define PARCEIRO_ENTRADA_JOINS \
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n" \
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n" \
    "  JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NVL(F.ID_ENTIDADE, C.ID_ENTIDADE)\n"

// The customer C as recipient (groups E): a farming company's rural property RURAL (city RCID)
// replaces its address; a foreign customer (person type "E") is abroad; CCID is the city of
// the customer's postal code and PA its entity's country.
#define DESTINATARIO_CLIENTE \
    "       " BRANCO("C.RAZAO_SOCIAL") " \"xNomedest\",\n" \
    "       CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL\n" \
    "            THEN ZELTA.COMPLETAR_IE(RURAL.INSCRICAO_ESTADUAL, RURAL.UF, 'J')\n" \
    "            ELSE ZELTA.COMPLETAR_IE(C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA) END " \
    "\"IEdest\",\n" \
    "       NVL(SUBSTR(C.SUFRAMA, 1, 9), ' ') \"ISUF\",\n" \
    "       CASE WHEN C.TIPO_PESSOA = 'J' THEN '02' ELSE '03' END TAG_E02_03,\n" \
    "       CASE WHEN C.TIPO_PESSOA = 'E' THEN ' '\n" \
    "            WHEN C.TIPO_PESSOA = 'J' THEN LPAD(NVL(ZELTA.SO_NUMERO(C.CGC), '0'), 14, '0')\n" \
    "            ELSE LPAD(NVL(ZELTA.SO_NUMERO(C.CGC), '0'), 11, '0') END \"CNPJdest\",\n" \
    "       " BRANCO("NVL(RURAL.ENDERECO, C.ENDERECO)") " \"xLgrdest\",\n" \
    "       CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL THEN NULL\n" \
    "            ELSE NVL(TRIM(C.NUMERO), 'SN') END \"nrodest\", ' ' \"xCpldest\",\n" \
    "       CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL THEN 'Sem bairro'\n" \
    "            ELSE " BRANCO("C.BAIRRO") " END \"xBairrodest\",\n" \
    "       CASE WHEN C.TIPO_PESSOA = 'E' THEN '9999999'\n" \
    "            WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL\n" \
    "              THEN NVL(TO_CHAR(RCID.CODIGO_MUNICIPIO_IBGE), ' ')\n" \
    "            ELSE NVL(TO_CHAR(CCID.CODIGO_MUNICIPIO_IBGE), ' ') END \"cMundest\",\n" \
    "       CASE WHEN C.TIPO_PESSOA = 'E' THEN 'Exterior'\n" \
    "            ELSE NVL(INITCAP(TRIM(NVL(RURAL.CIDADE, C.CIDADE))), ' ') END \"xMundest\",\n" \
    "       CASE WHEN C.TIPO_PESSOA = 'E' THEN 'EX' ELSE NVL(NVL(RURAL.UF, C.UF), ' ') END " \
    "\"UFdest\",\n" \
    "       NVL(REPLACE(NVL(RURAL.CEP, C.CEP), '-'), ' ') \"CEPdest\",\n" \
    "       CASE WHEN NVL(PA.CODIGO_BACEN, -1) = -1 THEN ' ' ELSE TO_CHAR(PA.CODIGO_BACEN) END " \
    "\"cPaisdest\",\n" \
    "       NVL(UPPER(PA.DESCRICAO), ' ') \"xPaisdest\",\n" \
    "       " FONE("NVL(RURAL.FONE, C.FONE)") " \"fonedest\",\n"

// The carrier's or freight payer's columns of kind "F" (N the note, C the customer, E the
// company, T the carrier and TE its entity).
extern const char* const kTransporteF;

// :SEQUENCIAL_NOTA -> the selection summary of an outbound invoice with its customer, and of an
// inbound note with its supplier's entity.
extern const char* const kResumoSaidaCliente;
extern const char* const kResumoEntradaEntidade;

// The queries of the kinds other than "F" and "ES".
struct TConsultasTipo;
extern const TConsultasTipo kConsultasA;
extern const TConsultasTipo kConsultasFE;
extern const TConsultasTipo kConsultasEC;
extern const TConsultasTipo kConsultasDS;
extern const TConsultasTipo kConsultasDE;

}  // namespace nfetexto
