#pragma once
// The demo's inbound notes: what the intake list and its detail window show of companies 1 and
// 8 — suppliers and clients (one of each inactive, one CNPJ under two supplier codes, a rural
// producer with two properties), categories of every kind the header switches on (purchase,
// return, CT-e freight, energy, the company's own NF-e, rural producer, ICMS transfer, fixed-
// asset credit, a return the company numbers and an inactive one), the fiscal models 01, 55,
// 57 and 66, the notes of every situation, with items, a purchase order waiting for its items
// and the documents addressed to the company, and the notes booked in March and April of the
// last year whose two months are past, their XML stored for the export.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"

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
// One CNPJ registered under two supplier codes (a branch of each state).
inline constexpr std::int64_t kFornecedorCnpjDuploDemo = 887006;
inline constexpr std::int64_t kFornecedorCnpjDuploFilialDemo = 887007;
// A rural producer (CPF) with a property in RS and one in SC.
inline constexpr std::int64_t kProdutorRuralDemo = 887008;
inline constexpr std::int64_t kPropriedadeRsDemo = 887601;
inline constexpr std::int64_t kPropriedadeScDemo = 887602;
inline constexpr std::int64_t kCategoriaNFePropriaDemo = 887906;
inline constexpr std::int64_t kCategoriaProdutorRuralDemo = 887907;
inline constexpr std::int64_t kCategoriaTransferenciaIcmsDemo = 887908;
inline constexpr std::int64_t kCategoriaCreditoAtivoDemo = 887909;
inline constexpr std::int64_t kCategoriaDevolucaoPropriaDemo = 887910;
inline constexpr std::int64_t kModalidadeRodoviariaDemo = 887701;
// The supplies warehouse of company 1 (of company 8 the next code).
inline constexpr std::int64_t kAlmoxarifadoEntradaDemo = 8871;
// The booked notes with stored XML: two of March and two of April.
inline constexpr std::int64_t kPrimeiraNotaEscrituradaDemo = 46101;

// The company whose clerk's typed NF-e keys are checked at the tax authority: the branch that
// buys from the demo's supplier (company 1's checks stay off, as its notes are typed by hand).
inline constexpr int kEmpresaConsultaChaveDemo = 8;

// After the companies, the clients and the fiscal models of the demo.
void CriaNotasEntradaDemo(data::TDatabase& db);

// The NF-e the demo's supplier issued to kEmpresaConsultaChaveDemo that it has not booked yet,
// as the tax authority holds them: one authorised, one the supplier cancelled.
struct TNFeEmitidaDemo {
  std::int64_t numero;
  std::string chave;
  rtl::TDateTime emissao;
  std::string situacao;  // "AUTORIZADA", "CANCELADA"
  std::string xml;
};
std::vector<TNFeEmitidaDemo> NFeEmitidasConsultaChaveDemo(data::TDatabase& db);

// The CNPJ of a 12-digit base with its two check digits.
std::string CnpjComDigitos(const std::string& base12);
// The CPF of a 9-digit base with its two check digits.
std::string CpfComDigitos(const std::string& base9);
// The year whose March and April the booked notes fall in: this year once April is over,
// else the year before.
int AnoNotasEscrituradasDemo(rtl::TDateTime hoje);
// The stored XML of a booked note: the authorised document with its protocol.
std::string XmlNotaEscrituradaDemo(const std::string& chave, const std::string& cnpjEmitente,
                                   const std::string& cnpjDestinatario, std::int64_t numero,
                                   double valor, rtl::TDateTime emissao);

}  // namespace hostdb
