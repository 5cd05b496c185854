// The order window's client credit: the credit, per-order and per-day limits as a table over
// the client's, its head office's and its network's orders, the replicated history asked for
// up to three times, the refresh committing only its own work, the clerk's request to
// synchronise, and the save refused by the limits and the discount ceilings.
#include <gtest/gtest.h>

#include <functional>

#include "orders/entry/CreditoCliente.h"
#include "platform/data/StoredCode.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using Janela = TF_DigitacaoPedidoDetalhe;

class Credito : public PedidosTest {
 public:
  Credito() {
    Pedido({.chave = 1201});
    Item(1, 1201, 10, 25.5);  // 255,00
    Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1, TOLERANCIA = 10");
    Exec(
        "UPDATE ZELTA_FIN.CLIENTE SET LIMITE_CREDITO = 1000, BLOQUEIO_LIMITE = 1,"
        " LIMITE_PEDIDO = 0, TIPO_LIMITE_PEDIDO = 'P' WHERE CODIGO_CLIENTE = 100");
  }
  void Detalhe(int pedido, const std::function<void(Janela&)>& f) { NoDetalhe(pedido, f); }
  // A client of the same representative and region, of the head office `matriz` (its CGC).
  void Filial(int codigo, const std::string& cgc, const std::string& matriz) {
    Cliente(codigo, codigo, "FILIAL " + std::to_string(codigo));
    Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC = :G, CGC_MATRIZ = :M WHERE CODIGO_CLIENTE = :C",
         {{"G", cgc}, {"M", matriz}, {"C", codigo}});
  }
  // Another order for the client, issued `emissao` days from today, with one item of that value.
  void OutroPedido(int chave, int cliente, double valor, const char* situacao = "A",
                   double emissao = 0) {
    Pedido({.chave = chave, .emissao = emissao, .situacao = situacao, .cliente = cliente});
    Item(chave * 10, chave, 1, valor);
  }
};

struct CasoLimite {
  const char* nome;
  std::function<void(Credito&)> fixture;
  double pendente;
  bool credito, pedido, dia;
};

class Limites : public Credito, public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(Limites, DecideByTheClientsCreditAndLimits) {
  const CasoLimite& c = GetParam();
  if (c.fixture) c.fixture(*this);
  Detalhe(1201, [&](Janela& d) {
    EXPECT_EQ(d.UltrapassouLimiteCredito(false, c.pendente), c.credito);
    EXPECT_EQ(d.UltrapassouLimitePedido(c.pendente), c.pedido);
    EXPECT_EQ(d.UltrapassouLimiteDia(c.pendente), c.dia);
  });
}

void Sql(Credito& g, const std::string& sql) {
  g.Exec(sql);
}
void LimitePedido(Credito& g, double limite) {
  g.Exec("UPDATE ZELTA_FIN.CLIENTE SET LIMITE_PEDIDO = :L WHERE CODIGO_CLIENTE = 100",
         {{"L", limite}});
}
// A day limit: the client's order limit per day, the credit limit left aside.
void Dia(Credito& g, double limite) {
  LimitePedido(g, limite);
  g.Exec("UPDATE ZELTA_FIN.CLIENTE SET BLOQUEIO_LIMITE = 0, TIPO_LIMITE_PEDIDO = 'D'");
}
// Client 100 a branch of head office 300, whose own order limit is `limite`.
void Matriz(Credito& g, double limite) {
  g.Filial(300, "99888777000100", "99888777000100");
  g.Exec("UPDATE ZELTA_FIN.CLIENTE SET LIMITE_PEDIDO = :L WHERE CODIGO_CLIENTE = 300",
         {{"L", limite}});
  g.Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC_MATRIZ = '99888777000100' WHERE CODIGO_CLIENTE = 100");
}

// Available credit: 1000 + 10% tolerance - 255 pending = 845. The order's total is 255.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Limites,
    ::testing::Values(
        CasoLimite{"DentroDoCreditoComTolerancia", nullptr, 840, false, false, false},
        CasoLimite{"AcimaDoCredito", nullptr, 850, true, false, false},
        CasoLimite{"CategoriaNaoBloqueia",
                   [](Credito& g) {
                     Sql(g, "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 0");
                   },
                   1e6, false, false, false},
        CasoLimite{"ClienteNaoBloqueado",
                   [](Credito& g) { Sql(g, "UPDATE ZELTA_FIN.CLIENTE SET BLOQUEIO_LIMITE = 0"); },
                   1e6, false, false, false},
        CasoLimite{"CartaoNuncaUltrapassa",
                   [](Credito& g) {
                     Sql(g, "UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'");
                     LimitePedido(g, 100);
                   },
                   1e6, false, false, true},
        CasoLimite{"LimitePorPedidoDoCliente", [](Credito& g) { LimitePedido(g, 400); }, 150, false,
                   true, true},
        CasoLimite{"LimiteDaMatrizCabe", [](Credito& g) { Matriz(g, 500); }, 200, false, false,
                   false},
        CasoLimite{"LimiteDaMatriz500", [](Credito& g) { Matriz(g, 500); }, 300, false, true, true},
        CasoLimite{"LimiteNegativoNaoLimita",
                   [](Credito& g) {
                     Matriz(g, 500);
                     LimitePedido(g, -1);
                   },
                   600, false, false, false},
        // The day: other orders of the client that day count, cancelled ones and other days
        // do not.
        CasoLimite{"DiaCabe",
                   [](Credito& g) {
                     Dia(g, 1000);
                     g.OutroPedido(1202, 100, 600);
                   },
                   100, false, false, false},
        CasoLimite{"DiaUltrapassado",
                   [](Credito& g) {
                     Dia(g, 1000);
                     g.OutroPedido(1202, 100, 600);
                   },
                   200, false, false, true},
        CasoLimite{"ClienteJaAcimaDoLimiteDoDia",
                   [](Credito& g) {
                     Dia(g, 1000);
                     g.OutroPedido(1202, 100, 1200);
                   },
                   0, false, false, true},
        CasoLimite{"CanceladosEOutrosDiasNaoContam",
                   [](Credito& g) {
                     Dia(g, 1000);
                     g.OutroPedido(1202, 100, 1200, "C");
                     g.OutroPedido(1203, 100, 1200, "A", -1);
                   },
                   0, false, false, false},
        CasoLimite{"RedeContaFiliaisEMatriz",
                   [](Credito& g) {
                     Matriz(g, 1000);
                     g.Filial(301, "99888777000281", "99888777000100");
                     g.OutroPedido(1202, 301, 500);
                     g.OutroPedido(1203, 300, 200);
                   },
                   100, false, false, true},
        CasoLimite{"SemRedeSoOProprioCliente",
                   [](Credito& g) {
                     Dia(g, 1000);
                     g.Filial(301, "99888777000281", "99888777000100");
                     g.OutroPedido(1202, 301, 900);
                   },
                   100, false, false, false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Credito, ThePanelShowsTheClientsOrTheNetworksColumnWithTheMaturities) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_ENTREGA = :D", {{"D", pedidoteste::kHoje + 2}});
  Exec(
      "INSERT INTO ZELTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA,"
      " QUANTIDADE_DIAS) VALUES (1, 2, 56)");
  LimitePedido(*this, 400);
  Exec("UPDATE ZELTA_FIN.CLIENTE SET TIPO_LIMITE_PEDIDO = 'D' WHERE CODIGO_CLIENTE = 100");
  Detalhe(1201, [&](Janela& d) {
    EXPECT_EQ(d.dbLimiteCreditoC->Caption(), "1.000,00");
    EXPECT_EQ(d.dbTolLimiteCreditoC->Caption(), "100,00");
    EXPECT_EQ(d.dbSaldoC->Caption(), "845,00");
    EXPECT_EQ(d.dbLimitePedidoC->Caption(), "400,00");
    EXPECT_EQ(d.lblLimitePedido->Caption(), "Limite p/ Dia");
    EXPECT_EQ(d.dbVencimentos->Caption(), "15/04/2026 - 13/05/2026");
    EXPECT_TRUE(d.dbLimitePedidoC->Visible());
    EXPECT_FALSE(d.dbLimitePedidoR->Visible());
    EXPECT_FALSE(d.btnAtualizaLimiteCredito->Visible());
    testsupport::Screenshot(d, "pedido-situacao-cliente");
  });
  Matriz(*this, 500);
  Detalhe(1201, [&](Janela& d) {
    EXPECT_FALSE(d.dbLimitePedidoC->Visible());
    EXPECT_TRUE(d.dbLimitePedidoR->Visible());
    EXPECT_EQ(d.dbLimitePedidoR->Caption(), "500,00");
  });
}

TEST_F(Credito, TheReplicatedHistoryIsAskedForThreeTimesThenShownOutOfDate) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_LIMITE_CREDITO_RPL = 1 WHERE CODIGO_EMPRESA = 1");
  int chamadas = 0, esperas = 0;
  db().StoredCode().Register("ZELTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE", [&](data::StoredCall& c) {
    ++chamadas;
    c.SetOut(2, rtl::Variant(0LL));
    return rtl::Variant();
  });
  auto espera = Janela::EsperaHistoricoCredito;
  Janela::EsperaHistoricoCredito = [&] { ++esperas; };
  Detalhe(1201, [&](Janela& d) {
    EXPECT_EQ(chamadas, 3);
    EXPECT_EQ(d.dbObservacaoAtualizacao->Caption(), "LIMITE DESATUALIZADO!!!");
    EXPECT_EQ(d.dbLimiteCreditoC->Caption(), "0,00");
    EXPECT_TRUE(d.btnAtualizaLimiteCredito->Visible());
    // Already asked in this showing: reloading the panel asks no more.
    d.CarregaCreditoCliente();
    EXPECT_EQ(chamadas, 3);
    // The clerk asks again: confirmed twice, the head office is asked again.
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes, "Deseja sincronizar os dados");
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrNo, "já atualizou os dados recentemente");
    vcl::UserClick(d.btnAtualizaLimiteCredito);
    EXPECT_EQ(chamadas, 3);
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes, "Deseja sincronizar os dados");
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes, "já atualizou os dados recentemente");
    vcl::UserClick(d.btnAtualizaLimiteCredito);
    EXPECT_EQ(chamadas, 6);
  });
  EXPECT_EQ(esperas, 0);  // the procedure answered, it only did not update
  Janela::EsperaHistoricoCredito = espera;
}

TEST_F(Credito, TheRefreshCommitsOnlyItsOwnWork) {
  db().StartTransaction();
  Exec("UPDATE ZELTA_FIN.CLIENTE SET LIMITE_CREDITO = 7 WHERE CODIGO_CLIENTE = 100");
  EXPECT_TRUE(AtualizaHistoricoCredito(rtl::Variant(100LL), rtl::Variant(1LL), nullptr));
  EXPECT_TRUE(db().InTransaction());
  db().Rollback();
  // The clerk's pending change was not committed by the refresh.
  EXPECT_EQ(Texto("SELECT LIMITE_CREDITO FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 100"),
            "1000");
}

TEST_F(Credito, WithoutAClientTheSynchronisationAsksForOne) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_LIMITE_CREDITO_RPL = 1 WHERE CODIGO_EMPRESA = 1");
  int chamadas = 0;
  db().StoredCode().Register("ZELTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE", [&](data::StoredCall& c) {
    ++chamadas;
    c.SetOut(2, rtl::Variant(0LL));
    return rtl::Variant();
  });
  auto espera = Janela::EsperaHistoricoCredito;
  Janela::EsperaHistoricoCredito = [] {};
  Detalhe(1201, [&](Janela& d) {
    ASSERT_TRUE(d.btnAtualizaLimiteCredito->Visible());
    const int antes = chamadas;
    d.MainTable->FieldByName("CODIGO_CLIENTE")->Clear();
    // The clerk was in the purchase-order box; the button is a speed button, which takes no
    // focus of its own.
    vcl::UserClick(d.DBEdit12);
    ASSERT_EQ(d.ActiveControl(), d.DBEdit12);
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes, "Deseja sincronizar os dados");
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk,
                    "É necessário informar o cliente para poder atualizar a Situação !!");
    vcl::UserClick(d.btnAtualizaLimiteCredito);
    // The head office was not asked, and the clerk is taken to the client (its box, or its
    // panel while the box is locked).
    EXPECT_EQ(chamadas, antes);
    EXPECT_TRUE(d.ActiveControl() == d.DBEdit4 || d.ActiveControl() == d.Panel_AgenteCliente);
  });
  Janela::EsperaHistoricoCredito = espera;
  EXPECT_EQ(Texto("SELECT CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
            "100");
}

}  // namespace
