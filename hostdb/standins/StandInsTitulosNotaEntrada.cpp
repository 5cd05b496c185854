// Stand-ins of the database code the inbound note's payables call:
//   ZELTA_FIN.COMPLEMENTO_TITULO(nota, complemento, numero_complemento, out numero)
//       the number of the note's next title: the note's number, "-" and its complement number
//       when it has one, the company's complement text ("/" when none) and the title's place
//       among the note's titles
//   ZELTA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO(nota, tributacao, empresa)
//       the withheld-tax titles of the note fall due with the note's earliest remaining title;
//       a company other than the note's is refused, as the real code would touch another
//       company's titles
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

}  // namespace

void RegisterInboundPayableStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_FIN.COMPLEMENTO_TITULO", [](data::StoredCall& c) {
    data::TDatabase& d = c.Database();
    const rtl::Variant nota = c.Arg("P_SEQUENCIAL_NOTA_ENTRADA");
    const double numero = Numero(Scalar(
        d, "SELECT NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", nota}}));
    const double titulos = Numero(
        Scalar(d, "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
               {{"N", nota}}));
    const rtl::Variant complemento = c.Arg("P_COMPLEMENTO_TITULO");
    const rtl::Variant numeroComplemento = c.Arg("P_NUMERO_COMPLEMENTO");
    std::string texto = rtl::FormatFloat("0", numero);
    if (Numero(numeroComplemento) > 0)
      texto += "-" + rtl::FormatFloat("0", Numero(numeroComplemento));
    texto += complemento.IsNull() || complemento.AsString().empty() ? std::string("/")
                                                                    : complemento.AsString();
    texto += rtl::FormatFloat("0", titulos + 1);
    c.SetOut("P_COMPLEMENTO_TITULO_NUMERO", rtl::Variant(texto));
    return rtl::Variant();
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO", [](data::StoredCall& c) {
    data::TDatabase& d = c.Database();
    const rtl::Variant nota = c.Arg(0);
    const rtl::Variant empresa = c.Arg(2);
    const rtl::Variant daNota = Scalar(d,
                                       "SELECT CODIGO_EMPRESA FROM ZELTA_MAT.NOTA_ENTRADA"
                                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                       {{"N", nota}});
    if (Numero(daNota) != Numero(empresa))
      throw rtl::Exception("ORA-20001: Empresa " + rtl::FormatFloat("0", Numero(empresa)) +
                           " não é a empresa da nota de entrada.");
    Exec(d,
         "UPDATE ZELTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO ="
         " (SELECT MIN(O.DATA_VENCIMENTO) FROM ZELTA_FIN.TITULO_PAGAR O"
         "   WHERE O.SEQUENCIAL_NOTA_ENTRADA = :N"
         "     AND O.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL)"
         " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_EMPRESA = :E"
         "   AND SEQUENCIAL_TRIBUTACAO_ENTRADA IS NOT NULL"
         "   AND EXISTS (SELECT 1 FROM ZELTA_FIN.TITULO_PAGAR O"
         "   WHERE O.SEQUENCIAL_NOTA_ENTRADA = :N"
         "     AND O.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL)",
         {{"N", nota}, {"E", empresa}});
    return rtl::Variant();
  });
}

}  // namespace hostdb
