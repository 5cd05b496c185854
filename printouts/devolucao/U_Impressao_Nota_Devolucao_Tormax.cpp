// The Tormax firm's return form: 96 lines of 175 columns at 20 characters per inch and 8 lines
// per inch, the preview on, the set-up dialog after the job opens, the inbound note's own
// number. Fifteen rows a sheet (after the brought-forward line too), the sheet label and the
// header on every sheet; totals, carrier and up to six referenced invoices on the last.
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(4, 125, "XX"),
    Val(4, 155, "NUMERO"),
    Cab(11, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(11, 62, "CFOP"),
    Cab(15, 2, "RAZAO_SOCIAL_CLIENTE"),
    Val(15, 110, "DOCUMENTO_E"),
    Cab(15, 151, "DATA_EMISSAO"),
    Cab(17, 2, "ENDERECO_CLIENTE"),
    Cab(17, 90, "BAIRRO_CLIENTE"),
    Cab(17, 130, "CEP_CLIENTE"),
    Cab(17, 151, "DATA_ENTRADA"),
    Cab(20, 2, "CIDADE_CLIENTE"),
    Cab(20, 75, "FONE_CLIENTE"),
    Cab(20, 103, "UF_CLIENTE"),
    Val(20, 115, "INSCRICAO_E"),
    Val(90, 151, "NUMERO"),
};

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").M("#####").D(5),
    Item(11, "DESCRICAO_PRODUTO").C(27),
    Item(69, "PESO").M("##,###.000").D(12),
    Item(87, "CLASSIFICACAO_FISCAL").C(4),
    Item(93, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(100, "CODIGO_UNIDADE_MEDIDA").C(2),
    Item(103, "QUANTIDADE").M("##,###.000").D(12),
    Item(122, "VALOR_UNITARIO").M(kMoeda).D(9),
    Item(145, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10),
    Item(160, "ALIQUOTA_ICMS").M("#0").SeCab(TCondicao::Nulo, "SUFRAMA"),
};

// A discount or the Suframa line: its text, and a discount's value.
constexpr TCampo kTexto[] = {
    Item(11, "DESCRICAO_PRODUTO").C(50),
    Item(145, "VALOR_TOTAL_PRODUTO")
        .M(kMoeda)
        .D(10)
        .SeItem(TCondicao::NaoNulo, "VALOR_TOTAL_PRODUTO"),
};

constexpr TCampo kRodape[] = {
    Cab(60, 3, "BASE_ICMS").M(kMoeda).D(10),
    Cab(60, 40, "IMPOSTO_ICMS").M(kMoeda).D(10),
    Cab(60, 145, "TOTAL_PRODUTOS").M(kMoeda).D(10),
    Cab(63, 3, "FRETE").M(kMoeda).D(10),
    Cab(63, 40, "DESPESAS_ACESSORIAS").M(kMoeda).D(10),
    Cab(63, 110, "VALOR_TOTAL_IPI").M(kMoeda).D(10),
    Cab(63, 145, "VALOR_TOTAL").M(kMoeda).D(10),
    Cab(67, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(67, 89, "TIPO_FRETE"),
    Cab(67, 105, "PLACA_VEICULO"),
    Val(67, 135, "CGC_TRANSPORTADORA"),
    Cab(69, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(69, 75, "CIDADE_TRANSPORTADORA"),
    Cab(69, 124, "UF_TRANSPORTADORA"),
    Cab(69, 135, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(72, 6, "VOLUMES"),
    Cab(72, 30, "ESPECIE_VOLUMES"),
    Cab(72, 90, "PESO_BRUTO").M("###.00").D(10).SeCab(TCondicao::Igual, "TIPO_PESSOA", "E"),
    Cab(72, 150, "PESO_LIQUIDO").M("###.00").D(10),
    Val(89, 153, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
    Lit(89, 155, " / ").SeValor(true, "VARIAS_FOLHAS"),
    Val(89, 158, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
};

TLayout Monta() {
  TLayout l = LayoutDevolucaoSuframa(kProduto, kTexto);
  l.Nome = "Tormax (devolução)";
  l.Linhas = 96;
  l.Colunas = 175;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.ForcaPreview = true;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Area.LinhaAntes = 31;
  l.Area.CapacidadePrimeira = 15;
  l.Area.CapacidadeSeguinte = 16;  // fifteen rows after the brought-forward line
  l.Area.Continua = MarcasFolhaContinuadaTormax();
  l.Fecha = [](TContexto& ctx) { ReferenciasDevolucao(ctx, 50, 56, 2); };
  return l;
}

TFormaDevolucao MontaForma() {
  static const TLayout l = Monta();
  TFormaDevolucao f;
  f.Layout = &l;
  f.Numeracao = TNumeracaoDevolucao::Entrada;
  f.Guarda = TGuardaDevolucao::EntradaNemImpressaNemCancelada;
  f.Itens = TItensDevolucao::Simples;
  return f;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoTormax() {
  static const TFormaDevolucao f = MontaForma();
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoTormax(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoTormax());
}
