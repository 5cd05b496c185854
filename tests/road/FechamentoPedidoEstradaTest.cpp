// Closing an order in its window on the way to the invoice: the clerk types the item of an
// ordinary order and closes it with "&Fechar"; the order is then loaded from the list, weighed,
// the load closed at the weighing and billed. The demo's chain order closed the same way becomes
// one order per store and is cancelled; the stores' orders are loaded into one load and billed,
// each to its store. The demo's order moved to the team company is billed there. Each ends with
// the money invariants.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/road/PedidoEstrada.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class FechamentoNaEstrada : public PedidoNaEstrada {
 protected:
  std::string Fechado(const rtl::Variant& sequencial) {
    return Texto(
        "SELECT NVL(FECHADO, 0) || '/' || NVL(REVALIDAR_PEDIDO, 0) || '/' || SITUACAO"
        " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", sequencial}});
  }
};

TEST_F(FechamentoNaEstrada, AnOrderClosedInItsWindowIsLoadedWeighedAndBilled) {
  NovoPedido([&](TF_DigitacaoPedidoDetalheProduto& w) { DigitaItem(w, "32,9"); },
             [&](TF_DigitacaoPedidoDetalhe& d) {
               ASSERT_TRUE(erros.empty()) << erros.front();
               ASSERT_EQ(d.Q_Item_Pedido->RecordCount(), 1);
               testsupport::Screenshot(d, "F_DigitacaoPedidoDetalhe_FechamentoEstrada");
               FechaPedido(d);
               EXPECT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
             });
  ASSERT_TRUE(erros.empty()) << erros.front();
  // Closed and committed: another clerk sees it closed, with nothing left to revalidate.
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  EXPECT_EQ(hostdb::Scalar(*outra,
                           "SELECT FECHADO || '/' || NVL(REVALIDAR_PEDIDO, 0) || '/' || SITUACAO"
                           " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                           {{"P", pedido}})
                .AsString(),
            "1/0/A");

  const std::int64_t carga = CarregaPesaFatura({191.3}, 8);
  ASSERT_NE(carga, 0);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT COUNT(*) || ' ' || MIN(CODIGO_CLIENTE) FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_ROMANEIO = :R",
                  {{"P", pedido}, {"R", carga}}),
            "1 " + std::to_string(cliente));
  EXPECT_NEAR(Scalar("SELECT TOTAL_PRODUTOS FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P",
                     {{"P", pedido}})
                  .AsFloat(),
              191.3 * 32.90, 0.005);
  Invariantes({carga});
}

TEST_F(FechamentoNaEstrada, TheDemosChainOrderClosedInItsWindowIsBilledToItsStores) {
  const rtl::Variant rede = Scalar(
      "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE DISTRIBUICAO_REDE = 1"
      " AND NVL(FECHADO, 0) = 0");
  ASSERT_FALSE(rede.IsNull());
  const int empresaPedido = static_cast<int>(
      Scalar("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
             {{"P", rede}})
          .AsInteger());
  const std::int64_t numero =
      Scalar("SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
             {{"P", rede}})
          .AsInteger();
  Sessao(empresaPedido);
  ListaPedidos(numero);
  ASSERT_NE(lista, nullptr);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(lista->MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), rede.AsInteger());
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    testsupport::Screenshot(d, "F_DigitacaoPedidoDetalhe_RedeEstrada");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será "
                    "cancelado.");
    FechaPedido(d);
  });
  vcl::UserClick(lista->B_Altera);
  ASSERT_TRUE(erros.empty()) << erros.front();
  FechaLista();
  EXPECT_EQ(Fechado(rede), "1/0/C");

  // One closed, approved order per store.
  data::TQuery filhos(&db());
  filhos.SetSQLText(
      "SELECT SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P ORDER BY CODIGO_CLIENTE");
  filhos.ParamByName("P")->SetValue(rede);
  filhos.Open();
  std::vector<std::int64_t> sequenciais, numeros, lojas;
  for (; !filhos.Eof(); filhos.Next()) {
    sequenciais.push_back(filhos.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
    numeros.push_back(filhos.FieldByName("NUMERO_PEDIDO")->AsInteger());
    lojas.push_back(filhos.FieldByName("CODIGO_CLIENTE")->AsInteger());
  }
  ASSERT_EQ(sequenciais.size(), 3u);
  for (std::int64_t s : sequenciais) EXPECT_EQ(Fechado(s), "1/0/A") << s;

  const std::int64_t carga = Carrega(numeros);
  ASSERT_NE(carga, 0);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(
      Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R", {{"R", carga}})
          .AsInteger(),
      3);
  // Each store's items weighed half a kilo over what it ordered.
  for (std::int64_t s : sequenciais) {
    data::TQuery itens(&db());
    itens.SetSQLText(
        "SELECT QUANTIDADE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
        " ORDER BY SEQUENCIAL_ITEM_PEDIDO");
    itens.ParamByName("P")->SetAsInteger(s);
    itens.Open();
    std::vector<double> pesos;
    for (; !itens.Eof(); itens.Next()) pesos.push_back(itens.Fields()[0]->AsFloat() + 0.5);
    Pesa(s, pesos, 2);
  }
  FechaEFatura(carga, "LC-0097400");
  ASSERT_TRUE(erros.empty()) << erros.front();

  // An invoice for each store, none for the chain order.
  data::TQuery notas(&db());
  notas.SetSQLText(
      "SELECT N.CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA N JOIN ZELTA_VEN.PEDIDO P"
      " ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO WHERE N.SEQUENCIAL_ROMANEIO = :R"
      " AND P.CODIGO_CLIENTE = N.CODIGO_CLIENTE ORDER BY N.CODIGO_CLIENTE");
  notas.ParamByName("R")->SetAsInteger(carga);
  notas.Open();
  std::vector<std::int64_t> faturados;
  for (; !notas.Eof(); notas.Next()) faturados.push_back(notas.Fields()[0]->AsInteger());
  EXPECT_EQ(faturados, lojas);
  // What the stores were given of the two items, as weighed: 30 + 20, 40 and 30, half a kilo
  // over each.
  EXPECT_NEAR(Scalar("SELECT SUM(I.QUANTIDADE) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
                     " JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA ="
                     " I.SEQUENCIAL_NOTA_SAIDA WHERE N.SEQUENCIAL_ROMANEIO = :R",
                     {{"R", carga}})
                  .AsFloat(),
              122, 1e-9);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P",
                   {{"P", rede}})
                .AsInteger(),
            0);
  Invariantes({carga});
}

// The demo's closed order moved this morning from the region company to the team company: its
// copy there is loaded, weighed and billed by the team company.
TEST_F(FechamentoNaEstrada, TheDemosMovedOrderIsBilledInItsNewCompany) {
  const rtl::Variant movido = Scalar(
      "SELECT MIN(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO WHERE CODIGO_EMPRESA_MOVIDO IS NOT "
      "NULL");
  ASSERT_FALSE(movido.IsNull());
  EXPECT_EQ(Fechado(movido), "1/0/A");
  const int empresaPedido = static_cast<int>(
      Scalar("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
             {{"P", movido}})
          .AsInteger());
  const std::int64_t numero =
      Scalar("SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
             {{"P", movido}})
          .AsInteger();
  Sessao(empresaPedido);
  const std::int64_t carga = Carrega({numero});
  ASSERT_NE(carga, 0);
  Pesa(movido.AsInteger(), {60.4}, 3);
  FechaEFatura(carga, "LC-0096200");
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P"
                   " AND CODIGO_EMPRESA = :E",
                   {{"P", movido}, {"E", empresaPedido}})
                .AsInteger(),
            1);
  Invariantes({carga});
}

}  // namespace
