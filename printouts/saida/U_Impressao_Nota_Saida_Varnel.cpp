// Varnel's form on the window's main text printer as it is set up (72 lines
// of 170 columns at 20 characters per inch), after the print dialog, one job
// for the run with a page eject between invoices. The items stand from line
// 28 with or without the IPI columns; under them the promotional-discount
// summary and the observations, all above the invoice's own observation on
// line 43; from line 57 the transport-service block or the tax summary and
// the legal notices.
#include <algorithm>

#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kRecusa = "A nota possui mais itens que o permitido!";
constexpr TFonte X = print::expandido;

// The item area: from line 28, at most down to line 40 (thirteen rows), where
// the observations of thirteen or more rows begin on line 41.
constexpr int kAntesItens = 27;
constexpr int kUltimoItem = 40;

const char* const kUfEmpresaNota =
    "SELECT E.CODIGO_EMPRESA, E.UF UF_EMPRESA, N.UF UF_NOTA\n"
    "  FROM ZELTA_FIS.EMPRESA E, ZELTA_MAT.NOTA_SAIDA N\n"
    " WHERE E.CODIGO_EMPRESA = :codigo_empresa\n"
    "   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida";

// Company 6 shows the ICMS base of the products it debits ICMS on.
const char* const kBaseIcmsEmpresa6 =
    "SELECT *\n"
    "  FROM(SELECT SUM(base_calculo) base_calculo,\n"
    "              SUM(t.imposto_debitado) imposto_debitado\n"
    "         FROM zelta_mat.nota_saida n,\n"
    "              zelta_fis.tributacao_saida t\n"
    "        WHERE n.sequencial_nota_saida = t.sequencial_nota_saida\n"
    "          AND t.codigo_tipo_imposto   = 1\n"
    "          AND n.codigo_empresa        = 6\n"
    "          AND n.sequencial_nota_saida = :sequencial_nota_saida\n"
    ")WHERE imposto_debitado > 0";

std::string S(bool v) {
  return v ? "S" : "N";
}

std::string Moeda(double v) {
  return rtl::FormatFloat(kMoeda, v);
}

std::string Valor12(double v) {
  return PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", v), 12);
}

std::string Valor9(double v) {
  return PreencheEsquerda(rtl::FormatFloat("##,##0.00", v), 9);
}

std::string RamoAtividade(TContexto& ctx) {
  return Escalar(ctx, "SELECT RAMO_ATIVIDADE FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E", "E",
                 ctx.Cabecalho.Valor("CODIGO_EMPRESA"));
}

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  TRegistro par = ParametrosDaEmpresa(ctx);
  double tipoNota = par.Numero("IMPRIME_TIPO_NOTA");
  v["TIPO_NOTA"] = S(tipoNota == 1 || tipoNota == 3);
  v["IPI"] = S(par.Numero("IMPRIME_IPI_NOTA") == 1);
  v["INSCRICAO"] =
      cab.Texto("TIPO_PESSOA") == "J" ? cab.Texto("INSCRICAO_ESTADUAL_CLIENTE") : "ISENTO";
  v["SELO"] = "ESTA NF ACOMPANHA SELO FISCAL N. " + cab.Texto("SELO_FISCAL");
  bool soap = RamoAtividade(ctx) == "SOAP";
  v["SOAP"] = S(soap);
  bool zerado = cab.Numero("BASE_ICMS_SUBSTITUICAO") > 0 && !soap;
  bool destaca = cab.Numero("DESTACA_ICMS") == 1;
  v["ICMS_BASE"] = zerado || !destaca ? "0,00" : Moeda(cab.Numero("BASE_ICMS"));
  v["ICMS_IMPOSTO"] = zerado || !destaca ? "0,00" : Moeda(cab.Numero("IMPOSTO_ICMS"));
  v["FRETE_VARNEL"] = cab.Numero("CATEGORIA_SEROSA") == 1 ? Moeda(cab.Numero("FRETE")) : "0,00";
  auto peso = Linhas(ctx, consultas::PesoNota(), "SEQUENCIAL_NOTA_SAIDA",
                     cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  double pesoItens = peso.empty() ? 0 : peso[0].Numero("PESO_LIQUIDO");
  v["PESO_LIQUIDO_NOTA"] =
      rtl::FormatFloat("###.000", pesoItens > 0 ? pesoItens : cab.Numero("PESO_LIQUIDO"));
  std::string especie = rtl::Trim(cab.Texto("ESPECIE_VOLUMES"));
  v["ESPECIE"] = especie.empty() ? "DIVERSOS" : cab.Texto("ESPECIE_VOLUMES");
  v["EMPRESA_60"] = S(cab.Numero("CODIGO_EMPRESA") == 60);
  // Only the item statement of the calculation methods C and F is to carry
  // the NCM and the products' total: without them a row shows its
  // classification's NCM, and the total is the sum of the rows.
  double soma = 0;
  for (TRegistro& item : ctx.Itens) {
    if (item.Nulo("CODIGO_NCM")) item.Define("CODIGO_NCM", item.Valor("NBM"));
    soma += item.Numero("TOTAL_ITEM");
  }
  double total = ctx.Itens.empty() || ctx.Itens.back().Nulo("TOTAL_PRODUTOS")
                     ? soma
                     : ctx.Itens.back().Numero("TOTAL_PRODUTOS");
  ctx.Cabecalho.Define("TOTAL_PRODUTOS_ITENS", rtl::Variant(total));
}

// The discount summary and the observations under the items. Where the
// running line already passed a start line, the block starts under it; what
// does not fit above the invoice's own observation is refused.
void Corpo(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  int n = static_cast<int>(ctx.Itens.size());
  int corrente = kAntesItens + n + 1;
  int resumo = 0;
  double desconto = cab.Numero("DESCONTO_PROMOCIONAL");
  if (desconto > 0) {
    resumo = n <= 9 ? 35 : n == 10 ? corrente : n <= 12 ? 36 : 37;
    resumo = std::max(resumo, corrente);
    corrente = resumo + 4;
  }
  int linha = n <= 9 || n == 11 || n == 12 ? 39 : n == 10 ? corrente : 41;
  linha = std::max(linha, corrente);
  std::vector<std::string> pecas;
  if (!cab.Nulo("OBSERVACOES_CORPO"))
    for (const std::string& p : Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_CORPO")), 150, 3))
      pecas.push_back(p);
  for (const std::string& obs : ObservacoesDaNota(ctx))
    for (const std::string& p : Pecas(TextoEmUmaLinha(obs), 139, 3)) pecas.push_back(p);
  int ultima = cab.Nulo("OBSERVACOES") ? 44 : 42;
  if ((resumo > 0 && resumo + 3 > ultima) || linha + static_cast<int>(pecas.size()) - 1 > ultima)
    throw ERecusa(kRecusa);
  if (resumo > 0) {
    double total = cab.Numero("TOTAL_PRODUTOS_ITENS");
    auto valor = [](double v) { return AlinhaDireita(Moeda(v), 10); };
    ctx.Imp(resumo, 121, "SUBTOTAL.........: ");
    ctx.Imp(resumo, 147, valor(total));
    ctx.Imp(resumo + 1, 121, "DESCONTO (" + rtl::FormatFloat("##0.00", desconto) + "%) :");
    ctx.Imp(resumo + 1, 147, valor(desconto * total / 100));
    ctx.Imp(resumo + 2, 147, "................. ");
    ctx.Imp(resumo + 3, 121, "VALOR TOTAL......: ");
    ctx.Imp(resumo + 3, 147, valor(cab.Numero("VALOR_TOTAL")));
  }
  for (const std::string& p : pecas) ctx.Imp(linha++, 9, p);
}

// From line 57: the transport-service block or the tax summary, then the
// company-6 ICMS base, the notices of retained ICMS and the order line.
void Inferior(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  TRegistro par = ParametrosDaEmpresa(ctx);
  double percentual = par.Numero("PERCENTUAL_BASE");
  bool imprimeFrete = par.Numero("IMPRIME_FRETE_NOTA") == 1;
  double frete = cab.Numero("FRETE");
  double icmsFrete = ctx.AliquotaFrete * frete / 100;
  int linha = 56;
  if (percentual > 0 && imprimeFrete) {
    ctx.Imp(57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    ctx.Imp(58, 10, "VALOR DA PRESTACAO R$        " + Valor12(frete));
    linha = 58;
    data::TQuery uf(ctx.Db);
    uf.SetSQLText(kUfEmpresaNota);
    uf.ParamByName("codigo_empresa")->SetValue(cab.Valor("CODIGO_EMPRESA"));
    uf.ParamByName("sequencial_nota_saida")->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
    uf.Open();
    if (!uf.Eof() &&
        uf.FieldByName("UF_EMPRESA")->AsString() != uf.FieldByName("UF_NOTA")->AsString()) {
      double base = percentual * frete / 100;
      ctx.Imp(++linha, 10, "BASE DE CALCULO    R$        " + Valor12(base));
      ctx.Imp(++linha, 10,
              "ICMS A SER RETIDO  R$        " + Valor12(ctx.AliquotaFrete * base / 100));
    }
    // The invoice's own freight kind: the selection may hold invoices of
    // other kinds than the list's current row.
    std::string tipo =
        Escalar(ctx, "SELECT TIPO_FRETE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                "S", cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
    ++linha;
    if (tipo != "F") ctx.Imp(linha, 10, TextoInstalacao("RESPONSAVEL_ICMS_VARNEL"));
  } else if (percentual == 0) {
    ctx.Imp(57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
    double serosa = cab.Numero("CATEGORIA_SEROSA");
    bool semFrete = !imprimeFrete && serosa != 1;
    bool comoGravado = semFrete || (cab.Numero("CALCULA_ICMS_SOBRE_FRETE") == 0 && serosa == 1);
    linha = ResumoIcmsDeduzido(ctx, 57, {10, 19, 32, 22, 57, 74}, comoGravado ? 0 : frete,
                               comoGravado ? 0 : icmsFrete);
    if (!semFrete) {
      ++linha;
      ctx.Imp(linha, 10, "Base Cálculo FRETE:");
      ctx.Imp(linha, 30, Valor9(frete));
      ctx.Imp(linha, 42, "Valor ICMS Frete:");
      ctx.Imp(linha, 58, Valor9(icmsFrete));
      ctx.Imp(linha, 67, " Aliq:");
      ctx.Imp(linha, 74, rtl::FormatFloat("##0.00", ctx.AliquotaFrete));
    }
  }
  auto base6 =
      Linhas(ctx, kBaseIcmsEmpresa6, "sequencial_nota_saida", cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  if (!base6.empty())
    ctx.Imp(
        ++linha, 10,
        "BASE ICMS(R$ " + rtl::FormatFloat("##,###,##0.00", base6[0].Numero("BASE_CALCULO")) + ")");
  if (ctx.Valor("SOAP") == "S") {
    ctx.Imp(++linha, 10,
            "O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS");
    ctx.Imp(++linha, 10,
            "COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278");
    ctx.Imp(++linha, 10, "DO RICMS.");
  }
  ctx.Imp(++linha, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
  ++linha;
  ctx.Imp(linha, 10, "Pedido No. - " + cab.Texto("NUMERO_PEDIDO"));
  ctx.Imp(linha, 33, " - " + cab.Texto("SEQUENCIAL_REGIAO_VENDA"));
  ctx.Imp(linha, 38, " - " + cab.Texto("DATA_PEDIDO"));
}

void Fecha(TContexto& ctx) {
  Corpo(ctx);
  Inferior(ctx);
}

constexpr TCampo kCabecalho[] = {
    Val(7, 148, "NUMERO").F(X),
    Lit(8, 105, "XX").SeValor(true, "TIPO_NOTA"),
    Cab(14, 5, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Cab(14, 48, "CODIGO_NATUREZA_OPERACAO"),
    Cab(17, 5, "NOME_CLIENTE"),
    Val(17, 115, "DOCUMENTO"),
    Cab(17, 150, "DATA_EMISSAO"),
    Cab(19, 5, "ENDERECO_CLIENTE"),
    Cab(19, 85, "BAIRRO_CLIENTE"),
    Cab(19, 128, "CEP_CLIENTE"),
    Cab(19, 150, "DATA_SAIDA"),
    Cab(21, 5, "CIDADE_CLIENTE"),
    Cab(21, 70, "FONE_CLIENTE"),
    Cab(21, 98, "UF_CLIENTE"),
    Val(21, 120, "INSCRICAO"),
    Val(24, 9, "SELO").SeValor(true, "UTILIZA_SELO_FISCAL"),
    Lit(26, 65, "NCM"),
};

#define VARNEL_ITEM(peso, cst, unidade, quantidade, unitario, total, icms, ipi) \
  Item(peso, "PESO_LIQUIDO").M("#,###,###.000").D(12).SeValor(ipi, "IPI"),      \
      Item(cst, "CODIGO_SITUACAO_TRIBUTARIA").SeValor(ipi, "IPI"),              \
      Item(unidade, "CODIGO_UNIDADE_MEDIDA").C(3).SeValor(ipi, "IPI"),          \
      Item(quantidade, "QUANTIDADE").M("00#.###").D(7).SeValor(ipi, "IPI"),     \
      Item(unitario, "VALOR_UNITARIO").M(kMoeda).D(10).SeValor(ipi, "IPI"),     \
      Item(total, "TOTAL_ITEM").M(kMoeda).D(10).SeValor(ipi, "IPI"),            \
      Item(icms, "ALIQUOTA_ICMS").M("##0.00").SeValor(ipi, "IPI")

// The columns move with the IPI columns.
constexpr TCampo kProduto[] = {
    Item(5, "CODIGO_PRODUTO").M("#######").D(7),
    Item(15, "DESCRICAO").C(40),
    Item(60, "CODIGO_NCM").D(8),
    VARNEL_ITEM(77, 92, 97, 105, 121, 147, 159, false),
    VARNEL_ITEM(70, 86, 92, 95, 103, 127, 142, true),
    Item(148, "ALIQUOTA_IPI").M("##0.00").SeValor(true, "IPI"),
    Item(154, "VALOR_IPI").M("##0.00").PE(8).SeValor(true, "IPI"),
};

constexpr TCampo kRodape[] = {
    Cab(43, 45, "OBSERVACOES").SeCab(TCondicao::NaoNulo, "OBSERVACOES"),
    Val(45, 26, "ICMS_BASE"),
    Val(45, 60, "ICMS_IMPOSTO"),
    Cab(45, 85, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(45, 120, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda).SeValor(false, "IPI"),
    Cab(45, 116, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda).SeValor(true, "IPI"),
    Cab(45, 148, "TOTAL_PRODUTOS").M(kMoeda),
    Val(47, 26, "FRETE_VARNEL"),
    Lit(47, 60, "0,00"),
    Cab(47, 85, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(47, 120, "VALOR_TOTAL_IPI").M(kMoeda).SeValor(false, "IPI"),
    Cab(47, 116, "VALOR_TOTAL_IPI").M(kMoeda).SeValor(true, "IPI"),
    Cab(47, 148, "VALOR_TOTAL").M(kMoeda),
    Cab(50, 9, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(50, 94, "TIPO_FRETE"),
    Cab(50, 103, "PLACA_VEICULO").F(print::comp12),
    Cab(50, 138, "CGC_TRANSPORTADORA"),
    Cab(52, 9, "ENDERECO_TRANSPORTADORA"),
    Cab(52, 79, "CIDADE_TRANSPORTADORA"),
    Cab(52, 124, "UF_TRANSPORTADORA"),
    Cab(52, 138, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(54, 20, "QUANTIDADE_VOLUMES"),
    Val(54, 34, "ESPECIE"),
    Cab(54, 130, "PESO_BRUTO").M("###.000"),
    Val(54, 152, "PESO_LIQUIDO_NOTA"),
    Val(68, 107, "NUMERO").F(X),
    Val(69, 115, "PEDIDO_NO").SeValor(true, "EMPRESA_60"),
};

TLayout Monta() {
  TLayout l;
  l.Nome = "Varnel";
  l.Impressora = 0;
  // The window's main printer as designed: the form sets nothing of it.
  l.Linhas = 72;
  l.Colunas = 170;
  l.Lpp = print::Seis;
  l.Pitch = print::S20cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::DialogoImpressao;
  l.Job = TJob::PorExecucao;
  l.Itens = TLayout::TItens::Padrao;
  l.ItensMetodoC = {"METODO_C", "METODO_F"};
  l.Numeracao = TNumeracao::Trava;
  l.Gravacao = TGravacao::AtualizaNotaC;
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

const TLayout& LayoutVarnel() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaVarnel(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutVarnel());
}
