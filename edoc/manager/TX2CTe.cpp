#include "edoc/manager/TX2CTe.h"

#include <map>
#include <set>

#include "edoc/manager/TX2NFe.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

#define V2(x) "TO_CHAR(" x ", 'FM999999999990.00')"
#define V4(x) "TO_CHAR(" x ", 'FM99999999990.0000')"
#define DATA_HORA(x) \
  "TO_CHAR(" x ", 'YYYY-MM-DD') || 'T' || TO_CHAR(" x ", 'HH24:MI:SS') || '-03:00'"
#define VERSAO "TRIM(NVL(PN.VERSAO_CTE_MODAL, '4.00'))"
#define NOVA "(" VERSAO " IN ('3.00', '4.00'))"
#define HOMOLOGACAO "(NVL(PN.AMBIENTE_CTE, 2) <> 1)"
#define NORMAL_OU_SUBSTITUTO "C.TIPO_CTE IN (0, 3)"
#define ICMS(cst) "NVL(PN.SIMPLES_NACIONAL_CTE, 0) = 0 AND C.CST_ICMS IN (" cst ")"
// A party's name; in homologation the layout 4.00 puts the sender's, the others a fixed text.
#define NOME_PARTE(nome)                                               \
  "CASE WHEN " HOMOLOGACAO " AND " VERSAO                              \
  " = '4.00' THEN C.REMETENTE_NOME"                                    \
  " WHEN " HOMOLOGACAO                                                 \
  " THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'" \
  " ELSE " nome " END"
#define SE(cond, x) "CASE WHEN " cond " THEN " x " END"

const char* const kTagsCTe =
    "SELECT CASE WHEN " NOVA " THEN " VERSAO " ELSE '2.00' END \"versao_2\",\n"
    "       'CTe' || C.CHAVE_ACESSO \"ID_3\",\n"
    "       SUBSTR(C.CHAVE_ACESSO, 1, 2) \"cUF_5\",\n"
    "       SUBSTR(C.CHAVE_ACESSO, 36, 8) \"cCT_6\",\n"
    "       TO_CHAR(C.CFOP) \"CFOP_7\",\n"
    "       C.NATUREZA_OPERACAO \"natOp_8\",\n"
    "       '57' \"mod_10\",\n"
    "       C.SERIE \"serie_11\",\n"
    "       TO_CHAR(C.NUMERO_DOCUMENTO) \"nCT_12\",\n"
    "       " DATA_HORA("C.DATA_EMISSAO") " \"dhEmi_13\",\n"
    "       '1' \"tpImp_14\",\n"
    "       TO_CHAR(NVL(C.FORMA_EMISSAO, 1)) \"tpEmis_15\",\n"
    "       SUBSTR(C.CHAVE_ACESSO, 44, 1) \"cDV_16\",\n"
    "       TO_CHAR(NVL(PN.AMBIENTE_CTE, 2)) \"tpAmb_17\",\n"
    "       TO_CHAR(NVL(C.TIPO_CTE, 0)) \"tpCTe_18\",\n"
    "       '0' \"procEmi_19\",\n"
    "       '01' \"modal_28\",\n"
    "       TO_CHAR(NVL(C.TIPO_SERVICO, 0)) \"tpServ_29\",\n"
    "       C.UF_INICIO \"UFIni_34\",\n"
    "       C.UF_FIM \"UFFim_35\",\n"
    "       " SE("C.TOMADOR_PAPEL BETWEEN 0 AND 3", "TO_CHAR(C.TOMADOR_PAPEL)") " \"toma_36\",\n"
    "       " SE("C.TOMADOR_PAPEL = 4", "'4'") " \"toma_38\",\n"
    "       " SE("C.TOMADOR_PAPEL = 4", "C.TOMADOR_CNPJ") " \"cnpj_39\",\n"
    "       " SE("C.TOMADOR_PAPEL = 4", "C.TOMADOR_NOME") " \"xNome_42\",\n"
    "       " SE("C.TOMADOR_PAPEL = 4", "C.TOMADOR_ENDERECO") " \"xLgr_45\",\n"
    "       " SE("C.TOMADOR_PAPEL = 4", "C.TOMADOR_CIDADE") " \"xMun_51\",\n"
    "       " SE("C.TOMADOR_PAPEL = 4", "C.TOMADOR_UF") " \"UF_53\",\n"
    "       CASE WHEN NVL(C.PAGADOR_CONTRIBUINTE, 1) = 0 THEN '9'\n"
    "            WHEN UPPER(TRIM(C.PAGADOR_IE)) = 'ISENTO' THEN '2' ELSE '1' END "
    "\"indIEToma_1406\",\n"
    "       " SE("C.CONTINGENCIA_DATA IS NOT NULL", DATA_HORA("C.CONTINGENCIA_DATA")) " \"dhCont_602\",\n"
    "       C.CONTINGENCIA_JUSTIFICATIVA \"xJust_603\",\n"
    "       C.EMITENTE_CNPJ \"CNPJ_80\",\n"
    "       C.EMITENTE_IE \"IE_81\",\n"
    "       C.EMITENTE_NOME \"xNome_82\",\n"
    "       C.EMITENTE_UF \"UF_89\",\n"
    "       C.REMETENTE_CNPJ \"CNPJ_95\",\n"
    "       " NOME_PARTE("C.REMETENTE_NOME") " \"xNome_97\",\n"
    "       C.EXPEDIDOR_CNPJ \"CNPJ_166\",\n"
    "       " SE("TRIM(C.EXPEDIDOR_CNPJ) IS NOT NULL", NOME_PARTE("C.EXPEDIDOR_NOME")) " \"xNome_168\",\n"
    "       C.RECEBEDOR_CNPJ \"CNPJ_183\",\n"
    "       " SE("TRIM(C.RECEBEDOR_CNPJ) IS NOT NULL", NOME_PARTE("C.RECEBEDOR_NOME")) " \"xNome_185\",\n"
    "       C.DESTINATARIO_CNPJ \"CNPJ_200\",\n"
    "       " NOME_PARTE("C.DESTINATARIO_NOME") " \"xNome_202\",\n"
    "       " V2("NVL(C.VALOR_PREST_SERVICO_TOTAL, 0)") " \"vTPrest_227\",\n"
    "       " V2("NVL(C.VALOR_RECEBER, 0)") " \"vRec_228\",\n"
    // ICMS by its tax situation; none in the simplified regime.
    "       " SE(ICMS("'00'"), "C.CST_ICMS") " \"cst_609\",\n"
    "       " SE(ICMS("'00'"), V2("C.BASE_ICMS")) " \"vBC_610\",\n"
    "       " SE(ICMS("'00'"), V2("C.ALIQUOTA_ICMS")) " \"pICMS_611\",\n"
    "       " SE(ICMS("'00'"), V2("C.VALOR_ICMS")) " \"vICMS_612\",\n"
    "       " SE(ICMS("'20'"), "C.CST_ICMS") " \"cst_613\",\n"
    "       " SE(ICMS("'20'"), V2("C.PERCENTUAL_REDUCAO_BC")) " \"pRedBC_614\",\n"
    "       " SE(ICMS("'20'"), V2("C.BASE_ICMS")) " \"vBC_615\",\n"
    "       " SE(ICMS("'20'"), V2("C.ALIQUOTA_ICMS")) " \"pICMS_616\",\n"
    "       " SE(ICMS("'20'"), V2("C.VALOR_ICMS")) " \"vICMS_617\",\n"
    "       " SE(ICMS("'20'"), V2("C.VALOR_ICMS_DESONERADO")) " \"vICMSDeson_522\",\n"
    "       " SE(ICMS("'20'"), "C.CODIGO_BENEFICIO") " \"cBenef_523\",\n"
    "       " SE(ICMS("'40', '41', '45', '51'"), "C.CST_ICMS") " \"cst_618\",\n"
    "       " SE(ICMS("'40', '41', '45', '51'"), V2("C.VALOR_ICMS_DESONERADO")) " \"vICMSDeson_524\",\n"
    "       " SE(ICMS("'40', '41', '45', '51'"), "C.CODIGO_BENEFICIO") " \"cBenef_525\",\n"
    "       " SE(ICMS("'60'"), "C.CST_ICMS") " \"cst_619\",\n"
    "       " SE(ICMS("'60'"), V2("C.BASE_ICMS_ST_RETIDO")) " \"vBCSTRet_620\",\n"
    "       " SE(ICMS("'60'"), V2("C.VALOR_ICMS_ST_RETIDO")) " \"vICMSSTRet_621\",\n"
    "       " SE(ICMS("'60'"), V2("C.ALIQUOTA_ICMS_ST_RETIDO")) " \"pICMSSTRet_622\",\n"
    "       " SE(ICMS("'60'"), V2("C.VALOR_ICMS_DESONERADO")) " \"vICMSDeson_526\",\n"
    "       " SE(ICMS("'60'"), "C.CODIGO_BENEFICIO") " \"cBenef_527\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO = C.EMITENTE_UF", "C.CST_ICMS") " \"cst_624\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO = C.EMITENTE_UF", V2("C.PERCENTUAL_REDUCAO_BC")) " \"pRedBC_625\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO = C.EMITENTE_UF", V2("C.BASE_ICMS")) " \"vBC_626\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO = C.EMITENTE_UF", V2("C.ALIQUOTA_ICMS")) " \"pICMS_627\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO = C.EMITENTE_UF", V2("C.VALOR_ICMS")) " \"vICMS_628\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO = C.EMITENTE_UF", V2("C.VALOR_ICMS_DESONERADO")) " \"vICMSDeson_528\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO = C.EMITENTE_UF", "C.CODIGO_BENEFICIO") " \"cBenef_529\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO <> C.EMITENTE_UF", "C.CST_ICMS") " \"cst_630\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO <> C.EMITENTE_UF", V2("C.PERCENTUAL_REDUCAO_BC")) " \"pRedBCOutraUF_631\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO <> C.EMITENTE_UF", V2("C.BASE_ICMS")) " \"vBCOutraUF_632\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO <> C.EMITENTE_UF", V2("C.ALIQUOTA_ICMS")) " \"pICMSOutraUF_633\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO <> C.EMITENTE_UF", V2("C.VALOR_ICMS")) " \"vICMSOutraUF_634\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO <> C.EMITENTE_UF", V2("C.VALOR_ICMS_DESONERADO")) " \"vICMSDeson_530\",\n"
    "       " SE(ICMS("'90'") " AND C.UF_INICIO <> C.EMITENTE_UF", "C.CODIGO_BENEFICIO") " \"cBenef_531\",\n"
    "       " SE("NVL(PN.SIMPLES_NACIONAL_CTE, 0) = 1", "'1'") " \"indSN_635\",\n"
    // Normal and substitute CT-e: cargo, modal and the invoice of the service.
    "       " SE(NORMAL_OU_SUBSTITUTO, V2("NVL(C.VALOR_CARGA, 0)")) " \"vCarga_671\",\n"
    "       " SE(NORMAL_OU_SUBSTITUTO, "C.PRODUTO_PREDOMINANTE") " \"proPred_271\",\n"
    "       " SE(NORMAL_OU_SUBSTITUTO, "CASE WHEN " NOVA " THEN " VERSAO " ELSE '2.00' END") " \"versaoModal_636\",\n"
    "       " SE(NORMAL_OU_SUBSTITUTO, "TO_CHAR(C.NUMERO_DOCUMENTO)") " \"nfat_637\",\n"
    "       " SE(NORMAL_OU_SUBSTITUTO, V2("NVL(C.VALOR_PREST_SERVICO_TOTAL, 0)")) " \"vOrig_638\",\n"
    "       " SE(NORMAL_OU_SUBSTITUTO, V2("NVL(C.VALOR_PREST_SERVICO_TOTAL, 0)")) " \"vLiq_640\",\n"
    "       " SE(NORMAL_OU_SUBSTITUTO, "C.RNTRC") " \"rntrc_305\",\n"
    // A substitute names the CT-e it replaces and whether the payer changed.
    "       " SE("C.TIPO_CTE = 3", "C.SUBSTITUIDO_CHAVE") " \"chcte_452\",\n"
    "       " SE("C.TIPO_CTE = 3 AND (NVL(C.SUBSTITUIDO_PAPEL, -1) <> NVL(C.TOMADOR_PAPEL, -1)"
            " OR NVL(C.SUBSTITUIDO_PAGADOR, -1) <> NVL(C.ID_ENTIDADE_PAGADOR, -1))", "'1'")
    " \"indAlteraToma_1412\",\n"
    "       " SE("C.TIPO_CTE = 3", "C.CHAVE_NFE_TOMADOR") " \"refNFe_454\",\n"
    // The difference of rates between states, only with a rate at the destination.
    "       " SE("NVL(C.ALIQUOTA_ICMS_UF_FIM, 0) > 0", V2("NVL(C.BASE_ICMS, 0)")) " \"vBCUFFim_676\",\n"
    "       " SE("NVL(C.ALIQUOTA_ICMS_UF_FIM, 0) > 0", V2("NVL(C.ALIQUOTA_FCP_UF_FIM, 0)")) " \"pFCPUFFim_677\",\n"
    "       " SE("NVL(C.ALIQUOTA_ICMS_UF_FIM, 0) > 0", V2("C.ALIQUOTA_ICMS_UF_FIM")) " \"pICMSUFFim_678\",\n"
    "       " SE("NVL(C.ALIQUOTA_ICMS_UF_FIM, 0) > 0", V2("NVL(C.ALIQUOTA_ICMS_INTER, 0)")) " \"pICMSInter_679\",\n"
    "       " SE("NVL(C.ALIQUOTA_ICMS_UF_FIM, 0) > 0", V2("NVL(C.VALOR_ICMS_UF_FIM, 0)")) " \"vICMSUFFim_681\",\n"
    "       " SE("NVL(C.ALIQUOTA_ICMS_UF_FIM, 0) > 0", V2("NVL(C.VALOR_ICMS_UF_INICIO, 0)")) " \"vICMSUFIni_682\",\n"
    "       " SE("NVL(C.ALIQUOTA_ICMS_UF_FIM, 0) > 0", V2("NVL(C.VALOR_FCP_UF_FIM, 0)")) " \"vFCPUFFim_683\",\n"
    // The technical responsible; its code's hash only with the switch on.
    "       PN.RESP_TECNICO_CNPJ \"CNPJ_471\",\n"
    "       PN.RESP_TECNICO_CONTATO \"xContato_472\",\n"
    "       PN.RESP_TECNICO_EMAIL \"email_473\",\n"
    "       PN.RESP_TECNICO_FONE \"fone_474\",\n"
    "       " SE("NVL(PN.ENVIA_HASH_RESP_TECNICO, 0) = 1", "PN.ID_CSRT_RESP_TECNICO") " \"idCSRT_475\",\n"
    "       " SE("NVL(PN.ENVIA_HASH_RESP_TECNICO, 0) = 1", "SUBSTR(:hashCSRT, 1, 28)") " \"hashCSRT_476\",\n"
    "       C.ID_CTE\n"
    "  FROM ZELTA_FIS.V_CTE C\n"
    "  LEFT JOIN ZELTA_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    " WHERE C.ID_CTE = :id_cte";

// The CT-e with its company's parameters, for the blocks' conditions.
const char* const kDadosCTe =
    "SELECT C.TIPO_CTE, C.TIPO_SERVICO, " VERSAO
    " VERSAO,\n"
    "       NVL(PN.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH, PN.CSRT_RESP_TECNICO\n"
    "  FROM ZELTA_FIS.CTE C\n"
    "  LEFT JOIN ZELTA_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    " WHERE C.ID_CTE = :id_cte";

#define RETIRA                              \
  "(D.MODELO <> '55' AND NOT " NOVA         \
  " AND D.ID_ENTIDADE_RETIRADA IS NOT NULL" \
  " AND D.ID_ENTIDADE_RETIRADA <> NVL(CT.ID_REMETENTE, 0))"

const char* const kInfNFe =
    "SELECT CASE WHEN D.MODELO = '55' THEN D.CHAVE_NFE END \"chave_156\",\n"
    "       CASE WHEN D.MODELO = '55' THEN D.PIN END \"pin_157\",\n"
    "       CASE WHEN D.MODELO <> '55' THEN LPAD(D.MODELO, 2, '0') END \"mod_605\",\n"
    "       CASE WHEN D.MODELO <> '55' THEN D.SERIE END \"serie_606\",\n"
    "       CASE WHEN D.MODELO <> '55' THEN D.NUMERO END \"nDoc_607\",\n"
    "       CASE WHEN D.MODELO <> '55' THEN TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') END \"dEmi_608\",\n"
    "       CASE WHEN D.MODELO <> '55' THEN " V2("NVL(D.VALOR_BC_ICMS, 0)") " END \"vBC_609\",\n"
    "       CASE WHEN D.MODELO <> '55' THEN " V2("NVL(D.VALOR_ICMS, 0)") " END \"vICMS_610\",\n"
    "       CASE WHEN D.MODELO <> '55' THEN " V2("NVL(D.VALOR_BC_ST, 0)") " END \"vBCST_611\",\n"
    "       CASE WHEN D.MODELO <> '55' THEN " V2("NVL(D.VALOR_ST, 0)") " END \"vST_612\",\n"
    "       CASE WHEN D.MODELO <> '55' THEN " V2("NVL(D.VALOR_PRODUTOS, 0)") " END \"vProd_613\",\n"
    "       CASE WHEN D.MODELO <> '55' THEN " V2("NVL(D.VALOR_NOTA, 0)") " END \"vNF_614\",\n"
    "       CASE WHEN D.MODELO <> '55' THEN TO_CHAR(D.CFOP) END \"nCFOP_615\",\n"
    // A pick-up place other than the sender's; the layouts 3.00 and 4.00 have no such group.
    "       " SE(RETIRA " AND LENGTH(RT.CPF_CNPJ) = 14", "RT.CPF_CNPJ") " \"CNPJ_145\",\n"
    "       " SE(RETIRA " AND LENGTH(RT.CPF_CNPJ) = 11", "RT.CPF_CNPJ") " \"CPF_146\",\n"
    "       " SE(RETIRA, "SUBSTR(RT.NOME, 1, 60)") " \"xNome_147\",\n"
    "       " SE(RETIRA, "SUBSTR(RT.ENDERECO, 1, 255)") " \"xLgr_148\",\n"
    "       " SE(RETIRA, "NVL(RT.NUMERO, 'S/N')") " \"nro_149\",\n"
    "       " SE(RETIRA, "RT.BAIRRO") " \"xBairro_151\",\n"
    "       " SE(RETIRA, "TO_CHAR(RT.CODIGO_MUNICIPIO)") " \"cMun_152\",\n"
    "       " SE(RETIRA, "RT.CIDADE") " \"xMun_153\",\n"
    "       " SE(RETIRA, "RT.UF") " \"UF_154\",\n"
    "       D.ID_CTE_DOCUMENTO\n"
    "  FROM ZELTA_FIS.CTE_DOCUMENTO D\n"
    "  JOIN ZELTA_FIS.CTE CT ON CT.ID_CTE = D.ID_CTE\n"
    "  LEFT JOIN ZELTA_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = CT.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE RT ON RT.ID_ENTIDADE = D.ID_ENTIDADE_RETIRADA\n"
    " WHERE D.ID_CTE = :id_cte AND D.MODELO IN ('1', '01', '4', '04', '55')\n"
    " ORDER BY D.ID_CTE_DOCUMENTO";

const char* const kInfOutros =
    "SELECT LPAD(D.MODELO, 2, '0') \"tpDoc_159\",\n"
    "       CASE WHEN D.MODELO = '99' THEN 'Outros' END \"descOutros_160\",\n"
    "       D.NUMERO \"nDoc_161\",\n"
    "       TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') \"dEmi_162\",\n"
    "       " V2("NVL(D.VALOR_NOTA, 0)") " \"vDocFisc_163\",\n"
    "       TO_CHAR(D.DATA_PREVISTA, 'YYYY-MM-DD') \"dPrev_801\",\n"
    "       D.ID_CTE_DOCUMENTO\n"
    "  FROM ZELTA_FIS.CTE_DOCUMENTO D\n"
    " WHERE D.ID_CTE = :id_cte AND D.MODELO IN ('0', '00', '10', '99')\n"
    " ORDER BY D.ID_CTE_DOCUMENTO";

const char* const kCompPrest =
    "SELECT SUBSTR(P.NOME, 1, 15) \"xNome_231\", " V2("NVL(P.VALOR, 0)") " \"vComp_232\",\n"
    "       P.ID_CTE_COMPONENTE\n"
    "  FROM ZELTA_FIS.CTE_COMPONENTE P WHERE P.ID_CTE = :id_cte ORDER BY P.ID_CTE_COMPONENTE";

const char* const kComplementoCompPrest =
    "SELECT SUBSTR(P.NOME, 1, 15) \"xNome_471\", " V2("NVL(P.VALOR, 0)") " \"vComp_472\",\n"
    "       P.ID_CTE_COMPONENTE\n"
    "  FROM ZELTA_FIS.CTE_COMPONENTE P WHERE P.ID_CTE = :id_cte ORDER BY P.ID_CTE_COMPONENTE";

const char* const kCarga =
    "SELECT Q.UNIDADE \"cUnid_274\", Q.TIPO_MEDIDA \"tpMed_275\",\n"
    "       " V4("NVL(Q.QUANTIDADE, 0)") " \"qCarga_276\", Q.ID_CTE_CARGA\n"
    "  FROM ZELTA_FIS.CTE_CARGA Q WHERE Q.ID_CTE = :id_cte ORDER BY Q.ID_CTE_CARGA";

const char* const kSeguro =
    "SELECT TO_CHAR(S.RESPONSAVEL_SEGURO) \"respSeg_299\", G.NOME \"xSeg_300\",\n"
    "       S.NUMERO_APOLICE \"nApol_301\",\n"
    "       CASE WHEN C.TIPO_CTE = 0 THEN S.NUMERO_AVERBACAO END \"nAver_302\",\n"
    "       CASE WHEN NVL(S.VALOR_CARGA, 0) <> 0 THEN " V2("S.VALOR_CARGA") " END \"vCarga_675\",\n"
    "       S.ID_CTE_SEGURO\n"
    "  FROM ZELTA_FIS.CTE_SEGURO S\n"
    "  JOIN ZELTA_FIS.CTE C ON C.ID_CTE = S.ID_CTE\n"
    "  LEFT JOIN ZELTA_FIS.SEGURADORA G ON G.ID_SEGURADORA = S.ID_SEGURADORA\n"
    " WHERE S.ID_CTE = :id_cte ORDER BY S.ID_CTE_SEGURO";

const char* const kDocAnteriorEmissor =
    "SELECT A.CNPJ_EMISSOR \"CNPJ_284\", A.IE_EMISSOR \"IE_286\", A.UF_EMISSOR \"UF_287\",\n"
    "       A.NOME_EMISSOR \"xNome_288\", A.ID_CTE_DOC_ANTERIOR\n"
    "  FROM ZELTA_FIS.CTE_DOC_ANTERIOR A\n"
    " WHERE A.ID_CTE = :id_cte\n"
    "   AND A.ID_CTE_DOC_ANTERIOR = (SELECT MIN(B.ID_CTE_DOC_ANTERIOR)\n"
    "                                  FROM ZELTA_FIS.CTE_DOC_ANTERIOR B WHERE B.ID_CTE = :id_cte)";

const char* const kDocAnterior =
    "SELECT A.CHAVE_CTE \"chCTe_1410\", A.ID_CTE_DOC_ANTERIOR\n"
    "  FROM ZELTA_FIS.CTE_DOC_ANTERIOR A\n"
    " WHERE A.ID_CTE = :id_cte AND A.CHAVE_CTE IS NOT NULL ORDER BY A.ID_CTE_DOC_ANTERIOR";

const char* const kMultimodal =
    "SELECT M.CHAVE_CTE \"ChCTeMultimodal_1415\", M.ID_CTE_MULTIMODAL\n"
    "  FROM ZELTA_FIS.CTE_MULTIMODAL M WHERE M.ID_CTE = :id_cte ORDER BY M.ID_CTE_MULTIMODAL";

const char* const kComplemento =
    "SELECT CASE WHEN SUBSTR(" VERSAO
    ", 1, 1) < '4' THEN C.COMPLEMENTADO_CHAVE END \"chave_467\",\n"
    "       CASE WHEN SUBSTR(" VERSAO
    ", 1, 1) >= '4' THEN C.COMPLEMENTADO_CHAVE END \"chCTE_1414\",\n"
    "       C.ID_CTE\n"
    "  FROM ZELTA_FIS.V_CTE C\n"
    "  LEFT JOIN ZELTA_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    " WHERE C.ID_CTE = :id_cte";

const char* const kValePedagio =
    "SELECT LPAD(V.CNPJ_FORNECEDOR, 14, '0') \"CNPJForn_1002\", V.NUMERO_COMPRA \"nCompra_1003\",\n"
    "       LPAD(V.CNPJ_PAGADOR, 14, '0') \"CNPJPg_1004\", V.ID_CTE_VALE_PEDAGIO\n"
    "  FROM ZELTA_FIS.CTE_VALE_PEDAGIO V WHERE V.ID_CTE = :id_cte ORDER BY V.ID_CTE_VALE_PEDAGIO";

// Vehicles: a veic block in the older layouts, an observation of the plate in 3.00 and 4.00.
#define VEIC(x) "CASE WHEN NOT " NOVA " THEN " x " END"
// At most four vehicles, the tractor first: the layout holds no more.
const char* const kVeiculos =
    "SELECT * FROM (\n"
    "SELECT " SE(NOVA, "'PLACA'") " \"xCampo_89\",\n"
    "       " SE(NOVA, "V.PLACA") " \"xTexto_90\",\n"
    "       " VEIC("V.CODIGO_INTERNO") " \"cInt_332\",\n"
    "       " VEIC("LPAD(V.RENAVAM, 9, '0')") " \"renavam_333\",\n"
    "       " VEIC("V.PLACA") " \"placa_334\",\n"
    "       " VEIC("TO_CHAR(V.TARA)") " \"tara_335\",\n"
    "       " VEIC("TO_CHAR(V.CAPACIDADE_KG)") " \"capKG_336\",\n"
    "       " VEIC("TO_CHAR(V.CAPACIDADE_M3)") " \"capM3_337\",\n"
    "       " VEIC("V.TIPO_PROPRIEDADE") " \"tpProp_338\",\n"
    "       " VEIC("CASE WHEN V.TIPO_RODADO = '00' THEN '1' ELSE '0' END") " \"tpVeic_339\",\n"
    "       " VEIC("V.TIPO_RODADO") " \"tpRod_340\",\n"
    "       " VEIC("V.TIPO_CARROCERIA") " \"tpCar_341\",\n"
    "       " VEIC("V.UF") " \"uf_342\",\n"
    "       " VEIC("V.PROPRIETARIO_CPF") " \"CPF_344\",\n"
    "       " VEIC("V.PROPRIETARIO_CNPJ") " \"CNPJ_345\",\n"
    "       " VEIC("V.PROPRIETARIO_RNTRC") " \"RNTRC_346\",\n"
    "       " VEIC("V.PROPRIETARIO_NOME") " \"xNome_347\",\n"
    "       " VEIC("V.PROPRIETARIO_IE") " \"IE_348\",\n"
    "       " VEIC("V.PROPRIETARIO_UF") " \"UF_349\",\n"
    "       " VEIC("V.PROPRIETARIO_TIPO") " \"tpProp_350\",\n"
    "       V.ID_CTE_VEICULO\n"
    "  FROM ZELTA_FIS.CTE_VEICULO V\n"
    "  JOIN ZELTA_FIS.CTE C ON C.ID_CTE = V.ID_CTE\n"
    "  LEFT JOIN ZELTA_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    " WHERE V.ID_CTE = :id_cte\n"
    " ORDER BY CASE WHEN V.TIPO_RODADO = '00' THEN 1 ELSE 0 END DESC, V.ID_CTE_VEICULO)\n"
    " WHERE ROWNUM <= 4";

const char* const kMotoristas =
    "SELECT " SE(NOVA, "'MOTORISTA'") " \"xCampo_89\",\n"
    "       " SE(NOVA, "M.NOME") " \"xTexto_90\",\n"
    "       " VEIC("M.NOME") " \"xNome_354\",\n"
    "       " VEIC("LPAD(M.CPF, 11, '0')") " \"CPF_355\",\n"
    "       M.ID_CTE_MOTORISTA\n"
    "  FROM ZELTA_FIS.CTE_MOTORISTA M\n"
    "  JOIN ZELTA_FIS.CTE C ON C.ID_CTE = M.ID_CTE\n"
    "  LEFT JOIN ZELTA_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    " WHERE M.ID_CTE = :id_cte ORDER BY M.ID_CTE_MOTORISTA";

// The payer by its role with its billing addresses (one row without address when it has none).
const char* const kEnvEmail =
    "SELECT CASE C.TOMADOR_PAPEL WHEN 0 THEN 'Remetente' WHEN 1 THEN 'Expedidor'\n"
    "            WHEN 2 THEN 'Recebedor' WHEN 3 THEN 'Destinatario' ELSE 'Tomador' END ENTIDADE,\n"
    "       E.ID_ENTIDADE, E.NOME, M.EMAIL\n"
    "  FROM ZELTA_FIS.V_CTE C\n"
    "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE_PAGADOR\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = E.ID_ENTIDADE AND M.TIPO_MAIL = "
    "'FA'\n"
    " WHERE C.ID_CTE = :id_cte\n"
    " ORDER BY M.ID_ENTIDADE_EMAIL";

const char* const kValidaTags =
    "SELECT C.CST_ICMS, C.BASE_ICMS, C.ALIQUOTA_ICMS, C.VALOR_ICMS, C.PERCENTUAL_REDUCAO_BC,\n"
    "       C.BASE_ICMS_ST_RETIDO, C.VALOR_ICMS_ST_RETIDO, C.ALIQUOTA_ICMS_ST_RETIDO,\n"
    "       V.ID_CTE_VEICULO, V.CAPACIDADE_KG, V.UF, V.PROPRIETARIO_UF\n"
    "  FROM ZELTA_FIS.CTE C\n"
    "  LEFT JOIN ZELTA_FIS.CTE_VEICULO V ON V.ID_CTE = C.ID_CTE\n"
    " WHERE C.ID_CTE = :id_cte ORDER BY V.ID_CTE_VEICULO";

std::string Texto(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

bool Nulo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return !f || f->IsNull() || rtl::Trim(f->AsString()).empty();
}

const std::set<std::string>& Estados() {
  static const std::set<std::string> ufs = {
      "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
      "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO", "EX"};
  return ufs;
}

}  // namespace

struct TGeradorTX2CTe::TConsultas {
  std::map<std::string, std::unique_ptr<data::TQuery>> q;
};

TGeradorTX2CTe::TGeradorTX2CTe(data::TDatabase& db) : db_(db), q_(std::make_unique<TConsultas>()) {
  const std::pair<const char*, const char*> textos[] = {
      {"Q_TagsCTe", kTagsCTe},
      {"Q_DadosCTe", kDadosCTe},
      {"Q_TagsCTeInfNFe", kInfNFe},
      {"Q_TagsCTeInfOutros", kInfOutros},
      {"Q_TagsCTeCompPrest", kCompPrest},
      {"Q_TagsCTeCarga", kCarga},
      {"Q_TagsCTeSeguro", kSeguro},
      {"Q_CTeDocAnteeriorEmissor", kDocAnteriorEmissor},
      {"Q_CteDocAnterior", kDocAnterior},
      {"Q_TagsCTeDocMultimodal", kMultimodal},
      {"Q_TagsCTeComplemento", kComplemento},
      {"Q_TagsCTeComplementoCompPrest", kComplementoCompPrest},
      {"Q_TagsCTeValePedagio", kValePedagio},
      {"Q_TagsCTeVeiculos", kVeiculos},
      {"Q_TagsCTeMotoristas", kMotoristas},
      {"Q_EnvEmail", kEnvEmail},
      {"Q_ValidaTagsCTe", kValidaTags},
  };
  for (const auto& [nome, sql] : textos) {
    auto q = std::make_unique<data::TQuery>(&db_);
    q->SetSQLText(sql);
    q_->q[nome] = std::move(q);
  }
}

TGeradorTX2CTe::~TGeradorTX2CTe() = default;

data::TQuery& TGeradorTX2CTe::Q(const char* nome) {
  data::TQuery& q = *q_->q.at(nome);
  q.Close();
  return q;
}

void TGeradorTX2CTe::Bloco(TCTe& cte, const char* grupo, data::TQuery& q) {
  for (q.First(); !q.Eof(); q.Next()) {
    // A row that carries an observation field is an observation, whatever the query.
    const std::string g = Nulo(q, "xCampo_89") ? grupo : "ObsCont";
    cte.CTe.Add("incluir" + g);
    adicionarCamposTX2(cte.CTe, q);
    cte.CTe.Add("salvar" + g);
  }
}

void TGeradorTX2CTe::gerarTX2CTe(TCTe& cte) {
  gerarCTe(cte);
  adicionarEmailTX2CTe(cte);
}

void TGeradorTX2CTe::gerarCTe(TCTe& cte) {
  cte.CTe.Clear();
  data::TQuery& dados = Q("Q_DadosCTe");
  dados.ParamByName("id_cte")->SetAsInteger(cte.id_cte);
  dados.Open();
  const int tipo = static_cast<int>(dados.FieldByName("TIPO_CTE")->AsInteger());
  const int servico = static_cast<int>(dados.FieldByName("TIPO_SERVICO")->AsInteger());
  const std::string versao = Texto(dados, "VERSAO");
  const bool nova = versao == "3.00" || versao == "4.00";
  const bool normalOuSubstituto = tipo == 0 || tipo == 3;
  const bool comDocumentos = servico != 3 && servico != 4;
  const std::string hash = dados.FieldByName("ENVIA_HASH")->AsInteger() == 1
                               ? hashCSRT(Texto(dados, "CSRT_RESP_TECNICO"), cte.chave_acesso)
                               : std::string();

  data::TQuery& tags = Q("Q_TagsCTe");
  tags.ParamByName("id_cte")->SetAsInteger(cte.id_cte);
  tags.ParamByName("hashCSRT")->SetAsString(hash);
  tags.Open();
  cte.chave_acesso = rtl::Trim(rtl::Copy(Texto(tags, "ID_3"), 4, 44));
  if (cte.chave_acesso.empty())
    throw rtl::Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  Bloco(cte, "CTe", tags);

  auto abre = [&](const char* nome) -> data::TQuery& {
    data::TQuery& q = Q(nome);
    q.ParamByName("id_cte")->SetAsInteger(cte.id_cte);
    q.Open();
    return q;
  };
  if (tipo != 1 && tipo != 2 && comDocumentos) {
    data::TQuery& q = abre("Q_TagsCTeInfNFe");
    for (q.First(); !q.Eof(); q.Next()) {
      const std::string g = Nulo(q, "mod_605") ? "InfNFe" : "InfNF";
      cte.CTe.Add("incluir" + g);
      adicionarCamposTX2(cte.CTe, q);
      cte.CTe.Add("salvar" + g);
    }
  }
  if (tipo != 1 && comDocumentos) Bloco(cte, "InfOutros", abre("Q_TagsCTeInfOutros"));
  if (tipo != 1) Bloco(cte, "Comp", abre("Q_TagsCTeCompPrest"));
  if (normalOuSubstituto) Bloco(cte, "infQ", abre("Q_TagsCTeCarga"));
  if (normalOuSubstituto && !nova) Bloco(cte, "seg", abre("Q_TagsCTeSeguro"));
  if (comDocumentos) {
    data::TQuery& emissor = abre("Q_CTeDocAnteeriorEmissor");
    if (!emissor.IsEmpty()) {
      cte.CTe.Add("incluiremiDocAnt");
      adicionarCamposTX2(cte.CTe, emissor);
      Bloco(cte, "idDocAntEle", abre("Q_CteDocAnterior"));
      cte.CTe.Add("salvaremiDocAnt");
    }
  }
  if (servico == 4) Bloco(cte, "infCTeMultimodal", abre("Q_TagsCTeDocMultimodal"));
  if (tipo == 1) {
    data::TQuery& comp = abre("Q_TagsCTeComplemento");
    for (comp.First(); !comp.Eof(); comp.Next()) {
      cte.CTe.Add("incluirinfCTeComp");
      adicionarCamposTX2(cte.CTe, comp);
      cte.CTe.Add("salvarinfCTeComp");
      if (comp.FieldByName("ID_CTE")->AsInteger() > 0)
        Bloco(cte, "compComp", abre("Q_TagsCTeComplementoCompPrest"));
    }
  }
  if (normalOuSubstituto && !nova) Bloco(cte, "valePed", abre("Q_TagsCTeValePedagio"));
  if (normalOuSubstituto) {
    Bloco(cte, "veic", abre("Q_TagsCTeVeiculos"));
    Bloco(cte, "moto", abre("Q_TagsCTeMotoristas"));
  }
}

void TGeradorTX2CTe::adicionarEmailTX2CTe(TCTe& cte) {
  data::TQuery& q = Q("Q_EnvEmail");
  q.ParamByName("id_cte")->SetAsInteger(cte.id_cte);
  q.Open();
  std::string emails;
  for (q.First(); !q.Eof(); q.Next()) {
    const std::string email = rtl::Trim(Texto(q, "EMAIL"));
    if (!email.empty()) {
      emails += (emails.empty() ? "" : ",") + email;
      continue;
    }
    if (!Log) continue;
    Log("Email não enviado ao " + Texto(q, "ENTIDADE"), vcl::clRed);
    Log("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"", vcl::clRed);
    Log(Texto(q, "ENTIDADE") + ": " + Texto(q, "ID_ENTIDADE") + " - " + Texto(q, "NOME"),
        vcl::clRed);
  }
  cte.CTe.Add("emaildestinatario=" + emails);
}

bool TGeradorTX2CTe::validarTagsCTe(const std::string& texto, double idCte) {
  data::TQuery& q = Q("Q_ValidaTagsCTe");
  q.ParamByName("id_cte")->SetAsFloat(idCte);
  q.Open();
  bool valido = true;
  auto falha = [&](const std::string& frase) {
    valido = false;
    if (Log) Log(frase, vcl::clRed);
  };
  const std::string tag = "ERRO TAG CTe " + texto;
  if (q.IsEmpty() || Nulo(q, "ID_CTE_VEICULO")) {
    falha("ERRO CTE: " + texto + ". É necessário informar um veículo.");
  } else {
    for (q.First(); !q.Eof(); q.Next()) {
      if (Texto(q, "CAPACIDADE_KG").size() > 6)
        falha(tag + ": a capacidade do veículo em KG deve ter no máximo 6 dígitos.");
      if (!Estados().count(rtl::UpperCase(rtl::Trim(Texto(q, "UF")))))
        falha(tag + ": a UF da placa do veículo é inválida.");
      if (!Nulo(q, "PROPRIETARIO_UF") &&
          !Estados().count(rtl::UpperCase(rtl::Trim(Texto(q, "PROPRIETARIO_UF")))))
        falha(tag + ": a UF do proprietário do veículo é inválida.");
    }
    q.First();
  }
  const std::string cst = rtl::Trim(Texto(q, "CST_ICMS"));
  if (cst == "00" || cst == "20") {
    if (Nulo(q, "BASE_ICMS")) falha(tag + ": informe a base de cálculo do ICMS.");
    if (Nulo(q, "ALIQUOTA_ICMS")) falha(tag + ": informe a alíquota do ICMS.");
    if (Nulo(q, "VALOR_ICMS")) falha(tag + ": informe o valor do ICMS.");
    if (cst == "20" && (Nulo(q, "PERCENTUAL_REDUCAO_BC") ||
                        q.FieldByName("PERCENTUAL_REDUCAO_BC")->AsFloat() == 0))
      falha(tag + ": informe o percentual de redução da base de cálculo do ICMS.");
  } else if (cst == "60") {
    if (Nulo(q, "BASE_ICMS_ST_RETIDO")) falha(tag + ": informe a base do ICMS ST retido.");
    if (Nulo(q, "VALOR_ICMS_ST_RETIDO")) falha(tag + ": informe o valor do ICMS ST retido.");
    if (Nulo(q, "ALIQUOTA_ICMS_ST_RETIDO")) falha(tag + ": informe a alíquota do ICMS ST retido.");
  }
  return valido;
}
