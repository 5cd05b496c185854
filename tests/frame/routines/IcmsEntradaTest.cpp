#include <gtest/gtest.h>

#include "frame/routines/LeiturasNota.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "tests/frame/LibraryFixture.h"

class IcmsEntrada : public LibraryTest {
 protected:
  IcmsEntrada() {
    Exec("INSERT INTO ZELTA.CONFIG_ZELTA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) VALUES (1058, 1)");
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
        "CODIGO_INDICE)"
        " VALUES (1, 1, 1)");
  }
  void Item(int id, double valorTotal, double desconto, double despesas) {
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " VALOR_TOTAL, DESCONTO_NOTA, DESPESAS_ACESSORIAS) VALUES (:ID, 1, :V, :D, :E)",
        {{"ID", id}, {"V", valorTotal}, {"D", desconto}, {"E", despesas}});
  }
  // A taxed item of 1,000.00 on a note of 2,000.00 with 100.00 of discount,
  // freight 10.00, IPI 5.00, reduction 10% and rate 12%.
  static TICMSItemEntrada Tributado() {
    TICMSItemEntrada it;
    it.Aliquota = 12;
    it.Reducao = 10;
    it.ValorMercadoria = 1000;
    it.TotalNota = 2000;
    it.DescontosNota = 100;
    it.Frete = 10;
    it.IPI = 5;
    it.TipoTributacao = 1;
    it.CalculaValor = 1;
    it.SequencialNotaEntrada = 1;
    it.SequencialItemEntrada = 1;
    return it;
  }
};

TEST_F(IcmsEntrada, SharesOfTheNotesDiscountAndExpenses) {
  TICMSItemEntrada it;
  it.ValorMercadoria = 333.33;
  it.TotalNota = 1000;
  it.DescontosNota = 10;
  it.DespesasNota = 30;
  CalculaICMSItemEntrada(it);
  EXPECT_DOUBLE_EQ(it.DescontoNotaItem, 3.33);
  EXPECT_DOUBLE_EQ(it.DespesasItem, 10.00);  // 9.9999
  it.DescontoItem = 66.67;                   // the item's own discount counts in its gross value
  CalculaICMSItemEntrada(it);
  EXPECT_DOUBLE_EQ(it.DescontoNotaItem, 4.00);
  it.TotalNota = 0;  // callers pass notes with products
  EXPECT_THROW(CalculaICMSItemEntrada(it), rtl::EZeroDivide);
}

TEST_F(IcmsEntrada, TaxedBaseReductionAndValue) {
  struct Caso {
    const char* nome;
    void (*ajusta)(TICMSItemEntrada&);
    double base, valor;
  } casos[] = {
      // S = 1015; share 50; R = 96.50
      {"discount lowers the base", [](TICMSItemEntrada&) {}, 868.50, 104.22},
      // R = 101.50
      {"discount ignored", [](TICMSItemEntrada& it) { it.IgnoraDesconto = 1; }, 913.50, 109.62},
      // S = 1200 + 15
      {"list price",
       [](TICMSItemEntrada& it) {
         it.ModalidadeBase = 1;
         it.ValorPauta = 1200;
         it.IgnoraDesconto = 1;
         it.Reducao = 0;
       },
       1215.00, 145.80},
      {"list price without value",
       [](TICMSItemEntrada& it) {
         it.ModalidadeBase = 1;
         it.IgnoraDesconto = 1;
         it.Reducao = 0;
       },
       1015.00, 121.80},
      {"filled base kept", [](TICMSItemEntrada& it) { it.Base = 500; }, 500.00, 60.00},
      {"filled base recomputed",
       [](TICMSItemEntrada& it) {
         it.Base = 500;
         it.AtualizaBase = 1;
       },
       868.50, 104.22},
      {"no gross value: no base", [](TICMSItemEntrada& it) { it.ValorMercadoria = 0; }, 0, 0},
      {"deferral 100", [](TICMSItemEntrada& it) { it.Diferimento = 100; }, 868.50, 0},
      {"deferral 40, not rounded again", [](TICMSItemEntrada& it) { it.Diferimento = 40; }, 868.50,
       0.6 * 104.22},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TICMSItemEntrada it = Tributado();
    c.ajusta(it);
    CalculaICMSItemEntrada(it);
    EXPECT_DOUBLE_EQ(it.Base, c.base);
    EXPECT_DOUBLE_EQ(it.Valor, c.valor);
    EXPECT_DOUBLE_EQ(it.Aliquota, 12);
  }
}

TEST_F(IcmsEntrada, WithoutComputingTheValueOnlyTheBaseChanges) {
  TICMSItemEntrada it = Tributado();
  it.CalculaValor = 0;
  it.Valor = 77;
  it.Diferimento = 50;
  CalculaICMSItemEntrada(it);
  EXPECT_DOUBLE_EQ(it.Base, 868.50);
  EXPECT_DOUBLE_EQ(it.Valor, 77);
}

TEST_F(IcmsEntrada, UntaxedItems) {
  TICMSItemEntrada it = Tributado();
  it.TipoTributacao = 2;
  CalculaICMSItemEntrada(it);
  EXPECT_DOUBLE_EQ(it.Aliquota, 0);
  EXPECT_DOUBLE_EQ(it.Reducao, 0);
  EXPECT_DOUBLE_EQ(it.Base, 965.00);  // 1015 less the discount share, no reduction
  EXPECT_DOUBLE_EQ(it.Valor, 0);

  // Value on the base given by the caller (tax situation 090 and the like).
  it = Tributado();
  it.TipoTributacao = 2;
  it.ValorSobreBaseInformada = 1;
  it.Base = 500;
  it.AtualizaBase = 1;
  it.Diferimento = 50;
  CalculaICMSItemEntrada(it);
  EXPECT_DOUBLE_EQ(it.Base, 500);
  EXPECT_DOUBLE_EQ(it.Valor, 30);
  EXPECT_DOUBLE_EQ(it.Aliquota, 12);
}

TEST_F(IcmsEntrada, TaxIncludedInTheAmounts) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_INDICE)"
      " VALUES (2, 1, 2)");  // another currency
  struct Caso {
    const char* nome;
    int nota;
    double aliquota, base, valor;
    double valorDeNovo;  // computed again on the base it left
  } casos[] = {
      {"national currency, whole units", 1, 22, 832, 183, 183},
      {"another currency, cents", 2, 22, 832.30, 183.10, 183.11},
      {"no such note, cents", 9, 22, 832.30, 183.10, 183.11},
      {"rate 0", 1, 0, 1015, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The base built from the amounts (1.015,40, tax included) has the tax taken out.
    TICMSItemEntrada it = Tributado();
    it.SequencialNotaEntrada = c.nota;
    it.Aliquota = c.aliquota;
    it.ValorMercadoria = 1015.40;
    it.Reducao = it.DescontosNota = it.Frete = it.IPI = 0;
    it.AtualizaBase = 1;
    CalculaICMSItemEntrada(it);
    EXPECT_DOUBLE_EQ(it.Base, c.base);
    EXPECT_DOUBLE_EQ(it.Valor, c.valor);
    // The base it left, kept by the next computation, is the tax's own: it stays.
    it.AtualizaBase = 0;
    for (int vez = 0; vez < 3; ++vez) {
      CalculaICMSItemEntrada(it);
      EXPECT_DOUBLE_EQ(it.Base, c.base);
      EXPECT_DOUBLE_EQ(it.Valor, c.valorDeNovo);
    }
  }
}

TEST_F(IcmsEntrada, RemainderGoesToTheHighestValuedItem) {
  Item(1, 300, 3.00, 0);
  Item(2, 100, 0.99, 0);
  Item(3, 600, 0, 0);  // the item being edited
  TICMSItemEntrada it;
  it.ValorMercadoria = 600;
  it.TotalNota = 1000;
  it.DescontosNota = 10;
  it.Rateia = 1;
  it.SequencialNotaEntrada = 1;
  it.SequencialItemEntrada = 3;
  CalculaICMSItemEntrada(it);
  EXPECT_DOUBLE_EQ(it.DescontoNotaItem, 6.01);  // 6.00 + the cent left over

  // Any other item keeps its own share.
  Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = 6.00 WHERE SEQUENCIAL_ITEM_ENTRADA = 3");
  Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = NULL WHERE SEQUENCIAL_ITEM_ENTRADA = 2");
  it.ValorMercadoria = 100;
  it.SequencialItemEntrada = 2;
  CalculaICMSItemEntrada(it);
  EXPECT_DOUBLE_EQ(it.DescontoNotaItem, 1.00);
}

TEST_F(IcmsEntrada, ExpensesRemainderToo) {
  Item(1, 300, 0, 3.00);
  Item(2, 700, 0, 0);
  double desconto = 0, despesas = 6.99;
  AjustaRateioItemEntrada(desconto, despesas, 700, 0, 10, 2, 1);
  EXPECT_DOUBLE_EQ(despesas, 7.00);
  EXPECT_DOUBLE_EQ(desconto, 0);
  despesas = 7.00;  // nothing left over
  AjustaRateioItemEntrada(desconto, despesas, 700, 0, 10, 2, 1);
  EXPECT_DOUBLE_EQ(despesas, 7.00);
}

TEST_F(IcmsEntrada, SingleItemNoteIsNotAdjusted) {
  Item(1, 333.33, 0, 0);
  TICMSItemEntrada it;
  it.ValorMercadoria = 333.33;
  it.TotalNota = 1000;
  it.DescontosNota = 10;
  it.Rateia = 1;
  it.SequencialNotaEntrada = 1;
  it.SequencialItemEntrada = 1;
  CalculaICMSItemEntrada(it);
  EXPECT_DOUBLE_EQ(it.DescontoNotaItem, 3.33);
}

// The remainder goes to the same item whether the shares come from the database each time or
// from one pass over the note's items; a pass that writes the items sees each write.
TEST_F(IcmsEntrada, RemainderThroughAPassOverTheNote) {
  Item(1, 300, 3.00, 0);
  Item(2, 100, 0.99, 0);
  Item(3, 600, 0, 0);
  struct Caso {
    const char* nome;
    bool passagem;
    bool itensMudam;
  } casos[] = {
      {"read each time", false, false},
      {"one pass that does not write the items", true, false},
      {"one pass that writes the items", true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = 0 WHERE SEQUENCIAL_ITEM_ENTRADA = 3");
    TLeiturasNota leituras(c.itensMudam);
    TLeiturasNota* l = c.passagem ? &leituras : nullptr;
    double desconto = 6.00, despesas = 0;
    AjustaRateioItemEntrada(desconto, despesas, 600, 10, 0, 3, 1, l);
    EXPECT_DOUBLE_EQ(desconto, 6.01);
    desconto = 0.99;  // an item that is not the highest keeps its share
    AjustaRateioItemEntrada(desconto, despesas, 100, 10, 0, 2, 1, l);
    EXPECT_DOUBLE_EQ(desconto, 0.99);
    if (c.passagem && !c.itensMudam) continue;
    // Another item becomes the highest: the remainder follows it.
    Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET VALOR_TOTAL = 900 WHERE SEQUENCIAL_ITEM_ENTRADA = 1");
    desconto = 3.00;
    AjustaRateioItemEntrada(desconto, despesas, 900, 10, 0, 1, 1, l);
    EXPECT_DOUBLE_EQ(desconto, 9.01);
    Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET VALOR_TOTAL = 300 WHERE SEQUENCIAL_ITEM_ENTRADA = 1");
  }
}

TEST(LeiturasNota, EachReadOncePerPassAndAFailedReadKeepsNothing) {
  int lidas = 0;
  auto le = [&] { return ++lidas; };
  TLeiturasNota passagem;
  EXPECT_EQ(LeNaPassagem(&passagem, "A", le), 1);
  EXPECT_EQ(LeNaPassagem(&passagem, "A", le), 1);
  EXPECT_EQ(LeNaPassagem(&passagem, "B", le), 2);
  TLeiturasNota seguinte;  // the next pass reads anew
  EXPECT_EQ(LeNaPassagem(&seguinte, "A", le), 3);
  EXPECT_EQ(LeNaPassagem(nullptr, "A", le), 4);  // outside a pass every call reads
  EXPECT_EQ(LeNaPassagem(nullptr, "A", le), 5);

  EXPECT_THROW(LeNaPassagem(&passagem, "C", [&]() -> int { throw rtl::Exception("falhou"); }),
               rtl::Exception);
  EXPECT_EQ(LeNaPassagem(&passagem, "C", le), 6);
}
