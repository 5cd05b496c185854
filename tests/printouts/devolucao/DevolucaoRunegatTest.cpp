// The Delvast, Olvik, Runegat and Tormax return forms driven from the host's return-invoice
// window: what each sheet shows, how far a return runs, and what a printed return keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/DevolucaoNotaSaida.h"
#include "platform/print/EscP.h"
#include "platform/rtl/SysUtils.h"
#include "hostdb/Demo.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"
#include "tests/printouts/Fixtures.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

// Characters of a printed line from a 0-based position; past its end, none.
std::string Em(const print::TTextPage& p, int linha, size_t de, size_t n = std::string::npos) {
  std::string l = Linha(p, linha);
  return de >= l.size() ? std::string() : l.substr(de, n);
}

class DevolucaoRunegatTest : public ::testing::Test {
 protected:
  DevolucaoRunegatTest() {
    // The forms' own run these cases count from; the demo's customer returns refer to invoices
    // numbered above it, which no form printed here reaches.
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 503"
                 " WHERE CODIGO_EMPRESA = 7");
  }
  hostdb::TDevolucaoDemo Devolucao(std::int64_t entrada, int itens) {
    hostdb::TDevolucaoDemo d;
    d.Empresa = 7;
    d.NotaEntrada = entrada;
    d.Itens = hostdb::ItensDevolucaoDemo(itens);
    d.Referencias = {entrada + 100000};
    return d;
  }
  std::int64_t Cria(const hostdb::TDevolucaoDemo& d) {
    return hostdb::CriaDevolucaoDemo(banco.Db(), d).Id;
  }
  std::string Coluna(std::int64_t id, const char* coluna) {
    return Texto(banco.Db(),
                 std::string("SELECT ") + coluna +
                     " FROM ZELTA_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = :I",
                 {{"I", id}});
  }
  std::string UltimaNota() {
    return Texto(
        banco.Db(),
        "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 7");
  }
  // Prints the returns and gives the sheets of the one job.
  std::vector<print::TTextPage> Imprime(const std::vector<std::int64_t>& devolucoes,
                                        host::TExportacaoDevolucao ex) {
    impressora.impressos.clear();
    impressora.mensagens.clear();
    janela.Seleciona(devolucoes);
    EXPECT_TRUE(janela.Imprime(ex));
    if (impressora.impressos.size() != 1) {
      ADD_FAILURE() << impressora.impressos.size() << " jobs";
      return {};
    }
    return impressora.impressos[0];
  }
  // How many lines of the range hold the text.
  static int Conta(const print::TTextPage& p, int de, int ate, const std::string& texto) {
    int n = 0;
    for (int l = de; l <= ate; ++l)
      if (Linha(p, l).find(texto) != std::string::npos) ++n;
    return n;
  }
  static void Delvast(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoDelvast(j, rd);
  }
  static void Olvik(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoOlvik(j, rd);
  }
  static void Runegat(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoRunegat(j, rd);
  }
  static void Tormax(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoTormax(j, rd);
  }

  BancoArquivo banco;
  Impressora impressora;
  host::DevolucaoNotaSaida janela{banco.Db()};
};

// Delvast and Olvik: 20 item and observation lines print on their sheet after the set-up
// dialog, without the print dialog; a 21st is refused with nothing marked and the job ended,
// the returns before it printed and marked.
TEST_F(DevolucaoRunegatTest, DelvastAndOlvikHoldTwentyLines) {
  struct Caso {
    host::TExportacaoDevolucao ex;
    int itens;
    int observacao;  // characters of the inbound note's observation
    bool recusada;
    int primeira;  // the first item line
  } casos[] = {
      {Delvast, 20, 0, false, 29},   {Delvast, 21, 0, true, 29}, {Delvast, 19, 134, true, 29},
      {Delvast, 18, 134, false, 29}, {Olvik, 20, 0, false, 26},  {Olvik, 21, 0, true, 26},
  };
  std::int64_t entrada = 8100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    testsupport::ScriptedDialogs nenhum;  // no print dialog is asked
    auto antes = Devolucao(++entrada, 1);
    auto d = Devolucao(++entrada, c.itens);
    d.Observacoes = std::string(static_cast<size_t>(c.observacao), 'O');
    std::int64_t a = Cria(antes), b = Cria(d);
    int setups = impressora.setups;
    auto p = Imprime({a, b}, c.ex);
    EXPECT_EQ(impressora.setups, setups + 1);
    EXPECT_EQ(Coluna(a, "SITUACAO"), "I");
    EXPECT_EQ(Coluna(a, "NUMERO_NOTA_ENTRADA"), std::to_string(entrada - 1));
    if (c.recusada) {
      ASSERT_EQ(impressora.mensagens.size(), 1u);
      EXPECT_EQ(impressora.mensagens[0], "A nota possui mais itens que o permitido!");
      ASSERT_EQ(p.size(), 1u);  // the refused return's sheet dropped from the job
      EXPECT_EQ(Coluna(b, "SITUACAO"), "<null>");
      EXPECT_EQ(Coluna(b, "NUMERO_NOTA_ENTRADA"), "<null>");
      continue;
    }
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(impressora.mensagens.empty());
    const auto& s = p[1];
    EXPECT_EQ(Conta(s, c.primeira, c.primeira + 19, "PRODUTO DEVOLVIDO"), c.itens);
    EXPECT_EQ(Em(s, c.primeira, c.ex == Delvast ? 11 : 10, 7), "   7801");
    if (c.observacao) {
      // A blank line, then pieces of 133 at column 22.
      int l = c.primeira + c.itens + 1;
      EXPECT_EQ(Linha(s, l - 1).find('O'), std::string::npos);
      EXPECT_EQ(Em(s, l, 21), std::string(133, 'O'));
      EXPECT_EQ(Em(s, l + 1, 21), "O");
    }
    EXPECT_EQ(Coluna(b, "SITUACAO"), "I");
    EXPECT_EQ(Coluna(b, "NUMERO_NOTA_ENTRADA"), std::to_string(entrada));
  }
  EXPECT_EQ(UltimaNota(), "8111");
}

// Delvast and Olvik list the discounts after the products and the first six (eleven)
// referenced invoices; a cancelled return prints and is not marked.
TEST_F(DevolucaoRunegatTest, DelvastAndOlvikDiscountsReferencesAndCancelledReturns) {
  auto d = Devolucao(8201, 2);
  d.Referencias = {8301, 8302, 8303, 8304, 8305, 8306, 8307, 8308, 8309, 8310, 8311, 8312};
  d.Descontos = {{"PR", 2, 8}, {"CO", 1, 0}, {"ES", 5, 9}};
  d.Situacao = "C";
  std::int64_t id = Cria(d);
  struct Caso {
    host::TExportacaoDevolucao ex;
    int primeira, colunaDesconto, referencias, listadas;
  } casos[] = {{Delvast, 29, 22, 72, 6}, {Olvik, 26, 20, 74, 11}};
  for (const Caso& c : casos) {
    auto p = Imprime({id}, c.ex);
    ASSERT_EQ(p.size(), 1u);
    const auto& s = p[0];
    EXPECT_EQ(Em(s, c.primeira + 2, c.colunaDesconto - 1), "DESCONTO CONCEDIDO.......:  1.00%");
    std::string promocional = Linha(s, c.primeira + 3);
    EXPECT_EQ(promocional.substr(c.colunaDesconto - 1, 33), "DESCONTO PROMOCIONAL.....:  2.00%");
    EXPECT_EQ(promocional.substr(132), "      8,00");
    EXPECT_EQ(Linha(s, c.primeira + 4).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(Em(s, c.referencias, 11, 30), "ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_EQ(Conta(s, c.referencias + 1, c.referencias + 12, "NOTA FISCAL Nro. "), c.listadas);
    EXPECT_EQ(Em(s, c.referencias + 1, 11, 21), "NOTA FISCAL Nro. 8301");
  }
  EXPECT_EQ(Coluna(id, "SITUACAO"), "C");
  EXPECT_EQ(Coluna(id, "NUMERO_NOTA_ENTRADA"), "<null>");
  EXPECT_EQ(UltimaNota(), "503");
}

// Runegat: the print dialog first; eleven rows a sheet, ten after "DE TRANSPORTE", so the
// carry line never meets the legal note; products alone are carried.
TEST_F(DevolucaoRunegatTest, RunegatCarriesElevenThenTenRows) {
  std::int64_t cancelada = Cria(Devolucao(8401, 1));
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Expect(vcl::DialogKind::Print, vcl::mrCancel);
    janela.Seleciona({cancelada});
    ASSERT_TRUE(janela.Imprime(Runegat));
  }
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(impressora.setups, 0);
  EXPECT_EQ(Coluna(cancelada, "SITUACAO"), "<null>");

  struct Caso {
    int itens;
    size_t folhas;
  } casos[] = {{11, 1}, {12, 2}, {21, 2}, {23, 3}};
  std::int64_t entrada = 8410;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    std::int64_t id = Cria(Devolucao(++entrada, c.itens));
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    auto p = Imprime({id}, Runegat);
    ASSERT_EQ(p.size(), c.folhas);
    EXPECT_EQ(Coluna(id, "SITUACAO"), "I");
    EXPECT_EQ(Coluna(id, "NUMERO_NOTA_ENTRADA"), std::to_string(entrada));
    for (const auto& s : p) {
      // The header and the stub on every sheet.
      EXPECT_EQ(Em(s, 6, 60, 2), "XX");
      EXPECT_NE(Linha(s, 69).find(std::to_string(entrada)), std::string::npos);
    }
    const auto& ultima = p.back();
    if (c.folhas == 1) {
      EXPECT_EQ(Conta(ultima, 25, 35, "PRODUTO DEVOLVIDO"), 11);
      EXPECT_EQ(Conta(ultima, 1, 72, "TRANSPORT"), 0);
      EXPECT_EQ(Conta(ultima, 1, 72, "Folha"), 0);
      EXPECT_EQ(Conta(ultima, 1, 72, "EMISSAO AUTORIZADA"), 0);
      continue;
    }
    const auto& s1 = p[0];
    EXPECT_EQ(Em(s1, 25, 7, 20), "PRODUTO DEVOLVIDO 01");
    EXPECT_EQ(Em(s1, 36, 7, 13), "A TRANSPORTAR");
    EXPECT_EQ(Em(s1, 36, 65, 9), " 2.200,00");
    EXPECT_EQ(Em(s1, 37, 7), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    EXPECT_EQ(Em(s1, 47, 1, 10), "**********");
    EXPECT_EQ(Em(s1, 65, 12), "Folha 01 / " + ("0" + std::to_string(c.folhas)) + " - Continua...");
    EXPECT_EQ(Linha(s1, 47).find("2.200,00"), std::string::npos);  // no totals yet
    const auto& s2 = p[1];
    EXPECT_EQ(Em(s2, 25, 7, 13), "DE TRANSPORTE");
    EXPECT_EQ(Em(s2, 25, 64, 10), "  2.200,00");
    EXPECT_EQ(Em(s2, 26, 7, 20), "PRODUTO DEVOLVIDO 12");
    if (c.folhas == 3) {
      EXPECT_EQ(Conta(s2, 26, 35, "PRODUTO DEVOLVIDO"), 10);
      EXPECT_EQ(Em(s2, 36, 7, 13), "A TRANSPORTAR");
      EXPECT_EQ(Em(s2, 36, 65, 9), " 4.200,00");
      EXPECT_EQ(Em(s2, 37, 7, 18), "EMISSAO AUTORIZADA");
      EXPECT_EQ(Em(p[2], 27, 7, 20), "PRODUTO DEVOLVIDO 23");
    }
    EXPECT_EQ(Em(ultima, 65, 12),
              "Folha 0" + std::to_string(c.folhas) + " / 0" + std::to_string(c.folhas));
    EXPECT_EQ(Conta(ultima, 1, 72, "EMISSAO AUTORIZADA"), 0);
    EXPECT_EQ(Em(ultima, 47, 69, 10),
              rtl::FormatFloat("###,###,##0.00", 200.0 * c.itens).insert(0, 10 - 8, ' '));
  }

  // Ten products, a promotional and a Suframa discount, and the Suframa line: the first sheet
  // carries the products' 2.000,00, the discount on it left out.
  auto d = Devolucao(8450, 10);
  d.Descontos = {{"PR", 2, 40}, {"SF", 7, 140}};
  hostdb::TDevolucaoCriada criada = hostdb::CriaDevolucaoDemo(banco.Db(), d);
  hostdb::SuframaDevolucaoDemo(banco.Db(), criada, "200123456", rtl::TDateTime(46022.0));
  testsupport::ScriptedDialogs dialogs;
  dialogs.AnswerPrint(1);
  auto p = Imprime({criada.Id}, Runegat);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Em(p[0], 35, 7, 47), "DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)");
  EXPECT_EQ(p[0].TextoNoPapel(35, 65, 73), "140,00");
  EXPECT_EQ(Em(p[0], 36, 65, 9), " 2.000,00");
  EXPECT_EQ(Em(p[1], 25, 64, 10), "  2.000,00");
  EXPECT_EQ(Em(p[1], 26, 7, 33), "DESCONTO PROMOCIONAL.....:  2.00%");
  EXPECT_EQ(p[1].TextoNoPapel(26, 65, 73), "40,00");
  EXPECT_EQ(Em(p[1], 27, 7), "Cod. Suframa: 200123456");
  // A Suframa client's products print no ICMS rate.
  EXPECT_EQ(Em(p[0], 25, 75), "");
}

// Runegat's first sheet against its hand-written golden page and its printer bytes: the
// return nature's 49 characters cut to 40 in condensed print before the operation code, a
// product of 45 characters sold in KG (20 of them and the quantity) and one by the unit (27
// of them), each field where its column is on paper, nothing of one run under the next.
TEST_F(DevolucaoRunegatTest, RunegatMatchesItsGoldenPageAndPrinterBytes) {
  auto d = Devolucao(8601, 2);
  // Products of its own: the demo's returned products keep their short names.
  d.Itens[0].Codigo = "7891";
  d.Itens[1].Codigo = "7892";
  d.Itens[0].Descricao = "CORTE BOVINO DIANTEIRO RESFRIADO A VACUO 10KG";
  d.Itens[0].Quantidade = 12;
  d.Itens[1].Descricao = "COSTELA BOVINA EM TIRAS CONGELADA CAIXA 20 KG";
  d.Itens[1].Unidade = "UN";
  d.Itens[1].Quantidade = 4;
  std::int64_t id = Cria(d);
  hostdb::NaturezaReversaDevolucaoDemo(banco.Db());
  impressora.bytes.clear();
  testsupport::ScriptedDialogs dialogs;
  dialogs.AnswerPrint(1);
  auto p = Imprime({id}, Runegat);
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(impressora.bytes.size(), 1u);
  EXPECT_EQ(print::TextoPagina(p[0], 1),
            testeimpressao::PaginaDoGabarito("devolucao_runegat.txt", p[0]))
      << testeimpressao::ListaDeColocacoes(p[0]);
  EXPECT_EQ(
      print::EscPVisivel(impressora.bytes[0]),
      print::EscPVisivel(testeimpressao::Gabarito("devolucao_runegat.prn", &impressora.bytes[0])));
}

// Runegat's header and foot by the client and carrier, the reverse nature of the items and
// the ICMS-group observations; an inbound note in "C" prints and is not marked.
TEST_F(DevolucaoRunegatTest, RunegatClientCarrierAndObservations) {
  auto estrangeiro = Devolucao(8501, 2);
  estrangeiro.TipoPessoa = "E";
  estrangeiro.LinhasIcms = 0;  // no ICMS base: the observations print
  estrangeiro.SituacaoEntrada = "C";
  auto nacional = Devolucao(8502, 1);
  std::int64_t e = Cria(estrangeiro), n = Cria(nacional);
  hostdb::NaturezaReversaDevolucaoDemo(banco.Db());
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = :O WHERE SEQUENCIAL_GRUPO_ICMS = 78",
      {{"O", std::string(70, 'A') + std::string(70, 'B') + std::string(70, 'C') +
                 std::string(40, 'D')}});
  // The second return's order holds its product twice, billed by the unit under a
  // description of its own; the product has its fiscal classification.
  for (int k : {1, 2})
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                 " SEQUENCIAL_PRODUTO, DESCRICAO_FATURAMENTO, UNIDADE_MEDIDA_FATURAMENTO)"
                 " SELECT :K, NS.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_PRODUTO, 'PICANHA FATIADA', 'UN'"
                 "   FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_VEN.PRODUTO P"
                 "  WHERE NS.NOTA_SAIDA = 108502 AND P.CODIGO_PRODUTO = '7801'",
                 {{"K", 988500 + k}});
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL,"
               " CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (988501, '0201', '02013000')");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = 988501"
               " WHERE CODIGO_PRODUTO = '7801'");
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC)"
               " VALUES (88501, 'TRANSPORTES PONTO', '.')");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 88501"
               " WHERE NOTA_ENTRADA = 8502");
  testsupport::ScriptedDialogs dialogs;
  dialogs.AnswerPrint(1);
  auto p = Imprime({e, n}, Runegat);
  ASSERT_EQ(p.size(), 2u);
  const auto& s = p[0];
  EXPECT_EQ(Em(s, 14, 52, 18), "00.000.000/0000-00");
  EXPECT_EQ(Em(s, 18, 52, 6), "ISENTO");
  EXPECT_EQ(Em(s, 56, 55, 10), "     21,00");  // the gross weight, for "E" only
  EXPECT_EQ(Em(s, 52, 1, 9), "O PROPRIO");
  EXPECT_EQ(Em(s, 52, 64), "");
  // The item's reverse nature, where its column is on paper, and its ICMS rate.
  EXPECT_EQ(s.TextoNoPapel(25, 31, 34), "1202");
  EXPECT_EQ(Em(s, 25, 75, 2), "12");
  // One referenced invoice on lines 59 and 60; the observation's 250 characters from line 62
  // in three pieces of 70, the rest left out.
  EXPECT_EQ(Em(s, 60, 1, 22), "NOTA FISCAL Nro. 10850");
  EXPECT_EQ(Em(s, 62, 1), std::string(70, 'A'));
  EXPECT_EQ(Em(s, 63, 1), std::string(70, 'B'));
  EXPECT_EQ(Em(s, 64, 1), std::string(70, 'C'));
  EXPECT_EQ(Conta(s, 65, 72, "DDDD"), 0);
  EXPECT_EQ(Coluna(e, "SITUACAO"), "<null>");

  const auto& t = p[1];
  EXPECT_EQ(Em(t, 14, 52, 18), "12.345.678/0001-95");
  EXPECT_EQ(Em(t, 56, 55, 10), "          ");
  EXPECT_EQ(Em(t, 52, 1, 17), "TRANSPORTES PONTO");
  EXPECT_EQ(Em(t, 52, 64, 1), ".");
  // One line for the product, priced by the quantity of its billing unit.
  EXPECT_EQ(Conta(t, 25, 35, "PICANHA FATIADA - 001"), 1);
  EXPECT_EQ(Em(t, 25, 35, 4), "0201");
  EXPECT_EQ(t.TextoNoPapel(25, 65, 73), "20,00");
  // Taxed in full: no observations.
  EXPECT_EQ(Conta(t, 61, 68, "AAAA"), 0);
  EXPECT_EQ(Coluna(n, "SITUACAO"), "I");
}

// Tormax: fifteen rows a sheet, fifteen more after "DE TRANSPORTE", the sheet label on every
// sheet of a continued return; its "SF" discount and the first six referenced invoices.
TEST_F(DevolucaoRunegatTest, TormaxCarriesFifteenRowsASheet) {
  struct Caso {
    int itens;
    size_t folhas;
  } casos[] = {{15, 1}, {16, 2}, {30, 2}, {31, 3}};
  std::int64_t entrada = 8600;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    testsupport::ScriptedDialogs nenhum;  // no print dialog is asked
    std::int64_t id = Cria(Devolucao(++entrada, c.itens));
    int setups = impressora.setups;
    auto p = Imprime({id}, Tormax);
    ASSERT_EQ(p.size(), c.folhas);
    EXPECT_EQ(impressora.setups, setups + 1);
    EXPECT_EQ(Coluna(id, "SITUACAO"), "I");
    for (const auto& s : p) {
      EXPECT_EQ(Em(s, 4, 124, 2), "XX");
      EXPECT_EQ(Em(s, 90, 150, 6), "00" + std::to_string(entrada));
    }
    if (c.folhas == 1) {
      EXPECT_EQ(Conta(p[0], 32, 46, "PRODUTO DEVOLVIDO"), 15);
      EXPECT_EQ(Conta(p[0], 1, 96, "TRANSPORT"), 0);
      EXPECT_EQ(Linha(p[0], 89).find('/'), std::string::npos);
      continue;
    }
    const std::string folhas = "0" + std::to_string(c.folhas);
    EXPECT_EQ(Em(p[0], 46, 10, 20), "PRODUTO DEVOLVIDO 15");
    EXPECT_EQ(Em(p[0], 47, 7, 13), "A TRANSPORTAR");
    EXPECT_EQ(Em(p[0], 47, 65, 9), " 3.000,00");
    EXPECT_EQ(Em(p[0], 60, 2, 10), "**********");
    EXPECT_EQ(Em(p[0], 89, 152), "01 / " + folhas);
    EXPECT_EQ(Em(p[1], 32, 7, 13), "DE TRANSPORTE");
    EXPECT_EQ(Em(p[1], 32, 64, 10), "  3.000,00");
    EXPECT_EQ(Em(p[1], 33, 10, 20), "PRODUTO DEVOLVIDO 16");
    EXPECT_EQ(Em(p.back(), 89, 152), folhas + " / " + folhas);
    if (c.itens == 30) {
      EXPECT_EQ(Em(p[1], 47, 10, 20), "PRODUTO DEVOLVIDO 30");
      EXPECT_EQ(Conta(p[1], 1, 96, "A TRANSPORTAR"), 0);
      EXPECT_EQ(Em(p[1], 60, 144, 10), "  6.000,00");
    }
  }

  // Fourteen products and two discounts: the first sheet ends on the "SF" discount and
  // carries the products' 2.800,00 alone; the list of referenced invoices on the last.
  auto d = Devolucao(8650, 14);
  d.Referencias = {8651, 8652, 8653, 8654, 8655, 8656, 8657, 8658};
  d.Descontos = {{"SF", 7, 28}, {"PR", 2, 8}};
  std::int64_t id = Cria(d);
  auto p = Imprime({id}, Tormax);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Em(p[0], 46, 10, 47), "DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)");
  EXPECT_EQ(Em(p[0], 46, 144, 10), "     28,00");
  EXPECT_EQ(Em(p[0], 47, 65, 9), " 2.800,00");
  EXPECT_EQ(Em(p[0], 32, 159, 2), "12");  // no Suframa: the ICMS rate printed
  EXPECT_EQ(Conta(p[0], 50, 58, "NOTA FISCAL Nro. "), 0);
  EXPECT_EQ(Em(p[1], 32, 64, 10), "  2.800,00");
  EXPECT_EQ(Em(p[1], 33, 10, 33), "DESCONTO PROMOCIONAL.....:  2.00%");
  EXPECT_EQ(Em(p[1], 50, 1, 30), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(Conta(p[1], 51, 58, "NOTA FISCAL Nro. "), 6);

  // Its preview shows the sheets and writes nothing; printed from the preview, it is marked.
  std::int64_t vista = Cria(Devolucao(8660, 1));
  impressora.preview = true;
  impressora.previstos.clear();
  janela.Seleciona({vista});
  ASSERT_TRUE(janela.Imprime(Tormax));
  ASSERT_EQ(impressora.previstos.size(), 1u);
  EXPECT_EQ(Em(impressora.previstos[0][0], 4, 154, 6), "008660");
  EXPECT_EQ(Coluna(vista, "SITUACAO"), "<null>");
  impressora.imprimeDoPreview = true;
  ASSERT_TRUE(janela.Imprime(Tormax));
  EXPECT_EQ(Coluna(vista, "SITUACAO"), "I");
  EXPECT_EQ(Coluna(vista, "NUMERO_NOTA_ENTRADA"), "8660");
}

// A client in a state whose region has no row of the products' ICMS group: the form would
// leave its item off, so the return is refused, unprinted and unmarked.
TEST_F(DevolucaoRunegatTest, AReturnWhoseItemWouldBeLeftOffIsRefused) {
  auto d = Devolucao(8801, 1);
  d.Uf = "AM";
  std::int64_t id = Cria(d);
  for (auto ex : {Delvast, Olvik, Runegat, Tormax}) {
    testsupport::ScriptedDialogs dialogs;
    if (ex == Runegat) dialogs.AnswerPrint(1);
    impressora.impressos.clear();
    impressora.mensagens.clear();
    janela.Seleciona({id});
    ASSERT_TRUE(janela.Imprime(ex));
    ASSERT_EQ(impressora.mensagens.size(), 1u);
    EXPECT_NE(
        impressora.mensagens[0].find("tem 1 item(ns) devolvido(s), e o formulário listaria 0"),
        std::string::npos)
        << impressora.mensagens[0];
    EXPECT_TRUE(impressora.impressos.empty() || impressora.impressos[0].empty());
    EXPECT_EQ(Coluna(id, "SITUACAO"), "<null>");
  }
}

// The fixed blocks of these forms stay on their page and apart, but for what the forms have
// by design.
TEST(DevolucaoRunegatGradeTest, FixedBlocksStayOnThePageAndApart) {
  const std::vector<std::string> conhecidos = {
      // Runegat: the client's name may run to 94 compressed characters over the document box,
      // the district to 23 over the postal code; the nature of operation of an item is given
      // 25 characters though its code takes five; the quantity's box touches the unit value's.
      "Runegat (devolução): sobreposto 14:53 DOCUMENTO_E a 14:2 RAZAO_SOCIAL_CLIENTE",
      "Runegat (devolução): sobreposto 16:62 CEP_CLIENTE a 16:49 BAIRRO_CLIENTE",
      "Runegat (devolução): sobreposto 25:36 CLASSIFICACAO_FISCAL a 25:31 "
      "CODIGO_NATUREZA_OPERACAO",
      "Runegat (devolução): sobreposto 25:40 CODIGO_SITUACAO_TRIBUTARIA a 25:31 "
      "CODIGO_NATUREZA_OPERACAO",
      "Runegat (devolução): sobreposto 25:44 CODIGO_UNIDADE_MEDIDA a 25:31 "
      "CODIGO_NATUREZA_OPERACAO",
      "Runegat (devolução): sobreposto 25:45 QUANTIDADE_RUNEGAT a 25:31 "
      "CODIGO_NATUREZA_OPERACAO",
      "Runegat (devolução): sobreposto 25:55 VALOR_UNITARIO a 25:45 QUANTIDADE_RUNEGAT",
      "Runegat (devolução): sobreposto 54:63 ** a 54:44 ********************",
  };
  std::vector<std::string> achados;
  for (const impressao::TFormaDevolucao* f :
       {&impressao::FormaDevolucaoDelvast(), &impressao::FormaDevolucaoOlvik(),
        &impressao::FormaDevolucaoRunegat(), &impressao::FormaDevolucaoTormax()}) {
    const impressao::TLayout& l = *f->Layout;
    std::vector<impressao::TCampo> fixos(l.Cabecalho.begin(), l.Cabecalho.end());
    fixos.insert(fixos.end(), l.Rodape.begin(), l.Rodape.end());
    std::vector<std::string> todos =
        impressao::VerificaGrade(fixos, l.Linhas, l.Colunas, 0, l.Pitch);
    std::vector<impressao::TCampo> continua(l.Cabecalho.begin(), l.Cabecalho.end());
    continua.insert(continua.end(), l.Area.Continua.begin(), l.Area.Continua.end());
    for (const auto& p : impressao::VerificaGrade(continua, l.Linhas, l.Colunas, 0, l.Pitch))
      todos.push_back(p);
    for (auto parte : {l.RegrasItens.Produto, l.RegrasItens.Texto})
      for (const auto& p :
           impressao::VerificaGrade(parte, l.Linhas, l.Colunas, l.Area.LinhaAntes + 1, l.Pitch))
        todos.push_back(p);
    for (const std::string& p : todos) {
      std::string linha = std::string(l.Nome) + ": " + p;
      if (std::find(conhecidos.begin(), conhecidos.end(), linha) == conhecidos.end())
        achados.push_back(linha);
    }
  }
  EXPECT_TRUE(achados.empty()) << ::testing::PrintToString(achados);
}

}  // namespace
