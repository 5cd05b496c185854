#pragma once
// What the transport documents of a load need besides the freight: whether the carrier (or
// the company's own) issues the trip's manifest, the CT-e order and its checks, the
// predominant product's NCM code and GTIN, postal codes and the load's toll vouchers.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"

// The carrier issues the manifest automatically; failing it, the company's own carrier (the
// one whose CNPJ is the company's).
bool TransportadoraGeraMDFe(double empresa, double transportadora);

// A CT-e order that cannot be used, and how the clerk is told.
struct TRecusaPedidoCTe {
  std::string Texto;
  bool Confirmacao = false;  // a confirmation-style box, else an information
};
std::optional<TRecusaPedidoCTe> ConferePedidoCTe(const rtl::Variant& pedidoCTe,
                                                 const rtl::Variant& transportadora);
// The usable CT-e orders of the company for the carrier's issuing entity (search dialog,
// parameters CODIGO_EMPRESA and SEQUENCIAL_TRANSPORTADORA).
std::string SqlPesquisaPedidoCTe();

// The product's NCM code; empty when it has none.
std::string NcmProduto(const std::string& codigoProduto);
// The product's GTIN for the company: the material's bar code, else its EAN inside one of the
// company's homologated ranges, else (goods for resale) its smallest EAN; empty when none.
std::string GtinProduto(const std::string& codigoProduto, std::int64_t empresa);
bool CepExiste(const std::string& cep);
// The CEP of the client of the load's order loaded first; empty when none.
std::string CepClientePrimeiroPedido(std::int64_t romaneio);

// Q_CteValePedagio (parameter SEQUENCIAL_ROMANEIO) with its cached updates.
void PreparaValePedagio(data::TQuery& q, data::TUpdateSQL& upd);
