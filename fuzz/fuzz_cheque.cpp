// The cheque reader's bytes: the serial packet splitter with the reader's start and end
// strings, fed whole and in two pieces, and each packet read as a cheque line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "finance/receivables/LeituraCheque.h"
#include "platform/vcl/DivisorPacotes.h"

namespace {

vcl::TDivisorPacotes Divisor() {
  vcl::TDivisorPacotes d;
  d.StartString = "\x02<";
  d.StopString = ":\x03";
  d.MaxBufferSize = 256;
  return d;
}

bool SoDigitos(const std::string& s, std::size_t tamanho) {
  if (s.size() != tamanho) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  vcl::TDivisorPacotes inteiro = Divisor();
  const std::vector<std::string> pacotes = inteiro.Alimenta(bytes);
  if (inteiro.Buffer().size() > inteiro.MaxBufferSize) __builtin_trap();
  // Cut anywhere, the same packets, while nothing waiting had to be given up.
  if (size <= inteiro.MaxBufferSize) {
    vcl::TDivisorPacotes partido = Divisor();
    const std::size_t meio = size ? data[0] % size : 0;
    std::vector<std::string> juntos = partido.Alimenta(bytes.substr(0, meio));
    for (std::string& p : partido.Alimenta(bytes.substr(meio))) juntos.push_back(std::move(p));
    if (juntos != pacotes) __builtin_trap();
  }
  for (const std::string& p : pacotes) {
    if (p.find(":\x03") != std::string::npos) __builtin_trap();
    if (const auto l = LeLinhaCheque(p)) {
      if (l->codigoBarra.size() != 30 || !SoDigitos(l->banco, 3) || !SoDigitos(l->agencia, 4) ||
          !SoDigitos(l->cheque, 6) || !SoDigitos(l->conta, 6))
        __builtin_trap();
      if (l->codigoBarra.substr(0, 3) != l->banco || l->codigoBarra.substr(23, 6) != l->conta)
        __builtin_trap();
    }
  }
  // The barcode field's text goes through the same reading.
  LeLinhaCheque(bytes);
  return 0;
}
