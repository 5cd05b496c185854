#include "edoc/manager/TX2NFe.h"

#include <openssl/sha.h>

#include <map>
#include <vector>

#include "edoc/manager/RespostasManager.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/net/Base64.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Money with two decimals and a point, as the layout takes it.
#define V2(x) "TO_CHAR(" x ", 'FM999999999990.00')"
#define V4(x) "TO_CHAR(" x ", 'FM99999999990.0000')"
#define DATA_HORA(x) \
  "TO_CHAR(" x ", 'YYYY-MM-DD') || 'T' || TO_CHAR(" x ", 'HH24:MI:SS') || '-03:00'"
// A technical note in force for the invoice's company and model in the window's environment.
#define NOTA_VIGENTE(codigo, versao)            \
  "(ZELTA_PDV.DataVigenciaNotaTecnica('" codigo \
  "', NF.CODIGO_EMPRESA, NVL(NF.MODELO, '55'), " versao ", :AMBIENTE) <= TRUNC(SYSDATE))"
#define VERSAO_4 "SUBSTR(NVL(PV.VERSAO_XML_NFE, '4.00'), 1, 1) = '4'"

const char* const kTagsNFe =
    "SELECT 'NFe' || NF.CHAVE_ACESSO \"ID_A03\",\n"
    "       TO_CHAR(NF.EMIT_CODIGO_UF) \"cUF_B02\",\n"
    "       NVL(SUBSTR(NF.CHAVE_ACESSO, 36, 8), TO_CHAR(NF.ID_NOTA_FISCAL)) \"cNF_B03\",\n"
    "       NF.NATUREZA_OPERACAO \"natOp_B04\",\n"
    "       CASE WHEN NOT " VERSAO_4 " THEN TO_CHAR(NVL(NF.INDICADOR_PAGAMENTO, 0)) END \"indPag_B05\",\n"
    "       NVL(NF.MODELO, '55') \"mod_B06\",\n"
    "       NF.SERIE \"serie_B07\",\n"
    "       TO_CHAR(NF.NUMERO_DOCUMENTO) \"nNF_B08\",\n"
    "       " DATA_HORA("NF.DATA_EMISSAO") " \"dhEmi_B09\",\n"
    "       " DATA_HORA("NVL(NF.DATA_SAIDA_ENTRADA, NF.DATA_EMISSAO)") " \"dhSaiEnt_B10\",\n"
    "       TO_CHAR(NF.TIPO_DOCUMENTO) \"tpNF_B11\",\n"
    "       TO_CHAR(NVL(NF.ID_DESTINO, 1)) \"idDest_B11a\",\n"
    "       TO_CHAR(NF.EMIT_CODIGO_MUNICIPIO) \"cMunFG_B12\",\n"
    "       '1' \"tpImp_B21\",\n"
    "       TO_CHAR(NVL(NF.FORMA_EMISSAO, 1)) \"tpEmis_B22\",\n"
    "       SUBSTR(NF.CHAVE_ACESSO, 44, 1) \"cDV_B23\",\n"
    "       TO_CHAR(NVL(PV.IDENTIFICACAO_AMBIENTE_NFE, 2)) \"tpAmb_B24\",\n"
    "       TO_CHAR(NVL(NF.FINALIDADE_EMISSAO, 1)) \"finNFe_B25\",\n"
    "       TO_CHAR(NVL(NF.CONSUMIDOR_FINAL, 0)) \"indFinal_B25a\",\n"
    "       CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) IN (2, 3) THEN '0' ELSE '9' END \"indPres_B25b\",\n"
    "       CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) NOT IN (2, 3)\n"
    "             AND (" NOTA_VIGENTE("2020.006", "1") " OR " NOTA_VIGENTE("2020.006", "1.1") ")\n"
    "            THEN CASE WHEN NF.TIPO_DOCUMENTO = 1\n"
    "                      THEN TO_CHAR(NVL(NF.INDICADOR_INTERMEDIADOR, 0)) ELSE '0' END\n"
    "       END \"indIntermed_B25c\",\n"
    "       '0' \"procEmi_B26\",\n"
    "       'ZELTA 4.0' \"verProc_B27\",\n"
    "       CASE WHEN NVL(NF.FORMA_EMISSAO, 1) <> 1 THEN " DATA_HORA("NF.DATA_CONTINGENCIA") " END \"dhCont_B28\",\n"
    "       CASE WHEN NVL(NF.FORMA_EMISSAO, 1) <> 1 THEN NF.JUSTIFICATIVA_CONTINGENCIA END \"xJust_B29\",\n"
    "       CASE WHEN NVL(PV.TIPO_PESSOA, 'J') <> 'F' THEN NF.EMIT_CPF_CNPJ END \"CNPJ_C02\",\n"
    "       CASE WHEN NVL(PV.TIPO_PESSOA, 'J') = 'F' THEN NF.EMIT_CPF_CNPJ END \"CPF_C02a\",\n"
    "       NF.EMIT_RAZAO_SOCIAL \"xNome_C03\",\n"
    "       NF.EMIT_NOME_FANTASIA \"xFant_C04\",\n"
    "       NF.EMIT_ENDERECO \"xLgr_C06\",\n"
    "       NF.EMIT_NUMERO \"nro_C07\",\n"
    "       NF.EMIT_BAIRRO \"xBairro_C09\",\n"
    "       TO_CHAR(NF.EMIT_CODIGO_MUNICIPIO) \"cMun_C10\",\n"
    "       NF.EMIT_CIDADE \"xMun_C11\",\n"
    "       NF.EMIT_UF \"UF_C12\",\n"
    "       NF.EMIT_CEP \"CEP_C13\",\n"
    "       '1058' \"cPais_C14\",\n"
    "       'BRASIL' \"xPais_C15\",\n"
    "       NF.EMIT_FONE \"fone_C16\",\n"
    "       NF.EMIT_IE \"IE_C17\",\n"
    "       TO_CHAR(NVL(NF.EMIT_CRT, 3)) \"CRT_C21\",\n"
    "       CASE WHEN NF.DEST_CPF_CNPJ IS NULL OR NF.DEST_UF = 'EX' THEN ' '\n"
    "            WHEN LENGTH(NF.DEST_CPF_CNPJ) = 14 THEN NF.DEST_CPF_CNPJ END \"CNPJ_E02\",\n"
    "       CASE WHEN NF.DEST_UF <> 'EX' AND LENGTH(NF.DEST_CPF_CNPJ) < 14\n"
    "            THEN NF.DEST_CPF_CNPJ END \"CPF_E03\",\n"
    "       CASE WHEN NF.DEST_UF = 'EX' THEN NVL(NF.DEST_ID_ESTRANGEIRO, ' ') END \"idEstrangeiro_E03a\",\n"
    "       CASE WHEN NVL(PV.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2\n"
    "            THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'\n"
    "            ELSE NF.DEST_NOME END \"xNome_E04\",\n"
    "       NF.DEST_ENDERECO \"xLgr_E06\",\n"
    "       NF.DEST_NUMERO \"nro_E07\",\n"
    "       NF.DEST_BAIRRO \"xBairro_E09\",\n"
    "       TO_CHAR(NF.DEST_CODIGO_MUNICIPIO) \"cMun_E10\",\n"
    "       NF.DEST_CIDADE \"xMun_E11\",\n"
    "       NF.DEST_UF \"UF_E12\",\n"
    "       NF.DEST_CEP \"CEP_E13\",\n"
    "       TO_CHAR(NF.DEST_CODIGO_PAIS) \"cPais_E14\",\n"
    "       NF.DEST_PAIS \"xPais_E15\",\n"
    "       NF.DEST_FONE \"fone_E16\",\n"
    "       TO_CHAR(NVL(NF.DEST_IND_IE, 1)) \"indIEDest_E16a\",\n"
    "       NF.DEST_IE \"IE_E17\",\n"
    "       SUBSTR(TRIM(NF.DEST_EMAIL), 1, 60) \"email_E19\",\n"
    "       CASE WHEN NVL(NF.VALOR_BASE_ICMS, 0) = 0 OR NVL(NF.VALOR_ICMS, 0) = 0\n"
    "              OR (NVL(NF.EMIT_CRT, 3) = 1 AND :existeCST900 = 0) OR :existeCSTMonofasica = 1\n"
    "              OR (:existeCST51 = 1 AND NVL(NF.VALOR_BASE_ICMS, 0) = 0)\n"
    "            THEN '0' ELSE " V2("NF.VALOR_BASE_ICMS") " END \"vBC_W03\",\n"
    "       CASE WHEN NVL(NF.VALOR_BASE_ICMS, 0) = 0 OR NVL(NF.VALOR_ICMS, 0) = 0\n"
    "              OR (NVL(NF.EMIT_CRT, 3) = 1 AND :existeCST900 = 0) OR :existeCSTMonofasica = 1\n"
    "            THEN '0'\n"
    "            WHEN " VERSAO_4 " THEN " V2("NF.VALOR_ICMS - NVL(NF.VALOR_FCP, 0)") "\n"
    "            ELSE " V2("NF.VALOR_ICMS") " END \"vICMS_W04\",\n"
    "       " V2("NVL(NF.VALOR_ICMS_DESONERADO, 0)") " \"vICMSDeson_W04a\",\n"
    "       CASE WHEN " VERSAO_4 " THEN " V2("NVL(NF.VALOR_FCP, 0)") " END \"vFCP_W04h\",\n"
    "       " V2("NVL(NF.VALOR_BASE_ICMS_ST, 0)") " \"vBCST_W05\",\n"
    "       " V2("NVL(NF.VALOR_ICMS_ST, 0)") " \"vST_W06\",\n"
    "       CASE WHEN " VERSAO_4 " THEN '0.00' END \"vFCPST_W06a\",\n"
    "       CASE WHEN " VERSAO_4 " THEN '0.00' END \"vFCPSTRet_W06b\",\n"
    "       " V2("NVL(NF.VALOR_PRODUTOS, 0)") " \"vProd_W07\",\n"
    "       " V2("NVL(NF.VALOR_FRETE, 0)") " \"vFrete_W08\",\n"
    "       " V2("NVL(NF.VALOR_SEGURO, 0)") " \"vSeg_W09\",\n"
    "       " V2("NVL(NF.VALOR_DESCONTO, 0)") " \"vDesc_W10\",\n"
    "       " V2("NVL(NF.VALOR_II, 0)") " \"vII_W11\",\n"
    "       " V2("NVL(NF.VALOR_IPI, 0)") " \"vIPI_W12\",\n"
    "       CASE WHEN " VERSAO_4 " THEN '0.00' END \"vIPIDevol_W12a\",\n"
    "       " V2("NVL(NF.VALOR_PIS, 0)") " \"vPIS_W13\",\n"
    "       " V2("NVL(NF.VALOR_COFINS, 0)") " \"vCOFINS_W14\",\n"
    "       " V2("NVL(NF.VALOR_OUTRAS_DESPESAS, 0)") " \"vOutro_W15\",\n"
    "       " V2("NVL(NF.VALOR_TOTAL, 0)") " \"vNF_W16\",\n"
    "       TO_CHAR(NVL(NF.MODALIDADE_FRETE, 9)) \"modFrete_X02\",\n"
    "       CASE WHEN :NAO_ENVIA_TRANSP = 0 AND LENGTH(NF.TRANSP_CPF_CNPJ) = 14\n"
    "            THEN NF.TRANSP_CPF_CNPJ END \"CNPJ_X04\",\n"
    "       CASE WHEN :NAO_ENVIA_TRANSP = 0 AND LENGTH(NF.TRANSP_CPF_CNPJ) < 14\n"
    "            THEN NF.TRANSP_CPF_CNPJ END \"CPF_X05\",\n"
    "       CASE WHEN :NAO_ENVIA_TRANSP = 0 THEN NF.TRANSP_NOME END \"xNome_X06\",\n"
    "       CASE WHEN :NAO_ENVIA_TRANSP = 0 THEN NF.TRANSP_IE END \"IE_X07\",\n"
    "       CASE WHEN :NAO_ENVIA_TRANSP = 0 THEN NF.TRANSP_ENDERECO END \"xEnder_X08\",\n"
    "       CASE WHEN :NAO_ENVIA_TRANSP = 0 THEN NF.TRANSP_CIDADE END \"xMun_X09\",\n"
    "       CASE WHEN :NAO_ENVIA_TRANSP = 0 THEN NF.TRANSP_UF END \"UF_X10\",\n"
    "       CASE WHEN :NAO_ENVIA_TRANSP = 0 THEN NF.PLACA_VEICULO END \"placa_X19\",\n"
    "       CASE WHEN :NAO_ENVIA_TRANSP = 0 THEN NF.UF_PLACA END \"UF_X20\",\n"
    "       TO_CHAR(NF.QUANTIDADE_VOLUMES) \"qVol_X27\",\n"
    "       NF.ESPECIE_VOLUMES \"esp_X28\",\n"
    "       NF.MARCA_VOLUMES \"marca_X29\",\n"
    "       " "TO_CHAR(NF.PESO_LIQUIDO, 'FM999999999990.000')" " \"pesoL_X31\",\n"
    "       " "TO_CHAR(NF.PESO_BRUTO, 'FM999999999990.000')" " \"pesoB_X32\",\n"
    "       NF.INFORMACOES_FISCO \"infAdFisco_Z02\",\n"
    "       NF.INFORMACOES_COMPLEMENTARES \"infCpl_Z03\",\n"
    "       PN.RESP_TECNICO_CNPJ \"CNPJ_ZD02\",\n"
    "       PN.RESP_TECNICO_CONTATO \"xContato_ZD04\",\n"
    "       PN.RESP_TECNICO_EMAIL \"email_ZD05\",\n"
    "       PN.RESP_TECNICO_FONE \"fone_ZD06\",\n"
    "       CASE WHEN " VERSAO_4 " AND NVL(PN.ENVIA_HASH_RESP_TECNICO, 0) = 1\n"
    "             AND " NOTA_VIGENTE("2020.005", "1.2") " THEN PN.ID_CSRT_RESP_TECNICO END \"idCSRT_ZD08\",\n"
    "       CASE WHEN " VERSAO_4 " AND NVL(PN.ENVIA_HASH_RESP_TECNICO, 0) = 1\n"
    "             AND " NOTA_VIGENTE("2020.005", "1.2") " THEN SUBSTR(:hashCSRT, 1, 28) END \"hashCSRT_ZD09\",\n"
    "       SUBSTR(:impressora_edoc, 1, 200) \"impressora\",\n"
    "       NF.ID_NOTA_FISCAL chave -- Não gera tag - Sempre deixar na ultima coluna\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  LEFT JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota";

const char* const kTagsNFeItem =
    "SELECT TO_CHAR(I.NUMERO_ITEM) \"nItem_H02\",\n"
    "       I.CODIGO_PRODUTO \"cProd_I02\",\n"
    "       NVL(I.EAN, 'SEM GTIN') \"cEAN_I03\",\n"
    "       I.DESCRICAO \"xProd_I04\",\n"
    "       I.NCM \"NCM_I05\",\n"
    "       TO_CHAR(I.CFOP) \"CFOP_I08\",\n"
    "       I.UNIDADE_MEDIDA \"uCom_I09\",\n"
    "       " V4("I.QUANTIDADE") " \"qCom_I10\",\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000000000') \"vUnCom_I10a\",\n"
    "       " V2("I.VALOR_PRODUTO") " \"vProd_I11\",\n"
    "       NVL(I.EAN, 'SEM GTIN') \"cEANTrib_I12\",\n"
    "       NVL(I.UNIDADE_TRIBUTAVEL, I.UNIDADE_MEDIDA) \"uTrib_I13\",\n"
    "       " V4("NVL(I.QUANTIDADE_TRIBUTAVEL, I.QUANTIDADE)") " \"qTrib_I14\",\n"
    "       TO_CHAR(NVL(I.VALOR_UNITARIO_TRIBUTAVEL, I.VALOR_UNITARIO), 'FM99999999990.0000000000')"
    " \"vUnTrib_I14a\",\n"
    "       CASE WHEN NVL(I.VALOR_FRETE, 0) <> 0 THEN " V2("I.VALOR_FRETE") " END \"vFrete_I15\",\n"
    "       CASE WHEN NVL(I.VALOR_DESCONTO, 0) <> 0 THEN " V2("I.VALOR_DESCONTO") " END \"vDesc_I17\",\n"
    "       '1' \"indTot_I17b\",\n"
    "       I.NUMERO_PEDIDO_COMPRA \"xPed_I60\",\n"
    "       TO_CHAR(NVL(I.ORIGEM_MERCADORIA, 0)) \"orig_N11\",\n"
    "       SUBSTR(I.CST_ICMS, 2, 2) \"CST_N12\",\n"
    "       CASE WHEN I.CST_ICMS IN ('000', '020', '051', '090', '900')\n"
    "            THEN TO_CHAR(NVL(I.MODALIDADE_BASE_ICMS, 3)) END \"modBC_N13\",\n"
    "       CASE WHEN NVL(I.PERCENTUAL_REDUCAO_BASE, 0) <> 0\n"
    "            THEN " V4("I.PERCENTUAL_REDUCAO_BASE") " END \"pRedBC_N14\",\n"
    "       CASE WHEN I.CST_ICMS IN ('000', '020', '051', '090', '900')\n"
    "            THEN " V2("NVL(I.BASE_ICMS, 0)") " END \"vBC_N15\",\n"
    "       CASE WHEN I.CST_ICMS IN ('000', '020', '051', '090', '900')\n"
    "            THEN " V4("NVL(I.ALIQUOTA_ICMS, 0)") " END \"pICMS_N16\",\n"
    "       CASE WHEN I.CST_ICMS IN ('000', '020', '051', '090', '900')\n"
    "            THEN " V2("NVL(I.VALOR_ICMS, 0)") " END \"vICMS_N17\",\n"
    "       CASE WHEN SUBSTR(I.CST_ICMS, 2, 2) = '51' AND I.PERCENTUAL_DIFERIMENTO IS NOT NULL\n"
    "            THEN " V4("I.PERCENTUAL_DIFERIMENTO") " END \"pDif_N16b\",\n"
    "       NVL(I.ENQUADRAMENTO_IPI, '999') \"cEnq_O06\",\n"
    "       NVL(I.CST_IPI, '53') \"CST_O09\",\n"
    "       NVL(I.CST_PIS, '07') \"CST_Q06\",\n"
    "       CASE WHEN I.CST_PIS IN ('01', '02') THEN " V2("NVL(I.BASE_PIS, 0)") " END \"vBC_Q07\",\n"
    "       CASE WHEN I.CST_PIS IN ('01', '02') THEN " V4("NVL(I.ALIQUOTA_PIS, 0)") " END \"pPIS_Q08\",\n"
    "       CASE WHEN I.CST_PIS IN ('01', '02') THEN " V2("NVL(I.VALOR_PIS, 0)") " END \"vPIS_Q09\",\n"
    "       NVL(I.CST_COFINS, '07') \"CST_S06\",\n"
    "       CASE WHEN I.CST_COFINS IN ('01', '02') THEN " V2("NVL(I.BASE_COFINS, 0)") " END \"vBC_S07\",\n"
    "       CASE WHEN I.CST_COFINS IN ('01', '02')\n"
    "            THEN " V4("NVL(I.ALIQUOTA_COFINS, 0)") " END \"pCOFINS_S08\",\n"
    "       CASE WHEN I.CST_COFINS IN ('01', '02') THEN " V2("NVL(I.VALOR_COFINS, 0)") " END \"vCOFINS_S11\",\n"
    "       I.INFORMACOES_ADICIONAIS \"infAdProd_V01\",\n"
    "       I.ID_ITEM_NOTA id_item_nota -- Não gera tag - Sempre deixar na ultima coluna\n"
    "  FROM ZELTA_NFE.ITEM_NOTA I\n"
    " WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal\n"
    " ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA";

// The nine kinds of referenced documents, in the order they are written.
const char* const kReferencias[] = {"CE", "EI", "DV", "DE", "DS", "EC", "CP", "PR", "DX"};
const char* const kTagsReferencia =
    "SELECT CASE WHEN R.TIPO NOT IN ('EC', 'PR') THEN R.CHAVE_ACESSO END \"refNFe_BA02\",\n"
    "       CASE WHEN R.TIPO = 'PR' THEN TO_CHAR(R.CODIGO_UF) END \"cUF_BA11\",\n"
    "       CASE WHEN R.TIPO = 'PR' THEN R.ANO_MES END \"AAMM_BA12\",\n"
    "       CASE WHEN R.TIPO = 'PR' AND LENGTH(R.CPF_CNPJ) = 14 THEN R.CPF_CNPJ END "
    "\"CNPJ_BA13\",\n"
    "       CASE WHEN R.TIPO = 'PR' AND LENGTH(R.CPF_CNPJ) < 14 THEN R.CPF_CNPJ END \"CPF_BA14\",\n"
    "       CASE WHEN R.TIPO = 'PR' THEN R.INSCRICAO_ESTADUAL END \"IE_BA15\",\n"
    "       CASE WHEN R.TIPO = 'PR' THEN R.MODELO END \"mod_BA16\",\n"
    "       CASE WHEN R.TIPO = 'PR' THEN R.SERIE END \"serie_BA17\",\n"
    "       CASE WHEN R.TIPO = 'PR' THEN TO_CHAR(R.NUMERO) END \"nNF_BA18\",\n"
    "       CASE WHEN R.TIPO = 'EC' THEN R.MODELO END \"mod_BA21\",\n"
    "       CASE WHEN R.TIPO = 'EC' THEN TO_CHAR(R.NUMERO_ECF) END \"nECF_BA22\",\n"
    "       CASE WHEN R.TIPO = 'EC' THEN TO_CHAR(R.NUMERO_COO) END \"nCOO_BA23\",\n"
    "       R.ID_NOTA_FISCAL_REFERENCIADA chave\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL_REFERENCIADA R\n"
    " WHERE R.ID_NOTA_FISCAL = :id_nota AND R.TIPO = :TIPO\n"
    " ORDER BY R.ID_NOTA_FISCAL_REFERENCIADA";

const char* const kFatura =
    "SELECT F.NUMERO_FATURA \"nFat_Y03\",\n"
    "       " V2("NVL(F.VALOR_ORIGINAL, 0)") " \"vOrig_Y04\",\n"
    "       CASE WHEN :ambiente = 2 OR NF.DATA_EMISSAO >= TO_DATE('03/09/2018', 'DD/MM/YYYY')\n"
    "              OR NVL(F.VALOR_DESCONTO, 0) <> 0\n"
    "            THEN " V2("NVL(F.VALOR_DESCONTO, 0)") " END \"vDesc_Y05\",\n"
    "       " V2("NVL(F.VALOR_LIQUIDO, 0)") " \"vLiq_Y06\",\n"
    "       F.ID_NOTA_FISCAL chave\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL_FATURA F\n"
    "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL\n"
    " WHERE F.ID_NOTA_FISCAL = :id_nota";

const char* const kDuplicatas =
    "SELECT LPAD(TO_CHAR(D.NUMERO), 3, '0') \"nDup_Y08\",\n"
    "       TO_CHAR(D.DATA_VENCIMENTO, 'YYYY-MM-DD') \"dVenc_Y09\",\n"
    "       " V2("D.VALOR") " \"vDup_Y10\",\n"
    "       D.ID_NOTA_FISCAL_DUPLICATA chave\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL_DUPLICATA D\n"
    " WHERE D.ID_NOTA_FISCAL = :id_nota AND D.VALOR > 0\n"
    " ORDER BY D.NUMERO, D.DATA_VENCIMENTO, D.VALOR";

const char* const kExportacao =
    "SELECT NF.UF_EMBARQUE \"UFSaidaPais_ZA02\", NF.LOCAL_EMBARQUE \"xLocExporta_ZA03\",\n"
    "       NF.LOCAL_DESPACHO \"xLocDespacho_ZA04\", NF.ID_NOTA_FISCAL chave\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota AND NF.UF_EMBARQUE IS NOT NULL";

const char* const kObsCont =
    "SELECT O.CAMPO \"xCampo_Z05\", O.TEXTO \"xTexto_Z06\", O.ID_NOTA_FISCAL chave\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL_OBS_CONTRIBUINTE O WHERE O.ID_NOTA_FISCAL = :id_nota";

const char* const kAutorizaXML =
    "SELECT CASE WHEN LENGTH(E.CPF_CNPJ) = 14 THEN E.CPF_CNPJ END \"CNPJ_GA02\",\n"
    "       CASE WHEN LENGTH(E.CPF_CNPJ) < 14 THEN E.CPF_CNPJ END \"CPF_GA03\",\n"
    "       A.ID_NOTA_FISCAL_AUTORIZA_XML chave\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL_AUTORIZA_XML A\n"
    "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = A.ID_ENTIDADE\n"
    " WHERE A.ID_NOTA_FISCAL = :id_nota ORDER BY A.ID_NOTA_FISCAL_AUTORIZA_XML";

const char* const kItemDI =
    "SELECT D.NUMERO_DI \"nDI_I19\", TO_CHAR(D.DATA_DI, 'YYYY-MM-DD') \"dDI_I20\",\n"
    "       D.LOCAL_DESEMBARACO \"xLocDesemb_I21\", D.UF_DESEMBARACO \"UFDesemb_I22\",\n"
    "       TO_CHAR(D.DATA_DESEMBARACO, 'YYYY-MM-DD') \"dDesemb_I23\",\n"
    "       TO_CHAR(D.VIA_TRANSPORTE) \"tpViaTransp_I23a\",\n"
    "       CASE WHEN D.VALOR_AFRMM IS NOT NULL THEN " V2("D.VALOR_AFRMM") " END \"vAFRMM_I23b\",\n"
    "       TO_CHAR(D.FORMA_INTERMEDIO) \"tpIntermedio_I23c\",\n"
    "       D.CODIGO_EXPORTADOR \"cExportador_I24\",\n"
    "       D.ID_ITEM_NOTA_DI chave\n"
    "  FROM ZELTA_NFE.ITEM_NOTA_DI D WHERE D.ID_ITEM_NOTA = :id_item_nota\n"
    " ORDER BY D.ID_ITEM_NOTA_DI";

const char* const kItemDIAdicoes =
    "SELECT TO_CHAR(A.NUMERO_ADICAO) \"nAdicao_I26\", TO_CHAR(A.SEQUENCIAL_ADICAO) \"nSeqAdic_I27\",\n"
    "       A.CODIGO_FABRICANTE \"cFabricante_I28\",\n"
    "       CASE WHEN NVL(A.VALOR_DESCONTO, 0) <> 0 THEN " V2("A.VALOR_DESCONTO") " END \"vDescDI_I29\",\n"
    "       A.ID_ITEM_NOTA_DI_ADICAO chave\n"
    "  FROM ZELTA_NFE.ITEM_NOTA_DI_ADICAO A\n"
    "  JOIN ZELTA_NFE.ITEM_NOTA_DI D ON D.ID_ITEM_NOTA_DI = A.ID_ITEM_NOTA_DI\n"
    " WHERE D.ID_ITEM_NOTA = :id_item_nota\n"
    " ORDER BY A.NUMERO_ADICAO, A.SEQUENCIAL_ADICAO";

const char* const kItemCredPresumido =
    "SELECT C.CODIGO_BENEFICIO \"cCredPresumido_I05h\", " V4("C.PERCENTUAL") " \"pCredPresumido_I05i\",\n"
    "       " V2("C.VALOR") " \"vCredPresumido_I05j\", C.ID_ITEM_NOTA chave\n"
    "  FROM ZELTA_NFE.ITEM_NOTA_CRED_PRESUMIDO C WHERE C.ID_ITEM_NOTA = :id_item_nota";

// The drawback travels with the item's product in a container of the invoice's order.
const char* const kItemExportacao =
    "SELECT (SELECT MIN(CP.NUMERO_DRAWBACK) FROM ZELTA_VEN.CONTAINER_PRODUTO CP\n"
    "          JOIN ZELTA_VEN.CONTAINER C ON C.ID_CONTAINER = CP.ID_CONTAINER\n"
    "         WHERE C.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
    "           AND CP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) \"nDraw_I51\",\n"
    "       I.NUMERO_REGISTRO_EXPORTACAO \"nRE_I53\",\n"
    "       TO_CHAR(NULL) \"chNFe_I54\", TO_CHAR(NULL) \"qExport_I55\", I.ID_ITEM_NOTA "
    "id_item_nota\n"
    "  FROM ZELTA_NFE.ITEM_NOTA I\n"
    "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"
    " WHERE I.ID_ITEM_NOTA = :id_item_nota";

// The export rows an item of an export invoice declares, from five sources read together:
// the export rows of the item's service line (origin 'A') or of the order item of the same
// material (origin 'F'), each with the key of the inbound note the goods came in on
// (indirect export) or of the outbound note of the batch (batch export), and the containers of
// an indirect export, which share the item's quantity evenly, truncated to four decimals, the
// first container taking what the truncation left over.
// The sources share their joins and filters; kept as written, one clause a line.
// clang-format off
#define EXPORTACAO_NOTA                                                                 \
  "  FROM ZELTA_NFE.ITEM_NOTA I\n"                                                       \
  "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"             \
  "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NF.CATEGORIA\n" \
  "  LEFT JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
#define EXPORTACAO_FILTRO                                                 \
  " WHERE I.ID_ITEM_NOTA = :id_item_nota\n"                                \
  "   AND NF.TIPO_DOCUMENTO = 1 AND CP.SUB_OPERACAO = 'EXP'\n"             \
  "   AND SUBSTR(NVL(PV.VERSAO_XML_NFE, '4.00'), 1, 1) <> '2'\n"
#define EXPORTACAO_CAMPOS(re, chave, quantidade, id)                                    \
  "SELECT SUBSTR(" re ", 1, 12) \"nRE_I53\", " chave " \"chNFe_I54\",\n"                \
  "       TO_CHAR(" quantidade ", 'FM99999999990.0000') \"qExport_I55\", " id " chave,\n" \
  "       "
#define CHAVE_ENTRADA(sequencial)                                                       \
  "(SELECT F.CHAVE_ACESSO FROM ZELTA_MAT.NOTA_ENTRADA NE\n"                             \
  "          JOIN ZELTA_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL\n"     \
  "         WHERE NE.SEQUENCIAL_NOTA_ENTRADA = " sequencial ")"
#define CHAVE_SAIDA(sequencial)                                                         \
  "(SELECT F.CHAVE_ACESSO FROM ZELTA_MAT.NOTA_SAIDA NS\n"                               \
  "          JOIN ZELTA_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"     \
  "         WHERE NS.SEQUENCIAL_NOTA_SAIDA = " sequencial ")"

const char* const kDetExportIndireta =
    "SELECT \"nRE_I53\", \"chNFe_I54\", \"qExport_I55\", chave FROM (\n"
    // 1 and 2: the export rows of the item's service line.
    EXPORTACAO_CAMPOS("E.NUMERO_RE",
                      "CASE WHEN NVL(CP.VENDA_EXPORTACAO_INDIRETA, 0) = 1 THEN "
                      CHAVE_ENTRADA("E.SEQUENCIAL_NOTA_ENTRADA") " ELSE "
                      CHAVE_SAIDA("E.SEQUENCIAL_NOTA_SAIDA") " END",
                      "E.QUANTIDADE_EXPORTADA", "E.SEQUENCIAL_ITEM_NOTA_EXPORTACAO")
    "1 FONTE\n"
    EXPORTACAO_NOTA
    "  JOIN ZELTA_MAT.ITEM_NOTA_EXPORTACAO E\n"
    "    ON E.SEQUENCIAL_ITEM_NOTA_SERVICO = I.SEQUENCIAL_ITEM_NOTA_SERVICO\n"
    EXPORTACAO_FILTRO
    "   AND NF.ORIGEM = 'A'\n"
    "   AND (NVL(CP.VENDA_EXPORTACAO_INDIRETA, 0) = 1 OR NVL(CP.VENDA_EXPORTACAO_LOTE, 0) = 1)\n"
    "UNION ALL\n"
    // 3 and 4: the export rows of the order item of the same material.
    EXPORTACAO_CAMPOS("E.NUMERO_RE",
                      "CASE WHEN NVL(CP.VENDA_EXPORTACAO_INDIRETA, 0) = 1 THEN "
                      CHAVE_ENTRADA("E.SEQUENCIAL_NOTA_ENTRADA") " ELSE "
                      CHAVE_SAIDA("E.SEQUENCIAL_NOTA_SAIDA") " END",
                      "E.QUANTIDADE_EXPORTADA", "E.ID_ITEM_PEDIDO_EXPORTACAO")
    "2 FONTE\n"
    EXPORTACAO_NOTA
    "  JOIN ZELTA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO E\n"
    "    ON E.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND E.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    EXPORTACAO_FILTRO
    "   AND NF.ORIGEM = 'F'\n"
    "   AND (NVL(CP.VENDA_EXPORTACAO_INDIRETA, 0) = 1 OR NVL(CP.VENDA_EXPORTACAO_LOTE, 0) = 1)\n"
    "UNION ALL\n"
    // 5: the containers of an indirect export.
    EXPORTACAO_CAMPOS("LPAD(NVL(C.NUMERO_REGISTRO_EXPORTACAO, '0'), 12, '0')",
                      "C.CHAVE_NFE_ENTRADA",
                      "TRUNC(I.QUANTIDADE / Q.QTDE, 4)\n"
                      "               + CASE WHEN C.ID_CONTAINER_EXPORT_INDIRETA = Q.PRIMEIRO\n"
                      "                      THEN I.QUANTIDADE - TRUNC(I.QUANTIDADE / Q.QTDE, 4)"
                      " * Q.QTDE\n"
                      "                      ELSE 0 END",
                      "C.ID_CONTAINER_EXPORT_INDIRETA")
    "3 FONTE\n"
    EXPORTACAO_NOTA
    "  JOIN ZELTA_VEN.CONTAINER_EXPORT_INDIRETA C ON C.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
    "  JOIN (SELECT SEQUENCIAL_PEDIDO, COUNT(*) QTDE, MIN(ID_CONTAINER_EXPORT_INDIRETA) PRIMEIRO\n"
    "          FROM ZELTA_VEN.CONTAINER_EXPORT_INDIRETA WHERE EXPORTACAO_INDIRETA = 1\n"
    "         GROUP BY SEQUENCIAL_PEDIDO) Q ON Q.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
    EXPORTACAO_FILTRO
    "   AND NVL(CP.VENDA_EXPORTACAO_INDIRETA, 0) = 1 AND C.EXPORTACAO_INDIRETA = 1\n"
    ") X ORDER BY FONTE, chave";

#undef EXPORTACAO_NOTA
#undef EXPORTACAO_FILTRO
#undef EXPORTACAO_CAMPOS
#undef CHAVE_ENTRADA
#undef CHAVE_SAIDA
// clang-format on

// The item's service line comes first; an item without one takes its order's items.
const char* const kBuscaDrawBack =
    "SELECT numero_drawnback FROM (\n"
    "SELECT NVL(I.NUMERO_DRAWBACK, S.NUMERO_DRAWBACK) numero_drawnback, 0 ORDEM, 0 ITEM\n"
    "  FROM ZELTA_NFE.ITEM_NOTA I\n"
    "  LEFT JOIN ZELTA_MAT.ITEM_NOTA_SERVICO S\n"
    "         ON S.SEQUENCIAL_ITEM_NOTA_SERVICO = I.SEQUENCIAL_ITEM_NOTA_SERVICO\n"
    " WHERE I.ID_ITEM_NOTA = :id_item_nota\n"
    "   AND (I.NUMERO_DRAWBACK IS NOT NULL OR S.SEQUENCIAL_ITEM_NOTA_SERVICO IS NOT NULL)\n"
    "UNION ALL\n"
    "SELECT IP.NUMERO_DRAWBACK, 1, IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "  FROM ZELTA_NFE.ITEM_NOTA I\n"
    "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"
    "  JOIN ZELTA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
    " WHERE I.ID_ITEM_NOTA = :id_item_nota\n"
    ") X ORDER BY ORDEM, ITEM";

const char* const kOrigemCombustivel =
    "SELECT TO_CHAR(NVL(O.INDICADOR_EXPORTACAO, 0)) \"indImport_LA19\",\n"
    "       TO_CHAR(E.CODIGO_ORGAO_SEFAZ) \"cUFOrig_LA20\",\n"
    "       TO_CHAR(O.PERCENTUAL_ORIGEM_UF, 'FM9990.0000') \"pOrig_LA21\",\n"
    "       I.ID_ITEM_NOTA id_item_nota\n"
    "  FROM ZELTA_NFE.ITEM_NOTA I\n"
    "  JOIN ZELTA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL O ON O.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELTA_MAT.ESTADO E ON E.UF = O.UF_ORIGEM\n"
    " WHERE I.ID_ITEM_NOTA = :id_item_nota ORDER BY O.ID_PRODUTO_ORIGEM_COMBUSTIVEL";

#define NOTA_PAGAMENTO(versao)                                                    \
  "(ZELTA_PDV.DataVigenciaNotaTecnica('2020.006', :EMPRESA, :MODELO_DOC, " versao \
  ", :AMBIENTE) <= TRUNC(SYSDATE))"
// The payment's acquirer and receiver of technical note 2023.004, version 1.11.
#define NOTA_2023004                                                                       \
  "(ZELTA_PDV.DataVigenciaNotaTecnica('2023.004', :EMPRESA, :MODELO_DOC, 1.11, :AMBIENTE)" \
  " <= TRUNC(SYSDATE))"
#define DIGITOS(campo) \
  "REPLACE(REPLACE(REPLACE(REPLACE(" campo ", '.', ''), '/', ''), '-', ''), ' ', '')"

const char* const kPagamentoCartao =
    "SELECT NVL(NF.FORMA_PGTO_SEFAZ, '03') \"TPAG_YA02\",\n"
    "       CASE WHEN NVL(NF.FORMA_PGTO_SEFAZ, '03') = '99' AND " NOTA_PAGAMENTO("1.2") "\n"
    "            THEN NF.DESC_MEIO_PAGAMENTO_SEFAZ END \"xPag_YA02a\",\n"
    "       " V2("NVL(NF.VALOR_TOTAL, 0)") " \"VPAG_YA03\",\n"
    "       CASE WHEN NF.TIPO_DOCUMENTO = 1 THEN '1' END \"TPINTEGRA_YA04A\",\n"
    "       CASE WHEN " NOTA_PAGAMENTO("1.1") "\n"
    "            THEN CASE WHEN NF.TIPO_DOCUMENTO <> 1 THEN NULL\n"
    "                      WHEN :ENVIOU_B25C = '1' THEN SUBSTR(:CNPJ_INTERMED, 1, 14)\n"
    "                      ELSE H.CNPJ_CREDENCIADORA END\n"
    "            ELSE H.CNPJ_CREDENCIADORA END \"CNPJ_YA05\",\n"
    "       CASE UPPER(TRIM(H.BANDEIRA))\n"
    "            WHEN 'VISA' THEN '01' WHEN 'MASTERCARD' THEN '02'\n"
    "            WHEN 'AMEREICAN EXPRESS' THEN '03' WHEN 'AMERICAN EXPRESS' THEN '03'\n"
    "            WHEN 'SOROCRED' THEN '04' WHEN 'DINERS CLUB' THEN '05' WHEN 'ELO' THEN '06'\n"
    "            WHEN 'HIPERCARD' THEN '07' WHEN 'AURA' THEN '08' WHEN 'CABAL' THEN '09'\n"
    "            WHEN 'ALELO' THEN '10' WHEN 'BANES CARD' THEN '11' WHEN 'CALCARD' THEN '12'\n"
    "            WHEN 'CREDZ' THEN '13' WHEN 'DISCOVER' THEN '14' WHEN 'GOODCARD' THEN '15'\n"
    "            WHEN 'GREENCARD' THEN '16' WHEN 'HIPER' THEN '17' WHEN 'JCB' THEN '18'\n"
    "            WHEN 'MAIS' THEN '19' WHEN 'MAXVAN' THEN '20' WHEN 'POLICARD' THEN '21'\n"
    "            WHEN 'REDECOMPRAS' THEN '22' WHEN 'SODEXO' THEN '23' WHEN 'VALECARD' THEN '24'\n"
    "            WHEN 'VEROCHEQUE' THEN '25' WHEN 'VR' THEN '26' WHEN 'TICKET' THEN '27'\n"
    "            ELSE '99' END \"TBAND_YA06\",\n"
    "       H.CODIGO_AUTORIZACAO \"CAUT_YA07\",\n"
    "       '0.00' \"VTROCO_YA09\",\n"
    "       CASE WHEN :ENVIOU_B25C = '1' THEN SUBSTR(:CNPJ_INTERMED, 1, 14) END \"CNPJ_YB02\",\n"
    "       CASE WHEN :ENVIOU_B25C = '1' THEN SUBSTR(:ID_PERFIL, 1, 60) END \"idCadIntTran_YB02\",\n"
    "       CASE WHEN " NOTA_2023004 " AND LENGTH(H.CNPJ_CREDENCIADORA) > 11\n"
    "            THEN LPAD(H.CNPJ_CREDENCIADORA, 14, '0') END \"CNPJPag_YA03c\",\n"
    "       TO_CHAR(NULL) \"UFPag_YA03d\",\n"
    "       CASE WHEN " NOTA_2023004 " AND NVL(PV.TIPO_PESSOA, 'J') <> 'F'\n"
    "            THEN CASE WHEN EMP.CODIGO_PAIS = 5860 THEN " DIGITOS("EMP.CNPJ") "\n"
    "                      ELSE LPAD(" DIGITOS("EMP.CNPJ") ", 14, '0') END\n"
    "       END \"CNPJReceb_YA07a\",\n"
    "       NF.ID_NOTA_FISCAL chave\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  LEFT JOIN ZELTA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZELTA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    "  JOIN ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO H ON H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND EC.TIPO = 'CT'\n"
    "   AND H.ID_HISTORICO_TRANSACAO_CARTAO =\n"
    "       (SELECT MAX(H2.ID_HISTORICO_TRANSACAO_CARTAO) FROM ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO H2\n"
    "         WHERE H2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)";

const char* const kParteNFe =
    "SELECT X.TPAG \"TPAG_YA02\",\n"
    "       CASE WHEN " NOTA_PAGAMENTO("1.2") " THEN X.DESC_MEIO END \"XPAG_YA02A\",\n"
    "       CASE WHEN X.FINALIDADE = 1 AND X.TPAG <> '90' THEN " V2("X.TOTAL") " ELSE '0.00' END"
    " \"VPAG_YA03\",\n"
    "       CASE WHEN X.TIPO_DOCUMENTO <> 1 THEN NULL\n"
    "            WHEN X.TPAG IN ('03', '04') OR :ENVIOU_B25C = '1' THEN '1' END \"TPINTEGRA_YA04a\",\n"
    "       CASE WHEN " NOTA_PAGAMENTO("1.1") " AND X.TIPO_DOCUMENTO = 1 AND :ENVIOU_B25C = '1'\n"
    "            THEN SUBSTR(:CNPJ_INTERMED, 1, 14) END \"CNPJ_YA05\",\n"
    "       CASE WHEN X.TPAG = '15' AND LENGTH(X.CNPJ_AGENCIA) > 11 AND " NOTA_2023004 "\n"
    "            THEN LPAD(X.CNPJ_AGENCIA, 14, '0') END \"CNPJPag_YA03c\",\n"
    "       CASE WHEN X.TPAG = '15' AND LENGTH(X.CNPJ_AGENCIA) > 11 AND " NOTA_2023004 "\n"
    "            THEN X.UF_AGENCIA END \"UFPag_YA03d\",\n"
    "       TO_CHAR(NULL) \"CNPJReceb_YA07a\",\n"
    "       X.ID_NOTA_FISCAL\n"
    "  FROM (SELECT NF.ID_NOTA_FISCAL, NF.TIPO_DOCUMENTO, NVL(NF.VALOR_TOTAL, 0) TOTAL,\n"
    "               NVL(NF.FINALIDADE_EMISSAO, 1) FINALIDADE, NF.DESC_MEIO_PAGAMENTO_SEFAZ DESC_MEIO,\n"
    "               " DIGITOS("AG.CNPJ") " CNPJ_AGENCIA, AG.UF UF_AGENCIA,\n"
    "               CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) <> 1 THEN NVL(NF.FORMA_PGTO_SEFAZ, '90')\n"
    "                    WHEN NF.TIPO_DOCUMENTO <> 1 THEN NVL(NF.FORMA_PGTO_SEFAZ, '99')\n"
    "                    ELSE NVL(NF.FORMA_PGTO_SEFAZ, CASE EC.TIPO WHEN 'AV' THEN '01'\n"
    "                         WHEN 'CH' THEN '02' WHEN 'CA' THEN '05' WHEN 'CO' THEN '15'\n"
    "                         ELSE '99' END) END TPAG\n"
    "          FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "          LEFT JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "          LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
    "          LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC\n"
    "                 ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    // The bank branch of the current account of the invoice's first receivable title.
    "          LEFT JOIN (SELECT R.SEQUENCIAL_NOTA_SAIDA, MIN(R.SEQUENCIAL_TITULO_RECEBER) TITULO\n"
    "                       FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "                      GROUP BY R.SEQUENCIAL_NOTA_SAIDA) PT\n"
    "                 ON PT.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
    "          LEFT JOIN ZELTA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = PT.TITULO\n"
    "          LEFT JOIN ZELTA_FIN.CONTA_CORRENTE CC\n"
    "                 ON CC.SEQUENCIAL_CONTA_CORRENTE = TR.SEQUENCIAL_CONTA_CORRENTE\n"
    "          LEFT JOIN ZELTA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
    "         WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal\n"
    "           AND SUBSTR(NVL(PV.VERSAO_XML_NFE, '4.00'), 1, 1) <> '3') X";

const char* const kParteYB =
    "SELECT CASE WHEN :ENVIOU_B25C = '1' THEN SUBSTR(:CNPJ_INTERMED, 1, 14) END \"CNPJ_YB02\",\n"
    "       CASE WHEN :ENVIOU_B25C = '1' THEN SUBSTR(:ID_PERFIL, 1, 60) END "
    "\"idCadIntTran_YB03\",\n"
    "       'FIXO' CHAVE FROM DUAL";

const char* const kEmails =
    "SELECT E.EMAIL FROM ZELTA_VEN.ENTIDADE_EMAIL E\n"
    " WHERE E.ID_ENTIDADE = :ID_ENTIDADE AND E.TIPO_MAIL = 'FA' AND TRIM(E.EMAIL) IS NOT NULL\n"
    " ORDER BY E.ID_ENTIDADE_EMAIL";

const char* const kDadosNota =
    "SELECT NF.CHAVE_ACESSO, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO,\n"
    "       NVL(NF.MODELO, '55') MODELO, NF.ID_ENTIDADE_DESTINATARIO, "
    "NF.ID_ENTIDADE_TRANSPORTADOR,\n"
    "       NF.CATEGORIA, NVL(PV.NAO_ENVIAR_TRANSP_OP_INTERMUN, 0) NAO_ENVIA_TRANSP,\n"
    "       NVL(PV.TIPO_PESSOA, 'J') TIPO_PESSOA, NVL(PV.IDENTIFICACAO_AMBIENTE_NFE, 2) AMBIENTE,\n"
    "       NVL(PN.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH, PN.CSRT_RESP_TECNICO,\n"
    "       (SELECT COUNT(*) FROM ZELTA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = "
    "NF.ID_NOTA_FISCAL\n"
    "           AND I.CST_ICMS = '900') CST900,\n"
    "       (SELECT COUNT(*) FROM ZELTA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = "
    "NF.ID_NOTA_FISCAL\n"
    "           AND I.CST_ICMS IN ('051', '151', '251')) CST51,\n"
    "       (SELECT COUNT(*) FROM ZELTA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = "
    "NF.ID_NOTA_FISCAL\n"
    "           AND I.CST_ICMS IN ('002', '015', '053')) MONOFASICA,\n"
    "       C.CNPJ_INTERMEDIADOR, C.IDENTIFICACAO_PERFIL\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  LEFT JOIN ZELTA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = NF.CATEGORIA\n"
    " WHERE NF.ID_NOTA_FISCAL = :id_nota";

std::string TextoCampo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

void Param(data::TQuery& q, const char* nome, const rtl::Variant& v) {
  if (data::TParam* p = q.Params().FindParam(nome)) p->SetValue(v);
}

rtl::Variant TextoOuNulo(const std::string& s) {
  return s.empty() ? rtl::Variant() : rtl::Variant(s);
}

}  // namespace

namespace {

// The layout's field names are quoted aliases, written with their case; the data layer gives
// every ASCII field name in upper case, so the names are taken back from the query's text.
std::map<std::string, std::string> NomesCitados(const data::TDataSet& q) {
  std::map<std::string, std::string> nomes;
  const auto* consulta = dynamic_cast<const data::TQuery*>(&q);
  if (!consulta) return nomes;
  for (const std::string& linha : consulta->SQL()) {
    size_t a = 0;
    while ((a = linha.find('"', a)) != std::string::npos) {
      const size_t b = linha.find('"', a + 1);
      if (b == std::string::npos) break;
      const std::string nome = linha.substr(a + 1, b - a - 1);
      nomes.emplace(rtl::UpperCase(nome), nome);
      a = b + 1;
    }
  }
  return nomes;
}

}  // namespace

void adicionarCamposTX2(rtl::TStringList& tx2, data::TDataSet& q) {
  const int n = q.FieldCount();
  if (n < 2) return;
  const std::map<std::string, std::string> nomes = NomesCitados(q);
  for (int i = 0; i < n - 1; ++i) {
    data::TField* f = q.Fields()[i];
    if (f->IsNull()) continue;
    auto it = nomes.find(rtl::UpperCase(f->FieldName()));
    tx2.Add((it == nomes.end() ? f->FieldName() : it->second) + "=" +
            rtl::Trim(TextoEmUmaLinha(f->AsString())));
  }
}

std::string hashCSRT(const std::string& csrt, const std::string& chaveAcesso) {
  const std::string texto = csrt + chaveAcesso;
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(texto.data()), texto.size(), digest);
  return net::Base64Encode(std::string(reinterpret_cast<const char*>(digest), sizeof digest));
}

std::int64_t gerarNumeroLote(rtl::TStringList& lote) {
  const std::int64_t numero = ProximoSequencial("ZELTA_NFE.SQ_NUMERO_LOTE");
  lote.Add("NumLote=" + std::to_string(numero));
  return numero;
}

// ------------------------------------------------------------------ the generator

struct TGeradorTX2NFe::TConsultas {
  std::map<std::string, std::unique_ptr<data::TQuery>> q;
};

TGeradorTX2NFe::TGeradorTX2NFe(data::TDatabase& db) : db_(db), q_(std::make_unique<TConsultas>()) {
  const std::pair<const char*, const char*> textos[] = {
      {"Q_TagsNFe", kTagsNFe},
      {"Q_TagsNFeItem", kTagsNFeItem},
      {"Q_TagsNFeReferencia", kTagsReferencia},
      {"Q_TagsNFeFatura", kFatura},
      {"Q_TagsNFeDuplicatas", kDuplicatas},
      {"Q_TagsNFeExportacao", kExportacao},
      {"Q_ObsCont", kObsCont},
      {"Q_TagsNFeAutorizaXML", kAutorizaXML},
      {"Q_TagsNFeItemDI", kItemDI},
      {"Q_TagsNFeItemDIAdicoes", kItemDIAdicoes},
      {"Q_TagsNFeItemCredPresumido", kItemCredPresumido},
      {"Q_TagsNFeItemExportacao", kItemExportacao},
      {"Q_DetExportIndireta", kDetExportIndireta},
      {"Q_buscaDrawBack", kBuscaDrawBack},
      {"Q_TagsNFeItemIndicadorOrigemCombustivel", kOrigemCombustivel},
      {"Q_TagsNFePagamentoCartao", kPagamentoCartao},
      {"Q_ParteNFe", kParteNFe},
      {"Q_Parte_YB", kParteYB},
      {"Q_Emails", kEmails},
      {"Q_DadosNota", kDadosNota},
  };
  for (const auto& [nome, sql] : textos) {
    auto q = std::make_unique<data::TQuery>(&db_);
    q->SetSQLText(sql);
    q_->q[nome] = std::move(q);
  }
}

TGeradorTX2NFe::~TGeradorTX2NFe() = default;

data::TQuery& TGeradorTX2NFe::Q(const char* nome) {
  data::TQuery& q = *q_->q.at(nome);
  q.Close();
  return q;
}

std::string TGeradorTX2NFe::AmbienteTexto() {
  if (!Ambiente.empty()) return Ambiente;
  if (ambienteServidor_.empty() && AmbienteServidor) ambienteServidor_ = AmbienteServidor();
  return ambienteServidor_;
}

std::string TGeradorTX2NFe::LetraAmbiente(bool maiuscula) {
  // Only what the window shows: the server is asked by the payment blocks alone.
  if (Ambiente.empty()) return "P";
  const std::string letra = rtl::Copy(Ambiente, 1, 1);
  return maiuscula ? rtl::UpperCase(letra) : letra;
}

void TGeradorTX2NFe::gerarTX2NFe(TNFe& nfe) {
  nfe.NFe.Clear();
  rtl::TStringList& tx2 = nfe.NFe;
  tx2.Add("INCLUIR");

  data::TQuery& dados = Q("Q_DadosNota");
  dados.ParamByName("id_nota")->SetAsInteger(nfe.id_nota);
  dados.Open();
  if (dados.IsEmpty()) throw rtl::Exception(kMensagemChaveInvalida);
  const std::string chave = rtl::Trim(TextoCampo(dados, "CHAVE_ACESSO"));
  const bool enviaHash = dados.FieldByName("ENVIA_HASH")->AsInteger() == 1;
  const std::string csrt = TextoCampo(dados, "CSRT_RESP_TECNICO");
  const std::string hash = enviaHash && !chave.empty() ? hashCSRT(csrt, chave) : "";

  data::TQuery& tags = Q("Q_TagsNFe");
  tags.ParamByName("id_nota")->SetAsInteger(nfe.id_nota);
  tags.ParamByName("existeCST900")->SetAsInteger(dados.FieldByName("CST900")->AsInteger() > 0);
  tags.ParamByName("existeCST51")->SetAsInteger(dados.FieldByName("CST51")->AsInteger() > 0);
  tags.ParamByName("existeCSTMonofasica")
      ->SetAsInteger(dados.FieldByName("MONOFASICA")->AsInteger() > 0);
  tags.ParamByName("impressora_edoc")->SetValue(TextoOuNulo(Impressora));
  tags.ParamByName("NAO_ENVIA_TRANSP")
      ->SetAsInteger(dados.FieldByName("NAO_ENVIA_TRANSP")->AsInteger());
  tags.ParamByName("AMBIENTE")->SetAsString(LetraAmbiente(true));
  tags.ParamByName("hashCSRT")->SetValue(TextoOuNulo(hash));
  tags.Open();
  const std::string id = TextoCampo(tags, "ID_A03");
  nfe.chave_acesso = rtl::Trim(rtl::Copy(id, 4, 44));
  if (nfe.chave_acesso.empty()) throw rtl::Exception(kMensagemChaveInvalida);

  const double idNota = nfe.id_nota;
  const std::int64_t empresa = dados.FieldByName("CODIGO_EMPRESA")->AsInteger();
  for (; !tags.Eof(); tags.Next()) {
    if (TextoCampo(tags, "tpNF_B11") == "0" && ValidarCategoriaNotaEntrada)
      ValidarCategoriaNotaEntrada(idNota);
    validarSerieEmitentePessoaFisica(std::atoi(TextoCampo(tags, "serie_B07").c_str()),
                                     TextoCampo(dados, "TIPO_PESSOA") == "F");
    adicionarCamposTX2(tx2, tags);

    data::TQuery& ref = Q("Q_TagsNFeReferencia");
    for (const char* tipo : kReferencias) {
      ref.Close();
      ref.ParamByName("id_nota")->SetAsInteger(nfe.id_nota);
      ref.ParamByName("TIPO")->SetAsString(tipo);
      ref.Open();
      for (; !ref.Eof(); ref.Next()) {
        tx2.Add("INCLUIRPARTE=Nref");
        adicionarCamposTX2(tx2, ref);
        tx2.Add("SALVARPARTE=Nref");
      }
    }

    data::TQuery& fatura = Q("Q_TagsNFeFatura");
    fatura.ParamByName("id_nota")->SetAsInteger(nfe.id_nota);
    fatura.ParamByName("ambiente")->SetAsInteger(dados.FieldByName("AMBIENTE")->AsInteger());
    fatura.Open();
    if (!fatura.IsEmpty()) {
      tx2.Add("INCLUIRCOBRANCA");
      adicionarCamposTX2(tx2, fatura);
      tx2.Add("SALVARCOBRANCA");
      data::TQuery& dup = Q("Q_TagsNFeDuplicatas");
      dup.ParamByName("id_nota")->SetAsInteger(nfe.id_nota);
      dup.Open();
      for (; !dup.Eof(); dup.Next()) {
        tx2.Add("INCLUIRCOBRANCA");
        adicionarCamposTX2(tx2, dup);
        tx2.Add("SALVARCOBRANCA");
      }
    }

    for (const char* nome : {"Q_TagsNFeExportacao", "Q_ObsCont"}) {
      data::TQuery& q = Q(nome);
      q.ParamByName("id_nota")->SetAsInteger(nfe.id_nota);
      q.Open();
      if (!q.IsEmpty()) adicionarCamposTX2(tx2, q);
    }
    incluirAutorizadosXMLNFe(tx2, idNota);
  }

  // Items.
  const std::string modelo = TextoCampo(dados, "MODELO");
  const std::string letraItens = LetraAmbiente(false);
  data::TQuery& itens = Q("Q_TagsNFeItem");
  itens.ParamByName("id_nota_fiscal")->SetAsInteger(nfe.id_nota);
  itens.Open();
  for (; !itens.Eof(); itens.Next()) {
    const double idItem = itens.FieldByName("id_item_nota")->AsFloat();
    tx2.Add("INCLUIRITEM");
    adicionarCamposTX2(tx2, itens);
    auto abreItem = [&](const char* nome) -> data::TQuery& {
      data::TQuery& q = Q(nome);
      q.ParamByName("id_item_nota")->SetAsFloat(idItem);
      Param(q, "MODELO_DOC", modelo);
      Param(q, "AMBIENTE", letraItens);
      Param(q, "EMPRESA", empresa);
      q.Open();
      return q;
    };
    data::TQuery& di = abreItem("Q_TagsNFeItemDI");
    if (!di.IsEmpty()) {
      tx2.Add("INCLUIRPARTE=DI");
      adicionarCamposTX2(tx2, di);
      data::TQuery& adicoes = abreItem("Q_TagsNFeItemDIAdicoes");
      for (; !adicoes.Eof(); adicoes.Next()) {
        tx2.Add("INCLUIRPARTE=ADI");
        adicionarCamposTX2(tx2, adicoes);
        tx2.Add("SALVARPARTE=ADI");
      }
      tx2.Add("SALVARPARTE=DI");
    }
    data::TQuery& credito = abreItem("Q_TagsNFeItemCredPresumido");
    if (!credito.IsEmpty()) {
      tx2.Add("INCLUIRPARTE=I05G");
      adicionarCamposTX2(tx2, credito);
      tx2.Add("SALVARPARTE=I05G");
    }
    incluirExportacaoItemNFe(tx2, idItem);
    gerarExportacaoItemNFe(tx2, idItem);
    gerarOrigemCombustivelItemNFe(tx2, idItem);
    tx2.Add("SALVARITEM");
  }

  gerarPagamentosNFe(tx2, idNota);
  adicionarEmailTX2NFe(nfe);
  tx2.Add("SALVAR");
}

void TGeradorTX2NFe::incluirAutorizadosXMLNFe(rtl::TStringList& tx2, double idNota) {
  data::TQuery& q = Q("Q_TagsNFeAutorizaXML");
  q.ParamByName("id_nota")->SetAsFloat(idNota);
  q.Open();
  for (; !q.Eof(); q.Next()) {
    tx2.Add("INCLUIRPARTE=AUTXML");
    adicionarCamposTX2(tx2, q);
    tx2.Add("SALVARPARTE=AUTXML");
  }
  q.Close();
}

void TGeradorTX2NFe::incluirExportacaoItemNFe(rtl::TStringList& tx2, double idItem) {
  data::TQuery& q = Q("Q_TagsNFeItemExportacao");
  q.ParamByName("id_item_nota")->SetAsFloat(idItem);
  q.Open();
  if (!q.IsEmpty()) adicionarCamposTX2(tx2, q);
  q.Close();
}

void TGeradorTX2NFe::gerarExportacaoItemNFe(rtl::TStringList& tx2, double idItem) {
  auto drawback = [&]() {
    data::TQuery& d = Q("Q_buscaDrawBack");
    d.ParamByName("id_item_nota")->SetAsFloat(idItem);
    d.Open();
    return d.IsEmpty() ? std::string() : TextoCampo(d, "numero_drawnback");
  };
  data::TQuery& q = Q("Q_DetExportIndireta");
  q.ParamByName("id_item_nota")->SetAsFloat(idItem);
  q.Open();
  if (q.IsEmpty()) {
    const std::string numero = drawback();
    if (!numero.empty()) {
      tx2.Add("INCLUIRPARTE=detExport");
      tx2.Add("nDraw_I51=" + numero);
      tx2.Add("SALVARPARTE=detExport");
    }
    return;
  }
  for (; !q.Eof(); q.Next()) {
    tx2.Add("INCLUIRPARTE=detExport");
    const std::string numero = drawback();
    if (!numero.empty()) tx2.Add("nDraw_I51=" + numero);
    tx2.Add("INCLUIRPARTE=ExportInd");
    adicionarCamposTX2(tx2, q);
    tx2.Add("SALVARPARTE=ExportInd");
    tx2.Add("SALVARPARTE=detExport");
  }
}

void TGeradorTX2NFe::gerarOrigemCombustivelItemNFe(rtl::TStringList& tx2, double idItem) {
  data::TQuery& q = Q("Q_TagsNFeItemIndicadorOrigemCombustivel");
  struct Fecha {
    data::TQuery& q;
    ~Fecha() { q.Close(); }
  } fecha{q};
  q.ParamByName("id_item_nota")->SetAsFloat(idItem);
  q.Open();
  for (; !q.Eof(); q.Next()) {
    tx2.Add("INCLUIRPARTE=LA18");
    adicionarCamposTX2(tx2, q);
    tx2.Add("SALVARPARTE=LA18");
  }
}

void TGeradorTX2NFe::gerarPagamentosNFe(rtl::TStringList& tx2, double idNota) {
  std::string enviou = "0";
  const int linhaIntermed = tx2.IndexOfName("indIntermed_B25c");
  if (linhaIntermed >= 0) {
    const std::string v = rtl::Trim(tx2.ValueFromIndex(linhaIntermed));
    if (!v.empty()) enviou = v == "1" ? "1" : "0";
  }
  std::string ambiente = AmbienteTexto();
  if (ambiente.empty()) ambiente = "P";
  const std::string letra = rtl::Copy(ambiente, 1, 1);

  data::TQuery& dados = Q("Q_DadosNota");
  dados.ParamByName("id_nota")->SetAsFloat(idNota);
  dados.Open();
  const double empresa = dados.FieldByName("CODIGO_EMPRESA")->AsFloat();
  const std::string modelo = TextoCampo(dados, "MODELO");
  const bool saida = dados.FieldByName("TIPO_DOCUMENTO")->AsInteger() == 1;
  const std::string cnpjIntermed = TextoCampo(dados, "CNPJ_INTERMEDIADOR");
  const std::string perfil = TextoCampo(dados, "IDENTIFICACAO_PERFIL");
  const rtl::TDateTime vigencia = dataVigenciaNotaTecnica("2020.006", modelo, letra, 1, empresa);
  const double hoje = static_cast<double>(static_cast<long long>(rtl::Now().Value));

  auto parametros = [&](data::TQuery& q) {
    Param(q, "id_nota_fiscal", idNota);
    Param(q, "EMPRESA", empresa);
    Param(q, "MODELO_DOC", modelo);
    Param(q, "AMBIENTE", letra);
    Param(q, "ENVIOU_B25C", enviou);
    Param(q, "CNPJ_INTERMED", TextoOuNulo(cnpjIntermed));
    Param(q, "ID_PERFIL", TextoOuNulo(perfil));
  };
  auto validaCodigo = [&](data::TQuery& q) {
    const std::string tpag = TextoCampo(q, "TPAG_YA02");
    if ((tpag == "16" || tpag == "17" || tpag == "18" || tpag == "19") &&
        rtl::Now().Value < vigencia.Value) {
      if (Log)
        Log("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
            "partir do dia " +
                rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", vigencia) + " para o ambiente de " +
                ambiente + ".",
            vcl::clRed);
      if (SetarDigitacao) SetarDigitacao(idNota);
      rtl::Abort();
    }
  };
  auto blocoYB = [&](data::TQuery& yb) {
    tx2.Add("INCLUIRPARTE=YB");
    adicionarCamposTX2(tx2, yb);
    tx2.Add("SALVARPARTE=YB");
  };

  data::TQuery& cartao = Q("Q_TagsNFePagamentoCartao");
  parametros(cartao);
  cartao.Open();
  if (!cartao.IsEmpty()) validaCodigo(cartao);
  data::TQuery& yb = Q("Q_Parte_YB");
  parametros(yb);
  yb.Open();
  if (!cartao.IsEmpty()) {
    for (; !cartao.Eof(); cartao.Next()) {
      tx2.Add("INCLUIRPARTE=YA");
      adicionarCamposTX2(tx2, cartao);
      tx2.Add("SALVARPARTE=YA");
    }
    if (enviou == "1" && saida && hoje >= vigencia.Value && !yb.IsEmpty()) blocoYB(yb);
    return;
  }

  // No card payment: before the intermediary note is in force, no intermediary line.
  const bool vigente =
      vigencia.Value > rtl::EncodeDate(2021, 1, 1).Value && DataServidor().Value >= vigencia.Value;
  if (!vigente) {
    const int linha = tx2.IndexOfName("indIntermed_B25c");
    if (linha > 0) {
      tx2.Delete(linha);
      enviou = "0";
    }
  }
  data::TQuery& parte = Q("Q_ParteNFe");
  parametros(parte);
  parte.Open();
  if (!parte.IsEmpty()) validaCodigo(parte);
  yb.Close();
  parametros(yb);
  yb.Open();
  for (; !parte.Eof(); parte.Next()) {
    tx2.Add("INCLUIRPARTE=YA");
    adicionarCamposTX2(tx2, parte);
    tx2.Add("SALVARPARTE=YA");
  }
  if (enviou == "1" && saida && !yb.IsEmpty()) blocoYB(yb);
}

void TGeradorTX2NFe::adicionarEmailTX2NFe(TNFe& nfe) {
  data::TQuery& dados = Q("Q_DadosNota");
  dados.ParamByName("id_nota")->SetAsInteger(nfe.id_nota);
  dados.Open();
  auto lista = [&](const char* campo) {
    std::string r;
    const rtl::Variant entidade = dados.FieldByName(campo)->Value();
    if (entidade.IsNull()) return r;
    data::TQuery& e = Q("Q_Emails");
    e.ParamByName("ID_ENTIDADE")->SetValue(entidade);
    e.Open();
    for (; !e.Eof(); e.Next()) r += (r.empty() ? "" : ",") + rtl::Trim(e.Fields()[0]->AsString());
    return r;
  };
  const std::string destinatarios = lista("ID_ENTIDADE_DESTINATARIO");
  const std::string transportador = lista("ID_ENTIDADE_TRANSPORTADOR");
  if (!destinatarios.empty()) {
    nfe.NFe.Add("EmailDestinatario=" + destinatarios);
    if (!transportador.empty()) nfe.NFe.Add("EmailCCo=" + transportador);
  } else if (!transportador.empty()) {
    nfe.NFe.Add("EmailDestinatario=" + transportador);
  }
  if (!destinatarios.empty() || !transportador.empty()) {
    nfe.NFe.Add("Assunto=NOTA FISCAL ELETRÔNICA : " + TextoCampo(dados, "NUMERO_DOCUMENTO"));
    nfe.NFe.Add("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
    nfe.NFe.Add("AnexaPDF=1");
  }
}
