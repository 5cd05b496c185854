// Moving shipped boxes between orders of the connected database ("LOCAL") and of the master
// behind the MASTER link ("REMOTO"), by the operations and through the window as invoice
// cancellation and the returns wizard drive them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/detail/TransferenciaCaixas.h"
#include "billing/detail/U_ExportacaoProdutosExpedidos.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Simulate.h"
#include "tests/frame/LibraryFixture.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/Screenshot.h"

namespace {

using transferencia::kLocal;
using transferencia::kRemoto;
using vcl::DialogKind;

// Orders: local 10 (beef boxes 1001-1003 on item 101, two ribs boxes 1004-1005 on item 102)
// and 20 (beef, item 201); master 30 (beef boxes 3001-3002, item 301) and 40 (beef, item 401).
// Order category 7 keeps reception consistency rows.
constexpr double kA = 10, kB = 20, kC = 30, kD = 40;

class TransferenciaCaixas : public LibraryTest {
 protected:
  TransferenciaCaixas()
      : LibraryTest(testsupport::HostDatabase::Options{false, "MSILVA", 1, true}) {
    for (const std::string em : {"", "@MASTER"}) {
      Exec("INSERT INTO ZELTA_FIN.CLIENTE" + em +
           " (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (1, 'MERCADO BOA VISTA')");
      Exec("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO" + em +
           " (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_CONSISTENCIA_ENTRADA)"
           " VALUES (7, 'VENDA', 1)");
      Exec("INSERT INTO ZELTA_VEN.PRODUTO" + em +
           " (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, '1', 'ALCATRA')");
      Exec("INSERT INTO ZELTA_VEN.PRODUTO" + em +
           " (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, '2', 'COSTELA')");
    }
    Pedido("", kA, {{101, 1}, {102, 2}});
    Pedido("", kB, {{201, 1}});
    Pedido("@MASTER", kC, {{301, 1}});
    Pedido("@MASTER", kD, {{401, 1}});
    Caixa("", 101, 1, 1001);
    Caixa("", 101, 1, 1002);
    Caixa("", 101, 1, 1003);
    Caixa("", 102, 2, 1004);
    Caixa("", 102, 2, 1005);
    Caixa("@MASTER", 301, 1, 3001);
    Caixa("@MASTER", 301, 1, 3002);
  }

  void Pedido(const std::string& em, double pedido, std::vector<std::pair<int, int>> itens) {
    Exec("INSERT INTO ZELTA_VEN.PEDIDO" + em +
             " (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE,"
             " SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (:P, 1, :P, SYSDATE, 1, 'A', 7)",
         {{"P", pedido}});
    for (auto [item, produto] : itens)
      Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO" + em +
               " (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE)"
               " VALUES (:I, :P, :PR, 10)",
           {{"I", item}, {"P", pedido}, {"PR", produto}});
  }

  void Caixa(const std::string& em, int item, int produto, int numero) {
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE" + em +
             " (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO,"
             " NUMERO_CAIXA, QUANTIDADE, DATA_PRODUCAO, ID_LOTE_VALIDADE)"
             " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL" +
             em + ", :I, :PR, 20.5, :N, 1, SYSDATE - 2, 77)",
         {{"I", item}, {"PR", produto}, {"N", numero}});
    double pedido = Scalar("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO" + em +
                               " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                           {{"I", item}})
                        .AsFloat();
    Exec("INSERT INTO ZELTA_VEN.CONSISTENCIA_ITEM_RECEPCAO" + em +
             " (ID_CONSISTENCIA_ITEM_RECEPCAO, SEQUENCIAL_PEDIDO, NUMERO_CAIXA)"
             " VALUES (ZELTA_VEN.SQ_CONSISTENCIA_ITEM_RECEPCAO.NEXTVAL" +
             em + ", :P, :N)",
         {{"P", pedido}, {"N", numero}});
  }

  static std::string Em(const std::string& link) { return link == kRemoto ? "@MASTER" : ""; }

  // The box numbers of an order, in order: "1001,1002".
  std::string Caixas(double pedido, const std::string& link) {
    rtl::Variant v = Scalar(
        "SELECT LISTAGG(L.NUMERO_CAIXA, ',') WITHIN GROUP"
        " (ORDER BY L.NUMERO_CAIXA) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE" +
            Em(link) + " L, ZELTA_VEN.ITEM_PEDIDO" + Em(link) +
            " I WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
            " AND I.SEQUENCIAL_PEDIDO = :P",
        {{"P", pedido}});
    return v.IsNull() ? "" : v.AsString();
  }

  // Control rows as "box:from>to", by box.
  std::string Controles() {
    rtl::Variant v = Scalar(
        "SELECT LISTAGG(NUMERO_CAIXA || ':' || SEQUENCIAL_PEDIDO_ORIGEM || '>' ||"
        " SEQUENCIAL_PEDIDO_DESTINO, ',') WITHIN GROUP (ORDER BY NUMERO_CAIXA)"
        " FROM ZELTA_VEN.CONTROLE_ETIQUETA");
    return v.IsNull() ? "" : v.AsString();
  }

  std::string Consistencias(double pedido, const std::string& link) {
    rtl::Variant v = Scalar(
        "SELECT LISTAGG(NUMERO_CAIXA, ',') WITHIN GROUP (ORDER BY NUMERO_CAIXA)"
        " FROM ZELTA_VEN.CONSISTENCIA_ITEM_RECEPCAO" +
            Em(link) + " WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", pedido}});
    return v.IsNull() ? "" : v.AsString();
  }

  // The boxes of an order as the grid lists them (codigo 0: every item).
  std::vector<transferencia::Caixa> Lista(double pedido, const std::string& link,
                                          double codigo = 0) {
    data::TQuery q(&db());
    q.SetSQLText(transferencia::SqlCaixas(link));
    q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
    q.ParamByName("CODIGO_PRODUTO")->SetAsFloat(codigo);
    q.Open();
    std::vector<transferencia::Caixa> r;
    for (; !q.Eof(); q.Next())
      r.push_back({q.FieldByName("ID_ITEM_PEDIDO_LOTE")->AsFloat(),
                   q.FieldByName("NUMERO_CAIXA")->AsFloat(),
                   q.FieldByName("PRODUTO_EXPEDIDO")->AsFloat(),
                   q.FieldByName("PRODUTO")->AsString()});
    return r;
  }

  transferencia::Resultado Move(double de, const std::string& linkDe, double para,
                                const std::string& linkPara, double codigo = 0) {
    transferencia::Movimento m;
    m.pedidoSai = de;
    m.pedidoRecebe = para;
    m.linkSai = linkDe;
    m.linkRecebe = linkPara;
    m.caixas = Lista(de, linkDe, codigo);
    return transferencia::TransferirCaixas(db(), m);
  }
};

TEST_F(TransferenciaCaixas, BoxesMoveBetweenEveryPairOfDatabases) {
  struct Caso {
    double de;
    const char* linkDe;
    double para;
    const char* linkPara;
    const char* ficam;   // boxes left in the leaving order
    const char* chegam;  // boxes of the receiving order afterwards
    const char* controle;
  };
  const Caso casos[] = {
      {kA, kLocal, kB, kLocal, "1004,1005", "1001,1002,1003", "1001:10>20,1002:10>20,1003:10>20"},
      {kA, kLocal, kC, kRemoto, "1004,1005", "1001,1002,1003,3001,3002",
       "1001:10>30,1002:10>30,1003:10>30"},
      {kC, kRemoto, kB, kLocal, "", "3001,3002", "3001:30>20,3002:30>20"},
      {kC, kRemoto, kD, kRemoto, "", "3001,3002", "3001:30>40,3002:30>40"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.linkDe) + " > " + c.linkPara);
    db().StartTransaction();
    transferencia::Resultado r = Move(c.de, c.linkDe, c.para, c.linkPara, 1);
    EXPECT_EQ(r.movidas, c.de == kA ? 3 : 2);
    EXPECT_TRUE(r.recusados.empty());
    EXPECT_EQ(Caixas(c.de, c.linkDe), c.ficam);
    EXPECT_EQ(Caixas(c.para, c.linkPara), c.chegam);
    EXPECT_EQ(Controles(), c.controle);
    // The receiving item is shipped and counts its boxes; the leaving item is recounted.
    double item = Scalar("SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_PEDIDO" +
                             Em(c.linkPara) + " WHERE SEQUENCIAL_PEDIDO = :P",
                         {{"P", c.para}})
                      .AsFloat();
    EXPECT_EQ(Scalar("SELECT EXPEDIDO || '/' || QUANTIDADE_EXPEDIDO FROM ZELTA_VEN.ITEM_PEDIDO" +
                         Em(c.linkPara) + " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                     {{"I", item}})
                  .AsString(),
              c.para == kC ? "1/5" : std::string("1/") + (c.de == kA ? "3" : "2"));
    // A box copied into the other database keeps its columns and is released there.
    if (std::string(c.linkDe) != c.linkPara) {
      EXPECT_EQ(Scalar("SELECT PESO * 10 || '/' || ID_LOTE_VALIDADE || '/' || LIBERADO || '/' ||"
                       " USUARIO_CRIACAO FROM ZELTA_VEN.ITEM_PEDIDO_LOTE" +
                           Em(c.linkPara) + " WHERE NUMERO_CAIXA = :N",
                       {{"N", c.de == kA ? 1001 : 3001}})
                    .AsString(),
                "205/77/1/MSILVA");
    }
    // The moved boxes' consistency rows of the leaving order are gone.
    EXPECT_EQ(Consistencias(c.de, c.linkDe), c.de == kA ? "1004,1005" : "");
    EXPECT_FALSE(hostdb::ReplicationModeOn(db(), false));
    EXPECT_FALSE(hostdb::ReplicationModeOn(db(), true));
    // Joined the open transaction: nothing committed until its owner says so.
    EXPECT_TRUE(db().InTransaction());
    db().Rollback();
    EXPECT_EQ(Caixas(kA, kLocal), "1001,1002,1003,1004,1005");
    EXPECT_EQ(Caixas(kC, kRemoto), "3001,3002");
    EXPECT_EQ(Controles(), "");
  }
}

TEST_F(TransferenciaCaixas, ABoxBackWhereItStartedHasNoControlRow) {
  Move(kA, kLocal, kC, kRemoto, 1);
  EXPECT_FALSE(db().InTransaction());  // a move of its own commits
  EXPECT_EQ(Controles(), "1001:10>30,1002:10>30,1003:10>30");
  transferencia::Movimento volta;
  volta.pedidoSai = kC;
  volta.pedidoRecebe = kA;
  volta.linkSai = kRemoto;
  volta.linkRecebe = kLocal;
  for (const transferencia::Caixa& c : Lista(kC, kRemoto))
    if (c.numeroCaixa < 3000) volta.caixas.push_back(c);
  transferencia::TransferirCaixas(db(), volta);
  EXPECT_EQ(Caixas(kA, kLocal), "1001,1002,1003,1004,1005");
  EXPECT_EQ(Caixas(kC, kRemoto), "3001,3002");
  EXPECT_EQ(Controles(), "");
}

TEST_F(TransferenciaCaixas, AProductTheReceivingOrderLacksIsListedOnceAndItsBoxesStay) {
  transferencia::Resultado r = Move(kA, kLocal, kB, kLocal);
  EXPECT_EQ(r.movidas, 3);
  ASSERT_EQ(r.recusados.size(), 1u);
  EXPECT_EQ(r.recusados[0], "00000002 - COSTELA");
  EXPECT_EQ(transferencia::MensagemRecusados(r.recusados),
            "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
            "transferidos.\r00000002 - COSTELA");
  EXPECT_EQ(Caixas(kA, kLocal), "1004,1005");
  // Only the boxes that left lose their consistency rows.
  EXPECT_EQ(Consistencias(kA, kLocal), "1004,1005");
  EXPECT_EQ(Controles(), "1001:10>20,1002:10>20,1003:10>20");
}

TEST_F(TransferenciaCaixas, AFailureInTheMasterMidMoveLeavesBothDatabasesAsTheyWere) {
  // The second box's new key in the master is already taken.
  auto ocupaChave = [&] {
    double proxima =
        Scalar("SELECT ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL@MASTER FROM DUAL").AsFloat();
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE@MASTER (ID_ITEM_PEDIDO_LOTE,"
        " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA) VALUES (:ID, 999, 1, 9999)",
        {{"ID", proxima + 2}});
  };
  ocupaChave();
  // The caller's own work in its open transaction survives the failed move.
  db().StartTransaction();
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'B' WHERE SEQUENCIAL_PEDIDO = :P", {{"P", kB}});
  EXPECT_THROW(Move(kA, kLocal, kC, kRemoto, 1), data::EDatabaseError);
  ASSERT_TRUE(db().InTransaction());
  db().Commit();
  EXPECT_EQ(Scalar("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 20").AsString(),
            "B");
  EXPECT_EQ(Caixas(kA, kLocal), "1001,1002,1003,1004,1005");
  EXPECT_EQ(Caixas(kC, kRemoto), "3001,3002");
  EXPECT_EQ(Consistencias(kA, kLocal), "1001,1002,1003,1004,1005");
  EXPECT_EQ(Controles(), "");
  EXPECT_FALSE(hostdb::ReplicationModeOn(db(), false));
  EXPECT_FALSE(hostdb::ReplicationModeOn(db(), true));
  // On its own the move fails the same way and leaves nothing open.
  ocupaChave();
  EXPECT_THROW(Move(kA, kLocal, kC, kRemoto, 1), data::EDatabaseError);
  EXPECT_FALSE(db().InTransaction());
  EXPECT_EQ(Caixas(kA, kLocal), "1001,1002,1003,1004,1005");
  EXPECT_EQ(Caixas(kC, kRemoto), "3001,3002");
  EXPECT_FALSE(hostdb::ReplicationModeOn(db(), true));
}

TEST_F(TransferenciaCaixas, OrdersAreLookedUpLocallyFirstThenThroughTheLink) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P", {{"P", kA}});
  Exec("UPDATE ZELTA_VEN.PEDIDO@MASTER SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", kD}});
  struct Caso {
    double pedido;
    bool origem, cancelamento;
    const char* link;
  };
  const Caso casos[] = {
      {kB, true, false, kLocal}, {kC, true, false, kRemoto}, {kA, true, false, ""},
      {kA, true, true, kLocal},  {kA, false, true, ""},      {kD, true, false, kRemoto},
      {kD, false, false, ""},    {99, true, true, ""},
  };
  for (const Caso& c : casos) {
    transferencia::Pedido p =
        transferencia::LocalizaPedido(db(), c.pedido, c.origem, c.cancelamento);
    EXPECT_EQ(p.link, c.link) << c.pedido << (c.origem ? " origem" : " destino");
    EXPECT_EQ(p.cliente, *c.link ? "MERCADO BOA VISTA" : "");
  }
}

// ---------------------------------------------------------------- the window

class JanelaTransferencia : public TransferenciaCaixas {
 protected:
  JanelaTransferencia() : mensagens_(MostraMensagensEmDialogos()) {
    janela = new TF_ExportacaoProdutosExpedidos(nullptr);
    F_ExportacaoProdutosExpedidos = janela;
  }
  ~JanelaTransferencia() override {
    F_ExportacaoProdutosExpedidos = nullptr;
    delete janela;
    SetMostraMensagem(mensagens_);
  }

  // Typed over what the field holds, then left with Tab.
  static void Digita(vcl::TCustomEdit* e, const std::string& texto) {
    vcl::UserReplaceText(e, texto);
    vcl::UserKey(e, vcl::VK_TAB);
  }

  testsupport::ScriptedDialogs dialogos;
  TF_ExportacaoProdutosExpedidos* janela = nullptr;

 private:
  TMostraMensagem mensagens_;
};

TEST_F(JanelaTransferencia, TheReturnsWizardMovesSelectedBoxesByHandAcrossTheLink) {
  janela->executandoDevolucao = true;
  janela->nedtPedOrigem->SetValue(kA);
  janela->nedtPedDestino->SetValue(kC);
  dialogos.Modal("F_ExportacaoProdutosExpedidos", [&](vcl::TForm&) {
    TF_ExportacaoProdutosExpedidos& f = *janela;
    EXPECT_EQ(f.Caption(), "Exportação de Produtos Expedidos");
    EXPECT_EQ(f.lblPedidoOrigem->Caption(), "MERCADO BOA VISTA");
    EXPECT_EQ(f.link_PedidoOrigem, kLocal);
    EXPECT_EQ(f.link_PedidoDestino, kRemoto);
    Digita(f.Edt_ItemOrigem, "1");
    EXPECT_EQ(f.lb_ItemOrigem->Caption(), "ALCATRA");
    // Without a destination item the move is refused.
    vcl::UserKey(f.Edt_ItemDestino, vcl::VK_TAB);  // passed through empty
    EXPECT_EQ(f.Lb_ItemDestino->Caption(), "<Todos>");
    ASSERT_TRUE(f.btnOrigemDestino->Enabled());
    dialogos.Expect(DialogKind::MessageBox, vcl::mrYes, "Deseja transferir as caixas selecionadas");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Selecione o item de destino!");
    vcl::UserClick(f.btnOrigemDestino);
    Digita(f.Edt_ItemDestino, "1");
    EXPECT_EQ(f.grdOrigem->RowCount(), 3);
    f.grdOrigem->UserClickCell(0, 0, vcl::ssCtrl);
    f.grdOrigem->UserClickCell(2, 0, vcl::ssCtrl);
    testsupport::Screenshot(f, "F_ExportacaoProdutosExpedidos");
    dialogos.Expect(DialogKind::MessageBox, vcl::mrYes,
                    "Deseja transferir as caixas selecionadas e atualizar as quantidades");
    vcl::UserClick(f.btnOrigemDestino);
    EXPECT_EQ(f.grdOrigem->RowCount(), 1);
    EXPECT_EQ(f.grdDestino->RowCount(), 4);
    // "<<" takes everything of the destination's item back, after the question.
    dialogos.Expect(DialogKind::MessageBox, vcl::mrNo, "Deseja transferir todas caixas");
    vcl::UserClick(f.btnDestinoOrigemTodos);
    EXPECT_EQ(f.grdDestino->RowCount(), 4);
    f.Close();
  });
  janela->ShowModal();
  EXPECT_EQ(Caixas(kA, kLocal), "1002,1004,1005");
  EXPECT_EQ(Caixas(kC, kRemoto), "1001,1003,3001,3002");
  EXPECT_EQ(Controles(), "1001:10>30,1003:10>30");
}

TEST_F(JanelaTransferencia, TheSearchesOfferUnbilledOrdersAndTheOrdersItems) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P", {{"P", kB}});
  auto escolhe = [&](int linhas, int linha) {
    dialogos.Modal("F_PesquisaGlobal2", [linhas, linha](vcl::TForm& form) {
      auto& p = dynamic_cast<TF_PesquisaGlobal2&>(form);
      EXPECT_EQ(p.Query->RecordCount(), linhas);
      p.DBGrid1->UserClickCell(linha, 0);
      vcl::UserClick(p.B_OK);
    });
  };
  escolhe(1, 0);  // order 10 only: 20 is billed
  vcl::UserKey(janela->nedtPedOrigem, vcl::VK_F3);
  EXPECT_EQ(janela->nedtPedOrigem->Value(), kA);
  EXPECT_EQ(janela->lblPedidoOrigem->Caption(), "MERCADO BOA VISTA");
  escolhe(2, 1);  // both products of order 10
  vcl::UserClick(janela->b_item_origem);
  EXPECT_EQ(janela->lb_ItemOrigem->Caption(), "COSTELA");
  EXPECT_EQ(janela->Q_Origem->RecordCount(), 2);
  // While cancelling an invoice the billed order is offered too.
  janela->executandoCancelamentoNFe = true;
  escolhe(2, 1);
  vcl::UserClick(janela->btnPsqPedOrigem);
  EXPECT_EQ(janela->nedtPedOrigem->Value(), kB);
  // The destination never offers a billed order.
  escolhe(1, 0);
  vcl::UserClick(janela->btnPsqPedDestino);
  EXPECT_EQ(janela->nedtPedDestino->Value(), kA);
}

TEST_F(JanelaTransferencia, ABilledOriginIsRefusedOutsideACancellation) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P", {{"P", kA}});
  dialogos.Modal("F_ExportacaoProdutosExpedidos", [&](vcl::TForm&) {
    TF_ExportacaoProdutosExpedidos& f = *janela;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Pedido Inexistente ou já Faturado!");
    Digita(f.nedtPedOrigem, "10");
    EXPECT_EQ(f.ActiveControl(), f.nedtPedOrigem) << "the refused order keeps the focus";
    // Billed after it was looked up: the move itself refuses it.
    Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = :P", {{"P", kA}});
    vcl::UserKey(f.nedtPedOrigem, vcl::VK_TAB);
    EXPECT_EQ(f.lblPedidoOrigem->Caption(), "MERCADO BOA VISTA");
    vcl::UserKey(f.Edt_ItemOrigem, vcl::VK_TAB);  // passed through empty: every item
    EXPECT_EQ(f.ActiveControl(), f.nedtPedDestino);
    Digita(f.nedtPedDestino, "20");
    vcl::UserKey(f.Edt_ItemDestino, vcl::VK_TAB);
    ASSERT_TRUE(f.btnOrigemDestinoTodos->Enabled());
    Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P", {{"P", kA}});
    dialogos.Expect(DialogKind::MessageBox, vcl::mrYes, "Deseja transferir todas caixas");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Não é permitido exportar caixas de Pedidos já Faturados!");
    vcl::UserClick(f.btnOrigemDestinoTodos);
    EXPECT_EQ(f.grdOrigem->RowCount(), 5) << "nothing moved";
    f.Close();
  });
  janela->ShowModal();
  EXPECT_EQ(Caixas(kA, kLocal), "1001,1002,1003,1004,1005");
}

TEST_F(JanelaTransferencia, ACancellationMovesEverythingWithoutAskingAndTheUndoTakesItBack) {
  Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = 102");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P", {{"P", kA}});
  dialogos.Modal("F_ExportacaoProdutosExpedidos", [&](vcl::TForm&) {
    TF_ExportacaoProdutosExpedidos& f = *janela;
    EXPECT_FALSE(f.vSimilarComposicao);
    EXPECT_EQ(f.grdOrigem->RowCount(), 0);
    EXPECT_EQ(f.grdDestino->RowCount(), 3);
    // Only the result is shown.
    EXPECT_FALSE(f.pnlBotoes->Enabled());
    EXPECT_FALSE(f.btnPsqPedOrigem->Enabled());
    testsupport::Screenshot(f, "F_ExportacaoProdutosExpedidos_Cancelamento");
    f.Close();
  });
  janela->SetarPedidoOrigemDestino(kA, kB);
  EXPECT_TRUE(janela->vFinalizadaTransferencia);
  EXPECT_EQ(Caixas(kB, kLocal), "1001,1002,1003");
  EXPECT_EQ(Controles(), "1001:10>20,1002:10>20,1003:10>20");

  auto* desfaz = new TF_ExportacaoProdutosExpedidos(nullptr);
  EXPECT_TRUE(desfaz->DesfazerTransferenciaPedidoOrigemDestino(kA, kB));
  delete desfaz;
  EXPECT_EQ(Caixas(kA, kLocal), "1001,1002,1003");
  EXPECT_EQ(Caixas(kB, kLocal), "");
  EXPECT_EQ(Controles(), "");
  // Undone again, with nothing left in the destination: true, and nothing is shown.
  auto* outra = new TF_ExportacaoProdutosExpedidos(nullptr);
  EXPECT_TRUE(outra->DesfazerTransferenciaPedidoOrigemDestino(kA, kB));
  delete outra;
  EXPECT_EQ(Caixas(kA, kLocal), "1001,1002,1003");
}

TEST_F(JanelaTransferencia, CompositeOriginsMoveItemByItemAndTheUndoRefusesLeftovers) {
  Exec("UPDATE ZELTA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO = 2");
  dialogos.Modal("F_ExportacaoProdutosExpedidos", [&](vcl::TForm&) {
    TF_ExportacaoProdutosExpedidos& f = *janela;
    EXPECT_TRUE(f.vSimilarComposicao);
    EXPECT_TRUE(f.pnlBotoes->Enabled());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "O Pedido Origem possui itens com produto composto! É necessário transferir "
                    "item a item!");
    vcl::UserKey(f.Edt_ItemOrigem, vcl::VK_TAB);  // passed through empty: refused
    EXPECT_EQ(f.ActiveControl(), f.Edt_ItemOrigem);
    Digita(f.Edt_ItemOrigem, "1");
    Digita(f.Edt_ItemDestino, "1");
    vcl::UserClick(f.btnOrigemDestinoTodos);  // no question while cancelling
    f.Close();
  });
  janela->SetarPedidoOrigemDestino(kA, kB);
  // The ribs boxes are still in the origin.
  EXPECT_FALSE(janela->vFinalizadaTransferencia);
  EXPECT_EQ(Caixas(kB, kLocal), "1001,1002,1003");

  auto* desfaz = new TF_ExportacaoProdutosExpedidos(nullptr);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Não é possível prosseguir com o Cancelamento porque restaram itens da "
                  "expedição pra serem transferidos para o Pedido de Destino! Por favor, clique "
                  "novamente em \"Transferência Expedição\" de todos os Pedidos de Destino");
  EXPECT_FALSE(desfaz->DesfazerTransferenciaPedidoOrigemDestino(kA, kB));
  delete desfaz;
}

}  // namespace
