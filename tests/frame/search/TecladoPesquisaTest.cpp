// The search dialogs at the keyboard, every key delivered as the window system delivers it
// (one after another to the same widget): Enter, F3 and Esc in the word box and in the grid.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "platform/rtl/SysUtils.h"
#include "tests/frame/LibraryFixture.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/TeclaSistema.h"

using namespace vcl;
using testsupport::TeclaDoSistema;

namespace {

constexpr const char* kSql = "SELECT CODIGO \"Codigo\", NOME \"Nome\" FROM ZELTA.TESTE_TECLA";

// One generation's dialog behind the same three controls.
struct Dialogo {
  TForm* form;
  TEdit* palavra;
  TDBGrid* grade;
  data::TQuery* query;
  std::function<rtl::Variant()> abre;  // Open with word search on the name, answering it
};

class TecladoPesquisaTest : public LibraryTest, public ::testing::WithParamInterface<int> {
 protected:
  TecladoPesquisaTest() {
    Exec("CREATE TABLE ZELTA.TESTE_TECLA (CODIGO NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60))");
    int codigo = 0;
    for (const char* nome : {"Ana Souza", "Bruno Lima", "Carlos Lima", "Dora Melo"})
      Exec("INSERT INTO ZELTA.TESTE_TECLA VALUES (:C, :N)", {{"C", ++codigo}, {"N", nome}});
  }
  ~TecladoPesquisaTest() override {
    if (d.form) d.form->Free();
  }

  Dialogo& Geracao() {
    switch (GetParam()) {
      case 1: {
        auto* f = Create<TF_PesquisaGlobal>(nullptr);
        f->Query->SetSQLText(std::string(kSql) + " WHERE UPPER(NOME) LIKE :wordsearch");
        f->ResultField = 2;
        f->WordSearch = true;
        d = {f, f->Word_Search, f->DBGrid1, f->Query, [f] { return f->Open(); }};
        break;
      }
      case 2: {
        auto* f = Create<TF_PesquisaGlobal2>(nullptr);
        d = {f, f->Word_Search, f->DBGrid1, f->Query,
             [f] { return f->Open(kSql, 2, 2, 1, pgWordSearch); }};
        break;
      }
      default: {
        auto* f = Create<TF_PesquisaGlobal5>(nullptr);
        f->Word_Search->SetText("");
        d = {f, f->Word_Search, f->DBGrid1, f->Query,
             [f] { return f->Open(kSql, 2, 2, 3, pgWordSearch, ""); }};
        break;
      }
    }
    return d;
  }

  // The word typed key by key, as a clerk types it.
  void Digita(const std::string& palavra) {
    for (char c : palavra) TeclaDoSistema(d.palavra, static_cast<Word>(std::toupper(c)));
    ASSERT_EQ(rtl::UpperCase(d.palavra->Text()), rtl::UpperCase(palavra));
  }

  testsupport::ScriptedDialogs dialogos;
  Dialogo d{};
};

TEST_P(TecladoPesquisaTest, EnterSearchesFromTheWordAndAcceptsFromTheGrid) {
  Geracao();
  dialogos.Modal(d.form->Name(), [&](TForm&) {
    Digita("lima");
    TeclaDoSistema(d.palavra, VK_RETURN);
    EXPECT_EQ(d.query->RecordCount(), 2);
    EXPECT_EQ(d.form->ActiveControl(), d.grade);
    EXPECT_EQ(d.form->ModalResult(), mrNone);
    TeclaDoSistema(*d.form, VK_DOWN);
    TeclaDoSistema(*d.form, VK_RETURN);
    EXPECT_EQ(d.form->ModalResult(), mrOk);
    if (d.form->ModalResult() == mrNone) d.form->SetModalResult(mrCancel);
  });
  EXPECT_EQ(d.abre().AsString(), "Carlos Lima");
}

TEST_P(TecladoPesquisaTest, F3Searches) {
  Geracao();
  dialogos.Modal(d.form->Name(), [&](TForm&) {
    Digita("melo");
    // The first generation has its search key on the grid only.
    TeclaDoSistema(GetParam() == 1 ? static_cast<TWinControl*>(d.grade) : d.palavra, VK_F3);
    if (GetParam() == 5) {
      EXPECT_EQ(d.form->ModalResult(), mrOk);  // one row: accepted at once
    } else {
      EXPECT_EQ(d.query->RecordCount(), 1);
      TeclaDoSistema(d.grade, VK_RETURN);
    }
    if (d.form->ModalResult() == mrNone) d.form->SetModalResult(mrCancel);
  });
  EXPECT_EQ(d.abre().AsString(), "Dora Melo");
}

TEST_P(TecladoPesquisaTest, EscCancels) {
  Geracao();
  for (bool daPalavra : {true, false}) {
    // The first generation cancels on Esc from its grid only.
    if (daPalavra && GetParam() == 1) continue;
    dialogos.Modal(d.form->Name(), [&](TForm&) {
      Digita("ana");
      TeclaDoSistema(daPalavra ? static_cast<TWinControl*>(d.palavra) : d.grade, VK_ESCAPE);
      EXPECT_EQ(d.form->ModalResult(), mrCancel) << (daPalavra ? "word box" : "grid");
      if (d.form->ModalResult() == mrNone) d.form->SetModalResult(mrCancel);
    });
    EXPECT_TRUE(d.abre().IsNull());
    d.palavra->SetText("");
  }
}

INSTANTIATE_TEST_SUITE_P(Geracoes, TecladoPesquisaTest, ::testing::Values(1, 2, 5),
                         [](const auto& info) { return "Geracao" + std::to_string(info.param); });

}  // namespace
