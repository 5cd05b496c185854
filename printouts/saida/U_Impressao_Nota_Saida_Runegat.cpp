// Runegat's form: 72 lines of 83 columns at 10 characters per inch, one job
// per invoice on the printer port of its billing type, the preview on, the
// invoice's own number; eleven rows on the first sheet and ten (after the
// brought-forward line) on each further one.
#include <string>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"
#include "printouts/saida/Layouts.h"
#include "printouts/NotaFaturada.h"
#include "platform/data/DBTables.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kAutorizada = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";
constexpr TFonte C12 = print::comp12;
constexpr TFonte C17 = print::comp17;

constexpr TCampo kCabecalho[] = {
    Lit(6, 52, "XX"),
    Val(6, 70, "NUMERO").F(print::expandido),
    Cab(11, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(C17),
    Val(11, 28, "CFOP").F(print::comp20),
    Cab(14, 2, "NOME_CLIENTE").C(94).F(C17),
    Val(14, 53, "DOCUMENTO_E"),
    Cab(14, 73, "DATA_EMISSAO"),
    Cab(16, 2, "ENDERECO_CLIENTE").C(77).F(C17),
    Cab(16, 49, "BAIRRO_CLIENTE").C(23).F(C17),
    Cab(16, 62, "CEP_CLIENTE"),
    Cab(16, 73, "DATA_SAIDA"),
    Cab(18, 2, "CIDADE_CLIENTE"),
    Cab(18, 38, "FONE_CLIENTE").F(C17),
    Cab(18, 49, "UF_CLIENTE"),
    Val(18, 53, "INSCRICAO_E"),
    // The stub, on every sheet.
    Cab(69, 24, "NOME_CLIENTE").C(60).F(C17),
    Cab(69, 57, "VALOR_TOTAL").M("#0.00").D(10),
    Val(69, 71, "NUMERO").F(print::expandido),
};

constexpr TCampo kPrimeira[] = {
    Val(18, 74, "HORA"),
    Val(19, 14, "SELO").SeValor(true, "UTILIZA_SELO_FISCAL"),
};

constexpr TCampo kProduto[] = {
    Item(2, "CODIGO_PRODUTO").M("#####").D(5).F(C12),
    Item(8, "DESCRICAO_RUNEGAT").F(C12),
    Item(31, "CODIGO_NATUREZA_OPERACAO").C(25).F(C12),
    Item(36, "CODIGO_CLASSIFICACAO").C(4).F(C12),
    Item(40, "CODIGO_SITUACAO_TRIBUTARIA").F(C12),
    Item(44, "CODIGO_UNIDADE_MEDIDA").C(3).F(C12),
    Item(45, "QUANTIDADE_RUNEGAT").M("##,###.000").D(12).F(C12),
    Item(55, "VALOR_UNITARIO").M(kMoeda).D(9).F(C12),
    Item(65, "TOTAL_ITEM").M(kMoeda).D(10).F(C12),
    Item(76, "ALIQUOTA_ICMS").M("#0").D(2).F(C12).SeValor(false, "SUFRAMA"),
};

constexpr TCampo kTexto[] = {
    Item(8, "DESCRICAO").C(40).F(C12),
    Item(8, "DESCRICAO_LACRE").C(40).F(C12).SeItem(TCondicao::NaoNulo, "DESCRICAO_LACRE"),
    Item(65, "TOTAL_ITEM").M(kMoeda).D(10).F(C12).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kObservacaoFim[] = {
    Item(65, "DESCONTO_SUFRAMA")
        .M(kMoeda)
        .D(10)
        .F(C12)
        .SeItem(TCondicao::NaoZero, "DESCONTO_SUFRAMA"),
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
    Lit(37, 8, kAutorizada).F(C12),
    Lit(47, 2, k10),
    Lit(47, 20, k10),
    Lit(47, 36, k10),
    Lit(47, 50, k10),
    Lit(47, 67, k10),
    Lit(49, 2, k10),
    Lit(49, 20, k10),
    Lit(49, 36, k10),
    Lit(49, 50, k10),
    Lit(49, 67, k10),
    Lit(52, 2, k20),
    Lit(52, 53, k10),
    Lit(52, 63, "**"),
    Lit(52, 67, k10),
    Lit(54, 2, k20),
    Lit(54, 44, k20),
    Lit(54, 63, "**"),
    Lit(54, 67, k10),
    Lit(56, 2, "**"),
    Lit(56, 15, k10),
    Lit(56, 33, k10),
    Lit(56, 44, k10),
    Lit(56, 57, k10),
    Lit(56, 71, k10),
    Lit(65, 13, "Folha "),
    Val(65, 19, "FOLHA"),
    Lit(65, 21, " / "),
    Val(65, 24, "FOLHAS"),
    Lit(65, 26, " - Continua..."),
};

constexpr TCampo kRodape[] = {
    Lit(37, 8, kAutorizada).SeValor(true, "VARIAS_FOLHAS"),
    Cab(47, 3, "BASE_ICMS").M(kMoeda).D(10),
    Cab(47, 20, "IMPOSTO_ICMS").M(kMoeda).D(10),
    Cab(47, 70, "TOTAL_PRODUTOS").M(kMoeda).D(10),
    Val(49, 3, "FRETE_CAIXA").D(10),
    Cab(49, 36, "DESPESAS_ACESSORIAS").M(kMoeda).D(10),
    Cab(49, 50, "VALOR_TOTAL_IPI").M(kMoeda).D(10),
    Cab(49, 70, "VALOR_TOTAL").M(kMoeda).D(10),
    Cab(52, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(52, 50, "TIPO_FRETE"),
    Cab(52, 53, "PLACA_VEICULO").F(C12),
    Val(52, 65, "CGC_TRANSPORTADORA"),
    Cab(54, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(54, 44, "CIDADE_TRANSPORTADORA"),
    Cab(54, 63, "UF_TRANSPORTADORA"),
    Val(54, 66, "INSCRICAO_TRANSP"),
    Cab(56, 6, "QUANTIDADE_VOLUMES"),
    Cab(56, 19, "ESPECIE_VOLUMES"),
    Cab(56, 33, "MARCA"),
    Cab(56, 56, "PESO_BRUTO").M("###.00").D(10).SeCab(TCondicao::Igual, "TIPO_PESSOA", "E"),
    Cab(56, 70, "PESO_LIQUIDO").M("###.00").D(10),
    Val(57, 13, "VENDEDOR").F(C17),
    Cab(58, 7, "NUMERO_PEDIDO").F(C17),
    Cab(58, 28, "CODIGO_REPRESENTANTE").F(C17),
    Val(58, 35, "SEQ_CARGA"),
    Lit(65, 13, "Folha ").SeValor(true, "VARIAS_FOLHAS"),
    Val(65, 19, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
    Lit(65, 21, " / ").SeValor(true, "VARIAS_FOLHAS"),
    Val(65, 24, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
};

void Prepara(TContexto& ctx) {
  PreparaNovaGeracao(ctx);
  auto& v = ctx.Valores;
  const TRegistro& cab = ctx.Cabecalho;
  v["VENDEDOR"] = "Vendedor: " + Trecho(cab.Texto("NOME_FANTASIA_REPRESENTANTE"), 1, 30) +
                  cab.Texto("FONE_REPRESENTANTE");
  v["SEQ_CARGA"] = "Seq." + rtl::FormatFloat("000", cab.Numero("ORDEM_CARREGAMENTO"));
  for (TRegistro& item : ctx.Itens) {
    bool kg = item.Texto("CODIGO_UNIDADE_MEDIDA") == "KG";
    item.Define("DESCRICAO_RUNEGAT",
                rtl::Variant(kg ? Trecho(item.Texto("DESCRICAO"), 1, 20) + " - " +
                                      rtl::FormatFloat("00#.###", item.Numero("QUANTIDADE"))
                                : Trecho(item.Texto("DESCRICAO"), 1, 27)));
    item.Define("QUANTIDADE_RUNEGAT", item.Valor(kg ? "PESO_LIQUIDO" : "QUANTIDADE"));
  }
}

// The tax summary on line 59, the ICMS-group observations from line 60 and
// the classification list after them.
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  const rtl::Variant seq = cab.Valor("SEQUENCIAL_NOTA_SAIDA");
  if (cab.Numero("VENDA_ORGAO_PUBLICO") != 0) {
    for (const TRegistro& r :
         Linhas(ctx, consultas::IcmsOrgaoPublico(), "sequencial_nota_saida", seq))
      if (r.Numero("VALOR_ICMS") > 0)
        ctx.Imp(59, 2,
                "Valor do ICMS descontado R$ " +
                    rtl::FormatFloat("#,###,##0.00", r.Numero("VALOR_ICMS")),
                C12);
  } else {
    int desloca = 0;
    for (const TRegistro& r :
         Linhas(ctx, consultas::BaseReduzida(), "sequencial_nota_saida", seq)) {
      ctx.Imp(59, 2 + desloca, r.Texto("OBSERVACAO"), C17);
      ctx.Imp(59, 15 + desloca,
              AlinhaDireita(rtl::FormatFloat(kMoeda, r.Numero("BASE_CALCULO")), 10), C17);
      desloca = 25;
    }
  }
  int linha = 60;
  if (cab.Numero("TOTAL_PRODUTOS") != cab.Numero("BASE_ICMS"))
    for (const std::string& obs : ObservacoesMetodoC(ctx))
      for (const std::string& p : Pecas(TextoEmUmaLinha(obs), 70, 3)) ctx.Imp(linha++, 2, p, C17);
  if (ctx.Valor("VARIAS_FOLHAS") == "S") ++linha;
  const int colunas[] = {2, 18, 34, 50};
  auto pares = ClassificacoesDaNota(ctx, 8);
  for (size_t k = 0; k < pares.size(); ++k)
    ctx.Imp(linha + static_cast<int>(k / 4), colunas[k % 4], pares[k], C17);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Runegat";
  l.Impressora = 0;
  l.Linhas = 72;
  l.Colunas = 83;
  l.Lpp = print::Seis;
  l.Pitch = print::S10cpp;
  l.ForcaPreview = true;
  l.PortaPorFaturamento = true;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorDocumento;
  l.BotaoPorPreview = false;
  l.Itens = TLayout::TItens::Runegat;
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::SituacaoSerie;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Primeira = kPrimeira;
  l.Rodape = kRodape;
  static constexpr TColunasTitulo kTitulos[] = {{19, 8}, {45, 34}, {71, 60}};
  l.Titulos.GradeLinha = 21;
  l.Titulos.GradeColunas = kTitulos;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaObs = 2;
  l.RegrasItens.FonteObs = C17;
  l.RegrasItens.ObservacaoUmaLinha = true;
  l.RegrasItens.ObservacaoFim = kObservacaoFim;
  l.RegrasItens.ColunaValor = "TOTAL_ITEM";
  l.RegrasItens.SomaTexto = true;
  l.RegrasItens.SomaObservacao = true;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 24;
  l.Area.CapacidadePrimeira = 11;
  l.Area.CapacidadeSeguinte = 11;
  l.Area.CamposATransportar = kATransportar;
  l.Area.CamposDeTransporte = kDeTransporte;
  l.Area.Continua = kContinua;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutRunegat() {
  static const TLayout l = Monta();
  return l;
}

std::span<const TCampo> MarcasFolhaContinuadaRunegat() {
  return std::span<const TCampo>(kContinua).subspan(1);  // all but the legal note
}

}  // namespace impressao

void ImprimeNotaSaidaRunegat(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutRunegat());
}
