#include "inbound/intake/ListaNotasEntrada.h"

#include <cmath>
#include <exception>
#include <iterator>

#include "frame/search/PesquisaSQL.h"
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"

namespace notaentrada {

namespace {

// The note's own NF-e, when the company issued it: a missing NF-e counts as issued by others.
constexpr const char* kNFePropria = "NVL(NF.EMITENTE, 1) = 0";

bool CampoNumerico(int campo) {
  return campo == cpDocumento || campo == cpCodigoEmitente;
}
bool CampoDigitos(int campo) {
  return campo == cpChaveAcesso || campo == cpCnpjEmitente;
}
bool Comparacao(const std::string& operador) {
  return operador != "Contendo" && operador != "Iniciado" && operador != "Finalizado";
}

}  // namespace

std::string SqlNotasEntrada() {
  return std::string(
             "SELECT /* PRG# 1753 */ N.*,\n"
             "       FU.NOME,\n"
             "       EMP.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n"
             "       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CGC CGC_FORNECEDOR, F.CGC_MATRIZ,\n"
             "       F.UF UF_FORNECEDOR, NVL(F.NATUREZA_ESTABELECIMENTO, 0) "
             "NATUREZA_ESTABELECIMENTO,\n"
             "       NVL(F.FORMA_CALCULO_DIFAL, 'U') FORMA_CALCULO_DIFAL,\n"
             "       NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR_EXCLUIR_ICMS_BASE_PIS,\n"
             "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.UF UF_EMPRESA, E.CNPJ CGC_EMPRESA,\n"
             "       NVL(E.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(E.DEDUZ_ICMS_COFINS, 0) "
             "DEDUZ_ICMS_COFINS,\n"
             "       NVL(E.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,\n"
             "       NVL(E.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS,\n"
             "       P.CODIGO_PAIS,\n"
             "       SUBSTR(CAT.DESCRICAO, 1, 40) NOME_CATEGORIA,\n"
             "       NVL(CAT.OBRIGATORIO_TITULO_PAGAR, 0) OBRIGATORIO_TITULO_PAGAR,\n"
             "       CAT.FRETE EH_FRETE, CAT.IMPRIME_NOTA_DEVOLUCAO IMPRIME_NOTA, "
             "CAT.REGISTRO_88_GRF,\n"
             "       CAT.CREDITO_CIAP, NVL(CAT.LIVRO_FISCAL, 0) LIVRO_FISCAL,\n"
             "       NVL(CAT.CONTABILIZAR, 0) CONTABILIZAR, CAT.IMPORTACAO, "
             "CAT.EXIGE_ORDEM_COMPRA_ANIMAIS,\n"
             "       CAT.EXIGE_OS_MNT_APLICACAO_DIRETA, CAT.NOTA_COMPLEMENTO "
             "CATEGORIA_NOTA_COMPLEMENTO,\n"
             "       NVL(CAT.REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM,\n"
             "       CAT.DEVOLUCAO,\n"
             "       N.SITUACAO SITUACAO_NOTA,\n"
             "       CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'\n"
             "            ELSE DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', "
             "'DENEGADA',\n"
             "                        'D', 'DIVERGÊNCIAS', 'V', 'ADVERTÊNCIAS', 'O', 'AG. "
             "ANÁLISE',\n"
             "                        'L', 'ANALISADO', 'FECHADA') END DESCRICAO_SITUACAO,\n"
             "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, C.ORGAO_PUBLICO,\n"
             "       C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,\n"
             "       CASE WHEN CIDPR.UF IS NOT NULL THEN CIDPR.UF\n"
             "            WHEN F.CGC IS NULL THEN C.UF ELSE F.UF END UF_CLIENTE_FORNECEDOR,\n"
             "       DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)\n"
             "         CODIGO_CLIENTE_FORNECEDOR,\n"
             "       DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME_CLIENTE_FORNECEDOR,\n"
             "       (SELECT COUNT(*) FROM ZELTA_MAT.ENTRADA_TRANSFERENCIA T\n"
             "         WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) "
             "TRANSFERENCIA,\n"
             "       IND.DESCRICAO DESCRICAO_INDICE,\n"
             "       PR.DESCRICAO DESC_PROPRIEDADE_RURAL,\n"
             "       :CHAVE WP_CHAVE, :DATA_INICIAL WP_DATA_INICIAL, :DATA_FINAL WP_DATA_FINAL,\n"
             "       :CODIGO_EMPRESA WP_CODIGO_EMPRESA,\n"
             "       :ELIMINAR_FILTRO_DATA WP_ELIMINAR_FILTRO_DATA,\n"
             "       TR.RAZAO_SOCIAL,\n"
             "       CASE WHEN BO.ID_BOLETIM_OCORRENCIA_DEV IS NOT NULL\n"
             "            THEN 'Pedido: ' || BO.SEQUENCIAL_PEDIDO || ' - ' ||\n"
             "                 DECODE(BO.OPERACAO, 'I', 'Integral', 'Parcial') END DESC_BOLETIM,\n"
             "       MT.CODIGO_MODALIDADE_TRANSPORTE, MT.DESCRICAO DESCRICAO_MODALIDADE_TRANSP,\n"
             "       NVL(MT.UTILIZA_PLACA, 1) UTILIZA_PLACA,\n"
             "       NVL(MD.CODIGO, MDC.CODIGO) CODIGO_MODELO_DOCUMENTO,\n"
             "       MD.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,\n"
             "       CASE WHEN ") +
         kNFePropria +
         " THEN SUBSTR(ZELTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 255)\n"
         "            ELSE SUBSTR(ZELTA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE'), 1, 255)\n"
         "       END DESC_SITUACAO,\n"
         "       CASE WHEN " +
         kNFePropria +
         "\n"
         "            THEN SUBSTR(ZELTA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO, 1)), 1,\n"
         "                        255) END DESC_FORMA_EMISSAO,\n"
         "       CASE WHEN " +
         kNFePropria +
         "\n"
         "            THEN NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY "
         "HH24:MI')\n"
         "       END CRIACAO,\n"
         "       CT.NUMERO_TIMBRADO, CT.DATA_VALIDADE,\n"
         "       NVL(EF.TIPO_ENTIDADE, EC.TIPO_ENTIDADE) TIPO_ENTIDADE, C.ID_ENTIDADE,\n"
         "       CASE WHEN NVL(CAT.DEVOLUCAO, 0) = 1\n"
         "            THEN CASE WHEN NVL(EC.SIMPLES_NACIONAL, 0) = 1 THEN 2\n"
         "                      WHEN NVL(C.CONSUMIDOR_FINAL, 0) = 1 THEN 1 ELSE 0 END\n"
         "            ELSE CASE WHEN NVL(EF.SIMPLES_NACIONAL, 0) = 1 THEN 2 ELSE 0 END\n"
         "       END ENQUADRAMENTO,\n"
         "       TP.NUMERO_TITULO, TP.VALOR VALOR_TITULO,\n"
         "       SUBSTR(TRIM(UPPER(CTR.DESCRICAO)), 1, 250) DESCRICAO_CONTRATO,\n"
         "       TL.DESCRICAO DESC_TIPO_LIGACAO, GT.DESCRICAO DESC_GRUPO_TENSAO,\n"
         "       CO.DESCRICAO CID_ORIG_DESC, CD.DESCRICAO CID_DEST_DESC,\n"
         "       DECODE(N.IMPORTADA, 1, 'Sim', 'Não') IMPORTADA_D,\n"
         "       CASE WHEN HM.EVENTO IN ('CO', '1') THEN 'Sim/Confirmado' END MDE,\n"
         "       DECODE(HM.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da "
         "Operação',\n"
         "              '2', 'Ciência da Operação', 'CC', 'Ciência da Operação',\n"
         "              '3', 'Desconhecimento', 'DO', 'Desconhecimento',\n"
         "              '4', 'Operação não Realizada', 'OR', 'Operação não Realizada',\n"
         "              'X', 'Desacordo') ULTIMO_EVENTO,\n"
         "       CASE WHEN EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_MULTICTE IM\n"
         "                          WHERE IM.CTE_CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)\n"
         "            THEN 'Sim' ELSE 'Não' END MULTICTE,\n"
         "       MDE.SITUACAO_NFE, MDE.TIPO_CONSULTA, MDE.ARQUIVO_XML_INVALIDO\n"
         "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
         "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
         "  JOIN ZELTA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
         "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CAT\n"
         "    ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
         "  JOIN ZELTA_FIN.INDICE IND ON IND.CODIGO_INDICE = N.CODIGO_INDICE\n"
         "  LEFT JOIN ZELTA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = N.CODIGO_FUNCIONARIO\n"
         "  LEFT JOIN ZELTA_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = N.CODIGO_EMPENHO\n"
         "  LEFT JOIN ZELTA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = N.CODIGO_OBJETO_CUSTO\n"
         "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
         "  LEFT JOIN ZELTA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = F.ID_ENTIDADE\n"
         "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
         "  LEFT JOIN ZELTA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
         "  LEFT JOIN ZELTA_VEN.V_PROPRIEDADE_RURAL PR\n"
         "    ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
         "  LEFT JOIN ZELTA_FIN.CEP CEPPR ON CEPPR.CEP = PR.CEP\n"
         "  LEFT JOIN ZELTA_FIN.CIDADE CIDPR ON CIDPR.ID_CIDADE = CEPPR.CODIGO_CIDADE\n"
         "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA TR\n"
         "    ON TR.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
         "  LEFT JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV BO\n"
         "    ON BO.ID_BOLETIM_OCORRENCIA_DEV = N.ID_BOLETIM_OCORRENCIA_DEV\n"
         "  LEFT JOIN ZELTA_MAT.MODALIDADE_TRANSPORTE MT\n"
         "    ON MT.ID_MODALIDADE_TRANSPORTE = N.ID_MODALIDADE_TRANSPORTE\n"
         "  LEFT JOIN ZELTA_FIS.MODELO_DOCUMENTO_EFD MD\n"
         "    ON MD.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
         "  LEFT JOIN ZELTA_FIS.MODELO_DOCUMENTO_EFD MDC\n"
         "    ON MDC.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD\n"
         "  LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
         "  LEFT JOIN ZELTA_FIS.CONTROLE_TIMBRADO CT\n"
         "    ON CT.ID_CONTROLE_TIMBRADO = N.ID_CONTROLE_TIMBRADO\n"
         "  LEFT JOIN ZELTA_FIN.TITULO_PAGAR TP\n"
         "    ON TP.SEQUENCIAL_TITULO_PAGAR = N.SEQUENCIAL_TITULO_PAGAR\n"
         "  LEFT JOIN ZELTA_FIN.CONTRATO CTR ON CTR.ID_CONTRATO = N.ID_CONTRATO\n"
         "  LEFT JOIN ZELTA_FIS.V_TIPO_LIGACAO TL ON TL.CODIGO = N.CODIGO_TIPO_LIGACAO\n"
         "  LEFT JOIN ZELTA_FIS.V_GRUPO_TENSAO GT ON GT.CODIGO = N.CODIGO_GRUPO_TENSAO\n"
         "  LEFT JOIN ZELTA_FIN.CIDADE CO ON CO.ID_CIDADE = N.ORIGEM_FRETE\n"
         "  LEFT JOIN ZELTA_FIN.CIDADE CD ON CD.ID_CIDADE = N.DESTINO_FRETE\n"
         "  LEFT JOIN ZELTA_NFE.HISTORICO_MANIFESTO HM\n"
         "    ON HM.ID_HISTORICO_MANIFESTO = (SELECT MAX(H.ID_HISTORICO_MANIFESTO)\n"
         "                                      FROM ZELTA_NFE.HISTORICO_MANIFESTO H\n"
         "                                     WHERE H.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)\n"
         "  LEFT JOIN ZELTA_FIS.MDE_CONSULTARETORNO MDE\n"
         "    ON MDE.ID_MDECONSULTARETORNO = (SELECT MAX(M.ID_MDECONSULTARETORNO)\n"
         "                                     FROM ZELTA_FIS.MDE_CONSULTARETORNO M\n"
         "                                    WHERE M.CHAVE = N.CHAVE_ACESSO_NFE)\n"
         " WHERE N.SEQUENCIAL_NOTA_ENTRADA > 0\n"
         "/*EMPRESA(I)*/   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA /*EMPRESA(F)*/\n"
         "   AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS)\n"
         "   AND N.ORIGEM IN ('M', 'D', 'R', 'A')\n"
         "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.DEVOLUCAO_CLIENTE DV\n"
         "                    WHERE DV.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
         "   AND ((:ABERTA = 'S' AND N.SITUACAO = 'A') OR (:DIVERGENTE = 'S' AND N.SITUACAO = "
         "'D')\n"
         "     OR (:ADVERTENCIA = 'S' AND N.SITUACAO = 'V') OR (:CANCELADA = 'S' AND N.SITUACAO = "
         "'C')\n"
         "     OR (:DENEGADA = 'S' AND N.SITUACAO = 'R') OR (:AG_ANALISE = 'S' AND N.SITUACAO = "
         "'O')\n"
         "     OR (:ANALISADO = 'S' AND N.SITUACAO = 'L')\n"
         "     OR (:FECHADA = 'S' AND (N.SITUACAO = 'F' OR N.DATA_BAIXA_DIVERGENCIA IS NOT "
         "NULL)))\n"
         "   AND (NVL(CAT.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
         "     OR (CAT.UTILIZA_PERMISSAO_USUARIO = 1\n"
         "         AND EXISTS (SELECT 1 FROM ZELTA_MAT.CATEGORIA_ENTRADA_USUARIO CU\n"
         "                      WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = "
         "N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
         "                        AND CU.USERNAME = USER)))\n"
         "   AND N.SEQUENCIAL_NOTA_ENTRADA = NVL(:SEQUENCIAL_NOTA_ENTRADA, "
         "N.SEQUENCIAL_NOTA_ENTRADA)\n" +
         kMarcadorFiltro +
         "\n"
         "/*CHAVE(I)*/  AND N.SEQUENCIAL_NOTA_ENTRADA = :CHAVE /*CHAVE(F)*/\n"
         "/*DATA(I)*/   AND N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL /*DATA(F)*/\n"
         " ORDER BY N.DATA_ENTRADA DESC, N.SEQUENCIAL_NOTA_ENTRADA DESC";
}

std::string SqlImportacaoXML() {
  // The distinct rows first, then the first stored XML of each CT-e beside them (a CLOB takes
  // no part in a DISTINCT): the window reads the emitter from it after the open. The emission
  // period is a fragment the search switches off for a key, so the company's index takes the
  // period whenever there is one.
  return std::string(
             "SELECT Q.*,\n"
             "       CASE WHEN Q.ESPECIE = 'CTE'\n"
             "            THEN (SELECT X.ARQUIVO_XML FROM ZELTA_FIS.MDE_XMLNFE X\n"
             "                   WHERE X.CHAVE = Q.CHAVE AND ROWNUM = 1) END XML_CTE\n"
             "  FROM (\n"
             "SELECT DISTINCT 0 \"CHECK\", MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SERIE, "
             "MDE.NNF,\n"
             "       MDE.HANDLE, MDE.NSU, MDE.CODIGO_EMPRESA, MDE.SITUACAO_NFE SITUACAO,\n"
             "       MDE.CNPJ_EMITENTE CNPJ,\n"
             "       NVL(MDE.NOME_EMITENTE,\n"
             "           NVL((SELECT MAX(FN.RAZAO_SOCIAL) FROM ZELTA_MAT.FORNECEDOR FN\n"
             "                 WHERE FN.CGC = REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '')),\n"
             "               '<NÃO IDENTIFICADO>')) NOMEEMITENTE,\n"
             "       MDE.VALOR_TOTAL VALORTOTAL, MDE.DHEMI DTEMISSAO, MDE.TIPO_CONSULTA ESPECIE,\n"
             "       DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML, 'Não' CADASTRADO,\n"
             "       HM.EVENTO,\n"
             "       DECODE(HM.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da "
             "Operação',\n"
             "              '2', 'Ciência da Operação', 'CC', 'Ciência da Operação',\n"
             "              '3', 'Desconhecimento', 'DO', 'Desconhecimento',\n"
             "              '4', 'Operação não Realizada', 'OR', 'Operação não Realizada',\n"
             "              'X', 'Desacordo', 'CX', 'Cancelamento Desacordo') MDEDESCRICAO,\n"
             "       MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,\n"
             "       NVL(MDE.IGNORAR_IMPORTACAO, 0) IGNORAR_IMPORTACAO,\n"
             "       CASE WHEN HM.ID_HISTORICO_MANIFESTO IS NULL THEN 'Não'\n"
             "            WHEN HM.EVENTO IN ('1', 'CO') THEN 'Sim/Confirmado' ELSE 'Sim' END MDE,\n"
             "       CASE WHEN EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_MULTICTE IM\n"
             "                          WHERE IM.CTE_CHAVE_ACESSO = MDE.CHAVE)\n"
             "            THEN 'Sim' ELSE 'Não' END MULTICTE,\n"
             "       LPAD(TO_CHAR(MDE.NSU), 15, '0') NSU_COMPLETO\n"
             "  FROM ZELTA_FIS.MDE_CONSULTARETORNO MDE\n"
             "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CGC = MDE.CNPJ_EMITENTE\n"
             "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CGC = MDE.CNPJ_EMITENTE\n"
             "  LEFT JOIN ZELTA_NFE.HISTORICO_MANIFESTO HM\n"
             "    ON HM.ID_HISTORICO_MANIFESTO = (SELECT MAX(H.ID_HISTORICO_MANIFESTO)\n"
             "                                      FROM ZELTA_NFE.HISTORICO_MANIFESTO H\n"
             "                                     WHERE H.CHAVE_ACESSO = MDE.CHAVE)\n"
             " WHERE MDE.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
             "/*DATA(I)*/   AND MDE.DHEMI >= TRUNC(:DATA_INICIAL)"
             " AND MDE.DHEMI < TRUNC(:DATA_FINAL) + 1 /*DATA(F)*/\n"
             "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA N\n"
             "                    WHERE N.CHAVE_ACESSO_NFE = MDE.CHAVE)\n"
             "   AND NVL(MDE.IGNORAR_IMPORTACAO, 0) = :IGNORAR_IMPORTACAO\n") +
         kMarcadorFiltro +
         "\n) Q\n"
         " ORDER BY Q.ID_MDECONSULTARETORNO DESC";
}

std::string SqlMultiCte() {
  // The two kinds of CT-e the platform returns, each with its addressed document and the note
  // booked with its key; both parts take the same search condition.
  const std::string juncoes =
      "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CGC = MDE.CNPJ_EMITENTE\n"
      "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CGC = MDE.CNPJ_EMITENTE\n"
      "  LEFT JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.CHAVE_ACESSO_NFE = I.CTE_CHAVE_ACESSO\n"
      " WHERE NVL(I.CTE_FINALIZADO, 0) = 0\n"
      "   AND ((TRUNC(I.CTE_DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL)\n"
      "     OR (:ELIMINAR_FILTRO_DATA = 1))\n" +
      std::string(kMarcadorFiltro) + "\n";
  const std::string comuns =
      "       I.CTE_NUMERO, I.CTE_SERIE, I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO,\n"
      "       I.CTE_SITUACAO, I.CTE_XML, %PDF% CTE_PDF, I.CTE_LOG_ERROS, I.CTE_FINALIZADO,\n"
      "       MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE SITUACAO, MDE.SERIE,\n"
      "       MDE.NNF, MDE.CNPJ_EMITENTE CNPJ, MDE.NOME_EMITENTE NOMEEMITENTE,\n"
      "       MDE.VALOR_TOTAL VALORTOTAL, MDE.DHEMI DTEMISSAO, MDE.HANDLE,\n"
      "       MDE.TIPO_CONSULTA ESPECIE, DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML,\n"
      "       MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,\n"
      "       NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) CODIGO_CLIENTE_FORNECEDOR,\n"
      "       DECODE(I.CTE_SITUACAO, 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada',\n"
      "              'D', 'Digitação', 'P', 'Processamento', 'R', 'Rejeitada',\n"
      "              'T', 'Transmitida', 'V', 'Validada', 'I', 'Incompleta')\n"
      "         DESCRICAO_CTE_SITUACAO,\n"
      "       N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO SITUACAO_NOTA_ENTRADA,\n"
      "       N.NOTA_ENTRADA DOCUMENTO_NOTA_ENTRADA, N.DATA_EMISSAO EMISSAO_NOTA_ENTRADA,\n"
      "       N.SERIE SERIE_NOTA_ENTRADA\n";
  auto parte = [&](const std::string& pdf) {
    std::string c = comuns;
    c.replace(c.find("%PDF%"), 5, pdf);
    return c;
  };
  return "SELECT 'MultiCTe' TIPO, I.ID_ITEM_MULTICTE, I.SEQUENCIAL_ROMANEIO,\n"
         "       I.SEQUENCIAL_PEDIDO, I.INTEGRADO, I.PROTOCOLO_INTEGRACAO,\n"
         "       I.PROTOCOLO_INTEGRACAO_CARGA, I.TOKEN_NF,\n" +
         parte("I.CTE_PDF") +
         "  FROM ZELTA_VEN.ITEM_MULTICTE I\n"
         "  LEFT JOIN ZELTA_FIS.MDE_CONSULTARETORNO MDE ON MDE.CHAVE = I.CTE_CHAVE_ACESSO\n" +
         juncoes +
         "UNION ALL\n"
         "SELECT 'MultiCTe Complementar' TIPO, I.ID_MULTICTE_COMPLEMENTAR ID_ITEM_MULTICTE,\n"
         "       NULL SEQUENCIAL_ROMANEIO, NULL SEQUENCIAL_PEDIDO, I.INTEGRADO,\n"
         "       I.PROTOCOLO_INTEGRACAO, NULL PROTOCOLO_INTEGRACAO_CARGA, NULL TOKEN_NF,\n" +
         parte("NULL") +
         "  FROM ZELTA_VEN.MULTICTE_COMPLEMENTAR I\n"
         "  JOIN ZELTA_FIS.MDE_CONSULTARETORNO MDE ON MDE.CHAVE = I.CTE_CHAVE_ACESSO\n" +
         juncoes + " ORDER BY 2 DESC";
}

std::string ColunaPesquisa(TAba aba, int campo) {
  struct TColunas {
    const char* notas;
    const char* xml;
    const char* multiCte;
  };
  static const TColunas kColunas[] = {
      {"N.NOTA_ENTRADA", "MDE.NNF", "N.NOTA_ENTRADA"},
      {"N.CHAVE_ACESSO_NFE", "MDE.CHAVE", "I.CTE_CHAVE_ACESSO"},
      {"DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)",
       "NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE)",
       "DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)"},
      {"NVL(F.CGC, C.CGC)", "MDE.CNPJ_EMITENTE", "C.CGC"},
      {"DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL)", "MDE.NOME_EMITENTE",
       "DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL)"},
  };
  if (campo < 0 || campo >= static_cast<int>(std::size(kColunas))) return "";
  const TColunas& c = kColunas[campo];
  return aba == TAba::Notas ? c.notas : aba == TAba::ImportacaoXML ? c.xml : c.multiCte;
}

std::string MensagemConteudoInvalido(int campo) {
  const char* nome =
      campo >= 0 && campo < static_cast<int>(std::size(kCampos)) ? kCampos[campo] : "";
  return std::string("Conteúdo digitado é inválido para pesquisar o campo \"") + nome + "\".";
}

TCondicao CondicaoPesquisa(TAba aba, int campo, const std::string& operador,
                           const std::string& conteudo) {
  TCondicao r;
  std::string texto = rtl::Trim(conteudo);
  if (texto.empty()) return r;
  if (CampoDigitos(campo)) texto = ApenasDigitos(texto);
  std::string coluna = ColunaPesquisa(aba, campo);
  TPredicado p = PredicadoPesquisa(operador, texto);
  if (CampoNumerico(campo)) {
    double numero = 0;
    try {
      numero = rtl::StrToFloat(texto);
    } catch (const std::exception&) {
      r.Valido = false;
      return r;
    }
    if (!std::isfinite(numero)) {
      r.Valido = false;
      return r;
    }
    if (Comparacao(operador)) {
      r.Valor = rtl::Variant(numero);
    } else {
      // A number compared as text: its digits as the database writes them.
      coluna = "TO_CHAR(" + coluna + ")";
      r.Valor = rtl::Variant(p.Valor);
    }
  } else {
    r.Valor = rtl::Variant(p.Valor);
  }
  // The dialogs' bind name is their own; this list binds its content under another.
  std::string condicao = p.Texto;
  const std::string bindDialogo = std::string(":") + kParametroPalavra;
  const size_t pos = condicao.find(bindDialogo);
  if (pos != std::string::npos)
    condicao.replace(pos, bindDialogo.size(), std::string(":") + kParametroConteudo);
  r.Texto = " AND " + coluna + " " + condicao;
  return r;
}

rtl::TDateTime DataDoPeriodo(rtl::TDateTime digitada, rtl::TDateTime hoje) {
  if (digitada.Value <= 1 || !std::isfinite(digitada.Value)) return rtl::DateOf(hoje);
  return rtl::DateOf(digitada);
}

}  // namespace notaentrada
