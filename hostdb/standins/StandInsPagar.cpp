// Stand-ins of the payable-title functions the payables list reads:
//   ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(titulo, data[, indice])
//       what was paid of the title up to the date (its payments, PAGAMENTO_TITULO); the index
//       is accepted and not converted: payments are kept in the title's own currency
//   ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(titulo, data)
//       the value less the abatement and what was paid, never below 0; 0 for a settled title
//   ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(titulo, data)
//       the open value plus expenses; after the due date plus the fine and the daily interest
//       (amounts) for each day late; up to the discount date less the discount (a percentage
//       of the value for TIPO_DESCONTO 'P'); rounded to cents, never below 0
//   ZELTA_FIN.DESCRICAO_TITULO(titulo)
//       the party the title is paid to: the payee's legal name, else the supplier's, else the
//       client's; null for a title not written yet
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

// What was paid of the title T up to :DATA (all of it without a date).
constexpr const char* kPago =
    "(SELECT NVL(SUM(P.VALOR), 0) FROM ZELTA_FIN.PAGAMENTO_TITULO P"
    " WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    " AND (:DATA IS NULL OR P.DATA_PAGAMENTO < TRUNC(:DATA) + 1))";

// The open value: the value less the abatement and the payments, never below 0; 0 once settled.
std::string Aberto() {
  return std::string(
             "CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 0 ELSE GREATEST(0, ROUND(NVL(T.VALOR, 0)"
             " - NVL(T.ABATIMENTO, 0) - ") +
         kPago + ", 2)) END";
}

}  // namespace

std::vector<SqlStandIn> PayableSqlStandIns() {
  // The key as a range of one value, so that the engine reads the values from the index that
  // holds them with the key (IX_TITULO_PAGAR_VALORES) instead of the key's index and the row.
  const std::string titulo =
      " FROM ZELTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR BETWEEN :TITULO AND :TITULO";
  return {
      {"ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO",
       {{"TITULO NUMBER", "DATA DATE", "INDICE NUMBER"},
        1,
        "NUMBER",
        "SELECT ROUND(NVL(SUM(P.VALOR), 0), 2) FROM ZELTA_FIN.PAGAMENTO_TITULO P"
        " WHERE P.SEQUENCIAL_TITULO_PAGAR = :TITULO"
        " AND (:DATA IS NULL OR P.DATA_PAGAMENTO < TRUNC(:DATA) + 1)"}},
      {"ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO",
       {{"TITULO NUMBER", "DATA DATE"}, 1, "NUMBER", "SELECT " + Aberto() + titulo}},
      // The fine and the interest from the day after the due date, the discount up to its day.
      // The open value is read twice: NO_MERGE keeps it worked out once, payments and all.
      {"ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO",
       {{"TITULO NUMBER", "DATA DATE"},
        1,
        "NUMBER",
        "SELECT CASE WHEN A.ABERTO <= 0 THEN 0 ELSE GREATEST(0, ROUND(A.ABERTO + A.DESPESAS"
        " + CASE WHEN A.DIA > A.VENCIMENTO THEN A.MULTA + A.MORA * (A.DIA - A.VENCIMENTO)"
        " ELSE 0 END"
        " - CASE WHEN A.DESCONTO <> 0 AND A.DIA <= A.DATA_DESCONTO"
        " THEN DECODE(A.TIPO_DESCONTO, 'P', A.VALOR * A.DESCONTO / 100, A.DESCONTO) ELSE 0 END,"
        " 2)) END FROM (SELECT /*+ NO_MERGE */ " +
            Aberto() +
            " ABERTO, NVL(T.DESPESAS, 0) DESPESAS, NVL(T.MULTA, 0) MULTA,"
            " NVL(T.MORA_DIARIA, 0) MORA, NVL(T.DESCONTO, 0) DESCONTO, NVL(T.VALOR, 0) VALOR,"
            " T.TIPO_DESCONTO, TRUNC(T.DATA_VENCIMENTO) VENCIMENTO,"
            " TRUNC(T.DATA_DESCONTO) DATA_DESCONTO, TRUNC(:DATA) DIA" +
            titulo + ") A"}},
  };
}

void RegisterPayableStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  RegisterSqlStandIns(db, PayableSqlStandIns());
  reg.Register("ZELTA_FIN.DESCRICAO_TITULO", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT NVL(FAV.RAZAO_SOCIAL, NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL))"
                  "  FROM ZELTA_FIN.TITULO_PAGAR T, ZELTA_MAT.FORNECEDOR FAV,"
                  "       ZELTA_MAT.FORNECEDOR F, ZELTA_FIN.CLIENTE C"
                  " WHERE FAV.CODIGO_FORNECEDOR(+) = T.CODIGO_FAVORECIDO"
                  "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR"
                  "   AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE"
                  "   AND T.SEQUENCIAL_TITULO_PAGAR = :T",
                  {{"T", c.Arg(0)}});
  });
}

}  // namespace hostdb
