// The Quistal standalone-invoice form and the two its export hands a
// selection to: Morlune's (company 3) and Vandrik's (company 7). Numbers
// under the lock with the six-zero skip, the sheets carried over, the titles,
// the packaging declaration, the service area and the retained taxes, and the
// refusals that leave the database as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/NotaAvulsa.h"
#include "hostdb/Demo.h"
#include "platform/data/Session.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/Quistal.h"
#include "tests/printouts/Fixtures.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

class QuistalAvulsaTest : public ::testing::Test {
 protected:
  QuistalAvulsaTest() {
    // Company 3 here is the Morlune firm with a run of forms of its own, not the demo's Truvel
    // one: its invoices go, the rest of the demo stays.
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Morlune Insumos Agricolas Ltda',"
                 " RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = 3");
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 3");
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 2999"
                 " WHERE CODIGO_EMPRESA = 3");
    hostdb::CriaEmpresaDemo(banco.Db(), 3, "Morlune Insumos Agricolas Ltda", "AGRI", 2999);
    hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = 0");
  }
  void Numeracao(int empresa, long long ultima) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :N"
                 " WHERE CODIGO_EMPRESA = :E",
                 {{"N", ultima}, {"E", empresa}});
  }
  std::string Ultima(int empresa) {
    return Texto(banco.Db(),
                 "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :E",
                 {{"E", empresa}});
  }
  std::int64_t Cria(int empresa, std::int64_t numero, std::vector<hostdb::TItemAvulsoDemo> itens,
                    int titulos = 1, const std::string& primeiroTitulo = "") {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = empresa;
    n.Numero = numero;
    n.Itens = std::move(itens);
    n.Titulos = titulos;
    n.NumeroTitulo = primeiroTitulo;
    n.ObservacaoAdicional = "Pedido 4471 do cliente.";
    return hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
  }
  std::string Coluna(const char* coluna, std::int64_t s) {
    return Texto(banco.Db(),
                 std::string("SELECT ") + coluna +
                     " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  std::string Titulo(std::int64_t s) {
    return Texto(banco.Db(),
                 "SELECT MIN(T.NUMERO_TITULO) FROM ZELTA_FIN.TITULO_RECEBER T,"
                 " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                 " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                 " AND R.SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  // An item of its own product, with the product's observation and, when
  // lote, a material under batch-and-validity control.
  hostdb::TItemAvulsoDemo Item(const std::string& codigo, const std::string& descricao,
                               const std::string& observacao = "", bool lote = false) {
    hostdb::TItemAvulsoDemo i;
    i.Codigo = codigo;
    i.Descricao = descricao;
    observacoes.push_back({codigo, observacao, lote});
    return i;
  }
  // The products' observations and materials, once their rows exist.
  void Produtos() {
    for (const auto& o : observacoes)
      hostdb::ObservacaoProdutoDemo(banco.Db(), o.codigo, o.observacao, o.lote);
    observacoes.clear();
  }
  // The invoice's rows whose description starts "SERVICO" become service rows with ISS.
  void Servicos(std::int64_t s, double iss) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'S', ISS = :I"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S AND DESCRICAO LIKE 'SERVICO%'",
                 {{"I", iss}, {"S", s}});
  }
  void Imprime(const std::vector<std::int64_t>& notas) {
    impressora.impressos.clear();
    impressora.previstos.clear();
    impressora.mensagens.clear();
    impressora.setups = 0;
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
    for (std::int64_t n : notas)
      hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)",
                   {{"N", n}});
    try {
      ImprimeNotaAvulsaQuistal(&janela, &janela.RDprint());
    } catch (const rtl::EAbort&) {
    }
  }
  // Nothing went to the printer.
  bool Nada() const {
    return impressora.impressos.empty() || impressora.impressos.front().empty();
  }
  const std::vector<print::TTextPage>& Folhas() {
    static const std::vector<print::TTextPage> nenhuma;
    return impressora.impressos.empty() ? nenhuma : impressora.impressos.front();
  }
  static std::string Em(const print::TTextPage& p, int linha, int coluna, size_t n) {
    std::string l = Linha(p, linha);
    return coluna - 1 < static_cast<int>(l.size()) ? l.substr(coluna - 1, n) : std::string();
  }

  struct TObservacao {
    std::string codigo, observacao;
    bool lote;
  };
  std::vector<TObservacao> observacoes;
  BancoArquivo banco;
  Impressora impressora;
  host::NotaAvulsa janela{banco.Db()};
};

// ----------------------------------------------------------------- Quistal

// The next number under the lock skips one whose last six digits are zeros;
// the titles take the new number in front of their own suffix.
TEST_F(QuistalAvulsaTest, QuistalNumbersSkipSixZerosAndRenumberTheTitles) {
  struct {
    long long ultima, esperado;
  } const casos[] = {{1999999, 2000001}, {999999, 1000001}, {999, 1000}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ultima);
    Numeracao(1, c.ultima);
    std::int64_t s = Cria(1, 5000, hostdb::ItensAvulsosDemo(1));
    Imprime({s});
    ASSERT_EQ(Folhas().size(), 1u);
    EXPECT_EQ(Coluna("NOTA_SAIDA", s), std::to_string(c.esperado));
    EXPECT_EQ(Coluna("SITUACAO", s), "I");
    EXPECT_EQ(Ultima(1), std::to_string(c.esperado));
    // an invoice's only sheet carries no form number
    EXPECT_EQ(Em(Folhas()[0], 2, 86, 7), "");
    EXPECT_EQ(Em(Folhas()[0], 63, 5, 7), "");
  }
  Numeracao(1, 879);
  std::int64_t s = Cria(1, 5001, hostdb::ItensAvulsosDemo(1), 5, "1234-2");
  Imprime({s});
  ASSERT_EQ(Folhas().size(), 1u);
  const print::TTextPage& p = Folhas()[0];
  EXPECT_EQ(Titulo(s), "880-2");
  EXPECT_EQ(Em(p, 17, 2, 5), "880-2");
  // four titles of five, two by two
  EXPECT_EQ(Em(p, 18, 2, 5), "880-2");
  EXPECT_EQ(Em(p, 17, 50, 5), "880-3");
  EXPECT_EQ(Em(p, 18, 50, 5), "880-4");
  EXPECT_EQ(Linha(p, 17).find("880-5"), std::string::npos);
  EXPECT_EQ(Linha(p, 18).find("880-5"), std::string::npos);
  EXPECT_EQ(Em(p, 17, 31, 15), "          40,00");
  EXPECT_EQ(Em(p, 2, 63, 2), "XX");
  EXPECT_EQ(Em(p, 22, 7, 17), "PRODUTO AVULSO 01");
  EXPECT_EQ(Em(p, 22, 79, 10), "    200,00");
  EXPECT_EQ(Em(p, 54, 1, 23), "Pedido 4471 do cliente.");
  // a reprint keeps its number and writes nothing
  Imprime({s});
  ASSERT_EQ(Folhas().size(), 1u);
  EXPECT_EQ(Coluna("NOTA_SAIDA", s), "880");
  EXPECT_EQ(Ultima(1), "880");
  EXPECT_EQ(Titulo(s), "880-2");
}

// Thirteen counted lines fit a sheet; a fourteenth carries the sum over, with
// the form number at the foot of the full sheet and at the top of the next.
TEST_F(QuistalAvulsaTest, QuistalCarriesOverPastThirteenLines) {
  Numeracao(1, 1233);
  std::int64_t treze = Cria(1, 5100, hostdb::ItensAvulsosDemo(13));
  Imprime({treze});
  ASSERT_EQ(Folhas().size(), 1u);
  EXPECT_EQ(Em(Folhas()[0], 34, 7, 17), "PRODUTO AVULSO 13");
  for (int l = 1; l <= 66; ++l) EXPECT_EQ(Linha(Folhas()[0], l).find("TRANSPORT"), std::string::npos);

  std::int64_t catorze = Cria(1, 5101, hostdb::ItensAvulsosDemo(14));
  Imprime({catorze});
  ASSERT_EQ(Folhas().size(), 2u);
  const print::TTextPage& a = Folhas()[0];
  const print::TTextPage& b = Folhas()[1];
  EXPECT_EQ(Coluna("NOTA_SAIDA", catorze), "1235");
  EXPECT_EQ(Em(a, 35, 28, 29), "A TRANSPORTAR....    2.600,00");
  EXPECT_EQ(Em(a, 42, 8, 6), "******");
  EXPECT_EQ(Em(a, 51, 85, 7), "*******");
  EXPECT_EQ(Em(a, 63, 5, 6), "1235");
  EXPECT_EQ(Em(b, 2, 86, 6), "001235");
  EXPECT_EQ(Em(b, 22, 1, 28), "DE TRANSPORTE ..... 2.600,00");
  EXPECT_EQ(Em(b, 23, 7, 17), "PRODUTO AVULSO 14");
  EXPECT_EQ(Em(b, 44, 82, 8), "2.800,00");
  EXPECT_EQ(rtl::Trim(Em(b, 14, 63, 20)), "");  // no state registration on a further sheet
  EXPECT_EQ(Em(b, 63, 5, 6), "");
}

// Observation lines count in the sheet's estimate: ten observed items break
// the sheet after thirteen lines instead of running into the totals.
TEST_F(QuistalAvulsaTest, QuistalObservationLinesBreakTheSheet) {
  Numeracao(1, 800);
  std::vector<hostdb::TItemAvulsoDemo> itens;
  for (int k = 0; k < 10; ++k)
    itens.push_back(Item(std::to_string(9600 + k), "ADUBO " + std::to_string(k), "MANTER SECO"));
  std::int64_t s = Cria(1, 5150, itens);
  Produtos();
  Imprime({s});
  ASSERT_EQ(Folhas().size(), 2u);
  const print::TTextPage& a = Folhas()[0];
  EXPECT_EQ(Em(a, 23, 7, 11), "MANTER SECO");
  EXPECT_EQ(Em(a, 34, 7, 7), "ADUBO 6");
  EXPECT_EQ(Em(a, 35, 28, 29), "A TRANSPORTAR....    1.400,00");
  EXPECT_EQ(rtl::Trim(Linha(a, 36)), "");
  EXPECT_EQ(Em(Folhas()[1], 22, 1, 28), "DE TRANSPORTE ..... 1.400,00");
  EXPECT_EQ(Em(Folhas()[1], 23, 7, 11), "MANTER SECO");
  EXPECT_EQ(Em(Folhas()[1], 24, 7, 7), "ADUBO 7");
}

// The texts' cuts: a description past 36 characters goes on a second line
// and one past 180 is cut; an observation of 55 takes one line and one of 56
// two; an additional observation of 42 prints whole and one of 43 in two
// condensed pieces; an empty document prints the mask's separators.
TEST_F(QuistalAvulsaTest, QuistalCutsItsTexts) {
  Numeracao(1, 900);
  const std::string longa(181, 'D');
  std::int64_t s = Cria(1, 5160,
                        {Item("9651", std::string(36, 'A') + "B", std::string(55, 'O')),
                         Item("9652", longa, std::string(55, 'P') + "Q")});
  Produtos();
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = :A, SEQUENCIAL_TRANSPORTADORA = NULL"
               " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"A", std::string(42, 'X') + "Y"}, {"S", s}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_FIN.CLIENTE SET CGC = NULL WHERE CODIGO_CLIENTE ="
               " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
               {{"S", s}});
  Imprime({s});
  ASSERT_EQ(Folhas().size(), 1u);
  const print::TTextPage& p = Folhas()[0];
  EXPECT_EQ(Em(p, 22, 7, 37), std::string(36, 'A') + " ");
  EXPECT_EQ(Em(p, 23, 7, 2), "B");
  EXPECT_EQ(Em(p, 24, 7, 56), std::string(55, 'O'));
  EXPECT_EQ(Em(p, 25, 7, 36), std::string(36, 'D'));
  EXPECT_EQ(rtl::Trim(Em(p, 29, 7, 40)), std::string(36, 'D'));  // the fifth piece, 145-180
  EXPECT_EQ(Em(p, 30, 7, 56), std::string(55, 'P'));
  EXPECT_EQ(Em(p, 31, 7, 2), "Q");
  EXPECT_EQ(Em(p, 54, 1, 43), std::string(42, 'X'));
  EXPECT_EQ(Em(p, 55, 1, 2), "Y");
  EXPECT_EQ(Em(p, 10, 63, 4), "../-");
  EXPECT_EQ(Em(p, 47, 4, 9), "O PROPRIO");
}

// An item whose material is kept by batch and validity, with an observation,
// prints the packaging declaration in place of the additional observations;
// the same material without the observation changes nothing.
TEST_F(QuistalAvulsaTest, QuistalPrintsThePackagingDeclaration) {
  ::setenv("ZELTA_QUISTAL_ENDERECO_DEVOLUCAO", "Rua das Embalagens 100 Canoas RS", 1);
  ::setenv("ZELTA_QUISTAL_TELEFONE_DEVOLUCAO", "(51) 3333-4444", 1);
  Numeracao(1, 700);
  std::int64_t com = Cria(1, 5200, {Item("9701", "HERBICIDA 5 L", "APLICAR COM EPI", true)});
  std::int64_t sem = Cria(1, 5201, {Item("9702", "FUNGICIDA 1 L", "", true)});
  Produtos();
  Imprime({com});
  ASSERT_EQ(Folhas().size(), 1u);
  const print::TTextPage& p = Folhas()[0];
  EXPECT_EQ(Em(p, 23, 7, 15), "APLICAR COM EPI");
  EXPECT_EQ(Em(p, 54, 2, 19), "Declaramos que o(s)");
  EXPECT_EQ(Linha(p, 54).find("Pedido 4471"), std::string::npos);
  std::string declaracao;
  for (int l = 54; l <= 60; ++l) declaracao += rtl::Trim(Linha(p, l)) + "|";
  EXPECT_NE(declaracao.find("Rua das Embalagens 100"), std::string::npos) << declaracao;
  EXPECT_NE(declaracao.find("3333-4444"), std::string::npos) << declaracao;
  Imprime({sem});
  ASSERT_EQ(Folhas().size(), 1u);
  EXPECT_EQ(Em(Folhas()[0], 54, 1, 23), "Pedido 4471 do cliente.");
  ::unsetenv("ZELTA_QUISTAL_ENDERECO_DEVOLUCAO");
  ::unsetenv("ZELTA_QUISTAL_TELEFONE_DEVOLUCAO");
}

// With the form control on the invoice keeps its number and is only marked;
// a state that prints empty leaves the stored one; a preview writes nothing
// however often it runs, and its print button prints and numbers once.
TEST_F(QuistalAvulsaTest, QuistalControlOnPreviewAndTheStoredState) {
  Numeracao(1, 300);
  hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = 1");
  std::int64_t s = Cria(1, 5300, hostdb::ItensAvulsosDemo(1));
  Imprime({s});
  EXPECT_EQ(Coluna("NOTA_SAIDA", s), "5300");
  EXPECT_EQ(Coluna("SITUACAO", s), "I");
  EXPECT_EQ(Ultima(1), "300");

  hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = 0");
  hostdb::TNotaAvulsaDemo n;
  n.Empresa = 1;
  n.Numero = 5301;
  n.Itens = hostdb::ItensAvulsosDemo(1);
  n.Uf = "EX";
  std::int64_t exterior = hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_MAT.NOTA_SAIDA SET UF = 'SC' WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", exterior}});
  impressora.preview = true;
  for (int vez = 0; vez < 2; ++vez) {
    Imprime({exterior});
    EXPECT_EQ(impressora.previstos.size(), 1u);
    EXPECT_TRUE(impressora.impressos.empty());
    EXPECT_EQ(Coluna("SITUACAO", exterior), "F");
    EXPECT_EQ(Ultima(1), "300");
  }
  impressora.imprimeDoPreview = true;
  Imprime({exterior});
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(Coluna("SITUACAO", exterior), "I");
  EXPECT_EQ(Coluna("NOTA_SAIDA", exterior), "301");
  EXPECT_EQ(Coluna("UF", exterior), "SC");
  EXPECT_EQ(Ultima(1), "301");
}

// A cancelled set-up dialog, a selection whose companies go to different
// forms, and a company without a number row stop the run with nothing
// printed or written.
TEST_F(QuistalAvulsaTest, RefusalsLeaveTheDatabaseAsItWas) {
  Numeracao(1, 400);
  std::int64_t um = Cria(1, 5400, hostdb::ItensAvulsosDemo(1));
  std::int64_t tres = Cria(3, 5401, hostdb::ItensAvulsosDemo(1));
  std::int64_t sete = Cria(7, 5402, hostdb::ItensAvulsosDemo(1));
  impressora.cancelaSetup = 1;
  Imprime({um});
  EXPECT_TRUE(Nada());
  EXPECT_EQ(Coluna("SITUACAO", um), "F");
  impressora.cancelaSetup = 0;
  for (const std::vector<std::int64_t>& selecao :
       {std::vector<std::int64_t>{tres, sete}, std::vector<std::int64_t>{um, tres}}) {
    Imprime(selecao);
    ASSERT_EQ(impressora.mensagens.size(), 1u);
    EXPECT_NE(impressora.mensagens[0].find("formulários diferentes"), std::string::npos);
    EXPECT_TRUE(Nada());
    EXPECT_EQ(impressora.setups, 0);
  }
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
  Imprime({um});
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_NE(impressora.mensagens[0].find("não tem numeração"), std::string::npos);
  EXPECT_TRUE(Nada());
  for (std::int64_t s : {um, tres, sete}) EXPECT_EQ(Coluna("SITUACAO", s), "F");
  EXPECT_EQ(Ultima(3), "2999");
}

// A second workstation printing at the same time waits for the first one's
// number and takes the next.
TEST_F(QuistalAvulsaTest, QuistalSecondConnectionWaitsOnTheLock) {
  Numeracao(1, 1499);
  std::int64_t a = Cria(1, 5500, hostdb::ItensAvulsosDemo(1));
  std::int64_t b = Cria(1, 5501, hostdb::ItensAvulsosDemo(1));
  auto segunda = banco.Conecta();
  std::mutex m;
  std::condition_variable cv;
  bool esperando = false;
  std::atomic<int> tomadas{0};
  std::thread outra;
  auto antesEspera = data::SetLockWaitHook([&] {
    std::lock_guard<std::mutex> l(m);
    esperando = true;
    cv.notify_all();
  });
  auto antesNumero = impressao::SetGanchoNumeroTomado([&](long long, double) {
    if (tomadas++ != 0) return;
    outra = std::thread([&] {
      host::NotaAvulsa j2(*segunda);
      j2.EscolheEmpresa(1);
      j2.Seleciona({b});
      j2.Imprime(ImprimeNotaAvulsaQuistal);
    });
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return esperando; });
  });
  Imprime({a});
  outra.join();
  data::SetLockWaitHook(antesEspera);
  impressao::SetGanchoNumeroTomado(antesNumero);
  EXPECT_TRUE(esperando);
  EXPECT_EQ(Coluna("NOTA_SAIDA", a), "1500");
  EXPECT_EQ(Coluna("NOTA_SAIDA", b), "1501");
  EXPECT_EQ(Ultima(1), "1501");
}

// ----------------------------------------------------------------- Morlune

// Company 3 goes to Morlune's form, one line higher: eight product rows a
// sheet, then the sum carried over; the number for every unprinted invoice,
// also with the form control on.
TEST_F(QuistalAvulsaTest, MorluneEightProductsASheet) {
  hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = 1");
  Numeracao(3, 999999);
  std::int64_t oito = Cria(3, 5600, hostdb::ItensAvulsosDemo(8));
  Imprime({oito});
  ASSERT_EQ(Folhas().size(), 1u);
  const print::TTextPage& p = Folhas()[0];
  EXPECT_EQ(Coluna("NOTA_SAIDA", oito), "1000001");
  EXPECT_EQ(Ultima(3), "1000001");
  EXPECT_EQ(Em(p, 1, 63, 2), "XX");
  EXPECT_EQ(Em(p, 21, 7, 17), "PRODUTO AVULSO 01");
  EXPECT_EQ(Em(p, 28, 7, 17), "PRODUTO AVULSO 08");
  EXPECT_EQ(Em(p, 16, 2, 7), "1000001");
  EXPECT_EQ(Em(p, 41, 82, 8), "1.600,00");  // products total
  EXPECT_EQ(Em(p, 36, 82, 4), "0,00");      // no ISS
  for (int l = 1; l <= 66; ++l) EXPECT_EQ(Linha(p, l).find("RETENCAO"), std::string::npos);

  std::int64_t nove = Cria(3, 5601, hostdb::ItensAvulsosDemo(9));
  Imprime({nove});
  ASSERT_EQ(Folhas().size(), 2u);
  const print::TTextPage& a = Folhas()[0];
  const print::TTextPage& b = Folhas()[1];
  EXPECT_EQ(Coluna("NOTA_SAIDA", nove), "1000002");
  EXPECT_EQ(Em(a, 29, 28, 29), "A TRANSPORTAR....    1.600,00");
  EXPECT_EQ(Em(a, 35, 82, 5), "*****");
  EXPECT_EQ(Em(a, 62, 5, 6), "000002");
  EXPECT_EQ(Em(b, 1, 86, 7), "1000002");
  EXPECT_EQ(Em(b, 21, 1, 28), "DE TRANSPORTE ..... 1.600,00");
  EXPECT_EQ(Em(b, 22, 7, 17), "PRODUTO AVULSO 09");
  EXPECT_EQ(Em(b, 41, 82, 8), "1.800,00");
}

// Four services fit the service area; a fifth continues the invoice on a
// second sheet. The ISS and the services' total, and the retained taxes
// under their heading.
TEST_F(QuistalAvulsaTest, MorluneServicesAndRetainedTaxes) {
  Numeracao(3, 3000);
  std::vector<hostdb::TItemAvulsoDemo> itens;
  for (int k = 1; k <= 5; ++k)
    itens.push_back(Item("980" + std::to_string(k), "SERVICO DE APLICACAO " + std::to_string(k)));
  std::vector<hostdb::TItemAvulsoDemo> quatro(itens.begin(), itens.begin() + 4);
  std::int64_t s4 = Cria(3, 5700, quatro);
  Servicos(s4, 5);
  hostdb::RetencaoDemo(banco.Db(), s4, 5, "PIS", 0.65, 6.5);
  hostdb::RetencaoDemo(banco.Db(), s4, 6, "COFINS", 3, 30);
  Imprime({s4});
  ASSERT_EQ(Folhas().size(), 1u);
  const print::TTextPage& p = Folhas()[0];
  EXPECT_EQ(Em(p, 33, 2, 22), "SERVICO DE APLICACAO 1");
  EXPECT_EQ(Em(p, 36, 2, 22), "SERVICO DE APLICACAO 4");
  EXPECT_EQ(Em(p, 36, 82, 5), "40,00");  // 5% of 800,00
  EXPECT_EQ(Em(p, 38, 82, 6), "800,00");
  EXPECT_EQ(Em(p, 41, 82, 4), "0,00");
  EXPECT_EQ(Em(p, 53, 2, 32), "RETENCAO CONFORME LEI 10833/2003");
  EXPECT_EQ(Em(p, 54, 2, 6), "COFINS");
  EXPECT_EQ(Em(p, 54, 14, 5), "3,00%");
  EXPECT_EQ(Em(p, 54, 22, 10), "     30,00");
  EXPECT_EQ(Em(p, 55, 2, 3), "PIS");
  EXPECT_EQ(Em(p, 55, 14, 5), "0,65%");

  std::int64_t s5 = Cria(3, 5701, itens);
  Servicos(s5, 5);
  Imprime({s5});
  ASSERT_EQ(Folhas().size(), 2u);
  EXPECT_EQ(Em(Folhas()[0], 37, 2, 22), "SERVICO DE APLICACAO 5");
  EXPECT_EQ(Em(Folhas()[0], 35, 82, 5), "*****");
  EXPECT_EQ(Em(Folhas()[1], 38, 82, 8), "1.000,00");
  EXPECT_EQ(Coluna("SITUACAO", s5), "I");
}

// A service description of 68 characters takes one service row; one of 69
// takes three (1-68, the 69th and an empty row) before the next service,
// which then stands on the area's last row and continues the invoice.
TEST_F(QuistalAvulsaTest, MorluneLongServiceDescriptionsTakeThreeRows) {
  Numeracao(3, 3100);
  std::int64_t s = Cria(3, 5750,
                        {Item("9811", "SERVICO " + std::string(60, 'A')),
                         Item("9812", "SERVICO " + std::string(60, 'B') + "C"),
                         Item("9813", "SERVICO FINAL")});
  Servicos(s, 2);
  Imprime({s});
  ASSERT_EQ(Folhas().size(), 2u);
  const print::TTextPage& p = Folhas()[0];
  EXPECT_EQ(Em(p, 33, 2, 69), "SERVICO " + std::string(60, 'A'));
  EXPECT_EQ(Em(p, 34, 2, 69), "SERVICO " + std::string(60, 'B'));
  EXPECT_EQ(Em(p, 35, 2, 2), "C ");
  EXPECT_EQ(rtl::Trim(Em(p, 36, 2, 60)), "");
  EXPECT_EQ(Em(p, 37, 2, 13), "SERVICO FINAL");
  EXPECT_EQ(Em(Folhas()[1], 36, 82, 5), "12,00");  // 2% of 600,00
}

// ----------------------------------------------------------------- Vandrik

// Company 7 goes to Vandrik's form, one line higher: nineteen rows fit a
// sheet, a twentieth carries the sum over; the tax line of tax type 11; no
// form number printed.
TEST_F(QuistalAvulsaTest, VandrikNineteenRowsASheet) {
  Numeracao(7, 450);
  std::int64_t dezenove = Cria(7, 5800, hostdb::ItensAvulsosDemo(19));
  Imprime({dezenove});
  ASSERT_EQ(Folhas().size(), 1u);
  const print::TTextPage& p = Folhas()[0];
  EXPECT_EQ(Coluna("NOTA_SAIDA", dezenove), "451");
  EXPECT_EQ(Em(p, 18, 14, 17), "PRODUTO AVULSO 01");
  EXPECT_EQ(Em(p, 36, 14, 17), "PRODUTO AVULSO 19");
  EXPECT_EQ(Em(p, 18, 81, 10), "    200,00");
  EXPECT_EQ(Em(p, 43, 75, 8), "3.800,00");
  EXPECT_EQ(Em(p, 1, 86, 6), "");
  EXPECT_EQ(Em(p, 62, 5, 6), "");

  std::int64_t vinte = Cria(7, 5801, hostdb::ItensAvulsosDemo(20));
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
               " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA,"
               " IMPOSTO_DEBITADO) VALUES (ZELTA_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, :S, 11, 1,"
               " 4000, 12, 480)",
               {{"S", vinte}});
  Imprime({vinte});
  ASSERT_EQ(Folhas().size(), 2u);
  const print::TTextPage& a = Folhas()[0];
  const print::TTextPage& b = Folhas()[1];
  EXPECT_EQ(Em(a, 37, 28, 29), "A TRANSPORTAR....    3.800,00");
  EXPECT_EQ(Em(a, 43, 2, 10), "**********");
  EXPECT_EQ(Em(b, 18, 28, 28), "DE TRANSPORTE ..... 3.800,00");
  EXPECT_EQ(Em(b, 19, 14, 17), "PRODUTO AVULSO 20");
  EXPECT_EQ(Em(b, 43, 6, 8), "4.000,00");
  EXPECT_EQ(Em(b, 43, 21, 6), "480,00");
  EXPECT_EQ(Coluna("NOTA_SAIDA", vinte), "452");
  EXPECT_EQ(Ultima(7), "452");
}

}  // namespace
