// One load from the weighbridge to the bank: the clerk closes the demo's load on today's
// weighing in the load billing detail, bills it, sends its NF-e to the document-manager server
// from "&eDoc", and the run leaves a slip per title whose typeable line is its title's. Run for
// the demo's load sold by weight and for its load sold by the box, each the README's.
#include <gtest/gtest.h>

#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "frame/routines/Rotinas.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/Roteiros.h"
#include "tests/support/Screenshot.h"

namespace {

using Detalhe = TF_Faturamento_Detalhe_Romaneio;

struct Venda {
  const char* nome;
  // The load's label among the demo rows of the README's "Closing" road.
  const char* rotulo;
  // The plate of the load's truck, typed in the weighing search.
  const char* placa;
  // What the invoice of each order must carry: quantity x unit price, in order of the orders.
  std::vector<std::pair<double, double>> linhas;
};

void PrintTo(const Venda& v, std::ostream* os) {
  *os << v.nome;
}

class DaPesagemAoBoleto : public Estrada, public ::testing::WithParamInterface<Venda> {
 protected:
  DaPesagemAoBoleto() {
    carga = testsupport::Roteiro("Closing").Numero(GetParam().rotulo);
    // (The demo's company 1 prints its slips' typeable line on the DANFE and collects its kind 1
    // at an Itaú account of its own, approved for slips, its default account.)
  }

  // In the detail: today's weighing, the item left weighed, the seal typed, closed and saved.
  void FechaNaPesagem(std::int64_t romaneio) {
    Estrada::FechaNaPesagem(
        romaneio, "LC-0046001",
        [](Detalhe& d) {
          vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
          const int ultima = v->ViewRowCount() - 1;
          EXPECT_TRUE(v->UserEditCell(ultima, ColunaItens(d, "QUANTIDADE_EXPEDIDO"), "2"));
          EXPECT_TRUE(v->UserEditCell(ultima, ColunaItens(d, "QUANTIDADE_PESO"), "40,4"));
        },
        GetParam().placa);
  }

  std::int64_t carga = 0;
};

TEST_P(DaPesagemAoBoleto, TheClosedLoadIsBilledSentAndGetsASlipPerTitle) {
  ASSERT_NE(carga, 0);
  FechaNaPesagem(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(Situacoes()[carga], "A");

  Fatura(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  // One invoice per order: what was weighed (or counted) at the order's price.
  data::TQuery itens(&db());
  itens.SetSQLText(
      "SELECT I.QUANTIDADE, I.VALOR_UNITARIO FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY P.ORDEM_CARREGAMENTO, I.ID_ITEM_SAIDA_PRODUTO");
  itens.ParamByName("R")->SetAsInteger(carga);
  itens.Open();
  std::vector<std::pair<double, double>> linhas;
  for (; !itens.Eof(); itens.Next())
    linhas.emplace_back(itens.Fields()[0]->AsFloat(), itens.Fields()[1]->AsFloat());
  EXPECT_EQ(linhas, GetParam().linhas);

  // The slips the run drew: one per title, at the title's value, showing the title's line,
  // which the NF-e carries too.
  data::TQuery titulos(&db());
  titulos.SetSQLText(
      "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.VALOR, T.LINHA_DIGITAVEL_BOLETO,"
      "       NF.INFORMACOES_COMPLEMENTARES"
      "  FROM ZELTA_FIN.TITULO_RECEBER T"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
      "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
      "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
  titulos.ParamByName("R")->SetAsInteger(carga);
  titulos.Open();
  int vistos = 0;
  for (; !titulos.Eof(); titulos.Next(), ++vistos) {
    const std::int64_t titulo = titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger();
    SCOPED_TRACE("title " + std::to_string(titulo));
    const std::string linha = titulos.FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString();
    EXPECT_TRUE(ValidaLinhaDigitavel(ApenasDigitos(linha))) << linha;
    EXPECT_NE(titulos.FieldByName("INFORMACOES_COMPLEMENTARES")
                  ->AsString()
                  .find("Linha Digitável: " + linha),
              std::string::npos);
    data::TQuery boleto(&db());
    boleto.SetSQLText(
        "SELECT VALOR_BOLETO, BOLETO_IMPRESSO FROM ZELTA_FIN.TITULO_RECEBER_BOLETO"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T");
    boleto.ParamByName("T")->SetAsInteger(titulo);
    boleto.Open();
    ASSERT_EQ(boleto.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(boleto.FieldByName("VALOR_BOLETO")->AsFloat(),
                     titulos.FieldByName("VALOR")->AsFloat());
    EXPECT_NE(TextoPdf(boleto.FieldByName("BOLETO_IMPRESSO")->AsBytes()).find(linha),
              std::string::npos);
  }
  EXPECT_EQ(vistos, static_cast<int>(GetParam().linhas.size()));

  // "&eDoc": every invoice of the load goes in one lot and comes back authorised.
  EnviaNFe(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(manager.Lotes().size(), 1u);
  EXPECT_EQ(manager.Lotes()[0].Chaves.size(), GetParam().linhas.size());
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF"
                  "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                  " WHERE N.SEQUENCIAL_ROMANEIO = :R AND NF.SITUACAO <> 'A'",
                  {{"R", carga}}),
            "0");
  Invariantes({carga});
}

// The demo load: 10 boxes of product 1002 weighing 201.4 kg at 54.90 the kilo, and 2 boxes of
// product 1001 weighed at 40.4 kg in the detail at 71.50 the kilo.
const Venda kPorPeso{"PorPeso", "to weigh and close", "IYQ7C35", {{201.4, 54.90}, {40.4, 71.50}}};
// The demo load sold by the box: 10 boxes of product 1012 at 1,098.00 the box and 2 boxes of
// product 1011 counted (and weighed) in the detail at 1,430.00 the box.
const Venda kPorCaixa{
    "PorCaixa", "to weigh and close by the box", "IXT4B21", {{10, 1098.00}, {2, 1430.00}}};

INSTANTIATE_TEST_SUITE_P(Vendas, DaPesagemAoBoleto, ::testing::Values(kPorPeso, kPorCaixa),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
