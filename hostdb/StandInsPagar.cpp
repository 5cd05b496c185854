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
#include <algorithm>
#include <cmath>
#include <string>

#include "hostdb/Sql.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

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

struct Aberto {
  bool existe = false;
  double aberto = 0;
  double valor = 0;
  double despesas = 0, multa = 0, mora = 0, desconto = 0;
  std::string tipoDesconto;
  rtl::Variant vencimento, dataDesconto;
};

Aberto LeAberto(data::TDatabase& db, const rtl::Variant& titulo, const rtl::Variant& data) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT T.VALOR, T.ABATIMENTO, T.DATA_BAIXA, T.DESPESAS, T.MULTA, T.MORA_DIARIA,"
      " T.DESCONTO, T.TIPO_DESCONTO, T.DATA_VENCIMENTO, T.DATA_DESCONTO,"
      " (SELECT NVL(SUM(P.VALOR), 0) FROM ZELTA_FIN.PAGAMENTO_TITULO P"
      "   WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
      "     AND (:D IS NULL OR P.DATA_PAGAMENTO < TRUNC(:D) + 1)) PAGO"
      " FROM ZELTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :T");
  q.ParamByName("T")->SetValue(titulo);
  q.ParamByName("D")->SetValue(Data(data));
  q.Open();
  Aberto a;
  if (q.IsEmpty()) return a;
  a.existe = true;
  a.valor = Numero(q.FieldByName("VALOR")->Value());
  if (q.FieldByName("DATA_BAIXA")->IsNull())
    a.aberto = std::max(0.0, Centavos(a.valor - Numero(q.FieldByName("ABATIMENTO")->Value()) -
                                      Numero(q.FieldByName("PAGO")->Value())));
  a.despesas = Numero(q.FieldByName("DESPESAS")->Value());
  a.multa = Numero(q.FieldByName("MULTA")->Value());
  a.mora = Numero(q.FieldByName("MORA_DIARIA")->Value());
  a.desconto = Numero(q.FieldByName("DESCONTO")->Value());
  a.tipoDesconto = q.FieldByName("TIPO_DESCONTO")->AsString();
  a.vencimento = q.FieldByName("DATA_VENCIMENTO")->Value();
  a.dataDesconto = q.FieldByName("DATA_DESCONTO")->Value();
  return a;
}

rtl::Variant ValorAtualizado(data::StoredCall& c) {
  Aberto a = LeAberto(c.Database(), c.Arg(0), c.Arg(1));
  if (!a.existe) return rtl::Variant();
  if (a.aberto <= 0) return rtl::Variant(0.0);
  double v = a.aberto + a.despesas;
  const double dia = c.Arg(1).IsNull() ? 0 : std::floor(c.Arg(1).AsFloat());
  if (!a.vencimento.IsNull() && dia > std::floor(a.vencimento.AsFloat()))
    v += a.multa + a.mora * (dia - std::floor(a.vencimento.AsFloat()));
  if (a.desconto != 0 && !a.dataDesconto.IsNull() && dia > 0 &&
      dia <= std::floor(a.dataDesconto.AsFloat()))
    v -= a.tipoDesconto == "P" ? a.valor * a.desconto / 100 : a.desconto;
  return rtl::Variant(std::max(0.0, Centavos(v)));
}

}  // namespace

void RegisterPayableStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", [](data::StoredCall& c) {
    return rtl::Variant(Centavos(Liquidado(c.Database(), c.Arg(0), c.Count() > 1 ? c.Arg(1)
                                                                                 : rtl::Variant())));
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", [](data::StoredCall& c) {
    Aberto a = LeAberto(c.Database(), c.Arg(0), c.Count() > 1 ? c.Arg(1) : rtl::Variant());
    return a.existe ? rtl::Variant(a.aberto) : rtl::Variant();
  });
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
