#include <gtest/gtest.h>

#include "platform/vcl/Simulate.h"
#include "tests/frame/ClientesTeste.h"

using namespace vcl;

namespace {

class DetailGridTest : public JanelaTest {
 protected:
  DetailGridTest() {
    lista = Create<TF_Clientes>(nullptr);
    lista->Show();
    d = lista->Detalhe;
  }
  ~DetailGridTest() override { lista->Free(); }
  data::TQuery& Q() { return *lista->Q_Cliente; }
  TF_Clientes* lista;
  TF_Cliente* d;
};

TEST_F(DetailGridTest, NewAlterAndDeleteFromTheListReachTheDatabase) {
  dialogos.Modal("F_Cliente", [](TForm& f) {
    auto& w = static_cast<TF_Cliente&>(f);
    EXPECT_EQ(w.MainTable->State(), data::dsInsert);
    w.Digita(w.E_Codigo, "4");
    w.Digita(w.E_Nome, "Dora");
    UserClick(w.B_Grava);
  });
  UserClick(lista->B_Novo);
  EXPECT_EQ(Nome(4), "Dora");
  EXPECT_EQ(Q().State(), data::dsBrowse);

  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(2)));
  dialogos.Modal("F_Cliente", [](TForm& f) {
    auto& w = static_cast<TF_Cliente&>(f);
    EXPECT_EQ(w.MainTable->State(), data::dsEdit);
    w.Digita(w.E_Nome, "Ariane");
    UserClick(w.B_Grava);
  });
  UserClick(lista->B_Altera);
  EXPECT_EQ(Nome(2), "Ariane");

  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(3)));
  dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja excluir registro?");
  UserClick(lista->B_Exclui);
  EXPECT_EQ(Linhas(), 4);
  dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja excluir registro?");
  UserClick(lista->B_Exclui);
  EXPECT_EQ(Linhas(), 3);
  EXPECT_TRUE(Scalar("SELECT NOME FROM ZELTA.TESTE_CLIENTE WHERE CODIGO = 3").IsNull());
  EXPECT_FALSE(Q().UpdatesPending());
  EXPECT_TRUE(erros.empty());
}

TEST_F(DetailGridTest, NewFromInsideTheWindowSavesAndStartsAnotherRow) {
  int mostrado = 0;
  d->OnShow = [&](TObject*) { ++mostrado; };
  dialogos.Modal("F_Cliente", [](TForm& f) {
    auto& w = static_cast<TF_Cliente&>(f);
    w.Digita(w.E_Codigo, "5");
    w.Digita(w.E_Nome, "Edu");
    UserClick(w.B_Novo);
    EXPECT_EQ(w.MainTable->State(), data::dsInsert);
    w.Digita(w.E_Codigo, "6");
    w.Digita(w.E_Nome, "Fabi");
    UserClick(w.B_Grava);
  });
  UserClick(lista->B_Novo);
  EXPECT_EQ(Nome(5), "Edu");
  EXPECT_EQ(Nome(6), "Fabi");
  EXPECT_EQ(mostrado, 2);  // on showing and again for the second row
}

TEST_F(DetailGridTest, FailingCommitHookRollsBackAndReturnsToEditing) {
  Exec("INSERT INTO ZELTA.TESTE_CLIENTE VALUES (9, 'Pendente', NULL)");
  db().StartTransaction();  // work of the session still open when the window saves
  Exec("UPDATE ZELTA.TESTE_CLIENTE SET CIDADE = 'Aberta' WHERE CODIGO = 9");
  int chamadas = 0;
  d->OnCommit = [&](bool excluindo) {
    EXPECT_FALSE(excluindo);
    if (++chamadas == 1) throw rtl::Exception("ORA-20001: limite de crédito");
  };
  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(1)));
  dialogos.Modal("F_Cliente", [&](TForm& f) {
    auto& w = static_cast<TF_Cliente&>(f);
    w.Digita(w.E_Nome, "Bruna Souza");
    UserClick(w.B_Grava);
    // The save failed: the window stays open on the row in edit state, nothing committed.
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_EQ(w.MainTable->State(), data::dsEdit);
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(Nome(1), "Bruna");
    EXPECT_TRUE(Scalar("SELECT CIDADE FROM ZELTA.TESTE_CLIENTE WHERE CODIGO = 9").IsNull());
    EXPECT_TRUE(w.MainTable->UpdatesPending());
    UserClick(w.B_Grava);  // the same cached change is sent again
  });
  UserClick(lista->B_Altera);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("limite de crédito"), std::string::npos);
  erros.clear();
  EXPECT_EQ(chamadas, 2);
  EXPECT_EQ(Nome(1), "Bruna Souza");
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(DetailGridTest, FailingDeleteBringsTheRowBack) {
  d->OnCommit = [](bool excluindo) {
    if (excluindo) throw rtl::Exception("Cliente com notas");
  };
  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(2)));
  dialogos.Answer(mrYes);
  UserClick(lista->B_Exclui);
  EXPECT_EQ(Linhas(), 3);
  EXPECT_EQ(Q().RecordCount(), 3);
  EXPECT_FALSE(Q().UpdatesPending());
  EXPECT_FALSE(db().InTransaction());
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0], "Cliente com notas");
  erros.clear();
}

// The close question after a change, answered each way.
struct CasoFechar {
  const char* nome;
  TModalResult resposta;
  bool fecha;
  const char* gravado;
};

class FecharComAlteracao : public DetailGridTest,
                           public ::testing::WithParamInterface<CasoFechar> {};

TEST_P(FecharComAlteracao, AsksOnceAndDoesWhatTheAnswerSays) {
  const CasoFechar& c = GetParam();
  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(1)));
  dialogos.Modal("F_Cliente", [](TForm& f) {
    auto& w = static_cast<TF_Cliente&>(f);
    w.Digita(w.E_Nome, "Bruna Alterada");
    UserClick(w.B_Sair);
  });
  dialogos.Expect(DialogKind::MessageDlg, c.resposta, "Dados alterados. Deseja gravar o registro?");
  if (!c.fecha) {
    // Cancel kept the window open with the change; leaving without saving ends it.
    dialogos.Modal("F_Cliente", [](TForm& f) {
      auto& w = static_cast<TF_Cliente&>(f);
      EXPECT_EQ(w.E_Nome->Text(), "Bruna Alterada");
      EXPECT_EQ(w.MainTable->FieldByName("NOME")->AsString(), "Bruna Alterada");
      UserClick(w.B_Sair);
    });
    dialogos.Expect(DialogKind::MessageDlg, mrNo, "Dados alterados");
  }
  UserClick(lista->B_Altera);
  EXPECT_EQ(Nome(1), c.gravado);
  EXPECT_EQ(Q().FieldByName("NOME")->AsString(), c.gravado);
  EXPECT_FALSE(Q().UpdatesPending());
  EXPECT_TRUE(erros.empty());
}

INSTANTIATE_TEST_SUITE_P(Respostas, FecharComAlteracao,
                         ::testing::Values(CasoFechar{"Sim", mrYes, true, "Bruna Alterada"},
                                           CasoFechar{"Nao", mrNo, true, "Bruna"},
                                           CasoFechar{"Cancela", mrCancel, false, "Bruna"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DetailGridTest, ClosingWithoutChangesAsksNothing) {
  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(1)));
  dialogos.Modal("F_Cliente", [](TForm& f) { UserClick(static_cast<TF_Cliente&>(f).B_Sair); });
  UserClick(lista->B_Altera);
  EXPECT_EQ(dialogos.Shown().size(), 1u);
  EXPECT_EQ(Q().State(), data::dsBrowse);
}

TEST_F(DetailGridTest, ReadOnlyShowDisablesControlsAndNewRecordGivesThemBack) {
  Direitos(0, 1, 0);
  d->B_Novo->SetEnabled(false);  // the derived window's own choice, to be given back as it was
  TSpeedButton* extra = new TSpeedButton(d);
  extra->SetName("B_Extra");
  extra->SetParent(d->ToolBar1);
  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(1)));
  int mostrado = 0;
  d->OnShow = [&](TObject*) { ++mostrado; };
  dialogos.Modal("F_Cliente", [](TForm& f) {
    auto& w = static_cast<TF_Cliente&>(f);
    for (TSpeedButton* b : {w.B_Novo, w.B_Grava, w.Find<TSpeedButton>("B_Extra")})
      EXPECT_FALSE(b->Enabled()) << b->Name();
    EXPECT_TRUE(w.B_Sair->Enabled());
    for (TMenuItem* m : {w.Novo1, w.Grava1, w.Adiciona1, w.Modifica1, w.Exclui1})
      EXPECT_FALSE(m->Enabled()) << m->Name();
    EXPECT_TRUE(w.Sair1->Enabled());
    EXPECT_TRUE(w.G_Historico->ReadOnly());
    EXPECT_FALSE(w.OnShow);
    UserKey(&f, VK_ESCAPE);
  });
  UserClick(lista->B_Altera);
  EXPECT_EQ(lista->B_Altera->Caption(), "&Altera");  // the list read its rights when shown
  EXPECT_EQ(mostrado, 1);

  // A second read-only show keeps what was recorded first.
  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(2)));
  dialogos.Modal("F_Cliente", [](TForm& f) {
    EXPECT_FALSE(static_cast<TF_Cliente&>(f).B_Grava->Enabled());
    f.Close();
  });
  UserClick(lista->B_Altera);
  EXPECT_EQ(mostrado, 2);

  Exec("DELETE FROM ZELTA.PERMISSAO_PROGRAMA");
  dialogos.Modal("F_Cliente", [](TForm& f) {
    auto& w = static_cast<TF_Cliente&>(f);
    EXPECT_FALSE(w.B_Novo->Enabled());
    EXPECT_TRUE(w.B_Grava->Enabled());
    EXPECT_TRUE(w.Find<TSpeedButton>("B_Extra")->Enabled());
    for (TMenuItem* m : {w.Novo1, w.Grava1, w.Adiciona1, w.Modifica1, w.Exclui1})
      EXPECT_TRUE(m->Enabled()) << m->Name();
    EXPECT_FALSE(w.G_Historico->ReadOnly());
    f.Close();
  });
  UserClick(lista->B_Novo);
  EXPECT_EQ(mostrado, 3);
  EXPECT_EQ(d->SavedObjectsCountForTest(), 0);
  EXPECT_EQ(Linhas(), 3);
}

// A user who may not save changes a field of the read-only editor and closes it: no question,
// and the change is dropped.
TEST_F(DetailGridTest, ReadOnlyEditorCannotBeSavedOnClose) {
  Direitos(0, 1, 0);
  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(1)));
  dialogos.Modal("F_Cliente", [](TForm& f) {
    auto& w = static_cast<TF_Cliente&>(f);
    w.Digita(w.E_Nome, "Bruna Alterada");
    vcl::UserClick(w.E_Cidade);  // leaving the box puts the text into the row
    EXPECT_EQ(w.MainTable->FieldByName("NOME")->AsString(), "Bruna Alterada");
    f.Close();
  });
  UserClick(lista->B_Altera);
  EXPECT_EQ(dialogos.Shown().size(), 1u);  // no question for a user who may not save
  EXPECT_EQ(Nome(1), "Bruna");
  EXPECT_EQ(Q().State(), data::dsBrowse);
  EXPECT_EQ(Q().FieldByName("NOME")->AsString(), "Bruna");
  EXPECT_FALSE(Q().UpdatesPending());
}

TEST_F(DetailGridTest, ExitHandlerOfTheFocusedEditRunsOnceAndItsWorkIsSaved) {
  int saidas = 0;
  d->E_Nome->OnExit = [&](TObject*) {
    ++saidas;
    d->MainTable->FieldByName("CIDADE")->SetAsString("Cidade de " +
                                                     d->MainTable->FieldByName("NOME")->AsString());
  };
  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(2)));
  dialogos.Modal("F_Cliente", [](TForm& f) {
    auto& w = static_cast<TF_Cliente&>(f);
    w.Digita(w.E_Nome, "Arino");
    UserKey(&f, TextToShortCut("Ctrl+S") & 0xFF, ssCtrl);
  });
  UserClick(lista->B_Altera);
  EXPECT_EQ(saidas, 1);
  EXPECT_EQ(Nome(2), "Arino");
  EXPECT_EQ(Scalar("SELECT CIDADE FROM ZELTA.TESTE_CLIENTE WHERE CODIGO = 2").AsString(),
            "Cidade de Arino");
  EXPECT_TRUE(static_cast<bool>(d->E_Nome->OnExit));
}

// Consultation disables saving; afterwards generation 2 enables the buttons, generation 5
// gives them back as they were.
TEST_F(DetailGridTest, ConsultationOfBothGenerations) {
  d->B_Novo->SetEnabled(false);
  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(1)));
  auto consulta = [](TForm& f) {
    auto* gr = dynamic_cast<TDetailGridComum*>(&f);
    EXPECT_FALSE(gr->B_Grava->Enabled());
    EXPECT_FALSE(gr->Novo1->Enabled());
    EXPECT_EQ(gr->MainTable->State(), data::dsBrowse);
    f.Close();
  };
  dialogos.Modal("F_Cliente", consulta);
  d->ConsultaRegistro(Q());
  EXPECT_TRUE(d->B_Novo->Enabled());
  EXPECT_TRUE(d->B_Grava->Enabled());

  auto* lista5 = Create<TF_Clientes5>(nullptr);
  lista5->Show();
  lista5->Detalhe->B_Novo->SetEnabled(false);
  dialogos.Modal("F_Cliente", consulta);
  lista5->Detalhe->ConsultaRegistro(*lista5->MainTable);
  EXPECT_FALSE(lista5->Detalhe->B_Novo->Enabled());
  EXPECT_TRUE(lista5->Detalhe->B_Grava->Enabled());
  lista5->Free();
}

struct CasoExclusao5 {
  bool pergunta;
  TModalResult retorno;  // the caller's answer, or the user's when asked
  std::int64_t linhas;
};

class Exclusao5 : public JanelaTest, public ::testing::WithParamInterface<CasoExclusao5> {};

TEST_P(Exclusao5, AsksOnlyWhenToldAndDeletesOnYes) {
  const CasoExclusao5& c = GetParam();
  auto* lista = Create<TF_Clientes5>(nullptr);
  lista->Show();
  ASSERT_TRUE(lista->MainTable->Locate("CODIGO", rtl::Variant(1)));
  if (c.pergunta) dialogos.Expect(DialogKind::MessageDlg, c.retorno, "Deseja excluir registro?");
  lista->Detalhe->ExcluiRegistro(*lista->MainTable, c.pergunta, c.pergunta ? mrYes : c.retorno);
  EXPECT_EQ(Linhas(), c.linhas);
  lista->Free();
}

INSTANTIATE_TEST_SUITE_P(Casos, Exclusao5,
                         ::testing::Values(CasoExclusao5{false, mrYes, 2},
                                           CasoExclusao5{false, mrNo, 3},
                                           CasoExclusao5{true, mrYes, 2},
                                           CasoExclusao5{true, mrNo, 3}));

TEST_F(DetailGridTest, Generation5AsksTheTranslatedCloseQuestion) {
  auto* lista5 = Create<TF_Clientes5>(nullptr);
  lista5->Show();
  ASSERT_TRUE(lista5->MainTable->Locate("CODIGO", rtl::Variant(3)));
  SetActiveLanguage(langEnglish);
  dialogos.Modal("F_Cliente", [](TForm& f) {
    auto& w = static_cast<TF_Cliente5&>(f);
    w.Digita(w.E_Nome, "Celso Lima");
    UserClick(w.B_Sair);  // the typed text is still in the box: written before asking
  });
  dialogos.Expect(DialogKind::MessageDlg, mrYes, "Do you save record?");
  UserClick(lista5->B_Altera);
  SetActiveLanguage(langPortuguese);
  EXPECT_EQ(Nome(3), "Celso Lima");
  lista5->Free();
}

}  // namespace

namespace {

TEST_F(DetailGridTest, AWindowWithManyButtonsGetsEveryOneBack) {
  Direitos(0, 1, 0);
  std::vector<TSpeedButton*> botoes;
  for (int i = 0; i < 600; ++i) {
    botoes.push_back(new TSpeedButton(d));
    botoes.back()->SetEnabled(i % 2 == 0);
  }
  ASSERT_TRUE(Q().Locate("CODIGO", rtl::Variant(1)));
  dialogos.Modal("F_Cliente", [&](TForm& f) {
    for (TSpeedButton* b : botoes) EXPECT_FALSE(b->Enabled());
    f.Close();
  });
  d->AlteraRegistro(Q());
  Exec("DELETE FROM ZELTA.PERMISSAO_PROGRAMA");
  dialogos.Modal("F_Cliente", [](TForm& f) { f.Close(); });
  d->NovoRegistro(Q());
  for (size_t i = 0; i < botoes.size(); ++i) EXPECT_EQ(botoes[i]->Enabled(), i % 2 == 0) << i;
}

}  // namespace
