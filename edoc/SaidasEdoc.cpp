#include "edoc/SaidasEdoc.h"

#include <utility>

namespace {

TEditorObservacaoEdoc& Editor() {
  static TEditorObservacaoEdoc e;
  return e;
}
TSaidaNotaEdoc& Canhotos() {
  static TSaidaNotaEdoc s;
  return s;
}
TSaidaNotaEdoc& Pallet() {
  static TSaidaNotaEdoc s;
  return s;
}

}  // namespace

void DefineEditorObservacaoEdoc(TEditorObservacaoEdoc editor) {
  Editor() = std::move(editor);
}
const TEditorObservacaoEdoc& EditorObservacaoEdoc() {
  return Editor();
}
void DefineRelacaoCanhotosEdoc(TSaidaNotaEdoc saida) {
  Canhotos() = std::move(saida);
}
const TSaidaNotaEdoc& RelacaoCanhotosEdoc() {
  return Canhotos();
}
void DefineValePalletEdoc(TSaidaNotaEdoc saida) {
  Pallet() = std::move(saida);
}
const TSaidaNotaEdoc& ValePalletEdoc() {
  return Pallet();
}
