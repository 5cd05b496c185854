// The return-file readers of banks 341, 653 and 104 (CNAB 400 and 240) on any
// file text, and the report of what they read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "finance/slipengine/BltCob104.h"
#include "finance/slipengine/BltCob341.h"
#include "finance/slipengine/BltCob653.h"
#include "finance/slipengine/BltCobranca.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rtl::TStringList linhas;
  linhas.SetText(std::string(reinterpret_cast<const char*>(data), size));
  const TBltBanco341 itau;
  const TBltBanco653 indusval;
  const TBltBanco104 caixa;
  for (const TBltRegrasBanco* banco :
       {static_cast<const TBltRegrasBanco*>(&itau), static_cast<const TBltRegrasBanco*>(&indusval),
        static_cast<const TBltRegrasBanco*>(&caixa)}) {
    TBltCobranca cobranca;
    cobranca.NomeArquivo = "retorno.ret";
    try {
      banco->LerRetorno(cobranca, linhas);
    } catch (const rtl::Exception&) {
    }
    try {
      cobranca.GerarRelatorio();
    } catch (const rtl::Exception&) {
    }
  }
  return 0;
}
