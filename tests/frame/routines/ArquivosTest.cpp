// Files, folders, the workstation name, the scrambler and the grid export.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"
#include "platform/vcl/cxGrid.h"
#include "tests/frame/LibraryFixture.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/support/ScriptedResponder.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class Ambiente {
 public:
  Ambiente(const char* nome, const std::optional<std::string>& valor) : nome_(nome) {
    if (const char* v = std::getenv(nome)) anterior_ = v;
    if (valor)
      ::setenv(nome, valor->c_str(), 1);
    else
      ::unsetenv(nome);
  }
  ~Ambiente() {
    if (anterior_)
      ::setenv(nome_, anterior_->c_str(), 1);
    else
      ::unsetenv(nome_);
  }

 private:
  const char* nome_;
  std::optional<std::string> anterior_;
};

// A scratch folder of the test, removed afterwards.
class PastaTeste {
 public:
  PastaTeste() {
    caminho_ = fs::temp_directory_path() /
               ("arquivos-" + std::to_string(::getpid()) + "-" + std::to_string(++contador_));
    fs::create_directories(caminho_);
  }
  ~PastaTeste() {
    std::error_code ec;
    fs::remove_all(caminho_, ec);
  }
  std::string operator/(const std::string& nome) const { return (caminho_ / nome).string(); }
  const fs::path& Caminho() const { return caminho_; }

 private:
  fs::path caminho_;
  static inline int contador_ = 0;
};

void Escreve(const std::string& arquivo, const std::string& conteudo) {
  std::ofstream(arquivo) << conteudo;
}

std::string NomeComputador() {
  char nome[256] = {};
  ::gethostname(nome, sizeof nome - 1);
  std::string s(nome);
  s = s.substr(0, s.find('.')).substr(0, 15);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST(NomeEstacaoTest, ClientNameOnlyWhenItIsARealName) {
  struct Caso {
    std::optional<std::string> cliente;
    std::string esperado;  // empty: the computer's name
  };
  const std::vector<Caso> casos = {
      {"estacao-07", "ESTACAO-07"},
      {"caixa", "CAIXA"},
      {"Console", ""},
      {"MS Sans Serif", ""},
      {"abc", ""},
      {"  ab  ", ""},
      {"", ""},
      {"    ", ""},
      {std::nullopt, ""},
      {"PC?01", ""},
      {"pcÿ001", ""},
      {"balança", "BALANÇA"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.cliente.value_or("<unset>"));
    Ambiente cliente("ClientName", caso.cliente);
    EXPECT_EQ(NomeEstacao(), caso.esperado.empty() ? NomeComputador() : caso.esperado);
  }
}

TEST(NomeArquivoValidoTest, ForbiddenCharactersBecomeDashes) {
  struct Caso {
    const char* texto;
    const char* esperado;
  };
  for (const Caso& caso :
       {Caso{"Danfe 12:30?.pdf", "Danfe 12-30-.pdf"},
        Caso{"a\"b*c/d:e<f>g?h\\i|j", "a-b-c-d-e-f-g-h-i-j"},
        Caso{"../../etc/passwd", "..-..-etc-passwd"},
        Caso{"Relatório São João.xlsx", "Relatório São João.xlsx"}, Caso{"", ""}}) {
    EXPECT_EQ(NomeArquivoValido(caso.texto), caso.esperado);
  }
}

TEST(PastasTest, TemporaryAndSpecialFolders) {
  {
    Ambiente tmp("TMPDIR", "/var/tmp");
    EXPECT_EQ(DiretorioTemporario(), "/var/tmp/");
  }
  {
    Ambiente tmp("TMPDIR", "/var/tmp/");
    EXPECT_EQ(DiretorioTemporario(), "/var/tmp/");
  }
  Ambiente dados("XDG_DATA_DIRS", "/opt/dados:/usr/share");
  EXPECT_EQ(PastaDadosComum(), "/opt/dados");
  Ambiente home("HOME", "/home/clerk");
  Ambiente config("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(PastaEspecial(CSIDL_APPDATA), "/home/clerk/.config");
  EXPECT_EQ(PastaEspecial(CSIDL_PROFILE), "/home/clerk");
  EXPECT_EQ(PastaEspecial(CSIDL_SYSTEM), DiretorioSistema());
  EXPECT_EQ(PastaEspecial(0x7777), "");
  EXPECT_TRUE(fs::exists(DiretorioSistema()));
}

TEST(CaminhoModuloTest, IsTheFileThisCodeIsLinkedInto) {
  // The test program links the library statically, so the module is the program.
  EXPECT_EQ(CaminhoModulo(), fs::canonical("/proc/self/exe").string());
}

TEST(BibliotecaCarregavelTest, Cases) {
  PastaTeste pasta;
  Escreve(pasta / "falsa.so", "not a library");
  EXPECT_TRUE(BibliotecaCarregavel("libc.so.6"));
  EXPECT_FALSE(BibliotecaCarregavel(pasta / "falsa.so"));
  EXPECT_FALSE(BibliotecaCarregavel(pasta / "ausente.so"));
  EXPECT_FALSE(BibliotecaCarregavel(""));
}

class LancamentoTest : public LibraryTest {
 protected:
  LancamentoTest() {
    padrao = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      lancados.push_back(argv);
      return lancaOk;
    });
  }
  ~LancamentoTest() override { SetLancaPrograma(padrao); }
  TLancaPrograma padrao;
  std::vector<std::vector<std::string>> lancados;
  bool lancaOk = true;
  PastaTeste pasta;
};

TEST_F(LancamentoTest, OpenerAndPrinterGetThePathAsOneArgument) {
  const std::string arquivo = pasta / "-d nota; rm -rf x.pdf";
  Escreve(arquivo, "%PDF");
  EXPECT_TRUE(AbreArquivo(arquivo));
  EXPECT_TRUE(ImprimeArquivo(arquivo));
  const std::vector<std::vector<std::string>> esperado = {{"xdg-open", arquivo}, {"lp", arquivo}};
  EXPECT_EQ(lancados, esperado);
}

TEST_F(LancamentoTest, ARelativePathIsMadeAbsolute) {
  Escreve(pasta / "-p.txt", "x");
  const fs::path anterior = fs::current_path();
  fs::current_path(pasta.Caminho());
  EXPECT_TRUE(AbreArquivo("-p.txt"));
  fs::current_path(anterior);
  ASSERT_EQ(lancados.size(), 1u);
  EXPECT_EQ(lancados[0][1], pasta / "-p.txt");
}

TEST_F(LancamentoTest, MissingFilesAndFoldersAreNotHandedOver) {
  EXPECT_FALSE(AbreArquivo(pasta / "ausente.pdf"));
  EXPECT_FALSE(ImprimeArquivo(pasta / "ausente.pdf"));
  EXPECT_FALSE(AbreArquivo(pasta.Caminho().string()));
  EXPECT_FALSE(AbreArquivo(""));
  EXPECT_TRUE(lancados.empty());
}

TEST_F(LancamentoTest, AnOpenerThatCannotStartIsReportedAndLogged) {
  Escreve(pasta / "a.pdf", "%PDF");
  lancaOk = false;
  EXPECT_FALSE(ImprimeArquivo(pasta / "a.pdf"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("lp"), std::string::npos);
}

TEST_F(LancamentoTest, TheDefaultLauncherStartsProgramsWithoutAShell) {
  const std::string alvo = pasta / "a; touch injetado";
  EXPECT_TRUE(padrao({"touch", alvo}));
  EXPECT_FALSE(padrao({"programa-que-nao-existe-em-lugar-algum"}));
  EXPECT_FALSE(padrao({}));
  for (int i = 0; i < 200 && !fs::exists(alvo); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(alvo));
  EXPECT_FALSE(fs::exists(pasta / "injetado"));
  EXPECT_FALSE(fs::exists("injetado"));
}

TEST(UnePDFTest, JoinsIntoTheTemporaryFolder) {
  PastaTeste pasta;
  Ambiente tmp("TMPDIR", pasta.Caminho().string());
  auto pagina = [](const char* texto) {
    print::TReportDocument doc;
    print::TReportPage page;
    print::TReportItem item;
    item.X = 20;
    item.Y = 20;
    item.W = 100;
    item.H = 8;
    item.Text = texto;
    page.Items.push_back(item);
    doc.Pages.push_back(page);
    return doc;
  };
  print::SalvaPdf(pagina("PRIMEIRA"), pasta / "a.pdf");
  print::SalvaPdf(pagina("SEGUNDA"), pasta / "b.pdf");
  // PDFs written before any window must not keep windows from being made.
  vcl::Create<vcl::TForm>(nullptr)->Free();

  const std::string unido = UnePDF({pasta / "b.pdf", pasta / "a.pdf"}, "Danfe 17/12/2026.pdf");
  EXPECT_EQ(unido, pasta / "Danfe 17-12-2026.pdf");
  const std::string texto = CommandOutput("pdftotext '" + unido + "' -");
  EXPECT_LT(texto.find("SEGUNDA"), texto.find("PRIMEIRA"));
  EXPECT_NE(texto.find("PRIMEIRA"), std::string::npos);

  EXPECT_THROW(UnePDF({pasta / "a.pdf", pasta / "ausente.pdf"}, "x.pdf"), rtl::Exception);
}

// ------------------------------------------------------------- scrambler

TEST(EmbaralhaTextoTest, RoundTripWithTheSameKey) {
  const std::string longo(120, 'z');  // longer than the key: the position wraps
  struct Caso {
    std::string texto, chave;
  };
  // Code 255 is left out: the stored format's mod-255 sum cannot always tell it
  // from 0, depending on the random seed.
  for (const Caso& caso :
       {Caso{"a", ""}, Caso{"Senha@123", ""}, Caso{"Senha@123", "boleto"}, Caso{"ação é ç", "x"},
        Caso{longo, ""}, Caso{longo, "k"}, Caso{"00:1B:44:11:3A:B7", ""}}) {
    SCOPED_TRACE(caso.texto + " / " + caso.chave);
    const std::string e = EmbaralhaTexto("E", caso.texto, caso.chave);
    EXPECT_EQ(e.size(), 2 + 2 * rtl::Utf8ToUtf16(caso.texto).size());
    EXPECT_EQ(e.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(EmbaralhaTexto("D", e, caso.chave), caso.texto);
  }
}

TEST(EmbaralhaTextoTest, KnownVectorOfTheModuleKey) {
  // Seed 0x10, "A": ((16 + 65) mod 255) xor 'Q' (first key character) = 0.
  EXPECT_EQ(EmbaralhaTexto("D", "1000", ""), "A");
  EXPECT_EQ(EmbaralhaTexto("D", "1000", "Q"), "A");
  EXPECT_EQ(ChaveEmbaralhamento().size(), 47u);
}

TEST(EmbaralhaTextoTest, TheSeedIsRandom) {
  std::set<std::string> vistos;
  for (int i = 0; i < 20; ++i) vistos.insert(EmbaralhaTexto("E", "mesmo texto", ""));
  EXPECT_GT(vistos.size(), 1u);
}

TEST(EmbaralhaTextoTest, OtherModesGiveNothing) {
  for (const char* modo : {"e", "d", "X", "", "EE"}) {
    SCOPED_TRACE(modo);
    EXPECT_EQ(EmbaralhaTexto(modo, "texto", ""), "");
    EXPECT_EQ(EmbaralhaTexto(modo, "41", ""), "");
  }
}

TEST(EmbaralhaTextoTest, BadScrambledTextsRaise) {
  EXPECT_THROW(EmbaralhaTexto("D", "ZZ00", ""), rtl::EConvertError);
  EXPECT_THROW(EmbaralhaTexto("D", "10G0", ""), rtl::EConvertError);
  // Only the seed: the pair at the third character is empty.
  EXPECT_THROW(EmbaralhaTexto("D", EmbaralhaTexto("E", "", ""), ""), rtl::EConvertError);
  EXPECT_THROW(EmbaralhaTexto("D", "", ""), rtl::EConvertError);
}

TEST(EmbaralhaTextoTest, TheModuleKeyComesFromItsSetting) {
  const std::string padrao = ChaveEmbaralhamento();
  const std::string e = EmbaralhaTexto("E", "impressao digital", "");
  {
    Ambiente chave("ZELTA_CHAVE_EMBARALHAMENTO", "outra chave do ambiente");
    EXPECT_EQ(ChaveEmbaralhamento(), "outra chave do ambiente");
    EXPECT_NE(EmbaralhaTexto("D", e, ""), "impressao digital");
  }
  SetChaveEmbaralhamento("chave da instalacao");
  EXPECT_EQ(ChaveEmbaralhamento(), "chave da instalacao");
  const std::string outra = EmbaralhaTexto("E", "impressao digital", "");
  EXPECT_EQ(EmbaralhaTexto("D", outra, ""), "impressao digital");
  SetChaveEmbaralhamento("");
  EXPECT_EQ(ChaveEmbaralhamento(), padrao);
  EXPECT_EQ(EmbaralhaTexto("D", e, ""), "impressao digital");
}

// ------------------------------------------------------------- grid export

class ExportaGridTest : public LibraryTest {
 protected:
  ExportaGridTest() {
    tabela.FieldDefs().Add("CLIENTE", data::ftString, 40);
    tabela.FieldDefs().Add("VALOR", data::ftFloat);
    tabela.FieldDefs().Add("EMISSAO", data::ftDateTime);
    tabela.FieldDefs().Add("OCULTA", data::ftString, 10);
    tabela.CreateDataSet();
    struct Linha {
      const char* cliente;
      double valor;
      double emissao;
    };
    for (const Linha& l :
         {Linha{"AÇOUGUE SÃO JOÃO", 1234.5, 46000}, Linha{"MERCADO B", 10, 46001.5},
          Linha{"AÇOUGUE SÃO JOÃO", 99.25, 46002}}) {
      tabela.Append();
      tabela.FieldByName("CLIENTE")->SetAsString(l.cliente);
      tabela.FieldByName("VALOR")->SetAsFloat(l.valor);
      tabela.FieldByName("EMISSAO")->SetAsDateTime(rtl::TDateTime(l.emissao));
      tabela.FieldByName("OCULTA")->SetAsString("segredo");
      tabela.Post();
    }
    tabela.FieldByName("VALOR")->SetDisplayFormat("#,##0.00");
    fonte.SetDataSet(&tabela);
    form = vcl::Create<vcl::TForm>(nullptr);
    grid = new vcl::TcxGrid(form);
    grid->SetName("cxGrid1");
    grid->SetParent(form);
    view = new vcl::TcxGridDBTableView(form);
    view->SetDataSource(&fonte);
    for (const char* campo : {"CLIENTE", "VALOR", "EMISSAO", "OCULTA"}) {
      vcl::TcxGridDBColumn* c = view->CreateColumn();
      c->FieldName = campo;
    }
    view->Columns(0)->Caption = "Cliente";
    view->Columns(3)->SetVisible(false);
    grid->SetActiveView(view);
  }
  ~ExportaGridTest() override { form->Free(); }

  std::string Membro(const std::string& xlsx, const std::string& membro) {
    return CommandOutput("unzip -p '" + xlsx + "' " + membro);
  }

  data::TMemoryTable tabela;
  data::TDataSource fonte;
  vcl::TForm* form = nullptr;
  vcl::TcxGrid* grid = nullptr;
  vcl::TcxGridDBTableView* view = nullptr;
  PastaTeste pasta;
  testsupport::ScriptedDialogs dialogs;
};

TEST_F(ExportaGridTest, WritesVisibleColumnsAndEveryRowWithGroupsExpanded) {
  view->Columns(0)->SetGroupIndex(0);  // grouped and collapsed
  ASSERT_TRUE(view->VisibleRecords().empty());
  const std::string arquivo = pasta / "notas.XLSX";
  dialogs.AnswerText(arquivo);

  ExportaGridExcel(grid);
  ASSERT_TRUE(fs::exists(arquivo));
  const std::string folha = Membro(arquivo, "xl/worksheets/sheet1.xml");
  const std::string textos = Membro(arquivo, "xl/sharedStrings.xml");
  EXPECT_NE(textos.find("AÇOUGUE SÃO JOÃO"), std::string::npos);
  EXPECT_NE(textos.find("Cliente"), std::string::npos);
  EXPECT_EQ(textos.find("segredo"), std::string::npos);
  EXPECT_NE(folha.find("<v>1234.5</v>"), std::string::npos);
  EXPECT_NE(folha.find("<v>99.25</v>"), std::string::npos);
  EXPECT_NE(folha.find("<v>10</v>"), std::string::npos);
  EXPECT_NE(folha.find("<v>46001.5</v>"), std::string::npos);
  EXPECT_NE(folha.find("r=\"C4\""), std::string::npos);
  EXPECT_EQ(folha.find("r=\"A5\""), std::string::npos);
  EXPECT_NE(Membro(arquivo, "xl/workbook.xml").find("name=\"cxGrid1\""), std::string::npos);
  EXPECT_NE(Membro(arquivo, "xl/styles.xml").find("#,##0.00"), std::string::npos);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (TMensagem{tmInformacao, "", "Exportação do grid concluída."}));

  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].caption, "Exportar dados do grid");
}

// A name typed without extension takes the extension of the file type chosen in the dialog,
// as desktop programs do; the old workbook type is written as the new one beside it.
TEST_F(ExportaGridTest, ANameWithoutExtensionTakesTheChosenTypesExtension) {
  struct Caso {
    const char* nome;
    int tipo;  // the dialog's filter entry
    const char* gravado;
  } casos[] = {{"notas", 1, "notas.xlsx"}, {"resumo", 2, "resumo.xlsx"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    shown.clear();
    dialogs.AnswerFile(pasta / c.nome, c.tipo);
    ExportaGridExcel(grid);
    EXPECT_TRUE(fs::exists(pasta / c.gravado));
    EXPECT_FALSE(fs::exists(pasta / (std::string(c.nome) + ".Null")));
    EXPECT_NE(Membro(pasta / c.gravado, "xl/sharedStrings.xml").find("MERCADO B"),
              std::string::npos);
    EXPECT_EQ(shown, (std::vector<TMensagem>{{tmInformacao, "", "Exportação do grid concluída."}}));
  }
  EXPECT_EQ(dialogs.Shown().back().defaultExt, "Null");
}

TEST_F(ExportaGridTest, OtherExtensionsAreRefused) {
  for (const char* nome : {"notas.csv", "notas.xlsx.bak", "notas.Null"}) {
    SCOPED_TRACE(nome);
    dialogs.AnswerText(pasta / nome);
    EXPECT_THROW(ExportaGridExcel(grid), rtl::Exception);
  }
}

// The dialog's .xls choice says that an .xlsx workbook is what it writes.
TEST_F(ExportaGridTest, AnXlsNameGetsTheWorkbookBesideItAsXlsx) {
  dialogs.AnswerText(pasta / "notas.xls");
  ExportaGridExcel(grid);
  EXPECT_FALSE(fs::exists(pasta / "notas.xls"));
  EXPECT_TRUE(fs::exists(pasta / "notas.xlsx"));
  EXPECT_EQ(shown.size(), 1u);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].filter,
            "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls) - grava arquivo .xlsx|*.XLS");
}

TEST_F(ExportaGridTest, AnXlsNameAsksBeforeReplacingTheXlsxBesideIt) {
  const std::string existente = pasta / "notas.xlsx";
  Escreve(existente, "antigo");
  dialogs.AnswerText(pasta / "notas.xls");
  dialogs.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Arquivo já existe. Deseja substituí-lo?");
  ExportaGridExcel(grid);
  std::ifstream lido(existente);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lido), {}), "antigo");
  EXPECT_TRUE(shown.empty());
}

TEST_F(ExportaGridTest, CancelOrRefusingToReplaceWritesNothing) {
  dialogs.Expect(vcl::DialogKind::SaveFile, vcl::mrCancel);
  ExportaGridExcel(grid);

  const std::string existente = pasta / "antigo.xlsx";
  Escreve(existente, "antigo");
  dialogs.AnswerText(existente);
  dialogs.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Arquivo já existe. Deseja substituí-lo?");
  ExportaGridExcel(grid);
  std::ifstream lido(existente);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lido), {}), "antigo");
  EXPECT_TRUE(shown.empty());

  dialogs.AnswerText(existente);
  dialogs.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Arquivo já existe.");
  ExportaGridExcel(grid);
  EXPECT_NE(Membro(existente, "xl/sharedStrings.xml").find("MERCADO B"), std::string::npos);
}

TEST_F(ExportaGridTest, APlainDataGridExportsItsVisibleColumns) {
  auto* dbgrid = new vcl::TDBGrid(form);
  dbgrid->SetParent(form);
  dbgrid->SetDataSource(&fonte);
  dbgrid->AddColumn("CLIENTE", "Nome do cliente");
  dbgrid->AddColumn("VALOR");
  const std::string arquivo = pasta / "grid.xlsx";
  dialogs.AnswerText(arquivo);
  ExportaGridExcel(dbgrid);
  const std::string textos = Membro(arquivo, "xl/sharedStrings.xml");
  EXPECT_NE(textos.find("Nome do cliente"), std::string::npos);
  EXPECT_EQ(textos.find("segredo"), std::string::npos);
  EXPECT_NE(Membro(arquivo, "xl/worksheets/sheet1.xml").find("r=\"B4\""), std::string::npos);
}

}  // namespace
