// The Corvane group's continuous standalone-invoice form: 88 lines of 165
// columns at 8 lines per inch through the spooler, the total in words, four
// titles, and the item area carried over to further sheets past 25 body lines.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/Extenso.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/Corvane.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(3, 103, "XX"),
    Val(4, 149, "NUMERO").F(print::comp12),
    Val(85, 149, "NUMERO").F(print::comp12),
    Cab(10, 3, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(10, 55, "CFOP"),
    Cab(13, 3, "NOME_CLIENTE"),
    Val(13, 104, "DOCUMENTO_E"),
    Cab(13, 150, "DATA_EMISSAO"),
    Cab(15, 3, "ENDERECO_CLIENTE"),
    Cab(15, 90, "BAIRRO_CLIENTE"),
    Cab(15, 119, "CEP_CLIENTE"),
    Cab(15, 150, "DATA_SAIDA"),
    Cab(17, 3, "CIDADE_CLIENTE"),
    Cab(17, 66, "FONE_CLIENTE"),
    Cab(17, 95, "UF_CLIENTE"),
    Val(17, 103, "INSCRICAO_E"),
    Cab(17, 150, "HORA_SAIDA"),
};

// Four titles at most, on lines 21 to 24.
constexpr TSlotTitulo kTitulos[] = {
    {21, 107, 130, 149}, {22, 107, 130, 149}, {23, 107, 130, 149}, {24, 107, 130, 149}};

constexpr TCampo kProduto[] = {
    Item(2, "CODIGO_PRODUTO").D(8),
    Item(61, "QUANTIDADE").M("00#.###").D(8),
    Item(71, "CODIGO_CLASSIFICACAO").C(5),
    Item(79, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(89, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(100, "PESO").M("#####.00").D(10),
    Item(120, "VALOR_UNITARIO").M("###,###,##0.0000").D(10),
    Item(140, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(153, "ICMS").M("#0.0"),
    Item(157, "IPI").M("#0.0"),
};

// The boxes of a sheet that is carried over.
constexpr TCampo kContinua[] = {
    Lit(57, 19, "********"),  Lit(57, 50, "********"),  Lit(57, 85, "********"),
    Lit(57, 115, "********"), Lit(57, 145, "********"), Lit(59, 19, "********"),
    Lit(59, 50, "********"),  Lit(59, 85, "********"),  Lit(59, 115, "********"),
    Lit(59, 145, "********"), Lit(63, 3, "********"),   Lit(63, 107, "********"),
    Lit(63, 133, "********"), Lit(63, 99, "*"),         Lit(65, 3, "********"),
    Lit(65, 96, "********"),  Lit(65, 133, "********"), Lit(65, 126, "**"),
    Lit(67, 5, "********"),   Lit(67, 23, "********"),  Lit(67, 128, "********"),
    Lit(67, 151, "********"),
};

constexpr TCampo kRodape[] = {
    Cab(57, 19, "BASE_ICMS").M(kMoeda),
    Cab(57, 50, "IMPOSTO_ICMS").M(kMoeda),
    Cab(57, 85, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(57, 115, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(57, 145, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(59, 19, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(59, 19, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
    Lit(59, 50, "0,00"),
    Cab(59, 85, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(59, 115, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(59, 145, "VALOR_TOTAL").M(kMoeda),
    Cab(63, 3, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(63, 99, "TIPO_FRETE"),
    Cab(63, 107, "PLACA_VEICULO").F(print::comp12),
    Cab(63, 133, "CGC_TRANSPORTADORA"),
    Cab(65, 3, "ENDERECO_TRANSPORTADORA"),
    Cab(65, 96, "CIDADE_TRANSPORTADORA"),
    Cab(65, 127, "UF_TRANSPORTADORA"),
    Cab(65, 130, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(67, 11, "QUANTIDADE_VOLUMES"),
    Cab(67, 23, "ESPECIE_VOLUMES"),
    Cab(67, 125, "PESO_BRUTO").M("###.00").D(10),
    Cab(67, 149, "PESO_LIQUIDO").M("###.00").D(10),
    Val(85, 40, "CLIENTE_CANHOTO"),
    Val(85, 108, "VALOR_CANHOTO"),
};

// The total in words from line 20, cut every 80 characters.
void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 60);
  ctx.Valores["VALOR_CANHOTO"] =
      "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  rtl::TExtenso extenso;
  extenso.Value = cab.Numero("VALOR_TOTAL");
  int linha = 19;
  for (const std::string& p : Pecas(rtl::AnsiUpperCase(extenso.Text()), 80, 0))
    ctx.Imp(++linha, 17, RemoveAcentos(p));
}

// The producer line, the additional data on lines 72 and 73, the taxation
// summary from line 72 in the right half and the classifications four a line
// from 76 (a fifth summary row shares line 76 with them, as the form is printed).
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  if (cab.Numero("CODIGO_EMPRESA") != 15) ctx.Imp(71, 3, corvane::LinhaProdutor(ctx));
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS")) {
    auto pecas = Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 70, 2);
    for (size_t k = 0; k < pecas.size(); ++k) ctx.Imp(72 + static_cast<int>(k), 3, pecas[k]);
  }
  ResumoIcms(ctx, 71, {87, 93, 110, 22, 125, 143});
  corvane::ClassificacoesAvulsa(ctx, 76, 88, 4, 0);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Corvane contínuo (nota avulsa)";
  l.Linhas = 88;
  l.Colunas = 165;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.DefineSpooler = true;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Plantas = PlantasAvulsas;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Titulos.Slots = kTitulos;
  l.RegrasItens.ColunaProduto = nullptr;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.ColunaPecas = "DESCRICAO";
  l.RegrasItens.PecaColuna = 14;
  l.RegrasItens.PecaLargura = 45;
  l.RegrasItens.PecasMax = 0;
  l.RegrasItens.ColunaValor = "VALOR_TOTAL";
  l.Cauda.ObsCorpoLargura = 150;
  l.Cauda.ObsCorpoPecas = 0;
  l.Cauda.ObsCorpoColuna = 7;
  l.Cauda.ObsLargura = 145;
  l.Cauda.ObsPecasMax = 0;
  l.Cauda.ObsColuna = 14;
  l.Cauda.Frete = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";
  l.Cauda.FreteColuna = 11;
  l.Cauda.FreteSoCif = true;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 27;
  l.Area.CapacidadePrimeira = 25;
  l.Area.CapacidadeSeguinte = 25;
  l.Area.ATransportar = "A TRANSPORTAR....           ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 10;
  l.Area.DeTransporte = "DE TRANSPORTE....           ";
  l.Area.MascaraDeTransporte = "##,###,##0.00";
  l.Area.ColunaDeTransporte = 10;
  l.Area.DeTransporteSoComValor = false;
  l.Area.Continua = kContinua;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaCorvaneContinuo() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaCorvaneContinuo(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaCorvaneContinuo());
}
