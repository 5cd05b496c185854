#include "billing/run/DistribuicaoZavarudi.h"

#include "platform/rtl/SysUtils.h"

namespace {

// The quantity of a product already given to the order's distributions.
constexpr const char* kDistribuido =
    "NVL((SELECT SUM(DI.QUANTIDADE) FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM DI\n"
    "       JOIN ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D\n"
    "         ON D.ID_DISTRIBUICAO_ZAVARUDI = DI.ID_DISTRIBUICAO_ZAVARUDI\n"
    "      WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "        AND DI.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0)";

std::int64_t Inteiro(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsInteger();
}

// The price of one unit of a kit's component given out as itself: its share of the kit line's
// price, by the components' net weight (by their count when one has none), so that the
// components of a kit are invoiced for what the kit was sold, not each at the kit's price.
std::string PrecoComponente(const std::string& item, const std::string& componente) {
  const std::string kit = item + ".SEQUENCIAL_PRODUTO";
  const std::string doKit =
      " FROM ZELTA_VEN.COMPOSICAO CK JOIN ZELTA_VEN.PRODUTO PK"
      " ON PK.SEQUENCIAL_PRODUTO = CK.SEQUENCIAL_PRODUTO_FILHO WHERE CK.SEQUENCIAL_PRODUTO = " +
      kit + " AND NVL(CK.QUANTIDADE, 0) > 0";
  return "ROUND(" + item +
         ".VALOR_UNITARIO *\n"
         "  CASE WHEN (SELECT MIN(NVL(PK.PESO_LIQUIDO, 0))" +
         doKit +
         ") > 0\n"
         "       THEN (SELECT PC.PESO_LIQUIDO FROM ZELTA_VEN.PRODUTO PC"
         " WHERE PC.SEQUENCIAL_PRODUTO = " +
         componente + ")\n         / (SELECT SUM(CK.QUANTIDADE * PK.PESO_LIQUIDO)" + doKit +
         ")\n       ELSE 1.0 / (SELECT SUM(CK.QUANTIDADE)" + doKit + ") END, 4)";
}

}  // namespace

std::string ClienteNaoBloqueado(const std::string& codigo) {
  return "NVL((SELECT H.TIPO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
         "      WHERE H.ID_HISTORICO_BLOQUEIO =\n"
         "            (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO)\n"
         "               FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2\n"
         "              WHERE H2.CODIGO_CLIENTE = " +
         codigo +
         "\n"
         "                AND H2.DATA = (SELECT MAX(H3.DATA)\n"
         "                                 FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3\n"
         "                                WHERE H3.CODIGO_CLIENTE = " +
         codigo + "))), 'L') <> 'B'";
}

std::string SqlProdutosADistribuir(bool faturar, bool kits, bool porCodigo) {
  std::string direta = std::string("SELECT I.SEQUENCIAL_PRODUTO, NVL(I.") +
                       (faturar ? "QUANTIDADE_FATURAR" : "QUANTIDADE") +
                       ", 0) QUANTIDADE, I.VALOR_UNITARIO\n"
                       "                   FROM ZELTA_VEN.ITEM_PEDIDO I\n"
                       "                  WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n";
  if (kits)
    direta +=
        "                    AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.COMPOSICAO C\n"
        "                                     WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)\n"
        "                 UNION ALL\n"
        "                 SELECT C.SEQUENCIAL_PRODUTO_FILHO,\n"
        "                        NVL(I.QUANTIDADE, 0) * NVL(C.QUANTIDADE, 0),\n" +
        PrecoComponente("I", "C.SEQUENCIAL_PRODUTO_FILHO") +
        "\n"
        "                   FROM ZELTA_VEN.ITEM_PEDIDO I\n"
        "                   JOIN ZELTA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = "
        "I.SEQUENCIAL_PRODUTO\n"
        "                  WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n";
  return "SELECT A.* FROM (\n"
         " SELECT PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA "
         "UNID_MEDIDA,\n"
         "        PR.PESO_BRUTO PESO, X.VALOR_UNITARIO,\n"
         "        X.QUANTIDADE - " +
         std::string(kDistribuido) +
         " QUANTIDADE\n"
         "   FROM (SELECT L.SEQUENCIAL_PRODUTO, SUM(L.QUANTIDADE) QUANTIDADE,\n"
         "                MAX(L.VALOR_UNITARIO) VALOR_UNITARIO\n"
         "           FROM (" +
         direta +
         "                ) L\n"
         "          GROUP BY L.SEQUENCIAL_PRODUTO) X\n"
         "   JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO\n" +
         (porCodigo ? "  WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO\n" : "") +
         ") A\n"
         " WHERE A.QUANTIDADE <> 0\n"
         " ORDER BY A.CODIGO_PRODUTO";
}

std::string SqlProdutosADistribuirPeso() {
  // Per order line the weight of its batches: its own product's, or its components' when the
  // product is loaded as its composition.
  return "SELECT A.*,\n"
         "       A.PESO_A_DISTRIBUIR /\n"
         "         CASE WHEN TRUNC(A.QUANTIDADE) = 0 THEN 1 ELSE A.QUANTIDADE END\n"
         "         PESO_MEDIO_DISTRIBUIR,\n"
         "       A.PESO_DISTRIBUICAO /\n"
         "         CASE WHEN TRUNC(A.QUANTIDADE_DISTRIBUICAO) = 0 THEN 1\n"
         "              ELSE A.QUANTIDADE_DISTRIBUICAO END PESO_MEDIO_EMBARCADO,\n"
         "       A.PESO PESO_MEDIO_PRODUTO\n"
         "  FROM (\n"
         " SELECT PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA "
         "UNID_MEDIDA,\n"
         "        PR.PESO_BRUTO PESO, MAX(X.VALOR_UNITARIO) VALOR_UNITARIO,\n"
         "        SUM(X.QUANTIDADE) QUANTIDADE_DISTRIBUICAO,\n"
         "        SUM(X.QUANTIDADE) - " +
         std::string(kDistribuido) +
         " QUANTIDADE,\n"
         "        SUM(X.PESO_LINHA) PESO_DISTRIBUICAO,\n"
         "        SUM(X.PESO_LINHA) -\n"
         "          NVL((SELECT SUM(DI.PESO_ZAVARUDI)\n"
         "                 FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM DI\n"
         "                 JOIN ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D\n"
         "                   ON D.ID_DISTRIBUICAO_ZAVARUDI = DI.ID_DISTRIBUICAO_ZAVARUDI\n"
         "                WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
         "                  AND DI.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0)\n"
         "          PESO_A_DISTRIBUIR\n"
         "   FROM (SELECT I.SEQUENCIAL_PRODUTO, NVL(I.QUANTIDADE_FATURAR, 0) QUANTIDADE,\n"
         "                I.VALOR_UNITARIO,\n"
         "                NVL((SELECT SUM(L.PESO) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
         "                      WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
         "                        AND ((NVL(P.ROMANEIO_COMPOSICAO, 0) = 0\n"
         "                              AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)\n"
         "                          OR (NVL(P.ROMANEIO_COMPOSICAO, 0) = 1\n"
         "                              AND L.SEQUENCIAL_PRODUTO IN\n"
         "                                  (SELECT C.SEQUENCIAL_PRODUTO_FILHO\n"
         "                                     FROM ZELTA_VEN.COMPOSICAO C\n"
         "                                    WHERE C.SEQUENCIAL_PRODUTO = "
         "I.SEQUENCIAL_PRODUTO)))), 0)\n"
         "                  PESO_LINHA\n"
         "           FROM ZELTA_VEN.ITEM_PEDIDO I\n"
         "           JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "          WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X\n"
         "   JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO\n"
         "  GROUP BY PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, "
         "PR.CODIGO_UNIDADE_MEDIDA,\n"
         "           PR.PESO_BRUTO, X.PESO_LINHA) A\n"
         " WHERE A.QUANTIDADE <> 0\n"
         " ORDER BY A.CODIGO_PRODUTO, A.PESO_DISTRIBUICAO";
}

std::optional<double> PrecoProdutoPedido(data::TDatabase& db, std::int64_t pedido,
                                         const std::string& codigo, bool kits, bool primeiro) {
  data::TQuery q(&db);
  if (primeiro) {
    q.SetSQLText(
        "SELECT I.VALOR_UNITARIO FROM ZELTA_VEN.ITEM_PEDIDO I\n"
        "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND PR.CODIGO_PRODUTO LIKE :CODIGO\n"
        " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
  } else {
    std::string sql =
        "SELECT MAX(V.VALOR_UNITARIO) VALOR_UNITARIO FROM (\n"
        " SELECT I.VALOR_UNITARIO FROM ZELTA_VEN.ITEM_PEDIDO I\n"
        "   JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "  WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND PR.CODIGO_PRODUTO LIKE :CODIGO\n"
        "    AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.COMPOSICAO C\n"
        "                     WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)\n";
    if (kits)
      sql +=
          " UNION ALL\n"
          " SELECT " +
          PrecoComponente("I", "C.SEQUENCIAL_PRODUTO_FILHO") +
          " FROM ZELTA_VEN.ITEM_PEDIDO I\n"
          "   JOIN ZELTA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
          "   JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO\n"
          "  WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND PR.CODIGO_PRODUTO LIKE :CODIGO\n";
    q.SetSQLText(sql + ") V");
  }
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
  q.ParamByName("CODIGO")->SetAsString(codigo);
  q.Open();
  if (q.IsEmpty() || q.Fields()[0]->IsNull()) return std::nullopt;
  return q.Fields()[0]->AsFloat();
}

std::optional<TDisponivel> DisponivelProduto(data::TDatabase& db, std::int64_t pedido,
                                             const std::string& codigo, bool kits) {
  data::TQuery q(&db);
  q.SetSQLText(SqlProdutosADistribuir(false, kits, true));
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
  q.ParamByName("CODIGO_PRODUTO")->SetAsString(codigo);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return TDisponivel{q.FieldByName("SEQUENCIAL_PRODUTO")->AsInteger(),
                     q.FieldByName("DESCRICAO")->AsString(),
                     q.FieldByName("QUANTIDADE")->AsFloat()};
}

std::optional<std::int64_t> ClienteDoAgente(data::TDatabase& db, std::int64_t codigoEntidade,
                                            std::int64_t representante,
                                            std::int64_t clienteDoPedido) {
  data::TQuery q(&db);
  std::string rep = representante != 0
                        ? "CR.CODIGO_REPRESENTANTE = :REPRESENTANTE"
                        : "CR.CODIGO_REPRESENTANTE IN (SELECT R2.CODIGO_REPRESENTANTE\n"
                          "   FROM ZELTA_FIN.CLIENTE_REPRESENTANTE R2\n"
                          "  WHERE R2.CODIGO_CLIENTE = :CLIENTE_PEDIDO)";
  q.SetSQLText(
      "SELECT C.CODIGO_CLIENTE, E.CODIGO_ENTIDADE FROM ZELTA_FIN.CLIENTE C\n"
      "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
      " WHERE E.CODIGO_ENTIDADE = :CODIGO\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_FIN.CLIENTE_REPRESENTANTE CR\n"
      "                WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND " +
      rep + ")\n   AND " + ClienteNaoBloqueado("C.CODIGO_CLIENTE"));
  q.ParamByName("CODIGO")->SetAsInteger(codigoEntidade);
  if (representante != 0)
    q.ParamByName("REPRESENTANTE")->SetAsInteger(representante);
  else
    q.ParamByName("CLIENTE_PEDIDO")->SetAsInteger(clienteDoPedido);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return Inteiro(q.FieldByName("CODIGO_ENTIDADE")->Value());
}

std::optional<std::int64_t> CondicaoPorCodigo(data::TDatabase& db, const std::string& codigo) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM ZELTA_VEN.CONDICAO_PAGAMENTO\n"
      " WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO");
  q.ParamByName("CODIGO")->SetAsString(codigo);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return Inteiro(q.Fields()[0]->Value());
}

std::optional<std::string> CondicaoPermitida(data::TDatabase& db, std::int64_t cliente,
                                             const std::string& codigo) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT CP.DESCRICAO FROM ZELTA_VEN.CONDICAO_PAGAMENTO CP\n"
      "  JOIN ZELTA_FIN.CONDICAO_SITUACAO CS\n"
      "    ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "  JOIN ZELTA_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = "
      "CS.SEQUENCIAL_SITUACAO_CLIENTE\n"
      " WHERE C.CODIGO_CLIENTE = :CLIENTE AND CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO");
  q.ParamByName("CLIENTE")->SetAsInteger(cliente);
  q.ParamByName("CODIGO")->SetAsString(codigo);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.Fields()[0]->AsString();
}

namespace {

template <class F>
void EmTransacao(data::TDatabase& db, F f) {
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    f();
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    throw;
  }
}

}  // namespace

void DesfazDistribuicao(data::TDatabase& db, std::int64_t distribuicao) {
  EmTransacao(db, [&] {
    data::TQuery q(&db);
    for (const char* tabela :
         {"ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM", "ZELTA_VEN.DISTRIBUICAO_ZAVARUDI"}) {
      q.SetSQLText(std::string("DELETE FROM ") + tabela + " WHERE ID_DISTRIBUICAO_ZAVARUDI = :ID");
      q.ParamByName("ID")->SetAsInteger(distribuicao);
      q.ExecSQL();
    }
  });
}

int ExcluiDistribuicoesSemItens(data::TDatabase& db, std::int64_t pedido) {
  int n = 0;
  EmTransacao(db, [&] {
    data::TQuery q(&db);
    q.SetSQLText(
        "DELETE FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI\n"
        " WHERE SEQUENCIAL_PEDIDO = :PEDIDO\n"
        "   AND ID_DISTRIBUICAO_ZAVARUDI NOT IN\n"
        "       (SELECT DI.ID_DISTRIBUICAO_ZAVARUDI FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM DI)");
    q.ParamByName("PEDIDO")->SetAsInteger(pedido);
    q.ExecSQL();
    n = q.RowsAffected();
  });
  return n;
}

bool DistribuicaoSemItens(data::TDatabase& db, std::int64_t distribuicao) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM\n"
      " WHERE ID_DISTRIBUICAO_ZAVARUDI = :ID");
  q.ParamByName("ID")->SetAsInteger(distribuicao);
  q.Open();
  return q.Fields()[0]->AsInteger() == 0;
}
