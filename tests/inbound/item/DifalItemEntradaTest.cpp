// The DIFAL tab's split as a table of cases on the host database's formulas: the defaults of
// the split and the poverty rate, the grossed-up destination base, the single base, the cap of
// the gross-up rate, the stops, and the refused destination rate of 100.
#include <gtest/gtest.h>

#include "inbound/item/DifalItemEntrada.h"
#include "tests/inbound/item/CalculoItemEntradaFixture.h"

namespace {

using namespace itementrada;
using R = ResultadoPartilha;

class DifalItemEntrada : public CalculoItemEntradaTest {};

rtl::Variant V(double v) {
  return rtl::Variant(v);
}

TEST_F(DifalItemEntrada, TheSplitFollowsTheFormAndTheRates) {
  const rtl::Variant nulo;
  struct Caso {
    const char* nome;
    const char* forma;
    rtl::Variant dt, i, s, p, rd;
    double mercadoria;
    R resultado;
    double partilha, pobreza, base, inicio, destino, valorPobreza;
  } const casos[] = {
      {"por dentro, partilha toda", "D", V(18), V(12), V(100), V(2), V(0), 1250, R::Calculada, 100,
       2, 1100, 0, 80, 20},
      {"por dentro, partilha 40, redução 10", "D", V(18), V(12), V(40), V(2), V(10), 1250,
       R::Calculada, 40, 2, 990, 34.8, 23.2, 20},
      {"por dentro, J limitado a 0,96", "D", V(96), V(12), V(100), V(5), V(0), 1250, R::Calculada,
       100, 5, 22000, 0, 20950, 50},
      {"sem pobreza nem redução: base da fórmula", "D", V(18), V(12), V(100), nulo, nulo, 1250,
       R::Calculada, 100, 0, 1073.17, 0, 73.17, 0},
      {"base única, partilha 40", "U", V(18), V(12), V(40), V(2), V(0), 1250, R::Calculada, 40, 2,
       1000, 36, 24, 20},
      {"base única com redução 10", "U", V(18), V(12), V(40), V(2), V(10), 1250, R::Calculada, 40,
       2, 1000, 25.2, 16.8, 18},
      {"partilha vazia vira 100, pobreza -1 vira 0", "U", V(18), V(12), nulo, V(-1), V(0), 1250,
       R::Calculada, 100, 0, 1000, 0, 60, 0},
      {"sem mercadoria: só os padrões", "D", V(18), V(12), nulo, V(-1), V(0), 0, R::SemMercadoria,
       100, 0, 0, 0, 0, 0},
      {"sem alíquota interestadual: zera", "D", V(18), V(0), V(100), V(2), V(0), 1250, R::Zerada,
       100, 2, 0, 0, 0, 0},
      {"sem alíquota de destino: zera e avisa", "D", nulo, V(12), V(100), V(2), V(0), 1250,
       R::SemAliquotaDestino, 100, 2, 0, 0, 0, 0},
      {"destino 100 com pobreza: recusada", "D", V(100), V(12), V(100), V(2), V(0), 1250,
       R::Recusada, 100, 2, 0, 0, 0, 0},
      {"destino 100 com redução: recusada", "D", V(100), V(12), V(100), nulo, V(5), 1250,
       R::Recusada, 100, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TEntradaPartilha e;
    e.AliquotaDestino = c.dt;
    e.Interestadual = c.i;
    e.Partilha = c.s;
    e.Pobreza = c.p;
    e.ReducaoDestino = c.rd;
    e.BaseIcms = 1000;
    e.Mercadoria = c.mercadoria;
    const TPartilha p = CalculaDifalPartilha(db(), c.forma, e);
    EXPECT_EQ(p.Resultado, c.resultado);
    EXPECT_DOUBLE_EQ(p.Partilha, c.partilha);
    EXPECT_DOUBLE_EQ(p.Pobreza, c.pobreza);
    EXPECT_NEAR(p.BaseDestino, c.base, 1e-9);
    EXPECT_NEAR(p.ValorInicio, c.inicio, 1e-9);
    EXPECT_NEAR(p.ValorDestino, c.destino, 1e-9);
    EXPECT_NEAR(p.ValorPobreza, c.valorPobreza, 1e-9);
  }
}

TEST_F(DifalItemEntrada, TheGroupIsComputedOnTheIcmsBaseOnlyWithGoods) {
  double base = -1, valor = -1;
  EXPECT_FALSE(CalculaGrupoDifal(db(), "U", 0, 1000, 6, 12, 18, false, 0, base, valor));
  EXPECT_EQ(base, -1);
  EXPECT_EQ(valor, -1);
  ASSERT_TRUE(CalculaGrupoDifal(db(), "U", 1250, 1000, 6, 12, 18, false, 0, base, valor));
  EXPECT_DOUBLE_EQ(base, 1000);
  EXPECT_DOUBLE_EQ(valor, 60);
  // A released base is the clerk's.
  ASSERT_TRUE(CalculaGrupoDifal(db(), "U", 1250, 1000, 6, 12, 18, true, 800, base, valor));
  EXPECT_DOUBLE_EQ(base, 800);
  EXPECT_DOUBLE_EQ(valor, 48);
}

}  // namespace
