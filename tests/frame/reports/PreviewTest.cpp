// The module's report preview: produced once, paged, zoomed and printed by the clerk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/reports/U_Preview.h"
#include "platform/print/Listagem.h"
#include "platform/print/ReportRender.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

// Rows that count how often the report walks them.
class LinhasContadas : public print::TMemoryPipeline {
 public:
  using TMemoryPipeline::TMemoryPipeline;
  void First() override {
    ++producoes;
    TMemoryPipeline::First();
  }
  int producoes = 0;
};

class PreviewTest : public ::testing::Test {
 protected:
  PreviewTest() {
    std::vector<print::TMemoryPipeline::TRow> linhas;
    for (int i = 1; i <= 150; ++i)
      linhas.push_back({{"codigo", std::to_string(i)}, {"nome", "Cliente " + std::to_string(i)}});
    dados = LinhasContadas(linhas);
    listagem.CriaRelatorio({{"Código", "codigo", 60}, {"Nome", "nome", 300}}, &dados);
    // The listing walked the rows once to size its columns; the preview's walks count from here.
    EXPECT_EQ(dados.producoes, 1);
    dados.producoes = 0;
    listagem.SetTitulo("Listagem Clientes");
    anterior = print::SetReportPrinter(
        [this](const print::TReportDocument& doc, const std::string&, int copias) {
          impressos.push_back({static_cast<int>(doc.Pages.size()), copias});
        });
    Application->OnException = [this](TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~PreviewTest() override {
    print::SetReportPrinter(anterior);
    Application->OnException = nullptr;
    EXPECT_TRUE(erros.empty()) << erros.front();
  }

  LinhasContadas dados;
  print::TListagem listagem;
  print::TReportPrinter anterior;
  std::vector<std::pair<int, int>> impressos;  // pages, copies
  std::vector<std::string> erros;
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(PreviewTest, OpensOnTheFirstPageProducedOnceAndPrints) {
  dialogos.Modal("F_Preview", [&](TForm& form) {
    auto& f = dynamic_cast<TF_Preview&>(form);
    EXPECT_TRUE(f.Executed);
    EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
    ASSERT_EQ(f.ppViewer1->PageCount(), 3);
    EXPECT_EQ(f.L_Status->Caption(), "Página 1 de 3");
    EXPECT_EQ(f.AdrockComboBox1->Text(), "Largura da Página");
    testsupport::Screenshot(f, "F_Preview");
    // Moving between the page box and the zoom list does not produce it again.
    UserKey(f.NumEdit1, VK_TAB);
    ASSERT_EQ(f.ActiveControl(), f.AdrockComboBox1);
    UserKey(f.AdrockComboBox1, VK_TAB, ssShift);
    ASSERT_EQ(f.ActiveControl(), f.NumEdit1);
    UserClick(f.B_Ultima);
    EXPECT_EQ(f.NumEdit1->Value(), 3);
    EXPECT_EQ(f.L_Status->Caption(), "Página 3 de 3");
    UserClick(f.B_Anterior);
    EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), 2);
    UserReplaceText(f.NumEdit1, "1");
    UserKey(f.NumEdit1, VK_RETURN);
    EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), 1);
    UserKey(f.NumEdit1, VK_END, ssCtrl);
    EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), 3);
    UserKey(f.NumEdit1, VK_HOME, ssCtrl);
    EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), 1);
    UserClick(f.B_Imprime);
    UserKey(f.NumEdit1, VK_ESCAPE);
  });
  dialogos.AnswerPrint(2);
  VisualizaRelatorio(listagem.Relatorio);
  EXPECT_EQ(dados.producoes, 1);
  EXPECT_EQ(impressos, (std::vector<std::pair<int, int>>{{3, 2}}));
  EXPECT_EQ(F_Preview, nullptr);
}

TEST_F(PreviewTest, PageKeysScrollWithinAPageAndTurnAtItsEdges) {
  dialogos.Modal("F_Preview", [&](TForm& form) {
    auto& f = dynamic_cast<TF_Preview&>(form);
    TReportViewer* v = f.ppViewer1;
    ASSERT_GT(v->ScrollMax(), 0) << "the page is taller than the window";
    UserKey(f.NumEdit1, VK_NEXT);
    EXPECT_EQ(v->AbsolutePageNo(), 1);
    EXPECT_GT(v->ScrollPos(), 0);
    UserKey(f.NumEdit1, VK_END);  // the bottom of the page
    EXPECT_TRUE(v->AtBottom());
    UserKey(f.NumEdit1, VK_NEXT);  // at the bottom: the next page, from its top
    EXPECT_EQ(v->AbsolutePageNo(), 2);
    EXPECT_TRUE(v->AtTop());
    UserKey(f.NumEdit1, VK_DOWN);
    EXPECT_FALSE(v->AtTop());
    UserKey(f.NumEdit1, VK_HOME);
    UserKey(f.NumEdit1, VK_PRIOR);  // at the top: the previous page, from its bottom
    EXPECT_EQ(v->AbsolutePageNo(), 1);
    EXPECT_TRUE(v->AtBottom());
    UserClick(f.B_Sair);
  });
  VisualizaRelatorio(listagem.Relatorio);
}

TEST_F(PreviewTest, ZoomChoices) {
  dialogos.Modal("F_Preview", [&](TForm& form) {
    auto& f = dynamic_cast<TF_Preview&>(form);
    TReportViewer* v = f.ppViewer1;
    auto escolhe = [&](const std::string& texto) {
      f.AdrockComboBox1->UserSelect(f.AdrockComboBox1->Items()->IndexOf(texto));
      EXPECT_EQ(f.ActiveControl(), f.NumEdit1);  // the focus goes back to the page box
      return v->CurrentZoom();
    };
    const double normal = escolhe("Tamanho Normal");
    EXPECT_DOUBLE_EQ(normal, 100);
    EXPECT_DOUBLE_EQ(escolhe("100%"), normal);
    EXPECT_DOUBLE_EQ(escolhe("50%"), 50);
    const int largura50 = v->PictureWidth();
    EXPECT_DOUBLE_EQ(escolhe("150%"), 150);
    EXPECT_NEAR(v->PictureWidth(), largura50 * 3, 3);
    EXPECT_LE(escolhe("Página Inteira"), escolhe("Largura da Página"));
    UserKey(f.NumEdit1, VK_ESCAPE);
  });
  VisualizaRelatorio(listagem.Relatorio);
}

}  // namespace
