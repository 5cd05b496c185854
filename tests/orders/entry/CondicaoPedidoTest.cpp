// The order window's payment condition and collection species as the clerk types them: the
// condition "0" left alone, an unknown or unpriced condition refused, the condition locked once
// the order has items, the species refused when not the representative's, the card species
// waiting for its payment link, and the species proposed for a client.
#include <gtest/gtest.h>

#include "platform/data/StoredCode.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using Janela = TF_DigitacaoPedidoDetalhe;

class Condicao : public PedidosTest {
 public:
  Condicao() {
    Pedido({.chave = 1201});
    // A second condition of the client's situation with one instalment.
    Exec(
        "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
        " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (2, 35, '35 DIAS')");
    Exec(
        "INSERT INTO ZELTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA,"
        " QUANTIDADE_DIAS) VALUES (2, 1, 35)");
    Exec(
        "INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE,"
        " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 2)");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES"
        " (2, 'CARTÃO', 'CT')");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES"
        " (3, 'CARTEIRA', 'CA')");
  }
  static std::string Campo(Janela& d, const char* nome) {
    data::TField* f = d.MainTable->FieldByName(nome);
    return f->IsNull() ? "<null>" : f->AsString();
  }
};

TEST_F(Condicao, ZeroIsLeftAloneAndAnUnknownCodeIsRefused) {
  NoDetalhe(1201, [&](Janela& d) {
    Digita(d.DBEditCondicao, "0");
    EXPECT_EQ(Campo(d, "SEQUENCIAL_CONDICAO_PAGAMENTO"), "1");
    EXPECT_FALSE(d.CondicaoPagamento_OK);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Esta Condição de Pagamento não é autorizada para este Cliente!");
    // Tab took the clerk to the species, whose exit goes on to "Data Entrega": her click on
    // the condition lands there, and she clicks it again.
    vcl::UserClick(d.DBEditCondicao);
    EXPECT_EQ(d.ActiveControl(), d.CheckBox1);
    Digita(d.DBEditCondicao, "99");
    EXPECT_EQ(Campo(d, "SEQUENCIAL_CONDICAO_PAGAMENTO"), "<null>");
    EXPECT_EQ(Campo(d, "DESCRICAO_CONDICAO_PAGAMENTO"), "<null>");
    EXPECT_FALSE(d.CondicaoPagamento_OK);
  });
}

TEST_F(Condicao, AConditionIsAcceptedByAUnitTableAndRefusedByAnUnlinkedOne) {
  NoDetalhe(1201, [&](Janela& d) {
    Digita(d.DBEditCondicao, "35");
    EXPECT_TRUE(d.CondicaoPagamento_OK);
    EXPECT_EQ(Campo(d, "SEQUENCIAL_CONDICAO_PAGAMENTO"), "2");
    EXPECT_EQ(Campo(d, "DESCRICAO_CONDICAO_PAGAMENTO"), "35 DIAS");
    EXPECT_EQ(d.dbVencimentos->Caption(), "20/04/2026");
  });
  // A table priced per condition that does not link this one.
  Exec("UPDATE ZELTA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CA'");
  NoDetalhe(1201, [&](Janela& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Esta Condição de Pagamento não está cadastrada para a tabela de preço "
                    "informada !");
    Digita(d.DBEditCondicao, "35");
    EXPECT_FALSE(d.CondicaoPagamento_OK);
  });
}

TEST_F(Condicao, TheConditionIsLockedOnceTheOrderHasItems) {
  NoDetalhe(1201, [&](Janela& d) { EXPECT_TRUE(d.DBEditCondicao->Enabled()); });
  Item(1, 1201, 10, 25.5);
  NoDetalhe(1201, [&](Janela& d) {
    EXPECT_FALSE(d.DBEditCondicao->Enabled());
    EXPECT_EQ(d.QuantidadeItensPedido(1201), 1);
  });
}

TEST_F(Condicao, ACardSpeciesWaitsForItsPaymentLink) {
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA)"
      " VALUES (1, 2)");
  NoDetalhe(1201, [&](Janela& d) {
    EXPECT_FALSE(d.pnlCartao->Visible());
    Digita(d.DBEdit11, "2");
    EXPECT_TRUE(d.EspeciePagamento_OK);
    EXPECT_EQ(Campo(d, "TIPO_ESPECIE_COBRANCA"), "CT");
    EXPECT_TRUE(d.pnlCartao->Visible());
    EXPECT_EQ(d.dbCartaoSituacao->Caption(), "Aguardando geração do link.");
    testsupport::Screenshot(d, "pedido-cartao-link");
  });
}

TEST_F(Condicao, ASpeciesMustBeTheRepresentativesAndPermittedForTheCondition) {
  NoDetalhe(1201, [&](Janela& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Essa Espécie Cobrança não é deste Representante!");
    Digita(d.DBEdit11, "3");
    EXPECT_FALSE(d.EspeciePagamento_OK);
  });
  db().StoredCode().Register("ZELTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA",
                             [](data::StoredCall&) { return rtl::Variant(0LL); });
  NoDetalhe(1201, [&](Janela& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Essa Espécie Cobrança não localizada ou não permitida para a Condição de "
                    "Pagamento!");
    Digita(d.DBEdit11, "3");
    EXPECT_EQ(Campo(d, "DESCRICAO_ESPECIE_COBRANCA"), "<null>");
  });
}

TEST_F(Condicao, TheClientsSpeciesAreProposed) {
  // Two species of the client, one default: proposed when the clerk types the client of a new
  // order, the field left editable.
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA,"
      " PADRAO) VALUES (100, 2, 0)");
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA,"
      " PADRAO) VALUES (100, 3, 1)");
  Abre();
  NoNovo([&](Janela& d) {
    Digita(d.DBEdit1, "200");
    Digita(d.DBEdit4, "100");
    EXPECT_EQ(Campo(d, "ID_ESPECIE_COBRANCA"), "3");
    EXPECT_EQ(Campo(d, "DESCRICAO_ESPECIE_COBRANCA"), "CARTEIRA");
    EXPECT_TRUE(d.especie_pagamento_cliente);
    EXPECT_EQ(d.especie_pagamento_cliente_padrao, 1);
    EXPECT_TRUE(d.DBEdit11->Enabled());
  });
  // A single species: written and locked.
  Exec("DELETE FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE ID_ESPECIE_COBRANCA = 3");
  NoNovo([&](Janela& d) {
    Digita(d.DBEdit1, "200");
    Digita(d.DBEdit4, "100");
    EXPECT_EQ(Campo(d, "ID_ESPECIE_COBRANCA"), "2");
    EXPECT_TRUE(d.EspeciePagamento_OK);
    EXPECT_FALSE(d.DBEdit11->Enabled());
  });
}

TEST_F(Condicao, TheDefaultSpeciesComesFromTheClientTheLastBilledOrderOrTheCompany) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET ID_ESPECIE_COBRANCA_PADRAO = 3");
  NoDetalhe(1201, [&](Janela& d) {
    const auto padrao = [&] {
      return d
          .buscaEspecieCobrancaPadrao(rtl::Variant(1LL), rtl::Variant(1LL), rtl::Variant(100LL),
                                      rtl::Variant(1LL))
          .AsString();
    };
    EXPECT_EQ(padrao(), "3");
    Pedido({.chave = 1190, .emissao = -3, .situacao = "F"});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 1190");
    EXPECT_EQ(padrao(), "2");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA,"
        " PADRAO) VALUES (100, 1, 1)");
    EXPECT_EQ(padrao(), "1");
  });
}

}  // namespace
