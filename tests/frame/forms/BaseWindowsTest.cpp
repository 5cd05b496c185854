#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frame/forms/C_Consult_Form5.h"
#include "frame/forms/C_DetailGrid7.h"
#include "frame/forms/C_Filter.h"
#include "frame/forms/C_Filter5.h"
#include "frame/forms/C_Form.h"
#include "frame/forms/C_Form5.h"
#include "frame/forms/C_Print_Form.h"
#include "frame/forms/C_Print_Form5.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;
using testsupport::ScriptedDialogs;

namespace {

// A memo, an edit after it and a data grid of three columns, put on any window.
struct Campos {
  explicit Campos(TForm* f) {
    tabela.FieldDefs().Add("A", data::ftString, 10);
    tabela.FieldDefs().Add("B", data::ftString, 10);
    tabela.FieldDefs().Add("C", data::ftString, 10);
    tabela.CreateDataSet();
    tabela.Append();
    tabela.FieldByName("A")->SetAsString("a");
    tabela.Post();
    fonte.SetDataSet(&tabela);
    memo = new TMemo(f);
    memo->SetName("M_Obs");
    memo->SetParent(f);
    memo->SetBounds(10, 50, 200, 60);
    edit = new TEdit(f);
    edit->SetName("E_Depois");
    edit->SetParent(f);
    edit->SetBounds(10, 120, 200, 22);
    grade = new TDBGrid(f);
    grade->SetName("G_Itens");
    grade->SetParent(f);
    grade->SetBounds(10, 150, 300, 100);
    grade->SetDataSource(&fonte);
  }
  data::TMemoryTable tabela;
  data::TDataSource fonte;
  TMemo* memo;
  TEdit* edit;
  TDBGrid* grade;
};

using Fabrica = std::function<TForm*()>;

struct CasoEnter {
  const char* nome;
  Fabrica cria;
  bool memoPassaAdiante;  // Enter in a memo moves the focus on
};

class EnterNasJanelas : public ::testing::TestWithParam<CasoEnter> {};

TEST_P(EnterNasJanelas, MovesTheFocusOrTheGridColumn) {
  const CasoEnter& c = GetParam();
  TForm* f = c.cria();
  auto campos = std::make_unique<Campos>(f);
  f->Show();

  UserKey(campos->memo, VK_RETURN);
  if (c.memoPassaAdiante) {
    EXPECT_EQ(f->ActiveControl(), campos->edit);
    EXPECT_EQ(campos->memo->Text(), "");
  } else {
    EXPECT_EQ(f->ActiveControl(), campos->memo);
    EXPECT_EQ(campos->memo->Lines()->Count(), 2);  // a line break
  }

  UserKey(campos->edit, VK_RETURN);
  EXPECT_EQ(f->ActiveControl(), campos->grade);

  campos->grade->UserClickCell(0, 1);
  UserKey(campos->grade, VK_RETURN);
  EXPECT_EQ(campos->grade->SelectedIndex(), 2);
  UserKey(campos->grade, VK_RETURN);
  EXPECT_EQ(campos->grade->SelectedIndex(), 0);
  EXPECT_EQ(f->ActiveControl(), campos->grade);
  f->Free();
}

INSTANTIATE_TEST_SUITE_P(
    Geracoes, EnterNasJanelas,
    ::testing::Values(
        CasoEnter{"Single_Form", [] { return Create<TF_Single_Form>(nullptr); }, true},
        CasoEnter{"Single_Form5", [] { return Create<TF_Single_Form5>(nullptr); }, false},
        CasoEnter{"Global_Form7", [] { return Create<TCF_Global_Form7>(nullptr); }, true},
        CasoEnter{"Filter", [] { return Create<TFilter>(nullptr); }, false},
        CasoEnter{"Filter5", [] { return Create<TFilter5>(nullptr); }, true},
        CasoEnter{"Print_Form", [] { return Create<TF_Print_Form>(nullptr); }, true},
        CasoEnter{"Print_Form5", [] { return Create<TF_Print_Form5>(nullptr); }, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// Esc presses B_Sair in both generations; a window that asks before leaving asks once.
struct CasoSair {
  const char* nome;
  std::function<TForm*(TSpeedButton*&, TMenuItem*&)> cria;
  const char* captionMenu;
  const char* hint;
};

class SairComEsc : public ::testing::TestWithParam<CasoSair> {};

TEST_P(SairComEsc, PressesTheExitButtonOnce) {
  const CasoSair& c = GetParam();
  TSpeedButton* sair = nullptr;
  TMenuItem* sair1 = nullptr;
  TForm* f = c.cria(sair, sair1);
  EXPECT_EQ(sair1->Caption(), c.captionMenu);
  EXPECT_EQ(sair->Hint(), c.hint);
  sair->OnClick = [f](TObject*) {
    if (MessageDlg("Deseja sair?", mtConfirmation, mbYesNo) == mrYes) f->Close();
  };
  f->Show();
  ScriptedDialogs dialogos;
  dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja sair?");
  UserKey(f, VK_ESCAPE);
  EXPECT_TRUE(f->Visible());
  dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja sair?");
  UserKey(f, VK_ESCAPE);
  EXPECT_FALSE(f->Visible());
  f->Free();
}

INSTANTIATE_TEST_SUITE_P(Geracoes, SairComEsc,
                         ::testing::Values(CasoSair{"Single_Form",
                                                    [](TSpeedButton*& b, TMenuItem*& m) {
                                                      auto* f = Create<TF_Single_Form>(nullptr);
                                                      b = f->B_Sair;
                                                      m = f->Sair1;
                                                      return f;
                                                    },
                                                    "&Salir", "Cerra la pantalla"},
                                           CasoSair{"Single_Form5",
                                                    [](TSpeedButton*& b, TMenuItem*& m) {
                                                      auto* f = Create<TF_Single_Form5>(nullptr);
                                                      b = f->B_Sair;
                                                      m = f->Sair1;
                                                      return f;
                                                    },
                                                    "&Sair", "Fechar a tela"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(BaseWindows, CommonFrameAndToolStrip) {
  auto* f = Create<TF_Consult_Form5>(nullptr);
  EXPECT_EQ(f->Caption(), "F_Consult_Form5");
  EXPECT_EQ(f->Panel_ToolBar->Height(), 37);
  EXPECT_EQ(f->Panel_ToolBar->Color(), clWhite);
  EXPECT_FALSE(f->b_grafico->Visible());
  EXPECT_EQ(f->B_Sair->Hint(), "Fechar a janela");
  f->Free();
  auto* g = Create<TF_Global_Form>(nullptr);
  EXPECT_EQ(g->Caption(), "<Inserir um Título>");
  EXPECT_EQ(g->BorderStyle(), bsSingle);
  EXPECT_EQ(g->Position(), poScreenCenter);
  g->Free();
}

TEST(BaseWindows, SetFlagKeyAndSetFlagField) {
  auto* f = Create<TCF_Global_Form7>(nullptr);
  data::TMemoryTable t;
  for (const char* n : {"EMPRESA", "NUMERO", "NOME", "TOTAL"})
    t.FieldDefs().Add(n, data::ftString, 10, true);
  t.CreateDataSet();
  t.FieldByName("TOTAL")->SetProviderFlags(data::pfInWhere | data::pfHidden);
  f->SetFlagKey(t, {"empresa", "NUMERO"});
  const data::TProviderFlags chave = data::pfInUpdate | data::pfInWhere | data::pfInKey;
  EXPECT_EQ(t.FieldByName("EMPRESA")->ProviderFlags(), chave);
  EXPECT_EQ(t.FieldByName("NUMERO")->ProviderFlags(), chave);
  EXPECT_EQ(t.FieldByName("NOME")->ProviderFlags(), data::TProviderFlags{data::pfInUpdate});
  EXPECT_EQ(t.FieldByName("TOTAL")->ProviderFlags(), data::TProviderFlags{data::pfHidden});

  f->SetFlagField(t, {"NOME"}, data::pfHidden);
  EXPECT_EQ(t.FieldByName("NOME")->ProviderFlags(), data::TProviderFlags{data::pfHidden});
  EXPECT_FALSE(t.FieldByName("NOME")->Required());
  EXPECT_TRUE(t.FieldByName("TOTAL")->Required());
  f->Free();
}

TEST(BaseWindows, DetailGrid7NewRunsTheShowHandlerWhenThereIsOne) {
  auto* f = Create<TCF_DetailGrid7>(nullptr);
  int gravado = 0;
  f->B_Grava->OnClick = [&](TObject*) { ++gravado; };
  f->OnShow = nullptr;
  f->Show();
  UserClick(f->B_Novo);  // nothing to run
  int mostrado = 0;
  f->OnShow = [&](TObject*) { ++mostrado; };
  UserKey(f, VK_INSERT);
  EXPECT_EQ(mostrado, 1);
  UserKey(f, 'S', ssCtrl);
  EXPECT_EQ(gravado, 1);
  EXPECT_EQ(f->Modifica1->ShortCut(), TextToShortCut("Ctrl+Enter"));
  f->Free();
}

TEST(BaseWindows, PrintButtonsIgnoreASecondClickWhileTheFirstRuns) {
  struct TF_Relatorio : TF_Print_Form {
    explicit TF_Relatorio(TComponent* o) : TF_Print_Form(o) {
      B_Visualiza->OnClick = [this](TObject*) {
        ++vezes;
        if (vezes == 1) UserClick(B_Visualiza);  // clicked again while running
        if (falha) throw rtl::Exception("sem dados");
      };
    }
    int vezes = 0;
    bool falha = false;
  };
  auto* f = Create<TF_Relatorio>(nullptr);
  f->Show();
  std::vector<std::string> erros;
  Application->OnException = [&](TObject*, const std::exception& e) { erros.push_back(e.what()); };
  f->falha = true;
  UserClick(f->B_Visualiza);
  EXPECT_EQ(f->vezes, 1);
  EXPECT_FALSE(f->BotaoClicado);  // released also after the failure
  f->falha = false;
  UserClick(f->B_Visualiza);
  EXPECT_EQ(f->vezes, 2);
  EXPECT_EQ(erros, std::vector<std::string>{"sem dados"});
  EXPECT_TRUE(f->B_Imprime->Enabled());
  Application->OnException = nullptr;
  f->Free();
}

TEST(BaseWindows, FilterDialogsEndTheirModalShow) {
  ScriptedDialogs dialogos;
  auto* f = Create<TFilter>(nullptr);
  for (TSpeedButton* b : {f->B_OK, f->B_Cancela}) {
    dialogos.Modal("Filter", [b](TForm&) { UserClick(b); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
  }
  f->Free();

  auto* f5 = Create<TFilter5>(nullptr);
  auto* edit = new TEdit(f5);
  edit->SetParent(f5);
  int saidas = 0;
  edit->OnExit = [&](TObject*) { ++saidas; };
  for (auto [b, esperado] :
       {std::pair{f5->SpeedButton2, mrOk}, std::pair{f5->SpeedButton1, mrCancel}}) {
    dialogos.Modal("Filter5", [botao = b, edit](TForm&) {
      UserClick(edit);
      UserClick(botao);
    });
    EXPECT_EQ(f5->ShowModal(), esperado);
  }
  EXPECT_EQ(saidas, 2);  // the pending edit is written before the dialog ends
  f5->Free();
}

}  // namespace
