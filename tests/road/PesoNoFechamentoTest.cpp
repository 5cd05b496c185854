// The clerk corrects the boxes of a weighed item in the load's closing and leaves the cell with
// Tab, as over any cell of the grid: the weight the next cell holds stays, and the load is billed
// at the kilos weighed.
#include <gtest/gtest.h>

#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "tests/road/EstradaFixture.h"

namespace {

using Detalhe = TF_Faturamento_Detalhe_Romaneio;

class PesoNoFechamento : public Estrada {
 protected:
  // The view row of the product's item in the detail's grid.
  static int Linha(Detalhe& d, const std::string& produto) {
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    const int coluna = ColunaItens(d, "CODIGO_PRODUTO");
    for (int r = 0; r < v->ViewRowCount(); ++r)
      if (!v->IsGroupRow(r) && v->CellText(r, coluna) == produto) return r;
    ADD_FAILURE() << "sem o produto " << produto;
    return -1;
  }
};

TEST_F(PesoNoFechamento, TabbingOverTheWeightAfterTheBoxesKeepsTheKilosWeighed) {
  const std::int64_t carga =
      Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO"
             " WHERE OBSERVACOES = 'Pesar e fechar para faturamento.'")
          .AsInteger();
  std::string pesoVisto;
  FechaNaPesagem(carga, "LC-0046001", [&](Detalhe& d) {
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    // 1002: eleven boxes instead of ten, Tab into the weight and Tab out of it.
    const int contrafile = Linha(d, "1002");
    EXPECT_TRUE(v->UserEditCell(contrafile, ColunaItens(d, "QUANTIDADE_EXPEDIDO"), "11\t\t"));
    pesoVisto = v->CellText(contrafile, ColunaItens(d, "QUANTIDADE_PESO"));
    // 1001, the reader-less picanha, counted and weighed by hand.
    const int picanha = Linha(d, "1001");
    EXPECT_TRUE(v->UserEditCell(picanha, ColunaItens(d, "QUANTIDADE_EXPEDIDO"), "2"));
    EXPECT_TRUE(v->UserEditCell(picanha, ColunaItens(d, "QUANTIDADE_PESO"), "40,4"));
  });
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(pesoVisto, "201,400");
  ASSERT_EQ(Situacoes()[carga], "A");
  EXPECT_EQ(Texto("SELECT I.QUANTIDADE_EXPEDIDO || '/' || I.QUANTIDADE_PESO"
                  "  FROM ZELTA_VEN.ITEM_PEDIDO I"
                  "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
                  "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                  " WHERE P.SEQUENCIAL_ROMANEIO = :R AND PR.CODIGO_PRODUTO = '1002'",
                  {{"R", carga}}),
            "11/201,4");

  Fatura(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT SUM(I.QUANTIDADE) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
                  "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
                  "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                  " WHERE N.SEQUENCIAL_ROMANEIO = :R AND PR.CODIGO_PRODUTO = '1002'",
                  {{"R", carga}}),
            "201,4");
  Invariantes({carga});
}

}  // namespace
