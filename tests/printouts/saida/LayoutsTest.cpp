// The edge cases of the forms other than Sablor's: numbers past six digits,
// item areas and their carry-over, titles, the Corvane plant dispatch.
#include <gtest/gtest.h>

#include <cstdlib>

#include "hostdb/Demo.h"
#include "platform/rtl/Extenso.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

using Rotina = void (*)(TF_Nota_Faturada*&);

class LayoutsTest : public ::testing::Test {
 protected:
  hostdb::TNotaCriada Nota(int itens, int empresa = 1) {
    hostdb::TNotaDemo n;
    n.Empresa = empresa;
    n.Itens = hostdb::ItensDemo(itens);
    return hostdb::CriaNotaDemo(banco.Db(), n);
  }
  void Numeracao(int empresa, long long ultima) {
    hostdb::Exec(
        banco.Db(),
        "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :N WHERE CODIGO_EMPRESA = :E",
        {{"N", ultima}, {"E", empresa}});
  }
  // Runs the printout on the selection; the pages of every job, in order.
  std::vector<std::vector<print::TTextPage>> Imprime(Rotina rotina,
                                                     const std::vector<std::int64_t>& notas,
                                                     bool chave0 = true) {
    janela.Seleciona(notas, chave0);
    TF_Nota_Faturada* f = &janela;
    rotina(f);
    return impressora.impressos;
  }
  std::string NumeroGravado(std::int64_t nota) {
    return Texto(banco.Db(),
                 "SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", nota}});
  }
  std::string Coluna(const print::TTextPage& p, int linha, int coluna, int n) {
    return Linha(p, linha).size() >= static_cast<size_t>(coluna)
               ? Linha(p, linha).substr(coluna - 1, n)
               : "";
  }

  BancoArquivo banco;
  Impressora impressora;
  NotaFaturadaDupla janela{banco.Db()};
};

// ------------------------------------------------------------------ Kestrun

TEST_F(LayoutsTest, KestrunSkipsTheNumberWithSixZerosAndPrintsItsLastSixDigits) {
  Numeracao(1, 999999);
  auto a = Nota(2);
  auto paginas = Imprime(ImprimeNotaSaidaKestrun, {a.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(NumeroGravado(a.Sequencial), "1000001");
  EXPECT_EQ(Coluna(paginas[0][0], 3, 86, 6), "000001");
  EXPECT_EQ(Coluna(paginas[0][0], 62, 86, 6), "000001");

  Numeracao(1, 999999);
  auto b = Nota(2);
  impressora.impressos.clear();
  paginas = Imprime(ImprimeNotaSaidaKestrunNorte, {b.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(NumeroGravado(b.Sequencial), "1000000");
  EXPECT_EQ(Coluna(paginas[0][0], 2, 86, 7), "1000000");
}

TEST_F(LayoutsTest, PrintingFromThePreviewIsAPrintingRun) {
  Numeracao(1, 1199);
  auto a = Nota(2), b = Nota(2);
  impressora.preview = true;  // chosen in the set-up dialog
  impressora.imprimeDoPreview = true;
  auto paginas = Imprime(ImprimeNotaSaidaKestrunNorte, {a.Sequencial, b.Sequencial});
  ASSERT_EQ(impressora.previstos.size(), 1u);
  ASSERT_EQ(paginas.size(), 1u);
  ASSERT_EQ(paginas[0].size(), 2u);
  // The preview showed the numbers the printing run then took and wrote.
  EXPECT_EQ(Coluna(impressora.previstos[0][1], 2, 86, 6), "001201");
  EXPECT_EQ(Coluna(paginas[0][1], 2, 86, 6), "001201");
  EXPECT_EQ(NumeroGravado(a.Sequencial), "1200");
  EXPECT_EQ(NumeroGravado(b.Sequencial), "1201");
}

TEST_F(LayoutsTest, APreviewClosedWithoutPrintingWritesNothing) {
  auto a = Nota(2);
  impressora.preview = true;
  Imprime(ImprimeNotaSaidaKestrunNorte, {a.Sequencial});
  EXPECT_EQ(impressora.previstos.size(), 1u);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(NumeroGravado(a.Sequencial), "<null>");
}

TEST_F(LayoutsTest, KestrunPrintsNothingWhenThePrintDialogIsCancelled) {
  auto a = Nota(2);
  janela.confirmaDialogo = false;
  EXPECT_TRUE(Imprime(ImprimeNotaSaidaKestrun, {a.Sequencial}).empty());
  EXPECT_EQ(NumeroGravado(a.Sequencial), "<null>");
}

TEST_F(LayoutsTest, KestrunOriginLinesAreTheInstallationsSettings) {
  ::setenv("ZELTA_ORIGEM_KESTRUN_1", "ABATIDO NO ESTABELECIMENTO DA KESTRUN", 1);
  ::setenv("ZELTA_ORIGEM_KESTRUN_2", "LAJEADO - RS  CNPJ 11.444.777/0001-61", 1);
  auto a = Nota(2);
  auto paginas = Imprime(ImprimeNotaSaidaKestrun, {a.Sequencial});
  ::unsetenv("ZELTA_ORIGEM_KESTRUN_1");
  ::unsetenv("ZELTA_ORIGEM_KESTRUN_2");
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(Linha(paginas[0][0], 57), "ABATIDO NO ESTABELECIMENTO DA KESTRUN");
  EXPECT_EQ(Linha(paginas[0][0], 58), "LAJEADO - RS  CNPJ 11.444.777/0001-61");
  // Without the settings, nothing stands there.
  impressora.impressos.clear();
  auto b = Nota(2);
  paginas = Imprime(ImprimeNotaSaidaKestrun, {b.Sequencial});
  EXPECT_EQ(Linha(paginas[0][0], 57), "");
}

struct CasoObservacao {
  int itens;
  int linha;  // where the body observation starts
};

class KestrunObservacao : public LayoutsTest,
                          public ::testing::WithParamInterface<CasoObservacao> {};

TEST_P(KestrunObservacao, StartsByTheItemCount) {
  hostdb::TNotaDemo n;
  n.Itens = hostdb::ItensDemo(GetParam().itens);
  n.ObservacaoCorpo = "ENTREGA AGENDADA";
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  auto paginas = Imprime(ImprimeNotaSaidaKestrun, {nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(Coluna(paginas[0][0], GetParam().linha, 11, 16), "ENTREGA AGENDADA");
}

INSTANTIATE_TEST_SUITE_P(Kestrun, KestrunObservacao,
                         ::testing::Values(CasoObservacao{9, 35}, CasoObservacao{10, 29},
                                           CasoObservacao{11, 36}, CasoObservacao{14, 37}));

TEST_F(LayoutsTest, KestrunRefusesItemsPastItsArea) {
  auto nota = Nota(19);
  EXPECT_THROW(Imprime(ImprimeNotaSaidaKestrun, {nota.Sequencial}), rtl::EAbort);
  EXPECT_EQ(impressora.mensagens,
            std::vector<std::string>{"A nota possui mais itens que o permitido!"});
  EXPECT_EQ(NumeroGravado(nota.Sequencial), "<null>");
}

TEST_F(LayoutsTest, KestrunWrapsTheBodyObservationAt61WithoutBreakingQuotes) {
  hostdb::TNotaDemo n;
  n.Itens = hostdb::ItensDemo(2);
  n.ObservacaoCorpo = std::string(50, 'A') + " \"NAO QUEBRAR ESTE TRECHO\" FIM";
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  auto paginas = Imprime(ImprimeNotaSaidaKestrun, {nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(Linha(paginas[0][0], 35).substr(10), std::string(50, 'A'));
  EXPECT_EQ(Linha(paginas[0][0], 36).substr(10), "\"NAO QUEBRAR ESTE TRECHO\" FIM");
}

struct CasoQuebra {
  const char* texto;
  int largura;
  std::vector<std::string> linhas;
};

class Quebra : public ::testing::TestWithParam<CasoQuebra> {};

TEST_P(Quebra, BreaksAfterTheLastBlankThatFits) {
  EXPECT_EQ(rtl::WrapText(GetParam().texto, " \t", GetParam().largura), GetParam().linhas);
}

INSTANTIATE_TEST_SUITE_P(
    TextoQuebrado, Quebra,
    ::testing::Values(CasoQuebra{"curto", 61, {"curto"}},
                      CasoQuebra{"aaaa bbbb cccc", 10, {"aaaa bbbb ", "cccc"}},
                      CasoQuebra{"aaaa bbbb", 9, {"aaaa bbbb"}},
                      // A word longer than the margin stays whole.
                      CasoQuebra{"abcdefghijklmnop qr", 10, {"abcdefghijklmnop ", "qr"}},
                      // No break inside quotes, single or double.
                      CasoQuebra{"ab 'cd ef gh' ij", 8, {"ab ", "'cd ef gh' ", "ij"}},
                      CasoQuebra{"ab \"cd ef\" gh", 6, {"ab ", "\"cd ef\" ", "gh"}},
                      // A tab breaks too.
                      CasoQuebra{"aaaa\tbbbb", 6, {"aaaa\t", "bbbb"}}));

// ------------------------------------------------------------------ Lurvane

struct CasoLurvane {
  int itens;
  int paginas;
};

class LurvaneFolhas : public LayoutsTest, public ::testing::WithParamInterface<CasoLurvane> {};

TEST_P(LurvaneFolhas, TwentyRowsASheetNineteenAfterTheCarriedLine) {
  auto nota = Nota(GetParam().itens);
  auto jobs = Imprime(ImprimeNotaSaidaLurvane, {nota.Sequencial}, false);
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0];
  ASSERT_EQ(static_cast<int>(p.size()), GetParam().paginas);
  if (GetParam().paginas == 1) {
    EXPECT_EQ(Linha(p[0], 39).find("A TRANSPORTAR"), std::string::npos);
    return;
  }
  // 20 rows of 200,00 on lines 19 to 38, their sum carried on 39.
  EXPECT_EQ(Coluna(p[0], 38, 33, 10), "PRODUTO 20");
  EXPECT_EQ(Linha(p[0], 39).substr(31), "A TRANSPORTAR....    4.000,00");
  EXPECT_EQ(Coluna(p[0], 41, 24, 6), "******");
  EXPECT_EQ(Linha(p[1], 19).substr(31), "DE TRANSPORTE .....  4.000,00");
  EXPECT_EQ(Coluna(p[1], 20, 33, 10), "PRODUTO 21");
  // The title line stands on the first sheet only.
  EXPECT_NE(Linha(p[0], 16).find("Titulo : "), std::string::npos);
  EXPECT_EQ(Linha(p[1], 16), "");
}

INSTANTIATE_TEST_SUITE_P(Lurvane, LurvaneFolhas,
                         ::testing::Values(CasoLurvane{20, 1}, CasoLurvane{21, 2},
                                           CasoLurvane{39, 2}));

TEST_F(LayoutsTest, LurvaneEmptySelectionPrintsNothingWithoutADatabaseError) {
  EXPECT_NO_THROW(Imprime(ImprimeNotaSaidaLurvane, {}, false));
  EXPECT_TRUE(impressora.impressos.empty());
}

TEST_F(LayoutsTest, LurvaneRefusesASelectionThatIsNoListOfKeys) {
  auto nota = Nota(1);
  janela.Seleciona({nota.Sequencial}, false);
  janela.clausula_in() += ") OR (1=1";
  TF_Nota_Faturada* f = &janela;
  EXPECT_THROW(ImprimeNotaSaidaLurvane(f), rtl::Exception);
  EXPECT_EQ(NumeroGravado(nota.Sequencial), "<null>");
}

TEST_F(LayoutsTest, LurvaneNumbersSkipSixZerosAndShowAsPlainText) {
  Numeracao(1, 999999);
  auto nota = Nota(2);
  auto jobs = Imprime(ImprimeNotaSaidaLurvaneNovo, {nota.Sequencial}, false);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(NumeroGravado(nota.Sequencial), "1000001");
  EXPECT_EQ(Coluna(jobs[0][0], 3, 130, 7), "000001");
  EXPECT_NE(Linha(jobs[0][0], 16).find("Titulo : 1000001-1  VENC : "), std::string::npos);
  // A reprint shows its own number and writes nothing.
  impressora.impressos.clear();
  jobs = Imprime(ImprimeNotaSaidaLurvaneNovo, {nota.Sequencial}, false);
  EXPECT_EQ(Coluna(jobs[0][0], 3, 130, 7), "000001");
  EXPECT_EQ(
      Texto(banco.Db(),
            "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"),
      "1000001");
}

// ------------------------------------------------------------------ Viridel

struct CasoViridel {
  int itens;
  std::vector<const char*> folhas;  // "Folha" text of each sheet that continues
  const char* ultima;               // the last sheet's own page text ("" when one sheet)
};

class ViridelFolhas : public LayoutsTest, public ::testing::WithParamInterface<CasoViridel> {};

TEST_P(ViridelFolhas, SeventeenRowsThenSixteenUnderTheCarriedLine) {
  auto nota = Nota(GetParam().itens);
  auto jobs = Imprime(ImprimeNotaSaidaViridel, {nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0];
  ASSERT_EQ(p.size(), GetParam().folhas.size() + 1);
  for (size_t k = 0; k < GetParam().folhas.size(); ++k) {
    EXPECT_EQ(Linha(p[k], 59).substr(1), GetParam().folhas[k]);
    EXPECT_EQ(Coluna(p[k], 36, 28, 13), "A TRANSPORTAR");
  }
  if (p.size() > 1) {
    EXPECT_EQ(Linha(p[1], 19).substr(9, 14), "DE TRANSPORTE ");
    EXPECT_EQ(Coluna(p[1], 11, 148, 10), "01/01/2024");
    EXPECT_EQ(Coluna(p.back(), 39, 12, 17), "EMISSAO AUTORIZAD");
  } else {
    EXPECT_EQ(Linha(p[0], 39), "");
  }
  // The last sheet's page text follows the additional data.
  bool achou = std::string(GetParam().ultima).empty();
  for (int l = 37; l <= 62; ++l) achou = achou || Linha(p.back(), l).find(GetParam().ultima) == 1;
  EXPECT_TRUE(achou);
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                  {{"S", nota.Sequencial}}),
            "I");
}

INSTANTIATE_TEST_SUITE_P(
    Viridel, ViridelFolhas,
    ::testing::Values(CasoViridel{17, {}, ""},
                      CasoViridel{18, {"Folha 01 / 02 - Continua..."}, "Folha 02 / 02"},
                      CasoViridel{34,
                                  {"Folha 01 / 03 - Continua...", "Folha 02 / 03 - Continua..."},
                                  "Folha 03 / 03"}));

// ------------------------------------------------------------------ Corvane

TEST_F(LayoutsTest, CaldrumPrintsFiveOfSixTitles) {
  hostdb::TNotaDemo n;
  n.Empresa = 4;
  n.Itens = hostdb::ItensDemo(2);
  n.Titulos = 6;
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  auto jobs = Imprime(ImprimeNotaSaidaCorvaneCaldrum, {nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0][0];
  // Renumbered after form number 8001 of company 4.
  EXPECT_EQ(Coluna(p, 17, 12, 6), "8001-1");
  EXPECT_EQ(Coluna(p, 17, 79, 6), "8001-2");
  EXPECT_EQ(Coluna(p, 18, 12, 6), "8001-3");
  EXPECT_EQ(Coluna(p, 18, 79, 6), "8001-4");
  EXPECT_EQ(Coluna(p, 19, 12, 6), "      ");
  EXPECT_EQ(Coluna(p, 19, 79, 6), "8001-5");
  EXPECT_EQ(Linha(p, 20), "");
}

TEST_F(LayoutsTest, CaldrumTwentyLinesPrintAndTheTwentyFirstIsRefused) {
  hostdb::TNotaDemo n;
  n.Empresa = 4;
  n.Frete = 50;
  n.Itens = hostdb::ItensDemo(19);
  auto vinte = hostdb::CriaNotaDemo(banco.Db(), n);
  auto jobs = Imprime(ImprimeNotaSaidaCorvaneCaldrum, {vinte.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  // 19 items on lines 22 to 40 and the freight clause straight after.
  EXPECT_EQ(Coluna(jobs[0][0], 41, 16, 24), "VENDA SOB. CLAUSULA CIF.");
  n.Itens = hostdb::ItensDemo(20);
  auto vinteUma = hostdb::CriaNotaDemo(banco.Db(), n);
  impressora.impressos.clear();
  EXPECT_THROW(Imprime(ImprimeNotaSaidaCorvaneCaldrum, {vinteUma.Sequencial}), rtl::EAbort);
  EXPECT_EQ(impressora.mensagens,
            std::vector<std::string>{"A nota possui mais itens que o permitido!"});
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(NumeroGravado(vinteUma.Sequencial), "<null>");
}

struct CasoDespacho {
  std::vector<int> empresas;
  int linhasDaPagina;  // 0: refused
};

class CorvaneDespacho : public LayoutsTest, public ::testing::WithParamInterface<CasoDespacho> {};

TEST_P(CorvaneDespacho, TheSelectedCompaniesChooseTheForm) {
  std::vector<std::int64_t> notas;
  for (int e : GetParam().empresas) notas.push_back(Nota(2, e).Sequencial);
  for (Rotina r :
       {ImprimeNotaSaidaCorvane, ImprimeNotaSaidaCorvaneContinuo, ImprimeNotaSaidaCorvaneFeston}) {
    impressora.impressos.clear();
    impressora.mensagens.clear();
    if (GetParam().linhasDaPagina == 0) {
      EXPECT_THROW(Imprime(r, notas), rtl::EAbort);
      ASSERT_EQ(impressora.mensagens.size(), 1u);
      EXPECT_NE(impressora.mensagens[0].find("empresa 4"), std::string::npos);
      EXPECT_NE(impressora.mensagens[0].find("empresa 7"), std::string::npos);
      EXPECT_TRUE(impressora.impressos.empty());
      continue;
    }
    auto jobs = Imprime(r, notas);
    ASSERT_EQ(jobs.size(), notas.size());
    int linhas = GetParam().linhasDaPagina;
    if (linhas == -1) linhas = r == ImprimeNotaSaidaCorvane ? 86 : 88;
    EXPECT_EQ(jobs[0][0].Linhas(), linhas);
  }
}

INSTANTIATE_TEST_SUITE_P(Corvane, CorvaneDespacho,
                         ::testing::Values(CasoDespacho{{4}, 96}, CasoDespacho{{5}, 96},
                                           CasoDespacho{{7}, -1}, CasoDespacho{{4, 7}, 0}));

struct CasoContinuo {
  Rotina rotina;
  int itens;
  int paginas;
  int linhaATransportar;
};

class CorvaneTransporte : public LayoutsTest, public ::testing::WithParamInterface<CasoContinuo> {};

TEST_P(CorvaneTransporte, CarriesOverPastItsArea) {
  auto nota = Nota(GetParam().itens, 7);
  auto jobs = Imprime(GetParam().rotina, {nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0];
  ASSERT_EQ(static_cast<int>(p.size()), GetParam().paginas);
  if (p.size() == 1) return;
  int n = GetParam().linhaATransportar - 28;  // rows on the first sheet
  EXPECT_EQ(Linha(p[0], GetParam().linhaATransportar).substr(9),
            "A TRANSPORTAR....           " + rtl::FormatFloat("##,###,##0.00", 200.0 * n));
  bool feston = GetParam().linhaATransportar == 52;
  EXPECT_EQ(Coluna(p[0], feston ? 53 : 57, feston ? 18 : 19, 8), "********");
  EXPECT_EQ(Linha(p[1], 28).substr(9),
            "DE TRANSPORTE....           " + rtl::FormatFloat("##,###,##0.00", 200.0 * n));
  EXPECT_NE(Linha(p[1], 29).find("PRODUTO " + std::to_string(n + 1)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Corvane, CorvaneTransporte,
                         ::testing::Values(CasoContinuo{ImprimeNotaSaidaCorvaneContinuo, 25, 1, 53},
                                           CasoContinuo{ImprimeNotaSaidaCorvaneContinuo, 26, 2, 53},
                                           CasoContinuo{ImprimeNotaSaidaCorvaneFeston, 24, 1, 52},
                                           CasoContinuo{ImprimeNotaSaidaCorvaneFeston, 25, 2, 52}));

TEST_F(LayoutsTest, ContinuousFormBreaksInsideABodyObservation) {
  hostdb::TNotaDemo n;
  n.Empresa = 7;
  n.Itens = hostdb::ItensDemo(24);
  n.ObservacaoCorpo = "PRIMEIRA\rSEGUNDA\rTERCEIRA";
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  auto jobs = Imprime(ImprimeNotaSaidaCorvaneContinuo, {nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 2u);
  EXPECT_EQ(Coluna(jobs[0][0], 52, 11, 8), "PRIMEIRA");
  EXPECT_EQ(Coluna(jobs[0][1], 29, 11, 7), "SEGUNDA");
  EXPECT_EQ(Coluna(jobs[0][1], 30, 11, 8), "TERCEIRA");
}

TEST_F(LayoutsTest, CorvaneTotalInWordsAndTitlesBelowIt) {
  auto nota = Nota(3, 7);
  // The form number: the one after the company's last invoice.
  const std::string forma =
      std::to_string(hostdb::Scalar(banco.Db(),
                                    "SELECT SEQUENCIA_NOTA + 1 FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                                    " WHERE CODIGO_EMPRESA = 7")
                         .AsInteger());
  auto jobs = Imprime(ImprimeNotaSaidaCorvane, {nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Coluna(jobs[0][0], 25, 14, 17), "SEISCENTOS REAIS ");
  EXPECT_EQ(janela.extenso(), "SEISCENTOS REAIS");
  // One line of words: the titles start on it, renumbered after the form number.
  const int largura = static_cast<int>(forma.size()) + 2;
  EXPECT_EQ(Coluna(jobs[0][0], 25, 101, largura), forma + "-1");
  EXPECT_EQ(Coluna(jobs[0][0], 26, 101, largura), forma + "-2");
}

// ------------------------------------------------------------ amount in words

struct CasoExtenso {
  double valor;
  const char* texto;
};

class Extenso : public ::testing::TestWithParam<CasoExtenso> {};

TEST_P(Extenso, BrazilianCurrencyWords) {
  rtl::TExtenso e;
  e.Value = GetParam().valor;
  EXPECT_EQ(e.Text(), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(
    Valores, Extenso,
    ::testing::Values(
        CasoExtenso{0, ""}, CasoExtenso{1, "um real"}, CasoExtenso{0.01, "um centavo"},
        CasoExtenso{2.5, "dois reais e cinquenta centavos"}, CasoExtenso{100, "cem reais"},
        CasoExtenso{101, "cento e um reais"}, CasoExtenso{1000, "mil reais"},
        CasoExtenso{1001, "mil e um reais"},
        CasoExtenso{1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        CasoExtenso{1000000, "um milhão de reais"},
        CasoExtenso{2300000, "dois milhões e trezentos mil reais"},
        CasoExtenso{1000000.5, "um milhão de reais e cinquenta centavos"}));

TEST(ExtensoPecas, ALongAmountTakesThreeLinesOfEighty) {
  rtl::TExtenso e;
  e.Value = 987654321.99;
  std::string texto = rtl::AnsiUpperCase(e.Text());
  auto pecas = impressao::Pecas(texto, 80, 3);
  ASSERT_GE(rtl::Length(texto), 81);
  EXPECT_EQ(pecas.size(), static_cast<size_t>((rtl::Length(texto) + 79) / 80));
  EXPECT_EQ(rtl::Length(pecas[0]), 80);
}

}  // namespace
