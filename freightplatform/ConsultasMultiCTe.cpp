#include "freightplatform/ConsultasMultiCTe.h"

namespace multicte {

namespace {

// An item row of a cancelled platform record of the same load is no longer the order's.
#define MC_ITEM_VIVO(alias)                                   \
  " NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ROMANEIO_MULTICTE RC" \
  " WHERE RC.SEQUENCIAL_ROMANEIO = " alias                    \
  ".SEQUENCIAL_ROMANEIO"                                      \
  " AND RC.SITUACAO_CANCELAMENTO = 'C'"                       \
  " AND RC.PROTOCOLO_INTEGRACAO = " alias ".PROTOCOLO_INTEGRACAO_CARGA)"

// A plate as the fleet register is compared: without spaces and hyphens.
#define MC_PLACA(coluna) "REPLACE(REPLACE(" coluna ", ' ', ''), '-', '')"

}  // namespace

const char* const kSqlRomaneio =
    "SELECT /*PRG# 9101*/ R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.SEQUENCIAL_TRANSPORTADORA,\n"
    "       T.RAZAO_SOCIAL, REPLACE(R.PLACA_VEICULO, ' ', '') PLACA_VEICULO, R.PLACA_CARRETA,\n"
    "       R.PLACA_CARRETA2, NVL(T.UF_PLACA, R.UF_PLACA) UF_PLACA,\n"
    "       CASE WHEN R.TIPO_TRANSPORTE = 'PR' THEN 0 ELSE 1 END TIPO_TRANSPORTE,\n"
    "       OP.CODIGO_INTEGRACAO_MULTICTE TIPO_OPERACAO, OP.DESCRICAO DESCRICAO_TIPO_OPERACAO,\n"
    "       RM.MDFE_NUMERO, RM.MDFE_SERIE, RM.MDFE_SITUACAO,\n"
    "       CASE RM.MDFE_SITUACAO WHEN 'P' THEN 'Processamento' WHEN 'D' THEN 'Digitação'\n"
    "            WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada'\n"
    "            WHEN 'E' THEN 'Encerrada' ELSE 'Não Emitido' END MDFE_DESCRICAO_SITUACAO,\n"
    "       RM.MDFE_NUMERO || ' - ' || RM.MDFE_SERIE MDFE_DESCRICAO_NUMERO,\n"
    "       R.SEQUENCIAL_TRANSPORTADORA || ' - ' || T.RAZAO_SOCIAL DESCRICAO_TRANSPORTADOR,\n"
    "       RM.PROTOCOLO_INTEGRACAO, RM.SITUACAO_CANCELAMENTO, RM.ID_ROMANEIO_MULTICTE,\n"
    "       RM.SITUACAO_CARGA_MULTICTE,\n"
    "       CASE RM.SITUACAO_CARGA_MULTICTE\n"
    "            WHEN 'NaLogistica' THEN 'Na Logística'\n"
    "            WHEN 'CalculoFrete' THEN 'Cálculo de Frete'\n"
    "            WHEN 'AgTransportador' THEN 'Aguardando Transportador'\n"
    "            WHEN 'AgNFe' THEN 'Aguardando NFe'\n"
    "            WHEN 'PendeciaDocumentos' THEN 'Pendência de Documentos'\n"
    "            WHEN 'AgImpressaoDocumentos' THEN 'Aguardando Impressão dos Documentos'\n"
    "            WHEN 'ProntoTransporte' THEN 'Pronto para Transporte'\n"
    "            WHEN 'EmTransporte' THEN 'Em Transporte'\n"
    "            WHEN 'LiberadoPagamento' THEN 'Liberado para Pagamento'\n"
    "            WHEN 'Encerrada' THEN 'Encerrada'\n"
    "            WHEN 'Cancelada' THEN 'Cancelada'\n"
    "            WHEN 'AgIntegracao' THEN 'Aguardando Integração'\n"
    "            WHEN 'EmTransbordo' THEN 'Em Transbordo'\n"
    "            WHEN 'Anulada' THEN 'Anulada'\n"
    "            WHEN 'Todas' THEN 'Todas'\n"
    "            WHEN 'PermiteCTeManual' THEN 'Permite CTe Manual'\n"
    "            WHEN 'Nova' THEN 'Nova'\n"
    "            ELSE 'Aguardando Envio' END DESCR_SIT_CARGA_MULTICTE\n"
    "  FROM ZELTA_VEN.ROMANEIO R\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "         ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZELTA_VEN.TIPO_OPERACAO_TRANSP OP\n"
    "         ON OP.ID_TIPO_OPERACAO_TRANSP = R.ID_TIPO_OPERACAO_TRANSP\n"
    // Inside the outer join: a load whose platform records are all cancelled reads as never
    // sent, not as no load at all.
    "  LEFT JOIN ZELTA_VEN.ROMANEIO_MULTICTE RM ON RM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "        AND NVL(RM.SITUACAO_CANCELAMENTO, 'X') <> 'C'\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
    " ORDER BY RM.ID_ROMANEIO_MULTICTE";

// One row per outbound note of the load. The last order loaded is delivered first; the countdown
// of the sending starts from the notes not yet attached.
const char* const kSqlNotasFiscais =
    "SELECT Y.*, MAX(Y.POSICAO_PEDIDO) OVER () - Y.ORDEM_CARREGAMENTO + 1 ORDEM_ENTREGA\n"
    "  FROM (SELECT X.*, DENSE_RANK() OVER (ORDER BY X.SEQUENCIAL_PEDIDO) POSICAO_PEDIDO,\n"
    "               COUNT(*) OVER () - SUM(NVL(X.INTEGRADO, 0)) OVER () TOTAL_NAO_INTEGRADO\n"
    "          FROM (\n"
    "SELECT /*PRG# 9101*/ CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,\n"
    "       NVL(NF.MODELO, C.MODELO) MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,\n"
    "       NF.SITUACAO, SUBSTR(ZELTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,\n"
    "       E.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, P.NUMERO_PEDIDO, NF.ID_NOTA_FISCAL,\n"
    "       N.CODIGO_EMPRESA, N.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, NF.VALOR_TOTAL,\n"
    "       NF.PESO_BRUTO, NF.PESO_LIQUIDO,\n"
    "       E.NOME NOME_DEST, E.CPF_CNPJ CNPJ_CPF_DEST, 3 CODIGO_ATIVIDADE_DEST,\n"
    "       TRIM(E.ENDERECO) LOGRADOURO_DEST, E.NUMERO NUMERO_DEST, E.BAIRRO BAIRRO_DEST,\n"
    "       E.CEP CEP_DEST, E.CODIGO_MUNICIPIO CODIGO_MUNICIPIO_DEST, E.CIDADE MUNICIPIO_DEST,\n"
    "       '0' NUMERO_CARTAO_CIOT_DEST, E.RG_INSCRICAO INSCRICAO_ESTADUAL_DEST,\n"
    "       E.TIPO_PESSOA TIPO_DEST, P.ORDEM_CARREGAMENTO,\n"
    "       CASE WHEN ABS(NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0)) = 0\n"
    "            THEN NVL(SE.DISTANCIA_KM, 0)\n"
    "            ELSE ABS(NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0)) END TOTAL_KM,\n"
    "       EM.NOME NOME_MOTORISTA, EM.CPF_CNPJ CPF_MOTORISTA,\n"
    "       IM.ID_ITEM_MULTICTE, IM.INTEGRADO,\n"
    "       CASE WHEN IM.INTEGRADO = 1 THEN 'SIM' ELSE 'NÃO' END CTE_INTEGRADO,\n"
    "       IM.PROTOCOLO_INTEGRACAO, IM.PROTOCOLO_INTEGRACAO_CARGA, IM.TOKEN_NF, IM.CTE_NUMERO,\n"
    "       IM.CTE_SERIE, IM.CTE_CHAVE_ACESSO, IM.CTE_DATA_EMISSAO, IM.CTE_SITUACAO,\n"
    "       CASE IM.CTE_SITUACAO WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada'\n"
    "            WHEN 'G' THEN 'Denegada' WHEN 'R' THEN 'Rejeitada'\n"
    "            WHEN 'P' THEN 'Processamento' WHEN 'T' THEN 'Transmitida'\n"
    "            WHEN 'I' THEN 'Incompleta' WHEN 'D' THEN 'Digitação' WHEN 'V' THEN 'Validada'\n"
    "       END DESCRICAO_CTE_SITUACAO,\n"
    "       IM.CTE_XML, IM.CTE_PDF, IM.CTE_LOG_ERROS, IM.CTE_FINALIZADO\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN ZELTA_VEN.PEDIDO P\n"
    "    ON P.SEQUENCIAL_PEDIDO = NVL(N.SQ_PEDIDO_REMESSA_CONTA_ORDEM, N.SEQUENCIAL_PEDIDO)\n"
    "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
    "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO C\n"
    "    ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
    "  LEFT JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = F.ID_ENTIDADE\n"
    // The order's row of this load: another load that carried the order keeps its own.
    "  LEFT JOIN ZELTA_VEN.ITEM_MULTICTE IM\n"
    "    ON IM.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "   AND IM.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND" MC_ITEM_VIVO("IM") "\n"
    " WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND (NVL(P.REENTREGA, 0) <> 1\n"
    "        OR EXISTS (SELECT 1 FROM ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"
    "                    WHERE CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                      AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = N.SEQUENCIAL_ROMANEIO\n"
    "                      AND CE.SITUACAO = 'F'))\n"
    "               ) X) Y\n"
    " ORDER BY Y.NUMERO_DOCUMENTO, Y.ID_NOTA_FISCAL";

const char* const kSqlDadosAPI =
    "SELECT P.CODIGO_EMPRESA, P.CODIGO_FILIAL_INTEG_MULTI_CTE,\n"
    "       NVL(P.ID_INTEGRACAO_API_MULTI_CTE, 0) ID_INTEGRACAO_API_MULTI_CTE, A.NOME, A.URL,\n"
    "       A.TOKEN\n"
    "  FROM ZELTA_VEN.PARAMETROS P\n"
    "  LEFT JOIN ZELTA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = "
    "P.ID_INTEGRACAO_API_MULTI_CTE\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

const char* const kSqlRemetente =
    "SELECT E.CODIGO_EMPRESA, E.CNPJ CNPJ_CPF, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE,\n"
    "       2 CODIGO_ATIVIDADE, '0' NUMERO_CARTAO_CIOT, E.CEP, CI.CODIGO_MUNICIPIO_IBGE,\n"
    "       E.NOME_FANTASIA, E.RAZAO_SOCIAL, E.TIPO_PESSOA, E.INSCRICAO_ESTADUAL\n"
    "  FROM ZELTA_FIS.EMPRESA E\n"
    "  LEFT JOIN ZELTA_FIN.CEP CE ON CE.CEP = E.CEP\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
    " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA";

const char* const kSqlTransportadora =
    "SELECT T.SEQUENCIAL_TRANSPORTADORA, T.CGC CNPJ_CPF, T.ENDERECO, T.NUMERO, T.BAIRRO,\n"
    "       T.CIDADE, T.CEP, T.RNTRC, NVL(T.LIBERACAO_PAGAMENTO, 0) LIBERACAO_PAGAMENTO,\n"
    "       CI.CODIGO_MUNICIPIO_IBGE, EN.FANTASIA NOME_FANTASIA, T.RAZAO_SOCIAL,\n"
    "       T.INSCRICAO_ESTADUAL\n"
    "  FROM ZELTA_VEN.TRANSPORTADORA T\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = T.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_FIN.CEP CE ON CE.CEP = EN.CEP\n"
    "  LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
    " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA";

// The tractor, the first trailer and the second trailer (only when its plate is registered);
// a plate that matches several pieces of equipment takes the first of them.
const char* const kSqlVeiculo =
    "SELECT V.ORDEM, V.TIPO_VEICULO, V.TIPO_MODELO_VEICULAR_CARGA,\n"
    "       CASE WHEN EQ.TIPO_RODADO IN ('01', '02', '03', '04', '05', '06')\n"
    "            THEN TO_NUMBER(EQ.TIPO_RODADO) ELSE 0 END TIPO_RODADO,\n"
    "       DECODE(EQ.TIPO_CARROCERIA, '01', 1, '02', 2, '03', 3, '04', 4, '05', 6, 0)\n"
    "         TIPO_CARROCERIA,\n"
    "       EQ.RNTRC, EQ.CAPACIDADE_CARGA, EQ.UF_PLACA, EQ.RENAVAM, V.PLACA PLACA_VEICULO,\n"
    "       TF.ID_TIPO_FROTA CODIGO_MODELO_VEICULAR, TF.DESCRICAO DESCRICAO_MODELO_VEICULAR\n"
    "  FROM (SELECT 1 ORDEM, 0 TIPO_VEICULO, 4 TIPO_MODELO_VEICULAR_CARGA,\n"
    "               " MC_PLACA("R.PLACA_VEICULO") " PLACA\n"
    "          FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "        UNION ALL\n"
    "        SELECT 2, 1, 3, " MC_PLACA("R.PLACA_CARRETA") "\n"
    "          FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "        UNION ALL\n"
    "        SELECT 3, 1, 3, (SELECT MIN(" MC_PLACA("E2.NUMERO_PLACA") ")\n"
    "                           FROM ZELTA_FRO.EQUIPAMENTO E2\n"
    "                          WHERE " MC_PLACA("E2.NUMERO_PLACA") " = "
    MC_PLACA("R.PLACA_CARRETA2") ")\n"
    "          FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) V\n"
    "  LEFT JOIN ZELTA_FRO.EQUIPAMENTO EQ\n"
    "    ON EQ.CODIGO_EQUIPAMENTO = (SELECT MIN(E3.CODIGO_EQUIPAMENTO)\n"
    "                                  FROM ZELTA_FRO.EQUIPAMENTO E3\n"
    "                                 WHERE " MC_PLACA("E3.NUMERO_PLACA") " = V.PLACA)\n"
    "  LEFT JOIN ZELTA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = EQ.ID_TIPO_FROTA\n"
    " WHERE LENGTH(V.PLACA) > 0\n"
    " ORDER BY V.ORDEM";

// One row per item of the note, with its cargo type over the products of its material: chilled
// when all of them are, frozen when all of them are, else mixed.
const char* const kSqlItensNotaFiscal =
    "SELECT I.ID_ITEM_NOTA, I.CODIGO_PRODUTO, I.DESCRICAO, I.QUANTIDADE, I.UNIDADE_MEDIDA,\n"
    "       I.VALOR_UNITARIO, MAX(M.PESO_LIQUIDO) PESO_LIQUIDO, MAX(M.PESO_BRUTO) PESO_BRUTO,\n"
    "       MAX(G.CODIGO_GRUPO) CODIGO_GRUPO, MAX(G.NOME) DESCRICAO_GRUPO,\n"
    "       CASE WHEN SUM(CASE WHEN UPPER(TRIM(TC.DESCRICAO)) = 'RESFRIADO' THEN 1 ELSE 0 END)\n"
    "                 = COUNT(*) THEN 1\n"
    "            WHEN SUM(CASE WHEN UPPER(TRIM(TC.DESCRICAO)) = 'CONGELADO' THEN 1 ELSE 0 END)\n"
    "                 = COUNT(*) THEN 2\n"
    "            ELSE 3 END CODIGO_TIPO_CARGA,\n"
    "       CASE WHEN SUM(CASE WHEN UPPER(TRIM(TC.DESCRICAO)) = 'RESFRIADO' THEN 1 ELSE 0 END)\n"
    "                 = COUNT(*) THEN 'RESFRIADO'\n"
    "            WHEN SUM(CASE WHEN UPPER(TRIM(TC.DESCRICAO)) = 'CONGELADO' THEN 1 ELSE 0 END)\n"
    "                 = COUNT(*) THEN 'CONGELADO'\n"
    "            ELSE 'MISTA' END DESCRICAO_TIPO_CARGA\n"
    "  FROM ZELTA_NFE.ITEM_NOTA I\n"
    "  LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "  LEFT JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "  LEFT JOIN ZELTA_MAT.GRUPO G\n"
    "    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
    "  LEFT JOIN ZELTA_VEN.TIPO_CONSERVACAO TC ON TC.ID_TIPO_CONSERVACAO = PR.ID_TIPO_CONSERVACAO\n"
    " WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal\n"
    " GROUP BY I.ID_ITEM_NOTA, I.NUMERO_ITEM, I.CODIGO_PRODUTO, I.DESCRICAO, I.QUANTIDADE,\n"
    "          I.UNIDADE_MEDIDA, I.VALOR_UNITARIO\n"
    " ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA";

const char* const kSqlItemMultiCTe =
    "SELECT IM.ID_ITEM_MULTICTE, IM.SEQUENCIAL_ROMANEIO, IM.SEQUENCIAL_PEDIDO, IM.INTEGRADO,\n"
    "       IM.PROTOCOLO_INTEGRACAO, IM.PROTOCOLO_INTEGRACAO_CARGA, IM.TOKEN_NF, IM.CTE_NUMERO,\n"
    "       IM.CTE_SERIE, IM.CTE_CHAVE_ACESSO, IM.CTE_DATA_EMISSAO, IM.CTE_SITUACAO\n"
    "  FROM ZELTA_VEN.ITEM_MULTICTE IM\n"
    " WHERE IM.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND IM.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND" MC_ITEM_VIVO("IM") "\n"
    " ORDER BY IM.ID_ITEM_MULTICTE";

const char* const kSqlRomaneioMultiCTe =
    "SELECT RM.ID_ROMANEIO_MULTICTE, RM.SEQUENCIAL_ROMANEIO, RM.PROTOCOLO_INTEGRACAO,\n"
    "       RM.SITUACAO_CARGA_MULTICTE, RM.MDFE_NUMERO, RM.MDFE_SERIE, RM.MDFE_CHAVE_ACESSO,\n"
    "       RM.MDFE_DATA_EMISSAO, RM.MDFE_SITUACAO, RM.DATA_CANCELAMENTO,\n"
    "       RM.MOTIVO_CANCELAMENTO, RM.MOTIVO_REJEICAO_CANCELAMENTO, RM.SITUACAO_CANCELAMENTO,\n"
    "       RM.USUARIO_CANCELAMENTO\n"
    "  FROM ZELTA_VEN.ROMANEIO_MULTICTE RM\n"
    " WHERE RM.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND NVL(RM.SITUACAO_CANCELAMENTO, 'X') <> 'C'\n"
    " ORDER BY RM.ID_ROMANEIO_MULTICTE";

const char* const kSqlParametroMultiCte =
    "SELECT P.CODIGO_EMPRESA, NVL(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA,\n"
    "       NVL(P.MULTICTE_CONTA_CONTABIL, 0) MULTICTE_CONTA_CONTABIL,\n"
    "       NVL(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,\n"
    "       CC.DESCRICAO DESCR_CONTA_CONTABIL_MC,\n"
    "       NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO, CC.CONTA,\n"
    "       OC.DESCRICAO DESCR_OBJETO_CUSTO_MC\n"
    "  FROM ZELTA_VEN.PARAMETROS P\n"
    "  LEFT JOIN ZELTA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = "
    "P.MULTICTE_CONTA_CONTABIL\n"
    "  LEFT JOIN ZELTA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.MULTICTE_OBJETO_CUSTO\n"
    " WHERE P.CODIGO_EMPRESA = :codigo_empresa";

const char* const kSqlParametrosEDoc =
    "SELECT NP.CODIGO_EMPRESA, E.UF, ES.NOME NOME_ESTADO\n"
    "  FROM ZELTA_NFE.PARAMETROS NP\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NP.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_MAT.ESTADO ES ON ES.UF = E.UF\n"
    " WHERE NP.CODIGO_EMPRESA = DECODE(:codigo_empresa, 0, ZELTA.PKG_ZELTA.GET_EMPRESA,\n"
    "                                  :codigo_empresa)";

std::string LetraSituacaoCTe(cargas::SituacaoCTeSefaz situacao) {
  using S = cargas::SituacaoCTeSefaz;
  switch (situacao) {
    case S::Autorizada:
      return "A";
    case S::Cancelada:
    case S::Inutilizada:
    case S::AnuladoGerencialmente:
      return "C";
    case S::Denegada:
      return "G";
    case S::Rejeitada:
    case S::Anulado:
      return "R";
    case S::Enviada:
      return "T";
    case S::EmDigitacao:
      return "I";
    case S::Pendente:
    case S::EmCancelamento:
    case S::EmInutilizacao:
    case S::AguardandoAssinatura:
    case S::AguardandoAssinaturaCancelamento:
    case S::AguardandoAssinaturaInutilizacao:
    case S::AguardandoEmissaoEmail:
    case S::AguardandoNFSe:
    case S::ContingenciaFSDA:
      return "P";
  }
  return "P";
}

std::string LetraSituacaoMDFe(cargas::StatusMDFe situacao) {
  using S = cargas::StatusMDFe;
  switch (situacao) {
    case S::EmDigitacao:
    case S::Rejeicao:
      return "D";
    case S::Autorizado:
    case S::Encerrado:
      return "A";
    case S::Cancelado:
      return "C";
    case S::Todos:
    case S::Pendente:
    case S::Enviado:
    case S::EmEncerramento:
    case S::EmCancelamento:
    case S::EmitidoContingencia:
    case S::AguardandoCompraValePedagio:
    case S::EventoInclusaoMotoristaEnviado:
      return "P";
  }
  return "P";
}

std::string LetraCancelamento(cargas::RetornoSolicitacaoCancelamento situacao) {
  using S = cargas::RetornoSolicitacaoCancelamento;
  switch (situacao) {
    case S::Cancelada:
      return "C";
    case S::CancelamentoRejeitado:
      return "R";
    case S::EmCancelamento:
    case S::AguardandoAprovacao:
      return "E";
  }
  return "E";
}

}  // namespace multicte
