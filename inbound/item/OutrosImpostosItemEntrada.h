#pragma once
// The inbound item's other taxes beside ICMS: the searches of the IPI and PIS/COFINS
// situations and of the PIS/COFINS credit base and type, a PIS/COFINS situation's defaults
// for the company's incidence regime, and the presumed-credit rate the detail window stores
// when it posts an item. No window here.
#include <optional>
#include <string>

#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
}

namespace itementrada {

// The searches' statements; the credit ones take the CFOP as the parameter :CFOP.
std::string SqlPesquisaSituacaoIpi();
std::string SqlPesquisaSituacaoPisCofins();
std::string SqlPesquisaBaseCredito();
std::string SqlPesquisaTipoCredito();

// What a PIS/COFINS situation brings to an item of the company.
struct TPadraoPisCofins {
  int TipoTributacao = 0;
  int IncideCustoMedio = 0;
  rtl::Variant AliquotaPis, AliquotaCofins;  // by the company's regime
  int PossuiExcecaoBase = 0, DeduzIcmsBasePis = 0, DeduzIcmsBaseCofins = 0;
  int DeduzFecpBasePis = 0, DeduzFecpBaseCofins = 0;
  // Both credit boxes ticked: a taxed situation that enters the average cost.
  bool Credita() const { return TipoTributacao == 1 && IncideCustoMedio == 1; }
};
std::optional<TPadraoPisCofins> PadraoSituacaoPisCofins(data::TDatabase& db,
                                                        const std::string& situacao,
                                                        const rtl::Variant& empresa);

// The rate of the tax observation of the CFOP for the company (or for every company); 0 when
// none or on any error.
double BuscaAliquotaObservacaoImposto(data::TDatabase& db, const rtl::Variant& empresa,
                                      const rtl::Variant& cfop, int imposto);
// The presumed-credit rate of a material as a fraction: the NCM's presumed credit (the
// product's, else the material's) times the observation rate, or the observation rate alone
// without presumed credit. `imposto` 3 PIS, 4 COFINS.
double BuscaAliquotaPisCofins(data::TDatabase& db, const rtl::Variant& material,
                              const rtl::Variant& empresa, const rtl::Variant& cfop, int imposto);

}  // namespace itementrada
