// Stand-in of the emission of agronomic prescriptions:
//   ZELTA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(id_agronomo, sequencial_nota_saida)
//     for every item of the invoice whose order item names a culture, one prescription per
//     prescription (ZELTA_AGR.RECEITUARIO) of the item's prescription product (the product of
//     box quantity 1 of the same material and unit of measure) and that culture, not emitted
//     for the item before; numbered after the highest prescription number, under the
//     agronomist's open responsibility record (the latest one). An agronomist without an open
//     record raises ORA-20001.
// It does not commit: the caller's transaction holds its work.
#include <cstdint>
#include <utility>
#include <vector>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

rtl::Variant ImprimeReceituario(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant agronomo = c.Arg(0);
  const rtl::Variant nota = c.Arg(1);
  const rtl::Variant art = Scalar(db,
                                  "SELECT MAX(ID_AGRONOMO_ART) FROM ZELTA_AGR.AGRONOMO_ART"
                                  " WHERE ID_AGRONOMO = :A AND NVL(ENCERRADO, 0) = 0",
                                  {{"A", agronomo}});
  if (art.IsNull())
    data::RaiseApplicationError(20001, "O agrônomo informado não possui ART em aberto.");
  std::vector<std::pair<rtl::Variant, rtl::Variant>> receitas;
  {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT I.ID_ITEM_SAIDA_PRODUTO, R.ID_RECEITUARIO"
        "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
        "  JOIN ZELTA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
        "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        "  JOIN ZELTA_VEN.PRODUTO RP ON RP.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
        "                          AND RP.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA"
        "                          AND RP.QUANTIDADE_CAIXA = 1"
        "  JOIN ZELTA_AGR.RECEITUARIO R ON R.SEQUENCIAL_PRODUTO = RP.SEQUENCIAL_PRODUTO"
        "                              AND R.ID_CULTURA = IP.ID_CULTURA"
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :N"
        "   AND NOT EXISTS (SELECT 1 FROM ZELTA_AGR.EMISSAO_RECEITUARIO E"
        "                    WHERE E.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO"
        "                      AND E.ID_RECEITUARIO = R.ID_RECEITUARIO)"
        " ORDER BY I.ID_ITEM_SAIDA_PRODUTO, R.ID_RECEITUARIO");
    q.ParamByName("N")->SetValue(nota);
    q.Open();
    for (; !q.Eof(); q.Next())
      receitas.emplace_back(q.Fields()[0]->Value(), q.Fields()[1]->Value());
  }
  for (const auto& [item, receituario] : receitas) {
    const std::int64_t numero =
        Scalar(db, "SELECT NVL(MAX(NUMERO_RECEITA), 0) + 1 FROM ZELTA_AGR.EMISSAO_RECEITUARIO")
            .AsInteger();
    Exec(db,
         "INSERT INTO ZELTA_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, NUMERO_RECEITA,"
         " ID_RECEITUARIO, ID_AGRONOMO_ART, ID_ITEM_SAIDA_PRODUTO, DATA_EMISSAO)"
         " VALUES (:ID, :NUMERO, :R, :ART, :I, SYSDATE)",
         {{"ID", NextVal(db, "ZELTA_AGR.SQ_EMISSAO_RECEITUARIO")},
          {"NUMERO", numero},
          {"R", receituario},
          {"ART", art},
          {"I", item}});
  }
  return rtl::Variant();
}

}  // namespace

void RegisterPrescriptionStandIns(data::TDatabase& db) {
  db.StoredCode().Register("ZELTA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO",
                           ImprimeReceituario);
}

}  // namespace hostdb
