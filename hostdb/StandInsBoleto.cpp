// Stand-ins of the routines the slip service calls:
//   ZELTA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(titulo)
//       gives the title its bank number ("nosso número") when it has none: the next number of
//       its bank (TIPO_NUMERACAO_BOLETO 'B') or of its account (the title's own, else the
//       bank's default), written back to the counter and to NUMERO_TITULO_BANCO; a title
//       without bank or account raises ORA-20001
//   ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(titulo, data)
//       the title's value less what was received
//   ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(titulo, data)
//       the open value; after the due date plus the fine (MULTA %) and the daily interest
//       (MORA_DIARIA % a day) for each day late, rounded to cents
//   ZELTA_FIN.PARCELA(titulo)
//       the title's instalment as three digits: its PARCELA, else its place among the titles
//       of its invoice
//   ZELTA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(banco, codigo)
//       the payee code with its last character (the check digit) after a "-"
#include <cmath>
#include <cstdio>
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

void GeraNossoNumero(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant titulo = c.Arg(0);
  // The title and its counter under their row locks until the caller commits: two clerks
  // printing at once never share a number, nor number one title twice.
  Scalar(db,
         "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER"
         " WHERE SEQUENCIAL_TITULO_RECEBER = :T FOR UPDATE",
         {{"T", titulo}});
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT TR.NUMERO_TITULO_BANCO, TR.CODIGO_BANCO, B.TIPO_NUMERACAO_BOLETO,"
      " NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE) CONTA"
      " FROM ZELTA_FIN.TITULO_RECEBER TR, ZELTA_FIN.BANCO B"
      " WHERE B.CODIGO_BANCO(+) = TR.CODIGO_BANCO AND TR.SEQUENCIAL_TITULO_RECEBER = :T");
  q.ParamByName("T")->SetValue(titulo);
  q.Open();
  if (q.Eof()) data::RaiseApplicationError(20001, "Título " + titulo.AsString() + " não existe.");
  if (!q.FieldByName("NUMERO_TITULO_BANCO")->IsNull() &&
      !q.FieldByName("NUMERO_TITULO_BANCO")->AsString().empty())
    return;
  if (q.FieldByName("CODIGO_BANCO")->IsNull())
    data::RaiseApplicationError(20001, "Título sem banco: não há nosso número a gerar.");
  rtl::Variant proximo;
  if (q.FieldByName("TIPO_NUMERACAO_BOLETO")->AsString() == "B") {
    const rtl::Variant banco = q.FieldByName("CODIGO_BANCO")->Value();
    proximo = rtl::Variant(
        Numero(Scalar(
            db, "SELECT NUMERO_BOLETO FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = :B FOR UPDATE",
            {{"B", banco}})) +
        1);
    Exec(db, "UPDATE ZELTA_FIN.BANCO SET NUMERO_BOLETO = :N WHERE CODIGO_BANCO = :B",
         {{"N", proximo}, {"B", banco}});
  } else {
    const rtl::Variant conta = q.FieldByName("CONTA")->Value();
    if (conta.IsNull())
      data::RaiseApplicationError(20001, "Título sem conta corrente: não há nosso número a gerar.");
    proximo = rtl::Variant(Numero(Scalar(db,
                                         "SELECT NUMERO_BOLETO FROM ZELTA_FIN.CONTA_CORRENTE"
                                         " WHERE SEQUENCIAL_CONTA_CORRENTE = :C FOR UPDATE",
                                         {{"C", conta}})) +
                           1);
    Exec(db,
         "UPDATE ZELTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = :N"
         " WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
         {{"N", proximo}, {"C", conta}});
  }
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.0f", proximo.AsFloat());
  Exec(db,
       "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :N"
       " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"N", std::string(texto)}, {"T", titulo}});
}

double ValorAberto(data::TDatabase& db, const rtl::Variant& titulo) {
  return Numero(Scalar(db,
                       "SELECT NVL(VALOR, 0) - NVL(VALOR_RECEBIDO, 0) FROM ZELTA_FIN.TITULO_RECEBER"
                       " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                       {{"T", titulo}}));
}

rtl::Variant ValorAtualizado(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT DATA_VENCIMENTO, NVL(MULTA, 0) MULTA, NVL(MORA_DIARIA, 0) MORA,"
      " NVL(VALOR, 0) - NVL(VALOR_RECEBIDO, 0) ABERTO"
      " FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T");
  q.ParamByName("T")->SetValue(c.Arg(0));
  q.Open();
  if (q.Eof()) return rtl::Variant();
  double aberto = q.FieldByName("ABERTO")->AsFloat();
  const double vencimento = std::floor(q.FieldByName("DATA_VENCIMENTO")->AsFloat());
  const double data = c.Arg(1).IsNull() ? vencimento : std::floor(c.Arg(1).AsFloat());
  if (data > vencimento) {
    const double dias = data - vencimento;
    aberto += aberto * q.FieldByName("MULTA")->AsFloat() / 100 +
              aberto * q.FieldByName("MORA")->AsFloat() / 100 * dias;
  }
  return rtl::Variant(std::round(aberto * 100) / 100);
}

rtl::Variant Parcela(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  rtl::Variant parcela = Scalar(
      db, "SELECT PARCELA FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
      {{"T", c.Arg(0)}});
  if (parcela.IsNull())
    parcela = Scalar(db,
                     "SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                     " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER O"
                     " WHERE R.SEQUENCIAL_TITULO_RECEBER = :T"
                     " AND O.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
                     " AND O.SEQUENCIAL_TITULO_RECEBER <= R.SEQUENCIAL_TITULO_RECEBER",
                     {{"T", c.Arg(0)}});
  long long n = parcela.IsNull() ? 1 : parcela.AsInteger();
  if (n < 1) n = 1;
  char texto[32];
  std::snprintf(texto, sizeof texto, "%03lld", n);
  return rtl::Variant(std::string(texto));
}

}  // namespace

void RegisterSlipStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO", [](data::StoredCall& c) {
    GeraNossoNumero(c);
    return rtl::Variant();
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO", [](data::StoredCall& c) {
    return rtl::Variant(ValorAberto(c.Database(), c.Arg(0)));
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO", ValorAtualizado);
  reg.Register("ZELTA_FIN.PARCELA", Parcela);
  reg.Register("ZELTA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE", [](data::StoredCall& c) {
    const std::string codigo = c.Arg(1).IsNull() ? std::string() : c.Arg(1).AsString();
    if (codigo.size() < 2) return rtl::Variant(codigo);
    return rtl::Variant(codigo.substr(0, codigo.size() - 1) + "-" +
                        codigo.substr(codigo.size() - 1));
  });
}

}  // namespace hostdb
