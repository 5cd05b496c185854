#pragma once
// What the printing, preview and export commands of both manager windows share.
#include <string>

#include "edoc/manager/U_eDoc.h"

namespace saidas {

// The operation buttons off while an operation works, on again afterwards, also on error.
struct TBotoesDesligados {
  TF_eDoc& f;
  explicit TBotoesDesligados(TF_eDoc& j) : f(j) { f.habilitarBotoes(false, false); }
  ~TBotoesDesligados() { f.habilitarBotoes(true, false); }
  TBotoesDesligados(const TBotoesDesligados&) = delete;
  TBotoesDesligados& operator=(const TBotoesDesligados&) = delete;
};

// The inbound-invoice caller's addressed document, already imported, is on screen.
inline bool DocumentoDestinado(TF_eDoc& f) {
  return f.vIdentificador == kIdentificadorNotaEntrada && f.Q_NotasDestinadas->Active() &&
         !f.Q_NotasDestinadas->IsEmpty() &&
         f.Q_NotasDestinadas->FieldByName("Importada")->AsInteger() == 1;
}

// Numbers of the documents left out, joined by ", ".
inline void Junta(std::string& lista, const std::string& numero) {
  lista += (lista.empty() ? "" : ", ") + numero;
}

}  // namespace saidas
