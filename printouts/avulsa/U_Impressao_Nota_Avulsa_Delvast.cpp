// The Delvast standalone-invoice form, Olvik's (the same form at other
// places) and Pelmor's (Delvast's without its summary): 100 lines of 165
// columns at 8 lines per inch and 20 characters per inch, the printer's
// set-up, four titles, twenty body lines and no carry-over. A selection of
// company 3 goes to the Truvel form.
#include "frame/routines/Mensagens.h"
#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/Corvane.h"
#include "printouts/NotaAvulsa.h"
#include "printouts/avulsa/DuasAreas.h"

namespace impressao {

namespace {

namespace av = consultas::avulsa;

constexpr const char* kMoeda = "###,###,##0.00";
constexpr TFonte C12 = print::comp12;

// Where the two forms' blocks stand below the totals.
struct TFechoDelvast {
  int linhaAdicionais, linhaResumo, linhaClassificacao;
};

constexpr TCampo kCabecalhoDelvast[] = {
    Val(4, 106, "NUMERO").F(C12),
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

// Four titles: the number on the slot's line, the due date and the value below it.
constexpr TSlotTitulo kTitulosDelvast[] = {
    {26, 59, 59, 59}, {26, 85, 85, 85}, {26, 113, 113, 113}, {26, 139, 139, 139}};
constexpr TSlotTitulo kTitulosOlvik[] = {
    {23, 59, 59, 59}, {23, 85, 85, 85}, {23, 113, 113, 113}, {23, 139, 139, 139}};

constexpr TCampo kProduto[] = {
    Item(11, "CODIGO_PRODUTO").D(7),
    Item(79, "QUANTIDADE").M("00#.###").D(7),
    Item(91, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(99, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(109, "PESO").M("#####.00").D(6),
    Item(124, "VALOR_UNITARIO").M("###,###,##0.0000").D(10),
    Item(145, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(157, "ICMS").M("#0.0"),
};

constexpr TCampo kRodapeDelvast[] = {
    Cab(61, 23, "BASE_ICMS").M(kMoeda),
    Cab(61, 52, "IMPOSTO_ICMS").M(kMoeda),
    Lit(61, 83, "0,00"),
    Lit(61, 111, "0,00"),
    Cab(61, 141, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(64, 23, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(64, 23, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
    Lit(64, 52, "0,00"),
    Cab(64, 83, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(64, 111, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(64, 141, "VALOR_TOTAL").M(kMoeda),
    Cab(68, 12, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(68, 99, "TIPO_FRETE"),
    Cab(68, 104, "PLACA_VEICULO").F(C12),
    Cab(68, 133, "CGC_TRANSPORTADORA"),
    Cab(71, 12, "ENDERECO_TRANSPORTADORA"),
    Cab(71, 87, "CIDADE_TRANSPORTADORA"),
    Cab(71, 127, "UF_TRANSPORTADORA"),
    Cab(71, 133, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(73, 15, "QUANTIDADE_VOLUMES"),
    Cab(73, 28, "ESPECIE_VOLUMES"),
    Cab(73, 120, "PESO_BRUTO").M("###.000"),
    Cab(73, 141, "PESO_LIQUIDO").M("###.000"),
};

constexpr TCampo kRodapeOlvik[] = {
    Cab(58, 23, "BASE_ICMS").M(kMoeda),
    Cab(58, 52, "IMPOSTO_ICMS").M(kMoeda),
    Lit(58, 83, "0,00"),
    Lit(58, 111, "0,00"),
    Cab(58, 141, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(61, 23, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(61, 23, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
    Lit(61, 52, "0,00"),
    Cab(61, 83, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(61, 111, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(61, 141, "VALOR_TOTAL").M(kMoeda),
    Cab(65, 12, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(65, 102, "TIPO_FRETE"),
    Cab(65, 107, "PLACA_VEICULO").F(C12),
    Cab(65, 133, "CGC_TRANSPORTADORA"),
    Cab(67, 12, "ENDERECO_TRANSPORTADORA"),
    Cab(67, 87, "CIDADE_TRANSPORTADORA"),
    Cab(67, 127, "UF_TRANSPORTADORA"),
    Cab(67, 133, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(70, 15, "QUANTIDADE_VOLUMES"),
    Cab(70, 28, "ESPECIE_VOLUMES"),
    Cab(70, 120, "PESO_BRUTO").M("###.000"),
    Cab(70, 141, "PESO_LIQUIDO").M("###.000"),
};

// Pelmor's form: Delvast's run a line higher, titles from line 27, no
// taxation summary or classifications.
constexpr TCampo kCabecalhoPelmor[] = {
    Val(7, 106, "NUMERO").F(C12),
    Cab(13, 12, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(13, 58, "CFOP"),
    Cab(17, 12, "NOME_CLIENTE"),
    Val(17, 110, "DOCUMENTO_E"),
    Cab(17, 149, "DATA_EMISSAO"),
    Cab(19, 149, "DATA_SAIDA"),
    Cab(20, 12, "ENDERECO_CLIENTE"),
    Cab(20, 86, "BAIRRO_CLIENTE"),
    Cab(20, 120, "CEP_CLIENTE"),
    Cab(22, 12, "CIDADE_CLIENTE"),
    Cab(22, 66, "FONE_CLIENTE"),
    Cab(22, 97, "UF_CLIENTE"),
    Val(22, 104, "INSCRICAO_E"),
};

constexpr TSlotTitulo kTitulosPelmor[] = {
    {27, 59, 59, 59}, {27, 85, 85, 85}, {27, 113, 113, 113}, {27, 139, 139, 139}};

constexpr TCampo kRodapePelmor[] = {
    Cab(60, 23, "BASE_ICMS_PELMOR").M(kMoeda),
    Cab(60, 52, "IMPOSTO_ICMS").M(kMoeda),
    Lit(60, 83, "0,00"),
    Lit(60, 111, "0,00"),
    Cab(60, 141, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(63, 23, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(63, 23, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
    Lit(63, 52, "0,00"),
    Cab(63, 83, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(63, 111, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(63, 141, "VALOR_TOTAL").M(kMoeda),
    Val(67, 12, "TRANSPORTADORA_PELMOR"),
    Cab(67, 99, "TIPO_FRETE"),
    Cab(67, 104, "PLACA_VEICULO").F(C12),
    Cab(67, 133, "CGC_TRANSPORTADORA"),
    Cab(70, 12, "ENDERECO_TRANSPORTADORA"),
    Cab(70, 87, "CIDADE_TRANSPORTADORA"),
    Cab(70, 127, "UF_TRANSPORTADORA"),
    Cab(70, 133, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(72, 15, "QUANTIDADE_VOLUMES"),
    Cab(72, 45, "ESPECIE_VOLUMES"),
    Cab(72, 120, "PESO_BRUTO").M("###.000"),
    Cab(72, 141, "PESO_LIQUIDO").M("###.000"),
};

// The ICMS base is 0 on an invoice without ICMS, and no carrier is a blank.
void PreparaPelmor(TContexto& ctx) {
  TRegistro& cab = ctx.Cabecalho;
  cab.Define("BASE_ICMS_PELMOR",
             rtl::Variant(cab.Numero("IMPOSTO_ICMS") == 0 ? 0.0 : cab.Numero("BASE_ICMS")));
  ctx.Valores["TRANSPORTADORA_PELMOR"] =
      cab.Nulo("SEQUENCIAL_TRANSPORTADORA") ? " " : cab.Texto("RAZAO_SOCIAL_TRANSPORTADORA");
}

// The additional data in pieces of 70 from line 79.
void FechaPelmor(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  if (cab.Nulo("OBSERVACOES_ADICIONAIS")) return;
  auto pecas = Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 70, 6);
  for (size_t k = 0; k < pecas.size(); ++k) ctx.Imp(79 + static_cast<int>(k), 12, pecas[k]);
}

// The additional data in pieces of 70 from its line, the taxation summary
// under its heading and the classifications, eight at most, 16 columns apart.
void Fecha(TContexto& ctx, const TFechoDelvast& f) {
  const TRegistro& cab = ctx.Cabecalho;
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS")) {
    auto pecas = Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 70, 6);
    for (size_t k = 0; k < pecas.size(); ++k)
      ctx.Imp(f.linhaAdicionais + static_cast<int>(k), 12, pecas[k]);
  }
  if (ResumoIcms(ctx, f.linhaResumo, {98, 104, 117, 22, 135, 152}) > f.linhaResumo)
    ctx.Imp(f.linhaResumo, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
  corvane::ClassificacoesAvulsa(ctx, f.linhaClassificacao, 91, 4, 8);
}

TLayout Monta(const char* nome, bool olvik) {
  TLayout l;
  l.Nome = nome;
  l.Linhas = 100;
  l.Colunas = 165;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.ConsultaItensAvulsa = av::ItensUnidadePropria().c_str();
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  // Company 3 prints on the Truvel form; a selection mixing it with others is refused.
  l.Plantas = PlantasTruvel;
  l.Cabecalho = olvik ? std::span<const TCampo>(kCabecalhoOlvik)
                      : std::span<const TCampo>(kCabecalhoDelvast);
  l.Rodape = olvik ? std::span<const TCampo>(kRodapeOlvik) : std::span<const TCampo>(kRodapeDelvast);
  l.Titulos.Slots = olvik ? std::span<const TSlotTitulo>(kTitulosOlvik)
                          : std::span<const TSlotTitulo>(kTitulosDelvast);
  l.Titulos.LinhaVencimento = olvik ? 25 : 28;
  l.Titulos.LinhaValor = olvik ? 26 : 29;
  l.Titulos.LarguraTexto = 20;
  l.Titulos.LarguraValor = 20;
  l.Titulos.AjusteValor = TAjuste::PreencheEsquerda;
  l.RegrasItens.ColunaProduto = nullptr;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.ColunaPecas = "DESCRICAO";
  l.RegrasItens.PecaColuna = 20;
  l.RegrasItens.PecaLargura = 45;
  l.RegrasItens.PecasMax = 4;
  l.Cauda.AvancoAposItens = 1;  // a line before the observations, not counted
  l.Cauda.ObsCorpoLargura = 133;
  l.Cauda.ObsCorpoPecas = 2;
  l.Cauda.ObsCorpoColuna = 20;
  l.Cauda.ObsLargura = 133;
  l.Cauda.ObsPecasMax = 3;
  l.Cauda.ObsColuna = 20;
  l.Area.Modo = TModoArea::Limite;
  l.Area.LinhaAntes = olvik ? 31 : 34;
  l.Area.Limite = 20;
  l.Fecha = olvik ? TGancho([](TContexto& c) { Fecha(c, {76, 75, 82}); })
                  : TGancho([](TContexto& c) { Fecha(c, {79, 78, 85}); });
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaDelvast() {
  static const TLayout l = Monta("Delvast (nota avulsa)", false);
  return l;
}

const TLayout& LayoutAvulsaOlvik() {
  static const TLayout l = Monta("Olvik (nota avulsa)", true);
  return l;
}

const TLayout& LayoutAvulsaPelmor() {
  static const TLayout l = [] {
    TLayout p = Monta("Pelmor (nota avulsa)", false);
    // A cancelled set-up dialog ends the run with nothing printed or written.
    p.Portao = TPortao::SetupObrigatorio;
    p.Cabecalho = kCabecalhoPelmor;
    p.Rodape = kRodapePelmor;
    p.Titulos.Slots = kTitulosPelmor;
    p.Titulos.LinhaVencimento = 29;
    p.Titulos.LinhaValor = 30;
    p.Area.LinhaAntes = 33;
    p.Prepara = PreparaPelmor;
    p.Fecha = FechaPelmor;
    return p;
  }();
  return l;
}

void ImprimeAvulsaDelvastOuOlvik(TF_Nota_Avulsa* janela, print::TRDprint* rd, bool olvik) {
  ImprimeNotaAvulsa(janela, rd, olvik ? LayoutAvulsaOlvik() : LayoutAvulsaDelvast());
}

}  // namespace impressao

void ImprimeNotaAvulsaDelvast(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeAvulsaDelvastOuOlvik(janela, rd, false);
}

void ImprimeNotaAvulsaOlvik(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeAvulsaDelvastOuOlvik(janela, rd, true);
}

void ImprimeNotaAvulsaPelmor(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaPelmor());
}
