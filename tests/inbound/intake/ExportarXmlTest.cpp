// "Exportar XML" opened from the list's "Importação XML" tab on the demo's booked notes of
// March and April: a folder per month under the company's CNPJ, a second run that writes
// nothing and says so, "<Todas>" refused for want of a base folder.
#include <filesystem>
#include <fstream>

#include "inbound/intake/U_Nota_Entrada_ExportarXml.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class ExportarXmlTest : public NotasEntradaTest {
 protected:
  ExportarXmlTest() {
    base = std::filesystem::temp_directory_path() /
           ("xml-entrada-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(base);
    Exec("UPDATE ZELTA_FIS.PARAMETRO_LIVROS SET CAMINHO_BASE = :B WHERE CODIGO_EMPRESA = 1",
         {{"B", base.string()}});
    ano = hostdb::AnoNotasEscrituradasDemo(Hoje());
  }
  ~ExportarXmlTest() override { std::filesystem::remove_all(base); }

  // The dialog as the tab's button opens it; `f` works it.
  void NoExportar(const std::function<void(TF_Nota_Entrada_ExportarXml&)>& f) {
    dialogos.Modal("F_Nota_Entrada_ExportarXml", [&](vcl::TForm& form) {
      auto& x = dynamic_cast<TF_Nota_Entrada_ExportarXml&>(form);
      f(x);
      x.SetModalResult(vcl::mrCancel);
    });
    lista->pgPrincipal->UserSelectTab(lista->tsImportacaoXML);
    vcl::UserClick(lista->btnExportarXML);
  }
  // The entry period of March and April of the booked notes, as the clerk picks it.
  void Periodo(TF_Nota_Entrada_ExportarXml& x) {
    vcl::UserTypeDate(x.DataInicialEd, rtl::EncodeDate(ano, 3, 1));
    vcl::UserTypeDate(x.DataFinalEd, rtl::EncodeDate(ano, 4, 30));
  }
  std::vector<std::string> Arquivos() {
    std::vector<std::string> r;
    if (!std::filesystem::exists(base)) return r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(base))
      if (e.is_regular_file()) r.push_back(std::filesystem::relative(e.path(), base).string());
    std::sort(r.begin(), r.end());
    return r;
  }

  std::filesystem::path base;
  int ano = 0;
};

}  // namespace

TEST_F(ExportarXmlTest, MarchAndAprilGoToTwoFoldersAndASecondRunWritesNothing) {
  const std::string cnpj = Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  Abre();
  EXPECT_EQ(lista->btnExportarXML->Hint(), "Exportar XML em pasta local");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    NoExportar([&](TF_Nota_Entrada_ExportarXml& x) {
      EXPECT_EQ(x.Caption(), "Exportar XML");
      EXPECT_EQ(x.lbCaminho->Caption(), base.string());
      Periodo(x);
      ASSERT_EQ(x.Q_Nota_Entrada->RecordCount(), 4);
      if (vez == 0) testsupport::Screenshot(x, "nota_entrada_exportar_xml");
      vcl::UserClick(x.btnSelecionarTodos);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                      "Deseja exportar o arquivo XML das Notas selecionadas?");
      dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk,
                      vez == 0 ? "Arquivos exportados com sucesso no caminho \"" + base.string() +
                                     "\"! 4 arquivo(s) gravado(s)."
                               : "Nenhum arquivo foi gravado no caminho \"" + base.string() +
                                     "\": os arquivos das notas selecionadas já existiam.");
      vcl::UserClick(x.B_Grava);
      EXPECT_EQ(x.Gravados, vez == 0 ? 4 : 0);
      EXPECT_EQ(x.Existentes, vez == 0 ? 0 : 4);
      // The checks are cleared after the export.
      x.Q_Nota_Entrada->First();
      EXPECT_EQ(x.Q_Nota_Entrada->FieldByName("CHECK")->AsInteger(), 0);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
  }
  std::vector<std::string> pastas;
  for (const std::string& a : Arquivos()) pastas.push_back(a.substr(0, a.find("/NF")));
  const std::string mes3 = cnpj + "/" + std::to_string(ano) + "-03";
  const std::string mes4 = cnpj + "/" + std::to_string(ano) + "-04";
  EXPECT_EQ(pastas, (std::vector<std::string>{mes3, mes3, mes4, mes4}));
  // Each file is the note's stored XML.
  const std::string chave =
      Texto("SELECT CHAVE_ACESSO_NFE FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N",
            {{"N", hostdb::kPrimeiraNotaEscrituradaDemo}});
  std::ifstream f(base / mes3 / ("NF" + chave + ".xml"), std::ios::binary);
  const std::string gravado((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(gravado,
            Texto("SELECT ARQUIVO_XML FROM ZELTA_FIS.MDE_XMLNFE WHERE CHAVE = :C", {{"C", chave}}));
}

TEST_F(ExportarXmlTest, NothingCheckedOrAllCompaniesStopBeforeWriting) {
  Abre();
  NoExportar([&](TF_Nota_Entrada_ExportarXml& x) {
    Periodo(x);
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk, "Não há notas fiscais selecionadas.");
    vcl::UserClick(x.B_Grava);
    // "<Todas>" has no base folder of its own.
    for (int i = 0; i < x.Combo_Empresa->ItemCount(); ++i) {
      x.Combo_Empresa->UserPick(i);
      if (x.Combo_Empresa->KeyValue().AsInteger() == 0) break;
    }
    ASSERT_EQ(x.Combo_Empresa->KeyValue().AsInteger(), 0);
    EXPECT_EQ(x.lbCaminho->Caption(), "");
    ASSERT_GE(x.Q_Nota_Entrada->RecordCount(), 4);
    x.viewNotas->UserToggleCheck(0, 0);
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk,
                    "É necessário configurar o Caminho Base na aba \"Importação XML\" dos "
                    "Parâmetros Fiscais.");
    vcl::UserClick(x.B_Grava);
    EXPECT_EQ(dialogos.Pending(), 0);
  });
  EXPECT_TRUE(Arquivos().empty());
}
