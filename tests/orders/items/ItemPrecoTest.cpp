// Pricing of an order item: the price a table gives, totals, average units, the commission
// right and the checks of a table chosen for one item.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "orders/items/ItemPreco.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Exceptions.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using itempreco::TPrecosTabela;

TEST(ItemPreco, PrecoPelaPrioridadeDaTabela) {
  struct Caso {
    const char* nome;
    TPrecosTabela precos;  // minimo, tabela, liberado, promocao, acordo
    double preco;
    const char* rotulo;
  };
  const Caso casos[] = {
      {"liberado vence", {0, 13, 12, 10, 11}, 12,
       "(*Preço Liberado*) - Valor Tabela: 13,0000"},
      {"acordo sem liberado", {0, 13, 0, 10, 11}, 11,
       "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 13,0000"},
      {"promocional", {0, 13, 0, 10, 0}, 10, "(*Preço Promocional*) - Valor Tabela: 13,0000"},
      {"mínimo sozinho", {12.5, 0, 0, 0, 0}, 12.5, ""},
      {"mínimo sobre a tabela", {12.5, 13, 0, 0, 0}, 12.5, ""},
      {"só a tabela", {0, 13, 0, 0, 0}, 13, ""},
      {"sem linha", {}, 0, ""},
      {"quatro casas, metade ao par", {0, 1.23456, 0, 0, 0}, 1.2346, ""},
      {"mil na etiqueta", {1234.5, 0, 1300, 0, 0}, 1300,
       "(*Preço Liberado*) - Valor Tabela: 1.234,5000"},
  };
  for (const Caso& c : casos) {
    const itempreco::TPrecoItem r = itempreco::EscolhePreco(c.precos);
    EXPECT_DOUBLE_EQ(r.preco, c.preco) << c.nome;
    EXPECT_EQ(r.rotulo, c.rotulo) << c.nome;
  }
}

TEST(ItemPreco, TotalDoItem) {
  // 3 units priced per kilo at 10.00, 2.5 kg each.
  EXPECT_DOUBLE_EQ(itempreco::TotalItem(10, 3, 0, "U", "KG", 2.5, false), 75.0);
  EXPECT_DOUBLE_EQ(itempreco::TotalItem(10, 3, 10, "U", "KG", 2.5, false), 67.5);
  // Weighed item: the weight is the quantity, the unit weight is not applied again.
  EXPECT_DOUBLE_EQ(itempreco::TotalItem(10, 3, 0, "P", "KG", 2.5, false), 30.0);
  // Counted item priced per unit.
  EXPECT_DOUBLE_EQ(itempreco::TotalItem(10, 3, 0, "U", "UN", 2.5, false), 30.0);
  // Two places, ties to even; kept whole for a foreign-currency table of country 5860.
  EXPECT_DOUBLE_EQ(itempreco::TotalItem(1.2345, 3, 0, "P", "KG", 0, false), 3.70);
  EXPECT_DOUBLE_EQ(itempreco::TotalItem(1.2345, 3, 0, "P", "KG", 0, true), 3.7035);
  EXPECT_DOUBLE_EQ(itempreco::TotalItem(0.125, 1, 0, "P", "KG", 0, false), 0.12);
}

TEST(ItemPreco, UnidadesMedias) {
  EXPECT_EQ(itempreco::MediaUnidades(10, 3), 3);
  EXPECT_EQ(itempreco::MediaUnidades(10, 4), 3);  // 2.5 goes up
  EXPECT_EQ(itempreco::MediaUnidades(1, 3), 1);   // never below one
  EXPECT_EQ(itempreco::MediaUnidades(10, 0), 0);  // no weight
  EXPECT_EQ(itempreco::MediaUnidades(0, 3), 0);
}

TEST(ItemPreco, DireitoDeMudarComissao) {
  const std::string reduzir = "Usuário não possui permissão para reduzir o percentual de comissão!";
  const std::string aumentar =
      "Usuário não possui permissão para aumentar o percentual de comissão!";
  struct Caso {
    int visualiza;
    rtl::Variant modo;
    double nova, antiga;
    std::string recusa;
  };
  const Caso casos[] = {
      {0, rtl::Variant(0LL), 1, 5, ""},         {0, rtl::Variant(1LL), 9, 5, ""},
      {1, rtl::Variant(0LL), 4, 5, reduzir},    {1, rtl::Variant(0LL), 6, 5, ""},
      {1, rtl::Variant(0LL), 5, 5, ""},         {1, rtl::Variant(1LL), 6, 5, aumentar},
      {1, rtl::Variant(1LL), 4, 5, ""},         {1, rtl::Variant(2LL), 0, 5, ""},
      {1, rtl::Variant(), 0, 5, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(itempreco::RecusaComissao(c.visualiza, c.modo, c.nova, c.antiga), c.recusa)
        << c.visualiza << " " << c.nova << " " << c.antiga;
}

class ItemPrecoBancoTest : public PedidosTest {
 public:
  ItemPrecoBancoTest() {
    // Table 10 (key 1, fixture) of the representative; table 20 of company 2 under the same
    // number as company 1's key 3.
    Exec("INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
         " TIPO_PRECO, CODIGO_EMPRESA) VALUES (2, 'TABELA NORTE', 20, 'UN', 2)");
    Exec("INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
         " CODIGO_REPRESENTANTE) VALUES (2, 1)");
    Exec("INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
         " TIPO_PRECO, CODIGO_EMPRESA) VALUES (3, 'TABELA CONDIÇÃO', 30, 'CA', 1)");
    Exec("INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
         " CODIGO_REPRESENTANTE) VALUES (3, 1)");
    Exec("INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
         " SEQUENCIAL_PRODUTO, PRECO, PRECO_LIBERADO, PRECO_PROMOCAO, PRECO_ACORDO,"
         " PRECO_MAXIMO, COMISSAO, FATOR_QUANTIDADE) VALUES (1, 1, 1, 13, 12, 10, 11, 20, 2.5,"
         " 2)");
  }
  std::string Recusa(int numero, int condicao = 1, bool porEmpresa = false, int cliente = 100) {
    itempreco::TTabelaItem t;
    t.numeroTabela = rtl::Variant(static_cast<std::int64_t>(numero));
    t.condicao = rtl::Variant(static_cast<std::int64_t>(condicao));
    t.representante = rtl::Variant(1LL);
    t.cliente = rtl::Variant(static_cast<std::int64_t>(cliente));
    t.empresa = rtl::Variant(1LL);
    t.porEmpresa = porEmpresa;
    return itempreco::RecusaTabelaItem(db(), t);
  }
};

TEST_F(ItemPrecoBancoTest, TabelaDoItemRecusada) {
  EXPECT_EQ(Recusa(10), "");
  // A table priced by condition that does not list the order's condition.
  EXPECT_EQ(Recusa(30),
            "Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela "
            "de preço informada neste Item !");
  Exec("INSERT INTO ZELTA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO,"
       " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (3, 1)");
  EXPECT_EQ(Recusa(30), "");
  // Blocked by its latest occurrence; released again later.
  Exec("INSERT INTO ZELTA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO,"
       " SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) VALUES (1, 3, :D, 'B')",
       {{"D", pedidoteste::kHoje - 2}});
  EXPECT_EQ(Recusa(30), "Não é possível realizar esta operação com uma Tabela Bloqueada!");
  Exec("INSERT INTO ZELTA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO,"
       " SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) VALUES (2, 3, :D, 'A')",
       {{"D", pedidoteste::kHoje - 1}});
  EXPECT_EQ(Recusa(30), "");
  // A client with tables of its own takes only those.
  const std::string alheia = "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!";
  Exec("INSERT INTO ZELTA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO)"
       " VALUES (100, 3)");
  EXPECT_EQ(Recusa(10), alheia);
  EXPECT_EQ(Recusa(30), "");
  EXPECT_EQ(Recusa(99), "Esta Condição de Pagamento informada no Pedido não está cadastrada "
                        "para a tabela de preço informada neste Item !");
}

TEST_F(ItemPrecoBancoTest, TabelaDeOutraEmpresaSoSemTabelasPorEmpresa) {
  EXPECT_EQ(Recusa(20, 1, false), "");
  EXPECT_EQ(Recusa(20, 1, true),
            "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
  // Company 1's own table of that number counts either way.
  Exec("INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,"
       " TIPO_PRECO, CODIGO_EMPRESA) VALUES (4, 'TABELA NORTE SUL', 20, 'UN', 1)");
  Exec("INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
       " CODIGO_REPRESENTANTE) VALUES (4, 1)");
  EXPECT_EQ(Recusa(20, 1, true), "");
}

TEST_F(ItemPrecoBancoTest, TipoDaTabelaPermiteAlterarPreco) {
  EXPECT_TRUE(itempreco::PermiteAlterarPreco(db(), rtl::Variant(1LL)));   // no type
  EXPECT_TRUE(itempreco::PermiteAlterarPreco(db(), rtl::Variant(77LL)));  // no table
  Exec("INSERT INTO ZELTA_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO, PERMITIR_ALTERAR_PRECO)"
       " VALUES (1, 'FECHADA', 0)");
  Exec("UPDATE ZELTA_VEN.TABELA_PRECO SET ID_TIPO_TABELA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1");
  EXPECT_FALSE(itempreco::PermiteAlterarPreco(db(), rtl::Variant(1LL)));
}

TEST_F(ItemPrecoBancoTest, FuncoesDoBancoDePrecos) {
  data::StoredCodeRegistry& reg = db().StoredCode();
  const data::PipelinedRoutine* ppl =
      reg.FindPipelined("ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO");
  ASSERT_NE(ppl, nullptr);
  EXPECT_EQ(ppl->argCount, 15);
  auto linhas = [&](int tabela, int produto, int campanha = 0) {
    std::vector<data::StoredArg> args(15);
    args[0].Value = rtl::Variant(static_cast<std::int64_t>(tabela));
    args[1].Value = rtl::Variant(static_cast<std::int64_t>(produto));
    args[4].Value = rtl::Variant(1LL);
    args[14].Value = rtl::Variant(static_cast<std::int64_t>(campanha));
    data::StoredCall c(db(), "ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO", args);
    return ppl->rows(c);
  };
  auto coluna = [&](const std::vector<rtl::Variant>& linha, const std::string& nome) {
    for (size_t i = 0; i < ppl->columns.size(); ++i)
      if (ppl->columns[i].substr(0, ppl->columns[i].find(' ')) == nome) return linha[i];
    ADD_FAILURE() << nome;
    return rtl::Variant();
  };
  const auto r = linhas(1, 1);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(coluna(r[0], "VENDA_LIBERADA").AsInteger(), 1);
  EXPECT_DOUBLE_EQ(coluna(r[0], "PRECO_TABELA").AsFloat(), 13);
  EXPECT_DOUBLE_EQ(coluna(r[0], "PRECO_MINIMO").AsFloat(), 13);  // no own minimum
  EXPECT_DOUBLE_EQ(coluna(r[0], "PRECO_LIBERADO").AsFloat(), 12);
  EXPECT_DOUBLE_EQ(coluna(r[0], "PRECO_ACORDO").AsFloat(), 11);
  EXPECT_DOUBLE_EQ(coluna(r[0], "PRECO_MAXIMO").AsFloat(), 20);
  EXPECT_DOUBLE_EQ(coluna(r[0], "TABELA_PRECO_BASE").AsFloat(), 0);
  EXPECT_DOUBLE_EQ(coluna(r[0], "PRECO_FIFO").AsFloat(), 0);
  EXPECT_TRUE(linhas(2, 1).empty());
  // An item of a FIFO campaign: the campaign's price of the product; another campaign has none.
  Exec("INSERT INTO ZELTA_VEN.CAMPANHA_FIFO_ITEM (ID_CAMPANHA_FIFO, SEQUENCIAL_PRODUTO, PRECO)"
       " VALUES (7, 1, 11.5)");
  EXPECT_DOUBLE_EQ(coluna(linhas(1, 1, 7)[0], "PRECO_FIFO").AsFloat(), 11.5);
  EXPECT_DOUBLE_EQ(coluna(linhas(1, 1, 8)[0], "PRECO_FIFO").AsFloat(), 0);
  Exec("DELETE FROM ZELTA_VEN.CAMPANHA_FIFO_ITEM WHERE ID_CAMPANHA_FIFO = 7");
  // The returns' value of the table reads the same row.
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT ZELTA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(1, 1, 0, 1, 100, 1)"
             " FROM DUAL")
          .AsFloat(),
      13);
  // Commission the table proposes, by the order's table when the item has none; quantity factor.
  Pedido({.chave = 500});
  EXPECT_DOUBLE_EQ(Scalar("SELECT ZELTA_VEN.PKG_PEDIDO.COMISSAO(500, 1, 1) FROM DUAL").AsFloat(),
                   2.5);
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT ZELTA_VEN.PKG_PEDIDO.COMISSAO(500, 1, NULL) FROM DUAL").AsFloat(), 2.5);
  EXPECT_TRUE(Scalar("SELECT ZELTA_VEN.PKG_PEDIDO.COMISSAO(500, 1, 2) FROM DUAL").IsNull());
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT ZELTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(1, 1, 7.5) FROM DUAL").AsFloat(),
      15);
  // Average weight of the company's reserved stock of the product; none without stock.
  EXPECT_TRUE(
      Scalar("SELECT ZELTA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO(1, 1, SYSDATE, 1) FROM DUAL").IsNull());
  Item(501, 500, 10, 13);
  Exec("INSERT INTO ZELTA_VEN.ESTOQUE_RESERVADO (ID_ESTOQUE_RESERVADO, SEQUENCIAL_ITEM_PEDIDO,"
       " QUANTIDADE, PESO) VALUES (1, 501, 4, 10)");
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT ZELTA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO(1, 1, SYSDATE, 1) FROM DUAL").AsFloat(),
      2.5);
}

// A saved release prices the item on its day, or through the end of its period, and never
// outside it.
TEST_F(ItemPrecoBancoTest, LiberacaoValeNoDiaOuNoPeriodo) {
  const data::PipelinedRoutine* ppl =
      db().StoredCode().FindPipelined("ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO");
  ASSERT_NE(ppl, nullptr);
  size_t liberado = 0;
  while (ppl->columns[liberado].rfind("PRECO_LIBERADO ", 0) != 0) ++liberado;
  const double hoje = 46097;  // 16/03/2026
  struct Caso {
    const char* nome;
    double inicio;  // days after today
    rtl::Variant fim;
    double esperado;  // the row's own released price without a release: 12
  } casos[] = {
      {"no dia", 0, rtl::Variant(), 9.5},
      {"amanhã", 1, rtl::Variant(), 12},
      {"ontem", -1, rtl::Variant(), 12},
      {"período de ontem a amanhã", -1, rtl::Variant(hoje + 1), 9.5},
      {"período que acabou ontem", -3, rtl::Variant(hoje - 1), 12},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_VEN.LIBERACAO_PRECO");
    Exec("INSERT INTO ZELTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA,"
         " CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO,"
         " DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL, PRECO_LIBERADO)"
         " VALUES (1, 1, 10, 20, 1, 1, :I, :F, 9.5)",
         {{"I", rtl::Variant(hoje + c.inicio)}, {"F", c.fim}});
    std::vector<data::StoredArg> args(15);
    args[0].Value = rtl::Variant(1LL);
    args[1].Value = rtl::Variant(1LL);
    args[2].Value = rtl::Variant(1LL);
    args[3].Value = rtl::Variant(10LL);
    args[4].Value = rtl::Variant(1LL);
    args[5].Value = rtl::Variant(hoje + 0.5);
    args[8].Value = rtl::Variant(20LL);
    data::StoredCall call(db(), "ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO", args);
    const auto linhas = ppl->rows(call);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_DOUBLE_EQ(linhas[0][liberado].AsFloat(), c.esperado);
  }
}

// The item window over order 600's items, its item query carrying the columns the price side
// reads; `f` works on item `item` (0: a new item).
class JanelaPrecoTest : public ItemPrecoBancoTest {
 public:
  JanelaPrecoTest() {
    Pedido({.chave = 600});
    Exec("UPDATE ZELTA_VEN.PRODUTO SET PESO_LIQUIDO = 2.5, CODIGO_MATERIAL = 7 WHERE"
         " SEQUENCIAL_PRODUTO = 1");
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,"
         " CODIGO_UNIDADE_MEDIDA, COMISSAO, SEQUENCIAL_TABELA_PRECO) VALUES (601, 600, 1, 3, 10,"
         " 'U', 'KG', 3, 1)");
  }
  // The order's item rows with the product's code and name, as the item window reads them.
  static void AbreItens(TF_DigitacaoPedidoDetalhe& d) {
    data::TQuery* q = d.Q_Item_Pedido;
    q->Close();
    q->BeforeOpen = nullptr;
    q->SetSQLText(
        "SELECT IT.*, PR.CODIGO_PRODUTO, PR.DESCRICAO NOME,"
        " CAST(NULL AS VARCHAR2(20)) CODIGO_PRODUTO_FATURAMENTO,"
        " CAST(NULL AS VARCHAR2(120)) NOME_PRODUTO_FATURAMENTO,"
        " CAST(NULL AS VARCHAR2(60)) DESC_UNIDADE_MEDIDA_FAT"
        " FROM ZELTA_VEN.ITEM_PEDIDO IT JOIN ZELTA_VEN.PRODUTO PR"
        " ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO"
        " WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO");
    q->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(rtl::Variant(600));
    q->Open();
  }
  void NaJanela(const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& f) {
    NoDetalhe(600, [&](TF_DigitacaoPedidoDetalhe& d) {
      AbreItens(d);
      auto* w = new TF_DigitacaoPedidoDetalheProduto(&d);
      d.Q_Item_Pedido->Edit();
      f(*w);
      d.Q_Item_Pedido->Cancel();
      delete w;
    });
  }
  // The same item window shown for the alteration, as the order window shows it; the clerk
  // leaves it when `f` has not.
  void NaJanelaMostrada(const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& f) {
    NoDetalhe(600, [&](TF_DigitacaoPedidoDetalhe& d) {
      AbreItens(d);
      NaJanelaDoItem(d, f);
    });
  }
  static double Campo(TF_DigitacaoPedidoDetalheProduto& w, const char* c) {
    return w.Item()->FieldByName(c)->AsFloat();
  }
};

TEST_F(JanelaPrecoTest, TotalEPesoMedio) {
  NaJanela([&](TF_DigitacaoPedidoDetalheProduto& w) {
    // 3 units priced per kilo at 10.00, 2.5 kg each.
    w.Valor_Total();
    EXPECT_DOUBLE_EQ(Campo(w, "VALOR_TOTAL"), 75.0);
    EXPECT_EQ(w.lbDescMedia->Caption(), "Peso Médio :");
    EXPECT_EQ(w.lbMedia->Caption(), "2,500");
    w.Item()->FieldByName("DESCONTO")->SetAsFloat(10);
    w.Valor_Total();
    EXPECT_DOUBLE_EQ(Campo(w, "VALOR_TOTAL"), 67.5);
    // Weighed: 10 kg of 4 kg units is 3 units (2.5 goes up).
    Exec("UPDATE ZELTA_VEN.PRODUTO SET PESO_LIQUIDO = 4 WHERE SEQUENCIAL_PRODUTO = 1");
    w.Item()->FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("P");
    w.Item()->FieldByName("QUANTIDADE")->SetAsFloat(10);
    w.CalculaPesoMedio();
    EXPECT_EQ(w.lbDescMedia->Caption(), "Unidade Média :");
    EXPECT_EQ(w.lbMedia->Caption(), "3");
    EXPECT_EQ(w.MediaQuantidade, 3);
    // An expedited item shows its own average.
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 12, QUANTIDADE_EXPEDIDO = 5"
         " WHERE SEQUENCIAL_ITEM_PEDIDO = 601");
    w.Item()->FieldByName("EXPEDIDO_ITEM")->SetAsInteger(1);
    w.Item()->FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
    w.CalculaPesoMedio();
    EXPECT_EQ(w.lbMedia->Caption(), "2,400");
    EXPECT_DOUBLE_EQ(w.xPeso, 2.4);
  });
}

TEST_F(JanelaPrecoTest, ComissaoDoItemEmEdicaoEDireitos) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET ALTERA_COMISSAO_ITEM_PEDIDO = 1");
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_VISUALIZAR_COMISSAO = 1,"
       " MODO_ALTERACAO_COMISSAO = 0 WHERE USERNAME = 'MSILVA'");
  NaJanela([&](TF_DigitacaoPedidoDetalheProduto& w) {
    // Shown for alteration: the edit appears and the proposed commission is the baseline.
    w.MostraComissao();
    EXPECT_TRUE(w.DBEdit1->Visible());
    EXPECT_DOUBLE_EQ(w.OldComissao, 2.5);
    w.OldComissao = 0;
    // The product entry keeps the item's commission and moves only the baseline.
    EXPECT_TRUE(w.ComissaoEntradaProduto());
    EXPECT_DOUBLE_EQ(Campo(w, "COMISSAO"), 3);
    EXPECT_DOUBLE_EQ(w.OldComissao, 2.5);
    // Mode 0 may not reduce below the baseline.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Usuário não possui permissão para reduzir o percentual de comissão!");
    EXPECT_FALSE(w.ValidaPermissaoUsuario(2));
    EXPECT_TRUE(w.ValidaPermissaoUsuario(2.5));
    EXPECT_TRUE(w.ValidaPermissaoUsuario(4));
    // An item without commission takes the proposed one.
    w.Item()->FieldByName("COMISSAO")->Clear();
    EXPECT_TRUE(w.ComissaoEntradaProduto());
    EXPECT_DOUBLE_EQ(Campo(w, "COMISSAO"), 2.5);
  });
}

TEST_F(JanelaPrecoTest, TabelaDoItemTrocadaLimpaOProdutoERecusa) {
  Exec("INSERT INTO ZELTA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO,"
       " SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) VALUES (9, 2, :D, 'B')",
       {{"D", pedidoteste::kHoje}});
  NaJanela([&](TF_DigitacaoPedidoDetalheProduto& w) {
    w.vMultiTabelaAppPedido = true;
    w.PreparaListaTabelaPreco();
    EXPECT_TRUE(w.pnlTabelaPreco->Visible());
    EXPECT_FALSE(w.cmbTabelaPreco->Enabled());  // an item being altered keeps its table
    w.vSequencialTabelaPreco = 1;
    w.Q_TabelaPreco->Close();
    w.Q_TabelaPreco->SetSQLText("SELECT * FROM ZELTA_VEN.TABELA_PRECO ORDER BY 1");
    w.Q_TabelaPreco->Open();
    w.cmbTabelaPreco->RefreshList();
    // The same table does nothing.
    w.cmbTabelaPrecoExit(w.cmbTabelaPreco);
    EXPECT_EQ(w.Item()->FieldByName("CODIGO_PRODUTO")->AsString(), "1001");
    // Another table clears the product and is refused while blocked.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Não é possível realizar esta operação com uma Tabela Bloqueada!");
    EXPECT_THROW(w.cmbTabelaPreco->UserPick(1), rtl::EAbort);
    EXPECT_TRUE(w.Item()->FieldByName("CODIGO_PRODUTO")->IsNull());
    EXPECT_DOUBLE_EQ(w.vSequencialTabelaPreco, 2);
  });
}

TEST_F(JanelaPrecoTest, CriterioDeFaturamento) {
  Exec("INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('CX',"
       " 'CAIXA')");
  Exec("INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('PC',"
       " 'PEÇA')");
  Exec("INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
       " CODIGO_UNIDADE_MEDIDA, FATOR) VALUES (1, 7, 'CX', 12)");
  // The company bills by criterion: the item window shows its tab.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET HABILITA_CRITERIO_FATURAMENTO = 1");
  NaJanelaMostrada([&](TF_DigitacaoPedidoDetalheProduto& w) {
    data::TDataSet* i = w.Item();
    ASSERT_TRUE(w.tabCriterioFaturamento->TabVisible());
    w.PageControl1->UserSelectTab(w.tabCriterioFaturamento);
    maos::Digita(w.DBEdit4, "1001");
    EXPECT_EQ(i->FieldByName("NOME_PRODUTO_FATURAMENTO")->AsString(), "PICANHA RESFRIADA");
    maos::Digita(w.DBEdit6, "CX");
    EXPECT_EQ(i->FieldByName("DESC_UNIDADE_MEDIDA_FAT")->AsString(), "CAIXA");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Unidade de Medida não permitida! É preciso cadastrar esta unidade de "
                    "medida nas conversões de unidade do cadastro de produto.");
    maos::Digita(w.DBEdit6, "PC");
    EXPECT_EQ(w.ActiveControl(), w.DBEdit6);
    EXPECT_TRUE(i->FieldByName("DESC_UNIDADE_MEDIDA_FAT")->IsNull());
    // The clerk puts the box unit back, and the billing total is kept whole.
    maos::Digita(w.DBEdit6, "CX");
    maos::Digita(w.DBEdit7, "3");
    maos::Digita(w.DBEdit8, "1,2345");
    EXPECT_NEAR(Campo(w, "VALOR_TOTAL_FATURAMENTO"), 3.7035, 1e-9);
    testsupport::Screenshot(w, "F_DigitacaoPedidoDetalheProduto_CriterioFaturamento");
    w.Valor_Total();
    w.MostraComissao();
    w.PageControl1->UserSelectTab(w.tabGeral);
    testsupport::Screenshot(w, "F_DigitacaoPedidoDetalheProduto_Preco");
  });
}

TEST_F(JanelaPrecoTest, PrecoDaTabelaNaJanela) {
  auto preco = [&](TF_DigitacaoPedidoDetalheProduto& w) {
    w.vSequencialTabelaPreco = 1;
    w.sequencial_produto = 1;
    return w.PrecoItemTabela("1001");
  };
  NaJanela([&](TF_DigitacaoPedidoDetalheProduto& w) {
    EXPECT_DOUBLE_EQ(preco(w), 12);
    EXPECT_EQ(w.lb_descricao_preco->Caption(), "(*Preço Liberado*) - Valor Tabela: 13,0000");
    EXPECT_DOUBLE_EQ(w.v_preco_tabela, 13);
    Exec("UPDATE ZELTA_VEN.ITEM_PRECO SET PRECO_LIBERADO = NULL, PRECO_PROMOCAO = NULL,"
         " PRECO_ACORDO = NULL, PRECO = 1.23456");
    EXPECT_DOUBLE_EQ(preco(w), 1.2346);
    EXPECT_EQ(w.lb_descricao_preco->Caption(), "");
    // No row for the product: nothing.
    w.vSequencialTabelaPreco = 2;
    w.sequencial_produto = 1;
    EXPECT_DOUBLE_EQ(w.PrecoItemTabela("1001"), 0);
    // The product entry of a new item prices it; with a price left to the clerk it does not.
    w.Item()->Cancel();
    w.Item()->Append();
    w.Item()->FieldByName("SEQUENCIAL_PEDIDO")->SetAsInteger(600);
    w.Item()->FieldByName("CODIGO_PRODUTO")->SetAsString("1001");
    w.vSequencialTabelaPreco = 1;
    w.AlteraPreco = true;
    w.PrecoEntradaProduto();
    EXPECT_TRUE(w.Item()->FieldByName("VALOR_UNITARIO")->IsNull());
    w.AlteraPreco = false;
    w.PrecoEntradaProduto();
    EXPECT_DOUBLE_EQ(Campo(w, "VALOR_UNITARIO"), 1.2346);
  });
}

}  // namespace
