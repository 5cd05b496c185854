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
#include <cmath>
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

// A date argument as a date, however the caller's statement handed it over (a day number).
rtl::Variant Data(const rtl::Variant& v) {
  return v.IsNull() ? v : rtl::Variant(v.AsDateTime());
}

double Centavos(double v) {
  return std::round(v * 100) / 100;
}

// Payments up to the date (all of them without a date).
double Liquidado(data::TDatabase& db, const rtl::Variant& titulo, const rtl::Variant& data) {
  return Numero(Scalar(db,
                       "SELECT NVL(SUM(VALOR), 0) FROM ZELTA_FIN.PAGAMENTO_TITULO"
                       " WHERE SEQUENCIAL_TITULO_PAGAR = :T"
                       "   AND (:D IS NULL OR DATA_PAGAMENTO < TRUNC(:D) + 1)",
                       {{"T", titulo}, {"D", Data(data)}}));
}

// What was paid of the title up to :D, as a statement's expression over the title T.
constexpr const char* kPago =
    "(SELECT NVL(SUM(P.VALOR), 0) FROM ZELTA_FIN.PAGAMENTO_TITULO P"
    " WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    " AND (:D IS NULL OR P.DATA_PAGAMENTO < TRUNC(:D) + 1))";

// The open value: the value less the abatement and the payments, never below 0; 0 once settled.
std::string Aberto() {
  return std::string("CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 0 ELSE GREATEST(0, ROUND(NVL(T.VALOR, 0)"
                     " - NVL(T.ABATIMENTO, 0) - ") +
         kPago + ", 2)) END";
}

rtl::Variant ValorAberto(data::StoredCall& c) {
  static const std::string sql =
      "SELECT " + Aberto() + " FROM ZELTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :T";
  return Scalar(c.Database(), sql,
                {{"T", c.Arg(0)}, {"D", Data(c.Count() > 1 ? c.Arg(1) : rtl::Variant())}});
}

// One expression, so that the function costs one small statement per title.
rtl::Variant ValorAtualizado(data::StoredCall& c) {
  static const std::string sql =
      "SELECT CASE WHEN A.ABERTO <= 0 THEN 0 ELSE GREATEST(0, ROUND(A.ABERTO + A.DESPESAS"
      " + CASE WHEN :DIA > A.VENCIMENTO THEN A.MULTA + A.MORA * (:DIA - A.VENCIMENTO) ELSE 0 END"
      " - CASE WHEN A.DESCONTO <> 0 AND :DIA <= A.DATA_DESCONTO"
      " THEN DECODE(A.TIPO_DESCONTO, 'P', A.VALOR * A.DESCONTO / 100, A.DESCONTO) ELSE 0 END, 2))"
      " END FROM (SELECT " +
      Aberto() +
      " ABERTO, NVL(T.DESPESAS, 0) DESPESAS, NVL(T.MULTA, 0) MULTA, NVL(T.MORA_DIARIA, 0) MORA,"
      " NVL(T.DESCONTO, 0) DESCONTO, NVL(T.VALOR, 0) VALOR, T.TIPO_DESCONTO,"
      " TRUNC(T.DATA_VENCIMENTO) VENCIMENTO, TRUNC(T.DATA_DESCONTO) DATA_DESCONTO"
      " FROM ZELTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :T) A";
  const rtl::Variant data = Data(c.Count() > 1 ? c.Arg(1) : rtl::Variant());
  const rtl::Variant dia = data.IsNull() ? data : rtl::Variant(rtl::DateOf(data.AsDateTime()));
  return Scalar(c.Database(), sql, {{"T", c.Arg(0)}, {"D", data}, {"DIA", dia}});
}

}  // namespace

void RegisterPayableStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", [](data::StoredCall& c) {
    return rtl::Variant(Centavos(Liquidado(c.Database(), c.Arg(0), c.Count() > 1 ? c.Arg(1)
                                                                                 : rtl::Variant())));
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", ValorAberto);
  reg.Register("ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", ValorAtualizado);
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
