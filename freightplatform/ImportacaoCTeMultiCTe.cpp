#include "freightplatform/ImportacaoCTeMultiCTe.h"

#include <mutex>
#include <utility>

namespace multicte {

namespace {

std::mutex& Trava() {
  static std::mutex m;
  return m;
}

TImportaCTe& Registrada() {
  static TImportaCTe importa;
  return importa;
}

}  // namespace

void RegistraImportacaoCTe(TImportaCTe importa) {
  std::lock_guard<std::mutex> l(Trava());
  Registrada() = std::move(importa);
}

TImportaCTe ImportacaoCTe() {
  std::lock_guard<std::mutex> l(Trava());
  return Registrada();
}

}  // namespace multicte
