// The amounts in words the printed invoices carry, in Spanish and in English.
#include <gtest/gtest.h>

#include "hostdb/standins/Sql.h"
#include "tests/support/HostDatabase.h"

namespace {

TEST(ExtensoNotaImpressaTest, AmountsAreWrittenInSpanishAndEnglishWords) {
  testsupport::HostDatabase host;
  const struct {
    double valor;
    const char* espanhol;
    const char* ingles;
  } casos[] = {
      {0, "CERO CON 00/100", "ZERO AND 00/100"},
      {1.05, "UNO CON 05/100", "ONE AND 05/100"},
      {21, "VEINTIUNO CON 00/100", "TWENTY-ONE AND 00/100"},
      {100, "CIEN CON 00/100", "ONE HUNDRED AND 00/100"},
      {115.5, "CIENTO QUINCE CON 50/100", "ONE HUNDRED FIFTEEN AND 50/100"},
      {1000, "MIL CON 00/100", "ONE THOUSAND AND 00/100"},
      {21345.678, "VEINTIÚN MIL TRESCIENTOS CUARENTA Y CINCO CON 68/100",
       "TWENTY-ONE THOUSAND THREE HUNDRED FORTY-FIVE AND 68/100"},
      {1000000, "UN MILLÓN CON 00/100", "ONE MILLION AND 00/100"},
      {2501001, "DOS MILLONES QUINIENTOS UN MIL UNO CON 00/100",
       "TWO MILLION FIVE HUNDRED ONE THOUSAND ONE AND 00/100"},
      {-16.3, "DIECISÉIS CON 30/100", "SIXTEEN AND 30/100"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(hostdb::Scalar(host.Db(), "SELECT ZELTA.EXTENSO_ESPANHOL(:V, 1) FROM DUAL",
                             {{"V", c.valor}})
                  .AsString(),
              c.espanhol);
    EXPECT_EQ(
        hostdb::Scalar(host.Db(), "SELECT ZELTA.EXTENSO_INGLES(:V, 1) FROM DUAL", {{"V", c.valor}})
            .AsString(),
        c.ingles);
  }
}

}  // namespace
