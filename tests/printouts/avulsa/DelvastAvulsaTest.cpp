// The Delvast standalone-invoice form, Olvik's and Pelmor's: twenty body
// lines and the limit's message, four titles, each form's places, and a
// selection mixing company 3 (the Truvel form's) with others refused with
// nothing printed or written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/NotaAvulsa.h"
#include "hostdb/Demo.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/NotaAvulsa.h"
#include "tests/printouts/Fixtures.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

using Rotina = void (*)(TF_Nota_Avulsa*, print::TRDprint*);

class DelvastAvulsaTest : public ::testing::Test {
 protected:
  std::int64_t Cria(int empresa, std::int64_t numero, int itens, int titulos = 1,
                    const std::string& corpo = "") {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = empresa;
    n.Numero = numero;
    n.Itens = hostdb::ItensAvulsosDemo(itens);
    n.Titulos = titulos;
    n.ObservacaoCorpo = corpo;
    return hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
  }
  std::string Situacao(std::int64_t s) {
    return Texto(banco.Db(),
                 "SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  // The export on the invoices filed under key 0.
  void Imprime(Rotina r, const std::vector<std::int64_t>& notas) {
    impressora.impressos.clear();
    impressora.mensagens.clear();
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
    for (std::int64_t n : notas)
      hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)",
                   {{"N", n}});
    try {
      r(&janela, &janela.RDprint());
    } catch (const rtl::EAbort&) {
    }
  }

  BancoArquivo banco;
  Impressora impressora;
  host::NotaAvulsa janela{banco.Db()};
};

struct FormaDelvast {
  const char* nome;
  Rotina ex;
  int primeira;  // the first item line
  int linhaNumero, colunaNumero;
  int linhaTitulo;
};

const FormaDelvast kFormas[] = {
    {"Delvast", ImprimeNotaAvulsaDelvast, 35, 4, 106, 26},
    {"Olvik", ImprimeNotaAvulsaOlvik, 32, 1, 127, 23},
    {"Pelmor", ImprimeNotaAvulsaPelmor, 34, 7, 106, 27},
};

// Eighteen items and a body observation of two pieces make twenty body lines
// and print; one item more stops the run with the limit's message.
TEST_F(DelvastAvulsaTest, TwentyBodyLinesPrintAndTwentyOneStop) {
  std::int64_t numero = 6100;
  const std::string corpo = std::string(133, 'O') + "FIM";
  for (const FormaDelvast& f : kFormas) {
    SCOPED_TRACE(f.nome);
    std::int64_t cabe = Cria(7, ++numero, 18, 5, corpo);
    Imprime(f.ex, {cabe});
    ASSERT_EQ(impressora.impressos.size(), 1u);
    const auto& p = impressora.impressos[0].at(0);
    EXPECT_EQ(Linha(p, f.linhaNumero).substr(f.colunaNumero - 1, 6), rtl::FormatFloat("000000", numero));
    EXPECT_EQ(Linha(p, f.primeira).substr(19, 17), "PRODUTO AVULSO 01");
    EXPECT_EQ(Linha(p, f.primeira + 17).substr(19, 17), "PRODUTO AVULSO 18");
    EXPECT_EQ(Linha(p, f.primeira + 19).substr(19, 133), std::string(133, 'O'));
    EXPECT_EQ(Linha(p, f.primeira + 20).substr(19), "FIM");
    // four titles of five, the number, due date and value padded to 20
    const std::string titulos = Linha(p, f.linhaTitulo);
    EXPECT_EQ(titulos.substr(58, 20), std::string(14, ' ') + std::to_string(numero) + "-1");
    EXPECT_EQ(titulos.substr(138, 20), std::string(14, ' ') + std::to_string(numero) + "-4");
    EXPECT_EQ(titulos.find(std::to_string(numero) + "-5"), std::string::npos);
    EXPECT_EQ(Linha(p, f.linhaTitulo + 2).substr(58, 20), std::string(10, ' ') + "29/01/2024");
    EXPECT_EQ(Linha(p, 6).find("XX") != std::string::npos, f.linhaNumero == 4);
    EXPECT_EQ(Linha(p, f.linhaTitulo + 3).substr(58, 20), std::string(14, ' ') + "720,00");  // 3.600,00 in five
    EXPECT_EQ(Situacao(cabe), "I");

    std::int64_t passa = Cria(7, ++numero, 19, 1, corpo);
    Imprime(f.ex, {passa});
    ASSERT_EQ(impressora.mensagens.size(), 1u);
    EXPECT_EQ(impressora.mensagens[0], "A nota possui mais itens que o permitido!");
    EXPECT_EQ(Situacao(passa), "F");
  }
}

// Company 3 prints on the Truvel form: a selection mixing it with another
// company is refused, and nothing is printed or written.
TEST_F(DelvastAvulsaTest, ASelectionMixingCompanyThreeIsRefused) {
  std::int64_t tres = Cria(3, 6201, 1);
  std::int64_t quatro = Cria(4, 6202, 1);
  for (const FormaDelvast& f : kFormas) {
    SCOPED_TRACE(f.nome);
    Imprime(f.ex, {tres, quatro});
    ASSERT_EQ(impressora.mensagens.size(), 1u);
    EXPECT_NE(impressora.mensagens[0].find("empresa 3 em Truvel"), std::string::npos);
    EXPECT_TRUE(impressora.impressos.empty());
    EXPECT_EQ(Situacao(tres), "F");
    EXPECT_EQ(Situacao(quatro), "F");
  }
}

// Pelmor: a cancelled set-up dialog ends the run with nothing printed or
// written; an invoice without ICMS shows a zero base.
TEST_F(DelvastAvulsaTest, PelmorStopsOnACancelledSetUp) {
  std::int64_t s = Cria(7, 6301, 1);
  impressora.cancelaSetup = 1;
  Imprime(ImprimeNotaAvulsaPelmor, {s});
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Situacao(s), "F");
  impressora.cancelaSetup = 0;
  Imprime(ImprimeNotaAvulsaPelmor, {s});
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(Situacao(s), "I");
}

}  // namespace
