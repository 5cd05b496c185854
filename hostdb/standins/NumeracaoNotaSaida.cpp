#include "hostdb/standins/NumeracaoNotaSaida.h"

#include <algorithm>
#include <iterator>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

std::int64_t Inteiro(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsInteger();
}

// The company's number row under its lock, created at the company's highest invoice when it
// has none. Two workstations creating it at once: the one refused waits for the other's lock.
std::int64_t TravaEmpresa(data::TDatabase& db, const rtl::Variant& empresa) {
  for (bool criou = false;;) {
    rtl::Variant atual = Scalar(db,
                                "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                                " WHERE CODIGO_EMPRESA = :E FOR UPDATE",
                                {{"E", empresa}});
    if (!atual.IsNull()) return atual.AsInteger();
    if (criou)
      data::RaiseApplicationError(20001, "Não foi possível criar a numeração de notas da empresa.");
    try {
      Exec(db,
           "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA)"
           " SELECT :E, NVL(MAX(NOTA_SAIDA), 0) FROM ZELTA_MAT.NOTA_SAIDA"
           " WHERE CODIGO_EMPRESA = :E",
           {{"E", empresa}});
    } catch (const data::EDatabaseError& e) {
      if (e.ErrorCode() != 1) throw;
    }
    criou = true;
  }
}

// Species and series of the company's sales parameters where the caller gives none.
void CompletaEspecieSerie(data::TDatabase& db, const rtl::Variant& empresa, rtl::Variant& especie,
                          rtl::Variant& serie) {
  if (!especie.IsNull() && !serie.IsNull()) return;
  data::TQuery p(&db);
  p.SetSQLText(
      "SELECT NVL(ESPECIE, 'NFE') ESPECIE, NVL(SERIE, '1') SERIE FROM ZELTA_VEN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :E");
  p.ParamByName("E")->SetValue(empresa);
  p.Open();
  if (especie.IsNull())
    especie = p.IsEmpty() ? rtl::Variant(std::string("NFE")) : p.FieldByName("ESPECIE")->Value();
  if (serie.IsNull())
    serie = p.IsEmpty() ? rtl::Variant(std::string("1")) : p.FieldByName("SERIE")->Value();
}

// The counter a species draws from: NF and NFE are one model (55) and, in one series, one row
// of numbers.
rtl::Variant EspecieContador(const rtl::Variant& especie) {
  if (!especie.IsNull() && especie.AsString() == "NF") return rtl::Variant(std::string("NFE"));
  return especie;
}

// The highest number an invoice of the counter already has, however it got there: a number
// so held is never handed out. The inbound notes the company numbered itself count as its
// invoices.
std::int64_t MaiorNumeroUsado(data::TDatabase& db, const rtl::Variant& empresa,
                              const rtl::Variant& especie, const rtl::Variant& serie) {
  const rtl::Variant maior = Scalar(db,
                                    "SELECT MAX(NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
                                    " WHERE CODIGO_EMPRESA = :E AND SERIE = :SERIE"
                                    " AND DECODE(ESPECIE, 'NF', 'NFE', ESPECIE) = :ESPECIE",
                                    {{"E", empresa}, {"ESPECIE", especie}, {"SERIE", serie}});
  const rtl::Variant maiorEntrada =
      Scalar(db,
             "SELECT MAX(NOTA_ENTRADA) FROM ZELTA_MAT.NOTA_ENTRADA"
             " WHERE CODIGO_EMPRESA = :E AND ORIGEM = 'D' AND SERIE = :SERIE"
             " AND DECODE(UPPER(ESPECIE), 'NF', 'NFE', UPPER(ESPECIE)) = UPPER(:ESPECIE)",
             {{"E", empresa}, {"ESPECIE", especie}, {"SERIE", serie}});
  return std::max(Inteiro(maior), Inteiro(maiorEntrada));
}

}  // namespace

std::int64_t ProximoNumeroNotaSaida(data::TDatabase& db, const rtl::Variant& empresa,
                                    const rtl::Variant& especieDada,
                                    const rtl::Variant& serieDada) {
  if (empresa.IsNull())
    data::RaiseApplicationError(20001, "A nota de saída não tem empresa para ser numerada.");
  rtl::Variant especie = especieDada, serie = serieDada;
  CompletaEspecieSerie(db, empresa, especie, serie);
  especie = EspecieContador(especie);
  std::int64_t numero = 0;
  data::EmPasso(db, [&] {
    // Every numbering of the company waits here, whatever its species and series.
    const std::int64_t empresaAtual = TravaEmpresa(db, empresa);
    rtl::Variant contador = Scalar(db,
                                   "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE"
                                   " WHERE CODIGO_EMPRESA = :E AND ESPECIE = :ESPECIE"
                                   " AND SERIE = :SERIE FOR UPDATE",
                                   {{"E", empresa}, {"ESPECIE", especie}, {"SERIE", serie}});
    numero = std::max(Inteiro(contador), MaiorNumeroUsado(db, empresa, especie, serie)) + 1;
    if (contador.IsNull())
      Exec(db,
           "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE (CODIGO_EMPRESA, ESPECIE, SERIE,"
           " SEQUENCIA_NOTA) VALUES (:E, :ESPECIE, :SERIE, :N)",
           {{"E", empresa}, {"ESPECIE", especie}, {"SERIE", serie}, {"N", numero}});
    else
      Exec(db,
           "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE SET SEQUENCIA_NOTA = :N"
           " WHERE CODIGO_EMPRESA = :E AND ESPECIE = :ESPECIE AND SERIE = :SERIE",
           {{"E", empresa}, {"ESPECIE", especie}, {"SERIE", serie}, {"N", numero}});
    if (numero > empresaAtual)
      Exec(db,
           "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :N"
           " WHERE CODIGO_EMPRESA = :E",
           {{"E", empresa}, {"N", numero}});
  });
  return numero;
}

std::int64_t NumeroSeguinteNotaSaida(data::TDatabase& db, const rtl::Variant& empresa,
                                     const rtl::Variant& especieDada,
                                     const rtl::Variant& serieDada) {
  if (empresa.IsNull()) return 0;
  rtl::Variant especie = especieDada, serie = serieDada;
  CompletaEspecieSerie(db, empresa, especie, serie);
  especie = EspecieContador(especie);
  const rtl::Variant contador =
      Scalar(db,
             "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE"
             " WHERE CODIGO_EMPRESA = :E AND ESPECIE = :ESPECIE"
             " AND SERIE = :SERIE",
             {{"E", empresa}, {"ESPECIE", especie}, {"SERIE", serie}});
  return std::max(Inteiro(contador), MaiorNumeroUsado(db, empresa, especie, serie)) + 1;
}

void AcertaNumeracaoEmpresas(data::TDatabase& db) {
  // A company whose invoices have no number row gets one, so that its printed forms number on.
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA)"
       " SELECT N.CODIGO_EMPRESA, MAX(N.NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N"
       " WHERE N.CODIGO_EMPRESA IS NOT NULL AND N.NOTA_SAIDA > 0 AND NOT EXISTS"
       " (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA S WHERE S.CODIGO_EMPRESA = N.CODIGO_EMPRESA)"
       " GROUP BY N.CODIGO_EMPRESA");
  Exec(db, kNumeracaoAcimaDasNotas);
  // The NF counters of a series join the NFE one: one model, one row of numbers.
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE (CODIGO_EMPRESA, ESPECIE, SERIE,"
       " SEQUENCIA_NOTA) SELECT S.CODIGO_EMPRESA, 'NFE', S.SERIE, S.SEQUENCIA_NOTA"
       " FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE S WHERE S.ESPECIE = 'NF' AND NOT EXISTS"
       " (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE E WHERE E.CODIGO_EMPRESA ="
       " S.CODIGO_EMPRESA AND E.ESPECIE = 'NFE' AND E.SERIE = S.SERIE)");
  Exec(db,
       "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE E SET SEQUENCIA_NOTA = (SELECT"
       " MAX(S.SEQUENCIA_NOTA) FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE S"
       " WHERE S.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND S.SERIE = E.SERIE"
       " AND S.ESPECIE IN ('NF', 'NFE')) WHERE E.ESPECIE = 'NFE'");
  Exec(db, "DELETE FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE WHERE ESPECIE = 'NF'");
  // Every series the company's invoices and own inbound notes use has its counter, at their
  // highest number.
  const std::string numeros =
      "(SELECT N.CODIGO_EMPRESA, DECODE(N.ESPECIE, 'NF', 'NFE', N.ESPECIE) ESPECIE, N.SERIE,"
      "        N.NOTA_SAIDA NUMERO FROM ZELTA_MAT.NOTA_SAIDA N"
      "  WHERE N.NOTA_SAIDA > 0 AND N.CODIGO_EMPRESA IS NOT NULL AND N.ESPECIE IS NOT NULL"
      "    AND N.SERIE IS NOT NULL"
      " UNION ALL"
      " SELECT E.CODIGO_EMPRESA, DECODE(UPPER(E.ESPECIE), 'NF', 'NFE', UPPER(E.ESPECIE)),"
      "        E.SERIE, E.NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA E"
      "  WHERE E.ORIGEM = 'D' AND E.NOTA_ENTRADA > 0 AND E.CODIGO_EMPRESA IS NOT NULL"
      "    AND E.ESPECIE IS NOT NULL AND E.SERIE IS NOT NULL)";
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE (CODIGO_EMPRESA, ESPECIE, SERIE,"
       " SEQUENCIA_NOTA) SELECT U.CODIGO_EMPRESA, U.ESPECIE, U.SERIE, MAX(U.NUMERO) FROM " +
           numeros +
           " U WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE S"
           " WHERE S.CODIGO_EMPRESA = U.CODIGO_EMPRESA AND S.ESPECIE = U.ESPECIE"
           " AND S.SERIE = U.SERIE) GROUP BY U.CODIGO_EMPRESA, U.ESPECIE, U.SERIE");
  // A series counter below a note of its own would hand that note's number out again.
  Exec(db,
       "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE S SET SEQUENCIA_NOTA = (SELECT"
       " MAX(U.NUMERO) FROM " +
           numeros +
           " U WHERE U.CODIGO_EMPRESA = S.CODIGO_EMPRESA AND U.SERIE = S.SERIE"
           " AND U.ESPECIE = S.ESPECIE)"
           " WHERE S.SEQUENCIA_NOTA < (SELECT MAX(U.NUMERO) FROM " +
           numeros +
           " U WHERE U.CODIGO_EMPRESA = S.CODIGO_EMPRESA AND U.SERIE = S.SERIE"
           " AND U.ESPECIE = S.ESPECIE)");
}

namespace {

void ConfereTipo(const rtl::Variant& tipo) {
  static const char* const kTipos[] = {"NS", "NE", "DS", "NEP"};
  if (!tipo.IsNull() &&
      std::find(std::begin(kTipos), std::end(kTipos), tipo.AsString()) == std::end(kTipos))
    data::RaiseApplicationError(
        20001, "Não há numeração de notas do tipo " + tipo.AsString() + " nesta base.");
}

}  // namespace

void RegisterNumberingStandIns(data::TDatabase& db) {
  db.StoredCode().Register("ZELTA_MAT.GERAR_NUMERO_NFE", [](data::StoredCall& c) {
    const rtl::Variant tipo = c.Count() > 1 ? c.Arg(1) : rtl::Variant();
    ConfereTipo(tipo);
    return rtl::Variant(ProximoNumeroNotaSaida(c.Database(), c.Arg(0),
                                               c.Count() > 2 ? c.Arg(2) : rtl::Variant(),
                                               c.Count() > 3 ? c.Arg(3) : rtl::Variant()));
  });
  db.StoredCode().Register("ZELTA_MAT.PROXIMO_NUMERO_NFE", [](data::StoredCall& c) {
    const rtl::Variant tipo = c.Count() > 1 ? c.Arg(1) : rtl::Variant();
    ConfereTipo(tipo);
    return rtl::Variant(NumeroSeguinteNotaSaida(c.Database(), c.Arg(0),
                                                c.Count() > 2 ? c.Arg(2) : rtl::Variant(),
                                                c.Count() > 3 ? c.Arg(3) : rtl::Variant()));
  });
}

}  // namespace hostdb
