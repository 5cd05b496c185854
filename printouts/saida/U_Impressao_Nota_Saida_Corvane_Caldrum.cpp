// The Corvane group's Caldrum-plant form (and, with its own positions, the
// Ombrel plant's): one 96-line page per invoice, the invoice on lines 3 to 63
// and a delivery stub below; twenty lines of items.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/Corvane.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr TFonte E = print::expandido;

// The positions that differ between the two plants' forms.
struct TPlanta {
  int LinhaNumero, ColunaXX, ColunaCfop, ColunaDocumento, ColunaCep, ColunaUf;
  int LinhaNatureza, LinhaNome, LinhaEndereco, LinhaCidade;
  int ColQuantidade, ColCst, ColUnidade, ColUnitario, ColTotal, ColAliquota;
  int Totais1, Totais2, Transp1, Transp2Endereco, Transp2, Volumes, Pesos, Pedido;
  int LinhaProdutor, AntesResumo, LinhaClassificacao, LinhaMotorista, LinhaCanhoto;
  bool CanhotoCompleto;
  corvane::TPauta Pauta;
};

constexpr TPlanta kCaldrum{
    .LinhaNumero = 3,
    .ColunaXX = 87,
    .ColunaCfop = 48,
    .ColunaDocumento = 92,
    .ColunaCep = 104,
    .ColunaUf = 83,
    .LinhaNatureza = 8,
    .LinhaNome = 11,
    .LinhaEndereco = 13,
    .LinhaCidade = 15,
    .ColQuantidade = 68,
    .ColCst = 78,
    .ColUnidade = 82,
    .ColUnitario = 104,
    .ColTotal = 122,
    .ColAliquota = 134,
    .Totais1 = 43,
    .Totais2 = 45,
    .Transp1 = 48,
    .Transp2Endereco = 50,
    .Transp2 = 50,
    .Volumes = 52,
    .Pesos = 52,
    .Pedido = 54,
    .LinhaProdutor = 55,
    .AntesResumo = 54,
    .LinhaClassificacao = 61,
    .LinhaMotorista = 63,
    .LinhaCanhoto = 66,
    .CanhotoCompleto = true,
    .Pauta = {57, 57, 61, 57, 5, 14, 27},
};
constexpr TPlanta kOmbrel{
    .LinhaNumero = 2,
    .ColunaXX = 85,
    .ColunaCfop = 47,
    .ColunaDocumento = 88,
    .ColunaCep = 103,
    .ColunaUf = 81,
    .LinhaNatureza = 7,
    .LinhaNome = 10,
    .LinhaEndereco = 12,
    .LinhaCidade = 14,
    .ColQuantidade = 72,
    .ColCst = 83,
    .ColUnidade = 87,
    .ColUnitario = 100,
    .ColTotal = 118,
    .ColAliquota = 133,
    .Totais1 = 39,
    .Totais2 = 41,
    .Transp1 = 45,
    .Transp2Endereco = 46,
    .Transp2 = 47,
    .Volumes = 48,
    .Pesos = 49,
    .Pedido = 50,
    .LinhaProdutor = 51,
    .AntesResumo = 50,
    .LinhaClassificacao = 58,
    .LinhaMotorista = 61,
    .LinhaCanhoto = 64,
    .CanhotoCompleto = false,
    .Pauta = {60, 60, 61, 57, 5, 14, 27},
};

constexpr TSlotTitulo kTitulosCaldrum[] = {
    {17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}};
constexpr TSlotTitulo kTitulosOmbrel[] = {
    {17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}};

template <const TPlanta& P>
struct TGrade {
  static constexpr TCampo Cabecalho[] = {
      Lit(P.LinhaNumero, P.ColunaXX, "XX"),
      Val(P.LinhaNumero, 120, "NUMERO").F(E),
      Cab(P.LinhaNatureza, 5, "DESCRICAO_NATUREZA_OPERACAO").C(40),
      Val(P.LinhaNatureza, P.ColunaCfop, "CFOP"),
      Cab(P.LinhaNome, 5, "NOME_CLIENTE"),
      Val(11, P.ColunaDocumento, "DOCUMENTO_E"),
      Cab(11, 123, "DATA_EMISSAO"),
      Cab(P.LinhaEndereco, 5, "ENDERECO_CLIENTE"),
      Cab(13, 81, "BAIRRO_CLIENTE"),
      Cab(13, P.ColunaCep, "CEP_CLIENTE"),
      Cab(13, 123, "DATA_SAIDA"),
      Cab(P.LinhaCidade, 5, "CIDADE_CLIENTE"),
      Cab(15, 61, "FONE_CLIENTE"),
      Cab(15, P.ColunaUf, "UF_CLIENTE"),
      Val(15, 92, "INSCRICAO_E"),
      Cab(15, 123, "HORA_SAIDA"),
  };
  static constexpr TCampo Produto[] = {
      Item(6, "CODIGO_PRODUTO").M("#######").D(7),
      Item(16, "DESCRICAO").C(40),
      Item(P.ColQuantidade, "QUANTIDADE")
          .M("00#.###")
          .D(7)
          .SeItem(TCondicao::NaoZero, "QUANTIDADE"),
      Item(P.ColCst, "CODIGO_SITUACAO_TRIBUTARIA"),
      Item(P.ColUnidade, "CODIGO_UNIDADE_MEDIDA").C(3),
      Item(91, "PESO_LIQUIDO")
          .M("#####.00")
          .D(7)
          .SeItem(TCondicao::Nulo, "CODIGO_UNIDADE_MEDIDA_FATURAM"),
      Item(91, "QUANTIDADE")
          .M("00#.###")
          .D(7)
          .SeItem(TCondicao::NaoNulo, "CODIGO_UNIDADE_MEDIDA_FATURAM"),
      Item(P.ColUnitario, "VALOR_UNITARIO").M(kMoeda).D(10),
      Item(P.ColTotal, "TOTAL_ITEM").M(kMoeda).D(10),
      Item(P.ColAliquota, "ALIQUOTA_ICMS").M("#0.0").SeValor(false, "SUFRAMA"),
  };
  static constexpr TCampo Rodape[] = {
      Cab(P.Totais1, 21, "BASE_ICMS").M(kMoeda),
      Cab(P.Totais1, 46, "IMPOSTO_ICMS").M(kMoeda),
      Lit(P.Totais1, 75, "0,00"),
      Lit(P.Totais1, 101, "0,00"),
      Cab(P.Totais1, 126, "TOTAL_PRODUTOS").M(kMoeda),
      Val(P.Totais2, 21, "FRETE_CAIXA"),
      Lit(P.Totais2, 46, "0,00"),
      Cab(P.Totais2, 75, "DESPESAS_ACESSORIAS").M(kMoeda),
      Cab(P.Totais2, 101, "VALOR_TOTAL_IPI").M(kMoeda),
      Cab(P.Totais2, 126, "VALOR_TOTAL").M(kMoeda),
      Cab(P.Transp1, 5, "RAZAO_SOCIAL_TRANSPORTADORA"),
      Cab(P.Transp1, 89, "TIPO_FRETE"),
      Cab(P.Transp1, 92, "PLACA_VEICULO"),
      Cab(P.Transp1, 120, "CGC_TRANSPORTADORA"),
      Cab(P.Transp2Endereco, 5, "ENDERECO_TRANSPORTADORA"),
      Cab(P.Transp2, 74, "CIDADE_TRANSPORTADORA"),
      Cab(P.Transp2, 102, "UF_TRANSPORTADORA"),
      Cab(P.Transp2, 120, "INSCRICAO_ESTADUAL_TRANSP"),
      Cab(P.Volumes, 11, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),
      Cab(P.Volumes, 32, "ESPECIE_VOLUMES"),
      Cab(P.Volumes, 52, "MARCA"),
      Cab(P.Pesos, 100, "PESO_BRUTO").M("###.00"),
      Cab(P.Pesos, 120, "PESO_LIQUIDO").M("###.00"),
      Val(P.Pedido, 30, "PEDIDO_NO"),
      Cab(P.LinhaCanhoto, 20, "DATA_EMISSAO"),
      Val(P.LinhaCanhoto, 36, "CLIENTE_CANHOTO"),
      Val(P.LinhaCanhoto, 90, "VALOR_CANHOTO"),
      Val(P.LinhaCanhoto, 118, "NUMERO").F(E),
  };
};

constexpr TCampo kTexto[] = {
    Item(16, "DESCRICAO").C(50),
    Item(122, "TOTAL_ITEM").M(kMoeda).D(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kObservacaoFim[] = {
    Item(122, "DESCONTO_SUFRAMA").M(kMoeda).D(10).SeItem(TCondicao::NaoZero, "DESCONTO_SUFRAMA"),
};

constexpr TCampo kCanhotoCompleto[] = {
    Val(70, 11, "NOME_52"),
    Val(70, 75, "ROMANEIO_NUMERO"),
    Cab(70, 114, "DATA_EMISSAO"),
};

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 52);
  v["VALOR_CANHOTO"] = "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  v["NOME_52"] = Trecho(cab.Texto("NOME_CLIENTE"), 1, 52);
  v["ROMANEIO_NUMERO"] =
      Trecho(cab.Texto("SEQUENCIAL_ROMANEIO") + "/" + ctx.Valor("NUMERO"), 1, 52);
}

void Fecha(TContexto& ctx, const TPlanta& p) {
  std::string produtor = corvane::LinhaProdutor(ctx);
  int linha = p.LinhaProdutor;
  for (const std::string& peca : Pecas(TextoEmUmaLinha(produtor), 48, 3)) ctx.Imp(linha++, 5, peca);
  corvane::NotasFiscais(ctx, 55, 5, p.AntesResumo, {54, 63, 76, 18, 95, 111}, &p.Pauta);
  const int colunas[] = {54, 70, 86, 102};
  int n = 0;
  for (const TRegistro& r : Linhas(ctx, consultas::Classificacao(), "SEQ_NOTA",
                                   ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
    if (n == 8) break;
    ctx.Imp(p.LinhaClassificacao + 1 + n / 4, colunas[n % 4],
            r.Texto("CODIGO_CLASSIFICACAO") + "-" + r.Texto("CLASSIFICACAO_FISCAL"));
    ++n;
  }
  ctx.Imp(p.LinhaMotorista, 5, corvane::LinhaMotorista(ctx, 111));
  if (!p.CanhotoCompleto) return;
  for (const TCampo& c : kCanhotoCompleto) {
    std::string t = c.De == TOrigem::Valor ? ctx.Valor(c.Nome) : ctx.Cabecalho.Texto(c.Nome);
    ctx.Imp(c.Linha, c.Coluna, t);
  }
  // The stub lists the products again, one line per item row.
  int l = 71;
  for (const TRegistro& item : ctx.Itens) {
    ++l;
    if (item.Nulo("CODIGO_PRODUTO")) continue;
    ctx.Imp(l, 9, AlinhaDireita(rtl::FormatFloat("#######", item.Numero("CODIGO_PRODUTO")), 7));
    ctx.Imp(l, 17, Trecho(item.Texto("DESCRICAO"), 1, 70));
    ctx.Imp(l, 101, AlinhaDireita(rtl::FormatFloat("#####.00", item.Numero("PESO_LIQUIDO")), 7));
    ctx.Imp(l, 108, AlinhaDireita(rtl::FormatFloat(kMoeda, item.Numero("VALOR_UNITARIO")), 10));
    ctx.Imp(l, 122, AlinhaDireita(rtl::FormatFloat(kMoeda, item.Numero("TOTAL_ITEM")), 10));
  }
}

template <const TPlanta& P>
TLayout Monta(const char* nome, std::span<const TSlotTitulo> titulos) {
  TLayout l;
  l.Nome = nome;
  l.Linhas = 96;
  l.Colunas = 150;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorDocumento;
  l.Itens = TLayout::TItens::Frig;
  l.Numeracao = TNumeracao::Trava;
  l.Gravacao = TGravacao::AtualizaNotaC;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = TGrade<P>::Cabecalho;
  l.Rodape = TGrade<P>::Rodape;
  l.Titulos.Slots = titulos;
  l.RegrasItens.Produto = TGrade<P>::Produto;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaObs = 16;
  l.RegrasItens.ObservacaoFim = kObservacaoFim;
  l.Cauda.ObsLargura = 122;
  l.Cauda.ObsColuna = 16;
  l.Cauda.BrancoSeContagemMenor = 19;
  l.Cauda.Frete = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";
  l.Cauda.FreteColuna = 16;
  l.Area.Modo = TModoArea::Limite;
  l.Area.LinhaAntes = &P == &kCaldrum ? 21 : 20;
  l.Area.Limite = 20;
  l.Prepara = Prepara;
  l.Fecha = [](TContexto& ctx) { Fecha(ctx, P); };
  return l;
}

}  // namespace

const TLayout& LayoutCorvaneCaldrum() {
  static const TLayout l = Monta<kCaldrum>("Corvane Caldrum", kTitulosCaldrum);
  return l;
}

const TLayout& LayoutCorvaneOmbrel() {
  static const TLayout l = Monta<kOmbrel>("Corvane Ombrel", kTitulosOmbrel);
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaCorvaneCaldrum(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutCorvaneCaldrum());
}

void ImprimeNotaSaidaCorvaneOmbrel(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutCorvaneOmbrel());
}
