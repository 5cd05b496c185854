#pragma once
// Inbound notes of company 1 whose items show what the item window does with them: a transfer
// whose item is of ICMS situation "090", an import whose item keeps its typed ICMS base, a note
// whose discount was typed on its header and spread over its two items, and a purchase of 100
// units with the note of the same supplier that complements its price.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kNotaTransferencia090Demo = 6801;
inline constexpr std::int64_t kNotaImportacaoBaseDigitadaDemo = 6802;
inline constexpr std::int64_t kNotaDescontoCabecalhoDemo = 6803;
inline constexpr std::int64_t kNotaPrecoComplementadoDemo = 6804;
inline constexpr std::int64_t kNotaComplementoPrecoDemo = 6805;
inline constexpr std::int64_t kCategoriaImportacaoDiretaDemo = 887921;
inline constexpr std::int64_t kCategoriaComplementoPrecoDemo = 887922;
inline constexpr std::int64_t kNotaRateioPorItemDemo = 6806;
inline constexpr std::int64_t kCategoriaRateioPorItemDemo = 887923;

// After the inbound notes and their tax rules.
void CriaItensEntradaDemo(data::TDatabase& db);
// A purchase whose category distributes each item over commitments and the equipment it is
// charged to. Last of the demo, so the notes before it keep their keys.
void CriaRateioPorItemDemo(data::TDatabase& db);

// A purchase of 100 kg of seed kept by lot and expiry, sold in bags of 40 kg and packs of 1 kg.
inline constexpr std::int64_t kNotaLoteValidadeDemo = 6807;
inline constexpr std::int64_t kCategoriaLoteValidadeDemo = 887924;
inline constexpr std::int64_t kMaterialLoteValidadeDemo = 6870;
inline constexpr std::int64_t kProdutoSacoLoteDemo = 68701;    // 40 kg to a bag
inline constexpr std::int64_t kProdutoPacoteLoteDemo = 68702;  // 1 kg to a pack
// Last of the demo, so the notes before it keep their keys.
void CriaLoteValidadeDemo(data::TDatabase& db);

// A purchase whose knives carry IPI at 5 % and whose packaging comes with ICMS withheld by
// substitution (ICMS situation "010"): 700,00 of goods, 25,00 of IPI and 26,40 of ICMS-ST.
// Its key stands apart from the sequence, so the notes after it keep theirs.
inline constexpr std::int64_t kNotaIpiSubstituicaoDemo = 6808;
inline constexpr std::int64_t kChaveNotaIpiSubstituicaoDemo = 868080;

// A purchase of packing supplies and gloves that went through the dock's physical reception,
// which put its 30 rolls of tape and 150 boxes into the supplies warehouse: the tape, 100 boxes
// booked there, the gloves (they came straight to the maintenance store) and 50 boxes booked
// into the maintenance store. Every item is of direct application. Last of the demo, so the
// notes before it keep their keys.
inline constexpr std::int64_t kNotaRecepcaoFisicaDemo = 6809;
inline constexpr std::int64_t kAlmoxarifadoManutencaoDemo = 8873;  // of company 1
inline constexpr std::int64_t kMaterialFitaRecepcaoDemo = 6890;
inline constexpr std::int64_t kMaterialCaixaRecepcaoDemo = 6891;
inline constexpr std::int64_t kMaterialLuvaRecepcaoDemo = 6892;
inline constexpr std::int64_t kRecepcaoFisicaDemo = 68901;
void CriaRecepcaoFisicaDemo(data::TDatabase& db);

}  // namespace hostdb
