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
inline constexpr std::int64_t kFornecedorEntradaDemo = 7001;
inline constexpr std::int64_t kTransportadorEntradaDemo = 7002;
inline constexpr std::int64_t kFornecedorInativoEntradaDemo = 7003;
inline constexpr std::int64_t kFornecedorEnergiaDemo = 7004;
inline constexpr std::int64_t kClienteEntradaDemo = 7101;
inline constexpr std::int64_t kClienteInativoEntradaDemo = 7102;
inline constexpr std::int64_t kCategoriaCompraDemo = 901;
inline constexpr std::int64_t kCategoriaDevolucaoDemo = 902;
inline constexpr std::int64_t kCategoriaFreteDemo = 903;
inline constexpr std::int64_t kCategoriaEnergiaDemo = 904;
inline constexpr std::int64_t kCategoriaInativaDemo = 905;
inline constexpr std::int64_t kOrdemCompraEntradaDemo = 9001;

// After the companies, the clients and the fiscal models of the demo.
void CriaNotasEntradaDemo(data::TDatabase& db);

// The CNPJ of a 12-digit base with its two check digits.
std::string CnpjComDigitos(const std::string& base12);

}  // namespace hostdb
