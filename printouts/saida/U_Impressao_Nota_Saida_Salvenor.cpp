// Salvenor's form: 66 lines of 166 columns at 12 characters per inch, after
// the print dialog, one job for the run with a page eject between invoices.
// The items stand from line 23; the observations follow them, word-wrapped at
// 61 columns, above the invoice's own observation on line 38; under the totals
// an ICMS summary or the transport-service block.
#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kValor = "#,###,##0.00";
constexpr const char* kRecusa = "A nota possui mais itens que o permitido!";

// The item area: from line 23, at most down to line 35 (thirteen rows), where
// the observations of thirteen or more rows begin on line 36.
constexpr int kAntesItens = 22;
constexpr int kUltimoItem = 35;

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["INSCRICAO"] = InscricaoFormatada(ctx);
  v["SELO"] = "ESTA NF ACOMPANHA SELO FISCAL N. " + cab.Texto("SELO_FISCAL");
  // The kind of volumes follows the quantity of the last item row.
  bool diversos = !ctx.Itens.empty() && ctx.Itens.back().Numero("QUANTIDADE") > 1;
  v["ESPECIE"] = diversos ? "DIVERSOS" : cab.Texto("ESPECIE_VOLUMES");
  auto peso = Linhas(ctx, consultas::PesoNota(), "SEQUENCIAL_NOTA_SAIDA",
                     cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  v["PESO_LIQUIDO_ITENS"] =
      rtl::FormatFloat("###.000", peso.empty() ? 0 : peso[0].Numero("PESO_LIQUIDO"));
  v["TOTAL_RS"] = "R$ " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
}

// The first observation line by the number of item rows: ten rows leave the
// running line right under the last one.
int InicioObservacoes(int itens) {
  if (itens <= 9) return 34;
  if (itens == 10) return kAntesItens + itens + 1;
  if (itens <= 12) return 35;
  return 36;
}

std::string Valor12(double v) {
  return PreencheEsquerda(rtl::FormatFloat(kValor, v), 12);
}

void Observacoes(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  std::vector<std::string> textos;
  if (!cab.Nulo("OBSERVACOES_CORPO")) textos.push_back(cab.Texto("OBSERVACOES_CORPO"));
  for (const std::string& obs : ObservacoesDaNota(ctx)) textos.push_back(obs);
  std::vector<std::string> linhas;
  for (const std::string& t : textos)
    for (const std::string& l : rtl::WrapText(TextoEmUmaLinha(t), " \t", 61)) linhas.push_back(l);
  int linha = InicioObservacoes(static_cast<int>(ctx.Itens.size()));
  // The block ends above the totals on line 40, and above the invoice's own
  // observation when line 38 holds it.
  int ultima = cab.Nulo("OBSERVACOES") ? 39 : 37;
  if (linha + static_cast<int>(linhas.size()) - 1 > ultima) throw ERecusa(kRecusa);
  for (const std::string& l : linhas) ctx.Imp(linha++, 11, l);
}

// From line 52: the ICMS summary, or the transport-service block.
void BlocoImposto(TContexto& ctx) {
  TRegistro par = ParametrosDaEmpresa(ctx);
  double percentual = par.Numero("PERCENTUAL_BASE");
  bool imprimeFrete = par.Numero("IMPRIME_FRETE_NOTA") == 1;
  double frete = ctx.Cabecalho.Numero("FRETE");
  double icmsFrete = ctx.AliquotaFrete * frete / 100;
  if (percentual == 0) {
    ctx.Imp(52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq");
    if (!imprimeFrete) {
      ResumoIcmsDeduzido(ctx, 52, {2, 10, 0, 0, 25, 39}, 0, 0);
      return;
    }
    int linha = ResumoIcmsDeduzido(ctx, 52, {2, 11, 24, 22, 49, 66}, frete, icmsFrete) + 1;
    ctx.Imp(linha, 2, "Base de Cálculo do Frete: ");
    ctx.Imp(linha, 31, Valor12(frete));
    ctx.Imp(linha, 57, "ICMS Frete: ");
    ctx.Imp(linha, 66, Valor12(icmsFrete));
    return;
  }
  if (percentual < 0 || !imprimeFrete) return;
  double base = percentual * frete / 100;
  ctx.Imp(52, 2, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
  ctx.Imp(53, 5, "VALOR DA PRESTACAO R$        " + Valor12(frete));
  ctx.Imp(54, 5, "BASE DE CALCULO    R$        " + Valor12(base));
  ctx.Imp(55, 5, "ICMS A SER RETIDO  R$        " + Valor12(ctx.AliquotaFrete * base / 100));
}

void Fecha(TContexto& ctx) {
  Observacoes(ctx);
  BlocoImposto(ctx);
}

constexpr TCampo kCabecalho[] = {
    Lit(2, 61, "XX"),
    Val(2, 88, "NUMERO"),
    Cab(7, 2, "DESCRICAO_NATUREZA_OPERACAO").C(28),
    Cab(7, 31, "CODIGO_NATUREZA_OPERACAO"),
    Cab(10, 2, "NOME_ENTIDADE_CLIENTE"),
    Val(10, 62, "DOCUMENTO"),
    Cab(10, 86, "DATA_EMISSAO"),
    Cab(12, 2, "ENDERECO_CLIENTE"),
    Cab(12, 53, "BAIRRO_CLIENTE"),
    Cab(12, 73, "CEP_CLIENTE"),
    Cab(12, 86, "DATA_SAIDA"),
    Cab(14, 2, "CIDADE_CLIENTE"),
    Cab(14, 37, "FONE_CLIENTE"),
    Cab(14, 57, "UF_CLIENTE"),
    Val(14, 62, "INSCRICAO"),
    Val(15, 10, "SELO").SeValor(true, "UTILIZA_SELO_FISCAL"),
};

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").M("#####").D(5),
    Item(7, "DESCRICAO").C(40),
    Item(51, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(55, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(57, "QUANTIDADE").M("00#.###").D(7),
    Item(65, "PESO_LIQUIDO").M("#####.00").D(6),
    Item(72, "VALOR_UNITARIO").M("###,##0.00").D(8),
    Item(83, "TOTAL_ITEM").M(kMoeda).D(10),
    Item(94, "ALIQUOTA_ICMS").M("#0"),
};

constexpr TCampo kRodape[] = {
    Cab(38, 40, "OBSERVACOES").SeCab(TCondicao::NaoNulo, "OBSERVACOES"),
    Cab(40, 14, "BASE_ICMS").M(kMoeda),
    Cab(40, 30, "IMPOSTO_ICMS").M(kMoeda),
    Lit(40, 55, "0,00"),
    Lit(40, 70, "0,00"),
    Cab(40, 82, "TOTAL_PRODUTOS").M(kMoeda),
    Val(42, 14, "FRETE_CAIXA"),
    Lit(42, 30, "0,00"),
    Cab(42, 55, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(42, 70, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(42, 82, "VALOR_TOTAL").M(kMoeda),
    Cab(45, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(45, 57, "TIPO_FRETE"),
    Cab(45, 59, "PLACA_VEICULO"),
    Cab(45, 75, "CGC_TRANSPORTADORA"),
    Cab(47, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(47, 48, "CIDADE_TRANSPORTADORA"),
    Cab(47, 70, "UF_TRANSPORTADORA"),
    Cab(47, 75, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(49, 10, "QUANTIDADE_VOLUMES"),
    Val(49, 20, "ESPECIE"),
    Cab(49, 67, "PESO_BRUTO").M("###.000"),
    Val(49, 84, "PESO_LIQUIDO_ITENS"),
    Val(51, 20, "PEDIDO_NO"),
    Val(61, 86, "NUMERO"),
    Cab(63, 20, "NOME_CLIENTE"),
    Val(63, 75, "TOTAL_RS"),
};

TLayout Monta() {
  TLayout l;
  l.Nome = "Salvenor";
  l.Impressora = 0;
  l.Linhas = 66;
  l.Colunas = 166;
  l.Lpp = print::Seis;
  l.Pitch = print::S12cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::DialogoImpressao;
  l.Job = TJob::PorExecucao;
  l.Itens = TLayout::TItens::Padrao;
  l.ItensMetodoC = {"METODO_J"};
  l.Numeracao = TNumeracao::Trava;
  l.Gravacao = TGravacao::AtualizaNota;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.RegrasItens.Produto = kProduto;
  l.Area.Modo = TModoArea::Fixa;
  l.Area.LinhaAntes = kAntesItens;
  l.Area.UltimaLinha = kUltimoItem;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutSalvenor() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaSalvenor(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutSalvenor());
}
