#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/vcl/Forms.h"
#include "platform/vcl/cxGrid.h"
#include "platform/vcl/cxLocalizer.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

namespace fs = std::filesystem;

class CxLocalizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("cxloc-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Write(const std::string& bytes) {
    fs::path p = dir / "traducaodevexpress.ini";
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  fs::path dir;
};

// Two languages; the second (index 1) is Portuguese. "á" is spelled by each case.
std::string Ini(const std::string& aAcute) {
  return "; grid texts\r\n"
         "[1033]\r\n"
         "scxGridNoDataInfoText=\"<Nothing here>\"\r\n"
         "[1046]\r\n"
         "scxGridNoDataInfoText=\"<Sem dados para exibir>\"\r\n"
         "cxSEditValidateErrorText = Valor inv" +
         aAcute + "lido\r\n";
}

TEST_F(CxLocalizerTest, SecondLanguageOfTheFileInAnyEncoding) {
  std::string utf16 = "\xFF\xFE";
  for (char c : Ini("\xE1")) {  // every character of the text is below 256
    utf16.push_back(c);
    utf16.push_back('\0');
  }
  struct Case {
    const char* encoding;
    std::string bytes;
  };
  for (const Case& c :
       {Case{"UTF-8", Ini("\xC3\xA1")}, Case{"UTF-8 with BOM", "\xEF\xBB\xBF" + Ini("\xC3\xA1")},
        Case{"Windows-1252", Ini("\xE1")}, Case{"UTF-16", utf16}}) {
    SCOPED_TRACE(c.encoding);
    TcxLocalizer localizer;
    localizer.LoadFromFile(Write(c.bytes));
    ASSERT_EQ(localizer.LanguageCount(), 2);
    EXPECT_EQ(localizer.LanguageName(1), "1046");
    localizer.SetLanguageIndex(1);
    localizer.SetActive(true);
    EXPECT_EQ(NoDataText(), "<Sem dados para exibir>");
    EXPECT_EQ(cxGetResourceString("cxSEditValidateErrorText"), "Valor inválido");
    EXPECT_EQ(cxGetResourceString("scxGridGroupByBoxCaption"),
              "Drag a column header here to group by that column")
        << "texts the file lacks stay built in";
  }
  EXPECT_EQ(NoDataText(), "<No data to display>") << "a destroyed localizer is no longer active";
}

TEST_F(CxLocalizerTest, GridShowsTheActiveTexts) {
  TcxLocalizer localizer;
  localizer.LoadFromFile(Write(Ini("\xC3\xA1")));
  localizer.SetLanguageIndex(1);
  TForm* form = Create<TForm>(nullptr);
  data::TMemoryTable table;
  table.FieldDefs().Add("QTDE", data::ftFloat);
  table.CreateDataSet();
  table.Append();
  table.FieldByName("QTDE")->SetAsFloat(1);
  table.Post();
  data::TDataSource source(&table);
  auto* grid = new TcxGrid(form);
  grid->SetParent(form);
  auto* view = new TcxGridDBTableView(form);
  TcxGridDBColumn* qtde = view->CreateColumn();
  qtde->FieldName = "QTDE";
  qtde->OnValidate = [](TcxGridDBColumn*, rtl::Variant&, std::string&, bool& error) {
    error = true;  // refused without a text of its own
  };
  view->SetDataSource(&source);
  grid->SetActiveView(view);

  testsupport::ScriptedDialogs dialogs;
  dialogs.Expect(DialogKind::Exception, mrOk,
                 "Invalid input value. Use escape key to abandon changes.");
  EXPECT_FALSE(view->UserEditCell(0, 0, "2"));
  EXPECT_EQ(view->ErrorText(), "Invalid input value. Use escape key to abandon changes.");
  EXPECT_EQ(grid->NoDataText(), "<No data to display>");
  localizer.SetActive(true);
  dialogs.Expect(DialogKind::Exception, mrOk, "Valor inválido");
  EXPECT_FALSE(view->UserEditCell(0, 0, "2"));
  EXPECT_EQ(view->ErrorText(), "Valor inválido");
  EXPECT_EQ(grid->NoDataText(), "<Sem dados para exibir>");
  localizer.SetActive(false);
  EXPECT_EQ(grid->NoDataText(), "<No data to display>");
  form->Free();
}

TEST_F(CxLocalizerTest, LanguageIndexPastTheFileKeepsBuiltInTexts) {
  TcxLocalizer localizer;
  localizer.LoadFromFile(Write("[1046]\nscxGridNoDataInfoText=Nada\n"));
  localizer.SetLanguageIndex(1);
  localizer.SetActive(true);
  EXPECT_EQ(NoDataText(), "<No data to display>");
  localizer.SetLanguageIndex(0);
  EXPECT_EQ(NoDataText(), "Nada");
}

TEST_F(CxLocalizerTest, UnreadableFileRaisesTheFileError) {
  TcxLocalizer localizer;
  EXPECT_THROW(localizer.LoadFromFile((dir / "missing.ini").string()), EFOpenError);
  try {
    localizer.LoadFromFile(dir.string());
    ADD_FAILURE() << "a folder is not a file";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Não foi possível abrir o arquivo", 0), 0u) << e.what();
  }
}

}  // namespace
