// From the order list to the invoices, on the README's orders road: the sales clerk types and
// closes the day's two orders, lists them, builds a new load of them with "&Gerar Romaneio" and
// sends it to expedition; once the expedition has weighed and concluded its orders in the
// billing window, the billing clerk closes it on the truck's weighing and bills it. One invoice
// per order, in loading order, at what was weighed, and the money invariants hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "orders/entry/U_Adiciona_Pedido_Romaneio.h"
#include "tests/road/PedidoEstrada.h"

namespace {

using vcl::DialogKind;
using Detalhe = TF_Faturamento_Detalhe_Romaneio;

struct Encomenda {
  std::int64_t cliente;  // of the road's agent
  const char* produto;
  const char* quilos;
  double preco;
  // What the expedition weighed and counted.
  double pesado;
  int caixas;
};
// The rib and the picanha of the road's table, for two of the agent's clients.
constexpr Encomenda kEncomendas[] = {
    {9610001, "96101", "200", 32.90, 201.4, 10},
    {9610003, "96102", "40", 59.90, 40.4, 2},
};

class DoPedidoAoFaturamento : public PedidoNaEstrada {
 protected:
  // The day's orders, typed and closed by the sales clerk this morning: their keys and numbers.
  void DigitaPedidos() {
    for (const Encomenda& e : kEncomendas) {
      NovoPedido(
          [&](TF_DigitacaoPedidoDetalheProduto& w) {
            DigitaItem(w, e.produto, rtl::FloatToStr(e.preco), e.quilos);
          },
          [&](TF_DigitacaoPedidoDetalhe& d) {
            ASSERT_EQ(d.Q_Item_Pedido->RecordCount(), 1);
            FechaPedido(d);
          },
          e.cliente);
      chaves.push_back(pedido);
      numeros.push_back(numero);
    }
  }
  // The row of the order in a grid of the load window.
  static int Linha(vcl::TDBGrid* g, std::int64_t n) {
    data::TDataSet& d = *g->DataSource()->DataSet();
    int linha = 0;
    for (d.First(); !d.Eof(); d.Next(), ++linha)
      if (d.FieldByName("NUMERO_PEDIDO")->AsInteger() == n) {
        d.First();
        return linha;
      }
    d.First();
    return -1;
  }
  std::int64_t RomaneioDoPedido(std::int64_t chave) {
    rtl::Variant r = Scalar(
        "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO"
        " WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", chave}});
    return r.IsNull() ? 0 : r.AsInteger();
  }

  std::vector<std::int64_t> chaves, numeros;
};

TEST_F(DoPedidoAoFaturamento, ALoadBuiltFromTheOrderListIsClosedAndBilledOnce) {
  DigitaPedidos();
  ASSERT_EQ(numeros.size(), 2u);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ListaPedidos(std::min(numeros[0], numeros[1]), true);
  ASSERT_NE(lista, nullptr);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_TRUE(lista->B_Carregamento->Visible());
  ASSERT_TRUE(lista->B_Carregamento->Enabled());

  // "&Gerar Romaneio": both orders into a new load, numbered as picked, sent to expedition.
  dialogos.Modal("F_AdicionaPedidoRomaneio", [this](vcl::TForm& f) {
    auto& j = static_cast<TF_AdicionaPedidoRomaneio&>(f);
    for (std::int64_t n : numeros) {
      const int linha = Linha(j.DBGrid1, n);
      ASSERT_GE(linha, 0) << n;
      j.DBGrid1->UserClickCell(linha, 0, vcl::ssCtrl);
    }
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja gerar um novo romaneio?");
    vcl::UserClick(j.b_Adiciona);
    EXPECT_EQ(j.DBGrid2->RowCount(), 2);
    EXPECT_EQ(j.Label4->Caption(), "2");
    j.Edit1->UserType("Carregar doca 2");
    FechaConsultaSefaz();
    vcl::UserClick(j.b_enviar);
    EXPECT_TRUE(j.B_Sair->Enabled());
    vcl::UserClick(j.B_Sair);
  });
  vcl::UserClick(lista->B_Carregamento);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const std::int64_t carga = RomaneioDoPedido(chaves[0]);
  ASSERT_GT(carga, 0);
  EXPECT_EQ(RomaneioDoPedido(chaves[1]), carga);
  EXPECT_EQ(Texto("SELECT EXPEDIDO || ' ' || OBSERVACOES FROM ZELTA_VEN.ROMANEIO"
                  " WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", carga}}),
            "1 Carregar doca 2");
  FechaLista();

  // The expedition weighs and counts each order's item.
  for (std::size_t i = 0; i < chaves.size(); ++i)
    Pesa(chaves[i], {kEncomendas[i].pesado}, kEncomendas[i].caixas);
  ASSERT_TRUE(erros.empty()) << erros.front();
  // The billing clerk closes it on the truck's weighing with the carrier and truck that came for
  // it, sees what was weighed, and bills it.
  Fecha(carga, "LC-" + std::to_string(numeros[0]), [](Detalhe& d) {
    data::TQuery& q = *d.Q_Item_Pedido;
    double pesado = 0;
    for (q.First(); !q.Eof(); q.Next()) pesado += q.FieldByName("QUANTIDADE_PESO")->AsFloat();
    EXPECT_DOUBLE_EQ(pesado, kEncomendas[0].pesado + kEncomendas[1].pesado);
  });
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(Situacoes()[carga], "A");
  Fatura(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();

  // One invoice per order, in loading order, at what was weighed.
  data::TQuery itens(&db());
  itens.SetSQLText(
      "SELECT P.NUMERO_PEDIDO, P.ORDEM_CARREGAMENTO, I.QUANTIDADE, I.VALOR_UNITARIO"
      "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
      " WHERE N.SEQUENCIAL_ROMANEIO = :R ORDER BY P.ORDEM_CARREGAMENTO");
  itens.ParamByName("R")->SetAsInteger(carga);
  itens.Open();
  std::vector<std::pair<int, int>> ordem;
  std::vector<std::pair<double, double>> linhas, esperadas;
  for (; !itens.Eof(); itens.Next()) {
    ordem.emplace_back(static_cast<int>(itens.Fields()[0]->AsInteger()),
                       static_cast<int>(itens.Fields()[1]->AsInteger()));
    linhas.emplace_back(itens.Fields()[2]->AsFloat(), itens.Fields()[3]->AsFloat());
  }
  for (const Encomenda& e : kEncomendas) esperadas.emplace_back(e.pesado, e.preco);
  EXPECT_EQ(ordem, (std::vector<std::pair<int, int>>{{static_cast<int>(numeros[0]), 1},
                                                     {static_cast<int>(numeros[1]), 2}}));
  EXPECT_EQ(linhas, esperadas);
  Invariantes({carga});
}

}  // namespace
