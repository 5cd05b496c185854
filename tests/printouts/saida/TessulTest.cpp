// The Corvane Tessul plant's form: 25 counted lines on the first page and 24
// on the others, six titles, the golden page.
#include <gtest/gtest.h>

#include "hostdb/Demo.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;

class TessulTest : public ::testing::Test {
 protected:
  std::vector<std::vector<print::TTextPage>> Imprime(const hostdb::TNotaDemo& n) {
    auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
    janela.Seleciona({nota.Sequencial});
    TF_Nota_Faturada* f = &janela;
    ImprimeNotaSaidaCorvaneTessul(f);
    return impressora.impressos;
  }
  std::string Coluna(const print::TTextPage& p, int linha, int coluna, int n) {
    std::string l = Linha(p, linha);
    return l.size() >= static_cast<size_t>(coluna) ? l.substr(coluna - 1, n) : "";
  }

  BancoArquivo banco;
  Impressora impressora;
  NotaFaturadaDupla janela{banco.Db()};
};

struct CasoTessul {
  int itens;
  int paginas;
};

class TessulPaginas : public TessulTest, public ::testing::WithParamInterface<CasoTessul> {};

TEST_P(TessulPaginas, TwentyFiveLinesThenTwentyFourUnderTheCarriedTotal) {
  hostdb::TNotaDemo n;
  n.Itens = hostdb::ItensDemo(GetParam().itens);
  auto jobs = Imprime(n);
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0];
  ASSERT_EQ(static_cast<int>(p.size()), GetParam().paginas);
  if (p.size() == 1) {
    EXPECT_EQ(Coluna(p[0], 51, 14, 10), "PRODUTO 25");
    EXPECT_EQ(Linha(p[0], 52).find("A TRANSPORTAR"), std::string::npos);
    return;
  }
  EXPECT_EQ(Coluna(p[0], 51, 14, 10), "PRODUTO 25");
  // The first total box's asterisks are printed over the carry line, as the form has it.
  EXPECT_EQ(Coluna(p[0], 52, 10, 9), "A TRANSPO");
  EXPECT_EQ(Coluna(p[0], 52, 19, 8), "********");
  EXPECT_EQ(Coluna(p[1], 27, 10, 13), "DE TRANSPORTE");
  EXPECT_EQ(Coluna(p[1], 28, 14, 10), "PRODUTO 26");
  // The form number on both sheets, its stub too.
  for (const auto& folha : p) EXPECT_EQ(Coluna(folha, 83, 145, 1), Coluna(folha, 3, 145, 1));
}

INSTANTIATE_TEST_SUITE_P(Tessul, TessulPaginas,
                         ::testing::Values(CasoTessul{25, 1}, CasoTessul{26, 2}, CasoTessul{49, 2},
                                           CasoTessul{50, 3}));

TEST_F(TessulTest, SixTitlesArePrintedAndTheSeventhIsLeftOut) {
  hostdb::TNotaDemo n;
  n.Itens = hostdb::ItensDemo(2);
  n.Titulos = 7;
  auto jobs = Imprime(n);
  ASSERT_EQ(jobs.size(), 1u);
  for (int l = 19; l <= 24; ++l) EXPECT_NE(Coluna(jobs[0][0], l, 107, 4), "") << l;
  EXPECT_EQ(Coluna(jobs[0][0], 25, 107, 4), "");
}

TEST_F(TessulTest, TheGoldenPage) {
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1199 WHERE CODIGO_EMPRESA = 1");
  hostdb::TNotaDemo n;
  n.Itens = hostdb::ItensDemo(2);
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 321 WHERE ID_ENTIDADE ="
      " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
      {{"S", nota.Sequencial}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PEDIDO SET NUMERO_PEDIDO = 4512 WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", nota.Pedido}});
  janela.Seleciona({nota.Sequencial});
  TF_Nota_Faturada* f = &janela;
  ImprimeNotaSaidaCorvaneTessul(f);
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& pagina = impressora.impressos[0][0];
  EXPECT_EQ(print::TextoPagina(pagina, 1), testeimpressao::PaginaDoGabarito("tessul.txt", pagina));
}

}  // namespace
