// Marvex's standalone-invoice forms: the print dialog first, the invoice's
// own number, the item rows carried over at each form's count of lines, the
// text rows outside the carried amount, company 6 handed to the Quimica form
// with its due dates.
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

using Rotina = void (*)(TF_Nota_Avulsa*, print::TRDprint*);

class MarvexAvulsaTest : public ::testing::Test {
 protected:
  std::int64_t Cria(int empresa, std::int64_t numero, std::vector<hostdb::TItemAvulsoDemo> itens,
                    int titulos = 1) {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = empresa;
    n.Numero = numero;
    n.Itens = std::move(itens);
    n.Titulos = titulos;
    return hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
  }
  std::string Coluna(const char* coluna, std::int64_t s) {
    return Texto(banco.Db(),
                 std::string("SELECT ") + coluna +
                     " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  bool Imprime(Rotina r, int empresa, const std::vector<std::int64_t>& notas) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    janela.EscolheEmpresa(empresa);
    janela.Seleciona(notas);
    return janela.Imprime(r);
  }

  BancoArquivo banco;
  Impressora impressora;
  host::NotaAvulsa janela{banco.Db()};
};

struct FormaMarvex {
  const char* nome;
  Rotina ex;
  int empresa;
  int linhas, primeira, transportar, deTransporte;
  int colunaDescricao;
  int linhaAsterisco;
  int linhaNumero;  // the stub's number, in expanded print
};

const FormaMarvex kFormas[] = {
    {"Marvex", ImprimeNotaAvulsaMarvex, 7, 12, 20, 32, 21, 12, 39, 62},
    {"Quimica", ImprimeNotaAvulsaMarvex, 6, 13, 20, 33, 20, 22, 39, 62},
    {"MarvexCP", ImprimeNotaAvulsaMarvexCP, 7, 10, 24, 34, 25, 12, 42, 63},
};

// Each form's sheet holds its own count of item lines, a further one one
// less after the brought-forward line; the boxes carry asterisks and the
// stub the number on every sheet but the last.
TEST_F(MarvexAvulsaTest, EveryFormCarriesOverAtItsOwnCount) {
  std::int64_t numero = 7000;
  for (const FormaMarvex& f : kFormas) {
    for (int itens : {f.linhas, f.linhas + 1}) {
      SCOPED_TRACE(std::string(f.nome) + " " + std::to_string(itens));
      impressora.impressos.clear();
      std::int64_t s = Cria(f.empresa, ++numero, hostdb::ItensAvulsosDemo(itens));
      ASSERT_TRUE(Imprime(f.ex, f.empresa, {s}));
      ASSERT_EQ(impressora.impressos.size(), 1u);
      const auto& p = impressora.impressos[0];
      ASSERT_EQ(p.size(), itens == f.linhas ? 1u : 2u);
      const int d = f.colunaDescricao - 1;
      EXPECT_EQ(Linha(p[0], f.primeira).substr(d, 17), "PRODUTO AVULSO 01");
      EXPECT_EQ(Linha(p[0], f.primeira + f.linhas - 1).substr(d, 17),
                "PRODUTO AVULSO " + rtl::FormatFloat("00", f.linhas));
      if (p.size() == 2) {
        const std::string levado = rtl::FormatFloat("###,###,##0.00", 200.0 * f.linhas);
        EXPECT_EQ(Linha(p[0], f.transportar).substr(27), "A TRANSPORTAR....    " + levado);
        EXPECT_EQ(Linha(p[0], f.linhaAsterisco).substr(11, 6), "******");
        EXPECT_NE(Linha(p[0], f.linhaNumero).find(rtl::FormatFloat("000000", numero)),
                  std::string::npos);
        EXPECT_EQ(Linha(p[1], f.deTransporte).substr(9), "DE TRANSPORTE .....  " + levado);
        EXPECT_EQ(Linha(p[1], f.deTransporte + 1).substr(d, 17),
                  "PRODUTO AVULSO " + rtl::FormatFloat("00", itens));
        EXPECT_EQ(Linha(p[1], f.linhaAsterisco).find("******"), std::string::npos);
      }
      EXPECT_NE(Linha(p.back(), f.linhaAsterisco + 2)
                    .find(rtl::FormatFloat("###,###,##0.00", 200.0 * itens)),
                std::string::npos);
      // the Quimica form is the only one with the due dates
      EXPECT_EQ(Linha(p.back(), 56).find("Data Vencimento:") != std::string::npos,
                f.empresa == 6);
      EXPECT_EQ(Coluna("SITUACAO", s), "I");
      EXPECT_EQ(Coluna("NOTA_SAIDA", s), std::to_string(numero));
    }
  }
}

// MarvexCP's district stands at column 79 on the first sheet and at 90 on
// the others.
TEST_F(MarvexAvulsaTest, MarvexCPMovesTheDistrictOnFurtherSheets) {
  std::int64_t s = Cria(7, 7101, hostdb::ItensAvulsosDemo(11));
  ASSERT_TRUE(Imprime(ImprimeNotaAvulsaMarvexCP, 7, {s}));
  const auto& p = impressora.impressos.at(0);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[0], 19).substr(78, 6), "Centro");
  EXPECT_EQ(Linha(p[1], 19).substr(89, 6), "Centro");
  EXPECT_EQ(Linha(p[1], 19).substr(78, 6), std::string(6, ' '));
}

// A row without quantity, of another kind than a product or with a
// description over 200 characters is text: its code and its description in
// lines of 140, no columns, nothing carried.
TEST_F(MarvexAvulsaTest, TextRowsStayOutsideTheCarriedAmount) {
  auto itens = hostdb::ItensAvulsosDemo(13);
  itens[0].Descricao = std::string(140, 'T') + "FIM DO TEXTO";
  std::int64_t s = Cria(7, 7201, itens);
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'T'"
               " WHERE SEQUENCIAL_NOTA_SAIDA = :S AND CODIGO_PRODUTO = '9101'",
               {{"S", s}});
  ASSERT_TRUE(Imprime(ImprimeNotaAvulsaMarvex, 7, {s}));
  const auto& p = impressora.impressos.at(0);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[0], 20).substr(11), std::string(140, 'T'));
  EXPECT_EQ(Linha(p[0], 20).substr(0, 8), "    9101");
  EXPECT_EQ(Linha(p[0], 21).substr(11), "FIM DO TEXTO");
  // two lines of text and ten full rows fill the sheet; only those ten are carried
  EXPECT_EQ(Linha(p[0], 31).substr(11, 17), "PRODUTO AVULSO 11");
  EXPECT_EQ(Linha(p[0], 32).substr(27), "A TRANSPORTAR....    2.000,00");
  EXPECT_EQ(Linha(p[1], 21).substr(9), "DE TRANSPORTE .....  2.000,00");
  EXPECT_EQ(Linha(p[1], 23).substr(11, 17), "PRODUTO AVULSO 13");
}

// A selection of company 6 goes to the Quimica form, whose due dates are
// joined with " / "; one mixing companies of both forms is refused.
TEST_F(MarvexAvulsaTest, CompanySixGoesToQuimicaWithItsDueDates) {
  struct Caso {
    int titulos;
    const char* datas;
  } casos[] = {{0, "Data Vencimento:"},
               {1, "Data Vencimento: 29/01/2024"},
               {3, "Data Vencimento: 29/01/2024 / 26/02/2024 / 25/03/2024"}};
  std::int64_t numero = 7300;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulos);
    impressora.impressos.clear();
    std::int64_t s = Cria(6, ++numero, hostdb::ItensAvulsosDemo(2), c.titulos);
    ASSERT_TRUE(Imprime(ImprimeNotaAvulsaMarvex, 6, {s}));
    const auto& p = impressora.impressos.at(0).at(0);
    EXPECT_EQ(rtl::TrimRight(Linha(p, 56).substr(4)), c.datas);
    EXPECT_EQ(Linha(p, 20).substr(21, 17), "PRODUTO AVULSO 01");
  }
  // companies 6 and 7 together: refused, nothing printed or written
  impressora.impressos.clear();
  impressora.mensagens.clear();
  std::int64_t seis = Cria(6, 7401, hostdb::ItensAvulsosDemo(1));
  std::int64_t sete = Cria(7, 7402, hostdb::ItensAvulsosDemo(1));
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
  for (std::int64_t n : {seis, sete})
    hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)",
                 {{"N", n}});
  EXPECT_THROW(ImprimeNotaAvulsaMarvex(&janela, &janela.RDprint()), rtl::EAbort);
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_NE(impressora.mensagens[0].find("formulários diferentes"), std::string::npos);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Coluna("SITUACAO", seis), "F");
  EXPECT_EQ(Coluna("SITUACAO", sete), "F");
}

}  // namespace
