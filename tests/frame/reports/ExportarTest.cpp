// The print base's exports: the export dialog, a query as a workbook and a report as PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/forms/C_Print_Form5.h"
#include "frame/reports/U_Listagem5.h"
#include "frame/reports/U_Preview.h"
#include "frame/reports/U_RelatorioExportar.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/vcl/Simulate.h"
#include "tests/frame/ClientesTeste.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/Screenshot.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

class ExportarTest : public JanelaTest {
 protected:
  ExportarTest() {
    pasta = fs::temp_directory_path() / ("exportar-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    Exec("ALTER TABLE ZELTA.TESTE_CLIENTE ADD LIMITE NUMBER(15,2)");
    Exec("UPDATE ZELTA.TESTE_CLIENTE SET LIMITE = CODIGO * 1000.5");
    lista = Create<TF_Clientes5>(nullptr);
    lista->MainTable->SetSQLText("SELECT CODIGO, NOME, CIDADE, LIMITE FROM ZELTA.TESTE_CLIENTE");
    lista->Show();
    listagem = Create<TF_Listagem5>(nullptr);
    listagem->CriaRelatorio(lista->DBGrid1);
    listagem->SetTitulo("Listagem Clientes");
    impressao = Create<TF_Print_Form5>(nullptr);
    anterior = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      abertos.push_back(argv.back());
      return lancaOk;
    });
  }
  ~ExportarTest() override {
    SetLancaPrograma(anterior);
    impressao->Free();
    listagem->Free();
    lista->Free();
    fs::remove_all(pasta);
    EXPECT_TRUE(erros.empty()) << erros.front();
  }
  std::string Arquivo(const std::string& nome) const { return (pasta / nome).string(); }
  static std::string Membro(const std::string& xlsx, const std::string& membro) {
    return CommandOutput("unzip -p '" + xlsx + "' " + membro);
  }

  fs::path pasta;
  TF_Clientes5* lista;
  TF_Listagem5* listagem;
  TF_Print_Form5* impressao;
  TLancaPrograma anterior;
  std::vector<std::string> abertos;
  bool lancaOk = true;
};

TEST_F(ExportarTest, TheDialogSavesAPdfUnderTheNameGivenPlusPdf) {
  dialogos.Modal("F_RelatorioExportar", [&](TForm& form) {
    auto& f = dynamic_cast<TF_RelatorioExportar&>(form);
    EXPECT_EQ(f.cxComboFormaExportar->Text(), "Excel");
    EXPECT_FALSE(f.b_detalhe->Visible());
    UserClick(f.B_Localiza);  // no path yet
    EXPECT_EQ(f.ActiveControl(), f.caminho);
    f.cxComboFormaExportar->UserSelect(1);
    UserClick(f.b_arquivo);  // the file dialog gives the path, as a workbook
    EXPECT_EQ(f.caminho->Text(), Arquivo("relatorio.xlsx"));
    UserReplaceText(f.caminho, Arquivo("relatorio"));
    UserClick(f.B_Localiza);
    UserReplaceText(f.caminho, Arquivo("outro.pdf"));
    UserClick(f.B_Localiza);
    testsupport::Screenshot(f, "F_RelatorioExportar");
    UserClick(f.B_Sair);
  });
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");
  dialogos.AnswerText(Arquivo("relatorio"));
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Relatório exportado com sucesso");
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Relatório exportado com sucesso");
  impressao->exportar_relatorio(lista->MainTable, &listagem->QuickRep.Relatorio, 0);
  EXPECT_TRUE(fs::exists(Arquivo("relatorio.pdf")));
  EXPECT_TRUE(fs::exists(Arquivo("outro.pdf.pdf")));
  const std::string texto = CommandOutput("pdftotext -layout '" + Arquivo("relatorio.pdf") + "' -");
  for (const char* esperado : {"Listagem Clientes", "Bruna", "Ari", "Celso", "Lages"})
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado;
  EXPECT_EQ(F_RelatorioExportar, nullptr);
  EXPECT_EQ(F_Print_Form5, nullptr);
}

TEST_F(ExportarTest, PdfAsksBeforeReplacingAFileTheWorkbookReplacesIt) {
  const std::string pdf = Arquivo("r.pdf");
  const std::string xlsx = Arquivo("r.xlsx");
  std::ofstream(pdf) << "antigo";
  std::ofstream(xlsx) << "antigo";
  dialogos.Expect(DialogKind::MessageDlg, mrNo, "O Arquivo informado já existe.");
  impressao->exportar_pdf(listagem->QuickRep.Relatorio, pdf);
  EXPECT_EQ(fs::file_size(pdf), 6u);
  dialogos.Expect(DialogKind::MessageBox, mrNo, "Exportação concluída!");
  impressao->exportar_excel2(*lista->MainTable, xlsx);
  EXPECT_GT(fs::file_size(xlsx), 6u);
  EXPECT_EQ(dialogos.Shown().back().caption, ".:: Processo Concluído ::.");
  EXPECT_TRUE(abertos.empty());
}

TEST_F(ExportarTest, TheWorkbookHoldsTitlesAndTypedValuesAndOpensOnRequest) {
  const std::string xlsx = Arquivo("clientes.xlsx");
  dialogos.Expect(DialogKind::MessageBox, mrYes, "Deseja visualizar a planilha?");
  impressao->exportar_excel2(*lista->MainTable, xlsx);
  EXPECT_EQ(abertos, (std::vector<std::string>{xlsx}));
  const std::string livro = Membro(xlsx, "xl/workbook.xml");
  EXPECT_NE(livro.find("name=\"Relatório\""), std::string::npos) << livro;
  EXPECT_NE(livro.find("name=\"Planilha2\""), std::string::npos);
  const std::string textos = Membro(xlsx, "xl/sharedStrings.xml");
  for (const char* esperado : {"CODIGO", "LIMITE", "Bruna", "Chapecó"})
    EXPECT_NE(textos.find(esperado), std::string::npos) << esperado;
  const std::string folha = Membro(xlsx, "xl/worksheets/sheet1.xml");
  EXPECT_NE(folha.find("<v>3001.5</v>"), std::string::npos) << folha;  // a number, not a text
  // Nothing on the desktop opens it: the clerk is told.
  lancaOk = false;
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Relatório exportado com sucesso");
  impressao->exportar_excel(*lista->MainTable, Arquivo("dois.xlsx"), 2);
  const std::string doisTextos = Membro(Arquivo("dois.xlsx"), "xl/sharedStrings.xml");
  EXPECT_NE(doisTextos.find("NOME"), std::string::npos);
  EXPECT_EQ(doisTextos.find("CIDADE"), std::string::npos);  // only the first two fields
  dialogos.Expect(DialogKind::MessageBox, mrOk, "Não foi possível iniciar o Microsoft Excel");
  AbrePlanilhaEscritorio(Arquivo("dois.xlsx"));
  EXPECT_EQ(dialogos.Shown().back().caption, ".:: Advertência ::.");
}

TEST_F(ExportarTest, AWorkbookThatCannotBeWrittenIsReportedNotRaised) {
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Erro ao Gerar Arquivo!");
  impressao->exportar_excel2(*lista->MainTable, Arquivo("nao/existe/pasta.xlsx"));
  // Nothing made on the way, no office program started, the list still open.
  EXPECT_FALSE(fs::exists(pasta / "nao"));
  EXPECT_TRUE(abertos.empty());
  EXPECT_TRUE(lista->MainTable->Active());
}

TEST_F(ExportarTest, PreviewShowsTheReportInTheModulesPreview) {
  int paginas = 0;
  dialogos.Modal("F_Preview", [&](TForm& form) {
    paginas = dynamic_cast<TF_Preview&>(form).ppViewer1->PageCount();
    UserClick(dynamic_cast<TF_Preview&>(form).B_Sair);
  });
  impressao->Preview(impressao, listagem->QuickRep.Relatorio);
  EXPECT_EQ(paginas, 1);
  EXPECT_EQ(F_Preview, nullptr);
}

}  // namespace
