#include "edoc/manager/TX2MDFe.h"

#include <map>

#include "edoc/manager/TX2NFe.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Field names are the query's column names in capitals, as the host reports unquoted aliases.
#define V2(x) "TO_CHAR(" x ", 'FM99999999990.00')"
#define DIGITOS(x) "ZELTA.SO_NUMERO(" x ")"
#define SE(cond, x) "CASE WHEN " cond " THEN " x " END"
#define QTDE(x) "CASE WHEN NVL(" x ", 0) = 0 THEN NULL ELSE TO_CHAR(" x ") END"
#define HASH_LIGADO "NVL(PNFE.ENVIA_HASH_RESP_TECNICO, 0) = 1"

const char* const kTagsMDFe =
    "SELECT '3.00' \"VERSAO_2\",\n"
    "       'MDFe' || V.CHAVE_ACESSO \"ID_3\",\n"
    "       LPAD(TO_CHAR(V.EMITENTE_UF_CODIGO_IBGE), 2, '0') \"CUF_5\",\n"
    "       TO_CHAR(V.TIPO_AMBIENTE) \"TPAMB_6\",\n"
    "       TO_CHAR(V.TIPO_EMITENTE) \"TPEMIT_7\",\n"
    "       CASE V.TIPO_TRANSPORTADOR WHEN 'ETC' THEN '1' WHEN 'TAC' THEN '2'\n"
    "            WHEN 'CTC' THEN '3' END \"TPTRANSP_20\",\n"
    "       LPAD(V.MODELO_CODIGO_DOCUMENTO, 2, '0') \"MOD_8\",\n"
    "       V.SERIE \"SERIE_9\",\n"
    "       TO_CHAR(V.NUMERO_MDFE) \"NMDF_10\",\n"
    "       LPAD(TO_CHAR(V.ID_MDFE), 8, '0') \"CMDF_11\",\n"
    "       V.CHAVE_ACESSO_DIGITO \"CDV_12\",\n"
    "       TO_CHAR(V.MODALIDADE_TRANSPORTE) \"MODAL_13\",\n"
    "       TO_CHAR(V.DATA_EMISSAO, 'YYYY-MM-DD') || 'T' || TO_CHAR(V.DATA_EMISSAO, 'HH24:MI:SS')"
    " || :FUSO \"DHEMI_14\",\n"
    "       TO_CHAR(V.FORMA_EMISSAO) \"TPEMIS_15\",\n"
    "       TO_CHAR(V.PROCESSO_EMISSAO) \"PROCEMI_16\",\n"
    "       V.PROCESSO_EMISSAO_VERSAO \"VERPROC_17\",\n"
    "       V.UF_CARREGAMENTO_INICIAL \"UFINI_18\",\n"
    "       V.UF_DESCARREGAMENTO_FINAL \"UFFIM_19\",\n"
    "       V.EMITENTE_CNPJ \"CNPJ_26\",\n"
    "       V.EMITENTE_INSCRICAO_ESTADUAL \"IE_27\",\n"
    "       V.EMITENTE_RAZAO_SOCIAL \"XNOME_28\",\n"
    "       V.EMITENTE_NOME_FANTASIA \"XFANT_29\",\n"
    "       V.EMITENTE_ENDERECO \"XLGR_31\",\n"
    "       V.EMITENTE_ENDERECO_NUMERO \"NRO_32\",\n"
    "       V.EMITENTE_COMPLEMENTO \"XCPL_33\",\n"
    "       V.EMITENTE_BAIRRO \"XBAIRRO_34\",\n"
    "       LPAD(TO_CHAR(V.EMITENTE_MUNICIPIO_CODIGO), 7, '0') \"CMUN_35\",\n"
    "       V.EMITENTE_MUNICIPIO_NOME \"XMUN_36\",\n"
    "       " DIGITOS("V.EMITENTE_CEP") " \"CEP_37\",\n"
    "       V.EMITENTE_UF \"UF_38\",\n"
    "       V.EMITENTE_FONE \"FONE_39\",\n"
    "       V.EMITENTE_EMAIL \"EMAIL_40\",\n"
    "       V.PROCESSO_EMISSAO_VERSAO \"VERSAOMODAL_42\",\n"
    "       " QTDE("V.TOTAL_QUANTIDADE_CTE") " \"QCTE_69\",\n"
    "       " QTDE("V.TOTAL_QUANTIDADE_CT") " \"QCT_70\",\n"
    "       " QTDE("V.TOTAL_QUANTIDADE_NFE") " \"QNFE_71\",\n"
    "       " QTDE("V.TOTAL_QUANTIDADE_NF") " \"QNF_72\",\n"
    "       " V2("NVL(V.TOTAL_VALOR_MERCADORIA_TRANSP, 0)") " \"VCARGA_73\",\n"
    "       V.TOTAL_UNIDADE_MEDIDA_CARGA \"CUNID_74\",\n"
    // The weight as it is; only none at all is written as the least positive weight.
    "       TO_CHAR(CASE WHEN NVL(V.TOTAL_PESO_BRUTO_CARGA, 0) = 0 THEN 0.0001\n"
    "                    ELSE V.TOTAL_PESO_BRUTO_CARGA END, 'FM99999999990.0000') \"QCARGA_75\",\n"
    "       V.INFORMACAO_FISCO \"INFADFISCO_79\",\n"
    "       V.INFORMACAO_COMPLEMENTAR \"INFCPL_80\",\n"
    "       LPAD(TO_CHAR(V.TIPO_CARGA), 2, '0') \"TPCARGA_200\",\n"
    "       V.PRODUTO_PREDOMINANTE \"XPROD_201\",\n"
    "       V.CEAN \"CEAN_202\",\n"
    "       " DIGITOS("C.CODIGO_NCM") " \"NCM_203\",\n"
    "       " DIGITOS("V.CEP_INICIAL") " \"CEP_204\",\n"
    "       " DIGITOS("V.CEP_FINAL") " \"CEP_207\",\n"
    "       PNFE.RESP_TECNICO_CNPJ \"CNPJ_179\",\n"
    "       PNFE.RESP_TECNICO_CONTATO \"XCONTATO_180\",\n"
    "       PNFE.RESP_TECNICO_EMAIL \"EMAIL_181\",\n"
    "       PNFE.RESP_TECNICO_FONE \"FONE_182\",\n"
    "       " SE(HASH_LIGADO, "PNFE.ID_CSRT_RESP_TECNICO") " \"IDCSRT_183\",\n"
    "       " SE(HASH_LIGADO, ":hashCSRT") " \"HASHCSRT_184\",\n"
    "       V.ID_MDFE\n"
    "  FROM ZELTA_FIS.V_MDFE V\n"
    "  LEFT JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL C\n"
    "         ON C.ID_CLASSIFICACAO_FISCAL = V.ID_CLASSIFICACAO_FISCAL\n"
    "  JOIN ZELTA_NFE.PARAMETROS PNFE ON PNFE.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n"
    " WHERE V.ID_MDFE = :ID_MDFE";

// What the build needs before the main block: the key (for the hash), the company's switch
// and code, and the emitter's state (for the zone of the issue date).
const char* const kDadosMDFe =
    "SELECT M.CHAVE_ACESSO, M.EMITENTE_UF, NVL(PNFE.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH,\n"
    "       PNFE.CSRT_RESP_TECNICO\n"
    "  FROM ZELTA_FIS.MDFE M\n"
    "  LEFT JOIN ZELTA_NFE.PARAMETROS PNFE ON PNFE.CODIGO_EMPRESA = M.CODIGO_EMPRESA\n"
    " WHERE M.ID_MDFE = :ID_MDFE";

const char* const kMunicipioCarregamento =
    "SELECT DISTINCT LPAD(TO_CHAR(L.MUNICIPIO_CODIGO), 7, '0') \"CMUNCARREGA_21\",\n"
    "       SUBSTR(L.MUNICIPIO_NOME, 1, 60) \"XMUNCARREGA_22\", 1 CHAVE\n"
    "  FROM ZELTA_FIS.MDFE_LOCAL_CARREGAMENTO L\n"
    " WHERE L.ID_MDFE = :ID_MDFE\n"
    " ORDER BY 1";

const char* const kPercurso =
    "SELECT P.UF \"UFPER_24\", P.ID_MDFE_UF_PERCURSO\n"
    "  FROM ZELTA_FIS.MDFE_UF_PERCURSO P\n"
    " WHERE P.ID_MDFE = :ID_MDFE\n"
    " ORDER BY P.ID_MDFE_UF_PERCURSO";

const char* const kMunicipioDescarga =
    "SELECT TO_CHAR(C.CODIGO_MUNICIPIO_IBGE) \"CMUNDESCARGA_46\",\n"
    "       MAX(C.DESCRICAO) \"XMUNDESCARGA_47\", C.CODIGO_MUNICIPIO_IBGE\n"
    "  FROM ZELTA_FIS.MDFE_DOCUMENTO D\n"
    "  JOIN ZELTA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID\n"
    " WHERE D.ID_MDFE = :ID_MDFE\n"
    " GROUP BY C.CODIGO_MUNICIPIO_IBGE\n"
    " ORDER BY C.CODIGO_MUNICIPIO_IBGE";

#define DOCUMENTOS_DO_MUNICIPIO(tipo)                                             \
  "  FROM ZELTA_FIS.MDFE_DOCUMENTO D\n"                                           \
  "  JOIN ZELTA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID\n" \
  " WHERE D.ID_MDFE = :ID_MDFE AND D.MODELO_TIPO = " tipo                        \
  "\n   AND C.CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE\n"

const char* const kDocumentoCTe =
    "SELECT NVL(T.CHAVE_ACESSO, D.CHAVE_ACESSO) \"CHCTE_49\", D.ID_MDFE_DOCUMENTO\n"
    DOCUMENTOS_DO_MUNICIPIO("1")
    "   AND 1 = 1\n"
    " ORDER BY D.ID_MDFE_DOCUMENTO";

const char* const kDocumentoCT =
    "SELECT TO_CHAR(D.NUMERO_DOCUMENTO) \"NCT_52\", D.SERIE \"SERIE_53\",\n"
    "       TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') \"DEMI_55\",\n"
    "       " V2("D.VALOR_TOTAL_CARGA") " \"VCARGA_56\", D.ID_MDFE_DOCUMENTO\n"
    DOCUMENTOS_DO_MUNICIPIO("2")
    " ORDER BY D.ID_MDFE_DOCUMENTO";

const char* const kDocumentoNFe =
    "SELECT NVL(N.CHAVE_ACESSO, D.CHAVE_ACESSO) \"CHNFE_58\",\n"
    "       CASE WHEN N.FORMA_EMISSAO = 5 THEN\n"
    "            ZELTA_NFE.CHAVE_ACESSO_CONTINGENCIA(N.ID_NOTA_FISCAL) END \"SEGCODBARRA_59\",\n"
    "       D.ID_MDFE_DOCUMENTO\n"
    "  FROM ZELTA_FIS.MDFE_DOCUMENTO D\n"
    "  JOIN ZELTA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID\n"
    "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL\n"
    " WHERE D.ID_MDFE = :ID_MDFE AND D.MODELO_TIPO = 3\n"
    "   AND C.CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE\n"
    " ORDER BY D.ID_MDFE_DOCUMENTO";

const char* const kDocumentoNF =
    "SELECT D.EMITENTE_CNPJ \"CNPJ_61\", C.UF \"UF_62\", TO_CHAR(D.NUMERO_DOCUMENTO) \"NNF_63\",\n"
    "       D.SERIE \"SERIE_64\", TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') \"DEMI_65\",\n"
    "       " V2("D.VALOR_TOTAL_CARGA") " \"VNF_66\", D.EMITENTE_PIN_SUFRAMA \"PIN_67\",\n"
    "       D.ID_MDFE_DOCUMENTO\n"
    DOCUMENTOS_DO_MUNICIPIO("4")
    " ORDER BY D.ID_MDFE_DOCUMENTO";

const char* const kLacre =
    "SELECT L.LACRE \"NLACRE_77\", L.ID_MDFE_LACRE\n"
    "  FROM ZELTA_FIS.MDFE_LACRE L WHERE L.ID_MDFE = :ID_MDFE ORDER BY L.ID_MDFE_LACRE";

// The owner columns of a vehicle: only another owner's, by its type.
#define OUTRO(n) "NVL(V.VEICULO" n "_OUTRO_PROPRIETARIO, 0) <> 0"
#define PROPRIETARIO(n, cpf, cnpj, rntrc, nome, ie, uf, tp)                                      \
  "       " SE(OUTRO(n) " AND V.VEICULO" n "_PROPRIETARIO_TIPO = 'F'",                           \
               "V.VEICULO" n "_PROPRIETARIO_CPF_CNPJ") " \"" cpf "\",\n"                        \
  "       " SE(OUTRO(n) " AND V.VEICULO" n "_PROPRIETARIO_TIPO = 'J'",                           \
               "V.VEICULO" n "_PROPRIETARIO_CPF_CNPJ") " \"" cnpj "\",\n"                       \
  "       " SE(OUTRO(n), "LPAD(V.VEICULO" n "_PROPRIETARIO_RNTC, 8, '0')") " \"" rntrc "\",\n" \
  "       " SE(OUTRO(n), "V.VEICULO" n "_PROPRIETARIO_NOME") " \"" nome "\",\n"                \
  "       " SE(OUTRO(n), "V.VEICULO" n "_PROPRIETARIO_IE") " \"" ie "\",\n"                    \
  "       " SE(OUTRO(n), "V.VEICULO" n "_PROPRIETARIO_UF") " \"" uf "\",\n"                    \
  "       " SE(OUTRO(n), "'2'") " \"" tp "\",\n"

const char* const kModalRodoviario =
    "SELECT LPAD(V.RNTRC, 8, '0') \"RNTRC_RODO_2\",\n"
    "       V.VEICULO1_CODIGO \"CINT_RODO_5\",\n"
    "       V.VEICULO1_PLACA \"PLACA_RODO_6\",\n"
    "       TO_CHAR(V.VEICULO1_TARA) \"TARA_RODO_7\",\n"
    "       TO_CHAR(V.VEICULO1_CAPACIDADEKG) \"CAPKG_RODO_8\",\n"
    "       TO_CHAR(V.VEICULO1_CAPACIDADEM3) \"CAPM3_RODO_9\",\n" PROPRIETARIO(
        "1", "CPF_RODO_28", "CNPJ_RODO_29", "RNTRC_RODO_11", "XNOME_RODO_30", "IE_RODO_31",
        "UF_RODO_32", "TPPROP_33") "       V.VEICULO1_TIPO_RODADO \"TPROD_RODO_34\",\n"
    "       V.VEICULO1_TIPO_CARROCERIA \"TPCAR_RODO_35\",\n"
    "       V.VEICULO1_UF \"UF_RODO_36\",\n"
    "       CASE WHEN :NT_2021_001 = 1 THEN\n"
    "            (SELECT LPAD(MAX(P.COMBINACAO_VEICULAR), 2, '0')\n"
    "               FROM ZELTA_FIS.ROMANEIO_VALE_PEDAGIO P\n"
    "              WHERE P.SEQUENCIAL_ROMANEIO = V.SEQUENCIAL_ROMANEIO) END "
    "\"CATEGCOMBVEIC_RODO_213\",\n"
    "       V.ID_MDFE\n"
    "  FROM ZELTA_FIS.V_MDFE V\n"
    " WHERE V.ID_MDFE = :ID_MDFE";

#define CIOT_PREENCHIDO \
  "TRIM(I.REGISTRO_CIOT) IS NOT NULL AND TRIM(I.CNPJ_RESPONSAVEL_CIOT) IS NOT NULL"

const char* const kCiot =
    "SELECT LPAD(I.REGISTRO_CIOT, 12, '0') \"CIOT_RODO_3\",\n"
    "       I.CNPJ_RESPONSAVEL_CIOT \"CNPJ_RODO_161\", I.ID_MDFE_CIOT\n"
    "  FROM ZELTA_FIS.MDFE_CIOT I\n"
    " WHERE I.ID_MDFE = :ID_MDFE AND " CIOT_PREENCHIDO
    "\n ORDER BY I.ID_MDFE_CIOT";

const char* const kCondutor =
    "SELECT M.NOME \"XNOME_RODO_13\", M.CPF \"CPF_RODO_14\", M.ID_MDFE_MOTORISTA\n"
    "  FROM ZELTA_FIS.MDFE_MOTORISTA M WHERE M.ID_MDFE = :ID_MDFE ORDER BY M.ID_MDFE_MOTORISTA";

#define REBOQUE(n)                                                                               \
  "SELECT V.VEICULO" n "_CODIGO \"CINT_RODO_16\", V.VEICULO" n "_PLACA \"PLACA_RODO_17\",\n"  \
  "       TO_CHAR(V.VEICULO" n "_TARA) \"TARA_RODO_18\",\n"                                    \
  "       TO_CHAR(V.VEICULO" n "_CAPACIDADEKG) \"CAPKG_RODO_19\",\n"                           \
  "       TO_CHAR(V.VEICULO" n "_CAPACIDADEM3) \"CAPM3_RODO_20\",\n" PROPRIETARIO(               \
      n, "CPF_RODO_37", "CNPJ_RODO_38", "RNTRC_RODO_22", "XNOME_RODO_39", "IE_RODO_40",         \
      "UF_RODO_41", "TPPROP_42") "       V.VEICULO" n "_TIPO_CARROCERIA \"TPCAR_RODO_43\",\n" \
  "       V.VEICULO" n "_UF \"UF_RODO_44\", " n " ORDEM\n"                                      \
  "  FROM ZELTA_FIS.V_MDFE V\n"                                                                 \
  " WHERE V.ID_MDFE = :ID_MDFE AND TRIM(V.VEICULO" n "_CODIGO) IS NOT NULL\n"

const char* const kReboque = REBOQUE("2") "UNION ALL\n" REBOQUE("3") "UNION ALL\n" REBOQUE(
    "4") " ORDER BY ORDEM";

#define PEDAGIOS_DA_CARGA                                                             \
  "  FROM ZELTA_FIS.ROMANEIO_VALE_PEDAGIO P\n"                                         \
  "  JOIN ZELTA_FIS.MDFE M ON M.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n" \
  " WHERE M.ID_MDFE = :ID_MDFE\n"

const char* const kValePedagio =
    "SELECT P.FORNECEDOR_CNPJ \"CNPJFORN_RODO_25\", P.RESPONSAVEL_CNPJ \"CNPJPG_RODO_26\",\n"
    "       P.NUM_COMPROVANTE \"NCOMPRA_RODO_27\", " V2("NVL(P.VALOR, 0)") " \"VVALEPED_RODO_71\",\n"
    "       CASE WHEN :NT_2021_001 = 1 THEN P.TIPO END \"TPVALEPED_RODO_212\",\n"
    "       P.ID_ROMANEIO_VALE_PEDAGIO\n" PEDAGIOS_DA_CARGA
    " ORDER BY P.ID_ROMANEIO_VALE_PEDAGIO";

// No contracting party beside a freight-operation code or a toll voucher.
const char* const kContratante =
    "SELECT T.CPF_CONTRATANTE \"CPF_RODO_172\", T.CNPJ_CONTRATANTE \"CNPJ_RODO_173\",\n"
    "       T.NOME_CONTRATANTE \"XNOME_210\", T.ID_ESTRANGEIRO \"IDESTRANGEIRO_211\",\n"
    "       CASE WHEN :NT_2022_001 = 1 THEN T.NUMERO_CONTRATO END \"NROCONTRATO_219\",\n"
    "       CASE WHEN :NT_2022_001 = 1 THEN " V2("T.VALOR_GLOBAL_CONTRATO") " END "
    "\"VCONTRATOGLOBAL_220\",\n"
    "       T.ID_MDFE_CONTRATANTE\n"
    "  FROM ZELTA_FIS.MDFE_CONTRATANTE T\n"
    " WHERE T.ID_MDFE = :ID_MDFE\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIS.MDFE_CIOT I\n"
    "                    WHERE I.ID_MDFE = T.ID_MDFE AND " CIOT_PREENCHIDO ")\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIS.ROMANEIO_VALE_PEDAGIO P\n"
    "                     JOIN ZELTA_FIS.MDFE M ON M.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "                    WHERE M.ID_MDFE = T.ID_MDFE)\n"
    " ORDER BY T.ID_MDFE_CONTRATANTE";

const char* const kSeguro =
    "SELECT TO_CHAR(CASE S.RESPONSAVEL_SEGURO WHEN 4 THEN 1 WHEN 5 THEN 2\n"
    "               ELSE S.RESPONSAVEL_SEGURO END) \"RESPSEG_153\",\n"
    "       S.CNPJ_RESPONSAVEL \"CNPJ_154\", S.NOME_SEGURADORA \"XSEG_156\",\n"
    "       S.CNPJ_SEGURADORA \"CNPJ_157\", S.NUMERO_APOLICE \"NAPOL_158\", S.ID_MDFE_SEGURO\n"
    "  FROM ZELTA_FIS.MDFE_SEGURO S WHERE S.ID_MDFE = :ID_MDFE ORDER BY S.ID_MDFE_SEGURO";

const char* const kAverbacao =
    "SELECT A.NUMERO_AVERBACAO \"NAVER_159\", A.ID_MDFE_SEGURO_AVERBACAO\n"
    "  FROM ZELTA_FIS.MDFE_SEGURO_AVERBACAO A\n"
    " WHERE A.ID_MDFE_SEGURO = :ID_MDFE_SEGURO AND TRIM(A.NUMERO_AVERBACAO) IS NOT NULL\n"
    " ORDER BY A.ID_MDFE_SEGURO_AVERBACAO";

#define PAGAMENTOS_DA_CARGA                                                           \
  "  FROM ZELTA_FIS.ROMANEIO_PAGAMENTO_FRETE PF\n"                                     \
  "  JOIN ZELTA_FIS.MDFE M ON M.SEQUENCIAL_ROMANEIO = PF.SEQUENCIAL_ROMANEIO\n"
#define PIX "(:NT_2021_001 = 1 AND TRIM(PF.CHAVE_PIX) IS NOT NULL)"

const char* const kInfPag =
    "SELECT ENT.NOME \"XNOME_185\",\n"
    "       CASE WHEN ENT.TIPO_PESSOA = 'F' THEN ENT.CPF_CNPJ END \"CPF_186\",\n"
    "       CASE WHEN ENT.TIPO_PESSOA = 'J' THEN ENT.CPF_CNPJ END \"CNPJ_187\",\n"
    "       CASE WHEN ENT.TIPO_PESSOA = 'E' THEN ENT.CPF_CNPJ END \"IDESTRANGEIRO_188\",\n"
    "       " V2("NVL(PF.VALOR_CONTRATO, 0)") " \"VCONTRATO_189\",\n"
    "       CASE WHEN :NT_2021_001 = 1 AND PF.TRANSPORTE_ALTO_DESEMPENHO = 1 THEN '1' END "
    "\"INDALTODESEMP_214\",\n"
    "       TO_CHAR(PF.TIPO_PAGAMENTO) \"INDPAG_190\",\n"
    "       CASE WHEN :NT_2021_001 = 1 THEN PF.CHAVE_PIX END \"PIX_215\",\n"
    "       CASE WHEN NOT " PIX " THEN LPAD(TO_CHAR(PF.CODIGO_BANCO), 3, '0') END "
    "\"CODBANCO_191\",\n"
    "       CASE WHEN NOT " PIX " THEN PF.AGENCIA || PF.DIGITO_AGENCIA END \"CODAGENCIA_192\",\n"
    "       CASE WHEN NOT " PIX " THEN PF.CNPJ_EPEF END \"CNPJIPEF_193\",\n"
    "       CASE WHEN :NT_2021_002 = 1 AND PF.TIPO_PAGAMENTO = 1 THEN "
    V2("NVL(PF.VALOR_ADIANTAMENTO, 0)") " END \"VADIANT_216\",\n"
    "       CASE WHEN :NT_2022_001 = 1 AND PF.PERMITE_ANTECIPAR_ADIANTAMENTO > 0 THEN\n"
    "            TO_CHAR(PF.PERMITE_ANTECIPAR_ADIANTAMENTO) END \"INDANTECIPAADIANT_217\",\n"
    "       CASE WHEN :NT_2022_001 = 1 THEN NVL(PF.ANTECIPACAO_PARCELA, '0') END "
    "\"TPANTECIP_218\",\n"
    "       PF.ID_ROMANEIO_PAGAMENTO_FRETE\n" PAGAMENTOS_DA_CARGA
    "  LEFT JOIN ZELTA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = PF.ID_RESPONSAVEL_PAGAMENTO\n"
    " WHERE M.ID_MDFE = :ID_MDFE\n"
    " ORDER BY PF.ID_ROMANEIO_PAGAMENTO_FRETE";

const char* const kComp =
    "SELECT LPAD(C.TIPO_COMPONENTE, 2, '0') \"TPCOMP_194\",\n"
    "       " V2("NVL(C.VALOR_COMPONENTE, 0)") " \"VCOMP_195\",\n"
    "       SUBSTR(C.DESCRICAO, 1, 60) \"XCOMP_196\", C.ID_ROM_COMPONENTES_PAG_FRETE\n"
    "  FROM ZELTA_FIS.ROM_COMPONENTES_PAG_FRETE C\n"
    "  JOIN ZELTA_FIS.ROMANEIO_PAGAMENTO_FRETE PF\n"
    "    ON PF.ID_ROMANEIO_PAGAMENTO_FRETE = C.ID_ROMANEIO_PAGAMENTO_FRETE\n"
    "  JOIN ZELTA_FIS.MDFE M ON M.SEQUENCIAL_ROMANEIO = PF.SEQUENCIAL_ROMANEIO\n"
    " WHERE M.ID_MDFE = :ID_MDFE\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_FIS.V_TIPO_COMPONENTE_FRETE T\n"
    "                WHERE T.CODIGO = C.TIPO_COMPONENTE)\n"
    " ORDER BY C.ID_ROM_COMPONENTES_PAG_FRETE";

const char* const kInfPrazo =
    "SELECT LPAD(TO_CHAR(ROW_NUMBER() OVER (ORDER BY P.DATA_VENCIMENTO,\n"
    "                    P.ID_ROMANEIO_PAGAMENTO_PRAZO)), 3, '0') \"NPARCELA_197\",\n"
    "       TO_CHAR(P.DATA_VENCIMENTO, 'YYYY-MM-DD') \"DVENC_198\",\n"
    "       " V2("NVL(P.VALOR_PARCELA, 0)") " \"VPARCELA_199\", P.ID_ROMANEIO_PAGAMENTO_PRAZO\n"
    "  FROM ZELTA_FIS.ROMANEIO_PAGAMENTO_PRAZO P\n"
    "  JOIN ZELTA_FIS.ROMANEIO_PAGAMENTO_FRETE PF\n"
    "    ON PF.ID_ROMANEIO_PAGAMENTO_FRETE = P.ID_ROMANEIO_PAGAMENTO_FRETE\n"
    "  JOIN ZELTA_FIS.MDFE M ON M.SEQUENCIAL_ROMANEIO = PF.SEQUENCIAL_ROMANEIO\n"
    " WHERE M.ID_MDFE = :ID_MDFE AND NVL(PF.TIPO_PAGAMENTO, 0) = 1\n"
    " ORDER BY P.DATA_VENCIMENTO, P.ID_ROMANEIO_PAGAMENTO_PRAZO";

std::string Texto(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

// Closes the block queries opened for one build, also when it fails.
struct TFechaConsultas {
  std::vector<data::TQuery*> abertas;
  ~TFechaConsultas() {
    for (data::TQuery* q : abertas) q->Close();
  }
};

}  // namespace

rtl::TDateTime dataVigenciaNotaTecnicaMDFe(const std::string& codigo, double versao,
                                           double idMdfe, const std::string& ambiente) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CODIGO_EMPRESA, NVL(TRIM(MODELO_CODIGO_DOCUMENTO), '58') MODELO"
      "  FROM ZELTA_FIS.MDFE WHERE ID_MDFE = :ID_MDFE");
  q.ParamByName("ID_MDFE")->SetAsFloat(idMdfe);
  q.Open();
  if (q.IsEmpty()) return rtl::EncodeDate(2021, 1, 1);
  const std::string letra = ambiente.empty() ? std::string("P") : ambiente.substr(0, 1);
  return dataVigenciaNotaTecnica(codigo, Texto(q, "MODELO"), letra, versao,
                                 q.FieldByName("CODIGO_EMPRESA")->AsFloat());
}

bool notaTecnicaVigente(const std::string& codigo, double versao, double idMdfe,
                        const std::string& ambiente) {
  const rtl::TDateTime data = dataVigenciaNotaTecnicaMDFe(codigo, versao, idMdfe, ambiente);
  return data.Value > rtl::EncodeDate(2021, 1, 1).Value && data.Value <= DataServidor().Value;
}

bool notaTecnica2021001Vigente(double idMdfe, const std::string& ambiente) {
  return notaTecnicaVigente("2021.001", 1.01, idMdfe, ambiente);
}

struct TGeradorTX2MDFe::TConsultas {
  std::map<std::string, std::unique_ptr<data::TQuery>> q;
};

TGeradorTX2MDFe::TGeradorTX2MDFe(data::TDatabase& db)
    : db_(db), q_(std::make_unique<TConsultas>()) {
  const std::pair<const char*, const char*> textos[] = {
      {"Q_TagsMDFe", kTagsMDFe},
      {"Q_DadosMDFe", kDadosMDFe},
      {"Q_TagsMDFeMunicipioCarregamento", kMunicipioCarregamento},
      {"Q_TagsMDFePercurso", kPercurso},
      {"Q_TagsMunicipioDescarga", kMunicipioDescarga},
      {"Q_TagsMDFeCTe", kDocumentoCTe},
      {"Q_TagsMDFeCT", kDocumentoCT},
      {"Q_TagsMDFeNFe", kDocumentoNFe},
      {"Q_TagsMDFeNF", kDocumentoNF},
      {"Q_TagsMDFeLacre", kLacre},
      {"Q_TagsMDFeModalRodoviario", kModalRodoviario},
      {"Q_TagsMDFeCiotRodoviario", kCiot},
      {"Q_TagsMDFeCondutor", kCondutor},
      {"Q_TagsMDFeReboque", kReboque},
      {"Q_TagsMDFeValePedagio", kValePedagio},
      {"Q_TagsMDFeContratante", kContratante},
      {"Q_TagsMDFeSeguro", kSeguro},
      {"Q_TagsMDFeAverbacao", kAverbacao},
      {"Q_TagsMDFeInfPag", kInfPag},
      {"Q_TagsMDFeComp", kComp},
      {"Q_TagsMDFeInfPrazo", kInfPrazo},
  };
  for (const auto& [nome, sql] : textos) {
    auto q = std::make_unique<data::TQuery>(&db_);
    q->SetSQLText(sql);
    q_->q[nome] = std::move(q);
  }
  NotaTecnicaVigente = [this](const std::string& codigo, double versao, double id) {
    return notaTecnicaVigente(codigo, versao, id, Ambiente);
  };
}

TGeradorTX2MDFe::~TGeradorTX2MDFe() = default;

data::TQuery& TGeradorTX2MDFe::Q(const char* nome) {
  data::TQuery& q = *q_->q.at(nome);
  q.Close();
  return q;
}

void TGeradorTX2MDFe::Bloco(TMDFe& mdfe, const char* incluir, const char* salvar,
                            data::TQuery& q) {
  for (q.First(); !q.Eof(); q.Next()) {
    mdfe.MDFe.Add(incluir);
    adicionarCamposTX2(mdfe.MDFe, q);
    mdfe.MDFe.Add(salvar);
  }
}

void TGeradorTX2MDFe::gerarMDFe(TMDFe& mdfe, std::int64_t lote) {
  mdfe.MDFe.Clear();
  TFechaConsultas fecha;
  const double id = mdfe.id_mdfe;
  auto abre = [&](const char* nome, const std::map<std::string, rtl::Variant>& outros = {})
      -> data::TQuery& {
    data::TQuery& q = Q(nome);
    fecha.abertas.push_back(&q);
    if (q.Params().FindParam("ID_MDFE")) q.ParamByName("ID_MDFE")->SetAsFloat(id);
    for (const auto& [p, v] : outros) q.ParamByName(p)->SetValue(v);
    q.Open();
    return q;
  };

  data::TQuery& dados = abre("Q_DadosMDFe");
  const std::string hash =
      !dados.IsEmpty() && dados.FieldByName("ENVIA_HASH")->AsInteger() == 1
          ? hashCSRT(Texto(dados, "CSRT_RESP_TECNICO"), rtl::Trim(Texto(dados, "CHAVE_ACESSO")))
          : std::string();
  std::string fuso = dados.IsEmpty() ? std::string() : RetornaFusoHorario(Texto(dados, "EMITENTE_UF"));
  if (fuso.empty()) fuso = "-03:00";
  auto flag = [&](const char* codigo, double versao) {
    return rtl::Variant(NotaTecnicaVigente && NotaTecnicaVigente(codigo, versao, id) ? 1 : 0);
  };
  const rtl::Variant nt2021001 = flag("2021.001", 1.01);
  const rtl::Variant nt2021002 = flag("2021.002", 1.02);
  const rtl::Variant nt2022001 = flag("2022.001", 1.00);

  data::TQuery& tags = abre("Q_TagsMDFe", {{"hashCSRT", rtl::Variant(hash)},
                                           {"FUSO", rtl::Variant(fuso)}});
  mdfe.chave_acesso = rtl::Trim(rtl::Copy(Texto(tags, "ID_3"), 5, 44));
  if (mdfe.chave_acesso.empty()) throw rtl::Exception(kMensagemChaveInvalida);
  mdfe.MDFe.Add("incluirenviMDFe");
  mdfe.MDFe.Add("idLote=" + std::to_string(lote));
  mdfe.MDFe.Add("versao=3.00");
  adicionarCamposTX2(mdfe.MDFe, tags);
  mdfe.MDFe.Add("salvarenviMDFe");

  Bloco(mdfe, "incluirinfMunCarrega", "salvarinfMunCarrega",
        abre("Q_TagsMDFeMunicipioCarregamento"));
  Bloco(mdfe, "incluirinfPercurso", "salvarinfPercurso", abre("Q_TagsMDFePercurso"));
  data::TQuery& descarga = abre("Q_TagsMunicipioDescarga");
  for (descarga.First(); !descarga.Eof(); descarga.Next()) {
    mdfe.MDFe.Add("incluirinfMunDescarga");
    adicionarCamposTX2(mdfe.MDFe, descarga);
    const std::map<std::string, rtl::Variant> municipio = {
        {"CODIGO_MUNICIPIO_IBGE", descarga.FieldByName("CODIGO_MUNICIPIO_IBGE")->Value()}};
    Bloco(mdfe, "incluirinfCTe", "salvarinfCTe", abre("Q_TagsMDFeCTe", municipio));
    Bloco(mdfe, "incluirinfCT", "salvarinfCT", abre("Q_TagsMDFeCT", municipio));
    Bloco(mdfe, "incluirinfNFe", "salvarinfNFe", abre("Q_TagsMDFeNFe", municipio));
    Bloco(mdfe, "incluirinfNF", "salvarinfNF", abre("Q_TagsMDFeNF", municipio));
    mdfe.MDFe.Add("salvarinfMunDescarga");
  }
  Bloco(mdfe, "incluirlacres", "salvarlacres", abre("Q_TagsMDFeLacre"));
  Bloco(mdfe, "incluirRodo", "salvarRodo",
        abre("Q_TagsMDFeModalRodoviario", {{"NT_2021_001", nt2021001}}));
  Bloco(mdfe, "INCLUIRINFCIOT", "SALVARINFCIOT", abre("Q_TagsMDFeCiotRodoviario"));
  Bloco(mdfe, "incluircondutor", "salvarcondutor", abre("Q_TagsMDFeCondutor"));
  Bloco(mdfe, "incluirveicReboque", "salvarveicReboque", abre("Q_TagsMDFeReboque"));
  Bloco(mdfe, "incluirdisp", "salvardisp",
        abre("Q_TagsMDFeValePedagio", {{"NT_2021_001", nt2021001}}));
  Bloco(mdfe, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE",
        abre("Q_TagsMDFeContratante", {{"NT_2022_001", nt2022001}}));
  data::TQuery& seguro = abre("Q_TagsMDFeSeguro");
  for (seguro.First(); !seguro.Eof(); seguro.Next()) {
    mdfe.MDFe.Add("incluirseg");
    adicionarCamposTX2(mdfe.MDFe, seguro);
    Bloco(mdfe, "INCLUIRNAVER", "SALVARNAVER",
          abre("Q_TagsMDFeAverbacao",
               {{"ID_MDFE_SEGURO", seguro.FieldByName("ID_MDFE_SEGURO")->Value()}}));
    mdfe.MDFe.Add("salvarseg");
  }
  Bloco(mdfe, "incluirinfPag", "salvarinfPag",
        abre("Q_TagsMDFeInfPag", {{"NT_2021_001", nt2021001},
                                  {"NT_2021_002", nt2021002},
                                  {"NT_2022_001", nt2022001}}));
  Bloco(mdfe, "incluirComp", "salvarComp", abre("Q_TagsMDFeComp"));
  Bloco(mdfe, "incluirinfPrazo", "salvarinfPrazo", abre("Q_TagsMDFeInfPrazo"));
  gravarTX2MDFe(mdfe);
}

void TGeradorTX2MDFe::gravarTX2MDFe(const TMDFe& mdfe) {
  try {
    std::string texto;
    for (const std::string& l : mdfe.MDFe) texto += l + "\r\n";
    data::TQuery q(&db_);
    q.SetSQLText("UPDATE ZELTA_FIS.MDFE SET ARQUIVO_TX2 = :TX2 WHERE ID_MDFE = :ID_MDFE");
    q.ParamByName("TX2")->SetAsMemo(texto);
    q.ParamByName("ID_MDFE")->SetAsInteger(mdfe.id_mdfe);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception&) {
  }
}
