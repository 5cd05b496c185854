#include "billing/detail/RemessaFormacaoLote.h"

#include "platform/data/DBTables.h"

namespace {

// What the remittance NF-e `nf` carries of material `material` under batch-formation CFOPs.
std::string QuantidadeNota(const std::string& nf, const std::string& material) {
  return "NVL((SELECT SUM(INN.QUANTIDADE) FROM ZELTA_NFE.ITEM_NOTA INN\n"
         "      WHERE INN.ID_NOTA_FISCAL = " +
         nf + " AND INN.CODIGO_MATERIAL = " + material +
         "\n"
         "        AND TRUNC(INN.CFOP) IN (SELECT NO.CODIGO_NATUREZA_OPERACAO\n"
         "                                  FROM ZELTA_MAT.NATUREZA_OPERACAO NO\n"
         "                                 WHERE NO.REMESSA_FORMACAO_LOTE = 1)), 0)";
}

// Exported under that invoice and material by orders neither cancelled nor returned; `extra`
// narrows the links counted.
std::string Exportado(const std::string& nf, const std::string& material,
                      const std::string& extra) {
  return "NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA) FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO E\n"
         "       JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = E.SEQUENCIAL_NOTA_SAIDA\n"
         "       JOIN ZELTA_VEN.ITEM_PEDIDO IE ON IE.SEQUENCIAL_ITEM_PEDIDO = "
         "E.SEQUENCIAL_ITEM_PEDIDO\n"
         "       JOIN ZELTA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IE.SEQUENCIAL_PEDIDO\n"
         "      WHERE NS.ID_NOTA_FISCAL = " +
         nf + " AND E.CODIGO_MATERIAL = " + material +
         "\n"
         "        AND NVL(PE.SITUACAO, 'A') <> 'C'\n"
         "        AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
         "                         WHERE B.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO)" +
         extra + "), 0)";
}

// `propria`: the invoice chosen by its key proposes its whole balance; one typed by its number
// proposes the order item's quantity. Either balance leaves out the item's own links, which a
// confirmation replaces.
std::string ItensDaNota(const char* filtro, bool propria) {
  const std::string nota = QuantidadeNota("N.ID_NOTA_FISCAL", "PR.CODIGO_MATERIAL");
  const std::string outros =
      Exportado("N.ID_NOTA_FISCAL", "PR.CODIGO_MATERIAL",
                "\n        AND E.SEQUENCIAL_ITEM_PEDIDO <> I.SEQUENCIAL_ITEM_PEDIDO");
  return "SELECT N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.NOME_DEST,\n"
         "       (SELECT MAX(NS.SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA NS\n"
         "         WHERE NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL) SEQUENCIAL_NOTA_SAIDA,\n"
         "       I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, PR.CODIGO_MATERIAL,\n"
         "       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n"
         "       (SELECT MAX(INN.UNIDADE_MEDIDA) FROM ZELTA_NFE.ITEM_NOTA INN\n"
         "         WHERE INN.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
         "           AND INN.CODIGO_MATERIAL = PR.CODIGO_MATERIAL) UNIDADE_MEDIDA,\n"
         "       " +
         nota + " - " + outros + " SALDO_REMESSA,\n       " +
         (propria ? nota + " - " + outros : std::string("NVL(I.QUANTIDADE, 0)")) +
         " QTDE_EXPORTADA,\n"
         "       " +
         nota + " QTDE_NOTA, " + outros +
         " EXPORTADO_FORA\n"
         "  FROM ZELTA_NFE.NOTA_FISCAL N\n"
         "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
         "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         " WHERE N.SITUACAO = 'A' AND " +
         filtro;
}

}  // namespace

void PreparaItemPedidoExportacao(data::TQuery& q, data::TUpdateSQL& upd) {
  const std::string enviada =
      QuantidadeNota("N.ID_NOTA_FISCAL", "E.CODIGO_MATERIAL") +
      " - NVL((SELECT SUM(O.QUANTIDADE_EXPORTADA) FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO O\n"
      "         WHERE O.SEQUENCIAL_NOTA_SAIDA = E.SEQUENCIAL_NOTA_SAIDA\n"
      "           AND O.CODIGO_MATERIAL = E.CODIGO_MATERIAL\n"
      "           AND O.SEQUENCIAL_ITEM_PEDIDO <> E.SEQUENCIAL_ITEM_PEDIDO), 0)";
  q.SetSQLText(
      "SELECT E.ID_ITEM_PEDIDO_EXPORTACAO, E.SEQUENCIAL_ITEM_PEDIDO, E.CODIGO_MATERIAL,\n"
      "       E.NUMERO_RE, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL NOME_CLIENTE, N.NUMERO_DOCUMENTO,\n"
      "       N.SERIE, N.DATA_EMISSAO, N.NOME_DEST, PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
      "       " +
      enviada +
      " QUANTIDADE_ENVIADA,\n"
      "       E.QUANTIDADE_EXPORTADA,\n"
      "       P.NUMERO_PEDIDO || ' - ' || C.RAZAO_SOCIAL QUEBRA_1_PEDIDO,\n"
      "       'Formação Lote ' || ' - ' || N.NUMERO_DOCUMENTO || ' - Série: ' || N.SERIE ||\n"
      "       ' - Emissão: ' || TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') || ' -  Cliente:' ||\n"
      "       N.NOME_DEST GRUPO_2_NOTA\n"
      "  FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO E\n"
      "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
      "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = E.SEQUENCIAL_NOTA_SAIDA\n"
      "  JOIN ZELTA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
      "  LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY P.NUMERO_PEDIDO, N.NUMERO_DOCUMENTO, PR.CODIGO_PRODUTO");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&upd);
  upd.DeleteSQL().SetText(
      "DELETE FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO\n"
      " WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO");
}

void PreparaItensRemessaFormacaoLote(data::TQuery& q) {
  q.SetSQLText("SELECT X.*, RPAD(NVL(:NUMERO_RE, ' '), 30) NUMERO_RE FROM (\n" +
               ItensDaNota("N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL", true) + "\n UNION ALL\n" +
               ItensDaNota("N.NUMERO_DOCUMENTO = :NUMERO_NFE\n"
                           "   AND N.ID_NOTA_FISCAL <> :ID_NOTA_FISCAL",
                           false) +
               ") X\n"
               " WHERE X.QTDE_NOTA > 0 AND X.QTDE_NOTA >= X.EXPORTADO_FORA\n"
               " ORDER BY X.ID_NOTA_FISCAL, X.CODIGO_PRODUTO, X.SEQUENCIAL_ITEM_PEDIDO");
  q.SetCachedUpdates(true);
}

std::string SqlPesquisaNFeLote() {
  return "SELECT N.ID_NOTA_FISCAL \"Chave\", N.DATA_EMISSAO \"Data Emissão\",\n"
         "       N.ESPECIE \"Espécie\", N.SERIE \"Série\", N.NUMERO_DOCUMENTO \"Documento\",\n"
         "       N.NOME_DEST \"Cliente\", SUM(INN.QUANTIDADE) \"Qtde Enviada\",\n"
         "       MAX(INN.UNIDADE_MEDIDA) \"Unidade Medida\"\n"
         "  FROM ZELTA_NFE.NOTA_FISCAL N\n"
         "  JOIN ZELTA_NFE.ITEM_NOTA INN ON INN.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
         " WHERE N.SITUACAO = 'A'\n"
         "   AND TRUNC(INN.CFOP) IN (SELECT NO.CODIGO_NATUREZA_OPERACAO\n"
         "                             FROM ZELTA_MAT.NATUREZA_OPERACAO NO\n"
         "                            WHERE NO.REMESSA_FORMACAO_LOTE = 1)\n"
         "   AND INN.CODIGO_MATERIAL IN (SELECT PR.CODIGO_MATERIAL FROM ZELTA_VEN.ITEM_PEDIDO I\n"
         "                                 JOIN ZELTA_VEN.PRODUTO PR\n"
         "                                   ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "                                WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)\n"
         "   AND INN.QUANTIDADE >= " +
         Exportado("N.ID_NOTA_FISCAL", "INN.CODIGO_MATERIAL", "") +
         "\n"
         " GROUP BY N.ID_NOTA_FISCAL, N.DATA_EMISSAO, N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO,\n"
         "          N.NOME_DEST\n"
         " ORDER BY N.DATA_EMISSAO DESC, N.ID_NOTA_FISCAL DESC";
}

std::string SqlPedidosExportacaoLote() {
  return "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", C.NOME_FANTAZIA \"Nome Fantasia\"\n"
         "  FROM ZELTA_VEN.PEDIDO P\n"
         "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
         "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
         "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND CP.VENDA_EXPORTACAO_LOTE = 1\n"
         " ORDER BY P.SEQUENCIAL_PEDIDO";
}

void GravaRemessaFormacaoLote(data::TDatabase& db, const std::vector<TVinculoRemessa>& vinculos) {
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    data::TQuery apaga(&db);
    apaga.SetSQLText(
        "DELETE FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM\n"
        "   AND SEQUENCIAL_NOTA_SAIDA = :NOTA AND CODIGO_MATERIAL = :MATERIAL");
    data::TQuery insere(&db);
    insere.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,\n"
        " SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE,\n"
        " SEQUENCIAL_NOTA_SAIDA) VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO_EXPEDIR.NEXTVAL, :ITEM,\n"
        " :MATERIAL, :QUANTIDADE, :NUMERO_RE, :NOTA)");
    for (const TVinculoRemessa& v : vinculos) {
      apaga.ParamByName("ITEM")->SetAsInteger(v.ItemPedido);
      apaga.ParamByName("NOTA")->SetAsInteger(v.NotaSaida);
      apaga.ParamByName("MATERIAL")->SetAsFloat(v.Material);
      apaga.ExecSQL();
      insere.ParamByName("ITEM")->SetAsInteger(v.ItemPedido);
      insere.ParamByName("MATERIAL")->SetAsFloat(v.Material);
      insere.ParamByName("QUANTIDADE")->SetAsFloat(v.Quantidade);
      insere.ParamByName("NUMERO_RE")->SetAsString(v.NumeroRE);
      insere.ParamByName("NOTA")->SetAsInteger(v.NotaSaida);
      insere.ExecSQL();
    }
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    throw;
  }
}
