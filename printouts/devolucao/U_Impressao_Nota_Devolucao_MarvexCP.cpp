// The Marvex CP unit's return form: 66 lines of 166 columns at 20 characters per inch after
// the host window's print dialog. With the form control on, a return takes the next of the
// company's series-6 numbers under the lock; otherwise its inbound note's. The items, the
// invoices' discounts and body observations run thirteen rows on the first sheet, so the carry
// line stays above the authorisation text, and thirteen under the brought-forward line on the
// others.
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/Devolucao.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kAutorizada = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

constexpr TCampo kCabecalho[] = {
    Lit(8, 102, "XX"),
    Val(4, 144, "NUMERO").F(print::expandido),
    Cab(14, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Cab(14, 49, "CODIGO_NATUREZA_OPERACAO"),
    Cab(17, 2, "RAZAO_SOCIAL_CLIENTE"),
    Val(17, 104, "DOCUMENTO"),
    Cab(17, 148, "DATA_EMISSAO"),
    Cab(19, 4, "ENDERECO_CLIENTE"),
    Cab(19, 79, "BAIRRO_CLIENTE"),
    Cab(19, 124, "CEP_CLIENTE"),
    Cab(19, 148, "DATA_ENTRADA"),
    Cab(21, 4, "CIDADE_CLIENTE"),
    Cab(21, 66, "FONE_CLIENTE"),
    Cab(21, 95, "UF_CLIENTE"),
    Cab(21, 106, "INSCRICAO_ESTADUAL_CLIENTE"),
    Val(63, 144, "NUMERO").F(print::expandido),
};

constexpr TCampo kProduto[] = {
    Item(2, "CODIGO_PRODUTO").M("#######").D(7), Item(12, "DESCRICAO_PRODUTO").C(40),
    Item(72, "PESO").M("#,###,###.000").D(12),   Item(88, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(94, "CODIGO_UNIDADE_MEDIDA").C(3),      Item(99, "QUANTIDADE").M("00#.###").D(7),
    Item(119, "VALOR_UNITARIO").M(kMoeda).D(10), Item(145, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10),
    Item(156, "ALIQUOTA_ICMS").M("#0.0"),
};

constexpr TCampo kDesconto[] = {
    Item(12, "DESCRICAO_PRODUTO").C(40),
    Item(120, "VALOR_DESCONTO").M("#,0.00;0").D(10).SeItem(TCondicao::Positivo, "VALOR_DESCONTO"),
};

constexpr TCampo kContinua[] = {
    Lit(39, 12, kAutorizada),
    DEVOLUCAO_ESTRELAS(42, 44),
    Lit(47, 2, "****************"),
    Lit(47, 98, "**"),
    Lit(47, 102, "********"),
    Lit(47, 128, "********"),
    Lit(49, 2, "****************"),
    Lit(49, 82, "****************"),
    Lit(49, 120, "***"),
    Lit(49, 128, "*********"),
    Lit(51, 12, "***"),
    Lit(51, 20, "*****"),
    Lit(51, 116, "*******"),
    Lit(51, 142, "*******"),
    DEVOLUCAO_FOLHA_CONTINUA(52, 2),
};

constexpr TCampo kRodape[] = {
    DEVOLUCAO_VALORES(42, 44),
    Cab(47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 98, "TIPO_FRETE"),
    Cab(47, 102, "PLACA_VEICULO").F(print::comp12),
    Cab(47, 128, "CGC_TRANSPORTADORA"),
    Cab(49, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 82, "CIDADE_TRANSPORTADORA"),
    Cab(49, 120, "UF_TRANSPORTADORA"),
    Cab(49, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(51, 12, "VOLUMES"),
    Cab(51, 20, "ESPECIE_VOLUMES"),
    Lit(51, 50, "MARVEX"),
    DEVOLUCAO_FOLHA_FINAL(52, 2),
};

TLayout Monta() {
  TLayout l = LayoutFolhasDevolucao("MarvexCP (devolução)", 166, kCabecalho, kRodape);
  // Rows on lines 25 to 37 with the carry line on 38; a continued sheet's on 23 to 35 under
  // the brought-forward line on 22.
  AreaTransporteDevolucao(l, 24, 21, 13, 14, kProduto, kDesconto, kContinua);
  l.Fecha = [](TContexto& ctx) { ReferenciasDevolucao(ctx, 53, 57, 23); };
  return l;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoMarvexCP() {
  static const TLayout l = Monta();
  static const TFormaDevolucao f =
      FormaFolhasDevolucao(l, TNumeracaoDevolucao::SerieSeis, TItensDevolucao::ComObservacoesCorpo);
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoMarvexCP(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoMarvexCP());
}
