// The item's money fields as tables of cases: the three roundings on the halves, the goods
// value from quantity, price and discount, the price from the goods value, the note's
// discount field against the item discounts stored for the note, the cost of one item row
// with each credit, and the average cost along chains of price-complement notes, loops
// included.
#include <gtest/gtest.h>

#include "inbound/item/ValoresItemEntrada.h"
#include "platform/rtl/Rounding.h"
#include "tests/inbound/item/CalculoItemEntradaFixture.h"

namespace {

using namespace itementrada;

// Compares money beyond the cent without binary noise.
double Seis(double v) {
  return rtl::RoundDecimal(v, 6);
}

class ValoresItemEntrada : public CalculoItemEntradaTest {};

TEST_F(ValoresItemEntrada, RoundingsOnTheHalves) {
  struct Caso {
    double valor;
    double r2, redonda, redondaValores;
  } const casos[] = {
      {0.125, 0.13, 0.13, 0.12},      // a half: away from zero, or to the even cent
      {0.135, 0.14, 0.14, 0.14},      // odd cent below: both up
      {2.675, 2.68, 2.68, 2.68},      // binary 2.67499999...: still the decimal half
      {1.005, 1.01, 1.01, 1.00},      //
      {-0.125, -0.13, -0.13, -0.12},  // negative halves mirror the positive
      {10.994, 10.99, 10.99, 10.99},  // below the half
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_DOUBLE_EQ(R2(c.valor), c.r2);
    EXPECT_DOUBLE_EQ(Redonda(2, c.valor), c.redonda);
    // The program rounds as the engine's own round() would.
    EXPECT_DOUBLE_EQ(Scalar("SELECT ROUND(:V, 2) FROM DUAL", {{"V", c.valor}}).AsFloat(), c.redonda);
    EXPECT_DOUBLE_EQ(RedondaValores(2, c.valor), c.redondaValores);
  }
  EXPECT_DOUBLE_EQ(Redonda(4, 1.23456789), 1.2346);
  EXPECT_DOUBLE_EQ(Redonda(0, 2.5), 3);
}

TEST_F(ValoresItemEntrada, GoodsValueFromQuantityPriceAndDiscount) {
  struct Caso {
    const char* nome;
    double quantidade, preco, percentual, desconto, mercadoriaAntes;
    double mercadoria, descontoDepois;
    bool aceito;
  } const casos[] = {
      {"a half cent rounds away from zero", 1, 0.125, 0, 0, 0, 0.13, 0, true},
      {"a percentage is not rounded again", 3, 33.33, 10, 0, 0, 89.991, 0, true},
      {"a discount value", 2, 50, 0, 10, 0, 90, 10, true},
      {"the percentage wins over a value", 2, 50, 10, 3, 0, 90, 3, true},
      {"a discount above the goods is refused", 1, 10, 0, 20, 0, 10, 0, false},
      {"no quantity leaves the goods value", 0, 10, 0, 0, 55, 55, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TValoresItem v;
    v.QuantidadeConversao = c.quantidade;
    v.ValorUnitarioItem = c.preco;
    v.PercentualDescontoItem = c.percentual;
    v.ValorDescontoItem = c.desconto;
    v.ValorMercadoria = c.mercadoriaAntes;
    EXPECT_EQ(Valor_Total_Item(v), c.aceito);
    EXPECT_DOUBLE_EQ(Seis(v.ValorMercadoria), c.mercadoria);
    EXPECT_DOUBLE_EQ(v.ValorDescontoItem, c.descontoDepois);
  }
}

TEST_F(ValoresItemEntrada, PriceFromTheGoodsValueOnlyWhenMissing) {
  struct Caso {
    const char* nome;
    double mercadoria, precoAntes, percentual, desconto, quantidade;
    double preco;
  } const casos[] = {
      {"gross from the discount value", 90, 0, 0, 10, 2, 50},
      {"gross from the percentage", 90, 0, 10, 0, 2, 50},
      {"a price typed stays", 90, 7, 0, 0, 2, 7},
      {"no goods value: nothing to derive", 0, 0, 0, 0, 2, 0},
      {"no purchase quantity: the price stays", 90, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TValoresItem v;
    v.ValorMercadoria = c.mercadoria;
    v.ValorUnitarioItem = c.precoAntes;
    v.PercentualDescontoItem = c.percentual;
    v.ValorDescontoItem = c.desconto;
    v.QuantidadeConversao = c.quantidade;
    Valor_Unitario_Item(v);
    EXPECT_DOUBLE_EQ(v.ValorUnitarioItem, c.preco);
  }
}

TEST_F(ValoresItemEntrada, NoteDiscountFieldFollowsTheItemDiscounts) {
  Nota(70001, 501, 0);
  Item(70011, 70001, 1, 100);
  Item(70012, 70001, 1, 100);
  // Each step: the discounts stored on the two items, then the call the window makes (the
  // item edited, 0 for the detail's call, and the discount typed), then the field.
  struct Passo {
    const char* nome;
    double armazenado1, armazenado2;
    std::int64_t item;
    double digitado;
    double soma;
    bool habilitado;
  } const passos[] = {
      {"no discount anywhere: the field is free", 0, 0, 70011, 0, 0, true},
      {"a discount typed on one item locks it", 0, 0, 70011, 5, 5, false},
      {"the detail's call counts every stored item", 5, 0, 0, 0, 5, false},
      {"a second item adds up", 5, 2.5, 0, 0, 7.5, false},
      {"the edited item's stored value is replaced", 5, 2.5, 70011, 1, 3.5, false},
      {"clearing every item discount frees it", 0, 0, 0, 0, 0, true},
  };
  for (const Passo& p : passos) {
    SCOPED_TRACE(p.nome);
    for (auto [item, desconto] : {std::pair{70011, p.armazenado1}, {70012, p.armazenado2}})
      Exec(
          "UPDATE ZELTA_MAT.ITEM_ENTRADA SET VALOR_DESCONTO_ITEM = :D"
          " WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
          {{"D", desconto}, {"I", item}});
    TDescontoNota d = configurarCampoDesconto(db(), 70001, p.item, p.digitado);
    EXPECT_DOUBLE_EQ(d.Soma, p.soma);
    EXPECT_EQ(d.CampoHabilitado, p.habilitado);
  }
}

TEST_F(ValoresItemEntrada, CostOfOneItemRow) {
  // Goods 1,000.00 on a note of 2,000.00 with 100.00 discount and 40.00 expenses: the item
  // carries half of both.
  auto base = [] {
    TValoresItem l;
    l.ValorMercadoria = 1000;
    l.ValorIpi = 50;
    l.TotalProdutosNota = 2000;
    l.DescontosNota = 100;
    l.DespesasAcessoriasNota = 40;
    l.ValorFrete = 10;
    l.ValorDiferencialAliquota = 5;
    l.Ipi = 5;
    l.Icms = 12;
    l.ValorPisNfe = 16.5;
    l.ValorCofinsNfe = 76;
    l.ValorIcmsSt = 30;
    return l;
  };
  struct Caso {
    const char* nome;
    void (*ajusta)(TValoresItem&);
    TModoCusto modo;
    double custo;
  } const casos[] = {
      // 1000 + 50 - 50 + 20 + 10 + 5
      {"all credit flags off", [](TValoresItem&) {}, TModoCusto::Janela, 1035},
      {"IPI credited at its rate", [](TValoresItem& l) { l.CreditaIpi = 1; }, TModoCusto::Janela,
       985},
      // (1000 - 50) x 12 %
      {"ICMS credited on the goods less the discount share",
       [](TValoresItem& l) { l.CreditaIcms = 1; }, TModoCusto::Janela, 921},
      // (950 - 10 %) x 12 % = 102.60
      {"ICMS credited on the reduced base",
       [](TValoresItem& l) {
         l.CreditaIcms = 1;
         l.ReducaoIcms = 10;
       },
       TModoCusto::Janela, 932.4},
      {"PIS and COFINS credited at their values",
       [](TValoresItem& l) {
         l.CreditaPis = 1;
         l.CreditaCofins = 1;
       },
       TModoCusto::Janela, 942.5},
      {"substitution added when credited", [](TValoresItem& l) { l.CreditaIcmsSt = 1; },
       TModoCusto::Janela, 1065},
      {"retained substitution only without substitution",
       [](TValoresItem& l) {
         l.CreditaIcmsSt = 1;
         l.ValorIcmsSt = 0;
         l.ValorIcmsStRetido = 20;
       },
       TModoCusto::Janela, 1055},
      {"no note total: no shares", [](TValoresItem& l) { l.TotalProdutosNota = 0; },
       TModoCusto::Janela, 1065},
      // The import costs the gross 1,000.00: its 33.33 % share of 3,000.00 of discount is
      // 999.90, not the 1,000.00 of the full 33.333... %.
      {"the import's gross value and share cut to two decimals",
       [](TValoresItem& l) {
         l.ValorMercadoria = 900;
         l.ValorDescontoItem = 100;
         l.TotalProdutosNota = 3000;
         l.DescontosNota = 3000;
         l.DespesasAcessoriasNota = 0;
       },
       TModoCusto::Importacao, 65.1},
      {"the window costs the same item at its net value",
       [](TValoresItem& l) {
         l.ValorMercadoria = 900;
         l.ValorDescontoItem = 100;
         l.TotalProdutosNota = 3000;
         l.DescontosNota = 3000;
         l.DespesasAcessoriasNota = 0;
       },
       TModoCusto::Janela, 65},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TValoresItem l = base();
    c.ajusta(l);
    EXPECT_DOUBLE_EQ(CustoItem(l, c.modo), c.custo);
  }
}

TEST_F(ValoresItemEntrada, AverageCostAlongTheComplementChain) {
  // 601: 100 units bought for 1,000.00; 602 complements its price by 200.00 (quantity 0);
  // 603 is a note of another supplier naming the same number, which is no complement of it.
  Nota(70101, 601, 0, kCompra, kFornecedor, 1000);
  Nota(70102, 602, 601, kCompra, kFornecedor, 200);
  Nota(70103, 603, 601, kCompra, kOutroFornecedor, 999);
  Item(70111, 70101, 100, 1000);
  Item(70112, 70102, 0, 200);
  Item(70113, 70103, 0, 999);
  // 701 alone, 20 units for 300.00 with 10.00 of expenses on the note.
  Nota(70201, 701, 0, kCompra, kFornecedor, 300, 0, 10);
  Item(70211, 70201, 20, 300);
  // 801 and 802 complement each other: a loop in the data.
  Nota(70301, 801, 802, kCompra, kFornecedor, 100);
  Nota(70302, 802, 801, kCompra, kFornecedor, 50);
  Item(70311, 70301, 10, 100);
  Item(70312, 70302, 0, 50);
  // 901 complements itself.
  Nota(70401, 901, 901, kCompra, kFornecedor, 100);
  Item(70411, 70401, 4, 100);

  struct Caso {
    const char* nome;
    std::int64_t nota, item;
    double custo, quantidade;
    int notas;
    bool circular;
  } const casos[] = {
      {"the complement averages over the earlier 100 units", 70102, 70112, 12, 100, 2, false},
      {"the bought item takes its complements in", 70101, 70111, 12, 100, 2, false},
      {"a note without complements", 70201, 70211, 15.5, 20, 1, false},
      {"two notes complementing each other end", 70301, 70311, 15, 10, 2, true},
      {"a note complementing itself ends", 70401, 70411, 25, 4, 1, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    data::TQuery n(&db());
    n.SetSQLText("SELECT * FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    n.ParamByName("N")->SetAsInteger(c.nota);
    n.Open();
    data::TQuery i(&db());
    i.SetSQLText("SELECT * FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :I");
    i.ParamByName("I")->SetAsInteger(c.item);
    i.Open();
    TNotaCusto nota = LeNotaCusto(n);
    TValoresItem item = LeValoresItem(i);
    int difal = 0;
    TCustoMedio r = Valor_Unitario(db(), nota, item, [&difal](TValoresItem&) { ++difal; });
    EXPECT_DOUBLE_EQ(Seis(item.ValorUnitario), c.custo);
    EXPECT_DOUBLE_EQ(r.Quantidade, c.quantidade);
    EXPECT_EQ(r.NotasVisitadas, c.notas);
    EXPECT_EQ(r.CadeiaCircular, c.circular);
    EXPECT_EQ(difal, 1);  // the window's DIFAL once, for its own item
    // The note's figures now sit on the item.
    EXPECT_DOUBLE_EQ(item.TotalProdutosNota, nota.TotalProdutos);
    EXPECT_EQ(item.CodigoEmpresa, 1);
  }
}

TEST_F(ValoresItemEntrada, ImportCostRefreshesTheDepreciationBase) {
  Nota(70501, 511, 0, kImportacao, kFornecedor, 1000);
  struct Caso {
    const char* nome;
    int controle;
    double baseAntes, ciap, unitarioAntes;
    bool pares;
    double baseDepois;
  } const casos[] = {
      {"an empty base is filled", 1, 0, 20, 100, false, 80},
      {"a changed cost refreshes it", 1, 50, 20, 90, false, 80},
      {"unchanged cost and pairs keep it", 1, 50, 20, 100, false, 50},
      {"a changed pair refreshes it", 1, 50, 20, 100, true, 80},
      {"no asset control: never", 0, 0, 20, 90, true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNotaCusto nota;
    nota.SequencialNotaEntrada = 70501;
    nota.CodigoEmpresa = 1;
    nota.SequencialCategoriaEntrada = kImportacao;
    nota.CodigoFornecedor = kFornecedor;
    nota.TotalProdutos = 1000;
    TValoresItem item;
    item.CodigoMaterial = kMaterial;
    item.QuantidadeUnd = 10;
    item.ValorMercadoria = 900;
    item.ValorDescontoItem = 100;
    item.ValorUnitario = c.unitarioAntes;
    TDepreciacaoBem bem{c.controle, c.baseAntes, c.ciap, c.pares};
    ValorUnitarioDePara(db(), nota, item, bem);
    EXPECT_DOUBLE_EQ(item.ValorUnitario, 100);  // the gross 1,000.00 over 10
    EXPECT_DOUBLE_EQ(bem.ValorBaseDepreciacaoBem, c.baseDepois);
  }
}

TEST_F(ValoresItemEntrada, ReadAndWriteTheRowLeaveNullsAlone) {
  Nota(70601, 611, 0);
  Item(70611, 70601, 2, 30);
  data::TQuery i(&db());
  i.SetSQLText("SELECT * FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 70611");
  i.SetCachedUpdates(true);
  i.Open();
  TValoresItem v = LeValoresItem(i);
  EXPECT_DOUBLE_EQ(v.ValorMercadoria, 30);
  EXPECT_DOUBLE_EQ(v.ValorIpi, 0);  // null
  i.Edit();
  v.ValorTotal = 31.5;
  GravaValoresItem(v, i);
  EXPECT_TRUE(i.FieldByName("VALOR_IPI")->IsNull());
  EXPECT_DOUBLE_EQ(i.FieldByName("VALOR_TOTAL")->AsFloat(), 31.5);
  EXPECT_DOUBLE_EQ(i.FieldByName("VALOR_MERCADORIA")->AsFloat(), 30);
  i.Cancel();
}

}  // namespace
