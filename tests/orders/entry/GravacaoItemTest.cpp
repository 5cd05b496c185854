// The checks an order item passes before it is written, as one table of cases: each case
// types an item into the open order's item list with the item window open, posts it, and
// checks whether it was refused, with what message, and what the item and the order hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/routines/Rotinas.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Exceptions.h"
#include "tests/orders/PedidosFixture.h"

namespace {

using Janela = TF_DigitacaoPedidoDetalhe;

// The product's row of the price table, as the test wants it.
struct TLinhaPreco {
  double liberada = 1;
  double fifo = 0, tabela = 0, liberado = 0, acordo = 0, maximo = 1000, minimo = 0,
         minimoTabela = 0, base = 0, promocao = 0, tabelaBase = 0;
  rtl::Variant produtoBase;
};

// The item typed: a new one, or a change of item `altera`.
struct TItemDigitado {
  int altera = 0;
  double quantidade = 10;
  double unitario = 12.5;
  double campanha = 0;
  const char* modo = "B";
  const char* unidadeFaturamento = "";
};

class GravacaoItem : public PedidosTest {
 public:
  GravacaoItem() {
    Pedido({.chave = 1201});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = 0 WHERE SEQUENCIAL_PEDIDO = 1201");
    Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_LINHA = 7 WHERE SEQUENCIAL_PRODUTO = 1");
    Exec("INSERT INTO ZELTA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE)"
         " VALUES (7, 1)");
    Exec("INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
         " SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 1, 1, 12.5)");
    db().StoredCode().RegisterPipelined(
        "ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO",
        data::PipelinedRoutine{{"VENDA_LIBERADA NUMBER", "PRECO_FIFO NUMBER", "PRECO_TABELA NUMBER", "PRECO_LIBERADO NUMBER",
                                "PRECO_ACORDO NUMBER", "PRECO_MAXIMO NUMBER", "PRECO_MINIMO NUMBER",
                                "PRECO_MINIMO_TABELA NUMBER", "PRECO_BASE NUMBER", "PRECO_PROMOCAO NUMBER",
                                "TABELA_PRECO_BASE NUMBER", "SEQUENCIAL_PRODUTO_BASE NUMBER",
                                "NUMERO_TABELA_BASE VARCHAR2(20)", "PESO_MINIMO_NEGOCIADO NUMBER"},
                               15,
                               [this](data::StoredCall&) {
                                 const TLinhaPreco& p = preco;
                                 return std::vector<std::vector<rtl::Variant>>{
                                     {p.liberada, p.fifo, p.tabela, p.liberado, p.acordo,
                                      p.maximo, p.minimo, p.minimoTabela, p.base, p.promocao,
                                      p.tabelaBase, p.produtoBase, rtl::Variant("20"), 0.0}};
                               }});
    db().StoredCode().Register("ZELTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR",
                               [](data::StoredCall& c) { return c.Arg(2); });
  }

  // An item already in the order.
  void ItemGravado(int chave, double quantidade, double unitario, const char* modo = "B") {
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, EXPEDIDO,"
         " QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE) VALUES"
         " (:I, 1201, 1, :Q, :V, :T, 0, 0, 0, 'P', :M)",
         {{"I", chave}, {"Q", quantidade}, {"V", unitario}, {"T", quantidade * unitario},
          {"M", modo}});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = VALOR_TOTAL + :T WHERE SEQUENCIAL_PEDIDO = 1201",
         {{"T", quantidade * unitario}});
  }

  // Types the item into the order window's item list, the item window open on it, and
  // posts; true when the item passed every check.
  bool Grava(Janela& d, const TItemDigitado& i) {
    data::TQuery* q = d.Q_Item_Pedido;
    if (!janela) {
      janela = new TF_DigitacaoPedidoDetalheProduto(&d);
      F_DigitacaoPedidoDetalheProduto = janela;
    }
    if (i.altera) {
      if (!q->Locate("SEQUENCIAL_ITEM_PEDIDO", i.altera)) {
        ADD_FAILURE() << "item " << i.altera;
        return false;
      }
      janela->Quantidade = q->FieldByName("QUANTIDADE")->AsFloat();
      q->Edit();
    } else {
      janela->Quantidade = 0;
      q->Append();
      q->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(++proximoItem);
      q->FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(1201);
      q->FieldByName("SEQUENCIAL_PRODUTO")->SetAsFloat(1);
      q->FieldByName("CODIGO_PRODUTO")->SetAsString("1001");
      q->FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("P");
    }
    q->FieldByName("MODO_EMBARQUE")->SetAsString(i.modo);
    q->FieldByName("QUANTIDADE")->SetAsFloat(i.quantidade);
    q->FieldByName("VALOR_UNITARIO")->SetAsFloat(i.unitario);
    q->FieldByName("VALOR_TOTAL")->SetAsFloat(Arredonda(2, i.quantidade * i.unitario));
    if (i.campanha) q->FieldByName("ID_CAMPANHA_FIFO")->SetAsFloat(i.campanha);
    q->FieldByName("UNIDADE_MEDIDA_FATURAMENTO")->SetAsString(i.unidadeFaturamento);
    try {
      q->Post();
      return true;
    } catch (const rtl::EAbort&) {
      return false;
    }
  }
  ~GravacaoItem() override {
    if (F_DigitacaoPedidoDetalheProduto == janela) F_DigitacaoPedidoDetalheProduto = nullptr;
  }

  TLinhaPreco preco;
  TF_DigitacaoPedidoDetalheProduto* janela = nullptr;
  int proximoItem = 100;
};

struct CasoGravacao {
  const char* nome;
  std::function<void(GravacaoItem&)> prepara;
  std::vector<TItemDigitado> tentativas;  // typed in turn; all but the last refused
  bool grava;
  const char* mensagem;  // part of the last message shown; "" none
  std::function<void(GravacaoItem&, Janela&)> confere;
};

void PrintTo(const CasoGravacao& c, std::ostream* os) {
  *os << c.nome;
}

class CadeiaGravacao : public GravacaoItem, public ::testing::WithParamInterface<CasoGravacao> {};

TEST_P(CadeiaGravacao, RefusesOrFillsTheItem) {
  const CasoGravacao& c = GetParam();
  if (c.prepara) c.prepara(*this);
  NoDetalhe(1201, [&](Janela& d) {
    for (size_t n = 0; n < c.tentativas.size(); ++n) {
      const bool ultima = n + 1 == c.tentativas.size();
      const bool grava = ultima && c.grava;
      if (!grava) dialogos.Answer(vcl::mrOk);
      EXPECT_EQ(Grava(d, c.tentativas[n]), grava) << "tentativa " << n + 1;
    }
    std::vector<std::string> textos;
    for (const std::string& t : dialogos.Texts())
      if (t != "F_DigitacaoPedidoDetalhe") textos.push_back(t);
    if (*c.mensagem) {
      ASSERT_FALSE(textos.empty());
      EXPECT_NE(textos.back().find(c.mensagem), std::string::npos) << textos.back();
    } else {
      EXPECT_TRUE(textos.empty()) << textos.front();
    }
    if (c.confere) c.confere(*this, d);
    if (d.Q_Item_Pedido->Editing()) d.Q_Item_Pedido->Cancel();
    delete janela;
    janela = nullptr;
    F_DigitacaoPedidoDetalheProduto = nullptr;
  });
}

double Campo(Janela& d, const char* c) {
  return d.Q_Item_Pedido->FieldByName(c)->AsFloat();
}
double TotalPedido(Janela& d) {
  return d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat();
}

const CasoGravacao kCasos[] = {
    {"EleventhItemOverTheLimit",
     [](GravacaoItem& g) {
       g.Exec("UPDATE ZELTA.CONFIG_ZELTA SET LIMITE_ITENS_PEDIDO = 10");
       for (int i = 1; i <= 10; ++i) g.ItemGravado(i, 1, 12.5);
     },
     {{}},
     false,
     "Quantidade de itens maior que a quantidade permitida.",
     nullptr},
    {"TenthItemUnderTheLimitAndAChangeNotCounted",
     [](GravacaoItem& g) {
       g.Exec("UPDATE ZELTA.CONFIG_ZELTA SET LIMITE_ITENS_PEDIDO = 10");
       for (int i = 1; i <= 10; ++i) g.ItemGravado(i, 1, 12.5);
     },
     {{.altera = 3, .quantidade = 2}},
     true,
     "",
     nullptr},
    {"FifoItemBelowItsCampaignPrice",
     [](GravacaoItem& g) { g.preco.fifo = 10; g.preco.minimo = 20; },
     {{.unitario = 9.9999, .campanha = 5}},
     false,
     "Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 10,0000 ) !",
     [](GravacaoItem&, Janela& d) {
       EXPECT_TRUE(d.Q_Item_Pedido->FieldByName("QUANTIDADE")->IsNull());
       EXPECT_TRUE(d.Q_Item_Pedido->FieldByName("VALOR_UNITARIO")->IsNull());
     }},
    {"FifoItemAtItsPriceSkipsTheMinimum",
     [](GravacaoItem& g) { g.preco.fifo = 10; g.preco.minimo = 20; },
     {{.unitario = 10, .campanha = 5}},
     true,
     "",
     [](GravacaoItem&, Janela& d) { EXPECT_DOUBLE_EQ(Campo(d, "VALOR_UNITARIO"), 10); }},
    {"FifoItemBelowByLessThanTheRoundingStepIsRaised",
     [](GravacaoItem& g) { g.preco.fifo = 10.00004; },
     {{.unitario = 10, .campanha = 5}},
     true,
     "",
     [](GravacaoItem&, Janela& d) { EXPECT_DOUBLE_EQ(Campo(d, "VALOR_UNITARIO"), 10.00004); }},
    {"WithoutBaseTableBothSidesRounded",
     [](GravacaoItem& g) {
       g.Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_TABELA_PRECO = 1");
       g.preco.minimo = 12.3457;
       g.preco.minimoTabela = 12.40;
     },
     {{.unitario = 12.34569}},
     true,
     "",
     [](GravacaoItem&, Janela& d) {
       EXPECT_DOUBLE_EQ(Campo(d, "VALOR_UNITARIO_MINIMO"), 12.3457);
       EXPECT_DOUBLE_EQ(Campo(d, "VALOR_UNITARIO_TABELA"), 12.40);
     }},
    {"ARowWithoutMaximumPriceCapsNothing",
     [](GravacaoItem& g) {
       g.Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_TABELA_PRECO = 1");
       g.preco.minimo = 12;
       g.preco.maximo = 0;
     },
     {{.unitario = 14}},
     true,
     "",
     nullptr},
    {"AboveTheMaximumPriceRefused",
     [](GravacaoItem& g) {
       g.Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_TABELA_PRECO = 1");
       g.preco.minimo = 12;
       g.preco.maximo = 13;
     },
     {{.unitario = 14}},
     false,
     "O valor máximo permitido é de R$ 13,0000",
     nullptr},
    {"UnderTableAThePriceIsTruncated",
     [](GravacaoItem& g) {
       g.Exec("UPDATE ZELTA_VEN.PEDIDO SET CONDICAO_DESCONTO_ACRESCER = 1");
       g.preco.acordo = 12.3457;
     },
     {{.unitario = 12.34569}},
     false,
     "Valor unitário não pode ser menor que 12,3457 !",
     nullptr},
    {"BelowTablePriceAllowedSkipsThePriceRules",
     [](GravacaoItem& g) {
       g.Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_TABELA_PRECO = 1");
       g.Exec("UPDATE ZELTA_VEN.PARAMETROS SET ITEM_PEDIDO_ABAIXO_TABELA = 1");
       g.preco.minimo = 12;
       g.preco.maximo = 0.5;
       g.preco.minimoTabela = 12.8;
     },
     {{.unitario = 1}},
     true,
     "",
     [](GravacaoItem&, Janela& d) { EXPECT_DOUBLE_EQ(Campo(d, "VALOR_UNITARIO_TABELA"), 12.8); }},
    {"UnitPriceTruncatedToFourPlaces",
     nullptr,
     {{.unitario = 1.23456}},
     true,
     "",
     [](GravacaoItem& g, Janela& d) {
       EXPECT_DOUBLE_EQ(Campo(d, "VALOR_UNITARIO"), 1.2345);
       EXPECT_DOUBLE_EQ(g.Scalar("SELECT VALOR_UNITARIO FROM ZELTA_VEN.ITEM_PEDIDO"
                                 " WHERE SEQUENCIAL_ITEM_PEDIDO = 101")
                            .AsFloat(),
                        1.2345);
     }},
    {"RaisedQuantityClearsTheShippedFlag",
     [](GravacaoItem& g) {
       g.ItemGravado(1, 10, 12.5, "L");
       g.Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1, QUANTIDADE_EXPEDIDO = 10,"
              " QUANTIDADE_PESO = 10 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
       g.Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE,"
              " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO) VALUES (1, 1, 1, 10)");
     },
     {{.altera = 1, .quantidade = 15, .modo = "L"}},
     true,
     "",
     [](GravacaoItem&, Janela& d) {
       EXPECT_DOUBLE_EQ(Campo(d, "EXPEDIDO_ITEM"), 0);
       EXPECT_DOUBLE_EQ(Campo(d, "QUANTIDADE_EXPEDIDO"), 10);
     }},
    {"UnchangedEditOfAGroupedOrderSkipsTheGroupingChecks",
     [](GravacaoItem& g) {
       g.ItemGravado(1, 10, 12.5);
       g.Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_PEDIDO_PLATAFORMA = '1'");
       g.Exec("INSERT INTO ZELTA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO,"
              " SEQUENCIAL_PEDIDO) VALUES (1, 1201)");
     },
     {{.altera = 1, .quantidade = 10}},
     true,
     "",
     nullptr},
    {"ChangedQuantityOfAGroupedOrderRefused",
     [](GravacaoItem& g) {
       g.ItemGravado(1, 10, 12.5);
       g.Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_PEDIDO_PLATAFORMA = '1'");
       g.Exec("INSERT INTO ZELTA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO,"
              " SEQUENCIAL_PEDIDO) VALUES (1, 1201)");
     },
     {{.altera = 1, .quantidade = 11}},
     false,
     "Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos.",
     nullptr},
    {"RefusedThenRetriedCountsTheItemOnce",
     [](GravacaoItem& g) {
       g.ItemGravado(1, 10, 12.5);  // 125,00
       g.Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_TABELA_PRECO = 1");
       g.preco.minimo = 12;
     },
     // Refused before the total would move, then after it (a billing unit the product does
     // not convert to), then saved.
     {{.quantidade = 10, .unitario = 11},
      {.quantidade = 10, .unitario = 12, .unidadeFaturamento = "CX"},
      {.quantidade = 10, .unitario = 12}},
     true,
     "Unidade de Medida não permitida!",
     [](GravacaoItem&, Janela& d) { EXPECT_DOUBLE_EQ(TotalPedido(d), 245); }},
};

INSTANTIATE_TEST_SUITE_P(Casos, CadeiaGravacao, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// The clerk in the item window: a price under the minimum refused at the save, then the price
// mended, which saves the item as the window goes on to the next; the order counts it once.
TEST_F(GravacaoItem, TheItemWindowsSaveRefusedThenRetriedCountsTheItemOnce) {
  // 125,00, keyed as the items' sequence would key it.
  ItemGravado(static_cast<int>(hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_PEDIDO")), 10, 12.5);
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_TABELA_PRECO = 1");
  preco.minimo = 12;
  double total = 0;
  NoDetalhe(1201, [&](Janela& d) {
    dialogos.Modal("F_DigitacaoPedidoDetalheProduto", [&](vcl::TForm& janela) {
      auto& w = dynamic_cast<TF_DigitacaoPedidoDetalheProduto&>(janela);
      // Typed over, and left with a click on the next field.
      auto digita = [](vcl::TDBEdit* e, const std::string& texto, vcl::TWinControl* proximo) {
        maos::Sobre(e, texto);
        vcl::UserClick(proximo);
      };
      digita(w.Codigo_Produto, "1001", w.DBEdit3);
      digita(w.DBEdit3, "11", w.DBEdit2);
      digita(w.DBEdit2, "10", w.Codigo_Produto);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Valor unitário não pode ser menor que 12,0000 !");
      vcl::UserClick(w.B_Grava);
      EXPECT_EQ(w.ModalResult(), vcl::mrNone);
      // Leaving the mended price saves the complete item and starts the next one.
      digita(w.DBEdit3, "12", w.DBEdit2);
      EXPECT_TRUE(d.Q_Item_Pedido->FieldByName("CODIGO_PRODUTO")->IsNull());
      vcl::UserClick(w.B_Sair);
      if (w.ModalResult() == vcl::mrNone) w.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.B_Adiciona);
    total = d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat();
  });
  EXPECT_DOUBLE_EQ(total, 245);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201")
                .AsInteger(),
            2);
  // The item keeps its value: the load lists add the items' values up.
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT SUM(VALOR_TOTAL) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201")
          .AsFloat(),
      245);
}

}  // namespace
