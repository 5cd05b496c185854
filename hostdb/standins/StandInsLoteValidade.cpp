// Stand-ins of the database code the inbound item's lot tab calls:
//   ZELTA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE(item, material)
//       an item without any lot of its own or transferred to it gets one empty lot (quantity 0,
//       no expiry, no lot number) per active product of the material, by product code, for the
//       clerk to fill in; an item with lots is left as it is
//   ZELTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(produto, quantidade)
//       the product's quantity in its material's stock unit: times the product's units to a box
//       (as it is for a product without one or unknown)
// Neither commits: the caller runs the generation as one step of its own.
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

void GeraLotes(data::TDatabase& db, const rtl::Variant& item, const rtl::Variant& material) {
  const rtl::Variant lotes =
      Scalar(db,
             "SELECT (SELECT COUNT(*) FROM ZELTA_MAT.LOTE_VALIDADE"
             "         WHERE SEQUENCIAL_ITEM_ENTRADA = :I)"
             "     + (SELECT COUNT(*) FROM ZELTA_MAT.LOTE_VALIDADE_TRANSFERENCIA"
             "         WHERE SEQUENCIAL_ITEM_ENTRADA = :I) FROM DUAL",
             {{"I", item}});
  if (lotes.AsInteger() > 0) return;
  data::TQuery produtos(&db);
  produtos.SetSQLText(
      "SELECT SEQUENCIAL_PRODUTO FROM ZELTA_VEN.PRODUTO"
      " WHERE CODIGO_MATERIAL = :M AND NVL(ATIVO, 1) = 1 ORDER BY CODIGO_PRODUTO");
  produtos.ParamByName("M")->SetValue(material);
  for (produtos.Open(); !produtos.Eof(); produtos.Next())
    Exec(db,
         "INSERT INTO ZELTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (:ID, :I, :P, 0)",
         {{"ID", static_cast<long long>(NextVal(db, "ZELTA_MAT.SQ_LOTE_VALIDADE"))},
          {"I", item},
          {"P", produtos.FieldByName("SEQUENCIAL_PRODUTO")->Value()}});
}

}  // namespace

std::vector<SqlStandIn> InboundLotSqlStandIns() {
  return {
      {"ZELTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA",
       {{"PRODUTO NUMBER", "QUANTIDADE NUMBER"},
        -1,
        "NUMBER",
        "SELECT NVL(:QUANTIDADE, 0) * NVL((SELECT MAX(CASE WHEN NVL(P.QUANTIDADE_CAIXA, 0) > 0"
        " THEN P.QUANTIDADE_CAIXA END) FROM ZELTA_VEN.PRODUTO P"
        " WHERE P.SEQUENCIAL_PRODUTO = :PRODUTO), 1) FROM DUAL"}},
  };
}

void RegisterInboundLotStandIns(data::TDatabase& db) {
  db.StoredCode().Register("ZELTA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE",
                           [](data::StoredCall& c) {
                             GeraLotes(c.Database(), c.Arg(0), c.Arg(1));
                             return rtl::Variant();
                           });
  RegisterSqlStandIns(db, InboundLotSqlStandIns());
}

}  // namespace hostdb
