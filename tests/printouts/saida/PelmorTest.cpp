// Pelmor's form: twenty lines of item area, the frame's numbering with the
// titles renumbered only by a written invoice, the load's driver and the
// fiscal-price list.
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

class PelmorTest : public ::testing::Test {
 protected:
  hostdb::TNotaCriada Nota(int itens, const std::string& observacao = "") {
    hostdb::TNotaDemo n;
    n.Itens = hostdb::ItensDemo(itens);
    n.ObservacaoCorpo = observacao;
    return hostdb::CriaNotaDemo(banco.Db(), n);
  }
  std::vector<std::vector<print::TTextPage>> Imprime(const std::vector<std::int64_t>& notas) {
    janela.Seleciona(notas);
    TF_Nota_Faturada* f = &janela;
    ImprimeNotaSaidaPelmor(f);
    return impressora.impressos;
  }
  std::string Coluna(const print::TTextPage& p, int linha, int coluna, int n) {
    std::string l = Linha(p, linha);
    return l.size() >= static_cast<size_t>(coluna) ? l.substr(coluna - 1, n) : "";
  }
  std::string Situacao(std::int64_t s) {
    return Texto(banco.Db(),
                 "SELECT SITUACAO || '/' || NVL(TO_CHAR(NOTA_SAIDA), '-') FROM ZELTA_MAT.NOTA_SAIDA"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  std::string Titulos(std::int64_t pedido) {
    return Texto(banco.Db(),
                 "SELECT MIN(T.NUMERO_TITULO) || ' ' || MAX(T.NUMERO_TITULO)"
                 "  FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                 " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                 "   AND R.SEQUENCIAL_PEDIDO = :P",
                 {{"P", pedido}});
  }
  std::string Sequencia() {
    return Texto(banco.Db(),
                 "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                 " WHERE CODIGO_EMPRESA = 1");
  }

  void SetUp() override { base = std::stoll(Sequencia()); }
  std::string Proximo(int k) { return std::to_string(base + k); }

  long long base = 0;  // the company's last number

  BancoArquivo banco;
  Impressora impressora;
  NotaFaturadaDupla janela{banco.Db()};
};

struct CasoArea {
  int itens;
  const char* observacao;  // body observation with carriage returns
  bool imprime;
};

void PrintTo(const CasoArea& c, std::ostream* os) {
  *os << c.itens << (c.observacao[0] ? " itens e observação" : " itens");
}

class PelmorArea : public PelmorTest, public ::testing::WithParamInterface<CasoArea> {};

TEST_P(PelmorArea, TwentyLinesPrintAndTheTwentyFirstIsRefusedWithNothingRenumbered) {
  const CasoArea& c = GetParam();
  // A first invoice of 15 lines: the count starts again for the next one.
  auto antes = Nota(15);
  auto nota = Nota(c.itens, c.observacao);
  std::string titulos = Titulos(nota.Pedido);
  if (c.imprime) {
    auto jobs = Imprime({antes.Sequencial, nota.Sequencial});
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(Coluna(jobs[1][0], 34, 20, 10), "PRODUTO 01");
    EXPECT_EQ(Coluna(jobs[1][0], 7, 106, 6), rtl::FormatFloat("000000", base + 2.0));
    EXPECT_EQ(Situacao(nota.Sequencial), "I/" + Proximo(2));
    EXPECT_EQ(Titulos(nota.Pedido), Proximo(2) + "-1 " + Proximo(2) + "-2");
    return;
  }
  EXPECT_THROW(Imprime({antes.Sequencial, nota.Sequencial}), rtl::EAbort);
  EXPECT_EQ(impressora.mensagens,
            std::vector<std::string>{"A nota possui mais itens que o permitido!"});
  ASSERT_EQ(impressora.impressos.size(), 1u);  // the one before, printed and marked
  EXPECT_EQ(Situacao(antes.Sequencial), "I/" + Proximo(1));
  EXPECT_EQ(Situacao(nota.Sequencial), "F/-");
  EXPECT_EQ(Titulos(nota.Pedido), titulos);
  EXPECT_EQ(Sequencia(), Proximo(1));
}

INSTANTIATE_TEST_SUITE_P(Pelmor, PelmorArea,
                         ::testing::Values(CasoArea{20, "", true}, CasoArea{21, "", false},
                                           // Three pieces of a body observation are three lines.
                                           CasoArea{17, "UM\rDOIS\rTRES", true},
                                           CasoArea{18, "UM\rDOIS\rTRES", false}));

TEST_F(PelmorTest, APreviewBatchShowsConsecutiveNumbersAndWritesNothing) {
  auto a = Nota(2), b = Nota(2), c = Nota(2);
  std::string ta = Titulos(a.Pedido), tc = Titulos(c.Pedido);
  impressora.preview = true;
  Imprime({a.Sequencial, b.Sequencial, c.Sequencial});
  ASSERT_EQ(impressora.previstos.size(), 3u);
  EXPECT_TRUE(impressora.impressos.empty());
  for (int k = 0; k < 3; ++k) {
    const auto& p = impressora.previstos[static_cast<size_t>(k)][0];
    std::string numero = Proximo(k + 1);
    EXPECT_EQ(Coluna(p, 7, 106, 6), rtl::FormatFloat("000000", base + k + 1.0)) << k;
    // The strip shows the numbers the titles would take, right-aligned in 20.
    EXPECT_EQ(rtl::Trim(Coluna(p, 25, 59, 20)), numero + "-1") << k;
    EXPECT_EQ(rtl::Trim(Coluna(p, 28, 59, 20)), "200,00") << k;
  }
  for (auto n : {a, b, c}) EXPECT_EQ(Situacao(n.Sequencial), "F/-");
  EXPECT_EQ(Titulos(a.Pedido), ta);
  EXPECT_EQ(Titulos(c.Pedido), tc);
  EXPECT_EQ(Sequencia(), Proximo(0));
}

TEST_F(PelmorTest, TheLoadsDriverAndAForeignClientsBoxes) {
  hostdb::TNotaDemo n;
  n.Itens = hostdb::ItensDemo(1);
  n.TipoPessoa = "E";
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
               " TIPO_ENTIDADE) VALUES (9901, 'JOAO MOTORISTA', 'F', '12345678901', 'F')");
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME,"
               " CODIGO_EMPRESA) VALUES (9901, 9901, 'JOAO MOTORISTA', 1)");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 9901 WHERE SEQUENCIAL_ROMANEIO ="
               " (SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA"
               "   WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
               {{"S", nota.Sequencial}});
  auto jobs = Imprime({nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0][0];
  EXPECT_EQ(Coluna(p, 67, 12, 14), "JOAO MOTORISTA");
  EXPECT_EQ(Coluna(p, 67, 133, 14), "123.456.789-01");
  EXPECT_EQ(Coluna(p, 17, 110, 18), "00.000.000/0000-00");
  EXPECT_EQ(Coluna(p, 22, 104, 6), "ISENTO");
  EXPECT_EQ(Coluna(p, 76, 10, 13), "Pedido No. - ");
}

TEST_F(PelmorTest, AValidSuframaPrintsNoRateAndNoPriceListTheDayAfterItDoes) {
  hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET TABELA_PAUTA = 7");
  for (double validade : {45292.0, 45291.0}) {
    hostdb::TNotaDemo n;
    n.Itens = hostdb::ItensDemo(1);
    n.Suframa = "123456789";
    n.ValidadeSuframa = rtl::TDateTime(validade);
    auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_VEN.TABELA_PRECO_ITEM (SEQUENCIAL_TABELA_PRECO,"
                 " SEQUENCIAL_PRODUTO, PRECO) SELECT 7, I.SEQUENCIAL_PRODUTO, 31.5"
                 " FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :S"
                 " AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.TABELA_PRECO_ITEM T"
                 "  WHERE T.SEQUENCIAL_TABELA_PRECO = 7"
                 "    AND T.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)",
                 {{"S", nota.Sequencial}});
    impressora.impressos.clear();
    auto jobs = Imprime({nota.Sequencial});
    ASSERT_EQ(jobs.size(), 1u);
    const auto& p = jobs[0][0];
    bool valido = validade == 45292.0;
    EXPECT_EQ(rtl::Trim(Coluna(p, 34, 156, 5)), valido ? "" : "12,0") << validade;
    EXPECT_EQ(Coluna(p, 78, 12, 13), valido ? "CADASTRO SUFR" : "Pauta Fiscal:") << validade;
    EXPECT_EQ(Coluna(p, 79, 12, 21), valido ? "" : "Produto   Valor Pauta") << validade;
    EXPECT_EQ(rtl::Trim(Coluna(p, 80, 21, 12)), valido ? "" : "31,50") << validade;
  }
}

}  // namespace
