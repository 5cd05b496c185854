// The Varnel return form: 72 lines of 170 columns at 20 characters per inch, always through
// the preview after the host window's print dialog; thirteen item lines, the observation, the
// totals, the carrier and the inbound note's ICMS rows above the foot number.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/Devolucao.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr int kPrimeiraLinhaIcms = 58;
constexpr int kUltimaLinhaIcms = 67;  // the foot number stands at line 68

constexpr TCampo kCabecalho[] = {
    Val(7, 144, "NUMERO_INTEIRO").F(print::expandido),
    Lit(8, 119, "XX"),
    Cab(14, 8, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Cab(14, 52, "CODIGO_NATUREZA_OPERACAO"),
    Cab(17, 9, "RAZAO_SOCIAL_CLIENTE"),
    Val(17, 115, "DOCUMENTO"),
    Cab(17, 150, "DATA_EMISSAO"),
    Cab(19, 9, "ENDERECO_CLIENTE"),
    Cab(19, 89, "BAIRRO_CLIENTE"),
    Cab(19, 128, "CEP_CLIENTE"),
    Cab(19, 150, "DATA_ENTRADA"),
    Cab(21, 9, "CIDADE_CLIENTE"),
    Cab(21, 70, "FONE_CLIENTE"),
    Cab(21, 98, "UF_CLIENTE"),
    Cab(21, 120, "INSCRICAO_ESTADUAL_CLIENTE"),
};

constexpr TCampo kItem[] = {
    Item(18, "DESCRICAO_PRODUTO").C(53),
    Item(70, "PESO").M("#,###,###.000").D(12),
    Item(91, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(97, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(100, "QUANTIDADE").M("00#.###").D(7),
    Item(108, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(135, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10),
    Item(156, "ALIQUOTA_ICMS").M("##0.00"),
};

constexpr TCampo kRodape[] = {
    Val(41, 9, "OBSERVACAO_1"),
    Val(42, 9, "OBSERVACAO_2"),
    Cab(45, 26, "BASE_ICMS").M(kMoeda),
    Cab(45, 60, "IMPOSTO_ICMS").M(kMoeda),
    Cab(45, 90, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(45, 120, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(45, 148, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(47, 26, "FRETE").M(kMoeda),
    Lit(47, 60, "0,00"),
    Cab(47, 90, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(47, 120, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(47, 148, "VALOR_TOTAL").M(kMoeda),
    Cab(50, 9, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(50, 92, "TIPO_FRETE"),
    Cab(50, 103, "PLACA_VEICULO").F(print::comp12),
    Cab(50, 138, "CGC_TRANSPORTADORA"),
    Cab(52, 9, "ENDERECO_TRANSPORTADORA"),
    Cab(52, 79, "CIDADE_TRANSPORTADORA"),
    Cab(52, 122, "UF_TRANSPORTADORA"),
    Cab(52, 138, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(54, 20, "QUANTIDADE_VOLUMES"),
    Cab(54, 34, "ESPECIE_VOLUMES"),
    Cab(54, 130, "PESO_BRUTO").M("###.000"),
    Cab(54, 152, "PESO_LIQUIDO").M("###.000"),
    Lit(57, 10, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
    Val(68, 107, "NUMERO_INTEIRO").F(print::expandido),
};

void Prepara(TContexto& ctx) {
  ConfereItensDevolucao(ctx);
  std::string obs = TextoEmUmaLinha(ctx.Cabecalho.Texto("OBSERVACAO"));
  ctx.Valores["OBSERVACAO_1"] = Trecho(obs, 1, 150);
  ctx.Valores["OBSERVACAO_2"] = Trecho(obs, 151, 300);
}

// The inbound note's ICMS rows from line 58, above the foot number.
void Fecha(TContexto& ctx) {
  TabelaIcmsEntrada(ctx, kPrimeiraLinhaIcms, kUltimaLinhaIcms, {10, 19, 32, 57, 74});
}

TLayout Monta() {
  // Lines 28 to 40, above the observation; always through the preview.
  TLayout l = LayoutUmaFolha("Varnel (devolução)", 72, 170, kCabecalho, kItem, kRodape, 27, 13);
  l.ForcaPreview = true;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

TFormaDevolucao MontaForma() {
  static const TLayout l = Monta();
  TFormaDevolucao f;
  f.Layout = &l;
  f.Numeracao = TNumeracaoDevolucao::Trava;
  f.Guarda = TGuardaDevolucao::NaoImpressa;
  f.Itens = TItensDevolucao::Simples;
  return f;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoVarnel() {
  static const TFormaDevolucao f = MontaForma();
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoVarnel(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoVarnel());
}
