// Delvast's and Olvik's forms: one design on two grids, twenty lines of item
// area, the frame's numbering, the fiscal-price list and a golden page.
#include <gtest/gtest.h>

#include "hostdb/Demo.h"
#include "platform/rtl/Exceptions.h"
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

class DelvastTest : public ::testing::Test {
 protected:
  hostdb::TNotaCriada Nota(int itens, const std::string& observacao = "") {
    hostdb::TNotaDemo n;
    n.Itens = hostdb::ItensDemo(itens);
    n.ObservacaoCorpo = observacao;
    return hostdb::CriaNotaDemo(banco.Db(), n);
  }
  std::vector<std::vector<print::TTextPage>> Imprime(Rotina rotina,
                                                     const std::vector<std::int64_t>& notas) {
    janela.Seleciona(notas);
    TF_Nota_Faturada* f = &janela;
    rotina(f);
    return impressora.impressos;
  }
  std::string Coluna(const print::TTextPage& p, int linha, int coluna, int n) {
    std::string l = Linha(p, linha);
    return l.size() >= static_cast<size_t>(coluna) ? l.substr(coluna - 1, n) : "";
  }
  std::string Nota_(std::int64_t s) {
    return Texto(banco.Db(),
                 "SELECT SITUACAO || '/' || NVL(TO_CHAR(NOTA_SAIDA), '-') FROM ZELTA_MAT.NOTA_SAIDA"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  std::string Titulos(std::int64_t pedido) {
    return Texto(banco.Db(),
                 "SELECT MIN(T.NUMERO_TITULO) FROM ZELTA_FIN.TITULO_RECEBER T,"
                 " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                 " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                 " AND R.SEQUENCIAL_PEDIDO = :P",
                 {{"P", pedido}});
  }

  void SetUp() override {
    base = std::stoll(Texto(banco.Db(),
                            "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                            " WHERE CODIGO_EMPRESA = 1"));
  }
  std::string Proximo(int k) { return std::to_string(base + k); }

  long long base = 0;  // the company's last number

  BancoArquivo banco;
  Impressora impressora;
  NotaFaturadaDupla janela{banco.Db()};
};

struct CasoArea {
  Rotina rotina;
  int itens;
  const char* observacao;  // body observation with carriage returns
  bool imprime;
  int primeiraLinha;
};

class Area : public DelvastTest, public ::testing::WithParamInterface<CasoArea> {};

TEST_P(Area, TwentyLinesPrintAndTheTwentyFirstIsRefusedWithNothingRenumbered) {
  const CasoArea& c = GetParam();
  // A first invoice of 15 lines: the count starts again for the next one.
  auto antes = Nota(15);
  auto nota = Nota(c.itens, c.observacao);
  std::string titulos = Titulos(nota.Pedido);
  if (c.imprime) {
    auto jobs = Imprime(c.rotina, {antes.Sequencial, nota.Sequencial});
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(Coluna(jobs[1][0], c.primeiraLinha, 20, 10), "PRODUTO 01");
    EXPECT_EQ(Nota_(nota.Sequencial), "I/" + Proximo(2));
    return;
  }
  EXPECT_THROW(Imprime(c.rotina, {antes.Sequencial, nota.Sequencial}), rtl::EAbort);
  EXPECT_EQ(impressora.mensagens,
            std::vector<std::string>{"A nota possui mais itens que o permitido!"});
  ASSERT_EQ(impressora.impressos.size(), 1u);  // the one before, printed and marked
  EXPECT_EQ(Nota_(antes.Sequencial), "I/" + Proximo(1));
  EXPECT_EQ(Nota_(nota.Sequencial), "F/-");
  EXPECT_EQ(Titulos(nota.Pedido), titulos);
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                  " WHERE CODIGO_EMPRESA = 1"),
            Proximo(1));
}

INSTANTIATE_TEST_SUITE_P(
    DelvastOlvik, Area,
    ::testing::Values(CasoArea{ImprimeNotaSaidaDelvast, 20, "", true, 35},
                      CasoArea{ImprimeNotaSaidaDelvast, 21, "", false, 0},
                      // Three pieces of a body observation are three lines.
                      CasoArea{ImprimeNotaSaidaDelvast, 17, "UM\rDOIS\rTRES", true, 35},
                      CasoArea{ImprimeNotaSaidaDelvast, 18, "UM\rDOIS\rTRES", false, 0},
                      CasoArea{ImprimeNotaSaidaOlvik, 20, "", true, 32},
                      CasoArea{ImprimeNotaSaidaOlvik, 21, "", false, 0}));

TEST_F(DelvastTest, APreviewWithTypedNumbersShowsThemInTurnAndWritesNothing) {
  auto a = Nota(2), b = Nota(2), c = Nota(2);
  std::string ta = Titulos(a.Pedido);
  janela.controla = 1;
  janela.numeroInicial = 3000;
  impressora.preview = true;
  Imprime(ImprimeNotaSaidaDelvast, {a.Sequencial, b.Sequencial, c.Sequencial});
  ASSERT_EQ(impressora.previstos.size(), 3u);
  EXPECT_TRUE(impressora.impressos.empty());
  const char* numeros[] = {"003000", "003001", "003002"};
  for (size_t k = 0; k < 3; ++k) {
    const auto& p = impressora.previstos[k][0];
    EXPECT_EQ(Coluna(p, 4, 106, 6), numeros[k]) << k;
    // The strip shows the numbers the titles would take.
    EXPECT_EQ(Coluna(p, 26, 73, 6), std::string(numeros[k]).substr(2) + "-1") << k;
  }
  for (auto n : {a, b, c}) EXPECT_EQ(Nota_(n.Sequencial), "F/-");
  EXPECT_EQ(Titulos(a.Pedido), ta);
  EXPECT_EQ(janela.numeroInicial, 3000);
}

TEST_F(DelvastTest, FourteenProductsAboveTheirFiscalPriceListTwelveInTwoColumns) {
  auto nota = Nota(14);
  hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET TABELA_PAUTA = 7");
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_VEN.TABELA_PRECO_ITEM (SEQUENCIAL_TABELA_PRECO,"
               " SEQUENCIAL_PRODUTO, PRECO) SELECT 7, I.SEQUENCIAL_PRODUTO, 31.5"
               " FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", nota.Sequencial}});
  for (Rotina r : {ImprimeNotaSaidaDelvast, ImprimeNotaSaidaOlvik}) {
    impressora.impressos.clear();
    bool olvik = r == &ImprimeNotaSaidaOlvik;
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", nota.Sequencial}});
    auto jobs = Imprime(r, {nota.Sequencial});
    ASSERT_EQ(jobs.size(), 1u);
    const auto& p = jobs[0][0];
    int titulo = olvik ? 76 : 79;
    EXPECT_EQ(Coluna(p, titulo - 1, 12, 13), "Pauta Fiscal:");
    EXPECT_EQ(Coluna(p, titulo, 12, 21), "Produto   Valor Pauta");
    EXPECT_EQ(Coluna(p, titulo, 36, 21), "Produto   Valor Pauta");
    int entradas = 0;
    for (int l = titulo + 1; l <= titulo + 6; ++l)
      for (int col : {12, 36}) {
        EXPECT_EQ(Coluna(p, l, col + 9 + 7, 5), "31,50") << l << ":" << col;
        ++entradas;
      }
    EXPECT_EQ(entradas, 12);
    EXPECT_EQ(Coluna(p, titulo + 1, 12, 7), "   8001");
    EXPECT_EQ(Coluna(p, titulo + 6, 36, 7), "   8012");
    // Nothing of the list in a third column, nor below its last line.
    EXPECT_EQ(Linha(p, titulo).find("Produto", 40), std::string::npos);
    EXPECT_EQ(Linha(p, titulo + 7).find("31,50"), std::string::npos);
  }
}

TEST_F(DelvastTest, OlvikHasNoMarkAndItsTitlesStandOnThreeLines) {
  auto nota = Nota(2);
  auto jobs = Imprime(ImprimeNotaSaidaOlvik, {nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0][0];
  EXPECT_EQ(Coluna(p, 1, 127, 6), rtl::FormatFloat("000000", static_cast<double>(base + 1)));
  EXPECT_EQ(Linha(p, 6), "");
  EXPECT_EQ(Coluna(p, 23, 73, 6), Proximo(1).substr(0, 4) + "-1");
  EXPECT_EQ(Coluna(p, 24, 69, 10), "29/01/2024");
  EXPECT_EQ(Coluna(p, 26, 73, 6), "200,00");
}

TEST_F(DelvastTest, TheGoldenPage) {
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1199 WHERE CODIGO_EMPRESA = 1");
  auto nota = Nota(2);
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 321 WHERE ID_ENTIDADE ="
      " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
      {{"S", nota.Sequencial}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PEDIDO SET NUMERO_PEDIDO = 4512 WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", nota.Pedido}});
  auto jobs = Imprime(ImprimeNotaSaidaDelvast, {nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& pagina = jobs[0][0];
  EXPECT_EQ(print::TextoPagina(pagina, 1), testeimpressao::PaginaDoGabarito("delvast.txt", pagina));
}

}  // namespace
