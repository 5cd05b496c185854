#pragma once
// The checks of an inbound item's tax codes and the editing state of its tax fields, called by
// the item window as the clerk leaves a code or ticks a release box and by the item save with
// the validation flag on; and the ICMS rate differential (DIFAL) of an item. An edit stands
// for the item field it is bound to; a release box may be null, and its part is then skipped.
// Each check shows its own message and answers whether the item may go on; database errors
// reach the caller.
#include <cstdint>
#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Graphics.h"

namespace data {
class TDatabase;
}
namespace vcl {
class TDBEdit;
class TCustomCheckBox;
class TDBFieldBinding;
}  // namespace vcl

// A tax value released for manual entry, and a locked one.
inline constexpr vcl::TColor kCorImpostoLiberado = 0x00AEFFFF;
inline constexpr vcl::TColor kCorFonteImpostoLiberado = vcl::clBlack;
inline constexpr vcl::TColor kCorImpostoBloqueado = vcl::clBtnFace;
inline constexpr vcl::TColor kCorFonteImpostoBloqueado = vcl::clGray;

// The edit is writable exactly while the box is checked (released look), else read-only
// (locked look). Always true; nothing happens without a box.
bool HabilitaEditPorCheck(vcl::TDBEdit* edit, vcl::TCustomCheckBox* libera);
// The box is enabled when base and rate are both above 0, else disabled and unchecked; the
// value is writable exactly when the box is checked and both are above 0. Always true.
bool HabilitaCheckPorValores(vcl::TDBEdit* base, vcl::TDBEdit* aliquota, vcl::TDBEdit* valor,
                             vcl::TCustomCheckBox* libera);

// The CFOP exists and is an entry's.
bool ValidaCfopEntrada(data::TDatabase& db, double cfop);
// The credit type (base) is among those the CFOP allows: the description field takes the
// code's description, else is emptied and the clerk is told.
bool ValidaTipoCreditoCfop(data::TDatabase& db, vcl::TDBFieldBinding* descricao, double cfop,
                           const std::string& tipoCredito);
bool ValidaBaseCreditoCfop(data::TDatabase& db, vcl::TDBFieldBinding* descricao, double cfop,
                           const std::string& baseCredito);
// A natural person's supplier only with a PIS/COFINS situation that allows it.
bool ValidaCstPisCofinsPessoaFisica(data::TDatabase& db, const std::string& cst,
                                    std::int64_t fornecedor);

// The ICMS situation is registered; with the validation flag the rate and value are demanded
// (told, not refused). Sets the rate edit and the release box by the situation, the category's
// ICMS-transfer flag and its special-regime flag. A checked and enabled release box leaves the
// value writable.
bool ValidaCstIcmsEntrada(data::TDatabase& db, const std::string& cst, bool validar,
                          vcl::TDBEdit* aliquota, int transferenciaIcms, vcl::TDBEdit* valor,
                          vcl::TCustomCheckBox* libera, const std::string& categoria,
                          int regimeEspecial);
// The IPI situation is registered and an entry's; with the validation flag a taxed one demands
// its rate and value.
bool ValidaCstIpiEntrada(data::TDatabase& db, const std::string& cst, bool validar,
                         vcl::TDBEdit* aliquota, vcl::TDBEdit* valor, vcl::TCustomCheckBox* libera);
// The PIS/COFINS situation is registered and an entry's; with the validation flag a taxed one
// demands both rates and both values.
bool ValidaCstPisCofinsEntrada(data::TDatabase& db, const std::string& cst, bool validar,
                               vcl::TDBEdit* aliquotaPis, vcl::TDBEdit* aliquotaCofins,
                               vcl::TDBEdit* valorPis, vcl::TDBEdit* valorCofins,
                               vcl::TCustomCheckBox* liberaCofins, vcl::TCustomCheckBox* liberaPis);

// The ICMS of a base reduced by `reducao` percent, and the ICMS the reduction relieved, both
// rounded to cents (halves to even).
void CalculaIcmsDesonerado(double base, double aliquota, double reducao, double& valorIcms,
                           double& valorDesonerado);

// The DIFAL form of an item: "D" double base, anything else single base. From the best ICMS
// rule that names one (while automatic rules are on), else the NCM's exception, else the
// supplier's form (which may be empty); "U" when none of them has a row.
std::string RetornaFormaCalculoDifal(data::TDatabase& db, const std::string& cst,
                                     const std::string& ufOrigem, const std::string& ufDestino,
                                     std::int64_t fornecedor, std::int64_t material,
                                     std::int64_t categoria, std::int64_t natureza,
                                     std::int64_t enquadramento, std::int64_t classificacao,
                                     double cfop, rtl::TDateTime dataEntrada);
// |ICMS rate - origin-state rate|, an empty rate counting as 0.
double CalculaDiferencialAliquota(data::TDatabase& db, const rtl::Variant& aliquotaIcms,
                                  const rtl::Variant& aliquotaOrigem);
// The DIFAL base and value by the database's formulas (0 when it answers no row).
double CalculaBaseDifal(data::TDatabase& db, const std::string& forma, double valorMercadoria,
                        double diferencial, double aliquotaOrigem, double aliquotaInterna,
                        bool baseLiberada, double baseInformada);
double CalculaValorDifal(data::TDatabase& db, const std::string& forma, double valorMercadoria,
                         double diferencial, double aliquotaOrigem, double aliquotaInterna,
                         double baseDifal);
// Both: the base, then the value over that base.
void CalculaDifal(data::TDatabase& db, const std::string& forma, double valorMercadoria,
                  double diferencial, double aliquotaOrigem, double aliquotaInterna,
                  bool baseLiberada, double baseInformada, double& baseDifal, double& valorDifal);
