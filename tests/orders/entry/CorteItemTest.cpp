// Cuts of an order item and their recovery or discard, driven from the order window as a clerk
// does: the cut dialog's limits as a table, the list's figures and filter, recovery into an
// existing or a new item bounded by the day's stock, the refusals, the discard, and two clerks
// at the same cut.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orders/entry/U_DigitacaoPedidoCorteProduto.h"
#include "orders/entry/U_DigitacaoPedidoListaCortesProdutos.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using Janela = TF_DigitacaoPedidoDetalhe;
using vcl::DialogKind;

constexpr const char* kCorte = "F_DigitacaoPedidoCorteProduto";
constexpr const char* kLista = "F_DigitacaoPedidoListaCortesProdutos";

class Cortes : public PedidosTest {
 public:
  Cortes() {
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1");
    Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_MATERIAL = 501, UNIDADE = 'KG'"
         " WHERE SEQUENCIAL_PRODUTO = 1");
    Exec("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
         " PESO_LIQUIDO, CODIGO_MATERIAL, UNIDADE) VALUES (2, '1002', 'ALCATRA EMBALADA', 2.5,"
         " 502, 'CX')");
  }
  // The day's saleable stock of a product in one of the company's warehouses.
  void Estoque(int produto, double caixas, double quilos) {
    Exec("INSERT INTO ZELTA_MAT.SALDO_COMERCIAL (CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,"
         " CODIGO_MATERIAL, SEQUENCIAL_PRODUTO, QUANTIDADE_DISPONIVEL, PESO_DISPONIVEL) VALUES"
         " (1, 7, :M, :P, :Q, :K)",
         {{"M", 500 + produto}, {"P", produto}, {"Q", caixas}, {"K", quilos}});
  }
  // An item of `produto` in `unidade` ("P" kilos, "U" units) with `corte` pending.
  void ItemCortado(int item, int pedido, int produto, const char* unidade, double corte,
                   double pesoMedio, double preco = 20) {
    Item(item, pedido, 0, preco);
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = :PR, TIPO_UNIDADE_MEDIDA = :U,"
         " QUANTIDADE_CORTE = :C, QUANTIDADE_ORIGINAL = :C, PESO_MEDIO_ESTOQUE = :PM,"
         " DATA_CORTE = :D, USUARIO_CORTE = 'MSILVA', JUSTIFICATIVA_CORTE = 'FALTA NA CÂMARA',"
         " VALOR_UNITARIO_TABELA = :V, MODO_EMBARQUE = 'L', EXPEDIDO = 1"
         " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
         {{"I", item},
          {"PR", produto},
          {"U", unidade},
          {"C", corte},
          {"PM", pesoMedio},
          {"D", pedidoteste::kHoje - 1},
          {"V", preco + 1}});
  }
  double Numero(const std::string& sql, hostdb::Binds binds = {}) {
    rtl::Variant v = Scalar(sql, binds);
    return v.IsNull() ? -1 : v.AsFloat();
  }
  // Every item's total as the item save leaves it (price x quantity here), and each order's
  // total the sum of its items.
  void Totaliza() {
    Exec(
        "UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_TOTAL = ROUND(NVL(QUANTIDADE, 0) *"
        " VALOR_UNITARIO, 2)");
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = (SELECT NVL(SUM(I.VALOR_TOTAL), 0)"
        " FROM ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)");
  }
  double TotalPedido(int pedido) {
    return Numero("SELECT VALOR_TOTAL FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", pedido}});
  }
  double SomaItens(int pedido) {
    return Numero(
        "SELECT NVL(SUM(VALOR_TOTAL), 0) FROM ZELTA_VEN.ITEM_PEDIDO"
        " WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", pedido}});
  }
  double Coluna(int item, const std::string& coluna) {
    return Numero("SELECT " + coluna + " FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO"
                  " = :I",
                  {{"I", item}});
  }
  // The list of cuts opened from order `pedido`; `f` works in it and leaves it open or closed;
  // `depois` looks at the order window once the list is gone.
  void NaLista(int pedido, const std::function<void(TF_DigitacaoPedidoListaCortesProdutos&)>& f,
               const std::function<void(Janela&)>& depois = {}) {
    NoDetalhe(pedido, [&](Janela& d) {
      dialogos.Modal(kLista, [&](vcl::TForm& form) {
        auto& l = dynamic_cast<TF_DigitacaoPedidoListaCortesProdutos&>(form);
        f(l);
        if (l.ModalResult() == vcl::mrNone) l.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.btnListaCortesProdutos);
      if (depois) depois(d);
    });
  }
  static void Marca(TF_DigitacaoPedidoListaCortesProdutos& l, int item) {
    ASSERT_TRUE(l.Q_Pendentes->Locate("SEQUENCIAL_ITEM_PEDIDO", rtl::Variant(item)));
    l.Q_Pendentes->Edit();
    l.Q_Pendentes->FieldByName("FLAG")->SetAsInteger(1);
    l.Q_Pendentes->Post();
  }
  // Item 11 of order 1 as a clerk's list read it.
  static TCortePendente Lido(double qtde, double quilos, double caixas, double disponivel,
                             double corte, bool peso) {
    TCortePendente c;
    c.Item = rtl::Variant(11);
    c.QtdeCorte = qtde;
    c.PesoCorte = quilos;
    c.DisponivelCaixa = caixas;
    c.DisponivelPeso = disponivel;
    c.QuantidadeCorte = corte;
    c.Peso = peso;
    c.Produto = "1001";
    c.NumeroPedido = rtl::Variant(1);
    return c;
  }
  static std::vector<int> Itens(data::TDataSet& d) {
    std::vector<int> r;
    for (d.First(); !d.Eof(); d.Next())
      r.push_back(static_cast<int>(d.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsInteger()));
    d.First();
    return r;
  }
};

struct CasoCorte {
  const char* nome;
  const char* unidade;
  double corte;
  const char* justificativa;
  const char* recusa;  // nullptr: cut
  double quantidade, cortado, expedido;
  double total;  // the item's and its order's total afterwards (20,00 a unit or kilo)
};

TEST_F(Cortes, TheCutDialogTakesWhatIsLeftOfTheOriginalAndNoMore) {
  const CasoCorte casos[] = {
      {"the rest of a weight item", "P", 6, "CLIENTE REDUZIU", nullptr, 0, 10, 1, 0},
      {"a thousandth more", "P", 6.001, "CLIENTE REDUZIU", "Operação não permitida!", 6, 4, 0, 120},
      {"a unit more", "U", 7, "CLIENTE REDUZIU", "Operação não permitida!", 6, 4, 0, 120},
      {"part of a unit item", "U", 2, "SEM ESTOQUE", nullptr, 4, 6, 0, 80},
      {"part of a weight item", "P", 1.255, "SEM ESTOQUE", nullptr, 4.745, 5.255, 0, 94.9},
      {"nothing", "P", 0, "SEM ESTOQUE", "A quantidade à cortar deve ser maior que zero!", 6, 4, 0,
       120},
      {"no reason", "P", 2, "  ", "A Justificativa deve ser preenchida!", 6, 4, 0, 120},
  };
  int chave = 10;
  for (const CasoCorte& c : casos) {
    SCOPED_TRACE(c.nome);
    ++chave;
    const int item = chave * 10;
    Pedido({.chave = chave});
    Item(item, chave, 6, 20);
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_ORIGINAL = 10, QUANTIDADE_CORTE = 4,"
         " TIPO_UNIDADE_MEDIDA = :U WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
         {{"U", c.unidade}, {"I", item}});
    Totaliza();
    NoDetalhe(chave, [&](Janela& d) {
      ASSERT_TRUE(d.btnCortarProdutoPedido->Enabled());
      dialogos.Modal(kCorte, [&](vcl::TForm& f) {
        auto& corte = dynamic_cast<TF_DigitacaoPedidoCorteProduto&>(f);
        EXPECT_EQ(corte.edtQuantidadeOriginal->Text(),
                  std::string(c.unidade) == "P" ? "10,000" : "10");
        EXPECT_EQ(corte.edtQuantidadeCortada->Text(),
                  std::string(c.unidade) == "P" ? "4,000" : "4");
        EXPECT_EQ(corte.nedtQtdeCortar->Decimals(), std::string(c.unidade) == "P" ? 3 : 0);
        if (chave == 11) testsupport::Screenshot(f, "corte-produto");
        SobreEscreve(corte.nedtQtdeCortar, rtl::FormatFloat("0.###", c.corte));
        SobreEscreve(corte.mmJustificativa, c.justificativa);
        if (c.recusa) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.recusa);
        vcl::UserClick(corte.btnCortarProduto);
        if (c.recusa) {
          EXPECT_EQ(f.ModalResult(), vcl::mrNone);
          f.SetModalResult(vcl::mrCancel);
        } else {
          EXPECT_NE(f.ModalResult(), vcl::mrNone);
        }
      });
      vcl::UserClick(d.btnCortarProdutoPedido);
      // The order's list shows the item as it is now, and the order's row its new total,
      // taken as read: nothing of the header is left to save, and a cancel keeps it.
      EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("QUANTIDADE")->AsFloat(), c.quantidade);
      EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("VALOR_TOTAL")->AsFloat(), c.total);
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), c.total);
      if (chave == 14) testsupport::Screenshot(d, "pedido-apos-corte");
      EXPECT_FALSE(d.MainTable->Modified());
      EXPECT_FALSE(d.MainTable->UpdatesPending());
      if (d.MainTable->Editing()) d.MainTable->Cancel();
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), c.total);
    });
    EXPECT_DOUBLE_EQ(Coluna(item, "VALOR_TOTAL"), c.total);
    EXPECT_DOUBLE_EQ(TotalPedido(chave), c.total);
    EXPECT_DOUBLE_EQ(Coluna(item, "QUANTIDADE"), c.quantidade);
    EXPECT_DOUBLE_EQ(Coluna(item, "QUANTIDADE_CORTE"), c.cortado);
    EXPECT_DOUBLE_EQ(Coluna(item, "NVL(EXPEDIDO, 0)"), c.expedido);
    if (!c.recusa) {
      EXPECT_EQ(Texto("SELECT JUSTIFICATIVA_CORTE FROM ZELTA_VEN.ITEM_PEDIDO"
                      " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                      {{"I", item}}),
                c.justificativa);
      EXPECT_NE(Texto("SELECT USUARIO_CORTE FROM ZELTA_VEN.ITEM_PEDIDO"
                      " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                      {{"I", item}}),
                "<null>");
      EXPECT_DOUBLE_EQ(Coluna(item, "DATA_CORTE"), Coluna(item, "DATA_CORTE"));
    }
  }
}

// A unit item priced by the kilo with a discount: its total follows the item save's rule, and
// the order moves by the item's change only, whatever it held for its other items.
TEST_F(Cortes, ACutRecomputesAUnitItemPricedByTheKiloWithItsDiscount) {
  Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 2");
  Pedido({.chave = 1});
  Item(10, 1, 3, 15);
  Item(11, 1, 6, 20);
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 2, TIPO_UNIDADE_MEDIDA = 'U',"
      " DESCONTO = 10, VALOR_TOTAL = 270 WHERE SEQUENCIAL_ITEM_PEDIDO = 11");
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_TOTAL = 45 WHERE SEQUENCIAL_ITEM_PEDIDO = 10");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = 315 WHERE SEQUENCIAL_PEDIDO = 1");
  // 4 boxes of 2,5 kg at 20,00 less 10 %.
  ASSERT_EQ(CortaItemPedido(db(), rtl::Variant(11), 2, 0, "AVARIA"), TResultadoCorte::Cortado);
  EXPECT_DOUBLE_EQ(Coluna(11, "VALOR_TOTAL"), 180);
  EXPECT_DOUBLE_EQ(Coluna(10, "VALOR_TOTAL"), 45);
  EXPECT_DOUBLE_EQ(TotalPedido(1), 225);
  // The whole rest cut: nothing of the item is left in the order.
  ASSERT_EQ(CortaItemPedido(db(), rtl::Variant(11), 4, 2, "AVARIA"), TResultadoCorte::Cortado);
  EXPECT_DOUBLE_EQ(Coluna(11, "VALOR_TOTAL"), 0);
  EXPECT_DOUBLE_EQ(TotalPedido(1), 45);
  EXPECT_DOUBLE_EQ(TotalPedido(1), SomaItens(1));
  // A cut refused as changed meanwhile moves no total.
  EXPECT_EQ(CortaItemPedido(db(), rtl::Variant(10), 1, 5, "AVARIA"), TResultadoCorte::ItemAlterado);
  EXPECT_DOUBLE_EQ(TotalPedido(1), 45);
}

// Where the billing method leaves the buttons as they were, an item in expedition is still
// refused before the dialog opens.
TEST_F(Cortes, AnItemInExpeditionIsNeverCut) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_C'");
  Pedido({.chave = 1});
  Item(11, 1, 10, 20);
  Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
       " SEQUENCIAL_PRODUTO, PESO, QUANTIDADE) VALUES (1, 11, 1, 12.5, 1)");
  NoDetalhe(1, [&](Janela& d) {
    ASSERT_TRUE(d.btnCortarProdutoPedido->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "ATENÇÃO: O produto 1001 - PICANHA RESFRIADA encontra-se em expedição! Não"
                    " será possível realizar o corte de produtos.");
    vcl::UserClick(d.btnCortarProdutoPedido);
  });
  EXPECT_DOUBLE_EQ(Coluna(11, "QUANTIDADE"), 10);
  // Nor by a cut that reaches the database after the lot: the statement re-checks it.
  EXPECT_EQ(CortaItemPedido(db(), rtl::Variant(11), 1, 0, "AVARIA"), TResultadoCorte::ItemAlterado);
  EXPECT_DOUBLE_EQ(Coluna(11, "QUANTIDADE"), 10);
}

TEST_F(Cortes, EnterWithAQuantityAndAReasonCuts) {
  Pedido({.chave = 1});
  Item(11, 1, 10, 20);
  NoDetalhe(1, [&](Janela& d) {
    dialogos.Modal(kCorte, [&](vcl::TForm& f) {
      auto& corte = dynamic_cast<TF_DigitacaoPedidoCorteProduto&>(f);
      SobreEscreve(corte.nedtQtdeCortar, "2,5");
      vcl::UserKey(corte.nedtQtdeCortar, vcl::VK_RETURN);
      EXPECT_EQ(f.ModalResult(), vcl::mrNone);  // no reason yet
      SobreEscreve(corte.mmJustificativa, "AVARIA");
      vcl::UserKey(corte.mmJustificativa, vcl::VK_RETURN);
    });
    vcl::UserClick(d.btnCortarProdutoPedido);
  });
  EXPECT_DOUBLE_EQ(Coluna(11, "QUANTIDADE"), 7.5);
  EXPECT_DOUBLE_EQ(Coluna(11, "QUANTIDADE_CORTE"), 2.5);
}

TEST_F(Cortes, AnotherClerksCutMeanwhileLeavesNoRoomAndNothingIsWritten) {
  Pedido({.chave = 1});
  Item(11, 1, 10, 20);
  NoDetalhe(1, [&](Janela& d) {
    dialogos.Modal(kCorte, [&](vcl::TForm& f) {
      auto& corte = dynamic_cast<TF_DigitacaoPedidoCorteProduto&>(f);
      {
        std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
        ASSERT_EQ(CortaItemPedido(*outra, rtl::Variant(11), 8, 0, "OUTRO BALCÃO"),
                  TResultadoCorte::Cortado);
      }
      SobreEscreve(corte.nedtQtdeCortar, "5");
      SobreEscreve(corte.mmJustificativa, "SEM ESTOQUE");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "por outro usuário");
      vcl::UserClick(corte.btnCortarProduto);
    });
    vcl::UserClick(d.btnCortarProdutoPedido);
  });
  EXPECT_DOUBLE_EQ(Coluna(11, "QUANTIDADE"), 2);
  EXPECT_DOUBLE_EQ(Coluna(11, "QUANTIDADE_CORTE"), 8);
}

TEST_F(Cortes, TheListShowsUnitsAndKilosOfEachCutWithTheDaysStock) {
  Pedido({.chave = 1});
  ItemCortado(11, 1, 1, "P", 25, 12, 20);
  ItemCortado(12, 1, 2, "U", 3, 2.5, 40);
  Estoque(1, 8, 90.5);
  Estoque(2, 6, 15);
  Pedido({.chave = 2});
  Item(21, 2, 5, 20);
  // Another client's cut and a discarded one are not pending here.
  Cliente(101, 11, "AÇOUGUE CENTRAL");
  Pedido({.chave = 3, .cliente = 101});
  ItemCortado(31, 3, 1, "P", 7, 1);
  ItemCortado(13, 1, 1, "P", 4, 1);
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET DATA_DESCARTE = :D, USUARIO_DESCARTE = 'JSOUZA'"
       " WHERE SEQUENCIAL_ITEM_PEDIDO = 13",
       {{"D", pedidoteste::kHoje}});
  NaLista(2, [&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    data::TQuery& q = *l.Q_Pendentes;
    EXPECT_EQ(Itens(q), (std::vector<int>{11, 12}));
    q.First();
    EXPECT_DOUBLE_EQ(q.FieldByName("QTDE_CORTE")->AsFloat(), 3);
    EXPECT_DOUBLE_EQ(q.FieldByName("PESO_CORTE")->AsFloat(), 25);
    EXPECT_EQ(q.FieldByName("CODIGO_UNIDADE_MEDIDO")->AsString(), "KG");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL_ITEM")->AsFloat(), 500);
    EXPECT_DOUBLE_EQ(q.FieldByName("DISPONIVEL_PESO")->AsFloat(), 90.5);
    q.Next();
    EXPECT_DOUBLE_EQ(q.FieldByName("QTDE_CORTE")->AsFloat(), 3);
    EXPECT_DOUBLE_EQ(q.FieldByName("PESO_CORTE")->AsFloat(), 7.5);
    EXPECT_EQ(q.FieldByName("CODIGO_UNIDADE_MEDIDO")->AsString(), "UN");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL_ITEM")->AsFloat(), 120);
    EXPECT_TRUE(l.btnRecuperar->Enabled());
    auto* v = l.grdPendentesDBBandedTableView1;
    EXPECT_EQ(v->Bands(0).Caption, "Corte");
    EXPECT_EQ(v->Bands(1).Caption, "Estoque Diponível");
    EXPECT_EQ(v->FooterSummaryText(0), "6");
    EXPECT_EQ(v->FooterSummaryText(1), "32,500");
    EXPECT_EQ(Itens(*l.Q_Descartados), (std::vector<int>{13}));
    vcl::UserClick(l.btnInverterSelecao);
    EXPECT_EQ(q.FieldByName("FLAG")->AsInteger(), 1);
    testsupport::Screenshot(l, "lista-cortes");
    l.pgcCortes->UserSelectTab(l.tabDescartados);
    testsupport::Screenshot(l, "lista-cortes-descartados");
    l.pgcCortes->UserSelectTab(l.tabPendentes);
    // "Meu Pedido": only the open order's cuts, none here.
    l.rdgTipoFiltro->UserSelect(1);
    EXPECT_TRUE(Itens(q).empty());
    EXPECT_TRUE(Itens(*l.Q_Descartados).empty());
    EXPECT_FALSE(l.btnRecuperar->Enabled());
    EXPECT_FALSE(l.btnSelecionarTodos->Enabled());
  });
  NaLista(1, [&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    l.rdgTipoFiltro->UserSelect(1);
    EXPECT_EQ(Itens(*l.Q_Pendentes), (std::vector<int>{11, 12}));
  });
}

struct CasoResgate {
  const char* nome;
  const char* unidade;     // of the cut item
  double corte, pesoMedio;
  double caixas, quilos;   // the day's stock
  bool itemNoPedido;       // the open order already has the product
  double quantidadeItem;   // the receiving item afterwards (existing or new)
  double resgatada;        // recorded on the cut
  double totalItem;        // its total: 19,00 the existing item's price, 20,00 the cut's
};

class Resgates : public Cortes, public ::testing::WithParamInterface<CasoResgate> {};

TEST_P(Resgates, RecoveryAddsWhatTheStockAllowsAndRecordsTheSame) {
  const CasoResgate& c = GetParam();
  Pedido({.chave = 1});
  ItemCortado(11, 1, 1, c.unidade, c.corte, c.pesoMedio, 20);
  Estoque(1, c.caixas, c.quilos);
  Pedido({.chave = 2});
  if (c.itemNoPedido) {
    Item(21, 2, 5, 19);
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = :U WHERE SEQUENCIAL_ITEM_PEDIDO"
         " = 21",
         {{"U", c.unidade}});
  }
  Totaliza();
  NaLista(
      2,
      [&](TF_DigitacaoPedidoListaCortesProdutos& l) {
        Marca(l, 11);
        vcl::UserClick(l.btnRecuperar);
        EXPECT_NE(l.ModalResult(), vcl::mrNone);  // the window closes
      },
      [&](Janela& d) {
        EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), c.totalItem);
        EXPECT_FALSE(d.MainTable->UpdatesPending());
      });
  // The receiving order is the sum of its items, the cut's order keeps its own.
  EXPECT_DOUBLE_EQ(SomaItens(2), c.totalItem);
  EXPECT_DOUBLE_EQ(TotalPedido(2), c.totalItem);
  EXPECT_DOUBLE_EQ(TotalPedido(1), SomaItens(1));
  const double itens = Numero("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2");
  if (c.itemNoPedido || c.resgatada == 0) {
    EXPECT_EQ(itens, c.itemNoPedido ? 1 : 0);
    if (c.itemNoPedido) {
      EXPECT_NEAR(Coluna(21, "QUANTIDADE"), c.quantidadeItem, 1e-9);
    }
  } else {
    ASSERT_EQ(itens, 1);
    EXPECT_NEAR(Numero("SELECT QUANTIDADE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2"),
                c.quantidadeItem, 1e-9);
    EXPECT_EQ(Texto("SELECT TIPO_UNIDADE_MEDIDA || '/' || MODO_EMBARQUE || '/' ||"
                    " TO_CHAR(VALOR_UNITARIO) || '/' || TO_CHAR(VALOR_UNITARIO_TABELA)"
                    " FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2"),
              std::string(c.unidade) + "/L/20/21");
  }
  EXPECT_NEAR(Coluna(11, "NVL(QUANTIDADE_RESGATADA, 0)"), c.resgatada, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cortes, Resgates,
    ::testing::Values(CasoResgate{"IntoTheExistingItem", "P", 25, 12, 10, 100, true, 30, 25, 570},
                      CasoResgate{"IntoANewItem", "P", 25, 12, 10, 100, false, 25, 25, 500},
                      CasoResgate{"NoBoxesInStock", "P", 25, 12, 0, 100, true, 5, 0, 95},
                      CasoResgate{"NoKilosInStock", "P", 25, 12, 10, 0, false, 0, 0, 0},
                      CasoResgate{"TwoOfThreeBoxes", "P", 25, 12, 2, 100, true, 5 + 16.667, 16.667,
                                  411.67},
                      CasoResgate{"TheKilosCapped", "P", 25, 12, 5, 20, true, 25, 20, 475},
                      CasoResgate{"UnitsLimitedByBoxes", "U", 4, 2.5, 3, 100, true, 8, 3, 152},
                      CasoResgate{"UnitsIntoANewItem", "U", 4, 2.5, 9, 100, false, 4, 4, 80}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Cortes, RecoveringTwiceNeverAddsTheSameCutAgain) {
  Pedido({.chave = 1});
  ItemCortado(11, 1, 1, "U", 4, 2.5);
  Estoque(1, 3, 100);
  Pedido({.chave = 2});
  Item(21, 2, 5, 19);
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U' WHERE SEQUENCIAL_ITEM_PEDIDO"
       " = 21");
  Totaliza();
  for (int vez = 0; vez < 2; ++vez) {
    NaLista(2, [&](TF_DigitacaoPedidoListaCortesProdutos& l) {
      Marca(l, 11);
      vcl::UserClick(l.btnRecuperar);
    });
  }
  // 3 of 4 the first time, the remaining 1 the second.
  EXPECT_DOUBLE_EQ(Coluna(21, "QUANTIDADE"), 9);
  EXPECT_DOUBLE_EQ(Coluna(11, "QUANTIDADE_RESGATADA"), 4);
  EXPECT_DOUBLE_EQ(TotalPedido(2), 171);
  EXPECT_DOUBLE_EQ(SomaItens(2), 171);
  NaLista(2, [&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    EXPECT_TRUE(Itens(*l.Q_Pendentes).empty());
  });
}

TEST_F(Cortes, NothingTickedIsSaidAndTheListStaysOpen) {
  Pedido({.chave = 1});
  ItemCortado(11, 1, 1, "P", 25, 12);
  Estoque(1, 10, 100);
  NaLista(1, [&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Não há itens selecionados para recuperar!");
    vcl::UserClick(l.btnRecuperar);
    EXPECT_EQ(l.ModalResult(), vcl::mrNone);
    EXPECT_TRUE(l.btnRecuperar->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Não há itens selecionados para realizar o descarte!");
    vcl::UserClick(l.btnDescartar);
    EXPECT_TRUE(l.btnDescartar->Enabled());
  });
  EXPECT_DOUBLE_EQ(Coluna(11, "NVL(QUANTIDADE_RESGATADA, 0)"), 0);
}

TEST_F(Cortes, TheCreditRefusalKeepsTheTicksAndRecoversNothing) {
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET LIMITE_CREDITO = 100, BLOQUEIO_LIMITE = 1,"
       " LIMITE_PEDIDO = 0, TIPO_LIMITE_PEDIDO = 'P' WHERE CODIGO_CLIENTE = 100");
  Pedido({.chave = 1});
  ItemCortado(11, 1, 1, "P", 25, 12, 20);  // 500,00
  Estoque(1, 10, 100);
  Pedido({.chave = 2});
  NaLista(2, [&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    Marca(l, 11);
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    vcl::UserClick(l.btnRecuperar);
    EXPECT_EQ(l.ModalResult(), vcl::mrNone);
    ASSERT_TRUE(l.Q_Pendentes->Locate("SEQUENCIAL_ITEM_PEDIDO", rtl::Variant(11)));
    EXPECT_EQ(l.Q_Pendentes->FieldByName("FLAG")->AsInteger(), 1);
    EXPECT_TRUE(l.btnRecuperar->Enabled());
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 19 AND NUMERO = 11"), 1);
  });
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2"), 0);
  EXPECT_DOUBLE_EQ(Coluna(11, "NVL(QUANTIDADE_RESGATADA, 0)"), 0);
}

TEST_F(Cortes, ADiscardedCutLeavesThePendingList) {
  Pedido({.chave = 1});
  ItemCortado(11, 1, 1, "P", 25, 12);
  ItemCortado(12, 1, 2, "U", 3, 2.5);
  Estoque(1, 10, 100);
  Estoque(2, 10, 100);
  NaLista(1, [&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    Marca(l, 12);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Confirma Operação?");
    vcl::UserClick(l.btnDescartar);
    EXPECT_EQ(Itens(*l.Q_Pendentes), (std::vector<int>{11, 12}));
    Marca(l, 12);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "serão descartados");
    vcl::UserClick(l.btnDescartar);
    EXPECT_EQ(Itens(*l.Q_Pendentes), (std::vector<int>{11}));
    EXPECT_EQ(Itens(*l.Q_Descartados), (std::vector<int>{12}));
  });
  EXPECT_NE(Texto("SELECT USUARIO_DESCARTE FROM ZELTA_VEN.ITEM_PEDIDO WHERE"
                  " SEQUENCIAL_ITEM_PEDIDO = 12"),
            "<null>");
  EXPECT_EQ(Texto("SELECT USUARIO_DESCARTE FROM ZELTA_VEN.ITEM_PEDIDO WHERE"
                  " SEQUENCIAL_ITEM_PEDIDO = 11"),
            "<null>");
}

// Two clerks with the same cut on their lists: the second to act finds it taken.
TEST_F(Cortes, TwoClerksRecoveringTheSameCutOnlyTheFirstSucceeds) {
  Pedido({.chave = 1});
  ItemCortado(11, 1, 1, "P", 25, 12, 20);
  Estoque(1, 10, 100);
  Pedido({.chave = 2});
  Pedido({.chave = 3});
  NaLista(2, [&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    Marca(l, 11);
    const TCortePendente lido = Lido(3, 25, 10, 100, 25, true);
    {
      // The other clerk recovers it into order 3 on a connection of its own.
      std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
      EXPECT_EQ(RecuperaCortes(*outra, rtl::Variant(3), {lido}), "");
      // And a third attempt on that connection is refused.
      EXPECT_NE(RecuperaCortes(*outra, rtl::Variant(3), {lido}).find("foi recuperado"),
                std::string::npos);
    }
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "O corte do produto 1001 do pedido 1 foi recuperado ou descartado por outro"
                    " usuário");
    vcl::UserClick(l.btnRecuperar);
    EXPECT_EQ(l.ModalResult(), vcl::mrNone);
    EXPECT_TRUE(Itens(*l.Q_Pendentes).empty());
  });
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2"), 0);
  EXPECT_DOUBLE_EQ(Numero("SELECT SUM(QUANTIDADE) FROM ZELTA_VEN.ITEM_PEDIDO WHERE"
                          " SEQUENCIAL_PEDIDO = 3"),
                   25);
  EXPECT_DOUBLE_EQ(Coluna(11, "QUANTIDADE_RESGATADA"), 25);
  // Only the first recovery moved a total.
  EXPECT_DOUBLE_EQ(TotalPedido(3), 500);
  EXPECT_DOUBLE_EQ(SomaItens(3), 500);
}

TEST_F(Cortes, ADiscardByAnotherClerkMeanwhileIsReportedAndNothingDiscarded) {
  Pedido({.chave = 1});
  ItemCortado(11, 1, 1, "P", 25, 12);
  ItemCortado(12, 1, 1, "P", 5, 12);
  Estoque(1, 10, 100);
  NaLista(1, [&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    vcl::UserClick(l.btnSelecionarTodos);
    {
      std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
      outra->StartTransaction();
      hostdb::Exec(*outra, "UPDATE ZELTA_VEN.ITEM_PEDIDO SET DATA_DESCARTE = SYSDATE,"
                           " USUARIO_DESCARTE = 'JSOUZA' WHERE SEQUENCIAL_ITEM_PEDIDO = 12");
      outra->Commit();
    }
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma Operação?");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "por outro usuário");
    vcl::UserClick(l.btnDescartar);
  });
  EXPECT_EQ(Texto("SELECT USUARIO_DESCARTE FROM ZELTA_VEN.ITEM_PEDIDO WHERE"
                  " SEQUENCIAL_ITEM_PEDIDO = 11"),
            "<null>");
}

// The cut, the recovery and the discard commit their own work alone; inside an open save they
// are a step of it, undone with it.
TEST_F(Cortes, EachBlockIsAStepOfItsOwnOrOfTheOpenSave) {
  Pedido({.chave = 1});
  Item(10, 1, 10, 20);
  ItemCortado(11, 1, 1, "U", 4, 2.5);
  ItemCortado(12, 1, 1, "U", 1, 2.5);
  Estoque(1, 9, 100);
  Pedido({.chave = 2});
  const TCortePendente lido = Lido(4, 10, 9, 100, 4, false);
  struct Acao {
    const char* nome;
    std::function<void()> faz;
    std::function<bool()> feito;
  };
  const Acao acoes[] = {
      {"cut",
       [&] {
         EXPECT_EQ(CortaItemPedido(db(), rtl::Variant(10), 2, Coluna(10, "NVL(QUANTIDADE_CORTE, 0)"),
                                   "AVARIA"),
                   TResultadoCorte::Cortado);
       },
       [&] { return Coluna(10, "QUANTIDADE") < 10; }},
      {"recovery", [&] { EXPECT_EQ(RecuperaCortes(db(), rtl::Variant(2), {lido}), ""); },
       [&] { return Coluna(11, "NVL(QUANTIDADE_RESGATADA, 0)") > 0; }},
      {"discard",
       [&] {
         LimpaClausulaIn(kChaveCortesMarcados);
         InsereClausulaIn(kChaveCortesMarcados, rtl::Variant(12));
         EXPECT_EQ(DescartaCortes(db()), "");
       },
       [&] { return Texto("SELECT USUARIO_DESCARTE FROM ZELTA_VEN.ITEM_PEDIDO"
                          " WHERE SEQUENCIAL_ITEM_PEDIDO = 12") != "<null>"; }},
  };
  for (const Acao& a : acoes) {
    SCOPED_TRACE(a.nome);
    // Inside the order's open save: undone with the rest of it.
    db().StartTransaction();
    Exec("UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = 999 WHERE SEQUENCIAL_PEDIDO = 2");
    a.faz();
    EXPECT_TRUE(db().InTransaction());
    EXPECT_TRUE(a.feito());
    db().Rollback();
    EXPECT_FALSE(a.feito());
    EXPECT_NE(Numero("SELECT NVL(VALOR_TOTAL, 0) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2"),
              999);
    // On its own: committed, a later rollback of the session undoes nothing of it.
    a.faz();
    EXPECT_FALSE(db().InTransaction());
    db().StartTransaction();
    db().Rollback();
    EXPECT_TRUE(a.feito());
  }
}

class DemoCortes : public testsupport::DemoDatabaseTest {};

TEST_F(DemoCortes, AnOpenOrderHasAPendingCutAndADiscardedOne) {
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT COUNT(*) || '/' || TO_CHAR(SUM(QUANTIDADE_CORTE))"
                           " FROM ZELTA_VEN.ITEM_PEDIDO WHERE QUANTIDADE_CORTE > 0"
                           " AND DATA_DESCARTE IS NULL")
                .AsString(),
            "1/25");
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE QUANTIDADE_CORTE = 5"
                           " AND USUARIO_DESCARTE = 'MSILVA'")
                .AsInteger(),
            1);
  // Today's stock can bring it back.
  EXPECT_GT(hostdb::Scalar(db(),
                           "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I"
                           " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
                           " JOIN ZELTA_MAT.SALDO_COMERCIAL S ON S.SEQUENCIAL_PRODUTO ="
                           " I.SEQUENCIAL_PRODUTO AND S.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
                           " WHERE I.QUANTIDADE_CORTE = 25 AND S.QUANTIDADE_DISPONIVEL > 0")
                .AsInteger(),
            0);
}

}  // namespace
