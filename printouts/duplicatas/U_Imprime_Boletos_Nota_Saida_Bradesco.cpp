// Bradesco's slip form: 24 lines of 82 columns at 12 characters per inch,
// with the discount, the additional fee of small titles and the slip number.
#include "printouts/duplicatas/Boletos.h"

namespace impressao {

namespace {

constexpr TFonte kVencimento = print::negrito + print::comp12;

constexpr TCampo kCampos[] = {
    Cab(1, 68, "DATA_VENCIMENTO").F(kVencimento),
    Cab(2, 1, "CIDADE"),
    Cab(5, 1, "DATA_EMISSAO"),
    Cab(5, 13, "NUMERO_TITULO"),
    Cab(5, 43, "DATA_EMISSAO"),
    Ate(Cab(6, 1, "VALOR").M("#,##0.00"), 77),
    Val(8, 1, "VALOR_DESCONTO_MOEDA"),
    Cab(8, 23, "DATA_DESCONTO"),
    Val(8, 35, "MORA_DIARIA_MOEDA"),
    Val(10, 1, "NUMERO_BOLETO"),
    Val(11, 1, "CNPJ_CEDENTE"),
    Lit(12, 1, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"),
    Val(13, 1, "TAXA").SeValor(true, "COBRA_TAXA"),
    Cab(14, 1, "OBSERVACAO_ESPECIE"),
    Val(15, 5, "PAGADOR"),
    Val(16, 5, "ENDERECO_BAIRRO"),
    Val(17, 5, "CEP_CIDADE_UF"),
    Ate(Val(17, 1, "CLIENTE_REPRESENTANTE"), 77),
};

}  // namespace

const TLayoutBoleto& LayoutBoletoBradesco() {
  static const TLayoutBoleto l{"Bradesco", 24, 82, print::Seis, print::S12cpp, false, kCampos};
  return l;
}

}  // namespace impressao

void ImprimeBoletosNotaSaidaBradesco(data::TQuery*& consulta, print::TRDprint*& rd) {
  impressao::ImprimeBoletos(*consulta, *rd, impressao::LayoutBoletoBradesco());
}
