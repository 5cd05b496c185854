// Closing and reopening an order through its window: the refusals before and from the database,
// the chain distribution's outcomes, the reopening rules, the automatic closing of an order on a
// load, the consultation window, the situation colours, and two clerks on the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orders/entry/DistribuicaoRede.h"
#include "orders/entry/PedidoVenda.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

using pedidoteste::kHoje;

namespace {

constexpr const char* kSemItens = "Atenção! É Necessário informar os itens do pedido.";

class FechamentoPedido : public PedidosTest {
 public:
  FechamentoPedido() {
    Pedido({.chave = 1201});
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 1");
    // The package's closing routines, in the order the window calls them.
    db().StoredCode().OnCall = [this](const data::StoredCall& c) {
      for (const char* r : {"VALIDAR_PEDIDO", "GERA_PEDIDO_DISTRIBUICAO_REDE",
                            "DESFAZ_PEDIDO_DISTRIB_REDE"})
        if (c.Routine() == std::string("ZELTA_VEN.PKG_PEDIDO.") + r) chamadas.push_back(c.Routine());
    };
  }
  ~FechamentoPedido() override { db().StoredCode().OnCall = nullptr; }

  std::string Fechado(int pedido = 1201) {
    return Texto("SELECT NVL(FECHADO, 0) || '/' || NVL(REVALIDAR_PEDIDO, 0) FROM ZELTA_VEN.PEDIDO"
                 " WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"P", pedido}});
  }
  void Romaneio(int romaneio, const char* placa, const char* lacre) {
    Exec("INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, PLACA_VEICULO,"
         " NUMERO_LACRE) VALUES (:R, 1, :D, :PL, :LA)",
         {{"R", romaneio},
          {"D", kHoje},
          {"PL", placa ? rtl::Variant(placa) : rtl::Variant()},
          {"LA", lacre ? rtl::Variant(lacre) : rtl::Variant()}});
  }
  std::vector<std::string> chamadas;
};

TEST_F(FechamentoPedido, AnOrderWithoutItemsIsNotClosed) {
  NoDetalhe(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    EXPECT_EQ(d.B_FecharPedido->Hint(), "Fechar Pedido");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, kSemItens);
    vcl::UserClick(d.B_FecharPedido);
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
  });
  EXPECT_EQ(Fechado(), "0/0");
  EXPECT_TRUE(chamadas.empty());
}

TEST_F(FechamentoPedido, TheRemittanceTabWithoutClientIsRefusedBeforeTheDatabase) {
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1");
  Item(1, 1201, 10, 25.5);
  NoDetalhe(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    ASSERT_TRUE(d.tabRemessaContaOrdem->TabVisible());
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. "
                    "Por favor verifique.");
    vcl::UserClick(d.B_FecharPedido);
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Fechado(), "0/0");
  EXPECT_TRUE(chamadas.empty());
}

TEST_F(FechamentoPedido, TheDatabasesRefusalIsShownInTheErrorWindowAndNothingIsClosed) {
  Item(1, 1201, 10, 0);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET REVALIDAR_PEDIDO = 1");
  NoDetalhe(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    vcl::UserClick(d.B_FecharPedido);
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    EXPECT_FALSE(db().InTransaction());
  });
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("ORA-20001"), std::string::npos) << erros[0];
  EXPECT_NE(erros[0].find("sem quantidade ou sem preço"), std::string::npos) << erros[0];
  erros.clear();
  EXPECT_EQ(Fechado(), "0/1");
  EXPECT_EQ(chamadas, std::vector<std::string>{"ZELTA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO"});
}

TEST_F(FechamentoPedido, TheButtonClosesTheOrderAndTheWindow) {
  Item(1, 1201, 10, 25.5);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET REVALIDAR_PEDIDO = 1");
  NoDetalhe(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    testsupport::Screenshot(d, "pedido-aberto");
    vcl::UserClick(d.B_FecharPedido);
    EXPECT_NE(d.ModalResult(), vcl::mrNone);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
    EXPECT_EQ(d.MainTable->FieldByName("FECHADO")->AsInteger(), 1);
    EXPECT_EQ(d.MainTable->FieldByName("SITUACAO_PED")->AsString(), "Aprovado");
  });
  EXPECT_EQ(Fechado(), "1/0");
  EXPECT_EQ(chamadas, (std::vector<std::string>{"ZELTA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO",
                                                "ZELTA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE"}));
}

TEST_F(FechamentoPedido, ClosingOnSaveAsksOnceAndKeepsTheDistributionQuiet) {
  Item(1, 1201, 10, 25.5);
  NoDetalhe(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Fechar o pedido?");
    const std::size_t antes = dialogos.Shown().size();
    vcl::UserClick(d.B_Grava);
    EXPECT_NE(d.ModalResult(), vcl::mrNone);
    EXPECT_EQ(dialogos.Shown().size() - antes, 1u);
  });
  EXPECT_EQ(Fechado(), "1/0");
}

// A chain order with two stores: waiting for approval it stays "Pendente"; approved, its
// distribution is generated and it is cancelled.
struct CasoDistribuicao {
  const char* nome;
  const char* situacao;
  const char* aprovacao;
  const char* mensagem;
  const char* situacaoFinal;
};

class DistribuicaoFechamento : public FechamentoPedido,
                               public ::testing::WithParamInterface<CasoDistribuicao> {};

TEST_P(DistribuicaoFechamento, TheButtonTellsTheOutcome) {
  const CasoDistribuicao& c = GetParam();
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC_MATRIZ = '99888777000100'");
  Cliente(301, 301, "SUPERMERCADO CENTRAL");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC_MATRIZ = '99888777000100' WHERE CODIGO_CLIENTE = 301");
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET NECESSITA_APROVACAO = :A", {{"A", c.aprovacao}});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1, SITUACAO = :S", {{"S", c.situacao}});
  Item(11, 1201, 100, 20);
  Exec("INSERT INTO ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE,"
       " SEQUENCIAL_ITEM_PEDIDO, " + distribuicao::ColunaCliente(1) + ", " +
           distribuicao::ColunaQuantidade(1) + ") VALUES (11, 11, 301, 40)");
  NoDetalhe(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    vcl::UserClick(d.B_FecharPedido);
    EXPECT_NE(d.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Texto("SELECT FECHADO || SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
            std::string("1") + c.situacaoFinal);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, DistribuicaoFechamento,
    ::testing::Values(
        CasoDistribuicao{"Pendente", "E", "S",
                         "Atenção! Para gerar a Distribuição o pedido precisa primeiro ser "
                         "Aprovado, sendo que no momento da aprovação a distribuição será gerada "
                         "automativamente!",
                         "E"},
        CasoDistribuicao{"Cancelado", "A", "N",
                         "Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será "
                         "cancelado.",
                         "C"}),
    [](const auto& i) { return std::string(i.param.nome); });

// Reopening a closed order: refused (nothing changed) or done with the revalidation mark.
struct CasoReabertura {
  const char* nome;
  std::function<void(FechamentoPedido&)> prepara;
  const char* mensagem;  // empty: reopened
};

class Reabertura : public FechamentoPedido, public ::testing::WithParamInterface<CasoReabertura> {};

TEST_P(Reabertura, RefusedOrReopened) {
  const CasoReabertura& c = GetParam();
  Item(1, 1201, 10, 25.5);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 1");
  if (c.prepara) c.prepara(*this);
  const bool naCarga = !Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO").IsNull();
  NoDetalhe(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
    EXPECT_TRUE(d.B_FecharPedido->Enabled());
    if (*c.mensagem) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    vcl::UserClick(d.B_FecharPedido);
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    if (*c.mensagem) {
      EXPECT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
      EXPECT_EQ(Fechado(), "1/0");
      return;
    }
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    EXPECT_FALSE(d.DBEdit12->ReadOnly());
    EXPECT_TRUE(d.B_Grava->Enabled());
    // Committed with the reopening: another clerk sees both at once.
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    EXPECT_EQ(hostdb::Scalar(*outra, "SELECT FECHADO || '/' || REVALIDAR_PEDIDO FROM"
                                     " ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201")
                  .AsString(),
              "0/1");
    EXPECT_FALSE(db().InTransaction());
  });
  // Left on its load, the reopened order is closed again by leaving.
  if (!*c.mensagem) {
    EXPECT_EQ(Fechado(), naCarga ? "1/0" : "0/1");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Reabertura,
    ::testing::Values(
        CasoReabertura{"SemDireito",
                       [](FechamentoPedido& t) {
                         t.Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 0");
                       },
                       "Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"},
        CasoReabertura{"CartaoJaEnviado",
                       [](FechamentoPedido& t) {
                         t.Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'");
                         t.Exec("UPDATE ZELTA_VEN.PEDIDO SET CARTAO_SITUACAO = 'P'");
                       },
                       "Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido "
                       "que possui Pagamento por meio de Cartão de Crédito, porque já foi enviado "
                       "Requisição de Pré-Autorização para a Operadora do Cartão!"},
        CasoReabertura{"CargaLacrada",
                       [](FechamentoPedido& t) {
                         t.Romaneio(55, "MLK4521", "L-0091");
                         t.Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 55");
                       },
                       "Operação não permitida! O Pedido 1201 já teve seu romaneio encerrado ao "
                       "receber o lacre."},
        CasoReabertura{"CargaSoComPlaca",
                       [](FechamentoPedido& t) {
                         t.Romaneio(55, "MLK4521", nullptr);
                         t.Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 55");
                       },
                       ""},
        CasoReabertura{"CartaoSemRequisicao",
                       [](FechamentoPedido& t) {
                         t.Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'");
                       },
                       ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(FechamentoPedido, AClosedOrderShowsReadOnlyAndComesBackWhenReopened) {
  Item(1, 1201, 10, 25.5);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 1, SITUACAO = 'E'");
  NoDetalhe(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    testsupport::Screenshot(d, "pedido-fechado");
    EXPECT_EQ(d.MainTable->FieldByName("SITUACAO_PED")->AsString(), "Pendente");
    EXPECT_EQ(d.txtSituacaoPedido->Font().Color, vcl::RGB(30, 144, 255));
    EXPECT_TRUE(d.DBEdit12->ReadOnly());
    EXPECT_FALSE(d.B_Grava->Enabled());
    EXPECT_FALSE(d.B_Adiciona->Enabled());
    EXPECT_TRUE(d.B_Sair->Enabled());
    EXPECT_TRUE(d.btnSituacaoPagamento->Enabled());
    vcl::UserClick(d.B_FecharPedido);
    EXPECT_FALSE(d.DBEdit12->ReadOnly());
    EXPECT_TRUE(d.B_Grava->Enabled());
    EXPECT_TRUE(d.B_Adiciona->Enabled());
    EXPECT_EQ(d.MainTable->FieldByName("SITUACAO_PED")->AsString(), "Incompleto");
    EXPECT_EQ(d.txtSituacaoPedido->Font().Color, vcl::RGB(255, 0, 0));
  });
  EXPECT_EQ(Fechado(), "0/1");
}

TEST_F(FechamentoPedido, SavingAnOpenOrderOnALoadClosesItAndTheWindow) {
  Item(1, 1201, 10, 25.5);
  Romaneio(55, "MLK4521", nullptr);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 55");
  NoDetalhe(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    const std::size_t antes = dialogos.Shown().size();
    vcl::UserClick(d.B_Grava);
    EXPECT_NE(d.ModalResult(), vcl::mrNone);
    // Neither the closing question nor the distribution's messages.
    EXPECT_EQ(dialogos.Shown().size(), antes);
  });
  EXPECT_EQ(Fechado(), "1/0");
}

TEST_F(FechamentoPedido, TheConsultationLeavesOnlyTheExitAndThePaymentHistory) {
  Item(1, 1201, 10, 25.5);
  Romaneio(55, "MLK4521", nullptr);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 55");
  bool aberto = false;
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    aberto = true;
    EXPECT_TRUE(d.B_Sair->Enabled());
    EXPECT_TRUE(d.btnSituacaoPagamento->Enabled());
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
             d.B_FecharPedido, d.B_Grava, d.B_Novo, d.B_Adiciona, d.B_Exclui, d.B_Cliente,
             d.btnHabilitaPedido, d.ckbDistribuicaoRede, d.CheckBox1})
      EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_TRUE(d.DBEdit12->ReadOnly());
    EXPECT_TRUE(d.DBEdit5->ReadOnly());
    d.SetModalResult(vcl::mrCancel);
  });
  pedidos::ConsultaPedido(nullptr, 1, 1201, kHoje, 1);
  EXPECT_TRUE(aberto);
  // Consulting an open order on a load does not close it.
  EXPECT_EQ(Fechado(), "0/0");
}

// A store's order of a chain, closed with it: its delivery date is saved as the clerk types it
// and the client's purchase-order number written as she leaves the field.
TEST_F(FechamentoPedido, AStoresOrderTakesItsDeliveryDateAndPurchaseOrderWhileClosed) {
  Item(1, 1201, 10, 25.5);
  Pedido({.chave = 1202, .fechado = 1, .entrega = 2});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_PEDIDO_ORIGEM = 1201, PEDIDO_CLIENTE = NULL"
       " WHERE SEQUENCIAL_PEDIDO = 1202");
  Item(2, 1202, 4, 25.5);
  NoDetalhe(1202, [&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_FALSE(d.B_FecharPedido->Enabled());
    ASSERT_TRUE(d.AdrockDBDateTimeEdit1->Enabled());
    EXPECT_TRUE(d.CheckBox1->Checked());
    // Saved as soon as the date is whole, before the clerk leaves the box.
    vcl::UserTypeChars(d.AdrockDBDateTimeEdit1, "20/03/2026");
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    EXPECT_EQ(hostdb::Scalar(*outra, "SELECT DATA_ENTREGA FROM ZELTA_VEN.PEDIDO"
                                     " WHERE SEQUENCIAL_PEDIDO = 1202")
                  .AsDateTime(),
              kHoje + 4);
    ASSERT_FALSE(d.DBEdit12->ReadOnly());
    Digita(d.DBEdit12, "4471");
  });
  EXPECT_EQ(Texto("SELECT PEDIDO_CLIENTE || '/' || FECHADO FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = 1202"),
            "4471/1");
  EXPECT_TRUE(chamadas.empty());
}

TEST(SituacaoPedido, EachSituationHasItsColour) {
  const struct {
    const char* situacao;
    bool temCor;
    vcl::TColor cor;
  } casos[] = {{"Pendente", true, vcl::RGB(30, 144, 255)},
               {"Incompleto", true, vcl::RGB(255, 0, 0)},
               {"Em Expedição", true, vcl::RGB(60, 179, 113)},
               {"Expedido", true, vcl::RGB(0, 128, 0)},
               {"Aprovado", true, vcl::RGB(0, 0, 255)},
               {"Cancelado", true, vcl::RGB(140, 0, 140)},
               {"Faturado", true, vcl::RGB(128, 128, 128)},
               {"Reprovado", true, vcl::RGB(255, 111, 40)},
               {"", false, 0},
               {"PENDENTE", false, 0}};
  for (const auto& c : casos) {
    vcl::TColor cor = 12345;
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::CorSituacaoPedido(c.situacao, cor), c.temCor)
        << c.situacao;
    EXPECT_EQ(cor, c.temCor ? c.cor : 12345) << c.situacao;
  }
}

// Two clerks on one order: the state changed by the other is reported and nothing is written.
TEST_F(FechamentoPedido, AnOrderClosedMeanwhileByAnotherClerkIsReported) {
  Item(1, 1201, 10, 25.5);
  NoDetalhe(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    hostdb::Exec(*outra, "UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 1"
                         " WHERE SEQUENCIAL_PEDIDO = 1201");
    // The save that starts the closing already finds the order closed by the other clerk.
    vcl::UserClick(d.B_FecharPedido);
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    EXPECT_FALSE(db().InTransaction());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros.front(),
              "O pedido foi fechado, alterado ou excluído por outro usuário enquanto era "
              "alterado. Nada foi gravado: saia da janela e abra o pedido de novo.");
    erros.clear();
  });
  EXPECT_EQ(Fechado(), "1/1");
  EXPECT_EQ(std::count(chamadas.begin(), chamadas.end(),
                       "ZELTA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE"),
            0);
}

TEST_F(FechamentoPedido, AnOrderReopenedMeanwhileByAnotherClerkIsReported) {
  Item(1, 1201, 10, 25.5);
  Exec("UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 1");
  NoDetalhe(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    hostdb::Exec(*outra, "UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 0 WHERE SEQUENCIAL_PEDIDO = 1201");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "O pedido 1201 já foi reaberto por outro usuário. Nada foi alterado.");
    vcl::UserClick(d.B_FecharPedido);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
  });
  EXPECT_EQ(Fechado(), "0/0");
}

}  // namespace
