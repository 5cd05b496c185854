// TF_eDoc: a point-of-sale coupon as the kit's text layout, for either document it can become
// (the NFC-e, model 65, or the NF-e, model 55): header and totals, one block per item with its
// tax groups by CST, the payments (YA) with change, card operator and brand, the intermediary
// (YB), the printer and e-mail lines. Coupon SQL runs on the point-of-sale connection; the
// order category's intermediary and the server date come from the shared session.
#include <string>

#include "edoc/manager/TX2NFe.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

// clang-format off
#define FV(x, casas) "ZELTA_PDV.FORMAT_VALOR_NFCE(" x ", " casas ")"
#define DIG(x) "ZELTA_PDV.SO_NUMERO(" x ")"
#define NFCE "(:PTIPO_ENVIO = 'NFCE')"
#define NOVO "(NVL(:PVERSAO_XML_NFE, ' ') IN ('3.10', '4.00'))"
#define NFCE_OU_NOVO "(" NFCE " OR " NOVO ")"
#define CONSUMIDOR_ZERO "(NVL(C.CPF, ' ') = '00000000000')"
#define NAO_ZERO "(NVL(C.CPF, ' ') <> '00000000000')"
#define TEM_PROPRIEDADE "(PR.ID_PROPRIEDADE_RURAL IS NOT NULL)"
// Digits left-padded to 12 (a longer number cut to its first 12), then characters 2 to 12.
#define FONE(x) "SUBSTR(LPAD(SUBSTR(" DIG(x) ", 1, 12), 12, '0'), 2, 11)"
#define NOTA_VIGENTE(codigo, versao) \
  "(ZELTA_PDV.DataVigenciaNotaTecnica('" codigo "', :EMPRESA, :MODELO_DOC, " versao \
  ", :AMBIENTE) <= TRUNC(SYSDATE))"
#define IE_DESTINATARIO DIG("NVL(C.INSCRICAO_ESTADUAL, CLI.INSCRICAO_ESTADUAL)")
#define SOMA_ITENS(x) "NVL((SELECT SUM(NVL(" x ", 0)) FROM ZELTA_PDV.CUPOM_ITEM I" \
  " WHERE I.ID_CUPOM = C.ID_CUPOM), 0)"

// The nature of operation whose items add up to the most (the lowest code on a tie).
#define NATUREZA_ITENS \
  "(SELECT I.CODIGO_NATUREZA_OPERACAO CODIGO, SUM(NVL(I.VALOR_TOTAL, 0)) TOTAL" \
  "   FROM ZELTA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = :P_ID_CUPOM" \
  "  GROUP BY I.CODIGO_NATUREZA_OPERACAO)"

const char* const kTagsNFCe =
    "SELECT CASE WHEN " NFCE " THEN 'NFCE' ELSE 'NFE' END || C.CHAVE_ACESSO \"ID_A03\",\n"
    "       CASE WHEN " NFCE " THEN P.VERSAO_XML_NFCE ELSE P.VERSAO_XML END \"VERSAO_A02\",\n"
    "       SUBSTR(TO_CHAR(CID.CODIGO_IBGE), 1, 2) \"CUF_B02\",\n"
    "       CASE WHEN TRIM(C.SENHA_CHAVE_ACESSO) IS NULL THEN TO_CHAR(C.ID_CUPOM)\n"
    "            ELSE C.SENHA_CHAVE_ACESSO END \"CNF_B03\",\n"
    "       (SELECT SUBSTR(TO_CHAR(N.CODIGO_NATUREZA_OPERACAO) || ' ' || N.DESCRICAO, 1, 60)\n"
    "          FROM ZELTA_PDV.NATUREZA_OPERACAO N\n"
    "         WHERE N.CODIGO_NATUREZA_OPERACAO =\n"
    "               (SELECT MIN(T.CODIGO) FROM " NATUREZA_ITENS " T\n"
    "                 WHERE T.TOTAL = (SELECT MAX(T2.TOTAL) FROM " NATUREZA_ITENS " T2)))"
    " \"NATOP_B04\",\n"
    "       CASE WHEN NVL(:PVERSAO_XML_NFE, ' ') = '3.10'\n"
    "            THEN ZELTA_PDV.RETORNA_FORMA_PGTO_NFCE(C.ID_CUPOM) END \"INDPAG_B05\",\n"
    "       C.CODIGO_MODELO_DOCUMENTO \"MOD_B06\",\n"
    "       CASE WHEN " NFCE " THEN C.SERIE ELSE C.SERIE_NFE END \"SERIE_B07\",\n"
    "       TO_CHAR(CASE WHEN " NFCE " THEN C.NUMERO_CUPOM ELSE C.NUMERO_DOCUMENTO END)"
    " \"NNF_B08\",\n"
    "       CASE WHEN " NFCE_OU_NOVO " THEN ZELTA_PDV.FORMAT_DATE_NFCE(C.DATA_EMISSAO) END"
    " \"DHEMI_B09\",\n"
    "       CASE WHEN NOT " NFCE_OU_NOVO "\n"
    "            THEN TO_CHAR(C.DATA_EMISSAO, 'YYYY-MM-DD') || 'T' ||\n"
    "                 TO_CHAR(C.DATA_EMISSAO, 'HH24:MI:SS') END \"DEMI_B09\",\n"
    "       '1' \"TPNF_B11\",\n"
    "       CASE WHEN " NFCE_OU_NOVO " THEN '1' END \"IDDEST_B11A\",\n"
    "       TO_CHAR(CID.CODIGO_IBGE) \"CMUNFG_B12\",\n"
    "       CASE WHEN " NFCE " THEN '4' ELSE '1' END \"TPIMP_B21\",\n"
    "       TO_CHAR(C.TIPO_EMISSAO_NFCE) \"TPEMIS_B22\",\n"
    "       SUBSTR(C.CHAVE_ACESSO, 44, 1) \"CDV_B23\",\n"
    "       TO_CHAR(P.IDENTIFICACAO_AMBIENTE_NFCE) \"TPAMB_B24\",\n"
    "       '1' \"FINNFE_B25\",\n"
    "       CASE WHEN " NFCE_OU_NOVO " THEN '1' END \"INDFINAL_B25A\",\n"
    "       CASE WHEN " NFCE_OU_NOVO " THEN '1' END \"INDPRES_B25B\",\n"
    "       CASE WHEN " NFCE_OU_NOVO " AND " NOTA_VIGENTE("2020.006", "1.1") "\n"
    "            THEN TO_CHAR(NVL(CATP.UTILIZA_INTERMEDIADOR, 0)) END \"INDINTERMED_B25C\",\n"
    "       '0' \"PROCEMI_B26\",\n"
    "       '0' \"VERPROC_B27\",\n"
    "       LPAD(" DIG("E.CGC") ", 14, '0') \"CNPJ_C02\",\n"
    "       E.RAZAO_SOCIAL \"XNOME_C03\",\n"
    "       E.NOME_FANTASIA \"XFANT_C04\",\n"
    "       TRIM(E.ENDERECO) \"XLGR_C06\",\n"
    "       NVL(TRIM(E.NUMERO), 'SN') \"NRO_C07\",\n"
    "       TRIM(E.BAIRRO) \"XBAIRRO_C09\",\n"
    "       TO_CHAR(CID.CODIGO_IBGE) \"CMUN_C10\",\n"
    "       TRIM(E.CIDADE) \"XMUN_C11\",\n"
    "       E.UF \"UF_C12\",\n"
    "       REPLACE(E.CEP, '-', '') \"CEP_C13\",\n"
    "       '1058' \"CPAIS_C14\",\n"
    "       'BRASIL' \"XPAIS_C15\",\n"
    "       " FONE("E.FONE") " \"FONE_C16\",\n"
    "       " DIG("E.INSCRICAO_ESTADUAL") " \"IE_C17\",\n"
    "       TO_CHAR(E.REGIME_TRIBUTARIO) \"CRT_C21\",\n"
    "       CASE WHEN " TEM_PROPRIEDADE " AND PR.CPF_CNPJ IS NOT NULL\n"
    "            THEN CASE WHEN C.CPF IS NOT NULL THEN " DIG("PR.CPF_CNPJ") " END\n"
    "            WHEN C.CPF IS NULL OR " CONSUMIDOR_ZERO " THEN NULL\n"
    "            WHEN LENGTH(C.CPF) = 14 AND NVL(CLI.UF, ' ') <> 'EX' THEN C.CPF END \"CNPJ_E02\",\n"
    "       CASE WHEN " TEM_PROPRIEDADE " AND PR.CPF_CNPJ IS NOT NULL THEN NULL\n"
    "            WHEN C.CPF IS NULL OR " CONSUMIDOR_ZERO " THEN NULL\n"
    "            WHEN LENGTH(C.CPF) < 14 AND NVL(CLI.UF, ' ') <> 'EX' THEN C.CPF END \"CPF_E03\",\n"
    "       CASE WHEN " CONSUMIDOR_ZERO " THEN NULL\n"
    "            WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2\n"
    "            THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'\n"
    "            ELSE CLI.RAZAO_SOCIAL END \"XNOME_E04\",\n"
    "       CASE WHEN " NAO_ZERO " THEN CASE WHEN " TEM_PROPRIEDADE " THEN TRIM(PR.ENDERECO)\n"
    "            ELSE TRIM(CLI.ENDERECO) END END \"XLGR_E06\",\n"
    "       CASE WHEN " NAO_ZERO " THEN NVL(CASE WHEN " TEM_PROPRIEDADE " THEN TRIM(PR.NUMERO)\n"
    "            ELSE TRIM(CLI.NUMERO) END, 'S/N') END \"NRO_E07\",\n"
    "       CASE WHEN " NAO_ZERO " THEN CASE WHEN " TEM_PROPRIEDADE " THEN PR.BAIRRO\n"
    "            ELSE TRIM(CLI.BAIRRO) END END \"XBAIRRO_E09\",\n"
    "       CASE WHEN " NAO_ZERO " THEN TO_CHAR(CIDD.CODIGO_IBGE) END \"CMUN_E10\",\n"
    "       CASE WHEN " NAO_ZERO " THEN INITCAP(TRIM(CASE WHEN " TEM_PROPRIEDADE " THEN CIDD.NOME\n"
    "            ELSE CLI.CIDADE END)) END \"XMUN_E11\",\n"
    "       CASE WHEN " NAO_ZERO " THEN CIDD.UF END \"UF_E12\",\n"
    "       CASE WHEN " NAO_ZERO " THEN REPLACE(CEPD.CEP, '-', '') END \"CEP_E13\",\n"
    "       CASE WHEN " NAO_ZERO " THEN '1058' END \"CPAIS_E14\",\n"
    "       CASE WHEN " NAO_ZERO " THEN 'BRASIL' END \"XPAIS_E15\",\n"
    "       CASE WHEN " NAO_ZERO " THEN CASE WHEN " TEM_PROPRIEDADE " THEN " FONE("PR.TELEFONE") "\n"
    "            ELSE " FONE("CLI.FONE") " END END \"FONE_E16\",\n"
    "       CASE WHEN " NFCE " THEN NULL\n"
    "            WHEN " NOVO " THEN " IE_DESTINATARIO "\n"
    "            ELSE NVL(" IE_DESTINATARIO ", ' ') END \"IE_E17\",\n"
    "       CASE WHEN " NFCE " THEN CASE WHEN NVL(:PVERSAO_XML, ' ') <> '3.00' THEN '9' END\n"
    "            WHEN " NOVO " THEN\n"
    "                 CASE WHEN CLI.TIPO_PESSOA IN ('E', 'F') OR ENT.NAO_CONTRIBUINTE_ICMS = 1\n"
    "                      THEN '9'\n"
    "                      WHEN " IE_DESTINATARIO " IS NULL THEN '2' ELSE '1' END\n"
    "       END \"INDIEDEST_E16A\",\n"
    "       CASE WHEN " NAO_ZERO " AND TRIM(CLI.SUFRAMA) IS NOT NULL THEN CLI.SUFRAMA END"
    " \"ISUF_E18\",\n"
    "       C.OBSERVACOES \"INFCPL_Z03\",\n"
    "       CASE WHEN " NFCE " AND NVL(:PVERSAO_XML, ' ') <> '3.10'\n"
    "            THEN " FV(SOMA_ITENS("I.VALOR_DESONERACAO_BENEFICIO"), "2") " END"
    " \"VICMSDESON_W04A\",\n"
    "       CASE WHEN NVL(:PVERSAO_XML, ' ') <> '3.10' THEN '0.00' END \"VFCP_W04H\",\n"
    "       P.CNPJ_RESP_TECNICO \"CNPJ_ZD02\",\n"
    "       P.NOME_RESP_TECNICO \"XCONTATO_ZD04\",\n"
    "       P.EMAIL_RESP_TECNICO \"EMAIL_ZD05\",\n"
    "       P.FONE_RESP_TECNICO \"FONE_ZD06\",\n"
    "       C.ID_CUPOM\n"
    "  FROM ZELTA_PDV.CUPOM C\n"
    "  LEFT JOIN ZELTA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_PDV.CEP CEPE ON CEPE.CEP = E.CEP\n"
    "  LEFT JOIN ZELTA_PDV.CIDADE CID ON CID.ID_CIDADE = CEPE.ID_CIDADE\n"
    "  LEFT JOIN ZELTA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_PDV.CLIENTE CLI ON CLI.ID_CLIENTE = C.ID_CLIENTE\n"
    "  LEFT JOIN ZELTA_PDV.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_PDV.PROPRIEDADE_RURAL PR\n"
    "         ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN ZELTA_PDV.CEP CEPD\n"
    "         ON CEPD.CEP = CASE WHEN " TEM_PROPRIEDADE " THEN PR.CEP ELSE CLI.CEP END\n"
    "  LEFT JOIN ZELTA_PDV.CIDADE CIDD ON CIDD.ID_CIDADE = CEPD.ID_CIDADE\n"
    "  LEFT JOIN ZELTA_PDV.CATEGORIA_PEDIDO CATP\n"
    "         ON CATP.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " WHERE C.ID_CUPOM = :P_ID_CUPOM";

#define LISTA_BASE \
  "('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', " \
  "'200', '210', '220', '251', '270', '290', '900')"
#define LISTA_ST_TOTAIS \
  "('010', '030', '070', '090', '110', '130', '170', '190', '201', '202', '210', '230', " \
  "'270', '290', '900')"
#define SOMA(x) "NVL(SUM(NVL(" x ", 0)), 0)"
#define SOMA_LISTA(lista, x) "NVL(SUM(CASE WHEN I.ICMS_CST IN " lista " THEN NVL(" x ", 0) END), 0)"
#define NAO_310 "(NVL(:PVERSAO_XML_NFE, ' ') <> '3.10')"

const char* const kTagsNFCeSomaTotais =
    "SELECT CASE WHEN S.BASE_TODOS = 0 OR (E.REGIME_TRIBUTARIO = 1 AND :PEXISTECST900 = 0)\n"
    "            THEN '0.00' ELSE " FV("S.BASE_LISTA", "2") " END \"VBC_W03\",\n"
    "       " FV("S.ICMS", "2") " \"VICMS_W04\",\n"
    "       " FV("S.BASE_ST", "2") " \"VBCST_W05\",\n"
    "       " FV("S.ST", "2") " \"VST_W06\",\n"
    "       CASE WHEN " NAO_310 " THEN '0.00' END \"VFCPST_W06A\",\n"
    "       CASE WHEN " NAO_310 " THEN '0.00' END \"VFCPSTRET_W06B\",\n"
    "       " FV("S.BRUTO", "2") " \"VPROD_W07\",\n"
    // A coupon item carries no import tax: the IPI goes only to its own total.
    "       '0.00' \"VII_W11\",\n"
    "       " FV("S.IPI", "2") " \"VIPI_W12\",\n"
    "       CASE WHEN " NAO_310 " THEN '0.00' END \"VIPIDEVOL_W12A\",\n"
    "       " FV("S.PIS", "2") " \"VPIS_W13\",\n"
    "       " FV("S.COFINS", "2") " \"VCOFINS_W14\",\n"
    "       " FV("S.ACRESCIMO", "2") " \"VOUTRO_W15\",\n"
    "       " FV("S.DESCONTO", "2") " \"VDESC_W10\",\n"
    "       " FV("S.BRUTO - S.DESCONTO + S.ST + S.ACRESCIMO + S.IPI", "2") " \"VNF_W16\",\n"
    "       " FV("S.TRIBUTOS", "2") " \"vTotTrib_W16a\",\n"
    "       " FV("S.DESONERACAO", "2") " \"vICMSDeson_W04a\",\n"
    "       CASE WHEN " NAO_310 " THEN '0.00' END \"VFCP_W04H\",\n"
    "       '0.00' \"VFRETE_W08\",\n"
    "       '0.00' \"VSEG_W09\",\n"
    "       '9' \"MODFRETE_X02\",\n"
    "       C.ID_CUPOM\n"
    "  FROM ZELTA_PDV.CUPOM C\n"
    "  LEFT JOIN ZELTA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "  CROSS JOIN (SELECT " SOMA("I.ICMS_BASE_CALCULO") " BASE_TODOS,\n"
    "                     " SOMA_LISTA(LISTA_BASE, "I.ICMS_BASE_CALCULO") " BASE_LISTA,\n"
    "                     " SOMA_LISTA(LISTA_BASE, "I.ICMS_VALOR") " ICMS,\n"
    "                     " SOMA_LISTA(LISTA_ST_TOTAIS, "I.ICMS_ST_BASE_CALCULO") " BASE_ST,\n"
    "                     " SOMA("I.ICMS_ST_VALOR") " ST,\n"
    "                     " SOMA("I.VALOR_BRUTO") " BRUTO,\n"
    "                     " SOMA("I.IPI_VALOR") " IPI,\n"
    "                     " SOMA("I.PIS_VALOR") " PIS,\n"
    "                     " SOMA("I.COFINS_VALOR") " COFINS,\n"
    "                     " SOMA("I.VALOR_ACRESCIMO") " + " SOMA("I.VALOR_ACRESCIMO_VENDA") " ACRESCIMO,\n"
    "                     " SOMA("I.VALOR_DESCONTO") " + " SOMA("I.VALOR_DESCONTO_VENDA") " DESCONTO,\n"
    "                     NVL(SUM(CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0\n"
    "                                  THEN I.VALOR_APROXIMADO_TRIBUTOS\n"
    "                                  ELSE NVL(I.VALOR_TOTAL_TRIBUTOS, 0) END), 0) TRIBUTOS,\n"
    "                     " SOMA("I.VALOR_DESONERACAO_BENEFICIO") " DESONERACAO\n"
    "                FROM ZELTA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = :P_ID_CUPOM) S\n"
    " WHERE C.ID_CUPOM = :P_ID_CUPOM";

const char* const kTagsNFCeExtra =
    "SELECT " FV("NVL(C.VALOR_TROCO, 0)", "2") " \"ValorTroco\", C.ID_CUPOM\n"
    "  FROM ZELTA_PDV.CUPOM C WHERE C.ID_CUPOM = :P_ID_CUPOM";

const char* const kExisteCST900 =
    "SELECT MAX(I.ID_CUPOM) ID_CUPOM FROM ZELTA_PDV.CUPOM_ITEM I\n"
    " WHERE I.ID_CUPOM = :P_ID_CUPOM AND I.ICMS_CST = '900'";

#define CST "CPI.ICMS_CST"
#define LISTA_ORIGEM \
  "('000', '010', '020', '030', '040', '041', '050', '051', '060', '070', '090', '100', " \
  "'101', '102', '110', '120', '130', '140', '141', '150', '151', '160', '170', '190', " \
  "'200', '201', '202', '210', '220', '230', '240', '241', '250', '251', '260', '270', " \
  "'290', '500', '900')"
#define LISTA_CST \
  "('000', '010', '020', '030', '040', '041', '050', '051', '060', '070', '090', '100', " \
  "'110', '120', '130', '140', '141', '150', '151', '160', '170', '190', " \
  "'200', '210', '220', '230', '240', '241', '250', '251', '260', '270', '290')"
#define LISTA_ST \
  "('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', " \
  "'290', '900')"
#define LISTA_REDUCAO \
  "('020', '051', '070', '090', '120', '151', '170', '190', '220', '251', '270', '290', '900')"
#define LISTA_SIMPLES "('101', '102', '201', '202', '500', '900')"
#define LISTA_DESONERACAO \
  "('020', '030', '040', '041', '050', '070', '090', '120', '130', '140', '141', '150', " \
  "'170', '190', '220', '230', '240', '241', '250', '270', '290')"
#define LISTA_MOTIVO \
  "('030', '040', '041', '051', '130', '140', '141', '151', '230', '240', '241', '251', " \
  "'330', '340', '341', '351', '430', '440', '441', '451', '530', '540', '541', '551', " \
  "'630', '640', '641', '651', '730', '740', '741', '751', '830', '840', '841', '851')"
// Layout 4 unless the version of the coupon's document type begins with 3.
#define LAYOUT_3                                                                      \
  "(SUBSTR(NVL(CASE WHEN C.TIPO_NOTA = 'NFE' THEN PA.VERSAO_XML ELSE PA.VERSAO_XML_NFCE" \
  " END, '4'), 1, 1) = '3')"
#define LAYOUT_4 "(NOT " LAYOUT_3 ")"
#define ORIGEM "CASE WHEN CPI.ORIGEM = 9 THEN '0' ELSE TO_CHAR(CPI.ORIGEM) END"
// A number as stored, with a decimal point whatever the session's separator.
#define NUMERO(x) "REPLACE(TO_CHAR(" x "), ',', '.')"
#define DOIS_ULTIMOS(x) "SUBSTR(" x ", LENGTH(" x ") - 1, 2)"
#define LISTA_PIS(cst) \
  "(" cst " IN ('01', '02') OR " cst " NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))"
#define LISTA_VALOR_PIS(cst) \
  "(" cst " IN ('01', '02', '03') OR " cst " NOT IN ('01', '02', '03', '04', '06', '07', '08', '09'))"
#define SOMA_OU_NADA(a, b) \
  "CASE WHEN NVL(" a ", 0) = 0 AND NVL(" b ", 0) = 0 THEN NULL ELSE " \
  FV("NVL(" a ", 0) + NVL(" b ", 0)", "2") " END"

const char* const kTagsNFCeItem =
    "SELECT CASE WHEN " LAYOUT_3 " THEN ' ' ELSE CPI.CODIGO_BARRA END \"CEAN_I03\",\n"
    "       P.CODIGO_PRODUTO \"CPROD_I02\",\n"
    "       CASE WHEN PA.IDENTIFICACAO_AMBIENTE_NFCE = 2 AND CPI.SEQUENCIAL_INS =\n"
    "                 (SELECT MIN(I.SEQUENCIAL_INS) FROM ZELTA_PDV.CUPOM_ITEM I\n"
    "                   WHERE I.ID_CUPOM = :P_ID_CUPOM)\n"
    "            THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'\n"
    "            ELSE P.DESCRICAO END \"XPROD_I04\",\n"
    "       CASE WHEN TRIM(CF.CODIGO_NCM) = '99' THEN CF.CODIGO_NCM\n"
    "            ELSE LPAD(TRIM(REPLACE(CF.CODIGO_NCM, '.', '')), 8, '0') END \"NCM_I05\",\n"
    "       LPAD(TRIM(REPLACE(CF.CODIGO_CEST, '.', '')), 7, '0') \"CEST_I05c\",\n"
    "       CASE WHEN " LAYOUT_4 " THEN CPI.CODIGO_BENEFICIO_ICMS END \"cBenef_I05f\",\n"
    "       TO_CHAR(CPI.CODIGO_NATUREZA_OPERACAO) \"CFOP_I08\",\n"
    "       P.CODIGO_UNIDADE_MEDIDA \"UCOM_I09\",\n"
    "       P.CODIGO_UNIDADE_MEDIDA \"UTRIB_I13\",\n"
    "       " FV("CPI.QUANTIDADE", "4") " \"QCOM_I10\",\n"
    "       " FV("CPI.QUANTIDADE", "4") " \"QTRIB_I14\",\n"
    "       " FV("CPI.VALOR_UNITARIO", "2") " \"VUNCOM_I10A\",\n"
    "       " FV("CPI.VALOR_UNITARIO", "2") " \"VUNTRIB_I14A\",\n"
    "       " FV("CPI.VALOR_BRUTO", "2") " \"VPROD_I11\",\n"
    "       CASE WHEN " LAYOUT_4 " THEN CPI.CODIGO_BARRA END \"cEANTrib_I12\",\n"
    "       CASE WHEN " CST " IN " LISTA_ORIGEM " THEN " ORIGEM " END \"ORIG_N11\",\n"
    "       CASE WHEN " CST " IN " LISTA_CST " THEN SUBSTR(" CST ", 2, 2) END \"CST_N12\",\n"
    "       CASE WHEN " CST " IN " LISTA_BASE " THEN " ORIGEM " END \"MODBC_N13\",\n"
    "       CASE WHEN " CST " IN " LISTA_BASE " THEN " FV("CPI.ICMS_BASE_CALCULO", "2") " END"
    " \"VBC_N15\",\n"
    "       CASE WHEN " CST " IN " LISTA_BASE " THEN " FV("CPI.ICMS_ALIQUOTA", "2") " END"
    " \"PICMS_N16\",\n"
    "       CASE WHEN " CST " IN " LISTA_BASE " THEN " FV("CPI.ICMS_VALOR", "2") " END"
    " \"VICMS_N17\",\n"
    "       CASE WHEN " LAYOUT_4 " AND " CST " IN " LISTA_DESONERACAO "\n"
    "             AND CPI.VALOR_DESONERACAO_BENEFICIO > 0\n"
    "            THEN " FV("CPI.VALOR_DESONERACAO_BENEFICIO", "2") " END \"vICMSDeson_N28a\",\n"
    "       CASE WHEN " LAYOUT_4 " AND ((" CST " IN " LISTA_MOTIVO "\n"
    "                                    AND CPI.VALOR_DESONERACAO_BENEFICIO IS NOT NULL)\n"
    "               OR (CPI.CODIGO_BENEFICIO_ICMS IS NOT NULL\n"
    "                   AND CPI.VALOR_DESONERACAO_BENEFICIO IS NOT NULL\n"
    "                   AND CPI.ICMS_MODALIDADE IS NOT NULL))\n"
    "            THEN TO_CHAR(CPI.ICMS_MODALIDADE) END \"MOTDESICMS_N28\",\n"
    "       CASE WHEN " CST " IN " LISTA_ST " THEN TO_CHAR(CPI.ICMS_MODALIDADE) END"
    " \"MODBCST_N18\",\n"
    "       CASE WHEN " CST " IN ('201', '202') THEN " FV("CPI.ICMS_ST_MARGEM_LUCRO", "2") " END"
    " \"PMVAST_N19\",\n"
    "       CASE WHEN " CST " IN " LISTA_ST " THEN " FV("CPI.ICMS_ST_BASE_CALCULO", "2") " END"
    " \"VBCST_N21\",\n"
    "       CASE WHEN " CST " IN " LISTA_ST " THEN " FV("CPI.ICMS_ALIQUOTA", "2") " END"
    " \"PICMSST_N22\",\n"
    "       CASE WHEN " CST " IN " LISTA_ST " THEN " FV("CPI.ICMS_ST_VALOR", "2") " END"
    " \"VICMSST_N23\",\n"
    "       CASE WHEN " CST " IN " LISTA_REDUCAO " AND NVL(CPI.ICMS_ALIQUOTA_REDUCAO, 0) <> 0\n"
    "            THEN " FV("CPI.ICMS_ALIQUOTA_REDUCAO", "2") " END \"PREDBC_N14\",\n"
    "       CASE WHEN " CST " IN " LISTA_SIMPLES " THEN " CST " END \"CSOSN_N12A\",\n"
    "       CASE WHEN " CST " IN ('101', '201', '900') AND NVL(CPI.ICMS_ALIQUOTA, 0) <> 0\n"
    "            THEN " NUMERO("CPI.ICMS_ALIQUOTA") " END \"PCREDSN_N29\",\n"
    "       CASE WHEN " CST " IN ('101', '201', '900') AND NVL(CPI.ICMS_VALOR, 0) <> 0\n"
    "            THEN " NUMERO("CPI.ICMS_VALOR") " END \"VCREDICMSSN_N30\",\n"
    "       CASE WHEN NVL(C.TIPO_NOTA, ' ') <> 'NFCE' THEN '999' END \"CENQ_O06\",\n"
    "       CASE WHEN NVL(C.TIPO_NOTA, ' ') <> 'NFCE' AND CPI.IPI_VALOR > 0\n"
    "            THEN " DOIS_ULTIMOS("CPI.IPI_CST") " END \"CST_O09\",\n"
    "       CASE WHEN NVL(C.TIPO_NOTA, ' ') <> 'NFCE' THEN " FV("CPI.IPI_BASE_CALCULO", "2") " END"
    " \"vBC_O10\",\n"
    "       CASE WHEN NVL(C.TIPO_NOTA, ' ') <> 'NFCE' THEN " NUMERO("CPI.IPI_ALIQUOTA") " END"
    " \"pIPI_O13\",\n"
    "       CASE WHEN NVL(C.TIPO_NOTA, ' ') <> 'NFCE' THEN " FV("CPI.IPI_VALOR", "2") " END"
    " \"vIPI_O14\",\n"
    "       CPI.PIS_CST \"CST_Q06\",\n"
    "       CASE WHEN " LISTA_PIS("CPI.PIS_CST") " THEN " FV("CPI.PIS_BASE_CALCULO", "2") " END"
    " \"VBC_Q07\",\n"
    "       CASE WHEN " LISTA_PIS("CPI.PIS_CST") " THEN " FV("CPI.PIS_ALIQUOTA", "2") " END"
    " \"PPIS_Q08\",\n"
    "       CASE WHEN " LISTA_VALOR_PIS("CPI.PIS_CST") " THEN " FV("CPI.PIS_VALOR", "2") " END"
    " \"VPIS_Q09\",\n"
    "       CASE WHEN CPI.PIS_CST = '03' THEN " NUMERO("CPI.QUANTIDADE") " END \"QBCPROD_Q10\",\n"
    "       CASE WHEN CPI.PIS_CST = '03' THEN " FV("CPI.PIS_VALOR", "2") " END"
    " \"VALIQPROD_Q11\",\n"
    "       CPI.COFINS_CST \"CST_S06\",\n"
    "       CASE WHEN " LISTA_PIS("CPI.COFINS_CST") " THEN " FV("CPI.COFINS_BASE_CALCULO", "2")
    " END \"VBC_S07\",\n"
    "       CASE WHEN " LISTA_PIS("CPI.COFINS_CST") " THEN " FV("CPI.COFINS_ALIQUOTA", "2") " END"
    " \"PCOFINS_S08\",\n"
    "       CASE WHEN " LISTA_VALOR_PIS("CPI.COFINS_CST") " THEN " FV("CPI.COFINS_VALOR", "2")
    " END \"VCOFINS_S11\",\n"
    "       CASE WHEN CPI.COFINS_CST = '03' THEN " FV("CPI.QUANTIDADE", "2") " END"
    " \"QBCPROD_S09\",\n"
    "       CASE WHEN CPI.COFINS_CST = '03' THEN " FV("CPI.COFINS_VALOR", "2") " END"
    " \"VALIQPROD_S10\",\n"
    "       " SOMA_OU_NADA("CPI.VALOR_DESCONTO", "CPI.VALOR_DESCONTO_VENDA") " \"VDESC_I17\",\n"
    "       " SOMA_OU_NADA("CPI.VALOR_ACRESCIMO", "CPI.VALOR_ACRESCIMO_VENDA") " \"VOUTRO_I17A\",\n"
    "       '1' \"INDTOT_I17B\",\n"
    "       " FV("CASE WHEN NVL(CPI.VALOR_APROXIMADO_TRIBUTOS, 0) > 0"
                " THEN CPI.VALOR_APROXIMADO_TRIBUTOS ELSE NVL(CPI.VALOR_TOTAL_TRIBUTOS, 0) END",
                "2") " \"vTotTrib_M02\",\n"
    "       CPI.ID_CUPOM_ITEM\n"
    "  FROM ZELTA_PDV.CUPOM_ITEM CPI\n"
    "  JOIN ZELTA_PDV.CUPOM C ON C.ID_CUPOM = CPI.ID_CUPOM\n"
    "  LEFT JOIN ZELTA_PDV.PRODUTO P ON P.SEQUENCIAL_PRODUTO = CPI.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELTA_PDV.CLASSIFICACAO_FISCAL CF\n"
    "         ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
    "  LEFT JOIN ZELTA_PDV.PARAMETROS PA ON PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    " WHERE CPI.ID_CUPOM = :P_ID_CUPOM\n"
    " ORDER BY CPI.SEQUENCIAL_INS, CPI.ID_CUPOM_ITEM";

// The operator's entity; without one, the network's operator named in the receipt, else the
// network's last operator id taken as an entity.
#define ENTIDADE_OPERADORA                                                              \
  "COALESCE(CP.ID_ENTIDADE,\n"                                                          \
  "   (SELECT MAX(O.ID_ENTIDADE) FROM ZELTA_PDV.CARTAO_OPERADORA O\n"                  \
  "     WHERE CR.REDE_CARTAO IS NOT NULL AND CR.NOME_ADM_CARTAO IS NOT NULL\n"         \
  "       AND O.REDE_CARTAO = CR.REDE_CARTAO\n"                                          \
  "       AND O.DESCRICAO LIKE '%' || CR.NOME_ADM_CARTAO || '%'),\n"                    \
  "   (SELECT MAX(O.ID_CARTAO_OPERADORA) FROM ZELTA_PDV.CARTAO_OPERADORA O\n"          \
  "     WHERE O.REDE_CARTAO = CR.REDE_CARTAO))"
#define BANDEIRA(nome, codigo) "WHEN X.BANDEIRA LIKE '%" nome "%' THEN '" codigo "'\n"

const char* const kParteNFCe =
    "SELECT X.TPAG \"tPag_YA02\",\n"
    "       CASE WHEN X.TPAG = '99' AND " NOTA_VIGENTE("2020.006", "1.2") "\n"
    "            THEN NVL(X.DESC_CUPOM, X.DESC_FORMA) END \"xPag_YA02a\",\n"
    "       CASE WHEN SUBSTR(NVL(:PVERSAO_XML, ' '), 1, 1) <> '3' AND X.TPAG = '01'\n"
    "            THEN " FV("X.VALOR + X.TROCO", "2") " ELSE " FV("X.VALOR", "2") " END"
    " \"vPag_YA03\",\n"
    "       CASE WHEN X.TEF = 1 THEN '1' WHEN X.TPAG IN ('03', '04') THEN '2' END"
    " \"tpIntegra_YA04a\",\n"
    "       CASE WHEN " NOTA_VIGENTE("2020.006", "1.1") "\n"
    "            THEN CASE WHEN :ENVIOU_B25C = '1' THEN SUBSTR(:CNPJ_INTERMED, 1, 14)\n"
    "                      WHEN X.TEF = 1 THEN X.CNPJ_OPERADORA END END \"CNPJ_YA05\",\n"
    "       CASE WHEN X.TEF = 1 THEN CASE\n"
    "            " BANDEIRA("VISA", "01") BANDEIRA("MASTERCARD", "02")
    "            " BANDEIRA("AMERICAN%EXPRESS", "03") BANDEIRA("SOROCRED", "04")
    "            " BANDEIRA("DINERS%CLUB", "05")
    // ALELO contains ELO, HIPERCARD contains HIPER: the longer names go first.
    "            " BANDEIRA("ALELO", "10") BANDEIRA("ELO", "06") BANDEIRA("HIPERCARD", "07")
    "            " BANDEIRA("AURA", "08") BANDEIRA("CABAL", "09") BANDEIRA("BANES CARD", "11")
    "            " BANDEIRA("CALCARD", "12") BANDEIRA("CREDZ", "13") BANDEIRA("DISCOVER", "14")
    "            " BANDEIRA("GOODCARD", "15") BANDEIRA("GREENCARD", "16") BANDEIRA("HIPER", "17")
    "            " BANDEIRA("JCB", "18") BANDEIRA("MAIS", "19") BANDEIRA("MAXVAN", "20")
    "            " BANDEIRA("POLICARD", "21") BANDEIRA("REDECOMPRAS", "22")
    "            " BANDEIRA("SODEXO", "23") BANDEIRA("VALECARD", "24")
    "            " BANDEIRA("VEROCHEQUE", "25") BANDEIRA("VR", "26") BANDEIRA("TICKET", "27")
    "            ELSE '99' END END \"tBand_YA06\",\n"
    "       CASE WHEN X.TEF = 1 THEN X.PROTOCOLO END \"cAut_YA07\",\n"
    "       CASE WHEN SUBSTR(NVL(:PVERSAO_XML, ' '), 1, 1) <> '3' AND X.TPAG = '01'\n"
    "            THEN " FV("X.TROCO", "2") " END \"vTroco_YA09\",\n"
    "       CASE WHEN " NOTA_VIGENTE("2023.004", "1.11") " AND VE.ID_ENTIDADE IS NOT NULL\n"
    "            THEN VE.CPF_CNPJ END \"CNPJPag_YA03c\",\n"
    "       CASE WHEN " NOTA_VIGENTE("2023.004", "1.11") " AND VE.ID_ENTIDADE IS NOT NULL\n"
    "            THEN VE.UF END \"UFPag_YA03d\",\n"
    "       CASE WHEN " NOTA_VIGENTE("2023.004", "1.11") " AND NVL(FE.TIPO_PESSOA, 'J') <> 'F'\n"
    "            THEN LPAD(" DIG("FE.CNPJ") ", 14, '0') END \"CNPJReceb_YA07a\",\n"
    "       X.ID_CUPOM_RECEBIMENTO\n"
    "  FROM (SELECT CR.ID_CUPOM_RECEBIMENTO, C.CODIGO_EMPRESA, FP.CODIGO_FORMA_PGTO_SEFAZ TPAG,\n"
    "               NVL(CR.VALOR, 0) VALOR, NVL(C.VALOR_TROCO, 0) TROCO,\n"
    "               C.DESC_MEIO_PAGAMENTO_SEFAZ DESC_CUPOM, FP.DESCRICAO DESC_FORMA,\n"
    "               CASE WHEN CR.ORIGEM = 'T' THEN 1 ELSE 0 END TEF,\n"
    "               CR.PROTOCOLO_AUTORIZACAO PROTOCOLO, CP.ID_ENTIDADE ENTIDADE_OPERADORA,\n"
    "               UPPER(NVL(CP.DESCRICAO, CR.NOME_ADM_CARTAO)) BANDEIRA,\n"
    "               (SELECT " DIG("EO.CPF_CNPJ") " FROM ZELTA_PDV.ENTIDADE EO\n"
    "                 WHERE EO.ID_ENTIDADE = " ENTIDADE_OPERADORA ") CNPJ_OPERADORA\n"
    "          FROM ZELTA_PDV.CUPOM_RECEBIMENTO CR\n"
    "          JOIN ZELTA_PDV.CUPOM C ON C.ID_CUPOM = CR.ID_CUPOM\n"
    "          LEFT JOIN ZELTA_PDV.FORMA_PAGAMENTO FP\n"
    "                 ON FP.ID_FORMA_PAGAMENTO = CR.ID_FORMA_PAGAMENTO\n"
    "          LEFT JOIN ZELTA_PDV.CARTAO_OPERADORA CP\n"
    "                 ON CP.ID_CARTAO_OPERADORA = CR.ID_CARTAO_OPERADORA\n"
    "         WHERE CR.ID_CUPOM = :P_ID_CUPOM\n"
    "           AND ((CR.ORIGEM = 'T'\n"
    "                 AND EXISTS (SELECT 1 FROM ZELTA_PDV.TEF_OPERACAO T\n"
    "                              WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO\n"
    "                                AND T.TIPO = 'CRT')\n"
    "                 AND NOT EXISTS (SELECT 1 FROM ZELTA_PDV.TEF_OPERACAO T\n"
    "                                  WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO\n"
    "                                    AND T.TIPO = 'CNC'))\n"
    "                OR NVL(CR.ORIGEM, 'M') = 'M')) X\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE VE ON VE.ID_ENTIDADE = X.ENTIDADE_OPERADORA\n"
    "  LEFT JOIN ZELTA_FIS.EMPRESA FE ON FE.CODIGO_EMPRESA = X.CODIGO_EMPRESA\n"
    " ORDER BY X.TEF DESC, X.ID_CUPOM_RECEBIMENTO";
// clang-format on

std::string Texto(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

void Param(data::TQuery& q, const char* nome, const rtl::Variant& v) {
  if (data::TParam* p = q.Params().FindParam(nome)) p->SetValue(v);
}

rtl::Variant TextoOuNulo(const std::string& t) {
  return t.empty() ? rtl::Variant() : rtl::Variant(t);
}

struct Fecha {
  data::TQuery& q;
  ~Fecha() { q.Close(); }
};

}  // namespace

double TF_eDoc::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
  data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
  q.SetSQLText(TipoEnvio == TTipoEnvioNFCe::teNFCE
                   ? "SELECT ZELTA_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL LOTE FROM DUAL"
                   : "SELECT ZELTA_PDV.SQ_NUMERO_LOTE_NFE.NEXTVAL LOTE FROM DUAL");
  q.Open();
  return q.FieldByName("LOTE")->AsFloat();
}

std::string TF_eDoc::ambienteNFCe() {
  const std::string mostrado = lblAmbiente ? lblAmbiente->Caption() : std::string();
  if (!mostrado.empty()) return mostrado;
  return ValidarStatusNFCe(Manager.Get(urlManager("/ManagerAPIWeb/nfce/status"))).Ambiente;
}

std::string TF_eDoc::retornaModeloDocumentoCupom(double idCupom) {
  data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
  q.SetSQLText(
      "SELECT M.CODIGO FROM ZELTA_PDV.CUPOM C\n"
      "  JOIN ZELTA_PDV.MODELO_DOCUMENTO_EFD M\n"
      "    ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD\n"
      " WHERE C.ID_CUPOM = :ID_CUPOM");
  q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
  q.Open();
  return q.IsEmpty() ? std::string() : Texto(q, "CODIGO");
}

double TF_eDoc::retornaCategoriaCupom(double idCupom) {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :CUPOM");
  q.ParamByName("CUPOM")->SetAsFloat(idCupom);
  q.Open();
  data::TField* f = q.IsEmpty() ? nullptr : q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO");
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

std::string TF_eDoc::retornaCNPJIntermediadorCupom(double categoria) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CNPJ_INTERMEDIADOR FROM ZELTA_PDV.CATEGORIA_PEDIDO"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA");
  q.ParamByName("CATEGORIA")->SetAsFloat(categoria);
  q.Open();
  return q.IsEmpty() ? std::string() : Texto(q, "CNPJ_INTERMEDIADOR");
}

std::string TF_eDoc::retornaPerfilCupom(double categoria) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT IDENTIFICACAO_PERFIL FROM ZELTA_PDV.CATEGORIA_PEDIDO"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA");
  q.ParamByName("CATEGORIA")->SetAsFloat(categoria);
  q.Open();
  return q.IsEmpty() ? std::string() : Texto(q, "IDENTIFICACAO_PERFIL");
}

void TF_eDoc::gerarNFCe(TNFCe& nfce, TRichEdit* mmFita) {
  data::TDatabase& pdv = ConexaoPontoDeVenda(ConexaoPDV);
  if (!Q_Parametros_NFCe_DBE || !Q_Parametros_NFCe_DBE->Active() ||
      Q_Parametros_NFCe_DBE->IsEmpty())
    throw rtl::Exception("Parâmetros do ponto de venda não configurados.");
  const bool nfceDoc = nfce.TipoEnvio == TTipoEnvioNFCe::teNFCE;
  const std::string versaoNFCe = Texto(*Q_Parametros_NFCe_DBE, "VERSAO_XML_NFCE");
  const std::string versaoNFe = Texto(*Q_Parametros_NFCe_DBE, "VERSAO_XML");

  std::string ambiente = ambienteNFCe();
  if (ambiente.empty()) ambiente = "P";
  const std::string letra = rtl::Copy(ambiente, 1, 1);

  rtl::TStringList& tx2 = nfce.NFCe;
  tx2.Clear();
  tx2.Add("INCLUIR");
  const double empresa = static_cast<double>(retornaEmpresaCupom(nfce.id_NFCe));
  std::string modelo = retornaModeloDocumentoCupom(nfce.id_NFCe);
  if (modelo.empty()) modelo = "65";

  data::TQuery cst900(&pdv);
  cst900.SetSQLText(kExisteCST900);
  cst900.ParamByName("P_ID_CUPOM")->SetAsFloat(nfce.id_NFCe);
  cst900.Open();
  const int existeCST900 = cst900.FieldByName("ID_CUPOM")->IsNull() ? 0 : 1;

  data::TQuery tags(&pdv);
  tags.SetSQLText(kTagsNFCe);
  Param(tags, "P_ID_CUPOM", nfce.id_NFCe);
  Param(tags, "PVERSAO_XML", TextoOuNulo(versaoNFCe));
  Param(tags, "PVERSAO_XML_NFE", TextoOuNulo(versaoNFe));
  Param(tags, "PTIPO_ENVIO", std::string(nfceDoc ? "NFCE" : "NFE"));
  Param(tags, "AMBIENTE", letra);
  Param(tags, "EMPRESA", empresa);
  Param(tags, "MODELO_DOC", modelo);
  tags.Open();

  data::TQuery totais(&pdv);
  totais.SetSQLText(kTagsNFCeSomaTotais);
  Param(totais, "P_ID_CUPOM", nfce.id_NFCe);
  Param(totais, "PVERSAO_XML_NFE", TextoOuNulo(versaoNFe));
  Param(totais, "PEXISTECST900", existeCST900);
  totais.Open();

  if (tags.IsEmpty()) throw rtl::Exception("Cupom não encontrado.");
  adicionarCamposTX2(tx2, tags);
  adicionarCamposTX2(tx2, totais);

  gerarNFCeItens(tx2, mmFita, nfce.id_NFCe);
  if (nfce.TipoEnvio != TTipoEnvioNFCe::TeCFE && (nfceDoc || versaoNFe == "4.00"))
    gerarNFCePagamentos(tx2, nfce.id_NFCe);

  const std::string impressora = Texto(*Q_Parametros_NFCe_DBE, "NFCE_IMPRESSORA");
  if (nfceDoc && Texto(*Q_Parametros_NFCe_DBE, "FORMA_IMPRESSAO") == "E" && !impressora.empty())
    tx2.Add("Impressora=" + impressora);
  gerarNFCeEmail(nfce);
  tx2.Add("SALVAR");
  if (versaoNFe == "3.10") {
    data::TQuery extra(&pdv);
    extra.SetSQLText(kTagsNFCeExtra);
    extra.ParamByName("P_ID_CUPOM")->SetAsFloat(nfce.id_NFCe);
    extra.Open();
    adicionarCamposTX2(tx2, extra);
  }
}

void TF_eDoc::gerarNFCeItens(rtl::TStringList& tx2, TRichEdit*, double idCupom) {
  data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
  Fecha fecha{q};
  q.SetSQLText(kTagsNFCeItem);
  q.ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
  q.Open();
  int item = 0;
  for (; !q.Eof(); q.Next()) {
    tx2.Add("INCLUIRITEM");
    tx2.Add("NITEM_H02=" + std::to_string(++item));
    adicionarCamposTX2(tx2, q);
    tx2.Add("SALVARITEM");
  }
}

void TF_eDoc::gerarNFCePagamentos(rtl::TStringList& tx2, double idCupom) {
  data::TDatabase& pdv = ConexaoPontoDeVenda(ConexaoPDV);
  std::string indicador = "0";
  const int linhaIntermed = tx2.IndexOfName("indIntermed_B25c");
  if (linhaIntermed >= 0)
    indicador = rtl::StrToIntDef(rtl::Trim(tx2.ValueFromIndex(linhaIntermed)), 0) == 1 ? "1" : "0";
  const double categoria = retornaCategoriaCupom(idCupom);
  std::string ambiente = ambienteNFCe();
  if (ambiente.empty()) ambiente = "P";
  const std::string letra = rtl::Copy(ambiente, 1, 1);
  const double empresa = static_cast<double>(retornaEmpresaCupom(idCupom));
  std::string modelo = retornaModeloDocumentoCupom(idCupom);
  if (modelo.empty()) modelo = "65";

  const rtl::TDateTime vigencia =
      dataVigenciaNotaTecnica(pdv, "2020.006", modelo, letra, 1, empresa);
  const bool vigente =
      vigencia.Value > rtl::EncodeDate(2021, 1, 1).Value && DataServidor().Value >= vigencia.Value;
  if (!vigente && linhaIntermed > 0) {
    tx2.Delete(linhaIntermed);
    indicador = "0";
  }
  const std::string cnpjIntermed = retornaCNPJIntermediadorCupom(categoria);

  data::TQuery q(&pdv);
  Fecha fecha{q};
  q.SetSQLText(kParteNFCe);
  Param(q, "P_ID_CUPOM", idCupom);
  Param(q, "PVERSAO_XML",
        TextoOuNulo(Q_Parametros_NFCe_DBE ? Texto(*Q_Parametros_NFCe_DBE, "VERSAO_XML_NFCE")
                                          : std::string()));
  Param(q, "ENVIOU_B25C", indicador);
  Param(q, "CNPJ_INTERMED", TextoOuNulo(cnpjIntermed));
  Param(q, "EMPRESA", empresa);
  Param(q, "MODELO_DOC", modelo);
  Param(q, "AMBIENTE", letra);
  q.Open();
  if (!q.IsEmpty()) {
    const std::string tpag = Texto(q, "tPag_YA02");
    if ((tpag == "16" || tpag == "17" || tpag == "18" || tpag == "19") &&
        rtl::Now().Value < vigencia.Value) {
      exibirLog(
          "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
          "partir do dia " +
              rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", vigencia) + " para o ambiente de " +
              ambiente + ".",
          clRed);
      rtl::Abort();
    }
  }
  for (; !q.Eof(); q.Next()) {
    tx2.Add("INCLUIRPARTE=YA");
    adicionarCamposTX2(tx2, q);
    tx2.Add("SALVARPARTE=YA");
  }
  if (indicador == "1") {
    const std::string perfil = retornaPerfilCupom(categoria);
    tx2.Add("INCLUIRPARTE=YB");
    if (!cnpjIntermed.empty()) tx2.Add("CNPJ_YB02=" + rtl::Copy(cnpjIntermed, 1, 14));
    if (!perfil.empty()) tx2.Add("idCadIntTran_YB03=" + rtl::Copy(perfil, 1, 60));
    tx2.Add("SALVARPARTE=YB");
  }
}

void TF_eDoc::gerarNFCeEmail(TNFCe& nfce) {
  data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
  q.SetSQLText("SELECT EMAIL FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM");
  q.ParamByName("ID_CUPOM")->SetAsFloat(nfce.id_NFCe);
  q.Open();
  const std::string email = q.IsEmpty() ? std::string() : Texto(q, "EMAIL");
  if (rtl::Trim(email).empty()) return;
  const bool nfceDoc = nfce.TipoEnvio == TTipoEnvioNFCe::teNFCE;
  nfce.NFCe.Add("EmailDestinatario=" + email);
  nfce.NFCe.Add(nfceDoc ? "Assunto= Você recebeu uma NFC-e!" : "Assunto= Você recebeu uma NF-e!");
  nfce.NFCe.Add(nfceDoc ? "Texto=Segue em anexo o XML e o PDF da NFC-e"
                        : "Texto=Segue em anexo o XML e o PDF da NF-e");
  nfce.NFCe.Add("AnexaPDF=1");
}

void TF_eDoc::gravarTX2NFCe(const TNFCe& nfce) {
  try {
    data::TQuery q(&ConexaoPontoDeVenda(ConexaoPDV));
    q.SetSQLText("UPDATE ZELTA_PDV.CUPOM SET TXT2 = :PTXT2 WHERE ID_CUPOM = :PID_CUPOM");
    q.ParamByName("PTXT2")->SetAsMemo(nfce.NFCe.Text());
    q.ParamByName("PID_CUPOM")->SetAsFloat(nfce.id_NFCe);
    q.ExecSQL();
  } catch (const std::exception&) {
    // The send goes on without the stored copy.
  }
}
