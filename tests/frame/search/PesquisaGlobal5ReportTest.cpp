// The report-parameter search: one whole row, or the keys of the ticked rows, with the
// active/inactive filter, driven through the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal5Report.h"
#include "platform/vcl/Simulate.h"
#include "tests/frame/LibraryFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

constexpr const char* kSqlMarcas =
    "SELECT 0 SEL, CODIGO, NOME, ATIVO FROM ZELTA.TESTE_FORNECEDOR ORDER BY CODIGO";
constexpr const char* kSqlSimples = "SELECT CODIGO, NOME, ATIVO FROM ZELTA.TESTE_FORNECEDOR";

class PesquisaReportTest : public LibraryTest {
 protected:
  PesquisaReportTest() {
    Exec(
        "CREATE TABLE ZELTA.TESTE_FORNECEDOR (CODIGO NUMBER(10) PRIMARY KEY, "
        "NOME VARCHAR2(60), ATIVO NUMBER(1))");
    struct Linha {
      int codigo;
      const char* nome;
      int ativo;
    };
    for (Linha l :
         {Linha{10, "Alfa Carnes", 1}, Linha{20, "Beta Frios", 1}, Linha{30, "Gama Couros", 0},
          Linha{40, "Delta Alfa", 1}, Linha{50, "Epsilon Sal", 0}})
      Exec("INSERT INTO ZELTA.TESTE_FORNECEDOR VALUES (:C, :N, :A)",
           {{"C", l.codigo}, {"N", l.nome}, {"A", l.ativo}});
    Application->OnException = [this](TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    f = Create<TF_PesquisaGlobal5Report>(nullptr);
  }
  ~PesquisaReportTest() override {
    f->Free();
    Application->OnException = nullptr;
    EXPECT_TRUE(erros.empty()) << erros.front();
  }
  std::vector<std::string> Codigos() {
    std::vector<std::string> v;
    for (int r : f->cxGrid1DBTableView1->VisibleRecords())
      v.push_back(
          f->cxGrid1DBTableView1->RecordValue(r, f->Query->FindField("SEL") ? 1 : 0).AsString());
    return v;
  }
  std::vector<std::string> Lista(const std::unique_ptr<rtl::TStringList>& l) {
    std::vector<std::string> v;
    if (l)
      for (int i = 0; i < l->Count(); ++i) v.push_back((*l)[i]);
    return v;
  }

  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
  TF_PesquisaGlobal5Report* f;
};

TEST_F(PesquisaReportTest, ACallerThatSetsOnlyTheSqlGetsOneWholeRow) {
  f->parametrosPesquisa.Sql = kSqlSimples;
  dialogos.Modal("F_PesquisaGlobal5Report", [&](TForm&) {
    EXPECT_FALSE(f->pnlMultiplasSelecao->Visible());
    EXPECT_FALSE(f->grdColunSelecionado->Visible());
    EXPECT_TRUE(SameText(f->ComboBox1->Text(), "NOME"));
    EXPECT_EQ(f->ComboBox2->Text(), "Contendo");
    EXPECT_EQ(f->ComboBox1->Items()->IndexOf("ATIVO"), -1);
    EXPECT_TRUE(f->pnlAtivo->Visible());  // the SELECT names ATIVO
    EXPECT_EQ(Codigos(), (std::vector<std::string>{"10", "20", "40"}));
    UserTypeChars(f->Word_Search, "alfa");
    UserKey(f->Word_Search, VK_RETURN);
    EXPECT_EQ(Codigos(), (std::vector<std::string>{"10", "40"}));
    EXPECT_EQ(f->ModalResult(), mrNone);
    f->Query->Last();
    testsupport::Screenshot(*f, "F_PesquisaGlobal5Report");
    UserClick(f->B_OK);
  });
  EXPECT_EQ(Lista(f->Open()), (std::vector<std::string>{"40", "Delta Alfa", "1"}));
  EXPECT_TRUE(f->parametrosPesquisa.Sql.empty());
}

TEST_F(PesquisaReportTest, TheSituationBoxesChooseActiveInactiveOrBoth) {
  f->parametrosPesquisa.Sql = kSqlSimples;
  std::vector<std::vector<std::string>> vistos;
  TCellStyle inativo, ativo;
  dialogos.Modal("F_PesquisaGlobal5Report", [&](TForm&) {
    UserClick(f->chkInativos);  // both
    vistos.push_back(Codigos());
    TcxGridDBTableView* v = f->cxGrid1DBTableView1;
    v->UserClickCell(0, 1);
    ativo = v->CellStyle(1, 1);
    inativo = v->CellStyle(2, 1);
    UserClick(f->chkAtivos);  // only the inactive
    vistos.push_back(Codigos());
    UserClick(f->chkInativos);  // none: a message, no search
    vistos.push_back(Codigos());
    UserKey(f->Word_Search, VK_ESCAPE);
  });
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
  EXPECT_EQ(f->Open(), nullptr);
  EXPECT_EQ(vistos, (std::vector<std::vector<std::string>>{
                        {"10", "20", "30", "40", "50"}, {"30", "50"}, {"30", "50"}}));
  EXPECT_EQ(ativo.FontColor, clBlack);
  EXPECT_EQ(inativo.FontColor, clRed);
}

TEST_F(PesquisaReportTest, TicksReturnTheKeysOfTheTickedRowsAndANewSearchDropsThem) {
  f->parametrosPesquisa.Sql = kSqlMarcas;
  f->parametrosPesquisa.utilizaMultiplasSelecao = true;
  f->parametrosPesquisa.ResultField = 1;  // CODIGO, counted from 0
  int marcadosAposBusca = -1;
  dialogos.Modal("F_PesquisaGlobal5Report", [&](TForm&) {
    EXPECT_TRUE(f->pnlMultiplasSelecao->Visible());
    EXPECT_EQ(f->ComboBox1->Items()->IndexOf("SEL"), -1);
    UserClick(f->b_SelecionarTodos);
    UserKey(f->cxGrid1, VK_F3);  // a new search
    marcadosAposBusca = 0;
    for (f->Query->First(); !f->Query->Eof(); f->Query->Next())
      marcadosAposBusca += static_cast<int>(f->Query->FieldByName("SEL")->AsInteger());
    UserClick(f->b_SelecionarTodos);
    UserClick(f->b_InverterSelecao);
    f->cxGrid1DBTableView1->UserToggleCheck(0, 0);
    f->cxGrid1DBTableView1->UserToggleCheck(2, 0);
    UserClick(f->B_OK);
  });
  EXPECT_EQ(Lista(f->Open()), (std::vector<std::string>{"10", "40"}));
  EXPECT_EQ(marcadosAposBusca, 0);
  // The ticks never reach the database.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.TESTE_FORNECEDOR").AsInteger(), 5);
}

TEST_F(PesquisaReportTest, OneRowFoundInMultiSelectGivesTheWholeRow) {
  f->parametrosPesquisa.Sql = kSqlMarcas;
  f->parametrosPesquisa.utilizaMultiplasSelecao = true;
  f->parametrosPesquisa.ResultField = 1;
  dialogos.Modal("F_PesquisaGlobal5Report", [&](TForm&) {
    UserTypeChars(f->Word_Search, "beta");
    UserKey(f->Word_Search, VK_RETURN);
  });
  EXPECT_EQ(Lista(f->Open()), (std::vector<std::string>{"0", "20", "Beta Frios", "1"}));
}

TEST_F(PesquisaReportTest, CancelAndErrorsResetTheParameters) {
  f->parametrosPesquisa.Sql = kSqlMarcas;
  f->parametrosPesquisa.utilizaMultiplasSelecao = true;
  f->parametrosPesquisa.DefaultField = 3;
  dialogos.Modal("F_PesquisaGlobal5Report", [&](TForm&) { UserClick(f->B_Cancela); });
  EXPECT_EQ(f->Open(), nullptr);
  EXPECT_FALSE(f->parametrosPesquisa.utilizaMultiplasSelecao);
  EXPECT_EQ(f->parametrosPesquisa.DefaultField.AsInteger(), 2);
  // An error is shown to the caller, not passed off as a cancel.
  f->parametrosPesquisa.Sql = "SELECT NADA FROM ZELTA.NAO_EXISTE";
  f->parametrosPesquisa.utilizaMultiplasSelecao = true;
  EXPECT_THROW(f->Open(), data::EDatabaseError);
  EXPECT_FALSE(f->parametrosPesquisa.utilizaMultiplasSelecao);
  EXPECT_TRUE(f->parametrosPesquisa.Sql.empty());
}

}  // namespace
