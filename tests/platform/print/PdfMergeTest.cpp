#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/print/PdfMerge.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"

#include "tests/platform/print/CommandOutput.h"

using namespace print;

namespace {

TReportDocument Pages(std::initializer_list<const char*> texts) {
  TReportDocument doc;
  for (const char* text : texts) {
    TReportPage page;
    TReportItem item;
    item.X = 20;
    item.Y = 20;
    item.W = 100;
    item.H = 8;
    item.Text = text;
    page.Items.push_back(item);
    doc.Pages.push_back(page);
  }
  return doc;
}

TEST(PdfMergeTest, PagesFollowTheOrderOfTheFiles) {
  const auto dir = std::filesystem::temp_directory_path() / ("merge-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string a = (dir / "a.pdf").string(), b = (dir / "b.pdf").string();
  SalvaPdf(Pages({"BOLETO UM"}), a);
  SalvaPdf(Pages({"BOLETO DOIS", "BOLETO TRES"}), b);

  const std::string joined = (dir / "todos.pdf").string();
  JuntaPdf({b, a}, joined);
  EXPECT_NE(std::string::npos,
            CommandOutput("pdfinfo '" + joined + "'").find("Pages:           3"));
  const std::string text = CommandOutput("pdftotext '" + joined + "' -");
  const auto dois = text.find("BOLETO DOIS"), tres = text.find("BOLETO TRES"),
             um = text.find("BOLETO UM");
  EXPECT_TRUE(dois < tres && tres < um && um != std::string::npos) << text;

  // The target may be one of the sources.
  JuntaPdf({a, a}, a);
  EXPECT_NE(std::string::npos, CommandOutput("pdfinfo '" + a + "'").find("Pages:           2"));

  EXPECT_THROW(JuntaPdf({a, (dir / "missing.pdf").string()}, joined), rtl::Exception);
  EXPECT_THROW(JuntaPdf({}, joined), rtl::Exception);
  std::filesystem::remove_all(dir);
}

}  // namespace
