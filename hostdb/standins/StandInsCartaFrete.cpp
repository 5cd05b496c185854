// Stand-ins of the CT-e routines behind freight letters and the undo of CT-e billing:
//   ZELTA_FIS.PKG_CTE.DESFATURAR_CTE(viagem, cte)        undoes a trip CT-e's billing
//   ZELTA_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO(0, cte)    the same for a CT-e of a billed load
//       both only record which variant ran; a CT-e out of typing is refused as the host does
//   ZELTA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE(cte)
//       books the freight of the CT-e's letter as an inbound invoice of the company
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

void Desfatura(data::StoredCall& c, const char* variante) {
  const rtl::Variant situacao = Scalar(c.Database(), "SELECT SITUACAO FROM ZELTA_FIS.CTE WHERE ID_CTE = :C",
                                       {{"C", c.Arg(1)}});
  if (situacao.IsNull())
    data::RaiseApplicationError(20001, "CTe " + Texto(c.Arg(1)) + " não encontrado.");
  if (Texto(situacao) != "D")
    data::RaiseApplicationError(20002,
                                "CTe " + Texto(c.Arg(1)) + " não está em digitação.");
  Exec(c.Database(), "UPDATE ZELTA_FIS.CTE SET DESFATURAMENTO_ROTINA = :V WHERE ID_CTE = :C",
       {{"V", std::string(variante)}, {"C", c.Arg(1)}});
}

}  // namespace

void RegisterCartaFreteStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_FIS.PKG_CTE.DESFATURAR_CTE", [](data::StoredCall& c) {
    Desfatura(c, "V");
    return rtl::Variant();
  });
  reg.Register("ZELTA_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO", [](data::StoredCall& c) {
    Desfatura(c, "R");
    return rtl::Variant();
  });
  reg.Register("ZELTA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE", [](data::StoredCall& c) {
    const rtl::Variant carta =
        Scalar(c.Database(),
               "SELECT MIN(SEQUENCIAL_CARTA_FRETE) FROM ZELTA_FIS.CTE_CARTA_FRETE WHERE ID_CTE = :C",
               {{"C", c.Arg(0)}});
    if (carta.IsNull()) return rtl::Variant();
    const rtl::Variant nota =
        Scalar(c.Database(), "SELECT ZELTA_MAT.SQ_NOTA_ENTRADA.NEXTVAL FROM DUAL", {});
    Exec(c.Database(),
         "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
         " SEQUENCIAL_CARTA_FRETE)"
         " SELECT :N, C.CODIGO_EMPRESA, :CF FROM ZELTA_FIS.CTE C WHERE C.ID_CTE = :C",
         {{"N", nota}, {"CF", carta}, {"C", c.Arg(0)}});
    return rtl::Variant();
  });
}

}  // namespace hostdb
