// The order picker's lists over the demo data: something to show in each.
#include <gtest/gtest.h>

#include "hostdb/StandIns.h"
#include "manifests/assembly/MontagemCarga.h"
#include "platform/data/DBTables.h"
#include "tests/support/HostDatabase.h"

namespace {

class MontagemCargaDemoTest : public testsupport::DemoDatabaseTest {
 protected:
  // The rows of a list for the first manifest with open orders, leaving today.
  int Linhas(const std::string& sql, const char* coluna = nullptr) {
    data::TQuery q(&db());
    q.SetSQLText(coluna ? "SELECT SUM(" + std::string(coluna) + ") FROM (" + sql + ") X"
                        : "SELECT COUNT(*) FROM (" + sql + ") X");
    if (data::TParam* p = q.Params().FindParam("CODIGO_EMPRESA"))
      p->SetValue(hostdb::Scalar(db(), "SELECT MIN(CODIGO_EMPRESA) FROM ZELTA_VEN.PARAMETROS"));
    if (data::TParam* p = q.Params().FindParam("DATA_SAIDA")) p->SetValue(rtl::Variant(db().Now()));
    if (data::TParam* p = q.Params().FindParam("SEQUENCIAL_ROMANEIO"))
      p->SetValue(hostdb::Scalar(db(), "SELECT MIN(SEQUENCIAL_ROMANEIO) FROM ZELTA_VEN.PEDIDO"
                                       " WHERE SITUACAO = 'A' AND SEQUENCIAL_ROMANEIO IS NOT NULL"));
    q.Open();
    return q.Fields()[0]->IsNull() ? 0 : static_cast<int>(q.Fields()[0]->AsInteger());
  }
};

TEST_F(MontagemCargaDemoTest, EveryListOfThePickerHasDemoRows) {
  EXPECT_GT(Linhas(kSqlPedidoDisponivel), 0);
  EXPECT_GT(Linhas(kSqlPedidoDisponivel, "FERIADO_CIDADE"), 0);  // Lajeado's holiday
  EXPECT_GT(Linhas(kSqlReentregas), 0);
  EXPECT_GT(Linhas(kSqlPedidoSetor), 2);
  EXPECT_GT(Linhas(kSqlCarga), 0);
}

}  // namespace
