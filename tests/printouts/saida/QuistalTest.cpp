// Quistal's form: its own header over the window's text selection, carried
// over past 15 item lines, numbers under the lock skipping the six zeros, the
// rural property's address, titles converted by their index, the packaging
// declaration and the product account stamped in printing runs only.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/data/Session.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/saida/SelecaoTexto.h"

namespace {

using testeimpressao::Linha;
using testeimpressao::Texto;

class QuistalTest : public testeimpressao::SelecaoTextoTest {
 protected:
  QuistalTest() : SelecaoTextoTest(ImprimeNotaSaidaQuistal) {}
  std::string Documento(std::int64_t conta) {
    return Texto(banco.Db(),
                 "SELECT DOCUMENTO FROM ZELTA_VEN.CONTA_CORRENTE_PRODUTO"
                 " WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
                 {{"C", conta}});
  }
  std::string Sequencia() {
    return Texto(banco.Db(),
                 "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                 " WHERE CODIGO_EMPRESA = 1");
  }
  void UltimoNumero(std::int64_t n) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :N"
                 " WHERE CODIGO_EMPRESA = 1",
                 {{"N", n}});
  }
  // ICMS-group observations of the invoice's products for its category and state.
  void ObservacoesGrupo(std::int64_t nota, int quantas) {
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO)"
                 " VALUES (990, 'G9')");
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 990"
                 " WHERE SEQUENCIAL_PRODUTO IN (SELECT SEQUENCIAL_PRODUTO"
                 " FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
                 {{"S", nota}});
    if (hostdb::Scalar(banco.Db(), "SELECT COUNT(*) FROM ZELTA_MAT.ESTADO WHERE UF = 'RS'")
            .AsInteger() == 0)
      hostdb::Exec(banco.Db(), "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES ('RS', 'RS')");
    hostdb::Exec(banco.Db(), "UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = 1 WHERE UF = 'RS'");
    for (int k = 1; k <= quantas; ++k)
      hostdb::Exec(banco.Db(),
                   "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS,"
                   " SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO)"
                   " SELECT :K, 990, SEQUENCIAL_CATEGORIA_PEDIDO, 1, :O"
                   " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                   {{"K", 990 + k}, {"O", "OBSERVACAO FISCAL " + std::to_string(k)}, {"S", nota}});
  }
};

struct CasoFolhasQuistal {
  int produtos;
  size_t folhas;
};

class FolhasQuistal : public QuistalTest,
                      public ::testing::WithParamInterface<CasoFolhasQuistal> {};

TEST_P(FolhasQuistal, SixteenLinesFitTheFirstSheetAndTheSeventeenthIsCarriedOver) {
  const CasoFolhasQuistal& c = GetParam();
  auto nota = Nota(c.produtos);
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), c.folhas);
  const auto& p1 = paginas[0];
  EXPECT_EQ(Coluna(p1, 21, 2, 4), "8001");
  EXPECT_EQ(Coluna(p1, 36, 2, 4), "8016");
  std::string pedido = "Nr. Pedido: " + Texto(banco.Db(),
                                              "SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO"
                                              " WHERE SEQUENCIAL_PEDIDO = :P",
                                              {{"P", nota.Pedido}});
  for (const auto& p : paginas) EXPECT_EQ(Coluna(p, 39, 8, pedido.size()), pedido);
  const auto& ultima = paginas.back();
  EXPECT_EQ(Coluna(ultima, 42, 82, 8), c.produtos == 16 ? "3.200,00" : "3.400,00");
  if (c.folhas == 1) {
    EXPECT_EQ(Linha(p1, 38), "");
    return;
  }
  EXPECT_EQ(Linha(p1, 37), "");
  EXPECT_EQ(Coluna(p1, 38, 28, 29), "A TRANSPORTAR....    3.200,00");
  EXPECT_EQ(Coluna(p1, 42, 8, 6), "******");
  EXPECT_EQ(Coluna(p1, 53, 2, 10), "");  // no declaration on a sheet that continues
  const auto& p2 = paginas[1];
  EXPECT_EQ(Coluna(p2, 10, 2, 22), "Mercado Bom Preco Ltda");
  EXPECT_EQ(Coluna(p2, 17, 2, 6), "");  // the titles stay on the first sheet
  EXPECT_EQ(Coluna(p2, 22, 1, 29), "DE TRANSPORTE .....  3.200,00");
  EXPECT_EQ(Coluna(p2, 23, 2, 4), "8017");
}

INSTANTIATE_TEST_SUITE_P(Quistal, FolhasQuistal,
                         ::testing::Values(CasoFolhasQuistal{16, 1}, CasoFolhasQuistal{17, 2}));

// The next number 3000000 is skipped; the number, the invoice, its titles and
// the order's product account take 3000001 together.
TEST_F(QuistalTest, TheNumberWithSixZerosIsSkippedAndTheProductAccountTakesTheNumber) {
  auto nota = Nota(2);
  auto conta = hostdb::ContaCorrenteProdutoDemo(banco.Db(), nota.Sequencial);
  UltimoNumero(2999999);
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(Estado(nota.Sequencial), "I/3000001/1");
  EXPECT_EQ(Sequencia(), "3000001");
  // The strip shows the numbers the titles took.
  EXPECT_EQ(Coluna(paginas[0], 17, 2, 9), "3000001-1");
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT MIN(T.NUMERO_TITULO) FROM ZELTA_FIN.TITULO_RECEBER T,"
                  " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                  " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                  " AND R.SEQUENCIAL_PEDIDO = :P",
                  {{"P", nota.Pedido}}),
            "3000001-1");
  EXPECT_EQ(Documento(conta), "3000001");
  EXPECT_EQ(janela.numeroInicial, 3000001);
  EXPECT_FALSE(banco.Db().InTransaction());
}

TEST_F(QuistalTest, AReprintStampsItsOwnNumberAndTakesNone) {
  auto nota = Nota(2, 4500, "I");
  auto conta = hostdb::ContaCorrenteProdutoDemo(banco.Db(), nota.Sequencial);
  std::string antes = Sequencia();
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(Estado(nota.Sequencial), "I/4500/1");
  EXPECT_EQ(Sequencia(), antes);
  EXPECT_EQ(Documento(conta), "4500");
}

TEST_F(QuistalTest, APreviewTakesNoNumberAndStampsNothing) {
  auto nota = Nota(2);
  auto conta = hostdb::ContaCorrenteProdutoDemo(banco.Db(), nota.Sequencial);
  std::string antes = Sequencia();
  impressora.preview = true;
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Estado(nota.Sequencial), "F/-/1");
  EXPECT_EQ(Sequencia(), antes);
  EXPECT_EQ(Documento(conta), "ESTOQUE");
}

TEST_F(QuistalTest, TypedNumbersMarkTheInvoicesWithSeriesUAndStampTheirAccounts) {
  auto a = Nota(2, 100), b = Nota(2, 200);
  auto ca = hostdb::ContaCorrenteProdutoDemo(banco.Db(), a.Sequencial);
  auto cb = hostdb::ContaCorrenteProdutoDemo(banco.Db(), b.Sequencial);
  std::string antes = Sequencia();
  janela.controla = 1;
  janela.numeroInicial = 7000;
  auto paginas = Imprime({a.Sequencial, b.Sequencial});
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(Estado(a.Sequencial), "I/7000/U");
  EXPECT_EQ(Estado(b.Sequencial), "I/7001/U");
  EXPECT_EQ(Documento(ca), "7000");
  EXPECT_EQ(Documento(cb), "7001");
  EXPECT_EQ(Sequencia(), antes);
  EXPECT_EQ(janela.numeroInicial, 7002);
}

TEST_F(QuistalTest, ARuralPropertyTakesTheClientsAddressBlock) {
  auto nota = Nota(2);
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO,"
               " CIDADE, UF, CEP, INSCRICAO_ESTADUAL, FONE)"
               " VALUES (77, 'Fazenda Boa Vista', 'Estrada RS 130 km 5', 'Arroio do Meio', 'SC',"
               " '95940000', '1234567890', '5137161111')");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 77"
               " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", nota.Sequencial}});
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  EXPECT_EQ(Coluna(p, 10, 2, 22), "Mercado Bom Preco Ltda");
  EXPECT_EQ(Coluna(p, 12, 2, 37), "Fazenda Boa Vista-Estrada RS 130 km 5");
  EXPECT_EQ(Coluna(p, 12, 48, 6), "      ");  // no district
  EXPECT_EQ(Coluna(p, 12, 73, 8), "95940000");
  EXPECT_EQ(Coluna(p, 14, 2, 14), "Arroio do Meio");
  EXPECT_EQ(Coluna(p, 14, 60, 2), "SC");
  EXPECT_EQ(Coluna(p, 14, 64, 10), "1234567890");
}

struct CasoIndice {
  const char* nome;
  int indice;  // 0: the titles have none
  const char* valor;
};

class IndiceQuistal : public QuistalTest, public ::testing::WithParamInterface<CasoIndice> {};

// Five titles: four slots. A title in an index other than "REAL" shows its
// value at the issue date converted; one outside any index its own value.
TEST_P(IndiceQuistal, FourTitlesPrintConvertedByTheirIndex) {
  const CasoIndice& c = GetParam();
  auto nota = Nota(2, 0, "F", 5);  // 400,00 in five titles of 80,00
  if (c.indice)
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_INDICE = :I"
                 " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER"
                 " FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_PEDIDO = :P)",
                 {{"I", c.indice}, {"P", nota.Pedido}});
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  std::string valor = c.valor;
  EXPECT_EQ(Coluna(p, 17, 31, 15), std::string(15 - valor.size(), ' ') + valor);
  EXPECT_EQ(Coluna(p, 18, 78, 21), std::string(21 - valor.size(), ' ') + valor);
  EXPECT_NE(Coluna(p, 18, 50, 8).find("-4"), std::string::npos);
  for (int l = 1; l <= 66; ++l) EXPECT_EQ(Linha(p, l).find("-5 "), std::string::npos) << l;
}

INSTANTIATE_TEST_SUITE_P(Quistal, IndiceQuistal,
                         ::testing::Values(CasoIndice{"sem_indice", 0, "80,00"},
                                           CasoIndice{"real", 1, "80,00"},
                                           CasoIndice{"dolar", 2, "400,00"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(QuistalTest, AnEmptySelectionPrintsNothingWithoutAnError) {
  janela.Seleciona({}, false);
  TF_Nota_Faturada* f = &janela;
  EXPECT_NO_THROW(ImprimeNotaSaidaQuistal(f));
  for (const auto& job : impressora.impressos) EXPECT_TRUE(job.empty());
  EXPECT_TRUE(impressora.mensagens.empty());
}

TEST_F(QuistalTest, AProductObservationOfOneHundredThirtyTakesTwoLinesBelowIt) {
  auto nota = Nota(2);
  std::string obs(55, 'A');
  obs += std::string(75, 'B');
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.ITEM_SAIDA_PRODUTO SET OBSERVACAO = :O"
               " WHERE ID_ITEM_SAIDA_PRODUTO = (SELECT MIN(ID_ITEM_SAIDA_PRODUTO)"
               " FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
               {{"O", obs}, {"S", nota.Sequencial}});
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  EXPECT_EQ(Coluna(p, 21, 2, 4), "8001");
  EXPECT_NE(Linha(p, 22).find(std::string(55, 'A')), std::string::npos);
  EXPECT_EQ(Linha(p, 22).find('B'), std::string::npos);
  EXPECT_NE(Linha(p, 23).find(std::string(75, 'B')), std::string::npos);
  EXPECT_EQ(Coluna(p, 24, 2, 4), "8002");
}

struct CasoObservacoes {
  int quantas;
  int primeira;  // the line of the first
};

class ObservacoesQuistal : public QuistalTest,
                           public ::testing::WithParamInterface<CasoObservacoes> {};

// From line 34, or higher up so that the last stands on line 38 at most.
TEST_P(ObservacoesQuistal, TheObservationsEndByLineThirtyEight) {
  const CasoObservacoes& c = GetParam();
  auto nota = Nota(1);
  ObservacoesGrupo(nota.Sequencial, c.quantas);
  auto paginas = Imprime({nota.Sequencial});
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  EXPECT_EQ(Linha(p, c.primeira - 1).find("OBSERVACAO FISCAL"), std::string::npos);
  EXPECT_EQ(Coluna(p, c.primeira, 2, 19), "OBSERVACAO FISCAL 1");
  EXPECT_EQ(Coluna(p, c.primeira + c.quantas - 1, 2, 18), "OBSERVACAO FISCAL ");
  EXPECT_EQ(Linha(p, 39).find("OBSERVACAO"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Quistal, ObservacoesQuistal,
                         ::testing::Values(CasoObservacoes{2, 34}, CasoObservacoes{8, 31}));

TEST_F(QuistalTest, TheLastSheetClosesWithThePackagingDeclaration) {
  setenv("ZELTA_DEVOLUCAO_EMBALAGEM_QUISTAL",
         "Rua do Retorno 10 - Estrela/RS - Agendar: (51) 3720-0000", 1);
  auto nota = Nota(2);
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PEDIDO SET OBSERVACAO_NOTA = 'ENTREGAR PELA MANHA'"
               " WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", nota.Pedido}});
  auto paginas = Imprime({nota.Sequencial});
  unsetenv("ZELTA_DEVOLUCAO_EMBALAGEM_QUISTAL");
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  // Seven lines of 60 characters (the last of 40), without accents; a
  // piece's edge blanks do not show on the page.
  auto semBrancos = [](std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
  };
  std::string texto;
  for (int l = 53; l <= 59; ++l) texto += semBrancos(Linha(p, l));
  EXPECT_EQ(texto.rfind(semBrancos("Declaramos que o(s) produto(s) esta(ao) adequadamente"), 0), 0u)
      << texto;
  EXPECT_NE(texto.find(semBrancos("Legislacao em vigor.Siga as instrucoes")), std::string::npos)
      << texto;
  EXPECT_NE(texto.find(semBrancos("EMBALAGEM VAZIA:Rua do Retorno 10")), std::string::npos)
      << texto;
  EXPECT_EQ(Coluna(p, 53, 2, 10), "Declaramos");
  EXPECT_EQ(Linha(p, 52), "");
  EXPECT_EQ(Coluna(p, 60, 10, 19), "ENTREGAR PELA MANHA");
}

// Two connections take numbers at once: the second waits on the lock while
// the first has read its number and not committed.
TEST_F(QuistalTest, TwoConnectionsNeverTakeTheSameNumber) {
  auto a = Nota(2), b = Nota(2);
  UltimoNumero(1999998);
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
      NotaFaturadaDupla j2(*segunda);
      j2.Seleciona({b.Sequencial}, false);
      TF_Nota_Faturada* f2 = &j2;
      ImprimeNotaSaidaQuistal(f2);
    });
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return esperando; });
  });
  {
    NotaFaturadaDupla j1(banco.Db());
    j1.Seleciona({a.Sequencial}, false);
    TF_Nota_Faturada* f1 = &j1;
    ImprimeNotaSaidaQuistal(f1);
  }
  outra.join();
  data::SetLockWaitHook(antesEspera);
  impressao::SetGanchoNumeroTomado(antesNumero);
  EXPECT_TRUE(esperando);
  EXPECT_EQ(tomadas.load(), 2);
  // 1999999 for the first; the second skips 2000000.
  EXPECT_EQ(Estado(a.Sequencial), "I/1999999/1");
  EXPECT_EQ(Estado(b.Sequencial), "I/2000001/1");
  EXPECT_EQ(Sequencia(), "2000001");
}

}  // namespace
