// The Ostrel standalone-invoice form: 88 lines of 166 columns at 8 lines per
// inch and 12 characters per inch, through the print dialog and the preview;
// products from line 26 and services from line 42, each with the invoice's
// discounts, carried over after twelve product lines.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/NotaAvulsa.h"
#include "printouts/avulsa/DuasAreas.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kUnitario = "###,##0.0000";

constexpr TCampo kCabecalho[] = {
    Val(3, 86, "NUMERO"),
    Lit(4, 63, "XX"),
    Cab(11, 33, "CODIGO_NATUREZA_OPERACAO"),
    Cab(14, 2, "NOME_CLIENTE"),
    Val(14, 63, "DOCUMENTO"),
    Cab(14, 86, "DATA_EMISSAO"),
    Cab(16, 2, "ENDERECO_CLIENTE"),
    Cab(16, 49, "BAIRRO_CLIENTE"),
    Cab(16, 73, "CEP_CLIENTE"),
    Cab(16, 86, "DATA_SAIDA"),
    Cab(18, 2, "CIDADE_CLIENTE"),
    Cab(18, 45, "FONE_CLIENTE"),
    Cab(18, 59, "UF_CLIENTE"),
    Val(18, 63, "INSCRICAO_FORMATADA"),
};
// The operation: 30 characters on the first sheet, 25 on a further one.
constexpr TCampo kPrimeira[] = {Val(11, 1, "OPERACAO").C(30)};
constexpr TCampo kSeguinte[] = {Val(11, 1, "OPERACAO").C(25)};

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").D(6).SeItem(TCondicao::NaoNulo, "CODIGO_PRODUTO"),
    Item(57, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(62, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(65, "QUANTIDADE").M("00#.###").D(7),
    Item(74, "VALOR_UNITARIO").M(kUnitario).D(10),
    Item(84, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(95, "ICMS").M("#0").D(2),
};
constexpr TCampo kDescontoProduto[] = {
    Item(8, "DESCRICAO"),
    Item(74, "VALOR_UNITARIO").M("##0.00%").D(10),
    Item(84, "VALOR_TOTAL").M(kMoeda).D(10),
};
constexpr TCampo kServico[] = {
    Item(50, "QUANTIDADE").M("00#.###").D(7),
    Item(65, "VALOR_UNITARIO").M(kUnitario).D(10),
    Item(74, "VALOR_TOTAL").M(kMoeda).D(10),
};
constexpr TCampo kDescontoServico[] = {
    Item(8, "DESCRICAO").C(36),
    Item(65, "VALOR_UNITARIO").M("##0.00%").D(10),
    Item(74, "VALOR_TOTAL").M(kMoeda).D(10),
};

constexpr const char* kSeis = "******";
constexpr TCampo kContinuaServicos[] = {Lit(53, 86, kSeis), Lit(48, 86, kSeis)};
constexpr TCampo kContinua[] = {
    Lit(58, 8, kSeis),  Lit(58, 24, kSeis), Lit(58, 50, kSeis), Lit(58, 70, kSeis),
    Lit(58, 82, kSeis), Lit(60, 8, kSeis),  Lit(60, 24, kSeis), Lit(60, 50, kSeis),
    Lit(60, 70, kSeis), Lit(60, 82, kSeis), Lit(63, 4, "****************"),
    Lit(63, 56, "*"),   Lit(63, 60, "********"), Lit(63, 75, "********"),
    Lit(65, 4, "****************"), Lit(65, 48, "****************"), Lit(65, 70, "**"),
    Lit(65, 75, "*********"), Lit(67, 10, "***"), Lit(67, 20, "*****"),
    Lit(67, 72, "*******"), Lit(67, 85, "*******"),
    Val(84, 87, "NUMERO_TEXTO"),
};

constexpr TCampo kRodape[] = {
    Cab(58, 8, "BASE_ICMS").M(kMoeda),
    Cab(58, 24, "IMPOSTO_ICMS").M(kMoeda),
    Lit(58, 50, "0,00"),
    Lit(58, 70, "0,00"),
    Cab(60, 8, "FRETE").M(kMoeda),
    Lit(60, 24, "0,00"),
    Cab(60, 50, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(60, 70, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(60, 82, "VALOR_TOTAL").M(kMoeda),
    Cab(63, 4, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(63, 56, "TIPO_FRETE"),
    Cab(63, 60, "PLACA_VEICULO"),
    Cab(63, 75, "CGC_TRANSPORTADORA"),
    Cab(65, 4, "ENDERECO_TRANSPORTADORA"),
    Cab(65, 48, "CIDADE_TRANSPORTADORA"),
    Cab(65, 70, "UF_TRANSPORTADORA"),
    Cab(65, 75, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(67, 10, "QUANTIDADE_VOLUMES"),
    Cab(67, 20, "ESPECIE_VOLUMES"),
    Cab(67, 72, "PESO_BRUTO").M("###.000"),
    Cab(67, 85, "PESO_LIQUIDO").M("###.000"),
    Val(84, 87, "NUMERO"),
};

const std::string& Descontos() {
  static const std::string s =
      "SELECT DISTINCT 'D' TIPO,\n"
      "       DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL',\n"
      "              'CO', 'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **', '') DESCRICAO,\n"
      "       D.PERCENTUAL VALOR_UNITARIO, D.VALOR VALOR_TOTAL\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO D\n"
      " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
      " ORDER BY 2";
  return s;
}

const std::string& Condicao() {
  static const std::string s =
      "SELECT CP.DESCRICAO FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_VEN.CONDICAO_PAGAMENTO CP\n"
      " WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO = N.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "   AND N.SEQUENCIAL_NOTA_SAIDA = :s";
  return s;
}

// Every ICMS-group observation of the invoice's order category
// (:sequencial_nota), whatever the product, state or tax situation.
const std::string& ObservacoesCategoria() {
  static const std::string s =
      "SELECT DISTINCT IG.OBSERVACAO OBSERVACAO\n"
      "  FROM ZELTA_VEN.ITEM_GRUPO_ICMS IG, ZELTA_MAT.NOTA_SAIDA N\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
      "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "   AND RTRIM(IG.OBSERVACAO) IS NOT NULL\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.ITEM_NOTA_SERVICO I\n"
      "                WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
      " ORDER BY 1";
  return s;
}

// The texts of the invoice's operations and tax kinds (:s).
const std::string& ObservacoesImposto() {
  static const std::string s =
      "SELECT DISTINCT O.SEQUENCIAL_NATUREZA_OPERACAO, O.OBSERVACAO\n"
      "  FROM ZELTA_MAT.OBSERVACAO_IMPOSTO O, ZELTA_FIS.TRIBUTACAO_SAIDA T\n"
      " WHERE T.SEQUENCIAL_NOTA_SAIDA = :s\n"
      "   AND O.SEQUENCIAL_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO\n"
      "   AND O.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
      " ORDER BY 1, 2";
  return s;
}

// A text on one line in pieces of 46 (the fifth of 25) at column 7, a line each.
void ImprimeObservacao(TContexto& ctx, const std::string& texto, int& linha) {
  const int cortes[][2] = {{1, 46}, {47, 46}, {93, 46}, {139, 46}, {185, 25}};
  std::string t = TextoEmUmaLinha(texto);
  for (const auto& c : cortes) {
    std::string p = Trecho(t, c[0], c[1]);
    if (p.empty()) continue;
    ctx.Imp(linha++, 7, p);
  }
}

// The invoice observation: a text of up to 90 characters on the line after
// the given one, a longer one four lines further in pieces of 90; the line
// is left below it.
void ObservacaoCorpo(TContexto& ctx, int& linha) {
  std::string t = TextoEmUmaLinha(ctx.Cabecalho.Texto("OBSERVACOES_CORPO"));
  if (t.empty()) return;
  linha += rtl::Length(t) > 90 ? 4 : 1;
  for (const std::string& p : Pecas(t, 90, 4)) ctx.Imp(linha++, 7, p);
}

// The operation text, the state registration, the payment condition and six
// titles in a grid of two lines by three; the discounts after the products
// (on an invoice with products).
void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  rtl::Variant seq = cab.Valor("SEQUENCIAL_NOTA_SAIDA");
  ctx.Valores["OPERACAO"] =
      cab.Texto("CODIGO_NATUREZA_OPERACAO") + "-" + cab.Texto("DESCRICAO_NATUREZA_OPERACAO");
  ctx.Valores["INSCRICAO_FORMATADA"] = InscricaoFormatada(ctx);
  std::vector<TRegistro> titulos =
      Linhas(ctx, consultas::avulsa::Titulos(), "SEQUENCIAL_NOTA_SAIDA", seq);
  if (!titulos.empty())
    ctx.Imp(21, 1, "Condicao.:" + Escalar(ctx, Condicao(), "s", seq));
  const int colunas[] = {28, 51, 74};
  for (size_t k = 0; k < titulos.size() && k < 6; ++k) {
    int linha = 21 + static_cast<int>(k % 2), col = colunas[k / 2];
    const rtl::Variant& v = titulos[k].Valor("DATA_VENCIMENTO");
    ctx.Imp(linha, col,
            v.Type() == rtl::VarType::Float || v.Type() == rtl::VarType::Integer
                ? rtl::DateToStr(rtl::TDateTime(v.AsFloat()))
                : titulos[k].Texto("DATA_VENCIMENTO"));
    ctx.Imp(linha, col + 8, AlinhaDireita(rtl::FormatFloat(kMoeda, titulos[k].Numero("VALOR")), 13));
  }
  // A product's description without the blanks it was keyed with in front.
  for (TRegistro& i : ctx.Itens)
    i.Define("DESCRICAO", rtl::Variant(rtl::TrimLeft(i.Texto("DESCRICAO"))));
  if (!ctx.Itens.empty())
    for (const TRegistro& d : Linhas(ctx, Descontos(), "SEQ_NOTA", seq)) ctx.Itens.push_back(d);
}

void Corpo(TContexto& ctx) {
  rtl::Variant seq = ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA");
  std::vector<TRegistro> servicos = Linhas(ctx, ServicosDuasAreas(), "SEQ_NOTA", seq);
  ctx.Valores["TEM_SERVICOS"].assign(1, servicos.empty() ? 'N' : 'S');
  if (!servicos.empty())
    for (const TRegistro& d : Linhas(ctx, Descontos(), "SEQ_NOTA", seq)) servicos.push_back(d);
  const bool noServico = ctx.Itens.empty() && !servicos.empty();
  TDuasAreas d;
  d.LinhaProduto = d.LinhaProdutoSeguinte = 26;
  d.LinhasProdutoFolha = 12;
  d.Produto = kProduto;
  d.ColunaDescricao = 8;
  d.PrimeiraPeca = d.PecaSeguinte = 45;
  d.PecasProduto = 5;
  d.LarguraEstimativa = 45;
  d.LinhaServico = 42;
  d.LinhasServicoFolha = 13;
  d.Servico = kServico;
  d.ColunaServico = 5;
  d.PecaServico = 45;
  d.SegundaPecaEspera = false;
  d.ColunaDeTransporteProduto = 2;
  d.Continua = kContinua;
  d.ContinuaServicos = kContinuaServicos;
  d.Seguinte = kSeguinte;
  d.DescontoProduto = kDescontoProduto;
  d.DescontoServico = kDescontoServico;
  if (noServico) d.AposServicos = ObservacaoCorpo;
  TFimDuasAreas fim = CorpoDuasAreas(ctx, d, servicos);
  if (!ctx.Itens.empty()) {
    int linha = fim.LinhaProduto;
    ObservacaoCorpo(ctx, linha);
  }
}

// The service boxes, the products total and the foot observations from
// line 70: the ICMS-group observations joined by "/", or the additional data;
// then the tax texts of the invoice's operations.
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  rtl::Variant seq = cab.Valor("SEQUENCIAL_NOTA_SAIDA");
  auto valor = [&](const std::string& sql, const char* coluna) {
    std::vector<TRegistro> v = Linhas(ctx, sql, "Sequencial", seq);
    return v.empty() ? 0.0 : v[0].Numero(coluna);
  };
  if (ctx.Valores["TEM_SERVICOS"] == "S") {
    ctx.Imp(53, 84, AlinhaDireita(rtl::FormatFloat(kMoeda, valor(TotalServicosAvulsa(),
                                                                   "VALOR_TOTAL_SERVICO")), 10));
    ctx.Imp(48, 84, AlinhaDireita(rtl::FormatFloat(kMoeda, valor(IssAvulsa(), "VALOR_ISS")), 10));
  }
  ctx.Imp(58, 82, rtl::FormatFloat(kMoeda, valor(TotalProdutosAvulsa(), "VALOR_TOTAL_PRODUTO")));
  std::string pe;
  if (ctx.Observacoes)
    for (const std::string& o : *ctx.Observacoes)
      pe += (pe.empty() ? "" : "/") + TextoEmUmaLinha(o);
  if (pe.empty() && !cab.Nulo("OBSERVACOES_ADICIONAIS"))
    pe = TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS"));
  int linha = 70;
  if (!pe.empty() && rtl::Length(pe) <= 48) {
    ctx.Imp(linha++, 7, pe);
  } else if (!pe.empty()) {
    const int cortes[][2] = {{1, 45}, {46, 45}, {91, 45}, {136, 42}};
    for (const auto& c : cortes) {
      std::string p = Trecho(pe, c[0], c[1]);
      if (p.empty()) break;
      ctx.Imp(linha++, 7, p, print::comp12);
    }
  }
  for (const TRegistro& r : Linhas(ctx, ObservacoesImposto(), "s", seq))
    ImprimeObservacao(ctx, r.Texto("OBSERVACAO"), linha);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Ostrel (nota avulsa)";
  l.Linhas = 88;
  l.Colunas = 166;
  l.Lpp = print::Oito;
  l.Pitch = print::S12cpp;
  l.DefineSpooler = false;
  l.ForcaPreview = true;
  l.Portao = TPortao::DialogoImpressao;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.ConsultaItensAvulsa = ProdutosDuasAreas().c_str();
  l.ConsultaObservacoesAvulsa = ObservacoesCategoria().c_str();
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Primeira = kPrimeira;
  l.Rodape = kRodape;
  l.Prepara = Prepara;
  l.Corpo = Corpo;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaOstrel() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

// The printer's Tag is left at 0 when the run ends.
void ImprimeNotaAvulsaOstrel(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  try {
    impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaOstrel());
  } catch (...) {
    if (rd) rd->Tag = 0;
    throw;
  }
  if (rd) rd->Tag = 0;
}
