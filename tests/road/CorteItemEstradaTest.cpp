// A cut on the way to the invoice: the sales clerk cuts part of an open order's item that the
// cold store cannot serve, with a justification, and closes the day's orders; the load is built
// from the order list, weighed and billed. The invoice carries only what was left and weighed,
// the cut stays pending on the item, and the money invariants hold.
#include <gtest/gtest.h>

#include <string>

#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "frame/Modulo.h"
#include "orders/entry/PesquisaPedido.h"
#include "orders/entry/U_Adiciona_Pedido_Romaneio.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoCorteProduto.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/MenuHost.h"

namespace {

using vcl::DialogKind;

struct Encomenda {
  int numero;
  const char* cliente;  // "MIN" or "MAX" of the demo's clients
  const char* produto;
  double quilos, preco;
  double cortado;  // what the clerk cuts
  double pesado;   // what the expedition weighed of the rest
  int caixas;
};
constexpr Encomenda kEncomendas[] = {
    {97011, "MIN", "1002", 200, 54.90, 50, 150.6, 8},
    {97012, "MAX", "1001", 40, 71.50, 0, 40.4, 2},
};

class CorteNaEstrada : public Estrada {
 protected:
  CorteNaEstrada() {
    IniciaModulo();
    SincronizaModulo(db().Handle());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R',"
         " CORTE_AUTOMATICO_PEDIDO = 1 WHERE CODIGO_EMPRESA = 1");
    // The day's orders as typed this morning, still open.
    for (const Encomenda& e : kEncomendas) {
      const std::int64_t p = hostdb::NextVal(db(), "ZELTA_VEN.SQ_PEDIDO");
      Exec(std::string("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
                       " NUMERO_PEDIDO, DATA_EMISSAO, DATA_CRIACAO, CODIGO_CLIENTE, SITUACAO,"
                       " FECHADO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_MODALIDADE_FRETE,"
                       " ID_ESPECIE_COBRANCA, USUARIO_DIGITACAO, VALOR_TOTAL) VALUES (:P, 1, :N,"
                       " :D, :D, (SELECT ") +
               e.cliente +
               "(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE), 'A', 0, 2, 1, 1, 'MSILVA', :T)",
           {{"P", p}, {"N", e.numero}, {"D", hoje + 7.0 / 24}, {"T", e.quilos * e.preco}});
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
  ~CorteNaEstrada() override {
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
  static int Linha(data::TDataSet& d, int numero) {
    int linha = 0;
    for (d.First(); !d.Eof(); d.Next(), ++linha)
      if (d.FieldByName("NUMERO_PEDIDO")->AsInteger() == numero) return linha;
    return -1;
  }
  double Pedido(int numero, const std::string& coluna) {
    return Scalar("SELECT " + coluna +
                      " FROM ZELTA_VEN.PEDIDO P WHERE P.NUMERO_PEDIDO = :N"
                      " AND P.CODIGO_EMPRESA = 1",
                  {{"N", numero}})
        .AsFloat();
  }
  double Item(int numero, const std::string& coluna) {
    return Scalar("SELECT " + coluna + " FROM ZELTA_VEN.ITEM_PEDIDO I JOIN ZELTA_VEN.PEDIDO P"
                  " ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO WHERE P.NUMERO_PEDIDO = :N"
                  " AND P.CODIGO_EMPRESA = 1",
                  {{"N", numero}})
        .AsFloat();
  }

  TF_DigitacaoPedido* lista = nullptr;
};

TEST_F(CorteNaEstrada, ACutItemIsBilledAtWhatIsLeftAndTheCutStaysPending) {
  ListaPedidos();
  ASSERT_TRUE(erros.empty()) << erros.front();
  // The sales clerk cuts 50 kg of the first order's item.
  data::TDataSet& pedidos = *lista->MainTable;
  ASSERT_GE(Linha(pedidos, kEncomendas[0].numero), 0);
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    ASSERT_TRUE(d.btnCortarProdutoPedido->Visible());
    ASSERT_TRUE(d.btnCortarProdutoPedido->Enabled());
    dialogos.Modal("F_DigitacaoPedidoCorteProduto", [&](vcl::TForm& janela) {
      auto& c = dynamic_cast<TF_DigitacaoPedidoCorteProduto&>(janela);
      c.nedtQtdeCortar->UserType(rtl::FloatToStr(kEncomendas[0].cortado));
      c.mmJustificativa->UserType("FALTA NA CÂMARA 3");
      vcl::UserClick(c.btnCortarProduto);
    });
    vcl::UserClick(d.btnCortarProdutoPedido);
    EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("QUANTIDADE")->AsFloat(),
                     kEncomendas[0].quilos - kEncomendas[0].cortado);
    // The order's total drops with the item's, in the window and stored: 150 kg at 54,90.
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 8235);
    vcl::UserClick(d.B_Sair);  // left without saving
  });
  vcl::UserClick(lista->B_Altera);
  ASSERT_TRUE(erros.empty()) << erros.front();
  lista->Free();
  lista = nullptr;
  // The clerk closes the day's orders.
  for (const Encomenda& e : kEncomendas)
    Exec("UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 1 WHERE NUMERO_PEDIDO = :N AND CODIGO_EMPRESA = 1",
         {{"N", e.numero}});

  // "&Gerar Romaneio" from the list: both orders into a new load, sent to expedition.
  ListaPedidos();
  dialogos.Modal("F_AdicionaPedidoRomaneio", [this](vcl::TForm& f) {
    auto& j = static_cast<TF_AdicionaPedidoRomaneio&>(f);
    for (const Encomenda& e : kEncomendas) {
      const int linha = Linha(*j.DBGrid1->DataSource()->DataSet(), e.numero);
      j.DBGrid1->DataSource()->DataSet()->First();
      ASSERT_GE(linha, 0) << e.numero;
      j.DBGrid1->UserClickCell(linha, 0, vcl::ssCtrl);
    }
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja gerar um novo romaneio?");
    vcl::UserClick(j.b_Adiciona);
    FechaConsultaSefaz();
    vcl::UserClick(j.b_enviar);
    vcl::UserClick(j.B_Sair);
  });
  vcl::UserClick(lista->B_Carregamento);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const rtl::Variant r = Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO"
                                " WHERE NUMERO_PEDIDO = :N AND CODIGO_EMPRESA = 1",
                                {{"N", kEncomendas[0].numero}});
  ASSERT_FALSE(r.IsNull());
  const std::int64_t carga = r.AsInteger();

  // The expedition weighs what is left of each item; billing closes the load and bills it.
  for (const Encomenda& e : kEncomendas)
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :C, QUANTIDADE_PESO = :P,"
         " QUANTIDADE_PESO_BRUTO = :P, EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = (SELECT"
         " SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :N AND"
         " SEQUENCIAL_ROMANEIO = :R)",
         {{"C", e.caixas}, {"P", e.pesado}, {"N", e.numero}, {"R", carga}});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO = :R", {{"R", carga}});
  FechaNaPesagem(carga, "LC-0097011", [](TF_Faturamento_Detalhe_Romaneio& d) {
    vcl::UserTypeChars(d.DBEdit2, "2");
    vcl::UserTypeChars(d.DBEdit7, "12");
    vcl::UserClick(d.DBEdit6);
  });
  ASSERT_TRUE(erros.empty()) << erros.front();
  Fatura(carga);
  ASSERT_TRUE(erros.empty()) << erros.front();

  // The cut order's invoice carries what was weighed of the 150 kg left.
  EXPECT_DOUBLE_EQ(Scalar("SELECT SUM(I.QUANTIDADE) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
                          " JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA ="
                          " I.SEQUENCIAL_NOTA_SAIDA JOIN ZELTA_VEN.PEDIDO P"
                          " ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO WHERE P.NUMERO_PEDIDO = :N"
                          " AND N.SEQUENCIAL_ROMANEIO = :R",
                          {{"N", kEncomendas[0].numero}, {"R", carga}})
                       .AsFloat(),
                   kEncomendas[0].pesado);
  EXPECT_DOUBLE_EQ(Item(kEncomendas[0].numero, "QUANTIDADE"), 150);
  EXPECT_DOUBLE_EQ(Item(kEncomendas[0].numero, "QUANTIDADE_CORTE"), 50);
  EXPECT_DOUBLE_EQ(Item(kEncomendas[0].numero, "NVL(QUANTIDADE_RESGATADA, 0)"), 0);
  // Each order's total stayed the sum of its items through the cut and the load.
  for (const Encomenda& e : kEncomendas) {
    SCOPED_TRACE(e.numero);
    EXPECT_DOUBLE_EQ(Pedido(e.numero, "VALOR_TOTAL"),
                     Pedido(e.numero,
                            "(SELECT SUM(I.VALOR_TOTAL) FROM ZELTA_VEN.ITEM_PEDIDO I"
                            " WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"));
  }
  EXPECT_DOUBLE_EQ(Pedido(kEncomendas[0].numero, "VALOR_TOTAL"), 8235);
  Invariantes({carga});
}

}  // namespace
