// The Marvex return form: 66 lines at 20 characters per inch after the host window's print
// dialog, the inbound note's number at the top and foot of every sheet. The items, the
// invoices' discounts and body observations run fourteen rows on the first sheet and thirteen
// under the brought-forward line on the others; a closed sheet carries the authorisation text,
// starred boxes and its counter. The chemical unit's returns (company 6) go to its own form.
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/Devolucao.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kAutorizada = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

constexpr TCampo kCabecalho[] = {
    Lit(4, 123, "XX"),
    Val(4, 144, "NUMERO").F(print::expandido),
    Cab(9, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Cab(9, 49, "CODIGO_NATUREZA_OPERACAO"),
    Cab(12, 2, "RAZAO_SOCIAL_CLIENTE"),
    Val(12, 104, "DOCUMENTO"),
    Cab(12, 148, "DATA_EMISSAO"),
    Cab(14, 4, "ENDERECO_CLIENTE"),
    Cab(14, 90, "BAIRRO_CLIENTE"),
    Cab(14, 124, "CEP_CLIENTE"),
    Cab(14, 148, "DATA_ENTRADA"),
    Cab(16, 4, "CIDADE_CLIENTE"),
    Cab(16, 66, "FONE_CLIENTE"),
    Cab(16, 95, "UF_CLIENTE"),
    Cab(16, 106, "INSCRICAO_ESTADUAL_CLIENTE"),
    Val(62, 144, "NUMERO").F(print::expandido),
};

constexpr TCampo kProduto[] = {
    Item(2, "CODIGO_PRODUTO").M("#######").D(7), Item(12, "DESCRICAO_PRODUTO").C(40),
    Item(55, "PESO").M("#,###,###.000").D(12),   Item(75, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(81, "CODIGO_UNIDADE_MEDIDA").C(3),      Item(87, "QUANTIDADE").M("00#.###").D(7),
    Item(100, "VALOR_UNITARIO").M(kMoeda).D(10), Item(120, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10),
    Item(136, "ALIQUOTA_ICMS").M("#0.0"),
};

constexpr TCampo kDesconto[] = {
    Item(12, "DESCRICAO_PRODUTO").C(40),
    Item(120, "VALOR_DESCONTO").M("#,0.00;0").D(10).SeItem(TCondicao::Positivo, "VALOR_DESCONTO"),
};

constexpr TCampo kContinua[] = {
    Lit(36, 12, kAutorizada),
    DEVOLUCAO_ESTRELAS(39, 41),
    Lit(44, 2, "****************"),
    Lit(44, 98, "**"),
    Lit(44, 102, "********"),
    Lit(44, 128, "********"),
    Lit(46, 2, "****************"),
    Lit(46, 82, "****************"),
    Lit(46, 120, "***"),
    Lit(46, 128, "*********"),
    Lit(48, 12, "***"),
    Lit(48, 20, "*****"),
    Lit(48, 116, "*******"),
    Lit(48, 142, "*******"),
    DEVOLUCAO_FOLHA_CONTINUA(56, 2),
};

constexpr TCampo kRodape[] = {
    DEVOLUCAO_VALORES(39, 41),
    Cab(44, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(44, 98, "TIPO_FRETE"),
    Cab(44, 102, "PLACA_VEICULO").F(print::comp12),
    Cab(44, 128, "CGC_TRANSPORTADORA"),
    Cab(46, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(46, 82, "CIDADE_TRANSPORTADORA"),
    Cab(46, 120, "UF_TRANSPORTADORA"),
    Cab(46, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(48, 12, "VOLUMES"),
    Cab(48, 20, "ESPECIE_VOLUMES"),
    Lit(48, 50, "MARVEX"),
    Cab(48, 96, "PESO_BRUTO").M("#,##0.000").PE(9),
    Cab(48, 118, "PESO_LIQUIDO").M("#,##0.000").PE(9),
    DEVOLUCAO_FOLHA_FINAL(56, 2),
};

TLayout Monta() {
  TLayout l = LayoutFolhasDevolucao("Marvex (devolução)", 96, kCabecalho, kRodape);
  // Rows on lines 20 to 33; a continued sheet's on 22 to 34 under the brought-forward line.
  AreaTransporteDevolucao(l, 19, 20, 14, 14, kProduto, kDesconto, kContinua);
  l.Fecha = [](TContexto& ctx) { ReferenciasDevolucao(ctx, 53, 57, 23); };
  return l;
}

const TFormaDevolucao* Plantas(long long empresa) {
  return empresa == 6 ? &FormaDevolucaoMarvexQuimica() : nullptr;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoMarvex() {
  static const TLayout l = Monta();
  static const TFormaDevolucao f = FormaFolhasDevolucao(
      l, TNumeracaoDevolucao::Entrada, TItensDevolucao::ComObservacoesCorpo, Plantas);
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoMarvex(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoMarvex());
}
