// The host's service-invoice window hands its invoices and text printer to
// the Dolmars service-invoice printout.
#include <gtest/gtest.h>

#include "host/NotaServico.h"
#include "hostdb/Demo.h"
#include "platform/print/EscP.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/Fixtures.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

class ServicoTest : public ::testing::Test {
 protected:
  std::int64_t Sequencial(int numero) {
    return hostdb::Scalar(
               banco.Db(),
               "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = :N",
               {{"N", numero}})
        .AsInteger();
  }
  BancoArquivo banco;
  Impressora impressora;
};

TEST_F(ServicoTest, TwoInvoicesOneOnTwoSheetsAndTheirEDocumentsMarked) {
  host::NotaServico janela(banco.Db());
  janela.Seleciona({Sequencial(3001), Sequencial(3002)});
  ImprimeNotaSaidaAvulsaServicoDolmars(&janela, &janela.RDprint());
  ASSERT_EQ(impressora.impressos.size(), 1u);  // one job for the run
  const auto& paginas = impressora.impressos[0];
  ASSERT_EQ(paginas.size(), 3u);
  // 25 services, the third on two lines: 23 on the first sheet (lines 22-45),
  // the 24th and 25th on the second under the header again, with the
  // observation and the tax line.
  EXPECT_EQ(Linha(paginas[0], 45).substr(0, 7), "    523");
  EXPECT_EQ(Linha(paginas[1], 13).substr(139), "3001");
  EXPECT_EQ(Linha(paginas[1], 22).substr(0, 7), "    524");
  EXPECT_EQ(Linha(paginas[1], 23).substr(0, 7), "    525");
  EXPECT_EQ(Linha(paginas[1], 47).substr(1), "Servico prestado conforme contrato.");
  EXPECT_NE(Linha(paginas[1], 54).find("48.750,00"), std::string::npos);
  EXPECT_EQ(Linha(paginas[2], 13).substr(139), "3002");
  for (int n : {3001, 3002})
    EXPECT_EQ(Texto(banco.Db(),
                    "SELECT F.SITUACAO FROM ZELTA_NFE.NOTA_FISCAL F, ZELTA_MAT.NOTA_SAIDA N"
                    " WHERE F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND N.NOTA_SAIDA = :N",
                    {{"N", n}}),
              "A");
}

TEST_F(ServicoTest, ItemsEndingOnTheLastLineStartNoSheetForTheClosingBlocks) {
  auto nota = hostdb::CriaNotaServicoDemo(banco.Db(), 23, 3010, "Sem folha a mais.");
  host::NotaServico janela(banco.Db());
  janela.Seleciona({nota.Sequencial});
  ImprimeNotaSaidaAvulsaServicoDolmars(&janela, &janela.RDprint());
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& paginas = impressora.impressos[0];
  ASSERT_EQ(paginas.size(), 1u);  // 23 services on 24 lines fill lines 22 to 45
  EXPECT_EQ(Linha(paginas[0], 45).substr(0, 7), "    523");
  EXPECT_EQ(Linha(paginas[0], 47).substr(1), "Sem folha a mais.");
}

TEST_F(ServicoTest, APreviewMarksNothing) {
  host::NotaServico janela(banco.Db());
  janela.Seleciona({Sequencial(3002)});
  impressora.preview = true;
  ImprimeNotaSaidaAvulsaServicoDolmars(&janela, &janela.RDprint());
  EXPECT_EQ(impressora.previstos.size(), 1u);
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT F.SITUACAO FROM ZELTA_NFE.NOTA_FISCAL F, ZELTA_MAT.NOTA_SAIDA N"
                  " WHERE F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND N.NOTA_SAIDA = 3002"),
            "D");
}

TEST_F(ServicoTest, ThePageMatchesTheGridWrittenByHand) {
  host::NotaServico janela(banco.Db());
  janela.Seleciona({Sequencial(3002)});
  ImprimeNotaSaidaAvulsaServicoDolmars(&janela, &janela.RDprint());
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& pagina = impressora.impressos[0][0];
  EXPECT_EQ(print::TextoPagina(pagina, 1), testeimpressao::PaginaDoGabarito("dolmars.txt", pagina));
}

}  // namespace
