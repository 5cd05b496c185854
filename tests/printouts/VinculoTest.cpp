// Every printout export of the billing module is found by the frame's
// binding, by its exact name.
#include <dlfcn.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> ExportacoesImpressao() {
  std::vector<std::string> nomes;
  FILE* p = ::popen("nm -D --defined-only '" FATMOD_MODULE "'", "r");
  if (!p) return nomes;
  char linha[4096];
  while (std::fgets(linha, sizeof linha, p)) {
    std::istringstream in(linha);
    std::string endereco, tipo, nome;
    if (in >> endereco >> tipo >> nome && nome.rfind("ex_", 0) == 0) nomes.push_back(nome);
  }
  ::pclose(p);
  return nomes;
}

TEST(Vinculo, EveryPrintoutExportBindsByItsExactName) {
  void* modulo = dlopen(TEST_VINCULO, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(modulo, nullptr) << dlerror();
  auto endereco =
      reinterpret_cast<void* (*)(const char*)>(dlsym(modulo, "teste_endereco_exportacao"));
  ASSERT_NE(endereco, nullptr);
  auto nomes = ExportacoesImpressao();
  // the twenty-three outbound forms, the service invoice, the five trade bills,
  // the five bank slips, the standalone-invoice forms, the two freight-bill forms and the
  // thirty certificates and transit permits, and the seventeen return-invoice forms
  EXPECT_EQ(nomes.size(), 110u);
  for (const std::string& nome : nomes) {
    EXPECT_EQ(endereco(nome.c_str()), dlsym(modulo, nome.c_str())) << nome;
    EXPECT_NE(endereco(nome.c_str()), nullptr) << nome;
  }
  EXPECT_NE(endereco("ex_ImpressaoNotaSaidaSablor "), nullptr);  // a trailing blank still binds
  EXPECT_EQ(endereco("ex_impressaonotasaidasablor"), nullptr);   // letter case counts
  dlclose(modulo);
}

}  // namespace
