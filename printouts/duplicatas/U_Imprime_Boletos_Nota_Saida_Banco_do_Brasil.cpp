// Banco do Brasil's slip form: 24 lines of 82 columns at 12 characters per
// inch, the slip number printed under the document line.
#include "printouts/duplicatas/Boletos.h"

namespace impressao {

namespace {

constexpr TFonte kVencimento = print::negrito + print::comp12;

constexpr TCampo kCampos[] = {
    Cab(2, 67, "DATA_VENCIMENTO").F(kVencimento),
    Cab(5, 2, "DATA_EMISSAO"),
    Cab(5, 14, "NUMERO_TITULO"),
    Lit(5, 38, "DM"),
    Lit(5, 47, "N"),
    Cab(5, 51, "DATA_EMISSAO"),
    Ate(Cab(6, 1, "VALOR").M("#,##0.00"), 80),
    Val(8, 2, "NUMERO_BOLETO"),
    Val(9, 2, "PERMANENCIA"),
    Lit(10, 2, "Apos o vencimento pagar somente no Banco do Brasil."),
    Val(11, 2, "CNPJ_CEDENTE_BB"),
    Lit(12, 2, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"),
    Cab(15, 6, "NOME_CGC_CLIENTE"),
    Val(16, 6, "ENDERECO_BAIRRO"),
    Val(17, 6, "CEP_CIDADE"),
    Ate(Cab(17, 1, "CODIGO_CLIENTE_REPRESENTANTE"), 80),
};

}  // namespace

const TLayoutBoleto& LayoutBoletoBancoDoBrasil() {
  static const TLayoutBoleto l{"Banco do Brasil", 24,    82,     print::Seis,
                               print::S12cpp,     false, kCampos};
  return l;
}

}  // namespace impressao

void ImprimeBoletosNotaSaidaBancoDoBrasil(data::TQuery*& consulta, print::TRDprint*& rd) {
  impressao::ImprimeBoletos(*consulta, *rd, impressao::LayoutBoletoBancoDoBrasil());
}
