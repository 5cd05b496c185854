// The Marvex form: the chemical unit's invoices to its own form by the
// selection, the printer port of the billing type, the sheets carried at
// fourteen and thirteen rows, the company's series.
#include <gtest/gtest.h>

#include <cstdlib>

#include "hostdb/Demo.h"
#include "platform/print/RawPrinter.h"
#include "platform/rtl/Exceptions.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/saida/FormaMarvex.h"

namespace {

using testeimpressao::Linha;

class MarvexTest : public testeimpressao::FormaMarvex {
 protected:
  MarvexTest() : FormaMarvex(ImprimeNotaSaidaMarvex, 8) {}
};

TEST_F(MarvexTest, TheChemicalUnitsSelectionPrintsOnItsFormWhateverTheCursorRow) {
  auto quimica = Nota(2, 6501, 6), outra = Nota(2, 6502, 8);
  janela.Corrente(outra.Sequencial);  // the cursor on another company's invoice
  auto jobs = Imprime({quimica.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  // The chemical unit's number box and its footer line.
  EXPECT_EQ(Coluna(jobs[0][0], 62, 142, 6), "006501");
  EXPECT_EQ(Situacao(quimica.Sequencial), "I/2");
  // And the other way round: the cursor on the chemical unit, a selection of company 8.
  impressora.impressos.clear();
  janela.Corrente(quimica.Sequencial);
  jobs = Imprime({outra.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Coluna(jobs[0][0], 9, 49, 5), "5.101");  // Marvex's grid
  EXPECT_EQ(Situacao(outra.Sequencial), "I/2");
}

TEST_F(MarvexTest, ASelectionMixingTheChemicalUnitAndAnotherCompanyIsRefused) {
  auto quimica = Nota(2, 6601, 6), outra = Nota(2, 6602, 8);
  EXPECT_THROW(Imprime({quimica.Sequencial, outra.Sequencial}), rtl::EAbort);
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_NE(impressora.mensagens[0].find("empresa 6 em Marvex (unidade química)"),
            std::string::npos);
  EXPECT_NE(impressora.mensagens[0].find("empresa 8 em Marvex"), std::string::npos);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Situacao(quimica.Sequencial), "F/1");
  EXPECT_EQ(Situacao(outra.Sequencial), "F/1");
}

TEST_F(MarvexTest, EachInvoiceGoesStraightToItsBillingTypesPort) {
  std::vector<std::pair<std::string, bool>> portas;
  auto antes = print::SetTextPrinterOutput([&](const print::TTextPrintJob& job) {
    portas.emplace_back(job.PortaComunicacao, job.UsaGerenciadorImpr);
  });
  auto a = Nota(2, 6701, 8, "NS", 99), b = Nota(2, 6702, 8, "NA", 150), c = Nota(2, 6703);
  janela.Seleciona({a.Sequencial, b.Sequencial, c.Sequencial});
  TF_Nota_Faturada* f = &janela;
  ImprimeNotaSaidaMarvex(f);
  print::SetTextPrinterOutput(antes);
  ASSERT_EQ(portas.size(), 3u);
  EXPECT_EQ(portas[0], std::make_pair(std::string("LPT2"), false));
  EXPECT_EQ(portas[1], std::make_pair(std::string("LPT3"), false));
  EXPECT_EQ(portas[2], std::make_pair(std::string("LPT1"), false));
}

struct CasoMarvex {
  int itens;
  int folhas;
  int linhaUltimo;
};

class MarvexFolhas : public MarvexTest, public ::testing::WithParamInterface<CasoMarvex> {};

TEST_P(MarvexFolhas, FourteenRowsThenThirteenUnderTheCarriedTotal) {
  const CasoMarvex& c = GetParam();
  auto a = Nota(c.itens, 6801), b = Nota(c.itens, 6802);
  auto jobs = Imprime({a.Sequencial, b.Sequencial});
  ASSERT_EQ(jobs.size(), 2u);
  for (const auto& p : jobs) {
    ASSERT_EQ(static_cast<int>(p.size()), c.folhas);
    char nome[16];
    std::snprintf(nome, sizeof nome, "PRODUTO %02d", c.itens);
    EXPECT_EQ(Coluna(p.back(), c.linhaUltimo, 12, 10), nome);
    if (c.folhas == 1) {
      EXPECT_EQ(Linha(p[0], 34).find("A TRANSPORTAR"), std::string::npos);
      EXPECT_EQ(Linha(p[0], 36).find("EMISSAO AUTORIZADA"), std::string::npos);
      continue;
    }
    std::string folhas = "0" + std::to_string(c.folhas);
    EXPECT_EQ(Coluna(p[0], 34, 28, 13), "A TRANSPORTAR");
    EXPECT_EQ(Coluna(p[0], 36, 12, 18), "EMISSAO AUTORIZADA");
    EXPECT_EQ(Coluna(p[0], 56, 2, 27), "Folha 01 / " + folhas + " - Continua...");
    EXPECT_EQ(Coluna(p[1], 20, 10, 13), "DE TRANSPORTE");
    EXPECT_EQ(Coluna(p.back(), 36, 88, 9), "EMISSAO A");
    EXPECT_EQ(Coluna(p.back(), 56, 2, 13), "Folha " + folhas + " / " + folhas);
  }
}

INSTANTIATE_TEST_SUITE_P(Marvex, MarvexFolhas,
                         ::testing::Values(CasoMarvex{14, 1, 33}, CasoMarvex{15, 2, 21},
                                           // Two full sheets, no third only for closing.
                                           CasoMarvex{27, 2, 33}));

TEST_F(MarvexTest, WithoutASeriesTheInvoiceIsNotMarkedAndTheRunEnds) {
  auto a = Nota(2, 6901);
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_VEN.PARAMETROS SET SERIE = NULL WHERE CODIGO_EMPRESA = 8");
  EXPECT_THROW(Imprime({a.Sequencial}), rtl::EAbort);
  EXPECT_EQ(impressora.mensagens,
            std::vector<std::string>{"É necessário informar a Série no Cadastro de Parâmetros de "
                                     "Vendas, na aba Faturamento, para a empresa 8."});
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Situacao(a.Sequencial), "F/1");
}

TEST_F(MarvexTest, TheGoldenPage) {
  auto nota = Nota(2, 8101);
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 321 WHERE ID_ENTIDADE ="
      " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
      {{"S", nota.Sequencial}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PEDIDO SET NUMERO_PEDIDO = 4512 WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", nota.Pedido}});
  auto jobs = Imprime({nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& pagina = jobs[0][0];
  EXPECT_EQ(print::TextoPagina(pagina, 1), testeimpressao::PaginaDoGabarito("marvex.txt", pagina));
}

}  // namespace
