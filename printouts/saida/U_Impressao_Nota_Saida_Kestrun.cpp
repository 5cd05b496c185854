// Kestrun's two forms: the main plant's (66 x 96 at 12 characters per inch,
// after the print dialog) and the northern unit's (one line higher, in the
// default pitch, after the set-up dialog). One job for the run, a page eject
// between invoices, the items on a fixed area.
#include <algorithm>

#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr TFonte N = print::normal;
constexpr TFonte C12 = print::comp12;

// What differs between the two forms beyond their grids.
struct TFormaKestrun {
  int AntesItens;                // the running line before the first item
  int ObsAte9, Obs11a12, Obs13;  // body observation start lines by item count
  int UltimaObsCorpo;            // the body observation ends above the observations line
  int LinhaObservacoes, UltimaObservacao;
  int LinhaOrigem;  // first of the two origin lines
  TFonte FonteOrigem;
  bool Vencimentos;         // the due-date strip of orders charged in the firm's own portfolio
  bool CnpjTransportadora;  // a 14-character carrier document is punctuated
};

constexpr TFormaKestrun kPrincipal{.AntesItens = 18,
                                   .ObsAte9 = 35,
                                   .Obs11a12 = 36,
                                   .Obs13 = 37,
                                   .UltimaObsCorpo = 38,
                                   .LinhaObservacoes = 53,
                                   .UltimaObservacao = 56,
                                   .LinhaOrigem = 57,
                                   .FonteOrigem = C12,
                                   .Vencimentos = false,
                                   .CnpjTransportadora = true};
constexpr TFormaKestrun kNorte{.AntesItens = 22,
                               .ObsAte9 = 34,
                               .Obs11a12 = 35,
                               .Obs13 = 36,
                               .UltimaObsCorpo = 37,
                               .LinhaObservacoes = 52,
                               .UltimaObservacao = 55,
                               .LinhaOrigem = 56,
                               .FonteOrigem = 0,
                               .Vencimentos = true,
                               .CnpjTransportadora = false};

// The origin lines: the firm's own plant for company 1 below category 210,
// the Halvorn plant for company 2; their texts are the installation's.
std::pair<std::string, std::string> Origem(const TRegistro& cab) {
  double empresa = cab.Numero("CODIGO_EMPRESA");
  if (empresa == 1 && cab.Numero("CATEGORIA_PEDIDO_NOTA") < 210)
    return {TextoInstalacao("ORIGEM_KESTRUN_1"), TextoInstalacao("ORIGEM_KESTRUN_2")};
  if (empresa == 2)
    return {TextoInstalacao("ORIGEM_HALVORN_1"), TextoInstalacao("ORIGEM_HALVORN_2")};
  return {};
}

void Prepara(TContexto& ctx, const TFormaKestrun& f) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["NATUREZA"] = cab.Texto("CODIGO_NATUREZA_OPERACAO") + "-" +
                  Trecho(cab.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 25);
  v["HORA"] = Trecho(Escalar(ctx, "SELECT TO_CHAR(SYSDATE, 'HH24:MI:SS') FROM DUAL"), 1, 5);
  {
    data::TQuery q(ctx.Db);
    q.SetSQLText(consultas::FormataInscricao());
    q.ParamByName("inscricao")->SetValue(cab.Valor("INSCRICAO_ESTADUAL_CLIENTE"));
    q.ParamByName("tipo_pessoa")->SetValue(cab.Valor("TIPO_PESSOA"));
    q.ParamByName("uf")->SetValue(cab.Valor("UF_CLIENTE"));
    q.Open();
    v["INSCRICAO"] = q.Eof() ? "" : q.Fields()[0]->AsString();
  }
  v["SELO"] = "ESTA NF ACOMPANHA SELO FISCAL N. " + cab.Texto("SELO_FISCAL");
  std::string cgc = cab.Texto("CGC_TRANSPORTADORA");
  v["CGC_TRANSPORTADORA"] =
      f.CnpjTransportadora && rtl::Length(cgc) == 14 ? CortaDocumento(cgc, "J") : cgc;
  bool diversos = !ctx.Itens.empty() && ctx.Itens.back().Numero("QUANTIDADE") > 1;
  v["ESPECIE"] = diversos ? "DIVERSOS" : cab.Texto("ESPECIE_VOLUMES");
  auto peso = Linhas(ctx, consultas::PesoNota(), "SEQUENCIAL_NOTA_SAIDA",
                     cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  v["PESO_LIQUIDO_ITENS"] =
      rtl::FormatFloat("###.000", peso.empty() ? 0 : peso[0].Numero("PESO_LIQUIDO"));
  v["TOTAL_RS"] = "R$ " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
}

// The body observation, the observation rows, the origin lines and the
// due-date strip: where each starts depends on what the invoice holds.
void Fecha(TContexto& ctx, const TFormaKestrun& f) {
  const TRegistro& cab = ctx.Cabecalho;
  int n = static_cast<int>(ctx.Itens.size());
  int linha = n <= 9 ? f.ObsAte9 : n == 10 ? f.AntesItens + 11 : n <= 12 ? f.Obs11a12 : f.Obs13;
  linha = std::max(linha, ctx.Linha + 1);
  if (!cab.Nulo("OBSERVACOES_CORPO")) {
    auto linhas = rtl::WrapText(TextoEmUmaLinha(cab.Texto("OBSERVACOES_CORPO")), " \t", 61);
    // The item area ends above the observations line: what does not fit is refused.
    if (linha + static_cast<int>(linhas.size()) - 1 > f.UltimaObsCorpo)
      throw ERecusa("A nota possui mais itens que o permitido!");
    for (const std::string& l : linhas) ctx.Imp(linha++, 11, l);
  }
  linha = f.LinhaObservacoes;
  for (const std::string& obs : ObservacoesDaNota(ctx))
    for (const std::string& l : rtl::WrapText(TextoEmUmaLinha(obs), " \t", 61))
      if (linha <= f.UltimaObservacao) ctx.Imp(linha++, 2, l, print::comp17);
  auto [origem1, origem2] = Origem(cab);
  bool temOrigem = !origem1.empty() || !origem2.empty();
  if (temOrigem) {
    ctx.Imp(f.LinhaOrigem, 1, origem1, f.FonteOrigem);
    ctx.Imp(f.LinhaOrigem + 1, 1, origem2, f.FonteOrigem);
  }
  if (f.Vencimentos && !Escalar(ctx, consultas::CobrancaCarteira(), "sequencial_pedido",
                                cab.Valor("SEQUENCIAL_PEDIDO"))
                            .empty()) {
    data::TQuery q(ctx.Db);
    q.SetSQLText(consultas::Fatura());
    q.ParamByName("sequencial_nota_saida")->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    std::string faixa = "Venc. ";
    for (q.First(); !q.Eof(); q.Next())
      faixa += q.FieldByName("DATA_VENCIMENTO")->AsString() + "  ";
    ctx.Imp(temOrigem ? 55 : 57, 1, faixa, print::comp17);
  }
}

constexpr TCampo kCabecalho[] = {
    Lit(3, 60, "XX").F(N),
    Val(3, 86, "NUMERO6").F(N).SeValor(false, "NUMERO_LONGO"),
    Val(3, 86, "NUMERO6").SeValor(true, "NUMERO_LONGO"),
    Val(8, 2, "NATUREZA").F(N),
    Cab(8, 30, "CODIGO_NATUREZA_OPERACAO").F(N),
    Cab(11, 2, "NOME_ENTIDADE_CLIENTE").F(N),
    Val(11, 62, "DOCUMENTO").F(N),
    Cab(11, 85, "DATA_EMISSAO").F(N),
    Cab(13, 2, "ENDERECO_CLIENTE").F(N),
    Cab(13, 53, "BAIRRO_CLIENTE").F(N),
    Cab(13, 73, "CEP_CLIENTE").F(N),
    Cab(13, 85, "DATA_SAIDA").F(N),
    Val(14, 86, "HORA"),
    Cab(15, 2, "CIDADE_CLIENTE").F(N),
    Cab(15, 38, "FONE_CLIENTE").F(N),
    Cab(15, 57, "UF_CLIENTE").F(N),
    Val(15, 62, "INSCRICAO").F(N),
    Val(16, 10, "SELO").F(N).SeValor(true, "UTILIZA_SELO_FISCAL"),
};

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").M("####").D(5).F(C12),
    Item(7, "DESCRICAO").C(40).F(C12),
    Item(51, "CODIGO_SITUACAO_TRIBUTARIA").F(C12),
    Item(55, "CODIGO_UNIDADE_MEDIDA").C(2).F(C12),
    Item(57, "QUANTIDADE").M("00#.###").D(7).F(C12),
    Item(65, "PESO_LIQUIDO").M("#####.00").D(6).F(C12),
    Item(72, "VALOR_UNITARIO").M("###,##0.00").D(8).F(C12),
    Item(83, "TOTAL_ITEM").M(kMoeda).D(10).F(C12),
    Item(94, "ALIQUOTA_ICMS").M("#0").F(C12),
};

constexpr TCampo kRodape[] = {
    Cab(39, 40, "OBSERVACOES").SeCab(TCondicao::NaoNulo, "OBSERVACOES"),
    Cab(41, 8, "BASE_ICMS").M(kMoeda).F(N),
    Cab(41, 24, "IMPOSTO_ICMS").M(kMoeda).F(N),
    Lit(41, 50, "0,00").F(N),
    Lit(41, 70, "0,00").F(N),
    Cab(41, 82, "TOTAL_PRODUTOS").M(kMoeda).F(N),
    Val(43, 8, "FRETE_CAIXA").F(N),
    Lit(43, 24, "0,00").F(N),
    Cab(43, 50, "DESPESAS_ACESSORIAS").M(kMoeda).F(N),
    Cab(43, 70, "VALOR_TOTAL_IPI").M(kMoeda).F(N),
    Cab(43, 82, "VALOR_TOTAL").M(kMoeda).F(N),
    Cab(46, 2, "RAZAO_SOCIAL_TRANSPORTADORA").F(N),
    Cab(46, 56, "TIPO_FRETE").F(N),
    Cab(46, 59, "PLACA_VEICULO").F(N),
    Val(46, 75, "CGC_TRANSPORTADORA").F(N),
    Cab(48, 2, "ENDERECO_TRANSPORTADORA").F(N),
    Cab(48, 48, "CIDADE_TRANSPORTADORA").C(18).F(N),
    Cab(48, 71, "UF_TRANSPORTADORA").F(N),
    Cab(48, 75, "INSCRICAO_ESTADUAL_TRANSP").F(N),
    Cab(50, 10, "QUANTIDADE_VOLUMES").F(N),
    Val(50, 20, "ESPECIE").F(N),
    Cab(50, 67, "PESO_BRUTO").M("###.000").F(N),
    Val(50, 84, "PESO_LIQUIDO_ITENS").F(N),
    Lit(62, 54, "RG:").F(C12),
    Val(62, 86, "NUMERO6").F(C12).SeValor(false, "NUMERO_LONGO"),
    Val(62, 86, "NUMERO6").SeValor(true, "NUMERO_LONGO"),
    Cab(64, 20, "NOME_CLIENTE").F(C12),
    Val(64, 75, "TOTAL_RS").F(C12),
};

constexpr TCampo kCabecalhoNorte[] = {
    Lit(2, 60, "XX"),
    Val(2, 86, "NUMERO"),
    Cab(7, 2, "DESCRICAO_NATUREZA_OPERACAO").C(28),
    Cab(7, 30, "CODIGO_NATUREZA_OPERACAO"),
    Cab(10, 2, "NOME_ENTIDADE_CLIENTE"),
    Val(10, 62, "DOCUMENTO"),
    Cab(10, 86, "DATA_EMISSAO"),
    Cab(12, 2, "ENDERECO_CLIENTE"),
    Cab(12, 52, "BAIRRO_CLIENTE"),
    Cab(12, 73, "CEP_CLIENTE"),
    Cab(12, 86, "DATA_SAIDA"),
    Cab(14, 2, "CIDADE_CLIENTE"),
    Cab(14, 37, "FONE_CLIENTE"),
    Cab(14, 56, "UF_CLIENTE"),
    Val(14, 62, "INSCRICAO"),
    Val(14, 86, "HORA"),
    Val(15, 10, "SELO").SeValor(true, "UTILIZA_SELO_FISCAL"),
};

constexpr TCampo kProdutoNorte[] = {
    Item(1, "CODIGO_PRODUTO").M("#####").D(5),
    Item(7, "DESCRICAO").C(40),
    Item(50, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(54, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(56, "QUANTIDADE").M("00#.###").D(7),
    Item(64, "PESO_LIQUIDO").M("#####.00").D(6),
    Item(72, "VALOR_UNITARIO").M("###,##0.00").D(8),
    Item(83, "TOTAL_ITEM").M(kMoeda).D(10),
    Item(94, "ALIQUOTA_ICMS").M("#0"),
};

constexpr TCampo kRodapeNorte[] = {
    Cab(38, 40, "OBSERVACOES").SeCab(TCondicao::NaoNulo, "OBSERVACOES"),
    Cab(40, 8, "BASE_ICMS").M(kMoeda),
    Cab(40, 24, "IMPOSTO_ICMS").M(kMoeda),
    Lit(40, 50, "0,00"),
    Lit(40, 70, "0,00"),
    Cab(40, 82, "TOTAL_PRODUTOS").M(kMoeda),
    Val(42, 8, "FRETE_CAIXA"),
    Lit(42, 24, "0,00"),
    Cab(42, 50, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(42, 70, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(42, 82, "VALOR_TOTAL").M(kMoeda),
    Cab(45, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(45, 55, "TIPO_FRETE"),
    Cab(45, 59, "PLACA_VEICULO"),
    Val(45, 75, "CGC_TRANSPORTADORA"),
    Cab(47, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(47, 48, "CIDADE_TRANSPORTADORA"),
    Cab(47, 70, "UF_TRANSPORTADORA"),
    Cab(47, 75, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(49, 10, "QUANTIDADE_VOLUMES"),
    Val(49, 20, "ESPECIE"),
    Cab(49, 67, "PESO_BRUTO").M("###.000"),
    Val(49, 84, "PESO_LIQUIDO_ITENS"),
    Lit(61, 54, "RG:"),
    Val(61, 86, "NUMERO"),
    Cab(63, 20, "NOME_CLIENTE"),
    Val(63, 75, "TOTAL_RS"),
};

TLayout Monta(bool norte) {
  const TFormaKestrun& f = norte ? kNorte : kPrincipal;
  TLayout l;
  l.Nome = norte ? "Kestrun Norte" : "Kestrun";
  l.Impressora = norte ? 0 : 4;
  l.Linhas = 66;
  l.Colunas = norte ? 166 : 96;
  l.Lpp = print::Seis;
  l.Pitch = print::S12cpp;
  l.DefineSpooler = false;
  l.Portao = norte ? TPortao::SetupObrigatorio : TPortao::DialogoImpressao;
  l.Job = TJob::PorExecucao;
  l.Itens = TLayout::TItens::Padrao;
  l.Numeracao = norte ? TNumeracao::Trava : TNumeracao::TravaSemZeros;
  l.Gravacao = TGravacao::AtualizaNota;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho =
      norte ? std::span<const TCampo>(kCabecalhoNorte) : std::span<const TCampo>(kCabecalho);
  l.Rodape = norte ? std::span<const TCampo>(kRodapeNorte) : std::span<const TCampo>(kRodape);
  l.RegrasItens.Produto =
      norte ? std::span<const TCampo>(kProdutoNorte) : std::span<const TCampo>(kProduto);
  l.Area.Modo = TModoArea::Fixa;
  l.Area.LinhaAntes = f.AntesItens;
  l.Area.UltimaLinha = f.Obs13 - 1;
  l.Prepara = [&f](TContexto& ctx) { Prepara(ctx, f); };
  l.Fecha = [&f](TContexto& ctx) { Fecha(ctx, f); };
  return l;
}

}  // namespace

const TLayout& LayoutKestrun() {
  static const TLayout l = Monta(false);
  return l;
}

const TLayout& LayoutKestrunNorte() {
  static const TLayout l = Monta(true);
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaKestrun(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutKestrun());
}

void ImprimeNotaSaidaKestrunNorte(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutKestrunNorte());
}
