// The Marvex chemical unit's form: the print dialog, its own number, the
// sheets carried over at fifteen and fourteen rows, the company's series that
// the invoice must take.
#include <gtest/gtest.h>

#include "hostdb/Demo.h"
#include "platform/rtl/Exceptions.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/saida/FormaMarvex.h"

namespace {

using testeimpressao::Linha;

class MarvexQuimicaTest : public testeimpressao::FormaMarvex {
 protected:
  MarvexQuimicaTest() : FormaMarvex(ImprimeNotaSaidaMarvexQuimica, 6) {}
};

struct CasoQuimica {
  int itens;
  int folhas;
  int linhaUltimo;  // the last row's line on the last sheet
};

class QuimicaFolhas : public MarvexQuimicaTest,
                      public ::testing::WithParamInterface<CasoQuimica> {};

TEST_P(QuimicaFolhas, FifteenRowsThenFourteenUnderTheCarriedTotal) {
  const CasoQuimica& c = GetParam();
  auto a = Nota(c.itens, 6101), b = Nota(c.itens, 6102);
  auto jobs = Imprime({a.Sequencial, b.Sequencial});
  ASSERT_EQ(jobs.size(), 2u);
  for (size_t j = 0; j < jobs.size(); ++j) {
    const auto& p = jobs[j];
    ASSERT_EQ(static_cast<int>(p.size()), c.folhas);
    char nome[16];
    std::snprintf(nome, sizeof nome, "PRODUTO %02d", c.itens);
    EXPECT_EQ(Coluna(p.back(), c.linhaUltimo, 22, 10), nome);
    EXPECT_EQ(Coluna(p.back(), c.linhaUltimo + 1, 2, 4), "NCM:");
    if (c.folhas == 1) {
      EXPECT_EQ(Linha(p[0], 35).find("A TRANSPORTAR"), std::string::npos);
      EXPECT_EQ(Coluna(p[0], 56, 45, 6), "");
      continue;
    }
    std::string folhas = "0" + std::to_string(c.folhas);
    EXPECT_EQ(Coluna(p[0], 35, 28, 13), "A TRANSPORTAR");
    EXPECT_EQ(Coluna(p[0], 56, 3, 27), "Folha 01 / " + folhas + " - Continua...");
    EXPECT_EQ(Coluna(p[0], 39, 12, 6), "******");
    EXPECT_EQ(Coluna(p[1], 20, 10, 13), "DE TRANSPORTE");
    EXPECT_EQ(Coluna(p.back(), 56, 45, 13), "Folha " + folhas + " / " + folhas);
    for (const auto& folha : p) EXPECT_EQ(Coluna(folha, 62, 142, 6), j ? "006102" : "006101");
  }
}

INSTANTIATE_TEST_SUITE_P(MarvexQuimica, QuimicaFolhas,
                         ::testing::Values(CasoQuimica{15, 1, 34}, CasoQuimica{16, 2, 21},
                                           // Exactly two full sheets: no third one only
                                           // for the closing blocks.
                                           CasoQuimica{29, 2, 34}));

TEST_F(MarvexQuimicaTest, AnInvoiceIsMarkedWithTheCompanysSeries) {
  auto a = Nota(2, 6201);
  auto jobs = Imprime({a.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Situacao(a.Sequencial), "I/2");
  EXPECT_EQ(janela.numeroInicial, 6201);
}

TEST_F(MarvexQuimicaTest, WithoutASeriesTheInvoiceIsNotMarkedAndTheRunEnds) {
  auto a = Nota(2, 6301), b = Nota(2, 6302);
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_VEN.PARAMETROS SET SERIE = NULL WHERE CODIGO_EMPRESA = 6");
  EXPECT_THROW(Imprime({a.Sequencial, b.Sequencial}), rtl::EAbort);
  EXPECT_EQ(impressora.mensagens,
            std::vector<std::string>{"É necessário informar a Série no Cadastro de Parâmetros de "
                                     "Vendas, na aba Faturamento, para a empresa 6."});
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Situacao(a.Sequencial), "F/1");
  EXPECT_EQ(Situacao(b.Sequencial), "F/1");
}

TEST_F(MarvexQuimicaTest, ACancelledPrintDialogPrintsAndMarksNothing) {
  auto a = Nota(2, 6401);
  janela.confirmaDialogo = false;
  EXPECT_TRUE(Imprime({a.Sequencial}).empty());
  EXPECT_EQ(Situacao(a.Sequencial), "F/1");
}

}  // namespace
