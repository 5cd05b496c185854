#pragma once
// The ICMS relief of an inbound item: the relieved value, its reason (7 SUFRAMA, 8 sale to a
// public body, 9 others) and the EFD adjustment code, by the company's billing method, the
// note's SUFRAMA registration or public-body flag, the situation's tax type and the company's
// fiscal benefits. No window here: the item window reads the row and the note into the
// structs, calls, and writes the result back.
#include <cstdint>
#include <string>

#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
}

namespace itementrada {

struct TEntradaDesoneracao {
  std::string Metodo;               // calculo_faturamento of the configuration
  double Aliquota = 0;              // ALIQUOTA_DESONERACAO, r %
  double BaseIcms = 0;              // BASE_CALCULO_ICMS, B
  double Mercadoria = 0;            // VALOR_MERCADORIA, V
  double Reducao = 0;               // REDUCAO_ICMS, d %
  int TipoTributacao = 0;           // the situation's tax type, T
  int Diferimento = 0;              // the situation defers (1)
  int TipoReducao = 0;              // the situation's reduction type
  double ResolucaoSefaz = 0;        // POSSUI_RESOLUCAO_ICMS_SEFAZ, P
  bool SuframaPreenchido = false;   // the note's SUFRAMA registration
  bool SuframaVigente = false;      // the entry date not later than its validity
  bool OrgaoPublico = false;        // the note's party is a public body
  bool BeneficioConcedido = false;  // the benefit gate passed
  std::string CodigoAjuste;         // the item's code, else the category's
};

// The relief fields of the item as they stand and as they are left.
struct TDesoneracao {
  double Valor = 0;     // VALOR_DESONERACAO
  rtl::Variant Motivo;  // MOTIVO_DESONERACAO_ICMS
  rtl::Variant Ajuste;  // COD_AJUSTE_ICMS_DESONERADO
};

// The three formulas, unrounded.
double DesoneracaoSimples(double aliquota, double base);
double DesoneracaoPorDentro(double aliquota, double mercadoria);
double DesoneracaoPorDentroReduzida(double aliquota, double reducao, double mercadoria);

// Recomputes `d` in place; fields a branch does not name keep what they hold. The value is
// kept in cents (the layout's relieved ICMS has two decimals), computed unrounded.
void CalculaDesoneracao(const TEntradaDesoneracao& e, TDesoneracao& d);

// The company has an ICMS benefit for the situation.
bool EmpresaPossuiBeneficioIcms(data::TDatabase& db, const std::string& situacao,
                                const rtl::Variant& empresa);
// The category's EFD adjustment code of the relief for the state; empty when none.
std::string BuscaCodigoAjusteDesoneracao(data::TDatabase& db, const std::string& uf,
                                         const rtl::Variant& categoria);
// The company's benefit requirement (0 when the company has no row).
int EmpresaExigeBeneficioFiscal(data::TDatabase& db, const rtl::Variant& empresa);

}  // namespace itementrada
