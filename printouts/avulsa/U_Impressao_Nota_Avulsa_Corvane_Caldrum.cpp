// The Caldrum plant's standalone-invoice form (company 4): 96 lines of 150
// columns at 8 lines per inch, twenty body lines, and a stub that repeats the
// customer, the total, the number and the item lines.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/Corvane.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(3, 87, "XX"),
    Val(3, 120, "NUMERO").F(print::comp12),
    Cab(8, 5, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(8, 48, "CFOP"),
    Cab(11, 5, "NOME_CLIENTE"),
    Val(11, 92, "DOCUMENTO_E"),
    Cab(11, 123, "DATA_EMISSAO"),
    Cab(13, 5, "ENDERECO_CLIENTE"),
    Cab(13, 81, "BAIRRO_CLIENTE"),
    Cab(13, 104, "CEP_CLIENTE"),
    Cab(13, 123, "DATA_SAIDA"),
    Cab(15, 5, "CIDADE_CLIENTE"),
    Cab(15, 61, "FONE_CLIENTE"),
    Cab(15, 83, "UF_CLIENTE"),
    Val(15, 92, "INSCRICAO_E"),
    Cab(15, 123, "HORA_SAIDA"),
};

// The fifth title goes to the right-hand group of line 19.
constexpr TSlotTitulo kTitulos[] = {
    {17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}};

constexpr TCampo kProduto[] = {
    Item(6, "CODIGO_PRODUTO").D(7),
    Item(68, "QUANTIDADE").M("00#.###").D(7),
    Item(78, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(82, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(91, "PESO").M("#####.00").D(6),
    Item(104, "VALOR_UNITARIO").M("###,###,##0.0000").D(12),
    Item(122, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(134, "ICMS").M("#0.0"),
};

constexpr TCampo kCanhotoItem[] = {
    Item(9, "CODIGO_PRODUTO").D(7),
    Item(17, "DESCRICAO_CANHOTO"),
    Item(101, "PESO").M("#####.00").D(6),
    Item(108, "VALOR_UNITARIO").M("###,###,##0.0000").D(12),
    Item(122, "VALOR_TOTAL").M(kMoeda).D(10),
};

constexpr TCampo kRodape[] = {
    Cab(43, 21, "BASE_ICMS").M(kMoeda),
    Cab(43, 46, "IMPOSTO_ICMS").M(kMoeda),
    Cab(43, 75, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(43, 101, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(43, 126, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(45, 21, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(45, 21, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
    Lit(45, 46, "0,00"),
    Cab(45, 75, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(45, 101, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(45, 126, "VALOR_TOTAL").M(kMoeda),
    Cab(48, 5, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(48, 89, "TIPO_FRETE"),
    Cab(48, 92, "PLACA_VEICULO").F(print::comp12),
    Cab(48, 120, "CGC_TRANSPORTADORA"),
    Cab(50, 5, "ENDERECO_TRANSPORTADORA"),
    Cab(50, 74, "CIDADE_TRANSPORTADORA"),
    Cab(50, 102, "UF_TRANSPORTADORA"),
    Cab(50, 120, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(52, 11, "QUANTIDADE_VOLUMES"),
    Cab(52, 32, "ESPECIE_VOLUMES"),
    Cab(52, 100, "PESO_BRUTO").M("###.00"),
    Cab(52, 120, "PESO_LIQUIDO").M("###.00"),
    Cab(66, 20, "DATA_EMISSAO"),
    Val(66, 36, "CLIENTE_CANHOTO"),
    Val(66, 90, "VALOR_CANHOTO"),
    Val(66, 118, "NUMERO").F(print::comp12),
    Cab(70, 11, "NOME_CLIENTE").C(52),
    Val(70, 75, "NUMERO"),
    Cab(70, 114, "DATA_EMISSAO"),
};

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 52);
  ctx.Valores["VALOR_CANHOTO"] =
      "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
}

// The producer text and the additional data in the left half from line 55,
// 48 characters a line; the taxation summary in the right half; the
// classifications on lines 62 and 63; the stub's item lines from line 72.
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  int linha = 55;
  for (const std::string& p : Pecas(TextoEmUmaLinha(corvane::LinhaProdutor(ctx)), 48, 3))
    if (!p.empty()) ctx.Imp(linha++, 5, p);
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS"))
    for (const std::string& p : Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 48, 6))
      if (!p.empty()) ctx.Imp(linha++, 5, p);
  ResumoIcms(ctx, 54, {54, 63, 76, 22, 95, 111});
  corvane::ClassificacoesAvulsa(ctx, 62, 54, 4, 8);
  int l = 71;
  for (TRegistro item : ctx.Itens) {
    item.Define("DESCRICAO_CANHOTO",
                rtl::Variant(Trecho(TextoEmUmaLinha(RemoveAcentos(item.Texto("DESCRICAO"))), 1, 50)));
    ColocaCampos(ctx, &item, kCanhotoItem, ++l);
  }
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Corvane Caldrum (nota avulsa)";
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
  l.Area.LinhaAntes = 21;
  l.Area.Limite = 20;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaCorvaneCaldrum() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaCorvaneCaldrum(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaCorvaneCaldrum());
}
