// The demo day the host creates keeps the money invariants over the whole database: every load
// and every outbound invoice, every inbound note with its items, taxes and payables, and the
// counter of every series a note uses, as a fresh demo holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/billing/FaturamentoFixture.h"
#include "tests/road/Invariantes.h"
#include "tests/road/InvariantesEntrada.h"

namespace {

class DemoInvariantes : public FaturamentoTest {};

TEST_F(DemoInvariantes, AFreshDemoKeepsEveryInvariant) {
  const std::vector<std::string> quebras = estrada::QuebrasInvariantesBanco(db());
  for (const std::string& q : quebras) ADD_FAILURE() << q;
  for (const std::string& q : estrada::QuebrasInvariantesEntradaBanco(db())) ADD_FAILURE() << q;
  // The demo holds loads and invoices of many companies for the routine to look at.
  EXPECT_GT(Scalar("SELECT COUNT(DISTINCT CODIGO_EMPRESA) FROM ZELTA_MAT.NOTA_SAIDA").AsInteger(),
            10);
  EXPECT_GT(Scalar("SELECT COUNT(DISTINCT CODIGO_EMPRESA) FROM ZELTA_MAT.NOTA_ENTRADA").AsInteger(),
            5);
}

}  // namespace
