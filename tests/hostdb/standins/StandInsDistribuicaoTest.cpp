// The routines the hand-built invoices of a distributed load call.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "hostdb/demo/billing/DemoDistribuicao.h"
#include "hostdb/demo/billing/DemoNotas.h"
#include "hostdb/standins/Sql.h"
#include "tests/support/HostDatabase.h"

namespace {

class StandInsDistribuicao : public testsupport::DemoDatabaseTest {
 protected:
  std::int64_t Conta(const std::string& sql, std::int64_t nota) {
    return hostdb::Scalar(db(), sql, {{"N", nota}}).AsInteger();
  }
};

// The tax calculation of an invoice built by hand gives it its ICMS rows and, when its company
// is on NF-e, its NF-e records; the demo's company 13, whose parameters put it on paper forms,
// gets none, so no access key stands beside the number its form gives the invoice.
TEST_F(StandInsDistribuicao, TheTaxCalculationGivesNFeOnlyToACompanyOnNFe) {
  struct Caso {
    const char* nome;
    int empresa;
    bool nfe;
  } const casos[] = {{"empresa com NF-e", 1, true},
                     {"empresa no formulário de papel", hostdb::kEmpresaNotaManual, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_EQ(hostdb::Scalar(db(),
                             "SELECT NVL(UTILIZA_NFE, 0) FROM ZELTA_VEN.PARAMETROS"
                             " WHERE CODIGO_EMPRESA = :E",
                             {{"E", c.empresa}})
                  .AsInteger(),
              c.nfe ? 1 : 0);
    hostdb::TNotaDemo demo;
    demo.Empresa = c.empresa;
    demo.Situacao = "G";
    demo.NumeroNota = 900001;
    demo.ComNotaFiscal = false;
    demo.Itens = hostdb::ItensDemo(2);
    const std::int64_t nota = hostdb::CriaNotaDemo(db(), demo).Sequencial;
    hostdb::Exec(db(), "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(:N); END;", {{"N", nota}});

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIS.TRIBUTACAO_SAIDA"
                    " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                    nota),
              1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA"
                    " WHERE SEQUENCIAL_NOTA_SAIDA = :N AND ID_NOTA_FISCAL IS NOT NULL",
                    nota),
              c.nfe ? 1 : 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL WHERE TIPO_DOCUMENTO = 1"
                    "   AND SEQUENCIAL_NOTA = :N",
                    nota),
              c.nfe ? 1 : 0);
  }
}

}  // namespace
