#pragma once
// What the manager window's documents and observation buttons reach through a hook: the
// observation editor of the billing folder (filled at module start), and the stub list and
// pallet voucher of the receipts (the receipts' own by default; tests replace them). A hook
// left unset tells the clerk that the function is not available.
#include <functional>
#include <string>

class TF_eDoc;

namespace data {
class TDataSource;
}

// Shows the observation editor of one document modally (situation, observation type of the
// row, the observations' data source) and releases it.
using TEditorObservacaoEdoc =
    std::function<void(TF_eDoc& janela, const std::string& situacao, const std::string& tipo,
                       data::TDataSource* observacoes)>;
void DefineEditorObservacaoEdoc(TEditorObservacaoEdoc editor);
const TEditorObservacaoEdoc& EditorObservacaoEdoc();

// A preview for the invoice (ZELTA_NFE.NOTA_FISCAL id) when it has rows; errors are the
// caller's to ignore.
using TSaidaNotaEdoc = std::function<void(TF_eDoc& janela, double idNotaFiscal)>;
// The stub list ("Relação de Canhotos") of the invoice.
void DefineRelacaoCanhotosEdoc(TSaidaNotaEdoc saida);
const TSaidaNotaEdoc& RelacaoCanhotosEdoc();
// The pallet voucher of the invoice's load.
void DefineValePalletEdoc(TSaidaNotaEdoc saida);
const TSaidaNotaEdoc& ValePalletEdoc();
