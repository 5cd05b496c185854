// The box scale's weighing-file lines on any text: every line is either cut or refused with
// the scale-file error, and what is cut holds together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "billing/detail/ArquivoPesagem.h"
#include "platform/rtl/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rtl::TStringList linhas;
  linhas.SetText(std::string(reinterpret_cast<const char*>(data), size));
  for (int i = 0; i < linhas.Count(); ++i) {
    try {
      TLinhaPesagem l = LeLinhaPesagem(linhas[i]);
      if (l.IdLote.rfind(l.NumeroCaixa, 0) != 0) std::abort();
      for (char c : l.NumeroCaixa)
        if (c < '0' || c > '9') std::abort();
    } catch (const EArquivoPesagem&) {
    }
  }
  return 0;
}
