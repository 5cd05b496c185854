#include "edoc/outputs/SaidasEdoc.h"

#include <utility>

#include "edoc/outputs/U_eDoc_Impressao_Comprovantes.h"

namespace {

TEditorObservacaoEdoc& Editor() {
  static TEditorObservacaoEdoc e;
  return e;
}
// The receipts' stub list of the selection (key 1) and the pallet voucher of the invoice.
TSaidaNotaEdoc& Canhotos() {
  static TSaidaNotaEdoc s = [](TF_eDoc&, double) { ImprimeCanhotos(true); };
  return s;
}
TSaidaNotaEdoc& Pallet() {
  static TSaidaNotaEdoc s = [](TF_eDoc&, double nota) { ImprimeValePallet(nota, true); };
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
