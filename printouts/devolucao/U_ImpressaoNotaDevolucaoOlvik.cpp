// The Olvik firm's return form: Delvast's rules on its own grid, the items from line 26, up to
// eleven referenced invoices from line 74.
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Val(1, 127, "NUMERO").F(print::expandido),
    Cab(11, 12, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Cab(11, 59, "CODIGO_NATUREZA_OPERACAO"),
    Cab(15, 12, "RAZAO_SOCIAL_CLIENTE"),
    Val(15, 114, "DOCUMENTO"),
    Cab(15, 149, "DATA_EMISSAO"),
    Cab(17, 12, "ENDERECO_CLIENTE"),
    Cab(17, 89, "BAIRRO_CLIENTE"),
    Cab(17, 121, "CEP_CLIENTE"),
    Cab(17, 149, "DATA_ENTRADA"),
    Cab(20, 12, "CIDADE_CLIENTE"),
    Cab(20, 66, "FONE_CLIENTE"),
    Cab(20, 98, "UF_CLIENTE"),
    Cab(20, 106, "INSCRICAO_ESTADUAL_CLIENTE"),
};

constexpr TCampo kProduto[] = {
    Item(11, "CODIGO_PRODUTO").M("#######").D(7), Item(21, "DESCRICAO_PRODUTO").C(40),
    Item(79, "QUANTIDADE").M("00#.###").D(7),     Item(91, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(99, "CODIGO_UNIDADE_MEDIDA").C(3),       Item(109, "PESO").M("#,###,###.000").D(7),
    Item(124, "VALOR_UNITARIO").M(kMoeda).D(10),  Item(145, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10),
    Item(157, "ALIQUOTA_ICMS").M("#0.0"),
};

constexpr TCampo kDesconto[] = {
    Item(20, "DESCRICAO_PRODUTO").C(40),
    Item(133, "VALOR_DESCONTO").M("#,##0.00").D(10).SeItem(TCondicao::Positivo, "VALOR_DESCONTO"),
};

constexpr TCampo kRodape[] = {
    Cab(58, 23, "BASE_ICMS").M(kMoeda),
    Cab(58, 52, "IMPOSTO_ICMS").M(kMoeda),
    Lit(58, 83, "0,00"),
    Lit(58, 111, "0,00"),
    Cab(58, 141, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(61, 23, "FRETE").M(kMoeda),
    Lit(61, 52, "0,00"),
    Cab(61, 83, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(61, 111, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(61, 141, "VALOR_TOTAL").M(kMoeda),
    Cab(65, 12, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(65, 102, "TIPO_FRETE"),
    Cab(65, 107, "PLACA_VEICULO").F(print::comp12),
    Cab(65, 133, "CGC_TRANSPORTADORA"),
    Cab(67, 12, "ENDERECO_TRANSPORTADORA"),
    Cab(67, 87, "CIDADE_TRANSPORTADORA"),
    Cab(67, 128, "UF_TRANSPORTADORA"),
    Cab(67, 133, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(70, 15, "VOLUMES"),
    Cab(70, 28, "ESPECIE_VOLUMES"),
    Cab(70, 120, "PESO_BRUTO").M("#,##0.000").PE(9),
    Cab(70, 141, "PESO_LIQUIDO").M("#,##0.000").PE(9),
};

}  // namespace

const TFormaDevolucao& FormaDevolucaoOlvik() {
  static const TFormaDevolucao f =
      FormaVinteLinhas({"Olvik (devolução)", kCabecalho, kProduto, kDesconto, kRodape, 25, 74, 85});
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoOlvik(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoOlvik());
}
