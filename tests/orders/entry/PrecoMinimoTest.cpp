// The negotiated mix and the minimum prices of the order window: the remaining quantity of the
// mix, "&Calcular" (every item at the table's minimum for the order's quantity, or none), the
// minimum-price column with its red marking, "Liberar Preço de Venda" and the package's minimum
// price in both its forms.
#include <map>
#include <utility>
#include <vector>

#include "orders/items/U_LiberacaoPreco.h"
#include "orders/items/U_LiberacaoPrecoDetalhe.h"
#include "platform/data/StoredCode.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

using pedidoteste::kHoje;
using pedidoteste::TPedido;
using vcl::DialogKind;
using Janela = TF_DigitacaoPedidoDetalhe;

namespace {

// What the price function gives one product.
struct TMinimo {
  double minimo = 0;
  double minimoTabela = 0;
  double pesoMinimo = 0;
  bool erro = false;
};

}  // namespace

class PrecoMinimo : public PedidosTest {
 protected:
  // Table 10 negotiates the quantity of the whole order; three products sold by the unit.
  PrecoMinimo() {
    Exec("UPDATE ZELTA_VEN.TABELA_PRECO SET TIPO_QTDE_NEGOCIADA = 'P', VARIACAO_UNIDADE_VENDIDA = 1"
         " WHERE SEQUENCIAL_TABELA_PRECO = 1");
    for (int p : {2, 3})
      Exec("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
           " PESO_LIQUIDO) VALUES (:P, :C, :D, 1)",
           {{"P", p},
            {"C", std::to_string(1000 + p)},
            {"D", p == 2 ? "ALCATRA RESFRIADA" : "FRALDINHA RESFRIADA"}});
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_LIBERAR_PRECO_VENDA = 1 WHERE USERNAME = 'MSILVA'");
    db().StoredCode().RegisterPipelined(
        "ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO",
        data::PipelinedRoutine{
            {"PRECO_TABELA NUMBER", "PRECO_MINIMO NUMBER", "PRECO_MINIMO_TABELA NUMBER",
             "PESO_MINIMO_NEGOCIADO NUMBER"},
            15,
            [this](data::StoredCall& c) {
              chamadas.push_back({c.Arg(0).AsFloat(), c.Arg(2).AsFloat(), c.Arg(12).AsFloat()});
              const TMinimo m = minimos[static_cast<int>(c.Arg(1).AsFloat())];
              if (m.erro) data::RaiseApplicationError(20010, "Tabela de preço sem vigência");
              return std::vector<std::vector<rtl::Variant>>{
                  {40.0, m.minimo, m.minimoTabela, m.pesoMinimo}};
            }});
  }

  // An item of `quantidade` units (one kilo each) of the product.
  void ItemProduto(int item, int pedido, int produto, double quantidade, double preco) {
    Item(item, pedido, quantidade, preco);
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = :P, TIPO_UNIDADE_MEDIDA = 'U'"
         " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
         {{"P", produto}, {"I", item}});
  }
  // An open order of the mix table expecting `prevista`, with its items.
  void PedidoMix(int chave, double prevista, std::initializer_list<double> quantidades,
                 int fechado = 0) {
    Pedido({.chave = chave, .fechado = fechado});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = :Q, VALOR_TOTAL = 0"
         " WHERE SEQUENCIAL_PEDIDO = :P",
         {{"Q", prevista}, {"P", chave}});
    int n = 0;
    for (double q : quantidades) {
      ++n;
      ItemProduto(chave * 10 + n, chave, n, q, 35);
    }
  }
  double Unitario(int item) {
    return Scalar("SELECT VALOR_UNITARIO FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                  {{"I", item}})
        .AsFloat();
  }
  static std::string Celula(Janela& d, int linha, const char* campo) {
    vcl::TcxGridDBTableView& v = *d.viewItens;
    for (int i = 0; i < v.VisibleColumnCount(); ++i)
      if (v.VisibleColumns(i)->FieldName == campo) return v.CellText(linha, i);
    return "<sem coluna>";
  }
  static vcl::TColor CorTexto(Janela& d, int linha) {
    return d.viewItens->CellPaint(linha, 0).Own.FontColor;
  }

  struct TChamada {
    double tabela, empresa, quantidade;
  };
  std::map<int, TMinimo> minimos;
  std::vector<TChamada> chamadas;
};

// 98.5 counts as 98, 99.5 as 100 (halves go to the even neighbour), and an exceeded expectation
// leaves nothing missing.
TEST_F(PrecoMinimo, TheRemainderCountsTheItemsWholeQuantity) {
  struct TCaso {
    std::initializer_list<double> itens;
    double restante;
  };
  const TCaso casos[] = {{{50, 48.5}, 2}, {{50, 49.5}, 0}, {{60, 41.5}, 0}};
  int chave = 0;
  for (const TCaso& c : casos) {
    SCOPED_TRACE(chave);
    PedidoMix(++chave, 100, c.itens);
    NoDetalhe(chave, [&](Janela& d) {
      EXPECT_TRUE(d.gbQtdeNegociada->Visible());
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), c.restante);
      // Typed again, the expected quantity gives the same.
      d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->SetAsFloat(-1);
      Digita(d.edtQuantidadePrevista, "100");
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), c.restante);
    });
  }
}

TEST_F(PrecoMinimo, CalcularPricesEveryItemAtTheMinimumForTheOrdersQuantity) {
  PedidoMix(1, 100, {60, 40});
  minimos[1] = {30.5, 31.25, 12};
  minimos[2] = {0, 28, 5};  // no minimum: the price stays
  NoDetalhe(1, [&](Janela& d) {
    EXPECT_TRUE(d.btnCalcular->Enabled());
    EXPECT_EQ(d.btnCalcular->Hint(), "Calcula Preço Mínimo para os itens do pedido");
    chamadas.clear();
    vcl::UserClick(d.btnCalcular);
    // The order's table, the list's company and the items' whole quantity, item by item.
    ASSERT_GE(chamadas.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_DOUBLE_EQ(chamadas[i].tabela, 1);
      EXPECT_DOUBLE_EQ(chamadas[i].empresa, 1);
      EXPECT_DOUBLE_EQ(chamadas[i].quantidade, 100);
    }
    EXPECT_EQ(Celula(d, 0, "VALOR_UNITARIO"), "30,5000");
  });
  EXPECT_DOUBLE_EQ(Unitario(11), 30.5);
  auto coluna = [&](const std::string& c, int item) {
    return Scalar("SELECT " + c + " FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                  {{"I", item}});
  };
  EXPECT_DOUBLE_EQ(coluna("VALOR_UNITARIO_MINIMO", 11).AsFloat(), 30.5);
  EXPECT_DOUBLE_EQ(coluna("VALOR_UNITARIO_TABELA", 11).AsFloat(), 31.25);
  EXPECT_DOUBLE_EQ(coluna("PESO_MINIMO_NEGOCIADO", 11).AsFloat(), 12);
  EXPECT_DOUBLE_EQ(coluna("VALOR_TOTAL", 11).AsFloat(), 60 * 30.5);
  EXPECT_DOUBLE_EQ(Unitario(12), 35);
  EXPECT_TRUE(coluna("VALOR_UNITARIO_MINIMO", 12).IsNull());
  // The order's total follows its items.
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR_TOTAL FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")
                       .AsFloat(),
                   60 * 30.5 + 40 * 35);
}

TEST_F(PrecoMinimo, AnErrorAtOneItemLeavesEveryPriceAsItWas) {
  PedidoMix(1, 100, {60, 40});
  minimos[1] = {30.5, 30.5, 0};
  NoDetalhe(1, [&](Janela& d) {
    minimos[2] = {.erro = true};
    vcl::UserClick(d.btnCalcular);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("Tabela de preço sem vigência"), std::string::npos);
    erros.clear();
    EXPECT_EQ(Celula(d, 0, "VALOR_UNITARIO"), "35,0000");
    minimos[2] = {};
  });
  EXPECT_DOUBLE_EQ(Unitario(11), 35);
  EXPECT_DOUBLE_EQ(Unitario(12), 35);
}

TEST_F(PrecoMinimo, AMissingQuantityIsConfirmedAndTakesTheItemsQuantity) {
  PedidoMix(1, 100, {50, 48.5});
  minimos[1] = minimos[2] = {30, 30, 0};
  NoDetalhe(1, [&](Janela& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                    "ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a "
                    "quantidade prevista e prosseguir?\n(Obs: O Valor Unitário Mínimo será "
                    "calculado com base na nova quantidade prevista).");
    vcl::UserClick(d.btnCalcular);
    EXPECT_DOUBLE_EQ(Unitario(11), 35);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "não foi atingida");
    vcl::UserClick(d.btnCalcular);
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), 0);
  });
  EXPECT_DOUBLE_EQ(Unitario(11), 30);
  EXPECT_DOUBLE_EQ(Unitario(12), 30);
  // The order is saved with the quantity its items reach.
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT QUANTIDADE_PREVISTA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1").AsFloat(),
      98);
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT RESTANTE_MIX_PRODUTO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1").AsFloat(),
      0);
}

TEST_F(PrecoMinimo, TheColumnShowsEachMinimumAndMarksThePricesBelowIt) {
  PedidoMix(1, 100, {60, 40, 10});
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 29.99 WHERE SEQUENCIAL_ITEM_PEDIDO = 12");
  minimos[1] = {30, 30, 0};
  minimos[2] = {30, 30, 0};
  minimos[3] = {0, 0, 0};
  NoDetalhe(1, [&](Janela& d) {
    EXPECT_EQ(Celula(d, 0, "PRECO_MINIMO"), "30,0000");
    EXPECT_EQ(Celula(d, 2, "PRECO_MINIMO"), "0,0000");
    EXPECT_NE(Celula(d, 0, "QUANTIDADE_ITEM_FATOR"), "<sem coluna>");
    // The mix prices by the larger of the expected and the typed quantity.
    ASSERT_GE(chamadas.size(), 3u);
    for (size_t i = chamadas.size() - 3; i < chamadas.size(); ++i)
      EXPECT_DOUBLE_EQ(chamadas[i].quantidade, 110);
    d.Q_Item_Pedido->Last();
    EXPECT_EQ(CorTexto(d, 0), vcl::clBlack);
    EXPECT_EQ(CorTexto(d, 1), vcl::clRed);
    EXPECT_EQ(CorTexto(d, 2), vcl::clBlack);
    EXPECT_TRUE(d.pnlMensagemGrid->Visible());
    EXPECT_TRUE(d.btnLiberarPrecoVenda->Visible());
    EXPECT_TRUE(d.btnLiberarPrecoVenda->Enabled());
    // Over "Nº Itens" the hint tells what the count is for; elsewhere it goes.
    const std::string dica = "Base de calculo para variação de preços por unidade vendida";
    int colunaItens = -1, colunaProduto = 0;
    for (int i = 0; i < d.viewItens->VisibleColumnCount(); ++i)
      if (d.viewItens->VisibleColumns(i)->FieldName == "QUANTIDADE_ITEM_FATOR") colunaItens = i;
    ASSERT_GE(colunaItens, 0);
    d.viewItens->UserMouseMoveCell(1, colunaItens);
    EXPECT_EQ(d.grdItens->Hint(), dica);
    d.viewItens->UserMouseMoveCell(1, colunaProduto);
    EXPECT_EQ(d.grdItens->Hint(), "");
    d.viewItens->UserMouseMoveCell(2, colunaItens);
    EXPECT_EQ(d.grdItens->Hint(), dica);
    d.viewItens->UserMouseLeave();
    EXPECT_EQ(d.grdItens->Hint(), "");
    d.Q_Item_Pedido->First();
    d.PageControl1->UserSelectTab(d.tabProdutos);
    testsupport::Screenshot(d, "F_DigitacaoPedidoDetalhe_PrecoMinimo");
  });
}

TEST_F(PrecoMinimo, WithoutTheReleaseRightNothingIsMarked) {
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_LIBERAR_PRECO_VENDA = 0");
  PedidoMix(1, 100, {100});
  minimos[1] = {40, 40, 0};
  NoDetalhe(1, [&](Janela& d) {
    EXPECT_EQ(Celula(d, 0, "PRECO_MINIMO"), "40,0000");
    d.Q_Item_Pedido->Last();
    EXPECT_EQ(CorTexto(d, 0), vcl::clBlack);
    EXPECT_FALSE(d.pnlMensagemGrid->Visible());
    EXPECT_FALSE(d.btnLiberarPrecoVenda->Visible());
  });
}

// The expected quantity is typed before the items, "&Calcular" waits for them; a closed order
// changes neither.
TEST_F(PrecoMinimo, TheGroupFollowsTheOrdersItemsAndItsClosing) {
  PedidoMix(1, 0, {});
  PedidoMix(2, 100, {100}, 1);
  NoDetalhe(1, [&](Janela& d) {
    EXPECT_TRUE(d.gbQtdeNegociada->Visible());
    EXPECT_TRUE(d.edtQuantidadePrevista->Enabled());
    EXPECT_FALSE(d.btnCalcular->Enabled());
  });
  NoDetalhe(2, [&](Janela& d) {
    EXPECT_FALSE(d.edtQuantidadePrevista->Enabled());
    EXPECT_FALSE(d.btnCalcular->Enabled());
  });
}

TEST_F(PrecoMinimo, AClosedOrderGetsNoMinimumPrices) {
  PedidoMix(1, 100, {100}, 1);
  minimos[1] = {40, 40, 0};
  NoDetalhe(1, [&](Janela& d) {
    EXPECT_TRUE(chamadas.empty());
    EXPECT_TRUE(d.PrecoMinimoItem(11).IsNull());
    EXPECT_EQ(Celula(d, 0, "PRECO_MINIMO"), "0,0000");
    EXPECT_FALSE(d.pnlMensagemGrid->Visible());
    EXPECT_FALSE(d.btnCalcular->Enabled());
    EXPECT_FALSE(d.btnLiberarPrecoVenda->Enabled());
  });
}

TEST_F(PrecoMinimo, ATableThatDoesNotVaryByUnitsHidesTheColumns) {
  Exec("UPDATE ZELTA_VEN.TABELA_PRECO SET TIPO_QTDE_NEGOCIADA = 'I', VARIACAO_UNIDADE_VENDIDA = 0");
  PedidoMix(1, 0, {10});
  NoDetalhe(1, [&](Janela& d) {
    EXPECT_FALSE(d.gbQtdeNegociada->Visible());
    EXPECT_EQ(Celula(d, 0, "PRECO_MINIMO"), "<sem coluna>");
    EXPECT_EQ(Celula(d, 0, "QUANTIDADE_ITEM_FATOR"), "<sem coluna>");
  });
}

TEST_F(PrecoMinimo, TheReleaseIsRefusedWhileTheMixMissesQuantity) {
  PedidoMix(1, 100, {50, 48.5});
  NoDetalhe(1, [&](Janela& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Não é permitido lançar Liberação de Preço enquanto a quantidade restante for "
                    "maior que zero");
    vcl::UserClick(d.btnLiberarPrecoVenda);
    EXPECT_GT(d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), 0);
  });
  // No release was asked for and the items keep their prices.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.LIBERACAO_PRECO"), "0");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"
                  " AND VALOR_UNITARIO = 35"),
            "2");
}

// The package's minimum price, of eight arguments and of nine (the representative last): the
// row of the condition wins over the general one, its own minimum over its price.
TEST_F(PrecoMinimo, ThePackagesMinimumPriceInBothForms) {
  Exec("INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
       " SEQUENCIAL_PRODUTO, PRECO, PRECO_MINIMO) VALUES (1, 1, 1, 25.5, 24)");
  Exec("INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
       " SEQUENCIAL_PRODUTO, PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (2, 1, 1, 26.9, 2)");
  struct TCaso {
    int produto, condicao;
    bool representante;
    double minimo;
  };
  const TCaso casos[] = {{1, 1, true, 24}, {1, 1, false, 24}, {1, 2, true, 26.9},
                         {2, 1, false, 0}};
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.produto * 10 + c.condicao);
    const std::string sql =
        std::string("SELECT ZELTA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(1, :P, 1, 100, :C, :D, 7, 1") +
        (c.representante ? ", 1)" : ")") + " FROM DUAL";
    EXPECT_DOUBLE_EQ(
        Scalar(sql, {{"P", c.produto}, {"C", c.condicao}, {"D", kHoje}}).AsFloat(), c.minimo);
  }
  EXPECT_THROW(Scalar("SELECT ZELTA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(1, 1, 1, 100, 1) FROM DUAL"),
               std::exception);
}

// "Liberar Preço de Venda" with the register's list and detail: the item's own release before a
// general one, a release of another quantity ignored, and a new release carrying the order's
// parties; the hand-over is emptied afterwards.
TEST_F(PrecoMinimo, TheReleaseRequestOpensTheItemsOwnReleaseTheGeneralOneOrANewOne) {
  struct TCaso {
    const char* nome;
    std::vector<std::pair<int, rtl::Variant>> liberacoes;  // id, item
    double quantidadeLiberacao;
    const char* tipoQtde;
    int aberta;  // the release opened for alteration; 0: a new one
  };
  const rtl::Variant geral;
  const TCaso casos[] = {
      {"geral", {{5, geral}}, 100, "P", 5},
      {"do item", {{5, geral}, {6, rtl::Variant(11)}}, 100, "P", 6},
      {"outra quantidade", {{5, geral}}, 50, "P", 0},
      {"nenhuma", {}, 100, "P", 0},
      {"por item", {}, 100, "I", 0},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_VEN.LIBERACAO_PRECO");
    Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO");
    Exec("DELETE FROM ZELTA_VEN.PEDIDO");
    Exec("UPDATE ZELTA_VEN.TABELA_PRECO SET TIPO_QTDE_NEGOCIADA = :T", {{"T", c.tipoQtde}});
    for (const auto& [id, item] : c.liberacoes)
      Exec("INSERT INTO ZELTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA,"
           " CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,"
           " SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, DATA_VENCIMENTO, PRECO_ANTERIOR,"
           " PRECO_LIBERADO, PESO_MINIMO_LIBERACAO, SEQUENCIAL_ITEM_PEDIDO, USUARIO)"
           " VALUES (:I, 1, 100, 1, 1, 1, 1, :D, 40, 30, :Q, :IT, 'MSILVA')",
           {{"I", id}, {"D", kHoje}, {"Q", c.quantidadeLiberacao}, {"IT", item}});
    PedidoMix(1, 100, {60, 40});
    minimos[1] = minimos[2] = {30, 30, 0};
    NoDetalhe(1, [&](Janela& d) {
      ASSERT_NE(d.ListaLiberacaoPreco, nullptr);
      bool aberta = false;
      dialogos.Modal("F_LiberacaoPrecoDetalhe", [&](vcl::TForm& f) {
        aberta = true;
        TF_LiberacaoPreco& lista = *d.ListaLiberacaoPreco;
        ASSERT_EQ(F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.size(), 1u);
        const TLiberacaoTelaPedido& r = F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.front();
        EXPECT_DOUBLE_EQ(lista.DBLookupComboBox1->KeyValue().AsFloat(), 1);
        EXPECT_DOUBLE_EQ(r.PRECO_LIBERADO, 35);
        if (c.aberta) {
          EXPECT_EQ(lista.MainTable->State(), data::dsEdit);
          EXPECT_EQ(lista.MainTable->FieldByName("ID_LIBERACAO_PRECO")->AsInteger(), c.aberta);
          EXPECT_DOUBLE_EQ(r.CODIGO_CLIENTE, 0);  // only the price is handed over
        } else {
          EXPECT_DOUBLE_EQ(lista.MainTable->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsFloat(), 100);
          EXPECT_DOUBLE_EQ(lista.MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat(), 11);
          EXPECT_EQ(lista.MainTable->State(), data::dsInsert);
          EXPECT_DOUBLE_EQ(r.CODIGO_CLIENTE, 100);  // entity codes
          EXPECT_DOUBLE_EQ(r.CODIGO_EMPRESA, 1);
          EXPECT_DOUBLE_EQ(r.CODIGO_REPRESENTANTE, 200);
          EXPECT_DOUBLE_EQ(r.SEQUENCIAL_TABELA_PRECO, 1);
          EXPECT_EQ(r.NUMERO_TABELA, "10");
          EXPECT_DOUBLE_EQ(r.CODIGO_PRODUTO, 1001);
          EXPECT_DOUBLE_EQ(r.PRECO_ANTERIOR, 0);
          EXPECT_DOUBLE_EQ(r.DATA.Value, kHoje.Value);
          EXPECT_DOUBLE_EQ(r.PESO_MINIMO_LIBERACAO, std::string(c.tipoQtde) == "P" ? 100 : 60);
          EXPECT_DOUBLE_EQ(r.SEQUENCIAL_CONDICAO_PAGAMENTO, 1);
          EXPECT_EQ(r.CODIGO_CONDICAO_PAGAMENTO, "28");
          EXPECT_DOUBLE_EQ(r.SEQUENCIAL_ITEM_PEDIDO, 11);
        }
        // The detail took the item's price; it is left without saving.
        EXPECT_DOUBLE_EQ(lista.MainTable->FieldByName("Preço Liberado")->AsFloat(), 35);
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar");
        f.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.btnLiberarPrecoVenda);
      EXPECT_TRUE(aberta);
      EXPECT_TRUE(F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.empty());
      EXPECT_TRUE(d.Q_Item_Pedido->Active());
    });
  }
}

// From the order to the register and back: the item's own release saved with the item's price.
TEST_F(PrecoMinimo, TheItemsReleaseIsSavedWithTheItemsPrice) {
  Exec("INSERT INTO ZELTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA,"
       " CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,"
       " SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, DATA_VENCIMENTO, PRECO_ANTERIOR,"
       " PRECO_LIBERADO, PESO_MINIMO_LIBERACAO, SEQUENCIAL_ITEM_PEDIDO, USUARIO)"
       " VALUES (6, 1, 100, 1, 1, 1, 1, :D, 30, 31, 100, 11, 'MSILVA')",
       {{"D", kHoje}});
  PedidoMix(1, 100, {60, 40});
  minimos[1] = minimos[2] = {30, 30, 0};
  NoDetalhe(1, [&](Janela& d) {
    dialogos.Modal("F_LiberacaoPrecoDetalhe", [&](vcl::TForm& f) {
      testsupport::Screenshot(f, "F_LiberacaoPrecoDetalhe_DoPedido");
      vcl::UserClick(dynamic_cast<TF_LiberacaoPrecoDetalhe&>(f).B_Grava);
    });
    vcl::UserClick(d.btnLiberarPrecoVenda);
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.LIBERACAO_PRECO").AsInteger(), 1);
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT PRECO_LIBERADO FROM ZELTA_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = 6")
          .AsFloat(),
      35);
}

// The demo's mix table: its open order still misses ten units of the hundred expected, and its
// second cut is sold below the minimum the package gives.
class DemoPrecoMinimo : public testsupport::DemoDatabaseTest {};

TEST_F(DemoPrecoMinimo, TheMixOrderMissesQuantityAndSellsOneCutBelowItsMinimum) {
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT P.QUANTIDADE_PREVISTA, P.RESTANTE_MIX_PRODUTO, T.TIPO_QTDE_NEGOCIADA,"
      " T.VARIACAO_UNIDADE_VENDIDA, SUM(I.QUANTIDADE) QUANTIDADE, P.SEQUENCIAL_TABELA_PRECO,"
      " P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, P.SEQUENCIAL_CONDICAO_PAGAMENTO"
      " FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_VEN.TABELA_PRECO T"
      " ON T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO"
      " JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      " WHERE T.SEQUENCIAL_TABELA_PRECO = 9657000"
      " GROUP BY P.QUANTIDADE_PREVISTA, P.RESTANTE_MIX_PRODUTO, T.TIPO_QTDE_NEGOCIADA,"
      " T.VARIACAO_UNIDADE_VENDIDA, P.SEQUENCIAL_TABELA_PRECO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE,"
      " P.SEQUENCIAL_CONDICAO_PAGAMENTO");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("TIPO_QTDE_NEGOCIADA")->AsString(), "P");
  EXPECT_EQ(q.FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(q.FieldByName("QUANTIDADE_PREVISTA")->AsFloat(), 100);
  EXPECT_DOUBLE_EQ(q.FieldByName("QUANTIDADE")->AsFloat(), 90);
  EXPECT_DOUBLE_EQ(q.FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), 10);
  const double minimo =
      hostdb::Scalar(db(),
                     "SELECT ZELTA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:T, 9657002, :E, :C, :CP,"
                     " SYSDATE, 0, 9610000) FROM DUAL",
                     {{"T", q.FieldByName("SEQUENCIAL_TABELA_PRECO")->Value()},
                      {"E", q.FieldByName("CODIGO_EMPRESA")->Value()},
                      {"C", q.FieldByName("CODIGO_CLIENTE")->Value()},
                      {"CP", q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value()}})
          .AsFloat();
  EXPECT_DOUBLE_EQ(minimo, 25.80);
  EXPECT_LT(hostdb::Scalar(db(), "SELECT VALOR_UNITARIO FROM ZELTA_VEN.ITEM_PEDIDO"
                                 " WHERE SEQUENCIAL_ITEM_PEDIDO = 9657002")
                .AsFloat(),
            minimo);
  // The demo's clerk may ask for the release.
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT PERMITE_LIBERAR_PRECO_VENDA FROM ZELTA_RH.FUNCIONARIO"
                                 " WHERE USERNAME = 'MSILVA'")
                .AsInteger(),
            1);
}
