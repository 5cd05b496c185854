// The Kestrun firm's Norte return form: 66 lines of 166 columns at 20 characters per inch
// after the host window's print dialog; fourteen item lines above the observation, the
// totals, the carrier and the inbound note's ICMS rows above the foot number. A return whose
// inbound note is cancelled prints its own number and is not written back.
#include "platform/rtl/SysUtils.h"
#include "frame/routines/Rotinas.h"
#include "printouts/devolucao/Devolucao.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(2, 101, "XX"),
    Val(2, 145, "NUMERO_INTEIRO").F(print::expandido),
    Cab(7, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Cab(7, 51, "CODIGO_NATUREZA_OPERACAO"),
    Cab(10, 2, "RAZAO_SOCIAL_CLIENTE"),
    Val(10, 110, "DOCUMENTO"),
    Cab(10, 145, "DATA_EMISSAO"),
    Cab(12, 2, "ENDERECO_CLIENTE"),
    Cab(12, 90, "BAIRRO_CLIENTE"),
    Cab(12, 123, "CEP_CLIENTE"),
    Cab(12, 145, "DATA_ENTRADA"),
    Cab(14, 2, "CIDADE_CLIENTE"),
    Cab(14, 64, "FONE_CLIENTE"),
    Cab(14, 94, "UF_CLIENTE"),
    Cab(14, 110, "INSCRICAO_ESTADUAL_CLIENTE"),
};

constexpr TCampo kItem[] = {
    Item(2, "CODIGO_PRODUTO").M("#######").D(7), Item(11, "DESCRICAO_PRODUTO").C(53),
    Item(86, "CODIGO_SITUACAO_TRIBUTARIA"),      Item(91, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(97, "QUANTIDADE").M("00#.###").D(7),    Item(105, "PESO").M("#,###,###.000").D(12),
    Item(117, "VALOR_UNITARIO").M(kMoeda).D(10), Item(138, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10),
    Item(157, "ALIQUOTA_ICMS").M("#0.0"),
};

constexpr TCampo kRodape[] = {
    Val(36, 11, "OBSERVACAO_1"),
    Val(37, 11, "OBSERVACAO_2"),
    Cab(40, 12, "BASE_ICMS").M(kMoeda),
    Cab(40, 44, "IMPOSTO_ICMS").M(kMoeda),
    Lit(40, 80, "0,00"),
    Lit(40, 110, "0,00"),
    Cab(40, 138, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(42, 12, "FRETE").M(kMoeda),
    Lit(42, 44, "0,00"),
    Cab(42, 80, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(42, 110, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(42, 138, "VALOR_TOTAL").M(kMoeda),
    Cab(45, 4, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(45, 94, "TIPO_FRETE"),
    Cab(45, 103, "PLACA_VEICULO").F(print::comp12),
    Cab(45, 128, "CGC_TRANSPORTADORA"),
    Cab(47, 4, "ENDERECO_TRANSPORTADORA"),
    Cab(47, 82, "CIDADE_TRANSPORTADORA"),
    Cab(47, 120, "UF_TRANSPORTADORA"),
    Cab(47, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(49, 15, "QUANTIDADE_VOLUMES"),
    Cab(49, 34, "ESPECIE_VOLUMES"),
    Cab(49, 116, "PESO_BRUTO").M("###.000"),
    Cab(49, 142, "PESO_LIQUIDO").M("###.000"),
    Lit(52, 4, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
    Val(61, 142, "NUMERO_INTEIRO").F(print::expandido),
};

void Prepara(TContexto& ctx) {
  ConfereItensDevolucao(ctx);
  std::string obs = TextoEmUmaLinha(ctx.Cabecalho.Texto("OBSERVACAO"));
  ctx.Valores["OBSERVACAO_1"] = Trecho(obs, 1, 150);
  ctx.Valores["OBSERVACAO_2"] = Trecho(obs, 151, 300);
}

// The ICMS rows from line 53 to 60, above the foot number at 61.
void Fecha(TContexto& ctx) {
  TabelaIcmsEntrada(ctx, 53, 60, {4, 13, 26, 51, 68});
}

TLayout Monta() {
  // Lines 22 to 35, above the observation.
  TLayout l =
      LayoutUmaFolha("Kestrun Norte (devolução)", 66, 166, kCabecalho, kItem, kRodape, 21, 14);
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

TFormaDevolucao MontaForma() {
  static const TLayout l = Monta();
  TFormaDevolucao f;
  f.Layout = &l;
  f.Numeracao = TNumeracaoDevolucao::Trava;
  f.Guarda = TGuardaDevolucao::EntradaNemImpressaNemCancelada;
  f.Itens = TItensDevolucao::Simples;
  return f;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoKestrunNorte() {
  static const TFormaDevolucao f = MontaForma();
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoKestrunNorte(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoKestrunNorte());
}
