// The shared search dialogs driven as a clerk does: a word typed, an operator and a case
// option chosen, Enter or the search button, a row accepted or the dialog cancelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "platform/vcl/Simulate.h"
#include "platform/rtl/SysUtils.h"
#include "tests/frame/LibraryFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

constexpr const char* kSqlPessoas =
    "SELECT CODIGO \"Codigo\", NOME \"Nome\", CIDADE \"Cidade\" FROM ZELTA.TESTE_PESSOA";

class PesquisaTest : public LibraryTest {
 protected:
  PesquisaTest() {
    Exec(
        "CREATE TABLE ZELTA.TESTE_PESSOA (CODIGO NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60), "
        "CIDADE VARCHAR2(60))");
    struct Pessoa {
      int codigo;
      const char* nome;
      const char* cidade;
    };
    for (Pessoa p : {Pessoa{1, "Ana Souza", "Lages"}, Pessoa{2, "João D'Avila", "Chapecó"},
                     Pessoa{3, "Bruno 50% Lima", nullptr}, Pessoa{4, "carla_ramos", "Lages"},
                     Pessoa{5, "Carlos Lima", "Joaçaba"}, Pessoa{6, nullptr, "Lages"}})
      Exec("INSERT INTO ZELTA.TESTE_PESSOA VALUES (:C, :N, :D)",
           {{"C", p.codigo},
            {"N", p.nome ? rtl::Variant(p.nome) : rtl::Variant()},
            {"D", p.cidade ? rtl::Variant(p.cidade) : rtl::Variant()}});
    Application->OnException = [this](TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~PesquisaTest() override { Application->OnException = nullptr; }

  static std::vector<std::string> Coluna(data::TDataSet& ds, int coluna) {
    std::vector<std::string> v;
    for (ds.First(); !ds.Eof(); ds.Next()) v.push_back(ds.Fields()[coluna]->AsString());
    return v;
  }
  // Column names in capitals: the session gives every column name so.
  static std::vector<std::string> Itens(TComboBox* c) {
    std::vector<std::string> v;
    for (int i = 0; i < c->Items()->Count(); ++i) v.push_back(rtl::UpperCase(c->Items()->Get(i)));
    return v;
  }

  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
};

// ------------------------------------------------------------------ second generation

struct CasoBusca {
  const char* operador;
  TCaixaPesquisa caixa;
  const char* coluna;
  const char* palavra;
  std::vector<std::string> codigos;
};

class BuscaGeracao2 : public PesquisaTest, public ::testing::WithParamInterface<CasoBusca> {};

TEST_P(BuscaGeracao2, FindsTheRowsTheClerkAsksFor) {
  const CasoBusca& c = GetParam();
  auto* f = Create<TF_PesquisaGlobal2>(nullptr);
  std::vector<std::string> achados;
  dialogos.Modal("F_PesquisaGlobal2", [&](TForm&) {
    f->ComboBox1->UserSelect(f->ComboBox1->Items()->IndexOf(c.coluna));
    f->ComboBox2->UserSelect(f->ComboBox2->Items()->IndexOf(c.operador));
    TRadioButton* radio = c.caixa == TCaixaPesquisa::Maiusculas   ? f->RadioMaiuscula
                          : c.caixa == TCaixaPesquisa::Minusculas ? f->RadioMinuscula
                                                                  : f->RadioIdentico;
    UserClick(radio);
    UserReplaceText(f->Word_Search, c.palavra);
    UserKey(f->Word_Search, VK_RETURN);  // search, then the grid
    EXPECT_EQ(f->ActiveControl(), f->DBGrid1);
    achados = Coluna(*f->Query, 0);
    UserClick(f->B_Cancela);
  });
  EXPECT_TRUE(f->Open(kSqlPessoas, 1, 2, 1, pgWordSearch).IsNull());
  EXPECT_EQ(achados, c.codigos);
  EXPECT_TRUE(erros.empty()) << erros.front();
  f->Free();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BuscaGeracao2,
    ::testing::Values(
        // A quote, a percent sign and an underscore are data; % and _ keep their LIKE meaning.
        CasoBusca{"Contendo", TCaixaPesquisa::Maiusculas, "Nome", "d'a", {"2"}},
        CasoBusca{"Contendo", TCaixaPesquisa::Maiusculas, "Nome", "50%", {"3"}},
        CasoBusca{"Contendo", TCaixaPesquisa::Identico, "Nome", "a_r", {"4"}},
        // An empty word lists every row whose column is not null.
        CasoBusca{"Contendo", TCaixaPesquisa::Maiusculas, "Nome", "", {"1", "2", "3", "4", "5"}},
        CasoBusca{"Iniciado", TCaixaPesquisa::Maiusculas, "Nome", "car", {"4", "5"}},
        CasoBusca{"Iniciado", TCaixaPesquisa::Identico, "Nome", "car", {"4"}},
        CasoBusca{"Finalizado", TCaixaPesquisa::Minusculas, "Nome", "LIMA", {"3", "5"}},
        CasoBusca{"=", TCaixaPesquisa::Maiusculas, "Cidade", "lages", {"1", "4", "6"}},
        CasoBusca{"<>", TCaixaPesquisa::Identico, "Cidade", "Lages", {"2", "5"}},
        CasoBusca{"Contendo", TCaixaPesquisa::Maiusculas, "Cidade", "  joaçaba ", {"5"}}));

TEST_F(PesquisaTest, Generation2ReturnsTheChosenColumnOfTheAcceptedRow) {
  auto* f = Create<TF_PesquisaGlobal2>(nullptr);
  dialogos.Modal("F_PesquisaGlobal2", [&](TForm&) {
    EXPECT_EQ(Itens(f->ComboBox1), (std::vector<std::string>{"CODIGO", "NOME", "CIDADE"}));
    EXPECT_TRUE(SameText(f->ComboBox1->Text(), "Nome"));
    EXPECT_EQ(f->ComboBox2->Text(), "Contendo");
    EXPECT_EQ(f->ActiveControl(), f->Word_Search);
    EXPECT_EQ(f->Query->RecordCount(), 6);
    UserTypeChars(f->Word_Search, "lima");
    UserClick(f->B_Pesquisa);
    ASSERT_EQ(f->Query->RecordCount(), 2);
    f->Query->Last();
    testsupport::Screenshot(*f, "F_PesquisaGlobal2");
    UserKey(f->DBGrid1, VK_RETURN);
  });
  rtl::Variant r = f->Open(kSqlPessoas, 2, 2, 1, pgWordSearch);
  EXPECT_EQ(r.AsString(), "Carlos Lima");
  EXPECT_FALSE(f->Query->Active());
  // The word and the case option stay for the next use.
  dialogos.Modal("F_PesquisaGlobal2", [&](TForm&) {
    EXPECT_EQ(f->Word_Search->Text(), "lima");
    UserKey(f->Word_Search, VK_ESCAPE);
  });
  EXPECT_TRUE(f->Open(kSqlPessoas, 2, 2, 1, pgWordSearch).IsNull());
  f->Free();
}

TEST_F(PesquisaTest, SortByTitleKeepsTheSearchAndStaysAscending) {
  auto* f = Create<TF_PesquisaGlobal2>(nullptr);
  std::vector<std::vector<std::string>> vistos;
  dialogos.Modal("F_PesquisaGlobal2", [&](TForm&) {
    f->ComboBox1->UserSelect(2);
    UserTypeChars(f->Word_Search, "lages");
    UserClick(f->B_Pesquisa);
    for (int i = 0; i < 2; ++i) {
      f->DBGrid1->UserClickTitle(1);  // "Nome"
      vistos.push_back(Coluna(*f->Query, 1));
    }
    UserClick(f->B_Cancela);
  });
  f->Open(kSqlPessoas, 1, 2, 1, pgWordSearch);
  const std::vector<std::string> esperado{"Ana Souza", "carla_ramos", ""};
  EXPECT_EQ(vistos, (std::vector<std::vector<std::string>>{esperado, esperado}));
  f->Free();
}

TEST_F(PesquisaTest, PlainPickListHasNoSearchPanel) {
  auto* f = Create<TF_PesquisaGlobal2>(nullptr);
  dialogos.Modal("F_PesquisaGlobal2", [&](TForm&) {
    EXPECT_FALSE(f->Panel1->Visible());
    EXPECT_FALSE(f->Pesquisar1->Enabled());
    UserDblClick(f->DBGrid1);
  });
  EXPECT_EQ(f->Open(kSqlPessoas, 1, 1, 1, pgSingle).AsInteger(), 1);
  f->Free();
}

TEST_F(PesquisaTest, AQueryThatCannotOpenReachesTheCallerWithoutADialog) {
  auto* f = Create<TF_PesquisaGlobal2>(nullptr);
  EXPECT_THROW(f->Open("SELECT NADA FROM ZELTA.NAO_EXISTE", 1, 1, 1, pgWordSearch),
               data::EDatabaseError);
  auto* f5 = Create<TF_PesquisaGlobal5>(nullptr);
  EXPECT_THROW(f5->Open("SELECT NADA FROM ZELTA.NAO_EXISTE", 1, 1, 1, pgWordSearch, ""),
               data::EDatabaseError);
  f->Free();
  f5->Free();
}

// ------------------------------------------------------------------ fifth generation

TEST_F(PesquisaTest, Generation5AcceptsASingleRowAtOnceAndStaysOpenOnTwo) {
  auto* f = Create<TF_PesquisaGlobal5>(nullptr);
  int passos = 0;
  dialogos.Modal("F_PesquisaGlobal5", [&](TForm&) {
    EXPECT_EQ(f->ComboBox2->Text(), "Contendo");  // the same number, another operator
    EXPECT_FALSE(f->B_Localiza->Enabled());
    UserTypeChars(f->Word_Search, "lima");
    EXPECT_TRUE(f->B_Localiza->Enabled());
    UserClick(f->B_Localiza);
    EXPECT_EQ(f->ModalResult(), mrNone);  // two rows: still open, on the first
    EXPECT_EQ(f->Query->RecNo(), 1);
    ++passos;
    UserReplaceText(f->Word_Search, "d'avila");
    UserKey(f->Word_Search, VK_RETURN);
    ++passos;
  });
  rtl::Variant r = f->Open(kSqlPessoas, 2, 2, 3, pgWordSearch, "");
  EXPECT_EQ(passos, 2);
  EXPECT_EQ(r.AsString(), "João D'Avila");
  f->Free();
}

TEST_F(PesquisaTest, Generation5NeverListsOrShowsRowId) {
  auto* f = Create<TF_PesquisaGlobal5>(nullptr);
  dialogos.Modal("F_PesquisaGlobal5", [&](TForm&) {
    EXPECT_EQ(Itens(f->ComboBox1), (std::vector<std::string>{"NOME", "CIDADE"}));
    // DefaultField 2 chose "Nome" before the ROWID entry was dropped.
    EXPECT_TRUE(SameText(f->ComboBox1->Text(), "Nome"));
    std::vector<std::string> titulos;
    for (int i = 0; i < f->DBGrid1->VisibleColumnCount(); ++i)
      titulos.push_back(rtl::UpperCase(f->DBGrid1->VisibleColumn(i)->FieldName));
    EXPECT_EQ(titulos, (std::vector<std::string>{"NOME", "CIDADE"}));
    f->DBGrid1->UserClickTitle(0);
    EXPECT_EQ(f->DBGrid1->VisibleColumnCount(), 2);
    testsupport::Screenshot(*f, "F_PesquisaGlobal5");
    UserClick(f->B_OK);
  });
  rtl::Variant r = f->Open(
      "SELECT CODIGO \"RowId\", NOME \"Nome\", CIDADE \"Cidade\" FROM "
      "ZELTA.TESTE_PESSOA",
      1, 2, 3, pgWordSearch, "Nome");
  EXPECT_EQ(r.AsInteger(), 1);  // "Ana Souza" sorts first
  f->Free();
}

TEST_F(PesquisaTest, Generation5InitialSortGivesWayToTheFirstTitleClick) {
  auto* f = Create<TF_PesquisaGlobal5>(nullptr);
  std::vector<std::string> antes, depois;
  dialogos.Modal("F_PesquisaGlobal5", [&](TForm&) {
    EXPECT_EQ(f->ActiveControl(), f->DBGrid1);  // no search panel: the grid
    antes = Coluna(*f->Query, 0);
    f->DBGrid1->UserClickTitle(0);
    depois = Coluna(*f->Query, 0);
    UserKey(f->DBGrid1, VK_ESCAPE);
  });
  EXPECT_TRUE(f->Open(kSqlPessoas, 1, 1, 1, pgSingle, "Cidade").IsNull());
  ASSERT_EQ(antes.size(), 6u);
  EXPECT_EQ(antes.front(), "2");  // Chapecó first, the row without a city last
  EXPECT_EQ(antes[1], "5");
  EXPECT_EQ(antes.back(), "3");
  EXPECT_EQ(depois, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  f->Free();
}

// ------------------------------------------------------------------ first generation

TEST_F(PesquisaTest, Generation1FillsItsBindAndSortsByTurns) {
  auto* f = Create<TF_PesquisaGlobal>(nullptr);
  f->Query->SetSQLText(
      "SELECT CODIGO, NOME FROM ZELTA.TESTE_PESSOA WHERE UPPER(NOME) LIKE :wordsearch");
  f->ResultField = 2;
  f->WordSearch = true;
  std::vector<std::vector<std::string>> vistos;
  dialogos.Modal("F_PesquisaGlobal", [&](TForm&) {
    EXPECT_EQ(f->Word_Search->Text(), "");
    EXPECT_EQ(f->Query->RecordCount(), 5);  // "%%": the null name is left out
    UserClick(f->RadioFinalizado);
    UserTypeChars(f->Word_Search, "lima");
    UserKey(f->Word_Search, VK_RETURN);
    vistos.push_back(Coluna(*f->Query, 1));
    for (int i = 0; i < 3; ++i) {
      f->DBGrid1->UserClickTitle(0);
      vistos.push_back(Coluna(*f->Query, 0));
    }
    f->Query->First();
    testsupport::Screenshot(*f, "F_PesquisaGlobal");
    UserClick(f->B_OK);
  });
  rtl::Variant r = f->Open();
  EXPECT_EQ(vistos, (std::vector<std::vector<std::string>>{
                        {"Bruno 50% Lima", "Carlos Lima"}, {"3", "5"}, {"5", "3"}, {"3", "5"}}));
  EXPECT_EQ(r.AsString(), "Bruno 50% Lima");
  EXPECT_EQ(f->GetResults(1).AsInteger(), 3);
  EXPECT_FALSE(f->Query->Active());
  f->Free();
}

TEST_F(PesquisaTest, OrdenaGridColunaPutsTheOldQueryBackWhenTheSortFails) {
  data::TQuery q(&db());
  q.SetSQLText("SELECT CODIGO, NOME FROM ZELTA.TESTE_PESSOA WHERE CODIGO > :MINIMO");
  q.ParamByName("MINIMO")->SetAsInteger(4);
  data::TDataSource fonte(&q);
  auto* janela = Create<TForm>(nullptr);
  auto* grade = new TDBGrid(janela);
  grade->SetParent(janela);
  grade->SetDataSource(&fonte);
  grade->OnTitleClick = [grade](TColumn* c) { OrdenaGridColuna(grade, c); };
  q.Open();
  grade->UserClickTitle(1);
  EXPECT_EQ(Coluna(q, 1), (std::vector<std::string>{"Carlos Lima", ""}));
  EXPECT_NE(q.SQL().Text().find(" where CODIGO > :MINIMO"), std::string::npos);
  // A sort the database refuses: the message, and the query as it was.
  grade->Columns(1)->FieldName = "NOME\" DESC \"";
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Erro no filtro!");
  const std::string antes = q.SQL().Text();
  Application->Dispatch(grade, [grade] { grade->UserClickTitle(1); });
  EXPECT_EQ(q.SQL().Text(), antes);
  EXPECT_TRUE(q.Active());
  EXPECT_TRUE(erros.empty());
  janela->Free();
}

}  // namespace

namespace {

// Values the caller binds stay bound through the searches and sorts of the dialog.
TEST_F(PesquisaTest, Generation5KeepsTheCallersBoundValues) {
  auto* f = Create<TF_PesquisaGlobal5>(nullptr);
  std::vector<std::string> inicio, busca, ordem;
  dialogos.Modal("F_PesquisaGlobal5", [&](TForm&) {
    inicio = Coluna(*f->Query, 0);
    UserTypeChars(f->Word_Search, "a");
    UserClick(f->B_Localiza);
    busca = Coluna(*f->Query, 0);
    f->DBGrid1->UserClickTitle(1);
    ordem = Coluna(*f->Query, 0);
    f->Query->First();
    UserClick(f->B_OK);
  });
  data::TParams p;
  p.CreateParam(data::ftString, "CIDADE")->SetAsString("Lages");
  rtl::Variant r =
      f->Open(std::string(kSqlPessoas) + " WHERE CIDADE = :CIDADE", p, 1, 2, 3, pgWordSearch, "");
  EXPECT_EQ(inicio, (std::vector<std::string>{"1", "4", "6"}));
  EXPECT_EQ(busca, (std::vector<std::string>{"1", "4"}));
  EXPECT_EQ(ordem, (std::vector<std::string>{"1", "4"}));
  EXPECT_EQ(r.AsInteger(), 1);
  f->Free();
}

}  // namespace

// ------------------------------------------------------------------ the shared pointers

// A window that made the shared dialog its own takes it along when it closes; the next
// caller must find the pointer empty, not pointing at what was freed.
template <class T>
void SharedDialogGoesWithItsOwner(T*& compartilhado) {
  auto* janela = Create<TForm>(nullptr);
  compartilhado = Create<T>(janela);
  auto* outro = Create<T>(nullptr);
  outro->Free();  // another instance leaves the shared one alone
  EXPECT_NE(compartilhado, nullptr);
  janela->Free();
  EXPECT_EQ(compartilhado, nullptr);
}

TEST_F(PesquisaTest, TheSharedDialogGoesWithTheWindowThatOwnedIt) {
  SharedDialogGoesWithItsOwner(F_PesquisaGlobal);
  SharedDialogGoesWithItsOwner(F_PesquisaGlobal2);
  SharedDialogGoesWithItsOwner(F_PesquisaGlobal5);
}
