// What the e-document manager's XML export reads of the document-manager server, on any text:
// its exception answer, the processed document of an answer, the NFS-e XML at an address and
// whether an address is the company server's; a document kept reads as one and is part of
// what came.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "edoc/manager/RespostasManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  try {
    validaException(texto, "|");
  } catch (const EManagerEdoc&) {
  }
  for (const char* raiz : {"nfeProc", "cteProc", "mdfeProc"})
    if (const auto d = DocumentoProcessado(texto, raiz))
      if (d->empty() || d->front() != '<') std::abort();
  if (const auto d = DocumentoExportado(texto)) {
    if (d->empty() || d->front() != '<' || d->back() != '>') std::abort();
    if (texto.find(*d) == std::string::npos) std::abort();
  }
  const std::string origem = "http://127.0.0.1:18090";
  if (EnderecoDoManager(texto, origem) && texto.compare(0, origem.size() + 1, origem + "/") != 0)
    std::abort();
  if (EnderecoDoManager(origem + "/x", "")) std::abort();
  return 0;
}
