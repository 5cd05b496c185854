// The Marvex firm's and Viridel's return forms from the host's return-invoice window: the
// chemical unit's hand-over, sheets carried over with their counters, the CP unit's numbers
// from the series-6 notes and the Viridel rows by unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <set>
#include <span>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/DevolucaoNotaSaida.h"
#include "hostdb/Demo.h"
#include "platform/data/Driver.h"
#include "printouts/devolucao/Devolucao.h"
#include "tests/printouts/Fixtures.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

void Marvex(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
  ImprimeNotaDevolucaoMarvex(j, rd);
}
void MarvexCP(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
  ImprimeNotaDevolucaoMarvexCP(j, rd);
}
void Viridel(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
  ImprimeNotaDevolucaoViridel(j, rd);
}

// Characters de..de+n-1 of a line (1-based), blanks past its end.
std::string Em(const print::TTextPage& p, int linha, int de, int n) {
  std::string l = Linha(p, linha);
  l.resize(std::max<size_t>(l.size(), static_cast<size_t>(de - 1 + n)), ' ');
  return l.substr(static_cast<size_t>(de - 1), static_cast<size_t>(n));
}

int Produtos(const print::TTextPage& p) {
  int n = 0;
  for (int l = 1; l <= p.Linhas(); ++l)
    if (Linha(p, l).find("PRODUTO DEVOLVIDO") != std::string::npos) ++n;
  return n;
}

class DevolucaoMarvexTest : public ::testing::Test {
 protected:
  DevolucaoMarvexTest() {
    // The forms' own run these cases count from; the demo's customer returns refer to invoices
    // numbered above it, which no form printed here reaches.
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 6200"
                 " WHERE CODIGO_EMPRESA = 6");
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 6120"
                 " WHERE CODIGO_EMPRESA = 8");
  }
  hostdb::TDevolucaoDemo Devolucao(int empresa, std::int64_t entrada, int itens) {
    hostdb::TDevolucaoDemo d;
    d.Empresa = empresa;
    d.NotaEntrada = entrada;
    d.Itens = hostdb::ItensDevolucaoDemo(itens);
    d.Referencias = {entrada + 100000};
    return d;
  }
  std::int64_t Cria(const hostdb::TDevolucaoDemo& d, const std::string& corpo = "") {
    return hostdb::CriaDevolucaoSerieSeisDemo(banco.Db(), d, corpo).Id;
  }
  std::string Coluna(std::int64_t id, const char* coluna) {
    return Texto(banco.Db(),
                 std::string("SELECT ") + coluna +
                     " FROM ZELTA_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = :I",
                 {{"I", id}});
  }
  std::string UltimaNota(int empresa) {
    return Texto(
        banco.Db(),
        "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :E",
        {{"E", empresa}});
  }
  void Controla(int valor) {
    hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = :V",
                 {{"V", valor}});
  }
  // The clerk confirms the print dialog.
  bool Imprime(const std::vector<std::int64_t>& devolucoes, host::TExportacaoDevolucao ex,
               bool dialogo = true) {
    impressora.impressos.clear();
    impressora.mensagens.clear();
    testsupport::ScriptedDialogs dialogs;
    if (dialogo) dialogs.AnswerPrint(1);
    janela.Seleciona(devolucoes);
    return janela.Imprime(ex);
  }
  const std::vector<print::TTextPage>& Paginas() { return impressora.impressos.at(0); }

  BancoArquivo banco;
  Impressora impressora;
  host::DevolucaoNotaSaida janela{banco.Db()};
};

// Company 6 goes to the chemical unit's form; a selection of both units is refused with
// nothing printed or written.
TEST_F(DevolucaoMarvexTest, ChemicalUnitHandOverAndMixedSelection) {
  auto q = Devolucao(6, 6201, 2);
  q.Descontos = {{"PR", 2, 1.2}, {"CO", 1.5, 0}};
  std::int64_t quimica = Cria(q);
  std::int64_t alimentos = Cria(Devolucao(8, 6202, 1));
  ASSERT_TRUE(Imprime({quimica}, Marvex));
  ASSERT_EQ(Paginas().size(), 1u);
  const auto& p = Paginas()[0];
  EXPECT_EQ(Em(p, 4, 108, 2), "XX");
  EXPECT_EQ(Em(p, 4, 144, 6), "006201");
  EXPECT_EQ(Em(p, 62, 142, 6), "006201");
  EXPECT_EQ(Em(p, 20, 22, 20), "PRODUTO DEVOLVIDO 01");
  EXPECT_EQ(Em(p, 20, 112, 10), "    200,00");
  // The discounts after the products, by text; a discount of no value shows none.
  EXPECT_EQ(Em(p, 22, 12, 33), "DESCONTO CONCEDIDO.......:  1.50%");
  EXPECT_EQ(Em(p, 22, 120, 10), "          ");
  EXPECT_EQ(Em(p, 23, 12, 33), "DESCONTO PROMOCIONAL.....:  2.00%");
  EXPECT_EQ(Em(p, 23, 120, 10), "      1,20");
  EXPECT_EQ(Em(p, 48, 12, 1), "2");
  EXPECT_EQ(Em(p, 48, 52, 6), "MARVEX");
  EXPECT_EQ(Em(p, 53, 23, 30), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(Em(p, 54, 23, 23), "NOTA FISCAL Nro. 106201");
  EXPECT_EQ(Coluna(quimica, "SITUACAO"), "I");
  EXPECT_EQ(Coluna(quimica, "NUMERO_NOTA_ENTRADA"), "6201");
  EXPECT_EQ(UltimaNota(6), "6201");

  // Company 8 prints on Marvex's own form.
  ASSERT_TRUE(Imprime({alimentos}, Marvex));
  EXPECT_EQ(Em(Paginas()[0], 4, 123, 2), "XX");
  EXPECT_EQ(Em(Paginas()[0], 20, 12, 20), "PRODUTO DEVOLVIDO 01");
  EXPECT_EQ(Em(Paginas()[0], 62, 144, 6), "006202");

  hostdb::Exec(banco.Db(), "UPDATE ZELTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL");
  // Refused before the print dialog.
  ASSERT_TRUE(Imprime({quimica, alimentos}, Marvex, false));
  EXPECT_TRUE(impressora.impressos.empty());
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_NE(impressora.mensagens[0].find("empresa 6 em Marvex Química (devolução)"),
            std::string::npos);
  EXPECT_NE(impressora.mensagens[0].find("empresa 8 em Marvex (devolução)"), std::string::npos);
  EXPECT_EQ(Coluna(alimentos, "SITUACAO"), "<null>");
}

// Fourteen rows a first sheet, thirteen under the brought-forward line; no sheet only for the
// foot, and the counters count the sheets printed.
TEST_F(DevolucaoMarvexTest, MarvexSheetsAndCounters) {
  struct Caso {
    int itens, folhas;
  } casos[] = {{0, 1}, {13, 1}, {14, 1}, {15, 2}, {27, 2}, {28, 3}};
  std::int64_t entrada = 6300;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    auto d = Devolucao(8, ++entrada, c.itens);
    if (c.itens == 0) d.Referencias = {};
    std::int64_t id = Cria(d);
    ASSERT_TRUE(Imprime({id}, Marvex));
    const auto& p = Paginas();
    ASSERT_EQ(static_cast<int>(p.size()), c.folhas);
    const std::string folhas = "0" + std::to_string(c.folhas);
    int impressos = 0;
    for (size_t f = 0; f < p.size(); ++f) {
      impressos += Produtos(p[f]);
      EXPECT_EQ(Em(p[f], 4, 144, 6), "00" + std::to_string(entrada)) << f;
      EXPECT_EQ(Em(p[f], 62, 144, 6), "00" + std::to_string(entrada)) << f;
      if (f + 1 < p.size()) {
        EXPECT_EQ(Produtos(p[f]), f == 0 ? 14 : 13);
        EXPECT_EQ(Em(p[f], 36, 12, 18), "EMISSAO AUTORIZADA");
        EXPECT_EQ(Em(p[f], 56, 2, 27),
                  "Folha 0" + std::to_string(f + 1) + " / " + folhas + " - Continua...");
        EXPECT_EQ(Em(p[f], 39, 12, 6), "******");
        const int carry = f == 0 ? 34 : 35;
        EXPECT_EQ(Em(p[f], carry, 28, 21), "A TRANSPORTAR....    ");
      } else {
        EXPECT_EQ(Linha(p[f], 36).find("EMISSAO AUTORIZADA"), std::string::npos);
        EXPECT_EQ(Em(p[f], 56, 2, 14),
                  c.folhas > 1 ? "Folha " + folhas + " / " + folhas + " " : std::string(14, ' '));
        EXPECT_EQ(Em(p[f], 48, 50, 6), "MARVEX");
      }
      if (f > 0) {
        EXPECT_EQ(Em(p[f], 21, 10, 21), "DE TRANSPORTE .....  ");
        EXPECT_EQ(Em(p[f], 22, 12, 17), "PRODUTO DEVOLVIDO");
      }
    }
    EXPECT_EQ(impressos, c.itens);
    EXPECT_EQ(Em(p.back(), 48, 12, 2), c.itens ? std::to_string(c.itens) : "0 ");
    EXPECT_EQ(Coluna(id, "SITUACAO"), "I");
  }
  // 14 rows of 200,00 carried to the second sheet.
  EXPECT_EQ(Em(Paginas()[0], 34, 28, 29), "A TRANSPORTAR....    2.800,00");
  EXPECT_EQ(Em(Paginas()[1], 21, 10, 29), "DE TRANSPORTE .....  2.800,00");
}

// Rows of no value up to a break: no brought-forward line, the next sheet holds 14 rows.
// Body observations come as rows of their own after the discounts; an inbound note in "C" is
// printed and not written back.
TEST_F(DevolucaoMarvexTest, MarvexZeroCarryObservationRowsAndCancelledNotes) {
  const std::string ultima = UltimaNota(8);
  auto z = Devolucao(8, 6401, 20);
  for (int k = 0; k < 14; ++k) z.Itens[k].Preco = 0;
  z.SituacaoEntrada = "C";
  std::int64_t id = Cria(z, std::string(130, 'A') + std::string(130, 'B') + std::string(40, 'C'));
  ASSERT_TRUE(Imprime({id}, Marvex));
  const auto& p = Paginas();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[1], 21).find("DE TRANSPORTE"), std::string::npos);
  EXPECT_EQ(Em(p[1], 21, 12, 20), "PRODUTO DEVOLVIDO 15");
  // Six products, then the three pieces of the body observation.
  EXPECT_EQ(Em(p[1], 27, 2, 4), "AAAA");
  EXPECT_EQ(Em(p[1], 28, 2, 4), "BBBB");
  EXPECT_EQ(Em(p[1], 29, 2, 4), "CCCC");
  EXPECT_EQ(Em(p[1], 30, 2, 4), "    ");
  EXPECT_EQ(Coluna(id, "SITUACAO"), "<null>");
  EXPECT_EQ(Coluna(id, "NUMERO_NOTA_ENTRADA"), "<null>");
  EXPECT_EQ(UltimaNota(8), ultima);

  // An observation of two lines takes two lines of the area, the next row below them.
  auto o = Devolucao(8, 6402, 1);
  o.Descontos = {{"PR", 3, 6}};
  std::int64_t dois = Cria(o, "PRIMEIRA\r\nSEGUNDA");
  ASSERT_TRUE(Imprime({dois}, Marvex));
  const auto& q = Paginas()[0];
  EXPECT_EQ(Em(q, 20, 12, 20), "PRODUTO DEVOLVIDO 01");
  EXPECT_EQ(Em(q, 21, 12, 33), "DESCONTO PROMOCIONAL.....:  3.00%");
  EXPECT_EQ(Em(q, 22, 2, 8), "PRIMEIRA");
  EXPECT_EQ(Em(q, 23, 2, 7), "SEGUNDA");
  EXPECT_EQ(Em(q, 39, 138, 6), "200,00");
}

// With the form control on, the returns of one run take consecutive numbers after the
// company's series-6 notes; a second workstation waits for the lock and takes the next.
TEST_F(DevolucaoMarvexTest, MarvexCPNumbersUnderTheLock) {
  Controla(0);
  hostdb::CriaNotaEntradaSerieSeisDemo(banco.Db(), 8, 6120);
  std::int64_t a = Cria(Devolucao(8, 6101, 1));
  std::int64_t b = Cria(Devolucao(8, 6102, 1));
  std::int64_t c = Cria(Devolucao(8, 6103, 1));
  const std::string ultima = UltimaNota(8);
  // The preview shows the numbers a printing run would take, takes none and holds no lock.
  janela.RDprint1().OpcoesPreview.Preview = true;
  ASSERT_TRUE(Imprime({a, b}, MarvexCP));
  janela.RDprint1().OpcoesPreview.Preview = false;
  ASSERT_EQ(impressora.previstos.size(), 1u);
  ASSERT_EQ(impressora.previstos[0].size(), 2u);
  EXPECT_EQ(Em(impressora.previstos[0][1], 4, 144, 6), "006122");
  EXPECT_EQ(Coluna(a, "NUMERO_NOTA_ENTRADA"), "<null>");
  EXPECT_EQ(UltimaNota(8), ultima);
  auto vizinha = banco.Conecta();
  vizinha->StartTransaction();
  hostdb::Exec(*vizinha, "LOCK TABLE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE NOWAIT");
  vizinha->Rollback();

  ASSERT_TRUE(Imprime({a, b, c}, MarvexCP));
  ASSERT_EQ(Paginas().size(), 3u);
  EXPECT_EQ(Em(Paginas()[0], 4, 144, 6), "006121");
  EXPECT_EQ(Em(Paginas()[1], 4, 144, 6), "006122");
  EXPECT_EQ(Em(Paginas()[2], 63, 144, 6), "006123");
  EXPECT_EQ(Coluna(a, "NUMERO_NOTA_ENTRADA"), "6121");
  EXPECT_EQ(Coluna(b, "NUMERO_NOTA_ENTRADA"), "6122");
  EXPECT_EQ(Coluna(c, "NUMERO_NOTA_ENTRADA"), "6123");
  EXPECT_EQ(UltimaNota(8), "6123");

  // A reprint keeps its number; the form control off prints the inbound note's.
  ASSERT_TRUE(Imprime({a}, MarvexCP));
  EXPECT_EQ(Em(Paginas()[0], 4, 144, 6), "006121");
  Controla(1);
  std::int64_t d = Cria(Devolucao(8, 6104, 1));
  ASSERT_TRUE(Imprime({d}, MarvexCP));
  EXPECT_EQ(Em(Paginas()[0], 4, 144, 6), "006104");
  EXPECT_EQ(UltimaNota(8), "6123");

  Controla(0);
  std::int64_t e = Cria(Devolucao(8, 6105, 1));
  std::int64_t f = Cria(Devolucao(8, 6106, 1));
  auto segunda = banco.Conecta();
  std::mutex m;
  std::condition_variable cv;
  bool esperando = false;
  int tomadas = 0;
  std::thread outra;
  auto antesEspera = data::SetLockWaitHook([&] {
    std::lock_guard<std::mutex> l(m);
    esperando = true;
    cv.notify_all();
  });
  testsupport::ScriptedDialogs dialogs;
  dialogs.AnswerPrint(1).AnswerPrint(1);
  auto antesNumero = impressao::SetGanchoNumeroTomado([&](long long, double) {
    if (tomadas++ != 0) return;
    outra = std::thread([&] {
      host::DevolucaoNotaSaida j2(*segunda);
      j2.Seleciona({f});
      j2.Imprime(MarvexCP);
    });
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return esperando; });
  });
  janela.Seleciona({e});
  janela.Imprime(MarvexCP);
  outra.join();
  data::SetLockWaitHook(antesEspera);
  impressao::SetGanchoNumeroTomado(antesNumero);
  EXPECT_TRUE(esperando);
  EXPECT_EQ(Coluna(e, "NUMERO_NOTA_ENTRADA"), "6124");
  EXPECT_EQ(Coluna(f, "NUMERO_NOTA_ENTRADA"), "6125");
}

// Thirteen rows on the first sheet keep the carry line above the authorisation text; thirteen
// under the brought-forward line on the next.
TEST_F(DevolucaoMarvexTest, MarvexCPSheets) {
  Controla(1);
  struct Caso {
    int itens, folhas;
  } casos[] = {{13, 1}, {14, 2}, {27, 3}};
  std::int64_t entrada = 6500;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    std::int64_t id = Cria(Devolucao(8, ++entrada, c.itens));
    ASSERT_TRUE(Imprime({id}, MarvexCP));
    const auto& p = Paginas();
    ASSERT_EQ(static_cast<int>(p.size()), c.folhas);
    EXPECT_EQ(Em(p[0], 25, 12, 20), "PRODUTO DEVOLVIDO 01");
    for (size_t f = 0; f + 1 < p.size(); ++f) {
      EXPECT_EQ(Produtos(p[f]), 13);
      EXPECT_EQ(Em(p[f], f == 0 ? 38 : 36, 28, 21), "A TRANSPORTAR....    ");
      EXPECT_EQ(Em(p[f], 39, 12, 18), "EMISSAO AUTORIZADA");
      EXPECT_EQ(Em(p[f], 52, 2, 27), "Folha 0" + std::to_string(f + 1) + " / 0" +
                                         std::to_string(c.folhas) + " - Continua...");
    }
    if (c.folhas > 1) {
      EXPECT_EQ(Em(p[1], 22, 10, 21), "DE TRANSPORTE .....  ");
      EXPECT_EQ(Em(p[1], 23, 12, 20), "PRODUTO DEVOLVIDO 14");
      EXPECT_EQ(Em(p.back(), 52, 2, 13),
                "Folha 0" + std::to_string(c.folhas) + " / 0" + std::to_string(c.folhas));
    }
    EXPECT_EQ(Em(p.back(), 51, 50, 6), "MARVEX");
  }
}

// Seventeen rows a first sheet, sixteen under the brought-forward line; a product sold by
// the kilogram shows its quantity after the description and its weight in the quantity
// column; the carrier's document by its person type; the return's observation.
TEST_F(DevolucaoMarvexTest, ViridelSheetsUnitsAndCarrier) {
  struct Caso {
    int itens, folhas;
  } casos[] = {{17, 1}, {18, 2}, {34, 3}};
  std::int64_t entrada = 6600;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    std::int64_t id = Cria(Devolucao(1, ++entrada, c.itens));
    ASSERT_TRUE(Imprime({id}, Viridel));
    const auto& p = Paginas();
    ASSERT_EQ(static_cast<int>(p.size()), c.folhas);
    for (size_t f = 0; f < p.size(); ++f) {
      EXPECT_EQ(Em(p[f], 3, 144, 6), "00" + std::to_string(entrada));
      EXPECT_EQ(Em(p[f], 63, 40, 9), "Cliente: ");
      if (f + 1 < p.size()) {
        EXPECT_EQ(Produtos(p[f]), f == 0 ? 17 : 16);
        EXPECT_EQ(Em(p[f], 36, 28, 21), "A TRANSPORTAR....    ");
        EXPECT_EQ(Em(p[f], 59, 2, 27), "Folha 0" + std::to_string(f + 1) + " / 0" +
                                           std::to_string(c.folhas) + " - Continua...");
      }
      if (f > 0) {
        EXPECT_EQ(Em(p[f], 19, 10, 21), "DE TRANSPORTE .....  ");
        EXPECT_EQ(Em(p[f], 20, 14, 17), "PRODUTO DEVOLVIDO");
      }
    }
    EXPECT_EQ(Produtos(p.back()), c.itens == 17 ? 17 : 1);
    EXPECT_EQ(Coluna(id, "SITUACAO"), "I");
  }
  const auto& u = Paginas()[0];
  EXPECT_EQ(Em(u, 19, 14, 26), "PRODUTO DEVOLVIDO 01 - 001");
  EXPECT_EQ(Em(u, 19, 91, 12), "      10,000");
  EXPECT_EQ(Em(u, 19, 126, 10), "    200,00");

  // Another unit: the quantity, and nothing for a quantity of 0; the carrier's document.
  auto d = Devolucao(1, 6650, 2);
  d.Itens[1].Quantidade = 0;
  d.Observacao = std::string(152, 'O') + "FIM";
  std::int64_t id = Cria(d);
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'CX'"
               " WHERE CODIGO_PRODUTO IN ('7801', '7802')");
  const std::int64_t entidade =
      hostdb::Scalar(banco.Db(), "SELECT NVL(MAX(ID_ENTIDADE), 0) + 1 FROM ZELTA_VEN.ENTIDADE")
          .AsInteger();
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE)"
               " VALUES (:I, 'TRANSPORTES SERRA', 'F')",
               {{"I", entidade}});
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL,"
               " CGC, ID_ENTIDADE) VALUES (9901, 'TRANSPORTES SERRA', '12345678909', :I)",
               {{"I", entidade}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 9901"
               " WHERE NOTA_ENTRADA = 6650");
  ASSERT_TRUE(Imprime({id}, Viridel));
  const auto& p = Paginas()[0];
  EXPECT_EQ(Em(p, 19, 14, 22), "PRODUTO DEVOLVIDO 01  ");
  EXPECT_EQ(Em(p, 19, 94, 7), "    001");
  EXPECT_EQ(Em(p, 20, 91, 10), "          ");
  EXPECT_EQ(Em(p, 47, 1, 17), "TRANSPORTES SERRA");
  EXPECT_EQ(Em(p, 47, 128, 14), "123.456.789-09");
  EXPECT_EQ(Em(p, 37, 1, 3), "OOO");
  EXPECT_EQ(Em(p, 38, 1, 3), "FIM");
}

// On the chemical unit's form a full 40-character nature of operation in condensed print runs
// on paper into the operation code after it.
const std::set<std::string> kSobrepostos = {
    "Marvex Química (devolução): sobreposto 9:50 CODIGO_NATUREZA_OPERACAO a 9:5 "
    "DESCRICAO_NATUREZA_OPERACAO",
};

// The paper of these forms: the 8 inches an 80-column carriage prints (80 columns at 10 cpi,
// 96 at 12 - the width Marvex and Viridel declare -, 160 at the 20 cpi they print in). Their
// grids run past the declared columns, as the printer places text by position, but a text
// past the paper would be lost.
int ColunasDoPapel(const impressao::TLayout& l) {
  return 8 * print::CaracteresPorPolegada(l.Pitch);
}

// The texts of a known width a grid prints without a mask or a cut: each whole must fit, not
// only its first character.
std::map<std::string, int> LargurasConhecidas(std::span<const impressao::TCampo> campos) {
  std::map<std::string, int> r;
  for (const impressao::TCampo& c : campos) {
    const std::string nome = c.Nome;
    if (nome.rfind("DATA_", 0) == 0) r[nome] = 10;  // dd/mm/aaaa
    if (nome.rfind("HORA_", 0) == 0) r[nome] = 8;   // hh:mm:ss
    if (nome.rfind("CEP", 0) == 0) r[nome] = 9;     // 99999-999
    if (nome.rfind("UF", 0) == 0) r[nome] = 2;
    if (nome == "DOCUMENTO") r[nome] = 18;  // 99.999.999/9999-99
  }
  return r;
}

// The grids' fixed blocks stay apart and on the paper, on the last sheet, a continued one and
// the item lines.
TEST(DevolucaoMarvexGradeTest, FixedBlocksAndTheTextPastTheWidth) {
  std::vector<std::string> achados;
  for (const impressao::TFormaDevolucao* f :
       {&impressao::FormaDevolucaoMarvex(), &impressao::FormaDevolucaoMarvexQuimica(),
        &impressao::FormaDevolucaoMarvexCP(), &impressao::FormaDevolucaoViridel()}) {
    const impressao::TLayout& l = *f->Layout;
    const int papel = ColunasDoPapel(l);
    EXPECT_EQ(papel, 160) << l.Nome;
    std::vector<impressao::TCampo> ultima(l.Cabecalho.begin(), l.Cabecalho.end());
    ultima.insert(ultima.end(), l.Rodape.begin(), l.Rodape.end());
    std::vector<impressao::TCampo> continua(l.Cabecalho.begin(), l.Cabecalho.end());
    continua.insert(continua.end(), l.Area.Continua.begin(), l.Area.Continua.end());
    for (const auto& campos : {ultima, continua})
      for (const std::string& a : impressao::VerificaGrade(campos, l.Linhas, papel, 0, l.Pitch,
                                                           LargurasConhecidas(campos)))
        achados.push_back(std::string(l.Nome) + ": " + a);
    for (auto itens : {l.RegrasItens.Produto, l.RegrasItens.Texto})
      for (const std::string& a :
           impressao::VerificaGrade(itens, l.Linhas, papel, l.Area.LinhaAntes + 1, l.Pitch))
        achados.push_back(std::string(l.Nome) + ": " + a);
  }
  std::sort(achados.begin(), achados.end());
  achados.erase(std::unique(achados.begin(), achados.end()), achados.end());
  std::vector<std::string> novos;
  for (const std::string& a : achados)
    if (!kSobrepostos.count(a)) novos.push_back(a);
  EXPECT_EQ(novos, std::vector<std::string>()) << ::testing::PrintToString(novos);
  // The known overlap is still one of the grids'.
  EXPECT_EQ(achados.size() - novos.size(), kSobrepostos.size());
}

}  // namespace

// A client in a state whose region has no row of the products' ICMS group: each of these forms
// would leave the item off, so the return is refused, nothing printed, numbered or marked.
TEST_F(DevolucaoMarvexTest, AReturnWhoseItemWouldBeLeftOffIsRefusedByEveryForm) {
  Controla(0);
  struct Caso {
    const char* forma;
    int empresa;
    host::TExportacaoDevolucao ex;
  } casos[] = {{"Marvex Química", 6, Marvex},
               {"Marvex", 8, Marvex},
               {"MarvexCP", 8, MarvexCP},
               {"Viridel", 1, Viridel}};
  std::int64_t entrada = 6900;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.forma);
    auto d = Devolucao(c.empresa, ++entrada, 1);
    d.Uf = "AM";
    std::int64_t id = Cria(d);
    const std::string ultima = UltimaNota(c.empresa);
    ASSERT_TRUE(Imprime({id}, c.ex));
    ASSERT_EQ(impressora.mensagens.size(), 1u);
    EXPECT_NE(
        impressora.mensagens[0].find("tem 1 item(ns) devolvido(s), e o formulário listaria 0"),
        std::string::npos)
        << impressora.mensagens[0];
    EXPECT_TRUE(impressora.impressos.empty() || impressora.impressos[0].empty());
    EXPECT_EQ(Coluna(id, "SITUACAO"), "<null>");
    EXPECT_EQ(Coluna(id, "NUMERO_NOTA_ENTRADA"), "<null>");
    EXPECT_EQ(UltimaNota(c.empresa), ultima);
  }
}
