#pragma once
// Where the tests find the published NF-e schema package; the tests that validate against it
// fail without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The published schema package, kept in shared/reference beside the source
// tree (or beside a folder above it, for a worktree or a clone elsewhere, and
// then in the workplace's own shared folder); ZELTA_NFE_ESQUEMAS names another place.
inline std::string PastaEsquemas() {
  if (const char* e = std::getenv("ZELTA_NFE_ESQUEMAS")) return e;
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  const std::filesystem::path pacote = "shared/reference/nfe-schemas/PL_009p_NT2024_003_v1.03";
  const std::filesystem::path fonte = std::filesystem::path(raiz).lexically_normal();
  for (std::filesystem::path d = fonte.parent_path(); !d.empty(); d = d.parent_path()) {
    if (std::filesystem::exists(d / pacote)) return (d / pacote).string();
    if (d == d.root_path()) break;
  }
  if (std::filesystem::exists("/work" / pacote)) return ("/work" / pacote).string();
  return (fonte.parent_path() / pacote).string();
}

// The tests that validate against the package fail without it.
inline ::testing::AssertionResult HaEsquemas() {
  const std::string pasta = PastaEsquemas();
  if (std::filesystem::exists(pasta + "/enviNFe_v4.00.xsd")) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "NF-e schema package missing: " << pasta;
}

