#include <gtest/gtest.h>

#include "platform/print/EscP.h"
#include "platform/print/RDprint.h"

using namespace print;

// Text from some sources carries its accents as separate combining marks ("e" + U+0301):
// a mark takes no column of its own.
TEST(TextPrinterReviewTest, CombiningAccentsTakeNoColumn) {
  struct Case {
    bool transliterate;
    const char* line;
  };
  for (const Case& c : {Case{true, "      Jose|"}, Case{false, "      José|"}}) {
    TRDprint rd;
    rd.TransliteraAcentos = c.transliterate;
    rd.TamanhoQteColunas = 11;
    rd.Abrir();
    rd.ImpD(1, 10, "Jose\xCC\x81");
    rd.Imp(1, 11, "|");
    EXPECT_EQ(c.line, rd.Paginas()[0].TextoLinha(1)) << c.transliterate;
    if (!c.transliterate) {
      EXPECT_NE(std::string::npos, EscPJob(rd.Paginas()).find("Jos\xE9|"));
    }
  }
}
