// The Runegat and Tormax standalone-invoice forms: products and services in
// two areas of the sheet, carried over together, through the preview (whose
// print button prints) and the printer's set-up. Runegat's sheet has 72
// lines of 83 columns, Tormax's 96 lines of 175 after the print dialog.
#include <cmath>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/NotaAvulsa.h"
#include "printouts/avulsa/DuasAreas.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kDez = "**********";
constexpr const char* kVinte = "********************";
constexpr TFonte C12 = print::comp12;
constexpr TFonte C17 = print::comp17;

// The carrier's document: nothing when empty, "." as it stands, else a CNPJ.
void PreparaTransportadora(TContexto& ctx) {
  std::string c = ctx.Cabecalho.Texto("CGC_TRANSPORTADORA");
  std::string digitos;
  for (char ch : c)
    if (ch >= '0' && ch <= '9') digitos += ch;
  ctx.Valores["CNPJ_TRANSPORTADORA"] =
      c.empty() || c == "." || digitos.empty() ? c : CortaDocumento(digitos, "J");
}

// The value blocks below the items: ISS and services total (on an invoice
// with services), and the products total of the product rows.
struct TTotaisServico {
  bool servicos = false;
  double servico = 0, iss = 0, produtos = 0;
};

TTotaisServico Totais(TContexto& ctx) {
  TTotaisServico t;
  rtl::Variant seq = ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA");
  t.servicos = ctx.Valores["TEM_SERVICOS"] == "S";
  if (auto v = Linhas(ctx, TotalServicosAvulsa(), "Sequencial", seq); !v.empty())
    t.servico = v[0].Numero("VALOR_TOTAL_SERVICO");
  if (auto v = Linhas(ctx, IssAvulsa(), "Sequencial", seq); !v.empty())
    t.iss = v[0].Numero("VALOR_ISS");
  if (auto v = Linhas(ctx, TotalProdutosAvulsa(), "Sequencial", seq); !v.empty())
    t.produtos = v[0].Numero("VALOR_TOTAL_PRODUTO");
  return t;
}

std::string Valor10(double v, const char* mascara = kMoeda) {
  return AlinhaDireita(rtl::FormatFloat(mascara, v), 10);
}

std::vector<TRegistro> ServicosDaNota(TContexto& ctx) {
  std::vector<TRegistro> s =
      Linhas(ctx, ServicosDuasAreas(), "SEQ_NOTA", ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"));
  ctx.Valores["TEM_SERVICOS"].assign(1, s.empty() ? 'N' : 'S');
  return s;
}

// ------------------------------------------------------------------ Runegat

constexpr TCampo kCabecalhoRunegat[] = {
    Lit(6, 52, "XX"),
    Val(6, 70, "NUMERO").F(print::expandido),
    Cab(11, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(C17),
    Val(11, 28, "CFOP").F(print::comp20),
    // In condensed type 86 characters end before the document, 22 before the postal code.
    Cab(14, 2, "NOME_CLIENTE").C(86).F(C17),
    Val(14, 53, "DOCUMENTO_E"),
    Cab(14, 73, "DATA_EMISSAO"),
    Cab(16, 2, "ENDERECO_CLIENTE").C(77).F(C17),
    Cab(16, 49, "BAIRRO_CLIENTE").C(22).F(C17),
    Cab(16, 62, "CEP_CLIENTE"),
    Cab(16, 73, "DATA_SAIDA"),
    Cab(18, 2, "CIDADE_CLIENTE"),
    Cab(18, 38, "FONE_CLIENTE").F(C17),
    Cab(18, 49, "UF_CLIENTE"),
    Val(18, 53, "INSCRICAO_E"),
};
constexpr TCampo kSeguinteRunegat[] = {Val(18, 74, "HORA")};

constexpr TColunasTitulo kTitulosRunegat[] = {{19, 8}, {45, 34}, {71, 60}};

constexpr TCampo kProdutoRunegat[] = {
    Item(2, "CODIGO_PRODUTO").D(5).F(C12).SeItem(TCondicao::NaoNulo, "CODIGO_PRODUTO"),
    Item(31, "CFOP_TEXTO").C(25).F(C12),
    Item(36, "CODIGO_CLASSIFICACAO").C(4).F(C12),
    Item(40, "CODIGO_SITUACAO_TRIBUTARIA").F(C12),
    Item(44, "CODIGO_UNIDADE_MEDIDA").C(3).F(C12),
    Item(46, "QUANTIDADE").M("00#.###").D(7).F(C12),
    Item(55, "VALOR_UNITARIO").M(kMoeda).D(9).F(C12),
    Item(65, "VALOR_TOTAL").M(kMoeda).D(10).F(C12),
    Item(76, "ICMS").M("#0").F(C12),
};

constexpr TCampo kContinuaServicosRunegat[] = {Lit(42, 70, "******"), Lit(44, 70, "******")};
constexpr TCampo kContinuaRunegat[] = {
    Lit(47, 2, kDez),   Lit(47, 20, kDez),  Lit(47, 36, kDez),  Lit(47, 50, kDez),
    Lit(47, 67, kDez),  Lit(49, 2, kDez),   Lit(49, 20, kDez),  Lit(49, 36, kDez),
    Lit(49, 50, kDez),  Lit(49, 67, kDez),  Lit(52, 2, kVinte), Lit(52, 53, kDez),
    Lit(52, 63, "**"),  Lit(52, 67, kDez),  Lit(54, 2, kVinte), Lit(54, 44, kVinte),
    Lit(54, 63, "**"),  Lit(54, 67, kDez),  Lit(56, 2, "**"),   Lit(56, 15, kDez),
    Lit(56, 33, kDez),  Lit(56, 44, kDez),  Lit(56, 57, kDez),  Lit(56, 71, kDez),
    Val(69, 71, "NUMERO").F(print::expandido),
};

constexpr TCampo kRodapeRunegat[] = {
    Cab(47, 3, "BASE_ICMS").M(kMoeda).D(10),
    Cab(47, 20, "IMPOSTO_ICMS").M(kMoeda).D(10),
    Cab(49, 3, "FRETE").M(kMoeda).D(10),
    Cab(49, 36, "DESPESAS_ACESSORIAS").M(kMoeda).D(10),
    Cab(49, 50, "VALOR_TOTAL_IPI").M(kMoeda).D(10),
    Cab(49, 70, "VALOR_TOTAL").M(kMoeda).D(10),
    Cab(52, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(52, 50, "TIPO_FRETE"),
    Cab(52, 53, "PLACA_VEICULO").F(C12),
    Val(52, 65, "CNPJ_TRANSPORTADORA"),
    Cab(54, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(54, 44, "CIDADE_TRANSPORTADORA"),
    Cab(54, 62, "UF_TRANSPORTADORA"),
    Cab(54, 66, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(56, 6, "QUANTIDADE_VOLUMES"),
    Cab(56, 19, "ESPECIE_VOLUMES"),
    Cab(56, 33, "MARCA"),
    Cab(56, 56, "PESO_BRUTO").M("###.00").D(10),
    Cab(56, 70, "PESO_LIQUIDO").M("###.00").D(10),
    Cab(69, 24, "NOME_CLIENTE").C(60).F(C17),
    Cab(69, 57, "VALOR_TOTAL").M("#0.00").D(10),
    Val(69, 71, "NUMERO").F(print::expandido),
};

// The ICMS a public body is spared (:s): the items' ICMS on their base less
// its reduction and the invoice's discount, with the IPI when the IPI is
// recovered and the ISS of the items that have one.
const std::string& IcmsOrgaoPublico() {
  static const std::string s =
      "SELECT SUM(X.VALOR) VALOR_ICMS FROM (\n"
      "  SELECT ROUND((I.VALOR_TOTAL - I.VALOR_TOTAL * NVL(I.REDUCAO_BASE_ICMS, 0) / 100\n"
      "                - I.VALOR_TOTAL * D.P / 100) * NVL(I.ICMS, 0)) / 100 VALOR\n"
      "    FROM ZELTA_MAT.ITEM_NOTA_SERVICO I, ZELTA_FIS.SITUACAO_TRIBUTARIA S,\n"
      "         (SELECT NVL(SUM(PERCENTUAL), 0) P FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO\n"
      "           WHERE SEQUENCIAL_NOTA_SAIDA = :s) D\n"
      "   WHERE I.SEQUENCIAL_NOTA_SAIDA = :s\n"
      "     AND S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
      "  UNION ALL\n"
      "  SELECT ROUND((I.VALOR_TOTAL - I.VALOR_TOTAL * D.P / 100) * NVL(I.IPI, 0)) / 100\n"
      "    FROM ZELTA_MAT.ITEM_NOTA_SERVICO I, ZELTA_FIS.SITUACAO_TRIBUTARIA S,\n"
      "         ZELTA.CONFIG_ZELTA C,\n"
      "         (SELECT NVL(SUM(PERCENTUAL), 0) P FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO\n"
      "           WHERE SEQUENCIAL_NOTA_SAIDA = :s) D\n"
      "   WHERE I.SEQUENCIAL_NOTA_SAIDA = :s AND I.VALOR_TOTAL > 0 AND C.RECUPERA_IPI = 1\n"
      "     AND S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
      "  UNION ALL\n"
      "  SELECT ROUND((I.VALOR_TOTAL - I.VALOR_TOTAL * NVL(I.REDUCAO_BASE_ICMS, 0) / 100\n"
      "                - I.VALOR_TOTAL * D.P / 100) * I.ISS) / 100\n"
      "    FROM ZELTA_MAT.ITEM_NOTA_SERVICO I, ZELTA_FIS.SITUACAO_TRIBUTARIA S,\n"
      "         (SELECT NVL(SUM(PERCENTUAL), 0) P FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO\n"
      "           WHERE SEQUENCIAL_NOTA_SAIDA = :s) D\n"
      "   WHERE I.SEQUENCIAL_NOTA_SAIDA = :s AND I.ISS > 0\n"
      "     AND S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA) X";
  return s;
}

// The reduced bases (:s): for each rate of the invoice's tax rows, when an
// item with a base reduction belongs to an ICMS group row that reduces it.
const std::string& BaseReduzida() {
  static const std::string s =
      "SELECT X.ALIQUOTA, 'Base Calc.Reduzida' || TO_CHAR(X.ALIQUOTA) || '%.R$' OBSERVACAO,\n"
      "       SUM(X.BASE_CALCULO) BASE_CALCULO\n"
      "  FROM (SELECT DISTINCT T.ALIQUOTA, T.BASE_CALCULO\n"
      "          FROM ZELTA_FIS.TRIBUTACAO_SAIDA T\n"
      "         WHERE T.SEQUENCIAL_NOTA_SAIDA = :s AND T.ALIQUOTA > 0\n"
      "           AND EXISTS (SELECT 1\n"
      "                  FROM ZELTA_MAT.ITEM_NOTA_SERVICO I, ZELTA_VEN.PRODUTO P,\n"
      "                       ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIN.CLIENTE C, ZELTA_MAT.ESTADO E,\n"
      "                       ZELTA_VEN.ITEM_GRUPO_ICMS IG\n"
      "                 WHERE I.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA\n"
      "                   AND I.REDUCAO_BASE_ICMS > 0\n"
      "                   AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
      "                   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
      "                   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND E.UF = C.UF\n"
      "                   AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
      "                   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "                   AND IG.DESTINO = E.CODIGO_REGIAO_UF\n"
      "                   AND IG.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
      "                   AND IG.REDUCAO > 0)) X\n"
      " GROUP BY X.ALIQUOTA ORDER BY X.ALIQUOTA";
  return s;
}

// The item's operation code as the form prints it: "5101", or "5101.5";
// whether the invoice is a sale to a public body.
void PreparaRunegat(TContexto& ctx) {
  PreparaTransportadora(ctx);
  ctx.Valores["ORGAO_PUBLICO"] = Escalar(
      ctx,
      "SELECT NVL(CP.VENDA_ORGAO_PUBLICO, 0) FROM ZELTA_VEN.CATEGORIA_PEDIDO CP,"
      " ZELTA_MAT.NOTA_SAIDA N WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"
      " AND N.SEQUENCIAL_NOTA_SAIDA = :s",
      "s", ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"));
  for (TRegistro& i : ctx.Itens) {
    double c = i.Numero("CFOP_ITEM");
    i.Define("CFOP_TEXTO", rtl::Variant(i.Nulo("CFOP_ITEM") ? std::string()
                                        : rtl::FormatFloat(std::fmod(c, 1) != 0 ? "0.0" : "0", c)));
  }
}

TDuasAreas AreasRunegat() {
  TDuasAreas d;
  d.LinhaProduto = d.LinhaProdutoSeguinte = 25;
  d.Produto = kProdutoRunegat;
  d.ColunaDescricao = 8;
  d.PrimeiraPeca = 27;
  d.PecaSeguinte = 32;
  d.PecasProduto = 7;
  d.FonteProduto = C12;
  d.LarguraEstimativa = 27;
  d.LinhaServico = 39;
  d.ColunaServico = 8;
  d.PecaServico = 27;
  d.FonteServico = C12;
  d.ColunaIrrf = 8;
  d.FonteIrrf = C12;
  d.Continua = kContinuaRunegat;
  d.ContinuaServicos = kContinuaServicosRunegat;
  d.Seguinte = kSeguinteRunegat;
  return d;
}

void CorpoRunegat(TContexto& ctx) {
  static const TDuasAreas d = AreasRunegat();
  CorpoDuasAreas(ctx, d, ServicosDaNota(ctx));
}

// The body observation, the value boxes, then from line 59 the ICMS a public
// body is spared or the reduced bases, the additional data and the ICMS-group
// observations in pieces of 70.
void FechaRunegat(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  std::string corpo = TextoEmUmaLinha(cab.Texto("OBSERVACOES_CORPO"));
  ctx.Imp(36, 2, Trecho(corpo, 1, 95), C12);
  ctx.Imp(37, 2, Trecho(corpo, 96, 95), C12);
  TTotaisServico t = Totais(ctx);
  if (t.servicos) {
    ctx.Imp(42, 70, Valor10(t.iss));
    ctx.Imp(44, 70, Valor10(t.servico));
  }
  ctx.Imp(47, 70, Valor10(t.produtos));
  int linha = 59;
  rtl::Variant seq = cab.Valor("SEQUENCIAL_NOTA_SAIDA");
  std::string orgao = ctx.Valores["ORGAO_PUBLICO"];
  if (!orgao.empty() && orgao != "0") {
    if (auto v = Linhas(ctx, IcmsOrgaoPublico(), "s", seq); !v.empty() && v[0].Numero("VALOR_ICMS") > 0)
      ctx.Imp(linha++, 2,
              "Valor do ICMS descontado R$ " +
                  rtl::FormatFloat("#,###,##0.00", v[0].Numero("VALOR_ICMS")),
              C12);
  } else {
    for (const TRegistro& r : Linhas(ctx, BaseReduzida(), "s", seq)) {
      ctx.Imp(linha, 2, r.Texto("OBSERVACAO"), C17);
      ctx.Imp(linha++, 29, Valor10(r.Numero("BASE_CALCULO")), C17);
    }
  }
  auto coloca = [&](const std::string& texto) {
    for (const std::string& p : Pecas(TextoEmUmaLinha(texto), 70, 4))
      if (!p.empty()) ctx.Imp(linha++, 2, p, C17);
  };
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS")) coloca(cab.Texto("OBSERVACOES_ADICIONAIS"));
  if (ctx.Observacoes)
    for (const std::string& o : *ctx.Observacoes) coloca(o);
}

TLayout MontaRunegat() {
  TLayout l;
  l.Nome = "Runegat (nota avulsa)";
  l.Linhas = 72;
  l.Colunas = 83;
  l.Lpp = print::Seis;
  l.Pitch = print::S10cpp;
  l.ForcaPreview = true;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.ConsultaItensAvulsa = ProdutosDuasAreas().c_str();
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalhoRunegat;
  l.Rodape = kRodapeRunegat;
  l.Titulos.GradeLinha = 21;
  l.Titulos.GradeColunas = kTitulosRunegat;
  l.Titulos.LarguraValor = 10;
  l.Titulos.AjusteValor = TAjuste::PreencheEsquerda;
  l.Prepara = PreparaRunegat;
  l.Corpo = CorpoRunegat;
  l.Fecha = FechaRunegat;
  return l;
}

// ------------------------------------------------------------------- Tormax

constexpr TCampo kCabecalhoTormax[] = {
    Lit(4, 110, "XX"),
    Val(4, 155, "NUMERO"),
    Cab(11, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(11, 62, "CFOP"),
    Cab(15, 2, "NOME_CLIENTE"),
    Val(15, 110, "DOCUMENTO_E"),
    Cab(15, 151, "DATA_EMISSAO"),
    Cab(17, 2, "ENDERECO_CLIENTE"),
    Cab(17, 90, "BAIRRO_CLIENTE"),
    Cab(17, 130, "CEP_CLIENTE"),
    Cab(17, 151, "DATA_SAIDA"),
    Cab(20, 2, "CIDADE_CLIENTE"),
    Cab(20, 75, "FONE_CLIENTE"),
    Cab(20, 103, "UF_CLIENTE"),
    Val(20, 115, "INSCRICAO_E"),
};
constexpr TCampo kSeguinteTormax[] = {Val(20, 152, "HORA")};

constexpr TColunasTitulo kTitulosTormax[] = {{52, 90}, {120, 149}};

constexpr TCampo kProdutoTormax[] = {
    Item(1, "CODIGO_PRODUTO").D(5).SeItem(TCondicao::NaoNulo, "CODIGO_PRODUTO"),
    Item(69, "PESO").M("##,###.000").D(12),
    Item(87, "CODIGO_CLASSIFICACAO").C(4),
    Item(93, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(100, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(103, "QUANTIDADE").M("00#.###").D(7),
    Item(122, "VALOR_UNITARIO").M(kMoeda).D(9),
    Item(145, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(160, "ICMS").M("#0"),
};

constexpr TCampo kContinuaTormax[] = {
    Lit(60, 3, kDez),    Lit(60, 40, kDez),   Lit(60, 77, kDez),   Lit(60, 115, kDez),
    Lit(60, 145, kDez),  Lit(63, 3, kDez),    Lit(63, 40, kDez),   Lit(63, 77, kDez),
    Lit(63, 115, kDez),  Lit(63, 145, kDez),  Lit(67, 105, kDez),  Lit(67, 135, kDez),
    Lit(69, 135, kDez),  Lit(72, 30, kDez),   Lit(72, 45, kDez),   Lit(72, 75, kDez),
    Lit(72, 105, kDez),  Lit(72, 150, kDez),  Lit(67, 3, kVinte),  Lit(69, 3, kVinte),
    Lit(69, 75, kVinte), Lit(67, 89, "**"),   Lit(67, 124, "**"),  Lit(69, 124, "**"),
    Lit(72, 3, "**"),    Val(90, 80, "NOME_FANTAZIA"), Cab(90, 132, "PLACA_VEICULO"),
    Val(69, 71, "NUMERO"),
};

constexpr TCampo kRodapeTormax[] = {
    Cab(60, 3, "BASE_ICMS").M(kMoeda).D(10),
    Cab(60, 40, "IMPOSTO_ICMS").M(kMoeda).D(10),
    Cab(63, 3, "FRETE").M(kMoeda).D(10),
    Cab(63, 60, "DESPESAS_ACESSORIAS").M(kMoeda).D(10),
    Cab(63, 110, "VALOR_TOTAL_IPI").M(kMoeda).D(10),
    Cab(63, 145, "VALOR_TOTAL").M(kMoeda).D(10),
    Cab(67, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(67, 89, "TIPO_FRETE"),
    Cab(67, 105, "PLACA_VEICULO"),
    Val(67, 135, "CNPJ_TRANSPORTADORA"),
    Cab(69, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(69, 75, "CIDADE_TRANSPORTADORA"),
    Cab(69, 124, "UF_TRANSPORTADORA"),
    Cab(69, 135, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(72, 6, "QUANTIDADE_VOLUMES"),
    Cab(72, 30, "ESPECIE_VOLUMES"),
    Cab(72, 50, "MARCA"),
    Cab(72, 90, "PESO_BRUTO").M("###.00").D(10),
    Cab(72, 150, "PESO_LIQUIDO").M("###.00").D(10),
    Val(90, 80, "NOME_FANTAZIA"),
    Cab(90, 132, "PLACA_VEICULO"),
    Val(90, 151, "NUMERO"),
};

void PreparaTormax(TContexto& ctx) {
  PreparaTransportadora(ctx);
  ctx.Valores["NOME_FANTAZIA"] =
      Escalar(ctx, "SELECT NOME_FANTAZIA FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :c", "c",
              ctx.Cabecalho.Valor("CODIGO_CLIENTE"));
}

TDuasAreas AreasTormax() {
  TDuasAreas d;
  d.LinhaProduto = d.LinhaProdutoSeguinte = 31;
  d.Produto = kProdutoTormax;
  d.ColunaDescricao = 11;
  d.PrimeiraPeca = 27;
  d.PecaSeguinte = 32;
  d.PecasProduto = 7;
  d.LarguraEstimativa = 27;
  d.LinhaServico = 45;
  d.ColunaServico = 8;
  d.PecaServico = 27;
  d.FonteServico = C12;
  d.ColunaIrrf = 8;
  d.FonteIrrf = C12;
  d.Continua = kContinuaTormax;
  d.Seguinte = kSeguinteTormax;
  return d;
}

// The items, each ICMS-group observation taking a blank line among them, then
// from the line they reach the body observation in lines of 150 and each
// ICMS-group observation in lines of 145.
void CorpoTormax(TContexto& ctx) {
  static const TDuasAreas d = AreasTormax();
  TFimDuasAreas fim = CorpoDuasAreas(ctx, d, ServicosDaNota(ctx));
  int linha = fim.LinhaProduto;
  auto coloca = [&](const std::string& texto, int largura) {
    for (const std::string& p : Pecas(TextoEmUmaLinha(texto), largura, 0))
      if (!rtl::Trim(p).empty()) ctx.Imp(linha++, 1, p);
  };
  coloca(ctx.Cabecalho.Texto("OBSERVACOES_CORPO"), 150);
  if (ctx.Observacoes)
    for (const std::string& o : *ctx.Observacoes) coloca(o, 145);
}

// The products total and the additional data on lines 82 and 83.
void FechaTormax(TContexto& ctx) {
  ctx.Imp(60, 145, Valor10(Totais(ctx).produtos));
  if (ctx.Cabecalho.Nulo("OBSERVACOES_ADICIONAIS")) return;
  std::string a = TextoEmUmaLinha(ctx.Cabecalho.Texto("OBSERVACOES_ADICIONAIS"));
  ctx.Imp(82, 26, Trecho(a, 1, 60));
  ctx.Imp(83, 26, Trecho(a, 61, 60));
}

TLayout MontaTormax() {
  TLayout l;
  l.Nome = "Tormax (nota avulsa)";
  l.Linhas = 96;
  l.Colunas = 175;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.ForcaPreview = true;
  l.Portao = TPortao::DialogoImpressao;
  l.DialogoESetup = true;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.ConsultaItensAvulsa = ProdutosEObservacoesDuasAreas().c_str();
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalhoTormax;
  l.Rodape = kRodapeTormax;
  l.Titulos.GradeLinha = 25;
  l.Titulos.GradeColunas = kTitulosTormax;
  l.Titulos.LarguraValor = 10;
  l.Titulos.AjusteValor = TAjuste::PreencheEsquerda;
  l.Prepara = PreparaTormax;
  l.Corpo = CorpoTormax;
  l.Fecha = FechaTormax;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaRunegat() {
  static const TLayout l = MontaRunegat();
  return l;
}

const TLayout& LayoutAvulsaTormax() {
  static const TLayout l = MontaTormax();
  return l;
}

}  // namespace impressao

// The preview's print button stays active: printing from it is a printing run.
void ImprimeNotaAvulsaRunegat(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  if (rd) rd->OpcoesPreview.BotaoImprimir = print::Ativo;
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaRunegat());
}

void ImprimeNotaAvulsaTormax(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  if (rd) rd->OpcoesPreview.BotaoImprimir = print::Ativo;
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaTormax());
}
