// The Corvane group's Feston-plant standalone-invoice form: 88 lines of 165
// columns at 8 lines per inch through the spooler, no total in words and no
// CIF clause, eight titles in two columns, the item area carried over past 24
// body lines.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/Corvane.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(3, 104, "XX"),
    Val(1, 147, "NUMERO").F(print::comp12),
    Val(81, 147, "NUMERO").F(print::comp12),
    Cab(9, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp20),
    Val(9, 48, "CFOP"),
    Cab(13, 3, "NOME_CLIENTE"),
    Val(13, 104, "DOCUMENTO_E"),
    Cab(13, 150, "DATA_EMISSAO"),
    Cab(16, 3, "ENDERECO_CLIENTE"),
    Cab(16, 90, "BAIRRO_CLIENTE"),
    Cab(16, 119, "CEP_CLIENTE"),
    Cab(16, 150, "DATA_SAIDA"),
    Cab(19, 3, "CIDADE_CLIENTE"),
    Cab(19, 66, "FONE_CLIENTE"),
    Cab(19, 95, "UF_CLIENTE"),
    Val(19, 103, "INSCRICAO_E"),
    Cab(19, 150, "HORA_SAIDA"),
};

// Four titles a column on lines 22 to 25; later ones have no place. The
// first column fills columns 22 to 72 (its value ends there); the fifth to
// the eighth titles take a second column of the same spacing from column 82,
// clear of it: a column interleaved at 50 would print its due dates over the
// first column's values.
constexpr TSlotTitulo kTitulos[] = {{22, 22, 34, 63}, {23, 22, 34, 63}, {24, 22, 34, 63},
                                    {25, 22, 34, 63}, {22, 82, 94, 123}, {23, 82, 94, 123},
                                    {24, 82, 94, 123}, {25, 82, 94, 123}};

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").D(8),
    Item(53, "QUANTIDADE").M("00#.###").D(8),
    Item(64, "CODIGO_CLASSIFICACAO").C(5),
    Item(70, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(75, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(79, "PESO").M("#####.00").D(10),
    Item(88, "VALOR_UNITARIO").M("###,###,##0.0000").D(10),
    Item(110, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(132, "ICMS").M("#0.0"),
    Item(136, "IPI").M("#0.0"),
};

// The boxes of a sheet that is carried over.
constexpr TCampo kContinua[] = {
    Lit(53, 18, "********"),  Lit(53, 45, "********"),  Lit(53, 80, "********"),
    Lit(53, 110, "********"), Lit(53, 145, "********"), Lit(56, 19, "********"),
    Lit(56, 45, "********"),  Lit(56, 80, "********"),  Lit(56, 110, "********"),
    Lit(56, 145, "********"), Lit(60, 2, "********"),   Lit(60, 98, "********"),
    Lit(60, 133, "********"), Lit(60, 92, "*"),         Lit(62, 3, "********"),
    Lit(62, 80, "********"),  Lit(62, 133, "********"), Lit(62, 119, "**"),
    Lit(65, 5, "********"),   Lit(65, 23, "********"),  Lit(65, 117, "********"),
    Lit(65, 145, "********"),
};

constexpr TCampo kRodape[] = {
    Cab(53, 18, "BASE_ICMS").M(kMoeda),
    Cab(53, 45, "IMPOSTO_ICMS").M(kMoeda),
    Cab(53, 80, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(53, 110, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(53, 145, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(56, 19, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(56, 19, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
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
    Cab(65, 11, "QUANTIDADE_VOLUMES"),
    Cab(65, 23, "ESPECIE_VOLUMES"),
    Cab(65, 117, "PESO_BRUTO").M("###.00").D(10),
    Cab(65, 145, "PESO_LIQUIDO").M("###.00").D(10),
    Val(84, 2, "CLIENTE_CANHOTO"),
    Val(84, 68, "VALOR_CANHOTO"),
};

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 60);
  ctx.Valores["VALOR_CANHOTO"] =
      "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
}

// The producer line, the additional data on lines 70 and 71, the taxation
// summary from line 71 and the classifications one a line from 73; the form
// lets them share lines 71 and 73, printed in that order.
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  if (cab.Numero("CODIGO_EMPRESA") != 15) ctx.Imp(68, 3, corvane::LinhaProdutor(ctx));
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS")) {
    auto pecas = Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 70, 2);
    for (size_t k = 0; k < pecas.size(); ++k) ctx.Imp(70 + static_cast<int>(k), 3, pecas[k]);
  }
  ResumoIcms(ctx, 70, {3, 10, 26, 22, 44, 60});
  corvane::ClassificacoesAvulsa(ctx, 73, 3, 1, 0);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Corvane Feston (nota avulsa)";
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
  l.RegrasItens.PecaColuna = 10;
  l.RegrasItens.PecaLargura = 45;
  l.RegrasItens.PecasMax = 0;
  l.RegrasItens.ColunaValor = "VALOR_TOTAL";
  l.Cauda.ObsCorpoLargura = 150;
  l.Cauda.ObsCorpoPecas = 0;
  l.Cauda.ObsCorpoColuna = 7;
  l.Cauda.ObsLargura = 145;
  l.Cauda.ObsPecasMax = 0;
  l.Cauda.ObsColuna = 10;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 27;
  l.Area.CapacidadePrimeira = 24;
  l.Area.CapacidadeSeguinte = 24;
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

const TLayout& LayoutAvulsaCorvaneFeston() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaCorvaneFeston(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaCorvaneFeston());
}
