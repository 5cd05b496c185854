// The order's items on the order detail window: which item buttons a row allows, the refusals
// before a new item, the item window opened once per click, the delete with its references in
// one transaction, the list's columns and formats, and the first item of a complete new header.
#include <algorithm>

#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

using pedidoteste::kHoje;
using pedidoteste::TPedido;
using vcl::DialogKind;
using Janela = TF_DigitacaoPedidoDetalhe;

namespace {

constexpr const char* kJanelaItem = "F_DigitacaoPedidoDetalheProduto";

}  // namespace

class ItensPedido : public PedidosTest {
 protected:
  // The product sells in the order's table, in a line released to the agent.
  ItensPedido() {
    Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_LINHA = 7 WHERE SEQUENCIAL_PRODUTO = 1");
    Exec("INSERT INTO ZELTA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE)"
         " VALUES (7, 1)");
    Exec("INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
         " SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 1, 1, 25.5)");
  }
  void Lote(int id, int item) {
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
         " SEQUENCIAL_PRODUTO, PESO, QUANTIDADE) VALUES (:L, :I, 1, 12.5, 1)",
         {{"L", id}, {"I", item}});
  }
  int JanelasItem() const {
    const auto t = dialogos.Texts();
    return static_cast<int>(std::count(t.begin(), t.end(), std::string(kJanelaItem)));
  }
  struct TBotoes {
    bool adiciona, altera, exclui, grade;
    bool operator==(const TBotoes&) const = default;
  };
  static TBotoes Botoes(Janela& d) {
    return {d.B_Adiciona->Enabled(), d.B_AlteraItem->Enabled(), d.B_Exclui->Enabled(),
            d.grdItens->Enabled()};
  }
};

TEST_F(ItensPedido, TheButtonsFollowTheOrderAndTheCurrentItem) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1");
  Pedido({.chave = 1, .fechado = 1});
  Item(11, 1, 10, 25.5);
  Pedido({.chave = 2});
  Item(21, 2, 10, 25.5);
  Lote(1, 21);
  Item(22, 2, 4, 30);
  NoDetalhe(1, [&](Janela& d) {
    // A closed order: only the alteration, and the list itself is off.
    EXPECT_EQ(Botoes(d), (TBotoes{false, true, false, false}));
    EXPECT_FALSE(d.btnCortarProdutoPedido->Enabled());
  });
  NoDetalhe(2, [&](Janela& d) {
    // The first item is in expedition: altered, never deleted nor cut.
    EXPECT_EQ(Botoes(d), (TBotoes{true, true, false, true}));
    EXPECT_FALSE(d.Exclui1->Enabled());
    d.Q_Item_Pedido->Next();
    EXPECT_EQ(Botoes(d), (TBotoes{true, true, true, true}));
    EXPECT_TRUE(d.Exclui1->Enabled());
    // The cuts are shown where the company cuts, and follow the item like the deletion.
    EXPECT_TRUE(d.btnCortarProdutoPedido->Visible());
    EXPECT_TRUE(d.btnCortarProdutoPedido->Enabled());
    EXPECT_TRUE(d.btnListaCortesProdutos->Enabled());
    EXPECT_TRUE(d.CortarProduto1->Enabled());
    d.Q_Item_Pedido->First();
    EXPECT_FALSE(d.btnCortarProdutoPedido->Enabled());
    EXPECT_FALSE(d.CortarProduto1->Enabled());
    d.Q_Item_Pedido->Next();
    // The agent and client stay as the items were typed for.
    EXPECT_FALSE(d.DBEdit4->Enabled());
    EXPECT_FALSE(d.B_Cliente->Enabled());
  });
}

TEST_F(ItensPedido, TheListShowsItsColumnsWithTheirPlaces) {
  Pedido({.chave = 1});
  Item(11, 1, 25.5, 10);
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', PESO_MEDIO_ESTOQUE = 2.5"
       " WHERE SEQUENCIAL_ITEM_PEDIDO = 11");
  Item(12, 1, 40.2, 12.3456);
  Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 1");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = 750.29 WHERE SEQUENCIAL_PEDIDO = 1");
  NoDetalhe(1, [&](Janela& d) {
    vcl::TcxGridDBTableView& v = *d.viewItens;
    std::vector<std::string> titulos;
    for (int i = 0; i < v.VisibleColumnCount(); ++i) titulos.push_back(v.VisibleColumns(i)->DisplayCaption());
    EXPECT_EQ(titulos, (std::vector<std::string>{"Produto", "Descrição", "Validade", "Quantidade",
                                                 "Peso", "Und", "Unitário", "Total",
                                                 "Qtde Original", "Unidade", "Código",
                                                 "Tabela de Preço"}));
    auto celula = [&](int linha, const char* campo) {
      for (int i = 0; i < v.VisibleColumnCount(); ++i)
        if (v.VisibleColumns(i)->FieldName == campo) return v.CellText(linha, i);
      return std::string("<sem coluna>");
    };
    // 25.5 units of 2.5 kg; 40.2 kg of about one kilo each.
    EXPECT_EQ(celula(0, "QUANTIDADE_ITEM"), "25,5");
    EXPECT_EQ(celula(0, "PESO_ITEM"), "63,750");
    EXPECT_EQ(celula(0, "TIPO_UNIDADE_MEDIDA"), "UN");
    EXPECT_EQ(celula(0, "VALOR_UNITARIO"), "10,0000");
    EXPECT_EQ(celula(0, "VALOR_TOTAL"), "255,00");
    EXPECT_EQ(celula(0, "QUANTIDADE_ORIGINAL"), "25,500");
    EXPECT_EQ(celula(1, "QUANTIDADE_ITEM"), "40");
    EXPECT_EQ(celula(1, "TIPO_UNIDADE_MEDIDA"), "KG");
    EXPECT_EQ(celula(1, "VALOR_UNITARIO"), "12,3456");
    EXPECT_EQ(celula(1, "VALOR_TOTAL"), "496,29");
    EXPECT_EQ(celula(0, "NUMERO_TABELA"), "10");
    EXPECT_EQ(celula(0, "DESCRICAO_TABELA"), "TABELA SUL");
    EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("VALOR_TOTAL_GERAL_PEDIDO")->AsFloat(), 751.29);
    EXPECT_EQ(d.Q_Item_Pedido->FieldByName("NUM_LINHA")->AsInteger(), 0);
    EXPECT_EQ(d.dbPesoPedido->Caption(), "65,700");
    EXPECT_EQ(d.dbTotalPedido->Caption(), "751,29");
    testsupport::Screenshot(d, "itens-pedido");
  });
}

TEST_F(ItensPedido, ABlockedClientGetsNoNewItem) {
  Pedido({.chave = 1});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO_SINTEGRA = 'B' WHERE SEQUENCIAL_PEDIDO = 1");
  NoDetalhe(1, [&](Janela& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Bloqueado na Sefaz");
    vcl::UserClick(d.B_Adiciona);
    EXPECT_EQ(JanelasItem(), 0);
    EXPECT_TRUE(d.Q_Item_Pedido->IsEmpty());
    // The click handler is back for the next try.
    EXPECT_TRUE(static_cast<bool>(d.B_Adiciona->OnClick));
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO").AsInteger(), 0);
}

TEST_F(ItensPedido, OneClickOpensOneItemWindow) {
  Pedido({.chave = 1});
  Item(11, 1, 10, 25.5);
  NoDetalhe(1, [&](Janela& d) {
    // A second click or double click while the window is open starts nothing.
    dialogos.Modal(kJanelaItem, [&](vcl::TForm& f) {
      EXPECT_EQ(F_DigitacaoPedidoDetalheProduto, &f);
      d.viewItens->UserDblClickCell(0, 0);
      vcl::UserClick(d.B_AlteraItem);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar");
      f.SetModalResult(vcl::mrCancel);
    });
    d.viewItens->UserDblClickCell(0, 0);
    EXPECT_EQ(JanelasItem(), 1);
    EXPECT_EQ(F_DigitacaoPedidoDetalheProduto, nullptr);
    dialogos.Modal(kJanelaItem, [&](vcl::TForm& f) {
      vcl::UserClick(d.B_Adiciona);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar");
      f.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.B_Adiciona);
    EXPECT_EQ(JanelasItem(), 2);
    // Left without saving: the list is as the database holds it.
    EXPECT_EQ(d.Q_Item_Pedido->RecordCount(), 1);
    EXPECT_TRUE(static_cast<bool>(d.B_Adiciona->OnClick));
    EXPECT_TRUE(static_cast<bool>(d.B_AlteraItem->OnClick));
  });
}

TEST_F(ItensPedido, DeletingTheLastItemTakesItsReferencesAndFreesTheCondition) {
  Pedido({.chave = 1});
  Item(11, 1, 10, 25.5);
  Item(12, 1, 2, 10);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = 275, DISTRIBUICAO_REDE = 1"
       " WHERE SEQUENCIAL_PEDIDO = 1");
  for (int item : {11, 12}) {
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,"
         " SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA) VALUES (:I, :I, 1)",
         {{"I", item}});
    Exec("INSERT INTO ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE,"
         " SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE, QUANTIDADE) VALUES (:I, :I, 100, 1)",
         {{"I", item}});
  }
  auto restam = [&](const char* tabela) {
    return Scalar(std::string("SELECT COUNT(*) FROM ZELTA_VEN.") + tabela).AsInteger();
  };
  NoDetalhe(1, [&](Janela& d) {
    EXPECT_FALSE(d.DBEditCondicao->Enabled());
    // Refused at the question: nothing goes.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "excluir");
    vcl::UserClick(d.B_Exclui);
    EXPECT_EQ(restam("ITEM_PEDIDO"), 2);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "excluir");
    vcl::UserClick(d.B_Exclui);
    EXPECT_EQ(d.Q_Item_Pedido->RecordCount(), 1);
    EXPECT_FALSE(d.DBEditCondicao->Enabled());
    EXPECT_EQ(Texto("SELECT VALOR_TOTAL FROM ZELTA_VEN.PEDIDO"), "20");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "excluir");
    vcl::UserClick(d.B_Exclui);
    EXPECT_TRUE(d.Q_Item_Pedido->IsEmpty());
    EXPECT_TRUE(d.DBEditCondicao->Enabled());
    // Deleting items leaves the agent and client as they were.
    EXPECT_FALSE(d.DBEdit4->Enabled());
    // An empty list: nothing to delete, no question.
    vcl::UserClick(d.B_Exclui);
    EXPECT_TRUE(d.realiza_consulta);
  });
  EXPECT_EQ(restam("ITEM_PEDIDO"), 0);
  EXPECT_EQ(restam("ITEM_PEDIDO_EXPORTACAO"), 0);
  EXPECT_EQ(restam("PEDIDO_DISTRIBUICAO_REDE"), 0);
  EXPECT_EQ(Texto("SELECT VALOR_TOTAL FROM ZELTA_VEN.PEDIDO"), "0");
}

TEST_F(ItensPedido, ACompleteNewHeaderOpensItsFirstItemOnce) {
  Abre();
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<Janela&>(f);
    data::TDataSet* p = d.MainTable;
    p->FieldByName("CODIGO_CLIENTE")->SetAsInteger(100);
    p->FieldByName("CODIGO_REPRESENTANTE")->SetAsInteger(1);
    p->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(200);
    p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(1);
    p->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->SetAsInteger(28);
    p->FieldByName("ID_ESPECIE_COBRANCA")->SetAsInteger(1);
    p->FieldByName("NUMERO_TABELA")->SetAsInteger(10);
    vcl::UserClick(d.CheckBox1);
    vcl::UserTypeChars(d.AdrockDBDateTimeEdit1, rtl::FormatDateTime("ddmmyyyy", kHoje + 2));
    // Every header field was accepted on its way here.
    d.Agente_OK = d.Cliente_OK = d.Categoria_OK = d.TabelaPreco_OK = true;
    d.CondicaoPagamento_OK = d.EspeciePagamento_OK = true;
    dialogos.Modal(kJanelaItem, [&](vcl::TForm& item) {
      // The header was saved before its first item.
      EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO").AsInteger(), 1);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar");
      item.SetModalResult(vcl::mrCancel);
    });
    vcl::UserKey(d.AdrockDBDateTimeEdit1, vcl::VK_TAB);  // leaving the date
    EXPECT_EQ(JanelasItem(), 1);
    // The condition's exit reaching the same point opens nothing more.
    d.AbreItensCabecalhoCompleto();
    vcl::UserKey(d.AdrockDBDateTimeEdit1, vcl::VK_TAB);
    EXPECT_EQ(JanelasItem(), 1);
    d.Cancela();
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Novo);
  EXPECT_EQ(JanelasItem(), 1);
}

TEST_F(ItensPedido, ANewItemTakesItsDefaultsAndASavedOneWarnsOfTheCut) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_J'");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1");
  Pedido({.chave = 1});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1 WHERE SEQUENCIAL_PEDIDO = 1");
  Item(11, 1, 10, 25.5, 0, "L");
  data::TQuery estoque(&db());
  estoque.SetSQLText("SELECT 12 DISPONIVEL_PESO, 3 DISPONIVEL_CAIXA FROM DUAL");
  estoque.Open();
  const std::string aviso = "Estoque disponível insuficiente";
  NoDetalhe(1, [&](Janela& d) {
    data::TQuery& q = *d.Q_Item_Pedido;
    dialogos.Modal(kJanelaItem, [&](vcl::TForm& f) {
      EXPECT_EQ(q.State(), data::dsInsert);
      EXPECT_GT(q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsInteger(), 0);
      EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 1);
      EXPECT_EQ(q.FieldByName("TIPO_UNIDADE_MEDIDA")->AsString(), "U");
      EXPECT_EQ(q.FieldByName("MODO_EMBARQUE")->AsString(), "L");
      EXPECT_EQ(q.FieldByName("PERMITE_CARREGAR_PRODUCAO_DIA")->AsInteger(), 1);
      EXPECT_EQ(q.FieldByName("DESCONTO")->AsFloat(), 0);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar");
      f.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.B_Adiciona);
    // Altered from 10 to 15 kg with 12 available: the 10 it held count as its own.
    dialogos.Modal(kJanelaItem, [&](vcl::TForm& f) {
      auto& item = dynamic_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
      item.Q_Estoque_venda = &estoque;
      EXPECT_TRUE(d.modifica_item);
      q.FieldByName("QUANTIDADE")->SetAsFloat(15);
      q.Post();
      const std::vector<std::string> vistos = dialogos.Texts();
      EXPECT_EQ(std::count_if(vistos.begin(), vistos.end(),
                              [&](const std::string& t) { return t.find(aviso) != std::string::npos; }),
                0);
      // Above what it held and what is there: the rest goes to the cuts, the save goes on.
      q.Edit();
      q.FieldByName("QUANTIDADE")->SetAsFloat(40);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, aviso);
      q.Post();
      item.Q_Estoque_venda = nullptr;
      f.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.B_AlteraItem);
  });
  EXPECT_EQ(Texto("SELECT QUANTIDADE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 11"),
            "40");
  // The chain order's item got its distribution row, once.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE"
                   " WHERE SEQUENCIAL_ITEM_PEDIDO = 11")
                .AsInteger(),
            1);
}

// "Peso Bruto" under the list adds what the list's weight column adds: a unit item of a product
// sold without a box quantity weighs its units' net weight, not nothing.
TEST_F(ItensPedido, TheOrdersGrossWeightCountsUnitItemsOfAProductWithoutBoxes) {
  Exec(
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
      " PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_LINHA) VALUES (2, '1002',"
      " 'LINGUIÇA TOSCANA PCT', 1.5, 'UN', 7)");
  Pedido({.chave = 1});
  Item(11, 1, 25, 10);
  Item(12, 1, 2, 8);
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 2, TIPO_UNIDADE_MEDIDA = 'U'"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = 12");
  NoDetalhe(1, [&](Janela& d) {
    EXPECT_EQ(d.dbPesoPedido->Caption(), "28,000");
    EXPECT_EQ(d.viewItens->FooterSummaryValue(0).AsFloat(), 28);
  });
}
