#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/print/Planilha.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include "tests/platform/print/CommandOutput.h"

using namespace print;

namespace {

std::string Member(const std::string& xlsx, const std::string& member) {
  return CommandOutput("unzip -p '" + xlsx + "' " + member);
}

TEST(PlanilhaTest, CellsKeepTheirTypes) {
  const auto path =
      std::filesystem::temp_directory_path() / ("export-" + std::to_string(::getpid()) + ".xlsx");
  ExportaPlanilha(path.string(), "Notas",
                  {{"Nota", 10, ""},
                   {"Cliente", 30, ""},
                   {"Valor", 14, "#,##0.00"},
                   {"Emissão", 12, ""},
                   {"Obs", 10, ""}},
                  {{rtl::Variant(123), rtl::Variant("AÇOUGUE SÃO JOÃO"), rtl::Variant(1234.5),
                    rtl::Variant(rtl::TDateTime(46000)), rtl::Variant()}});
  const std::string sheet = Member(path.string(), "xl/worksheets/sheet1.xml");
  const std::string strings = Member(path.string(), "xl/sharedStrings.xml");
  const std::string workbook = Member(path.string(), "xl/workbook.xml");
  std::filesystem::remove(path);
  EXPECT_NE(std::string::npos, workbook.find("name=\"Notas\""));
  EXPECT_NE(std::string::npos, strings.find("AÇOUGUE SÃO JOÃO"));
  EXPECT_NE(std::string::npos, strings.find("Emissão"));
  EXPECT_NE(std::string::npos, sheet.find("<c r=\"A2\""));
  EXPECT_NE(std::string::npos, sheet.find("<v>123</v>"));
  EXPECT_NE(std::string::npos, sheet.find("<v>1234.5</v>"));
  EXPECT_NE(std::string::npos, sheet.find("<v>46000</v>"));
  EXPECT_EQ(std::string::npos, sheet.find("r=\"E2\""));  // null leaves no cell
}

TEST(PlanilhaTest, UnwritablePathRaises) {
  EXPECT_THROW(ExportaPlanilha("/nonexistent/dir/x.xlsx", "A", {{"A", 12, ""}}, {}),
               rtl::Exception);
}

}  // namespace
