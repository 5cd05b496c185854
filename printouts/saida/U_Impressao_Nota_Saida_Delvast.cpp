// Delvast's form and Olvik's, one design on two grids: 100 lines of 165
// columns at 20 characters per inch and 8 lines per inch, one job per
// invoice, the frame's numbering, twenty lines of item area, the ICMS summary,
// the fiscal-price list and the classification grid below the carrier.
#include <string>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

// Lines of the grid that differ between the two firms.
struct TGradeDelvast {
  int Suframa;        // "CADASTRO SUFRAMA Nº "
  int AntesResumo;    // the summary's heading; its rows follow
  TPauta Pauta;       // the fiscal-price list
  int Classificacao;  // rows 1 to 4; rows 5 to 8 on the next line
};

constexpr TGradeDelvast kDelvast{79, 78, {79, 79, 85, 79, 12, 21, 24}, 85};
constexpr TGradeDelvast kOlvik{76, 75, {76, 76, 82, 76, 12, 21, 24}, 82};

constexpr TCampo kProduto[] = {
    Item(11, "CODIGO_PRODUTO").M("#######").D(7),
    Item(20, "DESCRICAO").C(45),
    Item(79, "QUANTIDADE").M("00#.###").D(7).SeItem(TCondicao::NaoZero, "QUANTIDADE"),
    Item(91, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(99, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(109, "PESO_LIQUIDO").M("#####.00").D(7),
    Item(124, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(145, "TOTAL_ITEM").M(kMoeda).D(10),
    Item(157, "ALIQUOTA_ICMS").M("#0.0").SeValor(false, "SUFRAMA"),
};

constexpr TCampo kTexto[] = {
    Item(20, "DESCRICAO").C(40).SeItem(TCondicao::Diferente, "DESCRICAO", "."),
    Item(145, "TOTAL_ITEM").M(kMoeda).D(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kObservacaoFim[] = {
    Item(145, "DESCONTO_SUFRAMA").M(kMoeda).D(10).SeItem(TCondicao::NaoZero, "DESCONTO_SUFRAMA"),
};

constexpr TCampo kCabecalhoDelvast[] = {
    Val(4, 106, "NUMERO").F(print::expandido),
    Lit(6, 108, "XX"),
    Cab(14, 12, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(14, 58, "CFOP"),
    Cab(18, 12, "NOME_CLIENTE"),
    Val(18, 110, "DOCUMENTO_E"),
    Cab(18, 149, "DATA_EMISSAO"),
    Cab(20, 149, "DATA_SAIDA"),
    Cab(21, 12, "ENDERECO_CLIENTE"),
    Cab(21, 86, "BAIRRO_CLIENTE"),
    Cab(21, 120, "CEP_CLIENTE"),
    Cab(23, 12, "CIDADE_CLIENTE"),
    Cab(23, 66, "FONE_CLIENTE"),
    Cab(23, 97, "UF_CLIENTE"),
    Val(23, 104, "INSCRICAO_E"),
};

constexpr TCampo kCabecalhoOlvik[] = {
    Val(1, 127, "NUMERO").F(print::expandido),
    Cab(11, 12, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(11, 58, "CFOP"),
    Cab(15, 12, "NOME_CLIENTE"),
    Val(15, 110, "DOCUMENTO_E"),
    Cab(15, 149, "DATA_EMISSAO"),
    Cab(18, 149, "DATA_SAIDA"),
    Cab(18, 12, "ENDERECO_CLIENTE"),
    Cab(18, 86, "BAIRRO_CLIENTE"),
    Cab(18, 120, "CEP_CLIENTE"),
    Cab(20, 12, "CIDADE_CLIENTE"),
    Cab(20, 66, "FONE_CLIENTE"),
    Cab(20, 97, "UF_CLIENTE"),
    Val(20, 104, "INSCRICAO_E"),
};

// The totals, carrier, volumes and order lines: (totals, second totals,
// carrier, carrier second, volumes, order) and the carrier's freight-type and
// plate columns.
#define DELVAST_RODAPE(T1, T2, C1, C2, V, P, PC, COL_TF, COL_PLACA)                               \
  Cab(T1, 23, "BASE_ICMS").M(kMoeda), Cab(T1, 52, "IMPOSTO_ICMS").M(kMoeda), Lit(T1, 83, "0,00"), \
      Lit(T1, 111, "0,00"), Cab(T1, 141, "TOTAL_PRODUTOS").M(kMoeda), Val(T2, 23, "FRETE_CAIXA"), \
      Lit(T2, 52, "0,00"), Cab(T2, 83, "DESPESAS_ACESSORIAS").M(kMoeda),                          \
      Cab(T2, 111, "VALOR_TOTAL_IPI").M(kMoeda), Cab(T2, 141, "VALOR_TOTAL").M(kMoeda),           \
      Cab(C1, 12, "RAZAO_SOCIAL_TRANSPORTADORA"), Cab(C1, COL_TF, "TIPO_FRETE"),                  \
      Cab(C1, COL_PLACA, "PLACA_VEICULO").F(print::comp12), Cab(C1, 133, "CGC_TRANSPORTADORA"),   \
      Cab(C2, 12, "ENDERECO_TRANSPORTADORA"), Cab(C2, 87, "CIDADE_TRANSPORTADORA"),               \
      Cab(C2, 127, "UF_TRANSPORTADORA"), Cab(C2, 133, "INSCRICAO_ESTADUAL_TRANSP"),               \
      Cab(V, 15, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),           \
      Cab(V, 28, "ESPECIE_VOLUMES"), Cab(V, 59, "MARCA"), Cab(V, 120, "PESO_BRUTO").M("###.00"),  \
      Cab(V, 141, "PESO_LIQUIDO").M("###.00"), Val(P, PC, "PEDIDO_NO")

constexpr TCampo kRodapeDelvast[] = {DELVAST_RODAPE(61, 64, 68, 71, 73, 75, 23, 99, 104)};
constexpr TCampo kRodapeOlvik[] = {DELVAST_RODAPE(58, 61, 65, 67, 70, 71, 43, 102, 107)};

#undef DELVAST_RODAPE

constexpr TColunasResumo kResumo{98, 104, 117, 22, 135, 152};

void Fecha(TContexto& ctx, const TGradeDelvast& g) {
  NotasFiscais(ctx, g.Suframa, 12, g.AntesResumo, kResumo, &g.Pauta,
               "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota", 97);
  const int colunas[] = {97, 113, 129, 145};
  auto pares = ClassificacoesDaNota(ctx, 8);
  for (size_t k = 0; k < pares.size(); ++k)
    ctx.Imp(g.Classificacao + static_cast<int>(k / 4), colunas[k % 4], pares[k]);
}

// The first four titles: the number on the slot's line, the due date and
// the value on lines of their own.
constexpr TSlotTitulo kTitulosDelvast[] = {
    {26, 59, 59, 59}, {26, 85, 85, 85}, {26, 113, 113, 113}, {26, 139, 139, 139}};
constexpr TSlotTitulo kTitulosOlvik[] = {
    {23, 59, 59, 59}, {23, 85, 85, 85}, {23, 113, 113, 113}, {23, 139, 139, 139}};

TLayout Monta(bool olvik) {
  TLayout l;
  l.Nome = olvik ? "Olvik" : "Delvast";
  l.Impressora = 0;
  l.Linhas = 100;
  l.Colunas = 165;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorDocumento;
  l.Itens = TLayout::TItens::Frig;
  l.Numeracao = TNumeracao::Trava;
  l.Gravacao = TGravacao::AtualizaNotaC;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = olvik ? std::span<const TCampo>(kCabecalhoOlvik) : kCabecalhoDelvast;
  l.Rodape = olvik ? std::span<const TCampo>(kRodapeOlvik) : kRodapeDelvast;
  l.Titulos.Slots = olvik ? std::span<const TSlotTitulo>(kTitulosOlvik) : kTitulosDelvast;
  l.Titulos.LarguraValor = 20;
  l.Titulos.LarguraTexto = 20;
  l.Titulos.LinhaVencimento = olvik ? 24 : 28;
  l.Titulos.LinhaValor = olvik ? 26 : 29;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaObs = 20;
  l.RegrasItens.ObservacaoFim = kObservacaoFim;
  l.Cauda.AvancoAposItens = 1;
  l.Cauda.ObsLargura = 133;
  l.Cauda.ObsPecasMax = 3;
  l.Cauda.ObsColuna = 20;
  l.Area.Modo = TModoArea::Limite;
  l.Area.LinhaAntes = olvik ? 31 : 34;
  l.Area.Limite = 20;
  l.Fecha = [olvik](TContexto& ctx) { Fecha(ctx, olvik ? kOlvik : kDelvast); };
  return l;
}

}  // namespace

const TLayout& LayoutDelvast() {
  static const TLayout l = Monta(false);
  return l;
}

const TLayout& LayoutOlvik() {
  static const TLayout l = Monta(true);
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaDelvast(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutDelvast());
}

void ImprimeNotaSaidaOlvik(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutOlvik());
}
