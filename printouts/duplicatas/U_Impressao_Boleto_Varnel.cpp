// The Varnel firm's slip form, on the slip dialog's design page: 24 lines of
// 82 columns at 6 lines and 12 characters per inch, set again here since an
// earlier slip of another form may have left the component otherwise.
#include "printouts/duplicatas/Boletos.h"

namespace impressao {

namespace {

constexpr TCampo kCampos[] = {
    Cab(2, 2, "CIDADE"),
    Cab(2, 62, "DATA_VENCIMENTO"),
    Cab(6, 2, "DATA_EMISSAO"),
    Cab(6, 14, "NUMERO_TITULO"),
    Lit(6, 30, "DUPL."),
    Lit(6, 39, "N"),
    Ate(Cab(7, 1, "VALOR").M("#,##0.00"), 71),
    Val(9, 36, "JUROS"),
    Lit(11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO"),
    Lit(12, 2, "NAO EFETUAR DEPOSITOS"),
    Cab(16, 9, "NOME_CGC_CLIENTE"),
    Val(17, 9, "ENDERECO_BAIRRO"),
    Val(18, 9, "CEP_CIDADE"),
};

}  // namespace

const TLayoutBoleto& LayoutBoletoVarnel() {
  static const TLayoutBoleto l{"Varnel", 24, 82, print::Seis, print::S12cpp, false, kCampos};
  return l;
}

}  // namespace impressao

void ImprimeBoletoVarnel(data::TQuery*& consulta, print::TRDprint*& rd) {
  impressao::ImprimeBoletos(*consulta, *rd, impressao::LayoutBoletoVarnel());
}
