// Brendil's form: its own header over the window's text selection, one job for
// the run, carried over past 18 rows, the invoice's own number or the typed one
// with series 'U', and a strip of at most eight titles.
#include <gtest/gtest.h>

#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/saida/SelecaoTexto.h"

namespace {

using testeimpressao::Linha;
using testeimpressao::Texto;

class BrendilTest : public testeimpressao::SelecaoTextoTest {
 protected:
  BrendilTest() : SelecaoTextoTest(ImprimeNotaSaidaBrendil) {}
};

struct CasoFolhas {
  int produtos;
  size_t folhas;
};

class FolhasBrendil : public BrendilTest, public ::testing::WithParamInterface<CasoFolhas> {};

// Eighteen rows fill the first sheet and the closing block stays on it; the
// nineteenth carries the sum of the eighteen over to a second sheet.
TEST_P(FolhasBrendil, EighteenRowsFitOneSheetAndTheNineteenthIsCarriedOver) {
  const CasoFolhas& c = GetParam();
  auto nota = Nota(c.produtos, 4321);
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), c.folhas);
  const auto& p1 = paginas[0];
  EXPECT_EQ(Coluna(p1, 21, 10, 10), "PRODUTO 01");
  EXPECT_EQ(Coluna(p1, 38, 10, 10), "PRODUTO 18");
  EXPECT_EQ(Coluna(p1, 3, 124, 4), "4321");
  const auto& ultima = paginas.back();
  EXPECT_EQ(Coluna(ultima, 42, 114, 21),
            std::string(13, ' ') + (c.produtos == 18 ? "3.600,00" : "3.800,00"));
  EXPECT_EQ(Coluna(ultima, 63, 124, 4), "4321");
  if (c.folhas == 1) {
    EXPECT_EQ(Linha(p1, 39), "");
    return;
  }
  EXPECT_EQ(Coluna(p1, 39, 28, 29), "A TRANSPORTAR....    3.600,00");
  EXPECT_EQ(Coluna(p1, 42, 14, 6), "******");
  EXPECT_EQ(Coluna(p1, 63, 124, 4), "4321");
  const auto& p2 = paginas[1];
  EXPECT_EQ(Coluna(p2, 3, 124, 4), "4321");
  EXPECT_EQ(Coluna(p2, 21, 10, 29), "DE TRANSPORTE .....  3.600,00");
  EXPECT_EQ(Coluna(p2, 22, 10, 10), "PRODUTO 19");
}

INSTANTIATE_TEST_SUITE_P(Brendil, FolhasBrendil,
                         ::testing::Values(CasoFolhas{18, 1}, CasoFolhas{19, 2}));

// A typed first number goes to the invoices in turn with series 'U'; one
// printed before keeps its own number and takes none of the run's.
TEST_F(BrendilTest, TypedNumbersRunOnAndAReprintKeepsItsOwn) {
  auto a = Nota(2, 100), b = Nota(2, 777, "I"), c = Nota(2, 900);
  janela.controla = 1;
  janela.numeroInicial = 5000;
  auto paginas = Imprime({a.Sequencial, b.Sequencial, c.Sequencial});
  ASSERT_EQ(paginas.size(), 3u);
  // In the order of the invoice numbers.
  EXPECT_EQ(Coluna(paginas[0], 3, 124, 4), "5000");
  EXPECT_EQ(Coluna(paginas[1], 3, 124, 4), "777");
  EXPECT_EQ(Coluna(paginas[2], 3, 124, 4), "5001");
  EXPECT_EQ(Estado(b.Sequencial), "I/777/1");
  EXPECT_EQ(Estado(a.Sequencial), "I/5000/U");
  EXPECT_EQ(Estado(c.Sequencial), "I/5001/U");
  EXPECT_EQ(janela.numeroInicial, 5002);
}

TEST_F(BrendilTest, WithoutTypedNumbersTheInvoicePrintsItsOwnAndKeepsItsSeries) {
  auto nota = Nota(2, 1234567);
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(Coluna(paginas[0], 3, 124, 7), "234567");
  EXPECT_EQ(Estado(nota.Sequencial), "I/1234567/1");
}

TEST_F(BrendilTest, APreviewShowsTheTypedNumbersAndWritesNothing) {
  auto a = Nota(2), b = Nota(2);
  janela.controla = 1;
  janela.numeroInicial = 5000;
  impressora.preview = true;
  auto paginas = Imprime({a.Sequencial, b.Sequencial});
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Coluna(paginas[0], 3, 124, 4), "5000");
  EXPECT_EQ(Coluna(paginas[1], 3, 124, 4), "5001");
  EXPECT_EQ(Estado(a.Sequencial), "F/-/1");
  EXPECT_EQ(Estado(b.Sequencial), "F/-/1");
  EXPECT_EQ(janela.numeroInicial, 5000);
}

// Two titles to a line from line 17: the ninth would stand on the item block.
TEST_F(BrendilTest, TheStripHoldsEightTitlesAndTheNinthIsNotPrinted) {
  auto nota = Nota(2, 4321, "F", 9);
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  EXPECT_EQ(Coluna(p, 20, 66, 8).substr(6), "-8");
  EXPECT_EQ(Coluna(p, 21, 1, 10), "    8001 P");
  for (int l = 1; l <= 66; ++l) EXPECT_EQ(Linha(p, l).find("-9 "), std::string::npos) << l;
}

TEST_F(BrendilTest, AnObservationStandsAfterABlankLineAndADiscountOnlyTakesItsLine) {
  auto nota = Nota(2, 4321);
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES = 'MERCADORIA REFRIGERADA'"
               " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", nota.Sequencial}});
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO,"
               " SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR)"
               " VALUES (ZELTA_MAT.SQ_NOTA_SAIDA_DESCONTO.NEXTVAL, :S, 'CO', 15)",
               {{"S", nota.Sequencial}});
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  EXPECT_EQ(Coluna(p, 22, 10, 10), "PRODUTO 02");
  EXPECT_EQ(Linha(p, 23), "");  // the discount
  EXPECT_EQ(Linha(p, 24), "");
  EXPECT_EQ(Coluna(p, 25, 15, 22), "MERCADORIA REFRIGERADA");
}

// Each product under tax substitution is followed, after every other row, by
// its substitution base and retained tax, each on the line after a blank one
// and in the order of the items; a product without retention has none.
TEST_F(BrendilTest, EachProductUnderRetentionPrintsItsRetainedTaxRow) {
  auto nota = Nota(3, 4321);
  const struct {
    const char* produto;
    double base, valor;
  } retidos[] = {{"8001", 1234.5, 148.14}, {"8003", 250, 30.5}};
  for (const auto& r : retidos)
    hostdb::Exec(
        banco.Db(),
        "UPDATE ZELTA_VEN.ITEM_SAIDA_PRODUTO SET BASE_CALCULO_ICMS_ST = :B,"
        " VALOR_ICMS_ST = :V WHERE SEQUENCIAL_NOTA_SAIDA = :S AND SEQUENCIAL_PRODUTO ="
        " (SELECT MAX(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C)",
        {{"B", r.base}, {"V", r.valor}, {"S", nota.Sequencial}, {"C", r.produto}});
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  EXPECT_EQ(Coluna(p, 23, 10, 10), "PRODUTO 03");
  EXPECT_EQ(Linha(p, 24), "");
  EXPECT_EQ(Linha(p, 25).substr(14),
            "ICMS RETIDO POR SUBSTITUICAO TRIBUTARIA - PRODUTO 8001: BASE DE CALCULO R$ 1.234,50"
            " - ICMS RETIDO R$ 148,14");
  EXPECT_EQ(Linha(p, 26), "");
  EXPECT_EQ(Linha(p, 27).substr(14),
            "ICMS RETIDO POR SUBSTITUICAO TRIBUTARIA - PRODUTO 8003: BASE DE CALCULO R$ 250,00"
            " - ICMS RETIDO R$ 30,50");
  EXPECT_EQ(Linha(p, 28), "");
  // The rows count on the sheet: the products total is still the three products'.
  EXPECT_EQ(Coluna(p, 42, 114, 21), std::string(15, ' ') + "600,00");
}

// The form's own header reads the invoice's discount and the order's special
// discount with the rest of the invoice.
TEST_F(BrendilTest, TheHeaderReadsTheInvoiceDiscountAndTheOrdersSpecialDiscount) {
  auto nota = Nota(1, 4321);
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.NOTA_SAIDA SET DESCONTO = 12.5 WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", nota.Sequencial}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PEDIDO SET DESCONTO_ESPECIAL = 1.75 WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", nota.Pedido}});
  data::TQuery q(&banco.Db());
  q.SetSQLText(consultas::ImprimeNotaBrendil() + "\n AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (" +
               std::to_string(nota.Sequencial) + ")");
  q.Open();
  ASSERT_FALSE(q.Eof());
  EXPECT_DOUBLE_EQ(q.FieldByName("DESCONTO")->AsFloat(), 12.5);
  EXPECT_DOUBLE_EQ(q.FieldByName("DESCONTO_ESPECIAL")->AsFloat(), 1.75);
}

struct CasoNada {
  const char* nome;
  bool cancela;     // the set-up dialog is cancelled
  bool semSelecao;  // nothing in clausula_in
  bool semCarga;    // the invoice has no general or extra load item
};

class NadaBrendil : public BrendilTest, public ::testing::WithParamInterface<CasoNada> {};

TEST_P(NadaBrendil, NothingIsPrintedNorWritten) {
  const CasoNada& c = GetParam();
  hostdb::TNotaDemo n;
  n.Itens = hostdb::ItensDemo(2);
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  if (!c.semCarga) hostdb::ItemCargaDemo(banco.Db(), nota.Sequencial);
  impressora.cancelaSetup = c.cancela ? 1 : 0;
  janela.controla = 1;
  janela.numeroInicial = 5000;
  janela.Seleciona(c.semSelecao ? std::vector<std::int64_t>{} : std::vector{nota.Sequencial},
                   false);
  TF_Nota_Faturada* f = &janela;
  if (c.cancela)
    EXPECT_THROW(ImprimeNotaSaidaBrendil(f), rtl::EAbort);
  else
    ImprimeNotaSaidaBrendil(f);
  for (const auto& job : impressora.impressos) EXPECT_TRUE(job.empty());
  EXPECT_TRUE(impressora.mensagens.empty());
  EXPECT_EQ(Estado(nota.Sequencial), "F/-/1");
  EXPECT_EQ(janela.numeroInicial, 5000);
}

INSTANTIATE_TEST_SUITE_P(Brendil, NadaBrendil,
                         ::testing::Values(CasoNada{"cancelado", true, false, false},
                                           CasoNada{"vazia", false, true, false},
                                           CasoNada{"sem_carga", false, false, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

// Another workstation prints the invoice while this one's set-up dialog is
// open: this run refuses it, writes nothing and keeps its typed number.
TEST_F(BrendilTest, AnInvoicePrintedMeanwhileOnAnotherConnectionIsRefused) {
  auto nota = Nota(2);
  auto outra = banco.Conecta();
  auto antes = print::SetTextPrinterSetupDialog([&](print::TPrinterSetup&) {
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 888, SERIE = 'U'"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", nota.Sequencial}});
    return true;
  });
  janela.controla = 1;
  janela.numeroInicial = 5000;
  janela.Seleciona({nota.Sequencial}, false);
  TF_Nota_Faturada* f = &janela;
  EXPECT_THROW(ImprimeNotaSaidaBrendil(f), rtl::EAbort);
  print::SetTextPrinterSetupDialog(antes);
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_NE(impressora.mensagens[0].find("outra estação"), std::string::npos);
  for (const auto& job : impressora.impressos) EXPECT_TRUE(job.empty());
  EXPECT_EQ(Estado(nota.Sequencial), "I/888/U");
  EXPECT_EQ(janela.numeroInicial, 5000);
  EXPECT_FALSE(banco.Db().InTransaction());
}

}  // namespace
