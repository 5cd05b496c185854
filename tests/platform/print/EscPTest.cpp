#include "platform/print/EscP.h"

#include <gtest/gtest.h>

using namespace print;

namespace {

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

}  // namespace

// What moves the paper: the form length the printer is given, the line feeds
// and the form feed of each page.
TEST(EscPTest, PagesMoveThePaperByTheirLength) {
  const std::string esc(1, '\x1B');
  struct Case {
    const char* name;
    int linhas;
    int linhaSublinhada;     // a line of underlined blanks, the page's last printed line
    std::string formLength;  // "" when none is sent
    int lineFeeds;
    int formFeeds;
  } cases[] = {
      {"short", 66, 3, esc + "C" + std::string(1, '\x42'), 3, 1},
      {"blank last line", 20, 12, esc + "C" + std::string(1, '\x14'), 12, 1},
      {"longest form", 127, 5, esc + "C" + std::string(1, '\x7F'), 5, 1},
      {"longer than a form", 130, 5, "", 130, 0},
      {"much longer", 400, 399, "", 400, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTextPage page(c.linhas, 20, Seis, S10cpp);
    page.Escrever(1, 1, Caracteres("Titulo", false), 0);
    page.Escrever(c.linhaSublinhada, 5, Caracteres("     ", false), sublinhado);
    std::string job = EscPJob({page});
    EXPECT_EQ(Count(job, esc + "C"), c.formLength.empty() ? 0 : 1) << EscPVisivel(job);
    if (!c.formLength.empty()) {
      EXPECT_NE(job.find(c.formLength), std::string::npos) << EscPVisivel(job);
    }
    EXPECT_EQ(Count(job, "\r\n"), c.lineFeeds) << EscPVisivel(job);
    EXPECT_EQ(Count(job, "\f"), c.formFeeds);
    // The underlined blanks are printed, underline on and off around them.
    EXPECT_NE(
        job.find(esc + "-" + std::string(1, '\x01') + "     " + esc + "-" + std::string(1, '\0')),
        std::string::npos)
        << EscPVisivel(job);
  }
}
