#pragma once
// The demo's inbound notes: what the intake list and its detail window show of companies 1 and
// 8 — suppliers and clients (one of each inactive), a purchase, a return, a freight and an
// energy category and an inactive one, the fiscal models 01, 55, 57 and 66, and the notes of
// every situation, with items, a purchase order waiting for its items and the documents
// addressed to the company.
#include <cstdint>
#include <string>

namespace data {
class TDatabase;
}

namespace hostdb {

// Keys and codes the tests look up.
inline constexpr std::int64_t kFornecedorEntradaDemo = 887001;
inline constexpr std::int64_t kTransportadorEntradaDemo = 887002;
inline constexpr std::int64_t kFornecedorInativoEntradaDemo = 887003;
inline constexpr std::int64_t kFornecedorEnergiaDemo = 887004;
inline constexpr std::int64_t kClienteEntradaDemo = 887101;
inline constexpr std::int64_t kClienteInativoEntradaDemo = 887102;
inline constexpr std::int64_t kCategoriaCompraDemo = 887901;
inline constexpr std::int64_t kCategoriaDevolucaoDemo = 887902;
inline constexpr std::int64_t kCategoriaFreteDemo = 887903;
inline constexpr std::int64_t kCategoriaEnergiaDemo = 887904;
inline constexpr std::int64_t kCategoriaInativaDemo = 887905;
inline constexpr std::int64_t kOrdemCompraEntradaDemo = 887001;

// After the companies, the clients and the fiscal models of the demo.
void CriaNotasEntradaDemo(data::TDatabase& db);

// The CNPJ of a 12-digit base with its two check digits.
std::string CnpjComDigitos(const std::string& base12);

}  // namespace hostdb
