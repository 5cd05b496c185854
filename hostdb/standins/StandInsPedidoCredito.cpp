// Stand-ins of the routines the order header's credit panel calls:
//   ZELTA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(entrega, condicao, empresa)
//                                             the due dates of the condition's instalments,
//                                             counted from the delivery date (today without
//                                             one), "dd/mm/yyyy" joined by " - "; null without
//                                             a condition
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

void RegisterOrderCreditStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS", [](data::StoredCall& c) {
    if (c.Count() < 2 || c.Arg(1).IsNull()) return rtl::Variant();
    data::TDatabase& banco = c.Database();
    const rtl::TDateTime base =
        rtl::DateOf(c.Arg(0).IsNull() ? banco.Now() : c.Arg(0).AsDateTime());
    data::TQuery q(&banco);
    q.SetSQLText(
        "SELECT NVL(QUANTIDADE_DIAS, 0) FROM ZELTA_VEN.PARCELA_CONDICAO"
        " WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :C ORDER BY PARCELA");
    q.ParamByName("C")->SetValue(c.Arg(1));
    q.Open();
    std::string texto;
    for (; !q.Eof(); q.Next()) {
      if (!texto.empty()) texto += " - ";
      texto += rtl::FormatDateTime("dd/mm/yyyy", base + q.Fields()[0]->AsFloat());
    }
    return texto.empty() ? rtl::Variant() : rtl::Variant(texto);
  });
}

}  // namespace hostdb
