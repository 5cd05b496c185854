// The search for a secret left in clear, in any of its spellings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hostdb/standins/Sql.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/SegredosDemo.h"

namespace {

class SegredosEmClaroTest : public testsupport::HostDatabaseTest {};

// A secret is found in clear however it is spelled: in upper case, in hexadecimal, in Base64
// (alone, or inside a longer Base64 text at any of a group's places); a short one as a whole
// word only, so that it is not found by chance inside other values.
TEST_F(SegredosEmClaroTest, ASecretIsFoundInEverySpellingAndAShortOneAsAWord) {
  struct Caso {
    const char* segredo;
    std::string texto;
    bool achado;
  } casos[] = {
      {"segredo-longo-1", "x=segredo-longo-1;", true},
      {"segredo-longo-1", "SENHA: SEGREDO-LONGO-1", true},
      {"Segredo-Longo-1", "senha segredo-longo-1", true},
      {"segredo-longo-1", "7365677265646f2d6c6f6e676f2d31", true},
      {"segredo-longo-1", "7365677265646F2D6C6F6E676F2D31", true},
      {"segredo-longo-1", "c2VncmVkby1sb25nby0x", true},
      // "Authorization: Basic" of user:secret, and of a longer prefix: other places of a group.
      {"segredo-longo-1", "Basic dTpzZWdyZWRvLWxvbmdvLTE=", true},
      {"segredo-longo-1", "Basic dXM6c2VncmVkby1sb25nby0x", true},
      {"segredo-longo-1", "segredo-longo", false},
      {"c0rre", "senha=c0rre;", true},
      {"c0rre", "SENHA=C0RRE", true},
      {"c0rre", "YzBycmU=", true},
      {"c0rre", "6330727265", true},
      {"c0rre", "c0rreio@demo", false},
      {"1234", "CNPJ 12345678000190", false},
      {"1234", "pin 1234", true},
      // Too short to tell from the codes every table holds.
      {"RS", "RS", false},
  };
  // Each case's text a log line of its own, searched for every secret at once (no case's
  // secret is spelled in another's text); a database row each, the found ones apart from the
  // others: the search of the tables is no cheaper for fewer secrets.
  std::vector<std::string> segredos, linhas;
  for (const Caso& c : casos) {
    if (std::find(segredos.begin(), segredos.end(), c.segredo) == segredos.end())
      segredos.push_back(c.segredo);
    linhas.push_back(c.texto);
  }
  for (const bool achados : {true, false}) {
    SCOPED_TRACE(achados ? "found" : "not found");
    hostdb::Exec(db(), "DELETE FROM ZELTA.ZELTA_SESSION WHERE NAME = 'TESTE_SEGREDO'");
    for (const Caso& c : casos)
      // Those with the spelling as typed are left out: the other spellings alone are found.
      if (c.achado == achados && (!achados || c.texto.find(c.segredo) == std::string::npos))
        hostdb::Exec(db(),
                     "INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE)"
                     " VALUES ('TESTE_SEGREDO', :T, 1)",
                     {{"T", c.texto}});
    const auto r = testsupport::SegredosEmClaro(db(), segredos, {},
                                                achados ? linhas : std::vector<std::string>{});
    EXPECT_EQ(std::find(r.begin(), r.end(), "ZELTA.ZELTA_SESSION.C_VALUE") != r.end(), achados);
    if (!achados) continue;
    for (size_t i = 0; i < linhas.size(); ++i)
      EXPECT_EQ(std::find(r.begin(), r.end(), "log, linha " + std::to_string(i + 1)) != r.end(),
                casos[i].achado)
          << casos[i].segredo << " in " << casos[i].texto;
  }
}

}  // namespace
