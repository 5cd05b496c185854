// A library standing in for a module with printout exports: the binding code
// linked into it must find its exports, and only its own.
#include <cstring>
#include <string>

#include "frame/reports/ChamadaExportacao.h"
#include "frame/routines/Mensagens.h"
#include "modules/Export.h"

namespace {

int chamadas = 0;

}  // namespace

ZELTA_EXPORT void ex_impressao_teste(void*, void*) {
  ++chamadas;
}

ZELTA_EXPORT void ex_ImpressaoTesteCamel(void*, void*) {
  ++chamadas;
}

ZELTA_EXPORT void ex_impressao_falha(void*, void*) {
  throw rtl::Exception("ORA-00942: table or view does not exist");
}

// Binds and calls `nome` the way a window of the module does. Answers 0 when
// the printout ran, 1 when the binding message was shown, 2 when another
// error came out; `texto` takes the message (title, a '|', text) or the error.
ZELTA_EXPORT int teste_executa_impressao(int origem, const char* nome, char* texto,
                                         std::size_t tamanho) {
  std::string saida;
  auto anterior =
      SetMostraMensagem([&saida](const TMensagem& m) { saida = m.Titulo + "|" + m.Texto; });
  int resultado = 0;
  try {
    resultado =
        ExecutaImpressao(static_cast<TOrigemImpressao>(origem), nome, nullptr, nullptr) ? 0 : 1;
  } catch (const std::exception& e) {
    saida = e.what();
    resultado = 2;
  }
  SetMostraMensagem(anterior);
  std::strncpy(texto, saida.c_str(), tamanho - 1);
  texto[tamanho - 1] = '\0';
  return resultado;
}

ZELTA_EXPORT int teste_chamadas() {
  return chamadas;
}
