// Built with the billing module's export table: the frame's binding, linked
// into the same library, looks the printouts up among its exports.
#include "frame/reports/ChamadaExportacao.h"
#include "modules/Export.h"

ZELTA_EXPORT void* teste_endereco_exportacao(const char* nome) {
  try {
    return EnderecoExportacao(nome, true);
  } catch (const ErroCarregandoDll&) {
    return nullptr;
  }
}
