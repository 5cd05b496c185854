#pragma once
// What the demo's inbound notes refer to: a category that relates documents, a note of
// 100,00 apportioned by hand over another note, and a note that references outbound notes.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kCategoriaDocumentosDemo = 863901;
inline constexpr std::int64_t kNotaRateioManualDemo = 63001;      // NE, "Rateio Manual", 100,00
inline constexpr std::int64_t kNotaReferenciasSaidaDemo = 63002;  // NS
inline constexpr std::int64_t kNotaReferenciadaDemo = 63003;      // apportioned 60,00 by 63001

// After the inbound notes and the supplier's client record.
void CriaDocumentosRelacionadosEntradaDemo(data::TDatabase& db);

// A producer note typed by hand, CT-e references and a note spread over export invoices.
inline constexpr std::int64_t kNotaProdutorDemo = 63004;         // NP, of the rural producer
inline constexpr std::int64_t kNotaCTeDemo = 63005;              // CT
inline constexpr std::int64_t kNotaCTeReferenciadoDemo = 63007;  // CT, holds kCTeReferenciadoDemo
inline constexpr std::int64_t kCTeFornecedorDemo = 863801;       // taken by the supplier, free
inline constexpr std::int64_t kCTeReferenciadoDemo = 863802;     // taken by the supplier, held
inline constexpr std::int64_t kCategoriaInvoiceDemo = 863902;
inline constexpr std::int64_t kNotaInvoiceDemo = 63006;  // 1.000,00, 400,00 over one invoice
inline constexpr std::int64_t kInvoiceDemo = 863711;
inline constexpr std::int64_t kOutraInvoiceDemo = 863712;
// The rural producer's cattle, freight paid by the company: a producer note, its order and
// two receipts, and the note of kind RG that refers to a receipt.
inline constexpr std::int64_t kNotaRecebimentoGadoDemo = 63008;
inline constexpr std::int64_t kNotaFiscalProdutorGadoDemo = 863601;  // NFP 5501, 12.000,00
inline constexpr std::int64_t kOrdemGadoRecebidaDemo = 863501;
inline constexpr std::int64_t kRecebimentoGadoDemo = 863511;       // freight 350,00
inline constexpr std::int64_t kOutroRecebimentoGadoDemo = 863512;  // freight 420,00

// After the documents above and the rural producer.
void CriaReferenciasProdutorCTeInvoiceDemo(data::TDatabase& db);

}  // namespace hostdb
