#pragma once
// Rules of an outbound invoice item and its weighings that need no window: the line value
// shown while typing, the check of the weighings against the item's quantity and the invoice's
// net weight as weighings are posted and removed.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"

// base × unit price × (1 − discount/100), to the cent with halves to even. The base is the
// weight for a "FRIG" item sold by weight, the quantity otherwise.
double ValorTotalItem(bool frig, bool porPeso, double quantidade, double peso, double unitario,
                      double desconto);

// The item's weighings against its quantity: by unit their count, by weight their summed
// weight to the third decimal. The error message when they differ; nothing when they agree or
// the item has no weighing.
std::optional<std::string> VerificaPesagens(data::TDatabase& db, std::int64_t idItem,
                                            bool porUnidade, double quantidade);

// The invoice's net weight after a weighing row changes from `anterior` to `novo` (a new row
// has no previous weight, a removed one no new weight): it follows the rows.
double PesoLiquidoAposPesagem(double pesoLiquido, double anterior, double novo);

// What an item's save completes: the pauta price when it has none, and the nature of operation,
// ICMS rate and reduction when any of the three is missing, from the ICMS group of the product
// for the invoice's category and the region of the client's state.
struct TItemTributado {
  rtl::Variant codigo_produto, categoria, cliente;
  rtl::Variant pauta, natureza, aliquota_icms, aliquota_reducao;
};
// False when the item needs the ICMS group and there is none (nothing changed then).
bool CompletaItemTributado(data::TDatabase& db, TItemTributado& item);
