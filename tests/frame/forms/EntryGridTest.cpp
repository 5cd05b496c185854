#include <gtest/gtest.h>

#include "platform/vcl/Simulate.h"
#include "tests/frame/ClientesTeste.h"

using namespace vcl;

namespace {

int Ocorrencias(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

std::vector<std::string> Nomes(data::TDataSet& ds) {
  std::vector<std::string> nomes;
  for (ds.First(); !ds.Eof(); ds.Next()) nomes.push_back(ds.FieldByName("NOME")->AsString());
  return nomes;
}

// The user's rights switch the buttons of both generations.
struct CasoDireitos {
  int noInsert, noUpdate, noDelete;
  bool novo;
  const char* altera2;  // generation 2 caption; generation 5 keeps "&Altera"
  bool exclui;
};

class DireitosDaLista : public JanelaTest, public ::testing::WithParamInterface<CasoDireitos> {};

TEST_P(DireitosDaLista, SetTheButtonsOfBothGenerations) {
  const CasoDireitos& c = GetParam();
  Direitos(c.noInsert, c.noUpdate, c.noDelete);
  auto* l2 = Create<TF_Clientes>(nullptr);
  auto* l5 = Create<TF_Clientes5>(nullptr);
  l2->Show();
  l5->Show();
  for (TEntryGridComum* l :
       {static_cast<TEntryGridComum*>(l2), static_cast<TEntryGridComum*>(l5)}) {
    SCOPED_TRACE(l->Name());
    EXPECT_EQ(l->B_Novo->Enabled(), c.novo);
    EXPECT_EQ(l->Novo1->Enabled(), c.novo);
    EXPECT_TRUE(l->B_Altera->Enabled());
    EXPECT_EQ(l->B_Exclui->Enabled(), c.exclui);
    EXPECT_EQ(l->Exclui1->Enabled(), c.exclui);
  }
  EXPECT_EQ(l2->B_Altera->Caption(), c.altera2);
  EXPECT_EQ(l5->B_Altera->Caption(), "&Altera");
  EXPECT_EQ(l2->NO_Update, c.noUpdate == 1);
  EXPECT_EQ(l5->NO_Update(), c.noUpdate == 1);
  EXPECT_EQ(l2->MainTable->RecordCount(), 3);
  l2->Free();
  l5->Free();
}

INSTANTIATE_TEST_SUITE_P(Casos, DireitosDaLista,
                         ::testing::Values(CasoDireitos{0, 0, 0, true, "&Altera", true},
                                           CasoDireitos{1, 0, 0, false, "&Altera", true},
                                           CasoDireitos{0, 1, 0, true, "&Visualiza", true},
                                           CasoDireitos{0, 0, 1, true, "&Altera", false},
                                           CasoDireitos{1, 1, 1, false, "&Visualiza", false}));

TEST_F(JanelaTest, ARightOtherThanOneAllows) {
  Direitos(2, 2, 2);
  auto* l = Create<TF_Clientes>(nullptr);
  l->Show();
  EXPECT_TRUE(l->B_Novo->Enabled());
  EXPECT_EQ(l->B_Altera->Caption(), "&Altera");
  l->Free();
}

TEST_F(JanelaTest, CreatingAListSwitchesTheAuditLogOn) {
  SetLogAuditoriaLigado(false);
  auto* l = Create<TF_Clientes5>(nullptr);
  EXPECT_TRUE(LogAuditoriaLigado());
  l->Free();
  EXPECT_TRUE(LogAuditoriaLigado());
}

// Sort clause of a second generation list, each result run on the database.
struct CasoOrdem2 {
  std::string sql;
  std::string campo;
  std::string esperado;
};

class OrdemGeracao2 : public JanelaTest, public ::testing::WithParamInterface<CasoOrdem2> {};

TEST_P(OrdemGeracao2, RewritesTheSqlIntoAValidQuery) {
  const CasoOrdem2& c = GetParam();
  std::string sql = OrdenaSQL2(c.sql, c.campo, true);
  EXPECT_EQ(sql, c.esperado);
  data::TQuery q(&db());
  q.SetSQLText(sql);
  EXPECT_NO_THROW(q.Open());
}

const std::string kWrap = std::string("SELECT * FROM (\n") + kSqlClientes + "\n) X\n";

INSTANTIATE_TEST_SUITE_P(
    Casos, OrdemGeracao2,
    ::testing::Values(
        CasoOrdem2{kSqlClientes, "NOME",
                   kWrap + "/* Clausula ORDER BY */\nORDER BY \"NOME\" ASC /* ORDER ASC */"},
        CasoOrdem2{kWrap + "/* Clausula ORDER BY */\nORDER BY \"NOME\" ASC /* ORDER ASC */", "NOME",
                   kWrap + "/* Clausula ORDER BY */\nORDER BY \"NOME\" DESC /* ORDER DESC */"},
        CasoOrdem2{kWrap + "/* Clausula ORDER BY */\nORDER BY \"NOME\" DESC /* ORDER DESC */",
                   "NOME",
                   kWrap + "/* Clausula ORDER BY */\nORDER BY \"NOME\" ASC /* ORDER ASC */"},
        CasoOrdem2{kWrap + "/* Clausula ORDER BY */\nORDER BY \"NOME\" ASC /* ORDER ASC */",
                   "CIDADE",
                   kWrap + "/* Clausula ORDER BY */\nORDER BY \"CIDADE\" ASC /* ORDER ASC */"},
        // A filtered text without sort order is wrapped once more.
        CasoOrdem2{std::string(kSqlClientes) + "\nWHERE CIDADE <> 'Lages'", "CODIGO",
                   std::string("SELECT * FROM (\n") + kSqlClientes +
                       "\nWHERE CIDADE <> 'Lages'\n) X\n/* Clausula ORDER BY */\n"
                       "ORDER BY \"CODIGO\" ASC /* ORDER ASC */"}));

TEST_F(JanelaTest, TitleClicksSortAscendingDescendingAscending) {
  auto* l = Create<TF_Clientes>(nullptr);
  l->Show();
  const std::vector<std::string> asc{"Ari", "Bruna", "Celso"};
  const std::vector<std::string> desc{"Celso", "Bruna", "Ari"};
  for (const auto& esperado : {asc, desc, asc}) {
    l->DBGrid1->UserClickTitle(1);
    EXPECT_EQ(Nomes(*l->MainTable), esperado);
  }
  const std::string sql = l->MainTable->SQL().Text();
  EXPECT_EQ(Ocorrencias(sql, "SELECT * FROM ("), 1);
  EXPECT_EQ(Ocorrencias(sql, "/* Clausula ORDER BY */"), 1);
  EXPECT_EQ(l->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
  l->Free();
}

TEST_F(JanelaTest, OrdenaGridAlwaysSortsAscending) {
  auto* l = Create<TF_Clientes>(nullptr);
  l->Show();
  l->DBGrid1->OnTitleClick = [](TColumn* c) { OrdenaGrid(c); };
  for (int i = 0; i < 2; ++i) {
    l->DBGrid1->UserClickTitle(2);
    EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Bruna", "Celso", "Ari"}));
  }
  l->Free();
}

// The filter dialog answers through its hook: the list rewrites its query only when the
// SQL changed.
class FiltroGeracao2 : public JanelaTest {
 protected:
  FiltroGeracao2() {
    anterior = SetFiltroGlobalHook([this](const TPedidoFiltroGlobal& p) {
      pedidos.push_back(p);
      TRespostaFiltroGlobal r;
      std::string cond = p.CONDICAO_EXTRA.empty() ? criterio : p.CONDICAO_EXTRA;
      r.SQL = cond.empty() ? p.Query->SQL().Text() : p.SQL_MAINTABLE + " WHERE " + cond;
      r.Criterio = criterio;
      r.Ordem.Add("\"NOME\"");
      return r;
    });
    l = Create<TF_Clientes>(nullptr);
    l->MainTable->AfterOpen = [this](data::TDataSet&) { ++aberturas; };
    l->Show();
  }
  ~FiltroGeracao2() override {
    l->Free();
    SetFiltroGlobalHook(anterior);
  }
  TFiltroGlobalHook anterior;
  std::vector<TPedidoFiltroGlobal> pedidos;
  std::string criterio;
  TF_Clientes* l;
  int aberturas = 0;
};

TEST_F(FiltroGeracao2, SameCriterionTwiceDoesNotReopen) {
  criterio = "CIDADE = 'Lages'";
  UserClick(l->B_Filtro);
  EXPECT_EQ(aberturas, 2);
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Ari"}));
  EXPECT_EQ(l->GetCriterioFiltro(), "CIDADE = 'Lages'");
  EXPECT_EQ(l->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
  UserClick(l->B_Filtro);
  EXPECT_EQ(aberturas, 2);
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_TRUE(pedidos[0].MostraDialogo);
  EXPECT_EQ(pedidos[1].Criterio, "CIDADE = 'Lages'");
  EXPECT_EQ(pedidos[1].SQL_MAINTABLE, l->GetSQLPrincipal());
  EXPECT_TRUE(erros.empty());
}

TEST_F(FiltroGeracao2, FilterByProgramKeepsItsConditionAndSortStillWorks) {
  l->AplicaFiltro("CODIGO > 1");
  EXPECT_EQ(l->ULTIMA_CONDICAO_EXTRA, "CODIGO > 1");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_FALSE(pedidos[0].MostraDialogo);
  l->DBGrid1->UserClickTitle(1);
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Ari", "Celso"}));
  EXPECT_EQ(Ocorrencias(l->MainTable->SQL().Text(), "SELECT * FROM ("), 1);
}

TEST_F(JanelaTest, RefreshOfTheCurrentRowReadsTheDatabase) {
  auto* l = Create<TF_Clientes>(nullptr);
  l->Show();
  ASSERT_TRUE(l->MainTable->Locate("CODIGO", rtl::Variant(2)));
  Exec("UPDATE ZELTA.TESTE_CLIENTE SET NOME = 'Ari Novo', CIDADE = 'Ibicaré' WHERE CODIGO = 2");
  l->AtualizaValueFields("CODIGO");
  EXPECT_EQ(l->MainTable->FieldByName("NOME")->AsString(), "Ari Novo");
  EXPECT_EQ(l->MainTable->FieldByName("CIDADE")->AsString(), "Ibicaré");
  EXPECT_FALSE(l->MainTable->UpdatesPending());
  EXPECT_EQ(l->MainTable->State(), data::dsBrowse);
  EXPECT_EQ(l->U_Cliente->ModifySQL()[0],
            "UPDATE ZELTA.TESTE_CLIENTE SET CODIGO = :CODIGO, NOME = :NOME,");

  Exec("DELETE FROM ZELTA.TESTE_CLIENTE WHERE CODIGO = 2");
  l->AtualizaValueFields("CODIGO");
  EXPECT_EQ(l->MainTable->FieldByName("NOME")->AsString(), "Ari Novo");
  EXPECT_THROW(l->AtualizaValueFields("CODIGO; DROP"), rtl::Exception);
  l->Free();
}

TEST_F(JanelaTest, RefreshOfOneRowLeavesOtherCachedChangesPending) {
  auto* l = Create<TF_Clientes>(nullptr);
  l->Show();
  ASSERT_TRUE(l->MainTable->Locate("CODIGO", rtl::Variant(1)));
  l->MainTable->Edit();
  l->MainTable->FieldByName("NOME")->SetAsString("Ana Editada");
  l->MainTable->Post();
  l->MainTable->Append();
  l->MainTable->FieldByName("CODIGO")->SetAsInteger(9);
  l->MainTable->FieldByName("NOME")->SetAsString("Nova");
  l->MainTable->Post();
  ASSERT_TRUE(l->MainTable->Locate("CODIGO", rtl::Variant(2)));
  Exec("UPDATE ZELTA.TESTE_CLIENTE SET NOME = 'Ari Novo' WHERE CODIGO = 2");
  l->AtualizaValueFields("CODIGO");
  EXPECT_EQ(l->MainTable->FieldByName("NOME")->AsString(), "Ari Novo");
  // The other rows are neither written nor marked as saved by the refresh.
  EXPECT_TRUE(l->MainTable->UpdatesPending());
  EXPECT_EQ(Linhas(), 3);
  l->MainTable->ApplyUpdates();
  l->MainTable->CommitUpdates();
  EXPECT_EQ(Nome(1), "Ana Editada");
  EXPECT_EQ(Nome(9), "Nova");
  EXPECT_EQ(Nome(2), "Ari Novo");
  l->Free();
}

TEST_F(JanelaTest, PrintHandsTheGridAndTitleToTheListing) {
  std::vector<TPedidoListagem> pedidos;
  TListagemHook anterior = SetListagemHook([&](const TPedidoListagem& p) { pedidos.push_back(p); });
  auto* l2 = Create<TF_Clientes>(nullptr);
  auto* l5 = Create<TF_Clientes5>(nullptr);
  l2->Show();
  l5->Show();
  EXPECT_FALSE(l2->B_Print->Enabled());
  l2->B_Print->SetEnabled(true);
  UserClick(l2->B_Print);
  UserKey(l5->DBGrid1, TextToShortCut("Ctrl+P") & 0xFF, ssCtrl);
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Titulo, "Listagem Clientes");
  EXPECT_EQ(pedidos[0].Grid, l2->DBGrid1);
  EXPECT_EQ(pedidos[1].Titulo, "Listagem Clientes");
  EXPECT_EQ(pedidos[1].Grid, l5->DBGrid1);
  l2->Free();
  l5->Free();
  SetListagemHook(anterior);
}

// ------------------------------------------------------------------ generation 5

TEST_F(JanelaTest, EmptyListDisablesWhatNeedsARowUntilOneIsPosted) {
  Direitos(0, 0, 1);
  Exec("DELETE FROM ZELTA.TESTE_CLIENTE");
  auto* l = Create<TF_Clientes5>(nullptr);
  l->Show();
  for (TSpeedButton* b : {l->B_Altera, l->B_Exclui, l->B_Print})
    EXPECT_FALSE(b->Enabled()) << b->Name();
  EXPECT_TRUE(l->B_Novo->Enabled());
  l->MainTable->Append();
  l->MainTable->FieldByName("CODIGO")->SetAsInteger(7);
  l->MainTable->Post();
  EXPECT_TRUE(l->B_Altera->Enabled());
  EXPECT_TRUE(l->B_Print->Enabled());
  EXPECT_TRUE(l->Imprime1->Enabled());
  EXPECT_FALSE(l->B_Exclui->Enabled());  // no delete right
  l->Free();
}

struct CasoOrdem5 {
  const char* nome;
  std::vector<std::string> sql;
  TRegraWhere regra;
  std::vector<std::string> esperado;
};

class OrdemGeracao5 : public JanelaTest, public ::testing::WithParamInterface<CasoOrdem5> {};

TEST_P(OrdemGeracao5, ReplacesTheSortClauseIntoAValidQuery) {
  const CasoOrdem5& c = GetParam();
  rtl::TStringList sql;
  for (const auto& linha : c.sql) sql.Add(linha);
  OrdenaSQL5(sql, "NOME", "", c.regra);
  EXPECT_EQ(sql.Lines(), c.esperado);
  data::TQuery q(&db());
  q.SetSQL(sql);
  EXPECT_NO_THROW(q.Open());
}

const std::string kSel = kSqlClientes;
const std::string kWhere = "/* Clausula WHERE */";
const std::string kOrder = "/* Clausula ORDER BY */";
const std::string kPorNome = "ORDER BY \"NOME\"";

INSTANTIATE_TEST_SUITE_P(
    Casos, OrdemGeracao5,
    ::testing::Values(CasoOrdem5{"ListaSemMarcadores",
                                 {kSel},
                                 TRegraWhere::SemMarcadorWhere,
                                 {kSel, kWhere, kOrder, kPorNome}},
                      CasoOrdem5{"ListaReordenada",
                                 {kSel, kWhere, "WHERE CODIGO > 0", kOrder, "ORDER BY \"CIDADE\""},
                                 TRegraWhere::SemMarcadorWhere,
                                 {kSel, kWhere, "WHERE CODIGO > 0", kOrder, kPorNome}},
                      CasoOrdem5{"DetalheComFiltroSemOrdem",
                                 {kSel, kWhere, "WHERE CODIGO > 0"},
                                 TRegraWhere::SemOrderByAposPrimeiraLinha,
                                 {kSel, kWhere, "WHERE CODIGO > 0", kWhere, kOrder, kPorNome}},
                      CasoOrdem5{"DetalheReordenado",
                                 {kSel, kWhere, kOrder, "ORDER BY \"CIDADE\""},
                                 TRegraWhere::SemOrderByAposPrimeiraLinha,
                                 {kSel, kWhere, kOrder, kPorNome}},
                      CasoOrdem5{"ConsultaReordenada",
                                 {kSel, kOrder, "ORDER BY \"CIDADE\""},
                                 TRegraWhere::SemOrderBy,
                                 {kSel, kOrder, kPorNome}},
                      CasoOrdem5{"ConsultaSemOrdem",
                                 {kSel},
                                 TRegraWhere::SemOrderBy,
                                 {kSel, kWhere, kOrder, kPorNome}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(JanelaTest, Generation5TitleClickSortsTheList) {
  auto* l = Create<TF_Clientes5>(nullptr);
  l->Show();
  l->DBGrid1->UserClickTitle(1);
  l->DBGrid1->UserClickTitle(1);
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Ari", "Bruna", "Celso"}));
  EXPECT_EQ(Ocorrencias(l->MainTable->SQL().Text(), kOrder), 1);
  l->Free();
}

TEST_F(JanelaTest, Generation5FilterKeepsTheCriteriaOnlyWhenConfirmed) {
  bool confirma = true;
  std::vector<int> recebidos;
  TFiltroGlobal2Hook anterior =
      SetFiltroGlobal2Hook([&](TForm&, data::TQuery& q, data::TMemoryTable& criterios) {
        recebidos.push_back(criterios.RecordCount());
        criterios.Append();
        criterios.FieldByName("campo")->SetAsString("CIDADE");
        criterios.FieldByName("operador")->SetAsString("=");
        criterios.FieldByName("valor1")->SetAsString("Lages");
        criterios.Post();
        if (confirma) {
          rtl::TStringList sql = q.SQL();
          sql.Add("WHERE CIDADE = 'Lages'");
          q.SetSQL(sql);
          q.Open();
        }
        return confirma;
      });
  auto* l = Create<TF_Clientes5>(nullptr);
  l->Show();
  UserClick(l->B_Filtro);
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Ari"}));
  EXPECT_EQ(l->Q_Criterio_Filtro2->RecordCount(), 1);
  confirma = false;
  UserClick(l->B_Filtro);
  EXPECT_EQ(l->Q_Criterio_Filtro2->RecordCount(), 1);
  EXPECT_EQ(recebidos, (std::vector<int>{0, 1}));
  EXPECT_EQ(l->Q_Criterio_Filtro2->FieldByName("valor1")->AsString(), "Lages");
  l->Close();
  EXPECT_FALSE(l->Q_Criterio_Filtro2->Active());
  l->Free();
  SetFiltroGlobal2Hook(anterior);
}

}  // namespace

namespace {

TEST_F(JanelaTest, FilterGivesTheListParametersToTheNewQuery) {
  TFiltroGlobalHook anterior = SetFiltroGlobalHook([](const TPedidoFiltroGlobal& p) {
    return TRespostaFiltroGlobal{p.SQL_MAINTABLE + " AND CIDADE <> 'Lages'", "", {}, {}};
  });
  auto* l = Create<TF_Clientes>(nullptr);
  l->MainTable->SetSQLText(std::string(kSqlClientes) + " WHERE CODIGO >= :MINIMO");
  l->MainTable->ParamByName("MINIMO")->SetAsInteger(2);
  l->Show();
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Ari", "Celso"}));
  UserClick(l->B_Filtro);
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Celso"}));
  EXPECT_EQ(l->MainTable->ParamByName("MINIMO")->AsInteger(), 2);
  EXPECT_TRUE(erros.empty());
  l->Free();
  SetFiltroGlobalHook(anterior);
}

TEST_F(JanelaTest, GridPackTitleClickReversesTheViewsOrder) {
  auto* l = Create<TF_Clientes5>(nullptr);
  auto* view = new TcxGridDBTableView(l);
  view->SetName("cxGrid1DBTableView1");
  view->SetDataSource(l->DS_MainTable);
  TcxGridDBColumn* nome = view->CreateColumn();
  nome->FieldName = "NOME";
  l->Show();
  nome->SetSortOrder(soAscending);
  l->CliqueTituloCxGrid(view, nome);
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Celso", "Bruna", "Ari"}));
  nome->SetSortOrder(soDescending);
  l->CliqueTituloCxGrid(view, nome);
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Ari", "Bruna", "Celso"}));
  EXPECT_EQ(Ocorrencias(l->MainTable->SQL().Text(), "/* Clausula WHERE */"), 1);
  l->Free();
}

}  // namespace

// The sort column is written as a quoted identifier: a double quote in its
// name is doubled, so no field name can close the quotes and add SQL of its own.
TEST_F(JanelaTest, SortColumnNamesAreQuotedWhole) {
  const std::string sql = "SELECT CODIGO \"A\"\"B\", NOME FROM ZELTA.TESTE_CLIENTE";
  struct Caso {
    std::string campo;
    std::string ordem;
    bool valida;  // the column exists
  } casos[] = {
      {"A\"B", "ORDER BY \"A\"\"B\"", true},
      {"NOME", "ORDER BY \"NOME\"", true},
      {"NOME\" DESC, (SELECT 1 FROM DUAL) --",
       "ORDER BY \"NOME\"\" DESC, (SELECT 1 FROM DUAL) --\"", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    std::string g2 = OrdenaSQL2(sql, c.campo, false);
    EXPECT_NE(g2.find("\n" + c.ordem + " ASC /* ORDER ASC */"), std::string::npos) << g2;
    rtl::TStringList g5{sql};
    OrdenaSQL5(g5, c.campo, "DESC", TRegraWhere::SemMarcadorWhere);
    EXPECT_EQ(g5[g5.Count() - 1], c.ordem + " DESC");
    for (const std::string& texto : {g2, g5.Text()}) {
      data::TQuery q(&db());
      q.SetSQLText(texto);
      if (c.valida) {
        EXPECT_NO_THROW(q.Open());
        EXPECT_EQ(q.RecordCount(), 3);
      } else {
        EXPECT_THROW(q.Open(), data::EDatabaseError);
      }
    }
  }
}
