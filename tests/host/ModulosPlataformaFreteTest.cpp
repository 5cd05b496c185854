// What each deliverable carries of the freight platform's cargo client: both register its
// types as they load; only the billing module has the proxy factory.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

// The module's symbol table, demangled; empty when nm cannot read it.
std::string Simbolos(const char* modulo) {
  std::string saida;
  FILE* p = popen((std::string("nm -C --defined-only '") + modulo + "' 2>/dev/null").c_str(), "r");
  if (!p) return saida;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) saida.append(buf, n);
  pclose(p);
  return saida;
}

TEST(ModulosPlataformaFrete, BothRegisterTheCargoTypesOnlyFatmodHasTheFactory) {
  const std::string fatmod = Simbolos(FATMOD_MODULE);
  const std::string rommod = Simbolos(ROMMOD_MODULE);
  if (fatmod.empty() || rommod.empty()) GTEST_SKIP() << "nm is not available";
  EXPECT_NE(fatmod.find("multicte::RegistraCargas()"), std::string::npos);
  EXPECT_NE(rommod.find("multicte::RegistraCargas()"), std::string::npos);
  EXPECT_NE(fatmod.find("multicte::NewCargasServiceProxy("), std::string::npos);
  EXPECT_EQ(rommod.find("multicte::NewCargasServiceProxy("), std::string::npos);
}

}  // namespace
