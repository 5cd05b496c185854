// The demo's supermarket chain as the order window's credit panel reads it: the branch has no
// order limit of its own and orders under its head office's, and the representative may take
// the card species.
#include <gtest/gtest.h>

#include "hostdb/StandIns.h"
#include "orders/entry/CreditoCliente.h"
#include "platform/data/DBTables.h"
#include "tests/support/HostDatabase.h"

namespace {

class DemoRedePedido : public testsupport::DemoDatabaseTest {};

TEST_F(DemoRedePedido, TheBranchOrdersUnderItsHeadOfficesLimitAndMayPayByCard) {
  struct Caso {
    int cliente;
    double limite, rede;
  } casos[] = {{9610020, 5000, 5000}, {9610021, 0, 5000}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cliente);
    data::TQuery q(&db());
    q.SetSQLText(SqlCreditoCliente());
    q.ParamByName("CODIGO_CLIENTE")->SetAsFloat(c.cliente);
    q.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(9610000);
    q.ParamByName("DATA_ENTREGA")->SetValue(rtl::Variant());
    q.ParamByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetAsFloat(9610000);
    q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(61);
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName("VALOR_LIMITE_PEDIDO")->AsFloat(), c.limite);
    EXPECT_EQ(q.FieldByName("VALOR_LIMITE_PEDIDO_REDE")->AsFloat(), c.rede);
    EXPECT_EQ(LimitePedidoCliente(c.limite, q.FieldByName("VALOR_LIMITE_PEDIDO_REDE")->AsFloat()),
              5000);
  }
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT E.TIPO FROM ZELTA_FIN.ESPECIE_COBRANCA E"
                           " JOIN ZELTA_FIN.ESPECIE_COBRANCA_REPRES R"
                           " ON R.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA"
                           " WHERE R.CODIGO_REPRESENTANTE = 9610000 AND E.TIPO = 'CT'")
                .AsString(),
            "CT");
}

}  // namespace
