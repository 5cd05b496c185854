// The listing the list windows' Imprime button previews: what the grid shows, on a page that
// turns to landscape when the grid is wide.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/reports/U_Listagem.h"
#include "frame/reports/U_Listagem5.h"
#include "frame/reports/U_Preview.h"
#include "platform/print/ReportRender.h"
#include "platform/vcl/Simulate.h"
#include "tests/frame/ClientesTeste.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/Screenshot.h"

using namespace vcl;

namespace {

class ListagemGradeTest : public JanelaTest {
 protected:
  // The preview of the next listing: its pages kept, then closed.
  void EsperaPreview() {
    dialogos.Modal("F_Preview", [this](TForm& form) {
      auto& f = dynamic_cast<TF_Preview&>(form);
      paginas = f.ppViewer1->Document().Pages;
      testsupport::Screenshot(f, "F_Preview_" + f.ppViewer1->Document().Title + "Listagem");
      UserClick(f.B_Sair);
    });
  }
  std::string Texto() const {
    std::string t;
    for (const auto& p : paginas) t += p.AllText();
    return t;
  }
  std::vector<print::TReportPage> paginas;
};

TEST_F(ListagemGradeTest, ImprimePreviewsTheVisibleColumnsOfEveryRow) {
  auto* l = Create<TF_Clientes>(nullptr);
  l->DBGrid1->AddColumn("CODIGO", "Código", 60);
  l->DBGrid1->AddColumn("NOME", "Nome", 200);
  l->DBGrid1->AddColumn("CIDADE", "Cidade", 150)->Visible = false;
  l->DBGrid1->ColumnsChanged();
  l->B_Print->SetEnabled(true);  // the derived window's choice in the second generation
  l->Show();
  l->MainTable->SetRecNo(2);
  EsperaPreview();
  UserClick(l->B_Print);
  const std::string t = Texto();
  for (const char* esperado : {"Listagem Clientes", "Código", "Nome", "Bruna", "Ari", "Celso",
                               "ZELTA - Sistemas Corporativos", "Emissão:", "Página:"})
    EXPECT_NE(t.find(esperado), std::string::npos) << esperado;
  EXPECT_EQ(t.find("Cidade"), std::string::npos);  // hidden in the grid
  EXPECT_EQ(t.find("Lages"), std::string::npos);
  EXPECT_EQ(l->MainTable->RecNo(), 2);  // the list stays on the clerk's row
  l->Free();

  // A fifth-generation list prints the hidden column as well; its button is enabled.
  auto* l5 = Create<TF_Clientes5>(nullptr);
  l5->DBGrid1->AddColumn("NOME", "Nome", 200);
  l5->DBGrid1->AddColumn("CIDADE", "Cidade", 150)->Visible = false;
  l5->DBGrid1->ColumnsChanged();
  l5->Show();
  ASSERT_TRUE(l5->B_Print->Enabled());
  EsperaPreview();
  UserClick(l5->B_Print);
  EXPECT_NE(Texto().find("Lages"), std::string::npos);
  l5->Free();
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(ListagemGradeTest, AWideGridTurnsLandscapeShrinksWhatStillDoesNotFitAndPrintsToPdf) {
  auto* l = Create<TF_Clientes5>(nullptr);
  l->DBGrid1->AddColumn("NOME", "Nome", 400);
  l->DBGrid1->AddColumn("CIDADE", "Cidade", 400);
  l->DBGrid1->AddColumn("CODIGO", "Código de cadastro muito largo", 400);
  l->DBGrid1->AddColumn("CODIGO", "Cód.", 100);
  l->DBGrid1->ColumnsChanged();
  l->Show();
  auto* listagem = Create<TF_Listagem5>(nullptr);
  listagem->CriaRelatorio(l->DBGrid1);
  listagem->SetTitulo("Listagem Clientes");
  EXPECT_TRUE(listagem->QuickRep.Relatorio.Paisagem);
  EXPECT_EQ(listagem->QuickRep.ColunasImpressas(),
            (std::vector<std::string>{"NOME", "CIDADE", "CODIGO", "CODIGO"}));
  const print::TReportDocument doc = listagem->Prepara();
  ASSERT_EQ(doc.Pages.size(), 1u);
  EXPECT_DOUBLE_EQ(doc.Pages[0].Width, 297);
  const std::string pdf =
      (std::filesystem::temp_directory_path() / ("listagem-" + std::to_string(::getpid()) + ".pdf"))
          .string();
  print::SalvaPdf(doc, pdf);
  const std::string texto = CommandOutput("pdftotext -layout '" + pdf + "' -");
  std::filesystem::remove(pdf);
  for (const char* esperado : {"Listagem Clientes", "Bruna", "Chapecó", "Ari", "Lages", "Celso",
                               "Joaçaba", "Código de cadastro", "Cód."})
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
  listagem->Free();
  l->Free();
}

TEST_F(ListagemGradeTest, AlignmentFollowsTheGridKind) {
  auto* l = Create<TF_Clientes5>(nullptr);
  l->DBGrid1->AddColumn("CODIGO", "Código", 60);
  l->DBGrid1->AddColumn("NOME", "Nome", 200);
  l->DBGrid1->ColumnsChanged();
  auto* view = new TcxGridDBTableView(l);
  view->SetDataSource(l->DS_MainTable);
  TcxGridDBColumn* nome = view->CreateColumn();
  nome->FieldName = "NOME";
  TcxGridDBColumn* cidade = view->CreateColumn();
  cidade->FieldName = "CIDADE";
  cidade->SetVisible(false);  // a table view's listing takes hidden columns too
  l->Show();
  auto alinhamento = [](TF_Relatorio_Default& r, const std::string& campo) {
    for (const auto& e : r.QuickRep.Relatorio.Detail.Elements)
      if (e.Field == campo) return e.Alinhamento;
    ADD_FAILURE() << campo << " not printed";
    return print::TAlinhamento::Centro;
  };
  auto* daGrade = Create<TF_Listagem5>(nullptr);
  daGrade->CriaRelatorio(l->DBGrid1);
  EXPECT_EQ(alinhamento(*daGrade, "CODIGO"), print::TAlinhamento::Direita);
  EXPECT_EQ(alinhamento(*daGrade, "NOME"), print::TAlinhamento::Esquerda);
  auto* daVisao = Create<TF_Listagem5>(nullptr);
  daVisao->CriaRelatorio(view);
  EXPECT_EQ(alinhamento(*daVisao, "NOME"), print::TAlinhamento::Direita);
  EXPECT_EQ(daVisao->QuickRep.ColunasImpressas(), (std::vector<std::string>{"NOME", "CIDADE"}));
  // The second generation follows the grid's own alignments.
  l->DBGrid1->Columns(1)->Alignment = taCenter;
  auto* geracao2 = Create<TF_Listagem>(nullptr);
  geracao2->CriaRelatorio(l->DBGrid1);
  EXPECT_EQ(alinhamento(*geracao2, "NOME"), print::TAlinhamento::Centro);
  EXPECT_EQ(alinhamento(*geracao2, "CODIGO"), print::TAlinhamento::Esquerda);
  // A grid without a dataset leaves the listing empty.
  auto* semDados = Create<TF_Listagem>(nullptr);
  auto* grade = new TDBGrid(l);
  semDados->CriaRelatorio(grade);
  EXPECT_TRUE(semDados->QuickRep.ColunasImpressas().empty());
  EXPECT_EQ(semDados->QuickRep.Relatorio.Pipeline, nullptr);
  for (TF_Relatorio_Default* r :
       std::initializer_list<TF_Relatorio_Default*>{daGrade, daVisao, geracao2, semDados})
    r->Free();
  l->Free();
}

TEST_F(ListagemGradeTest, TheCompanyLogoHeadsThePageWhenThereIsOne) {
  auto imagem = [](const print::TReportDocument& doc) -> std::string {
    for (const auto& item : doc.Pages.at(0).Items)
      if (item.Kind == print::TReportItem::TKind::Image) return item.ImageFile;
    return "";
  };
  auto* l = Create<TF_Clientes5>(nullptr);
  l->Show();
  auto* sem = Create<TF_Listagem5>(nullptr);
  sem->CriaRelatorio(l->DBGrid1);
  EXPECT_EQ(imagem(sem->Prepara()), "");
  // A 2 x 2 red bitmap as the company's logo.
  rtl::Bytes bmp = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                    2,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 16, 0,
                    0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
  for (int linha = 0; linha < 2; ++linha) bmp.insert(bmp.end(), {0, 0, 255, 0, 0, 255, 0, 0});
  Exec("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) VALUES (1, 'X', :L)",
       {{"L", bmp}});
  auto* com = Create<TF_Listagem5>(nullptr);
  com->CriaRelatorio(l->DBGrid1);
  const std::string arquivo = imagem(com->Prepara());
  ASSERT_FALSE(arquivo.empty());
  EXPECT_TRUE(std::filesystem::exists(arquivo));
  com->Free();
  EXPECT_FALSE(std::filesystem::exists(arquivo));  // the picture goes with the report
  sem->Free();
  l->Free();
}

}  // namespace
