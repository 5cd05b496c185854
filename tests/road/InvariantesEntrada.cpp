#include "tests/road/InvariantesEntrada.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hostdb/StandIns.h"
#include "platform/rtl/SysUtils.h"

namespace estrada {

namespace {

double Valor(data::TDatabase& db, const std::string& sql, std::int64_t nota) {
  const rtl::Variant v = hostdb::Scalar(db, sql, {{"N", nota}});
  return v.IsNull() ? 0.0 : v.AsFloat();
}

std::string Dinheiro(double v) {
  return rtl::FormatFloat("0.00", v);
}

}  // namespace

std::vector<std::string> QuebrasInvariantesEntrada(data::TDatabase& db,
                                                   const std::vector<std::int64_t>& notas) {
  std::vector<std::string> quebras;
  for (std::int64_t n : notas) {
    const std::string nome = "inbound note " + std::to_string(n);
    // A freight bill has no products: its item is the carriage, worth the bill.
    const double produtos = Valor(
        db,
        "SELECT CASE WHEN UPPER(ESPECIE) = 'CTE' THEN VALOR_TOTAL ELSE TOTAL_PRODUTOS END"
        "  FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        n);
    const double itens = Valor(db,
                               "SELECT NVL(SUM(VALOR_TOTAL), 0) FROM ZELTA_MAT.ITEM_ENTRADA"
                               " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                               n);
    if (std::fabs(produtos - itens) > 0.005)
      quebras.push_back(nome + ": items " + Dinheiro(itens) + ", products " + Dinheiro(produtos));
    const double total = Valor(
        db, "SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", n);
    const double retido = Valor(
        db,
        "SELECT NVL(SUM(T.IMPOSTO_CREDITADO), 0) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA T"
        "  JOIN ZELTA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(I.RETENCAO_FONTE, 0) = 1"
        "   AND ((NVL(I.GERA_TITULO_PAGAR, 0) = 1 AND NVL(I.CONSIDERA_VALOR_FINANCEIRO, 0) = 1)"
        "        OR NVL(I.GERA_TITULO_PAGAR, 0) = 0)",
        n);
    const double titulos =
        Valor(db,
              "SELECT NVL((SELECT SUM(T.VALOR) FROM ZELTA_FIN.TITULO_PAGAR T"
              "             WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N"
              "               AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL AND NOT EXISTS"
              "               (SELECT 1 FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
              "                 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :N"
              "                   AND V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)), 0)"
              "     + NVL((SELECT SUM(V.VALOR_PAGO) FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
              "             WHERE V.SEQUENCIAL_NOTA_ENTRADA = :N), 0) FROM DUAL",
              n);
    if (std::fabs(titulos - (total - retido)) > 0.005)
      quebras.push_back(nome + ": payables " + Dinheiro(titulos) + ", total " + Dinheiro(total) +
                        " less withheld " + Dinheiro(retido));
    // Worked out here again rather than through the window's totals, so a fault there shows.
    const bool custo =
        Valor(db,
              "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA N, ZELTA.CONFIG_ZELTA Z"
              " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND Z.DATA_SISTEMA_CUSTO_NE IS NOT NULL"
              "   AND TRUNC(N.DATA_ENTRADA) >= TRUNC(Z.DATA_SISTEMA_CUSTO_NE)",
              n) > 0;
    const double linhas = Valor(db,
                                "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO"
                                " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                n);
    if (custo || linhas > 0) {
      const double distribuido = Valor(db,
                                       "SELECT NVL(SUM(VALOR), 0) FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO"
                                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                       n);
      double base = total;
      const bool transferencia =
          Valor(db,
                "SELECT NVL(C.NOTA_TRANSFERENCIA_ICMS, 0) FROM ZELTA_MAT.NOTA_ENTRADA N"
                "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
                "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
                " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
                n) == 1;
      if (std::fabs(total) < 0.005 && transferencia)
        base = Valor(db,
                     "SELECT NVL(SUM(IMPOSTO_CREDITADO), 0) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_TIPO_IMPOSTO = 1"
                     "   AND NVL(CODIGO_TIPO_TRIBUTACAO, 0) <> 2 AND IMPOSTO_CREDITADO > 0",
                     n);
      if (std::fabs(distribuido - base) > 0.005)
        quebras.push_back(nome + ": distribution " + Dinheiro(distribuido) + ", value " +
                          Dinheiro(base));
    }
  }
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT N.CODIGO_EMPRESA, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA, COUNT(*) VEZES"
      "  FROM ZELTA_MAT.NOTA_ENTRADA N"
      "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
      "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
      " WHERE (NVL(C.IMPRIME_NOTA, 0) = 1 OR NVL(C.IMPRIME_NOTA_DEVOLUCAO, 0) = 1)"
      "   AND N.NOTA_ENTRADA > 0"
      " GROUP BY N.CODIGO_EMPRESA, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA HAVING COUNT(*) > 1");
  q.Open();
  for (; !q.Eof(); q.Next())
    quebras.push_back("company " + q.FieldByName("CODIGO_EMPRESA")->AsString() + ", species " +
                      q.FieldByName("ESPECIE")->AsString() + ", series " +
                      q.FieldByName("SERIE")->AsString() + ": number " +
                      q.FieldByName("NOTA_ENTRADA")->AsString() + " on " +
                      q.FieldByName("VEZES")->AsString() + " own inbound notes");
  // A key stands for one document of the issuer: booked twice, its goods and payables count twice.
  data::TQuery chaves(&db);
  chaves.SetSQLText(
      "SELECT CODIGO_EMPRESA, CHAVE_ACESSO_NFE, COUNT(*) VEZES FROM ZELTA_MAT.NOTA_ENTRADA"
      " WHERE LENGTH(TRIM(CHAVE_ACESSO_NFE)) > 0"
      " GROUP BY CODIGO_EMPRESA, CHAVE_ACESSO_NFE HAVING COUNT(*) > 1");
  chaves.Open();
  for (; !chaves.Eof(); chaves.Next())
    quebras.push_back("company " + chaves.FieldByName("CODIGO_EMPRESA")->AsString() +
                      ": access key " + chaves.FieldByName("CHAVE_ACESSO_NFE")->AsString() +
                      " on " + chaves.FieldByName("VEZES")->AsString() + " inbound notes");
  return quebras;
}

void VerificaInvariantesEntrada(data::TDatabase& db, const std::vector<std::int64_t>& notas) {
  for (const std::string& q : QuebrasInvariantesEntrada(db, notas)) ADD_FAILURE() << q;
}

}  // namespace estrada
