// The order list's search: empty after show, filled by the search, each field and operator
// finding its rows, the periods, the situations and the saved filter preferences.
#include <gtest/gtest.h>

#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

using pedidoteste::kHoje;
using pedidoteste::TPedido;

namespace {

class Pesquisa : public PedidosTest {
 protected:
  Pesquisa() {
    Cliente(101, 11, "AÇOUGUE CENTRAL");
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
        " VALUES (101, 1)");
    Pedido({.chave = 1201});
    Pedido({.chave = 1202, .cliente = 101});
    Pedido({.chave = 3120, .emissao = -3});  // last Friday
    Pedido({.chave = 1203, .situacao = "C"});
    Item(1, 1201, 10, 25.5);
    Item(2, 1201, 3, 12);
    Item(3, 1202, 1000, 9.99);
    Exec("UPDATE ZELTA_VEN.PEDIDO SET PEDIDO_CLIENTE = 'O''BRIEN' WHERE SEQUENCIAL_PEDIDO = 1202");
  }
};

TEST_F(Pesquisa, TheListIsEmptyAfterShowAndTheSearchFillsItWithTheFooter) {
  Abre();
  EXPECT_TRUE(lista->MainTable->IsEmpty());
  EXPECT_EQ(lista->ComboPeriodo->Text(), "Hoje");
  EXPECT_EQ(lista->ComboOperador->Text(), "=");
  vcl::UserClick(lista->B_Localiza);
  EXPECT_EQ(Numeros(), (std::vector<int>{1203, 1202, 1201}));
  lista->view_Pedido->Invalidate();
  EXPECT_EQ(lista->view_Pedido->FooterSummaryText(3), "3 Pedidos");
  EXPECT_EQ(lista->view_Pedido->FooterSummaryText(2), "10.281,00");
  EXPECT_EQ(lista->view_Pedido->FooterSummaryText(0), "1.013,000");
  lista->view_Pedido->SetMasterExpanded(0, true);
  testsupport::Screenshot(*lista, "F_DigitacaoPedido");
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [](vcl::TForm& f) {
    testsupport::Screenshot(f, "F_DigitacaoPedidoDetalhe");
    f.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Altera);
  // A search that finds nothing closes the items and leaves the cancellation off.
  Procura(pedidos::cpNumeroPedido, 3, "999");
  EXPECT_TRUE(lista->MainTable->IsEmpty());
  EXPECT_FALSE(lista->Q_ItemPedido->Active());
  EXPECT_FALSE(lista->B_Cancela->Enabled());
}

struct CasoPesquisa {
  const char* nome;
  int campo;
  int operador;
  const char* texto;
  std::vector<int> pedidos;
};

class PesquisaPorCampo : public Pesquisa, public ::testing::WithParamInterface<CasoPesquisa> {};

TEST_P(PesquisaPorCampo, FindsTheRowsOfTheFieldAndOperator) {
  Abre();
  const CasoPesquisa& c = GetParam();
  Procura(c.campo, c.operador, c.texto);
  EXPECT_EQ(Numeros(), c.pedidos);
}

INSTANTIATE_TEST_SUITE_P(
    Campos, PesquisaPorCampo,
    ::testing::Values(
        // An order number ignores the period: last Friday's order is found.
        CasoPesquisa{"NumeroIgual", pedidos::cpNumeroPedido, 3, "3120", {3120}},
        CasoPesquisa{"NumeroContendo", pedidos::cpNumeroPedido, 0, "12", {3120, 1203, 1202, 1201}},
        CasoPesquisa{"NumeroIniciado", pedidos::cpNumeroPedido, 1, "120", {1203, 1202, 1201}},
        CasoPesquisa{"NumeroFinalizado", pedidos::cpNumeroPedido, 2, "02", {1202}},
        CasoPesquisa{"ClienteIgual", pedidos::cpCliente, 3, "101", {1202}},
        CasoPesquisa{"ClienteDiferente", pedidos::cpCliente, 8, "101", {1203, 1201}},
        CasoPesquisa{"ClienteMaiorIgual", pedidos::cpCliente, 7, "100", {1203, 1202, 1201}},
        CasoPesquisa{"CategoriaMenor", pedidos::cpCategoria, 4, "1", {}},
        CasoPesquisa{"CnpjIniciado", pedidos::cpCnpjCliente, 1, "12345678000101", {1202}},
        // A quote in the text is a value like any other.
        CasoPesquisa{"Aspas", pedidos::cpCnpjCliente, 0, "O'BRIEN", {}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Pesquisa, ATextThatIsNoNumberForANumericFieldIsRefusedClearly) {
  Abre();
  Procura(pedidos::cpCliente, 3, "ABC");
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("Cliente é pesquisado por número"), std::string::npos) << erros[0];
  EXPECT_FALSE(lista->MainTable->Active());
  erros.clear();
}

TEST_F(Pesquisa, AnOrderNumberDisablesPeriodAndSituationsUntilTheTextIsCleared) {
  Abre();
  lista->Word_Search->UserType("3120");
  EXPECT_FALSE(lista->ComboPeriodo->Enabled());
  EXPECT_FALSE(lista->gbSituacoes->Enabled());
  EXPECT_FALSE(lista->cbPendentes->Enabled());
  SobreEscreve(lista->Word_Search, "");
  EXPECT_TRUE(lista->ComboPeriodo->Enabled());
  EXPECT_TRUE(lista->cbPendentes->Enabled());
}

TEST_F(Pesquisa, AllOrNoSituationsLeaveTheListUnfilteredAndSomeFilterIt) {
  Abre();
  vcl::UserClick(lista->cbSituacoes);  // none
  EXPECT_FALSE(lista->cbIncompletos->Checked());
  vcl::UserClick(lista->B_Localiza);
  EXPECT_EQ(Numeros(), (std::vector<int>{1203, 1202, 1201}));
  vcl::UserClick(lista->cbCancelados);
  vcl::UserClick(lista->B_Localiza);
  EXPECT_EQ(Numeros(), (std::vector<int>{1203}));
  for (vcl::TCheckBox* c : {lista->cbIncompletos, lista->cbPendentes, lista->cbAprovados,
                            lista->cbEmExpedicao, lista->cbFaturados, lista->cbReprovados})
    vcl::UserClick(c);
  EXPECT_FALSE(lista->cbSituacoes->Checked());
  vcl::UserClick(lista->cbExpedidos);
  EXPECT_TRUE(lista->cbSituacoes->Checked());
  vcl::UserClick(lista->B_Localiza);
  EXPECT_EQ(Numeros(), (std::vector<int>{1203, 1202, 1201}));
}

struct CasoPeriodo {
  const char* nome;
  rtl::TDateTime hoje;
  int periodo;
  rtl::TDateTime inicio, fim;
};
class Periodos : public ::testing::TestWithParam<CasoPeriodo> {};

TEST_P(Periodos, GiveTheirFirstAndLastDay) {
  const CasoPeriodo& c = GetParam();
  pedidos::TIntervalo i = pedidos::DatasDoPeriodo(c.periodo, c.hoje, {}, {});
  EXPECT_EQ(i.inicio, c.inicio);
  EXPECT_EQ(i.fim, c.fim);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Periodos,
    ::testing::Values(CasoPeriodo{"Hoje", kHoje, 0, kHoje, kHoje},
                      CasoPeriodo{"Ontem", kHoje, 1, kHoje - 1, kHoje - 1},
                      CasoPeriodo{"EstaSemanaNaSegunda", kHoje, 2, kHoje, kHoje},
                      CasoPeriodo{"EstaSemanaNoDomingo", kHoje + 6, 2, kHoje, kHoje + 6},
                      // On a Monday the week before covers the seven days before it.
                      CasoPeriodo{"SemanaPassadaNaSegunda", kHoje, 3, kHoje - 7, kHoje - 1},
                      CasoPeriodo{"EsteMes", kHoje, 4, rtl::EncodeDate(2026, 3, 1), kHoje},
                      CasoPeriodo{"MesPassadoEmJaneiro", rtl::EncodeDate(2026, 1, 20), 5,
                                  rtl::EncodeDate(2025, 12, 1), rtl::EncodeDate(2025, 12, 31)},
                      CasoPeriodo{"MesPassadoEmMarco", kHoje, 5, rtl::EncodeDate(2026, 2, 1),
                                  rtl::EncodeDate(2026, 2, 28)}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Pesquisa, LastWeekFindsLastFridaysOrder) {
  Abre();
  lista->ComboPeriodo->UserSelect(3);
  vcl::UserClick(lista->B_Localiza);
  EXPECT_EQ(Numeros(), (std::vector<int>{3120}));
}

TEST_F(Pesquisa, EnterOnAUniqueNumberOpensItForAlterationAndTwoMatchesOnlyList) {
  Abre();
  lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
  SobreEscreve(lista->Word_Search, "1202");
  std::string aberto;
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    aberto = d.MainTable->FieldByName("NUMERO_PEDIDO")->AsString();
    EXPECT_EQ(d.MainTable->State(), data::dsEdit);
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserKey(lista->Word_Search, vcl::VK_RETURN);
  EXPECT_EQ(aberto, "1202");
  lista->ComboOperador->UserSelect(0);
  lista->Word_Search->UserType("120");
  vcl::UserKey(lista->Word_Search, vcl::VK_RETURN);
  EXPECT_EQ(Numeros(), (std::vector<int>{3120, 1203, 1202, 1201}));
}

TEST_F(Pesquisa, ATeamTextKeepsOnlyItsDigits) {
  Exec(
      "INSERT INTO ZELTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO)"
      " VALUES (5, 12, 'EQUIPE LITORAL')");
  Exec(
      "INSERT INTO ZELTA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME,"
      " VISUALIZA_PEDIDO_EQUIPE) VALUES (5, 'MSILVA', 1)");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_EQUIPE_VENDA = 5 WHERE SEQUENCIAL_PEDIDO = 1201");
  Abre();
  Procura(pedidos::cpEquipeVenda, 3, "12-A");
  EXPECT_EQ(Numeros(), (std::vector<int>{1201}));
  // The clerk goes back into the text and leaves it.
  vcl::UserClick(lista->Word_Search);
  vcl::UserKey(lista->Word_Search, vcl::VK_TAB);
  EXPECT_EQ(lista->lbEquipeVendas->Caption(), "EQUIPE LITORAL");
}

TEST_F(Pesquisa, SavedSituationsComeBackAndABrokenPreferenceIsIgnored) {
  Abre();
  vcl::UserClick(lista->cbFaturados);
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "personalização de filtros");
  lista->cxButton1Click();
  delete lista;
  lista = nullptr;
  Abre();
  EXPECT_FALSE(lista->cbFaturados->Checked());
  EXPECT_TRUE(lista->cbPendentes->Checked());
  delete lista;
  lista = nullptr;
  Exec(
      "UPDATE ZELTA.PREFERENCIA_USUARIO SET PREFERENCIA = 'lixo sem formato' WHERE"
      " USERNAME = 'MSILVA'");
  Abre();
  EXPECT_TRUE(lista->cbFaturados->Checked());
}

// The list's creation column: the creation's day and time of day to the second, or the
// emission's when the order keeps no creation.
TEST_F(PedidosTest, TheCreationColumnWritesDayAndTimeToTheSecond) {
  struct Caso {
    int pedido;
    rtl::Variant criacao;
    const char* texto;
  };
  const std::vector<Caso> casos = {
      {2101, rtl::Variant(kHoje + (9 * 3600 + 30 * 60 + 15) / 86400.0), "16/03/2026 09:30:15"},
      {2102, rtl::Variant(), "16/03/2026 00:00:00"},
      {2103, rtl::Variant(kHoje + (23 * 3600 + 59 * 60 + 59) / 86400.0), "16/03/2026 23:59:59"},
      {2104, rtl::Variant(kHoje - 40 + (7 * 3600 + 5 * 60) / 86400.0), "04/02/2026 07:05:00"},
      {2105, rtl::Variant(kHoje + (10 * 3600 + 15 * 60 + 30.6) / 86400.0), "16/03/2026 10:15:30"},
  };
  for (const Caso& c : casos) {
    Pedido({.chave = c.pedido});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_CRIACAO = :C WHERE SEQUENCIAL_PEDIDO = :K",
         {{"C", c.criacao}, {"K", c.pedido}});
  }
  Abre();
  vcl::UserClick(lista->B_Localiza);
  data::TDataSet& m = *lista->MainTable;
  for (const Caso& c : casos) {
    ASSERT_TRUE(m.Locate("NUMERO_PEDIDO", rtl::Variant(c.pedido))) << c.pedido;
    EXPECT_EQ(m.FieldByName("DATA_CRIACAO_TRATADA")->AsString(), c.texto) << c.pedido;
  }
}

// Whose orders the list shows: of the orders of no sales team all of them or those of the
// clerk's regions, and of those all or only the ones the clerk typed or represents; of the
// orders of a team, those of the clerk's teams, all or only the ones the clerk typed.
struct CasoVisibilidade {
  const char* nome;
  int visualizarTodos;   // VISUALIZAR_PEDIDOS
  int somenteDoUsuario;  // VISUALIZA_PEDIDOS_USUARIO
  int equipeToda;        // VISUALIZA_PEDIDO_EQUIPE of the clerk's team
  std::vector<int> pedidos;
};

class VisibilidadeLista : public PedidosTest,
                          public ::testing::WithParamInterface<CasoVisibilidade> {
 protected:
  VisibilidadeLista() {
    // The clerk's own entity represents representative 2.
    Exec(
        "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
        " ID_ENTIDADE) VALUES (2, 'MARIA SILVA', 'MARIA', 90)");
    Exec(
        "INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1,"
        " 'MSILVA')");
    for (int equipe : {5, 6})
      Exec(
          "INSERT INTO ZELTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO)"
          " VALUES (:E, :E, 'EQUIPE')",
          {{"E", equipe}});
    struct Linha {
      int chave, regiao, representante, equipe;
      const char* digitador;
    };
    for (const Linha& l : {Linha{2001, 1, 1, 0, "MSILVA"}, Linha{2002, 2, 1, 0, "OUTRO"},
                           Linha{2003, 2, 2, 0, "OUTRO"}, Linha{2004, 1, 1, 5, "OUTRO"},
                           Linha{2005, 1, 1, 5, "MSILVA"}, Linha{2006, 1, 1, 6, "MSILVA"}}) {
      Pedido({.chave = l.chave});
      Exec(
          "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_REGIAO_VENDA = :R, CODIGO_REPRESENTANTE = :C,"
          " ID_EQUIPE_VENDA = :E, USUARIO_DIGITACAO = :U WHERE SEQUENCIAL_PEDIDO = :K",
          {{"R", l.regiao},
           {"C", l.representante},
           {"E", l.equipe ? rtl::Variant(l.equipe) : rtl::Variant()},
           {"U", l.digitador},
           {"K", l.chave}});
    }
  }
};

TEST_P(VisibilidadeLista, ShowsTheOrdersTheClerksRightsReach) {
  const CasoVisibilidade& c = GetParam();
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = :V, VISUALIZA_PEDIDOS_USUARIO = :U",
       {{"V", c.visualizarTodos}, {"U", c.somenteDoUsuario}});
  Exec(
      "INSERT INTO ZELTA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME,"
      " VISUALIZA_PEDIDO_EQUIPE) VALUES (5, 'MSILVA', :T)",
      {{"T", c.equipeToda}});
  Abre();
  vcl::UserClick(lista->B_Localiza);
  EXPECT_EQ(Numeros(), c.pedidos);
}

INSTANTIATE_TEST_SUITE_P(
    Direitos, VisibilidadeLista,
    ::testing::Values(
        CasoVisibilidade{"TodosEATodaEquipe", 1, 0, 1, {2005, 2004, 2003, 2002, 2001}},
        CasoVisibilidade{"SoAsRegioesDoUsuario", 0, 0, 1, {2005, 2004, 2001}},
        // Typed by the clerk, or of the representative the clerk's entity is.
        CasoVisibilidade{"SoOsDoUsuario", 1, 1, 1, {2005, 2004, 2003, 2001}},
        CasoVisibilidade{"DaEquipeSoOsDoUsuario", 1, 0, 0, {2005, 2003, 2002, 2001}},
        CasoVisibilidade{"RegiaoEUsuario", 0, 1, 0, {2005, 2001}}),
    [](const auto& i) { return std::string(i.param.nome); });

// The search of today's orders, whose rows must be the cases' orders in the cases' order.
class ListaDosCasos : public PedidosTest {
 protected:
  template <class Casos>
  data::TDataSet& Procura(const Casos& casos) {
    Abre();
    vcl::UserClick(lista->B_Localiza);
    std::vector<int> esperados;
    for (const auto& c : casos) esperados.push_back(c.pedido);
    EXPECT_EQ(Numeros(), esperados);
    return *lista->MainTable;
  }
};

// The item sums of each listed order and the situation they give: an order without items, one
// being shipped, one shipped whole, one with an item of a product that is gone, a cancelled one;
// an export order stays out of the list with its items.
TEST_F(ListaDosCasos, EachOrdersItemSumsAndSituationComeFromItsOwnItems) {
  struct Caso {
    int pedido;
    double valor, peso;
    int itens, expedidos, embarqueB;
    const char* situacao;
  };
  const std::vector<Caso> casos = {
      {2306, 30, 3, 1, 0, 0, "Cancelado"}, {2304, 20, 2, 2, 0, 0, "Aprovado"},
      {2303, 10, 5, 1, 1, 0, "Expedido"},  {2302, 37, 14, 2, 1, 1, "Em Expedição"},
      {2301, 0, 0, 0, 0, 0, "Incompleto"},
  };
  Pedido({.chave = 2301});
  Pedido({.chave = 2302, .fechado = 1});
  Item(1, 2302, 10, 2.5);
  Item(2, 2302, 4, 3, 1, "B");
  Pedido({.chave = 2303, .fechado = 1});
  Item(3, 2303, 5, 2, 1);
  Pedido({.chave = 2304, .fechado = 1});
  Item(4, 2304, 2, 10);
  Item(5, 2304, 7, 1);
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 999 WHERE SEQUENCIAL_ITEM_PEDIDO = 5");
  Pedido({.chave = 2305, .fechado = 1});
  Item(6, 2305, 8, 4);
  Exec("INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO) VALUES (1, 2305)");
  Pedido({.chave = 2306, .situacao = "C", .fechado = 1});
  Item(7, 2306, 3, 10);
  data::TDataSet& m = Procura(casos);
  for (const Caso& c : casos) {
    ASSERT_TRUE(m.Locate("NUMERO_PEDIDO", rtl::Variant(c.pedido))) << c.pedido;
    EXPECT_DOUBLE_EQ(m.FieldByName("VALOR_TOTAL")->AsFloat(), c.valor) << c.pedido;
    EXPECT_DOUBLE_EQ(m.FieldByName("PESO")->AsFloat(), c.peso) << c.pedido;
    EXPECT_EQ(m.FieldByName("QUANTIA_ITENS")->AsInteger(), c.itens) << c.pedido;
    EXPECT_EQ(m.FieldByName("COUNT_EXPEDIDO")->AsInteger(), c.expedidos) << c.pedido;
    EXPECT_EQ(m.FieldByName("MODO_EMBARQUE")->AsInteger(), c.embarqueB) << c.pedido;
    EXPECT_EQ(m.FieldByName("SITUACAO_PED")->AsString(), c.situacao) << c.pedido;
  }
}

// The client columns of each listed order: the client's name for the company, cut to 60
// characters, and its number of billing species, which under the representative's minimum
// value leaves an order incomplete unless the client has exactly one; two orders share a client.
TEST_F(ListaDosCasos, EachOrdersClientNameAndSpeciesComeFromItsOwnClient) {
  struct Caso {
    int pedido;
    std::string nome;
    int especies;
    const char* situacao;
  };
  const std::string longo(70, 'X');
  Cliente(101, 11, "ACOUGUE CENTRAL LTDA");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET NOME_FANTAZIA = 'CENTRAL' WHERE CODIGO_CLIENTE = 101");
  // Of no trade name: the legal name, longer than the column shows.
  Cliente(102, 12, "FRIGOBAR");
  Exec(
      "UPDATE ZELTA_FIN.CLIENTE SET RAZAO_SOCIAL = :R, NOME_FANTAZIA = NULL WHERE"
      " CODIGO_CLIENTE = 102",
      {{"R", longo}});
  Exec(
      "UPDATE ZELTA_FIN.ESPECIE_COBRANCA_REPRES SET PEDIDO_MINIMO = 100 WHERE"
      " CODIGO_REPRESENTANTE = 1 AND ID_ESPECIE_COBRANCA = 1");
  for (auto [cliente, especie] : {std::pair{100, 1}, {101, 1}, {101, 2}})
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA)"
        " VALUES (:C, :E)",
        {{"C", cliente}, {"E", especie}});
  const std::vector<Caso> casos = {
      {2404, longo.substr(0, 60), 0, "Aprovado"},
      {2403, longo.substr(0, 60), 0, "Incompleto"},
      {2402, "CENTRAL", 2, "Incompleto"},
      {2401, "MERCADO BOA VISTA", 1, "Aprovado"},
  };
  struct Linha {
    int pedido, cliente;
    double preco;
  };
  for (const Linha& l :
       {Linha{2401, 100, 5}, Linha{2402, 101, 5}, Linha{2403, 102, 5}, Linha{2404, 102, 50}}) {
    Pedido({.chave = l.pedido, .fechado = 1, .cliente = l.cliente});
    Item(l.pedido, l.pedido, 2, l.preco);
  }
  data::TDataSet& m = Procura(casos);
  for (const Caso& c : casos) {
    ASSERT_TRUE(m.Locate("NUMERO_PEDIDO", rtl::Variant(c.pedido))) << c.pedido;
    EXPECT_EQ(m.FieldByName("NOME_FANTASIA_CLIENTE")->AsString(), c.nome) << c.pedido;
    EXPECT_EQ(m.FieldByName("ESPCOB_CLIENTE")->AsInteger(), c.especies) << c.pedido;
    EXPECT_EQ(m.FieldByName("SITUACAO_PED")->AsString(), c.situacao) << c.pedido;
  }
}

// The item level and the row the clerk is on after a search: the items are those of the listed
// orders only, an export order's and a filtered-out order's left out, and the cancel button
// follows the first row, whatever the rows walked for the items.
struct CasoItensDaLista {
  const char* nome;
  bool semCancelados;
  std::vector<int> pedidos;
  std::vector<std::pair<int, int>> itens;  // order, item
  bool cancelaLigado;
};

class ItensDaLista : public PedidosTest, public ::testing::WithParamInterface<CasoItensDaLista> {
 protected:
  ItensDaLista() {
    Pedido({.chave = 2501});
    Item(1, 2501, 10, 2);
    Item(2, 2501, 4, 3);
    Pedido({.chave = 2502});
    Pedido({.chave = 2503, .situacao = "C"});
    Item(3, 2503, 5, 1);
    Pedido({.chave = 2504});
    Item(4, 2504, 8, 4);
    Exec("INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO) VALUES (1, 2504)");
    Pedido({.chave = 2505, .emissao = -1});
    Item(5, 2505, 1, 1);
  }
};

TEST_P(ItensDaLista, HoldTheListedOrdersItemsAndTheFirstRowsButtons) {
  const CasoItensDaLista& c = GetParam();
  Abre();
  if (c.semCancelados) vcl::UserClick(lista->cbCancelados);
  vcl::UserClick(lista->B_Localiza);
  data::TDataSet& m = *lista->MainTable;
  EXPECT_EQ(m.FieldByName("NUMERO_PEDIDO")->AsInteger(), c.pedidos.front());
  EXPECT_EQ(lista->B_Cancela->Enabled(), c.cancelaLigado);
  std::vector<std::pair<int, int>> itens;
  data::TDataSet& q = *lista->Q_ItemPedido;
  for (q.First(); !q.Eof(); q.Next())
    itens.emplace_back(static_cast<int>(q.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger()),
                       static_cast<int>(q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsInteger()));
  EXPECT_EQ(itens, c.itens);
  EXPECT_EQ(Numeros(), c.pedidos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ItensDaLista,
    ::testing::Values(
        CasoItensDaLista{
            "TodasSituacoes", false, {2503, 2502, 2501}, {{2501, 1}, {2501, 2}, {2503, 3}}, false},
        CasoItensDaLista{"SemCancelados", true, {2502, 2501}, {{2501, 1}, {2501, 2}}, true}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
