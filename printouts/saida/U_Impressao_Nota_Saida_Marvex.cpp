// The Marvex firm's form: 66 lines at 20 characters per inch, straight to the
// printer port of each invoice's billing type, one job per invoice opened
// without the set-up dialog, the invoice's own number, fourteen rows on the
// first sheet and thirteen under the brought-forward line on the others,
// marked with the company's series. The chemical unit's invoices (company 6)
// go to its own form.
#include <string>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/saida/Layouts.h"
#include "printouts/saida/Marvex.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kAutorizada = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

constexpr TCampo kCabecalho[] = {
    Lit(4, 106, "XX"),
    Val(4, 144, "NUMERO").F(print::expandido),
    Cab(9, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Val(9, 49, "CFOP"),
    Cab(12, 2, "NOME_CLIENTE"),
    Val(12, 104, "DOCUMENTO_E"),
    Cab(12, 148, "DATA_EMISSAO"),
    Cab(14, 4, "ENDERECO_CLIENTE"),
    Cab(14, 90, "BAIRRO_CLIENTE"),
    Cab(14, 124, "CEP_CLIENTE"),
    Cab(14, 148, "DATA_SAIDA"),
    Cab(16, 4, "CIDADE_CLIENTE"),
    Cab(16, 66, "FONE_CLIENTE"),
    Cab(16, 95, "UF_CLIENTE"),
    Val(16, 106, "INSCRICAO_E"),
    // The footer, on every sheet.
    Val(61, 30, "CLIENTE_RODAPE"),
    Val(61, 95, "VALOR_RODAPE"),
    Val(62, 30, "ENTREGA").SeValor(true, "COM_ENTREGA"),
    Val(62, 144, "NUMERO").F(print::expandido),
};

constexpr TCampo kPrimeira[] = {
    Val(17, 10, "SELO").SeValor(true, "UTILIZA_SELO_FISCAL"),
};

constexpr TCampo kProduto[] = {
    Item(2, "CODIGO_PRODUTO").M("#######").D(7),
    Item(12, "DESCRICAO").C(40),
    Item(58, "PESO_LIQUIDO").M("#####.00").D(7),
    Item(70, "CODIGO_CLASSIFICACAO").C(4),
    Item(75, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(81, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(87, "QUANTIDADE").M("00#.###").D(7).SeItem(TCondicao::NaoZero, "QUANTIDADE"),
    Item(100, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(120, "TOTAL_ITEM").M(kMoeda).D(10),
    Item(136, "ALIQUOTA_ICMS").M("#0.0"),
};

constexpr TCampo kTexto[] = {
    Item(12, "DESCRICAO").C(40),
    Item(120, "TOTAL_ITEM").M(kMoeda).D(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kContinua[] = {
    Lit(36, 12, kAutorizada),
    Lit(39, 12, "******"),
    Lit(39, 44, "******"),
    Lit(39, 80, "******"),
    Lit(39, 110, "******"),
    Lit(39, 138, "******"),
    Lit(41, 12, "******"),
    Lit(41, 44, "******"),
    Lit(41, 80, "******"),
    Lit(41, 110, "******"),
    Lit(41, 138, "******"),
    Lit(44, 2, "****************"),
    Lit(44, 98, "**"),
    Lit(44, 102, "********"),
    Lit(44, 128, "********"),
    Lit(46, 2, "****************"),
    Lit(46, 82, "****************"),
    Lit(46, 120, "***"),
    Lit(46, 128, "*********"),
    Lit(48, 12, "***"),
    Lit(48, 20, "*****"),
    Lit(48, 116, "*******"),
    Lit(48, 142, "*******"),
    Lit(56, 2, "Folha "),
    Val(56, 8, "FOLHA"),
    Lit(56, 10, " / "),
    Val(56, 13, "FOLHAS"),
    Lit(56, 15, " - Continua..."),
};

constexpr TCampo kRodape[] = {
    Lit(36, 88, kAutorizada).SeValor(true, "VARIAS_FOLHAS"),
    Cab(38, 40, "OBSERVACOES"),
    Cab(39, 12, "BASE_ICMS").M(kMoeda),
    Cab(39, 44, "IMPOSTO_ICMS").M(kMoeda),
    Lit(39, 80, "0,00"),
    Lit(39, 110, "0,00"),
    Cab(39, 138, "TOTAL_PRODUTOS").M(kMoeda),
    Val(41, 12, "FRETE_CAIXA"),
    Lit(41, 44, "0,00"),
    Cab(41, 80, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(41, 110, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(41, 138, "VALOR_TOTAL").M(kMoeda),
    Cab(44, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(44, 99, "TIPO_FRETE"),
    Cab(44, 102, "PLACA_VEICULO").F(print::comp12),
    Cab(44, 128, "CGC_TRANSPORTADORA"),
    Cab(46, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(46, 82, "CIDADE_TRANSPORTADORA"),
    Cab(46, 120, "UF_TRANSPORTADORA"),
    Cab(46, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(48, 12, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),
    Cab(48, 20, "ESPECIE_VOLUMES"),
    Cab(48, 50, "MARCA").SeValor(true, "IMPRIME_MARCA"),
    Cab(48, 116, "PESO_BRUTO").M("###.00"),
    Cab(48, 142, "PESO_LIQUIDO").M("###.00"),
    Val(49, 30, "PEDIDO_NO"),
};

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["SELO"] = "ESTA NF ACOMPANHA SELO FISCAL N. " + cab.Texto("SELO_FISCAL");
  v["CLIENTE_RODAPE"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 60);
  v["VALOR_RODAPE"] = "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  v["COM_ENTREGA"] = cab.Nulo("FILIAL_LOCAL_ENTREGA") ? "N" : "S";
  v["ENTREGA"] =
      Trecho(RemoveAcentos("Local de Entrega: " + cab.Texto("FILIAL_LOCAL_ENTREGA")), 1, 70);
  std::string especie = cab.Texto("ESPECIE");
  double categoria = cab.Numero("CATEGORIA_PEDIDO_NOTA");
  v["IMPRIME_MARCA"] =
      especie != "NS" && categoria != 99 && especie != "NA" && categoria != 150 ? "S" : "N";
}

constexpr marvex::TPeca kPecas[] = {{1, 143, 2}, {144, 143, 2}, {287, 143, 2}};

void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  const rtl::Variant seq = cab.Valor("SEQUENCIAL_NOTA_SAIDA");
  auto pares = Linhas(ctx, consultas::Classificacao(), "SEQ_NOTA", seq);
  std::string ncm = "NCM: ";
  for (size_t k = 0; k < pares.size(); ++k)
    ncm += (k ? " / " : "") + pares[k].Texto("CLASSIFICACAO_FISCAL");
  ctx.Imp(ctx.Linha + 1, 2, ncm);
  int linha = 34;
  auto observacoes = ObservacoesDaNota(ctx);
  if (cab.Numero("TOTAL_PRODUTOS") != cab.Numero("BASE_ICMS"))
    for (const std::string& obs : observacoes) marvex::Partes(ctx, linha, obs, kPecas);
  linha = 36;
  for (const TRegistro& r :
       Linhas(ctx, consultas::ObservacaoCorpoPedido(85), "Sequencial_Nota_Saida", seq))
    marvex::Partes(ctx, linha, r.Texto("OBSERVACAO"), kPecas);
  bool variasFolhas = ctx.Valor("VARIAS_FOLHAS") == "S";
  int linhaFolha = 56;
  if (!cab.Nulo("UF_CLIENTE")) {
    linha = 50;
    if (ctx.Valor("PERCENTUAL_BASE_ZERO") == "S") {
      ctx.Imp(50, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
      linha = ResumoIcms(ctx, 50, {2, 11, 24, 22, 49, 66});
    }
    marvex::Pauta(ctx, linha == 52 ? 53 : 52, variasFolhas ? 55 : 56);
  } else {
    ctx.Imp(49, 60, Escalar(ctx, consultas::NumeroContrato(), "seq_nota_saida", seq));
    std::string nota =
        Escalar(ctx, consultas::ObservacaoPedido(), "sequencial", cab.Valor("SEQUENCIAL_PEDIDO"));
    for (int k = 0; k < 3; ++k) ctx.Imp(50 + k, 2, Trecho(nota, 1 + 73 * k, 73));
    ctx.Imp(53, 2, marvex::Cotacao(ctx));
    linhaFolha = 58;
  }
  if (variasFolhas)
    ctx.Imp(linhaFolha, 2, "Folha " + ctx.Valor("FOLHAS") + " / " + ctx.Valor("FOLHAS"));
  const int colunas[] = {2, 18, 34, 50};
  for (size_t k = 0; k < pares.size() && k < 8; ++k)
    ctx.Imp(linhaFolha + 1 + static_cast<int>(k / 4), colunas[k % 4],
            pares[k].Texto("CODIGO_CLASSIFICACAO") + "-" + pares[k].Texto("CLASSIFICACAO_FISCAL"));
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Marvex";
  l.Impressora = 0;
  l.Linhas = 66;
  // The form runs to column 157 (the dates from column 148): 96 columns would
  // cut the number, the client's document and every amount off the paper.
  l.Colunas = 166;
  l.Lpp = print::Seis;
  l.Pitch = print::S20cpp;
  l.SemSpooler = true;
  l.PortaPorFaturamento = true;
  l.Portao = TPortao::Nenhum;
  l.Job = TJob::PorDocumento;
  l.BotaoPorPreview = false;
  l.Itens = TLayout::TItens::Frig;
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::SerieObrigatoria;
  l.Guarda = TGuarda::Sempre;
  l.Plantas = marvex::Plantas;
  l.Cabecalho = kCabecalho;
  l.Primeira = kPrimeira;
  l.Rodape = kRodape;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaObs = 2;
  l.RegrasItens.ColunaValor = "TOTAL_ITEM";
  l.RegrasItens.SomaTexto = true;
  l.RegrasItens.SomaObservacao = true;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 19;
  l.Area.CapacidadePrimeira = 14;
  l.Area.CapacidadeSeguinte = 14;  // thirteen rows under the brought-forward line
  l.Area.ATransportar = "A TRANSPORTAR....    ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 28;
  l.Area.DeTransporte = "DE TRANSPORTE .....  ";
  l.Area.MascaraDeTransporte = kMoeda;
  l.Area.ColunaDeTransporte = 10;
  l.Area.Continua = kContinua;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutMarvex() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaMarvex(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutMarvex());
}
