#include "edoc/ExportaNFeTextoConsultas.h"

#include <map>

namespace nfetexto {

namespace {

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
std::string Codigo(const std::string& coluna) {
  return "SUBSTR(LPAD(" + coluna + ", 3, '0'), 2, 2)";
}

// The tag and code columns of an item from its four situations; every item query ends with
// them (and CRIA_TAG_O from the global configuration CZ).
std::string Tags(const std::string& icms, const std::string& ipi, const std::string& pis,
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

// The carrier's or freight payer's columns of kind "F".
constexpr const char* kTransporteF =
    // A carrier registered without CNPJ digits leaves the transport to whoever pays the freight.
    "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NOT NULL AND ZELTA.SO_NUMERO(T.CGC) IS NULL\n"
    "            THEN CASE N.TIPO_FRETE WHEN 'F' THEN TRIM(C.RAZAO_SOCIAL)\n"
    "                                   WHEN 'C' THEN TRIM(E.RAZAO_SOCIAL) END\n"
    "            ELSE NVL(TRIM(T.RAZAO_SOCIAL), ' ') END \"xNome_TRANS\",\n"
    "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NOT NULL AND ZELTA.SO_NUMERO(T.CGC) IS NULL\n"
    "            THEN CASE WHEN N.TIPO_FRETE = 'F' AND C.TIPO_PESSOA = 'J'\n"
    "                        THEN ZELTA.COMPLETAR_IE(C.INSCRICAO_ESTADUAL, C.UF, 'J')\n"
    "                      WHEN N.TIPO_FRETE = 'C'\n"
    "                        THEN ZELTA.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, 'J') END\n"
    "            WHEN NVL(TE.TIPO_PESSOA, T.TIPO_PESSOA) = 'J'\n"
    "              THEN ZELTA.COMPLETAR_IE(T.INSCRICAO_ESTADUAL, T.UF, 'J')\n"
    "            ELSE ' ' END \"IE_TRANS\",\n"
    "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NOT NULL AND ZELTA.SO_NUMERO(T.CGC) IS NULL\n"
    "            THEN CASE N.TIPO_FRETE WHEN 'F' THEN TRIM(C.ENDERECO) || ' ' || TRIM(C.NUMERO)\n"
    "                                   WHEN 'C' THEN TRIM(E.ENDERECO) || ' ' || TRIM(E.NUMERO)\n"
    "                 END\n"
    "            ELSE NVL(TRIM(T.ENDERECO) || ' ' || TRIM(T.NUMERO), ' ') END \"xEnder_TRANS\",\n"
    "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NOT NULL AND ZELTA.SO_NUMERO(T.CGC) IS NULL\n"
    "            THEN CASE N.TIPO_FRETE WHEN 'F' THEN TRIM(C.CIDADE) WHEN 'C' THEN TRIM(E.CIDADE) "
    "END\n"
    "            ELSE NVL(TRIM(T.CIDADE), ' ') END \"xMun_TRANS\",\n"
    "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NOT NULL AND ZELTA.SO_NUMERO(T.CGC) IS NULL\n"
    "            THEN CASE N.TIPO_FRETE WHEN 'F' THEN C.UF WHEN 'C' THEN E.UF END\n"
    "            ELSE NVL(T.UF, ' ') END \"UF_TRANS\",\n"
    "       CASE WHEN T.SEQUENCIAL_TRANSPORTADORA IS NOT NULL AND ZELTA.SO_NUMERO(T.CGC) IS NULL\n"
    "            THEN CASE WHEN N.TIPO_FRETE = 'F' AND C.TIPO_PESSOA = 'J'\n"
    "                        THEN 'X04|' || LPAD(ZELTA.SO_NUMERO(C.CGC), 14, '0')\n"
    "                      WHEN N.TIPO_FRETE = 'F'\n"
    "                        THEN 'X05|' || LPAD(ZELTA.SO_NUMERO(C.CGC), 11, '0')\n"
    "                      WHEN N.TIPO_FRETE = 'C'\n"
    "                        THEN 'X04|' || LPAD(ZELTA.SO_NUMERO(E.CNPJ), 14, '0') END\n"
    "            WHEN NVL(TE.TIPO_PESSOA, T.TIPO_PESSOA) = 'J'\n"
    "              THEN 'X04|' || LPAD(ZELTA.SO_NUMERO(T.CGC), 14, '0')\n"
    "            ELSE 'X05|' || LPAD(ZELTA.SO_NUMERO(TE.CPF_CNPJ), 11, '0') END "
    "\"CPF_CNPJ_TRANS\",\n";

// Outbound invoices of load billing.
const std::string kNotasF = std::string(
    "SELECT N.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, N.CODIGO_EMPRESA, N.ID_NOTA_FISCAL,\n"
    "       N.NOTA_SAIDA \"nNF\", N.SEQUENCIAL_ROMANEIO,\n" EMITENTE
    "       '1' \"finNFe\",\n"
    "       'NFe' || ZELTA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_SAIDA, 'S') \"id\",\n"
    "       LPAD(N.SEQUENCIAL_NOTA_SAIDA, 9, '0') \"cNF\",\n"
    "       NVL(SUBSTR(ZELTA_VEN.CONCATENA_CFOP_SAIDA(N.SEQUENCIAL_NOTA_SAIDA), 1, 60), ' ') "
    "\"natOp\",\n"
    // The condition's kind: cash when every instalment falls on the day, else term.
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
    "            THEN ZELTA.COMPLETAR_IE(RURAL.INSCRICAO_ESTADUAL, RURAL.UF, 'J')\n"
    "            ELSE ZELTA.COMPLETAR_IE(C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA) END "
    "\"IEdest\",\n"
    "       NVL(SUBSTR(C.SUFRAMA, 1, 9), ' ') \"ISUF\",\n"
    "       CASE WHEN C.TIPO_PESSOA = 'J' THEN '02' ELSE '03' END TAG_E02_03,\n"
    "       CASE WHEN C.TIPO_PESSOA = 'E' THEN ' '\n"
    "            WHEN C.TIPO_PESSOA = 'J' THEN LPAD(NVL(ZELTA.SO_NUMERO(C.CGC), '0'), 14, '0')\n"
    "            ELSE LPAD(NVL(ZELTA.SO_NUMERO(C.CGC), '0'), 11, '0') END \"CNPJdest\",\n"
    "       " BRANCO("NVL(RURAL.ENDERECO, C.ENDERECO)") " \"xLgrdest\",\n"
    "       CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL THEN NULL\n"
    "            ELSE NVL(TRIM(C.NUMERO), 'SN') END \"nrodest\", ' ' \"xCpldest\",\n"
    "       CASE WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL THEN 'Sem bairro'\n"
    "            ELSE " BRANCO("C.BAIRRO") " END \"xBairrodest\",\n"
    "       CASE WHEN C.TIPO_PESSOA = 'E' THEN '9999999'\n"
    "            WHEN RURAL.ID_PROPRIEDADE_RURAL IS NOT NULL\n"
    "              THEN NVL(TO_CHAR(RCID.CODIGO_MUNICIPIO_IBGE), ' ')\n"
    "            ELSE NVL(TO_CHAR(CCID.CODIGO_MUNICIPIO_IBGE), ' ') END \"cMundest\",\n"
    "       CASE WHEN C.TIPO_PESSOA = 'E' THEN 'Exterior'\n"
    "            ELSE NVL(INITCAP(TRIM(NVL(RURAL.CIDADE, C.CIDADE))), ' ') END \"xMundest\",\n"
    "       CASE WHEN C.TIPO_PESSOA = 'E' THEN 'EX' ELSE NVL(NVL(RURAL.UF, C.UF), ' ') END "
    "\"UFdest\",\n"
    "       NVL(REPLACE(NVL(RURAL.CEP, C.CEP), '-'), ' ') \"CEPdest\",\n"
    "       CASE WHEN NVL(PA.CODIGO_BACEN, -1) = -1 THEN ' ' ELSE TO_CHAR(PA.CODIGO_BACEN) END "
    "\"cPaisdest\",\n"
    "       NVL(UPPER(PA.DESCRICAO), ' ') \"xPaisdest\",\n"
    "       " FONE("NVL(RURAL.FONE, C.FONE)") " \"fonedest\",\n"
    "       P.SEQUENCIAL_LOCAL_ENTREGA \"sequencial_local_entrega\",\n"
    "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN ' '\n"
    "            WHEN C.TIPO_PESSOA = 'E' THEN ' '\n"
    "            WHEN C.TIPO_PESSOA = 'J' THEN LPAD(NVL(ZELTA.SO_NUMERO(C.CGC), '0'), 14, '0')\n"
    "            ELSE LPAD(NVL(ZELTA.SO_NUMERO(C.CGC), '0'), 11, '0') END \"CNPJentr\",\n"
    "       " BRANCO("LE.ENDERECO") " \"xLgrentr\", " BRANCO("LE.NUMERO") " \"nroentr\",\n"
    "       ' ' \"xCplentr\", " BRANCO("LE.BAIRRO") " \"xBairroentr\",\n"
    "       CASE WHEN C.TIPO_PESSOA = 'E' THEN '9999999'\n"
    "            ELSE NVL(TO_CHAR(LCID.CODIGO_MUNICIPIO_IBGE), ' ') END \"cMunentr\",\n"
    "       CASE WHEN C.TIPO_PESSOA = 'E' THEN 'Exterior'\n"
    "            ELSE NVL(INITCAP(TRIM(LE.CIDADE)), ' ') END \"xMunentr\",\n"
    "       CASE WHEN C.TIPO_PESSOA = 'E' THEN 'EX' ELSE NVL(LE.UF, ' ') END \"UFentr\",\n"
    "       " VALOR("ZELTA_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA)") " \"vBC_ICMS\",\n"
    "       " VALOR("ZELTA_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA)") " \"vICMS\",\n"
    "       " VALOR("ZELTA_FIS.BASE_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA)") " \"vBCST_ICMS\",\n"
    "       " VALOR("ZELTA_FIS.VALOR_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA)") " \"vST\",\n"
    "       " VALOR("N.TOTAL_PRODUTOS") " \"vProd\",\n"
    "       CASE WHEN NVL(PV.EXIBE_VALOR_FRETE_NFE, 1) <> 0 THEN " VALOR("N.FRETE") "\n"
    "            ELSE ' ' END \"vFrete\", ' ' \"vSeg\",\n"
    "       " VALOR("N.DESCONTO_VALOR") " \"vDesc\", ' ' \"vII\",\n"
    "       " VALOR("N.VALOR_IPI") " \"vIPI\",\n"
    "       " VALOR("(SELECT SUM(TS.IMPOSTO_DEBITADO) FROM ZELTA_FIS.TRIBUTACAO_SAIDA TS"
                  " WHERE TS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
                  " AND TS.CODIGO_TIPO_IMPOSTO = 3)") " \"vPIS\",\n"
    "       " VALOR("(SELECT SUM(TS.IMPOSTO_DEBITADO) FROM ZELTA_FIS.TRIBUTACAO_SAIDA TS"
                  " WHERE TS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
                  " AND TS.CODIGO_TIPO_IMPOSTO = 4)") " \"vCOFINS\",\n"
    "       " VALOR("N.DESPESAS_ACESSORIAS") " \"vOutro\",\n"
    "       " VALOR("N.VALOR_TOTAL") " \"vNF\",\n"
    "       CASE WHEN N.TIPO_FRETE = 'C' THEN '0' ELSE '1' END \"modFrete\",\n") +
    kTransporteF +
    "       NVL(REPLACE(REPLACE(REPLACE(R.PLACA_VEICULO, '-'), ' '), '.'), ' ') \"placa\",\n"
    "       NVL(R.UF_PLACA, ' ') \"UF_placa\", ' ' \"RNTC\",\n"
    "       NVL(TO_CHAR(N.QUANTIDADE_VOLUMES), ' ') \"qVol\",\n"
    "       " BRANCO("N.ESPECIE_VOLUMES") " \"esp\", " BRANCO("N.MARCA") " \"marca\",\n"
    "       ' ' \"nVol\",\n"
    "       " PESO("N.PESO_LIQUIDO", "PV.EXIBE_PESO_NFE_SAIDA") " \"pesoL\",\n"
    "       " PESO("N.PESO_BRUTO", "PV.EXIBE_PESO_NFE_SAIDA") " \"pesoB\",\n"
    "       NVL(R.NUMERO_LACRE, ' ') \"nLacre\",\n"
    "       TRIM(SUBSTR(" SEM_QUEBRA("N.OBSERVACOES") ", 1, 255)) \"infAdFisco\",\n"
    "       " SEM_QUEBRA(
        "CASE WHEN C.TIPO_PESSOA = 'E' THEN 'País destino: ' || TRIM(PA.DESCRICAO) || '. ' END"
        " || 'Romaneio: ' || N.SEQUENCIAL_ROMANEIO || '. '"
        " || CASE WHEN P.NUMERO_PEDIDO IS NOT NULL"
        "         THEN 'Nro pedido: ' || TRIM(TO_CHAR(P.NUMERO_PEDIDO)) || '. ' END"
        " || CASE WHEN NVL(P.ORDEM_CARREGAMENTO, 0) > 0"
        "         THEN 'Seq.: ' || TRIM(TO_CHAR(P.ORDEM_CARREGAMENTO)) || '. ' END"
        " || CASE WHEN M.NOME IS NOT NULL THEN 'Motorista: ' || TRIM(M.NOME) || '. ' END"
        " || CASE WHEN NVL(N.FRETE, 0) > 0 AND NVL(PV.EXIBE_VALOR_FRETE_NFE, 1) = 1"
        "         THEN 'Valor frete: ' || TRIM(TO_CHAR(N.FRETE, '999G999G999G990D00')) || '. '"
        "    END"
        " || CASE WHEN NVL(N.FRETE, 0) > 0 AND NVL(PV.IMPRIME_ICMS_FRETE_NOTA, 0) = 1"
        "         THEN TRIM(' Base Cálculo Frete: ' || TRIM(TO_CHAR(N.FRETE, '999G999G999G990D00'))"
        "              || ' Valor ICMS frete: '"
        "              || TRIM(TO_CHAR(N.FRETE * NVL(N.ALIQUOTA_FRETE, 0) / 100,"
        " '999G999G999G990D00'))"
        "              || ' Aliq.: ' || TRIM(TO_CHAR(NVL(N.ALIQUOTA_FRETE, 0), '990D00'))) || '. '"
        "    END"
        " || CASE WHEN R.NUMERO_LACRE IS NOT NULL"
        "         THEN 'Nro lacre: ' || TRIM(R.NUMERO_LACRE) || '. ' END"
        " || CASE WHEN TRIM(N.OBSERVACOES_CORPO) IS NOT NULL"
        "         THEN TRIM(N.OBSERVACOES_CORPO) || '. ' END"
        " || CASE WHEN NVL(CP.VALIDA_SUFRAMA, 0) = 1 AND C.SUFRAMA IS NOT NULL"
        "          AND C.DATA_VALIDADE_SUFRAMA >= TRUNC(N.DATA_EMISSAO)"
        "         THEN 'Cadastro SUFRAMA nro: ' || C.SUFRAMA || ' Validade: '"
        "              || TO_CHAR(C.DATA_VALIDADE_SUFRAMA, 'DD/MM/YYYY') || '. ' END"
        " || CASE WHEN NVL(PV.UTILIZA_SELO_FISCAL, 0) = 1 AND N.SELO_FISCAL IS NOT NULL"
        "         THEN 'Esta NF-e acompanha selo fiscal nro. ' || N.SELO_FISCAL || '. ' END"
        " || CASE WHEN TRIM(N.OBSERVACOES_ADICIONAIS) IS NOT NULL"
        "         THEN TRIM(N.OBSERVACOES_ADICIONAIS) || '. ' END") " \"infCpl\"\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  JOIN ZELTA_FIN.CEP ECEP ON ECEP.CEP = E.CEP\n"
    "  JOIN ZELTA_FIN.CIDADE ECID ON ECID.ID_CIDADE = ECEP.CODIGO_CIDADE\n"
    "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  JOIN ZELTA_VEN.ENTIDADE CE ON CE.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "  JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CPG\n"
    "    ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "  LEFT JOIN ZELTA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
    // The rural property counts only for a farming company.
    "  LEFT JOIN ZELTA_AGR.PROPRIEDADE_RURAL RURAL\n"
    "    ON RURAL.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL AND E.RAMO_ATIVIDADE = 'AGRI'\n"
    "  LEFT JOIN ZELTA_FIN.CEP RCEP ON RCEP.CEP = RURAL.CEP\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE RCID ON RCID.ID_CIDADE = RCEP.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_FIN.CEP CCEP ON CCEP.CEP = C.CEP\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE CCID ON CCID.ID_CIDADE = CCEP.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_FIN.PAIS PA ON PA.ID_PAIS = CE.ID_PAIS\n"
    "  LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE\n"
    "    ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE LCID ON LCID.ID_CIDADE = LE.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "    ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_FIS.TRIBUTACAO_SAIDA TS\n"
    "                WHERE TS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
    // Production leaves out what has no fiscal validity; another environment reads nothing.
    "   AND ((PV.IDENTIFICACAO_AMBIENTE_NFE = 1 AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> 1)\n"
    "        OR PV.IDENTIFICACAO_AMBIENTE_NFE = 2)\n"
    " ORDER BY N.NOTA_SAIDA";

// One row per item of an outbound invoice of load billing: an item's lots are not rows of
// their own, so the file's totals are the invoice's.
const std::string kItensF =
    "SELECT I.ID_ITEM_SAIDA_PRODUTO,\n"
    "       CASE WHEN I.VALOR_UNITARIO < (SELECT MAX(IP.PRECO) FROM ZELTA_VEN.ITEM_PRECO IP\n"
    "                                      WHERE IP.SEQUENCIAL_TABELA_PRECO = CZ.TABELA_PAUTA\n"
    "                                        AND IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "                                        AND IP.PRECO > 0)\n"
    "            THEN 'Pauta Fiscal: Prod.: ' || P.CODIGO_PRODUTO || ' Valor Pauta: '\n"
    "                 || TO_CHAR((SELECT MAX(IP.PRECO) FROM ZELTA_VEN.ITEM_PRECO IP\n"
    "                              WHERE IP.SEQUENCIAL_TABELA_PRECO = CZ.TABELA_PAUTA\n"
    "                                AND IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "                                AND IP.PRECO > 0), 'FM999999999990.00') || '.'\n"
    "            ELSE ' ' END \"infAdProd\",\n"
    "       TRIM(P.CODIGO_PRODUTO) \"cProd\", ' ' \"cEAN\",\n"
    "       NVL(CASE WHEN C.UF = 'EX' THEN P.DESCRICAO_EXPORTACAO ELSE P.DESCRICAO_FATURAMENTO END,"
    " P.DESCRICAO)\n"
    "         || ' (' || I.QUANTIDADE || ')' \"xProd\",\n"
    "       NVL(LPAD(REPLACE(CF.CODIGO_NCM, '.'), 8, '0'), ' ') \"NCM\",\n"
    "       ' ' \"EX_TIPI\", ' ' \"genero\",\n"
    "       NVL(LPAD(TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, 'FM9999'), 4, '0'), ' ') \"CFOP\",\n"
    "       NVL(TRIM(NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA)), ' ') \"uCom\",\n"
    "       " QTD("CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' OR I.CODIGO_UNIDADE_MEDIDA IS NOT NULL"
                " THEN I.QUANTIDADE ELSE I.PESO END") " \"qCom\",\n"
    "       " QTD("I.VALOR_UNITARIO") " \"vUnCom\",\n"
    "       " VALOR("CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' OR I.CODIGO_UNIDADE_MEDIDA IS NOT NULL"
                  " THEN I.QUANTIDADE ELSE I.PESO END"
                  " * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100)") " \"vProd\",\n"
    "       ' ' \"cEANtrib\",\n"
    "       NVL(TRIM(NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA)), ' ') \"uTrib\",\n"
    "       " QTD("CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' OR I.CODIGO_UNIDADE_MEDIDA IS NOT NULL"
                " THEN I.QUANTIDADE ELSE I.PESO END") " \"qTrib\",\n"
    "       " QTD("I.VALOR_UNITARIO") " \"vUnTrib\",\n"
    "       ' ' \"vFrete\", ' ' \"vSeg\", ' ' \"vDesc\", '0' \"orig\",\n"
    "       NVL(TO_CHAR(I.MODALIDADE_ICMS), '3') \"modBC\",\n"
    // The invoice's ICMS, asked once for all its items.
    "       CASE WHEN NVL(TO_NUMBER((SELECT ZELTA_FIS.VALOR_ICMS(:SEQUENCIAL_NOTA) FROM DUAL)), 0) = 0\n"
    "            THEN '0.00'\n"
    "            ELSE " VALOR_OU_BRANCO("I.BASE_CALCULO_ICMS") " END \"vBC\",\n"
    "       " TAXA("I.ALIQUOTA_ICMS_NFE") " \"pICMS\",\n"
    "       " VALOR_OU_BRANCO("I.VALOR_ICMS_NFE") " \"vICMS\",\n"
    "       NVL(TO_CHAR(I.MODALIDADE_ICMS_ST), ' ') \"modBCST\", ' ' \"pMVast\",\n"
    "       CASE WHEN I.MODALIDADE_ICMS_ST IS NULL OR NVL(I.ALIQUOTA_REDUCAO, 0) = 0 THEN ' '\n"
    "            ELSE " TAXA("I.ALIQUOTA_REDUCAO") " END \"pRedBCST\",\n"
    "       CASE WHEN I.MODALIDADE_ICMS_ST IS NULL THEN ' '\n"
    "            ELSE " VALOR("I.BASE_CALCULO_ICMS_ST") " END \"vBCST\",\n"
    "       CASE WHEN I.MODALIDADE_ICMS_ST IS NULL THEN ' '\n"
    "            ELSE TO_CHAR(NVL(I.ALIQUOTA_ICMS_ST, 0), 'FM99990.00') END \"pICMSST\",\n"
    "       CASE WHEN I.MODALIDADE_ICMS_ST IS NULL THEN ' '\n"
    "            ELSE " VALOR("I.VALOR_ICMS_ST") " END \"vICMSST\",\n"
    // Homologation, or situation 90 in production, leaves a zero reduction out.
    "       CASE WHEN NVL(I.ALIQUOTA_REDUCAO, 0) = 0\n"
    "             AND (NVL(PV.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2\n"
    "                  OR NVL(TO_NUMBER(I.SITUACAO_TRIBUTARIA_ICMS), -1) = 90) THEN ' '\n"
    "            ELSE TO_CHAR(NVL(I.ALIQUOTA_REDUCAO, 0), 'FM99990.00') END \"pRedBC\",\n"
    "       ' ' \"clEnq\", ' ' \"CNPJProd\", ' ' \"cSelo\", ' ' \"qSelo\", '999' \"cEnq\",\n"
    "       " VALOR_OU_BRANCO("I.VALOR_IPI_NFE") " \"vIPI\",\n"
    "       " VALOR_OU_BRANCO("I.BASE_CALCULO_IPI") " \"vBCIPI\",\n"
    "       " TAXA("I.ALIQUOTA_IPI_NFE") " \"pIPI\",\n"
    "       " VALOR_OU_BRANCO("I.BASE_CALCULO_PIS") " \"vBC_PIS\",\n"
    "       " TAXA("I.ALIQUOTA_PERCENTUAL_PIS") " \"pPIS\",\n"
    "       " VALOR_OU_BRANCO("I.VALOR_PIS_NFE") " \"vPIS\",\n"
    "       " QTD("CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.PESO ELSE I.QUANTIDADE END")
    " \"qBCProd\",\n"
    "       " QTD("I.VALOR_PIS_NFE") " \"vAliqProd\",\n"
    "       " VALOR_OU_BRANCO("I.BASE_CALCULO_COFINS") " \"vBC_COFINS\",\n"
    "       " TAXA("I.ALIQUOTA_PERCENTUAL_COFINS") " \"pCOFINS\",\n"
    "       " VALOR_OU_BRANCO("I.VALOR_COFINS_NFE") " \"vCOFINS\",\n"
    "       " QTD("I.QUANTIDADE") " \"qBCProd_COFINS\",\n"
    "       " QTD("I.VALOR_COFINS_NFE") " \"vAliqProd_COFINS\"" +
    Tags("I.SITUACAO_TRIBUTARIA_ICMS", "I.SITUACAO_TRIBUTARIA_IPI", "I.SITUACAO_TRIBUTARIA_PIS",
         "I.SITUACAO_TRIBUTARIA_COFINS") +
    "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF\n"
    "    ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  CROSS JOIN ZELTA.CONFIG_ZELTA CZ\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    " ORDER BY I.ID_ITEM_SAIDA_PRODUTO";

// Inbound notes of supplies: the partner is the supplier's entity, else the customer's.
const std::string kNotasES =
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA, N.CODIGO_EMPRESA, N.ID_NOTA_FISCAL,\n"
    "       N.NOTA_ENTRADA \"nNF\",\n" EMITENTE
    "       'NFe' || ZELTA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_ENTRADA, 'E') \"id\",\n"
    "       SUBSTR(ZELTA_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_ENTRADA, 'E'), 44, 1) \"cDV\",\n"
    "       LPAD(N.SEQUENCIAL_NOTA_ENTRADA, 9, '0') \"cNF\",\n"
    "       NVL(SUBSTR(ZELTA_MAT.CONCATENA_CFOP_ENTRADA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 60), ' ')"
    " \"natOp\",\n"
    "       '0' \"indPag\", NVL(MD.CODIGO, '55') \"mod\", NVL(ZELTA.SO_NUMERO(N.SERIE), '1') \"serie\",\n"
    "       TO_CHAR(N.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi\",\n"
    "       TO_CHAR(N.DATA_ENTRADA, 'YYYY-MM-DD') \"dSaiEnt\", '0' \"tpNF\", '1' \"finNFe\",\n"
    "       NVL(SUBSTR(TRIM(EN.NOME), 1, 60), ' ') \"xNomedest\",\n"
    "       ZELTA.COMPLETAR_IE(EN.RG_INSCRICAO, EN.UF, EN.TIPO_PESSOA) \"IEdest\", ' ' \"ISUF\",\n"
    "       CASE WHEN EN.TIPO_PESSOA = 'J' THEN '02' ELSE '03' END TAG_E02_03,\n"
    "       CASE WHEN EN.TIPO_PESSOA = 'J' THEN LPAD(NVL(ZELTA.SO_NUMERO(EN.CPF_CNPJ), '0'), 14, '0')\n"
    "            ELSE LPAD(NVL(ZELTA.SO_NUMERO(EN.CPF_CNPJ), '0'), 11, '0') END \"CNPJdest\",\n"
    "       " BRANCO("EN.ENDERECO") " \"xLgrdest\", NVL(TRIM(EN.NUMERO), 'SN') \"nrodest\",\n"
    "       ' ' \"xCpldest\", " BRANCO("EN.BAIRRO") " \"xBairrodest\",\n"
    "       NVL(TO_CHAR(DCID.CODIGO_MUNICIPIO_IBGE), ' ') \"cMundest\",\n"
    "       NVL(INITCAP(TRIM(NVL(DCID.DESCRICAO, EN.CIDADE))), ' ') \"xMundest\",\n"
    "       NVL(NVL(DCID.UF, EN.UF), ' ') \"UFdest\",\n"
    "       NVL(REPLACE(EN.CEP, '-'), ' ') \"CEPdest\", '1058' \"cPaisdest\", 'BRASIL' \"xPaisdest\",\n"
    "       " FONE("EN.FONE") " \"fonedest\",\n"
    "       " VALOR("ZELTA_MAT.F_BASE_ICMS(N.SEQUENCIAL_NOTA_ENTRADA)") " \"vBC_ICMS\",\n"
    "       " VALOR("ZELTA_MAT.F_VALOR_ICMS(N.SEQUENCIAL_NOTA_ENTRADA)") " \"vICMS\",\n"
    "       " VALOR("ZELTA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(N.SEQUENCIAL_NOTA_ENTRADA)")
    " \"vBCST_ICMS\",\n"
    "       " VALOR("ZELTA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(N.SEQUENCIAL_NOTA_ENTRADA)") " \"vST\",\n"
    "       " VALOR("N.TOTAL_PRODUTOS") " \"vProd\",\n"
    "       CASE WHEN NVL(PV.EXIBE_VALOR_FRETE_NFE, 1) <> 0 THEN " VALOR("N.FRETE") "\n"
    "            ELSE ' ' END \"vFrete\", ' ' \"vSeg\",\n"
    "       " VALOR("N.DESCONTOS") " \"vDesc\", ' ' \"vII\",\n"
    "       " VALOR("(SELECT SUM(TE.IMPOSTO_CREDITADO) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA TE"
                  " WHERE TE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                  " AND TE.CODIGO_TIPO_IMPOSTO = 2)") " \"vIPI\",\n"
    "       " VALOR("(SELECT SUM(TE.IMPOSTO_CREDITADO) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA TE"
                  " WHERE TE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                  " AND TE.CODIGO_TIPO_IMPOSTO = 3)") " \"vPIS\",\n"
    "       " VALOR("(SELECT SUM(TE.IMPOSTO_CREDITADO) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA TE"
                  " WHERE TE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                  " AND TE.CODIGO_TIPO_IMPOSTO = 4)") " \"vCOFINS\",\n"
    "       " VALOR("N.DESPESAS_ACESSORIAS") " \"vOutro\",\n"
    "       " VALOR("N.VALOR_TOTAL") " \"vNF\",\n"
    "       CASE WHEN N.TIPO_FRETE = 'C' THEN '0' ELSE '1' END \"modFrete\",\n"
    "       NVL(TRIM(T.RAZAO_SOCIAL), ' ') \"xNome_TRANS\",\n"
    "       CASE WHEN NVL(TE.TIPO_PESSOA, T.TIPO_PESSOA) = 'J'\n"
    "            THEN ZELTA.COMPLETAR_IE(T.INSCRICAO_ESTADUAL, T.UF, 'J') ELSE ' ' END \"IE_TRANS\",\n"
    "       NVL(TRIM(T.ENDERECO) || ' ' || TRIM(T.NUMERO), ' ') \"xEnder_TRANS\",\n"
    "       NVL(TRIM(T.CIDADE), ' ') \"xMun_TRANS\", NVL(T.UF, ' ') \"UF_TRANS\",\n"
    "       CASE WHEN NVL(TE.TIPO_PESSOA, T.TIPO_PESSOA) = 'J'\n"
    "              THEN 'X04|' || LPAD(ZELTA.SO_NUMERO(T.CGC), 14, '0')\n"
    "            ELSE 'X05|' || LPAD(ZELTA.SO_NUMERO(TE.CPF_CNPJ), 11, '0') END \"CPF_CNPJ_TRANS\",\n"
    "       NVL(REPLACE(REPLACE(REPLACE(NVL(T.PLACA_VEICULO, N.PLACA_VEICULO), ' '), '-'), '.'),"
    " ' ') \"placa\",\n"
    "       NVL(NVL(T.UF_PLACA, N.UF_PLACA), ' ') \"UF_placa\", ' ' \"RNTC\",\n"
    "       NVL(TO_CHAR((SELECT SUM(IE.QUANTIDADE_UND) FROM ZELTA_MAT.ITEM_ENTRADA IE"
    " WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)), ' ') \"qVol\",\n"
    "       " BRANCO("N.ESPECIE_VOLUMES") " \"esp\", ' ' \"marca\", ' ' \"nVol\",\n"
    "       " PESO("N.PESO_LIQUIDO", "PV.EXIBE_PESO_NFE_ENTRADA") " \"pesoL\",\n"
    "       " PESO("N.PESO_BRUTO", "PV.EXIBE_PESO_NFE_ENTRADA") " \"pesoB\",\n"
    "       ' ' \"nLacre\", ' ' \"infAdFisco\",\n"
    "       TRIM(CASE WHEN TRIM(N.OBSERVACOES_ADICIONAIS) IS NOT NULL\n"
    "                 THEN N.OBSERVACOES_ADICIONAIS || '. ' END\n"
    "            || SUBSTR(" SEM_QUEBRA("TRIM(N.OBSERVACOES)") ", 1, 255)) \"infCpl\"\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CN\n"
    "    ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "  LEFT JOIN ZELTA_FIS.MODELO_DOCUMENTO_EFD MD\n"
    "    ON MD.ID_MODELO_DOCUMENTO_EFD = CN.ID_MODELO_DOCUMENTO_EFD\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  JOIN ZELTA_FIN.CEP ECEP ON ECEP.CEP = E.CEP\n"
    "  JOIN ZELTA_FIN.CIDADE ECID ON ECID.ID_CIDADE = ECEP.CODIGO_CIDADE\n"
    "  JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NVL(F.ID_ENTIDADE, C.ID_ENTIDADE)\n"
    "  JOIN ZELTA_FIN.CEP DCEP ON DCEP.CEP = EN.CEP\n"
    "  JOIN ZELTA_FIN.CIDADE DCID ON DCID.ID_CIDADE = DCEP.CODIGO_CIDADE\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "    ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = T.ID_ENTIDADE\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    " ORDER BY N.NOTA_ENTRADA";

// The items of an inbound note of supplies with their material.
const std::string kItensES =
    "SELECT I.SEQUENCIAL_ITEM_ENTRADA, ' ' \"infAdProd\",\n"
    "       TO_CHAR(M.CODIGO_MATERIAL) \"cProd\", ' ' \"cEAN\",\n"
    "       SUBSTR(NVL(I.DETALHES, M.NOME), 1, 120) \"xProd\",\n"
    "       NVL(LPAD(REPLACE(CF.CODIGO_NCM, '.'), 8, '0'), ' ') \"NCM\",\n"
    "       ' ' \"EX_TIPI\", ' ' \"genero\",\n"
    "       NVL(LPAD(TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, 'FM9999'), 4, '0'), ' ') \"CFOP\",\n"
    "       NVL(TRIM(I.UNIDADE_ENTRADA), ' ') \"uCom\", " QTD("I.QUANTIDADE") " \"qCom\",\n"
    "       " QTD("I.VALOR_UNITARIO") " \"vUnCom\", " VALOR("I.VALOR_TOTAL") " \"vProd\",\n"
    "       ' ' \"cEANtrib\", NVL(TRIM(I.UNIDADE_ENTRADA), ' ') \"uTrib\",\n"
    "       " QTD("I.QUANTIDADE") " \"qTrib\", " QTD("I.VALOR_UNITARIO") " \"vUnTrib\",\n"
    "       ' ' \"vFrete\", ' ' \"vSeg\", ' ' \"vDesc\", '0' \"orig\",\n"
    "       NVL(TO_CHAR(I.MODALIDADE_ICMS), '3') \"modBC\",\n"
    "       CASE WHEN NVL(TO_NUMBER((SELECT ZELTA_MAT.F_BASE_ICMS(:SEQUENCIAL_NOTA) FROM DUAL)), 0) = 0\n"
    "            THEN '0.00'\n"
    "            ELSE " VALOR_OU_BRANCO("I.BASE_CALCULO_ICMS") " END \"vBC\",\n"
    "       " TAXA("I.ALIQUOTA_ICMS") " \"pICMS\", " VALOR("I.VALOR_ICMS") " \"vICMS\",\n"
    "       '3' \"modBCST\", ' ' \"pMVast\",\n"
    "       CASE WHEN NVL(I.ALIQUOTA_REDUCAO_ICMS_ST, 0) = 0 THEN ' '\n"
    "            ELSE " TAXA("I.ALIQUOTA_REDUCAO_ICMS_ST") " END \"pRedBCST\",\n"
    "       " VALOR_OU_BRANCO("I.BASE_CALCULO_ICMS_ST") " \"vBCST\",\n"
    "       " TAXA("I.ALIQUOTA_ICMS_ST") " \"pICMSST\",\n"
    "       " VALOR_OU_BRANCO("I.VALOR_ICMS_ST") " \"vICMSST\",\n"
    "       CASE WHEN NVL(I.REDUCAO_ICMS, 0) = 0 THEN ' ' ELSE " TAXA("I.REDUCAO_ICMS") " END"
    " \"pRedBC\",\n"
    "       ' ' \"clEnq\", ' ' \"CNPJProd\", ' ' \"cSelo\", ' ' \"qSelo\", '999' \"cEnq\",\n"
    "       " VALOR_OU_BRANCO("I.VALOR_IPI") " \"vIPI\",\n"
    "       " VALOR_OU_BRANCO("I.BASE_CALCULO_IPI") " \"vBCIPI\", " TAXA("I.ALIQUOTA_IPI") " \"pIPI\",\n"
    "       " VALOR_OU_BRANCO("I.BASE_CALCULO_PIS") " \"vBC_PIS\", " TAXA("I.ALIQUOTA_PIS") " \"pPIS\",\n"
    "       " VALOR_OU_BRANCO("I.VALOR_PIS") " \"vPIS\", " QTD("I.QUANTIDADE") " \"qBCProd\",\n"
    "       " QTD("I.VALOR_PIS") " \"vAliqProd\",\n"
    "       " VALOR_OU_BRANCO("I.BASE_CALCULO_COFINS") " \"vBC_COFINS\",\n"
    "       " TAXA("I.ALIQUOTA_COFINS") " \"pCOFINS\", " VALOR_OU_BRANCO("I.VALOR_COFINS")
    " \"vCOFINS\",\n"
    "       " QTD("I.QUANTIDADE") " \"qBCProd_COFINS\", " QTD("I.VALOR_COFINS")
    " \"vAliqProd_COFINS\"" +
    Tags("I.SITUACAO_TRIBUTARIA_ICMS", "I.SITUACAO_TRIBUTARIA_IPI", "I.SITUACAO_TRIBUTARIA_PIS",
         "I.SITUACAO_TRIBUTARIA_COFINS") +
    "  FROM ZELTA_MAT.ITEM_ENTRADA I\n"
    "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF\n"
    "    ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
    "  CROSS JOIN ZELTA.CONFIG_ZELTA CZ\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA";

constexpr const char* kResumoSaidaCliente =
    "SELECT N.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, TO_CHAR(N.NOTA_SAIDA, 'FM000000000') NOTA,\n"
    "       LPAD(N.SERIE, 3, '0') SERIE,\n"
    "       SUBSTR(C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL, 1, 40) DESTINATARIO\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA";

constexpr const char* kResumoEntradaEntidade =
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA,\n"
    "       TO_CHAR(N.NOTA_ENTRADA, 'FM000000000') NOTA, LPAD(N.SERIE, 3, '0') SERIE,\n"
    "       SUBSTR(EN.ID_ENTIDADE || ' - ' || EN.NOME, 1, 40) DESTINATARIO\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA";

}  // namespace

const char* const kTitulos =
    "SELECT :NFAT \"NFAT\", TR.NUMERO_TITULO \"NDup\",\n"
    "       TO_CHAR(CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O'\n"
    "                    THEN NVL(TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO)\n"
    "                    ELSE TR.DATA_VENCIMENTO END, 'YYYY-MM-DD') \"DVenc\",\n"
    "       TR.VALOR * NVL(ZELTA_FIN.VALOR_INDICE(TR.CODIGO_INDICE, N.DATA_EMISSAO), 1)\n"
    "         VALOR_AJUSTADO,\n"
    "       NVL(TR.DESCONTO, 0) DESCONTO,\n"
    "       CASE WHEN RP.CODIGO_REPRESENTANTE IS NOT NULL AND NVL(TC.COMPOSICAO, ' ') <> 'R'\n"
    "            THEN 1 ELSE 0 END REPRESENTANTE_VALIDO\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER IN\n"
    "       (SELECT RT.SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
    "         WHERE RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "            OR (RT.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND RT.SEQUENCIAL_NOTA_SAIDA IS "
    "NULL))\n"
    "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA\n"
    "  LEFT JOIN ZELTA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = TR.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN ZELTA_VEN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    " ORDER BY TR.DATA_VENCIMENTO, TR.NUMERO_TITULO";

const char* const kInformacoes =
    // Sales to public agencies: the ICMS the price left out.
    "SELECT 'VALOR DO ICMS DESCONTADO R$ '\n"
    "       || TRANSLATE(TO_CHAR(ROUND(SUM(ROUND((I.BASE_CALCULO - ROUND(I.BASE_CALCULO\n"
    "            * NVL(I.ALIQUOTA_REDUCAO, 0) / 100, 2)) * NVL(I.ALIQUOTA_ICMS, 0) / 100, 2)), "
    "2),\n"
    "            '999,999.99'), ',.', '.,') OBSERVACAO, 1 PARTE\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  JOIN ZELTA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA AND :TPNF = 'F'\n"
    "   AND NVL(CP.VENDA_ORGAO_PUBLICO, 0) = 1\n"
    "HAVING COUNT(*) > 0\n"
    "UNION ALL\n"
    "SELECT DISTINCT 'Nat. Op.: ' || TO_CHAR(TS.CODIGO_NATUREZA_OPERACAO, 'FM99990.9')\n"
    "       || ' Base Calc. Prod.: ' || TRIM(TO_CHAR(TS.BASE_CALCULO, '999G999G999G990D00'))\n"
    "       || ' Valor ' || DECODE(TS.CODIGO_TIPO_IMPOSTO, 1, 'ICMS', 3, 'PIS', 'COFINS')\n"
    "       || ' Prod.: ' || TRIM(TO_CHAR(TS.IMPOSTO_DEBITADO, '999G999G999G990D00'))\n"
    "       || ' Aliq.: ' || TRIM(TO_CHAR(TS.ALIQUOTA, '999G999G999G990D00')) || ' '\n"
    "       || SUBSTR(REPLACE(REPLACE(TS.OBSERVACOES, CHR(13)), CHR(10)), 1, 20) || '; ',\n"
    "       2\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  JOIN ZELTA_FIS.TRIBUTACAO_SAIDA TS ON TS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA AND :TPNF IN ('F', 'A')\n"
    "   AND NVL(CP.CALCULA_ICMS_SOBRE_FRETE, 0) = 0 AND NVL(CP.CATEGORIA_SEROSA, 0) = 0\n"
    "   AND TS.CODIGO_TIPO_IMPOSTO IN (1, 3, 4) AND TS.CODIGO_TIPO_TRIBUTACAO = 1\n"
    "UNION ALL\n"
    "SELECT DISTINCT REPLACE(REPLACE(IG.OBSERVACAO, CHR(13)), CHR(10)), 3\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  JOIN ZELTA_MAT.ESTADO UF ON UF.UF = C.UF\n"
    "  JOIN ZELTA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  JOIN ZELTA_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND IG.DESTINO = UF.CODIGO_REGIAO_UF\n"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA AND :TPNF IN ('F', 'A', 'DE')\n"
    "   AND TRIM(IG.OBSERVACAO) IS NOT NULL\n"
    " ORDER BY 2, 1";

const TConsultasTipo* ConsultasTipo(const std::string& tpnf) {
  static const std::map<std::string, TConsultasTipo> tipos = {
      {"F", {kResumoSaidaCliente, kNotasF, kItensF, "", true, true}},
      {"ES", {kResumoEntradaEntidade, kNotasES, kItensES, "", false, false}},
  };
  auto it = tipos.find(tpnf);
  return it == tipos.end() ? nullptr : &it->second;
}

}  // namespace nfetexto
