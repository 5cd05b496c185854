// The Corvane group's Tessul-plant standalone-invoice form: 88 lines of 165
// columns at 8 lines per inch through the spooler, the total in words, six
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
    Lit(2, 102, "XX"),
    Val(3, 147, "NUMERO").F(print::comp12),
    Val(83, 147, "NUMERO").F(print::comp12),
    Cab(9, 3, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(9, 55, "CFOP"),
    Cab(12, 3, "NOME_CLIENTE"),
    Val(12, 104, "DOCUMENTO_E"),
    Cab(12, 150, "DATA_EMISSAO"),
    Cab(14, 3, "ENDERECO_CLIENTE"),
    Cab(14, 90, "BAIRRO_CLIENTE"),
    Cab(14, 119, "CEP_CLIENTE"),
    Cab(14, 150, "DATA_SAIDA"),
    Cab(16, 3, "CIDADE_CLIENTE"),
    Cab(16, 66, "FONE_CLIENTE"),
    Cab(16, 95, "UF_CLIENTE"),
    Val(16, 103, "INSCRICAO_E"),
    Cab(16, 150, "HORA_SAIDA"),
};

// Six titles at most, on lines 19 to 24; the later ones have no place on the form.
constexpr TSlotTitulo kTitulos[] = {{19, 107, 130, 149}, {20, 107, 130, 149},
                                    {21, 107, 130, 149}, {22, 107, 130, 149},
                                    {23, 107, 130, 149}, {24, 107, 130, 149}};

// No IPI rate on the item line; the invoice's IPI total is in the totals.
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
};

// The boxes of a sheet that is carried over.
constexpr TCampo kContinua[] = {
    Lit(52, 19, "********"),  Lit(52, 50, "********"),  Lit(52, 85, "********"),
    Lit(52, 115, "********"), Lit(52, 145, "********"), Lit(54, 19, "********"),
    Lit(54, 50, "********"),  Lit(54, 85, "********"),  Lit(54, 115, "********"),
    Lit(54, 145, "********"), Lit(58, 3, "********"),   Lit(58, 107, "********"),
    Lit(58, 133, "********"), Lit(58, 99, "*"),         Lit(60, 3, "********"),
    Lit(60, 96, "********"),  Lit(60, 133, "********"), Lit(60, 126, "**"),
    Lit(62, 11, "********"),  Lit(62, 23, "********"),  Lit(62, 125, "********"),
    Lit(62, 149, "********"),
};

constexpr TCampo kRodape[] = {
    Cab(52, 19, "BASE_ICMS").M(kMoeda),
    Cab(52, 50, "IMPOSTO_ICMS").M(kMoeda),
    Cab(52, 85, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(52, 115, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(52, 145, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(54, 19, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(54, 19, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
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
    Cab(60, 127, "UF_TRANSPORTADORA"),
    Cab(60, 130, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(62, 11, "QUANTIDADE_VOLUMES"),
    Cab(62, 23, "ESPECIE_VOLUMES"),
    Cab(62, 125, "PESO_BRUTO").M("###.00").D(10),
    Cab(62, 149, "PESO_LIQUIDO").M("###.00").D(10),
    Val(84, 40, "CLIENTE_CANHOTO"),
    Val(84, 108, "VALOR_CANHOTO"),
};

// The total in words from line 19, cut every 80 characters.
void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 60);
  ctx.Valores["VALOR_CANHOTO"] =
      "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  rtl::TExtenso extenso;
  extenso.Value = cab.Numero("VALOR_TOTAL");
  int linha = 18;
  for (const std::string& p : Pecas(rtl::AnsiUpperCase(extenso.Text()), 80, 0))
    ctx.Imp(++linha, 17, RemoveAcentos(p));
}

// The producer line (company 9 with its own name), the additional data, the
// taxation summary from line 69 and the classifications one a line from 71
// (a third summary row shares line 71 with the first, as the form is printed),
// then the number once more.
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  if (cab.Numero("CODIGO_EMPRESA") != 15) ctx.Imp(64, 3, corvane::LinhaProdutor(ctx, true));
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS")) {
    auto pecas = Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 70, 2);
    for (size_t k = 0; k < pecas.size(); ++k) ctx.Imp(66 + static_cast<int>(k), 3, pecas[k]);
  }
  ResumoIcms(ctx, 68, {3, 12, 26, 22, 46, 65});
  corvane::ClassificacoesAvulsa(ctx, 71, 3, 1, 0);
  ctx.Imp(69, 108, ctx.Valor("NUMERO"));
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Corvane Tessul (nota avulsa)";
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
  l.Area.LinhaAntes = 26;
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

const TLayout& LayoutAvulsaCorvaneTessul() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaCorvaneTessul(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaCorvaneTessul());
}
