// The filter dialogs opened from the list windows' Filtro button, driven as a clerk does, and
// the rows the list shows afterwards.
#include <gtest/gtest.h>

#include "frame/search/U_FiltroGlobal.h"
#include "frame/search/U_FiltroGlobal2.h"
#include "platform/vcl/Simulate.h"
#include "tests/frame/ClientesTeste.h"
#include "tests/support/Screenshot.h"

using namespace vcl;

namespace {

constexpr const char* kSqlComCadastro =
    "SELECT CODIGO, NOME, CIDADE, CADASTRO FROM ZELTA.TESTE_CLIENTE";

class FiltroTest : public JanelaTest {
 protected:
  FiltroTest() {
    Exec("ALTER TABLE ZELTA.TESTE_CLIENTE ADD CADASTRO DATE");
    // The lists have no ORDER BY: the rows come as stored, and an updated row may move to the
    // end on a server database; João is added last so that the stored order is the same there.
    for (auto [codigo, dia, mes] :
         {std::tuple{1, 10, 1}, std::tuple{2, 15, 2}, std::tuple{3, 20, 3}})
      Exec("UPDATE ZELTA.TESTE_CLIENTE SET CADASTRO = :D WHERE CODIGO = :C",
           {{"D", rtl::EncodeDate(2024, mes, dia)}, {"C", codigo}});
    Exec(
        "INSERT INTO ZELTA.TESTE_CLIENTE (CODIGO, NOME, CIDADE) VALUES "
        "(4, 'João D''Avila', 'Sant''Ana')");
  }
  static std::vector<std::string> Nomes(data::TDataSet& ds) {
    std::vector<std::string> nomes;
    for (ds.First(); !ds.Eof(); ds.Next()) nomes.push_back(ds.FieldByName("NOME")->AsString());
    return nomes;
  }
  static int Ocorrencias(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
  }
};

// ------------------------------------------------------------------ second generation

class Filtro2Test : public FiltroTest {
 protected:
  Filtro2Test() {
    l = Create<TF_Clientes>(nullptr);
    l->Q_Cliente->SetSQLText(kSqlComCadastro);
    l->Show();
  }
  ~Filtro2Test() override { l->Free(); }
  static void Campo(TF_FiltroGlobal& f, const std::string& nome) {
    UserClickItem(f.ListFieldWhere, f.ListFieldWhere->Items()->IndexOf(nome));
  }
  // Opens the list's filter, lets `passo` fill it and presses OK.
  void Filtra(std::function<void(TF_FiltroGlobal&)> passo) {
    dialogos.Modal("F_FiltroGlobal", [passo](TForm& form) {
      auto& f = dynamic_cast<TF_FiltroGlobal&>(form);
      passo(f);
      UserClick(f.B_OK);
    });
  }
  TF_Clientes* l;
};

TEST_F(Filtro2Test, FiltroNarrowsTheListAndAQuotedValueIsFound) {
  std::string criterio;
  Filtra([&](TF_FiltroGlobal& f) {
    EXPECT_EQ(f.ListFieldWhere->Items()->ToList().Text(), "CADASTRO\nCIDADE\nCODIGO\nNOME\n");
    Campo(f, "NOME");
    UserClick(f.B_Igual);
    criterio = f.MemoWhere->Text();
    testsupport::Screenshot(f, "F_FiltroGlobal");
  });
  dialogos.AnswerText("João D'Avila");
  UserClick(l->B_Filtro);
  EXPECT_EQ(criterio, " \"NOME\" = 'João D''Avila'");
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"João D'Avila"}));
  // The typed value went to the database bound, not inside the statement.
  EXPECT_EQ(l->MainTable->SQL().Text().find("Avila"), std::string::npos);
  EXPECT_EQ(l->GetCriterioFiltro(), criterio);
  // The same criterion with another value is another filter.
  Filtra([&](TF_FiltroGlobal& f) {
    EXPECT_EQ(f.MemoWhere->Text(), criterio);
    UserClick(f.SpeedButton1);  // Limpar
    Campo(f, "NOME");
    UserClick(f.B_Igual);
  });
  dialogos.AnswerText("Ari");
  UserClick(l->B_Filtro);
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Ari"}));
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Filtro2Test, TheSameFilterTwiceDoesNotReopenTheList) {
  int aberturas = 0;
  l->MainTable->AfterOpen = [&](data::TDataSet&) { ++aberturas; };
  for (int i = 0; i < 2; ++i) {
    Filtra([&](TF_FiltroGlobal& f) { UserReplaceText(f.MemoWhere, "NOME <> 'Ari'"); });
    UserClick(l->B_Filtro);
  }
  EXPECT_EQ(aberturas, 1);
  EXPECT_EQ(l->MainTable->RecordCount(), 3);
}

TEST_F(Filtro2Test, PatternsPeriodsAndTheSortOrder) {
  Filtra([&](TF_FiltroGlobal& f) {
    Campo(f, "CADASTRO");
    UserClick(f.B_Periodo);
    UserClick(f.B_Ou);
    Campo(f, "CIDADE");
    UserClick(f.B_Contendo);
    f.PageControl1->UserSelectTab(f.TabClassificacao);
    UserClickItem(f.ListFieldOrder, f.ListFieldOrder->Items()->IndexOf("CIDADE"));
    UserClick(f.ckDesc);
    UserClick(f.B_adiciona);
    UserClick(f.ckDesc);
    UserClickItem(f.ListFieldOrder, f.ListFieldOrder->Items()->IndexOf("NOME"));
    UserClick(f.B_adiciona);
    EXPECT_EQ(f.ListFieldOrderSelect->Items()->ToList().Text(), "CIDADE desc\nNOME\n");
  });
  dialogos.AnswerText("01/02/2024").AnswerText("31/03/2024").AnswerText("'Ana");
  UserClick(l->B_Filtro);
  // Ari and Celso by the period, João by "Sant'Ana"; the city descending.
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"João D'Avila", "Ari", "Celso"}));
  EXPECT_NE(l->MainTable->SQL().Text().find("order by \"CIDADE\" desc,NOME"), std::string::npos);
  EXPECT_EQ(l->ULTIMO_ORDER_BY_Filtro, "CIDADE desc,NOME");
  // Removing an item gives its field back without " desc".
  dialogos.Modal("F_FiltroGlobal", [&](TForm& form) {
    auto& f = dynamic_cast<TF_FiltroGlobal&>(form);
    EXPECT_EQ(f.ListFieldOrder->Items()->IndexOf("CIDADE"), -1);
    UserClickItem(f.ListFieldOrderSelect, 0);
    UserClick(f.B_Remove);
    EXPECT_NE(f.ListFieldOrder->Items()->IndexOf("CIDADE"), -1);
    UserClick(f.B_Cancela);
  });
  UserClick(l->B_Filtro);
  EXPECT_EQ(l->ULTIMO_ORDER_BY_Filtro, "CIDADE desc,NOME");  // cancelled: nothing changed
}

TEST_F(Filtro2Test, ACriterionThatWouldDoMoreThanReadStaysInTheDialog) {
  dialogos.Modal("F_FiltroGlobal", [&](TForm& form) {
    auto& f = dynamic_cast<TF_FiltroGlobal&>(form);
    UserReplaceText(f.MemoWhere, "CODIGO = 2) OR (1 = 1");
    UserClick(f.B_OK);
    EXPECT_EQ(f.ModalResult(), mrNone);
    UserReplaceText(f.MemoWhere, "CODIGO = 2; DELETE FROM ZELTA.TESTE_CLIENTE");
    UserClick(f.B_OK);
    EXPECT_EQ(f.ModalResult(), mrNone);
    UserReplaceText(f.MemoWhere, "NAO_EXISTE = 2");
    UserClick(f.B_OK);
    EXPECT_EQ(f.ModalResult(), mrNone);
    UserClick(f.B_Cancela);
  });
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "O critério fecha um parêntese que não abriu.");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "\";\"");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Erro no filtro!\rVerifique se o CRITÉRIO");
  UserClick(l->B_Filtro);
  EXPECT_EQ(l->MainTable->RecordCount(), 4);
  EXPECT_EQ(Linhas(), 4);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

struct CasoEscrito {
  const char* criterio;
  const char* mensagem;  // part of what the clerk is shown; nullptr: the list is filtered
  std::vector<std::string> nomes;
};

// A written criterion reads only the list's own rows: one that would take a sequence value or
// ask another table (the hub's password, a user's hash) is refused in the dialog, and the list
// and the database stay as they were.
TEST_F(Filtro2Test, AWrittenCriterionReadsOnlyTheListsOwnRows) {
  Exec("CREATE SEQUENCE ZELTA.SQ_PROBE");
  Exec(
      "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, SENHA) "
      "VALUES (1, 'Hub', 'Segredo')");
  const CasoEscrito casos[] = {
      {"UPPER(NOME) LIKE 'A%'", nullptr, {"Ari"}},
      {"NVL(CADASTRO, TO_DATE('01/01/2000', 'DD-MM-YYYY')) < TO_DATE('01/01/2001', "
       "'DD-MM-YYYY')",
       nullptr,
       {"João D'Avila"}},
      {"CODIGO * 2 + 1 IN (3, 7)", nullptr, {"Bruna", "Celso"}},
      {"CODIGO <> ZELTA.SQ_PROBE.NEXTVAL", "Sequências (\"ZELTA.SQ_PROBE.NEXTVAL\")", {}},
      {"EXISTS (SELECT 1 FROM ZELTA_MAT.INTEGRACAO_API WHERE SENHA LIKE 'S%')",
       "Sub-consultas (\"EXISTS\")",
       {}},
      {"CODIGO IN (SELECT COUNT(*) FROM ZELTA.USUARIO_BANCO)", "Sub-consultas (\"SELECT\")", {}},
      {"ZELTA.USUARIO_BANCO.HASH_SENHA IS NULL", "Nomes qualificados", {}},
      {"SENHA LIKE 'S%'", "\"SENHA\" não é um campo da lista", {}},
  };
  for (const CasoEscrito& c : casos) {
    SCOPED_TRACE(c.criterio);
    bool fechou = true;
    dialogos.Modal("F_FiltroGlobal", [&](TForm& form) {
      auto& f = dynamic_cast<TF_FiltroGlobal&>(form);
      UserReplaceText(f.MemoWhere, c.criterio);
      UserClick(f.B_OK);
      fechou = f.ModalResult() == mrOk;
      if (!fechou) {
        if (std::string(c.criterio).find("NEXTVAL") != std::string::npos)
          testsupport::Screenshot(f, "F_FiltroGlobal_Recusado");
        UserClick(f.B_Cancela);
      }
    });
    if (c.mensagem) dialogos.Expect(DialogKind::MessageDlg, mrOk, c.mensagem);
    const std::vector<std::string> antes = Nomes(*l->MainTable);
    UserClick(l->B_Filtro);
    if (c.mensagem) {
      EXPECT_FALSE(fechou);
      EXPECT_EQ(Nomes(*l->MainTable), antes);  // the list as the last filter left it
    } else {
      EXPECT_TRUE(fechou);
      EXPECT_EQ(Nomes(*l->MainTable), c.nomes);
    }
  }
  // No value was taken from the sequence.
  EXPECT_EQ(Scalar("SELECT ZELTA.SQ_PROBE.NEXTVAL FROM DUAL").AsInteger(), 1);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Filtro2Test, ValuesOperatorsAndMissingFields) {
  dialogos.Modal("F_FiltroGlobal", [&](TForm& form) {
    auto& f = dynamic_cast<TF_FiltroGlobal&>(form);
    UserClick(f.B_Igual);     // no field: the value is asked, then the message
    UserClick(f.B_Iniciado);  // no field: an error
    Campo(f, "CADASTRO");
    UserClick(f.B_MaiorIgual);  // not a date
    EXPECT_EQ(f.MemoWhere->Text(), "");
    UserClick(f.B_MaiorIgual);
    UserClick(f.B_E);
    UserClick(f.B_AbreParenteses);
    Campo(f, "CODIGO");
    UserClick(f.B_Diferente);
    UserClick(f.B_FechaParenteses);
    EXPECT_EQ(f.MemoWhere->Text(),
              " \"CADASTRO\" >= TO_DATE('15/02/2024', 'DD-MM-YYYY') AND  (  \"CODIGO\" <> 3 ) ");
    UserClick(f.SpeedButton1);
    UserClick(f.SpeedButton2);  // Restaurar: the criterion it opened with
    EXPECT_EQ(f.MemoWhere->Text(), "");
    UserClick(f.B_Cancela);
  });
  dialogos.AnswerText("x");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Selecione um campo disponível!");
  dialogos.AnswerText("32/01/2024");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
  dialogos.AnswerText("15/02/2024");
  dialogos.AnswerText("3");
  UserClick(l->B_Filtro);
  EXPECT_EQ(erros, (std::vector<std::string>{"Nenhum campo foi selecionado !"}));
  erros.clear();
}

TEST_F(Filtro2Test, FilterByProgramJoinsTheClerksCriterion) {
  l->AplicaFiltro("CIDADE <> 'Joaçaba'");
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Bruna", "Ari", "João D'Avila"}));
  Filtra([&](TF_FiltroGlobal& f) { UserReplaceText(f.MemoWhere, "CODIGO < 4"); });
  UserClick(l->B_Filtro);
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Bruna", "Ari"}));
  EXPECT_NE(l->MainTable->SQL().Text().find(" where (CODIGO < 4) AND (CIDADE <> 'Joaçaba')"),
            std::string::npos);
  // A condition the database refuses: the message, a silent stop, the list as it was.
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Erro no filtro!");
  EXPECT_THROW(l->AplicaFiltro("NAO_EXISTE = 1"), rtl::EAbort);
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Bruna", "Ari"}));
}

// ------------------------------------------------------------------ fifth generation

class Filtro5Test : public FiltroTest {
 protected:
  Filtro5Test() {
    l = Create<TF_Clientes5>(nullptr);
    l->MainTable->SetSQLText(kSqlComCadastro);
    PreparaAtualizacao(*l->MainTable, *l->UPD_MainTable);
    l->Show();
  }
  ~Filtro5Test() override { l->Free(); }
  // A new criteria row through the navigator, then its field, operator and values.
  static void Linha(TF_FiltroGlobal2& f, const std::string& campo, const std::string& operador,
                    const std::string& valor1, const std::string& valor2 = "") {
    f.DBNavigator1->BtnClick(nbInsert);
    f.DBComboBox1->UserSelect(f.DBComboBox1->Items()->IndexOf(campo));
    f.DBComboBox2->UserSelect(f.DBComboBox2->Items()->IndexOf(operador));
    if (!valor1.empty()) {
      UserClick(f.DBEdit1);
      f.DBEdit1->UserType(valor1);
    }
    if (!valor2.empty()) {
      UserClick(f.DBEdit2);
      f.DBEdit2->UserType(valor2);
    }
    UserKey(&f, VK_TAB);  // the values are written as the box is left
  }
  // `mensagem`: what the clerk is told after OK, when anything.
  void Filtra(std::function<void(TF_FiltroGlobal2&)> passo, const std::string& mensagem = "") {
    dialogos.Modal("F_FiltroGlobal2", [passo](TForm& form) {
      auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
      passo(f);
      UserClick(f.B_OK);
    });
    if (!mensagem.empty()) dialogos.Expect(DialogKind::MessageDlg, mrOk, mensagem);
    UserClick(l->B_Filtro);
  }
  TF_Clientes5* l;
};

TEST_F(Filtro5Test, FiltroNarrowsTheListAndAQuotedValueIsFound) {
  Filtra([&](TF_FiltroGlobal2& f) {
    f.DBNavigator1->BtnClick(nbInsert);
    // A new row: "E", "IGUAL" and the query's first field.
    EXPECT_EQ(f.Q_Criterio->FieldByName("conector")->AsString(), "E");
    EXPECT_EQ(f.Q_Criterio->FieldByName("operador")->AsString(), "IGUAL");
    EXPECT_EQ(f.Q_Criterio->FieldByName("campo")->AsString(), "CODIGO");
    f.DBComboBox1->UserSelect(f.DBComboBox1->Items()->IndexOf("NOME"));
    UserClick(f.DBEdit1);
    f.DBEdit1->UserType("João D'Avila");
    testsupport::Screenshot(f, "F_FiltroGlobal2");
  });
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"João D'Avila"}));
  EXPECT_EQ(l->MainTable->SQL().Text().find("Avila"), std::string::npos);
  EXPECT_EQ(l->Q_Criterio_Filtro2->RecordCount(), 1);
  EXPECT_TRUE(l->B_Print->Enabled());
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Filtro5Test, FilteringAgainReplacesTheCriteriaAndKeepsTheTitleSort) {
  l->DBGrid1->UserClickTitle(2);  // CIDADE
  Filtra([&](TF_FiltroGlobal2& f) { Linha(f, "CODIGO", "DENTRO", "1, 3, 4"); });
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Bruna", "Celso", "João D'Avila"}));
  Filtra([&](TF_FiltroGlobal2& f) {
    EXPECT_EQ(f.Q_Criterio->RecordCount(), 1);  // the list's rows come back
    Linha(f, "NOME", "DENTRO", "Ari, Celso, Bruna");
    f.DBComboBox3->UserSelect(f.DBComboBox3->Items()->IndexOf("E"));
  });
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Bruna", "Celso"}));
  const std::string sql = l->MainTable->SQL().Text();
  EXPECT_EQ(Ocorrencias(sql, "/* Clausula WHERE */"), 1);
  EXPECT_EQ(Ocorrencias(sql, "WHERE \n"), 1);
  EXPECT_LT(sql.find("WHERE \n"), sql.find("ORDER BY \"CIDADE\""));
  EXPECT_EQ(sql.substr(sql.size() - std::string("ORDER BY \"CIDADE\"\n").size()),
            "ORDER BY \"CIDADE\"\n");
}

TEST_F(Filtro5Test, DatesNullsAndTheFilterRemoved) {
  Filtra([&](TF_FiltroGlobal2& f) {
    Linha(f, "CADASTRO", "ENTRE", "01/02/2024", "31/03/2024");
    Linha(f, "CADASTRO", "NULO", "");  // inserted above the current row, as the navigator does
    f.DBCtrlGrid1->UserClickRow(1);
    f.DBComboBox3->UserSelect(f.DBComboBox3->Items()->IndexOf("OU"));
  });
  EXPECT_EQ(Nomes(*l->MainTable), (std::vector<std::string>{"Ari", "Celso", "João D'Avila"}))
      << l->MainTable->SQL().Text();
  Filtra([&](TF_FiltroGlobal2& f) {
    while (!f.Q_Criterio->IsEmpty()) f.DBNavigator1->BtnClick(nbDelete);
  });
  EXPECT_EQ(l->MainTable->RecordCount(), 4);
  EXPECT_EQ(l->Q_Criterio_Filtro2->RecordCount(), 0);
}

TEST_F(Filtro5Test, AValueTheFieldCannotTakeLeavesTheListAsItWas) {
  Filtra([&](TF_FiltroGlobal2& f) { Linha(f, "CODIGO", "MAIOR", "1"); });
  ASSERT_EQ(l->MainTable->RecordCount(), 3);
  const std::string antes = l->MainTable->SQL().Text();
  Filtra(
      [&](TF_FiltroGlobal2& f) {
        f.Q_Criterio->Edit();
        f.Q_Criterio->FieldByName("valor1")->SetAsString("um");
        f.Q_Criterio->Post();
      },
      "Erro no Critério de Seleção!");
  EXPECT_EQ(l->MainTable->SQL().Text(), antes);
  EXPECT_EQ(l->MainTable->RecordCount(), 3);
  EXPECT_EQ(l->Q_Criterio_Filtro2->FieldByName("valor1")->AsString(), "1");
  Filtra([&](TF_FiltroGlobal2& f) { Linha(f, "CADASTRO", "IGUAL", "ontem"); },
         "Data Inválida!\n\rFormato válido : DD/MM/AAAA");
  EXPECT_EQ(l->MainTable->SQL().Text(), antes);
}

TEST_F(Filtro5Test, TheOperatorDecidesWhichValuesCanBeTyped) {
  dialogos.Modal("F_FiltroGlobal2", [&](TForm& form) {
    auto& f = dynamic_cast<TF_FiltroGlobal2&>(form);
    Linha(f, "CADASTRO", "ENTRE", "01/02/2024", "31/03/2024");
    EXPECT_FALSE(f.DBEdit2->ReadOnly());
    f.DBComboBox2->UserSelect(f.DBComboBox2->Items()->IndexOf("IGUAL"));
    EXPECT_EQ(f.Q_Criterio->FieldByName("valor2")->AsString(), "");
    EXPECT_EQ(f.Q_Criterio->FieldByName("valor1")->AsString(), "01/02/2024");
    UserClick(f.DBEdit2);
    EXPECT_TRUE(f.DBEdit2->ReadOnly());
    f.DBComboBox2->UserSelect(f.DBComboBox2->Items()->IndexOf("NULO"));
    EXPECT_EQ(f.Q_Criterio->FieldByName("valor1")->AsString(), "");
    UserClick(f.DBEdit1);
    EXPECT_TRUE(f.DBEdit1->ReadOnly());
    UserClick(f.B_Cancela);
  });
  UserClick(l->B_Filtro);
  EXPECT_EQ(l->Q_Criterio_Filtro2->RecordCount(), 0);  // cancelled: the list keeps none
}

}  // namespace
