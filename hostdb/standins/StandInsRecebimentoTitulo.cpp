// Stand-ins of what the receipt window of receivable titles calls:
//   ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(titulo, data)
//       after the due date, the fine (MULTA %) on the open value, rounded to cents; else 0
//   ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(titulo, data)
//       after the due date, the daily interest (MORA_DIARIA %) on the open value for each day
//       late, rounded to cents; else 0
//   ZELTA_FIN.PKG_TITULO_RECEBER.DIAS_ATRASO(titulo, data)
//       the days from the due date to the date, 0 when not late
//   ZELTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(tipo)
//       1 when the kind has no rows in TIPO_BAIXA_USUARIO or one for the session user, else 0
//   ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA(titulo)
//       what the host's triggers do when receipt rows of a title appear or go: VALOR_RECEBIDO
//       becomes the gross sum of its receipts (invoice, bank and cheque), and the title is
//       settled (DATA_BAIXA, CODIGO_TIPO_BAIXA, USUARIO_BAIXA of its latest receipt) while
//       nothing stays open, reopened otherwise
#include <cmath>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

struct Atraso {
  double aberto = 0, multa = 0, mora = 0, dias = 0;
};

Atraso LeAtraso(data::StoredCall& c) {
  data::TQuery q(&c.Database());
  q.SetSQLText(
      "SELECT DATA_VENCIMENTO, NVL(MULTA, 0) MULTA, NVL(MORA_DIARIA, 0) MORA,"
      " NVL(VALOR, 0) - NVL(VALOR_RECEBIDO, 0) ABERTO"
      " FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T");
  q.ParamByName("T")->SetValue(c.Arg(0));
  q.Open();
  Atraso a;
  if (q.Eof() || q.FieldByName("DATA_VENCIMENTO")->IsNull() || c.Arg(1).IsNull()) return a;
  a.aberto = q.FieldByName("ABERTO")->AsFloat();
  a.multa = q.FieldByName("MULTA")->AsFloat();
  a.mora = q.FieldByName("MORA")->AsFloat();
  const double dias = std::floor(c.Arg(1).AsFloat()) -
                      std::floor(q.FieldByName("DATA_VENCIMENTO")->AsFloat());
  a.dias = dias > 0 ? dias : 0;
  return a;
}

double Centavos(double v) {
  return std::round(v * 100) / 100;
}

rtl::Variant Liquida(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant titulo = c.Arg(0);
  const char* recebimentos =
      "(SELECT VALOR_BRUTO, DATA, CODIGO_TIPO_BAIXA, USUARIO FROM ZELTA_FIN.RECEBIMENTO_FATURA"
      "  WHERE SEQUENCIAL_TITULO_RECEBER = :T"
      " UNION ALL SELECT VALOR_BRUTO, DATA, CODIGO_TIPO_BAIXA, USUARIO"
      "  FROM ZELTA_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :T"
      " UNION ALL SELECT VALOR_BRUTO, DATA, CODIGO_TIPO_BAIXA, USUARIO"
      "  FROM ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_TITULO_RECEBER = :T) R";
  const rtl::Variant soma = Scalar(
      db, std::string("SELECT NVL(SUM(R.VALOR_BRUTO), 0) FROM ") + recebimentos, {{"T", titulo}});
  Exec(db,
       "UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = :S"
       " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"S", soma}, {"T", titulo}});
  data::TQuery q(&db);
  q.SetSQLText(std::string("SELECT R.DATA, R.CODIGO_TIPO_BAIXA, R.USUARIO FROM ") + recebimentos +
               " ORDER BY R.DATA DESC");
  q.ParamByName("T")->SetValue(titulo);
  q.Open();
  const double aberto =
      Scalar(db,
             "SELECT NVL(VALOR, 0) - NVL(VALOR_RECEBIDO, 0) FROM ZELTA_FIN.TITULO_RECEBER"
             " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
             {{"T", titulo}})
          .AsFloat();
  if (!q.Eof() && aberto < 0.005)
    Exec(db,
         "UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_BAIXA = :D, CODIGO_TIPO_BAIXA = :K,"
         " USUARIO_BAIXA = :U WHERE SEQUENCIAL_TITULO_RECEBER = :T",
         {{"D", q.FieldByName("DATA")->Value()},
          {"K", q.FieldByName("CODIGO_TIPO_BAIXA")->Value()},
          {"U", q.FieldByName("USUARIO")->Value()},
          {"T", titulo}});
  else
    Exec(db,
         "UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL, CODIGO_TIPO_BAIXA = NULL,"
         " USUARIO_BAIXA = NULL WHERE SEQUENCIAL_TITULO_RECEBER = :T",
         {{"T", titulo}});
  return rtl::Variant();
}

}  // namespace

void RegisterReceiptStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA", [](data::StoredCall& c) {
    const Atraso a = LeAtraso(c);
    return rtl::Variant(a.dias > 0 ? Centavos(a.aberto * a.multa / 100) : 0.0);
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_MORA", [](data::StoredCall& c) {
    const Atraso a = LeAtraso(c);
    return rtl::Variant(Centavos(a.aberto * a.mora / 100 * a.dias));
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.DIAS_ATRASO", [](data::StoredCall& c) {
    return rtl::Variant(static_cast<long long>(LeAtraso(c).dias));
  });
  reg.Register("ZELTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO", [](data::StoredCall& c) {
    data::TDatabase& db = c.Database();
    const bool aberto = Scalar(db,
                               "SELECT COUNT(*) FROM ZELTA_FIN.TIPO_BAIXA_USUARIO"
                               " WHERE CODIGO_TIPO_BAIXA = :K",
                               {{"K", c.Arg(0)}})
                            .AsInteger() == 0;
    if (aberto) return rtl::Variant(1LL);
    return rtl::Variant(static_cast<long long>(
        Scalar(db,
               "SELECT COUNT(*) FROM ZELTA_FIN.TIPO_BAIXA_USUARIO"
               " WHERE CODIGO_TIPO_BAIXA = :K AND USERNAME = :U",
               {{"K", c.Arg(0)}, {"U", db.UserName()}})
                    .AsInteger() > 0
            ? 1
            : 0));
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA", Liquida);
}

}  // namespace hostdb
