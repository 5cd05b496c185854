// The Quistal standalone-invoice form (66 lines of 166 columns at 12
// characters per inch, after the printer's own set-up dialog): thirteen
// counted item lines a sheet from line 22, the product's observation under its
// item, four titles two by two, the form number only on sheets that continue,
// and the packaging declaration for goods under batch-and-validity control.
// Its export hands a selection of company 3 to Morlune's form and one of
// company 7 to Vandrik's.
#include <cmath>

#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/NotaAvulsa.h"
#include "printouts/Quistal.h"

namespace impressao::quistal {

// ------------------------------------------------------- shared by the three

void Coloca(TContexto& ctx, std::span<const TCampo> campos, int desloca, const TRegistro* item,
            int linha) {
  std::vector<TCampo> v(campos.begin(), campos.end());
  for (TCampo& c : v)
    if (c.Linha != 0) c.Linha -= desloca;
  ColocaCampos(ctx, item, v, linha - desloca);
}

void TFolhas::Quebra(TContexto& ctx) {
  bool cheia = NaFolha >= Linhas - Reserva && Estimativa > Linhas;
  if (cheia || (Cheia && Cheia())) {
    Transporta = true;
    ctx.Imp(Linha - Desloca, 28,
            "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", Levado));
    Coloca(ctx, Continua, Desloca);
    Coloca(ctx, ContinuaMais, Desloca);
    ctx.Rd->Novapagina();
    if (NovaFolha) NovaFolha();
    Coloca(ctx, Seguinte, Desloca);
    Linha = LinhaInicial;
    NaFolha = 0;
  }
  if (Transporta && Levado > 0) {
    ctx.Imp(Linha - Desloca, ColunaDeTransporte,
            "DE TRANSPORTE ..... " + rtl::FormatFloat("###,###,##0.00", Levado));
    Reserva = 1;
    Transporta = false;
    ++Linha;
    if (AposTransporte) AposTransporte();
  }
}

double Estimativa(const std::vector<TRegistro>& itens, bool* lote) {
  double n = 0;
  for (const TRegistro& item : itens) {
    const std::string obs = item.Texto("OBSERVACAO");
    // The observation's lines count like the item's: counted as part of its
    // line, ten observed items would run over the body observation and totals.
    n += obs.empty() ? 1 : rtl::Length(obs) > 55 ? 3 : 2;
    if (lote && !obs.empty() && item.Texto("UTILIZA_LOTE_VALIDADE") == "S") *lote = true;
  }
  return n;
}

void ObservacaoProduto(TContexto& ctx, TFolhas& f, const TRegistro& item, int coluna) {
  const std::string obs = RemoveAcentos(item.Texto("OBSERVACAO"));
  ++f.Linha;
  if (obs.empty()) return;
  for (const std::string& peca : {Trecho(obs, 1, 55), Trecho(obs, 56, 100)}) {
    if (peca.empty()) break;
    ++f.NaFolha;
    f.Quebra(ctx);
    ctx.Imp(f.Linha - f.Desloca, coluna, peca, print::comp17);
    ++f.Linha;
  }
}

void Titulos(TContexto& ctx, int desloca) {
  struct TSlot {
    int Linha, Numero, Vencimento, Valor;
  };
  static constexpr TSlot kSlots[] = {
      {17, 2, 17, 31}, {18, 2, 17, 31}, {17, 50, 65, 78}, {18, 50, 65, 78}};
  const bool renumera = ctx.Valor("NUMERO_NOVO") == "S";
  size_t k = 0;
  for (const TRegistro& t : Linhas(ctx, consultas::avulsa::Titulos(), "SEQUENCIAL_NOTA_SAIDA",
                                   ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
    if (k == std::size(kSlots)) break;
    const TSlot& s = kSlots[k++];
    const int linha = s.Linha - desloca;
    std::string numero = t.Texto("NUMERO_TITULO");
    if (renumera) numero = TituloRenumerado(ctx.Numero, numero);
    ctx.Imp(linha, s.Numero, numero);
    ctx.Imp(linha, s.Vencimento, t.Texto("DATA_VENCIMENTO"));
    ctx.Imp(linha, s.Valor, AlinhaDireita(rtl::FormatFloat("###,###,##0.00", t.Numero("VALOR")), 15));
  }
}

void Grava(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  rtl::Variant chave = cab.Valor("SEQUENCIAL_NOTA_SAIDA");
  if (Escalar(ctx, "SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
              "S", chave) == "I")
    throw ImpressaEmOutraEstacao(cab);
  data::TQuery q(ctx.Db);
  if (ctx.Valor("NUMERO_NOVO") != "S") {
    q.SetSQLText(consultas::avulsa::MarcaSituacao(false));
    q.ParamByName("sequencial_nota_saida")->SetValue(chave);
    q.ExecSQL();
    return;
  }
  q.SetSQLText(consultas::avulsa::MarcaLurvane());
  q.ParamByName("nota")->SetValue(rtl::Variant(std::llround(ctx.Numero)));
  q.ParamByName("empresa")->SetValue(cab.Valor("CODIGO_EMPRESA"));
  q.ParamByName("sequencial_nota_saida")->SetValue(chave);
  // The printed state is written back; an empty one leaves the stored state.
  const std::string uf = rtl::Trim(cab.Texto("UF_CLIENTE"));
  q.ParamByName("UF")->SetValue(uf.empty() ? rtl::Variant() : rtl::Variant(uf));
  q.ExecSQL();
}

void SemAcentos(TRegistro& cab) {
  for (const char* c : {"NOME_CLIENTE", "ENDERECO_CLIENTE", "BAIRRO_CLIENTE", "CIDADE_CLIENTE",
                        "RAZAO_SOCIAL_TRANSPORTADORA", "ENDERECO_TRANSPORTADORA",
                        "CIDADE_TRANSPORTADORA"})
    if (!cab.Nulo(c)) cab.Define(c, rtl::Variant(RemoveAcentos(cab.Texto(c))));
}

TLayout LayoutBase(const char* nome) {
  TLayout l;
  l.Nome = nome;
  l.Linhas = 66;
  l.Colunas = 166;
  l.Pitch = print::S12cpp;
  l.DefineSpooler = false;
  // The printer's set-up dialog is the run's only gate: a cancel ends it with
  // nothing printed or written.
  l.Portao = TPortao::SetupObrigatorio;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Numeracao = TNumeracao::TravaSemZeros;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.GravaAvulsa = Grava;
  l.Controle = TLayout::TControle::NaoLido;
  return l;
}

const TLayout* Plantas(long long empresa) {
  if (empresa == 3) return &LayoutMorlune();
  if (empresa == 7) return &LayoutVandrik();
  return nullptr;
}

// ------------------------------------------------------------ Quistal's form

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kPrimeira[] = {
    Lit(2, 63, "XX"),
    Cab(7, 1, "DESCRICAO_NATUREZA_OPERACAO").C(25),
    Cab(7, 33, "CODIGO_NATUREZA_OPERACAO"),
    QUISTAL_LINHAS_CLIENTE(86),
    Val(14, 63, "INSCRICAO"),
};

constexpr TCampo kSeguinte[] = {
    Lit(2, 63, "XX"),
    Val(2, 86, "NUMERO"),
    Val(7, 1, "NATUREZA_CODIGO").C(25),
    Cab(7, 33, "CODIGO_NATUREZA_OPERACAO"),
    QUISTAL_LINHAS_CLIENTE(86),
};

// The two amounts at column 82: the products' and the invoice's.
constexpr TCampo kRodape[] = {
    Cab(42, 82, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(44, 82, "VALOR_TOTAL").M(kMoeda),
};

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["INSCRICAO"] = InscricaoFormatada(ctx);
  ctx.Valores["NATUREZA_CODIGO"] =
      cab.Texto("CODIGO_NATUREZA_OPERACAO") + "-" + cab.Texto("DESCRICAO_NATUREZA_OPERACAO");
}

// Pieces of largura (at most pecas) from a line, one line each.
int Pedacos(TContexto& ctx, int linha, int coluna, const std::string& texto, int largura,
            int pecas, TFonte fonte) {
  for (const std::string& p : Pecas(texto, largura, pecas)) ctx.Imp(linha++, coluna, p, fonte);
  return linha;
}

// The packaging declaration of goods under batch-and-validity control, with
// the firm's return address and scheduling telephone (settings), in pieces
// of sixty, each further piece a blank in.
void Declaracao(TContexto& ctx, int linha) {
  const std::string telefone = TextoInstalacao("QUISTAL_TELEFONE_DEVOLUCAO");
  const std::string endereco = TextoInstalacao("QUISTAL_ENDERECO_DEVOLUCAO");
  const int largura = std::max(0, 104 - rtl::Length(telefone));
  const std::string texto =
      std::string("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e "
                  "acondicionado(s) para suportar ") +
      "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor." +
      "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:" +
      PreencheDireita(endereco, largura) + telefone;
  const int inicios[] = {1, 61, 121, 181, 241, 301, 361};
  for (int k = 0; k < 7; ++k) {
    std::string peca = Trecho(texto, inicios[k], k == 6 ? 40 : 60);
    ctx.Imp(linha + k, 2, (k == 0 ? "" : " ") + peca, print::comp17);
  }
}

void Corpo(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  Coloca(ctx, kPrimeira, 0);
  Titulos(ctx, 0);
  bool lote = false;
  TFolhas f;
  f.Linhas = 13;
  f.LinhaInicial = 22;
  f.ColunaDeTransporte = 1;
  f.Continua = kContinuaQuistal;
  f.Seguinte = kSeguinte;
  f.Estimativa = Estimativa(ctx.Itens, &lote);
  f.Linha = 22;
  for (const TRegistro& item : ctx.Itens) {
    f.Levado += item.Numero("VALOR_TOTAL");
    ++f.NaFolha;
    Coloca(ctx, kProdutoQuistal, 0, &item, f.Linha);
    auto pecas = Pecas(TextoEmUmaLinha(RemoveAcentos(item.Texto("DESCRICAO"))), 36, 5);
    ctx.Imp(f.Linha, 7, pecas.empty() ? std::string() : pecas[0]);
    for (size_t k = 1; k < pecas.size(); ++k) {
      ++f.Linha;
      ++f.NaFolha;
      f.Estimativa += 1;
      f.Quebra(ctx);
      ctx.Imp(f.Linha, 7, pecas[k]);
    }
    ObservacaoProduto(ctx, f, item, 7);
    f.Quebra(ctx);
  }
  const std::string corpo = TextoEmUmaLinha(cab.Texto("OBSERVACOES_CORPO"));
  Pedacos(ctx, 36, 7, corpo, 90, 4, 0);
  Coloca(ctx, kCaixasQuistal, 0);
  Coloca(ctx, kRodape, 0);
  if (lote) {
    Declaracao(ctx, 54);
  } else if (!cab.Nulo("OBSERVACOES_ADICIONAIS")) {
    const std::string adicionais = TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS"));
    if (rtl::Length(adicionais) <= 42)
      ctx.Imp(54, 1, adicionais);
    else
      Pedacos(ctx, 54, 1, adicionais, 42, 4, print::comp12);
  }
}

TLayout Monta() {
  TLayout l = LayoutBase("Quistal (nota avulsa)");
  l.ConsultaCabecalho = NotaQuistal().c_str();
  l.ConsultaItensAvulsa = Itens().c_str();
  // Numbered only while the form control is off.
  l.Controle = TLayout::TControle::SoZero;
  l.Plantas = Plantas;
  l.Prepara = Prepara;
  l.Corpo = Corpo;
  return l;
}

}  // namespace

const TLayout& LayoutQuistal() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao::quistal

void ImprimeNotaAvulsaQuistal(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::quistal::LayoutQuistal());
}
