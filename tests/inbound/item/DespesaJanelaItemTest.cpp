// "Despesa" of the item's tab "Distribuição Financeira": the supplier's free trip expenses
// picked in "Distribuição Financiera de Despesa" become the item's distribution lines.
#include <memory>

#include "hostdb/demo/inbound/DemoContabilEntrada.h"
#include "hostdb/demo/inbound/DemoDespesaViagem.h"
#include "hostdb/demo/inbound/DemoHistoricoBem.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "platform/rtl/SysUtils.h"
#include "tests/inbound/item/JanelaItemDistribuicao.h"

namespace {

using Despesas = TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;

class DespesaJanelaItemTest : public JanelaItemDistribuicao {
 public:
  DespesaJanelaItemTest() {
    CompraPorItem();
    // "Despesa" opens on an item that has a line already.
    Exec(
        "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
        " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,"
        " CODIGO_OBJETO_CUSTO, VALOR, ID_BEM)"
        " SELECT 69591, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, :E, :O, 50,"
        " 69401 FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", nota}, {"E", hostdb::kEmpenhoManutencaoDemo}, {"O", hostdb::kObjetoCustoFrotaDemo}});
    // Expenses the item must not be offered: another supplier's, one booked on the head
    // office's account, and one already charged elsewhere.
    struct {
      int id;
      std::int64_t fornecedor;
      std::int64_t conta;
      rtl::Variant linha;
    } outras[] = {{69521, hostdb::kFornecedorEnergiaDemo, hostdb::kContaFixaDemo, {}},
                  {69522, hostdb::kFornecedorEntradaDemo, hostdb::kContaMatrizDemo, {}},
                  {69523, hostdb::kFornecedorEntradaDemo, hostdb::kContaFixaDemo,
                   rtl::Variant(std::int64_t{69599})}};
    for (const auto& o : outras)
      Exec(
          "INSERT INTO ZELTA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM,"
          " CODIGO_FORNECEDOR, QUANTIDADE, VALOR, ID_BEM, CODIGO_CONTA_CONTABIL,"
          " CODIGO_OBJETO_CUSTO, ID_OBJETO_CUSTO_ITEM_ENTRADA)"
          " VALUES (:D, 69502, :F, 1, 10, 69401, :C, :O, :L)",
          {{"D", o.id},
           {"F", o.fornecedor},
           {"C", o.conta},
           {"O", hostdb::kObjetoCustoFrotaDemo},
           {"L", o.linha}});
  }
  // "Despesa" clicked on the item's tab; `f` works the expense dialog.
  void NaDespesa(Janela& j, const std::function<void(Despesas&)>& f) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Despesa_Novo", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<Despesas&>(form);
      f(d);
      if (d.ModalResult() == vcl::mrNone) vcl::UserClick(d.B_Sair);
    });
    ASSERT_TRUE(j.btnDespesa->Enabled());
    vcl::UserClick(j.btnDespesa);
  }
  // The expenses listed, by key.
  static std::string Listadas(Despesas& d) {
    std::string s;
    data::TQuery& q = *d.Q_ViagemDespesa;
    for (int r : d.grdClientesView->VisibleRecords()) {
      q.GotoBookmark(q.BookmarkAt(r));
      s += q.FieldByName("ID_CTE_VIAGEM_DESPESA")->AsString() + ";";
    }
    return s;
  }
  // The row of an expense in the grid.
  static int Linha(Despesas& d, std::int64_t despesa) {
    data::TQuery& q = *d.Q_ViagemDespesa;
    for (int i = 0; i < d.grdClientesView->ViewRowCount(); ++i) {
      q.GotoBookmark(q.BookmarkAt(d.grdClientesView->RecordIndex(i)));
      if (q.FieldByName("ID_CTE_VIAGEM_DESPESA")->AsInteger() == despesa) return i;
    }
    return -1;
  }
  std::string Vinculos() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT ID_CTE_VIAGEM_DESPESA, VALOR FROM ZELTA_FIS.CTE_VIAGEM_DESPESA"
        " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA IN (SELECT ID_OBJETO_CUSTO_ITEM_ENTRADA"
        "   FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N)"
        " ORDER BY ID_CTE_VIAGEM_DESPESA");
    q.ParamByName("N")->SetValue(nota);
    std::string s;
    for (q.Open(); !q.Eof(); q.Next())
      s += q.Fields()[0]->AsString() + "|" + q.Fields()[1]->AsString() + ";";
    return s;
  }
};

const std::string kSelecionado = std::to_string(hostdb::kDespesaDieselDemo) + ";" +
                                 std::to_string(hostdb::kDespesaArlaDemo) + ";" +
                                 std::to_string(hostdb::kDespesaLavagemDemo) + ";";

}  // namespace

TEST_F(DespesaJanelaItemTest, TwoTickedExpensesBecomeTwoLinesAndLeaveTheList) {
  NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
    NaDespesa(j, [&](Despesas& d) {
      EXPECT_EQ(d.Caption(), "Distribuição Financiera de Despesa");
      EXPECT_EQ(Listadas(d), kSelecionado) << "only the supplier's free expenses of company 1";
      EXPECT_EQ(d.ComboCampo->Items()->Get(d.ComboCampo->ItemIndex()), "Cód. Veiculo");
      EXPECT_EQ(d.ComboBox2->Items()->Get(d.ComboBox2->ItemIndex()), "Contendo");
      EXPECT_EQ(d.lblTotal->Caption(), rtl::FormatFloat(",0000000000.00", 0));
      for (vcl::TControl* c :
           std::vector<vcl::TControl*>{d.B_Novo, d.B_Altera, d.B_Exclui, d.B_Filtro, d.B_Print})
        EXPECT_FALSE(c->Visible()) << c->Name();
      d.grdClientesView->UserToggleCheck(Linha(d, hostdb::kDespesaDieselDemo), 0);
      d.grdClientesView->UserToggleCheck(Linha(d, hostdb::kDespesaArlaDemo), 0);
      EXPECT_EQ(d.lblTotal->Caption(), "00.000.200,00");
      EXPECT_EQ(d.grdClientesView->FooterSummaryText(0), " 245,00") << "the whole list";
      testsupport::Screenshot(d, "item_entrada_despesa_viagem");
      vcl::UserClick(d.btnGravar);
      EXPECT_NE(d.ModalResult(), vcl::mrNone) << "the save closes the dialog";
    });
    EXPECT_EQ(j.viewDistribuicao->ViewRowCount(), 3);
    EXPECT_EQ(
        Guardadas("VALOR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ID_BEM, QUANTIDADE_COMBUSTIVEL"),
        "120,5|69321|69431|69401|20;79,5|69321|69431|69401|10;50|69441|69431|69401|<null>;");
    EXPECT_EQ(Vinculos(), std::to_string(hostdb::kDespesaDieselDemo) + "|120,5;" +
                              std::to_string(hostdb::kDespesaArlaDemo) + "|79,5;");
    // The next time only the one left is offered.
    NaDespesa(j, [&](Despesas& d) {
      EXPECT_EQ(Listadas(d), std::to_string(hostdb::kDespesaLavagemDemo) + ";");
    });
    SaiComRateioParcial(j, "250,00");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DespesaJanelaItemTest, AChangedValueGoesToTheLineOnly) {
  NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
    NaDespesa(j, [&](Despesas& d) {
      const int linha = Linha(d, hostdb::kDespesaLavagemDemo);
      d.grdClientesView->UserToggleCheck(linha, 0);
      ASSERT_TRUE(d.grdClientesView->UserEditCell(linha, 8, "100"));
      EXPECT_EQ(d.Q_ViagemDespesa->State(), data::dsBrowse) << "posted at once";
      EXPECT_EQ(d.lblTotal->Caption(), "00.000.100,00");
      vcl::UserClick(d.btnGravar);
    });
    SaiComRateioParcial(j, "150,00");
  });
  EXPECT_EQ(Guardadas("VALOR"), "100;50;");
  EXPECT_EQ(Vinculos(), std::to_string(hostdb::kDespesaLavagemDemo) + "|45;");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DespesaJanelaItemTest, TheQuickFilterBindsItsValueAndSelectAllTicksTheRowsShown) {
  Exec(
      "INSERT INTO ZELTA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO, CODIGO_EMPRESA)"
      " VALUES (69409, 69409, 'TANQUE D''ÁGUA 2', 1)");
  Exec("UPDATE ZELTA_FIS.CTE_VIAGEM_DESPESA SET ID_BEM = 69409 WHERE ID_CTE_VIAGEM_DESPESA = :D",
       {{"D", hostdb::kDespesaLavagemDemo}});
  NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
    NaDespesa(j, [&](Despesas& d) {
      auto filtra = [&](int coluna, int operador, const std::string& valor) {
        d.ComboCampo->UserSelect(coluna);
        d.ComboBox2->UserSelect(operador);
        vcl::UserKey(d.edPesquisa, 'A', vcl::ssCtrl);
        if (valor.empty())
          vcl::UserKey(d.edPesquisa, vcl::VK_DELETE);
        else
          vcl::UserTypeChars(d.edPesquisa, valor);
        vcl::UserClick(d.btnLocalizar);
      };
      // A quote is part of the value, whatever the operator.
      filtra(3, 0, "d'água");
      EXPECT_EQ(Listadas(d), std::to_string(hostdb::kDespesaLavagemDemo) + ";");
      filtra(3, 1, "tanque d'");
      EXPECT_EQ(Listadas(d), std::to_string(hostdb::kDespesaLavagemDemo) + ";");
      // Another value under the same condition is another list.
      filtra(3, 0, "VOLVO");
      EXPECT_EQ(Listadas(d), std::to_string(hostdb::kDespesaDieselDemo) + ";" +
                                 std::to_string(hostdb::kDespesaArlaDemo) + ";");
      // A number searched by its digits.
      filtra(2, 0, "9409");
      EXPECT_EQ(Listadas(d), std::to_string(hostdb::kDespesaLavagemDemo) + ";");
      // Numbers compare as numbers.
      filtra(8, 6, "100");
      EXPECT_EQ(Listadas(d), std::to_string(hostdb::kDespesaDieselDemo) + ";");
      filtra(8, 3, "79,50");
      EXPECT_EQ(Listadas(d), std::to_string(hostdb::kDespesaArlaDemo) + ";");
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Valor Inválido!");
      filtra(8, 3, "abc");
      EXPECT_EQ(Listadas(d), std::to_string(hostdb::kDespesaArlaDemo) + ";") << "kept";
      // Held in the field, which would tell it again on leaving: the clerk empties it before
      // she picks another column.
      EXPECT_EQ(d.ActiveControl(), d.edPesquisa);
      vcl::UserReplaceText(d.edPesquisa, "");
      filtra(3, 0, "volvo");
      vcl::UserClick(d.btnMarcarTodosImportar);
      EXPECT_EQ(d.lblTotal->Caption(), "00.000.200,00");
      vcl::UserClick(d.btnInverterTodosImportar);
      EXPECT_EQ(d.lblTotal->Caption(), "00.000.000,00");
      vcl::UserClick(d.btnInverterTodosImportar);
      vcl::UserClick(d.btnDesmarcarTodosImportar);
      EXPECT_EQ(d.lblTotal->Caption(), "00.000.000,00");
      // No value: the whole list again, and only the diesel picked.
      filtra(3, 0, "");
      EXPECT_EQ(Listadas(d), kSelecionado);
      d.grdClientesView->UserToggleCheck(Linha(d, hostdb::kDespesaDieselDemo), 0);
      vcl::UserClick(d.btnGravar);
    });
    SaiComRateioParcial(j, "170,50");
  });
  EXPECT_EQ(Vinculos(), std::to_string(hostdb::kDespesaDieselDemo) + "|120,5;");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DespesaJanelaItemTest, ALineRefusedByTheChecksLeavesNoLineAndNoExpenseTaken) {
  // The second expense goes beyond what the item has left once the first is stored.
  Exec("UPDATE ZELTA_FIS.CTE_VIAGEM_DESPESA SET VALOR = 1000 WHERE ID_CTE_VIAGEM_DESPESA = :D",
       {{"D", hostdb::kDespesaDieselDemo}});
  Exec("UPDATE ZELTA_FIS.CTE_VIAGEM_DESPESA SET VALOR = 300 WHERE ID_CTE_VIAGEM_DESPESA = :D",
       {{"D", hostdb::kDespesaArlaDemo}});
  NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
    NaDespesa(j, [&](Despesas& d) {
      d.grdClientesView->UserToggleCheck(Linha(d, hostdb::kDespesaDieselDemo), 0);
      d.grdClientesView->UserToggleCheck(Linha(d, hostdb::kDespesaArlaDemo), 0);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Valor maior que saldo a ser Distribuído!!!");
      vcl::UserClick(d.btnGravar);
      EXPECT_NE(d.ModalResult(), vcl::mrNone) << "closed all the same";
    });
    EXPECT_EQ(j.viewDistribuicao->ViewRowCount(), 1);
    NaDespesa(j, [&](Despesas& d) { EXPECT_EQ(Listadas(d), kSelecionado); });
    SaiComRateioParcial(j, "50,00");
  });
  EXPECT_EQ(Guardadas("VALOR"), "50;");
  EXPECT_EQ(Vinculos(), "");
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(DespesaJanelaItemTest, AnExpenseTakenMeanwhileByAnotherClerkStopsTheWholeSave) {
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  NoItem(hostdb::kNotaRateioPorItemDemo, [&](Janela& j) {
    NaDespesa(j, [&](Despesas& d) {
      d.grdClientesView->UserToggleCheck(Linha(d, hostdb::kDespesaDieselDemo), 0);
      d.grdClientesView->UserToggleCheck(Linha(d, hostdb::kDespesaArlaDemo), 0);
      // The second expense is charged at another workstation before this save.
      outra->StartTransaction();
      hostdb::Exec(*outra,
                   "UPDATE ZELTA_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = 69599"
                   " WHERE ID_CTE_VIAGEM_DESPESA = :D",
                   {{"D", hostdb::kDespesaArlaDemo}});
      outra->Commit();
      vcl::UserClick(d.btnGravar);
      EXPECT_NE(d.ModalResult(), vcl::mrNone);
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_EQ(erros[0],
                "A despesa de viagem já foi distribuída por outro usuário. Abra a lista "
                "novamente.");
      erros.clear();
    });
    EXPECT_EQ(j.viewDistribuicao->ViewRowCount(), 1);
    SaiComRateioParcial(j, "50,00");
  });
  EXPECT_EQ(Guardadas("VALOR"), "50;");
  EXPECT_TRUE(Scalar("SELECT ID_OBJETO_CUSTO_ITEM_ENTRADA FROM ZELTA_FIS.CTE_VIAGEM_DESPESA"
                     " WHERE ID_CTE_VIAGEM_DESPESA = :D",
                     {{"D", hostdb::kDespesaDieselDemo}})
                  .IsNull());
  EXPECT_EQ(dialogos.Pending(), 0);
}
