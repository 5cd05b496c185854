// The allocation table of the item's tab "Distribuição Financeira", under the unified chart of
// accounts: the table picked or typed, then applied onto the item's lines.
#include "frame/search/U_PesquisaGlobal2.h"
#include "hostdb/demo/inbound/DemoContabilEntrada.h"
#include "tests/inbound/item/JanelaItemDistribuicao.h"

namespace {

class TabelaRateioJanelaItemTest : public JanelaItemDistribuicao {
 public:
  TabelaRateioJanelaItemTest() { CompraPorItem(); }
  void Unificado() { Exec("UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = 1"); }
  static void Digita(vcl::TEdit* e, const std::string& texto) {
    vcl::UserKey(e, 'A', vcl::ssCtrl);
    if (texto.empty())
      vcl::UserKey(e, vcl::VK_DELETE);
    else
      e->UserType(texto);
    vcl::UserKey(e, vcl::VK_TAB);
  }
  const std::string kPergunta =
      "Deseja incluir a Distribuição Financeira com base na Tabela Manutenção por Setor?";
};

}  // namespace

TEST_F(TabelaRateioJanelaItemTest, TheCommitmentChartHasNoTablePicker) {
  NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
    EXPECT_FALSE(j.Panel5->Visible());
    SaiComRateioParcial(j, "0,00");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(TabelaRateioJanelaItemTest, ThePickedTableSpreadsTheItemOverItsObjects) {
  Unificado();
  NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
    ASSERT_TRUE(j.Panel5->Visible());
    dialogos.Modal("F_PesquisaGlobal2", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal2&>(f);
      int linha = -1;
      for (int r = 0; r < p.DBGrid1->RowCount(); ++r)
        if (p.DBGrid1->CellText(r, 0) == std::to_string(hostdb::kTabelaRateioDemo)) linha = r;
      ASSERT_GE(linha, 0);
      p.DBGrid1->UserClickCell(linha, 0);
      vcl::UserClick(p.B_OK);
    });
    vcl::UserClick(j.SpeedButton1);
    EXPECT_EQ(j.Edit2->Text(), std::to_string(hostdb::kTabelaRateioDemo));
    EXPECT_EQ(j.Label29->Caption(), "Manutenção por Setor");
    // No: nothing is applied.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, kPergunta);
    vcl::UserClick(j.SpeedButton2);
    EXPECT_EQ(Guardadas("VALOR"), "");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, kPergunta);
    vcl::UserClick(j.SpeedButton2);
    EXPECT_EQ(j.viewDistribuicao->ViewRowCount(), 3);
    EXPECT_EQ(j.viewDistribuicao->FooterSummaryText(0), "1.250,00");
    EXPECT_FALSE(j.DBEdit1->Enabled()) << "a distributed item keeps its material";
    testsupport::Screenshot(j, "item_entrada_tabela_rateio");
  });
  EXPECT_EQ(Guardadas("CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR"),
            std::to_string(hostdb::kContaTresObjetosDemo) + "|69301|625;" +
                std::to_string(hostdb::kContaTresObjetosDemo) + "|69302|375;" +
                std::to_string(hostdb::kContaTresObjetosDemo) + "|69303|250;");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(TabelaRateioJanelaItemTest, ATypedNumberThatIsNoNumberIsToldAndAppliesNothing) {
  Unificado();
  NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
    Digita(j.Edit2, "69x01");
    EXPECT_EQ(j.Label29->Caption(), "");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja incluir a Distribuição Financeira com base na Tabela ?");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "O número da Tabela de Rateio deve conter apenas algarismos: \"69x01\".");
    vcl::UserClick(j.SpeedButton2);
    // A table without items is refused by the database and leaves no line.
    Exec(
        "INSERT INTO ZELTA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (69398, "
        "'Vazia')");
    Digita(j.Edit2, "69398");
    EXPECT_EQ(j.Label29->Caption(), "Vazia");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja incluir a Distribuição Financeira com base na Tabela Vazia?");
    vcl::UserClick(j.SpeedButton2);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("69398"), std::string::npos) << erros[0];
    erros.clear();
    SaiComRateioParcial(j, "0,00");
  });
  EXPECT_EQ(Guardadas("VALOR"), "");
  EXPECT_EQ(dialogos.Pending(), 0);
}
