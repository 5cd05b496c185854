// The product package's composition as a statement reads it: every component of a product
// through all its levels, with the main product's material and the quantity in one unit of it.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "tests/support/HostDatabase.h"

namespace {

using hostdb::Exec;

constexpr int kCaixa = 881001;    // a master box of four kits
constexpr int kKit = 881002;      // a kit of twenty trays and a lid
constexpr int kBandeja = 881003;  // a tray
constexpr int kTampa = 881004;    // a lid

class ComposicaoProduto : public testsupport::HostDatabaseTest {
 protected:
  ComposicaoProduto() {
    for (auto [p, nome] :
         {std::pair{kCaixa, "CAIXA MASTER 4 KITS"}, std::pair{kKit, "KIT 20 BANDEJAS"},
          std::pair{kBandeja, "BANDEJA 22X15"}, std::pair{kTampa, "TAMPA KIT"}})
      Exec(db(),
           "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
           " CODIGO_MATERIAL) VALUES (:P, :C, :D, :M)",
           {{"P", p}, {"C", std::to_string(p)}, {"D", std::string(nome)}, {"M", p + 1000}});
    for (auto [pai, filho, quantidade] :
         {std::tuple{kCaixa, kKit, 4}, std::tuple{kKit, kBandeja, 20}, std::tuple{kKit, kTampa, 1}})
      Exec(db(),
           "INSERT INTO ZELTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO,"
           " QUANTIDADE) VALUES (:P, :F, :Q)",
           {{"P", pai}, {"F", filho}, {"Q", quantidade}});
  }
  // The rows for `produto` as "main material, component, its material, quantity, level;".
  std::string Linhas(int produto) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT C.CODIGO_MATERIAL_PRINCIPAL, C.SEQUENCIAL_PRODUTO, C.CODIGO_MATERIAL,"
        " C.QUANTIDADE, C.NIVEL FROM TABLE(ZELTA_VEN.PKG_PRODUTO.PPL_COMPOSICAO(:P)) C"
        " ORDER BY C.NIVEL, C.SEQUENCIAL_PRODUTO");
    q.ParamByName("P")->SetAsFloat(produto);
    std::string s;
    for (q.Open(); !q.Eof(); q.Next()) {
      for (int i = 0; i < q.FieldCount(); ++i)
        s += (i ? "," : "") + std::to_string(q.Fields()[i]->AsInteger());
      s += ";";
    }
    return s;
  }
};

TEST_F(ComposicaoProduto, EveryLevelComesWithTheMainMaterialAndItsQuantityPerMainUnit) {
  struct Caso {
    int produto;
    const char* linhas;
  } const casos[] = {
      {kCaixa, "882001,881002,882002,4,1;882001,881003,882003,80,2;882001,881004,882004,4,2;"},
      {kKit, "882002,881003,882003,20,1;882002,881004,882004,1,1;"},
      {kBandeja, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.produto);
    EXPECT_EQ(Linhas(c.produto), c.linhas);
  }
}

// A composition that comes back to the product it started from ends there.
TEST_F(ComposicaoProduto, ACompositionThatHoldsItsOwnProductEnds) {
  Exec(db(),
       "INSERT INTO ZELTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO,"
       " QUANTIDADE) VALUES (:P, :F, 1)",
       {{"P", kTampa}, {"F", kCaixa}});
  EXPECT_EQ(Linhas(kKit),
            "882002,881003,882003,20,1;882002,881004,882004,1,1;882002,881001,882001,1,2;");
}

}  // namespace
