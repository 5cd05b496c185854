// The README's road "Fixed assets" on the demo the host creates: the inbound notes' list from
// the host's menu, the demo's purchase of fixed assets opened with "&Altera", its item with
// "&Modificar" and the tab "Patrimônio", where the clerk types the assets' description and
// their asset category and saves: the depreciation follows the category, the item's motors
// stay at the workshop the demo placed them in, and the save makes one asset per motor from the
// register's next code, each listed for its serial and plate. The numbers come from the
// README's row.
#include <string>

#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/road/ListaEntradaMenu.h"
#include "tests/support/Roteiros.h"

namespace {

using TJanelaItemBemEstrada = TF_Nota_Entrada_Detalhe_Item_Novo;

class PatrimonioEstrada : public NotasEntradaTest {
 protected:
  std::unique_ptr<testsupport::MenuHost> menu;
};

TEST_F(PatrimonioEstrada, TheDemosAssetPurchaseMakesItsAssetsFromTheItemsTab) {
  const testsupport::TRoteiro& r = testsupport::Roteiro("Fixed assets");
  const std::int64_t empresa = r.Numero("company");
  const std::int64_t numero = r.Numero("note");
  std::int64_t categoriaBem = 0;
  for (const auto& [c, como] : r.Descritos("asset categories"))
    if (como.find("a year") != std::string::npos) categoriaBem = c;
  ASSERT_NE(categoriaBem, 0);
  const std::string taxa = r.Texto("asset categories");
  const std::string descricao = r.Texto("assets' description");
  const std::int64_t nota = Chave(numero, static_cast<int>(empresa));
  ASSERT_NE(nota, 0);
  // The note's category, as the README names it.
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", nota}}),
            std::to_string(r.Numero("category")));
  const std::int64_t proximo = Scalar("SELECT MAX(CODIGO_BEM) + 1 FROM ZELTA_FIS.BEM").AsInteger();

  lista = ListaEntradaDoMenu(menu, static_cast<int>(empresa));
  ASSERT_NE(lista, nullptr);
  std::int64_t item = 0, quantidade = 0;
  std::string localizacao;
  NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& form) {
      auto& j = dynamic_cast<TJanelaItemBemEstrada&>(form);
      item = static_cast<std::int64_t>(j.NumItem("SEQUENCIAL_ITEM_ENTRADA"));
      quantidade = static_cast<std::int64_t>(j.NumItem("QUANTIDADE_CONVERSAO"));
      ASSERT_TRUE(j.TabSheet1->TabVisible());
      ASSERT_EQ(j.TabSheet1->Caption(), "Patrimônio");
      ASSERT_TRUE(j.PageControl1->ActivePage() == j.TabSheet1 ||
                  j.PageControl1->UserSelectTab(j.TabSheet1));
      // A purchase gives its assets new codes, the register's next one first.
      ASSERT_TRUE(j.DBEdit34->Visible());
      vcl::UserClick(j.DBEdit34);
      EXPECT_EQ(j.DBEdit34->Text(), std::to_string(proximo));
      Digita(j.DBEdit21, descricao);
      // The category's rate gives the useful life, locked.
      Digita(j.DBEdit22, std::to_string(categoriaBem));
      EXPECT_FALSE(j.DBText7->Caption().empty());
      const double porAno = j.NumItem("TAXA_DEPRECIACAO_BEM");
      EXPECT_NE(taxa.find(std::to_string(static_cast<int>(porAno)) + " % a year"),
                std::string::npos)
          << porAno;
      EXPECT_EQ(j.NumItem("VIDA_UTIL_BEM"), 100 / porAno);
      EXPECT_FALSE(j.DBEdit31->Enabled());
      EXPECT_FALSE(j.DBEdit27->Enabled());
      // The motors where the demo placed them, all of them.
      ASSERT_TRUE(j.pcPatrimonio->UserSelectTab(j.TabSheet5));
      ASSERT_EQ(j.PageControl3->ActivePage(), j.TabSheet9);
      ASSERT_EQ(j.cxGrid1->RowCount(), 1);
      localizacao = j.cxGrid1->CellText(0, 0);
      EXPECT_EQ(j.lblTotalObjeto->Caption(), std::to_string(quantidade));
      EXPECT_TRUE(j.tsCiap->TabVisible());
      ASSERT_EQ(j.B_Grava->Caption(), "&Grava");
      vcl::UserClick(j.B_Grava);
      EXPECT_NE(j.ModalResult(), vcl::mrNone) << "the save closes the item";
    });
    ASSERT_EQ(d.b_modifica_item->Caption(), "&Modificar");
    vcl::UserClick(d.b_modifica_item);
    // Opened again: the motors' units listed for their serials and plates, by their codes.
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& form) {
      auto& j = dynamic_cast<TJanelaItemBemEstrada&>(form);
      ASSERT_TRUE(j.PageControl1->ActivePage() == j.TabSheet1 ||
                  j.PageControl1->UserSelectTab(j.TabSheet1));
      ASSERT_TRUE(j.pcPatrimonio->ActivePage() == j.tsSeriePlaca ||
                  j.pcPatrimonio->UserSelectTab(j.tsSeriePlaca));
      ASSERT_EQ(j.dbgSeriePlaca->RowCount(), quantidade);
      for (int i = 0; i < quantidade; ++i)
        EXPECT_EQ(j.dbgSeriePlaca->CellText(i, 1), std::to_string(proximo + i));
      // The window holds its item in edit: leaving, the clerk keeps nothing.
      if (j.ItemAlterado())
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                        "Dados alterados. Deseja gravar o registro?");
      vcl::UserClick(j.B_Sair);
    });
    ASSERT_EQ(d.b_modifica_item->Caption(), "&Modificar");
    vcl::UserClick(d.b_modifica_item);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(quantidade, 2);
  // One asset per motor, from the register's next code, at the workshop's cost object.
  std::string esperado;
  for (std::int64_t i = 0; i < quantidade; ++i)
    esperado += std::to_string(proximo + i) + "|" + descricao + "|" + localizacao + ";";
  EXPECT_EQ(Linhas("SELECT CODIGO_BEM, DESCRICAO, CODIGO_OBJETO_CUSTO FROM ZELTA_FIS.BEM"
                   " WHERE SEQUENCIAL_ITEM_ENTRADA = :I ORDER BY CODIGO_BEM",
                   {{"I", item}}),
            esperado);
  EXPECT_EQ(
      Linhas("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
             {{"I", item}}),
      std::to_string(quantidade) + ";");
}

}  // namespace
