#pragma once
// The demo's automatic entry-tax rules and what the item tax checks read: the ICMS, IPI and
// PIS/COFINS situations, the entry CFOPs with the PIS/COFINS credit bases and types each
// allows, two materials with their NCM and a supplier of São Paulo; and rules of the purchase
// category that qualify at several priorities, one that ended before today's rules began and
// one that starts tomorrow.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

// A material whose NCM has rules of its own, and one without.
inline constexpr std::int64_t kMaterialRegraNcmDemo = 887801;
inline constexpr std::int64_t kMaterialRegraGeralDemo = 887802;
inline constexpr std::int64_t kClassificacaoRegraNcmDemo = 887801;
inline constexpr std::int64_t kClassificacaoRegraGeralDemo = 887802;
// A manufacturer of São Paulo (interstate ICMS with DIFAL).
inline constexpr std::int64_t kFornecedorSpRegraDemo = 887020;
// The rules of the purchase category, by what they select. A rule of the NCM for any supplier
// (or enquadramento) has a lower id than the narrower one: where both count at the same
// priority, the wider one is chosen.
inline constexpr std::int64_t kRegraIcmsGeralDemo = 887001;          // RS to RS, nothing else
inline constexpr std::int64_t kRegraIcmsNcmDemo = 887002;            // RS to RS, the NCM
inline constexpr std::int64_t kRegraIcmsFabricanteDemo = 887003;     // RS to RS, manufacturer
inline constexpr std::int64_t kRegraIcmsEncerradaDemo = 887004;      // ended a month ago
inline constexpr std::int64_t kRegraIcmsFuturaDemo = 887005;         // starts tomorrow
inline constexpr std::int64_t kRegraIcmsInterestadualDemo = 887006;  // SP to RS, DIFAL
inline constexpr std::int64_t kRegraIpiGeralDemo = 887001;
inline constexpr std::int64_t kRegraIpiNcmFornecedorDemo = 887003;
inline constexpr std::int64_t kRegraIpiNcmDemo = 887002;
inline constexpr std::int64_t kRegraPisCofinsGeralDemo = 887001;
inline constexpr std::int64_t kRegraPisCofinsNcmJuridicaDemo = 887003;
inline constexpr std::int64_t kRegraPisCofinsNcmDemo = 887002;
// The freight category's general rules: a carrier of the state, CFOP 1352, ICMS 12 %.
inline constexpr std::int64_t kRegraIcmsFreteDemo = 887011;
inline constexpr std::int64_t kRegraIpiFreteDemo = 887011;
inline constexpr std::int64_t kRegraPisCofinsFreteDemo = 887011;

// After the inbound notes of the demo (their categories and suppliers).
void CriaRegrasImpostoEntradaDemo(data::TDatabase& db);

// A category of goods made after the rules takes the purchase category's general ICMS, IPI and
// PIS/COFINS rules under the id given (one id for the three), and its items of CFOP 1101 are
// those rules' own: the item window finds their rule and opens their CFOP and situations.
void RegrasGeraisCategoriaDemo(data::TDatabase& db, std::int64_t categoria, std::int64_t id);
inline constexpr std::int64_t kRegrasDocumentosDemo = 887021;    // of category 863901
inline constexpr std::int64_t kRegrasLoteValidadeDemo = 887022;  // of category 887924
inline constexpr std::int64_t kRegrasImobilizadoDemo = 887023;   // of category 887946

// Last, once every inbound item exists: each item carries the PIS/COFINS credit base and type
// the item window gave it, those of its PIS/COFINS rule or else the smallest its CFOP allows.
void CriaCreditosItensEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
