// The Marvex chemical unit's return form (company 6), reached only from the Marvex form: its
// sheet as Marvex's, the columns moved for the IPI rate and value of each item and no weights.
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/Devolucao.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kAutorizada = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

constexpr TCampo kCabecalho[] = {
    Lit(4, 108, "XX"),
    Val(4, 144, "NUMERO").F(print::expandido),
    Cab(9, 5, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Cab(9, 50, "CODIGO_NATUREZA_OPERACAO"),
    Cab(12, 5, "RAZAO_SOCIAL_CLIENTE"),
    Val(12, 105, "DOCUMENTO"),
    Cab(12, 148, "DATA_EMISSAO"),
    Cab(14, 5, "ENDERECO_CLIENTE"),
    Cab(14, 90, "BAIRRO_CLIENTE"),
    Cab(14, 124, "CEP_CLIENTE"),
    Cab(14, 148, "DATA_ENTRADA"),
    Cab(16, 5, "CIDADE_CLIENTE"),
    Cab(16, 66, "FONE_CLIENTE"),
    Cab(16, 96, "UF_CLIENTE"),
    Cab(16, 106, "INSCRICAO_ESTADUAL_CLIENTE"),
    Val(62, 142, "NUMERO").F(print::expandido),
};

constexpr TCampo kProduto[] = {
    Item(6, "CODIGO_PRODUTO").M("#######").D(7),
    Item(22, "DESCRICAO_PRODUTO").C(40),
    Item(67, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(75, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(82, "QUANTIDADE").M("00#.###").D(7),
    Item(97, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(112, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10),
    Item(135, "ALIQUOTA_ICMS").M("#0"),
    Item(142, "ALIQUOTA_IPI").M("#0"),
    Item(150, "VALOR_IPI").M(kMoeda),
};

constexpr TCampo kDesconto[] = {
    Item(12, "DESCRICAO_PRODUTO").C(40),
    Item(120, "VALOR_DESCONTO").M("#,0.00;0").D(10).SeItem(TCondicao::Positivo, "VALOR_DESCONTO"),
};

constexpr TCampo kContinua[] = {
    Lit(37, 12, kAutorizada),
    DEVOLUCAO_ESTRELAS(39, 41),
    Lit(44, 4, "****************"),
    Lit(44, 100, "**"),
    Lit(44, 104, "********"),
    Lit(44, 128, "********"),
    Lit(46, 4, "****************"),
    Lit(46, 84, "****************"),
    Lit(46, 122, "***"),
    Lit(46, 128, "*********"),
    Lit(48, 12, "***"),
    Lit(48, 22, "*****"),
    Lit(48, 118, "*******"),
    Lit(48, 144, "*******"),
    DEVOLUCAO_FOLHA_CONTINUA(56, 3),
};

constexpr TCampo kRodape[] = {
    DEVOLUCAO_VALORES(39, 41),
    Cab(44, 4, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(44, 100, "TIPO_FRETE"),
    Cab(44, 104, "PLACA_VEICULO").F(print::comp12),
    Cab(44, 128, "CGC_TRANSPORTADORA"),
    Cab(46, 4, "ENDERECO_TRANSPORTADORA"),
    Cab(46, 84, "CIDADE_TRANSPORTADORA"),
    Cab(46, 122, "UF_TRANSPORTADORA"),
    Cab(46, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(48, 12, "VOLUMES"),
    Cab(48, 21, "ESPECIE_VOLUMES"),
    Lit(48, 52, "MARVEX"),
    DEVOLUCAO_FOLHA_FINAL(56, 3),
};

TLayout Monta() {
  TLayout l = LayoutFolhasDevolucao("Marvex Química (devolução)", 96, kCabecalho, kRodape);
  // Rows on lines 20 to 33, on a continued sheet under the brought-forward line on 20.
  AreaTransporteDevolucao(l, 19, 19, 14, 14, kProduto, kDesconto, kContinua);
  l.Fecha = [](TContexto& ctx) { ReferenciasDevolucao(ctx, 53, 57, 23); };
  return l;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoMarvexQuimica() {
  static const TLayout l = Monta();
  static const TFormaDevolucao f =
      FormaFolhasDevolucao(l, TNumeracaoDevolucao::Entrada, TItensDevolucao::ComObservacoesCorpo);
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoMarvexQuimica(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoMarvexQuimica());
}
