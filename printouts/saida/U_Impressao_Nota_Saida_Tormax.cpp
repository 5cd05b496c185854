// Tormax's wide form: 96 lines of 175 columns at 20 characters per inch and
// 8 lines per inch, one job per invoice, the preview on, the invoice's own
// number, twenty rows to a sheet.
#include <string>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr TFonte C12 = print::comp12;

constexpr TCampo kCabecalho[] = {
    Lit(4, 110, "XX"),
    Val(4, 155, "NUMERO"),
    Cab(11, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(11, 62, "CFOP"),
    Cab(15, 2, "NOME_CLIENTE"),
    Val(15, 110, "DOCUMENTO_E"),
    Cab(15, 151, "DATA_EMISSAO"),
    Cab(17, 2, "ENDERECO_CLIENTE"),
    Cab(17, 90, "BAIRRO_CLIENTE"),
    Cab(17, 130, "CEP_CLIENTE"),
    Cab(17, 151, "DATA_SAIDA"),
    Cab(20, 2, "CIDADE_CLIENTE"),
    Cab(20, 75, "FONE_CLIENTE"),
    Cab(20, 103, "UF_CLIENTE"),
    Val(20, 115, "INSCRICAO_E"),
    Val(20, 152, "HORA"),
    // The stub, on every sheet.
    Cab(90, 80, "NOME_FANTAZIA"),
    Cab(90, 132, "PLACA_VEICULO"),
    Val(90, 151, "NUMERO"),
};

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").M("#####").D(5),
    Item(11, "DESCRICAO").C(27),
    Item(69, "PESO_LIQUIDO").M("##,###.000").D(12),
    Item(87, "CODIGO_CLASSIFICACAO").C(4),
    Item(93, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(100, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(103, "QUANTIDADE").M("##,###.000").D(12),
    Item(122, "VALOR_UNITARIO").M(kMoeda).D(9),
    Item(145, "TOTAL_ITEM").M(kMoeda).D(10),
    Item(160, "ALIQUOTA_ICMS").M("#0").D(2).SeValor(false, "SUFRAMA"),
};

constexpr TCampo kTexto[] = {
    Item(2, "DESCRICAO").C(40),
    Item(11, "DESCRICAO_LACRE").C(40).SeItem(TCondicao::NaoNulo, "DESCRICAO_LACRE"),
    Item(65, "TOTAL_ITEM").M(kMoeda).D(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kObservacaoFim[] = {
    Item(65, "DESCONTO_SUFRAMA").M(kMoeda).D(10).SeItem(TCondicao::NaoZero, "DESCONTO_SUFRAMA"),
};

constexpr TCampo kATransportar[] = {
    Lit(0, 8, "A TRANSPORTAR...........................................").F(C12),
    Item(66, "TRANSPORTE").M("##,###,##0.00").D(9).F(C12),
};

constexpr TCampo kDeTransporte[] = {
    Lit(0, 8, "DE TRANSPORTE...........................................").F(C12),
    Item(65, "TRANSPORTE").M(kMoeda).D(10).F(C12),
};

constexpr const char* k10 = "**********";
constexpr const char* k20 = "********************";

constexpr TCampo kContinua[] = {
    Lit(60, 3, k10),   Lit(60, 40, k10),      Lit(60, 77, k10),    Lit(60, 115, k10),
    Lit(60, 145, k10), Lit(63, 3, k10),       Lit(63, 40, k10),    Lit(63, 77, k10),
    Lit(63, 115, k10), Lit(63, 145, k10),     Lit(67, 3, k20),     Lit(67, 89, "**"),
    Lit(67, 105, k10), Lit(67, 124, "**"),    Lit(67, 135, k10),   Lit(69, 3, k20),
    Lit(69, 75, k20),  Lit(69, 124, "**"),    Lit(69, 135, k10),   Lit(72, 3, "**"),
    Lit(72, 30, k10),  Lit(72, 45, k10),      Lit(72, 75, k10),    Lit(72, 105, k10),
    Lit(72, 150, k10), Val(89, 153, "FOLHA"), Lit(89, 155, " / "), Val(89, 158, "FOLHAS"),
};

constexpr TCampo kRodape[] = {
    Cab(60, 3, "BASE_ICMS").M(kMoeda).D(10),
    Cab(60, 40, "IMPOSTO_ICMS").M(kMoeda).D(10),
    Cab(60, 145, "TOTAL_PRODUTOS").M(kMoeda).D(10),
    Val(63, 3, "FRETE_CAIXA").D(10),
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
    Val(69, 135, "INSCRICAO_TRANSP"),
    Cab(72, 6, "QUANTIDADE_VOLUMES"),
    Cab(72, 30, "ESPECIE_VOLUMES"),
    Cab(72, 50, "MARCA"),
    Cab(72, 90, "PESO_BRUTO").M("###.00").D(10).SeCab(TCondicao::Igual, "TIPO_PESSOA", "E"),
    Cab(72, 150, "PESO_LIQUIDO").M("###.00").D(10),
    Val(89, 153, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
    Lit(89, 155, " / ").SeValor(true, "VARIAS_FOLHAS"),
    Val(89, 158, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
};

// The classification list from line 77 (78 on a continued invoice), one pair a line.
void Fecha(TContexto& ctx) {
  int linha = ctx.Valor("VARIAS_FOLHAS") == "S" ? 78 : 77;
  for (const std::string& par : ClassificacoesDaNota(ctx, 8)) ctx.Imp(linha++, 2, par);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Tormax";
  l.Impressora = 0;
  l.Linhas = 96;
  l.Colunas = 175;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.ForcaPreview = true;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorDocumento;
  l.BotaoPorPreview = false;
  l.Itens = TLayout::TItens::Geral;
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::SituacaoSerie;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  static constexpr TColunasTitulo kTitulos[] = {{52, 90}, {120, 149}};
  l.Titulos.GradeLinha = 25;
  l.Titulos.GradeColunas = kTitulos;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaObs = 2;
  l.RegrasItens.FonteObs = print::comp20;
  l.RegrasItens.ObservacaoUmaLinha = true;
  l.RegrasItens.ObservacaoFim = kObservacaoFim;
  l.RegrasItens.ColunaValor = "TOTAL_ITEM";
  l.RegrasItens.SomaTexto = true;
  l.RegrasItens.SomaObservacao = true;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 31;
  l.Area.CapacidadePrimeira = 20;
  l.Area.CapacidadeSeguinte = 21;  // twenty rows after the brought-forward line
  l.Area.CamposATransportar = kATransportar;
  l.Area.CamposDeTransporte = kDeTransporte;
  l.Area.Continua = kContinua;
  l.Prepara = PreparaNovaGeracao;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutTormax() {
  static const TLayout l = Monta();
  return l;
}

std::span<const TCampo> MarcasFolhaContinuadaTormax() {
  return kContinua;
}

}  // namespace impressao

void ImprimeNotaSaidaTormax(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutTormax());
}
