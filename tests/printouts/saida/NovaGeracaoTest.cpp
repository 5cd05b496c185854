// The forms that print the invoice's own number and mark it themselves
// (Runegat, Tormax): the printer port of the billing type, the sheets carried
// over, the preview that writes nothing and the printing from its button.
#include <gtest/gtest.h>

#include <cstdlib>

#include "hostdb/Demo.h"
#include "platform/print/EscP.h"
#include "platform/print/RawPrinter.h"
#include "platform/rtl/Exceptions.h"
#include "printouts/Impressao.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

using Rotina = void (*)(TF_Nota_Faturada*&);

class NovaGeracaoTest : public ::testing::Test {
 protected:
  hostdb::TNotaCriada Nota(int itens, std::int64_t numero, int empresa = 1,
                           const std::string& especie = "NF", int categoria = 1,
                           const std::string& situacao = "F") {
    hostdb::TNotaDemo n;
    n.Empresa = empresa;
    n.Itens = hostdb::ItensDemo(itens);
    n.NumeroNota = numero;
    n.Especie = especie;
    n.Categoria = categoria;
    n.Situacao = situacao;
    return hostdb::CriaNotaDemo(banco.Db(), n);
  }
  std::vector<std::vector<print::TTextPage>> Imprime(Rotina rotina,
                                                     const std::vector<std::int64_t>& notas) {
    janela.Seleciona(notas);
    TF_Nota_Faturada* f = &janela;
    rotina(f);
    return impressora.impressos;
  }
  std::string Situacao(std::int64_t nota) {
    return Texto(banco.Db(),
                 "SELECT SITUACAO || '/' || SERIE FROM ZELTA_MAT.NOTA_SAIDA"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", nota}});
  }
  std::string Coluna(const print::TTextPage& p, int linha, int coluna, int n) {
    std::string l = Linha(p, linha);
    return l.size() >= static_cast<size_t>(coluna) ? l.substr(coluna - 1, n) : "";
  }

  BancoArquivo banco;
  Impressora impressora;
  NotaFaturadaDupla janela{banco.Db()};
};

TEST(TipoFaturamento, BySpeciesAndOrderCategory) {
  struct Caso {
    const char* especie;
    const char* categoria;
    int tipo;
  };
  for (const Caso& c : {Caso{"NS", "99", 4}, Caso{"NA", "150", 5}, Caso{"NS", "150", 3},
                        Caso{"NA", "99", 3}, Caso{"NF", "1", 3}, Caso{"", "", 3}})
    EXPECT_EQ(impressao::TipoFaturamento(c.especie, c.categoria), c.tipo)
        << c.especie << "/" << c.categoria;
}

// Each invoice's raw bytes reach the queue its billing type's port is mapped to.
TEST_F(NovaGeracaoTest, RunegatSendsEachInvoiceToThePortOfItsBillingType) {
  ::setenv("ZELTA_FILA_LPT2", "fila_ns", 1);
  ::setenv("ZELTA_FILA_LPT3", "fila_na", 1);
  std::vector<std::pair<std::string, std::string>> chegadas;
  auto antes = print::SetTextPrinterOutput([&](const print::TTextPrintJob& job) {
    chegadas.emplace_back(print::ResolveDestino(job.PortaComunicacao, job.Impressora).Nome,
                          job.Dados);
  });
  auto ns99 = Nota(2, 5001, 8, "NS", 99);
  auto na150 = Nota(2, 5002, 8, "NA", 150);
  auto ns150 = Nota(2, 5003, 8, "NS", 150);
  auto nf = Nota(2, 5004, 8, "NF", 1);
  janela.Seleciona({ns99.Sequencial, na150.Sequencial, ns150.Sequencial, nf.Sequencial});
  TF_Nota_Faturada* f = &janela;
  ImprimeNotaSaidaRunegat(f);
  print::SetTextPrinterOutput(antes);
  ::unsetenv("ZELTA_FILA_LPT2");
  ::unsetenv("ZELTA_FILA_LPT3");
  ASSERT_EQ(chegadas.size(), 4u);
  const char* filas[] = {"fila_ns", "fila_na", "", ""};  // LPT1 goes to the default queue
  const char* numeros[] = {"005001", "005002", "005003", "005004"};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(chegadas[k].first, filas[k]) << k;
    EXPECT_NE(chegadas[k].second.find(numeros[k]), std::string::npos) << k;
  }
  for (auto n : {ns99, na150, ns150, nf}) EXPECT_EQ(Situacao(n.Sequencial), "I/2");
}

TEST_F(NovaGeracaoTest, WithoutAPortForTheBillingTypeTheRunStopsBeforeThatInvoice) {
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_VEN.TIPO_FATURAMENTO WHERE ID_TIPO_FATURAMENTO = 5");
  auto a = Nota(2, 6001), b = Nota(2, 6002, 1, "NA", 150), c = Nota(2, 6003);
  EXPECT_THROW(Imprime(ImprimeNotaSaidaRunegat, {a.Sequencial, b.Sequencial, c.Sequencial}),
               rtl::EAbort);
  EXPECT_EQ(impressora.mensagens,
            std::vector<std::string>{
                "Não há cadastro de porta para impressão para o tipo de faturamento."});
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(Coluna(impressora.impressos[0][0], 6, 70, 6), "006001");
  EXPECT_EQ(Situacao(a.Sequencial), "I/1");
  EXPECT_EQ(Situacao(b.Sequencial), "F/1");
  EXPECT_EQ(Situacao(c.Sequencial), "F/1");
}

struct CasoFolhas {
  Rotina rotina;
  int itens;
  int folhas;
  int linhaATransportar;  // on the first sheet; 0 when it does not continue
  int linhaUltimoItem;    // of the last sheet
};

class Folhas : public NovaGeracaoTest, public ::testing::WithParamInterface<CasoFolhas> {};

TEST_P(Folhas, CarryOverAtTheFormsRowCount) {
  const CasoFolhas& c = GetParam();
  bool runegat = c.rotina == &ImprimeNotaSaidaRunegat;
  // Two invoices: the sheet numbers start again for the second.
  auto a = Nota(c.itens, 7001), b = Nota(c.itens, 7002);
  auto jobs = Imprime(c.rotina, {a.Sequencial, b.Sequencial});
  ASSERT_EQ(jobs.size(), 2u);
  int linhaFolha = runegat ? 65 : 89;
  for (const auto& p : jobs) {
    ASSERT_EQ(static_cast<int>(p.size()), c.folhas);
    const print::TTextPage& ultima = p.back();
    int itemColuna = runegat ? 8 : 11;
    EXPECT_EQ(
        Coluna(ultima, c.linhaUltimoItem, itemColuna, 10), "PRODUTO " + [&] {
          char n[8];
          std::snprintf(n, sizeof n, "%02d", c.itens);
          return std::string(n);
        }());
    EXPECT_EQ(Linha(ultima, c.linhaUltimoItem + 1).find("PRODUTO"), std::string::npos);
    if (c.folhas == 1) {
      EXPECT_EQ(Linha(p[0], linhaFolha), "");
      EXPECT_EQ(Linha(p[0], 37).find("EMISSAO AUTORIZADA"), std::string::npos);
      continue;
    }
    std::string folhas = c.folhas < 10 ? "0" + std::to_string(c.folhas) : std::to_string(c.folhas);
    EXPECT_EQ(Coluna(p[0], c.linhaATransportar, 8, 13), "A TRANSPORTAR");
    if (runegat)
      EXPECT_EQ(Coluna(p[0], 65, 13, 27), "Folha 01 / " + folhas + " - Continua...");
    else
      EXPECT_EQ(Coluna(p[0], 89, 153, 7), "01 / " + folhas);
    EXPECT_EQ(Coluna(p[1], runegat ? 25 : 32, 8, 13), "DE TRANSPORTE");
    // The last sheet: the sheet count on both sides, the totals, no asterisks.
    if (runegat) {
      EXPECT_EQ(Coluna(ultima, 65, 13, 13), "Folha " + folhas + " / " + folhas);
      EXPECT_EQ(Coluna(ultima, 37, 8, 18), "EMISSAO AUTORIZADA");
      EXPECT_EQ(Linha(ultima, 47).find('*'), std::string::npos);
    } else {
      EXPECT_EQ(Coluna(ultima, 89, 153, 7), folhas + " / " + folhas);
      EXPECT_EQ(Linha(ultima, 60).find('*'), std::string::npos);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    RunegatTormax, Folhas,
    ::testing::Values(CasoFolhas{ImprimeNotaSaidaRunegat, 11, 1, 0, 35},
                      CasoFolhas{ImprimeNotaSaidaRunegat, 12, 2, 36, 26},
                      // Further sheets hold ten rows under the brought-forward line, so
                      // the carry line never falls on the authorisation text of line 37.
                      CasoFolhas{ImprimeNotaSaidaRunegat, 21, 2, 36, 35},
                      CasoFolhas{ImprimeNotaSaidaRunegat, 22, 3, 36, 26},
                      CasoFolhas{ImprimeNotaSaidaRunegat, 23, 3, 36, 27},
                      CasoFolhas{ImprimeNotaSaidaTormax, 20, 1, 0, 51},
                      CasoFolhas{ImprimeNotaSaidaTormax, 21, 2, 52, 33},
                      // Exactly full: no sheet only for the closing blocks.
                      CasoFolhas{ImprimeNotaSaidaTormax, 40, 2, 52, 52}));

TEST_F(NovaGeracaoTest, RunegatContinuationSheetsCarryTheTotalAndNoRowPassesLine36) {
  auto a = Nota(23, 7101);
  auto jobs = Imprime(ImprimeNotaSaidaRunegat, {a.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].size(), 3u);
  // 11 rows of 200,00, then 10 more: the carried amounts, each in its condensed box.
  EXPECT_EQ(jobs[0][0].TextoNoPapel(36, 66, 73), "2.200,00");
  EXPECT_EQ(jobs[0][1].TextoNoPapel(25, 65, 73), "2.200,00");
  EXPECT_EQ(Coluna(jobs[0][1], 36, 8, 13), "A TRANSPORTAR");
  EXPECT_EQ(jobs[0][1].TextoNoPapel(36, 66, 73), "4.200,00");
  EXPECT_EQ(Coluna(jobs[0][1], 37, 8, 18), "EMISSAO AUTORIZADA");
  EXPECT_EQ(jobs[0][2].TextoNoPapel(25, 65, 73), "4.200,00");
  // The time and the stamp line are the first sheet's only; the stub is on every sheet.
  EXPECT_NE(Coluna(jobs[0][0], 18, 74, 8), "");
  EXPECT_EQ(Coluna(jobs[0][1], 18, 74, 8), "");
  for (const auto& p : jobs[0]) EXPECT_EQ(Coluna(p, 69, 71, 6), "007101");
}

TEST_F(NovaGeracaoTest, APreviewWritesNothingAndItsPrintButtonMarksEachInvoiceOnce) {
  auto nova = Nota(3, 8001, 8);
  auto impressa = Nota(3, 8002, 8, "NF", 1, "I");  // printed before with series 1
  for (Rotina r : {ImprimeNotaSaidaRunegat, ImprimeNotaSaidaTormax}) {
    impressora.preview = true;
    impressora.imprimeDoPreview = false;
    for (int vez = 0; vez < 3; ++vez) Imprime(r, {nova.Sequencial, impressa.Sequencial});
    EXPECT_EQ(Situacao(nova.Sequencial), "F/1");
    EXPECT_EQ(Texto(banco.Db(),
                    "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                    " AND DATA_IMPRESSAO_NOTA IS NOT NULL",
                    {{"P", nova.Pedido}}),
              "0");
  }
  EXPECT_EQ(impressora.previstos.size(), 12u);
  EXPECT_TRUE(impressora.impressos.empty());

  // The print button of each invoice's preview prints it and marks it with the
  // company's series; the one printed before is printed again, not marked again.
  impressora.imprimeDoPreview = true;
  auto jobs = Imprime(ImprimeNotaSaidaTormax, {nova.Sequencial, impressa.Sequencial});
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(Coluna(jobs[0][0], 4, 155, 6), "008001");
  EXPECT_EQ(Situacao(nova.Sequencial), "I/2");
  EXPECT_EQ(Situacao(impressa.Sequencial), "I/1");
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                  " AND DATA_IMPRESSAO_NOTA IS NOT NULL",
                  {{"P", nova.Pedido}}),
            "1");
}

TEST_F(NovaGeracaoTest, OnlyTheInvoicesWhosePreviewButtonWasPressedArePrinted) {
  auto a = Nota(2, 8101), b = Nota(2, 8102);
  impressora.preview = true;
  int vistos = 0;
  auto antes = print::SetTextPreview([&](const std::vector<print::TTextPage>&, bool) {
    return ++vistos == 2;  // the second invoice's button only
  });
  auto jobs = Imprime(ImprimeNotaSaidaRunegat, {a.Sequencial, b.Sequencial});
  print::SetTextPreview(antes);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Coluna(jobs[0][0], 6, 70, 6), "008102");
  EXPECT_EQ(Situacao(a.Sequencial), "F/1");
  EXPECT_EQ(Situacao(b.Sequencial), "I/1");
}

// Runegat's outbound sheet against its hand-written golden page and its printer bytes: the
// nature of operation in condensed print before its code, a product of 45 characters in KG
// (20 of them and the quantity) and one by the box (27 of them), each field where its column is
// on paper.
TEST_F(NovaGeracaoTest, RunegatMatchesItsGoldenPageAndPrinterBytes) {
  hostdb::TNotaDemo n;
  n.NumeroNota = 9101;
  n.Itens = hostdb::ItensDemo(2);
  n.Itens[0].Codigo = "8101";
  n.Itens[0].Descricao = "CORTE BOVINO DIANTEIRO RESFRIADO A VACUO 10KG";
  n.Itens[0].Quantidade = 12;
  n.Itens[1].Codigo = "8102";
  n.Itens[1].Descricao = "COSTELA BOVINA EM TIRAS CONGELADA CAIXA 20 KG";
  n.Itens[1].Unidade = "CX";
  n.Itens[1].Quantidade = 4;
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  // Their ICMS group gives the items their nature of operation in the client's region.
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO, DESCRICAO)"
               " VALUES (8100, '81', 'CORTES BOVINOS')");
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS,"
               " SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO,"
               " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, CODIGO_NATUREZA_OPERACAO)"
               " VALUES (8101, 8100, 1, 1, '000', 12, 5101)");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 8100"
               " WHERE CODIGO_PRODUTO IN ('8101', '8102')");
  auto jobs = Imprime(ImprimeNotaSaidaRunegat, {nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(impressora.bytes.size(), 1u);
  const auto& p = jobs[0].at(0);
  EXPECT_EQ(print::TextoPagina(p, 1), testeimpressao::PaginaDoGabarito("saida_runegat.txt", p))
      << testeimpressao::ListaDeColocacoes(p);
  EXPECT_EQ(
      print::EscPVisivel(impressora.bytes[0]),
      print::EscPVisivel(testeimpressao::Gabarito("saida_runegat.prn", &impressora.bytes[0])));
}

TEST_F(NovaGeracaoTest, RunegatRowsByUnitSuframaAndLoadingOrder) {
  hostdb::TNotaDemo n;
  n.NumeroNota = 9001;
  n.Itens = hostdb::ItensDemo(2);
  n.Itens[1].Unidade = "CX";
  n.Itens[1].Quantidade = 4;
  n.TipoPessoa = "E";
  n.Uf = "EX";
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  auto jobs = Imprime(ImprimeNotaSaidaRunegat, {nota.Sequencial});
  ASSERT_EQ(jobs.size(), 1u);
  const auto& p = jobs[0][0];
  // In KG: 20 characters of the description and the quantity; the weight in the quantity column.
  EXPECT_EQ(Coluna(p, 25, 8, 16), "PRODUTO 01 - 001");
  EXPECT_EQ(Coluna(p, 26, 8, 10), "PRODUTO 02");
  EXPECT_EQ(Coluna(p, 14, 53, 18), "00.000.000/0000-00");
  EXPECT_EQ(Coluna(p, 18, 53, 6), "ISENTO");
  EXPECT_NE(Coluna(p, 56, 56, 10), "");  // the gross weight of a foreign client
}

}  // namespace
