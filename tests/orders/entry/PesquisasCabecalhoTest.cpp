// The order header's look-ups and what the price table brings, as the clerk works them: F3 in
// the category, table, condition and species fields offers what their exits take; the client's
// price table proposed and locked when there is nothing to choose; the table's negotiated
// quantity and, in country 5860, its index; a client typed without agent getting its region
// and freight, and a client chosen for an agent bringing the agent's checks.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "frame/search/U_PesquisaGlobal5.h"
#include "orders/entry/CabecalhoPedido.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/Exceptions.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using Janela = TF_DigitacaoPedidoDetalhe;

class PesquisasCabecalho : public PedidosTest {
 public:
  PesquisasCabecalho() {
    Pedido({.chave = 1401});
    Exec(
        "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
        " CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (2, 'BONIFICAÇÃO', 1, 0)");
    for (auto [chave, numero, descricao] :
         {std::tuple{2, 20, "TABELA CLIENTE"}, {3, 30, "TABELA ESPECIAL"}, {4, 40, "TABELA NORTE"}})
      Exec(
          "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE,"
          " NUMERO_TABELA, TIPO_PRECO) VALUES (:S, :D, 1, :N, 'UN')",
          {{"S", chave}, {"D", descricao}, {"N", numero}});
  }

  // Opens the order in edit; `passo` works on it; the clerk drops the changes.
  void Abrir(const std::function<void(Janela&)>& passo) {
    NoDetalhe(1401, [&](Janela& d) {
      cabecalho::EmEdicao(d.MainTable);
      passo(d);
    });
  }
  // A new order typed in mode `modo`.
  void Novo(const std::string& modo, const std::function<void(Janela&)>& passo) {
    NoNovo([&](Janela& d) {
      d.vFiltro_digitacao_pedido = modo;
      passo(d);
    });
  }
  // The clerk types another table and goes back to the category, leaving the condition alone.
  static void DigitaTabela(Janela& d, const std::string& numero) {
    SobreEscreve(d.DBEdit5, numero);
    vcl::UserClick(d.DBEdit3);
  }
  static void Define(Janela& d, const char* campo, const rtl::Variant& v) {
    cabecalho::EmEdicao(d.MainTable);
    cabecalho::Define(d.MainTable, campo, v);
  }
  static std::string Campo(Janela& d, const char* nome) {
    rtl::Variant v = cabecalho::Valor(d.MainTable, nome);
    return v.IsNull() ? "<null>" : v.AsString();
  }
  // The clerk presses F3 in the field; true when it stopped with a message and no look-up.
  bool F3(vcl::TDBEdit* campo) {
    const size_t antes = dialogos.Shown().size();
    vcl::UserKey(campo, vcl::VK_F3);
    bool mensagem = false, pesquisa = false;
    for (size_t i = antes; i < dialogos.Shown().size(); ++i)
      (dialogos.Shown()[i].kind == vcl::DialogKind::ShowModal ? pesquisa : mensagem) = true;
    return mensagem && !pesquisa;
  }
  // The next look-up: `oferecidos` gets column `coluna` of its rows, and the row whose column
  // holds `escolhe` is taken.
  void Escolhe(const char* coluna, std::vector<std::string>& oferecidos,
               const std::string& escolhe) {
    dialogos.Modal("", [&, coluna, escolhe](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      oferecidos.clear();
      for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
        oferecidos.push_back(f.Query->FieldByName(coluna)->AsString());
      for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
        if (f.Query->FieldByName(coluna)->AsString() == escolhe) break;
      vcl::UserClick(f.B_OK);
    });
  }
};

using Lista = std::vector<std::string>;

TEST_F(PesquisasCabecalho, F3OffersWhatTheExitsTakeAndTakesTheChoice) {
  // Category 3 is inactive, category 4 not for this company: the look-up offers neither.
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
      " PERMISSAO_EMPRESA) VALUES (3, 'ANTIGA', 0, 0)");
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
      " PERMISSAO_EMPRESA) VALUES (4, 'EXCLUSIVA', 1, 1)");
  for (int categoria : {3, 4})
    Exec(
        "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
        " CODIGO_REPRESENTANTE) VALUES (:C, 1)",
        {{"C", categoria}});
  // Condition 35 has no instalment, condition 42 is not for the client's situation.
  Exec(
      "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
      " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (2, 35, '35 DIAS')");
  Exec(
      "INSERT INTO ZELTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE,"
      " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 2)");
  Exec(
      "INSERT INTO ZELTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,"
      " CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (3, 42, '42 DIAS')");
  Exec(
      "INSERT INTO ZELTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA,"
      " QUANTIDADE_DIAS) VALUES (3, 1, 42)");
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (2,"
      " 'CARTÃO', 'CT')");
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA)"
      " VALUES (1, 2)");
  Abrir([&](Janela& d) {
    Lista oferecidos;
    Escolhe("Código", oferecidos, "2");
    EXPECT_FALSE(F3(d.DBEdit3));
    EXPECT_EQ(oferecidos, (Lista{"1", "2"}));
    EXPECT_EQ(Campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO") + "|" + Campo(d, "DESCRICAO_CATEGORIA"),
              "2|BONIFICAÇÃO");
    EXPECT_TRUE(d.Categoria_OK);

    // The client has no table of its own: the agent's.
    Escolhe("Descrição", oferecidos, "TABELA SUL");
    EXPECT_FALSE(F3(d.DBEdit5));
    EXPECT_EQ(oferecidos, (Lista{"TABELA SUL"}));
    EXPECT_EQ(Campo(d, "NUMERO_TABELA"), "10");
    EXPECT_TRUE(d.TabelaPreco_OK);

    Escolhe("Código", oferecidos, "28");
    EXPECT_FALSE(F3(d.DBEditCondicao));
    EXPECT_EQ(oferecidos, (Lista{"28"}));
    EXPECT_EQ(Campo(d, "CODIGO_CONDICAO_PAGAMENTO"), "28");
    EXPECT_TRUE(d.CondicaoPagamento_OK);

    // The agent's species, the card one by its type's name; chosen, it waits for its link.
    d.especie_pagamento_cliente = false;
    Escolhe("Tipo", oferecidos, "Cartão de Crédito");
    EXPECT_FALSE(F3(d.DBEdit11));
    EXPECT_EQ(oferecidos, (Lista{"BL", "Cartão de Crédito"}));
    EXPECT_EQ(Campo(d, "ID_ESPECIE_COBRANCA"), "2");
    EXPECT_TRUE(d.EspeciePagamento_OK);
    EXPECT_TRUE(d.pnlCartao->Visible());
    testsupport::Screenshot(d, "F_DigitacaoPedidoDetalhe_Pesquisas");

    // No species suits the condition: the clerk is told whose list is empty.
    db().StoredCode().Register("ZELTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA",
                               [](data::StoredCall&) { return rtl::Variant(0LL); });
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "As Espécies de Cobrança permitidas neste Representante não estão "
                    "cadastradas na Condição, verifique!");
    EXPECT_TRUE(F3(d.DBEdit11));
    d.especie_pagamento_cliente = true;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "As Espécies de Cobrança permitidas neste Cliente não estão cadastradas "
                    "na Condição, verifique!");
    EXPECT_TRUE(F3(d.DBEdit11));

    // Once the order has items the condition is locked, and F3 opens nothing.
    Item(1, 1401, 10, 30);
    d.HabilitaCondicaoPagamento();
    EXPECT_FALSE(d.B_CondicaoPagamento->Enabled());
    EXPECT_FALSE(F3(d.DBEditCondicao));
  });
}

TEST_F(PesquisasCabecalho, TheClientsTableIsProposedAndLockedWhenThereIsNothingToChoose) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<int, int>> doCliente;  // table key, default
    bool terceiraCancelada;
    bool agenteComDuas;
    const char* proposta;
    bool editavel;
  } casos[] = {
      {"uma do cliente", {{2, 0}}, false, false, "20", false},
      {"duas, a padrão", {{2, 0}, {3, 1}}, false, false, "30", true},
      {"padrão cancelada", {{2, 0}, {3, 1}}, true, false, "20", false},
      {"só a do agente", {}, false, false, "10", false},
      {"duas do agente", {}, false, true, "<null>", true},
  };
  Abrir([&](Janela& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      Exec("DELETE FROM ZELTA_FIN.CLIENTE_TABELA_PRECO");
      Exec("DELETE FROM ZELTA_VEN.TABELA_PRECO_REPRESENTANTE WHERE SEQUENCIAL_TABELA_PRECO = 4");
      Exec("UPDATE ZELTA_VEN.TABELA_PRECO SET CANCELADO = :C WHERE SEQUENCIAL_TABELA_PRECO = 3",
           {{"C", c.terceiraCancelada ? 1 : 0}});
      for (auto [tabela, padrao] : c.doCliente)
        Exec(
            "INSERT INTO ZELTA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO,"
            " PADRAO) VALUES (100, :T, :P)",
            {{"T", tabela}, {"P", padrao}});
      if (c.agenteComDuas)
        Exec(
            "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
            " CODIGO_REPRESENTANTE) VALUES (4, 1)");
      Define(d, "NUMERO_TABELA", {});
      d.TabelaPreco_OK = false;
      d.PropoeTabelaPrecoCliente();
      EXPECT_EQ(Campo(d, "NUMERO_TABELA"), c.proposta);
      EXPECT_EQ(d.TabelaPreco_OK, std::string(c.proposta) != "<null>");
      EXPECT_EQ(d.DBEdit5->Enabled(), c.editavel);
      EXPECT_EQ(d.B_TabelaPreco->Enabled(), c.editavel);
    }
    // The order keeps the table's key, the description is shown beside the number.
    EXPECT_EQ(Campo(d, "SEQUENCIAL_TABELA_PRECO"), "1");
    EXPECT_EQ(d.lblDescricaoTabela->Caption(), "TABELA SUL");
  });
}

TEST_F(PesquisasCabecalho, TheTableBringsItsNegotiatedQuantityAndInCountry5860ItsIndex) {
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO)"
      " VALUES (100, 2)");
  struct Caso {
    const char* tipo;  // nullptr: not filled
    int variacao;
    bool mix, porItem;
  } casos[] = {
      {"P", 1, true, false},
      {"I", 1, false, true},
      {nullptr, 1, false, true},
      {"P", 0, false, false},
  };
  Abrir([&](Janela& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.tipo ? c.tipo : "null") + std::to_string(c.variacao));
      Exec(
          "UPDATE ZELTA_VEN.TABELA_PRECO SET TIPO_QTDE_NEGOCIADA = :T, VARIACAO_UNIDADE_VENDIDA"
          " = :V WHERE SEQUENCIAL_TABELA_PRECO = 2",
          {{"T", c.tipo ? rtl::Variant(c.tipo) : rtl::Variant()}, {"V", c.variacao}});
      DigitaTabela(d, "20");
      EXPECT_TRUE(d.TabelaPreco_OK);
      EXPECT_EQ(lista->vExibirQtdeNegociadaMixProduto, c.mix);
      EXPECT_EQ(lista->vQtdeNegociadaPorItem, c.porItem);
      // A mix order needs its planned quantity before the items.
      EXPECT_EQ(d.gbQtdeNegociada->Visible(), c.mix);
      EXPECT_EQ(d.QuantidadePrevista_OK, !c.mix);
    }
    Exec(
        "UPDATE ZELTA_VEN.TABELA_PRECO SET TIPO_QTDE_NEGOCIADA = 'P', VARIACAO_UNIDADE_VENDIDA"
        " = 1 WHERE SEQUENCIAL_TABELA_PRECO = 2");
    DigitaTabela(d, "20");
    Define(d, "QUANTIDADE_PREVISTA", 500);
    d.AtualizaQuantidadeNegociada();
    EXPECT_TRUE(d.QuantidadePrevista_OK);
    // The planned quantity is typed before the items, which are refused without it; nothing
    // is recalculated yet.
    EXPECT_TRUE(d.edtQuantidadePrevista->Enabled());
    EXPECT_FALSE(d.btnCalcular->Enabled());
    testsupport::Screenshot(d, "F_DigitacaoPedidoDetalhe_QtdeNegociada");

    // Country 5860: the company's table with its index, which the item list binds.
    EXPECT_EQ(Campo(d, "DESCRICAO_TABELA_PRECO"), "TABELA CLIENTE");
    Exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'DÓLAR')");
    Exec(
        "UPDATE ZELTA_VEN.TABELA_PRECO SET CODIGO_EMPRESA = 1, CODIGO_INDICE = 2"
        " WHERE SEQUENCIAL_TABELA_PRECO = 2");
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
    DigitaTabela(d, "20");
    EXPECT_EQ(Campo(d, "DESCRICAO_TABELA_PRECO"), "TABELA CLIENTE - DÓLAR");
    EXPECT_EQ(Janela::IndiceDolar, 2);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = NULL");
    Janela::IndiceDolar = 0;
  });
}

TEST_F(PesquisasCabecalho, AClientWithoutAgentGetsItsRegionAndFreightAndNeedsAnAgentThere) {
  for (auto [codigo, descricao] :
       {std::pair{0, "POR CONTA DO EMITENTE"}, {1, "POR CONTA DO DESTINATÁRIO"}})
    Exec(
        "INSERT INTO ZELTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES"
        " (:C, :D)",
        {{"C", codigo}, {"D", descricao}});
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CODIGO_MODALIDADE_FRETE = 1 WHERE CODIGO_CLIENTE = 100");
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE)"
      " VALUES (1, 1)");
  Abre();
  // The agent's region has no users: nobody may sell to the client from here.
  Novo("", [&](Janela& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Não existe Representante relacionado com este cliente!");
    Digita(d.DBEdit4, "100");
    EXPECT_EQ(Campo(d, "SEQUENCIAL_REGIAO_VENDA"), "1");
  });
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1,"
      " 'MSILVA')");
  Novo("", [&](Janela& d) {
    Digita(d.DBEdit4, "100");
    EXPECT_EQ(Campo(d, "CODIGO_ENTIDADE_CLIENTE"), "100");
    EXPECT_EQ(Campo(d, "SEQUENCIAL_REGIAO_VENDA") + "|" + Campo(d, "REGIAO_VENDA"), "1|LITORAL");
    // The agent field is empty, so no agent is put there.
    EXPECT_EQ(Campo(d, "CODIGO_ENTIDADE_REPRESENTANTE"), "<null>");
    // A new client brings its own freight modality.
    EXPECT_EQ(Campo(d, "CODIGO_MODALIDADE_FRETE"), "1");
    // With client and section accepted, a missing category sends the clerk to the category.
    d.Panel_Secao->SetVisible(true);
    d.Cliente_OK = d.Secao_OK = true;
    d.Categoria_OK = false;
    d.ContinuaCabecalho();
    ASSERT_TRUE(d.ActiveControl());
    EXPECT_EQ(d.ActiveControl()->Name(), "DBEdit3");
  });
}

TEST_F(PesquisasCabecalho, AClientChosenForTheAgentRunsTheAgentAndClientChecks) {
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE)"
      " VALUES (1, 1)");
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1,"
      " 'MSILVA')");
  Abre();
  Novo("", [&](Janela& d) {
    d.DBEdit4->SetFocus();
    Define(d, "CODIGO_REPRESENTANTE", 1);
    Define(d, "CODIGO_ENTIDADE_REPRESENTANTE", 200);
    Define(d, "NUMERO_TABELA", 10);
    Lista oferecidos;
    Escolhe("Fantasia", oferecidos, "MERCADO BOA VISTA");
    vcl::UserClick(d.B_Cliente);
    EXPECT_EQ(oferecidos, (Lista{"MERCADO BOA VISTA"}));
    EXPECT_TRUE(d.Agente_OK);
    EXPECT_TRUE(d.Cliente_OK);
    EXPECT_EQ(Campo(d, "NOME_FANTASIA_REPRESENTANTE"), "JOÃO");
    EXPECT_EQ(Campo(d, "REGIAO_VENDA"), "LITORAL");
  });
}

TEST_F(PesquisasCabecalho, ANewOrderGoesOnToItsItemsOnceEveryHeaderFlagIsSet) {
  Abre();
  Novo("", [&](Janela& d) {
    int abertas = 0;
    d.AbreInclusaoItens = [&] { ++abertas; };
    Define(d, "CODIGO_CLIENTE", 100);
    Define(d, "NUMERO_TABELA", 10);
    // Leaving the empty agent field would clear its flag.
    vcl::UserClick(d.DBEditCondicao);
    d.Agente_OK = d.Cliente_OK = d.Categoria_OK = d.TabelaPreco_OK = d.EspeciePagamento_OK = true;
    // The planned quantity of a mix order is still missing: the header is not complete.
    d.QuantidadePrevista_OK = false;
    Digita(d.DBEditCondicao, "28");
    EXPECT_TRUE(d.CondicaoPagamento_OK);
    EXPECT_EQ(abertas, 0);
    d.QuantidadePrevista_OK = true;
    Define(d, "CODIGO_CONDICAO_PAGAMENTO", {});
    Digita(d.DBEditCondicao, "28");
    EXPECT_EQ(abertas, 1);
    d.AbreInclusaoItens = nullptr;
    Define(d, "CODIGO_CLIENTE", {});
  });
}

TEST_F(PesquisasCabecalho, TheSpeciesOfTheCompanysSearchIsNeitherTypedNorLookedUp) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET BUSCA_ESPECIE_COBRANCA_VENDA = 1");
  Abrir([&](Janela& d) {
    EXPECT_TRUE(d.DBEdit11->ReadOnly());
    EXPECT_FALSE(d.B_EspeciePagamento->Enabled());
    EXPECT_FALSE(F3(d.DBEdit11));
  });
}

TEST_F(PesquisasCabecalho, ASpeciesRefusedOnSaveCanBeTypedAndLookedUpAgain) {
  // The order's species is one of the client's, so opening lets it through, but only the
  // client's other species suits the order's condition, which the save compares.
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (2,"
      " 'CARTEIRA', 'CA')");
  for (int especie : {1, 2})
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA)"
        " VALUES (100, :E)",
        {{"E", especie}});
  db().StoredCode().Register("ZELTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA",
                             [](data::StoredCall& c) {
                               return rtl::Variant(c.Arg(0).AsInteger() == 2 ? 1LL : 0LL);
                             });
  Abrir([&](Janela& d) {
    EXPECT_TRUE(d.especie_pagamento_cliente);
    // A single species of the client suits the condition: read-only, its look-up disabled.
    EXPECT_TRUE(d.DBEdit11->ReadOnly());
    EXPECT_FALSE(d.B_EspeciePagamento->Enabled());
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida");
    vcl::UserClick(d.B_Grava);
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    EXPECT_FALSE(d.DBEdit11->ReadOnly());
    EXPECT_TRUE(d.B_EspeciePagamento->Enabled());
    ASSERT_TRUE(d.ActiveControl());
    EXPECT_EQ(d.ActiveControl()->Name(), "DBEdit11");
  });
}

}  // namespace
