// The engine's routines that every form uses with its own parameters.
#include <gtest/gtest.h>

#include "printouts/Impressao.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"
#include "hostdb/Demo.h"
#include "printouts/saida/Layouts.h"

namespace {

using namespace impressao;

struct CasoDocumento {
  const char* digitos;
  const char* tipo;
  const char* texto;
};

class Documento : public ::testing::TestWithParam<CasoDocumento> {};

TEST_P(Documento, CutByPositionAndJoined) {
  EXPECT_EQ(CortaDocumento(GetParam().digitos, GetParam().tipo), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(
    Rotinas, Documento,
    ::testing::Values(CasoDocumento{"12345678000195", "J", "12.345.678/0001-95"},
                      CasoDocumento{"12345678901", "F", "123.456.789-01"},
                      CasoDocumento{"12345678901", "", "123.456.789-01"},
                      CasoDocumento{"1234567", "J", "12.345.67/-"}, CasoDocumento{"", "J", "../-"},
                      CasoDocumento{"", "F", "..-"}));

TEST(Rotinas, NaturesNumbersAndTitles) {
  EXPECT_EQ(Cfop(" 5101 "), "5.101");
  EXPECT_EQ(Cfop("5101.5"), "5.101.5");
  EXPECT_EQ(SeisDigitos(1200), "001200");
  EXPECT_EQ(SeisDigitos(999999), "999999");
  EXPECT_EQ(SeisDigitos(1000001), "000001");
  EXPECT_EQ(TituloRenumerado(1500, "000123-2"), "1500-2");
  EXPECT_EQ(TituloRenumerado(1500, "000123-2-B"), "1500-2-B");
  EXPECT_EQ(TituloRenumerado(1500, "ABC"), "1500");
  EXPECT_EQ(AlinhaDireita("12", 5), "   12");
  EXPECT_EQ(AlinhaDireita("123456", 5), "123456");
  EXPECT_EQ(Pecas("abcdefg", 3, 2), (std::vector<std::string>{"abc", "def"}));
  EXPECT_EQ(Pecas("abcdefg", 3, 0), (std::vector<std::string>{"abc", "def", "g"}));
  EXPECT_TRUE(Pecas("", 3, 3).empty());
}

// The strip shows what the write-back stores, also for a title without "-".
TEST(Rotinas, TheRenumberedTitleOnThePageIsTheOneStored) {
  testeimpressao::BancoArquivo banco;
  testeimpressao::Impressora impressora;
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1199 WHERE CODIGO_EMPRESA = 1");
  hostdb::TNotaDemo n;
  n.Itens = hostdb::ItensDemo(1);
  n.Titulos = 1;
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'ABC' WHERE SEQUENCIAL_TITULO_RECEBER ="
      " (SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
      "   WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
      {{"S", nota.Sequencial}});
  NotaFaturadaDupla janela(banco.Db());
  janela.Seleciona({nota.Sequencial});
  TF_Nota_Faturada* f = &janela;
  ImprimeNotaSaidaSablor(f);
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(testeimpressao::Linha(impressora.impressos[0][0], 18).substr(0, 6), "1200  ");
  EXPECT_EQ(testeimpressao::Texto(banco.Db(),
                                  "SELECT T.NUMERO_TITULO FROM ZELTA_FIN.TITULO_RECEBER T,"
                                  " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                                  " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                                  "   AND R.SEQUENCIAL_NOTA_SAIDA = :S",
                                  {{"S", nota.Sequencial}}),
            "1200");
}

}  // namespace
