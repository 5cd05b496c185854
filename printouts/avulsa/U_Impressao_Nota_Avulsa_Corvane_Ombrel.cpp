// The Ombrel plant's standalone-invoice form (company 5): 96 lines of 150
// columns at 8 lines per inch, twenty body lines, four title slots and a
// one-line stub.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/Corvane.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(2, 85, "XX"),
    Val(2, 120, "NUMERO").F(print::comp12),
    Cab(7, 5, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(7, 47, "CFOP"),
    Cab(10, 5, "NOME_CLIENTE"),
    Val(11, 88, "DOCUMENTO_E"),
    Cab(11, 123, "DATA_EMISSAO"),
    Cab(12, 5, "ENDERECO_CLIENTE"),
    Cab(13, 81, "BAIRRO_CLIENTE"),
    Cab(13, 103, "CEP_CLIENTE"),
    Cab(13, 123, "DATA_SAIDA"),
    Cab(14, 5, "CIDADE_CLIENTE"),
    Cab(15, 61, "FONE_CLIENTE"),
    Cab(15, 81, "UF_CLIENTE"),
    Val(15, 92, "INSCRICAO_E"),
    Cab(15, 123, "HORA_SAIDA"),
};

constexpr TSlotTitulo kTitulos[] = {
    {17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}};

constexpr TCampo kProduto[] = {
    Item(6, "CODIGO_PRODUTO").D(7),
    Item(72, "QUANTIDADE").M("00#.###").D(7),
    Item(83, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(87, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(91, "PESO").M("#####.00").D(6),
    Item(100, "VALOR_UNITARIO").M("###,###,##0.0000").D(12),
    Item(118, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(133, "ICMS").M("#0.0"),
};

constexpr TCampo kRodape[] = {
    Cab(39, 21, "BASE_ICMS").M(kMoeda),
    Cab(39, 46, "IMPOSTO_ICMS").M(kMoeda),
    Cab(39, 75, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(39, 101, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(39, 126, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(41, 21, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(41, 21, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
    Lit(41, 46, "0,00"),
    Cab(41, 75, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(41, 101, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(41, 126, "VALOR_TOTAL").M(kMoeda),
    Cab(44, 5, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(45, 89, "TIPO_FRETE"),
    Cab(45, 91, "PLACA_VEICULO").F(print::comp12),
    Cab(45, 120, "CGC_TRANSPORTADORA"),
    Cab(46, 5, "ENDERECO_TRANSPORTADORA"),
    Cab(47, 74, "CIDADE_TRANSPORTADORA"),
    Cab(47, 102, "UF_TRANSPORTADORA"),
    Cab(47, 120, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(48, 11, "QUANTIDADE_VOLUMES"),
    Cab(48, 32, "ESPECIE_VOLUMES"),
    Cab(49, 100, "PESO_BRUTO").M("###.00"),
    Cab(49, 120, "PESO_LIQUIDO").M("###.00"),
    Cab(64, 20, "DATA_EMISSAO"),
    Val(64, 36, "CLIENTE_CANHOTO"),
    Val(64, 90, "VALOR_CANHOTO"),
    Val(64, 118, "NUMERO").F(print::comp12),
};

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 52);
  ctx.Valores["VALOR_CANHOTO"] =
      "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
}

// The producer text and the additional data in the left half from line 51,
// 48 characters a line; the taxation summary in the right half from line 52;
// the classifications on lines 59 and 60.
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  int linha = 51;
  for (const std::string& p : Pecas(TextoEmUmaLinha(corvane::LinhaProdutor(ctx)), 48, 3))
    if (!p.empty()) ctx.Imp(linha++, 5, p);
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS"))
    for (const std::string& p : Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 48, 6))
      if (!p.empty()) ctx.Imp(linha++, 5, p);
  ResumoIcms(ctx, 51, {54, 63, 76, 22, 95, 111});
  corvane::ClassificacoesAvulsa(ctx, 59, 54, 4, 8);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Corvane Ombrel (nota avulsa)";
  l.Linhas = 96;
  l.Colunas = 150;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Titulos.Slots = kTitulos;
  l.RegrasItens.ColunaProduto = nullptr;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.ColunaPecas = "DESCRICAO";
  l.RegrasItens.PecaColuna = 16;
  l.RegrasItens.PecaLargura = 50;
  l.RegrasItens.PecasMax = 4;
  l.Cauda.ObsCorpoLargura = 122;
  l.Cauda.ObsCorpoPecas = 2;
  l.Cauda.ObsCorpoColuna = 16;
  l.Cauda.ObsLargura = 122;
  l.Cauda.ObsPecasMax = 3;
  l.Cauda.ObsColuna = 16;
  l.Cauda.ObsColunaSeguinte = 11;
  l.Cauda.BrancoSeContagemMenor = 19;
  l.Cauda.Frete = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";
  l.Cauda.FreteColuna = 16;
  l.Cauda.FreteSoCif = true;
  l.Area.Modo = TModoArea::Limite;
  l.Area.LinhaAntes = 20;
  l.Area.Limite = 20;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaCorvaneOmbrel() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaCorvaneOmbrel(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaCorvaneOmbrel());
}
