#pragma once
// The statements of the detail window's datasets. Each dataset of the note reads with the
// parameter SEQUENCIAL_NOTA_ENTRADA; the tabs whose windows come later list the rows of their
// table for the note, and their windows widen them.
namespace notaentrada {

// The note's items with a material, a warehouse and a note, and what the grid and the item
// window show of their material, warehouse, note and tax codes. The release flags are read in
// copies ending in 1, which the save writes back.
inline constexpr const char* kSqlItemEntrada =
    "SELECT I.*, 0 SELECIONADO,\n"
    "       NVL(I.LIBERADO_VALOR_ICMS_NFE, 0) LIBERADO_VALOR_ICMS_NFE1,\n"
    "       NVL(I.LIBERADO_VALOR_IPI_NFE, 0) LIBERADO_VALOR_IPI_NFE1,\n"
    "       NVL(I.LIBERADO_VALOR_PIS_NFE, 0) LIBERADO_VALOR_PIS_NFE1,\n"
    "       NVL(I.LIBERADO_VALOR_COFINS_NFE, 0) LIBERADO_VALOR_COFINS_NFE1,\n"
    "       NVL(I.LIBERADO_VALOR_ISS, 0) LIBERADO_VALOR_ISS1,\n"
    "       NVL(I.LIBERA_VALOR_DESONERACAO, 0) LIBERA_VALOR_DESONERACAO1,\n"
    "       M.NOME NOME_MATERIAL, M.CODIGO_UNIDADE_MEDIDA UNIDADE_ESTOQUE,\n"
    "       M.UTILIZA_LOTE_VALIDADE, M.ID_CLASSIFICACAO_FISCAL, A.DESCRICAO NOME_ALMOXARIFADO,\n"
    "       ZELTA_MAT.CUSTO_MEDIO(I.CODIGO_MATERIAL, SYSDATE, N.CODIGO_EMPRESA) CUSTO_MEDIO,\n"
    "       (SELECT MAX(F.CODIGO_MATERIAL_FORNECEDOR) FROM ZELTA_MAT.MATERIAL_FORNECEDOR F\n"
    "         WHERE F.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "           AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR) CODIGO_MATERIAL_FORNECEDOR,\n"
    "       N.CODIGO_EMPRESA, N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA,\n"
    "       N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA,\n"
    "       N.CODIGO_FORNECEDOR,\n"
    "       SUBSTR(LPAD(TO_CHAR(I.CODIGO_MATERIAL), 6, '0') || ' - ' || M.NOME, 1, 200)"
    " MATERIAL,\n"
    "       SUBSTR(LPAD(TO_CHAR(I.CODIGO_ALMOXARIFADO), 4, '0') || ' - ' || A.DESCRICAO, 1, 50)"
    " ALMOXARIFADO,\n"
    "       S.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, S.CODIGO_TIPO_TRIBUTACAO,\n"
    "       (SELECT MIN(O.DESCRICAO) FROM ZELTA_MAT.NATUREZA_OPERACAO O\n"
    "         WHERE O.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO)"
    " DESCRICAO_NATUREZA_OPERACAO,\n"
    "       (SELECT MIN(B.DESCRICAO) FROM ZELTA_FIS.BASE_CREDITO_PIS_COFINS B\n"
    "         WHERE B.CODIGO_CREDITO = I.CODIGO_BASE_CREDITO) DESCRICAO_BASE_CREDITO,\n"
    "       (SELECT MIN(T.DESCRICAO) FROM ZELTA_FIS.TIPO_CREDITO_PIS_COFINS T\n"
    "         WHERE T.CODIGO_CREDITO = I.CODIGO_TIPO_CREDITO) DESCRICAO_TIPO_CREDITO,\n"
    "       (SELECT MIN(O.DESCRICAO) FROM ZELTA_FIS.SITUACAO_TRIBUTARIA O\n"
    "         WHERE O.CODIGO_SITUACAO_TRIBUTARIA = I.IMPRIME_OBS_CST_ICMS_NOTA)"
    " DESC_CST_OBS_ICMS,\n"
    "       (SELECT MIN(P.DESCRICAO) FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI P\n"
    "         WHERE P.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI) DESCRICAO_SITUACAO_IPI,\n"
    "       (SELECT MIN(P.DESCRICAO) FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS P\n"
    "         WHERE P.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS)"
    " DESCRICAO_SITUACAO_PIS_COFINS,\n"
    "       CASE WHEN EXISTS (SELECT 1 FROM ZELTA_VEN.PRODUTO P\n"
    "                           JOIN ZELTA_VEN.COMPOSICAO C\n"
    "                             ON C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
    "                          WHERE P.CODIGO_MATERIAL = I.CODIGO_MATERIAL)\n"
    "            THEN 1 ELSE 0 END POSSUI_COMPOSICAO,\n"
    "       CASE WHEN NVL(I.DIFERENCIAL_ALIQUOTA, 0) > 0 AND I.ALIQUOTA_ESTADO_ORIGEM IS NULL\n"
    "             AND NVL(I.ALIQUOTA_ICMS_INTERNO, 0) > 0\n"
    "            THEN I.ALIQUOTA_ICMS_INTERNO - I.DIFERENCIAL_ALIQUOTA END ALIQUOTAESTADOORIGEM,\n"
    "       (SELECT MIN(T.DESCRICAO) FROM ZELTA_FIS.TIPO_IMPOSTO T\n"
    "         WHERE T.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO) DESCRICAO_TIPO_IMPOSTO,\n"
    "       (SELECT MIN(T.PERMITIR_ALIQUOTAS_DIVERSAS) FROM ZELTA_FIS.TIPO_IMPOSTO T\n"
    "         WHERE T.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO) PERMITIR_ALIQUOTAS_DIVERSAS,\n"
    "       (SELECT MIN(C.DESCRICAO) FROM ZELTA_FIS.V_REINF_CLASSIFICACAO_SERVICOS C\n"
    "         WHERE C.CODIGO = I.CODIGO_TIPO_SERVICO) DESCRICAO_TIPO_SERVICO\n"
    "  FROM ZELTA_MAT.ITEM_ENTRADA I\n"
    "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "  JOIN ZELTA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN ZELTA_FIS.SITUACAO_TRIBUTARIA S\n"
    "    ON S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND I.CODIGO_ALMOXARIFADO > 0 AND I.CODIGO_MATERIAL > 0 AND I.SEQUENCIAL_NOTA_ENTRADA > 0\n"
    " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA";
// The note's tax lines of the five main taxes (ISS left out on a freight note), labelled by tax;
// type 1 reads "IVA" where the company's country is 5860.
inline constexpr const char* kSqlGridTributacao =
    "SELECT V.*,\n"
    "       CASE V.CODIGO_TIPO_IMPOSTO\n"
    "         WHEN 1 THEN CASE WHEN (SELECT MAX(C.CODIGO_PAIS_EMPRESA) FROM ZELTA.CONFIG_ZELTA C)"
    " = 5860\n"
    "                          THEN 'IVA' ELSE 'ICMS' END\n"
    "         WHEN 2 THEN 'IPI' WHEN 3 THEN 'PIS' WHEN 4 THEN 'COFINS' WHEN 11 THEN 'ISS'"
    " END TIPO_IMPOSTO\n"
    "  FROM ZELTA_MAT.V_TRIBUTACAO_ENTRADA V\n"
    " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND ((:FRETE = 0 AND V.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4, 11))\n"
    "        OR (:FRETE = 1 AND V.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4)))\n"
    "   AND V.CODIGO_TIPO_TRIBUTACAO IN (1, 2, 3, 4, 5)\n"
    " ORDER BY TIPO_IMPOSTO, V.CODIGO_NATUREZA_OPERACAO, V.SEQUENCIAL_TRIBUTACAO_ENTRADA";
inline constexpr const char* kSqlNaturezasTributacao =
    "SELECT DISTINCT CODIGO_NATUREZA_OPERACAO FROM ZELTA_MAT.TRIBUTACAO_ENTRADA\n"
    " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ORDER BY 1";
// The note's taxed lines of the other taxes: for Brazil (55) every type but the five main ones
// (a freight note also its PIS, COFINS, type 8 and ISS), for another country every type.
inline constexpr const char* kSqlOutraTributacao =
    "SELECT V.*, TI.DESCRICAO NOME_IMPOSTO, TI.RETENCAO_FONTE, TI.BASE_CALCULO_CUMULATIVA,\n"
    "       TI.TIPO_ALIQUOTA_IMP_RETENCAO\n"
    "  FROM ZELTA_MAT.V_TRIBUTACAO_ENTRADA V\n"
    "  LEFT JOIN ZELTA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = V.CODIGO_TIPO_IMPOSTO\n"
    " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND V.CODIGO_TIPO_TRIBUTACAO = 1\n"
    "   AND ((:CODIGO_PAIS = 55 AND V.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11))\n"
    "        OR :CODIGO_PAIS <> 55\n"
    "        OR (:FRETE = 1 AND V.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)))\n"
    " ORDER BY V.SEQUENCIAL_TRIBUTACAO_ENTRADA";
inline constexpr const char* kSqlTituloPagar =
    "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
    "  FROM ZELTA_FIN.TITULO_PAGAR T\n"
    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR";
inline constexpr const char* kSqlTituloCompensacao =
    "SELECT C.SEQUENCIAL_TITULO_RECEBER, C.VALOR FROM ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO C\n"
    " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
inline constexpr const char* kSqlOrdemCompraEntregue =
    "SELECT V.ID_ORDEM_COMPRA_ENTREGUE, V.SEQUENCIAL_ORDEM_COMPRA, V.NUMERO_ORDEM_COMPRA,\n"
    "       V.DATA_EMISSAO\n"
    "  FROM ZELTA_MAT.V_ORDEM_COMPRA_ENTREGUE V\n"
    " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
inline constexpr const char* kSqlOrdemCompraAnimais =
    "SELECT A.ID_ORDEM_COMPRA_ANIMAL FROM ZELTA_PEC.ORDEM_COMPRA_ANIMAL_NOTA A\n"
    " WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
inline constexpr const char* kSqlOrdemAbastecimento =
    "SELECT A.ID_ORDEM_ABASTECIMENTO FROM ZELTA_MAT.ORDEM_ABASTECIMENTO_NOTA A\n"
    " WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
inline constexpr const char* kSqlCompra =
    "SELECT IC.SEQUENCIAL_ITEM_COMPRA, IC.CODIGO_MATERIAL, IC.DESCRICAO, IC.QUANTIDADE,\n"
    "       IC.VALOR_UNITARIO\n"
    "  FROM ZELTA_MAT.ITEM_COMPRA IC\n"
    "  JOIN ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E ON E.SEQUENCIAL_ORDEM_COMPRA = "
    "IC.SEQUENCIAL_ORDEM_COMPRA\n"
    " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
// What the database compares per material of the note, with the product's text and the
// tolerance as the grid shows them.
inline constexpr const char* kSqlDivergenciaRecepcao =
    "SELECT P.CODIGO_MATERIAL, P.DESCRICAO_MATERIAL, P.UNIDADE_ENTRADA, P.TOLERANCIA,\n"
    "       P.QTDE_NOTA, P.PESO_NOTA, P.QTDE_RECEPCAO, P.PESO_RECEPCAO, P.QTDE_REFATURAMENTO,\n"
    "       P.PESO_REFATURAMENTO, P.AJUSTE_ENTRADA, P.AJUSTE_ENTRADA_PC, P.AJUSTE_SAIDA,\n"
    "       P.AJUSTE_SAIDA_PC, P.QUANTIDADE_SAIDA, P.PESO_SAIDA, P.QTDE_NF_COMPLEMENTO,\n"
    "       P.PESO_NF_COMPLEMENTO, P.QTDE_NF_DEVOLUCAO, P.PESO_NF_DEVOLUCAO, P.DIFERENCA_QTDE,\n"
    "       P.DIFERENCA_PESO, P.DIFERENCA_AJUSTE_MANUAL, P.COMO_RESOLVER,\n"
    "       SUBSTR(TO_CHAR(P.CODIGO_MATERIAL) || ' - ' || P.DESCRICAO_MATERIAL, 1, 255) PRODUTO,\n"
    "       LPAD(REPLACE(TRIM(TO_CHAR(NVL(P.TOLERANCIA, 0), '990.00')), '.', ',') || '%', 9)\n"
    "         TOLERANCIA_DESC\n"
    "  FROM TABLE(ZELTA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:P_SEQUENCIAL_NOTA_ENTRADA)) P\n"
    " ORDER BY P.CODIGO_MATERIAL";
// The components of the note's composite products: what the receptions of materials,
// products and bulletin items brought, what the note's bulletins re-billed, what closed
// complement notes and issued return notes carried and what the note's stock adjustments moved.
// A row marked PADRAO goes under the greatest composite of the note that holds it, the others
// bring their own parent. Rows without a parent are left out.
inline constexpr const char* kSqlDivergenciaRecepcaoDet =
    "SELECT '    ' || SUBSTR(TO_CHAR(X.CODIGO_MATERIAL) || ' - ' || X.DESCRICAO, 1, 255) PRODUTO,\n"
    "       X.DESCRICAO, X.UNIDADE, X.CODIGO_MATERIAL_PAI, X.CODIGO_MATERIAL,\n"
    "       0 QTDE_NOTA, 0 PESO_NOTA, SUM(X.QTDE_RECEPCAO) QTDE_RECEPCAO,\n"
    "       DECODE(X.UNIDADE, 'KG', SUM(X.PESO_RECEPCAO), 0) PESO_RECEPCAO,\n"
    "       SUM(X.QTDE_REFATURAMENTO) QTDE_REFATURAMENTO,\n"
    "       DECODE(X.UNIDADE, 'KG', SUM(X.PESO_REFATURAMENTO), 0) PESO_REFATURAMENTO,\n"
    "       SUM(X.QTDE_COMPLEMENTO) QTDE_COMPLEMENTO,\n"
    "       DECODE(X.UNIDADE, 'KG', SUM(X.PESO_COMPLEMENTO), 0) PESO_COMPLEMENTO,\n"
    "       SUM(X.QTDE_DEVOLUCAO) QTDE_DEVOLUCAO,\n"
    "       DECODE(X.UNIDADE, 'KG', SUM(X.PESO_DEVOLUCAO), 0) PESO_DEVOLUCAO,\n"
    "       SUM(X.QTDE_AJUSTE_ENTRADA) QTDE_AJUSTE_ENTRADA,\n"
    "       SUM(X.QTDE_AJUSTE_SAIDA) QTDE_AJUSTE_SAIDA,\n"
    "       ' ' SEM_TOLERANCIA, ' ' SEM_PESO_ENTRADA,\n"
    "       ' ' SEM_PESO_SAIDA, ' ' SEM_QTDE_NF_SAIDA,\n"
    "       ' ' SEM_PESO_NF_SAIDA\n"
    "  FROM (SELECT Y.CODIGO_MATERIAL, M.NOME DESCRICAO, M.CODIGO_UNIDADE_MEDIDA UNIDADE,\n"
    "               Y.QTDE_RECEPCAO, Y.PESO_RECEPCAO, Y.QTDE_REFATURAMENTO,\n"
    "               Y.PESO_REFATURAMENTO, Y.QTDE_COMPLEMENTO, Y.PESO_COMPLEMENTO,\n"
    "               Y.QTDE_DEVOLUCAO, Y.PESO_DEVOLUCAO, Y.QTDE_AJUSTE_ENTRADA,\n"
    "               Y.QTDE_AJUSTE_SAIDA,\n"
    "               CASE WHEN Y.PADRAO = 1 THEN\n"
    "                 (SELECT MAX(PP.CODIGO_MATERIAL) FROM ZELTA_VEN.COMPOSICAO C\n"
    "                    JOIN ZELTA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
    "                    JOIN ZELTA_VEN.PRODUTO PF\n"
    "                      ON PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO\n"
    "                   WHERE (PF.CODIGO_MATERIAL = Y.CODIGO_MATERIAL\n"
    "                          OR PP.CODIGO_MATERIAL = Y.CODIGO_MATERIAL)\n"
    "                     AND EXISTS (SELECT 1 FROM ZELTA_MAT.ITEM_ENTRADA IE\n"
    "                                  WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA\n"
    "                                    AND IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL))\n"
    "               ELSE Y.CODIGO_MATERIAL_PAI END CODIGO_MATERIAL_PAI\n"
    "          FROM (SELECT R.CODIGO_MATERIAL, 1 PADRAO,\n"
    "                       CAST(NULL AS NUMBER(10)) CODIGO_MATERIAL_PAI,\n"
    "                       CASE WHEN NVL(R.QUANTIDADE, 0) = 0 THEN 1 ELSE R.QUANTIDADE END\n"
    "                         QTDE_RECEPCAO,\n"
    "                       NVL(R.PESO, 0) PESO_RECEPCAO, 0 QTDE_REFATURAMENTO,\n"
    "                       0 PESO_REFATURAMENTO, 0 QTDE_COMPLEMENTO,\n"
    "                       0 PESO_COMPLEMENTO, 0 QTDE_DEVOLUCAO, 0 PESO_DEVOLUCAO,\n"
    "                       0 QTDE_AJUSTE_ENTRADA, 0 QTDE_AJUSTE_SAIDA\n"
    "                  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "                  JOIN ZELTA_VEN.RECEPCAO_PRODUTO RP\n"
    "                    ON RP.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA AND RP.SERIE = N.SERIE\n"
    "                  JOIN ZELTA_VEN.ITEM_RECEPCAO_MATERIAL R\n"
    "                    ON R.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO\n"
    "                 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA\n"
    "                UNION ALL\n"
    // Products the note supplier's reception brought. A product received as part of another
    // counts as that one, under the note's composite holding the received product, else under
    // the note's composite whose composition holds it further down (the derived table the
    // window puts in at kMarcaComposicaoItensNota), else under the received product.
    "                SELECT CASE WHEN I.SEQUENCIAL_PRODUTO_ORIGEM IS NULL THEN P.CODIGO_MATERIAL\n"
    "                            ELSE PO.CODIGO_MATERIAL END,\n"
    "                       0,\n"
    "                       CASE WHEN I.SEQUENCIAL_PRODUTO_ORIGEM IS NULL THEN P.CODIGO_MATERIAL\n"
    "                            ELSE COALESCE((SELECT MAX(PP.CODIGO_MATERIAL)\n"
    "                                        FROM ZELTA_VEN.COMPOSICAO C\n"
    "                                        JOIN ZELTA_VEN.PRODUTO PP\n"
    "                                          ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
    "                                       WHERE C.SEQUENCIAL_PRODUTO_FILHO = I.SEQUENCIAL_PRODUTO\n"
    "                                         AND EXISTS (SELECT 1 FROM ZELTA_MAT.ITEM_ENTRADA IE\n"
    "                                               WHERE IE.SEQUENCIAL_NOTA_ENTRADA =\n"
    "                                                     N.SEQUENCIAL_NOTA_ENTRADA\n"
    "                                                 AND IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL)),\n"
    "                                     (SELECT MAX(CP.CODIGO_MATERIAL_PRINCIPAL)\n"
    "                                        FROM (/*COMPOSICAO_ITENS_NOTA*/) CP\n"
    "                                       WHERE CP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO),\n"
    "                                     P.CODIGO_MATERIAL) END,\n"
    "                       CASE WHEN NVL(P.ROMANEIO_COMPOSICAO, 0) = 1\n"
    "                                 AND I.SEQUENCIAL_PRODUTO_ORIGEM IS NULL\n"
    "                              THEN NVL((SELECT SUM(C.QUANTIDADE) FROM ZELTA_VEN.COMPOSICAO C\n"
    "                                         WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), 0)\n"
    "                            WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 1\n"
    "                              THEN CASE WHEN NVL(I.QUANTIDADE, 0) = 0 THEN 1\n"
    "                                        ELSE I.QUANTIDADE END\n"
    "                            ELSE 1 END,\n"
    "                       NVL(I.PESO, 0), 0, 0, 0, 0, 0, 0, 0, 0\n"
    "                  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "                  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "                  JOIN ZELTA_VEN.RECEPCAO_PRODUTO RP\n"
    "                    ON RP.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA AND RP.SERIE = N.SERIE\n"
    "                   AND RP.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "                  JOIN ZELTA_VEN.ITEM_RECEPCAO_PRODUTO I\n"
    "                    ON I.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO\n"
    "                  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "                  LEFT JOIN ZELTA_VEN.PRODUTO PO\n"
    "                    ON PO.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO_ORIGEM\n"
    "                 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA\n"
    "                UNION ALL\n"
    // Items of the orders re-billed by the note's bulletins that brought no physical reception;
    // a package of no size leaves the weight undivided.
    "                SELECT PR.CODIGO_MATERIAL, 1, NULL, 0, 0,\n"
    "                       CASE WHEN NVL(IP.QUANTIDADE_EXPEDIDO, 0) = 0 THEN 1\n"
    "                            ELSE IP.QUANTIDADE_EXPEDIDO END,\n"
    "                       CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(IP.QUANTIDADE, 0)\n"
    "                            WHEN NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "                              THEN NVL(PR.PESO_LIQUIDO, 0) * NVL(IP.QUANTIDADE, 0)\n"
    "                            ELSE NVL(PR.PESO_LIQUIDO, 0) * NVL(IP.QUANTIDADE, 0)\n"
    "                                   / NVL(NULLIF(PR.QUANTIDADE_EMBALAGEM, 0), 1) END,\n"
    "                       0, 0, 0, 0, 0, 0\n"
    "                  FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "                  JOIN ZELTA_VEN.BOLETIM_PEDIDO_REFATURADO BR\n"
    "                    ON BR.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
    "                  JOIN ZELTA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = BR.SEQUENCIAL_PEDIDO\n"
    "                  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "                 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA\n"
    "                   AND NVL(B.REFATURAMENTO, 0) = 1 AND NVL(B.RECEPCAO_FISICA, 0) = 0\n"
    "                UNION ALL\n"
    // What the reception brought back of the note's bulletin items, under the item's product
    // when the note holds it.
    "                SELECT P.CODIGO_MATERIAL, 0,\n"
    "                       (SELECT MAX(PB.CODIGO_MATERIAL) FROM ZELTA_VEN.ITEM_PEDIDO IB\n"
    "                          JOIN ZELTA_VEN.PRODUTO PB\n"
    "                            ON PB.SEQUENCIAL_PRODUTO = IB.SEQUENCIAL_PRODUTO\n"
    "                         WHERE IB.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO\n"
    "                           AND EXISTS (SELECT 1 FROM ZELTA_MAT.ITEM_ENTRADA IE\n"
    "                                WHERE IE.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA\n"
    "                                  AND IE.CODIGO_MATERIAL = PB.CODIGO_MATERIAL)),\n"
    "                       CASE WHEN NVL(P.ROMANEIO_COMPOSICAO, 0) = 1\n"
    "                              THEN NVL((SELECT SUM(C.QUANTIDADE) FROM ZELTA_VEN.COMPOSICAO C\n"
    "                                         WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), 0)\n"
    "                            WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 1\n"
    "                              THEN CASE WHEN NVL(L.QUANTIDADE, 0) = 0 THEN 1\n"
    "                                        ELSE L.QUANTIDADE END\n"
    "                            ELSE 1 END,\n"
    "                       NVL(L.PESO, 0), 0, 0, 0, 0, 0, 0, 0, 0\n"
    "                  FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "                  JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI\n"
    "                    ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
    "                  JOIN ZELTA_VEN.ITEM_LOTE_DEVOLUCAO L\n"
    "                    ON L.ID_BOLETIM_OCORRENCIA_DEV_ITEM = BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM\n"
    "                  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    "                 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA\n"
    "                UNION ALL\n"
    // Complement notes of the same supplier, or of the same customer for a return category.
    "                SELECT IC.CODIGO_MATERIAL, 1, NULL, 0, 0, 0, 0, NVL(IC.QUANTIDADE_CAIXA, 0),\n"
    "                       NVL(IC.QUANTIDADE, 0), 0, 0, 0, 0\n"
    "                  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "                  LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CAT\n"
    "                    ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "                  JOIN ZELTA_MAT.NOTA_ENTRADA NC\n"
    "                    ON NC.NOTA_COMPLEMENTO = N.NOTA_ENTRADA\n"
    "                   AND NC.SERIE_COMPLEMENTO = N.SERIE AND NC.SITUACAO = 'F'\n"
    "                  JOIN ZELTA_MAT.ITEM_ENTRADA IC\n"
    "                    ON IC.SEQUENCIAL_NOTA_ENTRADA = NC.SEQUENCIAL_NOTA_ENTRADA\n"
    "                 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA\n"
    "                   AND ((NVL(CAT.DEVOLUCAO, 0) = 1 AND NC.CODIGO_CLIENTE = N.CODIGO_CLIENTE)\n"
    "                        OR (NVL(CAT.DEVOLUCAO, 0) <> 1\n"
    "                            AND NC.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR))\n"
    "                UNION ALL\n"
    // Return notes linked to the note, once their outbound note was issued.
    "                SELECT D.CODIGO_MATERIAL, 1, NULL, 0, 0, 0, 0, 0, 0,\n"
    "                       NVL(D.QUANTIDADE_CAIXA_DIGITADA, 0), NVL(D.QUANTIDADE_DIGITADA, 0),\n"
    "                       0, 0\n"
    "                  FROM ZELTA_MAT.ENTRADA_NOTA_DEVOLUCAO E\n"
    "                  JOIN ZELTA_MAT.NOTA_DEVOLUCAO ND\n"
    "                    ON ND.SEQUENCIAL_NOTA_DEVOLUCAO = E.SEQUENCIAL_NOTA_DEVOLUCAO\n"
    "                  JOIN ZELTA_MAT.NOTA_SAIDA S\n"
    "                    ON S.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA\n"
    "                  JOIN ZELTA_MAT.ITEM_NOTA_DEVOLUCAO D\n"
    "                    ON D.SEQUENCIAL_NOTA_DEVOLUCAO = E.SEQUENCIAL_NOTA_DEVOLUCAO\n"
    "                 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA AND S.SITUACAO = 'I'\n"
    "                UNION ALL\n"
    // Adjustments of components of a composite the note holds, under the adjusted item.
    "                SELECT A.CODIGO_MATERIAL, 0, IA.CODIGO_MATERIAL, 0, 0, 0, 0, 0, 0, 0, 0,\n"
    "                       CASE WHEN A.OPERACAO = 'E' THEN NVL(A.QUANTIDADE, 0) ELSE 0 END,\n"
    "                       CASE WHEN A.OPERACAO = 'S' THEN NVL(A.QUANTIDADE, 0) ELSE 0 END\n"
    "                  FROM ZELTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A\n"
    "                  JOIN ZELTA_MAT.ITEM_ENTRADA IA\n"
    "                    ON IA.SEQUENCIAL_ITEM_ENTRADA = A.SEQUENCIAL_ITEM_ENTRADA\n"
    "                 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA\n"
    "                   AND EXISTS (SELECT 1 FROM ZELTA_VEN.COMPOSICAO C\n"
    "                                 JOIN ZELTA_VEN.PRODUTO PP\n"
    "                                   ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
    "                                 JOIN ZELTA_VEN.PRODUTO PF\n"
    "                                   ON PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO\n"
    "                                 JOIN ZELTA_MAT.ITEM_ENTRADA IE\n"
    "                                   ON IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL\n"
    "                                WHERE PF.CODIGO_MATERIAL = A.CODIGO_MATERIAL\n"
    "                                  AND IE.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA)) Y\n"
    "          LEFT JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = Y.CODIGO_MATERIAL) X\n"
    " WHERE X.CODIGO_MATERIAL_PAI IS NOT NULL\n"
    " GROUP BY X.CODIGO_MATERIAL, X.DESCRICAO, X.UNIDADE, X.CODIGO_MATERIAL_PAI\n"
    " ORDER BY X.CODIGO_MATERIAL_PAI, X.CODIGO_MATERIAL";
// Where kSqlDivergenciaRecepcaoDet reads the note's composites by what their composition holds
// at any level: an empty table of component product and main material, and one bound pair.
inline constexpr const char* kMarcaComposicaoItensNota = "/*COMPOSICAO_ITENS_NOTA*/";
inline constexpr const char* kComposicaoItensNotaVazia =
    "SELECT CAST(NULL AS NUMBER(10)) SEQUENCIAL_PRODUTO,"
    " CAST(NULL AS NUMBER(10)) CODIGO_MATERIAL_PRINCIPAL FROM DUAL WHERE 1 = 0";
// The composition the database gives of one product, through all its levels.
inline constexpr const char* kSqlComposicaoProduto =
    "SELECT DISTINCT C.SEQUENCIAL_PRODUTO, C.CODIGO_MATERIAL_PRINCIPAL\n"
    "  FROM TABLE(ZELTA_VEN.PKG_PRODUTO.PPL_COMPOSICAO(:P_SEQUENCIAL_PRODUTO)) C\n"
    " WHERE C.SEQUENCIAL_PRODUTO IS NOT NULL AND C.CODIGO_MATERIAL_PRINCIPAL IS NOT NULL";
// The note's invoice lines with the invoice's number and its sales order.
inline constexpr const char* kSqlNotaEntradaInvoice =
    "SELECT I.ID_NOTA_ENTRADA_INVOICE, I.SEQUENCIAL_NOTA_ENTRADA, I.ID_INVOICE, I.VALOR,\n"
    "       V.NUMERO_INVOICE, V.ID_ORDEM_VENDA, O.DESCRICAO, O.CODIGO_EMPRESA\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA_INVOICE I\n"
    "  LEFT JOIN ZELTA_VEN.INVOICE V ON V.ID_INVOICE = I.ID_INVOICE\n"
    "  LEFT JOIN ZELTA_VEN.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = V.ID_ORDEM_VENDA\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY I.ID_NOTA_ENTRADA_INVOICE";
inline constexpr const char* kSqlNotaEntradaAnexos =
    "SELECT A.ID_NOTA_ENTRADA_ANEXOS, A.DESCRICAO, A.NOME_ARQUIVO FROM "
    "ZELTA_MAT.NOTA_ENTRADA_ANEXOS A\n"
    " WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
// The occurrence reports of the note; those of operation "R" are left out.
inline constexpr const char* kSqlBoletins =
    "SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.SEQUENCIAL_PEDIDO, B.OPERACAO\n"
    "  FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(B.OPERACAO, '-') <> 'R'\n"
    "UNION\n"
    "SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.SEQUENCIAL_PEDIDO, B.OPERACAO\n"
    "  FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(B.OPERACAO, '-') <> 'R'";
// The note's distribution lines with the descriptions of their targets.
inline constexpr const char* kSqlDistribuicaoCusto =
    "SELECT C.ID_NOTA_ENTRADA_CUSTO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_EMPENHO,\n"
    "       E.DESCRICAO DESCRICAO_EMPENHO, C.CODIGO_OBJETO_CUSTO,\n"
    "       O.DESCRICAO DESCRICAO_OBJETO_CUSTO, C.CODIGO_CONTA_CONTABIL, CC.CONTA,\n"
    "       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL, C.VALOR, C.ORIGEM\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO C\n"
    "  LEFT JOIN ZELTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
    "  LEFT JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN ZELTA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
    " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY C.ID_NOTA_ENTRADA_CUSTO";
// What the note's lines distribute and what is left: of the note's total, or of an ICMS
// transfer of value 0 its credited ICMS. A note without category has no row.
inline constexpr const char* kSqlTotalCusto =
    "SELECT T.VALOR_DISTRIBUIDO, ROUND(T.BASE - T.VALOR_DISTRIBUIDO, 2) A_DISTRIBUIR FROM (\n"
    " SELECT NVL((SELECT SUM(C.VALOR) FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO C\n"
    "              WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0)\n"
    "          VALOR_DISTRIBUIDO,\n"
    "        CASE WHEN NVL(N.VALOR_TOTAL, 0) = 0 AND NVL(CAT.NOTA_TRANSFERENCIA_ICMS, 0) = 1\n"
    "             THEN NVL((SELECT SUM(TE.IMPOSTO_CREDITADO) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA TE\n"
    "                        WHERE TE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "                          AND TE.CODIGO_TIPO_IMPOSTO = 1\n"
    "                          AND NVL(TE.CODIGO_TIPO_TRIBUTACAO, 0) <> 2\n"
    "                          AND TE.IMPOSTO_CREDITADO > 0), 0)\n"
    "             ELSE NVL(N.VALOR_TOTAL, 0) END BASE\n"
    "   FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "   JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CAT\n"
    "     ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "  WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) T";
// The note's history entries with their equipment; OBSERVACAO is the text as the list shows it.
inline constexpr const char* kSqlHistoricoEquipamento =
    "SELECT H.ID_HISTORICO_NOTA_EQUIPAMENTO, H.ID_BEM, H.SEQUENCIAL_NOTA_ENTRADA, H.OBSERVACOES,\n"
    "       B.CODIGO_BEM, B.DESCRICAO, RPAD(NVL(H.OBSERVACOES, ' '), 50) OBSERVACAO\n"
    "  FROM ZELTA_MAT.HISTORICO_NOTA_EQUIPAMENTO H\n"
    "  LEFT JOIN ZELTA_FIS.BEM B ON B.ID_BEM = H.ID_BEM\n"
    " WHERE H.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY H.ID_HISTORICO_NOTA_EQUIPAMENTO";
// The documents a note refers to, one line each with the referenced document's data: inbound
// notes, outbound notes, then what the note typed or the XML import recorded. A row without a
// kind (the load line of a load being saved) is not listed.
#define DOCREL_COLUNAS_COMUNS \
    "       (SELECT EC.CODIGO_ENTIDADE FROM ZELTA_VEN.ENTIDADE EC\n" \
    "         WHERE EC.ID_ENTIDADE = D.NP_ID_ENTIDADE) CODIGO_ENTIDADE,\n" \
    "       D.NP_ID_ENTIDADE, D.NP_ID_PROPRIEDADE_RURAL, D.NP_MODELO_DOCUMENTO_FISCAL,\n" \
    "       (SELECT PR.DESCRICAO FROM ZELTA_PEC.PROPRIEDADE_RURAL PR\n" \
    "         WHERE PR.ID_PROPRIEDADE_RURAL = D.NP_ID_PROPRIEDADE_RURAL) DESC_PROPRIEDADE_RURAL,\n" \
    "       NVL(D.VALOR_RATEIO, 0) VALOR_RATEIO, D.NOTA_ENTRADA_RELACIONADA,\n" \
    "       D.NOTA_SAIDA_RELACIONADA, D.ID_NOTA_FISCAL_PRODUTOR, D.ID_RECEBIMENTO_GADO, D.ID_CTE,\n" \
    "       D.NP_ESPECIE, D.NP_CHAVE_ACESSO, D.NP_NUMERO_NOTA_FISCAL_PRODUTOR, D.NP_SERIE,\n" \
    "       D.NP_DATA_EMISSAO, CAST(NULL AS VARCHAR2(120)) DESCRICAO_FORNECEDOR,\n" \
    "       CAST(NULL AS VARCHAR2(60)) DESCRICAO_NOTA\n"

inline constexpr const char* kSqlDocumentosRelacionados =
    "SELECT D.ID_NOTA_ENTRADA_DOCUMENTOS, D.SEQUENCIAL_NOTA_ENTRADA, D.TIPO,\n"
    "       'Entrada' DESCRICAO_TIPO, NE.ESPECIE, NE.SERIE, NE.NOTA_ENTRADA NUMERO_DOCUMENTO,\n"
    "       NE.DATA_EMISSAO, NE.DATA_ENTRADA,\n"
    "       NVL(FO.RAZAO_SOCIAL, CL.RAZAO_SOCIAL) CLIENTE_FORNECEDOR, NE.VALOR_TOTAL,\n"
    "       0 VALOR_FRETE, NVL(FO.CGC, CL.CGC) CODIGO_FORNECEDOR,\n"
    "       NE.CHAVE_ACESSO_NFE CHAVE_ACESSO, D.SEQUENCIAL_ROMANEIO,\n"
    DOCREL_COLUNAS_COMUNS
    "  FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NE.CODIGO_CLIENTE\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND D.TIPO = 'E'\n"
    "UNION ALL\n"
    "SELECT D.ID_NOTA_ENTRADA_DOCUMENTOS, D.SEQUENCIAL_NOTA_ENTRADA, D.TIPO,\n"
    "       'Saída', NS.ESPECIE, NS.SERIE, NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.DATA_EMISSAO,\n"
    "       CS.RAZAO_SOCIAL, NS.VALOR_TOTAL, NVL(PE.VALOR_FRETE_PAGAR, 0), CAST(NULL AS VARCHAR2(18)),\n"
    "       CAST(NULL AS VARCHAR2(44)), NVL(D.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_ROMANEIO),\n"
    DOCREL_COLUNAS_COMUNS
    "  FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE CS ON CS.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZELTA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND D.TIPO = 'S'\n"
    "UNION ALL\n"
    "SELECT D.ID_NOTA_ENTRADA_DOCUMENTOS, D.SEQUENCIAL_NOTA_ENTRADA, D.TIPO,\n"
    "       CASE D.TIPO WHEN 'I' THEN 'Inconsistência' WHEN 'P' THEN 'Nota Fiscal Produtor'\n"
    "            WHEN 'C' THEN 'CT-e' ELSE 'Recebimento' END,\n"
    "       NVL(D.NP_ESPECIE, D.MODELO), NVL(D.NP_SERIE, D.SERIE),\n"
    "       NVL(D.NP_NUMERO_NOTA_FISCAL_PRODUTOR, D.NUMERO_DOCUMENTO),\n"
    "       NVL(D.NP_DATA_EMISSAO, D.DATA_EMISSAO), D.NP_DATA_EMISSAO, EN.NOME,\n"
    "       NVL(D.VALOR_RATEIO, 0), 0, EN.CPF_CNPJ, NVL(D.NP_CHAVE_ACESSO, D.CHAVE_ACESSO),\n"
    "       D.SEQUENCIAL_ROMANEIO,\n"
    DOCREL_COLUNAS_COMUNS
    "  FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = D.NP_ID_ENTIDADE\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND D.TIPO IS NOT NULL AND D.TIPO NOT IN ('E', 'S', 'C')\n"
    "   AND (D.TIPO <> 'R' OR D.ID_NOTA_FISCAL_PRODUTOR IS NULL)\n"
    "UNION ALL\n"
    "SELECT D.ID_NOTA_ENTRADA_DOCUMENTOS, D.SEQUENCIAL_NOTA_ENTRADA, D.TIPO, 'Recebimento',\n"
    "       NP.ESPECIE, NP.SERIE,\n"
    "       NVL(D.ID_RECEBIMENTO_GADO, (SELECT MIN(R0.ID_RECEBIMENTO_GADO)\n"
    "             FROM ZELTA_PEC.RECEBIMENTO_GADO R0\n"
    "            WHERE R0.ID_ORDEM_COMPRA_GADO = OG.ID_ORDEM_COMPRA_GADO)),\n"
    "       NP.DATA_EMISSAO,\n"
    "       NP.DATA_EMISSAO, FP.RAZAO_SOCIAL, NVL(NP.VALOR_TOTAL, 0),\n"
    "       NVL((SELECT RG.VALOR_FRETE FROM ZELTA_PEC.RECEBIMENTO_GADO RG\n"
    "             WHERE RG.ID_RECEBIMENTO_GADO = NVL(D.ID_RECEBIMENTO_GADO,\n"
    "                   (SELECT MIN(R1.ID_RECEBIMENTO_GADO) FROM ZELTA_PEC.RECEBIMENTO_GADO R1\n"
    "                     WHERE R1.ID_ORDEM_COMPRA_GADO = OG.ID_ORDEM_COMPRA_GADO))), 0),\n"
    "       FP.CGC, CAST(NULL AS VARCHAR2(44)), D.SEQUENCIAL_ROMANEIO,\n"
    DOCREL_COLUNAS_COMUNS
    "  FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  JOIN ZELTA_PEC.NOTA_FISCAL_PRODUTOR NP ON NP.ID_NOTA_FISCAL_PRODUTOR = D.ID_NOTA_FISCAL_PRODUTOR\n"
    "  LEFT JOIN ZELTA_PEC.ORDEM_COMPRA_GADO OG ON OG.ID_NOTA_FISCAL_PRODUTOR = NP.ID_NOTA_FISCAL_PRODUTOR\n"
    "  LEFT JOIN ZELTA_PEC.PECUARISTA PG ON PG.ID_PECUARISTA = OG.ID_PECUARISTA\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR FP ON FP.ID_ENTIDADE = PG.ID_ENTIDADE\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND D.TIPO = 'R'\n"
    "UNION ALL\n"
    "SELECT D.ID_NOTA_ENTRADA_DOCUMENTOS, D.SEQUENCIAL_NOTA_ENTRADA, D.TIPO, 'CT-e',\n"
    "       CT.ESPECIE, CT.SERIE, CT.NUMERO_DOCUMENTO, CT.DATA_EMISSAO, CT.DATA_EMISSAO,\n"
    "       NVL(FN.RAZAO_SOCIAL, CN.RAZAO_SOCIAL), CT.VALOR_PRESTACAO_SERVICO_TOTAL, 0,\n"
    "       NVL(FN.CGC, CN.CGC), CT.CHAVE_ACESSO, D.SEQUENCIAL_ROMANEIO,\n"
    DOCREL_COLUNAS_COMUNS
    "  FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  JOIN ZELTA_FIS.CTE CT ON CT.ID_CTE = D.ID_CTE\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA NW ON NW.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR FN ON FN.CODIGO_FORNECEDOR = NW.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE CN ON CN.CODIGO_CLIENTE = NW.CODIGO_CLIENTE\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND D.TIPO = 'C'\n"
    " ORDER BY 1";
#undef DOCREL_COLUNAS_COMUNS
inline constexpr const char* kSqlTiposDocumentosRelacionados =
    "SELECT 'NE' CODIGO, 'Nota Entrada' DESCRICAO FROM DUAL\n"
    "UNION ALL SELECT 'NS', 'Nota Saída' FROM DUAL\n"
    "UNION ALL SELECT 'RG', 'Recebimento de Gado' FROM DUAL\n"
    "UNION ALL SELECT 'NP', 'Nota Fiscal Produtor' FROM DUAL\n"
    "UNION ALL SELECT 'CT', 'CT-e' FROM DUAL";
// The inbound notes the freight note (the window's) covers, with their supplier.
inline constexpr const char* kSqlFreteNota =
    "SELECT F.SEQUENCIAL_FRETE_NOTA_ENTRADA, F.SEQUENCIAL_NOTA_FRETE, F.SEQUENCIAL_NOTA_ENTRADA,\n"
    "       N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.DATA_ENTRADA, N.VALOR_TOTAL,\n"
    "       FO.RAZAO_SOCIAL, N.CODIGO_FORNECEDOR\n"
    "  FROM ZELTA_MAT.FRETE_NOTA_ENTRADA F\n"
    "  LEFT JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    " WHERE F.SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY F.SEQUENCIAL_FRETE_NOTA_ENTRADA";
inline constexpr const char* kSqlParametros =
    "SELECT V.CODIGO_EMPRESA, V.CONTROLA_NUMERACAO_NOTA, V.FECHAMENTO_FRETE_FATURAMENTO,\n"
    "       NVL(V.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,\n"
    "       NVL(F.UTILIZA_COMPENSACAO_FINANCEIRA, 0) UTILIZA_COMPENSACAO_FINANCEIRA,\n"
    "       NVL(V.LIMITE_QUEBRA_PESO, 0) LIMITE_QUEBRA_PESO\n"
    "  FROM ZELTA_VEN.PARAMETROS V\n"
    "  LEFT JOIN ZELTA_FIN.PARAMETROS F ON F.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n"
    " WHERE V.CODIGO_EMPRESA = :CODIGO_EMPRESA";
inline constexpr const char* kSqlEspecieSerie =
    "SELECT ESPECIE, SERIE, FORMATO_SERIE FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = "
    ":CODIGO";
inline constexpr const char* kSqlNumeroNFe =
    "SELECT ZELTA_MAT.GERAR_NUMERO_NFE(:EMPRESA, :TIPO, :ESPECIE, :SERIE) NUMERO FROM DUAL";
inline constexpr const char* kSqlUF =
    "SELECT UF FROM ZELTA_MAT.ESTADO UNION ALL SELECT NULL FROM DUAL ORDER BY 1";
inline constexpr const char* kSqlCartaFrete =
    "SELECT C.CHAVE_ACESSO CHAVE_CTE, C.NUMERO_DOCUMENTO NUMERO_CTE,\n"
    "       C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_CTE, CF.SEQUENCIAL_CARTA_FRETE,\n"
    "       CF.VALOR_SUBCONTRATACAO VALOR_CARTA_FRETE, E.CODIGO_EMPRESA, E.RAZAO_SOCIAL\n"
    "  FROM ZELTA_FIS.CTE_CARTA_FRETE CF\n"
    "  JOIN ZELTA_FIS.CTE C ON C.ID_CTE = CF.ID_CTE\n"
    "  LEFT JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    " WHERE CF.SEQUENCIAL_CARTA_FRETE = :SEQUENCIAL_CARTA_FRETE";
inline constexpr const char* kSqlTipoLigacao =
    "SELECT CODIGO, DESCRICAO FROM ZELTA_FIS.V_TIPO_LIGACAO ORDER BY CODIGO";
inline constexpr const char* kSqlGrupoTensao =
    "SELECT CODIGO, DESCRICAO FROM ZELTA_FIS.V_GRUPO_TENSAO ORDER BY CODIGO";
// The freight types a note's transport may take.
// The NF-e freight modalities: 0 and 1 keyed "C" and "F"; before XML version 4 only the six
// modalities that version knows.
inline constexpr const char* kSqlModalidadeFrete =
    "SELECT DECODE(CODIGO_MODALIDADE_FRETE, 0, 'C', 1, 'F', TO_CHAR(CODIGO_MODALIDADE_FRETE))"
    " CODIGO,\n"
    "       SUBSTR(CODIGO_MODALIDADE_FRETE || ' - ' || DESCRICAO, 1, 120) DESCRICAO\n"
    "  FROM ZELTA_FIS.MODALIDADE_FRETE_NFE\n"
    " WHERE CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)\n"
    "    OR SUBSTR(:VERSAO, 1, 1) IN ('4', '5', '6', '7', '8', '9')\n"
    " ORDER BY CODIGO_MODALIDADE_FRETE";
// The freight type and transport modality a category gives its CT-e notes, when it gives one.
inline constexpr const char* kSqlModalidadeTransporteCategoria =
    "SELECT C.TIPO_FRETE, C.ID_MODALIDADE_TRANSPORTE, M.CODIGO_MODALIDADE_TRANSPORTE,\n"
    "       M.DESCRICAO\n"
    "  FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    "  LEFT JOIN ZELTA_MAT.MODALIDADE_TRANSPORTE M\n"
    "    ON M.ID_MODALIDADE_TRANSPORTE = C.ID_MODALIDADE_TRANSPORTE\n"
    " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
    "   AND (C.TIPO_FRETE IS NOT NULL OR C.ID_MODALIDADE_TRANSPORTE IS NOT NULL)";
// The stored-XML settings of the session's company: the server that synchronises the documents
// addressed to it, its credentials (the password kept scrambled) and the company's CNPJ.
inline constexpr const char* kSqlParametrosEDocChave =
    "SELECT P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA,\n"
    "       NVL(P.XML_HTTPS, 0) XML_HTTPS, P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA,\n"
    "       P.EDOC_DELIMITADOR, E.CNPJ, V.IDENTIFICACAO_AMBIENTE_NFE, ES.FUSO_HORARIO\n"
    "  FROM ZELTA_NFE.PARAMETROS P\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_MAT.ESTADO ES ON ES.UF = E.UF\n"
    " WHERE P.CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA";
inline constexpr const char* kSqlNotasReferenciadas =
    "SELECT ZELTA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:SEQUENCIAL_NOTA_ENTRADA)"
    " REFERENCIADA FROM DUAL";

}  // namespace notaentrada
