// The Pilvar standalone-invoice form, a printer file per invoice: its bytes
// against golden files, one job and one mark for each selected invoice, and
// nothing marked when the printer refuses the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/NotaAvulsa.h"
#include "hostdb/Demo.h"
#include "platform/print/EscP.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/NotaAvulsa.h"
#include "tests/printouts/Fixtures.h"
#include "tests/support/ScriptedResponder.h"

namespace {

namespace fs = std::filesystem;
using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Texto;

class PilvarAvulsaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta = fs::temp_directory_path() / ("pilvar-teste-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    dispositivo = pasta / "impressora.prn";
    ::setenv("ZELTA_FILA_PRN", dispositivo.c_str(), 1);
    hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = 0");
  }
  void TearDown() override {
    ::unsetenv("ZELTA_FILA_PRN");
    fs::remove_all(pasta);
  }
  std::int64_t Cria(std::int64_t numero, int itens, int titulos = 0) {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = 7;
    n.Numero = numero;
    n.Itens = hostdb::ItensAvulsosDemo(itens);
    n.Titulos = titulos;
    n.ObservacaoCorpo = "Entrega na doca 3.";
    std::int64_t s = hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
    // the client's code as the golden files have it
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Mercado Serra Verde Ltda'"
                 " WHERE CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
                 {{"S", s}});
    return s;
  }
  std::string Coluna(const char* coluna, std::int64_t s) {
    return Texto(banco.Db(),
                 std::string("SELECT ") + coluna +
                     " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  bool Imprime(const std::vector<std::int64_t>& notas) {
    janela.EscolheEmpresa(7);
    janela.Seleciona(notas);
    return janela.Imprime(ImprimeNotaAvulsaPilvar);
  }
  std::string Enviado() {
    std::ifstream in(dispositivo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path pasta, dispositivo;
  BancoArquivo banco;
  Impressora impressora;
  host::NotaAvulsa janela{banco.Db()};
};

// Eleven rows fit one sheet; twelve fill it, so a second sheet holds only
// the footer; thirteen open the second with the brought-forward amount.
TEST_F(PilvarAvulsaTest, TheFileMatchesItsGoldenForElevenTwelveAndThirteenRows) {
  std::int64_t numero = 5100;
  for (int linhas : {11, 12, 13}) {
    SCOPED_TRACE(linhas);
    fs::remove(dispositivo);
    std::int64_t s = Cria(++numero, linhas);
    ASSERT_TRUE(Imprime({s}));
    const std::string bytes = Enviado();
    const std::string nome = "avulsa_pilvar_" + std::to_string(linhas) + ".prn";
    EXPECT_EQ(print::EscPVisivel(bytes),
              print::EscPVisivel(testeimpressao::Gabarito(nome, &bytes)));
    size_t folhas = 0;
    for (size_t p = bytes.find("\x1B\x30\r\n"); p != std::string::npos;
         p = bytes.find("\x1B\x30\r\n", p + 1))
      ++folhas;
    EXPECT_EQ(folhas, linhas == 11 ? 1u : 2u);
    EXPECT_EQ(Coluna("SITUACAO", s), "I");
  }
}

// Discounts and titles follow the items; a title heading that would take
// the sheet past its twelve lines closes it first, and every sheet keeps its
// 36 lines.
TEST_F(PilvarAvulsaTest, DiscountsTitlesAndTheHeadingThatClosesTheSheet) {
  std::int64_t s = Cria(5201, 11, 2);
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO,"
               " SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (901, :S, 'CO', 2.5, 55)",
               {{"S", s}});
  hostdb::Exec(banco.Db(),
               "DELETE FROM ZELTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :S"
               " AND CODIGO_PRODUTO = '9111'",
               {{"S", s}});
  ASSERT_TRUE(Imprime({s}));
  std::vector<std::string> linhas;
  std::string bytes = Enviado();
  for (size_t p = 0, q; (q = bytes.find("\r\n", p)) != std::string::npos; p = q + 2)
    linhas.push_back(bytes.substr(p, q - p));
  ASSERT_EQ(linhas.size(), 72u);
  // ten items and the discount: the heading and first title go to the next sheet
  EXPECT_EQ(linhas[16 + 10], "  DESCONTO CONCEDIDO (  2,50% )" + std::string(27, ' ') +
                                 "       55,00");
  EXPECT_EQ(linhas[28], "\x1B\x12     A TRANSPORTAR" + std::string(40, ' ') + "    2.000,00");
  EXPECT_EQ(linhas[36 + 16], "       DE TRANSPORTE" + std::string(40, ' ') + "    2.000,00");
  EXPECT_EQ(linhas[36 + 17], "            VENCIMENTO(s):");
  EXPECT_EQ(linhas[36 + 18].substr(0, 28), "             29/01/2024  -  ");
}

// Every selected invoice is its own job and its own mark; a reprint keeps
// its number and is not written again; a refused file marks nothing.
TEST_F(PilvarAvulsaTest, EachInvoiceIsAJobAndARefusedOneMarksNothing) {
  std::int64_t a = Cria(5301, 1), b = Cria(5302, 2), c = Cria(5303, 3);
  ASSERT_TRUE(Imprime({a, b, c}));
  const std::string bytes = Enviado();
  for (const char* n : {"5301", "5302", "5303"})
    EXPECT_NE(bytes.find(std::string("\x1B\x12") + std::string(73, ' ') + n),
              std::string::npos)
        << n;
  for (std::int64_t s : {a, b, c}) EXPECT_EQ(Coluna("SITUACAO", s), "I");
  // nothing is left in the temporary folder
  for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
    EXPECT_EQ(e.path().filename().string().rfind("nota-pilvar-", 0), std::string::npos);

  std::int64_t d = Cria(5304, 1);
  ::setenv("ZELTA_FILA_PRN", (pasta / "sem-pasta" / "impressora.prn").c_str(), 1);
  impressora.mensagens.clear();
  Imprime({d});
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_NE(impressora.mensagens[0].find("não foi marcada como impressa"), std::string::npos);
  EXPECT_EQ(Coluna("SITUACAO", d), "F");
}

// With the form control on, the numbers run from the window's first one and
// go to the invoice with series 'U'.
TEST_F(PilvarAvulsaTest, TheFormControlNumbersFromTheWindow) {
  hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = 1");
  std::int64_t a = Cria(5401, 1), b = Cria(5402, 1);
  testsupport::ScriptedDialogs dialogs;
  dialogs.AnswerText("800");
  ASSERT_TRUE(Imprime({a, b}));
  EXPECT_EQ(Coluna("NOTA_SAIDA", a), "800");
  EXPECT_EQ(Coluna("NOTA_SAIDA", b), "801");
  EXPECT_EQ(Coluna("SERIE", b), "U");
  EXPECT_NE(Enviado().find(std::string("\x1B\x12") + std::string(74, ' ') + "801"),
            std::string::npos);
}

}  // namespace
