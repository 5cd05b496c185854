// The demo's receivables as the list shows them: billed, manual awaiting approval, settled and
// in dollars, each with its species and commitment.
#include <set>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/DataModuleLibrary.h"
#include "tests/support/HostDatabase.h"

namespace {

class DemoTituloReceber : public testsupport::DemoDatabaseTest {
 protected:
  DemoTituloReceber() { SetDatabase1(&db()); }
  ~DemoTituloReceber() override { SetDatabase1(nullptr); }
};

TEST_F(DemoTituloReceber, TheListHoldsEveryKindOfTitle) {
  auto* lista = vcl::Create<TF_Titulo_Receber_Novo>(nullptr);
  data::TQuery& q = *lista->Q_Titulo_Receber;
  q.ParamByName("EMPRESA")->SetAsInteger(0);  // every company
  q.Open();
  std::set<std::string> tipos;
  for (q.First(); !q.Eof(); q.Next()) {
    if (q.FieldByName("ORIGEM")->AsString() == "F") tipos.insert("faturado");
    if (q.FieldByName("DESCRICAO_SITUACAO_APROVACAO")->AsString() == "Pendente")
      tipos.insert("manual");
    if (!q.FieldByName("DATA_BAIXA")->IsNull()) tipos.insert("liquidado");
    if (q.FieldByName("CIFRA")->AsString() == "US$") {
      tipos.insert("dolar");
      EXPECT_GT(q.FieldByName("VALOR_CONVERTIDO")->AsFloat(), q.FieldByName("VALOR")->AsFloat());
    }
    EXPECT_FALSE(q.FieldByName("CODIGO_ESPECIE")->AsString().empty());
    EXPECT_FALSE(q.FieldByName("DESCRICAO_EMPENHO")->AsString().empty());
  }
  EXPECT_EQ(tipos, (std::set<std::string>{"dolar", "faturado", "liquidado", "manual"}));
  lista->Free();
}

}  // namespace
