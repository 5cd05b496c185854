// The Corvane group's Feston and Tessul return forms, one design at two places: 88 lines of
// 165 columns at eight lines per inch after the set-up dialog; the returns of companies 4 and
// 5 go to the Caldrum and Ombrel forms. The items, the invoices' discounts and the note's
// observation run over as many sheets as they need, a full sheet closed by "A TRANSPORTAR"
// and asterisks in its boxes, the next opened by "DE TRANSPORTE"; the boxes and the referenced
// invoices print on the last sheet.
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/Devolucao.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kEstrelas = "********";

constexpr TCampo kCabecalhoFeston[] = {
    Lit(3, 112, "XX"),
    Val(1, 147, "NUMERO").F(print::expandido),
    Val(81, 147, "NUMERO").F(print::expandido),
    Cab(9, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp20),
    Cab(9, 48, "CODIGO_NATUREZA_OPERACAO"),
    Cab(13, 3, "RAZAO_SOCIAL_CLIENTE"),
    Val(13, 104, "DOCUMENTO"),
    Cab(13, 150, "DATA_EMISSAO"),
    Cab(16, 3, "ENDERECO_CLIENTE"),
    Cab(16, 90, "BAIRRO_CLIENTE"),
    Cab(16, 119, "CEP_CLIENTE"),
    Cab(16, 150, "DATA_ENTRADA"),
    Cab(19, 3, "CIDADE_CLIENTE"),
    Cab(19, 66, "FONE_CLIENTE"),
    Cab(19, 95, "UF_CLIENTE"),
    Cab(19, 103, "INSCRICAO_ESTADUAL_CLIENTE"),
    Cab(19, 150, "HORA_ENTRADA"),
};
constexpr TCampo kCabecalhoTessul[] = {
    Lit(2, 115, "XX"),
    Val(3, 147, "NUMERO").F(print::expandido),
    Val(83, 147, "NUMERO").F(print::expandido),
    Cab(9, 3, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Cab(9, 55, "CODIGO_NATUREZA_OPERACAO"),
    Cab(12, 3, "RAZAO_SOCIAL_CLIENTE"),
    Val(12, 104, "DOCUMENTO"),
    Cab(12, 150, "DATA_EMISSAO"),
    Cab(14, 3, "ENDERECO_CLIENTE"),
    Cab(14, 90, "BAIRRO_CLIENTE"),
    Cab(14, 119, "CEP_CLIENTE"),
    Cab(14, 150, "DATA_ENTRADA"),
    Cab(16, 3, "CIDADE_CLIENTE"),
    Cab(16, 64, "FONE_CLIENTE"),
    Cab(16, 93, "UF_CLIENTE"),
    Cab(16, 103, "INSCRICAO_ESTADUAL_CLIENTE"),
    Cab(16, 150, "HORA_ENTRADA"),
};

constexpr TCampo kItensFeston[] = {
    Item(1, "CODIGO_PRODUTO").M("#######").PE(7),
    Item(10, "DESCRICAO_PRODUTO").C(40),
    Item(53, "QUANTIDADE").M("00#.###").PE(8),
    Item(64, "CLASSIFICACAO_FISCAL").C(5),
    Item(70, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(75, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(79, "PESO").M("#,###,###.000").PE(10),
    Item(88, "VALOR_UNITARIO").M(kMoeda).PE(10),
    Item(110, "VALOR_TOTAL_PRODUTO").M(kMoeda).PE(10),
    Item(132, "ALIQUOTA_ICMS").M("#0.0"),
};
constexpr TCampo kItensTessul[] = {
    Item(2, "CODIGO_PRODUTO").M("#######").PE(7),
    Item(14, "DESCRICAO_PRODUTO").C(40),
    Item(61, "QUANTIDADE").M("00#.###").PE(8),
    Item(71, "CLASSIFICACAO_FISCAL").C(5),
    Item(79, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(89, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(100, "PESO").M("#,###,###.000").PE(10),
    Item(120, "VALOR_UNITARIO").M(kMoeda).PE(10),
    Item(140, "VALOR_TOTAL_PRODUTO").M(kMoeda).PE(10),
    Item(153, "ALIQUOTA_ICMS").M("#0.0"),
};
constexpr TCampo kDescontoFeston[] = {
    Item(10, "DESCRICAO_PRODUTO").C(40),
    Item(135, "VALOR_DESCONTO").M("#,0.00;0").D(10).SeItem(TCondicao::Positivo, "VALOR_DESCONTO"),
};
constexpr TCampo kDescontoTessul[] = {
    Item(14, "DESCRICAO_PRODUTO").C(40),
    Item(135, "VALOR_DESCONTO").M("#,0.00;0").D(10).SeItem(TCondicao::Positivo, "VALOR_DESCONTO"),
};

constexpr TCampo kRodapeFeston[] = {
    Cab(53, 18, "BASE_ICMS").M(kMoeda),
    Cab(53, 45, "IMPOSTO_ICMS").M(kMoeda),
    Cab(53, 80, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(53, 110, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(53, 145, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(56, 19, "FRETE").M(kMoeda),
    Lit(56, 45, "0,00"),
    Cab(56, 80, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(56, 110, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(56, 145, "VALOR_TOTAL").M(kMoeda),
    Cab(60, 3, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(60, 92, "TIPO_FRETE"),
    Cab(60, 98, "PLACA_VEICULO").F(print::comp12),
    Cab(60, 133, "CGC_TRANSPORTADORA"),
    Cab(62, 3, "ENDERECO_TRANSPORTADORA"),
    Cab(62, 80, "CIDADE_TRANSPORTADORA"),
    Cab(62, 119, "UF_TRANSPORTADORA"),
    Cab(62, 133, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(65, 11, "VOLUMES"),
    Cab(65, 23, "ESPECIE_VOLUMES"),
    Cab(65, 117, "PESO_BRUTO").M("#,##0.000").PE(9),
    Cab(65, 145, "PESO_LIQUIDO").M("#,##0.000").PE(9),
};
constexpr TCampo kRodapeTessul[] = {
    Cab(52, 19, "BASE_ICMS").M(kMoeda),
    Cab(52, 50, "IMPOSTO_ICMS").M(kMoeda),
    Cab(52, 85, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(52, 115, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(52, 145, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(54, 19, "FRETE").M(kMoeda),
    Lit(54, 50, "0,00"),
    Cab(54, 85, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(54, 115, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(54, 145, "VALOR_TOTAL").M(kMoeda),
    Cab(58, 3, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(58, 99, "TIPO_FRETE"),
    Cab(58, 107, "PLACA_VEICULO").F(print::comp12),
    Cab(58, 133, "CGC_TRANSPORTADORA"),
    Cab(60, 3, "ENDERECO_TRANSPORTADORA"),
    Cab(60, 96, "CIDADE_TRANSPORTADORA"),
    Cab(60, 126, "UF_TRANSPORTADORA"),
    Cab(60, 133, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(62, 11, "VOLUMES"),
    Cab(62, 23, "ESPECIE_VOLUMES"),
    Cab(62, 125, "PESO_BRUTO").M("#,##0.000").PE(9),
    Cab(62, 149, "PESO_LIQUIDO").M("#,##0.000").PE(9),
    Val(69, 108, "NUMERO").F(print::expandido),
};

constexpr TCampo kAsteriscosFeston[] = {
    Lit(53, 18, kEstrelas),  Lit(53, 45, kEstrelas),  Lit(53, 80, kEstrelas),
    Lit(53, 110, kEstrelas), Lit(53, 145, kEstrelas), Lit(56, 19, kEstrelas),
    Lit(56, 45, kEstrelas),  Lit(56, 80, kEstrelas),  Lit(56, 110, kEstrelas),
    Lit(56, 145, kEstrelas), Lit(60, 2, kEstrelas),   Lit(60, 92, "*"),
    Lit(60, 98, kEstrelas),  Lit(60, 133, kEstrelas), Lit(62, 3, kEstrelas),
    Lit(62, 80, kEstrelas),  Lit(62, 119, "**"),      Lit(62, 133, kEstrelas),
    Lit(65, 5, kEstrelas),   Lit(65, 23, kEstrelas),  Lit(65, 117, kEstrelas),
    Lit(65, 145, kEstrelas),
};
// The carry line of a full Tessul sheet stands on line 52, over its first two boxes: their
// asterisks are left out so the carried amount stays readable.
constexpr TCampo kAsteriscosTessul[] = {
    Lit(52, 85, kEstrelas),  Lit(52, 115, kEstrelas), Lit(52, 145, kEstrelas),
    Lit(54, 19, kEstrelas),  Lit(54, 50, kEstrelas),  Lit(54, 85, kEstrelas),
    Lit(54, 115, kEstrelas), Lit(54, 145, kEstrelas), Lit(58, 3, kEstrelas),
    Lit(58, 99, "*"),        Lit(58, 107, kEstrelas), Lit(58, 133, kEstrelas),
    Lit(60, 3, kEstrelas),   Lit(60, 96, kEstrelas),  Lit(60, 126, "**"),
    Lit(60, 133, kEstrelas), Lit(62, 11, "*****"),    Lit(62, 23, "*****"),
    Lit(62, 125, kEstrelas), Lit(62, 149, kEstrelas),
};

void Prepara(TContexto& ctx) {
  ConfereItensDevolucao(ctx);
  ctx.Valores["VOLUMES"] = rtl::FloatToStr(ctx.Cabecalho.Numero("QUANTIDADE_DEVOLVIDA"));
}

// antes: the line above a sheet's first item; itens: the item lines of a first sheet, one
// less on a further one, whose first line is the brought-forward total.
TLayout Planta(const char* nome, std::span<const TCampo> cabecalho, std::span<const TCampo> itens,
               std::span<const TCampo> desconto, std::span<const TCampo> rodape,
               std::span<const TCampo> asteriscos, int antes, int linhasItens,
               int colunaObservacao) {
  TLayout l;
  l.Nome = nome;
  l.Linhas = 88;
  l.Colunas = 165;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Cabecalho = cabecalho;
  l.Rodape = rodape;
  l.RegrasItens.ColunaProduto = "CODIGO_PRODUTO";
  l.RegrasItens.ColunaObservacao = "OBSERVACAO";
  l.RegrasItens.Produto = itens;
  l.RegrasItens.Texto = desconto;
  l.RegrasItens.ColunaObs = 8;
  l.RegrasItens.ColunaValor = "VALOR_TOTAL_PRODUTO";
  // The note's observation carries over like the item lines, so it never runs into the boxes.
  l.Cauda.ObsCorpoLargura = 141;
  l.Cauda.ObsCorpoPecas = 0;
  l.Cauda.ObsCorpoColuna = colunaObservacao;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = antes;
  l.Area.CapacidadePrimeira = linhasItens;
  l.Area.CapacidadeSeguinte = linhasItens;
  l.Area.ATransportar = "A TRANSPORTAR....           ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 10;
  l.Area.DeTransporte = "DE TRANSPORTE....           ";
  l.Area.MascaraDeTransporte = "##,###,##0.00";
  l.Area.ColunaDeTransporte = 10;
  l.Area.DeTransporteSoComValor = false;
  l.Area.Continua = asteriscos;
  l.Prepara = Prepara;
  return l;
}

const TLayout& LayoutFeston() {
  static const TLayout l = [] {
    TLayout t = Planta("Corvane Feston (devolução)", kCabecalhoFeston, kItensFeston,
                       kDescontoFeston, kRodapeFeston, kAsteriscosFeston, 27, 24, 10);
    t.Fecha = [](TContexto& ctx) { ReferenciasDevolucao(ctx, 68, 76, 3); };
    return t;
  }();
  return l;
}

const TLayout& LayoutTessul() {
  static const TLayout l = [] {
    TLayout t = Planta("Corvane Tessul (devolução)", kCabecalhoTessul, kItensTessul,
                       kDescontoTessul, kRodapeTessul, kAsteriscosTessul, 26, 25, 11);
    t.Fecha = [](TContexto& ctx) { ReferenciasDevolucao(ctx, 64, 76, 3); };
    return t;
  }();
  return l;
}

const TFormaDevolucao* PlantasGrupo(long long empresa) {
  if (empresa == 4) return &FormaDevolucaoCorvaneCaldrum();
  if (empresa == 5) return &FormaDevolucaoCorvaneOmbrel();
  return nullptr;
}

TFormaDevolucao Forma(const TLayout& l) {
  TFormaDevolucao f;
  f.Layout = &l;
  f.Numeracao = TNumeracaoDevolucao::Entrada;
  f.Guarda = TGuardaDevolucao::NemImpressaNemCancelada;
  f.Itens = TItensDevolucao::DescontosPorDescricao;
  f.Plantas = PlantasGrupo;
  return f;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoCorvaneFeston() {
  static const TFormaDevolucao f = Forma(LayoutFeston());
  return f;
}
const TFormaDevolucao& FormaDevolucaoCorvaneTessul() {
  static const TFormaDevolucao f = Forma(LayoutTessul());
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoCorvaneFeston(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoCorvaneFeston());
}
void ImprimeNotaDevolucaoCorvaneTessul(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoCorvaneTessul());
}
