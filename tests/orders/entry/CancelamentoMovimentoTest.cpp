// The cancellation reason dialog and the move dialog as the clerk drives them from the order
// list: what the database holds afterwards, what the clerk is told, and two clerks on one order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orders/entry/U_DigitacaoPedidoCancelamento.h"
#include "orders/entry/U_DigitacaoPedidoMover.h"
#include "tests/orders/CheckoutCartaoFixture.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

class FimPedido : public PedidosTest {
 public:
  FimPedido() {
    TF_DigitacaoPedido::DialogoCancelamento = CancelaPedidoComMotivo;
    TF_DigitacaoPedido::DialogoMover = MoveOuDesfazPedido;
    for (auto [k, d] : {std::pair{1, "PEDIDO MOVIDO DE EMPRESA"},
                        {2, "DESISTÊNCIA DO CLIENTE"},
                        {3, "FALTA DE ESTOQUE"}})
      Exec(
          "INSERT INTO ZELTA_VEN.MOTIVO_CANCELAMENTO (SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO)"
          " VALUES (:K, :D)",
          {{"K", k}, {"D", d}});
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2,"
        " 'FRIGORÍFICO SERRA AZUL FILIAL SUL')");
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3,"
        " 'DISTRIBUIDORA SERRA AZUL')");
    Exec(
        "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO, TIPO_NOME_CLIENTE,"
        " DIAS_MAXIMO_ENTREGA) VALUES (2, 0, 'F', 30)");
  }
  ~FimPedido() override { TF_DigitacaoPedido::DialogoCancelamento = CancelaPedidoComMotivo; }

  void NaLista(int pedido) {
    if (!lista) Abre();
    vcl::UserClick(lista->B_Localiza);
    ASSERT_TRUE(lista->MainTable->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(pedido)));
  }
  // The clerk confirms the cancellation in the list and, in the reason dialog, picks the
  // reason at that row of the box (none: leaves it blank) and confirms.
  void Cancela(int pedido, int linhaMotivo, const std::string& aviso = "") {
    NaLista(pedido);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja cancelar o pedido");
    dialogos.Modal("F_DigitacaoPedidoCancelamento", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoCancelamento&>(form);
      if (linhaMotivo >= 0) d.cmbMotivo->UserPick(linhaMotivo);
      if (!aviso.empty()) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, aviso);
      vcl::UserClick(d.btnConfirmar);
      if (d.ModalResult() == vcl::mrNone) d.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(lista->B_Cancela);
  }
  std::string Situacao(int pedido) {
    return Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"P", pedido}});
  }
  void EspecieCartao(int integracao) {
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,"
        " TIPO_INTEGRACAO_API) VALUES (7, 'CARTÃO DE CRÉDITO', 'CT', :I)",
        {{"I", integracao}});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 7");
  }
};

TEST_F(FimPedido, TheReasonListLeavesOutTheDatabasesOwnReasonAndStartsBlank) {
  Pedido({.chave = 1201, .fechado = 1});
  NaLista(1201);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja cancelar o pedido");
  dialogos.Modal("F_DigitacaoPedidoCancelamento", [&](vcl::TForm& form) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoCancelamento&>(form);
    testsupport::Screenshot(d, "F_DigitacaoPedidoCancelamento");
    ASSERT_EQ(d.cmbMotivo->ItemCount(), 3);
    EXPECT_EQ(d.cmbMotivo->ItemText(1), "DESISTÊNCIA DO CLIENTE");
    EXPECT_EQ(d.cmbMotivo->ItemText(2), "FALTA DE ESTOQUE");
    EXPECT_EQ(d.cmbMotivo->KeyValue().AsInteger(), 0);
    EXPECT_EQ(d.btnConfirmar->Left(), 0);
    EXPECT_GT(d.B_Sair->Left(), d.btnConfirmar->Left());
    vcl::UserClick(d.B_Sair);
  });
  vcl::UserClick(lista->B_Cancela);
  EXPECT_EQ(Situacao(1201), "A");
}

struct CasoCancelamento {
  const char* nome;
  int integracaoCartao;  // -1: the order's species is a bank slip
  int linhaMotivo;       // -1: no reason chosen
  const char* aviso;     // "" none
  const char* situacao;
};

class CancelamentoMotivo : public FimPedido,
                           public ::testing::WithParamInterface<CasoCancelamento> {};

TEST_P(CancelamentoMotivo, CancelsOnlyWithAReasonAndNeverACardLinkLeftAtTheService) {
  const CasoCancelamento& c = GetParam();
  Pedido({.chave = 1201, .fechado = 1});
  if (c.integracaoCartao >= 0) EspecieCartao(c.integracaoCartao);
  Cancela(1201, c.linhaMotivo, c.aviso);
  EXPECT_EQ(Situacao(1201), c.situacao);
  if (!*c.aviso) {
    EXPECT_EQ(Texto("SELECT SEQUENCIAL_MOTIVO_CANCELAMENTO || ' ' || USUARIO_CANCELAMENTO || ' ' ||"
                    " TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI')"
                    " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
              "2 MSILVA 16/03/2026 09:30");
    // The list shows the order cancelled at once.
    EXPECT_EQ(lista->MainTable->FieldByName("SITUACAO")->AsString(), "C");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, CancelamentoMotivo,
    ::testing::Values(CasoCancelamento{"SemMotivo", -1, -1,
                                       "É Necessário Informar o Motivo de Cancelamento!", "A"},
                      CasoCancelamento{"ComMotivo", -1, 1, "", "C"},
                      // A card species outside the payment service has no link to withdraw.
                      CasoCancelamento{"CartaoSemIntegracao", 0, 1, "", "C"},
                      // Of the card service, but no link was ever created.
                      CasoCancelamento{"CartaoSemLink", 1, 1, "", "C"}),
    [](const auto& info) { return std::string(info.param.nome); });

// An order paid by card through the card service (the fake on loopback), its link "lnk-9".
class CancelamentoCartao : public FimPedido, public CheckoutCartao {
 public:
  CancelamentoCartao() : CheckoutCartao(db()) {
    Pedido({.chave = 1201, .situacao = "E", .fechado = 1});
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 7, ID_LINK = 'lnk-9',"
        " URL_LINK = 'https://cielolink.com.br/lnk-9', CARTAO_SITUACAO = 'P'");
  }
};

TEST_F(CancelamentoCartao, AKnownTransactionIsVoidedAndTheLinkDeletedBeforeTheOrderIsCancelled) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'o-1', CARTAO_SITUACAO = 'A'");
  Cancela(1201, 1);
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"PUT /api/public/v2/orders/o-1/void",
                                                 "DELETE /api/public/v1/products/lnk-9"}));
  EXPECT_EQ(Texto("SELECT SITUACAO || SEQUENCIAL_MOTIVO_CANCELAMENTO || NVL(ID_LINK, '-')"
                  " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
            "C2-");
}

TEST_F(CancelamentoCartao, ALinkNeverPaidIsDeletedWithoutAVoid) {
  servico.Responde(testsupport::FakeCieloCheckout::TRota::Pagamentos, 200,
                   testsupport::FakeCieloCheckout::RespostaPagamentos("o-5", "PENDING", "10000"));
  Cancela(1201, 1);
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"GET /api/public/v1/products/lnk-9/payments",
                                                 "DELETE /api/public/v1/products/lnk-9"}));
  EXPECT_EQ(Situacao(1201), "C");
}

TEST_F(CancelamentoCartao, ARefusedVoidKeepsTheOrderAndItsLink) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'o-1', CARTAO_SITUACAO = 'A'");
  servico.Responde(testsupport::FakeCieloCheckout::TRota::Cancelamento, 400,
                   R"({"message":"Transação não pode ser cancelada"})");
  Cancela(1201, 1, "Erro cancelamento Cielo (CancelarTransacao) ");
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"PUT /api/public/v2/orders/o-1/void"}));
  EXPECT_EQ(
      Texto("SELECT SITUACAO || ID_LINK FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
      "Elnk-9");
}

TEST_F(CancelamentoCartao, ARefusedLinkDeletionKeepsTheOrderOpen) {
  servico.Responde(testsupport::FakeCieloCheckout::TRota::Pagamentos, 200,
                   testsupport::FakeCieloCheckout::RespostaPagamentos("o-5", "PENDING", "10000"));
  servico.Responde(testsupport::FakeCieloCheckout::TRota::Link, 500, R"({"message":"Falha"})");
  Cancela(1201, 1, "Erro cancelamento Cielo(ExcluirLinkPagamento) ");
  EXPECT_EQ(
      Texto("SELECT SITUACAO || ID_LINK FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
      "Elnk-9");
}

TEST_F(CancelamentoCartao, ACardSpeciesOutsideTheServiceCallsNothing) {
  Exec(
      "UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = 0 WHERE ID_ESPECIE_COBRANCA = "
      "7");
  Cancela(1201, 1);
  EXPECT_TRUE(Chamadas().empty());
  EXPECT_EQ(Situacao(1201), "C");
}

TEST_F(FimPedido, OfTwoClerksCancellingOneOrderTheSecondIsToldItChanged) {
  Pedido({.chave = 1201, .fechado = 1});
  auto* primeiro = vcl::Create<TF_DigitacaoPedidoCancelamento>(nullptr);
  auto* segundo = vcl::Create<TF_DigitacaoPedidoCancelamento>(nullptr);
  for (auto* d : {primeiro, segundo}) {
    d->pedido = 1201;
    d->Show();
  }
  primeiro->cmbMotivo->UserPick(1);
  segundo->cmbMotivo->UserPick(2);
  vcl::UserClick(primeiro->btnConfirmar);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "foi alterado por outro usuário");
  vcl::UserClick(segundo->btnConfirmar);
  EXPECT_EQ(Texto("SELECT SITUACAO || SEQUENCIAL_MOTIVO_CANCELAMENTO FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = 1201"),
            "C2");
  EXPECT_FALSE(db().InTransaction());
  primeiro->Free();
  segundo->Free();
}

TEST_F(FimPedido, AnOrderBilledOnAnotherWorkstationMeanwhileIsNotCancelled) {
  Pedido({.chave = 1201, .fechado = 1});
  auto* d = vcl::Create<TF_DigitacaoPedidoCancelamento>(nullptr);
  d->pedido = 1201;
  d->Show();
  d->cmbMotivo->UserPick(1);
  {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 1201");
    outra->Commit();
  }
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "foi alterado por outro usuário");
  vcl::UserClick(d->btnConfirmar);
  EXPECT_EQ(Situacao(1201), "F");
  d->Free();
}

// Moving order 1201 of company 1 to company 2 from the list.
class MovimentoDialogo : public FimPedido {
 public:
  MovimentoDialogo() {
    Pedido({.chave = 1201, .fechado = 1});
    // Keys past the sequence's, as the database's own are.
    Item(501, 1201, 10, 45.5);
    Item(502, 1201, 4, 12.25);
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO)"
        " VALUES (1, 1201)");
  }
  // The clerk opens the dialog on the list's current order and confirms (or not).
  void Move(vcl::TModalResult resposta, const std::function<void(TF_DigitacaoPedidoMover&)>& f,
            const char* tela = nullptr) {
    dialogos.Modal("F_DigitacaoPedidoMover", [&](vcl::TForm& form) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoMover&>(form);
      if (tela) testsupport::Screenshot(d, tela);
      if (f) f(d);
      dialogos.Answer(resposta);
      vcl::UserClick(d.B_Confirmar);
      if (d.ModalResult() == vcl::mrNone) d.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(lista->B_MoverPedido);
  }
  // The list switched to the company, as the clerk picks it in the box.
  void EmpresaDaLista(std::int64_t empresa) {
    for (int i = 0; i < lista->ComboEmpresa->Items()->Count(); ++i)
      if (static_cast<std::int64_t>(lista->ComboEmpresa->ItemData(i)) == empresa) {
        lista->ComboEmpresa->UserSelect(i);
        return;
      }
    ADD_FAILURE() << "company " << empresa << " not in the list's box";
  }
  std::int64_t Copia() {
    return Scalar(
               "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE CODIGO_EMPRESA = 2"
               " AND NUMERO_PEDIDO = 1201")
        .AsInteger();
  }
};

TEST_F(MovimentoDialogo, MovesTheClosedOrderAndItsItemsAndUndoingBringsItBack) {
  // Company 3 is not the clerk's.
  Exec("INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', 1)");
  Exec("INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', 2)");
  NaLista(1201);
  Move(
      vcl::mrYes,
      [](TF_DigitacaoPedidoMover& d) {
        EXPECT_EQ(d.txtPedido->Caption(), "1201");
        EXPECT_EQ(d.txtEmpresa->Caption(), "1 - (01) FRIGORÍFICO SERRA AZUL LTDA");
        EXPECT_EQ(d.txtCliente->Caption(), "100 - MERCADO BOA VISTA");
        ASSERT_EQ(d.ComboEmpresa->ItemCount(), 1);
        EXPECT_EQ(d.ComboEmpresa->ItemText(0), "(02) FRIGORÍFICO SERRA AZUL FILIAL SUL");
        EXPECT_EQ(d.ComboEmpresa->KeyValue().AsInteger(), 2);
        EXPECT_TRUE(d.ComboEmpresa->Enabled());
      },
      "F_DigitacaoPedidoMover");
  EXPECT_NE(dialogos.Texts()[1].find("O Pedido 1201 será cancelado na Empresa 1 e será movido "
                                     "para a Empresa 2. Confirma a operação?"),
            std::string::npos);
  EXPECT_EQ(Texto("SELECT SITUACAO || SEQUENCIAL_MOTIVO_CANCELAMENTO FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = 1201"),
            "C1");
  const std::int64_t copia = Copia();
  ASSERT_GT(copia, 0);
  EXPECT_NE(copia, 1201);
  EXPECT_EQ(Texto("SELECT CODIGO_EMPRESA_MOVIDO || SITUACAO_MOVIDO || SITUACAO ||"
                  " (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = "
                  "P.SEQUENCIAL_PEDIDO)"
                  " FROM ZELTA_VEN.PEDIDO P WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", copia}}),
            "1AA2");

  // In company 2 the order offers the undo, which brings it back to company 1 by its number.
  EmpresaDaLista(2);
  NaLista(static_cast<int>(copia));
  ASSERT_EQ(lista->B_MoverPedido->Caption(), "Desfazer &Mover");
  Move(
      vcl::mrYes,
      [](TF_DigitacaoPedidoMover& d) {
        EXPECT_EQ(d.vDesfazer, 1);
        EXPECT_EQ(d.txtEmpresa->Caption(), "2 - (02) FRIGORÍFICO SERRA AZUL FILIAL SUL");
        EXPECT_EQ(d.ComboEmpresa->KeyValue().AsInteger(), 1);
        EXPECT_FALSE(d.ComboEmpresa->Enabled());
      },
      "F_DigitacaoPedidoMover_Desfazer");
  EXPECT_EQ(Copia(), 0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                   {{"P", copia}})
                .AsInteger(),
            0);
  EXPECT_EQ(Texto("SELECT SITUACAO || NVL(TO_CHAR(DATA_CANCELAMENTO, 'DD'), '-') ||"
                  " NVL(TO_CHAR(SEQUENCIAL_MOTIVO_CANCELAMENTO), '-') FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = 1201"),
            "A--");
  EXPECT_EQ(
      Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 1201")
          .AsInteger(),
      1);
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(MovimentoDialogo, SayingNoLeavesTheDialogOpenAndNothingMoved) {
  NaLista(1201);
  dialogos.Modal("F_DigitacaoPedidoMover", [&](vcl::TForm& form) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoMover&>(form);
    dialogos.Answer(vcl::mrNo);
    vcl::UserClick(d.B_Confirmar);
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    vcl::UserClick(d.B_Sair);
  });
  vcl::UserClick(lista->B_MoverPedido);
  EXPECT_EQ(Copia(), 0);
  EXPECT_EQ(Situacao(1201), "A");
}

TEST_F(MovimentoDialogo, AMovedOrderPutOnALoadCannotBeUndone) {
  NaLista(1201);
  Move(vcl::mrYes, nullptr);
  const std::int64_t copia = Copia();
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 88 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", copia}});
  EmpresaDaLista(2);
  NaLista(static_cast<int>(copia));
  // The list refuses to move an order on a load; the dialog itself refuses the undo too.
  auto* d = vcl::Create<TF_DigitacaoPedidoMover>(lista);
  d->vDesfazer = 1;
  d->Show();
  dialogos.Answer(vcl::mrYes);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                  "Atenção! O pedido 1201 está adicionado ao Romaneio 88. Para que seja possível "
                  "desfazer a transferência de empresa, remova o pedido da carga.");
  vcl::UserClick(d->B_Confirmar);
  d->Free();
  EXPECT_EQ(Copia(), copia);
  EXPECT_EQ(Situacao(1201), "C");
}

TEST_F(MovimentoDialogo, OfTwoClerksMovingOneOrderTheSecondIsToldItChanged) {
  NaLista(1201);
  auto* outro = vcl::Create<TF_DigitacaoPedidoMover>(lista);
  outro->Show();
  Move(vcl::mrYes, nullptr);
  dialogos.Answer(vcl::mrYes);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "foi alterado por outro usuário");
  vcl::UserClick(outro->B_Confirmar);
  outro->Free();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 1201").AsInteger(),
            2);
  EXPECT_FALSE(db().InTransaction());
}

// The copy is still there but another workstation brought the origin back meanwhile: the
// undo deletes nothing.
TEST_F(MovimentoDialogo, AnUndoWhoseOriginCameBackMeanwhileLeavesTheCopy) {
  NaLista(1201);
  Move(vcl::mrYes, nullptr);
  const std::int64_t copia = Copia();
  EmpresaDaLista(2);
  NaLista(static_cast<int>(copia));
  auto* d = vcl::Create<TF_DigitacaoPedidoMover>(lista);
  d->vDesfazer = 1;
  d->Show();
  {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 1201");
  }
  dialogos.Answer(vcl::mrYes);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "de origem foi alterado");
  vcl::UserClick(d->B_Confirmar);
  d->Free();
  EXPECT_EQ(Copia(), copia);
  EXPECT_EQ(Situacao(1201), "A");
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(MovimentoDialogo, OfTwoClerksUndoingOneMoveTheSecondIsToldItChanged) {
  NaLista(1201);
  Move(vcl::mrYes, nullptr);
  const std::int64_t copia = Copia();
  EmpresaDaLista(2);
  NaLista(static_cast<int>(copia));
  auto* d = vcl::Create<TF_DigitacaoPedidoMover>(lista);
  d->vDesfazer = 1;
  d->Show();
  {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Exec(*outra, "DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"P", copia}});
    hostdb::Exec(*outra, "DELETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"P", copia}});
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 1201");
    outra->Commit();
  }
  dialogos.Answer(vcl::mrYes);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "foi alterado por outro usuário");
  vcl::UserClick(d->B_Confirmar);
  d->Free();
  EXPECT_EQ(Situacao(1201), "A");
  EXPECT_FALSE(db().InTransaction());
}

}  // namespace
