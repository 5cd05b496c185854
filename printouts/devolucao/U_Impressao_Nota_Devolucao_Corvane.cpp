// The Corvane group's return forms: the Caldrum and Ombrel plants' (96 lines of 150 columns at
// eight lines per inch), the group's own (86 of 160) and the continuous-form entry; and the
// Sablor form (66 of 160). Each prints the inbound note's number after the set-up dialog, the
// items and the invoices' discounts, the note's observation inside a limited item area, and
// (the Corvane forms) the invoices the return refers to.
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/Devolucao.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

// One design, four placements: the member's columns of every row of the group's grid.
struct TColunasGrupo {
  int Produto, Descricao, Quantidade, Classificacao, Situacao, Unidade, Peso, Unitario, Total,
      Aliquota, DescricaoDesconto, ValorDesconto, Observacao;
};

#define ITENS_GRUPO(c)                                                                             \
  Item(c.Produto, "CODIGO_PRODUTO").M("#######").D(7),                                             \
      Item(c.Descricao, "DESCRICAO_PRODUTO").C(40),                                                \
      Item(c.Quantidade, "QUANTIDADE").M("00#.###").D(7),                                          \
      Item(c.Situacao, "CODIGO_SITUACAO_TRIBUTARIA"),                                              \
      Item(c.Unidade, "CODIGO_UNIDADE_MEDIDA").C(3), Item(c.Peso, "PESO").M("#,###,###.000").D(7), \
      Item(c.Unitario, "VALOR_UNITARIO").M(kMoeda).D(10),                                          \
      Item(c.Total, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10),                                        \
      Item(c.Aliquota, "ALIQUOTA_ICMS").M("#0.0")

#define DESCONTO_GRUPO(c)                               \
  Item(c.DescricaoDesconto, "DESCRICAO_PRODUTO").C(40), \
      Item(c.ValorDesconto, "VALOR_DESCONTO")           \
          .M("#,0.00;0")                                \
          .D(10)                                        \
          .SeItem(TCondicao::Positivo, "VALOR_DESCONTO")

constexpr TColunasGrupo kCaldrum{6, 16, 68, 0, 78, 82, 91, 104, 122, 134, 16, 122, 16};
constexpr TColunasGrupo kOmbrel{6, 16, 72, 0, 83, 87, 91, 100, 118, 133, 16, 122, 16};
constexpr TColunasGrupo kCorvane{1, 11, 60, 69, 76, 84, 97, 113, 135, 148, 11, 135, 8};
constexpr TColunasGrupo kSablor{1, 9, 0, 76, 84, 93, 97, 108, 127, 145, 11, 135, 8};

constexpr TCampo kItensCaldrum[] = {ITENS_GRUPO(kCaldrum)};
constexpr TCampo kItensOmbrel[] = {ITENS_GRUPO(kOmbrel)};
constexpr TCampo kItensCorvane[] = {ITENS_GRUPO(kCorvane),
                                    Item(kCorvane.Classificacao, "CLASSIFICACAO_FISCAL").C(5)};
constexpr TCampo kItensSablor[] = {
    Item(kSablor.Produto, "CODIGO_PRODUTO").M("#####").D(5),
    Item(kSablor.Descricao, "DESCRICAO_PRODUTO").C(40),
    Item(kSablor.Classificacao, "CLASSIFICACAO_FISCAL").C(5),
    Item(kSablor.Situacao, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(kSablor.Unidade, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(kSablor.Peso, "PESO").M("#,###,###.000").D(7),
    Item(kSablor.Unitario, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(kSablor.Total, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10),
    Item(kSablor.Aliquota, "ALIQUOTA_ICMS").M("#0.0"),
};
constexpr TCampo kDescontoCaldrum[] = {DESCONTO_GRUPO(kCaldrum)};
constexpr TCampo kDescontoOmbrel[] = {DESCONTO_GRUPO(kOmbrel)};
constexpr TCampo kDescontoCorvane[] = {DESCONTO_GRUPO(kCorvane)};
constexpr TCampo kDescontoSablor[] = {DESCONTO_GRUPO(kSablor)};

#undef ITENS_GRUPO
#undef DESCONTO_GRUPO

// The header rows: the member's line and column of each.
struct TPosicao {
  int Linha, Coluna;
};
struct TCabecalhoGrupo {
  TPosicao XX, Numero, Natureza, Codigo, Cliente, Documento, Emissao, Endereco, Bairro, Cep,
      Entrada, Cidade, Fone, Uf, Inscricao, Hora;
};

#define CABECALHO_GRUPO(c, fonteNatureza)                                     \
  Lit(c.XX.Linha, c.XX.Coluna, "XX"),                                         \
      Val(c.Numero.Linha, c.Numero.Coluna, "NUMERO").F(print::expandido),     \
      Cab(c.Natureza.Linha, c.Natureza.Coluna, "DESCRICAO_NATUREZA_OPERACAO") \
          .C(40)                                                              \
          .F(fonteNatureza),                                                  \
      Cab(c.Codigo.Linha, c.Codigo.Coluna, "CODIGO_NATUREZA_OPERACAO"),       \
      Cab(c.Cliente.Linha, c.Cliente.Coluna, "RAZAO_SOCIAL_CLIENTE"),         \
      Val(c.Documento.Linha, c.Documento.Coluna, "DOCUMENTO"),                \
      Cab(c.Emissao.Linha, c.Emissao.Coluna, "DATA_EMISSAO"),                 \
      Cab(c.Endereco.Linha, c.Endereco.Coluna, "ENDERECO_CLIENTE"),           \
      Cab(c.Bairro.Linha, c.Bairro.Coluna, "BAIRRO_CLIENTE"),                 \
      Cab(c.Cep.Linha, c.Cep.Coluna, "CEP_CLIENTE"),                          \
      Cab(c.Entrada.Linha, c.Entrada.Coluna, "DATA_ENTRADA"),                 \
      Cab(c.Cidade.Linha, c.Cidade.Coluna, "CIDADE_CLIENTE"),                 \
      Cab(c.Fone.Linha, c.Fone.Coluna, "FONE_CLIENTE"),                       \
      Cab(c.Uf.Linha, c.Uf.Coluna, "UF_CLIENTE"),                             \
      Cab(c.Inscricao.Linha, c.Inscricao.Coluna, "INSCRICAO_ESTADUAL_CLIENTE")

constexpr TCabecalhoGrupo kCabCaldrum{{3, 100},  {3, 120}, {8, 5},   {8, 48},   {11, 5},   {11, 92},
                                      {11, 123}, {13, 5},  {13, 81}, {13, 104}, {13, 123}, {15, 5},
                                      {15, 61},  {15, 83}, {15, 92}, {15, 123}};
constexpr TCabecalhoGrupo kCabOmbrel{{2, 85},   {2, 120}, {7, 5},   {7, 47},   {10, 5},   {11, 88},
                                     {11, 123}, {12, 5},  {13, 81}, {13, 103}, {13, 123}, {14, 5},
                                     {15, 61},  {15, 81}, {15, 92}, {15, 123}};
constexpr TCabecalhoGrupo kCabCorvane{{6, 116},  {4, 117}, {12, 1},  {12, 51},  {16, 1},   {16, 96},
                                      {16, 140}, {19, 1},  {19, 83}, {19, 112}, {19, 140}, {21, 1},
                                      {21, 61},  {21, 89}, {21, 96}, {21, 140}};
constexpr TCabecalhoGrupo kCabSablor{{4, 96},   {4, 128}, {9, 1},   {9, 52},   {12, 1},   {12, 96},
                                     {12, 138}, {14, 1},  {14, 83}, {14, 111}, {14, 138}, {16, 1},
                                     {16, 68},  {16, 89}, {16, 96}, {0, 0}};

constexpr TCampo kCabecalhoCaldrum[] = {
    CABECALHO_GRUPO(kCabCaldrum, 0),
    Cab(kCabCaldrum.Hora.Linha, kCabCaldrum.Hora.Coluna, "HORA_ENTRADA")};
constexpr TCampo kCabecalhoOmbrel[] = {
    CABECALHO_GRUPO(kCabOmbrel, 0),
    Cab(kCabOmbrel.Hora.Linha, kCabOmbrel.Hora.Coluna, "HORA_ENTRADA")};
constexpr TCampo kCabecalhoCorvane[] = {
    CABECALHO_GRUPO(kCabCorvane, print::comp17),
    Cab(kCabCorvane.Hora.Linha, kCabCorvane.Hora.Coluna, "HORA_ENTRADA")};
constexpr TCampo kCabecalhoSablor[] = {CABECALHO_GRUPO(kCabSablor, print::comp17)};

#undef CABECALHO_GRUPO

// Totals, carrier and volumes: the member's lines and columns.
struct TRodapeGrupo {
  int L1, Base, Icms, BaseSt, IcmsSt, Produtos;
  int L2, Frete, Seguro, Despesas, Ipi, Total;
  int L3, Transportadora, TipoFrete, Placa, Cgc;
  int L4, EnderecoT, CidadeT, UfT, InscricaoT;
  int L5, Volumes, Especie, Bruto, Liquido;
};

#define RODAPE_GRUPO(r, st)                                                                       \
  Cab(r.L1, r.Base, "BASE_ICMS").M(kMoeda), Cab(r.L1, r.Icms, "IMPOSTO_ICMS").M(kMoeda),          \
      st(r.L1, r.BaseSt, "BASE_ICMS_SUBSTITUICAO"),                                               \
      st(r.L1, r.IcmsSt, "IMPOSTO_ICMS_SUBSTITUICAO"),                                            \
      Cab(r.L1, r.Produtos, "TOTAL_PRODUTOS").M(kMoeda), Cab(r.L2, r.Frete, "FRETE").M(kMoeda),   \
      Lit(r.L2, r.Seguro, "0,00"), Cab(r.L2, r.Despesas, "DESPESAS_ACESSORIAS").M(kMoeda),        \
      Cab(r.L2, r.Ipi, "VALOR_TOTAL_IPI").M(kMoeda), Cab(r.L2, r.Total, "VALOR_TOTAL").M(kMoeda), \
      Cab(r.L3, r.Transportadora, "RAZAO_SOCIAL_TRANSPORTADORA"),                                 \
      Cab(r.L3, r.TipoFrete, "TIPO_FRETE"), Cab(r.L3, r.Placa, "PLACA_VEICULO").F(print::comp12), \
      Cab(r.L3, r.Cgc, "CGC_TRANSPORTADORA"), Cab(r.L4, r.EnderecoT, "ENDERECO_TRANSPORTADORA"),  \
      Cab(r.L4, r.CidadeT, "CIDADE_TRANSPORTADORA"), Cab(r.L4, r.UfT, "UF_TRANSPORTADORA"),       \
      Cab(r.L4, r.InscricaoT, "INSCRICAO_ESTADUAL_TRANSP"), Val(r.L5, r.Volumes, "VOLUMES"),      \
      Cab(r.L5, r.Especie, "ESPECIE_VOLUMES"),                                                    \
      Cab(r.L5, r.Bruto, "PESO_BRUTO").M("#,##0.000").PE(9),                                      \
      Cab(r.L5, r.Liquido, "PESO_LIQUIDO").M("#,##0.000").PE(9)

constexpr TCampo Valor(int l, int c, const char* n) {
  return Cab(l, c, n).M(kMoeda);
}
constexpr TCampo Zero(int l, int c, const char*) {
  return Lit(l, c, "0,00");
}

// Ombrel's carrier rows stand on two lines each.
constexpr TRodapeGrupo kRodCaldrum{43, 21, 46,  75, 101, 126, 45,  21,  46, 75, 101, 126, 48, 5,
                                   89, 92, 120, 50, 5,   74,  102, 120, 52, 11, 32,  100, 120};
constexpr TRodapeGrupo kRodCorvane{56, 19,  50,  85, 115, 145, 59,  19,  54, 85, 115, 145, 63, 2,
                                   95, 100, 126, 65, 2,   90,  120, 126, 68, 11, 20,  120, 146};
constexpr TRodapeGrupo kRodSablor{41, 19, 50,  85, 115, 140, 43, 19,  54, 85, 115, 140, 46, 2,
                                  73, 79, 105, 48, 2,   70,  97, 105, 50, 11, 20,  105, 138};

constexpr TCampo kRodapeCaldrum[] = {RODAPE_GRUPO(kRodCaldrum, Valor),
                                     Val(66, 118, "NUMERO").F(print::expandido)};
constexpr TCampo kRodapeCorvane[] = {RODAPE_GRUPO(kRodCorvane, Valor)};
constexpr TCampo kRodapeSablor[] = {RODAPE_GRUPO(kRodSablor, Zero)};
constexpr TCampo kRodapeOmbrel[] = {Cab(39, 21, "BASE_ICMS").M(kMoeda),
                                    Cab(39, 46, "IMPOSTO_ICMS").M(kMoeda),
                                    Lit(39, 75, "0,00"),
                                    Lit(39, 101, "0,00"),
                                    Cab(39, 126, "TOTAL_PRODUTOS").M(kMoeda),
                                    Cab(41, 21, "FRETE").M(kMoeda),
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
                                    Val(48, 11, "VOLUMES"),
                                    Cab(48, 32, "ESPECIE_VOLUMES"),
                                    Cab(49, 100, "PESO_BRUTO").M("#,##0.000").PE(9),
                                    Cab(49, 120, "PESO_LIQUIDO").M("#,##0.000").PE(9),
                                    Val(66, 118, "NUMERO").F(print::expandido)};

#undef RODAPE_GRUPO

// The returned quantities as the volumes, in their shortest form.
void Prepara(TContexto& ctx) {
  ConfereItensDevolucao(ctx);
  ctx.Valores["VOLUMES"] = rtl::FloatToStr(ctx.Cabecalho.Numero("QUANTIDADE_DEVOLVIDA"));
}

void ReferenciasCaldrum(TContexto& ctx) {
  ReferenciasDevolucao(ctx, 55, 60, 5);
  // The second list of the products, below the foot number; other rows leave their line blank.
  int linha = 71;
  for (const TRegistro& item : ctx.Itens) {
    ++linha;
    if (item.Nulo("CODIGO_PRODUTO")) continue;
    ctx.Imp(linha, 9, AlinhaDireita(rtl::FormatFloat("#######", item.Numero("CODIGO_PRODUTO")), 7));
    ctx.Imp(linha, 17, Trecho(item.Texto("DESCRICAO_PRODUTO"), 1, 40));
    ctx.Imp(linha, 101, AlinhaDireita(rtl::FormatFloat("#,###,###.000", item.Numero("PESO")), 7));
    ctx.Imp(linha, 108, AlinhaDireita(rtl::FormatFloat(kMoeda, item.Numero("VALOR_UNITARIO")), 10));
    ctx.Imp(linha, 122,
            AlinhaDireita(rtl::FormatFloat(kMoeda, item.Numero("VALOR_TOTAL_PRODUTO")), 10));
  }
}

// A layout of the group: its page, grid and item area holding limite counted lines after the
// line antes, the note's observation after one blank line in pieces of largura.
TLayout Grupo(const char* nome, int linhas, int colunas, print::TTamanhoQteLPP lpp,
              std::span<const TCampo> cabecalho, std::span<const TCampo> itens,
              std::span<const TCampo> desconto, std::span<const TCampo> rodape, int colunaObs,
              int antes, int limite, int largura, int colunaObservacao) {
  TLayout l;
  l.Nome = nome;
  l.Linhas = linhas;
  l.Colunas = colunas;
  l.Lpp = lpp;
  l.Pitch = print::S20cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Cabecalho = cabecalho;
  l.Rodape = rodape;
  l.RegrasItens.ColunaProduto = "CODIGO_PRODUTO";
  l.RegrasItens.ColunaObservacao = "OBSERVACAO";
  l.RegrasItens.Produto = itens;
  l.RegrasItens.Texto = desconto;
  l.RegrasItens.ColunaObs = colunaObs;
  l.Cauda.AvancoAposItens = 1;
  l.Cauda.ObsCorpoLargura = largura;
  l.Cauda.ObsCorpoPecas = 0;
  l.Cauda.ObsCorpoColuna = colunaObservacao;
  l.Area.Modo = TModoArea::Limite;
  l.Area.LinhaAntes = antes;
  l.Area.Limite = limite;
  l.Prepara = Prepara;
  return l;
}

const TLayout& LayoutCaldrum() {
  static const TLayout l = [] {
    TLayout t =
        Grupo("Corvane Caldrum (devolução)", 96, 150, print::Oito, kCabecalhoCaldrum, kItensCaldrum,
              kDescontoCaldrum, kRodapeCaldrum, kCaldrum.Observacao, 21, 20, 122, 16);
    t.Fecha = ReferenciasCaldrum;
    return t;
  }();
  return l;
}

// Ombrel's area runs from line 21 to 38, above its first totals line.
const TLayout& LayoutOmbrel() {
  static const TLayout l = [] {
    TLayout t =
        Grupo("Corvane Ombrel (devolução)", 96, 150, print::Oito, kCabecalhoOmbrel, kItensOmbrel,
              kDescontoOmbrel, kRodapeOmbrel, kOmbrel.Observacao, 20, 18, 122, 16);
    t.Fecha = [](TContexto& ctx) { ReferenciasDevolucao(ctx, 51, 60, 5); };
    return t;
  }();
  return l;
}

const TLayout& LayoutCorvane() {
  static const TLayout l = [] {
    TLayout t = Grupo("Corvane (devolução)", 86, 160, print::Oito, kCabecalhoCorvane, kItensCorvane,
                      kDescontoCorvane, kRodapeCorvane, kCorvane.Observacao, 32, 20, 141, 11);
    t.Fecha = [](TContexto& ctx) { ReferenciasDevolucao(ctx, 72, 78, 2); };
    return t;
  }();
  return l;
}

const TLayout& LayoutSablor() {
  static const TLayout l = [] {
    TLayout t = Grupo("Sablor (devolução)", 66, 160, print::Seis, kCabecalhoSablor, kItensSablor,
                      kDescontoSablor, kRodapeSablor, kSablor.Observacao, 21, 13, 141, 11);
    t.DefineSpooler = true;
    return t;
  }();
  return l;
}

TFormaDevolucao Forma(const TLayout& l, const TFormaDevolucao* (*plantas)(long long)) {
  TFormaDevolucao f;
  f.Layout = &l;
  f.Numeracao = TNumeracaoDevolucao::Entrada;
  f.Guarda = TGuardaDevolucao::NemImpressaNemCancelada;
  f.Itens = TItensDevolucao::ComDescontos;
  f.Plantas = plantas;
  return f;
}

const TFormaDevolucao* PlantasCorvane(long long empresa) {
  if (empresa == 4) return &FormaDevolucaoCorvaneCaldrum();
  if (empresa == 5) return &FormaDevolucaoCorvaneOmbrel();
  return nullptr;
}

// The continuous form has no layout of its own: Caldrum's for company 4, Ombrel's otherwise.
const TFormaDevolucao* PlantasContinuo(long long empresa) {
  return empresa == 4 ? &FormaDevolucaoCorvaneCaldrum() : nullptr;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoCorvaneCaldrum() {
  static const TFormaDevolucao f = Forma(LayoutCaldrum(), nullptr);
  return f;
}
const TFormaDevolucao& FormaDevolucaoCorvaneOmbrel() {
  static const TFormaDevolucao f = Forma(LayoutOmbrel(), nullptr);
  return f;
}
const TFormaDevolucao& FormaDevolucaoCorvane() {
  static const TFormaDevolucao f = Forma(LayoutCorvane(), PlantasCorvane);
  return f;
}
const TFormaDevolucao& FormaDevolucaoCorvaneContinuo() {
  static const TFormaDevolucao f = Forma(LayoutOmbrel(), PlantasContinuo);
  return f;
}
const TFormaDevolucao& FormaDevolucaoSablor() {
  static const TFormaDevolucao f = Forma(LayoutSablor(), nullptr);
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoCorvane(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoCorvane());
}
void ImprimeNotaDevolucaoCorvaneCaldrum(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoCorvaneCaldrum());
}
void ImprimeNotaDevolucaoCorvaneOmbrije(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoCorvaneOmbrel());
}
void ImprimeNotaDevolucaoCorvaneContinuo(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoCorvaneContinuo());
}
void ImprimeNotaDevolucaoSablor(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoSablor());
}
