// Banco Real's slip form: 24 lines of 82 columns at 12 characters per inch,
// the cooperative's title observations under the instructions.
#include "printouts/duplicatas/Boletos.h"

namespace impressao {

namespace {

constexpr TFonte kVencimento = print::negrito + print::comp12;

constexpr TCampo kCampos[] = {
    Cab(2, 1, "CIDADE"),
    Cab(2, 68, "DATA_VENCIMENTO").F(kVencimento),
    Cab(6, 1, "DATA_EMISSAO"),
    Cab(6, 13, "NUMERO_TITULO"),
    Cab(6, 47, "DATA_EMISSAO"),
    Ate(Cab(7, 1, "VALOR").M("#,##0.00"), 77),
    Lit(9, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"),
    Lit(10, 1, "AO MES"),
    Val(12, 1, "OBSERVACAO").C(1, 55).F(print::comp20),
    Val(13, 1, "OBSERVACAO").C(56, 111).F(print::comp20),
    Val(15, 5, "PAGADOR").F(print::comp20),
    Val(16, 5, "ENDERECO_BAIRRO").F(print::comp20),
    Val(17, 5, "CEP_CIDADE_UF").F(print::comp20),
};

}  // namespace

const TLayoutBoleto& LayoutBoletoReal() {
  static const TLayoutBoleto l{"Real", 24, 82, print::Seis, print::S12cpp, true, kCampos};
  return l;
}

}  // namespace impressao

void ImprimeBoletosNotaSaidaReal(data::TQuery*& consulta, print::TRDprint*& rd) {
  impressao::ImprimeBoletos(*consulta, *rd, impressao::LayoutBoletoReal());
}
