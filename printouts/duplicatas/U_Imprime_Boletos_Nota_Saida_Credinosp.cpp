// The Credinosp cooperative's slip form: 32 lines of 82 columns at 8 lines
// per inch, the cooperative's title observations in the instructions box.
#include "printouts/duplicatas/Boletos.h"

namespace impressao {

namespace {

constexpr TFonte kVencimento = print::negrito + print::comp12;

constexpr TCampo kCampos[] = {
    Cab(3, 62, "DATA_VENCIMENTO").F(kVencimento),
    Cab(7, 1, "DATA_EMISSAO").F(print::comp17),
    Cab(7, 13, "NUMERO_TITULO"),
    Cab(7, 44, "DATA_EMISSAO").F(print::comp17),
    Ate(Cab(9, 1, "VALOR").M("#,##0.00"), 69),
    Lit(12, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA").F(print::comp12),
    Lit(13, 1, "DE 5% AO MES").F(print::comp12),
    Val(15, 1, "OBSERVACAO").C(1, 55).F(print::comp20),
    Val(16, 1, "OBSERVACAO").C(56, 111).F(print::comp20),
    Val(21, 3, "PAGADOR").F(print::comp20),
    Val(22, 3, "ENDERECO_BAIRRO").F(print::comp20),
    Val(23, 3, "CEP_CIDADE_UF").F(print::comp20),
};

}  // namespace

const TLayoutBoleto& LayoutBoletoCredinosp() {
  static const TLayoutBoleto l{"Credinosp", 32, 82, print::Oito, print::S12cpp, true, kCampos};
  return l;
}

}  // namespace impressao

void ImprimeBoletosNotaSaidaCredinosp(data::TQuery*& consulta, print::TRDprint*& rd) {
  impressao::ImprimeBoletos(*consulta, *rd, impressao::LayoutBoletoCredinosp());
}
