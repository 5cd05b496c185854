// The order item window opened for real on an order of the fixture: product entry and its
// refusals, the locks of closed and re-billed orders, save, save-and-new, exit and the keys.
#include <functional>
#include <string>

#include "frame/search/U_PesquisaGlobal5.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/rtl/Exceptions.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

using namespace vcl;

namespace {

class ItemJanelaTest : public PedidosTest {
 public:
  ItemJanelaTest() {
    Exec("INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG',"
         " 'QUILOGRAMA')");
    Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_LINHA = 5, CODIGO_MATERIAL = 501,"
         " TIPO_UNIDADE_EXPEDICAO = 'P', FORMA_EXPEDICAO_PADRAO = 'L', CODIGO_UNIDADE_MEDIDA = 'KG',"
         " PERMITE_CARREGAR_PRODUCAO_DIA = 1 WHERE SEQUENCIAL_PRODUTO = 1");
    // 1002 is of line 5 but not of the order's table; 1003 of the table in a line the agent
    // does not sell; 1004 of the table and the line, its material blocked.
    Produto(2, "1002", "ALCATRA RESFRIADA", 5, 502);
    Produto(3, "1003", "LINGUIÇA TOSCANA", 6, 503);
    Produto(4, "1004", "COSTELA CONGELADA", 5, 504);
    for (int material : {501, 502, 503, 504})
      Exec("INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (:M, 'MATERIAL')",
           {{"M", material}});
    Exec("INSERT INTO ZELTA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE,"
         " DESCONTO) VALUES (5, 1, 0)");
    for (int produto : {1, 3, 4})
      Exec("INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
           " SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, PRECO) VALUES (:P, 1, :P, 1, 25)",
           {{"P", produto}});
    Exec("INSERT INTO ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL,"
         " CODIGO_MATERIAL, DATA, TIPO) VALUES (1, 504, :D, 'L')",
         {{"D", pedidoteste::kHoje - 30}});
    Exec("INSERT INTO ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_BLOQUEIO_MATERIAL,"
         " CODIGO_MATERIAL, DATA, TIPO) VALUES (2, 504, :D, 'B')",
         {{"D", pedidoteste::kHoje - 2}});
    Pedido({.chave = 1});
  }

  void Produto(int seq, const char* codigo, const char* nome, int linha, int material) {
    Exec("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
         " PESO_LIQUIDO, SEQUENCIAL_LINHA, CODIGO_MATERIAL, TIPO_UNIDADE_EXPEDICAO,"
         " FORMA_EXPEDICAO_PADRAO, CODIGO_UNIDADE_MEDIDA) VALUES (:S, :C, :N, 1, :L, :M, 'P', 'B',"
         " 'KG')",
         {{"S", seq}, {"C", codigo}, {"N", nome}, {"L", linha}, {"M", material}});
  }

  // The item window of order `pedido`: a new item (or the first one, altered); `passo` types
  // in it. A window the step left open is left through its exit button.
  void NaJanela(int pedido, bool novo,
                const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& passo) {
    NoDetalhe(pedido, [&](TF_DigitacaoPedidoDetalhe& d) {
      auto* w = Create<TF_DigitacaoPedidoDetalheProduto>(&d);
      F_DigitacaoPedidoDetalheProduto = w;
      dialogos.Modal("F_DigitacaoPedidoDetalheProduto", [&](TForm&) {
        passo(*w);
        if (w->ModalResult() == mrNone) UserClick(w->B_Sair);
      });
      if (novo) {
        w->NovoRegistro(*d.Q_Item_Pedido);
      } else {
        d.Q_Item_Pedido->First();
        w->AlteraRegistro(*d.Q_Item_Pedido);
      }
      w->Free();
      EXPECT_EQ(F_DigitacaoPedidoDetalheProduto, nullptr);
    });
  }

  // Types over what a data-aware edit holds and leaves it with a click on `proximo`.
  static void Digita(TDBEdit* edit, const std::string& texto, TWinControl* proximo) {
    maos::Sobre(edit, texto);
    UserClick(proximo);
  }

  static std::string Campo(TF_DigitacaoPedidoDetalheProduto& w, const char* nome) {
    data::TField* f = w.Item()->FindField(nome);
    return !f || f->IsNull() ? "<null>" : f->AsString();
  }

  int Itens(int pedido) {
    return static_cast<int>(
        Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", pedido}})
            .AsInteger());
  }
};

TEST_F(ItemJanelaTest, ProductEntryFillsTheItemAndLeavingThePriceSavesAndStartsTheNext) {
  NaJanela(1, true, [&](TF_DigitacaoPedidoDetalheProduto& w) {
    EXPECT_EQ(w.Caption(), "Detalhe Itens");
    EXPECT_EQ(w.PageControl1->ActivePage(), w.tabGeral);
    EXPECT_TRUE(w.Codigo_Produto->Enabled());
    EXPECT_EQ(w.ActiveControl(), w.Codigo_Produto);
    EXPECT_EQ(w.vUnidadeMedida, "UN");
    EXPECT_FALSE(w.Gravou);
    Digita(w.Codigo_Produto, "1001", w.DBEdit2);
    EXPECT_EQ(Campo(w, "NOME"), "PICANHA RESFRIADA");
    EXPECT_EQ(Campo(w, "TIPO_UNIDADE_MEDIDA"), "P");
    EXPECT_EQ(Campo(w, "MODO_EMBARQUE"), "L");
    EXPECT_EQ(Campo(w, "DESC_UNIDADE_PRODUTO"), "QUILOGRAMA");
    EXPECT_EQ(Campo(w, "PERMITE_CARREGAR_PRODUCAO_DIA"), "1");
    EXPECT_EQ(w.sequencial_produto, 1);
    EXPECT_EQ(w.Detalhe()->sequencial_linha, 5);
    EXPECT_EQ(w.dbRgTipoUnidadeMedida->ItemIndex(), 1);  // "Quilos"
    EXPECT_EQ(w.AdrockDBRadioGroup2->ItemIndex(), 0);    // "Leitor"
    // No discount for the agent on the line: the discount edit stays locked.
    EXPECT_FALSE(w.DBEditDesconto->Enabled());
    Digita(w.DBEdit2, "12,5", w.DBEdit3);
    maos::Sobre(w.DBEdit3, "25");
    testsupport::Screenshot(w, "F_DigitacaoPedidoDetalheProduto_Geral");
    // Leaving the price of a complete new item saves it and starts the next one.
    UserClick(w.DBEdit2);
    EXPECT_EQ(w.ModalResult(), mrNone);
    EXPECT_TRUE(w.Inserindo());
    EXPECT_EQ(Campo(w, "CODIGO_PRODUTO"), "<null>");
    EXPECT_EQ(Itens(1), 1);
  });
  EXPECT_EQ(Scalar("SELECT QUANTIDADE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")
                .AsFloat(),
            12.5);
  EXPECT_EQ(Scalar("SELECT VALOR_UNITARIO FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")
                .AsFloat(),
            25);
  EXPECT_EQ(Texto("SELECT MODO_EMBARQUE || TIPO_UNIDADE_MEDIDA FROM ZELTA_VEN.ITEM_PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = 1"),
            "LP");
}

// Each refused product: what the clerk is told, and what is left of the code and description.
TEST_F(ItemJanelaTest, ProductRefusals) {
  struct Caso {
    const char* codigo;
    const char* mensagem;
    DialogKind tipo;
    const char* codigoFica;
    const char* nomeFica;
  };
  const Caso casos[] = {
      {"1002", "Este produto não pertence à tabela de preço selecionada ! ",
       DialogKind::MessageDlg, "<null>", "<null>"},
      {"1003",
       "Este produto pertence a uma linha que não está liberada para o agente.\nVerifique as "
       "preferências do cadastro do agente.",
       DialogKind::MessageDlg, "<null>", "<null>"},
      {"1004", "Não é possível realizar esta operação com um material bloqueado",
       DialogKind::MessageBox, "1004", "COSTELA CONGELADA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    NaJanela(1, true, [&](TF_DigitacaoPedidoDetalheProduto& w) {
      dialogos.Clear();
      dialogos.Expect(c.tipo, mrOk, c.mensagem);
      Digita(w.Codigo_Produto, c.codigo, w.DBEdit2);
      ASSERT_FALSE(dialogos.Shown().empty());
      EXPECT_EQ(dialogos.Shown().back().text, c.mensagem);
      if (c.tipo == DialogKind::MessageBox) {
        EXPECT_EQ(dialogos.Shown().back().caption, "Material bloqueado");
      }
      EXPECT_EQ(Campo(w, "CODIGO_PRODUTO"), c.codigoFica);
      EXPECT_EQ(Campo(w, "NOME"), c.nomeFica);
      EXPECT_EQ(w.ActiveControl(), w.Codigo_Produto);
    });
  }
  EXPECT_EQ(Itens(1), 0);
}

TEST_F(ItemJanelaTest, LeavingTheProductEmptyHidesTheCampaignAndSaveAsksForData) {
  NaJanela(1, true, [&](TF_DigitacaoPedidoDetalheProduto& w) {
    w.pnlCampanha->SetVisible(true);
    UserClick(w.Codigo_Produto);
    UserClick(w.DBEdit2);
    EXPECT_FALSE(w.pnlCampanha->Visible());
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Informe os dados antes de gravar !");
    UserClick(w.B_Grava);
    EXPECT_EQ(w.ModalResult(), mrNone);
    EXPECT_FALSE(w.Gravou);
    EXPECT_EQ(w.ActiveControl(), w.Codigo_Produto);
  });
  EXPECT_EQ(Itens(1), 0);
}

TEST_F(ItemJanelaTest, SaveAndNewSavesAndStartsTheNextItem) {
  NaJanela(1, true, [&](TF_DigitacaoPedidoDetalheProduto& w) {
    Digita(w.Codigo_Produto, "1001", w.DBEdit3);
    Digita(w.DBEdit3, "20", w.DBEdit2);
    Digita(w.DBEdit2, "10", w.Codigo_Produto);
    UserClick(w.B_Novo);
    EXPECT_EQ(w.ModalResult(), mrNone);
    EXPECT_TRUE(w.Inserindo());
    EXPECT_FALSE(w.Gravou);  // the show ran again
    EXPECT_EQ(Campo(w, "CODIGO_PRODUTO"), "<null>");
    EXPECT_EQ(Itens(1), 1);
  });
  EXPECT_EQ(Itens(1), 1);  // the second item was left unsaved
}

// A failed save, through either button, is shown, leaves the item as typed and may be retried:
// here the item's key was taken meanwhile by another order's item.
TEST_F(ItemJanelaTest, AFailedSaveIsShownAndMayBeRetried) {
  Item(99, 2, 1, 1);
  for (bool novo : {false, true}) {
    SCOPED_TRACE(novo ? "B_Novo" : "B_Grava");
    NaJanela(1, true, [&](TF_DigitacaoPedidoDetalheProduto& w) {
      Digita(w.Codigo_Produto, "1001", w.DBEdit3);
      Digita(w.DBEdit3, "20", w.DBEdit2);
      Digita(w.DBEdit2, "3", w.Codigo_Produto);
      data::TField* chave = w.Item()->FieldByName("SEQUENCIAL_ITEM_PEDIDO");
      const rtl::Variant propria = chave->Value();
      chave->SetValue(99);
      erros.clear();
      UserClick(novo ? w.B_Novo : w.B_Grava);
      EXPECT_EQ(erros.size(), 1u);
      erros.clear();
      EXPECT_FALSE(w.Gravou);
      EXPECT_EQ(w.ModalResult(), mrNone);
      EXPECT_TRUE(w.Item()->Editing());
      EXPECT_EQ(Campo(w, "CODIGO_PRODUTO"), "1001");
      EXPECT_EQ(Campo(w, "QUANTIDADE"), "3");
      EXPECT_EQ(Itens(1), 0);
      w.Item()->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->SetValue(propria);
      UserClick(w.B_Grava);
      EXPECT_NE(w.ModalResult(), mrNone);
    });
    EXPECT_EQ(Itens(1), 1);
    Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
  }
}

TEST_F(ItemJanelaTest, AStoredItemOpensInKilosWithItsProductLocked) {
  Item(10, 1, 40, 18.5);
  NaJanela(1, false, [&](TF_DigitacaoPedidoDetalheProduto& w) {
    EXPECT_EQ(Campo(w, "TIPO_UNIDADE_MEDIDA"), "P");
    EXPECT_EQ(w.dbRgTipoUnidadeMedida->ItemIndex(), 1);
    EXPECT_EQ(w.vUnidadeMedida, "KG");
    EXPECT_EQ(w.Quantidade, 40);
    EXPECT_EQ(w.Old_produto, "1001");
    for (TControl* c : {static_cast<TControl*>(w.Codigo_Produto),
                        static_cast<TControl*>(w.B_Produto),
                        static_cast<TControl*>(w.dbRgTipoUnidadeMedida),
                        static_cast<TControl*>(w.AdrockDBRadioGroup2)})
      EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_TRUE(w.DBEdit2->Enabled());
    EXPECT_EQ(w.ActiveControl(), w.DBEdit2);
    // Leaving the price with price and quantity set saves the altered item and closes.
    Digita(w.DBEdit3, "19", w.DBEdit2);
    UserClick(w.DBEdit3);
    UserClick(w.DBEdit2);
    EXPECT_NE(w.ModalResult(), mrNone);
  });
  EXPECT_EQ(Scalar("SELECT VALOR_UNITARIO FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO"
                   " = 10")
                .AsFloat(),
            19);
}

TEST_F(ItemJanelaTest, ClosedAndRebilledOrdersLockTheItem) {
  Item(10, 1, 40, 18.5);
  struct Caso {
    const char* nome;
    int fechado;
    int refaturado;
    int trava;
    bool quantidade;
  };
  const Caso casos[] = {
      {"fechado", 1, 0, 0, false},
      {"refaturado travado", 0, 1, 1, false},
      {"refaturado livre", 0, 1, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA_VEN.PEDIDO SET FECHADO = :F WHERE SEQUENCIAL_PEDIDO = 1", {{"F", c.fechado}});
    Exec("DELETE FROM ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO");
    Exec("DELETE FROM ZELTA_VEN.DEVOLUCAO_PEDIDO");
    if (c.refaturado) {
      Exec("INSERT INTO ZELTA_VEN.DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO,"
           " TIPO_DEVOLUCAO) VALUES (7, 2, 'R')");
      Exec("INSERT INTO ZELTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO (ID_DEVOLUCAO_PEDIDO_REFATURADO,"
           " ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (8, 7, 1)");
    }
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET TRAVA_QTDE_ITEM_REFATURADO = :T", {{"T", c.trava}});
    NaJanela(1, false, [&](TF_DigitacaoPedidoDetalheProduto& w) {
      EXPECT_FALSE(w.Codigo_Produto->Enabled());
      EXPECT_FALSE(w.dbRgTipoUnidadeMedida->Enabled());
      EXPECT_FALSE(w.AdrockDBRadioGroup2->Enabled());
      EXPECT_EQ(w.DBEdit2->Enabled(), c.quantidade);
      EXPECT_EQ(w.DBEdit3->Enabled(), c.fechado == 0);
      EXPECT_EQ(w.pnlRefaturamento->Visible(), c.refaturado == 1);
    });
  }
}

TEST_F(ItemJanelaTest, EnterInAnEmptyProductLeavesTheWindow) {
  NaJanela(1, true, [&](TF_DigitacaoPedidoDetalheProduto& w) {
    UserKey(w.Codigo_Produto, VK_RETURN);
    EXPECT_NE(w.ModalResult(), mrNone);
  });
  EXPECT_EQ(Itens(1), 0);
}

TEST_F(ItemJanelaTest, F3SearchesTheProductsOfTheTableAndTheAgentsLines) {
  NaJanela(1, true, [&](TF_DigitacaoPedidoDetalheProduto& w) {
    dialogos.Modal("F_PesquisaGlobal5", [&](TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal5&>(f);
      std::vector<std::string> codigos;
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        codigos.push_back(p.Query->FieldByName("Código")->AsString());
      // 1002 has no price in the table, 1003 is of a line the agent does not sell.
      EXPECT_EQ(codigos, (std::vector<std::string>{"1004", "1001"}));
      p.Query->Last();
      UserClick(p.B_OK);
    });
    UserKey(w.Codigo_Produto, VK_F3);
    EXPECT_EQ(Campo(w, "CODIGO_PRODUTO"), "1001");
    EXPECT_EQ(Campo(w, "NOME"), "PICANHA RESFRIADA");
  });
}

}  // namespace

namespace {

TEST_F(ItemJanelaTest, UnitTypeAndShippingFormChoices) {
  NaJanela(1, true, [&](TF_DigitacaoPedidoDetalheProduto& w) {
    w.Detalhe()->vExigeInfQtdeAuxiliar = 1;
    Digita(w.Codigo_Produto, "1001", w.DBEdit2);
    Digita(w.DBEdit2, "8", w.dbRgTipoUnidadeMedida);
    // Another unit type empties the quantity typed for the first.
    w.dbRgTipoUnidadeMedida->UserSelect(0);
    EXPECT_EQ(Campo(w, "TIPO_UNIDADE_MEDIDA"), "U");
    EXPECT_EQ(Campo(w, "QUANTIDADE"), "<null>");
    UserKey(w.dbRgTipoUnidadeMedida, VK_TAB);
    EXPECT_EQ(Campo(w, "DESC_UNIDADE"), "UNIDADE");
    // A manual shipping asks for the auxiliary quantity the category wants; the reader not.
    w.AdrockDBRadioGroup2->UserSelect(1);
    EXPECT_EQ(Campo(w, "MODO_EMBARQUE"), "B");
    EXPECT_TRUE(w.pnlQtdeAuxiliar->Visible());
    w.AdrockDBRadioGroup2->UserSelect(0);
    EXPECT_FALSE(w.pnlQtdeAuxiliar->Visible());
    w.Detalhe()->vExigeInfQtdeAuxiliar = 0;
  });
}

}  // namespace
