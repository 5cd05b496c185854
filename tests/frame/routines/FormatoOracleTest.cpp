// The layout formatter against results Oracle's TO_CHAR and RPAD give (the published
// number-model examples among them), and masks laid into display edit masks.
#include <gtest/gtest.h>

#include "frame/routines/FormatoOracle.h"
#include "platform/rtl/MaskUtils.h"

namespace {

TEST(FormatoOracleTest, NumbersFollowTheOracleNumberModelOfTheMask) {
  struct Caso {
    const char* mascara;
    double valor;
    const char* esperado;
  };
  for (Caso c : {
           // Oracle's own examples of number models.
           Caso{"FM999.009", 123.456, "123.456"},
           Caso{"FM999.009", 123.45, "123.45"},
           Caso{"FM999.009", 123.0, "123.00"},
           Caso{"999.999", 123.456, "123.456"},
           Caso{"9999", 0, "0"},
           Caso{"9999", 1, "1"},
           Caso{"099999", 1234, "001234"},
           Caso{"9999.99", 1234.567, "1234.57"},
           // Half away from zero on the decimal value.
           Caso{"0.00", 2.675, "2.68"},
           // A mask with "," writes its decimals with ",".
           Caso{"9999,99", 12.5, "12,5"},
           Caso{"0000,00", 12.5, "0012,50"},
           Caso{"000000", 42, "000042"},
           // Too many digits: Oracle's "#" run, cut to the mask's length.
           Caso{"999", 12345, "###"},
       }) {
    SCOPED_TRACE(std::string(c.mascara) + " " + std::to_string(c.valor));
    EXPECT_EQ(FormataNumero(c.mascara, c.valor), c.esperado);
  }
  EXPECT_ANY_THROW(FormataNumero("XXXX", 1));
}

TEST(FormatoOracleTest, TimesAreRewrittenWithTheMaskAsADateModel) {
  struct Caso {
    const char* texto;
    const char* mascara;
    const char* esperado;
  };
  for (Caso c : {Caso{"16/03/2026 14:05:09", "HH24:MI", "14:05"},
                 Caso{"16/03/2026 14:05:09", "HH24MISS", "140509"},
                 Caso{"16/03/2026 14:05:09", "HH24,MI", "14.05"},
                 Caso{"16/03/2026", "HH24:MI:SS", "00:00:00"},
                 Caso{"16/03/2026 07:30:00", "DD/MM/YYYY HH24:MI", "16/03/2026 07:30"}}) {
    SCOPED_TRACE(c.mascara);
    EXPECT_EQ(FormataHora(c.texto, c.mascara), c.esperado);
  }
  EXPECT_ANY_THROW(FormataHora("amanhã", "HH24:MI"));
}

TEST(FormatoOracleTest, TextsArePaddedOrCutToTheMasksLengthInCharacters) {
  EXPECT_EQ(CompletaTexto("ABC", "XXXXXXXXXX"), "ABC       ");
  EXPECT_EQ(CompletaTexto("ABCDEF", "XXX"), "ABC");
  EXPECT_EQ(CompletaTexto("", "XXX"), "   ");
  EXPECT_EQ(CompletaTexto("Ação", "XXXXX"), "Ação ");
  EXPECT_EQ(CompletaTexto("Açougue", "XXX"), "Aço");
}

TEST(FormatoOracleTest, ValuesAreLaidIntoDisplayEditMasks) {
  EXPECT_EQ(rtl::FormatMaskText("99.999-999;0;_", "95900000"), "95.900-000");
  EXPECT_EQ(rtl::FormatMaskText("(99) 9999-9999", "5137120000"), "(51) 3712-0000");
  EXPECT_EQ(rtl::FormatMaskText("999", "1"), "1  ");
  EXPECT_EQ(rtl::FormatMaskText(">LL-9999", "iab1234"), "IA-B123");
  EXPECT_EQ(rtl::FormatMaskText("\\99-99", "123"), "91-23");
}

}  // namespace
