// Stand-in of the database code the inbound item's distribution tab calls:
//   ZELTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA(tabela, almoxarifado, material,
//                                                                 nota)
//       adds a distribution line of the note's item (material and warehouse) per item of the
//       distribution table, its share of what the item has left to distribute (value, expenses
//       and freight less the lines the note's material already has), in cents, the last line
//       taking what the rounding left over; an unknown table raises an error
// It does not commit: the caller runs it as one step of its own.
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

double Centavos(double v) {
  return rtl::RoundDecimal(v, 2);
}

void IncluiDistribuicaoItem(data::TDatabase& db, const rtl::Variant& tabela,
                            const rtl::Variant& almoxarifado, const rtl::Variant& material,
                            const rtl::Variant& nota) {
  const double resta = Centavos(Numero(
      Scalar(db,
             "SELECT NVL(SUM(NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0)"
             " + NVL(I.VALOR_FRETE, 0)), 0) - NVL((SELECT SUM(C.VALOR)"
             "   FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA C WHERE C.SEQUENCIAL_NOTA_ENTRADA = :N"
             "    AND C.CODIGO_MATERIAL = :M), 0)"
             "  FROM ZELTA_MAT.ITEM_ENTRADA I"
             " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND I.CODIGO_MATERIAL = :M"
             "   AND I.CODIGO_ALMOXARIFADO = :A",
             {{"N", nota}, {"M", material}, {"A", almoxarifado}})));
  data::TQuery itens(&db);
  itens.SetSQLText(
      "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL FROM ZELTA_GER.TABELA_RATEIO_ITEM"
      " WHERE ID_TABELA_RATEIO = :K ORDER BY CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO");
  itens.ParamByName("K")->SetValue(tabela);
  itens.Open();
  if (itens.IsEmpty())
    throw rtl::Exception("Tabela de rateio " +
                         (tabela.IsNull() ? std::string() : tabela.AsString()) + " não cadastrada");
  RepartePercentuais(itens, resta, [&](data::TQuery& item, double parte) {
    Exec(db,
         "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
         " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,"
         " CODIGO_OBJETO_CUSTO, VALOR) VALUES (:ID, :N, :M, :A, :E, :O, :V)",
         {{"ID", static_cast<long long>(NextVal(db, "ZELTA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"))},
          {"N", nota},
          {"M", material},
          {"A", almoxarifado},
          {"E", item.FieldByName("CODIGO_EMPENHO")->Value()},
          {"O", item.FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
          {"V", parte}});
  });
}

}  // namespace

void RegisterInboundItemDistributionStandIns(data::TDatabase& db) {
  db.StoredCode().Register(
      "ZELTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA", [](data::StoredCall& c) {
        IncluiDistribuicaoItem(c.Database(), c.Arg(0), c.Arg(1), c.Arg(2), c.Arg(3));
        return rtl::Variant();
      });
}

}  // namespace hostdb
