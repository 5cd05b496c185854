// The Marvex form of the CP unit: the sheets carried at thirteen and twelve
// rows, the lower block of a domestic client or of a client abroad, the NCM
// list, the printer port of the billing type and a preview that writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "hostdb/Demo.h"
#include "platform/print/RawPrinter.h"
#include "platform/rtl/Exceptions.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/saida/FormaMarvex.h"

namespace {

using testeimpressao::Linha;

class MarvexCPTest : public testeimpressao::FormaMarvex {
 protected:
  MarvexCPTest() : FormaMarvex(ImprimeNotaSaidaMarvexCP, 8) {}
  // Products 8001.. of the demo items in classifications C1.. (NCM 0201000k).
  void Classifica(int n) {
    for (int k = 1; k <= n; ++k) {
      hostdb::Exec(banco.Db(),
                   "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL,"
                   " CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (:I, :C, :N)",
                   {{"I", 900 + k}, {"C", "C" + std::to_string(k)}, {"N", Ncm(k)}});
      hostdb::Exec(banco.Db(),
                   "UPDATE ZELTA_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = :I"
                   " WHERE CODIGO_PRODUTO = :C",
                   {{"I", 900 + k}, {"C", std::to_string(8000 + k)}});
    }
  }
  static std::string Ncm(int k) { return "0201000" + std::to_string(k); }
  // The fiscal price table 7 prices the invoice's products at 25,00.
  void PrecoPauta(const hostdb::TNotaCriada& nota) {
    hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET TABELA_PAUTA = 7");
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_VEN.TABELA_PRECO_ITEM (SEQUENCIAL_TABELA_PRECO,"
                 " SEQUENCIAL_PRODUTO, PRECO) SELECT DISTINCT 7, I.SEQUENCIAL_PRODUTO, 25"
                 " FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", nota.Sequencial}});
  }
  static bool Tem(const print::TTextPage& p, const std::string& texto) {
    for (int l = 1; l <= p.Linhas(); ++l)
      if (Linha(p, l).find(texto) != std::string::npos) return true;
    return false;
  }
};

struct CasoFolhas {
  int itens;
  int folhas;
  int linhaUltimo;  // the last row's line on the last sheet
};

class MarvexCPFolhas : public MarvexCPTest, public ::testing::WithParamInterface<CasoFolhas> {};

TEST_P(MarvexCPFolhas, ThirteenRowsThenTwelveUnderTheCarriedTotal) {
  const CasoFolhas& c = GetParam();
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1");
  auto a = Nota(c.itens, 7101), b = Nota(c.itens, 7102);
  auto jobs = Imprime({a.Sequencial, b.Sequencial});
  ASSERT_EQ(jobs.size(), 2u);
  for (size_t j = 0; j < jobs.size(); ++j) {
    const auto& p = jobs[j];
    ASSERT_EQ(static_cast<int>(p.size()), c.folhas);
    char nome[16];
    std::snprintf(nome, sizeof nome, "PRODUTO %02d", c.itens);
    EXPECT_EQ(Coluna(p.back(), c.linhaUltimo, 12, 10), nome);
    EXPECT_EQ(Coluna(p.back(), c.linhaUltimo + 1, 2, 4), "NCM:");
    EXPECT_EQ(Coluna(p[0], 25, 12, 10), "PRODUTO 01");
    EXPECT_EQ(Coluna(p[0], 22, 10, 32), "ESTA NF ACOMPANHA SELO FISCAL N.");
    for (const auto& folha : p) EXPECT_EQ(Coluna(folha, 63, 63, 9), "Cliente: ");
    if (c.folhas == 1) {
      EXPECT_FALSE(Tem(p[0], "A TRANSPORTAR"));
      EXPECT_FALSE(Tem(p[0], "Folha"));
      EXPECT_FALSE(Tem(p[0], "EMISSAO AUTORIZADA"));
      continue;
    }
    // Every invoice counts its own sheets from 01.
    std::string folhas = "0" + std::to_string(c.folhas);
    for (int f = 0; f + 1 < c.folhas; ++f) {
      std::string folha = "0" + std::to_string(f + 1);
      EXPECT_EQ(Coluna(p[f], 38, 28, 13), "A TRANSPORTAR") << f;
      EXPECT_EQ(Coluna(p[f], 39, 12, 18), "EMISSAO AUTORIZADA") << f;
      EXPECT_EQ(Coluna(p[f], 42, 12, 6), "******") << f;
      EXPECT_EQ(Coluna(p[f], 52, 2, 27), "Folha " + folha + " / " + folhas + " - Continua...");
      EXPECT_EQ(Coluna(p[f + 1], 25, 10, 13), "DE TRANSPORTE") << f;
      EXPECT_EQ(Coluna(p[f + 1], 22, 10, 4), "") << f;  // the stamp on the first sheet only
    }
    EXPECT_EQ(Coluna(p.back(), 39, 88, 9), "EMISSAO A");  // the page ends at column 96
    EXPECT_EQ(Coluna(p.back(), 52, 2, 13), "Folha " + folhas + " / " + folhas);
    EXPECT_FALSE(Tem(p.back(), "Continua"));
  }
  EXPECT_EQ(janela.numeroInicial, 7102);  // the invoices' own numbers
}

INSTANTIATE_TEST_SUITE_P(MarvexCP, MarvexCPFolhas,
                         ::testing::Values(CasoFolhas{13, 1, 37}, CasoFolhas{14, 2, 26},
                                           // Two full sheets: no third one only for the
                                           // closing blocks.
                                           CasoFolhas{25, 2, 37}, CasoFolhas{26, 3, 26}));

// Each line of a body observation takes a place of the item area, so the
// area never runs into the observation and totals boxes below it.
TEST_F(MarvexCPTest, EveryLineOfABodyObservationTakesAPlaceOfTheItemArea) {
  hostdb::TNotaDemo n = Demo(12, 7151);
  n.ObservacaoCorpo = "LINHA UM\r\nLINHA DOIS\r\nLINHA TRES";
  auto nota = Nota(n);
  auto jobs = Imprime({nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0];
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Coluna(p[0], 36, 12, 10), "PRODUTO 12");
  EXPECT_EQ(Coluna(p[0], 37, 3, 8), "LINHA UM");
  EXPECT_EQ(Coluna(p[0], 38, 28, 13), "A TRANSPORTAR");
  EXPECT_EQ(Coluna(p[0], 52, 2, 13), "Folha 01 / 02");
  EXPECT_EQ(Coluna(p[1], 25, 10, 13), "DE TRANSPORTE");
  EXPECT_EQ(Coluna(p[1], 26, 3, 10), "LINHA DOIS");
  EXPECT_EQ(Coluna(p[1], 27, 3, 10), "LINHA TRES");
}

TEST_F(MarvexCPTest, ADomesticClientGetsTheIcmsSummaryAndTheFiscalPrices) {
  auto nota = Nota(2, 7201);
  hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET TABELA_PAUTA = 7");
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_VEN.TABELA_PRECO_ITEM (SEQUENCIAL_TABELA_PRECO,"
               " SEQUENCIAL_PRODUTO, PRECO) SELECT 7, MIN(I.SEQUENCIAL_PRODUTO), 25"
               " FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", nota.Sequencial}});
  auto jobs = Imprime({nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0][0];
  EXPECT_EQ(Coluna(p, 53, 2, 22), "Nat. Op. Base Calculo ");
  EXPECT_EQ(Coluna(p, 54, 2, 7), "   5101");
  EXPECT_EQ(Coluna(p, 54, 11, 12), "      400,00");
  EXPECT_EQ(Coluna(p, 55, 2, 13), "Pauta Fiscal:");
  // 10 kg at 25,00 against 200,00 sold: a base of 50,00 without the ICMS group's rate.
  EXPECT_EQ(Coluna(p, 56, 16, 7), "   8001");
  EXPECT_EQ(Coluna(p, 56, 28, 12), "       50,00");
  EXPECT_EQ(Linha(p, 57), "");
  EXPECT_EQ(Coluna(p, 21, 95, 2), "RS");
  EXPECT_FALSE(Tem(p, "COTACAO"));
  EXPECT_EQ(Situacao(nota.Sequencial), "I/2");
}

TEST_F(MarvexCPTest, AClientAbroadGetsTheContractTheOrdersNoteAndTheExchangeRate) {
  hostdb::TNotaDemo n = Demo(2, 7301);
  n.TipoPessoa = "E";
  n.Uf = "EX";
  auto nota = Nota(n);
  std::string obs(140, 'N');
  obs.replace(73, 1, "X");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PEDIDO SET OBSERVACAO_NOTA = :O WHERE SEQUENCIAL_PEDIDO = :P",
               {{"O", obs}, {"P", nota.Pedido}});
  hostdb::CriaCotacaoDemo(banco.Db(), nota.Pedido, "DOLAR", 5.4321);
  auto jobs = Imprime({nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0][0];
  EXPECT_EQ(Coluna(p, 21, 95, 2), "  ");  // no state for a client abroad
  EXPECT_EQ(Coluna(p, 52, 60, 3), "CT-");
  EXPECT_EQ(Linha(p, 53).substr(1), std::string(73, 'N'));
  EXPECT_EQ(Linha(p, 54).substr(1), "X" + std::string(66, 'N'));
  EXPECT_EQ(Linha(p, 55).substr(1), "COTACAO DOLAR R$5,432");
  EXPECT_FALSE(Tem(p, "Nat. Op."));
  EXPECT_FALSE(Tem(p, "Pauta Fiscal"));
}

// A long note of an order abroad fills lines 53 to 59, around the exchange
// rate of line 55 when there is one.
TEST_F(MarvexCPTest, TheOrdersNoteRunsAroundTheExchangeRate) {
  for (bool cotacao : {false, true}) {
    hostdb::TNotaDemo n = Demo(2, cotacao ? 7352 : 7351);
    n.TipoPessoa = "E";
    n.Uf = "EX";
    auto nota = Nota(n);
    std::string obs;
    for (char c = 'A'; obs.size() < 600; ++c) obs += std::string(73, c);
    obs.resize(600);
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_VEN.PEDIDO SET OBSERVACAO_NOTA = :O WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"O", obs}, {"P", nota.Pedido}});
    if (cotacao) hostdb::CriaCotacaoDemo(banco.Db(), nota.Pedido, "EURO", 6.1);
    impressora.impressos.clear();
    auto jobs = Imprime({nota.Sequencial});
    ASSERT_EQ(jobs.size(), 1u);
    const auto& p = jobs[0][0];
    std::string fatias = cotacao ? "ABCDEF" : "ABCDEFG";
    int l = 53;
    for (char c : fatias) {
      if (cotacao && l == 55) {
        EXPECT_EQ(Linha(p, l).substr(1), "COTACAO EURO R$6,100");
        ++l;
      }
      EXPECT_EQ(Linha(p, l).substr(1), std::string(73, c)) << cotacao << " " << l;
      ++l;
    }
    EXPECT_EQ(Linha(p, 60), "") << cotacao;
  }
}

TEST_F(MarvexCPTest, TheNcmLineListsEveryClassificationAndTheGridTheFirstEight) {
  auto nota = Nota(9, 7401);
  Classifica(9);
  auto jobs = Imprime({nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0][0];
  std::string ncm = "NCM: ";
  for (int k = 1; k <= 9; ++k) ncm += (k > 1 ? " / " : "") + Ncm(k);
  EXPECT_EQ(Linha(p, 34).substr(1), ncm);
  EXPECT_EQ(Coluna(p, 60, 2, 11), "C1-02010001");
  EXPECT_EQ(Coluna(p, 60, 50, 11), "C4-02010004");
  EXPECT_EQ(Coluna(p, 61, 2, 11), "C5-02010005");
  EXPECT_EQ(Coluna(p, 61, 50, 11), "C8-02010008");
  EXPECT_FALSE(Tem(p, "C9-"));
}

// On a one-sheet invoice the fiscal prices could reach line 60: they stop
// above the classification grid there, and take line 60 only without one.
TEST_F(MarvexCPTest, TheFiscalPricesStopAboveTheClassificationGrid) {
  for (bool grade : {false, true}) {
    auto nota = Nota(6, grade ? 7451 : 7452);
    PrecoPauta(nota);
    if (grade) Classifica(6);
    impressora.impressos.clear();
    auto jobs = Imprime({nota.Sequencial});
    ASSERT_EQ(jobs.size(), 1u);
    const auto& p = jobs[0][0];
    EXPECT_EQ(Coluna(p, 55, 2, 13), "Pauta Fiscal:") << grade;
    for (int l = 56; l <= 59; ++l)
      EXPECT_EQ(Coluna(p, l, 16, 7), "   800" + std::to_string(l - 55)) << grade;
    if (grade) {
      EXPECT_EQ(Linha(p, 60).substr(1, 11), "C1-02010001");
      EXPECT_EQ(Linha(p, 60).find("8005"), std::string::npos);
    } else {
      EXPECT_EQ(Coluna(p, 60, 16, 7), "   8005");
    }
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_VEN.TABELA_PRECO_ITEM");
  }
}

TEST_F(MarvexCPTest, EachInvoiceGoesThroughTheSpoolerToItsBillingTypesPort) {
  std::vector<std::pair<std::string, bool>> portas;
  auto antes = print::SetTextPrinterOutput([&](const print::TTextPrintJob& job) {
    portas.emplace_back(job.PortaComunicacao, job.UsaGerenciadorImpr);
  });
  auto a = Nota(2, 7501, 0, "NS", 99), b = Nota(2, 7502, 0, "NA", 150),
       c = Nota(2, 7503, 0, "NS", 150);
  Imprime({a.Sequencial, b.Sequencial, c.Sequencial});
  print::SetTextPrinterOutput(antes);
  ASSERT_EQ(portas.size(), 3u);
  EXPECT_EQ(portas[0], std::make_pair(std::string("LPT2"), true));
  EXPECT_EQ(portas[1], std::make_pair(std::string("LPT3"), true));
  EXPECT_EQ(portas[2], std::make_pair(std::string("LPT1"), true));
  EXPECT_EQ(impressora.setups, 3);  // the set-up dialog before each invoice's job
}

TEST_F(MarvexCPTest, WithoutAPortForTheBillingTypeTheRunStopsBeforeThatInvoice) {
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_VEN.TIPO_FATURAMENTO WHERE ID_TIPO_FATURAMENTO = 4");
  auto a = Nota(2, 7601), b = Nota(2, 7602, 0, "NS", 99), c = Nota(2, 7603);
  EXPECT_THROW(Imprime({a.Sequencial, b.Sequencial, c.Sequencial}), rtl::EAbort);
  EXPECT_EQ(impressora.mensagens,
            std::vector<std::string>{
                "Não há cadastro de porta para impressão para o tipo de faturamento."});
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(Situacao(a.Sequencial), "I/2");
  EXPECT_EQ(Situacao(b.Sequencial), "F/1");
  EXPECT_EQ(Situacao(c.Sequencial), "F/1");
}

TEST_F(MarvexCPTest, ACancelledSetUpDialogEndsTheRunAfterTheInvoicesPrinted) {
  auto a = Nota(2, 7651), b = Nota(2, 7652);
  impressora.cancelaSetup = 2;
  EXPECT_THROW(Imprime({a.Sequencial, b.Sequencial}), rtl::EAbort);
  EXPECT_EQ(impressora.impressos.size(), 1u);
  EXPECT_TRUE(impressora.mensagens.empty());
  EXPECT_EQ(Situacao(a.Sequencial), "I/2");
  EXPECT_EQ(Situacao(b.Sequencial), "F/1");
}

TEST_F(MarvexCPTest, APreviewWritesNothingAndItsPrintButtonPrintsForReal) {
  auto a = Nota(2, 7701);
  impressora.preview = true;
  Imprime({a.Sequencial});
  ASSERT_EQ(impressora.previstos.size(), 1u);
  EXPECT_EQ(Coluna(impressora.previstos[0][0], 25, 12, 10), "PRODUTO 01");
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Situacao(a.Sequencial), "F/1");
  // The preview's print button: the invoice is printed and marked.
  impressora.previstos.clear();
  impressora.imprimeDoPreview = true;
  Imprime({a.Sequencial});
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(Situacao(a.Sequencial), "I/2");
  // A printed invoice printed again is marked again with the series.
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.NOTA_SAIDA SET SERIE = '1' WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", a.Sequencial}});
  impressora.preview = false;
  impressora.impressos.clear();
  Imprime({a.Sequencial});
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(Situacao(a.Sequencial), "I/2");
}

struct CasoCadastro {
  double percentualBase;
  int primeira;   // the line of the new registration
  bool definido;  // the installation sets the texts
};

class MarvexCPCadastro : public MarvexCPTest, public ::testing::WithParamInterface<CasoCadastro> {};

// The firm's new registration on "NS" invoices of category 99 goes under the
// ICMS summary, or where the summary would begin: never over the totals.
TEST_P(MarvexCPCadastro, TheNewRegistrationOfNsInvoicesInsteadOfTheFiscalPrices) {
  const CasoCadastro& c = GetParam();
  const std::pair<const char*, const char*> textos[] = {
      {"ZELTA_MARVEXCP_NOVA_INSCRICAO", "096/0123456"},
      {"ZELTA_MARVEXCP_NOVO_ENDERECO", "Rodovia RS 130, km 12"},
      {"ZELTA_MARVEXCP_NOVA_LOCALIDADE", "Distrito Industrial - Lajeado - RS - 95900-000"}};
  for (const auto& [nome, valor] : textos)
    if (c.definido) ::setenv(nome, valor, 1);
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_VEN.PARAMETROS SET PERCENTUAL_BASE = :B",
               {{"B", c.percentualBase}});
  auto nota = Nota(2, 7801, 0, "NS", 99);
  auto jobs = Imprime({nota.Sequencial});
  for (const auto& [nome, valor] : textos) ::unsetenv(nome);
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0][0];
  EXPECT_EQ(Tem(p, "Nat. Op."), c.percentualBase == 0);
  EXPECT_FALSE(Tem(p, "Pauta Fiscal"));
  EXPECT_EQ(Coluna(p, 42, 12, 6), "400,00");
  if (!c.definido) {
    EXPECT_FALSE(Tem(p, "NOVA INSCRI"));
    EXPECT_FALSE(Tem(p, "NOVO ENDERE"));
    return;
  }
  EXPECT_EQ(Linha(p, c.primeira).substr(1), "NOVA INSCRICAO ESTADUAL: 096/0123456");
  EXPECT_EQ(Linha(p, c.primeira + 1).substr(1), "NOVO ENDERECO: Rodovia RS 130, km 12");
  EXPECT_EQ(Linha(p, c.primeira + 2).substr(1), "Distrito Industrial - Lajeado - RS - 95900-000");
}

INSTANTIATE_TEST_SUITE_P(MarvexCP, MarvexCPCadastro,
                         ::testing::Values(CasoCadastro{0, 55, true}, CasoCadastro{10, 54, true},
                                           CasoCadastro{10, 54, false}));

}  // namespace
