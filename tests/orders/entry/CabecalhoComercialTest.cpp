// The order window's commercial header, driven on an open order: the representative and its
// region or sales team, the client's region, section, port, remittance client, return note,
// reserved number and price tables offered, the discounts and the maximum price, the delivery
// place, the freight modality and charging, and the item roundings.
#include <gtest/gtest.h>

#include <functional>

#include "frame/search/U_PesquisaGlobal5.h"
#include "orders/entry/CabecalhoPedido.h"
#include "platform/rtl/Exceptions.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

using pedidoteste::kHoje;
using vcl::DialogKind;

namespace {

class CabecalhoComercial : public PedidosTest {
 public:
  CabecalhoComercial() { Pedido({.chave = 1301}); }

  // Opens the order from the list; `passo` works on it; the clerk then drops the changes.
  void Abrir(int pedido, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& passo) {
    if (!lista) Abre();
    lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
    SobreEscreve(lista->Word_Search, std::to_string(pedido));
    vcl::UserClick(lista->B_Localiza);
    dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
      cabecalho::EmEdicao(d.MainTable);
      passo(d);
      d.Cancela();
      d.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(lista->B_Altera);
  }
  static void Campo(TF_DigitacaoPedidoDetalhe& d, const char* campo, const rtl::Variant& v) {
    cabecalho::EmEdicao(d.MainTable);
    cabecalho::Define(d.MainTable, campo, v);
  }
  static std::string Txt(TF_DigitacaoPedidoDetalhe& d, const char* campo) {
    rtl::Variant v = cabecalho::Valor(d.MainTable, campo);
    return v.IsNull() ? "<null>" : v.AsString();
  }
  // Runs a check the clerk triggers; true when it stopped the action.
  static bool Parou(const std::function<void()>& f) {
    try {
      f();
    } catch (const rtl::EAbort&) {
      return true;
    }
    return false;
  }
  std::string UltimaMensagem() {
    return dialogos.Shown().empty() ? std::string() : dialogos.Shown().back().text;
  }
};

TEST(ArredondamentoItem, HalvesGoToTheEvenNeighbourAndTruncationCutsTowardsZero) {
  struct Caso {
    int casas;
    double valor, arredondado, truncado;
  } casos[] = {
      {2, 0.125, 0.12, 0.12},       {2, 0.375, 0.38, 0.37},    {4, -1.23456, -1.2346, -1.2345},
      {4, 1.23455, 1.2346, 1.2345}, {4, 98.00005, 98.0, 98.0}, {2, 10.999, 11.0, 10.99},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::arredondaValor(c.casas, c.valor), c.arredondado);
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::truncaValor(c.casas, c.valor), c.truncado);
  }
}

// ---- Representative, sales team and region

TEST_F(CabecalhoComercial, InRegionModeTheRepresentativeMustBeOfARegionTheClerkMaySee) {
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE)"
      " VALUES (1, 1)");
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1, "
      "'OUTRO')");
  struct Caso {
    int visualizar;
    int regiao;
    bool saindo;
    const char* mensagem;  // "" when accepted
  } casos[] = {
      {1, 1, false, ""},
      {0, 1, false, "não está relacionado com pelo a região de venda"},
      {0, 0, false, "não está relacionado com pelo menos uma região de venda"},
      {0, 1, true, ""},
  };
  // The agent is typed on a new order (an altered order keeps its agent).
  Abre();
  NoNovo([&](TF_DigitacaoPedidoDetalhe& d) {
    d.vFiltro_digitacao_pedido = "R";
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(c.visualizar) + "/" + std::to_string(c.regiao));
      Exec("UPDATE ZELTA_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = :V", {{"V", c.visualizar}});
      d.sair = c.saindo;
      Campo(d, "SEQUENCIAL_REGIAO_VENDA", c.regiao);
      Campo(d, "CODIGO_REPRESENTANTE", {});
      if (*c.mensagem) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      Digita(d.DBEdit1, "200");
      // A refusal keeps the clerk in the field.
      EXPECT_EQ(d.ActiveControl() == d.DBEdit1, *c.mensagem != 0);
      if (!*c.mensagem) {
        EXPECT_EQ(Txt(d, "CODIGO_REPRESENTANTE"), "1");
        EXPECT_EQ(Txt(d, "NOME_FANTASIA_REPRESENTANTE"), "JOÃO");
        EXPECT_TRUE(d.Agente_OK);
      }
    }
    d.sair = false;
  });
}

TEST_F(CabecalhoComercial, ClearingTheRepresentativeClearsItsDataAndAnInactiveOneIsRefused) {
  Abre();
  NoNovo([&](TF_DigitacaoPedidoDetalhe& d) {
    Campo(d, "FORMA_PEDIDO", "V");
    Digita(d.DBEdit1, "");
    EXPECT_EQ(Txt(d, "CODIGO_REPRESENTANTE") + Txt(d, "NOME_FANTASIA_REPRESENTANTE") +
                  Txt(d, "FORMA_PEDIDO"),
              "<null><null><null>");
    EXPECT_FALSE(d.Agente_OK);
    // With the exit flag set no membership is asked; the agent's entity still must be active.
    Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 20");
    d.sair = true;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Esse Agente encontra-se inativado");
    Digita(d.DBEdit1, "200");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit1);
    d.sair = false;
    // The clerk empties the refused agent before she leaves.
    Digita(d.DBEdit1, "");
  });
}

TEST_F(CabecalhoComercial, InTeamModeTheOnlyTeamOfTheClerkAndRepresentativeIsFilled) {
  Exec(
      "INSERT INTO ZELTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO)"
      " VALUES (1, 7, 'EQUIPE SUL')");
  Exec(
      "INSERT INTO ZELTA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (1, "
      "'MSILVA')");
  Exec(
      "INSERT INTO ZELTA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE)"
      " VALUES (1, 1)");
  // The company types its orders by team: the window shows the team field.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'");
  Abre();
  NoNovo([&](TF_DigitacaoPedidoDetalhe& d) {
    ASSERT_TRUE(d.pnlEquipeVenda->Visible());
    Digita(d.DBEdit1, "200");
    EXPECT_EQ(Txt(d, "CODIGO_EQUIPE_VENDA") + "|" + Txt(d, "DESCRICAO_EQUIPE_VENDA") + "|" +
                  Txt(d, "ID_EQUIPE_VENDA"),
              "7|EQUIPE SUL|1");
    // A team typed that the representative is not in.
    Exec(
        "INSERT INTO ZELTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO)"
        " VALUES (2, 8, 'EQUIPE NORTE')");
    Exec(
        "INSERT INTO ZELTA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (2, "
        "'MSILVA')");
    Digita(d.dbEquipeVenda, "8");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "com a Equipe de Venda informada !");
    Digita(d.DBEdit1, "200");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit1);
    // An unknown team code is no error: its description goes (the clerk first empties the
    // representative the team refused, or she could not leave him).
    Digita(d.DBEdit1, "");
    Digita(d.dbEquipeVenda, "99");
    EXPECT_EQ(Txt(d, "DESCRICAO_EQUIPE_VENDA") + Txt(d, "ID_EQUIPE_VENDA"), "<null><null>");
    // In both teams: none is proposed.
    Exec(
        "INSERT INTO ZELTA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE)"
        " VALUES (2, 1)");
    std::string equipe = "x";
    d.buscaEquipeVendaUsuario(equipe, 1);
    EXPECT_EQ(equipe, "");
    d.buscaEquipeVendaUsuario(equipe, 0);
    EXPECT_EQ(equipe, "");
  });
}

TEST_F(CabecalhoComercial, TheClientStepNeedsARegionAndARepresentativeThere) {
  Abrir(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
    Exec("UPDATE ZELTA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = NULL WHERE CODIGO_CLIENTE = 100");
    Campo(d, "CODIGO_ENTIDADE_CLIENTE", 100);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "não tem uma região de venda cadastrada");
    EXPECT_TRUE(Parou([&] { d.buscaRegiaoRepresentanteCliente(); }));
    Exec("UPDATE ZELTA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = 1 WHERE CODIGO_CLIENTE = 100");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Não existe Representante relacionado com este cliente!");
    EXPECT_TRUE(Parou([&] { d.buscaRegiaoRepresentanteCliente(); }));
    Exec(
        "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA,"
        " CODIGO_REPRESENTANTE) VALUES (1, 1)");
    Exec(
        "INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1,"
        " 'MSILVA')");
    d.buscaRegiaoRepresentanteCliente();
    EXPECT_EQ(Txt(d, "SEQUENCIAL_REGIAO_VENDA") + "|" + Txt(d, "REGIAO_VENDA"), "1|LITORAL");
  });
}

// A second representative of the client whose link was removed (the row keeps who removed it
// and when): the region search no longer offers him, the client step counts only the first one
// and proposes him, and with every link removed the client has no representative.
TEST_F(CabecalhoComercial, ARemovedClientLinkNoLongerCountsInTheRepresentativeSteps) {
  Exec(
      "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (21,"
      " 210, 'PEDRO VENDAS', 1)");
  Exec(
      "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
      " ID_ENTIDADE) VALUES (2, 'PEDRO VENDAS', 'PEDRO', 21)");
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
      " DATA_EXCLUSAO, USUARIO_EXCLUSAO) VALUES (100, 2, :D, 'MSILVA')",
      {{"D", kHoje - 30}});
  for (int representante : {1, 2}) {
    Exec(
        "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA,"
        " CODIGO_REPRESENTANTE) VALUES (1, :R)",
        {{"R", representante}});
  }
  Exec(
      "INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1,"
      " 'MSILVA')");
  Abrir(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
    d.vFiltro_digitacao_pedido = "R";
    // The order's client kept, its agent searched as on a new order.
    d.DBEdit1->SetEnabled(true);
    d.B_Representante->SetEnabled(true);
    std::vector<std::string> oferecidos;
    dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal5&>(f);
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        oferecidos.push_back(p.Query->Fields()[1]->AsString());
      f.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.B_Representante);
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"JOÃO"}));

    // The clerk had typed the removed representative: the client's only one replaces him.
    Campo(d, "CODIGO_ENTIDADE_REPRESENTANTE", 210);
    Campo(d, "CODIGO_ENTIDADE_CLIENTE", 100);
    d.buscaRegiaoRepresentanteCliente();
    EXPECT_EQ(Txt(d, "CODIGO_ENTIDADE_REPRESENTANTE") + "|" + Txt(d, "CODIGO_REPRESENTANTE"),
              "200|1");

    Exec(
        "UPDATE ZELTA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = :D, USUARIO_EXCLUSAO ="
        " 'MSILVA' WHERE CODIGO_REPRESENTANTE = 1",
        {{"D", kHoje}});
    Campo(d, "CODIGO_ENTIDADE_CLIENTE", 100);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Não existe Representante relacionado com este cliente!");
    EXPECT_TRUE(Parou([&] { d.buscaRegiaoRepresentanteCliente(); }));
  });
}

// The remittance client, searched or typed, is a client of the order's representative by a link
// still in force.
TEST_F(CabecalhoComercial, ARemovedClientLinkNoLongerGivesTheRemittanceClient) {
  Cliente(101, 11, "EMPÓRIO DA SERRA");
  Exec(
      "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
      " DATA_EXCLUSAO, USUARIO_EXCLUSAO) VALUES (101, 1, SYSDATE, 'MSILVA')");
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
      " CONSULTA_SIT_CLIENTE_SEFAZ, GERAR_NOTA_REMESSA) VALUES (3, 'REMESSA', 1, 0, 1)");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3 WHERE SEQUENCIAL_PEDIDO = 1301");
  Abrir(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
    ASSERT_TRUE(d.tabRemessaContaOrdem->TabVisible());
    d.PageControl1->UserSelectTab(d.tabRemessaContaOrdem);
    std::vector<std::string> oferecidos;
    dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal5&>(f);
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        oferecidos.push_back(p.Query->FieldByName("Fantasia")->AsString());
      p.Query->First();
      vcl::UserClick(p.B_OK);
    });
    vcl::UserClick(d.SpeedButton4);
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"MERCADO BOA VISTA"}));
    EXPECT_EQ(Txt(d, "CODIGO_CLIENTE_REMESSA"), "100");

    // Typed, the client of the removed link is not found and the field is emptied.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Cliente não Encontrado");
    SobreEscreve(d.DBEdit15, "101");
    vcl::UserKey(d.DBEdit15, vcl::VK_TAB);
    EXPECT_EQ(Txt(d, "CODIGO_CLIENTE_REMESSA"), "<null>");
    EXPECT_EQ(UltimaMensagem(), "Cliente não Encontrado");
  });
}

// ---- Other header fields

TEST_F(CabecalhoComercial, CategoryTabsFollowTheCategoryAndTheClientsState) {
  Exec(
      "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
      " CONSULTA_SIT_CLIENTE_SEFAZ, SUB_OPERACAO, GERAR_NOTA_REMESSA) VALUES (3, 'EXPORTAÇÃO', 1, "
      "0,"
      " 'EXP', 1)");
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET CODIGO_CLIENTE_REMESSA = 100, SEQUENCIAL_PORTO = 4"
      " WHERE SEQUENCIAL_PEDIDO = 1301");
  Abrir(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
    // Category 1 exports nothing and makes no remittance note: both fields go.
    EXPECT_FALSE(d.Tab_Exp->TabVisible());
    EXPECT_FALSE(d.tabRemessaContaOrdem->TabVisible());
    EXPECT_EQ(Txt(d, "CODIGO_CLIENTE_REMESSA") + Txt(d, "SEQUENCIAL_PORTO"), "<null><null>");
    Campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO", 3);
    d.configuraAbasCategoria();
    EXPECT_TRUE(d.Tab_Exp->TabVisible());
    ASSERT_TRUE(d.tabRemessaContaOrdem->TabVisible());
    // A remittance client the representative does not serve.
    d.PageControl1->UserSelectTab(d.tabRemessaContaOrdem);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Cliente não Encontrado");
    Digita(d.DBEdit15, "555");
    EXPECT_EQ(Txt(d, "CODIGO_CLIENTE_REMESSA"), "<null>");
    d.PageControl1->UserSelectTab(d.tabProdutos);
    // A foreign client keeps the export tab on any category.
    Campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO", 1);
    d.vUf_Cliente = "EX";
    Campo(d, "SEQUENCIAL_PORTO", 4);
    d.configuraAbasCategoria();
    EXPECT_TRUE(d.Tab_Exp->TabVisible());
    EXPECT_EQ(Txt(d, "SEQUENCIAL_PORTO"), "4");
  });
}

TEST_F(CabecalhoComercial, ThePriceTablesOfferedComeFromTheClientOrTheRepresentative) {
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE,"
      " NUMERO_TABELA, CODIGO_EMPRESA) VALUES (2, 'TABELA NORTE', 1, 20, 2)");
  Exec(
      "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE,"
      " NUMERO_TABELA, CODIGO_EMPRESA, CANCELADO) VALUES (3, 'TABELA VELHA', 1, 30, 1, 1)");
  Exec("UPDATE ZELTA_VEN.TABELA_PRECO SET CODIGO_EMPRESA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1");
  for (int t : {2, 3})
    Exec(
        "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,"
        " CODIGO_REPRESENTANTE) VALUES (:T, 1)",
        {{"T", t}});
  Abrir(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
    auto numeros = [&](const char* tipo) {
      std::string sql;
      data::TParams p;
      d.alimentaSqlTabelaPreco(tipo, sql, p);
      data::TQuery q(&db());
      q.SetSQLText(sql);
      for (int i = 0; i < p.Count(); ++i) q.ParamByName(p[i].Name())->SetValue(p[i].Value());
      q.Open();
      std::string r;
      for (; !q.Eof(); q.Next())
        r += q.FieldByName(tipo[0] == 'L' ? "Número" : "NUMERO_TABELA")->AsString() + " ";
      return r;
    };
    EXPECT_EQ(numeros("L"), "10 20 ");
    EXPECT_EQ(numeros("P"), "10 20 ");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 1");
    EXPECT_EQ(numeros("L"), "10 ");
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO)"
        " VALUES (100, 3)");
    EXPECT_EQ(numeros("L"), "30 ");
  });
}

TEST_F(CabecalhoComercial, SectionReturnNoteAndReservedNumber) {
  Exec(
      "INSERT INTO ZELTA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (5, "
      "'AÇOUGUE')");
  Exec(
      "INSERT INTO ZELTA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE,"
      " SEQUENCIAL_TABELA_PRECO) VALUES (5, 100, 1)");
  Exec(
      "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
      " SOLICITAR_BOLETIM_OCORRENCIA) VALUES (1, 'DEVOLUÇÃO', 1)");
  for (auto [nota, cliente, situacao] : {std::tuple{71, 100, "A"}, {72, 101, "A"}, {73, 100, "F"}})
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " NOTA_ENTRADA, SERIE, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA)"
        " VALUES (:N, 1, :D, '1', :C, :S, 1)",
        {{"N", nota}, {"D", nota + 1000}, {"C", cliente}, {"S", situacao}});
  // The category asks for the return note, whose field is then on the screen.
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET NUMERACAO_RESERVADA = 1, EXIGE_NOTA_DEVOLUCAO = 1");
  // On a new order the client with sections shows the section field, the clerk is sent there
  // and the section she types brings its table (an altered order keeps its section).
  Abre();
  NoNovo([&](TF_DigitacaoPedidoDetalhe& d) {
    Digita(d.DBEdit1, "200");
    Digita(d.DBEdit4, "100");
    ASSERT_TRUE(d.Panel_Secao->Visible());
    EXPECT_FALSE(d.Secao_OK);
    EXPECT_EQ(d.ActiveControl(), d.DBEdit9);
    Digita(d.DBEdit9, "5");
    EXPECT_EQ(Txt(d, "NUMERO_TABELA"), "10");
    EXPECT_EQ(d.lblDescricaoSecao->Caption(), "AÇOUGUE");
    EXPECT_TRUE(d.Secao_OK && d.TabelaPreco_OK);
  });
  Abrir(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_TRUE(d.Panel_Secao->Visible());
    ASSERT_TRUE(d.pnlNotaDevolucao->Visible());
    for (int nota : {72, 73}) {
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Nota de Devolução não está aberta");
      Digita(d.DBNotaDevolucao, std::to_string(nota));
      EXPECT_EQ(d.ActiveControl(), d.DBNotaDevolucao);
      EXPECT_FALSE(d.NotaDevolucao_Ok);
    }
    Digita(d.DBNotaDevolucao, "71");
    EXPECT_EQ(d.lblDescEntradaDev->Caption(), "Nota: 1071 Série: 1");
    EXPECT_TRUE(d.NotaDevolucao_Ok);
    // The reserved number is for companies of country 5860 only.
    d.exibeNumeroReservado();
    EXPECT_FALSE(d.pnlNumeroReservado->Visible());
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
    d.exibeNumeroReservado();
    EXPECT_TRUE(d.pnlNumeroReservado->Visible());
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = NULL");
  });
}

// ---- Discounts

TEST_F(CabecalhoComercial, DiscountsTabFollowsRightsAgreementsAndSuframa) {
  Exec(
      "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('SC', 'SANTA CATARINA', "
      "4)");
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
      " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, DESCONTO_SUFRAMA) VALUES (1, 1, 1, 4, 7)");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = 3 WHERE SEQUENCIAL_PEDIDO = 1301");
  struct Caso {
    const char* nome;
    double validade;  // days after the emission; < -100 none
    double pacote;    // the agreement's promotional discount; 0 none
    bool aba;
    double promocional;
    bool nota;
  } casos[] = {
      {"sem direito nenhum", -1000, 0, false, 3, false},
      {"suframa no último dia", 0, 0, true, 7, true},
      {"suframa vencido", -1, 0, false, 3, false},
      {"pacote sobre o suframa", 0, 5, true, 5, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA_FIN.CLIENTE SET SUFRAMA = :S, DATA_VALIDADE_SUFRAMA = :V",
         {{"S", c.validade > -100 ? rtl::Variant("200012345") : rtl::Variant()},
          {"V", c.validade > -100 ? rtl::Variant(kHoje + c.validade) : rtl::Variant()}});
    Exec("DELETE FROM ZELTA_VEN.CONDICAO_DESCONTO");
    if (c.pacote > 0)
      Exec(
          "INSERT INTO ZELTA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA,"
          " CODIGO_CLIENTE, DESCONTO_PROMOCIONAL, DESCONTO_PROMOCIONAL_ATE) VALUES (1, 1, 100, :P,"
          " 9)",
          {{"P", c.pacote}});
    Abrir(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
      EXPECT_EQ(d.tabDescontos->TabVisible(), c.aba);
      EXPECT_EQ(d.MainTable->FieldByName("DESCONTO_PROMOCIONAL")->AsFloat(), c.promocional);
      EXPECT_EQ(d.lblSuframa->Visible(), c.nota);
      if (c.aba) {
        EXPECT_TRUE(d.DBEditDescontoPromocional->ReadOnly());
      }
      EXPECT_EQ(d.promocional_ate, c.pacote > 0 ? 9 : 0);
      if (c.pacote > 0) {
        d.PageControl1->UserSelectTab(d.tabDescontos);
        testsupport::Screenshot(d, "F_DigitacaoPedidoDetalhe_Descontos");
      }
    });
  }
}

TEST_F(CabecalhoComercial, TheMaximumPriceRefusesAboveItUnlessReleasedOrFifo) {
  struct Caso {
    double unitario, liberado, maximo, fifo;
    const char* mensagem;  // "" when accepted silently
    bool para;
  } casos[] = {
      {12, 0, 10, 0, "O valor máximo permitido é de R$ 10,0000", true},
      {12, 11, 10, 0, "O valor máximo permitido é de R$ 11,0000", true},
      {12, 13, 10, 0, "", false},
      {10.00004, 0, 10, 0, "", false},
      {12, 0, 10, 5, "", false},
      {0, 0, 10, 0, "", false},
  };
  Abrir(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.unitario);
      if (*c.mensagem) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      EXPECT_EQ(Parou([&] { d.validaPrecoMaximoItem(c.unitario, c.liberado, c.maximo, c.fifo); }),
                c.para);
    }
    // An approval category under billing method O warns and lets the item go.
    Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET NECESSITA_APROVACAO = 'S'");
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_O'");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "O Pedido será enviado para Aprovação!");
    EXPECT_FALSE(Parou([&] { d.validaPrecoMaximoItem(12, 0, 10); }));
    EXPECT_TRUE(d.necessitaAprovacao);
  });
}

// ---- Delivery place

TEST_F(CabecalhoComercial, MainAddressOrAnotherPlaceOfTheClient) {
  Exec(
      "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO,"
      " NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES (8, 100, 'RUA DAS FLORES', '50', 'CENTRO',"
      " 'PALHOÇA', 'SC', '88130000')");
  Exec(
      "UPDATE ZELTA_FIN.CLIENTE SET ENDERECO = 'AV. BEIRA MAR', BAIRRO = 'CENTRO',"
      " CIDADE = 'FLORIANÓPOLIS' WHERE CODIGO_CLIENTE = 100");
  Abrir(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_TRUE(d.check_enderecoprincipal->Checked());
    EXPECT_FALSE(d.check_outro->Enabled());
    EXPECT_EQ(d.lblEnderecoCliente->Caption(), "Endereço: AV. BEIRA MAR");
    vcl::UserClick(d.check_enderecoprincipal);
    EXPECT_TRUE(d.check_outro->Checked() && d.DBLookupComboBox2->Enabled());
    EXPECT_FALSE(d.check_enderecoprincipal->Enabled());
    EXPECT_EQ(d.Q_LocalEntrega->RecordCount(), 1);
    EXPECT_EQ(d.lblBairroLocal->Caption(), "");
    d.PageControl1->UserSelectTab(d.tabEntrega);
    d.DBLookupComboBox2->UserPick(0);
    EXPECT_EQ(Txt(d, "SEQUENCIAL_LOCAL_ENTREGA"), "8");
    EXPECT_EQ(d.lblCidadeLocal->Caption(), "Cidade: PALHOÇA");
    EXPECT_EQ(d.lblCepLocal->Caption(), "Cep: 88130000");
    testsupport::Screenshot(d, "F_DigitacaoPedidoDetalhe_Entrega");
    vcl::UserClick(d.check_outro);
    EXPECT_TRUE(d.check_enderecoprincipal->Checked());
    EXPECT_EQ(Txt(d, "SEQUENCIAL_LOCAL_ENTREGA"), "<null>");
    EXPECT_EQ(d.lblCidadeLocal->Caption(), "");
    // A client without places still has its main address.
    Campo(d, "CODIGO_CLIENTE", 555);
    d.AbreLocalEntrega({}, 1);
    EXPECT_EQ(d.Q_LocalEntrega->RecordCount(), 0);
    Cliente(101, 11, "PADARIA SOL");
    Campo(d, "CODIGO_CLIENTE", 101);
    d.AbreLocalEntrega({}, 1);
    EXPECT_EQ(d.Q_LocalEntrega->RecordCount(), 1);
    EXPECT_TRUE(d.Q_LocalEntrega->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->IsNull());
    // The place search needs a client first.
    Campo(d, "CODIGO_CLIENTE", {});
    vcl::UserClick(d.check_enderecoprincipal);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "É necessário informar o Cliente!");
    vcl::UserClick(d.B_Local_Entrega);
    EXPECT_EQ(UltimaMensagem(), "É necessário informar o Cliente!");
    EXPECT_EQ(Txt(d, "SEQUENCIAL_LOCAL_ENTREGA"), "<null>");
  });
}

// ---- Freight, purchase-order number and the small operations

TEST_F(CabecalhoComercial, FreightModalityDecidesTheChargingAndTheLayoutTheModalities) {
  for (auto [codigo, descricao] : {std::pair{0, "POR CONTA DO EMITENTE"},
                                   {1, "POR CONTA DO DESTINATÁRIO"},
                                   {2, "POR CONTA DE TERCEIROS"},
                                   {3, "PRÓPRIO POR CONTA DO REMETENTE"},
                                   {4, "PRÓPRIO POR CONTA DO DESTINATÁRIO"},
                                   {9, "SEM OCORRÊNCIA DE TRANSPORTE"}})
    Exec(
        "INSERT INTO ZELTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES"
        " (:C, :D)",
        {{"C", codigo}, {"D", descricao}});
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET COBRAR_FRETE_VENDA = 1, VALOR_FRETE = 150"
      " WHERE SEQUENCIAL_PEDIDO = 1301");
  auto modalidades = [](TF_DigitacaoPedidoDetalhe& d) {
    std::string r;
    for (d.Q_ModalidadePadrao->First(); !d.Q_ModalidadePadrao->Eof(); d.Q_ModalidadePadrao->Next())
      r += d.Q_ModalidadePadrao->Fields()[0]->AsString();
    return r;
  };
  Abrir(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
    // Modality 0: the sender pays, so the client may be charged.
    EXPECT_TRUE(d.chkCobrarFrete->Enabled());
    EXPECT_FALSE(d.DBEditValorFrete->ReadOnly());
    EXPECT_EQ(modalidades(d), "012349");
    // The clerk picks modality 1, the list's second line.
    d.dblkModalidadeFrete->UserPick(1);
    EXPECT_EQ(Txt(d, "CODIGO_MODALIDADE_FRETE"), "1");
    EXPECT_FALSE(d.chkCobrarFrete->Enabled());
    EXPECT_EQ(Txt(d, "COBRAR_FRETE_VENDA") + "|" + Txt(d, "VALOR_FRETE"), "0|0");
    EXPECT_TRUE(d.DBEditValorFrete->ReadOnly());
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET VERSAO_XML_NFE = '3.10'");
    d.buscaModalidadeFretePadrao();
    EXPECT_EQ(modalidades(d), "0129");
  });
  EXPECT_TRUE(TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(0));
  EXPECT_FALSE(TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(77));
}

TEST_F(CabecalhoComercial, PurchaseOrderNumberSNIsRefusedAndLowerCaseAccepted) {
  Item(1, 1301, 2, 10);
  Exec("UPDATE ZELTA_FIN.CLIENTE SET EXIGE_INF_PEDIDO_COMPRA_XML = 1");
  // Stored with a number, so that the clerk may leave once the changes are dropped.
  Exec("UPDATE ZELTA_VEN.PEDIDO SET PEDIDO_CLIENTE = '4521'");
  Abrir(1301, [&](TF_DigitacaoPedidoDetalhe& d) {
    for (auto [numero, aceito] :
         {std::pair{"S/N", false}, {"", false}, {"s/n", true}, {"4521", true}}) {
      SCOPED_TRACE(numero);
      Campo(d, "PEDIDO_CLIENTE", *numero ? rtl::Variant(numero) : rtl::Variant());
      d.sair = false;
      if (!aceito)
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "É obrigatório informar o Pedido Cliente");
      EXPECT_EQ(Parou([&] { d.ValidaPedidoCliente(); }), !aceito);
      EXPECT_EQ(d.sair, aceito);
    }
    d.sair = false;
    // Item alteration opens the item window, the payment button the card history.
    EXPECT_TRUE(d.B_AlteraItem->Enabled());
    EXPECT_TRUE(d.btnSituacaoPagamento->Enabled());
    EXPECT_EQ(d.btnSituacaoPagamento->Hint(), "Consultar Histórico das Transações de Pagamento");
  });
}

}  // namespace

namespace {

// The searches offer what the filter mode lets the clerk choose, and the choice runs the check.
TEST_F(CabecalhoComercial, TheRepresentativeSearchOffersTheClerksTeamsOnly) {
  Exec(
      "INSERT INTO ZELTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO)"
      " VALUES (1, 7, 'EQUIPE SUL')");
  Exec(
      "INSERT INTO ZELTA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (1, "
      "'MSILVA')");
  Exec(
      "INSERT INTO ZELTA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE)"
      " VALUES (1, 1)");
  // A representative of a team the clerk is not in.
  Exec(
      "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (21,"
      " 210, 'PEDRO VENDAS', 1)");
  Exec(
      "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
      " ID_ENTIDADE) VALUES (2, 'PEDRO VENDAS', 'PEDRO', 21)");
  Exec(
      "INSERT INTO ZELTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO)"
      " VALUES (2, 8, 'EQUIPE NORTE')");
  Exec(
      "INSERT INTO ZELTA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE)"
      " VALUES (2, 2)");
  // A new order of a company that types its orders by team.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'");
  Abre();
  NoNovo([&](TF_DigitacaoPedidoDetalhe& d) {
    std::vector<std::string> oferecidos;
    dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal5&>(f);
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        oferecidos.push_back(p.Query->Fields()[1]->AsString());
      p.Query->First();
      f.SetModalResult(vcl::mrOk);
    });
    vcl::UserClick(d.B_Representante);
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"JOÃO"}));
    EXPECT_EQ(Txt(d, "CODIGO_REPRESENTANTE") + "|" + Txt(d, "CODIGO_EQUIPE_VENDA"), "1|7");
  });
}

}  // namespace
