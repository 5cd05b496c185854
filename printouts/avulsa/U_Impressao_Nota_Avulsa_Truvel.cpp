// The Truvel standalone-invoice form: 100 lines of 165 columns at 8 lines per
// inch and 20 characters per inch, through the print dialog and the preview;
// products from line 30 and services from line 52, carried over together.
// The Delvast, Olvik and Pelmor forms send company 3 here.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/Corvane.h"
#include "printouts/NotaAvulsa.h"
#include "printouts/avulsa/DuasAreas.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kDez = "**********";
constexpr const char* kVinte = "********************";

constexpr TCampo kCabecalho[] = {
    Val(5, 100, "NUMERO").F(print::expandido),
    Lit(7, 102, "XX"),
    Cab(12, 12, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(12, 58, "CFOP"),
    Cab(15, 12, "NOME_CLIENTE"),
    Val(15, 110, "DOCUMENTO_E"),
    Cab(15, 144, "DATA_EMISSAO"),
    Cab(17, 12, "ENDERECO_CLIENTE"),
    Cab(17, 86, "BAIRRO_CLIENTE"),
    Cab(17, 120, "CEP_CLIENTE"),
    Cab(17, 144, "DATA_SAIDA"),
    Cab(19, 12, "CIDADE_CLIENTE"),
    Cab(19, 80, "FONE_CLIENTE"),
    Cab(19, 97, "UF_CLIENTE"),
    Val(19, 104, "INSCRICAO_E"),
};

constexpr TCampo kSeguinte[] = {Val(19, 114, "HORA")};

constexpr TSlotTitulo kTitulos[] = {
    {26, 59, 59, 59}, {26, 85, 85, 85}, {26, 113, 113, 113}, {26, 139, 139, 139}};

constexpr TCampo kProduto[] = {
    Item(7, "CODIGO_PRODUTO").D(7).SeItem(TCondicao::NaoNulo, "CODIGO_PRODUTO"),
    Item(64, "QUANTIDADE").M("00#.###").D(7),
    Item(73, "CODIGO_CLASSIFICACAO").C(4),
    Item(78, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(84, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(91, "PESO").M("#####.00").D(6),
    Item(104, "VALOR_UNITARIO").M(kMoeda).D(9),
    Item(125, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(139, "ICMS").M("#0"),
    Item(144, "IPI").M("#0.0"),
};

constexpr TCampo kServico[] = {
    Item(8, "QUANTIDADE").M("00#.###").D(7),
    Item(108, "VALOR_UNITARIO").M(kMoeda).D(9),
    Item(125, "VALOR_TOTAL").M(kMoeda).D(10),
};

// A sheet carried over: its boxes masked and the number once more.
constexpr TCampo kContinuaServicos[] = {Lit(42, 70, "******"), Lit(44, 70, "******")};
constexpr TCampo kContinua[] = {
    Lit(47, 2, kDez),   Lit(47, 20, kDez),  Lit(47, 36, kDez),  Lit(47, 50, kDez),
    Lit(47, 67, kDez),  Lit(49, 2, kDez),   Lit(49, 20, kDez),  Lit(49, 36, kDez),
    Lit(49, 50, kDez),  Lit(49, 67, kDez),  Lit(52, 2, kVinte), Lit(52, 53, kDez),
    Lit(52, 63, "**"),  Lit(52, 67, kDez),  Lit(54, 2, kVinte), Lit(54, 44, kVinte),
    Lit(54, 63, "**"),  Lit(54, 67, kDez),  Lit(56, 2, "**"),   Lit(56, 15, kDez),
    Lit(56, 33, kDez),  Lit(56, 44, kDez),  Lit(56, 57, kDez),  Lit(56, 71, kDez),
    Val(69, 71, "NUMERO").F(print::expandido),
};

constexpr TCampo kRodape[] = {
    Cab(66, 23, "BASE_ICMS").M(kMoeda),
    Cab(66, 52, "IMPOSTO_ICMS").M(kMoeda),
    Lit(66, 83, "0,00"),
    Lit(66, 111, "0,00"),
    Cab(66, 141, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(68, 23, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(68, 23, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
    Lit(68, 52, "0,00"),
    Cab(68, 83, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(68, 111, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(68, 141, "VALOR_TOTAL").M(kMoeda),
    Cab(71, 12, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(71, 93, "TIPO_FRETE"),
    Cab(71, 98, "PLACA_VEICULO"),
    Cab(71, 130, "CGC_TRANSPORTADORA"),
    Cab(73, 12, "ENDERECO_TRANSPORTADORA"),
    Cab(73, 87, "CIDADE_TRANSPORTADORA"),
    Cab(73, 114, "UF_TRANSPORTADORA"),
    Cab(73, 133, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(75, 15, "QUANTIDADE_VOLUMES"),
    Cab(75, 30, "ESPECIE_VOLUMES"),
    Cab(75, 116, "PESO_BRUTO").M("###.000"),
    Cab(75, 141, "PESO_LIQUIDO").M("###.000"),
};

TDuasAreas Areas() {
  TDuasAreas d;
  d.LinhaProduto = 30;
  d.LinhaProdutoSeguinte = 26;
  d.Produto = kProduto;
  d.ColunaDescricao = 16;
  d.PrimeiraPeca = d.PecaSeguinte = 45;
  d.PecasProduto = 4;
  d.LarguraEstimativa = 45;
  d.LinhaServico = 52;
  d.Servico = kServico;
  d.ColunaServico = 20;
  d.PecaServico = 80;
  d.ColunaIrrf = 8;
  d.FonteIrrf = print::comp12;
  d.IrrfComAliquota = true;
  d.Continua = kContinua;
  d.ContinuaServicos = kContinuaServicos;
  d.Seguinte = kSeguinte;
  return d;
}

// The item areas, then the observations below the products: the body
// observation in two pieces of 133 and each ICMS-group observation in three,
// twenty lines at most.
void Corpo(TContexto& ctx) {
  static const TDuasAreas d = Areas();
  std::vector<TRegistro> servicos =
      Linhas(ctx, ServicosDuasAreas(), "SEQ_NOTA", ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"));
  ctx.Valores["TEM_SERVICOS"].assign(1, servicos.empty() ? 'N' : 'S');
  TFimDuasAreas fim = CorpoDuasAreas(ctx, d, servicos);
  int linha = fim.LinhaProduto + 1;
  int usadas = 0;
  auto coloca = [&](const std::string& texto, int pecas) {
    for (const std::string& p : Pecas(TextoEmUmaLinha(texto), 133, pecas)) {
      if (p.empty()) continue;
      if (++usadas > 20) throw ERecusa("A nota possui mais itens que o permitido!");
      ctx.Imp(linha++, 16, p);
    }
  };
  if (!ctx.Cabecalho.Nulo("OBSERVACOES_CORPO")) coloca(ctx.Cabecalho.Texto("OBSERVACOES_CORPO"), 2);
  if (ctx.Observacoes)
    for (const std::string& o : *ctx.Observacoes) coloca(o, 3);
}

// The service boxes, the additional data in pieces of 70 from line 78, the
// taxation summary under its heading and the classifications.
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  rtl::Variant seq = cab.Valor("SEQUENCIAL_NOTA_SAIDA");
  if (ctx.Valores["TEM_SERVICOS"] == "S") {
    std::vector<TRegistro> t = Linhas(ctx, TotalServicosAvulsa(), "Sequencial", seq);
    double iss = 0;
    if (std::vector<TRegistro> v = Linhas(ctx, IssAvulsa(), "Sequencial", seq); !v.empty())
      iss = v[0].Numero("VALOR_ISS");
    if (!t.empty()) {
      ctx.Imp(56, 144, AlinhaDireita(rtl::FormatFloat("#0.0", t[0].Numero("ALIQUOTA_ISS")), 10));
      ctx.Imp(62, 144,
              AlinhaDireita(rtl::FormatFloat(kMoeda, t[0].Numero("VALOR_TOTAL_SERVICO")), 10));
    }
    ctx.Imp(59, 144, AlinhaDireita(rtl::FormatFloat(kMoeda, iss), 10));
  }
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS")) {
    auto pecas = Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 70, 6);
    for (size_t k = 0; k < pecas.size(); ++k) ctx.Imp(78 + static_cast<int>(k), 12, pecas[k]);
  }
  // The heading once, on the line above the rows.
  if (ResumoIcms(ctx, 78, {93, 97, 111, 22, 129, 146}) > 78)
    ctx.Imp(78, 92, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
  corvane::ClassificacoesAvulsa(ctx, 85, 91, 4, 8);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Truvel (nota avulsa)";
  l.Linhas = 100;
  l.Colunas = 165;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.DefineSpooler = false;
  l.ForcaPreview = true;
  l.Portao = TPortao::DialogoImpressao;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.ConsultaItensAvulsa = ProdutosDuasAreas().c_str();
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Titulos.Slots = kTitulos;
  l.Titulos.LinhaVencimento = 28;
  l.Titulos.LinhaValor = 29;
  l.Titulos.LarguraTexto = 20;
  l.Titulos.LarguraValor = 20;
  l.Titulos.AjusteValor = TAjuste::PreencheEsquerda;
  l.Corpo = Corpo;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout* PlantasTruvel(long long empresa) {
  return empresa == 3 ? &LayoutAvulsaTruvel() : nullptr;
}

const TLayout& LayoutAvulsaTruvel() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaTruvel(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaTruvel());
}
