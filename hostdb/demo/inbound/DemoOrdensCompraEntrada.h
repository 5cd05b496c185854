#pragma once
// What the demo's purchase supplier has open for an inbound note to deliver: an order of
// services only and an order in dollars, fuelling orders of a trip at its station and a cattle
// order of a breeder.
#include <cstdint>
#include <initializer_list>

#include "platform/rtl/DateTime.h"

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kNotaOrdensDemo = 62001;           // NOTA_ENTRADA of company 1
inline constexpr std::int64_t kOrdemServicosDemo = 62001;        // NUMERO_ORDEM_COMPRA, 2026
inline constexpr std::int64_t kOrdemDolarDemo = 62002;           // NUMERO_ORDEM_COMPRA, 2026
inline constexpr std::int64_t kMaterialServicoDemo = 62001;      // TIPO_MATERIAL 'S'
inline constexpr std::int64_t kViagemAbastecimentoDemo = 62001;  // ZELTA_FIS.CTE_VIAGEM
inline constexpr std::int64_t kAbastecimentoLivreDemo = 62001;   // CODIGO_ORDEM_ABASTECIMENTO
inline constexpr std::int64_t kAbastecimentoCanceladoDemo = 62002;
inline constexpr std::int64_t kOrdemGadoDemo = 62001;  // ID_ORDEM_COMPRA_GADO, of 15.000,00

// After the inbound notes.
void CriaOrdensCompraEntradaDemo(data::TDatabase& db);

// A purchase order of the supplier for company 1, sent and approved, with its items (material,
// quantity, unit value in index `indice`), still to receive; `documento` is its NUMERO_ORDEM.
struct TItemOrdemDemo {
  std::int64_t material;
  const char* descricao;
  double quantidade;
  double unitario;
};
void OrdemCompraEntradaDemo(data::TDatabase& db, std::int64_t numero, const char* documento,
                            int indice, rtl::TDateTime emissao, double descontos, double acrescimos,
                            std::initializer_list<TItemOrdemDemo> itens);
// A typed open note of the supplier, number kNotaOrdensDemo of today's entry, without items,
// that its orders would fill (the demo's own list stays as it is): its key.
std::int64_t CriaNotaAguardandoOrdensDemo(data::TDatabase& db);

}  // namespace hostdb
