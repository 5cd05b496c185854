#include "billing/run/ConsultasFaturamento.h"

#include "frame/routines/Consulta.h"
#include "platform/rtl/DateTime.h"

namespace {

// The companies of the chooser.
constexpr const char* kSqlEmpresas =
    "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL\n"
    "       RAZAO_SOCIAL, E.CODIGO_PAIS\n"
    "  FROM ZELTA_FIS.EMPRESA E\n"
    " WHERE ZELTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
    "UNION\n"
    "SELECT 0, '<Todas>', 55 FROM DUAL\n"
    " ORDER BY 2";

constexpr const char* kSqlParametros =
    "SELECT P.CODIGO_EMPRESA, P.DISTRIBUICAO_ZAVARUDI, P.CONFERIR_PESAGEM,\n"
    "       P.FECHAMENTO_EXPEDICAO, P.DESCONTO_ABATIMENTO_BOLETO, P.FECHAMENTO_FRETE_FATURAMENTO,\n"
    "       P.CALCULA_FRETE_AUTOMATICO, P.PESO_MAXIMO_BALANCAO, P.PESO_MINIMO_BALANCAO,\n"
    "       P.SOLICITA_PLACA_EXPEDICAO, P.DESABILITAR_PESAGEM_BALANCAO,\n"
    "       P.PESQUISA_AUTOMATICA_ROMANEIO, P.INCLUIR_LINHA_DIGITAVEL_DANFE,\n"
    "       P.ATIVAR_CONTROLE_DT_FATURAMENTO, P.DATA_INICIO_CONTROLE_FAT,\n"
    "       NVL(P.EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA,\n"
    "       P.TIPO_NOME_CLIENTE,\n"
    "       DECODE(P.TIPO_NOME_CLIENTE, 'R', 'Razão Social', 'Nome Fantasia') DESC_NOME_CLIENTE,\n"
    "       NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE, P.VALIDAR_TIPO_FRETE_ROMANEIO,\n"
    "       NVL(P.HORA_SAIDA_FATURAMENTO, 0) HORA_SAIDA_FATURAMENTO, P.TIPO_CARGA,\n"
    "       P.SEQ_PRODUTO_PREDOMINANTE,\n"
    "       NVL(P.PREENCHER_CEP_AUTOMATICAMENTE, 0) PREENCHER_CEP_AUTOMATICAMENTE,\n"
    "       NVL(P.ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE,\n"
    "       P.CONSISTE_EXPED_PESO_LIQUIDO,\n"
    "       NVL(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,\n"
    "       P.LAYOUT_INTEGRACAO, P.ID_API_CARGA_PATHFIND, P.ID_API_CARGA_TRAFEGUS, "
    "P.ID_API_RAVEX,\n"
    "       P.ID_EMPRESA_RAVEX, P.ID_EMBARCADOR_RAVEX\n"
    "  FROM ZELTA_VEN.PARAMETROS P\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Few loads name a driver or deliverer of the staff, a weighing or an export warehouse: their
// names are looked up by key (PELA_CHAVE), not joined. Only names are read so: a date or number
// so read would lose the type its column gives it on the embedded engine.

// The load list. The orders of a master load and of its children, and their invoices, are
// summed once per master (RES); a load is listed with its situation when it has orders with
// something to bill in the period and none of their invoices was returned. The grid shows the
// rows by load date and then load number from the last: sorting the wide rows here would cost
// more than the whole list.
constexpr const char* kSqlRomaneiosInicio =
    "SELECT X.*, CASE X.MULTI_CTE WHEN 'I' THEN 'Integrado' ELSE 'Pendente' END\n"
    "         SITUACAO_MULTI_CTE\n"
    "  FROM (\n"
    "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.DATA, R.DATA DATA_ROMANEIO, R.DATA_SAIDA,\n"
    "       R.SITUACAO, R.SEQUENCIAL_ROMANEIO_MESTRE, R.TRANSBORDO_CARGA, R.PLACA_VEICULO,\n"
    "       R.UF_PLACA, R.NUMERO_LACRE, R.HORARIO_LACRE, R.NUMERO_CERTIFICADO,\n"
    "       R.SEQUENCIAL_TRANSPORTADORA, R.CODIGO_VEICULO, R.CODIGO_MOTORISTA,\n"
    "       R.CODIGO_ENTREGADOR, R.CODIGO_ENTREGADOR2, R.CODIGO_MODALIDADE_FRETE, R.FRETE,\n"
    "       R.VALOR_FRETE, R.VALOR_FRETE_TABELA, R.QUANTIDADE_GANCHO, R.QUANTIDADE_GANCHEIRA,\n"
    "       R.QUANTIDADE_PALLET, R.NUMERO_CONTAINER, R.NUMERO_LACRE_AGENCIA, R.PLACA_CARRETA,\n"
    "       R.PLACA_CARRETA2, R.CARREGAMENTO, R.ID_SETOR_ENTREGA, R.PAGAR_DESCARGA,\n"
    "       R.PAGAR_ENTREGA, R.DESPESA_ADICIONAL_FRETE, R.JUSTIFICATIVA_ALTERACAO_FRETE,\n"
    "       R.USUARIO_FECHAMENTO_FRETE, R.DATA_FECHAMENTO_FRETE, R.ID_PESAGEM, R.ID_CTE_PEDIDO,\n"
    "       R.SELO_FISCAL_NUMERO, R.SELO_FISCAL_DIGITO, R.SELO_FISCAL_SERIE,\n"
    "       R.SEQUENCIAL_NOTA_ENTRADA, R.LACRE_NAVIO, R.LACRE_INSPECAO, R.VALOR_DESCARGA,\n"
    "       R.VALOR_PEDAGIO, R.VALOR_SEGURO, R.SQ_PRODUTO_PREDOMINANTE, R.TIPO_CARGA,\n"
    "       R.CEP_INICIAL, R.CEP_FINAL, R.DATA_LIBERACAO_FATURAMENTO,\n"
    "       R.USUARIO_LIBERACAO_FATURAMENTO, R.ID_TIPO_OPERACAO_TRANSP, R.LOCAL_EXPEDICAO,\n"
    "       R.LIBERADO, R.EXPEDIDO, R.HORARIO_SAIDA, R.HORARIO_SAIDA_REMESSA, R.EXPORTACAO,\n"
    "       R.DISTRIBUIR, R.DIFERENCA_PESO, R.ID_ARMAZEM_EXPORTACAO, R.STATUS_MONITORAMENTO,\n"
    "       R.ID_MDFE, R.SEQUENCIAL_REGIAO_VENDA,\n"
    "       RES.PEDIDOS, RES.PEDIDOS_FATURADOS, RES.NOTAS_FISCAIS, RES.NOTAS_IMPRESSAS,\n"
    "       RES.QUANTIDADE_DUPLICATAS, RES.QUANTIDADE_BOLETOS, RES.DESPESA_ADICIONAL_PEDIDO,\n"
    "       RES.OBRIGA_CONFERENCIA_PESAGEM, RES.ZAVARUDI, RES.DATA_FATURAMENTO,\n"
    "       " PELA_CHAVE("PES.PLACA || ' - ' || TO_CHAR(PES.DATA_TARA, 'DD/MM/YYYY HH24:MI')",
                        "ZELTA_PEC.PESAGEM PES", "PES.ID_PESAGEM", "ID_PESAGEM") "\n"
    "         DESCRICAO_PESAGEM,\n"
    "       CASE WHEN EMP.RAMO_ATIVIDADE = 'AGRI' THEN\n"
    "              (SELECT MAX(CL.RAZAO_SOCIAL) FROM ZELTA_VEN.PEDIDO PC, ZELTA_FIN.CLIENTE CL\n"
    "                WHERE PC.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                  AND CL.CODIGO_CLIENTE = PC.CODIGO_CLIENTE)\n"
    "            ELSE SUBSTR(R.OBSERVACOES, 1, 1024) END OBSERVACOES_ROMANEIO,\n"
    "       RV.DESCRICAO DESCRICAO_REGIAO_VENDA,\n"
    "       CASE WHEN NVL(PAR.ATIVAR_INTEGRACAO_MULTI_CTE, 0) = 1\n"
    "             AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_MULTICTE MC\n"
    "                          WHERE MC.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)\n"
    "             AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_MULTICTE MC\n"
    "                              WHERE MC.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                                AND NVL(MC.INTEGRADO, 0) = 0)\n"
    "            THEN 'I' ELSE 'P' END MULTI_CTE,\n"
    "       EQ.CAPACIDADE_CARGA, T.RAZAO_SOCIAL, EMP.RAMO_ATIVIDADE,\n"
    "       " PELA_CHAVE("MOT.NOME", "ZELTA_RH.FUNCIONARIO MOT", "MOT.CODIGO_FUNCIONARIO",
                        "CODIGO_MOTORISTA") " MOTORISTA_NOME,\n"
    "       " PELA_CHAVE("ENT.NOME", "ZELTA_RH.FUNCIONARIO ENT", "ENT.CODIGO_FUNCIONARIO",
                        "CODIGO_ENTREGADOR") " ENTREGADOR_NOME,\n"
    "       " PELA_CHAVE("ENT2.NOME", "ZELTA_RH.FUNCIONARIO ENT2", "ENT2.CODIGO_FUNCIONARIO",
                        "CODIGO_ENTREGADOR2") " ENTREGADOR_NOME2,\n"
    "       SUBSTR(EQ.DESCRICAO, 1, 30) VEICULO_DESCRICAO,\n"
    "       SE.CODIGO_SETOR_ENTREGA, SE.DESCRICAO DESCRICAO_SETOR_ENTREGA,\n"
    "       CASE WHEN NVL(PAR.ATIVAR_INTEGRACAO_MULTI_CTE, 0) = 1 THEN\n"
    "              (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_MULTICTE MC\n"
    "                WHERE MC.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                  AND MC.CTE_CHAVE_ACESSO IS NOT NULL)\n"
    "            WHEN NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) <> 0 THEN\n"
    "              (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_PEC.FRETE_CTRC FC\n"
    "                WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                  AND FC.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)\n"
    "            ELSE 0 END QTD_CTE,\n"
    "       CASE WHEN NVL(PAR.ATIVAR_INTEGRACAO_MULTI_CTE, 0) = 1 THEN\n"
    "              (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_MULTICTE MC\n"
    "                WHERE MC.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                  AND MC.CTE_CHAVE_ACESSO IS NOT NULL AND MC.CTE_SITUACAO = 'A')\n"
    "            WHEN NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) <> 0 THEN\n"
    "              (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_PEC.FRETE_CTRC FC\n"
    "                WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                  AND FC.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "                  AND FC.SITUACAO_CTE = 'A')\n"
    "            ELSE 0 END QTD_CTE_AUTORIZADOS,\n"
    "       " PELA_CHAVE("AE.NOME", "ZELTA_VEN.ARMAZEM_EXPORTACAO AE", "AE.ID_ARMAZEM_EXPORTACAO",
                        "ID_ARMAZEM_EXPORTACAO") " ARMAZEM_EXPORTACAO,\n"
    "       NE.NOTA_ENTRADA, NE.DATA_EMISSAO,\n"
    "       (SELECT MAX(C.FORMA_FATURAMENTO) FROM ZELTA.CONFIG_ZELTA C) FORMA_FATURAMENTO,\n"
    "       PP.DESCRICAO PRODUTO_PREDOMINANTE,\n"
    "       CASE WHEN R.SEQUENCIAL_TRANSPORTADORA IS NULL THEN NULL\n"
    "            WHEN NVL(T.GERA_MDFE_AUTOMATICO, 0) = 1 THEN 'Sim' ELSE 'Não' END\n"
    "         GERA_MDFE_AUTOMATICO,\n"
    "       RES.RM,\n"
    "       CASE PAR.LAYOUT_INTEGRACAO\n"
    "         WHEN 'P' THEN DECODE(R.STATUS_MONITORAMENTO, '1', 'Carregamento Confirmado',\n"
    "                              '2', 'Viagem em Liberacao', '3', 'Viagem Liberada', "
    "'Pendente')\n"
    "         WHEN 'T' THEN DECODE(R.STATUS_MONITORAMENTO, '1', 'Agendada', '2', 'Efetivada',\n"
    "                              '3', 'Cancelada', 'Pendente')\n"
    "         WHEN 'X' THEN\n"
    "           CASE WHEN NVL(R.ID_INTEGRACAO_RAVEX, 0) = 0 THEN 'Pendente'\n"
    "                WHEN NVL(R.ID_VIAGEM_MONITORAMENTO, 0) > 0\n"
    "                 AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO PX\n"
    "                                  WHERE PX.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                                    AND PX.ID_INTEGRACAO_RAVEX IS NULL\n"
    "                                    AND PX.ID_ENTREGA_MONITORAMENTO IS NULL)\n"
    "                 AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA NX\n"
    "                                  WHERE NX.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                                    AND NX.ID_INTEGRACAO_MONITORAMENTO IS NULL)\n"
    "                 AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA NX,\n"
    "                                       ZELTA_VEN.ITEM_SAIDA_PRODUTO IX\n"
    "                                  WHERE NX.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                                    AND IX.SEQUENCIAL_NOTA_SAIDA = NX.SEQUENCIAL_NOTA_SAIDA\n"
    "                                    AND IX.ID_INTEGRACAO_MONITORAMENTO IS NULL)\n"
    "                THEN 'Enviada' ELSE 'Pendente' END\n"
    "         WHEN 'A' THEN DECODE(R.STATUS_MONITORAMENTO, '1', 'SMP inserida com sucesso',\n"
    "                              '7', 'SMP em processamento', 'Pendente de envio')\n"
    "         ELSE NULL END MONITORAMENTO,\n"
    "       NVL(PAR.ATIVAR_CONTROLE_PALLET, 0) ATIVAR_CONTROLE_PALLET,\n"
    "       RES.POSSUI_TRANSBORDO,\n"
    "       0 SELECAO_EDOC,\n"
    "       NVL(R.VALOR_FRETE, 0) * NVL(EQ.CAPACIDADE_CARGA, 0) + RES.DESPESA_ADICIONAL_PEDIDO\n"
    "         TOTAL_FRETE_ROMANEIO,\n";

// The load's situation (TIPO_ROMANEIO) from its row R and its summary RES.
constexpr const char* kSqlTipoRomaneio =
    "       CASE\n"
    "         WHEN RES.PEDIDOS_FATURADOS < RES.PEDIDOS AND R.PLACA_VEICULO IS NOT NULL\n"
    "          AND R.UF_PLACA IS NOT NULL AND R.NUMERO_LACRE IS NOT NULL THEN 'A'\n"
    "         WHEN R.USUARIO_LIBERACAO_FATURAMENTO IS NOT NULL AND RES.DATA_FATURAMENTO IS NULL\n"
    "           THEN 'A'\n"
    "         WHEN RES.PEDIDOS_FATURADOS < RES.PEDIDOS AND R.CODIGO_MODALIDADE_FRETE = 9\n"
    "          AND R.NUMERO_LACRE IS NOT NULL THEN 'A'\n"
    "         WHEN RES.PEDIDOS_FATURADOS < RES.PEDIDOS THEN 'P'\n"
    "         WHEN RES.NOTAS_IMPRESSAS < RES.NOTAS_FISCAIS THEN 'F'\n"
    "         WHEN RES.NOTAS_IMPRESSAS > 0 AND RES.NOTAS_IMPRESSAS >= RES.NOTAS_FISCAIS THEN 'I'\n"
    "         WHEN RES.PEDIDOS_FATURADOS >= RES.PEDIDOS THEN 'F'\n"
    "         ELSE 'P' END TIPO_ROMANEIO\n";

constexpr const char* kSqlRomaneiosDe =
    "  FROM ZELTA_VEN.ROMANEIO R\n"
    "  JOIN ";

// The order P has an item left to bill. Its items are found as a range of one key, which a
// server cannot hash: it reads the items of the period's orders by index, where an equality
// let it hash the items of the whole history, twice per list.
constexpr const char* kTemItemAFaturar =
    "           AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "                        WHERE I.SEQUENCIAL_PEDIDO BETWEEN P.SEQUENCIAL_PEDIDO\n"
    "                                                      AND P.SEQUENCIAL_PEDIDO\n"
    "                          AND I.QUANTIDADE_FATURAR > 0)\n";
}  // namespace

std::string SqlResumoRomaneios(const std::string& condicao) {
  // The period's orders with something to bill (PO) are found once and both sums read them: the
  // orders by master load, and their invoices reached from each order by one key at a time (its
  // own invoices, or those issued for it as a remittance order), each read by its index. Found
  // again for the invoices, a server walked every invoice of the history back to its order, its
  // items and its load; one sum over the union of both keys made it probe two indexes per order.
  auto notas = [](const char* ligacao) {
    return std::string(
               "        SELECT P.SEQUENCIAL_RESUMO,\n"
               "               CASE WHEN N.SITUACAO IN ('C', 'R', 'I') THEN 1\n"
               "                    WHEN N.SITUACAO = 'G'\n"
               "                     AND (SELECT CP.GERA_DOC_SEM_VALIDADE_FISCAL\n"
               "                            FROM ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
               "                           WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO =\n"
               "                                 P.SEQUENCIAL_CATEGORIA_PEDIDO) <> 0 THEN 1\n"
               "                    ELSE 0 END IMPRESSA,\n"
               "               N.DATA_SAIDA,\n"
               "               CASE WHEN EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_DEVOLUCAO ND\n"
               "                                  WHERE ND.SEQUENCIAL_NOTA_SAIDA =\n"
               "                                        N.SEQUENCIAL_NOTA_SAIDA)\n"
               "                    THEN 1 ELSE 0 END DEVOLVIDA\n"
               "          FROM PO P\n"
               "          JOIN ZELTA_MAT.NOTA_SAIDA N ON ") +
           ligacao + "\n         WHERE COALESCE(N.ORIGEM, 'A') <> 'M'\n";
  };
  return "(WITH PO AS (\n"
         "        SELECT COALESCE(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO)\n"
         "                 SEQUENCIAL_RESUMO,\n"
         "               RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.TRANSBORDO_CARGA, P.SEQUENCIAL_PEDIDO,\n"
         "               P.SITUACAO, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.ID_ESPECIE_COBRANCA,\n"
         "               P.CODIGO_REPRESENTANTE, P.CODIGO_CLIENTE, P.DESPESA_ADICIONAL\n"
         "          FROM ZELTA_VEN.ROMANEIO RO\n"
         "          JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
         "         WHERE RO.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n" +
         condicao + kTemItemAFaturar +
         "       )\n"
         " SELECT PED.SEQUENCIAL_RESUMO, PED.PEDIDOS, PED.PEDIDOS_FATURADOS,\n"
         "        COALESCE(NF.NOTAS_FISCAIS, 0) NOTAS_FISCAIS,\n"
         "        COALESCE(NF.NOTAS_IMPRESSAS, 0) NOTAS_IMPRESSAS,\n"
         "        PED.QUANTIDADE_DUPLICATAS, PED.QUANTIDADE_BOLETOS, "
         "PED.DESPESA_ADICIONAL_PEDIDO,\n"
         "        PED.OBRIGA_CONFERENCIA_PESAGEM, PED.ZAVARUDI, NF.DATA_FATURAMENTO,\n"
         "        COALESCE(NF.NOTAS_DEVOLVIDAS, 0) NOTAS_DEVOLVIDAS, PED.RM, "
         "PED.POSSUI_TRANSBORDO\n"
         "   FROM (\n"
         "        SELECT P.SEQUENCIAL_RESUMO,\n"
         "               SUM(CASE WHEN P.SITUACAO = 'C' THEN 0 ELSE 1 END) PEDIDOS,\n"
         "               SUM(CASE WHEN P.SITUACAO = 'F' THEN 1 ELSE 0 END) PEDIDOS_FATURADOS,\n"
         "               SUM(CASE WHEN EC.TIPO = 'CA' THEN 1 ELSE 0 END) QUANTIDADE_DUPLICATAS,\n"
         "               SUM(CASE WHEN EC.TIPO = 'CO' THEN 1 ELSE 0 END) QUANTIDADE_BOLETOS,\n"
         "               SUM(COALESCE(P.DESPESA_ADICIONAL, 0)) DESPESA_ADICIONAL_PEDIDO,\n"
         "               MAX(COALESCE(CP.OBRIGA_CONFERENCIA_PESAGEM, 0))\n"
         "                 OBRIGA_CONFERENCIA_PESAGEM,\n"
         // The client is read only for a representative paid by composition: an AND whose
         // first half is unknown (no representative) still runs its second.
         "               SUM(CASE WHEN TC.COMPOSICAO = 'R' THEN\n"
         "                     CASE WHEN REP.ID_ENTIDADE = (SELECT CL.ID_ENTIDADE\n"
         "                                                    FROM ZELTA_FIN.CLIENTE CL\n"
         "                                                   WHERE CL.CODIGO_CLIENTE =\n"
         "                                                         P.CODIGO_CLIENTE)\n"
         "                          THEN 1 ELSE 0 END\n"
         "                   ELSE 0 END) ZAVARUDI,\n"
         "               MAX(CASE WHEN P.SEQUENCIAL_ROMANEIO_MESTRE IS NULL THEN 0 ELSE 1 END) "
         "RM,\n"
         "               MAX(CASE WHEN P.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL\n"
         "                         AND P.TRANSBORDO_CARGA = 1 THEN 1 ELSE 0 END)\n"
         "                 POSSUI_TRANSBORDO\n"
         "          FROM PO P\n"
         "          LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
         "            ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "          LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC\n"
         "            ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
         "          LEFT JOIN ZELTA_FIN.REPRESENTANTE REP\n"
         "            ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
         "          LEFT JOIN ZELTA_VEN.TIPO_COMISSAO TC\n"
         "            ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO\n"
         "         GROUP BY P.SEQUENCIAL_RESUMO) PED\n"
         "   LEFT JOIN (\n"
         // An invoice issued for a remittance order belongs to that order alone, so the two
         // ways of joining never meet on one invoice.
         "        SELECT M.SEQUENCIAL_RESUMO, COUNT(*) NOTAS_FISCAIS, SUM(M.IMPRESSA) "
         "NOTAS_IMPRESSAS,\n"
         "               MAX(M.DATA_SAIDA) DATA_FATURAMENTO, SUM(M.DEVOLVIDA) NOTAS_DEVOLVIDAS\n"
         "          FROM (\n" +
         // Written as a sum, the test for no remittance order gives the embedded engine no
         // index to read every invoice of the history by.
         notas(
             "N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
             "           AND (N.SQ_PEDIDO_REMESSA_CONTA_ORDEM + 0) IS NULL") +
         "        UNION ALL\n" + notas("N.SQ_PEDIDO_REMESSA_CONTA_ORDEM = P.SEQUENCIAL_PEDIDO") +
         "               ) M\n"
         "         GROUP BY M.SEQUENCIAL_RESUMO) NF\n"
         "     ON NF.SEQUENCIAL_RESUMO = PED.SEQUENCIAL_RESUMO)";
}

namespace {

constexpr const char* kSqlRomaneiosFim =
    " RES\n"
    "    ON RES.SEQUENCIAL_RESUMO = R.SEQUENCIAL_ROMANEIO\n"
    "  JOIN ZELTA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "    ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZELTA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
    "  LEFT JOIN ZELTA_VEN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = "
    "R.SEQUENCIAL_REGIAO_VENDA\n"
    "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
    "  LEFT JOIN ZELTA_MAT.NOTA_ENTRADA NE\n"
    "    ON NE.SEQUENCIAL_NOTA_ENTRADA = R.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN ZELTA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = R.SQ_PRODUTO_PREDOMINANTE\n"
    // The conditions are written so that a server's planner estimates them from the columns'
    // statistics or as ranges: an equality on a computed value is taken to keep one row in two
    // hundred, and a few of those made it expect one load and join the lookups row by row.
    " WHERE (R.TRANSBORDO_CARGA IS NULL OR R.TRANSBORDO_CARGA = 0)\n"
    "   AND (R.SITUACAO IS NULL OR R.SITUACAO <> 'C')\n"
    "   AND R.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    "   AND (R.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
    "   AND RES.PEDIDOS > 0\n"
    "   AND NOT (RES.NOTAS_DEVOLVIDAS > 0)\n"
    "       ) X\n"
    " WHERE CASE X.TIPO_ROMANEIO WHEN 'P' THEN :PENDENTES WHEN 'A' THEN :APTOS\n"
    "                            WHEN 'F' THEN :FATURADOS WHEN 'I' THEN :AURORIZADOS END > 0";

// What the load billing detail writes back of a list row.
constexpr const char* kSqlAtualizaRomaneio =
    "UPDATE ZELTA_VEN.ROMANEIO SET\n"
    "  PLACA_VEICULO = :PLACA_VEICULO, UF_PLACA = :UF_PLACA, NUMERO_LACRE = :NUMERO_LACRE,\n"
    "  NUMERO_CERTIFICADO = :NUMERO_CERTIFICADO,\n"
    "  SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,\n"
    "  QUANTIDADE_GANCHO = :QUANTIDADE_GANCHO, QUANTIDADE_GANCHEIRA = :QUANTIDADE_GANCHEIRA,\n"
    "  CODIGO_VEICULO = :CODIGO_VEICULO, CODIGO_MOTORISTA = :CODIGO_MOTORISTA,\n"
    "  CODIGO_ENTREGADOR = :CODIGO_ENTREGADOR, CODIGO_ENTREGADOR2 = :CODIGO_ENTREGADOR2,\n"
    "  FRETE = :FRETE, VALOR_FRETE = :VALOR_FRETE, VALOR_FRETE_TABELA = :VALOR_FRETE_TABELA,\n"
    "  HORARIO_LACRE = :HORARIO_LACRE,\n"
    "  NUMERO_CONTAINER = :NUMERO_CONTAINER, NUMERO_LACRE_AGENCIA = :NUMERO_LACRE_AGENCIA,\n"
    "  PLACA_CARRETA = :PLACA_CARRETA, PLACA_CARRETA2 = :PLACA_CARRETA2,\n"
    "  CARREGAMENTO = :CARREGAMENTO, ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA,\n"
    "  PAGAR_DESCARGA = :PAGAR_DESCARGA, PAGAR_ENTREGA = :PAGAR_ENTREGA,\n"
    "  DESPESA_ADICIONAL_FRETE = :DESPESA_ADICIONAL_FRETE,\n"
    "  JUSTIFICATIVA_ALTERACAO_FRETE = :JUSTIFICATIVA_ALTERACAO_FRETE,\n"
    "  USUARIO_FECHAMENTO_FRETE = :USUARIO_FECHAMENTO_FRETE,\n"
    "  DATA_FECHAMENTO_FRETE = :DATA_FECHAMENTO_FRETE, ID_PESAGEM = :ID_PESAGEM,\n"
    "  QUANTIDADE_PALLET = :QUANTIDADE_PALLET, ID_CTE_PEDIDO = :ID_CTE_PEDIDO,\n"
    "  SELO_FISCAL_NUMERO = :SELO_FISCAL_NUMERO, SELO_FISCAL_DIGITO = :SELO_FISCAL_DIGITO,\n"
    "  SELO_FISCAL_SERIE = :SELO_FISCAL_SERIE, SEQUENCIAL_NOTA_ENTRADA = "
    ":SEQUENCIAL_NOTA_ENTRADA,\n"
    "  LACRE_NAVIO = :LACRE_NAVIO, LACRE_INSPECAO = :LACRE_INSPECAO,\n"
    "  CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE, VALOR_DESCARGA = :VALOR_DESCARGA,\n"
    "  VALOR_PEDAGIO = :VALOR_PEDAGIO, VALOR_SEGURO = :VALOR_SEGURO,\n"
    "  SQ_PRODUTO_PREDOMINANTE = :SQ_PRODUTO_PREDOMINANTE, TIPO_CARGA = :TIPO_CARGA,\n"
    "  CEP_INICIAL = :CEP_INICIAL, CEP_FINAL = :CEP_FINAL,\n"
    "  DATA_LIBERACAO_FATURAMENTO = :DATA_LIBERACAO_FATURAMENTO,\n"
    "  USUARIO_LIBERACAO_FATURAMENTO = :USUARIO_LIBERACAO_FATURAMENTO,\n"
    "  ID_TIPO_OPERACAO_TRANSP = :ID_TIPO_OPERACAO_TRANSP\n"
    " WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO";

constexpr const char* kSqlObservacoes =
    "SELECT P.NUMERO_PEDIDO, SUBSTR(P.OBSERVACAO_NOTA, 1, 1024) OBSERVACAO_NOTA\n"
    "  FROM ZELTA_VEN.PEDIDO P\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND P.OBSERVACAO_NOTA IS NOT NULL\n"
    " ORDER BY P.NUMERO_PEDIDO";

constexpr const char* kSqlControleData =
    "SELECT C.ID_CONTROLE_DATA_FATURAMENTO, C.CODIGO_EMPRESA, C.DATA_FATURAMENTO,\n"
    "       C.USUARIO_ABERTURA, C.DATA_ABERTURA, C.USUARIO_FECHAMENTO, C.DATA_FECHAMENTO,\n"
    "       C.SITUACAO,\n"
    "       C.USUARIO_ABERTURA || ' ' || TO_CHAR(C.DATA_ABERTURA, 'DD/MM/YYYY HH24:MI:SS')\n"
    "         DESC_ABERTURA,\n"
    "       C.USUARIO_FECHAMENTO || ' ' || TO_CHAR(C.DATA_FECHAMENTO, 'DD/MM/YYYY HH24:MI:SS')\n"
    "         DESC_FECHAMENTO\n"
    "  FROM ZELTA_FIS.CONTROLE_DATA_FATURAMENTO C\n"
    " WHERE C.DATA_FATURAMENTO = :DATA_FATURAMENTO\n"
    "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace

TIntervalo IntervaloPeriodo(TPeriodo periodo, rtl::TDateTime hoje) {
  rtl::TDateTime t = rtl::DateOf(hoje);
  // Monday of the week of t (DayOfWeek: Sunday 1 .. Saturday 7).
  int desdeSegunda = (rtl::DayOfWeek(t) + 5) % 7;
  rtl::TDateTime segunda = t - desdeSegunda;
  int ano, mes, dia;
  rtl::DecodeDate(t, ano, mes, dia);
  rtl::TDateTime primeiroDoMes = rtl::EncodeDate(ano, mes, 1);
  switch (periodo) {
    case pHoje:
      return {t, t};
    case pOntem:
      return {t - 1, t - 1};
    case pEstaSemana:
      return {segunda, t};
    case pSemanaPassada:
      return {segunda - 7, segunda - 1};
    case pEsteMes:
      return {primeiroDoMes, t};
    case pMesPassado: {
      rtl::TDateTime ultimo = primeiroDoMes - 1;
      rtl::DecodeDate(ultimo, ano, mes, dia);
      return {rtl::EncodeDate(ano, mes, 1), ultimo};
    }
    case pPersonalizado:
      break;
  }
  return {t, t};
}

void PreparaEmpresas(data::TQuery& q) {
  q.SetSQLText(kSqlEmpresas);
}

void PreparaParametros(data::TQuery& q) {
  q.SetSQLText(kSqlParametros);
}

void PreparaListaRomaneios(data::TQuery& q, data::TUpdateSQL& upd) {
  q.SetSQLText(std::string(kSqlRomaneiosInicio) + kSqlTipoRomaneio + kSqlRomaneiosDe +
               SqlResumoRomaneios("") + kSqlRomaneiosFim);
  // Computed dates come back as numbers from some engines: typed here once.
  if (!q.FindField("DATA_FATURAMENTO")) q.AddField("DATA_FATURAMENTO", data::ftDateTime);
  q.SetCachedUpdates(true);
  upd.ModifySQL().SetText(kSqlAtualizaRomaneio);
  // A list row is never inserted nor deleted through the list.
  upd.InsertSQL().SetText("/* nada */");
  upd.DeleteSQL().SetText("/* nada */");
  q.SetUpdateObject(&upd);
}

void AbreListaRomaneios(data::TQuery& q, const TFiltroRomaneios& f) {
  q.Close();
  q.ParamByName("DATA_INICIAL")->SetAsDateTime(rtl::DateOf(f.Inicio));
  q.ParamByName("DATA_FINAL")->SetAsDateTime(rtl::DateOf(f.Fim) + (86399.0 / 86400.0));
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(f.Empresa);
  q.ParamByName("PENDENTES")->SetAsInteger(f.Pendentes ? 1 : 0);
  q.ParamByName("APTOS")->SetAsInteger(f.Aptos ? 1 : 0);
  q.ParamByName("FATURADOS")->SetAsInteger(f.Faturados ? 1 : 0);
  q.ParamByName("AURORIZADOS")->SetAsInteger(f.Autorizados ? 1 : 0);
  q.Open();
}

void FormataListaRomaneios(data::TDataSet& q) {
  auto formato = [&q](const char* campo, const char* padrao) {
    if (data::TField* f = q.FindField(campo)) f->SetDisplayFormat(padrao);
  };
  for (const char* c : {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"}) formato(c, "##,##0");
  for (const char* c : {"VALOR_FRETE", "VALOR_FRETE_TABELA"}) formato(c, "##,##0.0000");
  for (const char* c : {"DESPESA_ADICIONAL_PEDIDO", "TOTAL_FRETE_ROMANEIO", "VALOR_DESCARGA",
                        "VALOR_PEDAGIO", "VALOR_SEGURO", "CAPACIDADE_CARGA"})
    formato(c, "##,##0.00");
  formato("DESPESA_ADICIONAL_FRETE", ",0.00");
  for (const char* c : {"DATA_ROMANEIO", "DATA_FATURAMENTO"}) formato(c, "dd/mm/yyyy");
}

void PreparaObservacoes(data::TQuery& q) {
  q.SetSQLText(kSqlObservacoes);
}

void PreparaControleData(data::TQuery& q) {
  q.SetSQLText(kSqlControleData);
}

rtl::TDateTime DataFaturamentoEmpresa(std::int64_t empresa) {
  rtl::Variant v =
      ValorConsulta("SELECT ZELTA_VEN.pkg_nota_saida.data_faturamento(:codigo_empresa) FROM DUAL",
                    {{"codigo_empresa", static_cast<long long>(empresa)}});
  return v.IsNull() ? rtl::TDateTime(0) : v.AsDateTime();
}

std::int64_t RetornaMaterial(std::int64_t produto) {
  rtl::Variant v = ValorConsulta(
      "SELECT M.CODIGO_MATERIAL FROM ZELTA_MAT.MATERIAL M,"
      " ZELTA_VEN.PRODUTO P"
      " WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
      "   AND P.SEQUENCIAL_PRODUTO = :PRODUTO",
      {{"PRODUTO", static_cast<long long>(produto)}});
  return v.IsNull() ? 0 : v.AsInteger();
}

std::int64_t NotasContingenciaPendentes(std::int64_t empresa, rtl::TDateTime dia) {
  return ValorConsulta(
             "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_NFE.NOTA_FISCAL F"
             " WHERE F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
             "   AND N.CODIGO_EMPRESA = :EMPRESA"
             "   AND TRUNC(N.DATA_SAIDA) = :DIA"
             "   AND N.ORIGEM = 'A'"
             "   AND F.SITUACAO = 'P'"
             "   AND F.FORMA_EMISSAO IN (2, 3, 4, 5)",
             {{"EMPRESA", static_cast<long long>(empresa)}, {"DIA", rtl::DateOf(dia)}})
      .AsInteger();
}

std::string SituacaoRomaneio(std::int64_t romaneio, rtl::TDateTime inicio, rtl::TDateTime fim) {
  rtl::Variant v = ValorConsulta(
      std::string("SELECT\n") + kSqlTipoRomaneio + kSqlRomaneiosDe +
          SqlResumoRomaneios("           AND COALESCE(RO.SEQUENCIAL_ROMANEIO_MESTRE,"
                             " RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO\n") +
          " RES ON RES.SEQUENCIAL_RESUMO = R.SEQUENCIAL_ROMANEIO\n"
          " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
          "   AND NVL(R.SITUACAO, 'A') <> 'C'\n"
          "   AND RES.PEDIDOS > 0 AND RES.NOTAS_DEVOLVIDAS = 0",
      {{"SEQUENCIAL_ROMANEIO", static_cast<long long>(romaneio)},
       {"DATA_INICIAL", inicio},
       {"DATA_FINAL", fim}});
  return v.IsNull() ? "" : v.AsString();
}

bool TravaRomaneio(std::int64_t romaneio) {
  return !ValorConsulta(
              "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO"
              " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO FOR UPDATE",
              {{"SEQUENCIAL_ROMANEIO", static_cast<long long>(romaneio)}})
              .IsNull();
}
