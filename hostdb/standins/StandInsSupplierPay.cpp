// Stand-ins of ZELTA_VEN.PKG_SUPPLIER_PAY, the package that speaks to the Supplier Pay credit
// service for invoices of clients financed there. Each call records what was asked in
// ZELTA_VEN.SUPPLIER_PAY_SOLICITACAO:
//   REVALIDARPREAUTORIZACAO(p_id_nota_fiscal)  the invoice's order must carry the service's
//       transaction (SUPPLIER_CODIGO_TRANSACAO); else ORA-20001
//   ENVIARFATURAMENTO(p_id_nota_fiscal)        the invoice billed at the service
//   SOLICITARBOLETOS(p_id_nota_fiscal)         its slips asked of the service
//   CANCELARFATURAMENTO(p_id_nota_fiscal)      the billing withdrawn; the invoice's
//       SUPPLIER_PAY_DATA_CANCELADA is set
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

void Registra(data::TDatabase& db, const rtl::Variant& nota, const char* operacao) {
  Exec(db,
       "INSERT INTO ZELTA_VEN.SUPPLIER_PAY_SOLICITACAO (ID_SUPPLIER_PAY_SOLICITACAO,"
       " ID_NOTA_FISCAL, OPERACAO, DATA)"
       " VALUES (ZELTA_VEN.SQ_SUPPLIER_PAY_SOLICITACAO.NEXTVAL, :N, :O, SYSDATE)",
       {{"N", nota}, {"O", std::string(operacao)}});
}

}  // namespace

void RegisterSupplierPayStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_VEN.PKG_SUPPLIER_PAY.REVALIDARPREAUTORIZACAO", [](data::StoredCall& c) {
    const rtl::Variant transacao =
        Scalar(c.Database(),
               "SELECT P.SUPPLIER_CODIGO_TRANSACAO FROM ZELTA_NFE.NOTA_FISCAL NF"
               "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA"
               "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
               " WHERE NF.ID_NOTA_FISCAL = :N AND NF.TIPO_DOCUMENTO = 1",
               {{"N", c.Arg(0)}});
    if (transacao.IsNull() || transacao.AsString().empty())
      data::RaiseApplicationError(20001, "Pedido sem pré-autorização vigente no Supplier Pay.");
    Registra(c.Database(), c.Arg(0), "PRE_AUTORIZACAO");
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_SUPPLIER_PAY.ENVIARFATURAMENTO", [](data::StoredCall& c) {
    Registra(c.Database(), c.Arg(0), "FATURAMENTO");
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_SUPPLIER_PAY.SOLICITARBOLETOS", [](data::StoredCall& c) {
    Registra(c.Database(), c.Arg(0), "BOLETOS");
    return rtl::Variant();
  });
  reg.Register("ZELTA_VEN.PKG_SUPPLIER_PAY.CANCELARFATURAMENTO", [](data::StoredCall& c) {
    Exec(c.Database(),
         "UPDATE ZELTA_NFE.NOTA_FISCAL SET SUPPLIER_PAY_DATA_CANCELADA = SYSDATE"
         " WHERE ID_NOTA_FISCAL = :N",
         {{"N", c.Arg(0)}});
    Registra(c.Database(), c.Arg(0), "CANCELAMENTO");
    return rtl::Variant();
  });
}

}  // namespace hostdb
