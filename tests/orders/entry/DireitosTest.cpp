// Who may alter an order from the list, whether an open order may still be altered, the list's
// buttons per row, transfer orders shown for viewing only, and the two callers of other
// modules: billing's order edit and the manifest detail's order consultation.
#include <gtest/gtest.h>

#include "orders/entry/DireitosPedido.h"
#include "orders/entry/PedidoVenda.h"
#include "tests/orders/PedidosFixture.h"

using pedidoteste::kHoje;

namespace {

struct CasoDireito {
  const char* nome;
  pedidos::TSituacaoAlteracao s;
  const char* recusa;  // "" when it opens
};
class Direitos : public ::testing::TestWithParam<CasoDireito> {};

TEST_P(Direitos, DecideWhetherTheAlterationOpens) {
  EXPECT_EQ(pedidos::RecusaAlteracao(GetParam().s), GetParam().recusa);
}

constexpr const char* kAprovado =
    "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do "
    "funcionário!";
constexpr const char* kExpedido =
    "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do "
    "funcionário!";

INSTANTIATE_TEST_SUITE_P(
    Tabela, Direitos,
    ::testing::Values(
        CasoDireito{"AprovadoSemDireito", {"ABERTO", 0, true, "A", "Aprovado", false, true},
                    kAprovado},
        CasoDireito{"AprovadoComDireito", {"ABERTO", 0, true, "A", "Aprovado", true, false}, ""},
        // A category without approval leaves an approved order alterable to anybody.
        CasoDireito{"CategoriaSemAprovacao", {"ABERTO", 0, false, "A", "Aprovado", false, false},
                    ""},
        CasoDireito{"PendenteSemDireito", {"ABERTO", 0, true, "E", "Pendente", false, false}, ""},
        CasoDireito{"ExpedidoSemDireito", {"EXPEDIDO", 0, false, "A", "Expedido", true, false},
                    kExpedido},
        CasoDireito{"ExpedidoComDireito", {"EXPEDIDO", 0, false, "A", "Expedido", false, true},
                    ""},
        // An item of shipping mode "B" counts as shipped even on an open order.
        CasoDireito{"ItemModoB", {"ABERTO", 1, true, "A", "Aprovado", true, false}, kExpedido}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoAlteravel {
  const char* nome;
  pedidos::TEstadoPedido e;
  bool alteravel;
};
class Alteravel : public ::testing::TestWithParam<CasoAlteravel> {};

TEST_P(Alteravel, FollowsTheFirstRuleThatApplies) {
  EXPECT_EQ(pedidos::alterarPedido(GetParam().e), GetParam().alteravel);
}

pedidos::TEstadoPedido Aberto() {
  pedidos::TEstadoPedido e;
  e.condicaoPedido = "ABERTO";
  e.situacaoPed = "Incompleto";
  e.origem = "CA";
  return e;
}
template <class F>
pedidos::TEstadoPedido Com(F f) {
  pedidos::TEstadoPedido e = Aberto();
  f(e);
  return e;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Alteravel,
    ::testing::Values(
        CasoAlteravel{"Aberto", Aberto(), true},
        CasoAlteravel{"Consulta", Com([](auto& e) { e.origem = "CO"; }), false},
        CasoAlteravel{"Fechado", Com([](auto& e) { e.fechado = true; }), false},
        CasoAlteravel{"Faturado", Com([](auto& e) { e.situacaoPed = "Faturado"; }), false},
        CasoAlteravel{"CondicaoFaturado", Com([](auto& e) { e.condicaoPedido = "FATURADO"; }),
                      false},
        CasoAlteravel{"Refaturado", Com([](auto& e) { e.refaturado = true; }), false},
        CasoAlteravel{"PedidoOrigem", Com([](auto& e) { e.temPedidoOrigem = true; }), false},
        CasoAlteravel{"Lacre", Com([](auto& e) { e.temLacre = true; }), false},
        CasoAlteravel{"Cancelado", Com([](auto& e) { e.condicaoPedido = "CANCELADO"; }), false},
        CasoAlteravel{"CanceladoPaiDistribuicao", Com([](auto& e) {
                        e.condicaoPedido = "CANCELADO";
                        e.paiDistribuicaoComFilhos = true;
                      }),
                      true}),
    [](const auto& i) { return std::string(i.param.nome); });

class ListaDePedidos : public PedidosTest {};

TEST_F(ListaDePedidos, AContractOrderCannotBeAlteredAndAMovedOrderOffersTheUndo) {
  Pedido({.chave = 1201});
  Pedido({.chave = 1202});
  Pedido({.chave = 1203, .situacao = "C"});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_CONTRATO = 9 WHERE SEQUENCIAL_PEDIDO = 1202");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET CODIGO_EMPRESA_MOVIDO = 3 WHERE SEQUENCIAL_PEDIDO IN (1201,"
       " 1203)");
  Abre();
  vcl::UserClick(lista->B_Localiza);
  ASSERT_TRUE(lista->MainTable->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(1202)));
  EXPECT_FALSE(lista->B_Altera->Enabled());
  EXPECT_EQ(lista->B_MoverPedido->Caption(), "&Mover");
  ASSERT_TRUE(lista->MainTable->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(1201)));
  EXPECT_TRUE(lista->B_Altera->Enabled());
  EXPECT_EQ(lista->B_MoverPedido->Caption(), "Desfazer &Mover");
  // A cancelled order always shows "&Mover".
  ASSERT_TRUE(lista->MainTable->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(1203)));
  EXPECT_EQ(lista->B_MoverPedido->Caption(), "&Mover");
}

TEST_F(ListaDePedidos, RefusingTheAlterationDisablesTheButton) {
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 0");
  Pedido({.chave = 1201, .romaneio = 55});
  Abre();
  vcl::UserClick(lista->B_Localiza);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "alterar pedido Expedido");
  vcl::UserClick(lista->B_Altera);
  EXPECT_FALSE(lista->B_Altera->Enabled());
}

TEST_F(ListaDePedidos, AnOrderOnALoadIsNotAskedToBeClosed) {
  Pedido({.chave = 1201, .romaneio = 55});
  Pedido({.chave = 1202});
  // On its load the order is closed without asking.
  Item(1, 1201, 10, 25.5);
  Abre();
  vcl::UserClick(lista->B_Localiza);
  for (int pedido : {1201, 1202}) {
    ASSERT_TRUE(lista->MainTable->Locate("SEQUENCIAL_PEDIDO", rtl::Variant(pedido)));
    dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
      const std::size_t antes = dialogos.Shown().size();
      if (pedido == 1202) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
      vcl::UserClick(d.B_Grava);
      EXPECT_EQ(dialogos.Shown().size() - antes, pedido == 1202 ? 1u : 0u);
    });
    vcl::UserClick(lista->B_Altera);
  }
  EXPECT_EQ(Texto("SELECT FECHADO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"), "1");
  EXPECT_EQ(Texto("SELECT FECHADO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1202"), "0");
}

TEST_F(ListaDePedidos, ATransferOrderOffersOnlyTheExit) {
  Pedido({.chave = 1201});
  Exec("INSERT INTO ZELTA_PCP.ORDEM_TRANSFERENCIA (ID_ORDEM_TRANSFERENCIA, CODIGO_EMPRESA,"
       " TRANSF_SEQUENCIAL_PEDIDO) VALUES (1, 1, 1201)");
  Abre();
  vcl::UserClick(lista->B_Localiza);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Somente é permitido visualizar");
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    EXPECT_TRUE(d.v_gerado_automatico_ordem_transferencia);
    EXPECT_TRUE(d.B_Sair->Enabled());
    EXPECT_FALSE(d.B_Grava->Enabled());
    EXPECT_FALSE(d.B_Novo->Enabled());
    EXPECT_TRUE(d.DBEdit3->ReadOnly());
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Altera);
}

TEST_F(ListaDePedidos, BillingsEditOpensTheOrderForAlteration) {
  Pedido({.chave = 1201, .emissao = -2});
  bool aberto = false;
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    aberto = true;
    EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 1201);
    EXPECT_EQ(d.MainTable->State(), data::dsEdit);
    EXPECT_TRUE(d.FEdicaoDoRomaneio);
    EXPECT_TRUE(d.alterarPedido());
    EXPECT_TRUE(d.B_Grava->Enabled());
    d.MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->SetAsInteger(4);
    vcl::UserClick(d.B_Grava);
  });
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
  pedidos::EditaPedido(nullptr, 1, 1201, kHoje - 2);
  EXPECT_TRUE(aberto);
  EXPECT_EQ(Texto("SELECT TIPO_FRETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"), "F");
  EXPECT_EQ(F_DigitacaoPedido, nullptr);
}

TEST_F(ListaDePedidos, TheManifestsConsultationChangesNothing) {
  Pedido({.chave = 1201, .emissao = -2, .romaneio = 55});
  Exec("INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO) VALUES (1, 1201)");
  bool aberto = false;
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    aberto = true;
    // An export order is listed for the consultation.
    EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 1201);
    EXPECT_FALSE(d.alterarPedido());
    EXPECT_FALSE(d.B_Novo->Enabled());
    EXPECT_FALSE(d.B_Grava->Enabled());
    EXPECT_FALSE(d.Novo1->Enabled());
    EXPECT_FALSE(d.Grava1->Enabled());
    EXPECT_FALSE(d.Adiciona1->Enabled());
    EXPECT_FALSE(d.Exclui1->Enabled());
    EXPECT_TRUE(d.B_Sair->Enabled());
    d.SetModalResult(vcl::mrCancel);
  });
  pedidos::ConsultaPedido(nullptr, 1, 1201, kHoje - 2, 1);
  EXPECT_TRUE(aberto);
}

TEST_F(ListaDePedidos, DeletingAnOrderTakesItsItemsAndIntegrationInOneTransaction) {
  Pedido({.chave = 1201});
  Item(1, 1201, 2, 10);
  Exec("INSERT INTO ZELTA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO) VALUES"
       " (1, 1201)");
  Abre();
  // Another company's key deletes nothing.
  lista->excluiPedido(2, 1201);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO"), "1");
  lista->excluiPedido(1, 1201);
  EXPECT_EQ(Texto("SELECT (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO) || '/' || (SELECT COUNT(*)"
                  " FROM ZELTA_VEN.PEDIDO_INTEGRACAO) || '/' || (SELECT COUNT(*) FROM"
                  " ZELTA_VEN.PEDIDO) FROM DUAL"),
            "0/0/0");
}

TEST_F(ListaDePedidos, TheAuditNoteGoesThroughItsOwnConnection) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_LOG_AUDITORIA = 1");
  db().Commit();
  Abre();
  db().StartTransaction();
  Exec("INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO) VALUES (9, 'X')");
  std::string log = "(Alteração): Pedido: 1201";
  lista->Registra_Log_Zelta(log, "Alteração", "F_DigitacaoPedido");
  EXPECT_TRUE(log.empty());
  db().Rollback();
  // The clerk's pending work was not committed by the note; the note stands.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = 9"),
            "0");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA.LOG_ZELTA WHERE OBSERVACAO = '(Alteração): Pedido:"
                  " 1201'"),
            "1");
}

}  // namespace
