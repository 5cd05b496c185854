// The Marvex firm's form of its CP unit: 66 lines at 20 characters per inch,
// through the spooler to the printer port of each invoice's billing type, one
// job per invoice opened with the set-up dialog, the invoice's own number,
// thirteen rows on the first sheet and twelve under the brought-forward line
// on the others, marked with the company's series. Below the totals a
// domestic client gets the ICMS summary and the fiscal prices, a client
// abroad the contract, the order's note and the exchange rate.
#include <string>
#include <utility>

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
    Val(4, 144, "NUMERO").F(print::expandido),
    Lit(8, 102, "XX"),
    Cab(14, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Val(14, 49, "CFOP"),
    Cab(17, 2, "NOME_CLIENTE"),
    Val(17, 104, "DOCUMENTO_E"),
    Cab(17, 148, "DATA_EMISSAO"),
    Cab(19, 4, "ENDERECO_CLIENTE"),
    Cab(19, 79, "BAIRRO_CLIENTE"),
    Cab(19, 124, "CEP_CLIENTE"),
    Cab(19, 148, "DATA_SAIDA"),
    Cab(21, 4, "CIDADE_CLIENTE"),
    Cab(21, 66, "FONE_CLIENTE"),
    Cab(21, 95, "UF_CLIENTE"),
    Val(21, 106, "INSCRICAO_E"),
};

constexpr TCampo kPrimeira[] = {
    Val(22, 10, "SELO").SeValor(true, "UTILIZA_SELO_FISCAL"),
};

constexpr TCampo kProduto[] = {
    Item(2, "CODIGO_PRODUTO").M("#######").D(7),
    Item(12, "DESCRICAO").C(40),
    Item(72, "PESO_LIQUIDO").M("#####.00").D(7),
    Item(83, "CODIGO_CLASSIFICACAO").C(4),
    Item(88, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(94, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(99, "QUANTIDADE").M("00#.###").D(7).SeItem(TCondicao::NaoZero, "QUANTIDADE"),
    Item(119, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(145, "TOTAL_ITEM").M(kMoeda).D(10),
    Item(156, "ALIQUOTA_ICMS").M("#0.0"),
};

constexpr TCampo kTexto[] = {
    Item(12, "DESCRICAO").C(40),
    Item(120, "TOTAL_ITEM").M(kMoeda).D(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kContinua[] = {
    Lit(39, 12, kAutorizada),
    Lit(42, 12, "******"),
    Lit(42, 44, "******"),
    Lit(42, 80, "******"),
    Lit(42, 110, "******"),
    Lit(42, 138, "******"),
    Lit(44, 12, "******"),
    Lit(44, 44, "******"),
    Lit(44, 80, "******"),
    Lit(44, 110, "******"),
    Lit(44, 138, "******"),
    Lit(47, 2, "****************"),
    Lit(47, 98, "**"),
    Lit(47, 102, "********"),
    Lit(47, 128, "********"),
    Lit(49, 2, "****************"),
    Lit(49, 82, "****************"),
    Lit(49, 120, "***"),
    Lit(49, 128, "*********"),
    Lit(51, 12, "***"),
    Lit(51, 20, "*****"),
    Lit(51, 116, "*******"),
    Lit(51, 142, "*******"),
    Lit(52, 2, "Folha "),
    Val(52, 8, "FOLHA"),
    Lit(52, 10, " / "),
    Val(52, 13, "FOLHAS"),
    Lit(52, 15, " - Continua..."),
    Val(63, 63, "CLIENTE_RODAPE"),
    Val(63, 115, "VALOR_CONTINUA"),
    Val(63, 144, "NUMERO").F(print::expandido),
    Val(64, 30, "ENTREGA").SeValor(true, "COM_ENTREGA"),
};

constexpr TCampo kRodape[] = {
    Cab(38, 40, "OBSERVACOES"),
    Lit(39, 88, kAutorizada).SeValor(true, "VARIAS_FOLHAS"),
    Cab(42, 12, "BASE_ICMS").M(kMoeda),
    Cab(42, 44, "IMPOSTO_ICMS").M(kMoeda),
    Lit(42, 80, "0,00"),
    Lit(42, 110, "0,00"),
    Cab(42, 138, "TOTAL_PRODUTOS").M(kMoeda),
    Val(44, 12, "FRETE_CAIXA"),
    Lit(44, 44, "0,00"),
    Cab(44, 80, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(44, 110, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(44, 138, "VALOR_TOTAL").M(kMoeda),
    Cab(47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 99, "TIPO_FRETE"),
    Cab(47, 102, "PLACA_VEICULO").F(print::comp12),
    Cab(47, 128, "CGC_TRANSPORTADORA"),
    Cab(49, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 82, "CIDADE_TRANSPORTADORA"),
    Cab(49, 120, "UF_TRANSPORTADORA"),
    Cab(49, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(51, 12, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),
    Cab(51, 20, "ESPECIE_VOLUMES"),
    Cab(51, 50, "MARCA").SeValor(true, "IMPRIME_MARCA"),
    Cab(51, 116, "PESO_BRUTO").M("###.00"),
    Cab(51, 142, "PESO_LIQUIDO").M("###.00"),
    Lit(52, 2, "Folha ").SeValor(true, "VARIAS_FOLHAS"),
    Val(52, 8, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
    Lit(52, 10, " / ").SeValor(true, "VARIAS_FOLHAS"),
    Val(52, 13, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
    Val(52, 30, "PEDIDO_NO"),
    Val(63, 63, "CLIENTE_RODAPE"),
    Val(63, 115, "TOTAL_RODAPE"),
    Val(63, 144, "NUMERO").F(print::expandido),
    Val(64, 30, "ENTREGA").SeValor(true, "COM_ENTREGA"),
};

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["SELO"] = "ESTA NF ACOMPANHA SELO FISCAL N. " + cab.Texto("SELO_FISCAL");
  v["CLIENTE_RODAPE"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 50);
  std::string total = rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  v["VALOR_CONTINUA"] = "Valor Total: " + total;
  v["TOTAL_RODAPE"] = "Total: " + total;
  v["COM_ENTREGA"] = cab.Nulo("FILIAL_LOCAL_ENTREGA") ? "N" : "S";
  v["ENTREGA"] =
      Trecho(RemoveAcentos("Local de Entrega: " + cab.Texto("FILIAL_LOCAL_ENTREGA")), 1, 70);
  std::string especie = cab.Texto("ESPECIE");
  double categoria = cab.Numero("CATEGORIA_PEDIDO_NOTA");
  v["IMPRIME_MARCA"] =
      especie != "NS" && categoria != 99 && especie != "NA" && categoria != 150 ? "S" : "N";
}

constexpr marvex::TPeca kPecas[] = {{1, 143, 3}, {144, 143, 3}, {287, 143, 3}};

// The firm's new registration and address, printed on its "NS" invoices of
// category 99: settings of the installation, a line left out where unset.
void NovoCadastro(TContexto& ctx, int linha) {
  const std::pair<const char*, const char*> linhas[] = {
      {"NOVA INSCRIÇÃO ESTADUAL: ", "MARVEXCP_NOVA_INSCRICAO"},
      {"NOVO ENDEREÇO: ", "MARVEXCP_NOVO_ENDERECO"},
      {"", "MARVEXCP_NOVA_LOCALIDADE"}};
  for (const auto& [rotulo, nome] : linhas) {
    ++linha;
    std::string valor = TextoInstalacao(nome);
    if (!valor.empty()) ctx.Imp(linha, 2, rotulo + valor);
  }
}

void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  const rtl::Variant seq = cab.Valor("SEQUENCIAL_NOTA_SAIDA");
  auto pares = Linhas(ctx, consultas::Classificacao(), "SEQ_NOTA", seq);
  std::string ncm = "NCM: ";
  for (size_t k = 0; k < pares.size(); ++k)
    ncm += (k ? " / " : "") + pares[k].Texto("CLASSIFICACAO_FISCAL");
  ctx.Imp(ctx.Linha + 1, 2, ncm);
  int linha = 37;
  for (const std::string& obs : ObservacoesDaNota(ctx)) marvex::Partes(ctx, linha, obs, kPecas);
  auto corpo = Linhas(ctx, consultas::ObservacaoCorpoPedido(85), "Sequencial_Nota_Saida", seq);
  if (!corpo.empty()) linha = 39;
  for (const TRegistro& r : corpo) marvex::Partes(ctx, linha, r.Texto("OBSERVACAO"), kPecas);
  bool variasFolhas = ctx.Valor("VARIAS_FOLHAS") == "S";
  if (!cab.Nulo("UF_CLIENTE")) {
    bool resumo = ctx.Valor("PERCENTUAL_BASE_ZERO") == "S";
    if (resumo) {
      ctx.Imp(53, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
      linha = ResumoIcms(ctx, 53, {2, 11, 24, 22, 49, 66});
    }
    if (cab.Texto("ESPECIE") == "NS" && cab.Numero("CATEGORIA_PEDIDO_NOTA") == 99)
      // Under the summary, or where it would begin: never over the totals.
      NovoCadastro(ctx, resumo ? linha : 53);
    else
      // The list stops above the classification grid of line 60.
      marvex::Pauta(ctx, linha == 55 ? 56 : 55, variasFolhas || !pares.empty() ? 59 : 60);
  } else {
    ctx.Imp(52, 60, Escalar(ctx, consultas::NumeroContrato(), "seq_nota_saida", seq));
    std::string nota =
        Escalar(ctx, consultas::ObservacaoPedido(), "sequencial", cab.Valor("SEQUENCIAL_PEDIDO"));
    const std::string cotacao = marvex::Cotacao(ctx);
    if (!cotacao.empty()) ctx.Imp(55, 2, cotacao);
    // The note's slices down to line 59, around the exchange rate's line.
    int fatia = 0;
    for (int l = 53; l <= 59; ++l)
      if (cotacao.empty() || l != 55) ctx.Imp(l, 2, Trecho(nota, 1 + 73 * fatia++, 73));
  }
  const int colunas[] = {2, 18, 34, 50};
  for (size_t k = 0; k < pares.size() && k < 8; ++k)
    ctx.Imp(60 + static_cast<int>(k / 4), colunas[k % 4],
            pares[k].Texto("CODIGO_CLASSIFICACAO") + "-" + pares[k].Texto("CLASSIFICACAO_FISCAL"));
}

TLayout Monta() {
  TLayout l;
  l.Nome = "MarvexCP";
  l.Impressora = 0;
  l.Linhas = 66;
  // As the Marvex form: its boxes run to column 157 at 20 characters per inch.
  l.Colunas = 166;
  l.Lpp = print::Seis;
  l.Pitch = print::S20cpp;
  l.PortaPorFaturamento = true;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorDocumento;
  l.BotaoPorPreview = false;
  l.Itens = TLayout::TItens::Frig;
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::SerieObrigatoria;
  l.Guarda = TGuarda::Sempre;
  l.Cabecalho = kCabecalho;
  l.Primeira = kPrimeira;
  l.Rodape = kRodape;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaObs = 3;
  l.RegrasItens.ColunaValor = "TOTAL_ITEM";
  l.RegrasItens.SomaTexto = true;
  l.RegrasItens.SomaObservacao = true;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 24;
  l.Area.CapacidadePrimeira = 13;
  l.Area.CapacidadeSeguinte = 13;  // twelve rows under the brought-forward line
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

const TLayout& LayoutMarvexCP() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaMarvexCP(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutMarvexCP());
}
