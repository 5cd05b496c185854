#include "manifests/list/ConsultasRomaneio.h"

#include "frame/routines/Consulta.h"

// ------------------------------------------------------------------ the manifest list

const char* const kSqlEmpresas =
    "SELECT E.CODIGO_EMPRESA,\n"
    "       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,\n"
    "       E.RAMO_ATIVIDADE,\n"
    "       P.UTILIZA_MONITORAMENTO_VIAGEM,\n"
    "       DECODE(P.LAYOUT_INTEGRACAO, 'R', 'Ravex', P.LAYOUT_INTEGRACAO) "
    "DESCRICAO_TITULO_INTEG,\n"
    "       P.CAMINHO_EXPORTACAO_XML,\n"
    "       P.INTEGRA_SAFE_TRACE,\n"
    "       NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,\n"
    "       NVL(P.ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE,\n"
    "       P.LAYOUT_INTEGRACAO\n"
    "  FROM ZELTA_FIS.EMPRESA E, ZELTA_VEN.PARAMETROS P\n"
    " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
    "   AND ZELTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
    " ORDER BY 2";

// An invoice counts for the manifest unless it belongs to a redelivery order whose delivery
// control names the order's present manifest as its redelivery manifest. Looked for from the
// few delivery controls of the invoice's order, so that a server does not read every order for
// the redelivery flag.
#define NOTA_NAO_REENTREGA                                                                   \
  "                   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS CN\n" \
  "                         WHERE CN.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"              \
  "                           AND CN.SEQUENCIAL_ROMANEIO_REENTREGA =\n"                      \
  "                               (SELECT PN.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO PN\n" \
  "                                 WHERE PN.SEQUENCIAL_PEDIDO = CN.SEQUENCIAL_PEDIDO\n"     \
  "                                   AND NVL(PN.REENTREGA, 0) = 1))"

// True when the manifest (its own invoices only when it has no master) or one of the manifests
// whose master it is has an invoice that counts; SITUACAO_NOTA narrows the invoices. The
// transshipments are looked into only for a master (TR), which few manifests are. The first
// invoice that counts is enough: read as a single row rather than through EXISTS, which a server
// turns into a hash of every invoice of the history.
#define NOTA_DO_GRUPO(SITUACAO_NOTA)                                                       \
  "(R.SEQUENCIAL_ROMANEIO_MESTRE IS NULL\n"                                                \
  "                  AND (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N\n"                          \
  "                   WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n" SITUACAO_NOTA \
      NOTA_NAO_REENTREGA                                                                   \
  "\n                     AND ROWNUM = 1) = 1)\n"                                          \
  "              OR (TR.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL\n"                          \
  "                  AND (SELECT 1 FROM ZELTA_VEN.ROMANEIO G, ZELTA_MAT.NOTA_SAIDA N\n"    \
  "                   WHERE G.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO\n"        \
  "                     AND N.SEQUENCIAL_ROMANEIO = G.SEQUENCIAL_ROMANEIO\n" SITUACAO_NOTA \
      NOTA_NAO_REENTREGA                                                                   \
  "\n                     AND ROWNUM = 1) = 1)"

// COLUNA of the manifests the list shows, for the lists of their orders and transshipments.
#define DO_PERIODO(COLUNA)                                                      \
  "SELECT " COLUNA                                                              \
  " FROM ZELTA_VEN.ROMANEIO RD\n"                                               \
  "                     WHERE RD.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"            \
  "                       AND RD.DATA >= :DATA_INICIAL\n"                       \
  "                       AND RD.DATA < CAST(:DATA_FINAL AS DATE) + 1\n"        \
  "                       AND (RD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n" \
  "                            OR :SEQUENCIAL_ROMANEIO = 0)"
#define ROMANEIOS_DO_PERIODO DO_PERIODO("RD.SEQUENCIAL_ROMANEIO")

// 1 when a completed delivery control of a billed order names the manifest in the role COLUNA
// (its manifest or its redelivery manifest): the first such control, looked up by the
// manifest's key.
#define REENTREGA_CONCLUIDA(COLUNA)                                                      \
  "(SELECT 1 FROM ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"                               \
  "                  WHERE CE." COLUNA                                                   \
  " = R.SEQUENCIAL_ROMANEIO\n"                                                           \
  "                    AND CE.SITUACAO = 'F'\n"                                          \
  "                    AND EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N\n"               \
  "                                 WHERE N.SEQUENCIAL_PEDIDO = CE.SEQUENCIAL_PEDIDO)\n" \
  "                    AND ROWNUM = 1) = 1"

#define NOTA_IMPRESSA "                     AND N.SITUACAO = 'I'\n"

// Most manifests name no driver, weighing, region, warehouse or reason: their names are looked
// up by key (PELA_CHAVE), not joined.

const char* const kSqlRomaneios =
    // The period's first manifest, and the first order of its manifests, worked out once. Read
    // twice below, so that a server keeps the row apart: copied into the invoice check, its cost
    // would be counted once per order, and the plan chosen around that count.
    "WITH LIMITES AS (\n" DO_PERIODO(
        "MIN(RD.SEQUENCIAL_ROMANEIO) PRIMEIRO_ROMANEIO,\n"
        "       MIN((SELECT MIN(P1.SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO P1\n"
        "             WHERE P1.SEQUENCIAL_ROMANEIO = RD.SEQUENCIAL_ROMANEIO)) PRIMEIRO_PEDIDO") ")\n"
    "SELECT /*PRG # 4232*/ R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.DATA, R.DATA_SAIDA,\n"
    "       R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_TRANSPORTADORA, R.OBSERVACOES,\n"
    "       R.EXPORTACAO, R.FRETE, R.EMBARCACAO, R.DATA_REMESSA, R.PLACA_VEICULO, R.UF_PLACA,\n"
    "       R.PLACA_CARRETA, R.PLACA_CARRETA2, R.NUMERO_LACRE, R.TIPO_TRANSPORTE,\n"
    "       R.CODIGO_VEICULO, R.CODIGO_MOTORISTA, R.CODIGO_ENTREGADOR, R.CODIGO_ENTREGADOR2,\n"
    "       R.SEQUENCIAL_REGIAO_VENDA, R.LIBERADO, R.OBSERVACAO_NOTA_GERAL, R.EXPEDIDO,\n"
    "       R.VALOR_FRETE, R.CARREGAMENTO, R.ID_PESAGEM, R.ID_CTE_PEDIDO, R.SELO_FISCAL_NUMERO,\n"
    "       R.SELO_FISCAL_DIGITO, R.SELO_FISCAL_SERIE, R.LOCAL_EXPEDICAO,\n"
    "       R.ID_ARMAZEM_EXPORTACAO, R.ID_SETOR_ENTREGA, R.STATUS_MONITORAMENTO,\n"
    "       R.DATA_ENVIO_MONITORAMENTO, R.USUARIO_ENVIO_MONITORAMENTO,\n"
    "       R.DATA_CANCELAMENTO_MONI, R.USUARIO_CANCELAMENTO_MONI, R.PROTOCOLO_ENVIO_MONI,\n"
    "       R.CODIGO_MODALIDADE_FRETE, R.SITUACAO, R.NUMERO_CONTAINER,\n"
    "       R.NUMERO_LACRE_AGENCIA, R.HORARIO_SAIDA, R.HORARIO_SAIDA_REMESSA,\n"
    "       R.ID_TIPO_OPERACAO_TRANSP, R.USUARIO_CANCELAMENTO, R.DATA_CANCELAMENTO,\n"
    "       R.ID_MOTIVO_CANCELAMENTO,\n"
    "       NVL(R.TRANSBORDO_CARGA, 0) TRANSBORDO_CARGA,\n"
    "       NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) POSSUI_ROMANEIO_TRANSBORDO,\n"
    // 2 when a printed invoice counts, else 1 when any does: a billed manifest, most of them,
    // is looked up once rather than once for each of the two flags drawn from this.
    "       CASE WHEN " NOTA_DO_GRUPO(NOTA_IMPRESSA) " THEN 2\n"
    "            WHEN " NOTA_DO_GRUPO("") " THEN 1 ELSE 0 END NOTAS_DO_GRUPO,\n"
    "       CASE WHEN " REENTREGA_CONCLUIDA("SEQUENCIAL_ROMANEIO_REENTREGA") "\n"
    "              OR " REENTREGA_CONCLUIDA("SEQUENCIAL_ROMANEIO") "\n"
    "            THEN 1 ELSE 0 END SEQUENCIAL_NOTA_REENTREGA,\n"
    "       NVL(PC.PEDIDOS, 0) CONSULTA_SEFAZ,\n"
    "       NVL(PC.SEM_FATURAR, 0) POSSUI_PEDIDO_SEM_FATURAR,\n"
    "       SUBSTR(R.OBSERVACOES, 1, 100) OBS_CARGA,\n"
    // The master manifest by its key, for the rows that name one: joined, a server hashes every
    // manifest of the history to find the few masters of the period.
    "       CASE WHEN R.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL\n"
    "            THEN (SELECT NVL(M.PLACA_VEICULO, ' ') || ' - ' || NVL(FM.NOME, ' ')\n"
    "                    FROM ZELTA_VEN.ROMANEIO M\n"
    "                    LEFT JOIN ZELTA_RH.FUNCIONARIO FM\n"
    "                      ON FM.CODIGO_FUNCIONARIO = M.CODIGO_MOTORISTA\n"
    "                   WHERE M.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO_MESTRE) END\n"
    "         DESCRICAO_ROMANEIO_MESTRE,\n"
    "       DECODE(R.EXPORTACAO, 0, 'N', 'S') DESCRICAO_EXPORTACAO,\n"
    "       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "       T.UTILIZA_SISTEMA_MONITORAMENTO,\n"
    "       " PELA_CHAVE("FMO.NOME", "ZELTA_RH.FUNCIONARIO FMO", "FMO.CODIGO_FUNCIONARIO",
                    "CODIGO_MOTORISTA") " MOTORISTA_NOME,\n"
    "       " PELA_CHAVE("FEN.NOME", "ZELTA_RH.FUNCIONARIO FEN", "FEN.CODIGO_FUNCIONARIO",
                    "CODIGO_ENTREGADOR") " ENTREGADOR_NOME,\n"
    "       " PELA_CHAVE("FEN2.NOME", "ZELTA_RH.FUNCIONARIO FEN2", "FEN2.CODIGO_FUNCIONARIO",
                    "CODIGO_ENTREGADOR2") " ENTREGADOR_NOME2,\n"
    "       SUBSTR(VE.DESCRICAO_EQUIPAMENTO, 1, 100) VEICULO_DESCRICAO,\n"
    "       " PELA_CHAVE("TRIM(PS.PLACA) || ' - '"
                    " || TO_CHAR(PS.DATA_TARA, 'DD/MM/YYYY HH24:MI:SS')",
                    "ZELTA_PEC.PESAGEM PS", "PS.ID_PESAGEM", "ID_PESAGEM") " DESCRICAO_PESAGEM,\n"
    "       " PELA_CHAVE("RV.DESCRICAO", "ZELTA_VEN.REGIAO_VENDA RV", "RV.SEQUENCIAL_REGIAO_VENDA",
                    "SEQUENCIAL_REGIAO_VENDA") " NOME_REGIAO,\n"
    "       " PELA_CHAVE("A.NOME", "ZELTA_VEN.ARMAZEM_EXPORTACAO A", "A.ID_ARMAZEM_EXPORTACAO",
                    "ID_ARMAZEM_EXPORTACAO") " NOME_ARMAZEM,\n"
    "       S.CODIGO_SETOR_ENTREGA, S.DESCRICAO DESCRICAO_SETOR_ENTREGA,\n"
    "       CASE WHEN R.SEQUENCIAL_TRANSPORTADORA IS NULL THEN NULL\n"
    "            WHEN NVL(R.STATUS_MONITORAMENTO, 'P') = 'A' THEN 'Enviado'\n"
    "            WHEN NVL(R.STATUS_MONITORAMENTO, 'P') = 'M' THEN 'Enviado Manualmente'\n"
    "            WHEN NVL(R.STATUS_MONITORAMENTO, 'P') = 'C' THEN 'Cancelado'\n"
    "            WHEN NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) = 0 THEN NULL\n"
    "            ELSE 'Pendente' END SITUACAO_INTEGRACAO,\n"
    "       DECODE(STR.SITUACAO, 'P', 'Pendente', 'E', 'Enviado', 'N/A') SITUACAO_SAFETRACE,\n"
    "       DECODE(R.SITUACAO, 'A', 'APROVADO', 'C', 'CANCELADO', NULL) DESC_SITUACAO_ROMANEIO,\n"
    "       " PELA_CHAVE("MC.DESCRICAO", "ZELTA_VEN.MOTIVO_CANCELAMENTO_ROMANEIO MC",
                    "MC.ID_MOTIVO_CANCELAMENTO", "ID_MOTIVO_CANCELAMENTO") " MOTIVO_CANCELAMENTO,\n"
    "       PA.ATIVAR_CONTROLE_PALLET\n"
    // The carrier, sector, vehicle and parameters come by key: joined, they are read as the rows
    // go by.
    "  FROM ZELTA_VEN.ROMANEIO R\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "    ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA S ON S.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
    // The vehicle's description as ZELTA_FRO.DESCRICAO_EQUIPAMENTO gives it.
    "  LEFT JOIN ZELTA_FRO.V_DESCRICAO_EQUIPAMENTO VE ON VE.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
    "  LEFT JOIN ZELTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    // The orders of the period's manifests counted in one pass; billed orders are the many:
    // their invoice is looked for first, among the invoices from the first order on (an order's
    // invoices carry its key), which a server may hash whatever the length of the history.
    "  LEFT JOIN (SELECT P.SEQUENCIAL_ROMANEIO, COUNT(*) PEDIDOS,\n"
    "                    SUM(CASE WHEN NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N\n"
    "                                      WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                                        AND N.SEQUENCIAL_PEDIDO >=\n"
    "                                            (SELECT L.PRIMEIRO_PEDIDO FROM LIMITES L))\n"
    "                              AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "                                  WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                                    AND NVL(I.ROTULO, ' ') <> 'CANCELADO')\n"
    "                             THEN 1 ELSE 0 END) SEM_FATURAR\n"
    "               FROM ZELTA_VEN.PEDIDO P\n"
    "              WHERE P.SEQUENCIAL_ROMANEIO IN (\n"
    ROMANEIOS_DO_PERIODO ")\n"
    // The first of them bounds the orders' key too: a server then reads the orders from there
    // on, and no longer takes a day's orders for enough to hash every invoice of the history.
    "                AND P.SEQUENCIAL_ROMANEIO >= (SELECT L.PRIMEIRO_ROMANEIO FROM LIMITES L)\n"
    "              GROUP BY P.SEQUENCIAL_ROMANEIO) PC\n"
    "    ON PC.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    // The traceability rows of the period's manifests, grouped once rather than looked up for
    // each manifest, most of which have none.
    "  LEFT JOIN (SELECT ST.SEQUENCIAL_ROMANEIO, MAX(ST.SITUACAO) SITUACAO\n"
    "               FROM ZELTA_VEN.SAFETRACE ST\n"
    "              WHERE ST.SEQUENCIAL_ROMANEIO IN (\n" ROMANEIOS_DO_PERIODO ")\n"
    "                AND ST.SEQUENCIAL_ROMANEIO >= (SELECT L.PRIMEIRO_ROMANEIO FROM LIMITES L)\n"
    "              GROUP BY ST.SEQUENCIAL_ROMANEIO) STR\n"
    "    ON STR.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    // The period's masters of transshipments, found once.
    "  LEFT JOIN (SELECT DISTINCT G.SEQUENCIAL_ROMANEIO_MESTRE FROM ZELTA_VEN.ROMANEIO G\n"
    "              WHERE G.SEQUENCIAL_ROMANEIO_MESTRE IN (\n"
    ROMANEIOS_DO_PERIODO ")) TR\n"
    "    ON TR.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO\n"
    " WHERE R.SEQUENCIAL_ROMANEIO > 0\n"
    "   AND (R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO OR :SEQUENCIAL_ROMANEIO = 0)\n"
    "   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND R.DATA >= :DATA_INICIAL AND R.DATA < CAST(:DATA_FINAL AS DATE) + 1\n"
    // Spelled out rather than through NVL: a server estimates plain column tests from its
    // statistics, and a year's rows are then not taken for a few.
    "   AND (R.TRANSBORDO_CARGA IS NULL OR R.TRANSBORDO_CARGA <> 1)\n"
    "   AND (R.SITUACAO = :SITUACAO OR (R.SITUACAO IS NULL AND :SITUACAO = 'A'))\n"
    " ORDER BY R.SEQUENCIAL_ROMANEIO DESC";

#define COLUNAS_GRAVADAS                                                                      \
  "CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, DATA, OBSERVACOES, EXPORTACAO, DATA_SAIDA, "    \
  "FRETE, EMBARCACAO, DATA_REMESSA, PLACA_VEICULO, UF_PLACA, PLACA_CARRETA, PLACA_CARRETA2, " \
  "NUMERO_LACRE, TIPO_TRANSPORTE, CODIGO_VEICULO, CODIGO_MOTORISTA, CODIGO_ENTREGADOR, "      \
  "CODIGO_ENTREGADOR2, SEQUENCIAL_REGIAO_VENDA, LIBERADO, SEQUENCIAL_ROMANEIO_MESTRE, "       \
  "OBSERVACAO_NOTA_GERAL, EXPEDIDO, VALOR_FRETE, CARREGAMENTO, ID_PESAGEM, ID_CTE_PEDIDO, "   \
  "SELO_FISCAL_NUMERO, SELO_FISCAL_DIGITO, SELO_FISCAL_SERIE, LOCAL_EXPEDICAO, "              \
  "ID_ARMAZEM_EXPORTACAO, POSSUI_ROMANEIO_TRANSBORDO, ID_SETOR_ENTREGA, "                     \
  "STATUS_MONITORAMENTO, DATA_ENVIO_MONITORAMENTO, USUARIO_ENVIO_MONITORAMENTO, "             \
  "DATA_CANCELAMENTO_MONI, USUARIO_CANCELAMENTO_MONI, PROTOCOLO_ENVIO_MONI, "                 \
  "CODIGO_MODALIDADE_FRETE, SITUACAO"

#define VALORES_GRAVADOS                                                                   \
  ":CODIGO_EMPRESA, :SEQUENCIAL_TRANSPORTADORA, :DATA, :OBSERVACOES, :EXPORTACAO, "        \
  ":DATA_SAIDA, :FRETE, :EMBARCACAO, :DATA_REMESSA, :PLACA_VEICULO, :UF_PLACA, "           \
  ":PLACA_CARRETA, :PLACA_CARRETA2, :NUMERO_LACRE, :TIPO_TRANSPORTE, :CODIGO_VEICULO, "    \
  ":CODIGO_MOTORISTA, :CODIGO_ENTREGADOR, :CODIGO_ENTREGADOR2, :SEQUENCIAL_REGIAO_VENDA, " \
  "NVL(:LIBERADO, 0), :SEQUENCIAL_ROMANEIO_MESTRE, :OBSERVACAO_NOTA_GERAL, "               \
  "NVL(:EXPEDIDO, 0), :VALOR_FRETE, :CARREGAMENTO, :ID_PESAGEM, :ID_CTE_PEDIDO, "          \
  ":SELO_FISCAL_NUMERO, :SELO_FISCAL_DIGITO, :SELO_FISCAL_SERIE, :LOCAL_EXPEDICAO, "       \
  ":ID_ARMAZEM_EXPORTACAO, :POSSUI_ROMANEIO_TRANSBORDO, :ID_SETOR_ENTREGA, "               \
  ":STATUS_MONITORAMENTO, :DATA_ENVIO_MONITORAMENTO, :USUARIO_ENVIO_MONITORAMENTO, "       \
  ":DATA_CANCELAMENTO_MONI, :USUARIO_CANCELAMENTO_MONI, :PROTOCOLO_ENVIO_MONI, "           \
  ":CODIGO_MODALIDADE_FRETE, :SITUACAO"

const char* const kSqlRomaneioInsere =
    "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, " COLUNAS_GRAVADAS
    ", HORARIO_SAIDA, HORARIO_SAIDA_REMESSA, ID_TIPO_OPERACAO_TRANSP)\n"
    "VALUES (:SEQUENCIAL_ROMANEIO, " VALORES_GRAVADOS
    ", :HORARIO_SAIDA, :HORARIO_SAIDA_REMESSA, :ID_TIPO_OPERACAO_TRANSP)";

const char* const kSqlRomaneioAltera =
    "UPDATE ZELTA_VEN.ROMANEIO SET\n"
    "  CODIGO_EMPRESA = :CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,\n"
    "  DATA = :DATA, OBSERVACOES = :OBSERVACOES, EXPORTACAO = :EXPORTACAO,\n"
    "  DATA_SAIDA = :DATA_SAIDA, FRETE = :FRETE, EMBARCACAO = :EMBARCACAO,\n"
    "  DATA_REMESSA = :DATA_REMESSA, PLACA_VEICULO = :PLACA_VEICULO, UF_PLACA = :UF_PLACA,\n"
    "  PLACA_CARRETA = :PLACA_CARRETA, PLACA_CARRETA2 = :PLACA_CARRETA2,\n"
    "  NUMERO_LACRE = :NUMERO_LACRE, TIPO_TRANSPORTE = :TIPO_TRANSPORTE,\n"
    "  CODIGO_VEICULO = :CODIGO_VEICULO, CODIGO_MOTORISTA = :CODIGO_MOTORISTA,\n"
    "  CODIGO_ENTREGADOR = :CODIGO_ENTREGADOR, CODIGO_ENTREGADOR2 = :CODIGO_ENTREGADOR2,\n"
    "  SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA, LIBERADO = NVL(:LIBERADO, 0),\n"
    "  SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO_MESTRE,\n"
    "  OBSERVACAO_NOTA_GERAL = :OBSERVACAO_NOTA_GERAL, EXPEDIDO = NVL(:EXPEDIDO, 0),\n"
    "  VALOR_FRETE = :VALOR_FRETE, CARREGAMENTO = :CARREGAMENTO, ID_PESAGEM = :ID_PESAGEM,\n"
    "  ID_CTE_PEDIDO = :ID_CTE_PEDIDO, SELO_FISCAL_NUMERO = :SELO_FISCAL_NUMERO,\n"
    "  SELO_FISCAL_DIGITO = :SELO_FISCAL_DIGITO, SELO_FISCAL_SERIE = :SELO_FISCAL_SERIE,\n"
    "  LOCAL_EXPEDICAO = :LOCAL_EXPEDICAO, ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO,\n"
    "  POSSUI_ROMANEIO_TRANSBORDO = :POSSUI_ROMANEIO_TRANSBORDO,\n"
    "  ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA, STATUS_MONITORAMENTO = :STATUS_MONITORAMENTO,\n"
    "  DATA_ENVIO_MONITORAMENTO = :DATA_ENVIO_MONITORAMENTO,\n"
    "  USUARIO_ENVIO_MONITORAMENTO = :USUARIO_ENVIO_MONITORAMENTO,\n"
    "  DATA_CANCELAMENTO_MONI = :DATA_CANCELAMENTO_MONI,\n"
    "  USUARIO_CANCELAMENTO_MONI = :USUARIO_CANCELAMENTO_MONI,\n"
    "  PROTOCOLO_ENVIO_MONI = :PROTOCOLO_ENVIO_MONI,\n"
    "  CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE, SITUACAO = :SITUACAO,\n"
    "  NUMERO_CONTAINER = :NUMERO_CONTAINER, NUMERO_LACRE_AGENCIA = :NUMERO_LACRE_AGENCIA,\n"
    "  HORARIO_SAIDA = :HORARIO_SAIDA, HORARIO_SAIDA_REMESSA = :HORARIO_SAIDA_REMESSA,\n"
    "  ID_TIPO_OPERACAO_TRANSP = :ID_TIPO_OPERACAO_TRANSP\n"
    "WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO\n"
    // Cancelled, released or reported by another clerk since the row was read: not written.
    "  AND NVL(SITUACAO, 'A') = NVL(:OLD_SITUACAO, 'A') AND NVL(LIBERADO, 0) = NVL(:OLD_LIBERADO, "
    "0)\n"
    "  AND NVL(EXPEDIDO, 0) = NVL(:OLD_EXPEDIDO, 0)\n"
    "  AND NVL(STATUS_MONITORAMENTO, 'P') = NVL(:OLD_STATUS_MONITORAMENTO, 'P')";

const char* const kSqlRomaneioExclui =
    "DELETE FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO";

const char* const kSqlCancelaRomaneio =
    "UPDATE ZELTA_VEN.ROMANEIO\n"
    "   SET USUARIO_CANCELAMENTO = :USUARIO, DATA_CANCELAMENTO = :DATA,\n"
    "       ID_MOTIVO_CANCELAMENTO = :MOTIVO, SITUACAO = 'C'\n"
    " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NVL(SITUACAO, 'A') <> 'C'\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P\n"
    "                    WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)";

const char* const kSqlPesquisaRomaneio =
    "SELECT /*PRG # 4232*/ SEQUENCIAL_ROMANEIO \"Código\", SUBSTR(OBSERVACOES,1,30) "
    "\"Observação\"   FROM ZELTA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA   AND "
    "DATA >= :DATA_INICIAL AND DATA < CAST(:DATA_FINAL AS DATE) + 1";

// ------------------------------------------------------------------ the day planning

// Orders no manifest holds yet, of the company, closed for entry, in the delivery range when
// one is asked for.
#define PEDIDO_EM_ABERTO                        \
  "       P.SEQUENCIAL_ROMANEIO IS NULL\n"      \
  "   AND P.SITUACAO NOT IN ('C', 'R', 'E')\n"  \
  "   AND P.FECHADO = 1\n"                      \
  "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n" \
  "   AND (:DATA_ENTREGA = 0\n"                 \
  "        OR TRUNC(P.DATA_ENTREGA) BETWEEN :DATA_INICIAL AND :DATA_FINAL)\n"

#define JANELA_DO_CLIENTE \
  "   AND (:ID_JANELA_ENTREGA = 0 OR NVL(C.ID_JANELA_ENTREGA, 0) = :ID_JANELA_ENTREGA)\n"

// Platform orders stay out, and orders held at the tax registry, which no list offers;
// exchange categories ('T') only where the company takes them. The open orders' items are found
// as a range of one key, which a server cannot hash: it reads them by index, where an equality
// let it hash the items of the whole history.
#define CATEGORIA_DO_SETOR                                                           \
  "   AND NVL(P.PEDIDO_PLATAFORMA, 0) <> 1\n"                                        \
  "   AND NVL(P.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')\n"                         \
  "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"          \
  "   AND CP.OPERACAO IS NOT NULL\n"                                                 \
  "   AND (NVL(PA.PEDIDO_TROCA_ROMANEIO, 0) = 1 OR CP.OPERACAO <> 'T')\n"            \
  "   AND PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"                                    \
  "   AND I.SEQUENCIAL_PEDIDO BETWEEN P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PEDIDO\n" \
  "   AND NVL(I.ROTULO, ' ') <> 'CANCELADO'\n"                                       \
  "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"

#define TABELAS_DO_SETOR                                                             \
  "  FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.CLIENTE C, ZELTA_VEN.CATEGORIA_PEDIDO CP,\n" \
  "       ZELTA_VEN.PARAMETROS PA, ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n"

// Items sold by the unit weigh their average stock weight (the product's net weight).
#define PESO_UNIDADES                                                                    \
  "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"                                       \
  "            THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))\n" \
  "            ELSE I.QUANTIDADE END"

const char* const kSqlSetoresEntrega =
    "SELECT 0 SELECIONADO, S.ID_SETOR_ENTREGA, S.CODIGO_SETOR_ENTREGA, S.DESCRICAO_SETOR,\n"
    "       SUM(S.QTDE_PEDIDO) QTDE_PEDIDO, SUM(S.TOTAL_ENTREGAS) TOTAL_ENTREGAS,\n"
    "       SUM(S.PESO_BRUTO) PESO_BRUTO\n"
    "  FROM (\n"
    "SELECT SE.ID_SETOR_ENTREGA, SE.CODIGO_SETOR_ENTREGA, SE.DESCRICAO DESCRICAO_SETOR,\n"
    "       COUNT(DISTINCT P.SEQUENCIAL_PEDIDO) QTDE_PEDIDO,\n"
    "       COUNT(DISTINCT P.CODIGO_CLIENTE) TOTAL_ENTREGAS,\n"
    "       SUM(CASE WHEN I.EXPEDIDO = 1 AND I.QUANTIDADE_PESO > 0 THEN "
    "I.QUANTIDADE_PESO\n" PESO_UNIDADES ") PESO_BRUTO\n" TABELAS_DO_SETOR
    "     , ZELTA_VEN.SETOR_ENTREGA SE\n"
    " WHERE\n" PEDIDO_EM_ABERTO
    "   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "   AND SE.ID_SETOR_ENTREGA = C.ID_SETOR_ENTREGA\n" JANELA_DO_CLIENTE CATEGORIA_DO_SETOR
    " GROUP BY SE.ID_SETOR_ENTREGA, SE.CODIGO_SETOR_ENTREGA, SE.DESCRICAO\n"
    "UNION ALL\n"
    // Clients without a sector, whatever their delivery window.
    "SELECT ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO_SETOR, QTDE_PEDIDO,\n"
    "       TOTAL_ENTREGAS, PESO_BRUTO\n"
    "  FROM (\n"
    "SELECT 0 ID_SETOR_ENTREGA, NULL CODIGO_SETOR_ENTREGA, 'Sem Setor Definido' DESCRICAO_SETOR,\n"
    "       COUNT(DISTINCT P.SEQUENCIAL_PEDIDO) QTDE_PEDIDO,\n"
    "       COUNT(DISTINCT P.CODIGO_CLIENTE) TOTAL_ENTREGAS,\n"
    "       SUM(CASE WHEN I.EXPEDIDO = 1\n"
    "                THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, NVL(PR.PESO_BRUTO, 0),\n"
    "                            I.QUANTIDADE_PESO)\n" PESO_UNIDADES
    ") PESO_BRUTO\n" TABELAS_DO_SETOR " WHERE\n" PEDIDO_EM_ABERTO
    "   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "   AND C.ID_SETOR_ENTREGA IS NULL\n" CATEGORIA_DO_SETOR
    "       ) SS\n"
    " WHERE SS.QTDE_PEDIDO > 0\n"
    "UNION ALL\n"
    "SELECT SE.ID_SETOR_ENTREGA, SE.CODIGO_SETOR_ENTREGA, SE.DESCRICAO, 0, 0, 0\n"
    "  FROM ZELTA_VEN.SETOR_ENTREGA SE\n"
    " WHERE SE.ATIVO = 1 AND :EXIBIR_TODOS = 1\n"
    "       ) S\n"
    " GROUP BY S.ID_SETOR_ENTREGA, S.CODIGO_SETOR_ENTREGA, S.DESCRICAO_SETOR\n"
    " ORDER BY S.DESCRICAO_SETOR, S.CODIGO_SETOR_ENTREGA";

// A product weighed in kilos, and the value of an item as the order lists show it.
#define PRODUTO_KG "NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'"
#define VALOR_ITEM_PEDIDO                                                           \
  "ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND " PRODUTO_KG                     \
  "\n"                                                                              \
  "                  THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO\n"        \
  "                  WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"                            \
  "                  THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE,\n" \
  "                              I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO\n"       \
  "                  ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2)"

#define VALOR_PEDIDO                                               \
  "(SELECT SUM(" VALOR_ITEM_PEDIDO                                 \
  ")\n"                                                            \
  "          FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n" \
  "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"     \
  "           AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)"

const char* const kSqlPedidosDisponiveis =
    "SELECT X.*\n"
    "  FROM (\n"
    // ROWNUM keeps the view whole: merged into the test around it, each order's value was
    // worked out there again, twice, and a server took the orders passing it for a few.
    "SELECT ROWNUM * 0 SELECIONADO, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.DATA_EMISSAO,\n"
    "       P.DATA_ENTREGA, P.DATA_EMBARQUE, P.CODIGO_CLIENTE, C.NOME_FANTAZIA, C.RAZAO_SOCIAL,\n"
    "       P.CODIGO_REPRESENTANTE, P.ID_ESPECIE_COBRANCA, P.SEQUENCIAL_LOCAL_ENTREGA,\n"
    "       " VALOR_PEDIDO
    " VALOR_TOTAL,\n"
    "       NVL(ZELTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO), 0) PESO_TOTAL_PEDIDO,\n"
    "       DECODE(RP.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse',\n"
    "              'M', 'Margem') DESCRICAO_COMPOSICAO,\n"
    "       SUBSTR(ZELTA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(P.CODIGO_CLIENTE,\n"
    "              P.SEQUENCIAL_LOCAL_ENTREGA), 1, 200) LOCAL_ENTREGA,\n"
    "       NVL(SE.DESCRICAO, 'NÃO DEFINDO') SETOR_ENTREGA,\n"
    "       DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, E.CEP, L.CEP) CEP,\n"
    "       DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, E.CIDADE, L.CIDADE) CIDADE,\n"
    "       DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, E.BAIRRO, L.BAIRRO) BAIRRO,\n"
    "       SUBSTR(MF.DESCRICAO, 1, 120) DESCRICAO_MODALIDADE_FRETE,\n"
    "       EC.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
    "       DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB') FRETE,\n"
    "       C.HORARIO_RECEBIMENTO HORARIO_ENTREGA\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = C.ID_SETOR_ENTREGA\n"
    "  LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA L\n"
    "    ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    "  LEFT JOIN ZELTA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN ZELTA_FIS.MODALIDADE_FRETE_NFE MF\n"
    "    ON MF.CODIGO_MODALIDADE_FRETE = P.CODIGO_MODALIDADE_FRETE\n"
    "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    " WHERE\n" PEDIDO_EM_ABERTO
    // The orders without a sector whatever their window, as the sector summary counts them.
    "   AND (:ID_SETOR_ENTREGA = 0 OR :ID_JANELA_ENTREGA = 0\n"
    "        OR NVL(C.ID_JANELA_ENTREGA, 0) = :ID_JANELA_ENTREGA)\n"
    "   AND NVL(C.ID_SETOR_ENTREGA, 0) = :ID_SETOR_ENTREGA\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "                WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
    "   AND NVL(P.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')\n"
    // A user who sees only the orders typed by him.
    "   AND (NVL((SELECT MAX(F.VISUALIZA_PEDIDOS_USUARIO) FROM ZELTA_RH.FUNCIONARIO F\n"
    "              WHERE F.USERNAME = USER), 0) = 0\n"
    "        OR P.USUARIO_DIGITACAO = USER)\n"
    "       ) X\n"
    // The agent's smallest order for the species, unless the client pays with one species only.
    " WHERE X.VALOR_TOTAL IS NULL\n"
    "    OR X.VALOR_TOTAL >= NVL((SELECT MAX(ER.PEDIDO_MINIMO)\n"
    "                               FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES ER\n"
    "                              WHERE ER.CODIGO_REPRESENTANTE = X.CODIGO_REPRESENTANTE\n"
    "                                AND ER.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA), 0)\n"
    "    OR (SELECT COUNT(*) FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE EK\n"
    "         WHERE EK.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1\n"
    " ORDER BY X.SETOR_ENTREGA, X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL,\n"
    "          X.CODIGO_CLIENTE, X.NOME_FANTAZIA, X.LOCAL_ENTREGA";

// The orders counted in a planned manifest: not cancelled, of a client of the chosen window.
#define PEDIDOS_PLANEJADOS                                                    \
  "  FROM ZELTA_VEN.ROMANEIO RP, ZELTA_VEN.PEDIDO P, ZELTA_FIN.CLIENTE C,\n"  \
  "       ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n"                    \
  " WHERE RP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"                              \
  "   AND RP.DATA >= :DATA_BASE AND RP.DATA < CAST(:DATA_BASE AS DATE) + 1\n" \
  "   AND P.SEQUENCIAL_ROMANEIO = RP.SEQUENCIAL_ROMANEIO\n"                   \
  "   AND NVL(P.SITUACAO, 'A') <> 'C'\n"                                      \
  "   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n" JANELA_DO_CLIENTE            \
  "   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"                        \
  "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"

#define PRODUTO_UNIDADE_CAIXA(CAMPO) \
  "(SELECT MAX(U." CAMPO             \
  ") FROM ZELTA_VEN.PRODUTO U\n"     \
  "  WHERE U.CODIGO_MATERIAL = B.CODIGO_MATERIAL AND U.QUANTIDADE_CAIXA = 1)"

// Whole boxes plus the loose remainder, each at the weights of the material's unit box.
#define CAIXAS(CAMPO) \
  "(TRUNC(B.S / B.Q) * " PRODUTO_UNIDADE_CAIXA(CAMPO) "\n"                              \
  " + (B.S / B.Q - TRUNC(B.S / B.Q)) * B.Q * " PRODUTO_UNIDADE_CAIXA(CAMPO) " / B.Q)"

const char* const kSqlRomaneiosPlanejados =
    "SELECT R.SEQUENCIAL_ROMANEIO, R.DATA, R.OBSERVACOES,\n"
    "       SUBSTR(R.OBSERVACOES, 1, 120) DESCRICAO,\n"
    "       NVL(Q.QUANTIDADE_TOTAL, 0) QUANTIDADE_TOTAL,\n"
    "       NVL(Q.QUANTIDADE_ENTREGAS, 0) QUANTIDADE_ENTREGAS,\n"
    "       NVL(Q.VALOR_TOTAL, 0) VALOR_TOTAL,\n"
    "       NVL(Q.ORDEM_CARREGAMENTO, 0) ORDEM_CARREGAMENTO,\n"
    "       K.CAPACIDADE_CARGA, K.CAPACIDADE_M3,\n"
    "       NVL(W.PESO_BRUTO, 0) PESO_BRUTO, NVL(W.PESO_LIQUIDO, 0) PESO_LIQUIDO,\n"
    "       NVL(W.VOLUME_M3, 0) VOLUME_M3,\n"
    "       K.CAPACIDADE_CARGA - NVL(W.PESO_BRUTO, 0) CAPACIDADE_DISPONIVEL,\n"
    "       K.CAPACIDADE_M3 - NVL(W.VOLUME_M3, 0) CAPACIDADE_DISPONIVEL_M3\n"
    "  FROM ZELTA_VEN.ROMANEIO R\n"
    // Own transport loads its vehicle (the carrier's capacity when the vehicle is not in the
    // fleet); hired transport loads the carrier's.
    "  JOIN (SELECT RK.SEQUENCIAL_ROMANEIO,\n"
    "               CASE WHEN RK.TIPO_TRANSPORTE = 'TE' OR EQ.CODIGO_EQUIPAMENTO IS NULL\n"
    "                    THEN T.CAPACIDADE_CARGA ELSE EQ.CAPACIDADE_CARGA END CAPACIDADE_CARGA,\n"
    "               CASE WHEN RK.TIPO_TRANSPORTE = 'TE' OR EQ.CODIGO_EQUIPAMENTO IS NULL\n"
    "                    THEN T.CAPACIDADE_M3 ELSE EQ.CAPACIDADE_M3 END CAPACIDADE_M3\n"
    "          FROM ZELTA_VEN.ROMANEIO RK\n"
    "          LEFT JOIN ZELTA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = RK.CODIGO_VEICULO\n"
    "          LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "            ON T.SEQUENCIAL_TRANSPORTADORA = RK.SEQUENCIAL_TRANSPORTADORA\n"
    "         WHERE RK.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "           AND RK.DATA >= :DATA_BASE AND RK.DATA < CAST(:DATA_BASE AS DATE) + 1) K\n"
    "    ON K.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "  LEFT JOIN (\n"
    "SELECT P.SEQUENCIAL_ROMANEIO,\n"
    "       COUNT(DISTINCT P.SEQUENCIAL_PEDIDO) QUANTIDADE_TOTAL,\n"
    "       COUNT(DISTINCT P.CODIGO_CLIENTE) QUANTIDADE_ENTREGAS,\n"
    "       SUM(CASE WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U' AND " PRODUTO_KG "\n"
    "                THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE * PR.PESO_BRUTO,\n"
    "                            I.QUANTIDADE_PESO) * I.VALOR_UNITARIO\n"
    "                WHEN I.EXPEDIDO = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "                THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE,\n"
    "                            I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO\n"
    "                WHEN I.EXPEDIDO = 1\n"
    "                THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE,\n"
    "                            I.QUANTIDADE_PESO) * I.VALOR_UNITARIO\n"
    "                WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND " PRODUTO_KG "\n"
    "                THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO\n"
    "                ELSE I.QUANTIDADE * I.VALOR_UNITARIO END) VALOR_TOTAL,\n"
    "       MAX(P.ORDEM_CARREGAMENTO) ORDEM_CARREGAMENTO\n" PEDIDOS_PLANEJADOS
    " GROUP BY P.SEQUENCIAL_ROMANEIO) Q ON Q.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "  LEFT JOIN (\n"
    "SELECT WW.SEQUENCIAL_ROMANEIO, SUM(WW.PESO_BRUTO) PESO_BRUTO,\n"
    "       SUM(WW.PESO_LIQUIDO) PESO_LIQUIDO, SUM(WW.VOLUME_M3) VOLUME_M3\n"
    "  FROM (\n"
    // Products that are their own box, item by item.
    "SELECT P.SEQUENCIAL_ROMANEIO,\n"
    "       CASE WHEN I.QUANTIDADE_PESO IS NULL THEN 0\n"
    "            WHEN I.QUANTIDADE_PESO <> 0 THEN I.QUANTIDADE_PESO\n"
    "            WHEN I.MODO_EMBARQUE = 'L' THEN 0\n"
    "            WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE\n"
    "            ELSE I.QUANTIDADE * PR.PESO_LIQUIDO END PESO_BRUTO,\n"
    "       CASE WHEN I.EXPEDIDO = 1 THEN\n"
    "              CASE WHEN I.QUANTIDADE_PESO > 0 THEN I.QUANTIDADE_PESO\n"
    "                   WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "                   THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)\n"
    "                   ELSE I.QUANTIDADE END\n"
    "            WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE\n"
    "            WHEN " PRODUTO_KG " THEN I.QUANTIDADE * PR.PESO_LIQUIDO\n"
    "            ELSE I.QUANTIDADE * PR.PESO_LIQUIDO / PR.QUANTIDADE_EMBALAGEM END PESO_LIQUIDO,\n"
    "       CASE WHEN I.EXPEDIDO = 1 THEN I.QUANTIDADE_PESO * PR.VOLUME\n"
    "            WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE * PR.VOLUME\n"
    "            WHEN " PRODUTO_KG " THEN I.QUANTIDADE * PR.PESO_BRUTO * PR.VOLUME\n"
    "            ELSE I.QUANTIDADE * PR.PESO_BRUTO / PR.QUANTIDADE_EMBALAGEM * PR.VOLUME\n"
    "             END VOLUME_M3\n" PEDIDOS_PLANEJADOS
    "   AND I.QUANTIDADE_FATURAR > 0\n"
    "   AND NVL(PR.QUANTIDADE_CAIXA, 1) <= 1\n"
    "UNION ALL\n"
    // Products packed several to a box, summed per product first.
    "SELECT B.SEQUENCIAL_ROMANEIO,\n"
    "       " CAIXAS("PESO_BRUTO") " PESO_BRUTO,\n"
    "       " CAIXAS("PESO_LIQUIDO") " PESO_LIQUIDO,\n"
    "       " CAIXAS("VOLUME") " VOLUME_M3\n"
    "  FROM (SELECT P.SEQUENCIAL_ROMANEIO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_MATERIAL,\n"
    "               PR.QUANTIDADE_CAIXA Q, SUM(I.QUANTIDADE_FATURAR) S\n" PEDIDOS_PLANEJADOS
    "           AND I.QUANTIDADE_FATURAR > 0\n"
    "           AND PR.QUANTIDADE_CAIXA > 1\n"
    "         GROUP BY P.SEQUENCIAL_ROMANEIO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_MATERIAL,\n"
    "                  PR.QUANTIDADE_CAIXA) B\n"
    "       ) WW\n"
    " GROUP BY WW.SEQUENCIAL_ROMANEIO) W ON W.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    " WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND R.DATA >= :DATA_BASE AND R.DATA < CAST(:DATA_BASE AS DATE) + 1\n"
    "   AND NVL(R.SITUACAO, 'A') <> 'C'\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO PF\n"
    "                    WHERE PF.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                      AND PF.SITUACAO = 'F')\n"
    " ORDER BY R.SEQUENCIAL_ROMANEIO";

const char* const kSqlAtualizaObservacaoRomaneio =
    "UPDATE ZELTA_VEN.ROMANEIO SET OBSERVACOES = :OBSERVACOES WHERE SEQUENCIAL_ROMANEIO = "
    ":OLD_SEQUENCIAL_ROMANEIO";

const char* const kSqlPedidosRomaneioPlanejado =
    "SELECT 0 SELECIONADO, X.*,\n"
    "       ROW_NUMBER() OVER (ORDER BY DECODE(X.ORDEM_CARREGAMENTO, 0, 9999,\n"
    "                                          X.ORDEM_CARREGAMENTO),\n"
    "                                   X.NUMERO_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL,\n"
    "                                   X.CODIGO_CLIENTE, X.LOCAL_ENTREGA) POSICAO,\n"
    "       SUM(X.ITEM_EXPEDIDO) OVER () QDTE_EXPEDIDO\n"
    "  FROM (\n"
    "SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_ROMANEIO, P.NUMERO_PEDIDO, P.DATA_EMISSAO,\n"
    "       NVL(P.ORDEM_CARREGAMENTO, 0) ORDEM_CARREGAMENTO, P.SITUACAO,\n"
    "       P.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.NOME_FANTAZIA,\n"
    "       DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, E.CEP, L.CEP) CEP_CLIENTE,\n"
    "       DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, E.CIDADE, L.CIDADE) CIDADE,\n"
    "       DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL, E.BAIRRO, L.BAIRRO) BAIRRO,\n"
    "       DECODE(P.SEQUENCIAL_LOCAL_ENTREGA, NULL,\n"
    "              C.ENDERECO || ' - ' || C.NUMERO || ' ,' || C.CIDADE,\n"
    "              L.ENDERECO || ' - ' || L.NUMERO || ' ,' || L.CIDADE) LOCAL_ENTREGA,\n"
    "       P.CODIGO_MODALIDADE_FRETE,\n"
    "       NVL(" VALOR_PEDIDO
    ", 0) VALOR_TOTAL,\n"
    "       NVL(ZELTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO), 0) PESO_TOTAL_PEDIDO,\n"
    "       (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.ITEM_PEDIDO_LOTE IL\n"
    "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "           AND IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) ITEM_EXPEDIDO,\n"
    "       C.HORARIO_RECEBIMENTO HORARIO_ENTREGA,\n"
    "       EC.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
    "       RP.NOME NOME_REPRESENTANTE, CP.DESCRICAO DESCRICAO_CATEGORIA\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA L\n"
    "    ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    "  LEFT JOIN ZELTA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "       ) X\n"
    " ORDER BY DECODE(X.ORDEM_CARREGAMENTO, 0, 9999, X.ORDEM_CARREGAMENTO), X.NUMERO_PEDIDO,\n"
    "          X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.LOCAL_ENTREGA";

// Own transport and local expedition, the defaults of every manifest: written here, since the
// table itself gives the columns none.
const char* const kSqlCriaRomaneioSetor =
    "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,\n"
    "       USUARIO_VISTO, ID_SETOR_ENTREGA, LIBERADO, OBSERVACOES, CODIGO_MODALIDADE_FRETE,\n"
    "       TIPO_TRANSPORTE, LOCAL_EXPEDICAO)\n"
    "VALUES (ZELTA_VEN.SQ_ROMANEIO.NEXTVAL, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :USUARIO,\n"
    "        :ID_SETOR_ENTREGA, 1, :OBSERVACOES, 0, 'PR', 'L')";

const char* const kSqlTravaRomaneioPlanejado =
    "SELECT R.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO R\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NVL(R.SITUACAO, 'A') <> 'C'\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P\n"
    "                    WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.SITUACAO = "
    "'F')\n"
    "   FOR UPDATE";

// Only an order still open for planning and on no manifest: one another clerk took meanwhile is
// left where it is.
const char* const kSqlIncluiPedidoRomaneio =
    "UPDATE ZELTA_VEN.PEDIDO\n"
    "   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
    "       USUARIO_INCLUSAO_ROMANEIO = :USUARIO,\n"
    "       ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO,\n"
    "       DATA_INCLUSAO_ROMANEIO = :DATA\n"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ROMANEIO IS NULL\n"
    "   AND NVL(SITUACAO, 'A') NOT IN ('C', 'R', 'E') AND FECHADO = 1";

// Only an order still on the manifest the list showed, and not billed.
const char* const kSqlRetiraPedidoRomaneio =
    "UPDATE ZELTA_VEN.PEDIDO\n"
    "   SET SEQUENCIAL_ROMANEIO = NULL,\n"
    "       USUARIO_INCLUSAO_ROMANEIO = NULL,\n"
    "       ORDEM_CARREGAMENTO = 0,\n"
    "       DATA_INCLUSAO_ROMANEIO = NULL\n"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO_ESPERADO\n"
    "   AND NVL(SITUACAO, 'A') NOT IN ('C', 'F')";

// Inside the caller's transaction, which commits.
const char* const kBlocoAdiantaOrdemCarregamento =
    "BEGIN\n"
    "ZELTA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO);\n"
    "END;";

const char* const kBlocoRetardaOrdemCarregamento =
    "BEGIN\n"
    "ZELTA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO);\n"
    "END;";

const char* const kSqlPesquisaJanelaEntrega =
    "SELECT * FROM ( SELECT '<Todas>' \"Descrição\", 0 \"Código\" FROM DUAL UNION SELECT "
    "Descricao \"Descrição\", ID_JANELA_ENTREGA \"Código\" FROM ZELTA_VEN.JANELA_ENTREGA J WHERE "
    "NVL(J.ATIVO,0) = 1 ) T ";
