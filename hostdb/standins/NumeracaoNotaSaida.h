#pragma once
// Outbound invoice numbers: one counter per company, species and series
// (ZELTA_MAT.NOTA_SAIDA_SEQUENCIA_SERIE; the species NF and NFE, one model, share the row kept
// as NFE), read and advanced under the lock of the company's
// row of ZELTA_MAT.NOTA_SAIDA_SEQUENCIA, so that two workstations never take the same number
// and two numberings of one company never wait on each other crosswise. A counter starts
// after the highest invoice of its company, species and series, and never hands out a number
// an invoice already has (one written by hand or by a printed form); the company's row is kept
// at or above every number handed out, for the forms the printouts number from it. Inbound
// notes the company numbers itself (ORIGEM 'D') draw from the same counter, so an inbound and an
// outbound note of one series never share a number.
// Registered as
//   ZELTA_MAT.GERAR_NUMERO_NFE(empresa, tipo [, especie [, serie]])
//                         the next number of the company's series: 'NS' outbound invoices,
//                         'NE' own inbound notes, 'DS' own return notes, 'NEP' own
//                         rural-producer notes; without species or series, those of the
//                         company's sales parameters ("NFE" and "1" when it has none)
//   ZELTA_MAT.PROXIMO_NUMERO_NFE(empresa, tipo [, especie [, serie]])
//                         the number GERAR_NUMERO_NFE would hand out next with the same
//                         arguments, read without taking it or locking (a number proposed to a
//                         clerk, who may still cancel)
#include <cstdint>
#include <string>

#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
}

namespace hostdb {

void RegisterNumberingStandIns(data::TDatabase& db);

// The next outbound invoice number of the company, species and series (null: the company's
// sales parameters'). In the open transaction the number stays taken until it ends (a
// rollback gives it back); outside one it is taken in a step of its own.
std::int64_t ProximoNumeroNotaSaida(data::TDatabase& db, const rtl::Variant& empresa,
                                    const rtl::Variant& especie = rtl::Variant(),
                                    const rtl::Variant& serie = rtl::Variant());

// The number the next numbering would hand out, read without taking it or locking.
std::int64_t NumeroSeguinteNotaSaida(data::TDatabase& db, const rtl::Variant& empresa,
                                     const rtl::Variant& especie = rtl::Variant(),
                                     const rtl::Variant& serie = rtl::Variant());

// Raises every company's number row to its highest outbound invoice: a row below it could only
// give numbers already taken. Once on a database of an older build, and after a data set
// loaded with numbers of its own, which also gives a company with invoices and no row its row,
// joins a series' NF counter to its NFE one, gives each series the company's invoices and own
// inbound notes use its counter and raises each to their highest number.
inline constexpr const char* kNumeracaoAcimaDasNotas =
    "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA S SET SEQUENCIA_NOTA = (SELECT MAX(N.NOTA_SAIDA)"
    " FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.CODIGO_EMPRESA = S.CODIGO_EMPRESA)"
    " WHERE S.SEQUENCIA_NOTA < (SELECT MAX(N.NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N"
    " WHERE N.CODIGO_EMPRESA = S.CODIGO_EMPRESA)";
void AcertaNumeracaoEmpresas(data::TDatabase& db);

}  // namespace hostdb
