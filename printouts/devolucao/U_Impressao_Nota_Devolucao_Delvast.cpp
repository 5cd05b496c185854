// The Delvast firm's return form: one sheet a return under the inbound note's own number, the
// items from line 29 with the note's observation below them, the referenced invoices from
// line 72.
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Val(6, 113, "NUMERO").F(print::expandido),
    Cab(14, 12, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Cab(14, 56, "CODIGO_NATUREZA_OPERACAO"),
    Cab(18, 12, "RAZAO_SOCIAL_CLIENTE"),
    Val(18, 101, "DOCUMENTO"),
    Cab(18, 140, "DATA_EMISSAO"),
    Cab(20, 12, "ENDERECO_CLIENTE"),
    Cab(20, 83, "BAIRRO_CLIENTE"),
    Cab(20, 112, "CEP_CLIENTE"),
    Cab(20, 140, "DATA_ENTRADA"),
    Cab(23, 12, "CIDADE_CLIENTE"),
    Cab(23, 65, "FONE_CLIENTE"),
    Cab(23, 91, "UF_CLIENTE"),
    Cab(23, 98, "INSCRICAO_ESTADUAL_CLIENTE"),
};

constexpr TCampo kProduto[] = {
    Item(12, "CODIGO_PRODUTO").M("#######").D(7), Item(22, "DESCRICAO_PRODUTO").C(40),
    Item(73, "QUANTIDADE").M("00#.###").D(7),     Item(85, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(91, "CODIGO_UNIDADE_MEDIDA").C(3),       Item(96, "PESO").M("#,###,###.000").D(7),
    Item(109, "VALOR_UNITARIO").M(kMoeda).D(10),  Item(133, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10),
    Item(147, "ALIQUOTA_ICMS").M("#0.0"),
};

constexpr TCampo kDesconto[] = {
    Item(22, "DESCRICAO_PRODUTO").C(40),
    Item(133, "VALOR_DESCONTO").M("#,##0.00").D(10).SeItem(TCondicao::Positivo, "VALOR_DESCONTO"),
};

constexpr TCampo kRodape[] = {
    Cab(57, 23, "BASE_ICMS").M(kMoeda),
    Cab(57, 52, "IMPOSTO_ICMS").M(kMoeda),
    Lit(57, 83, "0,00"),
    Lit(57, 111, "0,00"),
    Cab(57, 141, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(59, 23, "FRETE").M(kMoeda),
    Lit(59, 52, "0,00"),
    Cab(59, 83, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(59, 111, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(59, 141, "VALOR_TOTAL").M(kMoeda),
    Cab(63, 12, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(63, 93, "TIPO_FRETE"),
    Cab(63, 100, "PLACA_VEICULO").F(print::comp12),
    Cab(63, 126, "CGC_TRANSPORTADORA"),
    Cab(65, 12, "ENDERECO_TRANSPORTADORA"),
    Cab(65, 85, "CIDADE_TRANSPORTADORA"),
    Cab(65, 118, "UF_TRANSPORTADORA"),
    Cab(65, 124, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(68, 15, "VOLUMES"),
    Cab(68, 38, "ESPECIE_VOLUMES"),
    Cab(68, 120, "PESO_BRUTO").M("#,##0.000").PE(9),
    Cab(68, 141, "PESO_LIQUIDO").M("#,##0.000").PE(9),
};

}  // namespace

const TFormaDevolucao& FormaDevolucaoDelvast() {
  static const TFormaDevolucao f = FormaVinteLinhas(
      {"Delvast (devolução)", kCabecalho, kProduto, kDesconto, kRodape, 28, 72, 78});
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoDelvast(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoDelvast());
}
