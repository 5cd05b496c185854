// The order's collection species in the order window: the species checked when the window
// becomes active, the species proposed for a client, and the card-payment link of an order paid
// through the card service (the fake one on loopback).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "tests/orders/CheckoutCartaoFixture.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using Janela = TF_DigitacaoPedidoDetalhe;
using testsupport::FakeCieloCheckout;
using vcl::DialogKind;

constexpr const char* kRecusa = "Essa Espécie Cobrança não é autorizada para este Cliente!";

// Order 1201 of client 100 by representative 1, whose species is the slip (1); two more
// species nobody has yet: a card one (2) and the portfolio (3).
class EspecieCobranca : public PedidosTest {
 public:
  EspecieCobranca() {
    Pedido({.chave = 1201});
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES"
        " (2, 'CARTÃO', 'CT')");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES"
        " (3, 'CARTEIRA', 'CA')");
  }
  void DoCliente(int especie, const rtl::Variant& padrao = rtl::Variant(0LL), int cliente = 100) {
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA,"
        " PADRAO) VALUES (:C, :E, :P)",
        {{"C", cliente}, {"E", especie}, {"P", padrao}});
  }
  // The window activated again, as when the clerk comes back to it from another window.
  static void Reativa(Janela& d) {
    d.WindowActivated(false);
    d.WindowActivated(true);
  }
};

// ----------------------------------------------------------------- the check on activation

struct CasoAtivacao {
  const char* nome;
  int especie;                     // the order's species
  std::vector<int> doCliente;      // the client's species
  int buscaEspecie;                // BUSCA_ESPECIE_COBRANCA_VENDA of the company
  bool recusada;
};

class EspecieAtivacao : public EspecieCobranca,
                        public ::testing::WithParamInterface<CasoAtivacao> {};

TEST_P(EspecieAtivacao, TheSpeciesShownMustBeTheClientsOrElseTheRepresentatives) {
  const CasoAtivacao& c = GetParam();
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = :E", {{"E", c.especie}});
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET BUSCA_ESPECIE_COBRANCA_VENDA = :B", {{"B", c.buscaEspecie}});
  for (int e : c.doCliente) DoCliente(e);
  // The check runs as the window opens, before the clerk does anything.
  if (c.recusada) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kRecusa);
  NoDetalhe(1201, [&](Janela& d) {
    if (!c.recusada) return;
    // The clerk is put on the species, free to type or look up another one.
    EXPECT_TRUE(d.DBEdit11->Enabled());
    EXPECT_FALSE(d.DBEdit11->ReadOnly());
    EXPECT_EQ(d.DBEdit11->Color(), vcl::clWhite);
    EXPECT_TRUE(d.B_EspeciePagamento->Enabled());
    EXPECT_EQ(d.ActiveControl(), d.DBEdit11);
    testsupport::Screenshot(d, "pedido-especie-recusada");
    // Coming back to the window (as closing the message does) says nothing more while the
    // species stays; another species the order may not take is refused again.
    Reativa(d);
    Reativa(d);
    d.MainTable->FieldByName("ID_ESPECIE_COBRANCA")->SetAsInteger(2);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kRecusa);
    Reativa(d);
    EXPECT_EQ(dialogos.Pending(), 0);
  });
  EXPECT_EQ(Texto("SELECT ID_ESPECIE_COBRANCA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
            std::to_string(c.especie));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, EspecieAtivacao,
    ::testing::Values(
        CasoAtivacao{"DoRepresentante", 1, {}, 0, false},
        CasoAtivacao{"ForaDoRepresentante", 3, {}, 0, true},
        CasoAtivacao{"DoCliente", 3, {2, 3}, 0, false},
        // Once the client has species of its own, the representative's no longer count.
        CasoAtivacao{"DoRepresentanteMasNaoDoCliente", 1, {3}, 0, true},
        // A company that fills the species itself does not check it.
        CasoAtivacao{"EmpresaBuscaEspecie", 3, {}, 1, false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EspecieCobranca, ANewOrderAndAnOrderMissingWhatToCompareAreNotChecked) {
  Abre();
  NoNovo([&](Janela& d) {
    ASSERT_EQ(d.MainTable->State(), data::dsInsert);
    // A species nobody has, for the client and representative of order 1201.
    d.MainTable->FieldByName("CODIGO_CLIENTE")->SetAsInteger(100);
    d.MainTable->FieldByName("CODIGO_REPRESENTANTE")->SetAsInteger(1);
    d.MainTable->FieldByName("ID_ESPECIE_COBRANCA")->SetAsInteger(3);
    Reativa(d);
  });
  // Species 3 is nobody's; without a species or, the client having none, without a
  // representative, the save's own checks ask for what is missing.
  for (const char* sql : {"UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = NULL",
                          "UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 3,"
                          " CODIGO_REPRESENTANTE = NULL"}) {
    Exec(sql);
    NoDetalhe(1201, [&](Janela& d) { Reativa(d); });
  }
  const std::vector<std::string> textos = dialogos.Texts();
  EXPECT_EQ(std::count_if(textos.begin(), textos.end(),
                          [](const std::string& t) { return t.find(kRecusa) != std::string::npos; }),
            0);
}

// ----------------------------------------------------------------- the proposed species

struct CasoPadrao {
  const char* nome;
  std::function<void(EspecieCobranca&)> prepara;
  const char* esperada;
};

class EspeciePadrao : public EspecieCobranca, public ::testing::WithParamInterface<CasoPadrao> {};

TEST_P(EspeciePadrao, TheClientsDefaultThenItsLatestBilledOrderThenTheCompanysDefault) {
  // The window opens without its own check, whatever species the client has.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET ID_ESPECIE_COBRANCA_PADRAO = 1,"
       " BUSCA_ESPECIE_COBRANCA_VENDA = 1");
  Exec("DELETE FROM ZELTA_VEN.PEDIDO");
  // A second company of the same client.
  Exec("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2,"
       " 'FRIGORÍFICO SERRA AZUL FILIAL')");
  GetParam().prepara(*this);
  Pedido({.chave = 1201});
  NoDetalhe(1201, [&](Janela& d) {
    const rtl::Variant proposta = d.buscaEspecieCobrancaPadrao(
        rtl::Variant(1LL), rtl::Variant(1LL), rtl::Variant(100LL), rtl::Variant(1LL));
    ASSERT_FALSE(proposta.IsNull());
    EXPECT_EQ(proposta.AsString(), GetParam().esperada);
  });
}

// A billed order of client 100 in category 1: its company, its creation day and its species.
void Faturado(EspecieCobranca& t, int chave, int empresa, double dias, const rtl::Variant& especie,
              const char* situacao = "F", int categoria = 1) {
  t.Pedido({.chave = chave, .emissao = dias, .situacao = situacao, .categoria = categoria,
            .empresa = empresa});
  t.Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = :E WHERE SEQUENCIAL_PEDIDO = :K",
         {{"E", especie}, {"K", chave}});
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, EspeciePadrao,
    ::testing::Values(
        // Two permitted species, one the client's default (the other's flag left empty).
        CasoPadrao{"PadraoDoCliente",
                   [](EspecieCobranca& t) {
                     t.DoCliente(2, rtl::Variant());
                     t.DoCliente(3, rtl::Variant(1LL));
                     Faturado(t, 1100, 1, -5, rtl::Variant(2LL));
                   },
                   "3"},
        // Only the current company's latest billed order of the category counts: a later one
        // of the other company, an open one and one of another category do not.
        CasoPadrao{"UltimoFaturadoDaEmpresa",
                   [](EspecieCobranca& t) {
                     Faturado(t, 1100, 1, -9, rtl::Variant(3LL));
                     Faturado(t, 1101, 1, -5, rtl::Variant(2LL));
                     Faturado(t, 1102, 2, -1, rtl::Variant(3LL));
                     Faturado(t, 1103, 1, -2, rtl::Variant(3LL), "A");
                     Faturado(t, 1104, 1, -2, rtl::Variant(3LL), "F", 2);
                   },
                   "2"},
        CasoPadrao{"PadraoDaEmpresa",
                   [](EspecieCobranca& t) { Faturado(t, 1102, 2, -1, rtl::Variant(3LL)); },
                   "1"},
        CasoPadrao{"NenhumaEspecie",
                   [](EspecieCobranca& t) {
                     t.Exec("UPDATE ZELTA_VEN.PARAMETROS SET ID_ESPECIE_COBRANCA_PADRAO = NULL");
                   },
                   "0"}),
    [](const auto& info) { return std::string(info.param.nome); });

// ----------------------------------------------------------------- the card-payment link

// Species 7 is the card service's (API 7 on the fake); the clerk has typed the client's
// purchase order, not saved yet.
class LinkCartao : public EspecieCobranca, public CheckoutCartao {
 public:
  LinkCartao() : CheckoutCartao(db()) {
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE,"
        " ID_ESPECIE_COBRANCA) VALUES (1, 7)");
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 7");
    Item(1, 1201, 10, 25.5);
  }
  static void Digitado(Janela& d) {
    d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString("OC-4471");
  }
  std::string Gravado() {
    return Texto("SELECT PEDIDO_CLIENTE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201");
  }
};

TEST_F(LinkCartao, TheOrderIsSavedThenItsLinkCreatedAndTheRowBackInEdit) {
  servico.Responde(FakeCieloCheckout::TRota::CriaLink, 201,
                   FakeCieloCheckout::RespostaLink("lnk-31", "25500"));
  NoDetalhe(1201, [&](Janela& d) {
    Digitado(d);
    d.GeraSuperLinkCartao();
    EXPECT_EQ(d.MainTable->State(), data::dsEdit);
    EXPECT_EQ(Gravado(), "OC-4471");
  });
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"POST /api/public/v1/products"}));
  EXPECT_EQ(Texto("SELECT ID_LINK FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"), "lnk-31");
}

TEST_F(LinkCartao, AFailureOfTheServiceIsRaisedWithItsTextTheOrderAlreadySaved) {
  servico.Responde(FakeCieloCheckout::TRota::CriaLink, 400,
                   R"({"message":"Loja não habilitada para links"})");
  NoDetalhe(1201, [&](Janela& d) {
    Digitado(d);
    try {
      d.GeraSuperLinkCartao();
      ADD_FAILURE() << "no error raised";
    } catch (const rtl::Exception& e) {
      const std::string texto = e.what();
      EXPECT_EQ(texto.rfind("Erro ao comunicar com a Cielo \r", 0), 0u) << texto;
      EXPECT_NE(texto.find("Loja não habilitada para links"), std::string::npos) << texto;
    }
    EXPECT_EQ(Gravado(), "OC-4471");
  });
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"POST /api/public/v1/products"}));
  EXPECT_EQ(Texto("SELECT NVL(ID_LINK, '-') FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
            "-");
}

// "&Fechar" on a card-paid order: the link comes first, and its failure keeps the order open.
TEST_F(LinkCartao, ClosingCreatesTheLinkFirstAndItsFailureLeavesTheOrderSavedAndOpen) {
  const struct {
    int status;
    std::string corpo;
    bool fecha;
  } casos[] = {{201, FakeCieloCheckout::RespostaLink("lnk-32", "25500"), true},
               {400, R"({"message":"Loja não habilitada para links"})", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.status);
    Exec("UPDATE ZELTA_VEN.PEDIDO SET FECHADO = 0, PEDIDO_CLIENTE = NULL, ID_LINK = NULL");
    servico.Responde(FakeCieloCheckout::TRota::CriaLink, c.status, c.corpo);
    bool aberta = false;
    NoDetalhe(1201, [&](Janela& d) {
      Digitado(d);
      vcl::UserClick(d.B_FecharPedido);
      aberta = d.ModalResult() == vcl::mrNone;
      EXPECT_EQ(d.B_FecharPedido->Caption(), c.fecha ? "&Reabrir" : "&Fechar");
      if (aberta) {
        EXPECT_EQ(d.MainTable->State(), data::dsEdit);
      }
    });
    EXPECT_EQ(aberta, !c.fecha);
    EXPECT_EQ(Gravado(), "OC-4471");
    EXPECT_EQ(Texto("SELECT NVL(FECHADO, 0) || '/' || NVL(ID_LINK, '-') FROM ZELTA_VEN.PEDIDO"
                    " WHERE SEQUENCIAL_PEDIDO = 1201"),
              c.fecha ? "1/lnk-32" : "0/-");
    if (c.fecha) continue;
    // The error window shows the service's own text.
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].rfind("Erro ao comunicar com a Cielo \r", 0), 0u) << erros[0];
    EXPECT_NE(erros[0].find("Loja não habilitada para links"), std::string::npos) << erros[0];
    erros.clear();
  }
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"POST /api/public/v1/products",
                                                  "POST /api/public/v1/products"}));
}

struct CasoSemLink {
  const char* nome;
  const char* tipo;
  rtl::Variant integracao;
};

class LinkCartaoSemServico : public LinkCartao,
                             public ::testing::WithParamInterface<CasoSemLink> {};

TEST_P(LinkCartaoSemServico, AnotherSpeciesOnlySavesTheOrderAndNeverCallsTheService) {
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = :T, TIPO_INTEGRACAO_API = :I"
       " WHERE ID_ESPECIE_COBRANCA = 7",
       {{"T", GetParam().tipo}, {"I", GetParam().integracao}});
  NoDetalhe(1201, [&](Janela& d) {
    Digitado(d);
    d.GeraSuperLinkCartao();
    EXPECT_EQ(d.MainTable->State(), data::dsEdit);
    EXPECT_EQ(Gravado(), "OC-4471");
  });
  EXPECT_TRUE(servico.Pedidos().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, LinkCartaoSemServico,
    ::testing::Values(CasoSemLink{"CartaoSemCheckout", "CT", rtl::Variant(0LL)},
                      CasoSemLink{"CartaoSemIntegracao", "CT", rtl::Variant()},
                      CasoSemLink{"CheckoutMasBoleto", "BL", rtl::Variant(1LL)}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
