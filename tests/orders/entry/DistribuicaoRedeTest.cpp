// A chain order split over the stores of its client's chain: the tab's store columns and their
// captions, the quantities bound by the item's, the store picker's refusals and ocupadas, the rows
// that follow the items, the steps the blocks run in, and the rules of copied orders.
#include <string>
#include <vector>

#include "orders/entry/DistribuicaoRede.h"
#include "orders/entry/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

using pedidoteste::TPedido;
using vcl::DialogKind;
using Janela = TF_DigitacaoPedidoDetalhe;
using Lojas = TF_DigitacaoPedidoDetalhesRedeLojas;

namespace {

constexpr const char* kMatriz = "77666555000100";
constexpr const char* kTotal =
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do "
    "pedido. Por favor verifique.";
constexpr const char* kJanelaLojas = "F_DigitacaoPedidoDetalhesRedeLojas";

// The visible column of a view showing the field; -1 when hidden.
int Visivel(vcl::TcxGridDBTableView* v, const std::string& campo) {
  for (int i = 0; i < v->VisibleColumnCount(); ++i)
    if (v->VisibleColumns(i)->FieldName == campo) return i;
  return -1;
}

}  // namespace

class DistribuicaoRede : public PedidosTest {
 protected:
  // Client 100 is a branch of a chain of four stores; order 1 is its distribution order with
  // one item of 100 kg.
  DistribuicaoRede() {
    Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC_MATRIZ = :M WHERE CODIGO_CLIENTE = 100",
         {{"M", kMatriz}});
    Loja(301, "SUPERMERCADO CENTRAL");
    Loja(302, "ATACADÃO DO PORTO");
    Loja(303, "EMPÓRIO DA ILHA");
    Pedido({.chave = 1});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1 WHERE SEQUENCIAL_PEDIDO = 1");
    Item(11, 1, 100, 20);
  }
  void Loja(int codigo, const std::string& nome) {
    Cliente(codigo, codigo, nome);
    Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC_MATRIZ = :M WHERE CODIGO_CLIENTE = :C",
         {{"M", kMatriz}, {"C", codigo}});
  }
  void Bloqueia(int codigo, const char* tipo, double dias) {
    Exec(
        "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
        " DATA, TIPO) VALUES ((SELECT NVL(MAX(ID_HISTORICO_BLOQUEIO), 0) + 1 FROM"
        " ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE), :C, :D, :T)",
        {{"C", codigo}, {"D", pedidoteste::kHoje - dias}, {"T", tipo}});
  }
  // The row of an item with stores in the first ocupadas and their quantities.
  void Linha(int item, const std::vector<int>& lojas, const std::vector<double>& quantidades = {}) {
    Exec("DELETE FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
         {{"I", item}});
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE,"
        " SEQUENCIAL_ITEM_PEDIDO) VALUES (:I, :I)",
        {{"I", item}});
    for (size_t n = 0; n < lojas.size(); ++n) {
      const int slot = static_cast<int>(n) + 1;
      Exec("UPDATE ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE SET " + distribuicao::ColunaCliente(slot) +
               " = :C, " + distribuicao::ColunaQuantidade(slot) +
               " = :Q WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
           {{"C", lojas[n]},
            {"Q", n < quantidades.size() ? rtl::Variant(quantidades[n]) : rtl::Variant()},
            {"I", item}});
    }
  }
  std::string Celula(int item, const std::string& coluna) {
    return Texto("SELECT " + coluna +
                     " FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                 {{"I", item}});
  }
  // The slot of each store on the order's rows, by slot.
  std::vector<std::pair<int, int>> Slots() {
    std::vector<std::pair<int, int>> r;
    for (const distribuicao::TLojaColuna& l : distribuicao::LocalizaColunas(rtl::Variant(1)))
      r.push_back({static_cast<int>(l.cliente.AsInteger()), l.coluna});
    return r;
  }
  int Linhas() {
    return static_cast<int>(
        Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE").AsInteger());
  }
  // The tab brought to the front, as the clerk clicks it.
  static void AbreAba(Janela& d) {
    ASSERT_TRUE(d.tabDistribuicaoRede->TabVisible());
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tabDistribuicaoRede));
  }
  // "Destinos" with the picker worked by `f` (which ends it, or leaves with "&Sair").
  void Destinos(Janela& d, const std::function<void(Lojas&)>& f) {
    dialogos.Modal(kJanelaLojas, [&](vcl::TForm& form) { f(dynamic_cast<Lojas&>(form)); });
    vcl::UserClick(d.btnDestinos);
  }
  // The row of the store in the picker's grid.
  static int LinhaLoja(Lojas& l, int codigo) {
    vcl::TcxGridDBTableView* v = l.cxGridRedesLojasDBTV;
    const int coluna = Visivel(v, "CODIGO_CLIENTE");
    for (int r = 0; r < v->ViewRowCount(); ++r)
      if (v->CellValue(r, coluna).AsInteger() == codigo) return r;
    ADD_FAILURE() << "store " << codigo << " not listed";
    return -1;
  }
  static void Marca(Lojas& l, int codigo) {
    l.cxGridRedesLojasDBTV->UserToggleCheck(LinhaLoja(l, codigo), 0);
  }
};

TEST_F(DistribuicaoRede, AQuantityIsRefusedOnceTheRowWouldPassTheItemsQuantity) {
  Linha(11, {301, 302, 303}, {60, 30});
  struct Caso {
    const char* nome;
    const char* slot;
    const char* digitado;
    bool aceito;
    const char* gravado;
  } casos[] = {
      {"eleven more than the rest", "QUANTIDADE_3", "11", false, "<null>"},
      {"one thousandth more", "QUANTIDADE_3", "10,001", false, "<null>"},
      {"exactly the rest", "QUANTIDADE_3", "10", true, "10"},
      {"an empty cell counts nothing", "QUANTIDADE_1", "", true, "<null>"},
      {"the freed room taken", "QUANTIDADE_3", "70", true, "70"},
  };
  NoDetalhe(1, [&](Janela& d) {
    AbreAba(d);
    vcl::TcxGridDBBandedTableView* v = d.cxGridDistribuicaoRedeDBBTV;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      EXPECT_EQ(v->UserEditCell(0, Visivel(v, c.slot), c.digitado), c.aceito);
      EXPECT_EQ(v->ErrorText(), c.aceito ? "" : kTotal);
      // A refused value is told to the clerk by the application's error message.
      EXPECT_EQ(erros, c.aceito ? std::vector<std::string>{} : std::vector<std::string>{kTotal});
      erros.clear();
      EXPECT_EQ(Celula(11, c.slot), c.gravado);
    }
    EXPECT_EQ(Texto("SELECT QUANTIDADE_2 FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE"), "30");
    EXPECT_DOUBLE_EQ(d.Q_ItemDistribuicaoRede->FieldByName("TOTAL_DISTRIBUIDO")->AsFloat(), 100);
    // The total with a value being typed, and an empty value as nothing.
    EXPECT_DOUBLE_EQ(d.calculaTotalDistribuido(rtl::Variant("5"), 2), 75);
    EXPECT_DOUBLE_EQ(d.calculaTotalDistribuido(rtl::Variant(""), 3), 30);
    // A row posted past the item's quantity is refused with the same text.
    d.Q_ItemDistribuicaoRede->Edit();
    d.Q_ItemDistribuicaoRede->FieldByName("QUANTIDADE_1")->SetAsFloat(1);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kTotal);
    EXPECT_THROW(d.Q_ItemDistribuicaoRede->Post(), rtl::EAbort);
    d.Q_ItemDistribuicaoRede->Cancel();
  });
  EXPECT_EQ(Celula(11, "QUANTIDADE_3"), "70");
  EXPECT_EQ(Celula(11, "QUANTIDADE_1"), "<null>");
}

TEST_F(DistribuicaoRede, AClosedOrdersSplitIsOnlyShown) {
  Linha(11, {301}, {4});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO = 1");
  NoDetalhe(1, [&](Janela& d) {
    AbreAba(d);
    vcl::TcxGridDBBandedTableView* v = d.cxGridDistribuicaoRedeDBBTV;
    EXPECT_FALSE(v->UserEditCell(0, Visivel(v, "QUANTIDADE_1"), "2"));
    EXPECT_FALSE(d.btnDestinos->Enabled());
  });
  EXPECT_EQ(Celula(11, "QUANTIDADE_1"), "4");
}

TEST_F(DistribuicaoRede, TheGridShowsOneColumnPerStoreCaptionedByCodeAndTradeName) {
  Item(12, 1, 8, 20);
  NoDetalhe(1, [&](Janela& d) {
    // No store yet: every item gets its row, and no store column shows.
    AbreAba(d);
    EXPECT_EQ(Linhas(), 2);
    EXPECT_FALSE(d.cxGridDistribuicaoRedeDBBTV->Bands(1).Visible);
    EXPECT_EQ(d.cxGridDistribuicaoRedeDBBTV->VisibleColumnCount(), 6);
    EXPECT_EQ(d.cxGridDistribuicaoRedeDBBTV->Bands(0).Width, 531);
  });
  Exec("DELETE FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE");
  Linha(11, {301, 302, 303}, {10, 20, 30});
  NoDetalhe(1, [&](Janela& d) {
    AbreAba(d);
    vcl::TcxGridDBBandedTableView* v = d.cxGridDistribuicaoRedeDBBTV;
    EXPECT_TRUE(v->Bands(1).Visible);
    EXPECT_EQ(v->Bands(1).Width, 240);
    EXPECT_EQ(v->BandColumns(1).size(), 3u);
    EXPECT_EQ(d.ColunaQuantidadeRede(1)->Caption, "301\rSUPERMERCAD");
    EXPECT_EQ(d.ColunaQuantidadeRede(2)->Caption, "302\rATACADÃO DO");
    EXPECT_EQ(d.ColunaQuantidadeRede(3)->Caption, "303\rEMPÓRIO DA ");
    EXPECT_FALSE(d.ColunaQuantidadeRede(4)->Visible());
    // The item added without a row took one with the same stores.
    EXPECT_EQ(Celula(12, "CODIGO_CLIENTE_2"), "302");
    EXPECT_EQ(Celula(12, "QUANTIDADE_2"), "<null>");
    EXPECT_EQ(v->CellText(0, Visivel(v, "TOTAL_DISTRIBUIDO")), "60,000");
    EXPECT_EQ(v->CellText(0, Visivel(v, "TIPO_UNIDADE_MEDIDA")), "KG");
    testsupport::Screenshot(d, "pedido-distribuicao-rede");
  });
  // A cancelled order gets its missing rows but no stores copied into them.
  Item(13, 1, 5, 20);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 1");
  NoDetalhe(1, [&](Janela& d) {
    if (d.tabDistribuicaoRede->TabVisible()) d.montaGridDistribuicaoRede();
  });
  EXPECT_EQ(Celula(13, "CODIGO_CLIENTE_1"), "<null>");
}

TEST_F(DistribuicaoRede, ThePickerRefusesABlockedStoreAndTheFiftyFirst) {
  Bloqueia(302, "D", 5);
  Bloqueia(302, "B", 1);
  Bloqueia(303, "B", 3);
  Bloqueia(303, "D", 1);
  NoDetalhe(1, [&](Janela& d) {
    Destinos(d, [&](Lojas& l) {
      EXPECT_EQ(l.Caption(), "Redes Lojas");
      ASSERT_EQ(l.cxGridRedesLojasDBTV->ViewRowCount(), 4);
      EXPECT_EQ(l.qtdeAdicionada, 0);
      const int situacao = Visivel(l.cxGridRedesLojasDBTV, "DESCRICAO_SIT_CLIENTE");
      EXPECT_EQ(l.cxGridRedesLojasDBTV->CellText(LinhaLoja(l, 302), situacao), "Bloqueado");
      EXPECT_EQ(l.cxGridRedesLojasDBTV->CellText(LinhaLoja(l, 303), situacao), "Desbloqueado");
      EXPECT_EQ(l.cxGridRedesLojasDBTV->CellPaint(LinhaLoja(l, 302), 1).Own.FontColor, vcl::clRed);
      EXPECT_EQ(l.cxGridRedesLojasDBTV->CellPaint(LinhaLoja(l, 303), 1).Own.FontColor,
                vcl::clBlack);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
      Marca(l, 302);
      EXPECT_EQ(l.Q_RedesLojas->FieldByName("SELECIONADO")->AsInteger(), 0);
      EXPECT_EQ(l.qtdeAdicionada, 0);
      Marca(l, 303);
      EXPECT_EQ(l.qtdeAdicionada, 1);
      testsupport::Screenshot(l, "pedido-distribuicao-lojas");
      vcl::UserClick(l.B_Sair);
    });
  });
  // Left with "&Sair": no store written (the grid's preparation gave the item its row).
  EXPECT_EQ(Linhas(), 1);
  EXPECT_TRUE(Slots().empty());
  // Fifty stores already in the order's ocupadas: the fifty-first is refused.
  std::vector<int> cinquenta;
  for (int c = 400; c < 450; ++c) {
    Loja(c, "LOJA " + std::to_string(c));
    cinquenta.push_back(c);
  }
  Linha(11, cinquenta);
  NoDetalhe(1, [&](Janela& d) {
    Destinos(d, [&](Lojas& l) {
      EXPECT_EQ(l.qtdeAdicionada, 50);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por "
                      "favor verifique.");
      Marca(l, 301);
      EXPECT_EQ(l.qtdeAdicionada, 50);
      EXPECT_EQ(l.Q_RedesLojas->FieldByName("SELECIONADO")->AsInteger(), 0);
      // One of the fifty let go makes room.
      Marca(l, 400);
      Marca(l, 301);
      EXPECT_EQ(l.qtdeAdicionada, 50);
      vcl::UserClick(l.B_Adicionar);
    });
  });
  const std::vector<std::pair<int, int>> ocupadas = Slots();
  ASSERT_EQ(ocupadas.size(), 50u);
  EXPECT_EQ(ocupadas.front(), (std::pair<int, int>{301, 1}));
}

TEST_F(DistribuicaoRede, StoresTickedTogetherTakeOneFreeSlotEach) {
  Item(12, 1, 8, 20);
  Linha(11, {301}, {40});
  Linha(12, {301}, {2});
  NoDetalhe(1, [&](Janela& d) {
    Destinos(d, [&](Lojas& l) {
      EXPECT_EQ(l.qtdeAdicionada, 1);
      // The store already chosen is listed first.
      EXPECT_EQ(LinhaLoja(l, 301), 0);
      Marca(l, 302);
      Marca(l, 303);
      vcl::UserClick(l.B_Adicionar);
    });
    EXPECT_EQ(Slots(), (std::vector<std::pair<int, int>>{{301, 1}, {302, 2}, {303, 3}}));
    EXPECT_EQ(d.cxGridDistribuicaoRedeDBBTV->BandColumns(1).size(), 3u);
    // The first store let go and another chosen: the new one takes the freed slot, without
    // the quantities the first had there.
    Destinos(d, [&](Lojas& l) {
      Marca(l, 301);
      Marca(l, 100);
      EXPECT_EQ(l.qtdeAdicionada, 3);
      vcl::UserClick(l.B_Adicionar);
    });
  });
  EXPECT_EQ(Slots(), (std::vector<std::pair<int, int>>{{100, 1}, {302, 2}, {303, 3}}));
  EXPECT_EQ(Celula(11, "QUANTIDADE_1"), "<null>");
  EXPECT_EQ(Celula(12, "CODIGO_CLIENTE_3"), "303");
}

TEST_F(DistribuicaoRede, UntickingEveryStoreDeletesTheOrdersRows) {
  Item(12, 1, 8, 20);
  Linha(11, {301, 302}, {5, 5});
  Linha(12, {301, 302});
  NoDetalhe(1, [&](Janela& d) {
    Destinos(d, [&](Lojas& l) {
      Marca(l, 301);
      Marca(l, 302);
      EXPECT_EQ(l.qtdeAdicionada, 0);
      vcl::UserClick(l.B_Adicionar);
    });
    EXPECT_FALSE(d.cxGridDistribuicaoRedeDBBTV->Bands(1).Visible);
  });
  // The grid's preparation after the picker gives the items empty rows again.
  EXPECT_EQ(Linhas(), 2);
  EXPECT_TRUE(Slots().empty());
  EXPECT_EQ(Celula(11, "QUANTIDADE_1"), "<null>");
}

TEST_F(DistribuicaoRede, ASavedItemOfTheOrderGetsTheOrdersStores) {
  // The product sells in the order's table, in a line released to the agent.
  Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_LINHA = 7 WHERE SEQUENCIAL_PRODUTO = 1");
  Exec(
      "INSERT INTO ZELTA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE)"
      " VALUES (7, 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
      " SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 1, 1, 20)");
  Item(12, 1, 8, 20);
  Linha(11, {302, 303}, {1, 2});
  NoDetalhe(1, [&](Janela& d) {
    d.Q_Item_Pedido->Last();
    dialogos.Modal("F_DigitacaoPedidoDetalheProduto", [&](vcl::TForm& f) {
      data::TDataSet* q = d.Q_Item_Pedido;
      q->FieldByName("QUANTIDADE")->SetAsFloat(9);
      q->Post();
      f.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.B_AlteraItem);
  });
  EXPECT_EQ(Celula(12, "CODIGO_CLIENTE_1"), "302");
  EXPECT_EQ(Celula(12, "CODIGO_CLIENTE_2"), "303");
  EXPECT_EQ(Celula(12, "QUANTIDADE_2"), "<null>");
}

TEST_F(DistribuicaoRede, TheSwitchShowsTheTabAndLeavesTheRows) {
  Linha(11, {301}, {4});
  NoDetalhe(1, [&](Janela& d) {
    EXPECT_TRUE(d.tabDistribuicaoRede->TabVisible());
    EXPECT_TRUE(d.Q_ItemDistribuicaoRede->Active());
    vcl::UserClick(d.ckbDistribuicaoRede);
    EXPECT_EQ(d.MainTable->FieldByName("DISTRIBUICAO_REDE")->AsInteger(), 0);
    EXPECT_FALSE(d.tabDistribuicaoRede->TabVisible());
    EXPECT_FALSE(d.Q_ItemDistribuicaoRede->Active());
    EXPECT_EQ(Linhas(), 1);
    vcl::UserClick(d.ckbDistribuicaoRede);
    EXPECT_TRUE(d.tabDistribuicaoRede->TabVisible());
  });
  // An order of a client outside any chain shows no tab, whatever its flag says.
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC_MATRIZ = NULL WHERE CODIGO_CLIENTE = 100");
  NoDetalhe(1, [&](Janela& d) { EXPECT_FALSE(d.tabDistribuicaoRede->TabVisible()); });
}

TEST_F(DistribuicaoRede, ThePickersStepsCommitOnlyTheirOwnWork) {
  // Inside an open transaction the picker's blocks are steps of it: its rollback takes them
  // with the rest.
  Lojas l(nullptr);
  l.SequencialPedido = rtl::Variant(1);
  l.FormShow(&l);
  Marca(l, 301);
  db().StartTransaction();
  Exec("UPDATE ZELTA_VEN.PEDIDO SET OBSERVACAO = 'PENDENTE' WHERE SEQUENCIAL_PEDIDO = 1");
  l.GravaLojasDistribuicao();
  EXPECT_EQ(Slots().size(), 1u);
  db().Rollback();
  EXPECT_EQ(Linhas(), 0);
  // On its own each block commits what it wrote, and only that: another workstation sees the
  // store, while a pending change of this session stays pending.
  Lojas outra(nullptr);
  outra.SequencialPedido = rtl::Variant(1);
  outra.FormShow(&outra);
  Marca(outra, 302);
  outra.GravaLojasDistribuicao();
  std::unique_ptr<data::TDatabase> estacao = db().OpenSecondConnection();
  EXPECT_EQ(
      hostdb::Scalar(*estacao, "SELECT CODIGO_CLIENTE_1 FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE")
          .AsInteger(),
      302);
  // A store another clerk gave a slot meanwhile keeps its one slot.
  Lojas tarde(nullptr);
  tarde.SequencialPedido = rtl::Variant(1);
  Lojas cedo(nullptr);
  cedo.SequencialPedido = rtl::Variant(1);
  tarde.FormShow(&tarde);
  cedo.FormShow(&cedo);
  Marca(cedo, 303);
  Marca(tarde, 303);
  cedo.GravaLojasDistribuicao();
  tarde.GravaLojasDistribuicao();
  EXPECT_EQ(Slots(), (std::vector<std::pair<int, int>>{{302, 1}, {303, 2}}));
}

TEST_F(DistribuicaoRede, ACopiedOrderKnowsItsOriginsDistribution) {
  Pedido({.chave = 2});
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_PEDIDO_ORIGEM = 1, DISTRIBUICAO_REDE = 0"
      " WHERE SEQUENCIAL_PEDIDO = 2");
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA)"
      " VALUES (900, 2, 4501)");
  Pedido({.chave = 3});
  struct Caso {
    int pedido;
    bool possuiDistribuidos, origemDistribuida, alteraPedidoCliente;
  };
  auto confere = [&](const Caso& c) {
    NoDetalhe(c.pedido, [&](Janela& d) {
      SCOPED_TRACE(c.pedido);
      EXPECT_EQ(d.possuiPedidosDistribuidos(), c.possuiDistribuidos);
      EXPECT_EQ(d.pedidoOrigemDistribuido(), c.origemDistribuida);
      EXPECT_EQ(d.permiteAlterarPedidoCliente(), c.alteraPedidoCliente);
    });
  };
  for (const Caso& c :
       {Caso{1, true, false, false}, Caso{2, false, true, true}, Caso{3, false, false, false}})
    confere(c);
  // Once the copy's invoice is authorised, its client's number is no longer changed.
  Exec(
      "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, TIPO_DOCUMENTO,"
      " SEQUENCIAL_NOTA) VALUES (1, 'A', 1, 900)");
  confere({2, false, true, false});
}

namespace {

// The demo's supermarket chain: four stores, the last one blocked, and the branch's open
// distribution order over three of them.
class DemoDistribuicaoRede : public testsupport::DemoDatabaseTest {
 protected:
  DemoDistribuicaoRede() {
    IniciaModulo();
    SincronizaModulo(db().Handle());
  }
  ~DemoDistribuicaoRede() override { FinalizaModulo(); }
};

TEST_F(DemoDistribuicaoRede, TheBranchsOrderIsSplitOverThreeOfTheChainsFourStores) {
  const rtl::Variant pedido =
      hostdb::Scalar(db(),
                     "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE DISTRIBUICAO_REDE = 1"
                     " AND CODIGO_CLIENTE = 9610021");
  ASSERT_FALSE(pedido.IsNull());
  Lojas l(nullptr);
  l.SequencialPedido = pedido;
  l.FormShow(&l);
  EXPECT_EQ(l.Q_RedesLojas->RecordCount(), 4);
  EXPECT_EQ(l.qtdeAdicionada, 3);
  std::vector<std::string> lista;
  for (data::TQuery* q = l.Q_RedesLojas; !q->Eof(); q->Next())
    lista.push_back(q->FieldByName("CODIGO_CLIENTE")->AsString() + ":" +
                    q->FieldByName("SELECIONADO")->AsString() + ":" +
                    q->FieldByName("SITUACAO_CLIENTE")->AsString());
  EXPECT_EQ(lista,
            (std::vector<std::string>{"9610020:1:D", "9610021:1:D", "9670001:1:D", "9670002:0:B"}));
  // Every item's row stays within its quantity.
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO IT"
                           " JOIN ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE D"
                           " ON D.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO"
                           " WHERE IT.SEQUENCIAL_PEDIDO = :P AND NVL(D.QUANTIDADE_1, 0) +"
                           " NVL(D.QUANTIDADE_2, 0) + NVL(D.QUANTIDADE_3, 0) <= IT.QUANTIDADE",
                           {{"P", pedido}})
                .AsInteger(),
            2);
}

}  // namespace
