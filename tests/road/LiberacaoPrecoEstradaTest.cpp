// Price exceptions on the way to the invoice, on the README's orders road: an item typed below
// its table's price is refused, the clerk asks for the price's release from the order window and
// saves it in the release detail, the item then takes the released price, and the order, closed
// in its window, is loaded, weighed and billed at that price. The demo's mix order recalculated
// to its table's minimum is closed and billed at it; closed as typed, it waits for the release
// of its item below the minimum.
// Each scenario ends with the money invariants. The demo's releases, mix order and chain
// order are checked against their tables and orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hostdb/Demo.h"
#include "orders/items/U_LiberacaoPrecoDetalhe.h"
#include "tests/road/PedidoEstrada.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Screenshot.h"
#include "tests/finance/Maos.h"

namespace {

using vcl::DialogKind;

constexpr double kLiberado = 30.00;
constexpr double kQuilos = 190;
// A client of the road's agent with no release of the demo's on the road's table.
constexpr std::int64_t kClienteSemLiberacao = 9610003;

class LiberacaoNaEstrada : public PedidoNaEstrada {
 protected:
  double Unitario() {
    return Scalar("SELECT VALOR_UNITARIO FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", pedido}})
        .AsFloat();
  }
  // The invoice's unit price and quantity of the order's product.
  rtl::Variant Nota(std::int64_t carga, const std::string& coluna) {
    return Scalar(
        "SELECT " + coluna +
            " FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
            " JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
            " WHERE N.SEQUENCIAL_PEDIDO = :P AND N.SEQUENCIAL_ROMANEIO = :R",
        {{"P", pedido}, {"R", carga}});
  }
  // The demo's mix order (table 965, its expected quantity typed as what its items hold): its
  // key and number kept as the road's order.
  void PedidoMix() {
    pedido = Scalar(
                 "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO"
                 " WHERE SEQUENCIAL_TABELA_PRECO = :T",
                 {{"T", hostdb::kTabelaPrecoMixDemo}})
                 .AsInteger();
    numero = Scalar("SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                    {{"P", pedido}})
                 .AsInteger();
  }
  // The mix order's window from the list, its expected quantity typed as its items' 90 units;
  // `f` works in it.
  void NoPedidoMix(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& f) {
    ListaPedidos();
    if (!lista) return;
    dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& janela) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(janela);
      EXPECT_TRUE(d.gbQtdeNegociada->Visible());
      vcl::UserReplaceText(d.edtQuantidadePrevista, "90");
      vcl::UserKey(d.edtQuantidadePrevista, vcl::VK_TAB);
      f(d);
    });
    vcl::UserClick(lista->B_Altera);
    FechaLista();
  }
  // The unit price of the mix order's item of `codigo`.
  double UnitarioMix(const char* codigo) {
    return Scalar(
               "SELECT I.VALOR_UNITARIO FROM ZELTA_VEN.ITEM_PEDIDO I"
               " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
               " WHERE I.SEQUENCIAL_PEDIDO = :P AND PR.CODIGO_PRODUTO = :C",
               {{"P", pedido}, {"C", std::string(codigo)}})
        .AsFloat();
  }
};

TEST_F(LiberacaoNaEstrada, AnItemBelowTheTableIsBilledAtThePriceReleasedFromTheOrder) {
  // Below the table the item is refused; at the table it is taken.
  NovoPedido(
      [&](TF_DigitacaoPedidoDetalheProduto& w) {
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "Valor unitário não pode ser menor que 32,9000 !");
        DigitaItem(w, "30");
      },
      [&](TF_DigitacaoPedidoDetalhe& d) {
        ASSERT_TRUE(erros.empty()) << erros.front();
        EXPECT_EQ(d.Q_Item_Pedido->RecordCount(), 0);
        dialogos.Modal("F_DigitacaoPedidoDetalheProduto", [&](vcl::TForm& janela) {
          DigitaItem(dynamic_cast<TF_DigitacaoPedidoDetalheProduto&>(janela), "32,9");
        });
        vcl::UserClick(d.B_Adiciona);
        ASSERT_TRUE(erros.empty()) << erros.front();
        ASSERT_EQ(d.Q_Item_Pedido->RecordCount(), 1);
        // "Liberar Preço de Venda": a new release of the item, the clerk types the price agreed.
        ASSERT_TRUE(d.btnLiberarPrecoVenda->Visible());
        ASSERT_TRUE(d.btnLiberarPrecoVenda->Enabled());
        dialogos.Modal("F_LiberacaoPrecoDetalhe", [&](vcl::TForm& janela) {
          auto& l = dynamic_cast<TF_LiberacaoPrecoDetalhe&>(janela);
          EXPECT_FALSE(l.edtCodigoProduto->Enabled());
          ASSERT_TRUE(l.edtPrecoLiberado->Enabled());
          maos::Sobre(l.edtPrecoLiberado, "30");
          testsupport::Screenshot(l, "F_LiberacaoPrecoDetalhe_Estrada");
          vcl::UserClick(l.B_Grava);
        });
        vcl::UserClick(d.btnLiberarPrecoVenda);
        ASSERT_TRUE(erros.empty()) << erros.front();
        // The item typed again at the released price is taken now.
        dialogos.Modal("F_DigitacaoPedidoDetalheProduto", [&](vcl::TForm& janela) {
          auto& w = dynamic_cast<TF_DigitacaoPedidoDetalheProduto&>(janela);
          maos::Sobre(w.DBEdit3, "30");
          vcl::UserClick(w.DBEdit2);
          vcl::UserClick(w.B_Grava);
          if (w.ModalResult() == vcl::mrNone) vcl::UserClick(w.B_Sair);
        });
        vcl::UserClick(d.B_AlteraItem);
        ASSERT_TRUE(erros.empty()) << erros.front();
        FechaPedido(d);
      },
      kClienteSemLiberacao);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_ITEM_PEDIDO ="
                   " (SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO"
                   " WHERE SEQUENCIAL_PEDIDO = :P) AND PRECO_LIBERADO = 30",
                   {{"P", pedido}})
                .AsInteger(),
            1);
  EXPECT_DOUBLE_EQ(Unitario(), kLiberado);
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR_TOTAL FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                          {{"P", pedido}})
                       .AsFloat(),
                   kQuilos * kLiberado);

  const std::int64_t carga = CarregaPesaFatura({191}, 8);
  ASSERT_NE(carga, 0);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_DOUBLE_EQ(Nota(carga, "MAX(I.VALOR_UNITARIO)").AsFloat(), kLiberado);
  EXPECT_DOUBLE_EQ(Nota(carga, "SUM(I.QUANTIDADE)").AsFloat(), 191);
  Invariantes({carga});
}

// The demo's mix order, negotiated on the whole order: its items typed at the list price (the
// shoulder below its minimum), "&Calcular" takes each to the table's minimum for the order's
// quantity, it closes, and the invoice carries those.
TEST_F(LiberacaoNaEstrada, AMixOrderIsBilledAtTheMinimumCalcularGave) {
  PedidoMix();
  NoPedidoMix([&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), 0);
    ASSERT_TRUE(d.btnCalcular->Enabled());
    vcl::UserClick(d.btnCalcular);
    ASSERT_TRUE(erros.empty()) << erros.front();
    FechaPedido(d);
  });
  ASSERT_TRUE(erros.empty()) << erros.front();
  // Every item at its minimum, and the order's total their sum.
  EXPECT_DOUBLE_EQ(UnitarioMix("96571"), 23.50);
  EXPECT_DOUBLE_EQ(UnitarioMix("96572"), 25.80);
  EXPECT_NEAR(Scalar("SELECT VALOR_TOTAL FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                     {{"P", pedido}})
                  .AsFloat(),
              60 * 23.50 + 30 * 25.80, 0.005);

  const std::int64_t carga = CarregaPesaFatura({60.4, 30.2}, std::vector<int>{60, 30});
  ASSERT_NE(carga, 0);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_DOUBLE_EQ(Nota(carga, "MIN(I.VALOR_UNITARIO)").AsFloat(), 23.50);
  EXPECT_DOUBLE_EQ(Nota(carga, "MAX(I.VALOR_UNITARIO)").AsFloat(), 25.80);
  Invariantes({carga});
}

// The demo's mix order with its shoulder typed below the table's minimum: its closing is refused
// (the order would otherwise reach the load and the invoice at a price nobody released); once
// the clerk releases the price for the item from the order window it closes, is loaded, weighed
// and billed at the released price.
TEST_F(LiberacaoNaEstrada, AMixItemBelowItsMinimumIsBilledOnlyOnceItsPriceIsReleased) {
  PedidoMix();
  NoPedidoMix([&](TF_DigitacaoPedidoDetalhe& d) {
    vcl::UserClick(d.B_FecharPedido);
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros.front().find("O produto 96572 do pedido está abaixo do preço mínimo "
                                 "permitido (25,8000): solicite a liberação do preço."),
              std::string::npos)
        << erros.front();
    erros.clear();
    // The shoulder's row picked, its price released as typed.
    data::TDataSet& itens = *d.Q_Item_Pedido;
    int linha = 0;
    for (itens.First(); !itens.Eof(); itens.Next(), ++linha)
      if (itens.FieldByName("CODIGO_PRODUTO")->AsString() == "96572") break;
    ASSERT_FALSE(itens.Eof());
    itens.First();
    d.viewItens->UserClickCell(linha, 0);
    ASSERT_EQ(d.Q_Item_Pedido->FieldByName("CODIGO_PRODUTO")->AsString(), "96572");
    dialogos.Modal("F_LiberacaoPrecoDetalhe", [&](vcl::TForm& janela) {
      auto& l = dynamic_cast<TF_LiberacaoPrecoDetalhe&>(janela);
      ASSERT_TRUE(l.edtPrecoLiberado->Enabled());
      maos::Sobre(l.edtPrecoLiberado, "24,95");
      vcl::UserClick(l.B_Grava);
    });
    vcl::UserClick(d.btnLiberarPrecoVenda);
    ASSERT_TRUE(erros.empty()) << erros.front();
    FechaPedido(d);
  });
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(
      Scalar("SELECT FECHADO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}})
          .AsInteger(),
      1);
  const std::int64_t carga = CarregaPesaFatura({60.4, 30.2}, std::vector<int>{60, 30});
  ASSERT_NE(carga, 0);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_DOUBLE_EQ(Nota(carga, "MIN(I.VALOR_UNITARIO)").AsFloat(), 24.90);
  EXPECT_DOUBLE_EQ(Nota(carga, "MAX(I.VALOR_UNITARIO)").AsFloat(), 24.95);
  Invariantes({carga});
}

// The demo as a reader of its guide walks it: the releases stand under the table's price with
// the out-of-range flag only where no range of their user allows the discount, the mix order
// misses what its expected quantity says, no order on a table sells below it but the mix order
// waiting for its release, and the chain order never splits more than an item holds.
class DemoExcecoesPreco : public testsupport::DemoDatabaseTest {};

TEST_F(DemoExcecoesPreco, ReleasesMixAndChainRowsAgreeWithTheirOrdersAndTables) {
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT L.PRECO_ANTERIOR, L.PRECO_LIBERADO, L.LIBERADO_PRECO_FORA_ALCADA, L.USUARIO,"
      " IP.PRECO FROM ZELTA_VEN.LIBERACAO_PRECO L JOIN ZELTA_VEN.ITEM_PRECO IP"
      " ON IP.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO"
      " AND IP.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO ORDER BY L.ID_LIBERACAO_PRECO");
  q.Open();
  int liberacoes = 0;
  for (; !q.Eof(); q.Next(), ++liberacoes) {
    const double anterior = q.FieldByName("PRECO_ANTERIOR")->AsFloat();
    const double liberado = q.FieldByName("PRECO_LIBERADO")->AsFloat();
    SCOPED_TRACE(liberado);
    EXPECT_DOUBLE_EQ(anterior, q.FieldByName("PRECO")->AsFloat());
    ASSERT_LT(liberado, anterior);
    const double percentual = (anterior - liberado) / anterior * 100;
    const double valor = anterior - liberado;
    const std::int64_t dentro =
        hostdb::Scalar(
            db(),
            "SELECT COUNT(*) FROM ZELTA_VEN.FAIXA_LIBERACAO_PRECO F"
            " JOIN ZELTA_VEN.FAIXA_LIBERACAO_PRECO_USER U"
            " ON U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO"
            " WHERE U.USUARIO = :U AND ((F.TIPO_FAIXA = 'V' AND :V BETWEEN"
            " F.PERCENTUAL_MINIMO AND F.PERCENTUAL_MAXIMO) OR (F.TIPO_FAIXA <> 'V' AND :PC"
            " BETWEEN F.PERCENTUAL_MINIMO AND F.PERCENTUAL_MAXIMO))",
            {{"U", q.FieldByName("USUARIO")->Value()}, {"V", valor}, {"PC", percentual}})
            .AsInteger();
    EXPECT_EQ(q.FieldByName("LIBERADO_PRECO_FORA_ALCADA")->AsInteger(), dentro > 0 ? 0 : 1);
  }
  EXPECT_GE(liberacoes, 2);

  // The mix order: what is missing is the expected quantity less the items' whole quantity.
  q.Close();
  q.SetSQLText(
      "SELECT P.QUANTIDADE_PREVISTA, P.RESTANTE_MIX_PRODUTO, SUM(I.QUANTIDADE) QUANTIDADE"
      " FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_VEN.TABELA_PRECO T"
      " ON T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO"
      " JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      " WHERE T.TIPO_QTDE_NEGOCIADA = 'P' AND P.FECHADO = 0"
      " GROUP BY P.SEQUENCIAL_PEDIDO, P.QUANTIDADE_PREVISTA, P.RESTANTE_MIX_PRODUTO");
  q.Open();
  ASSERT_FALSE(q.Eof());
  for (; !q.Eof(); q.Next())
    EXPECT_DOUBLE_EQ(q.FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(),
                     std::max(0.0, q.FieldByName("QUANTIDADE_PREVISTA")->AsFloat() -
                                       std::nearbyint(q.FieldByName("QUANTIDADE")->AsFloat())));

  // The install checks the tables, and every item of an order on a table stands at or above its
  // table's minimum but the open mix order's, whose shoulder waits for its price's release.
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT UTILIZA_TABELA_PRECO FROM ZELTA.CONFIG_ZELTA").AsInteger(),
            1);
  q.Close();
  q.SetSQLText(
      "SELECT PR.CODIGO_PRODUTO, NVL(T.TIPO_QTDE_NEGOCIADA, ' ') TIPO, P.FECHADO"
      " FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_VEN.ITEM_PEDIDO I"
      " ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " JOIN ZELTA_VEN.TABELA_PRECO T"
      " ON T.SEQUENCIAL_TABELA_PRECO = NVL(I.SEQUENCIAL_TABELA_PRECO, P.SEQUENCIAL_TABELA_PRECO)"
      " JOIN ZELTA_VEN.ITEM_PRECO IP ON IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
      " AND IP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " WHERE NVL(I.CANCELADO, 0) = 0 AND I.VALOR_UNITARIO < NVL(IP.PRECO_MINIMO, IP.PRECO)");
  q.Open();
  for (; !q.Eof(); q.Next()) {
    SCOPED_TRACE(q.FieldByName("CODIGO_PRODUTO")->AsString());
    EXPECT_EQ(q.FieldByName("TIPO")->AsString(), "P");
    EXPECT_EQ(q.FieldByName("FECHADO")->AsInteger(), 0);
  }

  // The chain order: each item's split over its stores stays within the item.
  q.Close();
  q.SetSQLText(
      "SELECT I.QUANTIDADE, NVL(D.QUANTIDADE_1, 0) + NVL(D.QUANTIDADE_2, 0) +"
      " NVL(D.QUANTIDADE_3, 0) + NVL(D.QUANTIDADE_4, 0) DISTRIBUIDO"
      " FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE D JOIN ZELTA_VEN.ITEM_PEDIDO I"
      " ON I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO"
      " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
      " WHERE P.DISTRIBUICAO_REDE = 1");
  q.Open();
  ASSERT_FALSE(q.Eof());
  for (; !q.Eof(); q.Next()) {
    EXPECT_GT(q.FieldByName("DISTRIBUIDO")->AsFloat(), 0);
    EXPECT_LE(q.FieldByName("DISTRIBUIDO")->AsFloat(), q.FieldByName("QUANTIDADE")->AsFloat());
  }
}

}  // namespace
