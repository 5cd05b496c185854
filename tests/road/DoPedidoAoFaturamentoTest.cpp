// From the order list to the invoices: the order clerk lists the day's two closed orders, builds
// a new load of them with "&Gerar Romaneio" and sends it to expedition; once the expedition has
// weighed and closed its orders, the billing clerk closes it on the truck's weighing and bills
// it. One invoice per order, in loading order, at what was weighed, and the money invariants
// hold.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "frame/Modulo.h"
#include "orders/entry/PesquisaPedido.h"
#include "orders/entry/U_Adiciona_Pedido_Romaneio.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/MenuHost.h"

namespace {

using vcl::DialogKind;
using Detalhe = TF_Faturamento_Detalhe_Romaneio;

struct Encomenda {
  int numero;
  const char* cliente;  // "MIN" or "MAX" of the demo's clients
  const char* produto;
  double quilos, preco;
  // What the expedition weighed and counted.
  double pesado;
  int caixas;
};
constexpr Encomenda kEncomendas[] = {
    {97001, "MIN", "1002", 200, 54.90, 201.4, 10},
    {97002, "MAX", "1001", 40, 71.50, 40.4, 2},
};

class DoPedidoAoFaturamento : public Estrada {
 protected:
  DoPedidoAoFaturamento() {
    IniciaModulo();
    SincronizaModulo(db().Handle());
    // The module's error window took the exceptions over; the scenario collects them.
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    // The company's orders are typed and gathered into loads by sales region.
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R' WHERE CODIGO_EMPRESA = 1");
    // The day's orders, closed by the sales clerk this morning and still in no load.
    for (const Encomenda& e : kEncomendas) {
      const std::int64_t p = hostdb::NextVal(db(), "ZELTA_VEN.SQ_PEDIDO");
      Exec(std::string("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
                       " NUMERO_PEDIDO, DATA_EMISSAO, DATA_CRIACAO, CODIGO_CLIENTE, SITUACAO,"
                       " FECHADO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_MODALIDADE_FRETE,"
                       " ID_ESPECIE_COBRANCA, USUARIO_DIGITACAO) VALUES (:P, 1, :N, :D, :D,"
                       " (SELECT ") +
               e.cliente + "(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE), 'A', 1, 2, 1, 1, 'MSILVA')",
           {{"P", p}, {"N", e.numero}, {"D", hoje + 7.0 / 24}});
      Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
           " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, QUANTIDADE_FATURAR,"
           " QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL, MODO_EMBARQUE,"
           " EXPEDIDO, TIPO_UNIDADE_MEDIDA, CANCELADO) VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL,"
           " :P, (SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO ="
           " :PR), :Q, :Q, :Q, 0, 0, :V, :T, 'B', 0, 'P', 0)",
           {{"P", p},
            {"PR", std::string(e.produto)},
            {"Q", e.quilos},
            {"V", e.preco},
            {"T", e.quilos * e.preco}});
    }
  }
  ~DoPedidoAoFaturamento() override {
    if (lista) lista->Free();
    FinalizaModulo();
  }

  // The order list, opened from the host's "Janelas" menu, the day's orders from the first one
  // listed.
  void ListaPedidos() {
    testsupport::MenuHost menu;
    menu.Escolhe("Digitação de Pedidos");
    lista = menu.Aberta<TF_DigitacaoPedido>();
    ASSERT_NE(lista, nullptr);
    lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
    lista->ComboOperador->UserSelect(7);  // ">="
    lista->Word_Search->UserType(std::to_string(kEncomendas[0].numero));
    vcl::UserClick(lista->B_Localiza);
  }
  // The row of the order in a grid of the load window.
  static int Linha(vcl::TDBGrid* g, int numero) {
    data::TDataSet& d = *g->DataSource()->DataSet();
    int linha = 0;
    for (d.First(); !d.Eof(); d.Next(), ++linha)
      if (d.FieldByName("NUMERO_PEDIDO")->AsInteger() == numero) {
        d.First();
        return linha;
      }
    d.First();
    return -1;
  }
  std::int64_t RomaneioDoPedido(int numero) {
    rtl::Variant r = Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO"
                            " = :N AND CODIGO_EMPRESA = 1",
                            {{"N", numero}});
    return r.IsNull() ? 0 : r.AsInteger();
  }

  // The expedition loads the truck: each item's boxes and weight as it weighed them, and each
  // order of the load closed there.
  void Expede(std::int64_t romaneio) {
    for (const Encomenda& e : kEncomendas)
      Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :C, QUANTIDADE_PESO = :P,"
           " QUANTIDADE_PESO_BRUTO = :P + :C * (SELECT NVL(MAX(E.PESO), 0) FROM ZELTA_VEN.PRODUTO"
           " PR JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = PR.ID_EMBALAGEM"
           " WHERE PR.SEQUENCIAL_PRODUTO = ITEM_PEDIDO.SEQUENCIAL_PRODUTO),"
           " EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = (SELECT SEQUENCIAL_PEDIDO FROM"
           " ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :N AND SEQUENCIAL_ROMANEIO = :R)",
           {{"C", e.caixas}, {"P", e.pesado}, {"N", e.numero}, {"R", romaneio}});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
  }

  TF_DigitacaoPedido* lista = nullptr;
};

TEST_F(DoPedidoAoFaturamento, ALoadBuiltFromTheOrderListIsClosedAndBilledOnce) {
  ListaPedidos();
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_TRUE(lista->B_Carregamento->Visible());
  ASSERT_TRUE(lista->B_Carregamento->Enabled());

  // "&Gerar Romaneio": both orders into a new load, numbered as picked, sent to expedition.
  dialogos.Modal("F_AdicionaPedidoRomaneio", [this](vcl::TForm& f) {
    auto& j = static_cast<TF_AdicionaPedidoRomaneio&>(f);
    for (const Encomenda& e : kEncomendas) {
      const int linha = Linha(j.DBGrid1, e.numero);
      ASSERT_GE(linha, 0) << e.numero;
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
  const std::int64_t carga = RomaneioDoPedido(kEncomendas[0].numero);
  ASSERT_GT(carga, 0);
  EXPECT_EQ(RomaneioDoPedido(kEncomendas[1].numero), carga);
  EXPECT_EQ(Texto("SELECT EXPEDIDO || ' ' || OBSERVACOES FROM ZELTA_VEN.ROMANEIO"
                  " WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", carga}}),
            "1 Carregar doca 2");
  lista->Free();
  lista = nullptr;

  // The billing clerk closes it on the truck's weighing with the carrier and truck that came for
  // it, sees what was weighed, and bills it.
  Expede(carga);
  FechaNaPesagem(carga, "LC-0097001", [](Detalhe& d) {
    vcl::UserTypeChars(d.DBEdit2, "2");
    vcl::UserTypeChars(d.DBEdit7, "12");
    vcl::UserClick(d.DBEdit6);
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
  EXPECT_EQ(ordem, (std::vector<std::pair<int, int>>{{97001, 1}, {97002, 2}}));
  EXPECT_EQ(linhas, esperadas);
  Invariantes({carga});
}

}  // namespace
