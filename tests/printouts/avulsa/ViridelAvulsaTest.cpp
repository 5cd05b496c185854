// The Viridel standalone-invoice form: its own number in six digits, the
// operation code with its point, weights for goods sold by "KG", seventeen
// item-area lines a sheet, the body observation among the items, and the
// ICMS-group texts carried over with them when they do not fit their lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/NotaAvulsa.h"
#include "hostdb/Demo.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/NotaAvulsa.h"
#include "tests/printouts/Fixtures.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

class ViridelAvulsaTest : public ::testing::Test {
 protected:
  std::int64_t Cria(std::int64_t numero, std::vector<hostdb::TItemAvulsoDemo> itens,
                    const std::string& corpo = "") {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = 7;
    n.Numero = numero;
    n.Itens = std::move(itens);
    n.ObservacaoCorpo = corpo;
    return hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
  }
  std::string Coluna(const char* coluna, std::int64_t s) {
    return Texto(banco.Db(),
                 std::string("SELECT ") + coluna +
                     " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  const std::vector<print::TTextPage>& Imprime(const std::vector<std::int64_t>& notas) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    impressora.impressos.clear();
    janela.EscolheEmpresa(7);
    janela.Seleciona(notas);
    EXPECT_TRUE(janela.Imprime(ImprimeNotaAvulsaViridel));
    static const std::vector<print::TTextPage> nada;
    return impressora.impressos.empty() ? nada : impressora.impressos[0];
  }

  BancoArquivo banco;
  Impressora impressora;
  host::NotaAvulsa janela{banco.Db()};
};

// The number in six digits on the header and the stub, the operation code
// with its point, a "KG" row's count and weight, another unit's quantity.
TEST_F(ViridelAvulsaTest, TheHeaderAndTheItemLine) {
  auto itens = hostdb::ItensAvulsosDemo(3);
  itens[0].Quantidade = 12;
  itens[0].Peso = 250.5;
  itens[1].Unidade = "CX";
  itens[1].Quantidade = 4;
  itens[2].Unidade = "CX";
  itens[2].Quantidade = 0;
  std::int64_t s = Cria(123, itens);
  const auto& p = Imprime({s});
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(Linha(p[0], 3).substr(143, 6), "000123");
  EXPECT_NE(Linha(p[0], 63).find("000123"), std::string::npos);
  EXPECT_EQ(Linha(p[0], 8).substr(55, 5), "5.101");
  EXPECT_EQ(Linha(p[0], 11).substr(103, 18), "12.345.678/0001-95");
  const std::string kg = Linha(p[0], 19);
  EXPECT_EQ(kg.substr(13, 17), "PRODUTO AVULSO 01");
  EXPECT_EQ(kg.substr(57, 7), "    012");
  EXPECT_EQ(kg.substr(84, 2), "KG");
  EXPECT_EQ(kg.substr(90, 12), "     250,500");
  const std::string cx = Linha(p[0], 20);
  EXPECT_EQ(cx.substr(57, 7), std::string(7, ' '));
  EXPECT_EQ(cx.substr(93, 7), "    004");
  EXPECT_EQ(Linha(p[0], 21).substr(93, 7), std::string(7, ' '));
  EXPECT_EQ(Linha(p[0], 47).substr(0, 25), "Transportes Rota Sul Ltda");
  EXPECT_EQ(Linha(p[0], 47).substr(127, 14), "11222333000181");  // no registry entity: as stored
  EXPECT_EQ(Coluna("SITUACAO", s), "I");
}

// Seventeen one-line items fit; an eighteenth carries the total over to a
// sheet that opens with the brought-forward line at 19; the stub stands on
// every sheet, the totals on the last.
TEST_F(ViridelAvulsaTest, SeventeenLinesASheet) {
  for (int itens : {17, 18}) {
    SCOPED_TRACE(itens);
    std::int64_t s = Cria(200 + itens, hostdb::ItensAvulsosDemo(itens));
    const auto& p = Imprime({s});
    ASSERT_EQ(p.size(), itens == 17 ? 1u : 2u);
    EXPECT_EQ(Linha(p[0], 35).substr(13, 17), "PRODUTO AVULSO 17");
    if (itens == 18) {
      EXPECT_EQ(Linha(p[0], 36).substr(27), "A TRANSPORTAR....    3.400,00");
      EXPECT_EQ(Linha(p[0], 42).substr(11, 6), "******");
      EXPECT_NE(Linha(p[0], 63).find("Valor Total:"), std::string::npos);
      EXPECT_EQ(Linha(p[1], 19).substr(9), "DE TRANSPORTE .....  3.400,00");
      EXPECT_EQ(Linha(p[1], 20).substr(13, 17), "PRODUTO AVULSO 18");
      EXPECT_EQ(Linha(p[1], 3).substr(143, 6), Linha(p[0], 3).substr(143, 6));
    }
    EXPECT_NE(Linha(p.back(), 44).find(rtl::FormatFloat("###,###,##0.00", 200.0 * itens)),
              std::string::npos);
  }
}

// The body observation comes after the items in pieces of 130, each split
// at its line breaks, every line counted; ten classifications print eight.
TEST_F(ViridelAvulsaTest, TheBodyObservationAndEightClassifications) {
  std::string corpo = "PRIMEIRA\r\nSEGUNDA" + std::string(283, 'X');  // 300 characters
  auto itens = hostdb::ItensAvulsosDemo(10);
  std::int64_t s = Cria(301, itens, corpo);
  for (int k = 1; k <= 10; ++k) {
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL,"
                 " CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (:I, :C, :N)",
                 {{"I", 9700 + k}, {"C", rtl::FormatFloat("00", 10 + k)}, {"N", "0201300" + std::to_string(k % 10)}});
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = :I WHERE CODIGO_PRODUTO = :P",
                 {{"I", 9700 + k}, {"P", std::to_string(9100 + k)}});
  }
  const auto& p = Imprime({s});
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(Linha(p[0], 29), "PRIMEIRA");
  EXPECT_EQ(Linha(p[0], 30), "SEGUNDA" + std::string(113, 'X'));  // the first piece's rest
  EXPECT_EQ(Linha(p[0], 31), std::string(130, 'X'));
  EXPECT_EQ(Linha(p[0], 32), std::string(40, 'X'));
  int achadas = 0;
  for (int linha : {59, 60})
    for (int k = 11; k <= 20; ++k)
      if (Linha(p[0], linha).find(std::to_string(k) + "-") != std::string::npos) ++achadas;
  EXPECT_EQ(achadas, 8);
  EXPECT_EQ(Linha(p[0], 59).substr(0, 11), "11-02013001");
  EXPECT_EQ(Linha(p[0], 60).substr(49, 11), "18-02013008");
}

// Up to five lines of ICMS-group texts stand on their own lines from 37;
// more join the item area and carry over with it, never running into the
// totals.
TEST_F(ViridelAvulsaTest, ManyICMSTextsCarryOver) {
  struct Caso {
    int textos;
    size_t folhas;
  } casos[] = {{5, 1}, {12, 2}};
  std::int64_t numero = 9400;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.textos);
    std::int64_t s = Cria(++numero, hostdb::ItensAvulsosDemo(8));
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = 992");
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_VEN.GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = 992");
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO)"
                 " VALUES (992, 'G7')");
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 992 WHERE CODIGO_PRODUTO = '9101'");
    if (hostdb::Scalar(banco.Db(), "SELECT COUNT(*) FROM ZELTA_MAT.ESTADO WHERE UF = 'RS'")
            .AsInteger() == 0)
      hostdb::Exec(banco.Db(), "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES ('RS', 'RS')");
    hostdb::Exec(banco.Db(), "UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = 1 WHERE UF = 'RS'");
    for (int k = 1; k <= c.textos; ++k)
      hostdb::Exec(banco.Db(),
                   "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS,"
                   " SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO,"
                   " CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO)"
                   " SELECT :K, 992, SEQUENCIAL_CATEGORIA_PEDIDO, 1, '000', :O"
                   " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                   {{"K", 960 + k}, {"O", "TEXTO ICMS " + rtl::FormatFloat("00", k)}, {"S", s}});
    const auto& p = Imprime({s});
    ASSERT_EQ(p.size(), c.folhas);
    if (c.folhas == 1) {
      EXPECT_EQ(Linha(p[0], 37), "TEXTO ICMS 01");
      EXPECT_EQ(Linha(p[0], 41), "TEXTO ICMS 05");
    } else {
      // eight items and nine texts fill the first sheet, the rest follow the carried total
      EXPECT_EQ(Linha(p[0], 27), "TEXTO ICMS 01");
      EXPECT_EQ(Linha(p[0], 35), "TEXTO ICMS 09");
      EXPECT_EQ(Linha(p[0], 36).substr(27, 13), "A TRANSPORTAR");
      EXPECT_EQ(Linha(p[1], 20), "TEXTO ICMS 10");
      EXPECT_EQ(Linha(p[1], 22), "TEXTO ICMS 12");
      for (const auto& folha : p)
        for (int linha = 36; linha <= 66; ++linha)
          EXPECT_EQ(Linha(folha, linha).find("TEXTO ICMS"), std::string::npos) << linha;
    }
  }
}

}  // namespace
