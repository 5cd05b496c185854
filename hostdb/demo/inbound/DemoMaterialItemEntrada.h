#pragma once
// The demo's materials and import of the inbound item: a fuel the fleet fills up with, a
// blocked material, a material kept in another company's warehouse, a supplier's code of a
// material, and an import bought from a foreign exporter whose item carries its declaration and two
// additions.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kMaterialCombustivelDemo = 6701;
inline constexpr std::int64_t kMaterialBloqueadoDemo = 6702;
inline constexpr std::int64_t kMaterialOutraEmpresaDemo = 6703;
inline constexpr std::int64_t kExportadorDemo = 867001;
inline constexpr std::int64_t kCategoriaImportacaoDemo = 67901;
inline constexpr std::int64_t kNotaImportacaoDemo = 67001;
// Pallets sent to the general warehouse for storage (outbound remittance note 4001) and their
// return (inbound note 67502 of the warehouse, whose category asks for the remittance note).
inline constexpr std::int64_t kMaterialPaleteDemo = 6704;
inline constexpr std::int64_t kArmazemGeralDemo = 867501;
inline constexpr std::int64_t kCategoriaPedidoRemessaDemo = 67501;
inline constexpr std::int64_t kCategoriaRetornoArmazenagemDemo = 67902;
inline constexpr std::int64_t kNotaRemessaArmazenagemDemo = 4001;
inline constexpr std::int64_t kNotaRetornoArmazenagemDemo = 67502;
// The supplier's own code of the fuel, as the demo's supplier invoices it.
inline constexpr const char* kCodigoFornecedorCombustivelDemo = "DSL-S10";

// After the inbound notes of the demo.
void CriaMaterialItemEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
