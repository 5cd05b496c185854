// The Viridel return form: 66 lines at 20 characters per inch after the host window's print
// dialog, the inbound note's number. The items and the invoices' discounts run seventeen rows
// on the first sheet and sixteen under the brought-forward line on the others; products sold
// by the kilogram show their weight in the quantity column. The return's observation stands
// under the items of the last sheet, the carrier's document is punctuated by its person type.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/Devolucao.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kAutorizada = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

constexpr TCampo kCabecalho[] = {
    Lit(3, 119, "XX"),
    Val(3, 144, "NUMERO").F(print::expandido),
    Cab(8, 1, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Cab(8, 56, "CODIGO_NATUREZA_OPERACAO"),
    Cab(11, 1, "RAZAO_SOCIAL_CLIENTE"),
    Val(11, 104, "DOCUMENTO"),
    Cab(11, 146, "DATA_EMISSAO"),
    Cab(13, 1, "ENDERECO_CLIENTE"),
    Cab(13, 80, "BAIRRO_CLIENTE"),
    Cab(13, 124, "CEP_CLIENTE"),
    Cab(13, 146, "DATA_ENTRADA"),
    Cab(15, 1, "CIDADE_CLIENTE"),
    Cab(15, 66, "FONE_CLIENTE"),
    Cab(15, 97, "UF_CLIENTE"),
    Cab(15, 106, "INSCRICAO_ESTADUAL_CLIENTE"),
    // The foot, on every sheet.
    Val(63, 40, "CLIENTE_RODAPE"),
    Val(63, 105, "VALOR_RODAPE"),
    Val(63, 144, "NUMERO").F(print::expandido),
};

constexpr TCampo kProduto[] = {
    Item(2, "CODIGO_PRODUTO").M("#######").D(7),
    Item(14, "DESCRICAO_VIRIDEL").C(40),
    Item(55, "PESO").M("#,###,###.000").D(12),
    Item(77, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(85, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(91, "PESO")
        .M("#,###,###.000")
        .D(12)
        .SeItem(TCondicao::Igual, "CODIGO_UNIDADE_MEDIDA", "KG"),
    Item(94, "QUANTIDADE_VIRIDEL").D(7),
    Item(106, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(126, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10),
    Item(140, "ALIQUOTA_ICMS").M("#0.0"),
};

constexpr TCampo kDesconto[] = {
    Item(14, "DESCRICAO_PRODUTO").C(40),
    Item(126, "VALOR_DESCONTO").M("#,0.00;0").D(10).SeItem(TCondicao::Positivo, "VALOR_DESCONTO"),
};

constexpr TCampo kContinua[] = {
    Lit(39, 12, kAutorizada),
    DEVOLUCAO_ESTRELAS(42, 44),
    Lit(47, 2, "****************"),
    Lit(47, 94, "**"),
    Lit(47, 102, "********"),
    Lit(47, 128, "********"),
    Lit(49, 2, "****************"),
    Lit(49, 82, "****************"),
    Lit(49, 120, "***"),
    Lit(49, 128, "*********"),
    Lit(51, 5, "***"),
    Lit(51, 20, "*****"),
    Lit(51, 116, "*******"),
    Lit(51, 142, "*******"),
    DEVOLUCAO_FOLHA_CONTINUA(59, 2),
};

constexpr TCampo kRodape[] = {
    Val(37, 1, "OBSERVACAO_1"),
    Val(38, 1, "OBSERVACAO_2"),
    Val(39, 1, "OBSERVACAO_3"),
    DEVOLUCAO_VALORES(42, 44),
    Cab(47, 1, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 94, "TIPO_FRETE"),
    Cab(47, 102, "PLACA_VEICULO").F(print::comp12),
    Val(47, 128, "DOCUMENTO_TRANSPORTADORA"),
    Cab(49, 1, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 82, "CIDADE_TRANSPORTADORA"),
    Cab(49, 120, "UF_TRANSPORTADORA"),
    Cab(49, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(51, 5, "VOLUMES"),
    Cab(51, 20, "ESPECIE_VOLUMES"),
    Cab(51, 116, "PESO_BRUTO").M("###.00"),
    Cab(51, 142, "PESO_LIQUIDO").M("###.00"),
    DEVOLUCAO_FOLHA_FINAL(59, 2),
};

// The carrier's person type, from its registry entity.
const char* const kTipoTransportadora =
    "SELECT E.TIPO_ENTIDADE FROM ZELTA_VEN.TRANSPORTADORA T, ZELTA_VEN.ENTIDADE E\n"
    " WHERE T.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA AND E.ID_ENTIDADE = T.ID_ENTIDADE";

void Prepara(TContexto& ctx) {
  PreparaFolhasDevolucao(ctx);
  TRegistro& cab = ctx.Cabecalho;
  cab.Define("TIPO_PESSOA_TRANSP",
             cab.Nulo("SEQUENCIAL_TRANSPORTADORA")
                 ? rtl::Variant()
                 : rtl::Variant(Escalar(ctx, kTipoTransportadora, "TRANSPORTADORA",
                                        cab.Valor("SEQUENCIAL_TRANSPORTADORA"))));
  auto& v = ctx.Valores;
  v["DOCUMENTO_TRANSPORTADORA"] = DocumentoTransportadora(cab);
  v["CLIENTE_RODAPE"] = Trecho("Cliente: " + cab.Texto("RAZAO_SOCIAL_CLIENTE"), 1, 60);
  v["VALOR_RODAPE"] = "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  const std::string obs = TextoEmUmaLinha(cab.Texto("OBSERVACAO"));
  v["OBSERVACAO_1"] = Trecho(obs, 1, 152);
  v["OBSERVACAO_2"] = Trecho(obs, 153, 152);
  v["OBSERVACAO_3"] = Trecho(obs, 305, 152);
  // By the kilogram the quantity follows the description and the weight takes its column;
  // otherwise a quantity of 0 leaves the column empty.
  for (TRegistro& item : ctx.Itens) {
    const bool kg = item.Texto("CODIGO_UNIDADE_MEDIDA") == "KG";
    const double quantidade = item.Numero("QUANTIDADE");
    // The quantity shares the description's 40 characters, clear of the weight at 55.
    const std::string medida = " - " + rtl::FormatFloat("00#.###", quantidade);
    const std::string descricao = item.Texto("DESCRICAO_PRODUTO");
    item.Define(
        "DESCRICAO_VIRIDEL",
        rtl::Variant(kg ? Trecho(descricao, 1, 40 - static_cast<int>(medida.size())) + medida
                        : Trecho(descricao, 1, 40)));
    item.Define("QUANTIDADE_VIRIDEL", !kg && quantidade != 0
                                          ? rtl::Variant(rtl::FormatFloat("00#.###", quantidade))
                                          : rtl::Variant());
  }
}

TLayout Monta() {
  TLayout l = LayoutFolhasDevolucao("Viridel (devolução)", 96, kCabecalho, kRodape);
  // Rows on lines 19 to 35 with the carry line on 36; a continued sheet's on 20 to 35 under
  // the brought-forward line on 19.
  AreaTransporteDevolucao(l, 18, 18, 17, 17, kProduto, kDesconto, kContinua);
  l.Prepara = Prepara;
  l.Fecha = [](TContexto& ctx) { ReferenciasDevolucao(ctx, 54, 58, 23); };
  return l;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoViridel() {
  static const TLayout l = Monta();
  static const TFormaDevolucao f =
      FormaFolhasDevolucao(l, TNumeracaoDevolucao::Entrada, TItensDevolucao::ComDescontos);
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoViridel(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoViridel());
}
